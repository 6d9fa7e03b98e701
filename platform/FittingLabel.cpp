#include "platform/FittingLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <cmath>

namespace {

constexpr QChar kEllipsis(0x2026);

// The text broken into lines no wider than width: between words where it can, anywhere in a word
// longer than a line. Each line keeps its place in the text; the blanks it ends in are not drawn.
struct Line
{
    qsizetype start;
    QString text;
};

QList<Line> wrap(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString piece = text.mid(line.textStart(), line.textLength());
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        lines.append({line.textStart(), piece});
    }
    layout.endLayout();
    return lines;
}

// How many lines of the font the height holds; always one at least.
int linesIn(const QFontMetricsF& metrics, qreal height)
{
    const int lines = int(std::floor((height + metrics.leading()) / metrics.lineSpacing() + 1e-6));
    return std::max(1, lines);
}

bool allFit(const QList<Line>& lines, const QFontMetricsF& metrics, qreal width)
{
    for (const Line& line : lines)
        if (metrics.horizontalAdvance(line.text) > width)
            return false;
    return true;
}

// Lines of even length read better than a full line and a lone word after it: the text wrapped at
// the narrowest width that still takes no more lines.
QList<Line> balanced(const QString& text, const QFont& font, qreal width, qsizetype lines)
{
    const QFontMetricsF metrics(font);
    qreal narrow = width / lines;
    qreal wide = width;
    while (wide - narrow > 1) {
        const qreal middle = (narrow + wide) / 2;
        const QList<Line> tried = wrap(text, font, middle);
        if (tried.size() <= lines && allFit(tried, metrics, middle))
            wide = middle;
        else
            narrow = middle;
    }
    return wrap(text, font, wide);
}

// A text of more characters than this is long: its tooltip shows only its beginning, and the size
// hint measures no further (that is already wider than any screen).
constexpr qsizetype kLongText = 1024;

// The first `chars` characters of the text, one fewer when the last would split a surrogate pair.
QString beginning(const QString& text, qsizetype chars)
{
    if (text.size() <= chars)
        return text;
    if (chars > 0 && text.at(chars - 1).isHighSurrogate())
        --chars;
    return text.left(chars);
}

// The most characters the room can show: every character drawn takes a pixel at least, even in
// the least type, on each of the lines the height holds in that type. Half a pixel is allowed
// for, so that a run of hair-thin characters is never cut short.
qsizetype mostShown(const QFont& least, const QSize& room)
{
    const qsizetype lines = linesIn(QFontMetricsF(least), room.height());
    return 2 * lines * (std::max(1, room.width()) + 1);
}

} // namespace

FittingLabel::FittingLabel(QWidget* parent, const QString& objectName, qreal leastPointSize)
    : QLabel(parent), m_leastPointSize(leastPointSize)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void FittingLabel::setText(const QString& text)
{
    QLabel::setText(text);
    refresh();
}

void FittingLabel::setLeastPointSize(qreal points)
{
    m_leastPointSize = points;
    m_fitted = false;
    refresh();
}

QStringList FittingLabel::shownLines() const
{
    fit();
    return m_lines;
}

QFont FittingLabel::shownFont() const
{
    fit();
    return m_shownFont;
}

bool FittingLabel::isElided() const
{
    fit();
    return m_elided;
}

// Room for a line of text in the font, its height rounded up so that a line always fits.
static QSize lineSize(const QFont& font, const QString& text, const QMargins& margins)
{
    const QFontMetricsF metrics(font);
    return QSize(int(std::ceil(metrics.horizontalAdvance(text))), int(std::ceil(metrics.height()))) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FittingLabel::sizeHint() const
{
    return lineSize(font(), beginning(text(), kLongText), contentsMargins());
}

QSize FittingLabel::minimumSizeHint() const
{
    return lineSize(leastFont(), QStringLiteral("W…"), contentsMargins());
}

QFont FittingLabel::leastFont() const
{
    QFont least = font();
    if (m_leastPointSize > 0 && least.pointSizeF() > m_leastPointSize)
        least.setPointSizeF(m_leastPointSize);
    return least;
}

bool FittingLabel::fit() const
{
    const QString text = this->text();
    const QSize room = contentsRect().size();
    if (m_fitted && text == m_fittedText && room == m_fittedSize && font() == m_fittedFont)
        return false;
    m_fitted = true;
    m_fittedText = text;
    m_fittedSize = room;
    m_fittedFont = font();
    m_lines.clear();
    m_shownFont = font();
    m_elided = false;
    if (text.isEmpty())
        return true;

    const qreal width = std::max(1, room.width());
    const qreal least = leastFont().pointSizeF();
    // A text longer than the room can show in any size is fitted by its beginning alone, in the
    // least size, and always ends in "…", also when that beginning takes less room than it might
    // (characters without width, as accents heaped on one letter).
    const QString shown = beginning(text, mostShown(leastFont(), room));
    const bool cut = shown.size() < text.size();
    // The largest size, a point at a time, in which the lines the height holds take the whole text.
    QFont f = font();
    for (qreal points = cut ? least : f.pointSizeF();; points = std::max(least, points - 1)) {
        if (points > 0)
            f.setPointSizeF(points);
        const QFontMetricsF metrics(f);
        const int lines = linesIn(metrics, room.height());
        QList<Line> wrapped = wrap(shown, f, width);
        m_shownFont = f;
        if (!cut && wrapped.size() <= lines && allFit(wrapped, metrics, width)) {
            if (wrapped.size() > 1)
                wrapped = balanced(shown, f, width, wrapped.size());
            for (const Line& line : wrapped)
                m_lines.append(line.text);
            return true;
        }
        if (points <= least || points <= 0) {
            // Even the least size does not hold it: the last line that fits ends in "…".
            for (qsizetype i = 0; i + 1 < lines && i + 1 < wrapped.size(); ++i)
                m_lines.append(wrapped[i].text);
            const QString rest = shown.mid(wrapped[m_lines.size()].start);
            QString last = metrics.elidedText(rest, Qt::ElideRight, width);
            if (cut && !last.endsWith(kEllipsis)) { // what is shown fits, but the text goes on
                last = metrics.elidedText(rest, Qt::ElideRight, width - metrics.horizontalAdvance(kEllipsis));
                if (!last.endsWith(kEllipsis))
                    last += kEllipsis;
            }
            if (last.endsWith(kEllipsis)) { // "di …" reads as "di…"
                last.chop(1);
                while (!last.isEmpty() && last.back().isSpace())
                    last.chop(1);
                last += kEllipsis;
            }
            m_lines.append(last);
            m_elided = true;
            return true;
        }
    }
}

void FittingLabel::refresh()
{
    if (!fit())
        return;
    showToolTip();
    update();
}

void FittingLabel::showToolTip()
{
    if (!m_elided)
        setToolTip(QString());
    else if (text().size() <= kLongText)
        setToolTip(text());
    else
        setToolTip(beginning(text(), kLongText) + kEllipsis);
}

void FittingLabel::paintEvent(QPaintEvent*)
{
    // A text set through QLabel, out of reach of setText above, is fitted here.
    if (fit())
        showToolTip();
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(m_shownFont);
    painter.setPen(palette().color(foregroundRole()));

    const QRectF area = contentsRect();
    const QFontMetricsF metrics(m_shownFont);
    const qreal block = m_lines.size() * metrics.lineSpacing() - metrics.leading();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal y = area.top() + (area.height() - block) / 2;
    if (align & Qt::AlignTop)
        y = area.top();
    else if (align & Qt::AlignBottom)
        y = area.bottom() - block;
    for (const QString& line : m_lines) {
        const qreal advance = metrics.horizontalAdvance(line);
        qreal x = area.left();
        if (align & Qt::AlignRight)
            x = area.right() - advance;
        else if (align & Qt::AlignHCenter)
            x = area.left() + (area.width() - advance) / 2;
        painter.drawText(QPointF(x, y + metrics.ascent()), line);
        y += metrics.lineSpacing();
    }
}

void FittingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refresh();
}

void FittingLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange ||
        event->type() == QEvent::StyleChange)
        refresh();
}
