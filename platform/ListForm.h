#pragma once

#include "platform/ResultList.h"
#include "platform/TForm.h"

class ResultListPanel;

// A list window filled when it is shown (the flagged records, the customers to recontact): the
// result panel alone, no count. A window reads its file and loads a double-clicked line.
class ListForm : public TForm
{
    Q_OBJECT
public:
    struct Setup
    {
        const char* objectName;
        const char* caption;
        const char* printTitle;
        QString* lastFind; // kept while the program runs
    };

    ListForm(QWidget* owner, const Setup& setup);

    void btnTrovaClick();
    void lstRecordsDblClick();
    void btnStampaClick();
    void btnChiudiClick();

protected:
    // Appends the lines of the window's records to found; throws on a file failure, keeping
    // what was found before it.
    virtual void fillFromFile(ResultLines& found) = 0;
    // Shows record `number` of the window's file on its card; silent on failure.
    virtual void load(qint32 number) = 0;

    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();

    Setup m_setup;
    ResultListPanel* m_panContainer = nullptr;
};
