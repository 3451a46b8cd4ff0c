/*
 * Keeps three bitsets indexed by Section: watched picks the sections that count, and changed and
 * valid hold the last report for each. Reports for unwatched sections are dropped.
 */
#include "DoorPanelSectionFlags.h"

DoorPanelSectionFlags::DoorPanelSectionFlags(std::initializer_list<Section> sections)
{
    for (Section section : sections)
        watched.set(section);
    Reset();
}

void DoorPanelSectionFlags::Watch(Section section)
{
    watched.set(section);
    // Watching one more section also clears every report already held, for all sections.
    Reset();
}

void DoorPanelSectionFlags::Reset()
{
    changed.reset();
    valid.set();
}

void DoorPanelSectionFlags::Set(Section section, bool isChanged, bool isValid)
{
    if (!watched[section])
        return;
    changed[section] = isChanged;
    valid[section] = isValid;
}

void DoorPanelSectionFlags::SetValid(Section section, bool isValid)
{
    if (watched[section])
        valid[section] = isValid;
}
