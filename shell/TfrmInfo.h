#pragma once

#include "platform/TForm.h"

class TfrmInfo : public TForm
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner = nullptr);

private:
    void FormCreate();
};
