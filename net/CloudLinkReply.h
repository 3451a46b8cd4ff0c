#ifndef CLOUDLINKREPLY_H
#define CLOUDLINKREPLY_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <cstdint>

class QueltReport;

// What the cloud's reply to an upload assigns to one device.
struct CloudLinkDevice
{
    quint16 id = 0;
    quint16 model = 0;
    QString uniqueCode;
    QString bindingCode;
    QString brokerIp;
    QString brokerPort;
    QString topic;
    QString sipUserId;
    QString sipPassword;
    QString sipAuthorizationName;
    QString sipDomain;
    QString sipServerIp;
    uint16_t sipServerPort = 0;
    uint16_t localSipPort = 5060;
    uint16_t localRtpAudioPort = 5004;
    uint16_t localRtpVideoPort = 5006;
};

// The cloud's reply to a site report, read and checked whole before anything is written: every
// device must be one of the report, listed once, of the model the registry knows, with a decimal
// site ID, codes and addresses of their form and texts that fit their image fields. Addresses are
// kept as they mean, without leading zeros ("010.000.000.001" is 10.0.0.1).
class CloudLinkReply
{
public:
    // reported: the devices of the uploaded report, by ID with their model codes.
    bool Read(const QByteArray &reply, const QHash<quint16, quint16> &reported);

    QString SiteId() const { return siteId; }
    const QVector<CloudLinkDevice> &Devices() const { return devices; }

    static bool IsDottedIpv4(const QString &text);
    // A decimal port from 1 to 65535.
    static bool ReadPort(const QString &text, uint16_t *port);

    static constexpr int UniqueCodeLength = 16;
    static constexpr int BindingCodeLength = 32;
    static constexpr int SipTextFieldSize = 80;
    static constexpr int MqttTopicFieldSize = 32;

private:
    bool readDevice(QueltReport &reader, int index, const QHash<quint16, quint16> &reported,
                    CloudLinkDevice *device);
    static bool readDecimal(const QString &text, quint64 maximum, quint64 *value);
    static bool isCode(const QString &text, int maximumLength);
    static bool fitsField(const QString &text, int fieldSize);
    static void readLocalPorts(QueltReport &reader, int index, CloudLinkDevice *device);
    static bool readMqtt(QueltReport &reader, int index, CloudLinkDevice *device);
    static bool readSip(QueltReport &reader, int index, CloudLinkDevice *device);

    QString siteId;
    QVector<CloudLinkDevice> devices;
};

#endif
