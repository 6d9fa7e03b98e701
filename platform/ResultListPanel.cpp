/*
 * Builds the result panel that the list windows share, with every control at a fixed pixel place:
 * instruction lines, a find box paired with Trova, the result list, an optional count label, and
 * the print and close buttons. showLines fills the list's model and refreshes the count.
 * findInList, selectedRecord and printList all read back through that same model, which lstRecords
 * holds. frameWindow gives the hosting window the panel's size. The static text helpers share one
 * look (DejaVu Sans 10), so other panels laid out on the same grid write matching lines.
 */
#include "platform/ResultListPanel.h"

#include "platform/Artwork.h"
#include "platform/FittingLabel.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/ReportList.h"
#include "platform/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// The icon is asked for at the rectangle's height, so it fills a square area; an 80×80 rectangle
// gets an 80-pixel icon, centred.
QLabel* picture(QWidget* parent, Artwork::Icon icon, const QRect& geometry)
{
    return Ui::picture(parent, QString(), Artwork::icon(icon, geometry.height()),
                       {.geometry = geometry, .alignment = Qt::AlignCenter});
}

} // namespace

// The print template is made once here and reused by every printList call.
ResultListPanel::ResultListPanel(QWidget* parent, bool withCount)
    : QWidget(parent), frxReport(ReportList::makeTemplate())
{
    setObjectName(QStringLiteral("panContainer"));
    // Every geometry below is absolute inside this fixed 1000×640 area; Chiudi ends at
    // 860+116=976, leaving the same 24-pixel margin as the left edge.
    setFixedSize(panelSize());

    picture(this, Artwork::Icon::Search, QRect(24, 14, 80, 80));
    textLine(
        this, QStringLiteral("lblRigo01"),
        QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e "
                       "premere il pulsante Trova."),
        QRect(124, 12, 860, 22));
    textLine(
        this, QStringLiteral("lblRigo02"),
        QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
                       "nuovo clic su Trova."),
        QRect(124, 34, 860, 22));

    txtTrova = new QLineEdit(this);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setFont(Fonts::font(Fonts::verdana, 12, true));
    txtTrova->setGeometry(124, 62, 620, 32);
    btnTrova = Ui::button(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"),
                          {.geometry = QRect(756, 62, 110, 32)});
    Ui::returnChain({{txtTrova, btnTrova}});

    // The list spans x 24 to 976 and y 108 to 538, and the red hint line starts just below it at
    // 546.
    lstRecords = new ResultListView(this, QStringLiteral("lstRecords"));
    lstRecords->setGeometry(24, 108, 952, 430);

    textLine(this, QStringLiteral("lblRigo03"),
             QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
             QRect(24, 546, 620, 22), QColor(220, 20, 60), true);
    // Without the count, lblTrovate stays nullptr, and showLines checks for that before writing
    // the count.
    if (withCount)
        lblTrovate = textLine(this, QStringLiteral("lblTrovate"),
                              QStringLiteral("Il presente elenco contiene 0 schede."),
                              QRect(24, 572, 620, 22), QColor(0, 139, 139), true);

    picture(this, Artwork::Icon::Print, QRect(660, 586, 40, 40));
    btnStampa = Ui::button(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"),
                           {.geometry = QRect(730, 590, 116, 34)});
    btnChiudi = Ui::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"),
                           {.geometry = QRect(860, 590, 116, 34)});
}

void ResultListPanel::frameWindow(TForm* window)
{
    // The window is fixed at the panel's own size, so the panel fills its client area exactly.
    window->setFixedDialogBorder(panelSize());
    window->setPlacement(TForm::Placement::CentredOnScreen);
    Ui::gradientBackground(window, QColor(0xF4, 0xF7, 0xFB), QColor(0xD9, 0xE4, 0xF0));
}

namespace {

// The alignment stays empty unless a caller passes one; only fittedText does.
Ui::Look textLook(const QRect& geometry, const QColor& colour, bool bold, Qt::Alignment alignment = {})
{
    return {.geometry = geometry,
            .family = QStringLiteral("DejaVu Sans"),
            .pointSize = 10,
            .bold = bold,
            .colour = colour,
            .alignment = alignment};
}

} // namespace

QLabel* ResultListPanel::textLine(QWidget* parent, const QString& name, const QString& text,
                                  const QRect& geometry, const QColor& colour, bool bold)
{
    return Ui::label(parent, name, text, textLook(geometry, colour, bold));
}

FittingLabel* ResultListPanel::fittedText(QWidget* parent, const QString& name, const QString& text,
                                          const QRect& geometry, const QColor& colour, bool bold)
{
    return Ui::fittingLabel(parent, name, text,
                            textLook(geometry, colour, bold, Qt::AlignLeft | Qt::AlignBottom));
}

int ResultListPanel::textLineHeight()
{
    // Measures the bold font that the captions use and rounds up, so a box two lines high never
    // clips a line; a spacing of 15.3 gives 16.
    return int(std::ceil(QFontMetricsF(QFont(QStringLiteral("DejaVu Sans"), 10, QFont::Bold)).lineSpacing()));
}

QString ResultListPanel::countText(qsizetype count)
{
    // For example, a count of 3 gives "Il presente riepilogo contiene 3 schede.".
    return QStringLiteral("Il presente riepilogo contiene ") + QString::number(count) +
           QStringLiteral(" schede.");
}

void ResultListPanel::showLines(ResultLines lines)
{
    // The model takes the lines by move. The item width is applied after filling, and the count is
    // read back from the model, so it shows the rows the model actually holds.
    lstRecords->lines()->setLines(std::move(lines));
    lstRecords->setItemWidth(itemWidth);
    if (lblTrovate)
        lblTrovate->setText(countText(lstRecords->lines()->rowCount()));
}

void ResultListPanel::clear()
{
    // Only the model is emptied; the count label and the find box keep their text.
    lstRecords->lines()->clear();
}

void ResultListPanel::findInList(QString& lastFind)
{
    ResultListModel* model = lstRecords->lines();
    if (model->rowCount() == 0) {
        Msg::plain(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    // With nothing selected, the search starts from the first row, so find always gets a valid
    // starting row.
    if (lstRecords->selectedRow() < 0)
        lstRecords->selectRow(0);
    // lastFind is passed by reference with the typed text. A negative answer leaves the current
    // selection as it is.
    const int row = ResultList::find(model->texts(), lstRecords->selectedRow(), txtTrova->text(), lastFind);
    if (row >= 0)
        lstRecords->selectRow(row);
}

qint32 ResultListPanel::selectedRecord() const
{
    const int row = lstRecords->selectedRow();
    // 0 stands for no selection; callers accept only numbers above 0.
    return row < 0 ? 0 : lstRecords->lines()->recordAt(row);
}

void ResultListPanel::printList(const QString& title)
{
    // The model's texts are printed in list order with the panel's template, and the enclosing
    // window is passed as the parent.
    ReportList::print(frxReport, title, lstRecords->lines()->texts(), window());
}
