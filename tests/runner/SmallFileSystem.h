#ifndef SMALL_FILE_SYSTEM_H
#define SMALL_FILE_SYSTEM_H

#include "TestInChild.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A file system of a few kibibytes: a child process of the test, in a mount namespace of its own,
// where a tmpfs of that size is mounted on an empty folder. The mount goes with the child; the
// machine's own mounts never see it. Mounting needs root: another user's child is root in a user
// namespace of its own, where the machine allows one (otherwise the test skips).
class SmallFileSystem
{
public:
    // The test's name in its folder's test program (its source file's name).
    SmallFileSystem(const QString &testName, int kibibytes);

    // In the test process: runs the current test function again in the child and reports its
    // result (RanInChild, or Failed with its output), or Unavailable when this user cannot mount.
    // In the child: checks that the folder is the
    // small file system (Inside, or Failed).
    TestInChild::Entry enter(QString *reason);

    // In the child: the folder the small file system is mounted on.
    QString folder() const;

private:
    static constexpr long TmpfsMagic = 0x01021994;

    // The command that makes the child's place and runs the program given at its end there.
    QStringList placeCommand() const;
    bool isSmallFileSystem(const QString &path) const;
    static TestInChild::Entry failed(QString *reason, const QString &why);

    const TestInChild child;
    const int kibibytes;
    std::unique_ptr<QTemporaryDir> mountPoint;
};

#endif
