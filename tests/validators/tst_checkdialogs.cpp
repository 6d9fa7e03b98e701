/*
 * Drives each of the four check dialogs end to end, opening each one the way a caller does: a
 * fresh modal form whose input box is preset by object name. The dialog() lookup turns a data
 * row's name into that box name and an open function. A ModalDriver callback then runs against the
 * shown form, inspects its widgets, sends keys and reads the messages that Msg::Recorder captured.
 * check covers the verdict message, its kind and whether the dialog stays open; typing covers what
 * the box accepts as keys arrive; looksAndCloses covers the caption, the label, the named
 * components and the close button. Each test builds its recorder and driver before calling open,
 * so both exist while the form runs modally.
 */
#include "platform/Messages.h"
#include "platform/TForm.h"
#include "tests/common/TestSupport.h"
#include "validators/TfrmCarta.h"
#include "validators/TfrmCodFisc.h"
#include "validators/TfrmIban.h"
#include "validators/TfrmPartitaIva.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// How a caller opens each dialog: a fresh instance, the box preset by its name, shown modally.
template <class Form> void open(const char* box, const QString& preset)
{
    // The template keyword is required because Form is a dependent type. The box argument must
    // name a QLineEdit that exists on Form, because the result of findChild is dereferenced
    // without a check.
    TForm::showModal<Form>(nullptr, [&](Form& f) { f.template findChild<QLineEdit*>(box)->setText(preset); });
}

// Pairs a box's object name with the open instantiation for its form, so check, typing and
// looksAndCloses can treat all four dialogs alike.
struct Dialog
{
    // Object name of the QLineEdit the preset goes into; it is passed back to open and looked up
    // again inside the driver callbacks.
    const char* box;
    void (*open)(const char* box, const QString& preset);
};

// Any name other than the first three falls through to the IBAN dialog. The data rows therefore
// use exactly "codFisc", "partitaIva", "carta" and "iban".
Dialog dialog(const QString& name)
{
    if (name == QLatin1String("codFisc"))
        return {"txtCodFisc", open<TfrmCodFisc>};
    if (name == QLatin1String("partitaIva"))
        return {"txtPartitaIva", open<TfrmPartitaIva>};
    if (name == QLatin1String("carta"))
        return {"txtNumero", open<TfrmCarta>};
    return {"txtIban", open<TfrmIban>};
}

// Expected texts are compared exactly with what the recorder captures, including the \r\n\r\n
// breaks. fromUtf8 keeps the accented letters as written.
const QString kCfLength =
    QString::fromUtf8("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCfValid = QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
const QString kCfWrong = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kIvaLength =
    QString::fromUtf8("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// The text stops just before the office name: rows append the name and a final period, or only the
// period when the lookup finds no office.
const QString kIvaValid = QString::fromUtf8("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' "
                                            "stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kIvaWrong = QString::fromUtf8("Attenzione: il numero di partita IVA digitato risulta "
                                            "ERRATO!\r\n\r\nNon è quindi possibile fornire informazioni "
                                            "relative all'Ufficio IVA che lo ha rilasciato.");
const QString kCartaEmpty = QString::fromUtf8(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCartaWrong = QString::fromUtf8("Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è "
                                              "quindi possibile fornire informazioni relative al "
                                              "tipo di carta di credito.");
// The number is quoted as the box holds it after trimming. Inner blanks stay, so "4111 1111 1111
// 1111" is quoted with its blanks.
QString cartaValid(const QString& number, const QString& type)
{
    return QString::fromUtf8("Il numero di carta di credito ") + number +
           QString::fromUtf8(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + type +
           QLatin1Char('.');
}
const QString kIbanLength =
    QString::fromUtf8("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QString::fromUtf8("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!");

// Stored as int so the kinds fit a QTest int column; check compares them against int(kind) of the
// recorded message.
constexpr int W = int(Msg::Kind::Warning);
constexpr int I = int(Msg::Kind::Information);

} // namespace

class TestCheckDialogs : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void typing_data();
    void typing();
    void looksAndCloses_data();
    void looksAndCloses();
};

// stillOpen is true only for the length and empty warnings, which leave the dialog open with focus
// back in the box. Every valid or wrong verdict closes it.
void TestCheckDialogs::check_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("stillOpen");

    QTest::newRow("cf valid") << "codFisc" << "RSSMRA85T10A562S" << I << kCfValid << false;
    QTest::newRow("cf lower-case preset") << "codFisc" << "rssmra85t10a562s" << I << kCfValid << false;
    QTest::newRow("cf wrong") << "codFisc" << "RSSMRA85T10A562T" << W << kCfWrong << false;
    // Rows made of filler characters test the check letter on its own; the dialog does not ask
    // whether the characters are otherwise plausible.
    QTest::newRow("cf fifteen A then I") << "codFisc" << "AAAAAAAAAAAAAAAI" << I << kCfValid << false;
    QTest::newRow("cf sixteen A") << "codFisc" << "AAAAAAAAAAAAAAAA" << W << kCfWrong << false;
    QTest::newRow("cf fifteen colons then A") << "codFisc" << ":::::::::::::::A" << I << kCfValid << false;
    // The tax code box is not trimmed here, so the blank counts as one of the 16 characters, the
    // length test passes and the check fails.
    QTest::newRow("cf leading blank counts") << "codFisc" << " RSSMRA85T10A562" << W << kCfWrong << false;
    QTest::newRow("cf hyphen") << "codFisc" << "RSSMRA85-10A562S" << W << kCfWrong << false;
    QTest::newRow("cf accented") << "codFisc" << QString::fromUtf8("RSSMRÀ85T10A562S") << W << kCfWrong << false;
    QTest::newRow("cf empty") << "codFisc" << "" << W << kCfLength << true;
    QTest::newRow("cf 15") << "codFisc" << "RSSMRA85T10A562" << W << kCfLength << true;
    // A preset longer than 16 characters is not cut to 16; it reaches the length test whole and
    // gets the length warning.
    QTest::newRow("cf 17 stays whole") << "codFisc" << "RSSMRA85T10A562SX" << W << kCfLength << true;
    QTest::newRow("cf 17 blanks") << "codFisc" << "                 " << W << kCfLength << true;

    // Eleven zeros pass the check digit but name no office, so the message ends with the period
    // alone.
    QTest::newRow("iva eleven zeros") << "partitaIva" << "00000000000" << I << kIvaValid + "." << false;
    QTest::newRow("iva Torino") << "partitaIva" << "00000000018" << I << kIvaValid + "Torino." << false;
    QTest::newRow("iva 120") << "partitaIva" << "00000001206" << I << kIvaValid + "Bologna 2." << false;
    QTest::newRow("iva 101") << "partitaIva" << "00000001016" << I << kIvaValid + "Bologna 2." << false;
    QTest::newRow("iva Milano 1") << "partitaIva" << "00743110157" << I << kIvaValid + "Milano 1." << false;
    // An office code missing from the table yields an empty name, not a warning.
    QTest::newRow("iva office not held") << "partitaIva" << "00000001032" << I << kIvaValid + "." << false;
    QTest::newRow("iva wrong") << "partitaIva" << "00743110158" << W << kIvaWrong << false;
    QTest::newRow("iva letter preset") << "partitaIva" << "0074311015A" << W << kIvaWrong << false;
    QTest::newRow("iva blank preset") << "partitaIva" << "0074311 157" << W << kIvaWrong << false;
    QTest::newRow("iva 12 digits") << "partitaIva" << "007431101570" << W << kIvaLength << true;
    // A preset can exceed the 11 digits that typing allows (see typing_data), which is why the
    // length warning is still reachable.
    QTest::newRow("iva 16 digits") << "partitaIva" << "1234567890123456" << W << kIvaLength << true;
    QTest::newRow("iva empty") << "partitaIva" << "" << W << kIvaLength << true;

    QTest::newRow("card Visa") << "carta" << "4111111111111111" << I << cartaValid("4111111111111111", "Visa") << false;
    QTest::newRow("card groups quoted with blanks")
        << "carta" << "4111 1111 1111 1111" << I << cartaValid("4111 1111 1111 1111", "Visa") << false;
    // Surrounding blanks are trimmed before the check, and the trimmed number is what the message
    // quotes.
    QTest::newRow("card blanks around") << "carta" << "  378282246310005 " << I
                                        << cartaValid("378282246310005", "American Express") << false;
    QTest::newRow("card Diners") << "carta" << "30569309025904" << I
                                 << cartaValid("30569309025904", "Diner's Club / Carte Blanche") << false;
    QTest::newRow("card JCB") << "carta" << "3530111333300000" << I << cartaValid("3530111333300000", "JCB")
                              << false;
    QTest::newRow("card MasterCard") << "carta" << "5555555555554444" << I
                                     << cartaValid("5555555555554444", "MasterCard") << false;
    QTest::newRow("card Discover") << "carta" << "6011111111111117" << I
                                   << cartaValid("6011111111111117", "Discover") << false;
    // The whole number is quoted, although the checksum reads only the first 20 characters (see
    // cardNumber_data in tst_checks).
    QTest::newRow("card digits past 20 quoted") << "carta" << "4111111111111111000099" << I
                                                << cartaValid("4111111111111111000099", "Visa") << false;
    // The checksum passes here, but prefix 32 names no card type, so the dialog reports the number
    // as wrong.
    QTest::newRow("card prefix 32") << "carta" << "3200000000000002" << W << kCartaWrong << false;
    QTest::newRow("card begins with 2") << "carta" << "2223003122003222" << W << kCartaWrong << false;
    QTest::newRow("card one digit changed") << "carta" << "4111111111111121" << W << kCartaWrong << false;
    QTest::newRow("card letters") << "carta" << "ABCD" << W << kCartaWrong << false;
    // Empty and all-blank input both trim to nothing and get the "enter a number first" warning,
    // with the dialog left open.
    QTest::newRow("card empty") << "carta" << "" << W << kCartaEmpty << true;
    QTest::newRow("card blanks") << "carta" << "   " << W << kCartaEmpty << true;

    QTest::newRow("iban Italian") << "iban" << "IT60X0542811101000000123456" << I << kIbanValid << false;
    QTest::newRow("iban lower case") << "iban" << "it60x0542811101000000123456" << I << kIbanValid << false;
    QTest::newRow("iban French") << "iban" << "FR1420041010050500013M02606" << I << kIbanValid << false;
    // A leading "IBAN" is dropped before the checksum, so this 27-character text is checked as its
    // remaining 23 characters.
    QTest::newRow("iban IBAN in front") << "iban" << "IBANAE070331234567890123456" << I << kIbanValid << false;
    QTest::newRow("iban blanks around") << "iban" << "  IT60X0542811101000000123456 " << I << kIbanValid
                                        << false;
    QTest::newRow("iban one digit changed") << "iban" << "IT60X0542811101000000123457" << W << kIbanWrong << false;
    // Exactly 27 characters with blanks pass the length test, but the blanks spoil the checksum.
    // The grouped row below is longer than 27 characters and fails on length instead.
    QTest::newRow("iban 27 with blanks") << "iban" << "IT60 X054 2811 1010 0000 01" << W << kIbanWrong << false;
    QTest::newRow("iban hyphen") << "iban" << "IT60X0542811101000000-12345" << W << kIbanWrong << false;
    QTest::newRow("iban groups of four") << "iban" << "IT60 X054 2811 1010 0000 0123 456" << W << kIbanLength
                                         << true;
    // With the blank, "IBAN IT60…" is 32 characters and fails the length test before any prefix is
    // removed.
    QTest::newRow("iban IBAN and blank in front")
        << "iban" << "IBAN IT60X0542811101000000123456" << W << kIbanLength << true;
    QTest::newRow("iban empty") << "iban" << "" << W << kIbanLength << true;
    // clang-format on
}

// Opens the dialog as a caller does, presses Enter in the box, then Enter on "Controlla".
void TestCheckDialogs::check()
{
    QFETCH(QString, name);
    QFETCH(QString, preset);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(bool, stillOpen);
    const Dialog d = dialog(name);
    Msg::Recorder recorder;
    bool driven = false;
    // QTest failure macros return only from this lambda, not from check(). The driven flag
    // therefore proves the callback ran at all, and the checks after open still run.
    ModalDriver driver([&](QDialog& w) {
        driven = true;
        w.show();
        auto* box = w.findChild<QLineEdit*>(d.box);
        auto* btnControlla = w.findChild<QPushButton*>("btnControlla");
        // Both widgets are found by object name; a null here would make the later keyPress and
        // comparisons meaningless.
        QVERIFY(box && btnControlla);
        QCOMPARE(box->text(), preset);
        QCOMPARE(w.focusWidget(), box);
        // Enter in the box is expected only to move focus to btnControlla; the button must not
        // fire on it.
        QTest::keyPress(box, Qt::Key_Return);
        QCOMPARE(w.focusWidget(), btnControlla);
        QVERIFY(recorder.messages.isEmpty()); // Enter in the box does not press the button
        // Enter on the now-focused button runs the check, which must produce exactly one message.
        QTest::keyClick(btnControlla, Qt::Key_Return);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(int(recorder.messages.first().kind), kind);
        QCOMPARE(recorder.messages.first().text, message);
        QCOMPARE(w.isVisible(), stillOpen);
        QCOMPARE(box->text(), preset); // the check does not change the box
        // Only the warnings that keep the dialog open also send focus back to the box for
        // correction.
        if (stillOpen)
            QCOMPARE(w.focusWidget(), box);
    });
    // Opens the form with the preset; the driver callback above does all the interaction while the
    // form is shown.
    d.open(d.box, preset);
    QVERIFY(driven);
}

void TestCheckDialogs::typing_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("typed"); // \b is Backspace
    QTest::addColumn<QString>("shown");

    // The tax code box upper-cases letters and drops blanks but keeps the hyphen. The IBAN box
    // trims the same way, while the IVA and card boxes keep digits only.
    QTest::newRow("cf upper-cased and trimmed") << "codFisc" << "" << "rssmra 85-" << "RSSMRA85-";
    QTest::newRow("cf stops at 16") << "codFisc" << "" << "AAAAAAAAAAAAAAAAAAAA" << "AAAAAAAAAAAAAAAA";
    // A lower-case preset is only upper-cased once a key is released; here Backspace triggers that
    // and also removes the last character.
    QTest::newRow("cf lower preset upper-cased on release") << "codFisc" << "rssmra85t10a562s" << "\b"
                                                           << "RSSMRA85T10A562";
    // An 18-character preset stays as set. Backspace brings it to 17, which is still over 16, so
    // both Z keys are refused.
    QTest::newRow("cf long preset: delete, no typing past 16")
        << "codFisc" << "RSSMRA85T10A562SXY" << "\bZZ" << "RSSMRA85T10A562SX";
    QTest::newRow("iva digits only") << "partitaIva" << "" << "a-1 b2.3" << "123";
    QTest::newRow("iva stops at 11") << "partitaIva" << "" << "123456789012" << "12345678901";
    // The IVA box keeps leading blanks from a preset, unlike the card box below, which trims on
    // key release.
    QTest::newRow("iva not trimmed") << "partitaIva" << "  12" << "3" << "  123";
    // Backspace brings 13 digits to 12, which is still past 11, so the typed 9 is refused.
    QTest::newRow("iva long preset") << "partitaIva" << "1234567890123" << "\b9" << "123456789012";
    QTest::newRow("card digits only") << "carta" << "" << "4111 1111-x" << "41111111";
    QTest::newRow("card preset trimmed on release") << "carta" << "  12" << "3" << "123";
    // The card box takes up to 30 digits, well beyond the 20 that the checksum reads.
    QTest::newRow("card stops at 30") << "carta" << "" << QString(35, QLatin1Char('1')) << QString(30, QLatin1Char('1'));
    QTest::newRow("iban upper-cased and trimmed") << "iban" << "" << "it60 x" << "IT60X";
    QTest::newRow("iban stops at 27") << "iban" << "" << QString(30, QLatin1Char('A')) << QString(27, QLatin1Char('A'));
    // clang-format on
}

void TestCheckDialogs::typing()
{
    QFETCH(QString, name);
    QFETCH(QString, preset);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const Dialog d = dialog(name);
    Msg::Recorder recorder;
    QString text;
    ModalDriver driver([&](QDialog& w) {
        w.show();
        auto* box = w.findChild<QLineEdit*>(d.box);
        QTest::keyClick(box, Qt::Key_Right); // the preset opens selected: go to its end
        QTest::keyClicks(box, typed);
        text = box->text();
        // The text is read before the form closes; closing ends the modal run so that open
        // returns.
        w.close();
    });
    d.open(d.box, preset);
    QCOMPARE(text, shown);
    // Typing alone must never raise a message.
    QVERIFY(recorder.messages.isEmpty());
}

void TestCheckDialogs::looksAndCloses_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    // Each caption starts with a blank, and the comparison is exact.
    QTest::newRow("codFisc") << "codFisc" << " Controllo codice fiscale"
                             << "Immettere il codice fiscale e premere il pulsante di controllo.";
    QTest::newRow("partitaIva") << "partitaIva" << " Controllo partita IVA"
                                << "Immettere il numero di partita IVA e premere il pulsante di controllo.";
    QTest::newRow("carta") << "carta" << " Controllo carta di credito"
                           << "Immettere il numero di carta di credito e premere il pulsante di controllo.";
    QTest::newRow("iban") << "iban" << " Controllo IBAN" << "Immettere l'IBAN e premere il pulsante di controllo.";
    // clang-format on
}

// Caption, label and components; "Chiudi" closes without a message.
void TestCheckDialogs::looksAndCloses()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    const Dialog d = dialog(name);
    Msg::Recorder recorder;
    bool closed = false;
    ModalDriver driver([&](QDialog& w) {
        w.show();
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.findChild<QLabel*>("lblTitolo")->text(), label);
        // All four dialogs are expected to carry these same object names, including shpCodFisc.
        // QVERIFY2 reports the missing name on failure.
        for (const char* component : {"panContainer", "shpCodFisc", "imgLogo", "shpContainer", d.box})
            QVERIFY2(w.findChild<QWidget*>(component), component);
        QCOMPARE(w.findChild<QPushButton*>("btnControlla")->text(), QStringLiteral("Controlla"));
        auto* btnChiudi = w.findChild<QPushButton*>("btnChiudi");
        QCOMPARE(btnChiudi->text(), QStringLiteral("Chiudi"));
        // The result is read inside the callback, while the widget is still reachable.
        QTest::mouseClick(btnChiudi, Qt::LeftButton);
        closed = !w.isVisible();
    });
    // The preset "1234" only fills the box; this test never checks it.
    d.open(d.box, QStringLiteral("1234"));
    QVERIFY(closed);
    QVERIFY(recorder.messages.isEmpty());
}

QTEST_MAIN(TestCheckDialogs)
#include "tst_checkdialogs.moc"
