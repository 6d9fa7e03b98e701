/*
 * Supports the list benchmarks. run creates the Qt application and the Root, generates a file for
 * each size, registers every benchmark on each size and runs them. measure times an operation
 * against a baseline read of the same file, and measureSearch and measureList drive a window
 * through measure. g_root is set only by Root's constructor, so folderFor and everything built on
 * it depend on a Root existing.
 */
#include "bench/BenchSupport.h"

#include "platform/Platform.h"
#include "platform/RecordFile.h"
#include "platform/RecordScan.h"
#include "platform/ResultList.h"
#include "platform/SearchForm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <chrono>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

// Root of the per-size folders. It is empty until a Root is constructed.
QString g_root;

// Treats ru_maxrss as kilobytes. The value is the highest level over the whole process so far, so
// it also covers the generation step and earlier benchmarks.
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

} // namespace

BenchSupport::Root::Root()
{
    g_root = qEnvironmentVariable("FALDORIA_BENCH_DIR");
    // With no environment folder, the temporary folder is owned by m_temporary and disappears with
    // this Root, while g_root keeps its path.
    if (g_root.isEmpty()) {
        m_temporary = std::make_unique<QTemporaryDir>();
        g_root = m_temporary->path();
    }
}

BenchSupport::Root::~Root() = default;

QString BenchSupport::folderFor(int records)
{
    // For 1000 records this gives "<root>/1000/".
    return g_root + QStringLiteral("/%1/").arg(records);
}

void BenchSupport::prepare(const QString& name, int records, qint64 recordSize, Writer writer)
{
    const QString folder = folderFor(records);
    QDir().mkpath(folder);
    const QString path = folder + name;
    // A missing file has size 0, so it is written. An existing file of the expected size, records
    // × recordSize, is reused. The seed is always 1, so a rewritten file has the same content.
    if (QFileInfo(path).size() != qint64(records) * recordSize)
        writer(path, records, 1);
}

// Reads blocks of RecordScan::scanRecords(recordSize) records and sums the first byte of every
// record, so the reads have a result to keep.
std::uint64_t BenchSupport::rawRead(const QString& path, qint64 recordSize)
{
    RecordFile file(path, recordSize);
    QByteArray buffer;
    std::uint64_t sum = 0;
    for (qint32 index = 0; index < file.count();) {
        const qint32 got = file.readBlock(index, RecordScan::scanRecords(recordSize), buffer);
        for (qint32 i = 0; i < got; ++i)
            sum += static_cast<unsigned char>(buffer.at(qint64(i) * recordSize));
        index += got;
    }
    return sum;
}

void BenchSupport::measure(benchmark::State& state, int records, const QString& name, qint64 recordSize,
                           const std::function<void()>& op)
{
    const QString path = folderFor(records) + name;
    // The baseline is rawRead of the same file, reported as raw_ms. The file size is taken as
    // records × recordSize, not measured.
    measure(
        state, records, qint64(records) * recordSize,
        [&] { benchmark::DoNotOptimize(rawRead(path, recordSize)); }, op, "raw_ms");
}

void BenchSupport::measure(benchmark::State& state, int records, qint64 fileBytes,
                           const std::function<void()>& baseline, const std::function<void()>& op,
                           const char* baseCounter)
{
    // Set before the loop, so op reads the files of this size.
    Platform::setProgramFolder(folderFor(records));
    Clock::duration opTime{}, baseTime{};
    for (auto _ : state) {
        // The baseline runs with Google Benchmark's timer paused, so the library's own time covers
        // only op. Both are also tallied with steady_clock, and those tallies feed the counters.
        state.PauseTiming();
        const auto b0 = Clock::now();
        baseline();
        baseTime += Clock::now() - b0;
        state.ResumeTiming();
        const auto t0 = Clock::now();
        op();
        opTime += Clock::now() - t0;
    }
    // The counters are means per iteration in milliseconds. ratio uses the totals: 300 ms of op
    // against 100 ms of baseline gives 3.
    const double n = double(state.iterations());
    const double fileMb = double(fileBytes) / (1024.0 * 1024.0);
    state.counters["op_ms"] = seconds(opTime) * 1000.0 / n;
    state.counters[baseCounter] = seconds(baseTime) * 1000.0 / n;
    state.counters["ratio"] = seconds(opTime) / seconds(baseTime);
    state.counters["file_MB"] = fileMb;
    state.counters["peak_rss_MB"] = peakRssMb();
    state.counters["rss/file"] = peakRssMb() / fileMb;
}

namespace {

// The number of rows of the result list named lstRecords.
qsizetype listedLines(QWidget& form)
{
    return form.findChild<ResultListView*>(QStringLiteral("lstRecords"))->lines()->rowCount();
}

} // namespace

void BenchSupport::measureSearch(benchmark::State& state, SearchForm& form, const QString& mode,
                                 const QMap<QString, QString>& criteria, const QString& name,
                                 qint64 recordSize)
{
    // The mode word and the criteria are set once, before measuring, so every search repeats the
    // same query. listed keeps the count from the last iteration.
    form.lblMemory()->setText(mode);
    for (auto it = criteria.begin(); it != criteria.end(); ++it)
        form.findChild<QLineEdit*>(it.key())->setText(it.value());
    qsizetype listed = 0;
    // state.range(0) is the record count that run registered with Arg.
    measure(state, int(state.range(0)), name, recordSize, [&] {
        form.btnCercaClick();
        listed = listedLines(form);
    });
    state.counters["listed"] = double(listed);
}

void BenchSupport::measureList(benchmark::State& state, QWidget& form, const QString& name, qint64 recordSize)
{
    qsizetype listed = 0;
    measure(state, int(state.range(0)), name, recordSize, [&] {
        form.show(); // fills the list
        listed = listedLines(form);
        // The window is hidden so that the next iteration's show fills the list again.
        form.hide();
    });
    state.counters["listed"] = double(listed);
}

int BenchSupport::run(int argc, char** argv, const QString& name, qint64 recordSize, Writer writer,
                      std::initializer_list<Benchmark> benchmarks, const std::function<void()>& setUp,
                      const std::function<void()>& tearDown)
{
    // Offscreen is chosen only when no platform is set, so the benchmarks run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication is created before benchmark::Initialize and before setUp, so the windows
    // that setUp builds have an application.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    // Root lives until run returns, which keeps a temporary folder for every benchmark and for
    // tearDown.
    const Root root;
    for (const int records : sizes)
        prepare(name, records, recordSize, writer);
    // setUp sees the smallest size's files. measure then points the program folder at each
    // benchmark's own size.
    Platform::setProgramFolder(folderFor(sizes[0]));
    if (setUp)
        setUp();
    for (const Benchmark& b : benchmarks) {
        auto* bench = benchmark::RegisterBenchmark(b.name, b.function);
        // One run per size, each passing its size as state.range(0).
        for (const int records : sizes)
            bench->Arg(records);
        bench->Unit(benchmark::kMillisecond);
        if (b.iterations > 0)
            bench->Iterations(b.iterations);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (tearDown)
        tearDown();
    // Always returns 0, whatever the benchmarks did.
    return 0;
}
