#pragma once

#include <QMap>
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
#include <initializer_list>
#include <memory>

class QTemporaryDir;
class QWidget;
class SearchForm;

// What every benchmark of a list shares: one folder of generated files per size, and the
// measurement of an operation beside a raw sequential read of the file it reads.
//
// Counters: op_ms and raw_ms (mean per iteration), ratio = op / raw, the file's size and the
// process's peak resident memory, both in MB, and their ratio.
namespace BenchSupport {

// The folders live in $FALDORIA_BENCH_DIR when set (and are kept), otherwise in a temporary
// folder removed with this object.
class Root
{
public:
    Root();
    ~Root();

private:
    std::unique_ptr<QTemporaryDir> m_temporary;
};

// The folder of the files of `records` records, with a trailing separator.
QString folderFor(int records);

// Writes <folder of records>/name with writer unless a file of the right size is there.
using Writer = bool (*)(const QString& path, int count, unsigned seed);
void prepare(const QString& name, int records, qint64 recordSize, Writer writer);

// The baseline: the whole file in the same sequential blocks as the lists' scans, nothing decoded.
std::uint64_t rawRead(const QString& path, qint64 recordSize);

// Points the program folder at the files of `records` records and runs op once per iteration,
// each time after a raw read of <folder>/name (not timed).
void measure(benchmark::State& state, int records, const QString& name, qint64 recordSize,
             const std::function<void()>& op);

// The same beside a baseline of the caller's (counter baseCounter); fileBytes is the size of the
// file the operation reads.
void measure(benchmark::State& state, int records, qint64 fileBytes, const std::function<void()>& baseline,
             const std::function<void()>& op, const char* baseCounter);

// A search window's search ("Cerca") on the file `name` of state's size: the window gets its mode
// word and the criteria (box name -> text) first. Counter listed: the lines it listed.
void measureSearch(benchmark::State& state, SearchForm& form, const QString& mode,
                   const QMap<QString, QString>& criteria, const QString& name, qint64 recordSize);

// A fixed list window filled by showing it, on the file `name` of state's size. Counter listed.
void measureList(benchmark::State& state, QWidget& form, const QString& name, qint64 recordSize);

// The sizes measured.
inline constexpr int sizes[] = {1000, 10000, 100000};

// One benchmark of a program: its name, its function and, where the untimed work beside each
// iteration would otherwise run for long, a fixed number of iterations (0: Google Benchmark's own).
struct Benchmark
{
    const char* name;
    void (*function)(benchmark::State&);
    benchmark::IterationCount iterations = 0;
};

// The whole of a benchmark program: Qt offscreen unless a platform is chosen, the command line,
// the generated file `name` of every size, the program folder on the smallest size, then setUp
// (the windows the benchmarks drive); every benchmark on every size in milliseconds; then
// tearDown. Returns the program's exit code.
int run(int argc, char** argv, const QString& name, qint64 recordSize, Writer writer,
        std::initializer_list<Benchmark> benchmarks, const std::function<void()>& setUp = {},
        const std::function<void()>& tearDown = {});

} // namespace BenchSupport
