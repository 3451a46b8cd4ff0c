/*
 * Exercises the address-book panel for door panels and outputs, checking both its widgets and the
 * raw bytes it writes. LurvaneFixture gives the image's own module an ID, address and output
 * names, clears both books, and fills a device registry. Store seeds book entries before Load
 * hands both images and the registry to the panel. Tests add or delete entries through combos,
 * buttons and table cells, and Faults compares the edited image with the as-read one patched by
 * the expected writes.
 */
#include <QtTest>
#include <QPushButton>
#include <QTableWidget>

#include "eeprom__section_lurvane_settings.h"
#include "eeprom__section_output_settings.h"
#include "not_found_translator.h"
#include "panel_registry_support.h"
#include "panel_test_support.h"
#include "widget_lurvane_settings.h"
#include "TestRegistry.h"

using namespace PanelTest;
using LurvaneSection = eeprom__section_lurvane_settings;

namespace {

constexpr uint32_t ImageSize = 0x2000;
constexpr uint32_t LurvaneBase = 0xE00;
// The output book starts 0x140 after the door book, at 0xF40; a full door book of 32 eight-byte
// entries takes 0x100 bytes and ends before it.
constexpr uint32_t OutputsBook = LurvaneBase + 0x140;

QByteArray Ip(uint8_t tail)
{
    // The explicit length keeps exactly three prefix bytes before the tail byte, giving a
    // four-byte address.
    return QByteArray("\xC0\xA8\x01", 3) + char(tail);
}

// A door-panel entry: ID (little-endian), address 192.168.1.tail and two unused bytes.
QByteArray DoorEntry(uint16_t id, uint8_t tail)
{
    return QByteArray(1, char(id & 0xFF)) + char(id >> 8) + Ip(tail) + QByteArray(2, '\0');
}

// An output entry: number (u32), address, ID (u16), all little-endian.
QByteArray OutputEntry(uint32_t number, uint16_t id, uint8_t tail)
{
    // Ten bytes in all; only the low byte of number is written, so the helper is exact for numbers
    // below 256.
    return QByteArray(1, char(number)) + QByteArray(3, '\0') + Ip(tail) + char(id & 0xFF) + char(id >> 8);
}

// The I/O module 9 at 192.168.1.9 ("Relays", outputs "Out A" and "Out B") with empty books, and a
// registry of the door panels Door (5) and Gate (20) and the I/O module Yard (40).
struct LurvaneFixture
{
    LurvaneFixture()
    {
        asRead = DeviceImage(ImageSize, 20, 1, 2, 0);
        eeprom__base module(Raw(asRead), ImageSize);
        module.Set_BaseSettings__DeviceID(9);
        module.Set_BaseSettings__IpAddress_Str("192.168.1.9");
        module.Set_BaseSettings__Description("Relays");
        // 0x500 and 0x550 are the output bases the hosts test lists for model 20 with a 0x2000
        // image.
        eeprom__section_output_settings(Raw(asRead), ImageSize, 0x500).Set_OutputSettings__Name("Out A");
        eeprom__section_output_settings(Raw(asRead), ImageSize, 0x550).Set_OutputSettings__Name("Out B");
        LurvaneSection books(Raw(asRead), ImageSize, LurvaneBase);
        // Clearing both books leaves room for every add; edited is copied afterwards so the panel
        // starts with no pending change.
        books.Set_LurvaneSettings__Clear_OutdoorPanels_AddressBook();
        books.Set_LurvaneSettings__Clear_Outputs_AddressBook();
        edited = asRead;
        // Added out of ID order; the combos list these by ascending ID, with the own module 9 last
        // in the device combo.
        PanelRegistry::Add(registry, {20, 16, 20, "Gate", "Lock", "Light"});
        PanelRegistry::Add(registry, {5, 25, 5, "Door", "Strike", "Buzzer"});
        PanelRegistry::Add(registry, {40, 20, 40, "Yard", "Pump", "Fan"});
        // The spy is made before any Load, so it also catches emissions during loading, which the
        // tests expect to be none.
        spy = std::make_unique<QSignalSpy>(&panel, &widget_lurvane_settings::EepromSection__LurvaneParameters_Changed);
        panel.show();
    }

    void Load() { panel.SetWidgetParameters(Raw(edited), Raw(asRead), ImageSize, LurvaneBase, false, &registry); }
    void Store(uint32_t address, const QByteArray &bytes)
    {
        // Writes into both images so seeded entries count as already stored; it must run before
        // Load to be seen.
        edited.replace(int(address), bytes.size(), bytes);
        asRead = edited;
    }
    template <class W> W *Child(const char *name) { return panel.findChild<W *>(QLatin1String(name)); }
    QComboBox *Combo(const char *name) { return Child<QComboBox>(name); }
    QTableWidget *DoorTable() { return Child<QTableWidget>("tableOutdoorPanelsAddressBook"); }
    QTableWidget *OutputTable() { return Child<QTableWidget>("tableOutputsAddressBook"); }
    QStringList Items(const char *name)
    {
        QStringList items;
        for (int item = 0; item < Combo(name)->count(); ++item)
            items << Combo(name)->itemText(item);
        return items;
    }
    static QStringList Rows(QTableWidget *table)
    {
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row)
            rows << table->item(row, 0)->text();
        return rows;
    }
    static QPushButton *DeleteButton(QTableWidget *table, int row)
    {
        return qobject_cast<QPushButton *>(table->cellWidget(row, 1));
    }
    void AddDoorPanel(const QString &item)
    {
        // setCurrentText selects the item with that text and leaves the selection as it was if
        // none matches.
        Combo("cmbOutdoorPanelsAvailableToAdd")->setCurrentText(item);
        QTest::mouseClick(Child<QPushButton>("btnAddOutdoorPanelToAddressBook"), Qt::LeftButton);
    }
    void AddOutput(const QString &device, const QString &output)
    {
        // The device is picked through ChooseByKeyboard at its position in the combo, which
        // refills the output combo, before the output is picked by text.
        ChooseByKeyboard(Combo("cmbOutputs_ChooseDevice"), Items("cmbOutputs_ChooseDevice").indexOf(device));
        Combo("cmbOutputs_ChooseDeviceSpecificOutput")->setCurrentText(output);
        QTest::mouseClick(Child<QPushButton>("btnAddOutputToAddressBook"), Qt::LeftButton);
    }
    QString Faults(const QList<QPair<uint32_t, QByteArray>> &writes) const
    {
        // Applies each write to a copy of asRead in order; an empty result means edited matches it
        // byte for byte.
        QByteArray expected = asRead;
        for (const auto &write : writes)
            expected.replace(int(write.first), write.second.size(), write.second);
        return ModelImageCheck::Differences(edited, expected);
    }

    QByteArray asRead;
    QByteArray edited;
    QueltDevices registry;
    widget_lurvane_settings panel;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace

class TestLurvanePanel : public QObject
{
    Q_OBJECT

private slots:
    void entriesAreLittleEndian()
    {
        LurvaneFixture f;
        f.Load();
        QCOMPARE(f.spy->count(), 0);
        // Only door panels are offered here, so Yard (40) is missing; the device combo lists every
        // device and the own module last.
        QCOMPARE(f.Items("cmbOutdoorPanelsAvailableToAdd"), QStringList({"5 -  Door", "20 -  Gate"}));
        QCOMPARE(f.Items("cmbOutputs_ChooseDevice"), QStringList({"5 -  Door", "20 -  Gate", "40 -  Yard", "9 -  Relays"}));
        f.AddDoorPanel("20 -  Gate");
        f.AddOutput("40 -  Yard", "2 -  Fan");
        f.AddOutput("9 -  Relays", "1 -  Out A");
        // Both outputs land back to back from OutputsBook in the order added: Yard's output 2,
        // then the module's own output 1 under ID 9.
        QCOMPARE(f.Faults({{LurvaneBase, DoorEntry(20, 20)},
                           {OutputsBook, OutputEntry(2, 40, 40) + OutputEntry(1, 9, 9)}}), QString());
        QCOMPARE(Reports(*f.spy), QStringList({"1,1", "1,1", "1,1"}));
        QCOMPARE(LurvaneFixture::Rows(f.DoorTable()), QStringList({"20 -  Gate"}));
        // Output rows show just the output name; the own module's combo keeps only its unadded "2
        // -  Out B".
        QCOMPARE(LurvaneFixture::Rows(f.OutputTable()), QStringList({"Fan", "Out A"}));
        QCOMPARE(f.Items("cmbOutdoorPanelsAvailableToAdd"), QStringList({"5 -  Door"}));
        QCOMPARE(f.Items("cmbOutputs_ChooseDeviceSpecificOutput"), QStringList({"2 -  Out B"}));
    }

    // The mark of an entry the site lacks reads in the chosen language, in both tables.
    void notFoundMarkTranslated()
    {
        // Declared before the fixture, so it outlives the panel that renders the marks.
        const NotFoundInItalian italian;
        LurvaneFixture f;
        f.Store(LurvaneBase, DoorEntry(77, 77));
        f.Store(OutputsBook, OutputEntry(2, 78, 78));
        f.Load();
        // Entries missing from the registry show ID, address and, for outputs, the output number
        // before the mark.
        QCOMPARE(LurvaneFixture::Rows(f.DoorTable()), QStringList({"77 -  192.168.1.77  (Non trovato)"}));
        QCOMPARE(LurvaneFixture::Rows(f.OutputTable()), QStringList({"78 -  192.168.1.78  Output 2  (Non trovato)"}));
    }

    void storedEntriesShownOrNotFound()
    {
        LurvaneFixture f;
        f.Store(LurvaneBase, DoorEntry(5, 5) + DoorEntry(77, 77));
        f.Store(OutputsBook, OutputEntry(1, 20, 20) + OutputEntry(2, 78, 78));
        f.Load();
        // Door 5 is in the registry and shows by name, while 77 falls back to its address; Gate's
        // output 1 shows as "Lock".
        QCOMPARE(LurvaneFixture::Rows(f.DoorTable()), QStringList({"5 -  Door", "77 -  192.168.1.77  (Not Found)"}));
        QCOMPARE(LurvaneFixture::Rows(f.OutputTable()), QStringList({"Lock", "78 -  192.168.1.78  Output 2  (Not Found)"}));
        QCOMPARE(f.Items("cmbOutdoorPanelsAvailableToAdd"), QStringList({"20 -  Gate"}));
        QCOMPARE(f.spy->count(), 0);
    }

    void placeholders_data()
    {
        QTest::addColumn<bool>("doorPanelsKnown");
        QTest::addColumn<QString>("doorPlaceholder");
        QTest::newRow("no door panel known") << false << "No door stations available";
        QTest::newRow("all door panels added") << true << "All door stations already added";
    }
    void placeholders()
    {
        QFETCH(bool, doorPanelsKnown);
        QFETCH(QString, doorPlaceholder);
        LurvaneFixture f;
        QueltDevices empty;
        f.Store(LurvaneBase, DoorEntry(5, 5) + DoorEntry(20, 20));
        f.Store(OutputsBook, OutputEntry(1, 9, 9) + OutputEntry(2, 9, 9));
        // An empty registry gives the first placeholder; with the full one both known panels are
        // already stored, giving the second.
        f.panel.SetWidgetParameters(Raw(f.edited), Raw(f.asRead), ImageSize, LurvaneBase, false,
                                    doorPanelsKnown ? &f.registry : &empty);
        QCOMPARE(f.Items("cmbOutdoorPanelsAvailableToAdd"), QStringList({doorPlaceholder}));
        QVERIFY(!f.Combo("cmbOutdoorPanelsAvailableToAdd")->isEnabled());
        QVERIFY(!f.Child<QPushButton>("btnAddOutdoorPanelToAddressBook")->isEnabled());
        // The last device is the own module, whose two outputs are both stored.
        ChooseByKeyboard(f.Combo("cmbOutputs_ChooseDevice"), f.Combo("cmbOutputs_ChooseDevice")->count() - 1);
        QCOMPARE(f.Items("cmbOutputs_ChooseDeviceSpecificOutput"), QStringList({"All outputs already added"}));
        QVERIFY(!f.Child<QPushButton>("btnAddOutputToAddressBook")->isEnabled());
    }

    void fullBooks_data()
    {
        QTest::addColumn<bool>("doorBook");
        QTest::addColumn<QString>("message");
        QTest::newRow("door panels") << true << widget_lurvane_settings::DoorPanelBookFullText();
        QTest::newRow("services") << false << widget_lurvane_settings::OutputsBookFullText();
    }
    void fullBooks()
    {
        QFETCH(bool, doorBook);
        QFETCH(QString, message);
        LurvaneFixture f;
        QByteArray book;
        // 32 door entries or 64 output entries fill a book; IDs from 100 avoid the registry's IDs,
        // so Door and Gate are still offered for adding.
        for (int entry = 0; entry < (doorBook ? 32 : 64); ++entry)
            book += doorBook ? DoorEntry(uint16_t(100 + entry), 100) : OutputEntry(1, uint16_t(100 + entry), 100);
        f.Store(doorBook ? LurvaneBase : OutputsBook, book);
        f.Load();
        const char *button = doorBook ? "btnAddOutdoorPanelToAddressBook" : "btnAddOutputToAddressBook";
        // A full book refuses the add: a critical box with the panel's text, no write and no
        // signal.
        const SeenMessageBox seen = Press(f.Child<QPushButton>(button));
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(f.edited, f.asRead);
        QCOMPARE(f.spy->count(), 0);
    }

    // Deleting shifts the entries; every remaining Delete button still deletes its own row.
    void deleteShiftsRows()
    {
        LurvaneFixture f;
        f.Store(LurvaneBase, DoorEntry(5, 5) + DoorEntry(20, 20) + DoorEntry(77, 77));
        f.Load();
        // The third row's button is taken before any delete, to show it still removes its own
        // entry after rows shift.
        QPushButton *third = LurvaneFixture::DeleteButton(f.DoorTable(), 2);
        LurvaneFixture::DeleteButton(f.DoorTable(), 0)->click();
        // Deleting the first entry moves the rest up and zeroes the freed last eight bytes; Door
        // returns to the combo, which is enabled again.
        QCOMPARE(f.Faults({{LurvaneBase, DoorEntry(20, 20) + DoorEntry(77, 77) + QByteArray(8, '\0')}}), QString());
        QCOMPARE(f.Items("cmbOutdoorPanelsAvailableToAdd"), QStringList({"5 -  Door"}));
        QVERIFY(f.Combo("cmbOutdoorPanelsAvailableToAdd")->isEnabled());
        third->click();
        QCOMPARE(LurvaneFixture::Rows(f.DoorTable()), QStringList({"20 -  Gate"}));
        // The held button removes 77, now in row 1, leaving 16 zero bytes after Gate.
        QCOMPARE(f.Faults({{LurvaneBase, DoorEntry(20, 20) + QByteArray(16, '\0')}}), QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        LurvaneFixture::DeleteButton(f.DoorTable(), 0)->click();
        QCOMPARE(f.Items("cmbOutdoorPanelsAvailableToAdd"), QStringList({"5 -  Door", "20 -  Gate"}));
        QCOMPARE(LurvaneFixture::Rows(f.DoorTable()), QStringList());
    }

    void deleteAnOutput()
    {
        LurvaneFixture f;
        f.Store(OutputsBook, OutputEntry(1, 9, 9) + OutputEntry(2, 40, 40));
        f.Load();
        // Index 3 is the own module, after Door, Gate and Yard; its output 1 is stored, so only
        // output 2 is offered.
        ChooseByKeyboard(f.Combo("cmbOutputs_ChooseDevice"), 3);
        QCOMPARE(f.Items("cmbOutputs_ChooseDeviceSpecificOutput"), QStringList({"2 -  Out B"}));
        LurvaneFixture::DeleteButton(f.OutputTable(), 0)->click();
        QCOMPARE(f.Items("cmbOutputs_ChooseDeviceSpecificOutput"), QStringList({"1 -  Out A", "2 -  Out B"}));
        // Deleting output 1 shifts Yard's entry to the start and zeroes the freed ten bytes;
        // output 1 is offered again.
        QCOMPARE(f.Faults({{OutputsBook, OutputEntry(2, 40, 40) + QByteArray(10, '\0')}}), QString());
        QCOMPARE(LurvaneFixture::Rows(f.OutputTable()), QStringList({"Fan"}));
    }

    void doorPanelAddedAndDeletedAgain()
    {
        LurvaneFixture f;
        f.Store(LurvaneBase, DoorEntry(5, 5));
        f.Load();
        f.AddDoorPanel("20 -  Gate");
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        LurvaneFixture::DeleteButton(f.DoorTable(), 1)->click();
        // Removing the added Gate restores the stored bytes, so the report returns to "0,1".
        QCOMPARE(f.edited, f.asRead);
        QCOMPARE(LastReport(*f.spy), QString("0,1"));
        LurvaneFixture::DeleteButton(f.DoorTable(), 0)->click();
        f.AddDoorPanel("5 -  Door");
        QCOMPARE(LastReport(*f.spy), QString("0,1"));
        f.AddDoorPanel("20 -  Gate");
        LurvaneFixture::DeleteButton(f.DoorTable(), 0)->click();
        // Now Gate comes before Door, so the bytes differ from the stored book and the report is
        // "1,1" again; entry order counts.
        f.AddDoorPanel("5 -  Door");
        QCOMPARE(LurvaneFixture::Rows(f.DoorTable()), QStringList({"20 -  Gate", "5 -  Door"}));
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
    }

    void outputNamesFromTheDialog()
    {
        LurvaneFixture f;
        f.Store(OutputsBook, OutputEntry(1, 9, 9));
        f.Load();
        ChooseByKeyboard(f.Combo("cmbOutputs_ChooseDevice"), 3);
        const int reports = f.spy->count();
        // Renames the own outputs in the table row and the combo without emitting a change.
        f.panel.UpdateOutputsList("Bell", "Horn");
        QCOMPARE(LurvaneFixture::Rows(f.OutputTable()), QStringList({"Bell"}));
        QCOMPARE(f.Items("cmbOutputs_ChooseDeviceSpecificOutput"), QStringList({"2 -  Horn"}));
        QCOMPARE(f.spy->count(), reports);
    }

    // A new ID of the module rewrites its entries, and its outputs are added under the new ID.
    void ownDeviceUpdateFromTheDialog()
    {
        LurvaneFixture f;
        f.Store(OutputsBook, OutputEntry(1, 9, 9) + OutputEntry(2, 40, 40));
        f.Load();
        ChooseByKeyboard(f.Combo("cmbOutputs_ChooseDevice"), 3);
        const unsigned char ip[4] = {192, 168, 1, 12};
        // Relabels the own module at the end of the device combo and resets the selection to index
        // 0.
        f.panel.UpdateOwnDeviceInfo(12, ip, "Relays Hall");
        QCOMPARE(f.Items("cmbOutputs_ChooseDevice").constLast(), QString("12 -  Relays Hall"));
        QCOMPARE(f.Combo("cmbOutputs_ChooseDevice")->currentIndex(), 0);
        // The stored own entry now carries ID 12 and address tail 12, while Yard's entry stays as
        // it was.
        QCOMPARE(f.Faults({{OutputsBook, OutputEntry(1, 12, 12) + OutputEntry(2, 40, 40)}}), QString());
        QCOMPARE(LurvaneFixture::Rows(f.OutputTable()), QStringList({"Out A", "Fan"}));
        // A new own output is appended under ID 12 after the rewritten entries.
        f.AddOutput("12 -  Relays Hall", "2 -  Out B");
        QCOMPARE(f.Faults({{OutputsBook, OutputEntry(1, 12, 12) + OutputEntry(2, 40, 40) + OutputEntry(2, 12, 12)}}),
                 QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
    }
};

CORDANE_TEST_MAIN(TestLurvanePanel)
#include "tst_lurvane_panel.moc"
