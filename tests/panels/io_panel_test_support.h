#ifndef IO_PANEL_TEST_SUPPORT_H
#define IO_PANEL_TEST_SUPPORT_H

#include "../core/devices_test_support.h"
#include "panel_test_support.h"

#include "eeprom__base.h"

#include <QSignalSpy>
#include <memory>

// Shared by the relay, output and input panel tests: a small site in the registry and images
// whose own device is ID 50 at 192.168.1.50.
namespace IoPanelTest {

// The signals carry uint32_t and uint8_t by these names; spies need them registered.
inline void RegisterSignalTypes()
{
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint8_t>("uint8_t");
}

const uint16_t OWN_ID = 50;
const unsigned char OWN_IP[4] = {192, 168, 1, 50};

// Door panel 10 "Door 10" (relays "Lock", "Gate") at 192.168.1.10 and I/O module 3 "Bilo 3"
// (outputs "Out A", "Out B") at 192.168.1.3, intercom 4 at 192.168.1.4; lists sort them
// "Bilo 3", "Door 10".
inline void FillSite(QueltDevices &registry)
{
    using namespace DevicesTestSupport;
    struct Member { unsigned char tail; quint8 type; quint16 model; const char *name; const char *out1; const char *out2; };
    const Member members[] = {{10, 0xBB, 16, "Door 10", "Lock", "Gate"},
                              {3, 0xCC, 20, "Bilo 3", "Out A", "Out B"},
                              {4, 0xAA, 24, "Flat 4", "", ""}};
    for (const Member &member : members) {
        QueltDevice device = makeDevice(member.tail, member.tail, member.type, member.tail,
                                        QString::fromLatin1(member.name));
        device.Relay1_Name = QString::fromLatin1(member.out1);
        device.Relay2_Name = QString::fromLatin1(member.out2);
        registry.AddDevice(device);
        registry.SetDeviceParameter_DeviceModel(macOf(member.tail), member.model);
    }
}

// A sentinel-filled image of the model and firmware with the own ID and address.
inline QByteArray OwnImage(uint32_t size, uint16_t model, int major, int minor, int patch = 0)
{
    QByteArray image = PanelTest::DeviceImage(size, model, major, minor, patch);
    eeprom__base view(PanelTest::Raw(image), size);
    view.Set_BaseSettings__DeviceID(OWN_ID);
    view.Set_BaseSettings__IpAddress(OWN_IP);
    return image;
}

// The image with the bytes (hexadecimal text) written at the address.
inline QByteArray Patched(QByteArray image, uint32_t address, const char *hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    image.replace(int(address), bytes.size(), bytes);
    return image;
}

inline QByteArray PatchedText(QByteArray image, uint32_t address, const QByteArray &text)
{
    QByteArray bytes = text;
    bytes.append('\0');
    image.replace(int(address), bytes.size(), bytes);
    return image;
}

template <class Widget>
Widget *Find(QWidget *panel, const char *name)
{
    auto *widget = panel->findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

using PanelTest::Items;

// Presses the button as its click() does; the boxes it brings are answered Ok and returned.
inline SeenMessageBox PressButton(QAbstractButton *button)
{
    return answerMessageBoxes([&] { button->click(); }, pressOk);
}

} // namespace IoPanelTest

#endif
