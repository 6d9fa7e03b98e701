/*
 * Builds a fixed-size, centred window of explanatory lines, an open-folder button and a close
 * button, and opens the record's own folder on request. The caller writes the record number into
 * the hidden lblMemory before the window is shown. btnApriCartellaClick turns that text into a
 * path through folderFor, creates the folder if needed and passes it to TMisc::Open. Both buttons
 * close the window, and closing with Chiudi creates or opens nothing.
 */
#include "archive/TfrmCartella.h"

#include "platform/Artwork.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/TMisc.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The window's text lines, above and below the button; a line continued by the next one sits
// right under it.
struct Line
{
    // Object name given to the label, so each line can be found by name.
    const char* name;
    const char* text;
    // Extra vertical pixels before the line; 0 keeps a continuation line directly under the
    // previous one.
    int spaceBefore;
};
// Lines placed between the title and the button row.
const Line kLines[] = {
    {"lblRigo01",
     "E' possibile utilizzare una cartella abbinata alla scheda corrente in cui conservare qualsiasi file",
     0},
    {"lblRigo02", "riferito al record.", 0},
    {"lblRigo03", "Fare clic sul pulsante sottostante per aprire la cartella associata a questa scheda.", 10},
};
// Lines placed below the button row; the second starts a new paragraph 10 pixels lower, and the
// third continues it.
const Line kLinesAfter[] = {
    {"lblRigo04", "La cartella è posizionata nella stessa directory in cui è installato il software.", 0},
    {"lblRigo05",
     "Per effettuare un backup del programma e di tutti i dati archiviati, basta copiare la cartella di", 10},
    {"lblRigo06", "installazione e incollarla su un hard disk esterno o su una chiavetta USB.", 0},
};
} // namespace

TfrmCartella::TfrmCartella(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmCartella"));
    setWindowTitle(QStringLiteral(" Gestione cartella abbinata alla scheda corrente"));
    setFixedDialogBorder({780, 330});
    setPlacement(Placement::CentredOnScreen);
    Ui::gradientBackground(this, QColor(245, 247, 252), QColor(214, 223, 240));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    // Spacing of 2 keeps consecutive lines tight; the larger gaps between paragraphs come from
    // spaceBefore.
    layout->setSpacing(2);
    QLabel* title = Ui::label(
        this, QStringLiteral("lblTitolo"), QStringLiteral("Gestione cartella abbinata alla scheda corrente"),
        {.family = QStringLiteral("Verdana"), .pointSize = 14, .bold = true, .alignment = Qt::AlignCenter});
    title->setStyleSheet(QStringLiteral("#lblTitolo { background: #4169e1; color: white; padding: 6px; }"));
    layout->addWidget(title);
    layout->addSpacing(12);

    // One look shared by every text line, above and below the button.
    const Ui::Look text{.family = QStringLiteral("Verdana"), .pointSize = 9};
    for (const auto& line : kLines) {
        layout->addSpacing(line.spaceBefore);
        // The texts are decoded as UTF-8 because they carry accented letters such as 'è'; the
        // names are plain ASCII.
        layout->addWidget(
            Ui::label(this, QString::fromLatin1(line.name), QString::fromUtf8(line.text), text));
    }
    layout->addSpacing(10);
    auto* action = new QHBoxLayout;
    // The stretches on both sides centre the icon and the button in the row.
    action->addStretch();
    action->addWidget(
        Ui::picture(this, QStringLiteral("icoCartella"), Artwork::icon(Artwork::Icon::Folder, 56)));
    QPushButton* btnApriCartella = Ui::button(this, QStringLiteral("btnApriCartella"),
                                              QStringLiteral("Apri cartella"), {.minimumSize = {160, 32}});
    action->addWidget(btnApriCartella);
    action->addStretch();
    layout->addLayout(action);
    layout->addSpacing(10);
    for (const auto& line : kLinesAfter) {
        layout->addSpacing(line.spaceBefore);
        layout->addWidget(
            Ui::label(this, QString::fromLatin1(line.name), QString::fromUtf8(line.text), text));
    }
    // The final stretch takes the spare height, keeping the close button at the bottom.
    layout->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    QPushButton* btnChiudi =
        Ui::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), {.minimumSize = {110, 30}});
    bottom->addWidget(btnChiudi);
    layout->addLayout(bottom);

    // The label exists only to carry the record number in. Its placeholder text is not a number,
    // so if the caller sets nothing, folderFor rejects it and the button only closes the window.
    m_lblMemory = Ui::label(this, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));
    m_lblMemory->hide();

    connect(btnApriCartella, &QPushButton::clicked, this, guarded(this, &TfrmCartella::btnApriCartellaClick));
    connect(btnChiudi, &QPushButton::clicked, this, guarded(this, &TfrmCartella::btnChiudiClick));
    FormCreate();
}

void TfrmCartella::FormCreate()
{
    Formats::setItalian();
}

QString TfrmCartella::folderFor(const QString& number)
{
    // Example: ' 42 ' trims to '42', passes both checks and gives programFolder() followed by
    // 'Scheda_42'. Texts such as '', '4a', '-1' or an eleven-digit number give an empty string.
    const QString n = Text::trim(number);
    if (n.isEmpty() || n.size() > 10)
        return {};
    // Only the ASCII digits 0 to 9 pass, so separators, dots and signs can never reach the path.
    for (const QChar c : n)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    // The folder name is appended directly to programFolder(), with no separator added here.
    return Platform::programFolder() + QStringLiteral("Scheda_") + n;
}

void TfrmCartella::btnApriCartellaClick()
{
    const QString folder = folderFor(m_lblMemory->text());
    if (!folder.isEmpty()) {
        // An existing folder and its contents stay as they are; a folder that cannot be made is
        // not reported, and the folder is offered to the file browser all the same.
        QDir().mkdir(folder);
        // The path is wrapped in double quotes before it is passed to TMisc::Open, so a path
        // containing spaces stays one piece of text.
        TMisc::Open(QLatin1Char('"') + folder + QLatin1Char('"'));
    }
    // The window closes whether or not a folder was opened, including when the number was
    // rejected.
    close();
}

void TfrmCartella::btnChiudiClick()
{
    close();
}
