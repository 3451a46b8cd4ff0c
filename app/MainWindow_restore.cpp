// The main window's commands for the restore of chosen devices and the replacement of a device,
// and their share of the status display.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "form_replace_device.h"
#include "form_restore_one_or_more_devices.h"

void MainWindow::SetRestoreOneOrMoreDevicesForm(form_restore_one_or_more_devices *form)
{
    // Only stores the form; unlike the whole-system setters it does not hide it.
    pFormRestoreOneOrMoreDevices = form;
}

void MainWindow::SetReplaceDeviceForm(form_replace_device *form)
{
    pFormReplaceDevice = form;
}

void MainWindow::ConnectRestoreCommands()
{
    // The lambda passes only checked, so fast takes the default declared with
    // OnRestoreSpecificDevicesEmitted.
    connect(ui->actionSpecificDevices, &QAction::triggered, this,
            [this](bool checked) { OnRestoreSpecificDevicesEmitted(checked); });
    connect(ui->actionSpecificDevicesFast, &QAction::triggered, this, &MainWindow::OnRestoreSpecificDevicesFastEmitted);
    connect(ui->actionReplaceDevice, &QAction::triggered, this, &MainWindow::OnReplaceDeviceClicked);
}

bool MainWindow::RefuseRestoreCommand()
{
    // Offline mode is checked first; the configuration-address check runs only when that check
    // passes.
    return RefuseInOfflineMode() || RefuseWithoutConfigurationAddress();
}

void MainWindow::OnRestoreSpecificDevicesEmitted(bool, bool fast)
{
    if (!pFormRestoreOneOrMoreDevices || RefuseRestoreCommand())
        return;
    // The counter restarts at 1 for each run, because it numbers the device in progress.
    restoreDeviceCounter = 1;
    OpenMaintenanceDialog(pFormRestoreOneOrMoreDevices);
    emit RestoreSystemBackupFast(fast);
}

void MainWindow::OnRestoreSpecificDevicesFastEmitted(bool checked)
{
    OnRestoreSpecificDevicesEmitted(checked, true);
}

void MainWindow::OnReplaceDeviceClicked(bool)
{
    if (!pFormReplaceDevice || RefuseRestoreCommand())
        return;
    restoreDeviceCounter = 1;
    OpenMaintenanceDialog(pFormReplaceDevice);
    // A replacement always runs as a normal restore, never a fast one.
    emit RestoreSystemBackupFast(false);
}

void MainWindow::ShowChosenDevicesRestoreStatus(int minimum, int maximum, int value, bool done)
{
    // The total comes from the number of devices chosen in the dialog.
    if (!ShowCountedBackupStatus(QT_TR_NOOP("\nRestore Backup... \nDevice : "), &restoreDeviceCounter,
                                 pFormRestoreOneOrMoreDevices->RequestDeviceNum(), minimum, maximum, value, done))
        return;
    OnViewMessageBox(QT_TR_NOOP("System restored from backup completed"), 1);
    pFormRestoreOneOrMoreDevices->close();
}

void MainWindow::ShowReplacementStatus(int minimum, int maximum, int value, bool done)
{
    // The total is fixed at 1, because a replacement restores one device. So the first done ends
    // the run.
    if (!ShowCountedBackupStatus(QT_TR_NOOP("\nRestore Backup... \nDevice : "), &restoreDeviceCounter, 1, minimum,
                                 maximum, value, done))
        return;
    OnViewMessageBox(QT_TR_NOOP("System restored from backup completed"), 1);
    // The form is reset rather than closed, and the advice to make a new backup follows the
    // completion message.
    pFormReplaceDevice->ResetForm();
    OnViewMessageBox(QT_TR_NOOP("It's recommended to remake a backup of the system since you've replaced one device."),
                     2);
}

bool MainWindow::RunRestoreStartupChoice(const QString &keyword, const QString &backupPath)
{
    // Both forms must be set, even for a keyword that uses only one of them. Otherwise it returns
    // false, and the caller's other branches do not match these keywords.
    if (!pFormReplaceDevice || !pFormRestoreOneOrMoreDevices)
        return false;
    if (keyword == QLatin1String("ReplaceDevice")) {
        pFormReplaceDevice->SetStartupBackupFilePath(backupPath);
        ui->actionReplaceDevice->activate(QAction::Trigger);
        pFormReplaceDevice->on_pbSelectFile_released();
        return true;
    }
    // RestoreSpecificDevices_Fast picks the fast action and RestoreSpecificDevices the normal one.
    // Any other keyword returns false.
    const bool fast = keyword == QLatin1String("RestoreSpecificDevices_Fast");
    if (!fast && keyword != QLatin1String("RestoreSpecificDevices"))
        return false;
    pFormRestoreOneOrMoreDevices->SetStartupBackupFilePath(backupPath);
    (fast ? ui->actionSpecificDevicesFast : ui->actionSpecificDevices)->activate(QAction::Trigger);
    pFormRestoreOneOrMoreDevices->on_pbSelectFile_released();
    return true;
}
