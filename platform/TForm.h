#pragma once

#include <QDialog>
#include <functional>
#include <memory>

// Base of every window of the program.
//
// Main windows are made once at start and shown / hidden; secondary windows are made fresh per
// use with TForm::showModal<T>(owner, setup). FormShow runs at every showing and FormClose at
// every closing, both behind the handler guard.
class TForm : public QDialog
{
    Q_OBJECT
public:
    enum class Placement { AsDesigned, Maximised, CentredOnScreen, CentredOnOwner };

    explicit TForm(QWidget* owner = nullptr);

    void setPlacement(Placement placement) { m_placement = placement; }
    // Fixed border, no close, minimise or zoom box.
    void setFixedDialogBorder(const QSize& clientSize);
    // A main window: sizeable, with minimise, zoom and close boxes, shown maximised.
    void setMainWindowFrame();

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

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Placement m_placement = Placement::AsDesigned;
};
