/*
 * Checks TCrypt's scrambling of text into hex and back. It pins fixed pairs of plain text and hex,
 * and checks that any text up to 255 characters comes back unchanged. It also covers the 8-bit
 * character counter wrapping, only the low byte of each character taking part, and a trailing odd
 * digit being dropped. Hex holding a non-hex pair makes Desencripta throw RuntimeError.
 */
#include "platform/Guard.h"
#include "shell/TCrypt.h"

#include <QTest>

class TstTCrypt : public QObject
{
    Q_OBJECT

private slots:
    void knownVectors_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("hex");
        QTest::newRow("empty") << QString() << QString();
        // 0x41 XOR the high byte of the start key 0x0B3E.
        QTest::newRow("one letter") << QStringLiteral("A") << QStringLiteral("4A");
        QTest::newRow("shipped default")
            << QStringLiteral("MANDARINOVERDE") << QStringLiteral("46983ABF9FE5FD5ACE6DD857066A");
        QTest::newRow("letters and digit")
            << QStringLiteral("PASSWORD1") << QStringLiteral("5B993BF720C5DE9831");
        QTest::newRow("Latin-1 letters") << QStringLiteral("\u00C0\u00C9\u00FF") << QStringLiteral("CBA22E");
    }
    void knownVectors()
    {
        QFETCH(QString, plain);
        QFETCH(QString, hex);
        QCOMPARE(TCrypt::Encripta(plain), hex);
        QCOMPARE(TCrypt::Desencripta(hex), plain);
        // Decoding takes lowercase digits as well as the uppercase ones the encoder writes.
        QCOMPARE(TCrypt::Desencripta(hex.toLower()), plain);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QString all8bit;
        for (int c = 0; c < 256; ++c)
            all8bit += QChar(char16_t(c));
        // mid(1) drops code 0, leaving 255 characters: a 256th would wrap the counter to zero.
        QTest::newRow("every 8-bit code, 255 of them") << all8bit.mid(1);
        // 255 is the longest text the 8-bit counter still counts in full.
        QTest::newRow("255 characters") << QString(255, QLatin1Char('Z'));
        QTest::newRow("U+0080 to U+00FF") << all8bit.mid(0x80);
        QTest::newRow("blanks inside") << QStringLiteral("  due parole  ");
    }
    void roundTrip()
    {
        QFETCH(QString, plain);
        const QString hex = TCrypt::Encripta(plain);
        // Each character becomes two hex digits, so "A" gives "4A".
        QCOMPARE(hex.size(), 2 * plain.size());
        QVERIFY(hex == hex.toUpper());
        QCOMPARE(TCrypt::Desencripta(hex), plain);
    }

    // The character counter is 8 bits wide: 256 characters scramble to nothing, 257 to one.
    void lengthTakenModulo256()
    {
        QCOMPARE(TCrypt::Encripta(QString(256, QLatin1Char('A'))), QString());
        QCOMPARE(TCrypt::Encripta(QString(257, QLatin1Char('A'))), QStringLiteral("4A"));
        // 512 digits are 256 pairs, which wraps the count to zero and yields nothing.
        QCOMPARE(TCrypt::Desencripta(QString(512, QLatin1Char('0'))), QString());
    }

    // Only the low 8 bits of a character take part.
    void aboveLatin1KeepsLowByte()
    {
        // U+0141 has the low byte 0x41, the same as "A".
        QCOMPARE(TCrypt::Encripta(QStringLiteral("\u0141")), TCrypt::Encripta(QStringLiteral("A")));
    }

    void oddDigitIgnored()
    {
        // A last digit without a partner forms no pair and adds no character.
        QCOMPARE(TCrypt::Desencripta(QStringLiteral("4A7")), QStringLiteral("A"));
        QCOMPARE(TCrypt::Desencripta(QStringLiteral("4")), QString());
    }

    void nonHexPairFails_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::newRow("letter G") << QStringLiteral("4G");
        QTest::newRow("blank") << QStringLiteral("4A 1");
        QTest::newRow("last pair") << QStringLiteral("46983ABF9FE5FD5ACE6DD85706XA");
        // Each row's pair holds a character outside 0-9 and A-F.
        QTest::newRow("sign") << QStringLiteral("-1");
    }
    void nonHexPairFails()
    {
        QFETCH(QString, hex);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, TCrypt::Desencripta(hex));
    }
};

QTEST_APPLESS_MAIN(TstTCrypt)
#include "tst_tcrypt.moc"
