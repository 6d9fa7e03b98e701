/*
 * Runs the attach-files window, with one row per attachment: a read-only path, eraser, browse and
 * open commands, and a description box. preset fills the rows from the hidden lblFileNN and
 * lblDescNN labels of the card named by a mode word, and keeps that word in a hidden label.
 * Applica writes the trimmed texts back to the same labels and closes; Annulla closes without
 * writing. Browsing refuses any path the card could not store. preset must run before Applica,
 * because the mode word it stores chooses the target card.
 */
#include "archive/TfrmAllegaCartella.h"

#include "archive/TSchedaDatabase.h"
#include "archive/TfrmDatabase.h"
#include "customers/TSchedaCliente.h"
#include "customers/TfrmClienti.h"
#include "platform/Artwork.h"
#include "platform/Cards.h"
#include "platform/Cp1252.h"
#include "platform/FileDialog.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/TMisc.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

namespace {

// Builds names such as lblRigo01 or txtFile03 by padding the number to two digits.
QString numbered(const char* prefix, int number)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// UTF-8 text, decoded with fromUtf8 when the labels are made.
const char* const kInstructions[] = {
    "Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia.",
    "Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.",
    "Per aprire un file è sufficiente premere il pulsante Apri.",
};

// The card each mode word writes into.
QWidget* cardFor(const QString& mode)
{
    // Any other word, the empty one included, gives no card. btnApplicaClick then returns without
    // writing or closing.
    if (mode == QStringLiteral("clienti"))
        return frmClienti;
    if (mode == QStringLiteral("database"))
        return frmDatabase;
    return nullptr;
}

// The longest path and description an attachment's fields hold (both cards' fields are as wide).
constexpr int kPathWidth = decltype(TSchedaDatabase::File01)::width;
constexpr int kDescriptionWidth = decltype(TSchedaDatabase::Desc01)::width;
// Both cards share this window, so their path and description fields must be equally wide; the
// build stops if they differ.
static_assert(kPathWidth == decltype(TSchedaCliente::File01)::width &&
              kDescriptionWidth == decltype(TSchedaCliente::Desc01)::width);

// Why the card could not store the path as it stands, or empty when it can: a character the
// record file's code page lacks, a blank (or another character up to the blank) at either end,
// which the card trims away, or more characters than the field holds. Such a path, cut or
// altered, would never open again from the card.
QString unstorablePath(const QString& path)
{
    // The checks run in this order and only the first failure is reported. A path with both a
    // foreign character and a trailing blank is therefore refused for the character.
    const QStringList characters = Cp1252::missing(path);
    if (!characters.isEmpty())
        return QStringLiteral(
                   "Attenzione: il percorso del file scelto contiene caratteri che non possono essere "
                   "salvati in archivio: %1\n\r\n\rRinominare il file o la cartella che lo contiene, "
                   "quindi sceglierlo di nuovo.")
            .arg(Cards::listed(characters));
    // The message says inizia when the first character has code 32 or below, and termina
    // otherwise. For " C:\a.txt" it says inizia; for "C:\a.txt " it says termina.
    if (Text::trim(path) != path)
        return QStringLiteral(
                   "Attenzione: il percorso del file scelto %1 con uno spazio o con un carattere "
                   "invisibile, che l'archivio non può salvare.\n\r\n\rRinominare il file o la cartella "
                   "che lo contiene, quindi sceglierlo di nuovo.")
            .arg(path.at(0).unicode() <= 32 ? QStringLiteral("inizia") : QStringLiteral("termina"));
    // A path that passed both earlier checks is still refused when it is even one character longer
    // than kPathWidth.
    if (path.size() > kPathWidth)
        return QStringLiteral(
                   "Attenzione: il percorso del file scelto è lungo %1 caratteri e l'archivio ne può "
                   "salvare al massimo %2.\n\r\n\rSpostare il file in una cartella con un percorso più "
                   "breve, quindi sceglierlo di nuovo.")
            .arg(path.size())
            .arg(kPathWidth);
    return {};
}

QLabel* hiddenLabel(const QWidget* card, const QString& name)
{
    // A card lacking the named label throws RuntimeError, which stops preset or btnApplicaClick at
    // that point.
    auto* label = card->findChild<QLabel*>(name);
    if (!label)
        throw RuntimeError(QStringLiteral("La scheda non contiene il campo \"%1\".").arg(name));
    return label;
}

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));
    setFixedDialogBorder({760, 560});
    setPlacement(Placement::CentredOnScreen);
    Ui::gradientBackground(this, QColor(240, 244, 250), QColor(205, 217, 235));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    for (int i = 0; i < 3; ++i)
        layout->addWidget(Ui::label(this, numbered("lblRigo", i + 1), QString::fromUtf8(kInstructions[i]),
                                    {.family = QStringLiteral("Verdana"), .pointSize = 10}));
    layout->addSpacing(6);

    const Ui::Look caption{.family = QStringLiteral("Verdana"), .pointSize = 10, .bold = true};
    // chain adds each widget to the tab order after the one before it; the first widget is only
    // remembered. Within a row the order is path, browse, open, description, and the eraser is
    // left out. Applica and Annulla end the chain.
    QWidget* previous = nullptr;
    auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (int row = 0; row < rowCount; ++row) {
        const int n = row + 1;
        auto* frame = new QGroupBox(this);
        frame->setObjectName(numbered("grpFile", n));
        auto* grid = new QGridLayout(frame);
        // Row n's two captions are lblCampo(2n-1) and lblCampo(2n): row 2 gets lblCampo03 and
        // lblCampo04.
        grid->addWidget(Ui::label(frame, numbered("lblCampo", 2 * n - 1),
                                  QStringLiteral("Percorso %1\u00B0 file allegato:").arg(n), caption),
                        0, 0, 1, 4);
        Row& r = m_rows[row];
        r.file = new QLineEdit(frame);
        r.file->setObjectName(numbered("txtFile", n));
        // The box is read-only, so a path enters only through the browse checks and leaves only
        // through the eraser.
        r.file->setReadOnly(true);
        QFont pathFont(QStringLiteral("Verdana"));
        pathFont.setBold(true);
        r.file->setFont(pathFont);
        r.file->setStyleSheet(QStringLiteral("color: #707070;"));
        auto* eraser =
            new PictureCommand(Artwork::icon(Artwork::Icon::Eraser, 28), frame, numbered("imgCancella", n));
        QPushButton* browse = Ui::button(frame, numbered("btnSfoglia", n), QStringLiteral("Sfoglia..."));
        r.open = Ui::button(frame, numbered("btnApri", n), QStringLiteral("Apri"));
        // Starts disabled. txtFileChange enables it once the box holds a non-blank path, including
        // a path set by preset.
        r.open->setEnabled(false);
        grid->addWidget(r.file, 1, 0);
        grid->addWidget(eraser, 1, 1);
        grid->addWidget(browse, 1, 2);
        grid->addWidget(r.open, 1, 3);
        grid->addWidget(Ui::label(frame, numbered("lblCampo", 2 * n),
                                  QStringLiteral("Descrizione %1\u00B0 file allegato:").arg(n), caption),
                        2, 0, 1, 4);
        r.desc = new QLineEdit(frame);
        r.desc->setObjectName(numbered("txtDesc", n));
        r.desc->setMaxLength(kDescriptionWidth); // what the box shows is what the card stores
        QFont descFont(QStringLiteral("Verdana"), 12);
        descFont.setBold(true);
        r.desc->setFont(descFont);
        grid->addWidget(r.desc, 3, 0, 1, 4);
        grid->setColumnStretch(0, 1);
        layout->addWidget(frame);

        chain(r.file);
        chain(browse);
        chain(r.open);
        chain(r.desc);

        // row is captured by value, so each row's handlers act on that row's own entry of m_rows.
        connect(r.file, &QLineEdit::textChanged, this,
                [this, row] { Guard::run([&] { txtFileChange(row); }); });
        connect(browse, &QPushButton::clicked, this,
                [this, row] { Guard::run([&] { btnSfogliaClick(row); }); });
        connect(r.open, &QPushButton::clicked, this, [this, row] { Guard::run([&] { btnApriClick(row); }); });
        connect(eraser, &PictureCommand::clicked, this,
                [this, row] { Guard::run([&] { imgCancellaClick(row); }); });
    }
    layout->addStretch();

    // Hidden; keeps the mode word given to preset for btnApplicaClick.
    m_lblMemory = Ui::label(this, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));
    m_lblMemory->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* btnApplica = Ui::button(this, QStringLiteral("btnApplica"),
                                         QStringLiteral("Applica e chiudi"), {.minimumSize = {150, 30}});
    QPushButton* btnAnnulla =
        Ui::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {.minimumSize = {110, 30}});
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    layout->addLayout(buttons);
    chain(btnApplica);
    chain(btnAnnulla);

    connect(btnApplica, &QPushButton::clicked, this, guarded(this, &TfrmAllegaCartella::btnApplicaClick));
    connect(btnAnnulla, &QPushButton::clicked, this, guarded(this, &TfrmAllegaCartella::btnAnnullaClick));
}

void TfrmAllegaCartella::preset(const QString& mode, const QWidget* card)
{
    // The mode word is stored before any label is read. If a missing label throws, the boxes
    // filled before it keep their new text.
    m_lblMemory->setText(mode);
    for (int row = 0; row < rowCount; ++row) {
        const std::pair<const char*, QLineEdit*> values[] = {{"lblFile", m_rows[row].file},
                                                             {"lblDesc", m_rows[row].desc}};
        for (const auto& [prefix, box] : values)
            box->setText(Text::trim(hiddenLabel(card, numbered(prefix, row + 1))->text()));
    }
}

void TfrmAllegaCartella::txtFileChange(int row)
{
    m_rows[row].open->setEnabled(!Text::trim(m_rows[row].file->text()).isEmpty());
}

void TfrmAllegaCartella::btnSfogliaClick(int row)
{
    // Every file can be chosen whose path the card can store; a cancelled dialog or a refused
    // path changes nothing.
    const QString file = FileDialog::getOpenFileName(this, QStringLiteral("Selezionare il file da allegare:"),
                                                     {QStringLiteral("Tutti i file (*)")});
    // An empty name means the dialog was cancelled; the box keeps its path.
    if (file.isEmpty())
        return;
    const QString refusal = unstorablePath(file);
    if (!refusal.isEmpty()) {
        Msg::warning(refusal);
        return;
    }
    m_rows[row].file->setText(file);
}

void TfrmAllegaCartella::btnApriClick(int row)
{
    // The trimmed path is wrapped in double quotes before TMisc::Open gets it.
    TMisc::Open(QLatin1Char('"') + Text::trim(m_rows[row].file->text()) + QLatin1Char('"'));
}

void TfrmAllegaCartella::imgCancellaClick(int row)
{
    // Clearing the box fires textChanged, which disables the row's Open button.
    m_rows[row].file->clear();
}

void TfrmAllegaCartella::btnApplicaClick()
{
    QWidget* card = cardFor(Text::trim(m_lblMemory->text()));
    if (!card)
        return;
    // The six labels in their order: File01, Desc01, File02, Desc02, File03, Desc03.
    std::vector<std::pair<QLabel*, QString>> writes;
    for (int row = 0; row < rowCount; ++row) {
        const std::pair<const char*, QLineEdit*> values[] = {{"lblFile", m_rows[row].file},
                                                             {"lblDesc", m_rows[row].desc}};
        for (const auto& [prefix, box] : values) {
            writes.emplace_back(hiddenLabel(card, numbered(prefix, row + 1)), Text::trim(box->text()));
        }
    }
    for (const auto& [label, text] : writes)
        label->setText(text);
    // Closes only after all labels are written; storing the card is left to the card's own Salva.
    close();
}

void TfrmAllegaCartella::btnAnnullaClick()
{
    // Closes without touching the card's labels; the next preset refills the boxes from them.
    close();
}
