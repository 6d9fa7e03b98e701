#pragma once

#include <QString>

// The maker's addresses, shown and opened by the start screen, the information window and the
// about window.
namespace Maker {

// The web address as it is opened.
inline QString webAddress()
{
    return QStringLiteral("https://www.faldoria.example");
}
// The web address as the about window's link shows it: without its scheme.
inline QString webAddressShown()
{
    return QStringLiteral("www.faldoria.example");
}
// The contact address of the information window.
inline QString mailAddress()
{
    return QStringLiteral("info@faldoria.example");
}

} // namespace Maker
