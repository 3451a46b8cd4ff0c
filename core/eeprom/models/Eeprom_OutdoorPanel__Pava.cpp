/*
 * Builds the Pava model object over its own embedded image. The constructor hands every section
 * the image address, the image size and that section's base offset. Copying moves only image
 * bytes, because each section already points into the object it belongs to.
 */
#include "Eeprom_OutdoorPanel__Pava.h"

#include <cstring>

// This class is the most derived one, so it constructs every virtual base itself. The bases and
// input_settings are built before eeprom_image gets its zero fill, so they may keep its address
// but must not read its bytes while being constructed.
Eeprom_OutdoorPanel__Pava::Eeprom_OutdoorPanel__Pava()
    : eeprom__base(eeprom_image, EEPROM_SIZE),
      eeprom__section_door_panel_common_settings(eeprom_image, EEPROM_SIZE, BASE_DOOR_PANEL_COMMON),
      eeprom__section_quelt_cloud_sip_settings(eeprom_image, EEPROM_SIZE, BASE_QUELT_CLOUD_SIP),
      eeprom__section_sip_settings_dtmf(eeprom_image, EEPROM_SIZE, BASE_SIP_DTMF),
      eeprom__section_quelt_cloud_settings(eeprom_image, EEPROM_SIZE, BASE_QUELT_CLOUD),
      eeprom__section_network_advanced_settings(eeprom_image, EEPROM_SIZE, BASE_NETWORK_ADVANCED),
      eeprom__section_outputs_settings(eeprom_image, EEPROM_SIZE, BASE_OUTPUTS),
      eeprom__section_sip_settings(eeprom_image, EEPROM_SIZE, BASE_SIP),
      eeprom__section_rfid_reader_settings(eeprom_image, EEPROM_SIZE, BASE_RFID_READER),
      eeprom__section_http_server_settings(eeprom_image, EEPROM_SIZE, BASE_HTTP_SERVER),
      eeprom__button_panel_calls(eeprom_image, EEPROM_SIZE, "Eeprom_OutdoorPanel__Pava"),
      eeprom__newer_button_panel(eeprom_image, EEPROM_SIZE, BASE_DOOR_PANEL_COMMON, BASE_OUTPUTS,
                                 "Eeprom_OutdoorPanel__Pava"),
      input_settings(eeprom_image, EEPROM_SIZE, BASE_INPUT1, BASE_INPUT2)
{
}

Eeprom_OutdoorPanel__Pava::Eeprom_OutdoorPanel__Pava(const Eeprom_OutdoorPanel__Pava &other)
    : Eeprom_OutdoorPanel__Pava()
{
    // Delegating to the default constructor binds every section to this object's image first; only
    // then is the other object's image passed in.
    Load_EepromImage(other.eeprom_image);
}

Eeprom_OutdoorPanel__Pava &Eeprom_OutdoorPanel__Pava::operator=(const Eeprom_OutdoorPanel__Pava &other)
{
    // memmove also copes with self-assignment, where source and destination are the same array.
    std::memmove(eeprom_image, other.eeprom_image, EEPROM_SIZE);
    return *this;
}

Eeprom_OutdoorPanel__Pava::~Eeprom_OutdoorPanel__Pava() = default;

eeprom__section_input_settings *Eeprom_OutdoorPanel__Pava::Get_InputSettings(int input) const
{
    return input_settings.Get(input);
}
