/*
 * Maps the RTSP server settings onto bytes at fixed offsets from the section's base and adds
 * helpers built on them. Flags and the payload type are single bytes, while ports and the
 * keep-alive timeout are two-byte words. Numeric getters hand back decimal text, while setters
 * take numbers. Keep_RtspServerSettings__Field copies one flag byte back from another instance of
 * the section. The stream URL is built from the base settings' IP address and this section's
 * listen port.
 */
#include "eeprom__section_rtsp_server_settings.h"

eeprom__section_rtsp_server_settings::eeprom__section_rtsp_server_settings(unsigned char *image, uint32_t size,
                                                                           uint32_t base)
    : eeprom__base(image, size), base(base)
{
    Set_EepromImagePointer(image, size);
}

bool eeprom__section_rtsp_server_settings::Get_RtspServerSettings__Enabled() const
{
    // Only a byte of exactly 1 counts as enabled; 0 and every other value read as disabled.
    return Get_ByteOnEEPROM(base + OFFSET_ENABLED) == 1;
}

void eeprom__section_rtsp_server_settings::Set_RtspServerSettings__Enabled(bool enabled)
{
    Set_ByteOnEEPROM(base + OFFSET_ENABLED, enabled ? 1 : 0);
}

QString eeprom__section_rtsp_server_settings::Get_RtspServerSettings__ListenPort() const
{
    // QString::number turns the stored word into decimal text, e.g. 554 becomes "554".
    return QString::number(Get_WordOnEEPROM(base + OFFSET_LISTEN_PORT));
}

void eeprom__section_rtsp_server_settings::Set_RtspServerSettings__ListenPort(uint16_t port)
{
    Set_WordOnEEPROM(base + OFFSET_LISTEN_PORT, port);
}

QString eeprom__section_rtsp_server_settings::Get_RtspServerSettings__LocalRtpPort1() const
{
    return QString::number(Get_WordOnEEPROM(base + OFFSET_LOCAL_RTP_PORT_1));
}

void eeprom__section_rtsp_server_settings::Set_RtspServerSettings__LocalRtpPort1(uint16_t port)
{
    Set_WordOnEEPROM(base + OFFSET_LOCAL_RTP_PORT_1, port);
}

QString eeprom__section_rtsp_server_settings::Get_RtspServerSettings__LocalRtpPort2() const
{
    return QString::number(Get_WordOnEEPROM(base + OFFSET_LOCAL_RTP_PORT_2));
}

void eeprom__section_rtsp_server_settings::Set_RtspServerSettings__LocalRtpPort2(uint16_t port)
{
    Set_WordOnEEPROM(base + OFFSET_LOCAL_RTP_PORT_2, port);
}

QString eeprom__section_rtsp_server_settings::Get_RtspServerSettings__PayloadType() const
{
    return QString::number(Get_ByteOnEEPROM(base + OFFSET_PAYLOAD_TYPE));
}

void eeprom__section_rtsp_server_settings::Set_RtspServerSettings__PayloadType(uint8_t payloadType)
{
    Set_ByteOnEEPROM(base + OFFSET_PAYLOAD_TYPE, payloadType);
}

bool eeprom__section_rtsp_server_settings::Get_RtspServerSettings__KeepAliveIsEnabled() const
{
    // Same rule as the enable flag: only a stored 1 reads as on.
    return Get_ByteOnEEPROM(base + OFFSET_KEEP_ALIVE_ENABLED) == 1;
}

void eeprom__section_rtsp_server_settings::Set_RtspServerSettings__KeepAliveIsEnabled(bool enabled)
{
    Set_ByteOnEEPROM(base + OFFSET_KEEP_ALIVE_ENABLED, enabled ? 1 : 0);
}

QString eeprom__section_rtsp_server_settings::Get_RtspServerSettings__KeepAliveTimeout() const
{
    return QString::number(Get_WordOnEEPROM(base + OFFSET_KEEP_ALIVE_TIMEOUT));
}

void eeprom__section_rtsp_server_settings::Set_RtspServerSettings__KeepAliveTimeout(uint16_t seconds)
{
    Set_WordOnEEPROM(base + OFFSET_KEEP_ALIVE_TIMEOUT, seconds);
}

void eeprom__section_rtsp_server_settings::Keep_RtspServerSettings__Field(
    const eeprom__section_rtsp_server_settings &held, Field field)
{
    // Each row maps a Field to its offset and length, and both flags are one byte long. The table,
    // this section's base and the held copy go to Keep_FieldOnEEPROM, which does the copying.
    static constexpr FieldRange fields[] = {{FIELD_ENABLED, OFFSET_ENABLED, 1},
                                            {FIELD_KEEP_ALIVE_ENABLED, OFFSET_KEEP_ALIVE_ENABLED, 1}};
    Keep_FieldOnEEPROM(held, base, fields, field);
}

bool eeprom__section_rtsp_server_settings::Is_RtspServerSettings__DeviceType25Or26() const
{
    // The model ID comes from the base settings, not from this section.
    const uint16_t model = Get_BaseSettings__ModelID();
    return model == 25 || model == 26;
}

QString eeprom__section_rtsp_server_settings::Get_RtspServerSettings__StreamUrl() const
{
    return QStringLiteral("rtsp://%1:%2").arg(Get_BaseSettings__IpAddress_Str(), Get_RtspServerSettings__ListenPort());
}
