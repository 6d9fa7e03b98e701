#pragma once

#include "platform/Guard.h"
#include "platform/Report.h"
#include "platform/ResultList.h"
#include "platform/TForm.h"

#include <QPushButton>
#include <QWidget>

class FittingLabel;
class QLabel;
class QLineEdit;

// The result panel panContainer shared by the list windows: instructions, the find box and
// "Trova", the sorted list, an optional count label, "Stampa" and "Chiudi", and the window's list
// printout template. The windows connect the buttons to their own handlers.
class ResultListPanel : public QWidget
{
    Q_OBJECT
public:
    // Panel size; the windows that hold it are this size too.
    static QSize panelSize() { return {1000, 640}; }
    // Item width of the filled list: wider than the list, so that it scrolls sideways.
    static constexpr int itemWidth = 1400;

    ResultListPanel(QWidget* parent, bool withCount);

    // A list window: the panel's size, fixed border, centred on the screen, the panel's background.
    static void frameWindow(TForm* window);

    // Connects the panel's commands to the window's handlers of the same names.
    template <class Form> void connectTo(Form* form)
    {
        connect(btnTrova, &QPushButton::clicked, form, guarded(form, &Form::btnTrovaClick));
        connect(btnChiudi, &QPushButton::clicked, form, guarded(form, &Form::btnChiudiClick));
        connect(btnStampa, &QPushButton::clicked, form, guarded(form, &Form::btnStampaClick));
        connect(lstRecords, &ResultListView::listDoubleClicked, form,
                guarded(form, &Form::lstRecordsDblClick));
    }

    QLineEdit* txtTrova = nullptr;
    QPushButton* btnTrova = nullptr;
    ResultListView* lstRecords = nullptr;
    QLabel* lblTrovate = nullptr; // only with the count
    QPushButton* btnChiudi = nullptr;
    QPushButton* btnStampa = nullptr;
    Report::Template frxReport;

    // Shows the lines sorted, sets the item width and the scroll bars, and the count.
    void showLines(ResultLines lines);
    void clear();
    // Find-in-list with the window's last find text; an empty list gives the message.
    void findInList(QString& lastFind);
    // The record number of the selected line; 0 when no line is selected.
    qint32 selectedRecord() const;
    // Prints every list line in list order under title.
    void printList(const QString& title);

    // "Il presente riepilogo contiene N schede."
    static QString countText(qsizetype count);

    // A text line of the panel at a fixed place (DejaVu Sans 10); the search criteria panel,
    // laid out on the same grid, writes its lines with it too.
    static QLabel* textLine(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                            const QColor& colour = Qt::black, bool bold = false);
    // The same for a text of any length, written by the program or the user: it takes as many
    // lines as the rectangle holds, from the bottom up, and is elided past them (FittingLabel).
    static FittingLabel* fittedText(QWidget* parent, const QString& name, const QString& text,
                                    const QRect& geometry, const QColor& colour, bool bold);
    // The height of a line of those texts.
    static int textLineHeight();
};
