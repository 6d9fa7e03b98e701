// The spreadsheet exports of the record archive and of the customer register: the grid filled
// from the file, the edits, the bytes of the worksheet file, the questions, the failure path
// and a real spreadsheet program reading the file back.
#include "archive/ArchiveFile.h"
#include "archive/TfrmDatabase.h"
#include "archive/TfrmExpDatabase.h"
#include "customers/CustomerFile.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmExpClienti.h"
#include "platform/Messages.h"
#include "platform/PasteRules.h"
#include "platform/Platform.h"
#include "platform/TMisc.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "tests/common/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <optional>

namespace {

// Folder of the expected export files, supplied by a compile definition.
const QString kData = QStringLiteral(FALDORIA_TEST_DATA);
// The failure message's exact text, including its "\n\r\n\r" breaks, because the recorder compares
// whole texts.
const QString kFailure = QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                        "Accertarsi che il file di Excel non sia già aperto.");
// The question asked before writing; a No ends the export with nothing written.
const QString kAskExport = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// The question asked after a successful write; a Yes hands the file to the opener.
const QString kAskOpen = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
// A data cell's start tag: formatted as text, so that a spreadsheet keeps "00100" as typed.
const QByteArray kCell = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";

// A record's raw memory image. Records are stored back to back in the .pro file in exactly this
// form.
template <class Record> QByteArray bytes(const Record& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

// Every byte is zeroed, so each field's length byte is 0 and the field is empty, padding included.
template <class Record> Record blank()
{
    Record r;
    std::memset(&r, 0, sizeof r);
    return r;
}

// A field stored with its blanks, as another writer may have left it.
template <int W> void setRaw(RecordText<W>& field, const QByteArray& raw)
{
    // The length byte is written first, then the bytes unchanged, bypassing set()'s conversion.
    // The caller keeps raw within the field's width and below 256 bytes.
    field.bytes[0] = static_cast<unsigned char>(raw.size());
    std::memcpy(field.bytes + 1, raw.constData(), std::size_t(raw.size()));
}

// The two records of the byte fixture Database_two_records.xls.
QByteArray twoRecords()
{
    auto a = blank<TSchedaDatabase>();
    a.Campo01.set("Libro");
    a.Campo01.bytes[0] = 255; // over the width: read as 50 bytes, never into Campo02 and Campo03
    // Stored with blanks around it; the grid shows the value trimmed, as "x".
    setRaw(a.Campo03, "  x ");
    a.Campo07.set(QStringLiteral("Città"));
    a.Cliente.set("Rossi Mario");
    // Accented letters stored in the code page, shown back as "Forlì" and "Città".
    a.ComuneRes.set(QStringLiteral("Forlì"));
    a.ProvRes.set("FC");
    a.Segnala.set(kSi);
    a.Segnala.bytes[0] = 3; // one over the width: read as "Sì", never with the 'Z' after it
    a.File01.set(QString(90, QLatin1Char('f'))); // its length byte, 90, is the letter 'Z'
    auto b = blank<TSchedaDatabase>();
    // Markup characters in a stored value, which the file must escape.
    b.Campo02.set("A&B <i>");
    b.Email.set("a@b.it");
    // Leading zero kept as text.
    b.PartitaIva.set("01234567890");
    b.Segnala.set("No");
    return bytes(a) + bytes(b);
}

// The two customers of Clienti_two_records.xls.
QByteArray twoCustomers()
{
    // Record a fills a birth place and province, which the grid joins into one cell as "Roma RM".
    auto a = blank<TSchedaCliente>();
    a.Cliente.set("Bianchi Anna");
    a.ComuneNasc.set("Roma");
    a.ProvNasc.set("RM");
    a.Sesso.set("F");
    a.ComuneRes.set("Milano");
    a.CapRes.set("20100");
    a.Ricontatta.set(kSi);
    // The euro sign is a single code-page byte in the stored field.
    a.Note.set(QStringLiteral("€ 10"));
    auto b = blank<TSchedaCliente>();
    // Only the province is set, so the joined birth-place cell reads " EE": the blank separator is
    // added even when the first part is empty.
    b.ProvNasc.set("EE");
    return bytes(a) + bytes(b);
}

// Shows the window (which fills the grid) and leaves it open.
template <class Form> std::unique_ptr<Form> shown()
{
    auto form = std::make_unique<Form>();
    form->show();
    return form;
}

// The record archive's export or the customer register's, shown.
std::unique_ptr<ExportWindow> shownExport(bool customers)
{
    // true gives the customer register's window, false the record archive's.
    if (customers)
        return shown<TfrmExpClienti>();
    return shown<TfrmExpDatabase>();
}

// A data column "customers" with a row for each export.
void bothExports()
{
    // Adds a row per export, for tests that run the same checks on both.
    QTest::addColumn<bool>("customers");
    QTest::newRow("Database.xls") << false;
    QTest::newRow("Clienti.xls") << true;
}

QModelIndex cell(ExportWindow& form, int row, int column)
{
    // The grid model's index at that row and column.
    return form.grid()->index(row, column);
}

// Opens the grid's editor on a cell, as a double-click does.
QLineEdit* openEditor(ExportWindow& form, int row, int column)
{
    auto* view = child<ExportGridView>(&form, "grdRecords");
    // Making the cell current before edit() mirrors a double-click. The result is null when the
    // editor is not a QLineEdit, so callers verify it.
    view->setCurrentIndex(cell(form, row, column));
    view->edit(cell(form, row, column));
    return qobject_cast<QLineEdit*>(view->indexWidget(cell(form, row, column)));
}

QString text(ExportWindow& form, int row, int column)
{
    // Display text, which shows stored control bytes as blanks. Qt::EditRole keeps the stored text
    // as it is.
    return form.grid()->data(cell(form, row, column)).toString();
}

// The cells of a header-less CSV line set (LibreOffice's: comma, double quotes around texts).
QList<QStringList> parseCsv(const QString& csv)
{
    // A small state machine. Inside quotes, a doubled quote is one literal quote and line breaks
    // stay in the field. Outside, a comma ends a field, a line feed ends a row and a carriage
    // return is dropped. For example, "a ""b""",c followed by a line feed gives one row: the field
    // a "b" and the field c.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < csv.size() && csv.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            row << field;
            field.clear();
            rows << row;
            row.clear();
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    // A last line with no trailing line feed is still kept, while a final line feed adds no empty
    // row.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

// The cells of an export file as LibreOffice Calc reads it (through a CSV conversion).
QList<QStringList> readBySpreadsheet(const QString& xls)
{
    // soffice is looked up on PATH. Callers skip the test when it is missing.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // The temporary folder, holding the profile and the CSV, is removed when this function
    // returns.
    QTemporaryDir work;
    QProcess convert;
    convert.setWorkingDirectory(work.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME and UserInstallation both point into the temporary folder, so the conversion runs with
    // a new profile and no existing one is read or changed.
    env.insert(QStringLiteral("HOME"), work.path());
    convert.setProcessEnvironment(env);
    // The .xls file is read by the HTML web-query filter. The CSV filter options must agree with
    // parseCsv's comma and double quotes and with the UTF-8 read below.
    convert.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + work.path() + "/profile",
                            QStringLiteral("--headless"), QStringLiteral("--norestore"),
                            QStringLiteral("--infilter=calc_HTML_WebQuery"), QStringLiteral("--convert-to"),
                            QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                            QStringLiteral("--outdir"), work.path(), xls});
    // Waits at most 240000 ms, four minutes. On a timeout it only warns; the CSV is then missing,
    // the empty result is returned and the row count check fails.
    if (!convert.waitForFinished(240000))
        qWarning("LibreOffice did not finish");
    // LibreOffice names the output after the input's base name, with a .csv suffix, in --outdir.
    QFile csvFile(work.path() + "/" + QFileInfo(xls).completeBaseName() + ".csv");
    if (!csvFile.open(QIODevice::ReadOnly)) {
        qWarning("%s", convert.readAllStandardError().constData());
        return {};
    }
    return parseCsv(QString::fromUtf8(csvFile.readAll()));
}

} // namespace

// Each test builds its own program-folder fixture, holding the .pro archives and the .xls exports.
// Msg::Recorder captures the messages and answers questions in order from its answers list.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    // ---- grid ------------------------------------------------------------------------------------

    void missingFileIsCreatedAndGridKeepsTenEmptyRows()
    {
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        auto form = shown<TfrmExpDatabase>();
        // Opening the window creates a missing archive as an empty, zero-byte file.
        QVERIFY(QFileInfo(folder.path("Database.pro")).isFile());
        QCOMPARE(folder.read("Database.pro").size(), 0);
        // An empty archive still shows ten empty rows across all 24 columns.
        QCOMPARE(form->grid()->rowCount(), 10);
        QCOMPARE(form->grid()->columnCount(), 24);
        QCOMPARE(text(*form, 0, 0), QString());
        QVERIFY(messages.messages.isEmpty());
    }

    void gridShowsRecordsInFileOrderTrimmed()
    {
        ProgramFolderFixture folder;
        folder.write("Database.pro", twoRecords());
        auto form = shown<TfrmExpDatabase>();
        ExportGridModel* grid = form->grid();
        // The model tester checks the grid's model for consistency for as long as the tester
        // lives.
        QAbstractItemModelTester tester(grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(grid->rowCount(), 2);
        // Column 0 is the record's number, counted from 1 in file order.
        QCOMPARE(text(*form, 0, 0), QStringLiteral("1"));
        QCOMPARE(text(*form, 1, 0), QStringLiteral("2"));
        // The length byte of 255 is read as the field's width, so "Libro" comes out without
        // spilling into Campo02 or Campo03.
        QCOMPARE(text(*form, 0, 1), QStringLiteral("Libro"));
        QCOMPARE(text(*form, 0, 3), QStringLiteral("x"));
        QCOMPARE(text(*form, 0, 7), QStringLiteral("Città"));
        QCOMPARE(text(*form, 0, 17), QStringLiteral("Forlì"));
        // A length byte one over the width still reads as kSi.
        QCOMPARE(text(*form, 0, 23), kSi);
        QCOMPARE(text(*form, 1, 2), QStringLiteral("A&B <i>"));
        QCOMPARE(text(*form, 1, 22), QStringLiteral("01234567890"));
        // Header texts come from the column list; column 18's is "Prov.".
        QCOMPARE(grid->headerData(18, Qt::Horizontal).toString(), QStringLiteral("Prov."));
        QVERIFY(child<QTableView>(form.get(), "grdRecords")->alternatingRowColors());
    }

    // A cell whose stored text another program wrote with control bytes (a line break, a tab,
    // NUL, a byte the code page leaves free) shows them as blanks, one line whole; the euro sign
    // beside them stays. The editor starts from the stored text.
    void gridShowsControlBytesAsBlanks()
    {
        ProgramFolderFixture folder;
        auto r = blank<TSchedaDatabase>();
        // 24 bytes, counting the NUL. In the display, "\r\n" becomes two blanks, the tab one and
        // the NUL one, giving "Via Roma 1  00100 Roma !".
        setRaw(r.Campo01, QByteArray("Via Roma 1\r\n00100\tRoma\0!", 24));
        // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are the bytes Windows-1252 leaves unassigned, so each
        // shows as a blank. 0x80, the euro sign, stays.
        setRaw(r.Campo02, "a\x81"
                          "b\x8D\x8F"
                          "c\x90\x9D"
                          "d\x80");
        folder.write("Database.pro", bytes(r));
        auto form = shown<TfrmExpDatabase>();
        QCOMPARE(text(*form, 0, 1), QStringLiteral("Via Roma 1  00100 Roma !"));
        QCOMPARE(form->grid()->data(cell(*form, 0, 1), Qt::EditRole).toString(),
                 QStringLiteral("Via Roma 1\r\n00100\tRoma") + QChar(0) + QLatin1Char('!'));
        QCOMPARE(text(*form, 0, 2), QString::fromUtf8("a b  c  d€"));
        // The edit role keeps each free byte as the code point of the same number, U+0081 and so
        // on, rather than a blank.
        QCOMPARE(form->grid()->data(cell(*form, 0, 2), Qt::EditRole).toString(),
                 QString::fromUtf8("a\u0081b\u008D\u008Fc\u0090\u009Dd€"));
    }

    void readOnlyColumnsRefuseEditing_data()
    {
        QTest::addColumn<bool>("customers");
        QTest::addColumn<QList<int>>("readOnly");
        // Column 0 is the record number. Read-only columns are the same whether or not the archive
        // has records.
        QTest::newRow("records") << false << QList<int>{0, 15, 16, 19, 20, 21};
        QTest::newRow("customers") << true
                                   << QList<int>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 20, 22, 23};
    }

    void readOnlyColumnsRefuseEditing()
    {
        QFETCH(bool, customers);
        QFETCH(QList<int>, readOnly);
        ProgramFolderFixture folder;
        std::unique_ptr<ExportWindow> form = shownExport(customers);
        ExportGridModel* grid = form->grid();
        // Row 3 is one of the empty rows of an empty archive. A read-only cell reports no editable
        // flag, setData returns false, and the cell stays empty.
        for (int column = 0; column < grid->columnCount(); ++column) {
            const bool editable = !readOnly.contains(column);
            QCOMPARE(bool(grid->flags(cell(*form, 3, column)) & Qt::ItemIsEditable), editable);
            QCOMPARE(grid->setData(cell(*form, 3, column), QStringLiteral("z")), editable);
            QCOMPARE(text(*form, 3, column), editable ? QStringLiteral("z") : QString());
        }
    }

    void fillFailureIsSilentAndKeepsEmptyRows()
    {
        ProgramFolderFixture folder;
        // A folder in the archive's place makes the file unreadable. The grid keeps its ten empty
        // rows, and no message is shown.
        QDir().mkpath(folder.path("Database.pro"));
        Msg::Recorder messages;
        auto form = shown<TfrmExpDatabase>();
        QCOMPARE(form->grid()->rowCount(), 10);
        QVERIFY(messages.messages.isEmpty());
    }

    // ---- the file's bytes --------------------------------------------------------------------

    // The fixtures hold two records; the same two records many times over make a file of several
    // of the blocks it is written in, which must be the fixture with its rows repeated.
    void twoRecordFileIsByteExact_data()
    {
        QTest::addColumn<bool>("customers");
        QTest::addColumn<int>("copies");
        QTest::newRow("Database.xls") << false << 1;
        QTest::newRow("Clienti.xls") << true << 1;
        QTest::newRow("Database.xls, 2,000 copies") << false << 2000;
        QTest::newRow("Clienti.xls, 2,000 copies") << true << 2000;
    }

    void twoRecordFileIsByteExact()
    {
        QFETCH(bool, customers);
        QFETCH(int, copies);
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        // Yes to exporting and No to opening, so the file is written but nothing is opened.
        messages.answers = {true, false};
        std::unique_ptr<ExportWindow> form;
        QString name;
        if (customers) {
            folder.write("Clienti.pro", twoCustomers().repeated(copies));
            form = shown<TfrmExpClienti>();
            name = QStringLiteral("Clienti");
            // Joined birth-place cell: comune, a blank, then province.
            QCOMPARE(text(*form, 0, 3), QStringLiteral("Roma RM"));
            QCOMPARE(text(*form, 0, 6), QStringLiteral("Milano ")); // exported without the blank
            QCOMPARE(text(*form, 1, 3), QStringLiteral(" EE"));
            QCOMPARE(form->grid()->headerData(3, Qt::Horizontal).toString(),
                     QStringLiteral("Comune / Stato estero di nascita"));
        } else {
            folder.write("Database.pro", twoRecords().repeated(copies));
            form = shown<TfrmExpDatabase>();
            name = QStringLiteral("Database");
        }
        form->cmdEsportaClick();
        const QByteArray written = folder.read(name + ".xls");
        const QByteArray two = fixture(kData, name + "_two_records.xls");
        // The data rows lie between the end of the header row's "</tr>" and "</table>". If "</tr>"
        // were missing, indexOf would return −1 and rowsStart would be 4, so the "> 5" check
        // catches it.
        const qsizetype rowsStart = two.indexOf("</tr>") + 5, rowsEnd = two.indexOf("</table>");
        QVERIFY(rowsStart > 5 && rowsEnd > rowsStart);
        // Expected file: the fixture's head, its data rows repeated copies times, then its tail.
        const QByteArray expected = two.left(rowsStart) +
                                    two.sliced(rowsStart, rowsEnd - rowsStart).repeated(copies) +
                                    two.sliced(rowsEnd);
        // 2000 copies give more than 4 MiB, so the file is written in several blocks.
        QVERIFY(copies == 1 || expected.size() > 4 * 1024 * 1024); // several blocks
        QCOMPARE(written, expected);
        // The whole file is one line, with no line feed or carriage return anywhere.
        QVERIFY(!written.contains('\n') && !written.contains('\r'));
        QCOMPARE(messages.texts(), (QStringList{kAskExport, kAskOpen}));
        // The first message must be a confirmation question.
        QCOMPARE(messages.messages[0].kind, Msg::Kind::Confirmation);
    }

    void emptyArchiveExportsTenEmptyRows_data()
    {
        QTest::addColumn<bool>("customers");
        QTest::addColumn<int>("cells");
        // Cells per row in the file: the grid's columns minus the number column, which is not
        // exported.
        QTest::newRow("records") << false << 23;
        QTest::newRow("customers") << true << 25;
    }

    void emptyArchiveExportsTenEmptyRows()
    {
        QFETCH(bool, customers);
        QFETCH(int, cells);
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        messages.answers = {true, false};
        std::unique_ptr<ExportWindow> form = shownExport(customers);
        // A cell typed into an empty row is exported like any other.
        const int column = customers ? 6 : 1;
        QVERIFY(form->grid()->setData(form->grid()->index(9, column), QStringLiteral(" nuova ")));
        form->cmdEsportaClick();
        const QByteArray written = folder.read(customers ? "Clienti.xls" : "Database.xls");
        const QByteArray empty = kCell + "</td>";
        const QByteArray emptyRow = "<tr>" + empty.repeated(cells) + "</tr>";
        // The file has no number column, so grid column c is the c-th cell. Here column − 1 empty
        // cells come first, then the trimmed "nuova".
        const QByteArray lastRow = "<tr>" + empty.repeated(column - 1) + kCell + "nuova</td>" +
                                   empty.repeated(cells - column) + "</tr>";
        QVERIFY(written.endsWith(emptyRow.repeated(9) + lastRow + "</table></body></html>"));
        // Eleven rows: one header and ten data rows.
        QCOMPARE(written.count("<tr>"), 11);
        // Only header cells are bold, one per exported column.
        QCOMPARE(written.count("font-weight: bold;"), cells);
    }

    void editedCellIsExportedAndArchiveUnchanged()
    {
        ProgramFolderFixture folder;
        const QByteArray archive = twoRecords();
        folder.write("Database.pro", archive);
        Msg::Recorder messages;
        messages.answers = {true, false};
        auto form = shown<TfrmExpDatabase>();
        // Typed into the grid's editor, as the user does: trimmed in the file, markup escaped.
        QLineEdit* editor = openEditor(*form, 1, 4);
        QVERIFY(editor);
        // Blanks around the text and markup inside it. In the file, the text must be trimmed and
        // escaped, with è as the single byte 0xE8.
        editor->setText(QStringLiteral("  Nuovo <b>è</b>  "));
        // And in the first record, which holds no markup of its own.
        QVERIFY(form->grid()->setData(cell(*form, 0, 2), QStringLiteral(" 0612345678 ")));
        form->cmdEsportaClick(); // the open editor hands its text over first
        // The grid keeps the untrimmed text; trimming happens only in the file.
        QCOMPARE(text(*form, 1, 4), QStringLiteral("  Nuovo <b>è</b>  "));
        const QByteArray written = folder.read("Database.xls");
        QVERIFY(written.contains(kCell + "Nuovo &lt;b&gt;\xE8&lt;/b&gt;</td>"));
        QVERIFY(
            written.contains("<tr>" + kCell + "Libro</td>" + kCell + "0612345678</td>" + kCell + "x</td>"));
        // Exporting never writes back to the archive.
        QCOMPARE(folder.read("Database.pro"), archive);
    }

    // A text pasted into a cell's editor (a row copied from a spreadsheet, an address of two
    // lines) reaches the file on one line, each line break and tab a blank, its accents composed
    // as the cards store them; the editor takes no more than any box does.
    void pastedEditIsWrittenOnOneLine()
    {
        ProgramFolderFixture folder;
        folder.write("Database.pro", twoRecords());
        Msg::Recorder messages;
        messages.answers = {true, false};
        auto form = shown<TfrmExpDatabase>();
        QLineEdit* editor = openEditor(*form, 1, 4);
        QVERIFY(editor);
        // The cell editor has the same length limit as the window's boxes.
        QCOMPARE(editor->maxLength(), Ui::kLongestBoxText);
        editor->selectAll();
        // In an edit, "\r\n" becomes one blank, the tab one, and the final line feed a trailing
        // blank. "i" plus U+0300 is composed into "ì".
        QGuiApplication::clipboard()->setText(QString::fromUtf8("Via Roma 1\r\n00100\tForli\u0300\n"));
        pasteInto(editor, PasteRoute::CtrlV);
        QCOMPARE(editor->text(), QString::fromUtf8("Via Roma 1 00100 Forlì "));
        form->cmdEsportaClick();
        // The trailing blank is trimmed in the file, and ì is written as its code-page byte.
        QVERIFY(folder.read("Database.xls").contains(kCell + "Via Roma 1 00100 Forl\xEC</td>"));
    }

    // What the spreadsheet would change is written as a reference: a blank after a blank (it
    // folds runs of blanks into one) and, in an edit, a character the code page lacks. A stored
    // control byte is written as the blank the grid shows (a spreadsheet drops NUL to 31 and keeps
    // 127), an edit on one line by the edit boxes' rule: no reference of 128 to 159 is written,
    // which a spreadsheet would read as the code page's letter ("&#133;" as "…").
    void cellTextsAreWrittenToReadBackAsTyped_data()
    {
        QTest::addColumn<QByteArray>("stored"); // Campo02 of every record, as the file holds it
        QTest::addColumn<QString>("edit");      // typed into those cells instead, unless null
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("one blank stays") << QByteArray("a b") << QString() << QByteArray("a b");
        // The second blank of a run is written as "&#32;", so a spreadsheet keeps both blanks
        // instead of folding them.
        QTest::newRow("two blanks") << QByteArray("a  b") << QString() << QByteArray("a &#32;b");
        QTest::newRow("three blanks") << QByteArray("a   b") << QString() << QByteArray("a &#32;&#32;b");
        QTest::newRow("blanks beside markup")
            << QByteArray("A&B  <i>") << QString() << QByteArray("A&amp;B &#32;&lt;i&gt;");
        // Stored blanks are trimmed first, so only the inner run gets a reference.
        QTest::newRow("stored blanks around a run are trimmed")
            << QByteArray("  a  b  ") << QString() << QByteArray("a &#32;b");
        QTest::newRow("edit with blanks")
            << QByteArray("x") << QStringLiteral("  a  b  ") << QByteArray("a &#32;b");
        // Letters the code page lacks are written as decimal references of their code points. ó
        // exists in the code page and is written as its own byte.
        QTest::newRow("edit with letters the code page lacks")
            << QByteArray("x") << QString::fromUtf8("Ștefan Łódź")
            << QByteArray("&#536;tefan &#321;\xF3"
                          "d&#378;");
        // The emoji is written as one reference of its full code point, never as two surrogate
        // halves.
        QTest::newRow("edit beyond 16 bits, between runs of blanks")
            << QByteArray("x") << QString::fromUtf8("x  😀  y") << QByteArray("x &#32;&#128512; &#32;y");
        // Each lone surrogate half is written as 65533, the replacement character, and the letters
        // around it stay.
        QTest::newRow("edit with half a surrogate pair")
            << QByteArray("x") << (QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") + QChar(0xDE00))
            << QByteArray("a&#65533;b&#65533;");
        QTest::newRow("edit in the code page")
            << QByteArray("x") << QString::fromUtf8("€ 5 Œ") << QByteArray("\x80 5 \x8C");
        // The typed "&" is escaped, so the reference reads back as the text typed, not as a
        // letter.
        QTest::newRow("edit with a reference typed as text")
            << QByteArray("x") << QStringLiteral("&#536;") << QByteArray("&amp;#536;");
        QTest::newRow("stored NUL") << QByteArray("A\0B", 3) << QString() << QByteArray("A B");
        // The 11 bytes "a\r\nb\0\0c\x7F \x81d": "\r\n" gives two blanks, the two NULs two, and
        // 0x7F, the blank and 0x81 three. Each run keeps one plain blank and writes the rest as
        // "&#32;".
        QTest::newRow("stored control bytes making a run")
            << QByteArray("a\r\nb\0\0c\x7F \x81"
                          "d",
                          11)
            << QString() << QByteArray("a &#32;b &#32;c &#32;&#32;d");
        // Both euro signs stay as bytes. The four free bytes between them become four blanks: one
        // plain and three references.
        QTest::newRow("stored free bytes beside the euro sign")
            << QByteArray("\x80\x8D\x8F\x90\x9D\x80") << QString() << QByteArray("\x80 &#32;&#32;&#32;\x80");
        QTest::newRow("stored control bytes beside markup")
            << QByteArray("a\tb\x7F<i>") << QString() << QByteArray("a b &lt;i&gt;");
        // Control bytes at the ends become blanks and are then trimmed away, leaving "x".
        QTest::newRow("stored control bytes at the ends are trimmed")
            << QByteArray("\x7F\x81x\x9D\x7F") << QString() << QByteArray("x");
        QTest::newRow("edit with a next line")
            << QByteArray("x") << QString::fromUtf8("uno\u0085due") << QByteArray("uno due");
        // The leading next line becomes a blank that trimming removes. 0x96 and 0x81 are dropped.
        // The last next line plus the blank after it make a run, giving "c &#32;d".
        QTest::newRow("edit with C1 controls, a next line at the start")
            << QByteArray("x") << QString::fromUtf8("\u0085a\u0096b\u0081c\u0085 d")
            << QByteArray("abc &#32;d");
        // In an edit, \x01 is dropped, the tab is a blank, and "\r\n" is one blank.
        QTest::newRow("edit with C0 controls") << QByteArray("x")
                                               << QStringLiteral("a\x01"
                                                                 "b\tc\r\nd")
                                               << QByteArray("ab c d");
    }
    void cellTextsAreWrittenToReadBackAsTyped()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, edit);
        QFETCH(QByteArray, written);
        ProgramFolderFixture folder;
        // The cell in 17 records, between texts of 0 to 16 and 16 to 0 letters, so that what it
        // holds falls at every place of the row's groups of eight bytes and of its end.
        constexpr int places = 17;
        QByteArray archive;
        for (int n = 0; n < places; ++n) {
            auto r = blank<TSchedaDatabase>();
            setRaw(r.Campo01, QByteArray(n, 'p'));
            setRaw(r.Campo02, stored);
            setRaw(r.Campo03, QByteArray(places - 1 - n, 'f'));
            archive += bytes(r);
        }
        folder.write("Database.pro", archive);
        Msg::Recorder messages;
        messages.answers = {true, false};
        auto form = shown<TfrmExpDatabase>();
        // A null edit leaves the stored text in place; otherwise all 17 cells are replaced.
        for (int n = 0; !edit.isNull() && n < places; ++n)
            QVERIFY(form->grid()->setData(cell(*form, n, 2), edit));
        form->cmdEsportaClick();
        const QByteArray file = folder.read("Database.xls");
        for (int n = 0; n < places; ++n)
            QVERIFY2(file.contains("<tr>" + kCell + QByteArray(n, 'p') + "</td>" + kCell + written + "</td>" +
                                   kCell + QByteArray(places - 1 - n, 'f') + "</td>"),
                     qPrintable(QStringLiteral("record %1").arg(n + 1)));
    }

    void answersDecideWhatIsWrittenAndOpened_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("opened");
        // The answers list ends where no further question is asked. After a No to the first
        // question nothing is written, and the previous export stays.
        QTest::newRow("No to the first") << QList<bool>{false} << false << false;
        QTest::newRow("No to the second") << QList<bool>{true, false} << true << false;
        QTest::newRow("Yes to both") << QList<bool>{true, true} << true << true;
    }

    void answersDecideWhatIsWrittenAndOpened()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(bool, written);
        QFETCH(bool, opened);
        ProgramFolderFixture folder;
        folder.write("Database.pro", twoRecords());
        folder.write("Database.xls", "previous export");
        Msg::Recorder messages;
        messages.answers = answers;
        OpenedUrls urls;
        auto form = shown<TfrmExpDatabase>();
        form->cmdEsportaClick();
        // A completed export overwrites "previous export" with exactly the fixture's bytes.
        QCOMPARE(folder.read("Database.xls") == fixture(kData, "Database_two_records.xls"), written);
        QCOMPARE(messages.messages.size(), answers.size());
        QCOMPARE(urls.urls,
                 opened ? QList<QUrl>{QUrl::fromLocalFile(folder.path("Database.xls"))} : QList<QUrl>{});
        // The window stays open whatever the answers were.
        QVERIFY(form->isVisible());
    }

    // ---- failures ----------------------------------------------------------------------------

    void failedExportKeepsPreviousFileWhole_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("file size limit") << "limit";
        QTest::newRow("folder in the file's place") << "folder";
        QTest::newRow("program folder missing") << "missing";
    }

    void failedExportKeepsPreviousFileWhole()
    {
        QFETCH(QString, fault);
        ProgramFolderFixture folder;
        folder.write("Database.pro", twoRecords());
        // The previous export is 560 bytes, so a partial overwrite would show as a change.
        const QByteArray previous = QByteArray("<html>previous export</html>").repeated(20);
        folder.write("Database.xls", previous);
        Msg::Recorder messages;
        OpenedUrls urls;
        auto form = shown<TfrmExpDatabase>();
        QCOMPARE(form->grid()->rowCount(), 2);
        // The limit holds only until it is reset after the export, so the reads that follow are
        // not limited.
        std::optional<FileSizeLimit> limit;
        if (fault == "limit") {
            // Writes stop at 1,000 bytes, well inside the new file: the disk is full for it.
            limit.emplace(1000);
        } else if (fault == "folder") {
            QFile::remove(folder.path("Database.xls"));
            // A folder now stands in the export file's place.
            QDir().mkpath(folder.path("Database.xls"));
        } else {
            folder.makeMissing();
        }
        form->cmdEsportaClick();
        limit.reset();
        QCOMPARE(messages.texts(), (QStringList{kAskExport, kFailure}));
        // The failure is reported as a plain message, not a question.
        QCOMPARE(messages.messages.last().kind, Msg::Kind::Plain);
        QVERIFY(urls.urls.isEmpty());
        // When the write fails partway, the previous export is still there, whole.
        if (fault == "limit")
            QCOMPARE(folder.read("Database.xls"), previous);
        // Apart from the archive and any previous export, no other file is left in the program
        // folder.
        if (fault != "missing")
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                     QStringList{"Database.pro"} +
                         (fault == "limit" ? QStringList{"Database.xls"} : QStringList{}));
        QVERIFY(form->isVisible());
        // The window stays usable: the next export goes through.
        if (fault == "limit") {
            messages.answers = {true, false};
            form->cmdEsportaClick();
            QCOMPARE(folder.read("Database.xls"), fixture(kData, "Database_two_records.xls"));
        }
    }

    // ---- window ------------------------------------------------------------------------------

    void windowTextsAndHints()
    {
        ProgramFolderFixture folder;
        auto form = shown<TfrmExpClienti>();
        QCOMPARE(form->windowTitle(), QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"));
        auto* info = child<QLabel>(form.get(), "panInfo");
        QCOMPARE(info->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        // A mouse move over the export button puts that button's hint into the info label.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(child(form.get(), "cmdEsporta"), &move);
        QCOMPARE(info->text(), QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
        QMouseEvent over(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // A move over the grid's viewport clears the label.
        QCoreApplication::sendEvent(child<QTableView>(form.get(), "grdRecords")->viewport(), &over);
        QCOMPARE(info->text(), QString());
        const auto flags = form->windowFlags();
        // The window has neither a close button nor minimise and maximise buttons.
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    }

    // Each window's caption, and the help its help command opens: the title and three
    // paragraphs, of which the two windows share the last two.
    void captionAndHelp_data()
    {
        QTest::addColumn<bool>("customers");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");
        QTest::newRow("records")
            << false << " Esporta database in Microsoft Excel"
            << "Esportazione database in Microsoft Excel."
            << "Il pulsante Esporta archivio consente di esportare tutte le schede del "
               "database in un foglio di lavoro di Microsoft Excel, che potrà essere "
               "aperto con qualsiasi software in grado di gestire i file in formato .XLS "
               "(ad esempio, Open Office o Microsoft Office).";
        QTest::newRow("customers")
            << true << " Esporta archivio Clienti in Microsoft Excel"
            << "Esportazione archivio Clienti in Microsoft Excel."
            << "Il pulsante Esporta archivio consente di esportare i dati anagrafici di "
               "tutti i Clienti in un foglio di lavoro di Microsoft Excel, che potrà "
               "essere aperto con qualsiasi software in grado di gestire i file in "
               "formato .XLS (ad esempio, Open Office o Microsoft Office).";
    }
    void captionAndHelp()
    {
        QFETCH(bool, customers);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, first);
        ProgramFolderFixture folder;
        std::unique_ptr<ExportWindow> form = shownExport(customers);
        QCOMPARE(form->windowTitle(), caption);
        // Captures the help that the help command shows, without opening it for real.
        const HelpShown help = helpOpenedBy([&] { press(form.get(), "cmdGuida"); });
        QCOMPARE(help.title, title);
        QCOMPARE(
            help.paragraphs,
            (QStringList{first,
                         "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                         "sull'icona di Excel. Questa operazione crea in tempo reale un file in formato "
                         ".XLS contenente le schede in archivio, che potrà essere aperto immediatamente "
                         "rispondendo affermativamente al messaggio di domanda che appare.",
                         "A questo punto è sufficiente salvare il file sul proprio disco fisso "
                         "assegnandogli un nome qualsiasi."}));
        QVERIFY(form->isVisible());
    }

    void cardsOpenTheirExportWithTheGridFilled()
    {
        ProgramFolderFixture folder;
        folder.write("Database.pro", twoRecords());
        folder.write("Clienti.pro", twoCustomers());
        // The cards are built after the fixture, so they open the archives written above.
        Program::createWindows();
        QStringList opened;
        int rows = 0;
        // Each export dialog is shown, which fills its grid, and its row count and class name are
        // recorded.
        ModalDriver driver([&](QDialog& d) {
            opened << d.metaObject()->className();
            d.show();
            rows = child<QTableView>(&d, "grdRecords")->model()->rowCount();
        });
        // Each card opens its own export window, and each grid holds that archive's two records.
        frmDatabase->cmdEsportaClick();
        QCOMPARE(rows, 2);
        frmClienti->cmdEsportaClick();
        QCOMPARE(rows, 2);
        QCOMPARE(opened, (QStringList{"TfrmExpDatabase", "TfrmExpClienti"}));
    }

    // ---- a spreadsheet program reads the file ------------------------------------------------

    void spreadsheetProgramReadsEveryCell_data() { bothExports(); }

    void spreadsheetProgramReadsEveryCell()
    {
        QFETCH(bool, customers);
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        // Without LibreOffice the test is skipped rather than failed.
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed; scripts/test.sh installs it");
        ProgramFolderFixture folder;
        // Every cell of a few records holds something: accents, the euro sign, markup, entities.
        const QStringList samples = {QStringLiteral("Città di Forlì"),
                                     QStringLiteral("€ 1.234,50"),
                                     QStringLiteral("<b>grassetto</b>"),
                                     QStringLiteral("&amp;"),
                                     QStringLiteral("A&B"),
                                     QStringLiteral("Perché > più < così"),
                                     QStringLiteral("\"virgolette\", virgola"),
                                     QStringLiteral("due  spazi,   tre e    quattro")};
        // Texts a spreadsheet takes for numbers or dates unless told they are text, in the first
        // record, by the header of the column they go to.
        const QString cap = QStringLiteral("00100"), vat = QStringLiteral("01234567897"),
                      phone = QStringLiteral("0612345678"), card = QStringLiteral("4111111111111111111"),
                      date = QStringLiteral("12/03/1980"), amount = QStringLiteral("1.234,50");
        // Maps each column header to the value its first-record cell must read back as, typed as
        // text.
        const QMap<QString, QString> typed =
            customers
                ? QMap<QString, QString>{{"Zona di appartenenza", cap}, {"Partita IVA", vat},
                                         {"Tel. casa", phone},          {"Carta di credito n.", card},
                                         {"Data di nascita", date},     {"Questioni in sospeso", amount}}
                : QMap<QString, QString>{
                      {"Campo 3", cap},  {"Partita IVA", vat}, {"Recapito preferenziale", phone},
                      {"Campo 4", card}, {"Campo 5", date},    {"Campo 6", amount}};
        QByteArray archive;
        const int records = 5;
        for (int n = 0; n < records; ++n) {
            // Only record 0 gets these values; the other records leave those fields empty.
            const auto first = [&](const QString& value) { return n == 0 ? value : QString(); };
            if (customers) {
                auto r = blank<TSchedaCliente>();
                // Samples are rotated by record and field, so every sample lands in several
                // columns.
                r.Cliente.set(samples[n % samples.size()]);
                r.ComuneNasc.set(samples[(n + 1) % samples.size()]);
                r.ProvNasc.set("RM");
                r.Note.set(samples[(n + 2) % samples.size()]);
                r.Iban.set("IT60X0542811101000000123456");
                r.Zona.set(first(cap));
                r.PartitaIva.set(first(vat));
                r.TelCasa.set(first(phone));
                r.Carta.set(first(card));
                r.DataNasc.set(first(date));
                r.Questioni.set(first(amount));
                archive += bytes(r);
            } else {
                auto r = blank<TSchedaDatabase>();
                r.Campo01.set(samples[n % samples.size()]);
                r.Campo14.set(samples[(n + 3) % samples.size()]);
                r.Cliente.set(samples[(n + 1) % samples.size()]);
                r.Segnala.set(n % 2 ? kSi : QStringLiteral("No"));
                r.Campo03.set(first(cap));
                r.PartitaIva.set(first(vat));
                r.Recapito.set(first(phone));
                r.Campo04.set(first(card));
                r.Campo05.set(first(date));
                r.Campo06.set(first(amount));
                archive += bytes(r);
            }
        }
        folder.write(customers ? "Clienti.pro" : "Database.pro", archive);
        Msg::Recorder messages;
        messages.answers = {true, false};
        std::unique_ptr<ExportWindow> form = shownExport(customers);
        ExportGridModel* grid = form->grid();
        // A grid column for an edit with markup, and another for an edit with characters outside
        // the code page.
        const int edited = customers ? 25 : 2, outside = customers ? 17 : 5;
        QVERIFY(grid->setData(grid->index(2, edited), QStringLiteral("modificata <i>&</i> à")));
        const QString stefan = QString::fromUtf8("Ștefan  Łódź 😀");
        // Letters the code page lacks, a run of two blanks and a character beyond 16 bits, all in
        // one cell.
        QVERIFY(grid->setData(grid->index(2, outside), stefan));
        form->cmdEsportaClick();
        // The path the window wrote to, read back by the spreadsheet below.
        const QString xls = form->exportPath();
        QVERIFY(QFileInfo(xls).size() > 0);

        const QList<QStringList> rows = readBySpreadsheet(xls);
        // One header row plus one row per record.
        QCOMPARE(rows.size(), records + 1);
        const QList<ExportColumn>& columns = grid->columns();
        QStringList header;
        // Only columns with an export header appear in the file; the number column has none.
        for (const ExportColumn& c : columns)
            if (c.exportHeader)
                header << QString::fromUtf8(c.exportHeader);
        QCOMPARE(rows[0], header);
        for (int r = 0; r < records; ++r) {
            QStringList expected;
            // Column 0, the number, is skipped. Each cell is expected as the grid's display text
            // trimmed, as the export writes it.
            for (int c = 1; c < columns.size(); ++c)
                expected << text(*form, r, c).trimmed();
            // The spreadsheet keeps trailing empty cells; the CSV has every column.
            QCOMPARE(rows[r + 1], expected);
        }
        // CSV indexes are one less than grid columns, because the number column is not exported.
        QCOMPARE(rows[3][edited - 1], QStringLiteral("modificata <i>&</i> à"));
        QCOMPARE(rows[3][outside - 1], stefan);
        // value() gives an empty string for a missing header, so such a header fails the
        // comparison.
        for (auto it = typed.begin(); it != typed.end(); ++it)
            QCOMPARE(rows[1].value(header.indexOf(it.key())), it.value());
    }

    // Both exports' headers are fixed texts of the code page; a header that is not (the writer
    // takes any table) reaches the spreadsheet as written, runs of blanks included. An edit
    // holding half of a surrogate pair arrives as the replacement character, the letters around
    // it whole. Stored control bytes arrive as the blanks the grid shows, never dropped or kept;
    // an edit's next line as a blank, its other C1 controls not at all (never as a letter).
    void spreadsheetProgramReadsTextsOutsideTheCodePage()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice (soffice) is not installed; scripts/test.sh installs it");
        ProgramFolderFixture folder;
        auto r = blank<TSchedaDatabase>();
        // A stored run of two blanks must reach the spreadsheet as two.
        r.Campo01.set("uno  due");
        auto controls = blank<TSchedaDatabase>();
        // 10 bytes: A, NUL, B, 0x7F, C, 0x81, D, tab, 0x1F, E. NUL, 0x7F and 0x81 each become one
        // blank, and the tab and 0x1F two, giving "A B C D  E".
        setRaw(controls.Campo01, QByteArray("A\0B\x7F"
                                            "C\x81"
                                            "D\t\x1F"
                                            "E",
                                            10));
        // Grid rows 0 to 3 are r, r, controls and r. Rows 1 and 3 are then edited.
        folder.write("Database.pro", bytes(r) + bytes(r) + bytes(controls) + bytes(r));
        // A header with letters the code page lacks and a run of two blanks, to show the writer
        // escapes headers too.
        const char* const header = "Ștefan  Łódź";
        // A grid built directly with the number column, which has no export header, and Campo01 at
        // width 250.
        ExportGridModel grid(
            {{"colNum", "N.", {}, {}, true, nullptr, 0},
             {"colCampo01", header, EXPORT_FIELD(TSchedaDatabase, Campo01), {}, false, header, 250}});
        // The archive file is opened, read into the grid and closed before any edit.
        RecordFile file = subApriDatabase();
        grid.fill(file);
        file.close();
        QVERIFY(grid.setData(grid.index(1, 1),
                             QStringLiteral("mezza ") + QChar(0xD83D) + QStringLiteral("emoji")));
        // The middle and last next lines become blanks, and 0x96 is dropped. The trailing blank is
        // trimmed, giving "uno duetre".
        QVERIFY(grid.setData(grid.index(3, 1), QString::fromUtf8("uno\u0085due\u0096tre\u0085")));
        const QString xls = folder.path("Prova.xls");
        QVERIFY(ExportSheet::write(xls, "Ștefan", grid));
        // The header cell is written with its width, the second blank as a reference, ó as a byte
        // and the lacking letters as references.
        QVERIFY(folder.read("Prova.xls")
                    .contains("width=250>&#536;tefan &#32;&#321;\xF3"
                              "d&#378;</td>"));
        const QList<QStringList> rows = readBySpreadsheet(xls);
        // The header plus four records.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0], QStringList{QString::fromUtf8(header)});
        QCOMPARE(rows[1], QStringList{QStringLiteral("uno  due")});
        QCOMPARE(rows[2], QStringList{QStringLiteral("mezza \uFFFDemoji")});
        QCOMPARE(rows[3], QStringList{QStringLiteral("A B C D  E")});
        QCOMPARE(rows[4], QStringList{QStringLiteral("uno duetre")});
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
