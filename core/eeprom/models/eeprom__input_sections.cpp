/*
 * Builds the two input sections over one shared image at the given bases and returns them by
 * index; Get logs and returns nullptr for any index other than 0 or 1, so callers must check.
 */
#include "eeprom__input_sections.h"

#include <QDebug>

eeprom__input_sections::eeprom__input_sections(unsigned char *image, uint32_t size, uint32_t baseIn1,
                                               uint32_t baseIn2)
    : inputs{ std::make_unique<eeprom__section_input_settings>(image, size, baseIn1),
              std::make_unique<eeprom__section_input_settings>(image, size, baseIn2) }
{
}

eeprom__section_input_settings *eeprom__input_sections::Get(int input) const
{
    if (input < 0 || input >= COUNT) {
        qDebug() << "ERROR IN eeprom__input_sections::Get" << input;
        return nullptr;
    }
    return inputs[input].get();
}
