/*
 * Checks the stored settings that new devices are set up from against a fixed table of six
 * entries. Each entry pairs a setting key with its preferences label and a Shape that picks the
 * check. Find looks a key up, ReasonRefused judges a value by its shape, and the public
 * NewDeviceSettings methods go through both. FirstRefused reads each setting from AppSettings in
 * table order and stops at the first refusal. QT_TRANSLATE_NOOP only marks texts for translation,
 * so labels and reasons come back untranslated, with %1 for the value.
 */
#include "newdevicesettings.h"

#include "appsettings.h"
#include "genlib_ipaddress.h"
#include "genlib_text.h"

#include <QtGlobal>

namespace NewDeviceSettingsTable {

enum class Shape { DeviceId, Address, OptionalAddress, Mask };

struct Setting
{
    const char *key;
    const char *label;
    Shape shape;
};

// In the preferences' order.
const Setting Settings[] = {
    {APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES,
     QT_TRANSLATE_NOOP("form_app_preferences", "Default First ID for New Devices (Between 2 and 59999)"),
     Shape::DeviceId},
    {APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES,
     QT_TRANSLATE_NOOP("form_app_preferences", "Default First IP Address for New Devices"), Shape::Address},
    {APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES,
     QT_TRANSLATE_NOOP("form_app_preferences", "Default Subnet for New Devices"), Shape::Mask},
    {APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES,
     QT_TRANSLATE_NOOP("form_app_preferences", "Default Gateway for New Devices"), Shape::Address},
    {APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES,
     QT_TRANSLATE_NOOP("form_app_preferences", "Default Primary DNS for New Devices (Can be blank)"),
     Shape::OptionalAddress},
    {APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES,
     QT_TRANSLATE_NOOP("form_app_preferences", "Default Secondary DNS for New Devices (Can be blank)"),
     Shape::OptionalAddress},
};

// Linear search by exact key text. An unknown key gives null, which the public methods turn into
// no refusal and no label.
const Setting *Find(const QString &key)
{
    for (const Setting &setting : Settings) {
        if (key == QLatin1String(setting.key))
            return &setting;
    }
    return nullptr;
}

// The highest ID a device takes; a lower start is raised to the first ID there is.
constexpr uint LastDeviceId = 65533;

const char *ReasonRefused(Shape shape, const QString &value)
{
    const char *notAnAddress = QT_TRANSLATE_NOOP("form_app_preferences", "\"%1\" is not a usable IP address");
    switch (shape) {
    case Shape::DeviceId:
        // The value is put into canonical number form before the range test from 0 to
        // LastDeviceId.
        return GENLIB__IsNumberInRange(GENLIB__CanonicalNumberText(value), 0, LastDeviceId)
                   ? nullptr
                   : QT_TRANSLATE_NOOP("form_app_preferences", "\"%1\" is not a number up to 65533");
    case Shape::Address:
        return GENLIB__IsValidIpAddress(value, true) ? nullptr : notAnAddress;
    case Shape::OptionalAddress:
        // Blank or 0.0.0.0: the devices get no DNS server.
        return value.isEmpty() || value == QLatin1String("0.0.0.0") || GENLIB__IsValidIpAddress(value, true)
                   ? nullptr
                   : notAnAddress;
    case Shape::Mask:
        return GENLIB__IsValidSubnetMask(value) ? nullptr
                                                : QT_TRANSLATE_NOOP("form_app_preferences", "\"%1\" is not a subnet mask");
    }
    // Reached only for a shape outside the enumerators, which is then treated as no refusal.
    return nullptr;
}

} // namespace NewDeviceSettingsTable

const char *NewDeviceSettings::ReasonRefused(const QString &key, const QString &value)
{
    const NewDeviceSettingsTable::Setting *setting = NewDeviceSettingsTable::Find(key);
    // A key outside the table is accepted unchecked.
    return setting ? NewDeviceSettingsTable::ReasonRefused(setting->shape, value) : nullptr;
}

const char *NewDeviceSettings::Label(const QString &key)
{
    const NewDeviceSettingsTable::Setting *setting = NewDeviceSettingsTable::Find(key);
    return setting ? setting->label : nullptr;
}

NewDeviceSettings::Refusal NewDeviceSettings::FirstRefused(AppSettings &settings)
{
    for (const NewDeviceSettingsTable::Setting &setting : NewDeviceSettingsTable::Settings) {
        // Each setting is read fresh from the store in table order, so the subnet is judged before
        // the gateway and DNS, and the first bad one is returned.
        const QString value = settings.ReadSetting(QLatin1String(setting.key));
        // The refusal carries the key, the stored value for %1, and the untranslated label and
        // reason, for the caller to translate in the preferences' context.
        if (const char *reason = NewDeviceSettingsTable::ReasonRefused(setting.shape, value))
            return {QLatin1String(setting.key), value, setting.label, reason};
    }
    // A default Refusal has an empty key and null texts, meaning every setting passed.
    return {};
}
