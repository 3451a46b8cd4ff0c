#ifndef EEPROM_SECTION_H
#define EEPROM_SECTION_H

#include "eeprom__base.h"

#include <QHostAddress>

// View over one small settings block; offsets are relative to the block. Setters write only
// when the value differs and then raise content_changed, which the owning panel reads and clears.
class eeprom_section : public eeprom__base
{
public:
    eeprom_section(unsigned char *block, uint16_t blockSize);

    uint8_t GetByte(uint32_t offset) const;
    void SetByte(uint32_t offset, uint8_t value);
    uint16_t GetWord(uint32_t offset) const;
    void SetWord(uint32_t offset, uint16_t value);
    QHostAddress GetIpAddress(uint32_t offset) const;
    void SetIpAddress(uint32_t offset, const QHostAddress &address);

    bool content_changed;
};

#endif
