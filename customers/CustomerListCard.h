#pragma once

#include <QtGlobal>

// The double-click of the customer lists: customer number `number` of Clienti.pro is read and
// written into a card. Any failure is silent; number 0 loads nothing.
namespace CustomerListCard {

// Shows the customer on the customer card frmClienti through the card's own load operation.
void loadIntoCustomerCard(qint32 number);

// Copies the customer's name, street, town, province, e-mail, preferred contact, tax code and
// VAT number into those eight boxes of the record card frmDatabase (of the province box only
// its text); nothing else on the card changes and nothing is written to any file.
void loadIntoRecordCard(qint32 number);

} // namespace CustomerListCard
