/*
 * Builds the two card page layouts as lists of named report objects, then fills them by name. All
 * placement is in report units across a 190 mm printable width. frame wraps the given rows with
 * the folder picture, the title bar, two rules and the footer bar. makeScheda spaces 24 rows
 * evenly; makeFoto puts 6 rows beside a framed photo and 16 below it. fill looks up the memos
 * txtTitolo, titCampoNN, txtCampoNN and txtCalce by the names created here, then prepares the
 * page. controlText reads the card texts for the rows.
 */
#include "archive/CardReport.h"

#include "archive/FieldArea.h"
#include "platform/Artwork.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/ReportList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const QColor kDarkOrange(224, 102, 0);
const QColor kTeal(0, 128, 128);
const QColor kCellFrame(190, 190, 190);

// The printable area of an A4 portrait page with margins of 10 mm, in report units.
constexpr double kWidth = 190.0 * Report::unitsPerMm;

// Vertical plan of the page (report units from the top of the printable area).
constexpr double kHeadHeight = 52;
// The rows occupy 74 to 990. The footer bar runs from 1008 to 1038, below the rule at 1000.
constexpr double kRuleTop = 62;
constexpr double kRowsTop = 74;
constexpr double kRowsBottom = 990;
constexpr double kFootRule = 1000;
constexpr double kFootTop = 1008;
constexpr double kFootHeight = 30;

constexpr double kTitleWidth = 220;
constexpr double kGap = 6;
constexpr double kCellHeight = 26;

// The photo of repFoto and the rows beside it.
const QRectF kPhotoFrame(0, kRowsTop, 240, 320);
// The photo sits inside its frame with 6 units on each side and 8 above and below: 6 + 228 + 6 =
// 240 and 8 + 304 + 8 = 320. The ratio 228 : 304 is 76 × 3 : 76 × 4.
const QRectF kPhoto(6, kRowsTop + 8, 228, 304); // 3 : 4
constexpr double kBesideLeft = 252;
constexpr double kStripHeight = 16;
constexpr int kBesideRows = 6;

// Every text object starts from this base: Arial at the given pixel size, one line of text,
// aligned left and centred vertically, with padding 4. Callers then override colours and
// alignment.
Report::Object memo(const QString& name, const QRectF& rect, const QString& text, double pixelSize)
{
    Report::Object m;
    m.kind = Report::Object::Kind::Memo;
    m.name = name;
    m.rect = rect;
    m.font = Report::Font{Fonts::arial, pixelSize};
    m.lines = {text};
    m.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    m.padding = 4;
    return m;
}

Report::Object titleCell(int n, const QRectF& rect, double pixelSize)
{
    Report::Object m = memo(fieldName("titCampo", n), rect, QString(), pixelSize);
    m.textColor = Qt::white;
    m.fillColor = kTeal;
    return m;
}

Report::Object valueCell(int n, const QRectF& rect)
{
    Report::Object m = memo(fieldName("txtCampo", n), rect, QStringLiteral("Campo %1").arg(n),
                            10.0 * Report::unitsPerInch / 72);
    m.textColor = Qt::black;
    m.fillColor = Qt::white;
    m.frameColor = kCellFrame;
    m.frameWidth = 0.75;
    return m;
}

Report::Object rule(const QString& name, double y)
{
    Report::Object line;
    line.kind = Report::Object::Kind::Line;
    line.name = name;
    line.rect = QRectF(0, y, kWidth, 0);
    line.frameColor = Qt::black;
    line.frameWidth = 1;
    return line;
}

// A row of the 24-row plan: title cell on the left, the wider value cell on the right.
void addRow(QList<Report::Object>& objects, int n, double y)
{
    objects.append(titleCell(n, QRectF(0, y, kTitleWidth, kCellHeight), 9.0 * Report::unitsPerInch / 72));
    // The value cell takes the rest of the width, kWidth − 220 − 6, so both cells together span
    // the whole line.
    objects.append(valueCell(n, QRectF(kTitleWidth + kGap, y, kWidth - kTitleWidth - kGap, kCellHeight)));
}

// Picture, title bar, rules and footer: the frame every card document shares.
Report::Template frame(const QString& pictureName, QList<Report::Object> rows)
{
    Report::Template report;
    report.name = QStringLiteral("Scheda informativa");
    report.author = QStringLiteral("Tarlandi Software");
    Report::Page& page = report.addPage(QStringLiteral("Page1"));
    page.paper = QPageSize::A4;
    page.orientation = QPageLayout::Portrait;
    page.marginMm = 10;

    Report::Object folder;
    folder.kind = Report::Object::Kind::Picture;
    folder.name = pictureName;
    folder.rect = QRectF(0, 0, 60, kHeadHeight);
    folder.picture = Artwork::icon(Artwork::Icon::Folder, 96);

    Report::Object title = memo(QStringLiteral("txtTitolo"), QRectF(70, 0, kWidth - 70, kHeadHeight),
                                QStringLiteral("Titolo Scheda"), 16.0 * Report::unitsPerInch / 72);
    title.textColor = Qt::white;
    title.fillColor = kDarkOrange;
    title.alignment = Qt::AlignCenter;

    Report::Object footer = memo(QStringLiteral("txtCalce"), QRectF(0, kFootTop, kWidth, kFootHeight),
                                 QStringLiteral("Termine scheda"), 10.0 * Report::unitsPerInch / 72);
    footer.textColor = Qt::white;
    footer.fillColor = kDarkOrange;
    footer.alignment = Qt::AlignCenter;

    page.objects = {folder, title, rule(QStringLiteral("linSepara01"), kRuleTop)};
    page.objects += rows;
    page.objects += {rule(QStringLiteral("linSepara02"), kFootRule), footer};
    return report;
}

} // namespace

Report::Template CardReport::makeScheda(const QString& pictureName)
{
    constexpr int count = 24;
    // Each row sits centred in an equal slot: (990 − 74) / 24 ≈ 38.17 units, leaving (38.17 − 26)
    // / 2 ≈ 6.08 above each 26-unit cell. Row 1 starts at about 80.08.
    const double pitch = (kRowsBottom - kRowsTop) / count;
    QList<Report::Object> rows;
    for (int n = 1; n <= count; ++n)
        addRow(rows, n, kRowsTop + (n - 1) * pitch + (pitch - kCellHeight) / 2);
    return frame(pictureName, rows);
}

Report::Template CardReport::makeFoto()
{
    QList<Report::Object> objects;
    Report::Object shape;
    shape.kind = Report::Object::Kind::Shape;
    shape.name = QStringLiteral("Shape1");
    shape.rect = kPhotoFrame;
    shape.frameColor = kCellFrame;
    shape.fillColor = Qt::white;
    objects.append(shape);
    Report::Object photo;
    photo.kind = Report::Object::Kind::Picture;
    photo.name = QStringLiteral("imgFoto");
    photo.rect = kPhoto;
    objects.append(photo);

    // Rows 1-6 beside the photo: a narrow title strip directly above the value cell.
    const double besidePitch = kPhotoFrame.height() / kBesideRows;
    const double besideWidth = kWidth - kBesideLeft;
    for (int n = 1; n <= kBesideRows; ++n) {
        const double y = kRowsTop + (n - 1) * besidePitch + (besidePitch - kStripHeight - kCellHeight) / 2;
        objects.append(
            titleCell(n, QRectF(kBesideLeft, y, besideWidth, kStripHeight), 8.0 * Report::unitsPerInch / 72));
        objects.append(valueCell(n, QRectF(kBesideLeft, y + kStripHeight, besideWidth, kCellHeight)));
    }
    // Rows 7-22 below the photo, laid out like the rows of repScheda.
    constexpr int first = kBesideRows + 1;
    constexpr int last = 22;
    // QRectF::bottom is 74 + 320 = 394, so the lower rows start at 406. Sixteen rows (7 to 22) get
    // (990 − 406) / 16 = 36.5 units each, and each cell is offset (36.5 − 26) / 2 = 5.25 within
    // its slot.
    const double top = kPhotoFrame.bottom() + 12;
    const double pitch = (kRowsBottom - top) / (last - first + 1);
    for (int n = first; n <= last; ++n)
        addRow(objects, n, top + (n - first) * pitch + (pitch - kCellHeight) / 2);
    return frame(QStringLiteral("frxPictureView1"), objects);
}

QString CardReport::footer(const QDateTime& when)
{
    // Joins the report list's date footer with the time, for example "… alle ore 14:05:09".
    return ReportList::footer(when.date()) + QStringLiteral(" alle ore ") + Formats::timeText(when.time());
}

void CardReport::fill(Report::Template& report, const QString& title, const QList<Row>& rows,
                      const QDateTime& when)
{
    // The page is set back to portrait on every fill, before any text is written.
    report.page(QStringLiteral("Page1")).orientation = QPageLayout::Portrait;
    report.memo(QStringLiteral("txtTitolo")).lines = {title};
    // Only rows 1 to rows.size() are written. Cells beyond that keep whatever text they already
    // had.
    for (int n = 1; n <= rows.size(); ++n) {
        report.memo(fieldName("titCampo", n)).lines = {rows.at(n - 1).title};
        report.memo(fieldName("txtCampo", n)).lines = {rows.at(n - 1).value};
    }
    report.memo(QStringLiteral("txtCalce")).lines = {footer(when)};
    // The page is prepared only after every text is in place.
    report.prepare();
}

QString CardReport::controlText(const QWidget* card, const QString& name)
{
    // A null card leaves control null, so every cast fails and the throw is reached. The casts are
    // tried in order and the first match wins. A control of any other type also throws.
    QWidget* control = card ? card->findChild<QWidget*>(name) : nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        return rich->toPlainText();
    throw RuntimeError(QStringLiteral("La scheda non contiene il campo \"%1\".").arg(name));
}
