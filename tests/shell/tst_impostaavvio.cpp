// The start-screen settings window, driven through its controls.
#include "platform/Artwork.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "platform/PasteRules.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmImpostaAvvio.h"
#include "shell/TfrmMenuImpostazioni.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

namespace {

// Folder the fixture files come from, fixed at build time by FALDORIA_TEST_DATA; fixture() joins
// it with a file name.
const QString kData = QStringLiteral(FALDORIA_TEST_DATA);
// The exact text of the one warning blankNameWritesNothing expects when Apply is pressed with a
// blank name.
const QString kWarning =
    QStringLiteral("Attenzione: per salvare le impostazioni è necessario indicare il nome del database.");

// Finds a child of the settings window by object name. T defaults to QWidget, so control("x")
// gives a plain widget pointer that click() and the hint test can use without a cast.
template <class T = QWidget> T* control(const char* name)
{
    return child<T>(frmImpostaAvvio, QString::fromLatin1(name));
}

QLineEdit* txtNome()
{
    return control<QLineEdit>("txtNomeArchivio");
}
QLineEdit* txtSotto()
{
    return control<QLineEdit>("txtSottotitolo");
}
// Reads the picture the settings window's imgLogo box holds now, as a QImage, so it can be
// compared pixel by pixel with a file or with the default artwork.
QImage logoPicture()
{
    return control<PictureBox>("imgLogo")->picture().toImage();
}

// Push buttons go through click(), so they fire as a user click would. Any other named control is
// taken to be a PictureCommand, and its clicked signal is emitted directly.
void click(const char* name)
{
    QWidget* w = control(name);
    if (auto* b = qobject_cast<QPushButton*>(w))
        b->click();
    else
        emit qobject_cast<PictureCommand*>(w)->clicked();
}

// Writes a picture file beside the program (lossless BMP, or JPEG).
QString makePicture(const ProgramFolderFixture& f, const QString& name, const QSize& size, QColor colour)
{
    // RGB32 has no alpha channel, so a BMP written from it has no transparency that could change
    // what is read back.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // Draws a black diagonal that wraps every height rows, so the picture is not one flat colour
    // and a turned or flipped copy compares unequal. For example, in 31×17, pixel (20, 3) is black
    // because 20 % 17 = 3.
    for (int x = 0; x < size.width(); ++x)
        image.setPixelColor(x, x % size.height(), Qt::black);
    // Qt picks the file format from the suffix of the name: .bmp gives a bitmap, .jpg or .jpeg
    // gives a JPEG.
    image.save(f.path(name));
    return f.path(name);
}

// Converts both sides of a comparison to one format, so images loaded from different file types
// differ only by size or pixels, never by their stored format.
QImage same(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. initTestCase runs once, and
// cleanup runs after every data row of every test.
class TestImpostaAvvio : public QObject
{
    Q_OBJECT

private slots:
    // Creates once the global windows that every test shows and checks, so all tests share one
    // settings window, start screen and settings menu.
    void initTestCase() { Program::createWindows(); }
    // Hides all three windows so each row starts hidden. The tests rely on show() reloading the
    // settings and on checking which window ends up visible.
    void cleanup()
    {
        frmImpostaAvvio->hide();
        frmAvvio->hide();
        frmMenuImpostazioni->hide();
    }

    void showReadsSettingsAndPicture_data();
    void showReadsSettingsAndPicture();
    void applyWritesSettings_data();
    void applyWritesSettings();
    void blankNameWritesNothing_data();
    void blankNameWritesNothing();
    void pictureCommands_data();
    void pictureCommands();
    void cancelWritesNothing();
    void settingsFileError_data();
    void settingsFileError();
    void startScreenShowsNewValues();
    void hints_data();
    void hints();
    void reachedFromSettingsMenu();
    void pictureSaveFailureStillCloses();
    void largestPictureReadsBackAfterARestart_data();
    void largestPictureReadsBackAfterARestart();
    void longerStoredNameStaysWhole();
};

void TestImpostaAvvio::showReadsSettingsAndPicture_data()
{
    // The "bmp" row tells the test to write a real bitmap; the other non-empty value is written as
    // the file's bytes.
    QTest::addColumn<QByteArray>("logo"); // "" = no Logo.bmp
    QTest::addColumn<bool>("expectDefault");
    QTest::newRow("no Logo.bmp") << QByteArray() << true;
    QTest::newRow("Logo.bmp not a picture") << QByteArray("testo, non un'immagine") << true;
    QTest::newRow("Logo.bmp a picture") << QByteArray("bmp") << false;
}

void TestImpostaAvvio::showReadsSettingsAndPicture()
{
    QFETCH(QByteArray, logo);
    QFETCH(bool, expectDefault);
    ProgramFolderFixture f;
    Msg::Recorder rec;
    f.write(QStringLiteral("Rivavoza.ini"), fixture(kData, QStringLiteral("avvio-settings.ini")));
    QImage own;
    if (logo == "bmp")
        own = QImage(makePicture(f, QStringLiteral("Logo.bmp"), {31, 17}, Qt::red));
    else if (!logo.isEmpty())
        f.write(QStringLiteral("Logo.bmp"), logo);
    // Focus is put on the subtitle first, so the check after show() proves that showing moves
    // focus to the name box.
    txtSotto()->setFocus();

    frmImpostaAvvio->show();

    QCOMPARE(txtNome()->text(), QStringLiteral("Archivio di prova"));
    QCOMPARE(txtSotto()->text(), QStringLiteral("Le mie cose"));
    // A Logo.bmp that is not a picture must fall back to the default artwork, just as a missing
    // one does.
    QCOMPARE(same(logoPicture()), same(expectDefault ? Artwork::defaultStartPicture().toImage() : own));
    QCOMPARE(frmImpostaAvvio->focusWidget(), txtNome());
    QVERIFY(rec.messages.isEmpty());
}

void TestImpostaAvvio::applyWritesSettings_data()
{
    QTest::addColumn<QString>("before"); // fixture or "" for no file
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("after");
    // Even with no settings file and no Logo.bmp, Apply creates both. The expected file holds an
    // empty subtitle.
    QTest::newRow("new file, empty subtitle") << ""
                                              << "Archivio Foto"
                                              << ""
                                              << "avvio-new-file.ini";
    // Leading and trailing blanks and tabs are trimmed before writing, and an '=' inside a value
    // is written as it is.
    QTest::newRow("blanks trimmed, accents, '=' in value") << ""
                                                           << "  Collezione di Società\t"
                                                           << " Dal 1987 = sempre  "
                                                           << "avvio-trimmed-values.ini";
    // An existing settings file is updated rather than replaced: the two keys change and the rest
    // of the file must match the after-fixture byte for byte.
    QTest::newRow("existing keys replaced in place, others kept") << "avvio-existing-before.ini"
                                                                  << "Nuovo nome"
                                                                  << "Sottotitolo"
                                                                  << "avvio-existing-after.ini";
}

void TestImpostaAvvio::applyWritesSettings()
{
    QFETCH(QString, before);
    QFETCH(QString, name);
    QFETCH(QString, subtitle);
    QFETCH(QString, after);
    ProgramFolderFixture f;
    Msg::Recorder rec;
    if (!before.isEmpty())
        f.write(QStringLiteral("Rivavoza.ini"), fixture(kData, before));
    frmImpostaAvvio->show();
    txtNome()->setText(name);
    txtSotto()->setText(subtitle);

    click("btnApplica");

    QVERIFY(rec.messages.isEmpty());
    // Compares the whole file byte for byte, so order, line endings and encoding are all checked,
    // not only the values.
    QCOMPARE(f.read(QStringLiteral("Rivavoza.ini")), fixture(kData, after));
    QVERIFY(!frmImpostaAvvio->isVisible());
    QVERIFY(frmAvvio->isVisible());
    // Without a Logo.bmp the window held the default picture, and that is what is written.
    QImageReader logo(f.path(QStringLiteral("Logo.bmp")));
    // The format is taken from the file's bytes, not from its .bmp suffix, so this proves a real
    // bitmap was written.
    logo.setDecideFormatFromContent(true);
    QCOMPARE(logo.format(), QByteArray("bmp"));
    QCOMPARE(same(logo.read()), same(Artwork::defaultStartPicture().toImage()));
}

void TestImpostaAvvio::blankNameWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "    ";
    QTest::newRow("tabs and blanks") << "\t \t";
}

void TestImpostaAvvio::blankNameWritesNothing()
{
    QFETCH(QString, name);
    ProgramFolderFixture f;
    Msg::Recorder rec;
    f.write(QStringLiteral("Rivavoza.ini"), fixture(kData, QStringLiteral("avvio-settings.ini")));
    frmImpostaAvvio->show();
    txtNome()->setText(name);
    txtSotto()->setText(QStringLiteral("Nuovo sottotitolo"));
    // Focus starts on the subtitle, so the later focus check proves the warning sends the user
    // back to the name box.
    txtSotto()->setFocus();

    click("btnApplica");

    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages.first().kind, Msg::Kind::Warning);
    QCOMPARE(rec.lastText(), kWarning);
    // A blank name stops everything: the settings file is unchanged and no picture file is
    // created.
    QCOMPARE(f.read(QStringLiteral("Rivavoza.ini")), fixture(kData, QStringLiteral("avvio-settings.ini")));
    QVERIFY(!QFile::exists(f.path(QStringLiteral("Logo.bmp"))));
    // The window stays open after the warning so the name can be corrected.
    QVERIFY(frmImpostaAvvio->isVisible());
    QCOMPARE(frmImpostaAvvio->focusWidget(), txtNome());
    QCOMPARE(txtNome()->text(), QString(name).replace(u'\t', u' ')); // a one-line box holds a tab as a blank
}

void TestImpostaAvvio::pictureCommands_data()
{
    // Steps in order: "jpeg" / "bmp" choose such a file, "camera" a JPEG tagged to be turned a
    // quarter clockwise, "transparent" a PNG with transparent parts, "fake" a text file named
    // .jpg, "none" cancels the dialog, "clear" and "restore" the two picture commands.
    QTest::addColumn<QStringList>("steps");
    // "jpeg", "bmp", "turned" (the camera's picture the right way up), "on white" (the
    // transparent picture laid on white), "white" or "default"
    QTest::addColumn<QString>("expected");
    QTest::newRow("JPEG chosen") << QStringList{"jpeg"} << "jpeg";
    QTest::newRow("bitmap chosen") << QStringList{"bmp"} << "bmp";
    QTest::newRow("camera's JPEG with orientation 6 chosen") << QStringList{"camera"} << "turned";
    QTest::newRow("transparent PNG chosen") << QStringList{"transparent"} << "on white";
    // Cancelling the dialog after choosing a JPEG leaves the JPEG in place.
    QTest::newRow("dialog cancelled keeps the picture") << QStringList{"jpeg", "none"} << "jpeg";
    QTest::newRow("not a picture gives the default") << QStringList{"jpeg", "fake"} << "default";
    // The "missing" step points the dialog at a path that is never created.
    QTest::newRow("missing file gives the default") << QStringList{"jpeg", "missing"} << "default";
    QTest::newRow("cleared") << QStringList{"jpeg", "clear"} << "white";
    // Restore brings back the default artwork, not the picture chosen before the clear.
    QTest::newRow("cleared then restored") << QStringList{"jpeg", "clear", "restore"} << "default";
}

void TestImpostaAvvio::pictureCommands()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    ProgramFolderFixture f;
    Msg::Recorder rec;
    // The files offered through the dialog live in a subfolder of the program folder, apart from
    // Logo.bmp.
    QDir().mkpath(f.path(QStringLiteral("scelte")));
    const QString jpeg = makePicture(f, QStringLiteral("scelte/foto.jpeg"), {640, 300}, QColor(30, 120, 200));
    const QString bmp = makePicture(f, QStringLiteral("scelte/disegno.bmp"), {50, 70}, Qt::green);
    f.write(QStringLiteral("scelte/finta.jpg"), "non sono un'immagine");
    const QString camera = f.path(QStringLiteral("scelte/telefono.jpg"));
    // Built from the JPEG's pixels, with orientation tag 6, by the shared test helper.
    f.write(QStringLiteral("scelte/telefono.jpg"), jpegWithOrientation(QImage(jpeg), 6));
    const QString transparent = f.path(QStringLiteral("scelte/trasparente.png"));
    QVERIFY(transparentPicture().save(transparent));
    frmImpostaAvvio->show();
    txtNome()->setText(QStringLiteral("Archivio"));

    for (const QString& step : steps) {
        if (step == "clear") {
            click("btnCancLogo");
        } else if (step == "restore") {
            click("btnRipristina");
        } else {
            // Maps each file step to the name the next dialog will return. "none" maps to an empty
            // name, which stands for a cancelled dialog.
            const QHash<QString, QString> files{{"jpeg", jpeg},
                                                {"bmp", bmp},
                                                {"camera", camera},
                                                {"transparent", transparent},
                                                {"fake", f.path(QStringLiteral("scelte/finta.jpg"))},
                                                {"missing", f.path(QStringLiteral("scelte/sparita.jpg"))},
                                                {"none", QString()}};
            FileDialog::setNextFileName(files.value(step));
            click("btnSfoglia");
        }
    }
    // The title and filters come from the last dialog shown. Every row has at least one file step,
    // so a dialog has always been opened.
    QCOMPARE(FileDialog::lastTitle(),
             QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."));
    QCOMPARE(FileDialog::lastFilters(),
             QStringList({"Immagine JPEG (*.jpg *.jpeg)", "Immagine Bitmap (*.bmp)"}));

    // Apply is needed because the picture reaches Logo.bmp only when the settings are saved.
    click("btnApplica");

    // A cleared logo is expected to be a 2×2 white picture; settingsFileError also checks the 2×2
    // size.
    QImage white(2, 2, QImage::Format_RGB32);
    white.fill(Qt::white);
    // With auto-transform off, the reader gives the pixels as stored. Turning them 90 degrees
    // gives what the window should hold after following the orientation tag.
    QImageReader stored(camera); // the camera's picture as stored, sideways
    stored.setAutoTransform(false);
    const QHash<QString, QImage> pictures{{"jpeg", QImage(jpeg)},
                                          {"bmp", QImage(bmp)},
                                          {"turned", stored.read().transformed(QTransform().rotate(90))},
                                          {"white", white},
                                          {"default", Artwork::defaultStartPicture().toImage()}};
    QVERIFY(rec.messages.isEmpty());
    // "BM" is the bitmap file signature, so whatever the chosen file's format was, the logo is
    // always saved as a bitmap.
    QVERIFY(f.read(QStringLiteral("Logo.bmp")).startsWith("BM"));
    QImageReader logo(f.path(QStringLiteral("Logo.bmp")));
    logo.setDecideFormatFromContent(true);
    QCOMPARE(logo.format(), QByteArray("bmp"));
    const QImage written = logo.read();
    if (expected == "on white") {
        // The shared helper compares the written picture with the transparent one laid on white
        // and returns an empty string on a match, or a description of the difference.
        const QString difference = differenceFromTransparentOnWhite(written, 1);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        return;
    }
    // The size is compared first, so a wrong size is reported as such instead of as a pixel
    // mismatch.
    QCOMPARE(written.size(), pictures.value(expected).size());
    QCOMPARE(same(written), same(pictures.value(expected)));
}

void TestImpostaAvvio::cancelWritesNothing()
{
    ProgramFolderFixture f;
    Msg::Recorder rec;
    f.write(QStringLiteral("Rivavoza.ini"), fixture(kData, QStringLiteral("avvio-settings.ini")));
    const QString own = makePicture(f, QStringLiteral("Logo.bmp"), {40, 30}, Qt::yellow);
    const QByteArray logoBefore = f.read(QStringLiteral("Logo.bmp"));
    frmImpostaAvvio->show();
    txtNome()->setText(QStringLiteral("Altro nome"));
    txtSotto()->setText(QStringLiteral("Altro sottotitolo"));
    // Clearing the picture before Cancel checks that Cancel also throws away picture changes, not
    // only text.
    click("btnCancLogo");

    click("btnAnnulla");

    QVERIFY(!frmImpostaAvvio->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QCOMPARE(f.read(QStringLiteral("Rivavoza.ini")), fixture(kData, QStringLiteral("avvio-settings.ini")));
    // The existing logo file must be left byte for byte as it was.
    QCOMPARE(f.read(QStringLiteral("Logo.bmp")), logoBefore);
    QVERIFY(rec.messages.isEmpty());

    // Showing again reloads name, subtitle and the picture from the files.
    frmAvvio->hide();
    frmImpostaAvvio->show();
    QCOMPARE(txtNome()->text(), QStringLiteral("Archivio di prova"));
    QCOMPARE(same(logoPicture()), same(QImage(own)));
}

void TestImpostaAvvio::settingsFileError_data()
{
    // Both cases make Rivavoza.ini impossible to write.
    QTest::addColumn<bool>("folderMissing"); // else a folder stands where Rivavoza.ini should be
    QTest::newRow("folder in place of Rivavoza.ini") << false;
    QTest::newRow("program folder missing") << true;
}

void TestImpostaAvvio::settingsFileError()
{
    QFETCH(bool, folderMissing);
    ProgramFolderFixture f;
    Msg::Recorder rec;
    frmImpostaAvvio->show();
    const QString logoPath = f.path(QStringLiteral("Logo.bmp"));
    // The window is shown while the settings file is still readable. The file is then taken away,
    // so only the save fails.
    QVERIFY(QFile::remove(f.path(QStringLiteral("Rivavoza.ini"))));
    if (folderMissing)
        f.makeMissing();
    else
        QVERIFY(QDir().mkpath(f.path(QStringLiteral("Rivavoza.ini"))));
    txtNome()->setText(QStringLiteral("  Nome scritto  "));
    txtSotto()->setText(QStringLiteral("Sotto"));
    click("btnCancLogo");

    click("btnApplica");

    // A save failure gives one plain message naming the file, not the blank-name warning.
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages.first().kind, Msg::Kind::Plain);
    QVERIFY(rec.lastText().contains(QStringLiteral("Rivavoza.ini")));
    QVERIFY(frmImpostaAvvio->isVisible());
    // The window stays open and the typed text is left untrimmed, so nothing is lost.
    QCOMPARE(txtNome()->text(), QStringLiteral("  Nome scritto  "));
    // The cleared 2×2 picture is still held, and no Logo.bmp is written when the settings could
    // not be saved.
    QCOMPARE(logoPicture().size(), QSize(2, 2));
    QVERIFY(!QFile::exists(logoPath));
    QVERIFY(!QFile::exists(f.path(QStringLiteral("Logo.bmp"))));

    // Showing again reports the error too and does not reload the picture; the boxes keep the
    // typed text only when the file could not even be read.
    frmImpostaAvvio->hide();
    frmImpostaAvvio->show();
    QCOMPARE(rec.messages.size(), 2);
    QCOMPARE(rec.messages.last().kind, Msg::Kind::Plain);
    QCOMPARE(txtNome()->text(), folderMissing ? QString() : QStringLiteral("  Nome scritto  "));
    QCOMPARE(logoPicture().size(), QSize(2, 2));
}

void TestImpostaAvvio::startScreenShowsNewValues()
{
    ProgramFolderFixture f;
    Msg::Recorder rec;
    const QString jpeg = makePicture(f, QStringLiteral("mia.jpg"), {300, 200}, Qt::magenta);
    frmImpostaAvvio->show();
    txtNome()->setText(QStringLiteral(" Biblioteca "));
    txtSotto()->setText(QStringLiteral("Libri di casa"));
    FileDialog::setNextFileName(jpeg);
    click("btnSfoglia");

    click("btnApplica");

    QVERIFY(frmAvvio->isVisible());
    // The start screen's controls are found by object name, and each is checked for null before it
    // is used.
    auto* name = frmAvvio->findChild<QLabel*>(QStringLiteral("titNomeArchivio"));
    auto* subtitle = frmAvvio->findChild<QLabel*>(QStringLiteral("titSottotitolo"));
    auto* logo = frmAvvio->findChild<PictureBox*>(QStringLiteral("imgLogo"));
    QVERIFY(name && subtitle && logo);
    // The start screen shows the trimmed name, as it was written.
    QCOMPARE(name->text(), QStringLiteral("Biblioteca"));
    QCOMPARE(subtitle->text(), QStringLiteral("Libri di casa"));
    // The chosen JPEG is compared with the same file decoded by Qt, so JPEG loss does not matter
    // here.
    QCOMPARE(same(logo->picture().toImage()), same(QImage(jpeg)));
}

void TestImpostaAvvio::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("btnSfoglia") << "btnSfoglia"
                                << "Carica l'immagine da mostrare nella schermata di avvio.";
    QTest::newRow("btnCancLogo") << "btnCancLogo"
                                 << "Cancella immagine.";
    QTest::newRow("btnRipristina") << "btnRipristina"
                                   << "Ripristina immagine di default.";
    QTest::newRow("btnAnnulla") << "btnAnnulla"
                                << "Esci senza salvare le impostazioni.";
    QTest::newRow("btnApplica") << "btnApplica"
                                << "Applica le impostazioni e chiudi questa schermata.";
}

void TestImpostaAvvio::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    // Sends a synthetic mouse move at local point (2, 2). sendEvent delivers it at once, so the
    // hint can be checked on the next line.
    auto move = [](QWidget* w) {
        QMouseEvent ev(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    };
    ProgramFolderFixture f;
    frmImpostaAvvio->show();
    // The "::" is needed because the local QString named control hides the helper function.
    auto* panInfo = ::control<QLabel>("panInfo");
    move(::control(control.toLatin1().constData()));
    QCOMPARE(panInfo->text(), hint);
    // Each round moves onto the control first, so the hint is showing. It then checks that moving
    // onto the logo, or onto the bare window, clears it.
    for (const char* background : {"imgLogo", "frmImpostaAvvio"}) {
        move(::control(control.toLatin1().constData()));
        move(background == QLatin1String("frmImpostaAvvio") ? frmImpostaAvvio : ::control(background));
        QCOMPARE(panInfo->text(), QString());
    }
}

void TestImpostaAvvio::reachedFromSettingsMenu()
{
    ProgramFolderFixture f;
    Msg::Recorder rec;
    f.write(QStringLiteral("Rivavoza.ini"), fixture(kData, QStringLiteral("avvio-settings.ini")));
    frmMenuImpostazioni->show();

    // The menu's button opens the settings window and hides the menu.
    frmMenuImpostazioni->findChild<QPushButton*>(QStringLiteral("btnImpostaAvvio"))->click();

    QVERIFY(frmImpostaAvvio->isVisible());
    QVERIFY(!frmMenuImpostazioni->isVisible());
    QCOMPARE(txtNome()->text(), QStringLiteral("Archivio di prova"));
    // Closing the window this way must behave like Cancel and return to the start screen.
    frmImpostaAvvio->close(); // the window's own close control
    QVERIFY(!frmImpostaAvvio->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(rec.messages.isEmpty());
}

void TestImpostaAvvio::pictureSaveFailureStillCloses()
{
    ProgramFolderFixture f;
    Msg::Recorder rec;
    // A folder stands where the picture file should go, so saving the picture fails.
    QVERIFY(QDir().mkpath(f.path(QStringLiteral("Logo.bmp")))); // a folder where the picture goes
    frmImpostaAvvio->show();
    txtNome()->setText(QStringLiteral("Archivio Foto"));
    click("btnCancLogo");

    click("btnApplica");

    // A failed picture save shows no message, and the window still closes with the settings
    // written.
    QVERIFY(rec.messages.isEmpty());
    QVERIFY(!frmImpostaAvvio->isVisible());
    QCOMPARE(f.read(QStringLiteral("Rivavoza.ini")), fixture(kData, QStringLiteral("avvio-new-file.ini")));
    // The box then holds the default artwork rather than the cleared white picture.
    QCOMPARE(same(logoPicture()), same(Artwork::defaultStartPicture().toImage()));
}

// Builds main(), which runs every slot declared in the class, including the two defined below.
QTEST_MAIN(TestImpostaAvvio)
// The largest picture the program reads, as a 100-megapixel camera's photo, is written as a bitmap
// of three bytes a pixel and more (each row padded to four bytes): the start screen and this
// window read it back after a restart, whatever its shape. One pixel more is refused when chosen.
// The limit is made small here; the rule is the same at every size.
void TestImpostaAvvio::largestPictureReadsBackAfterARestart_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("taken");
    // 64 × 48 = 3072 pixels, exactly the limit.
    QTest::newRow("at the limit, a JPEG") << QSize(64, 48) << "jpeg" << true;
    // 1 × 3072 = 3072 pixels, in rows a single pixel wide.
    QTest::newRow("at the limit, rows of one pixel") << QSize(1, 3072) << "png" << true;
    // 3 × 1024 = 3072 pixels. Each 9-byte row is padded to 12 bytes in the bitmap.
    QTest::newRow("at the limit, rows of three pixels") << QSize(3, 1024) << "bmp" << true;
    QTest::newRow("at the limit, grey") << QSize(48, 64) << "grey" << true;
    // 48 × 65 = 3120 pixels, one 48-pixel row past the 3072 limit, so the picture is refused.
    QTest::newRow("one row over the limit, grey") << QSize(48, 65) << "grey" << false;
    // 1 × 3073 = 3073 pixels, one more than the limit.
    QTest::newRow("one pixel over the limit") << QSize(1, 3073) << "png" << false;
}

void TestImpostaAvvio::largestPictureReadsBackAfterARestart()
{
    QFETCH(QSize, size);
    QFETCH(QString, format);
    QFETCH(bool, taken);
    ProgramFolderFixture f;
    Msg::Recorder rec;
    // The pixel limit is set to 64 × 48 = 3072 for this test.
    const LargestPicture limit(64 * 48);
    const QImage picture = noisePicture(size, format == "grey");
    const QString chosen =
        f.path(QStringLiteral("scelta.") + (format == "grey" ? QStringLiteral("png") : format));
    // Quality 100 keeps JPEG loss small. JPEG pixels are still not compared exactly later.
    QVERIFY(picture.save(chosen, nullptr, 100));
    frmImpostaAvvio->show();
    txtNome()->setText(QStringLiteral("Archivio"));
    FileDialog::setNextFileName(chosen);
    click("btnSfoglia");
    // A refused picture leaves the default artwork in the box, and nothing further is checked.
    QCOMPARE(logoPicture().size(), taken ? size : Artwork::defaultStartPicture().size());
    if (!taken)
        return;

    click("btnApplica");

    QVERIFY(rec.messages.isEmpty());
    // Each bitmap row holds three bytes a pixel, rounded up to a multiple of four. For example,
    // width 3 gives 9, then (9 + 3) / 4 * 4 = 12; width 1 gives 4; width 64 gives 192.
    const qint64 stride = (qint64(size.width()) * 3 + 3) / 4 * 4;
    // 54 is the 14-byte file header plus the 40-byte info header. For example, 1 × 3072 gives 54 +
    // 4 × 3072 = 12342, and 64 × 48 gives 54 + 192 × 48 = 9270.
    QCOMPARE(QFileInfo(f.path(QStringLiteral("Logo.bmp"))).size(), 54 + stride * size.height());
    QVERIFY(frmAvvio->isVisible());
    const QImage shown = frmAvvio->findChild<PictureBox*>(QStringLiteral("imgLogo"))->picture().toImage();
    QCOMPARE(shown.size(), size);
    frmAvvio->hide();
    // Showing the settings window again reads Logo.bmp back from disk.
    frmImpostaAvvio->show();
    QCOMPARE(logoPicture().size(), size);
    // JPEG is lossy, so only its size is checked; PNG and BMP pictures must match pixel for pixel.
    if (format != "jpeg")
        QCOMPARE(same(logoPicture()), same(picture));
}

// A name longer than a box takes by typing (written by hand, or by another program) is shown
// whole and written back whole; typing adds nothing to it.
void TestImpostaAvvio::longerStoredNameStaysWhole()
{
    ProgramFolderFixture f;
    Msg::Recorder rec;
    // The name is kLongestBoxText n's followed by "fine", four characters longer than the box
    // accepts by typing.
    const QString name = QString(Ui::kLongestBoxText, u'n') + QStringLiteral("fine");
    // The file starts with the UTF-8 byte order mark, and the name sits under the [Database] key
    // that the window reads.
    f.write(QStringLiteral("Rivavoza.ini"), "\xEF\xBB\xBF[Database]\nNome Rivavoza=" + name.toUtf8() + "\n");
    frmImpostaAvvio->show();
    QCOMPARE(txtNome()->text(), name);
    txtNome()->setFocus();
    // Moves the cursor to the end without selecting, so a typed character would be added after the
    // name rather than replace it.
    txtNome()->end(false);
    QTest::keyClicks(txtNome(), QStringLiteral("x"));
    // The box refuses the typed character and does not cut the stored name.
    QCOMPARE(txtNome()->text(), name);

    click("btnApplica");

    QVERIFY(rec.messages.isEmpty());
    // The name is written back whole, not cut to the box's typing limit.
    QVERIFY(f.read(QStringLiteral("Rivavoza.ini")).contains("Nome Rivavoza=" + name.toUtf8() + "\n"));
}

#include "tst_impostaavvio.moc"
