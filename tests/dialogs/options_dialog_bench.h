#ifndef OPTIONS_DIALOG_BENCH_H
#define OPTIONS_DIALOG_BENCH_H

#include "../addressbook/action_test_support.h"
#include "../addressbook/address_book_test_support.h"
#include "../core/devices_test_support.h"
#include "../panels/panel_registry_support.h"
#include "../panels/panel_test_support.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "appsettings.h"
#include "eeprom__base.h"
#include "widget_options_base.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <memory>

// An options dialog of the intercoms over a real base panel and registry, offscreen: the device is
// ID 100 at 192.168.1.100 (MAC 00:1A:FF:00:00:64) beside a door panel, ID 105 at 192.168.1.105.
// The dialog's engine signals are recorded; the test answers them itself.
namespace OptionsDialogBench {

constexpr quint16 DeviceId = 100;
constexpr quint16 OtherId = 105;

// A zeroed image with the base settings a valid device has and an administrator password.
inline QByteArray Image(uint32_t size, quint16 model, int major, int minor, int patch)
{
    QByteArray image(int(size), '\0');
    image[0x20] = char(model >> 8);
    image[0x21] = char(model);
    image[0x30] = char(patch);
    image[0x31] = char(minor);
    image[0x32] = char(major);
    eeprom__base view(PanelTest::Raw(image), size);
    view.Set_BaseSettings__DeviceID(DeviceId);
    view.Set_BaseSettings__IpAddress_Str(QStringLiteral("192.168.1.100"));
    view.Set_BaseSettings__SubnetMask_Str(QStringLiteral("255.255.255.0"));
    view.Set_BaseSettings__GatewayIp_Str(QStringLiteral("192.168.1.1"));
    view.Set_BaseSettings__Description(QStringLiteral("Hall"));
    // The video intercoms' password; smaller images end before it.
    if (size > 0x2E38)
        view.Set_StringOnEEPROM(0x2E34, QStringLiteral("1234"));
    return image;
}

template <class Dialog>
struct Bench
{
    DevicesTestSupport::SettingsInTemporaryFolder settings;
    QueltDevices registry;
    QWidget mainWindow;
    widget_options_base base;
    std::unique_ptr<Dialog> dialog;
    QByteArray image;
    unsigned char ip[4] = {192, 168, 1, 100};
    std::unique_ptr<QSignalSpy> reads;
    std::unique_ptr<QSignalSpy> relays;

    Bench(quint16 model, const QByteArray &deviceImage, bool offline = false) : image(deviceImage)
    {
        qRegisterMetaType<unsigned int>("uint32_t");
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED,
                                   offline ? QStringLiteral("1") : QStringLiteral("0"));
        mainWindow.resize(1000, 800);
        PanelRegistry::Add(registry, {DeviceId, model, 100, QStringLiteral("Hall")});
        PanelRegistry::Add(registry, {OtherId, 16, 105, QStringLiteral("Gate")});
        registry.SetDeviceParameter_DeviceEepromMap(QStringLiteral("00:1A:FF:00:00:64"), PanelTest::Raw(image));
        dialog = std::make_unique<Dialog>(&mainWindow, &base);
        dialog->SetQueltDevices(&registry);
        reads = std::make_unique<QSignalSpy>(dialog.get(), SIGNAL(ReadFileFromDevice(unsigned short, QString, bool,
                                                                                       unsigned char)));
        relays = std::make_unique<QSignalSpy>(dialog.get(), SIGNAL(TrigRemoteRelay(unsigned short, QString, uint32_t)));
    }
    ~Bench()
    {
        dialog.reset();
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, QStringLiteral("0"));
    }

    // Shows the image as the engine does, through the dialog's show slot.
    void Show(const char *showSlot)
    {
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), showSlot, Q_ARG(unsigned short, DeviceId),
                                          Q_ARG(unsigned char *, ip), Q_ARG(QString, QStringLiteral("192.168.1.100")),
                                          Q_ARG(unsigned char *, PanelTest::Raw(image))));
    }

    // The file names requested so far, in order, each with its progress flag ("name" or "name+").
    QStringList Requests() const
    {
        QStringList names;
        for (const QList<QVariant> &read : *reads)
            names << read.at(1).toString() + (read.at(2).toBool() ? QStringLiteral("+") : QString());
        return names;
    }

    // Presses Apply and returns the image it hands over: the edited one.
    QByteArray HandedImage()
    {
        QByteArray handed;
        const QMetaObject::Connection taken = QObject::connect(
            &base, &widget_options_base::WriteAllDeviceEEPROM_AndFiles,
            [&](unsigned short, QString, bool, unsigned char *data, uint32_t size, QueltDevice_FileManager *) {
                handed = QByteArray(reinterpret_cast<const char *>(data), int(size));
            });
        base.on_btnApplyAllChanges_clicked();
        QObject::disconnect(taken);
        return handed;
    }

    // Presses Apply and returns the local copy of the named file in the file table it hands over.
    QByteArray HandedFile(const QString &name)
    {
        QByteArray handed;
        const QMetaObject::Connection taken = QObject::connect(
            &base, &widget_options_base::WriteAllDeviceEEPROM_AndFiles,
            [&](unsigned short, QString, bool, unsigned char *, uint32_t, QueltDevice_FileManager *files) {
                QByteArray remote;
                if (files)
                    files->Get_File_Copy(name, true, false, handed, remote);
            });
        base.on_btnApplyAllChanges_clicked();
        QObject::disconnect(taken);
        return handed;
    }

    QPushButton *ApplyButton() { return base.findChild<QPushButton *>(QStringLiteral("btnApplyAllChanges")); }
    QTabWidget *Tabs() { return dialog->template findChild<QTabWidget *>(QStringLiteral("tabWidget")); }
    template <class T> T *Child(const char *name) { return dialog->template findChild<T *>(QLatin1String(name)); }
    QueltDevice_FileManager *Files() { return dialog->FileManager(); }
};

// An action file of one entry of the kind, with room for nothing else.
inline QByteArray ActionFileOfKind(quint16 kind)
{
    return ActionTest::ActionFile(ActionTest::Kind(kind).bytes);
}

} // namespace OptionsDialogBench

#endif
