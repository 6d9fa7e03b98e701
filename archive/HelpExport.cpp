/*
 * Builds the help topics of the database and customer export windows. Each is a heading plus three
 * paragraphs made by one shared helper, so the instructions after the first paragraph are written
 * only once.
 */
#include "shell/HelpTexts.h"

// The help of the two spreadsheet export windows: they differ in the first paragraph only.
namespace {

// Returns the given opening paragraph followed by the two shared steps. The second step is two
// literals joined with +, so it stays a single paragraph and the list always has three entries.
QStringList exportParagraphs(const QString& first)
{
    return {
        first,
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                       "sull'icona di Excel. Questa operazione crea in tempo reale un file in") +
            QStringLiteral(" formato .XLS contenente le schede in archivio, che potrà essere aperto "
                           "immediatamente rispondendo affermativamente al messaggio di domanda che appare."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli "
                       "un nome qualsiasi.")};
}

} // namespace

HelpTexts::Topic HelpTexts::expDatabase()
{
    return {
        QStringLiteral("Esportazione database in Microsoft Excel."),
        exportParagraphs(QStringLiteral(
            "Il pulsante Esporta archivio consente di esportare tutte le schede del database in un foglio "
            "di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di "
            "gestire i file in formato .XLS (ad esempio, Open Office o Microsoft Office)."))};
}

// Only the heading and the subject of the first paragraph differ from expDatabase.
HelpTexts::Topic HelpTexts::expClienti()
{
    return {
        QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."),
        exportParagraphs(QStringLiteral(
            "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i Clienti in un "
            "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado "
            "di gestire i file in formato .XLS (ad esempio, Open Office o Microsoft Office)."))};
}
