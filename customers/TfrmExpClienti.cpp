/*
 * Describes the customer export window as one static ExportTable: the sheet name, the file name,
 * the address of subApriClienti and one entry per grid column. The constructor passes that table
 * to ExportWindow together with the help text, the object name and the caption. Each entry follows
 * the field order given in the comment inside table(). The birthplace and residence columns pair a
 * town with its province through the joined field.
 */
#include "customers/TfrmExpClienti.h"

#include "customers/CustomerFile.h"

// Shortens each field reference to EXPORT_FIELD over TSchedaCliente; it is undefined right after
// the table so the short name reaches no other code.
#define FIELD(name) EXPORT_FIELD(TSchedaCliente, name)

// The table is a function-local static, so C++ builds it once, on the first call. Every caller
// gets a reference to that same object, which lives until the program ends.
const ExportTable& TfrmExpClienti::table()
{
    // name, grid header, field, joined field, read-only, file header, width
    static const ExportTable t{
        "Riepilogo Clienti",
        "Clienti.xls",
        &subApriClienti,
        {
            {"colNum", "N.", {}, {}, true, nullptr, 0},
            {"colCliente", "Cognome e nome Cliente", FIELD(Cliente), {}, true, "Cognome e nome Cliente", 250},
            {"colDataNasc", "Data di nascita", FIELD(DataNasc), {}, true, "Data di nascita", 200},
            {"colComuneNasc", "Comune / Stato estero di nascita", FIELD(ComuneNasc), FIELD(ProvNasc), true,
             "Comune di nascita", 250},
            {"colRecapito",
             "Recapito preferenziale",
             FIELD(Recapito),
             {},
             true,
             "Recapito preferenziale",
             250},
            {"colIndirizzoRes",
             "Indirizzo di residenza",
             FIELD(IndirizzoRes),
             {},
             true,
             "Indirizzo di residenza",
             300},
            {"colComuneRes", "Comune di residenza", FIELD(ComuneRes), FIELD(ProvRes), false,
             "Comune di residenza", 250},
            {"colEstremi", "Modalità di pagamento", FIELD(Estremi), {}, true, "Modalità di pagamento", 250},
            {"colTelCasa", "Tel. casa", FIELD(TelCasa), {}, true, "Tel. casa", 250},
            {"colTelUff", "Tel. ufficio", FIELD(TelUff), {}, true, "Tel. ufficio", 250},
            {"colTelCel", "Tel. cellulare", FIELD(TelCel), {}, true, "Tel. cellulare", 250},
            {"colFax", "Fax", FIELD(Fax), {}, true, "Fax", 250},
            {"colEmail", "E-mail", FIELD(Email), {}, true, "E-mail", 250},
            {"colCodFisc", "Codice fiscale", FIELD(CodFisc), {}, true, "Codice fiscale", 250},
            {"colPartitaIva", "Partita IVA", FIELD(PartitaIva), {}, false, "Partita IVA", 250},
            {"colCarta", "Carta di credito n.", FIELD(Carta), {}, true, "Carta di credito n.", 300},
            {"colScadeCarta", "Scadenza", FIELD(ScadeCarta), {}, false, "Scadenza", 150},
            {"colIban", "IBAN", FIELD(Iban), {}, false, "IBAN", 300},
            {"colDocumento", "Estremi documento", FIELD(Documento), {}, false, "Estremi documento", 280},
            {"colOccupazione", "Occupazione", FIELD(Occupazione), {}, false, "Occupazione", 250},
            {"colCivile", "Stato civile", FIELD(Civile), {}, true, "Stato civile", 250},
            {"colTitoli", "Titoli e qualifiche", FIELD(Titoli), {}, false, "Titoli e qualifiche", 280},
            {"colProdotti",
             "Prodotti e servizi di interesse",
             FIELD(Prodotti),
             {},
             true,
             "Prodotti e servizi di interesse",
             300},
            {"colZona", "Zona di appartenenza", FIELD(Zona), {}, true, "Zona di appartenenza", 250},
            {"colQuestioni",
             "Questioni in sospeso",
             FIELD(Questioni),
             {},
             false,
             "Questioni in sospeso",
             300},
            {"colNote", "Note", FIELD(Note), {}, false, "Note", 300},
        }};
    return t;
}

#undef FIELD

// table() is static and needs no object, so it can be called in the initialiser list while
// ExportWindow itself is still being built.
TfrmExpClienti::TfrmExpClienti(QWidget* owner)
    : ExportWindow(owner, table(), HelpTexts::expClienti(), QStringLiteral("frmExpClienti"),
                   QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"))
{}
