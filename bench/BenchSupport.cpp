#include "bench/BenchSupport.h"

#include "archive/ArchiveFile.h"
#include "bench/ArchiveGenerator.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <sys/resource.h>

namespace BenchSupport {

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

} // namespace

std::unique_ptr<QApplication> start(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    benchmark::Initialize(&argc, argv);
    return app;
}

QString root()
{
    static std::unique_ptr<QTemporaryDir> temporary;
    static const QString folder = [] {
        QString chosen = qEnvironmentVariable("FALDORIA_BENCH_DIR");
        if (chosen.isEmpty()) {
            temporary = std::make_unique<QTemporaryDir>();
            chosen = temporary->path();
        }
        return chosen;
    }();
    return folder;
}

QString folderFor(int records)
{
    return root() + QStringLiteral("/%1/").arg(records);
}

void prepareArchives()
{
    for (const int records : kSizes) {
        const QString folder = folderFor(records);
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("Database.pro");
        if (QFileInfo(path).size() != qint64(records) * ArchiveFile::recordSize)
            ArchiveGenerator::write(path, records);
    }
}

std::uint64_t rawRead(RecordFile& file, qint32 blockRecords)
{
    QByteArray buffer;
    std::uint64_t sum = 0;
    for (qint32 index = 0; index < file.count();) {
        const qint32 got = file.readBlock(index, blockRecords, buffer);
        for (qint32 i = 0; i < got; ++i)
            sum += static_cast<unsigned char>(buffer.at(qint64(i) * file.recordSize()));
        index += got;
    }
    return sum;
}

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void measure(benchmark::State& state, qint64 fileBytes, const std::function<void()>& baseline,
             const std::function<void()>& op, const char* baseCounter)
{
    Clock::duration opTime{}, baseTime{};
    for (auto _ : state) {
        state.PauseTiming();
        const auto b0 = Clock::now();
        baseline();
        baseTime += Clock::now() - b0;
        state.ResumeTiming();
        const auto t0 = Clock::now();
        op();
        opTime += Clock::now() - t0;
    }
    const double n = double(state.iterations());
    const double fileMb = double(fileBytes) / (1024.0 * 1024.0);
    state.counters["op_ms"] = seconds(opTime) * 1000.0 / n;
    state.counters[baseCounter] = seconds(baseTime) * 1000.0 / n;
    state.counters["ratio"] = seconds(opTime) / seconds(baseTime);
    state.counters["file_MB"] = fileMb;
    state.counters["peak_rss_MB"] = peakRssMb();
    state.counters["rss/file"] = peakRssMb() / fileMb;
}

void onEverySize(std::initializer_list<benchmark::internal::Benchmark*> benchmarks)
{
    for (auto* bench : benchmarks) {
        for (const int records : kSizes)
            bench->Arg(records);
        bench->Unit(benchmark::kMillisecond);
    }
}

} // namespace BenchSupport
