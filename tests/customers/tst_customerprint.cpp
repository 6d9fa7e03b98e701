// The customer card's document: its 24 rows, print, preview and Cliente.pdf read back with
// poppler's tools, and a Cliente.pdf that cannot be written.
#include "customers/CustomerReport.h"
#include "customers/TfrmClienti.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Report.h"
#include "platform/TMisc.h"
#include "shell/Globals.h"
#include "tests/common/PdfChecks.h"
#include "tests/common/TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using Boxes = QHash<QString, QString>;

namespace {

// Box names in the order that fillCard and boxTexts walk. There are 27 of them, but only 24 rows
// print, because the three pairs birth town + province, residence town + province and card +
// expiry each share one row.
const QStringList kBoxes = {"txtCliente",   "txtDataNasc",     "txtComuneNasc", "txtProvNasc",   "txtSesso",
                            "txtRecapito",  "txtIndirizzoRes", "txtComuneRes",  "txtProvRes",    "txtEstremi",
                            "txtTelCasa",   "txtTelUff",       "txtTelCel",     "txtFax",        "txtEmail",
                            "txtCodFisc",   "txtPartitaIva",   "txtCarta",      "txtScadeCarta", "txtIban",
                            "txtDocumento", "txtOccupazione",  "txtTitoli",     "txtProdotti",   "txtZona",
                            "txtQuestioni", "txtNote"};

// Printed titles, matched to printedValues index by index and compared to CustomerReport::rows
// exactly. The pairing is by position, not by name: "Modalità pagamento:" carries txtEstremi and
// "Estremi documento:" carries txtDocumento.
const QStringList kTitles = {"Cognome e nome:",
                             "Data di nascita:",
                             "Comune di nascita:",
                             "Sesso:",
                             "Recapito preferenziale:",
                             "Indirizzo di residenza:",
                             "Comune di residenza:",
                             "Modalità pagamento:",
                             "Tel. casa:",
                             "Tel. ufficio:",
                             "Tel. cellulare:",
                             "Fax:",
                             "E-mail:",
                             "Codice fiscale:",
                             "Partita IVA:",
                             "Carta di credito:",
                             "IBAN:",
                             "Estremi documento:",
                             "Occupazione:",
                             "Titoli e qualifiche:",
                             "Prodotti e servizi:",
                             "Zona di appartenenza:",
                             "Questioni in sospeso:",
                             "Note:"};

// A stand-in for the customer card: its boxes by name, the provinces as combo edit boxes.
class FakeCard : public QWidget
{
public:
    // Each box becomes a child carrying its object name, so lookups by name on this card behave as
    // on the real one. The province boxes are editable combos so that they have an edit box that
    // setBox can write into.
    FakeCard()
    {
        for (const QString& name : kBoxes) {
            if (name.startsWith("txtProv")) {
                auto* combo = new QComboBox(this);
                combo->setEditable(true);
                combo->setObjectName(name);
            } else {
                (new QLineEdit(this))->setObjectName(name);
            }
        }
    }
};

void setBox(QWidget* card, const QString& name, const QString& text)
{
    editBox(card, name)->setText(text);
}

// Raw box texts, read through the same CardReport::controlText the report uses, in kBoxes order.
// Comparing two of these lists proves a command left the card unchanged.
QStringList boxTexts(const QWidget* card)
{
    QStringList texts;
    for (const QString& name : kBoxes)
        texts << CardReport::controlText(card, name);
    return texts;
}

// Every box filled with " <name> value " (blanks around), except those in values.
QStringList fillCard(QWidget* card, const QHash<QString, QString>& values = {})
{
    QStringList texts;
    for (const QString& name : kBoxes) {
        // mid(3) drops the three-letter prefix. For example, "txtCliente" becomes "  Cliente
        // valore ", with two blanks before and one after, so trimming is visible in every row. A
        // key present in values wins even when its text is empty.
        const QString text = values.value(name, QStringLiteral("  %1 valore ").arg(name.mid(3)));
        setBox(card, name, text);
        texts << text;
    }
    // The texts are returned exactly as set, untrimmed.
    return texts;
}

// The values a card prints, row by row, from what its boxes hold.
QStringList printedValues(const QWidget* card)
{
    // Each part is trimmed on its own; the joined rows are not trimmed again. An empty province
    // therefore leaves a trailing blank: " Asti " plus an empty province gives "Asti ". Two empty
    // card boxes give "N.   -  Scadenza: ".
    auto v = [card](const QString& name) { return CardReport::controlText(card, name).trimmed(); };
    return {v("txtCliente"),
            v("txtDataNasc"),
            v("txtComuneNasc") + " " + v("txtProvNasc"),
            v("txtSesso"),
            v("txtRecapito"),
            v("txtIndirizzoRes"),
            v("txtComuneRes") + " " + v("txtProvRes"),
            v("txtEstremi"),
            v("txtTelCasa"),
            v("txtTelUff"),
            v("txtTelCel"),
            v("txtFax"),
            v("txtEmail"),
            v("txtCodFisc"),
            v("txtPartitaIva"),
            "N. " + v("txtCarta") + "  -  Scadenza: " + v("txtScadeCarta"),
            v("txtIban"),
            v("txtDocumento"),
            v("txtOccupazione"),
            v("txtTitoli"),
            v("txtProdotti"),
            v("txtZona"),
            v("txtQuestioni"),
            v("txtNote")};
}

// A command of the card, run as its click runs it: behind the handler guard.
void click(void (TfrmClienti::*command)())
{
    // The command runs on the program's card frmClienti, which exists once initTestCase has
    // created the windows.
    Guard::run([command] { (frmClienti->*command)(); });
}

// The page's text with every row checked, in order: title, then its value on the same line.
void checkDocumentText(const QString& text, const QStringList& values)
{
    QVERIFY(text.contains("SCHEDA ANAGRAFICA CLIENTE"));
    // The search start only moves forward, so the rows must appear in kTitles order and not merely
    // somewhere on the page.
    qsizetype at = 0;
    for (int i = 0; i < kTitles.size(); ++i) {
        // Spacing inside a value is the layout's: words in order on the title's line.
        QStringList words;
        // Splitting on single blanks and dropping empty parts turns "  a  b" into the words a and
        // b. An empty value gives no words, so the pattern then asks for the title alone on its
        // line.
        for (const QString& word : values[i].split(' ', Qt::SkipEmptyParts))
            words << QRegularExpression::escape(word);
        // For example, title "Sesso:" with value "Sesso valore" becomes \n\s*Sesso: *Sesso +valore
        // *\n. The title must open a line after optional indentation, and the value must end that
        // same line.
        const QRegularExpression row("\\n\\s*" + QRegularExpression::escape(kTitles[i]) + " *" +
                                     words.join(" +") + " *\\n");
        const QRegularExpressionMatch m = row.match(text, at);
        QVERIFY2(m.hasMatch(), qPrintable(kTitles[i] + " / " + values[i]));
        // The next search starts just past this row's leading newline rather than at its end. This
        // lets the trailing newline of this row serve as the leading newline of the next row.
        at = m.capturedStart() + 1;
    }
    // The footer's date and time are checked only for their format, dd/MM/yyyy and hh:mm:ss.
    QVERIFY(text.contains(QRegularExpression("Stampa eseguita in data \\d\\d/\\d\\d/\\d{4} alle ore "
                                             "\\d\\d:\\d\\d:\\d\\d")));
}

} // namespace

class TestCustomerPrint : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowTestFixture> m_test;
    // Collects the URLs the program asks to open. The checks read its urls list to see whether
    // Cliente.pdf was opened.
    std::unique_ptr<OpenedUrls> m_opened;

private slots:
    // Created once for the whole run, so frmClienti is available to every test function.
    void initTestCase() { Program::createWindows(); }
    void init()
    {
        // A fresh fixture and URL recorder for each test function, so messages and files never
        // carry over between functions.
        m_test = std::make_unique<WindowTestFixture>();
        m_opened = std::make_unique<OpenedUrls>();
    }
    void cleanup()
    {
        // Released in the reverse order of their creation in init.
        m_opened.reset();
        m_test.reset();
    }

    // Titles fixed; values trimmed box by box; rows 3, 7 and 16 composed and not trimmed again.
    void rows_data()
    {
        QTest::addColumn<Boxes>("given");          // boxes not listed: "  <name> valore "
        QTest::addColumn<QStringList>("expected"); // empty: as printedValues(&card)
        // Every key is present with an empty text, so fillCard writes empty boxes instead of its
        // default text.
        QHash<QString, QString> empty;
        for (const QString& name : kBoxes)
            empty[name] = QString();
        // An empty card still prints the fixed joining text: a single blank for the two town rows,
        // and the number and expiry labels for the card row.
        QStringList emptyRows(24, QString());
        emptyRows[2] = " ";
        emptyRows[6] = " ";
        emptyRows[15] = "N.   -  Scadenza: ";
        QTest::newRow("new, empty card") << empty << emptyRows;
        // Empty given and expected: every box gets its default text, and the expected values come
        // from printedValues.
        QTest::newRow("every box with blanks around") << QHash<QString, QString>{} << QStringList{};
        // The expiry box holds only blanks, so the row ends in "Scadenza: " with nothing after it.
        QTest::newRow("card number without expiry")
            << QHash<QString, QString>{{"txtCarta", " 4111111111111111 "}, {"txtScadeCarta", "   "}}
            << QStringList{};
        // Birth town without province gives "Asti ". Residence without town gives " AT": the
        // leading blank comes from the joining text.
        QTest::newRow("town without province") << QHash<QString, QString>{{"txtComuneNasc", " Asti "},
                                                                          {"txtProvNasc", ""},
                                                                          {"txtComuneRes", ""},
                                                                          {"txtProvRes", " AT"}}
                                               << QStringList{};
        // The inner double blank survives trimming, and the brackets and tags are expected to
        // print as plain characters.
        QTest::newRow("inner blanks stay, brackets literal")
            << QHash<QString, QString>{{"txtNote", "  a  b [Nome] <i>x</i> "}} << QStringList{};
    }
    void rows()
    {
        QFETCH(Boxes, given);
        QFETCH(QStringList, expected);
        // A local card, not the program's, so the program's window is left alone.
        FakeCard card;
        fillCard(&card, given);
        if (expected.isEmpty())
            expected = printedValues(&card);
        // Comparing whole lists checks the count of 24 and the order, as well as each text.
        const QList<CardReport::Row> rows = CustomerReport::rows(&card);
        QStringList titles, values;
        for (const CardReport::Row& row : rows)
            titles << row.title, values << row.value;
        QCOMPARE(titles, kTitles);
        QCOMPARE(values, expected);
    }

    // The document on its own: one A4 portrait page with every row, the document information of
    // Cliente.pdf, and the folder picture under the name imgLogo, without a soft mask.
    void documentReadBack()
    {
        FakeCard card;
        // The empty expiry exercises the card row without a date inside the printed document.
        const QHash<QString, QString> given{{"txtScadeCarta", ""}};
        fillCard(&card, given);
        // A fixed moment, so the footer can be compared word for word through pdftotext below.
        const Report::Template report =
            CustomerReport::document(&card, QDateTime(QDate(2026, 3, 5), QTime(14, 15, 16)));
        // The whole card must fit on a single prepared page before it is exported.
        QCOMPARE(report.preparedPages().size(), 1);
        const QString pdf = m_test->folder.path("documento.pdf");
        report.exportPdf(pdf, CustomerReport::pdfInfo());
        checkDocumentText(pdfLayoutText(pdf), printedValues(&card));
        QVERIFY(runTool("pdftotext", {pdf, "-"})
                    .contains("Stampa eseguita in data 05/03/2026 alle ore 14:15:16"));
        const QString info = runTool("pdfinfo", {pdf});
        // A page size of 595 by 841 or 842 points is A4 portrait. The pattern allows a fractional
        // width because tools round it differently.
        for (const char* line : {"Title:\\s+Scheda informativa\\n", "Subject:\\s+Scheda informativa\\n",
                                 "Author:\\s+Tarlandi Software\\n", "Creator:\\s+Tarlandi Software\\n",
                                 "Pages:\\s+1\\n", "Page size:\\s+595(\\.\\d+)? x 84[12]"})
            QVERIFY2(info.contains(QRegularExpression(line)), line);
        // Exactly one image in the file. An empty transparency list means nothing carries a soft
        // mask.
        QCOMPARE(pdfImages(pdf), 1);
        QCOMPARE(pdfTransparency(pdf), QStringList());
        // The picture object is looked up by name on a newly built document, and must be a picture
        // and not some other kind of object.
        Report::Template fresh = CustomerReport::document(&card, QDateTime::currentDateTime());
        QVERIFY(fresh.FindObject("imgLogo") &&
                fresh.FindObject("imgLogo")->kind == Report::Object::Kind::Picture);
    }

    // ---- the card's three commands --------------------------------------------------------

    // Cliente.pdf written in the program folder, replaced without asking, then the question;
    // the file opened unless the answer is No.
    void pdfCommand()
    {
        // Fills the program's own card, which cmdPDFClick reads.
        fillCard(frmClienti);
        const QString pdf = m_test->folder.path("Cliente.pdf");
        // The 200000 bytes make a leftover easy to spot. A single message afterwards shows the old
        // file was replaced without an overwrite question.
        m_test->folder.write("Cliente.pdf", QByteArray(200000, 'x')); // an older, larger file
        // The answers are used in order: Yes for the first export, No for the second.
        m_test->messages.answers = {true, false};
        const QString question = QStringLiteral("L'esportazione della scheda in PDF è terminata con successo."
                                                "\r\n\r\nSi vuole aprire il file?");
        click(&TfrmClienti::cmdPDFClick);
        QCOMPARE(m_test->messages.messages.size(), 1);
        QCOMPARE(m_test->messages.messages.first().kind, Msg::Kind::Confirmation);
        QCOMPARE(m_test->messages.lastText(), question);
        // Yes opens exactly one URL, the local file just written.
        QCOMPARE(m_opened->urls, QList<QUrl>{QUrl::fromLocalFile(pdf)});
        checkDocumentText(pdfLayoutText(pdf), printedValues(frmClienti));
        QVERIFY(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Author:\\s+Tarlandi Software\\n")));

        // The box is changed without saving, to show that the export prints what the boxes hold
        // now.
        setBox(frmClienti, "txtCliente", "Secondo Cliente"); // unsaved edit
        const QStringList before = boxTexts(frmClienti);
        click(&TfrmClienti::cmdPDFClick); // answer No
        // The second export asks again; with No, no second URL is opened.
        QCOMPARE(m_test->messages.messages.size(), 2);
        QCOMPARE(m_opened->urls.size(), 1);
        // The file was rewritten with the edited name, even though it was not opened.
        QVERIFY(runTool("pdftotext", {pdf, "-"}).contains("Secondo Cliente"));
        QCOMPARE(boxTexts(frmClienti), before); // the card is not changed
    }

    // A Cliente.pdf that cannot be written: the runtime's message naming the file in a plain
    // box, no question, nothing opened, an old file left whole.
    void pdfThatCannotBeWritten_data()
    {
        // Two ways the write can fail: a directory with the file's name, or no program folder at
        // all.
        QTest::addColumn<QString>("how");
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("program folder missing") << "missing";
    }
    void pdfThatCannotBeWritten()
    {
        QFETCH(QString, how);
        fillCard(frmClienti);
        // mkpath creates a directory named Cliente.pdf, which blocks the file from being written.
        if (how == "folder")
            QVERIFY(QDir().mkpath(m_test->folder.path("Cliente.pdf")));
        else
            m_test->folder.makeMissing();
        click(&TfrmClienti::cmdPDFClick);
        QCOMPARE(m_test->messages.messages.size(), 1);
        // A plain box, not the confirmation. The path must appear with native separators, as the
        // user sees it.
        QCOMPARE(m_test->messages.messages.first().kind, Msg::Kind::Plain);
        QVERIFY2(m_test->messages.lastText().contains(
                     QDir::toNativeSeparators(m_test->folder.path("Cliente.pdf"))),
                 qPrintable(m_test->messages.lastText()));
        QVERIFY(m_opened->urls.isEmpty());
        // Whether the directory stays or the folder is missing, no regular file may appear.
        QVERIFY(!QFileInfo(m_test->folder.path("Cliente.pdf")).isFile());
    }

    // Print and preview go through their dialogs and draw the same page as the PDF.
    void printAndPreviewCommands()
    {
        fillCard(frmClienti);
        // The recorder stands in for the print and preview dialogs. Each run writes its page to
        // whatever pdfPath holds at click time, so the path is set before every click.
        ReportDialogs::Recorder dialogs;
        dialogs.pdfPath = m_test->folder.path("stampa.pdf");
        click(&TfrmClienti::cmdStampaClick);
        dialogs.pdfPath = m_test->folder.path("anteprima.pdf");
        click(&TfrmClienti::cmdAnteprimaClick);
        QCOMPARE(dialogs.prints, 1);
        QCOMPARE(dialogs.previews, 1);
        // With the dialog refused, the print must produce no file and no message.
        dialogs.accept = false;
        dialogs.pdfPath = m_test->folder.path("annullata.pdf");
        click(&TfrmClienti::cmdStampaClick);
        QVERIFY(!QFile::exists(m_test->folder.path("annullata.pdf")));
        QVERIFY(m_test->messages.messages.isEmpty());
        // Both outputs must carry the same rows and footer as the exported PDF, and no
        // transparency.
        for (const char* name : {"stampa.pdf", "anteprima.pdf"}) {
            checkDocumentText(pdfLayoutText(m_test->folder.path(name)), printedValues(frmClienti));
            QCOMPARE(pdfTransparency(m_test->folder.path(name)), QStringList());
        }
    }
};

QTEST_MAIN(TestCustomerPrint)
#include "tst_customerprint.moc"
