#ifndef FORM_COPY_DEVICE_SETTING_CHOICE_H
#define FORM_COPY_DEVICE_SETTING_CHOICE_H

#include <QMetaType>

// The setting groups a copy of settings carries: 71 one-byte flags (0 or 1) in seven blocks, one
// per device family. The copy reads only the block of the source's model.
struct CopyDeviceChoice
{
    enum Flag : int {
        OutdoorPanelPado_Buttons = 0,
        OutdoorPanelPado_IO = 1,
        OutdoorPanelPado_SIPSettings = 2,
        OutdoorPanelPado_HTTP = 3,
        OutdoorPanelPado_RTSP = 4,
        OutdoorPanelPado_Users = 5,
        OutdoorPanelPado_RFID = 6,
        OutdoorPanelPado_VideoQuality = 7,
        OutdoorPanelPado_Levels = 8,
        OutdoorPanelPado_CameraSettings = 9,
        OutdoorPanelPado_Echo = 10,
        OutdoorPanelPado_Others = 11,
        OutdoorPanelPafe_Buttons = 12,
        OutdoorPanelPafe_IO = 13,
        OutdoorPanelPafe_SIPSettings = 14,
        OutdoorPanelPafe_HTTP = 15,
        OutdoorPanelPafe_RTSP = 16,
        OutdoorPanelPafe_Users = 17,
        OutdoorPanelPafe_RFID = 18,
        OutdoorPanelPafe_VideoQuality = 19,
        OutdoorPanelPafe_Levels = 20,
        OutdoorPanelPafe_CameraSettings = 21,
        OutdoorPanelPafe_Echo = 22,
        OutdoorPanelPafe_Others = 23,
        OutdoorPanelPava_Buttons = 24,
        OutdoorPanelPava_IO = 25,
        OutdoorPanelPava_SIPSettings = 26,
        OutdoorPanelPava_HTTP = 27,
        OutdoorPanelPava_Users = 28,
        OutdoorPanelPava_RFID = 29,
        OutdoorPanelPava_Levels = 30,
        OutdoorPanelPava_Echo = 31,
        OutdoorPanelPava_Others = 32,
        OutdoorPanelPemo_Apt = 33,
        OutdoorPanelPemo_Users = 34,
        OutdoorPanelPemo_Codes = 35,
        OutdoorPanelPemo_RFID = 36,
        OutdoorPanelPemo_IO = 37,
        OutdoorPanelPemo_SIPSettings = 38,
        OutdoorPanelPemo_HTTP = 39,
        OutdoorPanelPemo_RTSP = 40,
        OutdoorPanelPemo_VideoQuality = 41,
        OutdoorPanelPemo_Levels = 42,
        OutdoorPanelPemo_CameraSettings = 43,
        OutdoorPanelPemo_HomeScreen = 44,
        OutdoorPanelPemo_Echo = 45,
        OutdoorPanelPemo_Others = 46,
        OutdoorPanelPemo_Wiegand = 47,
        VideoIntercom_Service = 48,
        VideoIntercom_Buttons = 49,
        VideoIntercom_IO = 50,
        VideoIntercom_Ringtone = 51,
        VideoIntercom_AudioSettings = 52,
        VideoIntercom_Intercoms = 53,
        VideoIntercom_Others = 54,
        VideoIntercom_Cameras = 55,
        VideoIntercom_SIPSettings = 56,
        VideoIntercom_WebService = 57,
        VideoIntercom_ThermostatHeating = 58,
        VideoIntercom_ThermostatCooling = 59,
        AudioIntercom_Buttons = 60,
        AudioIntercom_IO = 61,
        AudioIntercom_Ringtone = 62,
        AudioIntercom_SIPSettings = 63,
        AudioIntercom_AudioSettings = 64,
        AudioIntercom_Others = 65,
        RelayModule_IO = 66,
        RelayModule_Reserved1 = 67,
        RelayModule_HTTP = 68,
        RelayModule_Ringtone = 69,
        RelayModule_Reserved2 = 70,
        FlagCount = 71
    };

    unsigned char flags[FlagCount] = {};
};

static_assert(sizeof(CopyDeviceChoice) == 71, "the choice record is 71 one-byte flags");

// The name under which the record travels through queued signals.
#define COPY_DEVICE_CHOICE_TYPE_NAME "form_copy_device_setting::CHOICE_COPY_DEVICE"

Q_DECLARE_METATYPE(CopyDeviceChoice)

#endif
