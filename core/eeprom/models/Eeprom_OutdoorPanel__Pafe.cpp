/*
 * Builds the Pafe panel over one array, as Pado does. It adds a common door panel section and a
 * newer button-panel part, which is given both the common and the outputs offsets. A copy re-runs
 * construction before loading the bytes; assignment copies only the bytes.
 */
#include "Eeprom_OutdoorPanel__Pafe.h"

#include <cstring>

// Unlike Pado, eeprom__newer_button_panel is handed two base offsets, the common one and the
// outputs one, along with the model name.
Eeprom_OutdoorPanel__Pafe::Eeprom_OutdoorPanel__Pafe()
    : eeprom__base(eeprom_image, EEPROM_SIZE),
      eeprom__section_door_panel_common_settings(eeprom_image, EEPROM_SIZE, BASE_DOOR_PANEL_COMMON),
      eeprom__section_quelt_cloud_sip_settings(eeprom_image, EEPROM_SIZE, BASE_QUELT_CLOUD_SIP),
      eeprom__section_sip_settings_dtmf(eeprom_image, EEPROM_SIZE, BASE_SIP_DTMF),
      eeprom__section_quelt_cloud_settings(eeprom_image, EEPROM_SIZE, BASE_QUELT_CLOUD),
      eeprom__section_sip_settings_codec(eeprom_image, EEPROM_SIZE, BASE_SIP_CODEC),
      eeprom__section_camera_advanced_settings(eeprom_image, EEPROM_SIZE, BASE_CAMERA_ADVANCED),
      eeprom__section_network_advanced_settings(eeprom_image, EEPROM_SIZE, BASE_NETWORK_ADVANCED),
      eeprom__section_outputs_settings(eeprom_image, EEPROM_SIZE, BASE_OUTPUTS),
      eeprom__section_sip_settings(eeprom_image, EEPROM_SIZE, BASE_SIP),
      eeprom__section_rtsp_server_settings(eeprom_image, EEPROM_SIZE, BASE_RTSP_SERVER),
      eeprom__section_rfid_reader_settings(eeprom_image, EEPROM_SIZE, BASE_RFID_READER),
      eeprom__section_http_server_settings(eeprom_image, EEPROM_SIZE, BASE_HTTP_SERVER),
      eeprom__button_panel_calls(eeprom_image, EEPROM_SIZE, "Eeprom_OutdoorPanel__Pafe"),
      eeprom__newer_button_panel(eeprom_image, EEPROM_SIZE, BASE_DOOR_PANEL_COMMON, BASE_OUTPUTS,
                                 "Eeprom_OutdoorPanel__Pafe"),
      input_settings(eeprom_image, EEPROM_SIZE, BASE_INPUT1, BASE_INPUT2)
{
}

Eeprom_OutdoorPanel__Pafe::Eeprom_OutdoorPanel__Pafe(const Eeprom_OutdoorPanel__Pafe &other)
    : Eeprom_OutdoorPanel__Pafe()
{
    // The delegated constructor has already bound every section to this object's array.
    Load_EepromImage(other.eeprom_image);
}

Eeprom_OutdoorPanel__Pafe &Eeprom_OutdoorPanel__Pafe::operator=(const Eeprom_OutdoorPanel__Pafe &other)
{
    // memmove copies all EEPROM_SIZE bytes; in a self-assignment the array is copied onto itself
    // and stays unchanged.
    std::memmove(eeprom_image, other.eeprom_image, EEPROM_SIZE);
    return *this;
}

Eeprom_OutdoorPanel__Pafe::~Eeprom_OutdoorPanel__Pafe() = default;

eeprom__section_input_settings *Eeprom_OutdoorPanel__Pafe::Get_InputSettings(int input) const
{
    // Forwards the lookup as Pado does; the input pair was built from BASE_INPUT1 and BASE_INPUT2.
    return input_settings.Get(input);
}
