// Program start: the twenty-six windows in their fixed order, only the password window shown,
// and the process-wide formats set by the start-up.
#include "platform/Platform.h"
#include "shell/Globals.h"
#include "shell/TfrmPassword.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QDate>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void windowsInOrderAndOnlyThePasswordWindowShown()
    {
        ProgramFolderFixture folder;
        Msg::Recorder messages;
        Program::start();

        const QStringList expected = {
            "frmPassword",     "frmAvvio",         "frmAllegaCartella",  "frmCambiaPassword", "frmCarta",
            "frmClienti",      "frmCodFisc",       "frmExpClienti",      "frmGuida",          "frmIban",
            "frmInfo",         "frmPartitaIva",    "frmRicontatta",      "frmSplash",         "frmTrovaClienti",
            "frmDatabase",     "frmExpDatabase",   "frmAnteprimaPrev",   "frmStampaDatabase", "frmImpostaCampi",
            "frmMenuImpostazioni", "frmImpostaAvvio", "frmSegnalati",    "frmTrovaDatabase",  "frmCartella",
            "frmZoom"};
        QStringList names;
        QStringList shown;
        for (QWidget* w : Program::windows()) {
            names << w->objectName();
            QVERIFY(w->isWindow());
            if (w->isVisible())
                shown << w->objectName();
        }
        QCOMPARE(names, expected);
        QCOMPARE(shown, QStringList{QStringLiteral("frmPassword")});
        QCOMPARE(static_cast<QWidget*>(frmPassword), Program::windows().first());

        // The start screen, created second, leaves the Italian short date for the whole run.
        QCOMPARE(Formats::shortDateFormat(), QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(Formats::decimalSeparator(), QLatin1Char(','));
        QCOMPARE(Formats::dateText(QDate(2024, 3, 7)), QStringLiteral("07/03/2024"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
