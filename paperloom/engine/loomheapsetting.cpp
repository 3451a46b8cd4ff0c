/*
 * Sets both heap thresholds through mallopt; each call answers 1 on success.
 */
#include "loomheapsetting.h"

#include <malloc.h>

bool LoomHeapSetting::apply()
{
    const bool mmapSet = mallopt(M_MMAP_THRESHOLD, MmapThreshold) == 1;
    const bool trimSet = mallopt(M_TRIM_THRESHOLD, TrimThreshold) == 1;
    return mmapSet && trimSet;
}
