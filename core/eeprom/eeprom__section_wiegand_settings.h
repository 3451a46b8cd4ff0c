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
    enum Offset : uint32_t {
        Enabled = 0x00,
        PulseLength = 0x04,
        DistanceBetweenPulses = 0x08,
        BitsToSend = 0x0C,
        KeyLength = 0x0E,
        LocalRelayToTrig = 0x10
    };

    uint32_t base;
};

#endif
