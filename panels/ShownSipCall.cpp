/*
 * Keeps a copy of an owner's record with the call it was shown for, and copies it back when a
 * later report names that call or is refused.
 */
#include "ShownSipCall.h"

#include <cstring>

void ShownSipCall::Take(uint8_t callType, const QString &target, const unsigned char *record, int size)
{
    this->callType = callType;
    this->target = target;
    bytes = record ? QByteArray(reinterpret_cast<const char *>(record), size) : QByteArray();
}

bool ShownSipCall::PutBack(uint8_t callType, const QString &target, bool valid, unsigned char *record) const
{
    // Call type 0 matches on type alone, whatever the target text.
    const bool shown = callType == this->callType && (callType == 0 || target == this->target);
    if (valid && !shown)
        return false;
    if (record)
        std::memcpy(record, bytes.constData(), size_t(bytes.size()));
    return true;
}
