#pragma once

#include <QString>

// The scrambling of the stored access password: each character's low 8 bits are XORed with the
// high byte of a 16-bit key that is fed back with the scrambled byte. At most 255 characters
// take part (the character counter is 8 bits wide).
class TCrypt
{
public:
    // Two upper-case hexadecimal digits per character.
    static QString Encripta(const QString& text);
    // The text back from its hexadecimal form; a last odd digit is ignored. Throws RuntimeError
    // on a pair that is not a hexadecimal number, before producing anything.
    static QString Desencripta(const QString& hex);
};
