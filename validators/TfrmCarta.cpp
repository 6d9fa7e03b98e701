/*
 * Adds no logic; the constructor only hands CheckDialog the CheckDialogs::carta selector.
 */
#include "validators/TfrmCarta.h"

TfrmCarta::TfrmCarta(QWidget* owner) : CheckDialog(owner, CheckDialogs::carta) {}
