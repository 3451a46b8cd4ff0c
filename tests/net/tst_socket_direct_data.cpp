/*
 * Calls QueltNetworkSocket slots on a worker that has no client started. The data-available query
 * returns false, and the data read reports a length of 0. The enable and disable slots each print
 * a debug line. Each call goes through invokeMethod with BlockingQueuedConnection, so it runs in
 * the socket object's thread while the test waits for it.
 */
#include <QtTest>
#include <QMutex>
#include <QWaitCondition>
#include "Command.h"
#include "QueltDevices.h"
#include "QueltNetworkSocket.h"
#include "TestRegistry.h"

// The direct-read slots of the socket worker, before any card is bound.
class TestSocketDirectData : public QObject
{
    Q_OBJECT
    QueltDevices registry;
    Command reply;
    Command lastSent;
    QWaitCondition condition;
    QMutex mutex;

private slots:
    void withoutAClientNothingIsPending()
    {
        QueltNetworkSocket socket(&registry, &reply, &lastSent, &condition, &mutex);
        // Both start opposite to the expected results, so passing shows that the calls wrote them.
        bool available = true;
        int length = -1;
        unsigned char buffer[16] = {};
        QMetaObject::invokeMethod(&socket, [&]() {
            available = socket.OnSocketDataAvailable();
            socket.OnGetSocketAvailableData(buffer, &length);
        }, Qt::BlockingQueuedConnection);
        QVERIFY(!available);
        QCOMPARE(length, 0);
    }

    void enableAndDisableAreLogged()
    {
        QueltNetworkSocket socket(&registry, &reply, &lastSent, &condition, &mutex);
        // The test expects exactly these debug lines and keeps them out of the log.
        QTest::ignoreMessage(QtDebugMsg, "QueltNetworkSocket::OnEnableDataReceivedSlot()");
        QTest::ignoreMessage(QtDebugMsg, "QueltNetworkSocket::OnDisableDataReceivedSlot()");
        QMetaObject::invokeMethod(&socket, [&]() {
            socket.OnEnableDataReceivedSlot();
            socket.OnDisableDataReceivedSlot();
        }, Qt::BlockingQueuedConnection);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestSocketDirectData)
#include "tst_socket_direct_data.moc"
