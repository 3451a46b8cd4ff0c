#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "panel_test_support.h"
#include "table_panel_support.h"
#include "widget_access_codes_settings.h"
#include "widget_rfid_settings.h"
#include "widget_users_settings.h"
#include "TestRegistry.h"

using namespace TablePanelTest;

namespace UnlistedRowValues {

const QList<QByteArray> TwoUsers = {UserRow(7, "Rossi"), UserRow(12, "Bianchi")};

// A row editor over a row whose field holds a value the field's list lacks, after the installer
// pressed the row, edited another field of it and saved.
struct Outcome
{
    QByteArray storedBytes; // the field's bytes as read
    QByteArray keptBytes;   // the same bytes after the Save
    QByteArray editedBytes; // the edited field's bytes after the Save
    int selection = 0;      // the field's list once the row was pressed
    QString words;          // what that empty list shows
};

// The field's list once its row was pressed.
struct Shown
{
    int selection;
    QString words;
};
using Scenario = std::function<Outcome()>;

// Where the unlisted value and the edited field sit in the row.
struct Fields
{
    int offset;
    int length;
    int editedOffset;
    int editedLength;

    Outcome After(const QByteArray &stored, const QByteArray &saved, const Shown &shown) const
    {
        return {stored.mid(offset, length), saved.mid(offset, length), saved.mid(editedOffset, editedLength),
                shown.selection, shown.words};
    }
};

// The installer's part on a loaded row editor: presses the first row, whose lists then show its
// values, then the second, types the text into the edit and saves. Returns the list as the
// second row's press left it.
Shown PressSecondRowEditAndSave(QWidget *panel, const char *table, const char *list, const char *edit,
                                const QString &text, const char *save)
{
    auto *rows = panel->findChild<QTableWidget *>(table);
    PressRow(rows, 0);
    PressRow(rows, 1);
    const auto *field = panel->findChild<QComboBox *>(list);
    const Shown shown{field->currentIndex(), field->placeholderText()};
    PanelTest::TypeText(panel->findChild<QLineEdit *>(edit), text);
    Click(panel->findChild<QPushButton *>(save));
    return shown;
}

// Access codes: a first row whose user Bianchi the list shows; the stored row's code becomes 778.
Outcome AccessCode(const QByteArray &stored, const char *list, const Fields &fields)
{
    QueltDevice_FileManager files;
    files.Add_File("users_table", TableFile(TwoUsers, 44, 4));
    files.Add_File("access_codes_table", TableFile({CodeRow("555", 12, 2), stored}, 32, 6));
    widget_access_codes_settings panel;
    panel.show();
    panel.SetWidgetParameters(3, nullptr, &files, "Door", "Gate");
    const Shown shown =
        PressSecondRowEditAndSave(&panel, "tableAccessCodes", list, "txtAccessCode", "778", "btnSaveAccessCode");
    return fields.After(stored, UsedRows(files, "access_codes_table", 32).value(1), shown);
}

// RFID tags, the same way: the stored tag's user code becomes 41.
Outcome Tag(const QByteArray &stored, const char *list, const Fields &fields)
{
    constexpr uint32_t size = 0x8000;
    constexpr uint32_t base = 0x2800;
    QueltDevice_FileManager files;
    files.Add_File("users_table", TableFile(TwoUsers, 44, 4));
    files.Add_File("rfid_tags_table", TableFile({TagRow(3, 30, 12, 2), stored}, 32, 6));
    QByteArray asRead = PanelTest::DeviceImage(size, 18, 2, 4, 0);
    QByteArray edited = asRead;
    widget_rfid_settings panel;
    panel.show();
    panel.SetWidgetParameters(42, nullptr, PanelTest::Raw(edited), PanelTest::Raw(asRead), size, base, &files, 0,
                              false, "Door", "Gate");
    const Shown shown = PressSecondRowEditAndSave(&panel, "tableTags", list, "txtTagUserCode", "41", "btnSaveTag");
    return fields.After(stored, UsedRows(files, "rfid_tags_table", 32).value(1), shown);
}

// Users: after the enabled user Rossi, the stored user is renamed Verdi.
Outcome User(const QByteArray &stored, const char *list, const Fields &fields)
{
    QueltDevice_FileManager files;
    files.Add_File("users_table", TableFile({UserRow(1, "Rossi"), stored}, 44, 8));
    files.Add_File("access_codes_table", TableFile({}, 32, 6));
    files.Add_File("rfid_tags_table", TableFile({}, 32, 6));
    widget_users_settings panel(true);
    panel.show();
    panel.SetWidgetParameters(7, nullptr, &files);
    const Shown shown = PressSecondRowEditAndSave(&panel, "tableUsers", list, "txtUserName", "Verdi", "btnSaveUser");
    return fields.After(stored, UsedRows(files, "users_table", 44).value(1), shown);
}

QByteArray Padded(const QByteArray &text, int length)
{
    return text + QByteArray(length - text.size(), '\0');
}

} // namespace UnlistedRowValues

Q_DECLARE_METATYPE(UnlistedRowValues::Scenario)

// Every list of the door panels' row editors that can meet a stored value it does not offer: the
// value survives an edit of another field of its row and the Save, and the list shows no selection
// but names the value in its own words, not those of the row pressed before.
class tst_unlisted_table_row_values : public QObject
{
    Q_OBJECT

private slots:
    void keptThroughTheSaveOfAnotherField_data()
    {
        using namespace UnlistedRowValues;
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QByteArray>("edited");
        QTest::addColumn<QString>("words");
        const Fields codeRelay{13, 1, 0, 12};
        const Fields codeEnabled{12, 1, 0, 12};
        const Fields codeUser{14, 2, 0, 12};
        const QByteArray newCode = Padded("778", 12);
        QTest::newRow("access code: relay 3")
            << Scenario([=] { return AccessCode(CodeRow("777", 7, 3), "cmbAccessCode__RelayToTrig", codeRelay); })
            << newCode << "3";
        QTest::newRow("access code: enabled byte 2") << Scenario([=] {
            return AccessCode(CodeRow("777", 7, 1, 2), "cmbAccessCode__CodeIsEnabled", codeEnabled);
        }) << newCode << "Value 2";
        QTest::newRow("access code: user ID 99")
            << Scenario([=] { return AccessCode(CodeRow("777", 99), "cmbUser", codeUser); }) << newCode
            << "USER NOT FOUND";
        const Fields tagRelay{5, 1, 0, 4};
        const Fields tagEnabled{4, 1, 0, 4};
        const Fields tagUser{6, 2, 0, 4};
        const QByteArray newKey = QByteArray::fromHex("29000100");
        QTest::newRow("RFID tag: relay 7")
            << Scenario([=] { return Tag(TagRow(1, 40, 7, 7), "cmbTag__RelayToTrig", tagRelay); }) << newKey << "7";
        QTest::newRow("RFID tag: enabled byte 5")
            << Scenario([=] { return Tag(TagRow(1, 40, 7, 1, 5), "cmbTag__TagIsEnabled", tagEnabled); }) << newKey
            << "Value 5";
        QTest::newRow("RFID tag: user ID 99")
            << Scenario([=] { return Tag(TagRow(1, 40, 99), "cmbUser", tagUser); }) << newKey << "USER NOT FOUND";
        QTest::newRow("user: enabled byte 2") << Scenario([] {
            return User(UserRow(9, "Gialli", 2), "cmbUserIsEnabled", {41, 1, 4, 32});
        }) << Padded("Verdi", 32) << "Value 2";
    }
    void keptThroughTheSaveOfAnotherField()
    {
        using namespace UnlistedRowValues;
        QFETCH(Scenario, scenario);
        QFETCH(QByteArray, edited);
        QFETCH(QString, words);
        const Outcome outcome = scenario();
        QCOMPARE(outcome.editedBytes.toHex(' '), edited.toHex(' '));
        QCOMPARE(outcome.keptBytes.toHex(' '), outcome.storedBytes.toHex(' '));
        QCOMPARE(outcome.selection, -1);
        QCOMPARE(outcome.words, words);
    }
};

CORDANE_TEST_MAIN(tst_unlisted_table_row_values)
#include "tst_unlisted_table_row_values.moc"
