/*
 * Starts the LAN bench with fifteen initialised devices and five new ones reporting ID 65535, then
 * drives discovery and new-device set-up through DiscoveryProbe. Results are read from three
 * places: the engine's registry, the simulator's memory images, and the bench's line log of
 * received frames and device events. init clears faults, resets the simulator, restores default
 * settings and sets the new-device defaults, so each test starts from the same site and
 * configuration. Faults are injected per device and frame code through control, which waits for
 * the bench's OK. discoverNew silences the initialised devices except ID 65533, so mostly the new
 * ones answer. Tests that change timings or the card lister restore them right after their
 * discovery.
 */
#include <QtTest>
#include "discovery_probe.h"
#include "../app/previous_release_settings.h"
#include "genlib_models.h"
#include "genlib_network_adapters.h"
#include "MissingFacility.h"
#include "TestRegistry.h"

// Discovery on the configuration network (the PC at 172.20.0.1) of a site with every model:
// broadcasts and their windows, configuration addresses, identity and relay-name reads, the set-up
// of new devices and the readers that open a device's options dialog.
class TestQueltNetworkDiscovery : public QObject
{
    Q_OBJECT

    EngineBench bench;
    std::unique_ptr<DiscoveryProbe> probe;

    // Expected registry record for one initialised device; relay1 and relay2 are empty for devices
    // without relay names, which also makes the expected name count 0.
    struct Known
    {
        const char *mac;
        quint16 id;
        quint16 model;
        quint8 type;
        const char *relay1;
        const char *relay2;
    };
    // The initialised devices; a door panel and an I/O module share the ID 40.
    static QList<Known> knownDevices()
    {
        return {{"02:00:00:00:01:16", 16, 16, 0xBB, "Door A", "Door B"},
                {"02:00:00:00:01:17", 17, 17, 0xAA, "", ""},
                {"02:00:00:00:01:18", 18, 18, 0xBB, "Pemo 1", "Pemo 2"},
                {"02:00:00:00:01:19", 19, 19, 0xAA, "", ""},
                {"02:00:00:00:01:20", 20, 20, 0xCC, "Out One", "Out Two"},
                {"02:00:00:00:01:21", 21, 21, 0xAA, "", ""},
                {"02:00:00:00:01:22", 22, 22, 0xDD, "", ""},
                {"02:00:00:00:01:23", 23, 23, 0xEE, "", ""},
                {"02:00:00:00:01:24", 24, 24, 0xAA, "", ""},
                {"02:00:00:00:01:25", 25, 25, 0xBB, "Pafe 1", "Pafe 2"},
                {"02:00:00:00:01:27", 27, 27, 0xAA, "", ""},
                {"02:00:00:00:01:28", 28, 28, 0xBB, "Pava 1", "Pava 2"},
                {"02:00:00:00:01:30", 40, 16, 0xBB, "Dup 1", "Dup 2"},
                {"02:00:00:00:01:31", 40, 20, 0xCC, "Dup Out 1", "Dup Out 2"},
                {"02:00:00:00:01:33", 65533, 17, 0xAA, "", ""}};
    }
    // The five uninitialised devices; the site gives each ID 65535 and an address in 172.20.9.
    static constexpr const char *NewPado = "02:00:00:00:02:16";
    static constexpr const char *NewPemo = "02:00:00:00:02:18";
    static constexpr const char *NewMesk = "02:00:00:00:02:17";
    static constexpr const char *NewBilo = "02:00:00:00:02:20";
    static constexpr const char *NewTarm = "02:00:00:00:02:23";

    static QByteArray siteJson()
    {
        // Device entries match knownDevices and the New constants by MAC; the memory entries place
        // the relay names that discovery reads at each model's addresses.
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:01:16", "id": 16, "ip": "172.20.1.16", "firmware": "2.5.0",
             "description": "Gate", "memory": [{"at": 5840, "text": "Door A"}, {"at": 5888, "text": "Door B"}]},
            {"model": 17, "mac": "02:00:00:00:01:17", "id": 17, "ip": "172.20.1.17", "firmware": "2.1.0",
             "description": "Hall"},
            {"model": 18, "mac": "02:00:00:00:01:18", "id": 18, "ip": "172.20.1.18", "firmware": "2.5.0",
             "submodel": 1, "memory": [{"at": 5840, "text": "Pemo 1"}, {"at": 5888, "text": "Pemo 2"}]},
            {"model": 19, "mac": "02:00:00:00:01:19", "id": 19, "ip": "172.20.1.19", "firmware": "2.1.0"},
            {"model": 20, "mac": "02:00:00:00:01:20", "id": 20, "ip": "172.20.1.20", "firmware": "1.2.0",
             "memory": [{"at": 1286, "text": "Out One"}, {"at": 1366, "text": "Out Two"}]},
            {"model": 21, "mac": "02:00:00:00:01:21", "id": 21, "ip": "172.20.1.21", "firmware": "1.0.0"},
            {"model": 22, "mac": "02:00:00:00:01:22", "id": 22, "ip": "172.20.1.22", "firmware": "1.2.0"},
            {"model": 23, "mac": "02:00:00:00:01:23", "id": 23, "ip": "172.20.1.23", "firmware": "1.0.0"},
            {"model": 24, "mac": "02:00:00:00:01:24", "id": 24, "ip": "172.20.1.24", "firmware": "1.4.0"},
            {"model": 25, "mac": "02:00:00:00:01:25", "id": 25, "ip": "172.20.1.25", "firmware": "1.1.0",
             "memory": [{"at": 17616, "text": "Pafe 1"}, {"at": 17664, "text": "Pafe 2"}]},
            {"model": 27, "mac": "02:00:00:00:01:27", "id": 27, "ip": "172.20.1.27", "firmware": "1.0.0"},
            {"model": 28, "mac": "02:00:00:00:01:28", "id": 28, "ip": "172.20.1.28", "firmware": "1.1.0",
             "memory": [{"at": 17616, "text": "Pava 1"}, {"at": 17664, "text": "Pava 2"}]},
            {"model": 16, "mac": "02:00:00:00:01:30", "id": 40, "ip": "172.20.1.30", "firmware": "2.5.0",
             "memory": [{"at": 5840, "text": "Dup 1"}, {"at": 5888, "text": "Dup 2"}]},
            {"model": 20, "mac": "02:00:00:00:01:31", "id": 40, "ip": "172.20.1.31", "firmware": "1.2.0",
             "memory": [{"at": 1286, "text": "Dup Out 1"}, {"at": 1366, "text": "Dup Out 2"}]},
            {"model": 17, "mac": "02:00:00:00:01:33", "id": 65533, "ip": "172.20.1.33", "firmware": "2.1.0"},
            {"model": 16, "mac": "02:00:00:00:02:16", "id": 65535, "ip": "172.20.9.16", "firmware": "2.3.0"},
            {"model": 18, "mac": "02:00:00:00:02:18", "id": 65535, "ip": "172.20.9.18", "firmware": "2.3.0",
             "submodel": 1},
            {"model": 17, "mac": "02:00:00:00:02:17", "id": 65535, "ip": "172.20.9.17", "firmware": "1.3.0"},
            {"model": 20, "mac": "02:00:00:00:02:20", "id": 65535, "ip": "172.20.9.20", "firmware": "1.2.0"},
            {"model": 23, "mac": "02:00:00:00:02:23", "id": 65535, "ip": "172.20.9.23", "firmware": "1.0.0"}]})";
    }
    static QStringList newDevices() { return {NewPado, NewPemo, NewMesk, NewBilo, NewTarm}; }
    // 15 initialised plus 5 new: 20 devices.
    static int deviceCount() { return knownDevices().size() + newDevices().size(); }

    void control(const QString &line)
    {
        // The line count is taken before sending, so only an OK printed after this command
        // satisfies the wait; a failed QVERIFY here exits only this helper.
        const int from = bench.lineCount();
        bench.lan.control(line);
        QVERIFY(bench.lan.waitForLine(QRegularExpression("^OK "), 30000, from).hasMatch());
    }

    static void writeSetting(const char *key, const QString &value) { AppSettings().WriteSetting(key, value); }

    // All devices answer here, and with the third argument true the probe records the interactive
    // events such as the new-device question.
    bool discoverAll(QString *errorText)
    {
        return probe->discover(1, {}, true, errorText);
    }
    // The new devices and the device with ID 65533, which uses up the last free ID; the others stay
    // silent (ID 65535 addresses every device).
    bool discoverNew(QString *errorText)
    {
        for (const Known &device : knownDevices()) {
            // Frames with code 501 are dropped for each initialised device except 65533, so those
            // devices stay out of this discovery.
            if (device.id != 65533)
                control(QStringLiteral("fault %1 501 drop").arg(device.mac));
        }
        return probe->discover(2, {65535}, true, errorText);
    }

    // Latin-1 text up to the first NUL; with no NUL the whole array is kept.
    static QString text(const QByteArray &bytes) { return QString::fromLatin1(bytes.left(bytes.indexOf('\0'))); }

private slots:
    void initTestCase()
    {
        QString reason;
        // Without the test LAN facility the whole class is skipped instead of failed.
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        QVERIFY2(bench.start(siteJson(), &reason), qPrintable(reason));
        probe = std::make_unique<DiscoveryProbe>(&bench);
        probe->attach();
        probe->useShortWaits();
    }

    void init()
    {
        control("clear-faults");
        control("reset *");
        AppSettings().WriteDefaultSettings();
        writeSetting(APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES, "100");
        writeSetting(APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES, "172.20.2.10");
        writeSetting(APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES, "255.255.0.0");
        writeSetting(APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES, "172.20.0.254");
        writeSetting(APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES, "8.8.8.8");
        writeSetting(APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES, "8.8.4.4");
        writeSetting(APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES, "1");
        writeSetting(APP_SETTING__DEFAULT_DESCR_FOR_NEW_DOOR_PANEL, "DP__");
        writeSetting(APP_SETTING__DEFAULT_DESCR_FOR_NEW_INTERCOM, "INT__");
        writeSetting(APP_SETTING__DEFAULT_DESCR_FOR_NEW_IO_MODULE, "MOD__");
        // By default the new-device question is refused; the set-up tests answer yes themselves.
        probe->answerNewDeviceQuestion(false);
        probe->clear();
        bench.clearProgress();
    }

    void cleanupTestCase()
    {
        probe.reset();
        bench.stop();
    }

    void findsEveryDeviceWithItsIdentityAndConfigurationAddress()
    {
        const int from = bench.lineCount();
        // Preset, so the check below proves that a successful discovery clears it.
        QString errorText = "unset";
        QVERIFY(discoverAll(&errorText));
        QCOMPARE(errorText, QString());
        QCOMPARE(bench.registry.GetDeviceCount(), deviceCount());

        // Configuration addresses from .12 up, one per device, each by 582 to the device's MAC (a
        // command sent again repeats the device's event).
        QMap<QString, QString> given;
        // Field 2 is the MAC and field 4 the address; the map keeps one entry per MAC even when a
        // retry repeats the event.
        for (const QString &line : bench.events(from, "configuration-address"))
            given.insert(line.section(' ', 2, 2), line.section(' ', 4, 4));
        QCOMPARE(given.size(), deviceCount());
        QStringList expected;
        for (int i = 0; i < deviceCount(); ++i)
            expected.append(QStringLiteral("172.20.0.%1").arg(12 + i));
        QStringList addresses = given.values();
        // Sorted by the numeric last byte so the order matches the expected list.
        std::sort(addresses.begin(), addresses.end(), [](const QString &a, const QString &b) {
            return a.section('.', 3).toInt() < b.section('.', 3).toInt();
        });
        QCOMPARE(addresses, expected);
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            QCOMPARE(bench.registry.GetDeviceConfigurationIpAddress_Str(it.key()), it.value());

        for (const Known &device : knownDevices()) {
            const QueltDevice record = bench.registry.GetDeviceInfo(device.mac);
            QCOMPARE(record.DeviceID, device.id);
            QCOMPARE(record.ModelID, device.model);
            QCOMPARE(record.TypeOfDevice, device.type);
            // Initialised devices keep their site addresses; configuration addresses are a
            // separate range.
            QVERIFY(record.IpAddress_Str.startsWith("172.20.1."));
            // Relay names are read by MAC, so the two devices with ID 40 keep their own.
            QCOMPARE(record.Relay1_Name, QString(device.relay1));
            QCOMPARE(record.Relay2_Name, QString(device.relay2));
            // Two names or none: every device here with a first relay name also has a second.
            QCOMPARE(record.NumberOfRelayNames, quint8(QString(device.relay1).isEmpty() ? 0 : 2));
        }
        QCOMPARE(bench.registry.GetDeviceInfo("02:00:00:00:01:16").Description, QString("Gate"));
        QCOMPARE(bench.registry.GetDeviceInfo("02:00:00:00:01:16").FirmwareVersion_Str, QString("2.5.0"));
        QCOMPARE(bench.registry.GetDeviceInfo("02:00:00:00:01:18").Submodel, quint8(1));
        QCOMPARE(bench.registry.GetDeviceInfo("02:00:00:00:01:17").Description, QString("Hall"));
        // New devices are known by model, firmware and submodel only.
        const QueltDevice fresh = bench.registry.GetDeviceInfo(NewPemo);
        QCOMPARE(fresh.DeviceID, quint16(65535));
        QCOMPARE(fresh.ModelID, quint16(18));
        QCOMPARE(fresh.Submodel, quint8(1));
        QCOMPARE(fresh.NumberOfRelayNames, quint8(0));
        // Only initialised devices are asked for their own address (a retry may repeat a request).
        QSet<QString> askedForAddress;
        // Field 3 of each 505 frame is compared with the configuration addresses of the
        // initialised devices.
        for (const QString &line : bench.received(from, 505))
            askedForAddress.insert(line.section(' ', 3, 3));
        QSet<QString> initialisedAddresses;
        for (const Known &device : knownDevices())
            initialisedAddresses.insert(bench.registry.GetDeviceConfigurationIpAddress_Str(device.mac));
        QCOMPARE(askedForAddress, initialisedAddresses);

        // Progress of the identity pass over every device, then of the relay names of the seven
        // initialised door panels and I/O modules.
        const QStringList progress = bench.progressCalls();
        QVERIFY(progress.contains(QStringLiteral("main 1 Quelt Cordane Reading Settings.. 0 %1 0").arg(deviceCount())));
        QVERIFY(progress.contains(QStringLiteral("main 1 Quelt Cordane Reading Settings.. 0 %1 %2")
                                      .arg(deviceCount())
                                      .arg(deviceCount() - 1)));
        QVERIFY(progress.contains("main 1 Quelt Cordane Reading Settings.. 0 7 6"));
        QVERIFY(!progress.contains("main 1 Quelt Cordane Reading Settings.. 0 7 7"));
        // The run ends with a zeroed progress call.
        QCOMPARE(progress.last(), QString("main 0   0 0 0"));

        QVERIFY(bench.engine->IsConnected());
        const QStringList events = probe->events();
        QVERIFY(events.contains(QStringLiteral("question 1 New Quelt Devices Detected There are one or more "
                                               "unitialized devices detected, initialize it? (Uninitialized "
                                               "devices can't be used)")));
        // The last event gives the card in use by its place in the adapter list, here the first.
        QCOMPARE(events.last(), QString("detected 0"));
        QVERIFY(!events.contains("reset main window"));
    }

    void broadcastWindowsAreTheProtocolsOwn()
    {
        // Starts from the bench's short waits and puts back the protocol's defaults for the two
        // broadcast windows only.
        const QueltNetwork::Timings shortWaits = bench.engine->GetTimings();
        QueltNetwork::Timings timings = shortWaits;
        timings.macAnnouncePauseMs = QueltNetwork::Timings().macAnnouncePauseMs;
        timings.discoverListenMs = QueltNetwork::Timings().discoverListenMs;
        bench.engine->SetTimings(timings);
        const int from = bench.lineCount();
        QString errorText;
        QVERIFY(probe->discover(2, {16}, false, &errorText));
        // Short waits are restored right after the discovery, before any check can return early.
        bench.engine->SetTimings(shortWaits);

        // Field 1 of a received line is the simulator's receive time.
        const auto time = [](const QString &line) { return line.section(' ', 1, 1).toLongLong(); };
        const QStringList announce = bench.received(from, 12);
        const QStringList discover = bench.received(from, 500);
        const QStringList configure = bench.received(from, 582);
        QCOMPARE(announce.size(), 1);
        QCOMPARE(discover.size(), 1);
        QVERIFY(!configure.isEmpty());
        QVERIFY(announce.first().contains(" broadcast code=12 dst=16 "));
        // The times are the simulator's receive times: under load it may log a frame some tens of
        // milliseconds late, so the bounds leave room for that and still tell the protocol's windows
        // from the shortened ones.
        QVERIFY2(time(discover.first()) - time(announce.first()) >= 450, qPrintable(discover.first()));
        QVERIFY(time(discover.first()) - time(announce.first()) < 1000);
        QVERIFY2(time(configure.first()) - time(discover.first()) >= 550, qPrintable(configure.first()));
        // Only ID 16 was asked for, so only it is registered.
        QCOMPARE(bench.registry.GetDeviceCount(), 1);
    }

    void cardOnTheConfigurationNetworkIsTriedFirstAndAnnouncedInListOrder()
    {
        // Lets the engine choose the card, so the lister's order is what is tested.
        AppSettings().WriteSetting(APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE, "1");
        // A card outside the configuration network is put first in the list.
        bench.engine->SetNetworkCardLister([] {
            NetworkCardInfo other;
            other.IpAddress_Str = "10.77.0.5";
            other.MacAddress_Str = "02:00:00:00:77:05";
            return QList<NetworkCardInfo>{other} + GENLIB__GetNetworkAdaptersList();
        });
        const int logged = EngineBench::debugLineCount();
        QString errorText;
        const bool found = probe->discover(2, {16}, true, &errorText);
        // The real lister is restored before the checks.
        bench.engine->SetNetworkCardLister([] { return GENLIB__GetNetworkAdaptersList(); });
        QVERIFY(found);
        QCOMPARE(bench.registry.GetDeviceCount(), 1);
        QVERIFY(EngineBench::debugLinesFrom(logged).filter("10.77.0.5").isEmpty());
        // The main window's list keeps the adapter order: the card in use is its second.
        QCOMPARE(probe->events().last(), QString("detected 1"));
        QVERIFY(bench.engine->OnCheckIfCurrentNetworkCardHasTheZqMagicIP());
    }

    void configurationAddressesSkipTheReservedHostBytes()
    {
        QString errorText;
        QVERIFY(probe->discover(2, {16}, false, &errorText));
        QVector<QString> addresses;
        bool ok = true;
        bench.inEngine([&] {
            unsigned char address[4] = {};
            // Drained until the first false; one more call must also return false, so an exhausted
            // range does not wrap round.
            while ((ok = bench.engine->GetNextConfigurationIpAddress(address)))
                addresses.append(QStringLiteral("%1.%2.%3.%4").arg(address[0]).arg(address[1]).arg(address[2]).arg(address[3]));
            ok = bench.engine->GetNextConfigurationIpAddress(address);
        });
        QVERIFY(!ok);
        QCOMPARE(addresses.first(), QString("172.20.0.13"));
        QVERIFY(addresses.contains("172.20.0.253"));
        QCOMPARE(addresses.at(addresses.indexOf("172.20.0.253") + 1), QString("172.20.1.2"));
        QCOMPARE(addresses.last(), QString("172.20.253.232"));
        for (const QString &address : addresses) {
            const int host = address.section('.', 3, 3).toInt();
            QVERIFY2(host != 0 && host != 1 && host != 254 && host != 255, qPrintable(address));
        }
        // No address is handed out twice.
        QCOMPARE(QSet<QString>(addresses.begin(), addresses.end()).size(), addresses.size());
        // The exhaustion leaves this line in the debug log; debugLines() searches the whole log,
        // not from a baseline.
        QVERIFY(EngineBench::debugLines().contains("ERROR 5676"));
    }

    void newDevicesAreSetUpWithTheDefaults()
    {
        // Yes to the question, so discovery goes on to set up the five new devices.
        probe->answerNewDeviceQuestion(true);
        const int from = bench.lineCount();
        QString errorText;
        QVERIFY(discoverAll(&errorText));
        QVERIFY(!bench.registry.CheckIfThereAreDevicesNotYetInitialized());

        QSet<quint16> ids;
        for (const QString &mac : newDevices()) {
            const QueltDevice record = bench.registry.GetDeviceInfo(mac);
            ids.insert(record.DeviceID);
            // IDs and addresses are handed out together, in the same order.
            QCOMPARE(record.IpAddress_Str, QStringLiteral("172.20.2.%1").arg(10 + record.DeviceID - 100));
            // The expected description is the prefix for the device type followed by the decimal
            // ID, for example DP__100 for a door panel given ID 100.
            const QString prefix = record.TypeOfDevice == 0xBB   ? "DP__"
                                   : record.TypeOfDevice == 0xCC ? "MOD__"
                                   : record.TypeOfDevice == 0xEE ? "Tarm__"
                                                                 : "INT__";
            QCOMPARE(record.Description, prefix + QString::number(record.DeviceID));

            const QByteArray image = bench.simulatorImage(mac, 0, 0x180);
            // The ID sits at 0x120, low byte first.
            QCOMPARE(quint16(quint8(image.at(0x120)) | quint8(image.at(0x121)) << 8), record.DeviceID);
            // The address at 0x110 ends in the same host byte as the registry's address.
            QCOMPARE(image.mid(0x110, 4), QByteArray::fromHex("ac1402") + char(10 + record.DeviceID - 100));
            QCOMPARE(text(image.mid(0x130, 32)), record.Description);
            // The network block at 0x160 is the same 20 bytes for every new device under init's
            // defaults.
            QCOMPARE(image.mid(0x160, 20).toHex(), QByteArray("ffff0000ac1400fe00000808080800000808") + "0404");
        }
        QCOMPARE(ids, QSet<quint16>({100, 101, 102, 103, 104}));

        // Language, prompts and voice messages in Italian.
        QCOMPARE(bench.simulatorImage(NewPemo, 0x1788, 1), QByteArray(1, 1));
        QCOMPARE(bench.simulatorImage(NewPemo, 0x500, 31), QByteArray("DIGITA N. APP.  ") + QByteArray(15, '\0'));
        QCOMPARE(bench.simulatorImage(NewPemo, 0x540, 31), QByteArray("<> PER CERCARE  ") + QByteArray(15, '\0'));
        // For the same language, the voice-message byte is 3 on the model 18 device and 2 on the
        // model 16 one.
        QCOMPARE(bench.simulatorImage(NewPemo, 0x17A0, 1), QByteArray(1, 3));
        QCOMPARE(bench.simulatorImage(NewPado, 0x17A0, 1), QByteArray(1, 2));
        QCOMPARE(bench.simulatorImage(NewMesk, 0x2DF4, 1), QByteArray(1, 1));
        // Default I/O descriptions for all but the IP interface; the time for everyone.
        const auto devicesWith = [this, from](const QString &event) {
            QSet<QString> macs;
            for (const QString &line : bench.events(from, event))
                macs.insert(line.section(' ', 2, 2));
            return macs;
        };
        // Every new device except the model 23 one receives 586.
        QCOMPARE(devicesWith("command 586"), QSet<QString>({NewPado, NewPemo, NewMesk, NewBilo}));
        QCOMPARE(devicesWith(" datetime "), QSet<QString>({NewPado, NewPemo, NewMesk, NewBilo, NewTarm}));

        QStringList progress;
        for (const QString &call : bench.progressCalls())
            if (call.contains("Initializing Devices"))
                progress.append(call);
        // Set-up progress counts devices from 1 to 5, both in its text and in its step.
        QVERIFY(progress.contains("main 1 Quelt Cordane Initializing Devices (1 of 5) 0 5 1"));
        QVERIFY(progress.contains("main 1 Quelt Cordane Initializing Devices (5 of 5) 0 5 5"));
        QCOMPARE(probe->events().last(), QString("detected 0"));
    }

    // Settings.ini as the previous release wrote it, with leading zeros: each new device gets the
    // address, mask, gateway and DNS meant.
    void previousReleaseSettingsSetUpTheValuesMeant()
    {
        QVERIFY(PreviousReleaseSettings::Install());
        probe->answerNewDeviceQuestion(true);
        QString errorText;
        // On failure the probe's events are printed to show where set-up stopped.
        QVERIFY2(discoverNew(&errorText), qPrintable(probe->events().join('|')));
        QSet<QString> addresses;
        for (const QString &mac : newDevices()) {
            const QueltDevice record = bench.registry.GetDeviceInfo(mac);
            addresses.insert(record.IpAddress_Str);
            // Each device's stored address equals the registry's four address bytes.
            QCOMPARE(bench.simulatorImage(mac, 0x110, 4),
                     QByteArray(reinterpret_cast<const char *>(record.IpAddress), 4));
            // Every device gets the same network block despite the leading zeros in the file.
            QCOMPARE(bench.simulatorImage(mac, 0x160, 20).toHex(),
                     QByteArray("ffffff00c0a80101000008080808000008080404"));
        }
        QCOMPARE(addresses, QSet<QString>({"192.168.1.100", "192.168.1.101", "192.168.1.102", "192.168.1.103",
                                           "192.168.1.104"}));
    }

    // A stored setting the set-up cannot use stops it before any device is sent anything; the
    // installer is told which setting, as the preferences name it, and why.
    void setUpRefusesAStoredSettingItCannotUse_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("first address") << APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES << "0.0.0.0"
                                       << "\"Default First IP Address for New Devices\" cannot be used: \"0.0.0.0\" "
                                          "is not a usable IP address";
        QTest::newRow("mask") << APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES << "255.000.255.000"
                              << "\"Default Subnet for New Devices\" cannot be used: \"255.0.255.0\" is not a "
                                 "subnet mask";
        QTest::newRow("gateway") << APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES << "192.168.001"
                                 << "\"Default Gateway for New Devices\" cannot be used: \"192.168.001\" is not a "
                                    "usable IP address";
        QTest::newRow("DNS") << APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES << "300.008.8.8"
                             << "\"Default Secondary DNS for New Devices (Can be blank)\" cannot be used: "
                                "\"300.8.8.8\" is not a usable IP address";
        // The ID limit is 65533, one below the 65535 that new devices report.
        QTest::newRow("first ID") << APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES << "65534"
                                  << "\"Default First ID for New Devices (Between 2 and 59999)\" cannot be used: "
                                     "\"65534\" is not a number up to 65533";
    }
    void setUpRefusesAStoredSettingItCannotUse()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        // Only the row's key is spoiled; the other settings keep init's values.
        writeSetting(key.toLatin1().constData(), stored);
        // Snapshot of each new device's first 0x2000 bytes, to prove nothing was written.
        QMap<QString, QByteArray> imagesBefore;
        for (const QString &mac : newDevices())
            imagesBefore.insert(mac, bench.simulatorImage(mac, 0, 0x2000));
        probe->answerNewDeviceQuestion(true);
        const int from = bench.lineCount();
        QString errorText;
        QVERIFY(!discoverNew(&errorText));
        QCOMPARE(errorText, QString("INIT ERROR"));
        // Two error events: the refusal with its advice, then the generic INIT ERROR also returned
        // in errorText.
        QCOMPARE(probe->events().filter(QRegularExpression("^3 ")),
                 QStringList({"3 The new devices were not set up. The preference " + refusal
                                  + ". Correct it in the Preferences, then search for the devices again.",
                              "3 INIT ERROR"}));
        for (const ushort code : {Command::SET_DEVICE_ID, Command::SET_DEVICE_IP, Command::WRITE_DEVICE_MEMORY})
            QVERIFY2(bench.received(from, code).isEmpty(), qPrintable(bench.received(from, code).join('\n')));
        for (const QString &mac : newDevices())
            QCOMPARE(bench.simulatorImage(mac, 0, 0x2000).toHex(), imagesBefore.value(mac).toHex());
    }

    // The set-up writes to the devices: each of its writes goes out while the engine counts a write
    // run, so that a close of the program waits for the set-up to end.
    void newDeviceSetUpWritesInsideAWriteRun()
    {
        static const QSet<ushort> setUpWrites = {Command::SET_DEVICE_ID,
                                                 Command::SET_DEVICE_IP,
                                                 Command::WRITE_DEVICE_MEMORY,
                                                 Command::SET_DEVICE_DESCRIPTION_PT1,
                                                 Command::SET_DEVICE_DESCRIPTION_PT1 + 1,
                                                 Command::SET_DEVICE_DESCRIPTION_PT1 + 2,
                                                 Command::SET_DEVICE_DESCRIPTION_PT4,
                                                 Command::SET_DEVICE_IO_DEFAULT_DESCR,
                                                 Command::SET_DATETIME};
        QueltNetwork *engine = bench.engine.get();
        QSet<ushort> sent;
        QStringList outsideARun;
        // Context object for the connection, so the connection is removed when hook goes out of
        // scope at the end of the test.
        const QObject hook;
        QObject::connect(
            engine, &QueltNetwork::SendCommand, &hook,
            [&](const QByteArray &frame) {
                Command command;
                if (!command.ParseByteArray(frame) || !setUpWrites.contains(command.GetCommandCode()))
                    return;
                sent.insert(command.GetCommandCode());
                if (!engine->IsWritingDevices())
                    outsideARun << QString::number(command.GetCommandCode());
            },
            Qt::DirectConnection);
        probe->answerNewDeviceQuestion(true);
        QString errorText;
        QVERIFY(discoverNew(&errorText));
        // Every kind of set-up write was seen, so the check below covers all of them.
        QCOMPARE(sent, setUpWrites);
        QVERIFY2(outsideARun.isEmpty(), qPrintable(outsideARun.join(' ')));
        // The write run has ended once discovery returns.
        QVERIFY(!engine->IsWritingDevices());
    }

    void firstIdAndAddressNeverReservedValues()
    {
        // ID setting 0 and a host byte of 254 check where numbering begins and how it wraps.
        writeSetting(APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES, "0");
        writeSetting(APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES, "172.20.3.254");
        probe->answerNewDeviceQuestion(true);
        QString errorText;
        QVERIFY(discoverNew(&errorText));
        QSet<quint16> ids;
        QSet<QString> addresses;
        for (const QString &mac : newDevices()) {
            const QueltDevice record = bench.registry.GetDeviceInfo(mac);
            ids.insert(record.DeviceID);
            addresses.insert(record.IpAddress_Str);
        }
        // ID 0 is not used: numbering starts at 1.
        QCOMPARE(ids, QSet<quint16>({1, 2, 3, 4, 5}));
        // The first address keeps host 254; the next ones skip 255 and 0 and continue at .1 to .4.
        QCOMPARE(addresses, QSet<QString>({"172.20.3.254", "172.20.3.1", "172.20.3.2", "172.20.3.3", "172.20.3.4"}));
    }

    void setUpStopsWhenNothingIsFree_data()
    {
        QTest::addColumn<QString>("firstId");
        QTest::addColumn<QString>("firstIp");
        QTest::addColumn<QString>("message");
        // ID 65533 is held by the one initialised device that answers in discoverNew, and the
        // limit is 65533, so no ID is free.
        QTest::newRow("no ID") << "65533" << "172.20.2.10" << "3 No free device ID is left for the new device";
    }
    void setUpStopsWhenNothingIsFree()
    {
        QFETCH(QString, firstId);
        QFETCH(QString, firstIp);
        QFETCH(QString, message);
        writeSetting(APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES, firstId);
        writeSetting(APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES, firstIp);
        probe->answerNewDeviceQuestion(true);
        const int from = bench.lineCount();
        QString errorText;
        QVERIFY(!discoverNew(&errorText));
        QCOMPARE(errorText, QString("INIT ERROR"));
        const QStringList events = probe->events();
        // Exactly two error events: the shortage and INIT ERROR.
        QCOMPARE(events.filter(QRegularExpression("^3 ")).size(), 2);
        QVERIFY2(events.filter(QRegularExpression("^3 ")).first().startsWith(message), qPrintable(events.join('|')));
        QVERIFY(events.contains("3 INIT ERROR"));
        // Nothing is registered after a failed set-up, not even the devices that answered.
        QCOMPARE(bench.registry.GetDeviceCount(), 0);
        // With the only row's first ID of 65533, this requires that no 502 frame was sent; a first
        // ID of 100 would require one.
        QCOMPARE(bench.received(from, 502).isEmpty(), firstId != "100");
        // One 523 frame follows the failure, and the engine is left disconnected.
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(from, 523).size(), 1, 30000);
        QVERIFY(!bench.engine->IsConnected());
    }

    // The description is cut to the device's 31 bytes, in the devices' code page.
    void descriptionIsCutToTheDevicesLength_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QByteArray>("stored");
        // The prefix is longer than 31 characters, so the ID suffix is cut away too and only the
        // first 31 characters, up to building_, are kept.
        QTest::newRow("plain") << QString("Entrance_of_the_north_building_door_panel_")
                               << QByteArray("Entrance_of_the_north_building_");
        // Three characters outside Latin-1 still take one byte each, so 31 characters become
        // exactly 31 bytes.
        QTest::newRow("code page") << QString::fromUtf8("Porta \u20AC\u2014 ingresso nord dell\u2019edificio A_")
                                   << QByteArray("Porta \x80\x97 ingresso nord dell\x92" "edi");
    }
    void descriptionIsCutToTheDevicesLength()
    {
        QFETCH(QString, prefix);
        QFETCH(QByteArray, stored);
        writeSetting(APP_SETTING__DEFAULT_DESCR_FOR_NEW_DOOR_PANEL, prefix);
        probe->answerNewDeviceQuestion(true);
        QString errorText;
        QVERIFY(discoverNew(&errorText));
        const QueltDevice record = bench.registry.GetDeviceInfo(NewPado);
        QCOMPARE(record.Description, prefix.left(31));
        // The 32-byte field holds the 31 bytes and a terminating NUL.
        QCOMPARE(bench.simulatorImage(NewPado, 0x130, 32).toHex(' '), (stored + '\0').toHex(' '));
    }

    void languageTablesAreIndexedWithinRange_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("flatPrompt");
        QTest::addColumn<int>("pemoVoice");
        QTest::addColumn<int>("padoVoice");
        // Norwegian is the only row with non-zero voice bytes, and they differ by model: 5 and 4.
        QTest::newRow("German") << "4" << QByteArray("TEILNEHMER NU.  ") << 0 << 0;
        QTest::newRow("Norwegian") << "5" << QByteArray("TAST LEIL.NR.") << 5 << 4;
        QTest::newRow("Portuguese") << "6" << QByteArray("MARQUE N.HABIT. ") << 0 << 0;
        // A language outside the tables gets the English prompt and voice byte 0, while the
        // language byte still stores 9.
        QTest::newRow("outside the tables") << "9" << QByteArray("ENTER FLAT NR.  ") << 0 << 0;
    }
    void languageTablesAreIndexedWithinRange()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, flatPrompt);
        QFETCH(int, pemoVoice);
        QFETCH(int, padoVoice);
        writeSetting(APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES, language);
        probe->answerNewDeviceQuestion(true);
        QString errorText;
        QVERIFY(discoverNew(&errorText));
        QCOMPARE(bench.simulatorImage(NewPemo, 0x1788, 1), QByteArray(1, char(language.toInt())));
        // Prompts are padded with zeros to 31 bytes whatever their length, as the 13-byte
        // Norwegian prompt shows.
        QCOMPARE(bench.simulatorImage(NewPemo, 0x500, 31), flatPrompt + QByteArray(31 - flatPrompt.size(), '\0'));
        QCOMPARE(bench.simulatorImage(NewPemo, 0x17A0, 1), QByteArray(1, char(pemoVoice)));
        QCOMPARE(bench.simulatorImage(NewPado, 0x17A0, 1), QByteArray(1, char(padoVoice)));
    }

    void refusedStepStopsTheSetUp_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("retryLine");
        // Each retry line is the fourth retransmission of the refused frame, named wherever the
        // log gives a name.
        const QString retry = "RITRASMISSIONE COMANDO ";
        QTest::newRow("ID") << "502" << 1 << retry + "'SET DEVICE ID' (4)";
        QTest::newRow("address") << "503" << 2 << retry + "'SET DEVICE IP' (4)";
        // The @ form limits a 560 fault to one address, so steps 3 and 9 to 12 can each be refused
        // on their own.
        QTest::newRow("network block") << "560@0x160" << 3 << retry + "'SET GATEWAY, SUBNET, DNS' (4)";
        QTest::newRow("description part 1") << "533" << 4 << retry + "'SET DEVICE DESCRIPTION PT1' (4)";
        QTest::newRow("description part 4") << "536" << 7 << retry + "'SET DEVICE DESCRIPTION PT4' (4)";
        QTest::newRow("I/O descriptions") << "586" << 8 << retry + "'SET DEVICE I/O DEFAULT DESCR' (4)";
        QTest::newRow("language") << "560@0x1788" << 9 << retry + "'SET DEVICE LANGUAGE' (4)";
        QTest::newRow("flat-number prompt") << "560@0x500" << 10 << retry + "(4)";
        QTest::newRow("search prompt") << "560@0x540" << 11 << retry + "(4)";
        QTest::newRow("voice messages") << "560@0x17A0" << 12 << retry + "'SET VOICE ANNUNCIATIONS LANGUAGE' (4)";
    }
    void refusedStepStopsTheSetUp()
    {
        QFETCH(QString, fault);
        QFETCH(int, step);
        QFETCH(QString, retryLine);
        // Only the model 18 new device refuses; the others answer.
        control(QStringLiteral("fault %1 %2 drop").arg(NewPemo, fault));
        probe->answerNewDeviceQuestion(true);
        const int from = bench.lineCount();
        const int logged = EngineBench::debugLineCount();
        QString errorText;
        QVERIFY(!discoverNew(&errorText));
        QCOMPARE(errorText, QString("INIT ERROR"));
        const QStringList messages = probe->events().filter(QRegularExpression("^3 "));
        // The step number in the message is the row's step, and the message has two spaces before
        // STEP.
        QCOMPARE(messages, QStringList({QStringLiteral("3 General error during device init process (Device MAC:%1)  "
                                                       "STEP: %2")
                                            .arg(NewPemo)
                                            .arg(step),
                                        "3 INIT ERROR"}));
        // The main window is reset exactly once after the failure.
        QCOMPARE(probe->events().filter("reset main window").size(), 1);
        QVERIFY(EngineBench::debugLinesFrom(logged).contains(retryLine));
        QCOMPARE(bench.registry.GetDeviceCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(from, 523).size(), 1, 30000);
    }

    void unansweredDateAndTimeIsNoFailure()
    {
        // The 513 frames to the model 18 device are dropped, yet set-up succeeds and leaves no
        // device uninitialised.
        control(QStringLiteral("fault %1 513 drop").arg(NewPemo));
        probe->answerNewDeviceQuestion(true);
        QString errorText;
        QVERIFY(discoverNew(&errorText));
        QVERIFY(!bench.registry.CheckIfThereAreDevicesNotYetInitialized());
    }

    void unansweredDescriptionFailsDiscovery()
    {
        // Device 17's 540 frames are dropped; the error names the request and the device by ID and
        // MAC.
        control("fault 02:00:00:00:01:17 540 drop");
        QString errorText;
        QVERIFY(!discoverAll(&errorText));
        QCOMPARE(errorText, QString("Response to command GET_DEVICE_DESCRIPTION_4 not received from device "
                                    "17(02:00:00:00:01:17)"));
        QVERIFY(probe->events().contains("3 " + errorText));
        // The failed discovery registers no device at all.
        QCOMPARE(bench.registry.GetDeviceCount(), 0);
    }

    void unansweredConfigurationAddressFailsDiscovery()
    {
        // A dropped 582 leaves device 17 without a configuration address, and the discovery fails
        // with this text.
        control("fault 02:00:00:00:01:17 582 drop");
        QString errorText;
        QVERIFY(!probe->discover(1, {}, false, &errorText));
        QCOMPARE(errorText, QString("An error was occurred while initialing device (can't set Device CONF IP)"));
        // Not interactive: nothing is shown.
        QVERIFY(probe->events().filter(QRegularExpression("^[23] |reset main window|detected")).isEmpty());
    }

    void detailsShowTheModelsDialogWithItsOwnImage_data()
    {
        QTest::addColumn<QString>("mac");
        // family picks the reader to call: 0 intercom, 1 outdoor panel, 2 I/O module, any other
        // value the IP interface.
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("form");
        QTest::newRow("Pado") << "02:00:00:00:01:16" << 1 << "pado";
        QTest::newRow("Mesk") << "02:00:00:00:01:17" << 0 << "intercom";
        QTest::newRow("PemoV") << "02:00:00:00:01:18" << 1 << "pemo";
        QTest::newRow("Mavo") << "02:00:00:00:01:19" << 0 << "intercom";
        QTest::newRow("Bilo") << "02:00:00:00:01:20" << 2 << "bilo";
        QTest::newRow("Moru") << "02:00:00:00:01:21" << 0 << "intercom";
        QTest::newRow("Corv") << "02:00:00:00:01:22" << 0 << "audio intercom";
        QTest::newRow("Tarm") << "02:00:00:00:01:23" << 3 << "tarm";
        QTest::newRow("Kenu") << "02:00:00:00:01:24" << 0 << "kenu";
        QTest::newRow("Pafe") << "02:00:00:00:01:25" << 1 << "pafe";
        QTest::newRow("Kebo") << "02:00:00:00:01:27" << 0 << "kebo";
        QTest::newRow("Pava") << "02:00:00:00:01:28" << 1 << "pava";
        // The door panel requested through the intercom reader shows no dialog.
        QTest::newRow("Pado at the intercom request") << "02:00:00:00:01:16" << 0 << "";
    }
    void detailsShowTheModelsDialogWithItsOwnImage()
    {
        QFETCH(QString, mac);
        QFETCH(int, family);
        QFETCH(QString, form);
        QString errorText;
        // The ID is taken from the MAC's last two characters, which match each device's ID in this
        // site.
        QVERIFY(probe->discover(2, {quint16(mac.right(2).toUShort())}, false, &errorText));
        // Discovery events are cleared so that only the reader's form is seen.
        probe->clear();
        const QueltDevice record = bench.registry.GetDeviceInfo(mac);
        const QString address = record.ConfigurationIpAddress_Str;
        bench.inEngine([&] {
            switch (family) {
            case 0: bench.engine->OnGetIntercomDetails_AndShowForm(record.DeviceID, address); break;
            case 1: bench.engine->OnGetOutdoorPanelDetails_AndShowForm(record.DeviceID, address); break;
            case 2: bench.engine->OnGetIoModuleDetails_AndShowForm(record.DeviceID, address); break;
            default: bench.engine->OnGetIpInterfaceDetails_AndShowForm(record.DeviceID, address); break;
            }
        });
        const QList<DiscoveryProbe::ShownForm> forms = probe->forms();
        if (form.isEmpty()) {
            QVERIFY(forms.isEmpty());
            return;
        }
        QCOMPARE(forms.size(), 1);
        QCOMPARE(forms.first().signal, form);
        QCOMPARE(forms.first().deviceId, record.DeviceID);
        QCOMPARE(forms.first().ipText, record.IpAddress_Str);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(forms.first().ip), 4),
                 QByteArray(reinterpret_cast<const char *>(record.IpAddress), 4));
        // The image size follows the model, and the dialog's copy must equal the simulator's
        // memory over that size.
        const int size = int(GENLIB__GetEepromSizeFromModelID(record.ModelID));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(forms.first().image), size),
                 bench.simulatorImage(mac, 0, size));
        // Only the IP interface form also gets the PC's configuration address.
        if (form == "tarm")
            QCOMPARE(forms.first().pcIpText, QString("172.20.0.1"));
    }

    void openingAnotherDeviceOfTheFamilyLeavesOtherDialogsImages()
    {
        QString errorText;
        QVERIFY(probe->discover(2, {16, 28}, false, &errorText));
        probe->clear();
        const QueltDevice pado = bench.registry.GetDeviceInfo("02:00:00:00:01:16");
        const QueltDevice pava = bench.registry.GetDeviceInfo("02:00:00:00:01:28");
        bench.inEngine([&] { bench.engine->OnGetOutdoorPanelDetails_AndShowForm(16, pado.ConfigurationIpAddress_Str); });
        // Snapshot taken between the two reads, so the comparison is against the image the first
        // dialog received.
        const QByteArray padoImage = bench.simulatorImage(pado.MacAddress_Str, 0, 0x8000);
        bench.inEngine([&] { bench.engine->OnGetOutdoorPanelDetails_AndShowForm(28, pava.ConfigurationIpAddress_Str); });
        const QList<DiscoveryProbe::ShownForm> forms = probe->forms();
        QCOMPARE(forms.size(), 2);
        // Separate image and address buffers: the second read leaves the first dialog's data as it
        // was.
        QVERIFY(forms.at(0).image != forms.at(1).image);
        QVERIFY(forms.at(0).ip != forms.at(1).ip);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(forms.at(0).image), 0x8000), padoImage);
        // The first dialog still holds the door panel's own four address bytes.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(forms.at(0).ip), 4), QByteArray::fromHex("ac140110"));
    }

    void failedDetailsReadShowsTheMessage()
    {
        QString errorText;
        QVERIFY(probe->discover(2, {23}, false, &errorText));
        probe->clear();
        // The 576 drop is set after the discovery, so only the details read fails.
        control("fault 02:00:00:00:01:23 576 drop");
        const QString address = bench.registry.GetDeviceConfigurationIpAddress_Str(23);
        bench.inEngine([&] { bench.engine->OnGetIpInterfaceDetails_AndShowForm(23, address); });
        QVERIFY(probe->forms().isEmpty());
        // Exactly an error message and then a re-enable event, with no form shown.
        QCOMPARE(probe->events(), QStringList({"3 Error Reading Device FLASH", "enable 1"}));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkDiscovery)
#include "tst_queltnetwork_discovery.moc"
