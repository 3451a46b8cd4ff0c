#include "CloudHttpExchange.h"
#include "QueltCloudClient.h"
#include "QueltUpdate.h"
#include "silent_name_place.h"

#include <QElapsedTimer>
#include <QtTest>
#include "TestRegistry.h"

// Cloud requests where the name server never answers: each returns on its time-out while its
// thread goes on handling events, and shut-down does not wait for the lookup.
class TestCloudSilentNameServer : public QObject
{
    Q_OBJECT

private:
    SilentNamePlace place{"tst_cloud_silent_name_server"};

    // The time-out's bound: its own time plus a fraction of a second.
    static constexpr int PromptMs = 1000;

private slots:
    void requestReturnsOnItsTimeOut_data()
    {
        QTest::addColumn<bool>("form");
        QTest::newRow("GET") << false;
        QTest::newRow("form POST") << true;
    }

    void requestReturnsOnItsTimeOut()
    {
        ENTER_CHILD_PLACE(place);
        QFETCH(bool, form);
        const int timeoutMs = 2000;
        CloudHttpExchange exchange(QUrl("https://service.cordane.test/products"));
        if (form)
            exchange.SetForm({{"operation", QByteArray(), "login", QByteArray()}});
        QElapsedTimer clock;
        qint64 lastEvent = 0;
        qint64 longestGap = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] {
            longestGap = qMax(longestGap, clock.elapsed() - lastEvent);
            lastEvent = clock.elapsed();
        });
        ticker.start(20);
        clock.start();
        const CloudHttpExchange::Outcome outcome = exchange.Run(timeoutMs);
        const qint64 took = clock.elapsed();
        longestGap = qMax(longestGap, took - lastEvent);
        QCOMPARE(int(outcome), int(CloudHttpExchange::Outcome::TimedOut));
        QVERIFY2(place.queries() > 0, "the request never asked the name server");
        QVERIFY2(took < timeoutMs + PromptMs, qPrintable(QString("returned after %1 ms").arg(took)));
        QVERIFY2(longestGap < PromptMs, qPrintable(QString("no event for %1 ms").arg(longestGap)));
        QCOMPARE(exchange.ErrorText(), QString("no answer from service.cordane.test within 2000 ms"));
        QVERIFY(exchange.Body().isEmpty());
    }

    // The program ends while the version check's first request waits for its lookup.
    void versionCheckEndsWithoutTheLookup()
    {
        ENTER_CHILD_PLACE(place);
        qputenv("CORDANE_CLOUD_HOST", "service.cordane.test");
        qputenv("CORDANE_CLOUD_PROBE_URL", "http://probe.cordane.test/");
        QueltCloudClient::SetTimeoutOverride(SilentNamePlace::LookupSeconds * 1000 / 2);
        auto *update = new QueltUpdate(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(place.queries() > 0, 30000);
        QElapsedTimer clock;
        clock.start();
        delete update;
        const qint64 took = clock.elapsed();
        QVERIFY2(took < PromptMs, qPrintable(QString("shut-down took %1 ms").arg(took)));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestCloudSilentNameServer)
#include "tst_cloud_silent_name_server.moc"
