#pragma once

#include <QString>
#include <QStringList>
#include <random>

// Writes a Database.pro of `count` realistic record cards: Italian names, towns and provinces,
// tax codes, telephone numbers, notes, about a quarter of the cards flagged, some attachments.
// The same seed gives the same file. Returns false when the file cannot be written.
namespace ArchiveGenerator {

bool write(const QString& path, int count, unsigned seed = 1);

} // namespace ArchiveGenerator

// The word lists behind the generated cards, for the other generators: surnames, first names,
// towns ("Town|PR"), streets and notes (the last one empty).
namespace GeneratorWords {

// The same seed gives the same draws.
class Random
{
public:
    explicit Random(unsigned seed) : m_engine(seed) {}
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    const QString& pick(const QStringList& list) { return list.at(upTo(int(list.size()))); }
    bool chance(int percent) { return upTo(100) < percent; }
    QString digits(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar('0' + upTo(10));
        return s;
    }
    QString letters(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar('A' + upTo(26));
        return s;
    }

private:
    std::mt19937 m_engine;
};

const QStringList& surnames();
const QStringList& names();
const QStringList& towns();
const QStringList& streets();
const QStringList& notes();
} // namespace GeneratorWords
