#include "platform/SafeFile.h"

#include "platform/Guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

SafeFile::SyncFunction g_sync = ::fsync;

} // namespace

void SafeFile::setSyncForTesting(SyncFunction sync)
{
    g_sync = sync ? sync : ::fsync;
}

SafeFile::Writer::Writer(const QString& path) : m_path(path), m_file(std::make_unique<QSaveFile>(path))
{
    m_file->setDirectWriteFallback(false); // never truncate and rewrite the target in place
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(QFileInfo(path).isDir() ? QStringLiteral("È una cartella.") : m_file->errorString());
}

// Not committed: QSaveFile removes its temporary file, the target stays as it was.
SafeFile::Writer::~Writer() = default;

void SafeFile::Writer::fail(const QString& reason)
{
    if (m_failed)
        return; // the first error is the one the user is told
    m_failed = true;
    m_reason = reason;
    if (m_file->isOpen())
        m_file->cancelWriting(); // its "canceled" text must not replace the first error's
}

bool SafeFile::Writer::write(const char* data, qint64 size)
{
    // A call that writes only part of the bytes is followed by one for the rest, so that the
    // system's reason (disk full, file too large) is the one kept.
    qint64 done = 0;
    while (!m_failed && done < size) {
        const qint64 n = m_file->write(data + done, size - done);
        if (n <= 0)
            fail(m_file->errorString());
        else
            done += n;
    }
    return !m_failed;
}

bool SafeFile::Writer::commit(QString* error)
{
    if (!m_failed && !m_committed) {
        // The data must have reached the disk before the rename: a delayed allocation failure
        // (disk full on a network or copy-on-write file system) shows here, not in commit().
        int synced;
        while ((synced = g_sync(m_file->handle())) != 0 && errno == EINTR) {
        }
        // EINVAL, EROFS, ENOTSUP: the file system cannot sync this file, nothing more to check.
        if (synced != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
            fail(systemError(errno));
        else if (!m_file->commit())
            fail(m_file->errorString());
        else
            m_committed = true;
    }
    if (m_failed && error)
        *error = QStringLiteral("Impossibile creare il file \"%1\". %2")
                     .arg(QDir::toNativeSeparators(m_path), m_reason);
    return !m_failed;
}

bool SafeFile::tryWrite(const QString& path, const QByteArray& bytes, QString* error)
{
    Writer file(path);
    file.write(bytes);
    return file.commit(error);
}

void SafeFile::write(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (!tryWrite(path, bytes, &error))
        throw RuntimeError(error);
}

bool SafeFile::openForReading(QFile& file, QString* reason)
{
    // Opened without blocking (a FIFO would wait for a writer), then checked on the open handle
    // itself, so that nothing can be swapped in between the check and the read.
    const QByteArray name = QFile::encodeName(file.fileName());
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (reason)
            *reason = errno == EISDIR ? QStringLiteral("È una cartella.") : systemError(errno);
        return false;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (reason)
            *reason = S_ISDIR(st.st_mode) ? QStringLiteral("È una cartella.")
                                          : QStringLiteral("Non è un file regolare.");
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (reason)
            *reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}
