/*
 * Drives the engine's firmware-update paths against the simulated LAN and FTP servers, and checks
 * that every path, on success or failure, ends with the devices released. init restores the
 * default waits, clears faults and recorders, then reconnects and registers three devices before
 * every test, so each starts from the state a discovery leaves. Message boxes and main-window
 * resets are recorded through direct connections. A QueltFirmwareUpdater is built on the engine's
 * update signals so the library path can be answered from here. The expected firmware-name frame
 * is rebuilt byte by byte and compared with what the simulated device saw.
 */
#include <QtTest>
#include "queltnetwork_bench.h"

#include "QueltFirmwareUpdater.h"
#include "genlib_crc.h"
#include "TestRegistry.h"

// Firmware update of one device in the test LAN: boot mode only, boot mode and the updater
// library, and the FTP road of the intercoms with model codes 24 and 27 (upload to the device's
// FTP server, firmware-name command, confirmation). Every road ends with the devices released.
class TestQueltNetworkFirmware : public QObject
{
    Q_OBJECT

    static constexpr const char *PanelMac = "02:00:00:00:00:16";
    static constexpr const char *KenuMac = "02:00:00:00:00:24";
    static constexpr const char *KeboMac = "02:00:00:00:00:27";
    // Waits that hold on a loaded machine; the failure cases shorten the one they test.
    static constexpr uint32_t ConfirmationWaitMs = 10000;
    static constexpr uint32_t ShortConfirmationWaitMs = 500;
    static constexpr int FtpInactivityMs = 10000;
    static constexpr int ShortFtpInactivityMs = 800;

    EngineBench bench;
    std::unique_ptr<QueltFirmwareUpdater> updater;
    QTemporaryDir firmwareFolder;
    // Filled from ViewMessageBox with the text and the box kind. The tests expect kind 1 on
    // success and 2 or 3 for the failures they provoke.
    QList<QPair<QString, uchar>> messages;
    // Counts ResetMainWindow signals; verifyReleased needs at least one.
    int resets = 0;

    static QByteArray siteJson()
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:00:16", "id": 16, "ip": "172.20.1.16"},
            {"model": 24, "mac": "02:00:00:00:00:24", "id": 24, "ip": "172.20.1.24"},
            {"model": 27, "mac": "02:00:00:00:00:27", "id": 27, "ip": "172.20.1.27"}]})";
    }

    // Any id other than 24 maps to the model-27 intercom, which covers every FTP test here.
    static QString macOf(quint16 id) { return id == 24 ? KenuMac : KeboMac; }

    // What a discovery leaves behind; every road of the update empties it again.
    void connectWithDevices()
    {
        bench.inEngine([this] { bench.engine->ConnectOnCardOf(0); });
        bench.addDevice(PanelMac, 16, 16, QueltDevices::TYPE_DOOR_PANEL, "172.20.1.16");
        bench.addDevice(KenuMac, 24, 24, QueltDevices::TYPE_VIDEO_INTERCOM, "172.20.1.24");
        bench.addDevice(KeboMac, 27, 27, QueltDevices::TYPE_VIDEO_INTERCOM, "172.20.1.27");
    }

    QString firmwareFile(const QString &name, const QByteArray &contents)
    {
        // A short or failed write aborts the whole run with qFatal, since every test needs its
        // firmware file on disk.
        QFile file(firmwareFolder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            qFatal("cannot write the firmware file");
        return file.fileName();
    }

    void updateOverFtp(quint16 id, const QString &path)
    {
        // Waits until the slot has run in the engine's thread, so the checks after it see the
        // finished update.
        bench.inEngine([&] { bench.engine->OnPutDeviceInBootloaderModeAndStartUpdateProcessRPI(id, path); });
    }

    // The released end of every road: one release broadcast, registry empty, window reset.
    void verifyReleased(int fromLine)
    {
        // Waits for one code-523 broadcast and three released events. Then it checks that the
        // engine is disconnected, the registry is empty and the main window was reset.
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(fromLine, 523).size(), 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(fromLine, " released").size(), 3, 30000);
        QVERIFY(bench.received(fromLine, 523).first().contains(" broadcast code=523 "));
        QVERIFY(!bench.engine->IsConnected());
        QCOMPARE(bench.registry.GetDevicesHash()->size(), 0);
        QVERIFY(resets >= 1);
    }

    // The firmware-name frame as the device must see it: the header of code 600 for the device,
    // the name one byte per character in 128 bytes, their CRC high byte first.
    static QByteArray expectedFirmwareNameFrame(quint16 id, const QByteArray &nameBytes)
    {
        // Sixteen header bytes: "CO", two zero bytes, the id and then 600, each low byte first,
        // and eight zeros. For id 24, bytes 4 and 5 are 0x18 0x00, and bytes 6 and 7 are 0x58
        // 0x02.
        QByteArray header = QByteArray("CO") + QByteArray(2, '\0');
        header += char(id & 0xFF);
        header += char(id >> 8);
        header += char(600 & 0xFF);
        header += char(600 >> 8);
        header += QByteArray(8, '\0');
        const auto crcOf = [](const QByteArray &bytes) {
            return GENLIB__CalculateCrc16(quint16(bytes.size()), 0,
                                          reinterpret_cast<const unsigned char *>(bytes.constData()));
        };
        // The header CRC follows it low byte first and the name's CRC high byte first, so the
        // frame is 16 + 2 + 128 + 2 = 148 bytes, the len the code-600 checks expect.
        const quint16 headerCrc = crcOf(header);
        // Pads with zeros to 128 bytes: a 127-character name gets one zero and the 14-character
        // "kenu_2.5.0.tgz" gets 114.
        const QByteArray name = nameBytes.leftJustified(128, '\0');
        const quint16 nameCrc = crcOf(name);
        return header + char(headerCrc & 0xFF) + char(headerCrc >> 8) + name + char(nameCrc >> 8)
               + char(nameCrc & 0xFF);
    }

    QByteArray firmwareNameSeen(int fromLine)
    {
        // Exactly one firmware-name event must exist; otherwise the empty result cannot match the
        // expected frame and the comparison fails.
        const QStringList lines = bench.events(fromLine, QStringLiteral(" firmware-name "));
        if (lines.size() != 1)
            return QByteArray();
        // The last space-separated field of the event holds the frame in hex.
        return QByteArray::fromHex(lines.first().section(' ', -1).toLatin1());
    }

private slots:
    void initTestCase()
    {
        START_ENGINE_BENCH(bench, siteJson());
        QVERIFY(firmwareFolder.isValid());
        QVERIFY(bench.waitForFtpServer("172.20.1.24"));
        QVERIFY(bench.waitForFtpServer("172.20.1.27"));
        // With a blocking queued connection the engine thread waits until the FTP client's upload
        // slot has returned in its own thread.
        QObject::connect(bench.engine.get(), &QueltNetwork::UploadFile_ViaFtp, bench.ftp.get(),
                         &QueltFtpClient::OnUploadFile_ViaFtp, Qt::BlockingQueuedConnection);
        // Direct connections record each message and reset in the engine's thread as it is
        // emitted, before inEngine returns.
        QObject::connect(
            bench.engine.get(), &QueltNetwork::ViewMessageBox, bench.engine.get(),
            [this](QString text, uchar kind) { messages.append({text, kind}); }, Qt::DirectConnection);
        QObject::connect(
            bench.engine.get(), &QueltNetwork::ResetMainWindow, bench.engine.get(), [this] { ++resets; },
            Qt::DirectConnection);
        // The signature strings carry the "2" prefix in the form Qt's SIGNAL macro produces.
        updater = std::make_unique<QueltFirmwareUpdater>(
            nullptr, bench.engine.get(),
            "2StartDeviceSearchAndUpdateProcess(QString,uint32_t,bool,bool,QString,QString,QStringList)",
            "2StartDeviceSearchAndBackupProcess(uint32_t, bool, QString, QString, QStringList, bool, QByteArray *, "
            "bool, QByteArray *, bool, QByteArray *)",
            "2StartDeviceSearchAndRestoreProcess(uint32_t, bool, QString, QString, QStringList, bool, QByteArray *, "
            "bool, QByteArray *, bool, QByteArray *)",
            "2SIGNAL_StartDeviceSearchAndReleaseAfterAWhile(uint32_t, bool, QString, QString, QStringList)",
            nullptr, nullptr);
    }

    void init()
    {
        // Every update path ends with the devices released and the engine disconnected, so each
        // test reconnects here after the waits and recorders are restored.
        bench.ftp->SetInactivityTimeout(FtpInactivityMs);
        bench.engine->SetFirmwareConfirmationWait(ConfirmationWaitMs);
        QVERIFY(bench.control("clear-faults"));
        messages.clear();
        resets = 0;
        bench.clearProgress();
        connectWithDevices();
    }

    void cleanupTestCase()
    {
        // The updater is destroyed before the bench stops, since it was built on the bench's
        // engine.
        updater.reset();
        bench.stop();
    }

    void confirmationWaitDefaultsToThirtySeconds()
    {
        // Tests shorten the wait through SetFirmwareConfirmationWait; the constant itself must
        // stay at 30 seconds.
        QCOMPARE(QueltNetwork::FirmwareConfirmationWaitMs, uint32_t(30000));
    }

    void bootModeOnlySendsTheCommandOnceAndReleases()
    {
        const int lines = bench.lineCount();
        bench.inEngine([this] { bench.engine->OnPutDeviceInBootloaderMode(16); });
        verifyReleased(lines);
        const QStringList bootMode = bench.received(lines, 590);
        QCOMPARE(bootMode.size(), 1);
        // Exactly one boot-mode request of code 590, 18 bytes long, reaches the panel, and no
        // message box appears.
        QVERIFY(bootMode.first().contains(" 172.20.1.16 code=590 dst=16 A=00000000 B=00000000 len=18"));
        QCOMPARE(bench.events(lines, " command 590 0").size(), 1);
        QVERIFY(messages.isEmpty());
        QVERIFY(EngineBench::debugLines().contains("OnPutDeviceInBootloaderMode"));
    }

    void updaterRoadHandsTheFileToTheLibraryAfterTheRelease_data()
    {
        QTest::addColumn<bool>("libraryAnswer");
        QTest::addColumn<bool>("deviceAnswers");
        // In every combination the path sends one boot-mode request, releases the devices and then
        // hands the file to the library.
        QTest::newRow("library starts") << true << true;
        QTest::newRow("library finds nothing") << false << true;
        QTest::newRow("device silent") << true << false;
    }
    void updaterRoadHandsTheFileToTheLibraryAfterTheRelease()
    {
        QFETCH(bool, libraryAnswer);
        QFETCH(bool, deviceAnswers);
        if (!deviceAnswers)
            QVERIFY(bench.control(QStringLiteral("fault %1 590 drop").arg(PanelMac)));
        updater->SetAnswer(QueltFirmwareUpdater::Update, libraryAnswer);
        QSignalSpy request(bench.engine.get(), &QueltNetwork::StartDeviceSearchAndUpdateProcess);
        bool connectedAtRequest = true;
        // Records IsConnected at the moment the request signal is emitted, in the engine's thread.
        const QMetaObject::Connection probe = QObject::connect(
            bench.engine.get(), &QueltNetwork::StartDeviceSearchAndUpdateProcess, bench.engine.get(),
            [&] { connectedAtRequest = bench.engine->IsConnected(); }, Qt::DirectConnection);
        const QString path = firmwareFile("panel.zqfw", "firmware");
        const int lines = bench.lineCount();

        bench.inEngine(
            [&] { bench.engine->OnPutDeviceInBootloaderModeAndStartUpdateProcess(16, path); });
        // The probe captures locals by reference, so it is disconnected before they go out of
        // scope.
        QObject::disconnect(probe);

        verifyReleased(lines);
        QCOMPARE(bench.received(lines, 590).size(), 1);
        QVERIFY(bench.received(lines, 590).first().contains(" dst=16 A=00000000 B=00000000 len=18"));
        QCOMPARE(request.size(), 1);
        const QList<QVariant> arguments = request.first();
        QCOMPARE(arguments.at(0).toString(), path);
        QCOMPARE(arguments.at(1).value<uint32_t>(), uint32_t(50));
        QCOMPARE(arguments.at(2).toBool(), false);
        QCOMPARE(arguments.at(3).toBool(), false);
        QCOMPARE(arguments.at(4).toString(), QStringLiteral("172.20.0.1"));
        QCOMPARE(arguments.at(5).toString(), QString());
        QCOMPARE(arguments.at(6).toStringList(), QStringList());
        QCOMPARE(updater->LastOperation(), int(QueltFirmwareUpdater::Update));
        QCOMPARE(updater->LastTexts(), QStringList({path, "172.20.0.1", ""}));
        QVERIFY2(!connectedAtRequest, "the library is started only after the devices are released");
        QVERIFY(EngineBench::debugLines().contains("OnPutDeviceInBootloaderModeAndStartUpdateProcess"));
        QVERIFY(messages.isEmpty());
    }

    void ftpRoadInstallsTheUploadedFile_data()
    {
        QTest::addColumn<quint16>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("nameBytes");
        QTest::newRow("model 24") << quint16(24) << "kenu_2.5.0.tgz" << QByteArray("kenu_2.5.0.tgz");
        QTest::newRow("model 27") << quint16(27) << "kebo_2.5.0.tgz" << QByteArray("kebo_2.5.0.tgz");
        // 123 'k' plus ".tgz" makes 127 characters, the longest name that still leaves a trailing
        // zero in the 128-byte field.
        const QString longest = QString(123, 'k') + ".tgz";
        QTest::newRow("127 characters") << quint16(24) << longest << longest.toLatin1();
        // The é is sent as the single Latin-1 byte 0xe9.
        QTest::newRow("latin-1 name") << quint16(27) << QStringLiteral("fw_\u00e9t\u00e9.tgz")
                                      << QByteArray("fw_\xe9t\xe9.tgz");
    }
    void ftpRoadInstallsTheUploadedFile()
    {
        QFETCH(quint16, id);
        QFETCH(QString, name);
        QFETCH(QByteArray, nameBytes);
        // Byte i is (i * 7 + id) & 0xFF, so the two models get different contents.
        QByteArray contents(70000, '\0');
        for (int i = 0; i < contents.size(); ++i)
            contents[i] = char((i * 7 + id) & 0xFF);
        const QString path = firmwareFile(name, contents);
        const int lines = bench.lineCount();

        updateOverFtp(id, path);

        QCOMPARE(bench.simulatorFile(macOf(id), name), contents);
        QCOMPARE(bench.received(lines, 590).size(), 1);
        QVERIFY(bench.received(lines, 590).first().contains(QStringLiteral(" dst=%1 A=00000000 B=00000000 len=18").arg(id)));
        QCOMPARE(bench.received(lines, 600).size(), 1);
        QVERIFY(bench.received(lines, 600).first().contains(" A=00000000 B=00000000 len=148"));
        // Compared as hex so a mismatch prints readable bytes.
        QCOMPARE(firmwareNameSeen(lines).toHex(), expectedFirmwareNameFrame(id, nameBytes).toHex());
        const QStringList installed = bench.events(lines, QStringLiteral(" firmware-installed "));
        QCOMPARE(installed.size(), 1);
        // The installed event ends with the size the device received, 70000.
        QVERIFY(installed.first().endsWith(QStringLiteral(" %1").arg(contents.size())));
        QCOMPARE(messages, (QList<QPair<QString, uchar>>{{"The firmware update has been successfully completed", 1}}));
        // One "WAIT..." dialog on the main window, shown and hidden again.
        QCOMPARE(bench.progressCalls(),
                 QStringList({"main 1 Quelt Cordane WAIT... 0 0 0", "main 0   0 0 0"}));
        verifyReleased(lines);
    }

    void ftpRoadFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("namesSent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::newRow("no boot mode") << "fault %1 590 drop" << 0
                                      << "FIRMWARE UPDATE FAILED: FAILURE ENTERING BOOT MODE" << 3;
        QTest::newRow("boot mode answer corrupted") << "fault %1 590 corrupt" << 0
                                                  << "FIRMWARE UPDATE FAILED: FAILURE ENTERING BOOT MODE" << 3;
        QTest::newRow("upload stalls") << "ftp %1 stall" << 0 << "Error Uploading Firmware" << 3;
        QTest::newRow("no confirmation") << "fault %1 600 drop" << 1
                                         << "FIRMWARE UPDATE FAILED: check if selected file is valid" << 2;
    }
    void ftpRoadFailures()
    {
        QFETCH(QString, fault);
        QFETCH(int, namesSent);
        QFETCH(QString, message);
        QFETCH(int, kind);
        const QString path = firmwareFile("kenu_fail.tgz", "not installed");
        // Only the fault under test gets its short wait; init restores both for the next test.
        if (fault.startsWith("ftp"))
            bench.ftp->SetInactivityTimeout(ShortFtpInactivityMs);
        if (fault.contains(" 600 "))
            bench.engine->SetFirmwareConfirmationWait(ShortConfirmationWaitMs);
        QVERIFY(bench.control(fault.arg(KenuMac)));
        const int lines = bench.lineCount();

        updateOverFtp(24, path);
        // Resumes the server so it serves the following tests.
        if (fault.startsWith("ftp"))
            QVERIFY(bench.control(QStringLiteral("ftp %1 resume").arg(KenuMac)));

        QCOMPARE(bench.received(lines, 590).size(), 1);
        // Only the no-confirmation row gets as far as sending the firmware name.
        QCOMPARE(bench.received(lines, 600).size(), namesSent);
        QCOMPARE(messages, (QList<QPair<QString, uchar>>{{message, uchar(kind)}}));
        verifyReleased(lines);
    }

    void bootModeAnswerFromAnotherDeviceIsAFailure()
    {
        const QString path = firmwareFile("kenu_other.tgz", "not installed");
        QVERIFY(bench.control(QStringLiteral("fault %1 590 drop").arg(KenuMac)));
        // The device's own answer is lost; an answer from its address names another device.
        Command foreign;
        foreign.Build_PlainCommand(0, Command::ENTER_BOOTLOADER);
        foreign.SetSourceID(27);
        const int lines = bench.lineCount();
        std::atomic<bool> done{false};
        // Queued rather than run through inEngine, so this thread stays free to inject the foreign
        // answer while the engine waits.
        QMetaObject::invokeMethod(
            bench.engine.get(),
            [&] {
                bench.engine->OnPutDeviceInBootloaderModeAndStartUpdateProcessRPI(24, path);
                // Set in the engine's thread and read here, hence atomic.
                done = true;
            },
            Qt::QueuedConnection);
        // Injects only after the code-590 request to device 24 is on the LAN, so the answer naming
        // device 27 arrives while one is awaited.
        QVERIFY(bench.lan.waitForLine(QRegularExpression(" code=590 dst=24 "), 30000, lines).hasMatch());
        bench.lan.control(QStringLiteral("raw 172.20.1.24 1002 %1")
                              .arg(QString::fromLatin1(foreign.ToByteArray().toHex())));
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);

        // After an answer naming device 27 no firmware name is sent.
        QCOMPARE(bench.received(lines, 600).size(), 0);
        QCOMPARE(messages, (QList<QPair<QString, uchar>>{
                               {"FIRMWARE UPDATE FAILED: FAILURE ENTERING BOOT MODE", 3}}));
        verifyReleased(lines);
    }

    void deviceMissingFromTheRegistryFailsToEnterBootMode()
    {
        const QString path = firmwareFile("kenu_missing.tgz", "not installed");
        const int lines = bench.lineCount();
        // Id 99 is not registered, so no boot-mode request goes out, yet the failure message and
        // the release follow.
        updateOverFtp(99, path);
        QCOMPARE(bench.received(lines, 590).size(), 0);
        QCOMPARE(messages, (QList<QPair<QString, uchar>>{
                               {"FIRMWARE UPDATE FAILED: FAILURE ENTERING BOOT MODE", 3}}));
        verifyReleased(lines);
    }

    void unsendableFileNameIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        // 124 + 4 = 128 characters, which leaves no trailing zero in the name field; the second
        // name holds Ω, which Latin-1 cannot encode.
        QTest::newRow("128 characters") << QString(124, 'k') + ".tgz";
        QTest::newRow("outside latin-1") << QStringLiteral("kenu_\u03a9.tgz");
    }
    void unsendableFileNameIsRefusedAtOnce()
    {
        QFETCH(QString, name);
        const QString path = firmwareFile(name, "firmware");
        const int lines = bench.lineCount();

        updateOverFtp(24, path);

        QCOMPARE(messages, (QList<QPair<QString, uchar>>{
                               {QStringLiteral("Invalid file name %1, firmware update failed").arg(name), 3}}));
        verifyReleased(lines);
        // Refused before boot mode: no code-590 or code-600 frame, and no file on the intercom's
        // FTP server.
        QCOMPARE(bench.received(lines, 590).size(), 0);
        QCOMPARE(bench.received(lines, 600).size(), 0);
        QCOMPARE(bench.simulatorFile(KenuMac, name), QByteArray());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkFirmware)
#include "tst_queltnetwork_firmware.moc"
