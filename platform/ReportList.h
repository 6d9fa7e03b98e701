#pragma once

#include "platform/Report.h"

#include <QDate>
#include <QStringList>

class QWidget;

// The printout of a result list: A4 landscape, margins 10 mm, a title band, one data memo with
// every list line (split across as many pages as it needs) and a footer with the date.
namespace ReportList {

// A fresh copy of the template, as each list window holds its own.
Report::Template makeTemplate();

// Fills the template for title and lines (one memo line each, in the order given) with the
// footer dated date, and prepares it.
void fill(Report::Template& report, const QString& title, const QStringList& lines, const QDate& date);

// fill() with today's date, then print through the system's print dialog.
void print(Report::Template& report, const QString& title, const QStringList& lines, QWidget* parent);

// The footer line for a date: "Stampa eseguita in data " and the short date.
QString footer(const QDate& date);

// Height of one memo line in report units.
inline constexpr double lineHeight = 12.822;

} // namespace ReportList
