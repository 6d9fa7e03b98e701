// The customer search (modes "clienti" and "database") and the recontact list, driven through
// their windows: the customer line, matching per box, the recontact filter, failures, the
// double-click load into either card, and the cards' commands that open them.
#include "archive/RecordList.h"
#include "archive/TSchedaDatabase.h"
#include "archive/TfrmDatabase.h"
#include "customers/CustomerList.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmRicontatta.h"
#include "customers/TfrmTrovaClienti.h"
#include "platform/Messages.h"
#include "platform/Report.h"
#include "platform/ResultListPanel.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "tests/common/TestSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cstddef>
#include <cstring>

namespace {

// Every text field of a customer by name.
struct FieldRow
{
    // Field name as written in the member list, used by customer() to find a field from a string
    // key.
    const char* name;
    // Byte offset of the field inside TSchedaCliente; the field's stored bytes start here.
    std::size_t offset;
    // Field width, taken from the static width of the member's own type.
    int width;
};
// Turns one member name into a row: its name as a string, its offsetof and its type's width.
#define F(member)                                                                                            \
    {                                                                                                        \
#member, offsetof(TSchedaCliente, member), decltype(TSchedaCliente::member)::width                   \
    }
// Lookup is by name only, so the order of this table does not matter. A name missing here makes
// customer() abort.
const FieldRow kFields[] = {
    F(Cliente),      F(DataNasc),   F(ComuneNasc), F(ProvNasc),  F(Sesso),       F(Recapito),
    F(IndirizzoRes), F(ProvRes),    F(ComuneRes),  F(CapRes),    F(Estremi),     F(TelCasa),
    F(TelUff),       F(TelCel),     F(Fax),        F(Email),     F(CodFisc),     F(Carta),
    F(ScadeCarta),   F(PartitaIva), F(Iban),       F(Documento), F(Occupazione), F(Civile),
    F(Titoli),       F(Prodotti),   F(Zona),       F(Questioni), F(Note),        F(Ricontatta),
    F(File01),       F(File02),     F(File03),     F(Desc01),    F(Desc02),      F(Desc03),
};
#undef F

using Customer = QMap<QString, QString>;

// Builds one raw record, exactly sizeof(TSchedaCliente) bytes, from field name to text. Each text
// is stored through RecordTextCodec::store at its field's offset and width.
QByteArray customer(const Customer& c)
{
    TSchedaCliente r;
    // Zeroing first gives every unlisted field and all padding zero bytes, so two records built
    // from the same map are byte-identical.
    std::memset(&r, 0, sizeof r);
    auto* bytes = reinterpret_cast<unsigned char*>(&r);
    for (auto it = c.begin(); it != c.end(); ++it) {
        const FieldRow* row = nullptr;
        for (const FieldRow& f : kFields)
            if (it.key() == QLatin1String(f.name))
                row = &f;
        // A mistyped field name stops the whole test binary instead of silently leaving the field
        // empty.
        if (!row)
            qFatal("unknown field %s", qPrintable(it.key()));
        RecordTextCodec::store(bytes + row->offset, row->width, it.value());
    }
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

// Records are concatenated in list order, so customer n in a test is list entry n, counted from 1.
QByteArray customers(const QList<Customer>& list)
{
    QByteArray out;
    for (const Customer& c : list)
        out += customer(c);
    return out;
}

// The ten search boxes in the order Return moves focus through them. The matching test pairs them
// with its words by index.
const QStringList kBoxes{"txtCliente",     "txtComuneRes", "txtPartitaIva", "txtCodFisc",   "txtDocumento",
                         "txtOccupazione", "txtProdotti",  "txtZona",       "txtQuestioni", "txtNote"};

// Pastes the criteria (box name -> text) and presses "Cerca" with the mouse.
void search(QWidget& form, const Customer& criteria = {})
{
    // QMap visits boxes in key order. Each box is cleared and then filled by a Ctrl+V paste from
    // the clipboard, so the text takes the paste route untrimmed.
    for (auto it = criteria.begin(); it != criteria.end(); ++it) {
        auto* box = child<QLineEdit>(&form, it.key());
        box->clear();
        QGuiApplication::clipboard()->setText(it.value());
        pasteInto(box, PasteRoute::CtrlV);
    }
    QTest::mouseClick(child<QPushButton>(&form, "btnCerca"), Qt::LeftButton);
}

// The state of every named control of a window: texts, check marks, combo selections, pictures.
QMap<QString, QVariant> snapshot(QWidget* window)
{
    // Keys look like "txtCliente/QLineEdit/text", so the same name on two kinds of control gives
    // different keys.
    QMap<QString, QVariant> out;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // Unnamed widgets and widgets inside other top-level windows are skipped.
        if (w->objectName().isEmpty() || w->window() != window)
            continue; // unnamed, or part of a window it owns
        const QString key = w->objectName() + QLatin1Char('/') + QLatin1String(w->metaObject()->className());
        // The casts are independent, so a widget matching more than one kind records every
        // property that applies to it.
        if (auto* box = qobject_cast<QLineEdit*>(w))
            out[key + "/text"] = box->text();
        if (auto* check = qobject_cast<QCheckBox*>(w))
            out[key + "/checked"] = check->isChecked();
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            out[key + "/index"] = combo->currentIndex();
            out[key + "/text"] = combo->currentText();
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            out[key + "/text"] = label->text();
            // The pixmap's cache key compares identity: a replaced pixmap counts as a change even
            // if its pixels are equal.
            out[key + "/pixmap"] = label->pixmap().cacheKey();
        }
        // A null image has a cache key of 0 and is stored as an empty QVariant; otherwise the
        // image itself is stored and compared.
        if (auto* picture = qobject_cast<PictureBox*>(w))
            out[key + "/picture"] = picture->picture().toImage().cacheKey() != 0
                                        ? QVariant(picture->picture().toImage())
                                        : QVariant();
        // Visibility relative to the window, so controls of a hidden window are still compared by
        // whether they would show.
        out[key + "/visible"] = w->isVisibleTo(window);
    }
    return out;
}

} // namespace

class TestCustomerSearch : public QObject
{
    Q_OBJECT

private slots:
    // Creates the program's windows once, so frmDatabase and frmClienti exist for every test.
    void initTestCase() { Program::createWindows(); }

    void customerLine_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("noteLine");
        QTest::addColumn<QString>("questioniLine");
        // Fixed columns: name 26, "  Tel. ", contact 15, "  ", occupation 25, "  Prod. ", products
        // 30, "  ". That makes 26 + 7 + 15 + 2 + 25 + 8 + 30 + 2 = 115 characters before the last
        // column.
        const QString head = QString("Rossi Mario").leftJustified(26) + "  Tel. " +
                             QString("02 1234").leftJustified(15) + "  " +
                             QString("Idraulico").leftJustified(25) + "  Prod. " +
                             QString("Caldaie").leftJustified(30) + "  ";
        // The contact column shows the Recapito field. The last column is trimmed: "  nota  "
        // appears as "nota".
        QTest::newRow("short fields padded, both last columns") << customer({{"Cliente", "Rossi Mario"},
                                                                             {"Recapito", "02 1234"},
                                                                             {"Occupazione", "Idraulico"},
                                                                             {"Prodotti", "Caldaie"},
                                                                             {"Note", "  nota  "},
                                                                             {"Questioni", "da pagare"}})
                                                                << head + "nota" << head + "da pagare";
        QTest::newRow("empty last column ends in the two blanks") << customer({{"Cliente", "Rossi Mario"},
                                                                               {"Recapito", "02 1234"},
                                                                               {"Occupazione", "Idraulico"},
                                                                               {"Prodotti", "Caldaie"}})
                                                                  << head << head;
        // The short columns are cut to their widths. The last column keeps all 250 characters, so
        // the line is 115 + 250 = 365. The marker letter at one end of each text proves nothing is
        // lost at either end.
        QTest::newRow("long fields cut, the last column whole: 365 characters")
            << customer({{"Cliente", QString(50, 'c')},
                         {"Recapito", QString(50, 'r')},
                         {"Occupazione", QString(50, 'o')},
                         {"Prodotti", QString(120, 'p')},
                         {"Note", QString(249, 'n') + "N"},
                         {"Questioni", "Q" + QString(249, 'q')},
                         {"ComuneRes", "non compare"}})
            << QString(26, 'c') + "  Tel. " + QString(15, 'r') + "  " + QString(25, 'o') + "  Prod. " +
                   QString(30, 'p') + "  " + QString(249, 'n') + "N"
            << QString(26, 'c') + "  Tel. " + QString(15, 'r') + "  " + QString(25, 'o') + "  Prod. " +
                   QString(30, 'p') + "  " + "Q" + QString(249, 'q');
        // With no fields at all, the 42 blanks are 15 + 2 + 25, and the 32 blanks are the products
        // column's 30 plus its two trailing blanks.
        QTest::newRow("empty record: 115 characters")
            << customer({})
            << QString(26, ' ') + "  Tel. " + QString(15 + 2 + 25, ' ') + "  Prod. " + QString(32, ' ')
            << QString(26, ' ') + "  Tel. " + QString(15 + 2 + 25, ' ') + "  Prod. " + QString(32, ' ');
        // The Note line ends with the note; the Questioni line ends with the two blanks because
        // that field is empty.
        QTest::newRow("Windows-1252 letters")
            << customer({{"Cliente", "Niccolò Città"}, {"Note", "€ 5 perché"}})
            << QString("Niccolò Città").leftJustified(26) + "  Tel. " + QString(42, ' ') + "  Prod. " +
                   QString(32, ' ') + "€ 5 perché"
            << QString("Niccolò Città").leftJustified(26) + "  Tel. " + QString(42, ' ') + "  Prod. " +
                   QString(32, ' ');
        // Control bytes that another program stored (a line break, a tab, NUL, a byte the code
        // page leaves free) show as blanks: the line keeps its columns, the last one included.
        const QString nul(QChar(0));
        // The character code c is stored as that same single byte, giving a byte outside the code
        // page's letters.
        const auto freeByte = [](char16_t c) { return QString(QChar(c)); }; // stored as the byte c
        // Each control character becomes one blank, so lengths hold. For example, "06\r\n12"
        // becomes "06  12" with two blanks, and "Via Roma 1\n00100" becomes "Via Roma 1 00100".
        const QString blanks = QString("Via Roma 1 00100").leftJustified(26) + "  Tel. " +
                               QString("06  12").leftJustified(15) + "  " + QString("a b").leftJustified(25) +
                               "  Prod. " + QString("x y").leftJustified(30) + "  ";
        // NUL, tab and free byte inside the note each become a blank, while the euro sign
        // survives: the note prints as "nota due colonne €".
        QTest::newRow("control bytes as blanks")
            << customer({{"Cliente", "Via Roma 1\n00100"},
                         {"Recapito", "06\r\n12"},
                         {"Occupazione", "a\tb"},
                         {"Prodotti", "x" + freeByte(0x8F) + "y"},
                         {"Note", "nota" + nul + "due\tcolonne" + freeByte(0x9D) + "€"},
                         {"Questioni", "uno\ndue" + freeByte(0x81) + "tre"}})
            << blanks + QString::fromUtf8("nota due colonne €") << blanks + "uno due tre";
        // Length bytes over the width never reach into the next field's bytes (the flag follows
        // the note).
        QByteArray over = customer({{"Cliente", "Rossi"}, {"Questioni", "da pagare"}, {"Note", "nota"}});
        // The first byte at a field's offset is its length byte. It is set to 255 for both
        // last-column fields, and the reading must stop at each field's width.
        for (const char* field : {"Questioni", "Note"})
            for (const FieldRow& f : kFields)
                if (qstrcmp(f.name, field) == 0)
                    over[qsizetype(f.offset)] = char(255);
        const QString rossi =
            QString("Rossi").leftJustified(26) + "  Tel. " + QString(42, ' ') + "  Prod. " + QString(32, ' ');
        QTest::newRow("length over width stops at the field's end")
            << over << rossi + "nota" << rossi + "da pagare";
        // A length one over the width, the next field's length byte a letter: the 90-character
        // note's is 'Z'.
        QByteArray oneOver =
            customer({{"Cliente", "Rossi"}, {"Questioni", QString(250, 'q')}, {"Note", QString(90, 'n')}});
        // 251 is one over the 250-character width. The byte after Questioni's text is the next
        // field's length byte, and the expected line shows exactly 250 q characters.
        oneOver[qsizetype(offsetof(TSchedaCliente, Questioni))] = char(251);
        QTest::newRow("length one over width stops before the next field")
            << oneOver << rossi + QString(90, 'n') << rossi + QString(250, 'q');
    }
    void customerLine()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, noteLine);
        QFETCH(QString, questioniLine);
        // Every expected line must fall between the empty-record length of 115 and the
        // full-last-column length of 365.
        QVERIFY(noteLine.size() >= 115 && noteLine.size() <= 365);
        QCOMPARE(CustomerList::line(record.constData(), CustomerList::LastColumn::Note), noteLine);
        QCOMPARE(CustomerList::line(record.constData(), CustomerList::LastColumn::Questioni), questioniLine);

        // The windows list the same lines: the search ends in the note, the recontact list in
        // the pending matters.
        ProgramFolderFixture folder;
        // The flag bytes are the same as the listed row of recontactFilter, so the record also
        // shows in the recontact list.
        QByteArray flagged = record;
        const qsizetype at = qsizetype(offsetof(TSchedaCliente, Ricontatta));
        flagged.replace(at, 3, QByteArray("\x02S\xEC", 3));
        folder.write("Clienti.pro", flagged);
        TfrmTrovaClienti form;
        form.show();
        search(form);
        // With no criteria the search lists every record, here the single one.
        QCOMPARE(resultList(&form)->lines()->texts(), QStringList{noteLine});
        TfrmRicontatta recontact;
        recontact.show();
        // The recontact list fills itself on show, with no search press.
        QCOMPARE(resultList(&recontact)->lines()->texts(), QStringList{questioniLine});
    }

    // Each box finds its word in its own field only; the criteria are taken as typed.
    void matching_data()
    {
        QTest::addColumn<Customer>("criteria");
        QTest::addColumn<QList<int>>("found"); // customer numbers, ascending
        // Customer 1 holds each box's word in that box's field; customer 2 holds the same words
        // one field along, so a box matched against the wrong field finds customer 2.
        const QStringList words{"alfa",    "bravo", "charlie", "delta", "echo",
                                "foxtrot", "golf",  "hotel",   "india", "juliett"};
        // One row per box: its word, written in lower case, must find customer 1 alone.
        for (qsizetype i = 0; i < kBoxes.size(); ++i)
            QTest::newRow(qPrintable(kBoxes[i])) << Customer{{kBoxes[i], words[i]}} << QList<int>{1};
        using C = Customer;
        // No criteria lists all four customers.
        QTest::newRow("no criteria lists all") << C{} << QList<int>{1, 2, 3, 4};
        // Boxes holding only blanks do not narrow the list.
        QTest::newRow("blank criteria list all")
            << C{{"txtCliente", "  "}, {"txtNote", " "}} << QList<int>{1, 2, 3, 4};
        QTest::newRow("capitals find lower case") << C{{"txtCliente", "ALFA"}} << QList<int>{1};
        // "porto" finds customer 3's "PORTO nord À".
        QTest::newRow("lower case finds capitals") << C{{"txtZona", "porto"}} << QList<int>{3};
        // The case-insensitive match expected here does not pair "à" with "À".
        QTest::newRow("accented lower does not find accented capital") << C{{"txtZona", "à"}} << QList<int>{};
        QTest::newRow("middle of a word") << C{{"txtCliente", "lf"}} << QList<int>{1};
        // Criteria are not trimmed. " porto" needs a blank before PORTO, but PORTO opens the
        // field.
        QTest::newRow("leading blank only after a blank") << C{{"txtZona", " porto"}} << QList<int>{};
        // " nord" matches, because a blank precedes "nord" inside the field.
        QTest::newRow("leading blank inside") << C{{"txtZona", " nord"}} << QList<int>{3};
        QTest::newRow("two criteria both match")
            << C{{"txtCliente", "alfa"}, {"txtComuneRes", "bravo"}} << QList<int>{1};
        QTest::newRow("two criteria, one fails")
            << C{{"txtCliente", "alfa"}, {"txtComuneRes", "charlie"}} << QList<int>{};
        // Customer 4's note holds these characters literally; they must match as plain text, not
        // as a pattern.
        QTest::newRow("regex characters literal") << C{{"txtNote", "a.*[(+?"}} << QList<int>{4};
        // "a..[" does not occur literally, so finding customer 4 would mean the dots acted as
        // wildcards.
        QTest::newRow("dot is not a wildcard") << C{{"txtNote", "a..["}} << QList<int>{};
        QTest::newRow("backslash literal") << C{{"txtNote", "c:\\d"}} << QList<int>{4};
        // Pasted from a system that spells "À" as "A" and a combining accent.
        QTest::newRow("decomposed accent finds its letter")
            << C{{"txtZona", QString::fromUtf8("nord A\u0300")}} << QList<int>{3};
    }
    void matching()
    {
        QFETCH(Customer, criteria);
        QFETCH(QList<int>, found);
        ProgramFolderFixture folder;
        const QStringList fields{"Cliente",     "ComuneRes", "PartitaIva", "CodFisc",   "Documento",
                                 "Occupazione", "Prodotti",  "Zona",       "Questioni", "Note"};
        const QStringList words{"Alfa",    "bravo", "charlie", "delta", "echo",
                                "foxtrot", "golf",  "hotel",   "india", "juliett"};
        // For example, i = 0 puts "Alfa" in customer 1's Cliente and "alfax" in customer 2's
        // ComuneRes. i = 9 puts "juliett" in customer 1's Note and "juliettx" in customer 2's
        // Cliente.
        Customer first, second;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            first[fields[i]] = words[i];
            second[fields[(i + 1) % fields.size()]] = words[i] + "x";
        }
        // Words in fields no box reads.
        first["Recapito"] = "juliett";
        second["Email"] = "alfa";
        folder.write("Clienti.pro", customers({first,
                                               second,
                                               {{"Cliente", "Terzo"}, {"Zona", "PORTO nord À"}},
                                               {{"Cliente", "Quarto"}, {"Note", "x a.*[(+? c:\\d"}}}));
        Msg::Recorder messages;
        TfrmTrovaClienti form;
        // The mode label is set to "clienti", the mode the customer card uses.
        form.lblMemory()->setText("clienti");
        form.show();
        search(form, criteria);
        // Record numbers are sorted first, so only which records match is checked, not their
        // display order.
        QCOMPARE(sortedRecords(&form), found);
        QVERIFY(messages.messages.isEmpty());
        // The count sentence must agree with the number of matches, zero included.
        QCOMPARE(child<QLabel>(&form, "lblTrovate")->text(),
                 QString("Il presente riepilogo contiene %1 schede.").arg(found.size()));
    }

    void windowLooksAndChain()
    {
        ProgramFolderFixture folder;
        TfrmTrovaClienti form;
        form.show();
        QApplication::setActiveWindow(&form);
        // The title starts with a blank, and the mode label keeps its design-time text when nobody
        // sets a mode.
        QCOMPARE(form.windowTitle(), QString(" Trova Clienti in archivio"));
        QCOMPARE(child<QLabel>(&form, "lblCampo07")->text(), QString("Prodotti e servizi di interesse:"));
        QCOMPARE(child<QLabel>(&form, "lblMemory")->text(), QString("lblMemory"));
        // The note box must be roughly twice as wide as the zone box, give or take 40 pixels.
        QVERIFY(child(&form, "txtNote")->width() > 2 * child(&form, "txtZona")->width() - 40);
        QVERIFY(!QFile::exists(folder.path("Rivavoza.ini"))); // no settings read
        // Return walks focus through the ten boxes in kBoxes order, each showing its eff marker,
        // and then wraps back to the first box.
        for (qsizetype i = 0; i < kBoxes.size(); ++i) {
            QCOMPARE(QApplication::focusWidget()->objectName(), kBoxes[i]);
            QVERIFY(child(&form, "eff" + kBoxes[i].mid(3))->isVisible());
            QTest::keyClick(child(&form, kBoxes[i]), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), kBoxes.first());

        // Cerca from the keyboard shows no waiting notice; one criterion counted.
        child<QLineEdit>(&form, "txtZona")->setText("x");
        child<QPushButton>(&form, "btnCerca")->click();
        QVERIFY(!child(&form, "lblAttendere")->isVisibleTo(&form));
        QCOMPARE(child<QLabel>(&form, "lblConta")->text(), QString("1"));
        // After a search the result panel replaces the start panel, and focus goes to the find box
        // txtTrova.
        QVERIFY(child(&form, "panContainer")->isVisible());
        QVERIFY(!child(&form, "panAvvio")->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtTrova"));
    }

    void sortedByName()
    {
        ProgramFolderFixture folder;
        // The expected order is: empty name, "10 dieci", alfa, Beta, bianchi, zeta, "_sotto". Case
        // is ignored, digits come before letters, and the underscore sorts after letters.
        folder.write("Clienti.pro", customers({{{"Cliente", "zeta"}},
                                               {{"Cliente", "Beta"}},
                                               {{"Cliente", ""}, {"Note", "senza nome"}},
                                               {{"Cliente", "alfa"}},
                                               {{"Cliente", "bianchi"}},
                                               {{"Cliente", "_sotto"}},
                                               {{"Cliente", "10 dieci"}}}));
        TfrmTrovaClienti form;
        form.show();
        search(form);
        QCOMPARE(listedRecords(&form), (QList<int>{3, 7, 4, 2, 5, 1, 6}));
    }

    // A missing Clienti.pro is created empty by every reader; a folder in its place fails.
    void missingFileCreatedEmpty_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("search") << "search";
        QTest::newRow("recontact list") << "recontact";
        QTest::newRow("record card's import") << "import";
    }
    // Each reader must create an empty Clienti.pro without any message. The search and the import
    // also report zero cards.
    void missingFileCreatedEmpty()
    {
        QFETCH(QString, reader);
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        QString count;
        if (reader == "search") {
            TfrmTrovaClienti form;
            form.show();
            search(form);
            count = child<QLabel>(&form, "lblTrovate")->text();
        } else if (reader == "recontact") {
            TfrmRicontatta form;
            form.show();
            QCOMPARE(listedRecords(&form), QList<int>{});
        } else {
            // ModalDriver runs this on the modal dialog that impClienteClick opens, which is a
            // search dialog whose count is read before it closes.
            ModalDriver driver([&](QDialog& dialog) {
                dialog.show();
                search(dialog);
                count = child<QLabel>(&dialog, "lblTrovate")->text();
                dialog.close();
            });
            frmDatabase->impClienteClick();
        }
        QVERIFY(QFileInfo(folder.path("Clienti.pro")).isFile());
        QCOMPARE(folder.read("Clienti.pro").size(), 0);
        // The recontact window has no lblTrovate, so it has no count to check.
        if (reader != "recontact")
            QCOMPARE(count, QString("Il presente riepilogo contiene 0 schede."));
        QVERIFY(messages.messages.isEmpty());
    }

    void unusableFile()
    {
        ProgramFolderFixture folder;
        // A directory named Clienti.pro makes the file unusable.
        QDir(folder.path()).mkdir("Clienti.pro");
        Msg::Recorder messages;
        TfrmTrovaClienti form;
        form.show();
        search(form, {{"txtCliente", "x"}});
        verifySearchRefused(&form, messages, folder.path("Clienti.pro"));
        // A failed check inside the helper does not return from here, so the test stops itself
        // before going on with a form in an unknown state.
        if (QTest::currentTestFailed())
            return;

        messages.clear();
        TfrmRicontatta recontact;
        // The recontact list meets the same directory with no message and an empty list.
        recontact.show(); // silent
        QCOMPARE(listedRecords(&recontact), QList<int>{});
        QVERIFY(messages.messages.isEmpty());
    }

    void recontactFilter_data()
    {
        // First byte is the length, then the text bytes, written over the Ricontatta field at its
        // offset.
        QTest::addColumn<QByteArray>("flagBytes"); // the stored field: length byte and text
        QTest::addColumn<bool>("listed");
        QTest::newRow("Sì") << QByteArray("\x02S\xEC") << true;
        QTest::newRow("Sì with a blank before, cut") << QByteArray("\x02 S") << false;
        QTest::newRow("si") << QByteArray("\x02si") << false;
        QTest::newRow("sì lower case") << QByteArray("\x02s\xEC") << false;
        QTest::newRow("Si without accent") << QByteArray("\x02Si") << false;
        QTest::newRow("No") << QByteArray("\x02No") << false;
        // A zero length byte means an empty flag.
        QTest::newRow("empty") << QByteArray("\x00", 1) << false;
        // A length one over the width, the next field's length byte a letter ('Z', 90): read as Sì.
        QTest::newRow("Sì, length one over the width") << QByteArray("\x03S\xECZ") << true;
    }
    void recontactFilter()
    {
        QFETCH(QByteArray, flagBytes);
        QFETCH(bool, listed);
        ProgramFolderFixture folder;
        QByteArray record = customer({{"Cliente", "Prova"}});
        // The bytes are written over the blank record's flag field only; the other fields of the
        // record stay as customer() built them.
        record.replace(qsizetype(offsetof(TSchedaCliente, Ricontatta)), flagBytes.size(), flagBytes);
        // Record 1 is always flagged, so the list is never empty and record 2's presence alone
        // decides the row.
        folder.write("Clienti.pro", customer({{"Cliente", "Sempre"}, {"Ricontatta", kSi}}) + record);
        TfrmRicontatta form;
        form.show();
        QCOMPARE(form.windowTitle(), QString(" Riepilogo Clienti da ricontattare"));
        QCOMPARE(sortedRecords(&form), (listed ? QList<int>{1, 2} : QList<int>{1}));
        // Neither the count label nor the mode label exists in the recontact window.
        QVERIFY(!form.findChild<QLabel*>("lblTrovate"));
        QVERIFY(!form.findChild<QLabel*>("lblMemory"));
    }

    // Mode "database": two customers with the same line; each line loads its own customer into
    // exactly the eight contact boxes of the record card, nothing else, no file written.
    void importIntoTheRecordCard_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first of two identical lines") << 0;
        QTest::newRow("second of two identical lines") << 1;
    }
    void importIntoTheRecordCard()
    {
        QFETCH(int, row);
        ProgramFolderFixture folder;
        // The fields that make up the list line are the same in both customers, so their lines are
        // equal and only the record number can tell them apart.
        const Customer same{{"Cliente", "Rossi Mario"}, {"Recapito", "02 1"}, {"Note", "nota"}};
        Customer first = same, second = same;
        first.insert({{"IndirizzoRes", "Via Roma 1"},
                      {"ComuneRes", "Milano"},
                      {"ProvRes", "MI"},
                      {"Email", "primo@esempio.it"},
                      {"CodFisc", "RSSMRA80A01F205X"},
                      {"PartitaIva", "01234567890"},
                      {"Zona", "nord"},
                      {"Questioni", "una"}});
        second.insert({{"IndirizzoRes", "Via Po 2"},
                       {"ComuneRes", "Zafferana Etnea"},
                       {"ProvRes", "ZZ"},
                       {"Email", "secondo@esempio.it"},
                       {"CodFisc", "RSSMRA80A01C351Y"},
                       {"PartitaIva", "98765432109"}});
        // "Altro" comes first, so the two matches are records 2 and 3.
        folder.write("Clienti.pro", customers({{{"Cliente", "Altro"}}, first, second}));
        TSchedaDatabase shown;
        std::memset(&shown, 0, sizeof shown);
        shown.Campo01.set("Scheda sette");
        shown.Cliente.set("Vecchio nome");
        shown.ProvRes.set("RM");
        shown.Segnala.set(kSi);
        // The record card shows a record 7 with its own contact data, which the import must
        // overwrite.
        frmDatabase->subCaricaScheda(shown, 7);
        // The combo's selection is moved to a known index; the import must change the combo's text
        // while leaving index 3 selected.
        child<QComboBox>(frmDatabase, "txtProvRes")->setCurrentIndex(3);
        const QByteArray archiveBefore = folder.read("Database.pro");
        const QByteArray customersBefore = folder.read("Clienti.pro");
        const QMap<QString, QVariant> before = snapshot(frmDatabase);

        TfrmTrovaClienti form(frmDatabase);
        // The blanks around the word are still accepted as mode "database".
        form.lblMemory()->setText(" database ");
        form.show();
        search(form, {{"txtCliente", "rossi"}});
        QCOMPARE(listedRecords(&form), (QList<int>{2, 3}));
        // The two lines are textually equal, so the double-click must load by record.
        QCOMPARE(resultList(&form)->lines()->lineAt(0), resultList(&form)->lines()->lineAt(1));
        doubleClickRow(&form, row);
        QVERIFY(!form.isVisible());

        const Customer& chosen = row == 0 ? first : second;
        QMap<QString, QVariant> after = snapshot(frmDatabase);
        QMap<QString, QVariant> expected = before;
        const QList<QPair<QString, QString>> boxes{
            {"txtCliente/QLineEdit/text", "Cliente"},     {"txtIndirizzoRes/QLineEdit/text", "IndirizzoRes"},
            {"txtComuneRes/QLineEdit/text", "ComuneRes"}, {"txtProvRes/QComboBox/text", "ProvRes"},
            {"txtEmail/QLineEdit/text", "Email"},         {"txtRecapito/QLineEdit/text", "Recapito"},
            {"txtCodFisc/QLineEdit/text", "CodFisc"},     {"txtPartitaIva/QLineEdit/text", "PartitaIva"}};
        // Only these eight keys may change. Each must already exist, so a mistyped key fails
        // instead of adding a new one.
        for (const auto& [key, field] : boxes) {
            QVERIFY2(expected.contains(key), qPrintable(key));
            expected[key] = chosen.value(field);
        }
        // The combo's own edit box has no name of its own; its text is the combo's text.
        for (auto it = after.begin(); it != after.end(); ++it)
            QVERIFY2(expected.value(it.key()) == it.value(),
                     qPrintable(it.key() + ": " + it.value().toString() + " <> " +
                                expected.value(it.key()).toString()));
        QCOMPARE(after.keys(), expected.keys());
        QCOMPARE(child<QComboBox>(frmDatabase, "txtProvRes")->currentIndex(), 3);
        // Importing writes neither file; saving is a separate command.
        QCOMPARE(folder.read("Database.pro"), archiveBefore);
        QCOMPARE(folder.read("Clienti.pro"), customersBefore);
    }

    // The record card's import, then its own save: the record keeps its number and takes the
    // customer's contact data.
    void importedCustomerSavedOnTheRecordCard()
    {
        ProgramFolderFixture folder;
        QByteArray archive;
        // Three records all named "Nessuno", told apart by Campo01.
        for (int i = 1; i <= 3; ++i) {
            TSchedaDatabase r;
            std::memset(&r, 0, sizeof r);
            r.Campo01.set(QString("Scheda %1").arg(i));
            r.Cliente.set("Nessuno");
            archive += QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
        }
        folder.write("Database.pro", archive);
        folder.write("Clienti.pro", customers({{{"Cliente", "Bianchi Anna"},
                                                {"IndirizzoRes", "Via Verdi 3"},
                                                {"ComuneRes", "Torino"},
                                                {"ProvRes", "TO"},
                                                {"Email", "anna@esempio.it"},
                                                {"Recapito", "011 22"},
                                                {"CodFisc", "BNCNNA90A41L219K"},
                                                {"PartitaIva", "11122233344"}}}));
        // First, then next: the card shows record 2.
        frmDatabase->cmdPrimoClick();
        frmDatabase->cmdAvantiClick();
        QCOMPARE(child<QLabel>(frmDatabase, "lblPosizione")->text(), QString("2"));
        QString mode;
        // The dialog must be owned by the record card and set to mode "database"; the first match
        // is double-clicked.
        ModalDriver driver([&](QDialog& dialog) {
            QCOMPARE(dialog.parentWidget(), frmDatabase);
            mode = child<QLabel>(&dialog, "lblMemory")->text();
            dialog.show();
            search(dialog, {{"txtCliente", "bianchi"}});
            doubleClickRow(&dialog, 0);
        });
        frmDatabase->impClienteClick();
        QCOMPARE(mode, QString("database"));
        // The import keeps the card on record 2.
        QCOMPARE(child<QLabel>(frmDatabase, "lblPosizione")->text(), QString("2"));
        Msg::Recorder messages;
        frmDatabase->cmdSalvaClick();
        const QByteArray saved = folder.read("Database.pro");
        // Saving rewrites record 2 in place: the file keeps three records.
        QCOMPARE(saved.size(), 3 * qsizetype(sizeof(TSchedaDatabase)));
        TSchedaDatabase r;
        // The second record starts sizeof(TSchedaDatabase) bytes in.
        std::memcpy(&r, saved.constData() + sizeof r, sizeof r);
        // The record keeps its own Campo01 and takes the customer's eight contact fields.
        QCOMPARE(r.Campo01.get(), QString("Scheda 2"));
        QCOMPARE(r.Cliente.get(), QString("Bianchi Anna"));
        QCOMPARE(r.IndirizzoRes.get(), QString("Via Verdi 3"));
        QCOMPARE(r.ComuneRes.get(), QString("Torino"));
        QCOMPARE(r.ProvRes.get(), QString("TO"));
        QCOMPARE(r.Email.get(), QString("anna@esempio.it"));
        QCOMPARE(r.Recapito.get(), QString("011 22"));
        QCOMPARE(r.CodFisc.get(), QString("BNCNNA90A41L219K"));
        QCOMPARE(r.PartitaIva.get(), QString("11122233344"));
        // Records 1 and 3 must be byte-identical to what was written before.
        QCOMPARE(QByteArray(saved.constData(), sizeof r), archive.left(sizeof r));
        QCOMPARE(saved.mid(2 * sizeof r), archive.mid(2 * sizeof r));
    }

    // Mode "clienti" and the recontact list: two customers with the same line; each line shows
    // its own customer on the customer card, whole, with its number.
    void loadIntoTheCustomerCard_data()
    {
        QTest::addColumn<bool>("recontact");
        QTest::addColumn<int>("row");
        QTest::newRow("search, first of two identical lines") << false << 0;
        QTest::newRow("search, second of two identical lines") << false << 1;
        QTest::newRow("recontact list, first of two identical lines") << true << 0;
        QTest::newRow("recontact list, second of two identical lines") << true << 1;
    }
    void loadIntoTheCustomerCard()
    {
        QFETCH(bool, recontact);
        QFETCH(int, row);
        ProgramFolderFixture folder;
        const Customer same{{"Cliente", "Rossi Mario"},
                            {"Recapito", "02 1"},
                            {"Note", "nota"},
                            {"Questioni", "da pagare"},
                            {"Ricontatta", kSi}};
        // The third customer is not flagged and has other pending matters. The search still lists
        // it, with the same line, but the recontact list leaves it out.
        Customer first = same, second = same, third = same;
        first.insert({{"Zona", "prima"}, {"File01", "/tmp/a.pdf"}, {"Email", "a@esempio.it"}});
        second.insert({{"Zona", "seconda"}, {"Email", "b@esempio.it"}});
        third["Ricontatta"] = "No";
        third["Zona"] = "terza";
        third["Questioni"] = "altro";
        folder.write("Clienti.pro", customers({{{"Cliente", "Altro"}}, first, second, third}));
        // Unsaved typing on the card is replaced without a question.
        child<QLineEdit>(frmClienti, "txtTitoli")->setText("battuto a mano");
        child<QLabel>(frmClienti, "lblFile01")->setText("/vecchio.pdf");

        Msg::Recorder messages;
        // Opens the recontact list or the search, owned by the customer card in mode "clienti".
        // Only the search runs the criteria.
        const std::unique_ptr<TForm> form = shownList<TfrmRicontatta, TfrmTrovaClienti>(
            recontact, frmClienti, "clienti", [](TfrmTrovaClienti& f) {
                search(f, {{"txtCliente", "rossi"}, {"txtNote", "nota"}});
            });
        // Only the first two places are compared, because the search also lists record 4.
        QCOMPARE(listedRecords(form.get()).mid(0, 2), (QList<int>{2, 3}));
        doubleClickRow(form.get(), row);
        QVERIFY(!form->isVisible());
        const Customer& chosen = row == 0 ? first : second;
        // Display row 0 is record 2, so the position shows row + 2.
        QCOMPARE(child<QLabel>(frmClienti, "lblPosizione")->text(), QString::number(row + 2));
        QCOMPARE(child<QLineEdit>(frmClienti, "txtZona")->text(), chosen.value("Zona"));
        QCOMPARE(child<QLineEdit>(frmClienti, "txtEmail")->text(), chosen.value("Email"));
        QCOMPARE(child<QLineEdit>(frmClienti, "txtCliente")->text(), QString("Rossi Mario"));
        QCOMPARE(child<QLineEdit>(frmClienti, "txtTitoli")->text(), QString());
        // The file label takes the chosen customer's File01, even when that is empty.
        QCOMPARE(child<QLabel>(frmClienti, "lblFile01")->text(), chosen.value("File01"));
        QCOMPARE(child<QCheckBox>(frmClienti, "chkRicontatta")->isChecked(),
                 chosen.value("Ricontatta") == kSi);
        QVERIFY(messages.messages.isEmpty());
    }

    // A mode word other than "clienti" or "database", or no line selected: nothing is written.
    void doubleClickWithoutEffect_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("select");
        // "Database" with a capital letter is not accepted as a mode word.
        QTest::newRow("other mode word") << "Database" << true;
        QTest::newRow("nothing selected") << "database" << false;
    }
    void doubleClickWithoutEffect()
    {
        QFETCH(QString, mode);
        QFETCH(bool, select);
        ProgramFolderFixture folder;
        folder.write("Clienti.pro", customers({{{"Cliente", "Uno"}}}));
        child<QLineEdit>(frmDatabase, "txtCliente")->setText("prima");
        TfrmTrovaClienti form;
        QVERIFY(doubleClickHandlerCloses(form, mode, select));
        // The record card's box keeps its text: neither double-click loaded anything.
        QCOMPARE(child<QLineEdit>(frmDatabase, "txtCliente")->text(), QString("prima"));
    }

    // The customer card's commands open fresh windows owned by the card, the search in mode
    // "clienti"; a double-click there closes the window.
    void openedFromTheCustomerCard_data()
    {
        QTest::addColumn<bool>("recontact");
        QTest::newRow("search") << false;
        QTest::newRow("recontact list") << true;
    }
    void openedFromTheCustomerCard()
    {
        QFETCH(bool, recontact);
        ProgramFolderFixture folder;
        folder.write("Clienti.pro", customers({{{"Cliente", "Primo"}, {"Ricontatta", kSi}},
                                               {{"Cliente", "Secondo"}, {"Ricontatta", kSi}}}));
        // The card's command opens the window, and display row 1 is double-clicked.
        const OpenedList opened = openListAndDoubleClick(
            [&] {
                if (recontact)
                    frmClienti->cmdRicontattaClick();
                else
                    frmClienti->cmdTrovaClick();
            },
            1);
        QCOMPARE(opened.className, recontact ? QString("TfrmRicontatta") : QString("TfrmTrovaClienti"));
        QCOMPARE(opened.owner, frmClienti);
        // The recontact list reports no mode, while the search carries "clienti".
        QCOMPARE(opened.mode, recontact ? QString("(none)") : QString("clienti"));
        QCOMPARE(opened.listed, (QList<int>{1, 2}));
        QVERIFY(opened.closed);
        // Row 1 is record 2, which now fills the customer card.
        QCOMPARE(child<QLabel>(frmClienti, "lblPosizione")->text(), QString("2"));
        QCOMPARE(child<QLineEdit>(frmClienti, "txtCliente")->text(), QString("Secondo"));
    }

    // Every showing forgets the last find text: in a window shown again, the first "Trova" for the
    // previous word finds the first matching line, not the one after it.
    void findStartsAfreshAtEachShowing_data()
    {
        QTest::addColumn<bool>("recontact");
        QTest::newRow("search") << false;
        QTest::newRow("recontact list") << true;
    }
    void findStartsAfreshAtEachShowing()
    {
        QFETCH(bool, recontact);
        ProgramFolderFixture folder;
        folder.write("Clienti.pro", customers({{{"Cliente", "c rosso"}, {"Ricontatta", kSi}},
                                               {{"Cliente", "a rosso"}, {"Ricontatta", kSi}},
                                               {{"Cliente", "b bianco"}, {"Ricontatta", kSi}}}));
        // Two showings in a row must behave the same.
        for (int showing = 1; showing <= 2; ++showing) {
            const std::unique_ptr<TForm> form = shownList<TfrmRicontatta, TfrmTrovaClienti>(
                recontact, nullptr, QString(), [](TfrmTrovaClienti& f) { search(f); });
            // Sorted by name, "a rosso", "b bianco", "c rosso" are records 2, 3, 1.
            QCOMPARE(listedRecords(form.get()), (QList<int>{2, 3, 1}));
            // Two Trova presses for "rosso" must land on display rows 0 and 2 at each showing.
            const QList<int> found = findPresses(form.get(), "rosso", 2);
            QVERIFY2(found == (QList<int>{0, 2}), qPrintable(QStringLiteral("showing %1").arg(showing)));
            QTest::mouseClick(child<QPushButton>(form.get(), "btnChiudi"), Qt::LeftButton);
        }
    }

    // Boxes holding only blanks or control characters are no criteria: the count of criteria in
    // use leaves them out, and they list every customer.
    void blankBoxesAreNoCriteria_data()
    {
        QTest::addColumn<Customer>("criteria");
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<QList<int>>("found");
        // A tab counts as blank like a space; no criterion is in use, so both customers are
        // listed.
        QTest::newRow("blanks and a tab")
            << Customer{{"txtCliente", " "}, {"txtZona", "\t"}, {"txtNote", "   "}} << "0"
            << QList<int>{1, 2};
        // Only "ross" counts. The count is 1, and the blank boxes do not narrow the match.
        QTest::newRow("blanks beside a word")
            << Customer{{"txtCliente", "ross"}, {"txtZona", "  "}, {"txtNote", " "}} << "1" << QList<int>{1};
    }
    void blankBoxesAreNoCriteria()
    {
        QFETCH(Customer, criteria);
        QFETCH(QString, inUse);
        QFETCH(QList<int>, found);
        ProgramFolderFixture folder;
        folder.write("Clienti.pro", customers({{{"Cliente", "Rossi"}}, {{"Cliente", "Bianchi"}}}));
        TfrmTrovaClienti form;
        form.lblMemory()->setText("clienti");
        form.show();
        search(form, criteria);
        QCOMPARE(child<QLabel>(&form, "lblConta")->text(), inUse);
        QCOMPARE(sortedRecords(&form), found);
    }

    // The list printout: the window's title, every line, the footer.
    void printout_data()
    {
        QTest::addColumn<bool>("recontact");
        QTest::addColumn<QString>("title");
        QTest::newRow("search") << false << "Riepilogo Clienti";
        QTest::newRow("recontact list") << true << "Riepilogo Clienti da ricontattare";
    }
    void printout()
    {
        QFETCH(bool, recontact);
        QFETCH(QString, title);
        ProgramFolderFixture folder;
        folder.write(
            "Clienti.pro",
            customers(
                {{{"Cliente", "Bianchi"}, {"Note", "nBia"}, {"Questioni", "qBia"}, {"Ricontatta", kSi}},
                 {{"Cliente", "Azzurri"}, {"Note", "nAzz"}, {"Questioni", "qAzz"}, {"Ricontatta", kSi}}}));
        const std::unique_ptr<TForm> form = shownList<TfrmRicontatta, TfrmTrovaClienti>(
            recontact, nullptr, QString(), [](TfrmTrovaClienti& f) { search(f); });
        ReportDialogs::Recorder dialogs;
        dialogs.pdfPath = folder.path("lista.pdf");
        QTest::mouseClick(child<QPushButton>(form.get(), "btnStampa"), Qt::LeftButton);
        QCOMPARE(dialogs.prints, 1);
        const QString text = pdfText(dialogs.pdfPath);
        // The title must be the first text on the page, followed by a newline or a blank.
        QVERIFY(text.trimmed().startsWith(title + "\n") || text.trimmed().startsWith(title + " "));
        // The memo is as wide as the page: the last column prints where it fits.
        const QString last = recontact ? "q" : "n";
        // Azzurri sorts before Bianchi, so its last column appears first.
        QVERIFY(text.indexOf(last + "Azz") > 0);
        QVERIFY(text.indexOf(last + "Bia") > text.indexOf(last + "Azz"));
        // The window's other column must not appear in the printout.
        QVERIFY(!text.contains(recontact ? "nAzz" : "qAzz"));
        // The footer carries today's date in dd/MM/yyyy form.
        QVERIFY(text.contains("Stampa eseguita in data " + QDate::currentDate().toString("dd/MM/yyyy")));
    }
};

QTEST_MAIN(TestCustomerSearch)
#include "tst_customersearch.moc"
