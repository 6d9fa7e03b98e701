/*
 * Builds every control of the customer card and wires it to the card machine. FormCreate stacks a
 * scrolling top area, made of the five sections from buildSections beside the command column from
 * buildCommandColumn, over a foot holding the hint label and the navigation strip. It then creates
 * the hidden labels and constructs Cards::Machine from the CustomerCard tables and subApriClienti.
 * The controls are all created, with the object names those tables use, before the machine is
 * built. The hint wiring comes last and collects the background widgets by name. Commands from
 * kColumn, kArrows and kBoxButtons reach the form's handlers through guarded.
 */
#include "customers/TfrmClienti.h"

#include "archive/ArchiveFile.h"
#include "customers/CustomerCard.h"
#include "customers/CustomerFile.h"
#include "platform/Artwork.h"
#include "platform/Cards.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cstring>

// The customer card's controls: five sections of boxes, the command column, the hint strip and
// the navigation strip.

using namespace CustomerCard;

namespace {

using Handler = void (TfrmClienti::*)();

// The picture at the left of each section.
constexpr Artwork::Icon kSectionIcons[5] = {Artwork::Icon::Customer, Artwork::Icon::Envelope,
                                            Artwork::Icon::Check, Artwork::Icon::Database,
                                            Artwork::Icon::Flag};

// The small buttons beside some boxes.
struct BoxButton
{
    // The object name of the box the button sits beside, matched exactly against each kBoxes name.
    const char* box;
    const char* name;
    Artwork::Icon icon;
    Handler handler;
};
// A box absent from kBoxes gets no button; several rows for one box would place their buttons in
// this order.
const BoxButton kBoxButtons[] = {
    {"txtEmail", "btnEmail", Artwork::Icon::Envelope, &TfrmClienti::btnEmailClick},
    {"txtCodFisc", "btnCodFisc", Artwork::Icon::Check, &TfrmClienti::btnCodFiscClick},
    {"txtCarta", "btnCarta", Artwork::Icon::Check, &TfrmClienti::btnCartaClick},
    {"txtPartitaIva", "btnPartitaIva", Artwork::Icon::Check, &TfrmClienti::btnPartitaIvaClick},
    {"txtIban", "btnIban", Artwork::Icon::Check, &TfrmClienti::btnIbanClick},
};

struct Command
{
    const char* name;
    const char* caption;
    Artwork::Icon icon;
    Handler handler;
};
// Top-to-bottom order of the command column.
const Command kColumn[] = {
    {"cmdNuovo", "Nuovo", Artwork::Icon::New, &TfrmClienti::cmdNuovoClick},
    {"cmdDuplica", "Duplica", Artwork::Icon::Duplicate, &TfrmClienti::cmdDuplicaClick},
    {"cmdFile", "Allega file", Artwork::Icon::Attach, &TfrmClienti::cmdFileClick},
    {"cmdSalva", "Salva", Artwork::Icon::Save, &TfrmClienti::cmdSalvaClick},
    {"cmdTrova", "Trova", Artwork::Icon::Search, &TfrmClienti::cmdTrovaClick},
    {"cmdAnteprima", "Anteprima", Artwork::Icon::Preview, &TfrmClienti::cmdAnteprimaClick},
    {"cmdStampa", "Stampa", Artwork::Icon::Print, &TfrmClienti::cmdStampaClick},
    {"cmdPDF", "Crea PDF", Artwork::Icon::Pdf, &TfrmClienti::cmdPDFClick},
    {"cmdRicontatta", "Da ricontattare", Artwork::Icon::Flag, &TfrmClienti::cmdRicontattaClick},
    {"cmdEsporta", "Esporta archivio", Artwork::Icon::Excel, &TfrmClienti::cmdEsportaClick},
    {"cmdGuida", "Guida", Artwork::Icon::Help, &TfrmClienti::cmdGuidaClick},
    {"cmdEsci", "Esci", Artwork::Icon::Close, &TfrmClienti::cmdEsciClick},
};
// lblPosizione goes before the third entry, giving Prima, Indietro, the position, Avanti, Ultima.
const Command kArrows[] = {
    {"cmdPrimo", "Prima", Artwork::Icon::First, &TfrmClienti::cmdPrimoClick},
    {"cmdIndietro", "Indietro", Artwork::Icon::Previous, &TfrmClienti::cmdIndietroClick},
    {"cmdAvanti", "Avanti", Artwork::Icon::Next, &TfrmClienti::cmdAvantiClick},
    {"cmdUltimo", "Ultima", Artwork::Icon::Last, &TfrmClienti::cmdUltimoClick},
};

// Boxes whose text is centred.
bool centred(const char* box)
{
    // Exact C-string comparison; any other name is left-aligned.
    return qstrcmp(box, "txtDataNasc") == 0 || qstrcmp(box, "txtSesso") == 0;
}

} // namespace

void TfrmClienti::FormCreate()
{
    Formats::setItalian();
    // The ID selector matches only the form's own object name, so children do not inherit this
    // background.
    setStyleSheet(QStringLiteral("#frmClienti { background: #eef3fb; }"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The sections and the command column scroll on a screen too small for them; on a laptop's
    // 1280 x 720 work area they fit.
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("pnlContenuto"));
    auto* top = new QHBoxLayout(content);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    QWidget* sections = buildSections(content);
    // Stretch 1 gives spare width to the sections, and the command column keeps its own width.
    top->addWidget(sections, 1);
    QWidget* column = buildCommandColumn(content);
    top->addWidget(column);
    // The scroll area's viewport is later added to the background list.
    QScrollArea* scroll = TForm::scrolling(content);
    outer->addWidget(scroll, 1);

    auto* foot = new QHBoxLayout;
    foot->setSpacing(0);
    auto* shpInfo = new QFrame(this);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setAttribute(Qt::WA_StyledBackground, true);
    shpInfo->setStyleSheet(QStringLiteral("#shpInfo { background: #5a6d8c; }"));
    auto* infoLayout = new QHBoxLayout(shpInfo);
    infoLayout->setContentsMargins(14, 4, 14, 4);
    // m_info is later handed to the hint wiring; this text is what it shows first.
    m_info = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), shpInfo);
    m_info->setObjectName(QStringLiteral("panInfo"));
    m_info->setStyleSheet(QStringLiteral("color: white;"));
    m_info->setFont(QFont(QStringLiteral("Arial"), 12));
    infoLayout->addWidget(m_info);
    foot->addWidget(shpInfo, 1);
    QWidget* arrows = buildNavigationStrip();
    foot->addWidget(arrows);
    outer->addLayout(foot);

    // One hidden label for each kHidden row, named by row.name and created before the machine that
    // receives kHidden.
    for (const Cards::Hidden& row : kHidden) {
        auto* hidden = new QLabel(this);
        hidden->setObjectName(QLatin1String(row.name));
        hidden->hide();
    }

    // chkRicontatta already exists at this point, created in buildSections; the record size comes
    // from CustomerFile and the opener is subApriClienti.
    m_card = new Cards::Machine(this,
                                {.boxes = kBoxes,
                                 .hidden = kHidden,
                                 .flagBox = "chkRicontatta",
                                 .flag = kFlag,
                                 .required = kRequired,
                                 .recordSize = CustomerFile::recordSize,
                                 .open = subApriClienti,
                                 .accessFailure = ArchiveFile::accessFailureMessage(),
                                 .frameMargin = 4},
                                {.resetExtras = nullptr,
                                 .showRecord =
                                     [this](const QByteArray& bytes, qint32 n) {
                                         // bytes must hold at least sizeof(TSchedaCliente), 3,372
                                         // bytes, for the copy below.
                                         TSchedaCliente r;
                                         std::memcpy(&r, bytes.constData(), sizeof r);
                                         // Records the machine shows go through subCaricaCliente,
                                         // the same path CustomerListCard uses, which hands them
                                         // back to m_card->load.
                                         subCaricaCliente(r, n);
                                     },
                                 .afterSave = nullptr});
    // The check box sits in the tab order between the pending matters and the notes.
    setTabOrder(m_card->box("txtQuestioni"), m_ricontatta);
    setTabOrder(m_ricontatta, m_card->box("txtNote"));

    // Each named widget here is created by the build functions above, so none of these lookups is
    // null.
    QList<QWidget*> background{this,
                               content,
                               scroll->viewport(),
                               sections,
                               column,
                               shpInfo,
                               arrows,
                               findChild<QWidget*>(QStringLiteral("shpContainer")),
                               findChild<QWidget*>(QStringLiteral("imgDecoro")),
                               findChild<QWidget*>(QStringLiteral("lblPosizione"))};
    // s runs 1 to 5 to match the names built with arg(s + 1); the "0%1" pattern only holds for
    // single digits.
    for (int s = 1; s <= 5; ++s) {
        background << findChild<QWidget*>(QStringLiteral("shpSezione0%1").arg(s))
                   << findChild<QWidget*>(QStringLiteral("bkgSezione0%1").arg(s));
    }
    // Called last, once the machine and every listed widget exist.
    m_card->hints(m_info, kHints, background);
}

QWidget* TfrmClienti::buildSections(QWidget* parent)
{
    auto* container = new QWidget(parent);
    container->setObjectName(QStringLiteral("panContainer"));
    auto* containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(10, 8, 10, 8);
    auto* shape = new QFrame(container);
    shape->setObjectName(QStringLiteral("shpContainer"));
    containerLayout->addWidget(shape);
    auto* column = new QVBoxLayout(shape);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    // A box's highlight frame reaches 4 pixels beyond it: the caption above, the caption of the
    // next row and the buttons beside it keep out of its way.
    constexpr int gap = 5;
    // Both arrays are indexed by section - 1, because kPlaces numbers sections from 1.
    std::array<QGridLayout*, 5> grids{};
    std::array<QFrame*, 5> sectionFrames{};
    for (int s = 0; s < 5; ++s) {
        QFrame* section = Ui::roundedPanel(shape, QStringLiteral("shpSezione0%1").arg(s + 1),
                                           QStringLiteral("#d6e6f8"), QStringLiteral("#8fb0d8"), 8);
        auto* row = new QHBoxLayout(section);
        row->setContentsMargins(8, 5, 12, 7);
        row->setSpacing(12);
        // The section's picture on its white background.
        QLabel* bkg = Ui::picture(section, QStringLiteral("bkgSezione0%1").arg(s + 1),
                                  Artwork::icon(kSectionIcons[s], 48), {.alignment = Qt::AlignCenter});
        // The fixed 64-pixel width frames the 48-pixel icon; the expanding height lets the white
        // panel fill the section's height.
        bkg->setFixedWidth(64);
        bkg->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        bkg->setStyleSheet(QStringLiteral("#bkgSezione0%1 { background: white; border: 1px solid #8fb0d8; "
                                          "border-radius: 6px; }")
                               .arg(s + 1));
        row->addWidget(bkg);
        grids[s] = new QGridLayout;
        grids[s]->setHorizontalSpacing(12);
        grids[s]->setVerticalSpacing(gap);
        // Equal stretch for every column, so spans share the width in proportion to how many
        // columns they cover.
        for (int c = 0; c < kColumns; ++c)
            grids[s]->setColumnStretch(c, 1);
        row->addLayout(grids[s], 1);
        // Room to spare on a larger screen goes between the sections.
        if (s > 0)
            column->addStretch(1);
        column->addWidget(section, 0);
        sectionFrames[s] = section;
    }

    const QFont captionFont(QStringLiteral("Arial"), 10, QFont::Bold);
    const QFont boxFont(QStringLiteral("Arial"), 11, QFont::Bold);
    const QFontMetrics boxMetrics(boxFont);
    // kBoxes and kPlaces are parallel: entry i of each describes the same box, so kPlaces needs at
    // least as many entries.
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        const Cards::Box& row = kBoxes[i];
        const Place& place = kPlaces[i];
        QFrame* section = sectionFrames[place.section - 1];
        QGridLayout* grid = grids[place.section - 1];

        auto* caption = new QLabel(QString::fromUtf8(place.caption), section);
        caption->setObjectName(QLatin1String(row.caption));
        caption->setFont(captionFont);
        caption->setStyleSheet(QStringLiteral("color: #1b3a6b;"));
        // Each place row takes two grid rows, the caption at row * 2 and the box below it; place
        // row 3 puts the caption on grid row 6 and the box on row 7.
        grid->addWidget(caption, place.row * 2, place.column, 1, place.span);

        QWidget* widget;
        int chrome = 16; // the box's frame and inner margins
        // Only width-2 boxes named txtProv… become province combos; a chrome of 34 leaves room for
        // the drop-down arrow.
        if (row.field.width == 2 && QLatin1String(row.name).startsWith(QLatin1String("txtProv"))) {
            QComboBox* combo = Cards::provinceCombo(section, QLatin1String(row.name));
            combo->lineEdit()->setFont(boxFont);
            widget = combo;
            chrome = 34;
        } else {
            auto* edit = new QLineEdit(section);
            edit->setObjectName(QLatin1String(row.name));
            if (centred(row.name))
                edit->setAlignment(Qt::AlignCenter);
            widget = edit;
        }
        widget->setFont(boxFont);
        widget->setMinimumHeight(28);
        // The short boxes are at least as wide as their longest text; the others share the rest.
        widget->setMinimumWidth(row.field.width <= 5
                                    ? boxMetrics.horizontalAdvance(QString(qMax(row.field.width, 2), u'W')) +
                                          chrome
                                    : 60);

        auto* cell = new QHBoxLayout;
        cell->setSpacing(gap);
        cell->addWidget(widget, 1);
        // Matching buttons join the box's own cell at gap spacing, which keeps them clear of the
        // highlight frame.
        for (const BoxButton& b : kBoxButtons) {
            if (qstrcmp(b.box, row.name) != 0)
                continue;
            auto* button = new PictureCommand(Artwork::icon(b.icon, 22), section, QLatin1String(b.name));
            button->setFixedSize(22, 22);
            connect(button, &PictureCommand::clicked, this, guarded(this, b.handler));
            cell->addWidget(button);
        }
        grid->addLayout(cell, place.row * 2 + 1, place.column, 1, place.span);
    }

    // The recontact flag beside the pending matters.
    m_ricontatta = new QCheckBox(QStringLiteral("Da ricontattare"), sectionFrames[4]);
    m_ricontatta->setObjectName(QStringLiteral("chkRicontatta"));
    m_ricontatta->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    m_ricontatta->setCursor(Qt::PointingHandCursor);
    // kFlagPlace uses the same two-row scheme, so the check box sits on the box row, centred in
    // its span.
    grids[kFlagPlace.section - 1]->addWidget(m_ricontatta, kFlagPlace.row * 2 + 1, kFlagPlace.column, 1,
                                             kFlagPlace.span, Qt::AlignHCenter);
    return container;
}

QWidget* TfrmClienti::buildCommandColumn(QWidget* parent)
{
    // Twelve commands and the decoration in the height a laptop's screen leaves above the foot.
    auto* column = new QFrame(parent);
    column->setObjectName(QStringLiteral("panControlli"));
    column->setAttribute(Qt::WA_StyledBackground, true);
    column->setStyleSheet(
        QStringLiteral("#panControlli { background: white; border-left: 1px solid #b8c8e0; }"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(3);
    // Each command becomes a 176 × 44 picture of its caption and icon, in kColumn order.
    for (const Command& c : kColumn) {
        auto* cmd =
            new PictureCommand(Artwork::commandPicture(QString::fromUtf8(c.caption), c.icon, {176, 44}),
                               column, QLatin1String(c.name));
        connect(cmd, &PictureCommand::clicked, this, guarded(this, c.handler));
        layout->addWidget(cmd);
    }
    // The stretch pushes the decoration to the bottom of the column.
    layout->addStretch(1);
    layout->addWidget(
        Ui::picture(column, QStringLiteral("imgDecoro"), Artwork::icon(Artwork::Icon::Customer, 48)), 0,
        Qt::AlignHCenter);
    return column;
}

QWidget* TfrmClienti::buildNavigationStrip()
{
    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("shpFrecce"));
    strip->setAttribute(Qt::WA_StyledBackground, true);
    strip->setStyleSheet(QStringLiteral("#shpFrecce { background: white; border-top: 1px solid #b8c8e0; }"));
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(10, 2, 10, 2);
    layout->setSpacing(4);
    for (std::size_t i = 0; i < std::size(kArrows); ++i) {
        // The position label is inserted just before the third arrow.
        if (i == 2) {
            auto* posizione = new QLabel(strip);
            posizione->setObjectName(QStringLiteral("lblPosizione"));
            posizione->setAlignment(Qt::AlignCenter);
            posizione->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
            // A fixed size keeps the arrows from moving as the position text changes length.
            posizione->setFixedSize(84, 36);
            posizione->setStyleSheet(QStringLiteral("color: #1b3a6b;"));
            layout->addWidget(posizione);
        }
        const Command& c = kArrows[i];
        // Arrow pictures are 60 × 44, smaller than the column's commands.
        auto* cmd = new PictureCommand(Artwork::toolPicture(QString::fromUtf8(c.caption), c.icon, {60, 44}),
                                       strip, QLatin1String(c.name));
        connect(cmd, &PictureCommand::clicked, this, guarded(this, c.handler));
        layout->addWidget(cmd);
    }
    return strip;
}
