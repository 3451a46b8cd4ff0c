// The main window's firmware update of many devices and the status display through which the
// long device operations report their progress, their questions and each device done.
#include "MainWindow.h"

#include "form_backup_system.h"
#include "form_replace_device.h"
#include "form_restore_one_or_more_devices.h"
#include "form_restore_system_backup.h"
#include "form_update_multi_devices.h"
#include "form_update_one_or_more_devices.h"

namespace {
// The developer title goes to the batch dialog when Shift alone is held, and to the multi-model
// dialog when Shift, Control, Alt and Meta are all held.
const char DeveloperTitle[] = "Update Device Firmware (Developer Mode)";
const char NormalTitle[] = "Update Device Firmware";
} // namespace

// OnUpdateOneOrMoreDevicesClicked does nothing until both this setter and
// SetUpdateMultiDevicesForm have stored their forms.
void MainWindow::SetUpdateOneOrMoreDevicesForm(form_update_one_or_more_devices *form)
{
    pFormUpdateOneOrMoreDevices = form;
    form->hide();
}

void MainWindow::SetUpdateMultiDevicesForm(form_update_multi_devices *form)
{
    pFormUpdateMultiDevices = form;
    form->hide();
}

// Returns true after telling the user, so callers stop on true.
bool MainWindow::RefuseInOfflineMode()
{
    if (!bOfflineModeEnabled)
        return false;
    OnViewMessageBox(QT_TR_NOOP("this feature is not available while in OFFLINE MODE, please disable offline mode in "
                                "application preferences and try again"),
                     2);
    return true;
}

// The check is a signal whose result is taken from a connected slot; with no slot connected it
// yields false and the feature is refused.
bool MainWindow::RefuseWithoutConfigurationAddress()
{
    if (emit CheckIfCurrentNetworkCardHasTheZqMagicIP())
        return false;
    OnViewMessageBox(QT_TR_NOOP("For use this feature you must select/change the ip of network interface with: "
                                "172.20.0.1"),
                     2);
    return true;
}

// Which dialog is visible is what OnUpdateDeviceProcess_NewStatus uses to pick the status display.
void MainWindow::OpenMaintenanceDialog(QWidget *dialog)
{
    dialog->setVisible(true);
    dialog->setEnabled(true);
    dialog->show();
}

void MainWindow::OnUpdateOneOrMoreDevicesClicked(bool)
{
    if (!pFormUpdateOneOrMoreDevices || !pFormUpdateMultiDevices)
        return;
    // Modifiers are compared exactly: Shift with Control selects neither mode and opens the normal
    // batch dialog.
    const Qt::KeyboardModifiers held = CurrentKeyboardModifiers();
    const bool multiModel =
        held == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The titles and flags stay as set here even when a check below refuses.
    const bool batchDeveloper = held == Qt::ShiftModifier;
    pFormUpdateOneOrMoreDevices->developerMode = batchDeveloper;
    pFormUpdateOneOrMoreDevices->setWindowTitle(QLatin1String(batchDeveloper ? DeveloperTitle : NormalTitle));
    if (multiModel) {
        // This flag is only ever set here, never cleared, so the multi-model dialog stays in
        // developer mode once opened that way.
        pFormUpdateMultiDevices->developerMode = true;
        pFormUpdateMultiDevices->setWindowTitle(QLatin1String(DeveloperTitle));
    }
    if (RefuseInOfflineMode() || RefuseWithoutConfigurationAddress())
        return;

    // The counter starts at 1 so the first status reads "1/total"; clearing the flag lets the new
    // run ask its question again.
    updateDeviceCounter = 1;
    bUpdateQuestionAsked = false;
    if (multiModel) {
        OpenMaintenanceDialog(pFormUpdateMultiDevices);
        emit StartUpdateMultiDevices(pQueltDevices);
    } else {
        OpenMaintenanceDialog(pFormUpdateOneOrMoreDevices);
        emit StartUpdateOneOrMoreDevices(pQueltDevices);
    }
}

// Returns the user's answer for a question and false for plain status; the first visible dialog in
// the order below takes the status.
bool MainWindow::OnUpdateDeviceProcess_NewStatus(int minimum, int maximum, int value, QString text, bool question,
                                                 bool questionStyle, bool finished, bool ok)
{
    if (question)
        return AskUpdateQuestion(text, questionStyle);
    // A finish without success does not count as done, so the counted update neither advances nor
    // closes.
    const bool done = finished && ok;
    // The visible maintenance dialog tells which operation is running.
    if (pFormBackupSystem && pFormBackupSystem->isVisible())
        ShowBackupStatus(minimum, maximum, value, done);
    else if (pFormRestoreSystemBackup && pFormRestoreSystemBackup->isVisible())
        ShowRestoreStatus(minimum, maximum, value, done);
    else if (pFormRestoreOneOrMoreDevices && pFormRestoreOneOrMoreDevices->isVisible())
        ShowChosenDevicesRestoreStatus(minimum, maximum, value, done);
    else if (pFormReplaceDevice && pFormReplaceDevice->isVisible())
        ShowReplacementStatus(minimum, maximum, value, done);
    else if (pFormUpdateOneOrMoreDevices && pFormUpdateOneOrMoreDevices->isVisible())
        ShowCountedUpdateStatus(text, minimum, maximum, value, done, pFormUpdateOneOrMoreDevices->GetUpdateDeviceCount());
    else if (pFormUpdateMultiDevices && pFormUpdateMultiDevices->isVisible())
        ShowCountedUpdateStatus(text, minimum, maximum, value, done, pFormUpdateMultiDevices->GetUpdateDeviceCount());
    else
        ShowSingleDeviceStatus(text, minimum, maximum, value, finished, ok);
    return false;
}

bool MainWindow::AskUpdateQuestion(const QString &text, bool questionStyle)
{
    // One answer serves every question of the running update.
    if (bUpdateQuestionAsked)
        return bUpdateQuestionAnswer;
    bUpdateQuestionAnswer = OnViewMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"), text, questionStyle ? 1 : 2)
                            == QuestionAnswer::Yes;
    bUpdateQuestionAsked = true;
    return bUpdateQuestionAnswer;
}

// The int bounds become unsigned, so a negative value wraps to a large one.
void MainWindow::ShowStatusProgress(const QString &text, int minimum, int maximum, int value)
{
    OnShow_ProgramMainWindow_ProgressDialog(true, QStringLiteral("Quelt Cordane"), true, text, uint32_t(minimum),
                                            uint32_t(maximum), uint32_t(value));
}

void MainWindow::HideStatusProgress()
{
    OnShow_ProgramMainWindow_ProgressDialog(false, QString(), true, QString(), 0, 0, 0);
}

void MainWindow::ShowCountedUpdateStatus(const QString &text, int minimum, int maximum, int value, bool done,
                                         int total)
{
    ShowStatusProgress(text + tr("\n\nUpgrade device : ") + QString::number(updateDeviceCounter) + QLatin1Char('/')
                           + QString::number(total),
                       minimum, maximum, value);
    // With a total of 3: the first done status shows "1/3" and moves the counter to 2, the second
    // moves it to 3, and the third makes it 4 > 3, which hides the progress and ends the run.
    if (!done || ++updateDeviceCounter <= total)
        return;
    HideStatusProgress();
    bUpdateQuestionAsked = false;
    // The multi-model dialog stays open; its run's end closes only the batch dialog.
    if (pFormUpdateOneOrMoreDevices)
        pFormUpdateOneOrMoreDevices->close();
}

// A finish hides the progress and repeats the text in a message box whose kind follows ok, failure
// included.
void MainWindow::ShowSingleDeviceStatus(const QString &text, int minimum, int maximum, int value, bool finished,
                                        bool ok)
{
    ShowStatusProgress(text, minimum, maximum, value);
    if (!finished)
        return;
    HideStatusProgress();
    OnViewMessageBox(text, ok ? 1 : 3);
}
