#ifndef FORM_COPY_DEVICE_SETTING_CHOICE_H
#define FORM_COPY_DEVICE_SETTING_CHOICE_H

#include <QMetaType>

// What a copy of settings takes from the source: one flag byte per check box of the copy dialog,
// non-zero = ticked, in one block per model family. The copy dialog names this record
// form_copy_device_setting::CHOICE_COPY_DEVICE; signals carry it by value under that name.
struct CopyDeviceChoice
{
    static constexpr int Size = 71;

    // Pado.
    static constexpr int Pado_Buttons = 0;
    static constexpr int Pado_IO = 1;
    static constexpr int Pado_SIPSettings = 2;
    static constexpr int Pado_HTTP = 3;
    static constexpr int Pado_RTSP = 4;
    static constexpr int Pado_Users = 5;
    static constexpr int Pado_RFID = 6;
    static constexpr int Pado_VideoQuality = 7;
    static constexpr int Pado_Levels = 8;
    static constexpr int Pado_CameraSettings = 9;
    static constexpr int Pado_Echo = 10;
    static constexpr int Pado_Others = 11;
    // Pafe.
    static constexpr int Pafe_Buttons = 12;
    static constexpr int Pafe_IO = 13;
    static constexpr int Pafe_SIPSettings = 14;
    static constexpr int Pafe_HTTP = 15;
    static constexpr int Pafe_RTSP = 16;
    static constexpr int Pafe_Users = 17;
    static constexpr int Pafe_RFID = 18;
    static constexpr int Pafe_VideoQuality = 19;
    static constexpr int Pafe_Levels = 20;
    static constexpr int Pafe_CameraSettings = 21;
    static constexpr int Pafe_Echo = 22;
    static constexpr int Pafe_Others = 23;
    // Pava.
    static constexpr int Pava_Buttons = 24;
    static constexpr int Pava_IO = 25;
    static constexpr int Pava_SIPSettings = 26;
    static constexpr int Pava_HTTP = 27;
    static constexpr int Pava_Users = 28;
    static constexpr int Pava_RFID = 29;
    static constexpr int Pava_Levels = 30;
    static constexpr int Pava_Echo = 31;
    static constexpr int Pava_Others = 32;
    // PemoV.
    static constexpr int PemoV_Apt = 33;
    static constexpr int PemoV_Users = 34;
    static constexpr int PemoV_Codes = 35;
    static constexpr int PemoV_RFID = 36;
    static constexpr int PemoV_IO = 37;
    static constexpr int PemoV_SIPSettings = 38;
    static constexpr int PemoV_HTTP = 39;
    static constexpr int PemoV_RTSP = 40;
    static constexpr int PemoV_VideoQuality = 41;
    static constexpr int PemoV_Levels = 42;
    static constexpr int PemoV_CameraSettings = 43;
    static constexpr int PemoV_HomeScreen = 44;
    static constexpr int PemoV_Echo = 45;
    static constexpr int PemoV_Others = 46;
    static constexpr int PemoV_Wiegand = 47;
    // Video intercoms (Mesk, Mavo and Moru use 48 to 56, the Kenu 48 to 59).
    static constexpr int Intercom_Service = 48;
    static constexpr int Intercom_Buttons = 49;
    static constexpr int Intercom_IO = 50;
    static constexpr int Intercom_Ringtone = 51;
    static constexpr int Intercom_AudioSettings = 52;
    static constexpr int Intercom_Intercoms = 53;
    static constexpr int Intercom_Others = 54;
    static constexpr int Intercom_Cameras = 55;
    static constexpr int Intercom_SIPSettings = 56;
    static constexpr int Intercom_WebService = 57;
    static constexpr int Intercom_ThermostatHeating = 58;
    static constexpr int Intercom_ThermostatCooling = 59;
    // Corv.
    static constexpr int Corv_Buttons = 60;
    static constexpr int Corv_IO = 61;
    static constexpr int Corv_Ringtone = 62;
    static constexpr int Corv_SIPSettings = 63;
    static constexpr int Corv_AudioSettings = 64;
    static constexpr int Corv_Others = 65;
    // I/O module; bytes 67 and 70 are never set by the dialog.
    static constexpr int IoModule_IO = 66;
    static constexpr int IoModule_HTTP = 68;
    static constexpr int IoModule_Ringtone = 69;

    unsigned char flags[Size] = {};

    bool IsChosen(int index) const { return index >= 0 && index < Size && flags[index] != 0; }
};

// The scope that gives the record its dialog name where the dialog class itself is not at hand.
struct CopyDeviceChoiceNames
{
    using CHOICE_COPY_DEVICE = CopyDeviceChoice;
};

Q_DECLARE_METATYPE(CopyDeviceChoice)

// Registers the record under the name that signal and slot signatures spell.
inline void RegisterCopyDeviceChoiceMetaType()
{
    qRegisterMetaType<CopyDeviceChoice>("form_copy_device_setting::CHOICE_COPY_DEVICE");
}

#endif
