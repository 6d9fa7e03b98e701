/*
 * Builds the fixed 520×270 information box: a heading picture, a centred row with the envelope
 * icon and the link labelled with the maker's mail address, and the close button at the bottom
 * right. The link target it supplies is a quoted mailto link with a preset subject and body.
 */
#include "shell/TfrmInfo.h"

#include "platform/Artwork.h"
#include "platform/Widgets.h"
#include "shell/Maker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInfo::TfrmInfo(QWidget* owner) : LinkForm(owner)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Faldoria"));
    setFixedDialogBorder({520, 270});
    setPlacement(Placement::CentredOnScreen);
    Ui::gradientBackground(this, Qt::black, Qt::white);

    imgLogo = Ui::picture(
        this, QStringLiteral("imgLogo"),
        Artwork::heading(QStringLiteral("Informazioni sul programma"), Artwork::Icon::Info, {480, 64}),
        {.alignment = Qt::AlignCenter});

    imgEmail =
        new PictureCommand(Artwork::icon(Artwork::Icon::Envelope, 44), this, QStringLiteral("imgEmail"));
    // The link's caption is the mail address itself, paired with the envelope icon.
    buildLink(Maker::mailAddress(), imgEmail);

    // Stretches on both sides keep the icon and the link centred together.
    auto* link = new QHBoxLayout;
    link->addStretch();
    link->addWidget(imgEmail);
    link->addSpacing(8);
    link->addWidget(lnkWeb);
    link->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnChiudi);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->addWidget(imgLogo);
    layout->addStretch();
    layout->addLayout(link);
    layout->addStretch();
    layout->addLayout(bottom);

    FormCreate();
}

void TfrmInfo::FormCreate() {}

QString TfrmInfo::mailLink()
{
    // Subject and body go into the link as they are, unencoded.
    return QLatin1Char('"') + QStringLiteral("mailto:") + Maker::mailAddress() + QStringLiteral("?subject=") +
           QStringLiteral("Software Faldoria") + QStringLiteral("&body=") +
           QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:") +
           QLatin1Char('"');
}

QString TfrmInfo::linkTarget() const
{
    // The target is built fresh from mailLink on each call.
    return mailLink();
}
