#pragma once

#include "shell/HelpTexts.h"
#include "shell/LinkForm.h"

class QLabel;
class QPlainTextEdit;
class PictureBox;
class PictureCommand;

// The shared help window: the caller writes the topic into lblTitolo and the whole help text
// into txtGuida, shows a fresh instance modally and destroys it.
class TfrmGuida : public LinkForm
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner = nullptr);

    // The whole protocol in one call: a fresh window owned by owner, with the topic and the text.
    static void showHelp(QWidget* owner, const QString& topic, const QString& text);
    // The same for one of the program's help topics: its title and its paragraphs.
    static void showTopic(QWidget* owner, const HelpTexts::Topic& topic);

    QLabel* imgLogo = nullptr;
    QLabel* lblTitolo = nullptr;
    QPlainTextEdit* txtGuida = nullptr;
    PictureCommand* imgPDF = nullptr;

private:
    QString linkTarget() const override;
    void FormCreate();
};
