/*
 * Turns a family name into a font whose family list adds its fallbacks, so a face the system lacks
 * gives way to the next listed one.
 */
#include "platform/Fonts.h"

QStringList Fonts::families(const QString& family)
{
    if (family == courierNew)
        return {family, QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    if (family == arial)
        return {family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    if (family == verdana)
        return {family, QStringLiteral("DejaVu Sans")};
    return {family};
}

QFont Fonts::font(const QString& family, double pointSize, bool bold)
{
    QFont font;
    font.setFamilies(families(family));
    // Only Courier New gets the monospace hint, so a fixed-pitch face is still preferred if none
    // of its listed families exists.
    if (family == courierNew)
        font.setStyleHint(QFont::Monospace);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
