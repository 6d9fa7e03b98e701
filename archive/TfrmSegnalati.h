#pragma once

#include "platform/TForm.h"

class ResultListPanel;

// The flagged list: every record whose flag is "Sì", sorted, filled when the window is shown.
class TfrmSegnalati : public TForm
{
    Q_OBJECT
public:
    explicit TfrmSegnalati(QWidget* owner = nullptr);

    void btnTrovaClick();
    void lstRecordsDblClick();
    void btnStampaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();

    ResultListPanel* m_panContainer = nullptr;

    // The lower-cased text of the last find, one for every flagged list while the program runs.
    static QString s_lastFind;
};
