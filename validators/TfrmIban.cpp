/*
 * Adds no logic; the constructor only hands CheckDialog the CheckDialogs::iban selector.
 */
#include "validators/TfrmIban.h"

TfrmIban::TfrmIban(QWidget* owner) : CheckDialog(owner, CheckDialogs::iban) {}
