#pragma once

#include "platform/TForm.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The attachments window of both cards: three attached files (full path and description each),
// chosen, cleared and opened here and written back into the hidden labels of the card that the
// mode word names ("database": the record card, "clienti": the customer card).
class TfrmAllegaCartella : public TForm
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* owner = nullptr);

    static constexpr int rowCount = 3;

    // The hidden parameter label: the caller writes the mode word into it.
    QLabel* lblMemory() const { return m_lblMemory; }
    QLineEdit* txtFile(int row) const { return m_rows[row].file; }
    QLineEdit* txtDesc(int row) const { return m_rows[row].desc; }

    // The caller's inputs: the mode word, then the six boxes from the card's hidden labels, trimmed.
    void preset(const QString& mode, const QWidget* card);

    void txtFileChange(int row);
    void btnSfogliaClick(int row);
    void btnApriClick(int row);
    void imgCancellaClick(int row);
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    struct Row
    {
        QLineEdit* file = nullptr;
        QLineEdit* desc = nullptr;
        QPushButton* open = nullptr;
    };

    std::array<Row, rowCount> m_rows{};
    QLabel* m_lblMemory = nullptr;
};
