// The spreadsheet export of the record archive on generated archives of 1,000, 10,000 and
// 100,000 cards: the grid fill (the window shown, the file read into the grid) beside a raw
// sequential read of the same file, and the export (the worksheet built and written) beside the
// raw read plus one sequential write of as many bytes as the export file, each in the same run.
// Counters: op_ms and base_ms (mean per iteration), ratio = op / base, the export file's size,
// the archive's size and the process's peak resident memory, both in MB, and their ratio.
//
// The archives are written into $FALDORIA_BENCH_DIR when set (and kept), otherwise into a
// temporary folder.
#include "archive/ArchiveFile.h"
#include "archive/TfrmExpDatabase.h"
#include "bench/ArchiveGenerator.h"
#include "platform/Messages.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

QString g_root;

QString folderFor(int records)
{
    return g_root + QStringLiteral("/%1/").arg(records);
}

void prepareArchive(int records)
{
    const QString folder = folderFor(records);
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("Database.pro");
    if (QFileInfo(path).size() != qint64(records) * ArchiveFile::recordSize)
        ArchiveGenerator::write(path, records);
}

// The baseline read: the whole file in large sequential blocks, nothing decoded.
std::uint64_t rawRead()
{
    RecordFile file = subApriDatabase();
    QByteArray buffer;
    std::uint64_t sum = 0;
    for (qint32 index = 0; index < file.count();) {
        const qint32 got = file.readBlock(index, 1024, buffer);
        for (qint32 i = 0; i < got; ++i)
            sum += static_cast<unsigned char>(buffer.at(qint64(i) * ArchiveFile::recordSize));
        index += got;
    }
    return sum;
}

// The baseline write: bytes bytes in one sequential write, synced to disk like the export's
// checked writer does before it renames its temporary file.
void rawWrite(qint64 bytes)
{
    QFile file(Platform::programFile(QStringLiteral("raw-write.bin")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return;
    const QByteArray block(qint64(4) * 1024 * 1024, 'x');
    for (qint64 left = bytes; left > 0; left -= block.size())
        file.write(block.constData(), std::min<qint64>(left, block.size()));
    ::fsync(file.handle());
    file.close();
    file.remove();
}

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Runs op once per iteration, each time after the baseline (not timed by the framework).
void measure(benchmark::State& state, int records, const std::function<void()>& baseline,
             const std::function<void()>& op)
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
    const double fileMb = double(records) * double(ArchiveFile::recordSize) / (1024.0 * 1024.0);
    state.counters["op_ms"] = seconds(opTime) * 1000.0 / n;
    state.counters["base_ms"] = seconds(baseTime) * 1000.0 / n;
    state.counters["ratio"] = seconds(opTime) / seconds(baseTime);
    state.counters["file_MB"] = fileMb;
    state.counters["peak_rss_MB"] = peakRssMb();
    state.counters["rss/file"] = peakRssMb() / fileMb;
}

void BM_GridFill(benchmark::State& state)
{
    const int records = int(state.range(0));
    Platform::setProgramFolder(folderFor(records));
    auto form = std::make_unique<TfrmExpDatabase>();
    measure(
        state, records, [] { benchmark::DoNotOptimize(rawRead()); },
        [&] {
            form->show(); // fills the grid
            form->hide();
        });
    state.counters["rows"] = form->grid()->rowCount();
}

void BM_Export(benchmark::State& state)
{
    const int records = int(state.range(0));
    Platform::setProgramFolder(folderFor(records));
    auto form = std::make_unique<TfrmExpDatabase>();
    form->show();
    Msg::Recorder messages;
    const QString xls = form->exportPath();
    messages.answers = {true, false};
    form->cmdEsportaClick(); // once, for the size of the file
    const qint64 exportBytes = QFileInfo(xls).size();
    measure(
        state, records,
        [&] {
            benchmark::DoNotOptimize(rawRead());
            rawWrite(exportBytes);
        },
        [&] {
            messages.answers = {true, false};
            form->cmdEsportaClick();
        });
    state.counters["xls_MB"] = double(QFileInfo(xls).size()) / (1024.0 * 1024.0);
    if (!messages.messages.isEmpty() && messages.messages.last().kind == Msg::Kind::Plain)
        state.SkipWithError("the export failed");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    std::unique_ptr<QTemporaryDir> temporary;
    g_root = qEnvironmentVariable("FALDORIA_BENCH_DIR");
    if (g_root.isEmpty()) {
        temporary = std::make_unique<QTemporaryDir>();
        g_root = temporary->path();
    }
    const int sizes[] = {1000, 10000, 100000};
    for (const int records : sizes)
        prepareArchive(records);

    for (auto* bench : {benchmark::RegisterBenchmark("GridFill", BM_GridFill),
                        benchmark::RegisterBenchmark("Export", BM_Export)}) {
        for (const int records : sizes)
            bench->Arg(records);
        bench->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
