/*
 * Builds and tears down the whole program. Run calls Start, enters the Qt event loop, then calls
 * Finish, which the destructor calls too and which acts only once. Start loads the language and
 * shows a splash. It creates the device registry plus the reply record, mutex and wait condition
 * shared by the network engine and its socket, then the dialogs and workers, and wires them by
 * signal signatures through SignalWiring in a fixed order. Checks for another instance, an enabled
 * network card, the network right and the device configuration file can end the start with an exit
 * code. Each Machine hook that is set replaces one machine-dependent step.
 */
#include "CordaneStartup.h"

#include "BackupManager.h"
#include "ChildProcessRights.h"
#include "Command.h"
#include "EngineRequestRelay.h"
#include "QueltDevice_FileManager.h"
#include "widget_options_base.h"
#include "MainWindow.h"
#include "QueltDevices.h"
#include "QueltFirmwareUpdater.h"
#include "QueltFtpClient.h"
#include "QueltNetwork.h"
#include "QueltNetworkFileHeader.h"
#include "QueltNetworkSocket.h"
#include "QueltNetworkTimer.h"
#include "QueltCloudClient.h"
#include "QueltReport.h"
#include "QueltUpdate.h"
#include "wizard_upload_to_cloud_dev_tables.h"
#include "reportscreen.h"
#include "SignalWiring.h"
#include "SingleInstanceGuard.h"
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
#include "form_change_device_options_pdc_pemo.h"
#include "form_change_global_params.h"
#include "form_restore_system_backup.h"
#include "form_update_multi_devices.h"
#include "form_update_one_or_more_devices.h"
#include "form_replace_device.h"
#include "form_copy_device_setting.h"
#include "form_restore_one_or_more_devices.h"
#include "genlib_network_adapters.h"
#include "WindowFonts.h"
#include "designedfont.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QMetaType>
#include <QMutex>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QSplashScreen>
#include <QThread>
#include <QTranslator>
#include <QVariant>
#include <QVector>
#include <QWaitCondition>

CordaneStartup::CordaneStartup() : CordaneStartup(Machine())
{
}

// Each hook left unset in the Machine makes its step below use the real machine, adapter count,
// rights check, configuration check or process start.
CordaneStartup::CordaneStartup(Machine machine) : machine(std::move(machine))
{
    // The two compiled-in resource collections are registered before Start runs LoadLanguage and
    // ShowSplashScreen, which may read from them.
    Q_INIT_RESOURCE(cordane_startup);
    Q_INIT_RESOURCE(cordane_translations);
    // An empty directory falls back to the executable's folder, where language.ini is read and
    // written.
    if (this->machine.programDirectory.isEmpty())
        this->machine.programDirectory = QCoreApplication::applicationDirPath();
}

CordaneStartup::~CordaneStartup()
{
    Finish();
}

int CordaneStartup::Run(const QByteArray &firstArgument)
{
    // On failure Start has already set exitCode (ExitAlreadyRunning or ExitFatalCheck) and the
    // event loop is never entered; Finish then runs only from the destructor.
    if (!Start(firstArgument))
        return exitCode;
    // A close while the splash waited for the first window came before the event loop could end
    // on it: the program ends at once.
    if (!engineRelay->IsShutdownRequested())
        exitCode = QApplication::exec();
    // The destructor's later call to Finish returns at once because of the finished flag.
    Finish();
    return exitCode;
}

bool CordaneStartup::Start(const QByteArray &firstArgument)
{
    // Without the right the ARP command can still succeed (an empty cache), so the right itself
    // is part of the check.
    const bool networkRight = ChildProcessRights::PassNetworkAdministration();
    // Lets queued signals carry arguments spelled uint32_t in their signatures, as the progress
    // and relay rows below do, by naming unsigned int under that alias.
    qRegisterMetaType<unsigned int>("uint32_t");
    // The language loads before any window exists, so tr() in the splash text and in every window
    // already sees the installed catalog.
    LoadLanguage();
    WindowFonts::Install();
    ShowSplashScreen();
    // The report builder may work in other threads; it takes its dots per inch from here.
    ReportScreen::captureFirstScreen();
    // An empty path means no backup file was given; it later picks the first window and is handed
    // to the start-up choice form.
    backupFilePath = BackupFilePathFromArgument(firstArgument);
    // Value types are registered before any object exists that could emit them through a queued
    // connection.
    RegisterValueTypes();
    // The registry, shared records and main window come first: the guard's message box, the
    // dialogs and the workers all take pointers to them.
    CreateSharedObjects();
    // Returning here leaves dialogs and workers uncreated; Finish checks each pointer, so the null
    // ones are skipped.
    if (AnotherInstanceRuns()) {
        exitCode = ExitAlreadyRunning;
        return false;
    }

    // The options dialogs are created before the workers so ConnectOptionsDialogs can find them
    // all in optionsDialogs later.
    CreateOptionsDialogs();
    CreateWorkers();
    // Must precede ConnectBlockA, whose queued rows carry several of these container types across
    // threads.
    RegisterContainerTypes();
    ConnectBlockA();
    // A failed machine check ends the start before the registry is handed out and before the
    // remaining rows are wired.
    if (!PassesMachineChecks(networkRight))
        return false;

    // Every dialog, the global parameters form and the main window receive the registry only now,
    // after the machine passed its checks.
    HandOutRegistry();
    ConnectBlockB();
    RegisterListTypes();
    CreateCopyDialog();
    ConnectLaterBlocks();
    ConnectOptionsBase();
    ConnectOptionsDialogs();
    CreateUpdateDialogs();
    CreateBackupManager();
    CreateBackupDialogs();
    CreateRestoreDialogs();

    // The updater is created even when a hook replaces the configuration check, since the main
    // window is given its version text below.
    CreateFirmwareUpdater();
    const bool configuration = machine.firmwareConfiguration
                                   ? machine.firmwareConfiguration(*firmwareUpdater)
                                   : firmwareUpdater->CheckDevicesConfigurationFilePresence();
    // A false configuration result shows the corrupt-file message and sets ExitFatalCheck, so Run
    // returns without the event loop.
    if (!PassesFatalCheck(configuration,
                          "DEVICES CONFIGURATION FILE IS CORRUPTED, THE APPLICATION WILL BE CLOSED"))
        return false;

    mainWindow->SetFirmwareUpdaterVersion(firmwareUpdater->GetQueltFirmwareUpdater_Version_Str());
    // With a backup file the choice shows first; the main window follows the installer's choice.
    QWidget *firstWindow = backupFilePath.isEmpty() ? static_cast<QWidget *>(mainWindow.get())
                                                    : startupChoiceForm.get();
    firstWindow->show();
    // The splash waits until the window it is given is exposed, so that one is shown first.
    splash->finish(firstWindow);
    // Run now enters the event loop, unless a close already asked the engine to shut down.
    return true;
}

// The same record, mutex and condition pointers go to both the engine and the socket in
// CreateWorkers; these objects are owned here and must outlive both.
void CordaneStartup::CreateSharedObjects()
{
    replyRecord = std::make_unique<Command>();
    lastCommandRecord = std::make_unique<Command>();
    registry = std::make_unique<QueltDevices>();
    replyMutex = std::make_unique<QMutex>();
    replyCondition = std::make_unique<QWaitCondition>();
    optionsBase = std::make_unique<widget_options_base>();
    // The main window takes the registry at construction and has no parent; HandOutRegistry passes
    // the registry again after the checks.
    mainWindow = std::make_unique<MainWindow>(nullptr, registry.get());
}

// Example: a hook reporting 0 adapters shows the network-card message, sets ExitFatalCheck and
// returns false; the rights check is then never reached.
bool CordaneStartup::PassesMachineChecks(bool networkRight)
{
    const quint32 adapters =
        machine.networkAdapterCount ? machine.networkAdapterCount() : GENLIB__GetNumberOfNetworkAdapters();
    if (!PassesFatalCheck(adapters != 0, "No enabled netowrk card detected, the application will be closed"))
        return false;
    // Without a hook both parts must hold: the capability was passed to child commands, and the
    // engine's ARP cache flush succeeded. A hook replaces both with its own test of the engine.
    const bool rights = machine.administrativeRights ? machine.administrativeRights(*engine)
                                                     : networkRight && engine->FlushArpCache();
    return PassesFatalCheck(rights, "Please run the program with amministrative privileges");
}

// Example: a program directory /opt/app gives /opt/app/language.ini.
QString CordaneStartup::LanguageFilePath(const QString &programDirectory)
{
    return programDirectory + QStringLiteral("/language.ini");
}

void CordaneStartup::LoadLanguage()
{
    languageSettings = std::make_unique<QSettings>(LanguageFilePath(machine.programDirectory), QSettings::IniFormat);
    // The value is read before any default is written, so a fresh file leaves language empty for
    // this whole run.
    const QString language = languageSettings->value(QStringLiteral("CURRENT_LANG")).toString();
    if (language.isEmpty()) {
        // Takes effect at the next start: this run loads no application catalog.
        languageSettings->setValue(QStringLiteral("CURRENT_LANG"), QStringLiteral("Cordane_en"));
        languageSettings->sync();
    }
    // Both translators are created in every case so they live as long as this object, even when
    // neither is installed.
    applicationTranslator = std::make_unique<QTranslator>();
    qtBaseTranslator = std::make_unique<QTranslator>();
    // A stored name whose catalog fails to load leaves the program untranslated, with no error
    // shown.
    if (!language.isEmpty() && applicationTranslator->load(QLatin1String(CatalogFolder) + language)) {
        QCoreApplication::installTranslator(applicationTranslator.get());
        qDebug().noquote() << " <<< LINGUA CARICATA";
    }
    // Only this one setting also loads qt_it.qm, Qt's own catalog for its standard dialog texts.
    if (language == QLatin1String("Cordane_it")
        && qtBaseTranslator->load(QLatin1String(CatalogFolder) + QStringLiteral("qt_it.qm"))) {
        QCoreApplication::installTranslator(qtBaseTranslator.get());
        qDebug().noquote() << " <<< LINGUA QTBASE CARICATA";
    }
}

void CordaneStartup::ShowSplashScreen()
{
    splash = std::make_unique<QSplashScreen>(QPixmap(QLatin1String(SplashPixmap)));
    // The text is painted on a copy of the splash pixmap and the copy is set back below.
    QPixmap painted = splash->pixmap();
    QPainter painter(&painted);
    QPen pen(QColor(142, 142, 142, 255));
    painter.setFont(QFont(DesignedFont::Family(), 8));
    painter.setPen(pen);
    painter.setBrush(QBrush(QColor(142, 142, 142, 255), Qt::SolidPattern));
    splashText = QStringLiteral("Quelt Cordane 2.5.1 - device commissioning\n\n")
                 + QObject::tr("Per ulteriori dettagli e note legali, consulta la schermata \"about\" su Quelt "
                               "Cordane\n\n\nInizializzazione..");
    // The text wraps at word breaks inside a 220 by 100 box whose top-left corner is at (60, 190).
    painter.drawText(QRect(60, 190, 220, 100), Qt::AlignLeft | Qt::TextWordWrap, splashText);
    painter.end();
    splash->setPixmap(painted);
    // repaint, show and processEvents make the splash appear at once, since the event loop does
    // not run until Start has finished.
    splash->repaint();
    splash->show();
    QCoreApplication::processEvents();
}

// Example: ",C:/data/site.sbkq" gives "C:/data/site.sbkq" and "notes.txt" gives an empty string.
// The extension may sit anywhere in the text, and the bytes are read as Latin-1, one character per
// byte.
QString CordaneStartup::BackupFilePathFromArgument(const QByteArray &argument)
{
    const QString text = QString::fromLatin1(argument);
    if (!text.contains(QLatin1String(".sbkq")))
        return QString();
    // A launcher may put a comma before the path; a comma inside the path is part of it.
    return text.startsWith(QLatin1Char(',')) ? text.mid(1) : text;
}

void CordaneStartup::RegisterValueTypes()
{
    // Stream operators let a device value be written to and read from a QDataStream inside a
    // QVariant; each quoted name must match the spelling used in the signal signatures below,
    // since queued connections look types up by that text.
    qRegisterMetaTypeStreamOperators<QueltDevice>("QueltDevice");
    qRegisterMetaType<QVector<QueltDevice>>("QVector<struct QueltDevice>");
    qRegisterMetaType<Paperloom::CHOICE_REPORT>("Paperloom::CHOICE_REPORT");
    qRegisterMetaType<QHash<QString, QueltDevice> *>("QHash<QString,QueltDevice>*");
    RegisterCopyDeviceChoiceMetaType();
}

// Called before ConnectBlockA, whose version-list and cloud-wizard rows queue these types between
// threads.
void CordaneStartup::RegisterContainerTypes()
{
    qRegisterMetaType<QVector<unsigned short>>("QVector<unsigned short>");
    qRegisterMetaType<QVector<QString>>("QVector<QString>");
    qRegisterMetaType<QVector<uint32_t>>("QVector<uint32_t>");
    qRegisterMetaType<QVector<zqfs_file_header_typedef>>("QVector<zqfs_file_header_typedef>");
    qRegisterMetaType<QueltReport::ReportType>("QueltReport::ReportType");
    qRegisterMetaType<QVector<wizard_upload_to_cloud_dev_tables>>("QVector<wizard_upload_to_cloud_dev_tables>");
    qRegisterMetaType<QVector<zq_cloud_siteinfo_typedef>>("QVector<zq_cloud_siteinfo_typedef>");
    qRegisterMetaType<QVector<quelt_update__product_last_version_row>>(
        "QVector<quelt_update__product_last_version_row>");
    qRegisterMetaType<QByteArrayList>("QByteArrayList");
}

// Called after ConnectBlockB and before the copy and update dialogs, whose rows carry
// QList<QString> and QList<unsigned short>.
void CordaneStartup::RegisterListTypes()
{
    qRegisterMetaType<QList<unsigned short>>("QList<unsigned short>");
    qRegisterMetaType<QList<QString>>("QList<QString>");
}

bool CordaneStartup::AnotherInstanceRuns()
{
    // The key comes from the Machine, so two programs using different keys never see each other.
    instanceGuard = std::make_unique<SingleInstanceGuard>(machine.instanceKey);
    const SingleInstanceGuard::Outcome outcome = instanceGuard->Acquire();
    // Held means this process owns the guard and keeps it until RestartIfAsked or destruction.
    // Unavailable means the guard could not be made. Any other outcome means another instance
    // holds it.
    if (outcome == SingleInstanceGuard::Held)
        return false;
    if (outcome == SingleInstanceGuard::Unavailable) {
        // The installer can still work; only a second instance would go unnoticed.
        qWarning().noquote() << "No single-instance guard:" << instanceGuard->ErrorText();
        instanceGuard.reset();
        return false;
    }
    instanceGuard.reset();
    // The box is parented to the main window, which is still hidden, and blocks until OK; Start
    // then sets ExitAlreadyRunning.
    QMessageBox::information(mainWindow.get(), QStringLiteral("Information"),
                             QStringLiteral("The Cordane is already running!"), QMessageBox::Ok);
    return true;
}

template <class Dialog>
void CordaneStartup::CreateOptionsDialog(std::unique_ptr<Dialog> &owner, const char *showSignal,
                                         const char *showSlot, unsigned rows)
{
    // Each dialog is parented to the main window and shares the one options base panel.
    owner = std::make_unique<Dialog>(mainWindow.get(), optionsBase.get());
    Dialog *dialog = owner.get();
    // The entry keeps the signal and slot used to show the dialog, its row flags and a closure
    // that HandOutRegistry later calls to hand over the registry. The closure holds the raw
    // pointer, valid while owner holds the dialog.
    optionsDialogs.append(
        {dialog, showSignal, showSlot, rows, [dialog](QueltDevices *devices) { dialog->SetQueltDevices(devices); }});
}

// The door panels first, then intercom, I/O module, IP interface, audio intercom, Kenu, Kebo.
void CordaneStartup::CreateOptionsDialogs()
{
    // Example: a door panel with HearsButtonPresses has five flags, so ConnectOptionsDialog wires
    // the file, relay, cloud, live-tag and button rows to it; pemoDialog gets every row but the
    // button one.
    const unsigned doorPanel = ReadsFiles | TriggersRelays | UnlinksFromCloud | TakesLiveTags;
    const unsigned intercom = ReadsFiles | TriggersRelays | UnlinksFromCloud;
    CreateOptionsDialog(padoDialog, "Show_Pdc_Pado_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        "OnShow_Pdc_Pado_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        doorPanel | HearsButtonPresses);
    CreateOptionsDialog(pafeDialog, "Show_Pdc_Pafe_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        "OnShow_Pdc_Pafe_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        doorPanel | HearsButtonPresses);
    CreateOptionsDialog(pavaDialog, "Show_Pdc_Pava_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        "OnShow_Pdc_Pava_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        doorPanel | HearsButtonPresses);
    CreateOptionsDialog(pemoDialog, "Show_Pdc_Pemo_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        "OnShow_Pdc_Pemo_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)", doorPanel);
    CreateOptionsDialog(intercomDialog, "Show_IntercomOptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        "OnShow_IntercomOptionsForm(unsigned short,unsigned char*,QString,unsigned char*)", intercom);
    // The I/O module and the IP interface read no device files.
    CreateOptionsDialog(biloDialog,
                        "Show_Io_Module_Bilo_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        "OnShow_Module_Bilo_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        TriggersRelays | UnlinksFromCloud);
    // The IP interface dialog gets no optional rows, only its show row and the write result row;
    // its show signature carries an extra QString.
    CreateOptionsDialog(
        tarmDialog, "Show_Ip_Interface_Tarm_OptionsForm(unsigned short,unsigned char*,QString,QString,unsigned char*)",
        "OnShow_Ip_Interface_Tarm_OptionsForm(unsigned short,unsigned char*,QString,QString,unsigned char*)", 0);
    // The audio intercom has no relay of its own.
    CreateOptionsDialog(audioDialog,
                        "Show_AudioIntercom_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        "OnShow_AudioIntercom_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        ReadsFiles | UnlinksFromCloud);
    CreateOptionsDialog(kenuDialog, "Show_Intercom_Kenu_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        "OnShow_Intercom_Kenu_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        intercom);
    CreateOptionsDialog(keboDialog, "Show_Intercom_Kebo_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        "OnShow_Intercom_Kebo_OptionsForm(unsigned short,unsigned char*,QString,unsigned char*)",
                        intercom);
}

QList<QDialog *> CordaneStartup::OptionsDialogs() const
{
    // The order is creation order; the list is empty before CreateOptionsDialogs has run.
    QList<QDialog *> dialogs;
    for (const OptionsDialogEntry &entry : optionsDialogs)
        dialogs << entry.dialog;
    return dialogs;
}

void CordaneStartup::CreateWorkers()
{
    // Created with the workers because ConnectBlockB wires it to the engine and HandOutRegistry
    // gives it the registry.
    globalParams = std::make_unique<form_change_global_params>(mainWindow.get());
    // The engine and the socket get the same shared objects in different argument orders: the
    // engine takes the mutex before the condition, the socket the condition before the mutex.
    engine = std::make_unique<QueltNetwork>(registry.get(), replyRecord.get(), lastCommandRecord.get(),
                                            replyMutex.get(), replyCondition.get());
    // Requests that must not wait on the engine go through this relay, by the direct rows in
    // ConnectBlockB and ConnectOptionsBase, and Run and Finish ask it about shut-down.
    engineRelay = std::make_unique<EngineRequestRelay>(engine.get());
    socket = std::make_unique<QueltNetworkSocket>(registry.get(), replyRecord.get(), lastCommandRecord.get(),
                                                  replyCondition.get(), replyMutex.get());
    keepAliveTimer = std::make_unique<QueltNetworkTimer>();
    ftpClient = std::make_unique<QueltFtpClient>();
    onlineVersionCheck = std::make_unique<QueltUpdate>();
}

// The critical box has no parent; the caller must return false from Start so Run hands back
// ExitFatalCheck.
bool CordaneStartup::PassesFatalCheck(bool passed, const char *text)
{
    if (passed)
        return true;
    QMessageBox::critical(nullptr, QString(), QLatin1String(text), QMessageBox::Ok);
    exitCode = ExitFatalCheck;
    return false;
}

void CordaneStartup::HandOutRegistry()
{
    // Each stored closure calls SetQueltDevices on its own dialog, so every options dialog sees
    // the same registry.
    for (const OptionsDialogEntry &entry : optionsDialogs)
        entry.takeRegistry(registry.get());
    globalParams->SetQueltDevices(registry.get());
    mainWindow->SetQueltDevices(registry.get());
    // The reset runs only once the window holds the registry set just above.
    mainWindow->OnResetMainWindow();
}

void CordaneStartup::ConnectBlockA()
{
    MainWindow *window = mainWindow.get();
    QueltNetwork *net = engine.get();
    QueltFtpClient *ftp = ftpClient.get();
    // A blocking row makes the emitting thread wait until the receiver's slot has returned, so it
    // can rely on the result; between objects in the same thread it would deadlock, so keep these
    // rows across threads.
    const Qt::ConnectionType blocking = Qt::BlockingQueuedConnection;
    const Qt::ConnectionType automatic = Qt::AutoConnection;

    // MakeLogin and the FTP transfers make the engine wait for the window or the FTP client. The
    // download passes a QByteArray pointer, which stays valid only because the engine waits. The
    // FTP client reports progress to the window, blocking as well.
    SignalWiring::ConnectAll({
        {onlineVersionCheck.get(),
         "QueltUpdate__CurrentSwVersionsReceivedFromServer(QVector<quelt_update__product_last_version_row>)", window,
         "OnQueltUpdate__CurrentSwVersionsReceivedFromServer(QVector<quelt_update__product_last_version_row>)",
         automatic},
        {window, "ApplyAllChangesToDevices__InOfflineMode()", net, "OnApplyAllChangesToDevices__InOfflineMode()",
         automatic},
        {window, "ResetOneOrMoreDeviceToFactorySettings(QList<unsigned short>)", net,
         "OnResetOneOrMoreDeviceToFactorySettings(QList<unsigned short>)", automatic},
        {window, "StartDevicesChecksBeforeLinkToZqCloud()", net, "OnStartDevicesChecksBeforeLinkToZqCloud()",
         automatic},
        {net, "MakeLogin()", window, "OnMakeLogin()", blocking},
        {net, "StartLinkDevicesToQueltCloudWizard(QVector<wizard_upload_to_cloud_dev_tables>)", window,
         "OnStartLinkDevicesToQueltCloudWizard(QVector<wizard_upload_to_cloud_dev_tables>)", automatic},
        {net, "DownloadFile_ViaFtp(QString,QString,QString,unsigned short,QString,QByteArray*,unsigned char,bool,bool)",
         ftp, "OnDownloadFile_ViaFtp(QString,QString,QString,unsigned short,QString,QByteArray*,unsigned char,bool,bool)",
         blocking},
        {net, "UploadFile_ViaFtp(QString,QString,QString,unsigned short,QString,unsigned char,bool)", ftp,
         "OnUploadFile_ViaFtp(QString,QString,QString,unsigned short,QString,unsigned char,bool)", blocking},
        {net,
         "UploadFile_ViaFtp_FromBuffer(QString,QString,QString,unsigned short,QString,QByteArray,unsigned char,bool,"
         "bool)",
         ftp,
         "OnUploadFile_ViaFtp_FromBuffer(QString,QString,QString,unsigned short,QString,QByteArray,unsigned char,bool,"
         "bool)",
         blocking},
        {ftp, "Show_ProgramMainWindow_ProgressDialog(bool,QString,bool,QString,uint32_t,uint32_t,uint32_t)", window,
         "OnShow_ProgramMainWindow_ProgressDialog(bool,QString,bool,QString,uint32_t,uint32_t,uint32_t)", blocking},
        {ftp, "UpdateDeviceProcess_NewStatus(int,int,int,QString,bool,bool,bool,bool)", window,
         "OnUpdateDeviceProcess_NewStatus(int,int,int,QString,bool,bool,bool,bool)", blocking},
        {net, "UpdateDeviceProcess_NewStatus(int,int,int,QString,bool,bool,bool,bool)", window,
         "OnUpdateDeviceProcess_NewStatus(int,int,int,QString,bool,bool,bool,bool)", blocking},
        {keepAliveTimer.get(), "SendCommand(QByteArray,QString,unsigned short)", socket.get(),
         "OnSendCommand(QByteArray,QString,unsigned short)", blocking},
        {net, "QueltNetworkConnected(bool)", keepAliveTimer.get(), "OnQueltNetworkConnected(bool)", blocking},
    });
}

void CordaneStartup::ConnectBlockB()
{
    MainWindow *window = mainWindow.get();
    QueltNetwork *net = engine.get();
    QueltNetworkSocket *udp = socket.get();
    form_change_global_params *global = globalParams.get();
    EngineRequestRelay *relay = engineRelay.get();
    const Qt::ConnectionType blocking = Qt::BlockingQueuedConnection;
    const Qt::ConnectionType automatic = Qt::AutoConnection;
    // The engine sends, and takes the replies it waits for, in its own thread.
    const Qt::ConnectionType direct = Qt::DirectConnection;

    // The first three rows are direct, so the socket's slots run inside the engine's send and
    // wait. The start, stop and data rows block the engine until the socket has acted.
    // GetSocketAvailableData writes into the engine's buffer and length while the engine waits.
    SignalWiring::ConnectAll({
        {net, "SendCommand(QByteArray,QString,unsigned short)", udp, "OnSendCommand(QByteArray,QString,unsigned short)",
         direct},
        {net, "WaitForDatagrams(int)", udp, "OnWaitForDatagrams(int)", direct},
        {net, "ReplyWaitEnded()", udp, "OnReplyWaitEnded()", direct},
        {net, "StartClient(QString,quint16)", udp, "OnStartClient(QString,quint16)", blocking},
        {net, "StopClient()", udp, "OnStopClient()", blocking},
        {net, "EnableSocketDataReceivedSlot()", udp, "OnEnableDataReceivedSlot()", blocking},
        {net, "DisableSocketDataReceivedSlot()", udp, "OnDisableDataReceivedSlot()", blocking},
        {net, "SocketDataAvailable()", udp, "OnSocketDataAvailable()", blocking},
        {net, "GetSocketAvailableData(unsigned char*,int*)", udp, "OnGetSocketAvailableData(unsigned char*,int*)",
         blocking},
        {net, "SetPrecedentValueOnDevicesTable(unsigned short,QString)", window,
         "OnSetPrecedentValueOnDevicesTable(unsigned short,QString)", automatic},
        {net, "ViewMessageBox(QString,unsigned char)", window, "OnViewMessageBox(QString,unsigned char)", automatic},
        {net, "ViewMessageBox_YesOrNo(QString,QString,unsigned char)", window,
         "OnViewMessageBox_YesOrNo(QString,QString,unsigned char)", blocking},
        {net, "ResetMainWindow()", window, "OnResetMainWindow()", automatic},
        {net, "Show_ProgramMainWindow_ProgressDialog(bool,QString,bool,QString,uint32_t,uint32_t,uint32_t)", window,
         "OnShow_ProgramMainWindow_ProgressDialog(bool,QString,bool,QString,uint32_t,uint32_t,uint32_t)", blocking},
        {net, "Show_GlobalParamsForm()", global, "OnShow_GlobalParamsForm()", automatic},
        {global, "UpdateDevicesGlobalParams(unsigned short,unsigned short,QDateTime,bool)", net,
         "OnUpdateDevicesGlobalParams(unsigned short,unsigned short,QDateTime,bool)", automatic},
        {window, "PutDeviceInBootloaderMode(unsigned short)", net, "OnPutDeviceInBootloaderMode(unsigned short)",
         automatic},
        {window, "PutDeviceInBootloaderModeAndStartUpdateProcess(unsigned short,QString)", net,
         "OnPutDeviceInBootloaderModeAndStartUpdateProcess(unsigned short,QString)", automatic},
        {window, "PutDeviceInBootloaderModeAndStartUpdateProcessRPI(unsigned short,QString)", net,
         "OnPutDeviceInBootloaderModeAndStartUpdateProcessRPI(unsigned short,QString)", automatic},
        {net, "GlobalParamsUpdated(bool)", global, "OnGlobalParamsUpdated(bool)", automatic},
        // The engine may be waiting on the GUI thread when the window closes: the relay queues
        // the shut-down instead of blocking on it.
        {window, "ShutdownQueltNetwork()", relay, "OnShutdownQueltNetwork()", Qt::DirectConnection},
        {window, "GetOutdoorPanelDetails_AndShowForm(unsigned short,QString)", net,
         "OnGetOutdoorPanelDetails_AndShowForm(unsigned short,QString)", automatic},
        {window, "GetIntercomDetails_AndShowForm(unsigned short,QString)", net,
         "OnGetIntercomDetails_AndShowForm(unsigned short,QString)", automatic},
        {window, "GetIoModuleDetails_AndShowForm(unsigned short,QString)", net,
         "OnGetIoModuleDetails_AndShowForm(unsigned short,QString)", automatic},
        {window, "GetIpInterfaceDetails_AndShowForm(unsigned short,QString)", net,
         "OnGetIpInterfaceDetails_AndShowForm(unsigned short,QString)", automatic},
        {window, "GetGlobalParamsAndShowForm()", net, "OnGetGlobalParamsAndShowForm()", automatic},
        {window, "StartSiteReportCreation_Pdf(QString,Paperloom::CHOICE_REPORT,QHash<QString,QueltDevice>*)", net,
         "OnStartSiteReportCreation_Pdf(QString,Paperloom::CHOICE_REPORT,QHash<QString,QueltDevice>*)", automatic},
        {net, "EnableDisableMainWindow(bool)", window, "OnEnableDisableMainWindow(bool)", automatic},
        {net, "ChangeStatusLabelText(QString)", window, "OnChangeStatusLabelText(QString)", blocking},
        {net, "ApplyAllChangesToDevices__InOfflineMode__Esit(bool)", window,
         "OnApplyAllChangesToDevices__InOfflineMode__Esit(bool)", automatic},
        {window, "StartDiscoveryProcedure()", net, "OnStartDiscoveryProcedure()", automatic},
        {window, "StartReleaseProcedure()", net, "OnStartReleaseProcedure()", automatic},
    });
    // The engine's discovery handler is set only if the window declares that slot; DevicesDetected
    // reaches the relay below either way.
    if (SignalWiring::Declares(window, "UpdateFormDeviceTableAfterDeviceDiscovery(int)", false))
        net->Set_DevicesDetected_EventHandler(window, SLOT(UpdateFormDeviceTableAfterDeviceDiscovery(int)));
    SignalWiring::ConnectAll({{net, "DevicesDetected(int)", relay, "OnDevicesDetected(int)", automatic}});
    // The device properties row and the message row come from the socket, not the engine, and
    // reach the window through queued rows.
    SignalWiring::ConnectAll({
        // The typed value travels by value, so a second edit cannot change the first.
        {window, "DeviceParamChanged(QString,unsigned short,unsigned short,QVariant)", net,
         "OnQueltDeviceParamChangedFromMainWindow(QString,unsigned short,unsigned short,QVariant)", automatic},
        {udp, "ViewDevicePropertiesWindow(unsigned short,unsigned short)", window,
         "OnViewDevicePropertiesWindow(unsigned short,unsigned short)", automatic},
        // The socket reports a failed bind to the installer.
        {udp, "ViewMessageBox(QString,unsigned char)", window, "OnViewMessageBox(QString,unsigned char)", automatic},
        {window, "ResetAllDevicesToFactorySettings()", net, "OnResetAllDevicesToFactorySettings()", automatic},
        {window, "StartLinkDevicesToQueltCloud(QStringList)", net, "OnStartLinkDevicesToQueltCloud(QStringList)",
         automatic},
        {window, "StartUnlinkDevicesFromQueltCloud()", net, "OnStartUnlinkDevicesFromQueltCloud()", automatic},
        // Answered in the GUI thread, without waiting on a possibly busy engine.
        {window, "CheckIfCurrentNetworkCardHasTheZqMagicIP()", relay, "OnCheckIfCurrentNetworkCardHasTheZqMagicIP()",
         Qt::DirectConnection},
        {window, "DevicesBeingWritten()", relay, "OnDevicesBeingWritten()", Qt::DirectConnection},
    });
}

// Backup, cloud-link and start-up choice notices, all automatic, so from the engine's thread they
// are queued to the window without waiting.
void CordaneStartup::ConnectLaterBlocks()
{
    MainWindow *window = mainWindow.get();
    QueltNetwork *net = engine.get();
    const Qt::ConnectionType automatic = Qt::AutoConnection;

    SignalWiring::ConnectAll({
        {window, "RestoreSystemBackupFast(bool)", net, "OnRestoreBackupFast(bool)", automatic},
        {net, "CalculateTimeToFinish(int)", window, "OnCalculateTimeToFinish(int)", automatic},
        {net, "BackupError(int,QString)", window, "OnBackupError(int,QString)", automatic},
        {net, "LinkSiteToQueltCloud(bool)", window, "OnLinkSiteToQueltCloudButtonClicked(bool)", automatic},
        {net, "UnlinkSiteToQueltCloud(bool)", window, "OnUnlinkSiteFromQueltCloudButtonClicked(bool)", automatic},
        {net, "BackupChooseOnApplicationStartupDiscoverFinish(QString)", window,
         "OnBackupChooseOnApplicationStartupDiscoverFinish(QString)", automatic},
    });
}

void CordaneStartup::ConnectOptionsBase()
{
    widget_options_base *base = optionsBase.get();
    QueltNetwork *net = engine.get();
    const Qt::ConnectionType automatic = Qt::AutoConnection;
    // Both pointer types are registered before the rows below queue them between the panel and the
    // engine.
    qRegisterMetaType<QueltDevice_FileManager *>("QueltDevice_FileManager*");
    qRegisterMetaType<unsigned char *>("unsigned char*");
    // The tag rows end on the base panel's own signals, which pass the tags on;
    // ConnectOptionsDialog then hooks the dialogs to the device-tagged one.
    SignalWiring::ConnectAll({
        {base, "WriteAllDeviceEEPROM_AndFiles(unsigned short,QString,bool,unsigned char*,uint32_t,QueltDevice_FileManager*)",
         net, "OnWriteAllDeviceEEPROM_AndFiles(ushort,QString,bool,unsigned char*,uint32_t,QueltDevice_FileManager*)",
         automatic},
        {base, "Update_MainWindow_TableRow(QString,QString,QString,QString)", mainWindow.get(),
         "OnUpdate_MainWindow_TableRow(QString,QString,QString,QString)", automatic},
        {base, "PutDeviceInBootloaderMode(unsigned short)", net, "OnPutDeviceInBootloaderMode(ushort)", automatic},
        {base, "PutDeviceInBootloaderModeAndStartUpdateProcess(unsigned short,QString)", net,
         "OnPutDeviceInBootloaderModeAndStartUpdateProcess(ushort,QString)", automatic},
        {base, "PutDeviceInBootloaderModeAndStartUpdateProcessRPI(unsigned short,QString)", net,
         "OnPutDeviceInBootloaderModeAndStartUpdateProcessRPI(ushort,QString)", automatic},
        {socket.get(), "NewRfidTagDetected(uint32_t)", base, "NewRfidTagDetected(uint32_t)", automatic},
        {socket.get(), "NewRfidTagDetectedFromDevice(uint32_t,ushort)", base,
         "NewRfidTagDetectedFromDevice(uint32_t,ushort)", automatic},
        {base, "CloseApplication()", mainWindow.get(), "OnCloseApplication()", automatic},
        // Answered in the GUI thread, without waiting on a possibly busy engine.
        {base, "CheckIfCurrentNetworkCardHasTheZqMagicIP()", engineRelay.get(),
         "OnCheckIfCurrentNetworkCardHasTheZqMagicIP()", Qt::DirectConnection},
        {base, "CheckIfProgramIsClosing()", engineRelay.get(), "OnCheckIfProgramIsClosing()", Qt::DirectConnection},
    });
    // The engine's progress reaches the panel twice; its slot is made to bear that.
    for (int twice = 0; twice < 2; ++twice)
        SignalWiring::Connect(net, "Show_DeviceSettingsWindow_ProgressDialog(bool,QString,QString,uint32_t,uint32_t,uint32_t)",
                              base, "OnShow_DeviceSettingsWindow_ProgressDialog(bool,QString,QString,uint32_t,uint32_t,uint32_t)",
                              Qt::BlockingQueuedConnection);
}

// The engine's rows to and from the options dialogs; each dialog acts only on the device it shows.
void CordaneStartup::ConnectOptionsDialogs()
{
    for (const OptionsDialogEntry &entry : optionsDialogs)
        ConnectOptionsDialog(entry);
}

void CordaneStartup::ConnectOptionsDialog(const OptionsDialogEntry &entry)
{
    QueltNetwork *net = engine.get();
    QDialog *dialog = entry.dialog;
    const Qt::ConnectionType automatic = Qt::AutoConnection;
    // Every dialog gets its show row and the write result row; the other rows follow the flags set
    // in CreateOptionsDialogs. Example: audioDialog, flagged ReadsFiles | UnlinksFromCloud, gets
    // the file and cloud rows but no relay, tag or button row.
    SignalWiring::Connect(net, entry.showSignal, dialog, entry.showSlot, automatic);
    // The request and its answer are wired as a pair, so a dialog never asks for a file without
    // hearing the reply.
    if (entry.rows & ReadsFiles)
        SignalWiring::ConnectAll({
            {dialog, "ReadFileFromDevice(unsigned short,QString,bool,unsigned char)", net,
             "OnReadFileFromDevice(unsigned short,QString,bool,unsigned char)", automatic},
            {net, "FileReadedFromDevice(unsigned short,QString,bool,QByteArray)", dialog,
             "OnFileReadedFromDevice(unsigned short,QString,bool,QByteArray)", automatic},
        });
    // The engine waits until the dialog has taken the result in.
    SignalWiring::Connect(net, "Write_EepromAndFiles_Esit(unsigned short,bool)", dialog,
                          "OnWrite_EepromAndFiles_Esit(unsigned short,bool)", Qt::BlockingQueuedConnection);
    if (entry.rows & TriggersRelays)
        SignalWiring::Connect(dialog, "TrigRemoteRelay(unsigned short,QString,uint32_t)", net,
                              "OnTrigRemoteRelay(unsigned short,QString,uint32_t)", automatic);
    if (entry.rows & UnlinksFromCloud)
        SignalWiring::ConnectAll({
            {dialog, "StartUnlinkDeviceFromQueltCloud(unsigned short)", net,
             "OnStartUnlinkDeviceFromQueltCloud(unsigned short)", automatic},
            {net, "Operation__UnlinkDeviceFromQueltCloud__Finished(unsigned short,bool,QString,QByteArray,QByteArrayList)",
             dialog,
             "OnOperation__UnlinkDeviceFromQueltCloud__Finished(unsigned short,bool,QString,QByteArray,QByteArrayList)",
             automatic},
        });
    // The RFID page takes a live tag only from the device it shows: the base panel relays the tag
    // with its source's ID.
    if (entry.rows & TakesLiveTags)
        SignalWiring::Connect(optionsBase.get(), "NewRfidTagDetectedFromDevice(uint32_t,ushort)", dialog,
                              "OnNewRfidTagDetectedFromDevice(uint32_t,ushort)", automatic);
    // A button press on a panel reaches the dialog through the same socket signal that also opens
    // the properties window in the main window.
    if (entry.rows & HearsButtonPresses)
        SignalWiring::Connect(socket.get(), "ViewDevicePropertiesWindow(unsigned short,unsigned short)", dialog,
                              "OnOutdoorPanelButtonPressed(unsigned short,unsigned short)", automatic);
}

void CordaneStartup::CreateCopyDialog()
{
    MainWindow *window = mainWindow.get();
    // The form is owned here; the window only keeps its pointer, set before the rows that let the
    // window start a copy.
    copyDeviceSettingForm = std::make_unique<form_copy_device_setting>(window);
    window->SetCopyDeviceSettingForm(copyDeviceSettingForm.get());
    form_copy_device_setting *copy = copyDeviceSettingForm.get();
    const Qt::ConnectionType automatic = Qt::AutoConnection;

    SignalWiring::ConnectAll({
        {window, "StartCopyDevice(QueltDevices*)", copy, "OnAddDeviceModelToCopyDeviceForm(QueltDevices*)", automatic},
        {copy, "CopyDeviceEeprom(QString,QList<QString>,form_copy_device_setting::CHOICE_COPY_DEVICE)", engine.get(),
         "OnStartCopyDeviceSettings(QString,QList<QString>,form_copy_device_setting::CHOICE_COPY_DEVICE)", automatic},
        {engine.get(), "FinishCopyDevice()", copy, "OnFinishCopyDevice()", automatic},
    });
}

void CordaneStartup::CreateUpdateDialogs()
{
    MainWindow *window = mainWindow.get();
    QueltNetwork *net = engine.get();
    // Both update forms are owned here and handed to the window before any row that lets the
    // window open them.
    updateDevicesForm = std::make_unique<form_update_one_or_more_devices>(window);
    updateMultiDevicesForm = std::make_unique<form_update_multi_devices>(window);
    window->SetUpdateOneOrMoreDevicesForm(updateDevicesForm.get());
    window->SetUpdateMultiDevicesForm(updateMultiDevicesForm.get());
    // Registered before the multi-device row, which queues a map of unsigned short to QString to
    // the engine.
    qRegisterMetaType<QMap<unsigned short, QString>>("QMap<unsigned short,QString>");
    const Qt::ConnectionType automatic = Qt::AutoConnection;

    // Only the close row blocks: the engine waits until the one-or-more form has handled its
    // close.
    SignalWiring::ConnectAll({
        {window, "StartUpdateOneOrMoreDevices(QueltDevices*)", updateDevicesForm.get(),
         "OnAddDeviceModelToUpdateOneOrMoreDevicesForm(QueltDevices*)", automatic},
        {window, "StartUpdateMultiDevices(QueltDevices*)", updateMultiDevicesForm.get(),
         "OnAddDeviceToUpdateMultiDevicesForm(QueltDevices*)", automatic},
        {updateDevicesForm.get(), "UpdateDevices(QList<QString>,QString,bool)", net,
         "OnUpdateDevicesEmitted(QList<QString>,QString,bool)", automatic},
        {updateMultiDevicesForm.get(), "UpdateMultiDevices(QList<unsigned short>,QMap<unsigned short,QString>,bool)",
         net, "OnUpdateMultiDevicesEmitted(QList<unsigned short>,QMap<unsigned short,QString>,bool)", automatic},
        {net, "CloseUpdateOneOrMoreDeviceForm()", updateDevicesForm.get(), "OnCloseUpdateOneOrMoreDeviceForm()",
         Qt::BlockingQueuedConnection},
    });
}

// The manager's rows towards the engine and the main window; the maintenance dialogs wire their
// own rows when they are created.
void CordaneStartup::CreateBackupManager()
{
    // The blocking rows make the engine wait until the manager has taken each header, device
    // record, restore step, lookup and path clear; the header edit and the manager's own requests
    // are queued.
    backupManager = std::make_unique<BackupManager>();
    BackupManager *backup = backupManager.get();
    QueltNetwork *net = engine.get();
    const Qt::ConnectionType blocking = Qt::BlockingQueuedConnection;
    const Qt::ConnectionType automatic = Qt::AutoConnection;

    SignalWiring::ConnectAll({
        {net, "BackupProcessInitHeader(int)", backup, "OnBackupProcessInitHeader(int)", blocking},
        {net, "BackupModifyInitHeader(int)", backup, "OnBackupModifyInitHeader(int)", automatic},
        // The save ends the backup run: the engine waits for it, behind the records and the count.
        {net, "BackupCompleted(QString)", backup, "OnBackupCompleted(QString)", blocking},
        {net, "AddDeviceToSystemBackup(QString,bool,QByteArray,bool,QByteArray,bool,QByteArray)", backup,
         "OnAddDeviceToSystemBackup(QString,bool,QByteArray,bool,QByteArray,bool,QByteArray)", blocking},
        {backup, "RestoreSystemBackup(QList<InfoDeviceBackup>)", net, "OnRestoreSystemBackup(QList<InfoDeviceBackup>)",
         automatic},
        {net, "ModifyDeviceToRestore(int)", backup, "OnModifyDeviceToRestore(int)", blocking},
        {backup, "BackupManagerError(int,QString)", mainWindow.get(), "OnBackupError(int,QString)", automatic},
        {backup, "BackupFileSaved()", mainWindow.get(), "OnBackupFileSaved()", automatic},
        {backup, "RestoreReplaceSystemBackup(QList<InfoDeviceBackup>,unsigned char*)", net,
         "OnRestoreReplaceSystemBackup(QList<InfoDeviceBackup>,unsigned char*)", automatic},
        {net, "GetAllDataFromMac(QString,QString)", backup, "OnGetAllDataFromMac(QString,QString)", blocking},
        {net, "ClearReplaceFilePath()", backup, "OnClearReplaceFilePath()", blocking},
    });
}

void CordaneStartup::CreateRestoreDialogs()
{
    MainWindow *window = mainWindow.get();
    BackupManager *backup = backupManager.get();
    QueltNetwork *net = engine.get();
    restoreDevicesForm = std::make_unique<form_restore_one_or_more_devices>(window);
    replaceDeviceForm = std::make_unique<form_replace_device>(window);
    window->SetRestoreOneOrMoreDevicesForm(restoreDevicesForm.get());
    window->SetReplaceDeviceForm(replaceDeviceForm.get());
    form_restore_one_or_more_devices *restore = restoreDevicesForm.get();
    form_replace_device *replace = replaceDeviceForm.get();
    const Qt::ConnectionType automatic = Qt::AutoConnection;

    // GetDeviceNum blocks the restore form until the manager answers. The replace form asks the
    // engine, not the manager, for the scanned device and hears back through
    // GetDeviceScannedCompleted.
    SignalWiring::ConnectAll({
        {restore, "AnalizeAndPrepareDataBackup(QString)", backup, "OnAnalizeAndPrepareDataBackup(QString)", automatic},
        {restore, "RestoreSpecificDeviceBackup(QString,QList<QString>)", backup,
         "OnRestoreSpecificDeviceBackup(QString,QList<QString>)", automatic},
        {restore, "GetDeviceNum()", backup, "OnGetDeviceNum()", Qt::BlockingQueuedConnection},
        {backup, "AnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup>)", restore,
         "OnAnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup>)", automatic},
        {net, "CloseRestoreBackup()", restore, "OnCloseRestoreBackupEmitted()", automatic},
        {replace, "AnalizeAndPrepareDataBackup(QString)", backup,
         "OnAnalizeAndPrepareDataBackupForReplaceDevice(QString)", automatic},
        {replace, "RestoreReplaceDeviceBackup(QString,QString,QString)", backup,
         "OnRestoreReplaceDeviceBackup(QString,QString,QString)", automatic},
        {replace, "GetDeviceScanned()", net, "OnGetDeviceScanned()", automatic},
        {backup, "AnalizeAndPrepareDataBackupForReplaceDeviceCompleted(QList<BaseDeviceInfoBackup>)", replace,
         "OnAnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup>)", automatic},
        {net, "GetDeviceScannedCompleted(QList<BaseDeviceInfoBackup>)", replace,
         "OnGetDeviceScannedCompleted(QList<BaseDeviceInfoBackup>)", automatic},
    });
}

// The system backup, the restore of the whole system, the viewer and the start-up choice, each
// created, handed to the main window and wired in its turn.
void CordaneStartup::CreateBackupDialogs()
{
    MainWindow *window = mainWindow.get();
    QueltNetwork *net = engine.get();
    BackupManager *backup = backupManager.get();
    const Qt::ConnectionType blocking = Qt::BlockingQueuedConnection;
    const Qt::ConnectionType automatic = Qt::AutoConnection;

    backupSystemForm = std::make_unique<form_backup_system>(window);
    window->SetBackupSystemForm(backupSystemForm.get());
    form_backup_system *backupForm = backupSystemForm.get();
    // The backup form and the restore form below both ask the manager's OnGetDeviceNum through
    // blocking rows.
    SignalWiring::ConnectAll({
        {backupForm, "CreateSystemBackup(QString)", net, "OnCreateSystemBackup(QString)", automatic},
        {net, "BackupProcessSaveFile()", backupForm, "OnBackupProcessSaveFile()", automatic},
        {backupForm, "GetDeviceNum()", backup, "OnGetDeviceNum()", blocking},
    });

    restoreSystemForm = std::make_unique<form_restore_system_backup>(window);
    window->SetRestoreSystemBackupForm(restoreSystemForm.get());
    form_restore_system_backup *restoreForm = restoreSystemForm.get();
    SignalWiring::ConnectAll({
        {restoreForm, "GetDeviceNum()", backup, "OnGetDeviceNum()", blocking},
        {restoreForm, "AnalizeBackup(QString)", backup, "OnAnalizeBackup(QString)", automatic},
        {net, "CloseRestoreBackup()", restoreForm, "OnCloseRestoreBackupEmitted()", automatic},
    });

    // The viewer uses its own analysis slot and completion signal, so its results never reach the
    // restore or replace forms.
    backupViewerForm = std::make_unique<form_backup_viewer>(window);
    window->SetBackupViewerForm(backupViewerForm.get());
    SignalWiring::ConnectAll({
        {backupViewerForm.get(), "AnalizeAndPrepareDataBackup(QString)", backup,
         "OnAnalizeAndPrepareDataBackupForViewer(QString)", automatic},
        {backup, "AnalizeAndPrepareDataBackupForViewerCompleted(QList<BaseDeviceInfoBackup>)", backupViewerForm.get(),
         "OnAnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup>)", automatic},
    });

    startupChoiceForm = std::make_unique<form_backup_choose_on_application_startup>(window);
    // The form receives the path from the first argument; with an empty path Start shows the main
    // window first instead.
    window->SetBackupChooseOnApplicationStartupForm(startupChoiceForm.get(), backupFilePath);
    // The engine first: it starts its discovery while the main window shows.
    SignalWiring::ConnectAll({
        {startupChoiceForm.get(), "BackupChooseOnApplicationStartup(QString)", net,
         "OnBackupChooseOnApplicationStartup(QString)", automatic},
        {startupChoiceForm.get(), "BackupChooseOnApplicationStartup(QString)", window,
         "OnBackupChooseOnApplicationStartup(QString)", automatic},
    });
    // Kept hidden here; Start shows it only when a backup path was given.
    startupChoiceForm->hide();
}

void CordaneStartup::CreateFirmwareUpdater()
{
    // The leading 2 and 1 are the markers Qt's SIGNAL and SLOT macros put before a signature; the
    // engine's four signals and the window's status slot are named this way for the updater, and
    // Qt's normalizing makes the spaces harmless.
    firmwareUpdater = std::make_unique<QueltFirmwareUpdater>(
        nullptr, engine.get(),
        "2StartDeviceSearchAndUpdateProcess(QString,uint32_t,bool,bool,QString,QString,QStringList)",
        "2StartDeviceSearchAndBackupProcess(uint32_t, bool, QString, QString, QStringList, bool, QByteArray *, bool, "
        "QByteArray *, bool, QByteArray *)",
        "2StartDeviceSearchAndRestoreProcess(uint32_t, bool, QString, QString, QStringList, bool, QByteArray *, bool, "
        "QByteArray *, bool, QByteArray *)",
        "2SIGNAL_StartDeviceSearchAndReleaseAfterAWhile(uint32_t, bool, QString, QString, QStringList)",
        mainWindow.get(), "1OnUpdateDeviceProcess_NewStatus(int,int,int,QString, bool, bool, bool,bool)");
}

void CordaneStartup::Finish()
{
    // Both Run and the destructor call this; the flag makes the second call return at once.
    if (finished)
        return;
    finished = true;
    if (mainWindow)
        mainWindow->StopShowingMessages();
    // Every member may be null when Start returned early, so each step checks its pointer first.
    if (engineRelay)
        engineRelay->WaitForShutdown();
    // The engine first: it drives the other workers. Each wait keeps serving the GUI thread,
    // which a worker may still be calling. The backup manager removes "temp.o" when destroyed.
    for (QObject *worker : {static_cast<QObject *>(engine.get()), static_cast<QObject *>(backupManager.get()),
                            static_cast<QObject *>(keepAliveTimer.get()), static_cast<QObject *>(ftpClient.get()),
                            static_cast<QObject *>(socket.get())}) {
        // Stopped one after another in the listed order, each join finishing before the next
        // begins.
        if (worker)
            StopThreadServingEvents(worker->thread());
    }
    // The version check's thread is quit and joined.
    onlineVersionCheck.reset();
    // The splash may still be open when Start failed before finish was called.
    if (splash)
        splash->close();
    // The restart comes last, after every worker thread has stopped.
    RestartIfAsked();
}

// After a language change: once the engine has shut down and the single-instance guard is free,
// the program starts again with the same arguments.
void CordaneStartup::RestartIfAsked()
{
    // Nothing happens without a window or without a pending restart request.
    if (!mainWindow || !mainWindow->RestartRequested())
        return;
    // Released before the new process starts, so its own guard check finds nothing held.
    instanceGuard.reset();
    const QString program = QCoreApplication::applicationFilePath();
    // The first argument, the program name, is dropped. Example: a run started with ",C:/x.sbkq"
    // restarts with ",C:/x.sbkq", so the backup choice shows again.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // A set hook receives the path and arguments in place of the detached start.
    if (machine.restartProgram)
        machine.restartProgram(program, arguments);
    else
        QProcess::startDetached(program, arguments);
}

void CordaneStartup::StopThreadServingEvents(QThread *thread)
{
    // quit only asks the thread's event loop to end; each failed 10 ms wait is followed by up to
    // 10 ms of event processing, and the loop ends once the thread has finished.
    thread->quit();
    while (!thread->wait(10))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
