#include "QueltNetwork.h"

#include "CopyIntercomTables.h"
#include "CopyRun.h"
#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_Ip_Interface_Tarm.h"
#include "QueltDevices.h"

// Copy rules of the audio intercom Corv (groups of settings) and of the IP interface Tarm (the
// whole image with the target's identity).

namespace CorvCopyRules {
using namespace CopyIntercomTables;
using Model = Eeprom_Audio_Intercom;

constexpr int Buttons = 60;
constexpr int IO = 61;
constexpr int Ringtone = 62;
constexpr int SIPSettings = 63;
constexpr int AudioSettings = 64;
constexpr int Others = 65;

CopyFieldTable<Model> Audio()
{
    return {CopyField<Model>(&Model::Get_RingMelodyIndex, &Model::Set_RingMelodyIndex),
            CopyField<Model>(&Model::Get_RingingMaxTime, &Model::Set_RingingMaxTime),
            CopyField<Model>(&Model::Get_NoiseAttenuation, &Model::Set_NoiseAttenuation),
            CopyField<Model>(&Model::Get_NumberOfRings, &Model::Set_NumberOfRings),
            CopyField<Model>(&Model::Get_PrivacyModeTime, &Model::Set_PrivacyModeTime)};
}

// The SIP list without the client's account: the account is emptied on every target anyway, and
// a source's user ID and password copied first would stay behind the emptied texts.
CopyFieldTable<Model> Sip()
{
    using Section = eeprom__section_sip_settings;
    const CopyFieldTable<Model> enabled = {
        CopyField<Model>(&Section::Get_SipSettings__ClientIsEnabled, &Section::Set_SipSettings__ClientIsEnabled)};
    return Joined<Model>({Dtmf<Model>(), enabled, SipClientLayout<Model>()});
}

CopyRules<Model> CorvRules()
{
    const CopyFieldTable<Model> password = {CopyField<Model>(&Model::Get_AdminPassword, &Model::Set_AdminPassword)};
    const std::vector<CopyFileRule> buttonFiles =
        ActionFiles({"action_settings__button_key__short_pressure__conversation_and_ringing_state",
                     "action_settings__button_key__short_pressure__standby_state",
                     "action_settings__button_s1__short_pressure__conversation_and_ringing_state",
                     "action_settings__button_s1__short_pressure__standby_state",
                     "action_settings__button_s2__short_pressure__conversation_and_ringing_state",
                     "action_settings__button_s2__short_pressure__standby_state",
                     "action_settings__button_s3__short_pressure__conversation_and_ringing_state",
                     "action_settings__button_s3__short_pressure__standby_state",
                     "action_settings__button_s4__short_pressure__conversation_and_ringing_state",
                     "action_settings__button_s4__short_pressure__standby_state"});
    return {{{{Buttons}, 11, 1}, {{IO}, 4, 0}, {{Ringtone, SIPSettings}, 1, 0}},
            600,
            {{CopyAlways, {}, NetworkBase<Model>(), false, {}, false},
             {AudioSettings, {}, Audio(), false, {}, false},
             {Others, {}, Joined<Model>({NetworkAdvanced<Model>(), password}), false, {}, false},
             {Buttons, {}, {}, false, buttonFiles, true},
             {IO, {}, Inputs<Model>(), false, InputActionFiles(), true},
             {Ringtone, {}, RingtoneRepeater<Model>(), false, {}, false},
             {SIPSettings, {}, Sip(), false, {}, false},
             {CopyAlways, {}, SipClientOff<Model>(), false, {}, false}},
            Model::EEPROM_SIZE,
            true};
}
} // namespace CorvCopyRules

void QueltNetwork::copyCorvSettings(CopyRun &run)
{
    copyByGroups(run, CorvCopyRules::CorvRules());
}

void QueltNetwork::copyTarmSettings(CopyRun &run)
{
    run.totalSteps = 2 * run.targets.size();
    Eeprom_Ip_Interface_Tarm source;
    source.Load_EepromImage(reinterpret_cast<const unsigned char *>(run.sourceImage.constData()));
    for (int index = 0; index < run.targets.size(); ++index) {
        const QueltDevice &target = run.targets.at(index);
        source.Set_BaseSettings__DeviceID(target.DeviceID);
        Eeprom_Ip_Interface_Tarm image;
        run.step = 2 * index;
        showPlainCopyProgress(run);
        const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(target.MacAddress_Str);
        if (!ReadDeviceEEPROM(target.DeviceID, address, image.Get_EepromImagePointer(), false, 0)) {
            endCopyWithError(target.DeviceID);
            return;
        }
        unsigned char description[eeprom__base::DESCRIPTION_FIELD_SIZE];
        image.Get_BaseSettings__Description_Raw(description);
        source.Set_BaseSettings__Description_Raw(description);
        unsigned char ip[4];
        image.Get_BaseSettings__IpAddress(ip);
        source.Set_BaseSettings__IpAddress(ip);
        source.Set_BaseSettings__MacAddress(image.Get_BaseSettings__MacAddress());
        if (!WriteDeviceEEPROM(target.DeviceID, source.Get_EepromImagePointer(), Eeprom_Ip_Interface_Tarm::EEPROM_SIZE,
                               false, 0)) {
            endCopyWriteFailure(target.DeviceID);
            return;
        }
        run.step = 2 * index + 1;
        showPlainCopyProgress(run);
    }
    endCopyNormally(run);
}
