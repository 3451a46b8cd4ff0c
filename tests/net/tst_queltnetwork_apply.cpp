/*
 * Drives the network engine against simulated devices and checks what reaches them, by reading the
 * device-side event lines on the bench's LAN. Online writes call OnWriteAllDeviceEEPROM_AndFiles
 * with an edited image and file set, and their outcome arrives through Write_EepromAndFiles_Esit.
 * Offline applies call OnApplyAllChangesToDevices__InOfflineMode on the images and files flagged
 * in the registry, and their outcome arrives through
 * ApplyAllChangesToDevices__InOfflineMode__Esit. Both signals are caught on the engine's thread
 * into lists guarded by resultMutex. init rebuilds the three registry records and clears faults
 * and progress before each case. The last case must run last because it gives the module a new ID.
 */
#include <QtTest>
#include "queltnetwork_bench.h"

#include "eeprom__section_outputs_settings.h"
#include "genlib_models.h"

#include <QtEndian>
#include "TestRegistry.h"

// Edited settings written to simulated devices: online straight after the options dialog's
// Apply, and the offline apply that writes everything the registry holds flagged.
class TestQueltNetworkApply : public QObject
{
    Q_OBJECT

    static constexpr const char *PanelMac = "02:00:00:00:00:16";
    static constexpr const char *IntercomMac = "02:00:00:00:00:17";
    static constexpr const char *ModuleMac = "02:00:00:00:00:20";
    static constexpr quint16 PanelId = 16;
    static constexpr quint16 IntercomId = 17;
    static constexpr quint16 ModuleId = 20;

    EngineBench bench;
    // Appended to from the engine's thread by the direct-connected result slots, and read by the
    // test thread.
    QList<QPair<ushort, bool>> writeResults;
    QList<bool> applyResults;
    QMutex resultMutex;

    // The site the bench starts from: a panel with three files, an intercom with one and a module
    // with none, whose files the simulators serve.
    static QByteArray siteJson()
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:00:16", "id": 16, "ip": "172.20.1.16", "description": "Panel",
             "type": 187, "firmware": "2.4.0",
             "files": [{"name": "file_a", "size": 700}, {"name": "file_b", "size": 300},
                       {"name": "file_c", "size": 1500}]},
            {"model": 17, "mac": "02:00:00:00:00:17", "id": 17, "ip": "172.20.1.17", "description": "Intercom",
             "type": 170, "files": [{"name": "address_book__intercoms", "size": 1184}]},
            {"model": 20, "mac": "02:00:00:00:00:20", "id": 20, "ip": "172.20.1.20", "description": "Module",
             "type": 204}]})";
    }

    void addDevices()
    {
        // Clears the registry and adds the three devices again with the site's IDs, models, types
        // and addresses.
        bench.registry.RemoveAllDevices();
        bench.addDevice(PanelMac, PanelId, 16, QueltDevices::TYPE_DOOR_PANEL, "172.20.1.16");
        bench.addDevice(IntercomMac, IntercomId, 17, QueltDevices::TYPE_VIDEO_INTERCOM, "172.20.1.17");
        bench.addDevice(ModuleMac, ModuleId, 20, QueltDevices::TYPE_IO_MODULE, "172.20.1.20");
    }

    // The image size comes from the genlib model table, so images read and written here span the
    // model's whole EEPROM.
    static int imageSize(quint16 model) { return int(GENLIB__GetEepromSizeFromModelID(model)); }
    QByteArray deviceImage(const char *mac, quint16 model) { return bench.simulatorImage(mac, 0, imageSize(model)); }

    // The device's files as the options dialog holds them after reading them.
    QueltDevice_FileManager filesOf(const char *mac, const QStringList &names)
    {
        // Each file is added with the simulator's current contents as the remote copy, so nothing
        // counts as changed until UpdateFile gives it new local contents.
        QueltDevice_FileManager files;
        for (const QString &name : names)
            files.Add_File(name, bench.simulatorFile(mac, name));
        return files;
    }
    static QByteArray edited(const QByteArray &contents, char fill)
    {
        // Keeps the length and replaces every byte, so the edited file always differs from the
        // original but has the same size.
        return QByteArray(contents.size(), fill);
    }

    static void setRelayNames(QByteArray &image, const QString &name1, const QString &name2)
    {
        // Wraps the caller's buffer in place at offset 0x1600, so the setters change the image
        // bytes themselves.
        eeprom__section_outputs_settings outputs(reinterpret_cast<unsigned char *>(image.data()),
                                                 uint32_t(image.size()), 0x1600);
        outputs.Set_OutputsSettings__Relay1_Name(name1);
        outputs.Set_OutputsSettings__Relay2_Name(name2);
    }
    void storeRelayNames(const char *mac, const QString &name1, const QString &name2)
    {
        // Holds the registry's recursive mutex while the record is edited through the hash.
        std::lock_guard<std::recursive_mutex> lock(bench.registry.GetMutex());
        QueltDevice &device = (*bench.registry.GetDevicesHash())[QLatin1String(mac)];
        // These stored names are what the write compares the image's relay names against, as
        // outputNameChangeCode shows.
        device.Relay1_Name = name1;
        device.Relay2_Name = name2;
    }
    static void setDescription(QByteArray &image, const QByteArray &description)
    {
        // Overwrites the 32 bytes at 0x130 with the description padded with NUL bytes; for
        // example, "Kitchen" is followed by 25 NULs.
        image.replace(0x130, 32, description.leftJustified(32, '\0'));
    }

    bool write(quint16 id, const char *mac, bool imageChanged, QByteArray &image, QueltDevice_FileManager &files)
    {
        writeResults.clear();
        bench.inEngine([&] {
            bench.engine->OnWriteAllDeviceEEPROM_AndFiles(id, mac, imageChanged,
                                                          reinterpret_cast<unsigned char *>(image.data()),
                                                          uint32_t(image.size()), &files);
        });
        QMutexLocker lock(&resultMutex);
        // True only when exactly one result arrived and it is a success for this ID; no signal, a
        // failure or a second result all give false.
        return writeResults == QList<QPair<ushort, bool>>{{id, true}};
    }

    QList<bool> apply()
    {
        {
            // The inner scope releases the mutex before the engine runs, since the result slot
            // takes the same mutex from the engine's thread.
            QMutexLocker lock(&resultMutex);
            applyResults.clear();
        }
        bench.inEngine([&] { bench.engine->OnApplyAllChangesToDevices__InOfflineMode(); });
        QMutexLocker lock(&resultMutex);
        return applyResults;
    }

    // Device events since line `from` as "MAC event", in the order they happened.
    QStringList eventsOf(int from, const QString &mac = QString())
    {
        QStringList events;
        // Event lines are "EV", another part, the MAC, then the event; keeping from the third part
        // gives "MAC event". An empty mac keeps the events of every device.
        for (const QString &line : bench.lan.lines().mid(from)) {
            const QStringList parts = line.split(' ');
            if (parts.size() >= 4 && parts.at(0) == QLatin1String("EV") && (mac.isEmpty() || parts.at(2) == mac))
                events << parts.mid(2).join(' ');
        }
        return events;
    }
    // Broadcasts go out without a reply to wait for: the device side may log them a little later.
    bool waitForEvent(int from, const QString &mac, const QString &text)
    {
        // Matches an EV line for that MAC whose later text contains the given text; both are
        // escaped so dots and other characters match literally.
        const QRegularExpression pattern(QStringLiteral("^EV \\S+ %1 .*%2").arg(QRegularExpression::escape(mac),
                                                                               QRegularExpression::escape(text)));
        // Waits up to 30 seconds, looking only at lines from index from onward.
        return bench.lan.waitForLine(pattern, 30000, from).hasMatch();
    }
    static int indexOf(const QStringList &events, const QString &text)
    {
        // Index of the first event containing the text, or -1; the order checks compare these
        // indices.
        for (int i = 0; i < events.size(); ++i) {
            if (events.at(i).contains(text))
                return i;
        }
        return -1;
    }

    // The registry records in the registry's own order, which the apply follows.
    QStringList registryOrder()
    {
        std::lock_guard<std::recursive_mutex> lock(bench.registry.GetMutex());
        // QHash keys come in the hash's own iteration order, so the cases ask the registry instead
        // of assuming the site's order.
        return bench.registry.GetDevicesHash()->keys();
    }
    void flagImage(const QString &mac, const QByteArray &image)
    {
        // Stores the image as the record's EEPROM map and flags it for the offline apply.
        bench.registry.SetDeviceParameter_DeviceEepromMap(mac, reinterpret_cast<const unsigned char *>(image.constData()));
        bench.registry.SetDeviceParameter_OfflineMode_UpdateEepromFlag(mac, true);
    }
    void flagFile(const QString &mac, const QString &name, const QByteArray &local)
    {
        QueltDevice_FileManager *files = bench.registry.GetDeviceParameter_OfflineMode_FileManager(mac);
        // The simulator's current contents go in as the remote copy; then the local copy is
        // replaced and the file is forced to be rewritten.
        files->Add_File(name, bench.simulatorFile(mac.toLatin1().constData(), name));
        files->UpdateFile(name, true, false, local);
        files->Set_ForceRewriteFlag(name);
    }

private slots:
    void initTestCase()
    {
        START_ENGINE_BENCH(bench, siteJson());
        // Short pauses and waits keep each case quick.
        QueltNetwork::ApplyTimings timings;
        timings.outputNamesBroadcastPauseMs = 20;
        timings.savingSettingsPauseMs = 20;
        timings.pcMacAnnouncePauseMs = 10;
        timings.pcMacAnnounceSettleMs = 10;
        timings.configurationAddressWaitMs = 1000;
        timings.releasePauseMs = 10;
        bench.engine->SetApplyTimings(timings);
        // Direct connections run the slots on the engine's thread as each signal is emitted, hence
        // the mutex in both slots.
        connect(bench.engine.get(), &QueltNetwork::Write_EepromAndFiles_Esit, this,
                [this](ushort id, bool ok) {
                    QMutexLocker lock(&resultMutex);
                    writeResults.append({id, ok});
                },
                Qt::DirectConnection);
        connect(bench.engine.get(), &QueltNetwork::ApplyAllChangesToDevices__InOfflineMode__Esit, this,
                [this](bool ok) {
                    QMutexLocker lock(&resultMutex);
                    applyResults.append(ok);
                },
                Qt::DirectConnection);
    }

    void cleanupTestCase() { bench.stop(); }

    void init()
    {
        addDevices();
        bench.clearProgress();
        // Clears faults injected by earlier cases, such as refusals and dropped replies.
        QVERIFY(bench.control(QStringLiteral("clear-faults")));
    }

    void nothingChangedSendsNothing()
    {
        QueltDevice_FileManager files = filesOf(PanelMac, {"file_a"});
        QByteArray image = deviceImage(PanelMac, 16);
        const int from = bench.lineCount();
        // imageChanged is false and no file was edited, so no line starting with RX may appear
        // after from.
        QVERIFY(write(PanelId, PanelMac, false, image, files));
        QVERIFY(bench.lan.lines().mid(from).filter(QRegularExpression("^RX ")).isEmpty());
    }

    // Changed files in table order, then the image, then the identity and the changed output name.
    void filesThenImageThenBroadcasts()
    {
        // file_a and file_c get new contents and file_b stays as read, so only two files should be
        // written.
        QueltDevice_FileManager files = filesOf(PanelMac, {"file_a", "file_b", "file_c"});
        QByteArray a;
        QByteArray c;
        QByteArray unused;
        files.Get_File_Copy("file_a", true, false, a, unused);
        files.Get_File_Copy("file_c", true, false, c, unused);
        files.UpdateFile("file_a", true, false, edited(a, 'A'));
        files.UpdateFile("file_c", true, false, edited(c, 'C'));
        QByteArray image = deviceImage(PanelMac, 16);
        // The registry keeps Door and Gate while the image ends with Door and Garage: only relay 2
        // differs, giving change=2.
        setRelayNames(image, "Door", "Gate");
        storeRelayNames(PanelMac, "Door", "Gate");
        setRelayNames(image, "Door", "Garage");
        setDescription(image, "Hall panel");
        const int from = bench.lineCount();

        QVERIFY(write(PanelId, PanelMac, true, image, files));
        // Both broadcasts are awaited before the events are read, since the device side may log
        // them late.
        QVERIFY(waitForEvent(from, PanelMac, "changed-info 588"));
        QVERIFY(waitForEvent(from, IntercomMac, "changed-info 587"));

        const QStringList events = eventsOf(from, PanelMac);
        const int fileA = indexOf(events, "file-written file_a");
        const int fileC = indexOf(events, "file-written file_c");
        const int memory = indexOf(events, "memory-write 0 1024");
        const int identity = indexOf(events, "changed-info 587 crc-ok");
        const int names = indexOf(events, "changed-info 588 crc-ok change=2");
        // Files in table order, then the "memory-write 0 1024" event, then 587, then 588; the
        // event list is printed if the order is wrong.
        QVERIFY2(fileA >= 0 && fileA < fileC && fileC < memory && memory < identity && identity < names,
                 qPrintable(events.join('\n')));
        QCOMPARE(indexOf(events, "file-open file_b"), -1);
        QCOMPARE(bench.simulatorFile(PanelMac, "file_a"), edited(a, 'A'));
        QCOMPARE(bench.simulatorFile(PanelMac, "file_c"), edited(c, 'C'));
        QCOMPARE(deviceImage(PanelMac, 16), image);
        // The other devices hear the broadcasts too.
        QVERIFY(indexOf(eventsOf(from, IntercomMac), "changed-info 587 crc-ok") >= 0);
        const QStringList progress = bench.progressCalls();
        // The options dialog's progress must show the saving text during the write and end with an
        // all-empty call.
        QVERIFY(progress.contains("options 1 Quelt Cordane Saving Settings.. 0 100 99"));
        QCOMPARE(progress.last(), QStringLiteral("options 0   0 0 0"));
    }

    void outputNameChangeCode_data()
    {
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<QString>("expected");
        // The registry holds Door and Gate; the change code is 1 when only relay 1's name differs,
        // 2 for relay 2 and 3 for both. With no difference, no 588 event is sent at all.
        QTest::newRow("relay 1") << "Front door" << "Gate" << "change=1";
        QTest::newRow("relay 2") << "Door" << "Garage" << "change=2";
        QTest::newRow("both") << "Front door" << "Garage" << "change=3";
        QTest::newRow("neither") << "Door" << "Gate" << "";
    }
    void outputNameChangeCode()
    {
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        QFETCH(QString, expected);
        storeRelayNames(PanelMac, "Door", "Gate");
        QueltDevice_FileManager files;
        QByteArray image = deviceImage(PanelMac, 16);
        setRelayNames(image, name1, name2);
        const int from = bench.lineCount();

        QVERIFY(write(PanelId, PanelMac, true, image, files));
        // 587 follows every changed image, so it is awaited in all rows; 588 is awaited only when
        // a name changed.
        QVERIFY(waitForEvent(from, PanelMac, "changed-info 587"));
        if (!expected.isEmpty())
            QVERIFY(waitForEvent(from, PanelMac, "changed-info 588"));

        const QStringList events = eventsOf(from, PanelMac);
        const int names = indexOf(events, "changed-info 588");
        if (expected.isEmpty())
            QCOMPARE(names, -1);
        else
            QVERIFY2(names >= 0 && events.at(names).endsWith(expected), qPrintable(events.join('\n')));
    }

    void intercomImageBroadcastsIdentityOnly()
    {
        // The intercom's file is loaded unchanged and only the description differs, so no file
        // should be opened.
        QueltDevice_FileManager files = filesOf(IntercomMac, {"address_book__intercoms"});
        QByteArray image = deviceImage(IntercomMac, 17);
        setDescription(image, "Kitchen");
        const int from = bench.lineCount();

        QVERIFY(write(IntercomId, IntercomMac, true, image, files));
        QVERIFY(waitForEvent(from, IntercomMac, "changed-info 587"));

        const QStringList events = eventsOf(from, IntercomMac);
        QCOMPARE(indexOf(events, "file-open"), -1);
        QVERIFY(indexOf(events, "changed-info 587 crc-ok") > indexOf(events, "memory-write"));
        // The intercom gets the identity broadcast after its memory write, but no output-name
        // broadcast.
        QCOMPARE(indexOf(events, "changed-info 588"), -1);
        QCOMPARE(deviceImage(IntercomMac, 17), image);
    }

    // The second of three changed files cannot be written: the first stays written, nothing after it is sent.
    void failedFileStopsTheWrite()
    {
        QueltDevice_FileManager files;
        for (const char *name : {"file_a", "file_missing", "file_c"}) {
            // file_missing is not among the panel's files in the site, so its remote copy is made
            // up and writing it fails.
            const QByteArray remote = QLatin1String(name) == QLatin1String("file_missing")
                                          ? QByteArray(200, 'x')
                                          : bench.simulatorFile(PanelMac, name);
            files.Add_File(name, remote);
            files.UpdateFile(name, true, false, edited(remote, 'e'));
        }
        QByteArray image = deviceImage(PanelMac, 16);
        setDescription(image, "Never written");
        const int from = bench.lineCount();

        QVERIFY(!write(PanelId, PanelMac, true, image, files));

        const QStringList events = eventsOf(from, PanelMac);
        QVERIFY(indexOf(events, "file-written file_a") >= 0);
        // file_c comes after the failed file and is never opened; the image and broadcasts are
        // skipped too.
        QCOMPARE(indexOf(events, "file-open file_c"), -1);
        QCOMPARE(indexOf(events, "memory-write"), -1);
        QCOMPARE(indexOf(events, "changed-info"), -1);
        // Even after a failure the dialog's progress ends with the all-empty call.
        QCOMPARE(bench.progressCalls().last(), QStringLiteral("options 0   0 0 0"));
    }

    void failedImageWriteSendsNoBroadcast()
    {
        // The intercom simulator refuses 560 requests, so the image write fails.
        QVERIFY(bench.control(QStringLiteral("fault %1 560 refuse").arg(IntercomMac)));
        QueltDevice_FileManager files;
        QByteArray image = deviceImage(IntercomMac, 17);
        setDescription(image, "Refused");
        const int from = bench.lineCount();

        QVERIFY(!write(IntercomId, IntercomMac, true, image, files));

        // No device, not only the intercom, hears a broadcast.
        QCOMPARE(indexOf(eventsOf(from), "changed-info"), -1);
        QCOMPARE(bench.progressCalls().last(), QStringLiteral("options 0   0 0 0"));
    }

    void applyWithoutChangesOnlyReleases()
    {
        const int from = bench.lineCount();
        // Nothing is flagged, yet the apply still runs its announce, address and release steps.
        QCOMPARE(apply(), QList<bool>{true});
        // Nine releases: one for each of the three untouched devices in the third step, plus two
        // per device in the last step. The last ones are logged late, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(eventsOf(from).filter("released").size(), 3 + 2 * 3, 30000);
        const QStringList events = eventsOf(from);
        QCOMPARE(events.filter("configuration-address").size(), 3);
        QCOMPARE(events.filter(QRegularExpression("memory-write|file-written")).size(), 0);
        // The PC announce reaches each device twice.
        QCOMPARE(events.filter("pc-mac").size(), 3 * 2);
    }

    void deviceNotAnsweringItsAddressStopsTheApply()
    {
        flagImage(PanelMac, deviceImage(PanelMac, 16));
        // The module drops one 582 request, so it does not answer in the address step; the apply
        // must stop before any write or release.
        QVERIFY(bench.control(QStringLiteral("fault %1 582 drop 1").arg(ModuleMac)));
        const int from = bench.lineCount();

        QCOMPARE(apply(), QList<bool>{false});

        const QStringList events = eventsOf(from);
        QCOMPARE(events.filter(QRegularExpression("memory-write|file-written|released")).size(), 0);
        // The main window's progress ends with the all-empty call.
        QCOMPARE(bench.progressCalls().last(), QStringLiteral("main 0   0 0 0"));
    }

    void secondDeviceFailingStopsTheApply()
    {
        // The fault goes to whichever device the apply reaches second in registry order.
        const QStringList order = registryOrder();
        QByteArray panel = deviceImage(PanelMac, 16);
        QByteArray intercom = deviceImage(IntercomMac, 17);
        QByteArray module = deviceImage(ModuleMac, 20);
        // All three images get a changed description, so each would be written if the apply went
        // on.
        setDescription(panel, "Second try");
        setDescription(intercom, "Second try");
        setDescription(module, "Second try");
        flagImage(PanelMac, panel);
        flagImage(IntercomMac, intercom);
        flagImage(ModuleMac, module);
        QVERIFY(bench.control(QStringLiteral("fault %1 560 refuse").arg(order.at(1))));
        const int from = bench.lineCount();

        QCOMPARE(apply(), QList<bool>{false});

        QVERIFY(indexOf(eventsOf(from, order.at(0)), "memory-write") >= 0);
        QCOMPARE(indexOf(eventsOf(from, order.at(2)), "memory-write"), -1);
        // A failure stops the apply before any release, even of the device already written.
        QCOMPARE(eventsOf(from).filter("released").size(), 0);
        // The first device really holds the new description: the 10 bytes at 0x130 read back as
        // "Second try".
        QCOMPARE(bench.simulatorImage(order.at(0), 0x130, 10), QByteArray("Second try"));
    }

    // Five steps: announce, addresses, release of the untouched, files before images, release of all.
    // Runs last: the module leaves it with a new ID.
    void applyWritesFlaggedFilesAndImages()
    {
        QByteArray panel = deviceImage(PanelMac, 16);
        setDescription(panel, "Offline panel");
        flagImage(PanelMac, panel);
        const QByteArray fileA = QByteArray(bench.simulatorFile(PanelMac, "file_a").size(), 'O');
        // file_a gets a same-size local copy of 'O' bytes, flagged for a forced rewrite.
        flagFile(PanelMac, "file_a", fileA);
        QByteArray module = deviceImage(ModuleMac, 20);
        setDescription(module, "Offline module");
        // The module's image gets a new ID and address bytes; after the apply, the registry record
        // must show ID 21 and address 172.20.1.21.
        qToLittleEndian<quint16>(21, module.data() + 0x120);
        module.replace(0x110, 4, QByteArray::fromHex("ac140115"));
        flagImage(ModuleMac, module);
        const int from = bench.lineCount();

        QCOMPARE(apply(), QList<bool>{true});

        const QStringList events = eventsOf(from);
        const int announce = indexOf(events, "pc-mac");
        // The last configuration-address event marks the end of the address step.
        const int lastAddress = events.lastIndexOf(QRegularExpression(".* configuration-address .*"));
        const int intercomReleased = indexOf(events, QStringLiteral("%1 released").arg(IntercomMac));
        const int fileWritten = indexOf(events, "file-written file_a");
        // Searched only after the file event, so any match has an index above 0 and means the
        // panel's image went out after its file.
        const int panelImage = indexOf(events.mid(fileWritten), QStringLiteral("%1 memory-write").arg(PanelMac));
        const int lastMemory = events.lastIndexOf(QRegularExpression(".* memory-write .*"));
        QVERIFY2(announce >= 0 && announce < lastAddress && lastAddress < intercomReleased
                     && intercomReleased < fileWritten && panelImage > 0,
                 qPrintable(events.join('\n')));
        // The last releases go out without a reply to wait for: the device side logs them a little later.
        QTRY_COMPARE_WITH_TIMEOUT(eventsOf(from).mid(lastMemory).filter("released").size(), 2 * 3, 30000);
        // The panel was written, so it is left out of the release of untouched devices and is
        // released only twice, in the last step.
        QCOMPARE(eventsOf(from).filter(QStringLiteral("%1 released").arg(PanelMac)).size(), 2);

        QCOMPARE(bench.simulatorFile(PanelMac, "file_a"), fileA);
        QCOMPARE(deviceImage(PanelMac, 16), panel);
        QCOMPARE(bench.simulatorImage(ModuleMac, 0, imageSize(20)), module);
        // The registry record follows the written module image: new ID, address and description.
        const QueltDevice record = bench.registry.GetDeviceInfo(ModuleMac);
        QCOMPARE(record.DeviceID, quint16(21));
        QCOMPARE(record.IpAddress_Str, QStringLiteral("172.20.1.21"));
        QCOMPARE(record.Description, QStringLiteral("Offline module"));
        QCOMPARE(bench.registry.GetDeviceInfo(PanelMac).Description, QStringLiteral("Offline panel"));
        // The main window's progress shows the saving text during the apply and ends with the
        // all-empty call.
        QVERIFY(bench.progressCalls().contains("main 1 Quelt Cordane Saving Settings.. 0 4 0"));
        QCOMPARE(bench.progressCalls().last(), QStringLiteral("main 0   0 0 0"));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkApply)
#include "tst_queltnetwork_apply.moc"
