/*
 * Builds a base settings panel inside a holder widget, over a prepared image and a registry of two
 * devices, for the panel's tests and the round-trip check. ScriptedBasePanel answers the firmware
 * file choice and the keyboard state from fields the test sets. Bench fills the image, copies it
 * as the device's read image, registers both devices and attaches the panel. Tests then find
 * widgets by name and read the image through view(). BaseFields ties each line edit to its warning
 * label and to the bytes it covers.
 */
#ifndef OPTIONS_BASE_BENCH_H
#define OPTIONS_BASE_BENCH_H

#include "QueltDevices.h"
#include "genlib_models.h"
#include "../core/devices_test_support.h"
#include "../core/model_image_check.h"
#include "panel_registry_support.h"
#include "panel_test_support.h"
#include "widget_options_base.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

// The base settings panel on a device of the registry, as its tests and the round-trip check open it.
namespace OptionsBaseBench {

using PanelTest::DeviceImage;
using PanelTest::Raw;

// The panel with the firmware file choice and the keyboard state answered by the test.
class ScriptedBasePanel : public widget_options_base
{
public:
    // Returned by ChooseFirmwareFile as the picked file; left empty, the choice comes back as an
    // empty string.
    QString chosenFile;
    // Holds the filter of the latest file choice, so a test can check what was offered.
    QString askedFilter;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;

protected:
    QString ChooseFirmwareFile(const QString &, const QString &filter) override
    {
        askedFilter = filter;
        return chosenFile;
    }
    // Returned as the keyboard state, so a test sets modifiers instead of holding keys down.
    Qt::KeyboardModifiers CurrentKeyboardModifiers() const override { return modifiers; }
};

// These are the MACs that PanelRegistry::Add derives from IP tails 100 (0x64) and 200 (0xC8).
const QString OwnMac = QStringLiteral("00:1A:FF:00:00:64");
const QString OtherMac = QStringLiteral("00:1A:FF:00:00:C8");

// A Pado (ID 100, 192.168.1.100, "Front door") held by a dialog, beside a Pafe (ID 200,
// 192.168.1.200, "Back door") whose stored image says ID 300.
struct Bench
{
    QueltDevices registry;
    QByteArray edited;
    QByteArray asRead;
    uint16_t deviceId = 100;
    unsigned char ip[4] = {192, 168, 1, 100};
    QString ipText = QStringLiteral("192.168.1.100");
    // Declared after every member the panel holds a pointer to. Members are destroyed in reverse
    // order, so holder, and the panel it owns through its layout, go before deviceId, ip, ipText,
    // the images and the registry.
    QWidget holder;
    ScriptedBasePanel *panel = new ScriptedBasePanel;
    DevicesTestSupport::SettingsInTemporaryFolder settings;
    QTemporaryDir settingsDir;

    explicit Bench(uint16_t model = 16, int major = 2, int minor = 1, int patch = 1, uint8_t submodel = 0,
                   bool offline = false)
    {
        // A model with no known EEPROM size gets 0x8000 bytes.
        const uint32_t size = GENLIB__GetEepromSizeFromModelID(model);
        edited = DeviceImage(size ? size : 0x8000, model, major, minor, patch);
        eeprom__base view(Raw(edited), uint32_t(edited.size()));
        view.Set_BaseSettings__DeviceID(100);
        view.Set_BaseSettings__IpAddress_Str(QStringLiteral("192.168.1.100"));
        view.Set_BaseSettings__SubnetMask_Str(QStringLiteral("255.255.255.0"));
        view.Set_BaseSettings__GatewayIp_Str(QStringLiteral("192.168.1.1"));
        view.Set_BaseSettings__Dns1_Str(QStringLiteral("8.8.8.8"));
        view.Set_BaseSettings__Dns2_Str(QStringLiteral("0.0.0.0"));
        view.Set_ByteOnEEPROM(eeprom__base::ADDRESS_GATEWAY_ENABLED, 1);
        view.Set_BaseSettings__Description(QStringLiteral("Front door"));
        // The submodel byte sits DISTANCE_SUBMODEL bytes before the image's end.
        view.Set_ByteOnEEPROM(uint32_t(edited.size()) - eeprom__base::DISTANCE_SUBMODEL, submodel);
        // Copied after every setting, so the device's read image and the edited one start equal.
        asRead = edited;
        PanelRegistry::Add(registry, {100, model, 100, QStringLiteral("Front door")});
        PanelRegistry::Add(registry, {200, 25, 200, QStringLiteral("Back door")});
        // The other device's stored image says ID 300 while its registry record says 200, so the
        // two disagree.
        QByteArray stored = DeviceImage(GENLIB__GetEepromSizeFromModelID(25), 25, 1, 0, 0);
        eeprom__base(Raw(stored), uint32_t(stored.size())).Set_BaseSettings__DeviceID(300);
        registry.SetDeviceParameter_DeviceEepromMap(OtherMac, Raw(stored));
        auto *layout = new QVBoxLayout(&holder);
        layout->addWidget(panel);
        attach(offline);
        holder.show();
    }
    void attach(bool offline)
    {
        panel->SetWidgetParameters(&deviceId, ip, &ipText, Raw(edited), Raw(asRead), uint32_t(edited.size()),
                                   &registry, &holder, nullptr, offline);
    }
    template<typename T> T *find(const char *name) const { return panel->findChild<T *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return find<QLineEdit>(name); }
    QLabel *label(const char *name) const { return find<QLabel>(name); }
    eeprom__base view() { return eeprom__base(Raw(edited), uint32_t(edited.size())); }
    QString warning(const char *name) const
    {
        QLabel *shown = label(name);
        // A hidden label counts as no warning, whatever text it still holds.
        return shown->isVisibleTo(panel) ? shown->text() : QString();
    }
};

// The fields of the base panel: their line edits, their warning labels and their bytes.
struct BaseField
{
    const char *edit;
    const char *warning;
    ModelImageCheck::Field bytes;
};
// Each entry's bytes give the address and the length of the field in the image; the description
// spans DESCRIPTION_FIELD_SIZE bytes.
const BaseField BaseFields[] = {
    {"txtDeviceID", "lblDeviceID__Warnings", {eeprom__base::ADDRESS_DEVICE_ID, 2}},
    {"txtDeviceIP", "lblDeviceIP__Warnings", {eeprom__base::ADDRESS_IP_ADDRESS, 4}},
    {"txtDeviceDescription", "lblDeviceDescription__Warnings",
     {eeprom__base::ADDRESS_DESCRIPTION, eeprom__base::DESCRIPTION_FIELD_SIZE}},
    {"txtGatewayIP", "lblGatewayIP__Warnings", {eeprom__base::ADDRESS_GATEWAY, 4}},
    {"txtSubnetMask", "lblSubnetMask__Warnings", {eeprom__base::ADDRESS_SUBNET_MASK, 4}},
    {"txtDNS_1", "lblDNS_1_IP__Warnings", {eeprom__base::ADDRESS_DNS1, 4}},
    {"txtDNS_2", "lblDNS_2_IP__Warnings", {eeprom__base::ADDRESS_DNS2, 4}},
};

} // namespace OptionsBaseBench

#endif
