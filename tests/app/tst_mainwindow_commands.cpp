#include <QtTest>
#include <QLabel>
#include <QProgressBar>

#include "mainwindow_test_support.h"
#include "messagebox_watcher.h"
#include "TestRegistry.h"

using namespace MainWindowTestSupport;

// Records the window's requests to the engine, and answers the network-card question.
class CommandRecorder : public QObject
{
    Q_OBJECT
public:
    // Requests in the order they were emitted: the name, then the device id and text for device
    // requests.
    QStringList requests;
    // The answer given to the window's network-card address question; tests set it to false to
    // take the refusal path.
    bool magicAddress = true;
    // How many times the window asked the address question, so a test can check that it asked once
    // or not at all.
    int magicAddressQuestions = 0;

    explicit CommandRecorder(MainWindow *window)
    {
        connect(window, &MainWindow::GetOutdoorPanelDetails_AndShowForm, this,
                [this](unsigned short id, QString ip) { record("OutdoorPanel", id, ip); });
        connect(window, &MainWindow::GetIntercomDetails_AndShowForm, this,
                [this](unsigned short id, QString ip) { record("Intercom", id, ip); });
        connect(window, &MainWindow::GetIoModuleDetails_AndShowForm, this,
                [this](unsigned short id, QString ip) { record("IoModule", id, ip); });
        connect(window, &MainWindow::GetIpInterfaceDetails_AndShowForm, this,
                [this](unsigned short id, QString ip) { record("IpInterface", id, ip); });
        connect(window, &MainWindow::PutDeviceInBootloaderMode, this,
                [this](unsigned short id) { record("BootMode", id, QString()); });
        connect(window, &MainWindow::PutDeviceInBootloaderModeAndStartUpdateProcess, this,
                [this](unsigned short id, QString path) { record("Update", id, path); });
        connect(window, &MainWindow::PutDeviceInBootloaderModeAndStartUpdateProcessRPI, this,
                [this](unsigned short id, QString path) { record("UpdateRPI", id, path); });
        connect(window, &MainWindow::GetGlobalParamsAndShowForm, this, [this] { requests << "GlobalParams"; });
        connect(window, &MainWindow::ResetAllDevicesToFactorySettings, this, [this] { requests << "ResetAll"; });
        connect(window, &MainWindow::ApplyAllChangesToDevices__InOfflineMode, this,
                [this] { requests << "OfflineApply"; });
        connect(window, &MainWindow::StartDiscoveryProcedure, this, [this] { requests << "Discovery"; });
        connect(window, &MainWindow::StartReleaseProcedure, this, [this] { requests << "Release"; });
        connect(window, &MainWindow::ShutdownQueltNetwork, this, [this] { requests << "Shutdown"; });
        // A string-based connection to a signal whose result the window uses. The slot's returned
        // bool is what the window gets, so magicAddress decides the outcome.
        connect(window, SIGNAL(CheckIfCurrentNetworkCardHasTheZqMagicIP()), this, SLOT(AnswerMagicAddress()));
    }

public slots:
    bool AnswerMagicAddress()
    {
        ++magicAddressQuestions;
        return magicAddress;
    }

private:
    void record(const char *name, unsigned short id, const QString &text)
    {
        // trimmed drops the trailing space left by an empty text, so a boot-mode request records
        // "BootMode 40" and not "BootMode 40 ".
        requests << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(id).arg(text).trimmed();
    }
};

class TestMainWindowCommands : public QObject
{
    Q_OBJECT
    MainWindowFixture fixture;
    std::unique_ptr<CommandRecorder> recorder;

    QTableWidget *table() const { return fixture.table(); }
    template <typename T> T *child(const char *name) const { return fixture.child<T>(name); }
    MainWindowUnderTest *window() const { return fixture.window.get(); }

    void add(const TableTestDevice &device) { addDevice(*fixture.registry, device); }
    // Rebuilds the table from the registry after discovery, answering any box with Ok so that
    // modal boxes do not block.
    SeenMessageBox refill()
    {
        return answerMessageBoxes([&] { window()->UpdateFormDeviceTableAfterDeviceDiscovery(0); }, &pressOk);
    }
    // The recorder is destroyed before the fixture stops, because it is connected to the old
    // window. A new recorder is made after start, so it listens to the new window.
    void restart(bool offline)
    {
        recorder.reset();
        fixture.stop();
        fixture.start(offline);
        recorder = std::make_unique<CommandRecorder>(window());
    }
    // Shows the window and waits until it is active; the device-properties handler checks this
    // before opening a form.
    void activateWindow()
    {
        window()->show();
        QApplication::setActiveWindow(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    static void answerYes(QMessageBox *box) { box->button(QMessageBox::Yes)->click(); }
    static void answerNo(QMessageBox *box) { box->button(QMessageBox::No)->click(); }
    // Reads the stored default firmware path, which a successful update request replaces with the
    // chosen file.
    QString storedFirmwarePath() { return AppSettings().ReadSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH); }

private slots:
    void init()
    {
        QVERIFY(fixture.settingsDir.isValid());
        // Each test starts online; the offline tests call restart(true) themselves.
        restart(false);
    }
    void cleanup()
    {
        recorder.reset();
        fixture.stop();
    }

    void discoveryButtonDiscoversThenReleases()
    {
        auto *button = child<QPushButton>("btnDiscoveryQueltDevices");
        auto *cards = child<QListWidget>("listNetworkAdapters");
        // Puts in one green adapter entry so the test can check that discovery resets its
        // background to white.
        cards->clear();
        cards->addItem("eth0  -- 172.20.0.1");
        cards->item(0)->setBackground(Qt::green);

        // The first click starts discovery. The button shows "Detecting..." and is disabled, the
        // progress widgets appear, and the global-parameters button is disabled.
        button->click();
        QCOMPARE(recorder->requests, QStringList{"Discovery"});
        QCOMPARE(button->text(), QStringLiteral("Detecting..."));
        QVERIFY(!button->isEnabled());
        QVERIFY(!child<QProgressBar>("progBarDiscovery")->isHidden());
        QVERIFY(!child<QLabel>("lblDiscoveryingDevices")->isHidden());
        QCOMPARE(cards->item(0)->background().color(), QColor(Qt::white));
        QVERIFY(!child<QPushButton>("btnShowDeviceGlobalParameterForm")->isEnabled());

        // The refill after a device is found ends detection: the button becomes the release button
        // again and the progress bar hides.
        add({1, 20, 16, 20, "Gate", "2.5.0"});
        refill();
        QCOMPARE(button->text(), QStringLiteral("Release Quelt Devices"));
        QVERIFY(button->isEnabled());
        QVERIFY(child<QProgressBar>("progBarDiscovery")->isHidden());

        // The second click releases the devices and empties the table; a third click starts a new
        // discovery.
        button->click();
        QCOMPARE(recorder->requests, (QStringList{"Discovery", "Release"}));
        QCOMPARE(table()->rowCount(), 0);
        QCOMPARE(button->text(), QStringLiteral("Detect Quelt Devices"));
        QVERIFY(button->isEnabled());

        button->click();
        QCOMPARE(recorder->requests, (QStringList{"Discovery", "Release", "Discovery"}));
    }

    void offlineDiscoveryHoldsTheApplyButtonUntilTheRefill()
    {
        restart(true);
        auto *apply = child<QPushButton>("btnOfflineModeApplyAllChanges");
        add({1, 20, 16, 20, "Gate", "2.5.0"});
        child<QPushButton>("btnDiscoveryQueltDevices")->click();
        // Offline discovery keeps the apply button disabled until the refill. After the refill the
        // discovery button offers to clean the list, and a click on it sends a release request and
        // disables apply again.
        QVERIFY(!apply->isEnabled());
        refill();
        QVERIFY(apply->isEnabled());
        QCOMPARE(child<QPushButton>("btnDiscoveryQueltDevices")->text(), QStringLiteral("Clean Devices List"));
        QVERIFY(!child<QPushButton>("btnShowDeviceGlobalParameterForm")->isEnabled());
        child<QPushButton>("btnDiscoveryQueltDevices")->click();
        QVERIFY(!apply->isEnabled());
        QCOMPARE(recorder->requests, (QStringList{"Discovery", "Release"}));
    }

    void editPropertiesAsksForTheRowsModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware"); // current for the model
        QTest::addColumn<QString>("request");
        QTest::newRow("door panel") << 16 << "2.5.0" << "OutdoorPanel";
        QTest::newRow("video intercom") << 17 << "2.1.0" << "Intercom";
        QTest::newRow("audio intercom") << 22 << "1.2.0" << "Intercom";
        QTest::newRow("I/O module") << 20 << "1.2.0" << "IoModule";
        QTest::newRow("IP interface") << 23 << "1.0.0" << "IpInterface";
    }
    void editPropertiesAsksForTheRowsModel()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(QString, request);
        // Three devices of the same model. Each has a device id and a fourth field that the
        // requests show as the last part of 10.0.0.x. The first field is what rowOf looks rows up
        // by.
        add({1, 300, quint16(model), 31, "First", firmware});
        add({2, 301, quint16(model), 32, "Second", firmware});
        add({3, 302, quint16(model), 33, "Third", firmware});
        refill();
        // Rows are clicked in the order 2, 1, 3. The recorded order 301, 300, 302 shows that each
        // request follows the clicked row, not the table order.
        for (unsigned char tail : {2, 1, 3}) {
            QPushButton *button = fixture.settingsButton(rowOf(table(), tail));
            QCOMPARE(button->text(), QStringLiteral("Edit Properties"));
            button->click();
        }
        QCOMPARE(recorder->requests, (QStringList{request + " 301 10.0.0.32", request + " 300 10.0.0.31",
                                                  request + " 302 10.0.0.33"}));
    }

    void deviceRequestOpensItsDialogOnlyWhenAllowed_data()
    {
        QTest::addColumn<QString>("accept");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("deviceId");
        QTest::addColumn<QString>("debugLine");
        QTest::addColumn<QStringList>("requests");
        const QString refused = "MainWindow::OnViewDevicePropertiesWindow Sorry, but now I can't accept connections "
                                "from Quelt devices!!";
        const QString busy = "MainWindow::OnViewDevicePropertiesWindow A window is already opened (or the mainwindow "
                             "is not focused), I can't show another window!!";
        const QString firmware = "MainWindow::OnViewDevicePropertiesWindow The configuration window cannot be opened: "
                                 "the device's firmware is too old or too new";
        QTest::newRow("door panel") << "1" << true << 20 << "" << QStringList{"OutdoorPanel 20 10.0.0.20"};
        QTest::newRow("audio intercom") << "1" << true << 3 << "" << QStringList{"Intercom 3 10.0.0.3"};
        QTest::newRow("video intercom") << "1" << true << 7 << "" << QStringList{"Intercom 7 10.0.0.7"};
        QTest::newRow("previous firmware") << "1" << true << 5 << "" << QStringList{"OutdoorPanel 5 10.0.0.5"};
        // Device id 65535 opens nothing and logs no expected line.
        QTest::newRow("not initialised") << "1" << true << 65535 << "" << QStringList();
        QTest::newRow("setting true") << "true" << true << 20 << refused << QStringList();
        QTest::newRow("setting empty") << "" << true << 20 << refused << QStringList();
        QTest::newRow("setting 0") << "0" << true << 20 << refused << QStringList();
        QTest::newRow("window not active") << "1" << false << 20 << busy << QStringList();
        QTest::newRow("unknown device") << "1" << true << 77 << "ERROR IN MainWindow::OnViewDevicePropertiesWindow"
                                        << QStringList();
        QTest::newRow("old firmware") << "1" << true << 30 << firmware << QStringList();
        QTest::newRow("newer firmware") << "1" << true << 31 << firmware << QStringList();
    }
    void deviceRequestOpensItsDialogOnlyWhenAllowed()
    {
        QFETCH(QString, accept);
        QFETCH(bool, active);
        QFETCH(int, deviceId);
        QFETCH(QString, debugLine);
        QFETCH(QStringList, requests);
        // The mixed site supplies the ids used by the accepted rows. The two added devices, with
        // firmware 0.9.0 and 2.6.0, give the refused old and newer firmware cases.
        addMixedSite(*fixture.registry);
        add({1, 30, 16, 30, "Old", "0.9.0"});
        add({2, 31, 16, 31, "New", "2.6.0"});
        AppSettings().WriteSetting(APP_SETTING__ACCEPT_CONNECTIONS_FROM_DEVICES, accept);

        // When the row says the window is not active, this separate widget takes the focus, and
        // the handler refuses with its busy line.
        QWidget dialog; // an options dialog with the focus
        activateWindow();
        if (!active) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
        }
        // Each expected debug line is declared before the call, so the test treats it as expected
        // output.
        if (!debugLine.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));
        // The unknown id 77 also logs a lookup error from the registry, which must be declared
        // too.
        if (deviceId == 77)
            QTest::ignoreMessage(QtDebugMsg, "ERROR IN QueltDevices::GetDeviceType (Device ID not Found)");
        window()->OnViewDevicePropertiesWindow(ushort(deviceId), 0);
        QCOMPARE(recorder->requests, requests);
    }

    void globalParameters()
    {
        add({1, 20, 16, 20, "Gate", "2.5.0"});
        refill();
        // The global-parameters action sends one request once the table has a device.
        fixture.action("actionEdit_Devices_Global_Parameters")->trigger();
        QCOMPARE(recorder->requests, QStringList{"GlobalParams"});
    }

    void globalParametersRefusedOffline()
    {
        restart(true);
        const SeenMessageBox seen =
            answerMessageBoxes([&] { window()->on_btnShowDeviceGlobalParameterForm_clicked(); }, &pressOk);
        // The offline message here begins with a lowercase "this", unlike the cloud test's offline
        // message; the comparison is exact.
        QCOMPARE(seen.texts, QStringList{"this feature is not available while in OFFLINE MODE, please disable offline "
                                         "mode in application preferences and try again"});
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.title, QStringLiteral("Quelt Cordane"));
        QVERIFY(recorder->requests.isEmpty());
    }

    void firmwareUpdateFromTheRow_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("magicAddress");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("requests");
        const QString question = "The device will be put in firmware update mode, are you sure to continue?";
        // Shown instead of the plain question when Shift alone skips the file choice: the device
        // is only put in update mode and the program closes.
        const QString closing = "The device will be put in firmware update mode, and this program will be closed, "
                                "are you sure to continue?";
        const QString tgz = "Quelt Update Files (*.tgz)";
        const QString zqfw = "Quelt Update Files (*.zqfw; *.hex)";
        const int shift = int(Qt::ShiftModifier);
        // The Kenu (24) and Kebo (27) rows use the .tgz filter and the RPI update request. They
        // are never asked about the network card address, so false passes for them.
        QTest::newRow("Kenu") << 24 << 0 << false << "/fw/kenu.tgz" << "yes" << QStringList{question} << tgz
                              << QStringList{"UpdateRPI 40 /fw/kenu.tgz"};
        QTest::newRow("Kenu with Shift") << 24 << shift << false << "/fw/kenu.tgz" << "yes" << QStringList{question}
                                         << tgz << QStringList{"UpdateRPI 40 /fw/kenu.tgz"};
        QTest::newRow("Kebo answered No") << 27 << 0 << true << "/fw/kebo.tgz" << "no" << QStringList{question} << tgz
                                          << QStringList();
        QTest::newRow("Kenu cancelled") << 24 << 0 << true << "" << "" << QStringList() << tgz << QStringList();
        QTest::newRow("Pado") << 16 << 0 << true << "/fw/pado.zqfw" << "yes" << QStringList{question} << zqfw
                              << QStringList{"Update 40 /fw/pado.zqfw"};
        // Shift with Ctrl is not Shift alone, so this row takes the normal file path, address
        // question included.
        QTest::newRow("Pado with Shift and Ctrl") << 16 << int(Qt::ShiftModifier | Qt::ControlModifier) << true
                                                  << "/fw/pado.hex" << "yes" << QStringList{question} << zqfw
                                                  << QStringList{"Update 40 /fw/pado.hex"};
        QTest::newRow("Pado answered No") << 16 << 0 << true << "/fw/pado.zqfw" << "no" << QStringList{question}
                                          << zqfw << QStringList();
        QTest::newRow("Pado cancelled") << 16 << 0 << true << "" << "" << QStringList() << zqfw << QStringList();
        // Without the address, a Pado row stops at the information box: no file is asked for, so
        // the filter is empty, and no request is sent.
        QTest::newRow("Pado without the address")
            << 16 << 0 << false << "/fw/pado.zqfw" << "" << QStringList{"The IP address of the PC's network card must "
                                                                        "be set to 172.20.0.1 for device firmware updates"}
            << "" << QStringList();
        QTest::newRow("Pado with Shift, No") << 16 << shift << false << "" << "no" << QStringList{closing} << ""
                                             << QStringList();
        // Shift alone with Yes sends a boot-mode request and then a shutdown, and the window
        // hides.
        QTest::newRow("Pado with Shift, Yes") << 16 << shift << false << "" << "yes" << QStringList{closing} << ""
                                              << QStringList{"BootMode 40", "Shutdown"};
    }
    void firmwareUpdateFromTheRow()
    {
        QFETCH(int, model);
        QFETCH(int, modifiers);
        QFETCH(bool, magicAddress);
        QFETCH(QString, chosen);
        QFETCH(QString, answer);
        QFETCH(QStringList, messages);
        QFETCH(QString, filter);
        QFETCH(QStringList, requests);
        add({1, 40, quint16(model), 40, "Updated", "0.9.0"});
        add({2, 41, 20, 41, "Other", "1.2.0"});
        // The stored path is where the file question should start, and it must stay unchanged
        // unless an update request is sent.
        AppSettings().WriteSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH, "/fw/last.zqfw");
        refill();
        window()->show();
        // Sets the file the window's file question returns and the keyboard modifiers the window
        // reads as held.
        window()->chosenFile = chosen;
        window()->heldModifiers = Qt::KeyboardModifiers(modifiers);
        recorder->magicAddress = magicAddress;

        const int row = rowOf(table(), 1);
        const auto run = [&] {
            // The row button reads "Update" only when the device's firmware is older than current;
            // otherwise the handler is called directly for that row.
            if (QPushButton *button = fixture.settingsButton(row); button && button->text() == "Update")
                button->click();
            else
                window()->OnBtnUpdateDeviceFirmwarePressed(row); // a Kebo always has current firmware
        };
        // Yes/No boxes get the row's answer; any other box is answered with Ok.
        const SeenMessageBox seen = answerMessageBoxes(run, [&](QMessageBox *box) {
            if (box->button(QMessageBox::Yes))
                answer == "yes" ? answerYes(box) : answerNo(box);
            else
                pressOk(box);
        });
        QCOMPARE(seen.texts, messages);
        QCOMPARE(recorder->requests, requests);
        // Each file question records its starting path and filter, so rows without a file choice
        // expect none recorded.
        QCOMPARE(window()->fileQuestions,
                 filter.isEmpty() ? QStringList() : (QStringList{"/fw/last.zqfw", filter}));
        // startsWith("Update") matches both "Update" and "UpdateRPI". Only those requests store
        // the chosen file as the new default path.
        const bool updated = !requests.isEmpty() && requests.first().startsWith("Update");
        QCOMPARE(storedFirmwarePath(), updated ? chosen : QStringLiteral("/fw/last.zqfw"));
        // Expects one address question for Pado rows other than Shift alone. For example, Shift
        // with Ctrl gives 1, and Kenu gives 0.
        QCOMPARE(recorder->magicAddressQuestions, (model == 24 || model == 27 || modifiers == Qt::ShiftModifier) ? 0 : 1);
        QCOMPARE(window()->isVisible(), !requests.contains("Shutdown"));
    }

    void resetAllDevicesAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void resetAllDevicesAsksFirst()
    {
        QFETCH(bool, yes);
        window()->show();
        // The reset is sent only when the warning is answered Yes.
        const SeenMessageBox seen = answerMessageBoxes([&] { window()->OnActionResetAllDevicesTriggered(); },
                                                       yes ? &answerYes : &answerNo);
        QCOMPARE(seen.texts,
                 QStringList{"Are you sure to reset all devices to factory settings? (All the settings will be lost)"});
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(recorder->requests, yes ? QStringList{"ResetAll"} : QStringList());
    }

    void offlineApplyDisablesTheWindowUntilItsResult_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("success") << true << "Devices correctly updated with the new settings"
                                 << int(QMessageBox::Information);
        QTest::newRow("failure") << false << "An error has occurred while updating the device settings, please try again"
                                 << int(QMessageBox::Critical);
    }
    void offlineApplyDisablesTheWindowUntilItsResult()
    {
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(int, icon);
        restart(true);
        add({1, 20, 16, 20, "Gate", "2.5.0"});
        refill();
        window()->show();
        auto *status = child<QLabel>("lblStatus");
        // The apply click sends one request, disables the whole window and shows "UPDATING..." in
        // the status label until the result arrives.
        child<QPushButton>("btnOfflineModeApplyAllChanges")->click();
        QCOMPARE(recorder->requests, QStringList{"OfflineApply"});
        QVERIFY(!window()->isEnabled());
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("UPDATING..."));

        bool answerable = false; // the window is still disabled while its result is shown
        const SeenMessageBox seen = answerMessageBoxes(
            [&] { window()->OnApplyAllChangesToDevices__InOfflineMode__Esit(ok); },
            [&](QMessageBox *box) {
                // Records whether the result box and its Ok button accept input while the window
                // is still disabled; the box must be usable.
                answerable = box->isEnabled() && box->button(QMessageBox::Ok)->isEnabled();
                pressOk(box);
            });
        QVERIFY(answerable);
        QCOMPARE(seen.texts, QStringList{message});
        QCOMPARE(int(seen.icon), icon);
        // After the result box closes, the window is enabled again and the status label is hidden
        // and emptied.
        QVERIFY(window()->isEnabled());
        QVERIFY(status->isHidden());
        QVERIFY(status->text().isEmpty());
    }
};

CORDANE_TEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindow_commands.moc"
