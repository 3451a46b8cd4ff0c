#ifndef DOORPANELIMAGES_H
#define DOORPANELIMAGES_H

#include <QString>
#include <cstdint>

class Eeprom_OutdoorPanel;
class eeprom__base;
class eeprom__button_panel_calls;
class eeprom__section_outputs_settings;
class eeprom__section_sip_settings;

// The MQTT client fields of a door panel's image.
struct DoorPanelMqttFields
{
    bool enabled = false;
    QString brokerIp;
    uint16_t brokerPort = 0;
    QString topic;
};

// The two images a door-panel dialog holds, the edited one and the one as read, each inside a
// model object of the device's model. The dialogs reach what they share through this interface.
class DoorPanelImages
{
public:
    virtual ~DoorPanelImages() = default;

    virtual uint32_t Size() const = 0;
    // Copies an image of Size() bytes into both models.
    virtual void Load(const unsigned char *image) = 0;
    virtual unsigned char *Edited() = 0;
    virtual unsigned char *AsRead() = 0;
    virtual eeprom__base &EditedBase() = 0;
    virtual eeprom__section_sip_settings &EditedSip() = 0;
    virtual eeprom__section_outputs_settings &EditedOutputs() = 0;
    // The model objects for panels that take them; null for models without them.
    virtual Eeprom_OutdoorPanel *OutdoorPanel(bool edited) = 0;
    // The call buttons of a button panel; null for the keypad panel.
    virtual eeprom__button_panel_calls *ButtonCalls(bool edited) = 0;

    virtual DoorPanelMqttFields Mqtt(bool edited) const = 0;
    virtual void Set_MqttClientIsEnabled(bool enabled) = 0;
    virtual void Set_MqttBrokerIp(const QString &text) = 0;
    virtual void Set_MqttBrokerListenPort(const QString &text) = 0;
    virtual void Set_MqttTopic(const QString &text) = 0;
};

#endif
