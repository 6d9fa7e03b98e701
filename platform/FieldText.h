#pragma once

#include <cstddef>
#include <string_view>

// The one reading rule of a record text field (a length byte, then width bytes of Windows-1252
// text), shared by the record decoder, the scans behind the searches and lists, and the export
// grid. Inline, so that the scans read their fields without a call.
namespace FieldText {

// The field's stored text with the bytes up to the blank trimmed at both ends. A length byte
// over the width reads as the width: a damaged length never reaches into the next field.
// Windows-1252 keeps the codes 0 to 32 where Unicode has them, so trimming the bytes trims the
// decoded text alike.
inline std::string_view trimmed(const unsigned char* field, int width)
{
    const int stored = field[0] > width ? width : field[0];
    const char* text = reinterpret_cast<const char*>(field + 1);
    int begin = 0;
    int end = stored;
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return {text + begin, std::size_t(end - begin)};
}

} // namespace FieldText
