#pragma once

#include "platform/ListForm.h"

// The customers to recontact: every customer whose recontact flag is "Sì", sorted, filled when
// the window is shown; a double-clicked customer is shown on the customer card.
class TfrmRicontatta : public ListForm
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* owner = nullptr);

protected:
    void fillFromFile(ResultLines& found) override;
    void load(qint32 number) override;
};
