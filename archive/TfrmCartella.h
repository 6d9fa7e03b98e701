#pragma once

#include "platform/TForm.h"

class QLabel;

// The folder of the record shown on the card: "Scheda_" and the record number, beside the
// program; created at the first use and opened in the system's file browser.
class TfrmCartella : public TForm
{
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget* owner = nullptr);

    // The hidden parameter label: the caller writes the record number into it.
    QLabel* lblMemory() const { return m_lblMemory; }

    // The record's folder for a record number: empty when the text is not a plain decimal number,
    // so that nothing outside the program's folder is ever created or opened.
    static QString folderFor(const QString& number);

    void btnApriCartellaClick();
    void btnChiudiClick();

private:
    void FormCreate();

    QLabel* m_lblMemory = nullptr;
};
