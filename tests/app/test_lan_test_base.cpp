#include "test_lan_test_base.h"

#include "MissingFacility.h"

#include <QtTest>

void TestLanTestBase::initTestCase()
{
    QString reason;
    if (!TestLanBench::available(&reason))
        SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
    place = std::make_unique<StartupTestPlace>();
    QVERIFY2(lan.start(siteJson(), &reason), qPrintable(reason));
    prepareCases();
}

void TestLanTestBase::cleanupTestCase()
{
    endSharedProgram(shared);
    endCases();
    lan.stop();
}
