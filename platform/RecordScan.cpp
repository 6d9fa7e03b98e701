/*
 * Builds search criteria from the texts typed in the boxes and tests raw records against them.
 * criteria() keeps one Criterion for each box that is not blank after trimming. matchesAll() then
 * requires each criterion to find its key somewhere inside its field's trimmed text, which is
 * folded to lower case byte by byte.
 */
#include "platform/RecordScan.h"

#include "platform/Cp1252.h"
#include "platform/Text.h"

namespace {

inline char lowered(char c)
{
    // Only the ASCII letters A to Z are folded here, so accented capitals of the code page stay as
    // stored and match only a key holding the same bytes.
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

} // namespace

RecordScan::Criterion::Criterion(FieldRef field, const QString& typed) : m_field(field)
{
    const QString key = Text::lower(typed);
    m_key = Cp1252::encode(key);
    // A character outside the code page can never be in a stored field.
    m_possible = Cp1252::decode(m_key) == key;
}

bool RecordScan::Criterion::matches(const char* record) const
{
    if (!m_possible)
        return false;
    const std::string_view text = trimmed(record, m_field);
    // A key longer than the field's trimmed text cannot occur in it, so such a record is refused
    // without folding a single byte.
    if (std::size_t(m_key.size()) > text.size())
        return false;
    char folded[256];
    for (std::size_t i = 0; i < text.size(); ++i)
        folded[i] = lowered(text[i]);
    return std::string_view(folded, text.size())
               .find(std::string_view(m_key.constData(), std::size_t(m_key.size()))) !=
           std::string_view::npos;
}

QList<RecordScan::Criterion> RecordScan::criteria(std::span<const FieldRef> fields,
                                                  std::span<const QString> boxes)
{
    QList<Criterion> out;
    for (std::size_t i = 0; i < boxes.size() && i < fields.size(); ++i)
        if (!Text::trim(boxes[i]).isEmpty())
            out.append(Criterion(fields[i], boxes[i]));
    return out;
}

bool RecordScan::matchesAll(const QList<Criterion>& criteria, const char* record)
{
    for (const Criterion& c : criteria)
        if (!c.matches(record))
            return false;
    return true;
}
