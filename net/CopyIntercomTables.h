/*
 * Holds the field tables, file lists and group builders that the intercom models' copy rules
 * share. Each table function builds a new CopyFieldTable. Joined concatenates tables in order, and
 * FromIoFirmware puts a table behind a target firmware gate. The VideoIntercom builders pack a
 * flag constant, a table and device file names into a CopyGroup for a model's rules. Estimate
 * gives the step counts per flag for the video intercoms.
 */
#ifndef COPYINTERCOMTABLES_H
#define COPYINTERCOMTABLES_H

#include "CopyCommonRows.h"
#include "CopyRules.h"
#include "eeprom__section_output_settings.h"
#include "eeprom__section_ringtone_repeater_settings.h"

// The field tables and action files that the intercoms' copy rules share; each model's rules
// put them together in its own order.
namespace CopyIntercomTables {

template <typename Model>
CopyFieldTable<Model> RingtoneRepeater()
{
    using R = eeprom__section_ringtone_repeater_settings;
    CopyFieldTable<Model> rows;
    // Copies the repeater's device ID, its address as text, its mode and its output ID.
    rows.field(&R::Get_RingtoneRepeaterSettings__DeviceId, &R::Set_RingtoneRepeaterSettings__DeviceId)
        .field(&R::Get_RingtoneRepeaterSettings__DeviceIpAddress_Str, &R::Set_RingtoneRepeaterSettings__DeviceIpAddress_Str)
        .field(&R::Get_RingtoneRepeaterSettings__Mode, &R::Set_RingtoneRepeaterSettings__Mode)
        .field(&R::Get_RingtoneRepeaterSettings__OutputId, &R::Set_RingtoneRepeaterSettings__OutputId);
    return rows;
}

// A copied SIP client arrives switched off, without user ID and password.
template <typename Model>
CopyFieldTable<Model> SipClientOff()
{
    CopyFieldTable<Model> rows;
    // The table holds only the account rule: switch off, then zero the user ID and password.
    // Joined after other tables, it overwrites what they wrote.
    AppendSipAccountRule(rows);
    return rows;
}

// IN1 and IN2: mode and name.
template <typename Model>
CopyFieldTable<Model> Inputs()
{
    using I = eeprom__section_input_settings;
    CopyFieldTable<Model> rows;
    // Each input's mode is written before its name, input 0 and then input 1. This is the reverse
    // of CopyInputRows, which writes both names first.
    for (int input = 0; input < 2; ++input)
        rows.inputField(input, &I::Get_InputSettings__Mode, &I::Set_InputSettings__Mode)
            .inputField(input, &I::Get_InputSettings__Name, &I::Set_InputSettings__Name);
    return rows;
}

// One field of OUT1 (0) or OUT2 (1) of each image.
template <typename Model, typename Value, typename Argument>
void AddOutputField(CopyFieldTable<Model> &rows, int output, Value (eeprom__section_output_settings::*get)() const,
                    void (eeprom__section_output_settings::*set)(Argument))
{
    // The getter's value goes to the setter without the table's text-to-number step, so the two
    // types must convert directly.
    rows.rule([output, get, set](CopyPair<Model> &pair) {
        ((*pair.target.Get_OutputSettings(output)).*set)(((*pair.source.Get_OutputSettings(output)).*get)());
    });
}

// OUT1 and OUT2 with their links to a remote relay.
template <typename Model>
CopyFieldTable<Model> Outputs()
{
    using O = eeprom__section_output_settings;
    CopyFieldTable<Model> rows;
    for (int output = 0; output < 2; ++output) {
        AddOutputField(rows, output, &O::Get_OutputSettings__Mode, &O::Set_OutputSettings__Mode);
        AddOutputField(rows, output, &O::Get_OutputSettings__ClosingTime, &O::Set_OutputSettings__ClosingTime);
        AddOutputField(rows, output, &O::Get_OutputSettings__CloseCallingAfterRelayActivationTime,
                       &O::Set_OutputSettings__CloseCallingAfterRelayActivationTime);
        AddOutputField(rows, output, &O::Get_OutputSettings__Name, &O::Set_OutputSettings__Name);
        AddOutputField(rows, output, &O::Get_OutputSettings__IsRemotized, &O::Set_OutputSettings__IsRemotized);
        AddOutputField(rows, output, &O::Get_OutputSettings__RemoteDeviceToTrigId,
                       &O::Set_OutputSettings__RemoteDeviceToTrigId);
        // The remote address comes through a four-byte buffer, so this part of the link is a rule
        // of its own between the device ID and the relay ID.
        rows.rule([output](CopyPair<Model> &pair) {
            unsigned char ip[4];
            pair.source.Get_OutputSettings(output)->Get_OutputSettings__RemoteDeviceToTrigIp(ip);
            pair.target.Get_OutputSettings(output)->Set_OutputSettings__RemoteDeviceToTrigIp(ip);
        });
        AddOutputField(rows, output, &O::Get_OutputSettings__RemoteDeviceToTrigRelayId,
                       &O::Set_OutputSettings__RemoteDeviceToTrigRelayId);
        AddOutputField(rows, output, &O::Get_OutputSettings__RingToneRepeaterModeNumberOfPulses,
                       &O::Set_OutputSettings__RingToneRepeaterModeNumberOfPulses);
    }
    return rows;
}

template <typename Model>
CopyFieldTable<Model> Joined(std::initializer_list<CopyFieldTable<Model>> tables)
{
    // Tables are appended in list order, so a later table's rows run after, and may overwrite, an
    // earlier one's.
    CopyFieldTable<Model> joined;
    for (const CopyFieldTable<Model> &table : tables)
        joined.append(table);
    return joined;
}

inline std::vector<CopyFileRule> ActionFiles(std::initializer_list<const char *> names)
{
    // Every name gets the ActionEntry rewrite. Each file's rule is a name paired with its rewrite
    // kind.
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
// These constants name the flag entries of CopyDeviceChoice that the groups below are keyed on.
constexpr int Service = CopyDeviceChoice::Intercom_Service;
constexpr int Buttons = CopyDeviceChoice::Intercom_Buttons;
constexpr int IO = CopyDeviceChoice::Intercom_IO;
constexpr int Ringtone = CopyDeviceChoice::Intercom_Ringtone;
constexpr int AudioSettings = CopyDeviceChoice::Intercom_AudioSettings;
constexpr int Intercoms = CopyDeviceChoice::Intercom_Intercoms;
constexpr int Others = CopyDeviceChoice::Intercom_Others;
constexpr int Cameras = CopyDeviceChoice::Intercom_Cameras;
constexpr int SIPSettings = CopyDeviceChoice::Intercom_SIPSettings;

// I/O and the ringtone repeater need a target firmware of at least 1.2.1.
template <typename Model>
CopyFieldTable<Model> FromIoFirmware(const CopyFieldTable<Model> &rows)
{
    // Passing true makes the patch number count too. Apply returns false for a target older than
    // 1.2.1, because this gate is the last one in the table.
    return CopyFieldTable<Model>::Gated(CopyGateOf::Target, 1, 2, 1, true, rows);
}

template <typename Model>
CopyFieldTable<Model> Audio()
{
    CopyFieldTable<Model> rows;
    rows.field(&Model::Get_NoiseAttenuation, &Model::Set_NoiseAttenuation)
        .field(&Model::Get_StartMuteAudioFromMeInCameraRecall, &Model::Set_StartMuteAudioFromMeInCameraRecall)
        .field(&Model::Get_NumberOfRings, &Model::Set_NumberOfRings)
        .field(&Model::Get_RingMelodyIndex, &Model::Set_RingMelodyIndex)
        .field(&Model::Get_RingingMaxTime, &Model::Set_RingingMaxTime);
    return rows;
}

template <typename Model>
CopyGroup<Model> NetworkGroup()
{
    // Keyed on CopyAlways rather than a flag constant. It has only the network rows and no files.
    return {CopyAlways, CopyNetworkRows<Model>(), false, {}, false};
}

template <typename Model>
CopyGroup<Model> OthersGroup()
{
    CopyFieldTable<Model> rows;
    // Copies the admin password, language and UI style, then the network advanced list.
    rows.field(&Model::Get_AdminPassword, &Model::Set_AdminPassword)
        .field(&Model::Get_DeviceLanguageIdx, &Model::Set_DeviceLanguageIdx)
        .field(&Model::Get_UiStyle, &Model::Set_UiStyle)
        .append(CopyNetworkAdvancedRows<Model>());
    return {Others, rows, false, {}, false};
}

template <typename Model>
CopyGroup<Model> ButtonsGroup()
{
    // Has no rows at all; the group is only the eight button action files, each rewritten as an
    // action entry.
    return {Buttons, {}, false,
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
    // Outputs come before inputs, and both sit behind the 1.2.1 target gate. The four input action
    // files travel with them.
    return {IO, FromIoFirmware<Model>(Joined<Model>({Outputs<Model>(), Inputs<Model>()})), true, InputActionFiles(),
            true};
}

template <typename Model>
CopyGroup<Model> RingtoneGroup()
{
    // The melody index is also among the Audio rows. Here it sits behind the firmware gate
    // together with the repeater rows.
    CopyFieldTable<Model> melody;
    melody.field(&Model::Get_RingMelodyIndex, &Model::Set_RingMelodyIndex);
    return {Ringtone, FromIoFirmware<Model>(Joined<Model>({melody, RingtoneRepeater<Model>()})), false, {}, false};
}

// One device file under its own flag; a gate table (without rows of its own) closes it.
template <typename Model>
CopyGroup<Model> FileGroup(int flagByte, const char *name, CopyFileRewrite rewrite,
                           const CopyFieldTable<Model> &gate = {}, bool stepAfterFile = false)
{
    // The optional gate table becomes the group's rows. With its default it is empty.
    return {flagByte, gate, false, {{name, rewrite}}, stepAfterFile};
}

template <typename Model>
CopyGroup<Model> CamerasGroup()
{
    return FileGroup<Model>(Cameras, "address_book__cameras", CopyFileRewrite::Unchanged);
}

template <typename Model>
CopyGroup<Model> ServiceGroup()
{
    return FileGroup<Model>(Service, "address_book__outputs", CopyFileRewrite::Unchanged);
}

// Per target: 9 steps with Buttons (else 1), 5 with I/O, 1 with Ringtone or Service, 1 with SIP.
inline std::vector<CopyEstimateRow> Estimate()
{
    // Example: with Buttons, I/O and SIP chosen, one target counts 9 + 5 + 1 = 15 steps.
    return {{{Buttons}, 9, 1}, {{IO}, 5, 0}, {{Ringtone, Service}, 1, 0}, {{SIPSettings}, 1, 0}};
}
} // namespace VideoIntercom

} // namespace CopyIntercomTables

#endif
