/*
 * Reads and writes the link keep-alive setup, three Ethernet time-out words and the PHY ESD flag.
 * Each value sits at a fixed offset from the section base in a shared EEPROM image. Enumerated
 * bytes are range-checked. An out-of-range stored value is logged and read as the default, and an
 * out-of-range write is logged and dropped. Keep_NetworkAdvancedSettings__Field works from a table
 * of offsets and byte widths, and passes that table with a chosen field and another instance to
 * the base class helper.
 */
#include "eeprom__section_network_advanced_settings.h"

#include <QDebug>

eeprom__section_network_advanced_settings::eeprom__section_network_advanced_settings(unsigned char *image,
                                                                                     uint32_t size, uint32_t base)
    : eeprom__base(image, size), base(base)
{
    // A virtual base is built by the most-derived class, so the eeprom__base initializer above
    // only takes effect when this class is itself most-derived. This call passes the same image
    // and size either way.
    Set_EepromImagePointer(image, size);
}

uint8_t eeprom__section_network_advanced_settings::Get_NetworkAdvancedSettings__KeepAliveMode() const
{
    const uint8_t mode = Get_ByteOnEEPROM(base + OFFSET_KEEP_ALIVE_MODE);
    // Any byte above 2 is not a mode. For example, a stored 3 or an erased 0xFF is logged and
    // returned as DISABLED (0), so callers only ever get 0, 1 or 2.
    if (mode > NETWORK_KEEP_ALIVE_MODE__USING_SEND_PING_TO_DEVICE) {
        qDebug() << "Get_NetworkAdvancedSettings__KeepAliveMode ERROR";
        return NETWORK_KEEP_ALIVE_MODE__DISABLED;
    }
    return mode;
}

uint8_t eeprom__section_network_advanced_settings::Get_NetworkAdvancedSettings__StoredKeepAliveMode() const
{
    return Get_ByteOnEEPROM(base + OFFSET_KEEP_ALIVE_MODE);
}

void eeprom__section_network_advanced_settings::Set_NetworkAdvancedSettings__KeepAliveMode(uint8_t mode)
{
    // Values above 2 leave the stored byte unchanged rather than being clamped, and nothing tells
    // the caller that the write was refused.
    if (mode > NETWORK_KEEP_ALIVE_MODE__USING_SEND_PING_TO_DEVICE) {
        qDebug() << "Set_NetworkAdvancedSettings__KeepAliveMode ERROR";
        return;
    }
    Set_ByteOnEEPROM(base + OFFSET_KEEP_ALIVE_MODE, mode);
}

QString eeprom__section_network_advanced_settings::Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp() const
{
    // Uses the same 4 bytes at offset 0x02 as the _Bytes accessors below; the string forms only
    // convert on the way in and out.
    return Get_IpAddressOnEEPROM_Str(base + OFFSET_DEVICE_TO_PING);
}

void eeprom__section_network_advanced_settings::Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp(const QString &text)
{
    Set_IpAddressOnEEPROM_Str(base + OFFSET_DEVICE_TO_PING, text);
}

void eeprom__section_network_advanced_settings::Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp_Bytes(
    unsigned char *ip) const
{
    Get_IpAddressOnEEPROM(base + OFFSET_DEVICE_TO_PING, ip);
}

void eeprom__section_network_advanced_settings::Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp_Bytes(
    const unsigned char *ip)
{
    Set_IpAddressOnEEPROM(base + OFFSET_DEVICE_TO_PING, ip);
}

uint16_t eeprom__section_network_advanced_settings::Get_NetworkAdvancedSettings__TimeOut1Value() const
{
    return Get_WordOnEEPROM(base + OFFSET_TIME_OUT_1);
}

void eeprom__section_network_advanced_settings::Set_NetworkAdvancedSettings__TimeOut1Value(uint16_t value)
{
    // The time-outs have no range check: any 16-bit value, 0 included, is stored as given.
    Set_WordOnEEPROM(base + OFFSET_TIME_OUT_1, value);
}

uint16_t eeprom__section_network_advanced_settings::Get_NetworkAdvancedSettings__TimeOut2Value() const
{
    return Get_WordOnEEPROM(base + OFFSET_TIME_OUT_2);
}

void eeprom__section_network_advanced_settings::Set_NetworkAdvancedSettings__TimeOut2Value(uint16_t value)
{
    Set_WordOnEEPROM(base + OFFSET_TIME_OUT_2, value);
}

uint16_t eeprom__section_network_advanced_settings::Get_NetworkAdvancedSettings__TimeOut3Value() const
{
    return Get_WordOnEEPROM(base + OFFSET_TIME_OUT_3);
}

void eeprom__section_network_advanced_settings::Set_NetworkAdvancedSettings__TimeOut3Value(uint16_t value)
{
    Set_WordOnEEPROM(base + OFFSET_TIME_OUT_3, value);
}

bool eeprom__section_network_advanced_settings::Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled() const
{
    const uint8_t flag = Get_ByteOnEEPROM(base + OFFSET_ESD_PROTECTION);
    // Only 0 and 1 are valid. Any other byte, such as 0xFF, is logged and read as disabled.
    if (flag > 1) {
        qDebug() << "Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled ERROR";
        return false;
    }
    return flag == 1;
}

void eeprom__section_network_advanced_settings::Set_NetworkAdvancedSettings__EsdProtectionForPhyEnabled(bool enabled)
{
    // Writes only 0 or 1, so whatever this setter stores passes the getter's check.
    Set_ByteOnEEPROM(base + OFFSET_ESD_PROTECTION, enabled ? 1 : 0);
}

void eeprom__section_network_advanced_settings::Keep_NetworkAdvancedSettings__Field(
    const eeprom__section_network_advanced_settings &held, Field field)
{
    // Each entry maps a Field to its offset and byte width; the ping IP spans 4 bytes, from 0x02
    // to 0x05. The three time-outs have no entry, so this method cannot copy them.
    static constexpr FieldRange fields[] = {{FIELD_KEEP_ALIVE_MODE, OFFSET_KEEP_ALIVE_MODE, 1},
                                            {FIELD_DEVICE_TO_PING, OFFSET_DEVICE_TO_PING, 4},
                                            {FIELD_ESD_PROTECTION, OFFSET_ESD_PROTECTION, 1}};
    // Passes this object's own base, not held's, along with the table and the requested field.
    Keep_FieldOnEEPROM(held, base, fields, field);
}
