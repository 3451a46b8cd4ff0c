/*
 * Builds and reads the device rows of a copy dialog's list. Each row holds its device record as
 * user data and marks availability by its checkable flag. A per-model firmware table decides
 * availability when rows are added by firmware. Order rebuilds the list from the records of the
 * available rows.
 */
#include "CopyDeviceList.h"

#include "QueltDevices.h"
#include "form_update_one_or_more_devices.h"
#include "genlib_versions.h"

#include <QBrush>
#include <QColor>
#include <QHostAddress>
#include <QIcon>
#include <QListWidget>
#include <algorithm>

namespace {
struct MinimumFirmware
{
    quint16 modelCode;
    uint8_t major;
    uint8_t minor;
    uint8_t patch;
};

// Minimum firmware per model code, as major, minor and patch; for example, model code 16 needs at
// least 2.1.3. A code that is not listed has no minimum.
constexpr MinimumFirmware MinimumFirmwares[] = {
    {16, 2, 1, 3}, {17, 1, 2, 2}, {18, 2, 1, 3}, {19, 1, 0, 0}, {21, 1, 2, 2},
    {22, 1, 0, 0}, {23, 0, 0, 0}, {24, 1, 3, 0}, {25, 1, 0, 0}, {28, 1, 0, 0},
};

const QColor UnavailableColour(255, 0, 0, 230);
} // namespace

CopyDeviceList::CopyDeviceList(QListWidget *list) : list(list)
{
}

bool CopyDeviceList::ReachesMinimumFirmware(quint16 modelCode, const unsigned char firmware[3])
{
    for (const MinimumFirmware &minimum : MinimumFirmwares) {
        // The device's three stored bytes go to the check last to first, ahead of the minimum's
        // parts.
        if (minimum.modelCode == modelCode)
            return GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], minimum.major,
                                                    minimum.minor, minimum.patch, true);
    }
    return true;
}

bool CopyDeviceList::ReachesMinimumFirmware(const QueltDevice &device)
{
    return ReachesMinimumFirmware(device.ModelID, device.FirmwareVersion);
}

QString CopyDeviceList::IdTextOf(const QListWidgetItem *item)
{
    // Rows read "ID -  description", so the part before the first " - " is the ID even if the
    // description holds that separator; "12 -  Gate" gives "12".
    return item->text().split(QStringLiteral(" - ")).first();
}

bool CopyDeviceList::IsAvailable(const QListWidgetItem *item)
{
    return item->flags().testFlag(Qt::ItemIsUserCheckable);
}

QString CopyDeviceList::IconOfModel(quint16 modelCode)
{
    switch (modelCode) {
    // Codes 25 and 28 have their own icon paths here; every other code takes the update form's
    // path.
    case 25: return QStringLiteral(":/images/IconKeys/PafeX.png");
    case 28: return QStringLiteral(":/images/IconKeys/PavaX.png");
    default: return form_update_one_or_more_devices::IconPathOfModel(modelCode);
    }
}

void CopyDeviceList::Add(const QueltDevice &device, bool available)
{
    auto *item = new QListWidgetItem(QString::number(device.DeviceID) + QStringLiteral(" -  ") + device.Description);
    item->setData(Qt::UserRole, QVariant::fromValue(device));
    const QString icon = IconOfModel(device.ModelID);
    item->setIcon(icon.isEmpty() ? QIcon() : QIcon(icon));
    // Width unset: the list gives the row its own width.
    item->setData(Qt::SizeHintRole, QSize(-1, 30));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Availability lives only in the checkable flag, which IsAvailable, UncheckAvailableRows and
    // Order read back.
    if (available) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setBackground(QBrush(UnavailableColour));
    }
    // Set on every add, so the icons match the 30-pixel row height.
    list->setIconSize(QSize(30, 30));
    list->addItem(item);
}

void CopyDeviceList::AddByMinimumFirmware(const QueltDevice &device)
{
    Add(device, ReachesMinimumFirmware(device));
}

void CopyDeviceList::UncheckAvailableRows()
{
    for (int row = 0; row < list->count(); ++row) {
        if (IsAvailable(list->item(row)))
            list->item(row)->setCheckState(Qt::Unchecked);
    }
}

int CopyDeviceList::CheckedCount() const
{
    return CheckedIdTexts().size();
}

QList<QString> CopyDeviceList::CheckedIdTexts() const
{
    QList<QString> ids;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() == Qt::Checked)
            ids << IdTextOf(list->item(row));
    }
    return ids;
}

bool CopyDeviceList::LessThanByIp(const QueltDevice &first, const QueltDevice &second)
{
    // A text that is no IPv4 address counts as 0.
    return QHostAddress(first.IpAddress_Str).toIPv4Address() < QHostAddress(second.IpAddress_Str).toIPv4Address();
}

void CopyDeviceList::Order(bool byIp)
{
    QList<QueltDevice> devices;
    // The records are read out before the clear, which deletes the items that hold them.
    for (int row = 0; row < list->count(); ++row) {
        if (IsAvailable(list->item(row)))
            devices << list->item(row)->data(Qt::UserRole).value<QueltDevice>();
    }
    list->clear();
    // std::sort is not stable, so devices with equal addresses, including every text that is no
    // IPv4 address, can come out in any order among themselves.
    if (byIp)
        std::sort(devices.begin(), devices.end(), LessThanByIp);
    else
        std::stable_sort(devices.begin(), devices.end(), QueltDevices::LessThanByDeviceID);
    // Availability is worked out again from firmware, so a row first added as available regardless
    // of firmware can come back unavailable.
    for (const QueltDevice &device : devices)
        AddByMinimumFirmware(device);
}
