// Every public slot of the engine either never writes to a device or writes only inside a run that
// counts itself (QueltNetwork::IsWritingDevices), so that the main window refuses a close while
// it works: each slot that writes is driven against simulated devices and every frame, upload and
// updater call by which it changes a device is checked at the moment it goes out.
#include "copy_test_site.h"
#include "device_write_watch.h"
#include "discovery_probe.h"
#include "reset_some_site.h"
#include "restore_engine_bench.h"

#include "FaultList.h"
#include "QueltCloudClient.h"
#include "TestRegistry.h"
#include "genlib_models.h"

#include <QMetaMethod>
#include <QTest>

// Each row of the data-driven test calls a drive method through a member pointer. The drive builds
// a simulated site, starts a DeviceWriteWatch and calls one engine slot. The test then requires
// that the watch saw writes and that none of them fell outside a counted run. cleanup() tears down
// whatever the row started, and a separate test keeps the slot tables in step with the engine's
// public slots.
class TestQueltNetworkWriteRuns : public QObject
{
    Q_OBJECT

    using Drive = void (TestQueltNetworkWriteRuns::*)();
    // Pairs a public slot's signature, exactly as methodSignature() reports it, with the drive
    // that makes that slot write.
    struct WriteSlot
    {
        // Compared as a string with the meta-object's signature, so it must be spelled in Qt's
        // normalized form.
        const char *signature;
        Drive drive;
    };

    // These MAC values must match the corresponding entries in writeRunSiteJson(), since
    // startSite() lists the devices by them.
    static constexpr const char *PanelMac = "02:00:00:00:0B:16";
    static constexpr const char *KenuMac = "02:00:00:00:0B:24";
    // The IDs that the slots receive; they must match the "id" fields of the same two devices in
    // the site JSON.
    static constexpr quint16 PanelId = 16;
    static constexpr quint16 KenuId = 24;

    // What the row started; cleanup() ends it.
    std::shared_ptr<EngineBench> ownBench;
    // Set only by startRestoreSite(); when present, cleanup() stops it instead of ownBench.
    std::unique_ptr<RestoreEngineBench> restoreSite;
    std::unique_ptr<CloudPeer> peer;
    std::unique_ptr<DiscoveryProbe> probe;
    std::unique_ptr<DeviceWriteWatch> watch;
    // Non-owning pointer used by every drive. It points either into ownBench or at restoreSite's
    // embedded bench, and cleanup() resets it to null.
    EngineBench *bench = nullptr;
    // Holds the firmware files and the backup file of all rows; it is removed when the test object
    // is destroyed.
    QTemporaryDir folder;

    // The slots that write to a device, each with the drive that makes it write.
    static const QVector<WriteSlot> &writeSlots()
    {
        using T = TestQueltNetworkWriteRuns;
        // Built once on first call. Its order sets the order of the data rows, and
        // everyPublicSlotIsClassified() also reads it.
        static const QVector<WriteSlot> table = {
            {"OnWriteAllDeviceEEPROM_AndFiles(ushort,QString,bool,unsigned char*,uint32_t,QueltDevice_FileManager*)",
             &T::writeEditedSettings},
            {"OnApplyAllChangesToDevices__InOfflineMode()", &T::applyOfflineChanges},
            {"OnQueltDeviceParamChangedFromMainWindow(QString,ushort,ushort,QVariant)", &T::changeDescriptionInTable},
            {"OnUpdateDevicesGlobalParams(ushort,ushort,QDateTime,bool)", &T::sendGlobalParameters},
            {"OnResetAllDevicesToFactorySettings()", &T::resetEveryDevice},
            {"OnResetOneOrMoreDeviceToFactorySettings(QList<unsigned short>)", &T::resetChosenDevice},
            {"OnPutDeviceInBootloaderModeAndStartUpdateProcess(ushort,QString)", &T::updateThroughLibrary},
            {"OnPutDeviceInBootloaderModeAndStartUpdateProcessRPI(ushort,QString)", &T::updateOverFtp},
            {"OnUpdateDevicesEmitted(QList<QString>,QString,bool)", &T::updateBatch},
            {"OnUpdateMultiDevicesEmitted(QList<unsigned short>,QMap<unsigned short,QString>,bool)", &T::updateEveryModel},
            {"OnCreateSystemBackup(QString)", &T::backUpSystem},
            {"OnPutDeviceInBootloaderModeAndStartBackupProcessRPI(ushort,QByteArray*)", &T::fetchKenuBackup},
            {"OnPutDeviceInBootloaderModeAndStartRestoreProcessRPI(ushort,QByteArray*)", &T::restoreKenuBackup},
            {"OnRestoreSystemBackup(QList<InfoDeviceBackup>)", &T::restoreSystem},
            {"OnRestoreReplaceSystemBackup(QList<InfoDeviceBackup>,unsigned char*)", &T::replaceDevice},
            {"OnStartCopyDeviceSettings(QString,QList<QString>,form_copy_device_setting::CHOICE_COPY_DEVICE)",
             &T::copySettings},
            {"OnStartLinkDevicesToQueltCloud(QStringList)", &T::linkToCloud},
            {"OnStartUnlinkDeviceFromQueltCloud(ushort)", &T::unlinkOneDevice},
            {"OnStartUnlinkDevicesFromQueltCloud()", &T::unlinkEveryDevice},
            {"OnStartDiscoveryProcedure()", &T::setUpNewDeviceAfterDiscovery},
            {"OnBackupChooseOnApplicationStartup(QString)", &T::setUpNewDeviceAtStartupChoice},
        };
        // Returned by reference, so the member pointers stay valid for as long as the program
        // runs.
        return table;
    }

    // The slots that change no device: reads, queries, the release, settings of the engine.
    static QStringList slotsThatNeverWrite()
    {
        // Every entry must name an existing public slot, because everyPublicSlotIsClassified()
        // reports listed signatures that are not found.
        return {"OnGetIntercomDetails_AndShowForm(ushort,QString)",
                "OnGetOutdoorPanelDetails_AndShowForm(ushort,QString)",
                "OnGetIoModuleDetails_AndShowForm(ushort,QString)",
                "OnGetIpInterfaceDetails_AndShowForm(ushort,QString)",
                // A relay's pulse: the device's settings stay as they are.
                "OnTrigRemoteRelay(ushort,QString,uint32_t)",
                "OnStartJoinProcedure(ushort,unsigned char*,QString)",
                "OnStartReleaseProcedure()",
                "OnShutdownQueltNetwork()",
                "OnStartSiteReportCreation_Pdf(QString,Paperloom::CHOICE_REPORT,QHash<QString,QueltDevice>*)",
                "OnGetGlobalParamsAndShowForm()",
                "OnReadFileFromDevice(ushort,QString,bool,uchar)",
                "OnCheckIfCurrentNetworkCardHasTheZqMagicIP()",
                "OnRestoreBackupFast(bool)",
                "onShow_ProgramMainWindow_ProgressDialog(bool,QString,bool,QString,uint32_t,uint32_t,uint32_t)",
                "OnGetDeviceScanned()",
                "OnStartDevicesChecksBeforeLinkToZqCloud()"};
    }

    // The boot mode that the installer asks for together with the program's close: it goes out
    // whether or not the close came first, so it is no counted run.
    static constexpr const char *WriteWithTheClose = "OnPutDeviceInBootloaderMode(ushort)";

    // Rows come only from writeSlots(), so during the test this lookup always finds a drive; the
    // null return would only occur for a signature missing from the table.
    static Drive driveOf(const QString &signature)
    {
        for (const WriteSlot &slot : writeSlots())
            if (signature == QLatin1String(slot.signature))
                return slot.drive;
        return nullptr;
    }

    // The engine's own public slots, as Qt lists them.
    static QStringList publicSlots()
    {
        // Starts at methodOffset(), so QObject's own public slots, such as deleteLater(), are not
        // included and need no classification.
        const QMetaObject &meta = QueltNetwork::staticMetaObject;
        QStringList found;
        for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
            const QMetaMethod method = meta.method(index);
            // Only public slots count; protected and private slots of the engine are outside the
            // check.
            if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Public)
                found << QString::fromLatin1(method.methodSignature());
        }
        return found;
    }

    // A door panel, a Kenu with its FTP server, and a device never set up (ID 65535).
    static QByteArray writeRunSiteJson()
    {
        // A raw string literal, so the JSON's quotes need no escaping. Model and ID fields here
        // must agree with the constants and with the IDs passed to addDevice().
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:0B:16", "id": 16, "ip": "172.20.1.16", "firmware": "2.5.0",
             "description": "Panel", "type": 187},
            {"model": 24, "mac": "02:00:00:00:0B:24", "id": 24, "ip": "172.20.1.24", "firmware": "1.4.0",
             "description": "Kenu", "type": 170, "files": [{"name": "ring.wav", "size": 700}]},
            {"model": 16, "mac": "02:00:00:00:0B:65", "id": 65535, "ip": "172.20.9.16", "firmware": "2.5.0"}]})";
    }

    // The shared pointer keeps the bench alive for cleanup(), while bench gives the drives plain
    // access. On a failed start the reason is only logged, and the caller's QVERIFY fails the row.
    bool startBench(const std::shared_ptr<EngineBench> &started, const QByteArray &site)
    {
        ownBench = started;
        bench = ownBench.get();
        QString reason;
        const bool up = bench->start(site, &reason);
        if (!up)
            qWarning() << "test LAN not started:" << reason;
        return up;
    }

    // The pauses and waits of the runs, short; the waits on a device's answer hold on a loaded machine.
    void shortenRunWaits()
    {
        // Only the two factory-reset fields of the engine's current timings are changed here. The
        // other groups start as default-constructed structs, so any field not set below keeps the
        // struct's default rather than the engine's current value.
        QueltNetwork::Timings timings = bench->engine->GetTimings();
        timings.factoryResetHalfwayMs = 10;
        timings.factoryResetHideMs = 10;
        bench->engine->SetTimings(timings);
        QueltNetwork::ApplyTimings apply;
        apply.outputNamesBroadcastPauseMs = 20;
        apply.savingSettingsPauseMs = 20;
        apply.pcMacAnnouncePauseMs = 10;
        apply.pcMacAnnounceSettleMs = 10;
        apply.releasePauseMs = 10;
        bench->engine->SetApplyTimings(apply);
        QueltNetwork::BatchUpdateTimings batch;
        // Waits on a device's reply stay in seconds (2000 and 3000 ms, 10000 ms for a restore's
        // confirmation), while plain pauses drop to 5–50 ms.
        batch.bootModeReplyWaitMs = 2000;
        batch.teardownPauseMs = 20;
        batch.registryEmptiedPauseMs = 5;
        batch.ftpSettlePauseMs = 50;
        batch.updaterStartPauseMs = 20;
        bench->engine->SetBatchUpdateTimings(batch);
        QueltNetwork::BackupTimings backup;
        backup.teardownPauseMs = 10;
        backup.kenuBackupReplyWaitMs = 3000;
        backup.kenuRestoreReplyWaitMs = 3000;
        backup.kenuRestoreConfirmationWaitMs = 10000;
        backup.startupChoiceWaitMs = 10;
        backup.startupChoiceSettleMs = 10;
        bench->engine->SetBackupTimings(backup);
        // The firmware confirmation wait and the FTP client's inactivity timeout both get 10 s, in
        // line with the longest reply waits above.
        bench->engine->SetFirmwareConfirmationWait(10000);
        bench->ftp->SetInactivityTimeout(10000);
    }

    // The engine on the site with the given devices listed; a discovery's set-up question is answered Yes.
    bool startSite(const QList<quint16> &listed)
    {
        // Any earlier failure returns false so that the calling drive's QVERIFY stops the row
        // before a watch exists.
        if (!startBench(std::make_shared<EngineBench>(), writeRunSiteJson()))
            return false;
        shortenRunWaits();
        // The probe is attached before any device is listed, so it is in place for the questions a
        // discovery raises.
        probe = std::make_unique<DiscoveryProbe>(bench);
        probe->useShortWaits();
        probe->attach();
        probe->answerNewDeviceQuestion(true);
        if (listed.contains(PanelId))
            bench->addDevice(PanelMac, PanelId, 16, QueltDevices::TYPE_DOOR_PANEL, "172.20.1.16");
        if (listed.contains(KenuId))
            bench->addDevice(KenuMac, KenuId, 24, QueltDevices::TYPE_VIDEO_INTERCOM, "172.20.1.24");
        // When the Kenu is not listed the site is ready right away. With the Kenu listed, the
        // result depends on its FTP server answering. For example, startSite({}) lists nothing and
        // returns true, while the simulated site still holds all three devices from the JSON.
        return !listed.contains(KenuId) || bench->waitForFtpServer("172.20.1.24");
    }

    // From here on, every write of the engine is checked.
    void watchEngine() { watch = std::make_unique<DeviceWriteWatch>(bench->engine.get()); }

    // Passes the operation straight on to the bench's own inEngine; the lambdas below capture the
    // drive's locals by reference.
    template <typename Operation>
    void inEngine(Operation operation)
    {
        bench->inEngine(operation);
    }

    // Writes 5000 bytes of 'f' into the temporary folder, and a failed open or short write aborts
    // the whole test through qFatal. The QFile goes out of scope on return, so the file is closed
    // and complete before a slot reads it by name.
    QString firmwareFile(const QString &name)
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(5000, 'f')) != 5000)
            qFatal("cannot write the firmware file");
        return file.fileName();
    }

    // The panel's image as the simulator holds it, with another description.
    QByteArray editedPanelImage()
    {
        // The image is taken from the simulator at offset 0 for the model's full EEPROM size, so
        // the edited copy has the same length as the device's own.
        QByteArray image = bench->simulatorImage(PanelMac, 0, int(GENLIB__GetEepromSizeFromModelID(16)));
        // "Edited panel" is 12 characters; leftJustified pads it with 20 NULs to 32, so 32 bytes
        // replace 32 and the image's size does not change.
        image.replace(0x130, 32, QByteArray("Edited panel").leftJustified(32, '\0'));
        return image;
    }

    // The image buffer and the empty file manager are locals passed by pointer, so they must live
    // until the slot call inside inEngine has returned.
    void writeEditedSettings()
    {
        QVERIFY(startSite({PanelId}));
        QByteArray image = editedPanelImage();
        QueltDevice_FileManager files;
        watchEngine();
        inEngine([&] {
            bench->engine->OnWriteAllDeviceEEPROM_AndFiles(PanelId, PanelMac, true,
                                                           reinterpret_cast<unsigned char *>(image.data()),
                                                           uint32_t(image.size()), &files);
        });
    }

    // The edited map and the raised offline flag are stored in the registry before the watch
    // starts, so only the writes the apply slot sends are checked.
    void applyOfflineChanges()
    {
        QVERIFY(startSite({PanelId}));
        const QByteArray image = editedPanelImage();
        bench->registry.SetDeviceParameter_DeviceEepromMap(PanelMac,
                                                          reinterpret_cast<const unsigned char *>(image.constData()));
        bench->registry.SetDeviceParameter_OfflineMode_UpdateEepromFlag(PanelMac, true);
        watchEngine();
        inEngine([this] { bench->engine->OnApplyAllChangesToDevices__InOfflineMode(); });
    }

    // The parameter index and the text "Hall", wrapped in a QVariant, are passed as the main
    // window would pass a table edit for the panel.
    void changeDescriptionInTable()
    {
        QVERIFY(startSite({PanelId}));
        watchEngine();
        inEngine([this] {
            bench->engine->OnQueltDeviceParamChangedFromMainWindow(PanelMac, PanelId, 3, QStringLiteral("Hall"));
        });
    }

    // The two numbers, the current time and the false flag are forwarded unchanged to the slot;
    // the row needs only that some device write results.
    void sendGlobalParameters()
    {
        QVERIFY(startSite({PanelId}));
        watchEngine();
        inEngine([this] {
            bench->engine->OnUpdateDevicesGlobalParams(300, 45, QDateTime::currentDateTime(), false);
        });
    }

    void resetEveryDevice()
    {
        QVERIFY(startSite({PanelId}));
        watchEngine();
        inEngine([this] { bench->engine->OnResetAllDevicesToFactorySettings(); });
    }

    // The file name is given only to the bench's file; its contents are 5000 filler bytes,
    // whatever the name suggests.
    void updateThroughLibrary()
    {
        QVERIFY(startSite({PanelId}));
        const QString path = firmwareFile("pado_2.6.0.zqfw");
        watchEngine();
        inEngine([&] { bench->engine->OnPutDeviceInBootloaderModeAndStartUpdateProcess(PanelId, path); });
    }

    // The Kenu row lists only the Kenu, so startSite() has already waited for its FTP server
    // before the upload is attempted.
    void updateOverFtp()
    {
        QVERIFY(startSite({KenuId}));
        // With Qt::BlockingQueuedConnection, the emitter waits until the slot has run in the
        // receiver's thread, and it deadlocks if both live in the same thread.
        QObject::connect(bench->engine.get(), &QueltNetwork::UploadFile_ViaFtp, bench->ftp.get(),
                         &QueltFtpClient::OnUploadFile_ViaFtp, Qt::BlockingQueuedConnection);
        const QString path = firmwareFile("kenu_2.6.0.tgz");
        watchEngine();
        inEngine([&] { bench->engine->OnPutDeviceInBootloaderModeAndStartUpdateProcessRPI(KenuId, path); });
    }

    // The batch slot takes device IDs as strings, so PanelId 16 is passed as "16".
    void updateBatch()
    {
        QVERIFY(startSite({PanelId}));
        const QString path = firmwareFile("pado_2.6.0.zqfw");
        watchEngine();
        inEngine([&] { bench->engine->OnUpdateDevicesEmitted({QString::number(PanelId)}, path, false); });
    }

    // Takes the chosen IDs and a map from each ID to its firmware path, here just the panel mapped
    // to one file.
    void updateEveryModel()
    {
        QVERIFY(startSite({PanelId}));
        const QString path = firmwareFile("pado_2.6.0.zqfw");
        watchEngine();
        inEngine([&] { bench->engine->OnUpdateMultiDevicesEmitted({PanelId}, {{PanelId, path}}, false); });
    }

    // The backup file goes into the temporary folder, so no run leaves files outside it.
    void backUpSystem()
    {
        QVERIFY(startSite({PanelId}));
        watchEngine();
        inEngine([this] { bench->engine->OnCreateSystemBackup(folder.filePath(QStringLiteral("site.sbkq"))); });
    }

    // The slot gets the address of a local buffer, which must outlive the call made through
    // inEngine.
    void fetchKenuBackup()
    {
        QVERIFY(startSite({KenuId}));
        QByteArray backup;
        watchEngine();
        inEngine([&] { bench->engine->OnPutDeviceInBootloaderModeAndStartBackupProcessRPI(KenuId, &backup); });
    }

    void restoreKenuBackup()
    {
        QVERIFY(startSite({KenuId}));
        // A Kenu backup built by the restore site's helper around 900 filler bytes.
        QByteArray backup = RestoreTestSite::kenuBackup(QByteArray(900, 'r'));
        watchEngine();
        inEngine([&] { bench->engine->OnPutDeviceInBootloaderModeAndStartRestoreProcessRPI(KenuId, &backup); });
    }

    // The restore site found again, its door panel saved in a backup file.
    bool startRestoreSite(const QString &savedMac)
    {
        // This row uses the restore bench in place of startBench(). ownBench stays empty, which
        // makes cleanup() stop restoreSite instead.
        restoreSite = std::make_unique<RestoreEngineBench>();
        bench = &restoreSite->bench;
        QString reason;
        // Both the start and the readiness check must succeed; otherwise the reason is logged and
        // the drive's QVERIFY fails.
        if (!restoreSite->start(&reason) || !restoreSite->readyForTest()) {
            qWarning() << "restore site not ready:" << reason;
            return false;
        }
        const int panel = RestoreTestSite::Unit::Pado;
        RestoreEngineBench::SavedDevice saved;
        saved.mac = savedMac;
        // The saved EEPROM is derived from the panel's current image, while flash and QSPI hold
        // 3000 'f' and 2000 'q' bytes.
        saved.eeprom = RestoreTestSite::savedImage(panel, restoreSite->currentImage(panel));
        saved.flash = QByteArray(3000, 'f');
        saved.qspi = QByteArray(2000, 'q');
        // The backup holds exactly one device record, saved under savedMac.
        restoreSite->writeBackup({saved});
        return true;
    }

    // The record is saved under the panel's own MAC, so the restore finds the device that the
    // backup names.
    void restoreSystem()
    {
        QVERIFY(startRestoreSite(RestoreTestSite::mac(RestoreTestSite::Unit::Pado)));
        watchEngine();
        restoreSite->restoreAll();
    }

    // The record is saved under a MAC that no site device has, and replace() directs it onto the
    // present door panel.
    void replaceDevice()
    {
        const QString savedMac = QStringLiteral("02:00:00:00:09:21");
        QVERIFY(startRestoreSite(savedMac));
        watchEngine();
        restoreSite->replace(savedMac, RestoreTestSite::mac(RestoreTestSite::Unit::Pado));
    }

    // The copy bench is held as the base EngineBench in ownBench, so cleanup() stops it in the
    // same way as a plain bench.
    void copySettings()
    {
        const auto copying = std::make_shared<CopyEngineBench>();
        ownBench = copying;
        bench = copying.get();
        QString reason;
        // Source and target share model 16 and firmware "2.4.0", and only the Pado_IO part is
        // chosen for the copy.
        const CopyDeviceSpec source = CopyTestSite::device(CopyTestSite::PadoSource, 16, "2.4.0", 0x80);
        const CopyDeviceSpec target = CopyTestSite::device(CopyTestSite::PadoTarget, 16, "2.4.0", 0x80);
        QVERIFY2(copying->startWith({source, target}, &reason), qPrintable(reason));
        watchEngine();
        copying->copy(QString::number(source.id), {QString::number(target.id)},
                      copyChoiceOf({CopyDeviceChoice::Pado_IO}));
    }

    void resetChosenDevice()
    {
        // Two devices are on the site but only the Mesk is reset, so the row drives the "one or
        // more" path and not a reset of everything.
        const QList<ResetSomeSite::Device> site = {ResetSomeSite::Pado, ResetSomeSite::Mesk};
        QVERIFY(startBench(std::make_shared<EngineBench>(), ResetSomeSite::siteJson(site)));
        // Every pause is zero except the 20 ms before each reset command.
        QueltNetwork::ResetSomeTimings timings;
        timings.chosenDevicePauseMs = 0;
        timings.resetCommandPauseMs = 20;
        timings.finishPauseMs = 0;
        timings.countdownStepMs = 0;
        timings.settlePauseMs = 0;
        bench->engine->SetResetSomeTimings(timings);
        CloudLinkSite::registerDevices(*bench, site);
        watchEngine();
        inEngine([this] { bench->engine->OnResetOneOrMoreDeviceToFactorySettings({ResetSomeSite::Mesk.id}); });
    }

    // The cloud site with the I/O module listed, linked to a site when asked, and the test peer.
    bool startCloudSite(bool linked)
    {
        // Device 19 is the only device listed. For a linked site, the JSON ties it to site number
        // 4242.
        const CloudLinkSite::Device module = CloudLinkSite::byId(19);
        if (!startBench(std::make_shared<EngineBench>(),
                        linked ? CloudLinkSite::siteJson({module.id}, 4242) : CloudLinkSite::siteJson()))
            return false;
        QueltNetwork::CloudTimings timings;
        timings.reportStartPauseMs = 0;
        timings.reportEndPauseMs = 0;
        timings.checksStartPauseMs = 0;
        // The cloud run's three pauses are set to zero.
        bench->engine->SetCloudTimings(timings);
        CloudLinkSite::registerDevices(*bench, {module});
        // The peer runs in the PC's namespace, on its loopback.
        peer = std::make_unique<CloudPeer>();
        // The && chain stops at the first failure: a peer that does not start receives no control
        // lines. The user line carries the same credentials that logIn() and the link answers use.
        return peer->start() && peer->control("user installer secret") && peer->control(CloudLinkSite::fillLine());
    }

    // A separate client logs in, and only a result equal to 1 counts. cleanup() logs out through
    // the static Logout() so that the session does not carry over to the next row.
    bool logIn()
    {
        QueltCloudClient client;
        return int(client.LoginToServer("installer", "secret")) == 1;
    }

    // Nine answers in the order the link slot reads them, ending with the same user name and
    // password given to the peer.
    void linkToCloud()
    {
        QVERIFY(startCloudSite(false));
        watchEngine();
        const QStringList answers = {"0",     "Home",  "Main site",  "Italy", "Rome",
                                     "00100", "Via Roma 1", "installer", "secret"};
        inEngine([&] { bench->engine->OnStartLinkDevicesToQueltCloud(answers); });
    }

    // The site is linked and the client logged in before the watch starts, so login traffic is not
    // checked.
    void unlinkOneDevice()
    {
        QVERIFY(startCloudSite(true));
        QVERIFY(logIn());
        watchEngine();
        inEngine([this] { bench->engine->OnStartUnlinkDeviceFromQueltCloud(CloudLinkSite::byId(19).id); });
    }

    void unlinkEveryDevice()
    {
        QVERIFY(startCloudSite(true));
        QVERIFY(logIn());
        watchEngine();
        inEngine([this] { bench->engine->OnStartUnlinkDevicesFromQueltCloud(); });
    }

    // No device is listed, so the discovery finds devices that the site holds but the engine does
    // not know, and the probe answers Yes to set them up.
    void setUpNewDeviceAfterDiscovery()
    {
        QVERIFY(startSite({}));
        watchEngine();
        inEngine([this] { bench->engine->OnStartDiscoveryProcedure(); });
    }

    // Starts from the same empty listing as the discovery row, with the "RestoreAllSystem" startup
    // choice.
    void setUpNewDeviceAtStartupChoice()
    {
        QVERIFY(startSite({}));
        watchEngine();
        inEngine([this] { bench->engine->OnBackupChooseOnApplicationStartup(QStringLiteral("RestoreAllSystem")); });
    }

private slots:
    // Every row writes into this folder, so a folder that cannot be created fails the test case up
    // front.
    void initTestCase()
    {
        QVERIFY(folder.isValid());
    }

    // The watch and probe are released first, while the bench they refer to still exists. Then
    // exactly one bench is stopped, the restore bench taking precedence, and after that the
    // pointers, the peer and the cloud login are cleared.
    void cleanup()
    {
        watch.reset();
        probe.reset();
        if (restoreSite)
            restoreSite->stop();
        else if (ownBench)
            ownBench->stop();
        restoreSite.reset();
        ownBench.reset();
        bench = nullptr;
        peer.reset();
        QueltCloudClient::Logout();
    }

    // A new public slot is either listed as one that never writes, or gets a row below.
    void everyPublicSlotIsClassified()
    {
        // The boot mode requested together with the close is classified separately from both
        // tables, since it is neither a counted run nor a never-writing slot.
        QStringList classified = slotsThatNeverWrite() << QLatin1String(WriteWithTheClose);
        for (const WriteSlot &slot : writeSlots())
            classified << QLatin1String(slot.signature);
        const QStringList found = publicSlots();
        QStringList faults;
        for (const QString &signature : found)
            if (!classified.contains(signature))
                faults << QStringLiteral("not classified: ") + signature;
        // The second pass catches entries in the tables that match no public slot, for example a
        // misspelled or renamed signature.
        for (const QString &signature : classified)
            if (!found.contains(signature))
                faults << QStringLiteral("no such public slot: ") + signature;
        CORDANE_VERIFY_NO_FAULTS(faults);
    }

    // Each row is named after the signature up to '(', so "OnCreateSystemBackup(QString)" becomes
    // row "OnCreateSystemBackup". The full signature is carried as the row's data.
    void writesGoOutOnlyInCountedRuns_data()
    {
        QTest::addColumn<QString>("signature");
        for (const WriteSlot &slot : writeSlots())
            QTest::newRow(QByteArray(slot.signature).left(QByteArray(slot.signature).indexOf('(')).constData())
                << QString::fromLatin1(slot.signature);
    }

    // A row is skipped, not failed, when the test LAN is unavailable. Otherwise it runs the drive,
    // requires at least one write so that the row really exercises the slot, and requires that no
    // write left outside a counted run.
    void writesGoOutOnlyInCountedRuns()
    {
        QFETCH(QString, signature);
        QString reason;
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        (this->*driveOf(signature))();
        // A QVERIFY that fails inside the drive only returns from the drive, so the row has to
        // stop here itself.
        if (QTest::currentTestFailed())
            return;
        // Catches a drive that returns without failing yet never created the watch.
        QVERIFY2(watch, "the row never watched the engine");
        QVERIFY2(watch->writesSeen() > 0, "the slot wrote nothing to a device: the row does not exercise it");
        CORDANE_VERIFY_NO_FAULTS(watch->uncountedWrites());
    }

    // The close's check has shut the gate before the boot mode's turn: the boot mode still goes out.
    void bootModeAskedWithTheCloseGoesOutAfterIt()
    {
        QString reason;
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        QVERIFY(startSite({PanelId}));
        QVERIFY(bench->engine->DeviceWrites().CloseUnlessWriting());
        watchEngine();
        inEngine([this] { bench->engine->OnPutDeviceInBootloaderMode(PanelId); });
        QVERIFY2(watch->writesSeen() > 0, "the boot mode did not go out");
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the moc output for this file has to be
// included after it.
CORDANE_TEST_MAIN(TestQueltNetworkWriteRuns)
#include "tst_queltnetwork_write_runs.moc"
