/*
 * Tests the users panel by driving its widgets as an installer would and then reading back the
 * tables it writes. Each test builds a UsersFixture, which puts a users table, an access codes
 * table and an RFID tags table into an in-memory file manager and shows the panel. Load must run
 * before the panel sees those files, and the tests that check behaviour before a load simply skip
 * it. After the clicks, the tests compare the used rows of each table, the panel's table widget,
 * the message boxes seen and the FileChanged and UsersTableChanged signals.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "panel_test_support.h"
#include "table_panel_support.h"
#include "widget_users_settings.h"
#include "TestRegistry.h"

using namespace TablePanelTest;

namespace {

// Keeps a users panel and the file manager it edits together for the length of one test.
struct UsersFixture
{
    // User rows are 44 bytes in a table of the given capacity. The code and tag tables always use
    // 32-byte rows and room for 6. apartmentsModel goes straight to the panel's constructor and
    // decides which table buttons the panel offers.
    UsersFixture(const QList<QByteArray> &users, int capacity = 8, bool apartmentsModel = true,
                 const QList<QByteArray> &codes = {}, const QList<QByteArray> &tags = {})
        : panel(apartmentsModel)
    {
        files.Add_File("users_table", TableFile(users, 44, capacity));
        files.Add_File("access_codes_table", TableFile(codes, 32, 6));
        files.Add_File("rfid_tags_table", TableFile(tags, 32, 6));
        panel.show();
    }
    // Until this runs the panel holds no files, which hiddenTableButtonsDoNothingBeforeALoad
    // relies on.
    void Load() { panel.SetWidgetParameters(7, nullptr, &files); }
    template <class T> T *Child(const char *name) { return panel.findChild<T *>(QString::fromLatin1(name)); }
    QPushButton *Button(const char *name) { return Child<QPushButton>(name); }
    QLineEdit *Name() { return Child<QLineEdit>("txtUserName"); }
    QTableWidget *Table() { return Child<QTableWidget>("tableUsers"); }
    QString Warning() { return Child<QLabel>("lblUserDescriptionWarnings")->text(); }
    // Reads the users table back from the file manager, so it shows what the panel wrote rather
    // than what the table widget displays.
    QList<QByteArray> Users() { return UsedRows(files, "users_table", 44); }

    // Declared before panel, so the file manager is built first and destroyed last, outliving the
    // panel that holds a pointer to it.
    QueltDevice_FileManager files;
    widget_users_settings panel;
};

} // namespace

class tst_users_panel : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the IDs already stored and the ID a new user must get, for example {1, 2, 4}
    // gives 3 and an empty table gives 1.
    void newUserGetsLowestFreeId_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("expected");
        QTest::newRow("gap at 3") << QList<int>{1, 2, 4} << 3;
        QTest::newRow("gap at 1") << QList<int>{2, 3} << 1;
        QTest::newRow("no gap") << QList<int>{1, 2} << 3;
        QTest::newRow("empty table") << QList<int>{} << 1;
    }
    void newUserGetsLowestFreeId()
    {
        QFETCH(QList<int>, ids);
        QFETCH(int, expected);
        QList<QByteArray> users;
        for (int id : ids)
            users << UserRow(quint16(id), "U" + QByteArray::number(id));
        UsersFixture fixture(users);
        fixture.Load();
        // The spies start after Load, so only the signals caused by the Save are counted.
        QSignalSpy files(&fixture.panel, &widget_users_settings::FileChanged);
        QSignalSpy changed(&fixture.panel, &widget_users_settings::UsersTableChanged);
        QVERIFY(!fixture.Name()->isEnabled());
        Click(fixture.Button("btnCreateNewUser"));
        PanelTest::TypeText(fixture.Name(), "Rossi");
        QVERIFY(fixture.Button("btnSaveUser")->isEnabled());
        Click(fixture.Button("btnSaveUser"));
        QCOMPARE(fixture.Users().size(), ids.size() + 1);
        // The new row is appended after the existing rows even when its ID is lower, so ID 3 lands
        // after ID 4.
        QCOMPARE(fixture.Users().constLast(), UserRow(quint16(expected), "Rossi"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.at(0).at(0).toString(), QStringLiteral("users_table"));
        // Row index ids.size() is the newly appended row of the table widget.
        QCOMPARE(RowTexts(fixture.Table(), ids.size()), (QStringList{QString::number(expected), "Rossi", "Yes"}));
    }

    // Before a load the table's buttons are hidden and the panel has no files: pressed all the
    // same and answered yes, they change nothing.
    void hiddenTableButtonsDoNothingBeforeALoad_data()
    {
        QTest::addColumn<bool>("apartmentsModel");
        QTest::addColumn<QString>("button");
        QTest::newRow("empty the table") << true << "btnEmptyUsersTable";
        QTest::newRow("fill from the buttons") << false << "btnAutofillUsersTableFromAptTable";
    }
    void hiddenTableButtonsDoNothingBeforeALoad()
    {
        QFETCH(bool, apartmentsModel);
        QFETCH(QString, button);
        UsersFixture fixture({UserRow(1, "Rossi")}, 8, apartmentsModel);
        QSignalSpy files(&fixture.panel, &widget_users_settings::FileChanged);
        QPushButton *pressed = fixture.Button(qPrintable(button));
        QVERIFY(pressed->isHidden());
        // Any question the click raises is answered Yes, so a confirmation cannot block the test,
        // and the table must still be unchanged.
        answerMessageBoxes([pressed] { pressed->click(); }, Answer(QMessageBox::Yes));
        QCOMPARE(files.size(), 0);
        QCOMPARE(fixture.Users(), QList<QByteArray>{UserRow(1, "Rossi")});
    }

    // Row 1 holds ID 2 and has no linked codes or tags, so it is removed with no question. The
    // next new user then takes the freed ID 2 and is appended after ID 3.
    void removedIdIsGivenAgain()
    {
        UsersFixture fixture({UserRow(1, "A"), UserRow(2, "B"), UserRow(3, "C")});
        fixture.Load();
        PressRow(fixture.Table(), 1);
        QCOMPARE(Click(fixture.Button("btnRemoveUser")).count, 0);
        QCOMPARE(fixture.Users(), (QList<QByteArray>{UserRow(1, "A"), UserRow(3, "C")}));
        Click(fixture.Button("btnCreateNewUser"));
        PanelTest::TypeText(fixture.Name(), "D");
        Click(fixture.Button("btnSaveUser"));
        QCOMPARE(fixture.Users().constLast(), UserRow(2, "D"));
    }

    void removalTakesLinkedCodesAndTags_data()
    {
        // Each row gives the table row pressed, the number of questions the removal must ask and
        // whether they are answered Yes. Row 0 (ID 10) has no codes or tags, so no question is
        // asked.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("yes");
        QTest::newRow("user with code and tag, yes") << 1 << 1 << true;
        QTest::newRow("user with code and tag, no") << 1 << 1 << false;
        QTest::newRow("user with a tag only") << 2 << 1 << true;
        QTest::newRow("user without links") << 0 << 0 << true;
    }
    void removalTakesLinkedCodesAndTags()
    {
        QFETCH(int, row);
        QFETCH(int, questions);
        QFETCH(bool, yes);
        const QList<QByteArray> users = {UserRow(10, "Ten"), UserRow(20, "Twenty"), UserRow(30, "Thirty")};
        const QList<QByteArray> codes = {CodeRow("111", 20), CodeRow("222", 30), CodeRow("333", 20),
                                         CodeRow("444", 30)};
        const QList<QByteArray> tags = {TagRow(1, 1, 30), TagRow(1, 2, 20), TagRow(1, 3, 30)};
        UsersFixture fixture(users, 8, true, codes, tags);
        fixture.Load();
        PressRow(fixture.Table(), row);
        const SeenMessageBox seen = Click(fixture.Button("btnRemoveUser"), yes ? QMessageBox::Yes : QMessageBox::No);
        QCOMPARE(seen.count, questions);
        // The rows hold IDs 10, 20 and 30, so row r holds (r + 1) * 10; for example, row 2 gives
        // 30.
        const quint16 removedId = quint16((row + 1) * 10);
        QList<QByteArray> expectUsers = users;
        QList<QByteArray> expectCodes = codes;
        QList<QByteArray> expectTags = tags;
        if (yes) {
            expectUsers.removeAt(row);
            // An expected code goes when its byte 14 (the code's user field) matches the removed
            // ID, and an expected tag goes when its byte 6 matches. The loops run backwards so
            // removeAt does not shift indexes not yet visited.
            for (int index = expectCodes.size() - 1; index >= 0; --index)
                if (quint8(expectCodes.at(index)[14]) == removedId)
                    expectCodes.removeAt(index);
            for (int index = expectTags.size() - 1; index >= 0; --index)
                if (quint8(expectTags.at(index)[6]) == removedId)
                    expectTags.removeAt(index);
        }
        QCOMPARE(fixture.Users(), expectUsers);
        QCOMPARE(UsedRows(fixture.files, "access_codes_table", 32), expectCodes);
        QCOMPARE(UsedRows(fixture.files, "rfid_tags_table", 32), expectTags);
        // Nothing is left behind the used rows.
        const QByteArray codeFile = WholeFile(fixture.files, "access_codes_table");
        // The unused 32-byte slots are taken to start at byte 160 plus n rows, and every byte in
        // them must be zero. For example, removing ID 20 with Yes leaves n = 2, so the 128 bytes
        // from offset 224 must all be zero.
        QCOMPARE(codeFile.mid(160 + expectCodes.size() * 32, (6 - expectCodes.size()) * 32).count('\0'),
                 (6 - expectCodes.size()) * 32);
        QCOMPARE(fixture.Table()->rowCount(), expectUsers.size());
    }

    void editingRulesOfSave_data()
    {
        // The duplicate-name check is case-sensitive: "rossi" next to "Rossi" is accepted.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("enabledIndex");
        QTest::addColumn<bool>("saveEnabled");
        QTest::addColumn<QString>("warning");
        QTest::newRow("unchanged") << "Bianchi" << 0 << false << "";
        QTest::newRow("only enabled changed") << "Bianchi" << 1 << true << "";
        QTest::newRow("renamed") << "Verdi" << 0 << true << "";
        QTest::newRow("name of another user") << "Rossi" << 0 << false << "User description already used";
        QTest::newRow("blank") << "" << 0 << false << "User description cannot be blank";
        QTest::newRow("differs only in case") << "rossi" << 0 << true << "";
    }
    void editingRulesOfSave()
    {
        QFETCH(QString, name);
        QFETCH(int, enabledIndex);
        QFETCH(bool, saveEnabled);
        QFETCH(QString, warning);
        UsersFixture fixture({UserRow(1, "Rossi"), UserRow(5, "Bianchi")});
        fixture.Load();
        // Row 1 is Bianchi, ID 5. Save stays disabled until the name or the enabled list differs
        // from what is stored.
        PressRow(fixture.Table(), 1);
        QCOMPARE(fixture.Name()->text(), QStringLiteral("Bianchi"));
        QVERIFY(!fixture.Button("btnSaveUser")->isEnabled());
        PanelTest::TypeText(fixture.Name(), name);
        PanelTest::ChooseByKeyboard(fixture.Child<QComboBox>("cmbUserIsEnabled"), enabledIndex);
        QCOMPARE(fixture.Button("btnSaveUser")->isEnabled(), saveEnabled);
        QCOMPARE(fixture.Warning(), warning);
        if (!saveEnabled)
            return;
        Click(fixture.Button("btnSaveUser"));
        // List index 0 is stored as enabled byte 1 and index 1 as 0. The ID stays 5.
        QCOMPARE(fixture.Users().at(1), UserRow(5, name.toLatin1(), enabledIndex == 0 ? 1 : 0));
    }

    // A Save that changes only "Enabled" keeps every byte of the stored name.
    void savingTheEnabledListKeepsTheStoredName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("no end within its field") << ModelImageCheck::EndlessText(32);
        // These bytes lie above 0x7F. Comparing the whole 44-byte row in hex shows any byte the
        // Save altered.
        QTest::newRow("code-page bytes") << QByteArray("Caff\x80 \x9d\x81");
    }
    void savingTheEnabledListKeepsTheStoredName()
    {
        QFETCH(QByteArray, name);
        UsersFixture fixture({UserRow(1, "Rossi"), UserRow(5, name)});
        fixture.Load();
        PressRow(fixture.Table(), 1);
        PanelTest::ChooseByKeyboard(fixture.Child<QComboBox>("cmbUserIsEnabled"), 1);
        Click(fixture.Button("btnSaveUser"));
        QCOMPARE(fixture.Users().at(1).toHex(' '), UserRow(5, name, 0).toHex(' '));
    }

    void newUserNameRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::newRow("used") << "Rossi" << "User description already used";
        QTest::newRow("blank") << "" << "User description cannot be blank";
        QTest::newRow("free") << "Neri" << "";
    }
    void newUserNameRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, warning);
        UsersFixture fixture({UserRow(1, "Rossi")});
        fixture.Load();
        Click(fixture.Button("btnCreateNewUser"));
        // Typing "x" first means the blank case is reached by clearing typed text, not by the
        // edit's state just after Create.
        PanelTest::TypeText(fixture.Name(), "x");
        PanelTest::TypeText(fixture.Name(), name);
        QCOMPARE(fixture.Warning(), warning);
        QCOMPARE(fixture.Button("btnSaveUser")->isEnabled(), warning.isEmpty());
    }

    void enabledByteTwoAndReservedBytes()
    {
        // Enabled byte 2 is a value the list does not offer, and bytes 0 and 38 carry stray
        // values. The table still shows "Yes" for it, while the list shows no selection (-1).
        QByteArray stored = UserRow(9, "Gialli", 2);
        stored[0] = 0x33;
        stored[38] = 0x44;
        UsersFixture fixture({stored});
        fixture.Load();
        QCOMPARE(RowTexts(fixture.Table(), 0), (QStringList{"9", "Gialli", "Yes"}));
        PressRow(fixture.Table(), 0);
        QCOMPARE(fixture.Child<QComboBox>("cmbUserIsEnabled")->currentIndex(), -1);
        // "No" picked differs from 2: saving writes 0 and clears the reserved bytes, keeping the ID.
        PanelTest::ChooseByKeyboard(fixture.Child<QComboBox>("cmbUserIsEnabled"), 0);
        // Going from the -1 start to index 0 and then to index 1 leaves the list on index 1
        // through the keyboard.
        PanelTest::ChooseByKeyboard(fixture.Child<QComboBox>("cmbUserIsEnabled"), 1);
        QVERIFY(fixture.Button("btnSaveUser")->isEnabled());
        Click(fixture.Button("btnSaveUser"));
        QCOMPARE(fixture.Users().at(0), UserRow(9, "Gialli", 0));
    }

    void fullTable()
    {
        // Capacity 2 with one user: saving B fills the last slot. The panel then reports the table
        // full, keeps Create enabled but the name edit disabled, and a further Create only repeats
        // the message.
        UsersFixture fixture({UserRow(1, "A")}, 2);
        fixture.Load();
        Click(fixture.Button("btnCreateNewUser"));
        PanelTest::TypeText(fixture.Name(), "B");
        const SeenMessageBox seen = Click(fixture.Button("btnSaveUser"));
        QCOMPARE(seen.texts, QStringList{"NO MORE SPACE FOR NEW USER!"});
        QCOMPARE(fixture.Users().size(), 2);
        QVERIFY(fixture.Button("btnCreateNewUser")->isEnabled());
        QVERIFY(!fixture.Name()->isEnabled());
        QCOMPARE(Click(fixture.Button("btnCreateNewUser")).texts, QStringList{"NO MORE SPACE FOR NEW USER!"});

        // A full table loads with its first row in the editor.
        fixture.Load();
        QCOMPARE(fixture.Name()->text(), QStringLiteral("A"));
        QVERIFY(fixture.Button("btnRemoveUser")->isEnabled());
    }

    void everyIdInUseRefusesANewUser()
    {
        QList<QByteArray> users;
        for (int id = 1; id <= widget_users_settings::HighestUserId; ++id)
            users << UserRow(quint16(id), "U" + QByteArray::number(id));
        // There is one more slot than users, so space is not what refuses the Save; the ID range
        // is.
        UsersFixture fixture(users, widget_users_settings::HighestUserId + 1);
        fixture.Load();
        QSignalSpy files(&fixture.panel, &widget_users_settings::FileChanged);
        Click(fixture.Button("btnCreateNewUser"));
        PanelTest::TypeText(fixture.Name(), "One too many");
        const SeenMessageBox seen = Click(fixture.Button("btnSaveUser"));
        // Nothing is written and no FileChanged is emitted. The only sign of the refusal is the
        // message naming 20000.
        QVERIFY(seen.text.contains("20000"));
        QCOMPARE(fixture.Users().size(), int(widget_users_settings::HighestUserId));
        QVERIFY(files.isEmpty());
    }

    void autofillOnButtonModels_data()
    {
        // Autofill on a button model yields 42 users: BUTTON EXT. 1 to 40 with IDs 1 to 40, then
        // BUTTON INT. 1 and 2 with IDs 41 and 42. A capacity of 30 leaves 42 − 30 = 12 out.
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("leftOut");
        QTest::newRow("room for all") << 50 << 0;
        QTest::newRow("small table") << 30 << 12;
    }
    void autofillOnButtonModels()
    {
        QFETCH(int, capacity);
        QFETCH(int, leftOut);
        const QList<QByteArray> codes = {CodeRow("1234", 1)};
        // This is not the apartments model, and it starts with user 1, code 1234 for user 1 and
        // one tag for user 1.
        UsersFixture fixture({UserRow(1, "Old")}, capacity, false, codes, {TagRow(0, 5, 1)});
        fixture.Load();
        QSignalSpy files(&fixture.panel, &widget_users_settings::FileChanged);
        const SeenMessageBox seen = Click(fixture.Button("btnAutofillUsersTableFromAptTable"), QMessageBox::Yes);
        // One question comes before the fill. A second one appears only when users are left out,
        // and it names their count.
        QCOMPARE(seen.count, leftOut ? 2 : 1);
        if (leftOut)
            QVERIFY(seen.text.contains(QString::number(leftOut)));
        QList<QByteArray> expected;
        for (int id = 1; id <= 40; ++id)
            expected << UserRow(quint16(id), "BUTTON EXT. " + QByteArray::number(id));
        expected << UserRow(41, "BUTTON INT. 1") << UserRow(42, "BUTTON INT. 2");
        // The old user is replaced, and the list is cut to the capacity. The code table is left as
        // it was while the tag table ends empty, which accounts for the two FileChanged signals.
        QCOMPARE(fixture.Users(), expected.mid(0, capacity));
        QCOMPARE(UsedRows(fixture.files, "access_codes_table", 32), codes);
        QVERIFY(UsedRows(fixture.files, "rfid_tags_table", 32).isEmpty());
        QCOMPARE(files.size(), 2);
    }

    void autofillOnApartmentsModel()
    {
        // A 172-byte apartment row with "101" at byte 0, the name at byte 8 and byte 41 set. That
        // byte becomes the user's enabled byte: 1 for Rossi and 0 for Neri.
        QByteArray apartment(172, '\0');
        apartment.replace(0, 3, "101");
        apartment.replace(8, 5, "Rossi");
        apartment[41] = 1;
        QByteArray second = apartment;
        second.replace(8, 5, "Neri\0", 5);
        second[41] = 0;
        UsersFixture fixture({}, 8, true, {CodeRow("999", 3)});
        fixture.files.Add_File("apartments_table", TableFile({apartment, second}, 172, 4));
        fixture.Load();
        // On the apartments model no question is asked. Users get IDs 1 and 2 in apartment order,
        // and the existing code for user 3 is removed.
        QCOMPARE(Click(fixture.Button("btnAutofillUsersTableFromAptTable")).count, 0);
        QCOMPARE(fixture.Users(), (QList<QByteArray>{UserRow(1, "Rossi", 1), UserRow(2, "Neri", 0)}));
        QVERIFY(UsedRows(fixture.files, "access_codes_table", 32).isEmpty());

        // With an empty apartments table the autofill only shows a message.
        UsersFixture empty({}, 8, true);
        empty.files.Add_File("apartments_table", TableFile({}, 172, 4));
        empty.Load();
        QCOMPARE(Click(empty.Button("btnAutofillUsersTableFromAptTable")).texts,
                 QStringList{"The Apartments Table is empty, please create at least one apartment"});
    }

    void deleteAllEmptiesTheThreeTables()
    {
        UsersFixture fixture({UserRow(1, "A")}, 8, true, {CodeRow("123", 1)}, {TagRow(1, 1, 1)});
        fixture.Load();
        QSignalSpy files(&fixture.panel, &widget_users_settings::FileChanged);
        // Answering No asks once and keeps the user. Answering Yes empties all three tables, with
        // one FileChanged per table, three in all.
        QCOMPARE(Click(fixture.Button("btnEmptyUsersTable"), QMessageBox::No).count, 1);
        QCOMPARE(fixture.Users().size(), 1);
        Click(fixture.Button("btnEmptyUsersTable"), QMessageBox::Yes);
        QVERIFY(fixture.Users().isEmpty());
        QVERIFY(UsedRows(fixture.files, "access_codes_table", 32).isEmpty());
        QVERIFY(UsedRows(fixture.files, "rfid_tags_table", 32).isEmpty());
        QCOMPARE(files.size(), 3);
        QCOMPARE(fixture.Table()->rowCount(), 0);
    }

    void damagedOrMissingFileIsReadOnly_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << false;
        QTest::newRow("not whole rows") << true;
    }
    // The users file is either missing, or present with one stray byte so its size is not a whole
    // number of 44-byte rows.
    void damagedOrMissingFileIsReadOnly()
    {
        QFETCH(bool, present);
        UsersFixture fixture({UserRow(1, "A")});
        fixture.files.Remove_File("users_table");
        if (present)
            fixture.files.Add_File("users_table", TableFile({UserRow(1, "A")}, 44, 3) + "x");
        const QByteArray before = WholeFile(fixture.files, "users_table");
        fixture.Load();
        // The note names the file in quotes, and the editor group and the empty button stay
        // hidden.
        QVERIFY(fixture.Child<QLabel>("lblTableNote")->isVisible());
        QVERIFY(fixture.Child<QLabel>("lblTableNote")->text().contains("\"users_table\""));
        QVERIFY(!fixture.Child<QWidget>("groupAddOrEdit_User")->isVisible());
        QVERIFY(!fixture.Button("btnEmptyUsersTable")->isVisible());
        QCOMPARE(fixture.Table()->rowCount(), 0);
        // Loading a damaged file must not write to it: its bytes stay as they were before the
        // load.
        QCOMPARE(WholeFile(fixture.files, "users_table"), before);
    }
};

CORDANE_TEST_MAIN(tst_users_panel)
#include "tst_users_panel.moc"
