#ifndef GENLIB_MODELS_H
#define GENLIB_MODELS_H

#include <QString>
#include <cstdint>

// Image size given for a model code that no device model has: no image, so nothing can be
// copied past the end of a caller's buffer.
constexpr uint32_t GENLIB_UNKNOWN_MODEL_EEPROM_SIZE = 0;

// The model's name text; "NO_MODEL_FOUND" for an unknown code.
QString GENLIB__GetDeviceModelNameFromModelID(uint16_t modelCode);

// Size in bytes of the model's device image; GENLIB_UNKNOWN_MODEL_EEPROM_SIZE for an unknown code.
uint32_t GENLIB__GetEepromSizeFromModelID(uint16_t modelCode);

#endif
