#ifndef CLOUDLINKIMAGE_H
#define CLOUDLINKIMAGE_H

#include <QString>
#include <cstdint>
#include <memory>

class eeprom__base;
class eeprom__button_panel_calls;
class eeprom__section_quelt_cloud_settings;
class eeprom__section_quelt_cloud_sip_settings;

// The memory image of one device model with what the cloud link and unlink change in it: the
// cloud identity, and where the model has them the MQTT client, the cloud SIP account and the
// buttons' cloud-call flags. One object serves every device of its model in turn.
class CloudLinkImage
{
public:
    // Null for a model without cloud settings (the IP interface, Pilk, unknown codes).
    static std::unique_ptr<CloudLinkImage> ForModel(uint16_t model);
    virtual ~CloudLinkImage() = default;

    virtual eeprom__base &Image() = 0;
    virtual eeprom__section_quelt_cloud_settings &Cloud() = 0;
    // Null where the model lacks the part.
    virtual eeprom__section_quelt_cloud_sip_settings *CloudSip() = 0;
    virtual eeprom__button_panel_calls *Buttons() = 0;
    virtual bool HasMqtt() const = 0;
    virtual void SetMqtt(bool enabled, const QString &brokerIp, const QString &brokerPort,
                         const QString &topic) = 0;

    unsigned char *Buffer();
    uint32_t Size();
    bool IsDoorPanel() { return CloudSip() != nullptr; }
    // Clears every flag, then sets those of the buttons whose call list holds an entry.
    void SetButtonCloudCallsFromCallLists();
    void ClearButtonCloudCalls();
    // The device's image as an unlink leaves it.
    void ClearCloudLink();
};

#endif
