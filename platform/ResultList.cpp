#include "platform/ResultList.h"

#include "platform/Cp1252.h"
#include "platform/Fonts.h"
#include "platform/Text.h"

#include <QMouseEvent>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <numeric>
#include <sys/mman.h>
#include <utility>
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

constexpr std::size_t hugePage = std::size_t(2) << 20;

// The one large block kept for reuse (a result list is refilled with about as many lines). It
// lives as long as the program, so that lines let go at exit still find it.
struct SpareBlock
{
    std::mutex lock;
    char* block = nullptr;
    std::size_t size = 0;
};

SpareBlock& spare()
{
    static SpareBlock* s = new SpareBlock;
    return *s;
}

ResultLines::TextBlock allocateText(qsizetype bytes)
{
    if (std::size_t(bytes) < hugePage) {
        void* p = std::malloc(std::size_t(bytes));
        if (!p)
            throw std::bad_alloc();
        return ResultLines::TextBlock(static_cast<char*>(p));
    }
    const std::size_t size = (std::size_t(bytes) + hugePage - 1) / hugePage * hugePage;
    {
        SpareBlock& s = spare();
        const std::lock_guard<std::mutex> hold(s.lock);
        if (s.block && s.size >= size) {
            char* p = std::exchange(s.block, nullptr);
            return ResultLines::TextBlock(p, ResultLines::TextDeleter(std::exchange(s.size, 0)));
        }
    }
    void* p = std::aligned_alloc(hugePage, size);
    if (!p)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(p, size, MADV_HUGEPAGE);
#endif
    return ResultLines::TextBlock(static_cast<char*>(p), ResultLines::TextDeleter(size));
}

} // namespace

void ResultLines::TextDeleter::operator()(char* p) const
{
    if (size > 0) {
        SpareBlock& s = spare();
        const std::lock_guard<std::mutex> hold(s.lock);
        if (size > s.size) { // the larger of the two serves more lists
            std::swap(p, s.block);
            s.size = size;
        }
    }
    std::free(p); // the block kept before, or this one
}

namespace {

void grow(ResultLines::TextBlock& text, qsizetype size, qsizetype& capacity, qsizetype wanted)
{
    if (wanted <= capacity)
        return;
    ResultLines::TextBlock bigger = allocateText(wanted);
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

namespace {

// A stable most-significant-byte-first radix sort of line indices on their ranked bytes.
// Each line's next eight bytes are fetched once into a 64-bit key (their ranks + 1, first byte
// highest, 0 past the end of the line); the groups are split on the key's bytes, so a common
// prefix is read once per line and never compared again, and only a group that still agrees on
// all eight bytes goes back to its lines for the next eight. A line that has ended sorts before
// every line that goes on. Small groups are finished by insertion sort. Every step keeps lines
// that compare equal in the order they came in.
class RadixSort
{
public:
    RadixSort(const unsigned char* base, const qsizetype* offsets, const unsigned char* rank)
        : m_base(base), m_offsets(offsets), m_rank(rank)
    {
        // The ranks of the 256 bytes stay below 255 (a to z share the ranks of A to Z).
        for (int b = 0; b < 256; ++b)
            m_key[b] = static_cast<unsigned char>(rank[b] + 1);
    }

    void run(std::uint32_t* order, std::size_t count)
    {
        m_order = order;
        m_keys.resize(count);
        m_scratchOrder.resize(count);
        m_scratchKeys.resize(count);
        std::vector<Group> pending{{0, count, 0, keyBytes}};
        while (!pending.empty()) {
            const Group g = pending.back();
            pending.pop_back();
            sortGroup(g, pending);
        }
    }

private:
    static constexpr std::size_t keyBytes = 8;
    static constexpr std::size_t smallGroup = 24;

    // Lines begin..begin+count agree on every byte before chunk + byte; keys hold their bytes
    // from chunk on, or are still to be fetched from there when byte == keyBytes.
    struct Group
    {
        std::size_t begin;
        std::size_t count;
        std::size_t chunk;
        std::size_t byte;
    };

    const unsigned char* line(std::uint32_t i) const { return m_base + m_offsets[i]; }
    std::size_t length(std::uint32_t i) const { return std::size_t(m_offsets[i + 1] - m_offsets[i]); }

    std::uint64_t keyAt(std::uint32_t i, std::size_t depth) const
    {
        const unsigned char* p = line(i) + depth;
        const std::size_t left = length(i) > depth ? length(i) - depth : 0;
        std::uint64_t key = 0;
        if (left >= keyBytes) {
            for (std::size_t j = 0; j < keyBytes; ++j)
                key = (key << 8) | m_key[p[j]];
        } else {
            for (std::size_t j = 0; j < keyBytes; ++j)
                key = (key << 8) | (j < left ? m_key[p[j]] : 0u);
        }
        return key;
    }

    void sortGroup(Group g, std::vector<Group>& pending)
    {
        std::uint32_t* order = m_order + g.begin;
        std::uint64_t* keys = m_keys.data() + g.begin;
        const std::size_t n = g.count;
        for (;;) {
            if (g.byte == keyBytes) {
                // The lines lie far apart: ask for them a few lines ahead.
                constexpr std::size_t ahead = 32;
                for (std::size_t i = 0; i < n; ++i) {
                    if (i + 2 * ahead < n)
                        __builtin_prefetch(m_offsets + order[i + 2 * ahead]);
                    if (i + ahead < n) {
                        const unsigned char* next = line(order[i + ahead]) + g.chunk;
                        __builtin_prefetch(next);
                        __builtin_prefetch(next + keyBytes - 1);
                    }
                    keys[i] = keyAt(order[i], g.chunk);
                }
                g.byte = 0;
            }
            if (n <= smallGroup) {
                insertionSort(order, keys, n, g.chunk);
                return;
            }
            std::uint64_t differ = 0;
            for (std::size_t i = 1; i < n; ++i)
                differ |= keys[i] ^ keys[0];
            if (differ != 0) {
                g.byte = std::size_t(std::countl_zero(differ)) / 8;
                break;
            }
            if ((keys[0] & 0xFF) == 0)
                return; // all ended within these eight bytes: equal lines, already in order
            g.byte = keyBytes;
            g.chunk += keyBytes;
        }
        const unsigned shift = unsigned(8 * (keyBytes - 1 - g.byte));
        std::size_t counts[256] = {};
        for (std::size_t i = 0; i < n; ++i)
            ++counts[(keys[i] >> shift) & 0xFF];
        std::size_t starts[256];
        std::size_t at = 0;
        for (int k = 0; k < 256; ++k) {
            starts[k] = at;
            at += counts[k];
        }
        std::uint32_t* outOrder = m_scratchOrder.data();
        std::uint64_t* outKeys = m_scratchKeys.data();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t to = starts[(keys[i] >> shift) & 0xFF]++;
            outOrder[to] = order[i];
            outKeys[to] = keys[i];
        }
        std::memcpy(order, outOrder, n * sizeof *order);
        std::memcpy(keys, outKeys, n * sizeof *keys);
        // Lines that ended here are equal and already in their first order: leave them.
        std::size_t begin = counts[0];
        for (int k = 1; k < 256; ++k) {
            if (counts[k] > 1) {
                if (g.byte + 1 < keyBytes)
                    pending.push_back({g.begin + begin, counts[k], g.chunk, g.byte + 1});
                else
                    pending.push_back({g.begin + begin, counts[k], g.chunk + keyBytes, keyBytes});
            }
            begin += counts[k];
        }
    }

    // Less-than of two lines that agree before chunk, whose keys from chunk on are given.
    bool less(std::uint32_t x, std::uint64_t kx, std::uint32_t y, std::uint64_t ky, std::size_t chunk) const
    {
        if (kx != ky)
            return kx < ky;
        if ((kx & 0xFF) == 0)
            return false; // equal: both ended within the key
        const std::size_t depth = chunk + keyBytes;
        return compareBytes(line(x) + depth, length(x) - depth, line(y) + depth, length(y) - depth, m_rank) <
               0;
    }

    void insertionSort(std::uint32_t* order, std::uint64_t* keys, std::size_t n, std::size_t chunk) const
    {
        for (std::size_t i = 1; i < n; ++i) {
            const std::uint32_t v = order[i];
            const std::uint64_t k = keys[i];
            std::size_t j = i;
            for (; j > 0 && less(v, k, order[j - 1], keys[j - 1], chunk); --j) {
                order[j] = order[j - 1];
                keys[j] = keys[j - 1];
            }
            order[j] = v;
            keys[j] = k;
        }
    }

    const unsigned char* m_base;
    const qsizetype* m_offsets;
    const unsigned char* m_rank;
    unsigned char m_key[256];
    std::uint32_t* m_order = nullptr;
    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint32_t> m_scratchOrder;
    std::vector<std::uint64_t> m_scratchKeys;
};

} // namespace

void ResultLines::sort()
{
    if (m_order.size() < 2)
        return;
    RadixSort(reinterpret_cast<const unsigned char*>(m_text.get()), m_offsets.data(), ranks().of)
        .run(m_order.data(), m_order.size());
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
    setFont(Fonts::font(Fonts::courierNew, 11));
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
