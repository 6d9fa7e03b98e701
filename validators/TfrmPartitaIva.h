#pragma once

#include "platform/TForm.h"

class TfrmPartitaIva : public TForm
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* owner = nullptr);

private:
    void FormCreate();
};
