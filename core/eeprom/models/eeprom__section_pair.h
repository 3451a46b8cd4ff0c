#ifndef EEPROM__SECTION_PAIR_H
#define EEPROM__SECTION_PAIR_H

#include <QDebug>

#include <cstdint>
#include <memory>

// Two sections of one kind (IN1 and IN2, or OUT1 and OUT2) that a model object creates on the heap
// over its own image. They belong to that one image: a copy of the model builds its own pair.
template <typename Section>
class eeprom__section_pair
{
public:
    static constexpr int COUNT = 2;

    eeprom__section_pair(unsigned char *image, uint32_t size, uint32_t base1, uint32_t base2)
        : sections{ std::make_unique<Section>(image, size, base1), std::make_unique<Section>(image, size, base2) }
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

#endif
