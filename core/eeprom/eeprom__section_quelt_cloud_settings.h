/*
 * Declares accessors for the cloud link section at base in the shared EEPROM image, with numeric
 * and string forms of the site ID and a reset method for each field.
 */
#ifndef EEPROM__SECTION_QUELT_CLOUD_SETTINGS_H
#define EEPROM__SECTION_QUELT_CLOUD_SETTINGS_H

#include "eeprom__base.h"

// Link of a device to a site of the cloud service: site ID, unique code, binding code.
class eeprom__section_quelt_cloud_settings : protected virtual eeprom__base
{
public:
    eeprom__section_quelt_cloud_settings(unsigned char *image, uint32_t size, uint32_t base);

    bool Is_LinkedToSite() const;

    uint32_t Get_SiteID() const;
    void Set_SiteID(uint32_t siteId);
    QString Get_SiteID_Str() const;
    void Set_SiteID_Str(const QString &siteId);

    QString Get_DeviceUniqueCode() const;
    void Set_DeviceUniqueCode(const QString &code);

    QString Get_DeviceBindingCode() const;
    void Set_DeviceBindingCode(const QString &code);

    void Reset_SiteID();
    void Reset_DeviceUniqueCode();
    void Reset_DeviceBindingCode();

private:
    // Relative to base: a 4-byte site ID at 0x00, the unique code from 0x10 and the binding code
    // from 0x40. That leaves 48 bytes for the unique code before the binding code begins.
    static constexpr uint32_t OFFSET_SITE_ID = 0x00;
    static constexpr uint32_t OFFSET_UNIQUE_CODE = 0x10;
    static constexpr uint32_t OFFSET_BINDING_CODE = 0x40;
    static const char *const UNLINKED_UNIQUE_CODE;
    static const char *const UNLINKED_BINDING_CODE;

    uint32_t base;
};

#endif
