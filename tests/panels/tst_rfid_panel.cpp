/*
 * Tests the RFID tag page against a file manager that holds a users table and a tags table,
 * together with a small device image. RfidFixture builds both files from rows, marks two reader
 * bytes at Base and shows the panel. Load passes the device number, both images, the files, the
 * offline flag and two relay names. The tests create, edit, remove and detect tags through the
 * page's buttons and fields, then check the warning text, the state of the save button, the table
 * texts and the rows stored in the tags file.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "eeprom__section_rfid_reader_settings.h"
#include "panel_button_click.h"
#include "panel_test_support.h"
#include "style_change_recorder.h"
#include "table_panel_support.h"
#include "widget_rfid_settings.h"
#include "TestRegistry.h"

using namespace TablePanelTest;

namespace {

// The image size and the reader section base used by every fixture.
constexpr uint32_t ImageSize = 0x8000;
constexpr uint32_t Base = 0x2800;
// Detected tags are taken only when their source is this device number; liveTags uses 43 as
// another device.
constexpr ushort OwnDevice = 42;
// User IDs 7 and 12, which the tag rows refer to. A new tag defaults to user 7, and item 1 of the
// user list is user 12, "Bianchi".
const QList<QByteArray> TwoUsers = {UserRow(7, "Rossi"), UserRow(12, "Bianchi")};

struct RfidFixture
{
    // capacity is the number of 32-byte rows in the tags table. The users table holds up to 4 rows
    // of 44 bytes.
    RfidFixture(const QList<QByteArray> &tags, int capacity = 6, const QList<QByteArray> &users = TwoUsers,
                bool offline = false)
        : offline(offline)
    {
        files.Add_File("users_table", TableFile(users, 44, 4));
        files.Add_File("rfid_tags_table", TableFile(tags, 32, capacity));
        asRead = PanelTest::DeviceImage(ImageSize, 18, 2, 4, 0);
        // The byte at Base + 1 holds 2, which the key size list shows as index 0.
        asRead[int(Base)] = 1;
        asRead[int(Base) + 1] = 2;
        edited = asRead;
        // The panel is shown so that isVisible checks on its children can be true.
        panel.show();
    }
    void Load()
    {
        // The relay names "Door" and "Gate" are the texts the tag table shows for relays 1 and 2.
        panel.SetWidgetParameters(OwnDevice, nullptr, PanelTest::Raw(edited), PanelTest::Raw(asRead), ImageSize, Base,
                                  &files, 0, offline, "Door", "Gate");
    }
    template <class T> T *Child(const char *name) { return panel.findChild<T *>(QString::fromLatin1(name)); }
    QPushButton *Button(const char *name) { return Child<QPushButton>(name); }
    QLineEdit *Site() { return Child<QLineEdit>("txtTagSiteCode"); }
    QLineEdit *User() { return Child<QLineEdit>("txtTagUserCode"); }
    QTableWidget *Table() { return Child<QTableWidget>("tableTags"); }
    QCheckBox *Detection() { return Child<QCheckBox>("chkTagDetection"); }
    QString Warning() { return Child<QLabel>("lblTagsWarnings")->text(); }
    // Reads the used 32-byte rows of the tags file, which is how tests see what a save stored.
    QList<QByteArray> Tags() { return UsedRows(files, "rfid_tags_table", 32); }

    bool offline;
    QueltDevice_FileManager files;
    QByteArray asRead;
    QByteArray edited;
    // The panel is declared last, so it is built after the files and images it is given and
    // destroyed before them.
    widget_rfid_settings panel;
};

} // namespace

class tst_rfid_panel : public QObject
{
    Q_OBJECT

private slots:
    void codeRules_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("warning");
        // Each code may have up to 6 characters, and 65530 is the highest value accepted.
        QTest::newRow("six characters") << "000001" << "65530" << true << "";
        QTest::newRow("site of seven") << "0000001" << "1" << false << "Site code too long!";
        QTest::newRow("both too long") << "1234567" << "1234567" << false << "Site code too long!";
        QTest::newRow("user of seven") << "1" << "0000001" << false << "User code too long!";
        // An empty site counts as 0 and is valid, whereas an empty user disables save without a
        // warning.
        QTest::newRow("empty site is 0") << "" << "5" << true << "";
        QTest::newRow("empty user") << "5" << "" << false << "";
        QTest::newRow("user 0") << "5" << "0" << false << "Tag ID not valid!";
        QTest::newRow("user 65531") << "5" << "65531" << false << "Tag ID not valid!";
        QTest::newRow("site 65531") << "65531" << "5" << false << "Tag ID not valid!";
        QTest::newRow("site letter") << "12a" << "5" << false << "Site code contains forbidden characters!";
        QTest::newRow("user sign") << "1" << "-5" << false << "User code contains forbidden characters!";
        // The checks run in a fixed order: lengths first, then characters, with the site checked
        // before the user within each step.
        QTest::newRow("site before user") << "1x" << "-5" << false << "Site code contains forbidden characters!";
        QTest::newRow("lengths before characters") << "a" << "1234567" << false << "User code too long!";
        // Site 3 with user 40 is the fixture's existing tag.
        QTest::newRow("number of another tag") << "3" << "40" << false << "Tag ID already used!";
    }
    // Each row starts a new tag on a table that holds only tag 3/40, types both codes and reads
    // the warning and the save button.
    void codeRules()
    {
        QFETCH(QString, site);
        QFETCH(QString, user);
        QFETCH(bool, valid);
        QFETCH(QString, warning);
        RfidFixture fixture({TagRow(3, 40, 7)});
        fixture.Load();
        Click(fixture.Button("btnCreateNewTag"));
        PanelTest::TypeText(fixture.Site(), site);
        PanelTest::TypeText(fixture.User(), user);
        QCOMPARE(fixture.Warning(), warning);
        QCOMPARE(fixture.Button("btnSaveTag")->isEnabled(), valid);
    }

    // Loading another device's tags restyles none of the panel's widgets.
    void reloadRestylesNothing()
    {
        RfidFixture fixture({TagRow(3, 40, 7)});
        fixture.Load();
        // The recorder is attached after the first load, so only restyles caused by the second
        // load are counted.
        const StyleChangeRecorder recorder(&fixture.panel);
        fixture.Load();
        QCOMPARE(recorder.restyled(), QString());
        QCOMPARE(RowTexts(fixture.Table(), 0).mid(0, 2), (QStringList{"3", "40"}));
    }

    void createStartsAsAFreshPage_data()
    {
        QTest::addColumn<QByteArray>("pressed");
        // The fourth argument is the relay, the third the user ID and the fifth the enabled byte;
        // each row puts one of them outside its list.
        QTest::newRow("relay the list lacks") << TagRow(3, 40, 12, 5);
        QTest::newRow("user the list lacks") << TagRow(3, 40, 99, 2);
        QTest::newRow("enabled byte the list lacks") << TagRow(3, 40, 12, 2, 9);
    }
    // Create after a pressed row starts from the lists a fresh page shows, nothing of that row.
    void createStartsAsAFreshPage()
    {
        QFETCH(QByteArray, pressed);
        RfidFixture fixture({pressed});
        fixture.Load();
        // The pressed row leaves lists without a selection, and creating a new tag must not carry
        // that over.
        PressRow(fixture.Table(), 0);
        Click(fixture.Button("btnCreateNewTag"));
        PanelTest::TypeText(fixture.Site(), "258");
        PanelTest::TypeText(fixture.User(), "4097");
        Click(fixture.Button("btnSaveTag"));
        // The new tag takes the defaults of a fresh page: user 7, relay 1 and enabled 1. The
        // pressed row stays as stored.
        QCOMPARE(fixture.Tags(), (QList<QByteArray>{pressed, TagRow(258, 4097, 7, 1, 1)}));
    }

    void savedTagRowLayout()
    {
        RfidFixture fixture({TagRow(3, 40, 7)});
        fixture.Load();
        QSignalSpy changed(&fixture.panel, &widget_rfid_settings::FileChanged);
        Click(fixture.Button("btnCreateNewTag"));
        PanelTest::ChooseByKeyboard(fixture.Child<QComboBox>("cmbTag__RelayToTrig"), 1);
        PanelTest::ChooseByKeyboard(fixture.Child<QComboBox>("cmbUser"), 1);
        PanelTest::TypeText(fixture.Site(), "258");
        PanelTest::TypeText(fixture.User(), "4097");
        Click(fixture.Button("btnSaveTag"));
        // Relay item 1 is relay 2 and user item 1 is user 12.
        QCOMPARE(fixture.Tags(), (QList<QByteArray>{TagRow(3, 40, 7), TagRow(258, 4097, 12, 2)}));
        // The third column shows site times 65536 plus user: 258 × 65536 + 4097 = 16912385.
        QCOMPARE(RowTexts(fixture.Table(), 1),
                 (QStringList{"258", "4097", QString::number(258 * 65536 + 4097), "Gate", "Bianchi", "Yes"}));
        QCOMPARE(changed.size(), 1);
    }

    void oddRowsShownAsStored()
    {
        // User 99 is not in the users table, relay 7 has no name and the enabled byte is 5.
        RfidFixture fixture({TagRow(1, 2, 99, 7, 5)});
        fixture.Load();
        QCOMPARE(RowTexts(fixture.Table(), 0),
                 (QStringList{"1", "2", QString::number(65538), "", "USER NOT FOUND", "Yes"}));
        PressRow(fixture.Table(), 0);
        for (const char *list : {"cmbTag__TagIsEnabled", "cmbTag__RelayToTrig", "cmbUser"})
            QVERIFY2(fixture.Child<QComboBox>(list)->currentIndex() == -1, list);
        // Detection is disabled while a stored row is being edited.
        QVERIFY(!fixture.Detection()->isEnabled());
        // Saving unchanged is allowed: the lists without a selection keep the stored values.
        PanelTest::TypeText(fixture.User(), "2");
        QVERIFY(fixture.Button("btnSaveTag")->isEnabled());
        Click(fixture.Button("btnSaveTag"));
        QCOMPARE(fixture.Tags(), QList<QByteArray>{TagRow(1, 2, 99, 7, 5)});
        QCOMPARE(RowTexts(fixture.Table(), 0),
                 (QStringList{"1", "2", QString::number(65538), "", "USER NOT FOUND", "Yes"}));
    }

    void removeAndDeleteAll()
    {
        QList<QByteArray> tags = {TagRow(0, 1, 7), TagRow(0, 2, 12), TagRow(0, 3, 7)};
        RfidFixture fixture(tags);
        const QByteArray users = WholeFile(fixture.files, "users_table");
        fixture.Load();
        PressRow(fixture.Table(), 1);
        // Removing row 1 drops the middle tag and keeps the order of the others.
        Click(fixture.Button("btnRemoveTag"));
        tags.removeAt(1);
        QCOMPARE(fixture.Tags(), tags);
        // Answering No shows a single message box and keeps every tag.
        QCOMPARE(Click(fixture.Button("btnEmptyTagsTable"), QMessageBox::No).count, 1);
        QCOMPARE(fixture.Tags(), tags);
        Click(fixture.Button("btnEmptyTagsTable"), QMessageBox::Yes);
        QVERIFY(fixture.Tags().isEmpty());
        // Emptying the tags table leaves the users file byte for byte as it was.
        QCOMPARE(WholeFile(fixture.files, "users_table"), users);
    }

    void fullTableAfterSave()
    {
        // The tags table has room for 2 rows and holds 1.
        RfidFixture fixture({TagRow(0, 1, 7)}, 2);
        fixture.Load();
        Click(fixture.Button("btnCreateNewTag"));
        PanelTest::TypeText(fixture.User(), "2");
        // The new tag is stored, as the final check shows, and the message then reports the table
        // full, while create stays enabled.
        QCOMPARE(Click(fixture.Button("btnSaveTag")).texts, QStringList{"NO MORE SPACE FOR NEW TAGS!"});
        QVERIFY(fixture.Button("btnCreateNewTag")->isEnabled());
        PressRow(fixture.Table(), 0);
        PanelTest::TypeText(fixture.User(), "9");
        // Editing a row of the full table saves the edit, yet the save still shows the full-table
        // message.
        QCOMPARE(Click(fixture.Button("btnSaveTag")).texts, QStringList{"NO MORE SPACE FOR NEW TAGS!"});
        QCOMPARE(fixture.Tags(), (QList<QByteArray>{TagRow(0, 9, 7), TagRow(0, 2, 7)}));
    }

    void keySizeChangesReaderOnly()
    {
        RfidFixture fixture({TagRow(0, 1, 7)});
        fixture.Load();
        QSignalSpy reader(&fixture.panel, &widget_rfid_settings::EepromSection__RfidReaderParametersChanged);
        const QByteArray tags = WholeFile(fixture.files, "rfid_tags_table");
        QComboBox *bytes = fixture.Child<QComboBox>("cmbNumberOfBytesPerKey");
        QCOMPARE(bytes->currentIndex(), 0);
        // Item 2 writes 4 into the byte at Base + 1, styles the list as changed and leaves the
        // tags file untouched.
        PanelTest::ChooseByKeyboard(bytes, 2);
        QCOMPARE(int(fixture.edited[int(Base) + 1]), 4);
        QVERIFY(!bytes->styleSheet().isEmpty());
        QCOMPARE(PanelTest::LastReport(reader), QStringLiteral("1,1"));
        QCOMPARE(WholeFile(fixture.files, "rfid_tags_table"), tags);
    }

    void liveTags_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<ushort>("source");
        QTest::addColumn<uint32_t>("tag");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("warning");
        // Tag values pack the site into the upper 16 bits and the user into the lower: 5 << 16 |
        // 77 is site 5, user 77.
        QTest::newRow("new tag, own device") << "new" << true << OwnDevice << (5u << 16 | 77u) << "5" << "New Tag ID detected!";
        // The tag fills the editor only when detection is ticked, the source is this device and a
        // new tag is being created.
        QTest::newRow("another device") << "new" << true << ushort(43) << (5u << 16 | 77u) << "" << "";
        QTest::newRow("not ticked") << "new" << false << OwnDevice << (5u << 16 | 77u) << "" << "";
        QTest::newRow("idle") << "idle" << true << OwnDevice << (5u << 16 | 77u) << "" << "";
        // While a stored row is edited, the detected tag is ignored and the row's own site 3
        // stays.
        QTest::newRow("editing a row") << "edit" << true << OwnDevice << (5u << 16 | 77u) << "3" << "";
        // 3 << 16 | 40 repeats the stored tag, and 9 << 16 has user code 0.
        QTest::newRow("tag already used") << "new" << true << OwnDevice << (3u << 16 | 40u) << "3" << "Tag ID already used!";
        QTest::newRow("user code 0") << "new" << true << OwnDevice << (9u << 16) << "9" << "Tag ID not valid!";
    }
    void liveTags()
    {
        QFETCH(QString, state);
        QFETCH(bool, ticked);
        QFETCH(ushort, source);
        QFETCH(uint32_t, tag);
        QFETCH(QString, site);
        QFETCH(QString, warning);
        RfidFixture fixture({TagRow(3, 40, 7)});
        fixture.Load();
        if (ticked)
            PanelTest::ClickIndicator(fixture.Detection());
        if (state == "new")
            Click(fixture.Button("btnCreateNewTag"));
        else if (state == "edit")
            PressRow(fixture.Table(), 0);
        fixture.panel.OnNewRfidTagDetected(tag, source);
        QCOMPARE(fixture.Site()->text(), site);
        QCOMPARE(fixture.Warning(), warning);
        // Save is enabled only when the detected tag was accepted as new.
        QCOMPARE(fixture.Button("btnSaveTag")->isEnabled(), warning == "New Tag ID detected!");
    }

    void detectionRefusedOffline()
    {
        RfidFixture fixture({}, 6, TwoUsers, true);
        fixture.Load();
        // Offline, ticking detection shows the refusal and the box stays unchecked.
        const SeenMessageBox seen = PanelTest::ClickIndicator(fixture.Detection());
        QVERIFY(seen.text.startsWith("This feature is not available while in OFFLINE MODE"));
        QVERIFY(!fixture.Detection()->isChecked());
    }

    void saveNeedsAChosenUser()
    {
        // With no users there is none to choose, so a valid code still leaves save disabled.
        RfidFixture fixture({}, 6, {});
        fixture.Load();
        Click(fixture.Button("btnCreateNewTag"));
        PanelTest::TypeText(fixture.User(), "12");
        QVERIFY(!fixture.Button("btnSaveTag")->isEnabled());
    }

    void damagedTagsFileIsReadOnly()
    {
        RfidFixture fixture({});
        // Without the tags file, the note names it, the editor group is hidden and detected tags
        // are ignored.
        fixture.files.Remove_File("rfid_tags_table");
        fixture.Load();
        QVERIFY(fixture.Child<QLabel>("lblTableNote")->text().contains("\"rfid_tags_table\""));
        QVERIFY(!fixture.Child<QWidget>("groupAddOrEditTag")->isVisible());
        // Tag 77 is site 0, user 77, and its user code must not reach the field.
        fixture.panel.OnNewRfidTagDetected(77, OwnDevice);
        QCOMPARE(fixture.User()->text(), QString());
    }

    // A tag file without a whole row, loaded after a device whose editor held a valid new tag:
    // the note names the file, every editor control is disabled and the file stays as it was.
    void tagFileWithoutAWholeRow_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("head and tail only") << TableFile({}, 32, 0) << true;
        // The 16 zero bytes are half of a 32-byte row, so neither of these files holds a whole row
        // after its first block.
        QTest::newRow("half a row") << QByteArray(160, char(0x5A)) + QByteArray(16, '\0') + QByteArray(11, char(0xA5))
                                    << true;
        QTest::newRow("a row and a half") << QByteArray(160, char(0x5A)) + TagRow(3, 40, 7) + QByteArray(16, '\0')
                                                 + QByteArray(11, char(0xA5))
                                          << true;
    }
    void tagFileWithoutAWholeRow()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, present);
        RfidFixture fixture({TagRow(3, 40, 7)});
        fixture.Load();
        // The first device leaves a valid new tag in the editor, so the reload must clear that
        // state.
        Click(fixture.Button("btnCreateNewTag"));
        PanelTest::TypeText(fixture.User(), "5");
        QVERIFY(fixture.Button("btnSaveTag")->isEnabled());

        fixture.files.Remove_File("rfid_tags_table");
        if (present)
            fixture.files.Add_File("rfid_tags_table", file);
        fixture.Load();
        QLabel *note = fixture.Child<QLabel>("lblTableNote");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("The file \"rfid_tags_table\" is missing or damaged: the tags cannot be edited."));
        for (const char *name : {"btnSaveTag", "btnCreateNewTag", "btnRemoveTag", "btnEmptyTagsTable", "txtTagSiteCode",
                                 "txtTagUserCode", "cmbTag__TagIsEnabled", "cmbTag__RelayToTrig", "cmbUser",
                                 "chkTagDetection", "tableTags"}) {
            // Every editor control named here must be disabled, the table included.
            QVERIFY2(!fixture.Child<QWidget>(name)->isEnabled(), name);
        }
        QSignalSpy changed(&fixture.panel, &widget_rfid_settings::FileChanged);
        // Clicks on the disabled buttons must neither emit a file change nor touch the file.
        for (const char *name : {"btnSaveTag", "btnCreateNewTag", "btnRemoveTag"})
            QTest::mouseClick(fixture.Button(name), Qt::LeftButton);
        QCOMPARE(changed.size(), 0);
        // A missing file stays missing, and a present file keeps its exact bytes.
        QCOMPARE(fixture.files.Is_FilePresent("rfid_tags_table"), present);
        if (present)
            QCOMPARE(WholeFile(fixture.files, "rfid_tags_table"), file);
    }
};

CORDANE_TEST_MAIN(tst_rfid_panel)
#include "tst_rfid_panel.moc"
