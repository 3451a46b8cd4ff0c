/*
 * Builds one door-panel options dialog for a test and shows it a device image. DoorPanelImage
 * writes the model code, firmware, base settings and submodel into a zeroed image sized for the
 * model. DoorPanelBench sets up the settings folder, registry, base panel and window, then picks
 * the dialog class by model. A test constructs the bench, calls open to show an image through the
 * dialog's show slot, and then reads widgets, Apply's state or the edited image. The bench puts
 * offline mode back off when it is destroyed.
 */
#ifndef DOOR_PANEL_DIALOG_BENCH_H
#define DOOR_PANEL_DIALOG_BENCH_H

#include "../app/messagebox_watcher.h"
#include "../core/devices_test_support.h"
#include "../panels/panel_registry_support.h"
#include "QueltDevices.h"
#include "appsettings.h"
#include "eeprom__base.h"
#include "form_change_device_options_pdc_pado.h"
#include "form_change_device_options_pdc_pafe.h"
#include "form_change_device_options_pdc_pava.h"
#include "genlib_models.h"
#include "widget_options_base.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <memory>

// A door-panel dialog of one model in a window of its own, over a registry that holds the
// device shown (ID 100, 192.168.1.100) and a few other devices, with the shared base panel.
// Images start zeroed with the model code, firmware, base settings and submodel set.
namespace DoorPanelDialogTest {

// The image, the registry entry and the show slot all use this ID, so the dialog finds its own
// device.
constexpr quint16 ShownId = 100;

struct Firmware
{
    int major = 2;
    int minor = 6;
    int patch = 0;
};

} // namespace DoorPanelDialogTest

// Lets Firmware be used as a QtTest data column.
Q_DECLARE_METATYPE(DoorPanelDialogTest::Firmware)

namespace DoorPanelDialogTest {

inline QByteArray DoorPanelImage(quint16 model, Firmware firmware = {}, quint8 submodel = 0x80)
{
    QByteArray image(int(GENLIB__GetEepromSizeFromModelID(model)), '\0');
    eeprom__base view(reinterpret_cast<unsigned char *>(image.data()), uint32_t(image.size()));
    // Big-endian model code: model 16 gives 0x00 at 0x20 and 0x10 at 0x21.
    view.Set_ByteOnEEPROM(0x20, quint8(model >> 8));
    view.Set_ByteOnEEPROM(0x21, quint8(model));
    // Patch, minor, major in rising addresses: the default 2.6.0 gives 0, 6 and 2 at 0x30, 0x31
    // and 0x32.
    view.Set_ByteOnEEPROM(0x30, quint8(firmware.patch));
    view.Set_ByteOnEEPROM(0x31, quint8(firmware.minor));
    view.Set_ByteOnEEPROM(0x32, quint8(firmware.major));
    view.Set_BaseSettings__DeviceID(ShownId);
    view.Set_BaseSettings__IpAddress_Str(QStringLiteral("192.168.1.100"));
    view.Set_BaseSettings__SubnetMask_Str(QStringLiteral("255.255.255.0"));
    view.Set_BaseSettings__GatewayIp_Str(QStringLiteral("192.168.1.1"));
    view.Set_ByteOnEEPROM(eeprom__base::ADDRESS_GATEWAY_ENABLED, 1);
    view.Set_BaseSettings__Description(QStringLiteral("Front door"));
    // Counted back from the end, so this address moves with each model's image size.
    view.Set_ByteOnEEPROM(uint32_t(image.size()) - eeprom__base::DISTANCE_SUBMODEL, submodel);
    return image;
}

struct DoorPanelBench
{
    DevicesTestSupport::SettingsInTemporaryFolder settings;
    QueltDevices registry;
    widget_options_base base;
    QWidget window;
    std::unique_ptr<DoorPanelOptionsDialog> dialog;
    QByteArray image;
    unsigned char ip[4] = {192, 168, 1, 100};
    quint16 model;

    explicit DoorPanelBench(quint16 model, bool offline = false) : model(model)
    {
        // Registers uint32_t as a name of unsigned int, so signals and slots spelled with it can
        // be matched.
        qRegisterMetaType<unsigned int>("uint32_t");
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, offline ? "1" : "0");
        PanelRegistry::Add(registry, {ShownId, model, 100, QStringLiteral("Front door")});
        window.resize(900, 700);
        window.move(100, 300);
        window.show();
        // 16 gives Pado, 25 gives Pafe, and any other model gives Pava.
        if (model == 16)
            dialog = std::make_unique<form_change_device_options_pdc_pado>(&window, &base);
        else if (model == 25)
            dialog = std::make_unique<form_change_device_options_pdc_pafe>(&window, &base);
        else
            dialog = std::make_unique<form_change_device_options_pdc_pava>(&window, &base);
        dialog->SetQueltDevices(&registry);
    }
    ~DoorPanelBench()
    {
        dialog.reset();
        // Later tests must not start in offline mode.
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0");
    }

    // The dialog gets a raw pointer into image's bytes, so the bench keeps the bytes.
    void open(const QByteArray &shown)
    {
        image = shown;
        // Uses the same model choice as the constructor; invokeMethod returns false on an unknown
        // slot or mismatched arguments, which fails the test.
        const char *slot = model == 16 ? "OnShow_Pdc_Pado_OptionsForm" : model == 25 ? "OnShow_Pdc_Pafe_OptionsForm"
                                                                                   : "OnShow_Pdc_Pava_OptionsForm";
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), slot, Q_ARG(unsigned short, ShownId),
                                          Q_ARG(unsigned char *, ip), Q_ARG(QString, QStringLiteral("192.168.1.100")),
                                          Q_ARG(unsigned char *, reinterpret_cast<unsigned char *>(image.data()))));
    }
    void open(Firmware firmware = {}, quint8 submodel = 0x80) { open(DoorPanelImage(model, firmware, submodel)); }

    template <typename T> T *find(const char *name) const { return dialog->findChild<T *>(QLatin1String(name)); }
    QTabWidget *tabs() const { return find<QTabWidget>("tabWidget"); }
    QPushButton *apply() const { return base.findChild<QPushButton *>(QStringLiteral("btnApplyAllChanges")); }
    bool applyEnabled() const { return base.IsApplyChangesButtonEnabled(); }
    // Reports a section the way its panel does.
    void report(const char *panelClass, const char *signal, bool changed, bool valid)
    {
        // Every child whose class name matches exactly gets the signal; if no child matches,
        // nothing happens and nothing fails.
        for (QObject *panel : dialog->findChildren<QObject *>())
            if (QByteArray(panel->metaObject()->className()) == panelClass)
                QVERIFY(QMetaObject::invokeMethod(panel, signal, Q_ARG(bool, changed), Q_ARG(bool, valid)));
    }
    unsigned char *edited() const { return dialog->Images().Edited(); }
};

} // namespace DoorPanelDialogTest

#endif
