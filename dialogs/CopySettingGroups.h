#ifndef COPYSETTINGGROUPS_H
#define COPYSETTINGGROUPS_H

#include "form_copy_device_setting_choice.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;

// The setting-group boxes of the copy dialog: which a model and its source firmware offer, the
// model's Select All, and the choice record filled from them.
class CopySettingGroups
{
public:
    // The first twenty are the ordinary boxes that Select All acts on.
    enum Box {
        Buttons, HTTP, IO, RFID, RTSP, SIPSettings, Users, VideoQuality, Levels, CameraSettings, Others,
        Apartments, Codes, HomeScreen, Ringtone, AudioSettings, WebService, Service, Cameras, Intercoms,
        Wiegand, ThermostatHeating, ThermostatCooling, Echo,
        BoxCount
    };
    static constexpr int OrdinaryBoxCount = Wiegand;

    explicit CopySettingGroups(const std::array<QCheckBox *, BoxCount> &boxes);

    // Enables or disables boxes by the model and the source firmware (patch, minor, major).
    void ApplyFirmwareRules(const QString &model, const unsigned char firmware[3]);
    void SelectAll(const QString &model);
    // Every box but Echo Cancellation unchecked; enabled states stay.
    void DeselectAll();
    // Each flag takes the checked state of its box; flags without a box are left as they are.
    void FillChoice(CopyDeviceChoice *choice) const;

private:
    void SetEnabled(const std::vector<Box> &list, bool enabled);
    void CheckWhenEnabled(Box box);

    std::array<QCheckBox *, BoxCount> boxes;
};

#endif
