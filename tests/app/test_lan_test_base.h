#ifndef TEST_LAN_TEST_BASE_H
#define TEST_LAN_TEST_BASE_H

#include <QByteArray>
#include <QObject>
#include <memory>

#include "TestLanBench.h"
#include "startup_test_support.h"
#include "test_lan_program.h"

// The base of a test class that runs the program on the test LAN. Its initTestCase starts the
// place and the test LAN with the class's site, then prepareCases(); its cleanupTestCase ends the
// shared program, if one runs (its exit code must be 0), then endCases(), then removes the LAN.
// A derived class declares neither slot.
class TestLanTestBase : public QObject
{
    Q_OBJECT

protected:
    // The program's folders and single-instance key.
    std::unique_ptr<StartupTestPlace> place;
    TestLanBench lan;
    // The program the cases share, where a class starts one for all of its cases.
    std::unique_ptr<TestLanProgram> shared;

    // A case's start from the site as described: the shared program lists no device and every
    // simulated device holds its site image and files again.
    void startFromTheSite();

private:
    // The devices of the simulated site.
    virtual QByteArray siteJson() const = 0;
    // What the cases share beyond the test LAN, made once it runs (a failed check ends the test
    // class); nothing by default. Not called when the machine cannot make a test LAN or the LAN
    // did not start.
    virtual void prepareCases() {}
    // Ends what prepareCases() made, once the shared program has ended and before the LAN goes;
    // called after a failed or skipped initTestCase too. Nothing by default.
    virtual void endCases() {}

private slots:
    void initTestCase();
    void cleanupTestCase();
};

#endif
