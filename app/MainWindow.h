#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "appsettings.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>

namespace Ui {
class MainWindow;
}
class QMessageBox;
class QProgressDialog;
class QueltDevices;
class TaskbarButton;
class TaskbarProgress;
class form_app_preferences;

// Cordane's main window: the device table, the menus with every command, the discovery busy bar,
// the status label and the offline-mode controls; it owns the progress dialog, the task-bar
// progress and the message boxes. The engine reaches it only through signals.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The registry given here is the one the window's own dialogs work on; the window keeps its
    // own pointer only through SetQueltDevices().
    MainWindow(QWidget *parent, QueltDevices *devices);
    ~MainWindow() override;

    void SetQueltDevices(QueltDevices *devices);
    void SetFirmwareUpdaterVersion(const QString &version);

    // The discovery busy bar, driven by the discovery command and stopped by the reset.
    void StartDiscoveryBusyBar();
    void StopDiscoveryBusyBar();

signals:
    void ShutdownQueltNetwork();
    void DeviceParamChanged(QString mac, unsigned short deviceId, unsigned short column, void *value);
    void StartDevicesChecksBeforeLinkToZqCloud();
    void StartDiscoveryProcedure();
    void StartReleaseProcedure();
    void GetIntercomDetails_AndShowForm(unsigned short deviceId, QString ip);
    void GetOutdoorPanelDetails_AndShowForm(unsigned short deviceId, QString ip);
    void GetIoModuleDetails_AndShowForm(unsigned short deviceId, QString ip);
    void GetIpInterfaceDetails_AndShowForm(unsigned short deviceId, QString ip);
    void GetGlobalParamsAndShowForm();
    void ApplyAllChangesToDevices__InOfflineMode();
    void ResetAllDevicesToFactorySettings();
    void ResetOneOrMoreDeviceToFactorySettings(QList<unsigned short> deviceIds);
    void PutDeviceInBootloaderMode(unsigned short deviceId);
    void PutDeviceInBootloaderModeAndStartUpdateProcess(unsigned short deviceId, QString firmwarePath);
    void PutDeviceInBootloaderModeAndStartUpdateProcessRPI(unsigned short deviceId, QString firmwarePath);
    bool CheckIfCurrentNetworkCardHasTheZqMagicIP();
    void StartLinkDevicesToQueltCloud(QStringList answers);
    void StartUnlinkDevicesFromQueltCloud();
    void StartCopyDevice(QueltDevices *devices);
    void StartUpdateOneOrMoreDevices(QueltDevices *devices);
    void StartUpdateMultiDevices(QueltDevices *devices);
    void RestoreSystemBackupFast(bool fast);

public slots:
    void OnEnableDisableMainWindow(bool enable);
    void OnResetMainWindow();
    void OnTimer1Elapsed();

    bool OnShow_ProgramMainWindow_ProgressDialog(bool show, QString title, bool cancelButton, QString text,
                                                 uint32_t minimum, uint32_t maximum, uint32_t value);
    void OnChangeStatusLabelText(QString text);
    void OnViewMessageBox(QString text, unsigned char kind);
    bool OnViewMessageBox_YesOrNo(QString title, QString text, unsigned char kind);
    int OnCalculateTimeToFinish(int seconds);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    static const char SoftwareDownloadPage[];

    void InitDevicesTable();
    void FillNetworkAdaptersList();
    void MarkCurrentLanguage();
    void ReadOfflineMode();
    void ShowTaskbarProgress(int minimum, int maximum, int value);
    // Runs a modal box and deletes it, unless it went with its parent meanwhile.
    static int RunMessageBox(QMessageBox *box);
    void CreateProgressDialog(const QString &title, const QString &text, uint32_t minimum, uint32_t maximum,
                              uint32_t value);

    Ui::MainWindow *ui;
    QueltDevices *pQueltDevices = nullptr;
    TaskbarButton *pTaskbarButton = nullptr;
    TaskbarProgress *pTaskbarProgress = nullptr;
    form_app_preferences *pFormAppPreferences = nullptr;
    bool bOfflineModeEnabled = false;
    AppSettings appSettings;
    uint16_t discoveryProgressValue = 0;
    QProgressDialog *pProgressDialog = nullptr;
    bool bDevicesListed = false;
    QTimer timerDiscovery;
    bool bLoggedInQueltCloud = false;
    int tableTop = 0;
    QString firmwareUpdaterVersion;
};

#endif
