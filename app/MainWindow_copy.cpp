// The main window's command for the copy of settings between devices.
#include "MainWindow.h"

#include "form_copy_device_setting.h"

void MainWindow::SetCopyDeviceSettingForm(form_copy_device_setting *form)
{
    pFormCopyDeviceSetting = form;
    form->hide();
}

void MainWindow::OnCopySettingClicked(bool)
{
    if (!pFormCopyDeviceSetting || RefuseInOfflineMode())
        return;
    OpenMaintenanceDialog(pFormCopyDeviceSetting);
    emit StartCopyDevice(pQueltDevices);
}
