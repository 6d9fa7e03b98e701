/*
 * Holds the program's one instance of each window and handles its start and end. createWindows
 * fills the global pointers through make, which also records every window in g_windows for
 * windows(). start loads Qt's translation, builds the windows, installs the safety net and shows
 * the password window. The SafetyNet filter on the application checks after each window is hidden
 * and calls quit once no window is visible. quit ends the event loop, or only counts the call
 * while a QuitRecorder exists.
 */
#include "shell/Globals.h"

#include "archive/TfrmAllegaCartella.h"
#include "archive/TfrmAnteprimaPrev.h"
#include "archive/TfrmCartella.h"
#include "archive/TfrmDatabase.h"
#include "archive/TfrmExpDatabase.h"
#include "archive/TfrmSegnalati.h"
#include "archive/TfrmStampaDatabase.h"
#include "archive/TfrmTrovaDatabase.h"
#include "archive/TfrmZoom.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmExpClienti.h"
#include "customers/TfrmRicontatta.h"
#include "customers/TfrmTrovaClienti.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmGuida.h"
#include "shell/TfrmImpostaAvvio.h"
#include "shell/TfrmImpostaCampi.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmMenuImpostazioni.h"
#include "shell/TfrmPassword.h"
#include "shell/TfrmSplash.h"
#include "validators/TfrmCarta.h"
#include "validators/TfrmCodFisc.h"
#include "validators/TfrmIban.h"
#include "validators/TfrmPartitaIva.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <csignal>
#include <cstdio>

// Each pointer stays null until createWindows runs; the windows are made without a parent and
// nothing in this file deletes them.
TfrmPassword* frmPassword = nullptr;
TfrmAvvio* frmAvvio = nullptr;
TfrmAllegaCartella* frmAllegaCartella = nullptr;
TfrmCambiaPassword* frmCambiaPassword = nullptr;
TfrmCarta* frmCarta = nullptr;
TfrmClienti* frmClienti = nullptr;
TfrmCodFisc* frmCodFisc = nullptr;
TfrmExpClienti* frmExpClienti = nullptr;
TfrmGuida* frmGuida = nullptr;
TfrmIban* frmIban = nullptr;
TfrmInfo* frmInfo = nullptr;
TfrmPartitaIva* frmPartitaIva = nullptr;
TfrmRicontatta* frmRicontatta = nullptr;
TfrmSplash* frmSplash = nullptr;
TfrmTrovaClienti* frmTrovaClienti = nullptr;
TfrmDatabase* frmDatabase = nullptr;
TfrmExpDatabase* frmExpDatabase = nullptr;
TfrmAnteprimaPrev* frmAnteprimaPrev = nullptr;
TfrmStampaDatabase* frmStampaDatabase = nullptr;
TfrmImpostaCampi* frmImpostaCampi = nullptr;
TfrmMenuImpostazioni* frmMenuImpostazioni = nullptr;
TfrmImpostaAvvio* frmImpostaAvvio = nullptr;
TfrmSegnalati* frmSegnalati = nullptr;
TfrmTrovaDatabase* frmTrovaDatabase = nullptr;
TfrmCartella* frmCartella = nullptr;
TfrmZoom* frmZoom = nullptr;

namespace {
// Filled by make in creation order; windows() returns it by value.
QList<QWidget*> g_windows;
// Set by the QuitRecorder constructor and cleared by its destructor, so only the latest recorder
// is counted.
Program::QuitRecorder* g_quitRecorder = nullptr;

// Tooltips and popups are top-level widgets too, but they are not counted, so an open tooltip or
// menu alone does not keep the program running.
bool anyWindowVisible()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* w) {
        return w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup;
    });
}

// Watches every window being hidden; the check waits for the end of the handler that hid it.
class SafetyNet : public QObject
{
public:
    using QObject::QObject;

protected:
    // m_pending turns every hide inside one handler into a single check: three windows hidden in a
    // row queue one zero-delay timer. That timer runs after the handler, when a window shown later
    // in the same handler is already visible. Returning false lets the hide event go on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !m_pending && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                if (!anyWindowVisible())
                    Program::quit();
            });
        }
        return false;
    }

private:
    bool m_pending = false;
};

// A null parent makes each form a top-level window of its own.
template <class Form> Form* make()
{
    auto* form = new Form(nullptr);
    g_windows.append(form);
    return form;
}
} // namespace

void Program::createWindows()
{
    frmPassword = make<TfrmPassword>();
    frmAvvio = make<TfrmAvvio>();
    frmAllegaCartella = make<TfrmAllegaCartella>();
    frmCambiaPassword = make<TfrmCambiaPassword>();
    frmCarta = make<TfrmCarta>();
    frmClienti = make<TfrmClienti>();
    frmCodFisc = make<TfrmCodFisc>();
    frmExpClienti = make<TfrmExpClienti>();
    frmGuida = make<TfrmGuida>();
    frmIban = make<TfrmIban>();
    frmInfo = make<TfrmInfo>();
    frmPartitaIva = make<TfrmPartitaIva>();
    frmRicontatta = make<TfrmRicontatta>();
    frmSplash = make<TfrmSplash>();
    frmTrovaClienti = make<TfrmTrovaClienti>();
    frmDatabase = make<TfrmDatabase>();
    frmExpDatabase = make<TfrmExpDatabase>();
    frmAnteprimaPrev = make<TfrmAnteprimaPrev>();
    frmStampaDatabase = make<TfrmStampaDatabase>();
    frmImpostaCampi = make<TfrmImpostaCampi>();
    frmMenuImpostazioni = make<TfrmMenuImpostazioni>();
    frmImpostaAvvio = make<TfrmImpostaAvvio>();
    frmSegnalati = make<TfrmSegnalati>();
    frmTrovaDatabase = make<TfrmTrovaDatabase>();
    frmCartella = make<TfrmCartella>();
    frmZoom = make<TfrmZoom>();
}

// With SIG_IGN in place of the default action, a write past the size limit fails with EFBIG and
// returns to its caller instead of ending the process.
void Program::ignoreFileSizeSignal()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

QString Program::unusableFolderMessage(const QByteArray& folder)
{
    // The folder's bytes are decoded as UTF-8 only to show them; invalid sequences appear as
    // replacement characters.
    return QStringLiteral("Impossibile avviare Faldoria dalla cartella\n\n%1\n\n"
                          "Il nome della cartella, o di una cartella che la contiene, ha caratteri che non "
                          "sono UTF-8 validi (per esempio una lettera accentata scritta con un'altra "
                          "codifica): il programma non troverebbe i suoi file.\n\n"
                          "Spostare il programma in un'altra cartella, o rinominare la cartella, e "
                          "avviarlo di nuovo.")
        .arg(QString::fromUtf8(folder));
}

bool Program::checkProgramFolder(const QByteArray& folder)
{
    if (Platform::fileNameUsable(folder))
        return true;
    const QString message = unusableFolderMessage(folder);
    // The text goes to standard error before the modal box and is flushed, so it is out even while
    // the box waits or cannot be shown.
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    std::fflush(stderr);
    Msg::error(message);
    return false;
}

void Program::start()
{
    loadQtTranslation();
    createWindows();
    // The net is installed after the windows exist and before the password window is shown, so
    // hiding that window later can end the program.
    endWhenNoWindowIsVisible();
    frmPassword->show();
}

bool Program::loadQtTranslation()
{
    // The QPointer becomes null if the translator is destroyed, so a later call loads it again;
    // while it lives, a repeated call returns true without loading twice.
    static QPointer<QTranslator> translator;
    if (translator)
        return true;
    auto* candidate = new QTranslator(qApp);
    if (!candidate->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Nothing is installed on failure, so a later call tries again.
        delete candidate;
        return false;
    }
    QCoreApplication::installTranslator(candidate);
    translator = candidate;
    return true;
}

void Program::endWhenNoWindowIsVisible(bool on)
{
    // Deleting a null QPointer does nothing, and deleting the filter also removes it from the
    // application, so on = true afterwards installs a fresh one.
    static QPointer<SafetyNet> net;
    if (!on) {
        delete net;
        return;
    }
    if (net)
        return;
    net = new SafetyNet(qApp);
    qApp->installEventFilter(net);
}

Program::QuitRecorder::QuitRecorder()
{
    g_quitRecorder = this;
}

Program::QuitRecorder::~QuitRecorder()
{
    g_quitRecorder = nullptr;
}

QList<QWidget*> Program::windows()
{
    return g_windows;
}

void Program::quit()
{
    if (g_quitRecorder) {
        // Counting and returning leaves the event loop running, so a test can check that the end
        // was requested and still continue.
        ++g_quitRecorder->count;
        return;
    }
    // exit() leaves the event loop at once; quit() would first try to close every window and so
    // run their closing handlers on the way out.
    QCoreApplication::exit(0);
}
