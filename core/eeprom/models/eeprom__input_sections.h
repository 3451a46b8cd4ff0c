#ifndef EEPROM__INPUT_SECTIONS_H
#define EEPROM__INPUT_SECTIONS_H

#include "eeprom__section_input_settings.h"

#include <memory>

// The two input sections (IN1, IN2) that a model object creates on the heap over its own image.
// They belong to that one image: a model's copy builds its own pair instead of copying these.
class eeprom__input_sections
{
public:
    static constexpr int COUNT = 2;

    eeprom__input_sections(unsigned char *image, uint32_t size, uint32_t baseIn1, uint32_t baseIn2);
    eeprom__input_sections(const eeprom__input_sections &) = delete;
    eeprom__input_sections &operator=(const eeprom__input_sections &) = delete;

    // Input 0 is IN1, input 1 is IN2; any other index gives nullptr.
    eeprom__section_input_settings *Get(int input) const;

private:
    std::unique_ptr<eeprom__section_input_settings> inputs[COUNT];
};

#endif
