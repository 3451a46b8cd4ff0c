#ifndef GENLIB_CASCADEFLATS_H
#define GENLIB_CASCADEFLATS_H

#include <QString>

// One flat of a door panel in cascade mode: a 68-byte record in an array indexed by flat.
// Byte 3 kind; from 4 sixteen u16 monitor masks (little-endian), from 36 sixteen call-flag bytes
// (bit 0 app call, bit 1 SIP call), from 52 sixteen ringing times in seconds.
const quint32 GENLIB_CASCADE_FLAT_SIZE = 68;
const int GENLIB_CASCADE_SLOTS = 16;

enum GENLIB_CascadeFlatType : quint8 {
    GENLIB_CASCADE_FLAT_EMPTY = 0,
    GENLIB_CASCADE_FLAT_STANDARD = 1,
    GENLIB_CASCADE_FLAT_ADVANCED = 2
};

// Slot and monitor numbers from 16 on lie outside the record: getters give false, setters write nothing.
quint8 GENLIB__CascadeFlat_GetType(const unsigned char *flats, quint32 flat);
void GENLIB__CascadeFlat_Clear(unsigned char *flats, quint32 flat);
void GENLIB__CascadeFlat_Init(unsigned char *flats, quint32 flat, quint8 monitorCount, quint8 ringingTime);
void GENLIB__CascadeFlat_InitAdvanced(unsigned char *flats, quint32 flat, quint8 monitorCount);
bool GENLIB__CascadeFlat_IsMonitorSet(const unsigned char *flats, quint32 flat, quint8 slot, quint8 monitor);
void GENLIB__CascadeFlat_SetMonitorBit(unsigned char *flats, quint32 flat, quint8 slot, quint8 monitor);
void GENLIB__CascadeFlat_ClearMonitorBit(unsigned char *flats, quint32 flat, quint8 slot, quint8 monitor);
bool GENLIB__CascadeFlat_GetAppCallEnabled(const unsigned char *flats, quint32 flat, quint8 slot);
void GENLIB__CascadeFlat_SetAppCallEnabled(unsigned char *flats, quint32 flat, quint8 slot);
void GENLIB__CascadeFlat_ClearAppCallEnabled(unsigned char *flats, quint32 flat, quint8 slot);
bool GENLIB__CascadeFlat_GetSipCallEnabled(const unsigned char *flats, quint32 flat, quint8 slot);
void GENLIB__CascadeFlat_SetSipCallEnabled(unsigned char *flats, quint32 flat, quint8 slot);
void GENLIB__CascadeFlat_ClearSipCallEnabled(unsigned char *flats, quint32 flat, quint8 slot);
QString GENLIB__CascadeFlat_GetRingingTime_Str(const unsigned char *flats, quint32 flat, quint8 slot);
void GENLIB__CascadeFlat_SetRingingTime_Str(unsigned char *flats, quint32 flat, quint8 slot, const QString &seconds);
void GENLIB__CascadeFlat_SetAllRingingTimes_Str(unsigned char *flats, quint32 flat, const QString &seconds);
// Removes monitor position 'monitor' from every slot; slots left without monitors and call flags go.
void GENLIB__CascadeFlat_Normalize(unsigned char *flats, quint32 flat, quint8 monitor);

// Shared by the accessors: the slot's call flags and the slot check.
bool GENLIB__CascadeFlat_IsSlotValid(quint8 slot, const char *functionName);
bool GENLIB__CascadeFlat_GetCallFlag(const unsigned char *flats, quint32 flat, quint8 slot, quint8 flag,
                                     const char *functionName);
void GENLIB__CascadeFlat_ChangeCallFlag(unsigned char *flats, quint32 flat, quint8 slot, quint8 flag, bool set,
                                        const char *functionName);
void GENLIB__CascadeFlat_ChangeMonitorBit(unsigned char *flats, quint32 flat, quint8 slot, quint8 monitor, bool set,
                                          const char *functionName);

#endif
