#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

#include "../addressbook/action_test_support.h"
#include "../panels/panel_button_click.h"
#include "../panels/panel_test_support.h"
#include "../panels/table_panel_support.h"
#include "DoorPanelOptionsDialog.h"
#include "Eeprom_OutdoorPanel.h"
#include "door_panel_dialog_filled.h"
#include "file_dialog_answer.h"
#include "form_change_device_options_io_module_bilo.h"
#include "form_change_device_options_ip_interface_tarm.h"
#include "form_change_device_options_pdc_pado.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_test_base.h"
#include "widget_door_panel_pado_pemo_common_settings.h"
#include "widget_options_base.h"
#include "TestRegistry.h"

namespace HeldEditsLan {

const char PadoMac[] = "02:00:00:00:15:50";
const char BiloMac[] = "02:00:00:00:15:51";
const char TarmMac[] = "02:00:00:00:15:52";
constexpr int SiteDevices = 3;

// A device whose options dialog has the Update Firmware button, with the size of its image.
struct Device
{
    const char *mac;
    int id;
    int imageSize;
    // The device's dialog once it shows with what it reads as it opens.
    std::function<QDialog *(CordaneStartup &)> filled;
};

QDialog *ShownAndEnabled(QDialog *dialog)
{
    return dialog->isVisible() && dialog->isEnabled() ? dialog : nullptr;
}

const Device Pado{PadoMac, 150, 0x8000, [](CordaneStartup &startup) -> QDialog * {
                      DoorPanelOptionsDialog *dialog = startup.PadoDialog();
                      return DoorPanelDialogSteps::Filled([dialog] { return dialog; })() ? dialog : nullptr;
                  }};
const Device Bilo{BiloMac, 151, 0x2000,
                  [](CordaneStartup &startup) { return ShownAndEnabled(startup.BiloOptionsForm()); }};
const Device Tarm{TarmMac, 152, 0x400,
                  [](CordaneStartup &startup) { return ShownAndEnabled(startup.TarmOptionsForm()); }};

QString FileEntry(const char *name, const QByteArray &contents)
{
    return QStringLiteral(R"({"name": "%1", "hex": "%2"})")
        .arg(QLatin1String(name), QString::fromLatin1(contents.toHex()));
}

// The Pado with its action files (each disabled), no users and no tags; its external camera is off
// and its built-in camera the default. The Tarm's ports and bus settings are ones its pages take.
QByteArray SiteJson()
{
    QStringList padoFiles;
    for (const char *name : DoorPanelOptionsDialog::ActionFileNames)
        padoFiles << FileEntry(name, ActionTest::ActionFile(ActionTest::Kind(1).bytes));
    padoFiles << FileEntry("users_table", TablePanelTest::TableFile({}, 44, 20))
              << FileEntry("rfid_tags_table", TablePanelTest::TableFile({}, 32, 20));
    const QString mask = QStringLiteral(R"({"at": 352, "hex": "ffff0000"})");
    return QStringLiteral(R"({"devices": [
        {"model": 16, "mac": "%1", "id": 150, "ip": "172.20.15.150", "description": "Gate", "firmware": "2.5.0",
         "submodel": 128, "memory": [%4], "files": [%5]},
        {"model": 20, "mac": "%2", "id": 151, "ip": "172.20.15.151", "description": "Lift", "firmware": "1.2.0",
         "memory": [%4]},
        {"model": 23, "mac": "%3", "id": 152, "ip": "172.20.15.152", "description": "Bus", "firmware": "1.0.0",
         "memory": [%4, {"at": 432, "hex": "0a00000700001388"}, {"at": 576, "hex": "1770"},
                    {"at": 624, "hex": "0203"}]}]})")
        .arg(QLatin1String(PadoMac), QLatin1String(BiloMac), QLatin1String(TarmMac), mask, padoFiles.join(','))
        .toLatin1();
}

// The question of Update, with the note that the edits the dialog holds go.
const QString UpdateQuestion =
    QStringLiteral("The device will be put in firmware update mode, are you sure to continue?\n\nThe changes not "
                   "applied will be discarded.");

} // namespace HeldEditsLan

Q_DECLARE_METATYPE(HeldEditsLan::Device)

// The options dialogs driven from the real main window on the private test LAN, where a page holds
// an edit Apply has not written: a default camera picked on the Pado's common page while its external
// camera was on, which Apply writes; and Update Firmware over edits a refused field holds back (or
// Apply would write), which asks its one question before anything goes to the device: No sends
// nothing and keeps the edits, Yes sends the device into boot mode and closes the dialog unasked.
class TestHeldEditsAndUpdateOnTestLan : public TestLanTestBase
{
    Q_OBJECT

public:
    static void initMain() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private:
    QStringList messages;
    QTemporaryDir firmwareFolder;

    QByteArray siteJson() const override { return HeldEditsLan::SiteJson(); }

    void prepareCases() override
    {
        QVERIFY(firmwareFolder.isValid());
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0");
        startSharedProgram(shared, *place);
        if (QTest::currentTestFailed())
            return;
        useTestLanDiscoveryWaits(shared->program().Engine(), 150);
    }

    CordaneStartup &startup() { return shared->program(); }
    widget_options_base *base() { return startup().OptionsBase(); }
    QPushButton *applyButton() { return base()->findChild<QPushButton *>("btnApplyAllChanges"); }
    QLineEdit *description() { return base()->findChild<QLineEdit *>("txtDeviceDescription"); }

    QByteArray image(const HeldEditsLan::Device &device)
    {
        return simulatorReply(lan, QStringLiteral("dump %1 0 %2").arg(device.id).arg(device.imageSize), "MEM");
    }

    // Discovery, then the settings button of the device's row once every device is listed.
    QList<std::function<bool()>> discoverAndOpen(const HeldEditsLan::Device &device)
    {
        MainWindow *window = startup().GetMainWindow();
        return {[window] { return clickWhenEnabled(window->findChild<QPushButton *>("btnDiscoveryQueltDevices")); },
                [window, device] {
                    auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
                    return table->rowCount() == HeldEditsLan::SiteDevices
                           && clickWhenEnabled(editButtonOfRow(table, device.mac));
                },
                [this, device] { return device.filled(startup()) != nullptr; }};
    }

    // The lines of the device's boot-mode command (590) in the simulator's log from line `from` on,
    // and the marks, in their order.
    QStringList bootModesAndMarks(const char *mac, int from)
    {
        const QRegularExpression wanted(QStringLiteral("^(EV \\d+ %1 command 590 |MARK box )").arg(QLatin1String(mac)));
        QStringList found;
        for (const QString &line : syncedLines(lan, from).filter(wanted))
            found << (line.startsWith(QLatin1String("MARK ")) ? line : QStringLiteral("boot mode"));
        return found;
    }

private slots:
    // Every case starts from the site as described, with no device listed.
    void init()
    {
        releaseListedDevices(shared->window());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(controlSimulator(lan, QStringLiteral("reset *")));
    }

    // A device with the external camera off: the camera picked on the common page while the box was
    // on, the box then off again, is the change Apply writes, and nothing else.
    void padoDefaultCameraPickedWhileTheExternalCameraWasOn()
    {
        QByteArray expected = image(HeldEditsLan::Pado);
        QCOMPARE(expected.size(), HeldEditsLan::Pado.imageSize);
        QCOMPARE(int(expected[int(Eeprom_OutdoorPanel::ADDRESS_EXTERNAL_CAMERA_CONNECTED)]), 0);
        QCOMPARE(int(expected[int(Eeprom_OutdoorPanel::ADDRESS_DEFAULT_CAMERA_ID)]), 0);
        expected[int(Eeprom_OutdoorPanel::ADDRESS_DEFAULT_CAMERA_ID)] = 1;
        bool applyOn = false;
        QList<std::function<bool()>> steps = discoverAndOpen(HeldEditsLan::Pado);
        steps << [this, &applyOn] {
            auto *page = startup().PadoDialog()->findChild<widget_door_panel_pado_pemo_common_settings *>();
            for (QWidget *inner = page; inner->parentWidget(); inner = inner->parentWidget())
                if (auto *tabs = qobject_cast<QTabWidget *>(inner->parentWidget()->parentWidget()))
                    tabs->setCurrentWidget(inner);
            auto *external = page->findChild<QCheckBox *>("chkExternalCameraConnected");
            PanelTest::ClickIndicator(external);
            PanelTest::ChooseByKeyboard(page->findChild<QComboBox *>("cmbDefaultCamera"), 1);
            PanelTest::ClickIndicator(external);
            applyOn = applyButton()->isEnabled();
            if (applyOn)
                applyButton()->click();
            return true;
        } << [this, &applyOn] {
            if (applyOn && !messages.contains("Device Correctly Updated"))
                return false;
            startup().PadoDialog()->close();
            return true;
        };
        driveProgramSteps(*shared, steps, &messages, "the Pado's default camera");
        QVERIFY2(applyOn, "Apply stayed off after the default camera was picked");
        QCOMPARE(messages, QStringList{"Device Correctly Updated"});
        const QByteArray written = image(HeldEditsLan::Pado);
        QCOMPARE(written.mid(0x1780, 0x20).toHex(' '), expected.mid(0x1780, 0x20).toHex(' '));
        QCOMPARE(written, expected);
    }

    void updateAsksBeforeAnythingIsSent_data()
    {
        QTest::addColumn<HeldEditsLan::Device>("device");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("yes");
        const QString refused = QString::fromUtf8("Gate \u0436");
        const QList<QPair<const char *, HeldEditsLan::Device>> devices{
            {"Pado", HeldEditsLan::Pado}, {"Bilo", HeldEditsLan::Bilo}, {"Tarm", HeldEditsLan::Tarm}};
        for (const auto &device : devices) {
            QTest::addRow("%s, a refused description, yes", device.first) << device.second << refused << true;
            QTest::addRow("%s, a refused description, no", device.first) << device.second << refused << false;
        }
        QTest::newRow("Pado, a description Apply takes, yes") << HeldEditsLan::Pado << "Gate 2" << true;
    }

    // Update over edits: its question names them and comes before the boot-mode command; No sends
    // nothing and leaves the dialog with its edits; Yes closes the dialog without asking again, and
    // nothing is written.
    void updateAsksBeforeAnythingIsSent()
    {
        QFETCH(HeldEditsLan::Device, device);
        QFETCH(QString, typed);
        QFETCH(bool, yes);
        const QByteArray before = image(device);
        const QString firmware = firmwareFolder.filePath("update.zqfw");
        QFile file(firmware);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("firmware") == 8);
        file.close();
        const int from = lan.lines().size();
        QDialog *dialog = nullptr;
        bool heldBack = false;
        bool pressed = false;
        QList<std::function<bool()>> steps = discoverAndOpen(device);
        steps << [&] {
            dialog = device.filled(startup());
            PanelTest::TypeText(description(), typed);
            heldBack = base()->HoldsBackEdits();
            // The press opens modal windows: it runs apart from the driver, which answers them.
            QTimer::singleShot(0, base()->findChild<QPushButton *>("btnUpdateDevice"), &QPushButton::click);
            return true;
        };
        QPointer<QMessageBox> answered;
        bool asked = false;
        messages.clear();
        shared->drive(
            [&] {
                if (answerShownFileDialog(firmware))
                    return false;
                if (QMessageBox *box = visibleMessageBox()) {
                    if (box == answered)
                        return false;
                    answered = box;
                    messages << box->text() + (box->informativeText().isEmpty() ? "" : "|" + box->informativeText());
                    // Logged before the answer: a boot mode after it in the log came after the answer.
                    const QString mark = QStringLiteral("box %1").arg(messages.size());
                    lan.control(QStringLiteral("mark ") + mark);
                    lan.waitForLine(QRegularExpression(QStringLiteral("^MARK ") + mark + '$'), 30000, from);
                    // Yes or No to Update's question; another box (the close's) drops the edits.
                    const bool question = box->button(QMessageBox::Yes) && !asked;
                    asked |= question;
                    QAbstractButton *answer = question ? box->button(yes ? QMessageBox::Yes : QMessageBox::No)
                                                       : box->button(QMessageBox::Discard);
                    QTimer::singleShot(0, answer ? answer : box->button(QMessageBox::Ok), &QAbstractButton::click);
                    return false;
                }
                if (!steps.isEmpty()) {
                    if (steps.first()())
                        steps.removeFirst();
                    pressed = steps.isEmpty();
                    return false;
                }
                if (!pressed || !asked)
                    return false;
                return yes ? !dialog->isVisible() : true;
            },
            "an update over held edits");
        QVERIFY2(steps.isEmpty() && asked, qPrintable(messages.join('|')));
        QCOMPARE(heldBack, typed != QLatin1String("Gate 2"));
        QCOMPARE(messages, QStringList{HeldEditsLan::UpdateQuestion});
        if (yes) {
            QVERIFY(!dialog->isVisible());
            QVERIFY(lan.waitForLine(QRegularExpression(QStringLiteral("^EV \\d+ %1 command 590 ").arg(device.mac)),
                                    30000, from)
                        .hasMatch());
            QCOMPARE(bootModesAndMarks(device.mac, from), (QStringList{"MARK box 1", "boot mode"}));
        } else {
            // The dialog keeps the edit, still held back; its close asks and drops it.
            QVERIFY(dialog->isVisible());
            QCOMPARE(description()->text(), typed);
            QVERIFY(!applyButton()->isEnabled());
            QVERIFY(base()->HoldsBackEdits());
            answerMessageBoxes([&] { dialog->close(); },
                               [](QMessageBox *box) { box->button(QMessageBox::Discard)->click(); });
            QVERIFY(!dialog->isVisible());
            // The release goes out after any request made before it.
            releaseListedDevices(shared->window());
            QVERIFY(lan.waitForLine(QRegularExpression("^RX \\d+ \\S+ \\S+ code=523 "), 30000, from).hasMatch());
            QCOMPARE(bootModesAndMarks(device.mac, from), QStringList{"MARK box 1"});
        }
        QCOMPARE(image(device).toHex(), before.toHex());
    }
};

CORDANE_TEST_MAIN(TestHeldEditsAndUpdateOnTestLan)
#include "tst_held_edits_and_update_on_test_lan.moc"
