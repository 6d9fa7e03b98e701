// Showing the archive's name and the field titles stored in Rivavoza.ini, written there short or a
// mebibyte of characters long (by hand or by another program): the start screen, the record card,
// the field-title window and the record search, shown, laid out and drawn; and the tooltip of the
// start screen's name as the mouse rests on it. A stored text of any length is shown in about the
// time of a short one, besides reading and writing back the larger file. (The field-title window
// also puts each title whole into its edit box, to be edited: its titles are kept short here.)
//
// Arguments: the length of the name and subtitle, and of each of the fourteen titles. Counters:
// file_MB, the settings file's size, and ini_ms, the time to load it, read a value and write it
// back (what every one of these windows does with it), measured in the same run.
#include "archive/TfrmDatabase.h"
#include "archive/TfrmTrovaDatabase.h"
#include "platform/FittingLabel.h"
#include "platform/Platform.h"
#include "platform/TIniFile.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmImpostaCampi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QToolTip>
#include <benchmark/benchmark.h>

namespace {

constexpr int kShort = 40;
constexpr int kMebi = 1 << 20;

QString settingsFile()
{
    return Platform::programFile(QStringLiteral("Rivavoza.ini"));
}

// Words, after the start given, up to the length asked.
QString text(qsizetype chars, const QString& start)
{
    QString out = start;
    while (out.size() < chars)
        out += QStringLiteral(" di francobolli antichi del Regno");
    out.truncate(chars);
    return out;
}

// Rivavoza.ini with the name and subtitle, and the fourteen titles, of the lengths the benchmark's
// arguments give; the file's size and the time TIniFile takes over it become counters.
void writeSettings(benchmark::State& state)
{
    const qsizetype nameChars = state.range(0);
    const qsizetype titleChars = state.range(1);
    QByteArray ini("\xEF\xBB\xBF[Database]\n");
    ini += "Nome Rivavoza=" + text(nameChars, QStringLiteral("Collezione")).toUtf8() + "\n";
    ini += "Sottotitolo Rivavoza=" + text(nameChars, QStringLiteral("Raccolta")).toUtf8() + "\n\n";
    ini += "[Nome campi]\n";
    for (int i = 1; i <= 14; ++i)
        ini += QStringLiteral("Campo %1=%2\n")
                   .arg(i, 2, 10, QLatin1Char('0'))
                   .arg(text(titleChars, QStringLiteral("Campo %1").arg(i)))
                   .toUtf8();
    QFile file(settingsFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    file.close();

    constexpr int kRounds = 5;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRounds; ++i) {
        TIniFile settings(settingsFile());
        benchmark::DoNotOptimize(
            settings.ReadString(QStringLiteral("Database"), QStringLiteral("Nome Rivavoza")));
        settings.release();
    }
    state.counters["ini_ms"] = double(timer.nsecsElapsed()) / 1e6 / kRounds;
    state.counters["file_MB"] = double(ini.size()) / (1024.0 * 1024.0);
}

// Shows the window, lets it be laid out and drawn, and hides it again.
void showAndHide(benchmark::State& state, QWidget* window)
{
    writeSettings(state);
    for (auto _ : state) {
        window->show();
        QCoreApplication::processEvents();
        window->repaint();
        window->hide();
    }
}

void BM_StartScreen(benchmark::State& state)
{
    showAndHide(state, frmAvvio);
}

void BM_RecordCard(benchmark::State& state)
{
    showAndHide(state, frmDatabase);
}

void BM_FieldTitles(benchmark::State& state)
{
    showAndHide(state, frmImpostaCampi);
}

void BM_RecordSearch(benchmark::State& state)
{
    TfrmTrovaDatabase form(frmDatabase);
    showAndHide(state, &form);
}

// The tooltip of the start screen's name shown as the mouse comes to rest on the band, each time
// in place of another tooltip (not timed), as when the mouse comes from another control.
void BM_NameTooltip(benchmark::State& state)
{
    writeSettings(state);
    frmAvvio->show();
    QCoreApplication::processEvents();
    FittingLabel* band = frmAvvio->titNomeArchivio;
    const QPoint middle = band->mapToGlobal(band->rect().center());
    for (auto _ : state) {
        QToolTip::showText(middle, band->toolTip(), band);
        QCoreApplication::processEvents();
        state.PauseTiming();
        QToolTip::showText(middle, QStringLiteral("Guida"), frmAvvio->imgGuida);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    QToolTip::hideText();
    frmAvvio->hide();
    state.counters["tooltip_chars"] = double(band->toolTip().size());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    Platform::setProgramFolder(folder.path() + QLatin1Char('/'));
    Program::createWindows();

    const auto add = [](const char* name, void (*function)(benchmark::State&)) {
        return benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond);
    };
    // The start screen shows the name and subtitle; the others the name and the titles.
    add("StartScreen", BM_StartScreen)
        ->Args({kShort, kShort})
        ->Args({kMebi, kShort})
        ->Args({5 * kMebi, kShort});
    add("RecordCard", BM_RecordCard)->Args({kShort, kShort})->Args({kMebi, kShort})->Args({kMebi, kMebi});
    add("RecordSearch", BM_RecordSearch)->Args({kShort, kShort})->Args({kShort, kMebi});
    add("FieldTitles", BM_FieldTitles)->Args({kShort, kShort})->Args({kMebi, kShort});
    // A name of 400 characters is elided and shown whole in its tooltip.
    add("NameTooltip", BM_NameTooltip)->Args({400, kShort})->Args({kMebi, kShort});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
