#include "TestRegistry.h"

#include "MissingFacility.h"
#include "TestFunctionWatchdog.h"

#include <QFileInfo>
#include <QMap>

#include <cstdio>

namespace {

struct Registration
{
    QString testObject;
    TestRegistry::Runner runner;
};

QMap<QString, Registration> &Registrations()
{
    static QMap<QString, Registration> registrations;
    return registrations;
}

// Second registrations of a name, refused: a file registers one test class.
QStringList &Refusals()
{
    static QStringList refusals;
    return refusals;
}

int PrintUsage(const char *program)
{
    std::fprintf(stderr, "Usage: %s <test> [QTest options]\nTests:\n", program);
    for (const QString &name : Registrations().keys())
        std::fprintf(stderr, "  %s\n", qPrintable(name));
    return 2;
}

int PrintRefusals()
{
    for (const QString &refusal : Refusals())
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(refusal));
    return 1;
}

} // namespace

bool TestRegistry::Add(const char *sourceFile, const char *testObject, Runner runner)
{
    const QString name = QFileInfo(QString::fromLocal8Bit(sourceFile)).completeBaseName();
    const auto registered = Registrations().constFind(name);
    if (registered != Registrations().constEnd()) {
        Refusals() << QStringLiteral("%1 registers two tests, %2 and %3; a file registers one")
                          .arg(name, registered->testObject, QString::fromLatin1(testObject));
        return false;
    }
    Registrations().insert(name, {QString::fromLatin1(testObject), runner});
    return true;
}

int TestRegistry::Run(int argc, char **argv)
{
    // A program with a refused registration runs nothing: what it would run is not what it says.
    if (!Refusals().isEmpty())
        return PrintRefusals();
    const Runner runner = argc > 1 ? Registrations().value(QString::fromLocal8Bit(argv[1])).runner : nullptr;
    if (!runner)
        return PrintUsage(argv[0]);
    // The test sees its own options only, as when it was a program of its own.
    argv[1] = argv[0];
    return MissingFacility::exitStatus(runner(argc - 1, argv + 1));
}

int TestRegistry::Execute(QObject *test, int argc, char **argv)
{
    QTest::qInit(test, argc, argv);
    const TestFunctionWatchdog watchdog(test);
    const int status = QTest::qRun();
    QTest::qCleanup();
    return status;
}
