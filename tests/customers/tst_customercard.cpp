// The customer card driven through its controls, and the steps it shares with the record card
// (navigation, save, duplicate) run as one table on both cards.
#include "archive/TfrmDatabase.h"
#include "customers/TfrmClienti.h"
#include "platform/Cp1252.h"
#include "platform/Messages.h"
#include "platform/TMisc.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/TfrmAvvio.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// Duplicate gives this warning when the card has no position yet, so it has never been stored.
// saveAndDuplicate expects it as the only message on a fresh card, before anything is written.
const QString kNotYetSaved = QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                            "soltanto dopo che questa è stata inserita in archivio.");
// The warning expected when the name box is empty or holds only blanks. saveNeedsTheName checks
// that the file is never created.
const QString kNoName =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");
// Size of one Clienti.pro record: the last field, lblDesc03, starts at 3121 with a length byte and
// 250 text bytes, so 3121 + 1 + 250 = 3372.
constexpr int kSize = 3372;

// The customer record as the file format lays it out: field, offset, width.
struct Layout
{
    // The first letter says how a test reaches the control: 't' through editBox, 'l' as a QLabel,
    // and the one 'c' entry through flag().
    const char* control; // box, check box or hidden label
    // Where the field's length byte lies in the record; its text follows at offset + 1.
    int offset;
    // The most text bytes the field holds, so it takes width + 1 bytes. For example, txtCliente at
    // 0 with width 50 ends just before txtDataNasc at 51.
    int width;
};
// Each field starts where the previous one ends plus one byte, e.g. txtSesso 136 + 1 + 1 = 138 for
// txtRecapito. Its 29 'txt' entries, in this order, are also the Return chain that
// returnChainAndFrames walks.
const Layout kLayout[] = {
    {"txtCliente", 0, 50},        {"txtDataNasc", 51, 30},     {"txtComuneNasc", 82, 50},
    {"txtProvNasc", 133, 2},      {"txtSesso", 136, 1},        {"txtRecapito", 138, 50},
    {"txtIndirizzoRes", 189, 50}, {"txtProvRes", 240, 2},      {"txtComuneRes", 243, 50},
    {"txtCapRes", 294, 5},        {"txtEstremi", 300, 250},    {"txtTelCasa", 551, 30},
    {"txtTelUff", 582, 30},       {"txtTelCel", 613, 30},      {"txtFax", 644, 30},
    {"txtEmail", 675, 50},        {"txtCodFisc", 726, 16},     {"txtCarta", 743, 30},
    {"txtScadeCarta", 774, 30},   {"txtPartitaIva", 805, 11},  {"txtIban", 817, 27},
    {"txtDocumento", 845, 120},   {"txtOccupazione", 966, 50}, {"txtCivile", 1017, 50},
    {"txtTitoli", 1068, 120},     {"txtProdotti", 1189, 120},  {"txtZona", 1310, 50},
    {"txtQuestioni", 1361, 250},  {"txtNote", 1612, 250},      {"chkRicontatta", 1863, 2},
    {"lblFile01", 1866, 250},     {"lblFile02", 2117, 250},    {"lblFile03", 2368, 250},
    {"lblDesc01", 2619, 250},     {"lblDesc02", 2870, 250},    {"lblDesc03", 3121, 250},
};

// Field bytes as the file holds them: length byte, then the Windows-1252 text.
QByteArray field(const QByteArray& text)
{
    // The length is a single char, so a text must stay under 256 bytes; every width here is at
    // most 250. For example, field("Nord") is "\x04Nord", five bytes.
    return char(text.size()) + text;
}

// The two cards as the shared steps see them.
struct CardUnderTest
{
    // The card's top-level window, frmDatabase or frmClienti, shown by each shared step before it
    // works on the file.
    QWidget* window;
    // The file name inside the program folder, resolved through ProgramFolderFixture::path and
    // read and written by the fixture.
    QString file;
    // Bytes per record. Record n starts at (n - 1) * recordSize, and the file size must always be
    // a whole multiple of it after a save.
    int recordSize;
    QString firstBox;     // focus of New and Duplicate, shown as "scheda n"
    QStringList required; // boxes that must be filled for a save
    int firstOffset;      // where the first box's field lies
    int attachmentOffset; // File01
    QString secondBox;    // another box, shown as "altro n"
    // Offset of the second box's length byte, where makeFile writes "altro n" and navigation
    // expects to read it back.
    int secondOffset;
};
// "record" picks the record card: Database.pro with 3310-byte records, two required boxes, File01
// at 1804 and txtCliente at 1514. Any other word picks the customer card, whose offsets (0, 1866,
// 51) agree with kLayout.
CardUnderTest card(const QString& which)
{
    if (which == QLatin1String("record"))
        return {frmDatabase, "Database.pro", 3310,         "txtCampo01", {"txtCampo01", "txtCliente"},
                0,           1804,           "txtCliente", 1514};
    return {frmClienti, "Clienti.pro", kSize, "txtCliente", {"txtCliente"}, 0, 1866, "txtDataNasc", 51};
}

// n records whose first field reads "scheda i" and second "altro i" (n < 0: no file at all).
void makeFile(const ProgramFolderFixture& f, const CardUnderTest& c, int n)
{
    // A negative count leaves the folder without the file, so the missing-file rows can check that
    // the command creates it. Zero writes an empty file.
    if (n < 0)
        return;
    QByteArray all;
    // Records are numbered from 1 so that record i reads "scheda i" and matches the position label
    // the card shows for it.
    for (int i = 1; i <= n; ++i) {
        QByteArray r(c.recordSize, '\0');
        // The 9 bytes replaced are the length byte and the eight characters of "scheda 1" to
        // "scheda 9", so the record keeps its size for the counts used here (at most 3).
        r.replace(c.firstOffset, 9, field(QByteArray("scheda ") + QByteArray::number(i)));
        // field("/a/b.c") is 7 bytes, length 6 plus text. Every record carries an attachment, so
        // navigation can see lblFile01 filled and a duplicate can show its copy dropped.
        r.replace(c.attachmentOffset, 7, field("/a/b.c"));
        const QByteArray second = "altro " + QByteArray::number(i);
        // The width replaced is taken from the text itself, so "altro 3" takes 8 bytes and the
        // record size does not change.
        r.replace(c.secondOffset, second.size() + 1, field(second));
        all += r;
    }
    // The whole file is written at once and takes the place of anything the folder held under that
    // name.
    f.write(c.file, all);
}

} // namespace

// Qt Test runs each private slot, with the rows of its _data twin, as a separate case. The shared
// steps take the card from a row's "which" column; the later slots work on frmClienti alone.
class TestCustomerCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowTestFixture> m_test;

    // Valid only between init and cleanup, because m_test is created in one and reset in the
    // other.
    ProgramFolderFixture& folder() { return m_test->folder; }
    // Resolves through editBox, so a province combo's edit box is found under the combo's name as
    // well.
    QLineEdit* box(const QString& name) { return editBox(frmClienti, name); }
    QLabel* label(const QString& name) { return child<QLabel>(frmClienti, name); }
    // The position label holds the shown record's number, counting from 1, and is empty for a new
    // card, as the navigation rows expect.
    QString position() { return label("lblPosizione")->text(); }
    QCheckBox* flag() { return child<QCheckBox>(frmClienti, "chkRicontatta"); }
    void click(const char* name) { press(frmClienti, QLatin1String(name)); }
    // Record number counts from 1: for example, record 2 is the 3372 bytes starting at offset 3372
    // of Clienti.pro.
    QByteArray savedRecord(int number)
    {
        return folder().read("Clienti.pro").mid((number - 1) * kSize, kSize);
    }

private slots:
    // The program's windows are created once for the whole run; every case then reuses the same
    // global frmClienti, frmDatabase and frmAvvio.
    void initTestCase() { Program::createWindows(); }

    // A new fixture for every case and every data row gives each one an empty program folder and
    // an empty message recorder. The customer card is then made active so key presses reach it.
    void init()
    {
        m_test = std::make_unique<WindowTestFixture>();
        showActive(frmClienti);
    }
    // Destroying the fixture hides every window again, so the next case starts from hidden
    // windows.
    void cleanup() { m_test.reset(); }

    // ---- the steps both cards share ---------------------------------------------------------

    void navigation_data()
    {
        // One row per case: the card, how many records the file holds, the position before and
        // after the command, and the single message expected (empty for none).
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("records"); // -1: no file
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        // noCards chooses whether the expected message is kNoCards or no message at all.
        struct Row
        {
            const char* name;
            int records;
            const char* from;
            const char* command;
            const char* to;
            bool noCards;
        };
        // An empty "from" or "to" stands for a new card. Previous from position 1 with no file is
        // the one missing-file row that says nothing and keeps the position.
        const Row rows[] = {
            {"missing file, first", -1, "", "cmdPrimo", "", true},
            {"missing file, last", -1, "", "cmdUltimo", "", true},
            {"missing file, next", -1, "", "cmdAvanti", "", true},
            {"missing file, previous", -1, "", "cmdIndietro", "", true},
            {"missing file, previous from 1 says nothing", -1, "1", "cmdIndietro", "1", false},
            {"empty file, next empties the position", 0, "3", "cmdAvanti", "", true},
            {"empty file, previous keeps the position", 0, "3", "cmdIndietro", "3", true},
            {"empty file, first keeps the position", 0, "3", "cmdPrimo", "3", true},
            {"one record, next from a new card", 1, "", "cmdAvanti", "1", false},
            {"one record, previous from a new card", 1, "", "cmdIndietro", "1", false},
            {"one record, next on the last", 1, "1", "cmdAvanti", "1", false},
            {"several, next from a new card shows the first", 3, "", "cmdAvanti", "1", false},
            {"several, previous from a new card shows the first", 3, "", "cmdIndietro", "1", false},
            {"several, first", 3, "2", "cmdPrimo", "1", false},
            {"several, last", 3, "", "cmdUltimo", "3", false},
            {"several, next", 3, "2", "cmdAvanti", "3", false},
            {"several, next on the last", 3, "3", "cmdAvanti", "3", false},
            {"several, previous", 3, "3", "cmdIndietro", "2", false},
            {"several, previous on the first", 3, "1", "cmdIndietro", "1", false},
        };
        // Every row is added once for each card, so the 19 rows make 38 cases named like "record
        // card, missing file, first".
        for (const char* which : {"record", "customer"})
            for (const Row& r : rows)
                QTest::addRow("%s card, %s", which, r.name) << which << r.records << r.from << r.command
                                                            << r.to << (r.noCards ? kNoCards : QString());
    }
    // Builds the file, puts the card at the row's position and types a marker into the first box.
    // It then presses the command and reads the position, the messages, the file and the boxes.
    void navigation()
    {
        QFETCH(QString, which);
        QFETCH(int, records);
        QFETCH(QString, from);
        QFETCH(QString, command);
        QFETCH(QString, to);
        QFETCH(QString, message);
        const CardUnderTest c = card(which);
        showActive(c.window);
        makeFile(folder(), c, records);
        // The position is set straight on the label, because the commands read the card's place
        // from it.
        child<QLabel>(c.window, "lblPosizione")->setText(from);
        // "typed" shows afterwards whether a record was loaded over the box or the card was left
        // alone.
        editBox(c.window, c.firstBox)->setText("typed");

        press(c.window, command);

        QCOMPARE(child<QLabel>(c.window, "lblPosizione")->text(), to);
        // Either no message or exactly the one expected; a second message would fail the
        // comparison.
        QCOMPARE(m_test->messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(m_test->messages.messages.first().kind, Msg::Kind::Information);
        // A missing file is created by the command, even one that shows nothing.
        QVERIFY(QFileInfo::exists(folder().path(c.file))); // created when missing
        // qMax turns the -1 of a missing file into 0, so such a file must be created empty. Three
        // customer records must stay 3 * 3372 = 10116 bytes, so navigating never writes.
        QCOMPARE(QFileInfo(folder().path(c.file)).size(), qint64(qMax(records, 0) * c.recordSize));
        // A record counts as loaded only when the position changed to a non-empty one. "several,
        // next on the last" goes from 3 to 3, so the box must still read "typed".
        const bool moved = to != from && !to.isEmpty();
        QCOMPARE(editBox(c.window, c.firstBox)->text(),
                 moved ? QStringLiteral("scheda ") + to : QStringLiteral("typed"));
        // A loaded record also fills the second box and the attachment label with what makeFile
        // wrote for that number.
        if (moved) {
            QCOMPARE(editBox(c.window, c.secondBox)->text(), QStringLiteral("altro ") + to);
            QCOMPARE(child<QLabel>(c.window, "lblFile01")->text(), QStringLiteral("/a/b.c"));
        }
    }

    // New card appended (over a torn tail), saved again in place, duplicated and saved as a
    // new record; the original stays as it was.
    void saveAndDuplicate_data()
    {
        // Each card runs the same sequence: refused duplicate, insert, save in place, duplicate,
        // insert of the copy.
        QTest::addColumn<QString>("which");
        QTest::newRow("record card") << "record";
        QTest::newRow("customer card") << "customer";
    }
    // The file starts with two records and 100 stray bytes. The new card must land as record 3
    // over the stray bytes, and the copy as record 4, with records 1 to 3 kept byte for byte.
    void saveAndDuplicate()
    {
        QFETCH(QString, which);
        const CardUnderTest c = card(which);
        showActive(c.window);
        makeFile(folder(), c, 2);
        // A tail shorter than a record: the insert must start at 2 * recordSize, not after the
        // tail, as the size check of three records shows.
        folder().write(c.file, folder().read(c.file) + QByteArray(100, 'x')); // torn tail
        // Only the two whole records are kept for comparison, since the tail is expected to be
        // overwritten.
        const QByteArray before = folder().read(c.file).left(2 * c.recordSize);

        press(c.window, "cmdDuplica"); // a new card cannot be duplicated
        QCOMPARE(m_test->messages.texts(), QStringList{kNotYetSaved});
        m_test->messages.clear();

        // Blanks around each required value test that the save trims. For example, "  nome
        // txtCliente " is stored as field("nome txtCliente").
        for (const QString& name : c.required)
            editBox(c.window, name)->setText("  nome " + name + " ");
        child<QLabel>(c.window, "lblFile01")->setText("/allegato");
        press(c.window, "cmdSalva");
        QCOMPARE(m_test->messages.texts(), QStringList{kInserted});
        QCOMPARE(child<QLabel>(c.window, "lblPosizione")->text(), QStringLiteral("3"));
        QByteArray file = folder().read(c.file);
        QCOMPARE(file.size(), 3 * c.recordSize);
        // Inserting must not touch the records already in the file.
        QCOMPARE(file.left(2 * c.recordSize), before);
        const QByteArray name = "nome " + c.firstBox.toLatin1();
        QCOMPARE(file.mid(2 * c.recordSize + c.firstOffset, name.size() + 1), field(name));

        m_test->messages.clear();
        editBox(c.window, c.firstBox)->setText("cambiato");
        // The card now has position 3, so Save rewrites that record in place: the message is
        // kSaved, not kInserted, and the size stays at three records.
        press(c.window, "cmdSalva");
        QCOMPARE(m_test->messages.texts(), QStringList{kSaved});
        QCOMPARE(child<QLabel>(c.window, "lblPosizione")->text(), QStringLiteral("3"));
        file = folder().read(c.file);
        QCOMPARE(file.size(), 3 * c.recordSize);
        // field("cambiato") is 9 bytes, length byte 8 plus the text.
        QCOMPARE(file.mid(2 * c.recordSize + c.firstOffset, 9), field("cambiato"));
        // The third record as saved, used after the duplicate's insert to show the insert left it
        // untouched.
        const QByteArray third = file.mid(2 * c.recordSize);

        m_test->messages.clear();
        // The focus is put elsewhere first, so that the check after Duplicate shows the command
        // moving it to the first box.
        child(c.window, c.required.last())->setFocus();
        press(c.window, "cmdDuplica");
        QCOMPARE(m_test->messages.texts(), QStringList{kDuplicated});
        // Duplicate turns the card into a new one: no position and no attachment, while the typed
        // texts stay.
        QCOMPARE(child<QLabel>(c.window, "lblPosizione")->text(), QString());
        QCOMPARE(child<QLabel>(c.window, "lblFile01")->text(), QString());
        QCOMPARE(editBox(c.window, c.firstBox)->text(), QStringLiteral("cambiato"));
        QCOMPARE(QApplication::focusWidget(), child(c.window, c.firstBox));

        m_test->messages.clear();
        press(c.window, "cmdSalva");
        QCOMPARE(m_test->messages.texts(), QStringList{kInserted});
        QCOMPARE(child<QLabel>(c.window, "lblPosizione")->text(), QStringLiteral("4"));
        file = folder().read(c.file);
        QCOMPARE(file.size(), 4 * c.recordSize);
        QCOMPARE(file.mid(2 * c.recordSize, c.recordSize), third);
        // The attachment field's length byte is zero in the copy, so the copy's attachment is
        // stored empty.
        QCOMPARE(file.at(3 * c.recordSize + c.attachmentOffset), '\0'); // the copy has no attachment
    }

    // A box or an attachment text holding a character that Windows-1252 lacks stops the save
    // before the file is touched: the warning names the box by its caption (an unnamed field by
    // its number) and the characters, and the focus goes to the box. Replaced, the text saves.
    void unstorableCharactersStopTheSave_data()
    {
        // Each row names the card, the control, the text set into it, the caption the warning must
        // use and the characters it must list.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("characters");
        // 'ó' is in Windows-1252, so it is not listed. The expected list keeps the others in the
        // order they appear, separated by single blanks.
        const QString note = QString::fromUtf8("Łódź Ω ✓ (5)");
        const QString stefan = QString::fromUtf8("Ștefan Popescu");
        // The caption comes from the name that the case writes into Rivavoza.ini for field 3,
        // shown without its trailing colon.
        QTest::newRow("record card, a named field")
            << "record"
            << "txtCampo03" << note << "Anno di emissione" << QString::fromUtf8("Ł ź Ω ✓");
        // A field that the ini file leaves unnamed is called "Campo" with its number, here 5,
        // without a leading zero.
        QTest::newRow("record card, a field without a title")
            << "record"
            << "txtCampo05" << stefan << "Campo 5" << QString::fromUtf8("Ș");
        QTest::newRow("record card, the person")
            << "record"
            << "txtCliente" << stefan << "Cognome e nome" << QString::fromUtf8("Ș");
        QTest::newRow("record card, the province")
            << "record"
            << "txtProvRes" << QString::fromUtf8("Ǳ") << "Prov." << QString::fromUtf8("Ǳ");
        QTest::newRow("record card, an attachment path")
            << "record"
            << "lblFile02" << QString::fromUtf8("/home/anna/Ștefan.pdf")
            << QString::fromUtf8("Percorso 2° file allegato") << QString::fromUtf8("Ș");
        QTest::newRow("record card, an attachment description")
            << "record"
            << "lblDesc03" << QString::fromUtf8("Contratto ✓") << "Descrizione 3° file allegato"
            << QString::fromUtf8("✓");
        QTest::newRow("customer card, the notes")
            << "customer"
            << "txtNote" << note << "Note" << QString::fromUtf8("Ł ź Ω ✓");
        QTest::newRow("customer card, the name")
            << "customer"
            << "txtCliente" << stefan << "Cognome e nome o ragione sociale" << QString::fromUtf8("Ș");
        // The emoji is one character in the list although the string holds it as a surrogate pair.
        QTest::newRow("customer card, a character beyond 16 bits")
            << "customer"
            << "txtTitoli" << QString::fromUtf8("Dott. 😀😀") << "Titoli e qualifiche"
            << QString::fromUtf8("😀");
        // A character that shows nothing is named by its code point, so the warning never shows an
        // empty list.
        QTest::newRow("customer card, an invisible character by its code")
            << "customer"
            << "txtCapRes" << QString::fromUtf8("00\u200B100") << "CAP"
            << "U+200B";
        QTest::newRow("customer card, an attachment path")
            << "customer"
            << "lblFile01" << QString::fromUtf8("/srv/Ἀθήνα/a.pdf")
            << QString::fromUtf8("Percorso 1° file allegato") << QString::fromUtf8("Ἀ θ ή ν α");
        QTest::newRow("customer card, an attachment description")
            << "customer"
            << "lblDesc01" << QString::fromUtf8("Łódź") << "Descrizione 1° file allegato"
            << QString::fromUtf8("Ł ź");
        // Composed, "S" and a combining comma are "Ș", which the code page lacks as well.
        QTest::newRow("customer card, a decomposed letter the code page lacks")
            << "customer"
            << "txtCliente" << QString::fromUtf8("S\u0326tefan Popescu") << "Cognome e nome o ragione sociale"
            << QString::fromUtf8("Ș");
        // A path keeps the spelling of the file's name: its combining accent is not stored. A
        // mark or another character that cannot stand alone is named by its code, never glued to
        // the colon or to the character before it.
        QTest::newRow("record card, an attachment path with a combining accent")
            << "record"
            << "lblFile01" << QString::fromUtf8("/home/anna/Cafe\u0301.pdf")
            << QString::fromUtf8("Percorso 1° file allegato") << "U+0301";
        // No letter of the code page is q with an acute accent, so the combining accent cannot be
        // composed away and is named by its code.
        QTest::newRow("record card, a combining accent no letter of the code page takes")
            << "record"
            << "txtCampo02" << QString::fromUtf8("q\u0301") << "Campo 2"
            << "U+0301";
        // Each mark, the one beyond 16 bits too, is named by its U+ code, with blanks between.
        QTest::newRow("customer card, marks of every kind, one beyond 16 bits")
            << "customer"
            << "txtNote" << QString::fromUtf8("ok \u0903 \u102B \u20DD \U0001D165") << "Note"
            << "U+0903 U+102B U+20DD U+1D165";
        // The base emoji is shown as it is; the modifier after it cannot stand alone and is named
        // by its code.
        QTest::newRow("customer card, an emoji's skin tone")
            << "customer"
            << "txtNote" << QString::fromUtf8("\U0001F44D\U0001F3FD") << "Note"
            << QString::fromUtf8("\U0001F44D U+1F3FD");
    }

    // A text pasted into a card's box with Ctrl+V (an address copied from an e-mail, a row from a
    // spreadsheet) is held on one line: each line break and tab one blank, the other control
    // characters dropped, the cursor after the pasted text. The card stores what the box shows.
    void pastedTextIsStoredOnOneLine_data()
    {
        // Each row names the card, the box, the paste route as an int, the clipboard text and the
        // bytes the save must store.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QByteArray>("stored");
        // Characters that a plain string literal cannot hold are built from their code points.
        const QString nul(QChar(0)), del(QChar(0x7F)), lineSeparator(QChar(0x2028)), paragraph(QChar(0x2029));
        // Routes are carried as ints in the data column and turned back into PasteRoute when the
        // paste is done.
        const int ctrlV = int(PasteRoute::CtrlV), shiftInsert = int(PasteRoute::ShiftInsert),
                  menu = int(PasteRoute::Menu), drop = int(PasteRoute::Drop);
        QTest::newRow("record card, LF")
            << "record"
            << "txtCampo02" << ctrlV << "Via Roma 1\n00100 Roma" << QByteArray("Via Roma 1 00100 Roma");
        QTest::newRow("record card, CR LF")
            << "record"
            << "txtCliente" << ctrlV << "Rossi\r\nMario" << QByteArray("Rossi Mario");
        // Two tabs in a row become two blanks. The closing CR LF shows in the box as one blank,
        // which the save trims away.
        QTest::newRow("record card, tabs of a spreadsheet row")
            << "record"
            << "txtCampo14" << ctrlV << "uno\tdue\t\ttre\r\n"
            << QByteArray("uno due  tre");
        QTest::newRow("customer card, NUL and DEL dropped")
            << "customer"
            << "txtNote" << ctrlV << "a" + nul + "b" + del + "c\x01" << QByteArray("abc");
        QTest::newRow("customer card, Unicode line and paragraph separators")
            << "customer"
            << "txtIndirizzoRes" << ctrlV << "Via Roma 1" + lineSeparator + "00100" + paragraph + "Roma"
            << QByteArray("Via Roma 1 00100 Roma");
        QTest::newRow("customer card, a lone CR")
            << "customer"
            << "txtOccupazione" << ctrlV << "uno\rdue" << QByteArray("uno due");
        QTest::newRow("customer card, NEL, VT and FF by the menu")
            << "customer"
            << "txtTitoli" << menu << "uno" + QString(QChar(0x85)) + "due\vtre\fquattro"
            << QByteArray("uno due tre quattro");
        // The drop route brings "i" and a combining grave, which must be stored as the one
        // code-page letter, byte EC.
        QTest::newRow("record card, decomposed accent dropped")
            << "record"
            << "txtComuneRes" << drop << QString::fromUtf8("Forli\u0300") << QByteArray("Forl\xEC");
        // Composing leaves alone the letters of the code page that a compatibility mapping would
        // change.
        QTest::newRow("customer card, code-page letters kept")
            << "customer"
            << "txtNote" << ctrlV << QString::fromUtf8("½ ² ª … ™ µ ¾")
            << QByteArray("\xBD \xB2 \xAA \x85 \x99 \xB5 \xBE");
        // A digits-only box takes the digits of a paste, up to its width.
        QTest::newRow("record card, VAT number from an invoice, by Ctrl+V")
            << "record"
            << "txtPartitaIva" << ctrlV << "IT 01234567890" << QByteArray("01234567890");
        // Only the first 11 digits are kept: "P.IVA IT 012345678901234" holds 15 digits, and the
        // box stores "01234567890".
        QTest::newRow("record card, VAT number by the menu, cut to its width")
            << "record"
            << "txtPartitaIva" << menu << "P.IVA IT 012345678901234" << QByteArray("01234567890");
        // Letters, hyphens and blanks are dropped and the 11 digits are kept, in order.
        QTest::newRow("customer card, VAT number by Shift+Insert")
            << "customer"
            << "txtPartitaIva" << shiftInsert << "ab12-cd34 5678 901" << QByteArray("12345678901");
        QTest::newRow("customer card, card number by the menu")
            << "customer"
            << "txtCarta" << menu << "4111 1111-1111 1111" << QByteArray("4111111111111111");
        QTest::newRow("customer card, card number dropped")
            << "customer"
            << "txtCarta" << drop << "carta: 5500 0000 0000 0004" << QByteArray("5500000000000004");
    }
    // Loads a single record so the save is in place (kSaved), clears the box, puts the text on the
    // clipboard and pastes it by the row's route. It then checks the box and the stored field.
    void pastedTextIsStoredOnOneLine()
    {
        QFETCH(QString, which);
        QFETCH(QString, control);
        QFETCH(int, route);
        QFETCH(QString, pasted);
        QFETCH(QByteArray, stored);
        const CardUnderTest c = card(which);
        showActive(c.window);
        makeFile(folder(), c, 1);
        press(c.window, "cmdUltimo");
        QLineEdit* box = editBox(c.window, control);
        // The box is emptied so that its whole text comes from the paste.
        box->clear();
        // The key routes send keys to the focused widget, so the box must hold the focus.
        box->setFocus();
        QGuiApplication::clipboard()->setText(pasted);

        pasteInto(box, PasteRoute(route));

        // A paste ending in a line break leaves a trailing blank in the box that the save trims.
        // For example, "uno\tdue\t\ttre\r\n" shows as "uno due  tre " and stores "\x0Cuno due
        // tre".
        QCOMPARE(box->text(), Cp1252::decode(stored) + (pasted.endsWith(u'\n') ? " " : ""));
        QCOMPARE(box->cursorPosition(), box->text().size());
        m_test->messages.clear();
        press(c.window, "cmdSalva");
        QCOMPARE(m_test->messages.texts(), QStringList{kSaved});
        // On failure the whole file is printed in hex, to show where the bytes went.
        QVERIFY2(folder().read(c.file).contains(field(stored)), qPrintable(folder().read(c.file).toHex()));
    }

    // Text pasted from some systems spells "é" as "e" and a combining accent: the card stores the
    // letter the code page has, in a box and in an attachment description alike.
    void decomposedAccentsAreStoredAsTheirLetters_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("control");
        // Boxes and attachment descriptions on both cards, including a two-letter province box.
        const char* const rows[][2] = {{"record", "txtCampo01"},   {"record", "txtCliente"},
                                       {"record", "lblDesc02"},    {"customer", "txtNote"},
                                       {"customer", "txtProvRes"}, {"customer", "lblDesc01"}};
        for (const auto& row : rows)
            QTest::addRow("%s card, %s", row[0], row[1]) << row[0] << row[1];
    }
    // Sets a text written with combining accents and saves record 1 in place. The stored field
    // must hold the code page's single letters.
    void decomposedAccentsAreStoredAsTheirLetters()
    {
        QFETCH(QString, which);
        QFETCH(QString, control);
        const CardUnderTest c = card(which);
        showActive(c.window);
        makeFile(folder(), c, 1);
        press(c.window, "cmdUltimo");
        // The province box holds only two letters, so it gets a single composed letter.
        const bool narrow = control == QLatin1String("txtProvRes"); // two letters wide
        // "E" plus a grave must become È (C8). In the longer text each base letter and its mark
        // become é (E9), ì (EC) or ë (EB).
        const QString decomposed = narrow ? QString::fromUtf8("E\u0300")
                                          : QString::fromUtf8("Perche\u0301 cosi\u0300, Ne\u0301e\u0308");
        const QByteArray stored = narrow ? QByteArray("\xC8") : QByteArray("Perch\xE9 cos\xEC, N\xE9\xEB");
        // Attachment descriptions are labels without a box, so their text is set directly.
        if (control.startsWith(QLatin1String("lbl")))
            child<QLabel>(c.window, control)->setText(decomposed);
        else
            editBox(c.window, control)->setText(decomposed);
        m_test->messages.clear();

        press(c.window, "cmdSalva");

        QCOMPARE(m_test->messages.texts(), QStringList{kSaved});
        QVERIFY2(folder().read(c.file).contains(field(stored)), qPrintable(folder().read(c.file).toHex()));
    }
    // Sets an unstorable text on the second record and saves. It expects one warning and an
    // untouched file, position and focus, and then a successful save once the text is replaced.
    void unstorableCharactersStopTheSave()
    {
        QFETCH(QString, which);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(QString, characters);
        const CardUnderTest c = card(which);
        // The ini file starts with a UTF-8 byte order mark and names field 3. It is written before
        // the card is shown, because the record card takes its captions from it.
        folder().write("Rivavoza.ini", "\xEF\xBB\xBF[Nome Campi]\nCampo 03=Anno di emissione:\n");
        showActive(c.window);
        // Two records, with the card on the last, so a save would rewrite record 2 in place.
        makeFile(folder(), c, 2);
        const QByteArray before = folder().read(c.file);
        press(c.window, "cmdUltimo");
        // Attachment paths and descriptions are labels filled from the attachment window; the
        // others are boxes.
        const bool hidden = control.startsWith(QLatin1String("lbl"));
        const auto set = [&](const QString& value) {
            if (hidden)
                child<QLabel>(c.window, control)->setText(value);
            else
                editBox(c.window, control)->setText(value);
        };
        set(text);
        // The focus starts on the first box. For a label it must stay there; for a box it must
        // move to that box.
        child(c.window, c.firstBox)->setFocus();
        m_test->messages.clear();

        press(c.window, "cmdSalva");

        // For an attachment text the warning sends the user to the "Allega file" window, since the
        // card has no box for it.
        const QString remedy =
            hidden ? QStringLiteral("Sostituirli nella finestra Allega file e premere di nuovo Salva.")
                   : QStringLiteral("Sostituirli e premere di nuovo Salva.");
        // The message is the caption, the listed characters, two "\n\r" pairs and the remedy.
        QCOMPARE(m_test->messages.texts(),
                 QStringList{
                     QStringLiteral("Attenzione: il campo \"%1\" contiene caratteri che non possono essere "
                                    "salvati in archivio: %2\n\r\n\r%3")
                         .arg(caption, characters, remedy)});
        QCOMPARE(m_test->messages.messages.first().kind, Msg::Kind::Warning);
        // The save is refused before anything is written: the file is byte for byte as before.
        QCOMPARE(folder().read(c.file), before);
        QCOMPARE(child<QLabel>(c.window, "lblPosizione")->text(), QStringLiteral("2"));
        QWidget* focus = child(c.window, hidden ? c.firstBox : control);
        // A control with a focus proxy passes the focus on to it, so the proxy is what must hold
        // it.
        QCOMPARE(QApplication::focusWidget(), focus->focusProxy() ? focus->focusProxy() : focus);

        m_test->messages.clear();
        set(QStringLiteral("Se")); // fits the narrowest box
        press(c.window, "cmdSalva");
        QCOMPARE(m_test->messages.texts(), QStringList{kSaved});
        const QByteArray after = folder().read(c.file);
        // The replacement save rewrites record 2 in place: same size, record 1 unchanged, and
        // field("Se"), i.e. "\x02Se", inside record 2.
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.left(c.recordSize), before.left(c.recordSize));
        QVERIFY(after.mid(c.recordSize).contains(field("Se")));
    }

    // A loaded card shows the beginning of every text, however long: the cursor stands at its
    // start, after navigation and after a double-click in the card's fixed list alike.
    void loadedTextsShowTheirBeginning_data()
    {
        // Each card is loaded two ways: by navigation and by a double-click in its fixed list.
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("doubleClick");
        for (const char* which : {"record", "customer"}) {
            QTest::addRow("%s card, navigation", which) << which << false;
            QTest::addRow("%s card, double-click in its list", which) << which << true;
        }
    }
    // Fills every box up to its width, saves record 1, starts a new card and loads the record
    // back. Every box must then show text with its cursor at 0.
    void loadedTextsShowTheirBeginning()
    {
        QFETCH(QString, which);
        QFETCH(bool, doubleClick);
        const CardUnderTest c = card(which);
        const bool record = c.window == frmDatabase;
        showActive(c.window);
        // The card's boxes are those with their field's width as maximum length.
        QList<QLineEdit*> boxes;
        // Qt's default maximum length is 32767, so a smaller one marks a box tied to a field
        // width.
        for (QLineEdit* box : c.window->findChildren<QLineEdit*>())
            if (box->maxLength() < 32767)
                boxes << box;
        // 29 customer boxes, the same as the 'txt' entries of kLayout.
        QCOMPARE(boxes.size(), record ? 22 : 29);
        bool wider = false;
        for (QLineEdit* box : boxes) {
            // "Inizio-del-testo-" is 17 characters, so 20 repeats make 340, cut to the box's
            // width. A two-letter province box gets "In".
            box->setText(QStringLiteral("Inizio-del-testo-").repeated(20).left(box->maxLength()));
            wider = wider || box->fontMetrics().horizontalAdvance(box->text()) > box->width();
        }
        // Without a text wider than its box, a cursor left at the end would still show the
        // beginning, and the case would prove nothing.
        QVERIFY(wider); // some text does not fit its box
        // The flag puts the record into the list that the double-click route opens: flagged
        // records or customers to recontact.
        child<QCheckBox>(c.window, record ? "chkSegnala" : "chkRicontatta")->setChecked(true);
        // The folder is empty, so Save inserts record 1, and New then clears the card before
        // loading it back.
        press(c.window, "cmdSalva");
        press(c.window, "cmdNuovo");

        if (doubleClick) {
            // The list window opened by the card's command is driven to double-click its first
            // line, which must close it and load the record.
            const OpenedList opened = openListAndDoubleClick(
                [&] {
                    if (record)
                        frmDatabase->cmdSegnalatiClick();
                    else
                        frmClienti->cmdRicontattaClick();
                },
                0);
            QVERIFY(opened.closed);
        } else {
            press(c.window, "cmdPrimo");
        }
        QCOMPARE(child<QLabel>(c.window, "lblPosizione")->text(), QStringLiteral("1"));
        for (QLineEdit* box : boxes) {
            // A box without a name is the edit of an editable combo box, so it is reported by its
            // parent's name.
            const QString name =
                box->objectName().isEmpty() ? box->parent()->objectName() : box->objectName();
            QVERIFY2(!box->text().isEmpty(), qPrintable(name));
            QVERIFY2(box->cursorPosition() == 0, qPrintable(name));
        }
    }

    // Tab and Shift+Tab leave the digits-only boxes like any other box; they type nothing.
    void tabLeavesTheDigitBoxes_data()
    {
        // Each row names a digits-only box, the direction of the key and the control that must
        // receive the focus.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("forwards");
        QTest::addColumn<QString>("next");
        QTest::newRow("record card, VAT number, Tab") << "record"
                                                      << "txtPartitaIva" << true << "btnSfoglia";
        QTest::newRow("record card, VAT number, Shift+Tab") << "record"
                                                            << "txtPartitaIva" << false << "txtCodFisc";
        QTest::newRow("customer card, card number, Tab") << "customer"
                                                         << "txtCarta" << true << "txtScadeCarta";
        QTest::newRow("customer card, card number, Shift+Tab") << "customer"
                                                               << "txtCarta" << false << "txtCodFisc";
        QTest::newRow("customer card, VAT number, Tab") << "customer"
                                                        << "txtPartitaIva" << true << "txtIban";
        QTest::newRow("customer card, VAT number, Shift+Tab") << "customer"
                                                              << "txtPartitaIva" << false << "txtScadeCarta";
    }
    // The box gets "123" and the focus, and Tab or Shift+Tab is sent to whatever holds the focus.
    // The next control must then hold it and the box must still read "123".
    void tabLeavesTheDigitBoxes()
    {
        QFETCH(QString, which);
        QFETCH(QString, box);
        QFETCH(bool, forwards);
        QFETCH(QString, next);
        const CardUnderTest c = card(which);
        showActive(c.window);
        editBox(c.window, box)->setText("123");
        child(c.window, box)->setFocus();
        if (forwards)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), child(c.window, next));
        QCOMPARE(editBox(c.window, box)->text(), QStringLiteral("123"));
    }

    // The file cannot be used: the error word for word, the card as the failure table says.
    void accessFailure_data()
    {
        // Each row names the card, the command, how the file is made unusable and the position
        // expected afterwards.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("missingFolder");
        QTest::addColumn<QString>("positionAfter");
        for (const char* which : {"record", "customer"}) {
            // Five commands times two kinds of failure, plus Duplicate, make 11 cases per card.
            for (const char* cmd : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro", "cmdSalva"}) {
                QTest::addRow("%s card, %s, folder in place of the file", which, cmd)
                    << which << cmd << false << "2";
                QTest::addRow("%s card, %s, missing program folder", which, cmd)
                    << which << cmd << true << "2";
            }
            // Duplicate has already made the card new when it finds the file unusable.
            QTest::addRow("%s card, cmdDuplica", which) << which << "cmdDuplica" << false << "";
        }
    }
    // Makes the file unusable, sets a known card state and runs the command. It expects the one
    // access error, the card as the row says, and nothing written.
    void accessFailure()
    {
        QFETCH(QString, which);
        QFETCH(QString, command);
        QFETCH(bool, missingFolder);
        QFETCH(QString, positionAfter);
        const CardUnderTest c = card(which);
        const bool record = c.window == frmDatabase;
        showActive(c.window);
        // The record card shows a 40 x 40 picture first, to prove that a failed command keeps it.
        if (record) {
            child<PictureBox>(c.window, "imgFoto")
                ->loadFromFile(folder().writePicture("shown.bmp", {40, 40}));
        }
        // A directory standing at the file's path makes opening fail, and so does a program folder
        // pointed at a folder that does not exist.
        if (missingFolder)
            folder().makeMissing();
        else
            QVERIFY(QDir().mkpath(folder().path(c.file)));
        // Position 2, an attachment, the required boxes and, on the customer card, the flag: the
        // state that must survive the failure.
        child<QLabel>(c.window, "lblPosizione")->setText("2");
        child<QLabel>(c.window, "lblFile01")->setText("/x");
        for (const QString& name : c.required)
            editBox(c.window, name)->setText("testo");
        if (!record)
            flag()->setChecked(true);

        press(c.window, command);

        QCOMPARE(m_test->messages.texts(), QStringList{kAccess});
        QCOMPARE(m_test->messages.messages.first().kind, Msg::Kind::Error);
        QCOMPARE(child<QLabel>(c.window, "lblPosizione")->text(), positionAfter);
        QCOMPARE(editBox(c.window, c.firstBox)->text(), QStringLiteral("testo"));
        // Only Duplicate clears the attachment, since it makes the card new before it finds the
        // file unusable.
        QCOMPARE(child<QLabel>(c.window, "lblFile01")->text(),
                 command == "cmdDuplica" ? QString() : QStringLiteral("/x"));
        // The directory standing in for the file must still be there, and in the missing-folder
        // case nothing may have been created at that path.
        QVERIFY(QFileInfo(folder().path(c.file)).isDir() != missingFolder);
        if (record) {
            // The old picture stays and none is written.
            QCOMPARE(child<PictureBox>(c.window, "imgFoto")->picture().size(), QSize(40, 40));
            // No picture named after position 2 may appear in the folder.
            QVERIFY(!QFileInfo::exists(folder().path("2.jpg")));
        } else {
            QVERIFY(flag()->isChecked());
        }
    }

    // ---- the customer card's own rules ------------------------------------------------------

    void showingStartsANewCard()
    {
        // Fills every box, a combo choice, the position, an attachment description and the flag.
        // It then hides and shows the card, which must come back as a new, empty card with the
        // name box focused.
        for (const Layout& l : kLayout)
            if (l.control[0] == 't')
                box(l.control)->setText("x");
        // A real choice from the combo's list, so the reset must also return the index to -1, not
        // just clear the text.
        child<QComboBox>(frmClienti, "txtProvRes")->setCurrentIndex(3);
        label("lblPosizione")->setText("5");
        label("lblDesc02")->setText("d");
        flag()->setChecked(true);
        // Hidden first, because the reset is tied to showing the card.
        frmClienti->hide();
        showActive(frmClienti);
        for (const Layout& l : kLayout) {
            if (l.control[0] == 't')
                QCOMPARE(editBox(frmClienti, l.control)->text(), QString());
            if (l.control[0] == 'l')
                QCOMPARE(label(l.control)->text(), QString());
        }
        QCOMPARE(child<QComboBox>(frmClienti, "txtProvRes")->currentIndex(), -1);
        QCOMPARE(position(), QString());
        QVERIFY(!flag()->isChecked());
        QCOMPARE(QApplication::focusWidget(), child(frmClienti, "txtCliente"));
        // The title starts with a blank, and the comparison keeps it.
        QCOMPARE(frmClienti->windowTitle(), QStringLiteral(" Faldoria - Anagrafica Clienti"));
    }

    // Every field holds a distinct value and lands at its own offset: two boxes swapped in the
    // card's table, even of equal width, fail here.
    void saveWritesEveryFieldAtItsOffset()
    {
        // Each field gets a value made from its own name, so a value found at the wrong offset
        // shows which two fields were swapped.
        QHash<QString, QByteArray> values;
        for (const Layout& l : kLayout) {
            // The three-letter prefix is skipped and the rest cut to the width. For example,
            // "txtCapRes" with width 5 becomes "CapRe".
            QByteArray v = QByteArray(l.control + 3).left(l.width);
            if (l.width == 2)
                v = QByteArray(l.control).right(2).toUpper(); // "SC", "SS", "ES"
            // txtSesso is the one field 1 byte wide.
            if (l.width == 1)
                v = "M";
            values.insert(l.control, v);
            // chkRicontatta is neither a label nor a box; it is set through flag() below.
            if (QByteArray(l.control).startsWith("lbl"))
                label(l.control)->setText(QString::fromLatin1(v));
            else if (QByteArray(l.control).startsWith("txt"))
                box(l.control)->setText(QString::fromLatin1(v));
        }
        flag()->setChecked(true);
        click("cmdSalva");
        QCOMPARE(m_test->messages.texts(), QStringList{kInserted});
        const QByteArray r = savedRecord(1);
        QCOMPARE(r.size(), kSize);
        for (const Layout& l : kLayout) {
            // A checked flag is stored as "Sì" in Windows-1252, "S\xEC", whatever value the table
            // loop made for it.
            const QByteArray expected =
                QByteArray(l.control) == "chkRicontatta" ? QByteArray("S\xEC") : values.value(l.control);
            // Each comparison covers the length byte and the text, so a wrong length shows up as
            // well.
            QVERIFY2(r.mid(l.offset, expected.size() + 1) == field(expected), l.control);
        }
        // Distinct values: no two fields read the same.
        QSet<QByteArray> seen;
        for (const Layout& l : kLayout)
            seen.insert(r.mid(l.offset, l.width + 1).left(int(uchar(r.at(l.offset))) + 1));
        // 36 distinct values, one per table entry, so no two fields hold the same bytes.
        QCOMPARE(seen.size(), int(std::size(kLayout)));

        // Loading the record shows each value in its own box.
        click("cmdNuovo");
        // A new card and then First, so every box is refilled from the file rather than left from
        // typing.
        click("cmdPrimo");
        for (const Layout& l : kLayout) {
            if (l.control[0] == 't')
                QCOMPARE(editBox(frmClienti, l.control)->text().toLatin1(), values.value(l.control));
            if (l.control[0] == 'l')
                QCOMPARE(label(l.control)->text().toLatin1(), values.value(l.control));
        }
        QVERIFY(flag()->isChecked());
    }

    void saveTrimsCutsAndEncodes_data()
    {
        // Each row names a box or label, the text given to it and the bytes expected at its
        // offset.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        // Blanks, tabs, CR and LF around the text are all trimmed away.
        QTest::newRow("trimmed") << "txtZona"
                                 << " \t Nord \r\n"
                                 << field("Nord");
        QTest::newRow("cut to the width") << "txtCapRes"
                                          << "001840" << field("00184");
        // The width counts Windows-1252 bytes: txtProvNasc keeps two, F2 and E0, and drops "x".
        QTest::newRow("cut in Windows-1252 bytes")
            << "txtProvNasc" << QString::fromUtf8("òàx") << field("\xF2\xE0");
        // Characters outside Latin-1 still have one code-page byte each: Š 8A, € 80, œ 9C.
        QTest::newRow("Windows-1252 beyond Latin-1")
            << "txtNote" << QString::fromUtf8("Š\u20ACœ") << field("\x8A\x80\x9C");
        // An empty box stores a single zero length byte.
        QTest::newRow("empty box") << "txtFax"
                                   << "" << field("");
        // A label is cut like a box: 300 characters become 250, with the length byte FA.
        QTest::newRow("attachment path of 300 characters")
            << "lblFile02" << QString(300, QLatin1Char('p')) << field(QByteArray(250, 'p'));
    }
    // Gives the card a name so the save is allowed, sets the row's control and saves record 1. The
    // row's bytes are compared at the control's kLayout offset.
    void saveTrimsCutsAndEncodes()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        this->box("txtCliente")->setText("Rossi");
        if (box.startsWith("lbl"))
            label(box)->setText(text);
        else
            this->box(box)->setText(text);
        click("cmdSalva");
        // The offset comes from kLayout, so the expected place follows the table.
        int offset = -1;
        for (const Layout& l : kLayout)
            if (box == QLatin1String(l.control))
                offset = l.offset;
        QCOMPARE(savedRecord(1).mid(offset, stored.size()), stored);
        // 1863 is chkRicontatta's offset.
        QCOMPARE(savedRecord(1).mid(1863, 3), QByteArray("\x02No")); // unchecked: "No", never empty
    }

    void saveNeedsTheName_data()
    {
        // Each row is a name text that must count as missing.
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << " \t ";
    }
    // The name is empty or blank while another box has text and the focus. Save must warn, move
    // the focus to the name and create no file.
    void saveNeedsTheName()
    {
        QFETCH(QString, name);
        box("txtCliente")->setText(name);
        box("txtNote")->setText("note");
        child(frmClienti, "txtNote")->setFocus();
        click("cmdSalva");
        QCOMPARE(m_test->messages.texts(), QStringList{kNoName});
        QCOMPARE(m_test->messages.messages.first().kind, Msg::Kind::Warning);
        QCOMPARE(QApplication::focusWidget(), child(frmClienti, "txtCliente"));
        QVERIFY(!QFileInfo::exists(folder().path("Clienti.pro")));
    }

    void loadingTheRecontactFlag_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        // Together the rows show that only an exact "Sì" checks the box and only "No" clears it.
        // Any other stored value, an empty one included, leaves the box as it was.
        QTest::newRow("Sì checks") << QByteArray("\x02S\xEC") << false << true;
        QTest::newRow("No unchecks") << QByteArray("\x02No") << true << false;
        QTest::newRow("Sì with blanks checks") << QByteArray("\x02 S") << false << false;
        QTest::newRow("lower-case sì leaves it checked") << QByteArray("\x02s\xEC") << true << true;
        QTest::newRow("empty leaves it unchecked") << QByteArray("\x00", 1) << false << false;
        QTest::newRow("empty leaves it checked") << QByteArray("\x00", 1) << true << true;
    }
    // Builds a one-record file by hand with the row's flag bytes, sets the check box to the
    // "before" state and loads record 1 with First.
    void loadingTheRecontactFlag()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, before);
        QFETCH(bool, after);
        QByteArray r(kSize, '\0');
        // field("  Ros") is 6 bytes with length 5. The name is stored with leading blanks, and
        // loading must trim them.
        r.replace(0, 6, field("  Ros"));
        r.replace(1863, stored.size(), stored);
        folder().write("Clienti.pro", r);
        flag()->setChecked(before);
        click("cmdPrimo");
        QCOMPARE(flag()->isChecked(), after);
        QCOMPARE(box("txtCliente")->text(), QStringLiteral("Ros")); // shown trimmed
        QCOMPARE(position(), QStringLiteral("1"));
    }

    void returnChainAndFrames()
    {
        // The chain follows kLayout's order with the "txt" prefix dropped, so the table order is
        // the Return order.
        QStringList chain;
        for (const Layout& l : kLayout)
            if (l.control[0] == 't')
                chain << QString::fromLatin1(l.control + 3);
        QCOMPARE(chain.size(), 29);
        child(frmClienti, "txtCliente")->setFocus();
        for (int i = 0; i < chain.size(); ++i) {
            // The modulo wraps the last box, txtNote, back to txtCliente.
            const QString from = chain[i], to = chain[(i + 1) % chain.size()];
            QCOMPARE(QApplication::focusWidget()->objectName(), "txt" + from);
            // The focused box shows its "eff" frame, 4 pixels wider on every side than the box.
            QVERIFY(child<QFrame>(frmClienti, "eff" + from)->isVisible());
            QCOMPARE(child<QFrame>(frmClienti, "eff" + from)->geometry(),
                     child(frmClienti, "txt" + from)->geometry().adjusted(-4, -4, 4, 4));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), child(frmClienti, "txt" + to));
            // Leaving a box hides its frame again.
            QVERIFY2(!child<QFrame>(frmClienti, "eff" + from)->isVisible(), qPrintable(from));
        }
        // Tab passes the check box between the pending matters and the notes.
        child(frmClienti, "txtQuestioni")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(flag()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child(frmClienti, "txtNote"));
    }

    void typing_data()
    {
        // Each row names the box, its starting text, the keys and the text it must show.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys"); // "<" Backspace, "#" Delete at the start, "L" Left
        QTest::addColumn<QString>("shown");
        QTest::newRow("province of residence upper-cased") << "txtProvRes"
                                                           << ""
                                                           << "rm"
                                                           << "RM";
        QTest::newRow("province of birth trimmed") << "txtProvNasc"
                                                   << ""
                                                   << " t"
                                                   << "T";
        QTest::newRow("sex upper-cased, blank kept") << "txtSesso"
                                                     << ""
                                                     << " "
                                                     << " ";
        QTest::newRow("sex upper-cased") << "txtSesso"
                                         << ""
                                         << "f"
                                         << "F";
        QTest::newRow("postcode upper-cased, blanks kept") << "txtCapRes"
                                                           << ""
                                                           << "a 1"
                                                           << "A 1";
        // The accented letter is neither dropped nor upper-cased; only the trailing blank goes.
        QTest::newRow("tax code: accented letter stays")
            << "txtCodFisc"
            << "" << QString::fromUtf8("aò ") << QString::fromUtf8("Aò");
        QTest::newRow("IBAN trimmed and upper-cased") << "txtIban"
                                                      << ""
                                                      << " it60x"
                                                      << "IT60X";
        QTest::newRow("e-mail trimmed, case kept") << "txtEmail"
                                                   << ""
                                                   << " A@b.it "
                                                   << "A@b.it";
        QTest::newRow("card number: only digits") << "txtCarta"
                                                  << ""
                                                  << "4a 5-6"
                                                  << "456";
        QTest::newRow("VAT number: only digits") << "txtPartitaIva"
                                                 << ""
                                                 << "x1y2"
                                                 << "12";
        QTest::newRow("card number: Backspace deletes") << "txtCarta"
                                                        << "123"
                                                        << "<"
                                                        << "12";
        QTest::newRow("card number: Delete deletes") << "txtCarta"
                                                     << "123"
                                                     << "#"
                                                     << "23";
        QTest::newRow("VAT number: Left then a digit") << "txtPartitaIva"
                                                       << "12"
                                                       << "L9"
                                                       << "192";
        // P stands for Ctrl+V of "9 a\n8": a digits-only box takes its digits.
        QTest::newRow("card number: Ctrl+V takes the digits") << "txtCarta"
                                                              << "12"
                                                              << "P"
                                                              << "1298";
        // A plain box takes the paste on one line: "1" and "9 a\n8" give "19 a 8".
        QTest::newRow("plain box: Ctrl+V on one line") << "txtZona"
                                                       << "1"
                                                       << "P"
                                                       << "19 a 8";
        QTest::newRow("plain box keeps case and blanks") << "txtZona"
                                                         << ""
                                                         << " nord "
                                                         << " nord ";
    }
    // Focuses the control, sets the starting text, plays the keys one by one and compares the
    // box's text.
    void typing()
    {
        QFETCH(QString, box);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        // Keys go to the control itself, which for a province is the combo box.
        QWidget* w = child(frmClienti, box);
        w->setFocus();
        this->box(box)->setText(start);
        for (QChar k : keys) {
            if (k == u'<')
                QTest::keyClick(w, Qt::Key_Backspace);
            else if (k == u'#') {
                this->box(box)->setCursorPosition(0);
                // Delete with the cursor at 0 removes the first character: "123" becomes "23".
                QTest::keyClick(w, Qt::Key_Delete);
            } else if (k == u'L') {
                QTest::keyClick(w, Qt::Key_Left);
            } else if (k == u'P') {
                QGuiApplication::clipboard()->setText(QStringLiteral("9 a\n8"));
                pasteInto(this->box(box), PasteRoute::CtrlV);
            } else if (k.unicode() > 127)
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(k), Qt::NoModifier);
            else
                QTest::keyClicks(w, QString(k));
        }
        QCOMPARE(this->box(box)->text(), shown);
    }

    void leavingTheBoxNormalises_data()
    {
        // Each row names the box, the text set while it has the focus and what it must show once
        // the focus leaves.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("province of birth") << "txtProvNasc"
                                           << " a"
                                           << "A";
        QTest::newRow("province of residence") << "txtProvRes"
                                               << "mi"
                                               << "MI";
        QTest::newRow("e-mail") << "txtEmail"
                                << " a@b "
                                << "a@b";
        // Setting text is not a key release, so the tax code keeps its blanks when the focus
        // leaves.
        QTest::newRow("tax code only on key release") << "txtCodFisc"
                                                      << " ab "
                                                      << " ab ";
    }
    // The text is set while the box has the focus, and moving the focus to the name box makes it
    // leave.
    void leavingTheBoxNormalises()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        child(frmClienti, box)->setFocus();
        this->box(box)->setText(text);
        child(frmClienti, "txtCliente")->setFocus();
        QCOMPARE(this->box(box)->text(), shown);
    }

    // The wheel over a province box without the focus changes nothing, on both cards: it neither
    // takes the focus nor picks another code, over the text as over the arrow. The wheel comes as
    // the window system delivers it, so the application's wheel-focus rule has its turn.
    void provinceWheel_data()
    {
        // Three province boxes, each with the wheel over its text and over its arrow: six cases.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("overArrow");
        for (bool arrow : {false, true}) {
            const char* where = arrow ? "over the arrow" : "over the text";
            QTest::addRow("record card, %s", where) << "record"
                                                    << "txtProvRes" << arrow;
            QTest::addRow("customer card, residence, %s", where) << "customer"
                                                                 << "txtProvRes" << arrow;
            QTest::addRow("customer card, birth, %s", where) << "customer"
                                                             << "txtProvNasc" << arrow;
        }
    }
    // Wheels a province box without the focus and expects no change. It then gives the box the
    // focus and expects the wheel and the Down key to step through the list.
    void provinceWheel()
    {
        QFETCH(QString, which);
        QFETCH(QString, box);
        QFETCH(bool, overArrow);
        QWidget* window = card(which).window;
        showActive(window);
        auto* combo = child<QComboBox>(window, box);
        // 112 province codes, from "AG" first to "VV" last.
        QCOMPARE(combo->count(), 112);
        QCOMPARE(combo->itemText(0), QStringLiteral("AG"));
        QCOMPARE(combo->itemText(111), QStringLiteral("VV"));
        // The arrow point is 6 pixels inside the right edge, the text point the centre of the
        // edit.
        const QPoint at = overArrow ? QPoint(combo->width() - 6, combo->height() / 2)
                                    : combo->lineEdit()->geometry().center();
        // Checks that the chosen point really lies on the edit or, for the arrow, off it, so each
        // row tests the part it names.
        QCOMPARE(combo->childAt(at) == combo->lineEdit(), !overArrow);
        QWidget* other = child(window, which == "record" ? "txtCampo01" : "txtCliente");
        other->setFocus();
        // "RM" is typed, not chosen, so the index stays -1 unless the wheel picks an item.
        combo->lineEdit()->setText("RM");
        // -120 eighths of a degree is one notch towards the user. False would mean the wheel never
        // reached the combo.
        QVERIFY(wheelFromWindowSystem(combo, at, -120));
        QCOMPARE(combo->lineEdit()->text(), QStringLiteral("RM"));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(QApplication::focusWidget(), other);

        // With the focus, the same wheel and the arrow keys pick from the list.
        combo->setFocus();
        // From index 0 ("AG"), one notch down gives index 1, "AL", and Down then gives "AN".
        combo->setCurrentIndex(0);
        QVERIFY(wheelFromWindowSystem(combo, at, -120));
        QCOMPARE(combo->lineEdit()->text(), QStringLiteral("AL"));
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->lineEdit()->text(), QStringLiteral("AN"));
    }

    // Each check button opens its dialog with the box's text, trimmed, on both cards.
    void checkButtons_data()
    {
        // Each row names the card, the button, the boxes to fill, the dialog expected and the text
        // its box must start with.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("boxes"); // "box=text"
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("dialogBox");
        QTest::addColumn<QString>("preset");
        struct Row
        {
            const char* which;
            const char* name;
            const char* button;
            QStringList boxes;
            const char* dialog;
            const char* dialogBox;
            const char* preset;
        };
        // The record rows fill the VAT box too, so a tax-code button showing eleven digits proves
        // they came from the tax-code box.
        const QString vat = QStringLiteral("txtPartitaIva=00011122233");
        // Eleven digits in the tax-code box open the VAT dialog with those digits instead of the
        // tax-code dialog.
        const Row rows[] = {
            {"record", "empty tax code", "btnCodFisc", {"txtCodFisc=", vat}, "frmCodFisc", "txtCodFisc", ""},
            {"record",
             "tax code with letters",
             "btnCodFisc",
             {"txtCodFisc= RSSMRA80 ", vat},
             "frmCodFisc",
             "txtCodFisc",
             "RSSMRA80"},
            {"record",
             "digits in the tax-code box",
             "btnCodFisc",
             {"txtCodFisc=12345678901", vat},
             "frmPartitaIva",
             "txtPartitaIva",
             "12345678901"},
            {"record",
             "VAT number button",
             "btnPartitaIva",
             {"txtCodFisc=", vat},
             "frmPartitaIva",
             "txtPartitaIva",
             "00011122233"},
            {"customer", "empty tax code", "btnCodFisc", {"txtCodFisc="}, "frmCodFisc", "txtCodFisc", ""},
            {"customer",
             "sixteen-character tax code",
             "btnCodFisc",
             {"txtCodFisc=RSSMRA80A01H501U"},
             "frmCodFisc",
             "txtCodFisc",
             "RSSMRA80A01H501U"},
            {"customer",
             "eleven digits in the tax-code box",
             "btnCodFisc",
             {"txtCodFisc= 12345678901 "},
             "frmPartitaIva",
             "txtPartitaIva",
             "12345678901"},
            {"customer",
             "VAT number",
             "btnPartitaIva",
             {"txtPartitaIva= 0123 "},
             "frmPartitaIva",
             "txtPartitaIva",
             "0123"},
            {"customer", "payment card", "btnCarta", {"txtCarta= 4111 "}, "frmCarta", "txtNumero", "4111"},
            {"customer", "IBAN", "btnIban", {"txtIban= IT60X "}, "frmIban", "txtIban", "IT60X"},
        };
        for (const Row& r : rows)
            QTest::addRow("%s card, %s", r.which, r.name)
                << r.which << r.button << r.boxes << r.dialog << r.dialogBox << r.preset;
    }
    // Fills the boxes, presses the button and lets a ModalDriver record the dialog's name and the
    // text of its box instead of running it modal.
    void checkButtons()
    {
        QFETCH(QString, which);
        QFETCH(QString, button);
        QFETCH(QStringList, boxes);
        QFETCH(QString, dialog);
        QFETCH(QString, dialogBox);
        QFETCH(QString, preset);
        const CardUnderTest c = card(which);
        showActive(c.window);
        for (const QString& entry : boxes) {
            // Split at the first "=", so "txtCodFisc=" sets an empty text.
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            editBox(c.window, entry.left(equals))->setText(entry.mid(equals + 1));
        }
        QString opened, text;
        // If the dialog has no box by that name, the text stays empty and fails the preset check
        // unless the preset is empty.
        ModalDriver driver([&](QDialog& d) {
            opened = d.objectName();
            if (auto* e = d.findChild<QLineEdit*>(dialogBox))
                text = e->text();
        });
        press(c.window, button);
        QCOMPARE(opened, dialog);
        QCOMPARE(text, preset);
    }

    void mailLink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("link");
        QTest::newRow("blanks around") << "  info@esempio.it "
                                       << "mailto:info@esempio.it";
        QTest::newRow("empty box") << ""
                                   << "mailto:";
    }
    // The address is trimmed into a mailto link, and an empty box still opens a bare "mailto:".
    void mailLink()
    {
        QFETCH(QString, address);
        QFETCH(QString, link);
        // While it lives, links are recorded instead of handed to the desktop.
        OpenedUrls opened;
        box("txtEmail")->setText(address);
        click("btnEmail");
        // Exactly one link per press.
        QCOMPARE(opened.urls.size(), 1);
        QCOMPARE(opened.urls.first().toString(), link);
    }

    void helpWindow()
    {
        // The help text, split at its empty lines, must give nine paragraphs; three of them are
        // checked by position.
        const auto [title, paragraphs] = helpOpenedBy([this] { click("cmdGuida"); });
        QCOMPARE(title, QStringLiteral("Anagrafica Clienti."));
        QCOMPARE(paragraphs.size(), 9);
        QVERIFY(paragraphs[3].endsWith(
            QStringLiteral("Per visualizzare tale elenco, basta fare clic sul pulsante Da ricontattare.")));
        QVERIFY(paragraphs[4].contains(QStringLiteral(
            "Per duplicare la scheda di un Cliente, basta visualizzare quella già registrata in "
            "archivio, fare clic sul pulsante Duplica, inserire i nuovi dati e premere Salva.")));
        QVERIFY(paragraphs[7].endsWith(QStringLiteral(
            "Se il numero di partita IVA è esatto, il software indicherà quale Ufficio provinciale lo ha "
            "rilasciato.")));
    }

    void hintLine_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // Each command, button and the check box, with the hint it must put in panInfo.
        const char* const rows[][2] = {
            {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
            {"cmdDuplica",
             "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
            {"cmdFile", "Allega file alla scheda corrente."},
            {"cmdSalva", "Salva la scheda corrente in archivio."},
            {"cmdTrova", "Trova una scheda in archivio."},
            {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
            {"cmdStampa", "Stampa la scheda corrente."},
            {"cmdPDF", "Esporta la scheda in formato PDF."},
            {"cmdRicontatta", "Visualizza il riepilogo dei Clienti da ricontattare."},
            {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
            {"cmdGuida", "Visualizza la guida in linea."},
            {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
            {"cmdPrimo", "Visualizza la prima scheda in archivio."},
            {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
            {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
            {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
            {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"btnCarta", "Controlla il numero di carta di credito."},
            {"btnPartitaIva", "Controlla il numero di partita IVA."},
            {"btnIban", "Controlla l'IBAN."},
            {"chkRicontatta", "Annota che il Cliente è da ricontattare per questioni in sospeso."},
        };
        for (const auto& r : rows)
            QTest::newRow(r[0]) << r[0] << QString::fromUtf8(r[1]);
    }
    // A move over the control sets its hint. A move that reaches a section through a box or fixed
    // label keeps it, and a move over a background clears it.
    void hintLine()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QLabel* info = label("panInfo");
        // The move goes to the control and, while nobody takes it, to the widgets behind it.
        mouseMove(child(frmClienti, control));
        QCOMPARE(info->text(), hint);
        // Boxes and fixed labels neither set nor clear the hint: the move they ignore reaches their
        // section, which leaves the hint alone.
        for (const char* quiet : {"txtCliente", "lblCampo01", "txtProvRes", "txtNote", "lblCampo25"}) {
            QWidget* w = child(frmClienti, quiet);
            // geometry().center() is in the parent's coordinates, so the event is what the section
            // gets when the pointer is over w.
            QMouseEvent move(QEvent::MouseMove, QPointF(w->geometry().center()),
                             w->mapToGlobal(QPointF(w->rect().center())), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(w->parentWidget(), &move);
            QCOMPARE(info->text(), hint);
        }
        for (const char* background :
             {"panControlli", "shpSezione03", "bkgSezione05", "shpFrecce", "shpInfo"}) {
            // The hint is set again before each background, so every background must clear it on
            // its own.
            mouseMove(child(frmClienti, control));
            mouseMove(child(frmClienti, background));
            QVERIFY2(info->text().isEmpty(), background);
        }
    }

    void commandsInOrder()
    {
        // The commands stand in a column, each strictly lower than the one before.
        const QStringList expected = {"cmdNuovo",      "cmdDuplica",   "cmdFile",   "cmdSalva",
                                      "cmdTrova",      "cmdAnteprima", "cmdStampa", "cmdPDF",
                                      "cmdRicontatta", "cmdEsporta",   "cmdGuida",  "cmdEsci"};
        for (int i = 1; i < expected.size(); ++i)
            QVERIFY2(child(frmClienti, expected[i - 1])->y() < child(frmClienti, expected[i])->y(),
                     qPrintable(expected[i]));
        // The arrows and the position label are in one row, from left to right.
        const QStringList arrows = {"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"};
        for (int i = 1; i < arrows.size(); ++i)
            QVERIFY(child(frmClienti, arrows[i - 1])->x() < child(frmClienti, arrows[i])->x());
    }

    void startScreenAndBack()
    {
        // init left the card shown, so it is hidden before the start screen opens it.
        frmClienti->hide();
        showActive(frmAvvio);
        // The start screen's Clienti command must show the card and hide the start screen; Esci
        // must do the reverse.
        press(frmAvvio, "cmdClienti");
        QVERIFY(frmClienti->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        click("cmdEsci");
        QVERIFY(!frmClienti->isVisible());
        QVERIFY(frmAvvio->isVisible());
        frmAvvio->hide();
    }
};

// Builds the application and runs every private slot in declaration order, each test after its
// _data function.
QTEST_MAIN(TestCustomerCard)
#include "tst_customercard.moc"
