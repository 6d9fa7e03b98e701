#pragma once

#include "archive/FieldArea.h"
#include "archive/TSchedaDatabase.h"
#include "platform/TForm.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class PictureCommand;
namespace Cards {
class Machine;
}

// The record card: one record of Database.pro at a time, or a new card not yet in the file.
// Its controls are the card; lblPosizione is its only notion of the current record.
class TfrmDatabase : public TForm
{
    Q_OBJECT
public:
    explicit TfrmDatabase(QWidget* owner = nullptr);

    // Shows record r on the card as record number n and loads its photo.
    void subCaricaScheda(const TSchedaDatabase& r, qint32 n);
    // The photo file of the number in lblPosizione into imgFoto, or the default picture.
    void subApriFoto();
    // imgFoto as the photo file of the number in lblPosizione; the default picture on failure.
    void subSalvaFoto();

    // Commands of the card.
    void cmdNuovoClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdEsciClick();
    void btnSfogliaClick();
    void btnCancFotoClick();
    void cmdGuidaClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void sndMailClick();
    // Commands that open the card's secondary windows.
    void cmdTrovaClick();
    void cmdSegnalatiClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdEsportaClick();
    void cmdCartellaClick();
    void cmdFileClick();
    void btnZoomClick();
    void impClienteClick();

    // The twenty-two boxes that carry a record, in the order of the record's fields.
    static constexpr int boxCount = 22;
    QLineEdit* box(int index) const;
    QWidget* boxWidget(int index) const;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();
    QWidget* buildCommandRow(QWidget* parent);
    void buildContactSection(QWidget* parent, class QGridLayout* grid);
    void wireCard();
    void showDefaultPicture();

    FieldArea m_area;
    Cards::Machine* m_card = nullptr;
    FittingLabel* m_nomeArchivio = nullptr;
    QCheckBox* m_segnala = nullptr;
    QLabel* m_info = nullptr;
};
