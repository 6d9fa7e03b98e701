/*
 * Supplies the help topic of the record card, a heading plus a list of Italian paragraphs that
 * HelpTexts::database returns by value on each call. The paragraphs describe the card from the
 * user's side: how it is opened, which fields it holds, the photo, new and edited cards, the
 * search, attachments and folders, duplicating, flagging, export, printing and where the data are
 * kept.
 */
#include "shell/HelpTexts.h"

// The help of the record card.
HelpTexts::Topic HelpTexts::database()
{
    // Several paragraphs restate rules kept elsewhere in the code, so a change there should be
    // mirrored here. The search paragraph names the first six text fields plus name, comune,
    // codice fiscale and partita IVA, the same ten fields as RecordList::searchFields. The flag
    // paragraph matches RecordList::flagged, which reads the Segnala field. The attachment
    // paragraph's "any type" matches the all-files filter of the attach window. The photo
    // paragraph's default picture is the one FieldArea keeps hidden in imgBianco.
    return {
        QStringLiteral("Gestione Database."),
        {
            QStringLiteral("In questo ambiente è possibile inserire i dati nel proprio database, dopo averne "
                           "definito il nome e i titoli dei campi di testo nell'ambiente Impostazioni."),
            QStringLiteral(
                "Alla scheda di lavoro si accede facendo clic sul pulsante Database della schermata "
                "di avvio."),
            QStringLiteral(
                "Ogni scheda mostra in alto i quattordici campi di testo definiti dall'utente e, al "
                "centro, i dati del soggetto associato: cognome e nome, via e numero civico, comune "
                "e provincia di residenza, indirizzo e-mail, recapito telefonico preferenziale, "
                "codice fiscale e partita IVA. Facendo clic sulla freccia rossa a destra della "
                "casella del nome è possibile importare i dati del soggetto dall'archivio "
                "anagrafico dei Clienti."),
            QStringLiteral(
                "A ogni scheda può essere abbinata una foto in formato Jpeg o Bitmap (ad esempio la "
                "copertina di un libro, la locandina di un film, il volto di una persona), che viene "
                "adattata alla cornice di anteprima. Con la lente d'ingrandimento la foto si "
                "visualizza a tutto schermo; con la gomma si ripristina l'immagine predefinita."),
            QStringLiteral(
                "Per inserire una scheda fare clic su Nuova, compilare i campi, caricare "
                "eventualmente una foto e fare clic su Salva. Per modificare una scheda, "
                "visualizzarla con le frecce di scorrimento o con la ricerca, apportare le modifiche "
                "e fare clic su Salva."),
            QStringLiteral(
                "La ricerca consente di trovare le schede indicando chiavi anche parziali nei primi "
                "sei campi di testo e nel nome, nel comune, nel codice fiscale e nella partita IVA "
                "del soggetto associato. Per ogni ricerca si può utilizzare uno o più campi "
                "contemporaneamente."),
            QStringLiteral("A ogni scheda è possibile allegare file di qualsiasi tipo (documenti, fogli di "
                           "calcolo, immagini, filmati) facendo clic su Allega file."),
            QStringLiteral(
                "A ogni scheda può inoltre essere abbinata una cartella propria, creata accanto al "
                "programma e aperta con il comando Cartella, nella quale copiare o trascinare i file "
                "che la riguardano."),
            QStringLiteral("Il comando Duplica trasforma una scheda già salvata in una nuova scheda con gli "
                           "stessi dati, per inserire rapidamente schede simili."),
            QStringLiteral(
                "Una scheda con la casella Segnala spuntata compare nel riepilogo dei record "
                "segnalati, visualizzato con il comando Segnalati: ad esempio pagamenti in sospeso, "
                "lavori da completare, persone da contattare."),
            QStringLiteral(
                "L'intero archivio può essere esportato in un file di Microsoft Excel, che possono "
                "aprire anche gli altri programmi di foglio elettronico in grado di leggere il "
                "formato .XLS. Le singole schede possono essere visualizzate in anteprima o "
                "stampate."),
            QStringLiteral(
                "I dati della scheda corrente possono essere visualizzati in anteprima o stampati su "
                "carta con o senza foto abbinata."),
            QStringLiteral(
                "I testi delle schede sono memorizzati in un unico file nella cartella del "
                "programma: copiando la cartella del programma (su una chiavetta USB o su un altro "
                "computer) si copiano il programma, tutti i dati e le cartelle abbinate alle schede."),
        }};
}
