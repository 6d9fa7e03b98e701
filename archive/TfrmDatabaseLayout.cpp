/*
 * Builds the record card's whole widget tree once, at construction. It lays out a command row of
 * seventeen entries, a title band with the flag box, the field area, the contact grid and a status
 * strip, with everything but the strip inside a scroll area. The labels listed in kHidden are
 * created hidden as children of the window, so they can be found by name. wireCard then creates
 * the Cards::Machine after all boxes exist, and the hint line, the tab order and the photo buttons
 * are set up only after it.
 */
#include "archive/TfrmDatabase.h"

#include "archive/ArchiveFile.h"
#include "archive/DatabaseCard.h"
#include "platform/Cards.h"
#include "platform/FittingLabel.h"

#include "platform/Artwork.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cstring>

// The record card's controls: command row, title band, field area, contact section, status strip.

using namespace DatabaseCard;

namespace {

const QFont& captionFont()
{
    // Built once on first use and shared by every contact caption.
    static const QFont f(QStringLiteral("Arial"), 10, QFont::Bold);
    return f;
}

} // namespace

void TfrmDatabase::FormCreate()
{
    Formats::setItalian();
    Ui::gradientBackground(this, QColor(0xe9, 0xf0, 0xfa), QColor(0xc8, 0xd6, 0xec));

    // Everything but the status strip scrolls on a screen too small for it; on a laptop's
    // 1280 x 720 work area it all fits.
    auto* outer = new QVBoxLayout(this);
    // Zero margins and spacing let the scroll area and the strip fill the window edge to edge.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("pnlContenuto"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    QWidget* commandRow = buildCommandRow(content);
    contentLayout->addWidget(commandRow);

    auto* body = new QWidget(content);
    body->setObjectName(QStringLiteral("pnlScheda"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(14, 8, 14, 8);
    bodyLayout->setSpacing(8);

    auto* titleRow = new QHBoxLayout;
    m_nomeArchivio = Ui::titleBand(QStringLiteral("titNomeArchivio"), body, 20);
    m_nomeArchivio->setFixedHeight(44);
    // The Ignored horizontal policy lets the band shrink below its text width, so a long archive
    // name does not set the window's width.
    m_nomeArchivio->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QFrame* flagFrame = Ui::roundedPanel(body, QStringLiteral("shpSegnala"), QStringLiteral("#fff6d5"),
                                         QStringLiteral("#d9a400"), 4);
    auto* flagLayout = new QHBoxLayout(flagFrame);
    flagLayout->setContentsMargins(12, 4, 12, 4);
    m_segnala = new QCheckBox(QStringLiteral("Segnala"), flagFrame);
    m_segnala->setObjectName(QStringLiteral("chkSegnala"));
    m_segnala->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    m_segnala->setCursor(Qt::PointingHandCursor);
    flagLayout->addWidget(Ui::picture(flagFrame, QString(), Artwork::icon(Artwork::Icon::Flag, 28)));
    flagLayout->addWidget(m_segnala);
    // Stretch 1 gives the band all the spare width; the flag panel keeps its own size.
    titleRow->addWidget(m_nomeArchivio, 1);
    titleRow->addWidget(flagFrame);
    bodyLayout->addLayout(titleRow);

    // The field area is built for its Card use, and its widget takes the body's spare height
    // through stretch 1.
    m_area = buildFieldArea(body, FieldAreaUse::Card);
    bodyLayout->addWidget(m_area.widget, 1);

    QFrame* contact = Ui::roundedPanel(body, QStringLiteral("pnlCliente"),
                                       QStringLiteral("rgba(255,255,255,150)"), QStringLiteral("#9fb3d4"), 6);
    auto* contactGrid = new QGridLayout(contact);
    contactGrid->setContentsMargins(14, 6, 14, 8);
    contactGrid->setHorizontalSpacing(18);
    contactGrid->setVerticalSpacing(4);
    buildContactSection(contact, contactGrid);
    bodyLayout->addWidget(contact);
    contentLayout->addWidget(body, 1);
    // The content is wrapped only once it is complete; the strip goes into outer directly, so it
    // stays below the scroll area and does not scroll.
    QScrollArea* scroll = TForm::scrolling(content);
    outer->addWidget(scroll, 1);

    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("pnlStato"));
    strip->setAttribute(Qt::WA_StyledBackground, true);
    strip->setStyleSheet(QStringLiteral("#pnlStato { background: #1f4e96; }"));
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(12, 4, 12, 4);
    m_info = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), strip);
    m_info->setObjectName(QStringLiteral("panInfo"));
    m_info->setStyleSheet(QStringLiteral("color: white;"));
    m_info->setFont(QFont(QStringLiteral("Arial"), 10));
    stripLayout->addWidget(m_info);
    outer->addWidget(strip);

    // One empty, hidden label per kHidden entry, as a child of the window, so the card machine and
    // the secondary windows given this card can find it by name.
    for (const Cards::Hidden& row : kHidden) {
        auto* hidden = new QLabel(this);
        hidden->setObjectName(QLatin1String(row.name));
        hidden->hide();
    }

    wireCard();
    // Must follow wireCard, because m_card is null until then; m_info becomes the line that shows
    // kHints.
    m_card->hints(m_info, kHints,
                  {this, content, scroll->viewport(), body, contact, flagFrame, m_nomeArchivio, m_area.widget,
                   m_area.photoFrame, m_area.imgFoto, strip, commandRow});

    connect(m_area.btnSfoglia, &QPushButton::clicked, this, guarded(this, &TfrmDatabase::btnSfogliaClick));
    connect(m_area.btnCancFoto, &PictureCommand::clicked, this,
            guarded(this, &TfrmDatabase::btnCancFotoClick));
    connect(m_area.btnZoom, &PictureCommand::clicked, this, guarded(this, &TfrmDatabase::btnZoomClick));
}

QWidget* TfrmDatabase::buildCommandRow(QWidget* parent)
{
    using Handler = void (TfrmDatabase::*)();
    // One entry per place in the row, in display order; an entry with a null name marks where
    // lblPosizione goes.
    struct Command
    {
        const char* name;
        const char* caption;
        Artwork::Icon icon;
        Handler handler;
    };
    // Static, so the table is built once; its order is the left-to-right order of the row.
    static const Command commands[] = {
        {"cmdNuovo", "Nuova", Artwork::Icon::New, &TfrmDatabase::cmdNuovoClick},
        {"cmdDuplica", "Duplica", Artwork::Icon::Duplicate, &TfrmDatabase::cmdDuplicaClick},
        {"cmdSalva", "Salva", Artwork::Icon::Save, &TfrmDatabase::cmdSalvaClick},
        {"cmdTrova", "Trova", Artwork::Icon::Search, &TfrmDatabase::cmdTrovaClick},
        {"cmdFile", "Allega file", Artwork::Icon::Attach, &TfrmDatabase::cmdFileClick},
        {"cmdCartella", "Cartella", Artwork::Icon::Folder, &TfrmDatabase::cmdCartellaClick},
        {"cmdAnteprima", "Anteprima", Artwork::Icon::Preview, &TfrmDatabase::cmdAnteprimaClick},
        {"cmdStampa", "Stampa", Artwork::Icon::Print, &TfrmDatabase::cmdStampaClick},
        {"cmdSegnalati", "Segnalati", Artwork::Icon::Flag, &TfrmDatabase::cmdSegnalatiClick},
        {"cmdPrimo", "Prima", Artwork::Icon::First, &TfrmDatabase::cmdPrimoClick},
        {"cmdIndietro", "Indietro", Artwork::Icon::Previous, &TfrmDatabase::cmdIndietroClick},
        {nullptr, nullptr, Artwork::Icon::New, nullptr}, // lblPosizione
        {"cmdAvanti", "Avanti", Artwork::Icon::Next, &TfrmDatabase::cmdAvantiClick},
        {"cmdUltimo", "Ultima", Artwork::Icon::Last, &TfrmDatabase::cmdUltimoClick},
        {"cmdEsporta", "Esporta", Artwork::Icon::Excel, &TfrmDatabase::cmdEsportaClick},
        {"cmdGuida", "Guida", Artwork::Icon::Help, &TfrmDatabase::cmdGuidaClick},
        {"cmdEsci", "Esci", Artwork::Icon::Close, &TfrmDatabase::cmdEsciClick},
    };

    // Seventeen pictures side by side: no room between them, so that the row fits 1280 pixels.
    auto* row = new QFrame(parent);
    row->setObjectName(QStringLiteral("pnlComandi"));
    Ui::gradientBackground(row, QColor(0xfd, 0xfe, 0xff), QColor(0xd5, 0xe1, 0xf3));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(0);
    for (const Command& c : commands) {
        // The null-named entry becomes the position label between Indietro and Avanti; it has no
        // handler and skips the picture code.
        if (!c.name) {
            auto* posizione = new QLabel(row);
            posizione->setObjectName(QStringLiteral("lblPosizione"));
            posizione->setAlignment(Qt::AlignCenter);
            posizione->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
            // A fixed box of 84 by 36 pixels, whatever number it shows.
            posizione->setFixedSize(84, 36);
            posizione->setStyleSheet(QStringLiteral(
                "background: white; color: #1b3a6b; border: 1px solid #7d8fb0; border-radius: 4px;"));
            layout->addWidget(posizione);
            continue;
        }
        // Caption and icon are passed to toolPicture at 72 by 56 pixels, and the picture is named
        // after the entry.
        auto* cmd = new PictureCommand(Artwork::toolPicture(QString::fromUtf8(c.caption), c.icon, {72, 56}),
                                       row, QLatin1String(c.name));
        connect(cmd, &PictureCommand::clicked, this, guarded(this, c.handler));
        layout->addWidget(cmd);
        // Stretches after Segnalati and after Ultimo split the row into three groups that move
        // apart on a wider window: record commands, navigation, and export, help and exit.
        if (qstrcmp(c.name, "cmdSegnalati") == 0 || qstrcmp(c.name, "cmdUltimo") == 0)
            layout->addStretch(1);
    }
    return row;
}

void TfrmDatabase::buildContactSection(QWidget* parent, QGridLayout* grid)
{
    // Two rows of four boxes; some boxes have a command picture at their right.
    struct Extra
    {
        const char* name;
        Artwork::Icon icon;
        void (TfrmDatabase::*handler)();
    };
    // extras[e] belongs to the box named extraFor[e], so the two arrays must stay in the same
    // order.
    const Extra extras[] = {
        {"impCliente", Artwork::Icon::Import, &TfrmDatabase::impClienteClick},
        {"sndMail", Artwork::Icon::Envelope, &TfrmDatabase::sndMailClick},
        {"btnCodFisc", Artwork::Icon::Check, &TfrmDatabase::btnCodFiscClick},
        {"btnPartitaIva", Artwork::Icon::Check, &TfrmDatabase::btnPartitaIvaClick},
    };
    const char* const extraFor[] = {"txtCliente", "txtEmail", "txtCodFisc", "txtPartitaIva"};
    // Column stretches of 3, 3, 3 and 1 give the fourth column a tenth of the spare width.
    const int stretch[] = {3, 3, 3, 1};

    const QFont boxFont(QStringLiteral("Arial"), 11, QFont::Bold);
    // The contact boxes are kBoxes[kFirstContact] to kBoxes[boxCount - 1]; k counts from 0 among
    // them and also indexes kContactCaptions.
    for (int i = kFirstContact; i < boxCount; ++i) {
        const Cards::Box& row = kBoxes[i];
        const int k = i - kFirstContact;
        // Each row of boxes takes two grid rows, caption above box: k = 5 gives gridRow 2 and
        // gridCol 1, with its box in grid row 3.
        const int gridRow = (k / 4) * 2;
        const int gridCol = k % 4;

        auto* caption = new QLabel(QString::fromUtf8(kContactCaptions[k]), parent);
        caption->setObjectName(QLatin1String(row.caption));
        caption->setFont(captionFont());
        caption->setStyleSheet(QStringLiteral("color: #1b3a6b;"));
        grid->addWidget(caption, gridRow, gridCol);

        QComboBox* combo = nullptr;
        QWidget* widget;
        // Only txtProvRes becomes a province combo, and its line edit is given the box font as
        // well.
        if (qstrcmp(row.name, "txtProvRes") == 0) {
            combo = Cards::provinceCombo(parent, QLatin1String(row.name));
            combo->lineEdit()->setFont(boxFont);
            combo->setMinimumWidth(78);
            widget = combo;
        } else {
            widget = new QLineEdit(parent);
            widget->setObjectName(QLatin1String(row.name));
        }
        widget->setFont(boxFont);
        widget->setMinimumHeight(28);
        // The short boxes are at least as wide as their longest text.
        if (row.field.width <= 16)
            widget->setMinimumWidth(
                QFontMetrics(boxFont).horizontalAdvance(QString(qMax(row.field.width, 3), u'0')) +
                (combo ? 34 : 16));

        auto* cell = new QHBoxLayout;
        cell->setSpacing(4);
        cell->addWidget(widget, 1);
        // A box with no entry in extraFor gets no picture; a matching box gets one picture,
        // connected to that entry's handler.
        for (int e = 0; e < 4; ++e) {
            if (qstrcmp(extraFor[e], row.name) != 0)
                continue;
            auto* cmd =
                new PictureCommand(Artwork::icon(extras[e].icon, 26), parent, QLatin1String(extras[e].name));
            connect(cmd, &PictureCommand::clicked, this, guarded(this, extras[e].handler));
            cell->addWidget(cmd);
        }
        grid->addLayout(cell, gridRow + 1, gridCol);
        // Column stretches are set once, while the first row of boxes is laid out.
        if (gridRow == 0)
            grid->setColumnStretch(gridCol, stretch[gridCol]);
        // Grid row 2, the second caption row, keeps at least 22 pixels of height; it is set once,
        // at its first column.
        if (gridRow == 2 && gridCol == 0)
            grid->setRowMinimumHeight(2, 22);
    }
}

// Compile-time check that kBoxes has exactly one entry for each of the boxCount boxes the card
// declares.
static_assert(std::size(kBoxes) == TfrmDatabase::boxCount);

void TfrmDatabase::wireCard()
{
    // The machine gets the box and hidden-label tables, the flag box and value, the required
    // fields, the record size and the opener subApriDatabase. It also gets three callbacks into
    // this card: resetExtras clears the photo, showRecord turns raw bytes into a TSchedaDatabase,
    // and afterSave writes the photo.
    m_card = new Cards::Machine(this,
                                {.boxes = kBoxes,
                                 .hidden = kHidden,
                                 .flagBox = "chkSegnala",
                                 .flag = kFlag,
                                 .required = kRequired,
                                 .recordSize = ArchiveFile::recordSize,
                                 .open = subApriDatabase,
                                 .accessFailure = ArchiveFile::accessFailureMessage()},
                                {.resetExtras = [this] { showDefaultPicture(); },
                                 .showRecord =
                                     [this](const QByteArray& bytes, qint32 n) {
                                         TSchedaDatabase r;
                                         // The bytes are copied straight into the struct, so
                                         // TSchedaDatabase must be trivially copyable and bytes
                                         // must hold at least sizeof r.
                                         std::memcpy(&r, bytes.constData(), sizeof r);
                                         subCaricaScheda(r, n);
                                     },
                                 .afterSave = [this] { subSalvaFoto(); }});
    // Tab order: the fourteen fields, the flag, the contact boxes, then the photo button.
    setTabOrder(m_card->boxWidget(kFirstContact - 1), m_segnala);
    setTabOrder(m_segnala, m_card->boxWidget(kFirstContact));
    setTabOrder(m_card->boxWidget(boxCount - 1), m_area.btnSfoglia);
}
