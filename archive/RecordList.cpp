#include "archive/RecordList.h"

#include "platform/Cp1252.h"
#include "platform/Text.h"

#include <cstddef>
#include <cstring>
#include <string_view>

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

// The stored text of a field, trimmed of bytes up to the blank: Windows-1252 keeps the codes
// 0 to 32 where Unicode has them, so trimming bytes trims the decoded text alike.
std::string_view trimmedField(const char* record, RecordList::FieldRef f)
{
    const auto* p = reinterpret_cast<const unsigned char*>(record + f.offset);
    int length = p[0] > f.width ? f.width : p[0];
    const char* text = record + f.offset + 1;
    int start = 0;
    while (start < length && static_cast<unsigned char>(text[start]) <= 32)
        ++start;
    while (length > start && static_cast<unsigned char>(text[length - 1]) <= 32)
        --length;
    return {text + start, std::size_t(length - start)};
}

// Writes the field's trimmed bytes cut or filled with blanks to width; returns the end.
char* putPadded(char* out, const char* record, RecordList::FieldRef f, int width)
{
    const std::string_view text = trimmedField(record, f);
    const std::size_t n = text.size() < std::size_t(width) ? text.size() : std::size_t(width);
    std::memcpy(out, text.data(), n);
    std::memset(out + n, ' ', std::size_t(width) - n);
    return out + width;
}

template <std::size_t N> char* putLiteral(char* out, const char (&literal)[N])
{
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}

// The line in the record's own code page, lineLength bytes.
void writeLine(char* p, const char* record)
{
    p = putPadded(p, record, kCampo01, 26);
    p = putLiteral(p, "  ");
    p = putPadded(p, record, kCampo02, 26);
    p = putLiteral(p, "  ");
    p = putPadded(p, record, kCampo03, 26);
    p = putPadded(p, record, kCliente, 26);
    p = putLiteral(p, "  Tel. ");
    p = putPadded(p, record, kRecapito, 15);
    p = putLiteral(p, "  C.F. ");
    putPadded(p, record, kCodFisc, 16);
}

inline char lowered(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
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
    char bytes[lineLength];
    writeLine(bytes, record);
    return Cp1252::decode(bytes, lineLength);
}

QString RecordList::line(const TSchedaDatabase& record)
{
    return line(reinterpret_cast<const char*>(&record));
}

RecordList::Criterion::Criterion(FieldRef field, const QString& typed) : m_field(field)
{
    const QString key = Text::lower(typed);
    m_key = Cp1252::encode(key);
    // A character outside the code page can never be in a stored field.
    m_possible = Cp1252::decode(m_key) == key;
}

bool RecordList::Criterion::matches(const char* record) const
{
    if (!m_possible)
        return false;
    const std::string_view text = trimmedField(record, m_field);
    if (std::size_t(m_key.size()) > text.size())
        return false;
    char folded[256];
    for (std::size_t i = 0; i < text.size(); ++i)
        folded[i] = lowered(text[i]);
    return std::string_view(folded, text.size())
               .find(std::string_view(m_key.constData(), std::size_t(m_key.size()))) !=
           std::string_view::npos;
}

QList<RecordList::Criterion> RecordList::criteria(const std::array<QString, 10>& boxes)
{
    QList<Criterion> out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!Text::trim(boxes[i]).isEmpty())
            out.append(Criterion(searchFields[i], boxes[i]));
    return out;
}

bool RecordList::flagged(const char* record)
{
    // "Sì" in Windows-1252: 53 EC.
    return trimmedField(record, kSegnala) == std::string_view("S\xEC", 2);
}

namespace {
template <class Accept> void scan(RecordFile& file, Accept accept, ResultLines& out)
{
    const qint32 count = file.count();
    const qint64 size = file.recordSize();
    QByteArray buffer;
    for (qint32 index = 0; index < count;) {
        const qint32 got = file.readBlock(index, RecordList::blockRecords, buffer);
        if (got <= 0)
            break;
        const char* data = buffer.constData();
        for (qint32 i = 0; i < got; ++i) {
            const char* record = data + qint64(i) * size;
            if (accept(record))
                writeLine(out.appendLine(RecordList::lineLength, index + i + 1), record);
        }
        index += got;
    }
}
} // namespace

ResultLines RecordList::search(RecordFile& file, const QList<Criterion>& criteria)
{
    ResultLines out;
    if (criteria.isEmpty())
        out.reserve(file.count(), qsizetype(file.count()) * lineLength);
    scan(
        file,
        [&criteria](const char* record) {
            for (const Criterion& c : criteria)
                if (!c.matches(record))
                    return false;
            return true;
        },
        out);
    return out;
}

void RecordList::flaggedLines(RecordFile& file, ResultLines& found)
{
    scan(
        file, [](const char* record) { return flagged(record); }, found);
}
