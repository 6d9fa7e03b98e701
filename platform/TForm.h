#pragma once

#include <QDialog>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>
#include <functional>
#include <memory>

// Base of every window of the program.
//
// Main windows are made once at start and shown / hidden; secondary windows are made fresh per
// use with TForm::showModal<T>(owner, setup). FormShow runs at every showing and FormClose at
// every closing, both behind the handler guard.
//
// Keys and the window manager, the same in every window:
// - A close request from the window manager (close box, Alt+F4) runs the window's own way out,
//   its cancel command, exactly as a click on it would; a window without one closes as close()
//   does (FormClose runs).
// - Escape runs the cancel command too, unless the window turns it off (setEscapeCancels).
// - Return or Enter on a focused push button presses it. No button is a default button: Return
//   elsewhere has no meaning unless a window's own key handler gives it one.
class TForm : public QDialog
{
    Q_OBJECT
public:
    enum class Placement { AsDesigned, Maximised, CentredOnScreen, CentredOnOwner };

    explicit TForm(QWidget* owner = nullptr);

    // Applied at the first showing only: a window shown again comes back where it was.
    void setPlacement(Placement placement) { m_placement = placement; }
    // Fixed border, no close, minimise or zoom box.
    void setFixedDialogBorder(const QSize& clientSize);
    // A main window: sizeable, with minimise, zoom and close boxes, shown maximised.
    void setMainWindowFrame();

    // A sizeable window's content in a scroll area: on a screen too small for it the content scrolls
    // instead of being squeezed until its controls overlap. The area has no frame, no background
    // of its own (the window's shows through) and takes no focus; content fills it whenever the
    // area is at least as large as content's least size.
    static QScrollArea* scrolling(QWidget* content);

    // The names a window's close, cancel or exit command goes by, in the order they are looked
    // for: the first visible, enabled control of the window with one of them is its cancel command.
    static const QStringList& cancelCommandNames();
    // For a window whose way out has another name (a picture that closes the window on a click).
    void setCancelCommand(QWidget* command);
    // The named command, else the first visible and enabled control named in cancelCommandNames().
    QWidget* cancelCommand() const;
    // Escape runs the cancel command (on by default). Windows whose way out ends the program or
    // drops unsaved typing without asking turn it off.
    void setEscapeCancels(bool on) { m_escapeCancels = on; }
    bool escapeCancels() const { return m_escapeCancels; }
    // Runs a command as a click on it does: a button's click, a picture's clicked signal.
    // False when the command is disabled or cannot be clicked.
    static bool pressCommand(QWidget* command);

    // A fresh instance owned by the caller: setup writes the inputs, then it is shown modally
    // and destroyed when the modal call returns.
    template <class Form> static void showModal(QWidget* owner, const std::function<void(Form&)>& setup = {})
    {
        auto form = std::make_unique<Form>(owner);
        if (setup)
            setup(*form);
        execModal(*form);
    }

    // Runs a modal window. Tests install an interceptor that drives the window instead of a
    // nested event loop; it receives the window before it has been shown.
    static void execModal(QDialog& dialog);
    using ModalInterceptor = std::function<void(QDialog&)>;
    static void setModalInterceptor(ModalInterceptor interceptor);

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}

    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place();

    Placement m_placement = Placement::AsDesigned;
    bool m_placed = false;
    bool m_escapeCancels = true;
    QPointer<QWidget> m_cancelCommand;
};
