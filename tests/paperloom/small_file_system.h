#ifndef SMALL_FILE_SYSTEM_H
#define SMALL_FILE_SYSTEM_H

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "TestInChild.h"

#include <memory>
#include <sys/vfs.h>
#include <unistd.h>

// A file system of a few kibibytes: a child process of the test, in a mount namespace of its own,
// where a tmpfs of that size is mounted on an empty folder. The mount goes with the child; the
// machine's own mounts never see it. Mounting needs root.
class SmallFileSystem
{
public:
    // The test's name in its folder's test program (its source file's name).
    SmallFileSystem(const QString &testName, int kibibytes)
        : child(testName, "CORDANE_SMALL_FILE_SYSTEM"), kibibytes(kibibytes)
    {
    }

    // In the test process: runs the current test function again in the child and reports its
    // result (RanInChild, or Failed with its output). In the child: checks that the folder is the
    // small file system (Inside, or Failed).
    TestInChild::Entry enter(QString *reason)
    {
        if (!child.markerValue().isEmpty())
            return isSmallFileSystem(folder()) ? TestInChild::Entry::Inside : failed(reason, "no small file system here");
        if (::geteuid() != 0) {
            *reason = "mounting a file system needs root";
            return TestInChild::Entry::Unavailable;
        }
        mountPoint = std::make_unique<QTemporaryDir>();
        if (!mountPoint->isValid())
            return failed(reason, "no folder to mount on");
        const QString script = "mount -t tmpfs -o size=\"$1\" tmpfs \"$2\" && shift 2 && exec \"$@\"";
        const QString size = QStringLiteral("%1k").arg(kibibytes);
        const bool passed = child.run({"unshare", "--mount", "--", "sh", "-c", script, "sh", size, mountPoint->path()},
                                      QFile::encodeName(mountPoint->path()), 10 * 60 * 1000, reason);
        return passed ? TestInChild::Entry::RanInChild : TestInChild::Entry::Failed;
    }

    // In the child: the folder the small file system is mounted on.
    QString folder() const { return QFile::decodeName(child.markerValue()); }

private:
    static constexpr long TmpfsMagic = 0x01021994;

    bool isSmallFileSystem(const QString &path) const
    {
        struct statfs status = {};
        return ::statfs(QFile::encodeName(path).constData(), &status) == 0 && status.f_type == TmpfsMagic
            && qint64(status.f_blocks) * qint64(status.f_bsize) == qint64(kibibytes) * 1024;
    }

    static TestInChild::Entry failed(QString *reason, const QString &why)
    {
        *reason = why;
        return TestInChild::Entry::Failed;
    }

    const TestInChild child;
    const int kibibytes;
    std::unique_ptr<QTemporaryDir> mountPoint;
};

#endif
