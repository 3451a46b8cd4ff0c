#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "QueltDevice.h"
#include "QuestionAnswer.h"
#include "appsettings.h"
#include "QueltUpdate.h"
#include "wizard_upload_to_cloud_dev_tables.h"
#include "paperloom.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QVariant>
#include <cstdint>

namespace Ui {
class MainWindow;
}
class QColor;
class QProgressDialog;
class QPushButton;
class QSignalMapper;
class QTableWidget;
class QTableWidgetItem;
class QueltDevices;
struct QueltDevice;
class TaskbarButton;
class TaskbarProgress;
class QDialog;
class form_QueltPDFReport;
class form_login;
class form_app_preferences;
class form_backup_choose_on_application_startup;
class form_backup_system;
class form_backup_viewer;
class form_restore_system_backup;
class form_update_multi_devices;
class form_update_one_or_more_devices;
class form_replace_device;
class form_restore_one_or_more_devices;
class form_copy_device_setting;
class form_reset_one_or_more_devices;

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
    // The firmware-update dialogs; the window keeps them hidden until a command opens them.
    void SetUpdateOneOrMoreDevicesForm(form_update_one_or_more_devices *form);
    void SetUpdateMultiDevicesForm(form_update_multi_devices *form);
    // The restore of chosen devices and the replacement of a device (MainWindow_restore.cpp).
    void SetRestoreOneOrMoreDevicesForm(form_restore_one_or_more_devices *form);
    void SetReplaceDeviceForm(form_replace_device *form);
    // The start-up choices "ReplaceDevice", "RestoreSpecificDevices" and "RestoreSpecificDevices_Fast"
    // on a backup file: the command runs with its checks, then its dialog analyses the file.
    // False for any other keyword.
    bool RunRestoreStartupChoice(const QString &keyword, const QString &backupPath);
    // The backup dialogs; the window keeps them hidden until a command opens them.
    void SetBackupSystemForm(form_backup_system *form);
    void SetRestoreSystemBackupForm(form_restore_system_backup *form);
    void SetBackupViewerForm(form_backup_viewer *form);
    // The copy of settings between devices; the window keeps it hidden until its command opens it.
    void SetCopyDeviceSettingForm(form_copy_device_setting *form);
    // The start-up choice for a backup file given on the command line, and that file's path.
    void SetBackupChooseOnApplicationStartupForm(form_backup_choose_on_application_startup *form,
                                                 const QString &backupFilePath);

    // The discovery busy bar, driven by the discovery command and stopped by the reset.
    void StartDiscoveryBusyBar();
    void StopDiscoveryBusyBar();

    // True once the close a language choice asked for was taken: the program starts again after its
    // shut-down.
    bool RestartRequested() const { return bRestartRequested; }
    // From the close on, the engine's messages and questions go to the debug output and its progress
    // shows nothing: nobody is left to answer a box, which would hold the shut-down for ever.
    void StopShowingMessages() { bShowsMessages = false; }

signals:
    void ShutdownQueltNetwork();
    // The typed value travels with the signal: the new ID (unsigned short) for column 0, the four
    // address bytes (QByteArray) for column 1, the description (QString) for column 3.
    void DeviceParamChanged(QString mac, unsigned short deviceId, unsigned short column, QVariant value);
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
    bool DevicesBeingWritten();
    void StartLinkDevicesToQueltCloud(QStringList answers);
    void StartUnlinkDevicesFromQueltCloud();
    void StartCopyDevice(QueltDevices *devices);
    void StartUpdateOneOrMoreDevices(QueltDevices *devices);
    void StartUpdateMultiDevices(QueltDevices *devices);
    void RestoreSystemBackupFast(bool fast);
    void StartSiteReportCreation_Pdf(QString path, Paperloom::CHOICE_REPORT choice,
                                     QHash<QString, QueltDevice> *devices);

public slots:
    void OnEnableDisableMainWindow(bool enable);
    void OnResetMainWindow();
    void OnTimer1Elapsed();

    bool OnShow_ProgramMainWindow_ProgressDialog(bool show, QString title, bool cancelButton, QString text,
                                                 uint32_t minimum, uint32_t maximum, uint32_t value);
    void OnChangeStatusLabelText(QString text);
    void OnViewMessageBox(QString text, unsigned char kind);
    QuestionAnswer OnViewMessageBox_YesOrNo(QString title, QString text, unsigned char kind);
    int OnCalculateTimeToFinish(int seconds);

    // The device table
    void UpdateFormDeviceTableAfterDeviceDiscovery(int networkCardIndex);
    void OnUpdate_MainWindow_TableRow(QString mac, QString id, QString ip, QString description);
    void OnSetPrecedentValueOnDevicesTable(unsigned short column, QString mac);
    void OnTableQueltDevicesCellChanged(int row, int column);
    // The newest versions the maker offers; a newer program shows the download link.
    void OnQueltUpdate__CurrentSwVersionsReceivedFromServer(QVector<quelt_update__product_last_version_row> rows);

    // Device commands
    void OnBtnDiscoveryDeviceClicked();
    void OnBtnEditDevicePropertiesPressed(int row);
    void OnViewDevicePropertiesWindow(unsigned short deviceId, unsigned short parameter);
    void on_btnShowDeviceGlobalParameterForm_clicked();
    void OnBtnUpdateDeviceFirmwarePressed(int row);
    void OnActionResetAllDevicesTriggered();
    // Opens the reset dialog of chosen devices; refused in offline mode.
    void OnActionResetOneOrMoreDevicesTriggered();
    void on_btnOfflineModeApplyAllChanges_clicked();
    void OnApplyAllChangesToDevices__InOfflineMode__Esit(bool ok);

    // Maintenance commands and the status display of the long device operations
    void OnUpdateOneOrMoreDevicesClicked(bool checked);
    // The site report: the PDF report dialog, then the file and the start of the run.
    void OnActionCreateSiteReportPdfTriggered(bool checked);
    void OnChoicePdfReportKindButtonClicked(QHash<QString, QueltDevice> *devices);
    bool OnUpdateDeviceProcess_NewStatus(int minimum, int maximum, int value, QString text, bool question,
                                         bool questionStyle, bool finished, bool ok);
    // Ends a backup or restore: releases the devices, resets the window and shows the code's message.
    void OnBackupError(int code, QString text);
    // The system backup's file is saved: the run's end is told.
    void OnBackupFileSaved();
    // "Specific Devices" (fast: its "(Fast)" twin) and "Replace Device".
    void OnRestoreSpecificDevicesEmitted(bool checked, bool fast = false);
    void OnRestoreSpecificDevicesFastEmitted(bool checked);
    void OnReplaceDeviceClicked(bool checked);
    void OnCreateSystemBackupClicked(bool checked);
    void OnRestoreAllSistemClicked(bool checked, bool fast = false);
    void OnRestoreAllSistemFastClicked(bool checked);
    void OnBackupViewerClicked(bool checked);
    void OnCopySettingClicked(bool checked);
    // The start-up choice: the window shows at once, the action once the engine has discovered.
    void OnBackupChooseOnApplicationStartup(QString keyword);
    void OnBackupChooseOnApplicationStartupDiscoverFinish(QString keyword);

    // Cloud, preferences, language and about commands
    void OnActionLoginQueltCloudTriggered(bool checked);
    void OnQueltCloud_LoginEsit(bool ok);
    // Shows the login dialog and waits until it closes; true when logged in then.
    bool OnMakeLogin();
    void OnLinkSiteToQueltCloudButtonClicked(bool checked);
    void OnStartLinkDevicesToQueltCloudWizard(QVector<wizard_upload_to_cloud_dev_tables> devices);
    void OnWizard__LinkSiteToQueltCloudCompleted(bool completed, QStringList answers);
    void OnUnlinkSiteFromQueltCloudButtonClicked(bool checked);
    void OnActionEditPreferencesTriggered();
    void OnEnglishClicked(bool checked);
    void OnItalianClicked(bool checked);
    void OnActionAboutTriggered();
    void OnCloseApplication();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The installer's choices that the firmware command asks the system for.
    virtual QString ChooseFirmwareFile(const QString &startPath, const QString &filter);
    virtual Qt::KeyboardModifiers CurrentKeyboardModifiers() const;
    // The link wizard over the site's devices; it reports with
    // Wizard__LinkSiteToQueltCloud__Finished(bool,QStringList).
    virtual QDialog *CreateLinkSiteDialog(const QVector<wizard_upload_to_cloud_dev_tables> &devices);

private:
    static const char SoftwareDownloadPage[];

    // Frame, progress and messages
    void MarkCurrentLanguage();
    void ReadOfflineMode();
    void ShowTaskbarProgress(int minimum, int maximum, int value);
    void CreateProgressDialog(const QString &title, const QString &text, uint32_t minimum, uint32_t maximum,
                              uint32_t value);
    void LockContentsForProgress(bool locked);

    // Table columns
    enum TableColumn { COLUMN_ID = 0, COLUMN_IP = 1, COLUMN_MAC = 2, COLUMN_DESCRIPTION = 3, COLUMN_TYPE = 4,
                       COLUMN_FIRMWARE = 5, COLUMN_SETTINGS = 6, COLUMN_COUNT = 7 };

    // Device table
    void InitDevicesTable();
    void FillNetworkAdaptersList();
    void ConnectTableEdits();
    void DisconnectTableEdits();
    void ListDevices(const QVector<QueltDevice> &devices);
    void SetDeviceCommandsEnabled(bool oldFirmware);
    void AddDeviceToTable(const QueltDevice &device, int row, uint8_t firmwareStatus, bool oldFirmwareListed);
    void AddNotInitialisedRow(const QueltDevice &device, int row);
    QPushButton *MakeSettingsButton(uint8_t firmwareStatus, bool oldFirmwareListed, int row);
    static QString TypeText(const QueltDevice &device, const QString &modelName);
    static QString DeviceTypeText(uint8_t type);
    static int TypeColumnWidth(const QTableWidget *table);
    static QColor TypeColour(uint8_t type);
    static QTableWidgetItem *CentredItem(const QString &text);
    QString CellText(int row, int column) const;
    int FindRowOfMac(const QString &mac) const;
    void PutBackRegistryValue(int row, int column);
    QString RegistryValueText(const QString &mac, int column) const;
    bool IsValueUsedTwiceInColumn(const QString &value, int column) const;
    void ClearDuplicatedValueMarks(const QString &previous, const QString &current, int column);
    static bool IsValidDeviceIdText(const QString &text);
    static bool AreCellValuesEqual(int column, const QString &first, const QString &second);
    static QByteArray AddressBytes(const QString &text);
    QByteArray Extract_TheFourNumbersFromIpAddress(const QString &text);
    bool CheckTypedId(int row, const QString &mac, QVariant *value);
    bool CheckTypedIp(int row, const QString &mac, QVariant *value);
    bool CheckTypedDescription(int row, const QString &mac, QVariant *value);
    bool RefuseTypedValue(int row, int column, const char *message, unsigned char kind);
    bool AcceptUnusedValue(int row, int column, const QString &mac, const QString &typed, const char *usedMessage);

    // Commands
    void EmitShowDetailsRequest(uint8_t deviceType, unsigned short deviceId, const QString &configurationIp);
    void StartFirmwareUpdateFromFile(unsigned short deviceId, const char *filter,
                                     void (MainWindow::*request)(unsigned short, QString));
    // The checks of the maintenance commands that talk to devices; false when refused.
    bool RefuseInOfflineMode();
    bool RefuseWithoutConfigurationAddress();
    static void OpenMaintenanceDialog(QWidget *dialog);

    // Cloud and language commands
    void ConnectCloudAndLanguageCommands();
    bool RefuseCloudInOfflineMode();
    void ChooseLanguage(const QString &catalog);

    // Status display
    bool AskUpdateQuestion(const QString &text, bool questionStyle);
    void ShowStatusProgress(const QString &text, int minimum, int maximum, int value);
    void HideStatusProgress();
    void ShowCountedUpdateStatus(const QString &text, int minimum, int maximum, int value, bool done, int total);
    void ShowSingleDeviceStatus(const QString &text, int minimum, int maximum, int value, bool finished, bool ok);
    void ShowBackupStatus(int minimum, int maximum, int value, bool done);
    void ShowRestoreStatus(int minimum, int maximum, int value, bool done);
    // Shows the device count of a backup or restore; true when the last device has finished.
    bool ShowCountedBackupStatus(const char *heading, int *counter, int total, int minimum, int maximum, int value,
                                 bool done);
    void ResetBackupDialogs();

    Ui::MainWindow *ui;
    QueltDevices *pQueltDevices = nullptr;
    TaskbarButton *pTaskbarButton = nullptr;
    TaskbarProgress *pTaskbarProgress = nullptr;
    form_app_preferences *pFormAppPreferences = nullptr;
    form_QueltPDFReport *pFormPdfReport = nullptr;
    QString pdfReportPath;
    bool bOfflineModeEnabled = false;
    AppSettings appSettings;
    uint16_t discoveryProgressValue = 0;
    QProgressDialog *pProgressDialog = nullptr;
    QPointer<QSignalMapper> pSignalMapper;
    bool bDevicesListed = false;
    bool bDuplicatedDeviceParameters = false;
    QTimer timerDiscovery;
    bool bLoggedInQueltCloud = false;
    form_login *pFormLogin = nullptr;
    QPointer<QDialog> pLinkSiteDialog;
    QStringList linkSiteAnswers;
    bool bRestartRequested = false;
    bool bShowsMessages = true;
    QVector<quelt_update__product_last_version_row> latestVersions;
    bool bLatestVersionsReceived = false;
    int tableTop = 0;
    QString firmwareUpdaterVersion;
    form_update_one_or_more_devices *pFormUpdateOneOrMoreDevices = nullptr;
    form_update_multi_devices *pFormUpdateMultiDevices = nullptr;
    form_backup_system *pFormBackupSystem = nullptr;
    form_restore_system_backup *pFormRestoreSystemBackup = nullptr;
    form_backup_viewer *pFormBackupViewer = nullptr;
    form_copy_device_setting *pFormCopyDeviceSetting = nullptr;
    form_backup_choose_on_application_startup *pFormBackupChooseOnApplicationStartup = nullptr;
    QString startupBackupFilePath;
    int updateDeviceCounter = 1;
    int backupDeviceCounter = 1;
    int restoreDeviceCounter = 1;
    bool bUpdateQuestionAsked = false;
    bool bUpdateQuestionAnswer = false;

    // The restore of chosen devices and the replacement of a device.
    void ConnectRestoreCommands();
    bool RefuseRestoreCommand();
    // The status display while chosen devices are restored, or a device is replaced.
    void ShowChosenDevicesRestoreStatus(int minimum, int maximum, int value, bool done);
    void ShowReplacementStatus(int minimum, int maximum, int value, bool done);
    form_restore_one_or_more_devices *pFormRestoreOneOrMoreDevices = nullptr;
    form_replace_device *pFormReplaceDevice = nullptr;
    // The reset of chosen devices to factory settings; made and owned by the window.
    form_reset_one_or_more_devices *pFormResetOneOrMoreDevices = nullptr;
};

#endif
