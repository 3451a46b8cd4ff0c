/*
 * Checks the action panels that point an entry at a device, a relay or both: the local and
 * door-panel relay panels, the remote relay panel, and the camera-recall and intercom-call panels.
 * Each test builds a 512-byte entry with the ActionTest builders and hands the panel one copy to
 * edit and an equal copy as the stored state. It then drives the lists by keyboard and compares
 * the whole edited entry in hex with a freshly built expectation. The first figure of a report is
 * 1 only while the edited entry differs from the stored one, and an orange style marks a list
 * whose choice differs. Load, pick and pick-back tests together require that returning to the
 * stored choice restores the entry byte for byte.
 */
#include "action_test_support.h"

#include "widget_action__start_camera_recall_settings.h"
#include "widget_action__start_intercom_call_settings.h"
#include "widget_action__trig_current_door_panel_relay_settings.h"
#include "widget_action__trig_local_relay_settings.h"
#include "widget_action__trig_remote_relay_settings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include "TestRegistry.h"

using namespace ActionTest;


namespace {

// The style the tests expect on a list whose current choice differs from the stored entry; no
// style is expected otherwise.
const QString ORANGE = QStringLiteral("QComboBox:enabled { background-color: #f0a665; }");

// A remote-output entry on the device of the given link and output.
Entry RemoteOutput(quint16 id, quint8 ipTail, const QByteArray &description, quint32 output, const QByteArray &name)
{
    // Kind 3 layout: ID at 2, output number at 4, IPv4 at 8, description at 12, output name at 140
    // and 1002 at 268.
    return Kind(3).u16(2, id).u32(4, output).ip(8, 192, 168, 1, ipTail).text(12, description).text(140, name).u16(268, 1002);
}

// A camera-recall or intercom-call entry (one layout).
Entry Target(quint16 kind, quint16 id, quint8 ipTail, const QByteArray &description, quint16 port = 1002)
{
    // Kind at 0, ID at 2, IPv4 at 4, description at 8 and the port at 136, which is 1002 unless
    // given.
    return Kind(kind).u16(2, id).ip(4, 192, 168, 1, ipTail).text(8, description).u16(136, port);
}

QVector<DeviceLinkInfo> Site()
{
    return {Link(10, 1, "Door A", "Lock", "Gate"), Link(11, 2, "Door B", "Main", "Side"),
            Link(12, 3, "Module", "Out A", "Out B")};
}

// A module of four outputs, then the site: the next device down has two.
QVector<DeviceLinkInfo> SiteWithFourOutputs()
{
    DeviceLinkInfo quad = Link(13, 4, "Quad", "Q1", "Q2");
    quad.NumberOfOutputs = 4;
    quad.OutputName[2] = QStringLiteral("Q3");
    quad.OutputName[3] = QStringLiteral("Q4");
    // The quad comes first, so in the device list Quad is item 0 and Door A is item 1.
    return QVector<DeviceLinkInfo>{quad} + Site();
}

// What a remote-output panel's lists show.
QString ShownTarget(QWidget *panel)
{
    // Gives "device / relay", for example "Door A / 1 -  Lock".
    return panel->findChild<QComboBox *>(QStringLiteral("cmbChooseDevice"))->currentText() + QStringLiteral(" / ")
           + panel->findChild<QComboBox *>(QStringLiteral("cmbChooseRelay"))->currentText();
}

} // namespace

class TestActionDevicePanels : public QObject
{
    Q_OBJECT

private slots:
    void relayNumberPanels_data();
    void relayNumberPanels();
    void remoteTargetLoad_data();
    void remoteTargetLoad();
    void remoteSolveRepairsRenamedOutput();
    void remoteDeviceChangeKeepsRelayPosition();
    void remotePickBackGivesTheStoredTarget();
    void remoteEntryHoldsTheRelayShown_data();
    void remoteEntryHoldsTheRelayShown();
    void deviceTargetLoad_data();
    void deviceTargetLoad();
    void deviceTargetPickWritesPort_data();
    void deviceTargetPickWritesPort();
};

void TestActionDevicePanels::relayNumberPanels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint32>("storedOutput");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<int>("pick");
    QTest::addColumn<quint32>("writtenOutput");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("orange");
    // Each row runs for kind 2 and for kind 4. The columns are the stored output, the index the
    // relay list shows (-1 for none), the item picked (-1 for no pick), the output then expected
    // in the entry, the last report, and whether the list turns orange.
    for (int kind : {2, 4}) {
        QTest::addRow("kind %d output 1, pick 2", kind) << kind << 1u << 0 << 1 << 2u << "1,1" << true;
        QTest::addRow("kind %d output 2, pick 1", kind) << kind << 2u << 1 << 0 << 1u << "1,1" << true;
        // A number outside 1-2 leaves the list without a selection, naming it, and is kept until a choice.
        QTest::addRow("kind %d output 0 kept", kind) << kind << 0u << -1 << -1 << 0u << "0,1" << false;
        // Output 3 is out of range, so nothing is shown; picking item 1 writes 2, and the entry
        // then differs from the stored 3.
        QTest::addRow("kind %d output 3, pick 2", kind) << kind << 3u << -1 << 1 << 2u << "1,1" << true;
        // 70000 does not fit 16 bits; the whole number is expected in the placeholder and kept in
        // the entry.
        QTest::addRow("kind %d output 70000 kept", kind) << kind << 70000u << -1 << -1 << 70000u << "0,1" << false;
    }
}

void TestActionDevicePanels::relayNumberPanels()
{
    QFETCH(int, kind);
    QFETCH(quint32, storedOutput);
    QFETCH(int, shownIndex);
    QFETCH(int, pick);
    QFETCH(quint32, writtenOutput);
    QFETCH(QString, report);
    QFETCH(bool, orange);

    std::unique_ptr<ActionRelayNumberPanel> panel;
    // Kind 2 tests the local relay panel, kind 4 the current door panel's.
    if (kind == 2)
        panel = std::make_unique<widget_action__trig_local_relay_settings>();
    else
        panel = std::make_unique<widget_action__trig_current_door_panel_relay_settings>();
    // The panel gets pointers into both records; only edited is expected to change.
    Entry edited = Kind(quint16(kind)).u32(4, storedOutput);
    Entry stored = edited;
    QSignalSpy spy(panel.get(), SIGNAL(ActionParameters_Changed(bool,bool)));
    panel->SetWidgetParameters(edited.as<action_params__output>(), stored.as<action_params__output>());
    auto *relay = panel->findChild<QComboBox *>(QStringLiteral("cmbChooseRelay"));
    // The relay list always holds just 1 and 2, whatever the stored number.
    QCOMPARE(Items(relay), QStringList({"1", "2"}));
    QCOMPARE(relay->currentIndex(), shownIndex);
    if (shownIndex < 0)
        QCOMPARE(relay->placeholderText(), QString::number(storedOutput));
    // Loading emits exactly one report, 0,1, with nothing changed yet.
    QCOMPARE(PanelTest::Reports(spy), QStringList{"0,1"});
    if (pick >= 0)
        PanelTest::ChooseByKeyboard(relay, pick);
    // Comparing all 512 bytes also catches any write outside the output field.
    QCOMPARE(Hex(edited.bytes), Hex(Kind(quint16(kind)).u32(4, writtenOutput).bytes));
    QCOMPARE(PanelTest::LastReport(spy), report);
    QCOMPARE(relay->styleSheet(), orange ? ORANGE : QString());
}

void TestActionDevicePanels::remoteTargetLoad_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QVector<DeviceLinkInfo>>("devices");
    QTest::addColumn<QStringList>("deviceItems");
    QTest::addColumn<int>("device");
    QTest::addColumn<QStringList>("relayItems");
    QTest::addColumn<int>("relay");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("firstTip");
    QTest::addColumn<QString>("relayWords"); // what the relay list shows without a selection

    // The tooltip of item 0 when the stored device is found, which is then Door A, the first site
    // device.
    const QString foundTip = "<b>QUELT DEVICE PARAMETERS</b><br>ID:  10<br>IP:  192.168.1.1<br>DESCRIPTION:  Door A";
    QTest::newRow("found, name confirmed")
        << RemoteOutput(11, 2, "Door B", 2, "Side").bytes << Site() << QStringList{"Door A", "Door B", "Module"} << 1
        << QStringList{"1 -  Main", "2 -  Side"} << 1 << false << foundTip << "";
    // A stored device missing from the site is put first, marked "(Not Found)" and selected; its
    // relay list uses the stored name for the stored output and "Relay N" for the other.
    QTest::newRow("not found, first item with its tooltip")
        << RemoteOutput(30, 9, "Gone", 2, "Bell").bytes << Site()
        << QStringList{"Gone  (Not Found)", "Door A", "Door B", "Module"} << 0 << QStringList{"1 -  Relay 1", "2 -  Bell"}
        << 1 << false << "<b>DEVICE NOT FOUND ON NETWORK</b><br>ID:  30<br>IP:  192.168.1.9<br>DESCRIPTION:  Gone" << "";
    QTest::newRow("not found, empty list")
        << RemoteOutput(30, 9, "Gone", 1, "Bell").bytes << QVector<DeviceLinkInfo>() << QStringList{"Gone  (Not Found)"}
        << 0 << QStringList{"1 -  Bell", "2 -  Relay 2"} << 0 << false
        << "<b>DEVICE NOT FOUND ON NETWORK</b><br>ID:  30<br>IP:  192.168.1.9<br>DESCRIPTION:  Gone" << "";
    // Matching takes ID and address together: ID 10 on .7 is not the Door A on .1.
    QTest::newRow("same ID, other address is another device")
        << RemoteOutput(10, 7, "Door A", 1, "Lock").bytes << Site()
        << QStringList{"Door A  (Not Found)", "Door A", "Door B", "Module"} << 0 << QStringList{"1 -  Lock", "2 -  Relay 2"}
        << 0 << false << "<b>DEVICE NOT FOUND ON NETWORK</b><br>ID:  10<br>IP:  192.168.1.7<br>DESCRIPTION:  Door A" << "";
    // The stored name "Old lock" differs from the site's "Lock": the list shows the site's name,
    // and the fix label and button appear.
    QTest::newRow("renamed output")
        << RemoteOutput(10, 1, "Door A", 1, "Old lock").bytes << Site() << QStringList{"Door A", "Door B", "Module"} << 0
        << QStringList{"1 -  Lock", "2 -  Gate"} << 0 << true << foundTip << "";
    // Output 3 has no item on a two-output device, so nothing is selected and the placeholder
    // shows the stored number and name.
    QTest::newRow("stored output 3 on a device with two")
        << RemoteOutput(10, 1, "Door A", 3, "Lock").bytes << Site() << QStringList{"Door A", "Door B", "Module"} << 0
        << QStringList{"1 -  Lock", "2 -  Gate"} << -1 << true << foundTip << "3 -  Lock";
    QVector<DeviceLinkInfo> twins = Site();
    twins.append(Link(10, 1, "Door A", "Lock", "Gate"));
    // A twin of Door A appended last is the one selected, item 3.
    QTest::newRow("two matching devices, the later wins")
        << RemoteOutput(10, 1, "Door A", 1, "Lock").bytes << twins << QStringList{"Door A", "Door B", "Module", "Door A"}
        << 3 << QStringList{"1 -  Lock", "2 -  Gate"} << 0 << false << foundTip << "";
}

void TestActionDevicePanels::remoteTargetLoad()
{
    QFETCH(QByteArray, entry);
    QFETCH(QVector<DeviceLinkInfo>, devices);
    QFETCH(QStringList, deviceItems);
    QFETCH(int, device);
    QFETCH(QStringList, relayItems);
    QFETCH(int, relay);
    QFETCH(bool, warning);
    QFETCH(QString, firstTip);
    QFETCH(QString, relayWords);

    widget_action__trig_remote_relay_settings panel;
    Entry edited;
    edited.bytes = entry;
    Entry stored = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__trig_remote_output>(),
                              stored.as<action_params__trig_remote_output>(), devices);
    auto *devicesList = panel.findChild<QComboBox *>(QStringLiteral("cmbChooseDevice"));
    auto *relays = panel.findChild<QComboBox *>(QStringLiteral("cmbChooseRelay"));
    QCOMPARE(Items(devicesList), deviceItems);
    QCOMPARE(devicesList->currentIndex(), device);
    QCOMPARE(Items(relays), relayItems);
    QCOMPARE(relays->currentIndex(), relay);
    QCOMPARE(relays->placeholderText(), relayWords);
    QCOMPARE(devicesList->itemData(0, Qt::ToolTipRole).toString(), firstTip);
    // The fix label and button are expected shown or hidden together.
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("lblFixRelayName"))->isVisibleTo(&panel), warning);
    QCOMPARE(panel.findChild<QPushButton *>(QStringLiteral("btnFixRelayName"))->isVisibleTo(&panel), warning);
    // The load never writes.
    QCOMPARE(Hex(edited.bytes), Hex(entry));
    QCOMPARE(PanelTest::Reports(spy), QStringList{"0,1"});
}

void TestActionDevicePanels::remoteSolveRepairsRenamedOutput()
{
    widget_action__trig_remote_relay_settings panel;
    // Output 2 is stored as "Old gate" while the site names it "Gate".
    Entry edited = RemoteOutput(10, 1, "Door A", 2, "Old gate");
    Entry stored = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__trig_remote_output>(),
                              stored.as<action_params__trig_remote_output>(), Site());
    auto *solve = panel.findChild<QPushButton *>(QStringLiteral("btnFixRelayName"));
    QVERIFY(solve->isVisibleTo(&panel));
    // The fix writes the site's name into the entry and changes nothing else, so the expectation
    // differs only in the name field.
    QTest::mouseClick(solve, Qt::LeftButton);
    Entry expected = RemoteOutput(10, 1, "Door A", 2, "Gate");
    QCOMPARE(Hex(edited.bytes), Hex(expected.bytes));
    QVERIFY(!solve->isVisibleTo(&panel));
    QCOMPARE(PanelTest::LastReport(spy), QString("1,1"));
    // Only the relay list turns orange: the device is unchanged.
    QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("cmbChooseRelay"))->styleSheet(), ORANGE);
    QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("cmbChooseDevice"))->styleSheet(), QString());
}

void TestActionDevicePanels::remoteDeviceChangeKeepsRelayPosition()
{
    widget_action__trig_remote_relay_settings panel;
    Entry edited = RemoteOutput(10, 1, "Door A", 2, "Gate");
    edited.u8(300, 0x5A); // beyond the fields: left alone
    Entry stored = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__trig_remote_output>(),
                              stored.as<action_params__trig_remote_output>(), Site());
    auto *devicesList = panel.findChild<QComboBox *>(QStringLiteral("cmbChooseDevice"));
    // Item 2 is Module; the entry takes its ID, address and description and, keeping output 2, the
    // name "Out B".
    PanelTest::ChooseByKeyboard(devicesList, 2);
    QCOMPARE(Hex(edited.bytes), Hex(RemoteOutput(12, 3, "Module", 2, "Out B").u8(300, 0x5A).bytes));
    auto *relays = panel.findChild<QComboBox *>(QStringLiteral("cmbChooseRelay"));
    QCOMPARE(relays->currentIndex(), 1);
    QCOMPARE(Items(relays), QStringList({"1 -  Out A", "2 -  Out B"}));
    QCOMPARE(devicesList->styleSheet(), ORANGE);
    QCOMPARE(PanelTest::LastReport(spy), QString("1,1"));
    // Back to the stored device and relay: nothing differs.
    PanelTest::ChooseByKeyboard(devicesList, 0);
    QCOMPARE(Hex(edited.bytes), Hex(stored.bytes));
    QCOMPARE(PanelTest::LastReport(spy), QString("0,1"));
    QCOMPARE(devicesList->styleSheet(), QString());
}

void TestActionDevicePanels::deviceTargetLoad_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("currentTip");
    QTest::addColumn<QVector<DeviceLinkInfo>>("devices");
    QVector<DeviceLinkInfo> twins = Site();
    // A second Door A is appended after the site, so the match at item 3 must win over item 0.
    twins.append(Link(10, 1, "Door A"));
    for (int kind : {5, 6}) {
        QTest::addRow("kind %d two matching, the later wins", kind)
            << kind << Target(quint16(kind), 10, 1, "Door A").bytes << QStringList{"Door A", "Door B", "Module", "Door A"}
            << 3 << "<b>QUELT DEVICE PARAMETERS</b><br>ID:  10<br>IP:  192.168.1.1<br>DESCRIPTION:  Door A" << twins;
        QTest::addRow("kind %d found", kind) << kind << Target(quint16(kind), 11, 2, "Door B").bytes
                                             << QStringList{"Door A", "Door B", "Module"} << 1
                                             << "<b>QUELT DEVICE PARAMETERS</b><br>ID:  11<br>IP:  192.168.1.2<br>"
                                                "DESCRIPTION:  Door B"
                                             << Site();
        QTest::addRow("kind %d renamed device not found", kind)
            << kind << Target(quint16(kind), 11, 2, "Door Old").bytes
            << QStringList{"Door Old  (Not Found)", "Door A", "Door B", "Module"} << 0
            << "<b>DEVICE NOT FOUND ON NETWORK</b><br>ID:  11<br>IP:  192.168.1.2<br>DESCRIPTION:  Door Old" << Site();
        // A description that fills the whole text field with no terminating zero, stored with port
        // 80; the list and the tooltip are expected to show all of it.
        const QByteArray noEnd(ACTION_TEXT_SIZE, 'd');
        QTest::addRow("kind %d not found, description with no end", kind)
            << kind << Target(quint16(kind), 11, 2, noEnd, 80).bytes
            << QStringList{QString(noEnd) + "  (Not Found)", "Door A", "Door B", "Module"} << 0
            << "<b>DEVICE NOT FOUND ON NETWORK</b><br>ID:  11<br>IP:  192.168.1.2<br>DESCRIPTION:  " + QString(noEnd)
            << Site();
        // Description matching is case-sensitive: "door a" is not Door A.
        QTest::addRow("kind %d description case differs", kind)
            << kind << Target(quint16(kind), 10, 1, "door a").bytes
            << QStringList{"door a  (Not Found)", "Door A", "Door B", "Module"} << 0
            << "<b>DEVICE NOT FOUND ON NETWORK</b><br>ID:  10<br>IP:  192.168.1.1<br>DESCRIPTION:  door a" << Site();
    }
}

void TestActionDevicePanels::deviceTargetLoad()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, entry);
    QFETCH(QStringList, items);
    QFETCH(int, current);
    QFETCH(QString, currentTip);
    QFETCH(QVector<DeviceLinkInfo>, devices);

    widget_action__start_camera_recall_settings camera;
    widget_action__start_intercom_call_settings intercom;
    Entry edited;
    edited.bytes = entry;
    Entry stored = edited;
    // Both panels are built, but only the one of the row's kind is loaded and checked.
    QWidget *panel = kind == 5 ? static_cast<QWidget *>(&camera) : &intercom;
    QSignalSpy spy(panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    if (kind == 5)
        camera.SetWidgetParameters(edited.as<action_params__start_camera_recall>(),
                                   stored.as<action_params__start_camera_recall>(), devices);
    else
        intercom.SetWidgetParameters(edited.as<action_params__start_intercom_call>(),
                                     stored.as<action_params__start_intercom_call>(), devices);
    // Kind 5 is the camera recall with its door-panel list; otherwise the intercom list is used.
    auto *list = panel->findChild<QComboBox *>(kind == 5 ? "cmbChooseDoorPanel" : "cmbIntercom");
    QCOMPARE(Items(list), items);
    QCOMPARE(list->currentIndex(), current);
    QCOMPARE(list->itemData(current, Qt::ToolTipRole).toString(), currentTip);
    QCOMPARE(PanelTest::Reports(spy), QStringList{"0,1"});
    QCOMPARE(Hex(edited.bytes), Hex(entry));
    // "(Not Found)" stays until another pick; the item shown at the load, picked again, gives
    // the target back byte for byte.
    PanelTest::ChooseByKeyboard(list, 2);
    QCOMPARE(PanelTest::LastReport(spy), QString("1,1"));
    PanelTest::ChooseByKeyboard(list, current);
    QCOMPARE(Hex(edited.bytes), Hex(entry));
    QCOMPARE(Items(list), items);
    QCOMPARE(PanelTest::LastReport(spy), QString("0,1"));
    QCOMPARE(list->styleSheet(), QString());
}

void TestActionDevicePanels::deviceTargetPickWritesPort_data()
{
    QTest::addColumn<int>("kind");
    for (int kind : {5, 6})
        QTest::addRow("kind %d", kind) << kind;
}

void TestActionDevicePanels::deviceTargetPickWritesPort()
{
    QFETCH(int, kind);
    widget_action__start_camera_recall_settings camera;
    widget_action__start_intercom_call_settings intercom;
    // Stored with port 80: a pick of another device writes 1002, the stored device picked again
    // gives its port back.
    Entry edited = Target(quint16(kind), 10, 1, "Door A", 80);
    Entry stored = edited;
    QWidget *panel = kind == 5 ? static_cast<QWidget *>(&camera) : &intercom;
    QSignalSpy spy(panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    QVector<DeviceLinkInfo> devices = Site();
    // Longer than the 31 bytes the entry takes; the pick writes "A description that is longer th",
    // its first 31 characters.
    devices[1].Description = QStringLiteral("A description that is longer than thirty-one bytes");
    if (kind == 5)
        camera.SetWidgetParameters(edited.as<action_params__start_camera_recall>(),
                                   stored.as<action_params__start_camera_recall>(), devices);
    else
        intercom.SetWidgetParameters(edited.as<action_params__start_intercom_call>(),
                                     stored.as<action_params__start_intercom_call>(), devices);
    auto *list = panel->findChild<QComboBox *>(kind == 5 ? "cmbChooseDoorPanel" : "cmbIntercom");
    // Item 1 is Door B (ID 11 on .2); the port becomes 1002, as built by Target's default.
    PanelTest::ChooseByKeyboard(list, 1);
    QCOMPARE(Hex(edited.bytes), Hex(Target(quint16(kind), 11, 2, "A description that is longer th").bytes));
    QCOMPARE(list->styleSheet(), ORANGE);
    // Item 0 is the stored Door A; the port returns to 80.
    PanelTest::ChooseByKeyboard(list, 0);
    QCOMPARE(Hex(edited.bytes), Hex(stored.bytes));
    QCOMPARE(PanelTest::LastReport(spy), QString("0,1"));
    QCOMPARE(list->styleSheet(), QString());
}

// A target the list does not hold, with texts that fill their fields: another device and relay,
// then the stored ones again, give the entry back byte for byte.
void TestActionDevicePanels::remotePickBackGivesTheStoredTarget()
{
    widget_action__trig_remote_relay_settings panel;
    const QByteArray description(ACTION_TEXT_SIZE, 'd');
    const QByteArray name(ACTION_TEXT_SIZE, 'o');
    Entry edited = Kind(3).u16(2, 30).u32(4, 2).ip(8, 192, 168, 1, 9).text(12, description).text(140, name).u16(268, 80);
    Entry stored = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__trig_remote_output>(),
                              stored.as<action_params__trig_remote_output>(), Site());
    auto *devicesList = panel.findChild<QComboBox *>(QStringLiteral("cmbChooseDevice"));
    auto *relays = panel.findChild<QComboBox *>(QStringLiteral("cmbChooseRelay"));
    // The relay list selects output 2 (item 1) even though the device is not on the site.
    QCOMPARE(relays->currentIndex(), 1);
    PanelTest::ChooseByKeyboard(relays, 0);
    QCOMPARE(PanelTest::LastReport(spy), QString("1,1"));
    PanelTest::ChooseByKeyboard(relays, 1);
    QCOMPARE(Hex(edited.bytes), Hex(stored.bytes));
    // Item 1 is Door A, since item 0 is the not-found device. The entry keeps output 2 and its 80
    // at 268, unlike the camera and intercom panels, which write 1002.
    PanelTest::ChooseByKeyboard(devicesList, 1);
    QCOMPARE(Hex(edited.bytes), Hex(RemoteOutput(10, 1, "Door A", 2, "Gate").u16(268, 80).bytes));
    PanelTest::ChooseByKeyboard(devicesList, 0);
    QCOMPARE(Hex(edited.bytes), Hex(stored.bytes));
    // The relay picked for Door A survives the switch back.
    QCOMPARE(relays->currentIndex(), 1);
    QCOMPARE(PanelTest::LastReport(spy), QString("0,1"));
    QCOMPARE(devicesList->styleSheet(), QString());
    QCOMPARE(relays->styleSheet(), QString());
}

void TestActionDevicePanels::remoteEntryHoldsTheRelayShown_data()
{
    QTest::addColumn<quint32>("storedOutput");
    // Picks by the keyboard: "device N" or "relay N", items counted from 0.
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("expected");
    // Over the site with the quad first: device item 0 is Quad (four outputs) and item 1 is Door A
    // (two).
    const QByteArray doorALock = RemoteOutput(10, 1, "Door A", 1, "Lock").bytes;
    // Output 3 does not exist on Door A, so the entry falls back to output 1, "Lock".
    QTest::newRow("output 3 of four, a device of two picked")
        << quint32(3) << QStringList{"device 1"} << "Door A / 1 -  Lock" << doorALock;
    // Relay item 3 picks output 4 on the quad; the later device pick still falls back to output 1.
    QTest::newRow("output 4 picked, then a device of two")
        << quint32(1) << QStringList{"relay 3", "device 1"} << "Door A / 1 -  Lock" << doorALock;
    // Output 2 exists on both devices, so it is kept and named from Door A.
    QTest::newRow("output 2 of four, a device of two picked")
        << quint32(2) << QStringList{"device 1"} << "Door A / 2 -  Gate" << RemoteOutput(10, 1, "Door A", 2, "Gate").bytes;
    // Returning to the quad restores output 3 and "Q3", so the entry equals the stored one again.
    QTest::newRow("output 3, a device of two, then back")
        << quint32(3) << QStringList{"device 1", "device 0"} << "Quad / 3 -  Q3" << RemoteOutput(13, 4, "Quad", 3, "Q3").bytes;
}

// Whatever the order of the picks, the entry holds the device and output the lists show, and a
// fresh panel over it shows them again.
void TestActionDevicePanels::remoteEntryHoldsTheRelayShown()
{
    QFETCH(quint32, storedOutput);
    QFETCH(QStringList, picks);
    QFETCH(QString, shown);
    QFETCH(QByteArray, expected);
    // The stored outputs in the data run from 1 to 3, so storedOutput - 1 stays inside the four
    // names.
    const QByteArray names[] = {"Q1", "Q2", "Q3", "Q4"};
    Entry edited = RemoteOutput(13, 4, "Quad", storedOutput, names[storedOutput - 1]);
    Entry stored = edited;
    widget_action__trig_remote_relay_settings panel;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__trig_remote_output>(),
                              stored.as<action_params__trig_remote_output>(), SiteWithFourOutputs());
    for (const QString &pick : picks) {
        const QString list = pick.startsWith(QLatin1String("device")) ? "cmbChooseDevice" : "cmbChooseRelay";
        // The number after the space is the item index.
        PanelTest::ChooseByKeyboard(panel.findChild<QComboBox *>(list), pick.section(' ', 1).toInt());
    }
    QCOMPARE(ShownTarget(&panel), shown);
    QCOMPARE(Hex(edited.bytes), Hex(expected));
    // The first figure is 1 just when the result differs from the stored entry.
    QCOMPARE(PanelTest::LastReport(spy), QString("%1,1").arg(int(expected != stored.bytes)));

    Entry reloaded = edited;
    widget_action__trig_remote_relay_settings fresh;
    QSignalSpy freshSpy(&fresh, SIGNAL(ActionParameters_Changed(bool,bool)));
    // The fresh panel gets the result both as edited and, through an equal copy, as stored, so its
    // load must report no difference.
    fresh.SetWidgetParameters(edited.as<action_params__trig_remote_output>(),
                              reloaded.as<action_params__trig_remote_output>(), SiteWithFourOutputs());
    QCOMPARE(ShownTarget(&fresh), shown);
    QCOMPARE(PanelTest::LastReport(freshSpy), QString("0,1"));
}

CORDANE_TEST_MAIN(TestActionDevicePanels)
#include "tst_action_device_panels.moc"
