// The door-panel dialogs' tabs and the device files they read.
#include "DoorPanelOptionsDialog.h"

#include "Refusal.h"
#include "ShownPage.h"
#include "widget_action_settings.h"
#include "widget_users_settings.h"

#include <QTabWidget>

namespace {

const QString UsersTable = QStringLiteral("users_table");
const QString RfidTable = QStringLiteral("rfid_tags_table");

} // namespace

// The tab slot is also reached while setupUi builds the form, so it waits for tabWidget; after
// that the model's OnTabChanged decides what the new page needs and may call RefuseTab or
// RefusePage.
void DoorPanelOptionsDialog::on_tabWidget_currentChanged(int index)
{
    // setupUi selects the first page before the dialog has its widgets in hand.
    if (!tabWidget)
        return;
    OnTabChanged(index);
}

void DoorPanelOptionsDialog::RefuseTab()
{
    RefusePage(FirmwareRefusalText());
}

// The tabs show again, quietly, the page shown before the refused one.
void DoorPanelOptionsDialog::RefusePage(const QString &text)
{
    // The first callback returns the tabs to the page shown before through shownPage; the second
    // shows the refusal text in a message box of kind 2.
    Refusal::Refuse(
        text, [this] { shownPage->PutBack(); }, [this](const QString &refusal) { ShowMessageBox(refusal, 2); });
}

void DoorPanelOptionsDialog::RequestFileIfMissing(const QString &name)
{
    // A file already held is never asked for again, so a second visit keeps the local edits; the
    // answer arrives later through OnFileReadedFromDevice.
    if (!pFileManager->Is_FilePresent(name))
        emit ReadFileFromDevice(CurrentDeviceID, name, true, 2);
}

void DoorPanelOptionsDialog::VisitUsersTab()
{
    RequestFileIfMissing(UsersTable);
}

void DoorPanelOptionsDialog::VisitRfidTab()
{
    // The RFID page depends on the users table, so both tables are asked for. The empty-users
    // question is put here only when both are already held; otherwise LoadArrivedFile asks it when
    // they arrive.
    RequestFileIfMissing(UsersTable);
    RequestFileIfMissing(RfidTable);
    if (pFileManager->Is_FilePresent(UsersTable) && pFileManager->Is_FilePresent(RfidTable)
        && pFileManager->Is_FileTable_Local_Empty(UsersTable))
        AskEmptyUsersQuestion(true);
}

void DoorPanelOptionsDialog::AskEmptyUsersQuestion(bool loadUsersOnYes)
{
    // No returns to the general tab; yes opens the users tab. LoadArrivedFile passes false because
    // the users panel was already loaded when the users table arrived.
    if (!ShowMessageBox_YesOrNo(
            tr("The Users Table is empty (at least one user is required) do you want to create a new one?"))) {
        tabWidget->setCurrentIndex(GeneralTab);
        return;
    }
    if (loadUsersOnYes)
        usersPanel->SetWidgetParameters(CurrentDeviceID, this, pFileManager);
    tabWidget->setCurrentIndex(UsersTab);
}

bool DoorPanelOptionsDialog::IsDialogFile(const QString &name) const
{
    // Models widen the set through IsModelFile; OnFileReadedFromDevice drops any other name.
    if (name == UsersTable || name == RfidTable || IsModelFile(name))
        return true;
    for (const char *action : ActionFileNames)
        if (name == QLatin1String(action))
            return true;
    return false;
}

void DoorPanelOptionsDialog::OnFileReadedFromDevice(unsigned short deviceId, QString FileName, bool ok,
                                                    QByteArray FileContent)
{
    // Answers that arrive before the form is built, that belong to another device, or that come in
    // offline mode (where the registry's store is used) are dropped.
    if (!IsBuilt() || deviceId != CurrentDeviceID || bOfflineWorkingMode)
        return;
    if (!ok) {
        // A failed read is reported by its file name and sends the tabs back to the general page.
        ShowMessageBox(tr("Error Reading Settings (%1)").arg(FileName), 3);
        tabWidget->setCurrentIndex(GeneralTab);
        // Action files are asked for at the load only: the editor now stands as over a missing file.
        GiveActionFile(FileName);
        return;
    }
    if (!IsDialogFile(FileName))
        return;
    // A file already held keeps its edits: a second answer only reloads its panel.
    if (!pFileManager->Is_FilePresent(FileName))
        pFileManager->Add_File(FileName, FileContent);
    LoadArrivedFile(FileName);
}

bool DoorPanelOptionsDialog::GiveActionFile(const QString &name)
{
    // The index in ActionFileNames is also the index of the action's editor in actionPanels.
    for (int action = 0; action < 4; ++action)
        if (name == QLatin1String(ActionFileNames[action])) {
            actionPanels[action]->SetWidgetParameters(CurrentDeviceID, CurrentDeviceIpAddr, name, pQueltDevices,
                                                      pFileManager);
            return true;
        }
    return false;
}

void DoorPanelOptionsDialog::LoadArrivedFile(const QString &name)
{
    if (GiveActionFile(name))
        return;
    // Names beyond the two tables go only to the model.
    if (name != UsersTable && name != RfidTable) {
        LoadModelFile(name);
        return;
    }
    if (name == UsersTable) {
        LoadUsersPanel();
        LoadModelFile(name);
    }
    // The RFID panel needs both tables. With users present it loads now; with an empty users table
    // the question is put only if the RFID tab is showing, and otherwise waits for VisitRfidTab.
    if (!pFileManager->Is_FilePresent(UsersTable) || !pFileManager->Is_FilePresent(RfidTable))
        return;
    if (!pFileManager->Is_FileTable_Local_Empty(UsersTable)) {
        LoadRfidPanel();
        return;
    }
    if (tabWidget->currentIndex() == RfidTab)
        AskEmptyUsersQuestion(false);
}
