#pragma once

#include <QString>

class QWidget;

// The check buttons beside the cards' boxes: each opens a fresh check dialog owned by the card,
// preset with the box's trimmed text, modally; nothing comes back.
namespace CheckButtons {

// The tax-code button: a text of digits only is a VAT number and opens the VAT-number check;
// anything else, the empty text included, opens the tax-code check.
void codFisc(QWidget* owner, const QString& boxText);
void partitaIva(QWidget* owner, const QString& boxText);
void carta(QWidget* owner, const QString& boxText);
void iban(QWidget* owner, const QString& boxText);

} // namespace CheckButtons
