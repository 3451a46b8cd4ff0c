/*
 * Copies the chosen groups of a Pemo outdoor panel to each target without going through
 * copyByGroups. copyPemoSettings adds its own step and time estimate and walks the targets. For
 * each target, copyPemoTarget reads the image, always copies the network rows and applies each
 * chosen group from pemoCopyGroups. It queues that group's source files, then writes the image and
 * afterwards the queued files in pemoPendingFileOrder. A group whose source-firmware gate is
 * closed copies neither rows nor files.
 */
#include "QueltNetwork.h"

#include "CopyCommonRows.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "PemoCopyGroup.h"

#include <QMap>

#include <memory>

namespace {

using PemoModel = Eeprom_OutdoorPanel__Pemo;

// The files a keypad target receives after its image, in this order.
const QStringList &pemoPendingFileOrder()
{
    // A function-local static, so the list is built once and shared by every target.
    static const QStringList order = {QStringLiteral("users_table"),          QStringLiteral("rfid_tags_table"),
                                      QStringLiteral("sip_address_book_table"), QStringLiteral("access_codes_table"),
                                      QStringLiteral("apartments_table"),     QStringLiteral("cascade_settings_table"),
                                      QStringLiteral("home_screen_image")};
    return order;
}

QVector<PemoCopyGroup> pemoCopyGroups()
{
    using P = Eeprom_OutdoorPanel;
    using W = eeprom__section_wiegand_settings;
    using C = CopyDeviceChoice;

    CopyFieldTable<PemoModel> camera = CopyOnboardCameraRows<PemoModel>();
    camera.append(CopyOutdoorPanelCameraRows<PemoModel>());
    CopyFieldTable<PemoModel> homeScreen;
    // Each field call adds a getter and setter pair and returns the table, so the calls chain.
    homeScreen.field(&PemoModel::Get_HomeScreenText1, &PemoModel::Set_HomeScreenText1)
        .field(&PemoModel::Get_HomeScreenText1_Size, &PemoModel::Set_HomeScreenText1_Size)
        .field(&PemoModel::Get_HomeScreenText2, &PemoModel::Set_HomeScreenText2)
        .field(&PemoModel::Get_HomeScreenText2_Size, &PemoModel::Set_HomeScreenText2_Size)
        .field(&PemoModel::Get_HomeScreenText3, &PemoModel::Set_HomeScreenText3)
        .field(&PemoModel::Get_HomeScreenText3_Size, &PemoModel::Set_HomeScreenText3_Size);
    CopyFieldTable<PemoModel> others = CopyOutdoorPanelOtherRows<PemoModel>();
    others.field(&PemoModel::Get_BellButton_AptIdToCall, &PemoModel::Set_BellButton_AptIdToCall)
        .gate(CopyGateOf::Source, 2, 3, 0, false)
        .field(&PemoModel::Get_DeviceLanguageIdx, &PemoModel::Set_DeviceLanguageIdx)
        .field(&P::Get_VoiceAnnunciations_LanguageIdx, &P::Set_VoiceAnnunciations_LanguageIdx)
        .field(&PemoModel::Get_EnterButton_AptIdToCall, &PemoModel::Set_EnterButton_AptIdToCall);
    CopyFieldTable<PemoModel> wiegand;
    wiegand.field(&W::Get_WiegandSettings__Enabled, &W::Set_WiegandSettings__Enabled)
        .field(&W::Get_WiegandSettings__BitsToSend, &W::Set_WiegandSettings__BitsToSend)
        .field(&W::Get_WiegandSettings__DistanceBetweenPulses, &W::Set_WiegandSettings__DistanceBetweenPulses)
        .field(&W::Get_WiegandSettings__PulseLength, &W::Set_WiegandSettings__PulseLength)
        .field(&W::Get_WiegandSettings__KeyLength, &W::Set_WiegandSettings__KeyLength)
        .field(&W::Get_WiegandSettings__LocalRelayToTrigID, &W::Set_WiegandSettings__LocalRelayToTrigID);
    // Wiegand and inputs from firmware 2.4.0 of the source, HTTP and RTSP from 2.2.0, SIP from 2.1.2.
    const auto fromSource = [](uint8_t minor, uint8_t patch, const CopyFieldTable<PemoModel> &rows) {
        return CopyFieldTable<PemoModel>::Gated(CopyGateOf::Source, 2, minor, patch, true, rows);
    };
    CopyFieldTable<PemoModel> io = CopyRelayRows<PemoModel>();
    io.append(fromSource(4, 0, CopyInputRows<PemoModel>()));
    CopyFieldTable<PemoModel> sip = CopyVideoCodecRows<PemoModel>(false);
    sip.append(CopySipClientRows<PemoModel>());
    AppendSipAccountRule(sip);

    // Each entry names its choice flag, its rows, the source files it sends and whether it writes
    // input action files, which only the IO entry does.
    return {
        {C::PemoV_VideoQuality, CopyOutdoorPanelVideoRows<PemoModel>(), {}, false},
        {C::PemoV_Levels, CopyOutdoorPanelLevelRows<PemoModel>(), {}, false},
        {C::PemoV_CameraSettings, camera, {}, false},
        {C::PemoV_HomeScreen, homeScreen, {QStringLiteral("home_screen_image")}, false},
        {C::PemoV_Others, others, {}, false},
        {C::PemoV_Wiegand, fromSource(4, 0, wiegand), {}, false},
        {C::PemoV_Apt, {}, {QStringLiteral("apartments_table"), QStringLiteral("cascade_settings_table")}, false},
        {C::PemoV_Users, {}, {QStringLiteral("users_table")}, false},
        {C::PemoV_Codes, {}, {QStringLiteral("access_codes_table")}, false},
        {C::PemoV_RFID, {}, {QStringLiteral("rfid_tags_table")}, false},
        {C::PemoV_IO, io, {}, true},
        {C::PemoV_HTTP, fromSource(2, 0, CopyHttpServerRows<PemoModel>()), {}, false},
        {C::PemoV_SIPSettings, fromSource(1, 2, sip), {QStringLiteral("sip_address_book_table")}, false},
        {C::PemoV_RTSP, fromSource(2, 0, CopyRtspServerRows<PemoModel>()), {}, false},
    };
}

} // namespace

void QueltNetwork::copyPemoSettings(CopyRun &run, Eeprom_OutdoorPanel__Pemo &source)
{
    using C = CopyDeviceChoice;
    // Cleared so that only targets read in this run can set it.
    run.cloudLinked = false;
    int steps = 0;
    int milliseconds = 0;
    // Example: Apt, Users and IO chosen over three targets give 2+1+4 = 7 steps and 7776+3888+3888
    // = 15552 ms per target, adding 21 steps and 46656 ms to the run.
    if (run.IsChosen(C::PemoV_Apt)) {
        steps += 2;
        milliseconds += 7776;
    }
    for (const int flag : {C::PemoV_Codes, C::PemoV_HTTP, C::PemoV_RFID, C::PemoV_RTSP, C::PemoV_SIPSettings,
                           C::PemoV_Users, C::PemoV_Wiegand}) {
        if (run.IsChosen(flag)) {
            steps += 1;
            milliseconds += 3888;
        }
    }
    if (run.IsChosen(C::PemoV_IO)) {
        steps += 4;
        milliseconds += 3888;
    }
    // The per-target figures are multiplied by the target count and added to what the run already
    // holds.
    run.totalSteps += steps * run.targets.size();
    run.estimatedMs += milliseconds * run.targets.size();

    const QVector<PemoCopyGroup> groups = pemoCopyGroups();
    for (const QueltDevice &target : qAsConst(run.targets)) {
        // The first failing target ends the loop, so hideProgress and endCopyNormally are reached
        // only when every target succeeded.
        if (!copyPemoTarget(run, source, target, groups))
            return;
    }
    hideProgress(1);
    endCopyNormally(run);
}

bool QueltNetwork::copyPemoTarget(CopyRun &run, Eeprom_OutdoorPanel__Pemo &source, const QueltDevice &target,
                                  const QVector<PemoCopyGroup> &groups)
{
    showCopyProgress(run);
    const auto image = std::make_unique<PemoModel>();
    if (!readCopyTarget(run, target, image->Get_EepromImagePointer()))
        return false;
    // The flag is set when either side is linked to a site and stays set for the rest of the run.
    if (source.Is_LinkedToSite() || image->Is_LinkedToSite())
        run.cloudLinked = true;

    CopyPair<PemoModel> pair{source, *image, target.IpAddress_Str};
    // The network rows are copied to every target whatever was chosen.
    CopyNetworkRows<PemoModel>().Apply(pair);
    // Files are keyed by name, so a file named by two groups is sent once.
    QMap<QString, QByteArray> pending;
    for (const PemoCopyGroup &group : groups) {
        if (!run.IsChosen(group.flag))
            continue;
        const bool open = group.rows.Apply(pair);
        if (group.writesActionFiles) {
            // When the IO gate is closed, its four estimated steps are taken off the total; when
            // it is open, the input action files are written before the image.
            if (!open)
                run.totalSteps -= 4;
            else if (!writeInputActionFiles(run, target.DeviceID))
                return false;
        }
        for (const QString &name : group.files) {
            const CopySourceFile *file = run.SourceFile(name);
            // A file is queued only when its group's rows applied and the run holds that source
            // file.
            if (open && file)
                pending.insert(name, file->content);
        }
    }

    if (!writeCopyImage(target.DeviceID, image->Get_EepromImagePointer(), PemoModel::EEPROM_SIZE, true))
        return false;
    advanceCopyProgress(run);
    // QMap iterates in key order, so this fixed list sets the write order instead, with the home
    // screen image last.
    for (const QString &name : pemoPendingFileOrder()) {
        if (pending.contains(name) && !writeCopyFile(run, target.DeviceID, name, pending.value(name)))
            return false;
    }
    return true;
}
