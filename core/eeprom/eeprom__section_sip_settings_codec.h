#ifndef EEPROM__SECTION_SIP_SETTINGS_CODEC_H
#define EEPROM__SECTION_SIP_SETTINGS_CODEC_H

#include "eeprom__base.h"

// Video codecs of the SIP client. Four codec slots: 1 H263, 2 H263+, 3 H264, 0 empty.
class eeprom__section_sip_settings_codec : protected virtual eeprom__base
{
public:
    eeprom__section_sip_settings_codec(unsigned char *image, uint32_t size, uint32_t base);

    static constexpr int VIDEO_CODEC_SLOTS = 4;

    // Fills codes (VIDEO_CODEC_SLOTS entries) slot by slot, an unknown code as 0, and counts the known ones.
    void Get_SipSettingsCodec__EnabledVideoCodecs(unsigned char *codes, int *count) const;
    // Writes the first count codes into the first slots and 0 into the rest.
    void Set_SipSettingsCodec__EnabledVideoCodecs(const unsigned char *codes, int count);
    uint8_t Get_SipSettingsCodec__H263P_Payload_Type() const;
    void Set_SipSettingsCodec__H263P_Payload_Type(uint8_t payloadType);
    uint8_t Get_SipSettingsCodec__H263VideoFrameSize() const;
    void Set_SipSettingsCodec__H263VideoFrameSize(uint8_t frameSize);
    uint8_t Get_SipSettingsCodec__H264_Payload_Type() const;
    void Set_SipSettingsCodec__H264_Payload_Type(uint8_t payloadType);
    uint8_t Get_SipSettingsCodec__H264VideoFrameSize() const;
    void Set_SipSettingsCodec__H264VideoFrameSize(uint8_t frameSize);

    bool Is_H264SettingsSupported() const;
    bool Is_SipSettingsCodecSection_Available() const;

private:
    uint8_t GetH264Byte(uint32_t offset, const char *errorLine) const;
    void SetH264Byte(uint32_t offset, uint8_t value, const char *errorLine);

    static constexpr uint32_t OFFSET_VIDEO_CODECS = 0x00;
    static constexpr uint32_t OFFSET_H263P_PAYLOAD_TYPE = 0x10;
    static constexpr uint32_t OFFSET_H263_FRAME_SIZE = 0x20;
    static constexpr uint32_t OFFSET_H264_PAYLOAD_TYPE = 0x30;
    static constexpr uint32_t OFFSET_H264_FRAME_SIZE = 0x40;

    uint32_t base;
};

#endif
