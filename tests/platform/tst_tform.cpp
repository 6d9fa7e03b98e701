// The window base: what a close request from the window manager, Escape and Return do in every
// window, found by the names of the window's own commands.
#include "platform/TForm.h"
#include "platform/Widgets.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with the commands a test asks for; every handler only counts, none closes the window.
class Window : public TForm
{
public:
    explicit Window(QWidget* owner = nullptr) : TForm(owner) { new QVBoxLayout(this); }

    QPushButton* button(const QString& name)
    {
        auto* b = new QPushButton(name, this); // autoDefault in a dialog unless told otherwise
        b->setObjectName(name);
        layout()->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, name] { pressed << name; });
        return b;
    }
    PictureCommand* picture(const QString& name)
    {
        auto* p = new PictureCommand(this, name);
        p->setText(name);
        layout()->addWidget(p);
        connect(p, &PictureCommand::clicked, this, [this, name] { pressed << name; });
        return p;
    }

    QStringList pressed;
    int closings = 0;

protected:
    void FormClose() override { ++closings; }
};

} // namespace

class TestTForm : public QObject
{
    Q_OBJECT

private slots:
    // The close request and Escape press the window's own way out and leave the rest to its handler.
    void cancelCommand_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Annulla") << QStringList{"btnApplica", "btnAnnulla"} << QStringList{} << "btnAnnulla";
        QTest::newRow("Chiudi") << QStringList{"btnStampa", "btnChiudi"} << QStringList{} << "btnChiudi";
        QTest::newRow("exit button") << QStringList{"cmdOK", "cmdEsci"} << QStringList{} << "cmdEsci";
        QTest::newRow("the visible one of two panels")
            << QStringList{"btnAnnulla", "btnChiudi"} << QStringList{"btnAnnulla"} << "btnChiudi";
    }
    void cancelCommand()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, hidden);
        QFETCH(QString, expected);
        for (const bool escape : {false, true}) {
            Window w;
            for (const QString& name : buttons)
                w.button(name)->setVisible(!hidden.contains(name));
            w.show();
            if (escape)
                QTest::keyClick(&w, Qt::Key_Escape);
            else
                closeFromWindowManager(&w);
            QCOMPARE(w.pressed, QStringList{expected});
            // The handler decides: this one does not close, so the window stays and is not closed.
            QVERIFY(w.isVisible());
            QCOMPARE(w.closings, 0);
        }
    }

    void exitPictureAndNamedCommand()
    {
        Window w;
        w.picture(QStringLiteral("imgEsci"));
        w.show();
        closeFromWindowManager(&w);
        QCOMPARE(w.pressed, QStringList{"imgEsci"});

        Window zoom;
        zoom.setCancelCommand(zoom.picture(QStringLiteral("imgFoto")));
        zoom.button(QStringLiteral("btnChiudi"));
        zoom.show();
        QTest::keyClick(&zoom, Qt::Key_Escape);
        QCOMPARE(zoom.pressed, QStringList{"imgFoto"});
    }

    // Without a usable command of its own the window closes as close() does.
    void withoutCancelCommandTheWindowCloses()
    {
        Window w;
        w.button(QStringLiteral("btnApplica"));
        w.button(QStringLiteral("btnAnnulla"))->setEnabled(false);
        w.show();
        closeFromWindowManager(&w);
        QVERIFY(w.pressed.isEmpty());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.closings, 1);
        // Escape closes nothing there.
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
    }

    // A window made by this one is its child: its commands are not this window's.
    void commandsOfAnOwnedWindowDoNotCount()
    {
        Window owner;
        owner.button(QStringLiteral("btnApplica"));
        Window secondary(&owner);
        secondary.button(QStringLiteral("btnChiudi"));
        owner.show();
        secondary.show();
        QCOMPARE(owner.cancelCommand(), nullptr);
        QVERIFY(secondary.cancelCommand());
    }

    void escapeCanBeTurnedOff()
    {
        Window w;
        w.picture(QStringLiteral("cmdEsci"));
        w.setEscapeCancels(false);
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.pressed.isEmpty());
        closeFromWindowManager(&w); // the window manager's request still leaves by the command
        QCOMPARE(w.pressed, QStringList{"cmdEsci"});
    }

    // Return presses the focused button, whatever made it; a box's Return that moves the focus onto
    // a button does not press it. No button is drawn or acts as a default button.
    void returnPressesTheFocusedButtonOnly()
    {
        Window w;
        auto* box = new QLineEdit(&w);
        w.layout()->addWidget(box);
        QPushButton* trova = w.button(QStringLiteral("btnTrova"));
        QPushButton* other = w.button(QStringLiteral("btnStampa"));
        Ui::returnChain({{box, trova}});
        w.show();
        QApplication::setActiveWindow(&w);
        for (QPushButton* b : {trova, other}) {
            QVERIFY(!b->autoDefault());
            QVERIFY(!b->isDefault());
        }
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(w.pressed.isEmpty());
        QCOMPARE(QApplication::focusWidget(), trova);
        QTest::keyClick(trova, Qt::Key_Return);
        QCOMPARE(w.pressed, QStringList{"btnTrova"});
        QTest::keyClick(trova, Qt::Key_Enter);
        QCOMPARE(w.pressed.size(), 2);
        trova->setEnabled(false);
        QTest::keyClick(trova, Qt::Key_Return);
        QCOMPARE(w.pressed.size(), 2);
    }

    // A paste into a box of a window, anywhere in its text, is held on one line and leaves the
    // cursor after what was pasted; a text the program writes is held so too, except in a
    // read-only box, which keeps what it is given (a file's path may hold any character).
    void boxesHoldOneLine_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from"); // cursor, or start of the selection
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        QTest::newRow("inside the text") << "inizio fine" << 7 << 0 << "a\r\nb\t"
                                         << "inizio a b fine" << 11;
        QTest::newRow("over a selection") << "uno due tre" << 4 << 3 << "x\n\ny"
                                          << "uno x  y tre" << 8;
        QTest::newRow("control characters dropped")
            << "ab" << 1 << 0 << QString("\x01") + QChar(0) + "-" + QChar(0x7F) << "a-b" << 2;
        QTest::newRow("nothing to change") << "ab" << 2 << 0 << "c d"
                                           << "abc d" << 5;
    }
    void boxesHoldOneLine()
    {
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, selected);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        Window w;
        auto* box = new QLineEdit(&w);
        auto* path = new QLineEdit(&w);
        path->setReadOnly(true);
        w.layout()->addWidget(box);
        w.layout()->addWidget(path);
        showActive(&w);
        box->setFocus();
        QTest::keyClicks(box, before); // typed: the paste is its own step to take back
        const auto place = [&] {
            box->setSelection(from, selected);
            if (!selected)
                box->setCursorPosition(from);
        };
        place();
        QGuiApplication::clipboard()->setText(pasted);

        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(box->text(), after);
        QCOMPARE(box->cursorPosition(), cursor);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); // the paste is taken back whole
        QCOMPARE(box->text(), before);

        // The context menu's "Incolla" pastes alike.
        place();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(box, &request);
        auto* menu = box->findChild<QMenu*>();
        QVERIFY(menu);
        QAction* incolla = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Incolla")) ||
                action->text().startsWith(QLatin1String("&Paste")))
                incolla = action;
        QVERIFY(incolla);
        incolla->trigger();
        menu->close();
        QCOMPARE(box->text(), after);
        QCOMPARE(box->cursorPosition(), cursor);
        QVERIFY(box->isUndoAvailable());
        box->setText("x\r\ny\tz");
        QCOMPARE(box->text(), QStringLiteral("x y z"));
        path->setText("/tmp/a\nb\t.pdf");
        QCOMPARE(path->text(), QStringLiteral("/tmp/a\nb\t.pdf"));
    }

    // A digits-only box lets no pasting key through, made so before or after it is first shown.
    void digitsOnlyBoxTakesNoPastingKey()
    {
        Window w;
        auto* before = new QLineEdit(&w);
        auto* after = new QLineEdit(&w);
        w.layout()->addWidget(before);
        w.layout()->addWidget(after);
        Ui::digitsOnly(before);
        showActive(&w);
        Ui::digitsOnly(after);
        QGuiApplication::clipboard()->setText(QStringLiteral("12\n34"));
        for (QLineEdit* box : {before, after}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            QTest::keyClicks(box, QStringLiteral("5x6"));
            QCOMPARE(box->text(), QStringLiteral("56"));
        }
    }

    // A centred window is centred when first shown; shown again it comes back where it was.
    void centredOnceThenWhereItWas()
    {
        Window w;
        w.setFixedSize(300, 200);
        w.setPlacement(TForm::Placement::CentredOnScreen);
        w.show();
        const QPoint centred = w.pos();
        QVERIFY((w.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center())
                    .manhattanLength() <= 4);
        w.move(centred + QPoint(40, 20));
        w.hide();
        w.show();
        QCOMPARE(w.pos(), centred + QPoint(40, 20));
    }
};

QTEST_MAIN(TestTForm)
#include "tst_tform.moc"
