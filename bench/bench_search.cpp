// The record search, the flagged list and the double-click load on generated archives of
// 1,000, 10,000 and 100,000 cards, each measured beside a raw sequential read of the same file
// in the same run (counters: see BenchSupport.h).
#include "archive/ArchiveFile.h"
#include "archive/RecordList.h"
#include "archive/RecordListCard.h"
#include "archive/TfrmDatabase.h"
#include "archive/TfrmSegnalati.h"
#include "archive/TfrmTrovaDatabase.h"
#include "bench/ArchiveGenerator.h"
#include "bench/BenchSupport.h"
#include "platform/Platform.h"
#include "platform/ResultList.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

void measure(benchmark::State& state, int records, const std::function<void()>& op)
{
    BenchSupport::measure(state, records, QStringLiteral("Database.pro"), ArchiveFile::recordSize, op);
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

    const BenchSupport::Root root;
    const auto& sizes = BenchSupport::sizes;
    for (const int records : sizes)
        BenchSupport::prepare(QStringLiteral("Database.pro"), records, ArchiveFile::recordSize,
                              ArchiveGenerator::write);
    Platform::setProgramFolder(BenchSupport::folderFor(sizes[0]));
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
