#ifndef EEPROM_IO_MODULE_BILO_H
#define EEPROM_IO_MODULE_BILO_H

#include "eeprom__base.h"
#include "eeprom__section_pair.h"
#include "eeprom__section_pair.h"
#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_lurvane_settings.h"
#include "eeprom__section_network_advanced_settings.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom__section_ringtone_repeater_settings.h"

// The I/O module Bilo (model code 20): its 8192-byte image with its sections, MQTT client and two
// event-action entries, and its relay outputs and inputs on the heap. A copy holds its own image
// and sections; the sections of each object see only that object's bytes.
class Eeprom_IO_Module_Bilo final : public virtual eeprom__base,
                                    public virtual eeprom__section_quelt_cloud_settings,
                                    public virtual eeprom__section_network_advanced_settings,
                                    public virtual eeprom__section_http_server_settings,
                                    public virtual eeprom__section_lurvane_settings,
                                    public virtual eeprom__section_ringtone_repeater_settings
{
public:
    static constexpr uint32_t EEPROM_SIZE = 0x2000;

    static constexpr uint32_t BASE_QUELT_CLOUD = 0x940;
    static constexpr uint32_t BASE_NETWORK_ADVANCED = 0xB00;
    static constexpr uint32_t BASE_HTTP_SERVER = 0xB80;
    static constexpr uint32_t BASE_LURVANE = 0xE00;
    static constexpr uint32_t BASE_RINGTONE_REPEATER = 0xB40;
    static constexpr uint32_t BASE_OUTPUT1 = 0x500;
    static constexpr uint32_t BASE_OUTPUT2 = 0x550;
    static constexpr uint32_t BASE_INPUT1 = 0x1200;
    static constexpr uint32_t BASE_INPUT2 = 0x1280;

    static constexpr uint32_t ADDRESS_MQTT_ENABLED = 0x8B0;
    static constexpr uint32_t ADDRESS_MQTT_BROKER_IP = 0x8B1;
    static constexpr uint32_t ADDRESS_MQTT_BROKER_PORT = 0x8C0;
    static constexpr uint32_t ADDRESS_MQTT_TOPIC = 0x8D0;
    static constexpr uint32_t ADDRESS_ACTION_ENTRY1 = 0x1300;
    static constexpr uint32_t ADDRESS_ACTION_ENTRY2 = 0x1500;
    static constexpr int ACTION_ENTRY_COUNT = 2;

    Eeprom_IO_Module_Bilo();
    Eeprom_IO_Module_Bilo(const Eeprom_IO_Module_Bilo &other);
    Eeprom_IO_Module_Bilo &operator=(const Eeprom_IO_Module_Bilo &other);
    ~Eeprom_IO_Module_Bilo();

    // Kept at the door panels' addresses.
    uint16_t Get_CallingMaxTime() const;
    uint16_t Get_RingingMaxTime() const;

    bool Get_MqttClientIsEnabled() const;
    void Set_MqttClientIsEnabled(bool enabled);
    QString Get_MqttBrokerIp() const;
    // An invalid address text stores 0.0.0.0.
    void Set_MqttBrokerIp(const QString &text);
    uint16_t Get_MqttBrokerListenPort() const;
    // The decimal text's low 16 bits; a text that is not a number stores 0.
    void Set_MqttBrokerListenPort(const QString &text);
    QString Get_MqttTopic() const;
    void Set_MqttTopic(const QString &text);

    // True when the enabled MQTT client has no route to its broker: outside the module's subnet
    // with no gateway enabled.
    bool Check_IpParametersAreValid() const;

    // Drops every link to the device, which is being reset: remote outputs and ringtone repeater
    // become local or disabled, its Lurvane book entries go, and from firmware 1.2.0 on the action
    // entries that name it are cleared.
    void Remove_RemoteDeviceReferences(uint16_t deviceId);
    // Points every link to the old device (ID and address) at the new one; true when one was rewritten.
    // The action entries (firmware 1.2.0 on) also match and take the descriptions.
    bool Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp, const char *oldDescription,
                                        uint16_t newId, const unsigned char *newIp, const char *newDescription);
    // Gives the action entries that trigger a relay of the device the relay's current name;
    // false below firmware 1.2.0 or when no entry changed.
    bool Replace_RemoteDeviceReferences_InActions(uint16_t deviceId, const unsigned char *ip, const char *description,
                                                  const char *relay1Name, const char *relay2Name);

    // Input 0 is IN1, input 1 is IN2; output 0 is OUT1, output 1 is OUT2.
    eeprom__section_input_settings *Get_InputSettings(int input) const;
    eeprom__section_output_settings *Get_OutputSettings(int output) const;
    // Entry 0 or 1 in the image; nullptr for any other index.
    unsigned char *Get_ActionEntry(int entry);

private:
    // Where the device ID and address lie in an entry of a Lurvane book.
    struct LurvaneBookLayout
    {
        uint32_t entrySize;
        uint32_t deviceIdOffset;
        uint32_t ipOffset;
    };
    static const LurvaneBookLayout LURVANE_OUTDOOR_PANELS_LAYOUT;
    static const LurvaneBookLayout LURVANE_OUTPUTS_LAYOUT;
    static const uint32_t ACTION_ENTRY_ADDRESSES[ACTION_ENTRY_COUNT];

    bool Has_ActionEntries() const;
    static bool Replace_LurvaneBookReferences(unsigned char *book, uint16_t usedEntries, const LurvaneBookLayout &layout,
                                              uint16_t oldId, const unsigned char *oldIp, uint16_t newId,
                                              const unsigned char *newIp);
    // Texts handed in as the devices store them.
    static QString DeviceText(const char *text);

    eeprom__input_sections input_settings;
    eeprom__output_sections output_settings;
    unsigned char eeprom_image[EEPROM_SIZE] = {};
};

#endif
