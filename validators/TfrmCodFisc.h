#pragma once

#include "validators/CheckDialog.h"

// Check dialog; its edit box is txtCodFisc (preset it through setPreset or by that name).
class TfrmCodFisc : public CheckDialog
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* owner = nullptr);
};
