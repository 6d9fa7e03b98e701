#include "shell/Globals.h"
#include "shell/TfrmPassword.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Faldoria"));
    // The program ends only in its own ways (Esci, the start screen's exit or close box, Quit),
    // never because the last visible window was hidden during a hand-over.
    QApplication::setQuitOnLastWindowClosed(false);
    Program::createWindows();
    frmPassword->show();
    return app.exec();
}
