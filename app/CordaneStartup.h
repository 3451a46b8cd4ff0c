#ifndef CORDANESTARTUP_H
#define CORDANESTARTUP_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class BackupManager;
class Command;
class EngineRequestRelay;
class MainWindow;
class QMutex;
class QSettings;
class QSplashScreen;
class QThread;
class QVariant;
class QTranslator;
class QWaitCondition;
class QueltDevices;
class QueltFirmwareUpdater;
class QueltFtpClient;
class QueltNetwork;
class QueltNetworkSocket;
class QueltNetworkTimer;
class SingleInstanceGuard;
class QDialog;
class form_change_device_options_pdc_pado;
class form_change_device_options_pdc_pafe;
class form_change_device_options_pdc_pava;
class form_change_device_options_audio_intercom;
class form_change_device_options_intercom;
class form_change_device_options_intercom_kebo;
class form_change_device_options_intercom_kenu;
class form_change_device_options_io_module_bilo;
class form_change_device_options_ip_interface_tarm;
class form_backup_choose_on_application_startup;
class form_backup_system;
class form_backup_viewer;
class form_change_device_options_pdc_pemo;
class QueltUpdate;
class form_change_global_params;
class form_restore_system_backup;
class form_update_multi_devices;
class form_update_one_or_more_devices;
class form_replace_device;
class form_restore_one_or_more_devices;
class form_copy_device_setting;
class widget_options_base;

// Cordane's start-up and shut-down: creates the long-lived objects in their order, hands them to
// one another, wires them, makes the fatal checks and, at the end, stops the worker threads and
// destroys the objects in reverse order. main() runs it; tests run the same start-up in-process.
// Construct it after the application object.
class CordaneStartup
{
public:
    static constexpr int ExitAlreadyRunning = -42;
    static constexpr int ExitFatalCheck = 0;

    // What the start-up asks of the machine; tests replace parts of it.
    struct Machine
    {
        QString programDirectory;   // holds language.ini; empty: the program's folder
        QString instanceKey = QStringLiteral("QueltCordane");
        std::function<quint32()> networkAdapterCount;            // empty: the system's adapters
        std::function<bool(QueltNetwork &)> administrativeRights; // empty: the engine's ARP flush
        std::function<bool(QueltFirmwareUpdater &)> firmwareConfiguration; // empty: the library's check
        // Starts the program again after a language change; empty: a detached process.
        std::function<void(const QString &program, const QStringList &arguments)> restartProgram;
    };

    CordaneStartup();
    explicit CordaneStartup(Machine machine);
    ~CordaneStartup();
    CordaneStartup(const CordaneStartup &) = delete;
    CordaneStartup &operator=(const CordaneStartup &) = delete;

    // The whole program after the application object exists: start-up, event loop, shut-down.
    // Returns the process exit code.
    int Run(const QByteArray &firstArgument);

    // Start-up up to the shown main window; false when the program is to end at once, with
    // ExitCode() telling how.
    bool Start(const QByteArray &firstArgument);
    int ExitCode() const { return exitCode; }
    // After the event loop: waits for the engine's shut-down and stops every worker thread.
    void Finish();

    // The backup-file path of a first command-line argument ("" when it names none).
    static QString BackupFilePathFromArgument(const QByteArray &argument);
    static QString LanguageFilePath(const QString &programDirectory);

    QString BackupFilePath() const { return backupFilePath; }
    QString SplashText() const { return splashText; }
    QSplashScreen *SplashScreen() const { return splash.get(); }
    QueltDevices *Registry() const { return registry.get(); }
    MainWindow *GetMainWindow() const { return mainWindow.get(); }
    widget_options_base *OptionsBase() const { return optionsBase.get(); }
    form_change_global_params *GlobalParamsForm() const { return globalParams.get(); }
    // The options dialogs, in the order of their creation.
    QList<QDialog *> OptionsDialogs() const;
    form_change_device_options_pdc_pado *PadoDialog() const { return padoDialog.get(); }
    form_change_device_options_pdc_pafe *PafeDialog() const { return pafeDialog.get(); }
    form_change_device_options_pdc_pava *PavaDialog() const { return pavaDialog.get(); }
    form_change_device_options_intercom *IntercomOptionsForm() const { return intercomDialog.get(); }
    form_change_device_options_intercom_kebo *KeboOptionsForm() const { return keboDialog.get(); }
    form_change_device_options_io_module_bilo *BiloOptionsForm() const { return biloDialog.get(); }
    form_change_device_options_ip_interface_tarm *TarmOptionsForm() const { return tarmDialog.get(); }
    form_change_device_options_audio_intercom *AudioIntercomOptionsForm() const { return audioDialog.get(); }
    form_change_device_options_intercom_kenu *KenuOptionsForm() const { return kenuDialog.get(); }
    form_change_device_options_pdc_pemo *PemoDialog() const { return pemoDialog.get(); }
    QueltNetwork *Engine() const { return engine.get(); }
    EngineRequestRelay *EngineRelay() const { return engineRelay.get(); }
    QueltNetworkSocket *Socket() const { return socket.get(); }
    QueltNetworkTimer *KeepAliveTimer() const { return keepAliveTimer.get(); }
    QueltFtpClient *FtpClient() const { return ftpClient.get(); }
    QueltUpdate *OnlineVersionCheck() const { return onlineVersionCheck.get(); }
    BackupManager *GetBackupManager() const { return backupManager.get(); }
    QueltFirmwareUpdater *FirmwareUpdater() const { return firmwareUpdater.get(); }
    form_update_one_or_more_devices *UpdateOneOrMoreDevicesForm() const { return updateDevicesForm.get(); }
    form_update_multi_devices *UpdateMultiDevicesForm() const { return updateMultiDevicesForm.get(); }
    form_restore_one_or_more_devices *RestoreDevicesForm() const { return restoreDevicesForm.get(); }
    form_replace_device *ReplaceDeviceForm() const { return replaceDeviceForm.get(); }
    form_backup_system *BackupSystemForm() const { return backupSystemForm.get(); }
    form_restore_system_backup *RestoreSystemBackupForm() const { return restoreSystemForm.get(); }
    form_backup_viewer *BackupViewerForm() const { return backupViewerForm.get(); }
    form_backup_choose_on_application_startup *StartupChoiceForm() const { return startupChoiceForm.get(); }
    form_copy_device_setting *CopyDeviceSettingForm() const { return copyDeviceSettingForm.get(); }

private:
    // The rows an options dialog shares with the others, besides the engine's show row.
    enum OptionsDialogRows : unsigned {
        ReadsFiles = 1,
        TriggersRelays = 2,
        UnlinksFromCloud = 4,
        TakesLiveTags = 8,
        HearsButtonPresses = 16
    };
    struct OptionsDialogEntry
    {
        QDialog *dialog;
        const char *showSignal;
        const char *showSlot;
        unsigned rows;
        std::function<void(QueltDevices *)> takeRegistry;
    };

    static constexpr char SplashPixmap[] = ":/images/icon/quelt-cordane-splash.png";
    static constexpr char CatalogFolder[] = ":/translator/Languages/";

    static void RegisterValueTypes();
    static void RegisterContainerTypes();
    static void RegisterListTypes();
    void LoadLanguage();
    void ShowSplashScreen();
    void CreateSharedObjects();
    bool AnotherInstanceRuns();
    template <class Dialog>
    void CreateOptionsDialog(std::unique_ptr<Dialog> &owner, const char *showSignal, const char *showSlot,
                             unsigned rows);
    void CreateOptionsDialogs();
    void CreateWorkers();
    bool PassesMachineChecks(bool networkRight);
    bool PassesFatalCheck(bool passed, const char *text);
    void HandOutRegistry();
    void ConnectBlockA();
    void ConnectBlockB();
    void ConnectLaterBlocks();
    void ConnectOptionsBase();
    void ConnectOptionsDialogs();
    void ConnectOptionsDialog(const OptionsDialogEntry &entry);
    // The copy-settings dialog, handed to the main window, with its rows.
    void CreateCopyDialog();
    void CreateUpdateDialogs();
    void CreateBackupManager();
    void CreateBackupDialogs();
    // The restore of chosen devices and the replacement dialog, with their rows.
    void CreateRestoreDialogs();
    void CreateFirmwareUpdater();
    static void StopThreadServingEvents(QThread *thread);
    void RestartIfAsked();

    Machine machine;
    int exitCode = 0;
    bool finished = false;

    // Owned objects, in the order of creation; destroyed in reverse order.
    std::unique_ptr<QSettings> languageSettings;
    std::unique_ptr<QTranslator> applicationTranslator;
    std::unique_ptr<QTranslator> qtBaseTranslator;
    std::unique_ptr<QSplashScreen> splash;
    QString splashText;
    QString backupFilePath;
    std::unique_ptr<Command> replyRecord;
    std::unique_ptr<Command> lastCommandRecord;
    std::unique_ptr<QueltDevices> registry;
    std::unique_ptr<QMutex> replyMutex;
    std::unique_ptr<QWaitCondition> replyCondition;
    // Held by whichever options dialog shows a device; destroyed after the main window.
    std::unique_ptr<widget_options_base> optionsBase;
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<SingleInstanceGuard> instanceGuard;
    // The options dialogs, children of the main window; every one is in optionsDialogs.
    std::unique_ptr<form_change_device_options_pdc_pado> padoDialog;
    std::unique_ptr<form_change_device_options_pdc_pafe> pafeDialog;
    std::unique_ptr<form_change_device_options_pdc_pava> pavaDialog;
    std::unique_ptr<form_change_device_options_pdc_pemo> pemoDialog;
    std::unique_ptr<form_change_device_options_intercom> intercomDialog;
    std::unique_ptr<form_change_device_options_io_module_bilo> biloDialog;
    std::unique_ptr<form_change_device_options_ip_interface_tarm> tarmDialog;
    std::unique_ptr<form_change_device_options_audio_intercom> audioDialog;
    std::unique_ptr<form_change_device_options_intercom_kenu> kenuDialog;
    std::unique_ptr<form_change_device_options_intercom_kebo> keboDialog;
    QList<OptionsDialogEntry> optionsDialogs;
    std::unique_ptr<form_change_global_params> globalParams;
    std::unique_ptr<QueltNetwork> engine;
    std::unique_ptr<EngineRequestRelay> engineRelay;
    std::unique_ptr<QueltNetworkSocket> socket;
    std::unique_ptr<QueltNetworkTimer> keepAliveTimer;
    std::unique_ptr<QueltFtpClient> ftpClient;
    std::unique_ptr<QueltUpdate> onlineVersionCheck;
    std::unique_ptr<form_copy_device_setting> copyDeviceSettingForm;
    std::unique_ptr<form_update_one_or_more_devices> updateDevicesForm;
    std::unique_ptr<form_update_multi_devices> updateMultiDevicesForm;
    std::unique_ptr<BackupManager> backupManager;
    std::unique_ptr<form_backup_system> backupSystemForm;
    std::unique_ptr<form_restore_system_backup> restoreSystemForm;
    std::unique_ptr<form_backup_viewer> backupViewerForm;
    std::unique_ptr<form_backup_choose_on_application_startup> startupChoiceForm;
    std::unique_ptr<QueltFirmwareUpdater> firmwareUpdater;
    std::unique_ptr<form_restore_one_or_more_devices> restoreDevicesForm;
    std::unique_ptr<form_replace_device> replaceDeviceForm;
};

#endif
