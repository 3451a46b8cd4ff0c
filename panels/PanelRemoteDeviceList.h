#ifndef PANELREMOTEDEVICELIST_H
#define PANELREMOTEDEVICELIST_H

#include "DeviceLinkInfo.h"

#include <QVector>
#include <cstdint>

class QComboBox;

// The devices a relay or output may be linked to. Every item of a device list carries the index
// of the entry it stands for, so a list that lacks some entries (another relay's "(Not Found)"
// entry) still stores the ID and address of the device it shows.
class PanelRemoteDeviceList
{
public:
    // Takes the registry's list; entries that name no real device are left out.
    void Reset(const QVector<DeviceLinkInfo> &registryList);
    int Count() const { return entries.size(); }

    // One item per entry: the decimal ID, " -  " and the description.
    void FillDeviceList(QComboBox *list) const;

    // The first entry whose ID and address both match; when none does, an entry described by the
    // address and "  (Not Found)" with the outputs "<outputWord>1" and "<outputWord>2" is appended.
    int FindOrAppend(uint16_t deviceId, const unsigned char *ip, const QString &outputWord);

    // Selects the item of the entry, adding it to the list when the list lacks it.
    void SelectEntry(QComboBox *list, int entry) const;

    // The entry the list's current item stands for; null without a selection.
    const DeviceLinkInfo *SelectedEntry(const QComboBox *list) const;
    int EntryAt(const QComboBox *list, int item) const;

    // "1 -  " and "2 -  " with the entry's two output names; selects outputNumber - 1 (none, with
    // the number named, when it is not 1 or 2).
    void FillOutputList(QComboBox *list, int entry, uint32_t outputNumber) const;

private:
    QString ItemText(int entry) const;

    QVector<DeviceLinkInfo> entries;
};

#endif
