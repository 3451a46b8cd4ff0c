#ifndef DEVICESIMSPEC_H
#define DEVICESIMSPEC_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One simulated device as the site description gives it.
struct DeviceSimSpec
{
    quint16 model = 16;
    int type = -1; // device-type byte; -1 takes the model's own
    int reportedModel = -1; // model code the device answers with; -1 for its model
    QByteArray mac = QByteArray(6, '\0');
    quint16 id = 0xFFFF;
    quint32 ip = 0; // host order
    QString description;
    quint8 firmwareMajor = 1;
    quint8 firmwareMinor = 0;
    quint8 firmwarePatch = 0;
    quint8 submodel = 0;
    QList<QPair<QString, QByteArray>> files;  // name, contents, in listing order
    QList<QPair<quint32, QByteArray>> memory; // extra bytes placed in the image
    // The global parameters the device answers with until they are set: calling and ringing time.
    quint16 callingTime = 60;
    quint16 ringingTime = 60;
    // FTP-class devices: commands the FTP server refuses with 502, and the byte after which it
    // ends every download (-1: never).
    QStringList ftpRefused;
    int ftpCutAfter = -1;
};

#endif
