#pragma once

#include "shell/LinkForm.h"

class PictureBox;
class PictureCommand;

// The about window: the maker's picture and a link to the maker's web address.
class TfrmSplash : public LinkForm
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner = nullptr);

    PictureBox* imgLogo = nullptr;
    PictureCommand* imgWeb = nullptr;

private:
    QString linkTarget() const override;
    void FormCreate();
};
