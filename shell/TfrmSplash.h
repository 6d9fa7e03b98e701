#pragma once

#include "platform/TForm.h"

class QPushButton;
class PictureBox;
class PictureCommand;
class TextLink;

// The about window: the maker's picture and a link to the maker's web address.
class TfrmSplash : public TForm
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner = nullptr);

    PictureBox* imgLogo = nullptr;
    PictureCommand* imgWeb = nullptr;
    TextLink* lnkWeb = nullptr;
    QPushButton* btnChiudi = nullptr;

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

private:
    void FormCreate();
};
