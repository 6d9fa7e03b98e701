#include "platform/Platform.h"
#include "shell/Globals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Program::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Faldoria"));
    if (!Program::checkProgramFolder(Platform::executableFolderName()))
        return 1;
    // The program ends only in its own ways (Esci, the start screen's exit or close box), through
    // Program::quit(), never because the last visible window was hidden during a hand-over.
    QApplication::setQuitOnLastWindowClosed(false);
    Program::start();
    return app.exec();
}
