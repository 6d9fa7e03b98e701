#pragma once

#include <QString>

// Writes a Database.pro of `count` realistic record cards: Italian names, towns and provinces,
// tax codes, telephone numbers, notes, about a quarter of the cards flagged, some attachments.
// The same seed gives the same file. Returns false when the file cannot be written.
namespace ArchiveGenerator {

bool write(const QString& path, int count, unsigned seed = 1);

} // namespace ArchiveGenerator
