/*
 * Declares the accessors for the cloud SIP client's section. Each setting sits at a fixed offset
 * from base, which is where the section starts inside the EEPROM image kept by eeprom__base. Texts
 * are exchanged as QString and the enable flag as bool. Ports and the expire time are taken as
 * numbers but handed back as QString. The server address can be set from text or from raw bytes
 * but is read only as text. eeprom__base is a protected virtual base, so several sections combined
 * into one class share a single image.
 */
#ifndef EEPROM__SECTION_QUELT_CLOUD_SIP_SETTINGS_H
#define EEPROM__SECTION_QUELT_CLOUD_SIP_SETTINGS_H

#include "eeprom__base.h"

// SIP client for calls through the maker's cloud; filled by the cloud link, not by a panel.
class eeprom__section_quelt_cloud_sip_settings : protected virtual eeprom__base
{
public:
    // image and size describe the whole EEPROM image; base is where this section begins within it.
    eeprom__section_quelt_cloud_sip_settings(unsigned char *image, uint32_t size, uint32_t base);

    QString Get_QueltCloudSipSettings__UserId() const;
    void Set_QueltCloudSipSettings__UserId(const QString &text);
    QString Get_QueltCloudSipSettings__UserPassword() const;
    void Set_QueltCloudSipSettings__UserPassword(const QString &text);
    QString Get_QueltCloudSipSettings__Domain() const;
    void Set_QueltCloudSipSettings__Domain(const QString &text);
    QString Get_QueltCloudSipSettings__AuthorizationName() const;
    void Set_QueltCloudSipSettings__AuthorizationName(const QString &text);
    QString Get_QueltCloudSipSettings__ServerIpAddress_Str() const;
    void Set_QueltCloudSipSettings__ServerIpAddress_Str(const QString &text);
    void Set_QueltCloudSipSettings__ServerIpAddress(const unsigned char *ip);
    QString Get_QueltCloudSipSettings__ServerListenPort() const;
    void Set_QueltCloudSipSettings__ServerListenPort(uint16_t port);
    QString Get_QueltCloudSipSettings__LocalSipPort() const;
    void Set_QueltCloudSipSettings__LocalSipPort(uint16_t port);
    QString Get_QueltCloudSipSettings__LocalRtpAudioPort() const;
    void Set_QueltCloudSipSettings__LocalRtpAudioPort(uint16_t port);
    QString Get_QueltCloudSipSettings__LocalRtpVideoPort() const;
    void Set_QueltCloudSipSettings__LocalRtpVideoPort(uint16_t port);
    QString Get_QueltCloudSipSettings__RegisterExpireTimeInMinutes() const;
    void Set_QueltCloudSipSettings__RegisterExpireTimeInMinutes(uint8_t minutes);
    bool Get_QueltCloudSipSettings__ClientIsEnabled() const;
    void Set_QueltCloudSipSettings__ClientIsEnabled(bool enabled);

private:
    // Text fields start 0x50 bytes apart (user ID 0x000, password 0x050, domain 0x0A0), so each
    // has 0x50 bytes before the next one begins.
    static constexpr uint32_t OFFSET_USER_ID = 0x000;
    static constexpr uint32_t OFFSET_USER_PASSWORD = 0x050;
    static constexpr uint32_t OFFSET_DOMAIN = 0x0A0;
    static constexpr uint32_t OFFSET_SERVER_IP = 0x0F0;
    // Ports and the expire time take two-byte slots from 0x100 to 0x108. The expire time is set as
    // a single byte but still gets a slot of its own.
    static constexpr uint32_t OFFSET_SERVER_LISTEN_PORT = 0x100;
    static constexpr uint32_t OFFSET_LOCAL_SIP_PORT = 0x102;
    static constexpr uint32_t OFFSET_REGISTER_EXPIRE_TIME = 0x104;
    static constexpr uint32_t OFFSET_LOCAL_RTP_AUDIO_PORT = 0x106;
    static constexpr uint32_t OFFSET_LOCAL_RTP_VIDEO_PORT = 0x108;
    // The authorization name follows the numeric block and ends 0x50 bytes later, where the enable
    // flag sits.
    static constexpr uint32_t OFFSET_AUTHORIZATION_NAME = 0x110;
    static constexpr uint32_t OFFSET_CLIENT_ENABLED = 0x160;

    // Start of this section in the image; every offset above is added to it.
    uint32_t base;
};

#endif
