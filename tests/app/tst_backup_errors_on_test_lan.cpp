/*
 * Drives failed backups and restores end to end against the simulated test LAN. Each case lists
 * the two site devices through discovery and opens all five backup dialogs from the main window's
 * actions. It then raises a backup error as a signal emitted in the engine's or backup manager's
 * own thread. The checks wait for the LAN log to show both devices released, then require exactly
 * one release broadcast, every dialog closed, the detected count at zero and any warning box with
 * the expected text, icon, format and modality.
 */
#include <QtTest>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "BackupManager.h"
#include "MainWindow.h"
#include "TestLanBench.h"
#include "form_backup_system.h"
#include "form_backup_viewer.h"
#include "form_replace_device.h"
#include "form_restore_one_or_more_devices.h"
#include "form_restore_system_backup.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

// The end of a failed backup or restore from Cordane's real start-up on the private test LAN: the
// error arrives from the engine's or the backup manager's thread while every backup dialog is open;
// the dialogs close, the window empties, the release reaches every device and the code's message shows.
class TestBackupErrorsOnTestLan : public TestLanTestBase
{
    Q_OBJECT

public:
    // Keeps dialogs and message boxes as Qt widgets, which the box answerers below can find and
    // press.
    static void initMain() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private:
    // The decimal id becomes the last MAC pair as it stands, so id 71 gives "02:00:00:00:07:71"
    // and matches the ids in siteJson.
    static QString mac(int id) { return QStringLiteral("02:00:00:00:07:%1").arg(id); }
    QByteArray siteJson() const override
    {
        // Two devices, ids 71 and 72; init waits for the detected count to read "2", so a device
        // added here changes that expectation.
        return QStringLiteral(R"({"devices": [
            {"model": 16, "mac": "%1", "id": 71, "ip": "172.20.1.71", "description": "Gate"},
            {"model": 20, "mac": "%2", "id": 72, "ip": "172.20.1.72", "description": "Lift"}]})")
            .arg(mac(71), mac(72))
            .toLatin1();
    }

    CordaneStartup &startup() { return shared->program(); }
    MainWindow *window() { return shared->window(); }
    QList<QWidget *> backupDialogs()
    {
        return {startup().BackupSystemForm(), startup().RestoreSystemBackupForm(), startup().RestoreDevicesForm(),
                startup().ReplaceDeviceForm(), startup().BackupViewerForm()};
    }
    QString detectedCount() { return window()->findChild<QLabel *>("lblDetectedDevicesNumber")->text(); }

    // The error as its sender gives it: emitted in the sender's own thread.
    void sendError(const QString &source, int code, const QString &text)
    {
        // Any source other than "engine" goes to the backup manager.
        if (source == QLatin1String("engine")) {
            QueltNetwork *engine = startup().Engine();
            // The functor is posted to the target object's thread, so the signal leaves from that
            // thread as the sender's own emission would.
            QMetaObject::invokeMethod(engine, [engine, code, text] { emit engine->BackupError(code, text); });
        } else {
            BackupManager *manager = startup().GetBackupManager();
            QMetaObject::invokeMethod(manager, [manager, code, text] { emit manager->BackupManagerError(code, text); });
        }
    }

    int releaseBroadcasts(int from)
    {
        // Counts broadcasts of code 523 to destination 65535 since `from`; the case requires
        // exactly one, so a repeated release shows as a count above one.
        return syncedLines(lan, from).filter(QRegularExpression("^RX \\S+ \\S+ broadcast code=523 dst=65535 ")).size();
    }
    bool releasedBoth(int from)
    {
        const QStringList events = lan.lines().mid(from);
        // filter matches substrings, so each MAC needs at least one line containing it followed by
        // " released".
        return !events.filter(mac(71) + " released").isEmpty() && !events.filter(mac(72) + " released").isEmpty();
    }

    // The program every case shares; each case lists the devices and ends with the window empty.
    void prepareCases() override
    {
        startSharedProgramSilently(shared, *place);
        // Returns early so a failed start-up is not followed by calls on its engine.
        if (QTest::currentTestFailed())
            return;
        useTestLanDiscoveryWaits(startup().Engine(), 150);
    }

private slots:
    void init()
    {
        // cleanup leaves the window empty, so every case must discover both devices again before
        // its dialogs can open.
        QTest::mouseClick(window()->findChild<QPushButton *>("btnDiscoveryQueltDevices"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(detectedCount(), QString("2"), 30000);
    }

    // A failed case may leave dialogs open or devices listed.
    void cleanup()
    {
        closeDialogs(window());
        releaseListedDevices(window());
    }

    void everyCodeClosesReleasesAndShowsItsMessage_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("format");
        const int plain = Qt::PlainText;
        QTest::newRow("corrupted") << "manager" << 1 << "" << "Backup file corrupted, please try again." << plain;
        // An empty expected text means no box at all: code 8 here and the unknown code 4 must
        // close and release silently.
        QTest::newRow("aborted") << "engine" << 8 << "" << "" << plain;
        QTest::newRow("restore ongoing")
            << "engine" << 16 << "Gate"
            << "An error occurred while restore backup on Gate device is ongoing, please try again!" << plain;
        QTest::newRow("Bilo bootloader")
            << "engine" << 32 << ""
            << "Sorry, but you cannot restore the backup on this/these device/s Bilo because your bootloader version "
               "is not updated. Please contact the customer service!"
            << plain;
        // Markup in the text still expects plain-text format; only code 2048 expects rich text.
        QTest::newRow("cloud") << "engine" << 64 << "<b>Gate</b>"
                               << "The procedure will be interrupted because <b>Gate</b> is connected to Quelt Cloud. "
                                  "Please disconnect the device/s to use this function."
                               << plain;
        QTest::newRow("restoring") << "engine" << 128 << "71"
                                   << "An error occurred during the backup restoring process on the device  71! "
                                      "Please try again!"
                                   << plain;
        QTest::newRow("damaged") << "manager" << 256 << ""
                                 << "Damaged file, try again or contact the customer service." << plain;
        QTest::newRow("Bilo skipped") << "engine" << 512 << ""
                                      << "An error occurred during the backup creation on Bilo devices!" << plain;
        QTest::newRow("nothing selectable") << "engine" << 1024 << "Update them." << "Update them." << plain;
        QTest::newRow("some failed") << "engine" << 2048 << "See <a href='x.txt'>Txt</a>"
                                     << "See <a href='x.txt'>Txt</a>" << int(Qt::RichText);
        QTest::newRow("unknown") << "engine" << 4 << "x" << "" << plain;
    }
    void everyCodeClosesReleasesAndShowsItsMessage()
    {
        QFETCH(QString, source);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, format);
        // All five dialogs are open at once, so one error is shown to close them together.
        for (const char *name : {"actionCreateSystemBackup", "actionAllSystem", "actionSpecificDevices",
                                 "actionReplaceDevice", "actionBackupViewer"})
            window()->findChild<QAction *>(name)->activate(QAction::Trigger);
        for (QWidget *dialog : backupDialogs())
            QVERIFY2(dialog->isVisible(), dialog->metaObject()->className());
        // Every LAN check below counts from this line, ignoring the discovery done in init.
        const int from = lan.lines().size();

        // Boxes are answered with OK while the wait runs, so a modal box cannot hold up the
        // release check.
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                sendError(source, code, text);
                QTRY_VERIFY_WITH_TIMEOUT(releasedBoth(from), 30000);
            },
            &pressOk);

        QCOMPARE(releaseBroadcasts(from), 1);
        for (QWidget *dialog : backupDialogs())
            QVERIFY2(!dialog->isVisible(), dialog->metaObject()->className());
        QCOMPARE(detectedCount(), QString("0"));
        QVERIFY(!window()->findChild<QAction *>("actionCreateSystemBackup")->isEnabled());
        QVERIFY(window()->isVisible());
        QVERIFY(!visibleMessageBox());
        // Expects no box when the expected text is empty, otherwise exactly one.
        QCOMPARE(seen.count, shown.isEmpty() ? 0 : 1);
        if (shown.isEmpty())
            return;
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(int(seen.format), format);
        // Rich text expects a window-modal box, plain text an application-modal one.
        QCOMPARE(seen.modality, format == Qt::RichText ? Qt::WindowModal : Qt::ApplicationModal);
    }

    // A backup that failed on some devices and skipped a Bilo ends with both errors, sent as the
    // engine sends them: the Bilo's box opens over the failed-devices box, and once Return closed
    // it, Escape reaches the failed-devices box.
    void biloBoxOverTheFailedDevicesBox()
    {
        // The failure-log message is both the error text and the text answerStackedBoxes uses to
        // tell the failed-devices box apart.
        const QString failed = QueltNetwork::FailureLogMessage(QString::fromLatin1(QueltNetwork::BackupErrorLogName));
        QueltNetwork *engine = startup().Engine();
        // Queued after both errors: it is delivered while their boxes wait, and the wait below
        // resumes once they closed.
        bool delivered = false;
        const StackedBoxAnswers answers = answerStackedBoxes(
            [&] {
                QMetaObject::invokeMethod(engine, [this, engine, failed, &delivered] {
                    // Emitted back to back in the engine's thread, failed devices first, so the
                    // Bilo box arrives while the failed-devices box is still open.
                    emit engine->BackupError(QueltNetwork::BackupErrorSomeFailed, failed);
                    emit engine->BackupError(QueltNetwork::BackupErrorIoModuleSkipped, QString());
                    QMetaObject::invokeMethod(window(), [&delivered] { delivered = true; });
                });
                QTRY_VERIFY_WITH_TIMEOUT(delivered, 60000);
            },
            failed, Qt::Key_Return, Qt::Key_Escape);
        // Return answers the Bilo box first, then Escape the failed-devices box; nothing may
        // remain open afterwards.
        QCOMPARE(answers.answered,
                 QStringList({"An error occurred during the backup creation on Bilo devices!", failed}));
        QCOMPARE(answers.leftOpen, QStringList());
    }
};

CORDANE_TEST_MAIN(TestBackupErrorsOnTestLan)

#include "tst_backup_errors_on_test_lan.moc"
