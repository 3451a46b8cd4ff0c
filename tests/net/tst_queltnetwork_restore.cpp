#include <QtTest>
#include "restore_engine_bench.h"
#include "FaultList.h"
#include "TestRegistry.h"

using namespace RestoreTestSite;

// The restore of a system backup in the test LAN: a backup written by the backup manager is read
// back by it and restored by the engine onto the simulated site; the updater stand-in records
// every request, and each image it receives is compared with the one this test prepares itself.
class TestQueltNetworkRestore : public QObject
{
    Q_OBJECT

    RestoreEngineBench site;
    // The 19-character text repeated 40 times gives 760 bytes. It goes into the Kenu's backup and
    // must come back as its ring.wav.
    QByteArray ring = QByteArray("restored ring tone ").repeated(40);

    // This is the order in which the devices are put into the backup file, covering the whole site
    // of six.
    static QList<int> fileOrder() { return {Unit::Pado, Unit::PemoV, Unit::Mesk, Unit::Bilo, Unit::Kenu, Unit::Tarm}; }
    // The backup manager lists a file's devices by model: PemoV, Tarm, Bilo, Pado, Mesk, Kenu.
    static QList<int> writtenOrder() { return {Unit::PemoV, Unit::Tarm, Unit::Bilo, Unit::Pado, Unit::Mesk}; }

    // Contents are derived from the ID alone, so checkRequest can rebuild the same record later.
    // The flash is 3000 + id bytes of the letter 'a' + id % 20, so id 5 gives 3005 bytes of 'f'.
    // Every device but the Tarm and the Kenu also gets 2000 + id bytes of 'q' as QSPI.
    RestoreEngineBench::SavedDevice savedDevice(int id)
    {
        RestoreEngineBench::SavedDevice device;
        device.mac = mac(id);
        device.eeprom = savedImage(id, site.currentImage(id));
        if (id == Unit::Kenu) {
            device.flash = kenuBackup(ring);
        } else {
            device.flash = QByteArray(3000 + id, char('a' + id % 20));
            if (id != Unit::Tarm)
                device.qspi = QByteArray(2000 + id, 'q');
        }
        return device;
    }
    QList<RestoreEngineBench::SavedDevice> savedSite(const QList<int> &ids = fileOrder())
    {
        QList<RestoreEngineBench::SavedDevice> devices;
        for (int id : ids)
            devices << savedDevice(id);
        return devices;
    }

    // The Bilo has a saved QSPI, yet its request must not ask for it to be written; the Tarm has
    // none.
    static bool writesQspi(int id) { return id != Unit::Bilo && id != Unit::Tarm; }

    // The request the updater should have had for the device.
    void checkRequest(const QueltFirmwareUpdater::Request &request, int id, bool fast)
    {
        const RestoreEngineBench::SavedDevice saved = savedDevice(id);
        const QByteArray expected = preparedImage(modelOf(id), site.currentImage(id), saved.eeprom);
        QCOMPARE(request.operation, QueltFirmwareUpdater::Restore);
        QCOMPARE(request.cardAddress, QString("172.20.0.1"));
        QCOMPARE(request.writeFlash, !fast);
        QVERIFY(request.writeEeprom);
        QCOMPARE(request.writeQspi, writesQspi(id));
        QCOMPARE(request.eeprom.size(), expected.size());
        // Sizes are already equal, so the scan stays in range. It finds the first differing byte
        // and reports that offset in hex rather than dumping both images.
        int differs = 0;
        while (differs < expected.size() && request.eeprom.at(differs) == expected.at(differs))
            ++differs;
        QVERIFY2(differs == expected.size(), qPrintable(QStringLiteral("device %1 differs at 0x%2").arg(id).arg(differs, 0, 16)));
        QCOMPARE(request.flash, saved.flash);
        QCOMPARE(request.qspi, saved.qspi);
    }
    QList<QueltFirmwareUpdater::Request> restoreRequests() { return site.updater->Requests(); }

    // The Kenu's FTP servers stop until twice the upload's no-progress time after the Kenu has
    // entered boot mode 2 for its upload; the test's own no-progress time is short.
    static constexpr int ShortFtpInactivityMs = 3000;
    // The Kenu's FTP server is stalled and the inactivity time shortened, then the LAN log is
    // polled every 20 ms. Once the Kenu has received "command 590 2", polling stops and the server
    // resumes 2 × 3000 = 6000 ms later. The watch timer is the single shot's context, so
    // destroying it cancels a pending resume. The function returns false if the stall is refused.
    bool startKenuFtpServerLate(int from, QTimer *watch)
    {
        if (!site.bench.control(QStringLiteral("ftp %1 stall").arg(mac(Unit::Kenu))))
            return false;
        site.bench.ftp->SetInactivityTimeout(ShortFtpInactivityMs);
        QObject::connect(watch, &QTimer::timeout, watch, [this, from, watch] {
            if (site.bench.lan.lines().mid(from).filter(mac(Unit::Kenu) + " command 590 2").isEmpty())
                return;
            watch->stop();
            QTimer::singleShot(2 * ShortFtpInactivityMs, watch, [this] {
                site.bench.lan.control(QStringLiteral("ftp %1 resume").arg(mac(Unit::Kenu)));
            });
        });
        watch->start(20);
        return true;
    }
    // Resuming is asked for again in case the timed resume never fired.
    bool endLateKenuFtpServer()
    {
        site.bench.ftp->SetInactivityTimeout(RestoreEngineBench::FtpInactivityMs);
        return site.bench.control(QStringLiteral("ftp %1 resume").arg(mac(Unit::Kenu)));
    }

    // The text row of the log for the fields of a CSV row.
    static QString textRow(const QString &csv)
    {
        const QStringList f = csv.split(';');
        QString description = f.at(3);
        if (description.size() < 44)
            description += QString(44 - description.size(), ' ');
        return "  " + f.at(0) + QString(8, ' ') + f.at(1) + QString(4, ' ') + f.at(2) + QString(6, ' ') + description
               + f.at(4);
    }
    static QString row(int id, const QString &description, const QString &model)
    {
        // The IP ends in the ID itself, and the model column carries the prefix "ZQ ".
        return QStringLiteral("%1;172.20.1.%1;%2;%3;ZQ %4").arg(id).arg(mac(id), description, model);
    }

private slots:
    void initTestCase() { START_RESTORE_BENCH(site); }
    void init() { QVERIFY(site.readyForTest()); }
    void cleanupTestCase() { site.stop(); }

    void wholeSiteIsRestored_data()
    {
        QTest::addColumn<bool>("fast");
        QTest::addColumn<bool>("relink");
        QTest::addColumn<int>("estimate");
        QTest::addColumn<bool>("kenuFtpLate");
        // Pado 46, PemoV 240, Mesk 180, Bilo 46, Kenu 0, Tarm 46 and 2 each; fast: 16, 200, 140, 12, 0, 12.
        QTest::newRow("normal, relinked") << false << true << 570 << false;
        QTest::newRow("fast, unlinked") << true << false << 380 << false;
        // As a server the simulator has just started on a loaded machine: the Kenu's takes the
        // connection and greets only past the upload's no-progress time.
        QTest::newRow("Kenu's FTP server greets late") << false << true << 570 << true;
    }
    void wholeSiteIsRestored()
    {
        QFETCH(bool, fast);
        QFETCH(bool, relink);
        QFETCH(int, estimate);
        QFETCH(bool, kenuFtpLate);
        site.writeBackup(savedSite());
        // Fast mode is set on the engine before the restore starts; the check after the run shows
        // the engine turns it off again.
        site.bench.inEngine([&] { site.bench.engine->OnRestoreBackupFast(fast); });
        site.probe->answerNewDeviceQuestion(relink);
        const int from = site.bench.lineCount();
        QTimer lateServer;
        if (kenuFtpLate)
            QVERIFY(startKenuFtpServerLate(from, &lateServer));

        site.restoreAll();
        // The normal inactivity time is put back after the restore, whatever its outcome, so later
        // tests are not affected.
        if (kenuFtpLate)
            QVERIFY(endLateKenuFtpServer());

        const QStringList reports = site.takeReports();
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join(QLatin1Char('\n'))));
        QCOMPARE(site.takeEstimates(), QList<int>{estimate});
        const QList<QueltFirmwareUpdater::Request> requests = restoreRequests();
        // Requests arrive in writtenOrder, and each of those devices must also have received
        // "command 590 0".
        QCOMPARE(requests.size(), 5);
        const QList<int> written = writtenOrder();
        for (int index = 0; index < written.size(); ++index) {
            checkRequest(requests.at(index), written.at(index), fast);
            QVERIFY(!site.bench.events(from, mac(written.at(index)) + " command 590 0").isEmpty());
        }
        // One boot-mode frame per written device; addressed to every ID, it also reaches a device
        // that still answers on a configuration address given out again since.
        QCOMPARE(site.bench.received(from, 590).filter(" dst=65535 A=00000000 B=00000000 ").size(), written.size());
        // The Kenu is written over FTP from its saved "KENU_BACKUP", without boot mode 0.
        QCOMPARE(site.bench.events(from, mac(Unit::Kenu) + " command 590 0").size(), 0);
        QCOMPARE(site.bench.events(from, mac(Unit::Kenu) + " command 590 2").size(), 1);
        QCOMPARE(site.bench.simulatorFile(mac(Unit::Kenu), "KENU_BACKUP"), kenuBackup(ring));
        QCOMPARE(site.bench.simulatorFile(mac(Unit::Kenu), "ring.wav"), ring);
        CORDANE_VERIFY_NO_FAULTS(RestoreEngineBench::csvRows());
        QVERIFY(!site.bench.engine->IsFastRestore());
        // The Pado is linked: the site is found again whole before the relink or unlink.
        QCOMPARE(site.probe->events().filter("question 1 Quelt Cordane Site settings have been found").size(), 1);
        // These are the last steps the site records after a restore: the count of 6 devices,
        // forgetting the path, then the link or unlink of all six.
        QCOMPARE(site.seen(), (QStringList{"count 6", "forget path", relink ? "link 6" : "unlink 6"}));
    }

    void failuresAreLoggedInDeviceOrder_data()
    {
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("statusCalls");
        const QString someFailed = "2048 Some devices failed the procedure.";
        // The updater's second answer is false, and the second device in writtenOrder is the Tarm,
        // so only the Tarm's row is logged.
        QTest::newRow("updater answers false")
            << QStringList() << QList<bool>{true, false, true, true, true} << QStringList{row(Unit::Tarm, "Unit 26", "Tarm")}
            << someFailed << 5 << 1;
        // The first device is not found again: its image is read only by the restore.
        QTest::newRow("current image unreadable")
            << QStringList{QStringLiteral("fault %1 576 drop").arg(mac(Unit::PemoV))} << QList<bool>()
            << QStringList{row(Unit::PemoV, "Unit 22", "PemoV")} << someFailed << 4 << 1;
        QTest::newRow("missing after its discovery")
            << QStringList{QStringLiteral("fault %1 501 drop").arg(mac(Unit::Bilo))} << QList<bool>()
            << QStringList{row(Unit::Bilo, "Saved 24", "Bilo")} << someFailed << 4 << 1;
        // With the PemoV unreadable, four requests remain: Tarm, Bilo, Pado and Mesk. The third
        // answer is false, which fails the Pado, so the PemoV and the Pado are logged in device
        // order.
        QTest::newRow("two failures")
            << QStringList{QStringLiteral("fault %1 576 drop").arg(mac(Unit::PemoV))} << QList<bool>{true, true, false, true}
            << QStringList{row(Unit::PemoV, "Unit 22", "PemoV"), row(Unit::Pado, "Unit 21", "Pado")} << someFailed << 4 << 2;
        // A device with a newer firmware under the Bilo's ID makes each discovery of it fail.
        QTest::newRow("rediscovery fails twice")
            << QStringList{"clear-faults", QStringLiteral("fault %1 501 drop").arg(mac(Unit::TwinSame))} << QList<bool>()
            << QStringList() << "16 General error (E)" << 2 << 0;
        QTest::newRow("two devices answer one ID")
            << QStringList{"clear-faults", QStringLiteral("fault %1 501 drop").arg(mac(Unit::TwinNewer))} << QList<bool>()
            << QStringList() << "16 General error (M|L)" << 2 << 0;
    }
    void failuresAreLoggedInDeviceOrder()
    {
        QFETCH(QStringList, controls);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, rows);
        QFETCH(QString, report);
        QFETCH(int, requests);
        QFETCH(int, statusCalls);
        site.writeBackup(savedSite());
        for (const QString &control : controls)
            QVERIFY(site.bench.control(control));
        // Answers are queued before the restore and given to the Restore requests in order.
        site.updater->QueueAnswers(QueltFirmwareUpdater::Restore, answers);

        site.restoreAll();

        const QStringList reports = site.takeReports();
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().startsWith(report), qPrintable(reports.first()));
        if (report.startsWith("2048"))
            QVERIFY(reports.first().contains(LogMessageError::GetLogFilePath("restore_error", ".csv")));
        QCOMPARE(restoreRequests().size(), requests);
        QCOMPARE(RestoreEngineBench::csvRows(), rows);
        const QStringList text = RestoreEngineBench::logRows(".txt");
        QVERIFY(text.size() > rows.size());
        // The text log ends with the same failures, in the same order, each formatted by textRow;
        // the longer log shows it holds at least one other line.
        for (int index = 0; index < rows.size(); ++index)
            QCOMPARE(text.at(text.size() - rows.size() + index), textRow(rows.at(index)));
        QCOMPARE(site.statusCount(), statusCalls);
        QVERIFY(!site.bench.engine->IsFastRestore());
        // A general error ends the run at once: no relink question.
        if (report.startsWith("16"))
            QCOMPARE(site.probe->events().filter("question").size(), 0);
    }

    void missingDevicesAreAskedFor_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void missingDevicesAreAskedFor()
    {
        QFETCH(bool, yes);
        // A copy of the Pado's record with a MAC the site does not have stands in for a missing
        // device.
        QList<RestoreEngineBench::SavedDevice> devices = savedSite({Unit::Pado, Unit::Mesk});
        RestoreEngineBench::SavedDevice gone = devices.first();
        gone.mac = "02:00:00:00:09:99";
        devices << gone;
        site.writeBackup(devices);
        site.probe->answerNewDeviceQuestion(yes);

        site.restoreAll();

        const QStringList questions = site.probe->events().filter("question 2 Quelt Cordane Attention please");
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains("- 02:00:00:00:09:99\n"));
        QVERIFY(questions.first().endsWith("Do you want continue to restore backup (YES) or do you want abort all (NO)?"));
        // Yes restores the two devices present; No closes the restore without any request.
        QCOMPARE(restoreRequests().size(), yes ? 2 : 0);
        if (yes) {
            checkRequest(restoreRequests().at(0), Unit::Pado, false);
            checkRequest(restoreRequests().at(1), Unit::Mesk, false);
            QCOMPARE(site.seen().first(), QString("count 2"));
        } else {
            QCOMPARE(site.seen(), QStringList{"close"});
        }
        CORDANE_VERIFY_NO_FAULTS(site.takeReports());
    }

    // A MAC text that is no MAC is not shown as it stands.
    void oddMacTextsAreMasked()
    {
        site.probe->answerNewDeviceQuestion(false);
        // The second item's MAC text carries markup; the question must show it masked as question
        // marks.
        QList<InfoDeviceBackup> items{{mac(Unit::Pado), nullptr, nullptr, nullptr}, {"<b>02:00</b>", nullptr, nullptr, nullptr}};
        site.bench.inEngine([&] { site.bench.engine->OnRestoreSystemBackup(items); });
        const QStringList questions = site.probe->events().filter("Attention please");
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains("- ??:??:??:??:??:??\n"));
        QVERIFY(!questions.first().contains("<b>"));
        QCOMPARE(site.seen(), QStringList{"close"});
    }

    void moreThanEightMissingAreCut()
    {
        QList<RestoreEngineBench::SavedDevice> devices = savedSite({Unit::Pado});
        // Nine unknown MACs are added, ending 10 to 18; the question must list only eight of them
        // and then "And more... ".
        for (int missing = 0; missing < 9; ++missing) {
            RestoreEngineBench::SavedDevice gone = devices.first();
            gone.mac = QStringLiteral("02:00:00:00:09:%1").arg(missing + 10);
            devices << gone;
        }
        site.writeBackup(devices);
        site.probe->answerNewDeviceQuestion(false);

        site.restoreAll();

        const QStringList questions = site.probe->events().filter("Attention please");
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions.first().count("\n- 02:00:00:00:09:"), 8);
        QVERIFY(questions.first().contains("And more... \n"));
    }

    void backupOfAnotherSiteTouchesNothing()
    {
        QList<RestoreEngineBench::SavedDevice> devices = savedSite({Unit::Pado});
        // The backup's only device is unknown to the site, so nothing is requested and no code 590
        // frame is sent.
        devices.first().mac = "02:00:00:00:09:99";
        site.writeBackup(devices);
        const int from = site.bench.lineCount();

        site.restoreAll();

        QCOMPARE(site.probe->events().filter(
                     "3 The devices present into the selected backup not corresponding with this system.").size(), 1);
        QCOMPARE(site.takeReports(), QStringList{"8 "});
        QCOMPARE(restoreRequests().size(), 0);
        QCOMPARE(site.bench.received(from, 590).size(), 0);
        CORDANE_VERIFY_NO_FAULTS(RestoreEngineBench::csvRows());
        QVERIFY(!site.bench.engine->IsFastRestore());
    }

    void partialRestoreWritesOnlyTheChosen()
    {
        site.writeBackup(savedSite());
        const int from = site.bench.lineCount();

        site.restoreSome({mac(Unit::Bilo), mac(Unit::Mesk)});

        const QList<QueltFirmwareUpdater::Request> requests = restoreRequests();
        QCOMPARE(requests.size(), 2);
        checkRequest(requests.at(0), Unit::Bilo, false);
        checkRequest(requests.at(1), Unit::Mesk, false);
        QCOMPARE(site.seen().first(), QString("count 2"));
        // Only Mesk and Bilo count: Mesk 180 + 2 and Bilo 46 + 2 give 230.
        QCOMPARE(site.takeEstimates(), QList<int>{180 + 2 + 46 + 2});
        QCOMPARE(site.bench.received(from, 590).size(), 2);
        CORDANE_VERIFY_NO_FAULTS(RestoreEngineBench::csvRows());
    }

    // Records that cannot be written onto the device are not sent; the device is logged.
    void unfitRecordsAreNotWritten_data()
    {
        QTest::addColumn<QByteArray>("eeprom");
        // Each row is built on Mesk's saved record made over a 0x8000-byte zero image. One row is
        // a byte short, one has byte 0x21 changed for the "another model" row, and one is empty.
        const QByteArray mesk = savedImage(Unit::Mesk, QByteArray(0x8000, '\0'));
        QByteArray otherModel = mesk;
        otherModel[0x21] = 19;
        QTest::newRow("short image") << mesk.left(0x7FFF);
        QTest::newRow("another model") << otherModel;
        QTest::newRow("no image") << QByteArray();
    }
    void unfitRecordsAreNotWritten()
    {
        QFETCH(QByteArray, eeprom);
        QList<RestoreEngineBench::SavedDevice> devices = savedSite({Unit::Pado, Unit::Mesk});
        // Only Mesk's record is replaced, so the Pado's single request must still go out, and Mesk
        // alone is logged.
        devices[1].eeprom = eeprom;
        site.writeBackup(devices);

        site.restoreAll();

        QCOMPARE(restoreRequests().size(), 1);
        QCOMPARE(RestoreEngineBench::csvRows(), QStringList{row(Unit::Mesk, "Unit 23", "Mesk")});
        QCOMPARE(site.statusCount(), 1);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkRestore)
#include "tst_queltnetwork_restore.moc"
