#pragma once

#include <QString>
#include <QtGlobal>

// The identifier checks: pure text operations, no widget code. The check dialogs call them and
// so can anything else that needs a verdict.
namespace Checks {

// Italian personal tax code: true when the 16th character is the check character computed
// from the first fifteen. The caller passes the text already upper-cased; it is not trimmed.
// A text whose length is not 16 ends the calling action quietly (throws SilentAbort).
// A character outside '0'..'Z' among the first fifteen makes the code wrong.
bool CheckCF(const QString& code);

// Italian VAT number: eleven digits whose last is the check digit. Never throws: another
// length or any non-digit gives false.
bool CheckPIVA(const QString& number);

// One row of the VAT office table.
struct UfficioIva
{
    const char* codice;
    const char* nome; // UTF-8
};
// The 104 issuing offices in their fixed order (001 to 102, then 120 and 121).
const UfficioIva* ufficiIva(qsizetype* count);
// The office that issued the code: every row is compared, the last match wins; empty when
// no row holds the code.
QString nomeUfficioIva(const QString& codice);

// The part of the text from the 1-based position first, at most count characters.
QString MidStr(const QString& text, quint16 first, quint16 count);
// The first count characters of the text (the whole text when it is shorter).
QString LeftStr(const QString& text, quint16 count);

// Payment card number: Luhn check on the digits among the first 20 characters. 0 when it
// fails (or there is no digit); otherwise the first digit's code minus the code of '2'.
int Vc(const QString& number);
// The card type of a passing number, from its check result and the first two characters of
// the trimmed number; empty when the pair names no type.
QString tipoCarta(int vc, const QString& prefisso);

// Every capital A..Z replaced by its number, A = "10" ... Z = "35"; other characters stay.
QString ChangeAlpha(const QString& text);
// IBAN remainder modulo 97 of the rearranged, letter-converted text; 0 when the text cannot
// be read as a number.
int CalculateDigits(const QString& text);
// True when the IBAN without its blanks has the remainder 1.
bool CheckIBAN(const QString& iban);

} // namespace Checks
