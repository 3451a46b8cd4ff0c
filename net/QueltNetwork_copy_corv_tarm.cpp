/*
 * For the audio intercom, CorvRules builds one table of row groups and action files, each keyed by
 * a choice flag, and copyByGroups applies it. For the IP interface, the loaded source image is
 * patched with each target's identity in turn and written whole, with two progress steps per
 * target.
 */
#include "QueltNetwork.h"

#include "CopyIntercomTables.h"
#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_Ip_Interface_Tarm.h"

// Copy rules of the audio intercom Corv (groups of settings) and of the IP interface Tarm (the
// whole image with the target's identity).

namespace CorvCopyRules {
using namespace CopyIntercomTables;
using Model = Eeprom_Audio_Intercom;

// Short names for the choice flags, used as keys in the rule table below.
constexpr int Buttons = CopyDeviceChoice::Corv_Buttons;
constexpr int IO = CopyDeviceChoice::Corv_IO;
constexpr int Ringtone = CopyDeviceChoice::Corv_Ringtone;
constexpr int SIPSettings = CopyDeviceChoice::Corv_SIPSettings;
constexpr int AudioSettings = CopyDeviceChoice::Corv_AudioSettings;
constexpr int Others = CopyDeviceChoice::Corv_Others;

// Five sound settings, copied field by field through each getter and setter pair.
CopyFieldTable<Model> Audio()
{
    CopyFieldTable<Model> rows;
    rows.field(&Model::Get_RingMelodyIndex, &Model::Set_RingMelodyIndex)
        .field(&Model::Get_RingingMaxTime, &Model::Set_RingingMaxTime)
        .field(&Model::Get_NoiseAttenuation, &Model::Set_NoiseAttenuation)
        .field(&Model::Get_NumberOfRings, &Model::Set_NumberOfRings)
        .field(&Model::Get_PrivacyModeTime, &Model::Set_PrivacyModeTime);
    return rows;
}

CopyRules<Model> CorvRules()
{
    // Others extends the advanced network rows with the admin password.
    CopyFieldTable<Model> others = CopyNetworkAdvancedRows<Model>();
    others.field(&Model::Get_AdminPassword, &Model::Set_AdminPassword);
    // Ten action files: for the key and for each of buttons S1 to S4, one file for standby and one
    // for conversation and ringing.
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
    // The groups are listed in this order. Network rows under CopyAlways come first, and
    // SipClientOff, also under CopyAlways, comes last, after the SIP client rows. The Buttons and
    // IO groups bring files, and of those two only IO also carries field rows.
    return {{{{Buttons}, 11, 1}, {{IO}, 4, 0}, {{Ringtone, SIPSettings}, 1, 0}},
            600,
            {{CopyAlways, CopyNetworkRows<Model>(), false, {}, false},
             {AudioSettings, Audio(), false, {}, false},
             {Others, others, false, {}, false},
             {Buttons, {}, false, buttonFiles, true},
             {IO, Inputs<Model>(), false, InputActionFiles(), true},
             {Ringtone, RingtoneRepeater<Model>(), false, {}, false},
             {SIPSettings, CopySipClientRows<Model>(), false, {}, false},
             {CopyAlways, SipClientOff<Model>(), false, {}, false}},
            Model::EEPROM_SIZE,
            true};
}
} // namespace CorvCopyRules

void QueltNetwork::copyAudioIntercomSettings(CopyRun &run, Eeprom_Audio_Intercom &source)
{
    copyByGroups(run, source, CorvCopyRules::CorvRules());
}

void QueltNetwork::copyIpInterfaceSettings(CopyRun &run, Eeprom_Ip_Interface_Tarm &source)
{
    // Two steps per target: 3 targets give 6 steps, and the second target shows steps 2 and 3.
    run.totalSteps = 2 * run.targets.size();
    for (int index = 0; index < run.targets.size(); ++index) {
        const QueltDevice &target = run.targets.at(index);
        // The same source image is patched for every target. ID, description, address and MAC are
        // all overwritten each time, so nothing from an earlier target remains.
        source.Set_BaseSettings__DeviceID(target.DeviceID);
        Eeprom_Ip_Interface_Tarm image;
        run.step = 2 * index;
        showPlainCopyProgress(run);
        // A failed read or write stops the loop without endCopyNormally. Targets after it are not
        // touched, and those before it keep their new image.
        if (!readCopyTarget(run, target, image.Get_EepromImagePointer()))
            return;
        unsigned char description[eeprom__base::DESCRIPTION_FIELD_SIZE];
        image.Get_BaseSettings__Description_Raw(description);
        source.Set_BaseSettings__Description_Raw(description);
        unsigned char ip[4];
        image.Get_BaseSettings__IpAddress(ip);
        source.Set_BaseSettings__IpAddress(ip);
        source.Set_BaseSettings__MacAddress(image.Get_BaseSettings__MacAddress());
        // Write failures here carry no message box.
        if (!writeCopyImage(target.DeviceID, source.Get_EepromImagePointer(), Eeprom_Ip_Interface_Tarm::EEPROM_SIZE,
                            false))
            return;
        run.step = 2 * index + 1;
        showPlainCopyProgress(run);
    }
    endCopyNormally(run);
}
