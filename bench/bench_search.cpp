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
#include "shell/Globals.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

// This passes the archive's file name and record size, so op is measured beside a raw sequential
// read of the same Database.pro.
void measure(benchmark::State& state, int records, const std::function<void()>& op)
{
    BenchSupport::measure(state, records, QStringLiteral("Database.pro"), ArchiveFile::recordSize, op);
}

// criteria pairs a box name with the text typed into it; an empty map searches with no criteria at
// all.
void searchWith(benchmark::State& state, const QMap<QString, QString>& criteria)
{
    TfrmTrovaDatabase form;
    BenchSupport::measureSearch(state, form, QStringLiteral("database"), criteria,
                                QStringLiteral("Database.pro"), ArchiveFile::recordSize);
}

void BM_SearchTwoCriteria(benchmark::State& state)
{
    // These are two partial texts, one in the customer box and one in the town-of-residence box,
    // so each card is tested on both fields.
    searchWith(state, {{QStringLiteral("txtCliente"), QStringLiteral("ross")},
                       {QStringLiteral("txtComuneRes"), QStringLiteral("mi")}});
}

void BM_SearchNoCriteria(benchmark::State& state)
{
    searchWith(state, {});
}

void BM_FlaggedList(benchmark::State& state)
{
    TfrmSegnalati form;
    BenchSupport::measureList(state, form, QStringLiteral("Database.pro"), ArchiveFile::recordSize);
}

void BM_DoubleClickLoad(benchmark::State& state)
{
    const int records = int(state.range(0));
    // records / 2 + 1 names a card in the middle of the archive: 501 of 1,000, 50,001 of 100,000.
    measure(state, records, [&] { RecordListCard::load(records / 2 + 1); });
}

} // namespace

int main(int argc, char** argv)
{
    // The two lambdas create the global frmDatabase and then delete it, setting the pointer back
    // to null so that no dangling pointer is left behind.
    return BenchSupport::run(
        argc, argv, QStringLiteral("Database.pro"), ArchiveFile::recordSize, ArchiveGenerator::write,
        {{"SearchTwoCriteria", BM_SearchTwoCriteria},
         {"SearchNoCriteria", BM_SearchNoCriteria},
         {"FlaggedList", BM_FlaggedList},
         {"DoubleClickLoad", BM_DoubleClickLoad}},
        [] { frmDatabase = new TfrmDatabase(); },
        [] {
            delete frmDatabase;
            frmDatabase = nullptr;
        });
}
