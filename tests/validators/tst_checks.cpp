/*
 * Tests the pure check routines from Checks without a GUI. They cover the tax code check letter,
 * the VAT number check digit and its office table lookup, the 1-based substring helpers, the card
 * checksum and type, letter expansion, the mod-97 remainder and the full IBAN check. Most tests
 * are table driven: a _data function holds rows and the matching slot compares one call per row.
 * checkCF_data also generates rows that cover every character in both odd and even positions.
 */
#include "platform/Guard.h"
#include "validators/Checks.h"

#include <QtTest>

using namespace Checks;

class TestChecks : public QObject
{
    Q_OBJECT

private slots:
    void checkCF_data();
    void checkCF();
    void checkCFOtherLengthAbortsQuietly_data();
    void checkCFOtherLengthAbortsQuietly();
    void checkPIVA_data();
    void checkPIVA();
    void ufficioIva_data();
    void ufficioIva();
    void officeTableOrder();
    void midAndLeft();
    void cardNumber_data();
    void cardNumber();
    void changeAlpha();
    void calculateDigits_data();
    void calculateDigits();
    void checkIBAN_data();
    void checkIBAN();
};

void TestChecks::checkCF_data()
{
    // clang-format off
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("published example") << "RSSMRA85T10A562S" << true;
    QTest::newRow("second example") << "MRTMTT91D08F205J" << true;
    QTest::newRow("last character off by one") << "RSSMRA85T10A562T" << false;
    QTest::newRow("one digit changed") << "RSSMRA86T10A562S" << false;
    QTest::newRow("fifteen A then I") << "AAAAAAAAAAAAAAAI" << true;
    QTest::newRow("sixteen A") << "AAAAAAAAAAAAAAAA" << false;
    // The characters between '9' and 'A' in ASCII count 0 wherever they sit, so only the final A
    // carries weight.
    QTest::newRow("fifteen colons then A") << ":::::::::::::::A" << true;
    QTest::newRow("all seven :;<=>?@ count 0") << ":;<=>?@:;<=>?@:A" << true;
    QTest::newRow("digit as check character") << "RSSMRA85T10A5620" << false;
    // CheckCF takes the code as given; upper-casing is left to the dialog box.
    QTest::newRow("lower case is not upper-cased here") << "rssmra85t10a562s" << false;
    QTest::newRow("blank inside") << "RSSMRA85 10A562S" << false;
    QTest::newRow("hyphen inside") << "RSSMRA85-10A562S" << false;
    QTest::newRow("accented letter") << QString::fromUtf8("RSSMRÀ85T10A562S") << false;
    // '[' is the code point just above 'Z' and must be rejected as a check character.
    QTest::newRow("code above Z") << "RSSMRA85T10A562[" << false;
    // clang-format on

    // Every digit and letter once in an odd and once in an even position, in a code whose other
    // characters count 0 ('1' in odd positions, '0' in even ones), with the check letter worked
    // out from the published tables of the tax code.
    struct Value
    {
        // Character, then its values in an odd and in an even position.
        char c;
        int odd, even;
    };
    // clang-format off
    static const Value published[] = {
        {'0', 1, 0},  {'1', 0, 1},  {'2', 5, 2},  {'3', 7, 3},  {'4', 9, 4},  {'5', 13, 5},
        {'6', 15, 6}, {'7', 17, 7}, {'8', 19, 8}, {'9', 21, 9},
        {'A', 1, 0},  {'B', 0, 1},  {'C', 5, 2},  {'D', 7, 3},  {'E', 9, 4},  {'F', 13, 5},
        {'G', 15, 6}, {'H', 17, 7}, {'I', 19, 8}, {'J', 21, 9}, {'K', 2, 10}, {'L', 4, 11},
        {'M', 18, 12}, {'N', 20, 13}, {'O', 11, 14}, {'P', 3, 15}, {'Q', 6, 16}, {'R', 8, 17},
        {'S', 12, 18}, {'T', 14, 19}, {'U', 16, 20}, {'V', 10, 21}, {'W', 22, 22}, {'X', 25, 23},
        {'Y', 24, 24}, {'Z', 23, 25}};
    // clang-format on
    int k = 0;
    // Generates 36 × 2 = 72 rows. Example for k = 0 with 'A' in an odd position: the filler
    // "101010101010101" becomes "A01010101010101", the sum is 1, and the check letter is 'A' + 1 =
    // 'B'.
    for (const Value& v : published) {
        for (const bool odd : {true, false}) {
            QString code;
            for (int position = 1; position <= 15; ++position)
                code += QLatin1Char(position % 2 ? '1' : '0');
            // Spread the character over the positions of its kind: 1, 3 ... 15 or 2, 4 ... 14.
            const int position = odd ? 1 + 2 * (k % 8) : 2 + 2 * (k % 7);
            code[position - 1] = QLatin1Char(v.c);
            // Every filler counts 0, so the sum is this one value (at most 25), and 'A' plus the
            // value is the check letter with no modulo needed.
            code += QLatin1Char(char('A' + (odd ? v.odd : v.even)));
            QTest::addRow("%c in position %d", v.c, position) << code << true;
        }
        // k advances once per character, so the odd and even rows of one character share it.
        ++k;
    }
}

void TestChecks::checkCF()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(CheckCF(code), valid);
}

void TestChecks::checkCFOtherLengthAbortsQuietly_data()
{
    // clang-format off
    QTest::addColumn<QString>("code");
    QTest::newRow("empty") << "";
    QTest::newRow("15") << "RSSMRA85T10A562";
    QTest::newRow("17") << "RSSMRA85T10A562SX";
    // clang-format on
}

void TestChecks::checkCFOtherLengthAbortsQuietly()
{
    QFETCH(QString, code);
    // Codes that are not 16 characters long throw SilentAbort instead of returning false.
    QVERIFY_THROWS_EXCEPTION(SilentAbort, CheckCF(code));
}

void TestChecks::checkPIVA_data()
{
    // clang-format off
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::newRow("published number") << "00488410010" << true;
    QTest::newRow("second number") << "00743110157" << true;
    QTest::newRow("wrong check digit") << "00743110158" << false;
    QTest::newRow("one digit changed") << "00743110257" << false;
    QTest::newRow("eleven zeros") << "00000000000" << true;
    // The 7 sits in a doubled position: 7 × 2 = 14, whose digits add to 5. The check digit is then
    // (10 − 5) % 10 = 5.
    QTest::newRow("doubled 7 adds 1 + 4") << "07000000005" << true;
    QTest::newRow("ten digits") << "0074311015" << false;
    QTest::newRow("twelve digits") << "007431101570" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letter") << "0074311015A" << false;
    QTest::newRow("blank") << "0074311 157" << false;
    QTest::newRow("hyphen") << "0074311-157" << false;
    // Only ASCII digits are accepted, even where Unicode classes the character as a digit.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("0074311015٧") << false;
    // clang-format on
}

void TestChecks::checkPIVA()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(CheckPIVA(number), valid);
}

void TestChecks::ufficioIva_data()
{
    // clang-format off
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("office");
    QTest::newRow("first") << "001" << "Torino";
    QTest::newRow("accented name") << "040" << QString::fromUtf8("Forlì");
    QTest::newRow("102") << "102" << "Napoli 2";
    // Codes 101 and 120 map to the same name; the lookup returns it for each code.
    QTest::newRow("101 and 120 share a name") << "120" << "Bologna 2";
    QTest::newRow("last") << "121" << "Napoli 2";
    QTest::newRow("000 not held") << "000" << "";
    QTest::newRow("103 not held") << "103" << "";
    QTest::newRow("119 not held") << "119" << "";
    QTest::newRow("122 not held") << "122" << "";
    // Codes are matched as text, so "1" does not find the entry stored as "001".
    QTest::newRow("compared as text") << "1" << "";
    // clang-format on
}

void TestChecks::ufficioIva()
{
    QFETCH(QString, code);
    QFETCH(QString, office);
    QCOMPARE(nomeUfficioIva(code), office);
}

// The whole office table, row by row in its order, against the published table in
// data/uffici_iva.txt; every code also finds its own name.
void TestChecks::officeTableOrder()
{
    // FALDORIA_TEST_DATA is a path macro that must be defined at build time. Blank lines and lines
    // starting with '#' are skipped, and every other line is a code, a tab and a name.
    QFile file(QStringLiteral(FALDORIA_TEST_DATA "/uffici_iva.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<QPair<QString, QString>> expected;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1Char('#')))
            expected.append({line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1)});
    // The file must hold exactly 104 offices, so a partial read fails here rather than in the
    // loop.
    QCOMPARE(expected.size(), 104);

    qsizetype count = 0;
    // ufficiIva returns the first row and writes the row count through the pointer.
    const UfficioIva* rows = ufficiIva(&count);
    QCOMPARE(count, expected.size());
    for (qsizetype i = 0; i < count; ++i) {
        // codice is compared as Latin-1 text and nome is decoded as UTF-8, so accented names must
        // match byte-exactly.
        QCOMPARE(QLatin1String(rows[i].codice), expected[i].first);
        QCOMPARE(QString::fromUtf8(rows[i].nome), expected[i].second);
        QCOMPARE(nomeUfficioIva(expected[i].first), expected[i].second);
    }
}

void TestChecks::midAndLeft()
{
    // MidStr counts from 1 and clips the count at the end of the string. A start of 0, or one past
    // the end, gives an empty string.
    QCOMPARE(MidStr("00000001208", 8, 3), QStringLiteral("120"));
    QCOMPARE(MidStr("12345", 4, 3), QStringLiteral("45"));
    QCOMPARE(MidStr("12345", 6, 3), QString());
    QCOMPARE(MidStr("12345", 0, 3), QString());
    QCOMPARE(LeftStr("378282246310005", 2), QStringLiteral("37"));
    // LeftStr returns the whole string when it is shorter than the count.
    QCOMPARE(LeftStr("3", 2), QStringLiteral("3"));
    QCOMPARE(LeftStr("", 2), QString());
}

// When the checksum passes, Vc returns the first digit minus 2: 4 gives 2, 0 gives −2, 9 gives 7.
// A failing checksum, empty input or letters give 0, the same value a passing number starting with
// 2 gets. Only the first 20 characters count, blanks included.
void TestChecks::cardNumber_data()
{
    // clang-format off
    // number as the box holds it; Vc result; type named for it (empty: none)
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("vc");
    QTest::addColumn<QString>("type");
    QTest::newRow("Visa") << "4111111111111111" << 2 << "Visa";
    QTest::newRow("Visa 12 digits") << "400000000002" << 2 << "Visa";
    QTest::newRow("MasterCard") << "5555555555554444" << 3 << "MasterCard";
    QTest::newRow("Discover") << "6011111111111117" << 4 << "Discover";
    QTest::newRow("Amex 37") << "378282246310005" << 1 << "American Express";
    QTest::newRow("Amex 34") << "3400000000000000" << 1 << "American Express";
    QTest::newRow("Diners 30") << "30569309025904" << 1 << "Diner's Club / Carte Blanche";
    QTest::newRow("Diners 36") << "3600000000000008" << 1 << "Diner's Club / Carte Blanche";
    QTest::newRow("Diners 38") << "38520000023237" << 1 << "Diner's Club / Carte Blanche";
    QTest::newRow("JCB 35") << "3530111333300000" << 1 << "JCB";
    QTest::newRow("JCB 31") << "3100000000000003" << 1 << "JCB";
    QTest::newRow("JCB 33") << "3300000000000001" << 1 << "JCB";
    // With Vc 1 (first digit 3), the type depends on the two-character prefix, and 32 and 39 name
    // no type.
    QTest::newRow("3 with prefix 32") << "3200000000000002" << 1 << "";
    QTest::newRow("3 with prefix 39") << "3900000000000005" << 1 << "";
    QTest::newRow("passing, first digit 2") << "2223003122003222" << 0 << "";
    QTest::newRow("passing, first digit 0") << "0000000000000000" << -2 << "";
    QTest::newRow("passing, first digit 1") << "1000000000000008" << -1 << "";
    QTest::newRow("passing, first digit 7") << "7000000000000005" << 5 << "";
    QTest::newRow("passing, first digit 9") << "9000000000000001" << 7 << "";
    QTest::newRow("one digit changed") << "4111111111111121" << 0 << "";
    QTest::newRow("last digit changed") << "4111111111111112" << 0 << "";
    QTest::newRow("single 0") << "0" << -2 << "";
    QTest::newRow("single 5") << "5" << 0 << "";
    QTest::newRow("empty") << "" << 0 << "";
    QTest::newRow("letters only") << "ABCD" << 0 << "";
    QTest::newRow("groups with blanks") << "4111 1111 1111 1111" << 2 << "Visa";
    QTest::newRow("hyphens skipped") << "5555-5555-5555-4444" << 3 << "MasterCard";
    QTest::newRow("digits past the 20th ignored") << "4111111111111111000099" << 2 << "Visa";
    // This text is 21 characters long, so the trailing 0 is the 21st and is ignored, which leaves
    // the 16 valid digits.
    QTest::newRow("blanks push digits past the 20th") << "4111 1111 1111 1111 0" << 2 << "Visa";
    QTest::newRow("20 digits, 21st would spoil it") << "41111111111111110000" "7" << 2 << "Visa";
    // Five blanks plus 16 digits leave only 15 digits in the first 20 characters, so the checksum
    // fails.
    QTest::newRow("leading blanks count towards 20") << "     4111111111111111" << 0 << "";
    // clang-format on
}

void TestChecks::cardNumber()
{
    QFETCH(QString, number);
    QFETCH(int, vc);
    QFETCH(QString, type);
    QCOMPARE(Vc(number), vc);
    const QString trimmed = number.trimmed();
    // The prefix comes from the trimmed number, while Vc gets the raw text.
    QCOMPARE(tipoCarta(Vc(number), LeftStr(trimmed, 2)), type);
}

void TestChecks::changeAlpha()
{
    // Upper-case letters become two-digit numbers: A = 10, Z = 35, I = 18, T = 29, X = 33. Digits,
    // lower case and other characters are left as they are.
    QCOMPARE(ChangeAlpha("AZ09"), QStringLiteral("103509"));
    QCOMPARE(ChangeAlpha("IT60X"), QStringLiteral("18296033"));
    QCOMPARE(ChangeAlpha("a-b"), QStringLiteral("a-b"));
    QCOMPARE(ChangeAlpha(QString()), QString());
}

void TestChecks::calculateDigits_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("remainder");
    // A valid IBAN leaves remainder 1. The first "IBAN" found anywhere in the text is removed,
    // lower case is accepted, and any blank, hyphen, non-ASCII letter or sign makes the result 0.
    QTest::newRow("Italian IBAN") << "IT60X0542811101000000123456" << 1;
    QTest::newRow("one digit changed") << "IT60X0542811101000000123457" << 28;
    QTest::newRow("lower case") << "it60x0542811101000000123456" << 1;
    QTest::newRow("IBAN in front") << "IBANIT60X0542811101000000123456" << 1;
    QTest::newRow("IBAN anywhere, first only") << "IT60X05428IBAN11101000000123456" << 1;
    QTest::newRow("short German") << "DE89370400440532013000" << 1;
    QTest::newRow("British with letters") << "GB82WEST12345698765432" << 1;
    // 97 divides evenly, so this gives 0, the same value invalid input gets.
    QTest::newRow("nine digits") << "000000097" << 0;
    QTest::newRow("digits only") << "1234" << 1234 % 97;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("IBAN alone") << "IBAN" << 0;
    QTest::newRow("blank inside") << "IT60X054281110100000 123456" << 0;
    QTest::newRow("hyphen") << "IT60X0542811101000000-12345" << 0;
    QTest::newRow("accented letter") << QString::fromUtf8("IT60X054281110100000012345È") << 0;
    QTest::newRow("plus sign") << "+T60X0542811101000000123456" << 0;
    // clang-format on
}

void TestChecks::calculateDigits()
{
    QFETCH(QString, text);
    QFETCH(int, remainder);
    QCOMPARE(CalculateDigits(text), remainder);
}

void TestChecks::checkIBAN_data()
{
    // clang-format off
    QTest::addColumn<QString>("iban");
    QTest::addColumn<bool>("valid");
    // Unlike the dialog, CheckIBAN removes blanks and a leading "IBAN " itself, while hyphens
    // still make the IBAN invalid.
    QTest::newRow("Italian") << "IT60X0542811101000000123456" << true;
    QTest::newRow("San Marino") << "SM86U0322509800000000270100" << true;
    QTest::newRow("French, 27 characters") << "FR1420041010050500013M02606" << true;
    QTest::newRow("Monaco, 27 characters") << "MC5811222000010123456789030" << true;
    QTest::newRow("Greek, 27 characters") << "GR1601101250000000012300695" << true;
    QTest::newRow("one digit changed") << "IT60X0542811101000000123457" << false;
    QTest::newRow("check digits changed") << "IT61X0542811101000000123456" << false;
    QTest::newRow("blanks removed") << "IT60 X054 2811 1010 0000 0123 456" << true;
    QTest::newRow("IBAN in front") << "IBAN IT60X0542811101000000123456" << true;
    QTest::newRow("hyphen") << "IT60-X054-2811-1010-0000-0123-456" << false;
    QTest::newRow("empty") << "" << false;
    // clang-format on
}

void TestChecks::checkIBAN()
{
    QFETCH(QString, iban);
    QFETCH(bool, valid);
    QCOMPARE(CheckIBAN(iban), valid);
}

QTEST_GUILESS_MAIN(TestChecks)
#include "tst_checks.moc"
