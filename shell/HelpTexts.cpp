/*
 * Builds the help topics as plain data. Each function returns a title and its paragraphs as
 * separate strings. Callers turn a topic into one text with join, as the start screen's help
 * command does, or collect every topic in document order through all(). Nothing is cached or
 * shared: each call builds its topic anew, so a caller can change what it gets back.
 */
#include "shell/HelpTexts.h"

// Puts one blank line between paragraphs. For example, "A" and "B" give "A\r\n\r\nB". A single
// paragraph comes back unchanged and an empty list gives an empty string, because
// QStringList::join adds the separator only between items.
QString HelpTexts::join(const QStringList& paragraphs)
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

// Calls each topic function once, in list order, so the list holds one entry per chapter in the
// order the help document lays them out. A topic left out here can still be shown by its own
// window but does not appear in the document.
QList<HelpTexts::Topic> HelpTexts::all()
{
    // The help document's chapters, in order. A window that gets its own help text adds its
    // topic here.
    return {
        avvio(),
        impostazioni(),
        database(),
        clienti(),
        expDatabase(),
        expClienti(),
    };
}

// The start screen's topic, shown by its help command through HelpTexts::join. Its paragraphs
// cover the whole program, not only the start screen: settings, record cards, customer cards,
// exports and the access password.
HelpTexts::Topic HelpTexts::avvio()
{
    // A brace-initialised Topic: the first string is the title and the list after it is the
    // paragraphs. Each QStringLiteral is one paragraph, so splitting or merging a literal moves
    // the blank lines that join puts in. Several paragraphs state fixed facts about other windows:
    // fourteen text fields, the first six used as search filters, a required first field title,
    // and up to three attachments per customer. If those windows change, this text has to be
    // edited to match.
    return {
        QStringLiteral("Uno sguardo ad Faldoria."),
        {
            // 1. What the program is
            QStringLiteral(
                "Faldoria è un database personale che permette di archiviare informazioni di ogni genere in "
                "schede composte da campi di testo di propria scelta, corredate ciascuna da una foto. Al "
                "database si affianca un'anagrafica clienti, i cui nominativi possono essere collegati alle "
                "schede dell'archivio."),
            // 2. The settings
            QStringLiteral(
                "Dalle impostazioni è possibile stabilire i titoli dei campi di testo delle schede e "
                "scegliere il nome, il sottotitolo e l'immagine della schermata di avvio: si ottiene così "
                "un archivio fatto su misura, nei contenuti come nell'aspetto."),
            // 3. The card photo
            QStringLiteral(
                "Ad ogni scheda può essere abbinata una foto in formato JPEG o bitmap: l'immagine di un "
                "prodotto, di un immobile, di un'opera d'arte, di un reperto da collezione o di una "
                "persona. La foto viene ridimensionata automaticamente per adattarsi alla cornice di "
                "anteprima e può essere visualizzata a grandezza naturale tramite l'apposita icona."),
            // 4. The settings command
            QStringLiteral(
                "Il comando \"Impostazioni\" della schermata di avvio apre il menu delle impostazioni, dal "
                "quale si personalizzano la schermata di avvio, il nome dell'archivio e i titoli dei campi "
                "di testo."),
            // 5. Field titles
            QStringLiteral(
                "Si tenga presente che la casella relativa al titolo del primo campo di testo è a "
                "compilazione obbligatoria, mentre le altre possono essere lasciate in bianco. La lunghezza "
                "massima di ciascun titolo è quella che trova posto nell'etichetta sopra la relativa "
                "casella. I primi sei campi di testo fungono anche da filtri per la ricerca delle schede."),
            // 6. Applying the settings
            QStringLiteral(
                "Il pulsante \"Applica e chiudi\" salva le impostazioni effettuate, mentre il pulsante "
                "\"Annulla\" permette di uscire dalla finestra delle impostazioni senza salvare le "
                "modifiche."),
            // 7. The database command
            QStringLiteral(
                "Il comando \"Database\" della schermata di avvio apre la finestra di lavoro delle "
                "schede."),
            // 8. The record card
            QStringLiteral(
                "Nella parte superiore della scheda si trovano i quattordici campi di testo definiti nelle "
                "impostazioni; nella parte centrale i dati della persona abbinata alla scheda: nome, via, "
                "comune e provincia, e-mail, recapito telefonico preferito, codice fiscale e partita IVA. "
                "Il pulsante con la freccia rossa accanto al nome importa i dati di una persona "
                "dall'anagrafica clienti."),
            // 9. Record search
            QStringLiteral(
                "Il comando \"Trova\" ricerca le schede anche con chiavi parziali nei primi sei campi di "
                "testo, nel nome della persona, nel comune, nel codice fiscale e nella partita IVA, "
                "compilando un solo campo o più campi contemporaneamente."),
            // 10. Attachments
            QStringLiteral(
                "Con il comando \"Allega file\" è possibile abbinare ad ogni scheda file di qualsiasi "
                "tipo: documenti di testo, fogli di calcolo, presentazioni, file PDF, immagini, brani "
                "musicali o filmati."),
            // 11. The card's folder
            QStringLiteral(
                "Ogni scheda dispone inoltre di una cartella propria, creata automaticamente accanto al "
                "programma e aperta dalla scheda con il comando \"Cartella\" e poi con il pulsante \"Apri "
                "cartella\": vi si possono copiare o trascinare tutti i file che si desidera conservare "
                "insieme alla scheda."),
            // 12. Duplicating
            QStringLiteral(
                "Il comando \"Duplica\" prepara una nuova scheda partendo dai dati di una scheda già "
                "salvata: è il modo più rapido per registrare schede simili tra loro."),
            // 13. Flagged records
            QStringLiteral(
                "La casella di controllo \"Segnala\" aggiunge la scheda all'elenco dei record segnalati, "
                "che si visualizza con il comando \"Segnalati\"."),
            // 14. Preview and print
            QStringLiteral(
                "La scheda corrente può essere visualizzata in anteprima con il comando \"Anteprima\" o "
                "stampata con il comando \"Stampa\", con o senza la foto."),
            // 15. Export
            QStringLiteral(
                "Il comando \"Esporta\" trasferisce l'intero archivio in un foglio di calcolo in formato "
                ".XLS, che i comuni programmi per ufficio sono in grado di aprire; le singole schede si "
                "visualizzano in anteprima o si stampano come descritto sopra."),
            // 16. Data files and backup
            QStringLiteral(
                "Tutti i dati di Faldoria risiedono in file contenuti nella cartella del programma: per "
                "fare una copia di sicurezza è sufficiente copiare l'intera cartella, e allo stesso modo "
                "si trasferiscono su un altro computer il programma, i dati e le cartelle delle schede."),
            // 17. A second archive
            QStringLiteral(
                "Per gestire un secondo archivio sullo stesso computer basta duplicare la cartella di "
                "Faldoria e darle un nome a piacere, quindi creare sulla scrivania un collegamento al file "
                "eseguibile contenuto nella nuova cartella. Gli archivi che si possono creare in questo "
                "modo sono illimitati e del tutto indipendenti tra loro."),
            // 18. The customer register
            QStringLiteral(
                "Il comando \"Anagrafica Clienti\" della schermata di avvio apre l'archivio dei clienti, "
                "persone fisiche o aziende, i cui dati possono essere importati nelle schede del "
                "database. L'anagrafica permette di controllare partita IVA, codice fiscale, IBAN e numero "
                "di carta di credito e di inviare un'e-mail al cliente."),
            // 19. The customer card's fields
            QStringLiteral(
                "La scheda cliente comprende cognome e nome o ragione sociale, data e comune di nascita, "
                "sesso, recapito preferenziale, indirizzo di residenza con CAP, modalità di pagamento, "
                "telefoni di casa, ufficio e cellulare, fax, e-mail, codice fiscale, carta di credito con "
                "scadenza, partita IVA, IBAN, estremi del documento, occupazione, stato civile, titoli e "
                "qualifiche, prodotti o servizi di interesse, zona di appartenenza, questioni in sospeso e "
                "note."),
            // 20. New and changed cards
            QStringLiteral(
                "Per registrare un nuovo cliente si preme \"Nuovo\", si compilano i campi e si preme "
                "\"Salva\". Per modificare una scheda esistente la si visualizza con le frecce di "
                "navigazione o con la ricerca, si apportano le modifiche e si preme \"Salva\"."),
            // 21. Pending matters and recontact list
            QStringLiteral(
                "Il campo \"Questioni in sospeso\" annota ciò che resta da fare per il cliente; la casella "
                "di controllo \"Da ricontattare\" lo aggiunge all'elenco dei clienti da ricontattare, che "
                "si visualizza con il comando omonimo \"Da ricontattare\"."),
            // 22. Duplicating customer cards
            QStringLiteral(
                "Anche per le schede cliente il comando \"Duplica\" evita di riscrivere i dati quando si "
                "registrano clienti con dati molto simili, ad esempio più persone della stessa azienda o "
                "della stessa famiglia."),
            // 23. Customer search
            QStringLiteral(
                "Il comando \"Trova\" ricerca i clienti con uno o più filtri contemporaneamente: ad "
                "esempio tutti i clienti di un comune, quelli interessati a un certo prodotto o quelli di "
                "una determinata zona di appartenenza."),
            // 24. Customer attachments
            QStringLiteral(
                "Con \"Allega file\" si possono abbinare ad ogni cliente fino a tre file di qualsiasi tipo, "
                "ciascuno con la propria descrizione, che si aprono con il pulsante \"Apri\"."),
            // 25. Checks and e-mail
            QStringLiteral(
                "I pulsanti \"Controlla\" verificano il codice fiscale, il numero di carta di credito, "
                "l'IBAN e la partita IVA, indicando per quest'ultima l'ufficio provinciale che l'ha "
                "rilasciata. Il pulsante dell'e-mail apre il programma di posta elettronica con "
                "l'indirizzo del cliente già compilato."),
            // 26. Customer print, PDF and export
            QStringLiteral(
                "La scheda cliente può essere visualizzata in anteprima, stampata o salvata in formato PDF; "
                "il comando \"Esporta\" trasferisce l'intera anagrafica clienti in un foglio di calcolo."),
            // 27. The access password
            QStringLiteral(
                "L'accesso al programma è protetto da una password, che può essere cambiata in qualsiasi "
                "momento con il pulsante \"Cambia Password\" della finestra di accesso. Si consiglia di "
                "scegliere una password di almeno otto caratteri. Per il primo accesso dopo "
                "l'installazione si usi la password \"mandarinoverde\", da digitare senza le virgolette."),
            // 28. Closing summary
            QStringLiteral(
                "Con Faldoria si dispone di un sistema di archiviazione tutto proprio, costruito senza "
                "scrivere una riga di programma e che si impara ad usare in pochi minuti."),
        },
    };
}
