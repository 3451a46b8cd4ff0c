/*
 * Makes a tmpfs of a given size for one test function and checks it. In the test process, enter()
 * mounts it on a new temporary folder through an unshare command and runs the function again there
 * through TestInChild, passing the folder's path as the marker value. In the child, where the
 * marker is set, enter() checks with statfs that the marker's folder is a tmpfs of exactly that
 * size.
 */
#include "SmallFileSystem.h"

#include <QFile>

#include <sys/vfs.h>
#include <unistd.h>

SmallFileSystem::SmallFileSystem(const QString &testName, int kibibytes)
    : child(testName, "CORDANE_SMALL_FILE_SYSTEM"), kibibytes(kibibytes)
{
}

TestInChild::Entry SmallFileSystem::enter(QString *reason)
{
    // A set marker means this is the child. A folder that is not the expected tmpfs fails, so the
    // function never runs on another file system.
    if (!child.markerValue().isEmpty())
        return isSmallFileSystem(folder()) ? TestInChild::Entry::Inside : failed(reason, "no small file system here");
    mountPoint = std::make_unique<QTemporaryDir>();
    if (!mountPoint->isValid())
        return failed(reason, "no folder to mount on");
    const QStringList place = placeCommand();
    // Root always can; another user needs user namespaces, which the machine may not allow.
    if (::geteuid() != 0 && !child.canMake(place, reason))
        return TestInChild::Entry::Unavailable;
    // The mount folder's path becomes the marker, which folder() reads back in the child. The
    // child gets ten minutes.
    const bool passed = child.run(place, QFile::encodeName(mountPoint->path()), 10 * 60 * 1000, reason);
    return passed ? TestInChild::Entry::RanInChild : TestInChild::Entry::Failed;
}

QString SmallFileSystem::folder() const
{
    return QFile::decodeName(child.markerValue());
}

QStringList SmallFileSystem::placeCommand() const
{
    // Another user is root in a user namespace of its own, where its files are root's.
    const QStringList namespaces = ::geteuid() == 0 ? QStringList{"--mount"}
                                                    : QStringList{"--user", "--map-root-user", "--mount"};
    // The size and the folder arrive as $1 and $2. shift 2 leaves only the program appended by the
    // run, which exec puts in place of the shell that mounted. For example, 64 kibibytes gives
    // size="64k".
    const QString script = "mount -t tmpfs -o size=\"$1\" tmpfs \"$2\" && shift 2 && exec \"$@\"";
    const QString size = QStringLiteral("%1k").arg(kibibytes);
    return QStringList{"unshare"} + namespaces + QStringList{"--", "sh", "-c", script, "sh", size, mountPoint->path()};
}

bool SmallFileSystem::isSmallFileSystem(const QString &path) const
{
    struct statfs status = {};
    // The total size is blocks times block size. With 64 kibibytes it must be exactly 65536 bytes.
    return ::statfs(QFile::encodeName(path).constData(), &status) == 0 && status.f_type == TmpfsMagic
        && qint64(status.f_blocks) * qint64(status.f_bsize) == qint64(kibibytes) * 1024;
}

TestInChild::Entry SmallFileSystem::failed(QString *reason, const QString &why)
{
    *reason = why;
    return TestInChild::Entry::Failed;
}
