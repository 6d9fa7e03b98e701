#pragma once

#include "platform/TForm.h"

class QLabel;
class QPushButton;
class PictureCommand;

// The settings menu: leads to one of the two settings windows or back to the start screen. The
// hidden lblMemory remembers the choice until the closing that acts on it.
class TfrmMenuImpostazioni : public TForm
{
    Q_OBJECT
public:
    explicit TfrmMenuImpostazioni(QWidget* owner = nullptr);

protected:
    void FormClose() override;

private:
    void FormCreate();
    void btnImpostaAvvioClick();
    void btnImpostaCampiClick();
    void imgEsciClick();
    void imgGuidaClick();

    QPushButton* btnImpostaAvvio = nullptr;
    QPushButton* btnImpostaCampi = nullptr;
    PictureCommand* imgGuida = nullptr;
    PictureCommand* imgEsci = nullptr;
    QLabel* lblMemory = nullptr;
};
