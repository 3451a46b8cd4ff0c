#include "io_panel_test_support.h"

#include "eeprom__section_camera_advanced_settings.h"
#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_outputs_settings.h"
#include "eeprom__section_wiegand_settings.h"
#include "widget_advanced_camera_settings.h"
#include "widget_device_outputs_settings.h"
#include "widget_http_server_settings.h"
#include "widget_wiegand_settings.h"

#include <QCheckBox>
#include <functional>
#include "TestRegistry.h"

using namespace IoPanelTest;
using PanelTest::Raw;

namespace UnlistedValues {

// A panel's list over an image whose stored value the list lacks, after the installer edited
// another field of the same page.
struct Outcome
{
    QByteArray storedBytes; // the value's bytes as read
    QByteArray keptBytes;   // the same bytes in the edited image
    bool otherWritten = false;
    int selection = 0;
    QString mark;
};
using Scenario = std::function<Outcome()>;

// The image pair of one page: the stored value is written by setup into both images.
struct Images
{
    QByteArray asRead;
    QByteArray edited;

    Images(uint32_t size, uint16_t model, int major, int minor, const std::function<void(unsigned char *)> &setup)
        : asRead(OwnImage(size, model, major, minor))
    {
        setup(Raw(asRead));
        edited = asRead;
    }
    Outcome After(QComboBox *field, uint32_t address, int length) const
    {
        return {asRead.mid(int(address), length), edited.mid(int(address), length), edited != asRead,
                field->currentIndex(), field->styleSheet()};
    }
};

// Pava relays page: end-of-call time 25 s, then Relay 2's closing time 12 -> 13 s.
Outcome EndOfCallTime()
{
    constexpr uint32_t size = 0x20000;
    constexpr uint32_t base = 0x4400;
    Images images(size, 28, 1, 0, [](unsigned char *image) {
        eeprom__section_outputs_settings view(image, size, base);
        view.Set_OutputsSettings__Relay2_ClosingTime(12);
        view.Set_OutputsSettings__CloseCallingAfterRelayActivationTime(25);
    });
    QueltDevices registry;
    widget_device_outputs_settings panel;
    panel.SetWidgetParameters(Raw(images.edited), Raw(images.asRead), size, base, false, &registry);
    Find<QComboBox>(&panel, "cmbRelay2ClosingTime")->setCurrentIndex(12);
    return images.After(Find<QComboBox>(&panel, "cmbCloseCallingAfterRelayActivationTime"), base + 0xC0, 2);
}

// Pado camera page: one level's byte stands for no level; another level is chosen.
Outcome CameraLevel(const char *field, uint32_t offset, int bytes, const char *other)
{
    constexpr uint32_t size = 0x8000;
    constexpr uint32_t base = 0x1780;
    Images images(size, 16, 2, 0, [&](unsigned char *image) {
        eeprom__section_camera_advanced_settings view(image, size, base);
        view.Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel(5);
        view.Set_AdvancedCameraSettings_OnboardCameraContrastLevel(5);
        view.Set_AdvancedCameraSettings_OnboardCameraSaturationULevel(5);
        view.Set_AdvancedCameraSettings_OnboardCameraSaturationVLevel(5);
        std::fill(image + base + offset, image + base + offset + bytes, 0x99);
    });
    widget_advanced_camera_settings panel;
    panel.SetWidgetParameters(Raw(images.edited), Raw(images.asRead), size, base);
    Find<QComboBox>(&panel, other)->setCurrentIndex(7);
    return images.After(Find<QComboBox>(&panel, field), base + offset, bytes);
}

// Pemo 2.4 Wiegand page: one field holds a value its list lacks; another list is changed.
Outcome WiegandField(const char *field, uint32_t offset, int bytes, const char *other,
                     const std::function<void(eeprom__section_wiegand_settings &)> &unlisted)
{
    constexpr uint32_t size = 0x8000;
    constexpr uint32_t base = 0x3400;
    Images images(size, 18, 2, 4, [&](unsigned char *image) {
        eeprom__section_wiegand_settings view(image, size, base);
        view.Set_WiegandSettings__Enabled(true);
        view.Set_WiegandSettings__PulseLength(50);
        view.Set_WiegandSettings__DistanceBetweenPulses(1000);
        view.Set_WiegandSettings__BitsToSend(1);
        view.Set_WiegandSettings__KeyLength(2);
        view.Set_WiegandSettings__LocalRelayToTrigID(1);
        unlisted(view);
    });
    widget_wiegand_settings panel;
    panel.SetWidgetParameters(Raw(images.edited), Raw(images.asRead), size, base);
    Find<QComboBox>(&panel, other)->setCurrentIndex(2);
    return images.After(Find<QComboBox>(&panel, field), base + offset, bytes);
}

// Bilo HTTP server page: auto-refresh on every 7 s, which the list lacks; a URL is switched off.
Outcome RefreshPeriod()
{
    constexpr uint32_t size = 0x2000;
    constexpr uint32_t base = 0xB80;
    using Section = eeprom__section_http_server_settings;
    Images images(size, 20, 1, 2, [](unsigned char *image) {
        Section view(image, size, base);
        view.Set_HttpServerSettings__Enabled(true);
        view.Set_HttpServerSettings__ListenPort(80);
        view.Set_HttpServerSettings__FlagsMask(0xFF);
        view.Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(7);
        for (auto set : {&Section::Set_HttpServerSettings__Relay1TrigUrl, &Section::Set_HttpServerSettings__Relay2TrigUrl,
                         &Section::Set_HttpServerSettings__Relay1GetStatusUrl,
                         &Section::Set_HttpServerSettings__Relay2GetStatusUrl,
                         &Section::Set_HttpServerSettings__Input1GetStatusUrl,
                         &Section::Set_HttpServerSettings__Input2GetStatusUrl})
            (view.*set)(QStringLiteral("/URL"));
    });
    widget_http_server_settings panel;
    panel.SetWidgetParameters(Raw(images.edited), Raw(images.asRead), size, base);
    PressButton(Find<QCheckBox>(&panel, "chkEnableUrl_Input2GetStatus"));
    // The value is the auto-refresh flag with its period.
    auto refresh = [&](QByteArray &image) {
        const Section view(Raw(image), size, base);
        QByteArray bytes;
        bytes.append(char(view.Get_HttpServerSettings__AutoRefreshEnabled()));
        bytes.append(char(view.Get_HttpServerSettings__AutoRefreshTimeoutInSeconds()));
        return bytes;
    };
    QComboBox *field = Find<QComboBox>(&panel, "cmbRelaysControlPage_RefreshTimeout");
    return {refresh(images.asRead), refresh(images.edited), images.edited != images.asRead, field->currentIndex(),
            field->styleSheet()};
}

} // namespace UnlistedValues

Q_DECLARE_METATYPE(UnlistedValues::Scenario)

// Every list of the settings pages that can hold a stored value it does not offer: the value
// survives an edit of another field of its page, and the list shows no selection and no change.
class TestUnlistedStoredValues : public QObject
{
    Q_OBJECT

    DevicesTestSupport::SettingsInTemporaryFolder settings;

private slots:
    void initTestCase()
    {
        QVERIFY(settings.isValid());
        RegisterSignalTypes();
    }

    void keptAfterAnotherEdit_data()
    {
        using namespace UnlistedValues;
        using Wiegand = eeprom__section_wiegand_settings;
        QTest::addColumn<Scenario>("scenario");
        QTest::newRow("relays: end of call 25 s") << Scenario(EndOfCallTime);
        QTest::newRow("camera: brightness byte 0x99")
            << Scenario([] { return CameraLevel("cmbBrightnessValue", 0, 1, "cmbContrastValue"); });
        QTest::newRow("camera: contrast byte 0x99")
            << Scenario([] { return CameraLevel("cmbContrastValue", 1, 1, "cmbBrightnessValue"); });
        QTest::newRow("camera: saturation bytes 0x99")
            << Scenario([] { return CameraLevel("cmbSaturationValue", 2, 2, "cmbBrightnessValue"); });
        QTest::newRow("Wiegand: key length 7") << Scenario([] {
            return WiegandField("cmbKeyLength", 0x0E, 2, "cmbPulseLength",
                                [](Wiegand &w) { w.Set_WiegandSettings__KeyLength(7); });
        });
        QTest::newRow("Wiegand: pulse length 55 us") << Scenario([] {
            return WiegandField("cmbPulseLength", 0x04, 4, "cmbKeyLength",
                                [](Wiegand &w) { w.Set_WiegandSettings__PulseLength(55); });
        });
        QTest::newRow("Wiegand: pulse distance 750 us") << Scenario([] {
            return WiegandField("cmbPulsesDistance", 0x08, 4, "cmbKeyLength",
                                [](Wiegand &w) { w.Set_WiegandSettings__DistanceBetweenPulses(750); });
        });
        QTest::newRow("Wiegand: local relay 0") << Scenario([] {
            return WiegandField("cmbTrigLocalRelay", 0x10, 2, "cmbKeyLength",
                                [](Wiegand &w) { w.Set_WiegandSettings__LocalRelayToTrigID(0); });
        });
        QTest::newRow("HTTP server: refresh every 7 s") << Scenario(RefreshPeriod);
    }
    void keptAfterAnotherEdit()
    {
        using namespace UnlistedValues;
        QFETCH(Scenario, scenario);
        const Outcome outcome = scenario();
        QVERIFY(outcome.otherWritten);
        QCOMPARE(outcome.keptBytes.toHex(' '), outcome.storedBytes.toHex(' '));
        QCOMPARE(outcome.selection, -1);
        QCOMPARE(outcome.mark, QString());
    }
};

CORDANE_TEST_MAIN(TestUnlistedStoredValues)
#include "tst_unlisted_stored_values.moc"
