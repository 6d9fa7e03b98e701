#pragma once

#include "platform/Guard.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <limits>

// One text field of a fixed-size record: a length byte, then width bytes of Windows-1252 text.
// The bytes after the stored length carry no meaning.
namespace RecordTextCodec {
// Trims (every character up to the blank at both ends), encodes as Windows-1252 (a missing
// character becomes '?'), cuts to width, writes the length byte and the bytes.
void store(unsigned char* field, int width, const QString& text);
// A length byte above the width reads as the width; the text is decoded and trimmed.
QString load(const unsigned char* field, int width);
} // namespace RecordTextCodec

#pragma pack(push, 1)
template <int Width> struct RecordText
{
    static constexpr int width = Width;
    unsigned char bytes[Width + 1];

    QString get() const { return RecordTextCodec::load(bytes, Width); }
    void set(const QString& text) { RecordTextCodec::store(bytes, Width, text); }
};
#pragma pack(pop)

// Raised when a record file cannot be opened, positioned, read or written.
class RecordFileError : public RuntimeError
{
public:
    using RuntimeError::RuntimeError;
};

// A file of fixed-size records, opened by the one rule every reader and writer follows: an
// existing file is opened for reading and writing and never truncated or re-created; a missing
// file is created empty. The file is closed when the object goes away, on every path.
class RecordFile
{
public:
    RecordFile(const QString& path, qint64 recordSize);
    ~RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Record numbers (index + 1) are signed 32-bit: the largest number a card can show.
    static constexpr qint32 largestNumber = std::numeric_limits<qint32>::max();

    // Whole records only: trailing bytes of a torn record are not counted. Computed in 64 bits.
    qint64 records() const;
    // records(), for callers that number records in 32 bits: a file holding more records than
    // a number can name is an access failure (RecordFileError), never a count cut short.
    qint32 count() const;
    // Reads record index into record (recordSize bytes).
    void read(qint32 index, void* record);
    // Writes record index in place, or appends when index == count() (over a torn tail). An
    // append whose number would pass largestNumber is refused and writes nothing.
    void write(qint32 index, const void* record);
    // Reads up to maxRecords whole records starting at index in one sequential read; returns
    // the number of records now in buffer.
    qint32 readBlock(qint32 index, qint32 maxRecords, QByteArray& buffer);
    void close();

    qint64 recordSize() const { return m_recordSize; }

private:
    [[noreturn]] void fail(const QString& what) const;
    [[noreturn]] void fail(const QString& what, const QString& reason) const;
    QFile m_file;
    qint64 m_recordSize;
};

// Writes record to rec (a plain struct) / reads it back.
template <class Record> void readRecord(RecordFile& file, qint32 index, Record& rec)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    file.read(index, &rec);
}
template <class Record> void writeRecord(RecordFile& file, qint32 index, const Record& rec)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    file.write(index, &rec);
}
