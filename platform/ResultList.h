#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QListView>
#include <QSize>
#include <QString>
#include <QStringList>

// One line of a result list and the number of the record it stands for.
struct ResultLine
{
    QString text;
    qint32 record = 0;
};

namespace ResultList {

// The order of the lists: ascending by text, the letters a to z compared as A to Z, every other
// character by its code. Negative, zero or positive like strcmp.
int compare(const QString& a, const QString& b);
inline bool lessThan(const QString& a, const QString& b) { return compare(a, b) < 0; }

// Sorts once, in that order; lines that compare equal keep the order they came in.
void sort(QList<ResultLine>& lines);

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
    void setLines(QList<ResultLine> lines);
    void clear();

    const QString& lineAt(int row) const { return m_lines.at(row).text; }
    qint32 recordAt(int row) const { return m_lines.at(row).record; }
    QStringList texts() const;

    // The width given to every item (wider than the view, so that it scrolls sideways).
    void setItemSize(const QSize& size);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<ResultLine> m_lines;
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
