// Loading and releasing large settings files: 80,000 sections in 1 MB, and ten times that, to
// show that the time grows with the file's size and not with the square of the section count.
// Counters: ms per operation, the file's size, the heap the loaded object holds (MB) and its
// ratio to the file's size.
#include "platform/TIniFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

QTemporaryDir* g_dir = nullptr;

// "[<i>]\nk=1\n" for every section: 80,000 of them make a file of about 1 MB.
QString makeFile(int sections)
{
    const QString path = g_dir->filePath(QStringLiteral("Rivavoza-%1.ini").arg(sections));
    if (QFile::exists(path))
        return path;
    QByteArray bytes("\xEF\xBB\xBF");
    for (int i = 0; i < sections; ++i)
        bytes += "[" + QByteArray::number(i) + "]\nk=1\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

double heapMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0); // small blocks and mapped ones
}

void setCounters(benchmark::State& state, const QString& path, double held)
{
    const double fileMb = double(QFile(path).size()) / (1024.0 * 1024.0);
    state.counters["file_MB"] = fileMb;
    state.counters["heap_MB"] = held;
    state.counters["heap/file"] = held / fileMb;
    state.counters["sections"] = double(state.range(0));
}

void BM_IniLoad(benchmark::State& state)
{
    const QString path = makeFile(int(state.range(0)));
    double held = 0;
    for (auto _ : state) {
        const double before = heapMb();
        TIniFile ini(path);
        held = heapMb() - before;
        benchmark::DoNotOptimize(ini.ReadString(QStringLiteral("79999"), QStringLiteral("K")));
    }
    setCounters(state, path, held);
}
BENCHMARK(BM_IniLoad)->Arg(80000)->Arg(800000)->Unit(benchmark::kMillisecond);

// What every window does: load, read a value, write the whole file back.
void BM_IniLoadRelease(benchmark::State& state)
{
    const QString path = makeFile(int(state.range(0)));
    const QString copy = path + QStringLiteral(".copy");
    QFile::remove(copy);
    QFile::copy(path, copy);
    double held = 0;
    for (auto _ : state) {
        const double before = heapMb();
        TIniFile ini(copy);
        held = heapMb() - before;
        ini.WriteString(QStringLiteral("Database"), QStringLiteral("Nome Rivavoza"), QStringLiteral("Vini"));
        ini.release();
    }
    setCounters(state, copy, held);
}
BENCHMARK(BM_IniLoadRelease)->Arg(80000)->Arg(800000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    g_dir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
