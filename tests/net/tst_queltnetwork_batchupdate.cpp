/*
 * Drives firmware updates of several simulated devices through the engine's batch entry points and
 * checks the outcome in the simulator's event lines, the engine's debug lines, the progress calls,
 * the shown messages, the error log's CSV rows and the count of form closes. initTestCase starts
 * the bench over a nine-device site, shortens every batch pause and wires the FTP upload and
 * form-close signals. init resets faults, the updater's record and the counters before each test.
 * It also sets up the devices: a discovery for every test but the FTP-road one, which instead
 * connects straight to the two intercoms at their own addresses.
 */
#include <QtTest>
#include "discovery_probe.h"

#include <QTcpSocket>

#include "LogMessageError.h"
#include "QueltFirmwareUpdater.h"
#include "TestRegistry.h"

// Firmware update of many devices in the test LAN: the batch of one model with one file (the
// updater library's road and the FTP road of the intercoms), its stop paths and its error log,
// and the developer run over every device with one file per model.
class TestQueltNetworkBatchUpdate : public QObject
{
    Q_OBJECT

    EngineBench bench;
    std::unique_ptr<DiscoveryProbe> probe;
    std::unique_ptr<QueltFirmwareUpdater> updater;
    QTemporaryDir firmwareFolder;
    std::atomic<int> closes{0};

    // Pads the number to two decimal digits, so mac(6) gives "02:00:00:00:06:06" and mac(24) gives
    // "02:00:00:00:06:24".
    static QString mac(int id) { return QStringLiteral("02:00:00:00:06:%1").arg(id, 2, 10, QLatin1Char('0')); }

    static QByteArray siteJson()
    {
        QStringList devices;
        // Each device's IP ends in macId, not id, so the duplicate ID 14 device sits at
        // 172.20.1.15.
        const auto add = [&devices](int id, int macId, int model, const char *firmware) {
            devices << QStringLiteral(R"({"model": %1, "mac": "%2", "id": %3, "ip": "172.20.1.%4",
                                         "firmware": "%5", "description": "Unit %3"})")
                           .arg(model)
                           .arg(mac(macId))
                           .arg(id)
                           .arg(macId)
                           .arg(QLatin1String(firmware));
        };
        add(11, 11, 16, "2.5.0");
        add(12, 12, 16, "2.5.0");
        add(13, 13, 16, "2.5.0");
        add(14, 14, 16, "2.5.0");
        // Both ID 14 entries have their own MAC, so discovery registers nine devices; stopPaths
        // uses this pair for its "two devices answer one ID" row.
        add(14, 15, 16, "2.5.0"); // a second device answering ID 14
        add(24, 24, 24, "1.4.0");
        add(25, 25, 24, "1.4.0");
        add(31, 31, 22, "1.2.0");
        add(32, 32, 20, "1.2.0");
        return QStringLiteral(R"({"devices": [%1]})").arg(devices.join(", ")).toLatin1();
    }

    QString firmwareFile(const QString &name)
    {
        QFile file(firmwareFolder.filePath(name));
        // Exactly 5000 'f' bytes; the FTP-road test matches this size in the "firmware-installed"
        // event and the file's content on the simulator.
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(5000, 'f')) != 5000)
            qFatal("cannot write the firmware file");
        return file.fileName();
    }

    // Indexes (in the simulator's output) of the lines of one device's event.
    QList<int> eventLines(int from, int id, const QString &text)
    {
        QList<int> found;
        const QStringList lines = bench.lan.lines();
        // Anchored at both ends, so a line counts only when its MAC and text match whole; lines
        // before `from` are ignored.
        const QRegularExpression pattern(QStringLiteral("^EV \\d+ %1 %2$").arg(mac(id), text));
        for (int index = from; index < lines.size(); ++index)
            if (pattern.match(lines.at(index)).hasMatch())
                found << index;
        return found;
    }
    // Counts the "command 590 0" event lines of one device from line `from` on.
    int bootModeCommands(int from, int id) { return eventLines(from, id, "command 590 0").size(); }

    QStringList messages()
    {
        QStringList shown;
        // Keeps only events that start with a message-box kind from 1 to 6 and a space, which
        // leaves out "question ..." events.
        for (const QString &event : probe->events())
            if (QRegularExpression("^[1-6] ").match(event).hasMatch())
                shown << event;
        return shown;
    }

    // The rows of the log's comma-separated file, header excepted.
    static QStringList logRows()
    {
        QFile file(LogMessageError::GetLogFilePath("update_batch_error", ".csv"));
        if (!file.open(QIODevice::ReadOnly))
            return {"no log"};
        QStringList rows = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // The first non-empty line is the header.
        rows.removeFirst();
        return rows;
    }

    static void waitForFtpPort(const QString &address)
    {
        QElapsedTimer waited;
        waited.start();
        // Tries for up to 10 s, each try waiting 200 ms for the connect and then 50 ms before the
        // next; on timeout it returns without a sign and the upload goes ahead.
        while (waited.elapsed() < 10000) {
            QTcpSocket probe;
            probe.connectToHost(address, QueltNetwork::DevicePort);
            if (probe.waitForConnected(200))
                return;
            QThread::msleep(50);
        }
    }

    // The intercoms as a discovery would leave them, at their own addresses: the simulator keeps
    // the FTP server of a configuration address that a device gave up, so the FTP road's test
    // runs before any discovery has handed one out.
    void connectWithTheIntercoms()
    {
        // Runs in the engine's thread, like every engine call here, before the registry is rebuilt
        // by hand.
        bench.inEngine([this] { bench.engine->ConnectOnCardOf(0); });
        // Only the two intercoms stay registered, so the batch can reach no other device.
        bench.registry.RemoveAllDevices();
        bench.addDevice(mac(24), 24, 24, QueltDevices::TYPE_VIDEO_INTERCOM, "172.20.1.24");
        bench.addDevice(mac(25), 25, 24, QueltDevices::TYPE_VIDEO_INTERCOM, "172.20.1.25");
    }

    void runBatch(const QStringList &ids, const QString &path, bool erase = false)
    {
        // Every batch in these tests goes through this one engine slot; erase defaults to false.
        bench.inEngine([&] { bench.engine->OnUpdateDevicesEmitted(ids, path, erase); });
    }

private slots:
    void initTestCase()
    {
        // The site from siteJson holds nine devices; init's discovery expects that count.
        START_ENGINE_BENCH(bench, siteJson());
        QVERIFY(firmwareFolder.isValid());
        // The intercoms' servers must listen before the FTP-road test, which runs first and skips
        // discovery.
        QVERIFY(bench.waitForFtpServer("172.20.1.24"));
        QVERIFY(bench.waitForFtpServer("172.20.1.25"));
        probe = std::make_unique<DiscoveryProbe>(&bench);
        probe->useShortWaits();
        probe->attach();
        // Every question the engine asks is answered yes unless a test switches it, as
        // runsThatTouchNoDevice does for one row.
        probe->answerNewDeviceQuestion(true);
        // Pauses are short; waits on the devices hold on a loaded machine.
        bench.ftp->SetInactivityTimeout(10000);
        bench.engine->SetFirmwareConfirmationWait(10000);
        QueltNetwork::BatchUpdateTimings timings;
        timings.bootModeReplyWaitMs = 2000;
        timings.teardownPauseMs = 20;
        timings.registryEmptiedPauseMs = 5;
        timings.ftpSettlePauseMs = 50;
        timings.updaterStartPauseMs = 20;
        timings.rediscoveryRetryPauseMs = 50;
        timings.rediscoveryPauseMs = 20;
        timings.lateAnswersWaitMs = 300;
        bench.engine->SetBatchUpdateTimings(timings);
        // Each discovery gives the devices new configuration addresses, and the simulator starts an
        // FTP server on each new address a moment later; a device's own server would already listen.
        QObject::connect(bench.engine.get(), &QueltNetwork::UploadFile_ViaFtp, bench.engine.get(),
                         [](QString address) { waitForFtpPort(address); }, Qt::DirectConnection);
        // A blocking queued connection holds the engine until the FTP client, in its own thread,
        // has finished the upload.
        QObject::connect(bench.engine.get(), &QueltNetwork::UploadFile_ViaFtp, bench.ftp.get(),
                         &QueltFtpClient::OnUploadFile_ViaFtp, Qt::BlockingQueuedConnection);
        // Runs in the engine's thread, hence the atomic counter read from the test's thread.
        QObject::connect(bench.engine.get(), &QueltNetwork::CloseUpdateOneOrMoreDeviceForm, bench.engine.get(),
                         [this] { ++closes; }, Qt::DirectConnection);
        // The signature string is in the form Qt's SIGNAL() macro produces, with the leading "2".
        updater = std::make_unique<QueltFirmwareUpdater>(
            nullptr, bench.engine.get(),
            "2StartDeviceSearchAndUpdateProcess(QString,uint32_t,bool,bool,QString,QString,QStringList)", nullptr,
            nullptr, nullptr, nullptr, nullptr);
    }

    void init()
    {
        // Faults set by one test (drops on a command) would otherwise still be active in the next.
        QVERIFY(bench.control("clear-faults"));
        updater->ClearRecord();
        updater->SetAnswer(QueltFirmwareUpdater::Update, true);
        // Qt runs private slots in declaration order, so this test runs first, before any
        // discovery has handed out configuration addresses.
        if (QTest::currentTestFunction() == QLatin1String("ftpRoadRetriesBootModeAndShowsTheDeviceBeingWaitedFor")) {
            connectWithTheIntercoms();
        } else {
            QString error;
            // Nine devices are expected: both ID 14 entries are counted.
            QVERIFY2(probe->discover(1, {}, false, &error), qPrintable(error));
            QCOMPARE(bench.registry.GetDeviceCount(), 9);
        }
        // Cleared after the discovery, so only the test's own events, progress calls and closes
        // are checked.
        probe->clear();
        bench.clearProgress();
        closes = 0;
    }

    void cleanupTestCase()
    {
        // Both were built on the bench's engine, so they go before the bench stops.
        updater.reset();
        probe.reset();
        bench.stop();
    }

    void ftpRoadRetriesBootModeAndShowsTheDeviceBeingWaitedFor()
    {
        // The second intercom answers boot mode only at its fourth try.
        QVERIFY(bench.control(QStringLiteral("fault %1 590 drop 3").arg(mac(25))));
        const QString path = firmwareFile("kenu_2.6.0.tgz");
        const int from = bench.lineCount();
        const int debugFrom = EngineBench::debugLineCount();

        runBatch({"24", "25"}, path);

        QCOMPARE(eventLines(from, 24, "firmware-installed kenu_2.6.0.tgz 5000").size(), 1);
        QCOMPARE(eventLines(from, 25, "firmware-installed kenu_2.6.0.tgz 5000").size(), 1);
        QCOMPARE(bench.simulatorFile(mac(25), "kenu_2.6.0.tgz"), QByteArray(5000, 'f'));
        QCOMPARE(bench.received(from, 590).filter(" dst=25 ").size(), 4);
        // One neighbour-table flush, between the third and the fourth try.
        const QStringList debug = EngineBench::debugLinesFrom(debugFrom);
        // Four sends are the first plus retransmissions 1 to 3, so marker (4) never appears;
        // exactly one neighbour-table flush must fall between markers (2) and (3).
        const int second = debug.indexOf("RITRASMISSIONE COMANDO (2)");
        const int third = debug.indexOf("RITRASMISSIONE COMANDO (3)");
        QVERIFY(second >= 0 && third > second);
        QCOMPARE(debug.mid(second, third - second).filter("RESET ARP TABLE").size(), 1);
        QVERIFY(debug.indexOf("RITRASMISSIONE COMANDO (4)") < 0);
        // The progress text counts devices as "n/total"; the last call with kind 0 and empty text
        // closes the dialog.
        QVERIFY(bench.progressCalls().contains("main 1 Quelt Cordane Wait...\nDevice: 1/2 0 0 0"));
        QVERIFY(bench.progressCalls().contains("main 1 Quelt Cordane Wait...\nDevice: 2/2 0 0 0"));
        QCOMPARE(bench.progressCalls().last(), QString("main 0   0 0 0"));
        // The FTP road never goes through the updater library.
        QVERIFY(updater->Requests().isEmpty());
        QCOMPARE(messages(), QStringList{"1 Update Device(s) completed!"});
        QVERIFY(logRows().isEmpty());
        QCOMPARE(closes.load(), 1);
    }

    void updaterRoadGoesOnAfterAFailureAndLogsIt()
    {
        // Device 12 gets the false answer, so it is the only one logged while the batch goes on to
        // 13.
        updater->QueueAnswers(QueltFirmwareUpdater::Update, {true, false, true});
        const QString path = firmwareFile("pado_2.6.0.zqfw");
        const int from = bench.lineCount();

        runBatch({"11", "12", "13"}, path, true);

        // Three boot-mode commands for each device, in the batch's order.
        for (int id : {11, 12, 13})
            QCOMPARE(bootModeCommands(from, id), 3);
        // Last command of one device before the first of the next: devices are put in boot mode
        // one after another.
        QVERIFY(eventLines(from, 11, "command 590 0").last() < eventLines(from, 12, "command 590 0").first());
        QVERIFY(eventLines(from, 12, "command 590 0").last() < eventLines(from, 13, "command 590 0").first());
        // Before the first device's boot mode every other device was released.
        const int firstBootMode = eventLines(from, 11, "command 590 0").first();
        // Includes MAC 15, the second device with ID 14, so every registered device but 11 is
        // released first.
        for (int other : {12, 13, 14, 15, 24, 25, 31, 32}) {
            const QList<int> releases = eventLines(from, other, "released");
            QVERIFY2(!releases.isEmpty() && releases.first() < firstBootMode, qPrintable(mac(other)));
        }
        QVERIFY(eventLines(from, 11, "released").isEmpty() || eventLines(from, 11, "released").first() > firstBootMode);

        const QList<QueltFirmwareUpdater::Request> requests = updater->Requests();
        QCOMPARE(requests.size(), 3);
        for (const QueltFirmwareUpdater::Request &request : requests) {
            QCOMPARE(request.firmwarePath, path);
            QVERIFY(request.eraseFlag);
            // Every request carries the PC card's address on the test LAN.
            QCOMPARE(request.cardAddress, QString("172.20.0.1"));
        }
        QCOMPARE(logRows().size(), 1);
        // A CSV row starts ID;IP;MAC;description;model name, separated by semicolons.
        QVERIFY2(logRows().first().startsWith(QStringLiteral("12;172.20.1.12;%1;Unit 12;ZQ Pado").arg(mac(12))),
                 qPrintable(logRows().first()));
        const QStringList shown = messages();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0), QString("1 Update Device(s) completed!"));
        // Kind 5 follows the completion message and links both the TXT and the CSV log files.
        QVERIFY(shown.at(1).startsWith("5 Some devices failed the procedure.<br>"));
        QVERIFY(shown.at(1).contains(QStringLiteral("<a href='%1'>      Txt File<br></a>\n")
                                         .arg(LogMessageError::GetLogFilePath("update_batch_error", ".txt"))));
        QVERIFY(shown.at(1).endsWith(QStringLiteral("<a href='%1'>      Csv File</a>")
                                         .arg(LogMessageError::GetLogFilePath("update_batch_error", ".csv"))));
        QVERIFY(probe->events().first().startsWith("question 2 Quelt Cordane The device will be upgrade with FW "
                                                   "Version : pado_2.6.0.zqfw, are you sure to continue?"));
        QCOMPARE(closes.load(), 1);
        // After an updater-road batch the engine is disconnected and the registry emptied, so
        // later tests rediscover in init.
        QVERIFY(!bench.engine->IsConnected());
        QCOMPARE(bench.registry.GetDeviceCount(), 0);
    }

    void stopPaths_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("logged");
        // With device 12 silent on command 501, the batch stops at it: 12 and the unreached 13 are
        // logged.
        QTest::newRow("next device silent twice")
            << QStringList{"11", "12", "13"} << QStringLiteral("fault %1 501 drop").arg(mac(12))
            << "3 Error on Device id: 12\nDescription: Unit 12" << QStringList{"12;", "13;"};
        // ID 14 maps to two devices, which stops the batch with a general error; 14 and the
        // unreached 13 are logged.
        QTest::newRow("two devices answer one ID")
            << QStringList{"11", "14", "13"} << QString() << "3 General error during the update procedure"
            << QStringList{"14;", "13;"};
    }
    void stopPaths()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(QStringList, logged);
        if (!fault.isEmpty())
            QVERIFY(bench.control(fault));
        const int from = bench.lineCount();

        runBatch(ids, firmwareFile("pado_stop.zqfw"));

        QCOMPARE(messages(), QStringList{message});
        QCOMPARE(closes.load(), 1);
        QCOMPARE(bench.progressCalls().last(), QString("main 0   0 0 0"));
        // Only device 11, the first of both batches, gets to the updater before the stop.
        QCOMPARE(updater->Requests().size(), 1);
        // Device 13 comes after the stop in both rows, so it never gets a boot-mode command.
        QCOMPARE(bootModeCommands(from, 13), 0);
        const QStringList rows = logRows();
        QCOMPARE(rows.size(), logged.size());
        for (int row = 0; row < rows.size(); ++row)
            QVERIFY2(rows.at(row).startsWith(logged.at(row)), qPrintable(rows.at(row)));
    }

    void runsThatTouchNoDevice_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QStringList>("shown");
        const QStringList intercoms{"24", "25"};
        QTest::newRow("empty path") << intercoms << QString() << true << QStringList{};
        QTest::newRow("installer says no") << intercoms << "pado_no.zqfw" << false << QStringList{};
        // 124 'k' plus ".tgz" makes a 128-character name.
        const QString tooLong = QString(124, 'k') + ".tgz";
        QTest::newRow("name the field cannot carry")
            << intercoms << tooLong << true
            << QStringList{QStringLiteral("3 Invalid file name %1, firmware update failed").arg(tooLong)};
        // An empty ID list still ends with the completion message and one close.
        QTest::newRow("no device chosen") << QStringList{} << "pado_none.zqfw" << true
                                          << QStringList{"1 Update Device(s) completed!"};
    }
    void runsThatTouchNoDevice()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, name);
        QFETCH(bool, answerYes);
        QFETCH(QStringList, shown);
        // Restored to yes right after the run so later tests are not refused.
        probe->answerNewDeviceQuestion(answerYes);
        const int from = bench.lineCount();
        runBatch(ids, name.isEmpty() ? QString() : firmwareFile(name));
        probe->answerNewDeviceQuestion(true);
        QCOMPARE(messages(), shown);
        QCOMPARE(closes.load(), 1);
        // Neither command 590 nor 523 reaches any device in these runs.
        QCOMPARE(bench.received(from, 590).size(), 0);
        QCOMPARE(bench.received(from, 523).size(), 0);
        QVERIFY(logRows().isEmpty());
        // No teardown: the nine discovered devices stay registered.
        QCOMPARE(bench.registry.GetDeviceCount(), 9);
    }

    void unknownIdGetsNoCommandAndIsLogged()
    {
        const int from = bench.lineCount();
        // ID 99 is not on the site.
        runBatch({"99"}, firmwareFile("pado_unknown.zqfw"));
        QCOMPARE(bench.received(from, 590).size(), 0);
        QVERIFY(updater->Requests().isEmpty());
        // The log's formula guard marks a leading dash.
        QCOMPARE(logRows(), QStringList{"99;'-;'-;'-;'-"});
        // Two messages, as in the failing updater-road batch.
        QCOMPARE(messages().size(), 2);
        QCOMPARE(closes.load(), 1);
    }

    void developerRunTouchesOnlyModelsWithAFile()
    {
        // Two yes answers: one for device 11 and one for 31.
        updater->QueueAnswers(QueltFirmwareUpdater::Update, {true, true});
        const QString pado = firmwareFile("pado_dev.zqfw");
        const QString corv = firmwareFile("corv_dev.zqfw");
        const int from = bench.lineCount();

        bench.inEngine([&] {
            // Devices 11 (model 16) and 31 (model 22) have a file; 32 (model 20) has none and 98
            // is not on the site, so both end in the warning list.
            bench.engine->OnUpdateMultiDevicesEmitted({11, 31, 32, 98}, {{16, pado}, {22, corv}}, true);
        });

        QCOMPARE(bootModeCommands(from, 11), 3);
        QCOMPARE(bootModeCommands(from, 31), 3);
        QCOMPARE(bootModeCommands(from, 32), 0);
        const QList<QueltFirmwareUpdater::Request> requests = updater->Requests();
        QCOMPARE(requests.size(), 2);
        // The requests follow the ID order, so 11's file comes before 31's.
        QCOMPARE(requests.at(0).firmwarePath, pado);
        QCOMPARE(requests.at(1).firmwarePath, corv);
        QVERIFY(requests.at(1).eraseFlag);
        // An unknown ID is listed with a dash for its description.
        QCOMPARE(messages().last(), QString("2 Update Device(s) completed with warning!\nThe following device(s) was "
                                            "not updated: \n32 - Unit 32\n98 - -"));
        QCOMPARE(closes.load(), 1);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkBatchUpdate)
#include "tst_queltnetwork_batchupdate.moc"
