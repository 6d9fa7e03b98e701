#pragma once

#include "platform/ListForm.h"

// The flagged list: every record whose flag is "Sì", sorted, filled when the window is shown.
class TfrmSegnalati : public ListForm
{
    Q_OBJECT
public:
    explicit TfrmSegnalati(QWidget* owner = nullptr);

protected:
    void fillFromFile(ResultLines& found) override;
    void load(qint32 number) override;
};
