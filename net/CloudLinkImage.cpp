/*
 * Maps a device model code to an object that owns that model's memory image and exposes it through
 * virtual accessors: the cloud settings, the optional cloud SIP section, the optional button call
 * table and the MQTT setters. CloudLinkImageOf decides at compile time which parts exist. A part
 * is offered only when the model type derives from its section class, and MQTT writes compile only
 * for models instantiated with Mqtt true. The non-virtual helpers below work only through those
 * accessors, so they behave the same for every model and skip whatever a model lacks.
 */
#include "CloudLinkImage.h"

#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"

#include <type_traits>

namespace {

// Holds one Model by value and returns it as each section it derives from; Mqtt is fixed per model
// code in ForModel.
template <class Model, bool Mqtt>
class CloudLinkImageOf final : public CloudLinkImage
{
public:
    eeprom__base &Image() override { return model; }
    eeprom__section_quelt_cloud_settings &Cloud() override { return model; }

    eeprom__section_quelt_cloud_sip_settings *CloudSip() override
    {
        // The test runs at compile time, so a model without the SIP section still compiles and
        // simply yields null.
        if constexpr (std::is_base_of_v<eeprom__section_quelt_cloud_sip_settings, Model>)
            return &model;
        return nullptr;
    }

    eeprom__button_panel_calls *Buttons() override
    {
        if constexpr (std::is_base_of_v<eeprom__button_panel_calls, Model>)
            return &model;
        return nullptr;
    }

    bool HasMqtt() const override { return Mqtt; }

    void SetMqtt(bool enabled, const QString &brokerIp, const QString &brokerPort, const QString &topic) override
    {
        // The Set_Mqtt calls are instantiated only for models made with Mqtt true, so the other
        // models need not have these setters; for them the call does nothing.
        if constexpr (Mqtt) {
            model.Set_MqttClientIsEnabled(enabled);
            model.Set_MqttBrokerIp(brokerIp);
            model.Set_MqttBrokerListenPort(brokerPort);
            model.Set_MqttTopic(topic);
        }
    }

private:
    // Every accessor returns a reference or pointer into this one member, so all writes land in
    // the same image that Buffer and Size expose.
    Model model;
};

template <class Model, bool Mqtt>
std::unique_ptr<CloudLinkImage> make()
{
    return std::make_unique<CloudLinkImageOf<Model, Mqtt>>();
}

} // namespace

std::unique_ptr<CloudLinkImage> CloudLinkImage::ForModel(uint16_t model)
{
    // Codes 17, 19 and 21 share one image layout; any code not listed yields null, so callers must
    // check the result.
    switch (model) {
    case 16: return make<Eeprom_OutdoorPanel__Pado, true>();
    case 18: return make<Eeprom_OutdoorPanel__Pemo, true>();
    case 25: return make<Eeprom_OutdoorPanel__Pafe, true>();
    case 28: return make<Eeprom_OutdoorPanel__Pava, true>();
    case 20: return make<Eeprom_IO_Module_Bilo, true>();
    case 17:
    case 19:
    case 21: return make<Eeprom_Intercom, false>();
    case 22: return make<Eeprom_Audio_Intercom, false>();
    case 24: return make<Eeprom_Intercom_Kenu, false>();
    case 27: return make<Eeprom_Intercom_Kebo, false>();
    default: return nullptr;
    }
}

unsigned char *CloudLinkImage::Buffer()
{
    return Image().Get_EepromImagePointer();
}

uint32_t CloudLinkImage::Size()
{
    return Image().Get_EepromImageSize();
}

void CloudLinkImage::ClearButtonCloudCalls()
{
    // With no button table the call does nothing.
    if (eeprom__button_panel_calls *buttons = Buttons())
        for (int button = 0; button < eeprom__button_panel_calls::NUMBER_OF_BUTTONS; ++button)
            buttons->Set_Button_CloudCall_Enabled(uint16_t(button), false);
}

void CloudLinkImage::SetButtonCloudCallsFromCallLists()
{
    eeprom__button_panel_calls *buttons = Buttons();
    if (!buttons)
        return;
    // The map holds NUMBER_OF_BUTTONS records of CALL_RECORD_SIZE bytes each, with a record's
    // entry count at CALL_RECORD_COUNT_OFFSET inside it.
    const unsigned char *records = buttons->Get_ButtonsIntercomsMap();
    for (int button = 0; button < eeprom__button_panel_calls::NUMBER_OF_BUTTONS; ++button) {
        // For button 2 this reads the byte at 2 × CALL_RECORD_SIZE + CALL_RECORD_COUNT_OFFSET.
        const unsigned char count = records[uint32_t(button) * eeprom__button_panel_calls::CALL_RECORD_SIZE
                                            + eeprom__button_panel_calls::CALL_RECORD_COUNT_OFFSET];
        // Every flag is written, true or false, so none keeps its earlier value.
        buttons->Set_Button_CloudCall_Enabled(uint16_t(button), count != 0);
    }
}

// What an unlink leaves: no site, the default codes, the MQTT client and the cloud SIP account
// off and reset, no button calling through the cloud, no gateway.
void CloudLinkImage::ClearCloudLink()
{
    Cloud().Reset_SiteID();
    Cloud().Reset_DeviceUniqueCode();
    Cloud().Reset_DeviceBindingCode();
    // For a model without MQTT, SetMqtt would do nothing anyway.
    if (HasMqtt())
        SetMqtt(false, QStringLiteral("0.0.0.0"), QStringLiteral("0"), QStringLiteral("DEV_TOPIC_______"));
    if (eeprom__section_quelt_cloud_sip_settings *sip = CloudSip()) {
        sip->Set_QueltCloudSipSettings__ClientIsEnabled(false);
        sip->Set_QueltCloudSipSettings__ServerIpAddress_Str(QStringLiteral("0.0.0.0"));
        sip->Set_QueltCloudSipSettings__Domain(QString());
        // The server and local SIP ports return to 5060 and the RTP ports to 5004 and 5006, the
        // same defaults a CloudLinkDevice starts with.
        sip->Set_QueltCloudSipSettings__ServerListenPort(5060);
        sip->Set_QueltCloudSipSettings__AuthorizationName(QString());
        sip->Set_QueltCloudSipSettings__UserId(QString());
        sip->Set_QueltCloudSipSettings__UserPassword(QString());
        sip->Set_QueltCloudSipSettings__LocalSipPort(5060);
        sip->Set_QueltCloudSipSettings__LocalRtpAudioPort(5004);
        sip->Set_QueltCloudSipSettings__LocalRtpVideoPort(5006);
        sip->Set_QueltCloudSipSettings__RegisterExpireTimeInMinutes(1);
    }
    ClearButtonCloudCalls();
    Image().Set_BaseSettings__GatewayIpEnabled(false);
}
