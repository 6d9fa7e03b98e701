#include "shell/TfrmImpostaAvvio.h"

#include "platform/Artwork.h"
#include "platform/FileDialog.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/TIniFile.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/TfrmAvvio.h"

#include <QFrame>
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
    box->setFont(QFont(QStringLiteral("Arial"), pointSize, bold ? QFont::Bold : QFont::Normal, italic));
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2b4f8c, "
                                      "stop:1 #16315e); color: #f4f7ff; padding: 6px; border: 1px solid #0d1f3f; "
                                      "border-radius: 4px; selection-background-color: #f4b400; }")
                           .arg(objectName));
    return box;
}

QPushButton* button(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setFont(QFont(QStringLiteral("Arial"), 12));
    b->setMinimumSize(170, 36);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

TfrmImpostaAvvio::TfrmImpostaAvvio(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmImpostaAvvio"));
    setWindowTitle(QStringLiteral(" Faldoria - Imposta schermata di avvio"));
    setPlacement(Placement::Maximised);
    buildWindow();
    FormCreate();
}

void TfrmImpostaAvvio::FormCreate()
{
    Formats::setItalian();
}

void TfrmImpostaAvvio::buildWindow()
{
    Ui::gradientBackground(this, QColor(0xdfe8f6), QColor(0x9fb6d9));

    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("imgTitolo"));
    title->setPixmap(Artwork::banner(QStringLiteral("IMPOSTA SCHERMATA DI AVVIO")));
    title->setAlignment(Qt::AlignCenter);

    txtNomeArchivio = bandBox(QStringLiteral("txtNomeArchivio"), this, 28, true, false);
    txtSottotitolo = bandBox(QStringLiteral("txtSottotitolo"), this, 26, false, true);
    txtNomeArchivio->setFixedWidth(kPictureSize.width());
    txtSottotitolo->setFixedWidth(kPictureSize.width());

    // The picture sits on a rectangle, with the eraser and restore commands at its right.
    auto* recLogo = new QFrame(this);
    recLogo->setObjectName(QStringLiteral("recLogo"));
    recLogo->setStyleSheet(QStringLiteral("#recLogo { background: #ffffff; border: 1px solid #5a6f91; }"));
    imgLogo = new PictureBox(recLogo, QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(kPictureSize);
    auto* logoLayout = new QVBoxLayout(recLogo);
    logoLayout->setContentsMargins(2, 2, 2, 2);
    logoLayout->addWidget(imgLogo);

    btnCancLogo = new PictureCommand(Artwork::icon(Artwork::Icon::Eraser, 48), this, QStringLiteral("btnCancLogo"));
    btnRipristina =
        new PictureCommand(Artwork::icon(Artwork::Icon::Restore, 48), this, QStringLiteral("btnRipristina"));

    // Hidden sources of the clearing and restoring.
    imgTemp = new PictureBox(this, QStringLiteral("imgTemp"));
    imgTemp->setPicture(Artwork::defaultStartPicture());
    imgTemp->hide();
    imgBianco = new PictureBox(this, QStringLiteral("imgBianco"));
    imgBianco->setPicture(Artwork::white(QSize(2, 2)));
    imgBianco->hide();
    imgLogo->setPicture(imgTemp->picture());

    btnSfoglia = button(QStringLiteral("btnSfoglia"), QStringLiteral("Carica immagine"), this);
    btnAnnulla = button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    btnApplica = button(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);

    panInfo = new QLabel(QStringLiteral("Pronto per salvare le impostazioni..."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setFont(QFont(QStringLiteral("Arial"), 11));
    panInfo->setFixedHeight(28);
    panInfo->setStyleSheet(QStringLiteral("#panInfo { background: #1f4e9c; color: #ffffff; padding-left: 10px; }"));

    auto* commands = new QVBoxLayout;
    commands->setSpacing(12);
    commands->addWidget(btnCancLogo);
    commands->addWidget(btnRipristina);
    commands->addStretch();
    auto* commandsBox = new QWidget(this);
    commandsBox->setLayout(commands);
    commandsBox->setFixedWidth(64);

    auto* pictureRow = new QHBoxLayout;
    pictureRow->addStretch();
    pictureRow->addSpacing(64 + 10); // balances the command column, so the picture stays centred
    pictureRow->addWidget(recLogo);
    pictureRow->addSpacing(10);
    pictureRow->addWidget(commandsBox);
    pictureRow->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSfoglia);
    buttons->addSpacing(60);
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnApplica);
    buttons->addStretch();

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 10, 20, 10);
    body->setSpacing(10);
    body->addWidget(title, 0, Qt::AlignHCenter);
    body->addStretch();
    body->addWidget(txtNomeArchivio, 0, Qt::AlignHCenter);
    body->addLayout(pictureRow);
    body->addWidget(txtSottotitolo, 0, Qt::AlignHCenter);
    body->addSpacing(10);
    body->addLayout(buttons);
    body->addStretch();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addLayout(body, 1);
    root->addWidget(panInfo);

    setTabOrder(txtNomeArchivio, txtSottotitolo);
    setTabOrder(txtSottotitolo, btnSfoglia);
    setTabOrder(btnSfoglia, btnAnnulla);
    setTabOrder(btnAnnulla, btnApplica);

    struct Hint
    {
        QWidget* control;
        QString text;
    };
    auto* hints = new Ui::HintLine(panInfo, this);
    for (const Hint& h : {Hint{btnSfoglia, QStringLiteral("Carica l'immagine da mostrare nella schermata di avvio.")},
                          Hint{btnCancLogo, QStringLiteral("Cancella immagine.")},
                          Hint{btnRipristina, QStringLiteral("Ripristina immagine di default.")},
                          Hint{btnAnnulla, QStringLiteral("Esci senza salvare le impostazioni.")},
                          Hint{btnApplica, QStringLiteral("Applica le impostazioni e chiudi questa schermata.")}})
        hints->add(h.control, h.text);
    for (QWidget* background : {static_cast<QWidget*>(this), static_cast<QWidget*>(title),
                                static_cast<QWidget*>(recLogo), static_cast<QWidget*>(imgLogo), commandsBox,
                                static_cast<QWidget*>(panInfo)})
        hints->clearOver(background);

    connect(btnSfoglia, &QPushButton::clicked, this, guarded(this, &TfrmImpostaAvvio::btnSfogliaClick));
    connect(btnCancLogo, &PictureCommand::clicked, this, guarded(this, &TfrmImpostaAvvio::btnCancLogoClick));
    connect(btnRipristina, &PictureCommand::clicked, this, guarded(this, &TfrmImpostaAvvio::btnRipristinaClick));
    connect(btnAnnulla, &QPushButton::clicked, this, guarded(this, &TfrmImpostaAvvio::btnAnnullaClick));
    connect(btnApplica, &QPushButton::clicked, this, guarded(this, &TfrmImpostaAvvio::btnApplicaClick));
}

void TfrmImpostaAvvio::useDefaultPicture()
{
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
        TIniFile ini(Platform::programFile(kIniFile));
        txtNomeArchivio->setText(ini.ReadString(kSection, kNameKey));
        txtSottotitolo->setText(ini.ReadString(kSection, kSubtitleKey));
        ini.release();
    }
    pictureStep([this] {
        if (!imgLogo->loadFromFile(Platform::programFile(kLogoFile)))
            useDefaultPicture();
        txtNomeArchivio->setFocus();
    });
}

void TfrmImpostaAvvio::btnSfogliaClick()
{
    pictureStep([this] {
        const QString file = FileDialog::getOpenFileName(
            this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
            {QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"), QStringLiteral("Immagine Bitmap (*.bmp)")});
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
        ini.WriteString(kSection, kNameKey, Text::trim(txtNomeArchivio->text()));
        ini.WriteString(kSection, kSubtitleKey, Text::trim(txtSottotitolo->text()));
        ini.release();
    }
    pictureStep([this] {
        if (!imgLogo->saveToFile(Platform::programFile(kLogoFile)))
            useDefaultPicture();
    });
    close();
}

void TfrmImpostaAvvio::btnAnnullaClick()
{
    close();
}

void TfrmImpostaAvvio::FormClose()
{
    if (frmAvvio)
        frmAvvio->show();
    hide();
}
