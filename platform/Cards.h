#pragma once

#include "platform/RecordFile.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
namespace Ui {
class HintLine;
}

// The machinery both card windows share: a card is a table of boxes over the fields of one
// fixed-size record, a check box stored as "Sì" / "No", six hidden attachment labels and the
// position label. From the table come loading, storing and clearing the card, the Return chain,
// the highlight frames, the key normalisations and the digit filter; the navigation, save and
// duplicate commands run the same steps on either card's record file.
namespace Cards {

// What a box does to its own text while the user types.
enum class Norm {
    None,
    TrimUpperOnKey,        // trimmed, then upper-cased after every key release
    TrimUpperOnKeyAndExit, // the same, also when the box loses the focus
    UpperOnKey,            // upper-cased after every key release, not trimmed
    TrimOnKeyAndExit,      // trimmed after every key release and when the box loses the focus
    Digits                 // only digits and the editing keys get through
};

// Where a text lives in the record: byte offset and width of its field.
struct Field
{
    std::size_t offset;
    int width;
};
#define CARD_FIELD(Record, member)                                                                           \
    Cards::Field                                                                                             \
    {                                                                                                        \
        offsetof(Record, member), decltype(Record::member)::width                                            \
    }

// One box of the card, in the order of the record's fields. Return moves to the next row; the
// last row leads back to the first. The box's maximum length is its field's width.
struct Box
{
    const char* name; // edit box or editable combo box
    Field field;
    Norm norm;
    const char* frame;   // its highlight frame, made here unless the window already has one
    const char* caption; // the label above it, by which messages name the box
};

// A hidden label that carries a field between loading and saving (attachment paths and texts),
// and the caption of the box of the attachments window where the user edits it.
struct Hidden
{
    const char* name;
    Field field;
    const char* caption; // UTF-8
    bool path;           // a file's name, stored exactly as the file system spells it
};

// The six attachment labels of a card whose record has the fields File01 to File03 and Desc01
// to Desc03, captioned as in the attachments window.
template <class Record> constexpr std::array<Hidden, 6> attachmentLabels()
{
    return {{
        {"lblFile01", CARD_FIELD(Record, File01), "Percorso 1° file allegato", true},
        {"lblFile02", CARD_FIELD(Record, File02), "Percorso 2° file allegato", true},
        {"lblFile03", CARD_FIELD(Record, File03), "Percorso 3° file allegato", true},
        {"lblDesc01", CARD_FIELD(Record, Desc01), "Descrizione 1° file allegato", false},
        {"lblDesc02", CARD_FIELD(Record, Desc02), "Descrizione 2° file allegato", false},
        {"lblDesc03", CARD_FIELD(Record, Desc03), "Descrizione 3° file allegato", false},
    }};
}

// A box that must not be empty for a save, with the warning shown when it is.
struct Required
{
    const char* box;
    const char* warning;
};

// A control and the text the hint line shows while the mouse is over it.
struct Hint
{
    const char* control;
    const char* text;
};

// Everything that makes one card: its boxes, hidden labels, flag, required boxes, record size,
// file opener, access-failure text and frame margin.
struct Description
{
    std::span<const Box> boxes;
    std::span<const Hidden> hidden;
    const char* flagBox; // the check box stored in `flag`
    Field flag;
    std::span<const Required> required;
    qint64 recordSize;
    std::function<RecordFile()> open; // the card's record file, by the one opening rule
    QString accessFailure;            // shown in an error box when the file cannot be used
    int frameMargin = 3;              // how far a highlight frame reaches beyond its box
};

// What a card does beyond the shared steps; all but showRecord may be left empty.
struct Hooks
{
    std::function<void()> resetExtras;                         // New and Duplicate (a photo, say)
    std::function<void(const QByteArray&, qint32)> showRecord; // navigation: the card's own load
    std::function<void()> afterSave;                           // after the record was written
};

// Characters for a message, one blank apart: each as it is, or as its code ("U+200B", "U+0301")
// where it would show as nothing (a zero-width or unusual blank pasted from elsewhere) or cannot
// stand alone (a combining accent that composes with no letter the code page has).
QString listed(const QStringList& characters);

// Hands the operating system a "mailto:" link to the trimmed address (empty: the scheme alone).
void mail(const QString& address);

// The province codes of the two province combo boxes, in list order.
const QStringList& provinceCodes();
// An editable combo box of the province codes with nothing selected; the mouse wheel changes
// it only while it has the focus.
QComboBox* provinceCombo(QWidget* parent, const QString& name);

class Machine : public QObject
{
public:
    // The controls are looked up by name among the window's children; call once the window's
    // controls exist.
    Machine(QWidget* window, Description card, Hooks hooks);

    int boxCount() const { return int(m_boxes.size()); }
    QWidget* boxWidget(int index) const { return m_boxes[std::size_t(index)]; }
    QLineEdit* box(int index) const { return m_edits[std::size_t(index)]; }
    // The box of the table named name (its line edit for a combo box).
    QLineEdit* box(const char* name) const { return box(indexOf(name)); }
    QLabel* position() const { return m_position; }

    // Hints of the table into info; the background widgets clear it.
    Ui::HintLine* hints(QLabel* info, std::span<const Hint> hints, const QList<QWidget*>& background);

    // Every box, the check box and the hidden labels emptied, the combos without selection,
    // no position, the focus on the first box.
    void newCard();
    // Shows record (recordSize bytes) as number n: trimmed texts, the check box from "Sì" / "No"
    // (anything else leaves it), hidden labels, position. Moves no focus.
    void load(const void* record, qint32 n);
    // The record the card stands for: trimmed texts cut to their fields, "Sì" or "No".
    QByteArray record() const;

    void first();
    void previous();
    void next();
    void last();
    void save();
    void duplicate();

private:
    int indexOf(const char* name) const;
    QString caption(int box) const;
    void compose();
    bool storable();
    void wire();
    template <class Body> bool withFile(Body body);
    bool count(qint32& n);
    bool countToShow(qint32& n);
    void show(qint32 number);

    QWidget* m_window;
    Description m_card;
    Hooks m_hooks;
    std::vector<QWidget*> m_boxes;
    std::vector<QLineEdit*> m_edits;
    std::vector<QLabel*> m_hidden;
    QCheckBox* m_flag = nullptr;
    QLabel* m_position = nullptr;
};

} // namespace Cards
