/*
 * Maps the web server settings onto fixed offsets from base in the EEPROM image. These are byte
 * switches, a 16-bit listen port, two login strings, six URL path strings, an auto-refresh byte
 * and a 32-bit mask with one bit per page or URL switch. The eight boolean getters each test one
 * bit of that mask through IsFlagSet, while Set_HttpServerSettings__Flags packs all eight booleans
 * into a new mask in one write. Keep_HttpServerSettings__Field restores one field from a held
 * section by its offset and width.
 */
#include "eeprom__section_http_server_settings.h"

eeprom__section_http_server_settings::eeprom__section_http_server_settings(unsigned char *image, uint32_t size,
                                                                           uint32_t base)
    : eeprom__base(image, size), base(base)
{
    // Needed because the virtual eeprom__base initializer is ignored unless this class is the
    // most-derived object.
    Set_EepromImagePointer(image, size);
}

bool eeprom__section_http_server_settings::Get_HttpServerSettings__Enabled() const
{
    // Only a stored 1 reads as enabled; any other byte reads as disabled.
    return Get_ByteOnEEPROM(base + OFFSET_ENABLED) == 1;
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__Enabled(bool enabled)
{
    Set_ByteOnEEPROM(base + OFFSET_ENABLED, enabled ? 1 : 0);
}

QString eeprom__section_http_server_settings::Get_HttpServerSettings__ListenPort() const
{
    // The stored word is turned into decimal text, so a stored 8080 gives "8080". The setter takes
    // a number, so the two sides differ in type.
    return QString::number(Get_WordOnEEPROM(base + OFFSET_LISTEN_PORT));
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__ListenPort(uint16_t port)
{
    Set_WordOnEEPROM(base + OFFSET_LISTEN_PORT, port);
}

bool eeprom__section_http_server_settings::Get_HttpServerSettings__AuthenticationEnabled() const
{
    return Get_ByteOnEEPROM(base + OFFSET_AUTHENTICATION_ENABLED) == 1;
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__AuthenticationEnabled(bool enabled)
{
    Set_ByteOnEEPROM(base + OFFSET_AUTHENTICATION_ENABLED, enabled ? 1 : 0);
}

QString eeprom__section_http_server_settings::Get_HttpServerSettings__Username() const
{
    // The username slot is LOGIN_FIELD_SIZE, 66 bytes, ending where the password starts at 0x4A.
    return Get_StringOnEEPROM(base + OFFSET_USERNAME);
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__Username(const QString &text)
{
    // This method does no length check against the 66-byte slot.
    Set_StringOnEEPROM(base + OFFSET_USERNAME, text);
}

QString eeprom__section_http_server_settings::Get_HttpServerSettings__Password() const
{
    return Get_StringOnEEPROM(base + OFFSET_PASSWORD);
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__Password(const QString &text)
{
    Set_StringOnEEPROM(base + OFFSET_PASSWORD, text);
}

uint32_t eeprom__section_http_server_settings::Get_HttpServerSettings__FlagsMask() const
{
    return Get_DwordOnEEPROM(base + OFFSET_FLAGS_MASK);
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__FlagsMask(uint32_t mask)
{
    // All 32 bits are written, so bits that no Flag names are overwritten too.
    Set_DwordOnEEPROM(base + OFFSET_FLAGS_MASK, mask);
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__Flags(bool relaysControlPage, bool autoRefresh,
                                                                         bool relay1Trig, bool relay2Trig,
                                                                         bool relay1GetStatus, bool relay2GetStatus,
                                                                         bool input1GetStatus, bool input2GetStatus)
{
    // The position in the array decides the bit: element i becomes 1 << i, matching the Flag
    // values 0x01 through 0x80.
    const bool flags[] = {relaysControlPage, autoRefresh, relay1Trig, relay2Trig,
                          relay1GetStatus, relay2GetStatus, input1GetStatus, input2GetStatus};
    uint32_t mask = 0;
    // For example, relaysControlPage and relay2Trig true with the rest false give 0x01 | 0x08 =
    // 0x09. Bits 8 to 31 always end up 0.
    for (int bit = 0; bit < 8; ++bit) {
        if (flags[bit])
            mask |= 1u << bit;
    }
    Set_HttpServerSettings__FlagsMask(mask);
}

bool eeprom__section_http_server_settings::IsFlagSet(Flag flag) const
{
    // Any nonzero AND counts as set. The mask is reread from the image on each call, so the eight
    // getters make eight dword reads.
    return (Get_HttpServerSettings__FlagsMask() & flag) != 0;
}

bool eeprom__section_http_server_settings::Get_HttpServerSettings__RelaysControlPageEnabled() const
{
    return IsFlagSet(FLAG_RELAYS_CONTROL_PAGE);
}

bool eeprom__section_http_server_settings::Get_HttpServerSettings__AutoRefreshEnabled() const
{
    return IsFlagSet(FLAG_AUTO_REFRESH);
}

bool eeprom__section_http_server_settings::Get_HttpServerSettings__Relay1TrigUrlEnabled() const
{
    return IsFlagSet(FLAG_RELAY1_TRIG_URL);
}

bool eeprom__section_http_server_settings::Get_HttpServerSettings__Relay2TrigUrlEnabled() const
{
    return IsFlagSet(FLAG_RELAY2_TRIG_URL);
}

bool eeprom__section_http_server_settings::Get_HttpServerSettings__Relay1GetStatusUrlEnabled() const
{
    return IsFlagSet(FLAG_RELAY1_GET_STATUS_URL);
}

bool eeprom__section_http_server_settings::Get_HttpServerSettings__Relay2GetStatusUrlEnabled() const
{
    return IsFlagSet(FLAG_RELAY2_GET_STATUS_URL);
}

bool eeprom__section_http_server_settings::Get_HttpServerSettings__Input1GetStatusUrlEnabled() const
{
    return IsFlagSet(FLAG_INPUT1_GET_STATUS_URL);
}

bool eeprom__section_http_server_settings::Get_HttpServerSettings__Input2GetStatusUrlEnabled() const
{
    return IsFlagSet(FLAG_INPUT2_GET_STATUS_URL);
}

uint8_t eeprom__section_http_server_settings::Get_HttpServerSettings__AutoRefreshTimeoutInSeconds() const
{
    // A raw byte in seconds, 0 to 255. Nothing here ties it to the auto-refresh flag.
    return Get_ByteOnEEPROM(base + OFFSET_AUTO_REFRESH_TIMEOUT);
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(uint8_t seconds)
{
    Set_ByteOnEEPROM(base + OFFSET_AUTO_REFRESH_TIMEOUT, seconds);
}

QString eeprom__section_http_server_settings::Get_HttpServerSettings__Relay1TrigUrl() const
{
    // Each URL path has a 32-byte slot; Relay1 starts at 0x94 and each following URL 0x20 later,
    // up to Input2 at 0x134.
    return Get_StringOnEEPROM(base + OFFSET_RELAY1_TRIG_URL);
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__Relay1TrigUrl(const QString &path)
{
    Set_StringOnEEPROM(base + OFFSET_RELAY1_TRIG_URL, path);
}

QString eeprom__section_http_server_settings::Get_HttpServerSettings__Relay2TrigUrl() const
{
    return Get_StringOnEEPROM(base + OFFSET_RELAY2_TRIG_URL);
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__Relay2TrigUrl(const QString &path)
{
    Set_StringOnEEPROM(base + OFFSET_RELAY2_TRIG_URL, path);
}

QString eeprom__section_http_server_settings::Get_HttpServerSettings__Relay1GetStatusUrl() const
{
    return Get_StringOnEEPROM(base + OFFSET_RELAY1_GET_STATUS_URL);
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__Relay1GetStatusUrl(const QString &path)
{
    Set_StringOnEEPROM(base + OFFSET_RELAY1_GET_STATUS_URL, path);
}

QString eeprom__section_http_server_settings::Get_HttpServerSettings__Relay2GetStatusUrl() const
{
    return Get_StringOnEEPROM(base + OFFSET_RELAY2_GET_STATUS_URL);
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__Relay2GetStatusUrl(const QString &path)
{
    Set_StringOnEEPROM(base + OFFSET_RELAY2_GET_STATUS_URL, path);
}

QString eeprom__section_http_server_settings::Get_HttpServerSettings__Input1GetStatusUrl() const
{
    return Get_StringOnEEPROM(base + OFFSET_INPUT1_GET_STATUS_URL);
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__Input1GetStatusUrl(const QString &path)
{
    Set_StringOnEEPROM(base + OFFSET_INPUT1_GET_STATUS_URL, path);
}

QString eeprom__section_http_server_settings::Get_HttpServerSettings__Input2GetStatusUrl() const
{
    return Get_StringOnEEPROM(base + OFFSET_INPUT2_GET_STATUS_URL);
}

void eeprom__section_http_server_settings::Set_HttpServerSettings__Input2GetStatusUrl(const QString &path)
{
    Set_StringOnEEPROM(base + OFFSET_INPUT2_GET_STATUS_URL, path);
}

QString eeprom__section_http_server_settings::Get_HttpServerSettings__DeviceIpAddress_Str() const
{
    // Not stored in this section; it delegates to the base settings, so it does not depend on
    // base.
    return Get_BaseSettings__IpAddress_Str();
}

void eeprom__section_http_server_settings::Keep_HttpServerSettings__Field(
    const eeprom__section_http_server_settings &held, Field field)
{
    // Rows give Field, offset from base and width; e.g. FIELD_PASSWORD covers 66 bytes from 0x4A
    // and each URL covers 32. The listen port, flag mask and auto-refresh timeout have no Field
    // and so no row.
    static constexpr FieldRange fields[] = {
        {FIELD_ENABLED, OFFSET_ENABLED, 1},
        {FIELD_AUTHENTICATION_ENABLED, OFFSET_AUTHENTICATION_ENABLED, 1},
        {FIELD_USERNAME, OFFSET_USERNAME, LOGIN_FIELD_SIZE},
        {FIELD_PASSWORD, OFFSET_PASSWORD, LOGIN_FIELD_SIZE},
        {FIELD_RELAY1_TRIG_URL, OFFSET_RELAY1_TRIG_URL, URL_FIELD_SIZE},
        {FIELD_RELAY2_TRIG_URL, OFFSET_RELAY2_TRIG_URL, URL_FIELD_SIZE},
        {FIELD_RELAY1_GET_STATUS_URL, OFFSET_RELAY1_GET_STATUS_URL, URL_FIELD_SIZE},
        {FIELD_RELAY2_GET_STATUS_URL, OFFSET_RELAY2_GET_STATUS_URL, URL_FIELD_SIZE},
        {FIELD_INPUT1_GET_STATUS_URL, OFFSET_INPUT1_GET_STATUS_URL, URL_FIELD_SIZE},
        {FIELD_INPUT2_GET_STATUS_URL, OFFSET_INPUT2_GET_STATUS_URL, URL_FIELD_SIZE}};
    Keep_FieldOnEEPROM(held, base, fields, field);
}
