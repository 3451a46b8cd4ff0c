#pragma once

#include <QtTest>

#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#endif

// The test classes of one folder are linked into one program; each registers itself under its
// source file's name, and the program's first argument picks the one to run. A second registration
// under one name is refused, and the program then runs nothing.
class TestRegistry
{
public:
    using Runner = int (*)(int argc, char **argv);

    static bool Add(const char *sourceFile, const char *testObject, Runner runner);
    static int Run(int argc, char **argv);
    // QTest::qExec with each test function's time limit kept by TestFunctionWatchdog, ending with
    // MissingFacility's exit status.
    static int Execute(QObject *test, int argc, char **argv);

    // What QTest's own main macros do, for one test class.
    template <typename TestObject, typename Application>
    static int RunWithApplication(int argc, char **argv)
    {
        QTest::Internal::callInitMain<TestObject>();
        Application application(argc, argv);
        application.setAttribute(Qt::AA_Use96Dpi, true);
        TestObject test;
        return Execute(&test, argc, argv);
    }

    template <typename TestObject>
    static int RunWithoutApplication(int argc, char **argv)
    {
        TestObject test;
        return Execute(&test, argc, argv);
    }
};

#if defined(QT_WIDGETS_LIB)
using CordaneTestApplication = QApplication;
#elif defined(QT_GUI_LIB)
using CordaneTestApplication = QGuiApplication;
#else
using CordaneTestApplication = QCoreApplication;
#endif

// The name a test registers under: its source file's, or the one the build of a source built once
// for each of several tests gives (cordane_add_test_builds).
#ifdef CORDANE_TEST_NAME
#define CORDANE_TEST_SOURCE CORDANE_TEST_NAME
#else
#define CORDANE_TEST_SOURCE __FILE__
#endif

// A test file's own main, with the signature of main(). The counter keeps the names apart
// where several test files are compiled as one.
#define CORDANE_TEST_RUNNER(runner) CORDANE_TEST_REGISTER(runner, #runner, __COUNTER__)
#define CORDANE_TEST_REGISTER(runner, testObject, counter) CORDANE_TEST_REGISTER_AS(runner, testObject, counter)
#define CORDANE_TEST_REGISTER_AS(runner, testObject, counter) \
    static const bool cordaneTestRegistered##counter = TestRegistry::Add(CORDANE_TEST_SOURCE, testObject, runner);

#define CORDANE_TEST_MAIN(TestObject) \
    CORDANE_TEST_REGISTER((&TestRegistry::RunWithApplication<TestObject, CordaneTestApplication>), #TestObject, \
                          __COUNTER__)
#define CORDANE_TEST_GUILESS_MAIN(TestObject) \
    CORDANE_TEST_REGISTER((&TestRegistry::RunWithApplication<TestObject, QCoreApplication>), #TestObject, \
                          __COUNTER__)
#define CORDANE_TEST_APPLESS_MAIN(TestObject) \
    CORDANE_TEST_REGISTER((&TestRegistry::RunWithoutApplication<TestObject>), #TestObject, __COUNTER__)
