/*
 * A dialog that asks for a backup file path, refuses temporary files, and emits CreateSystemBackup
 * with the path while disabling itself for the run. When the engine reports the file saved,
 * ResetForm hides the dialog and clears the path, the device count and the Create button.
 */
#include "form_backup_system.h"
#include "DisabledLook.h"
#include "ui_form_backup_system.h"

#include "BackupDeviceRecords.h"
#include "BackupFileChoice.h"
#include "BackupManager.h"
#include "PanelMessageBox.h"

#include <QCloseEvent>

form_backup_system::form_backup_system(QWidget *parent) : QDialog(parent), ui(new Ui::form_backup_system)
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    setFixedWidth(width());
    setFixedHeight(height());
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Quelt Backup System"));
    qRegisterMetaType<BaseDeviceInfoBackup>("BaseDeviceInfoBackup");
}

form_backup_system::~form_backup_system()
{
    delete ui;
}

QString form_backup_system::ChooseBackupFile(const QString &startDirectory)
{
    return BackupFileChoice::AskForFileToSave(this, startDirectory);
}

QString form_backup_system::ChooseFileToSave()
{
    // The loop asks again, showing the refusal each time, until BackupManager finds the path is
    // not a temporary file.
    for (;;) {
        const QString path = ChooseBackupFile(BackupFileChoice::LastFolder());
        BackupFileChoice::RememberFolderOf(path);
        if (!BackupManager::IsTemporaryFile(path))
            return path;
        PanelMessageBox::Show(this, metaObject()->className(), BackupManager::TemporaryFileRefusal(), 2);
    }
}

void form_backup_system::on_pbSelectFolder_released()
{
    backupFilePath = ChooseFileToSave();
    // Create is enabled only for a non-empty path.
    ui->pbCreateBackup->setEnabled(!backupFilePath.isEmpty());
}

void form_backup_system::on_pbCreateBackup_released()
{
    // The dialog is disabled for the run, which also changes what closeEvent does.
    setEnabled(false);
    emit CreateSystemBackup(backupFilePath);
}

// The engine saves the file itself.
void form_backup_system::OnBackupProcessSaveFile()
{
    ResetForm();
}

int form_backup_system::RequestDeviceNum()
{
    // The value comes back from the emitted signal: the return of the last slot connected, or a
    // default int, 0, when none is connected.
    deviceNum = emit GetDeviceNum();
    return deviceNum;
}

void form_backup_system::ResetForm()
{
    hide();
    backupFilePath.clear();
    deviceNum = 0;
    ui->pbCreateBackup->setEnabled(false);
}

// While a run goes the dialog is disabled: closing it only hides it, and the run's end resets it.
void form_backup_system::closeEvent(QCloseEvent *event)
{
    if (isEnabled())
        ResetForm();
    event->accept();
}
