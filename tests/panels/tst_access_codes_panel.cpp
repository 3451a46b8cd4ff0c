/*
 * Drives the access-codes panel through its widgets, which it finds by object name, and checks
 * what each user action writes to an in-memory access codes table and what it shows. Each test
 * builds a CodesFixture, which fills a QueltDevice_FileManager with a users table (44-byte rows,
 * four slots) and an access codes table (32-byte rows, six slots by default) and shows the panel.
 * Load then hands the panel the files and the relay names Door and Gate. Actions go through shared
 * helpers that press rows, click buttons and answer any message box. Results are read back as used
 * rows of the codes file, table cell texts and FileChanged signals. Only the first test works
 * without Load; all the others call it before touching the page.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "panel_test_support.h"
#include "table_panel_support.h"
#include "widget_access_codes_settings.h"
#include "TestRegistry.h"

using namespace TablePanelTest;

namespace {

// Two users with IDs 7 and 12; a fresh page picks the first of them, ID 7, as
// createStartsAsAFreshPage expects.
const QList<QByteArray> TwoUsers = {UserRow(7, "Rossi"), UserRow(12, "Bianchi")};

// The file manager is declared before the panel, so the panel is destroyed first.
struct CodesFixture
{
    // The capacity sets only the slot count of the codes file; the users file always gets four
    // slots, room for the two default users.
    CodesFixture(const QList<QByteArray> &codes, int capacity = 6, const QList<QByteArray> &users = TwoUsers)
    {
        files.Add_File("users_table", TableFile(users, 44, 4));
        files.Add_File("access_codes_table", TableFile(codes, 32, capacity));
        // Shown so that the visibility checks and the mouse clicks in the tests act on widgets
        // that are on screen.
        panel.show();
    }
    // Relay choice 1 is shown as Door and choice 2 as Gate, as the table texts in the tests
    // confirm.
    void Load() { panel.SetWidgetParameters(3, nullptr, &files, "Door", "Gate"); }
    // A name that matches no child gives nullptr.
    template <class T> T *Child(const char *name) { return panel.findChild<T *>(QString::fromLatin1(name)); }
    QPushButton *Button(const char *name) { return Child<QPushButton>(name); }
    QLineEdit *Code() { return Child<QLineEdit>("txtAccessCode"); }
    QTableWidget *Table() { return Child<QTableWidget>("tableAccessCodes"); }
    QString Warning() { return Child<QLabel>("lblAccessCodeWarnings")->text(); }
    // Reads the used rows of the codes file 32 bytes at a time, so the tests compare whole rows,
    // including bytes that no field shows.
    QList<QByteArray> Codes() { return UsedRows(files, "access_codes_table", 32); }

    QueltDevice_FileManager files;
    widget_access_codes_settings panel;
};

} // namespace

class tst_access_codes_panel : public QObject
{
    Q_OBJECT

private slots:
    // Before a load the table's buttons are hidden and the panel has no files: the empty button,
    // pressed all the same and answered yes, changes nothing.
    void hiddenEmptyButtonDoesNothingBeforeALoad()
    {
        // One stored code, so an emptying of the table would show in Codes().
        CodesFixture fixture({CodeRow("4444", 7)});
        QSignalSpy files(&fixture.panel, &widget_access_codes_settings::FileChanged);
        // click() still fires on a hidden button, which is how the test reaches the handler
        // without a load.
        QPushButton *empty = fixture.Button("btnEmptyAccessCodesTable");
        QVERIFY(empty->isHidden());
        // Yes is given in case the handler asks; either way nothing may change.
        answerMessageBoxes([empty] { empty->click(); }, Answer(QMessageBox::Yes));
        QCOMPARE(files.size(), 0);
        QCOMPARE(fixture.Codes(), QList<QByteArray>{CodeRow("4444", 7)});
    }

    // Each row gives the text typed into the code field, whether stored row 0 is pressed first,
    // and what the Save button and the warning label then show. The fixture holds 4444 on row 0
    // and 5555 on row 1.
    void codeRules_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("saveEnabled");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty") << "" << false << false << "";
        QTest::newRow("two digits") << "12" << false << false << "Access Codes must be at least 3 digit";
        QTest::newRow("seven digits") << "1234567" << false << false << "Access Code must be 3 - 6 digits";
        QTest::newRow("three digits") << "123" << false << true << "";
        QTest::newRow("six digits") << "123456" << false << true << "";
        // "1a" is too short and also holds a letter; the digits-only warning is expected, so that
        // check wins over the length check.
        QTest::newRow("letter before length") << "1a" << false << false << "Access Code can contain digits only";
        QTest::newRow("sign") << "-123" << false << false << "Access Code can contain digits only";
        // A code is unique across the table: a new code equal to a stored one is refused.
        QTest::newRow("code of another row") << "5555" << false << false << "Access Code already used";
        // While row 0 is edited, its own 4444 is not counted as a clash, but 5555 of row 1 still
        // is.
        QTest::newRow("own code while editing") << "4444" << true << true << "";
        QTest::newRow("other row while editing") << "5555" << true << false << "Access Code already used";
    }
    void codeRules()
    {
        QFETCH(QString, code);
        QFETCH(bool, editing);
        QFETCH(bool, saveEnabled);
        QFETCH(QString, warning);
        CodesFixture fixture({CodeRow("4444", 7), CodeRow("5555", 12)});
        fixture.Load();
        if (editing)
            PressRow(fixture.Table(), 0);
        else
            Click(fixture.Button("btnCreateNewAccessCode"));
        // Typing 9 first changes the field before the case's text arrives, so even the empty case
        // reaches the panel as an edit. That the empty case ends with no warning shows that
        // TypeText replaces the text rather than appending to it.
        PanelTest::TypeText(fixture.Code(), "9");
        PanelTest::TypeText(fixture.Code(), code);
        QCOMPARE(fixture.Warning(), warning);
        // On the create path Save also needs a chosen user, and the fixture's two users supply
        // one; saveNeedsAChosenUser covers the case without users.
        QCOMPARE(fixture.Button("btnSaveAccessCode")->isEnabled(), saveEnabled);
    }

    void savedRowHoldsUserIdAndRelay()
    {
        // Relay index 1 is stored as 2, and user index 1 is stored as that user's ID 12, not as
        // its index.
        CodesFixture fixture({CodeRow("4444", 7)});
        fixture.Load();
        QSignalSpy changed(&fixture.panel, &widget_access_codes_settings::FileChanged);
        Click(fixture.Button("btnCreateNewAccessCode"));
        PanelTest::ChooseByKeyboard(fixture.Child<QComboBox>("cmbAccessCode__RelayToTrig"), 1);
        PanelTest::ChooseByKeyboard(fixture.Child<QComboBox>("cmbUser"), 1);
        PanelTest::TypeText(fixture.Code(), "2580");
        Click(fixture.Button("btnSaveAccessCode"));
        // The new code takes the first free slot, after 4444.
        QCOMPARE(fixture.Codes(), (QList<QByteArray>{CodeRow("4444", 7), CodeRow("2580", 12, 2)}));
        // The cell texts are the code, the relay by name, the user's surname and the enabled flag
        // shown as Yes.
        QCOMPARE(RowTexts(fixture.Table(), 1), (QStringList{"2580", "Gate", "Bianchi", "Yes"}));
        // One save gives one FileChanged, which names the codes file.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("access_codes_table"));
    }

    void createStartsAsAFreshPage_data()
    {
        // Each pressed row holds one value that a list cannot show: relay 5 of two relays, user 99
        // of IDs 7 and 12, or enabled byte 9.
        QTest::addColumn<QByteArray>("pressed");
        QTest::newRow("relay the list lacks") << CodeRow("777", 12, 5);
        QTest::newRow("user the list lacks") << CodeRow("777", 99, 2);
        QTest::newRow("enabled byte the list lacks") << CodeRow("777", 12, 2, 9);
    }
    // Create after a pressed row starts from the lists a fresh page shows, nothing of that row.
    void createStartsAsAFreshPage()
    {
        QFETCH(QByteArray, pressed);
        CodesFixture fixture({pressed});
        fixture.Load();
        PressRow(fixture.Table(), 0);
        Click(fixture.Button("btnCreateNewAccessCode"));
        PanelTest::TypeText(fixture.Code(), "2580");
        Click(fixture.Button("btnSaveAccessCode"));
        // The new row takes the first user (7), the first relay (1) and enabled 1, whatever the
        // pressed row held, and the pressed row is left as it was.
        QCOMPARE(fixture.Codes(), (QList<QByteArray>{pressed, CodeRow("2580", 7, 1, 1)}));
    }

    // Values the lists lack leave them without a selection; a relay picked is written, the other
    // values stay and the bytes no field covers are cleared.
    void editingKeepsOrReplacesTheRow()
    {
        // Relay 3 and user 99 are absent from their lists, and enabled byte 2 is not one of the
        // enabled list's values.
        QByteArray odd = CodeRow("777", 99, 3, 2);
        // Byte 20 lies outside every field the page edits. CodeRow leaves it zero, so the
        // comparison after the save proves the save clears it.
        odd[20] = 0x11;
        CodesFixture fixture({odd});
        fixture.Load();
        // Relay 3 has no name, so its cell is blank; user 99 shows the not-found text; enabled
        // byte 2 still shows Yes.
        QCOMPARE(RowTexts(fixture.Table(), 0), (QStringList{"777", "", "USER NOT FOUND", "Yes"}));
        PressRow(fixture.Table(), 0);
        for (const char *list : {"cmbAccessCode__CodeIsEnabled", "cmbAccessCode__RelayToTrig", "cmbUser"})
            QVERIFY2(fixture.Child<QComboBox>(list)->currentIndex() == -1, list);
        // Picking relay index 0 alone enables Save; the user and enabled lists, left without a
        // selection, do not block an edit of a stored row.
        PanelTest::ChooseByKeyboard(fixture.Child<QComboBox>("cmbAccessCode__RelayToTrig"), 0);
        QVERIFY(fixture.Button("btnSaveAccessCode")->isEnabled());
        Click(fixture.Button("btnSaveAccessCode"));
        // The relay becomes 1, user 99 and enabled byte 2 are written back unchanged, and byte 20
        // is zero again.
        QCOMPARE(fixture.Codes(), QList<QByteArray>{CodeRow("777", 99, 1, 2)});
        QCOMPARE(RowTexts(fixture.Table(), 0), (QStringList{"777", "Door", "USER NOT FOUND", "Yes"}));
    }

    void removeLeavesNoGap_data()
    {
        // Removes the first, a middle or the last of three rows.
        QTest::addColumn<int>("row");
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
        QTest::newRow("first") << 0;
    }
    void removeLeavesNoGap()
    {
        QFETCH(int, row);
        QList<QByteArray> codes = {CodeRow("111", 7), CodeRow("222", 12), CodeRow("333", 7)};
        CodesFixture fixture(codes);
        fixture.Load();
        PressRow(fixture.Table(), row);
        // Remove asks nothing: no message box is seen.
        QCOMPARE(Click(fixture.Button("btnRemoveAccessCode")).count, 0);
        // The expected rows are the stored ones without the pressed one, in the same order, so
        // every later row moves up one slot.
        codes.removeAt(row);
        QCOMPARE(fixture.Codes(), codes);
        // The file's rows start at byte 160. Slot 2, at 160 + 2 * 32 = 224, was the last used slot
        // and must now hold zeros, not a leftover copy of a moved row.
        QCOMPARE(WholeFile(fixture.files, "access_codes_table").mid(160 + 2 * 32, 32), QByteArray(32, '\0'));
        QCOMPARE(fixture.Table()->rowCount(), 2);
    }

    void removingTheOnlyCodeOpensTheEditor()
    {
        // With the last code gone, the page opens the create editor: the code field and the create
        // button are enabled.
        CodesFixture fixture({CodeRow("111", 7)});
        fixture.Load();
        PressRow(fixture.Table(), 0);
        Click(fixture.Button("btnRemoveAccessCode"));
        QVERIFY(fixture.Codes().isEmpty());
        QVERIFY(fixture.Code()->isEnabled());
        QVERIFY(fixture.Button("btnCreateNewAccessCode")->isEnabled());
    }

    void deleteAllLeavesUsersUntouched()
    {
        CodesFixture fixture({CodeRow("111", 7), CodeRow("222", 12)});
        // The users file is read before Load, so any write to it during the load or the emptying
        // would show.
        const QByteArray users = WholeFile(fixture.files, "users_table");
        fixture.Load();
        // Answering No still shows exactly one question and keeps both codes.
        QCOMPARE(Click(fixture.Button("btnEmptyAccessCodesTable"), QMessageBox::No).count, 1);
        QCOMPARE(fixture.Codes().size(), 2);
        const SeenMessageBox seen = Click(fixture.Button("btnEmptyAccessCodesTable"), QMessageBox::Yes);
        QCOMPARE(seen.text, QStringLiteral("Are you sure you want to delete the Access Codes Table?"));
        QVERIFY(fixture.Codes().isEmpty());
        QCOMPARE(WholeFile(fixture.files, "users_table"), users);
        QCOMPARE(fixture.Table()->rowCount(), 0);
    }

    void fullTableWarnsAfterSave()
    {
        // Capacity 2 with one stored code: the save fills the last slot, and the full-table
        // warning comes with that save and again on every later create.
        CodesFixture fixture({CodeRow("111", 7)}, 2);
        fixture.Load();
        Click(fixture.Button("btnCreateNewAccessCode"));
        PanelTest::TypeText(fixture.Code(), "222");
        QCOMPARE(Click(fixture.Button("btnSaveAccessCode")).texts, QStringList{"NO MORE SPACE FOR NEW CODES!"});
        // The save is still written: two used rows.
        QCOMPARE(fixture.Codes().size(), 2);
        QCOMPARE(Click(fixture.Button("btnCreateNewAccessCode")).texts, QStringList{"NO MORE SPACE FOR NEW CODES!"});
    }

    void saveNeedsAChosenUser()
    {
        // No users and no codes: a valid three-digit code gives no warning, yet Save stays off
        // because no user can be chosen.
        CodesFixture fixture({}, 6, {});
        fixture.Load();
        Click(fixture.Button("btnCreateNewAccessCode"));
        PanelTest::TypeText(fixture.Code(), "123");
        QCOMPARE(fixture.Warning(), QString());
        QVERIFY(!fixture.Button("btnSaveAccessCode")->isEnabled());
        QVERIFY(fixture.Codes().isEmpty());
    }

    void damagedFileIsReadOnly()
    {
        CodesFixture fixture({});
        // The fixture has already stored a well-formed file under this name, so it is removed
        // before the damaged one is added.
        fixture.files.Remove_File("access_codes_table");
        // Three bytes after two whole rows leave the file without a whole number of rows.
        fixture.files.Add_File("access_codes_table", TableFile({CodeRow("123", 7)}, 32, 2) + "xyz");
        const QByteArray before = WholeFile(fixture.files, "access_codes_table");
        fixture.Load();
        // The note names the file in double quotes; the editor group is hidden and no rows are
        // shown.
        QVERIFY(fixture.Child<QLabel>("lblTableNote")->text().contains("\"access_codes_table\""));
        QVERIFY(!fixture.Child<QWidget>("groupAddOrEditAccessCode")->isVisible());
        QCOMPARE(fixture.Table()->rowCount(), 0);
        // Loading a damaged file writes nothing back to it.
        QCOMPARE(WholeFile(fixture.files, "access_codes_table"), before);
    }
};

// The moc include below supplies the meta-object code for the Q_OBJECT class declared in this
// file.
CORDANE_TEST_MAIN(tst_access_codes_panel)
#include "tst_access_codes_panel.moc"
