/*
 * Declares accessors for the network advanced settings section: a keep-alive mode with its ping
 * target IP, three 16-bit time-out values and the ESD flag. Each is located by a fixed offset from
 * base. The image is shared through the virtual eeprom__base, so several section classes can sit
 * in one object over one image. The Field enum selects what Keep_NetworkAdvancedSettings__Field
 * copies from another instance.
 */
#ifndef EEPROM__SECTION_NETWORK_ADVANCED_SETTINGS_H
#define EEPROM__SECTION_NETWORK_ADVANCED_SETTINGS_H

#include "eeprom__base.h"

// Link keep-alive, Ethernet time-outs and the Ethernet PHY protection flag.
class eeprom__section_network_advanced_settings : protected virtual eeprom__base
{
public:
    eeprom__section_network_advanced_settings(unsigned char *image, uint32_t size, uint32_t base);

    // Stored as one byte at offset 0x00. 2 is the highest valid value, and it is the bound that
    // both the checked getter and the setter test against.
    enum KeepAliveMode : uint8_t {
        NETWORK_KEEP_ALIVE_MODE__DISABLED = 0,
        NETWORK_KEEP_ALIVE_MODE__USING_BROADCAST_TO_ZQ_DEVICE = 1,
        NETWORK_KEEP_ALIVE_MODE__USING_SEND_PING_TO_DEVICE = 2
    };

    // Always returns 0, 1 or 2; an invalid stored byte comes back as 0.
    uint8_t Get_NetworkAdvancedSettings__KeepAliveMode() const;
    // The stored byte, also one that stands for no mode (the getter above reads it as DISABLED).
    uint8_t Get_NetworkAdvancedSettings__StoredKeepAliveMode() const;
    void Set_NetworkAdvancedSettings__KeepAliveMode(uint8_t mode);
    QString Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp() const;
    void Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp(const QString &text);
    void Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp_Bytes(unsigned char *ip) const;
    void Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp_Bytes(const unsigned char *ip);
    uint16_t Get_NetworkAdvancedSettings__TimeOut1Value() const;
    void Set_NetworkAdvancedSettings__TimeOut1Value(uint16_t value);
    uint16_t Get_NetworkAdvancedSettings__TimeOut2Value() const;
    void Set_NetworkAdvancedSettings__TimeOut2Value(uint16_t value);
    uint16_t Get_NetworkAdvancedSettings__TimeOut3Value() const;
    void Set_NetworkAdvancedSettings__TimeOut3Value(uint16_t value);
    bool Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled() const;
    void Set_NetworkAdvancedSettings__EsdProtectionForPhyEnabled(bool enabled);

    // Lists only the fields that have an entry in the copy table; the time-outs are not covered.
    enum Field { FIELD_KEEP_ALIVE_MODE, FIELD_DEVICE_TO_PING, FIELD_ESD_PROTECTION };
    // Every byte of the field back as held holds it.
    void Keep_NetworkAdvancedSettings__Field(const eeprom__section_network_advanced_settings &held, Field field);

private:
    // Offsets are relative to base. The IP at 0x02 takes 4 bytes, each time-out takes 2 bytes, and
    // the ESD flag takes one byte.
    static constexpr uint32_t OFFSET_KEEP_ALIVE_MODE = 0x00;
    static constexpr uint32_t OFFSET_DEVICE_TO_PING = 0x02;
    static constexpr uint32_t OFFSET_TIME_OUT_1 = 0x08;
    static constexpr uint32_t OFFSET_TIME_OUT_2 = 0x0A;
    static constexpr uint32_t OFFSET_TIME_OUT_3 = 0x0C;
    static constexpr uint32_t OFFSET_ESD_PROTECTION = 0x10;

    // Start of this section in the image; every accessor adds its offset to it.
    uint32_t base;
};

#endif
