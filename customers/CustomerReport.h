#pragma once

#include "archive/CardReport.h"

// The customer card's document: the 24-row card page under the title "SCHEDA ANAGRAFICA
// CLIENTE", filled from the customer card's boxes as they stand.
namespace CustomerReport {

// The 24 rows of the card: each box's text trimmed; the composed values (rows 3, 7 and 16) are
// not trimmed again.
QList<CardReport::Row> rows(const QWidget* card);

// A fresh repScheda (its folder picture named imgLogo), filled from card at the time given and
// prepared.
Report::Template document(const QWidget* card, const QDateTime& when);

// The document information of Cliente.pdf.
Report::PdfInfo pdfInfo();

} // namespace CustomerReport
