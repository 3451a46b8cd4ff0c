#ifndef ROUND_TRIP_PAGES_H
#define ROUND_TRIP_PAGES_H

#include "advanced_network_image.h"
#include "options_base_bench.h"
#include "round_trip_page.h"
#include "server_panel_images.h"
#include "sip_panel_support.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "eeprom__section_camera_advanced_settings.h"
#include "eeprom__section_door_panel_common_settings.h"
#include "widget_advanced_camera_settings.h"
#include "widget_advanced_network_settings.h"
#include "widget_door_panel_common_settings.h"
#include "widget_door_panel_pado_pemo_common_settings.h"
#include "widget_http_server_settings.h"
#include "widget_rtsp_server_settings.h"
#include "widget_sip_settings_base.h"

// The pages the round-trip check runs over, each on an image of a device model as the panel tests
// load it, with the hand-written sequences that reach the rules joining its fields.
namespace RoundTripPages {

using RoundTripEdits::Click;
using RoundTripEdits::DeleteKeys;
using RoundTripEdits::PressButton;
using RoundTripEdits::TypeOver;
using RoundTripPage::Kind;

// The SIP client of SipFixture (server 192.168.1.20, password pw, authorization name 100, domain sip.lan).
inline Kind SipClient(bool serverOptional, bool registrationOptional)
{
    Kind kind = RoundTripPage::MakeKind<widget_sip_settings_base>(
        QStringLiteral("SIP(server %1, registration %2)")
            .arg(QLatin1String(serverOptional ? "optional" : "required"),
                 QLatin1String(registrationOptional ? "optional" : "required")),
        SipFixture::Image(), {{SipFixture::Base, 0x350}},
        [serverOptional, registrationOptional](widget_sip_settings_base &page, unsigned char *edited,
                                               unsigned char *asRead) {
            page.SetWidgetParameters(edited, asRead, SipFixture::Size, SipFixture::Base, serverOptional,
                                     registrationOptional);
        });
    const QString server = QStringLiteral("txtSipServer");
    const QString client = QStringLiteral("chkSipClientEnabled");
    kind.handWritten = {
        // A credential refused while a server is set, then the server emptied.
        {TypeOver(QStringLiteral("txtSipPassword"), QString()), TypeOver(server, QString())},
        {TypeOver(QStringLiteral("txtSipDomain"), QString()), TypeOver(server, QString())},
        // A credential emptied with no server, a server typed, the client switched off.
        {TypeOver(server, QString()), TypeOver(QStringLiteral("txtSipPassword"), QString()),
         TypeOver(server, QStringLiteral("192.168.1.20")), Click(client)},
        // A refused server keeps the device's, against which the other fields are then judged.
        {TypeOver(server, QStringLiteral("100")), TypeOver(QStringLiteral("txtSipAuthorizationName"), QString()),
         Click(client)},
        {TypeOver(server, QStringLiteral("100")), TypeOver(QStringLiteral("txtSipServerListenPort"), QString()),
         Click(client)},
        {TypeOver(server, QStringLiteral("100")), TypeOver(QStringLiteral("txtSipRegExpireTimeInMinutes"), QStringLiteral("50")),
         Click(client)},
        // An expiry refused while registering, then the registration switched off.
        {DeleteKeys(QStringLiteral("txtSipRegExpireTimeInMinutes"), 1), Click(QStringLiteral("chkSipRegistrationEnabled"))},
    };
    kind.fieldsFloor = 11;
    kind.judgedFloor = 10;
    kind.refusedFloor = 2;
    return kind;
}

// A page of one section, loaded as its dialog loads it over the whole image: the section's bytes
// from base on.
template <class Page>
Kind SectionPage(const QString &name, const QByteArray &image, uint32_t base, int bytes)
{
    const auto size = uint32_t(image.size());
    return RoundTripPage::MakeKind<Page>(name, image, {{base, bytes}},
                                         [size, base](Page &page, unsigned char *edited, unsigned char *asRead) {
                                             page.SetWidgetParameters(edited, asRead, size, base);
                                         });
}

inline Kind HttpServer()
{
    Kind kind = SectionPage<widget_http_server_settings>(QStringLiteral("HTTP"),
                                                         ServerPanelImages::Http(0x2000, 0xB80, 20, 80), 0xB80, 0x154);
    kind.handWritten = {
        // A refused path its box hides, then its device path typed into another URL.
        {TypeOver(QStringLiteral("txtUrlInput1GetStatus"), QStringLiteral("x")),
         Click(QStringLiteral("chkEnableUrl_Input1GetStatus")),
         TypeOver(QStringLiteral("txtUrlInput2GetStatus"), QStringLiteral("/INPUT/1/GETSTATUS"))},
        // The defaults' empty password, refused, then the server switched off.
        {PressButton(QStringLiteral("btnRestoreDefaults")), Click(QStringLiteral("chkHttpServerEnabled"))},
    };
    kind.fieldsFloor = 18;
    kind.judgedFloor = 7;
    kind.refusedFloor = 3;
    return kind;
}

inline Kind RtspServer()
{
    Kind kind = SectionPage<widget_rtsp_server_settings>(QStringLiteral("RTSP"),
                                                         ServerPanelImages::Rtsp(0x8000, 0x3D00, 16), 0x3D00, 0x16);
    kind.fieldsFloor = 5;
    kind.judgedFloor = 9;
    kind.refusedFloor = 1;
    return kind;
}

// A video door panel's camera at the levels 2, 2 and 2.
inline Kind Camera()
{
    constexpr uint32_t size = 0x8000;
    constexpr uint32_t base = 0x1780;
    QByteArray image = PanelTest::DeviceImage(size, 16, 2, 0, 0);
    eeprom__section_camera_advanced_settings view(PanelTest::Raw(image), size, base);
    view.Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel(2);
    view.Set_AdvancedCameraSettings_OnboardCameraContrastLevel(2);
    view.Set_AdvancedCameraSettings_OnboardCameraSaturationULevel(2);
    view.Set_AdvancedCameraSettings_OnboardCameraSaturationVLevel(2);
    Kind kind = SectionPage<widget_advanced_camera_settings>(QStringLiteral("camera"), image, base, 4);
    kind.fieldsFloor = 3;
    kind.judgedFloor = 12;
    return kind;
}

// The device of AdvancedNetworkImage.
inline Kind AdvancedNetwork()
{
    Kind kind = SectionPage<widget_advanced_network_settings>(
        QStringLiteral("advanced network"), AdvancedNetworkImage::Image(), AdvancedNetworkImage::Base, 0x12);
    kind.fieldsFloor = 3;
    kind.judgedFloor = 11;
    return kind;
}

// The base settings panel in the holder its dialog lends it, beside the registry it looks devices up in.
class BasePanelHolder : public QWidget
{
public:
    BasePanelHolder() { (new QVBoxLayout(this))->addWidget(&bench.holder); }

    OptionsBaseBench::Bench bench;
};

// The network fields of the base settings panel of OptionsBaseBench's Pado (firmware 2.1.1, DNS
// editable), offline: its identity is the image's, not the registry's. The device's own buttons
// (Apply, files, update) are its dialog's; its gateway box is never shown. Each field refuses most
// shapes: short sequences end more often with Apply on.
inline Kind BaseNetwork()
{
    const QByteArray image = OptionsBaseBench::Bench().asRead;
    std::vector<ModelImageCheck::Field> section = {{eeprom__base::ADDRESS_GATEWAY_ENABLED, 1}};
    for (const OptionsBaseBench::BaseField &field : OptionsBaseBench::BaseFields)
        section.push_back(field.bytes);
    const auto size = uint32_t(image.size());
    Kind kind = RoundTripPage::MakeKind<BasePanelHolder>(
        QStringLiteral("base settings"), image, section,
        [size](BasePanelHolder &holder, unsigned char *edited, unsigned char *asRead) {
            OptionsBaseBench::Bench &bench = holder.bench;
            bench.panel->SetWidgetParameters(&bench.deviceId, bench.ip, &bench.ipText, edited, asRead, size,
                                             &bench.registry, &bench.holder, nullptr, true);
        });
    kind.ownerButtons = QStringList{QStringLiteral("btnApplyAllChanges"), QStringLiteral("btnLoadDeviceEEPROM_FromFile"),
                         QStringLiteral("btnSaveDeviceEEPROM_ToFile"), QStringLiteral("btnUpdateDevice")};
    kind.fieldsFloor = 7;
    kind.sequences = 96;
    kind.longest = 5;
    kind.judgedFloor = 27;
    return kind;
}

// A Pafe whose common section holds video qualities 1, 2, 3, noise attenuation off, voice
// announcements on with relay messages 1 and 2 and voice language 1, ring tone 1, gains 0 and 2.
inline QByteArray PafeCommonImage()
{
    QByteArray image = PanelTest::DeviceImage(Eeprom_OutdoorPanel__Pafe::EEPROM_SIZE, 25, 1, 0, 0);
    eeprom__section_door_panel_common_settings view(PanelTest::Raw(image), Eeprom_OutdoorPanel__Pafe::EEPROM_SIZE,
                                                    Eeprom_OutdoorPanel__Pafe::BASE_DOOR_PANEL_COMMON);
    view.Set_VideoQuality__ToZqMonitor(1);
    view.Set_VideoQuality__ToLanVoipClient(2);
    view.Set_VideoQuality__ToWanVoipClient(3);
    view.Set_NoiseAttenuation(false);
    view.Set_VoiceAnnunciations(true);
    view.Set_VoiceAnnunciations_Relay1_MessageIdx(1);
    view.Set_VoiceAnnunciations_Relay2_MessageIdx(2);
    view.Set_VoiceAnnunciations_LanguageIdx(1);
    view.Set_RingtoneVolume(1);
    view.Set_MicrophoneGain(0);
    view.Set_LoudspeakerGain(2);
    return image;
}

// The Pava and Pafe common page, whose fields lie in the section's first 0x74 bytes.
inline Kind PavaPafeCommon()
{
    Kind kind = SectionPage<widget_door_panel_common_settings>(
        QStringLiteral("Pava and Pafe common"), PafeCommonImage(), Eeprom_OutdoorPanel__Pafe::BASE_DOOR_PANEL_COMMON, 0x74);
    kind.fieldsFloor = 10;
    kind.judgedFloor = 12;
    return kind;
}

// The keypad door panel's common settings on firmware 2.3.0, which edits them all, in the two models
// its dialog keeps: what the page writes into the model reaches the image at each report.
class PadoPemoCommonHolder : public QWidget
{
public:
    PadoPemoCommonHolder()
    {
        (new QVBoxLayout(this))->addWidget(page);
        connect(page, &widget_door_panel_pado_pemo_common_settings::EepromDoorPanel__CommonParametersChanged, this,
                [this](bool, bool) { std::memcpy(edited, model.Get_EepromImagePointer(), Size); });
    }

    void Load(unsigned char *editedImage, unsigned char *asReadImage)
    {
        edited = editedImage;
        model.Load_EepromImage(editedImage);
        modelAsRead.Load_EepromImage(asReadImage);
        page->SetWidgetParameters(&model, &modelAsRead, Size);
    }

    static QByteArray Image()
    {
        const std::unique_ptr<Eeprom_OutdoorPanel__Pemo> pemo = ModelImageCheck::MakeModel<Eeprom_OutdoorPanel__Pemo>(18, 2, 3, 0);
        pemo->Set_VideoQuality__ToZqMonitor(1);
        pemo->Set_VideoQuality__ToLanVoipClient(2);
        pemo->Set_VideoQuality__ToWanVoipClient(3);
        pemo->Set_RingtoneVolume(1);
        pemo->Set_MicrophoneGain(0);
        pemo->Set_LoudspeakerGain(2);
        pemo->Set_ExternalCameraIsConnected(true);
        pemo->Set_DefaultCameraId(1);
        pemo->Set_BuiltinCameraName("FRONT");
        pemo->Set_ExternalCameraName("GATE CAM");
        pemo->Set_NoiseAttenuation(true);
        pemo->Set_DeviceLanguageIdx(2);
        pemo->Set_VoiceAnnunciations(true);
        pemo->Set_VoiceAnnunciations_Relay1_MessageIdx(2);
        pemo->Set_VoiceAnnunciations_Relay2_MessageIdx(0);
        pemo->Set_VoiceAnnunciations_LanguageIdx(3);
        return ModelImageCheck::Image(*pemo);
    }

    static std::vector<ModelImageCheck::Field> Section()
    {
        using Panel = Eeprom_OutdoorPanel;
        const int name = Panel::CAMERA_NAME_MAX_LENGTH + 1;
        return {{Panel::ADDRESS_VIDEO_QUALITY_ZQ_MONITOR, 3},
                {Panel::ADDRESS_RINGTONE_VOLUME, 1},
                {Panel::ADDRESS_MICROPHONE_GAIN, 1},
                {Panel::ADDRESS_LOUDSPEAKER_GAIN, 1},
                {Panel::ADDRESS_BUILTIN_CAMERA_NAME, name},
                {Panel::ADDRESS_EXTERNAL_CAMERA_NAME, name},
                {Panel::ADDRESS_NOISE_ATTENUATION, 1},
                {Eeprom_OutdoorPanel__Pemo::ADDRESS_DEVICE_LANGUAGE, 1},
                {Panel::ADDRESS_EXTERNAL_CAMERA_CONNECTED, int(Panel::ADDRESS_VOICE_LANGUAGE - Panel::ADDRESS_EXTERNAL_CAMERA_CONNECTED) + 1}};
    }

    static constexpr uint32_t Size = Eeprom_OutdoorPanel__Pemo::EEPROM_SIZE;

private:
    widget_door_panel_pado_pemo_common_settings *page = new widget_door_panel_pado_pemo_common_settings;
    Eeprom_OutdoorPanel__Pemo model;
    Eeprom_OutdoorPanel__Pemo modelAsRead;
    unsigned char *edited = nullptr;
};

inline Kind PadoPemoCommon()
{
    Kind kind = RoundTripPage::MakeKind<PadoPemoCommonHolder>(
        QStringLiteral("Pado and Pemo common"), PadoPemoCommonHolder::Image(), PadoPemoCommonHolder::Section(),
        [](PadoPemoCommonHolder &holder, unsigned char *edited, unsigned char *asRead) { holder.Load(edited, asRead); });
    kind.fieldsFloor = 15;
    kind.judgedFloor = 12;
    return kind;
}

} // namespace RoundTripPages

#endif
