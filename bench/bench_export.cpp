// The spreadsheet export of the record archive on generated archives of 1,000, 10,000 and
// 100,000 cards: the grid fill (the window shown, the file read into the grid) beside a raw
// sequential read of the same file, and the export (the worksheet built and written) beside the
// raw read plus one sequential write of as many bytes as the export file, each in the same run.
// Counters: op_ms and base_ms (mean per iteration), ratio = op / base, the export file's size,
// the archive's size and the process's peak resident memory, both in MB, and their ratio.
#include "archive/ArchiveFile.h"
#include "archive/TfrmExpDatabase.h"
#include "bench/ArchiveGenerator.h"
#include "bench/BenchSupport.h"
#include "platform/Messages.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <memory>
#include <unistd.h>

namespace {

// The baseline read: the whole archive in the lists' large sequential blocks, nothing decoded.
void rawRead()
{
    benchmark::DoNotOptimize(BenchSupport::rawRead(ArchiveFile::path(), ArchiveFile::recordSize));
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

qint64 archiveBytes(int records)
{
    return qint64(records) * ArchiveFile::recordSize;
}

void BM_GridFill(benchmark::State& state)
{
    const int records = int(state.range(0));
    Platform::setProgramFolder(BenchSupport::folderFor(records));
    auto form = std::make_unique<TfrmExpDatabase>();
    BenchSupport::measure(
        state, records, archiveBytes(records), rawRead,
        [&] {
            form->show(); // fills the grid
            form->hide();
        },
        "base_ms");
    state.counters["rows"] = form->grid()->rowCount();
}

void BM_Export(benchmark::State& state)
{
    const int records = int(state.range(0));
    Platform::setProgramFolder(BenchSupport::folderFor(records));
    auto form = std::make_unique<TfrmExpDatabase>();
    form->show();
    Msg::Recorder messages;
    const QString xls = form->exportPath();
    messages.answers = {true, false};
    form->cmdEsportaClick(); // once, for the size of the file
    const qint64 exportBytes = QFileInfo(xls).size();
    BenchSupport::measure(
        state, records, archiveBytes(records),
        [&] {
            rawRead();
            rawWrite(exportBytes);
        },
        [&] {
            messages.answers = {true, false};
            form->cmdEsportaClick();
        },
        "base_ms");
    state.counters["xls_MB"] = double(QFileInfo(xls).size()) / (1024.0 * 1024.0);
    if (!messages.messages.isEmpty() && messages.messages.last().kind == Msg::Kind::Plain)
        state.SkipWithError("the export failed");
}

} // namespace

int main(int argc, char** argv)
{
    return BenchSupport::run(argc, argv, QStringLiteral("Database.pro"), ArchiveFile::recordSize,
                             ArchiveGenerator::write, {{"GridFill", BM_GridFill}, {"Export", BM_Export}});
}
