/*
 * Carries the test class through its lifetime: skip without a test LAN, start the site and cases,
 * then tear down in reverse; each case's reset releases the shared listing before resetting every
 * simulated device.
 */
#include "test_lan_test_base.h"

#include "MissingFacility.h"

#include <QRegularExpression>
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

void TestLanTestBase::startFromTheSite()
{
    if (shared)
        releaseListedDevices(shared->window());
    // A failed release check has already failed the case, so the simulator is not reset.
    if (QTest::currentTestFailed())
        return;
    // Counting lines before the control keeps an earlier "OK" from matching this reset's answer.
    const int from = lan.lines().size();
    lan.control("reset *");
    QVERIFY(lan.waitForLine(QRegularExpression("^OK "), 30000, from).hasMatch());
}
