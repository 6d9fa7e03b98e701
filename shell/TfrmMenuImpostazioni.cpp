/*
 * Builds the archive settings menu and supplies the help topic its guide command shows. The two
 * large buttons only write a code word into the hidden lblMemory and close the window. FormClose
 * then reads that word, shows the matching global window and hides this one. Closing by any other
 * route leaves the default word, so the start window comes back. The guide window is opened
 * modally and filled by looking up its title label and text box by object name.
 */
#include "shell/TfrmMenuImpostazioni.h"

#include "platform/Artwork.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/HelpTexts.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmGuida.h"
#include "shell/TfrmImpostaAvvio.h"
#include "shell/TfrmImpostaCampi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Returns the title and paragraphs that imgGuidaClick puts into the guide window; HelpTexts::join
// merges the list, so each entry here becomes one paragraph of the shown text.
HelpTexts::Topic HelpTexts::impostazioni()
{
    return {
        QStringLiteral("Impostazioni schermata di avvio e campi di testo."),
        {
            QStringLiteral(
                "Tramite il comando Impostazioni della finestra di avvio si accede alle impostazioni "
                "dell'archivio, che permettono di personalizzare la schermata di avvio, di assegnare un "
                "nome al database e di scegliere i titoli visualizzati sopra le caselle delle schede "
                "dell'archivio."),
            QStringLiteral(
                "Con il pulsante \"Imposta schermata di avvio\" è possibile sostituire l'immagine "
                "predefinita con un'immagine a propria scelta, che può essere cancellata o ripristinata "
                "in qualsiasi momento con gli appositi pulsanti. Il nome del database viene visualizzato "
                "nella schermata di avvio e nella finestra delle schede, mentre il sottotitolo compare "
                "sotto l'immagine scelta."),
            QStringLiteral(
                "Con il pulsante \"Imposta campi di testo\" si creano i campi che compongono il database, "
                "assegnando a ciascuno il proprio titolo. Si tenga presente che la casella relativa al "
                "titolo del primo campo di testo è a compilazione obbligatoria; la lunghezza massima di "
                "ogni titolo è quella che può essere contenuta nell'etichetta posta sopra la relativa "
                "casella. I primi sei campi fungono anche da filtri per la ricerca delle schede."),
            QStringLiteral(
                "Il pulsante \"Applica e chiudi\" salva le impostazioni, mentre il pulsante \"Annulla\" "
                "permette di uscire dalla finestra delle impostazioni senza salvare le modifiche "
                "effettuate."),
            QStringLiteral(
                "A questo punto il database è pronto per l'uso: il pulsante Database della finestra di "
                "avvio apre la finestra delle schede dell'archivio."),
        },
    };
}

TfrmMenuImpostazioni::TfrmMenuImpostazioni(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmMenuImpostazioni"));
    setWindowTitle(QStringLiteral(" Faldoria - Impostazioni archivio"));
    FormCreate();
}

void TfrmMenuImpostazioni::FormCreate()
{
    Formats::setItalian();
    setPlacement(Placement::Maximised);
    setMinimumSize(800, 560);
    Ui::gradientBackground(this, QColor(0xCF, 0xE3, 0xF7), Qt::white);

    QLabel* imgTitolo = Ui::picture(this, QStringLiteral("imgTitolo"),
                                    Artwork::banner(QStringLiteral("IMPOSTAZIONI ARCHIVIO"), {620, 80}));

    QLabel* lblIstruzioni =
        Ui::label(this, QStringLiteral("lblIstruzioni"),
                  QStringLiteral("Premere il pulsante relativo al tipo di impostazioni da effettuare."),
                  {.family = QStringLiteral("Arial"), .pointSize = 14});

    // One look shared by both buttons, so they get the same minimum size, font and hand cursor.
    const Ui::Look look{.minimumSize = {360, 56},
                        .family = QStringLiteral("Arial"),
                        .pointSize = 14,
                        .bold = true,
                        .handCursor = true};
    btnImpostaAvvio = Ui::button(this, QStringLiteral("btnImpostaAvvio"),
                                 QStringLiteral("Imposta schermata di avvio"), look);
    btnImpostaCampi =
        Ui::button(this, QStringLiteral("btnImpostaCampi"), QStringLiteral("Imposta campi di testo"), look);

    imgGuida = new PictureCommand(Artwork::toolPicture(QStringLiteral("Guida"), Artwork::Icon::Help), this,
                                  QStringLiteral("imgGuida"));
    imgEsci = new PictureCommand(Artwork::toolPicture(QStringLiteral("Esci"), Artwork::Icon::Exit), this,
                                 QStringLiteral("imgEsci"));

    // Starts as the word that leads back to the start window, the same word FormClose restores
    // after acting, so a close without a button choice returns there.
    lblMemory = Ui::label(this, QStringLiteral("lblMemory"), QStringLiteral("avvio"));
    lblMemory->hide();

    // The style sheet's selector matches this object name, and WA_StyledBackground lets the plain
    // QWidget paint the translucent background and rounded border.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlMenu"));
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setStyleSheet(
        QStringLiteral("#pnlMenu { background: rgba(255, 255, 255, 190); border: 1px solid #8fb0d8; "
                       "border-radius: 10px; }"));
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(40, 30, 40, 30);
    inner->setSpacing(22);
    inner->addWidget(lblIstruzioni, 0, Qt::AlignHCenter);
    inner->addWidget(btnImpostaAvvio, 0, Qt::AlignHCenter);
    inner->addWidget(btnImpostaCampi, 0, Qt::AlignHCenter);

    auto* commands = new QHBoxLayout;
    commands->addWidget(imgGuida);
    commands->addStretch();
    commands->addWidget(imgEsci);

    // The stretches above and below the panel keep it centred vertically, while the title stays at
    // the top and the commands row at the bottom.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(imgTitolo, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(panel, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(commands);

    connect(btnImpostaAvvio, &QPushButton::clicked, this,
            guarded(this, &TfrmMenuImpostazioni::btnImpostaAvvioClick));
    connect(btnImpostaCampi, &QPushButton::clicked, this,
            guarded(this, &TfrmMenuImpostazioni::btnImpostaCampiClick));
    connect(imgGuida, &PictureCommand::clicked, this, guarded(this, &TfrmMenuImpostazioni::imgGuidaClick));
    connect(imgEsci, &PictureCommand::clicked, this, guarded(this, &TfrmMenuImpostazioni::imgEsciClick));
}

void TfrmMenuImpostazioni::btnImpostaAvvioClick()
{
    // The word start selects the start-screen settings window in FormClose; the close that follows
    // is what makes FormClose act on it.
    lblMemory->setText(QStringLiteral("start"));
    close();
}

void TfrmMenuImpostazioni::btnImpostaCampiClick()
{
    // The word campi selects the text-field settings window once the close below reaches
    // FormClose.
    lblMemory->setText(QStringLiteral("campi"));
    close();
}

// Leaves lblMemory untouched, so FormClose finds the default word and brings back the start
// window.
void TfrmMenuImpostazioni::imgEsciClick()
{
    close();
}

// Acts on the remembered choice once, then forgets it.
void TfrmMenuImpostazioni::FormClose()
{
    // Trimmed, so blanks around the label text still match. Any word other than the three known
    // ones leaves next null, and then nothing is shown and this window is not hidden.
    const QString choice = Text::trim(lblMemory->text());
    QWidget* next = nullptr;
    if (choice == QLatin1String("avvio"))
        next = frmAvvio;
    else if (choice == QLatin1String("start"))
        next = frmImpostaAvvio;
    else if (choice == QLatin1String("campi"))
        next = frmImpostaCampi;
    if (next) {
        next->show();
        // Hides through the global pointer frmMenuImpostazioni rather than through this.
        frmMenuImpostazioni->hide();
    }
    // Reset after acting, so the next opening starts from the start-window default whatever was
    // pressed this time.
    lblMemory->setText(QStringLiteral("avvio"));
}

void TfrmMenuImpostazioni::imgGuidaClick()
{
    // The guide opens modally and is filled through the callback. The title label and text box are
    // looked up by object name and skipped when not found, so a guide lacking either still opens.
    TForm::showModal<TfrmGuida>(this, [](TfrmGuida& guida) {
        const HelpTexts::Topic topic = HelpTexts::impostazioni();
        if (auto* lblTitolo = guida.findChild<QLabel*>(QStringLiteral("lblTitolo")))
            lblTitolo->setText(topic.title);
        if (auto* txtGuida = guida.findChild<QPlainTextEdit*>(QStringLiteral("txtGuida")))
            txtGuida->setPlainText(HelpTexts::join(topic.paragraphs));
    });
}
