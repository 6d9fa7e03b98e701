// The sorted result list: its order, find-in-list and the list model.

#include "platform/Cp1252.h"
#include "platform/ResultList.h"
#include "platform/ResultListPanel.h"
#include "tests/common/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <numeric>
#include <random>

// Each slot builds its own lines, panel or model and tests them through ResultList's static
// compare, lessThan and find and the public members of ResultLines, ResultListPanel and
// ResultListModel, so no slot depends on another's state.
class TestResultList : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives two texts and the sign compare(a, b) must have; order() also checks that the
    // swapped call gives the opposite sign, so one row covers both directions.
    void order_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("blank before letter") << "   Zeta"
                                             << "Alfa" << -1;
        QTest::newRow("blank before digit") << " 9"
                                            << "0" << -1;
        QTest::newRow("digit before letter") << "9"
                                             << "a" << -1;
        QTest::newRow("case of a-z ignored") << "alfa"
                                             << "ALFA" << 0;
        QTest::newRow("lower before upper of later letter") << "apple"
                                                            << "Banana" << -1;
        QTest::newRow("underscore after Z and z") << "_"
                                                  << "z" << 1;
        // Compared by code, à (U+00E0) lies above À (U+00C0), so the sign is 1 even though a-z
        // case is ignored.
        QTest::newRow("accented by code, not folded") << "àlfa"
                                                      << "Àlfa" << 1;
        QTest::newRow("accented after every ASCII letter") << "è"
                                                           << "z" << 1;
        QTest::newRow("prefix first") << "Ross"
                                      << "Rossi" << -1;
        QTest::newRow("equal") << ""
                               << "" << 0;
    }
    void order()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int c = ResultList::compare(a, b);
        // (c > 0) - (c < 0) turns any result into -1, 0 or 1, so that only the sign is tested: c =
        // -37 gives 0 - 1 = -1.
        QCOMPARE((c > 0) - (c < 0), sign);
        const int r = ResultList::compare(b, a);
        QCOMPARE((r > 0) - (r < 0), -sign);

        // The one sort after the scan agrees with the comparison.
        ResultLines lines{{a, 1}, {b, 2}};
        lines.sort();
        // For equal texts record 1 must stay first, which shows that the sort is stable; when a
        // sorts after b, record 2 (b) leads.
        QCOMPARE(lines.record(0), sign > 0 ? 2 : 1); // equal lines keep their order
        QCOMPARE(lines.text(0), sign > 0 ? b : a);
    }

    void sortManyLines()
    {
        // Long equal stretches, case-only differences and the characters Windows-1252 keeps
        // between 0x80 and 0x9F (whose codes lie far above their bytes).
        ResultLines lines;
        const QStringList words{"rossi",
                                "Bianchi",
                                "  vuoto",
                                "ROSSI",
                                "zeta",
                                "Àncora",
                                "_x",
                                "bianchi",
                                "10",
                                "",
                                "€ euro",
                                "Šimun",
                                "ÿ",
                                "Œuvre",
                                "{",
                                "Contratto di fornitura n. 1",
                                "CONTRATTO di fornitura n. 1",
                                "Contratto di fornitura n. 2"};
        // The 18 words and the 7 suffix digits repeat together every 126 lines, so each text
        // occurs about three times in 400, giving equal runs whose record order shows stability.
        for (int i = 0; i < 400; ++i)
            lines.append(words.at(i % words.size()) + QString::number(i % 7), i + 1);
        lines.sort();
        QCOMPARE(lines.size(), 400);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const int c = ResultList::compare(lines.text(i - 1), lines.text(i));
            QVERIFY2(c <= 0, qPrintable(lines.text(i)));
            // Records were appended in increasing order, so equal neighbours must keep increasing
            // records.
            if (c == 0)
                QVERIFY(lines.record(i - 1) < lines.record(i));
        }
    }

    // Thousands of lines drawn from a few bytes (letters in both cases, blanks, '_', digits,
    // accented letters, bytes from 0x80 to 0x9F, 0xFF) behind shared prefixes, with many equal
    // lines, some groups of them large: the sort gives exactly the order of a stable sort by
    // ResultList::compare. Once in a block that grows from nothing, once in a block reserved
    // large (the huge-page block of a list of 100,000 lines).
    void sortAgreesWithCompare_data()
    {
        QTest::addColumn<qsizetype>("reserved");
        QTest::newRow("growing block") << qsizetype(0);
        // 5 << 20 reserves 5,242,880 bytes up front, against a block that starts at zero and grows
        // as lines are appended.
        QTest::newRow("large block") << qsizetype(5 << 20);
    }
    void sortAgreesWithCompare()
    {
        QFETCH(qsizetype, reserved);
        const QByteArray alphabet("aAbBzZ _0\xE0\xC0\x80\x8A\x81\x9F\xFF", 16);
        const QList<QByteArray> prefixes{"", "ROSSI MARIO               ", "rossi mario               ",
                                         QByteArray(40, ' '), "Contratto \xE0 "};
        // A fixed seed draws the same lines on every run, so a failing row can be reproduced.
        std::mt19937 random(20240611);
        // pick(n) yields a value from 0 to n - 1.
        auto pick = [&random](std::size_t n) { return std::size_t(random() % n); };
        QList<QByteArray> distinct;
        for (int i = 0; i < 1500; ++i) {
            QByteArray line = prefixes.at(qsizetype(pick(std::size_t(prefixes.size()))));
            // A tail of 0 to 6 bytes; with no tail and the empty prefix the line is empty.
            const std::size_t tail = pick(7);
            for (std::size_t j = 0; j < tail; ++j)
                line += alphabet.at(qsizetype(pick(std::size_t(alphabet.size()))));
            distinct.append(line);
        }
        QList<QByteArray> drawn;
        // 4000 draws from 1500 distinct lines, with replacement, use each line about 2.7 times on
        // average, so ties are common.
        for (int i = 0; i < 4000; ++i)
            drawn.append(distinct.at(qsizetype(pick(std::size_t(distinct.size())))));
        // 60 inserts at random places, 30 of the second prefix and 30 empty lines, build two large
        // equal groups and bring the list to 4060 lines.
        for (int i = 0; i < 60; ++i) // large groups of equal lines, spread through the list
            drawn.insert(qsizetype(pick(std::size_t(drawn.size()))), i % 2 ? prefixes.at(1) : QByteArray());

        ResultLines lines;
        lines.reserve(0, reserved);
        QStringList texts;
        for (const QByteArray& line : drawn) {
            // The record given is the line's index in texts, so after the sort record(row) can be
            // compared directly with the indices in expected; the raw bytes go into lines, while
            // texts keeps their Cp1252 decoding for the reference sort.
            char* out = lines.appendLine(line.size(), qint32(texts.size()));
            std::memcpy(out, line.constData(), std::size_t(line.size()));
            texts.append(Cp1252::decode(line));
        }
        lines.sort();

        // expected is 0 to n - 1 sorted stably by lessThan on the decoded texts: the exact order,
        // ties included, that the byte-based sort must reproduce.
        std::vector<qint32> expected(std::size_t(texts.size()));
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(), [&texts](qint32 a, qint32 b) {
            return ResultList::lessThan(texts.at(a), texts.at(b));
        });
        QCOMPARE(lines.size(), texts.size());
        for (qsizetype row = 0; row < lines.size(); ++row)
            QVERIFY2(lines.record(row) == expected[std::size_t(row)],
                     qPrintable(QString("row %1: %2").arg(row).arg(texts.at(expected[std::size_t(row)]))));
    }

    // Pressing "Trova" with the rows given: selected row before, key, last find -> row found.
    void find_data()
    {
        // Every row searches the same five lines that find() builds below.
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("found");
        // rows: 0 "Alfa rossi", 1 "Beta", 2 "Gamma ROSSI", 3 "Delta", 4 "rossini"
        QTest::newRow("new key starts at the top") << 3 << "rossi"
                                                   << "" << 0;
        // Rows 0, 2 and 4 contain "rossi" in some case; the search starts after row 0 and stops at
        // row 2.
        QTest::newRow("same key goes on after the selection") << 0 << "rossi"
                                                              << "rossi" << 2;
        QTest::newRow("same key, upper case typed") << 0 << "ROSSI"
                                                    << "rossi" << 2;
        QTest::newRow("wraps from the last match to the first") << 4 << "rossi"
                                                                << "rossi" << 0;
        // Only row 2 matches, so the search wraps through rows 3, 4, 0 and 1 before testing the
        // selected row itself.
        QTest::newRow("selected line tested last") << 2 << "gamma"
                                                   << "gamma" << 2;
        QTest::newRow("no match") << 3 << "omega"
                                  << "" << -1;
        QTest::newRow("empty key finds nothing") << 0 << ""
                                                 << "" << -1;
        QTest::newRow("blank typed is part of the key") << 0 << " rossi"
                                                        << "" << 0;
        QTest::newRow("upper-case key") << 0 << "ALFA"
                                        << "" << 0;
        QTest::newRow("regex characters literal") << 0 << ".*"
                                                  << "" << -1;
    }
    void find()
    {
        QFETCH(int, selected);
        QFETCH(QString, key);
        QFETCH(QString, last);
        QFETCH(int, found);
        const QStringList lines{"Alfa rossi", "Beta", "Gamma ROSSI", "Delta", "rossini"};
        // find returns the matching row or -1 and sets last, which it takes by reference.
        QCOMPARE(ResultList::find(lines, selected, key, last), found);
        // last becomes the lowered key even when nothing matches, so the next press with the same
        // key, typed in any case, goes on from the selection.
        QCOMPARE(last, key.toLower());
    }

    // The panel: cycling with repeated presses, the empty-list message, the count label.
    void panelFindCycles()
    {
        // The recorder is read below through texts() and messages, to check the empty-list warning
        // and count the messages shown.
        Msg::Recorder messages;
        ResultListPanel panel(nullptr, true);
        QString lastFind;
        panel.findInList(lastFind);
        QCOMPARE(messages.texts(),
                 QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
        QCOMPARE(panel.lstRecords->selectedRow(), -1);

        // Sorted with a-z case ignored, the rows are bianchi (4), Rossi a (3), rossi b (1) and
        // Verdi (2); rows 1 and 2 match "rossi".
        panel.showLines({{"rossi b", 1}, {"Verdi", 2}, {"Rossi a", 3}, {"bianchi", 4}});
        QCOMPARE(panel.lblTrovate->text(), QString("Il presente riepilogo contiene 4 schede."));
        panel.txtTrova->setText("rossi");
        QList<qint32> visited;
        for (int i = 0; i < 3; ++i) {
            panel.findInList(lastFind);
            visited.append(panel.selectedRecord());
        }
        // The first press starts at the top and finds row 1 (record 3), the second goes on to row
        // 2 (record 1), and the third wraps back to row 1.
        QCOMPARE(visited, (QList<qint32>{3, 1, 3}));

        panel.txtTrova->setText("nessuno");
        panel.findInList(lastFind);
        QCOMPARE(panel.selectedRecord(), 3); // nothing found: the selection stays
        // The count is still 1: the failed search in a list that has lines added no message to the
        // empty-list one.
        QCOMPARE(messages.messages.size(), 1);
    }

    void panelFirstFindWithoutMatchSelectsFirstLine()
    {
        // With false as the second argument the panel is made without the count label.
        ResultListPanel panel(nullptr, false);
        QVERIFY(!panel.lblTrovate);
        QString lastFind;
        panel.showLines({{"b", 1}, {"a", 2}});
        panel.txtTrova->setText("zzz");
        panel.findInList(lastFind);
        // Sorted, "a" (record 2) is row 0: a first search with no match and nothing selected
        // selects the first row.
        QCOMPARE(panel.lstRecords->selectedRow(), 0);
        QCOMPARE(panel.selectedRecord(), 2);
    }

    void modelIsSound()
    {
        ResultListModel model;
        // The tester checks the model's consistency on each change the model signals, so setLines
        // and clear are checked as well as the values read.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // setLines sorts the lines, putting "alfa" with record 9 at row 0.
        model.setLines({{"zeta", 7}, {"alfa", 9}});
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString("alfa"));
        QCOMPARE(model.data(model.index(0, 0), ResultListModel::RecordRole).toInt(), 9);
        model.setItemSize(QSize(1400, 18));
        // Every row reports the size set by setItemSize as its size hint.
        QCOMPARE(model.data(model.index(1, 0), Qt::SizeHintRole).toSize(), QSize(1400, 18));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }
};

// QTEST_MAIN supplies main() to run the slots; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestResultList)
#include "tst_resultlist.moc"
