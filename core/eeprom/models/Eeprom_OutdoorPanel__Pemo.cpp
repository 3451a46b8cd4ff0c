/*
 * Gives the Pemo model its own embedded image and reads and writes fixed fields in it: the
 * apartments the bell and enter buttons call, three home-screen rows with a size byte each, and
 * the language byte. Text setters cut the value to the field's character limit before writing. The
 * relay rewrite is delegated to eeprom__outdoor_panel_fields. Copying moves only image bytes,
 * since every section already points into the object that owns it.
 */
#include "Eeprom_OutdoorPanel__Pemo.h"

#include "eeprom__outdoor_panel_fields.h"

#include <cstring>

// Every virtual base is constructed here with the same image and size plus its own base offset;
// eeprom__base takes only the image and size. These initializers receive only the array's address,
// because eeprom_image is zero-filled afterwards.
Eeprom_OutdoorPanel__Pemo::Eeprom_OutdoorPanel__Pemo()
    : eeprom__base(eeprom_image, EEPROM_SIZE),
      eeprom__section_quelt_cloud_sip_settings(eeprom_image, EEPROM_SIZE, BASE_QUELT_CLOUD_SIP),
      eeprom__section_sip_settings_dtmf(eeprom_image, EEPROM_SIZE, BASE_SIP_DTMF),
      eeprom__section_sip_settings_codec(eeprom_image, EEPROM_SIZE, BASE_SIP_CODEC),
      eeprom__section_quelt_cloud_settings(eeprom_image, EEPROM_SIZE, BASE_QUELT_CLOUD),
      eeprom__section_rfid_reader_settings(eeprom_image, EEPROM_SIZE, BASE_RFID_READER),
      eeprom__section_camera_advanced_settings(eeprom_image, EEPROM_SIZE, BASE_CAMERA_ADVANCED),
      eeprom__section_network_advanced_settings(eeprom_image, EEPROM_SIZE, BASE_NETWORK_ADVANCED),
      eeprom__section_outputs_settings(eeprom_image, EEPROM_SIZE, BASE_OUTPUTS),
      eeprom__section_sip_settings(eeprom_image, EEPROM_SIZE, BASE_SIP),
      eeprom__section_rtsp_server_settings(eeprom_image, EEPROM_SIZE, BASE_RTSP_SERVER),
      eeprom__section_http_server_settings(eeprom_image, EEPROM_SIZE, BASE_HTTP_SERVER),
      eeprom__section_wiegand_settings(eeprom_image, EEPROM_SIZE, BASE_WIEGAND),
      input_settings(eeprom_image, EEPROM_SIZE, BASE_INPUT1, BASE_INPUT2)
{
}

// Delegating to the default constructor binds every section to this object's image first; only
// then is the other object's image passed to Load_EepromImage.
Eeprom_OutdoorPanel__Pemo::Eeprom_OutdoorPanel__Pemo(const Eeprom_OutdoorPanel__Pemo &other)
    : Eeprom_OutdoorPanel__Pemo()
{
    Load_EepromImage(other.eeprom_image);
}

Eeprom_OutdoorPanel__Pemo &Eeprom_OutdoorPanel__Pemo::operator=(const Eeprom_OutdoorPanel__Pemo &other)
{
    // memmove also handles self-assignment, where source and destination are the same array.
    std::memmove(eeprom_image, other.eeprom_image, EEPROM_SIZE);
    return *this;
}

Eeprom_OutdoorPanel__Pemo::~Eeprom_OutdoorPanel__Pemo() = default;

bool Eeprom_OutdoorPanel__Pemo::Check_IpParametersAreValid() const
{
    return Is_MqttBrokerUnreachable(Get_BaseSettings__GatewayIpEnabled());
}

uint8_t Eeprom_OutdoorPanel__Pemo::Get_DeviceLanguageIdx() const
{
    return Get_ByteOnEEPROM(ADDRESS_DEVICE_LANGUAGE);
}

void Eeprom_OutdoorPanel__Pemo::Set_DeviceLanguageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(ADDRESS_DEVICE_LANGUAGE, index);
}

void Eeprom_OutdoorPanel__Pemo::Remove_RemoteDeviceReferences(uint16_t)
{
}

bool Eeprom_OutdoorPanel__Pemo::Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp,
                                                               const char *, uint16_t newId,
                                                               const unsigned char *newIp, const char *)
{
    // When the ID and address are unchanged, nothing is rewritten and false is returned. Otherwise
    // the result is whatever the relay rewrite reports. The descriptions are not consulted.
    if (eeprom__outdoor_panel_fields::Is_SameDevice(oldId, oldIp, newId, newIp))
        return false;
    return eeprom__outdoor_panel_fields::Replace_RelayReferences(*this, oldId, oldIp, newId, newIp);
}

QString Eeprom_OutdoorPanel__Pemo::Get_BellButton_AptIdToCall() const
{
    return Get_StringOnEEPROM(ADDRESS_BELL_BUTTON_APARTMENT);
}

void Eeprom_OutdoorPanel__Pemo::Set_BellButton_AptIdToCall(const QString &apartmentId)
{
    // For example, the nine-character ID "A12345678" is stored as "A123456", the 7 characters that
    // fit before the enter-button field 8 bytes higher.
    Set_StringOnEEPROM(ADDRESS_BELL_BUTTON_APARTMENT, apartmentId.left(APARTMENT_ID_MAX_LENGTH));
}

QString Eeprom_OutdoorPanel__Pemo::Get_EnterButton_AptIdToCall() const
{
    return Get_StringOnEEPROM(ADDRESS_ENTER_BUTTON_APARTMENT);
}

void Eeprom_OutdoorPanel__Pemo::Set_EnterButton_AptIdToCall(const QString &apartmentId)
{
    Set_StringOnEEPROM(ADDRESS_ENTER_BUTTON_APARTMENT, apartmentId.left(APARTMENT_ID_MAX_LENGTH));
}

QString Eeprom_OutdoorPanel__Pemo::Get_HomeScreenText1() const
{
    return Get_StringOnEEPROM(ADDRESS_HOME_SCREEN_TEXT1);
}

QString Eeprom_OutdoorPanel__Pemo::Get_HomeScreenText2() const
{
    return Get_StringOnEEPROM(ADDRESS_HOME_SCREEN_TEXT2);
}

QString Eeprom_OutdoorPanel__Pemo::Get_HomeScreenText3() const
{
    return Get_StringOnEEPROM(ADDRESS_HOME_SCREEN_TEXT3);
}

void Eeprom_OutdoorPanel__Pemo::Set_HomeScreenText1(const QString &text)
{
    // Rows are 0x40 bytes apart, so a 70-character text is cut to its first 63 characters here.
    Set_StringOnEEPROM(ADDRESS_HOME_SCREEN_TEXT1, text.left(HOME_SCREEN_TEXT_MAX_LENGTH));
}

void Eeprom_OutdoorPanel__Pemo::Set_HomeScreenText2(const QString &text)
{
    Set_StringOnEEPROM(ADDRESS_HOME_SCREEN_TEXT2, text.left(HOME_SCREEN_TEXT_MAX_LENGTH));
}

void Eeprom_OutdoorPanel__Pemo::Set_HomeScreenText3(const QString &text)
{
    Set_StringOnEEPROM(ADDRESS_HOME_SCREEN_TEXT3, text.left(HOME_SCREEN_TEXT_MAX_LENGTH));
}

uint8_t Eeprom_OutdoorPanel__Pemo::Get_HomeScreenText1_Size() const
{
    // The size is its own byte at 0x5C4, read raw. It is not derived from the stored text.
    return Get_ByteOnEEPROM(ADDRESS_HOME_SCREEN_TEXT1_SIZE);
}

uint8_t Eeprom_OutdoorPanel__Pemo::Get_HomeScreenText2_Size() const
{
    return Get_ByteOnEEPROM(ADDRESS_HOME_SCREEN_TEXT2_SIZE);
}

uint8_t Eeprom_OutdoorPanel__Pemo::Get_HomeScreenText3_Size() const
{
    return Get_ByteOnEEPROM(ADDRESS_HOME_SCREEN_TEXT3_SIZE);
}

void Eeprom_OutdoorPanel__Pemo::Set_HomeScreenText1_Size(uint8_t size)
{
    Set_ByteOnEEPROM(ADDRESS_HOME_SCREEN_TEXT1_SIZE, size);
}

void Eeprom_OutdoorPanel__Pemo::Set_HomeScreenText2_Size(uint8_t size)
{
    Set_ByteOnEEPROM(ADDRESS_HOME_SCREEN_TEXT2_SIZE, size);
}

void Eeprom_OutdoorPanel__Pemo::Set_HomeScreenText3_Size(uint8_t size)
{
    Set_ByteOnEEPROM(ADDRESS_HOME_SCREEN_TEXT3_SIZE, size);
}

eeprom__section_input_settings *Eeprom_OutdoorPanel__Pemo::Get_InputSettings(int input) const
{
    return input_settings.Get(input);
}
