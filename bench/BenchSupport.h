#pragma once

#include "platform/RecordFile.h"

#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

// What the archive benchmarks share: the generated archives, the raw sequential read they are
// measured beside, the process's peak memory and the loop that times both in the same run.
namespace BenchSupport {

// Starts Qt (offscreen unless QT_QPA_PLATFORM says otherwise) and Google Benchmark.
std::unique_ptr<QApplication> start(int& argc, char** argv);

// The archive sizes every benchmark runs on.
inline constexpr int kSizes[] = {1000, 10000, 100000};

// The folder the archives are written into: $FALDORIA_BENCH_DIR when set (kept), otherwise a
// temporary folder removed at exit. Ends with no slash.
QString root();

// The program folder of the archives of the given size (ends with a slash).
QString folderFor(int records);

// Writes a generated Database.pro of every size, unless one of the right length is there.
void prepareArchives();

// The baseline read: the whole file in sequential blocks of blockRecords, nothing decoded.
std::uint64_t rawRead(RecordFile& file, qint32 blockRecords);

// The process's peak resident memory in MB.
double peakRssMb();

// Runs op once per iteration, each time after baseline (not timed by the framework), and sets
// the counters op_ms and baseCounter (mean per iteration, ms), ratio = op / baseline, file_MB,
// peak_rss_MB and rss/file.
void measure(benchmark::State& state, qint64 fileBytes, const std::function<void()>& baseline,
             const std::function<void()>& op, const char* baseCounter = "base_ms");

// Runs each benchmark on every archive size, reported in milliseconds.
void onEverySize(std::initializer_list<benchmark::internal::Benchmark*> benchmarks);

} // namespace BenchSupport
