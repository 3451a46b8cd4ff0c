/*
 * Exercises QueltDevices as a table of device records keyed by MAC text. It covers the address
 * texts the registry builds, what AddDevice keeps and resets, sorting, and what each lookup
 * returns and prints when a key is missing. It also covers the setters on a found record,
 * duplicate and free checks read from records or stored images, and the first free address and ID
 * taken from application settings. Bounded copies of a stored EEPROM image, per-record file
 * tables, and firmware and model checks complete it. Every test builds its own registry, and the
 * settings member keeps application settings in a temporary folder for the whole run.
 */
#include <QtTest>
#include <cstring>
#include <functional>
#include "devices_test_support.h"
#include "TestRegistry.h"

using RegistryProbe = std::function<QString(QueltDevices &)>;
Q_DECLARE_METATYPE(RegistryProbe)

using namespace DevicesTestSupport;

class TestDevicesRegistry : public QObject
{
    Q_OBJECT

    static QString bytesText(const unsigned char *bytes, int size)
    {
        // Joins hex bytes with dots: {10, 0, 255, 7} gives 0a.00.ff.07, so a byte left unchanged
        // is easy to read in a failure.
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), size).toHex('.'));
    }

    static QList<quint16> ids(const QVector<QueltDevice> &devices)
    {
        QList<quint16> result;
        for (const QueltDevice &device : devices)
            result << device.DeviceID;
        return result;
    }

    DevicesTestSupport::SettingsInTemporaryFolder settings;

private slots:
    void initTestCase()
    {
        QVERIFY(settings.isValid());
    }

    void textForms()
    {
        const unsigned char mac[6] = {0x00, 0x1a, 0xff, 0x01, 0x02, 0x0b};
        // MACs come out as upper-case hex joined by colons; IPs come out as plain decimals joined
        // by dots.
        QCOMPARE(QueltDevices::Get_MacAddress_String(mac), QString("00:1A:FF:01:02:0B"));
        const unsigned char ip[4] = {10, 0, 255, 7};
        QCOMPARE(QueltDevices::Get_IpAddress_String(ip), QString("10.0.255.7"));
    }

    void addDeviceBuildsTextsAndClearsState()
    {
        QueltDevices registry;
        // makeDevice builds the MAC from tail 0x0B and the IP from tail 100, and AddDevice turns
        // these bytes into the texts checked below.
        QueltDevice device = makeDevice(0x0B, 65535, 0xBB, 100);
        device.EepromMap = QByteArray(32, 'x');
        device.OfflineMode_UpdateEepromFlag = true;
        device.Submodel = 4;
        // A stale text plus a filled image, flag and submodel show that AddDevice rebuilds the
        // texts from the bytes and clears those fields, while the given ID 65535 is kept.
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
        // A second add with the same MAC replaces the first record whole, so the hash size stays 1
        // and the model set in between is lost. GetDeviceCount counts each call and gives 2.
        registry.AddDevice(makeDevice(1, 200, 0xAA, 11, "second"));
        QCOMPARE(registry.GetDevicesHash()->size(), 1);
        QCOMPARE(registry.GetDeviceCount(), 2);
        const QueltDevice stored = registry.GetDeviceInfo(macOf(1));
        QCOMPARE(stored.DeviceID, quint16(200));
        QCOMPARE(stored.Description, QString("second"));
        QCOMPARE(stored.ModelID, quint16(0));

        // RemoveAllDevices empties the hash and also resets the add counter.
        registry.RemoveAllDevices();
        QCOMPARE(registry.GetDevicesHash()->size(), 0);
        QCOMPARE(registry.GetDeviceCount(), 0);
    }

    void sortByDeviceIdIsStable()
    {
        QVector<QueltDevice> devices{makeDevice(1, 7, 0xBB, 1, "a"), makeDevice(2, 3, 0xBB, 2, "b"),
                                     makeDevice(3, 7, 0xBB, 3, "c"), makeDevice(4, 1, 0xBB, 4, "d")};
        // The sort is stable: the two ID-7 devices keep their input order, a before c.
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
        // Traced: door panels 0xBB by ID (3, 5), then 0xDD (9), 0xAA (1), 0xCC (4) and 0xEE (2).
        // The 0xCC record with ID 65535 comes last, after all of them, and the type-0x11 record
        // with ID 8 is not in the table at all.
        QCOMPARE(ids(registry.GetDevicesSortedForTable()), (QList<quint16>{3, 5, 9, 1, 4, 2, 65535}));
    }

    // Each row gives a call on an absent key, the value it must return and the debug lines it must
    // print. The registry holds only IDs 100 and 65535 and MACs from makeDevice, so ID 42 and
    // AA:BB:CC:DD:EE:FF match nothing.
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
        // This lookup, like the string-returning IP and configuration lookups, prints nothing, so
        // its row lists no lines.
        row("DeviceID by MAC", [mac](QueltDevices &r) { return QString::number(r.GetDeviceParameter_DeviceID(mac)); },
            "0", {});
        // Firmware lookups on a missing key leave the caller's buffer as it was, so 7.7.7
        // survives. The IP lookups below instead write zeros over 9.9.9.9.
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
        // For a missing key, the description buffer is filled with NO_DEV_FOUND and a terminator,
        // whether looked up by ID or by MAC.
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
        // Lookups by ID first turn the ID into a MAC, so they print that failure and then the
        // MAC-keyed one.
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
        // ignoreMessage makes each listed line required: the test fails if that line is not
        // printed.
        for (const QString &line : debugLines)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
        QCOMPARE(probe(registry), expected);
        // A failed get or set must not add or change a record: there are still two records, and
        // Hall keeps its name.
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
        // With only an initialised record there is no uninitialised MAC, so the call returns false
        // and zeroes the buffer.
        QVERIFY(!registry.GetFirstNotInitializedDeviceMAC(mac));
        QCOMPARE(bytesText(mac, 6), QString("00.00.00.00.00.00"));

        registry.RemoveAllDevices();
        registry.AddDevice(makeDevice(2, 65535, 0xBB, 51));
        // With only an uninitialised record there is no initialised one, so the call returns false
        // and id and ip keep 7 and 9.9.9.9.
        QVERIFY(!registry.GetFirstInitializedDevice(&id, ip));
        QCOMPARE(id, quint16(7));
        QCOMPARE(bytesText(ip, 4), QString("09.09.09.09"));
        QVERIFY(registry.GetFirstNotInitializedDeviceMAC(mac));
        // The MAC found is makeDevice's tail 2, written as bytes.
        QCOMPARE(bytesText(mac, 6), QString("00.1a.ff.01.02.02"));
    }

    void settersAndGettersOfAFoundRecord()
    {
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 65535, 0xBB, 50));
        const unsigned char mac[6] = {0x00, 0x1A, 0xFF, 0x01, 0x02, 0x01};
        // Setters take the MAC either as bytes or as text, and both forms reach the same record.
        registry.SetDeviceParameter_DeviceID(mac, 100);
        QCOMPARE(registry.GetDeviceParameter_DeviceID(macOf(1)), quint16(100));

        const unsigned char version[3] = {2, 5, 1};
        // Firmware bytes run patch, minor, major, so {2, 5, 1} reads as 1.5.2.
        registry.SetDeviceParameter_DeviceFirmwareVersion(macOf(1), version);
        QCOMPARE(registry.GetDeviceInfo(macOf(1)).FirmwareVersion_Str, QString("1.5.2"));
        const unsigned char newer[3] = {0, 0, 3};
        registry.SetDeviceParameter_DeviceFirmwareVersion(mac, newer);
        unsigned char read[3] = {};
        registry.GetDeviceParameter_DeviceFirmwareVersion(quint16(100), read);
        QCOMPARE(bytesText(read, 3), QString("00.00.03"));
        // A second set by MAC bytes changes the bytes read by ID, while FirmwareVersion_Str still
        // reads 1.5.2 afterwards.
        QCOMPARE(registry.GetDeviceInfo(macOf(1)).FirmwareVersion_Str, QString("1.5.2"));

        const unsigned char configurationIp[4] = {172, 20, 0, 12};
        registry.SetDeviceConfigurationIpAddress(mac, configurationIp);
        QCOMPARE(registry.GetDeviceConfigurationIpAddress_Str(quint16(100)), QString("172.20.0.12"));
        QCOMPARE(registry.GetDeviceConfigurationIpAddress_Str(macOf(1)), QString("172.20.0.12"));

        const unsigned char ownIp[4] = {10, 1, 2, 3};
        // The configuration address finds the record for the own-IP setter and the description
        // setter.
        registry.SetDeviceIpAddressByConfigurationIpAddress(configurationIp, ownIp);
        QCOMPARE(registry.GetDeviceIpAddress_Str(100), QString("10.1.2.3"));
        registry.SetDeviceDescriptionByConfigurationIpAddress(configurationIp, "Gate");
        QCOMPARE(registry.GetDeviceParameter_DeviceDescription_Str(quint16(100)), QString("Gate"));

        registry.SetDeviceParameter_DeviceModelByDeviceID(100, 23);
        // Model names come from the model ID: 23 is Tarm, and 29 has no name, which gives
        // NO_M_NAME.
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
        // The rows trace the conversion to the devices' 8-bit text: 40 characters are cut to 32, è
        // is kept as 0xE8, € becomes 0x80, and U+0100 becomes '?'.
        QTest::newRow("plain") << QString("Hall") << QByteArray("Hall");
        QTest::newRow("40 characters cut to 32") << QString(40, 'a') << QByteArray(32, 'a');
        QTest::newRow("latin-1 kept") << QString::fromUtf8("\u00e8") << QByteArray("\xe8");
        QTest::newRow("euro in the devices' code page") << QString::fromUtf8("ab\u20acc") << QByteArray("ab\x80" "c");
        QTest::newRow("outside the code page is visible") << QString::fromUtf8("ab\u0100c") << QByteArray("ab?c");
    }

    void descriptionBytes()
    {
        QFETCH(QString, description);
        QFETCH(QByteArray, expected);
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 100, 0xBB, 50, description));
        // The buffer is filled with x so that the terminator and the bytes past it show. The
        // terminator lands at min(length, 32), for example index 4 for Hall and 32 for 40
        // characters. Index 33 stays x, so the call writes at most 33 bytes in these rows.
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
        // Two new devices share ID 65535, IP .50 and the description new, yet the whole-table
        // checks report no duplicates, so uninitialised records are skipped there. The
        // single-value checks for 65535 and .50 still see two.
        registry.AddDevice(makeDevice(1, 65535, 0xBB, 50, "new"));
        registry.AddDevice(makeDevice(2, 65535, 0xBB, 50, "new"));
        QVERIFY(!registry.CheckIfThereAreDuplicatedDeviceIDs());
        QVERIFY(!registry.CheckIfThereAreDuplicatedDeviceIPs());
        QVERIFY(!registry.CheckIfThereAreDuplicatedDeviceDescriptions());
        QVERIFY(registry.CheckIfThereAreDevicesNotYetInitialized());
        QVERIFY(registry.CheckIfDeviceID_IsDuplicated(65535));
        QVERIFY(registry.CheckIfDeviceIP_IsDuplicated(QString("192.168.1.50")));

        registry.AddDevice(makeDevice(3, 100, 0xBB, 60, "Hall"));
        // ID 100 now repeats. Hall and hall differ only in case and count as different, and the
        // IPs .60 and .61 differ.
        registry.AddDevice(makeDevice(4, 100, 0xAA, 61, "hall"));
        QVERIFY(registry.CheckIfThereAreDuplicatedDeviceIDs());
        QVERIFY(!registry.CheckIfThereAreDuplicatedDeviceIPs());
        QVERIFY(!registry.CheckIfThereAreDuplicatedDeviceDescriptions());
        // Device 5 repeats both the IP .60 and the description Hall.
        registry.AddDevice(makeDevice(5, 101, 0xAA, 60, "Hall"));
        QVERIFY(registry.CheckIfThereAreDuplicatedDeviceIPs());
        QVERIFY(registry.CheckIfThereAreDuplicatedDeviceDescriptions());
        const unsigned char ip60[4] = {192, 168, 1, 60};
        QVERIFY(registry.CheckIfDeviceIP_IsDuplicated(ip60));
        QVERIFY(registry.CheckIfDeviceDescription_IsDuplicated("Hall"));
        QVERIFY(!registry.CheckIfDeviceDescription_IsDuplicated("hall"));
        // ID 100 is held by both Hall and hall, and the check is true for hall, while ID 101, held
        // only by Hall, gives false, so case counts.
        QVERIFY(registry.IsDeviceDescriptionEqual(100, "hall"));
        QVERIFY(!registry.IsDeviceDescriptionEqual(101, "hall"));
        QVERIFY(!registry.IsDeviceID_Free(101));
        QVERIFY(registry.IsDeviceID_Free(102));
        QVERIFY(registry.IsDeviceIP_Free("192.168.1.62"));
        QVERIFY(!registry.IsDeviceIP_Free("192.168.1.61"));
    }

    void notUsedByOtherDevices_data()
    {
        QTest::addColumn<bool>("fromImage");
        QTest::newRow("records") << false;
        QTest::newRow("images") << true;
    }
    void notUsedByOtherDevices()
    {
        QFETCH(bool, fromImage);
        QueltDevices registry;
        // Records and images disagree, so each mode only sees its own values.
        registry.AddDevice(makeDevice(1, fromImage ? 1 : 100, 0xBB, 50, fromImage ? "x" : "Hall"));
        registry.AddDevice(makeDevice(2, fromImage ? 2 : 101, 0xAA, fromImage ? 99 : 51, fromImage ? "y" : "Flat"));
        storeImage(registry, 1, 16, makeImage(16, fromImage ? 100 : 1, fromImage ? 50 : 98, fromImage ? "Hall" : "a"));
        storeImage(registry, 2, 28, makeImage(28, fromImage ? 101 : 2, fromImage ? 51 : 99, fromImage ? "Flat" : "b"));
        const QString ip50 = fromImage ? "10.0.0.50" : "192.168.1.50";
        // A value held by the named device itself counts as unused, so 100 is free for device 1,
        // but 101, held by device 2, is not.
        QVERIFY(registry.IsDeviceID_NotUsedByOtherDevices(100, macOf(1), fromImage));
        QVERIFY(!registry.IsDeviceID_NotUsedByOtherDevices(101, macOf(1), fromImage));
        QVERIFY(registry.IsDeviceIP_NotUsedByOtherDevices(ip50, macOf(1), fromImage));
        QVERIFY(!registry.IsDeviceIP_NotUsedByOtherDevices(ip50, macOf(2), fromImage));
        QVERIFY(registry.IsDeviceDescription_NotUsedByOtherDevices("Hall", macOf(1), fromImage));
        QVERIFY(!registry.IsDeviceDescription_NotUsedByOtherDevices("Flat", macOf(1), fromImage));
    }

    void notUsedFromImageFallsBackToRecordWithoutImage()
    {
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 100, 0xBB, 50, "Hall"));
        registry.AddDevice(makeDevice(2, 101, 0xAA, 51, "Flat"));
        registry.SetDeviceParameter_DeviceModel(macOf(2), 16);
        // Neither record has an image, so with the flag set the check reads device 2's record ID
        // 101 and reports it as used.
        QVERIFY(!registry.IsDeviceID_NotUsedByOtherDevices(101, macOf(1), true));
    }

    void firstFreeAddress_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("found");
        QList<int> allHosts;
        for (int host = 1; host <= 254; ++host)
            allHosts << host;
        // The search starts at the setting's address and walks up past taken hosts: with .100 and
        // .101 taken it gives .102.
        QTest::newRow("next after taken") << "192.168.1.100" << QList<int>{100, 101} << "192.168.1.102" << true;
        QTest::newRow("free at start") << "192.168.1.100" << QList<int>{101} << "192.168.1.100" << true;
        // From .254 the search wraps to .1, skipping .255 and .0.
        QTest::newRow("wraps past .255 and .0") << "192.168.1.254" << QList<int>{254} << "192.168.1.1" << true;
        QTest::newRow("all taken") << "192.168.1.100" << allHosts << "0.0.0.0" << false;
        // Leading zeros in the stored setting are read as plain numbers.
        QTest::newRow("stored with leading zeros") << "192.168.001.100" << QList<int>{100} << "192.168.1.101" << true;
        QTest::newRow("setting not an address") << "192.168.1" << QList<int>{} << "0.0.0.0" << false;
        QTest::newRow("setting at .255") << "192.168.1.255" << QList<int>{} << "0.0.0.0" << false;
    }
    void firstFreeAddress()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, taken);
        QFETCH(QString, expected);
        QFETCH(bool, found);
        // Each row writes the start setting before the registry is built and queried.
        AppSettings().WriteSetting(APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES, setting);
        QueltDevices registry;
        // makeDevice with IP tail host marks each listed host as taken.
        for (int host : taken)
            registry.AddDevice(makeDevice(quint8(host), quint16(host), 0xBB, quint8(host)));
        unsigned char ip[4] = {9, 9, 9, 9};
        QCOMPARE(registry.GetFirstFreeIpAddress_ForNewDevices(ip), found);
        QCOMPARE(QueltDevices::Get_IpAddress_String(ip), expected);
    }

    void firstFreeDeviceId_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<int>("expected");
        // The search starts at the setting and returns the first ID that no record holds, here
        // 101; 0 means that none was found.
        QTest::newRow("gap") << "100" << QList<int>{100, 102} << 101;
        // A start of 65534 or 65535, or 65533 already taken, gives 0, so 65533 is the highest ID
        // handed out in these rows.
        QTest::newRow("65534") << "65534" << QList<int>{} << 0;
        QTest::newRow("65535") << "65535" << QList<int>{} << 0;
        QTest::newRow("last one taken") << "65533" << QList<int>{65533} << 0;
        // A setting that is not a number, or 0, starts the search at 1, so 0 never comes back as
        // an ID: with 1 taken, it gives 2.
        QTest::newRow("not a number never gives 0") << "abc" << QList<int>{} << 1;
        QTest::newRow("zero never gives 0") << "0" << QList<int>{1} << 2;
    }
    void firstFreeDeviceId()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, taken);
        QFETCH(int, expected);
        AppSettings().WriteSetting(APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES, setting);
        QueltDevices registry;
        for (int i = 0; i < taken.size(); ++i)
            registry.AddDevice(makeDevice(quint8(i), quint16(taken.at(i)), 0xBB, quint8(i)));
        QCOMPARE(int(registry.GetFirstFreeDeviceID_ForNewDevices()), expected);
    }

    void imageCopyByIdIsBounded_data()
    {
        // copied is the smaller of the buffer size and the bytes that both the record's model and
        // the stored image hold: Pado 32768, Bilo 8192, Tarm 1024, and Kenu and Pava 131072. A
        // 1000-byte buffer stops at 1000, a 1024-byte Tarm image under record model 16 stops at
        // 1024, and unknown model 29 copies nothing.
        QTest::addColumn<int>("storedModel");
        QTest::addColumn<int>("recordModel");
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<int>("copied");
        QTest::newRow("Pado") << 16 << 16 << 131072 << 32768;
        QTest::newRow("Bilo") << 20 << 20 << 131072 << 8192;
        QTest::newRow("Tarm copies its real 1024") << 23 << 23 << 131072 << 1024;
        QTest::newRow("Kenu copies its real 128 KiB") << 24 << 24 << 131072 << 131072;
        QTest::newRow("Pava copies its real 128 KiB") << 28 << 28 << 131072 << 131072;
        QTest::newRow("small buffer") << 16 << 16 << 1000 << 1000;
        QTest::newRow("stored image shorter than model") << 23 << 16 << 131072 << 1024;
        QTest::newRow("unknown model") << 16 << 29 << 131072 << 0;
    }
    void imageCopyByIdIsBounded()
    {
        QFETCH(int, storedModel);
        QFETCH(int, recordModel);
        QFETCH(int, bufferSize);
        QFETCH(int, copied);
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 100, 0xBB, 50));
        // The stored image is as long as its own model's size and is filled with i * 7 + 1, so a
        // byte taken from the wrong offset shows.
        QByteArray image(int(GENLIB__GetEepromSizeFromModelID(quint16(storedModel))), '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 7 + 1);
        storeImage(registry, 1, quint16(storedModel), image);
        // The record's model is changed after the image is stored, so the record model and the
        // image length can differ.
        registry.SetDeviceParameter_DeviceModel(macOf(1), quint16(recordModel));

        // Sixteen guard bytes of 0xEE past the stated size catch any write beyond it.
        QByteArray buffer(bufferSize + 16, char(0xEE));
        registry.GetDeviceParameter_DeviceEepromMap(quint16(100), reinterpret_cast<unsigned char *>(buffer.data()),
                                                    quint32(bufferSize));
        QCOMPARE(buffer.left(copied), image.left(copied));
        QCOMPARE(buffer.mid(copied), QByteArray(buffer.size() - copied, char(0xEE)));

        QByteArray byMac(bufferSize + 16, char(0xEE));
        registry.GetDeviceParameter_DeviceEepromMap(macOf(1), reinterpret_cast<unsigned char *>(byMac.data()),
                                                    quint32(bufferSize));
        // The MAC-keyed overload must copy exactly the same bytes.
        QCOMPARE(byMac, buffer);
    }

    void imageOfMissingDevice()
    {
        QueltDevices registry;
        QByteArray buffer(8, 'k');
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN QueltDevices::GetDeviceMAC_StringFromDeviceID");
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN QueltDevices::GetDeviceParameterModelID");
        QTest::ignoreMessage(QtDebugMsg, "ERROR in method QueltDevices::GetDeviceParameter_DeviceEepromMap. Key not found");
        // A missing ID prints the MAC and model lookup failures, then the map's own failure, and
        // leaves the buffer untouched.
        registry.GetDeviceParameter_DeviceEepromMap(quint16(5), reinterpret_cast<unsigned char *>(buffer.data()), 8);
        QCOMPARE(buffer, QByteArray(8, 'k'));
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN QueltDevices::GetDeviceParameter_ModelID");
        // Setting an image for an unknown MAC prints the model lookup failure and adds no record.
        registry.SetDeviceParameter_DeviceEepromMap("00:00:00:00:00:01", reinterpret_cast<const unsigned char *>("x"));
        QCOMPARE(registry.GetDevicesHash()->size(), 0);
    }

    void fileTableOfRecord()
    {
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, 100, 0xBB, 50));
        // The returned pointer is the stored record's own file table: a file added through it
        // shows in GetDeviceInfo, and the MAC-keyed lookup returns the same pointer.
        QueltDevice_FileManager *files = registry.GetDeviceParameter_OfflineMode_FileManager(quint16(100));
        QVERIFY(files);
        files->Add_File("users.bin", QByteArray(200, 'u'));
        QVERIFY(registry.GetDeviceInfo(macOf(1)).FileManager.Is_FilePresent("users.bin"));
        QCOMPARE(registry.GetDeviceParameter_OfflineMode_FileManager(macOf(1)), files);

        QueltDevice again = makeDevice(1, 100, 0xBB, 50);
        again.FileManager.Add_File("other.bin", QByteArray(10, 'o'));
        // Adding the same MAC again leaves an empty table: both the earlier users.bin and the
        // incoming record's other.bin are gone.
        registry.AddDevice(again);
        QCOMPARE(int(registry.GetDeviceInfo(macOf(1)).FileManager.Get_NumberOfFiles()), 0);

        QTest::ignoreMessage(QtDebugMsg, "ERROR IN QueltDevices::GetDeviceMAC_StringFromDeviceID");
        QTest::ignoreMessage(QtDebugMsg,
                             "ERROR in method QueltDevices::GetDeviceParameter_OfflineMode_FileManager. Key not found");
        // A missing ID gives a null pointer after two debug lines.
        QVERIFY(!registry.GetDeviceParameter_OfflineMode_FileManager(quint16(7)));
    }

    void firmwareChecks_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("version");   // major, minor, patch
        QTest::addColumn<int>("deviceId");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<bool>("old");
        // For Pado, 2.5.9 is neither newer nor too old, 2.6.0 counts as newer, and 0.9.0 counts as
        // too old.
        QTest::newRow("Pado current") << 16 << QList<int>{2, 5, 9} << 100 << false << false;
        QTest::newRow("Pado newer") << 16 << QList<int>{2, 6, 0} << 100 << true << false;
        QTest::newRow("Pado too old") << 16 << QList<int>{0, 9, 0} << 100 << false << true;
        // For an uninitialised device, ID 65535, a too-old version is not reported, but a newer
        // one is.
        QTest::newRow("new device too old is ignored") << 18 << QList<int>{1, 9, 0} << 65535 << false << false;
        QTest::newRow("new device newer counts") << 26 << QList<int>{1, 0, 0} << 65535 << true << false;
    }
    void firmwareChecks()
    {
        QFETCH(int, model);
        QFETCH(QList<int>, version);
        QFETCH(int, deviceId);
        QFETCH(bool, newer);
        QFETCH(bool, old);
        QueltDevices registry;
        registry.AddDevice(makeDevice(1, quint16(deviceId), 0xBB, 50));
        registry.SetDeviceParameter_DeviceModel(macOf(1), quint16(model));
        // The version list is major, minor, patch, while the stored bytes run the other way.
        const unsigned char bytes[3] = {quint8(version.at(2)), quint8(version.at(1)), quint8(version.at(0))};
        registry.SetDeviceParameter_DeviceFirmwareVersion(macOf(1), bytes);
        QCOMPARE(registry.CheckIfThereAreDevicesWithNewerFirmware(), newer);
        QCOMPARE(registry.CheckIfThereAreDevicesWithOldFirmware(), old);
    }

    void globalParams()
    {
        QueltDevices registry;
        DevicesGlobalParams params;
        params.Set_CallingMaxTime(120);
        params.Set_RingingMaxTime(45);
        registry.SetDevicesGlobalParams(params);
        // Global params are stored whole and read back through their getters.
        QCOMPARE(registry.GetDevicesGlobalParams().Get_CallingMaxTime(), quint16(120));
        QCOMPARE(registry.GetDevicesGlobalParams().Get_RingingMaxTime(), quint16(45));
    }

    void modelChecks()
    {
        QueltDevices registry;
        // An empty registry counts as all IP interfaces and has no Rpi devices.
        QVERIFY(registry.CheckIfAllDevicesAreIpInterfaces());
        QVERIFY(!registry.CheckIfThereAreRpiDevices());
        registry.AddDevice(makeDevice(1, 100, 0xEE, 50));
        registry.SetDeviceParameter_DeviceModel(macOf(1), 23);
        // Type 0xEE with model 23 is still an IP interface; adding model 27 ends that and makes
        // CheckIfThereAreRpiDevices true.
        QVERIFY(registry.CheckIfAllDevicesAreIpInterfaces());
        registry.AddDevice(makeDevice(2, 101, 0xAA, 51));
        registry.SetDeviceParameter_DeviceModel(macOf(2), 27);
        QVERIFY(!registry.CheckIfAllDevicesAreIpInterfaces());
        QVERIFY(registry.CheckIfThereAreRpiDevices());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestDevicesRegistry)
#include "tst_devices_registry.moc"
