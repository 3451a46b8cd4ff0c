/*
 * Declares the Pemo model: section offsets and fixed field addresses inside a 0x8000-byte image,
 * the overrides required by Eeprom_OutdoorPanel, and accessors for the keypad's text and byte
 * fields. Each section is a virtual base, so this class alone constructs it at its BASE_ offset.
 * input_settings holds the two input blocks outside that list. The quelt-cloud SIP, SIP DTMF and
 * quelt-cloud offsets equal those of the Pava model; every other shared offset differs.
 */
#ifndef EEPROM_OUTDOORPANEL__PEMO_H
#define EEPROM_OUTDOORPANEL__PEMO_H

#include "Eeprom_OutdoorPanel.h"
#include "eeprom__section_pair.h"
#include "eeprom__section_camera_advanced_settings.h"
#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_network_advanced_settings.h"
#include "eeprom__section_outputs_settings.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom__section_quelt_cloud_sip_settings.h"
#include "eeprom__section_rfid_reader_settings.h"
#include "eeprom__section_rtsp_server_settings.h"
#include "eeprom__section_sip_settings.h"
#include "eeprom__section_sip_settings_codec.h"
#include "eeprom__section_sip_settings_dtmf.h"
#include "eeprom__section_wiegand_settings.h"

// The keypad door panel (model code 18): its 32768-byte image with its sections, the apartments
// that the bell and enter buttons call, the home-screen rows and the display language. A copy
// holds its own image; the sections of each object see only that object's bytes.
class Eeprom_OutdoorPanel__Pemo final : public virtual eeprom__base,
                                        public virtual Eeprom_OutdoorPanel,
                                        public virtual eeprom__section_quelt_cloud_sip_settings,
                                        public virtual eeprom__section_sip_settings_dtmf,
                                        public virtual eeprom__section_sip_settings_codec,
                                        public virtual eeprom__section_quelt_cloud_settings,
                                        public virtual eeprom__section_rfid_reader_settings,
                                        public virtual eeprom__section_camera_advanced_settings,
                                        public virtual eeprom__section_network_advanced_settings,
                                        public virtual eeprom__section_outputs_settings,
                                        public virtual eeprom__section_sip_settings,
                                        public virtual eeprom__section_rtsp_server_settings,
                                        public virtual eeprom__section_http_server_settings,
                                        public virtual eeprom__section_wiegand_settings
{
public:
    // Every BASE_ and ADDRESS_ constant below stays under this size; the highest, BASE_INPUT2 at
    // 0x3580, is far below 0x8000.
    static constexpr uint32_t EEPROM_SIZE = 0x8000;

    static constexpr uint32_t BASE_QUELT_CLOUD_SIP = 0x17B0;
    static constexpr uint32_t BASE_SIP_DTMF = 0x2650;
    // This starts 0x20 bytes above BASE_RFID_READER, so the RFID block has at most 0x20 bytes
    // before this one begins.
    static constexpr uint32_t BASE_SIP_CODEC = 0x2820;
    static constexpr uint32_t BASE_QUELT_CLOUD = 0x2700;
    static constexpr uint32_t BASE_RFID_READER = 0x2800;
    static constexpr uint32_t BASE_CAMERA_ADVANCED = 0x1780;
    // This begins right after the 8-byte enter-button field at 0x488.
    static constexpr uint32_t BASE_NETWORK_ADVANCED = 0x490;
    static constexpr uint32_t BASE_OUTPUTS = 0x1600;
    static constexpr uint32_t BASE_SIP = 0x2A00;
    static constexpr uint32_t BASE_RTSP_SERVER = 0x3000;
    static constexpr uint32_t BASE_HTTP_SERVER = 0x3180;
    static constexpr uint32_t BASE_WIEGAND = 0x3400;
    static constexpr uint32_t BASE_INPUT1 = 0x3500;
    static constexpr uint32_t BASE_INPUT2 = 0x3580;

    // The two apartment fields are 8 bytes apart: 7 characters and the NUL.
    static constexpr uint32_t ADDRESS_BELL_BUTTON_APARTMENT = 0x480;
    static constexpr uint32_t ADDRESS_ENTER_BUTTON_APARTMENT = 0x488;
    // Rows are 0x40 (64) bytes apart; the third ends at 0x5C0, just below the first size byte.
    static constexpr uint32_t ADDRESS_HOME_SCREEN_TEXT1 = 0x500;
    static constexpr uint32_t ADDRESS_HOME_SCREEN_TEXT2 = 0x540;
    static constexpr uint32_t ADDRESS_HOME_SCREEN_TEXT3 = 0x580;
    // The size bytes are 4 apart, one per row, and in this class they are written only through
    // their own setters.
    static constexpr uint32_t ADDRESS_HOME_SCREEN_TEXT1_SIZE = 0x5C4;
    static constexpr uint32_t ADDRESS_HOME_SCREEN_TEXT2_SIZE = 0x5C8;
    static constexpr uint32_t ADDRESS_HOME_SCREEN_TEXT3_SIZE = 0x5CC;
    // This lies 8 bytes above BASE_CAMERA_ADVANCED and 0x28 below BASE_QUELT_CLOUD_SIP.
    static constexpr uint32_t ADDRESS_DEVICE_LANGUAGE = 0x1788;
    // Characters that each text field holds before its NUL.
    static constexpr int APARTMENT_ID_MAX_LENGTH = 7;
    static constexpr int HOME_SCREEN_TEXT_MAX_LENGTH = 63;

    Eeprom_OutdoorPanel__Pemo();
    Eeprom_OutdoorPanel__Pemo(const Eeprom_OutdoorPanel__Pemo &other);
    Eeprom_OutdoorPanel__Pemo &operator=(const Eeprom_OutdoorPanel__Pemo &other);
    ~Eeprom_OutdoorPanel__Pemo();

    // These override the virtuals of Eeprom_OutdoorPanel, so callers holding only the panel
    // interface reach the Pemo field addresses through them.
    bool Check_IpParametersAreValid() const override;
    uint8_t Get_DeviceLanguageIdx() const override;
    void Set_DeviceLanguageIdx(uint8_t index) override;
    void Remove_RemoteDeviceReferences(uint16_t deviceId) override;
    bool Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp, const char *oldDescription,
                                        uint16_t newId, const unsigned char *newIp,
                                        const char *newDescription) override;

    // Both apartment setters truncate to APARTMENT_ID_MAX_LENGTH characters before writing, so a
    // longer ID is stored shortened, not rejected.
    QString Get_BellButton_AptIdToCall() const;
    void Set_BellButton_AptIdToCall(const QString &apartmentId);
    QString Get_EnterButton_AptIdToCall() const;
    void Set_EnterButton_AptIdToCall(const QString &apartmentId);

    QString Get_HomeScreenText1() const;
    QString Get_HomeScreenText2() const;
    QString Get_HomeScreenText3() const;
    void Set_HomeScreenText1(const QString &text);
    void Set_HomeScreenText2(const QString &text);
    void Set_HomeScreenText3(const QString &text);
    uint8_t Get_HomeScreenText1_Size() const;
    uint8_t Get_HomeScreenText2_Size() const;
    uint8_t Get_HomeScreenText3_Size() const;
    void Set_HomeScreenText1_Size(uint8_t size);
    void Set_HomeScreenText2_Size(uint8_t size);
    void Set_HomeScreenText3_Size(uint8_t size);

    // Input 0 is IN1, input 1 is IN2.
    eeprom__section_input_settings *Get_InputSettings(int input) const;

private:
    // Built over eeprom_image with BASE_INPUT1 and BASE_INPUT2; Get_InputSettings forwards to it.
    eeprom__input_sections input_settings;
    // Declared last, so it is zero-filled only after the bases and input_settings have taken its
    // address.
    unsigned char eeprom_image[EEPROM_SIZE] = {};
};

#endif
