#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <string>

// A failure of a platform operation, carrying the runtime's message for the user.
class RuntimeError : public std::exception
{
public:
    explicit RuntimeError(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// Ends the current handler without any message.
struct SilentAbort
{
};

namespace Guard {

// Runs one event handler. A RuntimeError (or any std::exception) is shown in a plain message
// box and ends the handler; a SilentAbort ends it quietly. Nothing escapes into Qt.
void run(const std::function<void()>& handler);

} // namespace Guard

// Wraps a member handler for connect(): connect(btn, &QPushButton::clicked, this, guarded(this,
// &X::cmdOKClick));
template <class Obj> auto guarded(Obj* obj, void (Obj::*handler)())
{
    return [obj, handler]() { Guard::run([&] { (obj->*handler)(); }); };
}
