#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "../addressbook/action_test_support.h"
#include "../addressbook/address_book_test_support.h"
#include "MainWindow.h"
#include "QLineEditPort.h"
#include "OptionsDialogFrame.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "TestLanBench.h"
#include "form_change_device_options_audio_intercom.h"
#include "form_change_device_options_intercom_kenu.h"
#include "form_change_device_options_io_module_bilo.h"
#include "form_change_device_options_ip_interface_tarm.h"
#include "file_dialog_answer.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "widget_concierge_server_settings.h"
#include "widget_device_output_settings.h"
#include "widget_options_base.h"
#include "TestRegistry.h"

namespace {

const char KenuMac[] = "02:00:00:00:04:24";
const char CorvMac[] = "02:00:00:00:04:22";
const char BiloMac[] = "02:00:00:00:04:20";
const char TarmMac[] = "02:00:00:00:04:23";

// The action files of the buttons and both inputs, in standby and in conversation.
QStringList ActionFiles(const QStringList &buttons)
{
    QStringList triggers;
    for (const QString &button : buttons)
        triggers << QStringLiteral("button_%1__short_pressure").arg(button);
    triggers << QStringLiteral("in1__status_changed_to_on") << QStringLiteral("in2__status_changed_to_on");
    QStringList names;
    for (const QString &trigger : triggers)
        for (const char *state : {"standby", "conversation_and_ringing"})
            names << QStringLiteral("action_settings__%1__%2_state").arg(trigger, QLatin1String(state));
    return names;
}

const QStringList KenuActionFiles = ActionFiles({"answer", "key", "privacy", "service"});
const QStringList CorvActionFiles = ActionFiles({"key", "s1", "s2", "s3", "s4"});

QByteArray DisabledActionFile()
{
    return ActionTest::ActionFile(ActionTest::Kind(1).bytes + QByteArray(512, '\0'));
}

QByteArray ThermostatBook(const QByteArray &out1Name)
{
    return BookTest::BookFile({BookTest::LocalOutputRow(1, out1Name), BookTest::LocalOutputRow(2, "Door")}, 4);
}

QString FileEntry(const QString &name, const QByteArray &contents)
{
    return QStringLiteral(R"({"name": "%1", "hex": "%2"})").arg(name, QString::fromLatin1(contents.toHex()));
}

QString MemoryText(int at, const char *text)
{
    return QStringLiteral(R"({"at": %1, "text": "%2"})").arg(at).arg(QLatin1String(text));
}

// Subnet mask 255.255.0.0, which the base settings need to be valid.
const QString Mask = QStringLiteral(R"({"at": 352, "hex": "ffff0000"})");

// The Bilo's input actions hold kinds the editor does not know; IN2's is kept through the edits.
const QByteArray BiloIn1Action = QByteArray::fromHex("ffff0102");
const QByteArray BiloIn2Action = ActionTest::Kind(77).u32(4, 0xA5A5A5A5).text(8, "kept").u8(511, 0xEE).bytes;

QString MemoryHex(int at, const QByteArray &bytes)
{
    return QStringLiteral(R"({"at": %1, "hex": "%2"})").arg(at).arg(QString::fromLatin1(bytes.toHex()));
}

// The Kenu's OUT2 has no name; its thermostat books name it "Door".
QByteArray SiteJson()
{
    QStringList kenuFiles;
    for (const QString &name : KenuActionFiles)
        kenuFiles << FileEntry(name, DisabledActionFile());
    kenuFiles << FileEntry("address_book__thermostat_heat", ThermostatBook("Gate"))
              << FileEntry("address_book__thermostat_cold", ThermostatBook("Gate"));
    QStringList corvFiles;
    for (const QString &name : CorvActionFiles)
        corvFiles << FileEntry(name, DisabledActionFile());
    const QString devices = QStringList{
        QStringLiteral(R"({"model": 24, "mac": "%1", "id": 424, "ip": "172.20.4.124", "description": "Flat",
             "firmware": "1.4.0", "files": [%2], "memory": [%3, %4, %5]})")
            .arg(KenuMac, kenuFiles.join(','), Mask, MemoryText(0x2E34, "1234"), MemoryText(0x3506, "Gate")),
        QStringLiteral(R"({"model": 22, "mac": "%1", "id": 422, "ip": "172.20.4.122", "description": "Porch",
             "firmware": "1.2.0", "files": [%2], "memory": [%3, %4]})")
            .arg(CorvMac, corvFiles.join(','), Mask, MemoryText(0x540, "1234")),
        QStringLiteral(R"({"model": 20, "mac": "%1", "id": 420, "ip": "172.20.4.120", "description": "Lift",
             "firmware": "1.2.0", "memory": [%2, %3, %4, %5, %6]})")
            .arg(BiloMac, Mask, MemoryText(0x506, "Gate"), MemoryText(0x556, "Door"), MemoryHex(0x1300, BiloIn1Action),
                 MemoryHex(0x1500, BiloIn2Action)),
        QStringLiteral(R"({"model": 23, "mac": "%1", "id": 423, "ip": "172.20.4.123", "description": "Bus",
             "firmware": "1.0.0", "memory": [%2, {"at": 432, "hex": "0a00000700001388"}, {"at": 576, "hex": "1770"},
             {"at": 624, "hex": "0203"}]})")
            .arg(TarmMac, Mask),
    }.join(',');
    return QStringLiteral(R"({"devices": [%1]})").arg(devices).toLatin1();
}

// One dialog driven from the main window: the device's row, when the dialog has loaded, and the
// edit made through its widgets.
struct DialogRun
{
    QString mac;
    std::function<QDialog *(MainWindow *)> dialog;
    std::function<void(QDialog *)> edit;
    QStringList filesToWaitFor;
};

// Once the four devices are listed and the window takes input, clicks the settings button of the
// device's row; true when clicked.
bool OpenRowWhenListed(MainWindow *window, const QString &mac)
{
    auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
    return table->rowCount() == 4 && window->isEnabled() && clickWhenEnabled(editButtonOfRow(table, mac));
}

template <class Dialog> QDialog *Find(MainWindow *window)
{
    return window->findChild<Dialog *>();
}

bool HoldsFiles(QDialog *dialog, const QStringList &names)
{
    auto *frame = qobject_cast<OptionsDialogFrame *>(dialog);
    for (const QString &name : names)
        if (!frame || !frame->FileManager()->Is_FilePresent(name))
            return false;
    return true;
}

void TypeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void RenameOut1To(QDialog *dialog, const QString &name)
{
    auto *panel = dialog->findChild<QWidget *>("widgetOUT1_Settings")->findChild<widget_device_output_settings *>();
    TypeInto(panel->findChild<QLineEdit *>("txtOutputName"), name);
}

void RenameOut1(QDialog *dialog)
{
    RenameOut1To(dialog, QStringLiteral("Garage"));
}

void ChooseAction(QWidget *placeholder, const QString &kind)
{
    auto *kinds = placeholder->findChild<QComboBox *>("cmbAction");
    kinds->setCurrentIndex(kinds->findText(kind));
}

QByteArray WithBytes(QByteArray image, int at, const QByteArray &bytes)
{
    image.replace(at, bytes.size(), bytes);
    return image;
}

} // namespace

// The four module dialogs driven from the real main window on the private test LAN: each device's
// dialog opens from its row with Apply off, takes one change through its widgets and writes it (the
// Kenu's twice); the simulator's image and files then differ from what they were by those changes
// alone.
class TestModuleDialogsOnTestLan : public TestLanTestBase
{
    Q_OBJECT

    QByteArray simulatorLine(const QString &control, const QString &kind, const QString &mac, const QString &key)
    {
        const int from = lan.lines().size();
        lan.control(control);
        const QRegularExpression pattern("^" + kind + " " + QRegularExpression::escape(mac) + " "
                                         + QRegularExpression::escape(key) + " ([0-9a-f]*)$");
        return QByteArray::fromHex(lan.waitForLine(pattern, 30000, from).captured(1).toLatin1());
    }
    QByteArray image(const QString &mac, int size)
    {
        return simulatorLine(QStringLiteral("dump %1 0 %2").arg(mac).arg(size), "MEM", mac, "0");
    }
    QByteArray file(const QString &mac, const QString &name)
    {
        return simulatorLine(QStringLiteral("file %1 %2").arg(mac, name), "FILE", mac, name);
    }

    // Runs the start-up, discovers, and drives each dialog in turn: open, edit, Apply, answer, close;
    // then closes the program.
    QStringList drive(const QList<DialogRun> &runs)
    {
        int answersBeforeApply = 0;
        bool edited = false;
        CordaneStartup startup(place->realMachine());
        enum Step { Discover, Listed, Open, Applied, Closing, Done } step = Discover;
        int current = 0;
        QStringList messages;
        const auto tick = [&](MainWindow *window) {
            if (!window->isVisible())
                return;
            if (QMessageBox *box = visibleMessageBox()) {
                messages << box->text();
                if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                    ok->click();
                return;
            }
            if (step == Done) {
                closeProgramWindowWhileShown(window);
                return;
            }
            QDialog *dialog = runs[current].dialog(window);
            auto *apply = startup.OptionsBase()->findChild<QPushButton *>("btnApplyAllChanges");
            switch (step) {
            case Discover:
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Listed;
                break;
            case Listed:
                if (OpenRowWhenListed(window, runs[current].mac))
                    step = Open;
                break;
            case Open:
                if (dialog->isVisible() && dialog->isEnabled() && HoldsFiles(dialog, runs[current].filesToWaitFor)) {
                    if (apply->isEnabled() && !edited)
                        messages << QStringLiteral("apply on at opening ") + runs[current].mac;
                    edited = true;
                    runs[current].edit(dialog);
                    if (apply->isEnabled()) {
                        edited = false;
                        answersBeforeApply = messages.count(QStringLiteral("Device Correctly Updated"));
                        apply->click();
                        step = Applied;
                    }
                }
                break;
            case Applied:
                if (messages.count(QStringLiteral("Device Correctly Updated")) > answersBeforeApply && dialog->isEnabled()
                    && !apply->isEnabled()) {
                    dialog->close();
                    step = Closing;
                }
                break;
            case Closing:
                if (!dialog->isVisible() && window->isEnabled()) {
                    messages << QStringLiteral("closed ") + runs[current].mac + QStringLiteral(" outputs ")
                                    + startup.Registry()->GetDeviceInfo(runs[current].mac).Relay1_Name;
                    step = ++current == runs.size() ? Done : Listed;
                }
                break;
            case Done:
                break;
            }
        };
        const int exitCode = runProgramWithTick(startup, "the module dialogs run", tick);
        if (exitCode != 0 || current != runs.size())
            messages << QStringLiteral("unfinished at dialog %1, step %2").arg(current).arg(int(step));
        return messages;
    }

    QByteArray siteJson() const override { return SiteJson(); }
    void prepareCases() override
    {
        QVERIFY(lan.waitForLine(QRegularExpression(" ftp-server 172.20.4.124$"), 30000).hasMatch());
    }

private slots:
    void eachDialogWritesItsChangeAlone()
    {
        const QByteArray kenuBefore = image(KenuMac, 0x20000);
        const QByteArray corvBefore = image(CorvMac, 0x8000);
        const QByteArray biloBefore = image(BiloMac, 0x2000);
        const QByteArray tarmBefore = image(TarmMac, 0x400);
        QCOMPARE(kenuBefore.size(), 0x20000);
        const QByteArray corvS1Before = file(CorvMac, CorvActionFiles[2]);

        const QList<DialogRun> runs = {
            {KenuMac, Find<form_change_device_options_intercom_kenu>, RenameOut1,
             KenuActionFiles + QStringList{"address_book__thermostat_heat", "address_book__thermostat_cold"}},
            {CorvMac, Find<form_change_device_options_audio_intercom>,
             [](QDialog *dialog) {
                 dialog->findChild<QCheckBox *>("chkEnableNoiseAttenuation")->click();
                 ChooseAction(dialog->findChild<QWidget *>("widgetButtonS1_ShortPressure_StandbyState_Action_Settings"),
                              QStringLiteral("Enable/Disable Privacy Mode"));
             },
             {CorvActionFiles[2]}},
            {BiloMac, Find<form_change_device_options_io_module_bilo>,
             [](QDialog *dialog) {
                 RenameOut1(dialog);
                 ChooseAction(dialog->findChild<QWidget *>("widgetIN1_StatusChangedToOn_AllState_Action_Settings"),
                              QStringLiteral("Trig Local Output"));
             },
             {}},
            {TarmMac, Find<form_change_device_options_ip_interface_tarm>,
             [](QDialog *dialog) {
                 auto *port = dialog->findChild<widget_concierge_server_settings *>()->findChild<QLineEditPort *>();
                 port->selectAll();
                 port->insert(QStringLiteral("5070"));
             },
             {}},
            // The Kenu once more, after its write: the microphone muted at camera recall alone.
            {KenuMac, Find<form_change_device_options_intercom_kenu>,
             [](QDialog *dialog) { dialog->findChild<QCheckBox *>("chkStartCameraRecallMute")->click(); },
             KenuActionFiles + QStringList{"address_book__thermostat_heat", "address_book__thermostat_cold"}},
        };
        const QStringList messages = drive(runs);
        QCOMPARE(messages.filter("Device Correctly Updated").size(), runs.size());
        QCOMPARE(messages.filter("closed").size(), runs.size());
        // The registry holds the module's new output name once the write has succeeded.
        QVERIFY(messages.contains(QStringLiteral("closed %1 outputs Garage").arg(BiloMac)));
        QCOMPARE(messages.filter("unfinished").size(), 0);
        // No dialog offers Apply before its edit, with every file it reads at opening held.
        QCOMPARE(messages.filter("apply on at opening"), QStringList());

        // Kenu: the name and the mute in the image, and the local output of both thermostat books
        // over FTP.
        QCOMPARE(image(KenuMac, 0x20000).toHex(),
                 WithBytes(WithBytes(kenuBefore, 0x3506, "Garage"), 0x2DF2, QByteArray(1, '\1')).toHex());
        QCOMPARE(file(KenuMac, "address_book__thermostat_heat").toHex(), ThermostatBook("Garage").toHex());
        QCOMPARE(file(KenuMac, "address_book__thermostat_cold").toHex(), ThermostatBook("Garage").toHex());
        QCOMPARE(file(KenuMac, KenuActionFiles[0]).toHex(), DisabledActionFile().toHex());

        // Corv: noise attenuation in the image, privacy mode on S1 in standby.
        QCOMPARE(image(CorvMac, 0x8000).toHex(), WithBytes(corvBefore, 0x520, QByteArray(1, '\1')).toHex());
        QCOMPARE(file(CorvMac, CorvActionFiles[2]).toHex(),
                 WithBytes(corvS1Before, 160, ActionTest::Kind(8).bytes).toHex());
        QCOMPARE(file(CorvMac, CorvActionFiles[3]).toHex(), DisabledActionFile().toHex());

        // Bilo: the output's name and the IN1 action, both in the image; IN2's action of a kind the
        // editor does not know as it was.
        QCOMPARE(biloBefore.mid(0x1500, ActionTest::ENTRY_SIZE).toHex(), BiloIn2Action.toHex());
        QByteArray bilo = WithBytes(biloBefore, 0x506, "Garage");
        bilo = WithBytes(bilo, 0x1300, ActionTest::Kind(2).u32(4, 1).bytes);
        QCOMPARE(image(BiloMac, 0x2000).toHex(), bilo.toHex());

        // Tarm: the concierge port in its block.
        QCOMPARE(image(TarmMac, 0x400).toHex(), WithBytes(tarmBefore, 0x1B6, QByteArray::fromHex("13ce")).toHex());
    }

    // The Kenu's firmware button takes the base panel's ".tgz" road: the file goes over FTP and the
    // device confirms its name.
    void kenuFirmwareTakesTheTgzRoad()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("kenu_update.tgz");
        QFile firmware(path);
        QVERIFY(firmware.open(QIODevice::WriteOnly));
        firmware.write(QByteArray(3000, 'n'));
        firmware.close();
        const int startLine = lan.lines().size();

        CordaneStartup startup(place->realMachine());
        enum Step { Discover, Listed, Open, Pressed, Done } step = Discover;
        // The update's last word, success or failure: the run ends there.
        const QRegularExpression updateEnd(
            "^(The firmware update has been successfully completed|FIRMWARE UPDATE FAILED.*|Error Uploading Firmware|"
            "Invalid file name .*)$");
        QStringList messages;
        const auto tick = [&](MainWindow *window) {
            if (!window->isVisible())
                return;
            if (QMessageBox *box = visibleMessageBox()) {
                messages << box->text();
                QAbstractButton *ok = box->button(QMessageBox::Ok);
                (ok ? ok : box->button(QMessageBox::Yes))->click();
                return;
            }
            if (step == Done) {
                closeProgramWindowWhileShown(window);
                return;
            }
            if (answerShownFileDialog(path))
                return;
            QDialog *dialog = window->findChild<form_change_device_options_intercom_kenu *>();
            switch (step) {
            case Discover:
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Listed;
                break;
            case Listed:
                if (OpenRowWhenListed(window, KenuMac))
                    step = Open;
                break;
            case Open:
                if (dialog->isVisible() && dialog->isEnabled()) {
                    // The press opens modal dialogs: it runs apart from the driver, which answers them.
                    QPushButton *update = startup.OptionsBase()->findChild<QPushButton *>("btnUpdateDevice");
                    QTimer::singleShot(0, update, &QPushButton::click);
                    step = Pressed;
                }
                break;
            case Pressed:
                if (!messages.filter(updateEnd).isEmpty())
                    step = Done;
                break;
            case Done:
                break;
            }
        };
        QCOMPARE(runProgramWithTick(startup, "the Kenu firmware run", tick), 0);
        QVERIFY2(step == Done, qPrintable(QStringLiteral("stopped at step %1: %2").arg(int(step)).arg(messages.join('|'))));
        QVERIFY2(messages.contains("The firmware update has been successfully completed"), qPrintable(messages.join('|')));
        QVERIFY(messages.contains("The device will be put in firmware update mode, are you sure to continue?"));
        const QStringList installed =
            syncedLines(lan, startLine).filter(QRegularExpression("^EV \\d+ " + QString(KenuMac) + " firmware-installed "));
        QCOMPARE(installed.size(), 1);
        QVERIFY(installed.first().endsWith("firmware-installed kenu_update.tgz 3000"));
    }

    // Shift+Update in the I/O module's dialog with an output renamed and not applied: the question
    // says the change is discarded; its Yes sends the module into boot mode and closes the program,
    // whose close asks nothing more and writes nothing.
    void shiftUpdateClosesWithoutTheUnappliedChange()
    {
        const QByteArray biloBefore = image(BiloMac, 0x2000);
        QCOMPARE(biloBefore.size(), 0x2000);
        const int startLine = lan.lines().size();
        const QString question = QStringLiteral("The device will be put in firmware update mode, and this program "
                                                "will be closed, are you sure to continue?\n\nThe changes not "
                                                "applied will be discarded.");

        CordaneStartup startup(place->realMachine());
        enum Step { Discover, Listed, Open, Pressed } step = Discover;
        QStringList messages;
        QWindow *shiftHeldOn = nullptr;
        QPointer<QMessageBox> answered;
        const auto tick = [&](MainWindow *window) {
            if (QMessageBox *box = visibleMessageBox()) {
                if (box == answered)
                    return;
                answered = box;
                messages << box->text();
                if (shiftHeldOn) {
                    QTest::keyRelease(box->windowHandle(), Qt::Key_F24, Qt::NoModifier);
                    shiftHeldOn = nullptr;
                }
                // Yes to Shift+Update's question; No to a question to save, which must not come, so
                // that the program still ends. Apart from the driver: a box the answer opens must
                // find the driver free.
                QAbstractButton *answer = box->button(box->button(QMessageBox::Cancel) ? QMessageBox::No
                                                                                        : QMessageBox::Yes);
                QTimer::singleShot(0, answer ? answer : box->button(QMessageBox::Ok), &QAbstractButton::click);
                return;
            }
            if (!window->isVisible())
                return;
            QDialog *dialog = Find<form_change_device_options_io_module_bilo>(window);
            QWidget *base = startup.OptionsBase();
            switch (step) {
            case Discover:
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Listed;
                break;
            case Listed:
                if (OpenRowWhenListed(window, BiloMac))
                    step = Open;
                break;
            case Open:
                if (dialog->isVisible() && dialog->isEnabled()) {
                    // A name the module has not held in any case of this class.
                    RenameOut1To(dialog, QStringLiteral("Shed"));
                    step = Pressed;
                    if (!base->findChild<QPushButton *>("btnApplyAllChanges")->isEnabled()) {
                        messages << QStringLiteral("Apply off after the rename");
                        closeProgramWindow(window);
                        break;
                    }
                    // Shift held through the window system while the press runs apart from the
                    // driver, which answers its boxes.
                    shiftHeldOn = dialog->windowHandle();
                    QTest::keyPress(shiftHeldOn, Qt::Key_F24, Qt::ShiftModifier);
                    if (QGuiApplication::queryKeyboardModifiers() != Qt::ShiftModifier)
                        messages << QStringLiteral("Shift not held");
                    QTimer::singleShot(0, base->findChild<QPushButton *>("btnUpdateDevice"), &QPushButton::click);
                }
                break;
            case Pressed:
                break;
            }
        };
        bool closedByTheTest = false;
        QCOMPARE(runProgramWithTick(startup, "the Shift+Update run", tick, &closedByTheTest), 0);
        QVERIFY2(step == Pressed && !closedByTheTest, qPrintable(messages.join('|')));
        QCOMPARE(messages, QStringList{question});

        // The boot mode went out; the renamed output was never written.
        const QStringList events = syncedLines(lan, startLine);
        QVERIFY(!events.filter(QRegularExpression("^EV \\d+ " + QString(BiloMac) + " command 590 0$")).isEmpty());
        QCOMPARE(events.filter(QRegularExpression("^EV \\d+ " + QString(BiloMac) + " memory-write")), QStringList());
        QCOMPARE(image(BiloMac, 0x2000).toHex(), biloBefore.toHex());
    }
};

CORDANE_TEST_MAIN(TestModuleDialogsOnTestLan)
#include "tst_module_dialogs_on_test_lan.moc"
