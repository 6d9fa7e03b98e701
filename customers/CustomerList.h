#pragma once

#include "customers/TSchedaCliente.h"
#include "platform/RecordFile.h"
#include "platform/RecordScan.h"
#include "platform/ResultList.h"

#include <QList>
#include <QString>
#include <array>

// The customer list line and the scans behind the customer search and the recontact list.
//
// A line joins nine pieces: Cliente (26), "  Tel. ", Recapito (15), two blanks, Occupazione (25),
// "  Prod. ", Prodotti (30), two blanks, then the last column trimmed, neither cut nor filled:
// Note in the search, Questioni in the recontact list. Each padded field is trimmed, then cut or
// filled with blanks on the right to its width. A line is 115 to 365 characters long.
namespace CustomerList {

inline constexpr int fixedLength = 115;
inline constexpr int maxLength = fixedLength + 250;

// The field of the line's last column.
enum class LastColumn { Note, Questioni };

QString line(const TSchedaCliente& record, LastColumn last);
// The same from the raw bytes of one record.
QString line(const char* record, LastColumn last);

using FieldRef = RecordScan::FieldRef;
using Criterion = RecordScan::Criterion;

// The fields behind the ten search boxes, in the boxes' order: Cliente, ComuneRes, PartitaIva,
// CodFisc, Documento, Occupazione, Prodotti, Zona, Questioni, Note.
extern const std::array<FieldRef, 10> searchFields;

QList<Criterion> criteria(std::span<const QString> boxes);

// True when the recontact field, trimmed, is exactly "Sì".
bool toRecontact(const char* record);

// Every customer the criteria accept (all of them when there are none), its line ending in its
// note, in file order. Throws RecordFileError.
ResultLines search(RecordFile& file, const QList<Criterion>& criteria);
// The customers to recontact, their lines ending in their pending matters. Lines found before
// a failure are kept in found. Throws RecordFileError.
void recontactLines(RecordFile& file, ResultLines& found);

} // namespace CustomerList
