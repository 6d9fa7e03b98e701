#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The in-memory INI object behind Rivavoza.ini and unins000.dll.
//
// Creation loads the whole file (a byte-order mark picks UTF-8, UTF-16 LE or UTF-16 BE and only
// that one mark is skipped; without one, valid UTF-8 is read as UTF-8 and anything else as
// Windows-1252, so that an 8-bit file keeps its accents). Section and key names match regardless
// of letter case. release() writes the whole file back in the encoding found at load (UTF-8 with
// BOM for a new file or one without BOM), LF line ends, one empty line after each section;
// comments, blank lines and lines before the first section are dropped. Failures throw
// RuntimeError with a message naming the file.
//
// Load and release take time in proportion to the file's size: the text is kept once, names
// and values are pieces of it, and sections are found through a table of their case-folded names.
class TIniFile
{
public:
    enum class Encoding { Utf8, Utf16LE, Utf16BE };

    explicit TIniFile(const QString& path);

    QString ReadString(const QString& section, const QString& key, const QString& def = QString()) const;
    // A CR or LF inside the value is written as a blank, so a value can never start a new line.
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Writes the whole file back (also when nothing changed) and creates it when missing.
    void release();

    // The bytes release() would write.
    QByteArray serialize() const;
    Encoding encoding() const { return m_encoding; }
    const QString& fileName() const { return m_path; }

private:
    // Positions and counts are 32-bit (a file of 2^31 - 1 bytes or more is refused), so a
    // loaded object holds a few times the file's size, however short its lines.
    struct Span // a piece of m_text
    {
        qint32 pos = 0;
        qint32 len = 0;
    };
    struct Entry
    {
        Span key;
        Span value;
        qint32 next = -1;  // the section's next entry
        bool bare = false; // a line without "=": kept as written, never matched as a key
    };
    struct Section
    {
        Span name;
        qint32 first = -1; // entries, in file order
        qint32 last = -1;
    };

    QStringView view(Span s) const { return QStringView(m_text).mid(s.pos, s.len); }
    Span keep(const QString& text);
    void parse();
    void addEntry(Section& section, const Entry& entry);
    qint32 findSection(QStringView name) const;
    qint32 addSection(Span name);
    void growIndex();
    [[noreturn]] void tooLarge() const;

    QString m_path;
    Encoding m_encoding = Encoding::Utf8;
    QString m_text; // the file's text, then the names and values written since
    QList<Section> m_sections;
    QList<Entry> m_entries;
    QList<qint32> m_index; // open addressing on the case-folded section name; -1 is free
};
