#ifndef EEPROM__NEWER_BUTTON_PANEL_H
#define EEPROM__NEWER_BUTTON_PANEL_H

#include "eeprom__button_panel_calls.h"
#include "eeprom__section_door_panel_common_settings.h"
#include "eeprom__section_outputs_settings.h"

// What the newer button door panels (Pava, Pafe) share beyond their sections: the call buttons,
// call times and MQTT client at the button panel's addresses, and the reference rules over the call
// buttons and the two relays of the outputs section. Their audio, video and display-language
// settings live in the door-panel common section; the language operations declared here hide that
// section's, as the panels' own display language reads 0 (the section's stays reachable by its
// qualified name).
class eeprom__newer_button_panel : public virtual eeprom__section_door_panel_common_settings,
                                   public virtual eeprom__section_outputs_settings,
                                   public virtual eeprom__button_panel_calls
{
public:
    static constexpr uint32_t ADDRESS_NUMBER_OF_BUTTONS = 0x16B0;

    // Always the size of the call table; the stored byte is only written.
    uint8_t Get_NumberOfButtons() const;
    void Set_NumberOfButtons(uint8_t count);
    uint8_t Get_DeviceLanguageIdx() const;
    void Set_DeviceLanguageIdx(uint8_t index);

    uint16_t Get_CallingMaxTime() const;
    void Set_CallingMaxTime(uint16_t seconds);
    uint16_t Get_RingingMaxTime() const;
    void Set_RingingMaxTime(uint16_t seconds);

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

    // True when the enabled MQTT client has no route to its broker: outside the panel's subnet and
    // no gateway address set.
    bool Check_IpParametersAreValid() const;

    void Remove_RemoteDeviceReferences(uint16_t deviceId);
    // The descriptions are part of every model's contract; the panels do not use them.
    bool Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp, const char *oldDescription,
                                        uint16_t newId, const unsigned char *newIp, const char *newDescription);

protected:
    // The model class, which builds every virtual base itself, passes its own image and section bases.
    eeprom__newer_button_panel(unsigned char *image, uint32_t size, uint32_t commonBase, uint32_t outputsBase,
                               const char *className);
    eeprom__newer_button_panel(const eeprom__newer_button_panel &) = delete;
    eeprom__newer_button_panel &operator=(const eeprom__newer_button_panel &) = delete;
    ~eeprom__newer_button_panel() = default;
};

#endif
