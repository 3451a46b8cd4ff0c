/*
 * Declares accessors for a door panel's two-relay settings block, at base in an EEPROM image
 * shared through the virtual eeprom__base. Methods come in Relay1/Relay2 pairs over twin offsets,
 * plus one close-calling time that both relays share. The remote-trigger fields are packed at the
 * start of the block, the pulse counts follow them, the timing and mode fields come next, and the
 * names sit at the end.
 */
#ifndef EEPROM__SECTION_OUTPUTS_SETTINGS_H
#define EEPROM__SECTION_OUTPUTS_SETTINGS_H

#include "eeprom__base.h"

// The two relays of a door panel.
class eeprom__section_outputs_settings : protected virtual eeprom__base
{
public:
    // base is the section's start in the image; image and size are passed on to eeprom__base.
    eeprom__section_outputs_settings(unsigned char *image, uint32_t size, uint32_t base);

    uint8_t Get_OutputsSettings__Relay1_Mode() const;
    uint8_t Get_OutputsSettings__Relay2_Mode() const;
    void Set_OutputsSettings__Relay1_Mode(uint8_t mode);
    void Set_OutputsSettings__Relay2_Mode(uint8_t mode);

    uint16_t Get_OutputsSettings__Relay1_ClosingTime() const;
    uint16_t Get_OutputsSettings__Relay2_ClosingTime() const;
    void Set_OutputsSettings__Relay1_ClosingTime(uint16_t time);
    void Set_OutputsSettings__Relay2_ClosingTime(uint16_t time);

    // Shared by both relays, unlike every other field in this class.
    uint16_t Get_OutputsSettings__CloseCallingAfterRelayActivationTime() const;
    void Set_OutputsSettings__CloseCallingAfterRelayActivationTime(uint16_t seconds);

    QString Get_OutputsSettings__Relay1_Name() const;
    QString Get_OutputsSettings__Relay2_Name() const;
    void Get_OutputsSettings__Relay1_Name_Raw(unsigned char *buffer) const;
    void Get_OutputsSettings__Relay2_Name_Raw(unsigned char *buffer) const;
    void Set_OutputsSettings__Relay1_Name(const QString &name);
    void Set_OutputsSettings__Relay2_Name(const QString &name);

    bool Get_OutputsSettings__Relay1_IsRemotized() const;
    bool Get_OutputsSettings__Relay2_IsRemotized() const;
    void Set_OutputsSettings__Relay1_IsRemotized(bool remotized);
    void Set_OutputsSettings__Relay2_IsRemotized(bool remotized);

    uint16_t Get_OutputsSettings__Relay1_RemoteDeviceToTrigId() const;
    uint16_t Get_OutputsSettings__Relay2_RemoteDeviceToTrigId() const;
    void Set_OutputsSettings__Relay1_RemoteDeviceToTrigId(uint16_t deviceId);
    void Set_OutputsSettings__Relay2_RemoteDeviceToTrigId(uint16_t deviceId);

    void Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp(unsigned char *ip) const;
    void Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp(unsigned char *ip) const;
    void Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp(const unsigned char *ip);
    void Set_OutputsSettings__Relay2_RemoteDeviceToTrigIp(const unsigned char *ip);
    QString Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp_Str() const;
    QString Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp_Str() const;

    // One byte each, compared with the 32-bit relay ID of the single-output section.
    uint8_t Get_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId() const;
    uint8_t Get_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId() const;
    void Set_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId(uint8_t relayId);
    void Set_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId(uint8_t relayId);

    uint8_t Get_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses() const;
    uint8_t Get_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses() const;
    void Set_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses(uint8_t pulses);
    void Set_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses(uint8_t pulses);

private:
    // Offsets are relative to base. The remote blocks run from 0x02 to 0x08 for relay 1 and from
    // 0x0A to 0x10 for relay 2. Each holds an ID (2 bytes), an IP (4 bytes) and a relay ID (1
    // byte).
    static constexpr uint32_t OFFSET_RELAY1_IS_REMOTIZED = 0x00;
    static constexpr uint32_t OFFSET_RELAY2_IS_REMOTIZED = 0x01;
    static constexpr uint32_t OFFSET_RELAY1_REMOTE_DEVICE_ID = 0x02;
    static constexpr uint32_t OFFSET_RELAY1_REMOTE_DEVICE_IP = 0x04;
    static constexpr uint32_t OFFSET_RELAY1_REMOTE_RELAY_ID = 0x08;
    static constexpr uint32_t OFFSET_RELAY2_REMOTE_DEVICE_ID = 0x0A;
    static constexpr uint32_t OFFSET_RELAY2_REMOTE_DEVICE_IP = 0x0C;
    static constexpr uint32_t OFFSET_RELAY2_REMOTE_RELAY_ID = 0x10;
    static constexpr uint32_t OFFSET_RELAY1_PULSES = 0x12;
    static constexpr uint32_t OFFSET_RELAY2_PULSES = 0x13;
    // Relay 1's closing-time word starts at the odd offset 0x51 and ends at 0x52. Relay 2's spans
    // 0x60 to 0x61, just before the two mode bytes.
    static constexpr uint32_t OFFSET_RELAY1_CLOSING_TIME = 0x51;
    static constexpr uint32_t OFFSET_RELAY2_CLOSING_TIME = 0x60;
    static constexpr uint32_t OFFSET_RELAY1_MODE = 0x62;
    static constexpr uint32_t OFFSET_RELAY2_MODE = 0x63;
    static constexpr uint32_t OFFSET_CLOSE_CALLING_TIME = 0xC0;
    // Relay 1's name has 48 bytes before relay 2's name begins at 0x100.
    static constexpr uint32_t OFFSET_RELAY1_NAME = 0xD0;
    static constexpr uint32_t OFFSET_RELAY2_NAME = 0x100;

    // Section start, added to every offset.
    uint32_t base;
};

#endif
