// The record search, the flagged list and the double-click load on generated archives of
// 1,000, 10,000 and 100,000 cards, each measured beside a raw sequential read of the same file
// in the same run. Counters: op_ms and raw_ms (mean per iteration), ratio = op / raw, the file's
// size and the process's peak resident memory, both in MB, and their ratio.
//
// The archives are written into $FALDORIA_BENCH_DIR when set (and kept), otherwise into a
// temporary folder.
#include "archive/ArchiveFile.h"
#include "archive/RecordList.h"
#include "archive/RecordListCard.h"
#include "archive/TfrmDatabase.h"
#include "archive/TfrmSegnalati.h"
#include "archive/TfrmTrovaDatabase.h"
#include "bench/ArchiveGenerator.h"
#include "platform/Platform.h"
#include "platform/ResultList.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <sys/resource.h>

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

// The baseline: the whole file in the same large sequential blocks, nothing decoded.
std::uint64_t rawRead()
{
    RecordFile file = subApriDatabase();
    QByteArray buffer;
    std::uint64_t sum = 0;
    for (qint32 index = 0; index < file.count();) {
        const qint32 got = file.readBlock(index, RecordList::blockRecords, buffer);
        for (qint32 i = 0; i < got; ++i)
            sum += static_cast<unsigned char>(buffer.at(qint64(i) * ArchiveFile::recordSize));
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

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Runs op once per iteration, each time after a raw read of the same file (not timed).
void measure(benchmark::State& state, int records, const std::function<void()>& op)
{
    Platform::setProgramFolder(folderFor(records));
    Clock::duration opTime{}, rawTime{};
    for (auto _ : state) {
        state.PauseTiming();
        const auto r0 = Clock::now();
        benchmark::DoNotOptimize(rawRead());
        rawTime += Clock::now() - r0;
        state.ResumeTiming();
        const auto t0 = Clock::now();
        op();
        opTime += Clock::now() - t0;
    }
    const double n = double(state.iterations());
    const double fileMb = double(records) * double(ArchiveFile::recordSize) / (1024.0 * 1024.0);
    state.counters["op_ms"] = seconds(opTime) * 1000.0 / n;
    state.counters["raw_ms"] = seconds(rawTime) * 1000.0 / n;
    state.counters["ratio"] = seconds(opTime) / seconds(rawTime);
    state.counters["file_MB"] = fileMb;
    state.counters["peak_rss_MB"] = peakRssMb();
    state.counters["rss/file"] = peakRssMb() / fileMb;
}

void searchWith(benchmark::State& state, const QMap<QString, QString>& criteria)
{
    const int records = int(state.range(0));
    TfrmTrovaDatabase form;
    form.lblMemory()->setText(QStringLiteral("database"));
    for (auto it = criteria.begin(); it != criteria.end(); ++it)
        form.findChild<QLineEdit*>(it.key())->setText(it.value());
    qsizetype listed = 0;
    measure(state, records, [&] {
        form.btnCercaClick();
        listed = form.findChild<ResultListView*>(QStringLiteral("lstRecords"))->lines()->rowCount();
    });
    state.counters["listed"] = double(listed);
}

void BM_SearchTwoCriteria(benchmark::State& state)
{
    searchWith(state, {{QStringLiteral("txtCliente"), QStringLiteral("ross")},
                       {QStringLiteral("txtComuneRes"), QStringLiteral("mi")}});
}

void BM_SearchNoCriteria(benchmark::State& state)
{
    searchWith(state, {});
}

void BM_FlaggedList(benchmark::State& state)
{
    const int records = int(state.range(0));
    TfrmSegnalati form;
    qsizetype listed = 0;
    measure(state, records, [&] {
        form.show(); // fills the list
        listed = form.findChild<ResultListView*>(QStringLiteral("lstRecords"))->lines()->rowCount();
        form.hide();
    });
    state.counters["listed"] = double(listed);
}

void BM_DoubleClickLoad(benchmark::State& state)
{
    const int records = int(state.range(0));
    measure(state, records, [&] { RecordListCard::load(records / 2 + 1); });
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
    Platform::setProgramFolder(folderFor(sizes[0]));
    frmDatabase = new TfrmDatabase();

    for (auto* bench : {benchmark::RegisterBenchmark("SearchTwoCriteria", BM_SearchTwoCriteria),
                        benchmark::RegisterBenchmark("SearchNoCriteria", BM_SearchNoCriteria),
                        benchmark::RegisterBenchmark("FlaggedList", BM_FlaggedList),
                        benchmark::RegisterBenchmark("DoubleClickLoad", BM_DoubleClickLoad)}) {
        for (const int records : sizes)
            bench->Arg(records);
        bench->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete frmDatabase;
    frmDatabase = nullptr;
    return 0;
}
