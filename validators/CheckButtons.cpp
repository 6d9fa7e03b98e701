/*
 * Opens a check dialog for a card's button: the box text is trimmed and a fresh dialog is shown
 * modally, with its box preset inside the show callback.
 */
#include "validators/CheckButtons.h"

#include "platform/Text.h"
#include "validators/TfrmCarta.h"
#include "validators/TfrmCodFisc.h"
#include "validators/TfrmIban.h"
#include "validators/TfrmPartitaIva.h"

namespace {

template <class Dialog> void open(QWidget* owner, const QString& boxText)
{
    const QString t = Text::trim(boxText);
    TForm::showModal<Dialog>(owner, [&t](Dialog& dialog) { dialog.setPreset(t); });
}

} // namespace

void CheckButtons::codFisc(QWidget* owner, const QString& boxText)
{
    const QString t = Text::trim(boxText);
    // The text is trimmed before the digits test, so "  12345678903 " counts as digits only.
    if (t.isEmpty() || !Text::IsStrANumber(t))
        open<TfrmCodFisc>(owner, t);
    else
        open<TfrmPartitaIva>(owner, t);
}

void CheckButtons::partitaIva(QWidget* owner, const QString& boxText)
{
    open<TfrmPartitaIva>(owner, boxText);
}

void CheckButtons::carta(QWidget* owner, const QString& boxText)
{
    open<TfrmCarta>(owner, boxText);
}

void CheckButtons::iban(QWidget* owner, const QString& boxText)
{
    open<TfrmIban>(owner, boxText);
}
