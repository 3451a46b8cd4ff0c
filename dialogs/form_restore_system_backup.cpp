/*
 * Lets the installer choose a system backup file and hands its path to the backup manager through
 * AnalizeBackup, then waits disabled behind a busy box. The path comes from the startup path once,
 * otherwise from the file dialog, and Restore is enabled only while a path is held. ResetForm
 * removes the box, hides the dialog and clears the path and device count. It is reached from the
 * manager's close slot or from closing the window.
 */
#include "form_restore_system_backup.h"
#include "DisabledLook.h"
#include "ui_form_restore_system_backup.h"

#include "BackupAnalyzingBox.h"
#include "BackupFileChoice.h"

#include <QCloseEvent>
#include <QMessageBox>

form_restore_system_backup::form_restore_system_backup(QWidget *parent)
    : QDialog(parent), ui(new Ui::form_restore_system_backup)
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    // The size from the designer file becomes fixed, so the dialog cannot be resized.
    setFixedWidth(width());
    setFixedHeight(height());
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Quelt Restore Backup"));
}

form_restore_system_backup::~form_restore_system_backup()
{
    delete ui;
}

void form_restore_system_backup::SetStartupBackupFilePath(const QString &path)
{
    startupBackupFilePath = path;
}

QString form_restore_system_backup::ChooseBackupFile(const QString &startDirectory)
{
    return BackupFileChoice::AskForFileToOpen(this, startDirectory);
}

void form_restore_system_backup::on_pbSelectFile_released()
{
    // The startup path is used once and then cleared, so any later click opens the file dialog.
    if (!startupBackupFilePath.isEmpty()) {
        backupFilePath = startupBackupFilePath;
        startupBackupFilePath.clear();
    } else {
        backupFilePath = ChooseBackupFile(BackupFileChoice::LastFolder());
    }
    // A cancelled choice leaves the path empty and Restore disabled.
    ui->pbRestoreBackup->setEnabled(!backupFilePath.isEmpty());
    BackupFileChoice::RememberFolderOf(backupFilePath);
}

void form_restore_system_backup::ShowAnalyzingProgressBox()
{
    BackupAnalyzingBox::Show(progressBox, this);
}

void form_restore_system_backup::on_pbRestoreBackup_released()
{
    ShowAnalyzingProgressBox();
    // The box is a child of the dialog and would be disabled with it.
    setEnabled(false);
    progressBox->setEnabled(true);
    emit AnalizeBackup(backupFilePath);
}

void form_restore_system_backup::OnCloseRestoreBackupEmitted()
{
    ResetForm();
}

int form_restore_system_backup::RequestDeviceNum()
{
    // The signal has a return value, and deviceNum receives what the connected slot returns.
    deviceNum = emit GetDeviceNum();
    return deviceNum;
}

void form_restore_system_backup::ResetForm()
{
    BackupAnalyzingBox::Remove(progressBox);
    hide();
    backupFilePath.clear();
    deviceNum = 0;
    ui->pbRestoreBackup->setEnabled(false);
}

void form_restore_system_backup::closeEvent(QCloseEvent *event)
{
    ResetForm();
    event->accept();
}
