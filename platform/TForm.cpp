#include "platform/TForm.h"

#include "platform/Guard.h"
#include "platform/PasteRules.h"
#include "platform/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTimer>

namespace {
TForm::ModalInterceptor g_interceptor;

bool isReturn(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Return or Enter on a focused push button of one of the program's windows presses it. It watches
// the whole application because buttons are made by every window in every way; the message boxes
// and the standard dialogs keep their own default buttons.
class ButtonReturnFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !isReturn(static_cast<QKeyEvent*>(event)) || !qobject_cast<TForm*>(button->window()))
            return false;
        if (button->isEnabled())
            button->click();
        return true;
    }
};

// Every edit box of the program's windows holds one line, however its text arrives: the rule is
// given to each box as it is made ready to be shown, the boxes that Qt makes itself (a combo's,
// a grid cell's editor) included.
class OneLineBoxes : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* box = qobject_cast<QLineEdit*>(watched); box && qobject_cast<TForm*>(box->window()))
                Ui::keepOnOneLine(box);
        return false;
    }
};

// Installs a filter of the whole application once, the first time a window is made.
template <class Filter> void watchApplication()
{
    static Filter* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
}

// The application's style with a clear frame inside the push button that has the focus, so that
// the button Return would press is plain to see.
class FocusFrameStyle : public QProxyStyle
{
public:
    static void install()
    {
        if (qApp && !dynamic_cast<FocusFrameStyle*>(QApplication::style()))
            QApplication::setStyle(new FocusFrameStyle);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(3, 3, -3, -3), 2, 2);
        painter->restore();
    }
};

} // namespace

TForm::TForm(QWidget* owner) : QDialog(owner)
{
    setModal(false);
    watchApplication<ButtonReturnFilter>();
    watchApplication<OneLineBoxes>();
    FocusFrameStyle::install();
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

QScrollArea* TForm::scrolling(QWidget* content)
{
    auto* area = new QScrollArea(content->parentWidget());
    area->setObjectName(content->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(content);
    content->setAutoFillBackground(false); // after setWidget, which turns it on
    return area;
}

const QStringList& TForm::cancelCommandNames()
{
    static const QStringList names{QStringLiteral("btnAnnulla"), QStringLiteral("btnChiudi"),
                                   QStringLiteral("cmdEsci"), QStringLiteral("imgEsci")};
    return names;
}

void TForm::setCancelCommand(QWidget* command)
{
    m_cancelCommand = command;
}

QWidget* TForm::cancelCommand() const
{
    const auto usable = [this](QWidget* w) {
        return w->window() == this && w->isVisibleTo(this) && w->isEnabled();
    };
    if (m_cancelCommand)
        return usable(m_cancelCommand) ? m_cancelCommand.data() : nullptr;
    for (const QString& name : cancelCommandNames()) {
        // A secondary window made by this one is also its child: only this window's own controls count.
        for (QWidget* w : findChildren<QWidget*>(name))
            if (usable(w))
                return w;
    }
    return nullptr;
}

bool TForm::pressCommand(QWidget* command)
{
    if (!command || !command->isEnabled())
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(command)) {
        button->click();
        return true;
    }
    const QMetaObject* meta = command->metaObject();
    const int clicked = meta->indexOfSignal("clicked()");
    return clicked >= 0 && meta->method(clicked).invoke(command, Qt::DirectConnection);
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

void TForm::place()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    switch (m_placement) {
    case Placement::Maximised:
        // The geometry too, for desktops without a window manager to honour the state.
        if (screen)
            setGeometry(screen->availableGeometry());
        setWindowState(windowState() | Qt::WindowMaximized);
        break;
    case Placement::CentredOnScreen:
        if (!m_placed && screen)
            move(screen->availableGeometry().center() - rect().center());
        break;
    case Placement::CentredOnOwner:
        if (m_placed)
            break;
        if (QWidget* owner = parentWidget())
            move(owner->window()->frameGeometry().center() - rect().center());
        else if (screen)
            move(screen->availableGeometry().center() - rect().center());
        break;
    case Placement::AsDesigned:
        break;
    }
    m_placed = true;
}

void TForm::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Showing gives the focus box a focus as by Tab, which selects its whole text with the cursor at
    // the end, so a long text would show its end. A box the program wrote to show its beginning
    // keeps the selection, turned round so that the beginning shows.
    auto* box = visible ? qobject_cast<QLineEdit*>(focusWidget()) : nullptr;
    if (box && Ui::showsBeginning(box) && box->hasSelectedText() && box->selectedText() == box->text())
        box->setSelection(int(box->text().size()), -int(box->text().size()));
}

void TForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        place();
        // Before the dialog picks a default button among its auto-default ones: none is.
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->window() == this) {
                button->setAutoDefault(false);
                button->setDefault(false);
            }
        }
        Guard::run([this] { FormShow(); });
    }
    QDialog::showEvent(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous()) {
        if (QWidget* command = cancelCommand()) {
            // The window manager asks: the window leaves by its own command, whose handler decides.
            // It runs once the window system is done with this request, which closes nothing itself.
            event->ignore();
            QTimer::singleShot(0, command, [command] { pressCommand(command); });
            return;
        }
    }
    Guard::run([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // Escape runs the window's own way out; Return reaches here only from controls that leave it
    // alone, and presses no default button.
    if (event->key() == Qt::Key_Escape) {
        if (m_escapeCancels && !event->isAutoRepeat())
            pressCommand(cancelCommand());
        event->accept();
        return;
    }
    if (isReturn(event)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
