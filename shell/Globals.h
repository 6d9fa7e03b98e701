#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The one instance of every window, made at start in this order (Program::createWindows).

class QWidget;
class TfrmPassword;
class TfrmAvvio;
class TfrmAllegaCartella;
class TfrmCambiaPassword;
class TfrmCarta;
class TfrmClienti;
class TfrmCodFisc;
class TfrmExpClienti;
class TfrmGuida;
class TfrmIban;
class TfrmInfo;
class TfrmPartitaIva;
class TfrmRicontatta;
class TfrmSplash;
class TfrmTrovaClienti;
class TfrmDatabase;
class TfrmExpDatabase;
class TfrmAnteprimaPrev;
class TfrmStampaDatabase;
class TfrmImpostaCampi;
class TfrmMenuImpostazioni;
class TfrmImpostaAvvio;
class TfrmSegnalati;
class TfrmTrovaDatabase;
class TfrmCartella;
class TfrmZoom;

extern TfrmPassword* frmPassword;
extern TfrmAvvio* frmAvvio;
extern TfrmAllegaCartella* frmAllegaCartella;
extern TfrmCambiaPassword* frmCambiaPassword;
extern TfrmCarta* frmCarta;
extern TfrmClienti* frmClienti;
extern TfrmCodFisc* frmCodFisc;
extern TfrmExpClienti* frmExpClienti;
extern TfrmGuida* frmGuida;
extern TfrmIban* frmIban;
extern TfrmInfo* frmInfo;
extern TfrmPartitaIva* frmPartitaIva;
extern TfrmRicontatta* frmRicontatta;
extern TfrmSplash* frmSplash;
extern TfrmTrovaClienti* frmTrovaClienti;
extern TfrmDatabase* frmDatabase;
extern TfrmExpDatabase* frmExpDatabase;
extern TfrmAnteprimaPrev* frmAnteprimaPrev;
extern TfrmStampaDatabase* frmStampaDatabase;
extern TfrmImpostaCampi* frmImpostaCampi;
extern TfrmMenuImpostazioni* frmMenuImpostazioni;
extern TfrmImpostaAvvio* frmImpostaAvvio;
extern TfrmSegnalati* frmSegnalati;
extern TfrmTrovaDatabase* frmTrovaDatabase;
extern TfrmCartella* frmCartella;
extern TfrmZoom* frmZoom;

namespace Program {
// The process's own settings, made first, before anything writes: a write beyond the file-size
// limit of the session (ulimit -f) fails with "File too large" and takes its failure path, instead
// of the system's signal ending the program without a word.
void ignoreFileSizeSignal();
// Whether the program can work in its folder (given as the system names it): a folder whose name
// the file classes cannot hold is refused with a message naming it, shown in a box and written on
// the standard error, and the program does not start.
bool checkProgramFolder(const QByteArray& folder);
// The message for such a folder.
QString unusableFolderMessage(const QByteArray& folder);
// Creates the twenty-six windows in their fixed order; the password window is the main window.
void createWindows();
// The program's start: loads Qt's own Italian texts, creates the windows, keeps the safety net
// and shows the password window, the only one shown.
void start();
// Every window made at start, in creation order.
QList<QWidget*> windows();
// Ends the event loop, and so the program.
void quit();
// Loads Qt's own Italian translation (the standard dialogs, the edit boxes' context menu) from
// Qt's translations folder; false when it is not installed, and the texts stay in English.
bool loadQtTranslation();
// The program ends as soon as none of its windows is visible any more, so that it never runs on
// without a window. Checked once the current handler is over: a hand-over shows the next window
// before it hides the one left, and a modal window closes over the window that opened it.
// on = false takes the net away again (tests).
void endWhenNoWindowIsVisible(bool on = true);

// While a QuitRecorder lives, quit() only counts: tests check that the program would end.
class QuitRecorder
{
public:
    QuitRecorder();
    ~QuitRecorder();
    QuitRecorder(const QuitRecorder&) = delete;
    QuitRecorder& operator=(const QuitRecorder&) = delete;

    int count = 0;
};
} // namespace Program
