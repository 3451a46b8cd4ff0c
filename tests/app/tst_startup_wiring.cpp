/*
 * Starts the whole program once through CordaneStartup and then checks, through Qt's connection
 * records, that the start-up wired its top-level objects as a hand-written table says. The table
 * is built by static add…Rows functions that push WiringRow entries into the shared collectedRows
 * list. rowsOf clears and fills that list, and addTestData turns it into QTest data with one row
 * per connection. initTestCase must run first: it fills the objects map that turns the table's
 * names into live objects, and every later test looks objects up there. The tests check that each
 * row exists exactly once with its type, that no unlisted connection joins two mapped objects, and
 * a few rules on order, repetition and threads.
 */
#include <QtTest>
#include <QMap>
#include <QThread>
#include <memory>

#include "BackupManager.h"
#include "MainWindow.h"
#include "SignalWiring.h"
#include "WindowCallGate.h"
#include "connection_inspector.h"
#include "form_change_device_options_pdc_pado.h"
#include "form_change_device_options_pdc_pafe.h"
#include "form_change_device_options_pdc_pava.h"
#include "form_change_device_options_audio_intercom.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "form_change_device_options_intercom_kenu.h"
#include "form_change_device_options_io_module_bilo.h"
#include "form_change_device_options_ip_interface_tarm.h"
#include "form_backup_choose_on_application_startup.h"
#include "form_backup_system.h"
#include "form_backup_viewer.h"
#include "form_restore_system_backup.h"
#include "form_change_device_options_pdc_pemo.h"
#include "form_update_multi_devices.h"
#include "form_update_one_or_more_devices.h"
#include "form_replace_device.h"
#include "form_copy_device_setting.h"
#include "form_restore_one_or_more_devices.h"
#include "messagebox_watcher.h"
#include "widget_options_base.h"
#include "startup_test_support.h"
#include "TestRegistry.h"

// The connections that the start-up makes between the objects that exist, checked in Qt's own
// connection records: each one present once, with its type. A row whose signal or slot its
// class does not declare yet is reported as skipped.
class TestStartupWiring : public QObject
{
    Q_OBJECT
    std::unique_ptr<StartupTestPlace> place;
    // Built in initTestCase from what place hands out. cleanupTestCase releases it before place,
    // the reverse of creation.
    std::unique_ptr<CordaneStartup> startup;
    // Maps each name that the rows use to the live object from the start-up. Every senderName and
    // receiverName in a row must be a key here, because value() gives null for an unknown name and
    // the tests call metaObject() on the result.
    QMap<QString, QObject *> objects;
    // Static because a QtMessageHandler is a plain function pointer and cannot reach the test
    // object. It holds only the start-up messages that collectRefusals keeps.
    static QStringList refusals;

    // Installed only while Start runs. It does not pass messages on to the previous handler, so
    // anything logged during start-up is dropped unless it begins with one of the two prefixes
    // below.
    static void collectRefusals(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        // Both prefixes are kept, but noConnectionWasRefused filters for the Wiring refused lines
        // alone.
        if (message.startsWith("Wiring refused") || message.startsWith("QObject::connect"))
            refusals << message;
    }

    // One expected connection. Both ends are named by their key in objects, both methods by their
    // signature text, and the type is the one the connection must have.
    struct WiringRow
    {
        QString senderName;
        // Signature text, handed to SignalWiring::FindMethod as it stands, spaces included.
        QByteArray signal;
        QString receiverName;
        QByteArray slot;
        // Compared as an int with the type that connectionsOf reports for the matching connection.
        Qt::ConnectionType type;
    };
    // Static so the plain functions passed to rowsOf can fill it through addRow. rowsOf clears it
    // first, so each call returns only the rows of one function.
    static QList<WiringRow> collectedRows;

    // Appends to collectedRows. The names are copied into QStrings at once, so a caller may pass a
    // pointer into a buffer that dies right after the call, as addDoorPanelDialogRows does.
    static void addRow(const char *sender, const QByteArray &signal, const char *receiver, const QByteArray &slot,
                       Qt::ConnectionType type)
    {
        collectedRows << WiringRow{QString(sender), signal, QString(receiver), slot, type};
    }

    // The rows that the function adds.
    static QList<WiringRow> rowsOf(void (*addRows)())
    {
        // Without the clear, rows left by an earlier _data function or by
        // everyConnectionBetweenTheObjectsIsARow would pile up in the result.
        collectedRows.clear();
        addRows();
        // Returns a copy, so a later rowsOf call cannot change a list that a caller already holds.
        return collectedRows;
    }

    // Turns rows into QTest data for the test whose _data slot calls it. The column names and
    // types must match the QFETCH lines of that test.
    static void addTestData(const QList<WiringRow> &rows)
    {
        QTest::addColumn<QString>("senderName");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("receiverName");
        QTest::addColumn<QByteArray>("slot");
        // The connection type is kept as an int, which matches the int cast the test applies to
        // the inspected type before comparing.
        QTest::addColumn<int>("type");
        // Each data row is named from its four text parts, for example QueltNetwork::MakeLogin()
        // -> MainWindow::OnMakeLogin(), so a failing connection can be read straight off the test
        // output.
        for (const WiringRow &row : rows)
            QTest::addRow("%s::%s -> %s::%s", qPrintable(row.senderName), row.signal.constData(),
                          qPrintable(row.receiverName), row.slot.constData())
                << row.senderName << row.signal << row.receiverName << row.slot << int(row.type);
    }

    // The cloud page's rows: the panel's unlink request to the engine and the engine's answer.
    static void addCloudUnlinkRows(const char *dialog)
    {
        // Called once for each dialog that has a cloud page, so each such dialog gets this request
        // row and the answer row below.
        addRow(dialog, "StartUnlinkDeviceFromQueltCloud(unsigned short)", "QueltNetwork",
               "OnStartUnlinkDeviceFromQueltCloud(unsigned short)", Qt::AutoConnection);
        // The engine's answer goes back to the same dialog that sent the request.
        addRow("QueltNetwork",
               "Operation__UnlinkDeviceFromQueltCloud__Finished(unsigned short,bool,QString,QByteArray,QByteArrayList)",
               dialog,
               "OnOperation__UnlinkDeviceFromQueltCloud__Finished(unsigned short,bool,QString,QByteArray,QByteArrayList)",
               Qt::AutoConnection);
    }

    // The rows of the door panels' options dialogs; only the button panels hear button presses.
    static void addDoorPanelDialogRows()
    {
        const Qt::ConnectionType automatic = Qt::AutoConnection;
        // Each model gives a dialog key and a show signal. For Pado the key is
        // form_change_device_options_pdc_pado and the signal is Show_Pdc_Pado_OptionsForm with the
        // shared argument list. Three models get nine rows each and Pemo gets eight, 35 rows in
        // all.
        for (const QByteArray model : {"Pado", "Pafe", "Pava", "Pemo"}) {
            // toLower makes the key match the lower-case names in objects.
            const QByteArray name = "form_change_device_options_pdc_" + model.toLower();
            const QByteArray show = "_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)";
            // Points into name, which lives only for this iteration. addRow copies the text before
            // the loop moves on.
            const char *dialog = name.constData();
            // show is appended after the model, so the slot is the signal's name with On in front.
            addRow("QueltNetwork", "Show_Pdc_" + model + show, dialog, "OnShow_Pdc_" + model + show, automatic);
            addRow(dialog, "ReadFileFromDevice(unsigned short,QString, bool, unsigned char)", "QueltNetwork",
                   "OnReadFileFromDevice(unsigned short,QString, bool, unsigned char)", automatic);
            addRow("QueltNetwork", "FileReadedFromDevice(unsigned short, QString,bool,QByteArray)", dialog,
                   "OnFileReadedFromDevice(unsigned short, QString,bool,QByteArray)", automatic);
            // The write result is blocking, so connectionExistsOnceWithItsType also demands that
            // the engine and each door panel dialog live in different threads.
            addRow("QueltNetwork", "Write_EepromAndFiles_Esit(unsigned short,bool)", dialog,
                   "OnWrite_EepromAndFiles_Esit(unsigned short,bool)", Qt::BlockingQueuedConnection);
            addRow(dialog, "TrigRemoteRelay(unsigned short,QString,uint32_t)", "QueltNetwork",
                   "OnTrigRemoteRelay(unsigned short,QString,uint32_t)", automatic);
            addCloudUnlinkRows(dialog);
            // The base panel forwards device tag reads to each door panel dialog.
            addRow("widget_options_base", "NewRfidTagDetectedFromDevice(uint32_t,ushort)", dialog,
                   "OnNewRfidTagDetectedFromDevice(uint32_t,ushort)", automatic);
            // Pemo is the one door panel model left without the socket's button-press row, which
            // is the ninth row of the other three.
            if (model != "Pemo")
                addRow("QueltNetworkSocket", "ViewDevicePropertiesWindow(unsigned short, unsigned short)", dialog,
                       "OnOutdoorPanelButtonPressed(unsigned short, unsigned short)", automatic);
        }
    }

    // The backup manager's rows towards the engine and the main window.
    static void addBackupManagerRows()
    {
        const Qt::ConnectionType automatic = Qt::AutoConnection;
        const Qt::ConnectionType blocking = Qt::BlockingQueuedConnection;
        // Eleven rows, each with BackupManager at one end, which
        // backupManagerDeclaresItsEndOfEveryRow asserts row by row. The engine's calls into the
        // manager are blocking except BackupModifyInitHeader, so the emitting engine thread waits
        // until the manager's slot has returned.
        addRow("QueltNetwork", "BackupProcessInitHeader(int)", "BackupManager", "OnBackupProcessInitHeader(int)",
               blocking);
        addRow("QueltNetwork", "BackupModifyInitHeader(int)", "BackupManager", "OnBackupModifyInitHeader(int)",
               automatic);
        addRow("QueltNetwork", "BackupCompleted(QString)", "BackupManager", "OnBackupCompleted(QString)", blocking);
        addRow("QueltNetwork", "AddDeviceToSystemBackup(QString,bool,QByteArray,bool,QByteArray,bool,QByteArray)",
               "BackupManager", "OnAddDeviceToSystemBackup(QString,bool,QByteArray,bool,QByteArray,bool,QByteArray)",
               blocking);
        // The manager's requests to the engine and its reports to the main window are automatic.
        addRow("BackupManager", "RestoreSystemBackup(QList<InfoDeviceBackup>)", "QueltNetwork",
               "OnRestoreSystemBackup(QList<InfoDeviceBackup>)", automatic);
        addRow("QueltNetwork", "ModifyDeviceToRestore(int)", "BackupManager", "OnModifyDeviceToRestore(int)", blocking);
        // The manager reports errors and a saved file to the main window.
        addRow("BackupManager", "BackupManagerError(int,QString)", "MainWindow", "OnBackupError(int,QString)",
               automatic);
        addRow("BackupManager", "BackupFileSaved()", "MainWindow", "OnBackupFileSaved()", automatic);
        addRow("BackupManager", "RestoreReplaceSystemBackup(QList<InfoDeviceBackup>,unsigned char*)", "QueltNetwork",
               "OnRestoreReplaceSystemBackup(QList<InfoDeviceBackup>,unsigned char*)", automatic);
        addRow("QueltNetwork", "GetAllDataFromMac(QString,QString)", "BackupManager",
               "OnGetAllDataFromMac(QString,QString)", blocking);
        addRow("QueltNetwork", "ClearReplaceFilePath()", "BackupManager", "OnClearReplaceFilePath()", blocking);
    }

    // The engine's rows to and from the intercom option dialogs.
    static void addOptionDialogRows()
    {
        const Qt::ConnectionType automatic = Qt::AutoConnection;
        // The plain intercom and Kebo dialogs each get their own show signal. Everything else they
        // share comes from the loop below, fourteen rows in all.
        addRow("QueltNetwork", "Show_IntercomOptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
               "form_change_device_options_intercom",
               "OnShow_IntercomOptionsForm(unsigned short,unsigned char*,QString,unsigned char*)", automatic);
        addRow("QueltNetwork", "Show_Intercom_Kebo_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
               "form_change_device_options_intercom_kebo",
               "OnShow_Intercom_Kebo_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)", automatic);
        // Both dialogs read and write files, trigger relays and have a cloud page, six rows each.
        for (const char *dialog : {"form_change_device_options_intercom", "form_change_device_options_intercom_kebo"}) {
            addRow(dialog, "ReadFileFromDevice(unsigned short,QString, bool, unsigned char)", "QueltNetwork",
                   "OnReadFileFromDevice(unsigned short,QString, bool, unsigned char)", automatic);
            addRow("QueltNetwork", "FileReadedFromDevice(unsigned short, QString,bool,QByteArray)", dialog,
                   "OnFileReadedFromDevice(unsigned short, QString,bool,QByteArray)", automatic);
            addRow("QueltNetwork", "Write_EepromAndFiles_Esit(unsigned short,bool)", dialog,
                   "OnWrite_EepromAndFiles_Esit(unsigned short,bool)", Qt::BlockingQueuedConnection);
            addRow(dialog, "TrigRemoteRelay(unsigned short,QString,uint32_t)", "QueltNetwork",
                   "OnTrigRemoteRelay(unsigned short,QString,uint32_t)", automatic);
            addCloudUnlinkRows(dialog);
        }
    }

    // The engine's rows to and from the audio intercom, Kenu, I/O module and IP interface dialogs.
    static void addModuleDialogRows()
    {
        const Qt::ConnectionType automatic = Qt::AutoConnection;
        const Qt::ConnectionType blocking = Qt::BlockingQueuedConnection;
        // Keys of the four module dialogs in objects, used by the loops below so that each row set
        // names which dialogs take part. This gives 4 show rows, 4 read rows, 4 write rows, 2
        // relay rows and 6 cloud rows, 20 in all.
        const char *bilo = "form_change_device_options_io_module_bilo";
        const char *tarm = "form_change_device_options_ip_interface_tarm";
        const char *audio = "form_change_device_options_audio_intercom";
        const char *kenu = "form_change_device_options_intercom_kenu";
        addRow("QueltNetwork", "Show_Io_Module_Bilo_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
               bilo, "OnShow_Module_Bilo_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)", automatic);
        // The Tarm show signal carries one QString more than the other show signals.
        addRow("QueltNetwork",
               "Show_Ip_Interface_Tarm_OptionsForm(unsigned short,unsigned char*,QString,QString,unsigned char*)", tarm,
               "OnShow_Ip_Interface_Tarm_OptionsForm(unsigned short,unsigned char*,QString,QString,unsigned char*)",
               automatic);
        addRow("QueltNetwork", "Show_AudioIntercom_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
               audio, "OnShow_AudioIntercom_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
               automatic);
        addRow("QueltNetwork", "Show_Intercom_Kenu_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
               kenu, "OnShow_Intercom_Kenu_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)", automatic);
        // Only Kenu and the audio intercom read files from the device.
        for (const char *reader : {kenu, audio}) {
            addRow(reader, "ReadFileFromDevice(unsigned short,QString, bool, unsigned char)", "QueltNetwork",
                   "OnReadFileFromDevice(unsigned short,QString, bool, unsigned char)", automatic);
            addRow("QueltNetwork", "FileReadedFromDevice(unsigned short, QString,bool,QByteArray)", reader,
                   "OnFileReadedFromDevice(unsigned short, QString,bool,QByteArray)", automatic);
        }
        // Every module dialog receives the blocking write result.
        for (const char *dialog : {bilo, tarm, audio, kenu})
            addRow("QueltNetwork", "Write_EepromAndFiles_Esit(unsigned short,bool)", dialog,
                   "OnWrite_EepromAndFiles_Esit(unsigned short,bool)", blocking);
        // Only Bilo and Kenu send relay triggers.
        for (const char *relaying : {bilo, kenu})
            addRow(relaying, "TrigRemoteRelay(unsigned short,QString,uint32_t)", "QueltNetwork",
                   "OnTrigRemoteRelay(unsigned short,QString,uint32_t)", automatic);
        // The IP interface has no cloud page.
        for (const char *dialog : {bilo, audio, kenu})
            addCloudUnlinkRows(dialog);
    }

    // The backup dialogs' rows: system backup, restore of the whole system, viewer, start-up choice.
    static void addBackupDialogRows()
    {
        const Qt::ConnectionType automatic = Qt::AutoConnection;
        const Qt::ConnectionType blocking = Qt::BlockingQueuedConnection;
        // System backup: the form asks the engine to create a backup and hears back when the file
        // is to be saved.
        addRow("form_backup_system", "CreateSystemBackup(QString)", "QueltNetwork", "OnCreateSystemBackup(QString)",
               automatic);
        addRow("QueltNetwork", "BackupProcessSaveFile()", "form_backup_system", "OnBackupProcessSaveFile()",
               automatic);
        // GetDeviceNum is blocking from each of the three forms that send it, so the form waits
        // until the manager's slot has run in the manager's own thread.
        addRow("form_backup_system", "GetDeviceNum()", "BackupManager", "OnGetDeviceNum()", blocking);
        addRow("form_restore_system_backup", "GetDeviceNum()", "BackupManager", "OnGetDeviceNum()", blocking);
        addRow("form_restore_system_backup", "AnalizeBackup(QString)", "BackupManager", "OnAnalizeBackup(QString)",
               automatic);
        addRow("QueltNetwork", "CloseRestoreBackup()", "form_restore_system_backup", "OnCloseRestoreBackupEmitted()",
               automatic);
        // The viewer's request lands on a slot of its own, and its answer comes back through a
        // completion signal of its own, apart from the restore dialogs' pair.
        addRow("form_backup_viewer", "AnalizeAndPrepareDataBackup(QString)", "BackupManager",
               "OnAnalizeAndPrepareDataBackupForViewer(QString)", automatic);
        addRow("BackupManager", "AnalizeAndPrepareDataBackupForViewerCompleted(QList<BaseDeviceInfoBackup>)",
               "form_backup_viewer", "OnAnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup>)",
               automatic);
        // The start-up choice goes to the engine and to the main window. The table does not fix
        // their order, but startupChoiceReachesTheEngineFirst does.
        for (const char *receiver : {"QueltNetwork", "MainWindow"})
            addRow("form_backup_choose_on_application_startup", "BackupChooseOnApplicationStartup(QString)", receiver,
                   "OnBackupChooseOnApplicationStartup(QString)", automatic);
    }

    // The restore of chosen devices and the replacement dialog.
    static void addRestoreDialogRows()
    {
        const Qt::ConnectionType automatic = Qt::AutoConnection;
        // The restore and replace dialogs send the same signal name to the manager but reach
        // different slots, and their answers come through different completion signals, so each
        // dialog hears only its own analysis.
        addRow("form_restore_one_or_more_devices", "AnalizeAndPrepareDataBackup(QString)", "BackupManager",
               "OnAnalizeAndPrepareDataBackup(QString)", automatic);
        addRow("form_restore_one_or_more_devices", "RestoreSpecificDeviceBackup(QString,QList<QString>)",
               "BackupManager", "OnRestoreSpecificDeviceBackup(QString,QList<QString>)", automatic);
        // Blocking, like the other GetDeviceNum rows.
        addRow("form_restore_one_or_more_devices", "GetDeviceNum()", "BackupManager", "OnGetDeviceNum()",
               Qt::BlockingQueuedConnection);
        addRow("BackupManager", "AnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup>)",
               "form_restore_one_or_more_devices", "OnAnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup>)",
               automatic);
        addRow("QueltNetwork", "CloseRestoreBackup()", "form_restore_one_or_more_devices",
               "OnCloseRestoreBackupEmitted()", automatic);
        addRow("form_replace_device", "AnalizeAndPrepareDataBackup(QString)", "BackupManager",
               "OnAnalizeAndPrepareDataBackupForReplaceDevice(QString)", automatic);
        addRow("form_replace_device", "RestoreReplaceDeviceBackup(QString,QString,QString)", "BackupManager",
               "OnRestoreReplaceDeviceBackup(QString,QString,QString)", automatic);
        // The replacement dialog asks the engine for scanned devices. The answer at the end of
        // this function carries a list by value, which scanAnswerDroppedAtTheShutDownFreesItsList
        // follows.
        addRow("form_replace_device", "GetDeviceScanned()", "QueltNetwork", "OnGetDeviceScanned()", automatic);
        addRow("BackupManager", "AnalizeAndPrepareDataBackupForReplaceDeviceCompleted(QList<BaseDeviceInfoBackup>)",
               "form_replace_device", "OnAnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup>)", automatic);
        addRow("QueltNetwork", "GetDeviceScannedCompleted(QList<BaseDeviceInfoBackup>)", "form_replace_device",
               "OnGetDeviceScannedCompleted(QList<BaseDeviceInfoBackup>)", automatic);
    }

    // Every row of the wiring, as the start-up makes it between the objects that exist.
    static void addWiringTable()
    {
        // Rows follow the blocks of the start-up. The order names the data rows but changes no
        // result, since each row is looked up on its own.
        const Qt::ConnectionType automatic = Qt::AutoConnection;
        const Qt::ConnectionType blocking = Qt::BlockingQueuedConnection;
        // Block A: the online version check's answer first.
        addRow("QueltUpdate",
               "QueltUpdate__CurrentSwVersionsReceivedFromServer(QVector<quelt_update__product_last_version_row>)",
               "MainWindow",
               "OnQueltUpdate__CurrentSwVersionsReceivedFromServer(QVector<quelt_update__product_last_version_row>)",
               automatic);
        // Main window commands to the engine, all automatic.
        addRow("MainWindow", "ApplyAllChangesToDevices__InOfflineMode()", "QueltNetwork",
               "OnApplyAllChangesToDevices__InOfflineMode()", automatic);
        addRow("MainWindow", "ResetOneOrMoreDeviceToFactorySettings(QList<unsigned short>)", "QueltNetwork",
               "OnResetOneOrMoreDeviceToFactorySettings(QList<unsigned short>)", automatic);
        addRow("MainWindow", "StartDevicesChecksBeforeLinkToZqCloud()", "QueltNetwork",
               "OnStartDevicesChecksBeforeLinkToZqCloud()", automatic);
        // Blocking, so the engine waits for the main window's login slot to return before it goes
        // on.
        addRow("QueltNetwork", "MakeLogin()", "MainWindow", "OnMakeLogin()", blocking);
        addRow("QueltNetwork", "StartLinkDevicesToQueltCloudWizard(QVector<wizard_upload_to_cloud_dev_tables>)",
               "MainWindow", "OnStartLinkDevicesToQueltCloudWizard(QVector<wizard_upload_to_cloud_dev_tables>)",
               automatic);
        // The three FTP transfers are blocking. The engine stays in its emit until the FTP client
        // has run the slot, and the test demands the client live in another thread than the
        // engine.
        addRow("QueltNetwork",
               "DownloadFile_ViaFtp(QString,QString,QString,unsigned short,QString,QByteArray*,unsigned char,bool,bool)",
               "QueltFtpClient",
               "OnDownloadFile_ViaFtp(QString,QString,QString,unsigned short,QString,QByteArray*,unsigned char,bool,"
               "bool)",
               blocking);
        addRow("QueltNetwork", "UploadFile_ViaFtp(QString,QString,QString,unsigned short,QString,unsigned char,bool)",
               "QueltFtpClient",
               "OnUploadFile_ViaFtp(QString,QString,QString,unsigned short,QString,unsigned char,bool)", blocking);
        addRow("QueltNetwork",
               "UploadFile_ViaFtp_FromBuffer(QString,QString,QString,unsigned short,QString,QByteArray,unsigned char,"
               "bool,bool)",
               "QueltFtpClient",
               "OnUploadFile_ViaFtp_FromBuffer(QString,QString,QString,unsigned short,QString,QByteArray,unsigned "
               "char,bool,bool)",
               blocking);
        // The main window's progress dialog is fed both by the FTP client here and by the engine
        // further down, both blocking.
        addRow("QueltFtpClient",
               "Show_ProgramMainWindow_ProgressDialog(bool, QString, bool, QString,uint32_t,uint32_t, uint32_t)",
               "MainWindow",
               "OnShow_ProgramMainWindow_ProgressDialog(bool, QString, bool, QString,uint32_t,uint32_t, uint32_t)",
               blocking);
        // Both the FTP client and the engine report update status to the same main window slot,
        // giving two rows.
        for (const char *sender : {"QueltFtpClient", "QueltNetwork"})
            addRow(sender, "UpdateDeviceProcess_NewStatus(int, int, int, QString, bool, bool, bool, bool)",
                   "MainWindow", "OnUpdateDeviceProcess_NewStatus(int, int, int, QString, bool, bool, bool, bool)",
                   blocking);
        // The keep-alive timer's SendCommand reaches the socket blocking, while the engine's own
        // SendCommand is direct. Both land on the same slot.
        addRow("QueltNetworkTimer", "SendCommand(QByteArray, QString, unsigned short)", "QueltNetworkSocket",
               "OnSendCommand(QByteArray, QString, unsigned short)", blocking);
        // The engine tells the keep-alive timer whether it is connected, blocking.
        addRow("QueltNetwork", "QueltNetworkConnected(bool)", "QueltNetworkTimer", "OnQueltNetworkConnected(bool)",
               blocking);
        // Block B.
        addRow("QueltNetwork", "SendCommand(QByteArray, QString, unsigned short)", "QueltNetworkSocket",
               "OnSendCommand(QByteArray, QString, unsigned short)", Qt::DirectConnection);
        // Direct rows run the socket's slot in the emitting thread, and no test here checks the
        // threads for them.
        addRow("QueltNetwork", "WaitForDatagrams(int)", "QueltNetworkSocket", "OnWaitForDatagrams(int)",
               Qt::DirectConnection);
        addRow("QueltNetwork", "ReplyWaitEnded()", "QueltNetworkSocket", "OnReplyWaitEnded()", Qt::DirectConnection);
        // Starting, stopping and querying the client are blocking, so the socket's slot has
        // returned before the emit does. The pointers in GetSocketAvailableData stay valid because
        // of that wait.
        addRow("QueltNetwork", "StartClient(QString,quint16)", "QueltNetworkSocket", "OnStartClient(QString,quint16)",
               blocking);
        addRow("QueltNetwork", "StopClient()", "QueltNetworkSocket", "OnStopClient()", blocking);
        addRow("QueltNetwork", "EnableSocketDataReceivedSlot()", "QueltNetworkSocket", "OnEnableDataReceivedSlot()",
               blocking);
        addRow("QueltNetwork", "DisableSocketDataReceivedSlot()", "QueltNetworkSocket", "OnDisableDataReceivedSlot()",
               blocking);
        addRow("QueltNetwork", "SocketDataAvailable()", "QueltNetworkSocket", "OnSocketDataAvailable()", blocking);
        addRow("QueltNetwork", "GetSocketAvailableData(unsigned char*,int*)", "QueltNetworkSocket",
               "OnGetSocketAvailableData(unsigned char*,int*)", blocking);
        // The main window's parameter change lands on a slot whose name differs from the signal's.
        addRow("MainWindow", "DeviceParamChanged(QString,unsigned short,unsigned short,QVariant)", "QueltNetwork",
               "OnQueltDeviceParamChangedFromMainWindow(QString,unsigned short,unsigned short,QVariant)", automatic);
        addRow("QueltNetwork", "SetPrecedentValueOnDevicesTable(unsigned short, QString)", "MainWindow",
               "OnSetPrecedentValueOnDevicesTable(unsigned short, QString)", automatic);
        addRow("QueltNetwork", "ViewMessageBox(QString, unsigned char)", "MainWindow",
               "OnViewMessageBox(QString, unsigned char)", automatic);
        // The yes-or-no box is blocking, unlike the plain message box above, so the engine waits
        // until the slot returns.
        addRow("QueltNetwork", "ViewMessageBox_YesOrNo(QString, QString, unsigned char)", "MainWindow",
               "OnViewMessageBox_YesOrNo(QString, QString, unsigned char)", blocking);
        addRow("QueltNetwork", "ResetMainWindow()", "MainWindow", "OnResetMainWindow()", automatic);
        // Same progress slot as the FTP client's row above.
        addRow("QueltNetwork",
               "Show_ProgramMainWindow_ProgressDialog(bool, QString, bool, QString,uint32_t,uint32_t, uint32_t)",
               "MainWindow",
               "OnShow_ProgramMainWindow_ProgressDialog(bool, QString, bool, QString,uint32_t,uint32_t, uint32_t)",
               blocking);
        // The engine shows the global parameters form, and the form sends its updates back to the
        // engine.
        addRow("QueltNetwork", "Show_GlobalParamsForm()", "form_change_global_params", "OnShow_GlobalParamsForm()",
               automatic);
        addRow("form_change_global_params", "UpdateDevicesGlobalParams(unsigned short,unsigned short, QDateTime, bool)",
               "QueltNetwork", "OnUpdateDevicesGlobalParams(unsigned short,unsigned short, QDateTime, bool)",
               automatic);
        // The base panel sends these three bootloader requests too, to the same engine slots, but
        // its rows spell the slot arguments as ushort.
        addRow("MainWindow", "PutDeviceInBootloaderMode(unsigned short)", "QueltNetwork",
               "OnPutDeviceInBootloaderMode(unsigned short)", automatic);
        addRow("MainWindow", "PutDeviceInBootloaderModeAndStartUpdateProcess(unsigned short,QString)", "QueltNetwork",
               "OnPutDeviceInBootloaderModeAndStartUpdateProcess(unsigned short,QString)", automatic);
        addRow("MainWindow", "PutDeviceInBootloaderModeAndStartUpdateProcessRPI(unsigned short,QString)",
               "QueltNetwork", "OnPutDeviceInBootloaderModeAndStartUpdateProcessRPI(unsigned short,QString)",
               automatic);
        addRow("QueltNetwork", "GlobalParamsUpdated(bool)", "form_change_global_params", "OnGlobalParamsUpdated(bool)",
               automatic);
        addRow("MainWindow", "GetOutdoorPanelDetails_AndShowForm(unsigned short,QString)", "QueltNetwork",
               "OnGetOutdoorPanelDetails_AndShowForm(unsigned short,QString)", automatic);
        addRow("MainWindow", "GetIntercomDetails_AndShowForm(unsigned short,QString)", "QueltNetwork",
               "OnGetIntercomDetails_AndShowForm(unsigned short,QString)", automatic);
        addRow("MainWindow", "GetIoModuleDetails_AndShowForm(unsigned short,QString)", "QueltNetwork",
               "OnGetIoModuleDetails_AndShowForm(unsigned short,QString)", automatic);
        addRow("MainWindow", "GetIpInterfaceDetails_AndShowForm(unsigned short,QString)", "QueltNetwork",
               "OnGetIpInterfaceDetails_AndShowForm(unsigned short,QString)", automatic);
        addRow("MainWindow", "GetGlobalParamsAndShowForm()", "QueltNetwork", "OnGetGlobalParamsAndShowForm()",
               automatic);
        // The signal and slot texts differ in the space before the pointer star. Each text is
        // looked up on its own object by FindMethod.
        addRow("MainWindow", "StartSiteReportCreation_Pdf(QString,Paperloom::CHOICE_REPORT,QHash<QString, QueltDevice>* )",
               "QueltNetwork", "OnStartSiteReportCreation_Pdf(QString,Paperloom::CHOICE_REPORT,QHash<QString, QueltDevice> *)",
               automatic);
        addRow("QueltNetwork", "EnableDisableMainWindow(bool)", "MainWindow", "OnEnableDisableMainWindow(bool)",
               automatic);
        // Status text is blocking, so the engine waits until the main window's slot has run.
        addRow("QueltNetwork", "ChangeStatusLabelText(QString)", "MainWindow", "OnChangeStatusLabelText(QString)",
               blocking);
        addRow("QueltNetwork", "ApplyAllChangesToDevices__InOfflineMode__Esit(bool)", "MainWindow",
               "OnApplyAllChangesToDevices__InOfflineMode__Esit(bool)", automatic);
        addRow("MainWindow", "StartDiscoveryProcedure()", "QueltNetwork", "OnStartDiscoveryProcedure()", automatic);
        addRow("MainWindow", "StartReleaseProcedure()", "QueltNetwork", "OnStartReleaseProcedure()", automatic);
        // DevicesDetected also goes to the relay further down, so this signal has two rows with
        // different receivers.
        addRow("QueltNetwork", "DevicesDetected(int)", "MainWindow", "UpdateFormDeviceTableAfterDeviceDiscovery(int)",
               automatic);
        // The socket's button-press signal also reaches three door panel dialogs through
        // addDoorPanelDialogRows.
        addRow("QueltNetworkSocket", "ViewDevicePropertiesWindow(unsigned short, unsigned short)", "MainWindow",
               "OnViewDevicePropertiesWindow(unsigned short, unsigned short)", automatic);
        // The socket reports a failed bind to the installer.
        addRow("QueltNetworkSocket", "ViewMessageBox(QString,unsigned char)", "MainWindow",
               "OnViewMessageBox(QString,unsigned char)", automatic);
        addRow("MainWindow", "ResetAllDevicesToFactorySettings()", "QueltNetwork",
               "OnResetAllDevicesToFactorySettings()", automatic);
        addRow("MainWindow", "StartLinkDevicesToQueltCloud(QStringList)", "QueltNetwork",
               "OnStartLinkDevicesToQueltCloud(QStringList)", automatic);
        addRow("MainWindow", "StartUnlinkDevicesFromQueltCloud()", "QueltNetwork",
               "OnStartUnlinkDevicesFromQueltCloud()", automatic);
        // The requests of the GUI thread that the engine would answer while it may be waiting
        // on the GUI thread go to the relay, which never blocks on the engine.
        addRow("MainWindow", "ShutdownQueltNetwork()", "EngineRequestRelay", "OnShutdownQueltNetwork()",
               Qt::DirectConnection);
        // Direct, so the relay's slot runs in the emitting thread.
        // guiRequestsNeverReachTheEngineDirectly checks that the relay is the one receiver of each
        // of these three main window signals.
        addRow("MainWindow", "CheckIfCurrentNetworkCardHasTheZqMagicIP()", "EngineRequestRelay",
               "OnCheckIfCurrentNetworkCardHasTheZqMagicIP()", Qt::DirectConnection);
        addRow("MainWindow", "DevicesBeingWritten()", "EngineRequestRelay", "OnDevicesBeingWritten()",
               Qt::DirectConnection);
        // Automatic, unlike the direct relay rows around it.
        addRow("QueltNetwork", "DevicesDetected(int)", "EngineRequestRelay", "OnDevicesDetected(int)", automatic);
        // The base-settings panel of the options dialogs.
        addRow("widget_options_base",
               "WriteAllDeviceEEPROM_AndFiles(unsigned short,QString,bool,unsigned char*,uint32_t,QueltDevice_FileManager*)",
               "QueltNetwork",
               "OnWriteAllDeviceEEPROM_AndFiles(ushort,QString,bool,unsigned char*,uint32_t,QueltDevice_FileManager*)",
               automatic);
        // The base panel updates a row of the main window's table and can ask it to close the
        // application.
        addRow("widget_options_base", "Update_MainWindow_TableRow(QString,QString,QString,QString)", "MainWindow",
               "OnUpdate_MainWindow_TableRow(QString,QString,QString,QString)", automatic);
        // The base panel's signals spell unsigned short, while the engine's slots in these rows
        // spell ushort.
        addRow("widget_options_base", "PutDeviceInBootloaderMode(unsigned short)", "QueltNetwork",
               "OnPutDeviceInBootloaderMode(ushort)", automatic);
        addRow("widget_options_base", "PutDeviceInBootloaderModeAndStartUpdateProcess(unsigned short,QString)",
               "QueltNetwork", "OnPutDeviceInBootloaderModeAndStartUpdateProcess(ushort,QString)", automatic);
        addRow("widget_options_base", "PutDeviceInBootloaderModeAndStartUpdateProcessRPI(unsigned short,QString)",
               "QueltNetwork", "OnPutDeviceInBootloaderModeAndStartUpdateProcessRPI(ushort,QString)", automatic);
        // Both RFID rows end on widget_options_base under the same name as the signal.
        addRow("QueltNetworkSocket", "NewRfidTagDetected(uint32_t)", "widget_options_base",
               "NewRfidTagDetected(uint32_t)", automatic);
        addRow("QueltNetworkSocket", "NewRfidTagDetectedFromDevice(uint32_t,ushort)", "widget_options_base",
               "NewRfidTagDetectedFromDevice(uint32_t,ushort)", automatic);
        addRow("widget_options_base", "CloseApplication()", "MainWindow", "OnCloseApplication()", automatic);
        // Like the main window, the base panel sends its checks to the relay with a direct
        // connection.
        addRow("widget_options_base", "CheckIfCurrentNetworkCardHasTheZqMagicIP()", "EngineRequestRelay",
               "OnCheckIfCurrentNetworkCardHasTheZqMagicIP()", Qt::DirectConnection);
        addRow("widget_options_base", "CheckIfProgramIsClosing()", "EngineRequestRelay", "OnCheckIfProgramIsClosing()",
               Qt::DirectConnection);
        // Block D: the firmware-update dialogs.
        addRow("MainWindow", "StartUpdateOneOrMoreDevices(QueltDevices *)", "form_update_one_or_more_devices",
               "OnAddDeviceModelToUpdateOneOrMoreDevicesForm(QueltDevices *)", automatic);
        // The main window hands each update form its devices, and each form answers the engine
        // with its own signal.
        addRow("MainWindow", "StartUpdateMultiDevices(QueltDevices *)", "form_update_multi_devices",
               "OnAddDeviceToUpdateMultiDevicesForm(QueltDevices *)", automatic);
        addRow("form_update_one_or_more_devices", "UpdateDevices(QList<QString>,QString,bool)", "QueltNetwork",
               "OnUpdateDevicesEmitted(QList<QString>,QString,bool)", automatic);
        addRow("form_update_multi_devices",
               "UpdateMultiDevices(QList<unsigned short>, QMap<unsigned short, QString>, bool)", "QueltNetwork",
               "OnUpdateMultiDevicesEmitted(QList<unsigned short>, QMap<unsigned short, QString>, bool)", automatic);
        // Blocking, so the engine waits until the update form's close slot has returned.
        addRow("QueltNetwork", "CloseUpdateOneOrMoreDeviceForm()", "form_update_one_or_more_devices",
               "OnCloseUpdateOneOrMoreDeviceForm()", blocking);
        // Rows of the later blocks between objects that exist.
        addRow("MainWindow", "RestoreSystemBackupFast(bool)", "QueltNetwork", "OnRestoreBackupFast(bool)", automatic);
        // BackupError from the engine and BackupManagerError from the manager both end on
        // OnBackupError, two rows on one slot.
        addRow("QueltNetwork", "CalculateTimeToFinish(int)", "MainWindow", "OnCalculateTimeToFinish(int)", automatic);
        addRow("QueltNetwork", "BackupError(int,QString)", "MainWindow", "OnBackupError(int,QString)", automatic);
        // The engine's link and unlink signals land on the main window's button slots.
        addRow("QueltNetwork", "LinkSiteToQueltCloud(bool)", "MainWindow", "OnLinkSiteToQueltCloudButtonClicked(bool)",
               automatic);
        addRow("QueltNetwork", "UnlinkSiteToQueltCloud(bool)", "MainWindow",
               "OnUnlinkSiteFromQueltCloudButtonClicked(bool)", automatic);
        addRow("QueltNetwork", "BackupChooseOnApplicationStartupDiscoverFinish(QString)", "MainWindow",
               "OnBackupChooseOnApplicationStartupDiscoverFinish(QString)", automatic);
        // The helper tables are appended here, so this function yields the whole table.
        // addBackupManagerRows is also used alone for its own test.
        addBackupManagerRows();
        addDoorPanelDialogRows();
        addOptionDialogRows();
        addModuleDialogRows();
        addBackupDialogRows();
        addRestoreDialogRows();
        // The copy dialog's rows come last. The main window hands it devices, it asks the engine
        // to copy, and the engine reports the end.
        addRow("MainWindow", "StartCopyDevice(QueltDevices *)", "form_copy_device_setting",
               "OnAddDeviceModelToCopyDeviceForm(QueltDevices *)", automatic);
        addRow("form_copy_device_setting",
               "CopyDeviceEeprom(QString,QList<QString>,form_copy_device_setting::CHOICE_COPY_DEVICE)", "QueltNetwork",
               "OnStartCopyDeviceSettings(QString,QList<QString>,form_copy_device_setting::CHOICE_COPY_DEVICE)",
               automatic);
        addRow("QueltNetwork", "FinishCopyDevice()", "form_copy_device_setting", "OnFinishCopyDevice()", automatic);
    }

    // Builds the text that one connection is known by in everyConnectionBetweenTheObjectsIsARow.
    // Table rows and inspected connections both go through it, so the two sides compare as plain
    // strings.
    QString connectionName(const QString &senderName, const QMetaMethod &signal, QObject *receiver,
                           int methodIndex) const
    {
        // A negative method index marks a connection made to a functor. Such a connection is named
        // "a functor", so it can never equal a table row's name.
        const QString method = methodIndex < 0 ? QStringLiteral("a functor")
                                               : QString::fromLatin1(receiver->metaObject()->method(methodIndex).methodSignature());
        // objects.key finds the receiver's name by reverse lookup. For an object not in the map,
        // QMap gives an empty string.
        return senderName + "::" + QString::fromLatin1(signal.methodSignature()) + " -> " + objects.key(receiver) + "::"
               + method;
    }

private slots:
    // Must run before every other test: it starts the program and fills objects.
    void initTestCase()
    {
        place = std::make_unique<StartupTestPlace>();
        startup = std::make_unique<CordaneStartup>(place->passingMachine());
        bool running = false;
        // The previous handler is saved and put back straight after Start, so only start-up
        // messages are filtered into refusals.
        const QtMessageHandler previous = qInstallMessageHandler(collectRefusals);
        // Start runs inside answerMessageBoxes with pressOk, and its result is written to running
        // through the reference capture.
        answerMessageBoxes([&] { running = startup->Start(QByteArray()); }, pressOk);
        qInstallMessageHandler(previous);
        // The objects are looked up only after a start that returned true.
        QVERIFY(running);
        // Twenty-nine entries, one for each name the rows use. The keys are the same strings that
        // the row functions pass to addRow.
        objects = {{"MainWindow", startup->GetMainWindow()},
                   {"QueltNetwork", startup->Engine()},
                   {"QueltNetworkSocket", startup->Socket()},
                   {"QueltNetworkTimer", startup->KeepAliveTimer()},
                   {"QueltFtpClient", startup->FtpClient()},
                   {"QueltUpdate", startup->OnlineVersionCheck()},
                   {"form_change_global_params", startup->GlobalParamsForm()},
                   {"EngineRequestRelay", startup->EngineRelay()},
                   {"form_update_one_or_more_devices", startup->UpdateOneOrMoreDevicesForm()},
                   {"form_update_multi_devices", startup->UpdateMultiDevicesForm()},
                   {"BackupManager", startup->GetBackupManager()},
                   {"widget_options_base", startup->OptionsBase()},
                   {"form_change_device_options_pdc_pado", startup->PadoDialog()},
                   {"form_change_device_options_pdc_pafe", startup->PafeDialog()},
                   {"form_change_device_options_pdc_pava", startup->PavaDialog()},
                   {"form_change_device_options_pdc_pemo", startup->PemoDialog()},
                   {"form_change_device_options_intercom", startup->IntercomOptionsForm()},
                   {"form_change_device_options_intercom_kebo", startup->KeboOptionsForm()},
                   {"form_change_device_options_io_module_bilo", startup->BiloOptionsForm()},
                   {"form_change_device_options_ip_interface_tarm", startup->TarmOptionsForm()},
                   {"form_change_device_options_audio_intercom", startup->AudioIntercomOptionsForm()},
                   {"form_change_device_options_intercom_kenu", startup->KenuOptionsForm()},
                   {"form_backup_system", startup->BackupSystemForm()},
                   {"form_restore_system_backup", startup->RestoreSystemBackupForm()},
                   {"form_backup_viewer", startup->BackupViewerForm()},
                   {"form_backup_choose_on_application_startup", startup->StartupChoiceForm()},
                   {"form_restore_one_or_more_devices", startup->RestoreDevicesForm()},
                   {"form_replace_device", startup->ReplaceDeviceForm()},
                   {"form_copy_device_setting", startup->CopyDeviceSettingForm()}};
    }

    // Closes the main window, then frees startup before place.
    void cleanupTestCase()
    {
        startup->GetMainWindow()->close();
        startup.reset();
        place.reset();
    }

    void noConnectionWasRefused()
    {
        // A refusal means that both ends exist but do not fit together.
        const QStringList refused = refusals.filter("Wiring refused");
        // An empty list passes. On failure the message shows each refused line on its own line.
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
    }

    // Every options dialog is in the one list, hidden, window-modal, a child of the main window.
    void optionsDialogsAreHiddenWindowModalChildrenOfTheMainWindow()
    {
        const QList<QDialog *> dialogs = startup->OptionsDialogs();
        // Each of the ten options dialog keys must be in the list. qobject_cast yields null for an
        // object that is not a QDialog, so such an entry fails here.
        for (const QString &name : objects.keys())
            if (name.startsWith("form_change_device_options_"))
                QVERIFY2(dialogs.contains(qobject_cast<QDialog *>(objects.value(name))), qPrintable(name));
        // With all ten found above, ten distinct entries means the list holds exactly those
        // dialogs, though an entry may repeat.
        QCOMPARE(QSet<QDialog *>(dialogs.begin(), dialogs.end()).size(), 10);
        // The copy dialog is made the same way.
        auto *copyDialog = qobject_cast<QDialog *>(objects.value("form_copy_device_setting"));
        QVERIFY(copyDialog);
        // The copy dialog is checked alongside the ten. Each must have the main window as parent,
        // be hidden after start-up and be window-modal, which blocks input to the main window
        // while it is open.
        for (QDialog *dialog : dialogs + QList<QDialog *>{copyDialog}) {
            QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(startup->GetMainWindow()));
            QVERIFY(dialog->isHidden());
            QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        }
    }

    // Whatever the other end has declared so far, the manager's own end of each row exists, so
    // the row connects as soon as the other end lands.
    void backupManagerDeclaresItsEndOfEveryRow_data() { addTestData(rowsOf(addBackupManagerRows)); }
    void backupManagerDeclaresItsEndOfEveryRow()
    {
        QFETCH(QString, senderName);
        QFETCH(QByteArray, signal);
        QFETCH(QString, receiverName);
        QFETCH(QByteArray, slot);
        BackupManager *manager = startup->GetBackupManager();
        // The manager must run in a third thread, apart from the test's thread and the engine's.
        QVERIFY(manager->thread() != QThread::currentThread());
        QVERIFY(manager->thread() != startup->Engine()->thread());
        // Only the manager's end is checked, so the row passes while the other end still lacks its
        // method.
        if (senderName == "BackupManager")
            QVERIFY(SignalWiring::Declares(manager, signal, true));
        else
            QVERIFY(SignalWiring::Declares(manager, slot, false));
        // Guards the table: every row in this group must name the manager at one end.
        QVERIFY(receiverName == "BackupManager" || senderName == "BackupManager");
    }

    // One data row for each row of the whole wiring table.
    void connectionExistsOnceWithItsType_data() { addTestData(rowsOf(addWiringTable)); }
    void connectionExistsOnceWithItsType()
    {
        QFETCH(QString, senderName);
        QFETCH(QByteArray, signal);
        QFETCH(QString, receiverName);
        QFETCH(QByteArray, slot);
        QFETCH(int, type);
        // Null for a name missing from objects.
        QObject *sender = objects.value(senderName);
        QObject *receiver = objects.value(receiverName);
        const QMetaMethod signalMethod = SignalWiring::FindMethod(sender->metaObject(), signal, true);
        const QMetaMethod slotMethod = SignalWiring::FindMethod(receiver->metaObject(), slot, false);
        // A row whose signal or slot is not found fails here, and the message names the missing
        // end.
        QVERIFY2(signalMethod.isValid(), qPrintable("no such signal: " + senderName + "::" + signal));
        QVERIFY2(slotMethod.isValid(), qPrintable("no such slot: " + receiverName + "::" + slot));
        QList<InspectedConnection> matching;
        // Only connections from this signal to this receiver's slot count. Other receivers of the
        // same signal are ignored here.
        for (const InspectedConnection &connection : connectionsOf(sender, signalMethod))
            if (connection.receiver == receiver && connection.methodIndex == slotMethod.methodIndex())
                matching << connection;
        // Exactly one. None means the start-up missed the row, and two means it connected twice,
        // so the slot would run twice per emit.
        QCOMPARE(matching.size(), 1);
        QCOMPARE(int(matching.first().type), type);
        // Qt deadlocks a blocking queued connection whose ends share a thread, so each blocking
        // row also requires different threads.
        if (type == Qt::BlockingQueuedConnection)
            QVERIFY2(sender->thread() != receiver->thread(), "a blocking connection crosses threads");
    }

    // The table holds every connection that the start-up made between two of the program's
    // objects (what an object wires inside itself is its own).
    void everyConnectionBetweenTheObjectsIsARow()
    {
        QList<WiringRow> table = rowsOf(addWiringTable);
        // The engine's progress reaches the base panel twice (checked on its own below).
        table << WiringRow{"QueltNetwork",
                           "Show_DeviceSettingsWindow_ProgressDialog(bool,QString,QString,uint32_t,uint32_t,uint32_t)",
                           "widget_options_base",
                           "OnShow_DeviceSettingsWindow_ProgressDialog(bool,QString,QString,uint32_t,uint32_t,uint32_t)",
                           Qt::BlockingQueuedConnection};
        // The extra progress row sits only in this table. listed holds names, not counts, so the
        // two identical progress connections collapse into one entry, and how many times a
        // connection exists is left to the other tests.
        QSet<QString> listed;
        for (const WiringRow &row : table) {
            QObject *receiver = objects.value(row.receiverName);
            const QMetaMethod signal =
                SignalWiring::FindMethod(objects.value(row.senderName)->metaObject(), row.signal, true);
            const QMetaMethod slot = SignalWiring::FindMethod(receiver->metaObject(), row.slot, false);
            listed << connectionName(row.senderName, signal, receiver, slot.methodIndex());
        }
        QStringList unlisted;
        // Walks every mapped object as a sender and every signal its meta-object has, inherited
        // ones such as QObject::destroyed included.
        for (auto sender = objects.cbegin(); sender != objects.cend(); ++sender) {
            const QMetaObject *meta = sender.value()->metaObject();
            for (int index = 0; index < meta->methodCount(); ++index) {
                const QMetaMethod signal = meta->method(index);
                if (signal.methodType() != QMetaMethod::Signal)
                    continue;
                for (const InspectedConnection &connection : connectionsOf(sender.value(), signal)) {
                    // Connections to the sender itself and to objects outside the map are not part
                    // of the table.
                    if (connection.receiver == sender.value() || !objects.values().contains(connection.receiver))
                        continue;
                    // A functor connection is named "a functor", so it always ends up in unlisted.
                    const QString name = connectionName(sender.key(), signal, connection.receiver, connection.methodIndex);
                    if (!listed.contains(name))
                        unlisted << name;
                }
            }
        }
        // The failure message lists every unlisted connection, one per line.
        QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join('\n')));
    }

    // The engine hears the keyword first: its discovery starts while the main window shows.
    void startupChoiceReachesTheEngineFirst()
    {
        QObject *choice = startup->StartupChoiceForm();
        const QMetaMethod signal =
            SignalWiring::FindMethod(choice->metaObject(), "BackupChooseOnApplicationStartup(QString)", true);
        QList<QObject *> receivers;
        for (const InspectedConnection &connection : connectionsOf(choice, signal))
            receivers << connection.receiver;
        // Demands exactly two receivers, engine before main window, in the order that
        // connectionsOf yields them.
        QCOMPARE(receivers, (QList<QObject *>{startup->Engine(), startup->GetMainWindow()}));
    }

    void optionsBaseTakesEveryProgressCallTwice()
    {
        const QMetaMethod signal = SignalWiring::FindMethod(
            startup->Engine()->metaObject(),
            "Show_DeviceSettingsWindow_ProgressDialog(bool,QString,QString,uint32_t,uint32_t,uint32_t)", true);
        const QMetaMethod slot = SignalWiring::FindMethod(
            startup->OptionsBase()->metaObject(),
            "OnShow_DeviceSettingsWindow_ProgressDialog(bool,QString,QString,uint32_t,uint32_t,uint32_t)", false);
        // Counts only connections from this signal to this slot of the base panel. Each must be
        // blocking, and there must be two, so one emit runs the slot twice.
        int count = 0;
        for (const InspectedConnection &connection : connectionsOf(startup->Engine(), signal)) {
            if (connection.receiver != startup->OptionsBase() || connection.methodIndex != slot.methodIndex())
                continue;
            QCOMPARE(int(connection.type), int(Qt::BlockingQueuedConnection));
            ++count;
        }
        QCOMPARE(count, 2);
    }

    // The engine's scan answer carries its devices by value: once the shut-down's gate drops the
    // call on its way to the replacement dialog, nothing holds the list any more.
    void scanAnswerDroppedAtTheShutDownFreesItsList()
    {
        BaseDeviceInfoBackup device;
        device.MacAddress = QStringLiteral("00:1A:FF:00:00:64");
        // At first devices is the only holder of its data. A queued call copies the list into its
        // event, and the copy shares that data until the event is run or dropped.
        const QList<BaseDeviceInfoBackup> devices{device};
        WindowCallGate gate;
        gate.Close();
        QueltNetwork *engine = startup->Engine();
        // Emitting from a worker thread makes the automatic row to the replacement dialog queued,
        // since the dialog lives in another thread. The lambda captures devices by reference.
        std::unique_ptr<QThread> worker(QThread::create([&] { emit engine->GetDeviceScannedCompleted(devices); }));
        worker->start();
        // Fails if the worker has not finished within 30 seconds. The QThread is destroyed only
        // after it has ended.
        QVERIFY(worker->wait(30000));
        worker.reset();
        // QTRY_VERIFY_WITH_TIMEOUT keeps the event loop turning, so the queued call is delivered
        // or dropped. Once its copy is gone, devices no longer shares its data and isDetached
        // becomes true.
        QTRY_VERIFY_WITH_TIMEOUT(devices.isDetached(), 30000);
    }

    void guiRequestsNeverReachTheEngineDirectly_data()
    {
        QTest::addColumn<QByteArray>("signal");
        // The three main window signals that the table sends to the relay with direct connections.
        QTest::newRow("shutdown") << QByteArray("ShutdownQueltNetwork()");
        QTest::newRow("magic address") << QByteArray("CheckIfCurrentNetworkCardHasTheZqMagicIP()");
        QTest::newRow("devices written") << QByteArray("DevicesBeingWritten()");
    }

    void guiRequestsNeverReachTheEngineDirectly()
    {
        QFETCH(QByteArray, signal);
        MainWindow *window = startup->GetMainWindow();
        const QMetaMethod method = SignalWiring::FindMethod(window->metaObject(), signal, true);
        const QList<InspectedConnection> connections = connectionsOf(window, method);
        // Exactly one connection per signal, with the relay as receiver, so none of them also goes
        // to the engine.
        QCOMPARE(connections.size(), 1);
        QVERIFY(connections.first().receiver == startup->EngineRelay());
    }
};

// Out-of-class definitions of the two static members that the message handler and addRow fill.
QStringList TestStartupWiring::refusals;
QList<TestStartupWiring::WiringRow> TestStartupWiring::collectedRows;

CORDANE_TEST_MAIN(TestStartupWiring)
#include "tst_startup_wiring.moc"
