/*
 * Declares the web server settings section as a view on an EEPROM image shared through a virtual
 * eeprom__base. Public accessors come in get/set pairs keyed to private offsets from base. The
 * flag mask is exposed both as a raw dword and as eight single-bit getters. The Field enum lists
 * the fields that can be restored one by one from another section object.
 */
#ifndef EEPROM__SECTION_HTTP_SERVER_SETTINGS_H
#define EEPROM__SECTION_HTTP_SERVER_SETTINGS_H

#include "eeprom__base.h"

// The device's built-in web server: login, relays page and six URL paths for relays and inputs.
class eeprom__section_http_server_settings : protected virtual eeprom__base
{
public:
    // base is the section's start within the image; each offset below is added to it.
    eeprom__section_http_server_settings(unsigned char *image, uint32_t size, uint32_t base);

    // Bits of the flag mask.
    enum Flag : uint32_t {
        // Each value is 1 << n in the same order as the parameters of
        // Set_HttpServerSettings__Flags, which builds the mask by position.
        FLAG_RELAYS_CONTROL_PAGE = 0x01,
        FLAG_AUTO_REFRESH = 0x02,
        FLAG_RELAY1_TRIG_URL = 0x04,
        FLAG_RELAY2_TRIG_URL = 0x08,
        FLAG_RELAY1_GET_STATUS_URL = 0x10,
        FLAG_RELAY2_GET_STATUS_URL = 0x20,
        FLAG_INPUT1_GET_STATUS_URL = 0x40,
        FLAG_INPUT2_GET_STATUS_URL = 0x80
    };

    bool Get_HttpServerSettings__Enabled() const;
    void Set_HttpServerSettings__Enabled(bool enabled);
    // Returns text, while the setter takes a number.
    QString Get_HttpServerSettings__ListenPort() const;
    void Set_HttpServerSettings__ListenPort(uint16_t port);
    bool Get_HttpServerSettings__AuthenticationEnabled() const;
    void Set_HttpServerSettings__AuthenticationEnabled(bool enabled);
    QString Get_HttpServerSettings__Username() const;
    void Set_HttpServerSettings__Username(const QString &text);
    QString Get_HttpServerSettings__Password() const;
    void Set_HttpServerSettings__Password(const QString &text);
    uint32_t Get_HttpServerSettings__FlagsMask() const;
    void Set_HttpServerSettings__FlagsMask(uint32_t mask);
    // Replaces the whole mask; no method sets one flag alone. To change a single bit, read the
    // mask, change the bit and write it with Set_HttpServerSettings__FlagsMask.
    void Set_HttpServerSettings__Flags(bool relaysControlPage, bool autoRefresh, bool relay1Trig, bool relay2Trig,
                                      bool relay1GetStatus, bool relay2GetStatus, bool input1GetStatus,
                                      bool input2GetStatus);
    bool Get_HttpServerSettings__RelaysControlPageEnabled() const;
    bool Get_HttpServerSettings__AutoRefreshEnabled() const;
    bool Get_HttpServerSettings__Relay1TrigUrlEnabled() const;
    bool Get_HttpServerSettings__Relay2TrigUrlEnabled() const;
    bool Get_HttpServerSettings__Relay1GetStatusUrlEnabled() const;
    bool Get_HttpServerSettings__Relay2GetStatusUrlEnabled() const;
    bool Get_HttpServerSettings__Input1GetStatusUrlEnabled() const;
    bool Get_HttpServerSettings__Input2GetStatusUrlEnabled() const;
    uint8_t Get_HttpServerSettings__AutoRefreshTimeoutInSeconds() const;
    void Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(uint8_t seconds);
    QString Get_HttpServerSettings__Relay1TrigUrl() const;
    void Set_HttpServerSettings__Relay1TrigUrl(const QString &path);
    QString Get_HttpServerSettings__Relay2TrigUrl() const;
    void Set_HttpServerSettings__Relay2TrigUrl(const QString &path);
    QString Get_HttpServerSettings__Relay1GetStatusUrl() const;
    void Set_HttpServerSettings__Relay1GetStatusUrl(const QString &path);
    QString Get_HttpServerSettings__Relay2GetStatusUrl() const;
    void Set_HttpServerSettings__Relay2GetStatusUrl(const QString &path);
    QString Get_HttpServerSettings__Input1GetStatusUrl() const;
    void Set_HttpServerSettings__Input1GetStatusUrl(const QString &path);
    QString Get_HttpServerSettings__Input2GetStatusUrl() const;
    void Set_HttpServerSettings__Input2GetStatusUrl(const QString &path);
    // Comes from the base settings, not from this section.
    QString Get_HttpServerSettings__DeviceIpAddress_Str() const;

    // The fields a page leaves as the device holds them: a refused text, a flag byte its box shows as read.
    enum Field {
        // The two enable fields are one byte wide; the rest are strings.
        FIELD_ENABLED,
        FIELD_AUTHENTICATION_ENABLED,
        FIELD_USERNAME,
        FIELD_PASSWORD,
        FIELD_RELAY1_TRIG_URL,
        FIELD_RELAY2_TRIG_URL,
        FIELD_RELAY1_GET_STATUS_URL,
        FIELD_RELAY2_GET_STATUS_URL,
        FIELD_INPUT1_GET_STATUS_URL,
        FIELD_INPUT2_GET_STATUS_URL
    };
    // Every byte of the field back as held holds it.
    void Keep_HttpServerSettings__Field(const eeprom__section_http_server_settings &held, Field field);

private:
    // Private, so only the named getters use it.
    bool IsFlagSet(Flag flag) const;

    // Offsets from base. The port at 0x02 is read as a word though the next field starts at 0x06,
    // and the mask at 0x8C as a dword before the timeout at 0x92; the bytes in between are unused
    // here.
    static constexpr uint32_t OFFSET_ENABLED = 0x00;
    static constexpr uint32_t OFFSET_LISTEN_PORT = 0x02;
    static constexpr uint32_t OFFSET_AUTHENTICATION_ENABLED = 0x06;
    static constexpr uint32_t OFFSET_USERNAME = 0x08;
    static constexpr uint32_t OFFSET_PASSWORD = 0x4A;
    static constexpr uint32_t OFFSET_FLAGS_MASK = 0x8C;
    static constexpr uint32_t OFFSET_AUTO_REFRESH_TIMEOUT = 0x92;
    static constexpr uint32_t OFFSET_RELAY1_TRIG_URL = 0x94;
    static constexpr uint32_t OFFSET_RELAY2_TRIG_URL = 0xB4;
    static constexpr uint32_t OFFSET_RELAY1_GET_STATUS_URL = 0xD4;
    static constexpr uint32_t OFFSET_RELAY2_GET_STATUS_URL = 0xF4;
    static constexpr uint32_t OFFSET_INPUT1_GET_STATUS_URL = 0x114;
    static constexpr uint32_t OFFSET_INPUT2_GET_STATUS_URL = 0x134;
    // Derived from neighbouring offsets: 0x4A - 0x08 = 0x42 = 66 bytes each for username and
    // password (the password ends exactly at 0x8C), and 0xB4 - 0x94 = 0x20 = 32 bytes per URL.
    // Moving an offset changes these widths.
    static constexpr uint32_t LOGIN_FIELD_SIZE = OFFSET_PASSWORD - OFFSET_USERNAME;
    static constexpr uint32_t URL_FIELD_SIZE = OFFSET_RELAY2_TRIG_URL - OFFSET_RELAY1_TRIG_URL;

    // Set once in the constructor.
    uint32_t base;
};

#endif
