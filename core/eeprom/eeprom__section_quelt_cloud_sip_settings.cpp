/*
 * Reads and writes the cloud SIP client settings at fixed offsets from base in the shared EEPROM
 * image. User ID, password, domain and authorization name are stored as strings. The section also
 * holds the server IP, four port numbers, a registration expiry in minutes and an enable flag. The
 * numeric getters return decimal text while the setters take numbers, so a caller reading a value
 * back gets a QString to convert.
 */
#include "eeprom__section_quelt_cloud_sip_settings.h"

eeprom__section_quelt_cloud_sip_settings::eeprom__section_quelt_cloud_sip_settings(unsigned char *image, uint32_t size,
                                                                                   uint32_t base)
    : eeprom__base(image, size), base(base)
{
    // The virtual base is built by the most-derived class, so the image is set here too.
    Set_EepromImagePointer(image, size);
}

QString eeprom__section_quelt_cloud_sip_settings::Get_QueltCloudSipSettings__UserId() const
{
    // Strings go through the base class string helpers, which set the length limit and
    // termination; this class does not.
    return Get_StringOnEEPROM(base + OFFSET_USER_ID);
}

void eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__UserId(const QString &text)
{
    Set_StringOnEEPROM(base + OFFSET_USER_ID, text);
}

QString eeprom__section_quelt_cloud_sip_settings::Get_QueltCloudSipSettings__UserPassword() const
{
    return Get_StringOnEEPROM(base + OFFSET_USER_PASSWORD);
}

void eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__UserPassword(const QString &text)
{
    Set_StringOnEEPROM(base + OFFSET_USER_PASSWORD, text);
}

QString eeprom__section_quelt_cloud_sip_settings::Get_QueltCloudSipSettings__Domain() const
{
    return Get_StringOnEEPROM(base + OFFSET_DOMAIN);
}

void eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__Domain(const QString &text)
{
    Set_StringOnEEPROM(base + OFFSET_DOMAIN, text);
}

QString eeprom__section_quelt_cloud_sip_settings::Get_QueltCloudSipSettings__AuthorizationName() const
{
    return Get_StringOnEEPROM(base + OFFSET_AUTHORIZATION_NAME);
}

void eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__AuthorizationName(const QString &text)
{
    Set_StringOnEEPROM(base + OFFSET_AUTHORIZATION_NAME, text);
}

QString eeprom__section_quelt_cloud_sip_settings::Get_QueltCloudSipSettings__ServerIpAddress_Str() const
{
    // The server IP can only be read as text, but it can be written as text or as 4 bytes.
    return Get_IpAddressOnEEPROM_Str(base + OFFSET_SERVER_IP);
}

void eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__ServerIpAddress_Str(const QString &text)
{
    // The text form uses the FourParts helper, not the Set_IpAddressOnEEPROM_Str helper that the
    // other sections use.
    Set_IpAddressOnEEPROM_FourParts(base + OFFSET_SERVER_IP, text);
}

void eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__ServerIpAddress(const unsigned char *ip)
{
    Set_IpAddressOnEEPROM(base + OFFSET_SERVER_IP, ip);
}

QString eeprom__section_quelt_cloud_sip_settings::Get_QueltCloudSipSettings__ServerListenPort() const
{
    // Stored as a 16-bit word, so a port prints as 0 to 65535; a stored 5060, for example, returns
    // "5060".
    return QString::number(Get_WordOnEEPROM(base + OFFSET_SERVER_LISTEN_PORT));
}

void eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__ServerListenPort(uint16_t port)
{
    Set_WordOnEEPROM(base + OFFSET_SERVER_LISTEN_PORT, port);
}

QString eeprom__section_quelt_cloud_sip_settings::Get_QueltCloudSipSettings__LocalSipPort() const
{
    return QString::number(Get_WordOnEEPROM(base + OFFSET_LOCAL_SIP_PORT));
}

void eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__LocalSipPort(uint16_t port)
{
    Set_WordOnEEPROM(base + OFFSET_LOCAL_SIP_PORT, port);
}

QString eeprom__section_quelt_cloud_sip_settings::Get_QueltCloudSipSettings__LocalRtpAudioPort() const
{
    return QString::number(Get_WordOnEEPROM(base + OFFSET_LOCAL_RTP_AUDIO_PORT));
}

void eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__LocalRtpAudioPort(uint16_t port)
{
    Set_WordOnEEPROM(base + OFFSET_LOCAL_RTP_AUDIO_PORT, port);
}

QString eeprom__section_quelt_cloud_sip_settings::Get_QueltCloudSipSettings__LocalRtpVideoPort() const
{
    return QString::number(Get_WordOnEEPROM(base + OFFSET_LOCAL_RTP_VIDEO_PORT));
}

void eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__LocalRtpVideoPort(uint16_t port)
{
    Set_WordOnEEPROM(base + OFFSET_LOCAL_RTP_VIDEO_PORT, port);
}

QString eeprom__section_quelt_cloud_sip_settings::Get_QueltCloudSipSettings__RegisterExpireTimeInMinutes() const
{
    // Stored as one byte, so the expiry reads as 0 to 255 minutes.
    return QString::number(Get_ByteOnEEPROM(base + OFFSET_REGISTER_EXPIRE_TIME));
}

void eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__RegisterExpireTimeInMinutes(uint8_t minutes)
{
    Set_ByteOnEEPROM(base + OFFSET_REGISTER_EXPIRE_TIME, minutes);
}

bool eeprom__section_quelt_cloud_sip_settings::Get_QueltCloudSipSettings__ClientIsEnabled() const
{
    // Any nonzero byte reads as enabled. This is looser than the remotized flags, which accept
    // only 1.
    return Get_ByteOnEEPROM(base + OFFSET_CLIENT_ENABLED) != 0;
}

void eeprom__section_quelt_cloud_sip_settings::Set_QueltCloudSipSettings__ClientIsEnabled(bool enabled)
{
    // Writes only 0 or 1.
    Set_ByteOnEEPROM(base + OFFSET_CLIENT_ENABLED, enabled ? 1 : 0);
}
