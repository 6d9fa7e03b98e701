// The window base: what a close request from the window manager, Escape and Return do in every
// window, found by the names of the window's own commands.
#include "platform/PasteRules.h"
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

    // A paste into a box of a window, anywhere in its text, is held on one line, composed, and
    // leaves the cursor after what was pasted, by every route; by the keys and the menu it is a
    // step of its own in the box's undo history, apart from the typing before and after it. A text
    // the program writes is held on one line too, except in a read-only box, which keeps what it
    // is given (a file's path may hold any character) and takes nothing from a paste.
    void boxesHoldOneLine_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from"); // cursor, or start of the selection
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        const QString nul(QChar(0)), del(QChar(0x7F)), nel(QChar(0x85));
        QTest::newRow("inside the text") << "inizio fine" << 7 << 0 << "a\r\nb\t"
                                         << "inizio a b fine" << 11;
        QTest::newRow("over a selection") << "uno due tre" << 4 << 3 << "x\n\ny"
                                          << "uno x  y tre" << 8;
        QTest::newRow("control characters dropped")
            << "ab" << 1 << 0 << QString("\x01") + nul + "-" + del << "a-b" << 2;
        QTest::newRow("nothing to change") << "ab" << 2 << 0 << "c d"
                                           << "abc d" << 5;
        QTest::newRow("at the start, before typed text") << "fine" << 0 << 0 << "a\r\nb "
                                                         << "a b fine" << 4;
        QTest::newRow("every line break code a blank, C1 controls dropped")
            << "()" << 1 << 0 << "a\vb\fc" + nel + "d" + QChar(0x80) + QChar(0x81) + "e" + QChar(0x9F)
            << "(a b c de)" << 9;
        QTest::newRow("only controls: the selection goes") << "uno due tre" << 4 << 4 << "\x01\x02"
                                                           << "uno tre" << 4;
        QTest::newRow("decomposed accents composed")
            << "[]" << 1 << 0 << QString::fromUtf8("caffe\u0300 Forli\u0300")
            << QString::fromUtf8("[caffè Forlì]") << 12;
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
        QGuiApplication::clipboard()->setText(pasted);
        const auto place = [&] {
            box->setSelection(from, selected);
            if (!selected)
                box->setCursorPosition(from);
        };
        for (const PasteRoute route : {PasteRoute::CtrlV, PasteRoute::ShiftInsert, PasteRoute::Menu,
                                       PasteRoute::QtPaste, PasteRoute::Drop}) {
            if (route == PasteRoute::Drop && selected)
                continue; // a drop goes in where it is dropped, leaving the selection be
            if (route == PasteRoute::QtPaste && after != after.normalized(QString::NormalizationForm_D))
                continue; // no user's route: held on one line as a program's text is, not composed
            const int routeNumber = int(route);
            box->clear();
            box->setFocus();
            QTest::keyClicks(box, before); // typed: a paste is a step of its own to take back
            place();

            pasteInto(box, route);

            QVERIFY2(box->text() == after,
                     qPrintable(QStringLiteral("route %1: \"%2\"").arg(routeNumber).arg(box->text())));
            QVERIFY2(box->cursorPosition() == cursor,
                     qPrintable(QStringLiteral("route %1").arg(routeNumber)));
            if (route == PasteRoute::CtrlV || route == PasteRoute::Menu) {
                QTest::keyClicks(box, QStringLiteral("!")); // typing after the paste is a step of its own
                QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
                QCOMPARE(box->text(), after);
                QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); // the paste is taken back whole
                QCOMPARE(box->text(), before);
            }
        }

        box->setText("x\r\ny\tz" + QString(QChar(0x85)) + "w");
        QCOMPARE(box->text(), QStringLiteral("x y z w"));
        box->setText(QString::fromUtf8("e\u0301")); // the program's text is not composed
        QCOMPARE(box->text(), QString::fromUtf8("e\u0301"));
        path->setText("/tmp/a\nb\t.pdf");
        QCOMPARE(path->text(), QStringLiteral("/tmp/a\nb\t.pdf"));
        path->setFocus();
        pasteInto(path, PasteRoute::CtrlV);
        QCOMPARE(path->text(), QStringLiteral("/tmp/a\nb\t.pdf"));
    }

    // A pasted or dropped text goes in up to the box's maximum length, counted in composed letters
    // and never cutting a character in two; a longer text the program writes stays whole, and the
    // limit then follows it down as the user deletes.
    void pasteIsCutToTheRoomLeft_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("cut at the limit") << "ab"
                                          << "cdefg"
                                          << "abcde";
        QTest::newRow("composed letters counted")
            << "ab" << QString::fromUtf8("ce\u0301f") << QString::fromUtf8("abcéf");
        QTest::newRow("never half an emoji") << "abc" << QString::fromUtf8("d😀") << "abcd";
        QTest::newRow("no room") << "abcde"
                                 << "f"
                                 << "abcde";
    }
    void pasteIsCutToTheRoomLeft()
    {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        Window w;
        auto* box = new QLineEdit(&w);
        w.layout()->addWidget(box);
        Ui::limitTyping(box, 5);
        showActive(&w);
        QGuiApplication::clipboard()->setText(pasted);
        for (const PasteRoute route : {PasteRoute::CtrlV, PasteRoute::Menu, PasteRoute::Drop}) {
            box->setText(before);
            box->setFocus();
            box->setCursorPosition(int(before.size()));
            pasteInto(box, route);
            QCOMPARE(box->text(), after);
        }

        Ui::setWholeText(box, QStringLiteral("abcdefgh"));
        QCOMPARE(box->text(), QStringLiteral("abcdefgh"));
        box->setCursorPosition(4);
        QTest::keyClicks(box, QStringLiteral("x"));
        pasteInto(box, PasteRoute::CtrlV);
        QCOMPARE(box->text(), QStringLiteral("abcdefgh"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("abcefgh"));
        QCOMPARE(box->cursorPosition(), 3);
        QTest::keyClicks(box, QStringLiteral("x")); // the limit has followed the text down
        QCOMPARE(box->text(), QStringLiteral("abcefgh"));
    }

    // A digits-only box takes typed digits only, and the digits of whatever is pasted or dropped
    // into it, up to its length; made so before or after it is first shown. A text the program
    // writes stays as it is.
    void digitsOnlyBoxTakesTheDigitsOfAPaste()
    {
        Window w;
        auto* before = new QLineEdit(&w);
        auto* after = new QLineEdit(&w);
        w.layout()->addWidget(before);
        w.layout()->addWidget(after);
        Ui::digitsOnly(before);
        showActive(&w);
        Ui::digitsOnly(after);
        for (QLineEdit* box : {before, after}) {
            box->setMaxLength(11);
            for (const PasteRoute route :
                 {PasteRoute::CtrlV, PasteRoute::ShiftInsert, PasteRoute::Menu, PasteRoute::Drop}) {
                QGuiApplication::clipboard()->setText(QStringLiteral("IT 01234567890"));
                box->clear();
                box->setFocus();
                pasteInto(box, route);
                QCOMPARE(box->text(), QStringLiteral("01234567890"));
                QGuiApplication::clipboard()->setText(QStringLiteral("4111 1111-1111 1111"));
                box->setText(QStringLiteral("1234"));
                box->setCursorPosition(2);
                pasteInto(box, route);
                QCOMPARE(box->text(), QStringLiteral("12411111134")); // the room left: 7 digits
                QGuiApplication::clipboard()->setText(QStringLiteral("ab-cd"));
                pasteInto(box, route);
                QCOMPARE(box->text(), QStringLiteral("12411111134"));
            }
            box->clear();
            QTest::keyClicks(box, QStringLiteral("5x6"));
            QCOMPARE(box->text(), QStringLiteral("56"));
            box->setText(QStringLiteral("IT 0123"));
            QCOMPARE(box->text(), QStringLiteral("IT 0123"));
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
