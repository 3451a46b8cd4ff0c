#ifndef EEPROM__SECTION_RTSP_SERVER_SETTINGS_H
#define EEPROM__SECTION_RTSP_SERVER_SETTINGS_H

#include "eeprom__base.h"

// RTSP server through which a door panel streams its camera.
class eeprom__section_rtsp_server_settings : protected virtual eeprom__base
{
public:
    eeprom__section_rtsp_server_settings(unsigned char *image, uint32_t size, uint32_t base);

    bool Get_RtspServerSettings__Enabled() const;
    void Set_RtspServerSettings__Enabled(bool enabled);
    QString Get_RtspServerSettings__ListenPort() const;
    void Set_RtspServerSettings__ListenPort(uint16_t port);
    QString Get_RtspServerSettings__LocalRtpPort1() const;
    void Set_RtspServerSettings__LocalRtpPort1(uint16_t port);
    QString Get_RtspServerSettings__LocalRtpPort2() const;
    void Set_RtspServerSettings__LocalRtpPort2(uint16_t port);
    QString Get_RtspServerSettings__PayloadType() const;
    void Set_RtspServerSettings__PayloadType(uint8_t payloadType);
    bool Get_RtspServerSettings__KeepAliveIsEnabled() const;
    void Set_RtspServerSettings__KeepAliveIsEnabled(bool enabled);
    QString Get_RtspServerSettings__KeepAliveTimeout() const;
    void Set_RtspServerSettings__KeepAliveTimeout(uint16_t seconds);

    // The flag bytes a page leaves as the device holds them while their boxes show them as read.
    enum Field { FIELD_ENABLED, FIELD_KEEP_ALIVE_ENABLED };
    // Every byte of the field back as held holds it.
    void Keep_RtspServerSettings__Field(const eeprom__section_rtsp_server_settings &held, Field field);

    // The stream carries H264 on these models, H263+ on the others.
    bool Is_RtspServerSettings__DeviceType25Or26() const;
    // "rtsp://" + the device's own address + ":" + the listen port.
    QString Get_RtspServerSettings__StreamUrl() const;

private:
    static constexpr uint32_t OFFSET_ENABLED = 0x00;
    static constexpr uint32_t OFFSET_LISTEN_PORT = 0x02;
    static constexpr uint32_t OFFSET_LOCAL_RTP_PORT_1 = 0x06;
    static constexpr uint32_t OFFSET_LOCAL_RTP_PORT_2 = 0x0A;
    static constexpr uint32_t OFFSET_PAYLOAD_TYPE = 0x0E;
    static constexpr uint32_t OFFSET_KEEP_ALIVE_ENABLED = 0x10;
    static constexpr uint32_t OFFSET_KEEP_ALIVE_TIMEOUT = 0x14;

    uint32_t base;
};

#endif
