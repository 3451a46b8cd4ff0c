/*
 * Builds the XML report section for the Bilo I/O module from its raw EEPROM image.
 * Write_Device__Bilo opens Device and writes the base settings. It then opens SpecificSettings and
 * fills it with the timing values, the two Lurvane address books, MQTT and input actions, followed
 * by the inputs, outputs, network, ringtone repeater and HTTP server sections. Each optional part
 * is gated by the firmware version read from the image, and a comment element stands in when the
 * version lacks that part. Every Write_Start is paired with a Write_End in reverse order, so the
 * element nesting stays balanced.
 */
#include "QueltReport.h"

#include "DeviceLinkInfo.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "QueltDevices.h"

#include <QXmlStreamWriter>
#include <QtEndian>

namespace {
// Passed as the image length to the shared section writers, which take an image, its size and a
// section base.
const uint32_t BILO_IMAGE_SIZE = Eeprom_IO_Module_Bilo::EEPROM_SIZE;

// Lurvane books: door panels in 8-byte entries {u16 ID, IPv4}, outputs in 10-byte entries
// {u32 output number, IPv4, u16 ID}.
const uint32_t DOOR_PANEL_ENTRY_SIZE = 8;
// Entry i of a book starts at i times the entry size. For example, door panel entry 3 starts at
// byte 24, and its IP is bytes 26 to 29.
const uint32_t DOOR_PANEL_IP_OFFSET = 2;
// For example, output entry 3 starts at byte 30: the output number is bytes 30 to 33, the IP bytes
// 34 to 37, and the device ID bytes 38 and 39.
const uint32_t OUTPUT_ENTRY_SIZE = 10;
const uint32_t OUTPUT_IP_OFFSET = 4;
const uint32_t OUTPUT_DEVICE_ID_OFFSET = 8;

// The name of output 'output' of the listed device with that ID and address (output 0 is its
// description); the last matching record wins.
QString OutputDescription(const QVector<DeviceLinkInfo> &outputs, uint32_t index, uint16_t deviceId,
                          const unsigned char *ip, uint32_t output)
{
    // This fallback text uses the entry's position in the book, not the output number, and
    // survives when no record matches.
    QString description = QStringLiteral("No Descr ") + QString::number(index);
    for (const DeviceLinkInfo &record : outputs) {
        // A record must match both the 16-bit ID and all four IP bytes.
        if (record.DeviceID != deviceId || memcmp(record.IpAddress, ip, 4) != 0)
            continue;
        // Skips records with a negative count or fewer outputs than requested. For example, asking
        // for output 3 skips a record with 2 outputs, while output 0 accepts any record whose
        // count is zero or more.
        if (record.NumberOfOutputs < 0 || uint32_t(record.NumberOfOutputs) < output)
            continue;
        // An output number above 16 matches no branch here, so it keeps the fallback text even
        // when a record passes both checks.
        if (output == 0)
            description = record.Description;
        else if (output <= 16)
            description = record.OutputName[output - 1];
    }
    return description;
}
}

void QueltReport::Write_Device__Bilo(const unsigned char *image)
{
    // The version is read once and gates the inputs block and the ringtone repeater section below.
    const DeviceVersion version = VersionOf(image);
    Write_Start(QStringLiteral("Device"));
    Write_BaseSettings(image, BILO_IMAGE_SIZE);
    // SpecificSettings stays open across the calls below, so the inputs, outputs, network,
    // ringtone and HTTP elements all end up inside it.
    Write_Start(QStringLiteral("SpecificSettings"));
    Write_SpecificSettings__Bilo(image);
    if (version.AtLeast(1, 2, 0))
        Write_InputsBlock(image, BILO_IMAGE_SIZE, Eeprom_IO_Module_Bilo::BASE_INPUT1,
                          Eeprom_IO_Module_Bilo::BASE_INPUT2);
    else
        Write_Comment(QStringLiteral("NUOVI SETTAGGI INGRESSI INTRODOTTI IN VERSIONE 1.2.0 NON SUPPORTATI IN QUESTA "
                                     "VERSIONE FW"));
    // The outputs section is written for every firmware version.
    Write_Outputs(image, BILO_IMAGE_SIZE, 0);
    Write_AdvancedNetworkSettings(image, BILO_IMAGE_SIZE, Eeprom_IO_Module_Bilo::BASE_NETWORK_ADVANCED);
    if (version.AtLeast(1, 1, 0))
        Write_RingtoneRepeaterSettings(image, BILO_IMAGE_SIZE, Eeprom_IO_Module_Bilo::BASE_RINGTONE_REPEATER);
    else
        Write_Comment(QStringLiteral("SETTAGGI RINGTONE_REPEATER NON PRESENTI"));
    Write_HttpServerSettings(image, BILO_IMAGE_SIZE, Eeprom_IO_Module_Bilo::BASE_HTTP_SERVER);
    // Closes SpecificSettings; the next Write_End closes Device.
    Write_End();
    Write_End();
}

void QueltReport::Write_SpecificSettings__Bilo(const unsigned char *image)
{
    static const unsigned char noAddress[4] = {};
    // The link records are fetched once and shared by both branches below. Without a devices
    // object the list is empty, so every output gets the "No Descr" fallback text.
    const QVector<DeviceLinkInfo> outputs =
        devices ? devices->GetListOfDoorPanelAndIoModuleOutputs(0, noAddress, false) : QVector<DeviceLinkInfo>();
    // The image is loaded into a module object so the address books and actions can be read
    // through its getters.
    auto module = std::make_unique<Eeprom_IO_Module_Bilo>();
    module->Load_EepromImage(image);
    const DeviceVersion version = VersionOf(image);

    Write_Parameter(QStringLiteral("RingingMaxTime"), Number(module->Get_RingingMaxTime()));
    Write_Parameter(QStringLiteral("CallingMaxTime"), Number(module->Get_CallingMaxTime()));
    Write_Start(QStringLiteral("AddressBooks"));
    // Firmware before 1.1.0 has no Lurvane books. The writers still run with a null book and a
    // count of 0, so DoorPanels and RemoteOutputs appear with NumberOfItems 0, and the null
    // pointer is never read because both loops need a count above 0.
    if (version.AtLeast(1, 1, 0)) {
        Write_LurvaneDoorPanels(module->Get_LurvaneSettings__OutdoorPanels_AddressBook(),
                                module->Get_LurvaneSettings__OutdoorPanels_AddressBook_FirstFreeIdx());
        Write_LurvaneOutputs(module->Get_LurvaneSettings__Outputs_AddressBook(),
                             module->Get_LurvaneSettings__Outputs_AddressBook_FirstFreeIdx(), outputs);
    } else {
        Write_Comment(QStringLiteral("RUBRICHE LURVANE NON SUPPORTATE DA FIRMWARE VERSION < 1.1.0"));
        Write_LurvaneDoorPanels(nullptr, 0);
        Write_LurvaneOutputs(nullptr, 0, outputs);
    }
    Write_End();
    // MQTT is written after AddressBooks has been closed, as a sibling inside SpecificSettings.
    Write_MqttBlock();
    if (version.AtLeast(1, 2, 0)) {
        Write_Start(QStringLiteral("Actions"));
        // Action entries 0 and 1 are written under the names for inputs 1 and 2.
        Write_Action(module->Get_ActionEntry(0), QStringLiteral("action_settings__in1__status_changed_to_on__all_state"));
        Write_Action(module->Get_ActionEntry(1), QStringLiteral("action_settings__in2__status_changed_to_on__all_state"));
        Write_End();
    } else {
        Write_Comment(QStringLiteral("SETTAGGI AZIONI INGRESSI NON PRESENTI IN QUESTA VERSIONE FW"));
    }
}

// The count passed in is the book's first free index. The book must hold at least that many 8-byte
// entries, and it is only read when the count is above 0.
void QueltReport::Write_LurvaneDoorPanels(const unsigned char *book, uint16_t used)
{
    Write_Start(QStringLiteral("DoorPanels"));
    Write_Parameter(QStringLiteral("NumberOfItems"), Number(used));
    if (used > 0) {
        Write_Start(QStringLiteral("Items"));
        // This value is read from the first entry's ID bytes, so it always equals the Id of item
        // 0.
        Write_Parameter(QStringLiteral("DefaultIdToCall"), Number(qFromLittleEndian<quint16>(book)));
        for (uint32_t i = 0; i < used; ++i) {
            const unsigned char *entry = book + i * DOOR_PANEL_ENTRY_SIZE;
            const uint16_t deviceId = qFromLittleEndian<quint16>(entry);
            Write_Start(QStringLiteral("Item"));
            Write_Parameter(QStringLiteral("Index"), Number(i));
            Write_Parameter(QStringLiteral("Id"), Number(deviceId));
            Write_Parameter(QStringLiteral("IpAddress"), IpText(entry + DOOR_PANEL_IP_OFFSET));
            Write_Parameter(QStringLiteral("Description"),
                            devices ? devices->GetDeviceParameter_DeviceDescription_Str(deviceId) : QString());
            Write_End();
        }
        Write_End();
    }
    Write_End();
}

// Each entry is decoded with the 10-byte layout described above. Every item's description is
// resolved against the link records passed in.
void QueltReport::Write_LurvaneOutputs(const unsigned char *book, uint16_t used, const QVector<DeviceLinkInfo> &outputs)
{
    Write_Start(QStringLiteral("RemoteOutputs"));
    Write_Parameter(QStringLiteral("NumberOfItems"), Number(used));
    if (used > 0) {
        Write_Start(QStringLiteral("Items"));
        for (uint32_t i = 0; i < used; ++i) {
            const unsigned char *entry = book + i * OUTPUT_ENTRY_SIZE;
            const uint32_t output = qFromLittleEndian<quint32>(entry);
            const uint16_t deviceId = qFromLittleEndian<quint16>(entry + OUTPUT_DEVICE_ID_OFFSET);
            const unsigned char *ip = entry + OUTPUT_IP_OFFSET;
            Write_Start(QStringLiteral("Item"));
            Write_Parameter(QStringLiteral("Index"), Number(i));
            // Id carries the output number from the entry's first four bytes; the device ID goes
            // to RemoteDeviceId.
            Write_Parameter(QStringLiteral("Id"), Number(output));
            Write_Parameter(QStringLiteral("Description"), OutputDescription(outputs, i, deviceId, ip, output));
            Write_Parameter(QStringLiteral("RemoteDeviceId"), Number(deviceId));
            Write_Parameter(QStringLiteral("RemoteDeviceIp"), IpText(ip));
            Write_End();
        }
        Write_End();
    }
    Write_End();
}
