/*
 * Builds the printable customer card from the customer card's boxes. kRows pairs each title with
 * the boxes that make up its value. rows reads each box through CardReport::controlText, trims it
 * and puts its separator in front. document passes those rows, with the title and the time, to a
 * fresh card template. The boxes are read each time document is called.
 */
#include "customers/CustomerReport.h"

#include "platform/Text.h"

namespace {

// One row: its title and the boxes whose trimmed texts make its value, joined by the separators
// (before[i] stands before box i, after the last box comes nothing).
struct RowDef
{
    const char* title;
    // For the credit card row with boxes reading A and B, the value is "N. A  -  Scadenza: B";
    // with both boxes empty the separators remain, giving "N.   -  Scadenza: ".
    std::initializer_list<std::pair<const char*, const char*>> parts; // {text before, box}
};

// The bound matches the 24 rows of the card page; rows are printed in this order.
const RowDef kRows[24] = {
    {"Cognome e nome:", {{"", "txtCliente"}}},
    {"Data di nascita:", {{"", "txtDataNasc"}}},
    {"Comune di nascita:", {{"", "txtComuneNasc"}, {" ", "txtProvNasc"}}},
    {"Sesso:", {{"", "txtSesso"}}},
    {"Recapito preferenziale:", {{"", "txtRecapito"}}},
    {"Indirizzo di residenza:", {{"", "txtIndirizzoRes"}}},
    {"Comune di residenza:", {{"", "txtComuneRes"}, {" ", "txtProvRes"}}},
    {"Modalità pagamento:", {{"", "txtEstremi"}}},
    {"Tel. casa:", {{"", "txtTelCasa"}}},
    {"Tel. ufficio:", {{"", "txtTelUff"}}},
    {"Tel. cellulare:", {{"", "txtTelCel"}}},
    {"Fax:", {{"", "txtFax"}}},
    {"E-mail:", {{"", "txtEmail"}}},
    {"Codice fiscale:", {{"", "txtCodFisc"}}},
    {"Partita IVA:", {{"", "txtPartitaIva"}}},
    {"Carta di credito:", {{"N. ", "txtCarta"}, {"  -  Scadenza: ", "txtScadeCarta"}}},
    {"IBAN:", {{"", "txtIban"}}},
    {"Estremi documento:", {{"", "txtDocumento"}}},
    {"Occupazione:", {{"", "txtOccupazione"}}},
    {"Titoli e qualifiche:", {{"", "txtTitoli"}}},
    {"Prodotti e servizi:", {{"", "txtProdotti"}}},
    {"Zona di appartenenza:", {{"", "txtZona"}}},
    {"Questioni in sospeso:", {{"", "txtQuestioni"}}},
    {"Note:", {{"", "txtNote"}}},
};

} // namespace

QList<CardReport::Row> CustomerReport::rows(const QWidget* card)
{
    QList<CardReport::Row> out;
    for (const RowDef& row : kRows) {
        QString value;
        // Only each box's text is trimmed, so the separators keep their spaces; a single-part row
        // is the trimmed box text alone.
        for (const auto& [before, box] : row.parts)
            value += QString::fromUtf8(before) +
                     Text::trim(CardReport::controlText(card, QString::fromLatin1(box)));
        // Titles go through UTF-8 because some, such as "Modalità pagamento:", hold non-ASCII
        // letters.
        out.append({QString::fromUtf8(row.title), value});
    }
    return out;
}

Report::Template CustomerReport::document(const QWidget* card, const QDateTime& when)
{
    // Each call starts from a new template, so nothing carries over between prints.
    Report::Template report = CardReport::makeScheda(QStringLiteral("imgLogo"));
    CardReport::fill(report, QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"), rows(card), when);
    return report;
}

Report::PdfInfo CustomerReport::pdfInfo()
{
    return {QStringLiteral("Scheda informativa"), QStringLiteral("Scheda informativa"),
            QStringLiteral("Tarlandi Software"), QStringLiteral("Tarlandi Software")};
}
