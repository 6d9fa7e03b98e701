#pragma once

#include "platform/FittingLabel.h"
#include "platform/TForm.h"

class QFrame;
class PictureBox;
class PictureCommand;

// The start screen: the archive's name, subtitle and picture, and the way to the cards, the
// settings, the help, information and about windows and the maker's web address.
class TfrmAvvio : public TForm
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* owner = nullptr);

    QFrame* pnlAvvio = nullptr;
    FittingLabel* titNomeArchivio = nullptr;
    FittingLabel* titSottotitolo = nullptr;
    PictureBox* imgLogo = nullptr;
    PictureBox* imgTemp = nullptr;
    PictureCommand* cmdImpostazioni = nullptr;
    PictureCommand* cmdDatabase = nullptr;
    PictureCommand* cmdClienti = nullptr;
    PictureCommand* imgInfo = nullptr;
    PictureCommand* imgGuida = nullptr;
    PictureCommand* imgCopyright = nullptr;
    PictureCommand* imgSitoWeb = nullptr;
    PictureCommand* imgEsci = nullptr;

    void cmdDatabaseClick();
    void cmdClientiClick();
    void cmdImpostazioniClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoWebClick();
    void imgEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();
    // Shows the next main window, then hides the start screen.
    void handOver(QWidget* next);
};
