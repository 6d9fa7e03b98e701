// Database.pro at byte level: the text-field codec, the open rule, count, read and write.
#include "archive/ArchiveFile.h"
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QtTest>
#include <cstring>

namespace {

// Returns the whole width+1 buffer, not only what store wrote, so the caller can check which bytes
// changed: for width 50 and "Rossi" the first 6 bytes change and the other 45 stay 0xAA.
QByteArray field(int width, const QString& text)
{
    QByteArray bytes(width + 1, '\xAA'); // what a reused buffer may hold after the length
    RecordTextCodec::store(reinterpret_cast<unsigned char*>(bytes.data()), width, text);
    return bytes;
}

QByteArray recordBytes(const TSchedaDatabase& r)
{
    // The record's in-memory bytes, the form each record takes in Database.pro, so whole files can
    // be built and compared byte for byte.
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

TSchedaDatabase record(const QString& first)
{
    // Zeroing first gives every byte the setters leave alone, padding included, a known value; the
    // byte-for-byte file comparisons below depend on it.
    TSchedaDatabase r;
    std::memset(&r, 0, sizeof r);
    r.Campo01.set(first);
    r.Segnala.set(QStringLiteral("No"));
    return r;
}

} // namespace

class TestRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void storeField_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored"); // length byte and the meaningful bytes

        // The leading byte counts the text bytes that follow it: 5 for "Rossi".
        QTest::newRow("plain") << 50 << "Rossi" << QByteArray("\x05Rossi");
        QTest::newRow("trimmed both ends, controls too")
            << 50 << " \t\r\nRossi \x01 " << QByteArray("\x05Rossi");
        QTest::newRow("flag yes") << 2 << QString::fromUtf8("Sì") << QByteArray("\x02S\xEC");
        QTest::newRow("flag no") << 2 << "No" << QByteArray("\x02No");
        QTest::newRow("empty") << 50 << "" << QByteArray("\x00", 1);
        QTest::newRow("blanks only") << 16 << "   " << QByteArray("\x00", 1);
        QTest::newRow("euro sign and accents")
            << 11 << QString::fromUtf8("€ è à") << QByteArray("\x05\x80 \xE8 \xE0");
        QTest::newRow("outside the code page")
            << 11 << QString::fromUtf8("Łódź ✓") << QByteArray("\x06?\xF3\x64? ?");
        QTest::newRow("cut to width") << 2 << "Roma" << QByteArray("\x02Ro");
        // 300 characters in a width-250 field keep only the first 250, so the length byte is 250
        // (0xFA).
        QTest::newRow("300 characters cut to 250")
            << 250 << QString(300, QLatin1Char('p')) << QByteArray("\xFA") + QByteArray(250, 'p');
    }
    void storeField()
    {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        const QByteArray bytes = field(width, text);
        QCOMPARE(bytes.left(stored.size()), stored);
        // The bytes after the stored length are left as they were.
        QCOMPARE(bytes.mid(stored.size()), QByteArray(width + 1 - stored.size(), '\xAA'));
    }

    void loadField_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The length byte 3 limits the read to "Rom", even though more letters follow within the
        // width.
        QTest::newRow("length bounds the text") << 6 << QByteArray("\x03RomaXX") << "Rom";
        QTest::newRow("decoded from the code page")
            << 2 << QByteArray("\x02S\xEC") << QString::fromUtf8("Sì");
        QTest::newRow("trimmed on reading") << 5 << QByteArray("\x05 ab \x09") << "ab";
        // A length byte of 0xFF in a width-2 field reads exactly 2 bytes, and the trailing "X" is
        // left out.
        QTest::newRow("length above the width reads as the width") << 2 << QByteArray("\xFFNoX") << "No";
        // One over the width, and the next field's first byte a letter: still cut at the width.
        QTest::newRow("length one above the width stops before the next field")
            << 5 << QByteArray("\006abcdeZ") << "abcde";
    }
    void loadField()
    {
        QFETCH(int, width);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(RecordTextCodec::load(reinterpret_cast<const unsigned char*>(bytes.constData()), width),
                 text);
    }

    void openRuleCreatesAMissingFileEmpty()
    {
        ProgramFolderFixture f;
        {
            // The RecordFile exists only inside this block, so the checks after it look at the
            // file once the object is gone.
            RecordFile file = subApriDatabase();
            QCOMPARE(file.count(), 0);
        }
        QVERIFY(QFileInfo::exists(f.path("Database.pro")));
        QCOMPARE(QFileInfo(f.path("Database.pro")).size(), 0);
    }

    void openRuleFailsWithoutTouchingTheFile_data()
    {
        QTest::addColumn<bool>("folderInPlace");
        QTest::newRow("a folder stands where the file should be") << true;
        QTest::newRow("the program folder does not exist") << false;
    }
    void openRuleFailsWithoutTouchingTheFile()
    {
        QFETCH(bool, folderInPlace);
        ProgramFolderFixture f;
        if (folderInPlace) {
            // A folder with a file inside stands under the archive's name; after the throw, the
            // kept file shows that the failed open left the folder's content as it was.
            QVERIFY(QDir().mkpath(f.path("Database.pro")));
            QFile(f.path("Database.pro/keep")).open(QIODevice::WriteOnly);
        } else {
            f.makeMissing();
        }
        QVERIFY_THROWS_EXCEPTION(RecordFileError, subApriDatabase());
        if (folderInPlace)
            QVERIFY(QFileInfo::exists(f.path("Database.pro/keep")));
        else
            QVERIFY(!QFileInfo::exists(f.path("Database.pro")));
    }

    // Counting, reading, rewriting in place and appending over a torn tail.
    void countReadWriteAtByteLevel()
    {
        ProgramFolderFixture f;
        const TSchedaDatabase a = record("uno"), b = record("due"), c = record("tre");
        // 1000 bytes after two whole records make a tail shorter than one record; count leaves it
        // out and reports 2.
        const QByteArray torn(1000, '\x55');
        f.write("Database.pro", recordBytes(a) + recordBytes(b) + torn);
        {
            RecordFile file = subApriDatabase();
            QCOMPARE(file.count(), 2);
            TSchedaDatabase r;
            // Record indices start at 0, so index 1 is the second record, "due".
            readRecord(file, 1, r);
            QCOMPARE(r.Campo01.get(), QStringLiteral("due"));
            QVERIFY_THROWS_EXCEPTION(RecordFileError, readRecord(file, 2, r)); // the torn tail is never read
            // Index 2 equals the count, so this write appends; it starts where the torn tail
            // began, and afterwards the file holds exactly three records with none of the tail's
            // bytes.
            writeRecord(file, 2, c);                                           // appends over the torn tail
            QCOMPARE(file.count(), 3);
        }
        QCOMPARE(f.read("Database.pro"), recordBytes(a) + recordBytes(b) + recordBytes(c));
        {
            RecordFile file = subApriDatabase();
            writeRecord(file, 0, c); // in place: only record 1 changes
            // With three records, index 3 would append; indices 4 and 5 lie beyond it and are
            // refused, so no write can leave a gap before the new record.
            QVERIFY_THROWS_EXCEPTION(RecordFileError, writeRecord(file, 4, c)); // one past the end
            QVERIFY_THROWS_EXCEPTION(RecordFileError, writeRecord(file, 5, c)); // two past: never a hole
        }
        QCOMPARE(f.read("Database.pro"), recordBytes(c) + recordBytes(b) + recordBytes(c));
    }

    void openingNeverTruncates()
    {
        ProgramFolderFixture f;
        // The three bytes after one whole record must still be there after opening, even though
        // count ignores them.
        const QByteArray bytes = recordBytes(record("uno")) + "xyz";
        f.write("Database.pro", bytes);
        {
            RecordFile file = subApriDatabase();
            QCOMPARE(file.count(), 1);
        }
        QCOMPARE(f.read("Database.pro"), bytes);
    }
};

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
