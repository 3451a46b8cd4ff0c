/*
 * Builds the two output sections over one shared image at the given bases and returns them by
 * index; Get logs and returns nullptr for any index other than 0 or 1.
 */
#include "eeprom__output_sections.h"

#include <QDebug>

eeprom__output_sections::eeprom__output_sections(unsigned char *image, uint32_t size, uint32_t baseOut1,
                                                 uint32_t baseOut2)
    : outputs{ std::make_unique<eeprom__section_output_settings>(image, size, baseOut1),
               std::make_unique<eeprom__section_output_settings>(image, size, baseOut2) }
{
}

eeprom__section_output_settings *eeprom__output_sections::Get(int output) const
{
    if (output < 0 || output >= COUNT) {
        qDebug() << "ERROR IN eeprom__output_sections::Get" << output;
        return nullptr;
    }
    return outputs[output].get();
}
