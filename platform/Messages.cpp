#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {
Msg::Recorder* g_recorder = nullptr;

QMessageBox::StandardButton show(Msg::Kind kind, const QString& text)
{
    if (g_recorder) {
        g_recorder->messages.append({kind, text});
        if (kind != Msg::Kind::Confirmation)
            return QMessageBox::Ok;
        const bool yes = g_recorder->answers.isEmpty() ? true : g_recorder->answers.takeFirst();
        return yes ? QMessageBox::Yes : QMessageBox::No;
    }
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    switch (kind) {
    case Msg::Kind::Warning:
        box.setWindowTitle(QStringLiteral("Attenzione"));
        box.setIcon(QMessageBox::Warning);
        break;
    case Msg::Kind::Information:
        box.setWindowTitle(QStringLiteral("Informazione"));
        box.setIcon(QMessageBox::Information);
        break;
    case Msg::Kind::Error:
        box.setWindowTitle(QStringLiteral("Errore"));
        box.setIcon(QMessageBox::Critical);
        break;
    case Msg::Kind::Confirmation:
        box.setWindowTitle(QStringLiteral("Conferma"));
        box.setIcon(QMessageBox::Question);
        break;
    case Msg::Kind::Plain:
        box.setWindowTitle(QStringLiteral("Faldoria"));
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if (kind == Msg::Kind::Confirmation) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    } else if (kind == Msg::Kind::Plain) {
        box.setStandardButtons(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    }
    if (kind == Msg::Kind::Confirmation) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
        box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    }
    box.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
} // namespace

void Msg::warning(const QString& text) { show(Kind::Warning, text); }
void Msg::information(const QString& text) { show(Kind::Information, text); }
void Msg::error(const QString& text) { show(Kind::Error, text); }
bool Msg::confirm(const QString& text) { return show(Kind::Confirmation, text) != QMessageBox::No; }
void Msg::plain(const QString& text) { show(Kind::Plain, text); }

Msg::Recorder::Recorder()
{
    g_recorder = this;
}

Msg::Recorder::~Recorder()
{
    if (g_recorder == this)
        g_recorder = nullptr;
}

QStringList Msg::Recorder::texts() const
{
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}
