#ifndef EEPROM__SECTION_PAIR_H
#define EEPROM__SECTION_PAIR_H

#include "eeprom__section_input_settings.h"
#include "eeprom__section_output_settings.h"

#include <QDebug>
#include <memory>

// Two sections of one kind (IN1/IN2, OUT1/OUT2) that a model object creates on the heap over its
// own image. They belong to that one image: a model's copy builds its own pair instead of copying.
template <typename Section>
class eeprom__section_pair
{
public:
    static constexpr int COUNT = 2;

    eeprom__section_pair(unsigned char *image, uint32_t size, uint32_t baseFirst, uint32_t baseSecond)
        : sections{std::make_unique<Section>(image, size, baseFirst),
                   std::make_unique<Section>(image, size, baseSecond)}
    {
    }
    eeprom__section_pair(const eeprom__section_pair &) = delete;
    eeprom__section_pair &operator=(const eeprom__section_pair &) = delete;

    // Index 0 is the first section, 1 the second; any other index gives nullptr.
    Section *Get(int index) const
    {
        if (index < 0 || index >= COUNT) {
            qDebug() << "ERROR IN eeprom__section_pair::Get" << index;
            return nullptr;
        }
        return sections[index].get();
    }

private:
    std::unique_ptr<Section> sections[COUNT];
};

using eeprom__input_sections = eeprom__section_pair<eeprom__section_input_settings>;
using eeprom__output_sections = eeprom__section_pair<eeprom__section_output_settings>;

#endif
