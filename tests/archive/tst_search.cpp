// The record search and the flagged list, driven through their windows: the list line, matching,
// order, failures, the double-click load and the printout.
#include "archive/RecordList.h"
#include "archive/TfrmDatabase.h"
#include "archive/TfrmSegnalati.h"
#include "archive/TfrmTrovaDatabase.h"
#include "platform/FittingLabel.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/Report.h"
#include "platform/ResultListPanel.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "tests/common/TestSupport.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cstring>

namespace {

// A record by field name; the flag is "No" unless given.
using Card = QMap<QString, QString>;

// Zeroes the record, then sets each named field; a missing key gives empty text and Segnala
// defaults to "No". A key outside the twelve known names stops the run with qFatal, so a misspelt
// field name in the test data cannot leave a field empty without notice.
TSchedaDatabase make(const Card& c)
{
    TSchedaDatabase r;
    std::memset(&r, 0, sizeof r);
    r.Campo01.set(c.value("campo01"));
    r.Campo02.set(c.value("campo02"));
    r.Campo03.set(c.value("campo03"));
    r.Campo04.set(c.value("campo04"));
    r.Campo05.set(c.value("campo05"));
    r.Campo06.set(c.value("campo06"));
    r.Cliente.set(c.value("cliente"));
    r.ComuneRes.set(c.value("comune"));
    r.Recapito.set(c.value("recapito"));
    r.CodFisc.set(c.value("codFisc"));
    r.PartitaIva.set(c.value("partitaIva"));
    r.Segnala.set(c.value("segnala", QStringLiteral("No")));
    for (const QString& key : c.keys())
        if (!QStringList{"campo01", "campo02", "campo03", "campo04", "campo05", "campo06", "cliente",
                         "comune", "recapito", "codFisc", "partitaIva", "segnala"}
                 .contains(key))
            qFatal("unknown field %s", qPrintable(key));
    return r;
}

QByteArray bytes(const TSchedaDatabase& r)
{
    // The record's raw bytes, the form each record takes in Database.pro.
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

QByteArray archive(const QList<Card>& cards)
{
    // Records are joined in list order, so the card at position i becomes record number i+1 in the
    // listed-record numbers the tests compare against.
    QByteArray out;
    for (const Card& c : cards)
        out += bytes(make(c));
    return out;
}

using Criteria = QMap<int, QString>;

// Pastes the criteria (box index -> text) and presses "Cerca" with the mouse.
void search(TfrmTrovaDatabase& form, const QMap<int, QString>& criteria = {})
{
    // Each criterion's key indexes this table: 0 to 5 are the Campo01 to Campo06 boxes, 6 is
    // Cliente, 7 ComuneRes, 8 CodFisc and 9 PartitaIva.
    static const char* boxes[] = {"txtCampo01", "txtCampo02", "txtCampo03",   "txtCampo04", "txtCampo05",
                                  "txtCampo06", "txtCliente", "txtComuneRes", "txtCodFisc", "txtPartitaIva"};
    for (auto it = criteria.begin(); it != criteria.end(); ++it) {
        auto* box = child<QLineEdit>(&form, QString::fromLatin1(boxes[it.key()]));
        box->clear();
        // Each criterion reaches its box through the clipboard and Ctrl+V, so the box receives it
        // as pasted text; the decomposed-accent rows of matching depend on this route.
        QGuiApplication::clipboard()->setText(it.value());
        pasteInto(box, PasteRoute::CtrlV);
    }
    // A real mouse click rather than click(), because waitingNoticeOnlyOnMouseDown shows that only
    // a mouse press brings up the waiting notice.
    QTest::mouseClick(child<QPushButton>(&form, "btnCerca"), Qt::LeftButton);
}

// What is wrong with a caption that should show its title whole, or elided with the title in the
// tooltip; empty when nothing is.
QString captionShows(const FittingLabel* caption, bool whole)
{
    QStringList faults = fittedTextFaults(caption, 10);
    // A caption that should be whole must not be elided, and one that should be elided must be;
    // isElided equal to whole is therefore the fault.
    if (caption->isElided() == whole)
        faults << (whole ? QStringLiteral("elided") : QStringLiteral("not elided"));
    // The expected tooltip is empty when the title shows whole and toolTipOf the full title when
    // it is elided.
    if (caption->toolTip() != (whole ? QString() : toolTipOf(caption->text())))
        faults << QStringLiteral("tooltip \"%1\"").arg(caption->toolTip());
    return faults.isEmpty() ? QString()
                            : QStringLiteral("%1 %2 wide: %3")
                                  .arg(caption->objectName())
                                  .arg(caption->width())
                                  .arg(faults.join(QStringLiteral("; ")));
}

QString cardText(const QString& name)
{
    // Reads a box on the card window frmDatabase, which initTestCase creates once for all tests.
    return child<QLineEdit>(frmDatabase, name)->text();
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    // Creates the program's windows once, so the global frmDatabase exists for the tests that load
    // a record into the card or open lists from it.
    void initTestCase() { Program::createWindows(); }

    void recordLine_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("line");
        // Columns: Campo01, Campo02 and Campo03, each 26 wide with two blanks after the first two;
        // Cliente, 26 wide; then "  Tel. " with the 15-wide Recapito and "  C.F. " with the
        // 16-wide tax code.
        QTest::newRow("short fields padded")
            << bytes(make({{"campo01", "Libro"},
                           {"campo02", "Giallo"},
                           {"campo03", "Scaffale 3"},
                           {"cliente", "Rossi Mario"},
                           {"recapito", "02 1234"},
                           {"codFisc", "RSSMRA80A01F205X"}}))
            << QString("Libro").leftJustified(26) + "  " + QString("Giallo").leftJustified(26) + "  " +
                   QString("Scaffale 3").leftJustified(26) + QString("Rossi Mario").leftJustified(26) +
                   "  Tel. " + QString("02 1234").leftJustified(15) + "  C.F. " + "RSSMRA80A01F205X";
        // Longer text is cut to its column: 40 a's show as 26, and the 19-digit Recapito shows its
        // first 15 digits. Campo04, the town and the VAT number have no column, and the C.F.
        // column stays blank because the tax code is empty.
        QTest::newRow("long fields cut, fields outside the line ignored")
            << bytes(make({{"campo01", QString(40, 'a')},
                           {"campo02", QString(27, 'b')},
                           {"campo03", QString(30, 'c')},
                           {"campo04", "non compare"},
                           {"cliente", QString(50, 'd')},
                           {"comune", "Roma"},
                           {"recapito", "0123456789012345678"},
                           {"partitaIva", "01234567890"},
                           {"segnala", kSi}}))
            << QString(26, 'a') + "  " + QString(26, 'b') + "  " + QString(26, 'c') + QString(26, 'd') +
                   "  Tel. " + "012345678901234" + "  C.F. " + QString(16, ' ');
        // The 82 blanks are the three 26-wide columns plus the two 2-blank gaps between them (3 ×
        // 26 + 2 × 2).
        QTest::newRow("empty record: 26 blanks first") << bytes(make({}))
                                                       << QString(82, ' ') + QString(26, ' ') + "  Tel. " +
                                                              QString(15, ' ') + "  C.F. " + QString(16, ' ');
        QTest::newRow("accents and euro from Windows-1252")
            << bytes(make({{"campo01", "Città € 5"}, {"cliente", "Niccolò"}}))
            << QString("Città € 5").leftJustified(26) + "  " + QString(26, ' ') + "  " + QString(26, ' ') +
                   QString("Niccolò").leftJustified(26) + "  Tel. " + QString(15, ' ') + "  C.F. " +
                   QString(16, ' ');
        // A stored text with blanks around it and a length byte over the width (damaged file).
        QByteArray raw = bytes(make({}));
        // The length byte 60 is over the field's width, so the read stops at the field's end: it
        // takes "  Rossi" and 43 x's, trimming drops the two blanks, and the 26-wide column shows
        // "Rossi" plus 21 x's.
        raw[0] = char(60);
        std::memcpy(raw.data() + 1, "  Rossi", 7);
        std::memset(raw.data() + 8, 'x', 43);
        QTest::newRow("stored blanks trimmed, length over width read as width")
            << raw
            << QString("Rossi" + QString(21, 'x')) + "  " + QString(26, ' ') + "  " + QString(26, ' ') +
                   QString(26, ' ') + "  Tel. " + QString(15, ' ') + "  C.F. " + QString(16, ' ');
        // A length byte over the width never reaches into the next field's bytes.
        QByteArray over = bytes(make({{"campo01", "Libro"}, {"campo02", "Giallo"}}));
        // Campo01's length byte 255 is far over its width, yet "Giallo" appears only in its own
        // column, which shows that the read did not run into Campo02's bytes.
        over[0] = char(255);
        QTest::newRow("length over width stops at the field's end")
            << over
            << QString("Libro").leftJustified(26) + "  " + QString("Giallo").leftJustified(26) + "  " +
                   QString(26, ' ') + QString(26, ' ') + "  Tel. " + QString(15, ' ') + "  C.F. " +
                   QString(16, ' ');
    }
    void recordLine()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, line);
        // 153 = four 26-wide columns (104) + two 2-blank gaps (4) + "  Tel. " (7) + 15 + "  C.F. "
        // (7) + 16, so every data row must give a full-length line.
        QCOMPARE(line.size(), 153);
        QCOMPARE(RecordList::line(record.constData()), line);
    }

    // A record that another program wrote with control bytes inside its fields (a line break, a
    // tab, NUL, DEL, a byte the code page leaves free) keeps its line whole in both lists: each
    // such byte shows as a blank, every column in its place; the euro sign and the quotes of 0x80
    // to 0x9F beside them stay. Showing the lists leaves the file as it was.
    void controlBytesShowAsBlanks()
    {
        ProgramFolderFixture folder;
        const QString nul(QChar(0)), del(QChar(0x7F));
        const auto freeByte = [](char16_t c) { return QString(QChar(c)); }; // stored as the byte c
        const QByteArray stored = archive({{{"campo01", "Via Roma 1\n00100 Roma"},
                                            {"campo02", "a\tb\t\tc"},
                                            {"campo03", QString::fromUtf8("€") + freeByte(0x81) + "5" +
                                                            freeByte(0x8D) + freeByte(0x8F) + "“x”"},
                                            {"cliente", "Rossi" + nul + "Mario"},
                                            {"recapito", "06\r\n1234"},
                                            {"segnala", kSi}},
                                           {{"campo01", "Zeta" + freeByte(0x90) + "à"},
                                            {"campo03", "x" + del + "y"},
                                            {"cliente", "Verdi" + freeByte(0x9D) + "Anna"},
                                            {"codFisc", "RSS\tMRA"},
                                            {"segnala", kSi}}});
        folder.write("Database.pro", stored);
        // Each control or free byte becomes exactly one blank, and blanks are not merged:
        // "a\tb\t\tc" shows as "a b  c", "06\r\n1234" as "06  1234", and "€", 0x81, "5", 0x8D,
        // 0x8F, "“x”" as "€ 5  “x”".
        const QStringList lines{
            QString("Via Roma 1 00100 Roma").leftJustified(26) + "  " + QString("a b  c").leftJustified(26) +
                "  " + QString::fromUtf8("€ 5  “x”").leftJustified(26) +
                QString("Rossi Mario").leftJustified(26) + "  Tel. " + QString("06  1234").leftJustified(15) +
                "  C.F. " + QString(16, ' '),
            QString::fromUtf8("Zeta à").leftJustified(26) + "  " + QString(26, ' ') + "  " +
                QString("x y").leftJustified(26) + QString("Verdi Anna").leftJustified(26) + "  Tel. " +
                QString(15, ' ') + "  C.F. " + QString("RSS MRA").leftJustified(16)};
        TfrmTrovaDatabase found;
        found.show();
        // Empty criteria list every record. Both records are flagged, so the flagged window must
        // show the same two lines.
        search(found);
        QCOMPARE(resultList(&found)->lines()->texts(), lines);
        TfrmSegnalati flagged;
        flagged.show();
        QCOMPARE(resultList(&flagged)->lines()->texts(), lines);
        // Both windows have read the archive, and its bytes must be unchanged.
        QCOMPARE(folder.read("Database.pro"), stored);
    }

    // Which records a search lists: the criteria as typed, A-Z case folded, anywhere in the field.
    void matching_data()
    {
        QTest::addColumn<Criteria>("criteria");
        QTest::addColumn<QList<int>>("found"); // record numbers, ascending
        using C = Criteria;
        QTest::newRow("no criteria lists all") << C{} << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("blank criteria list all") << C{{0, "   "}, {6, " "}} << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("lower case finds capitals") << C{{0, "libro"}} << QList<int>{1, 2};
        QTest::newRow("capitals find lower case") << C{{5, "ROSSO"}} << QList<int>{5};
        // Case folding covers only A to Z, so a lower-case "à" does not match the capital "À" in
        // record 3's Campo01.
        QTest::newRow("accented lower does not find accented capital") << C{{0, "àncora"}} << QList<int>{};
        QTest::newRow("accented exact") << C{{0, "Àncora"}} << QList<int>{3};
        // A criterion keeps its blanks: " rosso" needs a blank before "rosso", and record 1's
        // "Libro Rosso" has one. Record 5's "rosso" is in Campo06, not Campo01.
        QTest::newRow("leading blank: only after a blank inside") << C{{0, " rosso"}} << QList<int>{1};
        QTest::newRow("leading blank never at the start") << C{{0, " libro"}} << QList<int>{};
        // Records 1 ("Libro Rosso") and 2 ("LIBRO BLU e altro") both have a blank after "libro".
        // The next row fails because record 1's field ends at "Rosso".
        QTest::newRow("trailing blank needs a following blank") << C{{0, "libro "}} << QList<int>{1, 2};
        QTest::newRow("trailing blank at the field's end") << C{{0, "rosso "}} << QList<int>{};
        // Box 6 searches Cliente; "ossi" lies inside "Rossi Mario" (record 1) and "Rossini Luca"
        // (record 4).
        QTest::newRow("middle of a word") << C{{6, "ossi"}} << QList<int>{1, 4};
        QTest::newRow("two criteria both match") << C{{6, "ross"}, {7, "marittima"}} << QList<int>{4};
        QTest::newRow("two criteria, one fails") << C{{6, "ross"}, {7, "roma"}} << QList<int>{};
        // "Milano" is in the town field of records 1 and 4, not in Campo01, so box 0 finds
        // nothing.
        QTest::newRow("each in its own field") << C{{0, "milano"}} << QList<int>{};
        QTest::newRow("regex characters literal") << C{{2, "a.*[("}} << QList<int>{4};
        QTest::newRow("dot is not a wildcard") << C{{0, "l.bro"}} << QList<int>{};
        // Box 8 searches the tax code; the lower-case "f205" matches the stored
        // "RSSMRA80A01F205X".
        QTest::newRow("tax code lower-cased") << C{{8, "f205"}} << QList<int>{1};
        QTest::newRow("VAT number") << C{{9, "4567"}} << QList<int>{1};
        // Boxes 2, 4 and 5, each against its own field: "zona" stands in Campo02, Campo04 and
        // Campo05 of three different records.
        QTest::newRow("box 2 matches Campo02") << C{{1, "zona"}} << QList<int>{3};
        QTest::newRow("box 4 matches Campo04, capital Z in the field") << C{{3, "zona"}} << QList<int>{2};
        QTest::newRow("box 5 matches Campo05, capitals in the field") << C{{4, "zona"}} << QList<int>{4};
        QTest::newRow("capital Z in the criterion") << C{{1, "ZONA"}} << QList<int>{3};
        // Record 5's "Ł" was stored as "?": a typed "?" finds it, a typed "Ł" does not.
        QTest::newRow("a stored question mark is found") << C{{6, "?"}} << QList<int>{5};
        QTest::newRow("outside the code page never finds a stored ?") << C{{6, "Ł"}} << QList<int>{};
        // Pasted from a system that spells an accented letter as the letter and a combining accent.
        QTest::newRow("decomposed accent finds its letter")
            << C{{7, QString::fromUtf8("Citta\u0300 di")}} << QList<int>{3};
        // The decomposed "A" with a combining grave must match the stored capital "Àncora" of
        // record 3.
        QTest::newRow("decomposed capital accent finds its letter")
            << C{{0, QString::fromUtf8("A\u0300ncora")}} << QList<int>{3};
    }
    void matching()
    {
        QFETCH(Criteria, criteria);
        QFETCH(QList<int>, found);
        ProgramFolderFixture folder;
        // Record numbers used in the rows: 1 "Libro Rosso", 2 "LIBRO BLU e altro", 3 "Àncora", 4
        // "Quaderno", and 5, which has only Campo06 "rosso" and a client name ending in "Ł".
        folder.write("Database.pro", archive({{{"campo01", "Libro Rosso"},
                                               {"campo02", "Narrativa"},
                                               {"cliente", "Rossi Mario"},
                                               {"comune", "Milano"},
                                               {"codFisc", "RSSMRA80A01F205X"},
                                               {"partitaIva", "01234567890"}},
                                              {{"campo01", "LIBRO BLU e altro"},
                                               {"campo04", "Zona franca"},
                                               {"cliente", "Bianchi Anna"},
                                               {"comune", "Roma"}},
                                              {{"campo01", "Àncora"},
                                               {"campo02", "zona blu"},
                                               {"cliente", "àlberto Verdi"},
                                               {"comune", "Città di Castello"}},
                                              {{"campo01", "Quaderno"},
                                               {"campo03", "note a.*[( speciali"},
                                               {"campo05", "ZONA D'OMBRA"},
                                               {"cliente", "Rossini Luca"},
                                               {"comune", "Milano Marittima"}},
                                              {{"campo06", "rosso"}, {"cliente", "Neri Paolo Ł"}}}));
        Msg::Recorder messages;
        TfrmTrovaDatabase form;
        form.show();
        search(form, criteria);
        QCOMPARE(sortedRecords(&form), found);
        // No row raises a message, whether it finds every record or none; the count label alone
        // reports the result.
        QCOMPARE(messages.messages.size(), 0);
        QCOMPARE(child<QLabel>(&form, "lblTrovate")->text(),
                 QString("Il presente riepilogo contiene %1 schede.").arg(found.size()));
    }

    void searchShowsTheResultPanel()
    {
        ProgramFolderFixture folder;
        folder.write("Database.pro",
                     archive({{{"campo01", "uno"}, {"cliente", "Rossi"}}, {{"campo01", "due"}}}));
        TfrmTrovaDatabase form;
        form.show();
        // Before a search only panAvvio shows; the result panel and the waiting notice stay
        // hidden.
        QVERIFY(child(&form, "panAvvio")->isVisible());
        QVERIFY(!child(&form, "panContainer")->isVisible());
        QVERIFY(!child(&form, "lblAttendere")->isVisible());
        search(form, {{0, "uno"}, {6, "ross"}});
        // lblConta shows the number of criteria in use, here the two filled boxes, not the number
        // of records. Only record 1 matches both "uno" and "ross".
        QCOMPARE(child<QLabel>(&form, "lblConta")->text(), QString("2"));
        QCOMPARE(child<QLabel>(&form, "lblTrovate")->text(),
                 QString("Il presente riepilogo contiene 1 schede."));
        QVERIFY(!child(&form, "panAvvio")->isVisible());
        QVERIFY(child(&form, "panContainer")->isVisible());

        // Closing empties the list and hides the waiting notice.
        QTest::mouseClick(child<QPushButton>(&form, "btnChiudi"), Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(resultList(&form)->lines()->rowCount(), 0);
        // isVisibleTo checks the notice against the now hidden form; isVisible would report it
        // hidden anyway, because its window is hidden.
        QVERIFY(!child(&form, "lblAttendere")->isVisibleTo(&form));
    }

    void waitingNoticeOnlyOnMouseDown()
    {
        ProgramFolderFixture folder;
        TfrmTrovaDatabase form;
        form.show();
        // QAbstractButton::click() fires the button without a mouse press, like a key press would.
        child<QPushButton>(&form, "btnCerca")->click(); // keyboard-like press: no notice
        QVERIFY(!child(&form, "lblAttendere")->isVisibleTo(&form));
    }

    // Enter walks the ten boxes in their order and round again; in the find box it goes to "Trova".
    void enterMovesTheFocus()
    {
        ProgramFolderFixture folder;
        TfrmTrovaDatabase form;
        form.show();
        QApplication::setActiveWindow(&form);
        // The list ends with txtCampo01 again, so the last Return checks the wrap from
        // txtPartitaIva back to the first box.
        const QStringList order{"txtCampo01", "txtCampo02",    "txtCampo03", "txtCampo04",
                                "txtCampo05", "txtCampo06",    "txtCliente", "txtComuneRes",
                                "txtCodFisc", "txtPartitaIva", "txtCampo01"};
        QCOMPARE(QApplication::focusWidget(), child(&form, order.first()));
        for (qsizetype i = 0; i + 1 < order.size(); ++i) {
            QTest::keyClick(child(&form, order[i]), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i + 1]);
            // Each box has a companion named "eff" plus the box name without "txt" (effCampo02 for
            // txtCampo02), and it must be showing once its box has the focus.
            QVERIFY(child(&form, "eff" + order[i + 1].mid(3))->isVisible());
        }
        search(form);
        QTest::keyClick(child(&form, "txtTrova"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("btnTrova"));
    }

    void sortOrder()
    {
        ProgramFolderFixture folder;
        folder.write("Database.pro", archive({{{"campo01", "zeta"}},
                                              {{"campo01", "Beta"}},
                                              {{"campo01", ""}, {"cliente", "senza titolo"}},
                                              {{"campo01", "alfa"}},
                                              {{"campo01", "bianchi"}},
                                              {{"campo01", "_sotto"}},
                                              {{"campo01", "10 dieci"}}}));
        TfrmTrovaDatabase form;
        form.show();
        search(form);
        // Records ordered by Campo01 without regard to case: the empty field (record 3) first,
        // then "10 dieci", "alfa", "Beta", "bianchi", "zeta", and "_sotto" last.
        QCOMPARE(listedRecords(&form), (QList<int>{3, 7, 4, 2, 5, 1, 6}));
        // The record with an empty Campo01 comes first, and its line opens with that column's 26
        // blanks.
        QVERIFY(resultList(&form)->lines()->texts().first().startsWith(QString(26, ' ')));
    }

    void missingArchiveIsCreatedEmpty()
    {
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        TfrmTrovaDatabase form;
        form.show();
        search(form);
        // The search creates the missing archive as an empty file and reports zero records without
        // any message.
        QVERIFY(QFileInfo(folder.path("Database.pro")).isFile());
        QCOMPARE(folder.read("Database.pro").size(), 0);
        QCOMPARE(child<QLabel>(&form, "lblTrovate")->text(),
                 QString("Il presente riepilogo contiene 0 schede."));
        QVERIFY(messages.messages.isEmpty());
    }

    void unusableArchiveKeepsTheCriteria()
    {
        ProgramFolderFixture folder;
        // A folder under the archive's name cannot be opened as the archive, so the search must be
        // refused.
        QDir(folder.path()).mkdir("Database.pro");
        Msg::Recorder messages;
        TfrmTrovaDatabase form;
        form.show();
        search(form, {{0, "x"}});
        verifySearchRefused(&form, messages, folder.path("Database.pro"));
    }

    void tornTailIsNotListed()
    {
        ProgramFolderFixture folder;
        // The 100 extra bytes are shorter than a record and are not listed; "due" (record 2) sorts
        // before "uno".
        folder.write("Database.pro",
                     archive({{{"campo01", "uno"}}, {{"campo01", "due"}}}) + QByteArray(100, 'z'));
        TfrmTrovaDatabase form;
        form.show();
        search(form);
        QCOMPARE(listedRecords(&form), (QList<int>{2, 1}));
    }

    void manyRecordsAcrossReadBlocks()
    {
        ProgramFolderFixture folder;
        QList<Card> cards;
        // Two full read blocks plus 5 more records, so reading crosses block boundaries and ends
        // on a partial block. Every third record (i divisible by 3) is flagged.
        for (int i = 1; i <= RecordList::blockRecords * 2 + 5; ++i)
            cards.append(
                {{"campo01", QString("n%1").arg(i, 5, 10, QChar('0'))}, {"segnala", i % 3 ? "No" : kSi}});
        folder.write("Database.pro", archive(cards));
        TfrmTrovaDatabase form;
        form.show();
        search(form);
        QCOMPARE(listedRecords(&form).size(), cards.size());
        // The zero-padded names sort in record order, so the last line belongs to the last record.
        QCOMPARE(listedRecords(&form).last(), int(cards.size()));
        TfrmSegnalati flagged;
        flagged.show();
        // The flagged records are the multiples of 3 up to the count, and there are count / 3 of
        // them in integer division.
        QCOMPARE(listedRecords(&flagged).size(), cards.size() / 3);
    }

    void titlesFromTheSettingsFile()
    {
        ProgramFolderFixture folder;
        // Campo 07 is in the file, but no title label reads it; Campo 02 is absent, so its title
        // stays empty.
        folder.write("Rivavoza.ini", "[Nome campi]\nCampo 01=Titolo\nCampo 06=Editore\nCampo 07=Non letto\n");
        TfrmTrovaDatabase form;
        form.show();
        QCOMPARE(child<QLabel>(&form, "titCampo01")->text(), QString("Titolo"));
        QCOMPARE(child<QLabel>(&form, "titCampo02")->text(), QString());
        QCOMPARE(child<QLabel>(&form, "titCampo06")->text(), QString("Editore"));
        QCOMPARE(child<QLabel>(&form, "lblCliente")->text(), QString("Cognome e nome:"));
        QCOMPARE(child<QLabel>(&form, "lblPartitaIva")->text(), QString("Partita IVA:"));
        // The settings file is written back, and the written file starts with the UTF-8 byte order
        // mark.
        QVERIFY(folder.read("Rivavoza.ini").startsWith("\xEF\xBB\xBF")); // written back
    }

    // A field title as long as the record card shows it is read whole above its search box, on a
    // second line if need be; a longer one ends in "…" with the title in the tooltip (a very long one
    // by its beginning, never cutting a character in two). The lines follow the caption's width:
    // narrower, the title is elided; back at its width, whole again.
    void longFieldTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("whole");
        QTest::newRow("as long as the card shows it")
            << QStringLiteral("Anno di emissione secondo il catalogo Sassone specializzato") << true;
        QTest::newRow("50 characters")
            << QStringLiteral("Valore facciale in lire o in euro del francobollo") << true;
        QTest::newRow("past two lines")
            << QStringLiteral("Numero di catalogo Sassone, Unificato e Bolaffi con le varianti di colore, di "
                              "dentellatura e di filigrana, e le prove di stampa conosciute")
            << false;
        // A single 80-character word has no place to break onto a second line, so it must be
        // elided.
        QTest::newRow("one word past two lines") << QString(80, QLatin1Char('w')) << false;
        // 2^19 copies of a character outside the basic plane, each two UTF-16 units, make over a
        // million units; eliding must keep each pair of units together.
        QTest::newRow("a megabyte of characters beyond the basic plane")
            << QStringLiteral("Spartiti ") + QString::fromUcs4(U"\U0001D11E").repeated(1 << 19) << false;
    }
    void longFieldTitles()
    {
        QFETCH(QString, title);
        QFETCH(bool, whole);
        ProgramFolderFixture folder;
        // Campo 01 and Campo 06 get the same title, so two captions on the form are checked.
        folder.write("Rivavoza.ini",
                     "[Nome campi]\nCampo 01=" + title.toUtf8() + "\nCampo 06=" + title.toUtf8() + "\n");
        TfrmTrovaDatabase form;
        form.show();
        for (const char* name : {"titCampo01", "titCampo06"}) {
            auto* caption = child<FittingLabel>(&form, name);
            QCOMPARE(caption->text(), title);
            const QSize size = caption->size();
            QVERIFY2(captionShows(caption, whole).isEmpty(), qPrintable(captionShows(caption, whole)));
            // A third of the caption's width forces eliding for every row; resizing back must
            // restore the state expected at full width.
            caption->resize(size.width() / 3, size.height());
            QVERIFY2(captionShows(caption, false).isEmpty(), qPrintable(captionShows(caption, false)));
            caption->resize(size);
            QVERIFY2(captionShows(caption, whole).isEmpty(), qPrintable(captionShows(caption, whole)));
        }
    }

    void missingSettingsFileGivesEmptyTitles()
    {
        ProgramFolderFixture folder;
        TfrmTrovaDatabase form;
        form.show();
        QCOMPARE(child<QLabel>(&form, "titCampo03")->text(), QString());
        // Showing the form creates the missing settings file.
        QVERIFY(QFile::exists(folder.path("Rivavoza.ini")));
    }

    // Two records with the same line: each line loads its own record, in both windows.
    void doubleClickLoadsTheClickedRecord_data()
    {
        QTest::addColumn<bool>("flaggedList");
        QTest::addColumn<int>("row");
        QTest::newRow("search, first line") << false << 0;
        QTest::newRow("search, second line") << false << 1;
        QTest::newRow("flagged list, first line") << true << 0;
        QTest::newRow("flagged list, second line") << true << 1;
    }
    void doubleClickLoadsTheClickedRecord()
    {
        QFETCH(bool, flaggedList);
        QFETCH(int, row);
        ProgramFolderFixture folder;
        const Card same{{"campo01", "Gemello"}, {"cliente", "Rossi"}, {"recapito", "02 1"}};
        // The file holds 1 "Altro", 2 first, 3 second and 4 third. Only Campo04 differs among the
        // three "Gemello" records, and the list line does not show it, so the card's Campo04 tells
        // which record was loaded.
        Card first = same, second = same, third = same, other{{"campo01", "Altro"}};
        first["campo04"] = "primo";
        first["segnala"] = kSi;
        second["campo04"] = "secondo";
        second["segnala"] = kSi;
        third["campo04"] = "terzo, non segnalato"; // same line, later in the file, not flagged
        folder.write("Database.pro", archive({other, first, second, third}));
        QImage photo(20, 20, QImage::Format_RGB32);
        photo.fill(Qt::red);
        // The photo is named after the record number the clicked row should load (row 0 →
        // "2.jpg"), so a red picture on the card shows that this record's photo was taken.
        photo.save(folder.path(QString("%1.jpg").arg(row + 2)));

        const std::unique_ptr<TForm> form = shownList<TfrmSegnalati, TfrmTrovaDatabase>(
            flaggedList, nullptr, " database ", [](TfrmTrovaDatabase& f) {
                search(f, {{0, "gemello"}});
            });
        // The search lists all three "Gemello" records; the flagged list leaves out record 4,
        // which is not flagged.
        const QList<int> expected = flaggedList ? QList<int>{2, 3} : QList<int>{2, 3, 4};
        QCOMPARE(listedRecords(form.get()), expected);
        doubleClickRow(form.get(), row);
        // lblPosizione shows the loaded record's number: row 0 gives 2 and row 1 gives 3.
        QCOMPARE(child<QLabel>(frmDatabase, "lblPosizione")->text(), QString::number(row + 2));
        QCOMPARE(cardText("txtCampo04"), row == 0 ? QString("primo") : QString("secondo"));
        QCOMPARE(cardText("txtCampo01"), QString("Gemello"));
        QCOMPARE(child<PictureBox>(frmDatabase, "imgFoto")->picture().toImage().pixelColor(10, 10).red() >
                     200,
                 true);
        // Loading a record hides the list window.
        QVERIFY(!form->isVisible());
    }

    void doubleClickWithoutEffect_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("select");
        QTest::newRow("other mode word") << "clienti" << true;
        QTest::newRow("nothing selected") << "database" << false;
    }
    void doubleClickWithoutEffect()
    {
        QFETCH(QString, mode);
        QFETCH(bool, select);
        ProgramFolderFixture folder;
        folder.write("Database.pro", archive({{{"campo01", "uno"}}}));
        // The card is set to known values first, so finding them unchanged after the double-click
        // shows that nothing was loaded.
        child<QLabel>(frmDatabase, "lblPosizione")->setText("");
        child<QLineEdit>(frmDatabase, "txtCampo01")->setText("prima");
        TfrmTrovaDatabase form;
        QVERIFY(doubleClickHandlerCloses(form, mode, select));
        QCOMPARE(cardText("txtCampo01"), QString("prima"));
        QCOMPARE(child<QLabel>(frmDatabase, "lblPosizione")->text(), QString());
    }

    void flaggedListExactFlag_data()
    {
        QTest::addColumn<QByteArray>("flagBytes"); // the stored field: length byte and text
        QTest::addColumn<bool>("listed");
        // Only the exact stored bytes "S" and 0xEC, the form "Sì" takes in the file, list the
        // record; any other case, accent or a missing accent leaves it out.
        QTest::newRow("Sì") << QByteArray("\x02S\xEC") << true;
        QTest::newRow("Sì with blanks around") << QByteArray("\x02 S") << false;
        QTest::newRow("No") << QByteArray("\x02No") << false;
        QTest::newRow("sì lower case") << QByteArray("\x02s\xEC") << false;
        QTest::newRow("SÌ capital accent") << QByteArray("\x02S\xCC") << false;
        QTest::newRow("Si without accent") << QByteArray("\x02Si") << false;
        QTest::newRow("empty") << QByteArray("\x00", 1) << false;
        QTest::newRow("S alone") << QByteArray("\x01S") << false;
        // A length one over the width, the next field's length byte a letter ('Z', 90): read as Sì.
        QTest::newRow("Sì, length one over the width") << QByteArray("\x03S\xECZ") << true;
    }
    void flaggedListExactFlag()
    {
        QFETCH(QByteArray, flagBytes);
        QFETCH(bool, listed);
        ProgramFolderFixture folder;
        QByteArray record = bytes(make({{"campo01", "x"}}));
        // As many bytes are replaced as are inserted, so the record keeps its size; from offset
        // 1801 on, it gets the row's length byte and text.
        record.replace(1801, flagBytes.size(), flagBytes);
        // The first record is always flagged, so the list is never empty, and whether record 2
        // appears depends on the row alone.
        folder.write("Database.pro", bytes(make({{"campo01", "segnalata"}, {"segnala", kSi}})) + record);
        TfrmSegnalati form;
        form.show();
        const QList<int> expected = listed ? QList<int>{1, 2} : QList<int>{1};
        QCOMPARE(listedRecords(&form), expected);
        // The flagged window has no count label.
        QVERIFY(!form.findChild<QLabel*>("lblTrovate"));
    }

    void flaggedListFailureIsSilent()
    {
        ProgramFolderFixture folder;
        QDir(folder.path()).mkdir("Database.pro");
        Msg::Recorder messages;
        TfrmSegnalati form;
        form.show();
        // When the archive cannot be opened, the flagged list shows nothing and gives no message.
        QCOMPARE(listedRecords(&form), QList<int>{});
        QVERIFY(messages.messages.isEmpty());
        // Find-in-list on the empty list gives its message.
        QTest::mouseClick(child<QPushButton>(&form, "btnTrova"), Qt::LeftButton);
        QCOMPARE(messages.texts(),
                 QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
    }

    void findInTheWindow()
    {
        ProgramFolderFixture folder;
        folder.write("Database.pro", archive({{{"campo01", "a"}, {"cliente", "Rossi"}},
                                              {{"campo01", "b"}, {"cliente", "Bianchi"}},
                                              {{"campo01", "c"}, {"cliente", "ROSSINI"}}}));
        TfrmTrovaDatabase form;
        form.show();
        search(form);
        // Lines follow Campo01 order a, b, c (records 1, 2, 3); "ross" matches "Rossi" and
        // "ROSSINI" regardless of case.
        child<QLineEdit>(&form, "txtTrova")->setText("ross");
        QList<int> found;
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(child<QPushButton>(&form, "btnTrova"), Qt::LeftButton);
            found.append(resultList(&form)->lines()->recordAt(resultList(&form)->selectedRow()));
        }
        // The third press wraps from the last match back to the first.
        QCOMPARE(found, (QList<int>{1, 3, 1}));
    }

    // Every showing forgets the last find text: in a window shown again, the first "Trova" for the
    // previous word finds the first matching line, not the one after it.
    void findStartsAfreshAtEachShowing_data()
    {
        QTest::addColumn<bool>("flaggedList");
        QTest::newRow("search") << false;
        QTest::newRow("flagged list") << true;
    }
    void findStartsAfreshAtEachShowing()
    {
        QFETCH(bool, flaggedList);
        ProgramFolderFixture folder;
        folder.write("Database.pro", archive({{{"campo01", "c rosso"}, {"segnala", kSi}},
                                              {{"campo01", "a rosso"}, {"segnala", kSi}},
                                              {{"campo01", "b bianco"}, {"segnala", kSi}}}));
        for (int showing = 1; showing <= 2; ++showing) {
            const std::unique_ptr<TForm> form = shownList<TfrmSegnalati, TfrmTrovaDatabase>(
                flaggedList, nullptr, QString(), [](TfrmTrovaDatabase& f) { search(f); });
            // Listed by Campo01: "a rosso" (record 2), "b bianco" (3), "c rosso" (1). Two presses
            // for "rosso" select rows 0 and 2.
            QCOMPARE(listedRecords(form.get()), (QList<int>{2, 3, 1}));
            const QList<int> found = findPresses(form.get(), "rosso", 2);
            // On the second showing the first press must again select row 0; it must not carry on
            // from row 2 of the previous showing.
            QVERIFY2(found == (QList<int>{0, 2}), qPrintable(QStringLiteral("showing %1").arg(showing)));
            QTest::mouseClick(child<QPushButton>(form.get(), "btnChiudi"), Qt::LeftButton);
        }
    }

    // Boxes holding only blanks or control characters are no criteria: the count of criteria in
    // use leaves them out, and they list every record.
    void blankBoxesAreNoCriteria_data()
    {
        QTest::addColumn<Criteria>("criteria");
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<QList<int>>("found");
        QTest::newRow("blanks and a tab")
            << Criteria{{0, " "}, {6, "\t"}, {9, "   "}} << "0" << QList<int>{1, 2};
        // Only "ross" counts as a criterion, and it matches record 1's "Rossi".
        QTest::newRow("blanks beside a word")
            << Criteria{{0, "  "}, {6, "ross"}, {8, " "}} << "1" << QList<int>{1};
    }
    void blankBoxesAreNoCriteria()
    {
        QFETCH(Criteria, criteria);
        QFETCH(QString, inUse);
        QFETCH(QList<int>, found);
        ProgramFolderFixture folder;
        folder.write("Database.pro", archive({{{"campo01", "uno"}, {"cliente", "Rossi"}},
                                              {{"campo01", "due"}, {"cliente", "Bianchi"}}}));
        TfrmTrovaDatabase form;
        form.show();
        search(form, criteria);
        QCOMPARE(child<QLabel>(&form, "lblConta")->text(), inUse);
        QCOMPARE(sortedRecords(&form), found);
    }

    // The card's "Trova" and "Segnalati" open fresh windows; a double-click shows the record on it.
    void openedFromTheCard_data()
    {
        QTest::addColumn<bool>("flaggedList");
        QTest::newRow("search") << false;
        QTest::newRow("flagged list") << true;
    }
    void openedFromTheCard()
    {
        QFETCH(bool, flaggedList);
        ProgramFolderFixture folder;
        folder.write("Database.pro", archive({{{"campo01", "Primo"}, {"segnala", kSi}},
                                              {{"campo01", "Secondo"}, {"segnala", kSi}}}));
        // Presses the card's button, then double-clicks row 1 of the window that opens, which
        // holds "Secondo", record 2.
        const OpenedList opened = openListAndDoubleClick(
            [&] {
                if (flaggedList)
                    frmDatabase->cmdSegnalatiClick();
                else
                    frmDatabase->cmdTrovaClick();
            },
            1);
        QCOMPARE(opened.className, flaggedList ? QString("TfrmSegnalati") : QString("TfrmTrovaDatabase"));
        QCOMPARE(opened.owner, frmDatabase);
        // The search window opened from the card carries the mode word "database"; the flagged
        // list carries none.
        QCOMPARE(opened.mode, flaggedList ? QString("(none)") : QString("database"));
        QCOMPARE(opened.listed, (QList<int>{1, 2}));
        QCOMPARE(child<QLabel>(frmDatabase, "lblPosizione")->text(), QString("2"));
        QCOMPARE(cardText("txtCampo01"), QString("Secondo"));
    }

    // The list printout read back from the PDF: title, every line in list order, footer.
    void printout_data()
    {
        QTest::addColumn<bool>("flaggedList");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("title");
        QTest::newRow("search") << false << 150 << "Riepilogo Schede";
        QTest::newRow("flagged list") << true << 150 << "Riepilogo record segnalati";
        QTest::newRow("empty list") << true << 0 << "Riepilogo record segnalati";
    }
    void printout()
    {
        QFETCH(bool, flaggedList);
        QFETCH(int, count);
        QFETCH(QString, title);
        ProgramFolderFixture folder;
        QList<Card> cards;
        // Records are written from Voce0150 down to Voce0001, so the list's sorted order is the
        // reverse of file order, and the printout must follow the list.
        for (int i = count; i >= 1; --i)
            cards.append({{"campo01", QString("Voce%1").arg(i, 4, 10, QChar('0'))},
                          {"cliente", "[DATE] & Co."},
                          {"segnala", kSi}});
        folder.write("Database.pro", archive(cards));
        const std::unique_ptr<TForm> form = shownList<TfrmSegnalati, TfrmTrovaDatabase>(
            flaggedList, nullptr, QString(), [](TfrmTrovaDatabase& f) { search(f); });
        ReportDialogs::Recorder dialogs;
        dialogs.pdfPath = folder.path("lista.pdf");
        QTest::mouseClick(child<QPushButton>(form.get(), "btnStampa"), Qt::LeftButton);
        // One press of btnStampa prints once and opens no preview; the text is then read back from
        // dialogs.pdfPath.
        QCOMPARE(dialogs.prints, 1);
        QCOMPARE(dialogs.previews, 0);
        const QString text = pdfText(dialogs.pdfPath);
        QVERIFY(text.startsWith(title));
        qsizetype at = 0;
        for (int i = 1; i <= count; ++i) {
            // Each VoceNNNN must appear after the previous one; since at starts at 0, the first
            // must also come after the title at the start.
            const qsizetype next = text.indexOf(QString("Voce%1").arg(i, 4, 10, QChar('0')), at);
            QVERIFY(next > at);
            at = next;
        }
        // The client text, brackets and ampersand included, must appear exactly as stored, once
        // per line.
        QCOMPARE(text.count("[DATE] & Co."), count);
        const QString footer = "Stampa eseguita in data " + QDate::currentDate().toString("dd/MM/yyyy");
        // The footer with today's date in dd/MM/yyyy must come after the last line.
        QVERIFY(text.indexOf(footer) > at);
        if (count == 0)
            QCOMPARE(text.simplified(), title + " " + footer);
        else
            QVERIFY(text.count(QLatin1Char('\f')) >= 3);
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
