// Windows-1252 text, the program's trimming and case rules, the control bytes of a list line, the
// handler guard and the message recorder.
#include "platform/Cp1252.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/RecordScan.h"
#include "platform/Text.h"

#include <QtTest>
#include <cstring>
#include <stdexcept>

// Each slot with a _data twin runs once per row added there.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    // cp1252 checks both encode and decode, so each row's text and bytes must map one to one.
    void cp1252_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "Rossi Mario" << QByteArray("Rossi Mario");
        QTest::newRow("accented Latin-1") << "Città è più" << QByteArray("Citt\xE0 \xE8 pi\xF9");
        QTest::newRow("euro and quotes") << "€ “x” – …" << QByteArray("\x80 \x93x\x94 \x96 \x85");
        QTest::newRow("Œ Š Ÿ") << "ŒŠŸ" << QByteArray("\x8C\x8A\x9F");
        // The 27 bytes from 80 to 9F that the code page gives a character, one row each.
        static const struct
        {
            unsigned char byte;
            char16_t character;
        } high[] = {{0x80, u'€'}, {0x82, u'‚'}, {0x83, u'ƒ'}, {0x84, u'„'}, {0x85, u'…'}, {0x86, u'†'},
                    {0x87, u'‡'}, {0x88, u'ˆ'}, {0x89, u'‰'}, {0x8A, u'Š'}, {0x8B, u'‹'}, {0x8C, u'Œ'},
                    {0x8E, u'Ž'}, {0x91, u'‘'}, {0x92, u'’'}, {0x93, u'“'}, {0x94, u'”'}, {0x95, u'•'},
                    {0x96, u'–'}, {0x97, u'—'}, {0x98, u'˜'}, {0x99, u'™'}, {0x9A, u'š'}, {0x9B, u'›'},
                    {0x9C, u'œ'}, {0x9E, u'ž'}, {0x9F, u'Ÿ'}};
        // %02X names each row by its byte in two hex digits: 0x80 gives the row byte 80.
        for (const auto& h : high)
            QTest::addRow("byte %02X", h.byte) << QString(QChar(h.character)) << QByteArray(1, char(h.byte));
    }
    void cp1252()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Cp1252::encode(text), bytes);
        QCOMPARE(Cp1252::decode(bytes), text);
    }

    // A character the code page lacks is written as '?' and named, once, by missing().
    void cp1252Unknown_data()
    {
        // missing lists each character lacking a byte once, in the order first met; encode writes
        // '?' for every occurrence.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("Cyrillic") << "Жa" << QByteArray("?a") << QStringList{"Ж"};
        // A character outside the BMP is two QChars yet encodes to one '?', and is listed once
        // though it occurs twice.
        QTest::newRow("outside the BMP is one character")
            << QString::fromUtf8("a\U0001F600b\U0001F600") << QByteArray("a?b?")
            << QStringList{QString::fromUtf8("\U0001F600")};
        // Ł, ź and ł lack a byte, ó is 0xF3; ź occurs twice and is listed once. The literal is
        // split because \xF3d would read as one hex escape.
        QTest::newRow("Polish, each once, in order") << QString::fromUtf8("Łódź łódź")
                                                     << QByteArray("?\xF3"
                                                                   "d? ?\xF3"
                                                                   "d?")
                                                     << QStringList{"Ł", "ź", "ł"};
        // An unpaired surrogate also gives one '?' and is itself listed.
        QTest::newRow("a lone surrogate")
            << QString(QChar(0xD800)) << QByteArray("?") << QStringList{QString(QChar(0xD800))};
        QTest::newRow("nothing missing")
            << QString::fromUtf8("€ Š œ Ÿ ì") << QByteArray("\x80 \x8A \x9C \x9F \xEC") << QStringList();
    }
    void cp1252Unknown()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, missing);
        QCOMPARE(Cp1252::encode(text), bytes);
        QCOMPARE(Cp1252::missing(text), missing);
    }

    void cp1252EveryByteRoundTrips()
    {
        QByteArray all(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        // Each byte, the five free ones included, must decode to one character and encode back to
        // itself, with nothing missing.
        const QString text = Cp1252::decode(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(Cp1252::encode(text), all);
        QCOMPARE(Cp1252::missing(text), QStringList());
    }

    void text_data()
    {
        // trim drops blanks and controls at the ends only; upper and lower change only the ASCII
        // letters.
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("trimmed");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        // Tab, CR, LF, blanks, 0x01 and 0x1F leave the ends; the inner blank stays and case
        // changes skip the controls.
        QTest::newRow("blanks and controls")
            << QString::fromLatin1("\t \r\n ab c\x01\x1f ") << "ab c"
            << QString::fromLatin1("\t \r\n AB C\x01\x1f ") << QString::fromLatin1("\t \r\n ab c\x01\x1f ");
        // U+00A0 is neither blank nor control for trim, so it stays.
        QTest::newRow("no-break space is kept")
            << QString::fromUtf8("\u00A0x\u00A0") << QString::fromUtf8("\u00A0x\u00A0")
            << QString::fromUtf8("\u00A0X\u00A0") << QString::fromUtf8("\u00A0x\u00A0");
        // à and È pass unchanged through upper and lower; only z and Z change.
        QTest::newRow("accented letters keep their case") << "àÈ zZ"
                                                          << "àÈ zZ"
                                                          << "àÈ ZZ"
                                                          << "àÈ zz";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
        // Blanks alone trim to empty, yet upper and lower return them untouched.
        QTest::newRow("only blanks") << "   "
                                     << ""
                                     << "   "
                                     << "   ";
    }
    void text()
    {
        QFETCH(QString, in);
        QFETCH(QString, trimmed);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(Text::trim(in), trimmed);
        QCOMPARE(Text::upper(in), upper);
        QCOMPARE(Text::lower(in), lower);
    }

    // Every byte at every place of a line, among neighbours of every kind: the control bytes
    // (0 to 31, 127) and the five bytes the code page leaves free (0x81, 0x8D, 0x8F, 0x90, 0x9D)
    // become blanks, every other byte stays (the euro sign and the other bytes of 0x80 to 0x9F,
    // the accented letters), whichever group of eight it is in.
    void listLineBlanksControlBytes()
    {
        // The uchar cast makes 0x80 to 0xFF read 128 to 255; as a plain char they may be negative
        // and pass b < 32.
        const auto shown = [](char c) {
            const auto b = uchar(c);
            return (b < 32 || b == 127 || QByteArrayView("\x81\x8D\x8F\x90\x9D").contains(c)) ? ' ' : c;
        };
        QStringList faults;
        // Nine neighbours by 256 bytes by 21 places is 48,384 lines; the neighbours sit at the
        // rules' edges, such as 0x7E beside 127 and the free 0x9D beside the kept 0x9F.
        for (const char neighbour : {'x', '\x80', '\xFF', '\x7E', ' ', '\x9D', '\x9F', '\xA0', '\xE0'})
            for (int b = 0; b < 256; ++b)
                for (std::size_t at = 0; at < 21; ++at) {
                    char line[21];
                    std::memset(line, neighbour, sizeof line);
                    line[at] = char(b);
                    RecordScan::blankControls(line, sizeof line);
                    char expected[21];
                    std::memset(expected, shown(neighbour), sizeof expected);
                    expected[at] = shown(char(b));
                    // Faults are gathered instead of stopping at the first, and up to five are
                    // shown.
                    if (std::memcmp(line, expected, sizeof line) != 0)
                        faults << QStringLiteral("byte %1 at %2 beside %3")
                                      .arg(b)
                                      .arg(at)
                                      .arg(int(uchar(neighbour)));
                }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(QStringLiteral("; "))));
    }

    // Only ASCII digits make a number: a blank, a sign or another script's digit fails, and empty
    // text counts as a number.
    void isStrANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("digits") << "01234567890" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blank inside") << "12 34" << false;
        QTest::newRow("sign") << "-1" << false;
        QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("1\u0663") << false;
        QTest::newRow("letters") << "RSSMRA" << false;
    }
    void isStrANumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(Text::IsStrANumber(text), number);
    }

    // A failure ends the handler and is shown in one plain box; the silent abort shows nothing.
    void guard_data()
    {
        // failure picks the throw: 1 a RuntimeError, 2 std::out_of_range, 3 SilentAbort, 0 none;
        // shown holds the texts the recorder must hold.
        QTest::addColumn<int>("failure");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("runtime error") << 1 << QStringList{"Impossibile creare il file \"x\"."};
        // A standard exception shows its what() text.
        QTest::newRow("other standard exception") << 2 << QStringList{"fuori intervallo"};
        QTest::newRow("silent abort") << 3 << QStringList{};
        QTest::newRow("no failure") << 0 << QStringList{};
    }
    void guard()
    {
        QFETCH(int, failure);
        QFETCH(QStringList, shown);
        Msg::Recorder messages;
        // Set only when the handler runs to its end, so it tells whether a throw cut it short.
        bool rest = false;
        // Any throw must stay inside Guard::run, or the test itself would fail on it.
        Guard::run([&] {
            switch (failure) {
            case 1:
                throw RuntimeError(QStringLiteral("Impossibile creare il file \"x\"."));
            case 2:
                throw std::out_of_range("fuori intervallo");
            case 3:
                throw SilentAbort{};
            default:
                break;
            }
            rest = true;
        });
        QCOMPARE(rest, failure == 0);
        QCOMPARE(messages.texts(), shown);
        // Each failure that is shown is a plain box, not an error or warning kind.
        for (const auto& m : messages.messages)
            QCOMPARE(m.kind, Msg::Kind::Plain);
    }

    void recorder()
    {
        Msg::Recorder messages;
        // confirm takes the answers in order: c1 gets false, c2 true.
        messages.answers = {false, true};
        Msg::warning(QStringLiteral("w"));
        Msg::information(QStringLiteral("i"));
        Msg::error(QStringLiteral("e"));
        Msg::plain(QStringLiteral("p"));
        QCOMPARE(Msg::confirm(QStringLiteral("c1")), false);
        QCOMPARE(Msg::confirm(QStringLiteral("c2")), true);
        QCOMPARE(Msg::confirm(QStringLiteral("c3")), true); // no answer left: Yes
        // All seven texts are kept in call order whatever their kind.
        QCOMPARE(messages.texts(), (QStringList{"w", "i", "e", "p", "c1", "c2", "c3"}));
        QList<Msg::Kind> kinds;
        for (const auto& m : messages.messages)
            kinds << m.kind;
        using K = Msg::Kind;
        QCOMPARE(kinds, (QList<K>{K::Warning, K::Information, K::Error, K::Plain, K::Confirmation,
                                  K::Confirmation, K::Confirmation}));
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
