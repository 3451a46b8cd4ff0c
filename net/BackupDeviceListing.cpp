/*
 * Reads a device's summary fields from fixed offsets of its memory image, maps its model code to a
 * name through one table, and orders entries by that table's sort key. Each field is read only
 * when ImageHolds confirms the image reaches it. A short image therefore leaves that field empty
 * and the model code 0, which has no name in the table.
 */
#include "BackupDeviceListing.h"

#include "genlib_codepage.h"

#include <QStringList>
#include <algorithm>

namespace {
constexpr int ImageDeviceTypeAddress = 0x10;
constexpr int ImageModelCodeAddress = 0x20;
constexpr int ImageFirmwarePatchAddress = 0x30;
constexpr int ImageIpAddress = 0x110;
constexpr int ImageDeviceIdAddress = 0x120;
constexpr int ImageDescriptionAddress = 0x130;
constexpr int ImageDescriptionLength = 31;

struct ListedModel
{
    quint16 code;
    const char *name;
    int sortKey;
};

constexpr ListedModel ListedModels[] = {
    {0x10, "Pado", 5}, {0x11, "Mesk", 7},  {0x12, "PemoV", 0}, {0x13, "Mavo", 8},
    {0x14, "Bilo", 2}, {0x15, "Moru", 9},  {0x16, "Corv", 3},  {0x17, "Tarm", 1},
    {0x18, "Kenu", 10}, {0x19, "Pafe", 6}, {0x1c, "Pava", 4},
};
constexpr char UnknownModelName[] = "NO_MODEL_NAME";

// True when the bytes from address to address+length-1 lie inside the image; a 0x122-byte image
// holds the two ID bytes at 0x120 and 0x121.
bool ImageHolds(const QByteArray &image, int address, int length)
{
    return address + length <= image.size();
}

uchar ImageByte(const QByteArray &image, int address)
{
    return uchar(image.at(address));
}

quint16 ImageWord(const QByteArray &image, int highAddress, int lowAddress)
{
    return quint16(ImageByte(image, highAddress) * 256 + ImageByte(image, lowAddress));
}
}

BackupDeviceEntry BackupDeviceListing::EntryFromImage(const QByteArray &image, const QString &macText)
{
    BackupDeviceEntry entry;
    if (ImageHolds(image, ImageDeviceIdAddress, 2))
        entry.DeviceId = QString::number(ImageWord(image, ImageDeviceIdAddress + 1, ImageDeviceIdAddress));
    if (ImageHolds(image, ImageIpAddress, 4)) {
        QStringList octets;
        for (int octet = 0; octet < 4; ++octet)
            octets << QString::number(ImageByte(image, ImageIpAddress + octet));
        // The four bytes from 0x110 become dotted text in their stored order.
        entry.IpAddress = octets.join(QLatin1Char('.'));
    }
    entry.MacAddress = macText;
    entry.Description = Description(image);
    // The model code is big-endian, unlike the ID: bytes 0x00 then 0x10 give 16, which the table
    // names "Pado".
    const quint16 modelCode = ImageHolds(image, ImageModelCodeAddress, 2)
                                  ? ImageWord(image, ImageModelCodeAddress, ImageModelCodeAddress + 1)
                                  : 0;
    entry.ModelName = ModelName(modelCode);
    entry.FirmwareVersion = FirmwareVersion(image);
    if (ImageHolds(image, ImageDeviceTypeAddress, 1))
        entry.DeviceType = qint8(ImageByte(image, ImageDeviceTypeAddress));
    return entry;
}

QString BackupDeviceListing::ModelName(quint16 modelCode)
{
    for (const ListedModel &row : ListedModels)
        if (row.code == modelCode)
            return QLatin1String(row.name);
    return QLatin1String(UnknownModelName);
}

// A name missing from the table, "NO_MODEL_NAME" included, gets 0 and so sorts first, together
// with PemoV.
int BackupDeviceListing::SortKey(const QString &modelName)
{
    for (const ListedModel &row : ListedModels)
        if (modelName == QLatin1String(row.name))
            return row.sortKey;
    return 0;
}

void BackupDeviceListing::SortByModel(QList<BackupDeviceEntry> &entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const BackupDeviceEntry &a, const BackupDeviceEntry &b) {
        return SortKey(a.ModelName) < SortKey(b.ModelName);
    });
}

BaseDeviceInfoBackup BackupDeviceListing::Summary(const BackupDeviceEntry &entry)
{
    // Slicing drops the three pointers and keeps the seven summary fields.
    return entry;
}

QString BackupDeviceListing::FirmwareVersion(const QByteArray &image)
{
    if (!ImageHolds(image, ImageFirmwarePatchAddress, 3))
        return QString();
    QStringList parts;
    // Reads the three bytes in reverse, each as signed: bytes 5, 2, 1 at 0x30 to 0x32 give
    // "1.2.5".
    for (int address = ImageFirmwarePatchAddress + 2; address >= ImageFirmwarePatchAddress; --address)
        parts << QString::number(qint8(ImageByte(image, address)));
    return parts.join(QLatin1Char('.'));
}

QString BackupDeviceListing::Description(const QByteArray &image)
{
    // mid takes at most 31 bytes, and fewer or none from a short image. The text ends at the first
    // NUL, or spans the whole field when there is none.
    const QByteArray field = image.mid(ImageDescriptionAddress, ImageDescriptionLength);
    const int end = field.indexOf('\0');
    return GENLIB__CodePageToText(end < 0 ? field : field.left(end));
}
