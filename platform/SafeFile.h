#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QFile;
class QSaveFile;

// The one checked way the program writes a whole file: the bytes are written unbuffered to a
// temporary file beside the target with every count checked, flushed to the disk, and renamed
// over the target only when all of them are out. The target is never truncated and rewritten in
// place, so a failure leaves the old file whole.
//
// And the one way it opens a file for reading: only a regular file is opened (a FIFO or a
// device would block the interface or never end).
namespace SafeFile {

// A file written in pieces, as they are made, so that it never has to be whole in memory (an
// export of the whole archive). Nothing reaches the target before commit(); an object that goes
// away without a successful commit removes its temporary file and leaves the target as it was.
class Writer
{
public:
    explicit Writer(const QString& path);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Appends the bytes. Once a write has failed nothing more is written and the answer is false.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    bool failed() const { return m_failed; }

    // Flushes the file to the disk and renames it over the target. False when this or an earlier
    // step failed, with "Impossibile creare il file "<path>". <reason>" in *error, the reason
    // being the first error the system gave.
    bool commit(QString* error = nullptr);

private:
    void fail(const QString& reason);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    bool m_failed = false;
    bool m_committed = false;
    QString m_reason;
};

// Writes bytes as the file at path. Throws RuntimeError with the message of Writer::commit().
void write(const QString& path, const QByteArray& bytes);

// The same, without the exception: false and the message in *error on failure.
bool tryWrite(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Opens file (its file name set) read-only when it is a regular file, without ever blocking.
// False with the reason in *reason otherwise ("È una cartella.", "Non è un file regolare." or
// the system's error).
bool openForReading(QFile& file, QString* reason = nullptr);

// For tests: the call that flushes a written file to the disk (fsync unless replaced), so that
// a test can make it fail. nullptr puts fsync back.
using SyncFunction = int (*)(int fd);
void setSyncForTesting(SyncFunction sync);

} // namespace SafeFile
