#pragma once

#include "platform/TForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class PictureBox;
class PictureCommand;

// Start-screen settings: the archive's name and subtitle and the start picture, edited in a
// window laid out like the start screen itself.
class TfrmImpostaAvvio : public TForm
{
    Q_OBJECT
public:
    explicit TfrmImpostaAvvio(QWidget* owner = nullptr);

private:
    void btnSfogliaClick();
    void btnCancLogoClick();
    void btnRipristinaClick();
    void btnApplicaClick();
    void btnAnnullaClick();

    void FormShow() override;
    void FormClose() override;
    void FormCreate();
    void buildWindow();
    // The default picture replaces whatever the picture box holds.
    void useDefaultPicture();
    // Runs a guarded picture step: any error in it gives the default picture, without a message.
    void pictureStep(const std::function<void()>& step);

    QLineEdit* txtNomeArchivio = nullptr;
    QLineEdit* txtSottotitolo = nullptr;
    PictureBox* imgLogo = nullptr;
    PictureBox* imgTemp = nullptr;
    PictureBox* imgBianco = nullptr;
    QPushButton* btnSfoglia = nullptr;
    PictureCommand* btnCancLogo = nullptr;
    PictureCommand* btnRipristina = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnApplica = nullptr;
    QLabel* panInfo = nullptr;
};
