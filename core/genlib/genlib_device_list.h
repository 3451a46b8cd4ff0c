#ifndef GENLIB_DEVICE_LIST_H
#define GENLIB_DEVICE_LIST_H

#include "DeviceLinkInfo.h"

#include <QString>

// Splits a list-item text "<ID> -  <description>" into the ID (0 when not a number) and
// at most 31 description bytes with a closing 0 byte; a text without the separator gives
// ID 0 and an empty description.
void GENLIB__GetDeviceIdAndDescriptionFromListText(quint16 *deviceId, char *description, const QString &text);

// Sorts by description, case-insensitive, then by a number written at the end (or the
// start) of every description, so that "Door 2" comes before "Door 10".
void GENLIB__SortDevicesList(DeviceLinkInfo *entries, quint32 count);

#endif
