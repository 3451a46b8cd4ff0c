/*
 * Exercises the apartments panel over three table files that move together row by row: the flats
 * table (172-byte rows), the SIP address book (48-byte rows) and the cascade settings (68-byte
 * rows). Slot i of each file belongs to flat i. ApartmentsFixture builds the three files with one
 * capacity, registers intercoms in a QueltDevices registry for the chooser, shows the panel, and
 * loads it with the cascade, leading-zero and SIP-editing switches. Tests act through the table
 * cells, the linked-devices table, the intercom chooser, the new-flat fields and the SIP call
 * fields, answering any message box. They then compare file rows byte for byte, table texts,
 * selection and FileChanged signals. initTestCase points the application settings at a temporary
 * directory before any panel is built.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "QueltDevices.h"
#include "appsettings.h"
#include "panel_registry_support.h"
#include "panel_test_support.h"
#include "table_panel_support.h"
#include "widget_apartments_settings.h"
#include "TestRegistry.h"

using namespace TablePanelTest;

namespace {

// Row sizes of the flats, SIP and cascade files.
constexpr int FlatSize = 172;
constexpr int SipSize = 48;
constexpr int CascadeSize = 68;
// The names under which the file manager holds the three tables.
const QString Flats = QStringLiteral("apartments_table");
const QString Sip = QStringLiteral("sip_address_book_table");
const QString Cascades = QStringLiteral("cascade_settings_table");

QByteArray SipIdRow(const QByteArray &sipId)
{
    // The ID's bytes start at byte 0 and the rest of the 48-byte row is zero.
    QByteArray row(SipSize, '\0');
    row.replace(0, sipId.size(), sipId);
    return row;
}

// A direct-call row holds the IPv4 address in bytes 0 to 3, the port high byte first in bytes 4
// and 5, and 1 in byte 33, as the panel writes for a direct call. Port 5060 gives 0x13, then 0xC4.
QByteArray DirectCallRow(const QByteArray &ip, quint16 port)
{
    QByteArray row(SipSize, '\0');
    row.replace(0, 4, ip);
    row[4] = char(port >> 8);
    row[5] = char(port & 0xFF);
    row[33] = 1;
    return row;
}

// A Standard record: stage m rings monitor m alone, app and SIP call on, the same time each.
QByteArray StandardRecord(int monitors, uchar seconds = 20)
{
    // Byte 3 is set to 1. For stage m, the 16-bit word at 4 + 2m holds bit m, byte 36 + m holds 3
    // and byte 52 + m holds the seconds. StandardRecord(2) puts 1 in the word at 4, 2 in the word
    // at 6, 3 in bytes 36 and 37, and 20 in bytes 52 and 53.
    QByteArray record(CascadeSize, '\0');
    record[3] = 1;
    for (int stage = 0; stage < monitors; ++stage) {
        PutU16(record, 4 + stage * 2, quint16(1u << stage));
        record[36 + stage] = 3;
        record[52 + stage] = char(seconds);
    }
    return record;
}

QByteArray Rows(const QByteArray &file, int rowSize)
{
    // Treats the file as 160 bytes before the rows and 11 after, and keeps only whole rows. A file
    // of three 172-byte rows is 687 bytes: 687 - 171 = 516 = 3 * 172.
    return file.mid(160, file.size() - 171).left((file.size() - 171) / rowSize * rowSize);
}

QByteArray Row(const QByteArray &file, int rowSize, int index)
{
    // Slot index of the file; it comes back shorter or empty if it runs past the end.
    return file.mid(160 + index * rowSize, rowSize);
}

// Owns the files, the registry and the panel, declared in that order, so the panel is destroyed
// first.
struct ApartmentsFixture
{
    // Every file gets the same capacity here; ReplaceFile can give one file a different size or
    // damaged content.
    explicit ApartmentsFixture(const QList<QByteArray> &flats, int capacity = 4, const QList<QByteArray> &sip = {},
                               const QList<QByteArray> &cascades = {})
    {
        files.Add_File(Flats, TableFile(flats, FlatSize, capacity));
        files.Add_File(Sip, TableFile(sip, SipSize, capacity));
        files.Add_File(Cascades, TableFile(cascades, CascadeSize, capacity));
        panel.show();
    }
    void ReplaceFile(const QString &name, const QByteArray &content)
    {
        // The old file is removed before the new content is added under the same name.
        files.Remove_File(name);
        files.Add_File(name, content);
    }
    void AddIntercoms(const QList<LinkedDevice> &devices)
    {
        // Registers each intercom with its address tail and the description Monitor <id>; the
        // chooser then lists it as "<id> -  Monitor <id>".
        for (const LinkedDevice &device : devices)
            PanelRegistry::Add(registry, {device.id, 19, device.ipTail, QStringLiteral("Monitor %1").arg(device.id)});
    }
    void Load(bool cascade = true, bool leadingZero = false, bool sipEditing = true)
    {
        // The defaults are cascade supported, leading zero refused and SIP editing on.
        panel.SetWidgetParameters(&files, sipEditing, &registry, cascade, leadingZero, true);
    }
    template <class T> T *Child(const char *name) { return panel.findChild<T *>(QString::fromLatin1(name)); }
    QPushButton *Button(const char *name) { return Child<QPushButton>(name); }
    QTableWidget *Table() { return Child<QTableWidget>("tableApartments"); }
    QTableWidget *Linked() { return Child<QTableWidget>("tableDevicesLinkedToAFlat"); }
    QComboBox *Chooser() { return Child<QComboBox>("cmbAvailableIntercomsToAddToAFlat"); }
    QLineEdit *Number() { return Child<QLineEdit>("txtNewFlatID"); }
    QLineEdit *Name() { return Child<QLineEdit>("txtNewFlatName"); }
    QByteArray File(const QString &name) { return WholeFile(files, name); }
    QStringList ChooserItems()
    {
        QStringList items;
        for (int index = 0; index < Chooser()->count(); ++index)
            items << Chooser()->itemText(index);
        return items;
    }
    SeenMessageBox PressCell(QTableWidget *table, int row, int column,
                             QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        // Clicks the centre of the cell in the viewport, as a user would, and answers any box that
        // opens with answer, which is Yes unless given.
        const QRect cell = table->visualRect(table->model()->index(row, column));
        return answerMessageBoxes([&] { QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center()); },
                                  Answer(answer));
    }
    QList<int> HighlightedRows()
    {
        // The rows the selection model holds, which the tests check apart from currentRow.
        QList<int> rows;
        for (const QModelIndex &index : Table()->selectionModel()->selectedRows())
            rows << index.row();
        return rows;
    }
    QPoint CheckBoxCentre(int row, int column)
    {
        // Asks the table's style where an item's check indicator is drawn, so that a click toggles
        // the box instead of landing beside it.
        QStyleOptionViewItem option;
        option.initFrom(Table()->viewport());
        option.rect = Table()->visualRect(Table()->model()->index(row, column));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        return Table()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, Table()).center();
    }
    SeenMessageBox SetCell(int row, int column, const QString &text)
    {
        // Sets the text from code, which the panel sees as an item change, and answers any refusal
        // with OK.
        return answerMessageBoxes([&] { Table()->item(row, column)->setText(text); }, Answer(QMessageBox::Ok));
    }
    SeenMessageBox SetChecked(int row, int column, bool checked)
    {
        return answerMessageBoxes(
            [&] { Table()->item(row, column)->setCheckState(checked ? Qt::Checked : Qt::Unchecked); },
            Answer(QMessageBox::Ok));
    }
    // Composes a new flat from the chooser's items at these positions.
    void Compose(const QString &number, const QString &name, const QList<int> &chooserItems)
    {
        // Chooser positions refer to a shrinking list: each add removes the chosen intercom, so
        // {0, 0} adds the first two.
        Click(Button("btnCreateNewApartment"));
        for (int item : chooserItems) {
            Chooser()->setCurrentIndex(item);
            Click(Button("btnAddIntercomToFlat"));
        }
        // The number and name are pasted after the devices, so they replace anything the first
        // device proposed.
        PanelTest::PasteText(Number(), number);
        PanelTest::PasteText(Name(), name);
    }

    QueltDevice_FileManager files;
    QueltDevices registry;
    widget_apartments_settings panel;
};

// FlatA and FlatB are enabled; FlatC's number 1A holds a hex letter, and its last argument, 0,
// leaves it disabled.
const QByteArray FlatA = FlatRow("101", "Rossi", {{101, 11}});
const QByteArray FlatB = FlatRow("102", "Bianchi", {{102, 12}, {103, 13}});
const QByteArray FlatC = FlatRow("1A", "Verdi", {{103, 13}}, 0);

} // namespace

class tst_apartments_panel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Settings written during the run go to the temporary directory, which QTemporaryDir
        // removes together with the test object.
        AppSettings::Set_StoreDirectory(settingsDir.path());
    }

    // Loading: capacity from the file size, the used rows up to the first empty number.
    void loadShowsUsedRows_data()
    {
        QTest::addColumn<QList<QByteArray>>("rows");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QList<int>>("enabled");
        QTest::newRow("three flats") << QList<QByteArray>{FlatA, FlatB, FlatC} << QStringList{"101", "102", "1A"}
                                     << QList<int>{1, 1, 0};
        // A row whose number is empty ends the used rows, so FlatC, stored after it, is not shown.
        QByteArray noNumber = FlatRow("", "Ghost", {{104, 14}});
        QTest::newRow("a row without a number ends the flats")
            << QList<QByteArray>{FlatA, noNumber, FlatC} << QStringList{"101"} << QList<int>{1};
        QTest::newRow("no flat") << QList<QByteArray>{} << QStringList{} << QList<int>{};
    }
    void loadShowsUsedRows()
    {
        QFETCH(QList<QByteArray>, rows);
        QFETCH(QStringList, numbers);
        QFETCH(QList<int>, enabled);
        // Capacity 3, so the three-flat case fills the table.
        ApartmentsFixture fixture(rows, 3);
        fixture.Load();
        QCOMPARE(fixture.Table()->rowCount(), numbers.size());
        for (int row = 0; row < numbers.size(); ++row) {
            QCOMPARE(fixture.Table()->item(row, 0)->text(), numbers.at(row));
            QCOMPARE(fixture.Table()->item(row, 2)->checkState() == Qt::Checked, enabled.at(row) == 1);
            // Column 4 shows X and cannot be selected; refusedDeleteKeepsTheShownFlat relies on
            // this when it presses X.
            QCOMPARE(fixture.Table()->item(row, 4)->text(), QStringLiteral("X"));
            QVERIFY(!(fixture.Table()->item(row, 4)->flags() & Qt::ItemIsSelectable));
        }
        // With flats the first is shown; without, the create editor is open.
        QCOMPARE(fixture.Button("btnAddNewApartment")->isVisible(), numbers.isEmpty());
        QCOMPARE(fixture.Number()->isEnabled(), numbers.isEmpty());
        QVERIFY(!fixture.Child<QLabel>("lblTableNote")->isVisible());
    }

    // A missing or damaged file leaves the panel read-only with a note naming it.
    void unusableFilesGiveANote_data()
    {
        // missing removes the file; otherwise five zero bytes are appended so it no longer holds a
        // whole number of rows. editable is what the panel should still allow.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("editable");
        QTest::newRow("flats missing") << Flats << true << false;
        QTest::newRow("flats not whole rows") << Flats << false << false;
        QTest::newRow("SIP targets missing") << Sip << true << true;
        QTest::newRow("cascade not whole rows") << Cascades << false << true;
    }
    void unusableFilesGiveANote()
    {
        QFETCH(QString, file);
        QFETCH(bool, missing);
        QFETCH(bool, editable);
        ApartmentsFixture fixture({FlatA, FlatB}, 3);
        if (missing)
            fixture.files.Remove_File(file);
        else
            fixture.ReplaceFile(file, fixture.File(file) + QByteArray(5, '\0'));
        // Read after the damage and before Load, so any write to the flats file during the load
        // would show.
        const QByteArray before = fixture.File(Flats);
        fixture.Load();
        QLabel *note = fixture.Child<QLabel>("lblTableNote");
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QStringLiteral("\"%1\"").arg(file)), qPrintable(note->text()));
        // Only a problem with the flats file locks the table; a bad SIP or cascade file leaves the
        // flats editable.
        QCOMPARE(fixture.Child<QWidget>("groupApartmentsTable")->isEnabled(), editable);
        QCOMPARE(fixture.Button("btnEmptyApartmentsTable")->isEnabled(), editable);
        QCOMPARE(fixture.Table()->rowCount(), editable ? 2 : 0);
        // Without the SIP file the call type chooser is hidden.
        if (file == Sip)
            QVERIFY(!fixture.panel.findChild<QComboBox *>("cmbSipCallType")->isVisible());
        if (file == Cascades) {
            // With a damaged cascade file, the cascade box refuses with one box and stays
            // unchecked.
            const SeenMessageBox seen = fixture.SetChecked(0, 3, true);
            QCOMPARE(seen.count, 1);
            QCOMPARE(fixture.Table()->item(0, 3)->checkState(), Qt::Unchecked);
        }
        QCOMPARE(fixture.File(Flats), before);
    }

    // The number field while typing: cut to 6, upper case, hex digits only, then checked.
    void numberFieldFiltersAndChecks_data()
    {
        // typed goes in key by key or, with paste, as one paste; field is what the box then holds;
        // addEnabled is the state of the Add button.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("leadingZero");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("addEnabled");
        // Pasted text is cut to six characters first, giving "0a-1b2"; the dash is then dropped
        // and the letters are upper-cased, leaving the five characters 0A1B2.
        QTest::newRow("pasted, cut before filtering") << "0a-1b2c3" << true << false << "0A1B2"
                                                      << "Apt No. can't start with a '0', please update fw" << false;
        // With a leading zero allowed, the same text is accepted without a warning.
        QTest::newRow("leading zero allowed") << "0a-1b2c3" << true << true << "0A1B2" << "" << true;
        QTest::newRow("typed beyond six") << "12345678" << false << false << "123456" << "" << true;
        // g and z are not hex digits and are dropped, as is the dash.
        QTest::newRow("letters beyond F dropped") << "ab-gz9" << false << false << "AB9" << "" << true;
        QTest::newRow("already used") << "102" << false << false << "102" << "Apt No. already used" << false;
        // With no hex digit at all the field stays empty: no warning, but Add stays off.
        QTest::newRow("blank") << "xyz" << false << false << "" << "" << false;
    }
    void numberFieldFiltersAndChecks()
    {
        QFETCH(QString, typed);
        QFETCH(bool, paste);
        QFETCH(bool, leadingZero);
        QFETCH(QString, field);
        QFETCH(QString, warning);
        QFETCH(bool, addEnabled);
        ApartmentsFixture fixture({FlatA, FlatB});
        fixture.Load(true, leadingZero);
        QSignalSpy changes(&fixture.panel, &widget_apartments_settings::FileChanged);
        Click(fixture.Button("btnCreateNewApartment"));
        if (paste)
            PanelTest::PasteText(fixture.Number(), typed);
        else
            PanelTest::TypeText(fixture.Number(), typed);
        QCOMPARE(fixture.Number()->text(), field);
        QLabel *label = fixture.Child<QLabel>("lblNewFlatWarnings");
        // The warning label stays visible even when its text is empty.
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), warning);
        QCOMPARE(fixture.Button("btnAddNewApartment")->isEnabled(), addEnabled);
        // Typing in the new-flat editor writes no file.
        QCOMPARE(changes.size(), 0);
    }

    // Editing a number or name in the table: accepted values are stored, refused ones restored.
    void tableCellEdits_data()
    {
        // Column 0 is the number and 1 the name. message is the refusal expected, empty when the
        // edit is accepted; shown is the cell text afterwards and row the flat's stored bytes.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("number of another flat") << 0 << "102" << "Apt No. already used" << "101" << FlatA;
        QTest::newRow("number with a forbidden character")
            << 0 << "1G" << "Apt No. contains forbidden characters" << "101" << FlatA;
        QTest::newRow("number blank") << 0 << "" << "Apt No. cannot be blank" << "101" << FlatA;
        QTest::newRow("number too long") << 0 << "1234567" << "Apt No. must be 1 to 6 characters" << "101" << FlatA;
        // The number is upper-cased before it is stored, and the cell shows the stored form.
        QTest::newRow("lower-case number stored upper") << 0 << "2bc" << "" << "2BC"
                                                         << FlatRow("2BC", "Rossi", {{101, 11}});
        QTest::newRow("name of another flat") << 1 << "Bianchi" << "Name already used" << "Rossi" << FlatA;
        // 32 characters, one more than the 31 a name may have.
        QTest::newRow("name too long") << 1 << QString(32, 'n') << "Name must be at 1 to 31 characters" << "Rossi"
                                       << FlatA;
        // A name of blanks only counts as blank.
        QTest::newRow("name blanks only") << 1 << "   " << "Name cannot be blank" << "Rossi" << FlatA;
        QTest::newRow("name accepted") << 1 << "Neri" << "" << "Neri" << FlatRow("101", "Neri", {{101, 11}});
    }
    void tableCellEdits()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(QByteArray, row);
        ApartmentsFixture fixture({FlatA, FlatB});
        fixture.Load();
        QSignalSpy changes(&fixture.panel, &widget_apartments_settings::FileChanged);
        const SeenMessageBox seen = fixture.SetCell(0, column, text);
        QCOMPARE(seen.count, message.isEmpty() ? 0 : 1);
        QCOMPARE(seen.text, message);
        QCOMPARE(fixture.Table()->item(0, column)->text(), shown);
        // Only row 0 may change; row 1 must stay FlatB.
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 0), row);
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 1), FlatB);
        // An accepted edit gives exactly one FileChanged, and a refusal gives none.
        QCOMPARE(changes.size(), message.isEmpty() ? 1 : 0);
    }

    void enabledBoxWritesItsByte()
    {
        ApartmentsFixture fixture({FlatA, FlatB});
        fixture.Load();
        QSignalSpy changes(&fixture.panel, &widget_apartments_settings::FileChanged);
        // Unchecking row 1's EN box writes 0 to that flat's enabled byte and makes row 1 the
        // current row.
        fixture.SetChecked(1, 2, false);
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 1), FlatRow("102", "Bianchi", {{102, 12}, {103, 13}}, 0));
        QCOMPARE(changes.at(0).at(0).toString(), Flats);
        QCOMPARE(fixture.Table()->currentRow(), 1);
    }

    // Deleting a flat moves the later flats down in all three files.
    void deleteFlatMovesRowsInAllFiles_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("middle") << 1 << QList<int>{0, 2};
        QTest::newRow("last") << 2 << QList<int>{0, 1};
        QTest::newRow("first") << 0 << QList<int>{1, 2};
    }
    void deleteFlatMovesRowsInAllFiles()
    {
        QFETCH(int, deleted);
        QFETCH(QList<int>, kept);
        const QList<QByteArray> flats{FlatA, FlatB, FlatC};
        // The SIP rows mix ID calls and a direct call, so a moved row must keep its form.
        const QList<QByteArray> sip{SipIdRow("1001"), DirectCallRow(QByteArray("\x0A\x00\x00\x05", 4), 5060),
                                    SipIdRow("1003")};
        // Only flat 1, FlatB with its two devices, has a cascade record, so its cascade box loads
        // checked.
        const QList<QByteArray> cascades{QByteArray(CascadeSize, '\0'), StandardRecord(2), QByteArray(CascadeSize, '\0')};
        ApartmentsFixture fixture(flats, 4, sip, cascades);
        fixture.Load();
        QCOMPARE(fixture.Table()->item(1, 3)->checkState(), Qt::Checked);
        QSignalSpy changes(&fixture.panel, &widget_apartments_settings::FileChanged);
        // The delete is declined first: the question names the flat and nothing changes.
        SeenMessageBox seen = fixture.PressCell(fixture.Table(), deleted, 4, QMessageBox::No);
        // The number comes from the row's first three bytes with NULs removed, so FlatC's row
        // gives 1A.
        QCOMPARE(seen.text, QStringLiteral("Are you sure you want to delete apartment ") + QString::fromLatin1(
                                                                                            flats.at(deleted).left(3)).remove(QChar(0)));
        QCOMPARE(fixture.Table()->rowCount(), 3);
        QCOMPARE(Row(fixture.File(Flats), FlatSize, deleted), flats.at(deleted));
        seen = fixture.PressCell(fixture.Table(), deleted, 4);
        QCOMPARE(seen.count, 1);
        QCOMPARE(fixture.Table()->rowCount(), 2);
        // Later rows move down one slot in all three files, and the freed slots at the end are
        // zeros; with capacity 4, two slots end up empty.
        QCOMPARE(Rows(fixture.File(Flats), FlatSize),
                 flats.at(kept.at(0)) + flats.at(kept.at(1)) + QByteArray(2 * FlatSize, '\0'));
        QCOMPARE(Rows(fixture.File(Sip), SipSize), sip.at(kept.at(0)) + sip.at(kept.at(1)) + QByteArray(2 * SipSize, '\0'));
        QCOMPARE(Rows(fixture.File(Cascades), CascadeSize),
                 cascades.at(kept.at(0)) + cascades.at(kept.at(1)) + QByteArray(2 * CascadeSize, '\0'));
        // The flats and SIP files both report a change; the cascade file's signal is not checked
        // here.
        QVERIFY(changes.contains({Flats}));
        QVERIFY(changes.contains({Sip}));
        for (int row = 0; row < 2; ++row)
            QCOMPARE(fixture.Table()->item(row, 0)->text(),
                     QString::fromLatin1(flats.at(kept.at(row)).constData()));
    }

    void deleteAllEmptiesTheFiles_data()
    {
        QTest::addColumn<bool>("cascade");
        QTest::newRow("with cascade") << true;
        QTest::newRow("without cascade") << false;
    }
    void deleteAllEmptiesTheFiles()
    {
        QFETCH(bool, cascade);
        const QList<QByteArray> cascades{StandardRecord(1), StandardRecord(2)};
        // Capacity 3 with two flats, two SIP rows and two cascade records.
        ApartmentsFixture fixture({FlatA, FlatB}, 3, {SipIdRow("1"), SipIdRow("2")}, cascades);
        fixture.Load(cascade);
        const QByteArray cascadeBefore = fixture.File(Cascades);
        QSignalSpy changes(&fixture.panel, &widget_apartments_settings::FileChanged);
        QSignalSpy cascadeShown(&fixture.panel, &widget_apartments_settings::CascadeIsEnabled_OnCurrentSelectedFlat);
        SeenMessageBox seen = Click(fixture.Button("btnEmptyApartmentsTable"), QMessageBox::No);
        QCOMPARE(seen.text, QStringLiteral("Are you sure you want to delete the Apartments Table?"));
        QCOMPARE(fixture.Table()->rowCount(), 2);
        Click(fixture.Button("btnEmptyApartmentsTable"), QMessageBox::Yes);
        QCOMPARE(Rows(fixture.File(Flats), FlatSize), QByteArray(3 * FlatSize, '\0'));
        QCOMPARE(Rows(fixture.File(Sip), SipSize), QByteArray(3 * SipSize, '\0'));
        // Without cascade support the cascade file is left byte for byte as it was.
        if (cascade)
            QCOMPARE(Rows(fixture.File(Cascades), CascadeSize), QByteArray(3 * CascadeSize, '\0'));
        else
            QCOMPARE(fixture.File(Cascades), cascadeBefore);
        QCOMPARE(fixture.Table()->rowCount(), 0);
        QCOMPARE(changes.at(0).at(0).toString(), Flats);
        // An empty table opens the create editor.
        QVERIFY(fixture.Button("btnAddNewApartment")->isVisible());
        QVERIFY(fixture.Number()->isEnabled());
        // The cascade state is signalled only with cascade support, and the last signal reports it
        // off.
        QCOMPARE(cascadeShown.isEmpty(), !cascade);
        if (cascade)
            QCOMPARE(cascadeShown.constLast().at(0).toBool(), false);
    }

    // Autofill: one enabled flat per intercom, numbered by ID and named by description.
    void autofillMakesOneFlatPerIntercom_data()
    {
        // Capacity 4 fits all three intercoms; capacity 2 leaves one out.
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("leftOut");
        QTest::newRow("room for all") << 4 << 0;
        QTest::newRow("one left out") << 2 << 1;
    }
    void autofillMakesOneFlatPerIntercom()
    {
        QFETCH(int, capacity);
        QFETCH(int, leftOut);
        // FlatC, one SIP row and one cascade record exist before the autofill and must all be
        // replaced.
        ApartmentsFixture fixture({FlatC}, capacity, {SipIdRow("9")}, {StandardRecord(1)});
        // Registered out of order; the flats come out sorted by ID.
        fixture.AddIntercoms({{102, 12}, {101, 11}, {103, 13}});
        fixture.Load();
        // When the confirmation is declined, FlatC stays in place.
        SeenMessageBox seen = Click(fixture.Button("btnAutofillApartmentsTable"), QMessageBox::No);
        QCOMPARE(seen.text, QStringLiteral("The Apartments Table will be deleted, are you sure you want to continue?"));
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 0), FlatC);
        seen = Click(fixture.Button("btnAutofillApartmentsTable"), QMessageBox::Yes);
        // When it is accepted, one box asks the question and, if the table is full, a second box
        // says how many intercoms did not fit.
        QCOMPARE(seen.count, leftOut > 0 ? 2 : 1);
        if (leftOut > 0)
            QCOMPARE(seen.text, QStringLiteral("The Apartments Table is full: 1 intercoms were left out."));
        QList<QByteArray> expected{FlatRow("101", "Monitor 101", {{101, 11}}), FlatRow("102", "Monitor 102", {{102, 12}}),
                                   FlatRow("103", "Monitor 103", {{103, 13}})};
        // With one intercom left out, it is the highest ID, 103.
        expected = expected.mid(0, 3 - leftOut);
        QCOMPARE(UsedRows(fixture.files, Flats, FlatSize), expected);
        // The autofill zeroes every SIP and cascade slot up to the capacity.
        QCOMPARE(Rows(fixture.File(Sip), SipSize), QByteArray(capacity * SipSize, '\0'));
        QCOMPARE(Rows(fixture.File(Cascades), CascadeSize), QByteArray(capacity * CascadeSize, '\0'));
        QCOMPARE(fixture.Table()->rowCount(), expected.size());
        // The first flat is shown, and its single linked device fills the linked table.
        QCOMPARE(fixture.Table()->currentRow(), 0);
        QCOMPARE(fixture.Linked()->rowCount(), 1);
    }

    void addingAfterAutofillKeepsEarlierCascades()
    {
        // An empty table with four slots, which the autofill of four intercoms fills completely.
        ApartmentsFixture fixture({}, 4);
        fixture.AddIntercoms({{101, 11}, {102, 12}, {103, 13}, {104, 14}});
        fixture.Load();
        Click(fixture.Button("btnAutofillApartmentsTable"), QMessageBox::Yes);
        // Flat 0 gets a second device and cascade calling.
        fixture.PressCell(fixture.Table(), 0, 0);
        // Flat 0 already links 101, so index 0 of the chooser is 102.
        fixture.Chooser()->setCurrentIndex(0);
        Click(fixture.Button("btnAddIntercomToFlat"));
        // With two devices, checking the box writes StandardRecord(2) into cascade slot 0.
        fixture.SetChecked(0, 3, true);
        const QByteArray cascadesBefore = Rows(fixture.File(Cascades), CascadeSize);
        QCOMPARE(cascadesBefore.left(CascadeSize), StandardRecord(2));
        // A fifth flat cannot fit: after the add there are still four flats, and every cascade
        // record is as it was.
        fixture.Compose("4F", "Extra", {0});
        Click(fixture.Button("btnAddNewApartment"));
        QCOMPARE(UsedRows(fixture.files, Flats, FlatSize).size(), 4);
        QCOMPARE(Rows(fixture.File(Cascades), CascadeSize), cascadesBefore);
    }

    void autofillWithoutIntercomsChangesNothing()
    {
        ApartmentsFixture fixture({FlatA});
        fixture.Load();
        const QByteArray before = fixture.File(Flats);
        // Without intercoms the refusal comes before any question: one box only, and the file is
        // unchanged.
        const SeenMessageBox seen = Click(fixture.Button("btnAutofillApartmentsTable"), QMessageBox::Yes);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QStringLiteral("No intercoms found on this site, cannot do autofill"));
        QCOMPARE(fixture.File(Flats), before);
    }

    // The cascade box makes a Standard record; losing the second device empties it.
    void cascadeBoxMakesAndClearsTheRecord()
    {
        ApartmentsFixture fixture({FlatA, FlatB});
        fixture.AddIntercoms({{101, 11}, {102, 12}, {103, 13}});
        fixture.Load();
        QSignalSpy changes(&fixture.panel, &widget_apartments_settings::FileChanged);
        QSignalSpy cascadeShown(&fixture.panel, &widget_apartments_settings::CascadeIsEnabled_OnCurrentSelectedFlat);
        // FlatB links two devices, so its cascade box writes StandardRecord(2) into cascade slot 1
        // and leaves slot 0 empty.
        fixture.SetChecked(1, 3, true);
        QCOMPARE(Row(fixture.File(Cascades), CascadeSize, 1), StandardRecord(2));
        QCOMPARE(Row(fixture.File(Cascades), CascadeSize, 0), QByteArray(CascadeSize, '\0'));
        QVERIFY(changes.contains({Cascades}));
        QCOMPARE(cascadeShown.constLast().at(0).toBool(), true);
        QVERIFY(fixture.panel.IsCascadeCheckedOnCurrentFlat());
        // The linked table now shows FlatB, whose row 0 is device 102; deleting it leaves one
        // device.
        fixture.PressCell(fixture.Linked(), 0, 3);
        // With a single device the cascade no longer applies: the box clears, slot 1 is zeroed and
        // the signal reports off.
        QCOMPARE(fixture.Table()->item(1, 3)->checkState(), Qt::Unchecked);
        QCOMPARE(Row(fixture.File(Cascades), CascadeSize, 1), QByteArray(CascadeSize, '\0'));
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 1), FlatRow("102", "Bianchi", {{103, 13}}));
        QCOMPARE(cascadeShown.constLast().at(0).toBool(), false);
    }

    void cascadeBoxWithoutSupportIsRefused()
    {
        ApartmentsFixture fixture({FlatA, FlatB});
        // Load(false) turns cascade support off.
        fixture.Load(false);
        const QByteArray before = fixture.File(Cascades);
        const SeenMessageBox seen = fixture.SetChecked(1, 3, true);
        QCOMPARE(seen.text, QStringLiteral("The device current firmware version does not support this feature, please "
                                           "update to the latest firmware"));
        QCOMPARE(fixture.Table()->item(1, 3)->checkState(), Qt::Unchecked);
        QCOMPARE(fixture.File(Cascades), before);
    }

    // A delete refused on another flat's X leaves the highlight on the flat shown, which the
    // page's edits still change.
    void refusedDeleteKeepsTheShownFlat()
    {
        ApartmentsFixture fixture({FlatA, FlatB});
        fixture.AddIntercoms({{104, 14}});
        fixture.Load();
        // The X on row 1 is pressed and the delete is declined.
        fixture.PressCell(fixture.Table(), 1, 4, QMessageBox::No);
        QCOMPARE(fixture.HighlightedRows(), QList<int>{0});
        QCOMPARE(fixture.Table()->currentRow(), 0);
        // The add goes to flat 0, because the highlight stayed there; the chooser's only item is
        // 104.
        Click(fixture.Button("btnAddIntercomToFlat"));
        // Compared as spaced hex, so a failure shows which bytes differ.
        QCOMPARE(fixture.File(Flats).toHex(' '),
                 TableFile({FlatRow("101", "Rossi", {{101, 11}, {104, 14}}), FlatB}, FlatSize, 4).toHex(' '));
    }

    // The cells keep their mouse edits while the table holds the pressed row: a click on a row's
    // EN box, a double click on a name.
    void mouseEditsOfTheCells()
    {
        ApartmentsFixture fixture({FlatA, FlatB});
        fixture.Load();
        QTableWidget *table = fixture.Table();
        // A click on the check indicator toggles the box and selects its row.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, fixture.CheckBoxCentre(1, 2));
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 1), FlatRow("102", "Bianchi", {{102, 12}, {103, 13}}, 0));
        QCOMPARE(fixture.HighlightedRows(), QList<int>{1});
        const QPoint name = table->visualRect(table->model()->index(0, 1)).center();
        // The first click selects the name cell; the double click then opens the table's line-edit
        // editor inside the viewport.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, name);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, name);
        auto *editor = table->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        PanelTest::TypeText(editor, "Neri");
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the text once the key is handled.
        QTRY_COMPARE(Row(fixture.File(Flats), FlatSize, 0), FlatRow("101", "Neri", {{101, 11}}));
        QCOMPARE(fixture.HighlightedRows(), QList<int>{0});
    }

    // Linked devices of a shown flat: "+" appends, "Del." removes, 16 at most.
    void linkedDevicesOfAFlat()
    {
        ApartmentsFixture fixture({FlatA, FlatB});
        fixture.AddIntercoms({{101, 11}, {102, 12}, {103, 13}, {104, 14}});
        fixture.Load();
        // Pressing FlatB's name cell shows that flat.
        fixture.PressCell(fixture.Table(), 1, 1);
        // The chooser leaves out 102 and 103, which FlatB links, and lists the remaining intercoms
        // by ID.
        QCOMPARE(fixture.ChooserItems(), (QStringList{"101 -  Monitor 101", "104 -  Monitor 104"}));
        // The IP column ends in the device's address tail, 13.
        QCOMPARE(RowTexts(fixture.Linked(), 1).mid(0, 4), (QStringList{"103", "192.168.1.13", "Monitor 103", "X"}));
        fixture.Chooser()->setCurrentIndex(1);
        QSignalSpy changes(&fixture.panel, &widget_apartments_settings::FileChanged);
        // Index 1 is 104, which is appended after 103.
        Click(fixture.Button("btnAddIntercomToFlat"));
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 1), FlatRow("102", "Bianchi", {{102, 12}, {103, 13}, {104, 14}}));
        QCOMPARE(fixture.ChooserItems(), QStringList{"101 -  Monitor 101"});
        // "Del." on linked row 0 removes 102; 103 and 104 move up, and 102 returns to the chooser
        // in ID order.
        fixture.PressCell(fixture.Linked(), 0, 3);
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 1), FlatRow("102", "Bianchi", {{103, 13}, {104, 14}}));
        QCOMPARE(fixture.ChooserItems(), (QStringList{"101 -  Monitor 101", "102 -  Monitor 102"}));
        // One change for the add and one for the remove.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 0), FlatA);
    }

    void linkedDevicesStopAtSixteen_data()
    {
        QTest::addColumn<int>("storedCount");
        QTest::newRow("sixteen") << 16;
        QTest::newRow("count above sixteen read from a device") << 40;
    }
    void linkedDevicesStopAtSixteen()
    {
        QFETCH(int, storedCount);
        QList<LinkedDevice> linked;
        // IDs 200 to 215 are not registered, so each of them shows Intercom Not Found.
        for (int index = 0; index < 16; ++index)
            linked << LinkedDevice{quint16(200 + index), uchar(100 + index)};
        QByteArray full = FlatRow("7", "Full", linked);
        // Byte 40 holds the linked count; a stored 40 still shows only 16 rows.
        full[40] = char(storedCount);
        ApartmentsFixture fixture({full});
        fixture.AddIntercoms({{101, 11}});
        fixture.Load();
        QCOMPARE(fixture.Linked()->rowCount(), 16);
        QCOMPARE(fixture.Linked()->item(0, 2)->text(), QStringLiteral("Intercom Not Found"));
        // The one registered intercom cannot be added as a seventeenth, and the row keeps every
        // byte, the count of 40 included.
        const SeenMessageBox seen = Click(fixture.Button("btnAddIntercomToFlat"));
        QCOMPARE(seen.text, QStringLiteral("Cannot add more than 16 devices"));
        QCOMPARE(fixture.Linked()->rowCount(), 16);
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 0), full);
        // Removing the last linked device rewrites the row as FlatRow with the first 15 devices,
        // so the count becomes 15.
        fixture.PressCell(fixture.Linked(), 15, 3);
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 0), FlatRow("7", "Full", linked.mid(0, 15)));
    }

    // The chooser leaves out what the flat links; without intercoms it says so.
    void chooserOffersOnlyUnlinkedIntercoms()
    {
        ApartmentsFixture empty({FlatA});
        empty.Load();
        // Without registered intercoms the chooser shows a placeholder, and both the chooser and
        // the add button are disabled.
        QCOMPARE(empty.ChooserItems(), QStringList{"No Intercoms Found"});
        QVERIFY(!empty.Chooser()->isEnabled());
        QVERIFY(!empty.Button("btnAddIntercomToFlat")->isEnabled());

        ApartmentsFixture fixture({FlatA});
        fixture.AddIntercoms({{101, 11}, {102, 12}});
        fixture.Load();
        QCOMPARE(fixture.ChooserItems(), QStringList{"102 -  Monitor 102"});
        Click(fixture.Button("btnCreateNewApartment"));
        // A new flat links nothing, so both intercoms are offered; each add removes the added one
        // until the list is empty and the add button turns off.
        QCOMPARE(fixture.ChooserItems(), (QStringList{"101 -  Monitor 101", "102 -  Monitor 102"}));
        Click(fixture.Button("btnAddIntercomToFlat"));
        QCOMPARE(fixture.ChooserItems(), QStringList{"102 -  Monitor 102"});
        Click(fixture.Button("btnAddIntercomToFlat"));
        QCOMPARE(fixture.ChooserItems(), QStringList{});
        QVERIFY(!fixture.Button("btnAddIntercomToFlat")->isEnabled());
    }

    // The first device of a new flat proposes its ID and description unless a flat has them.
    void firstDeviceProposesNumberAndName_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        // Device 102 proposes 102 and Monitor 102. If another flat already has either one, a box
        // appears and both fields stay empty, with Add off.
        QTest::newRow("free") << FlatRow("55", "Other", {{9, 9}}) << "102" << "Monitor 102";
        QTest::newRow("number used") << FlatRow("102", "Other", {{9, 9}}) << "" << "";
        QTest::newRow("name used") << FlatRow("55", "Monitor 102", {{9, 9}}) << "" << "";
    }
    void firstDeviceProposesNumberAndName()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QString, number);
        QFETCH(QString, name);
        ApartmentsFixture fixture({existing});
        fixture.AddIntercoms({{102, 12}});
        fixture.Load();
        Click(fixture.Button("btnCreateNewApartment"));
        const SeenMessageBox seen = Click(fixture.Button("btnAddIntercomToFlat"));
        QCOMPARE(seen.count, number.isEmpty() ? 1 : 0);
        if (number.isEmpty())
            QCOMPARE(seen.text, QStringLiteral("Apartment ID (or Name) already exist"));
        QCOMPARE(fixture.Number()->text(), number);
        QCOMPARE(fixture.Name()->text(), name);
        QCOMPARE(fixture.Button("btnAddNewApartment")->isEnabled(), !number.isEmpty());
    }

    // "Add to Table": the new flat in the first free row of each file.
    void addNewFlat_data()
    {
        // devices are chooser positions for Compose, and sipId, if given, is entered as an ID
        // call, type index 1. flatRow and sipRow are expected in slot 1; message is the box text,
        // empty when the add succeeds.
        QTest::addColumn<bool>("sipEditing");
        QTest::addColumn<QList<int>>("devices");
        QTest::addColumn<QString>("sipId");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("flatRow");
        QTest::addColumn<QByteArray>("sipRow");
        QTest::newRow("two devices") << true << QList<int>{0, 0} << "" << ""
                                     << FlatRow("3C", "Gialli", {{101, 11}, {102, 12}}) << QByteArray(SipSize, '\0');
        // A flat with no device but with a SIP target is accepted.
        QTest::newRow("only a SIP target") << true << QList<int>{} << "3001" << "" << FlatRow("3C", "Gialli", {})
                                           << SipIdRow("3001");
        QTest::newRow("devices and a SIP target") << true << QList<int>{1} << "3002" << ""
                                                  << FlatRow("3C", "Gialli", {{102, 12}}) << SipIdRow("3002");
        QTest::newRow("nothing to call") << true << QList<int>{} << "" << "Please add at least one intercom"
                                         << QByteArray(FlatSize, '\0') << QByteArray(SipSize, '\0');
        // With SIP editing off and no device there is nothing to call.
        QTest::newRow("SIP editing off") << false << QList<int>{} << "" << "Please add at least one intercom"
                                         << QByteArray(FlatSize, '\0') << QByteArray(SipSize, '\0');
    }
    void addNewFlat()
    {
        QFETCH(bool, sipEditing);
        QFETCH(QList<int>, devices);
        QFETCH(QString, sipId);
        QFETCH(QString, message);
        QFETCH(QByteArray, flatRow);
        QFETCH(QByteArray, sipRow);
        // FlatC and SIP ID 77 occupy slot 0, so the new flat goes to slot 1.
        ApartmentsFixture fixture({FlatC}, 3, {SipIdRow("77")});
        fixture.AddIntercoms({{101, 11}, {102, 12}});
        fixture.Load(true, false, sipEditing);
        // Number 3c is stored as 3C.
        fixture.Compose("3c", "Gialli", devices);
        if (!sipId.isEmpty()) {
            PanelTest::ChooseByKeyboard(fixture.panel.findChild<QComboBox *>("cmbSipCallType"), 1);
            PanelTest::TypeText(fixture.panel.findChild<QLineEdit *>("txtSip_IdOrIp_ToCall"), sipId);
        }
        QSignalSpy changes(&fixture.panel, &widget_apartments_settings::FileChanged);
        const SeenMessageBox seen = Click(fixture.Button("btnAddNewApartment"));
        QCOMPARE(seen.text, message);
        // A refusal leaves slot 1 zero in both files.
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 1), flatRow);
        QCOMPARE(Row(fixture.File(Sip), SipSize, 1), sipRow);
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 0), FlatC);
        QCOMPARE(Row(fixture.File(Sip), SipSize, 0), SipIdRow("77"));
        if (!message.isEmpty())
            return;
        QCOMPARE(fixture.Table()->rowCount(), 2);
        QCOMPARE(fixture.Table()->currentRow(), 1);
        QCOMPARE(RowTexts(fixture.Table(), 1).mid(0, 2), (QStringList{"3C", "Gialli"}));
        // Selecting the new flat reports its cascade record first, then the two rows are reported.
        QCOMPARE(changes.size(), 3);
        QCOMPARE(changes.at(0).at(0).toString(), Cascades);
        QCOMPARE(changes.at(1).at(0).toString(), Flats);
        QCOMPARE(changes.at(2).at(0).toString(), Sip);
        QVERIFY(!fixture.Button("btnAddNewApartment")->isVisible());
    }

    // A new flat waits while its SIP call target is refused: "Add to Table" is off until the
    // target is mended, and the flat is then added with the call shown.
    void addWaitsWhileTheSipTargetIsRefused()
    {
        ApartmentsFixture fixture({FlatC}, 3, {SipIdRow("77")});
        fixture.AddIntercoms({{101, 11}});
        fixture.Load();
        fixture.Compose("3c", "Gialli", {0});
        QPushButton *add = fixture.Button("btnAddNewApartment");
        QVERIFY(add->isEnabled());
        auto *type = fixture.panel.findChild<QComboBox *>("cmbSipCallType");
        auto *target = fixture.panel.findChild<QLineEdit *>("txtSip_IdOrIp_ToCall");
        // Type index 2 is the direct call, which needs an address; 201 is no address, so the
        // target is refused.
        PanelTest::ChooseByKeyboard(type, 2);
        PanelTest::TypeText(target, "201");
        QVERIFY(!add->isEnabled());
        // A new flat is a draft until added: its refused target is no edit the page holds.
        QVERIFY(!fixture.files.Is_AnyFileHoldingEdits());
        const QByteArray flatsBefore = fixture.File(Flats);
        // A click on the disabled button writes nothing.
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(fixture.File(Flats), flatsBefore);
        PanelTest::TypeText(target, "10.0.0.9:5070");
        QVERIFY(add->isEnabled());
        const SeenMessageBox seen = Click(add);
        QCOMPARE(seen.text, QString());
        QCOMPARE(Row(fixture.File(Flats), FlatSize, 1), FlatRow("3C", "Gialli", {{101, 11}}));
        // The SIP row is written as a direct call to 0A 00 00 09, port 5070.
        QCOMPARE(Row(fixture.File(Sip), SipSize, 1), DirectCallRow(QByteArray("\x0A\x00\x00\x09", 4), 5070));
        // No error mark is left on the SIP file after the add.
        QVERIFY(!fixture.files.Is_FileLocal_ContainingErrors(Sip));
    }

    void addRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("message");
        // Verdi is FlatC's name.
        QTest::newRow("name used") << "Verdi" << 3 << "Name already used";
        QTest::newRow("name blank") << "" << 3 << "Name cannot be blank";
        // FlatC takes the only slot of capacity 1.
        QTest::newRow("table full") << "Gialli" << 1 << "NO MORE SPACE FOR NEW APARTMENTS!";
    }
    void addRefusals()
    {
        QFETCH(QString, name);
        QFETCH(int, capacity);
        QFETCH(QString, message);
        ApartmentsFixture fixture({FlatC}, capacity);
        fixture.AddIntercoms({{101, 11}});
        fixture.Load();
        fixture.Compose("44", name, {0});
        const QByteArray before = fixture.File(Flats);
        const SeenMessageBox seen = Click(fixture.Button("btnAddNewApartment"));
        QCOMPARE(seen.text, message);
        QCOMPARE(fixture.File(Flats), before);
        QCOMPARE(fixture.Table()->rowCount(), 1);
    }

    // The SIP call target of a shown flat is written to its own row at once.
    void sipTargetOfAShownFlat()
    {
        ApartmentsFixture fixture({FlatA, FlatB}, 3, {SipIdRow("1"), SipIdRow("2")});
        fixture.Load();
        // Flat 1's SIP row holds ID 2, shown as type index 1 with target 2.
        fixture.PressCell(fixture.Table(), 1, 0);
        auto *type = fixture.panel.findChild<QComboBox *>("cmbSipCallType");
        auto *target = fixture.panel.findChild<QLineEdit *>("txtSip_IdOrIp_ToCall");
        QCOMPARE(type->currentIndex(), 1);
        QCOMPARE(target->text(), QStringLiteral("2"));
        QSignalSpy changes(&fixture.panel, &widget_apartments_settings::FileChanged);
        PanelTest::ChooseByKeyboard(type, 2);
        PanelTest::TypeText(target, "10.0.0.9:5070");
        // The direct call is written to slot 1 as soon as the text is valid, and slot 0 is
        // untouched.
        QCOMPARE(Row(fixture.File(Sip), SipSize, 1), DirectCallRow(QByteArray("\x0A\x00\x00\x09", 4), 5070));
        QCOMPARE(Row(fixture.File(Sip), SipSize, 0), SipIdRow("1"));
        QCOMPARE(changes.constLast().at(0).toString(), Sip);
        // Type 0 disables the call and zeroes the whole row.
        PanelTest::ChooseByKeyboard(type, 0);
        QCOMPARE(Row(fixture.File(Sip), SipSize, 1), QByteArray(SipSize, '\0'));
    }

    // A SIP call target the page refuses keeps the flat's row as shown, byte for byte, and marks the
    // SIP file as holding errors, which holds the owner's Apply off, until the target is mended, the
    // call disabled or another flat shown. A SIP ID with a character outside the devices' code page
    // is refused. The row may hold bytes past its ID's end, which only a new call clears. Steps:
    // "pick N" the call type, "type X" the target ("paste X" pasted whole), "flat N" pressed.
    void editSequencesRefusedSipTarget_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QByteArray>("row");
        const QByteArray stored = SipIdRow("2");
        // tailed holds ID 2, then, past its NUL, the six bytes old-id at 2 to 7 and 0x5A at byte
        // 40: bytes past the ID's end.
        QByteArray tailed = SipIdRow("2");
        tailed.replace(2, 6, "old-id");
        tailed[40] = char(0x5A);
        QTest::newRow("direct picked, no address") << stored << QStringList{"pick 2"} << true << stored;
        QTest::newRow("direct picked, a SIP ID typed") << stored << QStringList{"pick 2", "type 201"} << true << stored;
        // "type " types nothing, so the field ends empty.
        QTest::newRow("a SIP ID typed, then emptied") << stored << QStringList{"type 29", "type "} << true << stored;
        // section(' ', 1) returns everything after the first space, so "type" followed by three
        // spaces types two blanks.
        QTest::newRow("a SIP ID of blanks") << stored << QStringList{"type   "} << true << stored;
        QTest::newRow("direct picked, an address typed")
            << stored << QStringList{"pick 2", "type 10.0.0.9:5070"} << false
            << DirectCallRow(QByteArray("\x0A\x00\x00\x09", 4), 5070);
        // Disabling the call after emptying zeroes the row and lifts the error.
        QTest::newRow("emptied, then disabled")
            << stored << QStringList{"type ", "pick 0"} << false << QByteArray(SipSize, '\0');
        QTest::newRow("emptied, then another flat shown") << stored << QStringList{"type ", "flat 0"} << false << stored;
        // ł is refused, while the à pasted in Città is stored as the single byte E0.
        QTest::newRow("a character outside the code page")
            << stored << QStringList{"type door-\u0142"} << true << stored;
        QTest::newRow("a code-page letter") << stored << QStringList{"paste Citt\u00E0"} << false << SipIdRow("Citt\xE0");
        QTest::newRow("bytes past the ID, emptied") << tailed << QStringList{"type "} << true << tailed;
        QTest::newRow("bytes past the ID, emptied, another flat shown")
            << tailed << QStringList{"type ", "flat 0"} << false << tailed;
        // Typing the loaded ID again restores it and leaves the tail in place.
        QTest::newRow("bytes past the ID, the ID typed again")
            << tailed << QStringList{"type 29", "type 2"} << false << tailed;
    }
    void editSequencesRefusedSipTarget()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, steps);
        QFETCH(bool, refused);
        QFETCH(QByteArray, row);
        ApartmentsFixture fixture({FlatA, FlatB}, 3, {SipIdRow("1"), stored});
        fixture.Load();
        fixture.PressCell(fixture.Table(), 1, 0);
        auto *type = fixture.panel.findChild<QComboBox *>("cmbSipCallType");
        auto *target = fixture.panel.findChild<QLineEdit *>("txtSip_IdOrIp_ToCall");
        auto *warning = fixture.panel.findChild<QLabel *>("lblSip_IdOrIp_ToCall__Warnings");
        QSignalSpy changes(&fixture.panel, &widget_apartments_settings::FileChanged);
        for (const QString &step : steps) {
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("pick ")))
                PanelTest::ChooseByKeyboard(type, argument.toInt());
            else if (step.startsWith(QLatin1String("type ")))
                PanelTest::TypeText(target, argument);
            else if (step.startsWith(QLatin1String("paste ")))
                PanelTest::PasteText(target, argument);
            else
                fixture.PressCell(fixture.Table(), argument.toInt(), 0);
        }
        // The warning and the SIP file's error mark are on exactly when the last target was
        // refused.
        QCOMPARE(warning->isVisible(), refused);
        QCOMPARE(fixture.files.Is_FileLocal_ContainingErrors(Sip), refused);
        // A flat's refused target leaves its row as read, yet the page holds an edit.
        QCOMPARE(fixture.files.Is_AnyFileHoldingEdits(), refused || fixture.files.Is_AnyFileChanged());
        // Even a refused target emits FileChanged naming the SIP file.
        QCOMPARE(changes.constLast().at(0).toString(), Sip);
        // Compared as spaced hex, so a mismatch shows its bytes.
        QCOMPARE(Row(fixture.File(Sip), SipSize, 1).toHex(' '), row.toHex(' '));
        QCOMPARE(Row(fixture.File(Sip), SipSize, 0), SipIdRow("1"));
    }

    // Each file is used within its own capacity: a shorter SIP file gives no target to later flats.
    void shorterSipFileStopsAtItsCapacity()
    {
        ApartmentsFixture fixture({FlatA, FlatB}, 3);
        // The SIP and cascade files get one slot each while the flats get three, so flat 1 has no
        // SIP or cascade row.
        fixture.ReplaceFile(Sip, TableFile({SipIdRow("1")}, SipSize, 1));
        fixture.ReplaceFile(Cascades, TableFile({}, CascadeSize, 1));
        fixture.AddIntercoms({{101, 11}, {103, 13}});
        fixture.Load();
        fixture.PressCell(fixture.Table(), 1, 0);
        // For flat 1 the call fields are hidden and the cascade box refuses.
        QVERIFY(!fixture.panel.findChild<QComboBox *>("cmbSipCallType")->isVisible());
        const SeenMessageBox seen = fixture.SetChecked(1, 3, true);
        QCOMPARE(seen.count, 1);
        QCOMPARE(fixture.Table()->item(1, 3)->checkState(), Qt::Unchecked);
        // Deleting flat 0 moves nothing into slot 0 of the one-slot files: both end as empty
        // one-slot tables, and only FlatB is left among the flats.
        fixture.PressCell(fixture.Table(), 0, 4);
        QCOMPARE(fixture.File(Sip), TableFile({}, SipSize, 1));
        QCOMPARE(fixture.File(Cascades), TableFile({}, CascadeSize, 1));
        QCOMPARE(UsedRows(fixture.files, Flats, FlatSize), QList<QByteArray>{FlatB});
    }

private:
    // Lives as long as the test object, so the settings directory exists for the whole run.
    QTemporaryDir settingsDir;
};

// The moc include below supplies the meta-object code for the Q_OBJECT class declared in this
// file.
CORDANE_TEST_MAIN(tst_apartments_panel)
#include "tst_apartments_panel.moc"
