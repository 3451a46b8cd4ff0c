#ifndef EEPROM_INTERCOM_KEBO_H
#define EEPROM_INTERCOM_KEBO_H

#include "Eeprom_VideoIntercom.h"

// The video intercom Kebo (model code 27): its 131072-byte image with its sections and its
// place on the ZqDorr bus.
// A copy holds its own image and sections; the sections of each object see only that object's bytes.
class Eeprom_Intercom_Kebo final : public virtual eeprom__base,
                                   public virtual Eeprom_VideoIntercom
{
public:
    static constexpr uint32_t EEPROM_SIZE = 0x20000;
    static constexpr uint32_t ADDRESS_ZQDORR_VIDEOPHONE_ADDRESS = 0x10000;
    static constexpr uint32_t ADDRESS_ZQDORR_EXTENSION_NUMBER = 0x10001;
    static constexpr uint8_t ZQDORR_VIDEOPHONE_ADDRESS_MIN = 1;
    static constexpr uint8_t ZQDORR_VIDEOPHONE_ADDRESS_MAX = 99;
    static constexpr uint8_t ZQDORR_EXTENSION_NUMBER_MIN = 1;
    static constexpr uint8_t ZQDORR_EXTENSION_NUMBER_MAX = 8;

    Eeprom_Intercom_Kebo();
    Eeprom_Intercom_Kebo(const Eeprom_Intercom_Kebo &other);
    Eeprom_Intercom_Kebo &operator=(const Eeprom_Intercom_Kebo &other);
    ~Eeprom_Intercom_Kebo() override;

    // Valid addresses are 1 to 99, extension numbers 1 to 8: other values are not written and read as 1.
    uint8_t Get_ZQDorr_VideophoneAddress() const;
    void Set_ZQDorr_VideophoneAddress(uint8_t address);
    uint8_t Get_ZQDorr_ExtensionNumber() const;
    void Set_ZQDorr_ExtensionNumber(uint8_t number);

private:
    unsigned char eeprom_image[EEPROM_SIZE] = {};
};

#endif
