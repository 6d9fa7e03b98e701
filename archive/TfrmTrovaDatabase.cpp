#include "archive/TfrmTrovaDatabase.h"

#include "archive/ArchiveFile.h"
#include "archive/RecordList.h"
#include "archive/RecordListCard.h"
#include "platform/Artwork.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/ResultListPanel.h"
#include "platform/TIniFile.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <exception>

QString TfrmTrovaDatabase::s_lastFind;

namespace {

// The ten criteria boxes in the order in which they are counted, matched and chained by Enter.
// The first six take their titles from the settings file at every showing.
struct CriterionBox
{
    const char* box;
    const char* title;
    const char* titleText;
    const char* frame;
};
constexpr std::array<CriterionBox, TfrmTrovaDatabase::criteriaCount> kBoxes = {{
    {"txtCampo01", "titCampo01", "Campo 1:", "effCampo01"},
    {"txtCampo02", "titCampo02", "Campo 2:", "effCampo02"},
    {"txtCampo03", "titCampo03", "Campo 3:", "effCampo03"},
    {"txtCampo04", "titCampo04", "Campo 4:", "effCampo04"},
    {"txtCampo05", "titCampo05", "Campo 5:", "effCampo05"},
    {"txtCampo06", "titCampo06", "Campo 6:", "effCampo06"},
    {"txtCliente", "lblCliente", "Cognome e nome:", "effCliente"},
    {"txtComuneRes", "lblComuneRes", "Comune di residenza:", "effComuneRes"},
    {"txtCodFisc", "lblCodFisc", "Codice fiscale:", "effCodFisc"},
    {"txtPartitaIva", "lblPartitaIva", "Partita IVA:", "effPartitaIva"},
}};

// Runs action when a mouse button goes down on the widget, before the widget handles it.
class MouseDown : public QObject
{
public:
    MouseDown(QWidget* widget, std::function<void()> action) : QObject(widget), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

TfrmTrovaDatabase::TfrmTrovaDatabase(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmTrovaDatabase"));
    setWindowTitle(QStringLiteral(" Trova schede in archivio"));
    FormCreate();
}

void TfrmTrovaDatabase::FormCreate()
{
    Formats::setItalian();
    ResultListPanel::frameWindow(this);

    buildCriteria();

    m_panContainer = new ResultListPanel(this, true);
    m_panContainer->hide();
    m_panContainer->connectTo(this);
}

void TfrmTrovaDatabase::buildCriteria()
{
    m_panAvvio = new QWidget(this);
    m_panAvvio->setObjectName(QStringLiteral("panAvvio"));
    m_panAvvio->setFixedSize(ResultListPanel::panelSize());

    ResultListPanel::textLine(
        m_panAvvio, QStringLiteral("lblRigo04"),
        QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da "
                       "trovare e premere il pulsante Cerca."),
        QRect(124, 12, 860, 22));
    ResultListPanel::textLine(m_panAvvio, QStringLiteral("lblRigo05"),
                              QStringLiteral("Lasciare in bianco tutti gli altri campi."),
                              QRect(124, 34, 860, 22));
    ResultListPanel::textLine(
        m_panAvvio, QStringLiteral("lblRigo06"),
        QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."),
        QRect(124, 56, 860, 22));

    const Artwork::Icon pictures[] = {Artwork::Icon::Search, Artwork::Icon::Database, Artwork::Icon::Customer,
                                      Artwork::Icon::Folder};
    for (int i = 0; i < 4; ++i) {
        Ui::picture(m_panAvvio, QString(), Artwork::icon(pictures[i], 80),
                    {.geometry = QRect(24, 14 + i * 120, 80, 80)});
    }

    QFont boxFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold);
    for (int i = 0; i < criteriaCount; ++i) {
        const CriterionBox& row = kBoxes[std::size_t(i)];
        const int x = 150 + (i % 2) * 420;
        const int y = 104 + (i / 2) * 76;
        QLabel* title = ResultListPanel::textLine(m_panAvvio, QString::fromLatin1(row.title),
                                                  QString::fromUtf8(row.titleText), QRect(x, y, 400, 22),
                                                  QColor(0x16, 0x31, 0x5E), true);
        if (i < int(m_titles.size()))
            m_titles[std::size_t(i)] = title;
        auto* box = new QLineEdit(m_panAvvio);
        box->setObjectName(QString::fromLatin1(row.box));
        box->setFont(boxFont);
        box->setGeometry(x, y + 24, 400, 34);
        m_boxes[std::size_t(i)] = box;
        Ui::highlightFrame(box, QString::fromLatin1(row.frame));
    }
    QList<QPair<QWidget*, QWidget*>> chain;
    for (int i = 0; i < criteriaCount; ++i) {
        QWidget* next = m_boxes[std::size_t((i + 1) % criteriaCount)];
        chain.append({m_boxes[std::size_t(i)], next});
        if (i + 1 < criteriaCount)
            setTabOrder(m_boxes[std::size_t(i)], next);
    }
    Ui::returnChain(chain);

    m_lblAttendere = ResultListPanel::textLine(m_panAvvio, QStringLiteral("lblAttendere"),
                                               QStringLiteral("Ricerca schede in corso. Attendere..."),
                                               QRect(150, 500, 500, 24), QColor(0, 139, 139), true);
    m_lblAttendere->hide();
    m_lblMemory =
        ResultListPanel::textLine(m_panAvvio, QStringLiteral("lblMemory"), QString(), QRect(0, 0, 10, 10));
    m_lblMemory->hide();
    m_lblConta = ResultListPanel::textLine(m_panAvvio, QStringLiteral("lblConta"), QStringLiteral("0"),
                                           QRect(0, 0, 10, 10));
    m_lblConta->hide();

    auto* btnAnnulla = Ui::button(m_panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"),
                                  {.geometry = QRect(860, 590, 116, 34)});
    m_btnCerca = Ui::button(m_panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"),
                            {.geometry = QRect(730, 590, 116, 34)});
    setTabOrder(m_boxes.back(), m_btnCerca);
    setTabOrder(m_btnCerca, btnAnnulla);

    new MouseDown(m_btnCerca, [this] { Guard::run([this] { btnCercaMouseDown(); }); });
    connect(m_btnCerca, &QPushButton::clicked, this, guarded(this, &TfrmTrovaDatabase::btnCercaClick));
    connect(btnAnnulla, &QPushButton::clicked, this, guarded(this, &TfrmTrovaDatabase::btnAnnullaClick));
}

void TfrmTrovaDatabase::FormShow()
{
    TIniFile ini(Platform::programFile(QStringLiteral("Rivavoza.ini")));
    for (int i = 0; i < int(m_titles.size()); ++i)
        m_titles[std::size_t(i)]->setText(ini.ReadString(
            QStringLiteral("Nome Campi"), QStringLiteral("Campo %1").arg(i + 1, 2, 10, QLatin1Char('0'))));
    ini.release();
    s_lastFind.clear();
    m_panContainer->txtTrova->clear();
    m_boxes.front()->setFocus();
}

void TfrmTrovaDatabase::FormClose()
{
    m_panContainer->clear();
    m_lblAttendere->hide();
}

void TfrmTrovaDatabase::btnCercaMouseDown()
{
    m_lblAttendere->show();
}

void TfrmTrovaDatabase::btnCercaClick()
{
    std::array<QString, criteriaCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_boxes[i]->text();
    const QList<RecordList::Criterion> criteria = RecordList::criteria(texts);
    m_lblConta->setText(QString::number(criteria.size()));
    ResultLines found;
    try {
        RecordFile file = subApriDatabase();
        m_panContainer->clear();
        found = RecordList::search(file, criteria);
        file.close();
    } catch (const std::exception&) {
        Msg::plain(ArchiveFile::accessFailureMessage());
        return;
    }
    m_panContainer->showLines(std::move(found));
    m_panContainer->show();
    m_panAvvio->hide();
    m_panContainer->txtTrova->clear();
    m_panContainer->txtTrova->setFocus();
}

void TfrmTrovaDatabase::btnAnnullaClick()
{
    close();
}

void TfrmTrovaDatabase::btnChiudiClick()
{
    close();
}

void TfrmTrovaDatabase::btnTrovaClick()
{
    m_panContainer->findInList(s_lastFind);
}

void TfrmTrovaDatabase::lstRecordsDblClick()
{
    // Each line carries its record number, so exactly the clicked record is loaded, also when
    // another record gives the same line.
    if (Text::trim(m_lblMemory->text()) == QLatin1String("database"))
        RecordListCard::load(m_panContainer->selectedRecord());
    close();
}

void TfrmTrovaDatabase::btnStampaClick()
{
    m_panContainer->printList(QStringLiteral("Riepilogo Schede"));
}
