#include "CloudHttpExchange.h"

#include <QtTest>
#include <curl/curl.h>
#include "TestRegistry.h"

// A request whose set-up libcurl refuses ends with libcurl's own text, before anything is sent.
class TestCloudHttpExchange : public QObject
{
    Q_OBJECT

private:
    // Longer than any text or data libcurl takes as an option.
    static QByteArray beyondLibcurlLimit() { return QByteArray(8 * 1024 * 1024 + 1, 'a'); }

private slots:
    void refusedOptionFailsTheRequest_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QByteArray>("caBundle");
        // A closed loopback port: nothing would answer were the request sent anyway.
        QTest::newRow("address") << QUrl("https://127.0.0.1:1/?" + beyondLibcurlLimit()) << QByteArray();
        QTest::newRow("authorities") << QUrl("https://127.0.0.1:1/") << beyondLibcurlLimit();
    }

    void refusedOptionFailsTheRequest()
    {
        QFETCH(QUrl, url);
        QFETCH(QByteArray, caBundle);
        CloudHttpExchange exchange(url);
        exchange.SetCaBundle(caBundle);
        QCOMPARE(int(exchange.Run(30000)), int(CloudHttpExchange::Outcome::NetworkError));
        QCOMPARE(exchange.ErrorText(), QString::fromLatin1(curl_easy_strerror(CURLE_BAD_FUNCTION_ARGUMENT)));
        QVERIFY(exchange.Body().isEmpty());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestCloudHttpExchange)
#include "tst_cloud_http_exchange.moc"
