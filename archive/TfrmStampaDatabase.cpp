/*
 * Builds the print window for the record card shown on screen. CardPrintWindow does all the work
 * from the fixed texts, icon and Print output set here.
 */
#include "archive/TfrmStampaDatabase.h"

namespace {
// Every window built here gets this one object from the constructor. Each element of info and
// instructions is one line of the displayed text.
const CardPrintWindow::Texts kTexts{
    .objectName = "frmStampaDatabase",
    .caption = " Stampa scheda",
    .heading = "Stampa scheda",
    .info = {"Questa operazione provvederà a", "stampare su carta il documento con",
             "i dati testuali con o senza foto."},
    .instructions = {"Premere il pulsante Stampa per", "dare avvio alla stampa su carta",
                     "oppure premere Annulla per", "annullare l'operazione."},
    .withPhoto = "Stampa dati con foto.",
    .withoutPhoto = "Stampa dati senza foto.",
    .action = "Stampa",
    .icon = Artwork::Icon::Database,
    .iconName = "icoFaldoni",
    .output = CardPrintWindow::Output::Print,
};
} // namespace

TfrmStampaDatabase::TfrmStampaDatabase(QWidget* owner) : CardPrintWindow(owner, kTexts) {}
