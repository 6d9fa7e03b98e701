/*
 * Turns raw Database.pro records into fixed-width list lines. It runs the record search and the
 * flagged scan through RecordScan, handing it a record filter, a line writer and a line-length
 * function. Field references pair a byte offset into TSchedaDatabase with the stored width, so
 * RecordScan reads fields straight from each record's bytes.
 */
#include "archive/RecordList.h"

#include "platform/Cp1252.h"

#include <cstddef>

using RecordScan::putLiteral;
using RecordScan::putPadded;

namespace {

constexpr RecordList::FieldRef field(std::size_t offset, int width)
{
    return {int(offset), width};
}

const RecordList::FieldRef kCampo01 = field(offsetof(TSchedaDatabase, Campo01), 50);
const RecordList::FieldRef kCampo02 = field(offsetof(TSchedaDatabase, Campo02), 50);
const RecordList::FieldRef kCampo03 = field(offsetof(TSchedaDatabase, Campo03), 50);
const RecordList::FieldRef kCliente = field(offsetof(TSchedaDatabase, Cliente), 50);
const RecordList::FieldRef kRecapito = field(offsetof(TSchedaDatabase, Recapito), 50);
const RecordList::FieldRef kCodFisc = field(offsetof(TSchedaDatabase, CodFisc), 16);
const RecordList::FieldRef kSegnala = field(offsetof(TSchedaDatabase, Segnala), 2);

// The line in the record's own code page, lineLength bytes.
void writeLine(char* line, const char* record)
{
    // The pieces add up to lineLength: 26 + 2 + 26 + 2 + 26 + 26 + 7 + 15 + 7 + 16 = 153. Cliente
    // follows Campo03 with no separator. Changing any width or literal here needs lineLength
    // changed with it.
    char* p = putPadded(line, record, kCampo01, 26);
    p = putLiteral(p, "  ");
    p = putPadded(p, record, kCampo02, 26);
    p = putLiteral(p, "  ");
    p = putPadded(p, record, kCampo03, 26);
    p = putPadded(p, record, kCliente, 26);
    p = putLiteral(p, "  Tel. ");
    p = putPadded(p, record, kRecapito, 15);
    p = putLiteral(p, "  C.F. ");
    putPadded(p, record, kCodFisc, 16);
    RecordScan::blankControls(line, RecordList::lineLength);
}

qsizetype fixedLength(const char*)
{
    return RecordList::lineLength;
}

} // namespace

const std::array<RecordList::FieldRef, 10> RecordList::searchFields = {
    kCampo01,
    kCampo02,
    kCampo03,
    field(offsetof(TSchedaDatabase, Campo04), 50),
    field(offsetof(TSchedaDatabase, Campo05), 50),
    field(offsetof(TSchedaDatabase, Campo06), 50),
    kCliente,
    field(offsetof(TSchedaDatabase, ComuneRes), 50),
    kCodFisc,
    field(offsetof(TSchedaDatabase, PartitaIva), 11),
};

QString RecordList::line(const char* record)
{
    // The buffer holds no terminator; the line is decoded with its explicit length.
    char bytes[lineLength];
    writeLine(bytes, record);
    return Cp1252::decode(bytes, lineLength);
}

QString RecordList::line(const TSchedaDatabase& record)
{
    return line(reinterpret_cast<const char*>(&record));
}

QList<RecordList::Criterion> RecordList::criteria(std::span<const QString> boxes)
{
    return RecordScan::criteria(searchFields, boxes);
}

bool RecordList::flagged(const char* record)
{
    return RecordScan::isSi(record, kSegnala);
}

ResultLines RecordList::search(RecordFile& file, const QList<Criterion>& criteria)
{
    ResultLines out;
    // With no criteria every record yields a line, so the sizes are known in advance: file.count()
    // lines of lineLength characters each. For example, 1,000 records reserve 1,000 lines and
    // 153,000 characters.
    if (criteria.isEmpty())
        out.reserve(file.count(), qsizetype(file.count()) * lineLength);
    RecordScan::scan(
        file, [&criteria](const char* record) { return RecordScan::matchesAll(criteria, record); },
        fixedLength, writeLine, out);
    return out;
}

void RecordList::flaggedLines(RecordFile& file, ResultLines& found)
{
    RecordScan::scan(file, flagged, fixedLength, writeLine, found);
}
