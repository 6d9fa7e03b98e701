/*
 * Lets the user name the fourteen text fields of the record card, in the same field area the card
 * uses, so each title's fit is seen while typing. buildWindow builds that area and ties each box
 * to the label above it, then adds the instructions and the Annulla and Applica buttons, each
 * wired through guarded. FormShow fills the name band from the Database section and both labels
 * and boxes from the field-titles section of Rivavoza.ini. btnApplicaClick requires a first title,
 * writes all fourteen trimmed titles back and closes, and closing shows frmAvvio again.
 */
#include "shell/TfrmImpostaCampi.h"

#include "platform/Artwork.h"
#include "platform/FittingLabel.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/PasteRules.h"
#include "platform/Platform.h"
#include "platform/TIniFile.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/SettingsLook.h"
#include "shell/TfrmAvvio.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kIniFile = QStringLiteral("Rivavoza.ini");
// Readers ask for the titles' section as "Nome Campi", the writer spells it "Nome campi";
// section names match regardless of letter case.
const QString kReadSection = QStringLiteral("Nome Campi");
const QString kWriteSection = QStringLiteral("Nome campi");

// The key number is zero-padded to two decimal digits: 1 gives "Campo 01" and 14 gives "Campo 14".
QString titleKey(int number)
{
    return QStringLiteral("Campo %1").arg(number, 2, 10, QLatin1Char('0'));
}

// One instruction line: the label's object name and its UTF-8 text.
struct Instruction
{
    const char* name;
    const char* text;
};

// There is no instruction 02.
const Instruction kInstructions[] = {
    {"lblIstr01",
     "Immettere in ciascuna casella il titolo che si vuole assegnare al campo di testo corrispondente. "
     "Il primo campo è a compilazione obbligatoria."},
    {"lblIstr03",
     "La lunghezza massima di ciascun titolo è quella visibile nell'etichetta sopra la relativa casella."},
    {"lblIstr04",
     "Dopo aver indicato i titoli dei campi di testo, fare clic sul pulsante Applica e chiudi per "
     "salvare le impostazioni."},
    {"lblIstr05",
     "Per chiudere questa finestra senza salvare i cambiamenti, fare clic sul pulsante Annulla."},
    {"lblIstr06", "Il nome dell'archivio va invece assegnato nell'ambiente Imposta schermata di avvio."},
    {"lblIstr07", "Importante: i primi 6 (sei) campi di testo costituiranno filtro di ricerca."},
};

} // namespace

TfrmImpostaCampi::TfrmImpostaCampi(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmImpostaCampi"));
    setWindowTitle(QStringLiteral(" Faldoria - Imposta campi di testo"));
    setMainWindowFrame();
    buildWindow();
    FormCreate();
}

void TfrmImpostaCampi::FormCreate()
{
    Formats::setItalian();
}

void TfrmImpostaCampi::buildWindow()
{
    Ui::gradientBackground(this, QColor(0xdfe8f6), QColor(0x9fb6d9));

    // Everything but the hint line scrolls on a screen too small for it.
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("pnlContenuto"));

    QLabel* title = Ui::picture(content, QStringLiteral("imgTitolo"),
                                Artwork::banner(QStringLiteral("IMPOSTA CAMPI DI TESTO"), {520, 52}));
    title->setAlignment(Qt::AlignCenter);

    // The name band of the record card.
    titNomeArchivio = Ui::titleBand(QStringLiteral("titNomeArchivio"), content, 20);
    titNomeArchivio->setFixedHeight(44);
    // A horizontal Ignored policy keeps a long archive name from widening the window.
    titNomeArchivio->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // The very field area of the record card, at the card's margins, so every title shows here
    // exactly as it will there.
    m_campi = buildFieldArea(content, FieldAreaUse::TitleSettings);

    // The label above a box follows the box's trimmed text at every key release.
    for (int i = 0; i < 14; ++i) {
        // Index i covers the boxes and labels 0 to 13, which are the keys Campo 01 to Campo 14.
        QLineEdit* box = m_campi.txtCampo[i];
        FittingLabel* label = m_campi.titCampo[i];
        Ui::limitTyping(box, Ui::kLongestBoxText); // a longer stored title stays whole
        // The lambda holds the two pointers by value; the label shows the trimmed text, as
        // btnApplicaClick will store it.
        Ui::onKeyRelease(box, [box, label] { label->setText(Text::trim(box->text())); });
    }

    auto* instructions = new QVBoxLayout;
    instructions->setSpacing(2);
    // The instructions are stacked in table order, each wrapping at the column's width.
    for (const Instruction& i : kInstructions) {
        // The names are plain ASCII; the texts hold accented letters, so they are decoded as
        // UTF-8.
        instructions->addWidget(Ui::label(content, QString::fromLatin1(i.name), QString::fromUtf8(i.text),
                                          {.family = QStringLiteral("Arial"),
                                           .pointSize = 10,
                                           .bold = i.name == std::string_view("lblIstr07"),
                                           .wordWrap = true}));
    }

    btnAnnulla =
        Ui::button(content, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), SettingsLook::command);
    btnApplica = Ui::button(content, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"),
                            SettingsLook::command);

    panInfo = Ui::infoBand(this, QStringLiteral("panInfo"),
                           QStringLiteral("Pronto per salvare le impostazioni..."));

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(SettingsLook::commandSpacing);
    // The instructions take all spare width, and the buttons sit at the bottom of the row.
    bottom->addLayout(instructions, 1);
    bottom->addSpacing(30);
    bottom->addWidget(btnAnnulla, 0, Qt::AlignBottom);
    bottom->addWidget(btnApplica, 0, Qt::AlignBottom);

    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(14, 8, 14, 8);
    body->setSpacing(8);
    body->addWidget(title, 0, Qt::AlignHCenter);
    body->addWidget(titNomeArchivio);
    body->addWidget(m_campi.widget, 1);
    body->addLayout(bottom);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    QScrollArea* scroll = TForm::scrolling(content);
    root->addWidget(scroll, 1);
    root->addWidget(panInfo);

    // Tab order continues from the last field box to Annulla and then Applica.
    setTabOrder(m_campi.txtCampo[13], btnAnnulla);
    setTabOrder(btnAnnulla, btnApplica);

    auto* hints = new Ui::HintLine(panInfo, this);
    hints->add(btnApplica, QStringLiteral("Applica le impostazioni e chiudi questa schermata."));
    hints->add(btnAnnulla, QStringLiteral("Esci senza salvare le impostazioni."));
    for (QWidget* background :
         {static_cast<QWidget*>(this), content, scroll->viewport(), static_cast<QWidget*>(title),
          static_cast<QWidget*>(titNomeArchivio), m_campi.widget, static_cast<QWidget*>(m_campi.photoFrame),
          static_cast<QWidget*>(m_campi.imgFoto), static_cast<QWidget*>(panInfo)})
        hints->clearOver(background);

    connect(btnAnnulla, &QPushButton::clicked, this, guarded(this, &TfrmImpostaCampi::btnAnnullaClick));
    connect(btnApplica, &QPushButton::clicked, this, guarded(this, &TfrmImpostaCampi::btnApplicaClick));
}

void TfrmImpostaCampi::FormShow()
{
    TIniFile ini(Platform::programFile(kIniFile));
    // The name band uses the same section and key that the start-screen settings write.
    titNomeArchivio->setText(ini.ReadString(QStringLiteral("Database"), QStringLiteral("Nome Rivavoza")));
    for (int i = 0; i < 14; ++i)
        m_campi.titCampo[i]->setText(ini.ReadString(kReadSection, titleKey(i + 1)));
    for (int i = 0; i < 14; ++i)
        Ui::setBoxText(m_campi.txtCampo[i], ini.ReadString(kReadSection, titleKey(i + 1)));
    ini.release(); // an error here ends the showing before the focus moves
    // The focus goes to the first field, the only one that must be filled.
    m_campi.txtCampo[0]->setFocus();
}

void TfrmImpostaCampi::btnApplicaClick()
{
    // A first title of only spaces counts as empty, and nothing is written.
    if (Text::trim(m_campi.txtCampo[0]->text()).isEmpty()) {
        Msg::warning(QStringLiteral(
            "Attenzione: per salvare le impostazioni è necessario compilare il primo campo del database."));
        m_campi.txtCampo[0]->setFocus();
        return;
    }
    // A settings-file error ends the handler here and the window stays open.
    TIniFile ini(Platform::programFile(kIniFile));
    // All fourteen titles are written, trimmed; empty boxes are stored as empty strings and are
    // not removed.
    for (int i = 0; i < 14; ++i)
        ini.WriteString(kWriteSection, titleKey(i + 1), Text::trim(m_campi.txtCampo[i]->text()));
    ini.release();
    // The window is closed only after release succeeds.
    close();
}

void TfrmImpostaCampi::btnAnnullaClick()
{
    close();
}

void TfrmImpostaCampi::FormClose()
{
    // frmAvvio may be null; only an existing start window is shown again.
    if (frmAvvio)
        frmAvvio->show();
    hide();
}
