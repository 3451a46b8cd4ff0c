/*
 * Copies settings between button panels of three outdoor models. Each model gets a
 * ButtonPanelCopyPlan holding its choice flags, a time per timed step, groups applied before and
 * after the input and output rows, RFID reader rows, and those input and output rows.
 * copyButtonPanelTarget opens each target image, applies the groups in order, and adds the users
 * and tag tables and the input action files where the images allow. It then writes the image and
 * the tables. copyButtonPanelSettings sizes the progress from the choices and stops at the first
 * target that fails.
 */
#include "QueltNetwork.h"
#include "QueltNetwork_copytarget.h"

#include "ButtonPanelCopyPlan.h"
#include "CopyCommonRows.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "genlib_cascadeflats.h"

#include <memory>

namespace {

// These names pick the users table and the tag table out of the source's files, and the same names
// are used to write them.
const QString UsersTableName = QStringLiteral("users_table");
const QString RfidTagsTableName = QStringLiteral("rfid_tags_table");

// The cascade record of every button that calls anyone: its kind, and for kinds 1 and 2 its masks,
// flags and ringing times. Never more buttons than the call table holds.
template <class Model>
void copyCascadeOfCalledButtons(CopyPair<Model> &pair)
{
    // The count is the lower of the source's button count and the table size, so a larger stored
    // count never reads past the cascade area.
    const int buttons = qMin(int(pair.source.Get_NumberOfButtons()), eeprom__button_panel_calls::NUMBER_OF_BUTTONS);
    const unsigned char *from = pair.source.Get_Cascade();
    unsigned char *to = pair.target.Get_Cascade();
    for (int button = 0; button < buttons; ++button) {
        // Buttons with no call entries keep the target's record.
        if (pair.source.Get_ButtonEntryCount(uint8_t(button)) == 0)
            continue;
        // Each button owns one record of CASCADE_RECORD_SIZE bytes, starting at the button index
        // times that size. Byte 3 always comes over; the bytes from 4 to the end of the record
        // come over only for the two kinds, as read from the source.
        const uint32_t record = uint32_t(button) * eeprom__button_panel_calls::CASCADE_RECORD_SIZE;
        to[record + 3] = from[record + 3];
        const quint8 kind = GENLIB__CascadeFlat_GetType(from, quint32(button));
        if (kind == GENLIB_CASCADE_FLAT_STANDARD || kind == GENLIB_CASCADE_FLAT_ADVANCED)
            std::memcpy(to + record + 4, from + record + 4, eeprom__button_panel_calls::CASCADE_RECORD_SIZE - 4);
    }
}

// The call table is copied as a raw region, then the cascade rule runs. With
// cascadeFromFirmware212 set, a gate on the target's firmware 2.1.2 sits between them.
template <class Model>
CopyFieldTable<Model> buttonRows(bool cascadeFromFirmware212)
{
    CopyFieldTable<Model> rows;
    rows.region(eeprom__button_panel_calls::ADDRESS_CALL_TABLE, eeprom__button_panel_calls::CALL_TABLE_SIZE);
    if (cascadeFromFirmware212)
        rows.gate(CopyGateOf::Target, 2, 1, 2, true);
    rows.rule(&copyCascadeOfCalledButtons<Model>);
    return rows;
}

// Only these two reader fields are copied. Whether they apply decides, in copyButtonPanelTarget,
// whether the users and tag tables are copied.
template <class Model>
CopyFieldTable<Model> rfidReaderRows()
{
    using F = eeprom__section_rfid_reader_settings;
    CopyFieldTable<Model> rows;
    rows.field(&F::Get_RfidReaderSettings__Enabled, &F::Set_RfidReaderSettings__Enabled)
        .field(&F::Get_RfidReaderSettings__NumberOfBytesPerKey, &F::Set_RfidReaderSettings__NumberOfBytesPerKey);
    return rows;
}

// The SIP list with its per-button call targets, then the account rule.
template <class Model>
CopyFieldTable<Model> buttonPanelSipRows(CopyFieldTable<Model> rows)
{
    // The rows passed in, which are the codec rows in the plans, come first. Then come the SIP
    // client rows and the per-button SIP call region of NUMBER_OF_BUTTONS records.
    rows.append(CopySipClientRows<Model>())
        .region(eeprom__button_panel_calls::ADDRESS_SIP_CALLS,
                eeprom__button_panel_calls::NUMBER_OF_BUTTONS * eeprom__button_panel_calls::SIP_CALL_RECORD_SIZE);
    return AppendSipAccountRule(rows);
}

// Levels and others of the newer panels, which keep them in the door-panel common section.
template <class Model>
CopyFieldTable<Model> commonSectionLevelRows()
{
    using C = eeprom__section_door_panel_common_settings;
    // The ringing limit comes from the newer button panel layout; the other three fields come from
    // the common section.
    CopyFieldTable<Model> rows;
    rows.field(&C::Get_MicrophoneGain, &C::Set_MicrophoneGain)
        .field(&C::Get_LoudspeakerGain, &C::Set_LoudspeakerGain)
        .field(&C::Get_RingtoneVolume, &C::Set_RingtoneVolume)
        .field(&eeprom__newer_button_panel::Get_RingingMaxTime, &eeprom__newer_button_panel::Set_RingingMaxTime);
    return rows;
}

template <class Model>
CopyFieldTable<Model> commonSectionOtherRows()
{
    using C = eeprom__section_door_panel_common_settings;
    CopyFieldTable<Model> rows;
    rows.field(&C::Get_NoiseAttenuation, &C::Set_NoiseAttenuation)
        .append(CopyNetworkAdvancedRows<Model>())
        .field(&C::Get_VoiceAnnunciations, &C::Set_VoiceAnnunciations)
        .field(&C::Get_VoiceAnnunciations_Relay1_MessageIdx, &C::Set_VoiceAnnunciations_Relay1_MessageIdx)
        .field(&C::Get_VoiceAnnunciations_Relay2_MessageIdx, &C::Set_VoiceAnnunciations_Relay2_MessageIdx)
        .field(&C::Get_VoiceAnnunciations_LanguageIdx, &C::Set_VoiceAnnunciations_LanguageIdx);
    return rows;
}

ButtonPanelCopyPlan<Eeprom_OutdoorPanel__Pado> padoCopyPlan()
{
    using Model = Eeprom_OutdoorPanel__Pado;
    using P = Eeprom_OutdoorPanel;
    using C = CopyDeviceChoice;
    ButtonPanelCopyPlan<Model> plan;
    plan.flags = {C::Pado_Buttons, C::Pado_IO, C::Pado_SIPSettings, C::Pado_HTTP,
                  C::Pado_RTSP,    C::Pado_Users, C::Pado_RFID};
    // Pado counts 750 ms per timed step in the estimate; the other two models count 1200.
    plan.stepMs = 750;

    CopyFieldTable<Model> camera = CopyOutdoorPanelCameraRows<Model>();
    camera.append(CopyOnboardCameraRows<Model>());
    CopyFieldTable<Model> others = CopyOutdoorPanelOtherRows<Model>();
    // The source gate on firmware 2.3.0 sits before the language index, the last row of Others.
    others.gate(CopyGateOf::Source, 2, 3, 0, false)
        .field(&P::Get_VoiceAnnunciations_LanguageIdx, &P::Set_VoiceAnnunciations_LanguageIdx);
    // A flag of -1 makes the network rows apply whatever was chosen.
    plan.before = {{-1, CopyNetworkRows<Model>()},
                   {C::Pado_VideoQuality, CopyOutdoorPanelVideoRows<Model>()},
                   {C::Pado_Levels, CopyOutdoorPanelLevelRows<Model>()},
                   {C::Pado_CameraSettings, camera},
                   {C::Pado_Others, others},
                   {C::Pado_Buttons, buttonRows<Model>(true)}};

    // Reader, HTTP and RTSP from firmware 2.2.0 of the target, inputs from 2.4.0, SIP from 2.1.2.
    const auto fromTarget = [](uint8_t minor, uint8_t patch, const CopyFieldTable<Model> &rows) {
        return CopyFieldTable<Model>::Gated(CopyGateOf::Target, 2, minor, patch, true, rows);
    };
    plan.rfidReader = fromTarget(2, 0, rfidReaderRows<Model>());
    plan.io = CopyRelayRows<Model>();
    // The relay rows carry no gate; the target gate on firmware 2.4.0 comes before the input rows.
    plan.io.gate(CopyGateOf::Target, 2, 4, 0, true).append(CopyInputRows<Model>());
    plan.after = {{C::Pado_HTTP, fromTarget(2, 0, CopyHttpServerRows<Model>())},
                  {C::Pado_SIPSettings, fromTarget(1, 2, buttonPanelSipRows(CopyVideoCodecRows<Model>(false)))},
                  {C::Pado_RTSP, fromTarget(2, 0, CopyRtspServerRows<Model>())}};
    return plan;
}

ButtonPanelCopyPlan<Eeprom_OutdoorPanel__Pafe> pafeCopyPlan()
{
    using Model = Eeprom_OutdoorPanel__Pafe;
    using D = eeprom__section_door_panel_common_settings;
    using C = CopyDeviceChoice;
    ButtonPanelCopyPlan<Model> plan;
    plan.flags = {C::Pafe_Buttons, C::Pafe_IO, C::Pafe_SIPSettings, C::Pafe_HTTP,
                  C::Pafe_RTSP,    C::Pafe_Users, C::Pafe_RFID};
    plan.stepMs = 1200;

    // Pafe copies three video-quality fields of the common section instead of the outdoor-panel
    // video rows, and none of its groups is gated on firmware.
    CopyFieldTable<Model> video;
    video.field(&D::Get_VideoQuality__ToLanVoipClient, &D::Set_VideoQuality__ToLanVoipClient)
        .field(&D::Get_VideoQuality__ToZqMonitor, &D::Set_VideoQuality__ToZqMonitor)
        .field(&D::Get_VideoQuality__ToWanVoipClient, &D::Set_VideoQuality__ToWanVoipClient);
    plan.before = {{-1, CopyNetworkRows<Model>()},
                   {C::Pafe_VideoQuality, video},
                   {C::Pafe_Levels, commonSectionLevelRows<Model>()},
                   {C::Pafe_CameraSettings, CopyOnboardCameraRows<Model>()},
                   {C::Pafe_Others, commonSectionOtherRows<Model>()},
                   {C::Pafe_Buttons, buttonRows<Model>(false)}};
    plan.rfidReader = rfidReaderRows<Model>();
    plan.io = CopyRelayRows<Model>().append(CopyInputRows<Model>());
    plan.after = {{C::Pafe_HTTP, CopyHttpServerRows<Model>()},
                  {C::Pafe_SIPSettings, buttonPanelSipRows(CopyVideoCodecRows<Model>(true))},
                  {C::Pafe_RTSP, CopyRtspServerRows<Model>()}};
    return plan;
}

ButtonPanelCopyPlan<Eeprom_OutdoorPanel__Pava> pavaCopyPlan()
{
    using Model = Eeprom_OutdoorPanel__Pava;
    using C = CopyDeviceChoice;
    ButtonPanelCopyPlan<Model> plan;
    // Pava's fifth flag is -1, and its plan has no video, camera or RTSP group. Its SIP group
    // starts from an empty table, so it has no codec rows.
    plan.flags = {C::Pava_Buttons, C::Pava_IO, C::Pava_SIPSettings, C::Pava_HTTP, -1, C::Pava_Users, C::Pava_RFID};
    plan.stepMs = 1200;

    plan.before = {{-1, CopyNetworkRows<Model>()},
                   {C::Pava_Levels, commonSectionLevelRows<Model>()},
                   {C::Pava_Others, commonSectionOtherRows<Model>()},
                   {C::Pava_Buttons, buttonRows<Model>(false)}};
    plan.rfidReader = rfidReaderRows<Model>();
    plan.io = CopyRelayRows<Model>().append(CopyInputRows<Model>());
    plan.after = {{C::Pava_HTTP, CopyHttpServerRows<Model>()},
                  {C::Pava_SIPSettings, buttonPanelSipRows(CopyFieldTable<Model>())}};
    return plan;
}

template <class Model>
void applyChosenGroups(const QVector<typename ButtonPanelCopyPlan<Model>::Group> &groups, const CopyRun &run,
                       CopyPair<Model> &pair)
{
    // Groups apply in list order. A negative flag always applies, and the result of Apply is not
    // checked.
    for (const auto &group : groups) {
        if (group.flag < 0 || run.IsChosen(group.flag))
            group.rows.Apply(pair);
    }
}

} // namespace

void QueltNetwork::copyPadoSettings(CopyRun &run, Eeprom_OutdoorPanel__Pado &source)
{
    copyButtonPanelSettings(run, source, padoCopyPlan());
}

void QueltNetwork::copyPafeSettings(CopyRun &run, Eeprom_OutdoorPanel__Pafe &source)
{
    copyButtonPanelSettings(run, source, pafeCopyPlan());
}

void QueltNetwork::copyPavaSettings(CopyRun &run, Eeprom_OutdoorPanel__Pava &source)
{
    copyButtonPanelSettings(run, source, pavaCopyPlan());
}

template <class Model>
void QueltNetwork::copyButtonPanelSettings(CopyRun &run, Model &source, const ButtonPanelCopyPlan<Model> &plan)
{
    // Button-panel copies never ask to relink, so endCopyNormally ends them quietly.
    run.cloudLinked = false;
    const bool anyServiceGroup = run.IsChosen(plan.flags.rtsp) || run.IsChosen(plan.flags.sip)
                                 || run.IsChosen(plan.flags.buttons) || run.IsChosen(plan.flags.http);
    // Timed steps per target are one each for users and RFID, plus one for any service group;
    // input and output add four steps that are not timed. Example for Pafe with users, buttons and
    // IO chosen and 2 targets: there are 2 timed steps, total steps grow by (2 + 4) * 2 = 12, and
    // the estimate grows by 2 * 1200 * 2 = 4800 ms.
    const int timedSteps =
        int(run.IsChosen(plan.flags.users)) + int(run.IsChosen(plan.flags.rfid)) + int(anyServiceGroup);
    run.totalSteps += (timedSteps + (run.IsChosen(plan.flags.io) ? 4 : 0)) * run.targets.size();
    run.estimatedMs += timedSteps * plan.stepMs * run.targets.size();
    // The first target that fails stops the copy. Later targets are skipped, and endCopyNormally
    // is not reached.
    for (const QueltDevice &target : qAsConst(run.targets)) {
        if (!copyButtonPanelTarget(run, source, target, plan))
            return;
    }
    endCopyNormally(run);
}

template <class Model>
bool QueltNetwork::copyButtonPanelTarget(CopyRun &run, Model &source, const QueltDevice &target,
                                         const ButtonPanelCopyPlan<Model> &plan)
{
    // A null image means openCopyTarget did not provide the target image, and this target ends the
    // run.
    const std::unique_ptr<Model> image = openCopyTarget(run, source, target);
    if (!image)
        return false;

    CopyPair<Model> pair{source, *image, target.IpAddress_Str};
    applyChosenGroups(plan.before, run, pair);

    QByteArray users;
    QByteArray tags;
    bool writeUsers = false;
    bool writeTags = false;
    // Reader settings and the two tables come over only when both images report a high submodel
    // code and the reader rows apply. Otherwise the steps counted for users and RFID are taken
    // back. Each table's content is taken from the last source file with the matching name.
    if (image->Is_SubmodelCodeHigh() && source.Is_SubmodelCodeHigh() && plan.rfidReader.Apply(pair)) {
        for (const CopySourceFile &file : qAsConst(run.sourceFiles)) {
            if (run.IsChosen(plan.flags.users) && file.name == UsersTableName) {
                users = file.content;
                writeUsers = true;
            }
            if (run.IsChosen(plan.flags.rfid) && file.name == RfidTagsTableName) {
                tags = file.content;
                writeTags = true;
            }
        }
    } else {
        run.totalSteps -= int(run.IsChosen(plan.flags.users)) + int(run.IsChosen(plan.flags.rfid));
    }

    // Input action files go to the target before its image is written. When the input and output
    // rows do not apply, their four steps are removed from the total.
    if (run.IsChosen(plan.flags.io)) {
        if (plan.io.Apply(pair)) {
            if (!writeInputActionFiles(run, target.DeviceID))
                return false;
        } else {
            run.totalSteps -= 4;
        }
    }
    applyChosenGroups(plan.after, run, pair);

    // The image is written before the tables; one step counts for the image and one closes the
    // target.
    if (!writeCopyImage(target.DeviceID, image->Get_EepromImagePointer(), Model::EEPROM_SIZE, false))
        return false;
    advanceCopyProgress(run);
    if (writeUsers && !writeCopyFile(run, target.DeviceID, UsersTableName, users))
        return false;
    if (writeTags && !writeCopyFile(run, target.DeviceID, RfidTagsTableName, tags))
        return false;
    advanceCopyProgress(run);
    return true;
}

// Writes only those of the four input files that the source had, in the source's file order. A
// missing file is skipped, and the first failed write returns false.
bool QueltNetwork::writeInputActionFiles(CopyRun &run, quint16 targetId)
{
    static const QStringList names = {
        QStringLiteral("action_settings__in1__status_changed_to_on__conversation_and_ringing_state"),
        QStringLiteral("action_settings__in1__status_changed_to_on__standby_state"),
        QStringLiteral("action_settings__in2__status_changed_to_on__conversation_and_ringing_state"),
        QStringLiteral("action_settings__in2__status_changed_to_on__standby_state")};
    for (const CopySourceFile &file : qAsConst(run.sourceFiles)) {
        if (names.contains(file.name) && !writeCopyFile(run, targetId, file.name, file.content))
            return false;
    }
    return true;
}
