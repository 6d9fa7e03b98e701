#pragma once

#include <QColor>
#include <QList>
#include <QPageLayout>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// The report layer: templates of named objects laid out in report units (96 per inch), prepared
// into pages and then printed, previewed or written as PDF. One drawing routine serves all three,
// so the printed page, the preview and the PDF are the same page. Memo texts print literally.
namespace Report {

inline constexpr double unitsPerInch = 96.0;
inline constexpr double unitsPerMm = unitsPerInch / 25.4;

struct Font
{
    QString family;
    double pixelSize = 13.33; // in report units
    bool bold = false;
    bool italic = false;
};

// One object of a template: a memo (text), a picture, a line or a shape (rectangle).
// The rectangle is in report units: on a page, from the top left corner of the printable area
// (inside the margins); in a band, from the band's top left corner.
struct Object
{
    enum class Kind { Memo, Picture, Line, Shape };

    Kind kind = Kind::Memo;
    QString name;
    QRectF rect;

    // Memo: its lines, printed as they are.
    QStringList lines;
    Font font;
    QColor textColor = Qt::black;
    QColor fillColor = Qt::transparent; // also the fill of a shape
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    double lineHeight = 0; // pitch between memo lines; 0: the font's own line height
    double padding = 0;    // room left and right of the text inside the memo's rectangle

    // Memo and shape frame; line colour and width.
    QColor frameColor = Qt::transparent;
    double frameWidth = 1;

    // Picture: shown whole inside the rectangle, centred, keeping its proportions.
    QPixmap picture;

    QString text() const { return lines.join(QLatin1Char('\n')); }
    // Splits at CR LF, LF or CR.
    void setText(const QString& text);
    double height() const { return rect.height(); }
    void setHeight(double height) { rect.setHeight(height); }
    double memoLineHeight() const;
};

// A horizontal band of a page: the report title (once, at the top of the first page), the master
// data (one row, as the templates have no data sets) and the footer (after the data).
struct Band
{
    enum class Kind { ReportTitle, MasterData, Footer };

    Kind kind = Kind::MasterData;
    QString name;
    double height = 0;
    // A band taller than the space left on the page continues on the next page, its memo lines
    // split between them; otherwise it moves whole to the next page.
    bool allowSplit = false;
    QList<Object> objects;
};

struct Page
{
    QString name;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double marginMm = 10;
    // Objects standing at fixed places on the page.
    QList<Object> objects;
    // Bands, printed in the order of their kinds.
    QList<Band> bands;

    QSizeF sizeUnits() const;      // whole sheet in the page's orientation
    QRectF printableUnits() const; // inside the margins
};

// One prepared page: every object at its place on the sheet, in report units.
struct PreparedPage
{
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QList<Object> objects;
};

// The one drawing routine: paints a prepared page on any paint device, scaled from report units
// to the device's resolution.
void drawPage(QPainter& painter, const PreparedPage& page);

struct PdfInfo
{
    QString title;
    QString subject;
    QString author;
    QString creator;
};

// A report template held by a window.
class Template
{
public:
    QString name;
    QString author;
    QList<Page> pages;

    Page& addPage(const QString& pageName);
    // nullptr when no object of that name exists.
    Object* FindObject(const QString& objectName);
    Band* FindBand(const QString& bandName);
    Page* FindPage(const QString& pageName);
    // As FindObject, but a missing object or one of another kind is a failure (RuntimeError).
    Object& memo(const QString& objectName);
    Object& pictureObject(const QString& objectName);
    Band& band(const QString& bandName);
    Page& page(const QString& pageName);

    // Lays the template out into pages, discarding the pages prepared before.
    void prepare();
    const QList<PreparedPage>& preparedPages() const { return m_prepared; }

    // Offers the system's print dialog and prints the prepared pages unless it is cancelled.
    // Failures throw RuntimeError.
    void print(QWidget* parent = nullptr) const;
    // Shows the prepared pages in the preview window; returns when it is closed.
    void showPreview(QWidget* parent = nullptr) const;
    // Writes the prepared pages to a PDF file, replacing it. Failures throw RuntimeError.
    void exportPdf(const QString& path, const PdfInfo& info = {}) const;

    // Paints the prepared pages on a paged device (printer or PDF writer) that is ready to paint.
    void render(QPagedPaintDevice& device, int fromPage = 0, int toPage = 0) const;

private:
    // Paints the pages the printer's range asks for on it, or, when its output is a PDF file,
    // writes them there through the checked writer (failures throw RuntimeError).
    void send(QPrinter& printer) const;

    QList<PreparedPage> m_prepared;
};

} // namespace Report

// The print and preview dialogs. Tests replace them so that nothing ever blocks.
namespace ReportDialogs {

// Shows the print dialog for printer; true when the user confirms.
using PrintHandler = std::function<bool(QPrinter& printer, QWidget* parent)>;
// Shows the preview of printer's pages; paint draws them on the printer the preview hands over.
using PreviewHandler =
    std::function<void(QPrinter& printer, const std::function<void(QPrinter*)>& paint, QWidget* parent)>;

bool print(QPrinter& printer, QWidget* parent);
void preview(QPrinter& printer, const std::function<void(QPrinter*)>& paint, QWidget* parent);

// While a Recorder lives the dialogs are not shown: printing and previewing are counted and,
// when pdfPath is set, their pages go to that PDF file instead (the last one wins). With
// accept false the print dialog is cancelled.
class Recorder
{
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    QString pdfPath;
    bool accept = true;
    int prints = 0;
    int previews = 0;
};

} // namespace ReportDialogs
