/*
 * Builds a 0x8000-byte device image for panel tests whose advanced network section, placed at
 * 0x2900, holds fixed known values. The model and firmware version can be chosen, defaulting to 16
 * and 2.0.0.
 */
#ifndef ADVANCED_NETWORK_IMAGE_H
#define ADVANCED_NETWORK_IMAGE_H

#include "eeprom__section_network_advanced_settings.h"
#include "panel_test_support.h"

namespace AdvancedNetworkImage {

constexpr uint32_t Size = 0x8000;
constexpr uint32_t Base = 0x2900;

// A device image whose section holds mode 2, ping address 192.168.1.50, the protection flag on and
// the time-outs 100, 200 and 300.
inline QByteArray Image(uint16_t model = 16, int major = 2, int minor = 0, int patch = 0)
{
    QByteArray image = PanelTest::DeviceImage(Size, model, major, minor, patch);
    // The view works on the image's own raw bytes with the section at Base, so each setter below
    // changes the image that is returned.
    eeprom__section_network_advanced_settings view(PanelTest::Raw(image), Size, Base);
    view.Set_NetworkAdvancedSettings__KeepAliveMode(2);
    view.Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp("192.168.1.50");
    view.Set_NetworkAdvancedSettings__EsdProtectionForPhyEnabled(true);
    view.Set_NetworkAdvancedSettings__TimeOut1Value(100);
    view.Set_NetworkAdvancedSettings__TimeOut2Value(200);
    view.Set_NetworkAdvancedSettings__TimeOut3Value(300);
    return image;
}

} // namespace AdvancedNetworkImage

#endif
