#ifndef COPYDEVICELIST_H
#define COPYDEVICELIST_H

#include "QueltDevice.h"

#include <QList>
#include <QString>

class QListWidget;
class QListWidgetItem;

// A device list of the copy dialog: one row per device, "ID -  description", the record in the
// row's user data; available rows are checkable, unavailable ones red without a check box.
class CopyDeviceList
{
public:
    explicit CopyDeviceList(QListWidget *list);

    // Whether the device's firmware reaches its model's minimum for a copy (no minimum: true).
    static bool ReachesMinimumFirmware(const QueltDevice &device);
    static bool ReachesMinimumFirmware(quint16 modelCode, const unsigned char firmware[3]);
    // The ID text of a row: its text before the first " - ".
    static QString IdTextOf(const QListWidgetItem *item);
    static bool IsAvailable(const QListWidgetItem *item);

    void Add(const QueltDevice &device, bool available);
    // Available by the device's firmware minimum.
    void AddByMinimumFirmware(const QueltDevice &device);
    void UncheckAvailableRows();
    int CheckedCount() const;
    QList<QString> CheckedIdTexts() const;
    // Rebuilds the list from its available rows, by ascending ID (stable) or IPv4 address; rows
    // come back unchecked and the unavailable ones are left out.
    void Order(bool byIp);

private:
    static QString IconOfModel(quint16 modelCode);
    static bool LessThanByIp(const QueltDevice &first, const QueltDevice &second);

    QListWidget *list;
};

#endif
