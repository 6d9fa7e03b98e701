#pragma once

#include "archive/TSchedaDatabase.h"
#include "platform/RecordFile.h"
#include "platform/ResultList.h"

#include <QByteArray>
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

// A field of the record in raw form: the offset of its length byte and its width.
struct FieldRef
{
    int offset;
    int width;
};

// The fields behind the ten search boxes, in the boxes' order: Campo01 to Campo06, Cliente,
// ComuneRes, CodFisc, PartitaIva.
extern const std::array<FieldRef, 10> searchFields;

// One criterion in use: the box's text as typed, matched lower-cased (A to Z only) anywhere in
// the field's trimmed, lower-cased text.
class Criterion
{
public:
    Criterion(FieldRef field, const QString& typed);
    bool matches(const char* record) const;

private:
    FieldRef m_field;
    QByteArray m_key;       // Windows-1252, lower-cased
    bool m_possible = true; // false when the text holds a character no field can hold
};

// The criteria in use among the ten box texts (those not empty after trimming).
QList<Criterion> criteria(const std::array<QString, 10>& boxes);

// True when the flag field, trimmed, is exactly "Sì".
bool flagged(const char* record);

// Reads the whole file in large sequential blocks and gives back the line and the number of
// every record that the criteria accept (all of them when there are none), in file order.
// Throws RecordFileError.
ResultLines search(RecordFile& file, const QList<Criterion>& criteria);
// The same for the flagged records. Lines found before a failure are kept in found.
void flaggedLines(RecordFile& file, ResultLines& found);

// Records per sequential read.
inline constexpr qint32 blockRecords = 1024;

} // namespace RecordList
