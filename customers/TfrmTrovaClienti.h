#pragma once

#include "platform/TForm.h"

class TfrmTrovaClienti : public TForm
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* owner = nullptr);

private:
    void FormCreate();
};
