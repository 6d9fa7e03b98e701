#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The document opener: hands a file or folder path, a web address or a mailto: link to the
// desktop, which opens it with the user's default application. No shell is involved: the text
// is never parsed as a command line, whatever characters it holds.
class TMisc
{
public:
    // Surrounding double quotes (the callers' way of wrapping a path) are removed, not
    // interpreted. Reports nothing, whatever happens.
    static void Open(const QString& text);

    // What Open hands to the desktop for a text.
    static QUrl urlFor(const QString& text);

    // Tests replace the desktop by a recorder.
    using Opener = std::function<void(const QUrl&)>;
    static void setOpener(Opener opener);
};
