/*
 * Adds no logic; the constructor only hands CheckDialog the CheckDialogs::partitaIva selector.
 */
#include "validators/TfrmPartitaIva.h"

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner) : CheckDialog(owner, CheckDialogs::partitaIva) {}
