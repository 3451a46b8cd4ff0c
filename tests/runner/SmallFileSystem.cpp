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

QString SmallFileSystem::folder() const
{
    return QFile::decodeName(child.markerValue());
}

bool SmallFileSystem::isSmallFileSystem(const QString &path) const
{
    struct statfs status = {};
    return ::statfs(QFile::encodeName(path).constData(), &status) == 0 && status.f_type == TmpfsMagic
        && qint64(status.f_blocks) * qint64(status.f_bsize) == qint64(kibibytes) * 1024;
}

TestInChild::Entry SmallFileSystem::failed(QString *reason, const QString &why)
{
    *reason = why;
    return TestInChild::Entry::Failed;
}
