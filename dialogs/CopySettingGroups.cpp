/*
 * Drives the copy dialog's group check boxes from three tables: per-model firmware rules that
 * enable or disable boxes, per-model Select All rows that enable and check them, and the
 * copy-choice flags each box stands for. ApplyFirmwareRules and SelectAll act only on the boxes'
 * enabled and checked states. Some of SelectAll's checks therefore depend on the enabled states
 * that earlier calls left. FillChoice then turns the checked states into the flags of a
 * CopyDeviceChoice. The boxes are held by pointer and not owned.
 */
#include "CopySettingGroups.h"

#include "genlib_versions.h"

#include <QCheckBox>

namespace {
using Box = CopySettingGroups::Box;

// One step of a model's firmware rules, applied in table order.
struct FirmwareRule
{
    // Disable and Enable set the boxes outright. EnableWhenAtLeast enables them when the firmware
    // reaches the given version and disables them otherwise.
    enum Kind { Disable, Enable, EnableWhenAtLeast };
    QString model;
    Kind kind;
    std::vector<Box> boxes;
    // Used only by EnableWhenAtLeast; comparePatch goes to the version check as its last argument.
    uint8_t major = 0;
    uint8_t minor = 0;
    uint8_t patch = 0;
    bool comparePatch = false;
};

const std::vector<FirmwareRule> &FirmwareRules()
{
    using G = CopySettingGroups;
    // Built once, on first use. A later rule for a model overrides an earlier one on a shared box.
    // For Pado, RTSP is first enabled and then set by the check against 2.2.0, so a Pado below
    // that version ends with RTSP disabled.
    static const std::vector<FirmwareRule> rules = {
        {"Pava", FirmwareRule::Disable,
         {G::RTSP, G::CameraSettings, G::VideoQuality, G::ThermostatCooling, G::ThermostatHeating, G::Wiegand}},
        {"Pafe", FirmwareRule::Enable, {G::RTSP, G::CameraSettings, G::VideoQuality}},
        {"Pafe", FirmwareRule::Disable, {G::ThermostatCooling, G::ThermostatHeating, G::Wiegand}},
        {"Pado", FirmwareRule::Disable, {G::Wiegand}},
        {"Pado", FirmwareRule::Enable, {G::RTSP, G::CameraSettings, G::VideoQuality}},
        {"Pado", FirmwareRule::Disable, {G::ThermostatCooling, G::ThermostatHeating}},
        {"Pado", FirmwareRule::EnableWhenAtLeast, {G::HTTP, G::RTSP}, 2, 2, 0, false},
        {"Pado", FirmwareRule::EnableWhenAtLeast, {G::SIPSettings}, 2, 1, 2, true},
        {"Kenu", FirmwareRule::Disable, {G::Wiegand}},
        {"Kenu", FirmwareRule::Enable, {G::WebService}},
        {"Kenu", FirmwareRule::Disable, {G::SIPSettings}},
        {"Kenu", FirmwareRule::EnableWhenAtLeast, {G::ThermostatCooling, G::ThermostatHeating}, 1, 4, 0, true},
        {"Mesk", FirmwareRule::Disable, {G::Wiegand}},
        {"Mesk", FirmwareRule::Enable, {G::SIPSettings}},
        {"Mesk", FirmwareRule::Disable, {G::WebService, G::ThermostatCooling, G::ThermostatHeating}},
        {"Mesk", FirmwareRule::EnableWhenAtLeast, {G::IO, G::Ringtone}, 1, 2, 1, true},
        {"Mavo", FirmwareRule::Disable, {G::Wiegand, G::WebService, G::ThermostatCooling, G::ThermostatHeating}},
        {"Mavo", FirmwareRule::EnableWhenAtLeast, {G::IO, G::Ringtone}, 1, 0, 0, true},
        {"Corv", FirmwareRule::Disable, {G::Wiegand, G::ThermostatCooling, G::ThermostatHeating, G::Intercoms}},
        {"PemoV", FirmwareRule::Disable, {G::ThermostatCooling, G::ThermostatHeating}},
        {"PemoV", FirmwareRule::EnableWhenAtLeast, {G::HTTP, G::RTSP}, 2, 2, 0, false},
        {"PemoV", FirmwareRule::EnableWhenAtLeast, {G::SIPSettings}, 2, 1, 2, true},
        {"PemoV", FirmwareRule::EnableWhenAtLeast, {G::Wiegand}, 2, 4, 0, true},
        {"Tarm", FirmwareRule::Disable, {G::Wiegand, G::ThermostatCooling, G::ThermostatHeating}},
    };
    return rules;
}

// What Select All does for the models of a row.
struct SelectAllRow
{
    QStringList models;
    std::vector<Box> enabledAndChecked;
    // Enabled only; their check state stays as it was.
    std::vector<Box> enabledUnchecked;
    // Checked only if already enabled when Select All reaches them; they are never enabled here.
    std::vector<Box> checkedWhenEnabled;
    // Unchecked only; their enabled state is not changed here.
    std::vector<Box> disabledAndUnchecked;
};

const std::vector<SelectAllRow> &SelectAllRows()
{
    using G = CopySettingGroups;
    // A model named in no row, such as Tarm, leaves Select All with every ordinary box disabled
    // and none checked by it.
    static const std::vector<SelectAllRow> rows = {
        {{"Pado", "Pafe"},
         {G::Buttons, G::HTTP, G::IO, G::RFID, G::RTSP, G::SIPSettings, G::Users, G::VideoQuality, G::Levels,
          G::CameraSettings, G::Others},
         {}, {}, {}},
        {{"Pava"}, {G::Buttons, G::HTTP, G::IO, G::RFID, G::SIPSettings, G::Users, G::Levels, G::Others}, {}, {}, {}},
        {{"PemoV"},
         {G::Apartments, G::Codes, G::HTTP, G::IO, G::RFID, G::RTSP, G::SIPSettings, G::Users, G::VideoQuality,
          G::Levels, G::CameraSettings, G::HomeScreen, G::Others},
         {}, {G::Wiegand}, {}},
        {{"Corv"}, {G::Buttons, G::IO, G::Ringtone, G::SIPSettings, G::AudioSettings, G::Others}, {G::Intercoms}, {}, {}},
        {{"Mesk", "Mavo"},
         {G::Buttons, G::IO, G::Ringtone, G::Service, G::AudioSettings, G::Others, G::Cameras, G::SIPSettings},
         {G::Intercoms}, {}, {G::WebService}},
        {{"Kenu"},
         {G::Buttons, G::IO, G::Ringtone, G::Service, G::AudioSettings, G::Others, G::Cameras, G::WebService},
         {G::Intercoms}, {G::ThermostatCooling, G::ThermostatHeating}, {}},
    };
    return rows;
}

// The flags each box sets, in every block that has its group.
const std::vector<int> &FlagsOfBox(Box box)
{
    using C = CopyDeviceChoice;
    // Indexed by Box value, so each entry must sit at its box's enumerator position. One box can
    // list the flags of several model blocks.
    static const std::vector<int> flags[CopySettingGroups::BoxCount] = {
        {C::Pado_Buttons, C::Pafe_Buttons, C::Pava_Buttons,
         C::Intercom_Buttons, C::Corv_Buttons},
        {C::Pado_HTTP, C::Pafe_HTTP, C::Pava_HTTP, C::PemoV_HTTP,
         C::IoModule_HTTP},
        {C::Pado_IO, C::Pafe_IO, C::Pava_IO, C::PemoV_IO,
         C::Intercom_IO, C::Corv_IO, C::IoModule_IO},
        {C::Pado_RFID, C::Pafe_RFID, C::Pava_RFID, C::PemoV_RFID},
        {C::Pado_RTSP, C::Pafe_RTSP, C::PemoV_RTSP},
        {C::Pado_SIPSettings, C::Pafe_SIPSettings, C::Pava_SIPSettings,
         C::PemoV_SIPSettings, C::Intercom_SIPSettings, C::Corv_SIPSettings},
        {C::Pado_Users, C::Pafe_Users, C::Pava_Users, C::PemoV_Users},
        {C::Pado_VideoQuality, C::Pafe_VideoQuality, C::PemoV_VideoQuality},
        {C::Pado_Levels, C::Pafe_Levels, C::Pava_Levels,
         C::PemoV_Levels},
        {C::Pado_CameraSettings, C::Pafe_CameraSettings, C::PemoV_CameraSettings},
        {C::Pado_Others, C::Pafe_Others, C::Pava_Others, C::PemoV_Others,
         C::Intercom_Others, C::Corv_Others},
        {C::PemoV_Apt},
        {C::PemoV_Codes},
        {C::PemoV_HomeScreen},
        {C::Intercom_Ringtone, C::Corv_Ringtone, C::IoModule_Ringtone},
        {C::Intercom_AudioSettings, C::Corv_AudioSettings},
        {C::Intercom_WebService},
        {C::Intercom_Service},
        {C::Intercom_Cameras},
        {C::Intercom_Intercoms},
        {C::PemoV_Wiegand},
        {C::Intercom_ThermostatHeating},
        {C::Intercom_ThermostatCooling},
        {C::Pado_Echo, C::Pafe_Echo, C::Pava_Echo, C::PemoV_Echo},
    };
    return flags[box];
}
} // namespace

// Keeps the pointers as given; every slot must hold a box, since each method dereferences them.
CopySettingGroups::CopySettingGroups(const std::array<QCheckBox *, BoxCount> &boxes) : boxes(boxes)
{
}

void CopySettingGroups::SetEnabled(const std::vector<Box> &list, bool enabled)
{
    for (Box box : list)
        boxes[box]->setEnabled(enabled);
}

void CopySettingGroups::ApplyFirmwareRules(const QString &model, const unsigned char firmware[3])
{
    // Rules run in table order and the model name must match exactly. Boxes no rule names keep
    // their enabled state, and a model without rules changes nothing.
    for (const FirmwareRule &rule : FirmwareRules()) {
        if (rule.model != model)
            continue;
        bool enabled = rule.kind == FirmwareRule::Enable;
        if (rule.kind == FirmwareRule::EnableWhenAtLeast)
            enabled = GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], rule.major, rule.minor,
                                                       rule.patch, rule.comparePatch);
        SetEnabled(rule.boxes, enabled);
    }
}

void CopySettingGroups::CheckWhenEnabled(Box box)
{
    if (boxes[box]->isEnabled())
        boxes[box]->setChecked(true);
}

void CopySettingGroups::SelectAll(const QString &model)
{
    // Only the first OrdinaryBoxCount boxes are reset to disabled. Later boxes keep their enabled
    // state, which then decides the checkedWhenEnabled step for them.
    for (int box = 0; box < OrdinaryBoxCount; ++box)
        boxes[box]->setEnabled(false);
    for (const SelectAllRow &row : SelectAllRows()) {
        if (!row.models.contains(model))
            continue;
        SetEnabled(row.enabledAndChecked, true);
        for (Box box : row.enabledAndChecked)
            boxes[box]->setChecked(true);
        SetEnabled(row.enabledUnchecked, true);
        // For example, PemoV's Wiegand box or Kenu's thermostat boxes are checked only if enabled
        // at this point.
        for (Box box : row.checkedWhenEnabled)
            CheckWhenEnabled(box);
        for (Box box : row.disabledAndUnchecked)
            boxes[box]->setChecked(false);
    }
}

void CopySettingGroups::DeselectAll()
{
    // Every box but Echo is unchecked, enabled or not; no enabled state changes.
    for (int box = 0; box < BoxCount; ++box) {
        if (box != Echo)
            boxes[box]->setChecked(false);
    }
}

void CopySettingGroups::FillChoice(CopyDeviceChoice *choice) const
{
    // Every box writes all its flags, whether it is enabled or not: 1 when checked, 0 otherwise.
    for (int box = 0; box < BoxCount; ++box) {
        for (int flag : FlagsOfBox(Box(box)))
            choice->flags[flag] = boxes[box]->isChecked() ? 1 : 0;
    }
}
