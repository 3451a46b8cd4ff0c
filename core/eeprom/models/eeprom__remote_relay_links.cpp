/*
 * Static helpers that keep the remote-relay links of ringtone repeaters and relay outputs in step
 * with a target device. The Remove_ functions match on the device ID alone and put the link back
 * to its unlinked values. The Replace_ functions need the ID and all four address bytes to match,
 * and they rewrite only the ID and the address. Each returns whether it wrote the section. Every
 * address comparison goes through IsSameAddress on four raw bytes.
 */
#include "eeprom__remote_relay_links.h"

#include "eeprom__section_output_settings.h"
#include "eeprom__section_ringtone_repeater_settings.h"

#include <cstring>

bool eeprom__remote_relay_links::Remove_RingtoneRepeaterLink(eeprom__section_ringtone_repeater_settings &repeater,
                                                             uint16_t deviceId)
{
    // Only a repeater in the remote-relay mode whose ID matches is touched. The address is not
    // compared here, so a link to the device is dropped whatever address it records.
    if (repeater.Get_RingtoneRepeaterSettings__Mode()
            != eeprom__section_ringtone_repeater_settings::RINGTONE_REPEATER__MODE2__TRIG_REMOTE_RELAY
        || repeater.Get_RingtoneRepeaterSettings__DeviceId() != deviceId)
        return false;
    repeater.Set_RingtoneRepeaterSettings__Mode(eeprom__section_ringtone_repeater_settings::RINGTONE_REPEATER__MODE3__DISABLED);
    repeater.Set_RingtoneRepeaterSettings__DeviceId(0);
    repeater.Set_RingtoneRepeaterSettings__DeviceIpAddress_Str(QStringLiteral("0.0.0.0"));
    repeater.Set_RingtoneRepeaterSettings__OutputId(1);
    return true;
}

bool eeprom__remote_relay_links::Replace_RingtoneRepeaterLink(eeprom__section_ringtone_repeater_settings &repeater,
                                                              uint16_t oldId, const unsigned char *oldIp,
                                                              uint16_t newId, const unsigned char *newIp)
{
    // The stored address is read first, so the link is rewritten only when mode, ID and all four
    // address bytes match the old device.
    unsigned char ip[4];
    repeater.Get_RingtoneRepeaterSettings__DeviceIpAddress(ip);
    if (repeater.Get_RingtoneRepeaterSettings__Mode()
            != eeprom__section_ringtone_repeater_settings::RINGTONE_REPEATER__MODE2__TRIG_REMOTE_RELAY
        || repeater.Get_RingtoneRepeaterSettings__DeviceId() != oldId || !IsSameAddress(ip, oldIp))
        return false;
    repeater.Set_RingtoneRepeaterSettings__DeviceId(newId);
    repeater.Set_RingtoneRepeaterSettings__DeviceIpAddress(newIp);
    return true;
}

bool eeprom__remote_relay_links::Remove_OutputLink(eeprom__section_output_settings &output, uint16_t deviceId)
{
    // Four zero bytes are written as the address of an output that is local again, the same as the
    // repeater's 0.0.0.0.
    static const unsigned char noAddress[4] = { 0, 0, 0, 0 };
    // An output that is not remotized, or that triggers another ID, is left as it is. A cleared
    // output gets relay ID 1 again.
    if (!output.Get_OutputSettings__IsRemotized() || output.Get_OutputSettings__RemoteDeviceToTrigId() != deviceId)
        return false;
    output.Set_OutputSettings__IsRemotized(false);
    output.Set_OutputSettings__RemoteDeviceToTrigId(0);
    output.Set_OutputSettings__RemoteDeviceToTrigIp(noAddress);
    output.Set_OutputSettings__RemoteDeviceToTrigRelayId(1);
    return true;
}

bool eeprom__remote_relay_links::Replace_OutputLink(eeprom__section_output_settings &output, uint16_t oldId,
                                                    const unsigned char *oldIp, uint16_t newId,
                                                    const unsigned char *newIp)
{
    unsigned char ip[4];
    output.Get_OutputSettings__RemoteDeviceToTrigIp(ip);
    if (!output.Get_OutputSettings__IsRemotized() || output.Get_OutputSettings__RemoteDeviceToTrigId() != oldId
        || !IsSameAddress(ip, oldIp))
        return false;
    output.Set_OutputSettings__RemoteDeviceToTrigId(newId);
    output.Set_OutputSettings__RemoteDeviceToTrigIp(newIp);
    return true;
}

bool eeprom__remote_relay_links::Is_SameDevice(uint16_t oldId, const unsigned char *oldIp, const char *oldDescription,
                                               uint16_t newId, const unsigned char *newIp, const char *newDescription)
{
    // The descriptions are compared as zero-terminated bytes through QByteArray, so both pointers
    // must point to terminated text. An equal ID and address with a different description still
    // counts as a change.
    return oldId == newId && IsSameAddress(oldIp, newIp) && QByteArray(oldDescription) == QByteArray(newDescription);
}

bool eeprom__remote_relay_links::IsSameAddress(const unsigned char *ip1, const unsigned char *ip2)
{
    // Compares exactly four bytes in stored order; both pointers need four readable bytes.
    return std::memcmp(ip1, ip2, 4) == 0;
}
