#include "platform/SafeFile.h"

#include "platform/Guard.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

bool SafeFile::tryWrite(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false); // never truncate and rewrite the target in place
    QString reason;
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!ok)
        reason = QFileInfo(path).isDir() ? QStringLiteral("È una cartella.") : file.errorString();
    if (ok && file.write(bytes) != bytes.size()) {
        reason = file.errorString(); // the first error, before cancelling replaces it
        file.cancelWriting();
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
