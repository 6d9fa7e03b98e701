#pragma once

#include "platform/TForm.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class ResultListPanel;

// The record search: criteria in up to ten boxes, then the sorted list of the matching records.
class TfrmTrovaDatabase : public TForm
{
    Q_OBJECT
public:
    explicit TfrmTrovaDatabase(QWidget* owner = nullptr);

    static constexpr int criteriaCount = 10;

    // The hidden parameter label: the caller writes the mode word "database" into it.
    QLabel* lblMemory() const { return m_lblMemory; }

    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void btnTrovaClick();
    void lstRecordsDblClick();
    void btnStampaClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();
    void buildCriteria();

    QWidget* m_panAvvio = nullptr;
    ResultListPanel* m_panContainer = nullptr;
    std::array<QLineEdit*, criteriaCount> m_boxes{};
    std::array<QLabel*, 6> m_titles{};
    QLabel* m_lblMemory = nullptr;
    QLabel* m_lblConta = nullptr;
    QLabel* m_lblAttendere = nullptr;
    QPushButton* m_btnCerca = nullptr;

    // The lower-cased text of the last find, one for every search window while the program runs.
    static QString s_lastFind;
};
