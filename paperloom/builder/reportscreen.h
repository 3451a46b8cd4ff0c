#ifndef REPORTSCREEN_H
#define REPORTSCREEN_H

#include "paperloom_export.h"

// The dots per inch that the report's font sizes follow. The GUI thread fills it from the first
// screen (the report itself may be written in any thread); a value that is not positive, or none
// at all, counts as 96.
class PAPERLOOM_EXPORT ReportScreen
{
public:
    static constexpr float DEFAULT_DOTS_PER_INCH = 96.0f;

    // Reads the physical dots per inch of the application's first screen; only in the GUI thread.
    static void captureFirstScreen();
    static void setDotsPerInch(float dotsPerInch);
    static float dotsPerInch();
};

#endif
