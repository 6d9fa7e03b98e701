#pragma once

// What makes a print filter turn a PDF page into one picture: soft masks (pictures with an alpha
// channel), masked pictures, transparency groups and constant alpha below 1.

#include "tests/common/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// Every mark of transparency in the PDF at path, one line each; empty when it has none. The
// graphics state's "/SMask /None" (no mask) is not one.
inline QStringList pdfTransparency(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + path};
    const QString bytes = QString::fromLatin1(file.readAll());
    QStringList found;
    static const QRegularExpression mark(
        QStringLiteral("/SMask(?!\\s*/None)\\s*\\S*|/Group\\s*<<[^>]*/Transparency|/(ca|CA)\\s+0*\\.\\d+"));
    for (auto it = mark.globalMatch(bytes); it.hasNext();)
        found << it.next().captured();
    const QStringList rows =
        runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split('\n');
    for (const QString& row : rows) {
        const QString type = row.simplified().split(' ').value(2);
        if (type == QLatin1String("smask") || type == QLatin1String("mask"))
            found << row.simplified();
    }
    return found;
}
