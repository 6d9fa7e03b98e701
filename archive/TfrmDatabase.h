#pragma once

#include "platform/TForm.h"

class TfrmDatabase : public TForm
{
    Q_OBJECT
public:
    explicit TfrmDatabase(QWidget* owner = nullptr);

private:
    void FormCreate();
};
