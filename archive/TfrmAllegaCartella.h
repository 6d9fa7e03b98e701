#pragma once

#include "platform/TForm.h"

class TfrmAllegaCartella : public TForm
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* owner = nullptr);

private:
    void FormCreate();
};
