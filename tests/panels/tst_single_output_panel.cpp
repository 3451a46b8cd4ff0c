/*
 * Tests the page for one output's settings. Each case builds an OutputBench, which writes output
 * settings into a device image through a section view and loads that image, with its copy as read,
 * into the page. The case then drives widgets found by object name and compares the edited image
 * byte by byte with an expected patch of the read copy. The spies on the page's change and trigger
 * signals are emptied at each Load, so only reactions to the case's own actions count. The cases
 * cover the mode radios, the shared time list and the pulse list, remote-link candidates by model,
 * the output test button and its timer, the firmware gate and the name field.
 */
#include "io_panel_test_support.h"

#include "eeprom__section_output_settings.h"
#include "widget_device_output_settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include "TestRegistry.h"

using namespace IoPanelTest;
using PanelTest::Raw;

namespace {

// One output page over an edited image and its twin as read, output 1 at the host's base.
struct OutputBench
{
    // Image length and the offset of output 1's section within it; both are passed to every
    // section view and to the page.
    uint32_t size;
    uint32_t base;
    QByteArray edited;
    // The image as the device last held it. The page compares its edits against this copy, and
    // Store keeps it equal to edited.
    QByteArray asRead;
    QueltDevices registry;
    widget_device_output_settings panel;
    // Record the page's change reports and trigger requests; Load empties both.
    QSignalSpy changes{&panel, &widget_device_output_settings::EepromSection__OutputParametersChanged};
    QSignalSpy triggers{&panel, &widget_device_output_settings::TrigOutput};

    // Models 24 and 27 get a 0x20000-byte image and model 20 a 0x2000-byte one with the section at
    // 0x500; any other model gets 0x8000 bytes with the section at 0x3500. The version defaults to
    // 1.3 unless a case asks for another.
    OutputBench(uint16_t model, int major = 1, int minor = 3)
        : size(model == 20 ? 0x2000 : (model == 24 || model == 27 ? 0x20000 : 0x8000)),
          base(model == 20 ? 0x500 : 0x3500), edited(OwnImage(size, model, major, minor))
    {
        // The registry is filled before any load, so the remote device list already has candidates
        // when the page reads it.
        FillSite(registry);
        // Defaults for every case are timed mode 0, time 4, 3 pulses, the name Lock and no remote
        // link; a case changes single fields with a later Store.
        Store([](eeprom__section_output_settings &v) {
            v.Set_OutputSettings__Mode(0);
            v.Set_OutputSettings__ClosingTime(4);
            v.Set_OutputSettings__RingToneRepeaterModeNumberOfPulses(3);
            v.Set_OutputSettings__Name(QStringLiteral("Lock"));
            v.Set_OutputSettings__IsRemotized(false);
        });
    }
    // Runs write on a section view over edited, then copies edited into asRead, so the next load
    // sees a device with no pending edit.
    void Store(const std::function<void(eeprom__section_output_settings &)> &write)
    {
        eeprom__section_output_settings view(Raw(edited), size, base);
        write(view);
        asRead = edited;
    }
    // Hands the page both images, their size, the section base, the offline flag, the registry and
    // output number 1. It may run again on the same page as a reload.
    void Load(bool offline = false)
    {
        panel.SetWidgetParameters(Raw(edited), Raw(asRead), size, base, offline, &registry, 1);
        // Signals emitted by the load itself are dropped here, so later checks see only the case's
        // own edits.
        changes.clear();
        triggers.clear();
    }
    template <class W>
    W *Get(const char *name) { return Find<W>(&panel, name); }
    QComboBox *List(const char *name) { return Get<QComboBox>(name); }
    // Empty when edited matches expected; otherwise it holds the text ModelImageCheck gives for
    // the differing bytes.
    QString Faults(const QByteArray &expected) const { return ModelImageCheck::Differences(edited, expected); }
};

} // namespace

class TestSingleOutputPanel : public QObject
{
    Q_OBJECT

    DevicesTestSupport::SettingsInTemporaryFolder settings;

private slots:
    void initTestCase()
    {
        QVERIFY(settings.isValid());
        RegisterSignalTypes();
    }

    // A mode the radios lack shows as on a page made anew, whatever the device shown before held.
    void unknownModeShownAsOnAFreshPage_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("after a latch") << 1;
        QTest::newRow("after a ringtone repeater") << 2;
    }
    void unknownModeShownAsOnAFreshPage()
    {
        QFETCH(int, before);
        // Collects each radio's name with its checked state, and whether four mode controls are
        // enabled. This list is what the two pages must share.
        const auto shown = [](OutputBench &bench) {
            QStringList states;
            for (QAbstractButton *radio : bench.panel.findChildren<QRadioButton *>())
                states << radio->objectName() + (radio->isChecked() ? " checked" : "");
            for (const char *part : {"label_MODE1_Normal_1", "cmbMODE1_Normal__ClosingTime", "label_MODE2_Latch",
                                     "cmbMODE3_RingtoneRepeater__Pulses"})
                states << part + QString(bench.Get<QWidget>(part)->isEnabled() ? " on" : " off");
            return states;
        };
        // The reference page is loaded once with mode 9. The reused page first shows mode 1 or 2
        // and is then reloaded with 9.
        OutputBench fresh(17);
        fresh.Store([](eeprom__section_output_settings &v) { v.Set_OutputSettings__Mode(9); });
        fresh.Load();
        OutputBench reused(17);
        reused.Store([before](eeprom__section_output_settings &v) { v.Set_OutputSettings__Mode(uint8_t(before)); });
        reused.Load();
        // Store copies into asRead again, so the reload also starts from a device with no pending
        // edit.
        reused.Store([](eeprom__section_output_settings &v) { v.Set_OutputSettings__Mode(9); });
        reused.Load();
        QCOMPARE(shown(reused), shown(fresh));
        // Loading the unknown mode writes nothing into the image.
        QCOMPARE(reused.edited, reused.asRead);
    }

    // One stored time: the timed and the repeater list follow each other; the latch keeps it.
    void timeListsFollowEachOther()
    {
        OutputBench bench(17);
        bench.Load();
        QComboBox *closing = bench.List("cmbMODE1_Normal__ClosingTime");
        QComboBox *pulseLength = bench.List("cmbMODE3_RingtoneRepeater__PulseLength");
        // A stored time of 4 shows at index 3, so index n stands for n + 1 seconds. Index 9 is
        // stored as 10, the two bytes 00 0a at base + 2.
        QCOMPARE(pulseLength->currentIndex(), 3);
        closing->setCurrentIndex(9);
        QCOMPARE(pulseLength->currentIndex(), 9);
        QCOMPARE(bench.Faults(Patched(bench.asRead, bench.base + 0x02, "000a")), QString());
        // Report 1,1 means the image differs from the device and the page accepts it.
        QCOMPARE(PanelTest::LastReport(bench.changes), QStringLiteral("1,1"));
        // A changed list carries a style sheet that marks it.
        QVERIFY(!closing->styleSheet().isEmpty());

        // With the repeater radio chosen, the pulse length list is enabled and the closing list
        // disabled, yet the shared time still moves both.
        bench.Get<QRadioButton>("radio_MODE3_RingtoneRepeater")->click();
        QVERIFY(pulseLength->isEnabled());
        QVERIFY(!closing->isEnabled());
        pulseLength->setCurrentIndex(1);
        QCOMPARE(closing->currentIndex(), 1);
        bench.List("cmbMODE3_RingtoneRepeater__Pulses")->setCurrentIndex(4);
        // The five bytes from base read 00, then 5 pulses from index 4, time 2 from index 1 in two
        // bytes, then mode 2.
        QCOMPARE(bench.Faults(Patched(bench.asRead, bench.base, "0005000202")), QString());

        // The latch writes mode 1 into the same byte and leaves the time and the pulses as they
        // were.
        bench.Get<QRadioButton>("radio_MODE2_Latch")->click();
        const QByteArray latched = Patched(bench.asRead, bench.base, "0005000201");
        QCOMPARE(bench.Faults(latched), QString());
        // With the latch chosen, moving the closing list changes no byte.
        closing->setCurrentIndex(50);
        QCOMPARE(bench.Faults(latched), QString());
    }

    // Kebo has no repeater mode: its controls are off and its pulse list empty, yet a stored
    // repeater mode is shown as it is.
    void keboRepeaterControls_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("repeaterChecked");
        QTest::newRow("timed") << 0 << false;
        QTest::newRow("stored repeater mode") << 2 << true;
    }
    void keboRepeaterControls()
    {
        QFETCH(int, mode);
        QFETCH(bool, repeaterChecked);
        OutputBench bench(27);
        bench.Store([&](eeprom__section_output_settings &v) { v.Set_OutputSettings__Mode(uint8_t(mode)); });
        bench.Load();
        QVERIFY(!bench.Get<QRadioButton>("radio_MODE3_RingtoneRepeater")->isEnabled());
        // The pulse list stays empty for model 27 even when the stored mode is the repeater.
        QCOMPARE(bench.List("cmbMODE3_RingtoneRepeater__Pulses")->count(), 0);
        QCOMPARE(bench.Get<QRadioButton>("radio_MODE3_RingtoneRepeater")->isChecked(), repeaterChecked);
        QCOMPARE(bench.List("cmbMODE3_RingtoneRepeater__PulseLength")->isEnabled(), repeaterChecked);
        QCOMPARE(bench.Get<QLabel>("label_MODE3_RingtoneRepeater_1")->isEnabled(), repeaterChecked);
    }

    // Intercoms link to I/O-module outputs only; Bilo to door-panel relays and I/O modules.
    void candidatesByModel_data()
    {
        QTest::addColumn<quint16>("model");
        QTest::addColumn<QStringList>("devices");
        const QString bilo = QStringLiteral("3 -  Bilo 3");
        const QString door = QStringLiteral("10 -  Door 10");
        QTest::newRow("Mesk") << quint16(17) << QStringList{bilo};
        QTest::newRow("Kenu 1.3") << quint16(24) << QStringList{bilo};
        QTest::newRow("Kebo") << quint16(27) << QStringList{bilo};
        QTest::newRow("Bilo") << quint16(20) << QStringList{bilo, door};
    }
    void candidatesByModel()
    {
        QFETCH(quint16, model);
        QFETCH(QStringList, devices);
        // The expected names come from the site FillSite builds; only model 20 also lists the door
        // device.
        OutputBench bench(model);
        bench.Load();
        QCOMPARE(Items(bench.List("cmbRemotizeOutput_SelectDevice")), devices);
    }

    // Values the lists lack leave them empty, named in their words and unmarked; an edit of the
    // name keeps them.
    void unlistedValuesAreNamedAndKept()
    {
        OutputBench bench(17);
        bench.Store([](eeprom__section_output_settings &v) {
            const unsigned char ip[4] = {10, 0, 0, 1};
            v.Set_OutputSettings__ClosingTime(200);
            v.Set_OutputSettings__RingToneRepeaterModeNumberOfPulses(0);
            v.Set_OutputSettings__IsRemotized(true);
            v.Set_OutputSettings__RemoteDeviceToTrigId(77);
            v.Set_OutputSettings__RemoteDeviceToTrigIp(ip);
            v.Set_OutputSettings__RemoteDeviceToTrigRelayId(7);
        });
        bench.Load();
        // A time of 200, 0 pulses and relay 7 on device 77 are in none of the lists. Each list
        // shows its stored value as placeholder text.
        const QList<QPair<const char *, QString>> named = {{"cmbMODE1_Normal__ClosingTime", "200 Seconds"},
                                                          {"cmbMODE3_RingtoneRepeater__PulseLength", "200 Seconds"},
                                                          {"cmbMODE3_RingtoneRepeater__Pulses", "0"},
                                                          {"cmbRemotizeOutput_SelectOutput", "7"}};
        for (const auto &list : named) {
            // With index -1 no entry is chosen, so no neighbouring entry is taken and no stored
            // byte is rewritten.
            QCOMPARE(bench.List(list.first)->currentIndex(), -1);
            QCOMPARE(bench.List(list.first)->placeholderText(), list.second);
        }
        PanelTest::TypeText(bench.Get<QLineEdit>("txtOutputName"), "Gate");
        // Only the name bytes at base + 6 change; the unlisted values keep their stored bytes.
        QCOMPARE(bench.Faults(PatchedText(bench.asRead, bench.base + 6, "Gate")), QString());
        // Lists the case never touched stay unmarked after the name edit.
        for (const auto &list : named)
            QVERIFY(bench.List(list.first)->styleSheet().isEmpty());
    }

    // The remote output number is a 32-bit value.
    void linkStoresThirtyTwoBitOutputNumber()
    {
        // Model 20 is used because its device list holds the door device, whose outputs fill the
        // output list.
        OutputBench bench(20);
        bench.Load();
        bench.panel.show();
        // Ticking the link box raises no message, and the device list shows.
        QVERIFY(!PressButton(bench.Get<QCheckBox>("chkRemotizeOutput")).shown());
        QVERIFY(bench.List("cmbRemotizeOutput_SelectDevice")->isVisible());
        // Index 1 is the door device with id 10; choosing it fills the output list with its
        // outputs.
        bench.List("cmbRemotizeOutput_SelectDevice")->setCurrentIndex(1);
        QCOMPARE(Items(bench.List("cmbRemotizeOutput_SelectOutput")),
                 (QStringList{QStringLiteral("1 -  Lock"), QStringLiteral("2 -  Gate")}));
        bench.List("cmbRemotizeOutput_SelectOutput")->setCurrentIndex(1);
        // Linking writes 1 at base + 0x28. From base + 0x2A follow the id 10 in two bytes, the
        // device's four address bytes, then output 2 as four bytes, high byte first.
        QCOMPARE(bench.Faults(Patched(Patched(bench.asRead, bench.base + 0x28, "01"), bench.base + 0x2A,
                                      "000ac0a8010a00000002")),
                 QString());
        // Unticking writes 0 and zeroes the id and the address, leaving output number 1.
        PressButton(bench.Get<QCheckBox>("chkRemotizeOutput"));
        QCOMPARE(bench.Faults(Patched(Patched(bench.asRead, bench.base + 0x28, "00"), bench.base + 0x2A,
                                      "00000000000000000001")),
                 QString());
        QVERIFY(!bench.List("cmbRemotizeOutput_SelectDevice")->isVisible());
    }

    // The rows are an online page, an offline one and one with an unsaved edit. refusal is the
    // expected message text; interval is the test timer's period in milliseconds, or 0 when the
    // timer must not run.
    void outputTest_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("interval");
        QTest::newRow("repeater 2 s, 5 pulses") << false << false << QString() << 20000;
        QTest::newRow("offline") << true << false << widget_settings_panel::OfflineRefusalText() << 0;
        QTest::newRow("unsaved changes") << false << true
                                         << QStringLiteral("Please save device changes before test relay") << 0;
    }
    void outputTest()
    {
        QFETCH(bool, offline);
        QFETCH(bool, unsaved);
        QFETCH(QString, refusal);
        QFETCH(int, interval);
        // Stored as repeater mode with time 2 and 5 pulses, which the first row expects to give a
        // 20000 ms timer.
        OutputBench bench(19);
        bench.Store([](eeprom__section_output_settings &v) {
            v.Set_OutputSettings__Mode(2);
            v.Set_OutputSettings__ClosingTime(2);
            v.Set_OutputSettings__RingToneRepeaterModeNumberOfPulses(5);
        });
        bench.Load(offline);
        // Moving the pulse list leaves an unapplied edit, which the button refuses.
        if (unsaved)
            bench.List("cmbMODE3_RingtoneRepeater__Pulses")->setCurrentIndex(0);
        auto *button = bench.Get<QPushButton>("btnTrigOutput");
        // PressButton gives the text of any message the press raised; an empty text means nothing
        // was refused.
        QCOMPARE(PressButton(button).text, refusal);
        // A trigger goes out only when the press is not refused.
        QCOMPARE(bench.triggers.count(), refusal.isEmpty() ? 1 : 0);
        auto *timer = bench.panel.findChild<QTimer *>(QStringLiteral("outputTestTimer"));
        QCOMPARE(timer->isActive(), interval > 0);
        if (interval > 0) {
            // The trigger carries output 1, the number the page got at load.
            QCOMPARE(bench.triggers.at(0).at(0).toUInt(), 1u);
            QCOMPARE(timer->interval(), interval);
            // While the timer runs, the button reads Output Enabled.
            QCOMPARE(button->text(), QStringLiteral("Output Enabled"));
        }
    }

    // A Kenu below 1.3 gets a disabled page on which nothing acts, even after another load.
    void kenuBelowOneThree()
    {
        OutputBench good(17);
        OutputBench bench(24, 1, 2);
        const QByteArray before = good.edited;
        // The page is first loaded with a valid image from another bench, then with its own
        // version 1.2 image of model 24.
        bench.panel.SetWidgetParameters(Raw(good.edited), Raw(good.asRead), good.size, good.base, false, &good.registry, 1);
        bench.Load();
        QVERIFY(!bench.panel.isEnabled());
        QSignalSpy changes(&bench.panel, &widget_device_output_settings::EepromSection__OutputParametersChanged);
        // The slots are invoked directly, past the disabled widgets, and must still act on
        // nothing.
        for (const char *slot : {"OnRadioButton_Clicked", "on_btnTrigOutput_clicked"})
            QVERIFY(QMetaObject::invokeMethod(&bench.panel, slot));
        // Every list is moved off its current index.
        for (QComboBox *list : bench.panel.findChildren<QComboBox *>())
            list->setCurrentIndex(list->currentIndex() == 0 ? 1 : 0);
        QVERIFY(QMetaObject::invokeMethod(&bench.panel, "OnCheckBoxParameter_Changed", Q_ARG(bool, false)));
        QVERIFY(QMetaObject::invokeMethod(&bench.panel, "OnTextBoxParameter_TextEdited", Q_ARG(QString, "x")));
        bench.List("cmbMODE1_Normal__ClosingTime")->setCurrentIndex(0);
        // Neither the image loaded first nor the model 24 image is written, and nothing is
        // signalled.
        QCOMPARE(ModelImageCheck::Differences(good.edited, before), QString());
        QCOMPARE(bench.edited, bench.asRead);
        QVERIFY(changes.isEmpty());
        QVERIFY(bench.triggers.isEmpty());
    }

    void nameAndLoad()
    {
        OutputBench bench(21);
        QSignalSpy names(&bench.panel, &widget_device_output_settings::OutputNameChanged);
        // The page is loaded without Load, so the spies see the load itself: it emits no change
        // and no name signal.
        bench.panel.SetWidgetParameters(Raw(bench.edited), Raw(bench.asRead), bench.size, bench.base, false,
                                        &bench.registry, 1);
        QVERIFY(bench.changes.isEmpty());
        QVERIFY(names.isEmpty());
        QLineEdit *name = bench.Get<QLineEdit>("txtOutputName");
        // Of 35 typed characters the field keeps 31, written from base + 6.
        PanelTest::TypeText(name, QString(35, QLatin1Char('o')));
        QCOMPARE(name->text().length(), 31);
        QCOMPARE(bench.Faults(PatchedText(bench.asRead, bench.base + 0x06, QByteArray(31, 'o'))), QString());
        // The last image the page accepted, which the refused empty name must leave as it is.
        const QByteArray valid = bench.edited;
        names.clear();
        // An empty name is refused: the warning shows, the report is 1,0, no name signal goes out
        // and the image is kept.
        PanelTest::TypeText(name, QString());
        QVERIFY(bench.Get<QLabel>("lblOutputName__Warnings")->isVisibleTo(&bench.panel));
        QCOMPARE(PanelTest::LastReport(bench.changes), QStringLiteral("1,0"));
        QVERIFY(names.isEmpty());
        QCOMPARE(bench.Faults(valid), QString());
    }
};

CORDANE_TEST_MAIN(TestSingleOutputPanel)
#include "tst_single_output_panel.moc"
