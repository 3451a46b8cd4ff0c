/*
 * Builds the relay and output choice lists from translated units of time. It also computes how
 * long an output test lasts from the stored mode, time and pulse count.
 */
#include "OutputChoiceLists.h"

#include <QCoreApplication>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("OutputChoiceLists", text);
}

} // namespace

QString OutputChoiceLists::Seconds(uint32_t seconds)
{
    // The singular form is used only for 1. Other counts take the translated word with its leading
    // space, so 25 gives "25 Seconds".
    if (seconds == 1)
        return QStringLiteral("1 ") + Tr(QT_TRANSLATE_NOOP("OutputChoiceLists", "Second"));
    return QString::number(seconds) + Tr(QT_TRANSLATE_NOOP("OutputChoiceLists", " Seconds"));
}

QStringList OutputChoiceLists::ClosingTimes()
{
    QStringList items;
    for (uint32_t seconds = 1; seconds <= 180; ++seconds)
        items << Seconds(seconds);
    return items;
}

QStringList OutputChoiceLists::EndOfCallTimes()
{
    QStringList items{Tr(QT_TRANSLATE_NOOP("OutputChoiceLists", "Disabled"))};
    for (uint32_t seconds = 10; seconds <= 270; seconds += 10)
        items << Seconds(seconds);
    return items;
}

QStringList OutputChoiceLists::PulseCounts()
{
    QStringList items;
    for (int pulses = 1; pulses <= 15; ++pulses)
        items << QString::number(pulses);
    return items;
}

int OutputChoiceLists::TestDurationMs(uint8_t mode, uint32_t seconds, uint32_t pulses)
{
    switch (mode) {
    case 0:
        return int(seconds) * 1000;
    case 1:
        return 200;
    case 2:
        // With more than one pulse the product is doubled. For example, 3 s and 4 pulses give
        // 3*4*2*1000 = 24000 ms, while a single pulse of 3 s gives 3000 ms.
        return int(seconds * pulses * (pulses > 1 ? 2 : 1)) * 1000;
    default:
        return -1;
    }
}
