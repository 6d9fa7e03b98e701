/*
 * Builds the start screen from a table of picture commands and two self-fitting title bands, laid
 * out in a rounded panel that scrolls when the screen is small. On each show it fills the titles
 * and the picture from files in the program folder. The three main commands show another main
 * window and hide this one. The small icons open modal windows or the help text, open the web
 * address, or end the program. Closing this window also ends the program.
 */
#include "shell/TfrmAvvio.h"

#include "archive/TfrmDatabase.h"
#include "customers/TfrmClienti.h"
#include "platform/Artwork.h"
#include "platform/FittingLabel.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/TIniFile.h"
#include "platform/TMisc.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/HelpTexts.h"
#include "shell/Maker.h"
#include "shell/TfrmGuida.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmMenuImpostazioni.h"
#include "shell/TfrmSplash.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
using Icon = Artwork::Icon;
using Handler = void (TfrmAvvio::*)();

// The picture commands of the start screen: where the pointer goes, the picture, the handler.
struct Command
{
    // Pointer to the TfrmAvvio member that receives the created command. The constructor writes
    // through it, so the layout code can refer to each command by its member name.
    PictureCommand* TfrmAvvio::*member;
    const char* name;
    // Called during construction, so each picture is built once per start screen.
    QPixmap (*picture)();
    Handler click;
};

// The order here is only the order of creation; the grid below decides where each command sits.
const Command kCommands[] = {
    {&TfrmAvvio::cmdImpostazioni, "cmdImpostazioni",
     [] {
         return Artwork::commandPicture(QStringLiteral("Impostazioni"), Icon::Settings, {250, 60});
     },
     &TfrmAvvio::cmdImpostazioniClick},
    {&TfrmAvvio::cmdDatabase, "cmdDatabase",
     [] {
         return Artwork::commandPicture(QStringLiteral("DATABASE"), Icon::Database, {250, 60});
     },
     &TfrmAvvio::cmdDatabaseClick},
    {&TfrmAvvio::cmdClienti, "cmdClienti",
     [] {
         return Artwork::commandPicture(QStringLiteral("Anagrafica Clienti"), Icon::Customer, {250, 60});
     },
     &TfrmAvvio::cmdClientiClick},
    {&TfrmAvvio::imgInfo, "imgInfo", [] { return Artwork::icon(Icon::Info, 44); }, &TfrmAvvio::imgInfoClick},
    {&TfrmAvvio::imgGuida, "imgGuida", [] { return Artwork::icon(Icon::Help, 44); },
     &TfrmAvvio::imgGuidaClick},
    {&TfrmAvvio::imgCopyright, "imgCopyright", [] { return Artwork::icon(Icon::Copyright, 40); },
     &TfrmAvvio::imgCopyrightClick},
    {&TfrmAvvio::imgSitoWeb, "imgSitoWeb", [] { return Artwork::webLinkPicture(Maker::webAddressShown()); },
     &TfrmAvvio::imgSitoWebClick},
    {&TfrmAvvio::imgEsci, "imgEsci", [] { return Artwork::icon(Icon::Exit, 40); }, &TfrmAvvio::imgEsciClick},
};

// A band one line of its type high, as wide as the panel lets it be: a longer text shrinks, then
// takes a second line, and is elided only past that (FittingLabel). The panel keeps its height and
// width whatever the user has typed.
FittingLabel* band(const char* name, QWidget* parent, int pointSize, bool bold, bool italic)
{
    // The band is created with the size and slant only, so the font is set again here to apply the
    // weight chosen by bold.
    FittingLabel* label = Ui::titleBand(QString::fromLatin1(name), parent, pointSize, italic);
    QFont f(QStringLiteral("Arial"), pointSize, bold ? QFont::Bold : QFont::Normal, italic);
    label->setFont(f);
    label->setTextFormat(Qt::PlainText);                  // names are shown as stored, never as markup
    label->setFixedHeight(QFontMetrics(f).height() + 14); // the text, its padding and a pixel of rounding
    return label;
}
} // namespace

TfrmAvvio::TfrmAvvio(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Faldoria"));
    setMainWindowFrame();
    setEscapeCancels(false); // its exit command ends the program
    Ui::gradientBackground(this, QColor(150, 195, 240), Qt::white);

    // The panel scrolls on a screen too small for it; a laptop's 1280 x 720 work area holds it.
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("pnlContenuto"));
    pnlAvvio = Ui::roundedPanel(content, QStringLiteral("pnlAvvio"),
                                QStringLiteral("rgba(255, 255, 255, 150)"), QStringLiteral("#9bb6d8"), 14);

    // Must run before the grid is filled, because the grid reads the members this loop assigns and
    // they are null until then.
    for (const Command& c : kCommands) {
        auto* command = new PictureCommand(c.picture(), pnlAvvio, QString::fromLatin1(c.name));
        this->*c.member = command;
        connect(command, &PictureCommand::clicked, this, guarded(this, c.click));
    }

    titNomeArchivio = band("titNomeArchivio", pnlAvvio, 28, true, false);
    titSottotitolo = band("titSottotitolo", pnlAvvio, 26, false, true);
    // imgTemp holds the built-in picture at the same size as imgLogo and stays hidden. FormShow
    // copies it into imgLogo when the picture file cannot be loaded.
    const QSize frame(912, 409);
    imgLogo = new PictureBox(pnlAvvio, QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(frame);
    imgTemp = new PictureBox(pnlAvvio, QStringLiteral("imgTemp"));
    imgTemp->setFixedSize(frame);
    imgTemp->setPicture(Artwork::defaultStartPicture());
    imgTemp->hide();

    // Five rows over three columns: info, name and help; the picture across all three; the
    // subtitle; the three main commands spread apart by stretches; then about, web address and
    // exit. Only the middle column stretches, so the side icons keep their size.
    auto* grid = new QGridLayout(pnlAvvio);
    grid->setContentsMargins(18, 10, 18, 10);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    grid->addWidget(imgInfo, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(titNomeArchivio, 0, 1);
    grid->addWidget(imgGuida, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(imgLogo, 1, 0, 1, 3, Qt::AlignCenter);
    grid->addWidget(titSottotitolo, 2, 0, 1, 3);
    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdImpostazioni);
    commands->addStretch();
    commands->addWidget(cmdDatabase);
    commands->addStretch();
    commands->addWidget(cmdClienti);
    grid->addLayout(commands, 3, 0, 1, 3);
    grid->addWidget(imgCopyright, 4, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(imgSitoWeb, 4, 1, Qt::AlignCenter);
    grid->addWidget(imgEsci, 4, 2, Qt::AlignRight | Qt::AlignBottom);

    auto* centre = new QGridLayout(content);
    centre->setContentsMargins(6, 6, 6, 6);
    centre->addWidget(pnlAvvio, 0, 0, Qt::AlignCenter);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The whole panel sits inside a scrolling area, so it stays reachable on a smaller screen.
    outer->addWidget(TForm::scrolling(content));

    FormCreate();
}

void TfrmAvvio::FormCreate()
{
    Formats::setItalian();
}

// Runs on every show, so a name or picture changed in the settings appears when the user comes
// back here.
void TfrmAvvio::FormShow()
{
    // A failure of the settings file goes to the guard and skips the picture.
    TIniFile ini(Platform::programFile(QStringLiteral("Rivavoza.ini")));
    // A missing key gives the empty default, which leaves the band blank.
    titNomeArchivio->setText(
        ini.ReadString(QStringLiteral("Database"), QStringLiteral("Nome Rivavoza"), QString()));
    titSottotitolo->setText(
        ini.ReadString(QStringLiteral("Database"), QStringLiteral("Sottotitolo Rivavoza"), QString()));
    ini.release();

    // A picture that cannot be loaded gives the built-in one, silently.
    if (!imgLogo->loadFromFile(Platform::programFile(QStringLiteral("Logo.bmp"))))
        imgLogo->setPicture(imgTemp->picture());
}

// Closing the start screen by its window frame ends the program, just as the exit icon does.
void TfrmAvvio::FormClose()
{
    Program::quit();
}

void TfrmAvvio::handOver(QWidget* next)
{
    // Showing the next window before hiding this one means there is no moment when neither is
    // visible.
    next->show();
    hide();
}

void TfrmAvvio::cmdDatabaseClick()
{
    handOver(frmDatabase);
}

void TfrmAvvio::cmdClientiClick()
{
    handOver(frmClienti);
}

void TfrmAvvio::cmdImpostazioniClick()
{
    handOver(frmMenuImpostazioni);
}

void TfrmAvvio::imgInfoClick()
{
    TForm::showModal<TfrmInfo>(this);
}

void TfrmAvvio::imgCopyrightClick()
{
    TForm::showModal<TfrmSplash>(this);
}

void TfrmAvvio::imgGuidaClick()
{
    // Uses the same topic that goes into the help document, so the window and the document say the
    // same thing.
    const HelpTexts::Topic topic = HelpTexts::avvio();
    TfrmGuida::showHelp(this, topic.title, HelpTexts::join(topic.paragraphs));
}

void TfrmAvvio::imgSitoWebClick()
{
    TMisc::Open(Maker::webAddress());
}

void TfrmAvvio::imgEsciClick()
{
    Program::quit();
}
