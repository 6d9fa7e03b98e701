#pragma once

#include "platform/TForm.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class PictureBox;
class PictureCommand;
class TextLink;

// The shared help window: the caller writes the topic into lblTitolo and the whole help text
// into txtGuida, shows a fresh instance modally and destroys it.
class TfrmGuida : public TForm
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner = nullptr);

    // The whole protocol in one call: a fresh window owned by owner, with the topic and the text.
    static void showHelp(QWidget* owner, const QString& topic, const QString& text);

    QLabel* imgLogo = nullptr;
    QLabel* lblTitolo = nullptr;
    QPlainTextEdit* txtGuida = nullptr;
    QPushButton* btnChiudi = nullptr;
    PictureCommand* imgPDF = nullptr;
    TextLink* lnkWeb = nullptr;

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

private:
    void FormCreate();
};
