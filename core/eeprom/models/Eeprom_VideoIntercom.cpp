/*
 * Implements the intercom fields over the image the model class has already bound: single bytes, a
 * word and an IPv4 address at fixed addresses, plus the input and output section pairs built in
 * the constructor. Replacing a remote device checks the ringtone repeater link first and then each
 * output.
 */
#include "Eeprom_VideoIntercom.h"

#include "eeprom__remote_relay_links.h"
#include "genlib_ipaddress.h"

#include <cstring>

// These five addresses go to eeprom__intercom_fields. One table serves every model class.
const eeprom__intercom_fields::Addresses Eeprom_VideoIntercom::FIELD_ADDRESSES = { 0x1D62, 0x2DF0, 0x2DF1, 0x2DFA,
                                                                                    0x2E34 };

// Virtual bases are built before this class, so the image pointer and size read here already
// belong to the model.
Eeprom_VideoIntercom::Eeprom_VideoIntercom(const char *className)
    : eeprom__intercom_fields(FIELD_ADDRESSES, className, true),
      input_settings(Get_EepromImagePointer(), Get_EepromImageSize(), BASE_INPUT1, BASE_INPUT2),
      output_settings(Get_EepromImagePointer(), Get_EepromImageSize(), BASE_OUTPUT1, BASE_OUTPUT2)
{
}

Eeprom_VideoIntercom::~Eeprom_VideoIntercom() = default;

bool Eeprom_VideoIntercom::Get_StartMuteAudioFromMeInCameraRecall() const
{
    // Only a stored 1 reads as true; 0, 2 or 0xFF all read as false, though the setter stores any
    // value as given.
    return Get_ByteOnEEPROM(ADDRESS_START_MUTE_AUDIO) == 1;
}

void Eeprom_VideoIntercom::Set_StartMuteAudioFromMeInCameraRecall(uint8_t value)
{
    Set_ByteOnEEPROM(ADDRESS_START_MUTE_AUDIO, value);
}

uint8_t Eeprom_VideoIntercom::Get_DeviceLanguageIdx() const
{
    return Get_ByteOnEEPROM(ADDRESS_DEVICE_LANGUAGE);
}

void Eeprom_VideoIntercom::Set_DeviceLanguageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(ADDRESS_DEVICE_LANGUAGE, index);
}

uint8_t Eeprom_VideoIntercom::Get_UiStyle() const
{
    return Get_ByteOnEEPROM(ADDRESS_UI_STYLE);
}

void Eeprom_VideoIntercom::Set_UiStyle(uint8_t style)
{
    Set_ByteOnEEPROM(ADDRESS_UI_STYLE, style);
}

bool Eeprom_VideoIntercom::Get_KardelIntegration_Enabled() const
{
    return Get_ByteOnEEPROM(ADDRESS_KARDEL_ENABLED) == 1;
}

void Eeprom_VideoIntercom::Set_KardelIntegration_Enabled(uint8_t value)
{
    Set_ByteOnEEPROM(ADDRESS_KARDEL_ENABLED, value);
}

QString Eeprom_VideoIntercom::Get_KardelIntegration_IpAddress_Str() const
{
    unsigned char ip[4];
    // This fills the 4-byte ip buffer from the image before the address is formatted as text.
    Get_IpAddressOnEEPROM(ADDRESS_KARDEL_IP, ip);
    return GENLIB__IpAddressToString(ip);
}

void Eeprom_VideoIntercom::Set_KardelIntegration_IpAddress_Str(const QString &text)
{
    unsigned char ip[4];
    GENLIB__IpAddressStringToBytes(text, ip);
    Set_IpAddressOnEEPROM(ADDRESS_KARDEL_IP, ip);
}

uint16_t Eeprom_VideoIntercom::Get_KardelIntegration_Port() const
{
    return Get_WordOnEEPROM(ADDRESS_KARDEL_PORT);
}

void Eeprom_VideoIntercom::Set_KardelIntegration_Port(uint16_t port)
{
    Set_WordOnEEPROM(ADDRESS_KARDEL_PORT, port);
}

bool Eeprom_VideoIntercom::Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp,
                                                          const char *oldDescription, uint16_t newId,
                                                          const unsigned char *newIp, const char *newDescription)
{
    // Unlike the panel variants, the descriptions take part in this check, so a change of
    // description alone still leads to the rewrite pass.
    if (eeprom__remote_relay_links::Is_SameDevice(oldId, oldIp, oldDescription, newId, newIp, newDescription))
        return false;
    // Each output result is ORed in after its call, so every output is rewritten even after an
    // earlier match.
    bool replaced = eeprom__remote_relay_links::Replace_RingtoneRepeaterLink(*this, oldId, oldIp, newId, newIp);
    for (int output = 0; output < eeprom__output_sections::COUNT; ++output) {
        if (eeprom__remote_relay_links::Replace_OutputLink(*output_settings.Get(output), oldId, oldIp, newId, newIp))
            replaced = true;
    }
    return replaced;
}

eeprom__section_input_settings *Eeprom_VideoIntercom::Get_InputSettings(int input) const
{
    return input_settings.Get(input);
}

eeprom__section_output_settings *Eeprom_VideoIntercom::Get_OutputSettings(int output) const
{
    return output_settings.Get(output);
}
