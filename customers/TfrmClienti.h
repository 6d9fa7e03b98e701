#pragma once

#include "customers/TSchedaCliente.h"
#include "platform/TForm.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
namespace Cards {
class Machine;
}

// The customer card: one customer of Clienti.pro at a time, or a new card not yet in the file.
// Its controls are the card; lblPosizione is its only notion of the current customer.
class TfrmClienti : public TForm
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* owner = nullptr);

    // Shows customer r on the card as customer number n.
    void subCaricaCliente(const TSchedaCliente& r, qint32 n);

    // Commands of the card.
    void cmdNuovoClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();

    // Commands that open the card's secondary windows.
    void cmdFileClick();
    void cmdTrovaClick();
    void cmdRicontattaClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdPDFClick();
    void cmdEsportaClick();

    // The twenty-nine boxes that carry a customer, in the order of the customer's fields.
    static constexpr int boxCount = 29;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();
    QWidget* buildSections(QWidget* parent);
    QWidget* buildCommandColumn(QWidget* parent);
    QWidget* buildNavigationStrip();

    Cards::Machine* m_card = nullptr;
    QCheckBox* m_ricontatta = nullptr;
    QLabel* m_info = nullptr;
};
