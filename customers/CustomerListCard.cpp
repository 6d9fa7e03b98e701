/*
 * Reads one customer from the customer file by its 1-based number and writes it into either the
 * customer card or the record card. readCustomer opens the file through subApriClienti, reads the
 * record at zero-based index number - 1, and turns a bad number or any standard exception into an
 * empty result, so both load functions silently do nothing when the read fails. loadIntoRecordCard
 * copies only the fields listed in kContacts, decoding each from the record's raw bytes at its
 * offset and width.
 */
#include "customers/CustomerListCard.h"

#include "archive/TfrmDatabase.h"
#include "customers/CustomerFile.h"
#include "customers/TfrmClienti.h"
#include "shell/Globals.h"

#include <QComboBox>
#include <QLineEdit>
#include <cstddef>
#include <exception>
#include <optional>

namespace {

// Customer number `number`, or nothing when it cannot be read.
std::optional<TSchedaCliente> readCustomer(qint32 number)
{
    // Numbers are 1-based: 0 and negatives are rejected before the file is opened.
    if (number <= 0)
        return std::nullopt;
    try {
        RecordFile file = subApriClienti();
        // A number past the last record, such as 12 in an 11-record file, gives nothing instead of
        // a read beyond the end.
        if (number > file.count())
            return std::nullopt;
        TSchedaCliente record;
        readRecord(file, number - 1, record);
        file.close();
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The record card's contact boxes and the customer fields copied into them, in writing order.
struct ContactRow
{
    const char* control;
    std::size_t offset;
    int width;
};
// FIELD expands to two initializers, the byte offset and the RecordText width; FIELD(ProvRes), for
// instance, gives 240 and 2 by the layout's static_asserts.
#define FIELD(member) offsetof(TSchedaCliente, member), decltype(TSchedaCliente::member)::width
constexpr ContactRow kContacts[] = {
    {"txtCliente", FIELD(Cliente)},     {"txtIndirizzoRes", FIELD(IndirizzoRes)},
    {"txtComuneRes", FIELD(ComuneRes)}, {"txtProvRes", FIELD(ProvRes)},
    {"txtEmail", FIELD(Email)},         {"txtRecapito", FIELD(Recapito)},
    {"txtCodFisc", FIELD(CodFisc)},     {"txtPartitaIva", FIELD(PartitaIva)},
};
#undef FIELD

// The edit box of a record card control; of the editable province combo, its text box.
QLineEdit* textBox(QWidget* card, const char* name)
{
    // A missing control gives null, and qobject_cast of null is null, so that row is skipped.
    QWidget* control = card->findChild<QWidget*>(QString::fromLatin1(name));
    // lineEdit() is null for a non-editable combo, in which case nothing is written to it.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

} // namespace

void CustomerListCard::loadIntoCustomerCard(qint32 number)
{
    if (!frmClienti)
        return;
    if (const std::optional<TSchedaCliente> record = readCustomer(number))
        frmClienti->subCaricaCliente(*record, number);
}

void CustomerListCard::loadIntoRecordCard(qint32 number)
{
    if (!frmDatabase)
        return;
    const std::optional<TSchedaCliente> record = readCustomer(number);
    if (!record)
        return;
    // The kContacts offsets index straight into these bytes, which works because TSchedaCliente is
    // packed.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&*record);
    for (const ContactRow& row : kContacts) {
        if (QLineEdit* box = textBox(frmDatabase, row.control)) {
            box->setText(RecordTextCodec::load(bytes + row.offset, row.width));
            // Putting the cursor at 0 shows the start of a text longer than the box.
            box->setCursorPosition(0);
        }
    }
}
