/*
 * Keeps process-wide settings in file-local globals: the program folder, taken once from the
 * executable's directory unless a test sets it, and the date and decimal formats, which stay the
 * system's until setItalian fixes them. Each getter falls back to the system while its global is
 * unset.
 */
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <climits>
#include <unistd.h>

namespace {
QString g_folder;
QString g_shortDate; // empty: the system's own
QChar g_decimal;     // null: the system's own

QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

QString Platform::programFolder()
{
    // Computed once and cached; the trailing separator lets names be appended directly, e.g.
    // "/opt/app" becomes "/opt/app/" and programFile("a.dat") gives "/opt/app/a.dat".
    if (g_folder.isEmpty())
        g_folder = withSeparator(QCoreApplication::applicationDirPath());
    return g_folder;
}

void Platform::setProgramFolder(const QString& folder)
{
    g_folder = withSeparator(QDir::cleanPath(folder));
}

QString Platform::programFile(const QString& name)
{
    return programFolder() + name;
}

QByteArray Platform::executableFolderName()
{
    // The link the system keeps to the running executable, symbolic links resolved: the path the
    // runtime takes the executable folder from.
    QByteArray path(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
    // A failed readlink, or a path that filled the whole buffer and may have been cut, falls back
    // to Qt's directory encoded back to bytes.
    if (n <= 0 || n >= path.size())
        return QFile::encodeName(QCoreApplication::applicationDirPath());
    path.truncate(n);
    // Drops the file name; qMax keeps "/" for an executable at the root, e.g. "/prog" gives "/"
    // rather than an empty name.
    return path.left(qMax<qsizetype>(path.lastIndexOf('/'), 1));
}

bool Platform::fileNameUsable(const QByteArray& name)
{
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

void Formats::setItalian()
{
    g_shortDate = QStringLiteral("dd/MM/yyyy");
    g_decimal = QLatin1Char(',');
}

QString Formats::shortDateFormat()
{
    if (!g_shortDate.isEmpty())
        return g_shortDate;
    return QLocale::system().dateFormat(QLocale::ShortFormat);
}

QChar Formats::decimalSeparator()
{
    if (!g_decimal.isNull())
        return g_decimal;
    return QLocale::system().decimalPoint().at(0);
}

QString Formats::dateText(const QDate& date)
{
    return date.toString(shortDateFormat());
}

QString Formats::timeText(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}
