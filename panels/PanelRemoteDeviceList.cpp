/*
 * Copies the registry's real devices and lets FindOrAppend add placeholder entries for stored
 * links the registry lacks. Each combo box item carries its entry index as data, and the item
 * methods map between items and entries by that data, not by position.
 */
#include "PanelRemoteDeviceList.h"

#include "widget_settings_panel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <cstring>

void PanelRemoteDeviceList::Reset(const QVector<DeviceLinkInfo> &registryList)
{
    entries.clear();
    for (const DeviceLinkInfo &entry : registryList)
        if (!entry.IsPlaceholder())
            entries.append(entry);
}

QString PanelRemoteDeviceList::ItemText(int entry) const
{
    // For example, ID 12 described as "Gate" gives "12 -  Gate".
    return QString::number(entries.at(entry).DeviceID) + QStringLiteral(" -  ") + entries.at(entry).Description;
}

void PanelRemoteDeviceList::FillDeviceList(QComboBox *list) const
{
    for (int entry = 0; entry < entries.size(); ++entry)
        list->addItem(ItemText(entry), entry);
}

int PanelRemoteDeviceList::FindOrAppend(uint16_t deviceId, const unsigned char *ip, const QString &outputWord)
{
    // An entry matches only when the ID and all four address bytes agree; the same ID at another
    // address gets its own entry.
    for (int entry = 0; entry < entries.size(); ++entry)
        if (entries.at(entry).DeviceID == deviceId && std::memcmp(entries.at(entry).IpAddress, ip, 4) == 0)
            return entry;
    DeviceLinkInfo missing;
    missing.DeviceID = deviceId;
    std::memcpy(missing.IpAddress, ip, 4);
    // The address in dotted decimal plus the translated suffix, with two outputs so that
    // FillOutputList can read this entry like any other.
    missing.Description = QStringLiteral("%1.%2.%3.%4").arg(ip[0]).arg(ip[1]).arg(ip[2]).arg(ip[3])
                          + QCoreApplication::translate("PanelRemoteDeviceList", "  (Not Found)");
    missing.NumberOfOutputs = 2;
    missing.OutputName[0] = outputWord + QLatin1Char('1');
    missing.OutputName[1] = outputWord + QLatin1Char('2');
    entries.append(missing);
    return entries.size() - 1;
}

void PanelRemoteDeviceList::SelectEntry(QComboBox *list, int entry) const
{
    // Looked up by data, because a list filled earlier may lack entries appended since.
    int item = list->findData(entry);
    if (item < 0) {
        list->addItem(ItemText(entry), entry);
        item = list->count() - 1;
    }
    list->setCurrentIndex(item);
}

int PanelRemoteDeviceList::EntryAt(const QComboBox *list, int item) const
{
    if (item < 0 || item >= list->count())
        return -1;
    bool ok = false;
    const int entry = list->itemData(item).toInt(&ok);
    // Data that is not an integer, or that points past the entries, yields -1, as does an item
    // outside the list.
    return ok && entry >= 0 && entry < entries.size() ? entry : -1;
}

const DeviceLinkInfo *PanelRemoteDeviceList::SelectedEntry(const QComboBox *list) const
{
    const int entry = EntryAt(list, list->currentIndex());
    return entry < 0 ? nullptr : &entries.at(entry);
}

void PanelRemoteDeviceList::FillOutputList(QComboBox *list, int entry, uint32_t outputNumber) const
{
    list->clear();
    for (int output = 0; output < 2; ++output)
        list->addItem(QString::number(output + 1) + QStringLiteral(" -  ") + entries.at(entry).OutputName[output]);
    // An output number the list lacks leaves it without a selection, named.
    widget_settings_panel::SelectStored(list, outputNumber - 1u, QString::number(outputNumber));
}
