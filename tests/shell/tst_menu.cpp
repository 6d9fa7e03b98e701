// The settings menu: the remembered choice decides which window its closing opens, once.
#include "platform/Messages.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/HelpTexts.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmGuida.h"
#include "shell/TfrmImpostaAvvio.h"
#include "shell/TfrmImpostaCampi.h"
#include "shell/TfrmMenuImpostazioni.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Label where the menu keeps its remembered choice. Tests write it directly to set up a choice.
QLabel* lblMemory()
{
    return child<QLabel>(frmMenuImpostazioni, "lblMemory");
}

// One user action on the menu, named as in the test rows.
void act(const QString& action)
{
    // "remember:X" stores the text after the 9-character prefix as it is: "remember: \tcampi  "
    // stores " \tcampi  ". "reopen" hides every program window, then shows the menu. Any other
    // word aborts the run through qFatal.
    if (action == QLatin1String("avvio"))
        child<QPushButton>(frmMenuImpostazioni, "btnImpostaAvvio")->click();
    else if (action == QLatin1String("campi"))
        child<QPushButton>(frmMenuImpostazioni, "btnImpostaCampi")->click();
    else if (action == QLatin1String("esci"))
        QTest::mouseClick(child<PictureCommand>(frmMenuImpostazioni, "imgEsci"), Qt::LeftButton);
    else if (action == QLatin1String("close box"))
        frmMenuImpostazioni->close();
    else if (action.startsWith(QLatin1String("remember:")))
        lblMemory()->setText(action.mid(9));
    else if (action == QLatin1String("reopen")) {
        for (QWidget* w : Program::windows())
            w->hide();
        frmMenuImpostazioni->show();
    } else
        qFatal("unknown action");
}

// Which of the windows the menu can lead to is shown.
QString shownWindow()
{
    // Object names of the visible program windows, comma-joined in Program::windows() order. The
    // result is "" when none is visible.
    QStringList shown;
    for (QWidget* w : Program::windows())
        if (w->isVisible())
            shown << w->objectName();
    return shown.join(QLatin1Char(','));
}
} // namespace

class TstMenu : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowTestFixture> m_test;

private slots:
    // Without this, hiding every window (reopen, close box) could make QApplication quit in the
    // middle of a test.
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        Program::createWindows();
    }
    void init()
    {
        // A fresh fixture for each test function, and the menu shown, so each row starts from the
        // menu.
        m_test = std::make_unique<WindowTestFixture>();
        frmMenuImpostazioni->show();
    }
    void cleanup() { m_test.reset(); }

    // The choice is trimmed but compared case-sensitively. "Campi" opens nothing, and an unknown
    // word falls back to the start screen on the next closing.
    void choice_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Esci returns to the start screen") << QStringList{"esci"} << "frmAvvio";
        QTest::newRow("close box returns to the start screen") << QStringList{"close box"} << "frmAvvio";
        QTest::newRow("start-screen settings") << QStringList{"avvio"} << "frmImpostaAvvio";
        QTest::newRow("field titles") << QStringList{"campi"} << "frmImpostaCampi";
        QTest::newRow("choice used once: then Esci") << QStringList{"campi", "reopen", "esci"} << "frmAvvio";
        QTest::newRow("choice used once: then close box")
            << QStringList{"avvio", "reopen", "close box"} << "frmAvvio";
        QTest::newRow("blanks around the remembered word")
            << QStringList{"remember: \tcampi  ", "close box"} << "frmImpostaCampi";
        QTest::newRow("word in another letter case opens nothing")
            << QStringList{"remember:Campi", "close box"} << "";
        QTest::newRow("after an unknown word the start screen again")
            << QStringList{"remember:altro", "close box", "reopen", "esci"} << "frmAvvio";
    }
    void choice()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, shown);
        for (const QString& a : actions)
            act(a);
        QCOMPARE(shownWindow(), shown);
        // Whatever the row did, the memory is back to "avvio" afterwards, so a choice takes effect
        // for one closing only.
        QCOMPARE(lblMemory()->text(), QStringLiteral("avvio"));
    }

    // The help must open a TfrmGuida owned by the menu and leave the menu open.
    void help()
    {
        QString title, text;
        QWidget* owner = nullptr;
        bool isGuida = false;
        {
            // The callback runs while the modal dialog is open and copies its owner, title and
            // text into the locals checked after the block.
            ModalDriver driver([&](QDialog& dialog) {
                isGuida = qobject_cast<TfrmGuida*>(&dialog) != nullptr;
                owner = dialog.parentWidget();
                title = child<QLabel>(&dialog, "lblTitolo")->text();
                text = child<QPlainTextEdit>(&dialog, "txtGuida")->toPlainText();
            });
            QTest::mouseClick(child<PictureCommand>(frmMenuImpostazioni, "imgGuida"), Qt::LeftButton);
        }
        QVERIFY(isGuida);
        QCOMPARE(owner, frmMenuImpostazioni);
        QCOMPARE(title, QStringLiteral("Impostazioni schermata di avvio e campi di testo."));
        // The shown help separates its five paragraphs with blank lines.
        const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 5);
        QVERIFY(paragraphs[2].contains(QStringLiteral(
            "casella relativa al titolo del primo campo di testo è a compilazione obbligatoria")));
        QVERIFY(paragraphs[3].contains(
            QStringLiteral("permette di uscire dalla finestra delle impostazioni senza "
                           "salvare le modifiche effettuate.")));
        // The source paragraphs, joined, hold four CRLF blank-line separators, which matches the
        // five paragraphs shown.
        QCOMPARE(HelpTexts::join(HelpTexts::impostazioni().paragraphs).count(QStringLiteral("\r\n\r\n")), 4);
        QVERIFY(frmMenuImpostazioni->isVisible()); // the help leaves the menu as it was
        QCOMPARE(m_test->messages.messages.size(), 0);
    }
};

QTEST_MAIN(TstMenu)
#include "tst_menu.moc"
