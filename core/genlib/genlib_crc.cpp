/*
 * Computes the CRC bit by bit: each byte is folded into the register's top byte, then eight shifts
 * apply 0x1021 whenever bit 15 carries out.
 */
#include "genlib_crc.h"

uint16_t GENLIB__CalculateCrc16(uint16_t length, uint16_t initialValue, const unsigned char *data)
{
    uint16_t crc = initialValue;
    for (uint16_t i = 0; i < length; ++i) {
        crc ^= static_cast<uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021)
                                 : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}
