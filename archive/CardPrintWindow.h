#pragma once

#include "archive/CardReport.h"
#include "platform/Artwork.h"
#include "platform/TForm.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QRadioButton;
class PictureBox;

// The record card's print window and preview window: one window, two sets of texts. The user
// chooses whether the document carries the card's photo, then the card is printed or previewed
// and the window closes.
class CardPrintWindow : public TForm
{
    Q_OBJECT
public:
    enum class Output { Print, Preview };

    // Everything in which the two windows differ.
    struct Texts
    {
        const char* objectName;
        const char* caption;
        const char* heading;
        const char* info[3];
        const char* instructions[4];
        const char* withPhoto;
        const char* withoutPhoto;
        const char* action;
        Artwork::Icon icon; // the decorative picture
        const char* iconName;
        Output output;
    };

    CardPrintWindow(QWidget* owner, const Texts& texts);

    // The hidden parameter label: "con" or "senza".
    QLabel* lblMemory() const { return m_lblMemory; }
    // The hidden picture that receives the card's photo.
    PictureBox* imgLogo() const { return m_imgLogo; }

    void optUnoClick();
    void optDueClick();
    void btnAnnullaClick();
    void btnStampaClick();

    // The document for the mode word, filled from the record card at the time given and prepared.
    // Mode "con" is repFoto, any other word repScheda.
    Report::Template& document(const QString& mode, const QDateTime& when);
    // The rows of the record card as the document prints them (22; 24 without the photo).
    static QList<CardReport::Row> cardRows(bool withPhoto);

protected:
    void FormShow() override;

private:
    void FormCreate();

    const Texts& m_texts;
    Report::Template m_repFoto;
    Report::Template m_repScheda;
    QLabel* m_lblMemory = nullptr;
    PictureBox* m_imgLogo = nullptr;
    PictureBox* m_imgBianco = nullptr;
    QRadioButton* m_optUno = nullptr;
    QRadioButton* m_optDue = nullptr;
};
