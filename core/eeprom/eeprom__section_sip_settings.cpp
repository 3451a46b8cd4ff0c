#include "eeprom__section_sip_settings.h"

#include "genlib_ipaddress.h"

// The virtual base is initialized by the most derived class, so the explicit call makes sure this
// section sees the image.
eeprom__section_sip_settings::eeprom__section_sip_settings(unsigned char *image, uint32_t size, uint32_t base)
    : eeprom__base(image, size), base(base)
{
    Set_EepromImagePointer(image, size);
}

QString eeprom__section_sip_settings::Get_SipSettings__UserId() const
{
    return Get_StringOnEEPROM(base + OFFSET_USER_ID);
}

void eeprom__section_sip_settings::Set_SipSettings__UserId(const QString &text)
{
    Set_StringOnEEPROM(base + OFFSET_USER_ID, text);
}

QString eeprom__section_sip_settings::Get_SipSettings__UserPassword() const
{
    return Get_StringOnEEPROM(base + OFFSET_USER_PASSWORD);
}

void eeprom__section_sip_settings::Set_SipSettings__UserPassword(const QString &text)
{
    Set_StringOnEEPROM(base + OFFSET_USER_PASSWORD, text);
}

QString eeprom__section_sip_settings::Get_SipSettings__Domain() const
{
    return Get_StringOnEEPROM(base + OFFSET_DOMAIN);
}

void eeprom__section_sip_settings::Set_SipSettings__Domain(const QString &text)
{
    Set_StringOnEEPROM(base + OFFSET_DOMAIN, text);
}

QString eeprom__section_sip_settings::Get_SipSettings__AuthorizationName() const
{
    return Get_StringOnEEPROM(base + OFFSET_AUTHORIZATION_NAME);
}

void eeprom__section_sip_settings::Set_SipSettings__AuthorizationName(const QString &text)
{
    Set_StringOnEEPROM(base + OFFSET_AUTHORIZATION_NAME, text);
}

QString eeprom__section_sip_settings::Get_SipSettings__ServerUrl() const
{
    return Get_StringOnEEPROM(base + OFFSET_SERVER_URL);
}

void eeprom__section_sip_settings::Set_SipSettings__ServerUrl(const QString &text)
{
    Set_StringOnEEPROM(base + OFFSET_SERVER_URL, text);
}

QString eeprom__section_sip_settings::Get_SipSettings__ProxyUrl() const
{
    return Get_StringOnEEPROM(base + OFFSET_PROXY_URL);
}

void eeprom__section_sip_settings::Set_SipSettings__ProxyUrl(const QString &text)
{
    Set_StringOnEEPROM(base + OFFSET_PROXY_URL, text);
}

QString eeprom__section_sip_settings::Get_SipSettings__ServerIpAddress_Str() const
{
    return Get_IpAddressOnEEPROM_Str(base + OFFSET_SERVER_IP);
}

void eeprom__section_sip_settings::Set_SipSettings__ServerIpAddress_Str(const QString &text)
{
    // Text goes through Set_IpAddressOnEEPROM_FourParts, while the byte setter below uses
    // Set_IpAddressOnEEPROM; both write at the same offset.
    Set_IpAddressOnEEPROM_FourParts(base + OFFSET_SERVER_IP, text);
}

void eeprom__section_sip_settings::Set_SipSettings__ServerIpAddress(const unsigned char *ip)
{
    Set_IpAddressOnEEPROM(base + OFFSET_SERVER_IP, ip);
}

QString eeprom__section_sip_settings::Get_SipSettings__ServerListenPort() const
{
    return QString::number(Get_WordOnEEPROM(base + OFFSET_SERVER_LISTEN_PORT));
}

void eeprom__section_sip_settings::Set_SipSettings__ServerListenPort(uint16_t port)
{
    Set_WordOnEEPROM(base + OFFSET_SERVER_LISTEN_PORT, port);
}

QString eeprom__section_sip_settings::Get_SipSettings__LocalSipPort() const
{
    return QString::number(Get_WordOnEEPROM(base + OFFSET_LOCAL_SIP_PORT));
}

void eeprom__section_sip_settings::Set_SipSettings__LocalSipPort(uint16_t port)
{
    Set_WordOnEEPROM(base + OFFSET_LOCAL_SIP_PORT, port);
}

QString eeprom__section_sip_settings::Get_SipSettings__LocalRtpAudioPort() const
{
    return QString::number(Get_WordOnEEPROM(base + OFFSET_LOCAL_RTP_AUDIO_PORT));
}

void eeprom__section_sip_settings::Set_SipSettings__LocalRtpAudioPort(uint16_t port)
{
    Set_WordOnEEPROM(base + OFFSET_LOCAL_RTP_AUDIO_PORT, port);
}

QString eeprom__section_sip_settings::Get_SipSettings__LocalRtpVideoPort() const
{
    return QString::number(Get_WordOnEEPROM(base + OFFSET_LOCAL_RTP_VIDEO_PORT));
}

void eeprom__section_sip_settings::Set_SipSettings__LocalRtpVideoPort(uint16_t port)
{
    Set_WordOnEEPROM(base + OFFSET_LOCAL_RTP_VIDEO_PORT, port);
}

QString eeprom__section_sip_settings::Get_SipSettings__RegisterExpireTimeInMinutes() const
{
    // The value is a single byte, so the expire time read back lies between 0 and 255 minutes.
    return QString::number(Get_ByteOnEEPROM(base + OFFSET_REGISTER_EXPIRE_TIME));
}

void eeprom__section_sip_settings::Set_SipSettings__RegisterExpireTimeInMinutes(uint8_t minutes)
{
    Set_ByteOnEEPROM(base + OFFSET_REGISTER_EXPIRE_TIME, minutes);
}

bool eeprom__section_sip_settings::Get_SipSettings__ClientIsEnabled() const
{
    // Any nonzero byte counts as enabled, unlike the RTSP flags, which need exactly 1.
    return Get_ByteOnEEPROM(base + OFFSET_CLIENT_ENABLED) != 0;
}

void eeprom__section_sip_settings::Set_SipSettings__ClientIsEnabled(bool enabled)
{
    Set_ByteOnEEPROM(base + OFFSET_CLIENT_ENABLED, enabled ? 1 : 0);
}

bool eeprom__section_sip_settings::IsServerGivenByUrl() const
{
    // Compares the stored address as text, so only an all-zero address counts; the URL itself is
    // not looked at here.
    return Get_SipSettings__ServerIpAddress_Str() == QLatin1String("0.0.0.0");
}

bool eeprom__section_sip_settings::Is_GatewayIpAddressNeeded() const
{
    // A disabled client never needs a gateway, so nothing is parsed.
    if (!Get_SipSettings__ClientIsEnabled())
        return false;
    unsigned char device[4];
    unsigned char mask[4];
    unsigned char server[4];
    GENLIB__IpAddressStringToBytes(Get_BaseSettings__IpAddress_Str(), device);
    GENLIB__SubnetMaskStringToBytes(Get_BaseSettings__SubnetMask_Str(), mask);
    GENLIB__IpAddressStringToBytes(Get_SipSettings__ServerIpAddress_Str(), server);
    if (server[0] != 0 || server[1] != 0 || server[2] != 0 || server[3] != 0) {
        if (GENLIB__AreIpAddressesInSameSubnet(device, server, mask))
            return false;
        return !Is_BaseSettings__GatewayIpSet();
    }
    // With no address, the server is reached by URL, and an empty URL means there is no server, so
    // no gateway. A URL is not checked against the subnet, so a gateway is asked for whenever none
    // is set.
    if (Get_SipSettings__ServerUrl().isEmpty())
        return false;
    return !Is_BaseSettings__GatewayIpSet();
}

bool eeprom__section_sip_settings::Is_DnsIpAddressNeeded() const
{
    return Get_SipSettings__ClientIsEnabled() && IsServerGivenByUrl() && !Get_SipSettings__ServerUrl().isEmpty()
           && !Is_BaseSettings__DnsSet();
}

void eeprom__section_sip_settings::Keep_SipSettings__Field(const eeprom__section_sip_settings &held, Field field)
{
    // FIELD_SERVER has two rows, the 4 address bytes and the URL's 0x88 bytes, so keeping the
    // server restores both. Each text field is kept over its full 0x88 bytes.
    static constexpr FieldRange fields[] = {
        {FIELD_USER_ID, OFFSET_USER_ID, TEXT_FIELD_SIZE},
        {FIELD_USER_PASSWORD, OFFSET_USER_PASSWORD, TEXT_FIELD_SIZE},
        {FIELD_DOMAIN, OFFSET_DOMAIN, TEXT_FIELD_SIZE},
        {FIELD_AUTHORIZATION_NAME, OFFSET_AUTHORIZATION_NAME, TEXT_FIELD_SIZE},
        {FIELD_SERVER, OFFSET_SERVER_IP, SERVER_IP_SIZE},
        {FIELD_SERVER, OFFSET_SERVER_URL, TEXT_FIELD_SIZE},
        {FIELD_CLIENT_ENABLED, OFFSET_CLIENT_ENABLED, 1}};
    Keep_FieldOnEEPROM(held, base, fields, field);
}
