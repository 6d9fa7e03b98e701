/*
 * Loads an INI file's whole text into one string and indexes it without copying: parse walks the
 * lines once, records each section and each line under it as spans into that text, and chains a
 * section's entries through next indices. Sections are found through an open-addressing table of
 * case-folded names. WriteString appends new names and values to the same text and repoints spans,
 * so replaced pieces stay in m_text unused. serialize rebuilds the file from the sections in
 * first-seen order. kMaxChars bounds the text so every span fits in 32 bits.
 */
#include "platform/TIniFile.h"

#include "platform/Cp1252.h"
#include "platform/Guard.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <limits>

namespace {

// A mark at the start is skipped by the caller; one more that follows is text (U+FEFF).
QString decodeWith(QStringConverter::Encoding enc, QByteArrayView bytes, bool* valid = nullptr)
{
    // ConvertInitialBom turns a leading mark into the character U+FEFF instead of dropping it, so
    // after the caller strips the first mark a second one survives as text.
    QStringDecoder decoder(enc, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    // hasError reports any invalid sequence; the caller uses it to tell UTF-8 from an 8-bit code
    // page.
    if (valid)
        *valid = !decoder.hasError();
    return text;
}

// A hash blind to letter case: each code point folded as QString::compare(..., Qt::CaseInsensitive)
// folds it, so names that compare equal hash alike.
size_t foldedHash(QStringView name)
{
    size_t h = 1469598103934665603ULL;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        // A surrogate pair is folded as one code point, as the case-insensitive compare treats it;
        // a lone surrogate is hashed as it stands.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), name[++i].unicode());
        // For example "Dati" and "DATI" fold letter by letter to the same values, so both reach
        // the same slot in m_index.
        h = (h ^ QChar::toCaseFolded(c)) * 1099511628211ULL;
    }
    h ^= h >> 33; // spread every bit into the low ones the table uses
    h *= 0xFF51AFD7ED558CCDULL;
    return h ^ (h >> 33);
}

// Positions are 32-bit, and so is the position one past the end, where the walk over the lines
// stops: a larger text is refused. A file's size in bytes bounds its length in characters.
constexpr qint64 kMaxChars = std::numeric_limits<qint32>::max() - 1;

// Tabs and every other control character count as blank, so they are trimmed from line ends,
// names, keys and values.
bool blank(QChar c)
{
    return c.unicode() <= 32;
}

} // namespace

TIniFile::TIniFile(const QString& path) : m_path(path)
{
    // A missing file leaves an empty object whose encoding stays Utf8; release() then creates the
    // file.
    if (!QFileInfo::exists(path))
        return;
    {
        QFile file(path);
        QString reason;
        if (!SafeFile::openForReading(file, &reason))
            throw RuntimeError(QStringLiteral("Impossibile aprire il file \"%1\". %2")
                                   .arg(QDir::toNativeSeparators(path), reason));
        // Checked before reading so a huge file is refused without loading it, and again after the
        // read on the bytes actually read.
        if (file.size() > kMaxChars)
            tooLarge();
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw RuntimeError(QStringLiteral("Impossibile aprire il file \"%1\". %2")
                                   .arg(QDir::toNativeSeparators(path), file.errorString()));
        if (bytes.size() > kMaxChars)
            tooLarge();
        const QByteArrayView all(bytes);
        // Only the first mark is skipped; m_encoding stays Utf8 both here and without a mark, so
        // release writes such a file back with a UTF-8 mark.
        if (all.startsWith("\xEF\xBB\xBF")) {
            m_text = decodeWith(QStringConverter::Utf8, all.sliced(3));
        } else if (all.startsWith("\xFF\xFE")) {
            m_encoding = Encoding::Utf16LE;
            m_text = decodeWith(QStringConverter::Utf16LE, all.sliced(2));
        } else if (all.startsWith("\xFE\xFF")) {
            m_encoding = Encoding::Utf16BE;
            m_text = decodeWith(QStringConverter::Utf16BE, all.sliced(2));
        } else {
            bool valid = false;
            m_text = decodeWith(QStringConverter::Utf8, all, &valid);
            if (!valid) // written by an 8-bit editor: every byte is a character of the code page
                m_text = Cp1252::decode(bytes);
        }
    }
    // The file is closed before parsing; squeeze drops the spare capacity the appends left.
    parse();
    m_sections.squeeze();
    m_entries.squeeze();
}

void TIniFile::tooLarge() const
{
    throw RuntimeError(QStringLiteral("Impossibile aprire il file \"%1\". Il file è troppo grande.")
                           .arg(QDir::toNativeSeparators(m_path)));
}

void TIniFile::parse()
{
    const QChar* t = m_text.constData();
    const qint32 n = qint32(m_text.size());
    Section* current = nullptr;
    qint32 start = 0;
    // The walk also runs with start equal to n, so a last line without a line end is still read;
    // start then becomes n + 1 and the loop ends.
    while (start <= n) {
        qint32 end = start;
        while (end < n && t[end] != QLatin1Char('\r') && t[end] != QLatin1Char('\n'))
            ++end;
        qint32 b = start, e = end;
        while (b < e && blank(t[b]))
            ++b;
        while (e > b && blank(t[e - 1]))
            --e;
        // CR LF counts as one line end: end moves onto the LF so the next line starts after it.
        if (end < n && t[end] == QLatin1Char('\r') && end + 1 < n && t[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1; // at most n + 1, which kMaxChars keeps within 32 bits

        // Blank lines and lines starting with ';' are skipped, so release does not write them
        // back.
        if (b == e || t[b] == QLatin1Char(';'))
            continue;
        // For example "[ Rete ]" gives the name "Rete", and "[]" an empty name. A repeated header
        // reopens the existing section, so its later entries join the first one's chain.
        if (t[b] == QLatin1Char('[') && t[e - 1] == QLatin1Char(']') && e - b >= 2) {
            qint32 nb = b + 1, ne = e - 1;
            while (nb < ne && blank(t[nb]))
                ++nb;
            while (ne > nb && blank(t[ne - 1]))
                --ne;
            const Span name{nb, ne - nb};
            qint32 index = findSection(view(name));
            if (index < 0)
                index = addSection(name);
            current = &m_sections[index];
            continue;
        }
        // Lines before the first header belong to no section and are dropped.
        if (!current)
            continue;
        Entry entry;
        qint32 eq = b;
        while (eq < e && t[eq] != QLatin1Char('='))
            ++eq;
        // A line without '=' becomes a bare entry whose key is the whole line. Otherwise "a = b"
        // gives key "a" and value "b", "a=" an empty value and "=x" an empty key.
        if (eq == e) {
            entry.key = {b, e - b};
            entry.bare = true;
        } else {
            qint32 ke = eq, vb = eq + 1;
            while (ke > b && blank(t[ke - 1]))
                --ke;
            while (vb < e && blank(t[vb]))
                ++vb;
            entry.key = {b, ke - b};
            entry.value = {vb, e - vb};
        }
        addEntry(*current, entry);
    }
}

void TIniFile::addEntry(Section& section, const Entry& entry)
{
    // The section's last entry links to the new one, so each chain keeps file order.
    const qint32 index = qint32(m_entries.size());
    m_entries.append(entry);
    if (section.last < 0)
        section.first = index;
    else
        m_entries[section.last].next = index;
    section.last = index;
}

TIniFile::Span TIniFile::keep(const QString& text)
{
    // A name or value that would carry the text past kMaxChars throws instead of wrapping a 32-bit
    // position.
    if (m_text.size() + text.size() > kMaxChars)
        tooLarge();
    const Span span{qint32(m_text.size()), qint32(text.size())};
    m_text += text;
    return span;
}

qint32 TIniFile::findSection(QStringView name) const
{
    if (m_index.isEmpty())
        return -1;
    const size_t mask = size_t(m_index.size()) - 1;
    // Linear probing: the table is at most half full, so a free slot holding -1 is always met and
    // the loop ends.
    for (size_t slot = foldedHash(name) & mask;; slot = (slot + 1) & mask) {
        const qint32 index = m_index[qsizetype(slot)];
        if (index < 0)
            return -1;
        if (view(m_sections[index].name).compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
}

qint32 TIniFile::addSection(Span name)
{
    const qint32 index = qint32(m_sections.size());
    m_sections.append({name, -1, -1});
    // For example the first section meets an empty table and grows it to 16 slots; the ninth makes
    // 18 greater than 16 and rebuilds at 32.
    if (2 * m_sections.size() > m_index.size()) {
        growIndex(); // also places the new section
    } else {
        const size_t mask = size_t(m_index.size()) - 1;
        size_t slot = foldedHash(view(name)) & mask;
        while (m_index[qsizetype(slot)] >= 0)
            slot = (slot + 1) & mask;
        m_index[qsizetype(slot)] = index;
    }
    return index;
}

void TIniFile::growIndex()
{
    qsizetype tableSize = 16;
    while (tableSize < 2 * m_sections.size())
        tableSize *= 2; // a power of two, at most half full
    // fill resizes and clears the table, so every section is placed again under the new mask.
    m_index.fill(-1, tableSize);
    const size_t mask = size_t(m_index.size()) - 1;
    for (qint32 i = 0; i < qint32(m_sections.size()); ++i) {
        size_t slot = foldedHash(view(m_sections[i].name)) & mask;
        while (m_index[qsizetype(slot)] >= 0)
            slot = (slot + 1) & mask;
        m_index[qsizetype(slot)] = i;
    }
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    // A missing section or key gives def; bare entries never match, and among duplicate keys the
    // first wins.
    const qint32 s = findSection(section);
    if (s < 0)
        return def;
    for (qint32 i = m_sections[s].first; i >= 0; i = m_entries[i].next) {
        const Entry& e = m_entries[i];
        if (!e.bare && view(e.key).compare(key, Qt::CaseInsensitive) == 0)
            return view(e.value).toString();
    }
    return def;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    QString clean = value;
    clean.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    qint32 s = findSection(section);
    // A new section takes the caller's spelling of its name; a found one keeps the file's.
    if (s < 0)
        s = addSection(keep(section));
    for (qint32 i = m_sections[s].first; i >= 0; i = m_entries[i].next) {
        Entry& e = m_entries[i];
        if (!e.bare && view(e.key).compare(key, Qt::CaseInsensitive) == 0) {
            // Only the first matching entry changes, and its key takes the caller's spelling; the
            // old spans stay in m_text.
            e.key = keep(key);
            e.value = keep(clean);
            return;
        }
    }
    // A new key goes at the end of its section's chain.
    Entry entry;
    entry.key = keep(key);
    entry.value = keep(clean);
    addEntry(m_sections[s], entry);
}

QByteArray TIniFile::serialize() const
{
    QString text;
    // Room for the text plus the brackets and line ends around it.
    text.reserve(m_text.size() + 4 * m_sections.size() + 2 * m_entries.size());
    for (const Section& s : m_sections) {
        text += QLatin1Char('[');
        text += view(s.name);
        text += QLatin1String("]\n");
        for (qint32 i = s.first; i >= 0; i = m_entries[i].next) {
            const Entry& e = m_entries[i];
            text += view(e.key);
            if (!e.bare) {
                text += QLatin1Char('=');
                text += view(e.value);
            }
            text += QLatin1Char('\n');
        }
        text += QLatin1Char('\n');
    }
    switch (m_encoding) {
    case Encoding::Utf16LE: {
        QStringEncoder enc(QStringConverter::Utf16LE);
        // UTF-16 files get their mark back ahead of the encoded text.
        return QByteArray("\xFF\xFE", 2) + QByteArray(enc.encode(text));
    }
    case Encoding::Utf16BE: {
        QStringEncoder enc(QStringConverter::Utf16BE);
        return QByteArray("\xFE\xFF", 2) + QByteArray(enc.encode(text));
    }
    case Encoding::Utf8:
        break;
    }
    // UTF-8 output always carries the mark, whatever the load found.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

void TIniFile::release()
{
    SafeFile::write(m_path, serialize());
}
