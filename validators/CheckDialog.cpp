/*
 * Builds the four check dialogs from one table. Each CheckDialogRow gives the window's names, the
 * box's limit and key filters, the banner and size, plus an answer function that turns the box
 * text into a message and a keep-open flag. The constructor lays out widgets from the row,
 * FormShow applies the limit and focuses the box, and Controlla runs the answer. The dialog keeps
 * a reference to its row, so the row must outlive it; the four rows here are namespace constants.
 */
#include "validators/CheckDialog.h"

#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/PasteRules.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "validators/CheckBanner.h"
#include "validators/Checks.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using K = Msg::Kind;

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

CheckAnswer answerCodFisc(const QString& boxText)
{
    // Upper-cased but not trimmed: blanks inside or at the ends count towards the length.
    const QString code = Text::upper(boxText);
    // The length test must come first because CheckCF throws SilentAbort on any other length.
    if (code.size() != 16)
        return {K::Warning,
                u8("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."), true};
    if (Checks::CheckCF(code))
        return {K::Information, u8("Il codice fiscale digitato è VALIDO.")};
    return {K::Warning, u8("Attenzione: il codice fiscale digitato è ERRATO.")};
}

CheckAnswer answerPartitaIva(const QString& boxText)
{
    const QString number = Text::upper(boxText);
    // Only the length is tested here. CheckPIVA itself rejects non-digits, giving the ERRATO
    // verdict, which closes the dialog instead of keeping it open.
    if (number.size() != 11)
        return {K::Warning, u8("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."),
                true};
    if (!Checks::CheckPIVA(number))
        return {K::Warning,
                u8("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi "
                   "possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.")};
    // Characters 8 to 10 (1-based) give the office code. For 12345678903, which passes, that is
    // 890, which no row holds, so the office name is empty.
    const QString ufficio = Checks::nomeUfficioIva(Checks::MidStr(boxText, 8, 3));
    return {K::Information, u8("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato "
                               "dall'Ufficio IVA del Comune di ") +
                                ufficio + QLatin1Char('.')};
}

CheckAnswer answerCarta(const QString& boxText)
{
    const QString number = Text::trim(boxText);
    if (number.isEmpty())
        return {K::Warning,
                u8("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
                   "controllo."),
                true};
    // The check reads the untrimmed text; the prefix and the message use the trimmed one.
    const QString tipo = Checks::tipoCarta(Checks::Vc(boxText), Checks::LeftStr(number, 2));
    // An empty type comes either from a failed Luhn test, since Vc gives 0 and no type row holds
    // 0, or from a prefix that matches no row for that result.
    if (tipo.isEmpty())
        return {K::Warning, u8("Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile "
                               "fornire informazioni relative al tipo di carta di credito.")};
    return {K::Information, u8("Il numero di carta di credito ") + number +
                                u8(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + tipo +
                                QLatin1Char('.')};
}

CheckAnswer answerIban(const QString& boxText)
{
    const QString iban = Text::trim(boxText);
    // Inner blanks count towards the 27 here even though CheckIBAN removes them before checking.
    if (iban.size() != 27)
        return {K::Warning, u8("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."),
                true};
    if (Checks::CheckIBAN(iban))
        return {K::Information, u8("L'IBAN digitato è VALIDO.")};
    return {K::Warning, u8("Attenzione: l'IBAN digitato è ERRATO!")};
}

using P = CheckDialogRow::Picture;

} // namespace

// clang-format off
const CheckDialogRow CheckDialogs::codFisc = {
    "frmCodFisc", " Controllo codice fiscale",
    "Immettere il codice fiscale e premere il pulsante di controllo.",
    "txtCodFisc", 16, false, true, "Controllo codice fiscale", P::TaxCode, {560, 300}, answerCodFisc};
// The fields, in order: window name, caption, label, box name, typing limit, digits-only filter,
// trim and upper-case on release, heading, icon, client size and answer function.
const CheckDialogRow CheckDialogs::partitaIva = {
    "frmPartitaIva", " Controllo partita IVA",
    "Immettere il numero di partita IVA e premere il pulsante di controllo.",
    "txtPartitaIva", 11, true, false, "Controllo partita IVA", P::Emblem, {560, 300}, answerPartitaIva};
// The limit allows 30 characters, but Vc reads only the digits among the first 20.
const CheckDialogRow CheckDialogs::carta = {
    "frmCarta", " Controllo carta di credito",
    "Immettere il numero di carta di credito e premere il pulsante di controllo.",
    "txtNumero", 30, true, true, "Controllo carta di credito", P::Cards, {560, 300}, answerCarta};
const CheckDialogRow CheckDialogs::iban = {
    "frmIban", " Controllo IBAN",
    "Immettere l'IBAN e premere il pulsante di controllo.",
    "txtIban", 27, false, true, "Controllo IBAN", P::Bank, {600, 320}, answerIban};
// clang-format on

CheckDialog::CheckDialog(QWidget* owner, const CheckDialogRow& row) : TForm(owner), m_row(row)
{
    setObjectName(QLatin1String(row.formName));
    setWindowTitle(u8(row.caption));
    setFixedDialogBorder(row.size);
    setPlacement(Placement::CentredOnScreen);

    const int w = row.size.width();
    const int h = row.size.height();
    auto* panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    // The container is inset 12 pixels on each side. For a 560 by 300 row it is 536 by 276, and
    // the band below becomes 512 by 132 at (12, 132).
    const int pw = w - 24;
    const int ph = h - 24;
    panContainer->setGeometry(12, 12, pw, ph);

    Ui::label(panContainer, QStringLiteral("lblTitolo"), u8(row.label),
              {.geometry = QRect(16, 88, pw - 32, 36), .alignment = Qt::AlignCenter, .wordWrap = true});

    auto* shpCodFisc = new QFrame(panContainer);
    shpCodFisc->setObjectName(QStringLiteral("shpCodFisc"));
    const QRect band(12, 132, pw - 24, ph - 144);
    shpCodFisc->setGeometry(band);
    Ui::gradientBackground(shpCodFisc, QColor(214, 228, 247), QColor(150, 180, 225));

    const QRect logo(12, 12, pw - 24, 68);
    Ui::picture(panContainer, QStringLiteral("imgLogo"),
                CheckBanner::picture(row.picture, u8(row.heading), logo.size()), {.geometry = logo});

    m_box = new QLineEdit(panContainer);
    m_box->setObjectName(QLatin1String(row.boxName));
    QFont mono = Fonts::font(Fonts::courierNew, 0, true);
    mono.setPixelSize(18);
    m_box->setFont(mono);
    m_box->setGeometry(band.left() + 16, band.top() + 16, band.width() - 32, 34);

    // The box's Return moves the focus to "Controlla"; Return on the focused button presses it.
    const int by = band.bottom() - 44;
    // QRect::bottom is top + height - 1, so for that band the buttons sit at y 219, at x 277 and
    // 397.
    m_btnControlla = Ui::button(panContainer, QStringLiteral("btnControlla"), QStringLiteral("Controlla"),
                                {.geometry = QRect(band.right() - 16 - 230, by, 110, 30)});
    auto* btnChiudi = Ui::button(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"),
                                 {.geometry = QRect(band.right() - 16 - 110, by, 110, 30)});

    QFrame* shpContainer = Ui::roundedPanel(panContainer, QStringLiteral("shpContainer"),
                                            QStringLiteral("#ececef"), QStringLiteral("#c4c4cc"), 8);
    shpContainer->setGeometry(0, 0, pw, ph);
    // The panel is created last and would cover the other widgets, so lower() sends it behind
    // them.
    shpContainer->lower();

    setTabOrder(m_box, m_btnControlla);
    setTabOrder(m_btnControlla, btnChiudi);

    // Enter in the box moves to "Controlla" without pressing it.
    Ui::returnChain({{m_box, m_btnControlla}});
    // The partitaIva and carta rows filter keys to digits. The codFisc, carta and iban rows trim
    // and upper-case the text after each key release.
    if (row.digitsOnly)
        Ui::digitsOnly(m_box);
    if (row.normaliseOnRelease)
        Ui::normaliseOnKeyRelease(m_box, [](const QString& s) { return Text::upper(Text::trim(s)); });
    connect(m_btnControlla, &QPushButton::clicked, this, guarded(this, &CheckDialog::btnControllaClick));
    connect(btnChiudi, &QPushButton::clicked, this, guarded(this, &CheckDialog::btnChiudiClick));

    FormCreate();
}

void CheckDialog::FormCreate()
{
    Formats::setItalian();
}

void CheckDialog::setPreset(const QString& text)
{
    m_box->setText(text);
}

void CheckDialog::FormShow()
{
    // The box's typing limit is put in force when the dialog is shown: a caller's preset goes in
    // whole before that, however it is written, and a longer preset stays whole.
    Ui::limitTyping(m_box, m_row.maxLength);
    m_box->setFocus(Qt::OtherFocusReason);
}

void CheckDialog::btnControllaClick()
{
    const CheckAnswer answer = m_row.answer(m_box->text());
    // Only the Information kind shows an information box; every other kind shows as a warning.
    if (answer.kind == Msg::Kind::Information)
        Msg::information(answer.text);
    else
        Msg::warning(answer.text);
    if (answer.keepOpen)
        m_box->setFocus(Qt::OtherFocusReason);
    else
        close();
}

void CheckDialog::btnChiudiClick()
{
    close();
}
