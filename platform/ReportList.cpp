/*
 * Builds the result-list printout template and fills it for one list. makeTemplate lays out one
 * landscape A4 page with a title band, a splittable data band holding a single Courier memo, and a
 * footer band. fill then finds those memos and the data band by their names, sets their texts,
 * sizes memo and band to the line count, and prepares the pages. A template passed to fill must
 * carry these names, because memo() and band() throw RuntimeError when one is missing.
 */
#include "platform/ReportList.h"

#include "platform/Fonts.h"
#include "platform/Platform.h"

namespace {

const QColor kSlateGrey(112, 128, 144);

Report::Object memo(const QString& name, const QRectF& rect, const QString& text, const Report::Font& font)
{
    Report::Object m;
    m.kind = Report::Object::Kind::Memo;
    m.name = name;
    m.rect = rect;
    m.font = font;
    m.setText(text);
    return m;
}

// White bold Verdana text, centred on a slate-grey fill, 18.90 units high at the band's top left
// corner.
Report::Object titleMemo(const QString& name, double width, const QString& text, double pixelSize)
{
    Report::Object m =
        memo(name, QRectF(0, 0, width, 18.90), text, Report::Font{Fonts::verdana, pixelSize, true});
    m.textColor = Qt::white;
    m.fillColor = kSlateGrey;
    m.alignment = Qt::AlignCenter;
    return m;
}

} // namespace

Report::Template ReportList::makeTemplate()
{
    Report::Template report;
    report.name = QStringLiteral("Riepilogo");
    Report::Page& page = report.addPage(QStringLiteral("Page1"));
    page.paper = QPageSize::A4;
    page.orientation = QPageLayout::Landscape;
    page.marginMm = 10;

    Report::Band title;
    title.kind = Report::Band::Kind::ReportTitle;
    title.name = QStringLiteral("ReportTitle");
    title.height = 30.24;
    title.objects.append(titleMemo(QStringLiteral("txtTitolo"), 1031.81, QStringLiteral("Riepilogo"), 12));

    Report::Band data;
    data.kind = Report::Band::Kind::MasterData;
    data.name = QStringLiteral("MasterData");
    data.height = 105.83;
    data.allowSplit = true;
    Report::Object lines = memo(QStringLiteral("txtRiepilogo"), QRectF(0, 0, 1031.81, 102.05), QString(),
                                Report::Font{Fonts::courierNew, 10.67});
    // The memo holds no lines until fill sets them.
    lines.lines.clear();
    lines.lineHeight = lineHeight;
    data.objects.append(lines);

    Report::Band footer;
    footer.kind = Report::Band::Kind::Footer;
    footer.name = QStringLiteral("Footer");
    footer.height = 30.24;
    Report::Object footerMemo = titleMemo(QStringLiteral("txtPagina"), 1028.03, QString(), 10.67);
    // 11.34 + 18.90 = 30.24, so the footer text sits flush with the bottom of its 30.24-high band.
    footerMemo.rect.moveTop(11.34);
    footer.objects.append(footerMemo);

    page.bands = {title, data, footer};
    return report;
}

QString ReportList::footer(const QDate& date)
{
    return QStringLiteral("Stampa eseguita in data ") + Formats::dateText(date);
}

void ReportList::fill(Report::Template& report, const QString& title, const QStringList& lines,
                      const QDate& date)
{
    report.memo(QStringLiteral("txtTitolo")).setText(title);
    Report::Object& data = report.memo(QStringLiteral("txtRiepilogo"));
    data.lines = lines;
    // For example, 100 lines give a memo 1282.2 units high and a band of 1292.2, leaving 10 units
    // below the text.
    data.setHeight(double(lines.size()) * lineHeight);
    report.band(QStringLiteral("MasterData")).height = data.height() + 10;
    report.memo(QStringLiteral("txtPagina")).setText(footer(date));
    // Preparing discards earlier pages, so the same template can be filled again for another list.
    report.prepare();
}

void ReportList::print(Report::Template& report, const QString& title, const QStringList& lines,
                       QWidget* parent)
{
    fill(report, title, lines, QDate::currentDate());
    report.print(parent);
}
