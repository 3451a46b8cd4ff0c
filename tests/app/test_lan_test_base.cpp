#include "test_lan_test_base.h"

#include "MissingFacility.h"

#include <QtTest>

bool TestLanTestBase::startLan(const QByteArray &siteJson)
{
    bool started = false;
    // QtTest's macros end the function they stand in: this one.
    [&] {
        QString reason;
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        place = std::make_unique<StartupTestPlace>();
        QVERIFY2(lan.start(siteJson, &reason), qPrintable(reason));
        started = true;
    }();
    return started;
}

void TestLanTestBase::stopLan()
{
    endSharedProgram(shared);
    lan.stop();
}
