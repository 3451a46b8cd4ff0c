#ifndef QUELTREPORT_RECORDFIELD_H
#define QUELTREPORT_RECORDFIELD_H

#include "QueltReport.h"

// One field of a stored record (an action entry, an address-book row or an access-table row)
// as the report writes it.
struct QueltReport::RecordField
{
    enum Kind { U8, U16, U32, Ip, IpAndPort, Flag, Text, Utf8Text, SipClientComment };

    const char *name;
    uint16_t offset;
    Kind kind;
    uint16_t portOffset;     // IpAndPort: where the port lies
    uint16_t textSize = 0;   // texts: the field's size, 0 for the usual 128 bytes
};

#endif
