/*
 * Reads and edits cascade-flat records stored one after another in a byte array. Each function
 * finds its record at flat × GENLIB_CASCADE_FLAT_SIZE, so the caller must keep flat inside the
 * array. A record holds a type byte at offset 3, then a little-endian 16-bit monitor mask for each
 * slot from 4, a call-flag byte for each slot from 36 and a ringing time for each slot from 52.
 * Slot and monitor indices pass through GENLIB__CascadeFlat_IsSlotValid, which logs the caller's
 * name; on failure the setter does nothing and the getter returns false or empty. Normalize
 * compacts the slots after a monitor is removed.
 */
#include "genlib_cascadeflats.h"

#include <QDebug>
#include <QtEndian>

#include <cstring>

namespace {
// Byte offsets inside one record and the two bits of the per-slot flag byte. The assertion below
// requires the ringing times to end the record.
const int genlibCascade_Type = 3;
const int genlibCascade_Masks = 4;
const int genlibCascade_Flags = 36;
const int genlibCascade_Times = 52;
const quint8 genlibCascade_AppCall = 0x01;
const quint8 genlibCascade_SipCall = 0x02;
const quint8 genlibCascade_DefaultTime = 20;
}

static_assert(genlibCascade_Times + GENLIB_CASCADE_SLOTS == int(GENLIB_CASCADE_FLAT_SIZE), "cascade flat layout");

bool GENLIB__CascadeFlat_IsSlotValid(quint8 slot, const char *functionName)
{
    // The same limit applies to slot numbers and to monitor numbers.
    if (slot < GENLIB_CASCADE_SLOTS)
        return true;
    qDebug("ERROR IN %s  %u", functionName, unsigned(slot));
    return false;
}

quint8 GENLIB__CascadeFlat_GetType(const unsigned char *flats, quint32 flat)
{
    // The product flat × size is computed in quint32.
    return flats[flat * GENLIB_CASCADE_FLAT_SIZE + genlibCascade_Type];
}

void GENLIB__CascadeFlat_Clear(unsigned char *flats, quint32 flat)
{
    // Zeroes the whole record, type byte included, so afterwards it reads as type 0.
    std::memset(flats + flat * GENLIB_CASCADE_FLAT_SIZE, 0, GENLIB_CASCADE_FLAT_SIZE);
}

void GENLIB__CascadeFlat_Init(unsigned char *flats, quint32 flat, quint8 monitorCount, quint8 ringingTime)
{
    unsigned char *record = flats + flat * GENLIB_CASCADE_FLAT_SIZE;
    std::memset(record, 0, GENLIB_CASCADE_FLAT_SIZE);
    record[genlibCascade_Type] = GENLIB_CASCADE_FLAT_STANDARD;
    // Slot i gets only monitor i (mask 1 << i), both call kinds and the given time. For example,
    // monitorCount 3 gives masks 0x0001, 0x0002 and 0x0004 in slots 0 to 2 and leaves the later
    // slots zero. A count above the slot count is capped.
    for (int i = 0; i < qMin<int>(monitorCount, GENLIB_CASCADE_SLOTS); ++i) {
        qToLittleEndian<quint16>(quint16(1u << i), record + genlibCascade_Masks + 2 * i);
        record[genlibCascade_Flags + i] = genlibCascade_AppCall | genlibCascade_SipCall;
        record[genlibCascade_Times + i] = ringingTime;
    }
}

void GENLIB__CascadeFlat_InitAdvanced(unsigned char *flats, quint32 flat, quint8 monitorCount)
{
    // Starts from the standard layout with the default time of 20. Then every slot's time is set
    // to 20, including slots beyond monitorCount, and the type is switched to advanced.
    GENLIB__CascadeFlat_Init(flats, flat, monitorCount, genlibCascade_DefaultTime);
    unsigned char *record = flats + flat * GENLIB_CASCADE_FLAT_SIZE;
    std::memset(record + genlibCascade_Times, genlibCascade_DefaultTime, GENLIB_CASCADE_SLOTS);
    record[genlibCascade_Type] = GENLIB_CASCADE_FLAT_ADVANCED;
}

bool GENLIB__CascadeFlat_IsMonitorSet(const unsigned char *flats, quint32 flat, quint8 slot, quint8 monitor)
{
    if (!GENLIB__CascadeFlat_IsSlotValid(slot, "GENLIB__CascadeFlat_IsMonitorSet")
        || !GENLIB__CascadeFlat_IsSlotValid(monitor, "GENLIB__CascadeFlat_IsMonitorSet"))
        return false;
    const quint16 mask =
        qFromLittleEndian<quint16>(flats + flat * GENLIB_CASCADE_FLAT_SIZE + genlibCascade_Masks + 2 * slot);
    // Returns the bit numbered monitor in that slot's mask.
    return (mask >> monitor) & 1;
}

void GENLIB__CascadeFlat_ChangeMonitorBit(unsigned char *flats, quint32 flat, quint8 slot, quint8 monitor, bool set,
                                          const char *functionName)
{
    // Both indices must pass; otherwise the mask stays unchanged.
    if (!GENLIB__CascadeFlat_IsSlotValid(slot, functionName) || !GENLIB__CascadeFlat_IsSlotValid(monitor, functionName))
        return;
    unsigned char *field = flats + flat * GENLIB_CASCADE_FLAT_SIZE + genlibCascade_Masks + 2 * slot;
    const quint16 bit = quint16(1u << monitor);
    const quint16 mask = qFromLittleEndian<quint16>(field);
    // Reads, changes and writes back the little-endian mask, so every other monitor bit is kept.
    qToLittleEndian<quint16>(set ? quint16(mask | bit) : quint16(mask & ~bit), field);
}

void GENLIB__CascadeFlat_SetMonitorBit(unsigned char *flats, quint32 flat, quint8 slot, quint8 monitor)
{
    GENLIB__CascadeFlat_ChangeMonitorBit(flats, flat, slot, monitor, true, "GENLIB__CascadeFlat_SetMonitorBit");
}

void GENLIB__CascadeFlat_ClearMonitorBit(unsigned char *flats, quint32 flat, quint8 slot, quint8 monitor)
{
    GENLIB__CascadeFlat_ChangeMonitorBit(flats, flat, slot, monitor, false, "GENLIB__CascadeFlat_ClearMonitorBit");
}

void GENLIB__CascadeFlat_ChangeCallFlag(unsigned char *flats, quint32 flat, quint8 slot, quint8 flag, bool set,
                                        const char *functionName)
{
    if (!GENLIB__CascadeFlat_IsSlotValid(slot, functionName))
        return;
    unsigned char &flags = flats[flat * GENLIB_CASCADE_FLAT_SIZE + genlibCascade_Flags + slot];
    // Only the given flag bits change; the slot's other flag stays as it was.
    flags = set ? quint8(flags | flag) : quint8(flags & ~flag);
}

bool GENLIB__CascadeFlat_GetCallFlag(const unsigned char *flats, quint32 flat, quint8 slot, quint8 flag,
                                     const char *functionName)
{
    // An invalid slot reads as false.
    return GENLIB__CascadeFlat_IsSlotValid(slot, functionName)
        && (flats[flat * GENLIB_CASCADE_FLAT_SIZE + genlibCascade_Flags + slot] & flag);
}

bool GENLIB__CascadeFlat_GetAppCallEnabled(const unsigned char *flats, quint32 flat, quint8 slot)
{
    return GENLIB__CascadeFlat_GetCallFlag(flats, flat, slot, genlibCascade_AppCall,
                                           "GENLIB__CascadeFlat_GetAppCallEnabled");
}

void GENLIB__CascadeFlat_SetAppCallEnabled(unsigned char *flats, quint32 flat, quint8 slot)
{
    GENLIB__CascadeFlat_ChangeCallFlag(flats, flat, slot, genlibCascade_AppCall, true,
                                       "GENLIB__CascadeFlat_SetAppCallEnabled");
}

void GENLIB__CascadeFlat_ClearAppCallEnabled(unsigned char *flats, quint32 flat, quint8 slot)
{
    GENLIB__CascadeFlat_ChangeCallFlag(flats, flat, slot, genlibCascade_AppCall, false,
                                       "GENLIB__CascadeFlat_ClearAppCallEnabled");
}

bool GENLIB__CascadeFlat_GetSipCallEnabled(const unsigned char *flats, quint32 flat, quint8 slot)
{
    return GENLIB__CascadeFlat_GetCallFlag(flats, flat, slot, genlibCascade_SipCall,
                                           "GENLIB__CascadeFlat_GetSipCallEnabled");
}

void GENLIB__CascadeFlat_SetSipCallEnabled(unsigned char *flats, quint32 flat, quint8 slot)
{
    GENLIB__CascadeFlat_ChangeCallFlag(flats, flat, slot, genlibCascade_SipCall, true,
                                       "GENLIB__CascadeFlat_SetSipCallEnabled");
}

void GENLIB__CascadeFlat_ClearSipCallEnabled(unsigned char *flats, quint32 flat, quint8 slot)
{
    GENLIB__CascadeFlat_ChangeCallFlag(flats, flat, slot, genlibCascade_SipCall, false,
                                       "GENLIB__CascadeFlat_ClearSipCallEnabled");
}

QString GENLIB__CascadeFlat_GetRingingTime_Str(const unsigned char *flats, quint32 flat, quint8 slot)
{
    if (!GENLIB__CascadeFlat_IsSlotValid(slot, "GENLIB__CascadeFlat_GetRingingTime_Str"))
        return QString();
    // An invalid slot gives an empty string, not "0".
    return QString::number(flats[flat * GENLIB_CASCADE_FLAT_SIZE + genlibCascade_Times + slot]);
}

void GENLIB__CascadeFlat_SetRingingTime_Str(unsigned char *flats, quint32 flat, quint8 slot, const QString &seconds)
{
    if (!GENLIB__CascadeFlat_IsSlotValid(slot, "GENLIB__CascadeFlat_SetRingingTime_Str"))
        return;
    // toUInt gives 0 for text that is not a number, and only the low byte is kept, so "300" stores
    // 44.
    flats[flat * GENLIB_CASCADE_FLAT_SIZE + genlibCascade_Times + slot] = quint8(seconds.toUInt() & 0xFF);
}

void GENLIB__CascadeFlat_SetAllRingingTimes_Str(unsigned char *flats, quint32 flat, const QString &seconds)
{
    // All slots get the same time. There is no slot index to check here, and the same low-byte
    // rule applies.
    std::memset(flats + flat * GENLIB_CASCADE_FLAT_SIZE + genlibCascade_Times, int(seconds.toUInt() & 0xFF),
                GENLIB_CASCADE_SLOTS);
}

// Rebuilds the record after a monitor is removed. In every mask, the bits above monitor move down
// one place and the monitor's own bit is dropped. Slots left with no monitor and no call flag are
// removed, and the later slots move up.
void GENLIB__CascadeFlat_Normalize(unsigned char *flats, quint32 flat, quint8 monitor)
{
    unsigned char *record = flats + flat * GENLIB_CASCADE_FLAT_SIZE;
    unsigned char normalized[GENLIB_CASCADE_FLAT_SIZE] = {};
    // The first four bytes, including the type at offset 3, are copied unchanged. Everything else
    // starts at zero, except the times, which start at 20 so that freed slots end with the
    // default.
    std::memcpy(normalized, record, genlibCascade_Masks);
    std::memset(normalized + genlibCascade_Times, genlibCascade_DefaultTime, GENLIB_CASCADE_SLOTS);
    // A monitor at or past the slot count removes nothing: below covers all 16 mask bits, so each
    // mask is kept as it is.
    const quint32 below = monitor >= GENLIB_CASCADE_SLOTS ? 0xFFFFu : (1u << monitor) - 1;
    int kept = 0;
    for (int s = 0; s < GENLIB_CASCADE_SLOTS; ++s) {
        const quint32 oldMask = qFromLittleEndian<quint16>(record + genlibCascade_Masks + 2 * s);
        const quint16 newMask = quint16((oldMask & below) | ((oldMask >> 1) & ~below));
        const quint8 flags = record[genlibCascade_Flags + s];
        // With monitor 1, mask 0x0006 becomes 0x0002. Mask 0x0002 becomes 0, and when the slot has
        // no call flags it is dropped.
        if (newMask == 0 && (flags & (genlibCascade_AppCall | genlibCascade_SipCall)) == 0)
            continue;
        qToLittleEndian<quint16>(newMask, normalized + genlibCascade_Masks + 2 * kept);
        normalized[genlibCascade_Flags + kept] = flags;
        normalized[genlibCascade_Times + kept] = record[genlibCascade_Times + s];
        ++kept;
    }
    // The record is built in a separate buffer and copied back once, so every slot is read from
    // the unchanged record.
    std::memcpy(record, normalized, GENLIB_CASCADE_FLAT_SIZE);
}
