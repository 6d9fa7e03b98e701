#pragma once

#include <QString>

// Writes a Clienti.pro of `count` realistic customers: Italian names, towns and provinces,
// contacts, tax codes, occupations, products, pending matters and notes of every length up to
// the field's 250 characters, about three in ten to be recontacted. The same seed gives the same
// file. Returns false when the file cannot be written.
namespace CustomerGenerator {

bool write(const QString& path, int count, unsigned seed = 1);

} // namespace CustomerGenerator
