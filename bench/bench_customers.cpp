// The customer search (two criteria, none), the recontact list and the double-click load (into
// the customer card and into the record card's contact boxes) on generated registers of 1,000,
// 10,000 and 100,000 customers, each measured beside a raw sequential read of the same file in
// the same run (counters: see BenchSupport.h).
#include "archive/TfrmDatabase.h"
#include "bench/BenchSupport.h"
#include "bench/CustomerGenerator.h"
#include "customers/CustomerFile.h"
#include "customers/CustomerListCard.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmRicontatta.h"
#include "customers/TfrmTrovaClienti.h"
#include "shell/Globals.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

void measure(benchmark::State& state, int records, const std::function<void()>& op)
{
    BenchSupport::measure(state, records, QStringLiteral("Clienti.pro"), CustomerFile::recordSize, op);
}

void searchWith(benchmark::State& state, const QMap<QString, QString>& criteria)
{
    TfrmTrovaClienti form;
    BenchSupport::measureSearch(state, form, QStringLiteral("clienti"), criteria,
                                QStringLiteral("Clienti.pro"), CustomerFile::recordSize);
}

void BM_CustomerSearchTwoCriteria(benchmark::State& state)
{
    searchWith(state, {{QStringLiteral("txtCliente"), QStringLiteral("ross")},
                       {QStringLiteral("txtComuneRes"), QStringLiteral("mi")}});
}

void BM_CustomerSearchNoCriteria(benchmark::State& state)
{
    searchWith(state, {});
}

void BM_RecontactList(benchmark::State& state)
{
    TfrmRicontatta form;
    BenchSupport::measureList(state, form, QStringLiteral("Clienti.pro"), CustomerFile::recordSize);
}

void BM_DoubleClickLoadCustomerCard(benchmark::State& state)
{
    const int records = int(state.range(0));
    measure(state, records, [&] { CustomerListCard::loadIntoCustomerCard(records / 2 + 1); });
}

void BM_DoubleClickLoadRecordCard(benchmark::State& state)
{
    const int records = int(state.range(0));
    measure(state, records, [&] { CustomerListCard::loadIntoRecordCard(records / 2 + 1); });
}

} // namespace

int main(int argc, char** argv)
{
    // A load reads one record: without a bound on the iterations, the untimed raw reads beside
    // it would run for as long as it takes the loads to add up to the minimum time.
    constexpr benchmark::IterationCount loadIterations = 50;
    return BenchSupport::run(
        argc, argv, QStringLiteral("Clienti.pro"), CustomerFile::recordSize, CustomerGenerator::write,
        {{"CustomerSearchTwoCriteria", BM_CustomerSearchTwoCriteria},
         {"CustomerSearchNoCriteria", BM_CustomerSearchNoCriteria},
         {"RecontactList", BM_RecontactList},
         {"DoubleClickLoadCustomerCard", BM_DoubleClickLoadCustomerCard, loadIterations},
         {"DoubleClickLoadRecordCard", BM_DoubleClickLoadRecordCard, loadIterations}},
        [] {
            frmDatabase = new TfrmDatabase();
            frmClienti = new TfrmClienti();
        },
        [] {
            delete frmClienti;
            frmClienti = nullptr;
            delete frmDatabase;
            frmDatabase = nullptr;
        });
}
