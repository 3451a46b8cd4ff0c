#ifndef ROUND_TRIP_PAGES_H
#define ROUND_TRIP_PAGES_H

#include "advanced_network_image.h"
#include "options_base_bench.h"
#include "round_trip_page.h"
#include "server_panel_images.h"
#include "sip_panel_support.h"
#include "eeprom__section_camera_advanced_settings.h"
#include "widget_advanced_camera_settings.h"
#include "widget_advanced_network_settings.h"
#include "widget_door_panel_sip_call_settings.h"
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
    return kind;
}

inline Kind HttpServer()
{
    Kind kind = RoundTripPage::MakeKind<widget_http_server_settings>(
        QStringLiteral("HTTP"), ServerPanelImages::Http(0x2000, 0xB80, 20, 80), {{0xB80, 0x154}},
        [](widget_http_server_settings &page, unsigned char *edited, unsigned char *asRead) {
            page.SetWidgetParameters(edited, asRead, 0x2000, 0xB80);
        });
    kind.handWritten = {
        // A refused path its box hides, then its device path typed into another URL.
        {TypeOver(QStringLiteral("txtUrlInput1GetStatus"), QStringLiteral("x")),
         Click(QStringLiteral("chkEnableUrl_Input1GetStatus")),
         TypeOver(QStringLiteral("txtUrlInput2GetStatus"), QStringLiteral("/INPUT/1/GETSTATUS"))},
        // The defaults' empty password, refused, then the server switched off.
        {PressButton(QStringLiteral("btnRestoreDefaults")), Click(QStringLiteral("chkHttpServerEnabled"))},
    };
    kind.fieldsFloor = 18;
    return kind;
}

inline Kind RtspServer()
{
    Kind kind = RoundTripPage::MakeKind<widget_rtsp_server_settings>(
        QStringLiteral("RTSP"), ServerPanelImages::Rtsp(0x8000, 0x3D00, 16), {{0x3D00, 0x16}},
        [](widget_rtsp_server_settings &page, unsigned char *edited, unsigned char *asRead) {
            page.SetWidgetParameters(edited, asRead, 0x8000, 0x3D00);
        });
    kind.fieldsFloor = 5;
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
    Kind kind = RoundTripPage::MakeKind<widget_advanced_camera_settings>(
        QStringLiteral("camera"), image, {{base, 4}},
        [](widget_advanced_camera_settings &page, unsigned char *edited, unsigned char *asRead) {
            page.SetWidgetParameters(edited, asRead, size, base);
        });
    kind.fieldsFloor = 3;
    return kind;
}

// The device of AdvancedNetworkImage.
inline Kind AdvancedNetwork()
{
    Kind kind = RoundTripPage::MakeKind<widget_advanced_network_settings>(
        QStringLiteral("advanced network"), AdvancedNetworkImage::Image(), {{AdvancedNetworkImage::Base, 0x12}},
        [](widget_advanced_network_settings &page, unsigned char *edited, unsigned char *asRead) {
            page.SetWidgetParameters(edited, asRead, AdvancedNetworkImage::Size, AdvancedNetworkImage::Base);
        });
    kind.fieldsFloor = 3;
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
    return kind;
}

// A flat's or button's SIP call as its owner stores it: the call type, then the target's characters.
namespace SipCallRecord {
constexpr int TargetSize = 128;
constexpr int Size = 1 + TargetSize;

inline QByteArray Of(uint8_t type, const QByteArray &target)
{
    QByteArray record(Size, '\0');
    record[0] = char(type);
    record.replace(1, target.size(), target);
    return record;
}

inline QString Target(const unsigned char *record)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(record + 1), int(qstrnlen(reinterpret_cast<const char *>(record + 1), TargetSize)));
}

inline void Store(unsigned char *record, uint8_t type, const QString &target)
{
    std::memset(record, 0, Size);
    record[0] = type;
    const QByteArray text = target.toLatin1().left(TargetSize - 1);
    std::memcpy(record + 1, text.constData(), size_t(text.size()));
}
} // namespace SipCallRecord

// The SIP call of a flat or button, shown from its owner's record; the owner stores every call the
// page reports.
inline Kind SipCall(const QString &name, uint8_t type, const QByteArray &target, bool directCallSupported)
{
    Kind kind = RoundTripPage::MakeKind<widget_door_panel_sip_call_settings>(
        QStringLiteral("SIP call(%1)").arg(name), SipCallRecord::Of(type, target), {{0, SipCallRecord::Size}},
        [directCallSupported](widget_door_panel_sip_call_settings &page, unsigned char *edited, unsigned char *) {
            QObject::connect(&page, &widget_door_panel_sip_call_settings::ButtonOrApt__SipCall_ParametersChanged,
                             &page, [edited](uint8_t reported, const QString &text) {
                                 SipCallRecord::Store(edited, reported, text);
                             });
            page.UpdateWidget(true, directCallSupported, 0, edited[0], SipCallRecord::Target(edited));
        });
    kind.ownerStoresEveryReport = true;
    kind.fieldsFloor = 2;
    return kind;
}

} // namespace RoundTripPages

#endif
