#include "platform/ExportGrid.h"

#include "platform/Cp1252.h"
#include "platform/FieldText.h"
#include "platform/RecordScan.h"
#include "platform/SafeFile.h"
#include "platform/Text.h"

#include <QHeaderView>
#include <algorithm>
#include <cstring>

namespace {

// Bytes of decoded text per allocation: rows are never split across two.
constexpr qsizetype kChunkBytes = 4 * 1024 * 1024;
// Records per sequential read.
constexpr qint32 kBlockRecords = 64;

// The stored text of a field, trimmed, by the rule every reader follows.
QByteArrayView fieldText(const char* record, const ExportField& field)
{
    const std::string_view text =
        FieldText::trimmed(reinterpret_cast<const unsigned char*>(record + field.offset), field.width);
    return {text.data(), qsizetype(text.size())};
}

// memcpy for the short texts of most fields, without a library call.
inline void copySmall(char* dst, const char* src, qsizetype n)
{
    if (n >= 8 && n <= 16) {
        std::memcpy(dst, src, 8);
        std::memcpy(dst + n - 8, src + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(dst, src, 4);
        std::memcpy(dst + n - 4, src + n - 4, 4);
    } else if (n < 4) {
        for (qsizetype i = 0; i < n; ++i)
            dst[i] = src[i];
    } else {
        std::memcpy(dst, src, std::size_t(n));
    }
}

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

// ---- cells --------------------------------------------------------------------------------------

ExportCells::ExportCells(const QList<ExportColumn>& columns, qsizetype rows)
{
    for (qsizetype c = 1; c < columns.size(); ++c) {
        m_fields.push_back(columns[c].field);
        m_joined.push_back(columns[c].joined);
    }
    m_columns = int(m_fields.size());
    for (int c = 0; c < m_columns; ++c) {
        const int widest = m_fields[std::size_t(c)].width + 1 + m_joined[std::size_t(c)].width;
        Q_ASSERT(widest <= 255); // a cell's length is kept in one byte
        m_rowMax += widest;
    }
    m_capacity = rows;
    m_rowStart.reserve(std::size_t(rows));
    m_lengths.resize(std::size_t(rows) * std::size_t(m_columns));
}

void ExportCells::append(const char* record)
{
    if (rows() >= m_capacity)
        return;
    if (m_chunks.empty() || m_chunkUsed + m_rowMax > kChunkBytes) {
        m_chunks.push_back(std::unique_ptr<char[]>(new char[std::size_t(std::max(kChunkBytes, m_rowMax))]));
        m_chunkUsed = 0;
    }
    char* const start = m_chunks.back().get() + m_chunkUsed;
    char* out = start;
    std::uint8_t* length = m_lengths.data() + rows() * m_columns;
    for (int c = 0; c < m_columns; ++c) {
        char* const cell = out;
        const QByteArrayView first = fieldText(record, m_fields[std::size_t(c)]);
        copySmall(out, first.data(), first.size());
        out += first.size();
        if (m_joined[std::size_t(c)].offset >= 0) {
            // Each part trimmed, one blank between them; the joined text is not trimmed again.
            *out++ = ' ';
            const QByteArrayView second = fieldText(record, m_joined[std::size_t(c)]);
            copySmall(out, second.data(), second.size());
            out += second.size();
        }
        length[c] = static_cast<std::uint8_t>(out - cell);
    }
    m_rowStart.push_back(start);
    m_chunkUsed += out - start;
}

QByteArrayView ExportCells::cell(qsizetype row, int column) const
{
    const std::uint8_t* lengths = m_lengths.data() + row * m_columns;
    const char* p = m_rowStart[std::size_t(row)];
    for (int c = 0; c < column - 1; ++c)
        p += lengths[c];
    return {p, lengths[column - 1]};
}

// ---- model --------------------------------------------------------------------------------------

ExportGridModel::ExportGridModel(QList<ExportColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{}

void ExportGridModel::fill(RecordFile& file)
{
    const qint32 count = file.count();
    if (count == 0)
        return;
    beginResetModel();
    m_rows = count;
    m_cells = ExportCells(m_columns, count);
    m_edits.clear();
    struct EndReset
    {
        ExportGridModel* model;
        ~EndReset() { model->endResetModel(); }
    } endReset{this};
    QByteArray block;
    const qint64 size = file.recordSize();
    for (qint32 index = 0; index < count;) {
        const qint32 got = file.readBlock(index, std::min(kBlockRecords, count - index), block);
        if (got == 0)
            break;
        for (qint32 i = 0; i < got; ++i)
            m_cells.append(block.constData() + qint64(i) * size);
        index += got;
    }
}

int ExportGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ExportGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const auto edit = m_edits.constFind(key(index.row(), index.column()));
    if (edit != m_edits.constEnd())
        return *edit;
    if (index.column() == 0)
        return index.row() < m_cells.rows() ? QString::number(index.row() + 1) : QString();
    if (index.row() >= m_cells.rows())
        return QString();
    const QByteArrayView bytes = m_cells.cell(index.row(), index.column());
    if (role == Qt::EditRole)
        return Cp1252::decode(bytes.data(), bytes.size());
    // A control byte that another program stored (a line break, a tab) shows as a blank, as in
    // the lists and in the export file: a cell shows one line, whole.
    QByteArray shown(bytes.data(), bytes.size());
    RecordScan::blankControls(shown.data(), std::size_t(shown.size()));
    return Cp1252::decode(shown);
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    m_edits.insert(key(index.row(), index.column()), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_columns[index.column()].readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(m_columns[section].header);
}

// ---- view ---------------------------------------------------------------------------------------

ExportGridView::ExportGridView(QWidget* parent, const QString& objectName) : QTableView(parent)
{
    setObjectName(objectName);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setHighlightSections(false);
}

void ExportGridView::commitOpenEditor()
{
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// ---- the worksheet file -------------------------------------------------------------------------

namespace {

// Bytes of the export file made in memory before they are handed to the writer.
constexpr qsizetype kSheetBlockBytes = 1024 * 1024;

// The export file as it is written: bytes appended at a cursor into a block of about a megabyte
// that goes to the file each time it is full, so that the document is never whole in memory.
class SheetStream
{
public:
    explicit SheetStream(SafeFile::Writer& file)
        : m_file(file), m_capacity(kSheetBlockBytes), m_block(new char[std::size_t(m_capacity)])
    {}

    // Makes room for n more bytes and returns where they go.
    char* room(qsizetype n)
    {
        if (m_used + n > m_capacity) {
            flush();
            if (n > m_capacity) { // one text longer than a block (a long edit)
                m_capacity = n;
                m_block.reset(new char[std::size_t(m_capacity)]);
            }
        }
        return m_block.get() + m_used;
    }
    void put(const char* text, qsizetype n)
    {
        copySmall(room(n), text, n);
        m_used += n;
    }
    template <std::size_t N> void put(const char (&text)[N]) { put(text, qsizetype(N - 1)); }
    // Windows-1252 text as a cell or a name of the document: & < > as entities, and every blank
    // that follows a blank as a character reference, since a spreadsheet reading HTML folds a
    // run of blanks into one.
    void putEscaped(QByteArrayView text)
    {
        char* out = room(5 * text.size());
        char* const start = out;
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p < end) {
            const char* plain = p;
            while (p < end && !special(p, text.data()))
                ++p;
            copySmall(out, plain, p - plain);
            out += p - plain;
            if (p == end)
                break;
            const char* entity = *p == '&' ? "&amp;" : *p == '<' ? "&lt;" : *p == '>' ? "&gt;" : "&#32;";
            const std::size_t length = *p == '<' || *p == '>' ? 4 : 5;
            std::memcpy(out, entity, length);
            out += length;
            ++p;
        }
        m_used += out - start;
    }
    // A text of the program's own (a header, an edit typed into the grid): on one line by the rule
    // of the edit boxes and trimmed, as a cell of the grid is written; escaped as above, and every
    // character the code page lacks as a numeric character reference, so that it arrives as
    // typed instead of as '?'. The one-line rule leaves no control character of 128 to 159, whose
    // reference a spreadsheet would read as the code page's letter of that number ("&#133;" as
    // "…"). Half of a surrogate pair (a paste cut inside an emoji) names no character: a
    // spreadsheet reads its reference as '?' and swallows the letter after it, so it is written
    // as the replacement character.
    void putText(const QString& typed)
    {
        const QString text = Text::trim(Text::oneLine(typed));
        qsizetype from = 0;
        qsizetype units = 1;
        for (qsizetype i = 0; i < text.size(); i += units) {
            char32_t c = Cp1252::characterAt(text, i, &units);
            if (Cp1252::holds(c))
                continue;
            if (QChar::isSurrogate(c))
                c = QChar::ReplacementCharacter;
            putEscaped(Cp1252::encode(text.mid(from, i - from)));
            const QByteArray reference = "&#" + QByteArray::number(quint32(c)) + ';';
            put(reference.constData(), reference.size());
            from = i + units;
        }
        putEscaped(Cp1252::encode(text.mid(from)));
    }
    // Takes the bytes written from room()'s answer up to end.
    void advance(const char* end) { m_used = end - m_block.get(); }
    // Hands the bytes made so far to the file.
    void flush()
    {
        if (m_used > 0)
            m_file.write(m_block.get(), m_used);
        m_used = 0;
    }
    bool failed() const { return m_file.failed(); }

private:
    // A character the file does not write as it stands: markup, or a blank after a blank.
    static bool special(const char* p, const char* begin)
    {
        return *p == '&' || *p == '<' || *p == '>' || (*p == ' ' && p > begin && p[-1] == ' ');
    }

    SafeFile::Writer& m_file;
    qsizetype m_capacity;
    std::unique_ptr<char[]> m_block;
    qsizetype m_used = 0;
};

constexpr char kCellOpen[] = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
constexpr char kCellClose[] = "</td>";

template <std::size_t N> char* putLiteral(char* out, const char (&text)[N])
{
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}

// True when the text holds a character that the file does not write as it stands: markup or a
// blank after a blank, written as references, or a control byte, written as the blank the grid
// shows (RecordScan::isControl). Markup is searched for first; then the text is looked at eight
// bytes at a time for both of the others, each group beside the group one byte further on, so
// that every two neighbours meet at the same place of the two.
bool needsReferences(const char* text, qsizetype n)
{
    const auto size = std::size_t(n);
    if (std::memchr(text, '<', size) || std::memchr(text, '>', size) || std::memchr(text, '&', size))
        return true;
    // The high bit of exactly the blanks of a group (the bytes where x ^ blanks is zero).
    const auto blanksOf = [](std::uint64_t x) {
        constexpr std::uint64_t highs = 0x8080808080808080u;
        const std::uint64_t z = x ^ 0x2020202020202020u;
        return ~(((z & ~highs) + ~highs) | z) & highs;
    };
    const auto plain = [text](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (RecordScan::isControl(static_cast<unsigned char>(text[i])) ||
                (i > 0 && text[i] == ' ' && text[i - 1] == ' '))
                return false;
        return true;
    };
    std::size_t i = 0;
    for (; i + 9 <= size; i += 8) {
        std::uint64_t x, next;
        std::memcpy(&x, text + i, 8);
        std::memcpy(&next, text + i + 1, 8);
        if (blanksOf(x) & blanksOf(next))
            return true;
        if (RecordScan::controlSuspects(x) && !plain(i, i + 8))
            return true;
    }
    return !plain(i, size);
}

} // namespace

bool ExportSheet::write(const QString& path, const char* worksheet, const ExportGridModel& grid,
                        QString* error)
{
    const QList<ExportColumn>& columns = grid.columns();
    const ExportCells& cells = grid.m_cells;
    const QHash<quint64, QString>& edits = grid.m_edits;

    SafeFile::Writer file(path);
    SheetStream out(file);

    out.put("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
            "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
            "xmlns=\"http://www.w3.org/TR/REC-html40\">");
    out.put("<head>");
    out.put("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
    out.put("<!--[if gte mso 9]><xml>");
    out.put("<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>");
    out.put("<x:Name>");
    out.putText(QString::fromUtf8(worksheet));
    out.put("</x:Name>");
    out.put("<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
            "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>");
    out.put("<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
            "<x:ProtectScenarios>False</x:ProtectScenarios>");
    out.put("</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>");
    out.put("</xml><![endif]--></head><body><table x:str>");

    out.put("<tr>");
    for (const ExportColumn& c : columns) {
        if (!c.exportHeader)
            continue;
        out.put("<td style=\"text-align: left; font-weight: bold;\" width=");
        const QByteArray width = QByteArray::number(c.exportWidth);
        out.put(width.constData(), width.size());
        out.put(">");
        out.putText(QString::fromUtf8(c.exportHeader));
        out.put(kCellClose);
    }
    out.put("</tr>");

    // Most rows are the stored texts as they stand, with no edit and nothing to escape: each is
    // made in one go, without a bounds check per piece. The others take the cell-by-cell path.
    std::vector<bool> edited(std::size_t(grid.rowCount()));
    for (auto key = edits.keyBegin(); key != edits.keyEnd(); ++key)
        edited[std::size_t(*key >> 8)] = true;
    qsizetype rowTags = 9;
    for (const ExportColumn& c : columns)
        rowTags += c.exportHeader ? qsizetype(sizeof kCellOpen - 1 + sizeof kCellClose - 1) : 0;

    for (int row = 0; row < grid.rowCount() && !out.failed(); ++row) {
        const bool stored = row < cells.rows();
        const char* text = stored ? cells.rowText(row) : nullptr;
        const std::uint8_t* lengths = stored ? cells.rowLengths(row) : nullptr;
        qsizetype textBytes = 0;
        for (int column = 1; stored && column < columns.size(); ++column)
            textBytes += lengths[column - 1];
        if (stored && !edited[std::size_t(row)] && !needsReferences(text, textBytes)) {
            char* const start = out.room(rowTags + textBytes);
            char* p = putLiteral(start, "<tr>");
            for (int column = 1; column < columns.size(); ++column) {
                const QByteArrayView cell(text, lengths[column - 1]);
                text += lengths[column - 1];
                if (!columns[column].exportHeader)
                    continue;
                const QByteArrayView shown = trimmed(cell);
                p = putLiteral(p, kCellOpen);
                copySmall(p, shown.data(), shown.size());
                p = putLiteral(p + shown.size(), kCellClose);
            }
            out.advance(putLiteral(p, "</tr>"));
            continue;
        }
        out.put("<tr>");
        for (int column = 1; column < columns.size(); ++column) {
            QByteArrayView cell;
            if (stored) {
                cell = QByteArrayView(text, lengths[column - 1]);
                text += lengths[column - 1];
            }
            if (!columns[column].exportHeader)
                continue;
            out.put(kCellOpen);
            const auto edit =
                edits.isEmpty() ? edits.constEnd() : edits.constFind(ExportGridModel::key(row, column));
            if (edit != edits.constEnd()) {
                out.putText(*edit);
            } else if (!cell.isEmpty()) {
                // Written as the grid shows it: a control byte that another program stored (a
                // line break, NUL) as a blank, never as a byte the spreadsheet drops or keeps.
                char shown[256]; // a cell's length is one byte
                std::memcpy(shown, cell.data(), std::size_t(cell.size()));
                RecordScan::blankControls(shown, std::size_t(cell.size()));
                out.putEscaped(trimmed(QByteArrayView(shown, cell.size())));
            }
            out.put(kCellClose);
        }
        out.put("</tr>");
    }
    out.put("</table></body></html>");
    out.flush();
    return file.commit(error);
}
