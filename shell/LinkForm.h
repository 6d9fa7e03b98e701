#pragma once

#include "platform/TForm.h"

class PictureCommand;
class QPushButton;
class TextLink;

// The help, information and about windows: a text link with a picture beside it, and "Chiudi".
// The link and the picture share the lnkWebMouseDown / lnkWebMouseUp / lnkWebClick handlers;
// the click hands the window's linkTarget() to the document opener.
class LinkForm : public TForm
{
    Q_OBJECT
public:
    explicit LinkForm(QWidget* owner = nullptr);

    TextLink* lnkWeb = nullptr;
    QPushButton* btnChiudi = nullptr;

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

protected:
    // Makes lnkWeb with its text and btnChiudi, and wires them and the picture to the handlers.
    void buildLink(const QString& text, PictureCommand* picture);
    // What the link opens.
    virtual QString linkTarget() const = 0;
};
