/*
 * Declares the input settings section; the same class serves each input, told apart only by the
 * base given to the constructor.
 */
#ifndef EEPROM__SECTION_INPUT_SETTINGS_H
#define EEPROM__SECTION_INPUT_SETTINGS_H

#include "eeprom__base.h"

// One input (IN1 or IN2) of a device.
class eeprom__section_input_settings : protected virtual eeprom__base
{
public:
    eeprom__section_input_settings(unsigned char *image, uint32_t size, uint32_t base);
    ~eeprom__section_input_settings();

    uint8_t Get_InputSettings__Mode() const;
    void Set_InputSettings__Mode(uint8_t mode);

    QString Get_InputSettings__Name() const;
    void Set_InputSettings__Name(const QString &name);

private:
    static constexpr uint32_t OFFSET_MODE = 0x00;
    // The name starts two bytes after the mode; the byte at 0x01 is not used by this class.
    static constexpr uint32_t OFFSET_NAME = 0x02;

    uint32_t base;
};

#endif
