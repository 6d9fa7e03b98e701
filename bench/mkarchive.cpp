// Writes a Database.pro of generated record cards: mkarchive <file> <count> [seed]
#include "bench/ArchiveGenerator.h"

#include <QCoreApplication>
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
        err << "usage: mkarchive <file> <count> [seed]\n";
        return 2;
    }
    if (!ArchiveGenerator::write(args.at(1), count, seed)) {
        err << "cannot write " << args.at(1) << "\n";
        return 1;
    }
    return 0;
}
