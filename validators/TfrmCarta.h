#pragma once

#include "validators/CheckDialog.h"

// Check dialog; its edit box is txtNumero (preset it through setPreset or by that name).
class TfrmCarta : public CheckDialog
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* owner = nullptr);
};
