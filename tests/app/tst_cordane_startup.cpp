#include <QtTest>
#include <QAbstractEventDispatcher>
#include <QMessageBox>
#include <QSettings>
#include <QSharedMemory>
#include <QSplashScreen>
#include <QWindow>
#include <dlfcn.h>
#include <memory>
#include <sys/ipc.h>
#include <sys/shm.h>

#include "DeviceWriteGate.h"
#include "MainWindow.h"
#include "QueltNetwork.h"
#include "form_backup_choose_on_application_startup.h"
#include "form_backup_system.h"
#include "form_backup_viewer.h"
#include "form_restore_system_backup.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"
#include "TestRegistry.h"

// Two key files share a system key when their inode numbers agree in the low 16 bits, which a
// test cannot arrange: it names the key file that gets another file's system key here.
namespace StartupSystemKeys {
QString sharingFile;
key_t sharedKey = -1;

// Gives the key file the system key (-1: none) while it lives.
class Sharing
{
public:
    Sharing(const QString &file, key_t key)
    {
        sharingFile = file;
        sharedKey = key;
    }
    ~Sharing() { sharingFile.clear(); }
};
} // namespace StartupSystemKeys

// The system key of a file for Qt's shared memory, as the C library makes it but for the file named above.
extern "C" key_t ftok(const char *path, int id) noexcept
{
    if (!StartupSystemKeys::sharingFile.isEmpty() && QFile::decodeName(path) == StartupSystemKeys::sharingFile)
        return StartupSystemKeys::sharedKey;
    using SystemKey = key_t (*)(const char *, int);
    static const auto systemKey = reinterpret_cast<SystemKey>(dlsym(RTLD_NEXT, "ftok"));
    return systemKey(path, id);
}

namespace {
// The start's two first windows as they stand when the splash screen closes, with the passes of
// the event loop since each was put on screen.
class WindowsAtSplashClose : public QObject
{
public:
    struct State
    {
        bool shown = false;
        int passesSinceExposed = -1; // -1: not on screen
    };

    explicit WindowsAtSplashClose(const CordaneStartup &startup) : startup(startup)
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [this] { ++passes; });
        qApp->installEventFilter(this);
    }
    ~WindowsAtSplashClose() override { qApp->removeEventFilter(this); }

    bool closed = false;
    State mainWindow;
    State choice;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !exposedAtPass.contains(window))
            exposedAtPass.insert(window, passes);
        if (!closed && event->type() == QEvent::Close && qobject_cast<QSplashScreen *>(watched)) {
            closed = true;
            mainWindow = stateOf(startup.GetMainWindow());
            choice = stateOf(startup.StartupChoiceForm());
        }
        return false;
    }

private:
    State stateOf(const QWidget *widget) const
    {
        const QWindow *handle = widget->windowHandle();
        const bool exposed = handle && exposedAtPass.contains(handle);
        return {widget->isVisible(), exposed ? passes - exposedAtPass.value(handle) : -1};
    }

    const CordaneStartup &startup;
    int passes = 0;
    QHash<const QWindow *, int> exposedAtPass;
};
} // namespace

// The start-up sequence in-process: command line, language, single instance, fatal checks, the
// shown main window and the stopped workers.
class TestCordaneStartup : public QObject
{
    Q_OBJECT
    std::unique_ptr<StartupTestPlace> place;

    // Starts with the machine; every message box is answered with OK and the last one kept.
    SeenMessageBox start(CordaneStartup &startup, bool *running, const QByteArray &argument = QByteArray())
    {
        return answerMessageBoxes([&] { *running = startup.Start(argument); }, pressOk);
    }

    void writeLanguage(const QString &value)
    {
        QSettings file(place->languageFile(), QSettings::IniFormat);
        file.setValue("CURRENT_LANG", value);
    }

    static QString italianSplashText()
    {
        return "Per ulteriori dettagli e note legali, consulta la schermata \"about\" su Quelt Cordane\n\n\n"
               "Inizializzazione..";
    }

    // A segment as a crashed instance leaves it: created, then no process attached any more.
    static int leaveStaleSegment(const QString &key)
    {
        QSharedMemory probe(key);
        QFile keyFile(probe.nativeKey());
        if (!keyFile.open(QIODevice::WriteOnly))
            return -1;
        keyFile.close();
        const key_t systemKey = ftok(QFile::encodeName(probe.nativeKey()).constData(), 'Q');
        return shmget(systemKey, 1, 0600 | IPC_CREAT | IPC_EXCL);
    }

    static bool segmentExists(int id)
    {
        shmid_ds state;
        return shmctl(id, IPC_STAT, &state) == 0;
    }

    // The key files of the single-instance guard and of its lock in the temporary folder.
    static QStringList guardFiles()
    {
        return QDir(QDir::tempPath()).entryList({"qipc_*"}, QDir::Files | QDir::System | QDir::Hidden);
    }

    // Starts and ends the program; true when it ran without a message.
    bool runsWithoutAMessage()
    {
        CordaneStartup startup(place->passingMachine());
        bool running = false;
        const SeenMessageBox seen = start(startup, &running);
        if (running)
            startup.GetMainWindow()->close();
        return running && !seen.shown();
    }

private slots:
    void init() { place = std::make_unique<StartupTestPlace>(); }
    void cleanup() { place.reset(); }

    void backupFilePathFromFirstArgument_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QString>("path");
        QTest::newRow("none") << QByteArray() << QString();
        QTest::newRow("backup file") << QByteArray("C:/site/plant.sbkq") << "C:/site/plant.sbkq";
        QTest::newRow("leading comma") << QByteArray(",C:/site/plant.sbkq") << "C:/site/plant.sbkq";
        QTest::newRow("only the first comma") << QByteArray(",,plant.sbkq") << ",plant.sbkq";
        QTest::newRow("comma inside") << QByteArray("C:/site/a,b.sbkq") << "C:/site/a,b.sbkq";
        QTest::newRow("extension anywhere") << QByteArray("/tmp/x.sbkq.old") << "/tmp/x.sbkq.old";
        QTest::newRow("upper case") << QByteArray("C:/site/plant.SBKQ") << QString();
        QTest::newRow("other file") << QByteArray("C:/site/notes.txt") << QString();
        QTest::newRow("latin-1 bytes") << QByteArray("C:/sit\xe9/p.sbkq") << QString::fromUtf8("C:/sit\xc3\xa9/p.sbkq");
    }

    void backupFilePathFromFirstArgument()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QString, path);
        QCOMPARE(CordaneStartup::BackupFilePathFromArgument(argument), path);
    }

    void normalStartShowsTheMainWindowAndEndsWithWorkersStopped()
    {
        CordaneStartup startup(place->passingMachine());
        bool running = false;
        const SeenMessageBox seen = start(startup, &running);
        QVERIFY(running);
        QVERIFY(!seen.shown());
        QCOMPARE(startup.BackupFilePath(), QString());
        QVERIFY(startup.GetMainWindow()->isVisible());
        QVERIFY(!startup.StartupChoiceForm()->isVisible());
        QVERIFY(!startup.SplashScreen()->isVisible());
        // Our own splash image, with the start-up text painted on it.
        const QImage painted = startup.SplashScreen()->pixmap().toImage();
        const QImage plain(":/images/icon/quelt-cordane-splash.png");
        QVERIFY(!plain.isNull());
        QCOMPARE(painted.size(), plain.size());
        QVERIFY(painted.convertToFormat(plain.format()) != plain);
        QVERIFY(startup.GlobalParamsForm()->parent() == startup.GetMainWindow());
        QVERIFY(startup.GlobalParamsForm()->isHidden());
        const QList<QThread *> threads = workerThreads(startup);
        for (QThread *thread : threads) {
            QVERIFY(thread != QThread::currentThread());
            QVERIFY(thread->isRunning());
        }
        QCOMPARE(QSet<QThread *>(threads.begin(), threads.end()).size(), threads.size());

        startup.GetMainWindow()->close();
        startup.Finish();
        for (QThread *thread : threads)
            QVERIFY(thread->isFinished());
        QVERIFY(startup.EngineRelay()->IsShutdownFinished());
    }

    // With a backup file the choice shows instead of the main window; the maintenance dialogs are
    // the main window's hidden children.
    void backupFileStartShowsTheChoiceInstead()
    {
        CordaneStartup startup(place->passingMachine());
        bool running = false;
        const SeenMessageBox seen = start(startup, &running, ",/sites/plant.sbkq");
        QVERIFY(running);
        QVERIFY(!seen.shown());
        QCOMPARE(startup.BackupFilePath(), QString("/sites/plant.sbkq"));
        QVERIFY(!startup.GetMainWindow()->isVisible());
        QVERIFY(startup.StartupChoiceForm()->isVisible());
        QVERIFY(!startup.SplashScreen()->isVisible());
        for (QWidget *dialog : {static_cast<QWidget *>(startup.BackupSystemForm()),
                                static_cast<QWidget *>(startup.RestoreSystemBackupForm()),
                                static_cast<QWidget *>(startup.BackupViewerForm())}) {
            QVERIFY(dialog->parent() == startup.GetMainWindow());
            QVERIFY(dialog->isHidden());
        }
        QVERIFY(startup.StartupChoiceForm()->parent() == startup.GetMainWindow());
        // Closed without a choice, it leaves the main window on screen.
        startup.StartupChoiceForm()->close();
        QVERIFY(startup.GetMainWindow()->isVisible());
        startup.GetMainWindow()->close();
    }

    // The splash closes once the window the installer sees first is on screen: with a backup file
    // the choice, not the main window. Waiting on a window not shown lasts a second of event-loop
    // passes (some 200 here); the passes once the window is on screen are the few that notice it.
    void splashClosesOnTheShownWindow_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<bool>("choiceFirst");
        QTest::newRow("plain start") << QByteArray() << false;
        QTest::newRow("backup file") << QByteArray(",/sites/plant.sbkq") << true;
    }

    void splashClosesOnTheShownWindow()
    {
        QFETCH(QByteArray, argument);
        QFETCH(bool, choiceFirst);
        CordaneStartup startup(place->passingMachine());
        WindowsAtSplashClose windows(startup);
        bool running = false;
        start(startup, &running, argument);
        QVERIFY(running);
        QVERIFY(windows.closed);
        const WindowsAtSplashClose::State &first = choiceFirst ? windows.choice : windows.mainWindow;
        const WindowsAtSplashClose::State &other = choiceFirst ? windows.mainWindow : windows.choice;
        QVERIFY(first.shown);
        QVERIFY(first.passesSinceExposed >= 0);
        QVERIFY2(first.passesSinceExposed < 10, qPrintable(QString::number(first.passesSinceExposed)));
        QVERIFY(!other.shown);
        if (choiceFirst)
            startup.StartupChoiceForm()->close();
        startup.GetMainWindow()->close();
    }

    void backupTemporaryFileLivesAsLongAsTheProgram()
    {
        {
            CordaneStartup startup(place->passingMachine());
            bool running = false;
            start(startup, &running);
            QVERIFY(running);
            QVERIFY(startup.GetBackupManager()->parent() == nullptr);
            QCOMPARE(BackupManager::TemporaryFilePath(), place->programDirectory() + "/temp.o");
            QVERIFY(QFile::exists(BackupManager::TemporaryFilePath()));
            startup.GetMainWindow()->close();
        }
        QVERIFY(!QFile::exists(BackupManager::TemporaryFilePath()));
    }

    // The installer closes the window once the splash has gone, or while the splash still waits
    // for the window to reach the screen (before the event loop runs).
    void runEndsWithTheEventLoopsCodeOnceTheWindowCloses_data()
    {
        QTest::addColumn<bool>("beforeTheSplashHasGone");
        QTest::newRow("after the splash") << false;
        QTest::newRow("during the splash's wait") << true;
    }
    void runEndsWithTheEventLoopsCodeOnceTheWindowCloses()
    {
        QFETCH(bool, beforeTheSplashHasGone);
        CordaneStartup startup(place->passingMachine());
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            MainWindow *window = startup.GetMainWindow();
            if (window && window->isVisible() && startup.SplashScreen()->isVisible() == beforeTheSplashHasGone)
                window->close();
        });
        closer.start(beforeTheSplashHasGone ? 0 : 20);
        const DeadlockWatchdog watchdog("the program's run", TestLanDeadlockLimit);
        QCOMPARE(startup.Run(QByteArray()), 0);
        closer.stop();
        for (QThread *thread : workerThreads(startup))
            QVERIFY(thread->isFinished());
    }

    // A language change ends the program as a close does; the new copy starts once the engine has
    // shut down and the single-instance guard is free. The version check runs until the end.
    void languageChangeRestartsAfterTheShutDown()
    {
        CordaneStartup::Machine machine = place->passingMachine();
        QStringList restarts;
        bool engineDownAtRestart = false;
        bool guardFreeAtRestart = false;
        CordaneStartup *running = nullptr;
        machine.restartProgram = [&](const QString &program, const QStringList &arguments) {
            restarts << program << arguments;
            engineDownAtRestart = running->EngineRelay()->IsShutdownFinished();
            QSharedMemory guard(StartupTestPlace::instanceKey());
            guardFreeAtRestart = !guard.attach(QSharedMemory::ReadOnly);
        };
        CordaneStartup startup(machine);
        running = &startup;
        bool started = false;
        start(startup, &started);
        QVERIFY(started);
        QVERIFY(startup.OnlineVersionCheck());
        QVERIFY(startup.OnlineVersionCheck()->thread() != QThread::currentThread());
        QVERIFY(startup.OnlineVersionCheck()->thread()->isRunning());

        const QString languageFile = QCoreApplication::applicationDirPath() + "/language.ini";
        startup.GetMainWindow()->OnItalianClicked(false);
        QFile::remove(languageFile);
        QVERIFY(!startup.GetMainWindow()->isVisible());
        QVERIFY(restarts.isEmpty());
        startup.Finish();
        QCOMPARE(restarts, QStringList{QCoreApplication::applicationFilePath()} + QCoreApplication::arguments().mid(1));
        QVERIFY(engineDownAtRestart);
        QVERIFY(guardFreeAtRestart);
        QVERIFY(!startup.OnlineVersionCheck());
    }

    // A language chosen while a run writes to the devices: its close is refused, and the
    // installer's own close after the run ends the program without a restart.
    void refusedLanguageCloseLeavesNoRestart()
    {
        CordaneStartup::Machine machine = place->passingMachine();
        QStringList restarts;
        machine.restartProgram = [&restarts](const QString &program, const QStringList &) { restarts << program; };
        CordaneStartup startup(machine);
        bool started = false;
        start(startup, &started);
        QVERIFY(started);
        MainWindow *window = startup.GetMainWindow();
        DeviceWriteGate &writes = startup.Engine()->DeviceWrites();

        QVERIFY(writes.Enter());
        window->OnItalianClicked(false);
        QFile::remove(QCoreApplication::applicationDirPath() + "/language.ini");
        QVERIFY(window->isVisible());
        writes.Leave();
        window->close();
        QVERIFY(!window->isVisible());
        startup.Finish();
        QCOMPARE(restarts, QStringList());
    }

    void languageAndCatalogs_data()
    {
        QTest::addColumn<QString>("stored");      // "-" for no language.ini
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("splashSecondPart");
        QTest::addColumn<QString>("yesButton");
        QTest::newRow("no language.ini") << "-" << "Cordane_en" << italianSplashText() << "&Yes";
        QTest::newRow("empty value") << "" << "Cordane_en" << italianSplashText() << "&Yes";
        QTest::newRow("english")
            << "Cordane_en" << "Cordane_en"
            << "For more details and legal notices, see the \"about\" screen on Quelt Cordane\n\n\nInitialization.."
            << "&Yes";
        QTest::newRow("italian") << "Cordane_it" << "Cordane_it" << italianSplashText() << QString::fromUtf8("&S\xc3\xac");
        QTest::newRow("no such catalog") << "Cordane_xx" << "Cordane_xx" << italianSplashText() << "&Yes";
    }

    void languageAndCatalogs()
    {
        QFETCH(QString, stored);
        QFETCH(QString, storedAfter);
        QFETCH(QString, splashSecondPart);
        QFETCH(QString, yesButton);
        if (stored != "-")
            writeLanguage(stored);
        {
            CordaneStartup startup(place->passingMachine());
            bool running = false;
            start(startup, &running);
            QVERIFY(running);
            const QStringList parts = startup.SplashText().split("\n\n");
            QVERIFY(!parts.first().isEmpty());
            QCOMPARE(startup.SplashText().mid(parts.first().size() + 2), splashSecondPart);
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yesButton);
            startup.GetMainWindow()->close();
        }
        QCOMPARE(QSettings(place->languageFile(), QSettings::IniFormat).value("CURRENT_LANG").toString(), storedAfter);
        // The catalogs go with the start-up that installed them.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
    }

    void secondInstanceIsRefusedAndTheFirstKeepsItsSegment()
    {
        QSharedMemory firstInstance(StartupTestPlace::instanceKey());
        QVERIFY(firstInstance.create(1));
        CordaneStartup startup(place->passingMachine());
        bool running = true;
        const SeenMessageBox seen = start(startup, &running);
        QVERIFY(!running);
        QCOMPARE(startup.ExitCode(), -42);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QString("Information"));
        QCOMPARE(seen.text, QString("The Cordane is already running!"));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(startup.Engine() == nullptr);
        QVERIFY(!startup.GetMainWindow()->isVisible());
        startup.Finish();
        QVERIFY(firstInstance.isAttached());
        QVERIFY(QSharedMemory(StartupTestPlace::instanceKey()).attach());
    }

    void segmentOfACrashedInstanceDoesNotBlockTheStart()
    {
        const int staleId = leaveStaleSegment(StartupTestPlace::instanceKey());
        QVERIFY(staleId >= 0);
        const bool ran = runsWithoutAMessage();
        const bool staleLeft = segmentExists(staleId);
        shmctl(staleId, IPC_RMID, nullptr);
        QVERIFY(ran);
        QVERIFY(!staleLeft);
        // Closing the program releases its segment.
        QVERIFY(!QSharedMemory(StartupTestPlace::instanceKey()).attach());
        QCOMPARE(guardFiles(), QStringList());
    }

    // A segment no process holds, under the system key that the new key file gets (a crashed
    // instance's, whose key file had the same low inode bits), is removed, and the program holds
    // its own segment until it ends.
    void staleSegmentUnderTheSameSystemKeyIsReplaced()
    {
        QTemporaryFile crashedKeyFile;
        QVERIFY(crashedKeyFile.open());
        const key_t systemKey = ftok(QFile::encodeName(crashedKeyFile.fileName()).constData(), 'Q');
        const int staleId = shmget(systemKey, 1, 0600 | IPC_CREAT | IPC_EXCL);
        QVERIFY(staleId >= 0);
        bool staleLeft = true;
        int heldId = -1;
        {
            const StartupSystemKeys::Sharing sharing(QSharedMemory(StartupTestPlace::instanceKey()).nativeKey(),
                                                     systemKey);
            CordaneStartup startup(place->passingMachine());
            bool running = false;
            const SeenMessageBox seen = start(startup, &running);
            staleLeft = segmentExists(staleId);
            heldId = shmget(systemKey, 0, 0);
            QVERIFY(running);
            QVERIFY(!seen.shown());
            startup.GetMainWindow()->close();
        }
        if (staleLeft)
            shmctl(staleId, IPC_RMID, nullptr);
        QVERIFY(!staleLeft);
        QVERIFY(heldId >= 0);
        QVERIFY(!segmentExists(heldId));
        QCOMPARE(guardFiles(), QStringList());
    }

    // Without a segment the installer can still work: the program runs and says why in its log.
    void startWithoutASystemKeyRunsUnguarded()
    {
        const StartupSystemKeys::Sharing sharing(QSharedMemory(StartupTestPlace::instanceKey()).nativeKey(), -1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No single-instance guard: .*ftok"));
        QVERIFY(runsWithoutAMessage());
        QCOMPARE(guardFiles(), QStringList());
    }

    void fatalChecks_data()
    {
        QTest::addColumn<quint32>("adapters");
        QTest::addColumn<bool>("rights");
        QTest::addColumn<bool>("configuration");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightsChecked");
        QTest::newRow("no network card") << 0u << true << true
                                         << "No enabled netowrk card detected, the application will be closed" << false;
        QTest::newRow("no administrative rights")
            << 2u << false << true << "Please run the program with amministrative privileges" << true;
        QTest::newRow("firmware-updater configuration")
            << 1u << true << false << "DEVICES CONFIGURATION FILE IS CORRUPTED, THE APPLICATION WILL BE CLOSED" << true;
    }

    void fatalChecks()
    {
        QFETCH(quint32, adapters);
        QFETCH(bool, rights);
        QFETCH(bool, configuration);
        QFETCH(QString, text);
        QFETCH(bool, rightsChecked);
        CordaneStartup::Machine machine = place->passingMachine();
        bool askedRights = false;
        machine.networkAdapterCount = [adapters] { return adapters; };
        machine.administrativeRights = [&](QueltNetwork &) {
            askedRights = true;
            return rights;
        };
        machine.firmwareConfiguration = [configuration](QueltFirmwareUpdater &) { return configuration; };
        CordaneStartup startup(machine);
        bool running = true;
        const SeenMessageBox seen = start(startup, &running);
        QVERIFY(!running);
        QCOMPARE(startup.ExitCode(), 0);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QString());
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(askedRights, rightsChecked);
        QVERIFY(!startup.GetMainWindow()->isVisible());
        const QList<QThread *> threads = workerThreads(startup);
        startup.Finish();
        for (QThread *thread : threads)
            QVERIFY(thread->isFinished());
        QVERIFY(!startup.SplashScreen()->isVisible());
    }
};

CORDANE_TEST_MAIN(TestCordaneStartup)
#include "tst_cordane_startup.moc"
