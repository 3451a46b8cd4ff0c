#include <QtTest>
#include "discovery_probe.h"
#include "genlib_models.h"
#include "genlib_network_adapters.h"
#include "MissingFacility.h"
#include "TestRegistry.h"

// Discovery on an ordinary card (the PC at 172.20.0.2/24, not the configuration address): device
// sets refused with their messages, the card choice, and the offline working mode. Each case picks
// its devices from one site by discovering only their IDs.
class TestQueltNetworkDiscoveryOwnLan : public QObject
{
    Q_OBJECT

    EngineBench bench;
    // Replaced by useOfflineMode after each engine rebuild, and reset before the bench stops in
    // cleanupTestCase.
    std::unique_ptr<DiscoveryProbe> probe;

    static QByteArray siteJson()
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:03:10", "id": 10, "ip": "172.20.0.10", "firmware": "2.5.0",
             "description": "Gate", "files": [%FILES%]},
            {"model": 20, "mac": "02:00:00:00:03:11", "id": 11, "ip": "172.20.0.11", "firmware": "1.2.0",
             "description": "Module", "memory": [{"at": 1286, "text": "Light"}]},
            {"model": 24, "mac": "02:00:00:00:03:12", "id": 12, "ip": "172.20.0.12", "firmware": "1.3.0",
             "description": "Flat 1", "files": [%FILES%]},
            {"model": 17, "mac": "02:00:00:00:03:20", "id": 20, "ip": "172.20.0.20", "firmware": "2.1.0"},
            {"model": 17, "mac": "02:00:00:00:03:21", "id": 20, "ip": "172.20.0.21", "firmware": "2.1.0"},
            {"model": 17, "mac": "02:00:00:00:03:30", "id": 30, "ip": "172.20.0.30", "firmware": "2.1.0"},
            {"model": 17, "mac": "02:00:00:00:03:31", "id": 31, "ip": "172.20.0.30", "firmware": "2.1.0"},
            {"model": 16, "mac": "02:00:00:00:03:40", "id": 65535, "ip": "172.20.0.40", "firmware": "2.5.0"},
            {"model": 17, "mac": "02:00:00:00:03:50", "id": 50, "ip": "172.20.5.50", "firmware": "2.1.0"},
            {"model": 16, "mac": "02:00:00:00:03:60", "id": 60, "ip": "172.20.0.60", "firmware": "9.0.0"},
            {"model": 17, "mac": "02:00:00:00:03:70", "id": 70, "ip": "172.20.0.70", "firmware": "2.1.0",
             "description": "Same", "files": [%FILES%]},
            {"model": 17, "mac": "02:00:00:00:03:71", "id": 71, "ip": "172.20.0.71", "firmware": "2.1.0",
             "description": "Same", "files": [%FILES%]},
            {"model": 26, "mac": "02:00:00:00:03:80", "id": 80, "ip": "172.20.0.80", "firmware": "1.0.0"},
            {"model": 17, "reportedModel": 99, "mac": "02:00:00:00:03:90", "id": 90, "ip": "172.20.0.90", "firmware": "1.0.0"},
            {"model": 16, "mac": "02:00:00:00:03:99", "id": 99, "ip": "172.20.0.99", "firmware": "0.9.0"}]})";
    }
    // Every file any model reads offline, so that each device serves its own list.
    static QByteArray siteWithFiles()
    {
        QStringList files;
        // These eight names are served with text content; the button and input files below are
        // given only a size of 512.
        const QStringList names = {
            "users_table", "rfid_tags_table", "address_book__cameras", "address_book__intercoms",
            "address_book__outputs", "address_book__integrations", "address_book__thermostat_cold",
            "address_book__thermostat_heat"};
        for (const QString &name : names)
            files << QStringLiteral(R"({"name": "%1", "text": "%1 of the device"})").arg(name);
        // Four buttons times two states gives eight action files, and two inputs times two states
        // give four more. Together with the eight named files, each device with a file list serves
        // 20 files.
        for (const char *button : {"answer", "key", "privacy", "service"}) {
            for (const char *state : {"conversation_and_ringing_state", "standby_state"})
                files << QStringLiteral(R"({"name": "action_settings__button_%1__short_pressure__%2", "size": 512})")
                             .arg(button, state);
        }
        for (const char *input : {"in1", "in2"}) {
            for (const char *state : {"conversation_and_ringing_state", "standby_state"})
                files << QStringLiteral(R"({"name": "action_settings__%1__status_changed_to_on__%2", "size": 512})")
                             .arg(input, state);
        }
        // QByteArray::replace substitutes every occurrence, so devices 10, 12, 70 and 71 get the
        // same 20-entry list, while devices without the placeholder serve no files.
        return siteJson().replace("%FILES%", files.join(", ").toLatin1());
    }

    // Shared tail of the refusals that ask the installer to move to the configuration address; the
    // rows of refusedDeviceSets_data append it to their lead sentence.
    static constexpr const char *OwnLanMessage = "please change the IP address of your PC's network card to 172.20.0.1 "
                                                 "and then repeat the discovery process";

    void control(const QString &line)
    {
        // Counting lines before sending makes waitForLine look only at replies to this command, so
        // an earlier OK cannot satisfy it; the case fails if no line starting with OK arrives
        // within 30 seconds.
        const int from = bench.lineCount();
        bench.lan.control(line);
        QVERIFY(bench.lan.waitForLine(QRegularExpression("^OK "), 30000, from).hasMatch());
    }

    // ID 65535 addresses every device: the second device of each pair then stays silent, so that
    // only the new device stands out.
    void silenceForEveryId(const QVector<quint16> &ids)
    {
        // Only sets that include ID 65535 need silencing; for other sets both members of each pair
        // keep answering.
        if (!ids.contains(65535))
            return;
        // These faults stay in place until init sends clear-faults before the next case.
        for (const char *mac : {"02:00:00:00:03:21", "02:00:00:00:03:31", "02:00:00:00:03:71"})
            control(QStringLiteral("fault %1 501 drop").arg(mac));
    }

    void useOfflineMode(bool offline)
    {
        // The setting is written before the rebuild. A new probe is then attached in place of the
        // one made for the earlier engine.
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, offline ? "1" : "0");
        bench.rebuildEngine();
        probe = std::make_unique<DiscoveryProbe>(&bench);
        probe->attach();
        probe->useShortWaits();
    }

private slots:
    void initTestCase()
    {
        QString reason;
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        // The bench must start with the file-filled site; on failure the whole test stops with the
        // bench's reason.
        QVERIFY2(bench.start(siteWithFiles(), &reason), qPrintable(reason));
        QVERIFY(DiscoveryProbe::setPcAddress(bench.lan, "172.20.0.1/16", "172.20.0.2/24"));
        // Creates the first probe, which every case below uses.
        useOfflineMode(false);
    }

    void init()
    {
        // Without this, faults set by silenceForEveryId in an earlier case would keep devices
        // silent.
        control("clear-faults");
        control("reset *");
        // The manual card choice at index 0 undoes whatever cardChoice stored.
        AppSettings().WriteSetting(APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE, "0");
        AppSettings().WriteSetting(APP_SETTING__NETWORK_CARD_TO_USE_IDX, "0");
        // Clearing the log keeps events().last() and the event filters limited to this case.
        probe->clear();
    }

    void cleanupTestCase()
    {
        probe.reset();
        bench.stop();
    }

    void devicesAreReachedAtTheirOwnAddresses()
    {
        const int from = bench.lineCount();
        QString errorText;
        QVERIFY(probe->discover(2, {10, 11}, true, &errorText));
        QCOMPARE(bench.registry.GetDeviceCount(), 2);
        QCOMPARE(bench.registry.GetDeviceConfigurationIpAddress_Str(10), QString("172.20.0.10"));
        QCOMPARE(bench.registry.GetDeviceConfigurationIpAddress_Str(11), QString("172.20.0.11"));
        // Device 11's memory entry at 1286, holding "Light", comes back as its Relay1_Name, which
        // shows that the device's memory reached the record.
        QCOMPARE(bench.registry.GetDeviceInfo("02:00:00:00:03:11").Relay1_Name, QString("Light"));
        // No line numbered 582 may appear on the bench after discovery began.
        QVERIFY(bench.received(from, 582).isEmpty());
        QCOMPARE(probe->events().last(), QString("detected 0"));
        QVERIFY(EngineBench::debugLines().contains("DEVICE IS ON MY NET"));
    }

    void refusedDeviceSets_data()
    {
        // Each row gives the IDs to discover, the kind number expected at the head of the one
        // error event, and the exact message.
        QTest::addColumn<QVector<quint16>>("ids");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QString own = QLatin1String(OwnLanMessage);
        // Only ID 20 is asked for, yet the devices on MACs 03:20 and 03:21 both answer to it.
        QTest::newRow("duplicate IDs") << QVector<quint16>{20} << 2
                                       << "There are two or more devices with the same ID, IP and/or Description, " + own;
        QTest::newRow("duplicate addresses") << QVector<quint16>{30, 31} << 2
                                             << "There are two or more devices with the same ID, IP and/or "
                                                "Description, " + own;
        QTest::newRow("new device") << QVector<quint16>{65535} << 2
                                    << "There are one or more uninitialized devices on the system, " + own;
        QTest::newRow("outside the subnet") << QVector<quint16>{10, 50} << 2
                                            << QString("There are one or more devices that are in a different "
                                                       "subnet and cannot be reached, please change the ip address "
                                                       "of your PC's network card to 172.20.0.1 and then repeat the "
                                                       "discovery process");
        // Listing the out-of-subnet device first does not change the outcome: the duplicate ID 20
        // is still reported, so duplicates are checked before the subnet.
        QTest::newRow("duplicates are told before the subnet") << QVector<quint16>{50, 20} << 2
            << "There are two or more devices with the same ID, IP and/or Description, " + own;
        // Device 60 runs firmware 9.0.0, above every other device, and its presence refuses the
        // set even next to the acceptable device 10.
        QTest::newRow("newer firmware")
            << QVector<quint16>{10, 60} << 2
            << "A newer version of the 'Cordane' is available. Please download the latest version from "
               "https://www.quelt.example/support.";
        // Model 26 at firmware 1.0.0 draws the same update message as a newer firmware does.
        QTest::newRow("model without a known firmware")
            << QVector<quint16>{80} << 2
            << "A newer version of the 'Cordane' is available. Please download the latest version from "
               "https://www.quelt.example/support.";
        // Device 90 was built as model 17 but reports 99. This is the only row of kind 3, and its
        // message names the reported model, the ID and the MAC.
        QTest::newRow("unknown model") << QVector<quint16>{90} << 3
                                       << "Unknown device model 99 reported by device 90(02:00:00:00:03:90)";
    }
    void refusedDeviceSets()
    {
        QFETCH(QVector<quint16>, ids);
        QFETCH(int, kind);
        QFETCH(QString, message);
        silenceForEveryId(ids);
        const int from = bench.lineCount();
        QString errorText;
        QVERIFY(!probe->discover(2, ids, true, &errorText));
        QCOMPARE(errorText, message);
        const QStringList events = probe->events();
        // Exactly one event may start with kind 2 or 3, and it must read the kind, a space, then
        // the message.
        QCOMPARE(events.filter(QRegularExpression("^[23] ")), QStringList(QStringLiteral("%1 %2").arg(kind).arg(message)));
        // The refusal also resets the main window and announces no detection. It leaves connected
        // 0 as the last event, stores nothing and leaves the engine disconnected.
        QVERIFY(events.contains("reset main window"));
        QVERIFY(events.filter("detected").isEmpty());
        QCOMPARE(events.last(), QString("connected 0"));
        QCOMPARE(bench.registry.GetDeviceCount(), 0);
        QVERIFY(!bench.engine->IsConnected());
        // QTRY polls for up to 30 seconds because the single line numbered 523 may reach the bench
        // only after discover has returned.
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(from, 523).size(), 1, 30000);
    }

    void refusalWithoutDialogsOnlyReturnsTheMessage()
    {
        QString errorText;
        // Passing false as the third argument still refuses ID 20 and fills errorText. No kind 2
        // or 3 event, main-window reset or detection event may be logged.
        QVERIFY(!probe->discover(2, {20}, false, &errorText));
        QVERIFY(errorText.startsWith("There are two or more devices with the same ID"));
        QVERIFY(probe->events().filter(QRegularExpression("^[23] |reset main window|detected")).isEmpty());
    }

    void emptyListSendsNothing()
    {
        const int from = bench.lineCount();
        // The non-empty preset lets the check below prove that discover clears errorText on
        // success.
        QString errorText = "unset";
        QVERIFY(probe->discover(2, {}, true, &errorText));
        QCOMPARE(errorText, QString());
        QCOMPARE(bench.registry.GetDeviceCount(), 0);
        // The 100 ms wait gives any stray line time to reach the bench before the two received
        // checks.
        QTest::qWait(100);
        QVERIFY(bench.received(from, 12).isEmpty());
        QVERIFY(bench.received(from, 500).isEmpty());
        QCOMPARE(probe->events().last(), QString("detected 0"));
    }

    void cardChoice_data()
    {
        // engineChooses and storedIndex are written to the settings, and wireless marks every real
        // card. announced is the number expected in the final detected event, devices the registry
        // count, and storedAfter the index setting read back.
        QTest::addColumn<bool>("engineChooses");
        QTest::addColumn<QString>("storedIndex");
        QTest::addColumn<bool>("wireless");
        QTest::addColumn<int>("announced");
        QTest::addColumn<int>("devices");
        QTest::addColumn<QString>("storedAfter");
        // The cards: an absent LAN card first, the test LAN's card second.
        QTest::newRow("engine tries the LAN card after the absent one") << true << "0" << false << 1 << 2 << "0";
        QTest::newRow("installer's card") << false << "1" << false << 1 << 2 << "1";
        // Index 5 exceeds the list, so nothing is found and the setting is written back as 0.
        QTest::newRow("index beyond the list") << false << "5" << false << 0 << 0 << "0";
        // A non-numeric index also finds nothing, but the setting is left as abc.
        QTest::newRow("index that is no number") << false << "abc" << false << 0 << 0 << "abc";
        // With every real card marked wireless, the engine still announces 1 but stores no device.
        QTest::newRow("engine skips a wireless card") << true << "0" << true << 1 << 0 << "0";
        QTest::newRow("installer may take a wireless card") << false << "1" << true << 1 << 2 << "1";
    }
    void cardChoice()
    {
        QFETCH(bool, engineChooses);
        QFETCH(QString, storedIndex);
        QFETCH(bool, wireless);
        QFETCH(int, announced);
        QFETCH(int, devices);
        QFETCH(QString, storedAfter);
        AppSettings settings;
        settings.WriteSetting(APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE, engineChooses ? "1" : "0");
        settings.WriteSetting(APP_SETTING__NETWORK_CARD_TO_USE_IDX, storedIndex);
        bench.engine->SetNetworkCardLister([wireless] {
            NetworkCardInfo absent;
            absent.IpAddress_Str = "10.77.0.5";
            absent.MacAddress_Str = "02:00:00:00:77:05";
            QList<NetworkCardInfo> cards = GENLIB__GetNetworkAdaptersList();
            for (NetworkCardInfo &card : cards)
                card.IsWireless = wireless;
            return QList<NetworkCardInfo>{absent} + cards;
        });
        QString errorText;
        const bool found = probe->discover(2, {10, 11}, true, &errorText);
        // The default lister is restored before any check, because a failing QVERIFY returns at
        // once and would leave this lister in place for later cases.
        bench.engine->SetNetworkCardLister([] { return GENLIB__GetNetworkAdaptersList(); });
        QVERIFY(found);
        QCOMPARE(bench.registry.GetDeviceCount(), devices);
        QCOMPARE(probe->events().last(), QStringLiteral("detected %1").arg(announced));
        QCOMPARE(settings.ReadSetting(APP_SETTING__NETWORK_CARD_TO_USE_IDX), storedAfter);
        // The chosen card does not hold the configuration address, since initTestCase moved the PC
        // to 172.20.0.2.
        QCOMPARE(bench.engine->OnCheckIfCurrentNetworkCardHasTheZqMagicIP(), false);
    }

    void noCardAtAll()
    {
        AppSettings().WriteSetting(APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE, "1");
        // With an empty card list, discover still returns true, the detected event carries -1 and
        // no device is stored.
        bench.engine->SetNetworkCardLister([] { return QList<NetworkCardInfo>(); });
        QString errorText;
        const bool found = probe->discover(1, {}, true, &errorText);
        // Restored before the checks for the same reason as in cardChoice.
        bench.engine->SetNetworkCardLister([] { return GENLIB__GetNetworkAdaptersList(); });
        QVERIFY(found);
        QCOMPARE(probe->events().last(), QString("detected -1"));
        QCOMPARE(bench.registry.GetDeviceCount(), 0);
    }

    void offlineModeReadsImagesAndFilesThenReleases()
    {
        // Waits for device 12's FTP server before offline discovery, because this case checks that
        // device's files.
        QVERIFY(bench.waitForFtpServer("172.20.0.12"));
        useOfflineMode(true);
        const int from = bench.lineCount();
        QString errorText;
        const bool found = probe->discover(2, {10, 11, 12}, true, &errorText);
        QVERIFY2(found, qPrintable(errorText));
        QCOMPARE(bench.registry.GetDeviceCount(), 3);
        // Devices 10 and 12 each serve the 20 files of siteWithFiles, yet only 6 and 16 are
        // stored, so each model keeps just its own subset; device 11 serves none.
        const QVector<int> fileCounts = {6, 0, 16};
        const QStringList macs = {"02:00:00:00:03:10", "02:00:00:00:03:11", "02:00:00:00:03:12"};
        for (int i = 0; i < macs.size(); ++i) {
            const QueltDevice record = bench.registry.GetDeviceInfo(macs.at(i));
            // The registry copy is compared with the simulator only over the EEPROM size of the
            // device's model.
            const int size = int(GENLIB__GetEepromSizeFromModelID(record.ModelID));
            QCOMPARE(record.EepromMap.left(size), bench.simulatorImage(macs.at(i), 0, size));
            QCOMPARE(int(record.FileManager.Get_NumberOfFiles()), fileCounts.at(i));
        }
        QByteArray local;
        QByteArray remote;
        const QueltDevice kenu = bench.registry.GetDeviceInfo(macs.at(2));
        // The read must return 0, and the local copy must equal the file the simulator served.
        QCOMPARE(kenu.FileManager.Get_File_Copy("address_book__integrations", true, false, local, remote), 0);
        QCOMPARE(local, bench.simulatorFile(macs.at(2), "address_book__integrations"));
        // A Kenu with firmware 1.3 has no thermostat books.
        QVERIFY(!kenu.FileManager.Is_FilePresent("address_book__thermostat_cold"));
        // Offline discovery also ends with one line numbered 523 on the bench.
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(from, 523).size(), 1, 30000);
        QCOMPARE(probe->events().last(), QString("detected 0"));

        // Opening a device offline sends nothing: the image comes from the registry.
        const int beforeDetails = bench.lineCount();
        probe->clear();
        // The details form is opened inside the engine's context, and the probe captures the form
        // it would show.
        bench.inEngine([this] { bench.engine->OnGetOutdoorPanelDetails_AndShowForm(10, "172.20.0.10"); });
        QCOMPARE(probe->forms().size(), 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(probe->forms().first().image), 0x8000),
                 bench.simulatorImage(macs.at(0), 0, 0x8000));
        QVERIFY(bench.received(beforeDetails, 576).isEmpty());
        // Back online for the cases that follow.
        useOfflineMode(false);
    }

    void offlineModeRefusals_data()
    {
        QTest::addColumn<QVector<quint16>>("ids");
        QTest::addColumn<QString>("message");
        // Shared tail of most offline refusals; the new-device and files-missing rows spell out
        // their whole message.
        const QString offline = "please disable the offline mode in application preferences, close the program and "
                                "then reopen the Cordane";
        QTest::newRow("duplicate IDs") << QVector<quint16>{20}
                                       << "There are two or more devices with the same ID, IP and/or Description, " + offline;
        QTest::newRow("new device") << QVector<quint16>{65535}
                                    << QString("There are one or more uninitialized devices, please disable offline mode "
                                               "in application preferences, close the program and then reopen the "
                                               "Cordane");
        // Device 99 runs firmware 0.9.0, below the rest.
        QTest::newRow("old firmware") << QVector<quint16>{99}
                                      << "There are one or more devices with an old firmware, " + offline;
        // Devices 70 and 71 differ in ID and address but share the description Same. Offline this
        // refuses the set, while duplicateDescriptionsAreAcceptedOnline shows the same pair
        // accepted online.
        QTest::newRow("duplicate descriptions")
            << QVector<quint16>{70, 71}
            << "There are two or more devices with the same ID and/or IP and/or Description, " + offline;
        // An intercom of firmware 2.1 without the files its model keeps: the device is named.
        QTest::newRow("files missing") << QVector<quint16>{30}
                                       << QString("An error has occurred while reading the devices eeprom 2, please "
                                                  "repeat the discovery process  (02:00:00:00:03:30)");
    }
    void offlineModeRefusals()
    {
        QFETCH(QVector<quint16>, ids);
        QFETCH(QString, message);
        silenceForEveryId(ids);
        useOfflineMode(true);
        QString errorText;
        const bool found = probe->discover(2, ids, true, &errorText);
        // Online mode is restored before any check, so a failing check cannot leave later cases
        // offline.
        useOfflineMode(false);
        QVERIFY(!found);
        QCOMPARE(errorText, message);
        QCOMPARE(bench.registry.GetDeviceCount(), 0);
    }

    void duplicateDescriptionsAreAcceptedOnline()
    {
        QString errorText;
        // The same pair that the offline refusals reject is accepted here, so duplicate
        // descriptions are checked only in offline mode.
        QVERIFY(probe->discover(2, {70, 71}, true, &errorText));
        QCOMPARE(bench.registry.GetDeviceCount(), 2);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkDiscoveryOwnLan)
#include "tst_queltnetwork_discovery_ownlan.moc"
