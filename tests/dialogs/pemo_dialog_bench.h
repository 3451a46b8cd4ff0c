#ifndef PEMO_DIALOG_BENCH_H
#define PEMO_DIALOG_BENCH_H

#include "../app/messagebox_watcher.h"
#include "../core/devices_test_support.h"
#include "../panels/panel_registry_support.h"
#include "../panels/table_panel_support.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "QueltDevices.h"
#include "appsettings.h"
#include "form_change_device_options_pdc_pemo.h"
#include "widget_options_base.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <memory>

// The keypad dialog in a window of its own over a registry holding the keypad shown (ID 100,
// 192.168.1.100) and an intercom (ID 300, 192.168.1.30), with the shared base panel. The image
// starts zeroed with the model code, firmware, submodel and valid base settings.
namespace PemoDialogTest {

constexpr quint16 ShownId = 100;

inline QByteArray KeypadImage(int major, int minor, int patch, quint8 submodel = 1)
{
    QByteArray image(int(Eeprom_OutdoorPanel__Pemo::EEPROM_SIZE), '\0');
    eeprom__base view(reinterpret_cast<unsigned char *>(image.data()), uint32_t(image.size()));
    view.Set_ByteOnEEPROM(0x21, 18);
    view.Set_ByteOnEEPROM(0x30, quint8(patch));
    view.Set_ByteOnEEPROM(0x31, quint8(minor));
    view.Set_ByteOnEEPROM(0x32, quint8(major));
    view.Set_BaseSettings__DeviceID(ShownId);
    view.Set_BaseSettings__IpAddress_Str(QStringLiteral("192.168.1.100"));
    view.Set_BaseSettings__SubnetMask_Str(QStringLiteral("255.255.255.0"));
    view.Set_BaseSettings__GatewayIp_Str(QStringLiteral("192.168.1.1"));
    view.Set_ByteOnEEPROM(eeprom__base::ADDRESS_GATEWAY_ENABLED, 1);
    view.Set_BaseSettings__Description(QStringLiteral("Keypad"));
    view.Set_ByteOnEEPROM(uint32_t(image.size()) - eeprom__base::DISTANCE_SUBMODEL, submodel);
    return image;
}

struct PemoBench
{
    DevicesTestSupport::SettingsInTemporaryFolder settings;
    QueltDevices registry;
    widget_options_base base;
    QWidget window;
    std::unique_ptr<form_change_device_options_pdc_pemo> dialog;
    QByteArray image;
    unsigned char ip[4] = {192, 168, 1, 100};

    explicit PemoBench(bool offline = false)
    {
        qRegisterMetaType<unsigned int>("uint32_t");
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, offline ? "1" : "0");
        PanelRegistry::Add(registry, {ShownId, 18, 100, QStringLiteral("Keypad")});
        PanelRegistry::Add(registry, {300, 17, 30, QStringLiteral("Flat monitor")});
        window.resize(900, 700);
        window.move(100, 300);
        window.show();
        dialog = std::make_unique<form_change_device_options_pdc_pemo>(&window, &base);
        dialog->SetQueltDevices(&registry);
    }

    void open(const QByteArray &shown)
    {
        image = shown;
        dialog->OnShow_Pdc_Pemo_OptionsForm(ShownId, ip, QStringLiteral("192.168.1.100"),
                                            reinterpret_cast<unsigned char *>(image.data()));
    }
    // Answers a file request as the engine does.
    void answer(const QString &name, const QByteArray &content, bool ok = true)
    {
        dialog->OnFileReadedFromDevice(ShownId, name, ok, content);
    }

    template <typename T> T *find(const char *name) const { return dialog->findChild<T *>(QLatin1String(name)); }
    QTabWidget *tabs() const { return find<QTabWidget>("tabWidget"); }
    // Chooses a tab; returns the message boxes it brought, each answered with the button.
    SeenMessageBox choose(int tab, QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        return answerMessageBoxes([&] { tabs()->setCurrentIndex(tab); }, TablePanelTest::Answer(answer));
    }
    unsigned char *edited() const { return dialog->Images().Edited(); }
};

} // namespace PemoDialogTest

#endif
