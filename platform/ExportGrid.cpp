#include "platform/ExportGrid.h"

#include "platform/Cp1252.h"
#include "platform/Text.h"

#include <QHeaderView>
#include <algorithm>
#include <cstring>

namespace {

// Bytes of decoded text per allocation: rows are never split across two.
constexpr qsizetype kChunkBytes = 4 * 1024 * 1024;
// Records per sequential read.
constexpr qint32 kBlockRecords = 64;

// The stored text of a field, trimmed (every byte up to the blank at both ends: in Windows-1252
// these are exactly the characters up to the blank).
QByteArrayView fieldText(const char* record, const ExportField& field)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(record + field.offset);
    qsizetype begin = 1;
    qsizetype end = 1 + std::min<int>(bytes[0], field.width);
    while (begin < end && bytes[begin] <= 32)
        ++begin;
    while (end > begin && bytes[end - 1] <= 32)
        --end;
    return {record + field.offset + begin, end - begin};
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
    for (int c = 0; c < m_columns; ++c)
        m_rowMax += m_fields[std::size_t(c)].width + 1 + m_joined[std::size_t(c)].width;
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
    m_bytes += out - start;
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

QByteArray ExportGridModel::cellBytes(int row, int column) const
{
    const auto edit = m_edits.constFind(key(row, column));
    if (edit != m_edits.constEnd())
        return Cp1252::encode(*edit);
    if (column == 0)
        return row < m_cells.rows() ? QByteArray::number(row + 1) : QByteArray();
    if (row >= m_cells.rows())
        return {};
    return m_cells.cell(row, column).toByteArray();
}

void ExportGridModel::appendExportCell(QByteArray& out, int row, int column) const
{
    if (!m_edits.isEmpty()) {
        const auto edit = m_edits.constFind(key(row, column));
        if (edit != m_edits.constEnd()) {
            ExportSheet::appendEscaped(out, Cp1252::encode(Text::trim(*edit)));
            return;
        }
    }
    if (row < m_cells.rows())
        ExportSheet::appendEscaped(out, trimmed(m_cells.cell(row, column)));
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
    return Cp1252::decode(bytes.data(), bytes.size());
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

void ExportSheet::appendEscaped(QByteArray& out, QByteArrayView text)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '&' && c != '<' && c != '>')
            continue;
        out.append(text.sliced(from, i - from));
        out.append(c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;");
        from = i + 1;
    }
    out.append(text.sliced(from));
}

QByteArray ExportSheet::document(const char* worksheet, const ExportGridModel& grid)
{
    static constexpr char kCellOpen[] = "<td style=\"text-align: left;\">";
    static constexpr char kCellClose[] = "</td>";
    const QList<ExportColumn>& columns = grid.columns();

    QByteArray out;
    qsizetype exported = 0;
    for (const ExportColumn& c : columns)
        exported += c.exportHeader ? 1 : 0;
    out.reserve(4096 + grid.textBytes() +
                qsizetype(grid.rowCount()) *
                    (9 + exported * qsizetype(sizeof(kCellOpen) - 1 + sizeof(kCellClose) - 1)));

    out.append("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
               "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
               "xmlns=\"http://www.w3.org/TR/REC-html40\">");
    out.append("<head>");
    out.append("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
    out.append("<!--[if gte mso 9]><xml>");
    out.append("<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>");
    out.append("<x:Name>");
    appendEscaped(out, Cp1252::encode(QString::fromUtf8(worksheet)));
    out.append("</x:Name>");
    out.append("<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
               "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>");
    out.append("<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
               "<x:ProtectScenarios>False</x:ProtectScenarios>");
    out.append("</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>");
    out.append("</xml><![endif]--></head><body><table x:str>");

    out.append("<tr>");
    for (const ExportColumn& c : columns) {
        if (!c.exportHeader)
            continue;
        out.append("<td style=\"text-align: left; font-weight: bold;\" width=");
        out.append(QByteArray::number(c.exportWidth));
        out.append(">");
        appendEscaped(out, Cp1252::encode(QString::fromUtf8(c.exportHeader)));
        out.append(kCellClose);
    }
    out.append("</tr>");

    for (int row = 0; row < grid.rowCount(); ++row) {
        out.append("<tr>");
        for (int column = 0; column < columns.size(); ++column) {
            if (!columns[column].exportHeader)
                continue;
            out.append(kCellOpen);
            grid.appendExportCell(out, row, column);
            out.append(kCellClose);
        }
        out.append("</tr>");
    }
    out.append("</table></body></html>");
    return out;
}
