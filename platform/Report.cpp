/*
 * Turns a report template of pages, bands and placed objects into prepared sheets, then paints
 * them to a printer, a preview window or a PDF file. prepare() runs a PageLayouter over each
 * template page, and render() paints the resulting sheets, changing the device's page layout from
 * sheet to sheet. print(), showPreview() and exportPdf() work from the sheets prepare() left: with
 * none, print and preview do nothing and exportPdf throws. PDF output that goes to a named file
 * outside the preview is built in memory and written through SafeFile::write. While a Recorder
 * exists, ReportDialogs shows no dialog: it counts the calls and, when the recorder names a PDF
 * path, sends the output there.
 */
#include "platform/Report.h"

#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/SafeFile.h"
#include "platform/Widgets.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// Tolerance in report units for comparing positions and heights, so that rounding in summed band
// heights does not push a band that exactly fits onto a new sheet.
constexpr double kEpsilon = 0.001;

// pixelSize is in report units: dividing by unitsPerInch and multiplying by 72 turns it into
// points.
QFont qtFont(const Report::Font& font)
{
    QFont f;
    f.setFamilies(Fonts::families(font.family));
    // Points are resolved against the paint device, so the size follows the device's resolution.
    f.setPointSizeF(font.pixelSize * 72.0 / Report::unitsPerInch);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setKerning(false);
    // Letters stay single glyphs (no "fi" ligature), so the text of a PDF reads back as printed.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.02); // the least step the layout keeps
    return f;
}

// Returns a copy moved by origin. Template objects sit relative to their band or to the printable
// area, while prepared objects sit in sheet coordinates.
Report::Object placed(const Report::Object& object, const QPointF& origin)
{
    Report::Object copy = object;
    copy.rect.translate(origin);
    return copy;
}

// Lays one template page out into sheets.
class PageLayouter
{
public:
    // m_out is only appended to, so the layouters that prepare() runs one after another add their
    // sheets in page order. m_area is the paper rectangle inside the margins.
    PageLayouter(const Report::Page& page, QList<Report::PreparedPage>& out)
        : m_page(page), m_out(out), m_area(page.printableUnits())
    {}

    void run()
    {
        // The first sheet is opened before any band is placed, so a page with no bands still
        // yields one sheet carrying the page's own objects.
        newSheet();
        QList<const Report::Band*> bands;
        for (const Report::Band& band : m_page.bands)
            bands.append(&band);
        // Bands are placed in order of kind; the stable sort keeps bands of equal kind in their
        // template order.
        std::stable_sort(bands.begin(), bands.end(),
                         [](const Report::Band* a, const Report::Band* b) { return a->kind < b->kind; });
        for (const Report::Band* band : bands)
            place(*band);
    }

private:
    // Starts a sheet with the page's paper, orientation and fixed objects, and moves the cursor
    // back to the top of the printable area.
    void newSheet()
    {
        Report::PreparedPage sheet;
        sheet.paper = m_page.paper;
        sheet.orientation = m_page.orientation;
        for (const Report::Object& object : m_page.objects)
            sheet.objects.append(placed(object, m_area.topLeft()));
        m_out.append(sheet);
        m_y = m_area.top();
    }

    // atTop counts the sheet as empty within kEpsilon; room is the height left between the cursor
    // and the printable bottom.
    bool atTop() const { return m_y <= m_area.top() + kEpsilon; }
    double room() const { return m_area.bottom() - m_y; }

    // except is the memo that putChunk places in parts, so it is left out here.
    void putObjects(const Report::Band& band, const Report::Object* except)
    {
        for (const Report::Object& object : band.objects)
            if (&object != except)
                m_out.last().objects.append(placed(object, {m_area.left(), m_y}));
    }

    void place(const Report::Band& band)
    {
        const Report::Object* memo = splittingMemo(band);
        // A band is placed whole when it fits, may not split or has no memo. If it does not fit
        // and the sheet already has content, it starts on a new sheet first. A whole band taller
        // than an empty sheet is placed anyway and runs past the bottom.
        if (band.height <= room() + kEpsilon || !band.allowSplit || !memo) {
            if (band.height > room() + kEpsilon && !atTop())
                newSheet();
            putObjects(band, nullptr);
            m_y += band.height;
            return;
        }
        // The band continues over as many sheets as its memo needs; the other objects of the
        // band stand on its first part, the space under the memo follows its last line.
        const double pitch = memo->memoLineHeight();
        // top is the memo's offset inside the band; tail is the band height below the memo, and it
        // is added after the memo's last line.
        const double top = memo->rect.top();
        const double tail = std::max(0.0, band.height - memo->rect.bottom());
        const QStringList& lines = memo->lines;
        qsizetype done = 0; // lines placed on earlier sheets
        bool first = true;
        for (;;) {
            const qsizetype rest = lines.size() - done;
            // Lines that fit on this sheet below the memo's offset. For example, room 100, top 10
            // and pitch 12 give floor(90.001 / 12) = 7 lines.
            qsizetype fit = qsizetype(std::floor((room() - top + kEpsilon) / pitch));
            // The cursor advances by the offset, the remaining lines and the tail, not by the
            // band's full height, so a shorter last part leaves no gap.
            if (fit >= rest) {
                putChunk(band, *memo, lines.mid(done), first);
                m_y += top + double(rest) * pitch + tail;
                return;
            }
            // No line fits here. A sheet that already has content is left for a new one, and the
            // loop tries again there.
            if (fit <= 0) {
                if (!atTop()) {
                    newSheet();
                    continue;
                }
                fit = 1; // a line taller than the page still prints, one per page
            }
            // Each later sheet carries only the memo's next lines, again at offset top from the
            // cursor, because the other objects went on the first part.
            putChunk(band, *memo, lines.mid(done, fit), first);
            done += fit;
            first = false;
            newSheet();
        }
    }

    void putChunk(const Report::Band& band, const Report::Object& memo, const QStringList& lines, bool first)
    {
        if (first)
            putObjects(band, &memo);
        Report::Object part = placed(memo, {m_area.left(), m_y});
        part.lines = lines;
        // Each part's height is its own line count times the pitch (7 lines at 12 units give 84),
        // so the frame and fill that drawMemo paints cover only that part.
        part.rect.setHeight(double(lines.size()) * memo.memoLineHeight());
        m_out.last().objects.append(part);
    }

    // Picks the memo with the most lines. On a tie the first one in the band stays chosen, since
    // only a strictly larger count replaces it.
    static const Report::Object* splittingMemo(const Report::Band& band)
    {
        const Report::Object* best = nullptr;
        for (const Report::Object& object : band.objects)
            if (object.kind == Report::Object::Kind::Memo &&
                (!best || object.lines.size() > best->lines.size()))
                best = &object;
        return best;
    }

    const Report::Page& m_page;
    QList<Report::PreparedPage>& m_out;
    QRectF m_area;
    double m_y = 0;
};

// k turns report units into device pixels. Fill, frame and text are painted in that order, and the
// text is clipped to the memo's rectangle.
void drawMemo(QPainter& painter, const Report::Object& memo, double k)
{
    const QRectF r(memo.rect.x() * k, memo.rect.y() * k, memo.rect.width() * k, memo.rect.height() * k);
    if (memo.fillColor.alpha() > 0)
        painter.fillRect(r, memo.fillColor);
    if (memo.frameColor.alpha() > 0) {
        painter.setPen(QPen(memo.frameColor, memo.frameWidth * k));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
    if (memo.lines.isEmpty())
        return;
    painter.save();
    painter.setClipRect(r);
    painter.setFont(qtFont(memo.font));
    painter.setPen(memo.textColor);
    const Qt::Alignment horizontal = memo.alignment & Qt::AlignHorizontal_Mask;
    // Horizontal padding is capped at half the width, so the text rectangle never gets a negative
    // width.
    const double pad = std::min(memo.padding * k, r.width() / 2);
    const QRectF textRect = r.adjusted(pad, 0, -pad, 0);
    // Word-wrapped memos are laid out by QPainter from the whole text with the memo's full
    // alignment. Otherwise each stored line gets one row of the given pitch, aligned horizontally
    // inside it.
    if (memo.wordWrap) {
        painter.drawText(textRect, int(memo.alignment) | Qt::TextWordWrap, memo.text());
    } else {
        const double pitch = memo.memoLineHeight() * k;
        const double block = pitch * double(memo.lines.size());
        double y = r.top();
        // The block of lines is placed by hand: 3 lines of pitch 20 in a box 100 high start 20
        // below the top when centred and 40 below when aligned to the bottom.
        if (memo.alignment & Qt::AlignVCenter)
            y = r.top() + (r.height() - block) / 2;
        else if (memo.alignment & Qt::AlignBottom)
            y = r.bottom() - block;
        for (const QString& line : memo.lines) {
            painter.drawText(QRectF(textRect.left(), y, textRect.width(), pitch),
                             int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, line);
            y += pitch;
        }
    }
    painter.restore();
}

void drawObject(QPainter& painter, const Report::Object& object, double k)
{
    const QRectF r(object.rect.x() * k, object.rect.y() * k, object.rect.width() * k,
                   object.rect.height() * k);
    switch (object.kind) {
    case Report::Object::Kind::Memo:
        drawMemo(painter, object, k);
        break;
    case Report::Object::Kind::Shape:
        painter.setPen(object.frameColor.alpha() > 0 ? QPen(object.frameColor, object.frameWidth * k)
                                                     : QPen(Qt::NoPen));
        painter.setBrush(object.fillColor.alpha() > 0 ? QBrush(object.fillColor) : QBrush(Qt::NoBrush));
        painter.drawRect(r);
        break;
    case Report::Object::Kind::Line:
        painter.setPen(QPen(object.frameColor, object.frameWidth * k));
        // A line runs from the rectangle's top-left to its bottom-right corner, so a rectangle of
        // zero height gives a horizontal line.
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
    case Report::Object::Kind::Picture:
        if (!object.picture.isNull()) {
            // The picture is scaled to fit the rectangle with its aspect ratio kept, centred, and
            // the whole source image is drawn.
            const QSizeF size = object.picture.size().toSizeF().scaled(r.size(), Qt::KeepAspectRatio);
            const QRectF target(r.center() - QPointF(size.width() / 2, size.height() / 2), size);
            // A page holding a soft mask is turned by the print filters into one picture, text
            // and all: the picture goes on the page without alpha.
            painter.drawImage(target, opaqueOnWhite(object.picture), object.picture.rect().toRectF());
        }
        break;
    }
}

QPageLayout sheetLayout(const Report::PreparedPage& page)
{
    // Sheets use zero margins because the report's margins are already part of every object's
    // position.
    return QPageLayout(QPageSize(page.paper), page.orientation, QMarginsF(0, 0, 0, 0));
}

// toHtmlEscaped replaces <, >, & and the double quote before UTF-8 encoding, so the text can sit
// inside the XML packet.
QByteArray xmpEscape(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Carries the subject as the description, the author as the creator and the creator as the creator
// tool; exportPdf passes it on only when the subject or the author is set.
QByteArray xmpMetadata(const Report::PdfInfo& info)
{
    return QByteArray("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                      "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
                      "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
                      "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
                      " xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
                      "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>") +
           xmpEscape(info.title) +
           "</rdf:li></rdf:Alt></dc:title>\n"
           "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>" +
           xmpEscape(info.subject) +
           "</rdf:li></rdf:Alt></dc:description>\n"
           "<dc:creator><rdf:Seq><rdf:li>" +
           xmpEscape(info.author) +
           "</rdf:li></rdf:Seq></dc:creator>\n"
           "<xmp:CreatorTool>" +
           xmpEscape(info.creator) +
           "</xmp:CreatorTool>\n"
           "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>";
}

// Set by the Recorder's constructor; while it is set, the print and preview dialogs are replaced
// by the recorder.
ReportDialogs::Recorder* g_recorder = nullptr;

} // namespace

void Report::Object::setText(const QString& text)
{
    // Every line-break convention becomes LF before splitting, so "a\r\nb\rc" yields three lines
    // and an empty text yields one empty line.
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines = normalised.split(QLatin1Char('\n'));
}

double Report::Object::memoLineHeight() const
{
    // An explicit line height wins; otherwise the pitch is 1.2 times the font's pixel size, so a
    // 10-unit font gives 12.
    if (lineHeight > 0)
        return lineHeight;
    return font.pixelSize * 1.2;
}

QSizeF Report::Page::sizeUnits() const
{
    // The paper size in millimetres is converted to report units in portrait, then swapped for
    // landscape.
    const QSizeF mm = QPageSize(paper).size(QPageSize::Millimeter);
    const QSizeF portrait(mm.width() * unitsPerMm, mm.height() * unitsPerMm);
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

QRectF Report::Page::printableUnits() const
{
    // The same margin is taken from all four sides.
    const double m = marginMm * unitsPerMm;
    return QRectF(QPointF(0, 0), sizeUnits()).adjusted(m, m, -m, -m);
}

void Report::drawPage(QPainter& painter, const PreparedPage& page)
{
    // The device's horizontal logical DPI over unitsPerInch gives pixels per unit, and this factor
    // serves both axes.
    const double k = double(painter.device()->logicalDpiX()) / unitsPerInch;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Object& object : page.objects)
        drawObject(painter, object, k);
    painter.restore();
}

Report::Page& Report::Template::addPage(const QString& pageName)
{
    // The returned reference points into pages, like those from the Find methods, and lasts only
    // until the list grows.
    pages.append(Page{});
    pages.last().name = pageName;
    return pages.last();
}

// Each page's own objects are searched before its bands, page by page. The first object with the
// name wins, and nullptr means none has it.
Report::Object* Report::Template::FindObject(const QString& objectName)
{
    for (Page& page : pages) {
        for (Object& object : page.objects)
            if (object.name == objectName)
                return &object;
        for (Band& band : page.bands)
            for (Object& object : band.objects)
                if (object.name == objectName)
                    return &object;
    }
    return nullptr;
}

Report::Band* Report::Template::FindBand(const QString& bandName)
{
    for (Page& page : pages)
        for (Band& band : page.bands)
            if (band.name == bandName)
                return &band;
    return nullptr;
}

Report::Page* Report::Template::FindPage(const QString& pageName)
{
    for (Page& page : pages)
        if (page.name == pageName)
            return &page;
    return nullptr;
}

namespace {
[[noreturn]] void missing(const QString& what, const QString& name)
{
    throw RuntimeError(QStringLiteral("Il modello di stampa non contiene %1 \"%2\".").arg(what, name));
}
} // namespace

// Unlike FindObject, an absent object or one of another kind throws RuntimeError with the message
// from missing() instead of returning nullptr.
Report::Object& Report::Template::memo(const QString& objectName)
{
    Object* object = FindObject(objectName);
    if (!object || object->kind != Object::Kind::Memo)
        missing(QStringLiteral("il testo"), objectName);
    return *object;
}

Report::Object& Report::Template::pictureObject(const QString& objectName)
{
    Object* object = FindObject(objectName);
    if (!object || object->kind != Object::Kind::Picture)
        missing(QStringLiteral("l'immagine"), objectName);
    return *object;
}

Report::Band& Report::Template::band(const QString& bandName)
{
    Band* found = FindBand(bandName);
    if (!found)
        missing(QStringLiteral("la banda"), bandName);
    return *found;
}

Report::Page& Report::Template::page(const QString& pageName)
{
    Page* found = FindPage(pageName);
    if (!found)
        missing(QStringLiteral("la pagina"), pageName);
    return *found;
}

void Report::Template::prepare()
{
    // Earlier sheets are discarded, so each call lays out the current template afresh.
    const WaitCursor wait;
    m_prepared.clear();
    for (const Page& page : pages)
        PageLayouter(page, m_prepared).run();
}

void Report::Template::render(QPagedPaintDevice& device, int fromPage, int toPage) const
{
    const WaitCursor wait;
    // fromPage and toPage are 1-based, and 0 means unbounded. For example, 2 and 9 over 5 sheets
    // draw indexes 1 to 4. With no sheets the painter never begins and nothing is thrown.
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    const int last =
        toPage > 0 ? std::min<int>(toPage, int(m_prepared.size())) - 1 : int(m_prepared.size()) - 1;
    QPainter painter;
    for (int i = first; i <= last; ++i) {
        const PreparedPage& page = m_prepared.at(i);
        const QPageLayout layout = sheetLayout(page);
        // The first sheet's layout is set before begin(); later sheets set theirs before
        // newPage(), and only when it differs.
        if (i == first) {
            device.setPageLayout(layout);
            if (!painter.begin(&device))
                throw RuntimeError(QStringLiteral("Impossibile avviare la stampa del documento."));
        } else {
            if (!device.pageLayout().isEquivalentTo(layout))
                device.setPageLayout(layout);
            if (!device.newPage())
                throw RuntimeError(QStringLiteral("Impossibile aggiungere una pagina al documento."));
        }
        drawPage(painter, page);
    }
    // end() is checked only when the painter actually began.
    if (painter.isActive() && !painter.end())
        throw RuntimeError(QStringLiteral("Impossibile completare la stampa del documento."));
}

namespace {
void setUpPrinter(QPrinter& printer, const QList<Report::PreparedPage>& pages, const QString& name)
{
    // Full-page mode puts the origin at the paper's corner, matching the zero-margin sheet
    // layouts. The printer starts with the first sheet's layout.
    printer.setFullPage(true);
    printer.setDocName(name);
    if (!pages.isEmpty())
        printer.setPageLayout(sheetLayout(pages.first()));
}
} // namespace

void Report::Template::print(QWidget* parent) const
{
    // With no sheets nothing is shown, and a cancelled dialog prints nothing.
    if (m_prepared.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, m_prepared, name);
    if (!ReportDialogs::print(printer, parent))
        return;
    send(printer);
}

void Report::Template::showPreview(QWidget* parent) const
{
    if (m_prepared.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, m_prepared, name);
    // The preview window paints from its own event loop, so its painting runs behind the guard.
    // It paints both its pages and, when the user prints from it, the printout.
    ReportDialogs::preview(
        printer, [this](QPrinter* target) { Guard::run([this, target] { send(*target); }); }, parent);
}

void Report::Template::send(QPrinter& printer) const
{
    const WaitCursor wait;
    // A page range chosen in the dialog is passed on; otherwise 0 and 0 mean all sheets.
    const bool range = printer.printRange() == QPrinter::PageRange;
    const int fromPage = range ? printer.fromPage() : 0;
    const int toPage = range ? printer.toPage() : 0;
    const QString file = printer.outputFileName();
    // The preview records its pages through an engine of its own, whatever the output.
    const bool preview = printer.paintEngine()->type() == QPaintEngine::Picture;
    // The preview, a physical printer and PDF output without a file name are all rendered straight
    // into the printer.
    if (preview || printer.outputFormat() != QPrinter::PdfFormat || file.isEmpty()) {
        render(printer, fromPage, toPage);
        return;
    }
    // Printing to a file: the document is made in memory and written through the checked writer,
    // as the printer's own writer would truncate the file first and not report a failed write.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setPageLayout(printer.pageLayout());
        render(writer, fromPage, toPage);
    }
    SafeFile::write(file, buffer.data());
}

namespace {

// A PDF text string: UTF-16BE with its byte-order mark, written in hexadecimal.
QByteArray pdfString(const QString& text)
{
    // Each UTF-16 code unit is written high byte first after the FE FF mark, so "é" becomes
    // <FEFF00E9>.
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

// Appends to a finished PDF an update that replaces its document information dictionary with one
// holding every field of info (the writer itself stores only the title and the creator there).
bool addDocumentInfo(QByteArray& pdf, const Report::PdfInfo& info)
{
    // Only the last 1024 bytes are searched, for the final trailer, its startxref offset and
    // %%EOF. A document that does not end that way is left unchanged and false is returned.
    static const QRegularExpression tail(
        QStringLiteral("trailer\\s*<<(.*)>>\\s*startxref\\s*(\\d+)\\s*%%EOF\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromLatin1(pdf.right(1024));
    const QRegularExpressionMatch end = tail.match(text);
    if (!end.hasMatch())
        return false;
    const QString trailer = end.captured(1);
    static const QRegularExpression size(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression infoRef(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R"));
    static const QRegularExpression root(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    const QRegularExpressionMatch sizeMatch = size.match(trailer);
    const QRegularExpressionMatch infoMatch = infoRef.match(trailer);
    const QRegularExpressionMatch rootMatch = root.match(trailer);
    // The trailer must name the object count, the existing information object and the root; if any
    // of them is missing, no update is written.
    if (!sizeMatch.hasMatch() || !infoMatch.hasMatch() || !rootMatch.hasMatch())
        return false;
    // The new dictionary reuses the existing information object's number, so the update replaces
    // that object instead of adding one.
    const QByteArray infoNumber = infoMatch.captured(1).toLatin1();

    if (!pdf.endsWith('\n'))
        pdf.append('\n');
    const qint64 objectAt = pdf.size();
    pdf += infoNumber + " 0 obj\n<<\n/Title " + pdfString(info.title) + "\n/Subject " +
           pdfString(info.subject) + "\n/Author " + pdfString(info.author) + "\n/Creator " +
           pdfString(info.creator) + "\n/CreationDate (D:" +
           QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
           "Z)\n>>\nendobj\n";
    const qint64 xrefAt = pdf.size();
    // The cross-reference section has a single entry whose offset is padded to ten digits. Its
    // trailer points through /Prev to the earlier startxref offset, so readers still reach every
    // unchanged object.
    pdf += "xref\n" + infoNumber + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') +
           " 00000 n \ntrailer\n<<\n/Size " + sizeMatch.captured(1).toLatin1() + "\n/Info " + infoNumber +
           " 0 R\n/Root " + rootMatch.captured(1).toLatin1() + "\n/Prev " + end.captured(2).toLatin1() +
           "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return true;
}

} // namespace

// The writer gets the title and creator; a subject or author is added both as XMP and, after
// rendering, to the information dictionary.
void Report::Template::exportPdf(const QString& path, const PdfInfo& info) const
{
    const QString cannotWrite =
        QStringLiteral("Impossibile scrivere il file \"%1\".").arg(QDir::toNativeSeparators(path));
    if (m_prepared.isEmpty())
        throw RuntimeError(QStringLiteral("Il documento non contiene pagine."));
    // The document is made in memory and then written through the checked writer, so a file that
    // cannot be written is always reported and an old file is never left half replaced.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        if (!info.subject.isEmpty() || !info.author.isEmpty())
            writer.setDocumentXmpMetadata(xmpMetadata(info));
        writer.setPageLayout(sheetLayout(m_prepared.first()));
        try {
            render(writer);
        } catch (const RuntimeError&) {
            throw RuntimeError(cannotWrite);
        }
    }
    QByteArray pdf = buffer.data();
    // Without a subject or an author, the writer's output is written unchanged.
    if ((!info.subject.isEmpty() || !info.author.isEmpty()) && !addDocumentInfo(pdf, info))
        throw RuntimeError(cannotWrite);
    SafeFile::write(path, pdf);
}

bool ReportDialogs::print(QPrinter& printer, QWidget* parent)
{
    // With a Recorder the call is counted, and a set PDF path redirects the output there. Printing
    // goes ahead only when the recorder accepts and has a path.
    if (g_recorder) {
        ++g_recorder->prints;
        if (!g_recorder->pdfPath.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(g_recorder->pdfPath);
        }
        return g_recorder->accept && !g_recorder->pdfPath.isEmpty();
    }
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void ReportDialogs::preview(QPrinter& printer, const std::function<void(QPrinter*)>& paint, QWidget* parent)
{
    if (g_recorder) {
        ++g_recorder->previews;
        // With a recorder path the pages are painted once into the PDF file, and no window is
        // opened.
        if (!g_recorder->pdfPath.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(g_recorder->pdfPath);
            paint(&printer);
        }
        return;
    }
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Anteprima di stampa"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    // The page at its real size (zoom 100 %) in a window as large as the screen allows.
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>())
        view->setZoomFactor(1.0);
    // The window is at most 1000 pixels wide and 90 % of the available height, on the parent's
    // screen or else the primary one. A 1920 by 1040 area gives 1000 by 936.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        dialog.resize(std::min(room.width(), 1000), room.height() * 9 / 10);
    }
    dialog.exec();
}

ReportDialogs::Recorder::Recorder()
{
    g_recorder = this;
}

// Only the newest Recorder is active. Destroying a recorder clears the hook only if it is still
// the active one, so an older recorder going away does not remove a newer one.
ReportDialogs::Recorder::~Recorder()
{
    if (g_recorder == this)
        g_recorder = nullptr;
}
