/*
 * Builds the print dialog from a Texts set and stores the photo choice as a word in a hidden
 * label. On the action button it fills one of two report templates from the record card's
 * controls, prints or previews it, and closes. The constructor creates both templates once.
 * FormShow copies the card's current photo into a hidden picture each time the window appears, so
 * the document carries the photo shown at that moment. The radio buttons only change the label's
 * word; btnStampaClick reads it back and passes it to document, which picks the template by that
 * word.
 */
#include "archive/CardPrintWindow.h"

#include "archive/FieldArea.h"
#include "archive/TfrmDatabase.h"
#include "platform/Artwork.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// These are the two mode words kept in lblMemory. document treats only kCon as the photo mode, so
// any other text selects the template without the photo.
const QString kCon = QStringLiteral("con");
const QString kSenza = QStringLiteral("senza");
} // namespace

// m_texts keeps a reference, so the Texts given must outlive the window.
CardPrintWindow::CardPrintWindow(QWidget* owner, const Texts& texts) : TForm(owner), m_texts(texts)
{
    setObjectName(QString::fromLatin1(texts.objectName));
    setWindowTitle(QString::fromUtf8(texts.caption));
    setFixedDialogBorder({470, 390});
    setPlacement(Placement::CentredOnOwner);
    Ui::gradientBackground(this, QColor(236, 242, 250), QColor(196, 212, 236));

    const Ui::Look text{.family = QStringLiteral("Verdana"), .pointSize = 10};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);

    auto* head = new QHBoxLayout;
    head->addWidget(
        Ui::picture(this, QStringLiteral("imgLogo01"), Artwork::icon(Artwork::Icon::Customer, 56)));
    head->addWidget(Ui::label(this, QStringLiteral("lblTitolo"), QString::fromUtf8(texts.heading),
                              {.family = QStringLiteral("Verdana"),
                               .pointSize = 16,
                               .bold = true,
                               .colour = QColor(22, 49, 94)}),
                    1);
    head->addWidget(Ui::picture(this, QString::fromLatin1(texts.iconName), Artwork::icon(texts.icon, 56)));
    layout->addLayout(head);
    layout->addSpacing(6);

    // Object names carry a two-digit number: i = 0 gives lblInfo01 and i = 2 gives lblInfo03.
    for (int i = 0; i < 3; ++i)
        layout->addWidget(Ui::label(this, QStringLiteral("lblInfo%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                    QString::fromUtf8(texts.info[i]), text));
    layout->addSpacing(8);
    for (int i = 0; i < 4; ++i)
        layout->addWidget(Ui::label(this, QStringLiteral("lblIstruz%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                    QString::fromUtf8(texts.instructions[i]), text));
    layout->addSpacing(8);

    QFrame* panScelta = Ui::roundedPanel(this, QStringLiteral("panScelta"), QStringLiteral("#f7f9fd"),
                                         QStringLiteral("#8aa0c8"), 6);
    auto* choice = new QVBoxLayout(panScelta);
    m_optUno = new QRadioButton(QString::fromUtf8(texts.withPhoto), panScelta);
    m_optUno->setObjectName(QStringLiteral("optUno"));
    m_optDue = new QRadioButton(QString::fromUtf8(texts.withoutPhoto), panScelta);
    m_optDue->setObjectName(QStringLiteral("optDue"));
    auto* group = new QButtonGroup(panScelta);
    group->addButton(m_optUno);
    group->addButton(m_optDue);
    // The first option starts checked, matching the label's initial word kCon. Printing without
    // clicking an option therefore includes the photo.
    m_optUno->setChecked(true);
    choice->addWidget(m_optUno);
    choice->addWidget(m_optDue);
    layout->addWidget(panScelta);
    layout->addStretch();

    // These helpers are never shown. The label carries the mode word, imgLogo holds the photo to
    // print, and imgBianco holds the default picture used when the card has no photo.
    m_lblMemory = Ui::label(this, QStringLiteral("lblMemory"), kCon);
    m_lblMemory->hide();
    m_imgLogo = new PictureBox(this, QStringLiteral("imgLogo"));
    m_imgLogo->hide();
    m_imgBianco = new PictureBox(this, QStringLiteral("imgBianco"));
    m_imgBianco->setPicture(Artwork::defaultPhoto());
    m_imgBianco->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* btnAnnulla =
        Ui::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {.minimumSize = {110, 30}});
    QPushButton* btnStampa = Ui::button(this, QStringLiteral("btnStampa"), QString::fromUtf8(texts.action),
                                        {.minimumSize = {150, 30}});
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnStampa);
    layout->addLayout(buttons);

    connect(m_optUno, &QRadioButton::clicked, this, guarded(this, &CardPrintWindow::optUnoClick));
    connect(m_optDue, &QRadioButton::clicked, this, guarded(this, &CardPrintWindow::optDueClick));
    connect(btnAnnulla, &QPushButton::clicked, this, guarded(this, &CardPrintWindow::btnAnnullaClick));
    connect(btnStampa, &QPushButton::clicked, this, guarded(this, &CardPrintWindow::btnStampaClick));

    // The templates are built once and reused. Each print refills their texts through
    // CardReport::fill.
    m_repFoto = CardReport::makeFoto();
    m_repScheda = CardReport::makeScheda();
    FormCreate();
}

void CardPrintWindow::FormCreate()
{
    Formats::setItalian();
}

void CardPrintWindow::FormShow()
{
    // frmDatabase may be null, it may lack imgFoto, or its picture may be null. Each of these
    // cases falls back to the default picture, so imgLogo always receives a picture here.
    auto* foto = frmDatabase ? frmDatabase->findChild<PictureBox*>(QStringLiteral("imgFoto")) : nullptr;
    if (foto && !foto->picture().isNull())
        m_imgLogo->setPicture(foto->picture().copy());
    else
        m_imgLogo->setPicture(m_imgBianco->picture().copy());
}

void CardPrintWindow::optUnoClick()
{
    m_lblMemory->setText(kCon);
}

void CardPrintWindow::optDueClick()
{
    m_lblMemory->setText(kSenza);
}

void CardPrintWindow::btnAnnullaClick()
{
    close();
}

// Reads 14 title/value pairs from titCampoNN and txtCampoNN, then the 8 contact boxes under fixed
// titles, giving 22 rows. Without the photo, two blank rows are added to make 24, one for each row
// of repScheda.
QList<CardReport::Row> CardPrintWindow::cardRows(bool withPhoto)
{
    // Rows 15-22: the contact boxes under fixed titles.
    static const struct
    {
        const char* title;
        const char* box;
    } kContacts[] = {
        {"Cognome e nome:", "txtCliente"},
        {"Via e numero civico:", "txtIndirizzoRes"},
        {"Comune di residenza:", "txtComuneRes"},
        {"Provincia:", "txtProvRes"},
        {"E-mail:", "txtEmail"},
        {"Recapito preferenziale:", "txtRecapito"},
        {"Codice fiscale:", "txtCodFisc"},
        {"Partita IVA:", "txtPartitaIva"},
    };
    // If frmDatabase is null or lacks any control named here, controlText throws RuntimeError, and
    // the whole print stops.
    const QWidget* card = frmDatabase;
    QList<CardReport::Row> rows;
    for (int n = 1; n <= 14; ++n)
        rows.append({Text::trim(CardReport::controlText(card, fieldName("titCampo", n))),
                     Text::trim(CardReport::controlText(card, fieldName("txtCampo", n)))});
    for (const auto& contact : kContacts)
        rows.append({QString::fromUtf8(contact.title),
                     Text::trim(CardReport::controlText(card, QString::fromLatin1(contact.box)))});
    if (!withPhoto) {
        // Without these rows, rows 23 and 24 of repScheda would keep their placeholder texts
        // "Campo 23" and "Campo 24", because fill writes only as many rows as it is given.
        rows.append({QStringLiteral(" "), QString()});
        rows.append({QStringLiteral(" "), QString()});
    }
    return rows;
}

Report::Template& CardPrintWindow::document(const QString& mode, const QDateTime& when)
{
    // For example, "con" selects repFoto with 22 rows; "senza", or any other word, selects
    // repScheda with 24 rows.
    const bool withPhoto = mode == kCon;
    Report::Template& report = withPhoto ? m_repFoto : m_repScheda;
    // Only repFoto contains an imgFoto object, so the photo is set only in that mode.
    if (withPhoto)
        report.pictureObject(QStringLiteral("imgFoto")).picture = m_imgLogo->picture();
    CardReport::fill(report, QStringLiteral("SCHEDA INFORMATIVA"), cardRows(withPhoto), when);
    return report;
}

void CardPrintWindow::btnStampaClick()
{
    // The mode comes from the hidden label, trimmed, rather than from the radio buttons. The same
    // window prints or previews depending on its Texts.
    const Report::Template& report = document(Text::trim(m_lblMemory->text()), QDateTime::currentDateTime());
    if (m_texts.output == Output::Print)
        report.print(this);
    else
        report.showPreview(this);
    close();
}
