/*
 * Builds the copy rules of the Eeprom_Intercom model and runs them through copyByGroups. Ten
 * groups are listed in copy order. The intercom book is rewritten to drop the target's own output
 * row. The audio and SIP groups copy image fields only, with no files, and the full EEPROM_SIZE
 * image is written back.
 */
#include "QueltNetwork.h"

#include "CopyIntercomTables.h"
#include "Eeprom_Intercom.h"

// Copy rules of the SIP video intercoms Mesk, Mavo and Moru.

namespace IntercomCopyRules {
using namespace CopyIntercomTables;
using namespace CopyIntercomTables::VideoIntercom;
using Model = Eeprom_Intercom;

CopyRules<Model> Rules()
{
    const CopyGroup<Model> intercoms =
        FileGroup<Model>(Intercoms, "address_book__intercoms", CopyFileRewrite::BookWithoutTargetOutput);
    const CopyGroup<Model> audio = {AudioSettings, Audio<Model>(), false, {}, false};
    // SIP copies the video codec, DTMF and layout rows and switches the target's SIP client off.
    const CopyGroup<Model> sip = {SIPSettings,
                                  Joined<Model>({CopyVideoCodecRows<Model>(false), CopyDtmfAndSipLayoutRows<Model>(false),
                                                 SipClientOff<Model>()}),
                                  false, {}, false};
    return {Estimate(),
            850,
            {NetworkGroup<Model>(), intercoms, audio, sip, OthersGroup<Model>(), ButtonsGroup<Model>(),
             IoGroup<Model>(), RingtoneGroup<Model>(), CamerasGroup<Model>(), ServiceGroup<Model>()},
            Model::EEPROM_SIZE,
            false};
}
} // namespace IntercomCopyRules

void QueltNetwork::copyIntercomSettings(CopyRun &run, Eeprom_Intercom &source)
{
    copyByGroups(run, source, IntercomCopyRules::Rules());
}
