/*
 * Plain getters and setters for the two global times; each setter narrows its int to 16 bits, so a
 * value of 70000 reads back as 4464.
 */
#include "devicesglobalparams.h"

void DevicesGlobalParams::Set_CallingMaxTime(int value)
{
    CallingMaxTime = static_cast<uint16_t>(value);
}

uint16_t DevicesGlobalParams::Get_CallingMaxTime() const
{
    return CallingMaxTime;
}

void DevicesGlobalParams::Set_RingingMaxTime(int value)
{
    RingingMaxTime = static_cast<uint16_t>(value);
}

uint16_t DevicesGlobalParams::Get_RingingMaxTime() const
{
    return RingingMaxTime;
}
