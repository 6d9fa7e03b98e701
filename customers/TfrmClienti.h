#pragma once

#include "customers/TSchedaCliente.h"
#include "platform/TForm.h"

// The customer card: one customer of Clienti.pro at a time, or a new card not yet in the file.
// Its controls are the card; lblPosizione is its only notion of the current customer.
class TfrmClienti : public TForm
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* owner = nullptr);

    // Shows customer r on the card as customer number n.
    void subCaricaCliente(const TSchedaCliente& r, qint32 n);

    // Commands that open the card's secondary windows.
    void cmdFileClick();
    void cmdTrovaClick();
    void cmdRicontattaClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdPDFClick();
    void cmdEsportaClick();

private:
    void FormCreate();
};
