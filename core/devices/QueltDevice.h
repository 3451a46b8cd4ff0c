#ifndef QUELTDEVICE_H
#define QUELTDEVICE_H

#include "QueltDevice_FileManager.h"

#include <QByteArray>
#include <QDataStream>
#include <QMetaType>
#include <QString>
#include <QVector>

// One device found on the network. The registry keeps it by value under its MAC text.
// The text fields are copies of the byte fields next to them; the registry keeps them in step.
struct QueltDevice
{
    unsigned char MacAddress[6] = {};
    QString MacAddress_Str;
    unsigned char IpAddress[4] = {};
    QString IpAddress_Str;
    unsigned char ConfigurationIpAddress[4] = {};
    QString ConfigurationIpAddress_Str;
    quint16 DeviceID = 0;           // 65535: not yet initialised
    quint8 TypeOfDevice = 0;
    quint16 ModelID = 0;
    QString Description;
    unsigned char FirmwareVersion[3] = {};   // patch, minor, major
    QString FirmwareVersion_Str;
    quint8 Submodel = 0;
    quint8 NumberOfRelayNames = 0;
    QString Relay1_Name;
    QString Relay2_Name;
    QByteArray EepromMap;
    bool OfflineMode_UpdateEepromFlag = false;
    QueltDevice_FileManager FileManager;
};

// Streams the text and number fields; the byte arrays, relay names and files are not streamed.
QDataStream &operator<<(QDataStream &out, const QueltDevice &device);
QDataStream &operator>>(QDataStream &in, QueltDevice &device);

Q_DECLARE_METATYPE(QueltDevice)
Q_DECLARE_METATYPE(QVector<QueltDevice>)

#endif
