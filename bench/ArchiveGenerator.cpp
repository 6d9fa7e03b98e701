/*
 * Generates a binary record archive for the benchmarks. fill writes one TSchedaDatabase from
 * seeded draws, write streams blocks of those structs straight into the file, and the
 * GeneratorWords accessors share the word lists with the customer generator. The records come out
 * identical for the same seed only if fill keeps the order of its draws, because every draw moves
 * the one shared engine. Adding, removing or reordering a draw changes every record after it.
 */
#include "bench/ArchiveGenerator.h"

#include "archive/TSchedaDatabase.h"

#include <QFile>
#include <QStringList>
#include <cstring>
#include <random>
#include <vector>

namespace {

const QStringList kSurnames = {
    "Rossi",      "Russo",      "Ferrari",   "Esposito",   "Bianchi",   "Romano",    "Colombo",   "Ricci",
    "Marino",     "Greco",      "Bruno",     "Gallo",      "Conti",     "De Luca",   "Mancini",   "Costa",
    "Giordano",   "Rizzo",      "Lombardi",  "Moretti",    "Barbieri",  "Fontana",   "Santoro",   "Mariani",
    "Rinaldi",    "Caruso",     "Ferrara",   "Galli",      "Martini",   "Leone",     "Longo",     "Gentile",
    "Martinelli", "Vitale",     "Serra",     "Coppola",    "De Santis", "D'Angelo",  "Marchetti", "Parisi",
    "Villa",      "Conte",      "Ferraro",   "Fabbri",     "Marini",    "Grasso",    "Valentini", "Messina",
    "Sala",       "De Angelis", "Gatti",     "Pellegrini", "Palumbo",   "Sanna",     "Farina",    "Monti",
    "Cattaneo",   "Morelli",    "Amato",     "Silvestri",  "Testa",     "Carbone",   "Benedetti", "Barone",
    "Rossetti",   "Caputo",     "Montanari", "Guerra",     "Palmieri",  "Bernardi",  "Fiore",     "De Rosa",
    "Bellini",    "Basile",     "Riva",      "Donati",     "Piras",     "Battaglia", "Sartori",   "Neri",
    "Milani",     "Pagano",     "Ruggiero",  "Sorrentino", "D'Amico",   "Orlando",   "Negri",     "Nicolò"};
const QStringList kNames = {
    "Marco",   "Giuseppe", "Giovanni", "Antonio",   "Mario",   "Luigi",    "Francesco", "Alessandro",
    "Andrea",  "Luca",     "Paolo",    "Stefano",   "Roberto", "Matteo",   "Davide",    "Niccolò",
    "Lorenzo", "Simone",   "Federico", "Riccardo",  "Maria",   "Anna",     "Giulia",    "Francesca",
    "Chiara",  "Sara",     "Laura",    "Valentina", "Elena",   "Alessia",  "Martina",   "Silvia",
    "Paola",   "Federica", "Giorgia",  "Elisa",     "Ilaria",  "Beatrice", "Lucia",     "Carla"};
// Each entry is "Town|PR"; fill splits it at the bar and expects exactly two parts, town first.
const QStringList kTowns = {"Milano|MI",
                            "Roma|RM",
                            "Napoli|NA",
                            "Torino|TO",
                            "Palermo|PA",
                            "Genova|GE",
                            "Bologna|BO",
                            "Firenze|FI",
                            "Bari|BA",
                            "Catania|CT",
                            "Venezia|VE",
                            "Verona|VR",
                            "Messina|ME",
                            "Padova|PD",
                            "Trieste|TS",
                            "Brescia|BS",
                            "Parma|PR",
                            "Taranto|TA",
                            "Prato|PO",
                            "Modena|MO",
                            "Reggio Calabria|RC",
                            "Reggio Emilia|RE",
                            "Perugia|PG",
                            "Livorno|LI",
                            "Ravenna|RA",
                            "Cagliari|CA",
                            "Foggia|FG",
                            "Rimini|RN",
                            "Salerno|SA",
                            "Ferrara|FE",
                            "Sassari|SS",
                            "Latina|LT",
                            "Monza|MB",
                            "Siracusa|SR",
                            "Pescara|PE",
                            "Bergamo|BG",
                            "Forlì|FC",
                            "Trento|TN",
                            "Vicenza|VI",
                            "Terni|TR",
                            "Bolzano|BZ",
                            "Novara|NO",
                            "Piacenza|PC",
                            "Ancona|AN",
                            "Arezzo|AR",
                            "Udine|UD",
                            "Lecce|LE",
                            "Como|CO",
                            "Città di Castello|PG",
                            "Sant'Agata di Militello|ME",
                            "Cinisello Balsamo|MI",
                            "San Donà di Piave|VE"};
const QStringList kStreets = {
    "Via Roma",         "Via Garibaldi",    "Corso Vittorio Emanuele",   "Via Mazzini",
    "Piazza del Duomo", "Via Dante",        "Viale della Repubblica",    "Via Cavour",
    "Via Verdi",        "Via XX Settembre", "Via San Francesco d'Assisi"};
const QStringList kKinds = {"Contratto di fornitura",
                            "Preventivo",
                            "Fattura",
                            "Consulenza tecnica",
                            "Pratica edilizia",
                            "Sinistro",
                            "Ordine",
                            "Reclamo",
                            "Garanzia",
                            "Noleggio",
                            "Manutenzione programmata"};
const QStringList kSubjects = {
    "Caldaia a condensazione",   "Impianto fotovoltaico", "Serramenti in legno",
    "Climatizzatore dual split", "Pompa di calore",       "Ristrutturazione bagno",
    "Tetto e grondaie",          "Cappotto termico",      "Infissi in alluminio",
    "Impianto elettrico",        "Cucina su misura",      "Pavimento in gres porcellanato"};
const QStringList kStates = {"Aperta", "Chiusa", "In attesa", "Sospesa", "Da verificare", "Archiviata"};
// The empty last note lets a drawn note come out blank.
const QStringList kNotes = {"Il cliente chiede di essere richiamato nel pomeriggio, dopo le 15.",
                            "Sopralluogo eseguito; in attesa della conferma del preventivo.",
                            "Documentazione completa, consegnata in originale all'ufficio tecnico.",
                            "Pagamento in tre rate; la seconda scade a fine mese.",
                            "Materiale ordinato al fornitore, consegna prevista entro due settimane.",
                            ""};

using GeneratorWords::Random;

// Makes the name parts of an address plain for the names in these lists. Example: "D'Angelo"
// becomes "dangelo", "De Luca" becomes "deluca" and "Nicolò" becomes "nicolo".
QString asciiLower(QString s)
{
    s.replace(QStringLiteral("ò"), QStringLiteral("o"));
    s.replace(QStringLiteral("'"), QString());
    s.replace(QStringLiteral(" "), QString());
    return s.toLower();
}

// Draws one record. number is the 1-based position in the file and appears in Campo01 and in the
// attachment path.
void fill(TSchedaDatabase& r, int number, Random& rnd)
{
    // Zeroes the whole struct first, so any field this function does not set is written to the
    // file as zero bytes. For example, File01 and Desc01 stay zero in the records without an
    // attachment.
    std::memset(&r, 0, sizeof r);
    const QString surname = rnd.pick(kSurnames);
    const QString name = rnd.pick(kNames);
    // The town is drawn once so that ComuneRes and ProvRes always come from the same entry.
    const QStringList town = rnd.pick(kTowns).split(QLatin1Char('|'));
    r.Campo01.set(rnd.pick(kKinds) + QStringLiteral(" n. ") + QString::number(number));
    r.Campo02.set(rnd.pick(kSubjects));
    r.Campo03.set(rnd.pick(kStates));
    // Day 1 to 28, so the date exists in every month; month 1 to 12; year 2015 to 2025. Draws of
    // 4, 0 and 3 give "05/01/2018".
    r.Campo04.set(QStringLiteral("%1/%2/%3")
                      .arg(1 + rnd.upTo(28), 2, 10, QLatin1Char('0'))
                      .arg(1 + rnd.upTo(12), 2, 10, QLatin1Char('0'))
                      .arg(2015 + rnd.upTo(11)));
    // Whole part 100 to 20099 with two drawn decimals. Draws of 250 and then "07" give "350,07 €".
    r.Campo05.set(QStringLiteral("%1,%2 €").arg(100 + rnd.upTo(20000)).arg(rnd.digits(2)));
    // Two letters and five digits, for example "Rif. KD-04719".
    r.Campo06.set(QStringLiteral("Rif. ") + rnd.letters(2) + QLatin1Char('-') + rnd.digits(5));
    r.Campo07.set(rnd.pick(kNotes));
    // In these ternaries the chance is drawn first, and the other draws happen only on the branch
    // taken. So the number of draws per record varies, and that variation is part of what the seed
    // reproduces.
    r.Campo08.set(rnd.chance(50) ? QStringLiteral("Agente: ") + rnd.pick(kNames) : QString());
    r.Campo09.set(rnd.chance(30) ? QStringLiteral("Priorità alta") : QString());
    // About one card in five gets two notes joined by a space. Either note may be the empty one.
    r.Campo10.set(rnd.chance(20) ? rnd.pick(kNotes) + QLatin1Char(' ') + rnd.pick(kNotes) : QString());
    r.Cliente.set(surname + QLatin1Char(' ') + name);
    r.IndirizzoRes.set(rnd.pick(kStreets) + QStringLiteral(", ") + QString::number(1 + rnd.upTo(180)));
    r.ComuneRes.set(town.at(0));
    r.ProvRes.set(town.at(1));
    // Both parts go through asciiLower, so the address holds no spaces, apostrophes or ò.
    r.Email.set(asciiLower(name) + QLatin1Char('.') + asciiLower(surname) + QStringLiteral("@esempio.it"));
    // 60% get a number like "3xx xxxxxxx", the rest one like "0x xxxxxxx".
    r.Recapito.set(rnd.chance(60) ? QStringLiteral("3") + rnd.digits(2) + QLatin1Char(' ') + rnd.digits(7)
                                  : QStringLiteral("0") + rnd.digits(1) + QLatin1Char(' ') + rnd.digits(7));
    // Sixteen characters in the tax code's pattern of letters and digits: 6 letters, 2 digits, a
    // letter, 2 digits, a letter, 3 digits and a letter.
    r.CodFisc.set(rnd.letters(6) + rnd.digits(2) + rnd.letters(1) + rnd.digits(2) + rnd.letters(1) +
                  rnd.digits(3) + rnd.letters(1));
    r.PartitaIva.set(rnd.chance(30) ? rnd.digits(11) : QString());
    // About 25% are "Sì", the value the flagged list selects.
    r.Segnala.set(rnd.chance(25) ? QStringLiteral("Sì") : QStringLiteral("No"));
    // About one record in ten gets an attachment path that carries its own number.
    if (rnd.chance(10)) {
        r.File01.set(QStringLiteral("/Users/utente/Documenti/Pratiche/pratica_%1.pdf").arg(number));
        r.Desc01.set(QStringLiteral("Copia firmata della pratica"));
    }
}

} // namespace

// The file is truncated first, so a count of zero or less leaves it empty. The result is then
// whatever flush returns.
bool ArchiveGenerator::write(const QString& path, int count, unsigned seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    Random rnd(seed);
    // Records are built 1024 at a time in one reused buffer and written with a single call per
    // block. For count 2500 the blocks hold 1024, 1024 and 452 records, numbered 1 to 2500.
    constexpr int block = 1024;
    std::vector<TSchedaDatabase> records(block);
    for (int done = 0; done < count;) {
        const int n = std::min(block, count - done);
        for (int i = 0; i < n; ++i)
            fill(records[std::size_t(i)], done + i + 1, rnd);
        const qint64 bytes = qint64(n) * qint64(sizeof(TSchedaDatabase));
        // The structs' raw bytes are the file format. A short write stops at once with false and
        // leaves the blocks already written in the file.
        if (file.write(reinterpret_cast<const char*>(records.data()), bytes) != bytes)
            return false;
        done += n;
    }
    return file.flush();
}

// ---- the word lists, shared with the customer generator ------------------------------------

const QStringList& GeneratorWords::surnames()
{
    // Each accessor returns a reference to the same file-level list that fill draws from, so both
    // generators use identical words.
    return kSurnames;
}
const QStringList& GeneratorWords::names()
{
    return kNames;
}
const QStringList& GeneratorWords::towns()
{
    return kTowns;
}
const QStringList& GeneratorWords::streets()
{
    return kStreets;
}
const QStringList& GeneratorWords::notes()
{
    return kNotes;
}
