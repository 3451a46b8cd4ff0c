/*
 * Builds CopyFieldTable lists for the settings sections that several device models share. Each
 * function returns a new table whose rows, applied to a CopyPair, read the source image and write
 * the target in the order they were added. Most rows are getter and setter pairs, which the table
 * turns from decimal text into a number where the setter needs one. A few rows are rules written
 * out by hand, for values passed through buffers or for values that depend on the target. Because
 * section member pointers are called on Model, Model must derive from every section a list names.
 * Callers append these lists into a model's table, so the order here becomes the order of writes.
 */
#ifndef COPYCOMMONROWS_H
#define COPYCOMMONROWS_H

#include "CopyFieldTable.h"
#include "Eeprom_OutdoorPanel.h"
#include "eeprom__section_camera_advanced_settings.h"
#include "eeprom__base.h"
#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_input_settings.h"
#include "eeprom__section_network_advanced_settings.h"
#include "eeprom__section_outputs_settings.h"
#include "eeprom__section_rtsp_server_settings.h"
#include "eeprom__section_sip_settings.h"
#include "eeprom__section_sip_settings_codec.h"
#include "eeprom__section_sip_settings_dtmf.h"
#include "genlib_ipaddress.h"

// Lists of settings that several models copy the same way, over sections every such model has.

// Subnet mask, DNS servers and gateway: always taken from the source; the address stays.
template <class Model>
CopyFieldTable<Model> CopyNetworkRows()
{
    using B = eeprom__base;
    CopyFieldTable<Model> rows;
    rows.field(&B::Get_BaseSettings__SubnetMask_Str, &B::Set_BaseSettings__SubnetMask_Str)
        .field(&B::Get_BaseSettings__Dns1_Str, &B::Set_BaseSettings__Dns1_Str)
        .field(&B::Get_BaseSettings__Dns2_Str, &B::Set_BaseSettings__Dns2_Str)
        .field(&B::Get_BaseSettings__GatewayIpEnabled, &B::Set_BaseSettings__GatewayIpEnabled)
        .field(&B::Get_BaseSettings__GatewayIp_Str, &B::Set_BaseSettings__GatewayIp_Str);
    return rows;
}

// The keep-alive mode, ping target, three timeouts and ESD switch. CopyOutdoorPanelOtherRows also
// appends this list, so a change here reaches those door panels too.
template <class Model>
CopyFieldTable<Model> CopyNetworkAdvancedRows()
{
    using N = eeprom__section_network_advanced_settings;
    CopyFieldTable<Model> rows;
    rows.field(&N::Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled,
               &N::Set_NetworkAdvancedSettings__EsdProtectionForPhyEnabled)
        .field(&N::Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp,
               &N::Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp)
        .field(&N::Get_NetworkAdvancedSettings__KeepAliveMode, &N::Set_NetworkAdvancedSettings__KeepAliveMode)
        .field(&N::Get_NetworkAdvancedSettings__TimeOut1Value, &N::Set_NetworkAdvancedSettings__TimeOut1Value)
        .field(&N::Get_NetworkAdvancedSettings__TimeOut2Value, &N::Set_NetworkAdvancedSettings__TimeOut2Value)
        .field(&N::Get_NetworkAdvancedSettings__TimeOut3Value, &N::Set_NetworkAdvancedSettings__TimeOut3Value);
    return rows;
}

// The HTTP username and password go from the source to the target as they stand, unlike the SIP
// user ID and password, which AppendSipAccountRule empties. The enabled switch is written after
// the port, the credentials and every status and trigger URL.
template <class Model>
CopyFieldTable<Model> CopyHttpServerRows()
{
    using H = eeprom__section_http_server_settings;
    CopyFieldTable<Model> rows;
    rows.field(&H::Get_HttpServerSettings__AuthenticationEnabled, &H::Set_HttpServerSettings__AuthenticationEnabled)
        .field(&H::Get_HttpServerSettings__Password, &H::Set_HttpServerSettings__Password)
        .field(&H::Get_HttpServerSettings__Username, &H::Set_HttpServerSettings__Username)
        .field(&H::Get_HttpServerSettings__ListenPort, &H::Set_HttpServerSettings__ListenPort)
        .field(&H::Get_HttpServerSettings__FlagsMask, &H::Set_HttpServerSettings__FlagsMask)
        .field(&H::Get_HttpServerSettings__AutoRefreshTimeoutInSeconds,
               &H::Set_HttpServerSettings__AutoRefreshTimeoutInSeconds)
        .field(&H::Get_HttpServerSettings__Enabled, &H::Set_HttpServerSettings__Enabled)
        .field(&H::Get_HttpServerSettings__Input1GetStatusUrl, &H::Set_HttpServerSettings__Input1GetStatusUrl)
        .field(&H::Get_HttpServerSettings__Input2GetStatusUrl, &H::Set_HttpServerSettings__Input2GetStatusUrl)
        .field(&H::Get_HttpServerSettings__Relay1GetStatusUrl, &H::Set_HttpServerSettings__Relay1GetStatusUrl)
        .field(&H::Get_HttpServerSettings__Relay1TrigUrl, &H::Set_HttpServerSettings__Relay1TrigUrl)
        .field(&H::Get_HttpServerSettings__Relay2GetStatusUrl, &H::Set_HttpServerSettings__Relay2GetStatusUrl)
        .field(&H::Get_HttpServerSettings__Relay2TrigUrl, &H::Set_HttpServerSettings__Relay2TrigUrl);
    return rows;
}

// Writes the RTSP payload type, the keep-alive, the listen port and both local RTP ports, then the
// enabled switch last.
template <class Model>
CopyFieldTable<Model> CopyRtspServerRows()
{
    using R = eeprom__section_rtsp_server_settings;
    CopyFieldTable<Model> rows;
    rows.field(&R::Get_RtspServerSettings__PayloadType, &R::Set_RtspServerSettings__PayloadType)
        .field(&R::Get_RtspServerSettings__KeepAliveIsEnabled, &R::Set_RtspServerSettings__KeepAliveIsEnabled)
        .field(&R::Get_RtspServerSettings__KeepAliveTimeout, &R::Set_RtspServerSettings__KeepAliveTimeout)
        .field(&R::Get_RtspServerSettings__ListenPort, &R::Set_RtspServerSettings__ListenPort)
        .field(&R::Get_RtspServerSettings__LocalRtpPort1, &R::Set_RtspServerSettings__LocalRtpPort1)
        .field(&R::Get_RtspServerSettings__LocalRtpPort2, &R::Set_RtspServerSettings__LocalRtpPort2)
        .field(&R::Get_RtspServerSettings__Enabled, &R::Set_RtspServerSettings__Enabled);
    return rows;
}

// The enabled video codecs with the H263 fields; the H264 fields only where asked.
template <class Model>
CopyFieldTable<Model> CopyVideoCodecRows(bool withH264)
{
    using C = eeprom__section_sip_settings_codec;
    CopyFieldTable<Model> rows;
    // The enabled codec list comes through a buffer and a count rather than a return value, so a
    // rule fetches it into a zeroed four-byte array and passes both array and count to the
    // target's setter.
    rows.rule([](CopyPair<Model> &pair) {
            unsigned char codes[4] = {};
            int count = 0;
            pair.source.Get_SipSettingsCodec__EnabledVideoCodecs(codes, &count);
            pair.target.Set_SipSettingsCodec__EnabledVideoCodecs(codes, count);
        })
        .field(&C::Get_SipSettingsCodec__H263P_Payload_Type, &C::Set_SipSettingsCodec__H263P_Payload_Type)
        .field(&C::Get_SipSettingsCodec__H263VideoFrameSize, &C::Set_SipSettingsCodec__H263VideoFrameSize);
    // When withH264 is false, the target keeps its own H264 payload type and frame size.
    if (withH264)
        rows.field(&C::Get_SipSettingsCodec__H264_Payload_Type, &C::Set_SipSettingsCodec__H264_Payload_Type)
            .field(&C::Get_SipSettingsCodec__H264VideoFrameSize, &C::Set_SipSettingsCodec__H264VideoFrameSize);
    return rows;
}

// DTMF codes and the SIP client's server, domain, ports and authorisation name (with its on/off
// switch where asked), without its account.
template <class Model>
CopyFieldTable<Model> CopyDtmfAndSipLayoutRows(bool withClientSwitch)
{
    using D = eeprom__section_sip_settings_dtmf;
    using S = eeprom__section_sip_settings;
    CopyFieldTable<Model> rows;
    rows.field(&D::Get_SipSettingsDtmf__Relay1Code, &D::Set_SipSettingsDtmf__Relay1Code)
        .field(&D::Get_SipSettingsDtmf__Relay2Code, &D::Set_SipSettingsDtmf__Relay2Code)
        .field(&D::Get_SipSettingsDtmf__Rfc2833Enabled, &D::Set_SipSettingsDtmf__Rfc2833Enabled)
        .field(&D::Get_SipSettingsDtmf__SipInfoEnabled, &D::Set_SipSettingsDtmf__SipInfoEnabled)
        .field(&D::Get_SipSettingsDtmf__SwitchCameraCode, &D::Set_SipSettingsDtmf__SwitchCameraCode);
    // When withClientSwitch is false, the target's ClientIsEnabled is left as it was.
    if (withClientSwitch)
        rows.field(&S::Get_SipSettings__ClientIsEnabled, &S::Set_SipSettings__ClientIsEnabled);
    // The server, domain, ports, proxy and authorisation name come from the source. The user ID
    // and password are not part of this list.
    rows.field(&S::Get_SipSettings__Domain, &S::Set_SipSettings__Domain)
        .field(&S::Get_SipSettings__LocalRtpAudioPort, &S::Set_SipSettings__LocalRtpAudioPort)
        .field(&S::Get_SipSettings__LocalRtpVideoPort, &S::Set_SipSettings__LocalRtpVideoPort)
        .field(&S::Get_SipSettings__LocalSipPort, &S::Set_SipSettings__LocalSipPort)
        .field(&S::Get_SipSettings__ProxyUrl, &S::Set_SipSettings__ProxyUrl)
        .field(&S::Get_SipSettings__RegisterExpireTimeInMinutes, &S::Set_SipSettings__RegisterExpireTimeInMinutes)
        .field(&S::Get_SipSettings__ServerIpAddress_Str, &S::Set_SipSettings__ServerIpAddress_Str)
        .field(&S::Get_SipSettings__ServerListenPort, &S::Set_SipSettings__ServerListenPort)
        .field(&S::Get_SipSettings__ServerUrl, &S::Set_SipSettings__ServerUrl)
        .field(&S::Get_SipSettings__AuthorizationName, &S::Set_SipSettings__AuthorizationName);
    return rows;
}

// DTMF codes and the SIP client, then the account rule: a SIP account never travels, the target's
// client ends switched off with an empty user ID and password.
template <class Model>
CopyFieldTable<Model> CopySipClientRows()
{
    using S = eeprom__section_sip_settings;
    // The rows run as the layout with its client switch, then the source's user ID and password.
    // Rows added afterwards through AppendSipAccountRule would overwrite all three.
    CopyFieldTable<Model> rows = CopyDtmfAndSipLayoutRows<Model>(true);
    rows.field(&S::Get_SipSettings__UserId, &S::Set_SipSettings__UserId)
        .field(&S::Get_SipSettings__UserPassword, &S::Set_SipSettings__UserPassword);
    return rows;
}

// The user ID and the password fields are emptied whole, so that no byte of either account is left
// behind the terminating zero.
template <class Model>
CopyFieldTable<Model> &AppendSipAccountRule(CopyFieldTable<Model> &rows)
{
    // The offsets count from the model's SIP base, and each field spans 0x088 bytes. For example,
    // the password field runs from BASE_SIP + 0x088 to BASE_SIP + 0x10F, and the user ID field
    // ends just before it.
    constexpr uint32_t userIdField = 0x000;
    constexpr uint32_t passwordField = 0x088;
    constexpr uint32_t fieldLength = 0x088;
    // Rows apply in order, so when these rows are appended after copying rows they overwrite
    // whatever those rows wrote. The switch goes through its setter, while the two fields are
    // zeroed directly in the target image with memset.
    return rows.fixed(&eeprom__section_sip_settings::Set_SipSettings__ClientIsEnabled, false)
        .cleared(Model::BASE_SIP + userIdField, fieldLength)
        .cleared(Model::BASE_SIP + passwordField, fieldLength);
}

// The remote link of a door panel's relay: the target keeps its own link when that link points at
// the target's own address, or when the source's relay triggers the target itself.
template <class Model, int Relay>
void CopyRelayRemoteLink(CopyPair<Model> &pair)
{
    using O = eeprom__section_outputs_settings;
    // Relay picks the getters and setters of relay 1 or relay 2. Any value other than 1 uses relay
    // 2.
    const bool first = Relay == 1;
    const uint16_t sourceId = first ? pair.source.O::Get_OutputsSettings__Relay1_RemoteDeviceToTrigId()
                                    : pair.source.O::Get_OutputsSettings__Relay2_RemoteDeviceToTrigId();
    // The source's link address is turned into four bytes here because the target's address setter
    // takes bytes rather than text.
    unsigned char address[4] = {};
    GENLIB__IpAddressStringToBytes(first ? pair.source.O::Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp_Str()
                                         : pair.source.O::Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp_Str(),
                                   address);
    const QString targetLink = first ? pair.target.O::Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp_Str()
                                     : pair.target.O::Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp_Str();
    if (targetLink == pair.targetIpText || pair.target.Get_BaseSettings__DeviceID() == sourceId)
        return;
    // Otherwise the ID, address and relay ID all come from the source together, so the three parts
    // of the link stay consistent.
    if (first) {
        pair.target.O::Set_OutputsSettings__Relay1_RemoteDeviceToTrigId(sourceId);
        pair.target.O::Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp(address);
        pair.target.O::Set_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId(
            pair.source.O::Get_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId());
    } else {
        pair.target.O::Set_OutputsSettings__Relay2_RemoteDeviceToTrigId(sourceId);
        pair.target.O::Set_OutputsSettings__Relay2_RemoteDeviceToTrigIp(address);
        pair.target.O::Set_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId(
            pair.source.O::Get_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId());
    }
}

// Both relays of a door panel's outputs section, each with its remote link.
template <class Model>
CopyFieldTable<Model> CopyRelayRows()
{
    using O = eeprom__section_outputs_settings;
    CopyFieldTable<Model> rows;
    // No field row writes a relay's remote device ID, address or relay ID. Only the rule after
    // each relay's own fields writes them, and it may skip them.
    rows.field(&O::Get_OutputsSettings__CloseCallingAfterRelayActivationTime,
               &O::Set_OutputsSettings__CloseCallingAfterRelayActivationTime)
        .field(&O::Get_OutputsSettings__Relay1_ClosingTime, &O::Set_OutputsSettings__Relay1_ClosingTime)
        .field(&O::Get_OutputsSettings__Relay1_IsRemotized, &O::Set_OutputsSettings__Relay1_IsRemotized)
        .field(&O::Get_OutputsSettings__Relay1_Mode, &O::Set_OutputsSettings__Relay1_Mode)
        .field(&O::Get_OutputsSettings__Relay1_Name, &O::Set_OutputsSettings__Relay1_Name)
        .field(&O::Get_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses,
               &O::Set_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses)
        .rule(&CopyRelayRemoteLink<Model, 1>)
        .field(&O::Get_OutputsSettings__Relay2_ClosingTime, &O::Set_OutputsSettings__Relay2_ClosingTime)
        .field(&O::Get_OutputsSettings__Relay2_IsRemotized, &O::Set_OutputsSettings__Relay2_IsRemotized)
        .field(&O::Get_OutputsSettings__Relay2_Mode, &O::Set_OutputsSettings__Relay2_Mode)
        .field(&O::Get_OutputsSettings__Relay2_Name, &O::Set_OutputsSettings__Relay2_Name)
        .field(&O::Get_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses,
               &O::Set_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses)
        .rule(&CopyRelayRemoteLink<Model, 2>);
    return rows;
}

// Names of IN1 and IN2, then their modes.
template <class Model>
CopyFieldTable<Model> CopyInputRows()
{
    using I = eeprom__section_input_settings;
    CopyFieldTable<Model> rows;
    // Writes the names of both inputs before either mode. Index 0 is IN1 and index 1 is IN2 in
    // each image.
    rows.inputField(0, &I::Get_InputSettings__Name, &I::Set_InputSettings__Name)
        .inputField(1, &I::Get_InputSettings__Name, &I::Set_InputSettings__Name)
        .inputField(0, &I::Get_InputSettings__Mode, &I::Set_InputSettings__Mode)
        .inputField(1, &I::Get_InputSettings__Mode, &I::Set_InputSettings__Mode);
    return rows;
}

// Video quality, levels, camera and the first of the others of the door panels Pado and PemoV.
template <class Model>
CopyFieldTable<Model> CopyOutdoorPanelVideoRows()
{
    using P = Eeprom_OutdoorPanel;
    CopyFieldTable<Model> rows;
    // Copies the video quality towards the LAN VoIP client, the monitor and the WAN VoIP client.
    // Each setting is a separate getter and setter pair.
    rows.field(&P::Get_VideoQuality__ToLanVoipClient, &P::Set_VideoQuality__ToLanVoipClient)
        .field(&P::Get_VideoQuality__ToZqMonitor, &P::Set_VideoQuality__ToZqMonitor)
        .field(&P::Get_VideoQuality__ToWanVoipClient, &P::Set_VideoQuality__ToWanVoipClient);
    return rows;
}

template <class Model>
CopyFieldTable<Model> CopyOutdoorPanelLevelRows()
{
    using P = Eeprom_OutdoorPanel;
    CopyFieldTable<Model> rows;
    // Copies the microphone and loudspeaker gains, the ringtone volume and the maximum ringing
    // time.
    rows.field(&P::Get_MicrophoneGain, &P::Set_MicrophoneGain)
        .field(&P::Get_LoudspeakerGain, &P::Set_LoudspeakerGain)
        .field(&P::Get_RingtoneVolume, &P::Set_RingtoneVolume)
        .field(&P::Get_RingingMaxTime, &P::Set_RingingMaxTime);
    return rows;
}

template <class Model>
CopyFieldTable<Model> CopyOutdoorPanelCameraRows()
{
    using P = Eeprom_OutdoorPanel;
    CopyFieldTable<Model> rows;
    // Writes the default camera ID and the external camera's connected flag before the camera
    // names.
    rows.field(&P::Get_DefaultCameraId, &P::Set_DefaultCameraId)
        .field(&P::Get_ExternalCameraIsConnected, &P::Set_ExternalCameraIsConnected)
        .field(&P::Get_BuiltinCameraName, &P::Set_BuiltinCameraName)
        .field(&P::Get_ExternalCameraName, &P::Set_ExternalCameraName);
    return rows;
}

template <class Model>
CopyFieldTable<Model> CopyOutdoorPanelOtherRows()
{
    using P = Eeprom_OutdoorPanel;
    CopyFieldTable<Model> rows;
    // Noise attenuation comes first, then the whole network advanced list, then the voice
    // announcement switch and the message index of each relay.
    rows.field(&P::Get_NoiseAttenuation, &P::Set_NoiseAttenuation)
        .append(CopyNetworkAdvancedRows<Model>())
        .field(&P::Get_VoiceAnnunciations, &P::Set_VoiceAnnunciations)
        .field(&P::Get_VoiceAnnunciations_Relay1_MessageIdx, &P::Set_VoiceAnnunciations_Relay1_MessageIdx)
        .field(&P::Get_VoiceAnnunciations_Relay2_MessageIdx, &P::Set_VoiceAnnunciations_Relay2_MessageIdx);
    return rows;
}

template <class Model>
CopyFieldTable<Model> CopyOnboardCameraRows()
{
    using A = eeprom__section_camera_advanced_settings;
    CopyFieldTable<Model> rows;
    // Copies the onboard camera's brightness, contrast and both saturation levels from the camera
    // advanced section.
    rows.field(&A::Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel,
               &A::Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel)
        .field(&A::Get_AdvancedCameraSettings_OnboardCameraContrastLevel,
               &A::Set_AdvancedCameraSettings_OnboardCameraContrastLevel)
        .field(&A::Get_AdvancedCameraSettings_OnboardCameraSaturationULevel,
               &A::Set_AdvancedCameraSettings_OnboardCameraSaturationULevel)
        .field(&A::Get_AdvancedCameraSettings_OnboardCameraSaturationVLevel,
               &A::Set_AdvancedCameraSettings_OnboardCameraSaturationVLevel);
    return rows;
}

#endif
