#pragma once

#include "archive/TSchedaDatabase.h"
#include "archive/TfrmDatabase.h"

#include <cstddef>

// The boxes and hidden labels of the record card, each with the record field it shows and saves.
namespace DatabaseCard {

// What a box does to its own text while the user types.
enum class Norm {
    None,
    UpperOnKey,        // trimmed and upper-cased after every key release
    UpperOnKeyAndExit, // the same, also when the box loses the focus
    TrimOnKeyAndExit,  // trimmed after every key release and when the box loses the focus
    Digits             // only digits and the editing keys get through
};

// Where a text lives in the record: byte offset and width of its field.
struct FieldRef
{
    std::size_t offset;
    int width;
};
#define FIELD(member)                                                                                        \
    FieldRef                                                                                                 \
    {                                                                                                        \
        offsetof(TSchedaDatabase, member), decltype(TSchedaDatabase::member)::width                          \
    }

// The twenty-two boxes of the card in the order of the record's fields; Return moves to the
// next row (the last row leads back to the first). Rows 1-14 are the field area's boxes.
struct BoxRow
{
    const char* name;
    FieldRef field;
    Norm norm;
    const char* caption; // contact boxes only: the fixed label above the box
    const char* frame;
};
inline constexpr BoxRow kBoxes[TfrmDatabase::boxCount] = {
    {"txtCampo01", FIELD(Campo01), Norm::None, nullptr, "effCampo01"},
    {"txtCampo02", FIELD(Campo02), Norm::None, nullptr, "effCampo02"},
    {"txtCampo03", FIELD(Campo03), Norm::None, nullptr, "effCampo03"},
    {"txtCampo04", FIELD(Campo04), Norm::None, nullptr, "effCampo04"},
    {"txtCampo05", FIELD(Campo05), Norm::None, nullptr, "effCampo05"},
    {"txtCampo06", FIELD(Campo06), Norm::None, nullptr, "effCampo06"},
    {"txtCampo07", FIELD(Campo07), Norm::None, nullptr, "effCampo07"},
    {"txtCampo08", FIELD(Campo08), Norm::None, nullptr, "effCampo08"},
    {"txtCampo09", FIELD(Campo09), Norm::None, nullptr, "effCampo09"},
    {"txtCampo10", FIELD(Campo10), Norm::None, nullptr, "effCampo10"},
    {"txtCampo11", FIELD(Campo11), Norm::None, nullptr, "effCampo11"},
    {"txtCampo12", FIELD(Campo12), Norm::None, nullptr, "effCampo12"},
    {"txtCampo13", FIELD(Campo13), Norm::None, nullptr, "effCampo13"},
    {"txtCampo14", FIELD(Campo14), Norm::None, nullptr, "effCampo14"},
    {"txtCliente", FIELD(Cliente), Norm::None, "Cognome e nome:", "effCliente"},
    {"txtIndirizzoRes", FIELD(IndirizzoRes), Norm::None, "Via e numero civico:", "effIndirizzoRes"},
    {"txtComuneRes", FIELD(ComuneRes), Norm::None, "Comune di residenza:", "effComuneRes"},
    {"txtProvRes", FIELD(ProvRes), Norm::UpperOnKeyAndExit, "Prov.", "effProvRes"},
    {"txtEmail", FIELD(Email), Norm::TrimOnKeyAndExit, "E-mail:", "effEmail"},
    {"txtRecapito", FIELD(Recapito), Norm::None, "Recapito preferenziale:", "effRecapito"},
    {"txtCodFisc", FIELD(CodFisc), Norm::UpperOnKey, "Codice fiscale:", "effCodFisc"},
    {"txtPartitaIva", FIELD(PartitaIva), Norm::Digits, "Partita IVA:", "effPartitaIva"},
};
inline constexpr int kFirstContact = 14;

// The hidden attachment labels and their fields.
struct HiddenRow
{
    const char* name;
    FieldRef field;
};
inline constexpr HiddenRow kHidden[6] = {
    {"lblFile01", FIELD(File01)}, {"lblFile02", FIELD(File02)}, {"lblFile03", FIELD(File03)},
    {"lblDesc01", FIELD(Desc01)}, {"lblDesc02", FIELD(Desc02)}, {"lblDesc03", FIELD(Desc03)},
};
#undef FIELD

inline QString loadField(const TSchedaDatabase& r, FieldRef f)
{
    return RecordTextCodec::load(reinterpret_cast<const unsigned char*>(&r) + f.offset, f.width);
}

inline void storeField(TSchedaDatabase& r, FieldRef f, const QString& text)
{
    RecordTextCodec::store(reinterpret_cast<unsigned char*>(&r) + f.offset, f.width, text);
}

} // namespace DatabaseCard
