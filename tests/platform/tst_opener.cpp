// The document opener: what reaches the desktop for each kind of text, that a path is never
// taken as a command line, and the links of the help, information and about windows.
#include "platform/Platform.h"
#include "platform/TMisc.h"
#include "platform/Widgets.h"
#include "shell/TfrmGuida.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmSplash.h"
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

namespace {

// Wraps text in one pair of double quotes: q("/tmp/a") is the six characters of the path between
// two quotes, eight in all.
QString q(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// The tests rely on an OpenedUrls object, while in scope, collecting the URLs TMisc::Open hands
// on; with none alive the call reaches the desktop.
class TestOpener : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs the raw text with the one URL it must give; QUrl::fromLocalFile encodes # and
    // ?, so they stay in the file name.
    void mapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("quoted path with blanks")
            << q("/home/anna/Archivio Libri/Guida.pdf")
            << QUrl::fromLocalFile("/home/anna/Archivio Libri/Guida.pdf");
        QTest::newRow("quoted folder with accents")
            << q("/home/anna/Perché è così/Scheda_12")
            << QUrl::fromLocalFile("/home/anna/Perché è così/Scheda_12");
        QTest::newRow("bare path") << "/srv/dati/Clienti.xls" << QUrl::fromLocalFile("/srv/dati/Clienti.xls");
        QTest::newRow("path with # and ?") << q("/tmp/a#b?c.pdf") << QUrl::fromLocalFile("/tmp/a#b?c.pdf");
        // Quotes go only as a pair at both ends; a lone quote stays part of the path.
        QTest::newRow("quote at the start only is kept")
            << "\"/tmp/Scheda_1" << QUrl::fromLocalFile("\"/tmp/Scheda_1");
        QTest::newRow("quote at the end only is kept")
            << "/tmp/Guida.pdf\"" << QUrl::fromLocalFile("/tmp/Guida.pdf\"");
        QTest::newRow("web address with scheme")
            << "https://www.faldoria.example" << QUrl(QStringLiteral("https://www.faldoria.example"));
        // Text starting with www gains https instead of being read as a path.
        QTest::newRow("web address without scheme")
            << "www.faldoria.example" << QUrl(QStringLiteral("https://www.faldoria.example"));
        QTest::newRow("quoted mail link")
            << q("mailto:mario.rossi@example.org") << QUrl(QStringLiteral("mailto:mario.rossi@example.org"));
    }
    void mapping()
    {
        QFETCH(QString, text);
        QFETCH(QUrl, url);
        OpenedUrls opened;
        TMisc::Open(text);
        // A one-element list fails on no URL as on several: each call hands on exactly one.
        QCOMPARE(opened.urls, QList<QUrl>{url});
    }

    // Shell syntax inside a path is only part of the file's name: the URL names exactly that
    // file, and nothing runs, with the recorder or with the real desktop.
    void shellSyntaxNeverRuns_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // In a temporary folder D this makes the chain D/$(touch D/marker); a shell reading the
        // path would create the marker.
        QTest::newRow("command substitution") << "$(touch "
                                              << ")";
        QTest::newRow("backquotes") << "`touch "
                                    << "`";
        // The inner quote would end a shell quoting early; only stripping the outer pair of
        // q(path) keeps it in the name.
        QTest::newRow("double quote breaking out") << "x\"; touch "
                                                   << "; \"y";
    }
    void shellSyntaxNeverRuns()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QTemporaryDir dir;
        const QString marker = dir.path() + QStringLiteral("/marker");
        // The marker's own path has slashes, so the hostile part spans nested folders.
        const QString folder = dir.path() + QLatin1Char('/') + before + marker + after;
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Guida.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        {
            OpenedUrls opened;
            TMisc::Open(q(path));
            QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
            // Converting back must give the same path: no character of the name was changed or
            // dropped.
            QCOMPARE(opened.urls.first().toLocalFile(), path);
            QVERIFY(QFile::exists(opened.urls.first().toLocalFile()));
        }
        TMisc::Open(q(path)); // the real desktop
        QCoreApplication::processEvents();
        // No marker: no touch command ran by this point.
        QVERIFY(!QFile::exists(marker));
    }

    // The three windows' links: orange while pressed, dark blue when released, and the click
    // hands the window's text to the opener.
    void windowLinks_data()
    {
        // Columns: window class, object name of the picture beside the link, link label, and the
        // raw text a click must hand on.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("linkText");
        QTest::addColumn<QString>("opened");
        // The program folder set below plus Guida.pdf, quoted; its shell syntax and quotes must
        // reach the opener literally.
        QTest::newRow("help") << "frmGuida"
                              << "imgPDF"
                              << "Visualizza guida in formato PDF"
                              << q("/work/Archivio $(x) `y` \"z\"/Guida.pdf");
        // Sent quoted and unencoded, blanks and comma as typed.
        QTest::newRow("information")
            << "frmInfo"
            << "imgEmail"
            << "info@faldoria.example"
            << q("mailto:info@faldoria.example?subject=Software Faldoria&body=Salve, desidererei avere le "
                 "seguenti informazioni sul software in oggetto:");
        QTest::newRow("about") << "frmSplash"
                               << "imgWeb"
                               << "www.faldoria.example"
                               << "https://www.faldoria.example";
    }
    void windowLinks()
    {
        QFETCH(QString, window);
        QFETCH(QString, picture);
        QFETCH(QString, linkText);
        QFETCH(QString, opened);
        // The trailing slash is why the expected help path has no separator added before
        // Guida.pdf.
        Platform::setProgramFolder(QStringLiteral("/work/Archivio $(x) `y` \"z\"/"));
        // Captures message boxes so the end of the test can prove none was raised.
        Msg::Recorder messages;
        std::unique_ptr<QWidget> form;
        if (window == QLatin1String("frmGuida"))
            form = std::make_unique<TfrmGuida>();
        else if (window == QLatin1String("frmInfo"))
            form = std::make_unique<TfrmInfo>();
        else
            form = std::make_unique<TfrmSplash>();
        form->show();
        auto* link = form->findChild<TextLink*>(QStringLiteral("lnkWeb"));
        QVERIFY(link);
        QCOMPARE(link->text(), linkText);
        // At rest the label is dark blue (0, 0, 139); only while pressed is it orange (255, 165,
        // 0).
        const QColor darkBlue(0, 0, 139), orange(255, 165, 0);
        QCOMPARE(link->palette().color(QPalette::WindowText), darkBlue);

        // Label and picture must both act as the link; the cast gives the list one type, and a
        // missing picture is a null caught below.
        for (QWidget* source : {static_cast<QWidget*>(link), form->findChild<QWidget*>(picture)}) {
            QVERIFY(source);
            OpenedUrls urls;
            QTest::mousePress(source, Qt::LeftButton);
            QCOMPARE(link->palette().color(QPalette::WindowText), orange);
            // The press alone opens nothing; opening waits for the release.
            QVERIFY(urls.urls.isEmpty());
            QTest::mouseRelease(source, Qt::LeftButton);
            QCOMPARE(link->palette().color(QPalette::WindowText), darkBlue);
            // Built with TMisc::urlFor, so this checks the text handed over; the text-to-URL
            // mapping is checked by mapping.
            QCOMPARE(urls.urls, QList<QUrl>{TMisc::urlFor(opened)});
        }
        // Opening a missing document reports nothing and leaves the window as it was.
        QVERIFY(form->isVisible());
        QVERIFY(messages.messages.isEmpty());
    }

    // mailLink is the whole link in quotes, unencoded; urlFor must still split it into the mailto
    // scheme, the address as path and a query whose subject and body decode to the typed text.
    void mailLinkIsUnencoded()
    {
        QCOMPARE(
            TfrmInfo::mailLink(),
            QStringLiteral("\"mailto:info@faldoria.example?subject=Software Faldoria&body=Salve, desidererei "
                           "avere le seguenti informazioni sul software in oggetto:\""));
        const QUrl url = TMisc::urlFor(TfrmInfo::mailLink());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("info@faldoria.example"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Software Faldoria"));
        QCOMPARE(
            query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
            QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
    }
};

QTEST_MAIN(TestOpener)
#include "tst_opener.moc"
