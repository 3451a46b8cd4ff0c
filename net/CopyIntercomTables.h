#ifndef COPYINTERCOMTABLES_H
#define COPYINTERCOMTABLES_H

#include "CopyRules.h"
#include "eeprom__base.h"
#include "eeprom__section_input_settings.h"
#include "eeprom__section_network_advanced_settings.h"
#include "eeprom__section_output_settings.h"
#include "eeprom__section_ringtone_repeater_settings.h"
#include "eeprom__section_sip_settings.h"
#include "eeprom__section_sip_settings_dtmf.h"

// The field tables and action files that the intercoms' copy rules share; each model's rules
// put them together in its own order.
namespace CopyIntercomTables {

// Subnet mask, DNS servers and gateway: every copy carries them.
template <typename Model>
CopyFieldTable<Model> NetworkBase()
{
    return {CopyField<Model>(&eeprom__base::Get_BaseSettings__SubnetMask_Str, &eeprom__base::Set_BaseSettings__SubnetMask_Str),
            CopyField<Model>(&eeprom__base::Get_BaseSettings__Dns1_Str, &eeprom__base::Set_BaseSettings__Dns1_Str),
            CopyField<Model>(&eeprom__base::Get_BaseSettings__Dns2_Str, &eeprom__base::Set_BaseSettings__Dns2_Str),
            CopyField<Model>(&eeprom__base::Get_BaseSettings__GatewayIpEnabled,
                             &eeprom__base::Set_BaseSettings__GatewayIpEnabled),
            CopyField<Model>(&eeprom__base::Get_BaseSettings__GatewayIp_Str, &eeprom__base::Set_BaseSettings__GatewayIp_Str)};
}

template <typename Model>
CopyFieldTable<Model> NetworkAdvanced()
{
    using Section = eeprom__section_network_advanced_settings;
    return {CopyField<Model>(&Section::Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled,
                             &Section::Set_NetworkAdvancedSettings__EsdProtectionForPhyEnabled),
            CopyField<Model>(&Section::Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp,
                             &Section::Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp),
            CopyField<Model>(&Section::Get_NetworkAdvancedSettings__KeepAliveMode,
                             &Section::Set_NetworkAdvancedSettings__KeepAliveMode),
            CopyField<Model>(&Section::Get_NetworkAdvancedSettings__TimeOut1Value,
                             &Section::Set_NetworkAdvancedSettings__TimeOut1Value),
            CopyField<Model>(&Section::Get_NetworkAdvancedSettings__TimeOut2Value,
                             &Section::Set_NetworkAdvancedSettings__TimeOut2Value),
            CopyField<Model>(&Section::Get_NetworkAdvancedSettings__TimeOut3Value,
                             &Section::Set_NetworkAdvancedSettings__TimeOut3Value)};
}

template <typename Model>
CopyFieldTable<Model> RingtoneRepeater()
{
    using Section = eeprom__section_ringtone_repeater_settings;
    return {CopyField<Model>(&Section::Get_RingtoneRepeaterSettings__DeviceId, &Section::Set_RingtoneRepeaterSettings__DeviceId),
            CopyField<Model>(&Section::Get_RingtoneRepeaterSettings__DeviceIpAddress_Str,
                             &Section::Set_RingtoneRepeaterSettings__DeviceIpAddress_Str),
            CopyField<Model>(&Section::Get_RingtoneRepeaterSettings__Mode, &Section::Set_RingtoneRepeaterSettings__Mode),
            CopyField<Model>(&Section::Get_RingtoneRepeaterSettings__OutputId, &Section::Set_RingtoneRepeaterSettings__OutputId)};
}

template <typename Model>
CopyFieldTable<Model> Dtmf()
{
    using Section = eeprom__section_sip_settings_dtmf;
    return {CopyField<Model>(&Section::Get_SipSettingsDtmf__Relay1Code, &Section::Set_SipSettingsDtmf__Relay1Code),
            CopyField<Model>(&Section::Get_SipSettingsDtmf__Relay2Code, &Section::Set_SipSettingsDtmf__Relay2Code),
            CopyField<Model>(&Section::Get_SipSettingsDtmf__Rfc2833Enabled, &Section::Set_SipSettingsDtmf__Rfc2833Enabled),
            CopyField<Model>(&Section::Get_SipSettingsDtmf__SipInfoEnabled, &Section::Set_SipSettingsDtmf__SipInfoEnabled),
            CopyField<Model>(&Section::Get_SipSettingsDtmf__SwitchCameraCode, &Section::Set_SipSettingsDtmf__SwitchCameraCode)};
}

// The SIP client's server, domain, ports and authorisation name; never its account.
template <typename Model>
CopyFieldTable<Model> SipClientLayout()
{
    using Section = eeprom__section_sip_settings;
    return {CopyField<Model>(&Section::Get_SipSettings__Domain, &Section::Set_SipSettings__Domain),
            CopyField<Model>(&Section::Get_SipSettings__LocalRtpAudioPort, &Section::Set_SipSettings__LocalRtpAudioPort),
            CopyField<Model>(&Section::Get_SipSettings__LocalRtpVideoPort, &Section::Set_SipSettings__LocalRtpVideoPort),
            CopyField<Model>(&Section::Get_SipSettings__LocalSipPort, &Section::Set_SipSettings__LocalSipPort),
            CopyField<Model>(&Section::Get_SipSettings__ProxyUrl, &Section::Set_SipSettings__ProxyUrl),
            CopyField<Model>(&Section::Get_SipSettings__RegisterExpireTimeInMinutes,
                             &Section::Set_SipSettings__RegisterExpireTimeInMinutes),
            CopyField<Model>(&Section::Get_SipSettings__ServerIpAddress_Str, &Section::Set_SipSettings__ServerIpAddress_Str),
            CopyField<Model>(&Section::Get_SipSettings__ServerListenPort, &Section::Set_SipSettings__ServerListenPort),
            CopyField<Model>(&Section::Get_SipSettings__ServerUrl, &Section::Set_SipSettings__ServerUrl),
            CopyField<Model>(&Section::Get_SipSettings__AuthorizationName, &Section::Set_SipSettings__AuthorizationName)};
}

// A copied SIP client arrives switched off, without user ID and password.
template <typename Model>
CopyFieldTable<Model> SipClientOff()
{
    return {[](const Model &, Model &target) {
        eeprom__section_sip_settings &sip = target;
        sip.Set_SipSettings__ClientIsEnabled(false);
        sip.Set_SipSettings__UserId(QString());
        sip.Set_SipSettings__UserPassword(QString());
    }};
}

// IN1 and IN2: mode and name.
template <typename Model>
CopyFieldTable<Model> Inputs()
{
    using Section = eeprom__section_input_settings;
    static const CopyFieldTable<Section> fields = {
        CopyField<Section>(&Section::Get_InputSettings__Mode, &Section::Set_InputSettings__Mode),
        CopyField<Section>(&Section::Get_InputSettings__Name, &Section::Set_InputSettings__Name)};
    return {[](const Model &source, Model &target) {
        for (int input = 0; input < 2; ++input)
            ApplyCopyFields(fields, *source.Get_InputSettings(input), *target.Get_InputSettings(input));
    }};
}

// OUT1 and OUT2 with their links to a remote relay.
template <typename Model>
CopyFieldTable<Model> Outputs()
{
    using Section = eeprom__section_output_settings;
    static const CopyFieldTable<Section> fields = {
        CopyField<Section>(&Section::Get_OutputSettings__Mode, &Section::Set_OutputSettings__Mode),
        CopyField<Section>(&Section::Get_OutputSettings__ClosingTime, &Section::Set_OutputSettings__ClosingTime),
        CopyField<Section>(&Section::Get_OutputSettings__CloseCallingAfterRelayActivationTime,
                           &Section::Set_OutputSettings__CloseCallingAfterRelayActivationTime),
        CopyField<Section>(&Section::Get_OutputSettings__Name, &Section::Set_OutputSettings__Name),
        CopyField<Section>(&Section::Get_OutputSettings__IsRemotized, &Section::Set_OutputSettings__IsRemotized),
        CopyField<Section>(&Section::Get_OutputSettings__RemoteDeviceToTrigId,
                           &Section::Set_OutputSettings__RemoteDeviceToTrigId),
        [](const Section &source, Section &target) {
            unsigned char ip[4];
            source.Get_OutputSettings__RemoteDeviceToTrigIp(ip);
            target.Set_OutputSettings__RemoteDeviceToTrigIp(ip);
        },
        CopyField<Section>(&Section::Get_OutputSettings__RemoteDeviceToTrigRelayId,
                           &Section::Set_OutputSettings__RemoteDeviceToTrigRelayId),
        CopyField<Section>(&Section::Get_OutputSettings__RingToneRepeaterModeNumberOfPulses,
                           &Section::Set_OutputSettings__RingToneRepeaterModeNumberOfPulses)};
    return {[](const Model &source, Model &target) {
        for (int output = 0; output < 2; ++output)
            ApplyCopyFields(fields, *source.Get_OutputSettings(output), *target.Get_OutputSettings(output));
    }};
}

template <typename Model>
CopyFieldTable<Model> Joined(std::initializer_list<CopyFieldTable<Model>> tables)
{
    CopyFieldTable<Model> joined;
    for (const CopyFieldTable<Model> &table : tables)
        joined.insert(joined.end(), table.begin(), table.end());
    return joined;
}

inline std::vector<CopyFileRule> ActionFiles(std::initializer_list<const char *> names)
{
    std::vector<CopyFileRule> files;
    for (const char *name : names)
        files.push_back({name, CopyFileRewrite::ActionEntry});
    return files;
}

inline std::vector<CopyFileRule> InputActionFiles()
{
    return ActionFiles({"action_settings__in1__status_changed_to_on__conversation_and_ringing_state",
                        "action_settings__in1__status_changed_to_on__standby_state",
                        "action_settings__in2__status_changed_to_on__conversation_and_ringing_state",
                        "action_settings__in2__status_changed_to_on__standby_state"});
}

// The video intercoms (Mesk, Mavo, Moru and Kenu) keep these groups under the same flag bytes.
namespace VideoIntercom {
constexpr int Service = 48;
constexpr int Buttons = 49;
constexpr int IO = 50;
constexpr int Ringtone = 51;
constexpr int AudioSettings = 52;
constexpr int Intercoms = 53;
constexpr int Others = 54;
constexpr int Cameras = 55;
constexpr int SIPSettings = 56;
constexpr CopyFirmwareGate IoGate = {1, 2, 1};

template <typename Model>
CopyFieldTable<Model> Audio()
{
    return {CopyField<Model>(&Model::Get_NoiseAttenuation, &Model::Set_NoiseAttenuation),
            CopyField<Model>(&Model::Get_StartMuteAudioFromMeInCameraRecall, &Model::Set_StartMuteAudioFromMeInCameraRecall),
            CopyField<Model>(&Model::Get_NumberOfRings, &Model::Set_NumberOfRings),
            CopyField<Model>(&Model::Get_RingMelodyIndex, &Model::Set_RingMelodyIndex),
            CopyField<Model>(&Model::Get_RingingMaxTime, &Model::Set_RingingMaxTime)};
}

template <typename Model>
CopyGroup<Model> NetworkGroup()
{
    return {CopyAlways, {}, NetworkBase<Model>(), false, {}, false};
}

template <typename Model>
CopyGroup<Model> OthersGroup()
{
    const CopyFieldTable<Model> own = {CopyField<Model>(&Model::Get_AdminPassword, &Model::Set_AdminPassword),
                                       CopyField<Model>(&Model::Get_DeviceLanguageIdx, &Model::Set_DeviceLanguageIdx),
                                       CopyField<Model>(&Model::Get_UiStyle, &Model::Set_UiStyle)};
    return {Others, {}, Joined<Model>({own, NetworkAdvanced<Model>()}), false, {}, false};
}

template <typename Model>
CopyGroup<Model> ButtonsGroup()
{
    return {Buttons, {}, {}, false,
            ActionFiles({"action_settings__button_answer__short_pressure__conversation_and_ringing_state",
                         "action_settings__button_answer__short_pressure__standby_state",
                         "action_settings__button_key__short_pressure__conversation_and_ringing_state",
                         "action_settings__button_key__short_pressure__standby_state",
                         "action_settings__button_privacy__short_pressure__conversation_and_ringing_state",
                         "action_settings__button_privacy__short_pressure__standby_state",
                         "action_settings__button_service__short_pressure__conversation_and_ringing_state",
                         "action_settings__button_service__short_pressure__standby_state"}),
            true};
}

template <typename Model>
CopyGroup<Model> IoGroup()
{
    return {IO, IoGate, Joined<Model>({Outputs<Model>(), Inputs<Model>()}), true, InputActionFiles(), true};
}

template <typename Model>
CopyGroup<Model> RingtoneGroup()
{
    const CopyFieldTable<Model> melody = {CopyField<Model>(&Model::Get_RingMelodyIndex, &Model::Set_RingMelodyIndex)};
    return {Ringtone, IoGate, Joined<Model>({melody, RingtoneRepeater<Model>()}), false, {}, false};
}

template <typename Model>
CopyGroup<Model> BookGroup(int flagByte, const char *name, CopyFileRewrite rewrite, CopyFirmwareGate gate = {},
                           bool stepAfterFile = false)
{
    return {flagByte, gate, {}, false, {{name, rewrite}}, stepAfterFile};
}

template <typename Model>
CopyGroup<Model> CamerasGroup()
{
    return BookGroup<Model>(Cameras, "address_book__cameras", CopyFileRewrite::Unchanged);
}

template <typename Model>
CopyGroup<Model> ServiceGroup()
{
    return BookGroup<Model>(Service, "address_book__outputs", CopyFileRewrite::Unchanged);
}

// Per target: 9 steps with Buttons (else 1), 5 with I/O, 1 with Ringtone or Service, 1 with SIP.
inline std::vector<CopyEstimateRow> Estimate()
{
    return {{{Buttons}, 9, 1}, {{IO}, 5, 0}, {{Ringtone, Service}, 1, 0}, {{SIPSettings}, 1, 0}};
}
} // namespace VideoIntercom

} // namespace CopyIntercomTables

#endif
