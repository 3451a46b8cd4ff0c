#ifndef DEVICESGLOBALPARAMS_H
#define DEVICESGLOBALPARAMS_H

#include <cstdint>

// The two times, in seconds, that apply to every device of a system at once.
class DevicesGlobalParams
{
public:
    void Set_CallingMaxTime(int value);
    uint16_t Get_CallingMaxTime() const;
    void Set_RingingMaxTime(int value);
    uint16_t Get_RingingMaxTime() const;

private:
    uint16_t CallingMaxTime = 0;
    uint16_t RingingMaxTime = 0;
};

#endif
