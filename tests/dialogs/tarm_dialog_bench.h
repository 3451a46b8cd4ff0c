#ifndef TARM_DIALOG_BENCH_H
#define TARM_DIALOG_BENCH_H

#include "../core/devices_test_support.h"
#include "../panels/panel_registry_support.h"
#include "CalibratorManager.h"
#include "QueltDevices.h"
#include "form_change_device_options_ip_interface_tarm.h"
#include "options_dialog_bench.h"
#include "widget_options_base.h"
#include "widget_tarm_calibration.h"

#include <QtTest>

// The IP interface's dialog over a registry that holds the Tarm (ID 100, 192.168.1.100), with the
// shared base panel and a calibration panel over a stand-in calibrator.
struct TarmDialogBench
{
    DevicesTestSupport::SettingsInTemporaryFolder settings;
    QWidget mainWindow;
    widget_options_base base;
    QueltDevices registry;
    form_change_device_options_ip_interface_tarm dialog{&mainWindow, &base,
                                                        new widget_tarm_calibration(new CalibratorManager(), nullptr)};

    TarmDialogBench()
    {
        PanelRegistry::Add(registry, {OptionsDialogBench::DeviceId, 23, 100, QStringLiteral("Bus gate")});
        dialog.SetQueltDevices(&registry);
    }
    // Shows the image as the engine does and waits until the window is up.
    void show(unsigned char *image)
    {
        unsigned char ip[4] = {192, 168, 1, 100};
        dialog.OnShow_Ip_Interface_Tarm_OptionsForm(OptionsDialogBench::DeviceId, ip, QStringLiteral("192.168.1.100"),
                                                    QStringLiteral("192.168.1.1"), image);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, 30000));
    }
};

#endif
