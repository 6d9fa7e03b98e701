/*
 * Adds no logic; the constructor only hands CheckDialog the CheckDialogs::codFisc selector.
 */
#include "validators/TfrmCodFisc.h"

TfrmCodFisc::TfrmCodFisc(QWidget* owner) : CheckDialog(owner, CheckDialogs::codFisc) {}
