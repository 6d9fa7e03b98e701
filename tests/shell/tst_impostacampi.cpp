// The field-title settings window, driven through its controls.
#include "archive/TfrmDatabase.h"
#include "platform/Messages.h"
#include "platform/TIniFile.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmImpostaCampi.h"
#include "shell/TfrmMenuImpostazioni.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

namespace {

// Folder that fixture() reads the expected and seeded settings files from; it comes from a
// compile-time macro.
const QString kData = QStringLiteral(FALDORIA_TEST_DATA);
// Settings file written to and read from the program folder. The error message in
// settingsFileError must contain this name.
const QString kIni = QStringLiteral("Rivavoza.ini");
// Exact text the warning must carry when the first title box is blank after trimming.
const QString kWarning = QStringLiteral(
    "Attenzione: per salvare le impostazioni è necessario compilare il primo campo del database.");

// Finds a named child of the given window, or of frmImpostaCampi when none is passed. T defaults
// to QWidget, so lookups that need no special type can omit it.
template <class T = QWidget> T* control(const QString& name, QWidget* window = nullptr)
{
    return child<T>(window ? window : static_cast<QWidget*>(frmImpostaCampi), name);
}

// Pads the number to two digits, so nn("txtCampo", 7) gives "txtCampo07" and nn("txtCampo", 14)
// gives "txtCampo14". This matches the names of all fourteen field controls.
QString nn(const char* prefix, int n)
{
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n, 2, 10, QLatin1Char('0'));
}
// Edit box for field n (1 to 14); title() and frame() give that field's title label and highlight
// frame.
QLineEdit* box(int n)
{
    return control<QLineEdit>(nn("txtCampo", n));
}
QLabel* title(int n)
{
    return control<QLabel>(nn("titCampo", n));
}
QFrame* frame(int n)
{
    return control<QFrame>(nn("effCampo", n));
}
// Presses the named push button of the settings window through QAbstractButton::click, so its
// clicked handlers run synchronously.
void click(const char* name)
{
    control<QPushButton>(QString::fromLatin1(name))->click();
}

} // namespace

// Every test function drives the same window objects, created once. Control texts therefore carry
// over between rows unless a test overwrites them.
class TestImpostaCampi : public QObject
{
    Q_OBJECT

private slots:
    // Windows are created once for the whole run, not per row, which is why the tests reset box
    // texts themselves.
    void initTestCase() { Program::createWindows(); }
    // Hides every window a test may have shown, because later rows assert which windows are
    // visible. frmDatabase is hidden only when the pointer is set.
    void cleanup()
    {
        frmImpostaCampi->hide();
        frmAvvio->hide();
        frmMenuImpostazioni->hide();
        if (frmDatabase)
            static_cast<QWidget*>(frmDatabase)->hide();
    }

    void showLoadsNameAndTitles_data();
    void showLoadsNameAndTitles();
    void applyWritesTitles_data();
    void applyWritesTitles();
    void blankFirstTitleWritesNothing_data();
    void blankFirstTitleWritesNothing();
    void titleFollowsKeyRelease();
    void returnChainAndFrames_data();
    void returnChainAndFrames();
    void cancelWritesNothing();
    void settingsFileError_data();
    void settingsFileError();
    void recordCardShowsNewTitles();
    void hints();
    void reachedFromSettingsMenu();
};

// An empty file name means no settings file is written. An empty pattern means every label and box
// must be empty. "Titolo %1" expands per field, so field 3 expects "Titolo 03".
void TestImpostaCampi::showLoadsNameAndTitles_data()
{
    QTest::addColumn<QString>("file"); // "" = no Rivavoza.ini
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("titlePattern"); // "" = every title empty
    QTest::newRow("new archive") << ""
                                 << ""
                                 << "";
    QTest::newRow("fourteen titles") << "campi-settings.ini"
                                     << "Archivio di prova"
                                     << "Titolo %1";
}

// Seeds every box and label with "vecchio" and focuses box 5 before showing. The checks therefore
// prove that show() replaces all fourteen texts and moves the focus to box 1.
void TestImpostaCampi::showLoadsNameAndTitles()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, titlePattern);
    ProgramFolderFixture f;
    Msg::Recorder rec;
    if (!file.isEmpty())
        f.write(kIni, fixture(kData, file));
    for (int n = 1; n <= 14; ++n) { // leftovers of an earlier showing must go
        box(n)->setText(QStringLiteral("vecchio"));
        title(n)->setText(QStringLiteral("vecchio"));
    }
    box(5)->setFocus();

    frmImpostaCampi->show();

    QCOMPARE(control<QLabel>(QStringLiteral("titNomeArchivio"))->text(), name);
    for (int n = 1; n <= 14; ++n) {
        // Same two-digit padding as nn(): with "Titolo %1", n = 12 gives "Titolo 12".
        const QString expected =
            titlePattern.isEmpty() ? QString() : titlePattern.arg(n, 2, 10, QLatin1Char('0'));
        QCOMPARE(title(n)->text(), expected);
        QCOMPARE(box(n)->text(), expected);
    }
    QCOMPARE(frmImpostaCampi->focusWidget(), box(1));
    // Showing without a settings file raises no message; a missing file is a new archive, not an
    // error.
    QVERIFY(rec.messages.isEmpty());
}

// Each row seeds the file (or none), types titles and compares the resulting file byte for byte
// with the expected fixture.
void TestImpostaCampi::applyWritesTitles_data()
{
    QTest::addColumn<QString>("before");     // fixture or "" for no file
    QTest::addColumn<QStringList>("titles"); // typed into boxes 1.. (the rest left empty)
    QTest::addColumn<QString>("after");
    QTest::newRow("new file, first title only") << "" << QStringList{"Cognome"} << "campi-new-file.ini";
    QTest::newRow("existing section and keys kept in place")
        << "campi-existing-before.ini" << QStringList{"Primo", "", "Terzo"} << "campi-existing-after.ini";
    // Leading and trailing blanks and tabs are trimmed, an '=' inside a title is kept, and box 13
    // holds blanks only. Box 14 holds "Osservazioni " (13 characters) repeated 25 times, 325
    // characters that must be written whole.
    QTest::newRow("trimmed, '=' kept, long title whole")
        << ""
        << QStringList{" Cognome e nome ",
                       "Data = nascita\t",
                       "  Città",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "  ",
                       QStringLiteral("Osservazioni ").repeated(25)}
        << "campi-trimmed-long.ini";
}

// A successful apply writes the file, raises no message, hides this window and shows the start
// screen.
void TestImpostaCampi::applyWritesTitles()
{
    QFETCH(QString, before);
    QFETCH(QStringList, titles);
    QFETCH(QString, after);
    ProgramFolderFixture f;
    Msg::Recorder rec;
    if (!before.isEmpty())
        f.write(kIni, fixture(kData, before));
    frmImpostaCampi->show();
    // QStringList::value returns an empty string past the end, so boxes beyond the row's list are
    // cleared.
    for (int n = 1; n <= 14; ++n)
        box(n)->setText(titles.value(n - 1));

    click("btnApplica");

    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(f.read(kIni), fixture(kData, after));
    QVERIFY(!frmImpostaCampi->isVisible());
    QVERIFY(frmAvvio->isVisible());
}

void TestImpostaCampi::blankFirstTitleWritesNothing_data()
{
    QTest::addColumn<QString>("first");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("tab") << "\t";
}

// A first title that is empty or blank after trimming blocks saving. One warning is shown, the
// file keeps its bytes, the window stays open, and focus moves to box 1 even though box 2 had it.
void TestImpostaCampi::blankFirstTitleWritesNothing()
{
    QFETCH(QString, first);
    ProgramFolderFixture f;
    Msg::Recorder rec;
    f.write(kIni, fixture(kData, QStringLiteral("campi-settings.ini")));
    frmImpostaCampi->show();
    box(1)->setText(first);
    box(2)->setText(QStringLiteral("Nome"));
    box(2)->setFocus();

    click("btnApplica");

    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages.first().kind, Msg::Kind::Warning);
    QCOMPARE(rec.lastText(), kWarning);
    QCOMPARE(f.read(kIni), fixture(kData, QStringLiteral("campi-settings.ini")));
    QVERIFY(frmImpostaCampi->isVisible());
    QCOMPARE(frmImpostaCampi->focusWidget(), box(1));
}

// Each title label mirrors its box's trimmed text, refreshed on a key release in that box only.
void TestImpostaCampi::titleFollowsKeyRelease()
{
    ProgramFolderFixture f;
    Msg::Recorder rec;
    frmImpostaCampi->show();

    // keyClicks sends a press and a release per character, so the label is refreshed after each
    // one.
    QTest::keyClicks(box(1), QStringLiteral("  Cognome  "));
    QCOMPARE(title(1)->text(), QStringLiteral("Cognome"));
    QCOMPARE(box(1)->text(), QStringLiteral("  Cognome  "));

    // Text put in without a key release reaches the label only at the next release in that box.
    box(2)->setText(QStringLiteral("Incollato"));
    QCOMPARE(title(2)->text(), QString());
    // End leaves the text unchanged, but its release refreshes label 2 while label 1 keeps its
    // value.
    QTest::keyClick(box(2), Qt::Key_End);
    QCOMPARE(title(2)->text(), QStringLiteral("Incollato"));
    QCOMPARE(title(1)->text(), QStringLiteral("Cognome"));
}

// Return moves from box n to box n % 14 + 1: 5 goes to 6, and 14 wraps round to 1.
void TestImpostaCampi::returnChainAndFrames_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    for (int n = 1; n <= 14; ++n)
        QTest::addRow("%d", n) << n << (n % 14 + 1);
}

// Focus must follow the Return chain, and only the focused box's highlight frame may be visible.
void TestImpostaCampi::returnChainAndFrames()
{
    QFETCH(int, from);
    QFETCH(int, to);
    ProgramFolderFixture f;
    Msg::Recorder rec;
    showActive(frmImpostaCampi);
    box(from)->setFocus();
    // Precondition: focusing the starting box has already shown its frame, so the check after
    // Return covers both hiding and showing.
    QVERIFY(frame(from)->isVisible());

    QTest::keyClick(box(from), Qt::Key_Return);

    QCOMPARE(QApplication::focusWidget(), box(to));
    for (int n = 1; n <= 14; ++n)
        QCOMPARE(frame(n)->isVisible(), n == to);
}

// Annulla closes without writing. Showing the window again reloads from the file, so the
// "Cambiato" typed into box 3 is discarded.
void TestImpostaCampi::cancelWritesNothing()
{
    ProgramFolderFixture f;
    Msg::Recorder rec;
    f.write(kIni, fixture(kData, QStringLiteral("campi-settings.ini")));
    frmImpostaCampi->show();
    QTest::keyClicks(box(3), QStringLiteral("Cambiato"));

    click("btnAnnulla");

    QVERIFY(!frmImpostaCampi->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QCOMPARE(f.read(kIni), fixture(kData, QStringLiteral("campi-settings.ini")));
    frmAvvio->hide();
    frmImpostaCampi->show(); // what was typed and not applied is gone
    QCOMPARE(box(3)->text(), QStringLiteral("Titolo 03"));
    QCOMPARE(title(3)->text(), QStringLiteral("Titolo 03"));
    QVERIFY(rec.messages.isEmpty());
}

// Two ways the settings file cannot be written: a directory occupies its path, or the program
// folder itself is gone.
void TestImpostaCampi::settingsFileError_data()
{
    QTest::addColumn<bool>("folderMissing"); // else a folder stands where Rivavoza.ini should be
    QTest::newRow("folder in place of Rivavoza.ini") << false;
    QTest::newRow("program folder missing") << true;
}

// The file is removed after the window has been shown. The removal must succeed before the failure
// is set up.
void TestImpostaCampi::settingsFileError()
{
    QFETCH(bool, folderMissing);
    ProgramFolderFixture f;
    Msg::Recorder rec;
    frmImpostaCampi->show();
    QVERIFY(QFile::remove(f.path(kIni)));
    if (folderMissing)
        f.makeMissing();
    else
        QVERIFY(QDir().mkpath(f.path(kIni)));
    box(1)->setText(QStringLiteral("Cognome"));

    click("btnApplica");

    // A write failure gives one plain message naming the file. The window stays open, the typed
    // text stays, and no regular file appears.
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages.first().kind, Msg::Kind::Plain);
    QVERIFY(rec.lastText().contains(kIni));
    QVERIFY(frmImpostaCampi->isVisible());
    QCOMPARE(box(1)->text(), QStringLiteral("Cognome"));
    QVERIFY(!QFileInfo(f.path(kIni)).isFile());

    // Showing again reports the error too; the boxes keep the typed text only when the file
    // could not even be read.
    frmImpostaCampi->hide();
    frmImpostaCampi->show();
    QCOMPARE(rec.messages.size(), 2);
    QCOMPARE(rec.messages.last().kind, Msg::Kind::Plain);
    // Both cases report again on show. With the folder missing, show() empties the boxes. With a
    // directory in the way, they keep "Cognome".
    QCOMPARE(box(1)->text(), folderMissing ? QString() : QStringLiteral("Cognome"));
}

// Apply also changes the record card. Its labels show the trimmed new titles, and the archive name
// still comes from the file.
void TestImpostaCampi::recordCardShowsNewTitles()
{
    ProgramFolderFixture f;
    Msg::Recorder rec;
    f.write(kIni, fixture(kData, QStringLiteral("campi-settings.ini")));
    frmImpostaCampi->show();
    for (int n = 1; n <= 14; ++n)
        box(n)->setText(QStringLiteral(" Nuovo %1 ").arg(n));

    click("btnApplica");

    auto* card = static_cast<QWidget*>(frmDatabase);
    card->show();
    for (int n = 1; n <= 14; ++n)
        QCOMPARE(control<QLabel>(nn("titCampo", n), card)->text(), QStringLiteral("Nuovo %1").arg(n));
    QCOMPARE(control<QLabel>(QStringLiteral("titNomeArchivio"), card)->text(),
             QStringLiteral("Archivio di prova"));
}

// Hovering a command shows its hint in panInfo. Hovering the window background, the photo or the
// archive-name label clears it.
void TestImpostaCampi::hints()
{
    // Sends a button-less mouse move at local point (2, 2) directly to the widget, so no real
    // cursor movement is needed.
    auto move = [](QWidget* w) {
        QMouseEvent ev(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    };
    ProgramFolderFixture f;
    frmImpostaCampi->show();
    auto* panInfo = control<QLabel>(QStringLiteral("panInfo"));
    const QList<QPair<const char*, QString>> commands{
        {"btnApplica", QStringLiteral("Applica le impostazioni e chiudi questa schermata.")},
        {"btnAnnulla", QStringLiteral("Esci senza salvare le impostazioni.")}};
    for (const auto& [name, hint] : commands) {
        move(control(QString::fromLatin1(name)));
        QCOMPARE(panInfo->text(), hint);
        for (QWidget* background :
             {static_cast<QWidget*>(frmImpostaCampi), control(QStringLiteral("imgFoto")),
              control(QStringLiteral("titNomeArchivio"))}) {
            // The command is hovered again before each background, so every clearing starts from a
            // shown hint.
            move(control(QString::fromLatin1(name)));
            move(background);
            QCOMPARE(panInfo->text(), QString());
        }
    }
}

// The menu's button opens this window and hides the menu. The window's close control leads to the
// start screen, like Annulla.
void TestImpostaCampi::reachedFromSettingsMenu()
{
    ProgramFolderFixture f;
    Msg::Recorder rec;
    f.write(kIni, fixture(kData, QStringLiteral("campi-settings.ini")));
    frmMenuImpostazioni->show();

    frmMenuImpostazioni->findChild<QPushButton*>(QStringLiteral("btnImpostaCampi"))->click();

    QVERIFY(frmImpostaCampi->isVisible());
    QVERIFY(!frmMenuImpostazioni->isVisible());
    QCOMPARE(box(1)->text(), QStringLiteral("Titolo 01"));
    frmImpostaCampi->close(); // the window's own close control
    QVERIFY(!frmImpostaCampi->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(rec.messages.isEmpty());
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here.
QTEST_MAIN(TestImpostaCampi)
#include "tst_impostacampi.moc"
