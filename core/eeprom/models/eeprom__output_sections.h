#ifndef EEPROM__OUTPUT_SECTIONS_H
#define EEPROM__OUTPUT_SECTIONS_H

#include "eeprom__section_output_settings.h"

#include <memory>

// The two relay-output sections (OUT1, OUT2) that a model object creates on the heap over its own
// image. They belong to that one image: a model's copy builds its own pair instead of copying these.
class eeprom__output_sections
{
public:
    static constexpr int COUNT = 2;

    eeprom__output_sections(unsigned char *image, uint32_t size, uint32_t baseOut1, uint32_t baseOut2);
    eeprom__output_sections(const eeprom__output_sections &) = delete;
    eeprom__output_sections &operator=(const eeprom__output_sections &) = delete;

    // Output 0 is OUT1, output 1 is OUT2; any other index gives nullptr.
    eeprom__section_output_settings *Get(int output) const;

private:
    std::unique_ptr<eeprom__section_output_settings> outputs[COUNT];
};

#endif
