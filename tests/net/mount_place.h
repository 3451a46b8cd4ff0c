#ifndef MOUNT_PLACE_H
#define MOUNT_PLACE_H

#include "TestInChild.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <unistd.h>

// A child process of the test in a mount namespace of its own, where a shell script has first
// mounted what the test needs on an empty folder that the test process made (the script's $1).
// The mounts go with the child; the machine's own mounts never see them. Mounting needs root; on
// a machine where the script fails (it cannot make such a file system), the test skips.
class MountPlace
{
public:
    // Two folders of a tmpfs, "scratch" and "second", the second one "scratch" mounted again.
    static QString BoundFolderScript()
    {
        return QStringLiteral("mount -t tmpfs tmpfs \"$1\" && mkdir \"$1/scratch\" \"$1/second\""
                              " && mount --bind \"$1/scratch\" \"$1/second\"");
    }
    // A folder "scratch" on a tmpfs that folds the case of names: "TEMP.O" there is "temp.o".
    static QString CaseFoldingScript()
    {
        return QStringLiteral("mount -t tmpfs -o casefold tmpfs \"$1\" && mkdir \"$1/scratch\""
                              " && chattr +F \"$1/scratch\" && : >\"$1/scratch/probe\""
                              " && [ -e \"$1/scratch/PROBE\" ] && rm \"$1/scratch/probe\"");
    }

    // The test's name in its folder's test program (its source file's name).
    MountPlace(const QString &testName, const QString &script) : child(testName, "CORDANE_MOUNT_PLACE"), script(script)
    {
    }

    // In the test process: runs the current test function again in the child and reports its
    // result (RanInChild, or Failed with its output), or Unavailable when the script cannot mount
    // here. In the child: Inside.
    TestInChild::Entry enter(QString *reason)
    {
        if (!child.markerValue().isEmpty())
            return TestInChild::Entry::Inside;
        if (::geteuid() != 0) {
            *reason = QStringLiteral("mounting needs root");
            return TestInChild::Entry::Unavailable;
        }
        mountPoint = std::make_unique<QTemporaryDir>();
        if (!mountPoint->isValid()) {
            *reason = QStringLiteral("no folder to mount on");
            return TestInChild::Entry::Failed;
        }
        if (!child.canMake(placeCommand(), reason))
            return TestInChild::Entry::Unavailable;
        const bool passed = child.run(placeCommand(), QFile::encodeName(mountPoint->path()), 10 * 60 * 1000, reason);
        return passed ? TestInChild::Entry::RanInChild : TestInChild::Entry::Failed;
    }

    // In the child: the folder the script mounted on.
    QString folder() const { return QFile::decodeName(child.markerValue()); }

private:
    QStringList placeCommand() const
    {
        return {"unshare", "--mount", "--", "sh", "-c", script + " && shift && exec \"$@\"", "sh", mountPoint->path()};
    }

    const TestInChild child;
    const QString script;
    std::unique_ptr<QTemporaryDir> mountPoint;
};

#endif
