/*
 * Parses a JSON site description into the device specs and starting faults the simulator runs.
 * load parses the document, passes each element of "devices" to readDevice, then reads each
 * element of "faults" itself. The first bad device or unknown fault action stops loading with an
 * error, and entries read before it stay appended. readDevice fills a DeviceSimSpec key by key,
 * keeping the spec's defaults for absent keys, and readBytes turns a file or memory block into
 * bytes from hex, text or a size.
 */
#include "DeviceSimSite.h"

#include "DeviceSimImage.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>

bool DeviceSimSite::load(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A parse error gives a document that is not an object; valid JSON whose top level is an array
    // also fails here.
    if (!document.isObject()) {
        *error = QStringLiteral("site description: %1").arg(parseError.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    // An absent "devices" key reads as an empty array, so a site with no devices still loads.
    for (const QJsonValue &value : root.value(QStringLiteral("devices")).toArray()) {
        DeviceSimSpec spec;
        if (!readDevice(value.toObject(), &spec, error))
            return false;
        m_devices.append(spec);
    }
    for (const QJsonValue &value : root.value(QStringLiteral("faults")).toArray()) {
        const QJsonObject object = value.toObject();
        DeviceSimFault fault;
        // Going through a variant lets a numeric device such as 100 match as "100" as well as a
        // string; empty or absent means every device.
        fault.device = object.value(QStringLiteral("device")).toVariant().toString();
        if (fault.device.isEmpty())
            fault.device = QStringLiteral("*");
        // An absent code or count is kept as -1.
        fault.code = object.value(QStringLiteral("code")).toInt(-1);
        fault.remaining = object.value(QStringLiteral("count")).toInt(-1);
        if (!fault.setAction(object.value(QStringLiteral("action")).toString())) {
            *error = QStringLiteral("unknown fault action");
            return false;
        }
        m_faults.append(fault);
    }
    return true;
}

bool DeviceSimSite::readDevice(const QJsonObject &object, DeviceSimSpec *spec, QString *error)
{
    // The model is checked before any other key is read, so an unknown model fails even when the
    // rest is valid.
    spec->model = quint16(object.value(QStringLiteral("model")).toInt());
    spec->reportedModel = object.value(QStringLiteral("reportedModel")).toInt(-1);
    if (!DeviceSimImage::isKnownModel(spec->model)) {
        *error = QStringLiteral("unknown model %1").arg(spec->model);
        return false;
    }
    spec->type = object.value(QStringLiteral("type")).toInt(-1);
    // fromHex skips characters that are not hex digits, so "02:00:00:00:00:10" yields the six
    // bytes 02 00 00 00 00 10.
    spec->mac = QByteArray::fromHex(object.value(QStringLiteral("mac")).toString().toLatin1());
    bool ok = false;
    // ok stays false for text that is not an IPv4 address, including IPv6 addresses.
    spec->ip = QHostAddress(object.value(QStringLiteral("ip")).toString()).toIPv4Address(&ok);
    if (spec->mac.size() != 6 || !ok) {
        *error = QStringLiteral("device needs a MAC of six bytes and an IPv4 address");
        return false;
    }
    spec->id = quint16(object.value(QStringLiteral("id")).toInt(0xFFFF));
    spec->description = object.value(QStringLiteral("description")).toString();
    // Missing or non-numeric parts become 0: "2.4" gives 2, 4, 0; each part is cut to eight bits,
    // so "300" gives 44.
    const QStringList firmware = object.value(QStringLiteral("firmware")).toString(QStringLiteral("1.0.0")).split('.');
    spec->firmwareMajor = quint8(firmware.value(0).toUInt());
    spec->firmwareMinor = quint8(firmware.value(1).toUInt());
    spec->firmwarePatch = quint8(firmware.value(2).toUInt());
    spec->submodel = quint8(object.value(QStringLiteral("submodel")).toInt());
    for (const QJsonValue &value : object.value(QStringLiteral("files")).toArray()) {
        const QJsonObject file = value.toObject();
        spec->files.append({file.value(QStringLiteral("name")).toString(), readBytes(file)});
    }
    const QJsonObject ftp = object.value(QStringLiteral("ftp")).toObject();
    for (const QJsonValue &value : ftp.value(QStringLiteral("refuse")).toArray())
        spec->ftpRefused.append(value.toString());
    spec->ftpCutAfter = ftp.value(QStringLiteral("cutAfter")).toInt(-1);
    const QJsonObject globalParams = object.value(QStringLiteral("globalParams")).toObject();
    // The spec's current values serve as defaults, so an absent key leaves 60.
    spec->callingTime = quint16(globalParams.value(QStringLiteral("calling")).toInt(spec->callingTime));
    spec->ringingTime = quint16(globalParams.value(QStringLiteral("ringing")).toInt(spec->ringingTime));
    for (const QJsonValue &value : object.value(QStringLiteral("memory")).toArray()) {
        const QJsonObject block = value.toObject();
        // Reading through a double keeps offsets above the int range; 4864 stays 4864.
        spec->memory.append({quint32(block.value(QStringLiteral("at")).toDouble()), readBytes(block)});
    }
    return true;
}

QByteArray DeviceSimSite::readBytes(const QJsonObject &object)
{
    // hex wins over text, and text over size, when a block has several.
    if (object.contains(QStringLiteral("hex")))
        return QByteArray::fromHex(object.value(QStringLiteral("hex")).toString().toLatin1());
    if (object.contains(QStringLiteral("text")))
        return object.value(QStringLiteral("text")).toString().toLatin1() + '\0';
    // A file given by size only: a recognisable pattern of that length.
    const int size = object.value(QStringLiteral("size")).toInt();
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}
