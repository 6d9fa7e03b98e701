// The start screen: name, subtitle and picture at every showing, the settings-file failure, the
// help / information / about windows and the hand-overs.
#include "archive/TfrmDatabase.h"
#include "customers/TfrmClienti.h"
#include "platform/Artwork.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/TMisc.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/HelpTexts.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmGuida.h"
#include "shell/TfrmMenuImpostazioni.h"
#include "tests/common/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Builds the bytes of a real BMP file of the given size, filled with one colour, entirely in
// memory. The truncated and header-only rows of startPicture are cut from these same bytes.
QByteArray bmpBytes(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes. It has to be opened for writing before image.save, or
    // nothing reaches the array.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Compares decoded pixels rather than picture objects, so a fresh load of the built-in picture
// still counts as a match. frmAvvio must already exist, which initTestCase ensures.
bool showsDefaultPicture()
{
    return frmAvvio->imgLogo->picture().toImage() == Artwork::defaultStartPicture().toImage();
}

} // namespace

// Every slot works on the one set of windows built in initTestCase. Per-test state lives in the
// ProgramFolderFixture and Msg::Recorder that each slot creates first.
class TestStartScreen : public QObject
{
    Q_OBJECT

private slots:
    // Creates all program windows once. frmAvvio, frmGuida and Program::windows() are then shared
    // by every later slot.
    void initTestCase() { Program::createWindows(); }
    void cleanup()
    {
        // Hides every window after each test so the next test starts from a hidden start screen.
        // The tests rely on each show() being a fresh showing that reads the settings and the
        // picture again.
        for (QWidget* w : Program::windows())
            w->hide();
    }

    // Checks fixed facts after a show: the caption with its leading space, the maximised state,
    // the fonts of the two bands, the size of the logo area, the hidden imgTemp and the cursor of
    // the picture commands.
    void lookOfTheWindow()
    {
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        frmAvvio->show();
        QCOMPARE(frmAvvio->windowTitle(), QStringLiteral(" Faldoria"));
        QVERIFY(frmAvvio->windowState() & Qt::WindowMaximized);
        QCOMPARE(frmAvvio->titNomeArchivio->font().pointSize(), 28);
        QVERIFY(frmAvvio->titNomeArchivio->font().bold());
        QCOMPARE(frmAvvio->titSottotitolo->font().pointSize(), 26);
        QVERIFY(frmAvvio->titSottotitolo->font().italic());
        QCOMPARE(frmAvvio->imgLogo->size(), QSize(912, 409));
        QVERIFY(!frmAvvio->imgTemp->isVisible());
        for (auto* command : frmAvvio->findChildren<PictureCommand*>())
            QCOMPARE(command->cursor().shape(), Qt::PointingHandCursor);
        // The cursor loop alone would pass with no commands at all; requiring exactly eight makes
        // it meaningful.
        QCOMPARE(frmAvvio->findChildren<PictureCommand*>().size(), 8);
    }

    // Each row gives the settings file contents (null means no file), the expected name and
    // subtitle, and the exact bytes of the file afterwards. The file is rewritten with a UTF-8
    // byte-order mark first and a blank line after the section.
    void nameAndSubtitle_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QByteArray>("afterwards");
        // With no file, the show creates one holding only the three byte-order-mark bytes, and
        // both bands come out empty.
        QTest::newRow("no settings file: created holding only the byte-order mark")
            << QByteArray() << QString() << QString() << QByteArray("\xEF\xBB\xBF");
        // Section and key lookups ignore letter case, yet the rewrite keeps the spelling found in
        // the file. The tags in the value come back unchanged.
        QTest::newRow("names and keys in any letter case")
            << QByteArray("[DATABASE]\nnome rivavoza=Biblioteca <b>di casa</b>\nSOTTOTITOLO RIVAVOZA=Libri e "
                          "dischi\n")
            << QStringLiteral("Biblioteca <b>di casa</b>") << QStringLiteral("Libri e dischi")
            << QByteArray("\xEF\xBB\xBF[DATABASE]\nnome rivavoza=Biblioteca <b>di casa</b>\n"
                          "SOTTOTITOLO RIVAVOZA=Libri e dischi\n\n");
        QTest::newRow("subtitle missing")
            << QByteArray("[Database]\nNome Rivavoza=Collezione\n") << QStringLiteral("Collezione")
            << QString() << QByteArray("\xEF\xBB\xBF[Database]\nNome Rivavoza=Collezione\n\n");
    }
    void nameAndSubtitle()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, name);
        QFETCH(QString, subtitle);
        QFETCH(QByteArray, afterwards);
        ProgramFolderFixture folder;
        // Only a null array skips the file; an empty but non-null array would still create one.
        if (!ini.isNull())
            folder.write(QStringLiteral("Rivavoza.ini"), ini);
        Msg::Recorder messages;
        // A stale text in the band proves that the show overwrites it, even with an empty string
        // when the key is missing.
        frmAvvio->titNomeArchivio->setText(QStringLiteral("da prima"));
        frmAvvio->show();
        QCOMPARE(frmAvvio->titNomeArchivio->text(), name);
        QCOMPARE(frmAvvio->titSottotitolo->text(), subtitle);
        // Plain-text format makes the tags in a stored name appear literally instead of being
        // rendered as markup.
        QCOMPARE(frmAvvio->titNomeArchivio->textFormat(), Qt::PlainText);
        QCOMPARE(folder.read(QStringLiteral("Rivavoza.ini")), afterwards);
        // The fixture holds no Logo.bmp, so the built-in picture is expected.
        QVERIFY(showsDefaultPicture());
        QVERIFY(messages.messages.isEmpty());
    }

    // A name or subtitle too long for its band stays inside it: the type shrinks, down to 12
    // points, and takes a second line; what does not fit even so ends in "…" with the text in the
    // tooltip (a very long one by its beginning). The bands, and the panel around them, keep their
    // size. A text of a megabyte, written into the file by hand or by another program, is shown as
    // quickly, cut short with "…" also where its characters take no room (accents on one letter).
    void longNameAndSubtitle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("whole");
        // whole says whether both bands are expected to show their text without an ellipsis.
        QTest::newRow("80-character name")
            << QStringLiteral(
                   "Collezione Francobolli Antichi e Moderni della Famiglia Rossi-Bianchi di Firenze")
            << QStringLiteral("Dal 1850 ai giorni nostri") << true;
        QTest::newRow("long subtitle")
            << QStringLiteral("Collezione Rossi")
            << QStringLiteral("Francobolli, cartoline e lettere viaggiate del Regno di Sardegna, del Regno "
                              "d'Italia e della Repubblica Italiana dal 1850 al 2000")
            << true;
        // A run of 150 W's has no break point, so it cannot wrap and still ends in the ellipsis
        // even at 12 points.
        QTest::newRow("unbroken words, elided")
            << QString(150, QLatin1Char('W'))
            << QStringLiteral("Francobolli") + QString(200, QLatin1Char('m')) << false;
        // The phrase has 23 characters; repeated 1 << 16 times it gives 1,507,328 characters after
        // the first word. The subtitle is one word followed by 1 << 20 combining accents, which
        // add characters but no width.
        QTest::newRow("a megabyte of words, a letter under a megabyte of accents")
            << QStringLiteral("Collezione") + QStringLiteral(" di francobolli antichi").repeated(1 << 16)
            << QStringLiteral("Francobolli") + QString(1 << 20, QChar(0x0301)) << false;
    }
    void longNameAndSubtitle()
    {
        QFETCH(QString, name);
        QFETCH(QString, subtitle);
        QFETCH(bool, whole);
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        // Shown at the size of a laptop's work area, wider than the panel needs.
        const auto show = [&folder](const QString& ini) {
            folder.write(QStringLiteral("Rivavoza.ini"), ini.toUtf8());
            frmAvvio->show();
            // The window maximises itself on show, so that state is cleared before the fixed size
            // is applied.
            frmAvvio->setWindowState(Qt::WindowNoState);
            frmAvvio->resize(1270, 680);
            for (int i = 0; i < 3; ++i) { // the layouts of the panel, its scroll area and the window
                frmAvvio->layout()->activate();
                QCoreApplication::processEvents();
            }
        };
        // A short name gives the reference sizes of the panel and both bands.
        show(QStringLiteral("[Database]\nNome Rivavoza=Collezione\n"));
        const QSize panel = frmAvvio->pnlAvvio->size();
        const QSize nameBand = frmAvvio->titNomeArchivio->size();
        const QSize subtitleBand = frmAvvio->titSottotitolo->size();
        frmAvvio->hide();

        // Passing both values to one arg call substitutes them in a single pass, so a % sign
        // inside the name cannot be taken as a placeholder for the subtitle.
        show(QStringLiteral("[Database]\nNome Rivavoza=%1\nSottotitolo Rivavoza=%2\n").arg(name, subtitle));
        QCOMPARE(frmAvvio->pnlAvvio->size(), panel);
        QCOMPARE(frmAvvio->titNomeArchivio->size(), nameBand);
        QCOMPARE(frmAvvio->titSottotitolo->size(), subtitleBand);
        for (FittingLabel* band : {frmAvvio->titNomeArchivio, frmAvvio->titSottotitolo}) {
            // fittedTextFaults is given 12 as the smallest allowed point size; an empty list means
            // the band's text passed.
            const QStringList faults = fittedTextFaults(band, 12);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(band->objectName() + QStringLiteral(": ") + faults.join("; ")));
        }
        // The label keeps the full stored text even when it draws a shortened one, so text() and
        // what is drawn can differ.
        QCOMPARE(frmAvvio->titNomeArchivio->text(), name); // the whole text, as stored
        QCOMPARE(!frmAvvio->titNomeArchivio->isElided() && !frmAvvio->titSottotitolo->isElided(), whole);
        QVERIFY(messages.messages.isEmpty());
    }

    void startPicture_data()
    {
        QTest::addColumn<QByteArray>("logo");
        QTest::addColumn<QSize>("shown"); // empty: the built-in picture
        const QByteArray bmp = bmpBytes({40, 30}, Qt::red);
        // A null array means no Logo.bmp at all. The next row writes a zero-byte file, which is a
        // different case.
        QTest::newRow("missing") << QByteArray() << QSize();
        QTest::newRow("empty file") << QByteArray("") << QSize();
        QTest::newRow("text file renamed") << QByteArray("Questo non è un disegno.\n") << QSize();
        QTest::newRow("truncated bitmap") << bmp.left(bmp.size() / 2) << QSize();
        // Keeps the first 54 bytes, the two BMP headers, with no pixel data after them.
        QTest::newRow("header only") << bmp.left(54) << QSize();
        QTest::newRow("valid bitmap") << bmp << QSize(40, 30);
    }
    void startPicture()
    {
        QFETCH(QByteArray, logo);
        QFETCH(QSize, shown);
        ProgramFolderFixture folder;
        if (!logo.isNull())
            folder.write(QStringLiteral("Logo.bmp"), logo);
        Msg::Recorder messages;
        // Two showings catch a picture kept from the first one. Setting a 3 by 3 white picture
        // before each show proves that each show loads the picture anew.
        for (int showing = 1; showing <= 2; ++showing) {
            frmAvvio->imgLogo->setPicture(Artwork::white({3, 3}));
            frmAvvio->show();
            if (shown.isEmpty())
                QVERIFY2(showsDefaultPicture(), qPrintable(QStringLiteral("showing %1").arg(showing)));
            else
                QCOMPARE(frmAvvio->imgLogo->picture().size(), shown);
            frmAvvio->hide();
        }
        QVERIFY(messages.messages.isEmpty());
    }

    // The logo file is looked up at every showing. Once it is removed, the next show falls back to
    // the built-in picture instead of keeping the 20 by 10 one.
    void pictureRemovedBetweenShowings()
    {
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        folder.write(QStringLiteral("Logo.bmp"), bmpBytes({20, 10}, Qt::blue));
        frmAvvio->show();
        QCOMPARE(frmAvvio->imgLogo->picture().size(), QSize(20, 10));
        frmAvvio->hide();
        QVERIFY(QFile::remove(folder.path(QStringLiteral("Logo.bmp"))));
        frmAvvio->show();
        QVERIFY(showsDefaultPicture());
    }

    // The settings file cannot be written back: one plain message naming it, and the picture
    // step does not run (the picture shown before stays).
    void settingsFileFailure_data()
    {
        QTest::addColumn<bool>("missingFolder");
        QTest::newRow("a folder in place of the file") << false;
        QTest::newRow("program folder missing") << true;
    }
    void settingsFileFailure()
    {
        QFETCH(bool, missingFolder);
        ProgramFolderFixture folder;
        // A valid logo is written first, so a picture step that did run would show 20 by 10
        // instead of the 7 by 7 placeholder.
        folder.write(QStringLiteral("Logo.bmp"), bmpBytes({20, 10}, Qt::blue));
        if (missingFolder)
            folder.makeMissing();
        else
            QVERIFY(QDir().mkpath(folder.path(QStringLiteral("Rivavoza.ini"))));
        Msg::Recorder messages;
        frmAvvio->imgLogo->setPicture(Artwork::white({7, 7}));
        frmAvvio->show();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().kind, Msg::Kind::Plain);
        QVERIFY2(messages.lastText().contains(QStringLiteral("Rivavoza.ini")),
                 qPrintable(messages.lastText()));
        QCOMPARE(frmAvvio->imgLogo->picture().size(), QSize(7, 7));
        // After the message the start screen stays open.
        QVERIFY(frmAvvio->isVisible());
    }

    // Each use makes a fresh help window owned by the start screen, with the same topic and text.
    void helpWindowTwice()
    {
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        frmAvvio->show();
        QStringList titles, texts;
        // A QPointer turns null when its dialog is deleted; the loop after the clicks uses this to
        // check that each window was destroyed.
        QList<QPointer<QDialog>> used;
        {
            // For each help window the clicks open, this records its topic, its text and a guarded
            // pointer. The driver lives only in this block.
            ModalDriver driver([&](QDialog& dialog) {
                auto* guida = qobject_cast<TfrmGuida*>(&dialog);
                QVERIFY(guida);
                QCOMPARE(guida->parentWidget(), frmAvvio);
                QVERIFY(guida->txtGuida->isReadOnly());
                titles << guida->lblTitolo->text();
                texts << guida->txtGuida->toPlainText();
                used << &dialog;
            });
            QTest::mouseClick(frmAvvio->imgGuida, Qt::LeftButton);
            QTest::mouseClick(frmAvvio->imgGuida, Qt::LeftButton);
        }
        QCOMPARE(titles, QStringList(2, QStringLiteral("Uno sguardo ad Faldoria.")));
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.at(0), texts.at(1));
        // The memo shows the paragraphs with an empty line between them.
        const QString joined = HelpTexts::join(HelpTexts::avvio().paragraphs);
        // The joined paragraphs are separated by CRLF while the memo returns LF, so the expected
        // text is converted before comparing.
        QCOMPARE(texts.at(0), QString(joined).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Twenty-eight paragraphs separated by empty lines split into 28 parts.
        QCOMPARE(texts.at(0).split(QStringLiteral("\n\n")).size(), 28);
        for (const auto& window : used)
            QVERIFY(window.isNull()); // destroyed after use
        // The start-up instance is never used.
        QCOMPARE(frmGuida->lblTitolo->text(), QStringLiteral("Argomento della guida."));
        QVERIFY(frmGuida->txtGuida->toPlainText().isEmpty());
    }

    void helpText()
    {
        const HelpTexts::Topic topic = HelpTexts::avvio();
        const QString joined = HelpTexts::join(topic.paragraphs);
        // Paragraphs are joined with CRLF twice, so splitting on that sequence recovers them. Any
        // stray CR or LF left inside a part would show a separator of the wrong form.
        const QStringList paragraphs = joined.split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphs.size(), 28);
        // A trailing newline would leave an empty or broken last part after the split.
        QVERIFY(!joined.endsWith(QLatin1Char('\n')));
        for (const QString& p : paragraphs)
            QVERIFY(!p.isEmpty() && !p.contains(QLatin1Char('\r')) && !p.contains(QLatin1Char('\n')));
        QVERIFY(paragraphs.at(4).startsWith(
            QStringLiteral("Si tenga presente che la casella relativa al titolo del primo campo di testo è a "
                           "compilazione obbligatoria")));
        QVERIFY(paragraphs.at(26).contains(QStringLiteral("\"mandarinoverde\"")));
        // Holds 1-based positions, so {1, 16, 17, 28} names the first, sixteenth, seventeenth and
        // last paragraphs.
        QList<int> naming;
        for (int i = 0; i < paragraphs.size(); ++i)
            if (paragraphs.at(i).contains(QStringLiteral("Faldoria")))
                naming << i + 1;
        QCOMPARE(naming, (QList<int>{1, 16, 17, 28}));
    }

    void secondaryWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("information") << "imgInfo"
                                     << "frmInfo"
                                     << " Informazioni su Faldoria";
        QTest::newRow("about") << "imgCopyright"
                               << "frmSplash"
                               << " Faldoria";
        QTest::newRow("help") << "imgGuida"
                              << "frmGuida"
                              << " Guida all'utilizzo del software";
    }
    void secondaryWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        frmAvvio->show();
        int opened = 0;
        QPointer<QDialog> last;
        {
            // Runs once for the dialog the click opens. It shows the dialog so its close button
            // can be clicked, then requires that the click hides it.
            ModalDriver driver([&](QDialog& dialog) {
                ++opened;
                last = &dialog;
                QCOMPARE(dialog.objectName(), window);
                QCOMPARE(dialog.windowTitle(), caption);
                // With no title-bar close box, the Chiudi button is the only way out of these
                // windows.
                QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
                dialog.show();
                auto* chiudi = dialog.findChild<QPushButton*>(QStringLiteral("btnChiudi"));
                QVERIFY(chiudi);
                QCOMPARE(chiudi->text(), QStringLiteral("Chiudi"));
                QTest::mouseClick(chiudi, Qt::LeftButton);
                QVERIFY(!dialog.isVisible());
            });
            QTest::mouseClick(frmAvvio->findChild<PictureCommand*>(command), Qt::LeftButton);
        }
        // One click opens exactly one dialog. last being null proves the dialog was deleted after
        // closing.
        QCOMPARE(opened, 1);
        QVERIFY(last.isNull());
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(messages.messages.isEmpty());
    }

    void handOver_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        QTest::newRow("record card") << "cmdDatabase"
                                     << "frmDatabase";
        QTest::newRow("customer card") << "cmdClienti"
                                       << "frmClienti";
        QTest::newRow("settings menu") << "cmdImpostazioni"
                                       << "frmMenuImpostazioni";
    }
    void handOver()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        frmAvvio->show();
        QTest::mouseClick(frmAvvio->findChild<PictureCommand*>(command), Qt::LeftButton);
        QWidget* shown = nullptr;
        // Finds the target by object name among the program windows; if the name occurs twice, the
        // last match wins.
        for (QWidget* w : Program::windows())
            if (w->objectName() == target)
                shown = w;
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        // The start screen must be hidden, so the click is a hand-over rather than a window opened
        // on top of it.
        QVERIFY(!frmAvvio->isVisible());
    }

    void webAddress()
    {
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        QList<QUrl> opened;
        // The replacement opener records the address instead of launching a browser. It is cleared
        // before the comparison, so a failing check does not leave it installed for later tests.
        TMisc::setOpener([&](const QUrl& url) { opened << url; });
        frmAvvio->show();
        QTest::mouseClick(frmAvvio->imgSitoWeb, Qt::LeftButton);
        TMisc::setOpener({});
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.faldoria.example"))});
    }

    // The exit command and the close box both end the event loop.
    void endsTheProgram_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("exit command") << false;
        QTest::newRow("close box") << true;
    }
    void endsTheProgram()
    {
        QFETCH(bool, closeBox);
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        frmAvvio->show();
        // Queued with a zero timer so that it runs only once exec() has started the event loop. A
        // quit requested before the loop runs has no effect.
        QTimer::singleShot(0, [closeBox] {
            if (closeBox)
                frmAvvio->close();
            else
                QTest::mouseClick(frmAvvio->imgEsci, Qt::LeftButton);
        });
        // If the start screen never ends the loop, this timer exits with code 1 after 20 seconds,
        // so the test fails instead of hanging.
        QTimer failSafe;
        failSafe.setSingleShot(true);
        connect(&failSafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        failSafe.start(20000);
        // Both ways of ending must leave the loop with exit code 0.
        QCOMPARE(QCoreApplication::exec(), 0);
        failSafe.stop();
    }
};

// Creates the application object and runs each private slot in order, feeding every slot the rows
// of its _data slot.
QTEST_MAIN(TestStartScreen)
#include "tst_startscreen.moc"
