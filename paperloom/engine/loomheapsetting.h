#ifndef LOOMHEAPSETTING_H
#define LOOMHEAPSETTING_H

#include "paperloom_export.h"

// The C library's heap set once at start-up for printing. The PDF writer takes two large
// compression buffers for every page and frees them at the page's end; with the library's own
// moving thresholds the heap grows for them, is faulted in and is trimmed back on every page.
// With fixed thresholds the buffers come from the heap and the freed room stays for the next page.
class PAPERLOOM_EXPORT LoomHeapSetting
{
public:
    // Blocks up to this size come from the heap, not from a mapping of their own.
    static constexpr int MmapThreshold = 32 * 1024 * 1024;
    // The free room at the heap's top that is kept, not given back to the system.
    static constexpr int TrimThreshold = 64 * 1024 * 1024;

    // Call before the program allocates much; false when the C library refuses a setting.
    static bool apply();
};

#endif
