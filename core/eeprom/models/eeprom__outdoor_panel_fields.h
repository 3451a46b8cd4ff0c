#ifndef EEPROM__OUTDOOR_PANEL_FIELDS_H
#define EEPROM__OUTDOOR_PANEL_FIELDS_H

#include <QString>
#include <cstdint>

class eeprom__base;
class eeprom__section_outputs_settings;

// Fields that every door panel keeps at the same image addresses (call times, MQTT client) and the
// rules for the references to other devices held by a panel's two relays.
class eeprom__outdoor_panel_fields
{
public:
    static constexpr uint32_t ADDRESS_CALLING_MAX_TIME = 0x458;
    static constexpr uint32_t ADDRESS_RINGING_MAX_TIME = 0x460;
    static constexpr uint32_t ADDRESS_MQTT_ENABLED = 0x24B0;
    static constexpr uint32_t ADDRESS_MQTT_BROKER_IP = 0x24B1;
    static constexpr uint32_t ADDRESS_MQTT_BROKER_PORT = 0x24C0;
    static constexpr uint32_t ADDRESS_MQTT_TOPIC = 0x24D0;

    static uint16_t Get_CallingMaxTime(const eeprom__base &view);
    static void Set_CallingMaxTime(eeprom__base &view, uint16_t seconds);
    static uint16_t Get_RingingMaxTime(const eeprom__base &view);
    static void Set_RingingMaxTime(eeprom__base &view, uint16_t seconds);

    static bool Get_MqttClientIsEnabled(const eeprom__base &view);
    static void Set_MqttClientIsEnabled(eeprom__base &view, bool enabled);
    static QString Get_MqttBrokerIp(const eeprom__base &view);
    static void Set_MqttBrokerIp(eeprom__base &view, const QString &text);
    static uint16_t Get_MqttBrokerListenPort(const eeprom__base &view);
    static void Set_MqttBrokerListenPort(eeprom__base &view, const QString &text);
    static QString Get_MqttTopic(const eeprom__base &view);
    static void Set_MqttTopic(eeprom__base &view, const QString &text);

    // The text at the address in the devices' code page, read up to its NUL but never beyond the
    // field; false when the field holds no NUL (the text then holds the whole field).
    static bool Read_FieldText(const eeprom__base &view, uint32_t address, uint32_t fieldSize, QString *text);

    // True when an enabled MQTT client has no route to its broker: the broker lies outside the
    // panel's subnet and the panel has no gateway.
    static bool Is_MqttBrokerUnreachable(const eeprom__base &view, bool mqttEnabled, const QString &brokerIp,
                                         bool hasGateway);

    // True when the old and new ID and the old and new address are equal: nothing to replace.
    static bool Is_SameDevice(uint16_t oldId, const unsigned char *oldIp, uint16_t newId, const unsigned char *newIp);

    // A relay that triggers a relay of the device becomes local again.
    static void Remove_RelayReferences(eeprom__section_outputs_settings &outputs, uint16_t deviceId);
    // A relay that triggers a relay of the old device (ID and address) triggers the new one instead;
    // true when a relay was rewritten.
    static bool Replace_RelayReferences(eeprom__section_outputs_settings &outputs, uint16_t oldId,
                                        const unsigned char *oldIp, uint16_t newId, const unsigned char *newIp);

private:
    // The remote-relay accessors of one relay of the outputs section.
    struct RelayAccess
    {
        bool (eeprom__section_outputs_settings::*isRemotized)() const;
        void (eeprom__section_outputs_settings::*setRemotized)(bool);
        uint16_t (eeprom__section_outputs_settings::*getId)() const;
        void (eeprom__section_outputs_settings::*setId)(uint16_t);
        void (eeprom__section_outputs_settings::*getIp)(unsigned char *) const;
        void (eeprom__section_outputs_settings::*setIp)(const unsigned char *);
        void (eeprom__section_outputs_settings::*setRelayId)(uint8_t);
    };
    static const RelayAccess Relays[2];

    static uint16_t GetLittleEndianWord(const eeprom__base &view, uint32_t address);
    static void SetLittleEndianWord(eeprom__base &view, uint32_t address, uint16_t value);
};

#endif
