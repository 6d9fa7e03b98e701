/*
 * Describes the record archive's spreadsheet export as one static table and hands it to the shared
 * ExportWindow, with the help text and window title. The table gives a title, the file name
 * Database.xls, the opener subApriDatabase, and one column per exported value in column order.
 */
#include "archive/TfrmExpDatabase.h"

#include "archive/ArchiveFile.h"

// FIELD(x) is shorthand for EXPORT_FIELD over a TSchedaDatabase member, so each name must be a
// member of the record struct.
#define FIELD(name) EXPORT_FIELD(TSchedaDatabase, name)

// The columns follow the row format given above. The name, address, contact, e-mail and tax-code
// columns are marked read-only, while the fourteen free fields, town, province, VAT number and
// flag are not. Only colNum has no field, no file header and width 0. The province and flag
// columns are 150 wide, and every other column is 250.
const ExportTable& TfrmExpDatabase::table()
{
    // name, grid header, field, joined field, read-only, file header, width
    static const ExportTable t{
        "Riepilogo Schede Database",
        "Database.xls",
        &subApriDatabase,
        {
            {"colNum", "N.", {}, {}, true, nullptr, 0},
            {"colCampo01", "Campo 1", FIELD(Campo01), {}, false, "Campo 1", 250},
            {"colCampo02", "Campo 2", FIELD(Campo02), {}, false, "Campo 2", 250},
            {"colCampo03", "Campo 3", FIELD(Campo03), {}, false, "Campo 3", 250},
            {"colCampo04", "Campo 4", FIELD(Campo04), {}, false, "Campo 4", 250},
            {"colCampo05", "Campo 5", FIELD(Campo05), {}, false, "Campo 5", 250},
            {"colCampo06", "Campo 6", FIELD(Campo06), {}, false, "Campo 6", 250},
            {"colCampo07", "Campo 7", FIELD(Campo07), {}, false, "Campo 7", 250},
            {"colCampo08", "Campo 8", FIELD(Campo08), {}, false, "Campo 8", 250},
            {"colCampo09", "Campo 9", FIELD(Campo09), {}, false, "Campo 9", 250},
            {"colCampo10", "Campo 10", FIELD(Campo10), {}, false, "Campo 10", 250},
            {"colCampo11", "Campo 11", FIELD(Campo11), {}, false, "Campo 11", 250},
            {"colCampo12", "Campo 12", FIELD(Campo12), {}, false, "Campo 12", 250},
            {"colCampo13", "Campo 13", FIELD(Campo13), {}, false, "Campo 13", 250},
            {"colCampo14", "Campo 14", FIELD(Campo14), {}, false, "Campo 14", 250},
            {"colCliente", "Cognome e nome", FIELD(Cliente), {}, true, "Cognome e nome", 250},
            {"colIndirizzoRes",
             "Via e numero civico",
             FIELD(IndirizzoRes),
             {},
             true,
             "Via e numero civico",
             250},
            {"colComuneRes", "Comune di residenza", FIELD(ComuneRes), {}, false, "Comune di residenza", 250},
            {"colProvRes", "Prov.", FIELD(ProvRes), {}, false, "Prov", 150},
            {"colRecapito",
             "Recapito preferenziale",
             FIELD(Recapito),
             {},
             true,
             "Recapito preferenziale",
             250},
            {"colEmail", "E-mail", FIELD(Email), {}, true, "E-mail", 250},
            {"colCodFisc", "Codice fiscale", FIELD(CodFisc), {}, true, "Codice fiscale", 250},
            {"colPartitaIva", "Partita IVA", FIELD(PartitaIva), {}, false, "Partita IVA", 250},
            {"colSegnala", "Segnalato", FIELD(Segnala), {}, false, "Segnalato", 150},
        }};
    // Returned by reference; the static table outlives every window that uses it.
    return t;
}

#undef FIELD

// The window is built on the one shared table, its help text, its object name and its caption.
TfrmExpDatabase::TfrmExpDatabase(QWidget* owner)
    : ExportWindow(owner, table(), HelpTexts::expDatabase(), QStringLiteral("frmExpDatabase"),
                   QStringLiteral(" Esporta database in Microsoft Excel"))
{}
