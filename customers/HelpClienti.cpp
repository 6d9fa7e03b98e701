/*
 * Returns the help topic that the customer card's Guida command shows: a title followed by nine
 * Italian paragraphs, in display order. The paragraphs describe behaviour implemented in the
 * card's code. The recontact paragraph matches the chkRicontatta box and the Da ricontattare
 * command. The attachments paragraph speaks of three files with descriptions. The checks paragraph
 * matches the four check buttons and the envelope button beside the boxes. The list of card
 * contents includes civil status, which is the Civile field. When any of these features changes,
 * this text has to change with it.
 */
#include "shell/HelpTexts.h"

// The help of the customer card.
HelpTexts::Topic HelpTexts::clienti()
{
    // The outer braces give the title; the inner braces give the paragraphs, one string each. In
    // order they cover: purpose, the card's fields, new and edit with Salva, pending matters and
    // recontact, Duplica, search filters, attachments, check and mail buttons, and print, preview,
    // PDF and spreadsheet export.
    return {
        QStringLiteral("Anagrafica Clienti."),
        {
            QStringLiteral(
                "L'Anagrafica Clienti conserva i dati di persone fisiche o aziende, in modo che le schede "
                "progettate dall'utente nell'ambiente Database possano essere compilate importandoli da "
                "qui. Funziona come una rubrica elettronica in grado di controllare partita IVA, codice "
                "fiscale, IBAN e numero di carta di credito e di inviare una e-mail alla persona scelta."),
            QStringLiteral(
                "Ogni scheda cliente comprende cognome e nome o ragione sociale, data, comune e provincia "
                "di nascita, indirizzo di residenza, modalità di pagamento, telefoni di casa, ufficio e "
                "cellulare, fax, e-mail, recapito preferenziale, codice fiscale, partita IVA, carta di "
                "credito con la sua scadenza, IBAN, estremi del documento d'identità, occupazione, stato "
                "civile, titoli e qualifiche, prodotti o servizi di interesse e zona di appartenenza."),
            QStringLiteral(
                "Per inserire una nuova scheda basta fare clic sul pulsante Nuovo, compilare le caselle e "
                "premere Salva. Per modificare una scheda già registrata, visualizzarla con le frecce di "
                "scorrimento o con la ricerca, apportare le modifiche e premere Salva."),
            QStringLiteral(
                "Nella casella Questioni in sospeso si annota ciò che resta da definire con il Cliente; "
                "spuntando la casella Da ricontattare la scheda entra nell'elenco dei Clienti con "
                "questioni in sospeso che desiderano essere richiamati. Per visualizzare tale elenco, "
                "basta fare clic sul pulsante Da ricontattare."),
            QStringLiteral(
                "Il pulsante Duplica è utile per registrare schede con dati molto simili, ad esempio "
                "familiari che risiedono allo stesso indirizzo. Per duplicare la scheda di un Cliente, "
                "basta visualizzare quella già registrata in archivio, fare clic sul pulsante Duplica, "
                "inserire i nuovi dati e premere Salva."),
            QStringLiteral(
                "La ricerca consente di trovare i Clienti impostando uno o più filtri contemporaneamente: "
                "la zona di appartenenza, i prodotti o servizi di interesse, le questioni in sospeso o "
                "una parola contenuta nelle note."),
            QStringLiteral(
                "A ogni scheda si possono allegare fino a tre file di qualsiasi tipo, ciascuno con una "
                "propria descrizione, che si aprono in qualunque momento con il pulsante \"Apri\"."),
            QStringLiteral(
                "I pulsanti accanto alle caselle controllano il codice fiscale, il numero di carta di "
                "credito, l'IBAN e la partita IVA; il pulsante della busta avvia il programma di posta "
                "elettronica con l'indirizzo già inserito. Se il numero di partita IVA è esatto, il "
                "software indicherà quale Ufficio provinciale lo ha rilasciato."),
            QStringLiteral(
                "La scheda corrente si può visualizzare in anteprima, stampare o salvare in formato PDF; "
                "l'intero archivio dei Clienti si può esportare in un foglio di calcolo che qualsiasi "
                "programma in grado di leggere i file \".XLS\" può aprire."),
        },
    };
}
