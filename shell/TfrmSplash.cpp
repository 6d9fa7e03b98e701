/*
 * Builds the about window: the maker's picture above a bottom row with a globe icon, the link and
 * the close button. buildLink from LinkForm gets the shown address and the icon, and it runs
 * before the bottom row is laid out because that row places lnkWeb and btnChiudi. linkTarget
 * supplies the address the link opens.
 */
#include "shell/TfrmSplash.h"

#include "platform/Artwork.h"
#include "platform/Widgets.h"
#include "shell/Maker.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSplash::TfrmSplash(QWidget* owner) : LinkForm(owner)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Faldoria"));
    setFixedDialogBorder({665, 480});
    setPlacement(Placement::CentredOnOwner);
    Ui::gradientBackground(this, QColor(20, 30, 55), Qt::white);

    imgLogo = new PictureBox(this, QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(625, 380);
    imgLogo->setPicture(Artwork::makerPicture());

    imgWeb = new PictureCommand(Artwork::icon(Artwork::Icon::Globe, 36), this, QStringLiteral("imgWeb"));
    buildLink(Maker::webAddressShown(), imgWeb);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(imgWeb);
    bottom->addSpacing(6);
    bottom->addWidget(lnkWeb);
    bottom->addStretch();
    bottom->addWidget(btnChiudi);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->setSpacing(12);
    layout->addWidget(imgLogo, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(bottom);

    FormCreate();
}

// Empty: the constructor does all the building before it calls this.
void TfrmSplash::FormCreate() {}

QString TfrmSplash::linkTarget() const
{
    return Maker::webAddress();
}
