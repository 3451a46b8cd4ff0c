/*
 * Writes and reads a device's text and number fields through QDataStream in one fixed order, which
 * operator>> must keep exactly as operator<< writes it.
 */
#include "QueltDevice.h"

QDataStream &operator<<(QDataStream &out, const QueltDevice &device)
{
    out << device.ConfigurationIpAddress_Str
        << device.Description
        << device.FirmwareVersion_Str
        << qint16(device.DeviceID)
        << device.IpAddress_Str
        << device.MacAddress_Str
        << qint16(device.ModelID)
        << qint8(device.Submodel)
        << qint8(device.TypeOfDevice)
        << qint8(device.NumberOfRelayNames)
        << device.OfflineMode_UpdateEepromFlag
        << device.EepromMap;
    return out;
}

QDataStream &operator>>(QDataStream &in, QueltDevice &device)
{
    // The unsigned numbers travel as signed values of the same width and are cast back, so the
    // bits survive: ID 65535 is written as -1 and read back as 65535.
    qint16 deviceId = 0;
    qint16 modelId = 0;
    qint8 submodel = 0;
    qint8 type = 0;
    qint8 relayNames = 0;
    in >> device.ConfigurationIpAddress_Str
       >> device.Description
       >> device.FirmwareVersion_Str
       >> deviceId
       >> device.IpAddress_Str
       >> device.MacAddress_Str
       >> modelId
       >> submodel
       >> type
       >> relayNames
       >> device.OfflineMode_UpdateEepromFlag
       >> device.EepromMap;
    device.DeviceID = quint16(deviceId);
    device.ModelID = quint16(modelId);
    device.Submodel = quint8(submodel);
    device.TypeOfDevice = quint8(type);
    device.NumberOfRelayNames = quint8(relayNames);
    return in;
}
