#include "platform/TIniFile.h"

#include "platform/Guard.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>

namespace {
QString decodeWith(QStringConverter::Encoding enc, const QByteArray& bytes, qsizetype skip)
{
    QStringDecoder decoder(enc, QStringDecoder::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes).sliced(skip));
}
} // namespace

TIniFile::TIniFile(const QString& path) : m_path(path)
{
    QFileInfo info(path);
    if (!info.exists())
        return;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw RuntimeError(QStringLiteral("Impossibile aprire il file \"%1\". %2")
                               .arg(QDir::toNativeSeparators(path),
                                    info.isDir() ? QStringLiteral("È una cartella.") : file.errorString()));
    const QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = decodeWith(QStringConverter::Utf8, bytes, 3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        m_encoding = Encoding::Utf16LE;
        text = decodeWith(QStringConverter::Utf16LE, bytes, 2);
    } else if (bytes.startsWith("\xFE\xFF")) {
        m_encoding = Encoding::Utf16BE;
        text = decodeWith(QStringConverter::Utf16BE, bytes, 2);
    } else {
        text = decodeWith(QStringConverter::Utf8, bytes, 0);
    }
    parse(text);
}

void TIniFile::parse(const QString& text)
{
    Section* current = nullptr;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start <= n) {
        qsizetype end = start;
        while (end < n && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        const QString line = Text::trim(text.mid(start, end - start));
        if (end < n && text.at(end) == QLatin1Char('\r') && end + 1 < n &&
            text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        start = end + 1;

        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = Text::trim(line.mid(1, line.size() - 2));
            current = findSection(name);
            if (!current) {
                m_sections.append({name, {}});
                current = &m_sections.last();
            }
            continue;
        }
        if (!current)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        Entry entry;
        if (eq < 0) {
            entry.key = line;
            entry.bare = true;
        } else {
            entry.key = Text::trim(line.left(eq));
            entry.value = Text::trim(line.mid(eq + 1));
        }
        current->entries.append(entry);
    }
}

TIniFile::Section* TIniFile::findSection(const QString& name)
{
    for (auto& s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const TIniFile::Section* TIniFile::findSection(const QString& name) const
{
    return const_cast<TIniFile*>(this)->findSection(name);
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    if (const Section* s = findSection(section))
        for (const auto& e : s->entries)
            if (!e.bare && e.key.compare(key, Qt::CaseInsensitive) == 0)
                return e.value;
    return def;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    QString clean = value;
    clean.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Section* s = findSection(section);
    if (!s) {
        m_sections.append({section, {}});
        s = &m_sections.last();
    }
    for (auto& e : s->entries) {
        if (!e.bare && e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e.key = key;
            e.value = clean;
            return;
        }
    }
    s->entries.append({key, clean});
}

QByteArray TIniFile::serialize() const
{
    QString text;
    for (const auto& s : m_sections) {
        text += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const auto& e : s.entries)
            text +=
                e.bare ? e.key + QLatin1Char('\n') : e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    switch (m_encoding) {
    case Encoding::Utf16LE: {
        QStringEncoder enc(QStringConverter::Utf16LE);
        return QByteArray("\xFF\xFE", 2) + QByteArray(enc.encode(text));
    }
    case Encoding::Utf16BE: {
        QStringEncoder enc(QStringConverter::Utf16BE);
        return QByteArray("\xFE\xFF", 2) + QByteArray(enc.encode(text));
    }
    case Encoding::Utf8:
        break;
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

void TIniFile::release()
{
    const QByteArray bytes = serialize();
    QSaveFile file(m_path);
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a short write (disk full, file size limit) shows at once and the
    // half-written copy is thrown away instead of replacing the file.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (ok && file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        ok = false;
    }
    ok = ok && file.commit();
    if (!ok)
        throw RuntimeError(QStringLiteral("Impossibile creare il file \"%1\". %2")
                               .arg(QDir::toNativeSeparators(m_path), file.errorString()));
}
