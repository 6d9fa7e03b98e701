#pragma once

#include "platform/Messages.h"
#include "platform/TForm.h"

#include <QSize>
#include <QString>

class QLineEdit;
class QPushButton;

// What a check dialog answers for the text in its box: the message to show, and whether the
// dialog stays open for a correction (a length or empty-box warning) or closes (a verdict).
struct CheckAnswer
{
    Msg::Kind kind;
    QString text;
    bool keepOpen = false;
};

// One row of the check-dialog table: everything in which the four check dialogs differ.
struct CheckDialogRow
{
    enum class Picture { TaxCode, Emblem, Cards, Bank };

    const char* formName;    // object name of the window
    const char* caption;     // window caption (UTF-8)
    const char* label;       // lblTitolo
    const char* boxName;     // the edit box
    int maxLength;           // typing limit of the box
    bool digitsOnly;         // key filter on key press
    bool normaliseOnRelease; // trimmed, upper-cased after every key release
    const char* heading;     // banner heading
    Picture picture;         // banner icon
    QSize size;              // client size of the window
    CheckAnswer (*answer)(const QString& boxText);
};

namespace CheckDialogs {
extern const CheckDialogRow codFisc;
extern const CheckDialogRow partitaIva;
extern const CheckDialogRow carta;
extern const CheckDialogRow iban;
} // namespace CheckDialogs

// The shared check dialog: a banner, a label, the edit box, "Controlla" and "Chiudi".
// Callers make a fresh instance, preset the box (setPreset, or the box by its name), show it
// modally and destroy it; the verdict is shown in a message box and nothing comes back.
class CheckDialog : public TForm
{
    Q_OBJECT
public:
    // Writes the text into the box (the same as setting the box's text by its name before the
    // dialog is shown): it stays whole, the box's maximum length limits typing only.
    void setPreset(const QString& text);
    QLineEdit* box() const { return m_box; }

protected:
    CheckDialog(QWidget* owner, const CheckDialogRow& row);
    void FormShow() override;

private:
    void FormCreate();
    void btnControllaClick();
    void btnChiudiClick();

    const CheckDialogRow& m_row;
    QLineEdit* m_box = nullptr;
    QPushButton* m_btnControlla = nullptr;
};
