// The record card driven through its controls: navigation, save, duplicate, boxes and photo.
#include "archive/ArchiveFile.h"
#include "archive/CardPrintWindow.h"
#include "archive/TfrmDatabase.h"
#include "archive/TfrmZoom.h"
#include "platform/Artwork.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "platform/TMisc.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/TfrmAvvio.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QtTest>
#include <cstring>

namespace {

// Qt Test suite that drives the record card window frmDatabase through its named child controls
// and checks what lands in a fresh program folder: the record file Database.pro and a photo file
// named after the record's position, such as 3.jpg. The helpers below look controls up by object
// name, build zero-filled records and write archives of whole records. Each slot gets a new
// WindowTestFixture in init() before the card is shown, so the show reads that slot's folder, and
// cleanup() drops it. Each field in a record is a length byte followed by its fixed width, and
// kSize is the size of one record: the last field, lblDesc03, starts at 3059 and takes 1 + 250
// bytes, so 3059 + 251 = 3310.
constexpr int kSize = 3310;

// Finds the child of frmDatabase with this object name, cast to T; the default QWidget fits focus
// and visibility checks.
template <class T = QWidget> T* control(const QString& name)
{
    return child<T>(frmDatabase, name);
}
// Used for every text box, including txtProvRes, which the tests also read as a QComboBox.
QLineEdit* edit(const QString& name)
{
    return editBox(frmDatabase, name);
}
QLabel* label(const QString& name)
{
    return control<QLabel>(name);
}
// The record number of the shown card, starting from 1 (3 after appending a third record); empty
// on a new card that has not been saved.
QString position()
{
    return label("lblPosizione")->text();
}
QCheckBox* flag()
{
    return control<QCheckBox>("chkSegnala");
}
// The photo box's current image as a QImage, so that tests can compare sizes and pixels.
QImage picture()
{
    return control<PictureBox>("imgFoto")->picture().toImage();
}
// True whenever the card shows the built-in default photo: after New, Duplicate, clearing, or an
// unreadable file.
bool showsDefaultPicture()
{
    return picture() == Artwork::defaultPhoto().toImage();
}

// Presses the control with this object name on the record card; names are plain ASCII, so Latin-1
// is enough.
void click(const char* name)
{
    press(frmDatabase, QString::fromLatin1(name));
}

// A record whose first field is `first` and whose person is `person`.
TSchedaDatabase record(const QString& first, const QString& flagText = QStringLiteral("No"))
{
    TSchedaDatabase r;
    // Zero-fills the whole struct so that unset fields and any unused bytes are zero; tests
    // compare whole records byte for byte with bytes(r), which needs a fixed pattern.
    std::memset(&r, 0, sizeof r);
    r.Campo01.set(first);
    r.Cliente.set(QStringLiteral("Cliente di ") + first);
    // The flag defaults to "No", the text the card writes for an unchecked flag.
    r.Segnala.set(flagText);
    return r;
}
QByteArray bytes(const TSchedaDatabase& r)
{
    // The record's in-memory bytes, as makeArchive writes them to the file and as tests compare
    // them with records read back from it.
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

// An archive of n records "scheda 1" ... "scheda n" (n < 0: no file at all).
void makeArchive(const ProgramFolderFixture& f, int n)
{
    // A negative n leaves Database.pro absent; n == 0 still calls write, with an empty array.
    if (n < 0)
        return;
    QByteArray all;
    for (int i = 1; i <= n; ++i)
        all += bytes(record(QStringLiteral("scheda %1").arg(i)));
    f.write("Database.pro", all);
}

} // namespace

// Each private slot is one test, and a slot with a _data twin runs once for each of its rows;
// init() and cleanup() wrap every run.
class TestRecordCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowTestFixture> m_test;

    // Shortcut to the program folder owned by the current fixture; only valid between init() and
    // cleanup().
    ProgramFolderFixture& folder() { return m_test->folder; }

private slots:
    // The application windows, including frmDatabase and frmAvvio, are created once for the whole
    // run and reused by every slot.
    void initTestCase() { Program::createWindows(); }

    void init()
    {
        // The fixture must exist before the card is shown, since showing reads and writes files in
        // the fixture's folder.
        m_test = std::make_unique<WindowTestFixture>();
        showActive(frmDatabase);
    }
    // Destroying the fixture also drops its folder and the messages it captured.
    void cleanup() { m_test.reset(); }

    // Every kind of control is given content, then the card is hidden and shown again: the show
    // must reset them all and reload the titles.
    void showingStartsANewCardWithTitlesFromTheSettings()
    {
        // The keys are written as "campo 01" and "Campo 14", and both titles are expected to
        // appear, so key lookup on the card does not depend on case.
        folder().write("Rivavoza.ini", QByteArray("[Database]\nNome Rivavoza=Biblioteca\n[NOME CAMPI]\n"
                                                  "campo 01=Titolo\nCampo 14=Note\n"));
        edit("txtCampo03")->setText("old");
        edit("txtProvRes")->setText("RM");
        label("lblPosizione")->setText("5");
        label("lblFile02")->setText("/tmp/x");
        flag()->setChecked(true);
        control<PictureBox>("imgFoto")->setPicture(QPixmap(folder().writePicture("p.bmp", {10, 10})));
        frmDatabase->hide();
        showActive(frmDatabase);

        QCOMPARE(label("titNomeArchivio")->text(), QStringLiteral("Biblioteca"));
        QCOMPARE(label("titCampo01")->text(), QStringLiteral("Titolo"));
        // A field with no key in the settings gets an empty title.
        QCOMPARE(label("titCampo02")->text(), QString());
        QCOMPARE(label("titCampo14")->text(), QStringLiteral("Note"));
        QCOMPARE(edit("txtCampo03")->text(), QString());
        QCOMPARE(edit("txtProvRes")->text(), QString());
        // Besides clearing its text, the show leaves the province combo box with no entry
        // selected.
        QCOMPARE(control<QComboBox>("txtProvRes")->currentIndex(), -1);
        QCOMPARE(position(), QString());
        QCOMPARE(label("lblFile02")->text(), QString());
        QVERIFY(!flag()->isChecked());
        QVERIFY(showsDefaultPicture());
        // After the show, the focus is on the first field.
        QCOMPARE(QApplication::focusWidget(), control("txtCampo01"));
        QVERIFY(!folder().read("Rivavoza.ini").isEmpty()); // released: written back
    }

    // A settings file that cannot be read: the runtime's message, and the card keeps what it showed.
    void showingWithAnUnusableSettingsFile()
    {
        QFile::remove(folder().path("Rivavoza.ini")); // written back by the showing in init()
        // A directory at the settings file's path makes the file impossible to read as a file.
        QVERIFY(QDir().mkpath(folder().path("Rivavoza.ini")));
        label("lblPosizione")->setText("5");
        edit("txtCampo01")->setText("kept");
        frmDatabase->hide();
        showActive(frmDatabase);
        // Exactly one message is shown, and it is of the plain kind rather than a warning.
        QCOMPARE(m_test->messages.messages.size(), 1);
        QCOMPARE(m_test->messages.messages.first().kind, Msg::Kind::Plain);
        // When the settings cannot be read, the show stops before resetting the card, so the
        // earlier position and text remain.
        QCOMPARE(position(), QStringLiteral("5"));
        QCOMPARE(edit("txtCampo01")->text(), QStringLiteral("kept"));
    }

    // Columns: the flag text stored in the record, the checkbox state before loading, and the
    // state expected after loading.
    void loadingShowsEveryFieldAndTheFlag_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("Sì checks") << QString::fromUtf8("Sì") << false << true;
        QTest::newRow("No unchecks") << "No" << true << false;
        // Only the exact texts "Sì" and "No" change the checkbox; "si" and the empty text leave it
        // as it was.
        QTest::newRow("other text leaves it checked") << "si" << true << true;
        QTest::newRow("empty leaves it unchecked") << "" << false << false;
    }
    void loadingShowsEveryFieldAndTheFlag()
    {
        QFETCH(QString, stored);
        QFETCH(bool, before);
        QFETCH(bool, after);
        TSchedaDatabase r = record("primo", stored);
        r.Campo14.set("quattordici");
        r.ProvRes.set("mi");
        r.PartitaIva.set("01234567890");
        r.File03.set("/home/a.pdf");
        r.Desc01.set("descrizione");
        flag()->setChecked(before);
        // Loads r as if it were record number 42; the number goes to the position label and names
        // the photo file, here 42.jpg.
        frmDatabase->subCaricaScheda(r, 42);
        QCOMPARE(flag()->isChecked(), after);
        QCOMPARE(position(), QStringLiteral("42"));
        QCOMPARE(edit("txtCampo01")->text(), QStringLiteral("primo"));
        QCOMPARE(edit("txtCampo14")->text(), QStringLiteral("quattordici"));
        QCOMPARE(edit("txtCliente")->text(), QStringLiteral("Cliente di primo"));
        QCOMPARE(edit("txtProvRes")->text(), QStringLiteral("mi")); // stored case is shown as stored
        QCOMPARE(edit("txtPartitaIva")->text(), QStringLiteral("01234567890"));
        QCOMPARE(label("lblFile03")->text(), QStringLiteral("/home/a.pdf"));
        QCOMPARE(label("lblDesc01")->text(), QStringLiteral("descrizione"));
        QVERIFY(showsDefaultPicture()); // no 42.jpg
    }

    // A new card appended, then rewritten in place; checked at byte level.
    void saveWritesTheCardAtByteLevel()
    {
        makeArchive(folder(), 2);
        // Two whole records followed by 100 bytes that make no full record.
        folder().write("Database.pro", folder().read("Database.pro") + QByteArray(100, 'x')); // torn tail
        // Only the two whole records are kept for comparison; the torn tail is expected to
        // disappear.
        const QByteArray before = folder().read("Database.pro").left(2 * kSize);

        // The blanks at both ends are dropped: the length byte 0x12 = 18 is the length of the
        // trimmed title.
        edit("txtCampo01")->setText("  Il nome della rosa  ");
        // 300 characters in a 250-wide field are cut: the length byte 0xFA = 250 is followed by
        // 250 'z'.
        edit("txtCampo07")->setText(QString(300, QLatin1Char('z')));
        edit("txtCliente")->setText("Eco Umberto");
        edit("txtProvRes")->setText("AL");
        edit("txtPartitaIva")->setText("12345678901");
        // 3 + 297 = 300 characters are cut to 250: "/p/" and 247 'f'.
        label("lblFile01")->setText(QStringLiteral("/p/") + QString(297, QLatin1Char('f')));
        label("lblDesc03")->setText("Copertina");
        flag()->setChecked(true);
        click("cmdSalva");

        QCOMPARE(m_test->messages.texts(), QStringList{kInserted});
        // The count comes from whole records: (2 × 3310 + 100) / 3310 rounds down to 2, so the new
        // card is record 3 and is written at 2 × kSize, over the torn tail.
        QCOMPARE(position(), QStringLiteral("3"));
        QByteArray file = folder().read("Database.pro");
        // The file ends up exactly 3 × 3310 = 9930 bytes long, so nothing is left of the 100-byte
        // tail.
        QCOMPARE(file.size(), 3 * kSize);
        QCOMPARE(file.left(2 * kSize), before);
        QByteArray rec = file.mid(2 * kSize);
        // 19 bytes: one length byte plus the 18 characters.
        QCOMPARE(rec.left(19), QByteArray("\x12Il nome della rosa"));
        QCOMPARE(rec.mid(306, 251), QByteArray("\xFA") + QByteArray(250, 'z'));
        QCOMPARE(rec.mid(1514, 12), QByteArray("\x0B"
                                               "Eco Umberto"));
        QCOMPARE(rec.mid(1667, 3), QByteArray("\x02"
                                              "AL"));
        QCOMPARE(rec.mid(1789, 12), QByteArray("\x0B"
                                               "12345678901"));
        // At offset 1801 the checked flag is stored as a 2-byte text after its length byte.
        QCOMPARE(rec.mid(1801, 3), QByteArray("\x02S\xEC"));
        QCOMPARE(rec.mid(1804, 251), QByteArray("\xFA/p/") + QByteArray(247, 'f'));
        QCOMPARE(rec.mid(3059, 10), QByteArray("\x09"
                                               "Copertina"));
        // Offset 1565 belongs to txtIndirizzoRes, which was left empty.
        QCOMPARE(rec.at(1565), '\0'); // empty box: length 0
        // No photo was chosen, so the default picture, 230 × 307, is written as 3.jpg.
        QCOMPARE(QImage(folder().path("3.jpg")).size(), QSize(230, 307));

        m_test->messages.clear();
        flag()->setChecked(false);
        edit("txtCampo02")->setText("due");
        // The second save of the same card rewrites record 3 in place: the kSaved message instead
        // of kInserted, and the file size stays the same.
        click("cmdSalva");
        QCOMPARE(m_test->messages.texts(), QStringList{kSaved});
        QCOMPARE(position(), QStringLiteral("3"));
        file = folder().read("Database.pro");
        QCOMPARE(file.size(), 3 * kSize);
        QCOMPARE(file.left(2 * kSize), before);
        // Unchecking the flag stores "No" at the same offset.
        QCOMPARE(file.mid(2 * kSize + 1801, 3), QByteArray("\x02No"));
        // Campo02 follows Campo01: 0 + 1 + 50 = 51.
        QCOMPARE(file.mid(2 * kSize + 51, 4), QByteArray("\x03"
                                                         "due"));
    }

    // Every field holds a distinct value and lands at its own offset: two boxes swapped in the
    // card's table, even of equal width (e-mail and preferred contact), fail here.
    void saveWritesEveryFieldAtItsOffset()
    {
        // One row per field: the control's object name, the byte offset of its length byte in the
        // record, and its width in bytes.
        struct Layout
        {
            const char* control;
            int offset;
            int width;
        };
        // Each offset is the previous offset plus 1 plus the previous width, for example Campo07
        // at 306 + 1 + 250 = 557 for Campo08.
        const Layout layout[] = {
            {"txtCampo01", 0, 50},         {"txtCampo02", 51, 50},     {"txtCampo03", 102, 50},
            {"txtCampo04", 153, 50},       {"txtCampo05", 204, 50},    {"txtCampo06", 255, 50},
            {"txtCampo07", 306, 250},      {"txtCampo08", 557, 50},    {"txtCampo09", 608, 50},
            {"txtCampo10", 659, 250},      {"txtCampo11", 910, 50},    {"txtCampo12", 961, 50},
            {"txtCampo13", 1012, 250},     {"txtCampo14", 1263, 250},  {"txtCliente", 1514, 50},
            {"txtIndirizzoRes", 1565, 50}, {"txtComuneRes", 1616, 50}, {"txtProvRes", 1667, 2},
            {"txtEmail", 1670, 50},        {"txtRecapito", 1721, 50},  {"txtCodFisc", 1772, 16},
            {"txtPartitaIva", 1789, 11},   {"chkSegnala", 1801, 2},    {"lblFile01", 1804, 250},
            {"lblFile02", 2055, 250},      {"lblFile03", 2306, 250},   {"lblDesc01", 2557, 250},
            {"lblDesc02", 2808, 250},      {"lblDesc03", 3059, 250},
        };
        QHash<QByteArray, QByteArray> values;
        for (const Layout& l : layout) {
            const QByteArray name(l.control);
            // 2-wide fields get the last two letters of their name in upper case ("txtProvRes"
            // gives "ES"); all other fields get their name without the three-letter prefix, cut to
            // the width ("txtCodFisc" gives "CodFisc").
            const QByteArray v = l.width == 2 ? name.right(2).toUpper() : name.mid(3).left(l.width);
            values.insert(name, v);
            if (name.startsWith("lbl"))
                label(QString::fromLatin1(name))->setText(QString::fromLatin1(v));
            else if (name.startsWith("txt"))
                edit(QString::fromLatin1(name))->setText(QString::fromLatin1(v));
        }
        flag()->setChecked(true);
        values.insert("chkSegnala", "S\xEC");
        click("cmdSalva");
        QCOMPARE(m_test->messages.texts(), QStringList{kInserted});
        const QByteArray r = folder().read("Database.pro");
        // The folder had no archive, so the saved card is the only record.
        QCOMPARE(r.size(), kSize);
        QSet<QByteArray> distinct;
        for (const Layout& l : layout) {
            const QByteArray v = values.value(l.control);
            // Each field must hold its length byte followed by its value at its own offset.
            QVERIFY2(r.mid(l.offset, v.size() + 1) == char(v.size()) + v, l.control);
            distinct.insert(v);
        }
        // All 29 values differ, so if two controls were swapped in the card's table, some offset
        // would hold the wrong value.
        QCOMPARE(distinct.size(), int(std::size(layout)));
    }

    void saveRewritesOnlyTheShownRecord()
    {
        makeArchive(folder(), 3);
        const QByteArray before = folder().read("Database.pro");
        // Last and then Back leaves the card showing record 2 of 3.
        click("cmdUltimo");
        click("cmdIndietro");
        QCOMPARE(position(), QStringLiteral("2"));
        edit("txtCampo01")->setText("cambiata");
        click("cmdSalva");
        const QByteArray after = folder().read("Database.pro");
        QCOMPARE(after.size(), before.size());
        // Records 1 and 3 must be byte-for-byte unchanged; only the shown record is rewritten.
        QCOMPARE(after.left(kSize), before.left(kSize));
        QCOMPARE(after.mid(2 * kSize), before.mid(2 * kSize));
        // Record 2 starts at kSize, and its first field now has length 8.
        QCOMPARE(after.mid(kSize, 9), QByteArray("\x08"
                                                 "cambiata"));
        // Saving a record read from the archive also writes its photo file under its own number.
        QVERIFY(QFileInfo::exists(folder().path("2.jpg")));
    }

    void saveChecks_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString noFirst = QStringLiteral(
            "Attenzione: per salvare la scheda è necessario compilare il primo campo del database.");
        const QString noPerson = QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente associato.");
        // Rows: the first field's text, the person's text, the expected warning, and the box that
        // should get the focus.
        QTest::newRow("empty first field") << ""
                                           << "Rossi" << noFirst << "txtCampo01";
        // A first field made only of blanks counts as empty; the first field is checked before the
        // person, so this row gets the first-field warning even though the person is empty too.
        QTest::newRow("blank first field") << " \t "
                                           << "" << noFirst << "txtCampo01";
        QTest::newRow("blank person") << "x"
                                      << "   " << noPerson << "txtCliente";
    }
    void saveChecks()
    {
        QFETCH(QString, first);
        QFETCH(QString, person);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        edit("txtCampo01")->setText(first);
        edit("txtCliente")->setText(person);
        // The focus is put somewhere else first, so the test can see the card move it to the box
        // at fault.
        control("txtCodFisc")->setFocus();
        click("cmdSalva");
        QCOMPARE(m_test->messages.texts(), QStringList{message});
        QCOMPARE(m_test->messages.messages.first().kind, Msg::Kind::Warning);
        QCOMPARE(QApplication::focusWidget(), control(focus));
        QVERIFY(!QFileInfo::exists(folder().path("Database.pro"))); // the file is not even opened
        // A refused save leaves the card unnumbered.
        QCOMPARE(position(), QString());
    }

    void duplicate()
    {
        // Duplicating needs a card that is already in the archive.
        click("cmdDuplica"); // on a new card: warning, nothing else
        QCOMPARE(m_test->messages.texts(),
                 QStringList{QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                            "soltanto dopo che questa è stata inserita in archivio.")});
        QVERIFY(!QFileInfo::exists(folder().path("Database.pro")));

        // The source record has the flag set and a file attached, and its photo 1.jpg measures 50
        // × 60.
        TSchedaDatabase r = record("originale", QString::fromUtf8("Sì"));
        r.File01.set("/a/b.txt");
        folder().write("Database.pro", bytes(r));
        folder().writePicture("1.jpg", {50, 60});
        click("cmdPrimo");
        QCOMPARE(picture().size(), QSize(50, 60));
        m_test->messages.clear();
        // The duplicate keeps the fields and the flag, but loses the attached file paths, the
        // position and the photo, and the focus goes back to the first field.
        click("cmdDuplica");
        QCOMPARE(m_test->messages.texts(), QStringList{kDuplicated});
        QCOMPARE(edit("txtCampo01")->text(), QStringLiteral("originale"));
        QVERIFY(flag()->isChecked());
        QCOMPARE(label("lblFile01")->text(), QString());
        QCOMPARE(position(), QString());
        QVERIFY(showsDefaultPicture());
        QCOMPARE(QApplication::focusWidget(), control("txtCampo01"));

        // Saving the duplicate appends it as record 2.
        click("cmdSalva");
        QCOMPARE(position(), QStringLiteral("2"));
        const QByteArray file = folder().read("Database.pro");
        QCOMPARE(file.left(kSize), bytes(r)); // the original is untouched
        // The duplicate's File01 field has length 0 in record 2.
        QCOMPARE(file.mid(kSize + 1804, 1), QByteArray("\x00", 1));
    }

    // Return runs through all twenty-two boxes and wraps; the frame follows the focus.
    void returnChainAndFrames()
    {
        // The order that Return follows through the 22 boxes.
        const QStringList chain = {"Campo01", "Campo02",  "Campo03", "Campo04",      "Campo05",   "Campo06",
                                   "Campo07", "Campo08",  "Campo09", "Campo10",      "Campo11",   "Campo12",
                                   "Campo13", "Campo14",  "Cliente", "IndirizzoRes", "ComuneRes", "ProvRes",
                                   "Email",   "Recapito", "CodFisc", "PartitaIva"};
        control("txtCampo01")->setFocus();
        for (int i = 0; i < chain.size(); ++i) {
            // The modulo wraps the last step, from PartitaIva back to Campo01.
            const QString from = chain[i], to = chain[(i + 1) % chain.size()];
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txt") + from);
            // The frame named "eff" plus the box name is visible exactly while that box has the
            // focus.
            QVERIFY(control<QFrame>("eff" + from)->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), control("txt" + to));
            QVERIFY2(!control<QFrame>("eff" + from)->isVisible(), qPrintable(from));
            QVERIFY(control<QFrame>("eff" + to)->isVisible());
        }
    }

    void typing_data()
    {
        // In "typed", the characters 0x7f and \b stand for the Delete and Backspace keys; typing()
        // turns them into key presses.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("VAT number: letters discarded") << "txtPartitaIva"
                                                       << "abc"
                                                       << "";
        QTest::newRow("VAT number: digits kept") << "txtPartitaIva"
                                                 << "12a3"
                                                 << "123";
        QTest::newRow("VAT number: blanks discarded") << "txtPartitaIva"
                                                      << "1 2"
                                                      << "12";
        // Delete with the cursor at the start removes the first digit: "123" becomes "23".
        QTest::newRow("VAT number: Delete deletes") << "txtPartitaIva"
                                                    << "123\x7f"
                                                    << "23";
        QTest::newRow("VAT number: Backspace deletes") << "txtPartitaIva"
                                                       << "123\b"
                                                       << "12";
        QTest::newRow("province upper-cased") << "txtProvRes"
                                              << "rm"
                                              << "RM";
        // A province code is accepted even when it is not in the combo box's list.
        QTest::newRow("province not in the list") << "txtProvRes"
                                                  << "xy"
                                                  << "XY";
        // A third character is refused, so "tor" stops at "TO".
        QTest::newRow("province two characters at most") << "txtProvRes"
                                                         << "tor"
                                                         << "TO";
        QTest::newRow("tax code upper-cased") << "txtCodFisc"
                                              << "rssmra80a01h501u"
                                              << "RSSMRA80A01H501U";
        // A blank typed into the e-mail box is dropped wherever it is typed, both inside and at
        // the end.
        QTest::newRow("e-mail loses a typed blank") << "txtEmail"
                                                    << "a b@c.it "
                                                    << "ab@c.it";
        QTest::newRow("plain box keeps blanks") << "txtCampo02"
                                                << " a b "
                                                << " a b ";
        QTest::newRow("plain box keeps case") << "txtComuneRes"
                                              << "roma"
                                              << "roma";
    }
    void typing()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QWidget* w = control(box);
        w->setFocus();
        for (QChar c : typed) {
            if (c == u'\x7f') { // Delete: the character after the cursor
                // Moves the cursor to the start, deletes the next character, then goes back to the
                // end without selecting, so that later characters are appended.
                edit(box)->setCursorPosition(0);
                QTest::keyClick(w, Qt::Key_Delete);
                edit(box)->end(false);
            } else if (c == u'\b') {
                QTest::keyClick(w, Qt::Key_Backspace);
            } else {
                // Every other character is typed as a single key press.
                QTest::keyClicks(w, QString(c));
            }
        }
        QCOMPARE(edit(box)->text(), shown);
    }

    void leavingTheBoxNormalises_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("province") << "txtProvRes"
                                  << "mi"
                                  << "MI";
        QTest::newRow("e-mail") << "txtEmail"
                                << " mi "
                                << "mi";
        // The tax code box upper-cases on key release only; setText sends no keys and leaving the
        // box does nothing, so " mi " stays as it is.
        QTest::newRow("tax code only on key release") << "txtCodFisc"
                                                      << " mi "
                                                      << " mi ";
    }
    void leavingTheBoxNormalises()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        control(box)->setFocus();
        // setText skips key handling, so only the change made on leaving the box can alter the
        // text.
        edit(box)->setText(text);
        // Moving the focus away makes the box run the change made on leaving it.
        control("txtCampo01")->setFocus();
        QCOMPARE(edit(box)->text(), shown);
    }

    void photoRoundTrip()
    {
        // The file dialog returns the preset file name, and the test can read back the title and
        // filters it was opened with.
        FileDialog::setNextFileName(folder().writePicture("foto.bmp", {40, 60}));
        click("btnSfoglia");
        QCOMPARE(FileDialog::lastTitle(),
                 QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."));
        QCOMPARE(FileDialog::lastFilters(),
                 (QStringList{"Immagine JPEG (*.jpg *.jpeg)", "Immagine Bitmap (*.bmp)"}));
        QCOMPARE(picture().size(), QSize(40, 60));
        FileDialog::setNextFileName(QString()); // cancel: nothing changes
        click("btnSfoglia");
        QCOMPARE(picture().size(), QSize(40, 60));

        edit("txtCampo01")->setText("a");
        edit("txtCliente")->setText("b");
        // Saving the card writes the chosen picture as 1.jpg in its own size.
        click("cmdSalva");
        QCOMPARE(QImage(folder().path("1.jpg")).size(), QSize(40, 60));
        // New shows the default photo, and First reads the photo back from 1.jpg.
        click("cmdNuovo");
        QVERIFY(showsDefaultPicture());
        click("cmdPrimo");
        QCOMPARE(picture().size(), QSize(40, 60));
        // Checks the content read back at the centre pixel (20, 30), not only the size.
        QCOMPARE(picture().pixelColor(20, 30).red() > 150, true);

        click("btnCancFoto"); // cleared, and the next save writes the default picture
        QVERIFY(showsDefaultPicture());
        click("cmdSalva");
        // After clearing, the save replaces 1.jpg with the default picture, 230 × 307.
        QCOMPARE(QImage(folder().path("1.jpg")).size(), QSize(230, 307));
    }

    // The photo file holds the picture the card shows: the very file it was loaded from while the
    // picture is that file's JPEG, else the picture encoded as JPEG. Each case saves the card ten
    // times, reloading it by navigation in between, and the file never changes.
    void photoFileHoldsThePictureShown_data()
    {
        // Columns: the source file, the steps to take on the card, and which of the four kinds of
        // content the photo file must end up with.
        QTest::addColumn<QString>("source"); // a file in the program folder, or none
        QTest::addColumn<QStringList>("steps");
        // "source": its very bytes; "default"; "encoded"; or "on white": encoded, its transparent
        // parts laid on white as the card shows them.
        QTest::addColumn<QString>("stored");
        const QStringList choose{"choose"};
        QTest::newRow("JPEG chosen") << "camera.jpg" << choose << "source";
        // The file holds JPEG bytes under a .bmp name and is still kept byte for byte, so the
        // content decides, not the extension.
        QTest::newRow("JPEG with another extension chosen") << "camera.bmp" << choose << "source";
        QTest::newRow("JPEG shown by navigation") << "1.jpg" << QStringList{"first"} << "source";
        QTest::newRow("bitmap chosen") << "foto.bmp" << choose << "encoded";
        // PNG data named .jpg is not kept as it is: it is encoded again as JPEG.
        QTest::newRow("PNG named .jpg chosen") << "png.jpg" << choose << "encoded";
        QTest::newRow("transparent PNG chosen") << "alpha.png" << choose << "on white";
        QTest::newRow("transparent 32-bit bitmap chosen") << "alpha.bmp" << choose << "on white";
        QTest::newRow("default picture") << "" << QStringList{} << "default";
        QTest::newRow("JPEG chosen, then cleared")
            << "camera.jpg" << QStringList{"choose", "clear"} << "default";
        QTest::newRow("JPEG chosen, then no picture")
            << "camera.jpg" << QStringList{"choose", "chooseText"} << "default";
        QTest::newRow("JPEG chosen, then a bitmap")
            << "camera.jpg" << QStringList{"choose", "chooseBitmap"} << "encoded";
        // After First, New starts a new card, so the save appends record 2 with the default
        // picture.
        QTest::newRow("JPEG shown, then New") << "1.jpg" << QStringList{"first", "new"} << "default";
        QTest::newRow("JPEG shown, then duplicated")
            << "1.jpg" << QStringList{"first", "duplicate"} << "default";
    }
    void photoFileHoldsThePictureShown()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, steps);
        QFETCH(QString, stored);
        // One record exists: a card reached with First saves as 1.jpg, and a new card saves as
        // 2.jpg.
        makeArchive(folder(), 1);
        // A camera-like photo: fine detail, best quality, a comment of its own.
        QImage photo(120, 160, QImage::Format_RGB32);
        // A pattern with fine detail and no flat areas, so a JPEG encoded again cannot come out
        // with the same bytes.
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 2 % 256));
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            // Quality 100 and a text comment of its own mean that only the unchanged file can
            // match the source bytes.
            writer.setQuality(100);
            writer.setText("Description", "fotocamera");
            QVERIFY(writer.write(photo));
        }
        folder().write("camera.jpg", jpeg);
        // The same JPEG bytes are written under a .bmp name and as the existing record's photo
        // 1.jpg.
        folder().write("camera.bmp", jpeg);
        folder().write("1.jpg", jpeg);
        folder().writePicture("foto.bmp", {40, 60});
        // PNG data in a file named .jpg.
        QVERIFY(photo.save(folder().path("png.jpg"), "png"));
        // A file named .jpg that holds plain text and no picture.
        folder().write("testo.jpg", "non una foto");
        QVERIFY(transparentPicture().save(folder().path("alpha.png"), "png"));
        folder().write("alpha.bmp", bitmapWithAlpha(transparentPicture()));
        // Confirms that Qt reads the bitmap's alpha, so the "on white" row really tests
        // transparency.
        QCOMPARE(QImage(folder().path("alpha.bmp")).pixelColor(0, 0).alpha(), 0); // Qt reads its alpha
        const QByteArray sourceBytes = folder().read(source);

        for (const QString& step : steps) {
            const auto choose = [](const QString& file) {
                FileDialog::setNextFileName(file);
                click("btnSfoglia");
            };
            if (step == "choose")
                choose(folder().path(source));
            else if (step == "chooseText")
                choose(folder().path("testo.jpg"));
            else if (step == "chooseBitmap")
                choose(folder().path("foto.bmp"));
            else if (step == "first")
                click("cmdPrimo");
            else if (step == "clear")
                click("btnCancFoto");
            else if (step == "new")
                click("cmdNuovo");
            else if (step == "duplicate")
                click("cmdDuplica");
        }
        // A card reached with First already has "scheda 1"; a new card needs a first field before
        // the save passes its check.
        if (edit("txtCampo01")->text().isEmpty())
            edit("txtCampo01")->setText("nuova");
        edit("txtCliente")->setText("Rossi");

        QByteArray first;
        for (int save = 0; save < 10; ++save) {
            click("cmdSalva");
            // The photo file is named after the position the save gave the card.
            const QByteArray now = folder().read(position() + ".jpg");
            if (save == 0)
                first = now;
            QVERIFY2(now == first, qPrintable(QStringLiteral("save %1").arg(save + 1)));
            click("cmdUltimo"); // shows the saved card again, its photo read back from the file
        }
        // Position 1 only when the first record was shown and the source kept; after New or
        // Duplicate, the card is appended as record 2.
        QCOMPARE(position(), steps.contains("first") && stored == "source" ? QString("1") : QString("2"));
        QVERIFY(first.startsWith("\xFF\xD8\xFF")); // always a JPEG, whatever the source
        if (stored == "source") {
            QCOMPARE(first, sourceBytes);
            return;
        }
        // Every result other than the kept source must differ from the source's bytes.
        QVERIFY(first != sourceBytes);
        QBuffer buffer(&first);
        buffer.open(QIODevice::ReadOnly);
        // The reader has no format forced, so format() reports what the bytes actually hold.
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage read = reader.read();
        if (stored == "default") {
            QCOMPARE(read.size(), QSize(230, 307));
            QByteArray expected; // the default picture at quality 95
            QBuffer out(&expected);
            out.open(QIODevice::WriteOnly);
            QImageWriter writer(&out, "jpeg");
            writer.setQuality(95);
            QVERIFY(writer.write(Artwork::defaultPhoto().toImage()));
            // The stored default must match, byte for byte, the default picture encoded at quality
            // 95.
            QCOMPARE(first, expected);
        } else if (stored == "on white") {
            // Allows a difference of up to 8 per channel, for JPEG loss.
            const QString inFile = differenceFromTransparentOnWhite(read, 8);
            QVERIFY2(inFile.isEmpty(), qPrintable(inFile));
            // The card shows what the file holds: it was read back by the last navigation.
            const QString shown = differenceFromTransparentOnWhite(picture(), 8);
            QVERIFY2(shown.isEmpty(), qPrintable(shown));
        } else {
            // The bitmap steps give a 40 × 60 picture; the PNG named .jpg keeps the photo's 120 ×
            // 160.
            QCOMPARE(read.size(), steps.contains("chooseBitmap") || source == "foto.bmp" ? QSize(40, 60)
                                                                                         : QSize(120, 160));
        }
    }

    // A photo as large as the program reads is saved as a file it reads back: a JPEG kept byte
    // for byte, any other picture encoded as JPEG, however little it compresses. The limit is
    // made small here; the rule is the same at every size.
    void largestPhotoReadsBack_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("a JPEG at the limit, kept") << QSize(64, 48) << QByteArray("jpeg");
        QTest::newRow("a PNG at the limit, encoded") << QSize(64, 48) << QByteArray("png");
        QTest::newRow("a bitmap at the limit, encoded") << QSize(48, 64) << QByteArray("bmp");
    }
    void largestPhotoReadsBack()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        // The limit is 64 × 48 = 3072 pixels, and every row's picture, 64 × 48 or 48 × 64, reaches
        // it exactly.
        const LargestPicture limit(64 * 48);
        const QString chosen = folder().path("scelta." + format);
        // The noise picture is saved at quality 100, so that the saved file has little room to
        // compress.
        QVERIFY(noisePicture(size).save(chosen, format, 100));
        FileDialog::setNextFileName(chosen);
        click("btnSfoglia");
        QCOMPARE(picture().size(), size);
        edit("txtCampo01")->setText("grande");
        edit("txtCliente")->setText("Rossi");
        click("cmdSalva");
        // Whatever the source format, the saved photo starts with the JPEG marker bytes.
        QVERIFY(folder().read("1.jpg").startsWith("\xFF\xD8\xFF"));
        click("cmdNuovo");
        QVERIFY(showsDefaultPicture());

        // Last shows record 1 again, its photo read back from 1.jpg, which must still load at the
        // limit size.
        click("cmdUltimo");

        QCOMPARE(position(), QStringLiteral("1"));
        QCOMPARE(picture().size(), size);
    }

    // A camera's photo stored sideways with an orientation tag is shown the right way up on the
    // card, in the zoom window and in the printout, before and after saving; the photo file
    // keeps the chosen file's bytes, tag and all.
    void cameraPhotoShownTheRightWayUp_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("transformation"); // as Qt reads the tag
        QTest::addColumn<QSize>("shownSize");
        // The mark sits inside the frame inset by 4 pixels: for a 24 × 40 picture that frame is
        // (4, 4) to (19, 35), so clockwise puts it at the top right (19, 4) and anticlockwise at
        // the bottom left (4, 35).
        QTest::addColumn<QPoint>("markAt"); // where the red top-left mark of the stored picture shows
        QTest::newRow("1: as stored")
            << 1 << int(QImageIOHandler::TransformationNone) << QSize(40, 24) << QPoint(4, 4);
        QTest::newRow("6: turned clockwise")
            << 6 << int(QImageIOHandler::TransformationRotate90) << QSize(24, 40) << QPoint(19, 4);
        QTest::newRow("8: turned anticlockwise")
            << 8 << int(QImageIOHandler::TransformationRotate270) << QSize(24, 40) << QPoint(4, 35);
    }
    void cameraPhotoShownTheRightWayUp()
    {
        QFETCH(int, orientation);
        QFETCH(int, transformation);
        QFETCH(QSize, shownSize);
        QFETCH(QPoint, markAt);
        // A 40 × 24 blue picture with a red 8 × 8 mark in its top-left corner.
        QImage stored(40, 24, QImage::Format_RGB32); // as the camera's sensor saw it
        stored.fill(QColor(40, 40, 160));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                stored.setPixelColor(x, y, Qt::red);
        QByteArray jpeg = jpegWithOrientation(stored, orientation);
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::ReadOnly);
            // Checks that Qt's reader turns the orientation tag into the row's transformation
            // before the card is tested.
            QCOMPARE(int(QImageReader(&buffer).transformation()), transformation);
        }
        folder().write("telefono.jpg", jpeg);
        // The mark where the row expects it and in no other corner, on a picture of the shown size.
        const auto rightWayUp = [&](const QImage& shown) {
            if (shown.size() != shownSize)
                return false;
            // An inset of 4 puts each sample point at the centre of an 8 × 8 mark placed in that
            // corner.
            const QRect inside = QRect(QPoint(4, 4), shownSize - QSize(8, 8));
            for (const QPoint corner :
                 {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()}) {
                const QColor c = shown.pixelColor(corner);
                // Loose bounds, so JPEG loss does not hide the mark.
                const bool red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
                // Each corner must be red exactly when it is the row's mark corner and blue
                // otherwise.
                if (red != (corner == markAt))
                    return false;
            }
            return true;
        };

        FileDialog::setNextFileName(folder().path("telefono.jpg"));
        click("btnSfoglia");
        QVERIFY(rightWayUp(picture()));
        QImage zoomed;
        QImage printed;
        {
            // Handles the dialogs that btnZoom and cmdStampa open: it shows each one, takes the
            // zoom window's photo or the picture in the print window's document, and closes the
            // form so the click can return.
            ModalDriver driver([&](QDialog& form) {
                form.show();
                if (auto* zoom = qobject_cast<TfrmZoom*>(&form)) {
                    zoomed = zoom->imgFoto()->picture().toImage();
                } else if (auto* print = qobject_cast<CardPrintWindow*>(&form)) {
                    printed = print->document("con", QDateTime::currentDateTime())
                                  .pictureObject("imgFoto")
                                  .picture.toImage();
                }
                form.close();
            });
            click("btnZoom");
            click("cmdStampa");
        }
        QVERIFY(rightWayUp(zoomed));
        QVERIFY(rightWayUp(printed));

        edit("txtCampo01")->setText("ritratto");
        edit("txtCliente")->setText("Rossi");
        click("cmdSalva");
        // The photo file keeps the chosen file's bytes, tag included, not a turned copy.
        QCOMPARE(folder().read("1.jpg"), jpeg);
        click("cmdNuovo");
        // The photo read back from 1.jpg after New and First must also be the right way up.
        click("cmdPrimo");
        QVERIFY(rightWayUp(picture()));
    }

    void unreadablePhotoGivesTheDefault_data()
    {
        // Rows: the photo file's content and whether the file exists; the "missing" row's empty
        // content is never written.
        QTest::addColumn<QByteArray>("content"); // empty with missing = no file
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not a picture") << QByteArray("GIF? no, plain text") << true;
    }
    void unreadablePhotoGivesTheDefault()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        makeArchive(folder(), 1);
        if (exists)
            folder().write("1.jpg", content);
        // Another picture is shown first, so that falling back to the default is a visible change.
        control<PictureBox>("imgFoto")->loadFromFile(folder().writePicture("other.bmp", {10, 10}));
        click("cmdPrimo");
        QVERIFY(showsDefaultPicture());
        // An unreadable photo file only gives the default and shows no message.
        QVERIFY(m_test->messages.messages.isEmpty());

        // A file chosen in the dialog that is no picture gives the default as well.
        control<PictureBox>("imgFoto")->loadFromFile(folder().path("other.bmp"));
        folder().write("bad.jpg", content);
        FileDialog::setNextFileName(folder().path("bad.jpg"));
        click("btnSfoglia");
        QVERIFY(showsDefaultPicture());
    }

    void photoThatCannotBeWrittenStillSaves()
    {
        // A directory at the photo file's path makes it impossible to write 1.jpg.
        QVERIFY(QDir().mkpath(folder().path("1.jpg")));
        control<PictureBox>("imgFoto")->loadFromFile(folder().writePicture("p.bmp", {10, 10}));
        edit("txtCampo01")->setText("a");
        edit("txtCliente")->setText("b");
        // The record is saved anyway: kInserted, position 1, and a single record in the file.
        click("cmdSalva");
        QCOMPARE(m_test->messages.texts(), QStringList{kInserted});
        QCOMPARE(position(), QStringLiteral("1"));
        QCOMPARE(QFileInfo(folder().path("Database.pro")).size(), kSize);
        // After the failed photo write, the card shows the default picture.
        QVERIFY(showsDefaultPicture());
    }

    void helpWindow()
    {
        // The widget keeps the paragraphs' empty lines (it shows CR LF as one line break).
        const auto [title, paragraphs] = helpOpenedBy([] { click("cmdGuida"); });
        // Checks the title, the number of paragraphs (13) and two of them.
        QCOMPARE(title, QStringLiteral("Gestione Database."));
        QCOMPARE(paragraphs.size(), 13);
        QVERIFY(paragraphs[5].endsWith(QStringLiteral("Per ogni ricerca si può utilizzare uno o più campi "
                                                      "contemporaneamente.")));
        QCOMPARE(paragraphs[11], QStringLiteral("I dati della scheda corrente possono essere visualizzati in "
                                                "anteprima o stampati su carta con o senza foto abbinata."));
    }

    void mailLink()
    {
        // Collects the URLs the card asks to open, so no mail program is started.
        OpenedUrls opened;
        // The blanks around the address are dropped in the mailto URL.
        edit("txtEmail")->setText("  info@esempio.it ");
        click("sndMail");
        QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:info@esempio.it"))});
    }

    // The hint of each of the twenty-four controls. Boxes and fixed labels neither set nor clear
    // it; the backgrounds clear it: the command row, the title band, the flag's frame, the
    // sections, the photo frame and the photo, the status strip.
    void hintLine_data()
    {
        // One row for each of the 24 controls with a hint, keyed by object name.
        QTest::addColumn<QString>("commandName");
        QTest::addColumn<QString>("hint");
        const char* const rows[][2] = {
            {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
            {"cmdDuplica",
             "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
            {"cmdSalva", "Salva la scheda corrente in archivio."},
            {"cmdTrova", "Trova una scheda in archivio."},
            {"cmdFile", "Allega file alla scheda corrente."},
            {"cmdCartella", "Gestisci la cartella abbinata alla scheda corrente."},
            {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
            {"cmdStampa", "Stampa la scheda corrente."},
            {"cmdSegnalati", "Visualizza il riepilogo dei record segnalati."},
            {"cmdPrimo", "Visualizza la prima scheda in archivio."},
            {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
            {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
            {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
            {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
            {"cmdGuida", "Visualizza la guida in linea."},
            {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
            {"chkSegnala", "Aggiungi la scheda corrente all'elenco dei record segnalati."},
            {"btnSfoglia", "Carica la foto."},
            {"btnCancFoto", "Cancella la foto."},
            {"btnZoom", "Visualizza la foto a tutto schermo."},
            {"impCliente", "Importa i dati dall'archivio anagrafico dei Clienti."},
            {"sndMail", "Invia una e-mail all'indirizzo indicato."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"btnPartitaIva", "Controlla il numero di partita IVA."},
        };
        for (const auto& r : rows)
            QTest::newRow(r[0]) << r[0] << QString::fromUtf8(r[1]);
    }
    void hintLine()
    {
        QFETCH(QString, commandName);
        QFETCH(QString, hint);
        QLabel* info = label("panInfo");
        // Moving the mouse over the control puts its hint in the panInfo label.
        mouseMove(control(commandName));
        QCOMPARE(info->text(), hint);
        // The move a box or a label ignores reaches its section, which leaves the hint alone.
        for (const char* quiet : {"txtCampo01", "titCampo01", "txtCampo14", "lblCliente", "txtProvRes",
                                  "txtPartitaIva", "lblPosizione"}) {
            QWidget* w = control(quiet);
            // The position is the box's centre in its parent's coordinates, the global position is
            // the same point on screen, and the event goes straight to the parent section.
            QMouseEvent move(QEvent::MouseMove, QPointF(w->geometry().center()),
                             w->mapToGlobal(QPointF(w->rect().center())), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(w->parentWidget(), &move);
            QVERIFY2(info->text() == hint, quiet);
        }
        for (const char* background : {"pnlComandi", "titNomeArchivio", "shpSegnala", "pnlScheda", "shpFoto",
                                       "imgFoto", "pnlCliente", "pnlStato"}) {
            // The hint is set again before each background, so that each background has to clear
            // it on its own.
            mouseMove(control(commandName));
            mouseMove(control(background));
            QVERIFY2(info->text().isEmpty(), background);
        }
    }

    void closingShowsTheStartScreen()
    {
        // The start screen is hidden first, so the test can see that closing the card shows it.
        frmAvvio->hide();
        click("cmdEsci");
        QVERIFY(!frmDatabase->isVisible());
        QVERIFY(frmAvvio->isVisible());
        // Hidden again, so that later slots do not start with the start screen showing.
        frmAvvio->hide();
    }
};

// Creates the application and runs every slot; the .moc include provides the Q_OBJECT code for a
// class defined in this .cpp.
QTEST_MAIN(TestRecordCard)
#include "tst_recordcard.moc"
