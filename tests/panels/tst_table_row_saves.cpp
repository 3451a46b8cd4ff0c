#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "QueltDevices.h"
#include "appsettings.h"
#include "panel_registry_support.h"
#include "panel_test_support.h"
#include "table_panel_support.h"
#include "widget_access_codes_settings.h"
#include "widget_apartments_settings.h"
#include "widget_rfid_settings.h"
#include "widget_users_settings.h"
#include "TestRegistry.h"

using namespace TablePanelTest;

namespace TableRowSaves {

enum class Editor { Users, AccessCodes, Tags, Apartments };

// What the pointer does: presses row 0 and slides onto row 1 before the release, or does so on the
// rows' numbers; presses row 0, then again with Ctrl (which deselects it), or then row 1's number.
enum class Gesture { SlideOntoNextRow, SlideOntoNextRowNumber, CtrlPressAgain, PressNextRowNumber };

constexpr int Capacity = 4;

// One table page of a door panel over a file holding the stored rows. The code and tag pages
// offer the users Rossi (7) and Bianchi (12); the flats page offers the intercom 104.
class RowEditorBench
{
public:
    RowEditorBench(Editor editor, const QList<QByteArray> &stored) : editor(editor), rowSize(stored.at(0).size())
    {
        const QList<QByteArray> users = {UserRow(7, "Rossi"), UserRow(12, "Bianchi")};
        switch (editor) {
        case Editor::Users: {
            fileName = "users_table";
            files.Add_File(fileName, TableFile(stored, rowSize, Capacity));
            files.Add_File("access_codes_table", TableFile({}, 32, Capacity));
            files.Add_File("rfid_tags_table", TableFile({}, 32, Capacity));
            auto *page = new widget_users_settings(true);
            panel.reset(page);
            page->SetWidgetParameters(7, nullptr, &files);
            buttons = {"tableUsers", "btnSaveUser", "btnRemoveUser"};
            break;
        }
        case Editor::AccessCodes: {
            fileName = "access_codes_table";
            files.Add_File("users_table", TableFile(users, 44, Capacity));
            files.Add_File(fileName, TableFile(stored, rowSize, Capacity));
            auto *page = new widget_access_codes_settings;
            panel.reset(page);
            page->SetWidgetParameters(3, nullptr, &files, "Door", "Gate");
            buttons = {"tableAccessCodes", "btnSaveAccessCode", "btnRemoveAccessCode"};
            break;
        }
        case Editor::Tags: {
            constexpr uint32_t size = 0x8000;
            fileName = "rfid_tags_table";
            files.Add_File("users_table", TableFile(users, 44, Capacity));
            files.Add_File(fileName, TableFile(stored, rowSize, Capacity));
            asRead = PanelTest::DeviceImage(size, 18, 2, 4, 0);
            edited = asRead;
            auto *page = new widget_rfid_settings;
            panel.reset(page);
            page->SetWidgetParameters(42, nullptr, PanelTest::Raw(edited), PanelTest::Raw(asRead), size, 0x2800, &files,
                                      0, false, "Door", "Gate");
            buttons = {"tableTags", "btnSaveTag", "btnRemoveTag"};
            break;
        }
        case Editor::Apartments: {
            fileName = "apartments_table";
            files.Add_File(fileName, TableFile(stored, rowSize, Capacity));
            files.Add_File("sip_address_book_table", TableFile({}, 48, Capacity));
            files.Add_File("cascade_settings_table", TableFile({}, 68, Capacity));
            PanelRegistry::Add(registry, {104, 19, 14, QStringLiteral("Monitor 104")});
            auto *page = new widget_apartments_settings;
            panel.reset(page);
            page->SetWidgetParameters(&files, true, &registry, true, false, true);
            // Its edits are written at once; a flat is removed by the X of its row.
            buttons = {"tableApartments", nullptr, nullptr};
            break;
        }
        }
        panel->show();
    }

    template <class Page> Page *page() const { return qobject_cast<Page *>(panel.get()); }
    QTableWidget *Table() const { return panel->findChild<QTableWidget *>(buttons.table); }
    void PressRow(int row) { TablePanelTest::PressRow(Table(), row); }
    void Point(Gesture gesture)
    {
        switch (gesture) {
        case Gesture::SlideOntoNextRow:
            Slide(Table()->viewport(), RowCentre(Table(), 0), RowCentre(Table(), 1));
            break;
        case Gesture::SlideOntoNextRowNumber:
            Slide(Table()->verticalHeader()->viewport(), RowNumberCentre(Table(), 0), RowNumberCentre(Table(), 1));
            break;
        case Gesture::CtrlPressAgain:
            PressRow(0);
            TablePanelTest::PressRow(Table(), 0, Qt::ControlModifier);
            break;
        case Gesture::PressNextRowNumber:
            PressRow(0);
            PressRowNumber(Table(), 1);
            break;
        }
    }
    QList<int> Highlighted() const
    {
        QList<int> rows;
        for (const QModelIndex &index : Table()->selectionModel()->selectedRows())
            rows << index.row();
        return rows;
    }
    // What the page shows besides its row table: its line edits, lists and other tables.
    QStringList Shown() const
    {
        QStringList shown;
        for (QWidget *widget : panel->findChildren<QWidget *>()) {
            if (Table()->isAncestorOf(widget))
                continue;
            if (auto *edit = qobject_cast<QLineEdit *>(widget))
                shown << widget->objectName() + ": " + edit->text();
            else if (auto *list = qobject_cast<QComboBox *>(widget))
                shown << widget->objectName() + ": " + list->currentText();
            else if (auto *table = qobject_cast<QTableWidget *>(widget))
                for (int row = 0; row < table->rowCount(); ++row)
                    shown << widget->objectName() + ": " + RowTexts(table, row).join(' ');
        }
        return shown;
    }
    // A list is stepped to the item, a text typed in, a button clicked.
    void Change(const QString &control, const QString &value)
    {
        if (auto *list = panel->findChild<QComboBox *>(control))
            PanelTest::ChooseByKeyboard(list, value.toInt());
        else if (auto *button = panel->findChild<QPushButton *>(control))
            Click(button);
        else
            PanelTest::TypeText(panel->findChild<QLineEdit *>(control), value);
    }
    // The page's edit of the shown row that EditedRow() expects.
    void Edit()
    {
        switch (editor) {
        case Editor::Users: Change("txtUserName", "Annalisa"); break;
        case Editor::AccessCodes: Change("txtAccessCode", "119"); break;
        case Editor::Tags: Change("txtTagUserCode", "50"); break;
        case Editor::Apartments: Change("btnAddIntercomToFlat", QString()); break;
        }
    }
    bool Save()
    {
        if (!buttons.save)
            return true;
        auto *button = panel->findChild<QPushButton *>(buttons.save);
        if (!button->isEnabled())
            return false;
        Click(button);
        return true;
    }
    void Remove() { Click(panel->findChild<QPushButton *>(buttons.remove), QMessageBox::Yes); }
    QByteArray File() const { return WholeFile(files, fileName); }
    QByteArray SavedRow() const { return UsedRows(files, fileName, rowSize).value(0); }

private:
    struct Controls
    {
        const char *table;
        const char *save;
        const char *remove;
    };

    Editor editor;
    int rowSize;
    QString fileName;
    Controls buttons{};
    QueltDevice_FileManager files;
    QueltDevices registry;
    QByteArray asRead;
    QByteArray edited;
    std::unique_ptr<QWidget> panel;
};

// A user whose bytes past its fields, and past the name's end, hold values.
QByteArray HeldUser(quint16 id = 9, const QByteArray &name = "Gialli")
{
    QByteArray row = UserRow(id, name);
    row.replace(0, 2, HeldBytes(2));
    row.replace(11, 25, HeldBytes(25));
    row.replace(36, 5, HeldBytes(5));
    row.replace(42, 2, HeldBytes(2));
    return row;
}

// An access code on relay 1, enabled, with values past the code's end and past the fields.
QByteArray HeldCode(const QByteArray &code = "777", quint16 userId = 7)
{
    QByteArray row = CodeRow(code, userId);
    row.replace(4, 8, HeldBytes(8));
    row.replace(16, 16, HeldBytes(16));
    return row;
}

// A tag of site 1 on relay 1, enabled, with values past its fields.
QByteArray HeldTag(quint16 user = 40, quint16 userId = 7)
{
    QByteArray row = TagRow(1, user, userId);
    row.replace(8, 24, HeldBytes(24));
    return row;
}

// Three stored rows of the page's file.
QList<QByteArray> StoredRows(Editor editor)
{
    switch (editor) {
    case Editor::Users: return {HeldUser(1, "Anna"), HeldUser(2, "Carla"), HeldUser(3, "Dario")};
    case Editor::AccessCodes: return {HeldCode("111", 7), HeldCode("333", 12), HeldCode("555", 7)};
    case Editor::Tags: return {HeldTag(40, 7), HeldTag(41, 12), HeldTag(42, 7)};
    case Editor::Apartments:
        return {FlatRow("101", "Rossi", {{101, 11}}), FlatRow("102", "Bianchi", {{102, 12}, {103, 13}}),
                FlatRow("1A", "Verdi", {{103, 13}}, 0)};
    }
    return {};
}

// The row after the bench's Edit() and Save().
QByteArray EditedRow(Editor editor, QByteArray row)
{
    switch (editor) {
    case Editor::Users: return row.replace(4, 32, Padded("Annalisa", 32));
    case Editor::AccessCodes: return row.replace(0, 12, Padded("119", 12));
    case Editor::Tags: return row.replace(0, 2, QByteArray("\x32\x00", 2));
    case Editor::Apartments: {
        const int linked = row.at(40);
        row[40] = char(linked + 1);
        return row.replace(44 + linked * 8, 6, QByteArray::fromHex("6800c0a8010e"));
    }
    }
    return row;
}

} // namespace TableRowSaves

using TableRowSaves::Editor;
using TableRowSaves::Gesture;
Q_DECLARE_METATYPE(Editor)
Q_DECLARE_METATYPE(Gesture)

// The Save of a pressed row writes the fields whose control the installer changed since the press,
// and nothing else of the row; Save and Remove change the row the editor shows, which the table
// highlights whatever the pointer did.
class tst_table_row_saves : public QObject
{
    Q_OBJECT
    QTemporaryDir settingsDir;

private slots:
    void initTestCase()
    {
        AppSettings::Set_StoreDirectory(settingsDir.path());
    }

    void onlyTheChangedFieldIsWritten_data()
    {
        QTest::addColumn<Editor>("editor");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("changes"); // control, value, control, value ...
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("field"); // the field's bytes after the Save
        const auto row = [](const char *name, Editor editor, const QByteArray &stored, const QStringList &changes,
                            int offset, const QByteArray &field) {
            QTest::newRow(name) << editor << stored << changes << offset << field;
        };
        using namespace TableRowSaves;
        row("user: enabled", Editor::Users, HeldUser(), {"cmbUserIsEnabled", "1"}, 41, QByteArray(1, '\0'));
        row("user: name", Editor::Users, HeldUser(), {"txtUserName", "Verdi"}, 4, Padded("Verdi", 32));
        row("access code: code", Editor::AccessCodes, HeldCode(), {"txtAccessCode", "778"}, 0, Padded("778", 12));
        row("access code: enabled", Editor::AccessCodes, HeldCode(), {"cmbAccessCode__CodeIsEnabled", "1"}, 12,
            QByteArray(1, '\0'));
        row("access code: relay", Editor::AccessCodes, HeldCode(), {"cmbAccessCode__RelayToTrig", "1"}, 13, "\x02");
        row("access code: user", Editor::AccessCodes, HeldCode(), {"cmbUser", "1"}, 14, QByteArray("\x0c\x00", 2));
        row("tag: user code", Editor::Tags, HeldTag(), {"txtTagUserCode", "41"}, 0, QByteArray("\x29\x00", 2));
        row("tag: site code", Editor::Tags, HeldTag(), {"txtTagSiteCode", "2"}, 2, QByteArray("\x02\x00", 2));
        row("tag: enabled", Editor::Tags, HeldTag(), {"cmbTag__TagIsEnabled", "1"}, 4, QByteArray(1, '\0'));
        row("tag: relay", Editor::Tags, HeldTag(), {"cmbTag__RelayToTrig", "1"}, 5, "\x02");
        row("tag: user", Editor::Tags, HeldTag(), {"cmbUser", "1"}, 6, QByteArray("\x0c\x00", 2));
        row("tag: relay changed and back", Editor::Tags, HeldTag(),
            {"cmbTag__RelayToTrig", "1", "cmbTag__RelayToTrig", "0"}, 5, "\x01");
        row("tag: two fields", Editor::Tags, HeldTag(), {"txtTagSiteCode", "300", "cmbUser", "1"}, 2,
            QByteArray("\x2c\x01\x01\x01\x0c\x00", 6));
    }
    void onlyTheChangedFieldIsWritten()
    {
        QFETCH(Editor, editor);
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, changes);
        QFETCH(int, offset);
        QFETCH(QByteArray, field);
        TableRowSaves::RowEditorBench bench(editor, {stored});
        bench.PressRow(0);
        for (int i = 0; i + 1 < changes.size(); i += 2)
            bench.Change(changes.at(i), changes.at(i + 1));
        QVERIFY(bench.Save());
        const QByteArray expected = QByteArray(stored).replace(offset, field.size(), field);
        QCOMPARE(bench.SavedRow().toHex(' '), expected.toHex(' '));
    }

    // Row 0 pressed, then the pointer goes on: the table highlights the row the page shows, as a
    // plain press of that row shows it, and Save or Remove change that row alone; every other byte
    // of the file stays.
    void theShownRowIsTheOneChanged_data()
    {
        QTest::addColumn<Editor>("editor");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("remove");
        const QList<QPair<const char *, Editor>> editors = {{"users", Editor::Users},
                                                            {"access codes", Editor::AccessCodes},
                                                            {"tags", Editor::Tags},
                                                            {"flats", Editor::Apartments}};
        const struct
        {
            const char *name;
            Gesture gesture;
            int shown;
        } gestures[] = {{"slide onto row 1", Gesture::SlideOntoNextRow, 0},
                        {"slide over the numbers onto row 1", Gesture::SlideOntoNextRowNumber, 0},
                        {"Ctrl+press on row 0", Gesture::CtrlPressAgain, 0},
                        {"press on row 1's number", Gesture::PressNextRowNumber, 1}};
        for (const auto &editor : editors)
            for (const auto &gesture : gestures)
                for (const bool remove : {false, true})
                    if (!remove || editor.second != Editor::Apartments)
                        QTest::addRow("%s, %s: %s", editor.first, gesture.name, remove ? "Remove" : "Save")
                            << editor.second << gesture.gesture << gesture.shown << remove;
    }
    void theShownRowIsTheOneChanged()
    {
        QFETCH(Editor, editor);
        QFETCH(Gesture, gesture);
        QFETCH(int, shown);
        QFETCH(bool, remove);
        QList<QByteArray> rows = TableRowSaves::StoredRows(editor);
        TableRowSaves::RowEditorBench bench(editor, rows);
        bench.Point(gesture);
        QCOMPARE(bench.Highlighted(), QList<int>{shown});
        QCOMPARE(bench.Table()->currentRow(), shown);
        TableRowSaves::RowEditorBench pressed(editor, rows);
        pressed.PressRow(shown);
        QCOMPARE(bench.Shown(), pressed.Shown());
        const int rowSize = rows.at(0).size();
        if (remove) {
            bench.Remove();
            rows.removeAt(shown);
        } else {
            bench.Edit();
            QVERIFY(bench.Save());
            rows[shown] = TableRowSaves::EditedRow(editor, rows.at(shown));
        }
        QCOMPARE(bench.File().toHex(' '), TableFile(rows, rowSize, TableRowSaves::Capacity).toHex(' '));
    }

    // The page emptied for the next device while a row of a full users table was edited: its Save
    // has no row to write.
    void usersSaveWithoutARowWritesNothing()
    {
        using namespace TableRowSaves;
        const QList<QByteArray> rows = {HeldUser(1, "Anna"), HeldUser(2, "Carla"), HeldUser(3, "Dario"),
                                        HeldUser(4, "Elena")};
        RowEditorBench bench(Editor::Users, rows);
        bench.Edit();
        const QByteArray before = bench.File();
        bench.page<widget_users_settings>()->ResetEditorControls();
        QVERIFY(bench.Save());
        QCOMPARE(bench.File().toHex(' '), before.toHex(' '));
    }
};

CORDANE_TEST_MAIN(tst_table_row_saves)
#include "tst_table_row_saves.moc"
