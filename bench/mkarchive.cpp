// Writes a generated archive file: mkarchive <file> <count> [seed]. A file named Clienti.pro gets
// customers (the customer register), any other name record cards (a Database.pro).
#include "bench/ArchiveGenerator.h"
#include "bench/CustomerGenerator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    bool ok = args.size() >= 3;
    const int count = ok ? args.at(2).toInt(&ok) : 0;
    const unsigned seed = args.size() > 3 ? args.at(3).toUInt() : 1;
    if (!ok || count < 0) {
        err << "usage: mkarchive <file> <count> [seed]\n"
               "a file named Clienti.pro gets customers, any other name record cards\n";
        return 2;
    }
    const QString& path = args.at(1);
    const bool customers =
        QFileInfo(path).fileName().compare(QLatin1String("Clienti.pro"), Qt::CaseInsensitive) == 0;
    if (!(customers ? CustomerGenerator::write(path, count, seed)
                    : ArchiveGenerator::write(path, count, seed))) {
        err << "cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
