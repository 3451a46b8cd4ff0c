/*
 * Builds the Pado panel by pointing the base view, eleven settings sections, the call-button part
 * and the two input sections at one 32768-byte array. It then supplies the operations the door
 * panel base leaves pure. Removing and replacing references is handed to the button-panel part,
 * with this object passed in.
 */
#include "Eeprom_OutdoorPanel__Pado.h"

#include <cstring>

// input_settings is a member, so it is built after all bases; it gets the two input offsets, which
// are 0x80 apart.
Eeprom_OutdoorPanel__Pado::Eeprom_OutdoorPanel__Pado()
    : eeprom__base(eeprom_image, EEPROM_SIZE),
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
      eeprom__button_panel_calls(eeprom_image, EEPROM_SIZE, "Eeprom_OutdoorPanel__Pado"),
      input_settings(eeprom_image, EEPROM_SIZE, BASE_INPUT1, BASE_INPUT2)
{
}

Eeprom_OutdoorPanel__Pado::Eeprom_OutdoorPanel__Pado(const Eeprom_OutdoorPanel__Pado &other)
    : Eeprom_OutdoorPanel__Pado()
{
    // Default construction runs first, so the sections bind to this object's array before the
    // bytes arrive.
    Load_EepromImage(other.eeprom_image);
}

Eeprom_OutdoorPanel__Pado &Eeprom_OutdoorPanel__Pado::operator=(const Eeprom_OutdoorPanel__Pado &other)
{
    std::memmove(eeprom_image, other.eeprom_image, EEPROM_SIZE);
    return *this;
}

Eeprom_OutdoorPanel__Pado::~Eeprom_OutdoorPanel__Pado() = default;

bool Eeprom_OutdoorPanel__Pado::Check_IpParametersAreValid() const
{
    // The result is Is_MqttBrokerUnreachable, given whether the gateway IP is set in the base
    // settings.
    return Is_MqttBrokerUnreachable(Is_BaseSettings__GatewayIpSet());
}

uint8_t Eeprom_OutdoorPanel__Pado::Get_DeviceLanguageIdx() const
{
    // Pado stores no device language: this always returns 0, and the setter below ignores its
    // argument.
    return 0;
}

void Eeprom_OutdoorPanel__Pado::Set_DeviceLanguageIdx(uint8_t)
{
}

void Eeprom_OutdoorPanel__Pado::Remove_RemoteDeviceReferences(uint16_t deviceId)
{
    Remove_ButtonAndRelayReferences(deviceId, *this);
}

bool Eeprom_OutdoorPanel__Pado::Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp,
                                                               const char *, uint16_t newId,
                                                               const unsigned char *newIp, const char *)
{
    // Both descriptions are dropped; only the ids and the IP bytes reach the button-panel code.
    return Replace_ButtonAndRelayReferences(oldId, oldIp, newId, newIp, *this);
}

uint8_t Eeprom_OutdoorPanel__Pado::Get_NumberOfButtons() const
{
    // Returns the raw byte at 0x16B0, which is not checked against any button limit.
    return Get_ByteOnEEPROM(ADDRESS_NUMBER_OF_BUTTONS);
}

void Eeprom_OutdoorPanel__Pado::Set_NumberOfButtons(uint8_t count)
{
    Set_ByteOnEEPROM(ADDRESS_NUMBER_OF_BUTTONS, count);
}

eeprom__section_input_settings *Eeprom_OutdoorPanel__Pado::Get_InputSettings(int input) const
{
    return input_settings.Get(input);
}
