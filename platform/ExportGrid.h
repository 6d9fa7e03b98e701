#pragma once

#include "platform/RecordFile.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QTableView>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The spreadsheet exports: the grid of an export window, filled from a record file, and the
// worksheet file written from the grid. Both exports are the same code over a column table.

// A text field of a record: the offset of its length byte and its width.
struct ExportField
{
    int offset = -1; // -1: no field
    int width = 0;
};
// The export field of a record's member: EXPORT_FIELD(TSchedaDatabase, Campo01).
#define EXPORT_FIELD(Record, member)                                                                         \
    ExportField                                                                                              \
    {                                                                                                        \
        int(offsetof(Record, member)), decltype(Record::member)::width                                       \
    }

// One column of an export grid. The first column of every table is the record number (a
// column without a field); the others show a field, or two fields joined by one blank.
struct ExportColumn
{
    const char* name;     // colNum, colCampo01, ...
    const char* header;   // the grid's header (UTF-8)
    ExportField field;    // none for the record number
    ExportField joined{}; // a second field after one blank, or none
    bool readOnly = false;
    const char* exportHeader = nullptr; // the header in the file; nullptr: not exported
    int exportWidth = 0;
};

// An export: its columns, the worksheet's name, the file it writes in the program's folder and
// how the record file is opened.
struct ExportTable
{
    const char* worksheet;
    const char* fileName;
    RecordFile (*open)();
    QList<ExportColumn> columns;
};

// The texts of the field columns of every record, decoded once when the grid is filled: the
// Windows-1252 bytes of each row in one block (no allocation per cell), a length byte per cell.
class ExportCells
{
public:
    ExportCells() = default;
    // For rows records of the given columns (column 0, the record number, is not stored).
    ExportCells(const QList<ExportColumn>& columns, qsizetype rows);

    // Appends the cells of one raw record (rows beyond the count given above are not taken).
    void append(const char* record);
    qsizetype rows() const { return qsizetype(m_rowStart.size()); }
    // The bytes of a field column's cell (column >= 1), as the grid shows them.
    QByteArrayView cell(qsizetype row, int column) const;
    // A row's texts one after the other, and their lengths in column order from column 1.
    const char* rowText(qsizetype row) const { return m_rowStart[std::size_t(row)]; }
    const std::uint8_t* rowLengths(qsizetype row) const { return m_lengths.data() + row * m_columns; }

private:
    std::vector<ExportField> m_fields; // per stored column: field, joined field
    std::vector<ExportField> m_joined;
    int m_columns = 0;
    qsizetype m_capacity = 0;
    qsizetype m_rowMax = 0; // bytes a row may take at most
    std::vector<std::unique_ptr<char[]>> m_chunks;
    qsizetype m_chunkUsed = 0;
    std::vector<const char*> m_rowStart;
    std::vector<std::uint8_t> m_lengths;
};

class ExportGridModel;
namespace ExportSheet {
// Writes the export file at path through the checked writer: one line of HTML in Windows-1252
// holding the worksheet's head, the header row and one row per grid row, without the record
// number. Cell texts are written as the grid shows them (a stored control byte as a blank, an
// edit on one line by the edit boxes' rule) and trimmed; & < > are written as entities, so that
// markup in a cell reads back literally; a blank after a blank, and a character of a header or an
// edit that the code page lacks, are written as numeric character references, so that they read
// back as typed; every data cell is marked as text, so that a spreadsheet keeps a number-like
// text ("00100") as it stands. The file goes out in blocks of about a megabyte as it is made,
// never whole in memory. False, with the writer's message in *error, on failure; the old file is
// then left as it was.
bool write(const QString& path, const char* worksheet, const ExportGridModel& grid, QString* error = nullptr);
} // namespace ExportSheet

// The grid's table: the record number in column 0, the decoded fields, and the user's edits of
// the editable columns in a sparse overlay that the export reads and the record file never sees.
class ExportGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The rows of a grid that has not been filled.
    static constexpr int emptyRows = 10;

    explicit ExportGridModel(QList<ExportColumn> columns, QObject* parent = nullptr);

    // Reads every record of the file in large sequential blocks, one row per record in file
    // order. An empty file leaves the empty rows. A failure while reading throws; the rows read
    // so far stay and the rest stay empty.
    void fill(RecordFile& file);

    const QList<ExportColumn>& columns() const { return m_columns; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    friend bool ExportSheet::write(const QString& path, const char* worksheet, const ExportGridModel& grid,
                                   QString* error);
    static quint64 key(int row, int column) { return (quint64(quint32(row)) << 8) | quint64(column); }

    QList<ExportColumn> m_columns;
    int m_rows = emptyRows;
    ExportCells m_cells;
    QHash<quint64, QString> m_edits;
};

// The grid view: alternating rows, the record number in the first column, no row header.
class ExportGridView : public QTableView
{
    Q_OBJECT
public:
    explicit ExportGridView(QWidget* parent = nullptr, const QString& objectName = {});
    // An editor still open on a cell hands its text to the grid and closes.
    void commitOpenEditor();
};
