/*
 * Turns a password into hexadecimal text and back. Both directions start from the same key and
 * advance it from the scrambled byte, so they walk the same key sequence. Because XOR undoes
 * itself, Desencripta returns what Encripta was given, as far as low bytes go.
 */
#include "shell/TCrypt.h"

#include "platform/Guard.h"

#include <QList>
#include <cstdint>

namespace {
constexpr std::uint16_t kStartKey = 0x0B3E;
constexpr std::uint16_t kMultiplier = 0xF3A1;
constexpr std::uint16_t kIncrement = 0x4F25;

// Modulo 65536, computed unsigned: in int the product overflows once the sum passes 34,431.
std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambled)
{
    const std::uint32_t sum = std::uint32_t(scrambled) + key;
    return static_cast<std::uint16_t>(sum * kMultiplier + kIncrement);
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}
} // namespace

QString TCrypt::Encripta(const QString& text)
{
    static const char digits[] = "0123456789ABCDEF";
    const std::uint8_t n = static_cast<std::uint8_t>(text.size());
    QString out;
    out.reserve(2 * n);
    std::uint16_t key = kStartKey;
    for (int i = 0; i < n; ++i) {
        // Only the low byte of each character is used. For example, 'A' (0x41) XORed with the
        // starting key's high byte 0x0B gives 0x4A, written as "4A".
        const auto b = static_cast<std::uint8_t>(text.at(i).unicode() & 0xFF);
        const auto c = static_cast<std::uint8_t>(b ^ (key >> 8));
        out += QLatin1Char(digits[c >> 4]);
        out += QLatin1Char(digits[c & 0x0F]);
        // The key advances from the scrambled byte, not the plain one, because that is the byte
        // Desencripta has in hand before it unscrambles.
        key = nextKey(key, c);
    }
    return out;
}

QString TCrypt::Desencripta(const QString& hex)
{
    // Reads whole pairs only: five digits give two characters.
    const std::uint8_t n = static_cast<std::uint8_t>(hex.size() / 2);
    QList<std::uint8_t> scrambled;
    scrambled.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int hi = hexValue(hex.at(2 * i));
        const int lo = hexValue(hex.at(2 * i + 1));
        if (hi < 0 || lo < 0)
            throw RuntimeError(
                QStringLiteral("'%1' non è un valore esadecimale valido.").arg(hex.mid(2 * i, 2)));
        scrambled.append(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    QString out;
    out.reserve(n);
    std::uint16_t key = kStartKey;
    for (std::uint8_t c : scrambled) {
        // Each scrambled byte gives back one character between U+0000 and U+00FF, so a character
        // beyond that range comes back different from the one encoded.
        out += QChar(char16_t(c ^ (key >> 8)));
        key = nextKey(key, c);
    }
    return out;
}
