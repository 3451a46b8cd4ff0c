#include "FtpTransfer.h"
#include "loopback_ftp_server.h"

#include <QTemporaryDir>
#include <QtTest>
#include <curl/curl.h>
#include "TestRegistry.h"

// Failed libcurl calls of an FTP transfer, against a real server on loopback that lets anyone in.
class TestFtpTransfer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir root;
    LoopbackFtpServer server;

    // Longer than any text libcurl takes as an option.
    static QString beyondLibcurlLimit() { return QString(8 * 1024 * 1024 + 1, QLatin1Char('u')); }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        QVERIFY2(server.start(root.path()), "pyftpdlib did not start");
        QFile file(root.filePath("present.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("device file");
    }

    // A refused user name or password never falls back to the anonymous login the server allows.
    void refusedOptionFailsTheTransfer_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("download, user name") << false << beyondLibcurlLimit() << QString("secret");
        QTest::newRow("upload, user name") << true << beyondLibcurlLimit() << QString("secret");
        QTest::newRow("download, password") << false << QString("anonymous") << beyondLibcurlLimit();
    }

    void refusedOptionFailsTheTransfer()
    {
        QFETCH(bool, upload);
        QFETCH(QString, user);
        QFETCH(QString, password);
        FtpTransfer transfer("127.0.0.1", server.port, upload ? "sent.bin" : "present.bin", user, password);
        QByteArray received("unchanged");
        const bool done = upload ? transfer.Upload("bytes") : transfer.Download(&received);
        QVERIFY(!done);
        QCOMPARE(transfer.ErrorText(), QString::fromLatin1(curl_easy_strerror(CURLE_BAD_FUNCTION_ARGUMENT)));
        QCOMPARE(received, QByteArray("unchanged"));
        QVERIFY(!QFile::exists(root.filePath("sent.bin")));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestFtpTransfer)
#include "tst_ftp_transfer.moc"
