/*
 * Builds the expected image of a door-panel target after a copy, for tests to compare with what
 * the simulator reads back. Both images are loaded into objects of the panel's model class, the
 * chosen groups are moved value by value through the section getters and setters, and the target
 * object is turned back into bytes. copyField and its macro move one value, converting text to a
 * number where a setter takes an integer. Section helpers bundle the fields of one choice, and
 * firmwareAtLeast gates groups on a version. The per-model functions pick helpers from the choice
 * flags, submodels and firmware.
 */
#ifndef COPY_EXPECTED_IMAGES_H
#define COPY_EXPECTED_IMAGES_H

#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "form_copy_device_setting_choice.h"
#include "genlib_cascadeflats.h"
#include "genlib_ipaddress.h"
#include "genlib_versions.h"

#include <QByteArray>
#include <QStringList>
#include <cstring>
#include <memory>
#include <type_traits>

// What a door-panel target should hold after a copy, written out from the door panels' copy rules
// field by field: each function takes the source's and the target's images as the simulator held
// them before the copy and gives the target's image after it.
namespace CopyExpected {

using C = CopyDeviceChoice;

template <class Model>
std::unique_ptr<Model> modelOf(const QByteArray &image)
{
    // A fresh model object; bytes past a short image keep whatever the model's construction left
    // there.
    auto model = std::make_unique<Model>();
    // Copies at most EEPROM_SIZE bytes, so a longer dump from the simulator is cut to the model's
    // image.
    std::memcpy(model->Get_EepromImagePointer(), image.constData(), size_t(qMin<int>(image.size(), Model::EEPROM_SIZE)));
    return model;
}

template <class Model>
QByteArray bytesOf(Model &model)
{
    // Always exactly EEPROM_SIZE bytes, whatever size the image passed to modelOf had.
    return QByteArray(reinterpret_cast<const char *>(model.Get_EepromImagePointer()), int(Model::EEPROM_SIZE));
}

template <class To, class From>
To asSetterValue(const From &value)
{
    // A getter that returns text and a setter that takes a non-bool integer meet here, for example
    // "5060" becomes 5060; QString::toUInt gives 0 for text that is not a number. Every other pair
    // is converted directly.
    if constexpr (std::is_same<From, QString>::value && std::is_integral<To>::value && !std::is_same<To, bool>::value)
        return To(value.toUInt());
    else
        return To(value);
}

// The setter's parameter type is decayed, so a setter taking const QString & receives a plain
// QString converted from the getter's result.
template <class Model, class Getter, class Value, class Setter, class Argument>
void copyField(Model &s, Model &t, Value (Getter::*get)() const, void (Setter::*set)(Argument))
{
    (t.*set)(asSetterValue<std::decay_t<Argument>>((s.*get)()));
}

// One field from source to target.
#define COPY_FIELD(SECTION, NAME) copyField(s, t, &SECTION::Get_##NAME, &SECTION::Set_##NAME)

// Reads the image's own firmware version, not the one the registry holds.
template <class Model>
bool firmwareAtLeast(Model &image, int major, int minor, int patch, bool withPatch = true)
{
    unsigned char version[3];
    image.Get_BaseSettings__FirmwareVersion(version);
    // The version array holds the patch at index 0 and the major at index 2, hence the reversed
    // order; withPatch is passed through unchanged.
    return GENLIB__IsFirmwareVersionAtLeast(version[2], version[1], version[0], uint8_t(major), uint8_t(minor),
                                            uint8_t(patch), withPatch);
}

// Mask, DNS servers and gateway only; the target keeps its own IP address and device ID.
template <class Model>
void network(Model &s, Model &t)
{
    COPY_FIELD(eeprom__base, BaseSettings__SubnetMask_Str);
    COPY_FIELD(eeprom__base, BaseSettings__Dns1_Str);
    COPY_FIELD(eeprom__base, BaseSettings__Dns2_Str);
    COPY_FIELD(eeprom__base, BaseSettings__GatewayIpEnabled);
    COPY_FIELD(eeprom__base, BaseSettings__GatewayIp_Str);
}

template <class Model>
void networkAdvanced(Model &s, Model &t)
{
    using N = eeprom__section_network_advanced_settings;
    COPY_FIELD(N, NetworkAdvancedSettings__EsdProtectionForPhyEnabled);
    COPY_FIELD(N, NetworkAdvancedSettings__KeepAliveDeviceToPingIp);
    COPY_FIELD(N, NetworkAdvancedSettings__KeepAliveMode);
    COPY_FIELD(N, NetworkAdvancedSettings__TimeOut1Value);
    COPY_FIELD(N, NetworkAdvancedSettings__TimeOut2Value);
    COPY_FIELD(N, NetworkAdvancedSettings__TimeOut3Value);
}

template <class Model>
void http(Model &s, Model &t)
{
    using H = eeprom__section_http_server_settings;
    COPY_FIELD(H, HttpServerSettings__AuthenticationEnabled);
    COPY_FIELD(H, HttpServerSettings__Password);
    COPY_FIELD(H, HttpServerSettings__Username);
    COPY_FIELD(H, HttpServerSettings__ListenPort);
    COPY_FIELD(H, HttpServerSettings__FlagsMask);
    COPY_FIELD(H, HttpServerSettings__AutoRefreshTimeoutInSeconds);
    COPY_FIELD(H, HttpServerSettings__Enabled);
    COPY_FIELD(H, HttpServerSettings__Input1GetStatusUrl);
    COPY_FIELD(H, HttpServerSettings__Input2GetStatusUrl);
    COPY_FIELD(H, HttpServerSettings__Relay1GetStatusUrl);
    COPY_FIELD(H, HttpServerSettings__Relay1TrigUrl);
    COPY_FIELD(H, HttpServerSettings__Relay2GetStatusUrl);
    COPY_FIELD(H, HttpServerSettings__Relay2TrigUrl);
}

template <class Model>
void rtsp(Model &s, Model &t)
{
    using R = eeprom__section_rtsp_server_settings;
    COPY_FIELD(R, RtspServerSettings__PayloadType);
    COPY_FIELD(R, RtspServerSettings__KeepAliveIsEnabled);
    COPY_FIELD(R, RtspServerSettings__KeepAliveTimeout);
    COPY_FIELD(R, RtspServerSettings__ListenPort);
    COPY_FIELD(R, RtspServerSettings__LocalRtpPort1);
    COPY_FIELD(R, RtspServerSettings__LocalRtpPort2);
    COPY_FIELD(R, RtspServerSettings__Enabled);
}

template <class Model>
void codec(Model &s, Model &t, bool withH264)
{
    using K = eeprom__section_sip_settings_codec;
    // Zeroed so the slots past the count the getter reports stay zero when written to the target.
    unsigned char codes[4] = {};
    int count = 0;
    s.Get_SipSettingsCodec__EnabledVideoCodecs(codes, &count);
    t.Set_SipSettingsCodec__EnabledVideoCodecs(codes, count);
    COPY_FIELD(K, SipSettingsCodec__H263P_Payload_Type);
    COPY_FIELD(K, SipSettingsCodec__H263VideoFrameSize);
    // Only pafe asks for the H264 fields.
    if (withH264) {
        COPY_FIELD(K, SipSettingsCodec__H264_Payload_Type);
        COPY_FIELD(K, SipSettingsCodec__H264VideoFrameSize);
    }
}

// DTMF and SIP client, then the account rule.
template <class Model>
void sipClient(Model &s, Model &t)
{
    using D = eeprom__section_sip_settings_dtmf;
    using S = eeprom__section_sip_settings;
    // The DTMF codes and the SIP client's servers and ports; the user ID, password and enabled
    // flag are set by sipAccountOff in the callers.
    COPY_FIELD(D, SipSettingsDtmf__Relay1Code);
    COPY_FIELD(D, SipSettingsDtmf__Relay2Code);
    COPY_FIELD(D, SipSettingsDtmf__Rfc2833Enabled);
    COPY_FIELD(D, SipSettingsDtmf__SipInfoEnabled);
    COPY_FIELD(D, SipSettingsDtmf__SwitchCameraCode);
    COPY_FIELD(S, SipSettings__Domain);
    COPY_FIELD(S, SipSettings__LocalRtpAudioPort);
    COPY_FIELD(S, SipSettings__LocalRtpVideoPort);
    COPY_FIELD(S, SipSettings__LocalSipPort);
    COPY_FIELD(S, SipSettings__ProxyUrl);
    COPY_FIELD(S, SipSettings__RegisterExpireTimeInMinutes);
    COPY_FIELD(S, SipSettings__ServerIpAddress_Str);
    COPY_FIELD(S, SipSettings__ServerListenPort);
    COPY_FIELD(S, SipSettings__ServerUrl);
    COPY_FIELD(S, SipSettings__AuthorizationName);
}

template <class Model>
void sipAccountOff(Model &t)
{
    // Off, with no byte of the user ID (0x88 bytes) or the password (0x88 bytes) left.
    t.Set_SipSettings__ClientIsEnabled(false);
    // Clearing starts at the SIP section's base, so the user ID and password are taken to open
    // that section: 0x88 + 0x88 = 0x110 bytes.
    std::memset(t.Get_EepromImagePointer() + Model::BASE_SIP, 0, 0x110);
}

template <class Model>
void perButtonSipCalls(Model &s, Model &t)
{
    // A raw byte range from 0x1920 up to 0x2420, 0xB00 bytes, copied whole without the model's
    // accessors; pemo does not use it.
    std::memcpy(t.Get_EepromImagePointer() + 0x1920, s.Get_EepromImagePointer() + 0x1920, 0x2420 - 0x1920);
}

// The remote link of a relay stays when it names the target itself.
template <class Model>
void relayLink(Model &s, Model &t, const QString &targetIp, int relay)
{
    using O = eeprom__section_outputs_settings;
    const bool one = relay == 1;
    const uint16_t sourceId = one ? s.O::Get_OutputsSettings__Relay1_RemoteDeviceToTrigId()
                                  : s.O::Get_OutputsSettings__Relay2_RemoteDeviceToTrigId();
    const QString targetLink = one ? t.O::Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp_Str()
                                   : t.O::Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp_Str();
    if (targetLink == targetIp || t.Get_BaseSettings__DeviceID() == sourceId)
        return;
    unsigned char ip[4];
    // The link's IP is taken from the source as text and written to the target as four bytes.
    GENLIB__IpAddressStringToBytes(one ? s.O::Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp_Str()
                                       : s.O::Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp_Str(),
                                   ip);
    // ID, IP and the remote relay number move together, so the target never holds a half-copied
    // link.
    if (one) {
        t.O::Set_OutputsSettings__Relay1_RemoteDeviceToTrigId(sourceId);
        t.O::Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp(ip);
        t.O::Set_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId(s.O::Get_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId());
    } else {
        t.O::Set_OutputsSettings__Relay2_RemoteDeviceToTrigId(sourceId);
        t.O::Set_OutputsSettings__Relay2_RemoteDeviceToTrigIp(ip);
        t.O::Set_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId(s.O::Get_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId());
    }
}

template <class Model>
void relays(Model &s, Model &t, const QString &targetIp)
{
    using O = eeprom__section_outputs_settings;
    COPY_FIELD(O, OutputsSettings__CloseCallingAfterRelayActivationTime);
    COPY_FIELD(O, OutputsSettings__Relay1_ClosingTime);
    COPY_FIELD(O, OutputsSettings__Relay1_IsRemotized);
    COPY_FIELD(O, OutputsSettings__Relay1_Mode);
    COPY_FIELD(O, OutputsSettings__Relay1_Name);
    COPY_FIELD(O, OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses);
    // Relay 1's link is decided after its own fields, with the same target IP as relay 2.
    relayLink(s, t, targetIp, 1);
    COPY_FIELD(O, OutputsSettings__Relay2_ClosingTime);
    COPY_FIELD(O, OutputsSettings__Relay2_IsRemotized);
    COPY_FIELD(O, OutputsSettings__Relay2_Mode);
    COPY_FIELD(O, OutputsSettings__Relay2_Name);
    COPY_FIELD(O, OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses);
    relayLink(s, t, targetIp, 2);
}

template <class Model>
void inputs(Model &s, Model &t)
{
    // Both inputs' names first, then both modes; Get_InputSettings gives a section object per
    // input index.
    for (int input = 0; input < 2; ++input)
        t.Get_InputSettings(input)->Set_InputSettings__Name(s.Get_InputSettings(input)->Get_InputSettings__Name());
    for (int input = 0; input < 2; ++input)
        t.Get_InputSettings(input)->Set_InputSettings__Mode(s.Get_InputSettings(input)->Get_InputSettings__Mode());
}

template <class Model>
void onboardCamera(Model &s, Model &t)
{
    using A = eeprom__section_camera_advanced_settings;
    COPY_FIELD(A, AdvancedCameraSettings_OnboardCameraBrightnessLevel);
    COPY_FIELD(A, AdvancedCameraSettings_OnboardCameraContrastLevel);
    COPY_FIELD(A, AdvancedCameraSettings_OnboardCameraSaturationULevel);
    COPY_FIELD(A, AdvancedCameraSettings_OnboardCameraSaturationVLevel);
}

// The call table whole, then the cascade records of the buttons with calls (at most 44 of them).
template <class Model>
void buttons(Model &s, Model &t, int sourceButtons, bool withCascade)
{
    // The whole call table of 44 rows of 97 bytes, 4268 bytes from 0x480, goes over whatever the
    // source's button count is.
    std::memcpy(t.Get_EepromImagePointer() + 0x480, s.Get_EepromImagePointer() + 0x480, 44 * 97);
    if (!withCascade)
        return;
    const unsigned char *from = s.Get_Cascade();
    unsigned char *to = t.Get_Cascade();
    // Only buttons within both the source's count and the 44 rows are visited; pafe and pava pass
    // 44.
    for (int button = 0; button < qMin(sourceButtons, 44); ++button) {
        // Byte 96 of a call row being zero means the button has no calls, so its cascade record
        // stays the target's. For button 5 that byte sits at 0x480 + 5 * 97 + 96 = 0x6C5.
        if (s.Get_EepromImagePointer()[0x480 + button * 97 + 96] == 0)
            continue;
        // Cascade records are 68 bytes each; byte 3 is always copied for a button with calls, for
        // button 5 at 5 * 68 + 3 = 343.
        to[button * 68 + 3] = from[button * 68 + 3];
        const quint8 kind = GENLIB__CascadeFlat_GetType(from, quint32(button));
        // The 64 bytes from offset 4 follow only for cascade types 1 and 2, as
        // GENLIB__CascadeFlat_GetType reads them from the source record.
        if (kind == 1 || kind == 2)
            std::memcpy(to + button * 68 + 4, from + button * 68 + 4, 64);
    }
}

template <class Model>
void rfidReader(Model &s, Model &t)
{
    using F = eeprom__section_rfid_reader_settings;
    // Only the enabled flag and the key length; the users and tags are left to the caller, which
    // reports readerCopied.
    COPY_FIELD(F, RfidReaderSettings__Enabled);
    COPY_FIELD(F, RfidReaderSettings__NumberOfBytesPerKey);
}

// Door-panel common section: levels and others of the Pafe and the Pava.
template <class Model>
void commonLevels(Model &s, Model &t)
{
    using D = eeprom__section_door_panel_common_settings;
    COPY_FIELD(D, MicrophoneGain);
    COPY_FIELD(D, LoudspeakerGain);
    COPY_FIELD(D, RingtoneVolume);
    // The ringing time is copied by a direct call rather than through the macro.
    t.Set_RingingMaxTime(s.Get_RingingMaxTime());
}

template <class Model>
void commonOthers(Model &s, Model &t)
{
    using D = eeprom__section_door_panel_common_settings;
    COPY_FIELD(D, NoiseAttenuation);
    // The advanced network fields travel with the Others choice, between the noise setting and the
    // voice messages.
    networkAdvanced(s, t);
    COPY_FIELD(D, VoiceAnnunciations);
    COPY_FIELD(D, VoiceAnnunciations_Relay1_MessageIdx);
    COPY_FIELD(D, VoiceAnnunciations_Relay2_MessageIdx);
    COPY_FIELD(D, VoiceAnnunciations_LanguageIdx);
}

template <class Model>
void outdoorVideo(Model &s, Model &t)
{
    using P = Eeprom_OutdoorPanel;
    COPY_FIELD(P, VideoQuality__ToLanVoipClient);
    COPY_FIELD(P, VideoQuality__ToZqMonitor);
    COPY_FIELD(P, VideoQuality__ToWanVoipClient);
}

template <class Model>
void outdoorLevels(Model &s, Model &t)
{
    using P = Eeprom_OutdoorPanel;
    COPY_FIELD(P, MicrophoneGain);
    COPY_FIELD(P, LoudspeakerGain);
    COPY_FIELD(P, RingtoneVolume);
    COPY_FIELD(P, RingingMaxTime);
}

template <class Model>
void outdoorCamera(Model &s, Model &t)
{
    using P = Eeprom_OutdoorPanel;
    COPY_FIELD(P, DefaultCameraId);
    COPY_FIELD(P, ExternalCameraIsConnected);
    COPY_FIELD(P, BuiltinCameraName);
    COPY_FIELD(P, ExternalCameraName);
    onboardCamera(s, t);
}

template <class Model>
void outdoorOthers(Model &s, Model &t)
{
    using P = Eeprom_OutdoorPanel;
    COPY_FIELD(P, NoiseAttenuation);
    // Unlike commonOthers this copies no language index; pado and pemo add it themselves behind a
    // firmware check.
    networkAdvanced(s, t);
    COPY_FIELD(P, VoiceAnnunciations);
    COPY_FIELD(P, VoiceAnnunciations_Relay1_MessageIdx);
    COPY_FIELD(P, VoiceAnnunciations_Relay2_MessageIdx);
}

// The target's image after a Pado copy; readerCopied tells whether the users and tags may follow.
inline QByteArray pado(const QByteArray &source, const QByteArray &target, const QString &targetIp,
                       const CopyDeviceChoice &c, bool *readerCopied, bool *inputsCopied)
{
    auto sm = modelOf<Eeprom_OutdoorPanel__Pado>(source);
    auto tm = modelOf<Eeprom_OutdoorPanel__Pado>(target);
    Eeprom_OutdoorPanel__Pado &s = *sm;
    Eeprom_OutdoorPanel__Pado &t = *tm;
    // The network settings are copied whatever the choice holds.
    network(s, t);
    if (c.IsChosen(C::Pado_VideoQuality))
        outdoorVideo(s, t);
    if (c.IsChosen(C::Pado_Levels))
        outdoorLevels(s, t);
    if (c.IsChosen(C::Pado_CameraSettings))
        outdoorCamera(s, t);
    if (c.IsChosen(C::Pado_Others)) {
        outdoorOthers(s, t);
        // The language index depends on the source's firmware, checked with withPatch false.
        if (firmwareAtLeast(s, 2, 3, 0, false))
            t.Set_VoiceAnnunciations_LanguageIdx(s.Get_VoiceAnnunciations_LanguageIdx());
    }
    // The cascade records follow the call table only when the target runs 2.1.2 or later; the
    // source's own button count bounds them.
    if (c.IsChosen(C::Pado_Buttons))
        buttons(s, t, s.Get_NumberOfButtons(), firmwareAtLeast(t, 2, 1, 2));
    *readerCopied = t.Is_SubmodelCodeHigh() && s.Is_SubmodelCodeHigh() && firmwareAtLeast(t, 2, 2, 0);
    // Reader settings need a high submodel code on both panels and target firmware 2.2.0 or later,
    // and are not tied to any choice flag.
    if (*readerCopied)
        rfidReader(s, t);
    *inputsCopied = c.IsChosen(C::Pado_IO) && firmwareAtLeast(t, 2, 4, 0);
    // Relays follow the IO choice on any firmware, while the inputs also need the target at 2.4.0,
    // the same rule inputsCopied reports.
    if (c.IsChosen(C::Pado_IO)) {
        relays(s, t, targetIp);
        if (*inputsCopied)
            inputs(s, t);
    }
    if (c.IsChosen(C::Pado_HTTP) && firmwareAtLeast(t, 2, 2, 0))
        http(s, t);
    // The SIP group needs target firmware 2.1.2; the target's account is then switched off and
    // cleared after the copied fields.
    if (c.IsChosen(C::Pado_SIPSettings) && firmwareAtLeast(t, 2, 1, 2)) {
        codec(s, t, false);
        sipClient(s, t);
        perButtonSipCalls(s, t);
        sipAccountOff(t);
    }
    if (c.IsChosen(C::Pado_RTSP) && firmwareAtLeast(t, 2, 2, 0))
        rtsp(s, t);
    // Choices that fail their firmware check leave the target's bytes as they were.
    return bytesOf(t);
}

inline QByteArray pafe(const QByteArray &source, const QByteArray &target, const QString &targetIp,
                       const CopyDeviceChoice &c, bool *readerCopied)
{
    auto sm = modelOf<Eeprom_OutdoorPanel__Pafe>(source);
    auto tm = modelOf<Eeprom_OutdoorPanel__Pafe>(target);
    Eeprom_OutdoorPanel__Pafe &s = *sm;
    Eeprom_OutdoorPanel__Pafe &t = *tm;
    using D = eeprom__section_door_panel_common_settings;
    network(s, t);
    // The pafe takes its video quality from the door-panel common section instead of the outdoor
    // panel fields.
    if (c.IsChosen(C::Pafe_VideoQuality)) {
        COPY_FIELD(D, VideoQuality__ToLanVoipClient);
        COPY_FIELD(D, VideoQuality__ToZqMonitor);
        COPY_FIELD(D, VideoQuality__ToWanVoipClient);
    }
    if (c.IsChosen(C::Pafe_Levels))
        commonLevels(s, t);
    if (c.IsChosen(C::Pafe_CameraSettings))
        onboardCamera(s, t);
    if (c.IsChosen(C::Pafe_Others))
        commonOthers(s, t);
    // Every one of the 44 rows is visited and cascade records are always copied, with no firmware
    // check.
    if (c.IsChosen(C::Pafe_Buttons))
        buttons(s, t, 44, true);
    *readerCopied = t.Is_SubmodelCodeHigh() && s.Is_SubmodelCodeHigh();
    // Only the submodel codes decide here; no firmware check applies.
    if (*readerCopied)
        rfidReader(s, t);
    if (c.IsChosen(C::Pafe_IO)) {
        relays(s, t, targetIp);
        inputs(s, t);
    }
    if (c.IsChosen(C::Pafe_HTTP))
        http(s, t);
    if (c.IsChosen(C::Pafe_SIPSettings)) {
        // The pafe is the only model whose codec copy includes the H264 fields.
        codec(s, t, true);
        sipClient(s, t);
        perButtonSipCalls(s, t);
        sipAccountOff(t);
    }
    if (c.IsChosen(C::Pafe_RTSP))
        rtsp(s, t);
    return bytesOf(t);
}

inline QByteArray pava(const QByteArray &source, const QByteArray &target, const QString &targetIp,
                       const CopyDeviceChoice &c, bool *readerCopied)
{
    auto sm = modelOf<Eeprom_OutdoorPanel__Pava>(source);
    auto tm = modelOf<Eeprom_OutdoorPanel__Pava>(target);
    Eeprom_OutdoorPanel__Pava &s = *sm;
    Eeprom_OutdoorPanel__Pava &t = *tm;
    // The pava has no video-quality, camera, codec or RTSP choices in these rules.
    network(s, t);
    if (c.IsChosen(C::Pava_Levels))
        commonLevels(s, t);
    if (c.IsChosen(C::Pava_Others))
        commonOthers(s, t);
    if (c.IsChosen(C::Pava_Buttons))
        buttons(s, t, 44, true);
    *readerCopied = t.Is_SubmodelCodeHigh() && s.Is_SubmodelCodeHigh();
    if (*readerCopied)
        rfidReader(s, t);
    if (c.IsChosen(C::Pava_IO)) {
        relays(s, t, targetIp);
        inputs(s, t);
    }
    if (c.IsChosen(C::Pava_HTTP))
        http(s, t);
    // SIP without codecs: client fields, per-button calls, then the cleared account.
    if (c.IsChosen(C::Pava_SIPSettings)) {
        sipClient(s, t);
        perButtonSipCalls(s, t);
        sipAccountOff(t);
    }
    return bytesOf(t);
}

inline QByteArray pemo(const QByteArray &source, const QByteArray &target, const QString &targetIp,
                       const CopyDeviceChoice &c)
{
    auto sm = modelOf<Eeprom_OutdoorPanel__Pemo>(source);
    auto tm = modelOf<Eeprom_OutdoorPanel__Pemo>(target);
    Eeprom_OutdoorPanel__Pemo &s = *sm;
    Eeprom_OutdoorPanel__Pemo &t = *tm;
    using P = Eeprom_OutdoorPanel__Pemo;
    using W = eeprom__section_wiegand_settings;
    // Every firmware check below reads the source's version, not the target's.
    network(s, t);
    if (c.IsChosen(C::PemoV_VideoQuality))
        outdoorVideo(s, t);
    if (c.IsChosen(C::PemoV_Levels))
        outdoorLevels(s, t);
    if (c.IsChosen(C::PemoV_CameraSettings))
        outdoorCamera(s, t);
    if (c.IsChosen(C::PemoV_HomeScreen)) {
        COPY_FIELD(P, HomeScreenText1);
        COPY_FIELD(P, HomeScreenText1_Size);
        COPY_FIELD(P, HomeScreenText2);
        COPY_FIELD(P, HomeScreenText2_Size);
        COPY_FIELD(P, HomeScreenText3);
        COPY_FIELD(P, HomeScreenText3_Size);
    }
    if (c.IsChosen(C::PemoV_Others)) {
        outdoorOthers(s, t);
        COPY_FIELD(P, BellButton_AptIdToCall);
        // Language, voice language and the enter button's apartment follow only from a source at
        // 2.3.0 or later, patch ignored.
        if (firmwareAtLeast(s, 2, 3, 0, false)) {
            COPY_FIELD(P, DeviceLanguageIdx);
            COPY_FIELD(P, VoiceAnnunciations_LanguageIdx);
            COPY_FIELD(P, EnterButton_AptIdToCall);
        }
    }
    // Wiegand settings need the choice and a source at 2.4.0 or later.
    if (c.IsChosen(C::PemoV_Wiegand) && firmwareAtLeast(s, 2, 4, 0)) {
        COPY_FIELD(W, WiegandSettings__Enabled);
        COPY_FIELD(W, WiegandSettings__BitsToSend);
        COPY_FIELD(W, WiegandSettings__DistanceBetweenPulses);
        COPY_FIELD(W, WiegandSettings__PulseLength);
        COPY_FIELD(W, WiegandSettings__KeyLength);
        COPY_FIELD(W, WiegandSettings__LocalRelayToTrigID);
    }
    if (c.IsChosen(C::PemoV_IO)) {
        relays(s, t, targetIp);
        // Relays follow the IO choice alone; the inputs also need the source at 2.4.0.
        if (firmwareAtLeast(s, 2, 4, 0))
            inputs(s, t);
    }
    if (c.IsChosen(C::PemoV_HTTP) && firmwareAtLeast(s, 2, 2, 0))
        http(s, t);
    // The pemo has no per-button SIP range, so only the codec, the client fields and the cleared
    // account apply.
    if (c.IsChosen(C::PemoV_SIPSettings) && firmwareAtLeast(s, 2, 1, 2)) {
        codec(s, t, false);
        sipClient(s, t);
        sipAccountOff(t);
    }
    if (c.IsChosen(C::PemoV_RTSP) && firmwareAtLeast(s, 2, 2, 0))
        rtsp(s, t);
    return bytesOf(t);
}

#undef COPY_FIELD

} // namespace CopyExpected

#endif
