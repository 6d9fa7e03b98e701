/*
 * Turns a text into a web, mail or file URL and hands it to the opener a test installed, else to
 * the desktop.
 */
#include "platform/TMisc.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace {
TMisc::Opener g_opener;
}

QUrl TMisc::urlFor(const QString& text)
{
    QString t = text.trimmed();
    // Only a pair of quotes at both ends is removed; a lone quote stays.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        t = t.mid(1, t.size() - 2);
    static const QRegularExpression scheme(QStringLiteral("^(https?|ftp|mailto):"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (scheme.match(t).hasMatch())
        return QUrl(t, QUrl::TolerantMode);
    if (t.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("https://") + t, QUrl::TolerantMode);
    return QUrl::fromLocalFile(t);
}

void TMisc::Open(const QString& text)
{
    const QUrl url = urlFor(text);
    if (g_opener)
        g_opener(url);
    else
        QDesktopServices::openUrl(url);
}

void TMisc::setOpener(Opener opener)
{
    g_opener = std::move(opener);
}
