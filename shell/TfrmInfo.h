#pragma once

#include "shell/LinkForm.h"

class QLabel;
class PictureCommand;

// The information window: a mail link to the maker.
class TfrmInfo : public LinkForm
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner = nullptr);

    // The text handed to the document opener by the mail link.
    static QString mailLink();

    QLabel* imgLogo = nullptr;
    PictureCommand* imgEmail = nullptr;

private:
    QString linkTarget() const override;
    void FormCreate();
};
