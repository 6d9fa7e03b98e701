/*
 * Generates a binary file of TSchedaCliente records for the customer benchmarks, in the same way
 * as the archive generator. It reuses that generator's surnames, names, towns, streets and notes
 * through GeneratorWords and adds its own lists for the other fields. fill draws one record from
 * the shared Random, and write streams blocks of raw structs to the file. For one seed, the file's
 * records stay the same only while the order of the draws in fill does not change.
 */
#include "bench/CustomerGenerator.h"

#include "bench/ArchiveGenerator.h"
#include "customers/TSchedaCliente.h"

#include <QFile>
#include <QStringList>
#include <cstring>
#include <vector>

namespace {

const QStringList kOccupations = {"Impiegato",    "Libero professionista",
                                  "Commerciante", "Artigiano",
                                  "Insegnante",   "Medico",
                                  "Ingegnere",    "Pensionato",
                                  "Studente",     "Avvocato",
                                  "Geometra",     "Agricoltore",
                                  "Infermiera",   "Architetto",
                                  "Ristoratore",  "Farmacista"};
const QStringList kProducts = {"Caldaia a condensazione e manutenzione annuale",
                               "Impianto fotovoltaico con accumulo",
                               "Serramenti in legno",
                               "Climatizzatore dual split",
                               "Pompa di calore",
                               "Ristrutturazione bagno",
                               "Cappotto termico",
                               "Infissi in alluminio, zanzariere e tapparelle motorizzate",
                               "Cucina su misura",
                               "Assicurazione casa"};
const QStringList kZones = {"Centro", "Nord",      "Sud",       "Est",
                            "Ovest",  "Periferia", "Provincia", "Zona industriale"};
const QStringList kMatters = {
    "Preventivo da inviare entro fine mese.", "Attende la visita del tecnico per il sopralluogo.",
    "Fattura n. 118 non ancora saldata.",     "Chiede uno sconto sul secondo acquisto.",
    "Documenti d'identità da aggiornare.",    ""};
// A list of civil states private to this file, separate from the archive generator's list of the
// same name.
const QStringList kStates = {"Celibe", "Nubile", "Coniugato", "Coniugata", "Vedovo", "Separato"};

using GeneratorWords::Random;

// A note of any length up to the field's width, from the record archive's notes.
QString note(Random& rnd)
{
    QString text;
    // From zero to four notes, each followed by a space. Zero parts gives an empty text, and an
    // empty note adds only a space.
    const int parts = rnd.upTo(5);
    for (int i = 0; i < parts; ++i)
        text += rnd.pick(GeneratorWords::notes()) + QLatin1Char(' ');
    // Cuts the joined text to 250 characters. Two notes give "A B " with its trailing space,
    // unless the cut falls inside it.
    return text.left(250);
}

void fill(TSchedaCliente& r, int number, Random& rnd)
{
    // Zeroed first, so the card and attachment fields that are skipped stay zero bytes in the
    // file.
    std::memset(&r, 0, sizeof r);
    const QString surname = rnd.pick(GeneratorWords::surnames());
    const QString name = rnd.pick(GeneratorWords::names());
    const QStringList town = rnd.pick(GeneratorWords::towns()).split(QLatin1Char('|'));
    // Birth town and residence town are drawn separately, so they usually differ. Each keeps its
    // own province.
    const QStringList birthTown = rnd.pick(GeneratorWords::towns()).split(QLatin1Char('|'));
    r.Cliente.set(surname + QLatin1Char(' ') + name);
    // Day 1 to 28, month 1 to 12, year 1940 to 2004.
    r.DataNasc.set(QStringLiteral("%1/%2/%3")
                       .arg(1 + rnd.upTo(28), 2, 10, QLatin1Char('0'))
                       .arg(1 + rnd.upTo(12), 2, 10, QLatin1Char('0'))
                       .arg(1940 + rnd.upTo(65)));
    r.ComuneNasc.set(birthTown.at(0));
    r.ProvNasc.set(birthTown.at(1));
    r.Sesso.set(rnd.chance(50) ? QStringLiteral("M") : QStringLiteral("F"));
    // Unlike the archive's contact number, this one carries a word before the digits.
    r.Recapito.set(rnd.chance(60)
                       ? QStringLiteral("Cellulare 3") + rnd.digits(2) + QLatin1Char(' ') + rnd.digits(7)
                       : QStringLiteral("Ufficio 0") + rnd.digits(1) + QLatin1Char(' ') + rnd.digits(7));
    r.IndirizzoRes.set(rnd.pick(GeneratorWords::streets()) + QStringLiteral(", ") +
                       QString::number(1 + rnd.upTo(180)));
    r.ComuneRes.set(town.at(0));
    r.ProvRes.set(town.at(1));
    r.CapRes.set(rnd.digits(5));
    // About 30% get a customer-since year from 2000 to 2025 and their own record number.
    r.Estremi.set(rnd.chance(30)
                      ? QStringLiteral("Cliente dal %1, pratica %2").arg(2000 + rnd.upTo(26)).arg(number)
                      : QString());
    r.TelCasa.set(QStringLiteral("0") + rnd.digits(1) + QLatin1Char(' ') + rnd.digits(7));
    r.TelUff.set(rnd.chance(40) ? QStringLiteral("0") + rnd.digits(1) + QLatin1Char(' ') + rnd.digits(7)
                                : QString());
    r.TelCel.set(QStringLiteral("3") + rnd.digits(2) + QLatin1Char(' ') + rnd.digits(7));
    // The record number makes each generated address unique within the file. The name is only
    // lower-cased, so a name such as "Niccolò" keeps its accent.
    r.Email.set(name.toLower() + QLatin1Char('.') + QString::number(number) + QStringLiteral("@esempio.it"));
    r.CodFisc.set(rnd.letters(6) + rnd.digits(2) + rnd.letters(1) + rnd.digits(2) + rnd.letters(1) +
                  rnd.digits(3) + rnd.letters(1));
    // The card number and its expiry (month, then year 2026 to 2031) are set together in about 20%
    // of records, or neither is set.
    if (rnd.chance(20)) {
        r.Carta.set(rnd.digits(16));
        r.ScadeCarta.set(
            QStringLiteral("%1/%2").arg(1 + rnd.upTo(12), 2, 10, QLatin1Char('0')).arg(2026 + rnd.upTo(6)));
    }
    r.PartitaIva.set(rnd.chance(30) ? rnd.digits(11) : QString());
    // About half get "IT", 2 digits, a letter and 22 digits, 27 characters in all.
    r.Iban.set(rnd.chance(50) ? QStringLiteral("IT") + rnd.digits(2) + rnd.letters(1) + rnd.digits(22)
                              : QString());
    r.Documento.set(QStringLiteral("Carta d'identità ") + rnd.letters(2) + rnd.digits(7));
    r.Occupazione.set(rnd.pick(kOccupations));
    r.Civile.set(rnd.pick(kStates));
    r.Titoli.set(rnd.chance(40) ? QStringLiteral("Diploma di maturità") : QStringLiteral("Laurea"));
    r.Prodotti.set(rnd.pick(kProducts));
    r.Zona.set(rnd.pick(kZones));
    r.Questioni.set(rnd.pick(kMatters));
    r.Note.set(note(rnd));
    // About 30% are "Sì".
    r.Ricontatta.set(rnd.chance(30) ? QStringLiteral("Sì") : QStringLiteral("No"));
    if (rnd.chance(10)) {
        r.File01.set(QStringLiteral("/Users/utente/Documenti/Clienti/contratto_%1.pdf").arg(number));
        r.Desc01.set(QStringLiteral("Contratto firmato"));
    }
}

} // namespace

bool CustomerGenerator::write(const QString& path, int count, unsigned seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    Random rnd(seed);
    constexpr int block = 1024;
    std::vector<TSchedaCliente> records(block);
    // Blocks of 1024 records in one reused buffer. A short write returns false at once, with the
    // earlier blocks already in the file.
    for (int done = 0; done < count;) {
        const int n = std::min(block, count - done);
        for (int i = 0; i < n; ++i)
            fill(records[std::size_t(i)], done + i + 1, rnd);
        const qint64 bytes = qint64(n) * qint64(sizeof(TSchedaCliente));
        if (file.write(reinterpret_cast<const char*>(records.data()), bytes) != bytes)
            return false;
        done += n;
    }
    return file.flush();
}
