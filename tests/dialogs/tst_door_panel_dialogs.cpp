/*
 * Tests the outdoor-panel settings dialog for three models (16 Pado, 25 Pafe, 28 Pava). The tests
 * cover its built form, placement, Escape and close handling, the Apply rule with its gateway and
 * DNS warnings, write results, firmware gates on tabs, file requests and arrivals, and byte-level
 * edits of the image. Each test builds a DoorPanelBench and opens the dialog with a chosen image,
 * firmware or submodel. It then acts through widgets found by object name, slots invoked by name
 * through the meta-object, or spied signals. Message boxes are answered through
 * answerMessageBoxes, whose result lets the test compare the texts, icons, buttons and count of
 * boxes shown.
 */
#include "door_panel_dialog_bench.h"
#include "../addressbook/action_test_support.h"
#include "../panels/style_change_recorder.h"

#include "../panels/panel_test_support.h"
#include "../panels/table_panel_support.h"
#include "eeprom__button_panel_calls.h"
#include "eeprom__section_sip_settings.h"
#include "genlib_cascadeflats.h"
#include "widget_action_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include "TestRegistry.h"

using namespace DoorPanelDialogTest;

namespace {

const QByteArray SipAddress = "sip:1@pbx.example";

// A SIP server outside the device's subnet (by address, or by name when the address is empty).
void enableSipServer(QByteArray &image, const QString &serverIp, bool withGateway, bool withDns)
{
    // data() gives a writable pointer into the caller's array, detaching it if it is shared. Both
    // views below get this pointer and size, and applyRule opens the same image afterwards, so the
    // test relies on these setters changing the caller's bytes.
    unsigned char *raw = reinterpret_cast<unsigned char *>(image.data());
    const uint32_t size = uint32_t(image.size());
    eeprom__section_sip_settings sip(raw, size, 0x3700);
    sip.Set_SipSettings__ClientIsEnabled(true);
    sip.Set_SipSettings__ServerUrl(QStringLiteral("pbx.example"));
    sip.Set_SipSettings__ServerIpAddress_Str(serverIp);
    eeprom__base view(raw, size);
    if (!withGateway) {
        view.Set_ByteOnEEPROM(eeprom__base::ADDRESS_GATEWAY_ENABLED, 0);
        view.Set_BaseSettings__GatewayIp_Str(QStringLiteral("0.0.0.0"));
    }
    // DNS1 gets an address only when withDns is set, and DNS2 is zeroed in every case. So withDns
    // false leaves no DNS address at all, which the "dns" and "gateway and dns" rows rely on when
    // the server IP is 0.0.0.0.
    view.Set_BaseSettings__Dns1_Str(withDns ? QStringLiteral("192.168.1.1") : QStringLiteral("0.0.0.0"));
    view.Set_BaseSettings__Dns2_Str(QStringLiteral("0.0.0.0"));
}

// An edit of the description in the base panel, as the installer types it.
void editDescription(DoorPanelBench &bench)
{
    // The description field lives in the base panel, which is why it is searched there and not in
    // the dialog.
    auto *description = bench.base.findChild<QLineEdit *>(QStringLiteral("txtDeviceDescription"));
    description->setFocus();
    // Moving the cursor to the end without selecting makes keyClicks append " 2" instead of
    // replacing or prefixing. The text then really differs from the loaded one, and writeResult
    // expects the Base section to be flagged changed.
    description->end(false);
    QTest::keyClicks(description, " 2");
}

// Returns the label's text only while the label is visible relative to the dialog, so a hidden
// label that still holds old text reads as empty. applyRule compares this with the row's warning,
// where "" means no warning.
QString shownWarning(const DoorPanelBench &bench)
{
    QLabel *label = bench.find<QLabel>("lblGatewayOrDnsWarnings");
    return label->isVisibleTo(bench.dialog.get()) ? label->text() : QString();
}

// Presses Apply and returns the image-changed flag the request carried ("none" without a request).
QString applyRequestFlag(DoorPanelBench &bench)
{
    // The spy is created before the click so that a request emitted during the click is caught.
    // Argument 2 of this signal is the bool that is read as "image changed". The lambda in
    // unknownActionKindKeptThroughAnotherEdit shows the full parameter list.
    QSignalSpy requests(&bench.base, &widget_options_base::WriteAllDeviceEEPROM_AndFiles);
    // The click happens only when Apply is enabled, so a disabled Apply ends up as the "none"
    // result.
    if (bench.applyEnabled())
        bench.apply()->click();
    // "none" means no request was sent. "image" means a request came with the flag true. "files"
    // means a request came with the flag false, as in the row where only a file changed.
    return requests.isEmpty() ? QStringLiteral("none") : requests.first().at(2).toBool() ? "image" : "files";
}

// Builds a users-table file from the given rows. With withUser false it has no rows, which is the
// empty table that fileArrivals expects to raise the "Users Table is empty" question.
QByteArray usersTable(bool withUser)
{
    QList<QByteArray> rows;
    if (withUser)
        rows << TablePanelTest::UserRow(1, "Anna");
    return TablePanelTest::TableFile(rows, 44, 20);
}

} // namespace

// Qt Test class: each private slot is a test, and a slot named with a _data suffix feeds it rows.
// The moc include at the end of the file is needed because Q_OBJECT is declared inside this .cpp.
class TestDoorPanelDialogs : public QObject
{
    Q_OBJECT

    static void addModels()
    {
        // Shared _data body for tests that vary only by model: one int column with the three model
        // numbers under the names the other rows use.
        QTest::addColumn<int>("model");
        QTest::newRow("Pado") << 16;
        QTest::newRow("Pafe") << 25;
        QTest::newRow("Pava") << 28;
    }

private slots:
    void form_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("serversTab");
        QTest::addColumn<bool>("cameraAndRtsp");
        // Pava (28) has no camera or RTSP: its servers tab is titled just "HTTP", and its form
        // must lack the RTSP and advanced-camera placeholders.
        QTest::newRow("Pado") << 16 << "form_change_device_options_pdc_pado" << "RTSP\nHTTP" << true;
        QTest::newRow("Pafe") << 25 << "form_change_device_options_pdc_pafe" << "RTSP\nHTTP" << true;
        QTest::newRow("Pava") << 28 << "form_change_device_options_pdc_pava" << "HTTP" << false;
    }
    void form()
    {
        QFETCH(int, model);
        QFETCH(QString, formName);
        QFETCH(QString, serversTab);
        QFETCH(bool, cameraAndRtsp);
        DoorPanelBench bench{quint16(model)};
        // Only EnsureBuilt is called, with no open(), so the checks below concern the built form
        // and not a shown dialog.
        bench.dialog->EnsureBuilt();
        QCOMPARE(bench.dialog->objectName(), formName);
        QCOMPARE(bench.dialog->windowTitle(), QString("Outdoor Panel Settings"));
        QCOMPARE(bench.dialog->size(), QSize(851, 731));
        QCOMPARE(bench.dialog->windowModality(), Qt::WindowModal);
        // Page object names in tab order. Other tests rely on these indexes: 2 INPUTS, 3 OUTPUTS,
        // 4 USERS, 5 RFID, 6 SIP, 7 the servers tab.
        const QStringList pages = {"tab", "tab_2", "aa", "tab_8", "tab_3", "tab_7", "tab_4", "tab_6", "tab_5"};
        const QStringList titles = {"GENERAL", "BUTTONS", "INPUTS", "OUTPUTS", "USERS", "RFID", "SIP", serversTab,
                                    "ADV."};
        QCOMPARE(bench.tabs()->count(), 9);
        for (int index = 0; index < 9; ++index) {
            QCOMPARE(bench.tabs()->widget(index)->objectName(), pages.at(index));
            QCOMPARE(bench.tabs()->tabText(index), titles.at(index));
        }
        // Each placeholder holds the panel of its kind.
        const QList<QPair<const char *, const char *>> hosted = {
            {"widgetOutputsSettings", "widget_device_outputs_settings"},
            {"widgetUsersSettings", "widget_users_settings"},
            {"widgetRfidSettings", "widget_rfid_settings"},
            {"widgetSipSettingsBase", "widget_sip_settings_base"},
            {"widgetSipSettingsDtmf", "widget_sip_settings_dtmf"},
            {"widgetSipSettingsCodec", "widget_sip_settings_codec"},
            {"widgetHttpServerSettings", "widget_http_server_settings"},
            {"widgetAdvancedNetworkSettings", "widget_advanced_network_settings"},
            {"widgetQueltCloudSettings", "widget_zq_cloud_settings"},
            {"widgetIN1Settings", "widget_device_input_settings"},
            {"widgetIN2_StatusChangedToOn_ConversationAndRingingState_Action_Settings", "widget_action_settings"},
            {"widgetCascadeSettings", "widget_door_panel_cascade_settings"},
            {"widgetDoorPanelSipCallSettings", "widget_door_panel_sip_call_settings"},
            {"widget_DoorPanel_CommonSettings",
             model == 16 ? "widget_door_panel_pado_pemo_common_settings" : "widget_door_panel_common_settings"}};
        // Each placeholder must exist, sit inside a parent with an object name, and have a direct
        // child whose class name matches exactly. children() lists only direct children, so a
        // panel nested one level deeper would fail this check.
        for (const auto &host : hosted) {
            QWidget *placeholder = bench.find<QWidget>(host.first);
            QVERIFY2(placeholder, host.first);
            QCOMPARE(placeholder->parentWidget()->objectName().isEmpty(), false);
            QObject *panel = nullptr;
            for (QObject *child : placeholder->children())
                if (QByteArray(child->metaObject()->className()) == host.second)
                    panel = child;
            QVERIFY2(panel, host.first);
        }
        // Whether the widget is found must match the row's cameraAndRtsp, so on Pava these widgets
        // are expected to be absent, not just hidden.
        QCOMPARE(bench.find<QWidget>("widgetRtspServerSettings") != nullptr, cameraAndRtsp);
        QCOMPARE(bench.find<QWidget>("widgetAdvancedCameraSettings") != nullptr, cameraAndRtsp);
        QCOMPARE(bench.find<QLabel>("lblIntercomsCalledBy")->text(), QString("Call Intercoms:"));
        // The topic field is limited to 16 characters; mqttFieldsWriteTheirOwnBytes gives the
        // topic a 17-byte range in the image.
        QCOMPARE(bench.find<QLineEdit>("txtMqttDeviceTopic")->maxLength(), 16);
        QCOMPARE(bench.find<QTableWidget>("tableDevicesLinkedToAButton")->columnWidth(0), 180);
        // The MQTT group is built but hidden, while mqttFieldsWriteTheirOwnBytes still reaches its
        // line edits by name.
        QVERIFY(bench.find<QGroupBox>("groupMQTT")->isHidden());
        QCOMPARE(bench.find<QCheckBox>("chkCascadeEnabled")->layoutDirection(), Qt::RightToLeft);
    }

    void escapeNeverCloses_data() { addModels(); }
    void escapeNeverCloses()
    {
        QFETCH(int, model);
        DoorPanelBench bench{quint16(model)};
        // The dialog must be exposed on screen before the key is sent, or the Escape press would
        // not reach a live window.
        bench.open();
        QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get()));
        // Escape would reject a plain QDialog. This dialog must stay visible after it.
        QTest::keyClick(bench.dialog.get(), Qt::Key_Escape);
        QVERIFY(bench.dialog->isVisible());
        // While the dialog is open, the base panel sits in the dialog's widgetOptionsBase
        // placeholder. closeQuestion and closeWithoutEditsAsksNothing use a null parent to mean
        // that the dialog has closed.
        QCOMPARE(bench.base.parentWidget(), bench.find<QWidget>("widgetOptionsBase"));
    }

    // Showing the dialog again, for the same device, restyles none of its widgets.
    void reopeningRestylesNothing_data() { addModels(); }
    void reopeningRestylesNothing()
    {
        QFETCH(int, model);
        DoorPanelBench bench{quint16(model)};
        bench.open();
        bench.dialog->hide();
        // The recorder starts only after the first open and hide, so it counts only restyles
        // caused by the second open. An empty string means none were recorded.
        const StyleChangeRecorder recorder(bench.dialog.get());
        bench.open();
        QVERIFY(bench.dialog->isVisible());
        QCOMPARE(recorder.restyled(), QString());
    }

    void placedOverTheMainWindow_data()
    {
        QTest::addColumn<int>("windowY");
        QTest::addColumn<int>("expectedY");
        // Worked value with integer division: 300 − 731/2 (365) + 700/2 (350) + 30 = 315.
        QTest::newRow("centred, 30 pixels down") << 300 << 300 - 731 / 2 + 700 / 2 + 30;
        // With the window at y 0 the same sum gives 0 − 365 + 350 + 30 = 15. The expected y is
        // held at 50 instead, so the dialog's top stays below the screen's top edge.
        QTest::newRow("top at 50 near the screen's top") << 0 << 50;
    }
    void placedOverTheMainWindow()
    {
        QFETCH(int, windowY);
        QFETCH(int, expectedY);
        DoorPanelBench bench(16);
        bench.window.move(100, windowY);
        bench.open();
        // Both rows expect x 130 for a main window moved to x 100.
        QCOMPARE(bench.dialog->pos(), QPoint(130, expectedY));
    }

    // The Apply rule: the warning label, Apply and the image flag that Apply's request carries.
    void applyRule_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Firmware>("firmware");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("request");
        // 2.6.0 is used for the rows shared by all models. The last two rows show that the DNS
        // check depends on firmware for Pado: 2.1.0 skips it.
        const Firmware recent{2, 6, 0};
        for (int model : {16, 25, 28}) {
            const QByteArray name = model == 16 ? "Pado" : model == 25 ? "Pafe" : "Pava";
            // "nothing" leaves Apply off, so no request is sent. "changed" is a valid changed
            // section and sends an image request. "invalid" and "changed back" both block the
            // request.
            QTest::addRow("%s nothing changed", name.constData()) << model << recent << "nothing" << "" << "none";
            QTest::addRow("%s a section changed", name.constData()) << model << recent << "changed" << "" << "image";
            QTest::addRow("%s a section invalid", name.constData()) << model << recent << "invalid" << "" << "none";
            QTest::addRow("%s changed back", name.constData()) << model << recent << "changed back" << "" << "none";
            // A changed file alone sends a request whose image flag is false ("files"). A file
            // marked as containing errors blocks Apply.
            QTest::addRow("%s only a file changed", name.constData()) << model << recent << "file" << "" << "files";
            QTest::addRow("%s a file with errors", name.constData()) << model << recent << "file errors" << "" << "none";
            QTest::addRow("%s gateway needed", name.constData())
                << model << recent << "gateway" << "PLEASE, SET GATEWAY IP ADDRESS" << "none";
            // With neither gateway nor DNS, and the server given only by name, the DNS warning is
            // expected rather than the gateway one.
            QTest::addRow("%s gateway and DNS needed", name.constData())
                << model << recent << "gateway and dns" << "PLEASE, SET DNS IP ADDRESS" << "none";
        }
        // The same "dns" situation gives different results by model and firmware. Pado 2.1.0 is
        // not checked and writes the image. Pafe 1.0.0 is checked and is blocked by the DNS
        // warning.
        QTest::newRow("Pado 2.1.0 leaves DNS alone")
            << 16 << Firmware{2, 1, 0} << "dns" << "" << "image";
        QTest::newRow("Pafe 1.0.0 checks DNS") << 25 << Firmware{1, 0, 0} << "dns" << "PLEASE, SET DNS IP ADDRESS"
                                               << "none";
    }
    void applyRule()
    {
        QFETCH(int, model);
        QFETCH(Firmware, firmware);
        QFETCH(QString, situation);
        QFETCH(QString, warning);
        QFETCH(QString, request);
        DoorPanelBench bench{quint16(model)};
        // The image is edited before open() so that the dialog reads the SIP and network settings
        // from it at fill time.
        QByteArray image = DoorPanelImage(quint16(model), firmware);
        if (situation == "gateway")
            enableSipServer(image, "10.0.0.5", false, true);
        if (situation == "gateway and dns")
            enableSipServer(image, "0.0.0.0", false, false);
        if (situation == "dns")
            enableSipServer(image, "0.0.0.0", true, false);
        bench.open(image);
        const char *http = "widget_http_server_settings";
        const char *signal = "EepromSection__HttpServerParametersChanged";
        // Every network situation also reports a valid change. Apply would then normally send an
        // image, so a "none" result shows that the warning is what blocks it.
        if (situation == "changed" || situation.startsWith("gateway") || situation == "dns")
            bench.report(http, signal, true, true);
        if (situation == "invalid")
            bench.report(http, signal, true, false);
        if (situation == "changed back") {
            bench.report(http, signal, true, true);
            bench.report(http, signal, false, true);
        }
        if (situation.startsWith("file")) {
            QueltDevice_FileManager *files = bench.dialog->FileManager();
            // The table is added with a user, then its local copy is replaced by the empty table,
            // so the dialog's file manager holds a changed file before OnFileChanged is called.
            files->Add_File("users_table", usersTable(true));
            files->UpdateFile("users_table", true, false, usersTable(false));
            if (situation == "file errors")
                files->Mark_FileLocal_AsContainingErrors("users_table", true);
            // The slot is invoked through the meta-object by name. A false return would mean no
            // slot with that name and a QString argument, which QVERIFY turns into a failure.
            QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), "OnFileChanged", Q_ARG(QString, "users_table")));
        }
        // The warning is checked before Apply is pressed, since pressing it could change what is
        // shown.
        QCOMPARE(shownWarning(bench), warning);
        QCOMPARE(applyRequestFlag(bench), request);
    }

    void sipClientStateShowsItsPanels_data() { addModels(); }
    void sipClientStateShowsItsPanels()
    {
        QFETCH(int, model);
        DoorPanelBench bench{quint16(model)};
        bench.open();
        // value(0) returns the first widget child of the placeholder, or null when there is none.
        // The hosted panel is taken to be that first child.
        QWidget *dtmf = bench.find<QWidget>("widgetSipSettingsDtmf")->findChildren<QWidget *>().value(0);
        QWidget *codec = bench.find<QWidget>("widgetSipSettingsCodec")->findChildren<QWidget *>().value(0);
        QVERIFY(dtmf->isHidden());
        QVERIFY(codec->isHidden());
        auto *enabled = bench.find<QCheckBox>("chkSipClientEnabled");
        QVERIFY(enabled);
        // Clicking toggles the SIP client on. DTMF must then show on every model.
        enabled->click();
        QVERIFY(!dtmf->isHidden());
        // The codec panel shows only on Pado and Pafe. On Pava it stays hidden even with the
        // client on.
        QCOMPARE(!codec->isHidden(), model != 28);
        // Turning the client off hides DTMF again. The codec panel is not rechecked.
        enabled->click();
        QVERIFY(dtmf->isHidden());
    }

    void writeResult_data()
    {
        QTest::addColumn<int>("resultId");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("pairsReset");
        QTest::addColumn<QString>("message");
        // Rows with id 100 are handled as results for the shown device. The id 101 row, named
        // "another device", expects no message box and no reset.
        QTest::newRow("success") << 100 << true << true << "Device Correctly Updated";
        QTest::newRow("failure") << 100 << false << false << "Error Updating Device";
        QTest::newRow("another device") << 101 << true << false << "";
    }
    void writeResult()
    {
        QFETCH(int, resultId);
        QFETCH(bool, ok);
        QFETCH(bool, pairsReset);
        QFETCH(QString, message);
        DoorPanelBench bench(16);
        bench.open();
        // An edit comes first, so there are changed flags and a differing edited image for a
        // successful result to reset.
        editDescription(bench);
        QVERIFY(bench.dialog->SectionFlags().Changed(DoorPanelSectionFlags::Base));
        QVERIFY(bench.applyEnabled());
        // Any box that shows is answered with Ok, and its texts are collected for the comparison
        // below.
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), "OnWrite_EepromAndFiles_Esit",
                                                  Q_ARG(unsigned short, quint16(resultId)), Q_ARG(bool, ok)));
            },
            pressOk);
        QCOMPARE(seen.texts.value(0), message);
        // Only on success must all three hold: no section is flagged changed, the edited image
        // equals the as-read image byte for byte, and Apply is off. A failure or another device's
        // result keeps the edits.
        QCOMPARE(!bench.dialog->SectionFlags().AnyChanged(), pairsReset);
        QCOMPARE(std::memcmp(bench.dialog->Images().Edited(), bench.dialog->Images().AsRead(),
                             bench.dialog->Images().Size()) == 0,
                 pairsReset);
        QCOMPARE(bench.applyEnabled(), !pairsReset);
    }

    // A tab's firmware gate: a refused tab shows the firmware warning and goes back to GENERAL;
    // an open one asks for the files it needs.
    void tabGates_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Firmware>("firmware");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("requests");
        const QStringList none;
        const QStringList users = {"users_table"};
        const QStringList both = {"users_table", "rfid_tags_table"};
        // Pado gates its tabs by version. SIP is refused at 2.1.1 and open at 2.1.5. USERS, RFID
        // and the servers tab are refused at 2.1.5 and open at 2.2.0. INPUTS is refused at 2.3.9
        // and open at 2.4.0.
        QTest::newRow("Pado 2.1.1 SIP") << 16 << Firmware{2, 1, 1} << 6 << true << none;
        QTest::newRow("Pado 2.1.5 SIP") << 16 << Firmware{2, 1, 5} << 6 << false << none;
        QTest::newRow("Pado 2.1.5 USERS") << 16 << Firmware{2, 1, 5} << 4 << true << none;
        QTest::newRow("Pado 2.1.5 RFID") << 16 << Firmware{2, 1, 5} << 5 << true << none;
        QTest::newRow("Pado 2.1.5 RTSP/HTTP") << 16 << Firmware{2, 1, 5} << 7 << true << none;
        // An opened USERS tab asks only for the users table. RFID asks for the users table and
        // then the RFID tags table, in that order.
        QTest::newRow("Pado 2.2.0 USERS") << 16 << Firmware{2, 2, 0} << 4 << false << users;
        QTest::newRow("Pado 2.2.0 RFID") << 16 << Firmware{2, 2, 0} << 5 << false << both;
        QTest::newRow("Pado 2.2.0 RTSP/HTTP") << 16 << Firmware{2, 2, 0} << 7 << false << none;
        QTest::newRow("Pado 2.3.9 INPUTS") << 16 << Firmware{2, 3, 9} << 2 << true << none;
        QTest::newRow("Pado 2.4.0 INPUTS") << 16 << Firmware{2, 4, 0} << 2 << false << none;
        // Pafe and Pava at 1.0.0 open INPUTS, USERS, SIP, the servers tab and RFID. Only USERS and
        // RFID request files.
        for (int model : {25, 28}) {
            const QByteArray name = model == 25 ? "Pafe" : "Pava";
            for (int tab : {2, 4, 6, 7})
                QTest::addRow("%s 1.0.0 tab %d", name.constData(), tab)
                    << model << Firmware{1, 0, 0} << tab << false << (tab == 4 ? users : none);
            QTest::addRow("%s 1.0.0 RFID", name.constData()) << model << Firmware{1, 0, 0} << 5 << false << both;
        }
    }
    void tabGates()
    {
        QFETCH(int, model);
        QFETCH(Firmware, firmware);
        QFETCH(int, tab);
        QFETCH(bool, refused);
        QFETCH(QStringList, requests);
        DoorPanelBench bench{quint16(model)};
        bench.open(firmware);
        // A refused page leaves the page shown before, as it was: not the first page.
        const int shown = 1;
        // Any box raised by the move to page 1 is answered too, so that it cannot be mistaken for
        // the gate's warning below.
        answerMessageBoxes([&] { bench.tabs()->setCurrentIndex(shown); }, pressOk);
        // The width is recorded so that a refused page can be shown to leave the dialog's size
        // unchanged.
        const int width = bench.dialog->width();
        // The spy is created after the move to page 1, so only requests caused by the gated tab
        // are counted.
        QSignalSpy asked(bench.dialog.get(), &DoorPanelOptionsDialog::ReadFileFromDevice);
        const SeenMessageBox seen = answerMessageBoxes([&] { bench.tabs()->setCurrentIndex(tab); }, pressOk);
        QCOMPARE(bench.tabs()->currentIndex(), refused ? shown : tab);
        if (refused)
            QCOMPARE(bench.dialog->width(), width);
        QCOMPARE(seen.text, refused ? QString("The device current firmware version does not support this feature, "
                                              "please update to the latest firmware")
                                    : QString());
        QStringList names;
        // For each request, argument 1 is the file name, argument 2 must be true, and argument 3
        // must be 2 as an unsigned char. The names must match the row's list in order.
        for (const QList<QVariant> &request : asked) {
            names << request.at(1).toString();
            QCOMPARE(request.at(2).toBool(), true);
            QCOMPARE(request.at(3).value<unsigned char>(), (unsigned char)2);
        }
        QCOMPARE(names, requests);
    }

    void fillRequestsActionFilesOnlineOnly_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Firmware>("firmware");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("requests");
        // Opening online asks for four action files on Pado 2.4.0 and on Pava 1.0.0, and for none
        // on Pado 2.3.9. This matches the INPUTS gate in tabGates.
        QTest::newRow("Pado 2.4.0") << 16 << Firmware{2, 4, 0} << false << 4;
        QTest::newRow("Pado 2.3.9") << 16 << Firmware{2, 3, 9} << false << 0;
        QTest::newRow("Pava 1.0.0") << 28 << Firmware{1, 0, 0} << false << 4;
        // Offline, opening asks for nothing, whatever the firmware.
        QTest::newRow("Pafe offline") << 25 << Firmware{1, 2, 0} << true << 0;
    }
    void fillRequestsActionFilesOnlineOnly()
    {
        QFETCH(int, model);
        QFETCH(Firmware, firmware);
        QFETCH(bool, offline);
        QFETCH(int, requests);
        DoorPanelBench bench{quint16(model), offline};
        // The spy is created before open() because the requests are made while the dialog fills.
        QSignalSpy asked(bench.dialog.get(), &DoorPanelOptionsDialog::ReadFileFromDevice);
        bench.open(firmware);
        QCOMPARE(asked.size(), requests);
        // The first request must be the action file of IN1's status-changed-to-on standby state.
        if (requests)
            QCOMPARE(asked.first().at(1).toString(),
                     QString("action_settings__in1__status_changed_to_on__standby_state"));
        // In offline mode the tabs find their files in the registry's store: nothing is asked.
        QSignalSpy tabRequests(bench.dialog.get(), &DoorPanelOptionsDialog::ReadFileFromDevice);
        if (offline) {
            // ShownId keys the registry's offline store, which the dialog's fill reads in offline
            // mode.
            QueltDevice_FileManager *store = bench.registry.GetDeviceParameter_OfflineMode_FileManager(ShownId);
            store->Add_File("users_table", usersTable(true));
            bench.tabs()->setCurrentIndex(4);
            QCOMPARE(tabRequests.size(), 0);
        }
    }

    void fileArrivals()
    {
        DoorPanelBench bench(25);
        bench.open();
        QSignalSpy asked(bench.dialog.get(), &DoorPanelOptionsDialog::ReadFileFromDevice);
        // Opening RFID with neither table held asks for both tables, which gives two requests.
        bench.tabs()->setCurrentIndex(DoorPanelOptionsDialog::RfidTab);
        QCOMPARE(asked.size(), 2);
        // Invokes the arrival slot by name with the given answer. The box handler presses No when
        // the box offers it, otherwise Ok, so the "create a new one" question is declined and
        // other boxes are dismissed.
        auto answer = [&](quint16 id, const char *name, bool ok, const QByteArray &content) {
            return answerMessageBoxes(
                [&] {
                    QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), "OnFileReadedFromDevice",
                                                      Q_ARG(unsigned short, id), Q_ARG(QString, name), Q_ARG(bool, ok),
                                                      Q_ARG(QByteArray, content)));
                },
                [](QMessageBox *box) {
                    box->button(box->buttons().contains(box->button(QMessageBox::No)) ? QMessageBox::No
                                                                                      : QMessageBox::Ok)
                        ->click();
                });
        };
        // Another device's answer and a file the dialog does not use are ignored.
        QCOMPARE(answer(101, "users_table", true, usersTable(false)).count, 0);
        QVERIFY(!bench.dialog->FileManager()->Is_FilePresent("users_table"));
        // A file the dialog did not ask for is dropped, even when it comes from the shown device.
        QCOMPARE(answer(ShownId, "apartments_table", true, QByteArray(400, '\0')).count, 0);
        QVERIFY(!bench.dialog->FileManager()->Is_FilePresent("apartments_table"));
        // The empty users table: the question comes once, with the second of the two tables.
        QCOMPARE(answer(ShownId, "users_table", true, usersTable(false)).count, 0);
        // The RFID answer completes the pair, and only now does the empty users table raise the
        // question. Answering No returns the dialog to GENERAL (index 0).
        const SeenMessageBox question = answer(ShownId, "rfid_tags_table", true, QByteArray(300, '\0'));
        QCOMPARE(question.texts, QStringList({"The Users Table is empty (at least one user is required) do you want to "
                                              "create a new one?"}));
        QCOMPARE(bench.tabs()->currentIndex(), 0);
        // A second answer does not replace the held file.
        QCOMPARE(answer(ShownId, "users_table", true, usersTable(true)).count, 0);
        // The held table is still the empty one, so the later answer with a user did not replace
        // it.
        QVERIFY(bench.dialog->FileManager()->Is_FileTable_Local_Empty("users_table"));
        // A failed read gives the critical text and GENERAL.
        bench.tabs()->setCurrentIndex(3);
        const SeenMessageBox failed = answer(ShownId, "rfid_tags_table", false, QByteArray());
        QCOMPARE(failed.text, QString("Error Reading Settings (rfid_tags_table)"));
        QCOMPARE(failed.icon, QMessageBox::Critical);
        QCOMPARE(bench.tabs()->currentIndex(), 0);
    }

    // USERS first, then RFID: each table is asked for once; a user in the table loads the RFID
    // panel without the question.
    void eachTableIsRequestedOnce()
    {
        DoorPanelBench bench(16);
        bench.open();
        QSignalSpy asked(bench.dialog.get(), &DoorPanelOptionsDialog::ReadFileFromDevice);
        bench.tabs()->setCurrentIndex(DoorPanelOptionsDialog::UsersTab);
        // The users table arrives with one user, so it is held before RFID is opened.
        QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), "OnFileReadedFromDevice", Q_ARG(unsigned short, ShownId),
                                          Q_ARG(QString, "users_table"), Q_ARG(bool, true),
                                          Q_ARG(QByteArray, usersTable(true))));
        // Opening RFID now asks only for the RFID tags table, because the users table is already
        // held.
        bench.tabs()->setCurrentIndex(DoorPanelOptionsDialog::RfidTab);
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                QVERIFY(QMetaObject::invokeMethod(
                    bench.dialog.get(), "OnFileReadedFromDevice", Q_ARG(unsigned short, ShownId),
                    Q_ARG(QString, "rfid_tags_table"), Q_ARG(bool, true),
                    Q_ARG(QByteArray, TablePanelTest::TableFile({}, 32, 20))));
            },
            pressOk);
        // No box is expected: with a user in the table, the empty tags table loads without the
        // "Users Table is empty" question.
        QCOMPARE(seen.count, 0);
        QStringList names;
        for (const QList<QVariant> &request : asked)
            names << request.at(1).toString();
        QCOMPARE(names, QStringList({"users_table", "rfid_tags_table"}));
        QCOMPARE(bench.tabs()->currentIndex(), int(DoorPanelOptionsDialog::RfidTab));
        // The RFID panel is live: creating a tag is enabled.
        QVERIFY(bench.find<QPushButton>("btnCreateNewTag")->isEnabled());
    }

    void offlineFilesAnswersAreIgnored()
    {
        // The second argument is the offline flag, as in the DoorPanelBench(model, offline) form
        // above.
        DoorPanelBench bench(16, true);
        bench.open();
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                // A failed read would raise the critical box online. Offline, the answer must
                // raise no box at all.
                QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), "OnFileReadedFromDevice",
                                                  Q_ARG(unsigned short, ShownId), Q_ARG(QString, "users_table"),
                                                  Q_ARG(bool, false), Q_ARG(QByteArray, QByteArray())));
            },
            pressOk);
        QCOMPARE(seen.count, 0);
    }

    // Closing with unsaved edits: Cancel keeps them, No drops them (offline also the files as held
    // at the fill), Yes starts the write and keeps the dialog open. While the program closes no
    // write starts any more: the edits go as with No, unasked.
    void closeQuestion_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("programClosing");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<int>("writes");
        // Cancel and Yes keep the dialog open. Only Yes sends a write. No closes without writing,
        // and with programClosing no box is shown and the dialog closes.
        QTest::newRow("cancel") << false << int(QMessageBox::Cancel) << false << true << 0;
        QTest::newRow("no") << false << int(QMessageBox::No) << false << false << 0;
        QTest::newRow("yes") << false << int(QMessageBox::Yes) << false << true << 1;
        QTest::newRow("offline no") << true << int(QMessageBox::No) << false << false << 0;
        QTest::newRow("program closing") << false << int(QMessageBox::Yes) << true << false << 0;
        QTest::newRow("offline, program closing") << true << int(QMessageBox::Yes) << true << false << 0;
    }
    void closeQuestion()
    {
        QFETCH(bool, offline);
        QFETCH(int, answer);
        QFETCH(bool, programClosing);
        QFETCH(bool, staysOpen);
        QFETCH(int, writes);
        DoorPanelBench bench(25, offline);
        // A signal with a return type hands its emitter the value returned by the last connected
        // slot. This lambda therefore answers the dialog's closing check with the row's
        // programClosing value.
        connect(&bench.base, &widget_options_base::CheckIfProgramIsClosing, [programClosing] { return programClosing; });
        QueltDevice_FileManager *store = bench.registry.GetDeviceParameter_OfflineMode_FileManager(ShownId);
        // The store is filled before open() so that the offline fill takes the users table from
        // it.
        store->Add_File("users_table", usersTable(true));
        bench.open();
        QueltDevice_FileManager *files = bench.dialog->FileManager();
        if (offline)
            files->UpdateFile("users_table", true, false, usersTable(false));
        // A valid changed section turns Apply on, so closing has unsaved edits to ask about.
        bench.report("widget_http_server_settings", "EepromSection__HttpServerParametersChanged", true, true);
        QVERIFY(bench.applyEnabled());
        QSignalSpy requests(&bench.base, &widget_options_base::WriteAllDeviceEEPROM_AndFiles);
        const SeenMessageBox seen = answerMessageBoxes([&] { bench.dialog->close(); },
                                                       [&](QMessageBox *box) {
                                                           // The row's int is cast back to the standard button
                                                           // enum, so the handler presses exactly that button.
                                                           box->button(QMessageBox::StandardButton(answer))->click();
                                                       });
        // The question shows only when the program is not closing. While it closes, the edits are
        // dropped without asking.
        QCOMPARE(seen.shown(), !programClosing);
        if (seen.shown()) {
            QCOMPARE(seen.text, QString("The device settings has been modified."));
            QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        }
        QCOMPARE(bench.dialog->isVisible(), staysOpen);
        QCOMPARE(requests.size(), writes);
        // The base panel keeps its parent exactly while the dialog stays open. Closing detaches
        // it, as in closeWithoutEditsAsksNothing.
        QCOMPARE(bench.base.parentWidget() != nullptr, staysOpen);
        if (offline)
            QVERIFY(!store->Is_FileChanged("users_table"));
    }

    void closeWithoutEditsAsksNothing()
    {
        DoorPanelBench bench(28);
        bench.open();
        // Without edits, close() must show no box and must still detach the base panel.
        const SeenMessageBox seen = answerMessageBoxes([&] { bench.dialog->close(); }, pressOk);
        QCOMPARE(seen.count, 0);
        QVERIFY(!bench.dialog->isVisible());
        QVERIFY(!bench.base.parentWidget());
    }

    void actionControlsBeforeTheFilesArriveAgain_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // The first row picks an action kind only. The second picks "Message" and types into
        // txtMessageToSend.
        QTest::newRow("kind chosen") << "Trig Local Output" << "" << "";
        QTest::newRow("message typed") << "Message" << "txtMessageToSend" << "gate";
    }
    // At a later opening an input's action editor waits for this load's file, disabled and without the
    // missing file's note: a kind chosen or a field typed before it arrives changes no file (its rows
    // of the opening before are freed; valgrind shows the reads and writes there). The file read then
    // shows as it is.
    void actionControlsBeforeTheFilesArriveAgain()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(QString, text);
        DoorPanelBench bench(16);
        // The first action file name, with content built from an entry of kind 1.
        const QString name = DoorPanelOptionsDialog::ActionFileNames[0];
        const QByteArray file = ActionTest::ActionFile(ActionTest::Kind(1).bytes);
        const auto answer = [&] {
            QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), "OnFileReadedFromDevice",
                                              Q_ARG(unsigned short, ShownId), Q_ARG(QString, name), Q_ARG(bool, true),
                                              Q_ARG(QByteArray, file)));
        };
        // The first open receives the file. The second open starts a new load whose file has not
        // been answered yet, which is the window under test.
        bench.open();
        answer();
        bench.open();
        auto *editor = bench.find<QWidget>("widgetIN1_StatusChangedToOn_StandbyState_Action_Settings")
                           ->findChild<widget_action_settings *>();
        // The string-based SIGNAL form lets the spy attach by signature to the editor's
        // FileChanged(QString).
        QSignalSpy changes(editor, SIGNAL(FileChanged(QString)));
        // Using the controls before the file arrives must emit no FileChanged, leave the editor
        // with no entry, keep the missing-file note hidden and store no file.
        ActionTest::UseActionControls(editor, kind, field, text);
        QCOMPARE(changes.count(), 0);
        QVERIFY(ActionTest::HoldsNoEntry(editor));
        QVERIFY(!editor->findChild<QLabel *>(QStringLiteral("lblActionFile__Warnings"))->isVisibleTo(editor));
        QVERIFY(!bench.dialog->FileManager()->Is_FilePresent(name));

        // The same file is answered for the second load.
        answer();
        QVERIFY(editor->isEnabled());
        // The combo shows kind 1's text, the local copy equals the file byte for byte, and Apply
        // stays off because nothing differs from what was read.
        QCOMPARE(editor->findChild<QComboBox *>("cmbAction")->currentText(), widget_action_settings::KindText(1));
        QByteArray local, remote;
        bench.dialog->FileManager()->Get_File_Copy(name, true, false, local, remote);
        QCOMPARE(local.toHex(), file.toHex());
        QVERIFY(!bench.applyEnabled());
    }

    // An action file whose entry holds a kind the editor does not know opens with Apply off and
    // is handed over byte for byte after an edit of another field.
    void unknownActionKindKeptThroughAnotherEdit()
    {
        QFETCH(int, model);
        DoorPanelBench bench{quint16(model)};
        const QString name = DoorPanelOptionsDialog::ActionFileNames[1];
        // The file holds a kind-40 entry followed by a 16-bit value and a 300-byte text. Per the
        // test's comment, the editor does not know this kind.
        const QByteArray file = ActionTest::ActionFile(ActionTest::Kind(40).u16(2, 0xBEEF).text(300, "kept").bytes);
        bench.open();
        QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), "OnFileReadedFromDevice", Q_ARG(unsigned short, ShownId),
                                          Q_ARG(QString, name), Q_ARG(bool, true), Q_ARG(QByteArray, file)));
        // Loading the unknown kind alone must not turn Apply on.
        QVERIFY(!bench.applyEnabled());
        editDescription(bench);
        QVERIFY(bench.applyEnabled());
        QByteArray handed;
        // The connection captures the local copy of the action file from the file manager handed
        // with the write request. It is disconnected right after the write, so later emissions
        // cannot overwrite the captured copy.
        const QMetaObject::Connection taken = QObject::connect(
            &bench.base, &widget_options_base::WriteAllDeviceEEPROM_AndFiles,
            [&](unsigned short, QString, bool, unsigned char *, uint32_t, QueltDevice_FileManager *files) {
                QByteArray remote;
                files->Get_File_Copy(name, true, false, handed, remote);
            });
        // The Apply slot is called directly, without a click.
        bench.base.on_btnApplyAllChanges_clicked();
        QObject::disconnect(taken);
        // Comparing as hex shows which bytes differ if the handed copy was changed.
        QCOMPARE(ActionTest::Hex(handed), ActionTest::Hex(file));
    }
    // The _data slot is found by name, so its place after the test does not matter.
    void unknownActionKindKeptThroughAnotherEdit_data() { addModels(); }

    void secondOpeningConnectsNothingTwice()
    {
        DoorPanelBench bench(16);
        // Three opens. If an open connected the write-result slot again, the single result below
        // would be handled more than once and show more than one box.
        bench.open();
        bench.open();
        bench.open();
        QSignalSpy requests(&bench.base, &widget_options_base::WriteAllDeviceEEPROM_AndFiles);
        editDescription(bench);
        QVERIFY(bench.applyEnabled());
        // One write result handled once: one message box.
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), "OnWrite_EepromAndFiles_Esit",
                                                  Q_ARG(unsigned short, ShownId), Q_ARG(bool, true)));
            },
            pressOk);
        QCOMPARE(seen.count, 1);
    }

    void submodelEnablesUsersAndRfid_data()
    {
        QTest::addColumn<int>("submodel");
        QTest::addColumn<bool>("enabled");
        // Of these submodels, 0x80 and 0xFE enable USERS and RFID, while 0x7F and 0xFF disable
        // them.
        QTest::newRow("0x7F") << 0x7F << false;
        QTest::newRow("0x80") << 0x80 << true;
        QTest::newRow("0xFE") << 0xFE << true;
        QTest::newRow("0xFF") << 0xFF << false;
    }
    void submodelEnablesUsersAndRfid()
    {
        QFETCH(int, submodel);
        QFETCH(bool, enabled);
        DoorPanelBench bench(25);
        // A default Firmware is passed so that only the submodel byte varies between rows.
        bench.open(Firmware{}, quint8(submodel));
        // Indexes 4 and 5 are USERS and RFID in the tab order checked by form.
        QCOMPARE(bench.tabs()->isTabEnabled(4), enabled);
        QCOMPARE(bench.tabs()->isTabEnabled(5), enabled);
    }

    // Each MQTT field writes its own bytes only; a topic with code-page bytes keeps them through an
    // edit of the broker.
    void mqttFieldsWriteTheirOwnBytes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<quint32>("address");
        QTest::addColumn<int>("size");
        // Each row gives the field, the text pasted into it, and the start and length of the only
        // image bytes it may change: 4 at 0x24B1, 2 at 0x24C0 and 17 at 0x24D0.
        QTest::newRow("broker address") << "txtMqttBrokerIP" << "192.168.1.51" << 0x24B1u << 4;
        QTest::newRow("broker port") << "txtMqttBrokerListenPort" << "1884" << 0x24C0u << 2;
        QTest::newRow("topic") << "txtMqttDeviceTopic" << "gate" << 0x24D0u << 17;
    }
    void mqttFieldsWriteTheirOwnBytes()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(quint32, address);
        QFETCH(int, size);
        DoorPanelBench bench(16);
        QByteArray image = DoorPanelImage(16);
        image[0x24B0] = 1;
        // The broker address, port and topic are seeded with known bytes so that a change to any
        // one of them is visible.
        ModelImageCheck::Put(image, 0x24B1, QByteArray::fromHex("c0a80132"));
        ModelImageCheck::Put(image, 0x24C0, QByteArray::fromHex("075b"));
        // The topic holds bytes outside ASCII. In the broker rows, these must stay unchanged
        // because they lie outside the range that may change.
        ModelImageCheck::Put(image, 0x24D0, QByteArray("door\x93" "1\x94", 7));
        // A copy of the image as loaded, kept as the baseline for both checks.
        const QByteArray loaded = image;
        bench.open(image);
        PanelTest::PasteText(bench.find<QLineEdit>(field.toLatin1()), typed);
        // The edited image is read over the loaded image's length so the two can be compared byte
        // by byte.
        const QByteArray edited(reinterpret_cast<const char *>(bench.edited()), loaded.size());
        // Nothing outside the field's range may differ, and something inside it must differ, so a
        // field that writes nothing also fails.
        QCOMPARE(ModelImageCheck::DifferencesOutside(edited, loaded, {{address, size}}), QString());
        QVERIFY(ModelImageCheck::ChangedWithin(edited, loaded, {{address, size}}));
    }

    void relayTestTriggersTheShownDevice()
    {
        DoorPanelBench bench(16);
        bench.open();
        QSignalSpy triggers(bench.dialog.get(), &DoorPanelOptionsDialog::TrigRemoteRelay);
        // The relay slot is invoked by name with the value 1.
        QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), "OnTrigRemoteRelay", Q_ARG(uint32_t, 1)));
        QCOMPARE(triggers.size(), 1);
        // The trigger must carry the shown device's id as argument 0 and the value passed to the
        // slot as argument 2.
        QCOMPARE(triggers.first().at(0).value<unsigned short>(), ShownId);
        QCOMPARE(triggers.first().at(2).toUInt(), 1u);
    }
};

CORDANE_TEST_MAIN(TestDoorPanelDialogs)
#include "tst_door_panel_dialogs.moc"
