/*
 * Stores a device's link to a cloud site: a 32-bit site ID, where 0 means unlinked, plus a unique
 * code and a binding code. All three sit at fixed offsets from base. Each reset method returns one
 * field to its unlinked value: site ID 0, or one of the placeholder codes defined below.
 */
#include "eeprom__section_quelt_cloud_settings.h"

// Placeholder texts written by the reset methods. They are plain Latin-1, so fromLatin1 converts
// them byte for byte.
const char *const eeprom__section_quelt_cloud_settings::UNLINKED_UNIQUE_CODE = "DEV_UNIQUE_CODE_";
const char *const eeprom__section_quelt_cloud_settings::UNLINKED_BINDING_CODE = "DEV_BINDING_CODE________________";

eeprom__section_quelt_cloud_settings::eeprom__section_quelt_cloud_settings(unsigned char *image, uint32_t size,
                                                                           uint32_t base)
    : eeprom__base(image, size), base(base)
{
    Set_EepromImagePointer(image, size);
}

bool eeprom__section_quelt_cloud_settings::Is_LinkedToSite() const
{
    // Depends only on the site ID; the two codes are not checked.
    return Get_SiteID() != 0;
}

uint32_t eeprom__section_quelt_cloud_settings::Get_SiteID() const
{
    return Get_DwordOnEEPROM(base + OFFSET_SITE_ID);
}

void eeprom__section_quelt_cloud_settings::Set_SiteID(uint32_t siteId)
{
    Set_DwordOnEEPROM(base + OFFSET_SITE_ID, siteId);
}

QString eeprom__section_quelt_cloud_settings::Get_SiteID_Str() const
{
    return QString::number(Get_SiteID());
}

void eeprom__section_quelt_cloud_settings::Set_SiteID_Str(const QString &siteId)
{
    bool ok = false;
    // Parses decimal only. If parsing fails, as for "12a", "-5" or a value above the uint range, 0
    // is stored and the device reads as unlinked.
    const uint value = siteId.toUInt(&ok, 10);
    Set_SiteID(ok ? value : 0);
}

QString eeprom__section_quelt_cloud_settings::Get_DeviceUniqueCode() const
{
    return Get_StringOnEEPROM(base + OFFSET_UNIQUE_CODE);
}

void eeprom__section_quelt_cloud_settings::Set_DeviceUniqueCode(const QString &code)
{
    Set_StringOnEEPROM(base + OFFSET_UNIQUE_CODE, code);
}

QString eeprom__section_quelt_cloud_settings::Get_DeviceBindingCode() const
{
    return Get_StringOnEEPROM(base + OFFSET_BINDING_CODE);
}

void eeprom__section_quelt_cloud_settings::Set_DeviceBindingCode(const QString &code)
{
    Set_StringOnEEPROM(base + OFFSET_BINDING_CODE, code);
}

void eeprom__section_quelt_cloud_settings::Reset_SiteID()
{
    Set_SiteID(0);
}

void eeprom__section_quelt_cloud_settings::Reset_DeviceUniqueCode()
{
    Set_DeviceUniqueCode(QString::fromLatin1(UNLINKED_UNIQUE_CODE));
}

void eeprom__section_quelt_cloud_settings::Reset_DeviceBindingCode()
{
    Set_DeviceBindingCode(QString::fromLatin1(UNLINKED_BINDING_CODE));
}
