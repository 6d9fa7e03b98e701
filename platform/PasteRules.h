#pragma once

#include <QString>

class QLineEdit;

// What an edit box takes of a text that arrives in it. A text comes by typing, by a paste (Ctrl+V
// or Shift+Insert, the context menu's "Incolla", the middle button), by a drop, or from the
// program. The rules of a box live in one object of its own, which every rule below makes or
// finds, so they work together in whatever order a window asks for them.
//
// A pasted or dropped text is made ready before it goes in: held on one line, composed (Unicode
// NFC: a letter pasted as a plain letter and a combining accent becomes the accented letter) and
// cut at a whole character to the room the box's maximum length leaves. Each such paste is a step
// of its own in the box's undo history, as Qt's own paste is. A text the program writes is held
// on one line only, and otherwise stays as it is: it is never composed, cut or filtered.
namespace Ui {

// The longest text a box takes by typing or pasting when nothing narrower applies: Qt's own
// default, far above any name or title a person types, and short enough for every box to stay
// immediate when a whole document is pasted into it by mistake.
inline constexpr int kLongestBoxText = 32767;

// Keeps a box on one line (Text::oneLine): a line break or a tab that reaches it, by a paste, a
// drop or a text the program writes, becomes a blank, and the other control characters are
// dropped; typing never brings them. A read-only box keeps what the program writes (a file's
// path) and takes nothing from a paste; a box with a validator of its own is left to it.
void keepOnOneLine(QLineEdit* box);

// Typing lets through the digits 0-9, Backspace, Delete, the left and right arrows, Return, Enter
// and Tab; a paste or a drop brings only the digits of its text ("IT 01234567890" gives
// "01234567890"). A text the program writes stays as it is.
void digitsOnly(QLineEdit* box);

// A box whose pastes are taken as spelt, never composed: a password must match, character for
// character, the one set from an earlier paste.
void keepSpelling(QLineEdit* box);

// Typing, pasting and dropping take the box's text to limit characters at most. A longer text
// that the program writes with setWholeText (or setBoxText) stays whole; the limit then follows
// the text down as the user deletes, and nothing more can be added until it is back under it.
void limitTyping(QLineEdit* box, int limit);
// Writes a text from the program into a box, whole whatever the box's typing limit.
void setWholeText(QLineEdit* box, const QString& text);

} // namespace Ui
