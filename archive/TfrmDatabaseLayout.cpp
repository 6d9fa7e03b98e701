#include "archive/TfrmDatabase.h"

#include "archive/DatabaseCard.h"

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
#include <QVBoxLayout>

// The record card's controls: command row, title band, field area, contact section, status strip.

using namespace DatabaseCard;

namespace {

// The province codes offered by txtProvRes.
const QStringList& provinceCodes()
{
    static const QStringList codes = QStringLiteral("AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT "
                                                    "BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE FG "
                                                    "FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC "
                                                    "MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD PE PG "
                                                    "PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI "
                                                    "SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE "
                                                    "VI VR VT VV")
                                         .split(QLatin1Char(' '));
    return codes;
}

// Runs action whenever the widget loses the focus.
class FocusOutFilter : public QObject
{
public:
    FocusOutFilter(QWidget* watched, std::function<void()> action)
        : QObject(watched), m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            Guard::run(m_action);
        return false;
    }

private:
    std::function<void()> m_action;
};

QString upperTrimmed(const QString& s)
{
    return Text::upper(Text::trim(s));
}

const QFont& captionFont()
{
    static const QFont f(QStringLiteral("Arial"), 10, QFont::Bold);
    return f;
}

} // namespace

void TfrmDatabase::FormCreate()
{
    Formats::setItalian();
    Ui::gradientBackground(this, QColor(0xe9, 0xf0, 0xfa), QColor(0xc8, 0xd6, 0xec));
    setMinimumSize(1000, 700);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    buildCommandRow();

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("pnlScheda"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(18, 12, 18, 12);
    bodyLayout->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    m_nomeArchivio = Ui::titleBand(QStringLiteral("titNomeArchivio"), body, 22);
    m_nomeArchivio->setMinimumHeight(54);
    m_nomeArchivio->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QFrame* flagFrame = Ui::roundedPanel(body, QStringLiteral("shpSegnala"), QStringLiteral("#fff6d5"),
                                         QStringLiteral("#d9a400"), 4);
    auto* flagLayout = new QHBoxLayout(flagFrame);
    flagLayout->setContentsMargins(14, 6, 14, 6);
    m_segnala = new QCheckBox(QStringLiteral("Segnala"), flagFrame);
    m_segnala->setObjectName(QStringLiteral("chkSegnala"));
    m_segnala->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    m_segnala->setCursor(Qt::PointingHandCursor);
    flagLayout->addWidget(Ui::picture(flagFrame, QString(), Artwork::icon(Artwork::Icon::Flag, 28)));
    flagLayout->addWidget(m_segnala);
    titleRow->addWidget(m_nomeArchivio, 1);
    titleRow->addWidget(flagFrame);
    bodyLayout->addLayout(titleRow);

    m_area = buildFieldArea(body, FieldAreaUse::Card);
    bodyLayout->addWidget(m_area.widget, 1);

    QFrame* contact = Ui::roundedPanel(body, QStringLiteral("pnlCliente"),
                                       QStringLiteral("rgba(255,255,255,150)"), QStringLiteral("#9fb3d4"), 6);
    auto* contactGrid = new QGridLayout(contact);
    contactGrid->setContentsMargins(14, 10, 14, 12);
    contactGrid->setHorizontalSpacing(18);
    contactGrid->setVerticalSpacing(2);
    buildContactSection(contact, contactGrid);
    bodyLayout->addWidget(contact);
    outer->addWidget(body, 1);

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

    for (int i = 0; i < 6; ++i) {
        m_hidden[i] = new QLabel(this);
        m_hidden[i]->setObjectName(QLatin1String(kHidden[i].name));
        m_hidden[i]->hide();
    }

    wireBoxes();
    wireHints();
    for (QWidget* w : std::initializer_list<QWidget*>{this, body, contact, flagFrame, m_nomeArchivio,
                                                      m_area.widget, m_area.photoFrame, m_area.imgFoto, strip,
                                                      findChild<QWidget*>(QStringLiteral("pnlComandi"))})
        m_hints->clearOver(w);

    connect(m_area.btnSfoglia, &QPushButton::clicked, this, guarded(this, &TfrmDatabase::btnSfogliaClick));
    connect(m_area.btnCancFoto, &PictureCommand::clicked, this,
            guarded(this, &TfrmDatabase::btnCancFotoClick));
    connect(m_area.btnZoom, &PictureCommand::clicked, this, guarded(this, &TfrmDatabase::btnZoomClick));
}

void TfrmDatabase::buildCommandRow()
{
    using Handler = void (TfrmDatabase::*)();
    struct Command
    {
        const char* name;
        const char* caption;
        Artwork::Icon icon;
        Handler handler;
    };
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

    auto* row = new QFrame(this);
    row->setObjectName(QStringLiteral("pnlComandi"));
    Ui::gradientBackground(row, QColor(0xfd, 0xfe, 0xff), QColor(0xd5, 0xe1, 0xf3));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(4);
    for (const Command& c : commands) {
        if (!c.name) {
            m_posizione = new QLabel(row);
            m_posizione->setObjectName(QStringLiteral("lblPosizione"));
            m_posizione->setAlignment(Qt::AlignCenter);
            m_posizione->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
            m_posizione->setFixedSize(84, 40);
            m_posizione->setStyleSheet(QStringLiteral(
                "background: white; color: #1b3a6b; border: 1px solid #7d8fb0; border-radius: 4px;"));
            layout->addWidget(m_posizione);
            continue;
        }
        auto* cmd = new PictureCommand(Artwork::toolPicture(QString::fromUtf8(c.caption), c.icon), row,
                                       QLatin1String(c.name));
        connect(cmd, &PictureCommand::clicked, this, guarded(this, c.handler));
        layout->addWidget(cmd);
        if (qstrcmp(c.name, "cmdSegnalati") == 0 || qstrcmp(c.name, "cmdUltimo") == 0)
            layout->addStretch(1);
    }
    static_cast<QVBoxLayout*>(this->layout())->addWidget(row);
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
    const Extra extras[] = {
        {"impCliente", Artwork::Icon::Import, &TfrmDatabase::impClienteClick},
        {"sndMail", Artwork::Icon::Envelope, &TfrmDatabase::sndMailClick},
        {"btnCodFisc", Artwork::Icon::Check, &TfrmDatabase::btnCodFiscClick},
        {"btnPartitaIva", Artwork::Icon::Check, &TfrmDatabase::btnPartitaIvaClick},
    };
    const char* const extraFor[] = {"txtCliente", "txtEmail", "txtCodFisc", "txtPartitaIva"};
    const int stretch[] = {3, 3, 3, 1};

    const QFont boxFont(QStringLiteral("Arial"), 11, QFont::Bold);
    for (int i = kFirstContact; i < boxCount; ++i) {
        const BoxRow& row = kBoxes[i];
        const int k = i - kFirstContact;
        const int gridRow = (k / 4) * 2;
        const int gridCol = k % 4;

        auto* caption = new QLabel(QString::fromUtf8(row.caption), parent);
        caption->setObjectName(QStringLiteral("lbl") + QLatin1String(row.name + 3));
        caption->setFont(captionFont());
        caption->setStyleSheet(QStringLiteral("color: #1b3a6b;"));
        grid->addWidget(caption, gridRow, gridCol);

        QWidget* widget;
        if (i == 17) {
            m_provRes = new QComboBox(parent);
            m_provRes->setEditable(true);
            m_provRes->setInsertPolicy(QComboBox::NoInsert);
            m_provRes->setCompleter(nullptr); // typed letters stay as typed, nothing is completed
            m_provRes->addItems(provinceCodes());
            m_provRes->setMaxVisibleItems(16);
            m_provRes->lineEdit()->setMaxLength(row.field.width);
            m_provRes->setMinimumWidth(78);
            widget = m_provRes;
        } else {
            auto* edit = new QLineEdit(parent);
            edit->setMaxLength(row.field.width);
            widget = edit;
        }
        widget->setObjectName(QLatin1String(row.name));
        widget->setFont(boxFont);
        if (m_provRes == widget)
            m_provRes->lineEdit()->setFont(boxFont);
        widget->setMinimumHeight(28);
        // The short boxes are at least as wide as their longest text.
        if (row.field.width <= 16)
            widget->setMinimumWidth(
                QFontMetrics(boxFont).horizontalAdvance(QString(qMax(row.field.width, 3), u'0')) +
                (widget == m_provRes ? 34 : 16));
        m_boxes[i] = widget;

        auto* cell = new QHBoxLayout;
        cell->setSpacing(4);
        cell->addWidget(widget, 1);
        for (int e = 0; e < 4; ++e) {
            if (qstrcmp(extraFor[e], row.name) != 0)
                continue;
            auto* cmd =
                new PictureCommand(Artwork::icon(extras[e].icon, 26), parent, QLatin1String(extras[e].name));
            connect(cmd, &PictureCommand::clicked, this, guarded(this, extras[e].handler));
            cell->addWidget(cmd);
        }
        grid->addLayout(cell, gridRow + 1, gridCol);
        if (gridRow == 0)
            grid->setColumnStretch(gridCol, stretch[gridCol]);
        if (gridRow == 2 && gridCol == 0)
            grid->setRowMinimumHeight(2, 26);
    }
}

void TfrmDatabase::wireBoxes()
{
    for (int i = 0; i < kFirstContact; ++i)
        m_boxes[i] = m_area.txtCampo[i];

    QList<QPair<QWidget*, QWidget*>> chain;
    for (int i = 0; i < boxCount; ++i) {
        const BoxRow& row = kBoxes[i];
        QWidget* w = m_boxes[i];
        if (i >= kFirstContact)
            Ui::highlightFrame(w, QLatin1String(row.frame));
        // The field area already chains boxes 1 to 14 among themselves.
        if (i >= kFirstContact - 1)
            chain.append(qMakePair(w, m_boxes[(i + 1) % boxCount]));

        QLineEdit* edit = box(i);
        edit->setMaxLength(row.field.width);
        Q_ASSERT(i >= kFirstContact || fieldAreaRows()[i].width == row.field.width);
        switch (row.norm) {
        case Norm::None:
            break;
        case Norm::UpperOnKey:
            Ui::normaliseOnKeyRelease(edit, upperTrimmed);
            break;
        case Norm::UpperOnKeyAndExit:
            Ui::onKeyRelease(w, [edit] { Ui::setTextKeepingCursor(edit, upperTrimmed(edit->text())); });
            new FocusOutFilter(w, [edit] { Ui::setTextKeepingCursor(edit, upperTrimmed(edit->text())); });
            break;
        case Norm::TrimOnKeyAndExit:
            Ui::normaliseOnKeyRelease(edit, Text::trim);
            new FocusOutFilter(w, [edit] { Ui::setTextKeepingCursor(edit, Text::trim(edit->text())); });
            break;
        case Norm::Digits:
            Ui::digitsOnly(w);
            break;
        }
    }
    Ui::returnChain(chain);

    // Tab order: the fourteen fields, the flag, the contact boxes, then the photo button.
    QWidget* previous = m_boxes[kFirstContact - 1];
    for (QWidget* next : std::initializer_list<QWidget*>{m_segnala, m_boxes[14], m_boxes[15], m_boxes[16],
                                                         m_boxes[17], m_boxes[18], m_boxes[19], m_boxes[20],
                                                         m_boxes[21], m_area.btnSfoglia}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void TfrmDatabase::wireHints()
{
    struct Hint
    {
        const char* control;
        const char* text;
    };
    static const Hint hints[] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica",
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdCartella", "Gestisci la cartella abbinata alla scheda corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdSegnalati", "Visualizza il riepilogo dei record segnalati."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
        {"chkSegnala", "Aggiungi la scheda corrente all'elenco dei record segnalati."},
        {"btnSfoglia", "Carica la foto."},
        {"btnCancFoto", "Cancella la foto."},
        {"btnZoom", "Visualizza la foto a tutto schermo."},
        {"impCliente", "Importa i dati dall'archivio anagrafico dei Clienti."},
        {"sndMail", "Invia una e-mail all'indirizzo indicato."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
    };
    m_hints = new Ui::HintLine(m_info, this);
    for (const Hint& h : hints) {
        if (auto* w = findChild<QWidget*>(QLatin1String(h.control)))
            m_hints->add(w, QString::fromUtf8(h.text));
    }
}
