#include "platform/Cp1252.h"

#include <array>

namespace {
// Bytes 0x80..0x9F. The five bytes the code page leaves free map to the control characters
// of the same number, so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of a character, or -1 when the code page lacks it.
int byteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return int(0x80 + i);
    return -1;
}

char encodeOne(char32_t c)
{
    const int b = byteOf(c);
    return b < 0 ? '?' : static_cast<char>(b);
}
} // namespace

bool Cp1252::holds(char32_t c)
{
    return byteOf(c) >= 0;
}

QStringList Cp1252::missing(const QString& text)
{
    QStringList found;
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units)
        if (!holds(characterAt(text, i, &units)) && !found.contains(text.mid(i, units)))
            found << text.mid(i, units);
    return found;
}

QByteArray Cp1252::encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units)
        out.append(encodeOne(characterAt(text, i, &units)));
    return out;
}

QString Cp1252::decode(const char* bytes, qsizetype length)
{
    QString out(length, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return out;
}
