// The report layer: templates, pagination, and the same pages printed, previewed and written as PDF.

#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/Report.h"
#include "platform/ReportList.h"
#include "tests/common/PdfChecks.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Riga%1").arg(i, 5, 10, QLatin1Char('0')).leftJustified(26) +
                     QStringLiteral("  [DATE] & <b>  Tel. 02 1234567"));
    return lines;
}

// Every memo line of the prepared pages, in page order.
QStringList preparedLines(const Report::Template& report, const QString& memoName)
{
    QStringList out;
    for (const Report::PreparedPage& page : report.preparedPages())
        for (const Report::Object& object : page.objects)
            if (object.name == memoName)
                out += object.lines;
    return out;
}

// An 80 x 80 picture with an alpha channel: clear corners, a half-transparent red disc and an opaque
// blue square in its middle.
QPixmap translucentPicture()
{
    QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0, 128));
    p.drawEllipse(QPointF(40, 40), 36, 36);
    p.fillRect(QRect(30, 30, 20, 20), Qt::blue);
    p.end();
    return QPixmap::fromImage(image);
}

// A page of a title and one picture.
Report::Template pictureTemplate(const QPixmap& picture)
{
    Report::Template report;
    Report::Page& page = report.addPage("Page1");
    Report::Object title;
    title.name = "txtTitolo";
    title.rect = QRectF(0, 0, 600, 30);
    title.font = {"Arial", 21.33, true};
    title.setText("SCHEDA CON FOTO");
    Report::Object photo;
    photo.kind = Report::Object::Kind::Picture;
    photo.name = "imgFoto";
    photo.rect = QRectF(0, 50, 200, 200);
    photo.picture = picture;
    page.objects = {title, photo};
    report.prepare();
    return report;
}

bool near(QRgb pixel, QColor expected)
{
    return std::abs(qRed(pixel) - expected.red()) <= 24 && std::abs(qGreen(pixel) - expected.green()) <= 24 &&
           std::abs(qBlue(pixel) - expected.blue()) <= 24;
}

// A PDF writer that notes the override cursor whenever a page is added.
class CursorWatchingWriter : public QPdfWriter
{
public:
    using QPdfWriter::QPdfWriter;
    bool newPage() override
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        shapes << (cursor ? cursor->shape() : Qt::BlankCursor);
        return QPdfWriter::newPage();
    }
    QList<Qt::CursorShape> shapes;
};

int pagesWith(const Report::Template& report, const QString& name)
{
    int n = 0;
    for (const Report::PreparedPage& page : report.preparedPages())
        for (const Report::Object& object : page.objects)
            if (object.name == name)
                ++n;
    return n;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Formats::setItalian(); }

    void findObjectByName()
    {
        Report::Template report = ReportList::makeTemplate();
        QVERIFY(report.FindObject("txtTitolo"));
        QVERIFY(report.FindObject("txtRiepilogo"));
        QVERIFY(report.FindObject("txtPagina"));
        QVERIFY(!report.FindObject("txtNessuno"));
        QVERIFY(report.FindBand("MasterData"));
        QCOMPARE(report.page("Page1").orientation, QPageLayout::Landscape);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, report.memo("txtNessuno"));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, report.pictureObject("txtTitolo"));
    }

    // The data memo splits across pages: no line is lost or repeated, the title stands on the first
    // page only and the footer follows the last line, on its sheet. A landscape A4 sheet holds 56
    // lines of 12.822 units in its 718.11 units inside the margins; the first, under the title, 53.
    void listPagination_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("sheets");
        QTest::newRow("empty") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("one page") << 50 << 1;
        QTest::newRow("one line onto the second sheet") << 54 << 2;
        QTest::newRow("just over a page") << 60 << 2;
        QTest::newRow("10,000 lines") << 10000 << 179;
    }
    void listPagination()
    {
        QFETCH(int, count);
        QFETCH(int, sheets);
        Report::Template report = ReportList::makeTemplate();
        const QStringList lines = numberedLines(count);
        ReportList::fill(report, QStringLiteral("Riepilogo Schede"), lines, QDate(2026, 3, 5));
        QCOMPARE(preparedLines(report, "txtRiepilogo"), lines);
        QCOMPARE(pagesWith(report, "txtTitolo"), 1);
        QCOMPARE(pagesWith(report, "txtPagina"), 1);
        const auto& pages = report.preparedPages();
        QVERIFY(!pages.isEmpty());
        const QRectF area = report.page("Page1").printableUnits();
        double lastBottom = 0;
        for (const Report::Object& object : pages.last().objects) {
            if (object.name == "txtRiepilogo")
                lastBottom = object.rect.bottom();
        }
        for (const Report::PreparedPage& page : pages) {
            QCOMPARE(page.orientation, QPageLayout::Landscape);
            for (const Report::Object& object : page.objects) {
                QVERIFY(area.contains(object.rect.topLeft()));
                QVERIFY2(object.rect.bottom() <= area.bottom() + 0.01, qPrintable(object.name));
                if (object.name == "txtPagina") {
                    QCOMPARE(object.text(), QString("Stampa eseguita in data 05/03/2026"));
                    QVERIFY(object.rect.top() >= lastBottom);
                }
            }
        }
        QCOMPARE(int(pages.size()), sheets);

        // The footer band stands on the sheet of the last line, right under the data band's end:
        // the band's space after its memo, then the footer memo's place in its band.
        qsizetype lastLineSheet = -1;
        double lastLineBottom = 0;
        for (qsizetype i = 0; i < pages.size(); ++i)
            for (const Report::Object& object : pages[i].objects)
                if (object.name == "txtRiepilogo") {
                    lastLineSheet = i;
                    lastLineBottom = object.rect.bottom();
                }
        QCOMPARE(lastLineSheet, pages.size() - 1);
        const double dataTail = report.band("MasterData").height - report.memo("txtRiepilogo").rect.bottom();
        double footerTop = -1;
        for (const Report::Object& object : pages.last().objects)
            if (object.name == "txtPagina")
                footerTop = object.rect.top();
        QCOMPARE(footerTop, lastLineBottom + dataTail + report.memo("txtPagina").rect.top());
    }

    void emptyListPrintsTitleAndFooterOnly()
    {
        Report::Template report = ReportList::makeTemplate();
        ReportList::fill(report, QStringLiteral("Riepilogo record segnalati"), {}, QDate(2026, 3, 5));
        QCOMPARE(report.preparedPages().size(), 1);
        QCOMPARE(report.band("MasterData").height, 10.0);
        ProgramFolderFixture folder;
        report.exportPdf(folder.path("vuoto.pdf"));
        const QString text = pdfText(folder.path("vuoto.pdf")).simplified();
        QCOMPARE(text, QString("Riepilogo record segnalati Stampa eseguita in data 05/03/2026"));
    }

    // The PDF read back: title, every line (texts printed literally), footer, one PDF page per
    // prepared page, and the lines in their order.
    void listPdfHoldsEveryLine()
    {
        ProgramFolderFixture folder;
        Report::Template report = ReportList::makeTemplate();
        const QStringList lines = numberedLines(10000);
        ReportList::fill(report, QStringLiteral("Riepilogo Schede"), lines, QDate(2026, 3, 5));
        report.exportPdf(folder.path("lista.pdf"), {"Titolo", "Soggetto", "Autore", "Creatore"});
        const QString text = pdfText(folder.path("lista.pdf"));
        QVERIFY(text.startsWith("Riepilogo Schede"));
        QCOMPARE(text.count(QLatin1Char('\f')), int(report.preparedPages().size()));
        QCOMPARE(text.count("[DATE] & <b>"), 10000);
        qsizetype at = 0;
        for (int i = 1; i <= 10000; ++i) {
            const QString token = QStringLiteral("Riga%1").arg(i, 5, 10, QLatin1Char('0'));
            const qsizetype next = text.indexOf(token, at);
            QVERIFY2(next >= 0, qPrintable(token));
            at = next;
        }
        QVERIFY(text.indexOf("Stampa eseguita in data 05/03/2026") > at);
        QVERIFY(runTool("pdfinfo", {folder.path("lista.pdf")})
                    .contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595")));
        QVERIFY(
            runTool("pdfinfo", {folder.path("lista.pdf")}).contains(QRegularExpression("Title:\\s+Titolo")));
        QCOMPARE(pdfTransparency(folder.path("lista.pdf")), QStringList());
    }

    // Print, preview and PDF draw the same pages; a cancelled print dialog prints nothing.
    void printPreviewAndPdfAgree()
    {
        ProgramFolderFixture folder;
        Report::Template report = ReportList::makeTemplate();
        ReportList::fill(report, QStringLiteral("Riepilogo Clienti"), numberedLines(120), QDate(2026, 3, 5));
        report.exportPdf(folder.path("pdf.pdf"));
        {
            ReportDialogs::Recorder dialogs;
            dialogs.pdfPath = folder.path("stampa.pdf");
            report.print();
            dialogs.pdfPath = folder.path("anteprima.pdf");
            report.showPreview();
            QCOMPARE(dialogs.prints, 1);
            QCOMPARE(dialogs.previews, 1);
            dialogs.accept = false;
            dialogs.pdfPath = folder.path("annullata.pdf");
            report.print();
        }
        QVERIFY(!QFile::exists(folder.path("annullata.pdf")));
        const QString expected = pdfText(folder.path("pdf.pdf"));
        QVERIFY(expected.contains("Riga00120"));
        QCOMPARE(pdfText(folder.path("stampa.pdf")), expected);
        QCOMPARE(pdfText(folder.path("anteprima.pdf")), expected);
    }

    // A page of fixed objects (the card documents): one page whatever it holds, in the orientation
    // set, pictures, lines and shapes drawn beside the texts.
    void fixedPageTemplate()
    {
        Report::Template report;
        Report::Page& page = report.addPage("Page1");
        Report::Object title;
        title.name = "txtTitolo";
        title.rect = QRectF(60, 0, 600, 30);
        title.font = {"DejaVu Sans", 21.33, true};
        title.fillColor = QColor(255, 140, 0);
        Report::Object rule;
        rule.kind = Report::Object::Kind::Line;
        rule.name = "linSepara01";
        rule.rect = QRectF(0, 40, 700, 0);
        rule.frameColor = Qt::black;
        Report::Object frame;
        frame.kind = Report::Object::Kind::Shape;
        frame.name = "Shape1";
        frame.rect = QRectF(0, 50, 230, 307);
        frame.frameColor = Qt::gray;
        Report::Object photo;
        photo.kind = Report::Object::Kind::Picture;
        photo.name = "imgFoto";
        photo.rect = QRectF(5, 55, 220, 297);
        page.objects = {title, rule, frame, photo};

        QPixmap picture(30, 40);
        picture.fill(Qt::blue);
        report.pictureObject("imgFoto").picture = picture;
        report.memo("txtTitolo").setText("SCHEDA [Nome] 100%");
        report.page("Page1").orientation = QPageLayout::Portrait;
        report.prepare();
        report.prepare(); // pages prepared before are discarded
        QCOMPARE(report.preparedPages().size(), 1);

        ProgramFolderFixture folder;
        report.exportPdf(folder.path("scheda.pdf"));
        QCOMPARE(pdfText(folder.path("scheda.pdf")).simplified(), QString("SCHEDA [Nome] 100%"));
        QVERIFY(runTool("pdfinfo", {folder.path("scheda.pdf")})
                    .contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12]")));
    }

    // A picture goes on the page without an alpha channel, its clear parts flattened on the page's
    // white, in the PDF and in a printout to a file: no soft mask, and the text stays text.
    void picturesAreOpaque_data()
    {
        QTest::addColumn<bool>("printed");
        QTest::newRow("PDF") << false;
        QTest::newRow("printed to a file") << true;
    }
    void picturesAreOpaque()
    {
        QFETCH(bool, printed);
        ProgramFolderFixture folder;
        const QString pdf = folder.path("foto.pdf");
        const Report::Template report = pictureTemplate(translucentPicture());
        if (printed) {
            ReportDialogs::Recorder dialogs;
            dialogs.pdfPath = pdf;
            report.print();
        } else {
            report.exportPdf(pdf);
        }
        QCOMPARE(pdfTransparency(pdf), QStringList());
        QCOMPARE(pdfImages(pdf), 1);
        QCOMPARE(pdfText(pdf).simplified(), QString("SCHEDA CON FOTO"));
        runTool("pdfimages", {"-png", pdf, folder.path("immagine")});
        const QImage image(folder.path("immagine-000.png"));
        QCOMPARE(image.size(), QSize(80, 80));
        QVERIFY2(near(image.pixel(3, 3), Qt::white), "a clear corner is not the page's white");
        QVERIFY2(near(image.pixel(40, 14), QColor(255, 127, 127)),
                 "the half-transparent red is not on white");
        QVERIFY2(near(image.pixel(40, 40), Qt::blue), "the opaque part changed");
    }

    // Printing to a file writes the whole document through the checked writer: a file that cannot
    // be written is a failure naming the file, and nothing is left in its place.
    void printToFileThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("its folder missing") << "missing";
    }
    void printToFileThatCannotBeWritten()
    {
        QFETCH(QString, how);
        ProgramFolderFixture folder;
        const QString pdf = how == "folder" ? folder.path("lista.pdf") : folder.path("manca/lista.pdf");
        if (how == "folder")
            QVERIFY(QDir().mkpath(pdf));
        Report::Template report = ReportList::makeTemplate();
        ReportList::fill(report, "Riepilogo", numberedLines(80), QDate(2026, 1, 1));
        ReportDialogs::Recorder dialogs;
        dialogs.pdfPath = pdf;
        QString message;
        try {
            report.print();
        } catch (const RuntimeError& e) {
            message = e.message();
        }
        QVERIFY2(message.startsWith(QStringLiteral("Impossibile creare il file \"%1\". ").arg(pdf)),
                 qPrintable(message));
        QCOMPARE(QFileInfo(pdf).isFile(), false);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The real preview window: its pages are drawn on the screen even when the printer's output
    // is a file, which is written only when the user prints from the preview.
    void previewWindowPrintsToFile()
    {
        ProgramFolderFixture folder;
        const QString pdf = folder.path("dall_anteprima.pdf");
        Report::Template report = ReportList::makeTemplate();
        ReportList::fill(report, "Riepilogo", numberedLines(120), QDate(2026, 1, 1));
        int shownPages = -1;
        bool fileWhileShown = true;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QPrintPreviewDialog*>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                dialog->printer()->setOutputFileName(pdf);
                auto* view = dialog->findChild<QPrintPreviewWidget*>();
                view->updatePreview();
                shownPages = view->pageCount();
                fileWhileShown = QFile::exists(pdf);
                view->print();
                dialog->reject();
            }
        });
        report.showPreview();
        QCOMPARE(shownPages, int(report.preparedPages().size()));
        QVERIFY(!fileWhileShown);
        const QString text = pdfText(pdf);
        QCOMPARE(text.count(QLatin1Char('\f')), shownPages);
        QVERIFY(text.contains("Riga00120"));
    }

    // The wait cursor while the pages are drawn, and not after.
    void waitCursorWhileSending()
    {
        Report::Template report = ReportList::makeTemplate();
        ReportList::fill(report, "Riepilogo", numberedLines(200), QDate(2026, 1, 1));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CursorWatchingWriter writer(&buffer);
        report.render(writer);
        QVERIFY(writer.shapes.size() >= 3);
        for (const Qt::CursorShape shape : writer.shapes)
            QCOMPARE(shape, Qt::WaitCursor);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void pdfIntoMissingFolderFails()
    {
        ProgramFolderFixture folder;
        Report::Template report = ReportList::makeTemplate();
        ReportList::fill(report, "Riepilogo", {"uno"}, QDate(2026, 1, 1));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, report.exportPdf(folder.path("manca/dentro.pdf")));
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
