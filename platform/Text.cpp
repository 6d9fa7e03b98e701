#include "platform/Text.h"

#include <algorithm>

QString Text::trim(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 32)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

QString Text::upper(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

QString Text::lower(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return r;
}

bool Text::IsStrANumber(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

namespace {
// A control character: C0 (U+0000 to U+001F), DEL, C1 (U+0080 to U+009F) and the two line and
// paragraph separators.
bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// A control character that breaks or spaces a line: it stands for a blank.
bool isBreak(char16_t c)
{
    switch (c) {
    case u'\t':
    case u'\n':
    case 0x0B: // vertical tab
    case 0x0C: // form feed
    case u'\r':
    case 0x85: // next line
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}
} // namespace

QString Text::oneLine(const QString& s, int* cursor)
{
    if (std::none_of(s.begin(), s.end(), [](QChar c) { return isControl(c.unicode()); }))
        return s;
    QString out;
    out.reserve(s.size());
    const qsizetype at = cursor ? *cursor : -1;
    qsizetype movedTo = -1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (i == at)
            movedTo = out.size();
        const char16_t c = s.at(i).unicode();
        if (!isControl(c))
            out += QChar(c);
        else if (c == u'\r' && i + 1 < s.size() && s.at(i + 1) == u'\n')
            continue; // the line feed after it makes the blank
        else if (isBreak(c))
            out += QLatin1Char(' ');
    }
    if (cursor)
        *cursor = int(movedTo < 0 ? out.size() : movedTo);
    return out;
}
