/*
 * Tests the Tarm IP interface options dialog through TarmDialogBench. The bench registers the
 * device, prepares a model image with valid concierge and SDK ports and in-range video quality,
 * and shows the dialog over that image. Data tables pass each edit as a TarmEdit function, so
 * every row applies its own sequence to the dialog before the test reads whether Apply is enabled.
 * Write results arrive through OnWrite_EepromAndFiles_Esit with a device id, and the bench counts
 * each WriteAllDeviceEEPROM_AndFiles emission as a write. Every test builds its own bench, so no
 * state carries between rows.
 */
#include <QtTest>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "../app/messagebox_watcher.h"
#include "../core/devices_test_support.h"
#include "../core/model_image_check.h"
#include "../panels/panel_registry_support.h"
#include "../panels/panel_test_support.h"
#include "CalibratorManager.h"
#include "Eeprom_Ip_Interface_Tarm.h"
#include "QLineEditPort.h"
#include "appsettings.h"
#include "form_change_device_options_ip_interface_tarm.h"
#include "widget_concierge_server_settings.h"
#include "widget_ip_interface_tarm_advanced_settings.h"
#include "widget_options_base.h"
#include "widget_tarm_calibration.h"
#include "widget_tarm_video_quality.h"
#include "widget_zqhalv_settings.h"
#include "TestRegistry.h"

using TarmEdit = std::function<void(QDialog &)>;
// Registering the function type lets QTest store it in a data column and lets QFETCH read it back.
Q_DECLARE_METATYPE(TarmEdit)

namespace {

constexpr quint16 TarmId = 330;
constexpr unsigned char TarmIpTail = 33;
// TarmConcierge is the offset of the concierge block in the image; the SDK port sits 0x90 bytes
// past it.
constexpr uint32_t TarmConcierge = 0x1B0;

QLineEditPort *PortOf(QWidget *panel)
{
    // Each settings panel holds one QLineEditPort, so findChild without a name finds its port
    // field. The callers pick the panel first so that the concierge and SDK ports are not
    // confused.
    return panel->findChild<QLineEditPort *>();
}

void SetConciergePort(QDialog &dialog, const QString &port)
{
    PanelTest::PasteText(PortOf(dialog.findChild<widget_concierge_server_settings *>()), port);
}

void SetSdkPort(QDialog &dialog, const QString &port)
{
    PanelTest::PasteText(PortOf(dialog.findChild<widget_ip_interface_tarm_advanced_settings *>()), port);
}

void ToggleBusMode(QDialog &dialog)
{
    auto *local = dialog.findChild<QRadioButton *>("radio_BusIn_Local");
    auto *main = dialog.findChild<QRadioButton *>("radio_BusIn_Main");
    (local->isChecked() ? main : local)->click();
}

void ChangeLanQuality(QDialog &dialog)
{
    auto *lan = dialog.findChild<QComboBox *>("comboLAN");
    // Switching between index 0 and 1 always differs from the loaded selection.
    lan->setCurrentIndex(lan->currentIndex() == 0 ? 1 : 0);
}

// A Tarm in the registry and its dialog shown on a sentinel image with valid ports. Settings.ini
// goes to a folder of the bench's own before the first widget reads it.
struct TarmDialogBench
{
    // Members are built in declaration order, so settings must stay first for its folder to exist
    // before base and dialog read Settings.ini.
    DevicesTestSupport::SettingsInTemporaryFolder settings;
    QWidget mainWindow;
    widget_options_base base;
    QueltDevices registry;
    CalibratorManager *calibrator = new CalibratorManager();
    // The dialog is declared after mainWindow and base because it takes both by pointer.
    form_change_device_options_ip_interface_tarm dialog{&mainWindow, &base,
                                                        new widget_tarm_calibration(calibrator, nullptr)};
    // Model 23 matches the registry entry added in the constructor.
    std::unique_ptr<Eeprom_Ip_Interface_Tarm> tarm = ModelImageCheck::MakeModel<Eeprom_Ip_Interface_Tarm>(23);
    // writes counts the write requests the base panel emits, which the close test compares
    // against.
    int writes = 0;

    TarmDialogBench()
    {
        PanelRegistry::Add(registry, {TarmId, 23, TarmIpTail, QStringLiteral("Bus gate")});
        const unsigned char concierge[8] = {10, 0, 0, 7, 0, 0, 0x13, 0xC4}; // 10.0.0.7, port 5060
        unsigned char *image = tarm->Get_EepromImagePointer();
        // The bytes go into the model's image before any show, since show hands this same pointer
        // to the dialog.
        std::copy(concierge, concierge + 8, image + TarmConcierge);
        image[TarmConcierge + 0x90] = 0x17; // SDK port 6000
        image[TarmConcierge + 0x91] = 0x70;
        image[0x270] = 2; // video quality levels in range
        image[0x271] = 3;
        // The registry is attached before any show so that the dialog can look up the device.
        dialog.SetQueltDevices(&registry);
        QObject::connect(&base, &widget_options_base::WriteAllDeviceEEPROM_AndFiles, [this] { ++writes; });
    }
    void show(const QString &pcAddress = QStringLiteral("172.20.0.1"))
    {
        // The address tail 33 matches the registry entry, tying the shown device to it.
        unsigned char ip[4] = {192, 168, 1, TarmIpTail};
        dialog.OnShow_Ip_Interface_Tarm_OptionsForm(TarmId, ip, QStringLiteral("192.168.1.33"), pcAddress,
                                                    tarm->Get_EepromImagePointer());
    }
    bool applyEnabled() const { return base.IsApplyChangesButtonEnabled(); }
};

} // namespace

// The IP interface's dialog: its Apply rule over the base pair and the pages' own states, its
// Save-or-Discard close, and the calibration panel's addresses and hidden trigger.
class TestIpInterfaceTarmDialog : public QObject
{
    Q_OBJECT

private slots:
    void applyRule_data()
    {
        QTest::addColumn<TarmEdit>("edit");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << TarmEdit([](QDialog &) {}) << false;
        QTest::newRow("concierge port") << TarmEdit([](QDialog &d) { SetConciergePort(d, "5070"); }) << true;
        QTest::newRow("bus mode alone") << TarmEdit(ToggleBusMode) << true;
        QTest::newRow("video quality alone") << TarmEdit(ChangeLanQuality) << true;
        QTest::newRow("SDK port") << TarmEdit([](QDialog &d) { SetSdkPort(d, "6001"); }) << true;
        // An invalid port blocks Apply even though the bus change alone would enable it.
        // Correcting the port to 5061 in the next row enables Apply again.
        QTest::newRow("invalid concierge port over a bus change")
            << TarmEdit([](QDialog &d) { ToggleBusMode(d); SetConciergePort(d, "2"); }) << false;
        QTest::newRow("concierge port corrected")
            << TarmEdit([](QDialog &d) { ToggleBusMode(d); SetConciergePort(d, "2"); SetConciergePort(d, "5061"); })
            << true;
        QTest::newRow("invalid SDK port over a quality change")
            << TarmEdit([](QDialog &d) { ChangeLanQuality(d); SetSdkPort(d, "5000"); }) << false;
    }
    void applyRule()
    {
        QFETCH(TarmEdit, edit);
        QFETCH(bool, enabled);
        TarmDialogBench bench;
        bench.show();
        QVERIFY(!bench.applyEnabled());
        edit(bench.dialog);
        QCOMPARE(bench.applyEnabled(), enabled);
    }

    // After a successful write every page is clean: Apply waits for a new edit, and the next show
    // starts clean as well. A failed write keeps what was edited.
    void writeResultClearsEveryPage_data()
    {
        QTest::addColumn<TarmEdit>("edit");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("enabledAfter");
        QTest::newRow("quality, written") << TarmEdit(ChangeLanQuality) << true << false;
        QTest::newRow("bus, written") << TarmEdit(ToggleBusMode) << true << false;
        QTest::newRow("concierge, written") << TarmEdit([](QDialog &d) { SetConciergePort(d, "5070"); }) << true
                                            << false;
        QTest::newRow("quality, failed") << TarmEdit(ChangeLanQuality) << false << true;
    }
    void writeResultClearsEveryPage()
    {
        QFETCH(TarmEdit, edit);
        QFETCH(bool, ok);
        QFETCH(bool, enabledAfter);
        TarmDialogBench bench;
        bench.show();
        edit(bench.dialog);
        // A result for another id is ignored, so Apply stays on from the edit.
        answerMessageBoxes([&] { bench.dialog.OnWrite_EepromAndFiles_Esit(TarmId + 1, ok); }, pressOk);
        QVERIFY(bench.applyEnabled());
        // After the real result, validation runs again. A success has cleared every page, so Apply
        // goes off, while a failure keeps the edit and Apply stays on.
        answerMessageBoxes([&] { bench.dialog.OnWrite_EepromAndFiles_Esit(TarmId, ok); }, pressOk);
        // An edit undone on the base panel runs the validation again.
        bench.dialog.ValidateAllDeviceParameters__AndEnableApplyChangesButton();
        QCOMPARE(bench.applyEnabled(), enabledAfter);
    }

    // While the program closes no write starts any more: the edits go as with Discard, unasked.
    void closeAsksOnlyWithApplyEnabled_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("programClosing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("writes");
        QTest::newRow("clean") << false << false << int(QMessageBox::NoButton) << false << false << 0;
        // Save writes once and keeps the dialog open; Discard closes it without a write.
        QTest::newRow("save") << true << false << int(QMessageBox::Save) << true << true << 1;
        QTest::newRow("discard") << true << false << int(QMessageBox::Discard) << true << false << 0;
        QTest::newRow("program closing") << true << true << int(QMessageBox::Save) << false << false << 0;
    }
    void closeAsksOnlyWithApplyEnabled()
    {
        QFETCH(bool, edited);
        QFETCH(bool, programClosing);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, open);
        QFETCH(int, writes);
        TarmDialogBench bench;
        // The lambda answers the base panel's closing query. When it returns true, close skips the
        // question and drops the edits.
        connect(&bench.base, &widget_options_base::CheckIfProgramIsClosing, [programClosing] { return programClosing; });
        bench.show();
        if (edited)
            ToggleBusMode(bench.dialog);
        const SeenMessageBox seen =
            answerMessageBoxes([&] { bench.dialog.close(); }, [&](QMessageBox *box) { box->button(QMessageBox::StandardButton(answer))->click(); });
        QCOMPARE(seen.shown(), asked);
        if (asked) {
            QCOMPARE(seen.text, QString("The device settings has been modified."));
            QCOMPARE(seen.title, QString("Quelt Cordane"));
            QCOMPARE(seen.buttons, QMessageBox::Save | QMessageBox::Discard);
        }
        QCOMPARE(bench.dialog.isVisible(), open);
        QCOMPARE(bench.writes, writes);
        // A closed dialog hands the shared panel back.
        QCOMPARE(bench.base.parent() == nullptr, !open);
    }

    // The calibration panel learns the PC's address, the device's configuration address and the
    // SDK port at every show, and appears after seven quick clicks on the video-mode caption.
    void calibrationTakesTheShownAddresses()
    {
        TarmDialogBench bench;
        bench.calibrator->SetScript({true, false, {}, -1});
        bench.registry.SetDeviceConfigurationIpAddress(bench.registry.GetDeviceInfo("00:1A:FF:00:00:21").MacAddress,
                                                       std::array<unsigned char, 4>{169, 254, 9, 33}.data());
        bench.show(QStringLiteral("172.20.0.1"));
        auto *calibration = bench.dialog.findChild<widget_tarm_calibration *>();
        QVERIFY(calibration->isHidden());
        auto *caption = bench.dialog.findChild<QPushButton *>("btn_VideoMode");
        // Six clicks leave the panel hidden; the seventh click reveals it.
        for (int click = 0; click < 6; ++click)
            caption->click();
        QVERIFY(calibration->isHidden());
        caption->click();
        QVERIFY(!calibration->isHidden());
        calibration->findChild<QPushButton *>("btn_CalibApt")->click();
        QCOMPARE(bench.calibrator->Requests().size(), 1);
        const CalibratorManager::Request request = bench.calibrator->Requests().first();
        QCOMPARE(request.localAddress, QString("172.20.0.1"));
        QCOMPARE(request.deviceAddress, QString("169.254.9.33"));
        // 6000 is the SDK port the bench wrote into the image.
        QCOMPARE(request.devicePort, 6000u);
        // Revealed once, it stays so for the next device.
        bench.show(QStringLiteral("172.20.0.1"));
        QVERIFY(!calibration->isHidden());
    }
};

CORDANE_TEST_MAIN(TestIpInterfaceTarmDialog)
#include "tst_ip_interface_tarm_dialog.moc"
