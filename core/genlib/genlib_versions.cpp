/*
 * Compares firmware versions and rates a device's version against fixed per-model tables of
 * current and previous releases. It also checks and converts dotted version texts.
 */
#include "genlib_versions.h"

#include <QStringList>

bool GENLIB__IsFirmwareVersionAtLeast(uint8_t major, uint8_t minor, uint8_t patch,
                                      uint8_t requiredMajor, uint8_t requiredMinor,
                                      uint8_t requiredPatch, bool comparePatch)
{
    // Packs the version into one number, so that major outranks minor and minor outranks patch.
    // With patch, 2.5.0 gives 132352 and 2.4.9 gives 132105, so 2.5.0 is at least 2.4.9.
    uint32_t device = major * 65536u + minor * 256u;
    uint32_t required = requiredMajor * 65536u + requiredMinor * 256u;
    if (comparePatch) {
        device += patch;
        required += requiredPatch;
    }
    return required <= device;
}

uint8_t GENLIB__GetFirmwareVersionStatus(uint8_t major, uint8_t minor, uint8_t /*patch*/,
                                         uint16_t modelCode)
{
    // Versions as major * 256 + minor; a previous range with from > to is empty.
    struct StatusRow {
        uint16_t model;
        int current;
        int previousFrom;
        int previousTo;
    };
    static const StatusRow rows[] = {
        {16, 0x0205, 0x0100, 0x0204}, // Pado
        {17, 0x0201, 0x0200, 0x0200}, // Mesk
        {18, 0x0205, 0x0200, 0x0204}, // PemoV
        {19, 0x0201, 0x0200, 0x0200}, // Mavo
        {20, 0x0102, 0x0100, 0x0101}, // Bilo
        {21, 0x0100, 1, 0},           // Moru
        {22, 0x0102, 0x0101, 0x0101}, // Corv
        {24, 0x0104, 0x0103, 0x0103}, // Kenu
        {25, 0x0101, 0x0100, 0x0100}, // Pafe
        {28, 0x0101, 0x0100, 0x0100}, // Pava
    };
    const uint16_t tarm = 23;
    const uint16_t kebo = 27;
    // These two models are rated current for any version.
    if (modelCode == tarm || modelCode == kebo)
        return GENLIB_FIRMWARE_CURRENT;

    const int version = major * 256 + minor;
    for (const StatusRow &row : rows) {
        if (row.model != modelCode)
            continue;
        // The current version is tested before the previous range. For Pado, 2.3 is 0x0203 = 515,
        // inside 0x0100 to 0x0204, so it rates previous; 2.6 rates newer; 0.9 rates too old.
        if (version == row.current)
            return GENLIB_FIRMWARE_CURRENT;
        if (version >= row.previousFrom && version <= row.previousTo)
            return GENLIB_FIRMWARE_PREVIOUS;
        if (version > row.current)
            return GENLIB_FIRMWARE_NEWER;
        return GENLIB_FIRMWARE_TOO_OLD;
    }
    // Pilk and every unknown model: no version of theirs is known to this program.
    return GENLIB_FIRMWARE_NEWER;
}

bool GENLIB__ParseVersionString(const QString &text)
{
    // An empty part, as in "1..3", fails the conversion. "1.2" fails the count, and "1.2.300"
    // fails the range check.
    const QStringList parts = text.split('.');
    if (parts.size() != 3)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (!ok || value < 0 || value > 255)
            return false;
    }
    return true;
}

void GENLIB__VersionStringToBytes(const QString &text, unsigned char *bytes)
{
    const QStringList parts = text.split('.');
    for (int i = 0; i < 3; ++i) {
        const ushort value = i < parts.size() ? parts.at(i).toUShort(nullptr, 10) : 0;
        // The order is reversed: "2.5.1" gives the bytes 1, 5, 2. A value above 255 keeps only its
        // low byte, so 300 becomes 44.
        bytes[2 - i] = static_cast<unsigned char>(value & 0xFF);
    }
}
