/*
 * Declares the Pado model as a final class that joins the door panel base with its sections
 * through virtual inheritance. Each section and the base view therefore exist once and are
 * initialized by this class. The constants give each section's offset inside the 32768-byte image.
 * The array and the input pair are the only data members of this class.
 */
#ifndef EEPROM_OUTDOORPANEL__PADO_H
#define EEPROM_OUTDOORPANEL__PADO_H

#include "Eeprom_OutdoorPanel.h"
#include "eeprom__button_panel_calls.h"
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

// The button door panel (model code 16): its 32768-byte image with its sections, call buttons
// and MQTT client. A copy holds its own image; the sections of each object see only that object's bytes.
class Eeprom_OutdoorPanel__Pado final : public virtual eeprom__base,
                                        public virtual Eeprom_OutdoorPanel,
                                        public virtual eeprom__section_quelt_cloud_sip_settings,
                                        public virtual eeprom__section_sip_settings_dtmf,
                                        public virtual eeprom__section_quelt_cloud_settings,
                                        public virtual eeprom__section_sip_settings_codec,
                                        public virtual eeprom__section_camera_advanced_settings,
                                        public virtual eeprom__section_network_advanced_settings,
                                        public virtual eeprom__section_outputs_settings,
                                        public virtual eeprom__section_sip_settings,
                                        public virtual eeprom__section_rtsp_server_settings,
                                        public virtual eeprom__section_rfid_reader_settings,
                                        public virtual eeprom__section_http_server_settings,
                                        public virtual eeprom__button_panel_calls
{
public:
    // 0x8000 = 32768 bytes; every base and address below lies under it, the highest being
    // BASE_INPUT2 at 0x4180.
    static constexpr uint32_t EEPROM_SIZE = 0x8000;

    // The offsets are not listed in order: sorted, the outputs come first at 0x1600 and the HTTP
    // server is the last section at 0x3E80.
    static constexpr uint32_t BASE_QUELT_CLOUD_SIP = 0x17B0;
    static constexpr uint32_t BASE_SIP_DTMF = 0x2650;
    static constexpr uint32_t BASE_QUELT_CLOUD = 0x2700;
    static constexpr uint32_t BASE_SIP_CODEC = 0x2820;
    static constexpr uint32_t BASE_CAMERA_ADVANCED = 0x1780;
    static constexpr uint32_t BASE_NETWORK_ADVANCED = 0x2900;
    static constexpr uint32_t BASE_OUTPUTS = 0x1600;
    static constexpr uint32_t BASE_SIP = 0x3700;
    static constexpr uint32_t BASE_RTSP_SERVER = 0x3D00;
    static constexpr uint32_t BASE_RFID_READER = 0x3E00;
    static constexpr uint32_t BASE_HTTP_SERVER = 0x3E80;
    // The two input blocks start 0x80 = 128 bytes apart.
    static constexpr uint32_t BASE_INPUT1 = 0x4100;
    static constexpr uint32_t BASE_INPUT2 = 0x4180;

    // Lies between the outputs base at 0x1600 and the camera block at 0x1780.
    static constexpr uint32_t ADDRESS_NUMBER_OF_BUTTONS = 0x16B0;

    Eeprom_OutdoorPanel__Pado();
    // A copy rebinds the sections to its new array; assignment copies only bytes.
    Eeprom_OutdoorPanel__Pado(const Eeprom_OutdoorPanel__Pado &other);
    Eeprom_OutdoorPanel__Pado &operator=(const Eeprom_OutdoorPanel__Pado &other);
    ~Eeprom_OutdoorPanel__Pado();

    // These override the five pure operations of the door panel base.
    bool Check_IpParametersAreValid() const override;
    uint8_t Get_DeviceLanguageIdx() const override;
    void Set_DeviceLanguageIdx(uint8_t index) override;
    void Remove_RemoteDeviceReferences(uint16_t deviceId) override;
    bool Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp, const char *oldDescription,
                                        uint16_t newId, const unsigned char *newIp,
                                        const char *newDescription) override;

    // Raw byte, with no range check on reading or on writing.
    uint8_t Get_NumberOfButtons() const;
    void Set_NumberOfButtons(uint8_t count);

    // Input 0 is IN1, input 1 is IN2.
    eeprom__section_input_settings *Get_InputSettings(int input) const;

private:
    // Declared before eeprom_image, so it is constructed before the array is zero-filled; at that
    // moment it receives only the array's address and offsets.
    eeprom__input_sections input_settings;
    // Zero-filled after all bases and input_settings are built; every section reads from this
    // array.
    unsigned char eeprom_image[EEPROM_SIZE] = {};
};

#endif
