#include <QtTest>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <memory>

#include "WindowCallGate.h"
#include "TestRegistry.h"

// The gate of the shut-down: once closed, queued calls to widgets are dropped, a worker blocked on
// one goes on with an empty answer, and queued calls to other objects still run.
class TestWindowCallGate : public QObject
{
    Q_OBJECT

    // A worker thread's blocking call to the receiver, as the engine's blocking signals make; its
    // answer once the call has returned.
    struct BlockingCall
    {
        std::atomic<bool> returned{false};
        bool answer = false;
        std::unique_ptr<QThread> worker;

        explicit BlockingCall(QObject *receiver)
            : worker(QThread::create([this, receiver] {
                  QMetaObject::invokeMethod(receiver, [] { return true; }, Qt::BlockingQueuedConnection, &answer);
                  returned = true;
              }))
        {
            worker->start();
        }
        ~BlockingCall() { worker->wait(); }
    };

private slots:
    void queuedCallsReachTheWidgetsUntilTheGateCloses()
    {
        QWidget window;
        QObject other;
        WindowCallGate gate;
        int windowCalls = 0;
        int otherCalls = 0;
        const auto callBoth = [&] {
            QMetaObject::invokeMethod(&window, [&] { ++windowCalls; }, Qt::QueuedConnection);
            QMetaObject::invokeMethod(&other, [&] { ++otherCalls; }, Qt::QueuedConnection);
        };
        callBoth();
        QTRY_COMPARE_WITH_TIMEOUT(otherCalls, 1, 30000);
        QCOMPARE(windowCalls, 1);

        // Calls already on their way when the gate closes are dropped too.
        callBoth();
        gate.Close();
        QTRY_COMPARE_WITH_TIMEOUT(otherCalls, 2, 30000);
        QCOMPARE(windowCalls, 1);
    }

    void aWorkerBlockedOnAWidgetGoesOnWithAnEmptyAnswer()
    {
        QWidget window;
        QObject other;
        WindowCallGate gate;
        gate.Close();
        BlockingCall toWindow(&window);
        BlockingCall toOther(&other);
        QTRY_VERIFY_WITH_TIMEOUT(toWindow.returned && toOther.returned, 30000);
        QVERIFY(!toWindow.answer);
        QVERIFY(toOther.answer);
    }
};

CORDANE_TEST_MAIN(TestWindowCallGate)
#include "tst_window_call_gate.moc"
