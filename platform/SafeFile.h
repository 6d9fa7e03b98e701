#pragma once

#include <QByteArray>
#include <QString>

// The one checked way the program writes a whole file: the bytes are made in memory by the
// caller, written unbuffered to a temporary file beside the target with every count checked, and
// renamed over the target only when all of them are out. A failure leaves the old file whole.
namespace SafeFile {

// Writes bytes as the file at path. Throws RuntimeError with "Impossibile creare il file
// "<path>". <reason>", the reason being the first error the system gave.
void write(const QString& path, const QByteArray& bytes);

// The same, without the exception: false and the message in *error on failure.
bool tryWrite(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace SafeFile
