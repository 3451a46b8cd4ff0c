#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "panel_test_support.h"
#include "table_panel_support.h"
#include "widget_access_codes_settings.h"
#include "widget_rfid_settings.h"
#include "widget_users_settings.h"
#include "TestRegistry.h"

using namespace TablePanelTest;

namespace TableRowSaves {

enum class Editor { Users, AccessCodes, Tags };

// One door-panel row editor over a file holding one stored row, with the users Rossi (7) and
// Bianchi (12) to choose from.
class RowEditorBench
{
public:
    RowEditorBench(Editor editor, const QByteArray &stored) : rowSize(stored.size())
    {
        const QList<QByteArray> users = {UserRow(7, "Rossi"), UserRow(12, "Bianchi")};
        switch (editor) {
        case Editor::Users: {
            fileName = "users_table";
            files.Add_File(fileName, TableFile({stored}, rowSize, 4));
            files.Add_File("access_codes_table", TableFile({}, 32, 4));
            files.Add_File("rfid_tags_table", TableFile({}, 32, 4));
            auto *users = new widget_users_settings(true);
            panel.reset(users);
            users->SetWidgetParameters(7, nullptr, &files);
            table = "tableUsers";
            save = "btnSaveUser";
            break;
        }
        case Editor::AccessCodes: {
            fileName = "access_codes_table";
            files.Add_File("users_table", TableFile(users, 44, 4));
            files.Add_File(fileName, TableFile({stored}, rowSize, 4));
            auto *codes = new widget_access_codes_settings;
            panel.reset(codes);
            codes->SetWidgetParameters(3, nullptr, &files, "Door", "Gate");
            table = "tableAccessCodes";
            save = "btnSaveAccessCode";
            break;
        }
        case Editor::Tags: {
            constexpr uint32_t size = 0x8000;
            fileName = "rfid_tags_table";
            files.Add_File("users_table", TableFile(users, 44, 4));
            files.Add_File(fileName, TableFile({stored}, rowSize, 4));
            asRead = PanelTest::DeviceImage(size, 18, 2, 4, 0);
            edited = asRead;
            auto *tags = new widget_rfid_settings;
            panel.reset(tags);
            tags->SetWidgetParameters(42, nullptr, PanelTest::Raw(edited), PanelTest::Raw(asRead), size, 0x2800, &files,
                                      0, false, "Door", "Gate");
            table = "tableTags";
            save = "btnSaveTag";
            break;
        }
        }
        panel->show();
    }

    void PressRow() { TablePanelTest::PressRow(panel->findChild<QTableWidget *>(table), 0); }
    // A list is stepped to the item, a text typed in.
    void Change(const QString &control, const QString &value)
    {
        if (auto *list = panel->findChild<QComboBox *>(control))
            PanelTest::ChooseByKeyboard(list, value.toInt());
        else
            PanelTest::TypeText(panel->findChild<QLineEdit *>(control), value);
    }
    bool Save()
    {
        auto *button = panel->findChild<QPushButton *>(save);
        if (!button->isEnabled())
            return false;
        Click(button);
        return true;
    }
    QByteArray SavedRow() const { return UsedRows(files, fileName, rowSize).value(0); }

private:
    int rowSize;
    QString fileName;
    const char *table = nullptr;
    const char *save = nullptr;
    QueltDevice_FileManager files;
    QByteArray asRead;
    QByteArray edited;
    std::unique_ptr<QWidget> panel;
};

// A user (ID 9, "Gialli", enabled) whose bytes past its fields, and past the name's end, hold values.
QByteArray HeldUser()
{
    QByteArray row = UserRow(9, "Gialli");
    row.replace(0, 2, HeldBytes(2));
    row.replace(11, 25, HeldBytes(25));
    row.replace(36, 5, HeldBytes(5));
    row.replace(42, 2, HeldBytes(2));
    return row;
}

// The code 777 of Rossi on relay 1, enabled, with values past the code's end and past the fields.
QByteArray HeldCode()
{
    QByteArray row = CodeRow("777", 7);
    row.replace(4, 8, HeldBytes(8));
    row.replace(16, 16, HeldBytes(16));
    return row;
}

// The tag 1/40 of Rossi on relay 1, enabled, with values past its fields.
QByteArray HeldTag()
{
    QByteArray row = TagRow(1, 40, 7);
    row.replace(8, 24, HeldBytes(24));
    return row;
}

} // namespace TableRowSaves

using TableRowSaves::Editor;
Q_DECLARE_METATYPE(Editor)

// The Save of a pressed row writes the fields whose control the installer changed since the press,
// and nothing else of the row.
class tst_table_row_saves : public QObject
{
    Q_OBJECT

private slots:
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
        TableRowSaves::RowEditorBench bench(editor, stored);
        bench.PressRow();
        for (int i = 0; i + 1 < changes.size(); i += 2)
            bench.Change(changes.at(i), changes.at(i + 1));
        QVERIFY(bench.Save());
        const QByteArray expected = QByteArray(stored).replace(offset, field.size(), field);
        QCOMPARE(bench.SavedRow().toHex(' '), expected.toHex(' '));
    }
};

CORDANE_TEST_MAIN(tst_table_row_saves)
#include "tst_table_row_saves.moc"
