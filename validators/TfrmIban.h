#pragma once

#include "validators/CheckDialog.h"

// Check dialog; its edit box is txtIban (preset it through setPreset or by that name).
class TfrmIban : public CheckDialog
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* owner = nullptr);
};
