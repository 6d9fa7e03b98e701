/*
 * Implements showing and closing the record card, loading and saving its photo, and the simple
 * commands. The record itself is handled by the Cards::Machine in m_card, and the new-card,
 * navigation, save and duplicate commands are forwarded to it. On each show, the archive name and
 * the fourteen field captions are reread from Rivavoza.ini and a new card is started. The photo
 * travels apart from the record: it is read after a record is shown and written after a save, both
 * keyed by the trimmed text of the position label.
 */
#include "archive/TfrmDatabase.h"

#include "archive/DatabaseCard.h"
#include "platform/Cards.h"
#include "platform/FittingLabel.h"

#include "archive/ArchiveFile.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/TIniFile.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"
#include "shell/HelpTexts.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmGuida.h"
#include "validators/CheckButtons.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace DatabaseCard;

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
    // Forwarded to the card machine; the index is in the record's field order, from 0 to boxCount
    // - 1.
    return m_card->box(index);
}

QWidget* TfrmDatabase::boxWidget(int index) const
{
    return m_card->boxWidget(index);
}

// ---- showing, closing, new card -------------------------------------------------------------

void TfrmDatabase::FormShow()
{
    TIniFile ini(Platform::programFile(QStringLiteral("Rivavoza.ini")));
    m_nomeArchivio->setText(ini.ReadString(QStringLiteral("Database"), QStringLiteral("Nome Rivavoza")));
    // Keys run from 'Campo 01' to 'Campo 14': i + 1 is padded to two digits with a leading zero,
    // so i = 0 reads 'Campo 01' and i = 13 reads 'Campo 14'.
    for (int i = 0; i < 14; ++i)
        m_area.titCampo[i]->setText(ini.ReadString(
            QStringLiteral("Nome Campi"), QStringLiteral("Campo %1").arg(i + 1, 2, 10, QLatin1Char('0'))));
    ini.release();
    // Every show starts from an empty new card, not from the record left on screen the last time.
    m_card->newCard();
}

void TfrmDatabase::FormClose()
{
    // The start window is shown again when it exists; the card is then only hidden, not destroyed.
    if (frmAvvio)
        frmAvvio->show();
    hide();
}

void TfrmDatabase::showDefaultPicture()
{
    // The photo shows a copy of the blank picture kept in imgBianco.
    m_area.imgFoto->setPicture(m_area.imgBianco->pixmap().copy());
}

void TfrmDatabase::cmdNuovoClick()
{
    m_card->newCard();
}

void TfrmDatabase::cmdEsciClick()
{
    close();
}

// ---- loading and saving ---------------------------------------------------------------------

void TfrmDatabase::subCaricaScheda(const TSchedaDatabase& r, qint32 n)
{
    m_card->load(&r, n);
    // The photo is read only after load, because subApriFoto takes its number from the position
    // label.
    subApriFoto();
}

void TfrmDatabase::subApriFoto()
{
    const QString number = Text::trim(m_card->position()->text());
    // An empty position (a new card) and a photo file that is missing or cannot be read both fall
    // back to the blank picture.
    if (number.isEmpty() || !m_area.imgFoto->loadFromFile(ArchiveFile::photoPath(number)))
        showDefaultPicture();
}

void TfrmDatabase::subSalvaFoto()
{
    const QString number = Text::trim(m_card->position()->text());
    // On a card without a number, or when writing fails, the blank picture is shown instead; the
    // failure is not otherwise reported.
    if (number.isEmpty() || !m_area.imgFoto->saveToFile(ArchiveFile::photoPath(number)))
        showDefaultPicture();
}

// ---- navigation, save and duplicate ----------------------------------------------------------

void TfrmDatabase::cmdPrimoClick()
{
    m_card->first();
}

void TfrmDatabase::cmdUltimoClick()
{
    m_card->last();
}

void TfrmDatabase::cmdAvantiClick()
{
    m_card->next();
}

void TfrmDatabase::cmdIndietroClick()
{
    m_card->previous();
}

void TfrmDatabase::cmdSalvaClick()
{
    m_card->save();
}

void TfrmDatabase::cmdDuplicaClick()
{
    m_card->duplicate();
}

// ---- photo, mail, checks, help --------------------------------------------------------------

void TfrmDatabase::btnSfogliaClick()
{
    const QString file = FileDialog::getOpenFileName(
        this, QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."),
        {QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"), QStringLiteral("Immagine Bitmap (*.bmp)")});
    // Cancelling the dialog leaves the current photo as it is.
    if (file.isEmpty())
        return;
    // A chosen file that cannot be loaded replaces the photo with the blank picture.
    if (!m_area.imgFoto->loadFromFile(file))
        showDefaultPicture();
}

void TfrmDatabase::btnCancFotoClick()
{
    // Only the picture on screen changes; the file on disk is rewritten only when subSalvaFoto
    // runs after a save.
    showDefaultPicture();
}

void TfrmDatabase::sndMailClick()
{
    // The contact boxes are looked up by their object names.
    Cards::mail(m_card->box("txtEmail")->text());
}

void TfrmDatabase::btnCodFiscClick()
{
    CheckButtons::codFisc(this, m_card->box("txtCodFisc")->text());
}

void TfrmDatabase::btnPartitaIvaClick()
{
    CheckButtons::partitaIva(this, m_card->box("txtPartitaIva")->text());
}

void TfrmDatabase::cmdGuidaClick()
{
    TfrmGuida::showTopic(this, HelpTexts::database());
}
