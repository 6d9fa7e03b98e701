#pragma once

#include "platform/TForm.h"

class TfrmCartella : public TForm
{
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget* owner = nullptr);

private:
    void FormCreate();
};
