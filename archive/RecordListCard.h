#pragma once

#include <QtGlobal>

// The double-click of the record lists: record number `number` of Database.pro is read and shown
// on the record card frmDatabase through the card's own load operation (fields, flag, hidden
// attachment labels, position and photo). Any failure is silent; number 0 loads nothing.
namespace RecordListCard {

void load(qint32 number);

} // namespace RecordListCard
