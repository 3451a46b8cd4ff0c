#ifndef RESTORE_TEST_SITE_H
#define RESTORE_TEST_SITE_H

#include <QByteArray>
#include <QDataStream>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtEndian>

// The site of the restore tests and the images they expect: every field the preparation of a
// restored image touches is written here by its own address, independently of the program.
namespace RestoreTestSite {

// The site's devices, by the last number of their address.
namespace Unit {
enum Id { Pado = 21, PemoV = 22, Mesk = 23, Bilo = 24, Kenu = 25, Tarm = 26, TwinNewer = 27, TwinSame = 28 };
}

inline QString mac(int id) { return QStringLiteral("02:00:00:00:08:%1").arg(id); }

inline int modelOf(int id)
{
    switch (id) {
    case Unit::Pado: return 16;
    case Unit::PemoV: return 18;
    case Unit::Mesk: return 17;
    case Unit::Kenu: return 24;
    case Unit::Tarm: return 23;
    default: return 20; // the Bilo and its twins
    }
}

inline int imageSize(int model)
{
    if (model == 20)
        return 0x2000;
    if (model == 23)
        return 0x400;
    return model == 24 ? 0x20000 : 0x8000;
}

// Base of the cloud section; 0 for a model without one.
inline int cloudBase(int model)
{
    switch (model) {
    case 16: case 18: return 0x2700;
    case 17: case 24: return 0x2E50;
    case 20: return 0x940;
    default: return 0;
    }
}

inline QString hex(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex()); }

// The device's cloud identity as the simulator starts with it: only the Pado is linked.
inline QString memoryJson(int id)
{
    const int base = cloudBase(modelOf(id));
    if (base == 0)
        return QString();
    QByteArray site(4, '\0');
    qToBigEndian(quint32(id == Unit::Pado ? 4711 : 0), site.data());
    return QStringLiteral(R"(, "memory": [{"at": %1, "hex": "%2"}, {"at": %3, "text": "CUR-UNIQUE-%4"},
                             {"at": %5, "text": "CUR-BIND-%4"}])")
        .arg(base)
        .arg(hex(site))
        .arg(base + 16)
        .arg(id)
        .arg(base + 64);
}

inline QByteArray restoreSiteJson()
{
    QStringList devices;
    const auto add = [&devices](int id, int deviceId, const char *firmware, const char *extra) {
        devices << QStringLiteral(R"({"model": %1, "mac": "%2", "id": %3, "ip": "172.20.1.%4",
                                     "firmware": "%5", "description": "Unit %4"%6%7})")
                       .arg(modelOf(id))
                       .arg(mac(id))
                       .arg(deviceId)
                       .arg(id)
                       .arg(QLatin1String(firmware), memoryJson(id), QLatin1String(extra));
    };
    add(Unit::Pado, Unit::Pado, "2.5.0", "");
    add(Unit::PemoV, Unit::PemoV, "2.5.0", "");
    add(Unit::Mesk, Unit::Mesk, "2.1.0", "");
    add(Unit::Bilo, Unit::Bilo, "1.2.0", "");
    add(Unit::Kenu, Unit::Kenu, "1.4.0", R"(, "files": [{"name": "ring.wav", "size": 700}])");
    add(Unit::Tarm, Unit::Tarm, "1.0.0", "");
    // Two more devices with the Bilo's ID, silent until a test lets one answer.
    add(Unit::TwinNewer, Unit::Bilo, "9.9.9", "");
    add(Unit::TwinSame, Unit::Bilo, "1.2.0", "");
    return QStringLiteral(R"({"devices": [%1]})").arg(devices.join(", ")).toLatin1();
}

inline void putCString(QByteArray &image, int address, const QByteArray &text)
{
    image.replace(address, text.size(), text);
    image[address + text.size()] = '\0';
}
inline QByteArray textAt(const QByteArray &image, int address)
{
    return QByteArray(image.constData() + address);
}
inline void putWord(QByteArray &image, int address, quint16 value)
{
    image[address] = char(value >> 8);
    image[address + 1] = char(value & 0xFF);
}

inline bool isDoorPanel(int model) { return model == 16 || model == 18; }
inline bool hasMqtt(int model) { return isDoorPanel(model) || model == 20; }
inline int mqttBase(int model) { return model == 20 ? 0x8B0 : 0x24B0; }
constexpr int ButtonCloudCalls = 0x2474;
constexpr int CloudSip = 0x17B0;

// What a backup saved of the device: its image as it is now with another description, the
// gateway on, another cloud identity and every setting the preparation resets switched on.
inline QByteArray savedImage(int id, const QByteArray &current)
{
    const int model = modelOf(id);
    QByteArray image = current;
    putCString(image, 0x130, QByteArray("Saved ") + QByteArray::number(id));
    image[0x168] = 1;
    if (const int base = cloudBase(model)) {
        qToBigEndian(quint32(900 + id), image.data() + base);
        putCString(image, base + 16, QByteArray("OLD-UNIQUE-CODE-") + QByteArray::number(id));
        putCString(image, base + 64, QByteArray("OLD-BINDING-CODE-") + QByteArray::number(id));
    }
    if (hasMqtt(model)) {
        const int mqtt = mqttBase(model);
        image[mqtt] = 1;
        image.replace(mqtt + 1, 4, QByteArray("\x0A\x00\x00\x09", 4));
        putWord(image, mqtt + 0x10, 1883);
        putCString(image, mqtt + 0x20, "site/topic");
    }
    if (isDoorPanel(model)) {
        image.replace(ButtonCloudCalls, 44, QByteArray(44, '\x01'));
        putCString(image, CloudSip, "cloud-user");
        putCString(image, CloudSip + 0x50, "secret");
        putCString(image, CloudSip + 0xA0, "sip.example");
        image.replace(CloudSip + 0xF0, 4, QByteArray("\x01\x02\x03\x04", 4));
        putWord(image, CloudSip + 0x100, 0x1234);
        image[CloudSip + 0x104] = 30;
        putCString(image, CloudSip + 0x110, "auth");
        image[CloudSip + 0x160] = 1;
    }
    return image;
}

// The image a restore writes: the saved one with the device's current cloud identity, the
// gateway off, and MQTT, button cloud calls (the Pado's) and cloud SIP reset.
inline QByteArray preparedImage(int model, const QByteArray &current, const QByteArray &saved)
{
    QByteArray image = saved;
    if (model == 23)
        return image;
    const int base = cloudBase(model);
    image.replace(base, 4, current.mid(base, 4));
    putCString(image, base + 16, textAt(current, base + 16));
    putCString(image, base + 64, textAt(current, base + 64));
    image[0x168] = 0;
    if (hasMqtt(model)) {
        const int mqtt = mqttBase(model);
        image.replace(mqtt, 5, QByteArray(5, '\0'));
        putWord(image, mqtt + 0x10, 0);
        putCString(image, mqtt + 0x20, "DEV_TOPIC_______");
    }
    if (model == 16)
        image.replace(ButtonCloudCalls, 44, QByteArray(44, '\0'));
    if (isDoorPanel(model)) {
        for (int offset : {0x0, 0x50, 0xA0, 0x110, 0x160})
            image[CloudSip + offset] = 0;
        image.replace(CloudSip + 0xF0, 4, QByteArray(4, '\0'));
        putWord(image, CloudSip + 0x100, 5060);
        image[CloudSip + 0x104] = 1;
    }
    return image;
}

// A "KENU_BACKUP" as the simulated Kenu makes and restores it: its files by name.
inline QByteArray kenuBackup(const QByteArray &ring)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << QMap<QString, QByteArray>{{QStringLiteral("ring.wav"), ring}};
    return bytes;
}

} // namespace RestoreTestSite

#endif
