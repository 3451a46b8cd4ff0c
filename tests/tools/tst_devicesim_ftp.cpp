#include <QtTest>
#include "TestLanBench.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

// The FTP-class devices of the simulator serve their files with a real FTP server on the LAN.
class TestDeviceSimFtp : public QObject
{
    Q_OBJECT

    TestLanBench bench;

    static QUrl url(const QString &address, const QString &path)
    {
        QUrl location(QStringLiteral("ftp://%1/%2").arg(address, path));
        location.setPort(1002);
        return location;
    }
    // True when the transfer ended without error; a download fills the bytes.
    static bool transfer(QNetworkAccessManager &network, const QUrl &location, QByteArray *bytes, bool upload)
    {
        QNetworkReply *reply = upload ? network.put(QNetworkRequest(location), *bytes)
                                      : network.get(QNetworkRequest(location));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!finished.wait(10000))
            return false;
        const bool ok = reply->error() == QNetworkReply::NoError;
        if (ok && !upload)
            *bytes = reply->readAll();
        reply->deleteLater();
        return ok;
    }
    QByteArray deviceFile(const QString &name)
    {
        const int from = bench.lines().size();
        bench.control(QStringLiteral("file 27 ") + name);
        const QRegularExpressionMatch match =
            bench.waitForLine(QRegularExpression(QStringLiteral("^FILE \\S+ %1 ([0-9a-f]*)$").arg(name)), 3000, from);
        return QByteArray::fromHex(match.captured(1).toLatin1());
    }

private slots:
    void initTestCase()
    {
        QString reason;
        if (!TestLanBench::available(&reason))
            QSKIP(qPrintable(reason));
        QVERIFY2(bench.start(R"({"devices": [{"model": 27, "mac": "02:00:00:00:00:27", "id": 27, "ip": "172.20.0.27",
                                 "files": [{"name": "users_table", "text": "first version"}]}]})",
                             &reason),
                 qPrintable(reason));
        QVERIFY(bench.waitForLine(QRegularExpression("ftp-server 172\\.20\\.0\\.27$"), 10000).hasMatch());
    }

    void cleanupTestCase()
    {
        bench.stop();
    }

    void anonymousReadAndWriteInTheDeviceFolder()
    {
        QNetworkAccessManager network;
        QByteArray bytes;
        QVERIFY(transfer(network, url("172.20.0.27", "users_table"), &bytes, false));
        QCOMPARE(bytes, QByteArray("first version", 14));

        bytes = "second version";
        QVERIFY(transfer(network, url("172.20.0.27", "users_table"), &bytes, true));
        QCOMPARE(deviceFile("users_table"), QByteArray("second version"));

        bytes = "firmware";
        QVERIFY(transfer(network, url("172.20.0.27", "update.tgz"), &bytes, true));
        QCOMPARE(deviceFile("update.tgz"), QByteArray("firmware"));
    }

    void nothingOutsideTheDeviceFolder()
    {
        QNetworkAccessManager network;
        QByteArray bytes;
        QVERIFY(!transfer(network, url("172.20.0.27", "../../site.json"), &bytes, false));
        QVERIFY(!transfer(network, url("172.20.0.27", "%2E%2E/%2E%2E/site.json"), &bytes, false));
    }
};

QTEST_GUILESS_MAIN(TestDeviceSimFtp)
#include "tst_devicesim_ftp.moc"
