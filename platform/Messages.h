#pragma once

#include <QList>
#include <QString>

// Every message box of the program goes through here, so that tests can record them and
// script the answers instead of blocking on a real box.
namespace Msg {

enum class Kind { Warning, Information, Error, Confirmation, Plain };

// Warning, information and error boxes: centred, buttons OK and Cancel, answer not examined.
void warning(const QString& text);
void information(const QString& text);
void error(const QString& text);
// Yes / No; true unless the answer is No.
bool confirm(const QString& text);
// No icon, the single button OK.
void plain(const QString& text);

struct Message
{
    Kind kind;
    QString text;
};

// While a Recorder lives, boxes are not shown: they are recorded, and confirmations take the
// scripted answers in order (Yes when none is left).
class Recorder
{
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    QList<Message> messages;
    QList<bool> answers;

    void clear() { messages.clear(); }
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
    QStringList texts() const;
};

} // namespace Msg
