#pragma once

#include "platform/Cp1252.h"
#include "platform/FieldText.h"
#include "platform/RecordFile.h"
#include "platform/ResultList.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

// The pieces every result list of a record file is made of: the raw text of a field, a padded
// piece of a list line, a search criterion, and the one sequential scan that feeds a list.
// Records are read as raw bytes in large blocks; only the fields a line or a criterion needs
// are looked at.
namespace RecordScan {

// A field of a record in raw form: the offset of its length byte and its width.
struct FieldRef
{
    int offset;
    int width;
};

// The field's stored text trimmed of bytes up to the blank, by the rule every reader follows.
inline std::string_view trimmed(const char* record, FieldRef f)
{
    return FieldText::trimmed(reinterpret_cast<const unsigned char*>(record + f.offset), f.width);
}

// Writes the field's trimmed bytes cut or filled with blanks to width; returns the end.
inline char* putPadded(char* out, const char* record, FieldRef f, int width)
{
    const std::string_view text = trimmed(record, f);
    const std::size_t n = text.size() < std::size_t(width) ? text.size() : std::size_t(width);
    std::memcpy(out, text.data(), n);
    std::memset(out + n, ' ', std::size_t(width) - n);
    return out + width;
}

// True for a byte that a list shows as a blank: a control byte (0 to 31: a line break or a tab
// that another program stored in a field; 127), or one of the five bytes the code page leaves free
// (0x81, 0x8D, 0x8F, 0x90, 0x9D), which decode to control characters and would show as empty
// boxes.
constexpr bool isControl(unsigned char b)
{
    return b < 32 || b == 127 || Cp1252::isFree(b);
}

// The high bit of every byte of the eight in x that may be such a byte: exactly the bytes 0 to 31
// and 0x80 to 0x9F (bits 6 and 5 clear; each shift brings a bit of the same byte to bit 7), and
// 127 (its low seven bits plus one carry into bit 7, never into the next byte). A group of letters
// (the accented ones of 0xC0 to 0xFF too), digits and blanks has none; a group with one is looked
// at byte by byte with isControl, since most bytes of 0x80 to 0x9F are characters (the euro sign,
// the typographic quotes).
constexpr std::uint64_t controlSuspects(std::uint64_t x)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const std::uint64_t low = ~((x << 1) | (x << 2));
    const std::uint64_t del = ((x & ~highs) + ones) & ~x;
    return (low | del) & highs;
}

// Turns every control byte of a list line (isControl) into a blank, so that the line stays one
// line with its columns in place. Such bytes are rare: the line is looked at eight bytes at a
// time, and only a group with a suspect is looked at byte by byte.
inline void blankControls(char* line, std::size_t length)
{
    const auto blank = [](char& c) {
        if (isControl(static_cast<unsigned char>(c)))
            c = ' ';
    };
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t x;
        std::memcpy(&x, line + i, 8);
        if (controlSuspects(x))
            for (std::size_t j = i; j < i + 8; ++j)
                blank(line[j]);
    }
    for (; i < length; ++i)
        blank(line[i]);
}

template <std::size_t N> char* putLiteral(char* out, const char (&literal)[N])
{
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}

// True when the field, trimmed, is exactly "Sì" (capital S, accented i).
inline bool isSi(const char* record, FieldRef f)
{
    return trimmed(record, f) == std::string_view("S\xEC", 2); // Windows-1252
}

// One criterion in use: the box's text as typed, matched lower-cased (A to Z only) anywhere in
// the field's trimmed, lower-cased text. Every character stands for itself.
class Criterion
{
public:
    Criterion(FieldRef field, const QString& typed);
    bool matches(const char* record) const;

private:
    FieldRef m_field;
    QByteArray m_key;       // Windows-1252, lower-cased
    bool m_possible = true; // false when the text holds a character no field can hold
};

// The criteria in use among the box texts (those not empty after trimming); fields[i] is the
// field of box i.
QList<Criterion> criteria(std::span<const FieldRef> fields, std::span<const QString> boxes);

// True when every criterion accepts the record (also when there are none).
bool matchesAll(const QList<Criterion>& criteria, const char* record);

// Records per read of a scan: about half a megabyte, so that the block just read is still in the
// processor's cache while the lines are built from it (a larger block is read no faster, and its
// records have left the cache by the time they are looked at).
constexpr qint32 scanRecords(qint64 recordSize)
{
    constexpr qint64 bytes = 512 * 1024;
    return recordSize >= bytes ? 1 : qint32(bytes / recordSize);
}

// Reads the whole file in blocks of scanRecords records, in file order. For every record that
// accept() takes, lineLength(record) bytes are appended to out for its record number (1-based)
// and writeLine(out, record) fills them. Throws RecordFileError; the lines appended before a
// failure stay in out.
template <class Accept, class Length, class Write>
void scan(RecordFile& file, Accept accept, Length lineLength, Write writeLine, ResultLines& out)
{
    const qint32 count = file.count();
    const qint64 size = file.recordSize();
    const qint32 perRead = scanRecords(size);
    QByteArray buffer;
    for (qint32 index = 0; index < count;) {
        const qint32 got = file.readBlock(index, perRead, buffer);
        if (got <= 0)
            break;
        const char* data = buffer.constData();
        for (qint32 i = 0; i < got; ++i) {
            const char* record = data + qint64(i) * size;
            if (accept(record))
                writeLine(out.appendLine(lineLength(record), index + i + 1), record);
        }
        index += got;
    }
}

} // namespace RecordScan
