/*
 * Exercises the Wiegand settings panel against in-memory device images: each fixture builds a read
 * image for a model and firmware version, writes chosen stored settings into the section at Base,
 * copies it as the edited image and hands both to the panel through Load. Tests then click, press
 * Space or pick list entries, and check what the panel shows, what it writes into the edited
 * image, which message box appears and the last report on the parameters-changed signal. Support
 * needs model 18 with firmware 2.4.0 or later; unsupported panels must leave both images and the
 * signal untouched.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "eeprom__section_wiegand_settings.h"
#include "panel_button_click.h"
#include "panel_test_support.h"
#include "widget_wiegand_settings.h"
#include "TestRegistry.h"

using namespace PanelTest;
using WiegandSection = eeprom__section_wiegand_settings;

namespace {

// The image is 0x8000 bytes with the Wiegand section at 0x3400; OutsideUntouched takes the 20
// bytes from there as the section.
constexpr uint32_t ImageSize = 0x8000;
constexpr uint32_t Base = 0x3400;

// Defaults: enabled 1, pulse 50 and distance 1000, which the tests find in their lists, bits 1
// (the 26-bit radio), key length 2 and relay 1.
struct Stored
{
    uint8_t enabled = 1;
    uint32_t pulse = 50;
    uint32_t distance = 1000;
    uint8_t bits = 1;
    uint8_t keyLength = 2;
    uint8_t relay = 1;
};

struct WiegandFixture
{
    WiegandFixture(uint16_t model, int major, int minor, int patch, const Stored &stored = Stored())
    {
        asRead = DeviceImage(ImageSize, model, major, minor, patch);
        WiegandSection view(Raw(asRead), ImageSize, Base);
        view.Set_WiegandSettings__Enabled(stored.enabled == 1);
        // The setter takes a bool, so the raw byte is overwritten afterwards to let a test store
        // values such as 2; the enabled flag is the first byte of the section.
        asRead[int(Base)] = char(stored.enabled);
        view.Set_WiegandSettings__PulseLength(stored.pulse);
        view.Set_WiegandSettings__DistanceBetweenPulses(stored.distance);
        view.Set_WiegandSettings__BitsToSend(stored.bits);
        view.Set_WiegandSettings__KeyLength(stored.keyLength);
        view.Set_WiegandSettings__LocalRelayToTrigID(stored.relay);
        // edited starts equal to asRead, so any difference after an action is what the panel
        // wrote.
        edited = asRead;
        // The spy exists before Load, so anything the panel emits while loading is seen by the
        // later checks.
        spy = std::make_unique<QSignalSpy>(&panel, &widget_wiegand_settings::EepromSection__WiegandParametersChanged);
        panel.show();
    }
    void Load() { panel.SetWidgetParameters(Raw(edited), Raw(asRead), ImageSize, Base); }
    QComboBox *Combo(const char *name) { return panel.findChild<QComboBox *>(name); }
    QCheckBox *Enable() { return panel.findChild<QCheckBox *>("chkWiegandIsEnabled"); }
    QRadioButton *Radio(const char *name) { return panel.findChild<QRadioButton *>(name); }
    WiegandSection View() { return WiegandSection(Raw(edited), ImageSize, Base); }
    // Every byte outside the section is as read.
    bool OutsideUntouched() const
    {
        return edited.left(int(Base)) == asRead.left(int(Base)) && edited.mid(int(Base) + 20) == asRead.mid(int(Base) + 20);
    }

    QByteArray asRead;
    QByteArray edited;
    widget_wiegand_settings panel;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace

class tst_wiegand_panel : public QObject
{
    Q_OBJECT

private slots:
    void supportByModelAndFirmware_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("supported");
        // Support starts at firmware 2.4.0 on model 18; model 17 is unsupported even on 3.0.0.
        QTest::newRow("2.3.9") << 18 << "2.3.9" << false;
        QTest::newRow("2.4.0") << 18 << "2.4.0" << true;
        QTest::newRow("2.4.7") << 18 << "2.4.7" << true;
        QTest::newRow("3.0.0") << 18 << "3.0.0" << true;
        QTest::newRow("other model") << 17 << "3.0.0" << false;
    }
    void supportByModelAndFirmware()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(bool, supported);
        const QStringList version = firmware.split('.');
        WiegandFixture fixture(uint16_t(model), version.at(0).toInt(), version.at(1).toInt(), version.at(2).toInt());
        fixture.Load();
        QCOMPARE(fixture.Enable()->isChecked(), supported);
        // A supported panel fills the pulse list with 19 entries and enables its controls; an
        // unsupported one leaves the list empty and the key length list disabled.
        QCOMPARE(fixture.Combo("cmbPulseLength")->count(), supported ? 19 : 0);
        QCOMPARE(fixture.Combo("cmbKeyLength")->isEnabled(), supported);
        // On a supported panel the click turns the enabled box off and reports; an unsupported
        // panel shows the firmware message instead and must leave the box, both images and the
        // signal as they were.
        const SeenMessageBox seen = ClickIndicator(fixture.Enable());
        QCOMPARE(seen.shown(), !supported);
        if (!supported) {
            QVERIFY(seen.text.startsWith("To edit this setting please update the firmware"));
            QVERIFY(!fixture.Enable()->isChecked());
            QCOMPARE(fixture.edited, fixture.asRead);
            QVERIFY(fixture.spy->isEmpty());
        } else {
            QCOMPARE(LastReport(*fixture.spy), QStringLiteral("1,1"));
        }
    }

    // The gate lets Space through: without support the box refuses it as it refuses a press and
    // stays off; with support it writes what it shows.
    void spaceOnTheBox_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("supported");
        QTest::newRow("2.3.9") << 18 << 3 << false;
        QTest::newRow("other model") << 17 << 4 << false;
        QTest::newRow("2.4.0") << 18 << 4 << true;
    }
    void spaceOnTheBox()
    {
        QFETCH(int, model);
        QFETCH(int, minor);
        QFETCH(bool, supported);
        // The patch is 0 for the supported row, giving 2.4.0, and 9 otherwise, giving 2.3.9 on
        // model 18 and 2.4.9 on model 17.
        WiegandFixture fixture(uint16_t(model), 2, minor, supported ? 0 : 9);
        fixture.Load();
        const SeenMessageBox seen = Nudged(fixture.Enable(), Nudge::Space);
        if (!supported) {
            QCOMPARE(seen.texts, QStringList{widget_settings_panel::FirmwareGateText()});
            QVERIFY(!fixture.Enable()->isChecked());
            QCOMPARE(fixture.edited, fixture.asRead);
            QVERIFY(fixture.spy->isEmpty());
            return;
        }
        QCOMPARE(seen.count, 0);
        QVERIFY(!fixture.Enable()->isChecked());
        QByteArray expected = fixture.asRead;
        // Space switches the output off, so the only expected change is the enabled byte at Base
        // becoming 0.
        expected[int(Base)] = 0;
        QCOMPARE(ModelImageCheck::Differences(fixture.edited, expected), QString());
        QCOMPARE(LastReport(*fixture.spy), QStringLiteral("1,1"));
    }

    void everyListChangeWritesTheListedFields_data()
    {
        QTest::addColumn<uint32_t>("pulse");
        QTest::addColumn<uint32_t>("distance");
        QTest::addColumn<int>("keyLength");
        QTest::addColumn<int>("relay");
        // Pulse entries are 20 plus 10 per index and distance entries 800 plus 100 per index, so
        // 50 sits at index 3 and 1000 at index 2; 25 and 850 fit neither formula and leave their
        // lists without a selection.
        QTest::newRow("values in the lists") << 50u << 1000u << 2 << 2;
        QTest::newRow("pulse 25 off the list") << 25u << 1000u << 2 << 2;
        QTest::newRow("distance off the list") << 50u << 850u << 2 << 2;
        QTest::newRow("key length 7") << 50u << 1000u << 7 << 2;
        QTest::newRow("relay 5") << 50u << 1000u << 2 << 5;
    }
    void everyListChangeWritesTheListedFields()
    {
        QFETCH(uint32_t, pulse);
        QFETCH(uint32_t, distance);
        QFETCH(int, keyLength);
        QFETCH(int, relay);
        Stored stored;
        stored.pulse = pulse;
        stored.distance = distance;
        stored.keyLength = uint8_t(keyLength);
        stored.relay = uint8_t(relay);
        WiegandFixture fixture(18, 2, 4, 0, stored);
        fixture.Load();
        QCOMPARE(fixture.edited, fixture.asRead);
        const int pulseIndex = fixture.Combo("cmbPulseLength")->currentIndex();
        const int distanceIndex = fixture.Combo("cmbPulsesDistance")->currentIndex();
        const int keyIndex = fixture.Combo("cmbKeyLength")->currentIndex();
        const int relayIndex = fixture.Combo("cmbTrigLocalRelay")->currentIndex();
        // Changing the relay list only.
        ChooseByKeyboard(fixture.Combo("cmbTrigLocalRelay"), relayIndex == 0 ? 1 : 0);
        // Every field is read back, not just the relay, to check that the one change left the
        // others at their list values or, without a selection, at the stored value.
        const WiegandSection view = fixture.View();
        // A list without a selection keeps the stored value it does not offer.
        QCOMPARE(view.Get_WiegandSettings__PulseLength(), pulseIndex < 0 ? pulse : 20 + 10 * uint32_t(pulseIndex));
        QCOMPARE(view.Get_WiegandSettings__DistanceBetweenPulses(),
                 distanceIndex < 0 ? distance : 800 + 100 * uint32_t(distanceIndex));
        // Key length entries map index i to length i + 1, so a stored 2 sits at index 1.
        QCOMPARE(int(view.Get_WiegandSettings__KeyLength()), keyIndex < 0 ? keyLength : keyIndex + 1);
        // Relay entries likewise map index i to relay i + 1: index 0 switches to entry 1 and
        // writes 2, anything else, including no selection, switches to entry 0 and writes 1.
        QCOMPARE(int(view.Get_WiegandSettings__LocalRelayToTrigID()), relayIndex == 0 ? 2 : 1);
        QVERIFY(fixture.OutsideUntouched());
        QCOMPARE(LastReport(*fixture.spy), QStringLiteral("1,1"));
    }

    void bitFormatRadios_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("written");
        // Bits 1 stands for the 26-bit radio and 2 for the 34-bit one; a stored 9 matches neither,
        // so the starting radio state is checked only for 1 and 2.
        QTest::newRow("26 to 34") << 1 << "radio34Bits" << 2;
        QTest::newRow("34 to 26") << 2 << "radio26Bits" << 1;
        QTest::newRow("odd value to 34") << 9 << "radio34Bits" << 2;
    }
    void bitFormatRadios()
    {
        QFETCH(int, stored);
        QFETCH(QString, click);
        QFETCH(int, written);
        Stored values;
        values.bits = uint8_t(stored);
        WiegandFixture fixture(18, 2, 4, 0, values);
        fixture.Load();
        if (stored == 1 || stored == 2)
            QCOMPARE(fixture.Radio("radio34Bits")->isChecked(), stored == 2);
        ClickIndicator(fixture.Radio(click.toLatin1().constData()));
        QCOMPARE(int(fixture.View().Get_WiegandSettings__BitsToSend()), written);
        // The bit format change must leave the key length list uncoloured.
        QCOMPARE(fixture.Combo("cmbKeyLength")->styleSheet(), QString());
    }

    void coloursOnlyWhileTheOutputIsOn()
    {
        WiegandFixture fixture(18, 2, 4, 0);
        fixture.Load();
        // Index 5 is a pulse of 70, which differs from the stored 50 and colours the list.
        ChooseByKeyboard(fixture.Combo("cmbPulseLength"), 5);
        QVERIFY(!fixture.Combo("cmbPulseLength")->styleSheet().isEmpty());
        // Switching the output off clears the colour although the pulse still differs, and the
        // change is reported.
        ClickIndicator(fixture.Enable());
        QCOMPARE(fixture.Combo("cmbPulseLength")->styleSheet(), QString());
        QCOMPARE(LastReport(*fixture.spy), QStringLiteral("1,1"));
        ClickIndicator(fixture.Enable());
        QVERIFY(!fixture.Combo("cmbPulseLength")->styleSheet().isEmpty());
        // Back to the stored pulse length: nothing differs any more.
        ChooseByKeyboard(fixture.Combo("cmbPulseLength"), 3);
        QCOMPARE(fixture.Combo("cmbPulseLength")->styleSheet(), QString());
        // With the output back on and the pulse at 50 again, the report's first value drops from 1
        // to 0.
        QCOMPARE(LastReport(*fixture.spy), QStringLiteral("0,1"));
    }

    void enabledByteTwoReadsAsOff()
    {
        // A raw byte of 2 reads as off rather than as any nonzero value, and the key length list
        // stays disabled.
        Stored stored;
        stored.enabled = 2;
        WiegandFixture fixture(18, 2, 4, 0, stored);
        fixture.Load();
        QVERIFY(!fixture.Enable()->isChecked());
        QVERIFY(!fixture.Combo("cmbKeyLength")->isEnabled());
    }

    void unsupportedAfterSupportedHooksNothing()
    {
        WiegandFixture supported(18, 2, 4, 0);
        supported.Load();
        WiegandFixture unsupported(18, 2, 3, 0);
        // Reloading with unsupported images must leave no hook from the earlier supported load:
        // even with controls forced on and changed, neither image pair changes and no signal
        // fires.
        supported.panel.SetWidgetParameters(Raw(unsupported.edited), Raw(unsupported.asRead), ImageSize, Base);
        supported.Combo("cmbKeyLength")->setEnabled(true);
        supported.Combo("cmbKeyLength")->addItems({"a", "b"});
        supported.Combo("cmbKeyLength")->setCurrentIndex(1);
        supported.Radio("radio34Bits")->setEnabled(true);
        ClickIndicator(supported.Radio("radio34Bits"));
        QVERIFY(supported.spy->isEmpty());
        QCOMPARE(unsupported.edited, unsupported.asRead);
        QCOMPARE(supported.edited, supported.asRead);
    }
};

CORDANE_TEST_MAIN(tst_wiegand_panel)
#include "tst_wiegand_panel.moc"
