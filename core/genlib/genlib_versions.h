#ifndef GENLIB_VERSIONS_H
#define GENLIB_VERSIONS_H

#include <QString>
#include <cstdint>

// Firmware status of a device, as given by GENLIB__GetFirmwareVersionStatus.
enum GENLIB_FirmwareStatus : uint8_t {
    GENLIB_FIRMWARE_TOO_OLD = 0,
    GENLIB_FIRMWARE_NEWER = 1,
    GENLIB_FIRMWARE_CURRENT = 2,
    GENLIB_FIRMWARE_PREVIOUS = 3
};

// True when the device version is equal to or above the required one; without comparePatch
// the patch bytes of both versions are ignored.
bool GENLIB__IsFirmwareVersionAtLeast(uint8_t major, uint8_t minor, uint8_t patch,
                                      uint8_t requiredMajor, uint8_t requiredMinor,
                                      uint8_t requiredPatch, bool comparePatch);

// Status (GENLIB_FirmwareStatus) of a firmware version on a model; the patch byte is not used.
uint8_t GENLIB__GetFirmwareVersionStatus(uint8_t major, uint8_t minor, uint8_t patch,
                                         uint16_t modelCode);

// True when the text is three decimal numbers from 0 to 255 separated by dots.
bool GENLIB__ParseVersionString(const QString &text);

// Writes the version text "major.minor.patch" as the three bytes patch, minor, major.
// A part that is missing or does not convert gives 0.
void GENLIB__VersionStringToBytes(const QString &text, unsigned char *bytes);

#endif
