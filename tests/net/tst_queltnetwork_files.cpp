/*
 * Exercises the engine's device-file commands against a simulated site: file listings, chunked UDP
 * reads and writes on a door panel, and FTP transfers to the intercoms of models 24 and 27,
 * including servers that refuse commands, cut downloads short, stall or are absent. Each helper
 * runs its engine call inside the engine's thread through the bench and hands the result back. The
 * checks count the frames the simulated LAN logged after a line mark taken before the call. Faults
 * are armed through bench.control before a call, and tests that change shared settings restore
 * them before their first check can return early.
 */
#include <QtTest>
#include "queltnetwork_bench.h"
#include "TestRegistry.h"

// Device files listed, read and written through the engine: over the UDP file commands with
// their CRCs, and over the FTP servers of the intercoms with model codes 24 and 27.
class TestQueltNetworkFiles : public QObject
{
    Q_OBJECT

    static constexpr const char *PanelMac = "02:00:00:00:00:16";
    static constexpr const char *ModuleMac = "02:00:00:00:00:20";
    static constexpr const char *KenuMac = "02:00:00:00:00:24";
    static constexpr const char *KeboMac = "02:00:00:00:00:27";
    // An intercom whose FTP server refuses HELP, SIZE and FEAT, and one whose server also ends
    // every download after 1000 bytes.
    static constexpr const char *MinimalFtpMac = "02:00:00:00:01:24";
    static constexpr const char *CuttingFtpMac = "02:00:00:00:01:27";

    // Shared by every test in the order Qt runs them, so a fault, model change or timeout left set
    // by one test would reach the next.
    EngineBench bench;

    // Builds the simulated site. The panel holds files of 2500, 2048 and 0 bytes plus a text file,
    // and the module gets 45 ten-byte files named f00 to f44 through %1. Device 23 has no files,
    // and device 22 announces one of 16777217 bytes. The two extra intercoms carry the refusing
    // and the cutting FTP behaviour.
    static QByteArray siteJson()
    {
        QStringList manyFiles;
        // arg(i, 2, 10, '0') pads to two digits, so i = 7 gives "f07" and the last name is "f44".
        for (int i = 0; i < 45; ++i)
            manyFiles << QStringLiteral(R"({"name": "f%1", "size": 10})").arg(i, 2, 10, QChar('0'));
        return QStringLiteral(R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:00:16", "id": 16, "ip": "172.20.1.16", "files": [
                {"name": "users_table", "size": 2500}, {"name": "exact", "size": 2048},
                {"name": "empty", "size": 0}, {"name": "small.cfg", "text": "short file"}]},
            {"model": 20, "mac": "02:00:00:00:00:20", "id": 20, "ip": "172.20.1.20", "files": [%1]},
            {"model": 23, "mac": "02:00:00:00:00:23", "id": 23, "ip": "172.20.1.23"},
            {"model": 22, "mac": "02:00:00:00:00:22", "id": 22, "ip": "172.20.1.22", "files": [
                {"name": "huge", "size": 16777217}]},
            {"model": 24, "mac": "02:00:00:00:00:24", "id": 24, "ip": "172.20.1.24", "files": [
                {"name": "abook", "size": 3000}]},
            {"model": 27, "mac": "02:00:00:00:00:27", "id": 27, "ip": "172.20.1.27", "files": [
                {"name": "actions", "size": 1500}]},
            {"model": 24, "mac": "02:00:00:00:01:24", "id": 124, "ip": "172.20.1.124", "files": [
                {"name": "abook", "size": 3000}], "ftp": {"refuse": ["HELP", "SIZE", "FEAT"]}},
            {"model": 27, "mac": "02:00:00:00:01:27", "id": 127, "ip": "172.20.1.127", "files": [
                {"name": "actions", "size": 3000}], "ftp": {"refuse": ["HELP", "SIZE", "FEAT"], "cutAfter": 1000}}]})")
            .arg(manyFiles.join(','))
            .toUtf8();
    }

    // Runs ReadFileFromDevice in the engine's thread and returns its result; kind picks the dialog
    // that shows progress, main or options as the progress checks record it.
    bool readFile(quint16 id, const QString &name, bool showProgress = false, uchar kind = 0)
    {
        bool ok = false;
        bench.inEngine([&] { ok = bench.engine->ReadFileFromDevice(id, name, showProgress, kind); });
        return ok;
    }
    // Returns the engine's status for the write. The tests expect 0 on success, 1 for a missing
    // file and 2 for a size mismatch. They expect 4 for a refused FTP connection or an unsafe
    // name.
    int writeFile(quint16 id, const QString &name, const QByteArray &data)
    {
        int result = -1;
        bench.inEngine([&] { result = bench.engine->WriteFileToDevice(id, name, data, false, 0); });
        return result;
    }
    // names is cleared after the call whatever it returns, so a failed listing leaves it empty
    // while count keeps whatever the engine wrote.
    bool listFiles(quint16 id, uint32_t *count, QStringList *names)
    {
        QVector<zqfs_file_header_typedef> headers;
        bool ok = false;
        bench.inEngine([&] { ok = bench.engine->GetFileListFromDevice(id, count, &headers); });
        names->clear();
        for (const zqfs_file_header_typedef &header : headers)
            names->append(header.FileName());
        return ok;
    }
    // Byte i is (i * 13 + seed) & 0xFF, so seed 5 gives 5, 18, 31 and wraps after 255; a different
    // seed gives a different file of the same size.
    static QByteArray pattern(int size, int seed)
    {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 13 + seed) & 0xFF);
        return bytes;
    }

private slots:
    void initTestCase()
    {
        START_ENGINE_BENCH(bench, siteJson());
        bench.addDevice(PanelMac, 16, 16, QueltDevices::TYPE_DOOR_PANEL, "172.20.1.16");
        bench.addDevice(ModuleMac, 20, 20, QueltDevices::TYPE_IO_MODULE, "172.20.1.20");
        bench.addDevice("02:00:00:00:00:23", 23, 23, QueltDevices::TYPE_IP_INTERFACE, "172.20.1.23");
        bench.addDevice("02:00:00:00:00:22", 22, 22, QueltDevices::TYPE_AUDIO_INTERCOM, "172.20.1.22");
        bench.addDevice(KenuMac, 24, 24, QueltDevices::TYPE_VIDEO_INTERCOM, "172.20.1.24");
        bench.addDevice(KeboMac, 27, 27, QueltDevices::TYPE_VIDEO_INTERCOM, "172.20.1.27");
        // The FTP servers of both intercoms must be listening before any FTP test connects to
        // them.
        QVERIFY(bench.waitForFtpServer("172.20.1.24"));
        QVERIFY(bench.waitForFtpServer("172.20.1.27"));
        // Ids 124 and 127 keep the model codes 24 and 27, so these intercoms take the same FTP
        // path as the plain ones.
        bench.addDevice(MinimalFtpMac, 124, 24, QueltDevices::TYPE_VIDEO_INTERCOM, "172.20.1.124");
        bench.addDevice(CuttingFtpMac, 127, 27, QueltDevices::TYPE_VIDEO_INTERCOM, "172.20.1.127");
        QVERIFY(bench.waitForFtpServer("172.20.1.124"));
        QVERIFY(bench.waitForFtpServer("172.20.1.127"));
    }

    void cleanupTestCase() { bench.stop(); }

    // Each test then checks only the progress calls it caused itself.
    void init() { bench.clearProgress(); }

    void fileListGivesEveryHeader()
    {
        uint32_t count = 0;
        QStringList names;
        // Frames logged before this mark belong to earlier tests; received(lines, code) counts
        // only those after it.
        const int lines = bench.lineCount();
        QVERIFY(listFiles(16, &count, &names));
        QCOMPARE(count, 4u);
        QCOMPARE(names, QStringList({"users_table", "exact", "empty", "small.cfg"}));
        // One frame of code 615 per listed header: four files give four.
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 615).size(), 4, 30000);
    }

    void fileListStopsAtTheFileTablesSize()
    {
        uint32_t count = 0;
        QStringList names;
        QVERIFY(listFiles(20, &count, &names));
        // The module announces 45 files but the listing ends at 40, f00 to f39.
        QCOMPARE(count, 40u);
        QCOMPARE(names.size(), 40);
        QCOMPARE(names.last(), QString("f39"));
    }

    void deviceWithoutFilesIsAskedFiveTimes()
    {
        // Starts from stale values to show that a device without files resets count to 0 and
        // empties the names.
        uint32_t count = 99;
        QStringList names{"stale"};
        const int lines = bench.lineCount();
        QVERIFY(listFiles(23, &count, &names));
        QCOMPARE(count, 0u);
        QVERIFY(names.isEmpty());
        // The device without files is asked five times with code 614 before the empty listing is
        // accepted.
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 614).size(), 5, 30000);
    }

    void fileListEntryWithABadCrcEndsTheList()
    {
        // Spoils the data of the panel's code-615 answers, so a header fails its CRC.
        QVERIFY(bench.control(QStringLiteral("fault %1 615 spoil-data 1").arg(PanelMac)));
        const int logged = EngineBench::debugLineCount();
        uint32_t count = 0;
        QStringList names;
        QVERIFY(!listFiles(16, &count, &names));
        // The count still reads 4 from the panel, but no name survives and the checksum error is
        // logged exactly once.
        QCOMPARE(count, 4u);
        QVERIFY(names.isEmpty());
        QCOMPARE(EngineBench::debugLinesFrom(logged).filter("GetFileListFromDevice   CHECKSUM ERRATO").size(), 1);
    }

    void filesAreReadInChunks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("chunks");
        // 2500 bytes go in chunks of 0x400 at offsets 0, 0x400 and 0x800; the last chunk is 2500 −
        // 2048 = 452 = 0x1c4 bytes long. The 2048-byte file needs exactly two full chunks, and the
        // empty one needs none.
        QTest::newRow("2500 bytes") << "users_table"
                                    << QStringList({"A=00010400 B=00000000", "A=00010400 B=00000400",
                                                    "A=000101c4 B=00000800"});
        QTest::newRow("2048 bytes") << "exact"
                                    << QStringList({"A=00010400 B=00000000", "A=00010400 B=00000400"});
        QTest::newRow("empty") << "empty" << QStringList();
        QTest::newRow("one partial chunk") << "small.cfg" << QStringList({"A=0001000b B=00000000"});
    }
    void filesAreReadInChunks()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, chunks);
        const int lines = bench.lineCount();
        QVERIFY(readFile(16, name));
        // The whole file must arrive in TransferBuffer byte for byte.
        QCOMPARE(bench.engine->TransferBuffer(), bench.simulatorFile(PanelMac, name));
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 601).size(), chunks.size(), 30000);
        QStringList sent = bench.received(lines, 601);
        // Handles count up per open; compare the low half of A and the offset.
        for (int i = 0; i < chunks.size(); ++i)
            QVERIFY2(sent.at(i).contains(chunks.at(i).mid(6)), qPrintable(sent.at(i)));
    }

    void spoiledChunkFailsTheRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        // spoil-data breaks the chunk's CRC and trim-data removes one byte from it. Each fault is
        // tried on a full chunk and on the last partial one.
        QTest::newRow("full chunk, bad CRC") << "users_table" << "spoil-data";
        QTest::newRow("last partial chunk, bad CRC") << "small.cfg" << "spoil-data";
        QTest::newRow("full chunk, a byte short") << "users_table" << "trim-data";
        QTest::newRow("last partial chunk, a byte short") << "small.cfg" << "trim-data";
    }
    void spoiledChunkFailsTheRead()
    {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        QVERIFY(bench.control(QStringLiteral("fault %1 601 %2 1").arg(PanelMac, fault)));
        const int lines = bench.lineCount();
        QVERIFY(!readFile(16, name, true, 1));
        // Only one chunk request goes out: the read stops at the first bad answer.
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 601).size(), 1, 30000);
        // A failed read closes the options window's dialog.
        QCOMPARE(bench.progressCalls().last(), QString("options 0   0 0 0"));
    }

    void failedReadHidesTheDialogOfItsKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("chunk unanswered, main window") << "users_table" << "601 drop 5" << 1 << "main 0   0 0 0";
        QTest::newRow("chunk unanswered, options") << "users_table" << "601 drop 5" << 2 << "options 0   0 0 0";
        QTest::newRow("open unanswered, main window") << "users_table" << "600 drop 5" << 1 << "main 0   0 0 0";
        QTest::newRow("bad CRC, main window") << "users_table" << "601 spoil-data 1" << 1 << "main 0   0 0 0";
    }
    void failedReadHidesTheDialogOfItsKind()
    {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        QFETCH(int, kind);
        QFETCH(QString, hidden);
        QVERIFY(bench.control(QStringLiteral("fault %1 %2").arg(PanelMac, fault)));
        QVERIFY(!readFile(16, name, true, uchar(kind)));
        // Cleared at once so an unanswered code cannot outlive this row.
        QVERIFY(bench.control(QStringLiteral("clear-faults")));
        const QStringList calls = bench.progressCalls();
        // Finds the last call that shows a dialog, its second field being 1; the hide call of the
        // expected kind must come at or after it.
        const int shown = calls.lastIndexOf(QRegularExpression("\\w+ 1 .*"));
        QVERIFY(shown >= 0);
        QVERIFY2(calls.mid(shown).contains(hidden), qPrintable(calls.join('|')));
    }

    void fileAnnouncedLargerThanAnyDeviceFileIsNotRead()
    {
        const int lines = bench.lineCount();
        // The announced size alone stops the read: one code-600 request, no code-601 chunk request
        // and an empty buffer.
        QVERIFY(!readFile(22, "huge"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 600).size(), 1, 30000);
        QCOMPARE(bench.received(lines, 601).size(), 0);
        QVERIFY(bench.engine->TransferBuffer().isEmpty());
    }

    void missingFileIsNotReadNorWritten()
    {
        const int lines = bench.lineCount();
        QVERIFY(!readFile(16, "missing"));
        QCOMPARE(writeFile(16, "missing", "x"), 1);
        // Ten code-600 requests in all across the failed read and the failed write, which returns
        // 1.
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 600).size(), 10, 30000);
    }

    void readProgress()
    {
        // The expected list is the exact sequence of progress calls for the three-chunk read of
        // users_table with kind 2.
        QVERIFY(readFile(16, "users_table", true, 2));
        QCOMPARE(bench.progressCalls(), QStringList({"options 0   0 0 0",
                                                     "options 1 Quelt Cordane Reading Settings.. 0 100 1",
                                                     "options 1 Quelt Cordane Reading Settings.. 0 2 0",
                                                     "options 1 Quelt Cordane Reading Settings.. 0 2 1",
                                                     "options 0   0 0 0"}));
    }

    void readAnswerReachesTheDialogs()
    {
        QSignalSpy answers(bench.engine.get(), &QueltNetwork::FileReadedFromDevice);
        // Calls the slot directly rather than readFile. This checks the signal it emits: device
        // id, file name, success flag and the file's bytes.
        bench.inEngine([&] { bench.engine->OnReadFileFromDevice(16, "exact", false, 2); });
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.at(0).at(0).value<ushort>(), ushort(16));
        QCOMPARE(answers.at(0).at(1).toString(), QString("exact"));
        QCOMPARE(answers.at(0).at(2).toBool(), true);
        QCOMPARE(answers.at(0).at(3).toByteArray(), bench.simulatorFile(PanelMac, "exact"));
    }

    void filesAreWrittenInChunksAndClosed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("chunks");
        // 2500 bytes go out as three chunks of code 602 and the empty file as none; both are
        // closed by exactly one code-603 frame.
        QTest::newRow("2500 bytes") << "users_table" << 2500 << 3;
        QTest::newRow("empty") << "empty" << 0 << 0;
    }
    void filesAreWrittenInChunksAndClosed()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(int, chunks);
        const QByteArray data = pattern(size, 5);
        const int lines = bench.lineCount();
        QCOMPARE(writeFile(16, name, data), 0);
        QCOMPARE(bench.simulatorFile(PanelMac, name), data);
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 603).size(), 1, 30000);
        QCOMPARE(bench.received(lines, 602).size(), chunks);
    }

    void fileOfAnotherSizeIsNotWritten()
    {
        const QByteArray before = bench.simulatorFile(PanelMac, "exact");
        const int lines = bench.lineCount();
        // The panel's file "exact" holds 2048 bytes, so a 100-byte write returns 2 after one
        // code-600 request. No chunk is written and nothing is closed.
        QCOMPARE(writeFile(16, "exact", QByteArray(100, 'z')), 2);
        QCOMPARE(bench.simulatorFile(PanelMac, "exact"), before);
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 600).size(), 1, 30000);
        QCOMPARE(bench.received(lines, 602).size() + bench.received(lines, 603).size(), 0);
    }

    void ftpClassDevicesTransferOverFtp_data()
    {
        QTest::addColumn<quint16>("id");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        // The model-27 file announces 1500 bytes, yet the 4000-byte write below succeeds over FTP.
        QTest::newRow("model 24") << quint16(24) << KenuMac << "abook" << 3000;
        QTest::newRow("model 27") << quint16(27) << KeboMac << "actions" << 1500;
        QTest::newRow("server without HELP, SIZE and FEAT") << quint16(124) << MinimalFtpMac << "abook" << 3000;
    }
    void ftpClassDevicesTransferOverFtp()
    {
        QFETCH(quint16, id);
        QFETCH(QString, mac);
        QFETCH(QString, name);
        QFETCH(int, size);
        int lines = bench.lineCount();
        QVERIFY(readFile(id, name));
        QCOMPARE(bench.engine->TransferBuffer(), bench.simulatorFile(mac, name));
        QCOMPARE(bench.engine->TransferBuffer().size(), size);
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 600).size(), 1, 30000);
        // Over FTP the read takes a single code-600 frame with A=00000001 and no code-601 chunks;
        // the bytes come from the FTP server.
        QVERIFY(bench.received(lines, 600).first().contains(" A=00000001 "));
        QCOMPARE(bench.received(lines, 601).size(), 0);

        // The seed is the device id, so each row writes a different pattern.
        const QByteArray data = pattern(4000, id);
        lines = bench.lineCount();
        QCOMPARE(writeFile(id, name, data), 0);
        QCOMPARE(bench.simulatorFile(mac, name), data);
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 600).size(), 1, 30000);
        // The write sends one code-602 frame of 18 bytes and one code-600 frame of 148 bytes.
        QVERIFY(bench.received(lines, 602).first().contains(" A=00000000 B=00000000 len=18"));
        QVERIFY(bench.received(lines, 600).first().contains(" A=00000000 B=00000000 len=148"));
    }

    // The server ends the download early and reports it complete: the device announced more.
    void ftpReadCutShortFails()
    {
        // The cutting server reports the download complete after 1000 of the 3000 announced bytes;
        // the read must fail and hide the main dialog.
        QVERIFY(!readFile(127, "actions", true, 1));
        QVERIFY(bench.progressCalls().contains("main 0   0 0 0"));
        const QByteArray data = pattern(3000, 4);
        // Only downloads are cut, so a 3000-byte upload to the same intercom still succeeds.
        QCOMPARE(writeFile(127, "actions", data), 0);
        QCOMPARE(bench.simulatorFile(CuttingFtpMac, "actions"), data);
    }

    void ftpUploadCountsEvenWhenTheNameIsNotAcknowledged()
    {
        // Every code-600 frame to this intercom goes unanswered.
        QVERIFY(bench.control(QStringLiteral("fault %1 600 drop").arg(KenuMac)));
        const QByteArray data = pattern(2222, 9);
        const int lines = bench.lineCount();
        const int result = writeFile(24, "abook", data);
        QVERIFY(bench.control("clear-faults"));
        QCOMPARE(result, 0);
        QCOMPARE(bench.simulatorFile(KenuMac, "abook"), data);
        // The name is sent five times without an answer, yet the FTP upload counts as done and
        // returns 0.
        QCOMPARE(bench.received(lines, 600).size(), 5);
    }

    void refusedFtpConnectionFailsAtOnce()
    {
        // The panel taken for an FTP-class intercom: it answers the UDP requests, but no FTP
        // server listens at its address.
        bench.registry.SetDeviceParameter_DeviceModelByDeviceID(16, 27);
        QElapsedTimer clock;
        clock.start();
        const bool read = readFile(16, "exact");
        const qint64 readTime = clock.elapsed();
        const int written = writeFile(16, "exact", "x");
        const qint64 writeTime = clock.elapsed() - readTime;
        // Restored before the first check, since a failing QVERIFY returns at once and would leave
        // the panel taken for model 27 in the following tests.
        bench.registry.SetDeviceParameter_DeviceModelByDeviceID(16, 16);
        QVERIFY(!read);
        QCOMPARE(written, 4);
        // Far below the FTP inactivity time-out: the refusal ends the transfer at once.
        QVERIFY2(readTime < 10000, qPrintable(QString::number(readTime)));
        QVERIFY2(writeTime < 10000, qPrintable(QString::number(writeTime)));
    }

    void stalledFtpServerFailsOnTheTimeout()
    {
        // One second of inactivity instead of 20; the stall and the timeout are undone before any
        // check, as with the model change above.
        bench.ftp->SetInactivityTimeout(1000);
        QVERIFY(bench.control(QStringLiteral("ftp %1 stall").arg(KeboMac)));
        QElapsedTimer clock;
        clock.start();
        const bool read = readFile(27, "actions");
        const qint64 elapsed = clock.elapsed();
        QVERIFY(bench.control(QStringLiteral("ftp %1 resume").arg(KeboMac)));
        bench.ftp->SetInactivityTimeout(20000);
        QVERIFY(!read);
        QVERIFY2(elapsed >= 900, qPrintable(QString::number(elapsed))); // coarse timer
        // The read must end on the timeout, well inside the 15 seconds allowed.
        QVERIFY(elapsed < 15000);
    }

    void unsafeNamesNeverReachAnFtpServer_data()
    {
        QTest::addColumn<QString>("name");
        // Names carrying a folder, a parent reference, a query or a fragment.
        QTest::newRow("folder") << "sub/actions";
        QTest::newRow("parent") << "..";
        QTest::newRow("query") << "actions?x";
        QTest::newRow("fragment") << "actions#x";
    }
    void unsafeNamesNeverReachAnFtpServer()
    {
        QFETCH(QString, name);
        const int lines = bench.lineCount();
        QVERIFY(!readFile(27, name));
        QCOMPARE(writeFile(27, name, "x"), 4);
        // Gives stray frames 200 ms to appear before counting; none of code 600 or 602 may be sent
        // for these names.
        QTest::qWait(200);
        QCOMPARE(bench.received(lines, 600).size() + bench.received(lines, 602).size(), 0);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkFiles)
#include "tst_queltnetwork_files.moc"
