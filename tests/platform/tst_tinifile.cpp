/*
 * Data-driven Qt tests for TIniFile. They pin how it loads a settings file, answers ReadString,
 * keeps WriteString changes in memory and writes the whole file back on release(). Each test gets
 * a fresh numbered file from file(), builds a TIniFile on it and compares the bytes on disk with
 * an expected array. rewrite checks the normalised text after a load with no change; read checks
 * lookups in any letter case; write checks that nothing reaches disk before release and that
 * written values read back. failures and shortWriteKeepsOldFile check that a RuntimeError names
 * the file and that a cut-short write leaves the old bytes whole.
 */
#include "platform/Guard.h"
#include "platform/TIniFile.h"
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// UTF-8 byte-order mark: every expected UTF-8 output starts with it, even one holding no sections.
const QByteArray kBom("\xEF\xBB\xBF");

// Builds UTF-16 fixture bytes: a two-byte byte-order mark in the chosen order, then each UTF-16
// code unit as two bytes; 'A' (0x0041) becomes 00 41 big-endian and 41 00 little-endian.
QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (QChar c : text) {
        // The char casts keep the low 8 bits of each shifted or masked half.
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out += bigEndian ? QByteArray{&hi, 1} + QByteArray{&lo, 1} : QByteArray{&lo, 1} + QByteArray{&hi, 1};
    }
    return out;
}

// One WriteString call as a table row; the Q_DECLARE_METATYPE below lets a QList of these be a
// QTest column.
struct Write
{
    QString section, key, value;
};
} // namespace
Q_DECLARE_METATYPE(QList<Write>)

class TstTIniFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts the files made, so each row gets its own name (f1.ini, f2.ini, …) in the one
    // temporary folder and never sees another row's file.
    int m_count = 0;

    // A fresh file path; a null content means the file does not exist.
    QString file(const QByteArray& content)
    {
        // Pre-increment: the first file is f1.ini.
        const QString path = m_dir.filePath(QStringLiteral("f%1.ini").arg(++m_count));
        // A null array (QByteArray()) leaves no file, while an empty but non-null one
        // (QByteArray("")) writes an empty file; the "missing file" and "empty file" rows rely on
        // the difference.
        if (!content.isNull()) {
            QFile f(path);
            // A fixture written short would make every comparison meaningless, so the whole run
            // stops.
            if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
                qFatal("cannot write fixture");
        }
        return path;
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        // A missing or unreadable file reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Loading then releasing without any write: what the file holds afterwards.
    void rewrite_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        // Even with no file, release creates one holding just the byte-order mark.
        QTest::newRow("missing file is created holding the BOM only") << QByteArray() << kBom;
        QTest::newRow("empty file") << QByteArray("") << kBom;
        // Expected shape: every line ends in LF, whatever the input used, and every section is
        // followed by one blank line.
        QTest::newRow("no BOM, CR LF line ends")
            << QByteArray("[Database]\r\nNome Rivavoza=Vini\r\nSottotitolo Rivavoza=Annate\r\n")
            << kBom + "[Database]\nNome Rivavoza=Vini\nSottotitolo Rivavoza=Annate\n\n";
        QTest::newRow("CR only, no final line end")
            << QByteArray("[A]\rk=1\r[B]\rj=2") << kBom + "[A]\nk=1\n\n[B]\nj=2\n\n";
        QTest::newRow("mixed line ends")
            << QByteArray("[A]\nk=1\r\n\r\nj=2\r\r\nl=3") << kBom + "[A]\nk=1\nj=2\nl=3\n\n";
        QTest::newRow("comments, blank lines and lines before the first section dropped")
            << QByteArray("orphan=1\n; note\n\n[A]\n  ; indented note\n\t\nk=1\n") << kBom + "[A]\nk=1\n\n";
        QTest::newRow("blanks around key, equals sign and value dropped")
            << QByteArray("  [ Database ]  \n \t Nome Rivavoza \t=  Vini rossi \t \n")
            << kBom + "[Database]\nNome Rivavoza=Vini rossi\n\n";
        // Blanks are trimmed only around the first '='; later '=' signs and inner blanks belong to
        // the value.
        QTest::newRow("only the first equals sign separates") << kBom + "[A]\nCampo 01 = a=b = c\n"
                                                              << kBom + "[A]\nCampo 01=a=b = c\n\n";
        QTest::newRow("hand-written line without equals sign kept as written")
            << QByteArray("[A]\n  nota a mano  \nk=1\n") << kBom + "[A]\nnota a mano\nk=1\n\n";
        QTest::newRow("empty section and empty value kept")
            << QByteArray("[A]\n[B]\nk=\n") << kBom + "[A]\n\n[B]\nk=\n\n";
        QTest::newRow("accents kept in UTF-8") << kBom + "[Database]\nNome Rivavoza=Perché sì\n"
                                               << kBom + "[Database]\nNome Rivavoza=Perché sì\n\n";
        QTest::newRow("field-title header keeps its spelling")
            << QByteArray("[Nome Campi]\nCampo 01=Titolo\n") << kBom + "[Nome Campi]\nCampo 01=Titolo\n\n";
        // "[Nome campi]" matches "[Nome Campi]" ignoring case, so its key is appended to the first
        // section, which keeps its first spelling and position.
        QTest::newRow("repeated section merges into the first, in its spelling")
            << QByteArray(
                   "[Nome Campi]\nCampo 01=Uno\n[Database]\nNome Rivavoza=Vini\n[Nome campi]\nCampo 02=Due\n")
            << kBom + "[Nome Campi]\nCampo 01=Uno\nCampo 02=Due\n\n[Database]\nNome Rivavoza=Vini\n\n";
        // The encoding comes from the byte-order mark and is kept on rewrite; the comment line is
        // still dropped and CR LF still becomes LF.
        QTest::newRow("UTF-16 LE stays UTF-16 LE")
            << utf16(QStringLiteral("[Accesso]\r\nValore=4A\r\n; c\r\n"), false)
            << utf16(QStringLiteral("[Accesso]\nValore=4A\n\n"), false);
        QTest::newRow("UTF-16 BE stays UTF-16 BE")
            << utf16(QStringLiteral("[Ä]\nk=é\n"), true) << utf16(QStringLiteral("[Ä]\nk=é\n\n"), true);
    }
    void rewrite()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        const QString path = file(input);
        TIniFile ini(path);
        // Constructing on a missing path does not create the file; only release does.
        QVERIFY(QFile::exists(path) == !input.isNull()); // creation never makes the file
        ini.release();
        QCOMPARE(bytesOf(path), output);
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Shared fixture: "Campo 01=a=b" holds the value "a=b" and "Campo 02=" holds an empty
        // value.
        const QByteArray db =
            kBom + "[Database]\nNome Rivavoza=Vini\n[Nome campi]\nCampo 01=a=b\nCampo 02=\n";
        QTest::newRow("exact names") << db << "Database"
                                     << "Nome Rivavoza"
                                     << "Vini";
        QTest::newRow("section and key in other case") << db << "DATABASE"
                                                       << "nome rivavoza"
                                                       << "Vini";
        QTest::newRow("reader's spelling finds writer's section") << db << "Nome Campi"
                                                                  << "Campo 01"
                                                                  << "a=b";
        QTest::newRow("empty value") << db << "Nome Campi"
                                     << "Campo 02" << QStringLiteral("");
        QTest::newRow("missing key") << db << "Database"
                                     << "Sottotitolo Rivavoza" << QString();
        QTest::newRow("missing section") << db << "Accesso"
                                         << "Valore" << QString();
        QTest::newRow("missing file") << QByteArray() << "Database"
                                      << "Nome Rivavoza" << QString();
        // A key above the first header belongs to no section, so [A] does not find it.
        QTest::newRow("key of a line before any section") << QByteArray("k=1\n[A]\n") << "A"
                                                          << "k" << QString();
        QTest::newRow("key matched in its own section only") << QByteArray("[A]\nk=1\n[B]\n") << "B"
                                                             << "k" << QString();
        QTest::newRow("key of a repeated section")
            << QByteArray("[Nome campi]\nCampo 01=Uno\n[A]\n[NOME CAMPI]\nCampo 02=Due\n") << "Nome Campi"
            << "Campo 02"
            << "Due";
        QTest::newRow("line without equals sign is no key") << QByteArray("[A]\nk\n") << "A"
                                                            << "k" << QString();
        QTest::newRow("UTF-16 LE") << utf16(QStringLiteral("[Accesso]\r\nValore=àè\r\n"), false) << "accesso"
                                   << "VALORE" << QStringLiteral("àè");
        QTest::newRow("BOM-less accents read as UTF-8") << QByteArray("[A]\nk=città\n") << "A"
                                                        << "k" << QStringLiteral("città");
    }
    void read()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The default "?" tells a missing key from an empty one: "Campo 02" reads as "", not "?".
        const TIniFile ini(file(input));
        // A null expected value means "missing": the default comes back.
        QCOMPARE(ini.ReadString(section, key, QStringLiteral("?")),
                 value.isNull() ? QStringLiteral("?") : value);
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QList<Write>>("writes");
        QTest::addColumn<QByteArray>("output");
        // Sections keep the order of their first write; the third write goes under the existing
        // [Database] even though [Nome campi] came later.
        QTest::newRow("new file, sections in order of first write")
            << QByteArray()
            << QList<Write>{{"Database", "Nome Rivavoza", "Vini"},
                            {"Nome campi", "Campo 01", "Annata"},
                            {"Database", "Sottotitolo Rivavoza", ""}}
            << kBom + "[Database]\nNome Rivavoza=Vini\nSottotitolo Rivavoza=\n\n[Nome campi]\nCampo "
                      "01=Annata\n\n";
        // A replaced key takes the writer's spelling ("Campo 01") while the header keeps the
        // file's ("Nome Campi"); a new key ("Campo 03") goes at the end of its section.
        QTest::newRow("existing header and key replaced in place with the writer's spelling")
            << QByteArray("[Nome Campi]\ncampo 01 = Vecchio\nCAMPO 02=Due\n[Altro]\nx=y\n")
            << QList<Write>{{"Nome campi", "Campo 01", "Nuovo"}, {"Nome campi", "Campo 03", "Tre"}}
            << kBom + "[Nome Campi]\nCampo 01=Nuovo\nCAMPO 02=Due\nCampo 03=Tre\n\n[Altro]\nx=y\n\n";
        QTest::newRow("unknown sections and keys survive")
            << QByteArray("[Mio]\nchiave=valore\n[Database]\nExtra=1\nNome Rivavoza=A\n")
            << QList<Write>{{"database", "Nome Rivavoza", "B"}}
            << kBom + "[Mio]\nchiave=valore\n\n[Database]\nExtra=1\nNome Rivavoza=B\n\n";
        // Each CR and each LF becomes one blank, so "\r\n" gives two; no value can start a new
        // line in the file.
        QTest::newRow("line breaks in a value become blanks")
            << QByteArray() << QList<Write>{{"Database", "Nome Rivavoza", "a\r\n[Accesso]\nValore=00\rb"}}
            << kBom + "[Database]\nNome Rivavoza=a  [Accesso] Valore=00 b\n\n";
        QTest::newRow("UTF-16 file written back in UTF-16")
            << utf16(QStringLiteral("[Accesso]\nValore=00\n"), true)
            << QList<Write>{{"Accesso", "Valore", "4A"}}
            << utf16(QStringLiteral("[Accesso]\nValore=4A\n\n"), true);
    }
    void write()
    {
        QFETCH(QByteArray, input);
        QFETCH(QList<Write>, writes);
        QFETCH(QByteArray, output);
        const QString path = file(input);
        TIniFile ini(path);
        for (const Write& w : writes)
            ini.WriteString(w.section, w.key, w.value);
        // Before release the file still holds the input bytes, so a missing file is still read as
        // empty.
        QCOMPARE(bytesOf(path), input); // only the object in memory changes
        ini.release();
        QCOMPARE(bytesOf(path), output);
        // Read back: what was written is what is read.
        const TIniFile again(path);
        // Reading back with the section in upper case and the key in lower case also checks
        // case-insensitive lookup; the expected value gets the same CR/LF-to-blank change.
        for (const Write& w : writes)
            QCOMPARE(again.ReadString(w.section.toUpper(), w.key.toLower()),
                     QString(w.value)
                         .replace(QLatin1Char('\r'), QLatin1Char(' '))
                         .replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }

    void failures()
    {
        // A folder standing where the file should be: loading fails, naming the file.
        const QString folder = m_dir.filePath(QStringLiteral("cartella.ini"));
        QVERIFY(QDir().mkpath(folder));
        try {
            TIniFile ini(folder);
            QFAIL("loading a folder must fail");
        } catch (const RuntimeError& e) {
            // Only the start is compared: the quoted native path is fixed, and the system's reason
            // follows it.
            QVERIFY2(e.message().startsWith(QStringLiteral("Impossibile aprire il file \"%1\". ")
                                                .arg(QDir::toNativeSeparators(folder))),
                     qPrintable(e.message()));
        }

        // A program folder that does not exist: loading gives an empty object, release fails.
        const QString lost = m_dir.filePath(QStringLiteral("manca/Rivavoza.ini"));
        // Loading from a folder that does not exist does not throw; the object is empty and
        // ReadString gives its default.
        TIniFile missing(lost);
        QCOMPARE(missing.ReadString(QStringLiteral("Database"), QStringLiteral("Nome Rivavoza")), QString());
        try {
            missing.release();
            QFAIL("releasing into a missing folder must fail");
        } catch (const RuntimeError& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Impossibile creare il file \"%1\". ")
                                                .arg(QDir::toNativeSeparators(lost))),
                     qPrintable(e.message()));
        }

        // The file turned into a folder between load and release: release fails, the folder stays.
        const QString path = file(QByteArray("[A]\nk=1\n"));
        TIniFile ini(path);
        // Between load and release the path becomes a folder, so release cannot write there and
        // must throw.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, ini.release());
        // The failed release must leave the folder in place.
        QVERIFY(QFileInfo(path).isDir());
    }

    // A write cut short (disk full, file size limit) fails and leaves the old file whole.
    void shortWriteKeepsOldFile()
    {
        const QByteArray before = kBom + "[Accesso]\nValore=46983ABF9FE5FD5ACE6DD857066A\n\n";
        const QString path = file(before);
        TIniFile ini(path);
        // The new value is shorter than the old one, yet the whole file still exceeds the 8-byte
        // limit.
        ini.WriteString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("45B00F016619"));

        bool failed = false;
        {
            // The inner braces end the limit's lifetime before the file is read back.
            const FileSizeLimit limit(8);
            // An inactive limit fails the test instead of letting an unlimited release pass.
            QVERIFY(limit.active());
            try {
                ini.release();
            } catch (const RuntimeError&) {
                failed = true;
            }
        }

        QVERIFY(failed);
        // After the failed release the file must hold exactly the old bytes.
        QCOMPARE(bytesOf(path), before);
    }
};

// No QApplication is made: TIniFile is used here without one.
QTEST_APPLESS_MAIN(TstTIniFile)
#include "tst_tinifile.moc"
