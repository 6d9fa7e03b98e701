#pragma once

#include "platform/Widgets.h"

// The look the two settings windows share.
namespace SettingsLook {

// Their command buttons: Arial 12, hand cursor, with this room between two side by side.
inline constexpr int commandSpacing = 12;
inline const Ui::Look command{
    .minimumSize = {170, 36}, .family = QStringLiteral("Arial"), .pointSize = 12, .handCursor = true};

} // namespace SettingsLook
