// The general row of every device, the rows of failed devices and the dispatch of a device block
// to the page of its model.
#include "paperloom.h"

#include "reportstyle.h"

#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kenu.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "eeprom__base.h"
#include "reportpictures.h"
#include "section__action_settings.h"

#include <QDebug>

#include <cstring>

using namespace ReportStyle;

namespace {
// Draws each device's general row and hands its EEPROM block to the page writer of its model.
// writeToReport reads the model name from a zero-padded copy of the block and chooses the image
// length from it. If the block is shorter than that image, it draws a red failed row from whatever
// fields the block does cover. Otherwise it draws the general row from the block itself, loads the
// block into a model object, adds a cloud badge when the device is linked and calls the model's
// page writer. The other methods look up descriptions, relay names and action files through the
// device list and file managers.
const QString FAILED_RED = QStringLiteral("rgba(203,50,52,255)");
// End offsets of the model, device-ID and IP fields. A short block is read for a field only when
// its length reaches that end.
const uint32_t MODEL_NAME_END = eeprom__base::ADDRESS_MODEL_ID + 2;
const uint32_t DEVICE_ID_END = eeprom__base::ADDRESS_DEVICE_ID + 2;
const uint32_t IP_ADDRESS_END = eeprom__base::ADDRESS_IP_ADDRESS + 4;

// Bilo images are 0x2000 bytes and Kenu, Pafe and Pava images 0x20000. Every other model,
// including an empty name, gets 0x8000.
uint32_t imageLengthOfModel(const QString &model)
{
    if (model == QLatin1String("Bilo"))
        return 0x2000;
    if (model == QLatin1String("Kenu") || model == QLatin1String("Pafe") || model == QLatin1String("Pava"))
        return 0x20000;
    return 0x8000;
}

QString deviceText(const eeprom__base &view)
{
    QString text = QStringLiteral("ZQ ") + view.Get_BaseSettings__ModelName();
    // Bit 0x80 of the submodel adds an X: model Pado with submodel 0x81 reads "ZQ PadoX".
    if (view.Get_BaseSettings__Submodel() & 0x80)
        text += QLatin1Char('X');
    return text;
}

// Left edge, width and border width of one of the five general cells, which hold ID, MAC, IP,
// device and description in that order.
struct CellGeometry
{
    int left, width;
    const char *borderWidth;
};

const CellGeometry GENERAL_CELLS[5] = {{10, 31, "2"}, {40, 101, "2"}, {139, 81, "2"}, {219, 71, "2"}, {287, 471, "0"}};
} // namespace

void Paperloom::writeGeneralSettingToReport(eeprom__base *image, unsigned int row, QFile *file, QTextStream *stream)
{
    Q_UNUSED(file)
    const QString texts[5] = {image->Get_BaseSettings__DeviceID_Str(), image->Get_BaseSettings__MacAddress_Str(),
                              image->Get_BaseSettings__IpAddress_Str(), deviceText(*image),
                              image->Get_BaseSettings__Description()};
    // Two lines of the small font fit a cell: a long text wraps.
    for (int i = 0; i < 5; ++i)
        writeLabel(stream, row, GENERAL_CELLS[i].left, 33, GENERAL_CELLS[i].width, texts[i], 27, BLACK, WHITE, BLACK,
                   true, false, QLatin1String(GENERAL_CELLS[i].borderWidth), "hCenter", QString::number(fontSmall),
                   true);
}

void Paperloom::writeFailGeneralSettingToReport(QString id, QString mac, QString ip, QString device,
                                                QString description, unsigned int row, QFile *file,
                                                QTextStream *stream)
{
    Q_UNUSED(file)
    const QString texts[5] = {id, mac, ip, device, description};
    for (int i = 0; i < 5; ++i)
        writeLabel(stream, row, GENERAL_CELLS[i].left, 33, GENERAL_CELLS[i].width, texts[i], 27, FAILED_RED, WHITE,
                   BLACK, true, false, QLatin1String(GENERAL_CELLS[i].borderWidth), "hCenter",
                   QString::number(fontSmall), true);
}

unsigned int Paperloom::writeFailToReport(QString id, QString mac, QString ip, QString device, QString description,
                                          unsigned int row, QFile *file, QTextStream *stream)
{
    writeFailGeneralSettingToReport(id, mac, ip, device, description, row, file, stream);
    // The failed row takes one row, and the row after it is returned.
    return checkIfNeedToCreateAnotherPage(row + 1, stream);
}

unsigned int Paperloom::writeToReport(unsigned char *block, int size, unsigned int row, QFile *file,
                                      QTextStream *stream)
{
    // A null block or a size of zero or less counts as length 0.
    const uint32_t length = block && size > 0 ? uint32_t(size) : 0;
    // A copy padded with zeros, so that the model text and the fields are read only from the block.
    QByteArray padded(int(0x20000), '\0');
    if (length)
        std::memcpy(padded.data(), block, qMin<uint32_t>(length, uint32_t(padded.size())));
    // The view starts with a 0x8000 length until the model decides the real one.
    eeprom__base view(reinterpret_cast<unsigned char *>(padded.data()), 0x8000);
    // The model name is read only when the block covers its field. Otherwise it stays empty and
    // the length falls back to 0x8000.
    const QString model = length >= MODEL_NAME_END ? view.Get_BaseSettings__ModelName() : QString();
    const uint32_t imageLength = imageLengthOfModel(model);
    view.Set_EepromImagePointer(reinterpret_cast<unsigned char *>(padded.data()), imageLength);
    // A Bilo block of 0x1000 bytes is below its 0x2000 image. The fields it covers still print,
    // the rest stay blank, and the row is drawn as failed instead of the model page.
    if (length < imageLength) {
        qDebug() << "ERROR IN Paperloom::writeToReport: a block of" << length << "bytes is shorter than its image";
        // The MAC is always blank on a failed row.
        return writeFailToReport(length >= DEVICE_ID_END ? view.Get_BaseSettings__DeviceID_Str() : QString(),
                                 QString(),
                                 length >= IP_ADDRESS_END ? view.Get_BaseSettings__IpAddress_Str() : QString(),
                                 model.isEmpty() ? QString() : deviceText(view),
                                 length > eeprom__base::ADDRESS_DESCRIPTION ? view.Get_BaseSettings__Description()
                                                                            : QString(),
                                 row, file, stream);
    }
    // From here on, the view reads the caller's block itself, which is at least imageLength long.
    view.Set_EepromImagePointer(block, imageLength);
    writeGeneralSettingToReport(&view, row, file, stream);
    unsigned int next = row + 1;
    // The badge goes on the general row, not on the model page below it.
    auto drawBadgeWhenLinked = [&](const eeprom__section_quelt_cloud_settings &cloud) {
        if (cloud.Is_LinkedToSite())
            DrawImage(stream, row, 728, 39, 28, 15, CLOUD_LINK_BADGE, WHITE, QString::number(fontSmall));
    };
    // Loads the block into a fresh model object, marks the cloud link and keeps the row the writer
    // returns. The object is freed when run returns.
    auto run = [&](auto model, auto writer) {
        model->Load_EepromImage(block);
        drawBadgeWhenLinked(*model);
        next = writer(model.get());
    };
    if (model == QLatin1String("Pado")) {
        run(std::make_unique<Eeprom_OutdoorPanel__Pado>(), [&](Eeprom_OutdoorPanel__Pado *panel) {
            return writeSpecificSettingOfPadoToReport(panel, block, size, row + 1, file, stream);
        });
    } else if (model == QLatin1String("Pafe")) {
        run(std::make_unique<Eeprom_OutdoorPanel__Pafe>(), [&](Eeprom_OutdoorPanel__Pafe *panel) {
            return writeSpecificSettingOfPafeToReport(panel, block, size, row + 1, file, stream);
        });
    } else if (model == QLatin1String("Pava")) {
        run(std::make_unique<Eeprom_OutdoorPanel__Pava>(), [&](Eeprom_OutdoorPanel__Pava *panel) {
            return writeSpecificSettingOfPavaToReport(panel, block, size, row + 1, file, stream);
        });
    } else if (model == QLatin1String("Mesk") || model == QLatin1String("Mavo") || model == QLatin1String("Moru")) {
        run(std::make_unique<Eeprom_Intercom>(), [&](Eeprom_Intercom *intercom) {
            return writeSpecificSettingOfMeskToReport(intercom, block, row + 1, file, stream);
        });
    } else if (model == QLatin1String("Kenu")) {
        run(std::make_unique<Eeprom_Intercom_Kenu>(), [&](Eeprom_Intercom_Kenu *intercom) {
            return writeSpecificSettingOfKenuToReport(intercom, block, row + 1, file, stream);
        });
    } else if (model == QLatin1String("PemoV")) {
        run(std::make_unique<Eeprom_OutdoorPanel__Pemo>(), [&](Eeprom_OutdoorPanel__Pemo *panel) {
            return writeSpecificSettingOfPemoToReport(panel, block, size, row + 1, file, stream);
        });
    } else if (model == QLatin1String("Bilo")) {
        run(std::make_unique<Eeprom_IO_Module_Bilo>(), [&](Eeprom_IO_Module_Bilo *module) {
            return writeSpecificSettingOfBiloToReport(module, row + 1, file, stream);
        });
    } else if (model == QLatin1String("Corv")) {
        run(std::make_unique<Eeprom_Audio_Intercom>(), [&](Eeprom_Audio_Intercom *intercom) {
            return writeSpecificSettingOfCorvToReport(intercom, block, row + 1, file, stream);
        });
    }
    // An unrecognised model draws only its general row, so next stays row + 1.
    return checkIfNeedToCreateAnotherPage(next, stream);
}

QString Paperloom::deviceDescription(unsigned short deviceId) const
{
    // Returns empty when no device list is set, and callers treat empty as not found.
    return queltDeviceList ? queltDeviceList->GetDeviceParameter_DeviceDescription_Str(deviceId) : QString();
}

QString Paperloom::relayNameOfDevice(unsigned short deviceId, unsigned int relay) const
{
    if (!queltDeviceList)
        return QString();
    // The device is found by the MAC that the list gives for the ID.
    const QueltDevice device = queltDeviceList->GetDeviceInfo(queltDeviceList->GetDeviceMAC_StringFromDeviceID(deviceId));
    // Only relays 1 and 2 have names; any other number gives an empty string.
    if (relay == 1)
        return device.Relay1_Name;
    if (relay == 2)
        return device.Relay2_Name;
    return QString();
}

QString Paperloom::remoteRelayText(bool remotized, unsigned short deviceId, unsigned int relay) const
{
    // Returns empty unless the relay is remotized. A missing description or relay name becomes
    // NOT_FOUND, giving for example "Device : 12  |  Hall Relay: Door".
    if (!remotized)
        return QString();
    QString description = deviceDescription(deviceId);
    if (description.isEmpty())
        description = NOT_FOUND;
    QString relayName = relayNameOfDevice(deviceId, relay);
    if (relayName.isEmpty())
        relayName = NOT_FOUND;
    return QStringLiteral("Device : ") + QString::number(deviceId) + QStringLiteral("  |  ") + description
           + QStringLiteral(" Relay: ") + relayName;
}

// The row area of a table file of the device (its local copy); empty when the table or file is missing.
QByteArray Paperloom::fileRows(unsigned short deviceId, const QString &fileName) const
{
    // A device with no file manager yields an empty array.
    QueltDevice_FileManager *files = fileManagers.value(deviceId, nullptr);
    if (!files)
        return QByteArray();
    unsigned char *rows = nullptr;
    quint32 length = 0;
    // A non-zero result or a null pointer means no table. The rows are copied into the returned
    // array.
    if (files->Get_FileTable(fileName, true, false, &rows, nullptr, &length) != 0 || !rows)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(rows), int(length));
}

// The action text of the first entry of an action file; empty when the file holds no whole entry.
QString Paperloom::actionTextOfFile(unsigned short deviceId, const QString &fileName) const
{
    const QByteArray rows = fileRows(deviceId, fileName);
    QString text;
    // A table shorter than one entry gives an empty text; only the first entry is read.
    if (rows.size() < int(sizeof(section__action_settings)))
        return text;
    section__action_settings entry;
    std::memcpy(&entry, rows.constData(), sizeof entry);
    GetAction(&text, &entry);
    return text;
}
