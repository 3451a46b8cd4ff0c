/*
 * Qt Test cases that drive each address-book entry panel through its widgets and compare the bytes
 * it writes into a row table the test owns. Each case builds a Table from BookRow values and hands
 * its memory, capacity and the address of its count to a panel. It then acts as a user would, by
 * choosing combo items, typing, pasting and clicking, and checks the offered items, enabled
 * buttons, warnings and message boxes. Last it compares the table bytes with Rows() of the
 * expected rows. Device and local-output panels take their offer through SetWidgetParameters and
 * rebuild it on UpdateAvailableElements; SIP and link panels take SetAddressBookTable, then
 * SetCreateNewElementMode, and SetEditElementMode with a row index to open a stored row. Several
 * cases open a fresh panel on the saved row and check that it shows what the first form showed.
 */
#include "address_book_test_support.h"
#include "../panels/panel_button_click.h"

#include "widget_address_book__add_local_output.h"
#include "widget_address_book__add_quelt_device_single_output.h"
#include "widget_address_book__add_quelt_door_panel.h"
#include "widget_address_book__add_quelt_intercom.h"
#include "widget_address_book__add_rtsp_camera.h"
#include "widget_address_book__add_sip_device.h"
#include "widget_address_book__add_sip_device_direct.h"
#include "widget_address_book__add_web_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cstring>
#include <memory>
#include "TestRegistry.h"

using namespace BookTest;
using ActionTest::Hex;
using ActionTest::Link;


namespace {

// A table of rows in memory with the editor's count, as the editor lends it to its panels.
struct Table
{
    // Built by Rows for the given capacity; panels write into it through rows(), and every case
    // compares it with Hex against the expected rows.
    QByteArray area;
    // Handed to panels by address, so a panel that adds a row raises it here; queltDeviceAddOne
    // checks it going from 1 to 2.
    quint32 count = 0;
    // Stays as constructed; Rewrite builds its new contents with it so they are laid out for the
    // same number of rows.
    quint32 capacity = 0;

    // count starts at the number of rows given: one SIP row with capacity 2 gives count 1 and one
    // free row.
    Table(const QList<BookRow> &rows, int rowCapacity)
        : area(Rows(rows, rowCapacity)), count(quint32(rows.size())), capacity(quint32(rowCapacity))
    {
    }
    // Points into area; Rewrite copies into this same buffer instead of assigning a new
    // QByteArray, so a pointer already handed to a panel keeps seeing the live rows.
    unsigned char *rows() { return reinterpret_cast<unsigned char *>(area.data()); }
    // What the editor leaves after removing rows: the same memory, new contents.
    void Rewrite(const QList<BookRow> &rows)
    {
        // Laid out for the stored capacity, then copied over the existing bytes rather than
        // assigned, so the memory a panel holds sees the new contents.
        const QByteArray contents = Rows(rows, int(capacity));
        std::memcpy(area.data(), contents.constData(), size_t(contents.size()));
        // Updated through the member whose address the panel holds, so the panel's next
        // UpdateAvailableElements reads the new row count.
        count = quint32(rows.size());
    }
};

// Finds the named button among the panel's children and presses it through PanelTest::Press,
// returning what that reports about a message box; cases that ignore the result still rely on the
// click.
SeenMessageBox Click(QWidget *panel, const char *button)
{
    return PanelTest::Press(panel->findChild<QPushButton *>(button));
}

// Each warning shown, as "label=field:text".
QStringList WarningsWithTheirFields(const QWidget *panel)
{
    QStringList shown;
    // Each name reported by ActionTest::WarningsShown is a label; its WarnedFieldProperty names
    // the field it warns about, giving entries such as lblSipIdToCall__Warnings=txtSipIdToCall:
    // followed by the label text.
    for (const QString &name : ActionTest::WarningsShown(panel)) {
        const auto *label = panel->findChild<QLabel *>(name);
        shown << name + '=' + label->property(widget_settings_panel::WarnedFieldProperty).toString() + ':'
                     + label->text();
    }
    return shown;
}

// Three devices used as the offer list in several cases; the expected DeviceRow values reuse the
// same arguments, so Flat 2 pairs with 21 and 5.
QVector<DeviceLinkInfo> Intercoms()
{
    return {Link(20, 4, "Flat 1"), Link(21, 5, "Flat 2"), Link(22, 6, "Flat 3")};
}

} // namespace

// Each private slot is a Qt Test case; a slot with the _data suffix supplies the rows of the
// same-named case, which reads them with QFETCH.
class TestAddressBookEntries : public QObject
{
    Q_OBJECT

private slots:
    void queltDeviceOffer_data();
    void queltDeviceOffer();
    void queltDeviceAddOne_data();
    void queltDeviceAddOne();
    void addAllIsAllOrNothing_data();
    void addAllIsAllOrNothing();
    void removedDeviceOfferedAgain();
    void singleOutput_data();
    void singleOutput();
    void localOutput_data();
    void localOutput();
    void localOutputsOfferedAgainInOrder();
    void sipDevices_data();
    void sipDevices();
    void sipEditAndCancel_data();
    void sipEditAndCancel();
    void sipFormHandsOverWhatItShows_data();
    void sipFormHandsOverWhatItShows();
    void sipTextRefusedWithItsWarning_data();
    void sipTextRefusedWithItsWarning();
    void linkRows_data();
    void linkRows();
    void linkEditAndCancel_data();
    void linkEditAndCancel();
    void editedRowKeepsWhatWasNotEdited_data();
    void editedRowKeepsWhatWasNotEdited();
    void linkFormHandsOverWhatItShows_data();
    void linkFormHandsOverWhatItShows();
    void linkTextRefusedWithItsWarning_data();
    void linkTextRefusedWithItsWarning();
};

void TestAddressBookEntries::queltDeviceOffer_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<DeviceLinkInfo>>("devices");
    QTest::addColumn<QList<BookRow>>("rows");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("enabled");
    // Every row is run for both device types: type 2 uses the intercom panel and type 1 the door
    // panel, as QueltPanel chooses.
    for (int type : {1, 2}) {
        // all is shown when several listed devices are all in the book; none when the list is
        // empty or its single device is already stored, as the rows below expect.
        const QString all = type == 2 ? "All intercoms already added" : "All door panels already added";
        const QString none = type == 2 ? "No Quelt intercoms available" : "No Quelt door panels available";
        // A stored row of the same type with Flat 2's arguments hides Flat 2, leaving the other
        // two on offer.
        QTest::addRow("type %d, one of three in the book", type)
            << type << Intercoms() << QList<BookRow>{DeviceRow(quint16(type), 21, 5, "Flat 2")}
            << QStringList{"Flat 1", "Flat 3"} << true;
        // 3 - type gives the other of 1 and 2, so the stored row belongs to the other panel and
        // hides nothing.
        QTest::addRow("type %d, other type does not count", type)
            << type << Intercoms() << QList<BookRow>{DeviceRow(quint16(3 - type), 21, 5, "Flat 2")}
            << QStringList{"Flat 1", "Flat 2", "Flat 3"} << true;
        // Same numbers as Flat 2 but another name, and Flat 2 is still offered: a stored row hides
        // a device only when its name matches too.
        QTest::addRow("type %d, renamed device offered again", type)
            << type << Intercoms() << QList<BookRow>{DeviceRow(quint16(type), 21, 5, "Flat Two")}
            << QStringList{"Flat 1", "Flat 2", "Flat 3"} << true;
        QTest::addRow("type %d, empty list", type) << type << QVector<DeviceLinkInfo>() << QList<BookRow>{}
                                                   << QStringList{none} << false;
        // A single listed device already in the book gives the no-devices text rather than the
        // all-added one.
        QTest::addRow("type %d, the one device in the book", type)
            << type << Intercoms().mid(0, 1) << QList<BookRow>{DeviceRow(quint16(type), 20, 4, "Flat 1")}
            << QStringList{none} << false;
        // Two listed devices both stored give the all-added text; as in every row with enabled
        // false, the combo and both buttons are off.
        QTest::addRow("type %d, both devices in the book", type)
            << type << Intercoms().mid(0, 2)
            << QList<BookRow>{DeviceRow(quint16(type), 20, 4, "Flat 1"), DeviceRow(quint16(type), 21, 5, "Flat 2")}
            << QStringList{all} << false;
    }
}

// Type 2 gets the intercom panel and any other value the door panel; both are used through
// AddressBookQueltDevicePanel.
static std::unique_ptr<AddressBookQueltDevicePanel> QueltPanel(int type)
{
    if (type == 2)
        return std::make_unique<widget_address_book__add_quelt_intercom>();
    return std::make_unique<widget_address_book__add_quelt_door_panel>();
}

// Object name of the single-add button, chosen by the same type rule as QueltPanel.
static const char *AddButton(int type)
{
    return type == 2 ? "btnAddIntercomToAddressBook" : "btnAddDoorPanelToAddressBook";
}

// Object name of the add-all button, chosen by the same type rule as QueltPanel.
static const char *AddAllButton(int type)
{
    return type == 2 ? "btnAddAllIntercomsToAddressBook" : "btnAddAllDoorPanelsToAddressBook";
}

void TestAddressBookEntries::queltDeviceOffer()
{
    QFETCH(int, type);
    QFETCH(QVector<DeviceLinkInfo>, devices);
    QFETCH(QList<BookRow>, rows);
    QFETCH(QStringList, items);
    QFETCH(bool, enabled);
    // Capacity 5 leaves room for each row set used here, so no offer depends on a full book.
    Table table(rows, 5);
    auto panel = QueltPanel(type);
    // The device list, the table memory, its capacity and the count's address go in one call; the
    // combo is checked right after, so the panel fills it during this call.
    panel->SetWidgetParameters(devices.constData(), quint32(devices.size()), table.rows(), table.capacity, &table.count);
    auto *combo = panel->findChild<QComboBox *>();
    QCOMPARE(Items(combo), items);
    QCOMPARE(combo->isEnabled(), enabled);
    // Both buttons follow the combo's enabled state: all three are on exactly when something can
    // be offered.
    QCOMPARE(panel->findChild<QPushButton *>(AddButton(type))->isEnabled(), enabled);
    QCOMPARE(panel->findChild<QPushButton *>(AddAllButton(type))->isEnabled(), enabled);
}

void TestAddressBookEntries::queltDeviceAddOne_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("full");
    for (int type : {1, 2}) {
        // The book starts with one SIP row, so capacity 2 leaves one free row and capacity 1
        // leaves none.
        QTest::addRow("type %d, room for one", type) << type << 2 << false;
        QTest::addRow("type %d, full book", type) << type << 1 << true;
    }
}

void TestAddressBookEntries::queltDeviceAddOne()
{
    QFETCH(int, type);
    QFETCH(int, capacity);
    QFETCH(bool, full);
    const QList<BookRow> rows = {SipRow("1", "a")};
    Table table(rows, capacity);
    auto panel = QueltPanel(type);
    QSignalSpy added(panel.get(), SIGNAL(AddressBook_ElementAddedOrEdited()));
    const QVector<DeviceLinkInfo> devices = Intercoms();
    // 3 is the number of devices Intercoms() returns.
    panel->SetWidgetParameters(devices.constData(), 3, table.rows(), table.capacity, &table.count);
    // Index 1 is Flat 2, the device the expected row is built from; choosing by key presses makes
    // the panel react as to a user's choice.
    PanelTest::ChooseByKeyboard(panel->findChild<QComboBox *>(), 1);
    const SeenMessageBox seen = Click(panel.get(), AddButton(type));
    // A full book shows an information box and leaves the table bytes, the signal count and the
    // offered items unchanged.
    if (full) {
        QCOMPARE(seen.text, QString("Address book is full!"));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(Hex(table.area), Hex(Rows(rows, capacity)));
        QCOMPARE(added.count(), 0);
        QCOMPARE(Items(panel->findChild<QComboBox *>()), QStringList({"Flat 1", "Flat 2", "Flat 3"}));
        return;
    }
    QVERIFY(!seen.shown());
    // The new row follows the existing SIP row and holds Flat 2's arguments with the panel's type.
    QCOMPARE(Hex(table.area), Hex(Rows({rows[0], DeviceRow(quint16(type), 21, 5, "Flat 2")}, capacity)));
    QCOMPARE(table.count, 2u);
    QCOMPARE(added.count(), 1);
    // The added device leaves the offer while the other two stay.
    QCOMPARE(Items(panel->findChild<QComboBox *>()), QStringList({"Flat 1", "Flat 3"}));
}

void TestAddressBookEntries::addAllIsAllOrNothing_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("written");
    // With one SIP row stored, capacity 4 leaves three free rows for the three intercoms and
    // capacity 3 only two, in which case nothing is written.
    QTest::newRow("three candidates, three free rows") << 4 << true;
    QTest::newRow("three candidates, two free rows") << 3 << false;
}

void TestAddressBookEntries::addAllIsAllOrNothing()
{
    QFETCH(int, capacity);
    QFETCH(bool, written);
    const QList<BookRow> rows = {SipRow("1", "a")};
    Table table(rows, capacity);
    widget_address_book__add_quelt_intercom panel;
    QSignalSpy added(&panel, SIGNAL(AddressBook_ElementAddedOrEdited()));
    const QVector<DeviceLinkInfo> devices = Intercoms();
    panel.SetWidgetParameters(devices.constData(), 3, table.rows(), table.capacity, &table.count);
    const SeenMessageBox seen = Click(&panel, "btnAddAllIntercomsToAddressBook");
    // A message box appears only when the batch is refused.
    QCOMPARE(seen.shown(), !written);
    QList<BookRow> expected = rows;
    // Rows are appended in the order of the device list, all with type 2 for the intercom panel.
    if (written)
        expected << DeviceRow(2, 20, 4, "Flat 1") << DeviceRow(2, 21, 5, "Flat 2") << DeviceRow(2, 22, 6, "Flat 3");
    QCOMPARE(Hex(table.area), Hex(Rows(expected, capacity)));
    // One signal for the whole batch, not one per device.
    QCOMPARE(added.count(), written ? 1 : 0);
    QCOMPARE(Items(panel.findChild<QComboBox *>()),
             written ? QStringList{"All intercoms already added"} : QStringList({"Flat 1", "Flat 2", "Flat 3"}));
}

void TestAddressBookEntries::removedDeviceOfferedAgain()
{
    // An empty book with room for all three devices.
    Table table({}, 4);
    widget_address_book__add_quelt_door_panel panel;
    const QVector<DeviceLinkInfo> devices = Intercoms();
    panel.SetWidgetParameters(devices.constData(), 3, table.rows(), table.capacity, &table.count);
    // Adds all three as type 1 rows, which the rewrite below partly keeps.
    Click(&panel, "btnAddAllDoorPanelsToAddressBook");
    // The editor removes the second row.
    table.Rewrite({DeviceRow(1, 20, 4, "Flat 1"), DeviceRow(1, 22, 6, "Flat 3")});
    // Called after the rewrite so the panel rebuilds its offer from the changed table; Flat 2 is
    // then the only device not in the book, and its Add button turns on again.
    panel.UpdateAvailableElements();
    QCOMPARE(Items(panel.findChild<QComboBox *>()), QStringList{"Flat 2"});
    QVERIFY(panel.findChild<QPushButton *>("btnAddDoorPanelToAddressBook")->isEnabled());
}

void TestAddressBookEntries::singleOutput_data()
{
    QTest::addColumn<QVector<DeviceLinkInfo>>("devices");
    QTest::addColumn<QList<BookRow>>("rows");
    QTest::addColumn<int>("device");
    QTest::addColumn<QStringList>("deviceItems");
    QTest::addColumn<QStringList>("outputItems");
    QTest::addColumn<QList<BookRow>>("after");
    // The trailing names of each Link appear as the device's outputs in the expected items: Lock
    // and Gate for Door A, Out A and Out B for Module.
    const QVector<DeviceLinkInfo> devices = {Link(10, 1, "Door A", "Lock", "Gate"), Link(12, 3, "Module", "Out A", "Out B")};
    const BookRow lock = OutputRow(10, 1, "Door A", 1, "Lock");
    // With no devices the device combo shows a notice, the output combo a dash, Add is off and the
    // table stays empty.
    QTest::newRow("nothing listed") << QVector<DeviceLinkInfo>() << QList<BookRow>{} << 0
                                    << QStringList{"No Quelt devices available"} << QStringList{"-"} << QList<BookRow>{};
    // Door A's output 1 is already stored, so only output 2 is offered; items read as number, the
    // separator " -  ", then the name.
    QTest::newRow("first output in the book, add the second")
        << devices << QList<BookRow>{lock} << 0 << QStringList{"Door A", "Module"} << QStringList{"2 -  Gate"}
        << QList<BookRow>{lock, OutputRow(10, 1, "Door A", 2, "Gate")};
    // Choosing Module offers both of its outputs, and the first one is added.
    QTest::newRow("second device, output 1 added")
        << devices << QList<BookRow>{lock} << 1 << QStringList{"Door A", "Module"}
        << QStringList{"1 -  Out A", "2 -  Out B"} << QList<BookRow>{lock, OutputRow(12, 3, "Module", 1, "Out A")};
    // An output name that holds the separator is shown whole, but the stored row keeps only the
    // text up to the next separator: the item 1 -  A -  B stores A.
    QVector<DeviceLinkInfo> dashed = devices;
    dashed[1].OutputName[0] = QStringLiteral("A -  B");
    QTest::newRow("name with the separator cut")
        << dashed << QList<BookRow>{} << 1 << QStringList{"Door A", "Module"} << QStringList{"1 -  A -  B", "2 -  Out B"}
        << QList<BookRow>{OutputRow(12, 3, "Module", 1, "A")};
}

void TestAddressBookEntries::singleOutput()
{
    QFETCH(QVector<DeviceLinkInfo>, devices);
    QFETCH(QList<BookRow>, rows);
    QFETCH(int, device);
    QFETCH(QStringList, deviceItems);
    QFETCH(QStringList, outputItems);
    QFETCH(QList<BookRow>, after);
    Table table(rows, 4);
    widget_address_book__add_quelt_device_single_output panel;
    panel.SetWidgetParameters(devices.constData(), quint32(devices.size()), table.rows(), table.capacity, &table.count);
    auto *deviceList = panel.findChild<QComboBox *>("cmbOutputs_ChooseDevice");
    auto *outputList = panel.findChild<QComboBox *>("cmbOutputs_ChooseDeviceSpecificOutput");
    auto *add = panel.findChild<QPushButton *>("btnAddOutputToAddressBook");
    // The device is chosen by index through key presses before any item list is read.
    PanelTest::ChooseByKeyboard(deviceList, device);
    QCOMPARE(Items(deviceList), deviceItems);
    QCOMPARE(Items(outputList), outputItems);
    // Add is on exactly when devices were listed; with none, nothing else is checked.
    QCOMPARE(add->isEnabled(), !devices.isEmpty());
    if (devices.isEmpty())
        return;
    // Adds the output currently selected, the first offered item.
    Click(&panel, "btnAddOutputToAddressBook");
    QCOMPARE(Hex(table.area), Hex(Rows(after, 4)));
    QCOMPARE(table.count, quint32(after.size()));
    // When only one output was on offer, adding it empties the offer: the output combo shows the
    // all-added text and Add turns off, while the device combo stays usable.
    if (outputItems.size() == 1) {
        QCOMPARE(Items(outputList), QStringList{"All outputs already added"});
        QVERIFY(!add->isEnabled());
        QVERIFY(deviceList->isEnabled());
    }
}

void TestAddressBookEntries::localOutput_data()
{
    QTest::addColumn<QList<BookRow>>("rows");
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<BookRow>>("after");
    // The output names come from SetWidgetParameters; OUTPUT 2 is passed as the second name in
    // every row.
    QTest::newRow("both offered, add output 1") << QList<BookRow>{} << "Heater" << QStringList{"1 -  Heater", "2 -  OUTPUT 2"}
                                                << QList<BookRow>{LocalOutputRow(1, "Heater")};
    // A 40-character name is shown whole in the combo but stored as 31 characters; output 2 is
    // already stored, so only output 1 is offered.
    QTest::newRow("long name cut to 31") << QList<BookRow>{LocalOutputRow(2, "x")} << QString(40, 'n')
                                         << QStringList{"1 -  " + QString(40, 'n')}
                                         << QList<BookRow>{LocalOutputRow(2, "x"), LocalOutputRow(1, QByteArray(31, 'n'))};
    // Both outputs stored: the all-added text is shown and the table must stay as given.
    QTest::newRow("both in the book") << QList<BookRow>{LocalOutputRow(2, "x"), LocalOutputRow(1, "y")} << "Heater"
                                      << QStringList{"All outputs already added"}
                                      << QList<BookRow>{LocalOutputRow(2, "x"), LocalOutputRow(1, "y")};
}

void TestAddressBookEntries::localOutput()
{
    QFETCH(QList<BookRow>, rows);
    QFETCH(QString, name1);
    QFETCH(QStringList, items);
    QFETCH(QList<BookRow>, after);
    Table table(rows, 4);
    widget_address_book__add_local_output panel;
    // Table memory, capacity and count's address come first, then the names of output 1 and output
    // 2.
    panel.SetWidgetParameters(table.rows(), table.capacity, &table.count, name1, "OUTPUT 2");
    auto *combo = panel.findChild<QComboBox *>("cmbChooseOutput");
    QCOMPARE(Items(combo), items);
    auto *add = panel.findChild<QPushButton *>("btnAddLocalOutputToAddressBook");
    // Add is on while fewer than two rows exist; every row set here holds only local-output rows.
    QCOMPARE(add->isEnabled(), rows.size() < 2);
    // Clicked only when enabled, so the last data row checks the table is untouched.
    if (add->isEnabled())
        Click(&panel, "btnAddLocalOutputToAddressBook");
    QCOMPARE(Hex(table.area), Hex(Rows(after, 4)));
}

void TestAddressBookEntries::localOutputsOfferedAgainInOrder()
{
    // Output 2 is stored twice, so removing one of its rows still leaves it in the book.
    Table table({LocalOutputRow(1, "a"), LocalOutputRow(2, "b"), LocalOutputRow(2, "b")}, 4);
    widget_address_book__add_local_output panel;
    panel.SetWidgetParameters(table.rows(), table.capacity, &table.count, "One", "Two");
    auto *combo = panel.findChild<QComboBox *>("cmbChooseOutput");
    // One row of output 2 deleted: another stays, nothing to offer.
    table.Rewrite({LocalOutputRow(1, "a"), LocalOutputRow(2, "b")});
    panel.UpdateAvailableElements();
    QCOMPARE(Items(combo), QStringList{"All outputs already added"});
    // Output 2 becomes free at this step, output 1 at the next; the combo then lists output 2
    // before output 1, in the order they became free rather than by number.
    table.Rewrite({LocalOutputRow(1, "a")});
    panel.UpdateAvailableElements();
    table.Rewrite({});
    panel.UpdateAvailableElements();
    QCOMPARE(Items(combo), QStringList({"2 -  Two", "1 -  One"}));
    QVERIFY(combo->isEnabled());
}

void TestAddressBookEntries::sipDevices_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("saveEnabled");
    QTest::addColumn<QByteArray>("row");
    // A plain SIP ID row, with the description stored as typed.
    QTest::newRow("SIP ID") << false << "200" << "Lift" << true << SipRow("200", "Lift").bytes;
    // Leading blanks in the ID and an all-blank description are both stored unchanged.
    QTest::newRow("SIP ID with leading blanks, blank description") << false << "  200" << "   " << true
                                                                   << SipRow("  200", "   ").bytes;
    // An empty description is replaced by the target text, so 200 is stored as both ID and
    // description.
    QTest::newRow("empty description") << false << "200" << "" << true << SipRow("200", "200").bytes;
    // An ID of only blanks leaves Save off.
    QTest::newRow("blank SIP ID") << false << "   " << "Lift" << false << QByteArray();
    // Direct rows hold four address numbers and a port; an address typed without a port is stored
    // with 5060.
    QTest::newRow("address without port") << true << "192.168.1.10" << "Desk" << true
                                          << SipDirectRow(192, 168, 1, 10, 5060, "Desk").bytes;
    // With an empty description the address as typed, port included, becomes the description.
    QTest::newRow("empty description") << true << "192.168.1.10:5070" << "" << true
                                       << SipDirectRow(192, 168, 1, 10, 5070, "192.168.1.10:5070").bytes;
    // The direct rows from here to the 22-character one leave Save off: blanks around the colon, a
    // leading zero in a number or the port, a first number of 0, a number above 254, ports 9 and
    // 65511, a host name, three numbers, or 22 characters.
    QTest::newRow("blanks around the colon") << true << "192.168.1.10 : 5070" << "x" << false << QByteArray();
    QTest::newRow("number with a leading zero") << true << "192.168.01.10" << "x" << false << QByteArray();
    QTest::newRow("number 00") << true << "10.00.0.1:5070" << "x" << false << QByteArray();
    QTest::newRow("port with a leading zero") << true << "10.0.0.1:05070" << "x" << false << QByteArray();
    // A last number of 0 is accepted, unlike a first number of 0 below.
    QTest::newRow("last number 0") << true << "10.0.0.0" << "x" << true << SipDirectRow(10, 0, 0, 0, 5060, "x").bytes;
    QTest::newRow("first number 0") << true << "0.1.2.3" << "x" << false << QByteArray();
    QTest::newRow("number above 254") << true << "10.300.0.1" << "x" << false << QByteArray();
    QTest::newRow("port 9") << true << "10.0.0.1:9" << "x" << false << QByteArray();
    QTest::newRow("port 65511") << true << "10.0.0.1:65511" << "x" << false << QByteArray();
    QTest::newRow("host name") << true << "pbx.local" << "x" << false << QByteArray();
    QTest::newRow("three numbers") << true << "10.0.1" << "x" << false << QByteArray();
    QTest::newRow("22 characters") << true << "192.168.178.120:326000" << "x" << false << QByteArray();
    // A character the devices' code page lacks would come back as "?".
    QTest::newRow("SIP ID in Greek") << false << QString::fromUtf8("20\u03A9") << "Lift" << false << QByteArray();
    // Code-page failures in the ID, the description or a direct panel's description all leave Save
    // off.
    QTest::newRow("description in Cyrillic") << false << "200" << QString::fromUtf8("\u0414esk") << false
                                             << QByteArray();
    QTest::newRow("direct, description in Greek") << true << "10.0.0.1" << QString::fromUtf8("Desk \u03A9") << false
                                                  << QByteArray();
    // The euro sign is accepted and stored as byte 0x80, as the expected row spells it.
    QTest::newRow("euro in the description") << false << "200" << QString::fromUtf8("Desk \u20AC") << true
                                             << SipRow("200", "Desk \x80").bytes;
}

// true gives the address-and-port panel and false the SIP ID panel; both share AddressBookSipPanel
// and the description, Save and Cancel object names.
static std::unique_ptr<AddressBookSipPanel> SipPanel(bool direct)
{
    if (direct)
        return std::make_unique<widget_address_book__add_sip_device_direct>();
    return std::make_unique<widget_address_book__add_sip_device>();
}

void TestAddressBookEntries::sipDevices()
{
    QFETCH(bool, direct);
    QFETCH(QString, target);
    QFETCH(QString, description);
    QFETCH(bool, saveEnabled);
    QFETCH(QByteArray, row);
    const QList<BookRow> rows = {SipRow("1", "a")};
    // Capacity 3 with one SIP row stored leaves room for the new one.
    Table table(rows, 3);
    auto panel = SipPanel(direct);
    QSignalSpy added(panel.get(), SIGNAL(AddressBook_ElementAddedOrEdited()));
    panel->SetAddressBookTable(table.rows(), table.capacity, &table.count);
    // In create mode with empty fields, Save and Cancel start off and the video checkbox is
    // hidden.
    panel->SetCreateNewElementMode();
    auto *save = panel->findChild<QPushButton *>("btnSaveSipDeviceToAddressBook");
    QVERIFY(!save->isEnabled());
    QVERIFY(!panel->findChild<QPushButton *>("btnCancelSipDeviceChanges")->isEnabled());
    QVERIFY(!panel->findChild<QCheckBox *>("chkEnableVideo")->isVisibleTo(panel.get()));
    // Direct panels take the address in txtSip_IpAndPort_ToCall, the others the ID in
    // txtSipIdToCall.
    PanelTest::PasteText(panel->findChild<QLineEdit *>(direct ? "txtSip_IpAndPort_ToCall" : "txtSipIdToCall"), target);
    PanelTest::PasteText(panel->findChild<QLineEdit *>("txtSipDeviceDescription"), description);
    QCOMPARE(save->isEnabled(), saveEnabled);
    if (!saveEnabled)
        return;
    Click(panel.get(), "btnSaveSipDeviceToAddressBook");
    // The new row follows the existing one, holding the bytes the data row expects.
    QCOMPARE(Hex(table.area), Hex(Rows({rows[0], BookRow{row}}, 3)));
    QCOMPARE(added.count(), 1);
    // After a save the panel stays in create mode with the description cleared for the next
    // element.
    QVERIFY(panel->IsCreatingNewElement());
    QCOMPARE(panel->findChild<QLineEdit *>("txtSipDeviceDescription")->text(), QString());
}

void TestAddressBookEntries::sipEditAndCancel_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("newDescription");
    QTest::addColumn<QByteArray>("rewritten");
    // The trailing 1 given to SipRow and SipDirectRow is stored and expected back; the expected
    // row also carries 7 at the offset the case writes into its stored copy.
    QTest::newRow("SIP, video kept") << false << SipRow("200", "Lift", 1).bytes << "200" << "Hall"
                                     << SipRow("200", "Hall", 1).u8(258, 7).bytes;
    // A direct row stored with port 5060 shows the address with :5060 appended.
    QTest::newRow("direct, port shown") << true << SipDirectRow(192, 168, 1, 10, 5060, "Desk", 1).bytes
                                        << "192.168.1.10:5060" << "Hall"
                                        << SipDirectRow(192, 168, 1, 10, 5060, "Hall", 1).u8(136, 7).bytes;
}

void TestAddressBookEntries::sipEditAndCancel()
{
    QFETCH(bool, direct);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QFETCH(QString, newDescription);
    QFETCH(QByteArray, rewritten);
    // A full book still lets a row be edited; the client byte stays as stored.
    BookRow row{stored};
    // 258 for SIP rows, 136 for direct rows: the same offsets the data rows set on the expected
    // bytes.
    row.u8(direct ? 136 : 258, 7);
    // Two rows in a table of capacity 2: the book is full.
    Table table({SipRow("1", "a"), row}, 2);
    auto panel = SipPanel(direct);
    QSignalSpy deselect(panel.get(), SIGNAL(AddressBook_Table_Deselect()));
    panel->SetAddressBookTable(table.rows(), table.capacity, &table.count);
    panel->SetCreateNewElementMode();
    // Opens row 1, the stored row under test, after create mode has been set.
    panel->SetEditElementMode(1);
    QLineEdit *target = panel->findChild<QLineEdit *>(direct ? "txtSip_IpAndPort_ToCall" : "txtSipIdToCall");
    QCOMPARE(target->text(), shown);
    QVERIFY(panel->findChild<QPushButton *>("btnCancelSipDeviceChanges")->isEnabled());
    PanelTest::PasteText(panel->findChild<QLineEdit *>("txtSipDeviceDescription"), newDescription);
    // Saving an opened row in a full book raises no message box; row 1 is rewritten in place and
    // the count stays 2.
    const SeenMessageBox seen = Click(panel.get(), "btnSaveSipDeviceToAddressBook");
    QVERIFY(!seen.shown());
    QCOMPARE(Hex(table.area), Hex(Rows({SipRow("1", "a"), BookRow{rewritten}}, 2)));
    QCOMPARE(table.count, 2u);
    // Cancel in edit mode empties the form and asks the editor to drop its selection.
    panel->SetEditElementMode(1);
    Click(panel.get(), "btnCancelSipDeviceChanges");
    QCOMPARE(target->text(), QString());
    QVERIFY(panel->IsCreatingNewElement());
    QCOMPARE(deselect.count(), 1);
    // A new element in the full book is refused.
    PanelTest::PasteText(target, direct ? "10.0.0.1" : "300");
    QCOMPARE(Click(panel.get(), "btnSaveSipDeviceToAddressBook").text, QString("Address book is full!"));
    // The refused text stays in the field after the message box.
    QCOMPARE(target->text(), direct ? QString("10.0.0.1") : QString("300"));
}

namespace SipForm {

// What a text field shows: its text, or when empty its placeholder.
QString ShownText(const QLineEdit *edit)
{
    // An empty field counts as showing its placeholder, so a placeholder holding the target counts
    // as the description shown.
    return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
}

// The target and the description as the form shows them.
QStringList Shown(QWidget *panel, bool direct)
{
    // Target first, description second, matching the order of the data rows' shown column.
    QStringList shown;
    for (const char *name : {direct ? "txtSip_IpAndPort_ToCall" : "txtSipIdToCall", "txtSipDeviceDescription"})
        shown << ShownText(panel->findChild<QLineEdit *>(name));
    return shown;
}

} // namespace SipForm

void TestAddressBookEntries::sipFormHandsOverWhatItShows_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QByteArray>("saved");
    // The stored direct row as opened; refused rows expect it back unchanged.
    const QByteArray direct = SipDirectRow(192, 168, 1, 10, 5060, "Desk").u8(136, 1).bytes;
    // An emptied description shows the SIP ID and the ID is saved as the description.
    QTest::newRow("SIP: description emptied") << false << "200" << "" << QStringList{"200", "200"}
                                              << SipRow("200", "200").u8(258, 1).bytes;
    QTest::newRow("SIP: another ID, description emptied") << false << "x" << "" << QStringList{"x", "x"}
                                                          << SipRow("x", "x").u8(258, 1).bytes;
    QTest::newRow("SIP: another ID, description kept") << false << "x" << "Lift" << QStringList{"x", "Lift"}
                                                       << SipRow("x", "Lift").u8(258, 1).bytes;
    // An address typed without a port shows :5060 once the field loses focus and is saved with
    // port 5060.
    QTest::newRow("direct: address without a port") << true << "192.168.1.30" << "Desk"
                                                    << QStringList{"192.168.1.30:5060", "Desk"}
                                                    << SipDirectRow(192, 168, 1, 30, 5060, "Desk").u8(136, 1).bytes;
    QTest::newRow("direct: address without a port, description emptied")
        << true << "10.0.0.9" << "" << QStringList{"10.0.0.9:5060", "10.0.0.9:5060"}
        << SipDirectRow(10, 0, 0, 9, 5060, "10.0.0.9:5060").u8(136, 1).bytes;
    QTest::newRow("direct: address with a port") << true << "10.0.0.9:5070" << "" << QStringList{"10.0.0.9:5070", "10.0.0.9:5070"}
                                                 << SipDirectRow(10, 0, 0, 9, 5070, "10.0.0.9:5070").u8(136, 1).bytes;
    QTest::newRow("direct: description emptied") << true << "192.168.1.10:5060" << ""
                                                 << QStringList{"192.168.1.10:5060", "192.168.1.10:5060"}
                                                 << SipDirectRow(192, 168, 1, 10, 5060, "192.168.1.10:5060").u8(136, 1).bytes;
    // An address that reads back otherwise (blanks, a leading zero) is refused, as every address field.
    QTest::newRow("direct: blanks and a leading zero refused")
        << true << " 10.0.0.09 : 5070 " << "Desk" << QStringList{" 10.0.0.09 : 5070 ", "Desk"} << direct;
    QTest::newRow("direct: refused address") << true << "10.0.0" << "Desk" << QStringList{"10.0.0", "Desk"} << direct;
}

// An opened SIP row edited and left as a click on Save leaves it: the form shows what Save stores
// (a description left empty the target, an address the port it is called at), and a form opened on
// the row saved shows the same.
void TestAddressBookEntries::sipFormHandsOverWhatItShows()
{
    QFETCH(bool, direct);
    QFETCH(QString, target);
    QFETCH(QString, description);
    QFETCH(QStringList, shown);
    QFETCH(QByteArray, saved);
    // One stored row at index 0 in a table of capacity 2.
    Table table({BookRow{direct ? SipDirectRow(192, 168, 1, 10, 5060, "Desk").u8(136, 1).bytes
                                : SipRow("200", "Lift").u8(258, 1).bytes}},
                2);
    auto panel = SipPanel(direct);
    // Shown and activated so typing and focus changes reach the fields as they do for a user.
    panel->show();
    QVERIFY(QTest::qWaitForWindowActive(panel.get()));
    panel->SetAddressBookTable(table.rows(), table.capacity, &table.count);
    panel->SetCreateNewElementMode();
    panel->SetEditElementMode(0);
    auto *targetEdit = panel->findChild<QLineEdit *>(direct ? "txtSip_IpAndPort_ToCall" : "txtSipIdToCall");
    PanelTest::TypeText(panel->findChild<QLineEdit *>("txtSipDeviceDescription"), description);
    PanelTest::TypeText(targetEdit, target);
    // Dropping focus lets the target field finish its edit, e.g. append :5060, before the form is
    // read.
    targetEdit->clearFocus();
    QCOMPARE(SipForm::Shown(panel.get(), direct), shown);
    // Pressed whether or not Save is on; for refused rows the table must stay as opened.
    PanelTest::Press(panel->findChild<QPushButton *>("btnSaveSipDeviceToAddressBook"));
    QCOMPARE(Hex(table.area), Hex(Rows({BookRow{saved}}, 2)));
    // A refused save leaves the panel in edit mode and ends the case here; after a save the panel
    // is back in create mode, and a fresh panel on row 0 must show the same two texts.
    if (!panel->IsCreatingNewElement())
        return;
    auto fresh = SipPanel(direct);
    fresh->SetAddressBookTable(table.rows(), table.capacity, &table.count);
    fresh->SetEditElementMode(0);
    QCOMPARE(SipForm::Shown(fresh.get(), direct), shown);
}

void TestAddressBookEntries::sipTextRefusedWithItsWarning_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("warnings");
    // Each expected entry is label=field:text, the form WarningsWithTheirFields builds.
    const QString idRefused = "lblSipIdToCall__Warnings=txtSipIdToCall:"
                              "The device cannot store a character of this SIP ID";
    const QString descriptionRefused = "lblSipDeviceDescription__Warnings=txtSipDeviceDescription:"
                                       "The device cannot store a character of this description";
    const QString greek = QString::fromUtf8("20\u03A9");
    const QString cyrillic = QString::fromUtf8("\u0414esk");
    QTest::newRow("SIP ID in Greek") << false << greek << "Lift" << QStringList{idRefused};
    QTest::newRow("description in Cyrillic") << false << "200" << cyrillic << QStringList{descriptionRefused};
    QTest::newRow("both") << false << greek << cyrillic << QStringList{idRefused, descriptionRefused};
    // Euro signs are in the code page, so neither field warns.
    QTest::newRow("euro") << false << QString::fromUtf8("20\u20AC") << QString::fromUtf8("Desk \u20AC")
                          << QStringList();
    QTest::newRow("direct, description in Cyrillic") << true << "10.0.0.1" << cyrillic
                                                     << QStringList{descriptionRefused};
    // An empty description is replaced rather than refused, so no warning.
    QTest::newRow("direct, description emptied") << true << "10.0.0.1" << "" << QStringList();
}

// A text the row would not hold as typed turns Save off with its field's warning saying why; a text
// put right hides it, and the next element opens without it.
void TestAddressBookEntries::sipTextRefusedWithItsWarning()
{
    QFETCH(bool, direct);
    QFETCH(QString, target);
    QFETCH(QString, description);
    QFETCH(QStringList, warnings);
    // One stored row of the panel's own kind, in a table of capacity 3.
    Table table({direct ? SipDirectRow(10, 0, 0, 2, 5060, "Desk") : SipRow("200", "Lift")}, 3);
    auto panel = SipPanel(direct);
    panel->show();
    panel->SetAddressBookTable(table.rows(), table.capacity, &table.count);
    panel->SetCreateNewElementMode();
    auto *targetEdit = panel->findChild<QLineEdit *>(direct ? "txtSip_IpAndPort_ToCall" : "txtSipIdToCall");
    auto *descriptionEdit = panel->findChild<QLineEdit *>("txtSipDeviceDescription");
    auto *save = panel->findChild<QPushButton *>("btnSaveSipDeviceToAddressBook");
    PanelTest::TypeText(targetEdit, target);
    PanelTest::TypeText(descriptionEdit, description);
    QCOMPARE(WarningsWithTheirFields(panel.get()), warnings);
    // Save is on exactly when no warning shows.
    QCOMPARE(save->isEnabled(), warnings.isEmpty());
    // Retyping both fields with code-page text hides every warning and turns Save on.
    PanelTest::TypeText(targetEdit, direct ? "10.0.0.3" : "201");
    PanelTest::TypeText(descriptionEdit, "Hall");
    QCOMPARE(WarningsWithTheirFields(panel.get()), QStringList());
    QVERIFY(save->isEnabled());
    // A refused description is typed, then row 0 is opened: opening replaces the form's texts, and
    // no warning or disabled Save is left behind.
    PanelTest::TypeText(descriptionEdit, QString::fromUtf8("\u0414"));
    panel->SetEditElementMode(0);
    QCOMPARE(WarningsWithTheirFields(panel.get()), QStringList());
    QVERIFY(save->isEnabled());
}

void TestAddressBookEntries::linkRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("authentication");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("row");
    // Type 4 is the RTSP camera panel and 16 the web page panel, as LinkPanel chooses.
    for (int type : {4, 16}) {
        QTest::addRow("type %d, plain", type) << type << "Yard" << false << "" << "" << LinkRow(quint16(type), "rtsp://cam", "Yard").bytes;
        QTest::addRow("type %d, blank description", type) << type << "   " << false << "" << ""
                                                          << LinkRow(quint16(type), "rtsp://cam", "   ").bytes;
        // An empty description is replaced by the URL.
        QTest::addRow("type %d, empty description", type) << type << "" << false << "" << ""
                                                          << LinkRow(quint16(type), "rtsp://cam", "rtsp://cam").bytes;
        // Credentials are stored only for rows that tick the authentication box.
        QTest::addRow("type %d, credentials", type) << type << "Yard" << true << "admin" << "secret"
                                                    << LinkRow(quint16(type), "rtsp://cam", "Yard", "admin", "secret").bytes;
        // A user name without a password is stored with the password left empty.
        QTest::addRow("type %d, user without password", type) << type << "Yard" << true << "admin" << ""
                                                               << LinkRow(quint16(type), "rtsp://cam", "Yard", "admin").bytes;
    }
}

// Type 4 gets the RTSP camera panel and any other value the web page panel; both are used through
// AddressBookLinkPanel.
static std::unique_ptr<AddressBookLinkPanel> LinkPanel(int type)
{
    if (type == 4)
        return std::make_unique<widget_address_book__add_rtsp_camera>();
    return std::make_unique<widget_address_book__add_web_page>();
}

// Object names of one link panel's controls; both panels name their box chkAuthenticationEnabled,
// so it is not listed.
struct LinkNames
{
    const char *url, *description, *user, *password, *save, *cancel;
};

// Type 4 gets the camera names and any other value the web page names, the same split as
// LinkPanel.
static LinkNames NamesOf(int type)
{
    if (type == 4)
        return {"txtCameraURL", "txtCameraDescription", "txtRtspCameraAuthenticationUsername",
                "txtRtspCameraAuthenticationPassword", "btnSaveRtspCameraToAddressBook", "btnCancelRtspCameraChanges"};
    return {"txtPageURL", "txtPageDescription", "txtWebPageAuthenticationUsername", "txtWebPageAuthenticationPassword",
            "btnSaveWebPageToAddressBook", "btnCancelWebPageChanges"};
}

void TestAddressBookEntries::linkRows()
{
    QFETCH(int, type);
    QFETCH(QString, description);
    QFETCH(bool, authentication);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, row);
    // An empty table of capacity 2.
    Table table({}, 2);
    auto panel = LinkPanel(type);
    const LinkNames names = NamesOf(type);
    panel->SetAddressBookTable(table.rows(), table.capacity, &table.count);
    panel->SetCreateNewElementMode();
    auto *save = panel->findChild<QPushButton *>(names.save);
    auto *url = panel->findChild<QLineEdit *>(names.url);
    // A two-character prefix leaves Save off; the full URL turns it on.
    PanelTest::TypeText(url, "rt");
    QVERIFY(!save->isEnabled());
    PanelTest::TypeText(url, "rtsp://cam");
    QVERIFY(save->isEnabled());
    PanelTest::PasteText(panel->findChild<QLineEdit *>(names.description), description);
    if (authentication) {
        // The box is ticked only for rows with credentials, before they are pasted.
        QTest::mouseClick(panel->findChild<QCheckBox *>("chkAuthenticationEnabled"), Qt::LeftButton);
        PanelTest::PasteText(panel->findChild<QLineEdit *>(names.user), user);
        PanelTest::PasteText(panel->findChild<QLineEdit *>(names.password), password);
    }
    Click(panel.get(), names.save);
    // The only row written is row 0, and the count rises to 1.
    QCOMPARE(Hex(table.area), Hex(Rows({BookRow{row}}, 2)));
    QCOMPARE(table.count, 1u);
    // After the save the form is emptied, so Save is off again and the URL field is empty.
    QVERIFY(!save->isEnabled());
    QCOMPARE(url->text(), QString());
}

void TestAddressBookEntries::linkEditAndCancel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QByteArray>("rewritten");
    // A Save with nothing edited keeps the row as it is.
    for (int type : {4, 16}) {
        // A password with no user name; the box is expected checked when the row is opened.
        QTest::addRow("type %d, password only: shown and kept", type)
            << type << LinkRow(quint16(type), "http://a", "A", "", "pw").bytes << true
            << LinkRow(quint16(type), "http://a", "A", "", "pw").bytes;
        QTest::addRow("type %d, no credentials", type) << type << LinkRow(quint16(type), "http://a", "A").bytes << false
                                                       << LinkRow(quint16(type), "http://a", "A").bytes;
    }
    // Bytes 258 and 259 set on a camera row must survive a save.
    QTest::newRow("camera options kept") << 4 << LinkRow(4, "rtsp://a", "A", "u", "p").u8(258, 1).u8(259, 2).bytes
                                         << true << LinkRow(4, "rtsp://a", "A", "u", "p").u8(258, 1).u8(259, 2).bytes;
}

void TestAddressBookEntries::linkEditAndCancel()
{
    QFETCH(int, type);
    QFETCH(QByteArray, stored);
    QFETCH(bool, checked);
    QFETCH(QByteArray, rewritten);
    // One row in a table of capacity 1: the book is full.
    Table table({BookRow{stored}}, 1);
    auto panel = LinkPanel(type);
    const LinkNames names = NamesOf(type);
    QSignalSpy deselect(panel.get(), SIGNAL(AddressBook_Table_Deselect()));
    panel->SetAddressBookTable(table.rows(), table.capacity, &table.count);
    panel->SetCreateNewElementMode();
    // Cancel is off in create mode.
    QVERIFY(!panel->findChild<QPushButton *>(names.cancel)->isEnabled());
    panel->SetEditElementMode(0);
    // The box and the password field's visibility both follow whether the opened row holds
    // credentials.
    QCOMPARE(panel->findChild<QCheckBox *>("chkAuthenticationEnabled")->isChecked(), checked);
    QCOMPARE(panel->findChild<QLineEdit *>(names.password)->isVisibleTo(panel.get()), checked);
    // The book is full, yet the opened row can be saved.
    const SeenMessageBox seen = Click(panel.get(), names.save);
    QVERIFY(!seen.shown());
    QCOMPARE(Hex(table.area), Hex(Rows({BookRow{rewritten}}, 1)));
    // Reopens row 0 so the Cancel below acts as an edit-mode cancel and raises one deselect
    // signal.
    panel->SetEditElementMode(0);
    Click(panel.get(), names.cancel);
    QCOMPARE(deselect.count(), 1);
    QVERIFY(panel->IsCreatingNewElement());
    QCOMPARE(panel->findChild<QLineEdit *>(names.url)->text(), QString());
    PanelTest::TypeText(panel->findChild<QLineEdit *>(names.url), "http://new");
    // A new URL in the full book is refused, and the table keeps the rewritten row.
    QCOMPARE(Click(panel.get(), names.save).text, QString("Address book is full!"));
    QCOMPARE(Hex(table.area), Hex(Rows({BookRow{rewritten}}, 1)));
}

void TestAddressBookEntries::editedRowKeepsWhatWasNotEdited_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");

    // Texts that fill their whole field, code-page bytes, bytes past the fields and flags the
    // panels only show as on or off.
    const QByteArray noEnd(128, 'n');
    // Seven raw bytes stored as a description; each panel must write them back unchanged while
    // that field is not edited.
    const QByteArray codePage = QByteArray::fromHex("8081 8d8f 909d 9f");
    // The expected rows differ from the stored ones only at the edited field, so every other byte,
    // 259 and 600 included, must come back as stored.
    const BookRow sip = RowOfType(5).text(2, noEnd).text(130, codePage).u8(258, 0).u8(259, 0xFF).u8(600, 0x5A);
    QTest::newRow("SIP description") << sip.bytes << "txtSipDeviceDescription" << "Hall"
                                     << BookRow(sip).text(130, QByteArray("Hall\0\0\0", 7)).bytes;
    QTest::newRow("SIP number") << sip.bytes << "txtSipIdToCall" << "204"
                                << BookRow(sip).text(2, QByteArray(128, '\0')).text(2, "204").bytes;
    // The address numbers at 130 and the port at 134 are the only bytes the direct case's edit
    // changes; 136, 137 and 1023 must stay.
    const BookRow direct = RowOfType(17).text(2, noEnd).ip(130, 10, 0, 0, 1).u16(134, 5060).u8(136, 3).u8(137, 2)
                               .u8(1023, 0x5A);
    QTest::newRow("direct address") << direct.bytes << "txtSip_IpAndPort_ToCall" << "10.0.0.2:5070"
                                    << BookRow(direct).ip(130, 10, 0, 0, 2).u16(134, 5070).bytes;
    // A camera row whose URL fills 128 bytes and whose description is the raw code-page bytes.
    const BookRow camera = LinkRow(4, noEnd, codePage, "", "pw").u8(258, 1).u8(259, 2).u8(700, 0x5A);
    QTest::newRow("camera description") << camera.bytes << "txtCameraDescription" << "Yard"
                                        << BookRow(camera).text(130, QByteArray("Yard\0\0\0", 7)).bytes;
    const BookRow page = LinkRow(16, "http://a", "A", QByteArray(64, 'u'), "pw").u8(900, 0x5A);
    // In the expected row the new password is written at 322.
    QTest::newRow("page password") << page.bytes << "txtWebPageAuthenticationPassword" << "secret"
                                   << BookRow(page).text(322, "secret").bytes;
    // Unticking the box zeroes 128 bytes from 258, which covers the 64-byte user name and the
    // password at 322.
    QTest::newRow("page authentication off") << page.bytes << "chkAuthenticationEnabled" << ""
                                             << BookRow(page).text(258, QByteArray(128, '\0')).bytes;
    // A text with a character the devices' code page lacks turns Save off: the row keeps its bytes.
    const QString greek = QString::fromUtf8("\u03A9");
    // Each refused edit below leaves Save off, so the stored bytes are expected back unchanged.
    QTest::newRow("SIP number in Greek") << sip.bytes << "txtSipIdToCall" << "20" + greek << sip.bytes;
    QTest::newRow("SIP description in Greek") << sip.bytes << "txtSipDeviceDescription" << "Hall " + greek
                                              << sip.bytes;
    QTest::newRow("direct description in Greek") << direct.bytes << "txtSipDeviceDescription" << "Hall " + greek
                                                 << direct.bytes;
    QTest::newRow("camera address in Greek") << camera.bytes << "txtCameraURL" << "rtsp://" + greek << camera.bytes;
    QTest::newRow("camera description in Greek") << camera.bytes << "txtCameraDescription" << "Yard " + greek
                                                 << camera.bytes;
    QTest::newRow("page password in Cyrillic") << page.bytes << "txtWebPageAuthenticationPassword"
                                               << QString::fromUtf8("\u0414pw") << page.bytes;
    QTest::newRow("page user name in Greek") << page.bytes << "txtWebPageAuthenticationUsername" << "user" + greek
                                             << page.bytes;
}

// An opened row saved after one edit keeps the bytes of every field whose control shows what it
// showed when the row was opened.
void TestAddressBookEntries::editedRowKeepsWhatWasNotEdited()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    Table table({BookRow{stored}}, 2);
    std::unique_ptr<AddressBookEditablePanel> panel;
    // The row's first two bytes, read little-endian, pick the panel: 4 camera, 5 SIP, 16 web page,
    // anything else the direct SIP panel.
    switch (qFromLittleEndian<quint16>(stored.constData())) {
    case 4: panel = std::make_unique<widget_address_book__add_rtsp_camera>(); break;
    case 5: panel = std::make_unique<widget_address_book__add_sip_device>(); break;
    case 16: panel = std::make_unique<widget_address_book__add_web_page>(); break;
    default: panel = std::make_unique<widget_address_book__add_sip_device_direct>(); break;
    }
    panel->SetAddressBookTable(table.rows(), table.capacity, &table.count);
    panel->SetCreateNewElementMode();
    panel->SetEditElementMode(0);
    QWidget *edited = panel->findChild<QWidget *>(control);
    QVERIFY(edited);
    // For the checkbox row the typed text is empty.
    ActionTest::UseControl(edited, typed);
    // Each panel names its own Save button, so every button whose name starts with btnSave is
    // clicked.
    for (QPushButton *save : panel->findChildren<QPushButton *>())
        if (save->objectName().startsWith("btnSave"))
            Click(panel.get(), qPrintable(save->objectName()));
    QCOMPARE(Hex(table.area), Hex(Rows({BookRow{saved}}, 2)));
    // The save rewrites row 0 rather than adding a row, so the count stays 1.
    QCOMPARE(table.count, 1u);
}

namespace LinkForm {

// The controls of a link panel by the role they play: "url", "description", "user", "password",
// "box".
QWidget *Control(QWidget *panel, int type, const QString &role)
{
    const LinkNames names = NamesOf(type);
    const QHash<QString, const char *> byRole = {{"url", names.url},
                                                 {"description", names.description},
                                                 {"user", names.user},
                                                 {"password", names.password},
                                                 {"box", "chkAuthenticationEnabled"}};
    // The box has one name for both panels; the other roles come from NamesOf.
    return panel->findChild<QWidget *>(byRole.value(role));
}

// Runs steps as a person does: "type ROLE TEXT" over the whole text, "erase ROLE" the last
// character with Backspace, "click box" on its indicator.
void Run(QWidget *panel, int type, const QStringList &steps)
{
    for (const QString &step : steps) {
        // The second word is the role; for type steps everything after it, spaces included, is the
        // text, so "type description " types an empty text and empties the field.
        QWidget *control = Control(panel, type, step.section(' ', 1, 1));
        if (step.startsWith(QLatin1String("click "))) {
            PanelTest::ClickIndicator(qobject_cast<QAbstractButton *>(control));
        } else if (step.startsWith(QLatin1String("erase "))) {
            ActionTest::EraseLast(qobject_cast<QLineEdit *>(control));
        } else {
            // Any step that starts with neither click nor erase is a type step.
            PanelTest::TypeText(qobject_cast<QLineEdit *>(control), step.section(' ', 2));
        }
    }
}

// The texts and the box as the form shows them: an empty text shows its placeholder.
QStringList Shown(QWidget *panel, int type)
{
    QStringList shown;
    // Each entry is role=text, with an empty field counting as its placeholder, followed by one
    // entry for the box's state.
    for (const char *role : {"url", "description", "user", "password"})
        shown << QString::fromLatin1(role) + '='
                     + SipForm::ShownText(qobject_cast<QLineEdit *>(Control(panel, type, role)));
    shown << QStringLiteral("box=%1").arg(qobject_cast<QCheckBox *>(Control(panel, type, "box"))->isChecked());
    return shown;
}

} // namespace LinkForm

void TestAddressBookEntries::linkFormHandsOverWhatItShows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("opened");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("saved");

    for (int type : {4, 16}) {
        // Adds one test row named after the panel type and the case name.
        const auto row = [type](const char *name, const QByteArray &opened, const QStringList &steps, bool refused,
                                const QByteArray &saved) {
            QTest::addRow("type %d, %s", type, name) << type << opened << steps << refused << saved;
        };
        // The link row the form should save, with empty credentials by default.
        const auto link = [type](const QByteArray &user = QByteArray(), const QByteArray &password = QByteArray()) {
            return LinkRow(quint16(type), "http://cam", "Yard", user, password).bytes;
        };
        // Ends with the box ticked, so the steps that follow type into the credential fields.
        const QStringList typed{"type url http://cam", "type description Yard", "click box"};
        // A new element.
        row("password without a user", QByteArray(), typed + QStringList{"type password secret"}, true, QByteArray());
        row("password, then a user", QByteArray(), typed + QStringList{"type password secret", "type user admin"},
            false, link("admin", "secret"));
        // Erasing the one-letter user name leaves it empty again, so the password is refused once
        // more.
        row("user erased after the password", QByteArray(),
            typed + QStringList{"type user a", "type password secret", "erase user"}, true, QByteArray());
        // Turning the box off drops the credentials, and the row is saved without them.
        row("password, then the box off", QByteArray(), typed + QStringList{"type password secret", "click box"},
            false, link());
        row("password, then the box off and on", QByteArray(),
            typed + QStringList{"type password secret", "click box", "click box"}, true, QByteArray());
        // An emptied password with the box still ticked is refused too, as is the ticked box with
        // nothing typed below.
        row("password emptied again", QByteArray(), typed + QStringList{"type password secret", "type password "},
            true, QByteArray());
        row("box ticked, nothing typed", QByteArray(), typed, true, QByteArray());
        // With the box unticked an empty description is replaced by the URL.
        row("description left empty", QByteArray(), {"type url http://cam", "type description "}, false,
            LinkRow(quint16(type), "http://cam", "http://cam").bytes);
        row("user without a password", QByteArray(), typed + QStringList{"type user admin"}, false, link("admin"));
        // An opened element with credentials.
        const QByteArray full = link("u", "p");
        // Emptying the user name of an opened row is refused and the row stays as opened.
        row("opened: user emptied", full, {"type user "}, true, full);
        row("opened: user emptied and typed again", full, {"type user ", "type user u"}, false, full);
        row("opened: user and password emptied", full, {"type user ", "type password "}, true, full);
        // Turning the box off clears both credentials, so turning it on again shows them empty and
        // is refused; a user typed afterwards saves with no password.
        row("opened: box off and on again", full, {"click box", "click box"}, true, full);
        row("opened: box off and on again, a user typed", full, {"click box", "click box", "type user v"}, false,
            link("v"));
        // An emptied description takes the URL, even when the URL changes after it.
        row("opened: description emptied", full, {"type description "}, false,
            LinkRow(quint16(type), "http://cam", "http://cam", "u", "p").bytes);
        row("opened: description emptied, then the address", full, {"type description ", "type url http://gate"},
            false, LinkRow(quint16(type), "http://gate", "http://gate", "u", "p").bytes);
        // With the box off, an emptied user name no longer matters and the row saves without
        // credentials.
        row("opened: user emptied, then the box off", full, {"type user ", "click box"}, false, link());
        // An opened element with a password and no user, as a device may hold it: kept while the
        // credentials show what they showed when it was opened.
        const QByteArray passwordOnly = link("", "pw");
        row("opened without a user: description edited", passwordOnly, {"type description Gate"}, false,
            LinkRow(quint16(type), "http://cam", "Gate", "", "pw").bytes);
        // A user name typed and erased shows the same empty user as when opened, so the row is
        // kept as stored.
        row("opened without a user: a user typed and erased", passwordOnly, {"type user x", "erase user"}, false,
            passwordOnly);
        // Changing the password while the user name stays empty is refused.
        row("opened without a user: password changed", passwordOnly, {"type password pw2"}, true, passwordOnly);
        // Typing a user name keeps the stored password alongside it.
        row("opened without a user: a user typed", passwordOnly, {"type user x"}, false, link("x", "pw"));
        // A user name with a character the devices' code page lacks would come back as "?".
        row("user name in Greek", QByteArray(), typed + QStringList{QString::fromUtf8("type user adm\u03A9n")}, true,
            QByteArray());
        // A user name outside the code page is refused, but turning the box off afterwards saves
        // the row without credentials.
        row("opened: user name in Cyrillic", full, {QString::fromUtf8("type user \u0414")}, true, full);
        row("opened: user name in Greek, then the box off", full,
            {QString::fromUtf8("type user \u03A9"), "click box"}, false, link());
    }
}

// Whatever the order of the edits, Save hands over what the form shows: a password typed without a
// user name is refused, with its warning on the user name and Save off; a fresh form opened on
// the row saved shows the same box, address and credentials, with no warning.
void TestAddressBookEntries::linkFormHandsOverWhatItShows()
{
    QFETCH(int, type);
    QFETCH(QByteArray, opened);
    QFETCH(QStringList, steps);
    QFETCH(bool, refused);
    QFETCH(QByteArray, saved);
    // The label of the user name field, the only warning these rows expect.
    const QString warning = type == 4 ? "lblRtspCameraAuthenticationUsername__Warnings"
                                      : "lblWebPageAuthenticationUsername__Warnings";
    // An empty opened column means a new element in an empty table.
    Table table(opened.isEmpty() ? QList<BookRow>() : QList<BookRow>{BookRow{opened}}, 2);
    auto panel = LinkPanel(type);
    panel->SetAddressBookTable(table.rows(), table.capacity, &table.count);
    panel->SetCreateNewElementMode();
    if (!opened.isEmpty())
        panel->SetEditElementMode(0);
    LinkForm::Run(panel.get(), type, steps);
    QCOMPARE(ActionTest::WarningsShown(panel.get()), refused ? QStringList{warning} : QStringList());
    auto *save = panel->findChild<QPushButton *>(NamesOf(type).save);
    QCOMPARE(save->isEnabled(), !refused);
    // Read before the press, so the fresh form is compared with what showed when Save was pressed.
    const QStringList shown = LinkForm::Shown(panel.get(), type);
    PanelTest::Press(save);
    QCOMPARE(Hex(table.area), Hex(Rows(saved.isEmpty() ? QList<BookRow>() : QList<BookRow>{BookRow{saved}}, 2)));
    // Refused rows end here with the table as opened.
    if (refused)
        return;
    auto fresh = LinkPanel(type);
    fresh->SetAddressBookTable(table.rows(), table.capacity, &table.count);
    // The fresh panel opens row 0 without create mode first and must show no warning.
    fresh->SetEditElementMode(0);
    QCOMPARE(ActionTest::WarningsShown(fresh.get()), QStringList());
    QCOMPARE(LinkForm::Shown(fresh.get(), type), shown);
}

void TestAddressBookEntries::linkTextRefusedWithItsWarning_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("warnings");
    const QString greek = QString::fromUtf8("\u03A9");
    const QString cyrillic = QString::fromUtf8("\u0414");
    for (int type : {4, 16}) {
        // Label prefix of the URL and description fields, by panel.
        const QString camera = type == 4 ? "Camera" : "Page";
        const QString credentials = type == 4 ? "RtspCameraAuthentication" : "WebPageAuthentication";
        const LinkNames names = NamesOf(type);
        // Builds the same label=field:text form WarningsWithTheirFields returns, for a label, its
        // field and the field's word in the message.
        const auto refused = [](const QString &label, const char *field, const QString &what) {
            return label + "__Warnings=" + field + ":The device cannot store a character of this " + what;
        };
        const QString url = refused("lbl" + camera + "URL", names.url, "URL");
        const QString description = refused("lbl" + camera + "Description", names.description, "description");
        const QString user = refused("lbl" + credentials + "Username", names.user, "username");
        const QString password = refused("lbl" + credentials + "Password", names.password, "password");
        // Fills every field with accepted text and ticks the box, so each row below changes only
        // the texts it names.
        const QStringList typed{"type url http://cam", "type description Yard", "click box", "type user admin",
                                "type password secret"};
        const auto row = [type](const char *name, const QStringList &steps, const QStringList &warnings) {
            QTest::addRow("type %d, %s", type, name) << type << steps << warnings;
        };
        row("address in Greek", typed + QStringList{"type url http://" + greek}, {url});
        row("description in Cyrillic", typed + QStringList{"type description " + cyrillic}, {description});
        row("password in Greek", typed + QStringList{"type password pw" + greek}, {password});
        row("user name in Cyrillic", typed + QStringList{"type user " + cyrillic}, {user});
        // Every text refused at once gives four warnings, in the order the expected list gives
        // them.
        row("every text", typed + QStringList{"type url http://" + greek, "type description " + cyrillic,
                                              "type user " + cyrillic, "type password " + greek},
            {url, description, user, password});
        // Euro signs are in the code page, so no warning appears.
        row("euro signs", typed + QStringList{QString::fromUtf8("type url http://\u20AC"),
                                              QString::fromUtf8("type password \u20AC")},
            {});
        // With the box off, a refused password raises no warning.
        row("password in Greek, then the box off", typed + QStringList{"type password " + greek, "click box"}, {});
    }
}

// A text the row would not hold as typed turns Save off with its field's warning saying why; texts
// put right hide them, and the next element opens without them.
void TestAddressBookEntries::linkTextRefusedWithItsWarning()
{
    QFETCH(int, type);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, warnings);
    // One stored row of the panel's type, in a table of capacity 3.
    Table table({LinkRow(quint16(type), "http://a", "A")}, 3);
    auto panel = LinkPanel(type);
    panel->show();
    panel->SetAddressBookTable(table.rows(), table.capacity, &table.count);
    panel->SetCreateNewElementMode();
    auto *save = panel->findChild<QPushButton *>(NamesOf(type).save);
    LinkForm::Run(panel.get(), type, steps);
    QCOMPARE(WarningsWithTheirFields(panel.get()), warnings);
    QCOMPARE(save->isEnabled(), warnings.isEmpty());
    // Accepted URL and description texts, plus credentials only while the box is ticked, put every
    // field right and turn Save on.
    LinkForm::Run(panel.get(), type, {"type url http://gate", "type description Hall"});
    if (qobject_cast<QCheckBox *>(LinkForm::Control(panel.get(), type, "box"))->isChecked())
        LinkForm::Run(panel.get(), type, {"type user admin", "type password secret"});
    QCOMPARE(WarningsWithTheirFields(panel.get()), QStringList());
    QVERIFY(save->isEnabled());
    // A refused description is typed, then row 0 is opened: opening replaces the texts, and no
    // warning or disabled Save is left behind.
    LinkForm::Run(panel.get(), type, {"type description " + QString::fromUtf8("\u0414")});
    panel->SetEditElementMode(0);
    QCOMPARE(WarningsWithTheirFields(panel.get()), QStringList());
    QVERIFY(save->isEnabled());
}

CORDANE_TEST_MAIN(TestAddressBookEntries)
#include "tst_address_book_entries.moc"
