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
    {"txtCliente", FIELD(Cliente), Norm::None, "effCliente", "lblCampo01"},
    {"txtDataNasc", FIELD(DataNasc), Norm::None, "effDataNasc", "lblCampo27"},
    {"txtComuneNasc", FIELD(ComuneNasc), Norm::None, "effComuneNasc", "lblCampo29"},
    {"txtProvNasc", FIELD(ProvNasc), Norm::TrimUpperOnKeyAndExit, "effProvNasc", "lblCampo28"},
    {"txtSesso", FIELD(Sesso), Norm::UpperOnKey, "effSesso", "lblCampo02"},
    {"txtRecapito", FIELD(Recapito), Norm::None, "effRecapito", "lblCampo03"},
    {"txtIndirizzoRes", FIELD(IndirizzoRes), Norm::None, "effIndirizzoRes", "lblCampo04"},
    {"txtProvRes", FIELD(ProvRes), Norm::TrimUpperOnKeyAndExit, "effProvRes", "lblCampo07"},
    {"txtComuneRes", FIELD(ComuneRes), Norm::None, "effComuneRes", "lblCampo06"},
    {"txtCapRes", FIELD(CapRes), Norm::UpperOnKey, "effCapRes", "lblCampo05"},
    {"txtEstremi", FIELD(Estremi), Norm::None, "effEstremi", "lblCampo08"},
    {"txtTelCasa", FIELD(TelCasa), Norm::None, "effTelCasa", "lblCampo09"},
    {"txtTelUff", FIELD(TelUff), Norm::None, "effTelUff", "lblCampo10"},
    {"txtTelCel", FIELD(TelCel), Norm::None, "effTelCel", "lblCampo11"},
    {"txtFax", FIELD(Fax), Norm::None, "effFax", "lblCampo12"},
    {"txtEmail", FIELD(Email), Norm::TrimOnKeyAndExit, "effEmail", "lblCampo13"},
    {"txtCodFisc", FIELD(CodFisc), Norm::TrimUpperOnKey, "effCodFisc", "lblCampo14"},
    {"txtCarta", FIELD(Carta), Norm::Digits, "effCarta", "lblCampo15"},
    {"txtScadeCarta", FIELD(ScadeCarta), Norm::None, "effScadeCarta", "lblCampo16"},
    {"txtPartitaIva", FIELD(PartitaIva), Norm::Digits, "effPartitaIva", "lblCampo17"},
    {"txtIban", FIELD(Iban), Norm::TrimUpperOnKey, "effIban", "lblCampo18"},
    {"txtDocumento", FIELD(Documento), Norm::None, "effDocumento", "lblCampo19"},
    {"txtOccupazione", FIELD(Occupazione), Norm::None, "effOccupazione", "lblCampo20"},
    {"txtCivile", FIELD(Civile), Norm::None, "effCivile", "lblCampo21"},
    {"txtTitoli", FIELD(Titoli), Norm::None, "effTitoli", "lblCampo22"},
    {"txtProdotti", FIELD(Prodotti), Norm::None, "effProdotti", "lblCampo23"},
    {"txtZona", FIELD(Zona), Norm::None, "effZona", "lblCampo26"},
    {"txtQuestioni", FIELD(Questioni), Norm::None, "effQuestioni", "lblCampo24"},
    {"txtNote", FIELD(Note), Norm::None, "effNote", "lblCampo25"},
};

inline constexpr auto kHidden = Cards::attachmentLabels<TSchedaCliente>();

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

// Where each box of kBoxes sits: the text of its caption label, its section (1-5) and its cell in the
// section's grid of twelve columns; the caption stands above the box. Read row by row, the boxes
// come in their tab order.
struct Place
{
    const char* caption;
    int section;
    int row;
    int column;
    int span;
};
inline constexpr int kColumns = 12;
inline constexpr Place kPlaces[] = {
    {"Cognome e nome o ragione sociale:", 1, 0, 0, 5},
    {"Data di nascita:", 1, 0, 5, 2},
    {"Comune di nascita:", 1, 0, 7, 3},
    {"Prov.", 1, 0, 10, 1},
    {"Sesso:", 1, 0, 11, 1},
    {"Recapito preferenziale:", 1, 1, 0, 3},
    {"Residente in Via / Piazza e numero civico:", 1, 1, 3, 4},
    {"Prov.", 1, 1, 7, 1},
    {"Comune di residenza:", 1, 1, 8, 3},
    {"CAP:", 1, 1, 11, 1},
    {"Modalità di pagamento:", 1, 2, 0, 12},
    {"Tel. casa:", 2, 0, 0, 2},
    {"Tel. ufficio:", 2, 0, 2, 2},
    {"Tel. cellulare:", 2, 0, 4, 2},
    {"Fax:", 2, 0, 6, 2},
    {"E-mail:", 2, 0, 8, 4},
    {"Codice fiscale:", 3, 0, 0, 4},
    {"Carta di credito n.", 3, 0, 4, 4},
    {"Scadenza:", 3, 0, 8, 4},
    {"Partita IVA:", 3, 1, 0, 4},
    {"IBAN:", 3, 1, 4, 8},
    {"Estremi documento:", 4, 0, 0, 6},
    {"Occupazione:", 4, 0, 6, 3},
    {"Stato civile:", 4, 0, 9, 3},
    {"Titoli e qualifiche:", 4, 1, 0, 4},
    {"Prodotti o servizi di interesse:", 4, 1, 4, 5},
    {"Zona di appartenenza:", 4, 1, 9, 3},
    {"Questioni in sospeso:", 5, 0, 0, 5},
    {"Note:", 5, 0, 7, 5},
};
// The recontact flag, beside the pending matters: row, column and span of its cell in section 5.
inline constexpr Place kFlagPlace = {nullptr, 5, 0, 5, 2};
static_assert(std::size(kPlaces) == std::size(kBoxes));

} // namespace CustomerCard
