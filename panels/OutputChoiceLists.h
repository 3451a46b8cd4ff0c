#ifndef OUTPUTCHOICELISTS_H
#define OUTPUTCHOICELISTS_H

#include <QStringList>
#include <cstdint>

// The fixed lists of the relay and output pages; an item's index is what the image stores,
// as each function says.
class OutputChoiceLists
{
public:
    // Longest relay or output name the image holds.
    static constexpr int MAX_NAME_LENGTH = 31;

    // A time as the lists write it: "1 Second", "25 Seconds".
    static QString Seconds(uint32_t seconds);
    // "1 Second", "2 Seconds" ... "180 Seconds": index = seconds - 1.
    static QStringList ClosingTimes();
    // "Disabled", "10 Seconds" ... "270 Seconds": index = seconds / 10.
    static QStringList EndOfCallTimes();
    // "1" ... "15": index = pulses - 1.
    static QStringList PulseCounts();

    // Test length in ms of an output in the mode with the stored time and pulses; -1 for an
    // unknown mode.
    static int TestDurationMs(uint8_t mode, uint32_t seconds, uint32_t pulses);
};

#endif
