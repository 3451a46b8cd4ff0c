/*
 * Tests the main window's device table: how a refill after discovery sorts, fills, colours and
 * locks its rows and switches the commands, how typed cells are checked before a parameter change
 * is emitted, and how row refreshes and rollbacks act on the table. Each slot gets a fresh window
 * from the fixture in init and stops it in cleanup, so no slot sees another slot's rows or
 * settings. A slot adds devices to the fixture's registry and then calls refill, so the table
 * mirrors them. Typed edits go through type, and the message boxes they raise are answered with OK
 * and returned for comparison. Accepted edits are seen through a QSignalSpy on DeviceParamChanged;
 * refused ones leave the cell at its former text.
 */
#include <QtTest>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>

#include "TaskbarButton.h"
#include "TaskbarProgress.h"
#include "mainwindow_test_support.h"
#include "messagebox_watcher.h"
#include "TestRegistry.h"

using namespace MainWindowTestSupport;


// Each private slot runs as one test case, framed by init and cleanup; the data slots ending in
// _data feed the slot of the same name once per row.
class TestMainWindowTable : public QObject
{
    Q_OBJECT
    MainWindowFixture fixture;

    // Thin forwards to the fixture, so the slots read as table checks and not fixture plumbing.
    QTableWidget *table() const { return fixture.table(); }
    QAction *action(const char *name) const { return fixture.action(name); }
    template <typename T> T *child(const char *name) const { return fixture.child<T>(name); }

    // Devices only reach the table through the registry, so a slot must add before it calls
    // refill, and a device added later stays off the table until the next refill.
    void add(const TableTestDevice &device) { addDevice(*fixture.registry, device); }

    // Refills the table as after a discovery on the card of the given index; answers every message.
    SeenMessageBox refill(int cardIndex = 0)
    {
        // The card index chooses which entry of listNetworkAdapters the refill marks;
        // refillSortsFillsAndColoursTheRows passes 1 and expects that entry green and entry 0 left
        // without a brush.
        return answerMessageBoxes([&] { fixture.window->UpdateFormDeviceTableAfterDeviceDiscovery(cardIndex); },
                                  &pressOk);
    }
    // Types a text into a cell as the installer would; answers every message.
    SeenMessageBox type(int row, int column, const QString &text)
    {
        // The item must exist, so this is only valid on rows and columns a refill created; setting
        // the text runs the window's own check of the edited cell, which is what the typed tests
        // observe.
        return answerMessageBoxes([&] { table()->item(row, column)->setText(text); }, &pressOk);
    }
    QString cell(int row, int column) const { return table()->item(row, column)->text(); }
    QColor background(int row, int column) const
    {
        // This compares only the brush colour, so slots that must tell "no colour set" apart check
        // background().style() against Qt::NoBrush instead.
        return table()->item(row, column)->background().color();
    }
    // The flag test yields a bool, so the result can be compared with an expected true or false.
    bool editable(int row, int column) const { return table()->item(row, column)->flags() & Qt::ItemIsEditable; }

    // A typed change of the small site's device 1 and the value its cell held before.
    static void addEditedCellRows()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("old");
        QTest::newRow("ID") << 0 << "30" << "20";
        QTest::newRow("IP") << 1 << "10.0.0.30" << "192.168.1.20";
        QTest::newRow("description") << 3 << "Lobby" << "Gate";
    }

    // A small consistent site: two door panels, one I/O module.
    void addSmallSite()
    {
        add({1, 20, 16, 20, "Gate", "2.5.0"});
        add({2, 5, 16, 5, "Door", "2.4.0"});
        add({3, 9, 20, 9, "Relays", "1.2.0"});
    }

private slots:
    void init()
    {
        // The fixture keeps its settings in this directory, so a directory that failed to be
        // created would leave the window's settings undefined.
        QVERIFY(fixture.settingsDir.isValid());
        // false starts the window online; offlineModeRefusesTypedChanges restarts it with true to
        // get offline mode.
        fixture.start(false);
    }
    // Stopping here lets the next slot start from an empty registry and a new window.
    void cleanup() { fixture.stop(); }

    void emptyDiscoveryShowsTheInformation()
    {
        // The busy state is started first so the test can show that an empty refill ends it: the
        // bar is hidden and the discovery button enabled again.
        fixture.window->StartDiscoveryBusyBar();
        const SeenMessageBox seen = refill();
        QCOMPARE(seen.texts, QStringList{"No devices detected, try changing the network settings in application preferences"});
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(table()->rowCount(), 0);
        auto *discovery = child<QPushButton>("btnDiscoveryQueltDevices");
        QCOMPARE(discovery->text(), QStringLiteral("Detect Quelt Devices"));
        QVERIFY(discovery->isEnabled());
        QVERIFY(child<QProgressBar>("progBarDiscovery")->isHidden());
        TaskbarProgress *progress = fixture.window->findChild<TaskbarButton *>()->progress();
        // The taskbar progress stays visible with the maximum the refill leaves it at.
        QCOMPARE(progress->maximum(), 2);
        QVERIFY(progress->isVisible());

        // Nothing listed: the button discovers again.
        QSignalSpy discoveries(fixture.window.get(), &MainWindow::StartDiscoveryProcedure);
        // With no rows the button still reads Detect, so a click starts a new discovery, counted
        // once by the spy.
        discovery->click();
        QCOMPARE(discoveries.count(), 1);
    }

    void refillSortsFillsAndColoursTheRows()
    {
        auto *cards = child<QListWidget>("listNetworkAdapters");
        cards->clear();
        cards->addItems({"eth0  -- 10.1.1.1", "eth1  -- 172.20.0.1"});
        addMixedSite(*fixture.registry);

        // Refilling on card 1 must raise no message for this site.
        const SeenMessageBox seen = refill(1);
        QVERIFY(!seen.shown());
        QCOMPARE(table()->rowCount(), 7);
        QCOMPARE(child<QLabel>("lblDetectedDevicesNumber")->text(), QStringLiteral("7"));
        QCOMPARE(child<QPushButton>("btnDiscoveryQueltDevices")->text(), QStringLiteral("Release Quelt Devices"));
        QCOMPARE(cards->item(1)->background().color(), QColor(Qt::green));
        QVERIFY(cards->item(0)->background().style() == Qt::NoBrush);

        // The expected order is the one the refill produces, neither ascending by ID nor
        // alphabetical by type; the device not yet initialised comes last with "-" as its ID.
        const QStringList ids = {"5", "20", "3", "7", "9", "11", "-"};
        const QStringList types = {"ZQ Pado", "ZQ Pado", "ZQ Corv", "ZQ Mesk", "ZQ Bilo", "ZQ Tarm", "VIDEO DOOR PANEL"};
        // One colour per initialised row; the two rows of the same type share a colour, so the
        // colour follows the type.
        const QColor colours[] = {QColor(253, 166, 102), QColor(253, 166, 102), QColor(99, 160, 5),
                                  QColor(255, 255, 138), QColor(153, 230, 255), QColor(231, 186, 228)};
        for (int row = 0; row < 7; ++row) {
            QCOMPARE(cell(row, 0), ids[row]);
            QCOMPARE(cell(row, 4), types[row]);
        }
        QCOMPARE(cell(0, 1), QStringLiteral("192.168.1.5"));
        QCOMPARE(cell(0, 2), QStringLiteral("00:1A:FF:01:02:11"));
        QCOMPARE(cell(0, 3), QStringLiteral("Door"));
        QCOMPARE(cell(0, 5), QStringLiteral("2.4.0"));
        // Every cell of an initialised row is centred and selectable, and only the ID, IP and
        // description columns (0, 1 and 3) can be edited.
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                QCOMPARE(background(row, column), colours[row]);
                QCOMPARE(table()->item(row, column)->textAlignment(), int(Qt::AlignCenter));
                QCOMPARE(editable(row, column), column == 0 || column == 1 || column == 3);
                QVERIFY(table()->item(row, column)->flags() & Qt::ItemIsSelectable);
            }
            // Column 6 holds no item, only a cell widget: the Edit Properties button checked next.
            QVERIFY(!table()->item(row, 6));
            QPushButton *button = fixture.settingsButton(row);
            QVERIFY(button);
            QCOMPARE(button->text(), QStringLiteral("Edit Properties"));
            QVERIFY(button->isEnabled());
        }

        // The device not yet initialised: last, red, neither selectable nor editable, no button.
        const QStringList notInitialised = {"-", "0.0.0.0", "00:1A:FF:01:02:16", "DEVICE NOT YET INITIALIZED",
                                            "VIDEO DOOR PANEL", "2.5.0", ""};
        // The uninitialised row shows fixed texts, and its last column has an item with an empty
        // text instead of a button.
        for (int column = 0; column < 7; ++column) {
            QCOMPARE(cell(6, column), notInitialised[column]);
            QCOMPARE(background(6, column), QColor(Qt::red));
            // Comparing the whole flag set with ItemIsEnabled proves the row is neither selectable
            // nor editable.
            QCOMPARE(table()->item(6, column)->flags(), Qt::ItemIsEnabled);
        }
        QVERIFY(!table()->cellWidget(6, 6));

        // These site commands and the restore menu turn on as soon as the table holds devices
        // without duplicates or old firmware.
        for (const char *name : {"actionCopy_Setting", "actionCreateSystemBackup", "actionCreate_Site_Report_Pdf",
                                 "actionReplaceDevice", "actionUpdateOneOrMoreDevices",
                                 "actionReset_One_Or_More_Device_To_Factory_Settings"})
            QVERIFY2(action(name)->isEnabled(), name);
        QVERIFY(child<QMenu>("menuRestoreSystemBackup")->menuAction()->isEnabled());
        QVERIFY(child<QPushButton>("btnShowDeviceGlobalParameterForm")->isEnabled());
        // A device not yet initialised keeps the cloud and global-parameter commands off.
        for (const char *name : {"actionLoginLogout_Quelt_Cloud", "actionLink_Devices_To_Quelt_Cloud",
                                 "actionUnlink_Devices_From_Quelt_Cloud", "actionEdit_Devices_Global_Parameters"})
            QVERIFY2(!action(name)->isEnabled(), name);
    }

    void cloudCommandsFollowAConsistentSite()
    {
        // Without an uninitialised device the site counts as consistent, so the link, unlink and
        // global-parameter commands turn on.
        addSmallSite();
        refill();
        // (The login action is invisible and so never enabled.)
        for (const char *name : {"actionLink_Devices_To_Quelt_Cloud", "actionUnlink_Devices_From_Quelt_Cloud",
                                 "actionEdit_Devices_Global_Parameters"})
            QVERIFY2(action(name)->isEnabled(), name);
    }

    // Each row gives a model and submodel and the type text the table must show; the submodel
    // changes the text only for some models. For model 16, submodels 128 and 254 give the X
    // variant while 127 and 255 do not, and for model 24 a submodel of 200 leaves the text plain.
    void typeTexts_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("submodel");
        QTest::addColumn<QString>("text");
        QTest::newRow("Pado") << 16 << 127 << "ZQ Pado";
        QTest::newRow("PadoX 128") << 16 << 128 << "ZQ PadoX";
        QTest::newRow("PadoX 254") << 16 << 254 << "ZQ PadoX";
        QTest::newRow("Pado 255") << 16 << 255 << "ZQ Pado";
        QTest::newRow("PemoV") << 18 << 0 << "ZQ PemoV";
        QTest::newRow("PemoRV") << 18 << 1 << "ZQ PemoRV";
        QTest::newRow("Pemo 2") << 18 << 2 << "ZQ PemoV";
        QTest::newRow("PafeX") << 25 << 200 << "ZQ PafeX";
        QTest::newRow("Pafe") << 25 << 3 << "ZQ Pafe";
        QTest::newRow("PavaX") << 28 << 128 << "ZQ PavaX";
        QTest::newRow("Kenu 200") << 24 << 200 << "ZQ Kenu";
    }
    void typeTexts()
    {
        QFETCH(int, model);
        QFETCH(int, submodel);
        QFETCH(QString, text);
        // The third field is the model and the seventh the submodel, cast to the widths the device
        // record takes.
        add({1, 12, quint16(model), 12, "Any", "1.0.0", quint8(submodel)});
        refill();
        QCOMPARE(cell(0, 4), text);
    }

    void duplicatedIdsAreMarkedAndBlockTheSite()
    {
        // Devices 1 and 2 share ID 40000 while device 3's ID 7 is unique.
        add({1, 40000, 16, 20, "Gate", "2.5.0"});
        add({2, 40000, 20, 21, "Relays", "1.2.0"});
        add({3, 7, 22, 22, "Audio", "1.2.0"});
        const SeenMessageBox seen = refill();
        // One warning covers every duplicate found by the refill.
        QCOMPARE(seen.texts, QStringList{"There are two or more devices with the same ID and/or IP and/or Description, "
                                         "please change these values, release the devices and repeat the discovery "
                                         "procedure"});
        QCOMPARE(seen.icon, QMessageBox::Warning);

        // Rows are looked up by device, since the refill reorders them.
        const int first = rowOf(table(), 1);
        const int second = rowOf(table(), 2);
        const int unique = rowOf(table(), 3);
        // On a duplicate row only the ID cell stays editable, so the installer can fix it there;
        // the IP cell is locked and left without a brush.
        for (int row : {first, second}) {
            QCOMPARE(background(row, 0), QColor(Qt::red));
            QVERIFY(editable(row, 0));
            QVERIFY(!editable(row, 1));
            QCOMPARE(table()->item(row, 1)->background().style(), Qt::NoBrush);
        }
        QCOMPARE(table()->item(unique, 0)->background().style(), Qt::NoBrush);
        QVERIFY(!editable(unique, 0));
        // While duplicates exist every row's settings button is blank and disabled, and the site
        // commands below all stay off.
        for (int row = 0; row < 3; ++row) {
            QPushButton *button = fixture.settingsButton(row);
            QVERIFY(button);
            QVERIFY(button->text().isEmpty());
            QVERIFY(!button->isEnabled());
        }
        for (const char *name : {"actionCopy_Setting", "actionCreateSystemBackup", "actionCreate_Site_Report_Pdf",
                                 "actionReplaceDevice", "actionUpdateOneOrMoreDevices",
                                 "actionReset_One_Or_More_Device_To_Factory_Settings", "actionLoginLogout_Quelt_Cloud",
                                 "actionLink_Devices_To_Quelt_Cloud", "actionEdit_Devices_Global_Parameters"})
            QVERIFY2(!action(name)->isEnabled(), name);
        QVERIFY(!child<QMenu>("menuRestoreSystemBackup")->menuAction()->isEnabled());
    }

    void oldFirmwareOffersOnlyItsUpdate()
    {
        // Firmware 0.9.0 counts as old here, while 2.5.0 does not.
        add({1, 20, 16, 20, "Gate", "0.9.0"});
        add({2, 5, 16, 5, "Door", "2.5.0"});
        const SeenMessageBox seen = refill();
        QCOMPARE(seen.texts, QStringList{"One or more devices have old firmware, please update the firmware before continuing"});

        const int old = rowOf(table(), 1);
        const int current = rowOf(table(), 2);
        // Only the old device gets an enabled Update button; the current one gets a blank,
        // disabled button.
        QCOMPARE(fixture.settingsButton(old)->text(), QStringLiteral("Update"));
        QVERIFY(fixture.settingsButton(old)->isEnabled());
        QVERIFY(fixture.settingsButton(current)->text().isEmpty());
        QVERIFY(!fixture.settingsButton(current)->isEnabled());
        // Old firmware locks every cell of every row, not only the old device's row.
        for (int row : {old, current})
            for (int column = 0; column < 6; ++column)
                QVERIFY(!editable(row, column));
        // Updating and restoring stay possible, while copying settings and factory reset are
        // blocked until the firmware is updated.
        QVERIFY(action("actionUpdateOneOrMoreDevices")->isEnabled());
        QVERIFY(child<QMenu>("menuRestoreSystemBackup")->menuAction()->isEnabled());
        QVERIFY(!action("actionCopy_Setting")->isEnabled());
        QVERIFY(!action("actionReset_One_Or_More_Device_To_Factory_Settings")->isEnabled());
    }

    void newerFirmwareLeavesTheSettingsCellEmpty()
    {
        // A firmware newer than the others raises no message and leaves column 6 with neither a
        // button nor an item.
        add({1, 20, 16, 20, "Gate", "2.6.0"});
        const SeenMessageBox seen = refill();
        QVERIFY(!seen.shown());
        QVERIFY(!table()->cellWidget(0, 6));
        QVERIFY(!table()->item(0, 6));
    }

    void typedIds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Every row either names the refusal message and sends nothing, or sends the parsed ID
        // with no message.
        QTest::addColumn<int>("sent"); // -1: nothing sent
        // 1 and 65531 are refused while 2 and 65530 pass, so the accepted range is 2 to 65530.
        QTest::newRow("1") << "1" << "Uncorrect Device ID" << -1;
        QTest::newRow("65531") << "65531" << "Uncorrect Device ID" << -1;
        QTest::newRow("100000") << "100000" << "Uncorrect Device ID" << -1;
        QTest::newRow("12a") << "12a" << "Uncorrect Device ID" << -1;
        QTest::newRow("empty") << "" << "Uncorrect Device ID" << -1;
        // A leading blank is refused rather than trimmed.
        QTest::newRow("blank") << " 30" << "Uncorrect Device ID" << -1;
        QTest::newRow("2") << "2" << "" << 2;
        QTest::newRow("65530") << "65530" << "" << 65530;
        QTest::newRow("used") << "9" << "Device ID already used" << -1;
        // Leading zeros are stripped before the duplicate check: "0009" collides with device 3's
        // ID 9, while "0100" is sent as 100.
        QTest::newRow("used, leading zeros") << "0009" << "Device ID already used" << -1;
        QTest::newRow("leading zeros") << "0100" << "" << 100;
    }
    void typedIds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, sent);
        addSmallSite();
        refill();
        // The spy is created after the refill, so it counts only the typed edit.
        QSignalSpy changes(fixture.window.get(), &MainWindow::DeviceParamChanged);
        const int row = rowOf(table(), 1);
        const SeenMessageBox seen = type(row, 0, typed);
        QCOMPARE(seen.texts, message.isEmpty() ? QStringList() : QStringList{message});
        if (sent < 0) {
            QCOMPARE(changes.count(), 0);
            // A refused ID puts the cell back to device 1's former ID.
            QCOMPARE(cell(row, 0), QStringLiteral("20"));
            // A duplicate is reported as information, a malformed ID as a warning.
            QCOMPARE(seen.icon, message == "Device ID already used" ? QMessageBox::Information : QMessageBox::Warning);
            return;
        }
        QCOMPARE(changes.count(), 1);
        const QList<QVariant> arguments = changes.first();
        // The arguments are the device's MAC, its ID (for an ID edit already the new one), the
        // edited column, and the value wrapped in a QVariant.
        QCOMPARE(arguments[0].toString(), macOf(1));
        QCOMPARE(arguments[1].value<unsigned short>(), ushort(sent));
        QCOMPARE(arguments[2].value<unsigned short>(), ushort(0));
        const QVariant value = arguments[3].value<QVariant>();
        // The value must travel as an unsigned short, not an int, so the receiver can read it as
        // that type.
        QCOMPARE(value.userType(), int(QMetaType::UShort));
        QCOMPARE(value.value<unsigned short>(), ushort(sent));
    }

    void typedAddresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("sent");
        // A part above 254 and a multicast address are refused as malformed.
        QTest::newRow("not an address") << "192.168.1" << "Uncorrect Device IP" << QByteArray();
        QTest::newRow("part above 254") << "192.168.1.255" << "Uncorrect Device IP" << QByteArray();
        QTest::newRow("multicast") << "224.0.0.7" << "Uncorrect Device IP" << QByteArray();
        // Typing device 3's address is refused as already used.
        QTest::newRow("used") << "192.168.1.9" << "Device IP already used" << QByteArray();
        // Leading zeros make an address malformed, so this row gets the malformed message before
        // any duplicate check, as does the free address written with leading zeros.
        QTest::newRow("used, leading zeros") << "192.168.001.009" << "Uncorrect Device IP" << QByteArray();
        // A free address is sent as a four-byte array.
        QTest::newRow("free") << "10.20.30.40" << "" << QByteArray("\x0a\x14\x1e\x28", 4);
        QTest::newRow("free, leading zeros") << "010.020.030.040" << "Uncorrect Device IP" << QByteArray();
    }
    void typedAddresses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QByteArray, sent);
        addSmallSite();
        refill();
        QSignalSpy changes(fixture.window.get(), &MainWindow::DeviceParamChanged);
        const int row = rowOf(table(), 1);
        const SeenMessageBox seen = type(row, 1, typed);
        QCOMPARE(seen.texts, message.isEmpty() ? QStringList() : QStringList{message});
        if (sent.isEmpty()) {
            QCOMPARE(changes.count(), 0);
            // A refused address puts the cell back to device 1's former IP.
            QCOMPARE(cell(row, 1), QStringLiteral("192.168.1.20"));
            return;
        }
        QCOMPARE(changes.count(), 1);
        // Argument 1 is still device 1's ID, 20, and argument 2 is the IP column, 1.
        QCOMPARE(changes.first()[1].value<unsigned short>(), ushort(20));
        QCOMPARE(changes.first()[2].value<unsigned short>(), ushort(1));
        QCOMPARE(changes.first()[3].value<QVariant>().toByteArray(), sent);
    }

    void typedDescriptions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("shown");
        // Descriptions are limited to 31 characters; forty is 40 characters long, so it is cut to
        // its first 31.
        const QString tooLong = "Device Description too long, it will be trunked (Max lenght is 31)";
        const QString forty = "Main entrance door panel on the north ab";
        QTest::newRow("new") << "Lobby" << QStringList() << "Lobby" << "Lobby";
        QTest::newRow("40 characters") << forty << QStringList{tooLong} << forty.left(31) << forty.left(31);
        QTest::newRow("31 characters") << forty.left(31) << QStringList() << forty.left(31) << forty.left(31);
        // Refused descriptions are sent nowhere and the cell shows device 1's former text, Gate.
        QTest::newRow("empty") << "" << QStringList{"Device Description cannot be empty"} << "" << "Gate";
        QTest::newRow("used") << "Door" << QStringList{"Device Description already used"} << "" << "Gate";
        // A description made only of characters the devices can store passes unchanged.
        QTest::newRow("characters of the devices' code page") << QString::fromUtf8("Tür €1 „Süd“ – …")
                                                              << QStringList()
                                                              << QString::fromUtf8("Tür €1 „Süd“ – …")
                                                              << QString::fromUtf8("Tür €1 „Süd“ – …");
        QTest::newRow("character outside the code page")
            << QString::fromUtf8("Tür Ā1") << QStringList{"Device Description contains characters that the device "
                                                          "cannot store"}
            << "" << "Gate";
        // "Relays" plus 30 x is 36 characters; the cut keeps 31, that is "Relays" plus 25 x, which
        // is both shown and sent after the warning.
        QTest::newRow("cut, then sent") << "Relays" + QString(30, 'x') << QStringList{tooLong} << "Relays"
                                                                                            + QString(25, 'x')
                                             << "Relays" + QString(25, 'x');
    }
    void typedDescriptions()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, sent);
        QFETCH(QString, shown);
        addSmallSite();
        refill();
        QSignalSpy changes(fixture.window.get(), &MainWindow::DeviceParamChanged);
        const int row = rowOf(table(), 1);
        const SeenMessageBox seen = type(row, 3, typed);
        QCOMPARE(seen.texts, messages);
        QCOMPARE(cell(row, 3), shown);
        // One emission for an accepted or cut text, none for a refused one.
        QCOMPARE(changes.count(), sent.isEmpty() ? 0 : 1);
        if (!sent.isEmpty()) {
            // Argument 2 is the description column, 3.
            QCOMPARE(changes.first()[2].value<unsigned short>(), ushort(3));
            QCOMPARE(changes.first()[3].value<QVariant>().toString(), sent);
        }
    }

    // A second edit must not change what the first one sent, though the engine's thread reads
    // the values only later.
    void typedValuesTravelByValue()
    {
        addSmallSite();
        refill();
        // The engine object lives on a thread not yet started, so the connection below is queued
        // and each emission waits in the engine's event queue with copies of its arguments.
        QThread engineThread;
        QObject engine;
        engine.moveToThread(&engineThread);
        // received is filled from the engine's thread and read by the test, so every access holds
        // receivedLock.
        QList<QVariant> received;
        QMutex receivedLock;
        connect(fixture.window.get(), &MainWindow::DeviceParamChanged, &engine,
                [&](QString, unsigned short, unsigned short, QVariant value) {
                    QMutexLocker locker(&receivedLock);
                    received << value;
                });

        const int row = rowOf(table(), 1);
        // Two descriptions and two addresses are typed in turn; each later edit must leave the
        // earlier queued value as it was.
        type(row, 3, "Lobby");
        type(row, 3, "Cellar");
        type(row, 1, "10.0.0.30");
        type(row, 1, "10.0.0.31");
        engineThread.start(); // the queued edits are delivered only now
        const auto receivedCount = [&] {
            QMutexLocker locker(&receivedLock);
            return received.size();
        };
        // Waits up to 30 seconds for all four queued deliveries.
        QTRY_COMPARE_WITH_TIMEOUT(receivedCount(), 4, 30000);
        // The thread is stopped and joined before received is read without the lock.
        engineThread.quit();
        engineThread.wait();
        QCOMPARE(received[0].toString(), QStringLiteral("Lobby"));
        QCOMPARE(received[1].toString(), QStringLiteral("Cellar"));
        // The addresses arrive as byte arrays in typing order.
        QCOMPARE(received[2].toByteArray(), QByteArray("\x0a\x00\x00\x1e", 4));
        QCOMPARE(received[3].toByteArray(), QByteArray("\x0a\x00\x00\x1f", 4));
    }

    void offlineModeRefusesTypedChanges_data() { addEditedCellRows(); }
    void offlineModeRefusesTypedChanges()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, old);
        // The window is restarted offline, so the registry is refilled after the restart.
        fixture.stop();
        fixture.start(true);
        addSmallSite();
        refill();
        // Offline the discovery button reads Clean Devices List.
        QCOMPARE(child<QPushButton>("btnDiscoveryQueltDevices")->text(), QStringLiteral("Clean Devices List"));
        QSignalSpy changes(fixture.window.get(), &MainWindow::DeviceParamChanged);
        const int row = rowOf(table(), 1);
        const SeenMessageBox seen = type(row, column, typed);
        // Every editable column is refused offline with the same information box, the cell is put
        // back, and nothing is sent.
        QCOMPARE(seen.texts, QStringList{"Device settings cannot be changed from here while in OFFLINE MODE, please "
                                         "open the device property window instead"});
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(cell(row, column), old);
        QCOMPARE(changes.count(), 0);
    }

    void fixingADuplicateClearsItsMarks()
    {
        // Devices 1 and 2 share ID 7; device 3 has a unique ID.
        add({1, 7, 16, 20, "Gate", "2.5.0"});
        add({2, 7, 20, 21, "Relays", "1.2.0"});
        add({3, 8, 22, 22, "Audio", "1.2.0"});
        refill();
        QSignalSpy changes(fixture.window.get(), &MainWindow::DeviceParamChanged);
        const int edited = rowOf(table(), 1);
        const int other = rowOf(table(), 2);
        // "0011" is accepted as 11, which no other device uses, so no message is raised.
        const SeenMessageBox seen = type(edited, 0, "0011");
        QVERIFY(!seen.shown());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first()[1].value<unsigned short>(), ushort(11));
        // Fixing one duplicate clears the marks on both rows: the ID cells turn white, not
        // brushless, and are locked again.
        for (int row : {edited, other}) {
            QCOMPARE(background(row, 0), QColor(Qt::white));
            QVERIFY(!editable(row, 0));
        }
        // The unique row was never marked and stays without a brush.
        QCOMPARE(table()->item(rowOf(table(), 3), 0)->background().style(), Qt::NoBrush);
    }

    void rowRefresh()
    {
        addSmallSite();
        refill();
        QSignalSpy changes(fixture.window.get(), &MainWindow::DeviceParamChanged);
        const int row = rowOf(table(), 2);
        const QColor colour = background(row, 0);
        // The refresh finds the row by MAC, writes the ID, IP and description, keeps the row's
        // colour and the ID cell editable, and emits no parameter change.
        fixture.window->OnUpdate_MainWindow_TableRow(macOf(2), "33", "192.168.1.33", "Back door");
        QCOMPARE(cell(row, 0), QStringLiteral("33"));
        QCOMPARE(cell(row, 1), QStringLiteral("192.168.1.33"));
        QCOMPARE(cell(row, 3), QStringLiteral("Back door"));
        QCOMPARE(background(row, 0), colour);
        QVERIFY(editable(row, 0));
        QCOMPARE(changes.count(), 0);

        // ignoreMessage is registered before the call, so the logged error for an unknown MAC is
        // expected rather than failing the test.
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN MainWindow::OnUpdate_MainWindow_TableRow");
        fixture.window->OnUpdate_MainWindow_TableRow(macOf(0x40), "44", "192.168.1.44", "Nowhere");
        // A refresh for a MAC not in the table changes no row.
        QCOMPARE(cell(row, 0), QStringLiteral("33"));
        QCOMPARE(changes.count(), 0);
    }

    void rowRefreshOfAnEmptyTable()
    {
        // An empty table logs the same error and gains no row.
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN MainWindow::OnUpdate_MainWindow_TableRow");
        fixture.window->OnUpdate_MainWindow_TableRow(macOf(1), "44", "192.168.1.44", "Nowhere");
        QCOMPARE(table()->rowCount(), 0);
    }

    void refusedValueIsPutBack_data()
    {
        addEditedCellRows();
        // An extra row for the firmware column, with nothing typed, checks that a rollback there
        // leaves 2.5.0.
        QTest::newRow("other column") << 5 << "" << "2.5.0";
    }
    void refusedValueIsPutBack()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, old);
        addSmallSite();
        refill();
        const int row = rowOf(table(), 1);
        // An accepted edit is typed first, so the rollback has a former value to restore.
        if (!typed.isEmpty())
            type(row, column, typed);
        // The spy starts after the typed edit, so it counts only what the rollback might emit.
        QSignalSpy changes(fixture.window.get(), &MainWindow::DeviceParamChanged);
        // The rollback puts the cell of the given column back to its former value for the device
        // with this MAC and emits nothing.
        fixture.window->OnSetPrecedentValueOnDevicesTable(ushort(column), macOf(1));
        QCOMPARE(cell(row, column), old);
        QCOMPARE(changes.count(), 0);

        // A MAC that the table does not show changes nothing.
        if (!typed.isEmpty())
            type(row, column, typed);
        // A MAC the table does not show leaves the freshly typed text in place.
        fixture.window->OnSetPrecedentValueOnDevicesTable(ushort(column), macOf(0x40));
        if (!typed.isEmpty())
            QCOMPARE(cell(row, column), typed);
    }
};

// Provides the test program's main for this class; the moc include below is needed because the
// Q_OBJECT class is declared in this source file.
CORDANE_TEST_MAIN(TestMainWindowTable)
#include "tst_mainwindow_table.moc"
