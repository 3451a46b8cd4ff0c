/*
 * Starts the LAN bench with one model-27 device holding users_table and waits until the bench
 * reports an FTP server on the device's address. Files then move through that server with a Python
 * ftplib script run as a child process. Each upload is checked against the bench's own report of
 * the device's file, fetched with a control line, and paths climbing above the device's folder
 * must fail to download.
 */
#include <QtTest>
#include "MissingFacility.h"
#include "TestLanBench.h"

#include <QProcess>
#include "TestRegistry.h"

// The FTP-class devices of the simulator serve their files with a real FTP server on the LAN,
// checked with Python's ftplib as the client.
class TestDeviceSimFtp : public QObject
{
    Q_OBJECT

    TestLanBench bench;

    // True when the transfer ended without error; a download fills the bytes.
    static bool transfer(const QString &address, const QString &path, QByteArray *bytes, bool upload)
    {
        // Takes the mode, host and path from argv, logs in anonymously on port 1002, writes a
        // download to stdout and uploads from stdin. Any ftplib exception ends the script with a
        // nonzero exit code, so transfer returns false.
        static const char *const client = R"(
import ftplib, io, sys
mode, host, path = sys.argv[1:4]
ftp = ftplib.FTP()
ftp.connect(host, 1002, timeout=60)
ftp.login()
if mode == "get":
    data = bytearray()
    ftp.retrbinary("RETR " + path, data.extend)
    sys.stdout.buffer.write(data)
else:
    ftp.storbinary("STOR " + path, io.BytesIO(sys.stdin.buffer.read()))
ftp.quit()
)";
        QProcess python;
        // The interpreter comes from the CORDANE_PYTHON macro, and the script is passed inline
        // with -c.
        python.start(QStringLiteral(CORDANE_PYTHON), {"-c", client, upload ? "put" : "get", address, path});
        if (upload)
            python.write(*bytes);
        // For an upload, closing stdin ends the script's stdin read after the bytes written above.
        python.closeWriteChannel();
        // The server process may still be starting on a loaded machine: generous waits.
        if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
            return false;
        if (!upload)
            *bytes = python.readAllStandardOutput();
        return true;
    }
    QByteArray deviceFile(const QString &name)
    {
        // Only lines after the request count, so an earlier FILE line for the same name cannot
        // match.
        const int from = bench.lines().size();
        bench.control(QStringLiteral("file 27 ") + name);
        const QRegularExpressionMatch match =
            bench.waitForLine(QRegularExpression(QStringLiteral("^FILE \\S+ %1 ([0-9a-f]*)$").arg(name)), 30000, from);
        // When no matching line arrives within 30 s, the capture is empty and so is the result.
        return QByteArray::fromHex(match.captured(1).toLatin1());
    }

private slots:
    void initTestCase()
    {
        QString reason;
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        QVERIFY2(bench.start(R"({"devices": [{"model": 27, "mac": "02:00:00:00:00:27", "id": 27, "ip": "172.20.0.27",
                                 "files": [{"name": "users_table", "text": "first version"}]}]})",
                             &reason),
                 qPrintable(reason));
        // Transfers start only once the bench reports the server on the device's address.
        QVERIFY(bench.waitForLine(QRegularExpression("ftp-server 172\\.20\\.0\\.27$"), 30000).hasMatch());
    }

    void cleanupTestCase()
    {
        bench.stop();
    }

    void anonymousReadAndWriteInTheDeviceFolder()
    {
        QByteArray bytes;
        QVERIFY(transfer("172.20.0.27", "users_table", &bytes, false));
        // The text file downloads as 14 bytes: "first version" plus a terminating zero.
        QCOMPARE(bytes, QByteArray("first version", 14));

        bytes = "second version";
        // An upload replaces the existing file.
        QVERIFY(transfer("172.20.0.27", "users_table", &bytes, true));
        QCOMPARE(deviceFile("users_table"), QByteArray("second version"));

        bytes = "firmware";
        // An upload under a new name creates that file too.
        QVERIFY(transfer("172.20.0.27", "update.tgz", &bytes, true));
        QCOMPARE(deviceFile("update.tgz"), QByteArray("firmware"));
    }

    void nothingOutsideTheDeviceFolder()
    {
        QByteArray bytes;
        // A relative path and an absolute one, both climbing above the folder, must fail to
        // download.
        QVERIFY(!transfer("172.20.0.27", "../../site.json", &bytes, false));
        QVERIFY(!transfer("172.20.0.27", "/../../site.json", &bytes, false));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestDeviceSimFtp)
#include "tst_devicesim_ftp.moc"
