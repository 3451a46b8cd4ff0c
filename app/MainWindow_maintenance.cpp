// The main window's backup commands: system backup, restore of the whole system (normal and
// fast), the backup viewer, and the choice made at start-up for a backup file.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "form_backup_choose_on_application_startup.h"
#include "form_backup_system.h"
#include "form_backup_viewer.h"
#include "form_replace_device.h"
#include "form_restore_one_or_more_devices.h"
#include "form_restore_system_backup.h"


// The form is stored and hidden until a command opens it.
void MainWindow::SetBackupSystemForm(form_backup_system *form)
{
    pFormBackupSystem = form;
    form->hide();
}

void MainWindow::SetRestoreSystemBackupForm(form_restore_system_backup *form)
{
    pFormRestoreSystemBackup = form;
    form->hide();
}

void MainWindow::SetBackupViewerForm(form_backup_viewer *form)
{
    pFormBackupViewer = form;
    form->hide();
}

// Unlike the other setters this does not hide the form. The path is held for the startup choice,
// which hands it to whichever dialog that choice opens.
void MainWindow::SetBackupChooseOnApplicationStartupForm(form_backup_choose_on_application_startup *form,
                                                         const QString &backupFilePath)
{
    pFormBackupChooseOnApplicationStartup = form;
    startupBackupFilePath = backupFilePath;
}

void MainWindow::OnCreateSystemBackupClicked(bool)
{
    // The guards run in order: a missing form, then offline mode, then a missing configuration
    // address. A refusal leaves the counter untouched.
    if (!pFormBackupSystem || RefuseInOfflineMode() || RefuseWithoutConfigurationAddress())
        return;
    // The counter starts at 1 because ShowCountedBackupStatus shows it as the device number in
    // progress.
    backupDeviceCounter = 1;
    OpenMaintenanceDialog(pFormBackupSystem);
}

void MainWindow::OnRestoreAllSistemClicked(bool, bool fast)
{
    if (!pFormRestoreSystemBackup || RefuseInOfflineMode() || RefuseWithoutConfigurationAddress())
        return;
    restoreDeviceCounter = 1;
    OpenMaintenanceDialog(pFormRestoreSystemBackup);
    // The fast flag is emitted after the dialog is open, for every restore of the whole system.
    emit RestoreSystemBackupFast(fast);
}

void MainWindow::OnRestoreAllSistemFastClicked(bool checked)
{
    OnRestoreAllSistemClicked(checked, true);
}

void MainWindow::OnBackupViewerClicked(bool)
{
    if (pFormBackupViewer)
        OpenMaintenanceDialog(pFormBackupViewer);
}

void MainWindow::OnBackupChooseOnApplicationStartup(QString)
{
    // The chosen path is not used here. This only shows the window, which the startup choice kept
    // hidden.
    setVisible(true);
}

void MainWindow::OnBackupChooseOnApplicationStartupDiscoverFinish(QString keyword)
{
    // The commands make their own checks; a refused one still has its dialog take the file.
    const auto restoreWholeSystem = [this](QAction *action) {
        // The path is given to the dialog before the action opens it, and on_pbSelectFile_released
        // then loads it.
        if (!pFormRestoreSystemBackup)
            return;
        pFormRestoreSystemBackup->SetStartupBackupFilePath(startupBackupFilePath);
        action->activate(QAction::Trigger);
        pFormRestoreSystemBackup->on_pbSelectFile_released();
    };
    // Replacement and restore of chosen devices return true there. Otherwise the keyword falls to
    // the whole-system or viewer branches, and an unknown keyword does nothing.
    if (RunRestoreStartupChoice(keyword, startupBackupFilePath)) {
        // Replacement and restore of chosen devices (MainWindow_restore.cpp).
    } else if (keyword == QLatin1String("RestoreAllSystem")) {
        restoreWholeSystem(ui->actionAllSystem);
    } else if (keyword == QLatin1String("RestoreAllSystem_Fast")) {
        restoreWholeSystem(ui->actionAllSystemFast);
    } else if (keyword == QLatin1String("Viewer") && pFormBackupViewer) {
        pFormBackupViewer->SetStartupBackupFilePath(startupBackupFilePath);
        OnBackupViewerClicked(true);
        pFormBackupViewer->on_pbSelectFile_released();
    }
    // The chooser is closed after every keyword, including one that matched nothing.
    if (pFormBackupChooseOnApplicationStartup)
        pFormBackupChooseOnApplicationStartup->close();
}

void MainWindow::ResetBackupDialogs()
{
    // Each form is reset only if it has been set, so a form missing from the setup is skipped.
    if (pFormRestoreSystemBackup)
        pFormRestoreSystemBackup->ResetForm();
    if (pFormBackupSystem)
        pFormBackupSystem->ResetForm();
    if (pFormRestoreOneOrMoreDevices)
        pFormRestoreOneOrMoreDevices->ResetForm();
    if (pFormReplaceDevice)
        pFormReplaceDevice->ResetForm();
    if (pFormBackupViewer)
        pFormBackupViewer->ResetForm();
}

// The run's end is told once the file is saved (OnBackupFileSaved), or by the save's failure.
void MainWindow::ShowBackupStatus(int minimum, int maximum, int value, bool done)
{
    // Device numbers are counted against the total that the backup dialog reports. The returned
    // end flag is ignored here.
    ShowCountedBackupStatus(QT_TR_NOOP("\nCreation Backup... \nDevice : "), &backupDeviceCounter,
                            pFormBackupSystem->RequestDeviceNum(), minimum, maximum, value, done);
}

void MainWindow::OnBackupFileSaved()
{
    OnViewMessageBox(QT_TR_NOOP("System Backup completed"), 1);
}

void MainWindow::ShowRestoreStatus(int minimum, int maximum, int value, bool done)
{
    // Only the call that finishes the last device passes this check. That call shows the
    // completion message and closes the dialog.
    if (!ShowCountedBackupStatus(QT_TR_NOOP("\nRestore Backup... \nDevice : "), &restoreDeviceCounter,
                                 pFormRestoreSystemBackup->RequestDeviceNum(), minimum, maximum, value, done))
        return;
    OnViewMessageBox(QT_TR_NOOP("System restored from backup completed"), 1);
    pFormRestoreSystemBackup->close();
}

// Shows "current/total" above the progress bar. The counter advances only when a device's run is
// done. Example: with a total of 3, done on the first device moves the counter to 2 and returns
// false. Done on the third device moves it to 4, which exceeds 3, so the bar is hidden and the
// method returns true.
bool MainWindow::ShowCountedBackupStatus(const char *heading, int *counter, int total, int minimum, int maximum,
                                         int value, bool done)
{
    ShowStatusProgress(tr(heading) + QString::number(*counter) + QLatin1Char('/') + QString::number(total)
                           + tr("\nPlease not turn off any devices or close this program!\n"),
                       minimum, maximum, value);
    // Thanks to the short circuit, the counter is incremented only when done is true.
    if (!done || ++*counter <= total)
        return false;
    HideStatusProgress();
    return true;
}
