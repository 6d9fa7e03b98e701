#pragma once

#include "platform/TForm.h"

class QLabel;
class QPushButton;
class PictureCommand;
class TextLink;

// The information window: a mail link to the maker.
class TfrmInfo : public TForm
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner = nullptr);

    // The text handed to the document opener by the mail link.
    static QString mailLink();

    QLabel* imgLogo = nullptr;
    TextLink* lnkWeb = nullptr;
    PictureCommand* imgEmail = nullptr;
    QPushButton* btnChiudi = nullptr;

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

private:
    void FormCreate();
};
