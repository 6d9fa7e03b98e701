#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The font families the program's windows and printouts name. Each is asked for by its own name;
// where the system lacks it, its metric-compatible stand-in takes its place (Liberation Mono for
// Courier New, Liberation Sans for Arial), and DejaVu where neither is installed, so that a
// fixed-pitch list never falls to a proportional face.
namespace Fonts {

inline const QString courierNew = QStringLiteral("Courier New");
inline const QString arial = QStringLiteral("Arial");
inline const QString verdana = QStringLiteral("Verdana");

// family followed by the families that stand in for it, in the order they are tried.
QStringList families(const QString& family);

// A font of family (with its stand-ins) at pointSize points (0 keeps the default size).
QFont font(const QString& family, double pointSize, bool bold = false);

} // namespace Fonts
