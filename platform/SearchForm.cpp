/*
 * Implements a generic search window. A criteria panel is built from the Box table, and it gives
 * way to a ResultListPanel once Cerca has run a search. A subclass supplies searchFile, which
 * turns the box texts into result lines, and load, which opens a double-clicked record using the
 * mode word held in the hidden lblMemory label. The find text lives in the caller's string through
 * Setup::lastFind and is cleared each time the window is shown. A mouse-down filter on Cerca shows
 * the wait line before the click handler starts the search.
 */
#include "platform/SearchForm.h"

#include "platform/Artwork.h"
#include "platform/FittingLabel.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/ResultListPanel.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

namespace {

// Runs action when a mouse button goes down on the widget, before the widget handles it.
class MouseDown : public QObject
{
public:
    // The filter is parented to the widget it watches, so it is destroyed along with that widget.
    MouseDown(QWidget* widget, std::function<void()> action) : QObject(widget), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_action();
        // Returning false lets the press go on to the widget. The action runs on press, which
        // comes before the click that fires on release.
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

// m_setup is copied before FormCreate runs, because FormCreate reads its boxes.
SearchForm::SearchForm(QWidget* owner, const Setup& setup) : TForm(owner), m_setup(setup)
{
    setObjectName(QString::fromLatin1(setup.objectName));
    setWindowTitle(QString::fromUtf8(setup.caption));
    FormCreate();
}

void SearchForm::FormCreate()
{
    Formats::setItalian();
    ResultListPanel::frameWindow(this);

    buildCriteria(m_setup.boxes);

    // The result panel is created with its count label and stays hidden until the first search
    // succeeds.
    m_panContainer = new ResultListPanel(this, true);
    m_panContainer->hide();
    m_panContainer->connectTo(this);
}

void SearchForm::buildCriteria(std::span<const Box> boxes)
{
    m_panAvvio = new QWidget(this);
    m_panAvvio->setObjectName(QStringLiteral("panAvvio"));
    // It has the same size as the result panel; both fill the window, and only one is shown at a
    // time.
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
    // Four icons are stacked 120 pixels apart, at y 14, 134, 254 and 374.
    for (int i = 0; i < 4; ++i) {
        Ui::picture(m_panAvvio, QString(), Artwork::icon(pictures[i], 80),
                    {.geometry = QRect(24, 14 + i * 120, 80, 80)});
    }

    const QFont boxFont = Fonts::font(Fonts::verdana, 12, true);
    // A caption has room for two lines, so that a field title as long as the card shows it is read
    // whole here too; a single line sits right above its box. The caption ends above the reach of
    // the box's highlight frame, which ends above the next caption.
    const int captionHeight = 2 * ResultListPanel::textLineHeight();
    // This is the caption, a 4-pixel gap, the 34-pixel box and an 8-pixel gap; a line height of 16
    // gives 32+4+34+8=78.
    const int rowHeight = captionHeight + 4 + 34 + 8;
    for (const Box& row : boxes) {
        // For row 2 of column 1 with a row height of 78, x=570 and y=86+156=242. A wide box of 820
        // covers both 400-wide columns and the 20-pixel gap between them.
        const int x = 150 + row.column * 420;
        const int y = 86 + row.row * rowHeight;
        const int width = row.wide ? 820 : 400;
        m_captions.append(ResultListPanel::fittedText(
            m_panAvvio, QString::fromLatin1(row.caption), QString::fromUtf8(row.captionText),
            QRect(x, y, width, captionHeight), QColor(0x16, 0x31, 0x5E), true));
        auto* box = new QLineEdit(m_panAvvio);
        box->setObjectName(QString::fromLatin1(row.box));
        box->setFont(boxFont);
        box->setGeometry(x, y + captionHeight + 4, width, 34);
        m_boxes.append(box);
        Ui::highlightFrame(box, QString::fromLatin1(row.frame));
    }
    QList<QPair<QWidget*, QWidget*>> chain;
    // Return pairs wrap round through the modulo, so the last box leads back to the first. Tab
    // order is set only between consecutive boxes; the last box is tabbed to Cerca further down.
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        QWidget* next = m_boxes[(i + 1) % m_boxes.size()];
        chain.append({m_boxes[i], next});
        if (i + 1 < m_boxes.size())
            setTabOrder(m_boxes[i], next);
    }
    Ui::returnChain(chain);

    m_lblAttendere = ResultListPanel::textLine(m_panAvvio, QStringLiteral("lblAttendere"),
                                               QStringLiteral("Ricerca schede in corso. Attendere..."),
                                               QRect(150, 596, 500, 24), QColor(0, 139, 139), true);
    m_lblAttendere->hide();
    // Hidden holders: the caller writes the mode word into lblMemory, and lblConta receives the
    // number of filled boxes on each search.
    m_lblMemory = ResultListPanel::textLine(m_panAvvio, QStringLiteral("lblMemory"),
                                            QStringLiteral("lblMemory"), QRect(0, 0, 10, 10));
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

    // The MouseDown filter is owned by the button, so it shows the wait line as soon as the press
    // starts.
    new MouseDown(m_btnCerca, [this] { Guard::run([this] { btnCercaMouseDown(); }); });
    connect(m_btnCerca, &QPushButton::clicked, this, guarded(this, &SearchForm::btnCercaClick));
    connect(btnAnnulla, &QPushButton::clicked, this, guarded(this, &SearchForm::btnAnnullaClick));
}

void SearchForm::FormShow()
{
    // Each showing starts from blank find text and puts the focus on the first box.
    m_setup.lastFind->clear();
    m_panContainer->txtTrova->clear();
    m_boxes.front()->setFocus();
}

void SearchForm::FormClose()
{
    // Only the result list is emptied and the wait line hidden.
    m_panContainer->clear();
    m_lblAttendere->hide();
}

void SearchForm::btnCercaMouseDown()
{
    m_lblAttendere->show();
}

void SearchForm::btnCercaClick()
{
    QList<QString> texts;
    qsizetype inUse = 0;
    // Texts are collected untrimmed and in table order, as searchFile expects. A box counts as in
    // use only if it is non-blank after trimming.
    for (const QLineEdit* box : m_boxes) {
        texts.append(box->text());
        if (!Text::trim(box->text()).isEmpty())
            ++inUse;
    }
    m_lblConta->setText(QString::number(inUse));
    ResultLines found;
    try {
        // The old lines are cleared before the search. On an exception the criteria panel stays up
        // and only the accessFailure message is shown.
        m_panContainer->clear();
        found = searchFile(texts);
    } catch (const std::exception&) {
        Msg::plain(m_setup.accessFailure);
        return;
    }
    // The panels are swapped, and the focus goes to an empty find box ready for Trova.
    m_panContainer->showLines(std::move(found));
    m_panContainer->show();
    m_panAvvio->hide();
    m_panContainer->txtTrova->clear();
    m_panContainer->txtTrova->setFocus();
}

void SearchForm::btnAnnullaClick()
{
    close();
}

void SearchForm::btnChiudiClick()
{
    close();
}

void SearchForm::btnTrovaClick()
{
    m_panContainer->findInList(*m_setup.lastFind);
}

void SearchForm::lstRecordsDblClick()
{
    // Each line carries its record number, so exactly the clicked record is loaded, also when
    // another record gives the same line.
    if (const qint32 number = m_panContainer->selectedRecord(); number > 0)
        load(Text::trim(m_lblMemory->text()), number);
    // The window closes whether or not a record was loaded.
    close();
}

void SearchForm::btnStampaClick()
{
    // The print title comes from the setup's UTF-8 text.
    m_panContainer->printList(QString::fromUtf8(m_setup.printTitle));
}
