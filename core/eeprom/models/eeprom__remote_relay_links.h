#ifndef EEPROM__REMOTE_RELAY_LINKS_H
#define EEPROM__REMOTE_RELAY_LINKS_H

#include <cstdint>

class eeprom__section_output_settings;
class eeprom__section_ringtone_repeater_settings;

// The links by which a ringtone repeater or a relay output triggers a relay of another device:
// dropped when that device is reset, rewritten when it changes its ID or address.
class eeprom__remote_relay_links
{
public:
    // A repeater that triggers a relay of the device is disabled; true when it was.
    static bool Remove_RingtoneRepeaterLink(eeprom__section_ringtone_repeater_settings &repeater, uint16_t deviceId);
    // A repeater that triggers a relay of the old device (ID and address) triggers the new one; true when it did.
    static bool Replace_RingtoneRepeaterLink(eeprom__section_ringtone_repeater_settings &repeater, uint16_t oldId,
                                             const unsigned char *oldIp, uint16_t newId, const unsigned char *newIp);

    // An output that triggers a relay of the device becomes local again; true when it was.
    static bool Remove_OutputLink(eeprom__section_output_settings &output, uint16_t deviceId);
    // An output that triggers a relay of the old device (ID and address) triggers the new one; true when it did.
    static bool Replace_OutputLink(eeprom__section_output_settings &output, uint16_t oldId,
                                   const unsigned char *oldIp, uint16_t newId, const unsigned char *newIp);

    // True when nothing of the device changed: same ID, address and description.
    static bool Is_SameDevice(uint16_t oldId, const unsigned char *oldIp, const char *oldDescription, uint16_t newId,
                              const unsigned char *newIp, const char *newDescription);
    static bool IsSameAddress(const unsigned char *ip1, const unsigned char *ip2);
};

#endif
