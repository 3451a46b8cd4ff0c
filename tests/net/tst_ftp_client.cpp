/*
 * Tests QueltFtpClient against three local FTP servers that share one temporary folder: an
 * ordinary one, one that refuses HELP, SIZE and FEAT, and one that cuts downloads after 1000
 * bytes. Each test function gets a fresh client from init, and every transfer is a blocking queued
 * invocation on the client, so the test waits for the returned result. Results are checked against
 * the files in the folder. Failed downloads must leave the caller's buffer unchanged and fail
 * quickly, unless the server stalls. The tests also check the progress-dialog steps and the status
 * reports made from download progress.
 */
#include <QtTest>
#include <QTcpServer>
#include <QTemporaryDir>
#include "QueltFtpClient.h"
#include "SignalRecorder.h"
#include "loopback_ftp_server.h"
#include "TestRegistry.h"

class TestFtpClient : public QObject
{
    Q_OBJECT
    QTemporaryDir root;
    LoopbackFtpServer server;
    // Small embedded servers lack the commands beyond the minimum of RFC 959.
    LoopbackFtpServer minimalServer;
    // Ends every download's data connection after 1000 bytes and reports the transfer complete.
    LoopbackFtpServer cuttingServer;
    // Created in init and deleted in cleanup, so no state carries over between test functions.
    QueltFtpClient *client = nullptr;

    ushort portOf(const QString &setUp)
    {
        // Any name other than "minimal" or "cutting" selects the ordinary server.
        return setUp == "minimal" ? minimalServer.port : setUp == "cutting" ? cuttingServer.port : server.port;
    }
    // A port of 0 selects the ordinary server.
    bool download(const QString &path, QByteArray *result, ushort port = 0)
    {
        bool ok = false;
        QMetaObject::invokeMethod(client, [&]() {
            ok = client->OnDownloadFile_ViaFtp("127.0.0.1", "", "", port ? port : server.port, path, result, 0, false);
        }, Qt::BlockingQueuedConnection);
        return ok;
    }
    // progressKind chooses the dialog: 0 none, 1 the main window and 2 the settings window, as
    // progressDialogSteps expects.
    bool upload(const QString &path, const QByteArray &data, uchar progressKind = 0, bool show = false,
                ushort port = 0)
    {
        bool ok = false;
        QMetaObject::invokeMethod(client, [&]() {
            ok = client->OnUploadFile_ViaFtp_FromBuffer("127.0.0.1", "", "", port ? port : server.port, path, data,
                                                        progressKind, show);
        }, Qt::BlockingQueuedConnection);
        return ok;
    }
    QByteArray fileOnServer(const QString &name)
    {
        QFile file(root.filePath(name));
        // The marker cannot equal any tested content, so a missing file fails the comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void initTestCase()
    {
        // Registers the "uint32_t" name with the meta-type system, which arguments of that type
        // need to pass through queued calls or recorded signals.
        qRegisterMetaType<uint32_t>("uint32_t");
        QVERIFY(root.isValid());
        QVERIFY2(server.start(root.path()), "pyftpdlib did not start");
        QVERIFY2(minimalServer.start(root.path(), {"--refuse", "HELP,SIZE,FEAT"}), "minimal server did not start");
        // All three servers serve the same root, so a test can write a file and then fetch it from
        // any of them.
        QVERIFY2(cuttingServer.start(root.path(), {"--cut-after", "1000"}), "cutting server did not start");
    }
    void init()
    {
        client = new QueltFtpClient;
        // The 10-second inactivity time-out keeps a hung transfer from blocking the run.
        client->SetInactivityTimeout(10000);
    }
    void cleanup() { delete client; }

    void downloadsAFile()
    {
        QByteArray content(70000, '\0');
        // The i * 7 pattern varies every byte, so a lost, repeated or reordered chunk is caught.
        for (int i = 0; i < content.size(); ++i)
            content[i] = char(i * 7);
        QFile file(root.filePath("abook.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // Starting with "old" shows the buffer is replaced, not appended to.
        QByteArray result("old");
        QVERIFY(download("abook.bin", &result));
        QCOMPARE(result, content);
    }

    void transfersWithEachServer_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<int>("size");
        QTest::newRow("ordinary") << "ordinary" << 70000;
        QTest::newRow("no HELP, SIZE or FEAT") << "minimal" << 70000;
        QTest::newRow("no HELP, SIZE or FEAT, empty file") << "minimal" << 0;
    }
    void transfersWithEachServer()
    {
        QFETCH(QString, setUp);
        QFETCH(int, size);
        QByteArray content(size, '\0');
        for (int i = 0; i < size; ++i)
            content[i] = char(i * 11 + size);
        // Each data row gets its own file name, e.g. "minimal70000.bin".
        const QString name = setUp + QString::number(size) + ".bin";
        QVERIFY(upload(name, content, 0, false, portOf(setUp)));
        QCOMPARE(fileOnServer(name), content);
        QByteArray result("old");
        QVERIFY(download(name, &result, portOf(setUp)));
        QCOMPARE(result, content);
    }

    void downloadCutShortFails()
    {
        QFile file(root.filePath("long.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, 'L'));
        file.close();
        QByteArray result("unchanged");
        // The server sends 1000 of the 3000 bytes and reports the transfer complete, yet the
        // download must fail and leave the buffer unchanged.
        QVERIFY(!download("long.bin", &result, cuttingServer.port));
        QCOMPARE(result, QByteArray("unchanged"));
    }

    void downloadsAnEmptyFile()
    {
        QFile file(root.filePath("empty.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QByteArray result("old");
        QVERIFY(download("empty.bin", &result));
        QVERIFY(result.isEmpty());
    }

    void failedDownloadsLeaveTheBufferUnchanged_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("refusedPort");
        QTest::newRow("missing file") << "missing.bin" << false;
        QTest::newRow("refused connection") << "abook.bin" << true;
        // Names with a folder part, a query, a fragment, or no name at all must be refused.
        QTest::newRow("parent folder") << "../secret" << false;
        QTest::newRow("sub folder") << "etc/passwd" << false;
        QTest::newRow("query") << "a?b" << false;
        QTest::newRow("fragment") << "a#b" << false;
        QTest::newRow("empty name") << "" << false;
    }
    void failedDownloadsLeaveTheBufferUnchanged()
    {
        QFETCH(QString, path);
        QFETCH(bool, refusedPort);
        ushort port = 0;
        if (refusedPort) {
            // The probe takes a free port and closes it when the block ends, so connecting to that
            // port is refused.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            port = probe.serverPort();
        }
        // The time-out is twice the 15-second limit checked below, so a failure that only came
        // from the time-out would fail the test.
        client->SetInactivityTimeout(30000);
        QByteArray result("unchanged");
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!download(path, &result, port));
        QCOMPARE(result, QByteArray("unchanged"));
        QVERIFY(timer.elapsed() < 15000); // fails at once, not on the time-out
    }

    void stalledServerFailsOnTheTimeout()
    {
        QTcpServer silent; // completes the connection but never greets
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // At 300 ms the stalled connection fails quickly.
        client->SetInactivityTimeout(300);
        QByteArray result("unchanged");
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!download("abook.bin", &result, silent.serverPort()));
        QVERIFY(timer.elapsed() >= 250); // a coarse timer may fire a little early
        QCOMPARE(result, QByteArray("unchanged"));
    }

    void uploadsABuffer()
    {
        QVERIFY(upload("upload.bin", QByteArray("device file bytes")));
        QCOMPARE(fileOnServer("upload.bin"), QByteArray("device file bytes"));
    }

    void uploadsALocalFileUnderItsOwnName()
    {
        QTemporaryDir local;
        QFile file(local.filePath("image.tgz"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("firmware");
        file.close();
        bool ok = false;
        QMetaObject::invokeMethod(client, [&]() {
            // The local path is given whole, and the file lands on the server under its file name,
            // "image.tgz".
            ok = client->OnUploadFile_ViaFtp("127.0.0.1", "", "", server.port, file.fileName(), 0, false);
        }, Qt::BlockingQueuedConnection);
        QVERIFY(ok);
        QCOMPARE(fileOnServer("image.tgz"), QByteArray("firmware"));
    }

    void uploadOfAMissingLocalFileFails()
    {
        bool ok = true;
        QMetaObject::invokeMethod(client, [&]() {
            // The missing file must fail even with a progress dialog requested.
            ok = client->OnUploadFile_ViaFtp("127.0.0.1", "", "", server.port, "/nonexistent/x.tgz", 1, true);
        }, Qt::BlockingQueuedConnection);
        QVERIFY(!ok);
    }

    void progressDialogSteps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mainWindowSteps");
        QTest::addColumn<int>("settingsWindowSteps");
        QTest::newRow("no dialog") << 0 << 0 << 0;
        QTest::newRow("main window") << 1 << 3 << 0;
        QTest::newRow("settings window") << 2 << 0 << 3;
    }
    void progressDialogSteps()
    {
        QFETCH(int, kind);
        QFETCH(int, mainWindowSteps);
        QFETCH(int, settingsWindowSteps);
        // The recorders count each dialog signal and keep its arguments.
        SignalRecorder mainWindow(client, &QueltFtpClient::Show_ProgramMainWindow_ProgressDialog);
        SignalRecorder settingsWindow(client, &QueltFtpClient::Show_DeviceSettingsWindow_ProgressDialog);
        QVERIFY(upload("progress.bin", "x", uchar(kind), true));
        QCOMPARE(mainWindow.count(), mainWindowSteps);
        QCOMPARE(settingsWindow.count(), settingsWindowSteps);
        if (mainWindowSteps) {
            const QList<QList<QVariant>> steps = mainWindow.calls();
            // The first step carries the text in argument 3 and 10 in argument 6, the second step
            // 90, and the third step has false as its first argument.
            QCOMPARE(steps.at(0).at(3).toString(), QString("Writing Settings.."));
            QCOMPARE(steps.at(0).at(6).toUInt(), 10u);
            QCOMPARE(steps.at(1).at(6).toUInt(), 90u);
            QCOMPARE(steps.at(2).at(0).toBool(), false);
        }
    }

    void progressReports_data()
    {
        QTest::addColumn<qlonglong>("done");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<bool>("delayed");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("complete");
        // Nothing is reported at once for unknown size with nothing yet; the single report comes
        // later with -1, -1 and both flags true.
        QTest::newRow("size unknown, nothing yet") << -1LL << -1LL << true << -1 << -1 << true;
        QTest::newRow("size unknown") << 100LL << -1LL << false << 0 << 0 << false;
        QTest::newRow("complete") << 400LL << 400LL << true << 400 << 400 << true;
        // 100 of 400 reports at once with a = 400 (the total) and b = 100 (the bytes done), not
        // complete.
        QTest::newRow("partial") << 100LL << 400LL << false << 400 << 100 << false;
    }
    void progressReports()
    {
        QFETCH(qlonglong, done);
        QFETCH(qlonglong, total);
        QFETCH(bool, delayed);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, complete);
        SignalRecorder status(client, &QueltFtpClient::UpdateDeviceProcess_NewStatus);
        QMetaObject::invokeMethod(client, [&]() { client->OnDownloadProgress(done, total); },
                                  Qt::BlockingQueuedConnection);
        QCOMPARE(status.count(), delayed ? 0 : 1);
        if (delayed)
            QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, 30000);
        const QList<QVariant> reported = status.calls().at(0);
        QCOMPARE(reported.at(1).toInt(), a);
        QCOMPARE(reported.at(2).toInt(), b);
        // Arguments 6 and 7 are both true only when the transfer counts as complete.
        QCOMPARE(reported.at(6).toBool(), complete);
        QCOMPARE(reported.at(7).toBool(), complete);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestFtpClient)
#include "tst_ftp_client.moc"
