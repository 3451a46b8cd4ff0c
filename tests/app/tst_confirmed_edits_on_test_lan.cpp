/*
 * Drives one Pafe door panel through the real program as a sequence of retried steps. The working
 * mode is written first, then the program starts, discovers the device and opens its dialog. The
 * test adds "Anna", applies, and snapshots the dialog's users file once the confirmation appears.
 * It then adds "Carla", optionally blanks the description, and closes the dialog with the row's
 * answer. Offline, the registry's stored copy and rewrite mark are read and the main window's
 * apply-all is pressed. The simulator's users file must then hold only the confirmed table, and
 * its memory image must match the one taken before the run.
 */
#include <QtTest>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "../core/model_image_check.h"
#include "../panels/panel_test_support.h"
#include "../panels/table_panel_support.h"
#include "DoorUserList.h"
#include "MainWindow.h"
#include "QueltDevices.h"
#include "TestLanBench.h"
#include "appsettings.h"
#include "door_panel_dialog_filled.h"
#include "form_change_device_options_pdc_pafe.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "sip_call_refusal_steps.h"
#include "startup_test_support.h"
#include "test_lan_test_base.h"
#include "widget_options_base.h"
#include "TestRegistry.h"

// A Pafe's users table edited from the real main window on the private test LAN and confirmed,
// then edited again and the dialog closed dropping the edits: only the later edit goes. Offline the
// registry keeps the confirmed table, marked for rewrite, and the main window's apply writes it to
// the device; online the device has it from the dialog's Apply. The simulator's file and image are
// compared byte for byte.
class TestConfirmedEditsOnTestLan : public TestLanTestBase
{
    Q_OBJECT

    static constexpr int PafeId = 120;
    // Bytes of the Pafe's memory image dumped before and after the run for the comparison.
    static constexpr int PafeImageSize = 32768;
    static constexpr const char *PafeMac = "02:00:00:00:27:20";
    static constexpr const char *Users = "users_table";

    QStringList messages;

    // Content given to every action file: 160 bytes of 0x11, 512 zero bytes, then 11 bytes of
    // 0x22, 683 bytes in all.
    static QByteArray actionFile() { return QByteArray(160, '\x11') + QByteArray(512, '\0') + QByteArray(11, '\x22'); }
    static QByteArray usersFile(const QList<QByteArray> &rows) { return TablePanelTest::TableFile(rows, 44, 20); }

    // One Pafe (model 25, id 120) with its action files, an empty users table and an empty RFID
    // table, each sent as hex.
    QByteArray siteJson() const override
    {
        QStringList files;
        for (const char *name : DoorPanelOptionsDialog::ActionFileNames)
            files << QStringLiteral(R"({"name": "%1", "hex": "%2"})").arg(name, QString(actionFile().toHex()));
        files << QStringLiteral(R"({"name": "users_table", "hex": "%1"})").arg(QString(usersFile({}).toHex()));
        files << QStringLiteral(R"({"name": "rfid_tags_table", "hex": "%1"})")
                     .arg(QString(TablePanelTest::TableFile({}, 32, 20).toHex()));
        // Mask 255.255.0.0 and gateway 172.20.0.254.
        return R"({"devices": [
            {"model": 25, "mac": "02:00:00:00:27:20", "id": 120, "ip": "172.20.27.120", "description": "Side",
             "firmware": "1.1.0", "submodel": 128, "memory": [{"at": 352, "hex": "ffff0000ac1400fe01"}],
             "files": [)" + files.join(", ").toLatin1() + R"(]}]})";
    }

    // The users page shown, then a user added once the table has come.
    static QList<std::function<bool()>> addUser(CordaneStartup &startup, const QString &name)
    {
        // Two steps. The first only switches to the users tab and succeeds at once. The second
        // returns false, and so is retried, until the users file has arrived and the create button
        // is enabled.
        return {[&startup] {
                    auto *tabs = startup.PafeDialog()->findChild<QTabWidget *>("tabWidget");
                    tabs->setCurrentIndex(DoorPanelOptionsDialog::UsersTab);
                    return true;
                },
                [&startup, name] {
                    DoorPanelOptionsDialog *dialog = startup.PafeDialog();
                    auto *create = dialog->findChild<QPushButton *>("btnCreateNewUser");
                    if (!dialog->FileManager()->Is_FilePresent(Users) || !create->isEnabled())
                        return false;
                    create->click();
                    auto *edit = dialog->findChild<QLineEdit *>("txtUserName");
                    // Focus is given before typing so the key clicks land in the name field.
                    edit->setFocus();
                    QTest::keyClicks(edit, name);
                    dialog->findChild<QPushButton *>("btnSaveUser")->click();
                    return true;
                }};
    }

    // The names of the users the table holds, in its order.
    static QStringList userNames(const QByteArray &table)
    {
        // A throwaway file manager holding only the table, so DoorUserList can parse raw bytes
        // from any source.
        QueltDevice_FileManager files;
        files.Add_File(Users, table);
        DoorUserList users;
        users.Load(&files);
        return users.Names();
    }

    static QByteArray localCopy(const QueltDevice_FileManager &files, const QString &name)
    {
        QByteArray local;
        QByteArray remote;
        // Only the local copy is returned; the remote copy is discarded.
        files.Get_File_Copy(name, true, false, local, remote);
        return local;
    }

private slots:
    void init()
    {
        // Each data row starts from a freshly reset simulator device 120.
        QVERIFY(controlSimulator(lan, QStringLiteral("reset %1").arg(PafeId)));
    }

    void cleanup()
    {
        // Restores online mode so a later test's main window does not start offline.
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0");
    }

    void confirmedUsersSurviveALaterDrop_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("refusedAfter");
        QTest::addColumn<int>("answer");
        // Each mode is tried with No and with Discard as the close answer. Discard is paired with
        // rows that also leave a refused description text.
        QTest::newRow("offline, a second user, No") << true << false << int(QMessageBox::No);
        QTest::newRow("offline, a second user and a refused text, Discard")
            << true << true << int(QMessageBox::Discard);
        QTest::newRow("online, a second user, No") << false << false << int(QMessageBox::No);
        QTest::newRow("online, a second user and a refused text, Discard")
            << false << true << int(QMessageBox::Discard);
    }

    void confirmedUsersSurviveALaterDrop()
    {
        QFETCH(bool, offline);
        QFETCH(bool, refusedAfter);
        QFETCH(int, answer);
        // The answer travels through the data table as an int and is cast back to a button here.
        const auto button = QMessageBox::StandardButton(answer);
        // Taken before the program runs. The users edit lives in a file, so the image must end
        // byte for byte unchanged.
        const QByteArray imageBefore = simulatorImage(lan, PafeId, PafeImageSize);
        const QByteArray confirmed = usersFile({TablePanelTest::UserRow(1, "Anna")});
        // The main window takes the working mode as it is made.
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, offline ? "1" : "0");
        TestLanProgram run(*place);
        CordaneStartup &startup = run.program();
        auto dialog = [&startup]() -> DoorPanelOptionsDialog * { return startup.PafeDialog(); };
        // Offline the dialog only stages the change, so its message differs from the online one.
        const QString confirmedMessage = offline
                                             ? QStringLiteral("Settings Changed (Apply these settings to the device "
                                                              "from main window)")
                                             : QStringLiteral("Device Correctly Updated");
        QByteArray usersConfirmedInDialog;
        SeenMessageBox closeQuestion;
        QByteArray storedAfterClose;
        quint8 rewriteMarkAfterClose = 0;

        QList<std::function<bool()>> steps = discoverAndOpenRow(startup, QLatin1String(PafeMac));
        steps << DoorPanelDialogSteps::Filled(dialog) << addUser(startup, "Anna")
              << [&startup] { return clickWhenEnabled(SipCallRefusalSteps::ApplyButton(startup)); }
              << [&] {
                     // Waits for the confirmation, then snapshots what the dialog holds as
                     // confirmed.
                     if (!messages.contains(confirmedMessage))
                         return false;
                     usersConfirmedInDialog = localCopy(*dialog()->FileManager(), Users);
                     return true;
                 }
              << addUser(startup, "Carla") << [&] {
                     // A blank description is pasted as the refused text before closing.
                     if (refusedAfter)
                         PanelTest::PasteText(startup.OptionsBase()->findChild<QLineEdit *>("txtDeviceDescription"),
                                              QString());
                     // Closes the dialog and answers its question. The buttons the question
                     // offered are recorded and checked afterwards.
                     closeQuestion = answerMessageBoxes([&] { dialog()->close(); }, TablePanelTest::Answer(button));
                     return true;
                 }
              << [dialog] { return !dialog()->isVisible(); };
        if (offline)
            steps << [&] {
                // The registry's mutex is held while its stored copy is read.
                std::lock_guard<std::recursive_mutex> lock(startup.Registry()->GetMutex());
                const QueltDevice_FileManager *stored =
                    startup.Registry()->GetDeviceParameter_OfflineMode_FileManager(PafeId);
                storedAfterClose = localCopy(*stored, Users);
                rewriteMarkAfterClose = stored->Get_ForceRewriteFlag(Users);
                return true;
            } << [&startup] {
                MainWindow *window = startup.GetMainWindow();
                // Apply-all is clicked only when the main window is enabled and the button can be
                // clicked.
                return window->isEnabled()
                       && clickWhenEnabled(window->findChild<QPushButton *>("btnOfflineModeApplyAllChanges"));
            } << [this] { return messages.size() == 2; };
        runProgramSteps(run, steps, &messages, "a confirmed users table, then edits dropped");

        QStringList expectedMessages{confirmedMessage};
        if (offline)
            expectedMessages << QStringLiteral("Devices correctly updated with the new settings");
        // Online shows only the dialog's message; offline adds the apply-all result.
        QCOMPARE(messages, expectedMessages);
        QVERIFY(closeQuestion.buttons.testFlag(button));
        QVERIFY(usersConfirmedInDialog == confirmed);
        if (offline) {
            QCOMPARE(userNames(storedAfterClose), QStringList{"Anna"});
            QVERIFY(storedAfterClose == confirmed);
            // The confirmed table stays marked for rewrite after the dropped edit.
            QCOMPARE(rewriteMarkAfterClose, quint8(1));
        }
        // The device ends with the confirmed table alone, so "Carla" was dropped.
        const QByteArray written = simulatorFile(lan, PafeId, Users);
        QCOMPARE(userNames(written), QStringList{"Anna"});
        QVERIFY(written == confirmed);
        // An empty difference text means no byte of the image changed.
        QCOMPARE(ModelImageCheck::Differences(simulatorImage(lan, PafeId, PafeImageSize), imageBefore), QString());
    }
};

CORDANE_TEST_MAIN(TestConfirmedEditsOnTestLan)
#include "tst_confirmed_edits_on_test_lan.moc"
