// The record card's attachments, folder and full-size photo windows, driven from the card.
#include "archive/TSchedaDatabase.h"
#include "archive/TfrmAllegaCartella.h"
#include "archive/TfrmCartella.h"
#include "archive/TfrmDatabase.h"
#include "archive/TfrmZoom.h"
#include "customers/TfrmClienti.h"
#include "platform/Artwork.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "platform/TMisc.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Names of the card's six hidden labels holding its three attachment rows, in row order. An even
// index is a row's path and the next odd index is that row's description, so index 2 is row 2's
// path.
const QStringList kHidden = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};
// The attachments window's six boxes, in the same order as kHidden. A list read by boxes() can
// then be compared entry for entry with one read by hiddenLabels().
const QStringList kBoxes = {"txtFile01", "txtDesc01", "txtFile02", "txtDesc02", "txtFile03", "txtDesc03"};

// Reads the card's six hidden labels by object name, in kHidden order, so the result always has
// six entries.
QStringList hiddenLabels(const QWidget* card)
{
    QStringList texts;
    for (const QString& name : kHidden)
        texts << child<QLabel>(card, name)->text();
    return texts;
}
// Writes texts[i] into the i-th label of kHidden. Callers pass exactly six texts, one per label.
void setHiddenLabels(QWidget* card, const QStringList& texts)
{
    for (int i = 0; i < kHidden.size(); ++i)
        child<QLabel>(card, kHidden[i])->setText(texts[i]);
}
// Reads the texts of the window's six boxes in kBoxes order, as the user would see them.
QStringList boxes(const QDialog& form)
{
    QStringList texts;
    for (const QString& name : kBoxes)
        texts << child<QLineEdit>(&form, name)->text();
    return texts;
}
// Reads the enabled state of the three "Apri" buttons, btnApri01 to btnApri03, in row order. Each
// test row's expectations are written as three booleans in this order.
QList<bool> openButtons(const QDialog& form)
{
    QList<bool> enabled;
    for (int n = 1; n <= 3; ++n)
        enabled << child<QPushButton>(&form, QStringLiteral("btnApri0%1").arg(n))->isEnabled();
    return enabled;
}
// Every entry under a folder, recursively, with its size.
QStringList tree(const QString& folder)
{
    QStringList entries;
    // Takes hidden entries as well, leaves out "." and "..", and descends into every subfolder. A
    // snapshot therefore catches any file or folder made anywhere below the starting folder.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << it.filePath();
    }
    // Sorting makes two snapshots comparable whatever order the iterator visits entries in.
    entries.sort();
    return entries;
}

} // namespace

// Drives the record card's attachments, folder and photo commands through the global windows.
// Every test gets a fresh program-folder fixture and opener record in init(), and drops them in
// cleanup().
class TestCardWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowTestFixture> m_test;
    // Records the URLs the windows hand to the system opener during one test. Tests compare it
    // with QUrl::fromLocalFile of the expected path; an empty list means nothing was opened.
    std::unique_ptr<OpenedUrls> m_opened;
    // Counts the windows the driver saw during the last run(); 0 means the command refused to open
    // one.
    int m_windows = 0;

    // Runs the card's command with drive acting on the window it opens (shown, not modal).
    void run(void (TfrmDatabase::*command)(), const std::function<void(QDialog&)>& drive)
    {
        // Reset before each command, so the count belongs to this command alone.
        m_windows = 0;
        ModalDriver driver([&](QDialog& form) {
            ++m_windows;
            // Showing the window before driving it means a later !isVisible() check proves the
            // window closed itself, not that it was never shown.
            form.show();
            drive(form);
        });
        (frmDatabase->*command)();
    }

private slots:
    // The global frmDatabase and frmClienti are built once for the whole case and shared by every
    // test. Tests therefore set every label they rely on before using it.
    void initTestCase() { Program::createWindows(); }
    void init()
    {
        // A new fixture per test, so messages, files and the program folder never leak from one
        // test into the next.
        m_test = std::make_unique<WindowTestFixture>();
        m_opened = std::make_unique<OpenedUrls>();
        // The card is shown so its commands run from a visible parent window.
        frmDatabase->show();
    }
    void cleanup()
    {
        // Torn down in the reverse of the order init() built them.
        m_opened.reset();
        m_test.reset();
    }

    // ---- attachments ----------------------------------------------------------------------

    void attachmentsPreset_data()
    {
        // labels: the card's six stored values. shown: what the boxes display, and what the card
        // holds after Applica.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("shown");
        // open: whether each row's "Apri" button is enabled, which depends on that row's trimmed
        // path alone.
        QTest::addColumn<QList<bool>>("open");
        QTest::newRow("new card: six empty values")
            << QStringList(6, QString()) << QStringList(6, QString()) << QList<bool>{false, false, false};
        // Only index 2, row 2's path, is set, so only btnApri02 is enabled.
        QTest::newRow("a path in row 2 only")
            << QStringList{"", "", "/doc/b.pdf", "", "", ""} << QStringList{"", "", "/doc/b.pdf", "", "", ""}
            << QList<bool>{false, true, false};
        // Each value is trimmed on both ends, but inner blanks stay: "  /a b.txt\t" becomes "/a
        // b.txt". Row 2's path "   " trims to empty, so its button stays disabled, while "\n/c"
        // trims to "/c" and enables row 3.
        QTest::newRow("values trimmed, a blank path stays disabled")
            << QStringList{"  /a b.txt\t", " uno ", "   ", "due", "\n/c", ""}
            << QStringList{"/a b.txt", "uno", "", "due", "/c", ""} << QList<bool>{true, false, true};
        // A description with no path enables nothing, because the button follows the path box
        // only.
        QTest::newRow("description without a path")
            << QStringList{"", "solo descrizione", "", "", "", ""}
            << QStringList{"", "solo descrizione", "", "", "", ""} << QList<bool>{false, false, false};
    }
    void attachmentsPreset()
    {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, shown);
        QFETCH(QList<bool>, open);
        setHiddenLabels(frmDatabase, labels);
        QString mode;
        QStringList seen;
        QList<bool> enabled;
        // lblMemory carries the mode word that picks which card the window writes back to. The
        // title starts with a blank, and the comparison is exact.
        run(&TfrmDatabase::cmdFileClick, [&](QDialog& form) {
            mode = child<QLabel>(&form, "lblMemory")->text();
            seen = boxes(form);
            enabled = openButtons(form);
            QCOMPARE(form.windowTitle(), QStringLiteral(" Allega file"));
            // Pressing Applica must both write back and close the window.
            press(&form, "btnApplica");
            QVERIFY(!form.isVisible());
        });
        // Exactly one window opened for one command.
        QCOMPARE(m_windows, 1);
        QCOMPARE(mode, QStringLiteral("database"));
        QCOMPARE(seen, shown);
        QCOMPARE(enabled, open);
        QCOMPARE(hiddenLabels(frmDatabase), shown); // written back trimmed
    }

    // Browse replaces the path only; cancel changes nothing; the eraser empties the path and
    // keeps the description; "Apri" opens the trimmed path, quoted paths unquoted by the opener.
    void attachmentsEditing()
    {
        // Row 3 starts with a description but no path, so browsing into it must keep "tre".
        setHiddenLabels(frmDatabase, {"/old/1.txt", "uno", "/old/2.txt", "due", "", "tre"});
        // "/p/" is three characters, so the path has 250 ASCII characters and 250 bytes. The
        // refusal test shows that one more is refused.
        const QString longPath = QStringLiteral("/p/") + QString(247, QLatin1Char('f')); // the field's 250
        run(&TfrmDatabase::cmdFileClick, [&](QDialog& form) {
            // Queues the name that the next file dialog returns, in place of a real dialog.
            FileDialog::setNextFileName(longPath);
            // Browsing row 3 replaces its path and leaves its description "tre".
            press(&form, "btnSfoglia03");
            QCOMPARE(FileDialog::lastTitle(), QStringLiteral("Selezionare il file da allegare:"));
            // An empty name stands for a cancelled dialog, so row 1 keeps "/old/1.txt".
            FileDialog::setNextFileName(QString()); // cancelled
            press(&form, "btnSfoglia01");
            // The eraser empties row 2's path but keeps "due".
            press(&form, "imgCancella02");
            QCOMPARE(boxes(form), (QStringList{"/old/1.txt", "uno", "", "due", longPath, "tre"}));
            // Row 2 is now disabled, and row 3 is enabled by the long path it received.
            QCOMPARE(openButtons(form), (QList<bool>{true, false, true}));
            // Path boxes are read-only to the user, whose only ways to change a path are browse
            // and the eraser. Code can still call setText, as the next lines do.
            QVERIFY(child<QLineEdit>(&form, "txtFile01")->isReadOnly());
            // A path of blanks and a tab counts as no path, because the button looks at the
            // trimmed text.
            child<QLineEdit>(&form, "txtFile02")->setText(" \t ");
            QVERIFY(!child<QPushButton>(&form, "btnApri02")->isEnabled()); // blanks only
            // Cleared again so that row 2 ends empty, matching the expected write-back.
            child<QLineEdit>(&form, "txtFile02")->clear();
            press(&form, "btnApri01");
            // The opener gets a local-file URL of the trimmed path.
            QCOMPARE(m_opened->urls, QList<QUrl>{QUrl::fromLocalFile("/old/1.txt")});
            press(&form, "btnApplica");
        });
        QCOMPARE(hiddenLabels(frmDatabase), (QStringList{"/old/1.txt", "uno", "", "due", longPath, "tre"}));
        // Neither the 250-character path nor the cancelled dialog produces a message.
        QVERIFY(m_test->messages.messages.isEmpty());
    }

    // A chosen path that the card could not store as it stands (a character Windows-1252 lacks,
    // or longer than the field's 250 bytes) is refused with the reason; the row keeps its path.
    void attachmentsRefuseAPathTheCardCannotStore_data()
    {
        QTest::addColumn<QString>("path");
        // An empty refusal means the path is taken; any other text is the exact warning expected.
        QTest::addColumn<QString>("refusal"); // empty: taken
        const QString tooLong = QStringLiteral(
            "Attenzione: il percorso del file scelto è lungo 251 caratteri e l'archivio ne può salvare al "
            "massimo 250.\n\r\n\rSpostare il file in una cartella con un percorso più breve, quindi "
            "sceglierlo di nuovo.");
        // Builds the refusal that lists the characters the code page lacks, joined by single
        // blanks.
        const auto lacking = [](const char* characters) {
            return QStringLiteral(
                       "Attenzione: il percorso del file scelto contiene caratteri che non possono "
                       "essere salvati in archivio: %1\n\r\n\rRinominare il file o la cartella che "
                       "lo contiene, quindi sceglierlo di nuovo.")
                .arg(QString::fromUtf8(characters));
        };
        // At 250 bytes the path is taken; at 251 it is refused with tooLong.
        QTest::newRow("250 bytes") << QStringLiteral("/p/") + QString(247, u'f') << QString();
        QTest::newRow("251 bytes") << QStringLiteral("/p/") + QString(248, u'f') << tooLong;
        // à, € and Œ all exist in Windows-1252, so this path is taken.
        QTest::newRow("letters of the code page")
            << QString::fromUtf8("/home/anna/Città € Œuvre.pdf") << QString();
        QTest::newRow("a letter it lacks") << QString::fromUtf8("/home/anna/Ștefan.pdf") << lacking("Ș");
        // Characters are listed in order of first appearance and only once. ó exists in the code
        // page and is left out, and ś, which appears twice in "ściśle", is named once, giving "Ł ź
        // ś".
        QTest::newRow("in a folder's name") << QString::fromUtf8("/srv/Łódź/ściśle.txt") << lacking("Ł ź ś");
        // A character outside 16 bits, held as a surrogate pair, is named as the one character.
        QTest::newRow("beyond 16 bits") << QString::fromUtf8("/tmp/😀.png") << lacking("😀");
        // A combining accent in a path is refused and named by its code point. The path is not
        // composed into "é" first, unlike a pasted description.
        QTest::newRow("a combining accent, by its code")
            << QString::fromUtf8("/home/anna/Cafe\u0301.pdf") << lacking("U+0301");
        // Builds the refusal for a path that ends ("termina") or begins ("inizia") with a blank.
        const auto blankAt = [](const char* end) {
            return QStringLiteral(
                       "Attenzione: il percorso del file scelto %1 con uno spazio o con un carattere "
                       "invisibile, che l'archivio non può salvare.\n\r\n\rRinominare il file o la "
                       "cartella che lo contiene, quindi sceglierlo di nuovo.")
                .arg(QLatin1String(end));
        };
        // Blanks inside folder or file names are kept, since trimming never touches them.
        QTest::newRow("blanks inside names")
            << QStringLiteral("/home/anna/ due  spazi /offerta .pdf") << QString();
        // A line break and a tab inside the path are taken too; only the ends matter.
        QTest::newRow("a line break and a tab inside a name")
            << QStringLiteral("/tmp/a\nb\tc.pdf") << QString();
        // A trailing blank would be trimmed by the card, so the stored path would name another
        // file; such a path is refused instead.
        QTest::newRow("a name ending in a blank")
            << QStringLiteral("/home/anna/offerta.pdf ") << blankAt("termina");
        QTest::newRow("a name ending in a line break") << QStringLiteral("/tmp/nota\n") << blankAt("termina");
        QTest::newRow("a path beginning with a blank") << QStringLiteral(" /tmp/a.txt") << blankAt("inizia");
        // The card's own trim rule: every character up to the blank, and nothing beyond it.
        QTest::newRow("a name ending in a control character")
            << QStringLiteral("/tmp/nota\x01") << blankAt("termina");
        // U+00A0 is not among the characters the card trims, and it exists in the code page, so
        // the path is taken as it stands.
        QTest::newRow("a name ending in a no-break space, which the card keeps")
            << QString::fromUtf8("/tmp/nota\u00A0") << QString();
    }
    void attachmentsRefuseAPathTheCardCannotStore()
    {
        QFETCH(QString, path);
        QFETCH(QString, refusal);
        // Row 1 starts with a path and row 2 starts empty. The same chosen path then shows both
        // what a refusal keeps and what it leaves empty.
        setHiddenLabels(frmDatabase, {"/old/1.txt", "uno", "", "", "", ""});
        run(&TfrmDatabase::cmdFileClick, [&](QDialog& form) {
            // The same path is queued for each browse, because each dialog consumes one name.
            FileDialog::setNextFileName(path);
            press(&form, "btnSfoglia01");
            FileDialog::setNextFileName(path);
            press(&form, "btnSfoglia02");
            press(&form, "btnApplica");
        });
        // Row 2's expected path is the chosen one when taken, and stays empty when refused.
        const QString kept = refusal.isEmpty() ? path : QString();
        QCOMPARE(
            hiddenLabels(frmDatabase),
            (QStringList{refusal.isEmpty() ? path : QStringLiteral("/old/1.txt"), "uno", kept, "", "", ""}));
        // Each refused browse shows its own warning, so two presses give the same text twice.
        const QStringList refusals = refusal.isEmpty() ? QStringList() : QStringList{refusal, refusal};
        QCOMPARE(m_test->messages.texts(), refusals);
        if (!refusal.isEmpty())
            QCOMPARE(m_test->messages.messages.first().kind, Msg::Kind::Warning);
    }

    // A description box holds what the card's field holds: a longer text pasted into it is cut
    // there, where the user sees it, and the card stores the box's text whole; a decomposed accent
    // counts as the one letter it is stored as.
    void attachmentsDescriptionHoldsWhatTheCardStores_data()
    {
        // pasted goes onto the clipboard. shown is what the description box keeps. stored is the
        // bytes the record file holds after saving.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("stored");
        // 240 'd' plus "0123456789X" is 251 characters. The box keeps 250, so the 'X' is cut.
        QTest::newRow("251 letters") << QString(240, u'd') + QStringLiteral("0123456789X")
                                     << QString(240, u'd') + QStringLiteral("0123456789")
                                     << QByteArray(240, 'd') + "0123456789";
        // The pasted text "caffe", U+0300 and a blank is 7 characters, so 251 in all. Composed
        // into "caffè " it is 6, plus 244 'd' giving 250, so nothing is cut. è is stored as the
        // single byte 0xE8.
        QTest::newRow("a decomposed accent at the limit")
            << QString::fromUtf8("caffe\u0300 ") + QString(244, u'd')
            << QString::fromUtf8("caffè ") + QString(244, u'd')
            << QByteArray("caff\xE8 ") + QByteArray(244, 'd');
    }
    void attachmentsDescriptionHoldsWhatTheCardStores()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QByteArray, stored);
        // The card gets a value in Campo01 and a customer name before saving.
        editBox(frmDatabase, "txtCampo01")->setText("Libro");
        editBox(frmDatabase, "txtCliente")->setText("Rossi Mario");
        QString held;
        run(&TfrmDatabase::cmdFileClick, [&](QDialog& form) {
            auto* desc = child<QLineEdit>(&form, "txtDesc01");
            desc->setFocus();
            QGuiApplication::clipboard()->setText(pasted);
            // The paste goes through the Ctrl+V route, the path a user takes, so the box's own
            // length limit and composition apply.
            pasteInto(desc, PasteRoute::CtrlV);
            held = desc->text();
            press(&form, "btnApplica");
        });
        QCOMPARE(held, shown);
        // Saving inserts the card as a new record into Database.pro, and kInserted is the only
        // message expected.
        press(frmDatabase, "cmdSalva");
        QCOMPARE(m_test->messages.texts(), QStringList{kInserted});
        // offsetof gives Desc01's byte offset in the record. Its 251 bytes are a length byte, here
        // 250, followed by the text, so the box's text is stored whole.
        QCOMPARE(m_test->folder.read("Database.pro").mid(offsetof(TSchedaDatabase, Desc01), 251),
                 char(250) + stored);
    }

    void attachmentsCancelLeavesTheCard()
    {
        // Every row starts full, so any change to a path or description would show after
        // cancelling.
        const QStringList before{"/a", "A", "/b", "B", "/c", "C"};
        setHiddenLabels(frmDatabase, before);
        run(&TfrmDatabase::cmdFileClick, [&](QDialog& form) {
            press(&form, "imgCancella01");
            FileDialog::setNextFileName("/nuovo");
            press(&form, "btnSfoglia02");
            child<QLineEdit>(&form, "txtDesc03")->setText("cambiata");
            // Annulla must close the window and discard the erased path, the browsed path and the
            // typed description alike.
            press(&form, "btnAnnulla");
            QVERIFY(!form.isVisible());
        });
        QCOMPARE(hiddenLabels(frmDatabase), before);
    }

    void attachmentsTabOrder()
    {
        // The window is built directly, without a card, because only its focus chain is checked.
        TfrmAllegaCartella form;
        QStringList expected;
        for (int n = 1; n <= 3; ++n)
            expected << QStringLiteral("txtFile0%1").arg(n) << QStringLiteral("btnSfoglia0%1").arg(n)
                     << QStringLiteral("btnApri0%1").arg(n) << QStringLiteral("txtDesc0%1").arg(n);
        expected << "btnApplica"
                 << "btnAnnulla";
        QStringList order;
        QWidget* w = child(&form, "txtFile01");
        // The walk follows nextInFocusChain from txtFile01 and collects only the expected names.
        // It stops after 200 steps, so a chain that never reaches them all still ends. The order
        // must be path, browse, open and description for each row, then Applica and Annulla.
        for (int i = 0; i < 200 && order.size() < expected.size(); ++i, w = w->nextInFocusChain())
            if (expected.contains(w->objectName()))
                order << w->objectName();
        QCOMPARE(order, expected);
    }

    // The mode word picks the card: exact and case-sensitive after trimming; any other word
    // writes nothing and leaves the window open.
    void attachmentsModeWord_data()
    {
        QTest::addColumn<QString>("mode");
        // The card column names the card expected to receive the write; an empty value means
        // neither card.
        QTest::addColumn<QString>("card"); // "database", "clienti" or "" for none
        QTest::newRow("database") << "database"
                                  << "database";
        // The word is trimmed first, so blanks and a tab around "database" still match.
        QTest::newRow("with blanks around") << "  database \t"
                                            << "database";
        // Matching is case-sensitive, so "Database" and "CLIENTI" match nothing.
        QTest::newRow("other case") << "Database"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("another word") << "data base"
                                      << "";
        QTest::newRow("clienti") << " clienti "
                                 << "clienti";
        QTest::newRow("clienti in capitals") << "CLIENTI"
                                             << "";
    }
    void attachmentsModeWord()
    {
        QFETCH(QString, mode);
        QFETCH(QString, card);
        // Both cards start with the same marker values, so a write to either one shows.
        const QStringList old{"o1", "o2", "o3", "o4", "o5", "o6"};
        setHiddenLabels(frmDatabase, old);
        setHiddenLabels(frmClienti, old);

        TfrmAllegaCartella form;
        form.show();
        // frmDatabase is passed as the card, yet the mode word alone decides the target. With "
        // clienti " it is frmClienti that is written.
        form.preset(mode, frmDatabase);
        // Paths and descriptions with blanks, so the write-back must trim them. Row 2's "  " path
        // becomes empty.
        const QStringList typed{" /x ", " X ", "", "  ", "/z", "Z"};
        for (int i = 0; i < kBoxes.size(); ++i)
            child<QLineEdit>(&form, kBoxes[i])->setText(typed[i]);
        press(&form, "btnApplica");

        const QStringList written{"/x", "X", "", "", "/z", "Z"};
        QCOMPARE(hiddenLabels(frmDatabase), card == "database" ? written : old);
        QCOMPARE(hiddenLabels(frmClienti), card == "clienti" ? written : old);
        // An unknown word writes nothing and leaves the window open, and no message explains it.
        QCOMPARE(form.isVisible(), card.isEmpty());
        QVERIFY(m_test->messages.messages.isEmpty());
    }

    void attachmentsFromTheCustomerCard()
    {
        // The record card is filled with "db", so any write from the customer card into it would
        // show.
        setHiddenLabels(frmDatabase, QStringList(6, "db"));
        setHiddenLabels(frmClienti, {" /c1 ", "d1", "", "", "", ""});
        QString mode;
        ModalDriver driver([&](QDialog& form) {
            mode = child<QLabel>(&form, "lblMemory")->text();
            // The customer card's " /c1 " is shown trimmed, just as on the record card.
            QCOMPARE(boxes(form), (QStringList{"/c1", "d1", "", "", "", ""}));
            press(&form, "imgCancella01");
            press(&form, "btnApplica");
        });
        // The customer card's own command opens the same attachments window with mode "clienti".
        frmClienti->cmdFileClick();
        QCOMPARE(mode, QStringLiteral("clienti"));
        QCOMPARE(hiddenLabels(frmClienti), (QStringList{"", "d1", "", "", "", ""}));
        QCOMPARE(hiddenLabels(frmDatabase), QStringList(6, "db"));
    }

    // ---- record folder --------------------------------------------------------------------

    void folderRefusedForANewCard()
    {
        // A position of blanks only means the card has not been inserted yet, so it has no record
        // number.
        child<QLabel>(frmDatabase, "lblPosizione")->setText("  ");
        // The folder window must not open, so the driver is never called and m_windows stays 0.
        run(&TfrmDatabase::cmdCartellaClick, [](QDialog&) {});
        QCOMPARE(m_windows, 0);
        QCOMPARE(m_test->messages.messages.size(), 1);
        QCOMPARE(m_test->messages.messages.first().kind, Msg::Kind::Warning);
        QCOMPARE(
            m_test->messages.lastText(),
            QStringLiteral("Attenzione: l'abbinamento di una cartella ad un record può avvenire soltanto "
                           "dopo che la scheda è stata inserita in archivio."));
    }

    // Created at the first use, then opened again with what the user keeps in it.
    void folderCreatedOnceAndReopened()
    {
        // The position " 12 " is trimmed: the window shows "12" and the folder is "Scheda_12".
        child<QLabel>(frmDatabase, "lblPosizione")->setText(" 12 ");
        const QString folder = m_test->folder.path("Scheda_12");
        // The first pass creates the folder. The second must reopen it without emptying it, which
        // the file written between the passes proves.
        for (int time = 0; time < 2; ++time) {
            QString number;
            run(&TfrmDatabase::cmdCartellaClick, [&](QDialog& form) {
                number = child<QLabel>(&form, "lblMemory")->text();
                press(&form, "btnApriCartella");
                QVERIFY(!form.isVisible());
            });
            QCOMPARE(number, QStringLiteral("12"));
            QVERIFY(QFileInfo(folder).isDir());
            if (time == 0)
                m_test->folder.write("Scheda_12/nota.txt", "tenuta");
        }
        QCOMPARE(m_test->folder.read("Scheda_12/nota.txt"), QByteArray("tenuta"));
        // Each pass opens the folder once, so the opener gets two identical URLs.
        QCOMPARE(m_opened->urls, (QList<QUrl>{QUrl::fromLocalFile(folder), QUrl::fromLocalFile(folder)}));
        QVERIFY(m_test->messages.messages.isEmpty());
    }

    // The largest record number has ten digits, and its folder is made and opened.
    void folderForTheLargestRecordNumber()
    {
        // 2147483647 is the largest 32-bit signed integer and has ten digits; eleven digits are
        // refused below.
        child<QLabel>(frmDatabase, "lblPosizione")->setText("2147483647");
        run(&TfrmDatabase::cmdCartellaClick, [&](QDialog& form) { press(&form, "btnApriCartella"); });
        const QString folder = m_test->folder.path("Scheda_2147483647");
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(m_opened->urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
    }

    // Only a plain record number names a folder: anything else creates and opens nothing, here
    // or anywhere above the program's folder.
    void folderOnlyForAPlainNumber_data()
    {
        // Each value goes straight into the window's lblMemory, bypassing the card's trimming of
        // its position.
        QTest::addColumn<QString>("memory");
        QTest::newRow("parent") << "../x";
        // Starting with digits is not enough; the whole text must be a plain number.
        QTest::newRow("number then parent") << "12/../../y";
        QTest::newRow("absolute") << "/tmp/evil";
        QTest::newRow("negative") << "-1";
        QTest::newRow("exponent") << "1e3";
        QTest::newRow("empty") << "";
        QTest::newRow("quote") << "1\" \"x";
        // Eleven digits exceed 2147483647, so this is refused even though it holds only digits.
        QTest::newRow("eleven digits") << "21474836470";
    }
    void folderOnlyForAPlainNumber()
    {
        QFETCH(QString, memory);
        // The snapshot is taken from the program folder's parent, so a folder made by climbing out
        // of the program folder would also show.
        const QString above = QFileInfo(m_test->folder.path()).absolutePath();
        const QStringList before = tree(above);
        TfrmCartella form;
        form.show();
        form.lblMemory()->setText(memory);
        press(&form, "btnApriCartella");
        QCOMPARE(tree(above), before);
        QVERIFY(m_opened->urls.isEmpty());
        // The window closes even when it creates and opens nothing.
        QVERIFY(!form.isVisible());
    }

    // Nothing reported and no crash when the folder cannot be made; the open is still offered.
    void folderThatCannotBeMade_data()
    {
        QTest::addColumn<bool>("missingProgramFolder");
        // false puts a regular file named "Scheda_7" where the folder would go. true removes the
        // program folder altogether.
        QTest::newRow("a file in its place") << false;
        QTest::newRow("program folder missing") << true;
    }
    void folderThatCannotBeMade()
    {
        QFETCH(bool, missingProgramFolder);
        if (missingProgramFolder)
            m_test->folder.makeMissing();
        else
            m_test->folder.write("Scheda_7", "un file");
        child<QLabel>(frmDatabase, "lblPosizione")->setText("7");
        run(&TfrmDatabase::cmdCartellaClick, [&](QDialog& form) { press(&form, "btnApriCartella"); });
        // A failed folder creation shows no message.
        QVERIFY(m_test->messages.messages.isEmpty());
        // The folder's URL is still handed to the opener exactly once.
        QCOMPARE(m_opened->urls.size(), 1);
        if (!missingProgramFolder)
            QCOMPARE(m_test->folder.read("Scheda_7"), QByteArray("un file"));
        else
            QVERIFY(
                !QFileInfo::exists(m_test->folder.path())); // the missing program folder is not made either
    }

    // ---- full-size photo ------------------------------------------------------------------

    void zoomShowsTheCardPhotoAndClosesOnAClick_data()
    {
        // ownPhoto picks between the card's own photo and the default artwork. clicked is the
        // widget the click lands on: the photo itself or the container around it.
        QTest::addColumn<bool>("ownPhoto");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("own photo, click on it") << true << "imgFoto";
        QTest::newRow("default picture, click around it") << false << "panContainer";
    }
    void zoomShowsTheCardPhotoAndClosesOnAClick()
    {
        QFETCH(bool, ownPhoto);
        QFETCH(QString, clicked);
        // A 300 by 400 solid-colour pixmap, so any scaling or recolouring would change the
        // comparison.
        QPixmap photo(300, 400);
        photo.fill(QColor(20, 120, 220));
        auto* cardPhoto = child<PictureBox>(frmDatabase, "imgFoto");
        cardPhoto->setPicture(ownPhoto ? photo : Artwork::defaultPhoto());
        // The expected image is taken from the card before the window opens, so it can later show
        // that the card's photo is not touched.
        const QImage expected = cardPhoto->picture().toImage();
        run(&TfrmDatabase::btnZoomClick, [&](QDialog& form) {
            QCOMPARE(form.windowTitle(), QStringLiteral(" Far clic sulla foto per chiudere questa finestra"));
            QVERIFY(form.windowState() & Qt::WindowMaximized);
            auto* shown = child<PictureBox>(&form, "imgFoto");
            QCOMPARE(shown->picture().toImage(), expected);
            // The scaled pixmap must fit inside the label and keep the photo's proportions.
            const QSize fitted = shown->pixmap().size();
            QVERIFY(fitted.width() <= shown->width() && fitted.height() <= shown->height());
            // The cross product allows for rounding. For example, 300 by 400 fitted to 450 high
            // gives 337 wide, and 337*400 − 450*300 = −200, within 300 + 400 = 700.
            QVERIFY(qAbs(fitted.width() * expected.height() - fitted.height() * expected.width()) <=
                    expected.width() + expected.height()); // proportions kept
            QWidget* target = child(&form, clicked);
            // A click at (5,5) on either the photo or its container closes the window.
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(!form.isVisible());
        });
        QCOMPARE(m_windows, 1);
        QCOMPARE(cardPhoto->picture().toImage(), expected); // the card's photo is not changed
    }
};

QTEST_MAIN(TestCardWindows)
#include "tst_cardwindows.moc"
