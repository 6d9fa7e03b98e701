/*
 * Builds the fixed-size help dialog: a heading picture, a red topic label, a read-only wrapping
 * text area, and a bottom row with the PDF icon, the LinkForm's web link and its close button.
 * showHelp creates a fresh modal instance through TForm::showModal and fills the topic and the
 * text in the setup callback. showTopic turns a HelpTexts topic into the same call. The link
 * target is the quoted path of Guida.pdf in the program folder.
 */
#include "shell/TfrmGuida.h"

#include "platform/Artwork.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmGuida::TfrmGuida(QWidget* owner) : LinkForm(owner)
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    // A fixed 670×572 dialog border; the text area scrolls instead of the window growing.
    setFixedDialogBorder({670, 572});
    setPlacement(Placement::CentredOnScreen);
    Ui::gradientBackground(this, QColor(173, 216, 240), Qt::white);

    imgLogo = Ui::picture(
        this, QStringLiteral("imgLogo"),
        Artwork::heading(QStringLiteral("Guida all'utilizzo del software"), Artwork::Icon::Help, {630, 60}),
        {.alignment = Qt::AlignCenter});

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setTextFormat(Qt::PlainText);
    lblTitolo->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    txtGuida->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: #1b2a44; "
                                           "border: 1px solid #8aa4c8; border-radius: 4px; padding: 6px; }"));

    imgPDF = new PictureCommand(Artwork::icon(Artwork::Icon::Pdf, 40), this, QStringLiteral("imgPDF"));
    // buildLink gets the caption and the PDF icon, and the row below places lnkWeb beside that
    // icon.
    buildLink(QStringLiteral("Visualizza guida in formato PDF"), imgPDF);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(imgPDF);
    bottom->addWidget(lnkWeb);
    bottom->addStretch();
    bottom->addWidget(btnChiudi);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(imgLogo);
    layout->addWidget(lblTitolo);
    // Stretch factor 1 gives the text area all the height left over after the logo, the title and
    // the bottom row.
    layout->addWidget(txtGuida, 1);
    layout->addLayout(bottom);

    FormCreate();
}

void TfrmGuida::FormCreate() {}

void TfrmGuida::showHelp(QWidget* owner, const QString& topic, const QString& text)
{
    // The callback receives the new window and writes the topic into lblTitolo and the whole text
    // into txtGuida.
    TForm::showModal<TfrmGuida>(owner, [&](TfrmGuida& form) {
        form.lblTitolo->setText(topic);
        form.txtGuida->setPlainText(text);
    });
}

QString TfrmGuida::linkTarget() const
{
    // The folder and the file name are joined with no separator added, so programFolder's result
    // must already end with one.
    return QLatin1Char('"') + Platform::programFolder() + QStringLiteral("Guida.pdf") + QLatin1Char('"');
}

void TfrmGuida::showTopic(QWidget* owner, const HelpTexts::Topic& topic)
{
    // The topic's paragraphs are joined into one text for the single text area.
    showHelp(owner, topic.title, HelpTexts::join(topic.paragraphs));
}
