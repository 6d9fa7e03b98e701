#pragma once

#include "validators/CheckDialog.h"

#include <QPixmap>
#include <QSize>
#include <QString>

// The banner of a check dialog: a drawn icon and the dialog's heading.
namespace CheckBanner {

QPixmap picture(CheckDialogRow::Picture icon, const QString& heading, const QSize& size);

} // namespace CheckBanner
