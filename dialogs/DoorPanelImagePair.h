/*
 * Implements the door-panel image interface for one model type by holding two objects of that
 * type: an edited image and an as-read image. Load fills both from the same bytes, so they match
 * until an edit. Every setter and the Edited accessors reach only the edited object. The reads and
 * the optional section accessors can take either object. The section accessors check the base
 * classes at compile time, so a model without a section gives null rather than failing to build.
 */
#ifndef DOORPANELIMAGEPAIR_H
#define DOORPANELIMAGEPAIR_H

#include "DoorPanelImages.h"
#include "Eeprom_OutdoorPanel.h"
#include "eeprom__button_panel_calls.h"
#include "eeprom__section_outputs_settings.h"
#include "eeprom__section_sip_settings.h"

#include <type_traits>

// The edited and as-read images of one door-panel model, each in a model object of its own.
template <class Model>
class DoorPanelImagePair final : public DoorPanelImages
{
public:
    uint32_t Size() const override { return Model::EEPROM_SIZE; }

    // The source must hold Model::EEPROM_SIZE bytes, because each object loads its own copy.
    void Load(const unsigned char *image) override
    {
        edited.Load_EepromImage(image);
        asRead.Load_EepromImage(image);
    }

    unsigned char *Edited() override { return edited.Get_EepromImagePointer(); }
    unsigned char *AsRead() override { return asRead.Get_EepromImagePointer(); }
    eeprom__base &EditedBase() override { return edited; }
    eeprom__section_sip_settings &EditedSip() override { return edited; }
    eeprom__section_outputs_settings &EditedOutputs() override { return edited; }

    Eeprom_OutdoorPanel *OutdoorPanel(bool fromEdited) override
    {
        // The pointer conversion is only instantiated for models that derive from
        // Eeprom_OutdoorPanel; other models compile the null branch alone.
        if constexpr (std::is_base_of<Eeprom_OutdoorPanel, Model>::value)
            return fromEdited ? &edited : &asRead;
        else
            return nullptr;
    }

    eeprom__button_panel_calls *ButtonCalls(bool fromEdited) override
    {
        if constexpr (std::is_base_of<eeprom__button_panel_calls, Model>::value)
            return fromEdited ? &edited : &asRead;
        else
            return nullptr;
    }

    DoorPanelMqttFields Mqtt(bool fromEdited) const override
    {
        // Both objects have the same getters, so one reference serves either choice.
        const Model &model = fromEdited ? edited : asRead;
        DoorPanelMqttFields fields;
        fields.enabled = model.Get_MqttClientIsEnabled();
        fields.brokerIp = model.Get_MqttBrokerIp();
        fields.brokerPort = model.Get_MqttBrokerListenPort();
        fields.topic = model.Get_MqttTopic();
        return fields;
    }

    void Set_MqttClientIsEnabled(bool enabled) override { edited.Set_MqttClientIsEnabled(enabled); }
    void Set_MqttBrokerIp(const QString &text) override { edited.Set_MqttBrokerIp(text); }
    void Set_MqttBrokerListenPort(const QString &text) override { edited.Set_MqttBrokerListenPort(text); }
    void Set_MqttTopic(const QString &text) override { edited.Set_MqttTopic(text); }

    // Typed access outside the interface, for callers that know the concrete model.
    Model &EditedModel() { return edited; }
    Model &AsReadModel() { return asRead; }

private:
    Model edited;
    Model asRead;
};

#endif
