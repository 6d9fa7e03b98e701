// The record card printed and previewed, with and without its photo: the pages are sent to PDF
// files through the print and preview dialogs' stand-ins and read back with poppler's tools.
#include "archive/TfrmAnteprimaPrev.h"
#include "archive/TfrmDatabase.h"
#include "archive/TfrmStampaDatabase.h"
#include "platform/Artwork.h"
#include "platform/Messages.h"
#include "platform/Report.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "tests/common/PdfChecks.h"
#include "tests/common/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Writes text into one of frmDatabase's edit boxes, found by object name.
void setBox(const QString& name, const QString& text)
{
    editBox(frmDatabase, name)->setText(text);
}

// The card as the tests fill it: titles and values with blanks around them, a value with square
// brackets and markup, and the contact boxes.
struct Filled
{
    QStringList titles;
    QStringList values;
};
// Returns 22 titles and 22 values: fields 01 to 14, then the contact rows, in the row order of
// CardPrintWindow::cardRows. For example, field 3 gets the title '  Titolo03: ' and the value '
// Valore03 interno' plus a tab, and the expected pair is 'Titolo03:' and 'Valore03 interno'.
Filled fillCard()
{
    Filled f;
    for (int n = 1; n <= 14; ++n) {
        // The arguments pad n to two digits with zeros, so n = 7 gives Titolo07: and also matches
        // the object names titCampo07 and txtCampo07.
        const QString title = QStringLiteral("Titolo%1:").arg(n, 2, 10, QLatin1Char('0'));
        const QString value = QStringLiteral("Valore%1 interno").arg(n, 2, 10, QLatin1Char('0'));
        child<QLabel>(frmDatabase, QStringLiteral("titCampo%1").arg(n, 2, 10, QLatin1Char('0')))
            ->setText(QStringLiteral("  ") + title + QStringLiteral(" "));
        setBox(QStringLiteral("txtCampo%1").arg(n, 2, 10, QLatin1Char('0')),
               QStringLiteral(" ") + value + "\t");
        f.titles << title;
        f.values << value;
    }
    // Field 05 keeps no title, so documentReadBack checks that row as a line starting with the
    // value alone.
    child<QLabel>(frmDatabase, "titCampo05")->setText(QString()); // a title left empty
    f.titles[4].clear();
    setBox("txtCampo06", "[Nome] & <b>100%</b>");
    f.values[5] = "[Nome] & <b>100%</b>";
    // Listed in row order after field 14; the titles appended below are the fixed titles the
    // document gives these rows.
    const QList<QPair<QString, QString>> contacts = {
        {"txtCliente", "Rossi Mario"}, {"txtIndirizzoRes", "Via Roma 1"}, {"txtComuneRes", "Torino"},
        {"txtProvRes", "TO"},          {"txtEmail", "m@rossi.it"},        {"txtRecapito", "Ufficio"},
        {"txtCodFisc", "RSSMRA80A01"}, {"txtPartitaIva", "012345678"}, // room for the blanks
    };
    f.titles << "Cognome e nome:"
             << "Via e numero civico:"
             << "Comune di residenza:"
             << "Provincia:"
             << "E-mail:"
             << "Recapito preferenziale:"
             << "Codice fiscale:"
             << "Partita IVA:";
    for (const auto& [box, value] : contacts) {
        // The province box gets no padding, while every other contact value gets two blanks on
        // each side.
        setBox(box, box == "txtProvRes" ? value : "  " + value + "  "); // a two-letter box
        f.values << value;
    }
    return f;
}

// A solid 300 by 400 picture that comes out the same on every call, so two calls compare equal in
// photoCopiedAtShowTime.
QPixmap redPhoto()
{
    QPixmap p(300, 400);
    p.fill(QColor(200, 30, 30));
    return p;
}

} // namespace

class TestCardPrint : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowTestFixture> m_test;

    // Runs the card's command; act presses the window's controls. Returns whether the window was
    // closed when act returned.
    bool runCommand(bool preview, const std::function<void(QDialog&)>& act)
    {
        // The driver receives the modal window the command opens; closed is read right after act,
        // so it reports whether act's presses closed the window.
        bool closed = false;
        ModalDriver driver([&](QDialog& form) {
            form.show();
            act(form);
            closed = !form.isVisible();
        });
        // The driver already exists when the command runs, because the command opens its window
        // modally.
        if (preview)
            frmDatabase->cmdAnteprimaClick();
        else
            frmDatabase->cmdStampaClick();
        return closed;
    }

private slots:
    // The global windows are built once for all tests; each test then gets a fresh fixture and
    // shows frmDatabase, which the card commands read from.
    void initTestCase() { Program::createWindows(); }
    void init()
    {
        m_test = std::make_unique<WindowTestFixture>();
        frmDatabase->show();
    }
    void cleanup() { m_test.reset(); }

    // Each row gives the window title first, then the eight labels in the order read below, then
    // the two options and the command button.
    void twinWindowTexts_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("print") << false
                               << QStringList{" Stampa scheda",
                                              "Stampa scheda",
                                              "Questa operazione provvederà a",
                                              "stampare su carta il documento con",
                                              "i dati testuali con o senza foto.",
                                              "Premere il pulsante Stampa per",
                                              "dare avvio alla stampa su carta",
                                              "oppure premere Annulla per",
                                              "annullare l'operazione.",
                                              "Stampa dati con foto.",
                                              "Stampa dati senza foto.",
                                              "Stampa"};
        QTest::newRow("preview") << true
                                 << QStringList{" Anteprima di stampa",
                                                "Anteprima di stampa",
                                                "Questa operazione provvederà a",
                                                "visualizzare l'anteprima dei",
                                                "dati testuali con o senza foto.",
                                                "Fare clic su Mostra anteprima",
                                                "per visualizzare il documento",
                                                "sullo schermo prima di",
                                                "eseguire la stampa.",
                                                "Anteprima dati con foto.",
                                                "Anteprima dati senza foto.",
                                                "Mostra anteprima"};
    }
    // The window's texts; the option buttons set the mode word; Annulla prints nothing.
    void twinWindowTexts()
    {
        QFETCH(bool, preview);
        QFETCH(QStringList, texts);
        ReportDialogs::Recorder dialogs;
        const bool closed = runCommand(preview, [&](QDialog& form) {
            QStringList seen{form.windowTitle()};
            for (const char* name : {"lblTitolo", "lblInfo01", "lblInfo02", "lblInfo03", "lblIstruz01",
                                     "lblIstruz02", "lblIstruz03", "lblIstruz04"})
                seen << child<QLabel>(&form, name)->text();
            seen << child<QRadioButton>(&form, "optUno")->text()
                 << child<QRadioButton>(&form, "optDue")->text()
                 << child<QPushButton>(&form, "btnStampa")->text();
            QCOMPARE(seen, texts);
            // lblMemory carries the mode word: con for the option checked on opening, senza for
            // the other. The test clicks both ways to show that each click rewrites it.
            auto* memory = child<QLabel>(&form, "lblMemory");
            QVERIFY(child<QRadioButton>(&form, "optUno")->isChecked());
            QCOMPARE(memory->text(), QStringLiteral("con"));
            child<QRadioButton>(&form, "optDue")->click();
            QCOMPARE(memory->text(), QStringLiteral("senza"));
            child<QRadioButton>(&form, "optUno")->click();
            QCOMPARE(memory->text(), QStringLiteral("con"));
            // Annulla must close the window without reaching the print or preview dialogs, as the
            // zero count below checks.
            child<QPushButton>(&form, "btnAnnulla")->click();
        });
        QVERIFY(closed);
        QCOMPARE(dialogs.prints + dialogs.previews, 0);
    }

    // Both windows, both modes: every title and value trimmed, the footer with today's date, one
    // A4 portrait page; "con" carries one more picture (the photo) than "senza"; no picture has
    // a soft mask, so a print filter keeps the text as text.
    void documentReadBack_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("withPhoto");
        QTest::newRow("print, with photo") << false << true;
        QTest::newRow("print, without photo") << false << false;
        QTest::newRow("preview, with photo") << true << true;
        QTest::newRow("preview, without photo") << true << false;
    }
    void documentReadBack()
    {
        QFETCH(bool, preview);
        QFETCH(bool, withPhoto);
        const Filled card = fillCard();
        // The photo is set after the fill, so both modes have a picture to include or leave out.
        child<PictureBox>(frmDatabase, "imgFoto")->setPicture(redPhoto());
        const QString pdf = m_test->folder.path("scheda.pdf");
        ReportDialogs::Recorder dialogs;
        // pdfPath tells the recorder where an accepted dialog writes its pages.
        dialogs.pdfPath = pdf;
        // Read before the command, so the footer check can accept this date or the date after the
        // run when the run crosses midnight.
        const QDate today = QDate::currentDate();
        const bool closed = runCommand(preview, [&](QDialog& form) {
            if (!withPhoto)
                child<QRadioButton>(&form, "optDue")->click();
            child<QPushButton>(&form, "btnStampa")->click();
        });
        QVERIFY(closed);
        QCOMPARE(dialogs.prints, preview ? 0 : 1);
        QCOMPARE(dialogs.previews, preview ? 1 : 0);
        QVERIFY(m_test->messages.messages.isEmpty());

        const QString text = pdfLayoutText(pdf);
        QVERIFY(text.contains("SCHEDA INFORMATIVA"));
        // A titled row must show its title, blanks, then its value, with blanks or line ends on
        // both sides, so a title found inside a longer word fails. The untitled row 05 must have
        // its value starting a line.
        for (int i = 0; i < card.titles.size(); ++i) {
            if (!card.titles[i].isEmpty()) {
                QVERIFY2(text.contains(QRegularExpression(
                             "(^|\\s)" + QRegularExpression::escape(card.titles[i]) + "\\s+" +
                             QRegularExpression::escape(card.values[i]) + "(\\s|$)")),
                         qPrintable(card.titles[i]));
            } else {
                QVERIFY(text.contains(
                    QRegularExpression("\\n\\s*" + QRegularExpression::escape(card.values[i]))));
            }
        }
        QVERIFY(!text.contains("Campo ")); // no design text left
        const QRegularExpression footer(
            QStringLiteral("Stampa eseguita in data (\\d\\d/\\d\\d/\\d{4}) alle ore "
                           "\\d\\d:\\d\\d:\\d\\d"));
        const QRegularExpressionMatch m = footer.match(text);
        QVERIFY(m.hasMatch());
        QVERIFY(m.captured(1) == today.toString("dd/MM/yyyy") ||
                m.captured(1) == QDate::currentDate().toString("dd/MM/yyyy"));

        // pdfinfo reports the page count and the size in points; 595 by 841 or 842 is A4 portrait.
        const QString info = runTool("pdfinfo", {pdf});
        QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\n")));
        QVERIFY(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12]")));
        // The document without the photo still carries one picture, so with the photo there are
        // two.
        QCOMPARE(pdfImages(pdf), withPhoto ? 2 : 1);
        QCOMPARE(pdfTransparency(pdf), QStringList());
    }

    // The fill as the document gets it: titles and values trimmed, inner blanks kept; rows 23 and
    // 24 only without the photo, as one blank and an empty value; a new card prints what its
    // boxes show.
    void rowsOfTheDocument()
    {
        // Box 02's inner triple blank must survive while its outer blanks go, which shows that
        // only the ends are trimmed.
        const Filled card = fillCard();
        setBox("txtCampo02", "  due   parole ");
        QStringList titles, values;
        for (const CardReport::Row& row : CardPrintWindow::cardRows(true))
            titles << row.title, values << row.value;
        QStringList expectedValues = card.values;
        expectedValues[1] = "due   parole";
        QCOMPARE(titles, card.titles);
        QCOMPARE(values, expectedValues);

        // After cmdNuovoClick every value is empty. The mode with photo gives 22 rows, and the
        // mode without photo adds two more at indexes 22 and 23, each with a one-blank title. Row
        // 17 is the province: 14 fields plus the fourth contact row.
        frmDatabase->cmdNuovoClick();
        const QList<CardReport::Row> with = CardPrintWindow::cardRows(true);
        const QList<CardReport::Row> without = CardPrintWindow::cardRows(false);
        QCOMPARE(with.size(), 22);
        QCOMPARE(without.size(), 24);
        QCOMPARE(without[22].title, QStringLiteral(" "));
        QCOMPARE(without[23].title, QStringLiteral(" "));
        QVERIFY(without[22].value.isEmpty() && without[23].value.isEmpty());
        for (const CardReport::Row& row : with)
            QVERIFY(row.value.isEmpty());
        QCOMPARE(with[17].title, QStringLiteral("Provincia:"));
    }

    // A value of 250 characters stays on one line of its cell, whatever the mode.
    void longValueStaysOnOneLine()
    {
        fillCard();
        QStringList words;
        // Each word, for example parola001, has 9 characters, so 25 words and 24 blanks make 249
        // characters, and leftJustified adds a single x to reach 250.
        for (int i = 1; i <= 25; ++i)
            words << QStringLiteral("parola%1").arg(i, 3, 10, QLatin1Char('0'));
        const QString value = words.join(' ').leftJustified(250, 'x');
        setBox("txtCampo07", value);
        const QString pdf = m_test->folder.path("lunga.pdf");
        ReportDialogs::Recorder dialogs;
        dialogs.pdfPath = pdf;
        runCommand(false, [&](QDialog& form) { child<QPushButton>(&form, "btnStampa")->click(); });
        // pdftotext -bbox writes each word with its box; every parola word must share one yMin,
        // that is, one line.
        const QString boxes = runTool("pdftotext", {"-bbox", pdf, "-"});
        const QRegularExpression word("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\"[^>]*>(parola\\d+)</word>");
        QSet<QString> tops;
        int seen = 0;
        for (auto it = word.globalMatch(boxes); it.hasNext(); ++seen)
            tops.insert(it.next().captured(1));
        // With one word found, one distinct top would hold trivially, so at least three matches
        // are required.
        QVERIFY(seen >= 3);
        QCOMPARE(tops.size(), 1);
    }

    // The card's picture goes into the document as shown, unsaved; a card without a picture
    // gets the default picture.
    void photoCopiedAtShowTime()
    {
        auto* cardPhoto = child<PictureBox>(frmDatabase, "imgFoto");
        // Each pass opens the print window and cancels it, keeping the picture the window took
        // from the card when it was shown.
        for (const bool own : {true, false}) {
            cardPhoto->setPicture(own ? redPhoto() : QPixmap());
            QImage logo;
            runCommand(false, [&](QDialog& form) {
                logo = child<PictureBox>(&form, "imgLogo")->picture().toImage();
                child<QPushButton>(&form, "btnAnnulla")->click();
            });
            QCOMPARE(logo, own ? redPhoto().toImage() : Artwork::defaultPhoto().toImage());
        }
    }

    // A cancelled print dialog prints nothing and still closes the window; print and preview
    // draw the same page.
    void cancelledPrintAndSamePage()
    {
        fillCard();
        ReportDialogs::Recorder dialogs;
        // With accept false the print dialog is still counted but no file is written, and the
        // window must close all the same.
        dialogs.accept = false;
        dialogs.pdfPath = m_test->folder.path("annullata.pdf");
        QVERIFY(runCommand(false, [&](QDialog& form) { child<QPushButton>(&form, "btnStampa")->click(); }));
        QCOMPARE(dialogs.prints, 1);
        QVERIFY(!QFile::exists(m_test->folder.path("annullata.pdf")));

        dialogs.accept = true;
        // A fixed moment replaces the clock, so both documents carry the same footer and can be
        // compared whole.
        const QDateTime when(QDate(2026, 3, 5), QTime(9, 8, 7));
        QStringList texts;
        for (const bool preview : {false, true}) {
            // Both window types are used through CardPrintWindow, owned by frmDatabase, and asked
            // for the senza document directly rather than through their buttons.
            std::unique_ptr<CardPrintWindow> form;
            if (preview)
                form = std::make_unique<TfrmAnteprimaPrev>(frmDatabase);
            else
                form = std::make_unique<TfrmStampaDatabase>(frmDatabase);
            form->show();
            const Report::Template& report = form->document("senza", when);
            dialogs.pdfPath = m_test->folder.path(preview ? "p.pdf" : "s.pdf");
            preview ? report.showPreview() : report.print();
            texts << pdfLayoutText(dialogs.pdfPath);
        }
        // Print and preview of the same fill must give identical text.
        QCOMPARE(texts[0], texts[1]);
        QVERIFY(texts[0].contains("Stampa eseguita in data 05/03/2026 alle ore 09:08:07"));
    }
};

QTEST_MAIN(TestCardPrint)
#include "tst_cardprint.moc"
