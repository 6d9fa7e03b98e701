#pragma once

#include "validators/CheckDialog.h"

#include <QPixmap>
#include <QSize>
#include <QString>

// The banner of a check dialog: the dialog's heading with its own drawn icon at the left.
namespace CheckBanner {

QPixmap picture(CheckDialogRow::Picture icon, const QString& heading, const QSize& size);

} // namespace CheckBanner
