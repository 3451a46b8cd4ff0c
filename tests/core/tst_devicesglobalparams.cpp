/*
 * Checks that the calling and ringing time setters keep only the low 16 bits of an int: 70000
 * becomes 70000 - 65536 = 4464, and -1 becomes 65535.
 */
#include <QtTest>
#include "devicesglobalparams.h"
#include "TestRegistry.h"

class TestDevicesGlobalParams : public QObject
{
    Q_OBJECT
private slots:
    void lowSixteenBitsKept_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("60") << 60 << 60;
        QTest::newRow("65535") << 65535 << 65535;
        QTest::newRow("70000") << 70000 << 4464;
        QTest::newRow("65536") << 65536 << 0;
        QTest::newRow("-1") << -1 << 65535;
    }
    void lowSixteenBitsKept()
    {
        QFETCH(int, value);
        QFETCH(int, stored);
        DevicesGlobalParams params;
        params.Set_CallingMaxTime(value);
        params.Set_RingingMaxTime(value + 1);
        QCOMPARE(int(params.Get_CallingMaxTime()), stored);
        // Ringing is set to value + 1, so the mask keeps the expectation right when that wraps:
        // value 65535 gives ringing 65536, which is stored as 0.
        QCOMPARE(int(params.Get_RingingMaxTime()), (stored + 1) & 0xFFFF);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestDevicesGlobalParams)
#include "tst_devicesglobalparams.moc"
