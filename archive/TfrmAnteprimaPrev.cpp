/*
 * Fills the shared print window with the preview's texts and icon, and asks it for the Preview
 * output; the rest of the window's behaviour comes from CardPrintWindow.
 */
#include "archive/TfrmAnteprimaPrev.h"

namespace {
// Designated initialisers must follow the declaration order of CardPrintWindow::Texts, so a new
// entry goes in its declared place.
const CardPrintWindow::Texts kTexts{
    .objectName = "frmAnteprimaPrev",
    .caption = " Anteprima di stampa",
    .heading = "Anteprima di stampa",
    .info = {"Questa operazione provvederà a", "visualizzare l'anteprima dei",
             "dati testuali con o senza foto."},
    .instructions = {"Fare clic su Mostra anteprima", "per visualizzare il documento",
                     "sullo schermo prima di", "eseguire la stampa."},
    .withPhoto = "Anteprima dati con foto.",
    .withoutPhoto = "Anteprima dati senza foto.",
    .action = "Mostra anteprima",
    .icon = Artwork::Icon::Preview,
    .iconName = "imgLogo02",
    .output = CardPrintWindow::Output::Preview,
};
} // namespace

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner) : CardPrintWindow(owner, kTexts) {}
