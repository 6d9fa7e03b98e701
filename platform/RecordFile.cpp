/*
 * Stores fixed-size records in one file, addressed by index, and packs text fields as a length
 * byte followed by CP1252 bytes. Every open, read and write checks its index and its I/O result
 * and throws a RecordFileError naming the operation, the file and the reason.
 */
#include "platform/RecordFile.h"

#include "platform/Cp1252.h"
#include "platform/FieldText.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

void RecordTextCodec::store(unsigned char* field, int width, const QString& text)
{
    const QByteArray bytes = Cp1252::encode(Text::trim(text));
    // Text is cut to width bytes and its length goes in the first byte, so the length stored is at
    // most width, which has to fit in one byte.
    const int length = int(qMin<qsizetype>(bytes.size(), width));
    field[0] = static_cast<unsigned char>(length);
    std::memcpy(field + 1, bytes.constData(), length);
}

QString RecordTextCodec::load(const unsigned char* field, int width)
{
    const std::string_view text = FieldText::trimmed(field, width);
    return Cp1252::decode(text.data(), qsizetype(text.size()));
}

RecordFile::RecordFile(const QString& path, qint64 recordSize) : m_file(path), m_recordSize(recordSize)
{
    const QFileInfo info(path);
    if (info.exists()) {
        // ExistingOnly and NewOnly make the open fail, rather than switch case, if the file
        // appears or vanishes after the exists check; a folder of that name counts as an opening
        // failure.
        if (info.isDir() || !m_file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            fail(QStringLiteral("apertura"));
    } else if (!m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly)) {
        fail(QStringLiteral("creazione"));
    }
}

void RecordFile::fail(const QString& what) const
{
    fail(what, m_file.errorString());
}

void RecordFile::fail(const QString& what, const QString& reason) const
{
    throw RecordFileError(QStringLiteral("Errore di %1 del file \"%2\". %3")
                              .arg(what, QDir::toNativeSeparators(m_file.fileName()), reason));
}

qint64 RecordFile::records() const
{
    return m_file.size() / m_recordSize;
}

qint32 RecordFile::count() const
{
    const qint64 n = records();
    if (n > largestNumber)
        fail(QStringLiteral("lettura"),
             QStringLiteral("Il file contiene più record di quanti se ne possano numerare."));
    return static_cast<qint32>(n);
}

void RecordFile::read(qint32 index, void* record)
{
    if (index < 0 || index >= count() || !m_file.seek(qint64(index) * m_recordSize) ||
        m_file.read(static_cast<char*>(record), m_recordSize) != m_recordSize)
        fail(QStringLiteral("lettura"));
}

void RecordFile::write(qint32 index, const void* record)
{
    if (index == largestNumber) // the record after it would have no number
        fail(QStringLiteral("scrittura"),
             QStringLiteral("Il file ha raggiunto il numero massimo di record."));
    // index may equal count, which appends one record; any index beyond it would leave a gap and
    // fails. Each write is flushed before it returns.
    if (index < 0 || index > count() || !m_file.seek(qint64(index) * m_recordSize) ||
        m_file.write(static_cast<const char*>(record), m_recordSize) != m_recordSize || !m_file.flush())
        fail(QStringLiteral("scrittura"));
}

qint32 RecordFile::readBlock(qint32 index, qint32 maxRecords, QByteArray& buffer)
{
    // Clamped to the records left from index and never negative: with 10 records, index 8 and
    // maxRecords 5 give 2, while index 12 gives 0 and an empty buffer.
    const qint32 available = qMax(0, qMin(maxRecords, count() - index));
    buffer.resize(qint64(available) * m_recordSize);
    if (available == 0)
        return 0;
    if (!m_file.seek(qint64(index) * m_recordSize) ||
        m_file.read(buffer.data(), buffer.size()) != buffer.size())
        fail(QStringLiteral("lettura"));
    return available;
}

void RecordFile::close()
{
    m_file.close();
}
