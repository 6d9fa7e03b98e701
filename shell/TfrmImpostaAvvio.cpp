/*
 * Edits the start screen's archive name, subtitle and picture in a window shaped like that screen,
 * then stores them in Rivavoza.ini and Logo.bmp in the program folder. buildWindow places two
 * band-styled edit boxes around a fixed-size picture, with the eraser and restore commands beside
 * it and the Sfoglia, Annulla and Applica buttons below. It wires every command through guarded.
 * Two hidden picture boxes hold the default picture and a white one, the sources for restoring and
 * clearing. Picture loading and saving run inside pictureStep, so their errors fall back to the
 * default picture, while settings-file errors reach the handler guard.
 */
#include "shell/TfrmImpostaAvvio.h"

#include "platform/Artwork.h"
#include "platform/FileDialog.h"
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

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QSize kPictureSize(912, 409);

const QString kIniFile = QStringLiteral("Rivavoza.ini");
const QString kLogoFile = QStringLiteral("Logo.bmp");
const QString kSection = QStringLiteral("Database");
const QString kNameKey = QStringLiteral("Nome Rivavoza");
const QString kSubtitleKey = QStringLiteral("Sottotitolo Rivavoza");

// An edit box that looks like the start screen's title band, so the text is edited in place.
QLineEdit* bandBox(const QString& objectName, QWidget* parent, int pointSize, bool bold, bool italic)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    Ui::limitTyping(box, Ui::kLongestBoxText); // a longer stored text stays whole
    box->setFont(QFont(QStringLiteral("Arial"), pointSize, bold ? QFont::Bold : QFont::Normal, italic));
    box->setAlignment(Qt::AlignCenter);
    // The "#name" selector limits the style sheet to this one box, so each band carries its own
    // rule.
    box->setStyleSheet(
        QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2b4f8c, "
                       "stop:1 #16315e); color: #f4f7ff; padding: 2px 6px; border: 1px solid #0d1f3f; "
                       "border-radius: 4px; selection-background-color: #4a78c2; }")
            .arg(objectName));
    // The height is the font's line height plus 12 pixels for padding and border, so a 40-pixel
    // line gives a 52-pixel box.
    box->setFixedHeight(QFontMetrics(box->font()).height() + 12);
    return box;
}

} // namespace

TfrmImpostaAvvio::TfrmImpostaAvvio(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmImpostaAvvio"));
    setWindowTitle(QStringLiteral(" Faldoria - Imposta schermata di avvio"));
    setMainWindowFrame();
    buildWindow();
    FormCreate();
}

void TfrmImpostaAvvio::FormCreate()
{
    Formats::setItalian();
}

void TfrmImpostaAvvio::buildWindow()
{
    // The start screen's look: sky background, a light panel with the name band, the picture
    // and the subtitle band; here the two bands are edit boxes.
    Ui::gradientBackground(this, QColor(150, 195, 240), Qt::white);

    // Everything but the hint line scrolls on a screen too small for it.
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("pnlContenuto"));

    QLabel* title = Ui::picture(content, QStringLiteral("imgTitolo"),
                                Artwork::banner(QStringLiteral("IMPOSTA SCHERMATA DI AVVIO"), {520, 44}),
                                {.alignment = Qt::AlignCenter});

    QFrame* pnlImposta =
        Ui::roundedPanel(content, QStringLiteral("pnlImposta"), QStringLiteral("rgba(255, 255, 255, 150)"),
                         QStringLiteral("#9bb6d8"), 14);

    // The name band is 28-point bold and the subtitle band 26-point italic, as on the start
    // screen.
    txtNomeArchivio = bandBox(QStringLiteral("txtNomeArchivio"), pnlImposta, 28, true, false);
    txtSottotitolo = bandBox(QStringLiteral("txtSottotitolo"), pnlImposta, 26, false, true);

    imgLogo = new PictureBox(pnlImposta, QStringLiteral("imgLogo"));
    // The picture area keeps one fixed 912×409 size whatever image is loaded into it.
    imgLogo->setFixedSize(kPictureSize);
    // The eraser and restore commands sit on a rectangle right of the picture.
    QFrame* recComandi =
        Ui::roundedPanel(pnlImposta, QStringLiteral("recComandi"), QStringLiteral("rgba(255, 255, 255, 190)"),
                         QStringLiteral("#9bb6d8"), 8);
    btnCancLogo = new PictureCommand(Artwork::icon(Artwork::Icon::Eraser, 48), recComandi,
                                     QStringLiteral("btnCancLogo"));
    btnRipristina = new PictureCommand(Artwork::icon(Artwork::Icon::Restore, 48), recComandi,
                                       QStringLiteral("btnRipristina"));
    auto* commands = new QVBoxLayout(recComandi);
    commands->setContentsMargins(8, 8, 8, 8);
    commands->setSpacing(12);
    commands->addWidget(btnCancLogo);
    commands->addWidget(btnRipristina);

    // Hidden sources of the clearing and restoring.
    imgTemp = new PictureBox(this, QStringLiteral("imgTemp"));
    // imgTemp keeps the default start picture for the whole life of the window, for restoring and
    // for every fallback.
    imgTemp->setPicture(Artwork::defaultStartPicture());
    imgTemp->hide();
    imgBianco = new PictureBox(this, QStringLiteral("imgBianco"));
    // A 2×2 white picture is the content that the eraser puts in the picture box.
    imgBianco->setPicture(Artwork::white(QSize(2, 2)));
    imgBianco->hide();
    // The picture box starts with the default picture until FormShow tries Logo.bmp.
    imgLogo->setPicture(imgTemp->picture());

    btnSfoglia = Ui::button(pnlImposta, QStringLiteral("btnSfoglia"), QStringLiteral("Carica immagine"),
                            SettingsLook::command);
    btnAnnulla = Ui::button(pnlImposta, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
                            SettingsLook::command);
    btnApplica = Ui::button(pnlImposta, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"),
                            SettingsLook::command);

    panInfo = Ui::infoBand(this, QStringLiteral("panInfo"),
                           QStringLiteral("Pronto per salvare le impostazioni..."));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(SettingsLook::commandSpacing);
    buttons->addWidget(btnSfoglia);
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnApplica);

    // Column 1 holds the command rectangle; an empty column 0 of the same width keeps the
    // picture and the bands centred as on the start screen.
    auto* grid = new QGridLayout(pnlImposta);
    grid->setContentsMargins(18, 8, 18, 8);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    // Column 0 stays empty but is reserved at the command rectangle's hinted width, balancing
    // column 2 where recComandi sits, so column 1 stays centred.
    grid->setColumnMinimumWidth(0, recComandi->sizeHint().width());
    grid->addWidget(txtNomeArchivio, 0, 1);
    grid->addWidget(imgLogo, 1, 1, Qt::AlignCenter);
    grid->addWidget(recComandi, 1, 2, Qt::AlignTop);
    grid->addWidget(txtSottotitolo, 2, 1);
    grid->addLayout(buttons, 3, 1);

    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(6, 4, 6, 4);
    body->setSpacing(6);
    body->addWidget(title, 0, Qt::AlignHCenter);
    body->addStretch();
    body->addWidget(pnlImposta, 0, Qt::AlignHCenter);
    body->addStretch();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // Only the content widget is scrolled; panInfo is added outside the scroll area and stays in
    // view.
    QScrollArea* scroll = TForm::scrolling(content);
    root->addWidget(scroll, 1);
    root->addWidget(panInfo);

    // Tab order runs name, subtitle, Carica, Annulla, Applica; the picture commands are left out
    // of it.
    setTabOrder(txtNomeArchivio, txtSottotitolo);
    setTabOrder(txtSottotitolo, btnSfoglia);
    setTabOrder(btnSfoglia, btnAnnulla);
    setTabOrder(btnAnnulla, btnApplica);

    struct Hint
    {
        QWidget* control;
        QString text;
    };
    // The hint line writes into panInfo: each command gets its text, and the listed background
    // widgets are registered through clearOver.
    auto* hints = new Ui::HintLine(panInfo, this);
    for (const Hint& h :
         {Hint{btnSfoglia, QStringLiteral("Carica l'immagine da mostrare nella schermata di avvio.")},
          Hint{btnCancLogo, QStringLiteral("Cancella immagine.")},
          Hint{btnRipristina, QStringLiteral("Ripristina immagine di default.")},
          Hint{btnAnnulla, QStringLiteral("Esci senza salvare le impostazioni.")},
          Hint{btnApplica, QStringLiteral("Applica le impostazioni e chiudi questa schermata.")}})
        hints->add(h.control, h.text);
    for (QWidget* background :
         {static_cast<QWidget*>(this), content, scroll->viewport(), static_cast<QWidget*>(title),
          static_cast<QWidget*>(pnlImposta), static_cast<QWidget*>(recComandi),
          static_cast<QWidget*>(imgLogo), static_cast<QWidget*>(panInfo)})
        hints->clearOver(background);

    // Every handler is wrapped by guarded, so an error inside one is handled there instead of
    // escaping the signal.
    connect(btnSfoglia, &QPushButton::clicked, this, guarded(this, &TfrmImpostaAvvio::btnSfogliaClick));
    connect(btnCancLogo, &PictureCommand::clicked, this, guarded(this, &TfrmImpostaAvvio::btnCancLogoClick));
    connect(btnRipristina, &PictureCommand::clicked, this,
            guarded(this, &TfrmImpostaAvvio::btnRipristinaClick));
    connect(btnAnnulla, &QPushButton::clicked, this, guarded(this, &TfrmImpostaAvvio::btnAnnullaClick));
    connect(btnApplica, &QPushButton::clicked, this, guarded(this, &TfrmImpostaAvvio::btnApplicaClick));
}

void TfrmImpostaAvvio::useDefaultPicture()
{
    // The default picture is copied from the hidden imgTemp, so fallback and restore always show
    // the same image.
    imgLogo->setPicture(imgTemp->picture());
}

void TfrmImpostaAvvio::pictureStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        useDefaultPicture();
    }
}

void TfrmImpostaAvvio::FormShow()
{
    // The settings file is not guarded: its errors go to the handler guard, and then the
    // picture is not reloaded and the focus stays where it was.
    {
        // The block scope ends the settings file's life as soon as both texts are read, before the
        // picture work.
        TIniFile ini(Platform::programFile(kIniFile));
        Ui::setBoxText(txtNomeArchivio, ini.ReadString(kSection, kNameKey));
        Ui::setBoxText(txtSottotitolo, ini.ReadString(kSection, kSubtitleKey));
        ini.release();
    }
    pictureStep([this] {
        // A failed load that returns false also gives the default picture. The focus call comes
        // after the load, so a thrown error skips it.
        if (!imgLogo->loadFromFile(Platform::programFile(kLogoFile)))
            useDefaultPicture();
        txtNomeArchivio->setFocus();
    });
}

void TfrmImpostaAvvio::btnSfogliaClick()
{
    pictureStep([this] {
        // Two filters, JPEG and Bitmap; cancelling gives an empty name.
        const QString file = FileDialog::getOpenFileName(
            this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
            {QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"), QStringLiteral("Immagine Bitmap (*.bmp)")});
        // Short-circuit: with an empty name the load is not tried and the current picture stays.
        if (!file.isEmpty() && !imgLogo->loadFromFile(file))
            useDefaultPicture();
    });
}

void TfrmImpostaAvvio::btnCancLogoClick()
{
    imgLogo->setPicture(imgBianco->picture());
}

void TfrmImpostaAvvio::btnRipristinaClick()
{
    imgLogo->setPicture(imgTemp->picture());
}

void TfrmImpostaAvvio::btnApplicaClick()
{
    // The name is trimmed first, so a name of only spaces counts as missing and nothing is
    // written.
    if (Text::trim(txtNomeArchivio->text()).isEmpty()) {
        Msg::warning(QStringLiteral(
            "Attenzione: per salvare le impostazioni è necessario indicare il nome del database."));
        txtNomeArchivio->setFocus();
        return;
    }
    // A settings-file error ends the handler here: Logo.bmp is not written and the window
    // stays open with what the user typed.
    {
        TIniFile ini(Platform::programFile(kIniFile));
        // Both texts are stored trimmed, under the same section and keys that FormShow reads.
        ini.WriteString(kSection, kNameKey, Text::trim(txtNomeArchivio->text()));
        ini.WriteString(kSection, kSubtitleKey, Text::trim(txtSottotitolo->text()));
        ini.release();
    }
    pictureStep([this] {
        // The current picture, even a cleared white one, is written over Logo.bmp. If saving
        // fails, the default picture is shown instead.
        if (!imgLogo->saveToFile(Platform::programFile(kLogoFile)))
            useDefaultPicture();
    });
    // The window closes whatever pictureStep did, so a picture that was not saved does not keep it
    // open.
    close();
}

void TfrmImpostaAvvio::btnAnnullaClick()
{
    close();
}

void TfrmImpostaAvvio::FormClose()
{
    // frmAvvio may be null; only an existing start window is shown again.
    if (frmAvvio)
        frmAvvio->show();
    hide();
}
