#ifndef MAINWINDOW_TEST_SUPPORT_H
#define MAINWINDOW_TEST_SUPPORT_H

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "MainWindow.h"
#include "QueltDevices.h"
#include "appsettings.h"

// A main window whose firmware-file choice and keyboard state are scripted.
class MainWindowUnderTest : public MainWindow
{
public:
    explicit MainWindowUnderTest(QueltDevices *devices) : MainWindow(nullptr, devices) { SetQueltDevices(devices); }

    QString chosenFile;                        // the answer of the file dialog; empty: cancelled
    QStringList fileQuestions;                 // start path and filter of every file dialog
    Qt::KeyboardModifiers heldModifiers = Qt::NoModifier;

protected:
    QString ChooseFirmwareFile(const QString &startPath, const QString &filter) override
    {
        fileQuestions << startPath << filter;
        return chosenFile;
    }
    Qt::KeyboardModifiers CurrentKeyboardModifiers() const override { return heldModifiers; }
};

// One device of the registry as the tests describe it: MAC 00:1A:FF:01:02:<macTail>, own address
// 192.168.1.<ipTail>, configuration address 10.0.0.<ipTail>.
struct TableTestDevice
{
    unsigned char macTail;
    quint16 id;
    quint16 model;
    unsigned char ipTail;
    QString description;
    QString firmware; // major.minor.patch
    quint8 submodel = 0;
};

namespace MainWindowTestSupport {

inline QString macOf(unsigned char macTail)
{
    return QString::asprintf("00:1A:FF:01:02:%02X", macTail);
}

inline quint8 typeOfModel(quint16 model)
{
    switch (model) {
    case 16: case 18: case 25: case 28:
        return QueltDevices::TYPE_DOOR_PANEL;
    case 17: case 19: case 21: case 24: case 27:
        return QueltDevices::TYPE_VIDEO_INTERCOM;
    case 20:
        return QueltDevices::TYPE_IO_MODULE;
    case 22:
        return QueltDevices::TYPE_AUDIO_INTERCOM;
    case 23:
        return QueltDevices::TYPE_IP_INTERFACE;
    default:
        return 0;
    }
}

inline void addDevice(QueltDevices &registry, const TableTestDevice &spec)
{
    QueltDevice device;
    const unsigned char mac[6] = {0x00, 0x1A, 0xFF, 0x01, 0x02, spec.macTail};
    const unsigned char ip[4] = {192, 168, 1, spec.ipTail};
    std::memcpy(device.MacAddress, mac, 6);
    std::memcpy(device.IpAddress, ip, 4);
    device.DeviceID = spec.id;
    device.TypeOfDevice = typeOfModel(spec.model);
    device.ModelID = spec.model;
    device.Description = spec.description;
    registry.AddDevice(device);

    const QStringList parts = spec.firmware.split('.');
    const unsigned char version[3] = {uchar(parts.value(2).toUInt()), uchar(parts.value(1).toUInt()),
                                      uchar(parts.value(0).toUInt())};
    registry.SetDeviceParameter_DeviceFirmwareVersion(macOf(spec.macTail), version);
    registry.SetDeviceParameter_DeviceSubmodel(macOf(spec.macTail), spec.submodel);
    const unsigned char configurationIp[4] = {10, 0, 0, spec.ipTail};
    registry.SetDeviceConfigurationIpAddress(mac, configurationIp);
}

// One device of every kind with current or previous firmware (MAC tails 0x10 to 0x15: door panels
// 20 and 5, audio intercom 3, video intercom 7, I/O module 9, IP interface 11), and a door panel
// not yet initialised (0x16).
inline void addMixedSite(QueltDevices &registry)
{
    addDevice(registry, {0x10, 20, 16, 20, "Gate", "2.5.0"});
    addDevice(registry, {0x11, 5, 16, 5, "Door", "2.4.0"});
    addDevice(registry, {0x12, 3, 22, 3, "Audio", "1.2.0"});
    addDevice(registry, {0x13, 7, 17, 7, "Hall", "2.1.0"});
    addDevice(registry, {0x14, 9, 20, 9, "Relays", "1.2.0"});
    addDevice(registry, {0x15, 11, 23, 11, "Bus", "1.0.0"});
    addDevice(registry, {0x16, 65535, 16, 0, "", "2.5.0"});
}

// The row of the table whose MAC cell holds the device's MAC text, or -1.
inline int rowOf(QTableWidget *table, unsigned char macTail)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 2) && table->item(row, 2)->text() == macOf(macTail))
            return row;
    return -1;
}

} // namespace MainWindowTestSupport

// A registry, its Settings.ini in a folder of its own, and the window under test.
class MainWindowFixture
{
public:
    QTemporaryDir settingsDir;
    std::unique_ptr<QueltDevices> registry;
    std::unique_ptr<MainWindowUnderTest> window;

    void start(bool offline)
    {
        AppSettings::Set_StoreDirectory(settingsDir.path());
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, offline ? "1" : "0");
        registry = std::make_unique<QueltDevices>();
        window = std::make_unique<MainWindowUnderTest>(registry.get());
        window->OnResetMainWindow();
    }
    void stop()
    {
        window.reset();
        registry.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppSettings::Set_StoreDirectory(QString());
    }

    template <typename T> T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QTableWidget *table() const { return child<QTableWidget>("tableQueltDevices"); }
    QAction *action(const char *name) const { return child<QAction>(name); }
    QPushButton *settingsButton(int row) const
    {
        return qobject_cast<QPushButton *>(table()->cellWidget(row, 6));
    }
};

#endif
