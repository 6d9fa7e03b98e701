#include "archive/TfrmZoom.h"

#include "platform/Artwork.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

TfrmZoom::TfrmZoom(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmZoom"));
    setWindowTitle(QStringLiteral(" Far clic sulla foto per chiudere questa finestra"));
    setMainWindowFrame();
    Ui::gradientBackground(this, QColor(60, 60, 64), QColor(20, 20, 22));

    // The panel fills the window; the photo sits centred in it in a large frame of fixed size,
    // fitted into it with its proportions kept.
    auto* panContainer = new ClickableLabel(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    m_imgFoto = new PictureBox(panContainer, QStringLiteral("imgFoto"));
    // 3 : 4 like the card's photo, as large as the screen allows.
    int height = 880;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        height = std::clamp(screen->availableGeometry().height() - 100, 300, height);
    m_imgFoto->setFixedSize(height * 3 / 4, height);
    m_imgFoto->setAlignment(Qt::AlignCenter);
    m_imgFoto->setPicture(Artwork::defaultPhoto());
    auto* inner = new QGridLayout(panContainer);
    inner->addWidget(m_imgFoto, 0, 0, Qt::AlignCenter);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panContainer, 0, 0);

    connect(m_imgFoto, &PictureBox::clicked, this, guarded(this, &TfrmZoom::imgFotoClick));
    connect(panContainer, &ClickableLabel::clicked, this, guarded(this, &TfrmZoom::panContainerClick));
    FormCreate();
}

void TfrmZoom::FormCreate()
{
    Formats::setItalian();
}

void TfrmZoom::imgFotoClick()
{
    close();
}

void TfrmZoom::panContainerClick()
{
    close();
}
