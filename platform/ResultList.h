#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QListView>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

// One line of a result list and the number of the record it stands for.
struct ResultLine
{
    QString text;
    qint32 record = 0;
};

// The lines of a result list, kept compact: their Windows-1252 text (the code page of the record
// files) in one block, each line with its record number. Sorting orders an index, nothing moves.
class ResultLines
{
public:
    ResultLines() = default;
    ResultLines(std::initializer_list<ResultLine> lines);

    void reserve(qsizetype lines, qsizetype bytes);
    // Appends a line of length bytes and returns where its bytes are to be written.
    char* appendLine(qsizetype length, qint32 record);
    // Appends a line given as text (a character outside the code page becomes '?').
    void append(const QString& text, qint32 record);

    qsizetype size() const { return qsizetype(m_records.size()); }
    bool isEmpty() const { return m_records.empty(); }
    QString text(qsizetype row) const;
    QByteArrayView bytes(qsizetype row) const;
    qint32 record(qsizetype row) const { return m_records[m_order[std::size_t(row)]]; }
    QStringList texts() const;

    // Sorts once in the order of ResultList::compare; equal lines keep the order they came in.
    void sort();

    // The block of line bytes: a large block asks the system for huge pages, so that filling a
    // list of 100,000 lines takes a few dozen page faults instead of thousands. The last large
    // block let go is kept for the next list, whose pages are then there already.
    struct TextDeleter
    {
        TextDeleter() noexcept : size(0) {}
        explicit TextDeleter(std::size_t large) noexcept : size(large) {}
        void operator()(char* p) const;
        std::size_t size; // of a large block, 0 for a small one
    };
    using TextBlock = std::unique_ptr<char[], TextDeleter>;

private:
    TextBlock m_text;
    qsizetype m_textSize = 0;
    qsizetype m_textCapacity = 0;
    std::vector<qsizetype> m_offsets{0};
    std::vector<qint32> m_records;
    std::vector<std::uint32_t> m_order;
};

namespace ResultList {

// The order of the lists: ascending by text, the letters a to z compared as A to Z, every other
// character by its code. Negative, zero or positive like strcmp.
int compare(const QString& a, const QString& b);
inline bool lessThan(const QString& a, const QString& b)
{
    return compare(a, b) < 0;
}

// Find-in-list on lines, with the row selected now (-1 for none; the caller has already
// selected the first row then), the key as typed and the window's last find text (lower-cased).
// The key is lower-cased (A to Z only) and matched anywhere in a lower-cased line; an empty key
// matches nothing. The same key as last time looks after the selected row first, wrapping round
// to it; a new key looks from the first row. Returns the row to select, or -1 when none matches.
// lastFind becomes the lower-cased key.
int find(const QStringList& lines, int selected, const QString& key, QString& lastFind);

} // namespace ResultList

// The lines of a result list in a list view. Each line carries its record number.
class ResultListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { RecordRole = Qt::UserRole + 1 };

    explicit ResultListModel(QObject* parent = nullptr);

    // Sorts the lines once and shows them, replacing what the list held.
    void setLines(ResultLines lines);
    void clear();

    QString lineAt(int row) const { return m_lines.text(row); }
    qint32 recordAt(int row) const { return m_lines.record(row); }
    QStringList texts() const { return m_lines.texts(); }

    // The width given to every item (wider than the view, so that it scrolls sideways).
    void setItemSize(const QSize& size);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    ResultLines m_lines;
    QSize m_itemSize;
};

// The list view of a result list: one monospaced line per item, horizontal scrolling, single
// selection. A double-click anywhere in the list (also below the last line) is reported.
class ResultListView : public QListView
{
    Q_OBJECT
public:
    explicit ResultListView(QWidget* parent = nullptr, const QString& objectName = {});

    ResultListModel* lines() const { return m_model; }
    // The selected row, -1 when none.
    int selectedRow() const;
    void selectRow(int row);
    // After filling: items itemWidth wide, scroll bars shown.
    void setItemWidth(int itemWidth);

signals:
    void listDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ResultListModel* m_model;
};
