#pragma once

#include "validators/CheckDialog.h"

// Check dialog; its edit box is txtPartitaIva (preset it through setPreset or by that name).
class TfrmPartitaIva : public CheckDialog
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* owner = nullptr);
};
