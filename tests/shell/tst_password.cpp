/*
 * Tests the login window and the change-password window by typing real key events, clicking,
 * pressing Return and pasting. They check recorded messages, which windows are visible, box texts
 * and the password file in the program folder. Each test function builds a fresh
 * WindowTestFixture, which supplies the folder and the message recorder, then clears and shows the
 * login window. installFile sets up the password file: absent, a directory, or given bytes with an
 * old modification time. verifyFileUntouched then proves that a failing path neither rewrote nor
 * created it. The windows are created once, so state left in them is cleared explicitly.
 */
#include "platform/Messages.h"
#include "platform/Text.h"
#include "shell/Globals.h"
#include "shell/TCrypt.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmPassword.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>

namespace {
// UTF-8 byte order mark that every file the program writes starts with, as kShipped, stored() and
// the success row expect.
const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kDefaultHex("46983ABF9FE5FD5ACE6DD857066A"); // "MANDARINOVERDE" scrambled
const QByteArray kShipped = kBom + "[Accesso]\nValore=" + kDefaultHex + "\n\n";
// Marker value, not file content. The explicit length of 7 is needed because the literal starts
// with a NUL, which the const char* constructor would stop at, giving an empty array.
const QByteArray kFolder("\0folder", 7); // a folder stands where the password file should be
const QString kFile = QStringLiteral("unins000.dll");

// Expected messages carry the same "W:" or "P:" prefix that recorded() adds by kind.
const QString kWrong = QStringLiteral("W:Attenzione: password errata.");
const QString kReadError =
    QStringLiteral("P:Attenzione: si è verificato un errore durante la procedura di lettura "
                   "della password. Si consiglia di reinstallare il software.");
const QString kOldWrong = QStringLiteral("P:Attenzione: vecchia password errata.");
const QString kNotConfirmed =
    QStringLiteral("P:Attenzione: la nuova password non è stata confermata correttamente. "
                   "E' necessario reinserire entrambi i valori.");
const QString kRefused =
    QStringLiteral("P:Attenzione: la nuova password non può superare i 255 caratteri né "
                   "contenere caratteri speciali non supportati. Scegliere un'altra password.");
const QString kChangeError =
    QStringLiteral("P:Attenzione: si è verificato un errore durante la procedura di "
                   "modifica della password. Si consiglia di reinstallare il software.");
const QString kChanged = QStringLiteral("P:Modifica della password completata con successo.");
// Set as the modification time of every installed file, so a rewrite with identical bytes is still
// detected.
const QDateTime kOldTime(QDate(2001, 2, 3), QTime(4, 5, 6));

// Types text key by key, as the user would (any character, also beyond Latin-1).
void typeText(QWidget* box, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown,
                        Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

// Expected file for a password, built the way the program stores one: BOM, section, encrypted
// value, blank line.
QByteArray stored(const QString& password)
{
    return kBom + "[Accesso]\nValore=" + TCrypt::Encripta(password).toLatin1() + "\n\n";
}
} // namespace

class TstPassword : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowTestFixture> m_test;

    QLineEdit* txtPassword() { return child<QLineEdit>(frmPassword, "txtPassword"); }
    QPushButton* passwordOK() { return child<QPushButton>(frmPassword, "cmdOK"); }
    QLineEdit* box(const char* name) { return child<QLineEdit>(frmCambiaPassword, name); }
    QPushButton* changeOK() { return child<QPushButton>(frmCambiaPassword, "cmdOK"); }

    // Tags each recorded message "W:", "P:" or "?:" by kind, so an unexpected kind fails the
    // comparison.
    QStringList recorded() const
    {
        QStringList out;
        for (const auto& m : m_test->messages.messages)
            out << (m.kind == Msg::Kind::Warning ? QStringLiteral("W:")
                    : m.kind == Msg::Kind::Plain ? QStringLiteral("P:")
                                                 : QStringLiteral("?:")) +
                       m.text;
        return out;
    }

    // A null array installs no file, kFolder creates a directory at the file's path, and any other
    // bytes are written. The file is then opened to set the old modification time.
    void installFile(const QByteArray& bytes)
    {
        if (bytes == kFolder) {
            QVERIFY(QDir().mkpath(m_test->folder.path(kFile)));
        } else if (!bytes.isNull()) {
            m_test->folder.write(kFile, bytes);
            QFile f(m_test->folder.path(kFile));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(kOldTime, QFileDevice::FileModificationTime));
        }
    }
    // The password file as the test left it: same bytes, same modification time.
    void verifyFileUntouched(const QByteArray& bytes)
    {
        if (bytes == kFolder) {
            QVERIFY(QFileInfo(m_test->folder.path(kFile)).isDir());
            return;
        }
        // A null array means the file must still be absent.
        QCOMPARE(QFileInfo::exists(m_test->folder.path(kFile)), !bytes.isNull());
        QCOMPARE(m_test->folder.read(kFile), bytes);
        if (!bytes.isNull())
            QCOMPARE(QFileInfo(m_test->folder.path(kFile)).lastModified(), kOldTime);
    }

    // The change window replaces the login window; both visibilities are checked.
    void openChangeWindow()
    {
        child<QPushButton>(frmPassword, "btnCambiaPassword")->click();
        QVERIFY(frmCambiaPassword->isVisible());
        QVERIFY(!frmPassword->isVisible());
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        Program::createWindows();
    }
    // Clearing is needed because the login window's box keeps text from the previous test
    // function.
    void init()
    {
        m_test = std::make_unique<WindowTestFixture>();
        txtPassword()->clear();
        frmPassword->show();
    }
    void cleanup() { m_test.reset(); }

    // Rows cover letter case, blanks, Enter against the OK button, and file variants. ASCII
    // letters are upper-cased before comparison, but accented ones are not: stored "CITTÀ" rejects
    // "città" and accepts "cittÀ". A blanks-only box keeps OK disabled, so Return does nothing and
    // raises no message.
    void login_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        QTest::newRow("lower case, OK") << kShipped << "mandarinoverde" << false << true << none;
        QTest::newRow("upper case, Enter") << kShipped << "MANDARINOVERDE" << true << true << none;
        QTest::newRow("mixed case with blanks around")
            << kShipped << "  MandarinoVerde  " << true << true << none;
        QTest::newRow("wrong password") << kShipped << "mandarino" << false << false << QStringList{kWrong};
        QTest::newRow("wrong password, Enter") << kShipped << "verde" << true << false << QStringList{kWrong};
        QTest::newRow("blanks only: Enter does nothing") << kShipped << "   " << true << false << none;
        QTest::newRow("accented letter is not upper-cased")
            << stored(QStringLiteral("CITTÀ")) << QStringLiteral("città") << true << false
            << QStringList{kWrong};
        QTest::newRow("accented letter typed as stored")
            << stored(QStringLiteral("CITTÀ")) << QStringLiteral("cittÀ") << true << true << none;
        QTest::newRow("no password file: nothing is accepted")
            << QByteArray() << "mandarinoverde" << true << false << QStringList{kWrong};
        QTest::newRow("file without the key") << kBom + "[Accesso]\nAltro=" + kDefaultHex + "\n"
                                              << "mandarinoverde" << false << false << QStringList{kWrong};
        // One extra trailing hex digit is ignored rather than treated as an error.
        QTest::newRow("odd digit count: last digit ignored")
            << kBom + "[Accesso]\nValore=" + kDefaultHex + "7\n"
            << "mandarinoverde" << false << true << none;
        // Section and key names match regardless of letter case, blanks around '=' and CRLF line
        // ends are accepted, and hex digits may be lower case.
        QTest::newRow("lower-case digits, other letter case of names")
            << QByteArray("[ACCESSO]\r\nvalore = " + kDefaultHex.toLower() + "\r\n") << "mandarinoverde"
            << true << true << none;
        // A UTF-16 little-endian file with its byte order mark is read as well.
        QTest::newRow("UTF-16 password file")
            << QByteArray("\xFF\xFE", 2) +
                   QStringEncoder(QStringConverter::Utf16LE).encode(QStringLiteral("[Accesso]\nValore=4A\n"))
            << "a" << false << true << none;
        // A bad hex pair is a read error, distinct from a wrong password.
        QTest::newRow("non-hexadecimal pair") << kBom + "[Accesso]\nValore=46983ABF9FE5FD5ACE6DD85706XA\n"
                                              << "mandarinoverde" << true << false << QStringList{kReadError};
        QTest::newRow("folder where the file should be")
            << kFolder << "mandarinoverde" << false << false << QStringList{kReadError};
    }
    // OK is enabled only when the trimmed text is non-empty. A wrong password empties the box,
    // disables OK and refocuses it. Other failures leave the typed text. A login never modifies
    // the file.
    void login()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(bool, opens);
        QFETCH(QStringList, messages);
        installFile(file);

        QVERIFY(!passwordOK()->isEnabled());
        typeText(txtPassword(), typed);
        QCOMPARE(passwordOK()->isEnabled(), !Text::trim(typed).isEmpty());
        if (enter)
            QTest::keyClick(txtPassword(), Qt::Key_Return);
        else
            passwordOK()->click();

        QCOMPARE(recorded(), messages);
        QCOMPARE(frmAvvio->isVisible(), opens);
        QCOMPARE(frmPassword->isVisible(), !opens);
        if (messages == QStringList{kWrong}) {
            QCOMPARE(txtPassword()->text(), QString());
            QVERIFY(!passwordOK()->isEnabled());
            QCOMPARE(frmPassword->focusWidget(), txtPassword());
        } else if (!opens) {
            QCOMPARE(txtPassword()->text(), typed); // the window stays as it was
        }
        verifyFileUntouched(file);
    }

    // Old and new passwords are trimmed and upper-cased before use, but the confirmation must
    // equal the trimmed new text exactly in letter case. On success the file is rewritten with the
    // BOM, a blank line after each section and "key=value" without blanks, and comment lines are
    // dropped.
    void change_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("typed"); // old, new, confirmation
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QByteArray>("result"); // the password file afterwards; null: untouched
        QTest::addColumn<QStringList>("boxesAfter");
        QTest::addColumn<QString>("login"); // a password that opens the program afterwards

        const QStringList typed{"mandarinoverde", "Nuova1", "Nuova1"};
        QTest::newRow("success keeps other sections")
            << QByteArray("; installato\n[Accesso]\nValore=" + kDefaultHex + "\n[Altro]\n x = 1 \n")
            << QStringList{" MandarinoVerde ", " nuova1 ", "nuova1"} << QStringList{kChanged}
            << kBom + "[Accesso]\nValore=45B00F016619\n\n[Altro]\nx=1\n\n"
            << QStringList() << "nUoVa1";
        // 255 characters is the limit; the value is stored upper-cased, as 255 'X'.
        QTest::newRow("255 characters accepted")
            << kShipped << QStringList{"mandarinoverde", QString(255, 'x'), QString(255, 'x')}
            << QStringList{kChanged} << stored(QString(255, 'X')) << QStringList() << QString(255, 'x');
        // A wrong old password empties only the old box. A missing file is reported the same way,
        // and the row tries no later login.
        QTest::newRow("wrong old password")
            << kShipped << QStringList{"mandarino", "Nuova1", "Nuova1"} << QStringList{kOldWrong}
            << QByteArray() << QStringList{"", "Nuova1", "Nuova1"} << "mandarinoverde";
        QTest::newRow("no password file") << QByteArray() << typed << QStringList{kOldWrong} << QByteArray()
                                          << QStringList{"", "Nuova1", "Nuova1"} << QString();
        // A failed confirmation or a refused new password empties the new and confirmation boxes
        // and keeps the old one.
        QTest::newRow("confirmation differs in letter case only")
            << kShipped << QStringList{"mandarinoverde", "Nuova1", "nuova1"} << QStringList{kNotConfirmed}
            << QByteArray() << QStringList{"mandarinoverde", "", ""} << "mandarinoverde";
        QTest::newRow("256 characters refused")
            << kShipped << QStringList{"mandarinoverde", QString(256, 'x'), QString(256, 'x')}
            << QStringList{kRefused} << QByteArray() << QStringList{"mandarinoverde", "", ""}
            << "mandarinoverde";
        QTest::newRow("character beyond Latin-1 refused")
            << kShipped << QStringList{"mandarinoverde", "euro€", "euro€"} << QStringList{kRefused}
            << QByteArray() << QStringList{"mandarinoverde", "", ""} << "mandarinoverde";
        // Unreadable stored values give the change error and keep all three boxes.
        QTest::newRow("non-hexadecimal stored value")
            << kBom + "[Accesso]\nValore=4G\n"
            << typed << QStringList{kChangeError} << QByteArray() << typed << QString();
        QTest::newRow("folder where the file should be")
            << kFolder << typed << QStringList{kChangeError} << QByteArray() << typed << QString();
    }
    // After a successful change or Esci, the login window returns with an empty box, an empty
    // lblMemory label and the focus on its box. A non-empty login column is then typed to prove
    // which password opens the program.
    void change()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, messages);
        QFETCH(QByteArray, result);
        QFETCH(QStringList, boxesAfter);
        QFETCH(QString, login);
        installFile(file);

        openChangeWindow();
        const QList<QLineEdit*> boxes{box("txtPasswordOld"), box("txtPasswordNew"), box("txtConferma")};
        for (int i = 0; i < 3; ++i)
            typeText(boxes[i], typed[i]);
        QVERIFY(changeOK()->isEnabled());
        changeOK()->click();
        QCOMPARE(recorded(), messages);

        // A null result means the change must have failed: file unchanged, window open. Esci then
        // closes it.
        if (result.isNull()) {
            verifyFileUntouched(file);
            QVERIFY(frmCambiaPassword->isVisible());
            QStringList texts;
            for (QLineEdit* b : boxes)
                texts << b->text();
            QCOMPARE(texts, boxesAfter);
            child<QPushButton>(frmCambiaPassword, "cmdEsci")->click();
        } else {
            QCOMPARE(m_test->folder.read(kFile), result);
        }
        // Closed (after the change or by "Chiudi"): back to an empty password window.
        QVERIFY(!frmCambiaPassword->isVisible());
        QVERIFY(frmPassword->isVisible());
        QCOMPARE(txtPassword()->text(), QString());
        QCOMPARE(child<QLabel>(frmPassword, "lblMemory")->text(), QString());
        QCOMPARE(frmPassword->focusWidget(), txtPassword());

        if (!login.isEmpty()) {
            m_test->messages.clear();
            typeText(txtPassword(), login);
            QTest::keyClick(txtPassword(), Qt::Key_Return);
            QCOMPARE(recorded(), QStringList());
            QVERIFY(frmAvvio->isVisible());
        }
    }

    // The file cannot be written back: the change-error message, nothing lost, boxes kept.
    void changeNotWritable()
    {
        installFile(kShipped);
        openChangeWindow();
        const QStringList typed{"mandarinoverde", "Nuova1", "Nuova1"};
        typeText(box("txtPasswordOld"), typed[0]);
        typeText(box("txtPasswordNew"), typed[1]);
        typeText(box("txtConferma"), typed[2]);

        // Every write beyond a few bytes fails for the duration of the click.
        {
            // active() is checked so the row fails, rather than passing, if the limit could not be
            // applied.
            const FileSizeLimit limit(8);
            QVERIFY(limit.active());
            changeOK()->click();
        }

        QCOMPARE(recorded(), QStringList{kChangeError});
        verifyFileUntouched(kShipped);
        QVERIFY(frmCambiaPassword->isVisible());
        QCOMPARE(QStringList({box("txtPasswordOld")->text(), box("txtPasswordNew")->text(),
                              box("txtConferma")->text()}),
                 typed);
    }

    // OK follows the three trimmed boxes; Enter only walks the boxes round, it never changes.
    void changeWindowKeys()
    {
        installFile(kShipped);
        openChangeWindow();
        QLineEdit* old = box("txtPasswordOld");
        QLineEdit* neu = box("txtPasswordNew");
        QLineEdit* conf = box("txtConferma");
        QCOMPARE(frmCambiaPassword->focusWidget(), old);
        QVERIFY(!changeOK()->isEnabled());

        typeText(old, QStringLiteral("mandarinoverde"));
        typeText(neu, QStringLiteral("   "));
        typeText(conf, QStringLiteral("   "));
        QVERIFY(!changeOK()->isEnabled()); // blanks only cannot be submitted
        typeText(neu, QStringLiteral("a"));
        QVERIFY(!changeOK()->isEnabled());
        typeText(conf, QStringLiteral("a"));
        QVERIFY(changeOK()->isEnabled());
        // Emptying any box disables OK again.
        old->clear();
        QVERIFY(!changeOK()->isEnabled());
        typeText(old, QStringLiteral("mandarinoverde"));

        // The highlight frame follows the focus (focus events need the active window).
        frmCambiaPassword->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
        const QList<QPair<QLineEdit*, const char*>> frames{
            {old, "effPasswordOld"}, {neu, "effPasswordNew"}, {conf, "effConferma"}};
        // Return cycles old, new, confirmation, then back to old. The fourth press checks that the
        // wrap continues. Only the focused box's highlight frame is visible at each step.
        for (QLineEdit* next : {neu, conf, old, neu}) {
            QTest::keyClick(frmCambiaPassword->focusWidget(), Qt::Key_Return);
            QCOMPARE(frmCambiaPassword->focusWidget(), next);
            for (const auto& [b, frame] : frames)
                QCOMPARE(child<QFrame>(frmCambiaPassword, frame)->isVisible(), b == next);
        }
        QCOMPARE(recorded(), QStringList());
        verifyFileUntouched(kShipped);

        // Showing the window again starts empty.
        child<QPushButton>(frmCambiaPassword, "cmdEsci")->click();
        openChangeWindow();
        // The same widget objects are checked, so the change window clears them itself when shown
        // again.
        for (QLineEdit* b : {old, neu, conf})
            QCOMPARE(b->text(), QString());
        QVERIFY(!changeOK()->isEnabled());
    }

    // A password is pasted as it is spelt, never composed, so that it matches character for
    // character; on one line, so that one copied with its line's end still opens the program.
    void pastedPasswordIsTakenAsSpelt()
    {
        installFile(kShipped);
        const QString decomposed = QString::fromUtf8("CAFFE\u0300");
        QGuiApplication::clipboard()->setText(decomposed);
        openChangeWindow();
        for (const char* name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"}) {
            box(name)->setFocus();
            pasteInto(box(name), PasteRoute::Menu);
            QCOMPARE(box(name)->text(), decomposed);
        }
        child<QPushButton>(frmCambiaPassword, "cmdEsci")->click();

        txtPassword()->setFocus();
        pasteInto(txtPassword(), PasteRoute::CtrlV);
        QCOMPARE(txtPassword()->text(), decomposed);
        txtPassword()->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("mandarinoverde\r\n"));
        pasteInto(txtPassword(), PasteRoute::CtrlV);
        passwordOK()->click();
        QCOMPARE(recorded(), QStringList());
        QVERIFY(frmAvvio->isVisible());
    }
};

// The moc output is included because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TstPassword)
#include "tst_password.moc"
