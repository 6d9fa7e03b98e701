#include "archive/FieldArea.h"

#include "platform/Artwork.h"
#include "platform/FittingLabel.h"
#include "platform/Widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kPhotoSize(230, 307);

} // namespace

const std::array<FieldAreaRow, 14>& fieldAreaRows()
{
    static const std::array<FieldAreaRow, 14> rows{{
        {1, 50, true},
        {2, 50, false},
        {3, 50, true},
        {4, 50, false},
        {5, 50, true},
        {6, 50, false},
        {7, 250, true},
        {8, 50, false},
        {9, 50, true},
        {10, 250, false},
        {11, 50, true},
        {12, 50, false},
        {13, 250, true},
        {14, 250, false},
    }};
    return rows;
}

QString fieldName(const char* prefix, int number)
{
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(number, 2, 10, QLatin1Char('0'));
}

FieldArea buildFieldArea(QWidget* parent, FieldAreaUse use)
{
    FieldArea area;
    area.widget = new QWidget(parent);
    area.widget->setObjectName(QStringLiteral("pnlCampi"));

    auto* outer = new QHBoxLayout(area.widget);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(24);

    // Photo area: the framed picture, below it the photo commands.
    auto* photoColumn = new QVBoxLayout;
    photoColumn->setSpacing(8);
    area.photoFrame = Ui::roundedPanel(area.widget, QStringLiteral("shpFoto"), QStringLiteral("#ffffff"),
                                       QStringLiteral("#7d8fb0"), 4);
    auto* frameLayout = new QVBoxLayout(area.photoFrame);
    frameLayout->setContentsMargins(6, 6, 6, 6);
    area.imgFoto = new PictureBox(area.photoFrame, QStringLiteral("imgFoto"));
    area.imgFoto->setFixedSize(kPhotoSize);
    frameLayout->addWidget(area.imgFoto);

    area.imgBianco = Ui::picture(area.widget, QStringLiteral("imgBianco"), Artwork::defaultPhoto());
    area.imgBianco->setFixedSize(kPhotoSize);
    area.imgBianco->hide();

    area.imgFoto->setPicture(area.imgBianco->pixmap());

    auto* commands = new QHBoxLayout;
    commands->setSpacing(6);
    area.btnSfoglia = Ui::button(
        area.widget, QStringLiteral("btnSfoglia"), QStringLiteral("Carica foto"),
        {.minimumSize = {0, 32}, .family = QStringLiteral("Arial"), .pointSize = 10, .bold = true});
    area.btnCancFoto = new PictureCommand(Artwork::icon(Artwork::Icon::Eraser, 32), area.widget,
                                          QStringLiteral("btnCancFoto"));
    area.btnZoom =
        new PictureCommand(Artwork::icon(Artwork::Icon::Zoom, 32), area.widget, QStringLiteral("btnZoom"));
    commands->addWidget(area.btnSfoglia, 1);
    commands->addWidget(area.btnCancFoto);
    commands->addWidget(area.btnZoom);
    if (use == FieldAreaUse::TitleSettings) {
        // Decoration only: the photo area shows how the card will look.
        for (QWidget* w : {static_cast<QWidget*>(area.btnSfoglia), static_cast<QWidget*>(area.btnCancFoto),
                           static_cast<QWidget*>(area.btnZoom)}) {
            w->setEnabled(false);
            w->setCursor(Qt::ArrowCursor);
        }
    }

    photoColumn->addWidget(area.photoFrame, 0, Qt::AlignHCenter);
    photoColumn->addLayout(commands);
    photoColumn->addStretch(1);
    outer->addLayout(photoColumn);

    // The fourteen fields: title label above its box, two columns of seven.
    // A box's highlight frame reaches 3 pixels beyond it: the title above and the next row keep
    // out of its way.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    const QFont titleFont(QStringLiteral("Arial"), 10, QFont::Bold);
    const QFont boxFont(QStringLiteral("Arial"), 11, QFont::Bold);
    for (const FieldAreaRow& row : fieldAreaRows()) {
        const int i = row.number - 1;
        // As wide as the box below it: a longer title ends in "…", in its tooltip (FittingLabel),
        // and never widens the box.
        auto* title = new FittingLabel(area.widget, fieldName("titCampo", row.number));
        title->setFont(titleFont);
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        title->setStyleSheet(QStringLiteral("color: #1b3a6b;"));

        auto* box = new QLineEdit(area.widget);
        box->setObjectName(fieldName("txtCampo", row.number));
        box->setFont(boxFont);
        box->setMinimumHeight(28);
        box->setMinimumWidth(160);
        if (use == FieldAreaUse::Card)
            box->setMaxLength(row.width);

        auto* cell = new QVBoxLayout;
        cell->setSpacing(4);
        cell->addWidget(title);
        cell->addWidget(box);
        cell->addStretch(1);
        grid->addLayout(cell, (row.number - 1) / 2, row.left ? 0 : 1);
        grid->setRowStretch((row.number - 1) / 2, 1);

        area.titCampo[i] = title;
        area.txtCampo[i] = box;
        area.effCampo[i] = Ui::highlightFrame(box, fieldName("effCampo", row.number));
    }
    outer->addLayout(grid, 1);

    // In the field-title window Return runs through the fourteen boxes and wraps; on the card
    // the card's own chain takes the boxes on to its further boxes.
    if (use == FieldAreaUse::TitleSettings) {
        QList<QPair<QWidget*, QWidget*>> chain;
        for (int i = 0; i < 14; ++i)
            chain.append(qMakePair<QWidget*, QWidget*>(area.txtCampo[i], area.txtCampo[(i + 1) % 14]));
        Ui::returnChain(chain);
    }

    // Tab goes through the boxes in field order.
    for (int i = 0; i < 13; ++i)
        QWidget::setTabOrder(area.txtCampo[i], area.txtCampo[i + 1]);
    return area;
}
