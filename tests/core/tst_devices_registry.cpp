#include <QtTest>
#include <cstring>
#include <functional>
#include "QueltDevices.h"

using RegistryProbe = std::function<QString(QueltDevices &)>;
Q_DECLARE_METATYPE(RegistryProbe)

class TestDevicesRegistry : public QObject
{
    Q_OBJECT

    static QueltDevice makeDevice(unsigned char macTail, quint16 id, quint8 type, unsigned char ipTail,
                                  const QString &description = QString())
    {
        QueltDevice device;
        const unsigned char mac[6] = {0x00, 0x1A, 0xFF, 0x01, 0x02, macTail};
        const unsigned char ip[4] = {192, 168, 1, ipTail};
        std::memcpy(device.MacAddress, mac, 6);
        std::memcpy(device.IpAddress, ip, 4);
        device.DeviceID = id;
        device.TypeOfDevice = type;
        device.Description = description;
        return device;
    }

    static QString macOf(unsigned char macTail)
    {
        return QString::asprintf("00:1A:FF:01:02:%02X", macTail);
    }

    static QString bytesText(const unsigned char *bytes, int size)
    {
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), size).toHex('.'));
    }

    static QList<quint16> ids(const QVector<QueltDevice> &devices)
    {
        QList<quint16> result;
        for (const QueltDevice &device : devices)
            result << device.DeviceID;
        return result;
    }

private slots:
    void textForms()
    {
        const unsigned char mac[6] = {0x00, 0x1a, 0xff, 0x01, 0x02, 0x0b};
        QCOMPARE(QueltDevices::Get_MacAddress_String(mac), QString("00:1A:FF:01:02:0B"));
        const unsigned char ip[4] = {10, 0, 255, 7};
        QCOMPARE(QueltDevices::Get_IpAddress_String(ip), QString("10.0.255.7"));
    }

    void addDeviceBuildsTextsAndClearsState()
    {
        QueltDevices registry;
        QueltDevice device = makeDevice(0x0B, 65535, 0xBB, 100);
        device.EepromMap = QByteArray(32, 'x');
        device.OfflineMode_UpdateEepromFlag = true;
        device.Submodel = 4;
        device.MacAddress_Str = "stale";
        registry.AddDevice(device);

        const QueltDevice stored = registry.GetDeviceInfo("00:1A:FF:01:02:0B");
        QCOMPARE(stored.MacAddress_Str, QString("00:1A:FF:01:02:0B"));
        QCOMPARE(stored.IpAddress_Str, QString("192.168.1.100"));
        QVERIFY(stored.EepromMap.isEmpty());
        QVERIFY(!stored.OfflineMode_UpdateEepromFlag);
        QCOMPARE(stored.Submodel, quint8(0));
        QCOMPARE(stored.DeviceID, quint16(65535));
    }

    void addingSameMacReplacesAndCountsTwice()
    {
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 100, 0xBB, 10, "first"));
        registry.SetDeviceParameter_DeviceModel(macOf(1), 16);
        registry.AddDevice(makeDevice(1, 200, 0xAA, 11, "second"));
        QCOMPARE(registry.GetDevicesHash()->size(), 1);
        QCOMPARE(registry.GetDeviceCount(), 2);
        const QueltDevice stored = registry.GetDeviceInfo(macOf(1));
        QCOMPARE(stored.DeviceID, quint16(200));
        QCOMPARE(stored.Description, QString("second"));
        QCOMPARE(stored.ModelID, quint16(0));

        registry.RemoveAllDevices();
        QCOMPARE(registry.GetDevicesHash()->size(), 0);
        QCOMPARE(registry.GetDeviceCount(), 0);
    }

    void sortByDeviceIdIsStable()
    {
        QVector<QueltDevice> devices{makeDevice(1, 7, 0xBB, 1, "a"), makeDevice(2, 3, 0xBB, 2, "b"),
                                     makeDevice(3, 7, 0xBB, 3, "c"), makeDevice(4, 1, 0xBB, 4, "d")};
        QueltDevices::SortDevicesByDeviceID(devices);
        QCOMPARE(ids(devices), (QList<quint16>{1, 3, 7, 7}));
        QCOMPARE(devices.at(2).Description, QString("a"));
        QCOMPARE(devices.at(3).Description, QString("c"));
    }

    void sortedForTableGroupsByType()
    {
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 5, 0xBB, 1));
        registry.AddDevice(makeDevice(2, 3, 0xBB, 2));
        registry.AddDevice(makeDevice(3, 1, 0xAA, 3));
        registry.AddDevice(makeDevice(4, 65535, 0xCC, 4));
        registry.AddDevice(makeDevice(5, 2, 0xEE, 5));
        registry.AddDevice(makeDevice(6, 9, 0xDD, 6));
        registry.AddDevice(makeDevice(7, 4, 0xCC, 7));
        registry.AddDevice(makeDevice(8, 8, 0x11, 8));
        QCOMPARE(ids(registry.GetDevicesSortedForTable()), (QList<quint16>{3, 5, 9, 1, 4, 2, 65535}));
    }

    void lookupsOfMissingKeys_data()
    {
        QTest::addColumn<RegistryProbe>("probe");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("debugLines");

        const QString mac = "AA:BB:CC:DD:EE:FF";
        auto row = [](const char *name, RegistryProbe probe, const QString &expected, const QStringList &lines) {
            QTest::newRow(name) << probe << expected << lines;
        };
        row("GetDeviceInfo", [mac](QueltDevices &r) { return r.GetDeviceInfo(mac).MacAddress_Str; }, QString(),
            {"ERROR IN QueltDevices::GetDeviceInfo"});
        row("TypeOfDevice", [mac](QueltDevices &r) { return QString::number(r.GetDeviceParameter_TypeOfDevice(mac)); },
            "0", {"ERROR IN QueltDevices::GetDeviceParameter_TypeOfDevice"});
        row("ModelName", [mac](QueltDevices &r) { return r.GetDeviceParameter_ModelName(mac); }, "NO_M_NAME",
            {"ERROR IN QueltDevices::GetDeviceParameter_ModelName()"});
        row("ModelID by MAC", [mac](QueltDevices &r) { return QString::number(r.GetDeviceParameter_ModelID(mac)); },
            "0", {"ERROR IN QueltDevices::GetDeviceParameter_ModelID"});
        row("Submodel", [mac](QueltDevices &r) { return QString::number(r.GetDeviceParameter_Submodel(mac)); }, "0",
            {"ERROR IN QueltDevices::GetDeviceParameter_Submodel"});
        row("Description by MAC", [mac](QueltDevices &r) { return r.GetDeviceParameter_DeviceDescription_Str(mac); },
            "ERROR getDEVDESCR", {"ERROR IN QueltDevices::GetDeviceParameter_DeviceDescription_Str  AAA"});
        row("DeviceID by MAC", [mac](QueltDevices &r) { return QString::number(r.GetDeviceParameter_DeviceID(mac)); },
            "0", {});
        row("Firmware by MAC", [mac](QueltDevices &r) {
                unsigned char version[3] = {7, 7, 7};
                r.GetDeviceParameter_DeviceFirmwareVersion(mac, version);
                return bytesText(version, 3);
            }, "07.07.07", {"ERROR in method QueltDevices::GetDeviceParameter_DeviceFirmwareVersion. Key not found"});
        row("set firmware", [mac](QueltDevices &r) {
                const unsigned char version[3] = {2, 5, 1};
                r.SetDeviceParameter_DeviceFirmwareVersion(mac, version);
                return QString();
            }, QString(), {"ERROR in method QueltDevices::SetDeviceParameter_DeviceFirmwareVersion. Key not found"});
        row("set offline flag", [mac](QueltDevices &r) {
                r.SetDeviceParameter_OfflineMode_UpdateEepromFlag(mac, true);
                return QString();
            }, QString(), {"ERROR in method QueltDevices::SetDeviceParameter_OfflineMode_UpdateEepromFlag. Key not found"});
        row("set model", [mac](QueltDevices &r) {
                r.SetDeviceParameter_DeviceModel(mac, 16);
                return QString();
            }, QString(), {"ERROR in method QueltDevices::SetDeviceParameter_DeviceModel. Key not found"});
        row("set submodel", [mac](QueltDevices &r) {
                r.SetDeviceParameter_DeviceSubmodel(mac, 1);
                return QString();
            }, QString(), {"ERROR in method QueltDevices::SetDeviceParameter_DeviceSubmodel. Key not found"});
        row("ConfigurationIp_Str by ID", [](QueltDevices &r) { return r.GetDeviceConfigurationIpAddress_Str(quint16(42)); },
            "0.0.0.0", {});
        row("ConfigurationIp_Str by MAC", [mac](QueltDevices &r) { return r.GetDeviceConfigurationIpAddress_Str(mac); },
            "0.0.0.0", {});
        row("ConfigurationIp by ID", [](QueltDevices &r) {
                unsigned char ip[4] = {9, 9, 9, 9};
                r.GetDeviceConfigurationIpAddress(42, ip);
                return bytesText(ip, 4);
            }, "00.00.00.00", {"ERROR IN QueltDevices::GetDeviceConfigurationIpAddress"});
        row("IpAddress_Str by ID", [](QueltDevices &r) { return r.GetDeviceIpAddress_Str(42); }, "0.0.0.0", {});
        row("IpAddress by ID", [](QueltDevices &r) {
                unsigned char ip[4] = {9, 9, 9, 9};
                r.GetDeviceIpAddress(quint16(42), ip);
                return bytesText(ip, 4);
            }, "00.00.00.00", {"ERROR IN QueltDevices::GetDeviceIpAddress"});
        row("IpAddress by MAC", [mac](QueltDevices &r) {
                unsigned char ip[4] = {9, 9, 9, 9};
                r.GetDeviceIpAddress(mac, ip);
                return bytesText(ip, 4);
            }, "00.00.00.00", {"ERROR IN QueltDevices::GetDeviceIpAddress"});
        row("DeviceType", [](QueltDevices &r) { return QString::number(r.GetDeviceType(42)); }, "0",
            {"ERROR IN QueltDevices::GetDeviceType (Device ID not Found)"});
        row("ModelID by ID", [](QueltDevices &r) { return QString::number(r.GetDeviceParameterModelID(42)); }, "0",
            {"ERROR IN QueltDevices::GetDeviceParameterModelID"});
        row("MAC from ID", [](QueltDevices &r) { return r.GetDeviceMAC_StringFromDeviceID(42); }, "00:00:00:00:00:00",
            {"ERROR IN QueltDevices::GetDeviceMAC_StringFromDeviceID"});
        row("Description by ID", [](QueltDevices &r) { return r.GetDeviceParameter_DeviceDescription_Str(quint16(42)); },
            QString(), {"ERROR IN QueltDevices::GetDeviceParameter_DeviceDescription_Str   AA"});
        row("description bytes by ID", [](QueltDevices &r) {
                char buffer[33];
                std::memset(buffer, 'x', sizeof buffer);
                r.GetDeviceParameter_DeviceDescription(quint16(42), buffer);
                return QString::fromLatin1(buffer);
            }, "NO_DEV_FOUND", {});
        row("description bytes by MAC", [mac](QueltDevices &r) {
                char buffer[33];
                r.GetDeviceParameter_DeviceDescription(mac, buffer);
                return QString::fromLatin1(buffer);
            }, "NO_DEV_FOUND", {});
        row("offline flag by ID", [](QueltDevices &r) {
                return QString::number(r.GetDeviceParameter_OfflineMode_UpdateEepromFlag(42));
            }, "0", {"ERROR IN QueltDevices::GetDeviceMAC_StringFromDeviceID",
                     "ERROR in method QueltDevices::GetDeviceParameter_OfflineMode_UpdateEepromFlag. Key not found"});
        row("firmware by ID", [](QueltDevices &r) {
                unsigned char version[3] = {7, 7, 7};
                r.GetDeviceParameter_DeviceFirmwareVersion(quint16(42), version);
                return bytesText(version, 3);
            }, "07.07.07", {"ERROR IN QueltDevices::GetDeviceMAC_StringFromDeviceID",
                            "ERROR in method QueltDevices::GetDeviceParameter_DeviceFirmwareVersion 1. Key not found"});
    }

    void lookupsOfMissingKeys()
    {
        QFETCH(RegistryProbe, probe);
        QFETCH(QString, expected);
        QFETCH(QStringList, debugLines);
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 100, 0xBB, 50, "Hall"));
        registry.AddDevice(makeDevice(2, 65535, 0xAA, 51));
        for (const QString &line : debugLines)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
        QCOMPARE(probe(registry), expected);
        QCOMPARE(registry.GetDevicesHash()->size(), 2);
        QCOMPARE(registry.GetDeviceInfo(macOf(1)).Description, QString("Hall"));
    }

    void firstDeviceOfEachState()
    {
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 100, 0xBB, 50));
        quint16 id = 7;
        unsigned char ip[4] = {9, 9, 9, 9};
        unsigned char mac[6] = {9, 9, 9, 9, 9, 9};
        QVERIFY(!registry.GetFirstNotInitializedDeviceMAC(mac));
        QCOMPARE(bytesText(mac, 6), QString("00.00.00.00.00.00"));

        registry.RemoveAllDevices();
        registry.AddDevice(makeDevice(2, 65535, 0xBB, 51));
        QVERIFY(!registry.GetFirstInitializedDevice(&id, ip));
        QCOMPARE(id, quint16(7));
        QCOMPARE(bytesText(ip, 4), QString("09.09.09.09"));
        QVERIFY(registry.GetFirstNotInitializedDeviceMAC(mac));
        QCOMPARE(bytesText(mac, 6), QString("00.1a.ff.01.02.02"));
    }

    void settersAndGettersOfAFoundRecord()
    {
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 65535, 0xBB, 50));
        const unsigned char mac[6] = {0x00, 0x1A, 0xFF, 0x01, 0x02, 0x01};
        registry.SetDeviceParameter_DeviceID(mac, 100);
        QCOMPARE(registry.GetDeviceParameter_DeviceID(macOf(1)), quint16(100));

        const unsigned char version[3] = {2, 5, 1};
        registry.SetDeviceParameter_DeviceFirmwareVersion(macOf(1), version);
        QCOMPARE(registry.GetDeviceInfo(macOf(1)).FirmwareVersion_Str, QString("1.5.2"));
        const unsigned char newer[3] = {0, 0, 3};
        registry.SetDeviceParameter_DeviceFirmwareVersion(mac, newer);
        unsigned char read[3] = {};
        registry.GetDeviceParameter_DeviceFirmwareVersion(quint16(100), read);
        QCOMPARE(bytesText(read, 3), QString("00.00.03"));
        QCOMPARE(registry.GetDeviceInfo(macOf(1)).FirmwareVersion_Str, QString("1.5.2"));

        const unsigned char configurationIp[4] = {172, 20, 0, 12};
        registry.SetDeviceConfigurationIpAddress(mac, configurationIp);
        QCOMPARE(registry.GetDeviceConfigurationIpAddress_Str(quint16(100)), QString("172.20.0.12"));
        QCOMPARE(registry.GetDeviceConfigurationIpAddress_Str(macOf(1)), QString("172.20.0.12"));

        const unsigned char ownIp[4] = {10, 1, 2, 3};
        registry.SetDeviceIpAddressByConfigurationIpAddress(configurationIp, ownIp);
        QCOMPARE(registry.GetDeviceIpAddress_Str(100), QString("10.1.2.3"));
        registry.SetDeviceDescriptionByConfigurationIpAddress(configurationIp, "Gate");
        QCOMPARE(registry.GetDeviceParameter_DeviceDescription_Str(quint16(100)), QString("Gate"));

        registry.SetDeviceParameter_DeviceModelByDeviceID(100, 23);
        QCOMPARE(registry.GetDeviceParameter_ModelName(macOf(1)), QString("Tarm"));
        registry.SetDeviceParameter_DeviceModel(macOf(1), 29);
        QCOMPARE(registry.GetDeviceParameter_ModelName(macOf(1)), QString("NO_M_NAME"));

        quint16 id = 0;
        unsigned char ip[4] = {};
        QVERIFY(registry.GetFirstInitializedDevice(&id, ip));
        QCOMPARE(id, quint16(100));
        QCOMPARE(bytesText(ip, 4), QString("ac.14.00.0c"));
    }

    void descriptionBytes_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain") << QString("Hall") << QByteArray("Hall");
        QTest::newRow("40 characters cut to 32") << QString(40, 'a') << QByteArray(32, 'a');
        QTest::newRow("latin-1 kept") << QString::fromUtf8("\u00e8") << QByteArray("\xe8");
        QTest::newRow("above 255 becomes 0") << QString::fromUtf8("ab\u20acc") << QByteArray("ab\0c", 4);
    }

    void descriptionBytes()
    {
        QFETCH(QString, description);
        QFETCH(QByteArray, expected);
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 100, 0xBB, 50, description));
        char buffer[40];
        std::memset(buffer, 'x', sizeof buffer);
        registry.GetDeviceParameter_DeviceDescription(quint16(100), buffer);
        QCOMPARE(QByteArray(buffer, expected.size()), expected);
        QCOMPARE(buffer[qMin(description.size(), 32)], '\0');
        QCOMPARE(buffer[33], 'x');
    }

    void duplicateChecks()
    {
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 65535, 0xBB, 50, "new"));
        registry.AddDevice(makeDevice(2, 65535, 0xBB, 50, "new"));
        QVERIFY(!registry.CheckIfThereAreDuplicatedDeviceIDs());
        QVERIFY(!registry.CheckIfThereAreDuplicatedDeviceIPs());
        QVERIFY(!registry.CheckIfThereAreDuplicatedDeviceDescriptions());
        QVERIFY(registry.CheckIfThereAreDevicesNotYetInitialized());
        QVERIFY(registry.CheckIfDeviceID_IsDuplicated(65535));
        QVERIFY(registry.CheckIfDeviceIP_IsDuplicated(QString("192.168.1.50")));

        registry.AddDevice(makeDevice(3, 100, 0xBB, 60, "Hall"));
        registry.AddDevice(makeDevice(4, 100, 0xAA, 61, "hall"));
        QVERIFY(registry.CheckIfThereAreDuplicatedDeviceIDs());
        QVERIFY(!registry.CheckIfThereAreDuplicatedDeviceIPs());
        QVERIFY(!registry.CheckIfThereAreDuplicatedDeviceDescriptions());
        registry.AddDevice(makeDevice(5, 101, 0xAA, 60, "Hall"));
        QVERIFY(registry.CheckIfThereAreDuplicatedDeviceIPs());
        QVERIFY(registry.CheckIfThereAreDuplicatedDeviceDescriptions());
        const unsigned char ip60[4] = {192, 168, 1, 60};
        QVERIFY(registry.CheckIfDeviceIP_IsDuplicated(ip60));
        QVERIFY(registry.CheckIfDeviceDescription_IsDuplicated("Hall"));
        QVERIFY(!registry.CheckIfDeviceDescription_IsDuplicated("hall"));
        QVERIFY(registry.IsDeviceDescriptionEqual(100, "hall"));
        QVERIFY(!registry.IsDeviceDescriptionEqual(101, "hall"));
        QVERIFY(!registry.IsDeviceID_Free(101));
        QVERIFY(registry.IsDeviceID_Free(102));
        QVERIFY(registry.IsDeviceIP_Free("192.168.1.62"));
        QVERIFY(!registry.IsDeviceIP_Free("192.168.1.61"));
    }

    void notUsedByOtherDevices()
    {
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 100, 0xBB, 50, "Hall"));
        registry.AddDevice(makeDevice(2, 101, 0xAA, 51, "Flat"));
        QVERIFY(registry.IsDeviceID_NotUsedByOtherDevices(100, macOf(1)));
        QVERIFY(!registry.IsDeviceID_NotUsedByOtherDevices(101, macOf(1)));
        QVERIFY(registry.IsDeviceIP_NotUsedByOtherDevices("192.168.1.50", macOf(1)));
        QVERIFY(!registry.IsDeviceIP_NotUsedByOtherDevices("192.168.1.50", macOf(2)));
        QVERIFY(registry.IsDeviceDescription_NotUsedByOtherDevices("Hall", macOf(1)));
        QVERIFY(!registry.IsDeviceDescription_NotUsedByOtherDevices("Flat", macOf(1)));
    }

    void modelChecks()
    {
        QueltDevices registry;
        QVERIFY(registry.CheckIfAllDevicesAreIpInterfaces());
        QVERIFY(!registry.CheckIfThereAreRpiDevices());
        registry.AddDevice(makeDevice(1, 100, 0xEE, 50));
        registry.SetDeviceParameter_DeviceModel(macOf(1), 23);
        QVERIFY(registry.CheckIfAllDevicesAreIpInterfaces());
        registry.AddDevice(makeDevice(2, 101, 0xAA, 51));
        registry.SetDeviceParameter_DeviceModel(macOf(2), 27);
        QVERIFY(!registry.CheckIfAllDevicesAreIpInterfaces());
        QVERIFY(registry.CheckIfThereAreRpiDevices());
    }
};

QTEST_GUILESS_MAIN(TestDevicesRegistry)
#include "tst_devices_registry.moc"
