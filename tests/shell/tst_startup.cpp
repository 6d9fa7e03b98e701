// Program start: the twenty-six windows in their fixed order, only the password window shown,
// and the process-wide formats set by the start-up.
#include "platform/Platform.h"
#include "platform/TIniFile.h"
#include "shell/Globals.h"
#include "shell/HelpTexts.h"
#include "shell/TCrypt.h"
#include "shell/TfrmPassword.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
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

        const QStringList expected = {"frmPassword",       "frmAvvio",        "frmAllegaCartella",
                                      "frmCambiaPassword", "frmCarta",        "frmClienti",
                                      "frmCodFisc",        "frmExpClienti",   "frmGuida",
                                      "frmIban",           "frmInfo",         "frmPartitaIva",
                                      "frmRicontatta",     "frmSplash",       "frmTrovaClienti",
                                      "frmDatabase",       "frmExpDatabase",  "frmAnteprimaPrev",
                                      "frmStampaDatabase", "frmImpostaCampi", "frmMenuImpostazioni",
                                      "frmImpostaAvvio",   "frmSegnalati",    "frmTrovaDatabase",
                                      "frmCartella",       "frmZoom"};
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

    // The build's program folder: the password file holds the default password exactly as the
    // change-password window would store it, and the help document is a multi-page PDF.
    void shippedProgramFolder()
    {
        const QString folder = QStringLiteral(FALDORIA_PROGRAM_DIR "/");
        QFile password(folder + QStringLiteral("unins000.dll"));
        QVERIFY(password.open(QIODevice::ReadOnly));
        const QString scrambled = TCrypt::Encripta(QStringLiteral("MANDARINOVERDE"));
        QCOMPARE(password.readAll(), "\xEF\xBB\xBF[Accesso]\nValore=" + scrambled.toLatin1() + "\n\n");
        QCOMPARE(TCrypt::Desencripta(TIniFile(password.fileName()).ReadString("accesso", "VALORE")),
                 QStringLiteral("MANDARINOVERDE"));

        QFile guida(folder + QStringLiteral("Guida.pdf"));
        QVERIFY(guida.open(QIODevice::ReadOnly));
        const QByteArray pdf = guida.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        const qsizetype pages =
            QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type /Page\\b(?!s)")));
        // A title page and at least one page per topic.
        QVERIFY2(pages > HelpTexts::all().size(), qPrintable(QString::number(pages)));
    }

    // The program folder's name as the system gives it: one the file classes can name starts the
    // program quietly; one that is not valid UTF-8 (8-bit accents, a cut sequence) is refused with
    // an error box that names the folder, its bad characters shown as replacement characters.
    void programFolderName_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QString>("shown"); // empty: accepted
        QTest::newRow("plain") << QByteArray("/home/anna/Faldoria") << QString();
        QTest::newRow("UTF-8 accents") << QByteArray("/home/anna/Forl\xC3\xAC/Citt\xC3\xA0") << QString();
        QTest::newRow("8-bit accent in the folder")
            << QByteArray("/home/anna/Ces\xE8na") << QStringLiteral("/home/anna/Ces\uFFFDna");
        QTest::newRow("8-bit accent further up")
            << QByteArray("/home/Forl\xEC/Faldoria") << QStringLiteral("/home/Forl\uFFFD/Faldoria");
        QTest::newRow("cut UTF-8 sequence")
            << QByteArray("/home/anna/Citt\xC3") << QStringLiteral("/home/anna/Citt\uFFFD");
    }
    void programFolderName()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QString, shown);
        Msg::Recorder messages;
        QCOMPARE(Program::checkProgramFolder(folder), shown.isEmpty());
        if (shown.isEmpty()) {
            QVERIFY(messages.messages.isEmpty());
            return;
        }
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.messages.first().kind == Msg::Kind::Error);
        QCOMPARE(messages.lastText(), Program::unusableFolderMessage(folder));
        QVERIFY2(messages.lastText().contains(QLatin1String("\n\n") + shown + QLatin1String("\n\n")),
                 qPrintable(messages.lastText()));
        QVERIFY(messages.lastText().contains(QLatin1String("non sono UTF-8 validi")));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
