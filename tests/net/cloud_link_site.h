#ifndef CLOUD_LINK_SITE_H
#define CLOUD_LINK_SITE_H

// A site of simulated devices for the cloud link and unlink: one device of every model the link
// writes, the skipped ones, and door panels that fail the checks; the values the test peer puts
// into its reply; and the device images read back through the model classes.
#include "../cloud/cloud_peer.h"
#include "../sitereport/site_report_bench.h"

#include "CloudLinkImage.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom__section_quelt_cloud_sip_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace CloudLinkSite {

using namespace ReportFixture;

using Device = SiteReportSite::SimDevice;

inline bool isDoorPanel(const Device &device)
{
    return device.model == 16 || device.model == 18 || device.model == 25 || device.model == 28;
}

inline bool hasMqtt(const Device &device)
{
    return isDoorPanel(device) || device.model == 20;
}

// Linkable devices, then the skipped ones, then door panels for the checks.
const QList<Device> Linkable = {
    {16, 10, "2.4.0", "Pado"},  {18, 11, "2.1.0", "PemoV"}, {25, 12, "1.0.0", "Pafe"}, {28, 13, "1.0.0", "Pava"},
    {17, 14, "2.1.0", "Mesk"},  {19, 15, "2.1.0", "Mavo"},  {21, 16, "1.0.0", "Moru"}, {24, 17, "1.3.9", "Kenu"},
    {22, 18, "1.2.0", "Corv"},  {20, 19, "1.0.0", "Bilo"},
};
const Device Tarm = {23, 20, "1.0.0", "Tarm"};
const Device Kebo = {27, 21, "1.0.0", "Kebo"};
const Device Pilk = {26, 22, "1.0.0", "Pilk"};
const Device OldPado = {16, 30, "1.9.9", "Pado old"};
const Device SipOnPado = {16, 31, "2.0.7", "Pado SIP on"};
const Device LinkedSipOnPado = {16, 32, "2.0.7", "Pado linked"};
const Device SipOnPemo = {18, 33, "2.1.0", "PemoV SIP on"};

inline QList<Device> everyDevice()
{
    return Linkable + QList<Device>{Tarm, Kebo, Pilk, OldPado, SipOnPado, LinkedSipOnPado, SipOnPemo};
}

inline Device byId(quint16 id)
{
    for (const Device &device : everyDevice())
        if (device.id == id)
            return device;
    return {};
}

constexpr int PadoCloudSipEnabled = 0x17B0 + 0x160;
constexpr int PadoSiteId = 0x2700;
constexpr int ButtonCallTable = 0x480;
constexpr int ButtonCloudCallFlags = 0x2474;

// Four SIP book rows; row 1 carries a stale cloud-call flag.
inline QByteArray sipBook()
{
    QByteArray rows(4 * 48, '\0');
    putText(rows, 0, "1001");
    rows[48 + 32] = 1;
    return tableFile(rows);
}

// Row 0 enabled, numbered, with a linked device; row 1 enabled without devices.
inline QByteArray apartments()
{
    QByteArray rows(2 * 172, '\0');
    putText(rows, 0, "A1");
    rows[40] = 1;
    rows[41] = 1;
    putText(rows, 172, "A2");
    rows[172 + 41] = 1;
    return tableFile(rows);
}

inline QJsonArray memoryOf(const Device &device)
{
    QJsonArray memory;
    const auto put = [&memory](int at, const QByteArray &bytes) {
        memory.append(QJsonObject{{"at", at}, {"hex", QString::fromLatin1(bytes.toHex())}});
    };
    if (device.model == 16 || device.model == 25 || device.model == 28) {
        put(ButtonCallTable + 96, QByteArray(1, '\x01'));          // button 0 calls one device
        put(ButtonCallTable + 5 * 97 + 96, QByteArray(1, '\x02')); // button 5 two
        put(ButtonCloudCallFlags + 7, QByteArray(1, '\x01'));      // a stale flag on button 7
    }
    if (device.id == SipOnPado.id || device.id == LinkedSipOnPado.id || device.id == SipOnPemo.id)
        put(PadoCloudSipEnabled, QByteArray(1, '\x01'));
    if (device.id == LinkedSipOnPado.id)
        put(PadoSiteId, QByteArray::fromHex("00000309"));
    return memory;
}

// The bytes a link to the site would change, as memory patches: site, codes, gateway, MQTT client
// and, on door panels, the cloud SIP client.
inline QJsonArray linkPatches(const Device &device, uint32_t site)
{
    const std::unique_ptr<CloudLinkImage> blank = CloudLinkImage::ForModel(device.model);
    const std::unique_ptr<CloudLinkImage> linked = CloudLinkImage::ForModel(device.model);
    linked->Cloud().Set_SiteID(site);
    linked->Cloud().Set_DeviceUniqueCode(QStringLiteral("UC0123456789ABCD"));
    linked->Cloud().Set_DeviceBindingCode(QStringLiteral("BC0123456789ABCDEF0123456789ABCD"));
    linked->Image().Set_BaseSettings__GatewayIpEnabled(true);
    linked->SetMqtt(true, QStringLiteral("10.9.8.7"), QStringLiteral("1883"), QStringLiteral("site/4242"));
    if (eeprom__section_quelt_cloud_sip_settings *sip = linked->CloudSip())
        sip->Set_QueltCloudSipSettings__ClientIsEnabled(true);
    QJsonArray patches;
    const uint32_t size = linked->Size();
    for (uint32_t at = 0; at < size; ++at) {
        if (linked->Buffer()[at] == blank->Buffer()[at])
            continue;
        const uint32_t from = at;
        while (at < size && linked->Buffer()[at] != blank->Buffer()[at])
            ++at;
        const QByteArray bytes(reinterpret_cast<const char *>(linked->Buffer() + from), int(at - from));
        patches.append(QJsonObject{{"at", int(from)}, {"hex", QString::fromLatin1(bytes.toHex())}});
    }
    return patches;
}

// The site report's site, with the keypad panel's tables of this test and the memory patches; the
// devices listed are linked to the site given.
inline QByteArray siteJson(const QList<quint16> &linked = {}, uint32_t linkedSite = 0)
{
    QJsonObject site = QJsonDocument::fromJson(SiteReportSite::siteJson(everyDevice())).object();
    QJsonArray list = site["devices"].toArray();
    for (int index = 0; index < list.size(); ++index) {
        QJsonObject object = list[index].toObject();
        QJsonArray files = object["files"].toArray();
        for (int file = 0; file < files.size(); ++file) {
            const QString name = files[file].toObject()["name"].toString();
            const QByteArray contents = name == QLatin1String("sip_address_book_table") ? sipBook()
                                        : name == QLatin1String("apartments_table")     ? apartments()
                                                                                        : QByteArray();
            if (!contents.isEmpty())
                files[file] = QJsonObject{{"name", name}, {"hex", QString::fromLatin1(contents.toHex())}};
        }
        object["files"] = files;
        const Device device = everyDevice().at(index);
        QJsonArray memory = memoryOf(device);
        if (linked.contains(device.id))
            for (const QJsonValue &patch : linkPatches(device, linkedSite))
                memory.append(patch);
        object["memory"] = memory;
        list[index] = object;
    }
    site["devices"] = list;
    return QJsonDocument(site).toJson(QJsonDocument::Compact);
}

// What the peer's reply assigns, by element name.
inline QList<QPair<QByteArray, QByteArray>> replyValues()
{
    return {{"Id", "4242"},
            {"UniqueCode", "UC0123456789ABCD"},
            {"BindingCode", "BC0123456789ABCDEF0123456789ABCD"},
            {"ClientIsEnabled", "1"},
            {"BrokerIp", "10.9.8.7"},
            {"BrokerListenPort", "1883"},
            {"Topic", "site/4242"},
            {"UserId", "sipuser"},
            {"UserPassword", "sippass"},
            {"AuthorizationName", "sipauth"},
            {"Domain", "sip.cloud.test"},
            {"ServerIpAddress", "10.9.8.6"},
            {"ServerListenPort", "5070"},
            {"RegisterExpireTimeInMinutes", "1"}};
}

inline QByteArray fillLine()
{
    QByteArray line = "fill";
    for (const auto &value : replyValues())
        line += " " + value.first + "=" + value.second;
    return line;
}

// The device's whole image as the simulator holds it, seen through its model class.
inline std::unique_ptr<CloudLinkImage> simulatorImage(EngineBench &bench, const Device &device)
{
    std::unique_ptr<CloudLinkImage> image = CloudLinkImage::ForModel(device.model);
    const QByteArray bytes = bench.simulatorImage(device.mac(), 0, int(image->Size()));
    if (bytes.size() == int(image->Size()))
        std::memcpy(image->Buffer(), bytes.constData(), size_t(bytes.size()));
    return image;
}

// For a test of the program itself: the bench's engine and workers give way to the program's own on
// the PC's port, the peer starts in the PC's namespace with the installer's account, and only the
// linkable devices answer a discovery. False when something of it could not be done.
inline bool prepareForProgram(EngineBench &bench, CloudPeer &peer)
{
    bench.engine.reset();
    bench.ftp.reset();
    bench.socket.reset();
    if (!peer.start() || !peer.control("user installer secret"))
        return false;
    for (const Device &device : everyDevice().mid(Linkable.size()))
        if (!bench.control(QStringLiteral("fault %1 501 drop").arg(device.mac())))
            return false;
    return bench.waitForFtpServer(byId(17).ip());
}

// Registers the devices as a discovery would.
inline void registerDevices(EngineBench &bench, const QList<Device> &devices)
{
    bench.registry.RemoveAllDevices();
    for (const Device &device : devices) {
        bench.addDevice(device.mac(), device.id, device.model, device.type(), device.ip());
        bench.registry.SetDeviceParameter_DeviceDescription(device.id, device.description);
        const QStringList parts = device.firmware.split('.');
        const unsigned char version[3] = {uchar(parts[2].toInt()), uchar(parts[1].toInt()), uchar(parts[0].toInt())};
        bench.registry.SetDeviceParameter_DeviceFirmwareVersion(device.mac(), version);
    }
}

} // namespace CloudLinkSite

#endif
