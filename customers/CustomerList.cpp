/*
 * Builds the customer register's result lines and its two scans, reading fields straight from the
 * raw bytes of each Clienti.pro record. FIELD turns a TSchedaCliente member into its byte offset
 * and width, so no record is decoded to be tested. Line, chosen by its last column, first gives
 * the exact length of a line and then writes it into a caller's buffer. search feeds
 * RecordScan::scan the note-ending form with a criteria filter, and recontactLines the
 * pending-matters form with the recontact flag. line() decodes one such line from Cp1252 into a
 * QString.
 */
#include "customers/CustomerList.h"

#include "platform/Cp1252.h"

#include <cstddef>

using RecordScan::putLiteral;
using RecordScan::putPadded;

namespace {

#define FIELD(member)                                                                                        \
    RecordScan::FieldRef                                                                                     \
    {                                                                                                        \
        int(offsetof(TSchedaCliente, member)), decltype(TSchedaCliente::member)::width                       \
    }

const RecordScan::FieldRef kCliente = FIELD(Cliente);
const RecordScan::FieldRef kRecapito = FIELD(Recapito);
const RecordScan::FieldRef kOccupazione = FIELD(Occupazione);
const RecordScan::FieldRef kProdotti = FIELD(Prodotti);
const RecordScan::FieldRef kQuestioni = FIELD(Questioni);
const RecordScan::FieldRef kNote = FIELD(Note);
const RecordScan::FieldRef kRicontatta = FIELD(Ricontatta);

// The line in the record's own code page: the fixed part, then the last column's trimmed text.
template <RecordScan::FieldRef const& Last> struct Line
{
    // Only the last column varies: the padded columns and the literals make up fixedLength, so a
    // line's size is known before a byte of it is written.
    static qsizetype length(const char* record)
    {
        return CustomerList::fixedLength + qsizetype(RecordScan::trimmed(record, Last).size());
    }
    // line must have room for length(record) bytes. No terminator is written, and control
    // characters anywhere in the written span are blanked after the last column is copied.
    static void write(char* line, const char* record)
    {
        char* p = putPadded(line, record, kCliente, 26);
        p = putLiteral(p, "  Tel. ");
        p = putPadded(p, record, kRecapito, 15);
        p = putLiteral(p, "  ");
        p = putPadded(p, record, kOccupazione, 25);
        p = putLiteral(p, "  Prod. ");
        p = putPadded(p, record, kProdotti, 30);
        p = putLiteral(p, "  ");
        const std::string_view last = RecordScan::trimmed(record, Last);
        std::memcpy(p, last.data(), last.size());
        RecordScan::blankControls(line, std::size_t(p - line) + last.size());
    }
};
using NoteLine = Line<kNote>;
using QuestioniLine = Line<kQuestioni>;

} // namespace

const std::array<RecordScan::FieldRef, 10> CustomerList::searchFields = {
    kCliente,     FIELD(ComuneRes), FIELD(PartitaIva), FIELD(CodFisc), FIELD(Documento),
    kOccupazione, kProdotti,        FIELD(Zona),       kQuestioni,     kNote,
};
#undef FIELD

QString CustomerList::line(const char* record, LastColumn last)
{
    char bytes[maxLength];
    qsizetype length;
    if (last == LastColumn::Note) {
        length = NoteLine::length(record);
        NoteLine::write(bytes, record);
    } else {
        length = QuestioniLine::length(record);
        QuestioniLine::write(bytes, record);
    }
    return Cp1252::decode(bytes, length);
}

QString CustomerList::line(const TSchedaCliente& record, LastColumn last)
{
    return line(reinterpret_cast<const char*>(&record), last);
}

QList<CustomerList::Criterion> CustomerList::criteria(std::span<const QString> boxes)
{
    return RecordScan::criteria(searchFields, boxes);
}

// This tests the Ricontatta field of the raw record, and the same function serves as the filter of
// recontactLines.
bool CustomerList::toRecontact(const char* record)
{
    return RecordScan::isSi(record, kRicontatta);
}

ResultLines CustomerList::search(RecordFile& file, const QList<Criterion>& criteria)
{
    ResultLines out;
    // With no criteria every record matches, so room for file.count() lines of at most maxLength
    // bytes each is reserved at once.
    if (criteria.isEmpty())
        out.reserve(file.count(), qsizetype(file.count()) * maxLength); // pages only touched as used
    RecordScan::scan(
        file, [&criteria](const char* record) { return RecordScan::matchesAll(criteria, record); },
        NoteLine::length, NoteLine::write, out);
    return out;
}

void CustomerList::recontactLines(RecordFile& file, ResultLines& found)
{
    // The lines go into the caller's found and end with the pending matters instead of the notes;
    // only records whose recontact flag passes toRecontact are written.
    RecordScan::scan(file, toRecontact, QuestioniLine::length, QuestioniLine::write, found);
}
