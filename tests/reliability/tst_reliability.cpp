// The fault catalogue: a full disk, an unwritable folder, huge, sparse and odd files. Every test
// here pins a fault that once lost a file, locked the user out or froze the program.
#include "archive/ExportWindow.h"
#include "archive/TfrmDatabase.h"
#include "customers/CustomerReport.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmExpClienti.h"
#include "platform/Cp1252.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/RecordFile.h"
#include "platform/Report.h"
#include "platform/ReportList.h"
#include "platform/SafeFile.h"
#include "platform/TIniFile.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/TCrypt.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmImpostaAvvio.h"
#include "shell/TfrmImpostaCampi.h"
#include "tests/common/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");
constexpr qint64 kRecord = 3310;
// Set in the copy of this test that runs under an unprivileged id: the folder to work in.
const char* const kAsUserFolder = "FALDORIA_RELIABILITY_AS_USER";

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

bool makeSparse(const QString& path, qint64 size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 && ::ftruncate(fd, size) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

QByteArray encodedPicture(const char* format, QColor colour, QSize size = {120, 90})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// What one row writes: the old content is on disk first, then the write runs and must fail.
enum class Writer { Settings, Photo, Logo, Direct, Export, Pdf };

// Runs the writer on path; false and the message when it failed.
bool runWriter(Writer writer, const QString& path, QString* message)
{
    switch (writer) {
    case Writer::Settings:
        try {
            TIniFile ini(path);
            ini.WriteString(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                            QString(3000, QLatin1Char('A')));
            ini.release();
            return true;
        } catch (const RuntimeError& e) {
            *message = e.message();
            return false;
        }
    case Writer::Photo:
    case Writer::Logo: {
        PictureBox box;
        QImage image(40, 30, QImage::Format_RGB32); // under 16 KB, as small photos are
        image.fill(Qt::red);
        box.setPicture(QPixmap::fromImage(image));
        return box.saveToFile(path);
    }
    case Writer::Direct:
        return SafeFile::tryWrite(path, QByteArray(40000, 'x'), message);
    case Writer::Export: { // the customer export window, in the folder of path
        Platform::setProgramFolder(QFileInfo(path).absolutePath() + QLatin1Char('/'));
        Msg::Recorder messages;
        messages.answers = {true, false};
        TfrmExpClienti form;
        form.show();
        form.cmdEsportaClick();
        form.hide();
        *message = messages.lastText();
        return !messages.texts().contains(ExportWindow::failureMessage());
    }
    case Writer::Pdf:
        try {
            TfrmClienti card;
            CustomerReport::document(&card, QDateTime::currentDateTime())
                .exportPdf(path, CustomerReport::pdfInfo());
            return true;
        } catch (const RuntimeError& e) {
            *message = e.message();
            return false;
        }
    }
    return false;
}

// A small tmpfs mounted over a folder for as long as the object lives.
class SmallDisk
{
public:
    explicit SmallDisk(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        if (::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") != 0)
            m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        if (m_error.isEmpty())
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    const QString& error() const { return m_error; }

    // Takes every free block with a filler file; true when the disk then refuses a byte.
    bool fill() const
    {
        const int fd = ::open((m_folder + "/riempimento").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const QByteArray chunk(4096, 'f');
        while (::write(fd, chunk.constData(), chunk.size()) > 0) {
        }
        const bool full = ::write(fd, "f", 1) < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QByteArray m_folder;
    QString m_error;
};

// Opens a FIFO for writing when its reader has been waiting too long, so that a reader that
// blocks on it gets an end of file instead of hanging the test; fired() tells that it had to.
class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QString& fifo)
        : m_thread([this, path = QFile::encodeName(fifo)] {
              for (int i = 0; i < 50 && !m_done; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              if (m_done)
                  return;
              const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) { // only succeeds while a reader is blocked in open()
                  m_fired = true;
                  ::close(fd);
              }
          })
    {}
    ~FifoWatchdog() { finish(); }
    bool finish()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_fired;
    }

private:
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

// The scrambling as the algorithm states it, in 64 bits.
QString referenceScramble(const QString& text)
{
    quint64 key = 0x0B3E;
    QString out;
    for (qsizetype i = 0; i < text.size() % 256; ++i) {
        const quint64 c = (text.at(i).unicode() & 0xFF) ^ (key >> 8);
        out += QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
        key = ((c + key) * 0xF3A1 + 0x4F25) % 65536;
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Writer)

class TstReliability : public QObject
{
    Q_OBJECT

    static bool asUser() { return qEnvironmentVariableIsSet(kAsUserFolder); }

private slots:
    void initTestCase()
    {
        if (!asUser())
            Program::createWindows();
    }

    // 1, 3. A full disk: every writer fails, the old file stays whole, and a settings file's
    // message keeps the system's reason (not "Writing canceled by application").
    void fullDiskKeepsOldFile_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("before");
        const QByteArray ini = kBom + "[Accesso]\nValore=46983ABF9FE5FD5ACE6DD857066A\n\n";
        QTest::newRow("password file") << Writer::Settings << "unins000.dll" << ini;
        QTest::newRow("settings file")
            << Writer::Settings << "Rivavoza.ini" << kBom + "[Database]\nNome Rivavoza=Vini\n\n";
        QTest::newRow("small photo") << Writer::Photo << "2.jpg" << encodedPicture("jpg", Qt::darkGreen);
        QTest::newRow("start picture")
            << Writer::Logo << "Logo.bmp" << encodedPicture("bmp", Qt::blue, {8, 8});
        QTest::newRow("any whole file")
            << Writer::Direct << "Clienti.xls" << QByteArray("<html>vecchio</html>");
        QTest::newRow("customer export")
            << Writer::Export << "Clienti.xls" << QByteArray("<html>esportazione precedente</html>");
        QTest::newRow("customer PDF") << Writer::Pdf << "Cliente.pdf" << QByteArray("%PDF-1.4 precedente");
    }
    void fullDiskKeepsOldFile()
    {
        QFETCH(Writer, writer);
        QFETCH(QString, name);
        QFETCH(QByteArray, before);
        if (::geteuid() != 0)
            QSKIP("A full disk needs a small tmpfs, and mounting one needs root: not checked here.");
        QTemporaryDir dir;
        SmallDisk disk(dir.path());
        if (!disk.error().isEmpty())
            QSKIP(qPrintable(
                QStringLiteral("Cannot mount a small tmpfs (%1): full disk not checked.").arg(disk.error())));
        const QString path = dir.filePath(name);
        QVERIFY(writeAll(path, before));
        QVERIFY(disk.fill());

        QString message;
        QVERIFY2(!runWriter(writer, path, &message), "a write on a full disk reported success");
        QCOMPARE(readAll(path), before);
        // No temporary left: only the file, the filler and the register the export reads.
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(name);
        left.removeAll(QStringLiteral("riempimento"));
        left.removeAll(QStringLiteral("Clienti.pro"));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
        if (writer == Writer::Export)
            QCOMPARE(message, ExportWindow::failureMessage());
        if (writer == Writer::Settings || writer == Writer::Direct || writer == Writer::Pdf)
            QVERIFY2(
                message ==
                    QStringLiteral("Impossibile creare il file \"%1\". No space left on device").arg(path),
                qPrintable(message));
    }

    // Printing to a PDF file on a full disk: the print dialog's file is written whole or not at
    // all; the failure names the file in a plain message and the old file stays as it was.
    void printToFileOnFullDisk_data()
    {
        QTest::addColumn<QString>("printout");
        QTest::newRow("record card with photo") << "con";
        QTest::newRow("record card without photo") << "senza";
        QTest::newRow("customer card") << "cliente";
        QTest::newRow("list") << "lista";
    }
    void printToFileOnFullDisk()
    {
        QFETCH(QString, printout);
        if (::geteuid() != 0)
            QSKIP("A full disk needs a small tmpfs, and mounting one needs root: not checked here.");
        QTemporaryDir dir;
        SmallDisk disk(dir.path());
        if (!disk.error().isEmpty())
            QSKIP(qPrintable(
                QStringLiteral("Cannot mount a small tmpfs (%1): full disk not checked.").arg(disk.error())));
        const QString path = dir.filePath(QStringLiteral("Stampa.pdf"));
        const QByteArray before = "%PDF-1.4 stampa precedente\n" + QByteArray(20000, 'p') + "\n%%EOF\n";
        QVERIFY(writeAll(path, before));
        QVERIFY(disk.fill());

        ProgramFolderFixture folder;
        Msg::Recorder messages;
        ReportDialogs::Recorder dialogs;
        dialogs.pdfPath = path;
        if (printout == QLatin1String("cliente")) {
            Guard::run([] { frmClienti->cmdStampaClick(); });
        } else if (printout == QLatin1String("lista")) {
            Report::Template report = ReportList::makeTemplate();
            Guard::run([&] {
                ReportList::print(report, QStringLiteral("Riepilogo Schede"), {QStringLiteral("Rossi Mario")},
                                  nullptr);
            });
        } else {
            frmDatabase->show();
            ModalDriver driver([&](QDialog& form) {
                form.show();
                child<QRadioButton>(&form, printout == QLatin1String("con") ? "optUno" : "optDue")->click();
                child<QPushButton>(&form, "btnStampa")->click();
            });
            frmDatabase->cmdStampaClick();
            frmDatabase->hide();
        }
        QCOMPARE(dialogs.prints, 1);
        QCOMPARE(messages.texts(),
                 QStringList{
                     QStringLiteral("Impossibile creare il file \"%1\". No space left on device").arg(path)});
        QCOMPARE(messages.messages.first().kind, Msg::Kind::Plain);
        QCOMPARE(readAll(path), before);
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("Stampa.pdf"));
        left.removeAll(QStringLiteral("riempimento"));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

    // 3. A write cut short part-way (file size limit): the system's own reason is kept.
    void shortWriteKeepsItsCause()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("unins000.dll"));
        const QByteArray before = kBom + "[Accesso]\nValore=46983ABF9FE5FD5ACE6DD857066A\n\n";
        QVERIFY(writeAll(path, before));
        QString message;
        bool written = false;
        {
            const FileSizeLimit limit(1000);
            QVERIFY(limit.active());
            written = runWriter(Writer::Settings, path, &message);
        }
        QVERIFY(!written);
        QCOMPARE(message, QStringLiteral("Impossibile creare il file \"%1\". File too large").arg(path));
        QCOMPARE(readAll(path), before);
    }

    // 2. A folder the user cannot write in, holding a file the user can write: nothing is
    // written in place, the release fails with the system's reason and the old file stays whole.
    void readOnlyFolderAsUser_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("name");
        QTest::newRow("password file") << Writer::Settings << "unins000.dll";
        QTest::newRow("start picture") << Writer::Logo << "Logo.bmp";
        QTest::newRow("customer export") << Writer::Export << "Clienti.xls";
        QTest::newRow("customer PDF") << Writer::Pdf << "Cliente.pdf";
    }
    void readOnlyFolderAsUser()
    {
        QFETCH(Writer, writer);
        QFETCH(QString, name);
        if (asUser()) { // the copy running as the unprivileged user
            const QString path = qEnvironmentVariable(kAsUserFolder) + QLatin1Char('/') + name;
            QString message;
            QVERIFY2(!runWriter(writer, path, &message), "the write succeeded");
            if (writer == Writer::Export)
                QCOMPARE(message, ExportWindow::failureMessage());
            if (writer == Writer::Settings || writer == Writer::Pdf)
                QCOMPARE(message,
                         QStringLiteral("Impossibile creare il file \"%1\". Permission denied").arg(path));
            return;
        }
        if (::geteuid() != 0)
            QSKIP("Switching to an unprivileged user needs root: the read-only folder is not checked here.");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("setpriv (util-linux) is missing: the read-only folder is not checked here.");

        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("programma"));
        const QString path = folder + QLatin1Char('/') + name;
        const QByteArray before = name.endsWith(QLatin1String(".bmp"))
                                      ? encodedPicture("bmp", Qt::blue, {8, 8})
                                  : name.endsWith(QLatin1String(".dll"))
                                      ? kBom + "[Accesso]\nValore=46983ABF9FE5FD5ACE6DD857066A\n\n"
                                      : QByteArray("contenuto precedente");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeAll(path, before));
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0); // the file stays 0644

        QProcess user;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kAsUserFolder), folder);
        env.insert(QStringLiteral("HOME"), folder);
        user.setProcessEnvironment(env);
        user.setProcessChannelMode(QProcess::MergedChannels);
        user.start(
            setpriv,
            {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
             QStringLiteral("--clear-groups"), QStringLiteral("--"), QCoreApplication::applicationFilePath(),
             QStringLiteral("readOnlyFolderAsUser:%1").arg(QString::fromLatin1(QTest::currentDataTag()))});
        QVERIFY(user.waitForFinished(120000));
        const QByteArray output = user.readAll();
        QVERIFY2(user.exitStatus() == QProcess::NormalExit && user.exitCode() == 0, output.constData());
        QCOMPARE(readAll(path), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // 4. A large settings file loads in one pass: every section is found in any letter case, a
    // section written twice is one section, and the release writes the file back whole.
    void largeSettingsFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Rivavoza.ini"));
        QByteArray in = kBom, out = kBom;
        for (int i = 0; i < 80000; ++i) {
            in += "[s" + QByteArray::number(i) + "]\nk=" + QByteArray::number(i) + "\n";
            out += "[s" + QByteArray::number(i) + "]\nk=" + QByteArray::number(i) + "\n";
            if (i % 1000 == 0)
                out += "K" + QByteArray::number(i) + "=again\n";
            out += "\n";
        }
        for (int i = 0; i < 80000; i += 1000) // the same sections again, in upper case
            in += "[S" + QByteArray::number(i) + "]\nK" + QByteArray::number(i) + "=again\n";
        in += QStringLiteral("[Città]\nk=x\n").toUtf8();
        out += QStringLiteral("[Città]\nk=x\n\n").toUtf8();
        QVERIFY(in.size() > 1000000);
        QVERIFY(writeAll(path, in));

        TIniFile ini(path);
        for (int i : {0, 1, 39999, 79999})
            QCOMPARE(ini.ReadString(QStringLiteral("S%1").arg(i), QStringLiteral("K")), QString::number(i));
        QCOMPARE(ini.ReadString(QStringLiteral("s5000"), QStringLiteral("k5000")), QStringLiteral("again"));
        QCOMPARE(ini.ReadString(QStringLiteral("s80000"), QStringLiteral("k")), QString());
        QCOMPARE(ini.ReadString(QStringLiteral("CITTÀ"), QStringLiteral("K")), QStringLiteral("x"));
        ini.release();
        QCOMPARE(readAll(path), out);
    }

    // 4. A text longer than a line edit's default limit is shown whole where the box has no
    // maximum length.
    void longTextsStayWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("box");
        const QByteArray text(40000, 'x');
        QTest::newRow("archive name") << "frmImpostaAvvio"
                                      << "[Database]\nNome Rivavoza=" + text + "\n"
                                      << "txtNomeArchivio";
        QTest::newRow("subtitle") << "frmImpostaAvvio"
                                  << "[Database]\nSottotitolo Rivavoza=" + text + "\n"
                                  << "txtSottotitolo";
        QTest::newRow("field title") << "frmImpostaCampi"
                                     << "[Nome Campi]\nCampo 14=" + text + "\n"
                                     << "txtCampo14";
    }
    void longTextsStayWhole()
    {
        QFETCH(QString, window);
        QFETCH(QByteArray, ini);
        QFETCH(QString, box);
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("Rivavoza.ini"), ini);
        Msg::Recorder messages;
        QWidget* form = window == QLatin1String("frmImpostaAvvio") ? static_cast<QWidget*>(frmImpostaAvvio)
                                                                   : static_cast<QWidget*>(frmImpostaCampi);
        form->show();
        const QString shown = child<QLineEdit>(form, box.toLatin1().constData())->text();
        form->hide();
        QCOMPARE(shown.size(), 40000);
        QVERIFY(messages.messages.isEmpty());
    }

    // 5. Without a byte-order mark, bytes that are not UTF-8 are Windows-1252 and survive the
    // rewrite as UTF-8; only one byte-order mark is skipped.
    void settingsEncoding_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("output");
        const QString forli = QStringLiteral("Università di Forlì");
        QTest::newRow("8-bit editor, Windows-1252")
            << "[Database]\r\nNome Rivavoza=" + Cp1252::encode(forli) + "\r\n"
            << forli << kBom + "[Database]\nNome Rivavoza=" + forli.toUtf8() + "\n\n";
        QTest::newRow("Windows-1252 only characters")
            << QByteArray("[Database]\nNome Rivavoza=\x80 \x93ok\x94\n") << QStringLiteral("€ “ok”")
            << kBom + "[Database]\nNome Rivavoza=" + QStringLiteral("€ “ok”").toUtf8() + "\n\n";
        QTest::newRow("valid UTF-8 without BOM stays UTF-8")
            << "[Database]\nNome Rivavoza=" + forli.toUtf8() + "\n"
            << forli << kBom + "[Database]\nNome Rivavoza=" + forli.toUtf8() + "\n\n";
        QTest::newRow("two BOMs: the second is a character")
            << kBom + kBom + "[Database]\nNome Rivavoza=Vini\n"
            << QString() << kBom;
        QTest::newRow("a BOM-like character inside a value is kept")
            << kBom + "[Database]\nNome Rivavoza=" + kBom + "Vini\n"
            << QStringLiteral("\uFEFFVini") << kBom + "[Database]\nNome Rivavoza=" + kBom + "Vini\n\n";
    }
    void settingsEncoding()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, value);
        QFETCH(QByteArray, output);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Rivavoza.ini"));
        QVERIFY(writeAll(path, input));
        TIniFile ini(path);
        QCOMPARE(ini.ReadString(QStringLiteral("Database"), QStringLiteral("Nome Rivavoza")), value);
        ini.release();
        QCOMPARE(readAll(path), output);
    }

    // 6. A FIFO where a picture or a settings file should be never blocks: the picture is not
    // loaded (the caller shows its default picture) and a settings file fails with a message.
    void fifoNeverBlocks_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"2.jpg", "Logo.bmp", "Rivavoza.ini", "unins000.dll"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void fifoNeverBlocks()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        FifoWatchdog watchdog(path);
        QString message;
        bool loaded = false;
        if (name.endsWith(QLatin1String(".ini")) || name.endsWith(QLatin1String(".dll"))) {
            try {
                TIniFile ini(path);
                loaded = true;
            } catch (const RuntimeError& e) {
                message = e.message();
            }
        } else {
            PictureBox box;
            loaded = box.loadFromFile(path);
        }
        QVERIFY2(!watchdog.finish(), "the read blocked on the FIFO");
        QVERIFY(!loaded);
        if (!name.endsWith(QLatin1String(".jpg")) && !name.endsWith(QLatin1String(".bmp")))
            QCOMPARE(message,
                     QStringLiteral("Impossibile aprire il file \"%1\". Non è un file regolare.").arg(path));
    }

    // 6, 8. Huge and crafted picture files are not pictures: loading fails at once, quietly.
    void hugePicturesFail_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("sparse 3 GB") << (qint64(3) << 30) << QByteArray();
        QTest::newRow("sparse 40 GB") << (qint64(40) << 30) << QByteArray();
        QByteArray bmp("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F\x01\0\xFF\xFF"
                       "\0\0\0\0\0\0\0\0",
                       38);
        QTest::newRow("bitmap header promising 2^31 rows of 2^31 pixels") << qint64(4096) << bmp;
    }
    void hugePicturesFail()
    {
        QFETCH(qint64, size);
        QFETCH(QByteArray, head);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2.jpg"));
        QVERIFY(writeAll(path, head));
        QVERIFY(::truncate(QFile::encodeName(path).constData(), size) == 0);
        PictureBox box;
        bool loaded = true;
        try {
            loaded = box.loadFromFile(path);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QVERIFY(!loaded);
        QVERIFY(box.picture().isNull());
    }

    // 7. Counts and offsets in 64 bits: more records than a number can name is an access
    // failure, and an append past the largest number is refused without writing.
    void recordCounts_data()
    {
        QTest::addColumn<qint64>("records");
        QTest::addColumn<bool>("countable");
        QTest::newRow("2^32 + 8 records") << (qint64(1) << 32) + 8 << false;
        QTest::newRow("2^31 records") << (qint64(1) << 31) << false;
        QTest::newRow("2^31 - 1 records, the largest number") << qint64(RecordFile::largestNumber) << true;
    }
    void recordCounts()
    {
        QFETCH(qint64, records);
        QFETCH(bool, countable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Database.pro"));
        QVERIFY(makeSparse(path, records * kRecord + 100)); // with a torn tail
        const QByteArray record(kRecord, 'r');
        {
            RecordFile file(path, kRecord);
            QCOMPARE(file.records(), records);
            if (countable) {
                QCOMPARE(file.count(), RecordFile::largestNumber);
                QByteArray last(kRecord, '\0');
                file.read(RecordFile::largestNumber - 1, last.data());
            } else {
                QVERIFY_THROWS_EXCEPTION(RecordFileError, file.count());
                QVERIFY_THROWS_EXCEPTION(RecordFileError, file.write(8, record.constData()));
            }
            QVERIFY_THROWS_EXCEPTION(RecordFileError,
                                     file.write(RecordFile::largestNumber, record.constData()));
        }
        QCOMPARE(QFileInfo(path).size(), records * kRecord + 100);
        QFile check(path);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QVERIFY(check.seek(8 * kRecord));
        QCOMPARE(check.read(kRecord), QByteArray(kRecord, '\0')); // record 9 untouched
        QVERIFY(check.seek(records * kRecord));
        QCOMPARE(check.read(200), QByteArray(100, '\0'));
    }

    // 7. The record card on such archives: the access-failure message, never a wrong number.
    void recordCardOnHugeArchives_data()
    {
        QTest::addColumn<qint64>("records");
        QTest::addColumn<QString>("command");
        QTest::newRow("last card of 2^32 + 8") << (qint64(1) << 32) + 8 << "cmdUltimo";
        QTest::newRow("new card into 2^32 + 8") << (qint64(1) << 32) + 8 << "cmdSalva";
        QTest::newRow("new card after number 2^31 - 1") << qint64(RecordFile::largestNumber) << "cmdSalva";
    }
    void recordCardOnHugeArchives()
    {
        QFETCH(qint64, records);
        QFETCH(QString, command);
        ProgramFolderFixture folder;
        QVERIFY(makeSparse(folder.path(QStringLiteral("Database.pro")), records * kRecord));
        Msg::Recorder messages;
        frmDatabase->show();
        child<QLineEdit>(frmDatabase, "txtCampo01")->setText(QStringLiteral("Primo"));
        child<QLineEdit>(frmDatabase, "txtCliente")->setText(QStringLiteral("Rossi Mario"));
        QWidget* w = child<QWidget>(frmDatabase, command.toLatin1().constData());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->click();
        else
            emit qobject_cast<PictureCommand*>(w)->clicked();
        const QString position = child<QLabel>(frmDatabase, "lblPosizione")->text();
        frmDatabase->hide();
        QCOMPARE(messages.texts(), QStringList{kAccess});
        QCOMPARE(position, QString());
        QCOMPARE(QFileInfo(folder.path(QStringLiteral("Database.pro"))).size(), records * kRecord);
    }

    // 8. The scrambling's key arithmetic, checked against the algorithm computed in 64 bits
    // (the key passes 34,431 within a few characters, where a product in int overflows).
    void scramblingKeyArithmetic()
    {
        QString text;
        for (int i = 0; i < 255; ++i)
            text += QChar(char16_t((i * 37 + 11) & 0xFF));
        QCOMPARE(TCrypt::Encripta(text), referenceScramble(text));
        QCOMPARE(TCrypt::Desencripta(referenceScramble(text)), text);
    }

    // A write beyond the session's file-size limit (ulimit -f) fails with the system's reason
    // and takes its failure path instead of ending the program: run in a child started as a shell
    // starts a program, with the limit's signal at its default (an ignored signal is inherited,
    // and FileSizeLimit ignores it in this process), which first does what the program's start
    // does.
    void fileSizeLimitInChild_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("name");
        QTest::newRow("settings file, as at log-in") << Writer::Settings << "Rivavoza.ini";
        QTest::newRow("customer export") << Writer::Export << "Clienti.xls";
        QTest::newRow("customer PDF") << Writer::Pdf << "Cliente.pdf";
    }
    void fileSizeLimitInChild()
    {
        QFETCH(Writer, writer);
        QFETCH(QString, name);
        if (qEnvironmentVariableIsSet(kLimitedFolder)) { // the child
            Program::ignoreFileSizeSignal();
            const QString path = qEnvironmentVariable(kLimitedFolder) + QLatin1Char('/') + name;
            QString message;
            QVERIFY2(!runWriter(writer, path, &message), "a write beyond the limit reported success");
            if (writer == Writer::Export)
                QCOMPARE(message, ExportWindow::failureMessage());
            else
                QCOMPARE(message,
                         QStringLiteral("Impossibile creare il file \"%1\". File too large").arg(path));
            return;
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QByteArray before("contenuto precedente");
        QVERIFY(writeAll(path, before));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kLimitedFolder), dir.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setChildProcessModifier([] {
            ::signal(SIGXFSZ, SIG_DFL);
            sigset_t xfsz;
            sigemptyset(&xfsz);
            sigaddset(&xfsz, SIGXFSZ);
            sigprocmask(SIG_UNBLOCK, &xfsz, nullptr);
            rlimit limit{};
            if (getrlimit(RLIMIT_FSIZE, &limit) == 0) {
                limit.rlim_cur = kChildFileLimit;
                setrlimit(RLIMIT_FSIZE, &limit);
            }
        });
        child.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("fileSizeLimitInChild:%1").arg(QString::fromLatin1(QTest::currentDataTag()))});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("the child ended by a signal:\n") + QString::fromUtf8(output)));
        QVERIFY2(child.exitCode() == 0, output.constData());
        QCOMPARE(readAll(path), before);
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(name);
        left.removeAll(QStringLiteral("Clienti.pro")); // the register the export reads
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

    // The program's start is what ignores the signal: the real executable, started with it at its
    // default, holds it ignored (the system's view of the process) while its password window waits.
    void programIgnoresFileSizeSignal()
    {
        ByteFolder folder(QFile::encodeName(QDir::tempPath()) + "/faldoria-xfsz-" +
                          QByteArray::number(QCoreApplication::applicationPid()));
        QVERIFY(folder.copyProgram());
        QProcess program;
        program.setChildProcessModifier([] { ::signal(SIGXFSZ, SIG_DFL); });
        program.start(QFile::decodeName(folder.path() + "/Faldoria"), {});
        QVERIFY(program.waitForStarted());
        const QString status = QStringLiteral("/proc/%1/status").arg(program.processId());
        bool ignored = false;
        for (int i = 0; i < 300 && !ignored && program.state() == QProcess::Running; ++i) {
            QTest::qWait(100);
            for (const QByteArray& line : readAll(status).split('\n'))
                if (line.startsWith("SigIgn:"))
                    ignored = (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGXFSZ - 1)) & 1;
        }
        program.kill();
        program.waitForFinished();
        QVERIFY2(ignored, "the program does not ignore SIGXFSZ");
    }

    // A program folder whose name is not valid UTF-8 (an 8-bit "è"): the file classes cannot name
    // it, so the real executable, started there, stops at once with the message naming the folder
    // (on the standard error too) instead of asking for a password it would then refuse, and
    // writes nothing.
    void nonUtf8ProgramFolder()
    {
        const QByteArray base = QFile::encodeName(QDir::tempPath()) + "/faldoria-folder-" +
                                QByteArray::number(QCoreApplication::applicationPid());
        ByteFolder outer(base);
        ByteFolder folder(base + "/Vini di Forl\xEC e Ces\xE8na");
        QVERIFY(folder.copyProgram());
        // Started through a link whose own name is valid, as a desktop link would start it.
        const QByteArray link = base + "/Faldoria";
        QVERIFY(::symlink((folder.path() + "/Faldoria").constData(), link.constData()) == 0);

        const QString expected = Program::unusableFolderMessage(folder.path()) + QLatin1Char('\n');
        QProcess program;
        program.start(QFile::decodeName(link), {});
        QVERIFY(program.waitForStarted());
        QString error;
        for (int i = 0; i < 300 && !error.contains(expected) && program.state() == QProcess::Running; ++i) {
            program.waitForReadyRead(100);
            error += QString::fromUtf8(program.readAllStandardError());
        }
        program.kill(); // it waits on the message box
        program.waitForFinished();
        QVERIFY2(error.contains(expected), qPrintable(error));
        QCOMPARE(folder.entries(), (QList<QByteArray>{"Faldoria", "unins000.dll"}));
    }

    // A settings file of 2^31 - 1 bytes or more is refused before it is read: the start screen
    // reports the settings file's failure and the file stays as it was. (At 2^31 - 1 the walk over
    // the lines used to step past the largest 32-bit position; a sparse file costs no disk.)
    void hugeSettingsFileRefused_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("2^31 - 1 bytes") << qint64(std::numeric_limits<qint32>::max());
        QTest::newRow("2^31 bytes") << (qint64(1) << 31);
    }
    void hugeSettingsFileRefused()
    {
        QFETCH(qint64, size);
        ProgramFolderFixture folder;
        const QString path = folder.path(QStringLiteral("Rivavoza.ini"));
        if (!makeSparse(path, size))
            QSKIP("This file system has no sparse files: the huge settings file is not checked here.");
        Msg::Recorder messages;
        frmAvvio->show();
        frmAvvio->hide();
        QCOMPARE(
            messages.texts(),
            QStringList{
                QStringLiteral("Impossibile aprire il file \"%1\". Il file è troppo grande.").arg(path)});
        QVERIFY(messages.messages.first().kind == Msg::Kind::Plain);
        QCOMPARE(QFileInfo(path).size(), size);
    }

private:
    // Set in the copy of this test that runs under a file-size limit: the folder to write in.
    static constexpr const char* kLimitedFolder = "FALDORIA_RELIABILITY_LIMITED";
    static constexpr rlim_t kChildFileLimit = 1000;

    // A folder named by its bytes (the file classes cannot name every folder), made at once and
    // removed with what it holds at the end.
    class ByteFolder
    {
    public:
        explicit ByteFolder(QByteArray path) : m_path(std::move(path)) { ::mkdir(m_path.constData(), 0755); }
        ~ByteFolder()
        {
            for (const QByteArray& name : entries())
                ::unlink((m_path + '/' + name).constData());
            ::rmdir(m_path.constData());
        }
        const QByteArray& path() const { return m_path; }
        QList<QByteArray> entries() const
        {
            QList<QByteArray> names;
            if (DIR* dir = ::opendir(m_path.constData())) {
                while (const dirent* entry = ::readdir(dir))
                    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                        names << QByteArray(entry->d_name);
                ::closedir(dir);
            }
            std::sort(names.begin(), names.end());
            return names;
        }
        // The built executable and the password file, copied in.
        bool copyProgram() const { return copy("Faldoria", 0755) && copy("unins000.dll", 0644); }

    private:
        bool copy(const char* name, mode_t mode) const
        {
            const QByteArray bytes = readAll(QStringLiteral(FALDORIA_PROGRAM_DIR "/") + QLatin1String(name));
            const int fd = ::open((m_path + '/' + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
            if (fd < 0)
                return false;
            qsizetype done = 0;
            while (done < bytes.size()) {
                const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
                if (n <= 0)
                    break;
                done += n;
            }
            return ::close(fd) == 0 && !bytes.isEmpty() && done == bytes.size();
        }

        QByteArray m_path;
    };
};

QTEST_MAIN(TstReliability)
#include "tst_reliability.moc"
