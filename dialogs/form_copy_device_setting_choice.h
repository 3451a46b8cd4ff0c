#ifndef FORM_COPY_DEVICE_SETTING_CHOICE_H
#define FORM_COPY_DEVICE_SETTING_CHOICE_H

#include <QMetaType>

// The groups of settings a copy carries: 71 one-byte flags, one block per model family.
struct CopyDeviceChoice
{
    unsigned char flags[71] = {};
};
static_assert(sizeof(CopyDeviceChoice) == 71, "the choice record is 71 bytes");

Q_DECLARE_METATYPE(CopyDeviceChoice)

#endif
