#pragma once

#include <QList>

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
// Creates the twenty-six windows in their fixed order; the password window is the main window.
void createWindows();
// The program's start: creates the windows and shows the password window, the only one shown.
void start();
// Every window made at start, in creation order.
QList<QWidget*> windows();
// Ends the event loop, and so the program.
void quit();
} // namespace Program
