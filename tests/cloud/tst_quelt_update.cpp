/*
 * Tests the version check of QueltUpdate in two ways. ParseProductsList is called directly on XML
 * texts, and whole QueltUpdate objects are built against the shared local CloudPeer, whose
 * scripted answer to the "products" operation decides what each check sees. A message handler
 * copies every debug line into a list that tests drain with takeLog, so the lines a check prints
 * can be compared. initTestCase must run first: it registers the Rows type carried by the signal,
 * starts the peer, and shortens the client time-out and the retry interval. Qt Test runs the slots
 * in declaration order, so threadJoinedAtExit, which raises the time-out override, runs after the
 * other checks.
 */
#include "QueltUpdate.h"
#include "cloud_peer.h"

#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QtTest>
#include "SignalRecorder.h"
#include "TestRegistry.h"

using Rows = QVector<quelt_update__product_last_version_row>;

namespace {

// Debug lines of every thread, kept while a test watches them.
QMutex logMutex;
// Filled from any thread through keepMessage and emptied by takeLog, always under logMutex.
QStringList logLines;
// Set from the return value of qInstallMessageHandler in initTestCase, and put back in
// cleanupTestCase.
QtMessageHandler previousHandler = nullptr;

// The lock is held in its own block and released before forwarding, so the previous handler never
// runs while logMutex is held. Printing therefore still works while the lines are being collected.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker lock(&logMutex);
        logLines << text;
    }
    previousHandler(type, context, text);
}

// Swapping leaves logLines empty, so each call returns only the lines printed since the previous
// call. Tests call it before building a QueltUpdate to drop older output.
QStringList takeLog()
{
    QMutexLocker lock(&logMutex);
    QStringList taken;
    taken.swap(logLines);
    return taken;
}

// Writes each row as "model a.b.c" from version[0], [1] and [2]. For example, check expects "Quelt
// Cordane 0.6.2" for the text "2.6.0", so the three parts are stored in the reverse of their
// written order.
QStringList rowTexts(const Rows &rows)
{
    QStringList texts;
    for (const auto &row : rows)
        texts << QString("%1 %2.%3.%4").arg(row.model).arg(row.version[0]).arg(row.version[1]).arg(row.version[2]);
    return texts;
}

// The root must be spelled exactly "Products": the lower-case root row in parse_data makes
// ParseProductsList return false.
QByteArray products(const QByteArray &inner)
{
    return "<?xml version=\"1.0\"?><Products>" + inner + "</Products>";
}

QByteArray product(const QByteArray &model, const QByteArray &version)
{
    return "<Product><Model>" + model + "</Model><Version>" + version + "</Version></Product>";
}

} // namespace

// The online version check against our local peer, and its reading of the products list.
class TestQueltUpdate : public QObject
{
    Q_OBJECT

private:
    // A check asks the probe, then the service, each within the client's time-out.
    static constexpr int CheckWaitMs = 2 * CloudPeer::AnswerTimeoutMs;

    // One peer serves every test function. Each test first clears it with control("clear") and
    // then scripts its own "products" answer.
    CloudPeer peer;

    // A bool added to an int counts as 0 or 1, so found is the number of matching requests.
    int countOf(const QList<PeerRequest> &requests, const QString &operation)
    {
        int found = 0;
        for (const PeerRequest &request : requests)
            found += request.operation == operation;
        return found;
    }

private slots:
    void initTestCase()
    {
        // The signal's argument reaches SignalRecorder as a QVariant and is read back with
        // value<Rows>(), so the type must be registered before any QueltUpdate exists.
        qRegisterMetaType<Rows>("QVector<quelt_update__product_last_version_row>");
        QVERIFY(peer.start());
        QueltCloudClient::SetTimeoutOverride(CloudPeer::AnswerTimeoutMs);
        // A 300 ms retry interval lets retriesUntilAnswered see several attempts, and lets the
        // one-second waits in check catch a retry that should not happen.
        QueltUpdate::SetRetryInterval(300);
        previousHandler = qInstallMessageHandler(keepMessage);
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    // The rows show these rules. Model and Version may come in either order. Each Version makes a
    // pair with the model. A Product without a Version gives nothing. Products nested in other
    // elements, and unknown children such as Date, are skipped. Malformed XML after some complete
    // products still returns true with the pairs read before the break.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("two products") << products(product("Pado", "1.2.3") + product("Kebo", "2.0.0")) << true
                                      << QStringList({"Pado=1.2.3", "Kebo=2.0.0"});
        QTest::newRow("version before model")
            << products("<Product><Version>3.1.0</Version><Model>Pafe</Model></Product>") << true
            << QStringList({"Pafe=3.1.0"});
        QTest::newRow("second version") << products("<Product><Model>Pava</Model><Version>1.0.0</Version>"
                                                    "<Version>1.1.0</Version></Product>")
                                        << true << QStringList({"Pava=1.0.0", "Pava=1.1.0"});
        QTest::newRow("without version") << products("<Product><Model>Pava</Model></Product>") << true << QStringList();
        QTest::newRow("other elements skipped")
            << products("<Notice><Product><Model>X</Model><Version>9.9.9</Version></Product></Notice>"
                        "<Product><Date>today</Date>" "<Model>Corv</Model><Version>1.0.0</Version></Product>")
            << true << QStringList({"Corv=1.0.0"});
        QTest::newRow("empty list") << products("") << true << QStringList();
        QTest::newRow("lower-case root") << QByteArray("<products>" + product("Pado", "1.0.0") + "</products>")
                                         << false << QStringList();
        QTest::newRow("html page") << QByteArray("<html><body>busy</body></html>") << false << QStringList();
        QTest::newRow("empty body") << QByteArray() << false << QStringList();
        QTest::newRow("broken after a pair")
            << QByteArray("<Products>" + product("Pado", "1.0.0") + "<Product><Model>Kenu<b/></Model>"
                          "<Version>1.0.0</Version></Product>" + product("Pafe", "2.0.0") + "</Products>")
            << true << QStringList({"Pado=1.0.0"});
        QTest::newRow("cut short") << QByteArray("<Products>" + product("Tarm", "4.5.6") + "<Product><Model>Pa")
                                   << true << QStringList({"Tarm=4.5.6"});
    }

    void parse()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, result);
        QFETCH(QStringList, pairs);
        // The lists start with "stale" and the count with 77. Matching pairs and count then prove
        // that ParseProductsList replaces the outputs, even when it returns false.
        QStringList models = {"stale"};
        QStringList versions = {"stale"};
        unsigned count = 77;
        QCOMPARE(QueltUpdate::ParseProductsList(document, &models, &versions, &count), result);
        QStringList joined;
        // Stops at the shorter list; the next compare makes sure both lists have the same length.
        for (int i = 0; i < models.size() && i < versions.size(); ++i)
            joined << models[i] + "=" + versions[i];
        QCOMPARE(joined, pairs);
        QCOMPARE(models.size(), versions.size());
        QCOMPARE(int(count), pairs.size());
    }

    // The rows show these rules. Versions need three numeric parts, each below 256, and each bad
    // version prints "VERSIONE SW ERRATA". Pemo comes back as PemoV. HolmTesk is dropped silently,
    // while Zeta and lower-case pado print the unsupported-model line, with two spaces. An empty
    // list still signals once, and a text that fails to parse never signals.
    void check_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("signalCount");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("program and devices")
            << products(product("Quelt Cordane", "2.6.0") + product("Pemo", "2.1.0") + product("Kebo", "1.0.0") +
                        product("Kebo", "1.1.0"))
            << 1 << QStringList({"Quelt Cordane 0.6.2", "PemoV 0.1.2", "Kebo 0.0.1", "Kebo 0.1.1"}) << QStringList();
        QTest::newRow("bad versions") << products(product("Pado", "1.2") + product("Pado", "1.2.3.4") +
                                                  product("Pado", "1.256.0") + product("Pado", "1..0") +
                                                  product("Pado", "a.b.c") + product("Pafe", "3.0.1"))
                                      << 1 << QStringList({"Pafe 1.0.3"})
                                      << QStringList(QVector<QString>(5, "VERSIONE SW ERRATA").toList());
        QTest::newRow("ignored and unknown")
            << products(product("HolmTesk", "1.0.0") + product("Zeta", "1.0.0") + product("Omega", "x") +
                        product("pado", "1.0.0"))
            << 1 << QStringList()
            << QStringList({"MODELLO NON SUPPORTATO:  Zeta", "VERSIONE SW ERRATA", "MODELLO NON SUPPORTATO:  pado"});
        QTest::newRow("empty list") << products("") << 1 << QStringList() << QStringList();
        QTest::newRow("not a products list") << QByteArray("<products/>") << 0 << QStringList() << QStringList();
    }

    // One check with an answer: the rows, its debug lines, a single signal and no later check.
    void check()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, signalCount);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, lines);
        // Reset the peer, make it reachable and script the answer, then drain older requests and
        // log lines so that only this check's traffic is counted.
        QVERIFY(peer.control("clear"));
        peer.reachInternet(true);
        QVERIFY(peer.script("products", 200, document, "answer"));
        peer.takeRequests();
        takeLog();

        // The constructor starts the check by itself; no call is made on update afterwards.
        auto *update = new QueltUpdate(nullptr);
        SignalRecorder received(update, &QueltUpdate::QueltUpdate__CurrentSwVersionsReceivedFromServer);
        int asked = 0;
        // takeRequests empties the peer's list, so the count is added up over the QTRY retries. It
        // must then be exactly one request.
        QTRY_VERIFY_WITH_TIMEOUT((asked += countOf(peer.takeRequests(), "products")) > 0, CheckWaitMs);
        QCOMPARE(asked, 1);
        if (signalCount)
            QTRY_COMPARE_WITH_TIMEOUT(received.count(), signalCount, CheckWaitMs);
        // One second is longer than the 300 ms retry interval, so any second attempt or second
        // signal would show up in the compares that follow.
        QTest::qWait(1000);
        QCOMPARE(received.count(), signalCount);
        if (signalCount)
            QCOMPARE(rowTexts(received.calls().first().first().value<Rows>()), rows);
        QCOMPARE(countOf(peer.takeRequests(), "products"), 0);
        QStringList checkLines;
        // "NO ANSWER" is kept as well, so an unanswered attempt during an answered check would
        // make the compare fail.
        for (const QString &line : takeLog())
            if (line.startsWith("VERSIONE") || line.startsWith("MODELLO") || line == "NO ANSWER")
                checkLines << line;
        QCOMPARE(checkLines, lines);
        delete update;
    }

    // Without an answer the check comes back until the service answers, then signals once.
    void retriesUntilAnswered()
    {
        QVERIFY(peer.control("clear"));
        // With the internet unreachable, every attempt prints "NO ANSWER". Two such lines show
        // that the check is repeated.
        peer.reachInternet(false);
        QVERIFY(peer.script("products", 200, products(product("Pado", "1.0.0")), "answer"));
        takeLog();
        auto *update = new QueltUpdate(nullptr);
        SignalRecorder received(update, &QueltUpdate::QueltUpdate__CurrentSwVersionsReceivedFromServer);
        int unanswered = 0;
        // Each unanswered attempt may use up to the full check wait plus the retry interval, so
        // two attempts get twice CheckWaitMs.
        QTRY_VERIFY2_WITH_TIMEOUT((unanswered += takeLog().count("NO ANSWER")) >= 2, "the check did not come back",
                                  2 * CheckWaitMs);
        QCOMPARE(received.count(), 0);
        // The 404 is scripted before the internet comes back, so the first request that reaches
        // the service gets it. A 404 must not raise the signal.
        QVERIFY(peer.script("products", 404, "gone", "answer"));
        peer.reachInternet(true);
        int asked = 0;
        QTRY_VERIFY_WITH_TIMEOUT((asked += countOf(peer.takeRequests(), "products")) > 0, CheckWaitMs);
        QCOMPARE(received.count(), 0);
        // Scripted only after the 404 request was seen, so a later retry is the one that gets the
        // products list.
        QVERIFY(peer.script("products", 200, products(product("Pado", "1.0.0")), "answer"));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, CheckWaitMs);
        // 800 ms covers more than two retry intervals, during which no second signal may arrive.
        QTest::qWait(800);
        QCOMPARE(received.count(), 1);
        QCOMPARE(rowTexts(received.calls().first().first().value<Rows>()), QStringList({"Pado 0.0.1"}));
        delete update;
    }

    // Destruction quits and joins the worker thread, also while a check waits for the service.
    void threadJoinedAtExit()
    {
        // The longer time-out keeps the check waiting on the silent peer while update is deleted.
        QueltCloudClient::SetTimeoutOverride(CloudPeer::TimeOutCaseMs);
        QVERIFY(peer.control("clear"));
        peer.reachInternet(true);
        QVERIFY(peer.script("products", 0, QByteArray(), "silent"));
        peer.takeRequests();
        auto *update = new QueltUpdate(nullptr);
        // A QPointer becomes null when the QThread object is destroyed, which the final QVERIFY
        // uses to show that destruction removed the worker.
        QPointer<QThread> worker = update->thread();
        // The object lives in its own thread, not the test thread.
        QVERIFY(worker != QThread::currentThread());
        int asked = 0;
        QTRY_VERIFY_WITH_TIMEOUT((asked += countOf(peer.takeRequests(), "products")) > 0, CheckWaitMs);
        QCOMPARE(asked, 1);
        delete update;
        QVERIFY(worker.isNull());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltUpdate)
#include "tst_quelt_update.moc"
