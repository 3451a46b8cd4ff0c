#ifndef TEST_LAN_TEST_BASE_H
#define TEST_LAN_TEST_BASE_H

#include <QByteArray>
#include <QObject>
#include <memory>

#include "TestLanBench.h"
#include "startup_test_support.h"
#include "test_lan_program.h"

// The base of a test class that runs the program on the test LAN: its initTestCase calls
// startLan(), its cleanupTestCase stopLan().
class TestLanTestBase : public QObject
{
    Q_OBJECT

protected:
    // The program's folders and single-instance key, made by startLan().
    std::unique_ptr<StartupTestPlace> place;
    TestLanBench lan;
    // The program the cases share, where a class starts one for all of its cases.
    std::unique_ptr<TestLanProgram> shared;

    // The place and the test LAN with the site's devices. False when initTestCase must end: the
    // machine cannot make a test LAN (the test skips) or the LAN did not start (it fails).
    bool startLan(const QByteArray &siteJson);
    // Ends the shared program, if one runs (its exit code must be 0), and removes the test LAN.
    void stopLan();
};

#endif
