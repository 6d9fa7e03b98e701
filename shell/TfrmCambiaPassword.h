#pragma once

#include "platform/TForm.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The change-password window: checks the old password, takes the new one twice and writes it
// scrambled into the password file. Closing it returns to the password window.
class TfrmCambiaPassword : public TForm
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* owner = nullptr);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();
    // The Change / KeyUp / KeyDown / Enter / Exit handlers of txtPasswordOld, txtPasswordNew and
    // txtConferma, shared by the three boxes (index into m_boxes).
    void txtChange();
    void txtKeyUp();
    void txtKeyDown(int box, int key);
    void txtEnter(int box);
    void txtExit(int box);
    void cmdOKClick();
    void cmdEsciClick();

    QLineEdit* txtPasswordOld = nullptr;
    QLineEdit* txtPasswordNew = nullptr;
    QLineEdit* txtConferma = nullptr;
    std::array<QLineEdit*, 3> m_boxes{};
    std::array<QFrame*, 3> m_frames{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdEsci = nullptr;
    QLabel* lblMemory = nullptr;
};
