/*
 * Reads and writes the SIP client's video codec settings at fixed offsets from the section's base.
 * These are four one-byte codec slots, an H263+ payload type, an H263 frame size, and an H264
 * payload type and frame size. The H264 bytes go through GetH264Byte and SetH264Byte, which only
 * touch the image on models 24, 25 and 26; on other models they log the error line their caller
 * passes. Is_SipSettingsCodecSection_Available tells whether the section is present, from the
 * model ID and, for models 16 and 18, the firmware version.
 */
#include "eeprom__section_sip_settings_codec.h"

#include "genlib_versions.h"

#include <QDebug>

eeprom__section_sip_settings_codec::eeprom__section_sip_settings_codec(unsigned char *image, uint32_t size,
                                                                       uint32_t base)
    : eeprom__base(image, size), base(base)
{
    // The virtual base is initialized by the most derived class, so the explicit call makes sure
    // this section sees the image.
    Set_EepromImagePointer(image, size);
}

void eeprom__section_sip_settings_codec::Get_SipSettingsCodec__EnabledVideoCodecs(unsigned char *codes, int *count) const
{
    *count = 0;
    // Each slot is checked on its own: codes 1 to 3 are kept, and anything else becomes 0 and is
    // not counted. E.g. bytes 3, 1, 0, 7 give codes 3, 1, 0, 0 and count 2. Gaps stay where they
    // are, so count is not the index of the first empty slot.
    for (int slot = 0; slot < VIDEO_CODEC_SLOTS; ++slot) {
        const uint8_t code = Get_ByteOnEEPROM(base + OFFSET_VIDEO_CODECS + uint32_t(slot));
        const bool known = code >= 1 && code <= 3;
        codes[slot] = known ? code : 0;
        if (known)
            ++*count;
    }
}

void eeprom__section_sip_settings_codec::Set_SipSettingsCodec__EnabledVideoCodecs(const unsigned char *codes, int count)
{
    // Codes are written unchecked. A count of 0 clears every slot, and a count above
    // VIDEO_CODEC_SLOTS writes only four, so codes is read only up to the smaller of the two.
    for (int slot = 0; slot < VIDEO_CODEC_SLOTS; ++slot)
        Set_ByteOnEEPROM(base + OFFSET_VIDEO_CODECS + uint32_t(slot), slot < count ? codes[slot] : 0);
}

uint8_t eeprom__section_sip_settings_codec::Get_SipSettingsCodec__H263P_Payload_Type() const
{
    return Get_ByteOnEEPROM(base + OFFSET_H263P_PAYLOAD_TYPE);
}

void eeprom__section_sip_settings_codec::Set_SipSettingsCodec__H263P_Payload_Type(uint8_t payloadType)
{
    Set_ByteOnEEPROM(base + OFFSET_H263P_PAYLOAD_TYPE, payloadType);
}

uint8_t eeprom__section_sip_settings_codec::Get_SipSettingsCodec__H263VideoFrameSize() const
{
    return Get_ByteOnEEPROM(base + OFFSET_H263_FRAME_SIZE);
}

void eeprom__section_sip_settings_codec::Set_SipSettingsCodec__H263VideoFrameSize(uint8_t frameSize)
{
    Set_ByteOnEEPROM(base + OFFSET_H263_FRAME_SIZE, frameSize);
}

uint8_t eeprom__section_sip_settings_codec::GetH264Byte(uint32_t offset, const char *errorLine) const
{
    // On other models the byte is not read; the caller gets 0 and the error line goes to the debug
    // log.
    if (!Is_H264SettingsSupported()) {
        qDebug() << errorLine;
        return 0;
    }
    return Get_ByteOnEEPROM(base + offset);
}

void eeprom__section_sip_settings_codec::SetH264Byte(uint32_t offset, uint8_t value, const char *errorLine)
{
    // Same model check as the getter; on other models nothing is written.
    if (!Is_H264SettingsSupported()) {
        qDebug() << errorLine;
        return;
    }
    Set_ByteOnEEPROM(base + offset, value);
}

uint8_t eeprom__section_sip_settings_codec::Get_SipSettingsCodec__H264_Payload_Type() const
{
    return GetH264Byte(OFFSET_H264_PAYLOAD_TYPE,
                       "ERROR eeprom__section_sip_settings_codec::Get_SipSettingsCodec__H264_Payload_Type");
}

void eeprom__section_sip_settings_codec::Set_SipSettingsCodec__H264_Payload_Type(uint8_t payloadType)
{
    SetH264Byte(OFFSET_H264_PAYLOAD_TYPE, payloadType,
                "ERROR eeprom__section_sip_settings_codec::Set_SipSettingsCodec__H264_Payload_Type");
}

uint8_t eeprom__section_sip_settings_codec::Get_SipSettingsCodec__H264VideoFrameSize() const
{
    return GetH264Byte(OFFSET_H264_FRAME_SIZE,
                       "ERROR eeprom__section_sip_settings_codec::Get_SipSettingsCodec__H264VideoFrameSize()");
}

void eeprom__section_sip_settings_codec::Set_SipSettingsCodec__H264VideoFrameSize(uint8_t frameSize)
{
    SetH264Byte(OFFSET_H264_FRAME_SIZE, frameSize,
                "ERROR eeprom__section_sip_settings_codec::Set_SipSettingsCodec__H264VideoFrameSize");
}

bool eeprom__section_sip_settings_codec::Is_H264SettingsSupported() const
{
    const uint16_t model = Get_BaseSettings__ModelID();
    return model == 24 || model == 25 || model == 26;
}

bool eeprom__section_sip_settings_codec::Is_SipSettingsCodecSection_Available() const
{
    // Models 20, 22 and 23 never have the section, and models not listed always do. For 16 and 18,
    // the answer comes from GENLIB__IsFirmwareVersionAtLeast, which compares the stored version
    // with 2, 0, 1.
    switch (Get_BaseSettings__ModelID()) {
    case 20:
    case 22:
    case 23:
        return false;
    case 16:
    case 18: {
        unsigned char version[3];
        Get_BaseSettings__FirmwareVersion(version);
        // The stored version bytes are passed in reverse order, index 2 first.
        return GENLIB__IsFirmwareVersionAtLeast(version[2], version[1], version[0], 2, 0, 1, true);
    }
    default:
        return true;
    }
}
