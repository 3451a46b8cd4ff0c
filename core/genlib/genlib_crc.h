#ifndef GENLIB_CRC_H
#define GENLIB_CRC_H

#include <cstdint>

// CRC-16 with polynomial 0x1021, most significant bit first, no reflection and no final
// exclusive-or. With an initial value of 0 this is CRC-16/XMODEM.
uint16_t GENLIB__CalculateCrc16(uint16_t length, uint16_t initialValue, const unsigned char *data);

#endif
