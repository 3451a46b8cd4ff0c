/*
 * Writes one report template into a uniquely named QTemporaryFile in the application-data folder
 * and removes it when the object is destroyed. Callers open it, write through stream(), then call
 * finish. A folder set once for the whole process, guarded by a mutex, can receive a copy of each
 * template just before it is removed.
 */
#include "reporttemplatefile.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace {
QMutex keepFolderMutex;
QString keepFolder;
}

ReportTemplateFile::ReportTemplateFile(const QString &prefix)
    : temporary(applicationDataFolder() + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX.xml"))
{
    // Auto-removal deletes the file when the QTemporaryFile member is destroyed, which happens
    // after the destructor body, so keepCopy still finds it.
    temporary.setAutoRemove(true);
}

ReportTemplateFile::~ReportTemplateFile()
{
    // The stream is detached first so it no longer refers to the file being closed.
    textStream.setDevice(nullptr);
    temporary.close();
    keepCopy();
}

bool ReportTemplateFile::open()
{
    // QTemporaryFile does not create missing folders, so the path is made first; a failure here
    // surfaces as open() failing.
    QDir().mkpath(applicationDataFolder());
    if (!temporary.open())
        return false;
    textStream.setDevice(&temporary);
    textStream.setCodec("UTF-8");
    return true;
}

bool ReportTemplateFile::finish()
{
    textStream.flush();
    // Both the stream status and the file error are checked, because a failed write can show up in
    // either one.
    const bool written = textStream.status() == QTextStream::Ok && temporary.error() == QFileDevice::NoError;
    temporary.close();
    return written;
}

QFile *ReportTemplateFile::file()
{
    return &temporary;
}

QTextStream *ReportTemplateFile::stream()
{
    return &textStream;
}

QString ReportTemplateFile::fileName() const
{
    return temporary.fileName();
}

QString ReportTemplateFile::applicationDataFolder()
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    return locations.isEmpty() ? QString() : locations.first();
}

void ReportTemplateFile::setKeepFolder(const QString &folder)
{
    QMutexLocker lock(&keepFolderMutex);
    keepFolder = folder;
}

void ReportTemplateFile::keepCopy()
{
    QMutexLocker lock(&keepFolderMutex);
    const QString name = temporary.fileName();
    // With no keep folder set, or a file that was never created, nothing is copied.
    if (keepFolder.isEmpty() || name.isEmpty() || !QFileInfo::exists(name))
        return;
    QFile::copy(name, keepFolder + QLatin1Char('/') + QFileInfo(name).fileName());
}
