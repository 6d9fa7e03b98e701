#pragma once

#include "platform/ResultList.h"
#include "platform/TForm.h"

#include <QList>
#include <QString>
#include <span>

class FittingLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultListPanel;

// A search window: the criteria panel panAvvio with its boxes, then, after "Cerca", the result
// panel with the sorted list of what was found. One class serves every search; a window gives
// its table of boxes, reads its file and loads a double-clicked line where it belongs.
class SearchForm : public TForm
{
    Q_OBJECT
public:
    // A criteria box: its name, the label above it with its design text, its highlight frame,
    // and its place: row and column (0 or 1) of the two-column grid, two columns wide if wide.
    struct Box
    {
        const char* box;
        const char* caption;
        const char* captionText;
        const char* frame;
        int row;
        int column;
        bool wide = false;
    };

    // The window's texts and the find text it keeps while the program runs.
    struct Setup
    {
        const char* objectName;
        const char* caption;
        const char* printTitle;
        std::span<const Box> boxes; // counted, matched and chained by Return in this order
        QString* lastFind;
        QString accessFailure; // shown in a plain box when the file cannot be searched
    };

    SearchForm(QWidget* owner, const Setup& setup);

    // The hidden parameter label: the caller writes the mode word into it.
    QLabel* lblMemory() const { return m_lblMemory; }

    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void btnTrovaClick();
    void lstRecordsDblClick();
    void btnStampaClick();

protected:
    // Reads the window's file and gives back the lines of the records the box texts (as typed,
    // in the table's order) accept. Throws on a file failure.
    virtual ResultLines searchFile(const QList<QString>& boxes) = 0;
    // Shows record `number` of the window's file where the mode word sends it; silent on failure.
    virtual void load(const QString& mode, qint32 number) = 0;

    void FormShow() override;
    void FormClose() override;

    FittingLabel* captionLabel(int box) const { return m_captions.at(box); }

private:
    void FormCreate();
    void buildCriteria(std::span<const Box> boxes);

    Setup m_setup;
    QWidget* m_panAvvio = nullptr;
    ResultListPanel* m_panContainer = nullptr;
    QList<QLineEdit*> m_boxes;
    QList<FittingLabel*> m_captions;
    QLabel* m_lblMemory = nullptr;
    QLabel* m_lblConta = nullptr;
    QLabel* m_lblAttendere = nullptr;
    QPushButton* m_btnCerca = nullptr;
};
