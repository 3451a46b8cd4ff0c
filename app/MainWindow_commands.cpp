// The main window's commands on the devices: discovery and release, a device's options, global
// parameters, firmware update of one device, factory reset of all devices, the offline-mode apply.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "QueltDevices.h"
#include "form_reset_one_or_more_devices.h"
#include "genlib_versions.h"

#include <QDebug>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSignalMapper>

// The same button both discovers and releases, depending on bDevicesListed. The global-parameter
// and offline-apply buttons are switched off first and switched back on by ListDevices only when a
// refill lists suitable devices.
void MainWindow::OnBtnDiscoveryDeviceClicked()
{
    ui->btnShowDeviceGlobalParameterForm->setEnabled(false);
    if (bOfflineModeEnabled)
        ui->btnOfflineModeApplyAllChanges->setEnabled(false);

    if (bDevicesListed) {
        // Release path: the window is reset before the release is requested, and no discovery
        // follows.
        OnResetMainWindow();
        emit StartReleaseProcedure();
        return;
    }

    // The button stays disabled until UpdateFormDeviceTableAfterDeviceDiscovery enables it again,
    // which blocks a second discovery while one runs.
    ui->btnDiscoveryQueltDevices->setText(tr("Detecting..."));
    ui->btnDiscoveryQueltDevices->setEnabled(false);
    ui->tableQueltDevices->setRowCount(0);
    ui->tableQueltDevices->clearContents();
    ui->lblDetectedDevicesNumber->setText(QStringLiteral("0"));
    // Every adapter goes back to white; the refill paints the adapter that found devices green.
    for (int entry = 0; entry < ui->listNetworkAdapters->count(); ++entry)
        ui->listNetworkAdapters->item(entry)->setBackground(Qt::white);
    StartDiscoveryBusyBar();
    emit StartDiscoveryProcedure();
}

void MainWindow::EmitShowDetailsRequest(uint8_t deviceType, unsigned short deviceId, const QString &configurationIp)
{
    // Video and audio intercoms share one request. Any other device type emits nothing.
    switch (deviceType) {
    case QueltDevices::TYPE_DOOR_PANEL:
        emit GetOutdoorPanelDetails_AndShowForm(deviceId, configurationIp);
        break;
    case QueltDevices::TYPE_VIDEO_INTERCOM:
    case QueltDevices::TYPE_AUDIO_INTERCOM:
        emit GetIntercomDetails_AndShowForm(deviceId, configurationIp);
        break;
    case QueltDevices::TYPE_IO_MODULE:
        emit GetIoModuleDetails_AndShowForm(deviceId, configurationIp);
        break;
    case QueltDevices::TYPE_IP_INTERFACE:
        emit GetIpInterfaceDetails_AndShowForm(deviceId, configurationIp);
        break;
    default:
        break;
    }
}

void MainWindow::OnBtnEditDevicePropertiesPressed(int row)
{
    // The row comes from the button's signal mapper. Its MAC cell is the key into the device
    // registry.
    const QueltDevice device = pQueltDevices->GetDeviceInfo(CellText(row, COLUMN_MAC));
    EmitShowDetailsRequest(device.TypeOfDevice, device.DeviceID, device.ConfigurationIpAddress_Str);
}

void MainWindow::OnViewDevicePropertiesWindow(unsigned short deviceId, unsigned short /*parameter*/)
{
    if (deviceId == QueltDevices::NOT_INITIALISED_ID)
        return;
    const uint8_t deviceType = pQueltDevices->GetDeviceType(deviceId);
    const QString configurationIp = pQueltDevices->GetDeviceConfigurationIpAddress_Str(deviceId);

    if (appSettings.ReadSetting(APP_SETTING__ACCEPT_CONNECTIONS_FROM_DEVICES) != QLatin1String("1")) {
        qDebug() << "MainWindow::OnViewDevicePropertiesWindow Sorry, but now I can't accept connections from Quelt "
                    "devices!!";
        return;
    }
    if (!isActiveWindow()) {
        qDebug() << "MainWindow::OnViewDevicePropertiesWindow A window is already opened (or the mainwindow is not "
                    "focused), I can't show another window!!";
        return;
    }
    if (configurationIp == QLatin1String("0.0.0.0")) {
        qDebug() << "ERROR IN MainWindow::OnViewDevicePropertiesWindow";
        return;
    }

    unsigned char version[3] = {};
    pQueltDevices->GetDeviceParameter_DeviceFirmwareVersion(deviceId, version);
    // The three version bytes are passed in reverse of their storage order. The array starts
    // zeroed, so any byte the getter leaves untouched is zero.
    const uint8_t status = GENLIB__GetFirmwareVersionStatus(version[2], version[1], version[0],
                                                            pQueltDevices->GetDeviceParameterModelID(deviceId));
    if (status != GENLIB_FIRMWARE_CURRENT && status != GENLIB_FIRMWARE_PREVIOUS) {
        qDebug() << "MainWindow::OnViewDevicePropertiesWindow The configuration window cannot be opened: the device's "
                    "firmware is too old or too new";
        return;
    }
    EmitShowDetailsRequest(deviceType, deviceId, configurationIp);
}

void MainWindow::on_btnShowDeviceGlobalParameterForm_clicked()
{
    if (bOfflineModeEnabled) {
        OnViewMessageBox(QT_TR_NOOP("this feature is not available while in OFFLINE MODE, please disable offline mode "
                                    "in application preferences and try again"),
                         2);
        return;
    }
    emit GetGlobalParamsAndShowForm();
}

// Models kenu and kebo take the .tgz file path and skip both the Shift shortcut and the
// network-card check. All other models take the steps below in order.
void MainWindow::OnBtnUpdateDeviceFirmwarePressed(int row)
{
    const QueltDevice device = pQueltDevices->GetDeviceInfo(CellText(row, COLUMN_MAC));
    const unsigned short kenu = 24;
    const unsigned short kebo = 27;
    if (device.ModelID == kenu || device.ModelID == kebo) {
        StartFirmwareUpdateFromFile(device.DeviceID, QT_TR_NOOP("Quelt Update Files (*.tgz)"),
                                    &MainWindow::PutDeviceInBootloaderModeAndStartUpdateProcessRPI);
        return;
    }

    // The comparison is exact: Shift held together with Ctrl, for example, does not take this
    // path. This path asks for no file and closes the program once the device has been asked to
    // enter bootloader mode.
    if (CurrentKeyboardModifiers() == Qt::ShiftModifier) {
        if (OnViewMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                     tr("The device will be put in firmware update mode, and this program will be "
                                        "closed, are you sure to continue?"),
                                     2)
            == QuestionAnswer::Yes) {
            emit PutDeviceInBootloaderMode(device.DeviceID);
            close();
        }
        return;
    }

    // The answer is the bool returned through this signal by the slot connected to it.
    if (!emit CheckIfCurrentNetworkCardHasTheZqMagicIP()) {
        OnViewMessageBox(QT_TR_NOOP("The IP address of the PC's network card must be set to 172.20.0.1 for device "
                                    "firmware updates"),
                         2);
        return;
    }
    StartFirmwareUpdateFromFile(device.DeviceID, QT_TR_NOOP("Quelt Update Files (*.zqfw; *.hex)"),
                                &MainWindow::PutDeviceInBootloaderModeAndStartUpdateProcess);
}

// The request parameter is one of the two bootloader signals, emitted through the member pointer.
// The filter arrives untranslated and is translated here.
void MainWindow::StartFirmwareUpdateFromFile(unsigned short deviceId, const char *filter,
                                             void (MainWindow::*request)(unsigned short, QString))
{
    const QString path =
        ChooseFirmwareFile(appSettings.ReadSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH), tr(filter));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    if (OnViewMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                 tr("The device will be put in firmware update mode, are you sure to continue?"), 2)
        != QuestionAnswer::Yes)
        return;
    // The folder is remembered only once the user has confirmed, so a refusal leaves the previous
    // default in place.
    appSettings.WriteSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH, path);
    emit(this->*request)(deviceId, path);
}

QString MainWindow::ChooseFirmwareFile(const QString &startPath, const QString &filter)
{
    return QFileDialog::getOpenFileName(this, tr("Open Firmware File"), startPath, filter);
}

Qt::KeyboardModifiers MainWindow::CurrentKeyboardModifiers() const
{
    return QGuiApplication::queryKeyboardModifiers();
}

void MainWindow::OnActionResetAllDevicesTriggered()
{
    // The factory reset is requested only when the answer is Yes.
    if (OnViewMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                 tr("Are you sure to reset all devices to factory settings? (All the settings will be "
                                    "lost)"),
                                 2)
        == QuestionAnswer::Yes)
        emit ResetAllDevicesToFactorySettings();
}

void MainWindow::OnActionResetOneOrMoreDevicesTriggered()
{
    // A refusal shows the offline warning and opens no dialog.
    if (!RefuseCloudInOfflineMode())
        OpenMaintenanceDialog(pFormResetOneOrMoreDevices);
}

void MainWindow::on_btnOfflineModeApplyAllChanges_clicked()
{
    ui->lblStatus->setText(tr("UPDATING..."));
    ui->lblStatus->show();
    // The whole window stays disabled until OnApplyAllChangesToDevices__InOfflineMode__Esit
    // reports the result.
    setEnabled(false);
    emit ApplyAllChangesToDevices__InOfflineMode();
}

void MainWindow::OnApplyAllChangesToDevices__InOfflineMode__Esit(bool ok)
{
    // Success shows a box of kind 1 and failure a box of kind 3. The window is enabled again on
    // both outcomes.
    if (ok)
        OnViewMessageBox(QT_TR_NOOP("Devices correctly updated with the new settings"), 1);
    else
        OnViewMessageBox(QT_TR_NOOP("An error has occurred while updating the device settings, please try again"), 3);
    ui->lblStatus->setText(QString());
    ui->lblStatus->hide();
    setEnabled(true);
}
