#include "TestRegistry.h"

#include <QFileInfo>
#include <QMap>

#include <cstdio>

namespace {

QMap<QString, TestRegistry::Runner> &Runners()
{
    static QMap<QString, TestRegistry::Runner> runners;
    return runners;
}

int PrintUsage(const char *program)
{
    std::fprintf(stderr, "Usage: %s <test> [QTest options]\nTests:\n", program);
    for (const QString &name : Runners().keys())
        std::fprintf(stderr, "  %s\n", qPrintable(name));
    return 2;
}

} // namespace

bool TestRegistry::Add(const char *sourceFile, Runner runner)
{
    Runners().insert(QFileInfo(QString::fromLocal8Bit(sourceFile)).completeBaseName(), runner);
    return true;
}

int TestRegistry::Run(int argc, char **argv)
{
    const Runner runner = argc > 1 ? Runners().value(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (!runner)
        return PrintUsage(argv[0]);
    // The test sees its own options only, as when it was a program of its own.
    argv[1] = argv[0];
    return runner(argc - 1, argv + 1);
}
