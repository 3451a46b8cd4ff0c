/*
 * Reads the cloud's XML reply through QueltReport and checks it field by field against the devices
 * that were reported. Read calls readDevice once per listed device. readDevice adds the MQTT part
 * for door panels and model 20, and the SIP part and local ports for door panels only. Any failed
 * check makes Read return false at once, and devices and siteId then hold what was read before the
 * failure, so callers use them only after a true result. The static helpers are strict text
 * parsers: digits only, no signs or spaces, bounded lengths.
 */
#include "CloudLinkReply.h"

#include "QueltReport.h"
#include "genlib_codepage.h"
#include "genlib_ipaddress.h"

#include <QDebug>
#include <QSet>

namespace {
// These four codes are the ones ForModel creates as outdoor panels with MQTT enabled.
bool isDoorPanel(quint16 model)
{
    return model == 16 || model == 18 || model == 25 || model == 28;
}

bool hasMqtt(quint16 model)
{
    return isDoorPanel(model) || model == 20;
}
} // namespace

// reported maps each device ID of the uploaded report to its model code.
bool CloudLinkReply::Read(const QByteArray &reply, const QHash<quint16, quint16> &reported)
{
    devices.clear();
    QueltReport reader;
    reader.Set_XmlToRead(reply);
    const int count = reader.Read_NumberOfDevices();
    siteId = reader.Read_SiteId();
    quint64 site = 0;
    // A reply with no devices is accepted without checking its site ID. Otherwise the ID must be 1
    // to 4294967295: "4294967296" has ten digits but exceeds the maximum and is refused.
    if (count > 0 && (!readDecimal(siteId, 0xFFFFFFFFu, &site) || site == 0)) {
        qDebug() << "Cloud reply: site ID refused";
        return false;
    }
    QSet<quint16> seen;
    for (int index = 0; index < count; ++index) {
        CloudLinkDevice device;
        // seen refuses a second entry with the same ID, even when both entries are otherwise
        // valid.
        if (!readDevice(reader, index, reported, &device) || seen.contains(device.id)) {
            qDebug() << "Cloud reply: device" << index << "refused";
            return false;
        }
        seen.insert(device.id);
        devices.append(device);
    }
    return true;
}

bool CloudLinkReply::readDevice(QueltReport &reader, int index, const QHash<quint16, quint16> &reported,
                                CloudLinkDevice *device)
{
    const QString base = QStringLiteral("BASE");
    quint64 id = 0;
    quint64 model = 0;
    if (!readDecimal(reader.Read_DeviceParameter(base, QStringLiteral("Id"), index), 0xFFFF, &id)
        || !readDecimal(reader.Read_DeviceParameter(base, QStringLiteral("ModelId"), index), 0xFFFF, &model))
        return false;
    device->id = quint16(id);
    device->model = quint16(model);
    // A device is accepted only as reported. For reported {5: 16}, a reply entry with ID 5 and
    // model 18 is refused, as is any ID not in the report.
    if (!reported.contains(device->id) || reported.value(device->id) != device->model)
        return false;
    device->uniqueCode = reader.Read_DeviceParameter(base, QStringLiteral("UniqueCode"), index);
    device->bindingCode = reader.Read_DeviceParameter(base, QStringLiteral("BindingCode"), index);
    // Codes are 1 to 16 and 1 to 32 characters of printable ASCII without space.
    if (!isCode(device->uniqueCode, UniqueCodeLength) || !isCode(device->bindingCode, BindingCodeLength))
        return false;
    if (hasMqtt(device->model) && !readMqtt(reader, index, device))
        return false;
    if (isDoorPanel(device->model)) {
        if (!readSip(reader, index, device))
            return false;
        readLocalPorts(reader, index, device);
    }
    return true;
}

// The broker's field keeps only a usable device address: any other refuses the reply, so that none
// is written as 0.0.0.0.
bool CloudLinkReply::readMqtt(QueltReport &reader, int index, CloudLinkDevice *device)
{
    // Only the port is checked from brokerPort; the device keeps the text as received.
    device->brokerIp = GENLIB__CanonicalDottedText(reader.Read_MqttParameter(QStringLiteral("BrokerIp"), index));
    device->brokerPort = reader.Read_MqttParameter(QStringLiteral("BrokerListenPort"), index);
    device->topic = reader.Read_MqttParameter(QStringLiteral("Topic"), index);
    uint16_t port = 0;
    // The topic must fit the 32-byte field with its terminating zero, so at most 31 encoded bytes.
    return GENLIB__IsValidIpAddress(device->brokerIp, true) && ReadPort(device->brokerPort, &port)
           && fitsField(device->topic, MqttTopicFieldSize);
}

bool CloudLinkReply::readSip(QueltReport &reader, int index, CloudLinkDevice *device)
{
    device->sipUserId = reader.Read_SipParameter(QStringLiteral("UserId"), index);
    device->sipPassword = reader.Read_SipParameter(QStringLiteral("UserPassword"), index);
    device->sipAuthorizationName = reader.Read_SipParameter(QStringLiteral("AuthorizationName"), index);
    device->sipDomain = reader.Read_SipParameter(QStringLiteral("Domain"), index);
    device->sipServerIp =
        GENLIB__CanonicalDottedText(reader.Read_SipParameter(QStringLiteral("ServerIpAddress"), index));
    // Each of the four texts must encode to fewer than 80 bytes.
    for (const QString *text : {&device->sipUserId, &device->sipPassword, &device->sipAuthorizationName,
                                &device->sipDomain})
        if (!fitsField(*text, SipTextFieldSize))
            return false;
    // ReadPort writes sipServerPort only when the text is a valid port.
    return IsDottedIpv4(device->sipServerIp)
           && ReadPort(reader.Read_SipParameter(QStringLiteral("ServerListenPort"), index), &device->sipServerPort);
}

// All three ports from 11 to 60000 are kept; otherwise the three defaults.
void CloudLinkReply::readLocalPorts(QueltReport &reader, int index, CloudLinkDevice *device)
{
    quint64 ports[3] = {};
    const char *const names[3] = {"LocalSipPort", "LocalRtpAudioPort", "LocalRtpVideoPort"};
    bool usable = true;
    for (int i = 0; i < 3; ++i) {
        bool number = false;
        ports[i] = reader.Read_SipParameter(QLatin1String(names[i]), index).toULongLong(&number, 10);
        // One bad port spoils all three: "5060", "70000", "5006" leaves the defaults 5060, 5004
        // and 5006 in place.
        usable = usable && number && ports[i] >= 11 && ports[i] <= 60000;
    }
    if (usable) {
        device->localSipPort = uint16_t(ports[0]);
        device->localRtpAudioPort = uint16_t(ports[1]);
        device->localRtpVideoPort = uint16_t(ports[2]);
    }
}

bool CloudLinkReply::readDecimal(const QString &text, quint64 maximum, quint64 *value)
{
    // Ten digits at most keeps the value below 10^10, so toULongLong cannot overflow quint64.
    if (text.isEmpty() || text.size() > 10)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    *value = text.toULongLong();
    // The value is stored before the range test, so a number above maximum still overwrites *value
    // while returning false.
    return *value <= maximum;
}

bool CloudLinkReply::IsDottedIpv4(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint64 byte = 0;
    for (const QString &part : parts)
        if (part.size() > 3 || !readDecimal(part, 255, &byte))
            return false;
    return true;
}

bool CloudLinkReply::ReadPort(const QString &text, uint16_t *port)
{
    quint64 value = 0;
    // Zero is refused, so the accepted range is 1 to 65535.
    if (!readDecimal(text, 65535, &value) || value == 0)
        return false;
    *port = uint16_t(value);
    return true;
}

bool CloudLinkReply::isCode(const QString &text, int maximumLength)
{
    if (text.isEmpty() || text.size() > maximumLength)
        return false;
    // Space (0x20), control characters and anything outside ASCII fail.
    for (const QChar c : text)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    return true;
}

// The field holds the text in the devices' code page and its terminating zero.
bool CloudLinkReply::fitsField(const QString &text, int fieldSize)
{
    // The comparison is strictly less, leaving one byte for the terminating zero.
    return GENLIB__TextToCodePage(text).size() < fieldSize;
}
