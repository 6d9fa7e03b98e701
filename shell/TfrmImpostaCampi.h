#pragma once

#include "archive/FieldArea.h"
#include "platform/TForm.h"

class QLabel;
class QPushButton;

// Field-title settings: the record card's field area, where the user types the fourteen titles
// and sees at once how each fits above its box.
class TfrmImpostaCampi : public TForm
{
    Q_OBJECT
public:
    explicit TfrmImpostaCampi(QWidget* owner = nullptr);

private:
    void FormCreate();
    void buildWindow();
    void FormShow() override;
    void FormClose() override;
    void btnApplicaClick();
    void btnAnnullaClick();

    FieldArea m_campi;
    FittingLabel* titNomeArchivio = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnApplica = nullptr;
    QLabel* panInfo = nullptr;
};
