/*
 * Declares the Pava model as a set of section views over one array member. Each section listed as
 * a virtual base is constructed once, by this class, at the offset its BASE_ constant gives.
 * eeprom__newer_button_panel is told both the common door-panel offset and the outputs offset. The
 * two input blocks live in input_settings rather than in the base list, and callers reach them
 * through Get_InputSettings.
 */
#ifndef EEPROM_OUTDOORPANEL__PAVA_H
#define EEPROM_OUTDOORPANEL__PAVA_H

#include "eeprom__section_pair.h"
#include "eeprom__newer_button_panel.h"
#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_network_advanced_settings.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom__section_quelt_cloud_sip_settings.h"
#include "eeprom__section_rfid_reader_settings.h"
#include "eeprom__section_sip_settings.h"
#include "eeprom__section_sip_settings_dtmf.h"

// The button door panel Pava (model code 28): its 131072-byte image with its sections, call
// buttons and MQTT client; relays at 0x4400. A copy holds its own image; the sections of each
// object see only that object's bytes.
class Eeprom_OutdoorPanel__Pava final : public virtual eeprom__base,
                                        public virtual eeprom__section_door_panel_common_settings,
                                        public virtual eeprom__section_quelt_cloud_sip_settings,
                                        public virtual eeprom__section_sip_settings_dtmf,
                                        public virtual eeprom__section_quelt_cloud_settings,
                                        public virtual eeprom__section_network_advanced_settings,
                                        public virtual eeprom__section_outputs_settings,
                                        public virtual eeprom__section_sip_settings,
                                        public virtual eeprom__section_rfid_reader_settings,
                                        public virtual eeprom__section_http_server_settings,
                                        public virtual eeprom__newer_button_panel
{
public:
    static constexpr uint32_t EEPROM_SIZE = 0x20000;

    // This sits above BASE_OUTPUTS, so the common door-panel block has the highest offset listed.
    static constexpr uint32_t BASE_DOOR_PANEL_COMMON = 0x4900;
    static constexpr uint32_t BASE_QUELT_CLOUD_SIP = 0x17B0;
    static constexpr uint32_t BASE_SIP_DTMF = 0x2650;
    static constexpr uint32_t BASE_QUELT_CLOUD = 0x2700;
    static constexpr uint32_t BASE_NETWORK_ADVANCED = 0x2900;
    static constexpr uint32_t BASE_OUTPUTS = 0x4400;
    static constexpr uint32_t BASE_SIP = 0x3700;
    static constexpr uint32_t BASE_RFID_READER = 0x3E00;
    static constexpr uint32_t BASE_HTTP_SERVER = 0x3E80;
    // The two input blocks are 0x80 (128) bytes apart. The second ends at 0x4200, below
    // BASE_OUTPUTS.
    static constexpr uint32_t BASE_INPUT1 = 0x4100;
    static constexpr uint32_t BASE_INPUT2 = 0x4180;

    Eeprom_OutdoorPanel__Pava();
    Eeprom_OutdoorPanel__Pava(const Eeprom_OutdoorPanel__Pava &other);
    Eeprom_OutdoorPanel__Pava &operator=(const Eeprom_OutdoorPanel__Pava &other);
    ~Eeprom_OutdoorPanel__Pava();

    // Input 0 is IN1, input 1 is IN2.
    eeprom__section_input_settings *Get_InputSettings(int input) const;

private:
    eeprom__input_sections input_settings;
    // Declared last, so it is built after input_settings. It is value-initialized to all zeros,
    // which is what a default-constructed object shows through every section.
    unsigned char eeprom_image[EEPROM_SIZE] = {};
};

#endif
