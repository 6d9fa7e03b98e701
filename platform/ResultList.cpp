#include "platform/ResultList.h"

#include "platform/Text.h"

#include <QMouseEvent>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

inline char16_t folded(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

} // namespace

int ResultList::compare(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = folded(pa[i]);
        const char16_t cb = folded(pb[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void ResultList::sort(QList<ResultLine>& lines)
{
    const std::size_t n = std::size_t(lines.size());
    if (n < 2)
        return;
    // Every line once as folded big-endian UTF-16 bytes in one buffer: memcmp of two keys then
    // gives the order of compare(), much faster than comparing character by character.
    std::vector<std::size_t> offset(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        offset[i + 1] = offset[i] + std::size_t(lines[qsizetype(i)].text.size()) * 2;
    std::vector<unsigned char> keys(offset[n]);
    for (std::size_t i = 0; i < n; ++i) {
        const QString& text = lines[qsizetype(i)].text;
        const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
        unsigned char* dst = keys.data() + offset[i];
        for (qsizetype j = 0; j < text.size(); ++j) {
            const char16_t c = folded(src[j]);
            *dst++ = static_cast<unsigned char>(c >> 8);
            *dst++ = static_cast<unsigned char>(c & 0xFF);
        }
    }
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    const unsigned char* base = keys.data();
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const std::size_t la = offset[a + 1] - offset[a];
        const std::size_t lb = offset[b + 1] - offset[b];
        const int c = std::memcmp(base + offset[a], base + offset[b], std::min(la, lb));
        return c != 0 ? c < 0 : la < lb;
    });
    QList<ResultLine> sorted;
    sorted.reserve(qsizetype(n));
    for (const std::uint32_t i : order)
        sorted.append(std::move(lines[qsizetype(i)]));
    lines = std::move(sorted);
}

int ResultList::find(const QStringList& lines, int selected, const QString& key, QString& lastFind)
{
    const QString k = Text::lower(key);
    const int count = int(lines.size());
    auto matches = [&](int row) { return !k.isEmpty() && Text::lower(lines.at(row)).contains(k); };
    int found = -1;
    if (k == lastFind && selected >= 0 && selected < count) {
        for (int step = 1; step <= count && found < 0; ++step) {
            const int row = (selected + step) % count; // the selected row itself comes last
            if (matches(row))
                found = row;
        }
    } else {
        for (int row = 0; row < count && found < 0; ++row)
            if (matches(row))
                found = row;
    }
    lastFind = k;
    return found;
}

ResultListModel::ResultListModel(QObject* parent) : QAbstractListModel(parent) {}

void ResultListModel::setLines(QList<ResultLine> lines)
{
    ResultList::sort(lines);
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void ResultListModel::clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

QStringList ResultListModel::texts() const
{
    QStringList out;
    out.reserve(m_lines.size());
    for (const ResultLine& line : m_lines)
        out.append(line.text);
    return out;
}

void ResultListModel::setItemSize(const QSize& size)
{
    if (size == m_itemSize)
        return;
    beginResetModel();
    m_itemSize = size;
    endResetModel();
}

int ResultListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_lines.at(index.row()).text;
    case RecordRole:
        return m_lines.at(index.row()).record;
    case Qt::SizeHintRole:
        return m_itemSize.isValid() ? QVariant(m_itemSize) : QVariant();
    default:
        return {};
    }
}

ResultListView::ResultListView(QWidget* parent, const QString& objectName)
    : QListView(parent), m_model(new ResultListModel(this))
{
    setObjectName(objectName);
    setModel(m_model);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(11);
    setFont(font);
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    setUniformItemSizes(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

int ResultListView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ResultListView::selectRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    setCurrentIndex(index);
    scrollTo(index);
}

void ResultListView::setItemWidth(int itemWidth)
{
    m_model->setItemSize(QSize(itemWidth, fontMetrics().height() + 2));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ResultListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit listDoubleClicked();
}
