/*
 * Keeps the folder of the last backup file in the application settings and opens Qt file dialogs
 * filtered to .sbkq files; callers pass LastFolder as the start directory and then give the chosen
 * path to RememberFolderOf.
 */
#include "BackupFileChoice.h"

#include "appsettings.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {
QString BackupFileFilter()
{
    // One filter text, translated in the "BackupFileChoice" context, serves both the open and the
    // save dialog.
    return QCoreApplication::translate("BackupFileChoice", "Quelt System Backup Files (*.sbkq)");
}
} // namespace

QString BackupFileChoice::LastFolder()
{
    return AppSettings().ReadSetting(QLatin1String(APP_SETTING__LAST_BACKUP_PATHNAME));
}

void BackupFileChoice::RememberFolderOf(const QString &path)
{
    if (!path.isEmpty())
        AppSettings().WriteSetting(QLatin1String(APP_SETTING__LAST_BACKUP_PATHNAME), QFileInfo(path).absolutePath());
}

QString BackupFileChoice::AskForFileToOpen(QWidget *dialog, const QString &startDirectory)
{
    return QFileDialog::getOpenFileName(
        dialog, QCoreApplication::translate("BackupFileChoice", "Open System Backup File"),
        startDirectory, BackupFileFilter());
}

QString BackupFileChoice::AskForFileToSave(QWidget *dialog, const QString &startDirectory)
{
    // Returns an empty string when the user cancels, which RememberFolderOf then ignores.
    return QFileDialog::getSaveFileName(
        dialog, QCoreApplication::translate("BackupFileChoice", "Save System Backup File"),
        startDirectory, BackupFileFilter());
}
