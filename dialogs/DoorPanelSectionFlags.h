#ifndef DOORPANELSECTIONFLAGS_H
#define DOORPANELSECTIONFLAGS_H

#include <bitset>
#include <initializer_list>

// One (changed, valid) pair per settings section a door-panel dialog watches. Only the sections
// given at construction take part; the others stay (false, true) whatever is reported for them.
class DoorPanelSectionFlags
{
public:
    enum Section {
        Own,
        Base,
        Common,
        In1,
        In2,
        Outputs,
        Sip,
        CloudSip,
        Dtmf,
        Codec,
        Camera,
        Network,
        Cloud,
        Rtsp,
        Cascade,
        Rfid,
        Http,
        Wiegand,
        SectionCount
    };

    explicit DoorPanelSectionFlags(std::initializer_list<Section> watched);

    void Watch(Section section);

    // Every pair back to unchanged and valid.
    void Reset();
    void Set(Section section, bool changed, bool valid);
    void SetValid(Section section, bool valid);
    bool Changed(Section section) const { return changed[section]; }
    bool Valid(Section section) const { return valid[section]; }
    bool IsWatched(Section section) const { return watched[section]; }
    bool AnyChanged() const { return (changed & watched).any(); }
    bool AnyInvalid() const { return (~valid & watched).any(); }
    int WatchedCount() const { return int(watched.count()); }

private:
    std::bitset<SectionCount> watched;
    std::bitset<SectionCount> changed;
    std::bitset<SectionCount> valid;
};

#endif
