// The checked writer: a file written whole or in pieces reaches its name only when every byte is
// on the disk; a failure at any step leaves the old file byte for byte and tells the first reason.
#include "platform/SafeFile.h"
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

namespace {

const QByteArray kOld = QByteArray("<html>contenuto precedente</html>").repeated(10);

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The disk refuses to flush: an I/O error, as a failing device or a full network share gives.
int failingSync(int)
{
    errno = EIO;
    return -1;
}

// The sync replaced for as long as the object lives.
struct SyncFault
{
    SyncFault() { SafeFile::setSyncForTesting(failingSync); }
    ~SyncFault() { SafeFile::setSyncForTesting(nullptr); }
};

// The files in the folder of path: only the file itself may be there, never a temporary one.
QStringList filesBeside(const QString& path)
{
    return QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestSafeFile : public QObject
{
    Q_OBJECT

private slots:
    // A flush to the disk that fails is a failed write: reported with the system's reason, the
    // old file left whole, whether the bytes came whole or in pieces.
    void syncFailureKeepsOldFile_data()
    {
        QTest::addColumn<bool>("inPieces");
        QTest::newRow("whole") << false;
        QTest::newRow("in pieces") << true;
    }
    void syncFailureKeepsOldFile()
    {
        QFETCH(bool, inPieces);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Database.xls"));
        QVERIFY(writeAll(path, kOld));
        const QByteArray bytes(300000, 'n');
        QString error;
        bool written = true;
        {
            const SyncFault fault;
            if (inPieces) {
                SafeFile::Writer file(path);
                for (qsizetype at = 0; at < bytes.size(); at += 100000)
                    QVERIFY(file.write(bytes.constData() + at, 100000));
                written = file.commit(&error);
            } else {
                written = SafeFile::tryWrite(path, bytes, &error);
            }
        }
        QVERIFY(!written);
        QCOMPARE(error, QStringLiteral("Impossibile creare il file \"%1\". Input/output error").arg(path));
        QCOMPARE(readAll(path), kOld);
        QCOMPARE(filesBeside(path), QStringList{"Database.xls"});
        // The next write, with a working disk, goes through.
        QVERIFY(SafeFile::tryWrite(path, bytes, &error));
        QCOMPARE(readAll(path), bytes);
    }

    // A piece cut short part-way (the file-size limit) fails that piece and every later one, and
    // the message keeps the system's first reason.
    void failedPieceStopsTheWrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Clienti.xls"));
        QVERIFY(writeAll(path, kOld));
        QString error;
        bool written = true;
        {
            const FileSizeLimit limit(1000);
            QVERIFY(limit.active());
            SafeFile::Writer file(path);
            QVERIFY(file.write(QByteArray(600, 'a')));
            QVERIFY(!file.write(QByteArray(600, 'b')));
            QVERIFY(file.failed());
            QVERIFY(!file.write(QByteArray(10, 'c')));
            written = file.commit(&error);
        }
        QVERIFY(!written);
        QCOMPARE(error, QStringLiteral("Impossibile creare il file \"%1\". File too large").arg(path));
        QCOMPARE(readAll(path), kOld);
        QCOMPARE(filesBeside(path), QStringList{"Clienti.xls"});
    }

    // Pieces never reach the target before the commit; a writer given up without one (the
    // export stopped by an error) leaves the old file and no temporary file.
    void piecesReachTheFileOnlyAtCommit_data()
    {
        QTest::addColumn<bool>("commit");
        QTest::newRow("committed") << true;
        QTest::newRow("given up") << false;
    }
    void piecesReachTheFileOnlyAtCommit()
    {
        QFETCH(bool, commit);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Database.xls"));
        QVERIFY(writeAll(path, kOld));
        {
            SafeFile::Writer file(path);
            QVERIFY(file.write(QByteArray("uno ")));
            QVERIFY(file.write(QByteArray(2 * 1024 * 1024, 'x')));
            QVERIFY(file.write(QByteArray(" due")));
            QCOMPARE(readAll(path), kOld);
            if (commit) {
                QString error;
                QVERIFY2(file.commit(&error), qPrintable(error));
            }
        }
        QCOMPARE(readAll(path), commit ? "uno " + QByteArray(2 * 1024 * 1024, 'x') + " due" : kOld);
        QCOMPARE(filesBeside(path), QStringList{"Database.xls"});
    }
};

QTEST_MAIN(TestSafeFile)
#include "tst_safefile.moc"
