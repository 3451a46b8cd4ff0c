/*
 * Declares the external SIP client's section: credentials, domain, server address or URL, proxy
 * URL, ports, register expire time and the enable flag, each at a fixed offset from base. Besides
 * plain getters and setters, it offers a field-wise copy from a held instance of the section. It
 * also has two checks that tell whether the base network settings lack a gateway or DNS address
 * the client needs to reach its server.
 */
#ifndef EEPROM__SECTION_SIP_SETTINGS_H
#define EEPROM__SECTION_SIP_SETTINGS_H

#include "eeprom__base.h"

// SIP client for calls through external SIP servers.
class eeprom__section_sip_settings : protected virtual eeprom__base
{
public:
    eeprom__section_sip_settings(unsigned char *image, uint32_t size, uint32_t base);

    QString Get_SipSettings__UserId() const;
    void Set_SipSettings__UserId(const QString &text);
    QString Get_SipSettings__UserPassword() const;
    void Set_SipSettings__UserPassword(const QString &text);
    QString Get_SipSettings__Domain() const;
    void Set_SipSettings__Domain(const QString &text);
    QString Get_SipSettings__AuthorizationName() const;
    void Set_SipSettings__AuthorizationName(const QString &text);
    QString Get_SipSettings__ServerUrl() const;
    void Set_SipSettings__ServerUrl(const QString &text);
    QString Get_SipSettings__ProxyUrl() const;
    void Set_SipSettings__ProxyUrl(const QString &text);
    QString Get_SipSettings__ServerIpAddress_Str() const;
    void Set_SipSettings__ServerIpAddress_Str(const QString &text);
    void Set_SipSettings__ServerIpAddress(const unsigned char *ip);
    QString Get_SipSettings__ServerListenPort() const;
    void Set_SipSettings__ServerListenPort(uint16_t port);
    QString Get_SipSettings__LocalSipPort() const;
    void Set_SipSettings__LocalSipPort(uint16_t port);
    QString Get_SipSettings__LocalRtpAudioPort() const;
    void Set_SipSettings__LocalRtpAudioPort(uint16_t port);
    QString Get_SipSettings__LocalRtpVideoPort() const;
    void Set_SipSettings__LocalRtpVideoPort(uint16_t port);
    QString Get_SipSettings__RegisterExpireTimeInMinutes() const;
    void Set_SipSettings__RegisterExpireTimeInMinutes(uint8_t minutes);
    bool Get_SipSettings__ClientIsEnabled() const;
    void Set_SipSettings__ClientIsEnabled(bool enabled);

    // The fields a refused text leaves as the device holds them: the server is its address and name.
    // The client's flag byte is kept too while its box shows what the device holds.
    enum Field { FIELD_USER_ID, FIELD_USER_PASSWORD, FIELD_DOMAIN, FIELD_AUTHORIZATION_NAME, FIELD_SERVER,
                 FIELD_CLIENT_ENABLED };
    // Every byte of the field back as held holds it.
    void Keep_SipSettings__Field(const eeprom__section_sip_settings &held, Field field);

    // True when the client is enabled and no gateway is set, and its server is either outside the
    // device's subnet or given only by a non-empty URL.
    bool Is_GatewayIpAddressNeeded() const;
    // True when the enabled client uses a non-empty server URL and no DNS address is set.
    bool Is_DnsIpAddressNeeded() const;

private:
    // True when the stored server address reads as 0.0.0.0.
    bool IsServerGivenByUrl() const;

    // Text fields take 0x88 bytes each, matching TEXT_FIELD_SIZE, e.g. user ID 0x000, password
    // 0x088, domain 0x110.
    static constexpr uint32_t OFFSET_USER_ID = 0x000;
    static constexpr uint32_t OFFSET_USER_PASSWORD = 0x088;
    static constexpr uint32_t OFFSET_DOMAIN = 0x110;
    // The server address has 8 bytes before the ports, of which SERVER_IP_SIZE covers 4.
    static constexpr uint32_t OFFSET_SERVER_IP = 0x198;
    // Numeric settings use four-byte steps from 0x1A0, although ports are words and the expire
    // time is one byte.
    static constexpr uint32_t OFFSET_SERVER_LISTEN_PORT = 0x1A0;
    static constexpr uint32_t OFFSET_LOCAL_SIP_PORT = 0x1A4;
    static constexpr uint32_t OFFSET_REGISTER_EXPIRE_TIME = 0x1A8;
    static constexpr uint32_t OFFSET_LOCAL_RTP_AUDIO_PORT = 0x1AC;
    static constexpr uint32_t OFFSET_LOCAL_RTP_VIDEO_PORT = 0x1B0;
    static constexpr uint32_t OFFSET_AUTHORIZATION_NAME = 0x1B4;
    static constexpr uint32_t OFFSET_CLIENT_ENABLED = 0x23C;
    // The two URLs come last, 0x88 apart, so the section reaches at least 0x2C8 + 0x88 = 0x350.
    static constexpr uint32_t OFFSET_SERVER_URL = 0x240;
    static constexpr uint32_t OFFSET_PROXY_URL = 0x2C8;
    static constexpr uint32_t TEXT_FIELD_SIZE = 0x88;
    static constexpr uint32_t SERVER_IP_SIZE = 4;

    // Start of the section in the image.
    uint32_t base;
};

#endif
