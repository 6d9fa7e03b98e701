#pragma once

#include "platform/TForm.h"

class PictureBox;

// The card's photo in a maximised window; a click on the photo or around it closes the window.
class TfrmZoom : public TForm
{
    Q_OBJECT
public:
    explicit TfrmZoom(QWidget* owner = nullptr);

    // The picture shown; the caller writes a copy of the card's photo into it.
    PictureBox* imgFoto() const { return m_imgFoto; }

    void imgFotoClick();
    void panContainerClick();

private:
    void FormCreate();

    PictureBox* m_imgFoto = nullptr;
};
