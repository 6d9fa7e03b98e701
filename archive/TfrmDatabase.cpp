#include "archive/TfrmDatabase.h"

#include "archive/DatabaseCard.h"

#include "archive/ArchiveFile.h"
#include "platform/FileDialog.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/TIniFile.h"
#include "platform/TMisc.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/HelpTexts.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmGuida.h"
#include "validators/TfrmCodFisc.h"
#include "validators/TfrmPartitaIva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstring>
#include <optional>

using namespace DatabaseCard;

namespace {

const char* const kSi = "S\u00EC";

// Runs the body on the opened archive; the file is closed on every path. A failure shows the
// access-failure message and gives false.
template <class Body> bool withArchive(Body body)
{
    try {
        RecordFile file = subApriDatabase();
        body(file);
        file.close();
        return true;
    } catch (const RecordFileError&) {
        Msg::error(ArchiveFile::accessFailureMessage());
        return false;
    }
}

const QString kNoCards = QStringLiteral("L'archivio non contiene nessuna scheda.");

// The number of cards in the archive; nothing after the access-failure message.
std::optional<qint32> cardCount()
{
    qint32 count = 0;
    if (!withArchive([&](RecordFile& file) { count = file.count(); }))
        return std::nullopt;
    return count;
}

// As cardCount, but an empty archive also gives nothing, after telling there are no cards.
std::optional<qint32> cardsToShow()
{
    const std::optional<qint32> count = cardCount();
    if (count && *count == 0) {
        Msg::information(kNoCards);
        return std::nullopt;
    }
    return count;
}

} // namespace

TfrmDatabase::TfrmDatabase(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmDatabase"));
    setWindowTitle(QStringLiteral(" Faldoria - Gestione Database"));
    setPlacement(Placement::Maximised);
    setEscapeCancels(false); // leaving drops the unsaved card without asking
    FormCreate();
}

QLineEdit* TfrmDatabase::box(int index) const
{
    if (index == 17)
        return m_provRes->lineEdit();
    return static_cast<QLineEdit*>(m_boxes[index]);
}

// ---- showing, closing, new card -------------------------------------------------------------

void TfrmDatabase::FormShow()
{
    TIniFile ini(Platform::programFile(QStringLiteral("Rivavoza.ini")));
    m_nomeArchivio->setText(ini.ReadString(QStringLiteral("Database"), QStringLiteral("Nome Rivavoza")));
    for (int i = 0; i < 14; ++i)
        m_area.titCampo[i]->setText(ini.ReadString(
            QStringLiteral("Nome Campi"), QStringLiteral("Campo %1").arg(i + 1, 2, 10, QLatin1Char('0'))));
    ini.release();
    newCard();
}

void TfrmDatabase::FormClose()
{
    if (frmAvvio)
        frmAvvio->show();
    hide();
}

void TfrmDatabase::newCard()
{
    for (int i = 0; i < boxCount; ++i)
        box(i)->clear();
    m_segnala->setChecked(false);
    for (QLabel* label : m_hidden)
        label->clear();
    m_provRes->setCurrentIndex(-1);
    m_provRes->lineEdit()->clear();
    showDefaultPicture();
    m_posizione->clear();
    m_area.txtCampo[0]->setFocus(Qt::OtherFocusReason);
}

void TfrmDatabase::showDefaultPicture()
{
    m_area.imgFoto->setPicture(m_area.imgBianco->pixmap().copy());
}

void TfrmDatabase::cmdNuovoClick()
{
    newCard();
}

void TfrmDatabase::cmdEsciClick()
{
    close();
}

// ---- loading and saving ---------------------------------------------------------------------

void TfrmDatabase::subCaricaScheda(const TSchedaDatabase& r, qint32 n)
{
    for (int i = 0; i < boxCount; ++i) {
        box(i)->setText(loadField(r, kBoxes[i].field));
        box(i)->setCursorPosition(0); // a long text shows its beginning
    }
    const QString flag = r.Segnala.get();
    if (flag == QString::fromUtf8(kSi))
        m_segnala->setChecked(true);
    else if (flag == QLatin1String("No"))
        m_segnala->setChecked(false);
    for (int i = 0; i < 6; ++i)
        m_hidden[i]->setText(loadField(r, kHidden[i].field));
    m_posizione->setText(QString::number(n));
    subApriFoto();
}

TSchedaDatabase TfrmDatabase::recordFromCard() const
{
    TSchedaDatabase r;
    std::memset(&r, 0, sizeof r);
    for (int i = 0; i < boxCount; ++i)
        storeField(r, kBoxes[i].field, box(i)->text());
    r.Segnala.set(m_segnala->isChecked() ? QString::fromUtf8(kSi) : QStringLiteral("No"));
    for (int i = 0; i < 6; ++i)
        storeField(r, kHidden[i].field, m_hidden[i]->text());
    return r;
}

void TfrmDatabase::subApriFoto()
{
    const QString number = Text::trim(m_posizione->text());
    if (number.isEmpty() || !m_area.imgFoto->loadFromFile(ArchiveFile::photoPath(number)))
        showDefaultPicture();
}

void TfrmDatabase::subSalvaFoto()
{
    const QString number = Text::trim(m_posizione->text());
    if (number.isEmpty() || !m_area.imgFoto->saveToFile(ArchiveFile::photoPath(number)))
        showDefaultPicture();
}

// ---- navigation -----------------------------------------------------------------------------

void TfrmDatabase::showRecord(qint32 number)
{
    TSchedaDatabase r;
    if (withArchive([&](RecordFile& file) { readRecord(file, number - 1, r); }))
        subCaricaScheda(r, number);
}

void TfrmDatabase::cmdPrimoClick()
{
    if (cardsToShow())
        showRecord(1);
}

void TfrmDatabase::cmdUltimoClick()
{
    if (const std::optional<qint32> count = cardsToShow())
        showRecord(*count);
}

void TfrmDatabase::cmdAvantiClick()
{
    const qint32 current = Text::trim(m_posizione->text()).toInt();
    const std::optional<qint32> count = cardCount();
    if (!count)
        return;
    if (*count == 0) {
        m_posizione->clear();
        Msg::information(kNoCards);
    } else if (current < *count) {
        showRecord(current + 1);
    }
}

void TfrmDatabase::cmdIndietroClick()
{
    const QString position = Text::trim(m_posizione->text());
    const std::optional<qint32> count = cardCount();
    if (!count || position == QLatin1String("1"))
        return;
    if (*count == 0)
        Msg::information(kNoCards);
    else if (position.isEmpty())
        showRecord(1);
    else
        showRecord(position.toInt() - 1);
}

// ---- save and duplicate ---------------------------------------------------------------------

void TfrmDatabase::cmdSalvaClick()
{
    if (Text::trim(m_area.txtCampo[0]->text()).isEmpty()) {
        Msg::warning(QStringLiteral(
            "Attenzione: per salvare la scheda è necessario compilare il primo campo del database."));
        m_area.txtCampo[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Text::trim(box(kFirstContact)->text()).isEmpty()) {
        Msg::warning(QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente associato."));
        m_boxes[kFirstContact]->setFocus(Qt::OtherFocusReason);
        return;
    }
    const TSchedaDatabase r = recordFromCard();
    const QString position = Text::trim(m_posizione->text());
    const bool isNew = position.isEmpty();
    qint32 number = 0;
    if (!withArchive([&](RecordFile& file) {
            const qint32 index = isNew ? file.count() : position.toInt() - 1;
            writeRecord(file, index, r);
            number = index + 1;
        }))
        return;
    m_posizione->setText(QString::number(number));
    subSalvaFoto();
    Msg::information(isNew
                         ? QStringLiteral("La scheda corrente è stata inserita in archivio.")
                         : QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in "
                                          "archivio."));
}

void TfrmDatabase::cmdDuplicaClick()
{
    if (Text::trim(m_posizione->text()).isEmpty()) {
        Msg::warning(
            QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                           "questa è stata inserita in archivio."));
        return;
    }
    for (QLabel* label : m_hidden)
        label->clear();
    m_posizione->clear();
    if (!withArchive([&](RecordFile&) {
            showDefaultPicture();
            m_area.txtCampo[0]->setFocus(Qt::OtherFocusReason);
        }))
        return;
    Msg::information(
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                       "Al termine premere Salva per inserire la scheda in archivio."));
}

// ---- photo, mail, checks, help --------------------------------------------------------------

void TfrmDatabase::btnSfogliaClick()
{
    const QString file = FileDialog::getOpenFileName(
        this, QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."),
        {QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"), QStringLiteral("Immagine Bitmap (*.bmp)")});
    if (file.isEmpty())
        return;
    if (!m_area.imgFoto->loadFromFile(file))
        showDefaultPicture();
}

void TfrmDatabase::btnCancFotoClick()
{
    showDefaultPicture();
}

void TfrmDatabase::sndMailClick()
{
    TMisc::Open(QStringLiteral("\"mailto:") + Text::trim(box(18)->text()) + QLatin1Char('"'));
}

void TfrmDatabase::btnCodFiscClick()
{
    const QString t = Text::trim(box(20)->text());
    if (t.isEmpty() || !Text::IsStrANumber(t)) {
        TForm::showModal<TfrmCodFisc>(this, [&t](TfrmCodFisc& f) {
            if (auto* e = f.findChild<QLineEdit*>(QStringLiteral("txtCodFisc")))
                e->setText(t);
        });
    } else {
        TForm::showModal<TfrmPartitaIva>(this, [&t](TfrmPartitaIva& f) {
            if (auto* e = f.findChild<QLineEdit*>(QStringLiteral("txtPartitaIva")))
                e->setText(t);
        });
    }
}

void TfrmDatabase::btnPartitaIvaClick()
{
    const QString t = Text::trim(box(21)->text());
    TForm::showModal<TfrmPartitaIva>(this, [&t](TfrmPartitaIva& f) {
        if (auto* e = f.findChild<QLineEdit*>(QStringLiteral("txtPartitaIva")))
            e->setText(t);
    });
}

void TfrmDatabase::cmdGuidaClick()
{
    const HelpTexts::Topic topic = HelpTexts::database();
    TForm::showModal<TfrmGuida>(this, [&topic](TfrmGuida& f) {
        if (auto* title = f.findChild<QLabel*>(QStringLiteral("lblTitolo")))
            title->setText(topic.title);
        if (auto* text = f.findChild<QPlainTextEdit*>(QStringLiteral("txtGuida")))
            text->setPlainText(HelpTexts::join(topic.paragraphs));
    });
}
