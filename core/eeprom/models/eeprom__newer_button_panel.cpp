/*
 * Carries out the shared operations of the newer button panels by building their virtual bases
 * over one image. Call times and MQTT fields are forwarded to the static helpers of
 * eeprom__outdoor_panel_fields, which work through this object's eeprom__base view. Reference
 * removal and replacement pass the object itself as the outputs section. That way the button-table
 * and relay rules run over the same image. The button count is fixed by the call table, and the
 * display language is pinned to 0.
 */
#include "eeprom__newer_button_panel.h"

#include "eeprom__outdoor_panel_fields.h"

// Virtual bases are built by the most derived class. When a model derives from this class, these
// base initialisers are skipped and the model's own take effect, so the model must pass the same
// image and size.
eeprom__newer_button_panel::eeprom__newer_button_panel(unsigned char *image, uint32_t size, uint32_t commonBase,
                                                       uint32_t outputsBase, const char *className)
    : eeprom__base(image, size),
      eeprom__section_door_panel_common_settings(image, size, commonBase),
      eeprom__section_outputs_settings(image, size, outputsBase),
      eeprom__button_panel_calls(image, size, className)
{
}

uint8_t eeprom__newer_button_panel::Get_NumberOfButtons() const
{
    // The constant 44 from the call table; the byte written by Set_NumberOfButtons is never read
    // back here.
    return NUMBER_OF_BUTTONS;
}

void eeprom__newer_button_panel::Set_NumberOfButtons(uint8_t count)
{
    Set_ByteOnEEPROM(ADDRESS_NUMBER_OF_BUTTONS, count);
}

uint8_t eeprom__newer_button_panel::Get_DeviceLanguageIdx() const
{
    return 0;
}

// The index is discarded and the image is left unchanged.
void eeprom__newer_button_panel::Set_DeviceLanguageIdx(uint8_t)
{
}

uint16_t eeprom__newer_button_panel::Get_CallingMaxTime() const
{
    // Uses the door panel addresses 0x458 and 0x460, not the intercom ones at 0x416 and 0x420.
    return eeprom__outdoor_panel_fields::Get_CallingMaxTime(*this);
}

void eeprom__newer_button_panel::Set_CallingMaxTime(uint16_t seconds)
{
    eeprom__outdoor_panel_fields::Set_CallingMaxTime(*this, seconds);
}

uint16_t eeprom__newer_button_panel::Get_RingingMaxTime() const
{
    return eeprom__outdoor_panel_fields::Get_RingingMaxTime(*this);
}

void eeprom__newer_button_panel::Set_RingingMaxTime(uint16_t seconds)
{
    eeprom__outdoor_panel_fields::Set_RingingMaxTime(*this, seconds);
}

bool eeprom__newer_button_panel::Get_MqttClientIsEnabled() const
{
    return eeprom__outdoor_panel_fields::Get_MqttClientIsEnabled(*this);
}

void eeprom__newer_button_panel::Set_MqttClientIsEnabled(bool enabled)
{
    eeprom__outdoor_panel_fields::Set_MqttClientIsEnabled(*this, enabled);
}

QString eeprom__newer_button_panel::Get_MqttBrokerIp() const
{
    return eeprom__outdoor_panel_fields::Get_MqttBrokerIp(*this);
}

void eeprom__newer_button_panel::Set_MqttBrokerIp(const QString &text)
{
    eeprom__outdoor_panel_fields::Set_MqttBrokerIp(*this, text);
}

uint16_t eeprom__newer_button_panel::Get_MqttBrokerListenPort() const
{
    return eeprom__outdoor_panel_fields::Get_MqttBrokerListenPort(*this);
}

void eeprom__newer_button_panel::Set_MqttBrokerListenPort(const QString &text)
{
    eeprom__outdoor_panel_fields::Set_MqttBrokerListenPort(*this, text);
}

QString eeprom__newer_button_panel::Get_MqttTopic() const
{
    return eeprom__outdoor_panel_fields::Get_MqttTopic(*this);
}

void eeprom__newer_button_panel::Set_MqttTopic(const QString &text)
{
    eeprom__outdoor_panel_fields::Set_MqttTopic(*this, text);
}

bool eeprom__newer_button_panel::Check_IpParametersAreValid() const
{
    // The gateway flag comes from the base settings; with the MQTT client off, the result is false
    // whatever the broker address.
    return eeprom__outdoor_panel_fields::Is_MqttBrokerUnreachable(*this, Get_MqttClientIsEnabled(), Get_MqttBrokerIp(),
                                                                  Is_BaseSettings__GatewayIpSet());
}

void eeprom__newer_button_panel::Remove_RemoteDeviceReferences(uint16_t deviceId)
{
    // *this binds to the outputs-settings virtual base, so the relays checked are this panel's
    // own.
    Remove_ButtonAndRelayReferences(deviceId, *this);
}

bool eeprom__newer_button_panel::Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp,
                                                                const char *, uint16_t newId,
                                                                const unsigned char *newIp, const char *)
{
    // Only the ID and the 4-byte address identify the device; both description arguments are
    // ignored.
    return Replace_ButtonAndRelayReferences(oldId, oldIp, newId, newIp, *this);
}
