/*
 * Checks that each settings page keeps a stored value its drop-down list does not offer when the
 * installer changes a different field of that page. Each scenario in UnlistedValues builds an
 * as-read image and an edited copy that hold the same unlisted value, loads both into the page's
 * widget, makes one other edit, and packs the resulting bytes and the list's state into an
 * Outcome. The data-driven slot runs every scenario. It requires that the other edit reached the
 * edited image, that the value's bytes are unchanged, that the list has no current index and no
 * style sheet, and that its placeholder names the value.
 */
#include "io_panel_test_support.h"

#include "../core/model_image_check.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "QueltDevice_FileManager.h"
#include "eeprom__section_camera_advanced_settings.h"
#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_network_advanced_settings.h"
#include "eeprom__section_output_settings.h"
#include "eeprom__section_outputs_settings.h"
#include "eeprom__section_ringtone_repeater_settings.h"
#include "eeprom__section_rtsp_server_settings.h"
#include "eeprom__section_sip_settings_codec.h"
#include "eeprom__section_wiegand_settings.h"
#include "widget_advanced_camera_settings.h"
#include "widget_advanced_network_settings.h"
#include "widget_device_output_settings.h"
#include "widget_device_outputs_settings.h"
#include "widget_door_panel_common_settings.h"
#include "widget_door_panel_pado_pemo_common_settings.h"
#include "widget_http_server_settings.h"
#include "widget_rfid_settings.h"
#include "widget_ringtone_repeater_settings.h"
#include "widget_rtsp_server_settings.h"
#include "widget_sip_settings_codec.h"
#include "widget_wiegand_settings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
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
    // True when the edited image differs anywhere from the as-read one, which proves the other
    // edit was written. Without this, an untouched image would make the byte comparison pass
    // trivially.
    bool otherWritten = false;
    // The list's current index after the edit; -1 is expected, meaning no entry is selected.
    int selection = 0;
    // The list's style sheet, expected empty so the list is not marked as changed.
    QString mark;
    QString words; // what the empty list shows
};
using Scenario = std::function<Outcome()>;

// The image pair of one page: the stored value is written by setup into both images.
struct Images
{
    // Image standing for the device's contents; the panel receives it as its second image.
    QByteArray asRead;
    // Copy the panel writes into; every difference from asRead is an edit.
    QByteArray edited;

    // setup runs on asRead before the copy is taken, so both images hold the unlisted value and
    // any later difference comes from the panel alone.
    Images(uint32_t size, uint16_t model, int major, int minor, const std::function<void(unsigned char *)> &setup)
        : asRead(OwnImage(size, model, major, minor))
    {
        setup(Raw(asRead));
        edited = asRead;
    }
    // Reads length bytes at address from both images and snapshots the list's index, style sheet
    // and placeholder. Call it only after the other edit, so the snapshot shows the panel's final
    // state.
    Outcome After(QComboBox *field, uint32_t address, int length) const
    {
        return {asRead.mid(int(address), length), edited.mid(int(address), length), edited != asRead,
                field->currentIndex(), field->styleSheet(), field->placeholderText()};
    }
};

// Pava relays page: a field holds a value its list lacks; then Relay 2's closing time 12 -> 13 s.
Outcome RelayField(const char *field, uint32_t offset, int bytes,
                   const std::function<void(eeprom__section_outputs_settings &)> &unlisted)
{
    // Offsets passed by callers are relative to base, so the end-of-call row's 0xC0 is read at
    // 0x44C0.
    constexpr uint32_t size = 0x20000;
    constexpr uint32_t base = 0x4400;
    Images images(size, 28, 1, 0, [&](unsigned char *image) {
        eeprom__section_outputs_settings view(image, size, base);
        // Relay 2 gets a known stored value before the unlisted value is applied; unlisted runs
        // last and may overwrite anything set above.
        view.Set_OutputsSettings__Relay2_ClosingTime(12);
        unlisted(view);
    });
    QueltDevices registry;
    widget_device_outputs_settings panel;
    // The edited image is passed first and the as-read image second, the same order used by every
    // page in this file.
    panel.SetWidgetParameters(Raw(images.edited), Raw(images.asRead), size, base, false, &registry);
    // Choosing another entry on Relay 2's list is the edit that must reach the edited image
    // without disturbing the unlisted bytes.
    Find<QComboBox>(&panel, "cmbRelay2ClosingTime")->setCurrentIndex(12);
    return images.After(Find<QComboBox>(&panel, field), base + offset, bytes);
}

// Mesk output page: a field holds a value its list lacks; then another list is changed.
Outcome OutputField(const char *field, uint32_t offset, int bytes, const char *other,
                    const std::function<void(eeprom__section_output_settings &)> &unlisted)
{
    constexpr uint32_t size = 0x8000;
    constexpr uint32_t base = 0x3500;
    Images images(size, 17, 1, 3, [&](unsigned char *image) {
        eeprom__section_output_settings view(image, size, base);
        // Every output field gets a value first, so only the field that unlisted overrides can be
        // missing from its list.
        view.Set_OutputSettings__Mode(0);
        view.Set_OutputSettings__ClosingTime(4);
        view.Set_OutputSettings__RingToneRepeaterModeNumberOfPulses(3);
        view.Set_OutputSettings__Name(QStringLiteral("Lock"));
        view.Set_OutputSettings__IsRemotized(false);
        unlisted(view);
    });
    QueltDevices registry;
    // The registry is prepared by FillSite before the panel loads.
    FillSite(registry);
    widget_device_output_settings panel;
    panel.SetWidgetParameters(Raw(images.edited), Raw(images.asRead), size, base, false, &registry, 1);
    // Index 5 on the other list is the edit; the callers pick a different list from the one under
    // test.
    Find<QComboBox>(&panel, other)->setCurrentIndex(5);
    return images.After(Find<QComboBox>(&panel, field), base + offset, bytes);
}

// Pado camera page: one level's byte stands for no level; another level is chosen.
Outcome CameraLevel(const char *field, uint32_t offset, int bytes, const char *other)
{
    constexpr uint32_t size = 0x8000;
    constexpr uint32_t base = 0x1780;
    Images images(size, 16, 2, 0, [&](unsigned char *image) {
        eeprom__section_camera_advanced_settings view(image, size, base);
        // All four levels are set to 5 first. The fill below then overwrites only the tested
        // field's bytes.
        view.Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel(5);
        view.Set_AdvancedCameraSettings_OnboardCameraContrastLevel(5);
        view.Set_AdvancedCameraSettings_OnboardCameraSaturationULevel(5);
        view.Set_AdvancedCameraSettings_OnboardCameraSaturationVLevel(5);
        // 0x99 is 153, which is why the camera rows expect "Value 153". With offset 2 and 2 bytes,
        // as in the saturation row, two consecutive bytes become 0x99.
        std::fill(image + base + offset, image + base + offset + bytes, 0x99);
    });
    widget_advanced_camera_settings panel;
    panel.SetWidgetParameters(Raw(images.edited), Raw(images.asRead), size, base);
    // Index 7 on the other level's list is the edit.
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
        // The section starts with all its fields set; unlisted runs last, so only its own field
        // departs from a listed value.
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
    // Index 2 on the other list is the edit.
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
        // Each of the six URL setters is called through a member-function pointer, so every URL
        // holds the same non-empty text before the panel loads.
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
        // A const view is used, so reading the two fields writes nothing into the image being
        // compared.
        const Section view(Raw(image), size, base);
        QByteArray bytes;
        bytes.append(char(view.Get_HttpServerSettings__AutoRefreshEnabled()));
        bytes.append(char(view.Get_HttpServerSettings__AutoRefreshTimeoutInSeconds()));
        return bytes;
    };
    QComboBox *field = Find<QComboBox>(&panel, "cmbRelaysControlPage_RefreshTimeout");
    // Unlike After, the compared bytes come from two getters rather than from one address, so a
    // change to either the flag or the period fails the byte check.
    return {refresh(images.asRead), refresh(images.edited), images.edited != images.asRead, field->currentIndex(),
            field->styleSheet(), field->placeholderText()};
}

// Moru ringtone repeater: the local relay 5, which the lists lack; then the remote mode is chosen.
Outcome RingtoneRepeaterRelay()
{
    constexpr uint32_t size = 0x8000;
    constexpr uint32_t base = 0x3000;
    Images images(size, 21, 1, 0, [](unsigned char *image) {
        eeprom__section_ringtone_repeater_settings view(image, size, base);
        view.Set_RingtoneRepeaterSettings__Mode(1);
        view.Set_RingtoneRepeaterSettings__OutputId(5);
    });
    QueltDevices registry;
    // The registry is prepared by FillSite before the panel loads, as on the output page.
    FillSite(registry);
    widget_ringtone_repeater_settings panel;
    panel.SetWidgetParmeters(Raw(images.edited), Raw(images.asRead), size, base, false, &registry);
    PressButton(Find<QRadioButton>(&panel, "radio_RingtoneRepeater__MODE2_TrigRemoteRelay"));
    // The output id is compared as four bytes at base + 0x08.
    return images.After(Find<QComboBox>(&panel, "cmb_RingtoneRepeater_MODE1_ChooseLocalRelay"), base + 0x08, 4);
}

// Pado advanced network page: keep-alive mode 5; then the protection box is clicked.
Outcome KeepAliveMode()
{
    constexpr uint32_t size = 0x8000;
    constexpr uint32_t base = 0x2900;
    Images images(size, 16, 2, 0, [](unsigned char *image) {
        eeprom__section_network_advanced_settings view(image, size, base);
        view.Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp("192.168.1.50");
        // Writing the raw byte at base puts the mode into both images, because the copy is taken
        // after setup.
        image[base] = 5; // the mode: the section's setter refuses it
    });
    widget_advanced_network_settings panel;
    panel.SetWidgetParameters(Raw(images.edited), Raw(images.asRead), size, base);
    PressButton(Find<QCheckBox>(&panel, "chkEnableEthEsdProtection"));
    // Only the mode byte at base is compared.
    return images.After(Find<QComboBox>(&panel, "cmbKeepAliveMode"), base, 1);
}

// Pado codec page: a byte its list lacks; then another list is changed.
Outcome CodecField(const char *field, uint32_t offset, const char *other,
                   const std::function<void(eeprom__section_sip_settings_codec &)> &unlisted)
{
    constexpr uint32_t size = 0x8000;
    constexpr uint32_t base = 0x2820;
    Images images(size, 16, 2, 0, [&](unsigned char *image) {
        eeprom__section_sip_settings_codec view(image, size, base);
        // Both codec fields start from listed values; unlisted then overrides one of them.
        view.Set_SipSettingsCodec__H263VideoFrameSize(1);
        view.Set_SipSettingsCodec__H263P_Payload_Type(100);
        unlisted(view);
    });
    widget_sip_settings_codec panel;
    panel.SetWidgetParameters(Raw(images.edited), Raw(images.asRead), size, base);
    Find<QComboBox>(&panel, other)->setCurrentIndex(1);
    // Every codec field tested here is a single byte, so the length is fixed at 1.
    return images.After(Find<QComboBox>(&panel, field), base + offset, 1);
}

// Pafe common page: a field its list lacks; then the microphone gain is changed.
Outcome PafeCommonField(const char *field, uint32_t offset, const char *stored)
{
    constexpr uint32_t size = Eeprom_OutdoorPanel__Pafe::EEPROM_SIZE;
    constexpr uint32_t base = Eeprom_OutdoorPanel__Pafe::BASE_DOOR_PANEL_COMMON;
    // stored is hex text. Its decoded length sets both how many bytes are copied and how many are
    // compared; for example, "ffffffff" gives 4 bytes read back as unsigned 4294967295.
    const QByteArray bytes = QByteArray::fromHex(stored);
    Images images(size, 25, 1, 0, [&](unsigned char *image) {
        std::copy(bytes.begin(), bytes.end(), image + base + offset);
        image[base + 0x64] = 0; // microphone gain LOW
    });
    widget_door_panel_common_settings panel;
    panel.SetWidgetParameters(Raw(images.edited), Raw(images.asRead), size, base);
    // Index 2 on the gain list differs from the stored LOW, so the edit must change the image.
    Find<QComboBox>(&panel, "cmbMicrophoneGain")->setCurrentIndex(2);
    return images.After(Find<QComboBox>(&panel, field), base + offset, bytes.size());
}

// Pemo 2.3 common page: ring tone volume 7; then the microphone gain is changed.
Outcome PemoRingtoneVolume()
{
    // This page works on model objects rather than raw buffers, so images are produced from the
    // models only for the comparison.
    auto edited = ModelImageCheck::MakeModel<Eeprom_OutdoorPanel__Pemo>(18, 2, 3, 0);
    edited->Set_RingtoneVolume(7);
    edited->Set_MicrophoneGain(0);
    // asRead is copy-constructed after both setters run, so it already holds volume 7 and gain 0;
    // any later difference comes from the panel.
    auto asRead = std::make_unique<Eeprom_OutdoorPanel__Pemo>(*edited);
    widget_door_panel_pado_pemo_common_settings panel;
    // Loading may open message boxes; answerMessageBoxes answers them with pressOk, so loading
    // runs to completion without a user.
    answerMessageBoxes([&] { panel.SetWidgetParameters(edited.get(), asRead.get(), Eeprom_OutdoorPanel__Pemo::EEPROM_SIZE); },
                       pressOk);
    Find<QComboBox>(&panel, "cmbMicrophoneGain")->setCurrentIndex(1);
    QComboBox *field = Find<QComboBox>(&panel, "cmbRingToneVolume");
    // Both images are taken after the edit, so after reflects what the panel wrote.
    const QByteArray before = ModelImageCheck::Image(*asRead);
    const QByteArray after = ModelImageCheck::Image(*edited);
    // The address comes from the common panel's constant rather than from a base plus an offset.
    const int address = int(Eeprom_OutdoorPanel::ADDRESS_RINGTONE_VOLUME);
    return {before.mid(address, 1), after.mid(address, 1), after != before, field->currentIndex(),
            field->styleSheet(), field->placeholderText()};
}

// Pado RTSP page: payload type 95 after a device with 110; then the given edit.
Outcome RtspPayloadType(const std::function<void(widget_rtsp_server_settings &)> &edit)
{
    constexpr uint32_t size = 0x8000;
    constexpr uint32_t base = 0x3D00;
    // server returns a setup that writes a complete, enabled RTSP section with the given payload
    // type, so the two devices differ only in that byte.
    const auto server = [](uint8_t payloadType) {
        return [payloadType](unsigned char *image) {
            eeprom__section_rtsp_server_settings view(image, size, base);
            view.Set_RtspServerSettings__Enabled(true);
            view.Set_RtspServerSettings__ListenPort(554);
            view.Set_RtspServerSettings__LocalRtpPort1(12000);
            view.Set_RtspServerSettings__LocalRtpPort2(12001);
            view.Set_RtspServerSettings__PayloadType(payloadType);
            view.Set_RtspServerSettings__KeepAliveIsEnabled(true);
            view.Set_RtspServerSettings__KeepAliveTimeout(30);
        };
    };
    Images before(size, 16, 2, 0, server(110));
    Images images(size, 16, 2, 0, server(95));
    widget_rtsp_server_settings panel;
    // The same widget first loads a device holding 110 and then the device holding 95. This checks
    // that nothing from the first load leaks into the second; only the second pair is inspected.
    panel.SetWidgetParameters(Raw(before.edited), Raw(before.asRead), size, base);
    panel.SetWidgetParameters(Raw(images.edited), Raw(images.asRead), size, base);
    // edit is applied after the second load, so its writes land in images.edited.
    edit(panel);
    // The payload type is one byte at base + 0x0E.
    return images.After(Find<QComboBox>(&panel, "cmbH263pOrH264_PayloadType"), base + 0x0E, 1);
}

// Pemo RFID page: 5 bytes per key after a device with 4; then the reader is switched off.
Outcome RfidBytesPerKey()
{
    constexpr uint32_t size = 0x8000;
    constexpr uint32_t base = 0x2800;
    // reader writes 1 into the byte at base and the bytes-per-key count into the next byte.
    const auto reader = [](char bytes) { return [bytes](unsigned char *image) {
        image[base] = 1;
        image[base + 1] = uchar(bytes);
    }; };
    Images before(size, 18, 2, 4, reader(4));
    Images images(size, 18, 2, 4, reader(5));
    QueltDevice_FileManager files;
    widget_rfid_settings panel;
    // before is loaded first and images second, on the same widget, following the pattern of the
    // RTSP scenario.
    for (Images *device : {&before, &images})
        panel.SetWidgetParameters(42, nullptr, Raw(device->edited), Raw(device->asRead), size, base, &files, 0, false,
                                  "Door", "Gate");
    // Clicking the enable box is the other edit; only the byte at base + 1 is compared.
    PressButton(Find<QCheckBox>(&panel, "chkRfidReaderIsEnabled"));
    return images.After(Find<QComboBox>(&panel, "cmbNumberOfBytesPerKey"), base + 1, 1);
}

} // namespace UnlistedValues

// Registers the std::function type with Qt's metatype system, which QTest::addColumn and QFETCH
// need for the scenario column.
Q_DECLARE_METATYPE(UnlistedValues::Scenario)

// Every list of the settings pages that can hold a stored value it does not offer: the value
// survives an edit of another field of its page, and the list shows no selection and no change
// but names the value in its own words.
class TestUnlistedStoredValues : public QObject
{
    Q_OBJECT

    DevicesTestSupport::SettingsInTemporaryFolder settings;

private slots:
    // Stops the run early if the temporary settings location is not valid, then registers signal
    // types before any panel is built.
    void initTestCase()
    {
        QVERIFY(settings.isValid());
        RegisterSignalTypes();
    }

    // Each row pairs a scenario with the text the empty list must show. The wording varies by
    // field: some lists show a bare number, some add a unit such as "Seconds" or "us", and others
    // prefix "Value".
    void keptAfterAnotherEdit_data()
    {
        using namespace UnlistedValues;
        using Wiegand = eeprom__section_wiegand_settings;
        using Relays = eeprom__section_outputs_settings;
        using Output = eeprom__section_output_settings;
        using Codec = eeprom__section_sip_settings_codec;
        // Storing the scenario itself as row data lets each row build its own page and images only
        // when the test function runs.
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QString>("words");
        QTest::newRow("relays: end of call 25 s") << Scenario([] {
            return RelayField("cmbCloseCallingAfterRelayActivationTime", 0xC0, 2,
                              [](Relays &v) { v.Set_OutputsSettings__CloseCallingAfterRelayActivationTime(25); });
        }) << "25 Seconds";
        QTest::newRow("relays: closing time 200 s") << Scenario([] {
            return RelayField("cmbRelay1ClosingTime", 0x51, 2, [](Relays &v) { v.Set_OutputsSettings__Relay1_ClosingTime(200); });
        }) << "200 Seconds";
        QTest::newRow("relays: mode 2") << Scenario([] {
            return RelayField("cmbRelay1Mode", 0x62, 1, [](Relays &v) { v.Set_OutputsSettings__Relay1_Mode(2); });
        }) << "Value 2";
        QTest::newRow("relays: remote relay 3") << Scenario([] {
            // The relay is remotized with a target device id and IP before relay id 3 is stored;
            // the compared byte sits at offset 0x08.
            return RelayField("cmbRemotizeRelay1_ChooseRemoteRelayID", 0x08, 1, [](Relays &v) {
                const unsigned char door[4] = {192, 168, 1, 10};
                v.Set_OutputsSettings__Relay1_IsRemotized(true);
                v.Set_OutputsSettings__Relay1_RemoteDeviceToTrigId(10);
                v.Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp(door);
                v.Set_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId(3);
            });
        }) << "3";
        QTest::newRow("output: closing time 200 s") << Scenario([] {
            return OutputField("cmbMODE1_Normal__ClosingTime", 0x02, 2, "cmbMODE3_RingtoneRepeater__Pulses",
                               [](Output &v) { v.Set_OutputSettings__ClosingTime(200); });
        }) << "200 Seconds";
        QTest::newRow("output: 20 pulses") << Scenario([] {
            return OutputField("cmbMODE3_RingtoneRepeater__Pulses", 0x00, 2, "cmbMODE1_Normal__ClosingTime",
                               [](Output &v) { v.Set_OutputSettings__RingToneRepeaterModeNumberOfPulses(20); });
        }) << "20";
        QTest::newRow("output: remote output 3") << Scenario([] {
            // The output is remotized toward device 3 before remote relay id 3 is stored; the four
            // bytes compared sit at offset 0x30.
            return OutputField("cmbRemotizeOutput_SelectOutput", 0x30, 4, "cmbMODE1_Normal__ClosingTime", [](Output &v) {
                const unsigned char bilo[4] = {192, 168, 1, 3};
                v.Set_OutputSettings__IsRemotized(true);
                v.Set_OutputSettings__RemoteDeviceToTrigId(3);
                v.Set_OutputSettings__RemoteDeviceToTrigIp(bilo);
                v.Set_OutputSettings__RemoteDeviceToTrigRelayId(3);
            });
        }) << "3";
        QTest::newRow("ringtone repeater: relay 5") << Scenario(RingtoneRepeaterRelay) << "5";
        // The three camera rows share one scenario function and differ in field, offset, byte
        // count and the list they edit.
        QTest::newRow("camera: brightness byte 0x99")
            << Scenario([] { return CameraLevel("cmbBrightnessValue", 0, 1, "cmbContrastValue"); }) << "Value 153";
        QTest::newRow("camera: contrast byte 0x99")
            << Scenario([] { return CameraLevel("cmbContrastValue", 1, 1, "cmbBrightnessValue"); }) << "Value 153";
        QTest::newRow("camera: saturation bytes 0x99")
            << Scenario([] { return CameraLevel("cmbSaturationValue", 2, 2, "cmbBrightnessValue"); }) << "Value 153";
        QTest::newRow("Wiegand: key length 7") << Scenario([] {
            return WiegandField("cmbKeyLength", 0x0E, 2, "cmbPulseLength",
                                [](Wiegand &w) { w.Set_WiegandSettings__KeyLength(7); });
        }) << "Value 7";
        QTest::newRow("Wiegand: pulse length 55 us") << Scenario([] {
            return WiegandField("cmbPulseLength", 0x04, 4, "cmbKeyLength",
                                [](Wiegand &w) { w.Set_WiegandSettings__PulseLength(55); });
        }) << "55 us";
        QTest::newRow("Wiegand: pulse distance 750 us") << Scenario([] {
            return WiegandField("cmbPulsesDistance", 0x08, 4, "cmbKeyLength",
                                [](Wiegand &w) { w.Set_WiegandSettings__DistanceBetweenPulses(750); });
        }) << "750 us";
        QTest::newRow("Wiegand: local relay 0") << Scenario([] {
            return WiegandField("cmbTrigLocalRelay", 0x10, 2, "cmbKeyLength",
                                [](Wiegand &w) { w.Set_WiegandSettings__LocalRelayToTrigID(0); });
        }) << "0";
        QTest::newRow("HTTP server: refresh every 7 s") << Scenario(RefreshPeriod) << "7";
        QTest::newRow("network: keep-alive mode 5") << Scenario(KeepAliveMode) << "Value 5";
        QTest::newRow("codec: H263 frame size 7") << Scenario([] {
            return CodecField("cmbH263VideoFrameSize", 0x20, "cmbH263PPayloadType",
                              [](Codec &c) { c.Set_SipSettingsCodec__H263VideoFrameSize(7); });
        }) << "Value 7";
        QTest::newRow("codec: H263+ payload type 95") << Scenario([] {
            return CodecField("cmbH263PPayloadType", 0x10, "cmbH263VideoFrameSize",
                              [](Codec &c) { c.Set_SipSettingsCodec__H263P_Payload_Type(95); });
        }) << "95";
        QTest::newRow("Pafe common: ring tone volume 3")
            << Scenario([] { return PafeCommonField("cmbRingToneVolume", 0x60, "03"); }) << "Value 3";
        // Four 0xFF bytes read as an unsigned 32-bit value give 4294967295.
        QTest::newRow("Pafe common: video quality 0xFFFFFFFF")
            << Scenario([] { return PafeCommonField("cmbVideoQuality_ToQueltMonitor", 0x00, "ffffffff"); })
            << "Value 4294967295";
        QTest::newRow("Pafe common: voice language 5")
            << Scenario([] { return PafeCommonField("cmbVoiceAnnunciationsLanguage", 0x50, "05"); }) << "Value 5";
        QTest::newRow("Pemo common: ring tone volume 7") << Scenario(PemoRingtoneVolume) << "Value 7";
        // Both RTSP rows load 110 and then 95 and differ only in the edit made afterwards.
        QTest::newRow("RTSP: payload type 95 after 110, keep-alive off") << Scenario([] {
            return RtspPayloadType(
                [](widget_rtsp_server_settings &panel) { PressButton(Find<QCheckBox>(&panel, "chkRtspServerKeepAliveEnabled")); });
        }) << "95";
        // Clicking the server box twice switches it off and back on after the port is typed, so
        // the payload list is refreshed by the panel without changing its value.
        QTest::newRow("RTSP: payload type 95 after 110, a port, server off and on") << Scenario([] {
            return RtspPayloadType([](widget_rtsp_server_settings &panel) {
                PanelTest::TypeText(Find<QLineEdit>(&panel, "txtRtspListenPort"), "8554");
                for (int click = 0; click < 2; ++click)
                    PressButton(Find<QCheckBox>(&panel, "chkRtspServerEnabled"));
            });
        }) << "95";
        // The expected text carries the unit "Byte" after the number.
        QTest::newRow("RFID: 5 bytes per key after 4") << Scenario(RfidBytesPerKey) << "5 Byte";
    }
    // Runs one row: the scenario builds the images, loads the panel, makes the edit and returns
    // the snapshot.
    void keptAfterAnotherEdit()
    {
        using namespace UnlistedValues;
        QFETCH(Scenario, scenario);
        QFETCH(QString, words);
        const Outcome outcome = scenario();
        // Checked first, so the remaining checks only count once the other edit is known to have
        // changed the image.
        QVERIFY(outcome.otherWritten);
        // Comparing spaced hex strings shows the differing bytes clearly when the comparison
        // fails.
        QCOMPARE(outcome.keptBytes.toHex(' '), outcome.storedBytes.toHex(' '));
        // -1 means the list shows no entry rather than falling back to a listed neighbour.
        QCOMPARE(outcome.selection, -1);
        QCOMPARE(outcome.mark, QString());
        // The placeholder of the empty list must name the stored value in the row's words, for
        // example "200 Seconds".
        QCOMPARE(outcome.words, words);
    }
};

CORDANE_TEST_MAIN(TestUnlistedStoredValues)
#include "tst_unlisted_stored_values.moc"
