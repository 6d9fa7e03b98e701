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

// Writes all bytes, one call after another: a call that writes only part of them is followed
// by one for the rest, so that the system's reason (disk full, file too large) is the one kept.
bool writeAll(QSaveFile& file, const QByteArray& bytes, QString& reason)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            reason = file.errorString();
            return false;
        }
        done += n;
    }
    // The data must have reached the disk before the rename: a delayed allocation failure
    // (disk full on a network or copy-on-write file system) shows here, not in commit().
    while (::fsync(file.handle()) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EINVAL || errno == EROFS || errno == ENOTSUP)
            break; // the file system cannot sync this file: nothing more to check
        reason = systemError(errno);
        return false;
    }
    return true;
}

} // namespace

bool SafeFile::tryWrite(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false); // never truncate and rewrite the target in place
    QString reason;
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!ok)
        reason = QFileInfo(path).isDir() ? QStringLiteral("È una cartella.") : file.errorString();
    if (ok && !writeAll(file, bytes, reason)) {
        file.cancelWriting(); // its "canceled" text must not replace the first error's
        ok = false;
    }
    if (ok && !file.commit()) {
        reason = file.errorString();
        ok = false;
    }
    if (!ok && error)
        *error = QStringLiteral("Impossibile creare il file \"%1\". %2")
                     .arg(QDir::toNativeSeparators(path), reason);
    return ok;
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
