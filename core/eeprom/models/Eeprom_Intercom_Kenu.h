#ifndef EEPROM_INTERCOM_KENU_H
#define EEPROM_INTERCOM_KENU_H

#include "Eeprom_VideoIntercom.h"

// The video intercom Kenu (model code 24): its 131072-byte image with its sections.
// A copy holds its own image and sections; the sections of each object see only that object's bytes.
class Eeprom_Intercom_Kenu final : public virtual eeprom__base,
                                   public virtual Eeprom_VideoIntercom
{
public:
    static constexpr uint32_t EEPROM_SIZE = 0x20000;

    Eeprom_Intercom_Kenu();
    Eeprom_Intercom_Kenu(const Eeprom_Intercom_Kenu &other);
    Eeprom_Intercom_Kenu &operator=(const Eeprom_Intercom_Kenu &other);
    ~Eeprom_Intercom_Kenu() override;

private:
    unsigned char eeprom_image[EEPROM_SIZE] = {};
};

#endif
