#ifndef EEPROM_IP_INTERFACE_TARM_H
#define EEPROM_IP_INTERFACE_TARM_H

#include "eeprom__base.h"

// The IP interface Tarm (model code 23): its 1024-byte image. Its settings blocks are read and
// written through the block sections, its base settings through the view. A copy holds its own image.
class Eeprom_Ip_Interface_Tarm final : public virtual eeprom__base
{
public:
    static constexpr uint32_t EEPROM_SIZE = 0x400;

    Eeprom_Ip_Interface_Tarm();
    Eeprom_Ip_Interface_Tarm(const Eeprom_Ip_Interface_Tarm &other);
    Eeprom_Ip_Interface_Tarm &operator=(const Eeprom_Ip_Interface_Tarm &other);
    ~Eeprom_Ip_Interface_Tarm();

private:
    unsigned char eeprom_image[EEPROM_SIZE] = {};
};

#endif
