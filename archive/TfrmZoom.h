#pragma once

#include "platform/TForm.h"

class TfrmZoom : public TForm
{
    Q_OBJECT
public:
    explicit TfrmZoom(QWidget* owner = nullptr);

private:
    void FormCreate();
};
