/*
 * Builds the password window and checks a typed password against the one stored in a settings file
 * in the program folder. OK is enabled only while the trimmed entry is not empty, and Return or
 * Enter in the box runs the same check. On a match the global start window is shown and this one
 * hidden; on a mismatch the box is cleared for another try. Any exception while reading or
 * decoding gives a message advising reinstallation. The hidden lblMemory holds the decoded stored
 * password during a check, and a highlight frame marks the box while it has focus.
 */
#include "shell/TfrmPassword.h"

#include "platform/Artwork.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/PasteRules.h"
#include "platform/Platform.h"
#include "platform/TIniFile.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/TCrypt.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The colour of the two lines about the first access after installation.
const QColor kCrimson(0xDC, 0x14, 0x3C);

// Makes one centred line of the window's text at 11 points; the default, invalid QColor is passed
// for every line except the two crimson ones.
QLabel* line(QWidget* parent, const char* name, const QString& text, const QColor& colour = QColor())
{
    return Ui::label(parent, QLatin1String(name), text,
                     {.pointSize = 11, .colour = colour, .alignment = Qt::AlignCenter});
}
} // namespace

TfrmPassword::TfrmPassword(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Faldoria - Mandarinoverde"));
    FormCreate();
}

void TfrmPassword::FormCreate()
{
    setFixedDialogBorder({560, 420});
    setPlacement(Placement::CentredOnScreen);
    Ui::gradientBackground(this, QColor(0xE8, 0xF1, 0xFB), Qt::white);

    QHBoxLayout* heading = Ui::logoHeading(this, QStringLiteral("Inserimento password"));
    QLabel* imgPadlock =
        Ui::picture(this, QStringLiteral("imgPadlock"), Artwork::icon(Artwork::Icon::Padlock, 56));

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    Ui::limitTyping(txtPassword, Ui::kLongestBoxText);
    Ui::keepSpelling(txtPassword); // the password set from a paste, exactly
    QFont bold = txtPassword->font();
    bold.setBold(true);
    bold.setPointSize(12);
    txtPassword->setFont(bold);
    txtPassword->setMinimumHeight(30);
    // Shown and hidden by the box's enter and exit events wired below, so it marks the box only
    // while it has focus.
    effPassword = Ui::highlightFrame(txtPassword, QStringLiteral("effPassword"));

    auto* boxColumn = new QVBoxLayout;
    boxColumn->addWidget(line(this, "lblRigo05", QStringLiteral("Immettere la password e premere OK.")));
    boxColumn->addWidget(txtPassword);
    auto* boxRow = new QHBoxLayout;
    boxRow->addSpacing(30);
    boxRow->addWidget(imgPadlock);
    boxRow->addSpacing(10);
    boxRow->addLayout(boxColumn, 1);
    boxRow->addSpacing(30);

    const Ui::Look look{.minimumSize = {120, 32}};
    cmdOK = Ui::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), look);
    // Stays disabled until txtPasswordChange sees text that is not blank after trimming.
    cmdOK->setEnabled(false);
    cmdEsci = Ui::button(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), look);
    btnCambiaPassword =
        Ui::button(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia Password"), look);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdOK, cmdEsci, btnCambiaPassword})
        buttons->addWidget(b);
    buttons->addStretch();

    // Starts empty; each check fills it with the stored value, read and then decoded in place.
    lblMemory = Ui::label(this, QStringLiteral("lblMemory"), QString());
    lblMemory->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->addLayout(heading);
    layout->addSpacing(12);
    layout->addWidget(
        line(this, "lblRigo01", QStringLiteral("E' possibile proteggere l'accesso al programma")));
    layout->addWidget(line(this, "lblRigo02", QStringLiteral("con una password di propria scelta.")));
    layout->addSpacing(8);
    layout->addWidget(line(this, "lblRigo03",
                           QStringLiteral("Per il primo accesso dopo ogni installazione del software,"),
                           kCrimson));
    layout->addWidget(line(this, "lblRigo04",
                           QStringLiteral("usare la password \"mandarinoverde\" (senza le virgolette)."),
                           kCrimson));
    layout->addSpacing(16);
    layout->addLayout(boxRow);
    layout->addStretch();
    layout->addLayout(buttons);

    // Tab moves from the box through OK, Esci and Cambia Password, in the order the buttons
    // appear.
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
    setTabOrder(cmdEsci, btnCambiaPassword);

    // Key-up recomputes the OK state as textChanged does, so the button follows the box on both
    // paths.
    Ui::onBoxEvents(txtPassword, {.keyDown = [this](int key) { txtPasswordKeyDown(key); },
                                  .keyUp = [this] { txtPasswordKeyUp(); },
                                  .enter = [this] { txtPasswordEnter(); },
                                  .exit = [this] { txtPasswordExit(); }});
    connect(txtPassword, &QLineEdit::textChanged, this, guarded(this, &TfrmPassword::txtPasswordChange));
    connect(cmdOK, &QPushButton::clicked, this, guarded(this, &TfrmPassword::cmdOKClick));
    connect(cmdEsci, &QPushButton::clicked, this, guarded(this, &TfrmPassword::cmdEsciClick));
    connect(btnCambiaPassword, &QPushButton::clicked, this,
            guarded(this, &TfrmPassword::btnCambiaPasswordClick));
}

void TfrmPassword::FormShow()
{
    // Puts the cursor in the box on each showing, so the password can be typed at once.
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::txtPasswordChange()
{
    // Blanks alone do not count: an entry of three spaces trims to empty and keeps OK disabled.
    cmdOK->setEnabled(!Text::trim(txtPassword->text()).isEmpty());
}

void TfrmPassword::txtPasswordKeyUp()
{
    txtPasswordChange();
}

void TfrmPassword::txtPasswordKeyDown(int key)
{
    // Uses the same emptiness test as the OK button, so Return with only blanks does nothing, just
    // as the disabled OK would.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !Text::trim(txtPassword->text()).isEmpty())
        cmdOKClick();
}

void TfrmPassword::txtPasswordEnter()
{
    effPassword->show();
}

void TfrmPassword::txtPasswordExit()
{
    effPassword->hide();
}

// Reads the stored password and compares. The settings object is never released, so logging
// in never rewrites the password file.
void TfrmPassword::cmdOKClick()
{
    // The read, the decoding and the comparison all run inside the try, so whatever they throw
    // ends in the reinstall message.
    try {
        const TIniFile ini(Platform::programFile(QStringLiteral("unins000.dll")));
        lblMemory->setText(ini.ReadString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString()));
        lblMemory->setText(TCrypt::Desencripta(lblMemory->text()));
        // Both sides are trimmed, and only the typed text is uppercased; for example a typed ' abc
        // ' becomes 'ABC' and matches a decoded stored 'ABC'.
        if (Text::trim(lblMemory->text()) == Text::trim(Text::upper(txtPassword->text()))) {
            frmAvvio->show();
            frmPassword->hide();
        } else {
            Msg::warning(QStringLiteral("Attenzione: password errata."));
            // Clearing the box fires textChanged, which disables OK again until new text is typed.
            txtPassword->clear();
            txtPassword->setFocus(Qt::OtherFocusReason);
        }
    } catch (...) {
        Msg::plain(
            QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                           "password. Si consiglia di reinstallare il software."));
    }
}

void TfrmPassword::cmdEsciClick()
{
    // Closes this window and then asks the program to quit, so Esci ends the whole program.
    close();
    Program::quit();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    // Swaps to the change-password window through the globals; this window is hidden, not closed.
    frmCambiaPassword->show();
    frmPassword->hide();
}
