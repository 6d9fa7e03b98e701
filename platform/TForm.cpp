#include "platform/TForm.h"

#include "platform/Guard.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {
TForm::ModalInterceptor g_interceptor;
}

TForm::TForm(QWidget* owner) : QDialog(owner)
{
    setModal(false);
}

void TForm::setFixedDialogBorder(const QSize& clientSize)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(clientSize);
}

void TForm::setMainWindowFrame()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setPlacement(Placement::Maximised);
}

void TForm::execModal(QDialog& dialog)
{
    if (g_interceptor) {
        auto interceptor = g_interceptor;
        interceptor(dialog);
        return;
    }
    dialog.exec();
}

void TForm::setModalInterceptor(ModalInterceptor interceptor)
{
    g_interceptor = std::move(interceptor);
}

void TForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        switch (m_placement) {
        case Placement::Maximised:
            // The geometry too, for desktops without a window manager to honour the state.
            if (QScreen* screen = QGuiApplication::primaryScreen())
                setGeometry(screen->availableGeometry());
            setWindowState(windowState() | Qt::WindowMaximized);
            break;
        case Placement::CentredOnScreen:
            if (QScreen* screen = QGuiApplication::primaryScreen())
                move(screen->availableGeometry().center() - rect().center());
            break;
        case Placement::CentredOnOwner:
            if (QWidget* owner = parentWidget())
                move(owner->window()->frameGeometry().center() - rect().center());
            else if (QScreen* screen = QGuiApplication::primaryScreen())
                move(screen->availableGeometry().center() - rect().center());
            break;
        case Placement::AsDesigned:
            break;
        }
        Guard::run([this] { FormShow(); });
    }
    QDialog::showEvent(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    Guard::run([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the program's windows, and Return does not press a default button:
    // each window decides what its keys do.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
