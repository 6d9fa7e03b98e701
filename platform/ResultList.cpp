#include "platform/ResultList.h"

#include "platform/Cp1252.h"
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

namespace {

// The rank of every byte's character in the list order: Windows-1252 decoded, a to z as A to Z,
// then by character code. Comparing ranks byte by byte gives the order of ResultList::compare.
struct Ranks
{
    unsigned char of[256];
    Ranks()
    {
        std::vector<char16_t> codes(256);
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            codes[std::size_t(b)] = folded(char16_t(Cp1252::decode(&c, 1).at(0).unicode()));
        }
        std::vector<char16_t> sorted = codes;
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        for (int b = 0; b < 256; ++b)
            of[b] = static_cast<unsigned char>(
                std::lower_bound(sorted.begin(), sorted.end(), codes[std::size_t(b)]) - sorted.begin());
    }
};

const Ranks& ranks()
{
    static const Ranks table;
    return table;
}

int compareBytes(const unsigned char* a, std::size_t la, const unsigned char* b, std::size_t lb,
                 const unsigned char* rank)
{
    const std::size_t n = std::min(la, lb);
    std::size_t i = 0;
    for (;;) {
        // Equal stretches are skipped eight bytes at a time.
        while (i + 8 <= n) {
            std::uint64_t x, y;
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y)
                break;
            i += 8;
        }
        while (i < n && a[i] == b[i])
            ++i;
        if (i >= n)
            break;
        if (rank[a[i]] != rank[b[i]])
            return rank[a[i]] < rank[b[i]] ? -1 : 1;
        ++i; // the same letter in another case
    }
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

} // namespace

ResultLines::ResultLines(std::initializer_list<ResultLine> lines)
{
    for (const ResultLine& line : lines)
        append(line.text, line.record);
}

namespace {
void grow(std::unique_ptr<char[]>& text, qsizetype size, qsizetype& capacity, qsizetype wanted)
{
    if (wanted <= capacity)
        return;
    auto bigger = std::make_unique_for_overwrite<char[]>(std::size_t(wanted));
    if (size > 0)
        std::memcpy(bigger.get(), text.get(), std::size_t(size));
    text = std::move(bigger);
    capacity = wanted;
}
} // namespace

void ResultLines::reserve(qsizetype lines, qsizetype bytes)
{
    grow(m_text, m_textSize, m_textCapacity, bytes);
    m_offsets.reserve(std::size_t(lines) + 1);
    m_records.reserve(std::size_t(lines));
    m_order.reserve(std::size_t(lines));
}

char* ResultLines::appendLine(qsizetype length, qint32 record)
{
    const qsizetype at = m_textSize;
    if (at + length > m_textCapacity)
        grow(m_text, m_textSize, m_textCapacity, std::max<qsizetype>(at + length, 2 * m_textCapacity + 4096));
    m_textSize = at + length;
    m_order.push_back(std::uint32_t(m_records.size()));
    m_records.push_back(record);
    m_offsets.push_back(at + length);
    return m_text.get() + at;
}

void ResultLines::append(const QString& text, qint32 record)
{
    const QByteArray bytes = Cp1252::encode(text);
    char* out = appendLine(bytes.size(), record);
    if (!bytes.isEmpty())
        std::memcpy(out, bytes.constData(), std::size_t(bytes.size()));
}

QByteArrayView ResultLines::bytes(qsizetype row) const
{
    const std::uint32_t i = m_order[std::size_t(row)];
    return QByteArrayView(m_text.get() + m_offsets[i], m_offsets[i + 1] - m_offsets[i]);
}

QString ResultLines::text(qsizetype row) const
{
    const QByteArrayView b = bytes(row);
    return Cp1252::decode(b.data(), b.size());
}

QStringList ResultLines::texts() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        out.append(text(row));
    return out;
}

void ResultLines::sort()
{
    const unsigned char* rank = ranks().of;
    const auto* base = reinterpret_cast<const unsigned char*>(m_text.get());
    const qsizetype* offsets = m_offsets.data();
    std::stable_sort(m_order.begin(), m_order.end(), [=](std::uint32_t a, std::uint32_t b) {
        return compareBytes(base + offsets[a], std::size_t(offsets[a + 1] - offsets[a]), base + offsets[b],
                            std::size_t(offsets[b + 1] - offsets[b]), rank) < 0;
    });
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

void ResultListModel::setLines(ResultLines lines)
{
    lines.sort();
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void ResultListModel::clear()
{
    beginResetModel();
    m_lines = ResultLines();
    endResetModel();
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
        return m_lines.text(index.row());
    case RecordRole:
        return m_lines.record(index.row());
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
