/*
 * Declares the Wiegand section as a view at a fixed base over an image it does not own, shared
 * virtually through eeprom__base.
 */
#ifndef EEPROM__SECTION_WIEGAND_SETTINGS_H
#define EEPROM__SECTION_WIEGAND_SETTINGS_H

#include "eeprom__base.h"

// Wiegand output of the keypad door panel.
class eeprom__section_wiegand_settings : protected virtual eeprom__base
{
public:
    eeprom__section_wiegand_settings(unsigned char *image, uint32_t size, uint32_t base);

    bool Get_WiegandSettings__Enabled() const;
    void Set_WiegandSettings__Enabled(bool enabled);

    uint32_t Get_WiegandSettings__PulseLength() const;
    void Set_WiegandSettings__PulseLength(uint32_t microseconds);

    uint32_t Get_WiegandSettings__DistanceBetweenPulses() const;
    void Set_WiegandSettings__DistanceBetweenPulses(uint32_t microseconds);

    uint8_t Get_WiegandSettings__BitsToSend() const;
    void Set_WiegandSettings__BitsToSend(uint8_t code);

    uint8_t Get_WiegandSettings__KeyLength() const;
    void Set_WiegandSettings__KeyLength(uint8_t code);

    uint8_t Get_WiegandSettings__LocalRelayToTrigID() const;
    void Set_WiegandSettings__LocalRelayToTrigID(uint8_t relay);

private:
    // Offsets from base: the enable byte at 0x00, the two dword timings at 0x04 and 0x08, and the
    // single-byte fields at 0x0C, 0x0E and 0x10, with gaps after the byte fields.
    static constexpr uint32_t OFFSET_ENABLED = 0x00;
    static constexpr uint32_t OFFSET_PULSE_LENGTH = 0x04;
    static constexpr uint32_t OFFSET_DISTANCE_BETWEEN_PULSES = 0x08;
    static constexpr uint32_t OFFSET_BITS_TO_SEND = 0x0C;
    static constexpr uint32_t OFFSET_KEY_LENGTH = 0x0E;
    static constexpr uint32_t OFFSET_LOCAL_RELAY_TO_TRIG = 0x10;

    // Set once by the constructor and added to every offset above.
    uint32_t base;
};

#endif
