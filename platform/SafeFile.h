#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// The one checked way the program writes a whole file: the bytes are made in memory by the
// caller, written unbuffered to a temporary file beside the target with every count checked,
// flushed to the disk, and renamed over the target only when all of them are out. The target is
// never truncated and rewritten in place, so a failure leaves the old file whole.
//
// And the one way it opens a file for reading: only a regular file is opened (a FIFO or a
// device would block the interface or never end).
namespace SafeFile {

// Writes bytes as the file at path. Throws RuntimeError with "Impossibile creare il file
// "<path>". <reason>", the reason being the first error the system gave.
void write(const QString& path, const QByteArray& bytes);

// The same, without the exception: false and the message in *error on failure.
bool tryWrite(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Opens file (its file name set) read-only when it is a regular file, without ever blocking.
// False with the reason in *reason otherwise ("È una cartella.", "Non è un file regolare." or
// the system's error).
bool openForReading(QFile& file, QString* reason = nullptr);

} // namespace SafeFile
