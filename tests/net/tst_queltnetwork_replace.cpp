#include <QtTest>
#include "restore_engine_bench.h"
#include "FaultList.h"
#include "TestRegistry.h"

using namespace RestoreTestSite;

// The replacement of a device in the test LAN: a device saved in a backup under a MAC that is no
// longer on the site is restored by the engine onto a device of the site, through the backup
// manager's replace request; each decision of the run is checked on what the updater stand-in,
// the simulator and the engine's signals saw.
class TestQueltNetworkReplace : public QObject
{
    Q_OBJECT

    RestoreEngineBench site;
    // Kenu's flash is built from this repeated text, so its restored file can be compared byte for
    // byte with kenuBackup(ring).
    QByteArray ring = QByteArray("replaced ring tone ").repeated(30);

    static QString savedMac(int id) { return QStringLiteral("02:00:00:00:09:%1").arg(id); }

    // The backup holds the old device of the model of `id`, saved with the given firmware.
    RestoreEngineBench::SavedDevice savedDevice(int id, const QByteArray &patchMinorMajor)
    {
        RestoreEngineBench::SavedDevice device;
        device.mac = savedMac(id);
        // Builds the saved image from the site's current one, then overwrites the three version
        // bytes at 0x30, so the version is what varies between rows.
        device.eeprom = savedImage(id, site.currentImage(id));
        device.eeprom.replace(0x30, 3, patchMinorMajor);
        device.flash = id == Unit::Kenu ? kenuBackup(ring) : QByteArray(4000, 'f');
        if (id != Unit::Kenu && id != Unit::Tarm)
            device.qspi = QByteArray(1500, 'q');
        return device;
    }

    QStringList replaceAndRecord(int id, const QByteArray &version, bool fast)
    {
        site.writeBackup({savedDevice(id, version)});
        // The fast flag is set before the replace request; afterwards the run must have cleared it
        // again.
        site.bench.inEngine([&] { site.bench.engine->OnRestoreBackupFast(fast); });
        site.replace(savedMac(id), mac(id));
        return site.takeReports();
    }

private slots:
    void initTestCase() { START_RESTORE_BENCH(site); }
    void init() { QVERIFY(site.readyForTest()); }
    void cleanupTestCase() { site.stop(); }

    // Site firmware: Pado 2.5.0, Mesk 2.1.0, Bilo 1.2.0, Tarm 1.0.0 (bytes patch, minor, major).
    void newDeviceTakesTheSavedSettings_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("savedVersion");
        QTest::addColumn<bool>("fast");
        QTest::addColumn<bool>("writeFlash");
        QTest::addColumn<bool>("writeQspi");
        QTest::addColumn<int>("estimate");
        // Worked case: bytes 01 05 02 give 2.5.1 against the site's 2.5.0, so the site is older
        // and flash is written. The equal 00 05 02 and the newer-site 09 04 02 (saved 2.4.9) leave
        // flash unwritten.
        QTest::newRow("Pado older than saved") << int(Unit::Pado) << QByteArray("\x01\x05\x02", 3) << false << true << true << 48;
        QTest::newRow("Pado equal") << int(Unit::Pado) << QByteArray("\x00\x05\x02", 3) << false << false << true << 48;
        QTest::newRow("Pado newer") << int(Unit::Pado) << QByteArray("\x09\x04\x02", 3) << false << false << true << 48;
        // Fast mode skips the flash write even though saved 2.6.0 is ahead of the site, and gives
        // the smaller estimate.
        QTest::newRow("Pado older, fast") << int(Unit::Pado) << QByteArray("\x00\x06\x02", 3) << true << false << true << 18;
        QTest::newRow("Mesk older") << int(Unit::Mesk) << QByteArray("\x01\x01\x02", 3) << false << true << true << 182;
        // Bilo and Tarm expect no qspi write, though Bilo's saved record still carries a qspi
        // part.
        QTest::newRow("Bilo older") << int(Unit::Bilo) << QByteArray("\x00\x00\x02", 3) << false << true << false << 48;
        QTest::newRow("Tarm older") << int(Unit::Tarm) << QByteArray("\x01\x00\x01", 3) << false << true << false << 48;
    }
    void newDeviceTakesTheSavedSettings()
    {
        QFETCH(int, id);
        QFETCH(QByteArray, savedVersion);
        QFETCH(bool, fast);
        QFETCH(bool, writeFlash);
        QFETCH(bool, writeQspi);
        QFETCH(int, estimate);
        const QByteArray current = site.currentImage(id);
        const RestoreEngineBench::SavedDevice saved = savedDevice(id, savedVersion);
        const int from = site.bench.lineCount();

        CORDANE_VERIFY_NO_FAULTS(replaceAndRecord(id, savedVersion, fast));

        const QList<QueltFirmwareUpdater::Request> requests = site.updater->Requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().writeFlash, writeFlash);
        QVERIFY(requests.first().writeEeprom);
        QCOMPARE(requests.first().writeQspi, writeQspi);
        // The EEPROM sent is what preparedImage builds from the current and saved images for the
        // model, not the saved image as stored.
        QCOMPARE(requests.first().eeprom, preparedImage(modelOf(id), current, saved.eeprom));
        QCOMPARE(requests.first().flash, saved.flash);
        QCOMPARE(requests.first().qspi, saved.qspi);
        QCOMPARE(site.takeEstimates(), QList<int>{estimate});
        // The device gets command 590 with argument 0, and exactly one 590 frame goes to every
        // device (dst 65535) with both parameters zero.
        QVERIFY(!site.bench.events(from, mac(id) + " command 590 0").isEmpty());
        QCOMPARE(site.bench.received(from, 590).filter(" dst=65535 A=00000000 B=00000000 ").size(), 1);
        // Every other device of the site was released before the write.
        QVERIFY(site.bench.received(from, 523).filter(QRegularExpression(" 172\\.20\\.\\S+ code=")).size() >= 5);
        // The backup manager is first asked for one device and then to forget the path; the
        // linked-site test checks what follows.
        QCOMPARE(site.seen().mid(0, 2), (QStringList{"count 1", "forget path"}));
        QVERIFY(!site.bench.engine->IsFastRestore());
    }

    void kenuIsRestoredFromItsSavedFiles()
    {
        const int from = site.bench.lineCount();

        CORDANE_VERIFY_NO_FAULTS(replaceAndRecord(Unit::Kenu, QByteArray("\x00\x04\x01", 3), true));

        // Kenu bypasses the updater. It gets command 590 2 instead of 0, and its saved flash
        // arrives in the simulator as the KENU_BACKUP file.
        QCOMPARE(site.updater->Requests().size(), 0);
        QCOMPARE(site.bench.events(from, mac(Unit::Kenu) + " command 590 0").size(), 0);
        QCOMPARE(site.bench.events(from, mac(Unit::Kenu) + " command 590 2").size(), 1);
        QCOMPARE(site.bench.simulatorFile(mac(Unit::Kenu), "KENU_BACKUP"), kenuBackup(ring));
    }

    void failuresEndWithTheirMessages_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("updaterAnswer");
        QTest::addColumn<QString>("newMac");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("report");
        // Dropping Pado's 576 answers makes the read of the new device fail with the EEPROM
        // message.
        QTest::newRow("read failure") << QStringLiteral("fault %1 576 drop").arg(mac(Unit::Pado)) << true << mac(Unit::Pado)
                                      << "3 ERROR READING DEVICE EEPROM" << "16 Pado (ID = 21)";
        // Only this row reaches the updater, which refuses; no numbered message is shown, but the
        // device is still reported.
        QTest::newRow("write failure") << QString() << false << mac(Unit::Pado) << QString() << "16 Pado (ID = 21)";
        QTest::newRow("record of another model") << QString() << true << mac(Unit::PemoV)
                                                 << "3 ERROR READING DEVICE EEPROM" << "16 PemoV (ID = 22)";
        // A MAC the site lacks gives the mismatch message and a bare 8 report.
        QTest::newRow("no such device") << QString() << true << "02:00:00:00:09:77"
                                        << "3 The devices present into the selected backup not corresponding with "
                                           "this system."
                                        << "8 ";
    }
    void failuresEndWithTheirMessages()
    {
        QFETCH(QString, control);
        QFETCH(bool, updaterAnswer);
        QFETCH(QString, newMac);
        QFETCH(QString, message);
        QFETCH(QString, report);
        site.writeBackup({savedDevice(Unit::Pado, QByteArray("\x00\x05\x02", 3))});
        if (!control.isEmpty())
            QVERIFY(site.bench.control(control));
        site.updater->SetAnswer(QueltFirmwareUpdater::Restore, updaterAnswer);

        site.replace(savedMac(Unit::Pado), newMac);

        QCOMPARE(site.takeReports(), QStringList{report});
        // Only messages starting with a digit from 1 to 3 and a space are kept, which drops
        // questions and other probe events.
        const QStringList shown = site.probe->events().filter(QRegularExpression("^[123] "));
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
        // The updater sees a request only when it is set to fail, so every other row stops before
        // any write.
        QCOMPARE(site.updater->Requests().size(), updaterAnswer ? 0 : 1);
        // No failure reaches the forget-path step, and the fast flag is clear on every exit.
        QVERIFY(!site.seen().contains("forget path"));
        QVERIFY(!site.bench.engine->IsFastRestore());
    }

    void twoRecordsAreRefused()
    {
        const RestoreEngineBench::SavedDevice saved = savedDevice(Unit::Pado, QByteArray("\x00\x05\x02", 3));
        // Two records for the same MAC give the not-found message, and the backup manager is only
        // asked to close.
        QList<InfoDeviceBackup> records;
        for (int copy = 0; copy < 2; ++copy)
            records << InfoDeviceBackup{mac(Unit::Pado), new QByteArray(saved.eeprom), new QByteArray(saved.flash),
                                        new QByteArray(saved.qspi)};
        unsigned char version[3] = {0, 5, 2};
        site.bench.inEngine([&] { site.bench.engine->OnRestoreReplaceSystemBackup(records, version); });

        QCOMPARE(site.probe->events().filter(QRegularExpression("^[123] ")), QStringList{"3 DEVICE NOT FOUND"});
        QCOMPARE(site.seen(), QStringList{"close"});
        QCOMPARE(site.updater->Requests().size(), 0);
    }

    void requestWithoutVersionCorrespondsToNothing()
    {
        const RestoreEngineBench::SavedDevice saved = savedDevice(Unit::Pado, QByteArray("\x00\x05\x02", 3));
        QList<InfoDeviceBackup> records{{mac(Unit::Pado), new QByteArray(saved.eeprom), new QByteArray(saved.flash),
                                         new QByteArray(saved.qspi)}};
        // A null version pointer ends the run with the bare 8 report and no write.
        site.bench.inEngine([&] { site.bench.engine->OnRestoreReplaceSystemBackup(records, nullptr); });

        QCOMPARE(site.takeReports(), QStringList{"8 "});
        QCOMPARE(site.updater->Requests().size(), 0);
    }

    // The Pado is linked: after the write the whole site must come back before the relink.
    void linkedSiteIsWaitedFor_data()
    {
        QTest::addColumn<bool>("relink");
        QTest::addColumn<bool>("deviceStaysAway");
        QTest::addColumn<QStringList>("ending");
        QTest::newRow("relink") << true << false << QStringList{"count 1", "forget path", "link 6"};
        QTest::newRow("unlink") << false << false << QStringList{"count 1", "forget path", "unlink 6"};
        QTest::newRow("a device stays missing") << true << true << QStringList{"count 1", "forget path"};
    }
    void linkedSiteIsWaitedFor()
    {
        QFETCH(bool, relink);
        QFETCH(bool, deviceStaysAway);
        QFETCH(QStringList, ending);
        // Sets the probe's reply to the new-device question: true leads to link 6, false to unlink
        // 6.
        site.probe->answerNewDeviceQuestion(relink);
        if (deviceStaysAway)
            QVERIFY(site.bench.control(QStringLiteral("fault %1 501 drop").arg(mac(Unit::Tarm))));

        CORDANE_VERIFY_NO_FAULTS(replaceAndRecord(Unit::Pado, QByteArray("\x00\x05\x02", 3), false));

        QCOMPARE(site.seen(), ending);
        QCOMPARE(site.probe->events().filter("question 1 Quelt Cordane Site settings have been found").size(), 1);
        const QStringList failed = site.probe->events().filter("3 General error, please try again..");
        QCOMPARE(failed.size(), deviceStaysAway ? 1 : 0);
        // The last progress call starts with the title only in the row where a device stays away.
        QVERIFY(site.bench.progressCalls().last().startsWith(deviceStaysAway ? "main 0 Quelt Cordane" : "main 0"));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkReplace)
#include "tst_queltnetwork_replace.moc"
