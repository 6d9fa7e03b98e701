/*
 * Holds constant tables that describe the record card. The box table pairs each control name with
 * its TSchedaDatabase member through CARD_FIELD, a typing normalisation and two more control
 * names. Separate tables give the contact captions, the hidden attachment labels, the required
 * boxes with their messages, the flag field and the hint texts keyed by object name. Everything is
 * inline constexpr, so every file that includes this header shares one definition.
 */
#pragma once

#include "archive/TSchedaDatabase.h"
#include "platform/Cards.h"

// The record card's table: its boxes and hidden labels, each with the record field it shows and
// saves, its required boxes and its hints.
namespace DatabaseCard {

using Cards::Norm;
// FIELD shortens each entry to the member's name. It is removed again after kFlag so it does not
// reach the files that include this header.
#define FIELD(member) CARD_FIELD(TSchedaDatabase, member)

// The twenty-two boxes of the card in the order of the record's fields; rows 1-14 are the field
// area's boxes, the others the contact section's.
inline constexpr Cards::Box kBoxes[] = {
    {"txtCampo01", FIELD(Campo01), Norm::None, "effCampo01", "titCampo01"},
    {"txtCampo02", FIELD(Campo02), Norm::None, "effCampo02", "titCampo02"},
    {"txtCampo03", FIELD(Campo03), Norm::None, "effCampo03", "titCampo03"},
    {"txtCampo04", FIELD(Campo04), Norm::None, "effCampo04", "titCampo04"},
    {"txtCampo05", FIELD(Campo05), Norm::None, "effCampo05", "titCampo05"},
    {"txtCampo06", FIELD(Campo06), Norm::None, "effCampo06", "titCampo06"},
    {"txtCampo07", FIELD(Campo07), Norm::None, "effCampo07", "titCampo07"},
    {"txtCampo08", FIELD(Campo08), Norm::None, "effCampo08", "titCampo08"},
    {"txtCampo09", FIELD(Campo09), Norm::None, "effCampo09", "titCampo09"},
    {"txtCampo10", FIELD(Campo10), Norm::None, "effCampo10", "titCampo10"},
    {"txtCampo11", FIELD(Campo11), Norm::None, "effCampo11", "titCampo11"},
    {"txtCampo12", FIELD(Campo12), Norm::None, "effCampo12", "titCampo12"},
    {"txtCampo13", FIELD(Campo13), Norm::None, "effCampo13", "titCampo13"},
    {"txtCampo14", FIELD(Campo14), Norm::None, "effCampo14", "titCampo14"},
    {"txtCliente", FIELD(Cliente), Norm::None, "effCliente", "lblCliente"},
    {"txtIndirizzoRes", FIELD(IndirizzoRes), Norm::None, "effIndirizzoRes", "lblIndirizzoRes"},
    {"txtComuneRes", FIELD(ComuneRes), Norm::None, "effComuneRes", "lblComuneRes"},
    {"txtProvRes", FIELD(ProvRes), Norm::TrimUpperOnKeyAndExit, "effProvRes", "lblProvRes"},
    {"txtEmail", FIELD(Email), Norm::TrimOnKeyAndExit, "effEmail", "lblEmail"},
    {"txtRecapito", FIELD(Recapito), Norm::None, "effRecapito", "lblRecapito"},
    {"txtCodFisc", FIELD(CodFisc), Norm::TrimUpperOnKey, "effCodFisc", "lblCodFisc"},
    {"txtPartitaIva", FIELD(PartitaIva), Norm::Digits, "effPartitaIva", "lblPartitaIva"},
};
// This is the 0-based index of txtCliente in kBoxes, right after the fourteen field boxes.
// kContactCaptions[i] belongs to kBoxes[kFirstContact + i], and both have eight contact entries.
inline constexpr int kFirstContact = 14;

// The fixed labels above the contact boxes (rows kFirstContact on).
inline constexpr const char* kContactCaptions[] = {
    "Cognome e nome:", "Via e numero civico:",    "Comune di residenza:", "Prov.",
    "E-mail:",         "Recapito preferenziale:", "Codice fiscale:",      "Partita IVA:",
};

// The hidden attachment labels and their fields.
inline constexpr auto kHidden = Cards::attachmentLabels<TSchedaDatabase>();

// A save needs these two boxes: the first field and the customer name. Each has its own message.
inline constexpr Cards::Required kRequired[] = {
    {"txtCampo01", "Attenzione: per salvare la scheda è necessario compilare il primo campo del database."},
    {"txtCliente", "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente associato."},
};

// kFlag is declared before the #undef because it is written with FIELD.
inline constexpr Cards::Field kFlag = FIELD(Segnala);
#undef FIELD

// These hints are keyed by object name. They cover the command buttons, chkSegnala, and the photo,
// import, mail and check buttons of the card.
inline constexpr Cards::Hint kHints[] = {
    {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdDuplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdSalva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", "Trova una scheda in archivio."},
    {"cmdFile", "Allega file alla scheda corrente."},
    {"cmdCartella", "Gestisci la cartella abbinata alla scheda corrente."},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
    {"cmdStampa", "Stampa la scheda corrente."},
    {"cmdSegnalati", "Visualizza il riepilogo dei record segnalati."},
    {"cmdPrimo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
    {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdGuida", "Visualizza la guida in linea."},
    {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
    {"chkSegnala", "Aggiungi la scheda corrente all'elenco dei record segnalati."},
    {"btnSfoglia", "Carica la foto."},
    {"btnCancFoto", "Cancella la foto."},
    {"btnZoom", "Visualizza la foto a tutto schermo."},
    {"impCliente", "Importa i dati dall'archivio anagrafico dei Clienti."},
    {"sndMail", "Invia una e-mail all'indirizzo indicato."},
    {"btnCodFisc", "Controlla il codice fiscale."},
    {"btnPartitaIva", "Controlla il numero di partita IVA."},
};

} // namespace DatabaseCard
