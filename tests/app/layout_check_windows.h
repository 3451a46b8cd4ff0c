/*
 * Builds the rows of a data-driven Qt test that checks the layout of each application window. Each
 * row holds a WindowRun closure that builds one window on the stack with the registry, settings
 * folder, parent or bench it needs, shows it, and passes it to a check. AddRows declares the
 * single column and fills it from the row builders. CheckRow fetches a row's closure and runs it
 * with a check that waits until the window is exposed, then collects its faults. The window exists
 * only while the closure runs, so everything the check needs is copied out inside it.
 */
#ifndef LAYOUT_CHECK_WINDOWS_H
#define LAYOUT_CHECK_WINDOWS_H

#include <QtTest>
#include <functional>
#include <memory>

#include "../dialogs/door_panel_dialog_bench.h"
#include "../dialogs/options_dialog_bench.h"
#include "../dialogs/pemo_dialog_bench.h"
#include "../dialogs/tarm_dialog_bench.h"
#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "Eeprom_Ip_Interface_Tarm.h"
#include "form_app_preferences.h"
#include "form_backup_choose_on_application_startup.h"
#include "form_backup_system.h"
#include "form_backup_viewer.h"
#include "form_change_device_options_audio_intercom.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "form_change_device_options_intercom_kenu.h"
#include "form_change_device_options_io_module_bilo.h"
#include "form_change_global_params.h"
#include "form_copy_device_setting.h"
#include "form_login.h"
#include "form_replace_device.h"
#include "form_QueltPDFReport.h"
#include "form_report_filter.h"
#include "form_reset_one_or_more_devices.h"
#include "form_restore_one_or_more_devices.h"
#include "form_restore_system_backup.h"
#include "form_update_multi_devices.h"
#include "form_update_one_or_more_devices.h"
#include "mainwindow_test_support.h"
#include "preferences_test_adapters.h"
#include "window_layout_check.h"
#include "widget_filter_select_devices.h"
#include "Wizard__LinkSiteToQueltCloud.h"

#include <QCheckBox>
#include <QComboBox>

// Opens a window at its default size, hands it to the check and closes it again.
using WindowRun = std::function<void(const std::function<void(QWidget *)> &check)>;
// Registers WindowRun as a Qt metatype so that QTest::addColumn<WindowRun> and QFETCH can store
// and fetch it as a row's value.
Q_DECLARE_METATYPE(WindowRun)

namespace LayoutCheckWindows {

// An options dialog of the frame over the bench, shown by its show slot with the model's image.
template <class Dialog>
WindowRun OptionsDialog(quint16 model, uint32_t imageSize, int major, int minor, const char *showSlot)
{
    // Captures the arguments by value, because the closure runs long after this builder returns;
    // showSlot is kept only as a pointer, so it must name a string that lives as long as the row.
    return [=](const std::function<void(QWidget *)> &check) {
        // The bench and its dialog are locals, so the check must finish before the closure returns
        // and destroys them.
        OptionsDialogBench::Bench<Dialog> bench(model, OptionsDialogBench::Image(imageSize, model, major, minor, 0));
        // The slot is called by name, so the Q_ARG types must match its signature exactly. On a
        // mismatch invokeMethod returns false, QVERIFY records the failure and returns from this
        // closure, and the check never runs.
        QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), showSlot, Q_ARG(unsigned short, OptionsDialogBench::DeviceId),
                                          Q_ARG(unsigned char *, bench.ip),
                                          Q_ARG(QString, QStringLiteral("192.168.1.100")),
                                          Q_ARG(unsigned char *, PanelTest::Raw(bench.image))));
        check(bench.dialog.get());
    };
}

inline WindowRun DoorPanelDialog(quint16 model)
{
    return [=](const std::function<void(QWidget *)> &check) {
        // The bench is built for the given door panel model and opened before the check sees its
        // dialog.
        DoorPanelDialogTest::DoorPanelBench bench(model);
        bench.open();
        check(bench.dialog.get());
    };
}

inline WindowRun PemoDialog()
{
    return [](const std::function<void(QWidget *)> &check) {
        PemoDialogTest::PemoBench bench;
        // Each keypad row opens the dialog from the same image, so the plain row and the warnings
        // row differ only in the two clicks.
        bench.open(PemoDialogTest::KeypadImage(2, 5, 0));
        check(bench.dialog.get());
    };
}

// The keypad with its bell and enter keys turned on and no flat typed: each shows its warning.
inline WindowRun PemoDialogWithFlatWarnings()
{
    return [](const std::function<void(QWidget *)> &check) {
        PemoDialogTest::PemoBench bench;
        bench.open(PemoDialogTest::KeypadImage(2, 5, 0));
        // click() emits the same signals as a user's click, so the dialog updates its warnings as
        // it would on screen.
        for (const char *key : {"chkBellButtonEnabled", "chkEnterButtonEnabled"})
            bench.dialog->findChild<QCheckBox *>(QLatin1String(key))->click();
        check(bench.dialog.get());
    };
}

inline WindowRun TarmDialog()
{
    return [](const std::function<void(QWidget *)> &check) {
        TarmDialogBench bench;
        // The Tarm image is built for model 23, which typeOfModel maps to the IP interface type.
        QByteArray image = OptionsDialogBench::Image(Eeprom_Ip_Interface_Tarm::EEPROM_SIZE, 23, 1, 0, 0);
        bench.show(PanelTest::Raw(image));
        // Here the bench holds the dialog as an object, not a pointer, so the check gets its
        // address.
        check(&bench.dialog);
    };
}

// A window that needs only a parent, shown as the main window shows it.
template <class Window> WindowRun PlainWindow()
{
    return [](const std::function<void(QWidget *)> &check) {
        // This is declared first so that it is destroyed last, after the window and its parent are
        // gone.
        DevicesTestSupport::SettingsInTemporaryFolder settings;
        // The parent is declared before the window, so the window is destroyed first and leaves
        // its parent. If the parent went first, it would delete the window that the stack then
        // destroys again.
        QWidget mainWindow;
        Window window(&mainWindow);
        window.show();
        check(&window);
    };
}

template <class Window> WindowRun WindowOverRegistry()
{
    return [](const std::function<void(QWidget *)> &check) {
        DevicesTestSupport::SettingsInTemporaryFolder settings;
        // The registry is declared before the window, so it outlives the window that holds its
        // address.
        QueltDevices registry;
        QWidget mainWindow;
        Window window(&mainWindow, &registry);
        window.show();
        check(&window);
    };
}

// The preferences with the card chosen by hand, a wireless one: its warning shows.
inline WindowRun PreferencesWithWirelessCard()
{
    return [](const std::function<void(QWidget *)> &check) {
        DevicesTestSupport::SettingsInTemporaryFolder settings;
        PreferencesTestAdapters adapters;
        adapters.cards = {{QStringLiteral("wlan0"), QStringLiteral("10.0.0.5"), false, true}};
        QWidget mainWindow;
        form_app_preferences window(&mainWindow);
        // The source is set before show, so the scripted cards are in place when the window first
        // appears.
        window.SetNetworkAdapterSource(&adapters);
        window.show();
        // The click comes after show, when the window reacts to the toggle the same way it reacts
        // to a user's click.
        window.findChild<QCheckBox *>(QStringLiteral("chkLetTheProgramDecideNetworkCardToUse"))->click();
        check(&window);
    };
}

inline WindowRun GlobalParameters()
{
    return [](const std::function<void(QWidget *)> &check) {
        DevicesTestSupport::SettingsInTemporaryFolder settings;
        QWidget mainWindow;
        QueltDevices registry;
        form_change_global_params window(&mainWindow);
        window.SetQueltDevices(&registry);
        // The dialog is brought up through its show slot, not show(), just as the options dialogs
        // are.
        window.OnShow_GlobalParamsForm();
        check(&window);
    };
}

// A site of every kind of device, with descriptions as long as the table and the pick list take.
inline void AddListedSite(QueltDevices &registry)
{
    MainWindowTestSupport::addMixedSite(registry);
    // The description is 31 characters long and the address ends in .31, so both the table and the
    // pick list get a long entry.
    MainWindowTestSupport::addDevice(registry, {0x17, 205, 25, 31, "PEDESTRIAN GATE KEYPAD NORTH 01", "1.0.0"});
    // Model 32 is not in typeOfModel's list, so this device is added with type 0.
    MainWindowTestSupport::addDevice(registry, {0x18, 32, 18, 32, "Video panel of the garage ramp", "2.5.0"});
}

inline WindowRun MainWindowRun(bool listedSite, bool offline = false)
{
    return [=](const std::function<void(QWidget *)> &check) {
        DevicesTestSupport::SettingsInTemporaryFolder settings;
        // The offline flag is written into the temporary store before the window is built, so the
        // setting is there from the window's start.
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, offline ? "1" : "0");
        QueltDevices registry;
        MainWindowUnderTest window(&registry);
        window.show();
        if (listedSite) {
            // The devices are added after show and reach the table only through the discovery
            // update. The message-box watcher presses Ok on any box that update raises, so the
            // call does not wait on a user.
            AddListedSite(registry);
            answerMessageBoxes([&] { window.UpdateFormDeviceTableAfterDeviceDiscovery(0); }, pressOk);
        }
        check(&window);
    };
}

inline WindowRun SiteReportDialog()
{
    return [](const std::function<void(QWidget *)> &check) {
        QueltDevices registry;
        QWidget mainWindow;
        form_QueltPDFReport dialog(&mainWindow, &registry);
        dialog.show();
        check(&dialog);
    };
}

// The report filter showing one kind; the pick list holds the site, one device already picked.
inline WindowRun ReportFilter(int kind)
{
    return [=](const std::function<void(QWidget *)> &check) {
        DevicesTestSupport::SettingsInTemporaryFolder settings;
        QueltDevices registry;
        AddListedSite(registry);
        QWidget mainWindow;
        form_report_filter dialog(&mainWindow, &registry);
        dialog.show();
        // The combo index is the filter kind: 0 to 3, named in AddRows as no filter, IP range, ID
        // range and picked devices.
        dialog.findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(kind);
        auto *pickList = dialog.findChild<widget_filter_select_devices *>();
        // Puts the long-described 0x17 device into the picked list, so that list is not empty in
        // every kind.
        pickList->AddDeviceRow(registry.GetDeviceInfo(MainWindowTestSupport::macOf(0x17)),
                               widget_filter_select_devices::ToList);
        check(&dialog);
    };
}

inline WindowRun LinkWizard()
{
    return [](const std::function<void(QWidget *)> &check) {
        DevicesTestSupport::SettingsInTemporaryFolder settings;
        QWidget mainWindow;
        // The wizard is built with an empty second argument and shown under a plain parent.
        Wizard__LinkSiteToQueltCloud wizard(&mainWindow, {});
        wizard.show();
        check(&wizard);
    };
}


// One row per options dialog: one device of every model, the keypad also with its keys' warnings.
inline void AddOptionsDialogRows()
{
    // Models 16, 25 and 28 are the door panel models, each with its own row.
    QTest::newRow("Pado") << DoorPanelDialog(16);
    QTest::newRow("Pafe") << DoorPanelDialog(25);
    QTest::newRow("Pava") << DoorPanelDialog(28);
    QTest::newRow("PemoV") << PemoDialog();
    QTest::newRow("PemoV, flat warnings") << PemoDialogWithFlatWarnings();
    // The three video intercom models share one dialog type and image size and are given firmware
    // 2.1. Each row's tag carries its model number, so the tags stay distinct.
    for (const quint16 model : {17, 19, 21})
        QTest::newRow(qPrintable(QStringLiteral("video intercom %1").arg(model)))
            << OptionsDialog<form_change_device_options_intercom>(model, Eeprom_Intercom::EEPROM_SIZE, 2, 1,
                                                                  "OnShow_IntercomOptionsForm");
    QTest::newRow("Kebo") << OptionsDialog<form_change_device_options_intercom_kebo>(
        27, Eeprom_Intercom_Kebo::EEPROM_SIZE, 1, 0, "OnShow_Intercom_Kebo_OptionsForm");
    QTest::newRow("Kenu") << OptionsDialog<form_change_device_options_intercom_kenu>(
        24, Eeprom_Intercom_Kenu::EEPROM_SIZE, 1, 4, "OnShow_Intercom_Kenu_OptionsForm");
    QTest::newRow("Corv") << OptionsDialog<form_change_device_options_audio_intercom>(
        22, Eeprom_Audio_Intercom::EEPROM_SIZE, 1, 2, "OnShow_AudioIntercom_OptionsForm");
    QTest::newRow("Bilo") << OptionsDialog<form_change_device_options_io_module_bilo>(
        20, Eeprom_IO_Module_Bilo::EEPROM_SIZE, 1, 2, "OnShow_Module_Bilo_OptionsForm");
    QTest::newRow("Tarm") << TarmDialog();
}

// One row per maintenance dialog, the global parameters' too.
inline void AddMaintenanceDialogRows()
{
    QTest::newRow("global parameters") << GlobalParameters();
    QTest::newRow("update one or more") << PlainWindow<form_update_one_or_more_devices>();
    QTest::newRow("update multi models") << PlainWindow<form_update_multi_devices>();
    QTest::newRow("system backup") << PlainWindow<form_backup_system>();
    QTest::newRow("restore system") << PlainWindow<form_restore_system_backup>();
    QTest::newRow("restore devices") << PlainWindow<form_restore_one_or_more_devices>();
    QTest::newRow("replace device") << PlainWindow<form_replace_device>();
    QTest::newRow("backup viewer") << PlainWindow<form_backup_viewer>();
    QTest::newRow("start-up backup choice") << PlainWindow<form_backup_choose_on_application_startup>();
    QTest::newRow("copy settings") << PlainWindow<form_copy_device_setting>();
    QTest::newRow("reset devices") << PlainWindow<form_reset_one_or_more_devices>();
}

// One row per window: every options dialog, every maintenance and cloud dialog, the preferences
// (also with a wireless card chosen), the site report with each kind of its filter, and the main
// window empty, with a listed site and working offline.
inline void AddRows()
{
    // The column must be declared before any newRow, and its type must match the WindowRun that
    // QFETCH reads back.
    QTest::addColumn<WindowRun>("run");
    AddOptionsDialogRows();
    AddMaintenanceDialogRows();
    QTest::newRow("login") << PlainWindow<form_login>();
    QTest::newRow("link site wizard") << LinkWizard();
    QTest::newRow("preferences") << PlainWindow<form_app_preferences>();
    QTest::newRow("preferences, a wireless card") << PreferencesWithWirelessCard();
    QTest::newRow("site report") << SiteReportDialog();
    // Each pair gives the combo index and the tag text for one report-filter row.
    for (const auto &[kind, name] : {std::pair{0, "no filter"}, {1, "IP range"}, {2, "ID range"}, {3, "picked devices"}})
        QTest::newRow(qPrintable(QStringLiteral("report filter, %1").arg(name))) << ReportFilter(kind);
    // The three main window rows: empty and online, with the listed site, and empty with the
    // offline flag set.
    QTest::newRow("main window") << MainWindowRun(false);
    QTest::newRow("main window with a site") << MainWindowRun(true);
    QTest::newRow("main window working offline") << MainWindowRun(false, true);
}

// Opens the row's window and lists its layout faults; fails the test when there are any. With
// CORDANE_LAYOUT_SHOTS naming a folder, a picture of every page is saved there.
inline void CheckRow()
{
    // Reads the current row's closure from the column that AddRows declared.
    QFETCH(WindowRun, run);
    QStringList faults;
    QString title;
    // The title and faults are copied out inside the check, because the window is destroyed as
    // soon as run returns.
    run([&](QWidget *window) {
        // Waits up to 30000 ms for the window to be exposed. On a timeout, QVERIFY returns from
        // this check only, the faults stay empty, and the row is already marked failed.
        QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
        title = window->windowTitle();
        // An unset variable yields an empty folder name. The row's data tag names the pictures.
        faults = WindowLayoutCheck::Faults(window, qEnvironmentVariable("CORDANE_LAYOUT_SHOTS"),
                                           QString::fromLatin1(QTest::currentDataTag()));
    });
    // Each fault is logged on a line of its own, tagged with the row, before the verify stops the
    // test.
    for (const QString &fault : qAsConst(faults))
        qInfo().noquote() << "LAYOUT FAULT" << QTest::currentDataTag() << fault;
    // The failure message lists the window's title, then every fault on an indented line.
    QVERIFY2(faults.isEmpty(), qPrintable(title + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

} // namespace LayoutCheckWindows

#endif
