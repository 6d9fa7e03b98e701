#pragma once

#include "platform/TForm.h"

class TfrmExpDatabase : public TForm
{
    Q_OBJECT
public:
    explicit TfrmExpDatabase(QWidget* owner = nullptr);

private:
    void FormCreate();
};
