/*
 * Defines the byte layout of one Database.pro record, which RecordList and the card read directly
 * by offset.
 */
#pragma once

#include "platform/RecordFile.h"

#include <cstddef>

// One record card of Database.pro: twenty-nine text fields packed without gaps, 3,310 bytes.
#pragma pack(push, 1)
struct TSchedaDatabase
{
    RecordText<50> Campo01;
    RecordText<50> Campo02;
    RecordText<50> Campo03;
    RecordText<50> Campo04;
    RecordText<50> Campo05;
    RecordText<50> Campo06;
    RecordText<250> Campo07;
    RecordText<50> Campo08;
    RecordText<50> Campo09;
    RecordText<250> Campo10;
    RecordText<50> Campo11;
    RecordText<50> Campo12;
    RecordText<250> Campo13;
    RecordText<250> Campo14;
    RecordText<50> Cliente;
    RecordText<50> IndirizzoRes;
    RecordText<50> ComuneRes;
    RecordText<2> ProvRes;
    RecordText<50> Email;
    RecordText<50> Recapito;
    RecordText<16> CodFisc;
    RecordText<11> PartitaIva;
    RecordText<2> Segnala;
    RecordText<250> File01;
    RecordText<250> File02;
    RecordText<250> File03;
    RecordText<250> Desc01;
    RecordText<250> Desc02;
    RecordText<250> Desc03;
};
#pragma pack(pop)

// Each RecordText<N> takes N + 1 bytes. Campo07 follows six 50-wide fields, so it starts at 6 × 51
// = 306. The 29 widths total 3,281, and one extra byte for each field gives 3,310. The asserts
// stop the build if the layout shifts.
static_assert(sizeof(TSchedaDatabase) == 3310);
static_assert(offsetof(TSchedaDatabase, Campo07) == 306);
static_assert(offsetof(TSchedaDatabase, Cliente) == 1514);
static_assert(offsetof(TSchedaDatabase, ProvRes) == 1667);
static_assert(offsetof(TSchedaDatabase, Segnala) == 1801);
static_assert(offsetof(TSchedaDatabase, File01) == 1804);
static_assert(offsetof(TSchedaDatabase, Desc03) == 3059);
