#pragma once

#include "platform/TForm.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The password window: the program's main window and the only one shown at start. It reads
// the stored password and never writes the password file.
class TfrmPassword : public TForm
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* owner = nullptr);

    QLineEdit* txtPassword = nullptr;
    QLabel* lblMemory = nullptr;

    void cmdOKClick();

protected:
    void FormShow() override;

private:
    void FormCreate();
    void txtPasswordChange();
    void txtPasswordKeyUp();
    void txtPasswordKeyDown(int key);
    void txtPasswordEnter();
    void txtPasswordExit();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

    QFrame* effPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdEsci = nullptr;
    QPushButton* btnCambiaPassword = nullptr;
};
