/*
 * Implements the identifier checks as stateless text functions. The tax code sums table values
 * over fifteen characters and compares a letter, and the VAT number sums its digits with every
 * second one doubled. A card number runs a Luhn test whose result and prefix pick a type. An IBAN
 * is rearranged, its letters turned into numbers, and the result reduced modulo 97 in chunks.
 */
#include "validators/Checks.h"

#include "platform/Guard.h"
#include "platform/Text.h"

#include <QStringList>

#include <array>
#include <cstdint>

namespace {

// Tax code conversion tables, indexed by character code minus '0': the digits, the seven
// characters ':' to '@' (which count 0), then the letters A to Z.
// clang-format off
constexpr std::array<std::uint8_t, 43> kDispari = {
    1,  0,  5,  7,  9,  13, 15, 17, 19, 21,                                     // 0..9
    0,  0,  0,  0,  0,  0,  0,                                                  // : ; < = > ? @
    1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18, 20, 11, 3,  6,  8,  12, // A..S
    14, 16, 10, 22, 25, 24, 23};                                                // T..Z
constexpr std::array<std::uint8_t, 43> kPari = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,                                      // 0..9
    0,  0,  0,  0,  0,  0,  0,                                                  // : ; < = > ? @
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, // A..S
    19, 20, 21, 22, 23, 24, 25};                                                // T..Z

constexpr Checks::UfficioIva kUffici[] = {
    {"001", "Torino"}, {"002", "Vercelli"}, {"003", "Novara"}, {"004", "Cuneo"},
    {"005", "Asti"}, {"006", "Alessandria"}, {"007", "Aosta"}, {"008", "Imperia"},
    {"009", "Savona"}, {"010", "Genova 1"}, {"011", "La Spezia"}, {"012", "Varese"},
    {"013", "Como"}, {"014", "Sondrio"}, {"015", "Milano 1"}, {"016", "Bergamo"},
    {"017", "Brescia 1"}, {"018", "Pavia"}, {"019", "Cremona"}, {"020", "Mantova"},
    {"021", "Bolzano"}, {"022", "Trento"}, {"023", "Verona"}, {"024", "Vicenza"},
    {"025", "Belluno"}, {"026", "Treviso"}, {"027", "Venezia"}, {"028", "Padova"},
    {"029", "Rovigo"}, {"030", "Udine"}, {"031", "Gorizia"}, {"032", "Trieste"},
    {"033", "Piacenza"}, {"034", "Parma"}, {"035", "Reggio Emilia"}, {"036", "Modena"},
    {"037", "Bologna 1"}, {"038", "Ferrara"}, {"039", "Ravenna"}, {"040", "Forlì"},
    {"041", "Pesaro"}, {"042", "Ancona"}, {"043", "Macerata"}, {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"}, {"046", "Lucca"}, {"047", "Pistoia"}, {"048", "Firenze 1"},
    {"049", "Livorno"}, {"050", "Pisa"}, {"051", "Arezzo"}, {"052", "Siena"},
    {"053", "Grosseto"}, {"054", "Perugia"}, {"055", "Terni"}, {"056", "Viterbo"},
    {"057", "Rieti"}, {"058", "Roma 1"}, {"059", "Latina"}, {"060", "Frosinone"},
    {"061", "Caserta"}, {"062", "Benevento"}, {"063", "Napoli 1"}, {"064", "Avellino"},
    {"065", "Salerno"}, {"066", "Aquila"}, {"067", "Teramo"}, {"068", "Pescara"},
    {"069", "Chieti"}, {"070", "Campobasso"}, {"071", "Foggia"}, {"072", "Bari"},
    {"073", "Taranto"}, {"074", "Brindisi"}, {"075", "Lecce"}, {"076", "Potenza"},
    {"077", "Matera"}, {"078", "Cosenza"}, {"079", "Catanzaro"}, {"080", "Reggio Calabria"},
    {"081", "Trapani"}, {"082", "Palermo"}, {"083", "Messina"}, {"084", "Agrigento"},
    {"085", "Caltanissetta"}, {"086", "Enna"}, {"087", "Catania"}, {"088", "Ragusa"},
    {"089", "Siracusa"}, {"090", "Sassari"}, {"091", "Nuoro"}, {"092", "Cagliari"},
    {"093", "Pordenone"}, {"094", "Isernia"}, {"095", "Oristano"}, {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"}, {"098", "Brescia 2"}, {"099", "Chiavari (Genova 2)"}, {"100", "Roma 2"},
    {"101", "Bologna 2"}, {"102", "Napoli 2"}, {"120", "Bologna 2"}, {"121", "Napoli 2"},
};
// The build fails if the table stops holding the 104 rows the header promises.
static_assert(std::size(kUffici) == 104);
// clang-format on

bool isDigit(QChar c)
{
    // This accepts only ASCII digits, so code minus '0' is always 0 to 9 in the arithmetic below.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool Checks::CheckCF(const QString& code)
{
    if (code.size() != 16)
        throw SilentAbort{};
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        // '0' gives index 0, 'A' gives 17 and 'Z' gives 42, the last index; lower-case letters and
        // anything above 'Z' fall outside the tables.
        const int index = int(code.at(i).unicode()) - '0';
        if (index < 0 || index >= int(kDispari.size()))
            return false; // no value in the tables: the code cannot be right
        // Indices 0, 2 … 14 read kDispari and 1, 3 … 13 read kPari. The check character is 'A'
        // plus sum modulo 26, so a sum of 27 requires 'B'.
        sum += (i % 2 == 0) ? kDispari[index] : kPari[index];
    }
    return code.at(15) == QChar(char16_t(u'A' + sum % 26));
}

bool Checks::CheckPIVA(const QString& number)
{
    if (number.size() != 11)
        return false;
    for (QChar c : number)
        if (!isDigit(c))
            return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const int digit = number.at(i).unicode() - '0';
        if (i % 2 == 0) {
            sum += digit;
        } else {
            // Doubled digits add the two digits of the product, so 8 counts as 7. For 1234567890
            // the sum is 47, giving check digit 3.
            const int doubled = 2 * digit;
            sum += doubled / 10 + doubled % 10;
        }
    }
    int c = sum % 10;
    if (c != 0)
        c = 10 - c;
    return number.at(10) == QChar(char16_t(u'0' + c));
}

const Checks::UfficioIva* Checks::ufficiIva(qsizetype* count)
{
    if (count)
        *count = qsizetype(std::size(kUffici));
    return kUffici;
}

QString Checks::nomeUfficioIva(const QString& codice)
{
    QString nome;
    // The loop runs to the end without stopping at a match. Each code appears once, though two
    // names appear under two codes each.
    for (const UfficioIva& row : kUffici)
        if (codice == QLatin1String(row.codice))
            nome = QString::fromUtf8(row.nome);
    return nome;
}

QString Checks::MidStr(const QString& text, quint16 first, quint16 count)
{
    // A first of 0 or past the end gives empty; a count running past the end is cut short by mid.
    if (first < 1 || first > text.size())
        return {};
    return text.mid(first - 1, count);
}

QString Checks::LeftStr(const QString& text, quint16 count)
{
    return text.left(count);
}

int Checks::Vc(const QString& number)
{
    QString digits;
    // Non-digits among the first 20 characters are skipped, so blanks or dashes between groups do
    // not matter.
    for (QChar c : LeftStr(number, 20))
        if (isDigit(c))
            digits.append(c);
    if (digits.isEmpty())
        return 0;
    int sum = 0;
    bool doubled = true; // the digit just left of the last one is doubled
    // Right to left from the second-to-last digit, every other digit is doubled, and 9 is
    // subtracted from products of 10 or more. For 4111111111111111 the sum is 29, so the expected
    // last digit is 1 and it passes, giving '4' - '2' = 2.
    for (qsizetype i = digits.size() - 2; i >= 0; --i, doubled = !doubled) {
        int value = digits.at(i).unicode() - '0';
        if (doubled) {
            value *= 2;
            if (value >= 10)
                value -= 9;
        }
        sum += value;
    }
    const int expected = (10 - sum % 10) % 10;
    if (digits.back().unicode() - '0' != expected)
        return 0;
    // Leading digits 3 to 6 give 1 to 4, the values tipoCarta knows. A leading 2 gives 0, the same
    // as a failure.
    return digits.front().unicode() - '2';
}

QString Checks::tipoCarta(int vc, const QString& prefisso)
{
    struct Tipo
    {
        int vc;
        const char* prefissi; // blank-separated; empty for any
        const char* nome;
    };
    static constexpr Tipo kTipi[] = {
        {1, "30 36 38", "Diner's Club / Carte Blanche"},
        {1, "34 37", "American Express"},
        {1, "31 33 35", "JCB"},
        {2, "", "Visa"},
        {3, "", "MasterCard"},
        {4, "", "Discover"},
    };
    // The first row whose result matches and whose prefix list is empty or holds the prefix wins,
    // so result 1 with prefix 32 finds no row.
    for (const Tipo& tipo : kTipi) {
        if (tipo.vc != vc)
            continue;
        const QString prefissi = QLatin1String(tipo.prefissi);
        if (prefissi.isEmpty() || prefissi.split(QLatin1Char(' ')).contains(prefisso))
            return QLatin1String(tipo.nome);
    }
    return {};
}

QString Checks::ChangeAlpha(const QString& text)
{
    QString result;
    result.reserve(text.size() * 2);
    for (QChar c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            result += QString::number(c.unicode() - 'A' + 10);
        else
            result += c;
    }
    return result;
}

int Checks::CalculateDigits(const QString& text)
{
    QString s = Text::upper(text);
    const qsizetype iban = s.indexOf(QLatin1String("IBAN"));
    // Only the first "IBAN" is removed; then the first four characters move to the end, so 12AB34
    // becomes 3412AB and then 34121011.
    if (iban >= 0)
        s.remove(iban, 4);
    s.append(s.left(4));
    s.remove(0, 4);
    s = ChangeAlpha(s);

    int remainder = 0;
    qsizetype position = 0;
    qsizetype chunk = 9;
    QString carry;
    // An empty text skips the loop and gives 0, which CheckIBAN rejects.
    while (position < s.size()) {
        chunk = qMin(chunk, s.size());
        carry += s.mid(position, chunk);
        // At most nine digits (a two-digit remainder and seven more), so it fits in an int.
        int value = 0;
        for (QChar c : carry) {
            if (!isDigit(c))
                return 0;
            value = value * 10 + (c.unicode() - '0');
        }
        remainder = value % 97;
        position += chunk;
        carry = QString::number(remainder);
        // The carried remainder plus the next chunk make at most nine digits, so a remainder of 42
        // leaves room for 7 new digits.
        chunk = 9 - carry.size();
    }
    return remainder;
}

bool Checks::CheckIBAN(const QString& iban)
{
    QString s = iban;
    s.remove(QLatin1Char(' '));
    return CalculateDigits(s) == 1;
}
