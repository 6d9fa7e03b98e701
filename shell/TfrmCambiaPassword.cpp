/*
 * The window for changing the access password. OK becomes available once none of its three masked
 * boxes is blank. It then reads the stored scrambled password from the program folder and compares
 * it with the old password typed. It checks the new password against its confirmation and against
 * what the scrambling can hold, and writes the scrambled new value back. The hidden lblMemory
 * holds first the plain value and then the scrambled one along the way. Closing returns to the
 * password window with its box cleared and focused.
 */
#include "shell/TfrmCambiaPassword.h"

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
#include "shell/TfrmPassword.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One row of the form: the object names of its label and box, the label's caption, and the name of
// the box's focus frame.
struct BoxRow
{
    const char* label;
    const char* labelText;
    const char* box;
    const char* frame;
};

// The three password boxes, in tab and Enter order (Enter in the last goes back to the first).
const BoxRow kBoxes[3] = {
    {"lblRigo05", "Vecchia PW:", "txtPasswordOld", "effPasswordOld"},
    {"lblRigo06", "Nuova PW:", "txtPasswordNew", "effPasswordNew"},
    {"lblRigo07", "Conferma nuova PW:", "txtConferma", "effConferma"},
};

// The scrambling keeps the low 8 bits of at most 255 characters: a longer password, or one with
// a character beyond U+00FF, would be stored as something that cannot be typed back.
bool storable(const QString& password)
{
    // For example, a password of 255 Latin-1 characters passes, while one of 256 characters, or
    // one containing '€' (U+20AC), is refused.
    return password.size() <= 255 &&
           std::all_of(password.begin(), password.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    return Ui::label(parent, QLatin1String(name), text, {.pointSize = 11});
}

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));
    FormCreate();
}

void TfrmCambiaPassword::FormCreate()
{
    setFixedDialogBorder({560, 400});
    setPlacement(Placement::CentredOnScreen);
    Ui::gradientBackground(this, QColor(0xE8, 0xF1, 0xFB), Qt::white);

    QHBoxLayout* heading = Ui::logoHeading(this, QStringLiteral("Modifica password"));
    QLabel* imgChiave = Ui::picture(this, QStringLiteral("imgChiave"), Artwork::icon(Artwork::Icon::Key, 72));

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(14);
    grid->setHorizontalSpacing(12);
    // Each box goes into m_boxes and its frame into m_frames at the same index, which the event
    // handlers receive as i.
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(kBoxes[i].box));
        box->setEchoMode(QLineEdit::Password);
        Ui::limitTyping(box, Ui::kLongestBoxText); // a longer new password is refused with its message
        Ui::keepSpelling(box);
        QFont bold = box->font();
        bold.setBold(true);
        box->setFont(bold);
        box->setMinimumHeight(28);
        m_boxes[i] = box;
        m_frames[i] = Ui::highlightFrame(box, QLatin1String(kBoxes[i].frame));
        grid->addWidget(label(this, kBoxes[i].label, QLatin1String(kBoxes[i].labelText)), i, 0,
                        Qt::AlignRight);
        grid->addWidget(box, i, 1);
        // keyDown moves focus on Enter, keyUp re-checks the OK button, and enter and exit show and
        // hide the box's frame.
        Ui::onBoxEvents(box, {.keyDown = [this, i](int key) { txtKeyDown(i, key); },
                              .keyUp = [this] { txtKeyUp(); },
                              .enter = [this, i] { txtEnter(i); },
                              .exit = [this, i] { txtExit(i); }});
        connect(box, &QLineEdit::textChanged, this, guarded(this, &TfrmCambiaPassword::txtChange));
    }
    // Named aliases for the same boxes, used by code that deals with one particular box.
    txtPasswordOld = m_boxes[0];
    txtPasswordNew = m_boxes[1];
    txtConferma = m_boxes[2];
    auto* boxRow = new QHBoxLayout;
    boxRow->addWidget(imgChiave, 0, Qt::AlignTop);
    boxRow->addSpacing(12);
    boxRow->addLayout(grid, 1);

    const Ui::Look look{.minimumSize = {120, 32}};
    cmdEsci = Ui::button(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), look);
    cmdOK = Ui::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), look);
    // Starts disabled; txtChange turns it on once all three boxes have text.
    cmdOK->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdEsci);
    buttons->addWidget(cmdOK);
    buttons->addStretch();

    lblMemory = Ui::label(this, QStringLiteral("lblMemory"), QString());
    lblMemory->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 20);
    layout->addLayout(heading);
    layout->addSpacing(12);
    layout->addWidget(label(this, "lblRigo01", QStringLiteral("Per cambiare la password, compilare i campi")),
                      0, Qt::AlignHCenter);
    layout->addWidget(label(this, "lblRigo02", QStringLiteral("sottostanti e premere il pulsante OK.")), 0,
                      Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addLayout(boxRow);
    layout->addStretch();
    layout->addLayout(buttons);

    setTabOrder(txtPasswordOld, txtPasswordNew);
    setTabOrder(txtPasswordNew, txtConferma);
    setTabOrder(txtConferma, cmdEsci);
    setTabOrder(cmdEsci, cmdOK);

    connect(cmdOK, &QPushButton::clicked, this, guarded(this, &TfrmCambiaPassword::cmdOKClick));
    connect(cmdEsci, &QPushButton::clicked, this, guarded(this, &TfrmCambiaPassword::cmdEsciClick));
}

void TfrmCambiaPassword::FormShow()
{
    // Runs on every show, so a reopened window never keeps the previous attempt's text.
    for (QLineEdit* box : m_boxes)
        box->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::FormClose()
{
    // The password window gets an empty box and the focus back, so the user signs in again,
    // possibly with the new password.
    frmPassword->txtPassword->clear();
    frmPassword->lblMemory->clear();
    frmPassword->show();
    frmPassword->txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::txtChange()
{
    // Enabled only when none of the three boxes is empty or only spaces. For example, "abc", "x"
    // and " " leave OK disabled.
    cmdOK->setEnabled(std::none_of(m_boxes.begin(), m_boxes.end(),
                                   [](QLineEdit* box) { return Text::trim(box->text()).isEmpty(); }));
}

void TfrmCambiaPassword::txtKeyUp()
{
    txtChange();
}

void TfrmCambiaPassword::txtKeyDown(int box, int key)
{
    // Enter moves to the next box, and from the third back to the first: (2 + 1) % 3 is 0.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_boxes[(box + 1) % 3]->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::txtEnter(int box)
{
    m_frames[box]->show();
}

void TfrmCambiaPassword::txtExit(int box)
{
    m_frames[box]->hide();
}

void TfrmCambiaPassword::cmdOKClick()
{
    try {
        // The scrambled password is kept as key Valore of section Accesso in this file in the
        // program folder, which is read here in ini format.
        TIniFile ini(Platform::programFile(QStringLiteral("unins000.dll")));
        lblMemory->setText(ini.ReadString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString()));
        // A value that is not hexadecimal makes Desencripta throw; the catch below turns that into
        // the reinstall message.
        lblMemory->setText(TCrypt::Desencripta(lblMemory->text()));

        // The stored value is compared with the old password after upper-casing it and trimming
        // both, so the letter case and surrounding spaces of the old password do not matter.
        if (Text::trim(lblMemory->text()) != Text::trim(Text::upper(txtPasswordOld->text()))) {
            Msg::plain(QStringLiteral("Attenzione: vecchia password errata."));
            txtPasswordOld->clear();
            txtPasswordOld->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The new password and its confirmation are compared trimmed but not upper-cased.
        if (Text::trim(txtPasswordNew->text()) != Text::trim(txtConferma->text())) {
            Msg::plain(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                      "E' necessario reinserire entrambi i valori."));
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The stored value is upper-cased and trimmed, which matches how the old password is
        // compared on the next change.
        const QString newPassword = Text::trim(Text::upper(txtPasswordNew->text()));
        // Checked before scrambling, because Encripta keeps only low bytes and at most 255
        // characters. A refused password changes nothing in the file.
        if (!storable(newPassword)) {
            Msg::plain(
                QStringLiteral("Attenzione: la nuova password non può superare i 255 caratteri né contenere "
                               "caratteri speciali non supportati. Scegliere un'altra password."));
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus(Qt::OtherFocusReason);
            return;
        }
        lblMemory->setText(newPassword);
        lblMemory->setText(TCrypt::Encripta(lblMemory->text()));

        // Written only after all three checks pass; a failed write reaches the catch below.
        ini.WriteString(QStringLiteral("Accesso"), QStringLiteral("Valore"), Text::trim(lblMemory->text()));
        ini.release();

        Msg::plain(QStringLiteral("Modifica della password completata con successo."));
        close();
    } catch (...) {
        Msg::plain(
            QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                           "password. Si consiglia di reinstallare il software."));
    }
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}
