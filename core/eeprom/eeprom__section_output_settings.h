/*
 * Declares accessors for the settings block of a single relay output, located at base in an EEPROM
 * image shared through the virtual eeprom__base. Each Get/Set pair addresses one fixed offset,
 * taken from the private constants.
 */
#ifndef EEPROM__SECTION_OUTPUT_SETTINGS_H
#define EEPROM__SECTION_OUTPUT_SETTINGS_H

#include "eeprom__base.h"

// One relay output of an intercom or of the I/O module.
class eeprom__section_output_settings : protected virtual eeprom__base
{
public:
    eeprom__section_output_settings(unsigned char *image, uint32_t size, uint32_t base);

    uint8_t Get_OutputSettings__Mode() const;
    void Set_OutputSettings__Mode(uint8_t mode);

    uint16_t Get_OutputSettings__ClosingTime() const;
    void Set_OutputSettings__ClosingTime(uint16_t time);

    uint16_t Get_OutputSettings__RingToneRepeaterModeNumberOfPulses() const;
    void Set_OutputSettings__RingToneRepeaterModeNumberOfPulses(uint16_t pulses);

    uint16_t Get_OutputSettings__CloseCallingAfterRelayActivationTime() const;
    void Set_OutputSettings__CloseCallingAfterRelayActivationTime(uint16_t seconds);

    QString Get_OutputSettings__Name() const;
    void Get_OutputSettings__Name_Raw(unsigned char *buffer) const;
    void Set_OutputSettings__Name(const QString &name);

    bool Get_OutputSettings__IsRemotized() const;
    void Set_OutputSettings__IsRemotized(bool remotized);

    uint16_t Get_OutputSettings__RemoteDeviceToTrigId() const;
    void Set_OutputSettings__RemoteDeviceToTrigId(uint16_t deviceId);

    // ip must point to at least 4 bytes, the size of the gap from 0x2C to 0x30.
    void Get_OutputSettings__RemoteDeviceToTrigIp(unsigned char *ip) const;
    void Set_OutputSettings__RemoteDeviceToTrigIp(const unsigned char *ip);
    QString Get_OutputSettings__RemoteDeviceToTrigIp_Str() const;

    uint32_t Get_OutputSettings__RemoteDeviceToTrigRelayId() const;
    void Set_OutputSettings__RemoteDeviceToTrigRelayId(uint32_t relayId);

private:
    // Offsets are relative to base. The name starts at 0x06 and the remotized flag at 0x28, which
    // leaves 34 bytes between them. The relay ID at 0x30 is 4 bytes wide and spans 0x30 to 0x33.
    static constexpr uint32_t OFFSET_PULSES = 0x00;
    static constexpr uint32_t OFFSET_CLOSING_TIME = 0x02;
    static constexpr uint32_t OFFSET_MODE = 0x04;
    static constexpr uint32_t OFFSET_NAME = 0x06;
    static constexpr uint32_t OFFSET_IS_REMOTIZED = 0x28;
    static constexpr uint32_t OFFSET_REMOTE_DEVICE_ID = 0x2A;
    static constexpr uint32_t OFFSET_REMOTE_DEVICE_IP = 0x2C;
    static constexpr uint32_t OFFSET_REMOTE_RELAY_ID = 0x30;
    // Lies at 0xC0, apart from the other fields. The two-relay section uses the same offset for
    // its shared close-calling time.
    static constexpr uint32_t OFFSET_CLOSE_CALLING_TIME = 0xC0;

    // Section start; each accessor adds its offset to it.
    uint32_t base;
};

#endif
