/*
 * Lays out one customer record of the customer file byte for byte. The struct is packed to 1 with
 * thirty-six RecordText fields, and each field takes one byte more than its width: Cliente, of
 * width 50, spans bytes 0 to 50, and DataNasc starts at 51. The static_asserts fix the total of
 * 3,372 bytes and every offset, so a change of any width or any order fails to compile instead of
 * silently shifting the bytes. The card's showRecord callback copies sizeof(TSchedaCliente) bytes
 * from a raw record, and CustomerListCard reads fields by offsetof. Both therefore depend on this
 * layout matching the file.
 */
#pragma once

#include "platform/RecordFile.h"

#include <cstddef>

// One customer of Clienti.pro: thirty-six text fields packed without gaps, 3,372 bytes.
#pragma pack(push, 1)
struct TSchedaCliente
{
    RecordText<50> Cliente;
    RecordText<30> DataNasc;
    RecordText<50> ComuneNasc;
    RecordText<2> ProvNasc;
    RecordText<1> Sesso;
    RecordText<50> Recapito;
    RecordText<50> IndirizzoRes;
    RecordText<2> ProvRes;
    RecordText<50> ComuneRes;
    RecordText<5> CapRes;
    RecordText<250> Estremi;
    RecordText<30> TelCasa;
    RecordText<30> TelUff;
    RecordText<30> TelCel;
    RecordText<30> Fax;
    RecordText<50> Email;
    RecordText<16> CodFisc;
    RecordText<30> Carta;
    RecordText<30> ScadeCarta;
    RecordText<11> PartitaIva;
    RecordText<27> Iban;
    RecordText<120> Documento;
    RecordText<50> Occupazione;
    RecordText<50> Civile;
    RecordText<120> Titoli;
    RecordText<120> Prodotti;
    RecordText<50> Zona;
    RecordText<250> Questioni;
    RecordText<250> Note;
    // The recontact flag; CustomerList::toRecontact accepts only the trimmed text "Sì".
    RecordText<2> Ricontatta;
    RecordText<250> File01;
    RecordText<250> File02;
    RecordText<250> File03;
    RecordText<250> Desc01;
    RecordText<250> Desc02;
    RecordText<250> Desc03;
};
#pragma pack(pop)

// The last field, Desc03, starts at 3121 and takes 251 bytes, ending at 3372.
static_assert(sizeof(TSchedaCliente) == 3372);
static_assert(offsetof(TSchedaCliente, Cliente) == 0);
static_assert(offsetof(TSchedaCliente, DataNasc) == 51);
static_assert(offsetof(TSchedaCliente, ComuneNasc) == 82);
static_assert(offsetof(TSchedaCliente, ProvNasc) == 133);
// ProvNasc, of width 2, takes 3 bytes from 133, so Sesso starts at 136.
static_assert(offsetof(TSchedaCliente, Sesso) == 136);
static_assert(offsetof(TSchedaCliente, Recapito) == 138);
static_assert(offsetof(TSchedaCliente, IndirizzoRes) == 189);
static_assert(offsetof(TSchedaCliente, ProvRes) == 240);
static_assert(offsetof(TSchedaCliente, ComuneRes) == 243);
static_assert(offsetof(TSchedaCliente, CapRes) == 294);
static_assert(offsetof(TSchedaCliente, Estremi) == 300);
static_assert(offsetof(TSchedaCliente, TelCasa) == 551);
static_assert(offsetof(TSchedaCliente, TelUff) == 582);
static_assert(offsetof(TSchedaCliente, TelCel) == 613);
static_assert(offsetof(TSchedaCliente, Fax) == 644);
static_assert(offsetof(TSchedaCliente, Email) == 675);
static_assert(offsetof(TSchedaCliente, CodFisc) == 726);
static_assert(offsetof(TSchedaCliente, Carta) == 743);
static_assert(offsetof(TSchedaCliente, ScadeCarta) == 774);
static_assert(offsetof(TSchedaCliente, PartitaIva) == 805);
static_assert(offsetof(TSchedaCliente, Iban) == 817);
static_assert(offsetof(TSchedaCliente, Documento) == 845);
static_assert(offsetof(TSchedaCliente, Occupazione) == 966);
static_assert(offsetof(TSchedaCliente, Civile) == 1017);
static_assert(offsetof(TSchedaCliente, Titoli) == 1068);
static_assert(offsetof(TSchedaCliente, Prodotti) == 1189);
static_assert(offsetof(TSchedaCliente, Zona) == 1310);
static_assert(offsetof(TSchedaCliente, Questioni) == 1361);
static_assert(offsetof(TSchedaCliente, Note) == 1612);
static_assert(offsetof(TSchedaCliente, Ricontatta) == 1863);
static_assert(offsetof(TSchedaCliente, File01) == 1866);
static_assert(offsetof(TSchedaCliente, File02) == 2117);
static_assert(offsetof(TSchedaCliente, File03) == 2368);
static_assert(offsetof(TSchedaCliente, Desc01) == 2619);
static_assert(offsetof(TSchedaCliente, Desc02) == 2870);
static_assert(offsetof(TSchedaCliente, Desc03) == 3121);
