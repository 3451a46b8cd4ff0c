#include "QueltNetwork.h"

#include "CopyIntercomTables.h"
#include "CopyRun.h"
#include "Eeprom_Intercom.h"

// Copy rules of the SIP video intercoms Mesk, Mavo and Moru.

namespace IntercomCopyRules {
using namespace CopyIntercomTables;
using namespace CopyIntercomTables::VideoIntercom;
using Model = Eeprom_Intercom;

CopyFieldTable<Model> Codecs()
{
    using Section = eeprom__section_sip_settings_codec;
    return {[](const Model &source, Model &target) {
                unsigned char codes[Section::VIDEO_CODEC_SLOTS];
                int count = 0;
                source.Get_SipSettingsCodec__EnabledVideoCodecs(codes, &count);
                target.Set_SipSettingsCodec__EnabledVideoCodecs(codes, count);
            },
            CopyField<Model>(&Section::Get_SipSettingsCodec__H263P_Payload_Type,
                             &Section::Set_SipSettingsCodec__H263P_Payload_Type),
            CopyField<Model>(&Section::Get_SipSettingsCodec__H263VideoFrameSize,
                             &Section::Set_SipSettingsCodec__H263VideoFrameSize)};
}

CopyRules<Model> IntercomRules()
{
    const CopyGroup<Model> intercoms =
        BookGroup<Model>(Intercoms, "address_book__intercoms", CopyFileRewrite::BookWithoutTargetOutput);
    const CopyGroup<Model> audio = {AudioSettings, {}, Audio<Model>(), false, {}, false};
    const CopyGroup<Model> sip = {
        SIPSettings, {}, Joined<Model>({Codecs(), Dtmf<Model>(), SipClientLayout<Model>(), SipClientOff<Model>()}),
        false, {}, false};
    return {Estimate(),
            850,
            {NetworkGroup<Model>(), intercoms, audio, sip, OthersGroup<Model>(), ButtonsGroup<Model>(),
             IoGroup<Model>(), RingtoneGroup<Model>(), CamerasGroup<Model>(), ServiceGroup<Model>()},
            Model::EEPROM_SIZE,
            false};
}
} // namespace IntercomCopyRules

void QueltNetwork::copyIntercomSettings(CopyRun &run)
{
    copyByGroups(run, IntercomCopyRules::IntercomRules());
}
