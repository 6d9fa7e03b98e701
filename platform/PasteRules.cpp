#include "platform/PasteRules.h"

#include "platform/Text.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

namespace {

// A box's cursor and selection, to be put back after an operation that moves them.
struct Selection
{
    explicit Selection(const QLineEdit* box)
        : cursor(box->cursorPosition()), start(box->selectionStart()), length(box->selectionLength())
    {}
    void restore(QLineEdit* box) const
    {
        if (length == 0)
            box->setCursorPosition(cursor);
        else if (cursor == start)
            box->setSelection(start + length, -length);
        else
            box->setSelection(start, length);
    }
    int cursor;
    int start;
    int length;
};

// The rules of one box. As the box's validator it holds on one line whatever reaches the box (a
// text the program writes, a route of Qt's own); Qt then starts the box's undo history afresh.
// The usual pastes and drops are therefore made here, with their text already made ready, so that
// Ctrl+Z takes them back.
class BoxRules : public QValidator
{
public:
    // The box's rules, made the first time one is asked for.
    static BoxRules* of(QLineEdit* box)
    {
        for (QObject* child : box->children())
            if (auto* rules = dynamic_cast<BoxRules*>(child))
                return rules;
        return new BoxRules(box);
    }

    State validate(QString& input, int& pos) const override
    {
        if (!m_box->isReadOnly())
            input = Text::oneLine(input, &pos);
        return Acceptable;
    }

    void setDigitsOnly() { m_digitsOnly = true; }
    void keepSpelling() { m_composes = false; }

    void limitTyping(int limit)
    {
        if (m_limit < 0)
            connect(m_box, &QLineEdit::textChanged, this, &BoxRules::followText);
        m_limit = limit;
        followText();
    }
    void setWholeText(const QString& text)
    {
        if (m_limit >= 0 && text.size() > m_box->maxLength())
            m_box->setMaxLength(int(text.size()));
        m_box->setText(text);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only the events handled here are looked at: the box itself is touched for nothing else
        // (it sends others while it is being destroyed, when it is a QLineEdit no longer).
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::MouseButtonRelease && type != QEvent::ContextMenu &&
            type != QEvent::Drop)
            return false;
        if (m_box->isReadOnly() || m_redispatching)
            return false;
        switch (type) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            m_box->deselect();
            paste(QClipboard::Selection);
            return true;
        case QEvent::ContextMenu:
            contextMenu(static_cast<QContextMenuEvent*>(event));
            return true;
        case QEvent::Drop:
            return drop(static_cast<QDropEvent*>(event));
        default:
            return false;
        }
    }

private:
    explicit BoxRules(QLineEdit* box) : QValidator(box), m_box(box)
    {
        box->installEventFilter(this);
        if (!box->validator())
            box->setValidator(this);
    }

    bool keyPress(const QKeyEvent* key)
    {
        if (key->matches(QKeySequence::Paste)) {
            paste(QClipboard::Clipboard);
            return true;
        }
        if (!m_digitsOnly)
            return false;
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            break;
        }
        const QString text = key->text();
        const bool digit =
            text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
        return !digit;
    }

    void contextMenu(const QContextMenuEvent* event)
    {
        QMenu* menu = m_box->createStandardContextMenu();
        // The menu's paste command, known by its caption (shortcut aside) in Qt's own words.
        const QString pasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteCaption) {
                disconnect(action, &QAction::triggered, m_box, nullptr);
                connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
            }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

    // What the box takes of a text pasted or dropped in place of its selection.
    QString arriving(const QString& text) const
    {
        const qsizetype room =
            qMax<qsizetype>(0, m_box->maxLength() - (m_box->text().size() - m_box->selectedText().size()));
        QString ready;
        if (m_digitsOnly) {
            for (QChar c : text) {
                if (ready.size() == room)
                    break;
                if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                    ready += c;
            }
            return ready;
        }
        // A whole document pasted by mistake is looked at no further than the room can take: the
        // rules make a text shorter by a few characters in a line or a letter at most.
        ready = Text::oneLine(text.first(qMin(text.size(), 4 * room + 16)));
        if (m_composes)
            ready = ready.normalized(QString::NormalizationForm_C);
        if (ready.size() > room) {
            ready.truncate(room);
            if (!ready.isEmpty() && ready.back().isHighSurrogate())
                ready.chop(1); // never half a character
        }
        return ready;
    }

    void paste(QClipboard::Mode mode)
    {
        const QString text = arriving(QGuiApplication::clipboard()->text(mode));
        if (text.isEmpty() && !m_box->hasSelectedText())
            return;
        endUndoStep();
        m_box->insert(text);
        endUndoStep();
    }

    // A drop from elsewhere goes in as Qt drops text, with its text made ready first; a text moved
    // within the box is the box's own already.
    bool drop(QDropEvent* event)
    {
        if (!event->mimeData()->hasText() || event->source() == m_box)
            return false;
        QMimeData ready;
        ready.setText(arriving(event->mimeData()->text()));
        if (ready.text().isEmpty()) {
            event->ignore(); // nothing of it goes in: the source keeps what it had
            return true;
        }
        QDropEvent copy(event->position(), event->possibleActions(), &ready, event->buttons(),
                        event->modifiers());
        copy.setDropAction(event->dropAction());
        m_redispatching = true;
        QCoreApplication::sendEvent(m_box, &copy);
        m_redispatching = false;
        event->setDropAction(copy.dropAction());
        event->setAccepted(copy.isAccepted());
        return true;
    }

    // Makes what follows a step of its own in the box's undo history, as Qt's own paste does:
    // moving the cursor ends the step being typed. The cursor and the selection stay as they were.
    void endUndoStep()
    {
        if (m_box->text().isEmpty())
            return; // nothing typed to keep apart
        const Selection kept(m_box);
        m_box->setCursorPosition(kept.cursor > 0 ? kept.cursor - 1 : kept.cursor + 1);
        kept.restore(m_box);
    }

    // The typing limit, or the program's longer text while the box holds one. Setting a box's
    // maximum length starts its undo history afresh and moves its cursor: it is set only when it
    // changes, and the cursor and selection are put back.
    void followText()
    {
        const int wanted = qMax(m_limit, int(m_box->text().size()));
        if (wanted == m_box->maxLength())
            return;
        const Selection kept(m_box);
        m_box->setMaxLength(wanted);
        kept.restore(m_box);
    }

    QLineEdit* m_box;
    bool m_digitsOnly = false;
    bool m_composes = true;
    bool m_redispatching = false;
    int m_limit = -1; // none set: the box's own maximum length stands
};

} // namespace

void Ui::keepOnOneLine(QLineEdit* box)
{
    BoxRules::of(box);
}

void Ui::digitsOnly(QLineEdit* box)
{
    BoxRules::of(box)->setDigitsOnly();
}

void Ui::keepSpelling(QLineEdit* box)
{
    BoxRules::of(box)->keepSpelling();
}

void Ui::limitTyping(QLineEdit* box, int limit)
{
    BoxRules::of(box)->limitTyping(limit);
}

void Ui::setWholeText(QLineEdit* box, const QString& text)
{
    BoxRules::of(box)->setWholeText(text);
}
