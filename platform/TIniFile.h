#pragma once

#include <QList>
#include <QString>

// The in-memory INI object behind Rivavoza.ini and unins000.dll.
//
// Creation loads the whole file (a byte-order mark picks UTF-8, UTF-16 LE or UTF-16 BE, none
// means UTF-8). Section and key names match regardless of letter case. release() writes the
// whole file back in the encoding found at load (UTF-8 with BOM for a new file), LF line ends,
// one empty line after each section; comments, blank lines and lines before the first section
// are dropped. Failures throw RuntimeError with a message naming the file.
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
    struct Entry
    {
        QString key;
        QString value;
        bool bare = false; // a line without "=": kept as written, never matched as a key
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };

    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;
    void parse(const QString& text);

    QString m_path;
    Encoding m_encoding = Encoding::Utf8;
    QList<Section> m_sections;
};
