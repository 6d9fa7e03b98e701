/*
 * Shows every message box of the program or, while a Recorder lives, records it instead. Each
 * public function picks a Kind; show looks up that Kind's title, icon and buttons in a table,
 * gives the buttons Italian captions, centres the box on the primary screen and runs it modally,
 * returning the button pressed.
 */
#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {
// The live Recorder, if any; each Recorder's constructor sets it, replacing any earlier one.
Msg::Recorder* g_recorder = nullptr;

// The title, icon and buttons of each kind of box, in the order of Msg::Kind.
struct BoxLook
{
    QString title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

const BoxLook& boxLook(Msg::Kind kind)
{
    // The entries must stay in the order of Msg::Kind, because the Kind's integer value indexes
    // this array.
    static const BoxLook looks[] = {
        {QStringLiteral("Attenzione"), QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel},
        {QStringLiteral("Informazione"), QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel},
        {QStringLiteral("Errore"), QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel},
        {QStringLiteral("Conferma"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
        {QStringLiteral("Faldoria"), QMessageBox::NoIcon, QMessageBox::Ok},
    };
    return looks[int(kind)];
}

QMessageBox::StandardButton show(Msg::Kind kind, const QString& text)
{
    if (g_recorder) {
        g_recorder->messages.append({kind, text});
        if (kind != Msg::Kind::Confirmation)
            return QMessageBox::Ok;
        const bool yes = g_recorder->answers.isEmpty() ? true : g_recorder->answers.takeFirst();
        return yes ? QMessageBox::Yes : QMessageBox::No;
    }
    // Parented to the active window so that it is modal over it; with no active window the box has
    // no parent.
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    const BoxLook& look = boxLook(kind);
    box.setWindowTitle(look.title);
    box.setIcon(look.icon);
    box.setStandardButtons(look.buttons);
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("Annulla"));
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("Sì"));
    if (QAbstractButton* no = box.button(QMessageBox::No))
        no->setText(QStringLiteral("No"));
    box.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
} // namespace

void Msg::warning(const QString& text)
{
    show(Kind::Warning, text);
}
void Msg::information(const QString& text)
{
    show(Kind::Information, text);
}
void Msg::error(const QString& text)
{
    show(Kind::Error, text);
}
bool Msg::confirm(const QString& text)
{
    return show(Kind::Confirmation, text) != QMessageBox::No;
}
void Msg::plain(const QString& text)
{
    show(Kind::Plain, text);
}

Msg::Recorder::Recorder()
{
    g_recorder = this;
}

Msg::Recorder::~Recorder()
{
    // Checked so that a Recorder replaced by a newer one does not clear the newer one's hook when
    // it dies.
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
