#pragma once

#include "archive/TSchedaDatabase.h"
#include "platform/RecordFile.h"
#include "platform/RecordScan.h"
#include "platform/ResultList.h"

#include <QList>
#include <QString>
#include <array>

// The record list line and the scans behind the record search and the flagged list.
//
// A line joins ten pieces: Campo01 (26), two blanks, Campo02 (26), two blanks, Campo03 (26),
// Cliente (26), "  Tel. ", Recapito (15), "  C.F. ", CodFisc (16); each field trimmed, then cut
// or filled with blanks on the right to its width. Every line is 153 characters long.
namespace RecordList {

inline constexpr int lineLength = 153;

QString line(const TSchedaDatabase& record);
// The same from the raw bytes of one record.
QString line(const char* record);

using FieldRef = RecordScan::FieldRef;
using Criterion = RecordScan::Criterion;

// The fields behind the ten search boxes, in the boxes' order: Campo01 to Campo06, Cliente,
// ComuneRes, CodFisc, PartitaIva.
extern const std::array<FieldRef, 10> searchFields;

// The criteria in use among the ten box texts (those not empty after trimming).
QList<Criterion> criteria(std::span<const QString> boxes);

// True when the flag field, trimmed, is exactly "Sì".
bool flagged(const char* record);

// Reads the whole file in large sequential blocks and gives back the line and the number of
// every record that the criteria accept (all of them when there are none), in file order.
// Throws RecordFileError.
ResultLines search(RecordFile& file, const QList<Criterion>& criteria);
// The same for the flagged records. Lines found before a failure are kept in found.
void flaggedLines(RecordFile& file, ResultLines& found);

// Records per sequential read of a search.
inline constexpr qint32 blockRecords = RecordScan::scanRecords(sizeof(TSchedaDatabase));

} // namespace RecordList
