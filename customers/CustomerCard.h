#pragma once

#include "customers/TSchedaCliente.h"
#include "platform/Cards.h"

// The customer card's table: its boxes and hidden labels with the customer fields they show
// and save, the required box, the hints, and where each box sits on the card.
namespace CustomerCard {

using Cards::Norm;
#define FIELD(member) CARD_FIELD(TSchedaCliente, member)

// The twenty-nine boxes in the order of the customer's fields; Return moves to the next row,
// the last row leads back to the first.
inline constexpr Cards::Box kBoxes[] = {
    {"txtCliente", FIELD(Cliente), Norm::None, "effCliente"},
    {"txtDataNasc", FIELD(DataNasc), Norm::None, "effDataNasc"},
    {"txtComuneNasc", FIELD(ComuneNasc), Norm::None, "effComuneNasc"},
    {"txtProvNasc", FIELD(ProvNasc), Norm::TrimUpperOnKeyAndExit, "effProvNasc"},
    {"txtSesso", FIELD(Sesso), Norm::UpperOnKey, "effSesso"},
    {"txtRecapito", FIELD(Recapito), Norm::None, "effRecapito"},
    {"txtIndirizzoRes", FIELD(IndirizzoRes), Norm::None, "effIndirizzoRes"},
    {"txtProvRes", FIELD(ProvRes), Norm::TrimUpperOnKeyAndExit, "effProvRes"},
    {"txtComuneRes", FIELD(ComuneRes), Norm::None, "effComuneRes"},
    {"txtCapRes", FIELD(CapRes), Norm::UpperOnKey, "effCapRes"},
    {"txtEstremi", FIELD(Estremi), Norm::None, "effEstremi"},
    {"txtTelCasa", FIELD(TelCasa), Norm::None, "effTelCasa"},
    {"txtTelUff", FIELD(TelUff), Norm::None, "effTelUff"},
    {"txtTelCel", FIELD(TelCel), Norm::None, "effTelCel"},
    {"txtFax", FIELD(Fax), Norm::None, "effFax"},
    {"txtEmail", FIELD(Email), Norm::TrimOnKeyAndExit, "effEmail"},
    {"txtCodFisc", FIELD(CodFisc), Norm::TrimUpperOnKey, "effCodFisc"},
    {"txtCarta", FIELD(Carta), Norm::Digits, "effCarta"},
    {"txtScadeCarta", FIELD(ScadeCarta), Norm::None, "effScadeCarta"},
    {"txtPartitaIva", FIELD(PartitaIva), Norm::Digits, "effPartitaIva"},
    {"txtIban", FIELD(Iban), Norm::TrimUpperOnKey, "effIban"},
    {"txtDocumento", FIELD(Documento), Norm::None, "effDocumento"},
    {"txtOccupazione", FIELD(Occupazione), Norm::None, "effOccupazione"},
    {"txtCivile", FIELD(Civile), Norm::None, "effCivile"},
    {"txtTitoli", FIELD(Titoli), Norm::None, "effTitoli"},
    {"txtProdotti", FIELD(Prodotti), Norm::None, "effProdotti"},
    {"txtZona", FIELD(Zona), Norm::None, "effZona"},
    {"txtQuestioni", FIELD(Questioni), Norm::None, "effQuestioni"},
    {"txtNote", FIELD(Note), Norm::None, "effNote"},
};

inline constexpr Cards::Hidden kHidden[] = {
    {"lblFile01", FIELD(File01)}, {"lblFile02", FIELD(File02)}, {"lblFile03", FIELD(File03)},
    {"lblDesc01", FIELD(Desc01)}, {"lblDesc02", FIELD(Desc02)}, {"lblDesc03", FIELD(Desc03)},
};

inline constexpr Cards::Required kRequired[] = {
    {"txtCliente", "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."},
};

inline constexpr Cards::Field kFlag = FIELD(Ricontatta);
#undef FIELD

inline constexpr Cards::Hint kHints[] = {
    {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdDuplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdFile", "Allega file alla scheda corrente."},
    {"cmdSalva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", "Trova una scheda in archivio."},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
    {"cmdStampa", "Stampa la scheda corrente."},
    {"cmdPDF", "Esporta la scheda in formato PDF."},
    {"cmdRicontatta", "Visualizza il riepilogo dei Clienti da ricontattare."},
    {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdGuida", "Visualizza la guida in linea."},
    {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
    {"cmdPrimo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
    {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
    {"btnCodFisc", "Controlla il codice fiscale."},
    {"btnCarta", "Controlla il numero di carta di credito."},
    {"btnPartitaIva", "Controlla il numero di partita IVA."},
    {"btnIban", "Controlla l'IBAN."},
    {"chkRicontatta", "Annota che il Cliente è da ricontattare per questioni in sospeso."},
};

// Where each box of kBoxes sits: its caption label, its section (1-5) and its cell in the
// section's grid of twelve columns; the caption stands above the box. Read row by row, the boxes
// come in their tab order.
struct Place
{
    const char* label;
    const char* caption;
    int section;
    int row;
    int column;
    int span;
};
inline constexpr int kColumns = 12;
inline constexpr Place kPlaces[] = {
    {"lblCampo01", "Cognome e nome o ragione sociale:", 1, 0, 0, 5},
    {"lblCampo27", "Data di nascita:", 1, 0, 5, 2},
    {"lblCampo29", "Comune di nascita:", 1, 0, 7, 3},
    {"lblCampo28", "Prov.", 1, 0, 10, 1},
    {"lblCampo02", "Sesso:", 1, 0, 11, 1},
    {"lblCampo03", "Recapito preferenziale:", 1, 1, 0, 3},
    {"lblCampo04", "Residente in Via / Piazza e numero civico:", 1, 1, 3, 4},
    {"lblCampo07", "Prov.", 1, 1, 7, 1},
    {"lblCampo06", "Comune di residenza:", 1, 1, 8, 3},
    {"lblCampo05", "CAP:", 1, 1, 11, 1},
    {"lblCampo08", "Modalità di pagamento:", 1, 2, 0, 12},
    {"lblCampo09", "Tel. casa:", 2, 0, 0, 2},
    {"lblCampo10", "Tel. ufficio:", 2, 0, 2, 2},
    {"lblCampo11", "Tel. cellulare:", 2, 0, 4, 2},
    {"lblCampo12", "Fax:", 2, 0, 6, 2},
    {"lblCampo13", "E-mail:", 2, 0, 8, 4},
    {"lblCampo14", "Codice fiscale:", 3, 0, 0, 4},
    {"lblCampo15", "Carta di credito n.", 3, 0, 4, 4},
    {"lblCampo16", "Scadenza:", 3, 0, 8, 4},
    {"lblCampo17", "Partita IVA:", 3, 1, 0, 4},
    {"lblCampo18", "IBAN:", 3, 1, 4, 8},
    {"lblCampo19", "Estremi documento:", 4, 0, 0, 6},
    {"lblCampo20", "Occupazione:", 4, 0, 6, 3},
    {"lblCampo21", "Stato civile:", 4, 0, 9, 3},
    {"lblCampo22", "Titoli e qualifiche:", 4, 1, 0, 4},
    {"lblCampo23", "Prodotti o servizi di interesse:", 4, 1, 4, 5},
    {"lblCampo26", "Zona di appartenenza:", 4, 1, 9, 3},
    {"lblCampo24", "Questioni in sospeso:", 5, 0, 0, 5},
    {"lblCampo25", "Note:", 5, 0, 7, 5},
};
// The recontact flag, beside the pending matters: row, column and span of its cell in section 5.
inline constexpr Place kFlagPlace = {nullptr, nullptr, 5, 0, 5, 2};
static_assert(std::size(kPlaces) == std::size(kBoxes));

} // namespace CustomerCard
