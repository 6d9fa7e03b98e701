// How the program's windows meet the desktop: the window manager's close request per kind of
// window, Escape and Return over the windows, the program's end when no window is left, Qt's own
// Italian texts, and the look that goes with them (default picture, status strips, links).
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
#include "platform/Artwork.h"
#include "platform/Messages.h"
#include "platform/TForm.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmGuida.h"
#include "shell/TfrmImpostaAvvio.h"
#include "shell/TfrmImpostaCampi.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmMenuImpostazioni.h"
#include "shell/TfrmPassword.h"
#include "shell/TfrmSplash.h"
#include "tests/common/TestSupport.h"
#include "validators/TfrmCodFisc.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// Collects the object names of the visible top-level widgets, sorts them and joins them with
// commas, so that a row can give its expected set as one string. For example, a tax-code window
// open over the start screen gives "frmAvvio,frmCodFisc". When no window is visible the result is
// the empty string, which the rows use for "nothing left".
QString visibleWindows()
{
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w->objectName();
    // Sorting makes the result independent of the order in which Qt lists the top-level widgets,
    // so a row's expected names are written in alphabetical order.
    shown.sort();
    return shown.join(QLatin1Char(','));
}

// Relative luminance of a colour on a 0 to 1 scale: each sRGB channel is made linear, then the
// channels are weighted with green counting most. White gives 1 and black gives 0.
double luminance(const QColor& c)
{
    const auto channel = [](double v) {
        // Channel values at or below 0.03928 are scaled linearly; values above it follow the 2.4
        // power curve. For example, 0.5 gives about 0.214.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
// Contrast ratio of two colours, from 1 for equal colours up to 21. For black on white this is (1
// + 0.05) / (0 + 0.05) = 21.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour always goes on top, so the argument order does not matter. Adding 0.05 to
    // both keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The secondary windows, each made fresh over the window that opens it (the start screen, or the
// cards for their own windows) as the program makes them.
std::unique_ptr<TForm> makeSecondary(const QString& kind)
{
    // Stays empty when the kind matches none of the names below, and then the caller gets a null
    // pointer. Each match builds a new window, and the caller owns it.
    std::unique_ptr<TForm> w;
    if (kind == QLatin1String("attachments"))
        w = std::make_unique<TfrmAllegaCartella>(frmDatabase);
    else if (kind == QLatin1String("folder"))
        w = std::make_unique<TfrmCartella>(frmDatabase);
    else if (kind == QLatin1String("zoom"))
        w = std::make_unique<TfrmZoom>(frmDatabase);
    else if (kind == QLatin1String("print"))
        w = std::make_unique<TfrmStampaDatabase>(frmDatabase);
    else if (kind == QLatin1String("preview"))
        w = std::make_unique<TfrmAnteprimaPrev>(frmDatabase);
    else if (kind == QLatin1String("record export"))
        w = std::make_unique<TfrmExpDatabase>(frmDatabase);
    else if (kind == QLatin1String("customer export"))
        w = std::make_unique<TfrmExpClienti>(frmClienti);
    else if (kind == QLatin1String("customer search"))
        w = std::make_unique<TfrmTrovaClienti>(frmClienti);
    else if (kind == QLatin1String("recontact list"))
        w = std::make_unique<TfrmRicontatta>(frmClienti);
    else if (kind == QLatin1String("info"))
        w = std::make_unique<TfrmInfo>(frmAvvio);
    else if (kind == QLatin1String("about"))
        w = std::make_unique<TfrmSplash>(frmAvvio);
    else if (kind == QLatin1String("help"))
        w = std::make_unique<TfrmGuida>(frmAvvio);
    else if (kind == QLatin1String("tax code"))
        w = std::make_unique<TfrmCodFisc>(frmAvvio);
    else if (kind == QLatin1String("search"))
        w = std::make_unique<TfrmTrovaDatabase>(frmAvvio);
    else if (kind == QLatin1String("flagged"))
        w = std::make_unique<TfrmSegnalati>(frmAvvio);
    // The caller owns the window. Releasing the pointer destroys it, while its parent, one of the
    // global main windows, lives on.
    return w;
}

// Looks up one of the program's main windows by object name. The static_cast relies on every entry
// of Program::windows() being a TForm.
TForm* mainWindow(const QString& name)
{
    for (QWidget* w : Program::windows())
        if (w->objectName() == name)
            return static_cast<TForm*>(w);
    // An unknown name stops the whole test run here rather than letting a test go on with no
    // window.
    qFatal("no main window %s", qPrintable(name));
}

} // namespace

// The tests share the program's main windows, which are made once for the whole run. Each test
// function gets its own program folder, message recorder and quit recorder, and at most one
// secondary window at a time.
class TestDesktop : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_folder;
    // Records the messages the program shows, so a test can check which texts appeared, or that
    // none did.
    std::unique_ptr<Msg::Recorder> m_messages;
    // Counts the program's requests to end, so a test can check whether it ended without the test
    // run itself quitting.
    std::unique_ptr<Program::QuitRecorder> m_quits;
    // The secondary window opened last. Assigning a new one destroys the previous one, so only one
    // secondary window exists at a time.
    std::unique_ptr<TForm> m_secondary;

    // Shows one main window alone, or a secondary window over the start screen.
    TForm* open(const QString& window)
    {
        // A name starting with "frm" means a main window. Any other text is a kind for
        // makeSecondary, such as "tax code".
        if (window.startsWith(QLatin1String("frm"))) {
            TForm* w = mainWindow(window);
            w->show();
            return w;
        }
        // The parent is shown before its secondary window because the expected visible sets, such
        // as "frmAvvio,frmCodFisc", include the window that opens it.
        m_secondary = makeSecondary(window);
        m_secondary->parentWidget()->show();
        m_secondary->show();
        return m_secondary.get();
    }

private slots:
    // Runs once before all tests. The main windows made here are reused by every test, which is
    // why init and cleanup hide them all.
    void initTestCase()
    {
        // Without this, Qt would quit the application on its own whenever the last window closed.
        // The program's ending is instead seen only through the quit recorder.
        QApplication::setQuitOnLastWindowClosed(false);
        Program::createWindows();
    }
    // Gives each test function a fresh program folder and fresh recorders, and starts it with no
    // main window visible, so that visibleWindows reports only what the test itself opened.
    void init()
    {
        m_folder = std::make_unique<ProgramFolderFixture>();
        m_messages = std::make_unique<Msg::Recorder>();
        m_quits = std::make_unique<Program::QuitRecorder>();
        for (QWidget* w : Program::windows())
            w->hide();
    }
    // Secondary windows are destroyed first, while their parent main windows are still there.
    void cleanup()
    {
        m_secondary.reset();
        for (QWidget* w : Program::windows())
            w->hide();
        // Lets events still queued from the test be handled while the recorders still exist, so
        // they are counted in this test and not carried into the next.
        QCoreApplication::processEvents();
        // The recorders and the folder are released in the reverse order of their creation in
        // init.
        m_quits.reset();
        m_messages.reset();
        m_folder.reset();
    }

    // The window manager's close request leads where the window's own way out leads: the program's
    // end for the password window and the start screen, the start screen (or the password window)
    // for the other main windows, the window closed for a secondary window.
    void windowManagerClose_data()
    {
        // The window's name or secondary kind, as open() accepts it.
        QTest::addColumn<QString>("window");
        // Expected result of visibleWindows() after the close, with "" meaning none.
        QTest::addColumn<QString>("visibleAfter");
        // Whether the close must lead to a request to end the program.
        QTest::addColumn<bool>("ends");
        QTest::newRow("password window") << "frmPassword"
                                         << "" << true;
        QTest::newRow("start screen") << "frmAvvio"
                                      << "" << true;
        QTest::newRow("change-password window") << "frmCambiaPassword"
                                                << "frmPassword" << false;
        QTest::newRow("record card") << "frmDatabase"
                                     << "frmAvvio" << false;
        QTest::newRow("settings menu") << "frmMenuImpostazioni"
                                       << "frmAvvio" << false;
        QTest::newRow("start-screen settings") << "frmImpostaAvvio"
                                               << "frmAvvio" << false;
        QTest::newRow("field-title settings") << "frmImpostaCampi"
                                              << "frmAvvio" << false;
        QTest::newRow("information window") << "info"
                                            << "frmAvvio" << false;
        QTest::newRow("about window") << "about"
                                      << "frmAvvio" << false;
        QTest::newRow("help window") << "help"
                                     << "frmAvvio" << false;
        QTest::newRow("tax code check") << "tax code"
                                        << "frmAvvio" << false;
        QTest::newRow("record search") << "search"
                                       << "frmAvvio" << false;
        QTest::newRow("flagged list") << "flagged"
                                      << "frmAvvio" << false;
        QTest::newRow("customer card") << "frmClienti"
                                       << "frmAvvio" << false;
        QTest::newRow("attachments window") << "attachments"
                                            << "frmDatabase" << false;
        QTest::newRow("folder window") << "folder"
                                       << "frmDatabase" << false;
        QTest::newRow("photo window") << "zoom"
                                      << "frmDatabase" << false;
        QTest::newRow("print window") << "print"
                                      << "frmDatabase" << false;
        QTest::newRow("preview window") << "preview"
                                        << "frmDatabase" << false;
        QTest::newRow("record export") << "record export"
                                       << "frmDatabase" << false;
        QTest::newRow("customer export") << "customer export"
                                         << "frmClienti" << false;
        QTest::newRow("customer search") << "customer search"
                                         << "frmClienti" << false;
        QTest::newRow("recontact list") << "recontact list"
                                        << "frmClienti" << false;
    }
    // Opens the row's window and sends it the window manager's close request. It then checks
    // whether the program asked to end and which windows stay visible.
    void windowManagerClose()
    {
        QFETCH(QString, window);
        QFETCH(QString, visibleAfter);
        QFETCH(bool, ends);
        TForm* w = open(window);
        closeFromWindowManager(w);
        // A close can count as ending even if it asks to end more than once, since only count > 0
        // is compared.
        QCOMPARE(m_quits->count > 0, ends);
        if (!ends) // an ending program leaves its windows as they are
            QCOMPARE(visibleWindows(), visibleAfter);
        // Closing from the window manager must happen silently in every row, with no message box
        // asking anything.
        QVERIFY(m_messages->messages.isEmpty());
    }

    // Escape is the window's own way out, where leaving loses nothing; Return presses the focused
    // button (a box's Return that moves the focus onto a button does not press it).
    void keys_data()
    {
        // The window to open, as open() takes it.
        QTest::addColumn<QString>("window");
        // Object name of the control to focus first; empty means the window keeps whatever focus
        // it gets on showing.
        QTest::addColumn<QString>("focus");
        // Keys are stored as plain ints and turned back into Qt::Key when they are sent.
        QTest::addColumn<QList<int>>("keys");
        // The messages column lists the message texts expected in order, and none means no message
        // at all.
        QTest::addColumn<QString>("visibleAfter");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QString>("focusAfter"); // the control with the focus afterwards, when it matters
        // The two Returns in ret2 test the rule in the comment above. The first Return in a box
        // moves the focus onto a button, and the second presses that button.
        const QList<int> esc{Qt::Key_Escape}, ret{Qt::Key_Return}, ret2{Qt::Key_Return, Qt::Key_Return};
        const QStringList none;
        const QString noItems =
            QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
        const QString shortCode = QStringLiteral(
            "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
        // An empty visibleAfter together with ends true means the program asked to end; the
        // visible windows are then not compared.
        QTest::newRow("password: Escape is Esci") << "frmPassword"
                                                  << "txtPassword" << esc << "" << none << true << "";
        QTest::newRow("password: Return on Cambia Password")
            << "frmPassword"
            << "btnCambiaPassword" << ret << "frmCambiaPassword" << none << false << "";
        QTest::newRow("change password: Escape is Chiudi")
            << "frmCambiaPassword"
            << "txtPasswordOld" << esc << "frmPassword" << none << false << "";
        QTest::newRow("change password: Return on Chiudi")
            << "frmCambiaPassword"
            << "cmdEsci" << ret << "frmPassword" << none << false << "";
        QTest::newRow("start screen: Escape does not end the program")
            << "frmAvvio"
            << "" << esc << "frmAvvio" << none << false << "";
        QTest::newRow("record card: Escape keeps the card")
            << "frmDatabase"
            << "txtCampo01" << esc << "frmDatabase" << none << false << "";
        QTest::newRow("settings menu: Escape") << "frmMenuImpostazioni"
                                               << "" << esc << "frmAvvio" << none << false << "";
        QTest::newRow("settings menu: Return on a choice")
            << "frmMenuImpostazioni"
            << "btnImpostaCampi" << ret << "frmImpostaCampi" << none << false << "";
        QTest::newRow("start-screen settings: Escape is Annulla")
            << "frmImpostaAvvio"
            << "txtNomeArchivio" << esc << "frmAvvio" << none << false << "";
        QTest::newRow("start-screen settings: Return on Annulla")
            << "frmImpostaAvvio"
            << "btnAnnulla" << ret << "frmAvvio" << none << false << "";
        QTest::newRow("field-title settings: Escape is Annulla")
            << "frmImpostaCampi"
            << "txtCampo01" << esc << "frmAvvio" << none << false << "";
        QTest::newRow("information: Return on Chiudi")
            << "info"
            << "btnChiudi" << ret << "frmAvvio" << none << false << "";
        QTest::newRow("information: Escape") << "info"
                                             << "" << esc << "frmAvvio" << none << false << "";
        QTest::newRow("about: Return on Chiudi") << "about"
                                                 << "btnChiudi" << ret << "frmAvvio" << none << false << "";
        QTest::newRow("about: Escape") << "about"
                                       << "" << esc << "frmAvvio" << none << false << "";
        QTest::newRow("help: Return on Chiudi") << "help"
                                                << "btnChiudi" << ret << "frmAvvio" << none << false << "";
        // The first Return only moves the focus to Controlla; the second runs the check. That
        // check reports the 16-character message for the code in the box, and the window stays
        // open.
        QTest::newRow("tax code: Return twice presses Controlla")
            << "tax code"
            << "txtCodFisc" << ret2 << "frmAvvio,frmCodFisc" << QStringList{shortCode} << false << "";
        QTest::newRow("tax code: Escape is Chiudi")
            << "tax code"
            << "txtCodFisc" << esc << "frmAvvio" << none << false << "";
        // Cerca switches the window to its list, and the focus lands on txtTrova there.
        QTest::newRow("search: Return on Cerca shows the list")
            << "search"
            << "btnCerca" << ret << "frmAvvio,frmTrovaDatabase" << none << false << "txtTrova";
        // Return and Escape are sent in turn: Return leads from the criteria to the list, and
        // Escape then works as the list's Chiudi, closing the window.
        QTest::newRow("search: Escape on the list is its Chiudi")
            << "search"
            << "btnCerca" << QList<int>{Qt::Key_Return, Qt::Key_Escape} << "frmAvvio" << none << false << "";
        QTest::newRow("help: Escape") << "help"
                                      << "" << esc << "frmAvvio" << none << false << "";
        QTest::newRow("search: Escape on the criteria") << "search"
                                                        << "" << esc << "frmAvvio" << none << false << "";
        // As with the tax code, the second Return presses Trova. The new folder's list is empty,
        // so the search reports that there are no items.
        QTest::newRow("flagged: Return twice presses Trova")
            << "flagged"
            << "txtTrova" << ret2 << "frmAvvio,frmSegnalati" << QStringList{noItems} << false << "";
        // A single Return ends with the focus on btnTrova and no message, which shows that the
        // move onto a button does not also press it.
        QTest::newRow("flagged: Return once only moves to Trova")
            << "flagged"
            << "txtTrova" << ret << "frmAvvio,frmSegnalati" << none << false << "btnTrova";
        QTest::newRow("flagged: Escape is Chiudi") << "flagged"
                                                   << "txtTrova" << esc << "frmAvvio" << none << false << "";
        QTest::newRow("customer card: Escape keeps the card")
            << "frmClienti"
            << "txtCliente" << esc << "frmClienti" << none << false << "";
        QTest::newRow("attachments: Escape is Annulla")
            << "attachments"
            << "txtDesc01" << esc << "frmDatabase" << none << false << "";
        QTest::newRow("attachments: Return on Annulla")
            << "attachments"
            << "btnAnnulla" << ret << "frmDatabase" << none << false << "";
        // Applica refuses to close here, yet it must not show a message either, since the messages
        // column is none.
        QTest::newRow("attachments: Return on Applica without a mode word keeps the window")
            << "attachments"
            << "btnApplica" << ret << "frmAllegaCartella,frmDatabase" << none << false << "";
        QTest::newRow("folder: Escape is Chiudi") << "folder"
                                                  << "" << esc << "frmDatabase" << none << false << "";
        QTest::newRow("folder: Return on Chiudi")
            << "folder"
            << "btnChiudi" << ret << "frmDatabase" << none << false << "";
        QTest::newRow("photo: Escape closes it") << "zoom"
                                                 << "" << esc << "frmDatabase" << none << false << "";
        QTest::newRow("print: Escape is Annulla") << "print"
                                                  << "optDue" << esc << "frmDatabase" << none << false << "";
        QTest::newRow("print: Return on Annulla")
            << "print"
            << "btnAnnulla" << ret << "frmDatabase" << none << false << "";
        QTest::newRow("preview: Escape is Annulla")
            << "preview"
            << "optUno" << esc << "frmDatabase" << none << false << "";
        QTest::newRow("preview: Return on Annulla")
            << "preview"
            << "btnAnnulla" << ret << "frmDatabase" << none << false << "";
        QTest::newRow("record export: Escape is Esci") << "record export"
                                                       << "" << esc << "frmDatabase" << none << false << "";
        QTest::newRow("customer export: Escape is Esci") << "customer export"
                                                         << "" << esc << "frmClienti" << none << false << "";
        QTest::newRow("customer search: Escape on the criteria")
            << "customer search"
            << "" << esc << "frmClienti" << none << false << "";
        QTest::newRow("customer search: Return on Cerca shows the list")
            << "customer search"
            << "btnCerca" << ret << "frmClienti,frmTrovaClienti" << none << false << "txtTrova";
        QTest::newRow("customer search: Escape on the list is its Chiudi")
            << "customer search"
            << "btnCerca" << QList<int>{Qt::Key_Return, Qt::Key_Escape} << "frmClienti" << none << false
            << "";
        QTest::newRow("recontact: Return twice presses Trova")
            << "recontact list"
            << "txtTrova" << ret2 << "frmClienti,frmRicontatta" << QStringList{noItems} << false << "";
        QTest::newRow("recontact: Escape is Chiudi")
            << "recontact list"
            << "txtTrova" << esc << "frmClienti" << none << false << "";
        QTest::newRow("recontact: Return on Chiudi")
            << "recontact list"
            << "btnChiudi" << ret << "frmClienti" << none << false << "";
    }
    // Opens the window, focuses the row's control, sends the keys one by one, then compares
    // whether the program ended, the visible windows, the recorded messages and, if asked, the
    // final focus.
    void keys()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QList<int>, keys);
        QFETCH(QString, visibleAfter);
        QFETCH(QStringList, messages);
        QFETCH(bool, ends);
        QFETCH(QString, focusAfter);
        TForm* w = open(window);
        // Makes the window active so that setFocus really gives the focus and
        // QApplication::focusWidget() reports it.
        QApplication::setActiveWindow(w);
        if (!focus.isEmpty()) {
            QWidget* target = child(w, focus);
            target->setFocus();
            // Stops early if the control could not take the focus, since the keys would otherwise
            // go elsewhere.
            QCOMPARE(QApplication::focusWidget(), target);
        }
        for (int key : keys) {
            // The focus widget is read again before each key because an earlier key may have moved
            // it, as the first Return of ret2 does. When nothing has the focus, the key goes to
            // the window itself.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            QTest::keyClick(target, Qt::Key(key));
        }
        // Handles events queued by the key presses, such as windows shown or hidden, before
        // anything is compared.
        QCoreApplication::processEvents();
        QCOMPARE(m_quits->count > 0, ends);
        if (!ends)
            QCOMPARE(visibleWindows(), visibleAfter);
        // Compared as a whole list, so both extra messages and a different order make the row
        // fail.
        QCOMPARE(m_messages->texts(), messages);
        // Only rows that name a control check the final focus.
        if (!focusAfter.isEmpty())
            QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    }

    // No button of any window is a default button: none is drawn as one, and Return elsewhere
    // presses none.
    void noDefaultButtons()
    {
        // Covers every main window plus six of the secondary kinds; the cards' own secondary
        // windows are not in this list.
        QStringList windows;
        for (QWidget* w : Program::windows())
            windows << w->objectName();
        windows << QStringList{"info", "about", "help", "tax code", "search", "flagged"};
        for (const QString& window : windows) {
            TForm* w = open(window);
            // Both flags are checked because, in a dialog, an autoDefault button becomes the
            // default one while it has the focus. The failure text names the window and the
            // button, for example "info.btnChiudi".
            for (QPushButton* b : w->findChildren<QPushButton*>())
                QVERIFY2(!b->isDefault() && !b->autoDefault(),
                         qPrintable(window + QLatin1Char('.') + b->objectName()));
            w->hide();
            // Destroys the secondary window, if any, before the next one is opened. For main
            // windows this leaves the pointer empty.
            m_secondary.reset();
        }
    }

    // The program ends when none of its windows is visible any more, never in a hand-over or when a
    // modal window closes over its owner.
    void endsWhenNoWindowIsLeft()
    {
        // Turns on the program's watch for no visible window; it is turned off again at the end of
        // this test.
        Program::endWhenNoWindowIsVisible();
        frmAvvio->show();
        // Hand-over: the next window first, then the one left.
        frmDatabase->show();
        // Hiding the start screen after the card is already shown means a window stays visible at
        // every moment, so no end may follow.
        frmAvvio->hide();
        QCoreApplication::processEvents();
        QCOMPARE(m_quits->count, 0);
        // Within one handler the order does not matter.
        frmDatabase->hide();
        // Both changes happen before events are processed, so the watch only sees the state after
        // the handler, where the start screen is visible again.
        frmAvvio->show();
        QCoreApplication::processEvents();
        QCOMPARE(m_quits->count, 0);
        // A secondary window closing over its owner.
        m_secondary = makeSecondary(QStringLiteral("info"));
        m_secondary->show();
        // Closing the information window through its own button leaves the start screen visible,
        // so the count must stay 0.
        child<QPushButton>(m_secondary.get(), "btnChiudi")->click();
        QCoreApplication::processEvents();
        QCOMPARE(m_quits->count, 0);
        // The last window gone.
        frmAvvio->hide();
        QCoreApplication::processEvents();
        QCOMPARE(m_quits->count, 1);
        // Passing false turns the watch off, so later tests that hide every window do not count as
        // the program ending.
        Program::endWhenNoWindowIsVisible(false);
    }

    // Qt's own dialogs and context menus speak Italian.
    void qtSpeaksItalian()
    {
        // Loads Qt's own Italian translation into the application; the test fails if it could not
        // be loaded.
        QVERIFY(Program::loadQtTranslation());
        // The context names are Qt's own classes, so these lookups hit Qt's translation rather
        // than the program's texts.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("&Incolla"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Apri"));
        QLineEdit box;
        // The standard context menu belongs to the caller, so unique_ptr deletes it at the end of
        // the test.
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
        // On failure, the menu's texts are printed joined by "|" to show what was found instead.
        QVERIFY2(texts.contains(QStringLiteral("&Incolla")) && texts.contains(QStringLiteral("&Copia")),
                 qPrintable(texts.join(QLatin1Char('|'))));
    }

    // One default picture: the record card and the field-title window show the same image.
    void oneDefaultPicture()
    {
        // The expected picture, taken once from Artwork and compared pixel for pixel with each
        // image below.
        const QImage silhouette = Artwork::defaultPhoto().toImage();
        // 230 by 307 pixels.
        QCOMPARE(silhouette.size(), QSize(230, 307));
        // Each window is shown before its pictures are read, so the images are the ones it sets up
        // when it appears.
        for (TForm* w : {static_cast<TForm*>(frmDatabase), static_cast<TForm*>(frmImpostaCampi)}) {
            w->show();
            QCOMPARE(child<PictureBox>(w, "imgFoto")->picture().toImage(), silhouette);
            QCOMPARE(child<QLabel>(w, "imgBianco")->pixmap().toImage(), silhouette);
            w->hide();
        }
        // The print windows fall back on it when the card's photo cannot be copied.
        frmDatabase->show();
        auto* cardPhoto = child<PictureBox>(frmDatabase, "imgFoto");
        // An empty pixmap stands for a card photo that cannot be copied, so the print windows must
        // take the default picture for both of their images.
        cardPhoto->setPicture(QPixmap());
        // Each kind is opened over the card, which open() shows again, and is destroyed before the
        // next one.
        for (const QString kind : {"print", "preview"}) {
            TForm* w = open(kind);
            QCOMPARE(child<PictureBox>(w, "imgBianco")->picture().toImage(), silhouette);
            QCOMPARE(child<PictureBox>(w, "imgLogo")->picture().toImage(), silhouette);
            m_secondary.reset();
        }
        // The photo window shows the card's default picture as the card does.
        cardPhoto->setPicture(Artwork::defaultPhoto());
        QImage zoomed;
        // Pressing Zoom opens the photo window as a modal dialog. The interceptor gets that dialog
        // and copies its picture instead of waiting for a user. If no dialog runs, zoomed stays a
        // null image and the comparison fails.
        TForm::setModalInterceptor(
            [&zoomed](QDialog& d) { zoomed = child<PictureBox>(&d, "imgFoto")->picture().toImage(); });
        // pressCommand returns whether the command on btnZoom could be pressed.
        QVERIFY(TForm::pressCommand(child(frmDatabase, "btnZoom")));
        // An empty interceptor ends the interception, so later modal dialogs run normally.
        TForm::setModalInterceptor({});
        QCOMPARE(zoomed, silhouette);
    }

    // A status strip keeps its design text until the mouse really moves over the window: the
    // pointer entering a window as it appears is no move.
    void designTextStaysUntilTheMouseMoves_data()
    {
        // The window to open.
        QTest::addColumn<QString>("window");
        // The text panInfo must show as the window appears.
        QTest::addColumn<QString>("designText");
        QTest::addColumn<QString>("background"); // a control over which a move clears the strip
        const QString ready = QStringLiteral("Pronto per salvare le impostazioni...");
        QTest::newRow("start-screen settings") << "frmImpostaAvvio" << ready << "imgLogo";
        QTest::newRow("field-title settings") << "frmImpostaCampi" << ready << "imgFoto";
        QTest::newRow("record card") << "frmDatabase"
                                     << "Pronto per archiviare una nuova scheda..."
                                     << "imgFoto";
    }
    void designTextStaysUntilTheMouseMoves()
    {
        QFETCH(QString, window);
        QFETCH(QString, designText);
        QFETCH(QString, background);
        TForm* w = open(window);
        auto* panInfo = child<QLabel>(w, "panInfo");
        QWidget* ground = child(w, background);
        QCOMPARE(panInfo->text(), designText);
        // Enter events are sent straight to the window and to the control under it, as happens
        // when a window appears under a resting pointer. The text must stay the same after them.
        for (QWidget* entered : {static_cast<QWidget*>(w), ground}) {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), entered->mapToGlobal(QPointF(1, 1)));
            QApplication::sendEvent(entered, &enter);
        }
        QCOMPARE(panInfo->text(), designText);
        // A real move, with no button held, over the background control. This is what must clear
        // the strip.
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), ground->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ground, &move);
        // After the move the strip is empty, not some other text.
        QCOMPARE(panInfo->text(), QString());
    }

    // A long text written from the program into a settings box shows its beginning.
    void longTextsShowTheirBeginning()
    {
        // The phrase is 19 characters, so twelve copies make 228 characters ending in a space;
        // this is far wider than the box.
        const QString longText = QStringLiteral("Titolo molto lungo ").repeated(12);
        // The settings file is written before the windows are opened, so they read these values
        // when they are shown. The same long text is used for the archive name and for the title
        // of field 01.
        m_folder->write(QStringLiteral("Rivavoza.ini"),
                        QStringLiteral("[Database]\nNome Rivavoza=%1\n[Nome Campi]\nCampo 01=%1\n")
                            .arg(longText)
                            .toUtf8());
        TForm* campi = open(QStringLiteral("frmImpostaCampi"));
        // The expected text is trimmed: it lacks the trailing space of the last copy.
        QCOMPARE(child<QLineEdit>(campi, "txtCampo01")->text(), longText.trimmed());
        // Cursor position 0 means the box is scrolled to the start of the text, so its beginning
        // is what shows.
        QCOMPARE(child<QLineEdit>(campi, "txtCampo01")->cursorPosition(), 0);
        campi->hide();
        // Only the cursor is checked here; the archive name box has to show its beginning as well.
        TForm* avvio = open(QStringLiteral("frmImpostaAvvio"));
        QCOMPARE(child<QLineEdit>(avvio, "txtNomeArchivio")->cursorPosition(), 0);
    }

    // The links of the information and about windows read well on their ground.
    void linksAreReadable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("information") << "info";
        QTest::newRow("about") << "about";
    }
    void linksAreReadable()
    {
        QFETCH(QString, window);
        TForm* w = open(window);
        auto* link = child<TextLink>(w, "lnkWeb");
        // The whole window is grabbed as an image, so the link's ground is read as it is really
        // drawn.
        const QImage shot = w->grab().toImage();
        // Points in the image are in device pixels, so the logical point is scaled. For example,
        // with a ratio of 2 a point at (10, 5) becomes (20, 10). The point (1, 1) inside the link
        // is taken as its ground.
        const QPoint corner = link->mapTo(w, QPoint(1, 1)) * shot.devicePixelRatio();
        const QColor ground = shot.pixelColor(corner);
        // The link's text colour comes from its palette rather than from the image, so antialiased
        // glyph edges cannot lower the result.
        const QColor text = link->palette().color(QPalette::WindowText);
        // The ratio must be at least 4.5; on failure the ratio found is printed.
        QVERIFY2(contrast(text, ground) >= 4.5, qPrintable(QString::number(contrast(text, ground))));
    }

    // The password window comes back where it was after "Cambia Password".
    void passwordWindowComesBackWhereItWas()
    {
        frmPassword->show();
        // The window is moved away from where it first appears, so coming back to the default
        // place would not pass.
        frmPassword->move(frmPassword->pos() + QPoint(37, 23));
        const QPoint where = frmPassword->pos();
        // Clicking Cambia Password hands over to the change-password window, and its cmdEsci hands
        // back.
        child<QPushButton>(frmPassword, "btnCambiaPassword")->click();
        QVERIFY(frmCambiaPassword->isVisible());
        child<QPushButton>(frmCambiaPassword, "cmdEsci")->click();
        QVERIFY(frmPassword->isVisible());
        // The position must match to the pixel.
        QCOMPARE(frmPassword->pos(), where);
    }

    // "Annulla" and "Applica e chiudi" stand apart as buttons do elsewhere.
    void settingsButtonsStandApart()
    {
        // The same layout rule is checked for both settings windows.
        for (const char* window : {"frmImpostaAvvio", "frmImpostaCampi"}) {
            TForm* w = open(QLatin1String(window));
            const QRect annulla = child(w, "btnAnnulla")->geometry();
            const QRect applica = child(w, "btnApplica")->geometry();
            // QRect::right() is the last pixel column, so the difference is the gap plus one. For
            // example, Annulla ending at 89 and Applica starting at 100 give 11, which passes;
            // Applica must be to the right of Annulla.
            QVERIFY2(applica.left() - annulla.right() > 8, window);
            w->hide();
        }
    }
};

// Creates the application that the widget tests need and runs the test functions of TestDesktop.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
