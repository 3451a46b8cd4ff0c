/*
 * Qt Test cases that drive the Pemo keypad dialog through its widgets and check what the widgets
 * show and which bytes land in the edited EEPROM image. Each test builds a KeypadFixture, may
 * adjust its setup model, then calls Load, which opens the bench dialog on those bytes and
 * repoints edited at the dialog's own model. Results are read three ways: raw bytes at fixed
 * addresses through Bytes, whole-image comparisons through ModelImageCheck, and the dialog's
 * changed/valid flags for its Own section through Report. Firmware guards raise message boxes,
 * which the tests answer with OK while recording their text.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "../core/model_image_check.h"
#include "../panels/panel_button_click.h"
#include "../panels/panel_test_support.h"
#include "pemo_dialog_bench.h"
#include "TestRegistry.h"

namespace {

// The keypad's own controls in the keypad dialog, over an image whose keys are off and whose
// home screen shows "HELLO" in MEDIUM on row 1.
struct KeypadFixture
{
    // Until Load runs, edited points at setup, so any Set_ call a test makes before Load changes
    // the image that will be opened. After Load, edited points at the dialog's working model
    // instead.
    KeypadFixture(int major, int minor, int patch, uint8_t submodel = 1)
    {
        // The bench builds an image for this firmware version and submodel. According to the
        // fixture's own description, both keys are off in it.
        const QByteArray image = PemoDialogTest::KeypadImage(major, minor, patch, submodel);
        setup.Load_EepromImage(reinterpret_cast<const unsigned char *>(image.constData()));
        // Row 1 is given known content so the load test can expect "HELLO" with size index 1,
        // which the list shows as MEDIUM.
        setup.Set_HomeScreenText1(QStringLiteral("HELLO"));
        setup.Set_HomeScreenText1_Size(1);
        edited = &setup;
    }
    void Load()
    {
        // The dialog gets a copy of setup's bytes as they stand now, so changes made to setup
        // after Load do not reach the dialog.
        bench.open(QByteArray(reinterpret_cast<const char *>(setup.Get_EepromImagePointer()),
                              int(setup.Get_EepromImageSize())));
        // From here on, getters on edited read what the widgets wrote, not the setup copy.
        edited = dynamic_cast<Eeprom_OutdoorPanel__Pemo *>(bench.dialog->Images().OutdoorPanel(true));
    }
    // Looks a widget up by its object name in the open dialog.
    template <typename T> T *find(const char *name) const { return bench.find<T>(name); }
    // The own settings' (changed, valid) pair as the dialog holds it.
    QString Report() const
    {
        // The two bools go through QString::arg as integers, so "0,1" means unchanged but valid
        // and "1,0" means changed but invalid.
        const DoorPanelSectionFlags &flags = bench.dialog->SectionFlags();
        return QStringLiteral("%1,%2").arg(flags.Changed(DoorPanelSectionFlags::Own))
            .arg(flags.Valid(DoorPanelSectionFlags::Own));
    }
    // Selects everything and inserts the new text, so the dialog sees the old text replaced in a
    // single edit rather than typed key by key.
    void Paste(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        edit->insert(text);
    }
    // Reads length raw bytes from the dialog's edited image, starting at the given EEPROM address.
    QByteArray Bytes(uint32_t address, int length) const
    {
        return QByteArray(reinterpret_cast<const char *>(bench.edited()) + address, length);
    }

    // Owns the dialog and its base, and keeps the image it opened in bench.image.
    PemoDialogTest::PemoBench bench;
    // Local model used only to build the image that Load opens.
    Eeprom_OutdoorPanel__Pemo setup;
    Eeprom_OutdoorPanel__Pemo *edited = nullptr;
};

} // namespace

// One fixture per test function keeps each case independent of the others. Data rows are declared
// in the matching _data slot.
class tst_pemo_keypad_controls : public QObject
{
    Q_OBJECT

    static QString FirmwareRefusal()
    {
        // The exact text that the firmware guard's message box must show when it refuses.
        return QStringLiteral("The device current firmware version does not support this feature, please update to "
                              "the latest firmware");
    }

private slots:
    // The flat a key calls: cleaned while typed, checked, stored as cleaned.
    void keyApartmentIsCleanedAndChecked_data()
    {
        // Selects which key is under test: the enter key when true, the bell otherwise.
        QTest::addColumn<bool>("enterKey");
        // Major, minor and patch firmware version, in that order.
        QTest::addColumn<QList<int>>("firmware");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("report");
        // Only hex digits among the first six typed characters survive, and they are upper-cased:
        // "1a-b 2" keeps 1, a, b, 2 and becomes "1AB2", while the "c3" after it is dropped.
        QTest::newRow("bell: hex among the first six, upper case")
            << false << QList<int>{2, 3, 0} << "1a-b 2c3" << "1AB2" << "" << "1,1";
        // On 2.2 a leading zero is kept and stored, but it warns and leaves the section invalid
        // ("0,0"). Per the next row, 2.3 accepts it.
        QTest::newRow("bell: leading zero on 2.2") << false << QList<int>{2, 2, 5} << "0a1" << "0A1"
                                                    << "Apt No. can't start with a '0', please update fw" << "0,0";
        QTest::newRow("bell: leading zero on 2.3") << false << QList<int>{2, 3, 0} << "0a1" << "0A1" << "" << "1,1";
        // Nothing hex is left from "xyz", so the flat is empty and the blank warning shows.
        QTest::newRow("bell: nothing left") << false << QList<int>{2, 3, 0} << "xyz" << ""
                                            << "Apt No. cannot be blank" << "0,0";
        // The enter key needs 2.4. Six characters are kept here as well: "12345678" becomes
        // "123456".
        QTest::newRow("enter on 2.4") << true << QList<int>{2, 4, 0} << "12345678" << "123456" << "" << "1,1";
    }
    void keyApartmentIsCleanedAndChecked()
    {
        QFETCH(bool, enterKey);
        QFETCH(QList<int>, firmware);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, warning);
        QFETCH(QString, report);
        // The key starts off, so every row begins with its field hidden.
        KeypadFixture f(firmware.at(0), firmware.at(1), firmware.at(2));
        f.Load();
        QCheckBox *box = enterKey ? f.find<QCheckBox>("chkEnterButtonEnabled") : f.find<QCheckBox>("chkBellButtonEnabled");
        QLineEdit *edit = enterKey ? f.find<QLineEdit>("txtEnterButton__AptID_ToCall") : f.find<QLineEdit>("txtBellButton__AptID_ToCall");
        QLabel *label = enterKey ? f.find<QLabel>("lblEnterButtonCallApt_ID__Warnings") : f.find<QLabel>("lblBellButtonCallApt_ID__Warnings");
        // The flat field stays hidden while its key is off.
        QVERIFY(!edit->isVisible());
        // The click lands at x=5, on the check indicator rather than the label text.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(edit->isVisible());
        // Switching a key on with an empty flat immediately warns that the flat is blank.
        QCOMPARE(label->text(), QStringLiteral("Apt No. cannot be blank"));
        f.Paste(edit, typed);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(label->text(), warning);
        // The model must store the cleaned text, not the text as typed.
        const QString stored = enterKey ? f.edited->Get_EnterButton_AptIdToCall() : f.edited->Get_BellButton_AptIdToCall();
        QCOMPARE(stored, shown);
        const uint32_t address = enterKey ? Eeprom_OutdoorPanel__Pemo::ADDRESS_ENTER_BUTTON_APARTMENT
                                          : Eeprom_OutdoorPanel__Pemo::ADDRESS_BELL_BUTTON_APARTMENT;
        // The flat is written NUL-terminated. For example, "1AB2" takes 5 bytes.
        QCOMPARE(f.Bytes(address, shown.size() + 1), shown.toLatin1() + QByteArray(1, '\0'));
        QCOMPARE(f.Report(), report);
        // Only rows that end valid and changed are checked for the changed-field highlight.
        if (report == "1,1")
            QCOMPARE(edit->styleSheet(), QStringLiteral("QLineEdit:enabled { background-color: #f0a665; }"));
        // Turning the key off stores the empty flat and hides its fields.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        // Switching the key off writes an empty string, so the first byte of the flat becomes NUL.
        QCOMPARE(f.Bytes(address, 1), QByteArray(1, '\0'));
        QVERIFY(!edit->isVisible());
        // The image is back to what was loaded, so the section is unchanged and valid.
        QCOMPARE(f.Report(), QStringLiteral("0,1"));
    }

    // Each keypad control writes its own field only: flats no key can call as stored, row texts
    // with no end and sizes no item stands for keep their bytes through an edit of another control.
    void eachControlWritesItsOwnField_data()
    {
        // Names the widget under test. Its prefix (chk, cmb or txt) selects how the test operates
        // it.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("input"); // typed text, or the list item
        // Start of the only region of the image that the edit may change.
        QTest::addColumn<quint32>("address");
        // Byte length of that region: 8 for a flat, 64 for a row text, 1 for a size byte.
        QTest::addColumn<int>("size");
        using Keypad = Eeprom_OutdoorPanel__Pemo;
        // Typing into a flat field is expected to change only the 8 bytes of that flat.
        QTest::newRow("bell flat") << "txtBellButton__AptID_ToCall" << "12" << Keypad::ADDRESS_BELL_BUTTON_APARTMENT
                                   << 8;
        QTest::newRow("enter flat") << "txtEnterButton__AptID_ToCall" << "34" << Keypad::ADDRESS_ENTER_BUTTON_APARTMENT
                                    << 8;
        // Ticking a key's box is expected to touch only that key's flat field.
        QTest::newRow("bell box") << "chkBellButtonEnabled" << "" << Keypad::ADDRESS_BELL_BUTTON_APARTMENT << 8;
        QTest::newRow("enter box") << "chkEnterButtonEnabled" << "" << Keypad::ADDRESS_ENTER_BUTTON_APARTMENT << 8;
        QTest::newRow("row 2 text") << "txtHomeScreenRow2_Text" << "HI" << Keypad::ADDRESS_HOME_SCREEN_TEXT2 << 64;
        // Picking item 1 in row 3's size list is expected to rewrite only that one size byte.
        QTest::newRow("row 3 size") << "cmbHomeScreenRow3_TextSize" << "1" << Keypad::ADDRESS_HOME_SCREEN_TEXT3_SIZE
                                    << 1;
    }
    void eachControlWritesItsOwnField()
    {
        QFETCH(QString, control);
        QFETCH(QString, input);
        QFETCH(quint32, address);
        QFETCH(int, size);
        using Keypad = Eeprom_OutdoorPanel__Pemo;
        // The image loaded below is deliberately odd, so any control that rewrites fields other
        // than its own would show up as a difference.
        KeypadFixture f(2, 4, 0);
        QByteArray loaded(reinterpret_cast<const char *>(f.setup.Get_EepromImagePointer()),
                          int(f.setup.Get_EepromImageSize()));
        // Each four-byte write includes the literal's terminating NUL. These flats hold a byte
        // above 0x7F, which is not what typing a flat produces.
        ModelImageCheck::Put(loaded, Keypad::ADDRESS_BELL_BUTTON_APARTMENT, QByteArray("0b\x80", 4));
        ModelImageCheck::Put(loaded, Keypad::ADDRESS_ENTER_BUTTON_APARTMENT, QByteArray("1a\x9d", 4));
        // Row 1's text fills all 64 bytes and has no terminator.
        ModelImageCheck::Put(loaded, Keypad::ADDRESS_HOME_SCREEN_TEXT1, ModelImageCheck::EndlessText(64));
        // Row 3's text has bytes above 0x7F around plain letters.
        ModelImageCheck::Put(loaded, Keypad::ADDRESS_HOME_SCREEN_TEXT3, QByteArray("\x93" "BENVENUTI\x94", 12));
        // Every size byte is set to 0xFF, which no list item stands for.
        for (uint32_t list : {Keypad::ADDRESS_HOME_SCREEN_TEXT1_SIZE, Keypad::ADDRESS_HOME_SCREEN_TEXT2_SIZE,
                              Keypad::ADDRESS_HOME_SCREEN_TEXT3_SIZE})
            loaded[int(list)] = char(0xFF);
        // setup is reloaded from the altered bytes, since Load opens whatever setup holds.
        f.setup.Load_EepromImage(reinterpret_cast<const unsigned char *>(loaded.constData()));
        f.Load();
        if (control.startsWith("chk"))
            PanelTest::ClickIndicator(f.find<QCheckBox>(control.toLatin1()));
        else if (control.startsWith("cmb"))
            PanelTest::ChooseByKeyboard(f.find<QComboBox>(control.toLatin1()), input.toInt());
        else
            PanelTest::TypeText(f.find<QLineEdit>(control.toLatin1()), input);
        // The image is read back over the length of the loaded image so the two can be compared
        // byte for byte.
        const QByteArray image(reinterpret_cast<const char *>(f.bench.edited()), loaded.size());
        // No byte outside the expected region may differ from what was loaded.
        QCOMPARE(ModelImageCheck::DifferencesOutside(image, loaded, {{address, size}}), QString());
        // Some byte inside the expected region must actually have changed.
        QVERIFY(ModelImageCheck::ChangedWithin(image, loaded, {{address, size}}));
    }

    // Loading: the stored flats show as enabled keys, the submodel decides the bell group.
    void loadShowsKeysBySubmodelAndFirmware_data()
    {
        // Submodel 0 is expected to hide the bell group.
        QTest::addColumn<uint8_t>("submodel");
        // Minor firmware version. The enter key needs minor 4 or higher (major is 2).
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("bellShown");
        QTest::addColumn<bool>("enterChecked");
        QTest::newRow("submodel 1 on 2.4") << uint8_t(1) << 4 << true << true;
        QTest::newRow("submodel 0 on 2.4") << uint8_t(0) << 4 << false << true;
        QTest::newRow("submodel 1 on 2.3: enter off") << uint8_t(1) << 3 << true << false;
    }
    void loadShowsKeysBySubmodelAndFirmware()
    {
        QFETCH(uint8_t, submodel);
        QFETCH(int, minor);
        QFETCH(bool, bellShown);
        QFETCH(bool, enterChecked);
        KeypadFixture f(2, minor, 0, submodel);
        // Both flats are stored through setup before Load, so the dialog reads them from the image
        // it opens.
        f.edited->Set_BellButton_AptIdToCall(QStringLiteral("12"));
        f.edited->Set_EnterButton_AptIdToCall(QStringLiteral("3A"));
        f.Load();
        // Only the submodel decides whether the bell group is visible.
        QCOMPARE(f.find<QGroupBox>("groupBellButton")->isVisible(), bellShown);
        if (bellShown) {
            QVERIFY(f.find<QCheckBox>("chkBellButtonEnabled")->isChecked());
            QCOMPARE(f.find<QLineEdit>("txtBellButton__AptID_ToCall")->text(), QStringLiteral("12"));
            // The warning label stays hidden because the stored flat is valid.
            QVERIFY(!f.find<QLabel>("lblBellButtonCallApt_ID__Warnings")->isVisible());
        }
        // On 2.3 the enter box loads unchecked despite the stored flat, and its field stays
        // hidden.
        QCOMPARE(f.find<QCheckBox>("chkEnterButtonEnabled")->isChecked(), enterChecked);
        QCOMPARE(f.find<QLineEdit>("txtEnterButton__AptID_ToCall")->isVisible(), enterChecked);
        QCOMPARE(f.find<QLineEdit>("txtHomeScreenRow1_Text")->text(), QStringLiteral("HELLO"));
        // Size index 1, set in the fixture, shows as MEDIUM.
        QCOMPARE(f.find<QComboBox>("cmbHomeScreenRow1_TextSize")->currentText(), QStringLiteral("MEDIUM"));
    }

    // The dialog is one object for every keypad: a load takes the bell from the keypad loaded, also
    // when its group stays hidden (submodel 0) or as it was (another submodel), so an edit of the
    // next keypad writes its own image and nothing of the keypad before.
    void bellComesFromTheKeypadLoaded_data()
    {
        // The bell flat stored in the first keypad's image.
        QTest::addColumn<QString>("before");   // the bell of the keypad opened first
        QTest::addColumn<bool>("enableEmpty"); // its "Enable" ticked with no flat typed
        // Also the submodel of the second keypad, whose bell is off.
        QTest::addColumn<uint8_t>("submodel"); // the next keypad's; its bell is off
        QTest::newRow("flat 12, then submodel 0") << "12" << false << uint8_t(0);
        QTest::newRow("flat 12, then submodel 2") << "12" << false << uint8_t(2);
        QTest::newRow("enabled and empty, then submodel 0") << "" << true << uint8_t(0);
        QTest::newRow("enabled and empty, then submodel 1") << "" << true << uint8_t(1);
    }
    void bellComesFromTheKeypadLoaded()
    {
        QFETCH(QString, before);
        QFETCH(bool, enableEmpty);
        QFETCH(uint8_t, submodel);
        // Submodel 1 shows the bell, so the first keypad's bell state is visible and editable.
        KeypadFixture f(2, 4, 0, 1);
        f.edited->Set_BellButton_AptIdToCall(before);
        f.Load();
        auto *box = f.find<QCheckBox>("chkBellButtonEnabled");
        if (enableEmpty) {
            // Ticking Enable with no flat leaves the image unchanged but invalid, hence "0,0".
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            QCOMPARE(f.Report(), QStringLiteral("0,0"));
        }

        const QByteArray next = PemoDialogTest::KeypadImage(2, 4, 0, submodel);
        // The same dialog object reopens on the second keypad's image.
        f.bench.open(next);
        // The box and field must reflect the new image even when the bell group is hidden.
        QVERIFY(!box->isChecked());
        QCOMPARE(f.find<QLineEdit>("txtBellButton__AptID_ToCall")->text(), QString());
        f.Paste(f.find<QLineEdit>("txtHomeScreenRow2_Text"), QStringLiteral("WELCOME"));
        QByteArray expected = next;
        // The expected image is the second keypad's image plus "WELCOME" and its NUL (8 bytes) at
        // row 2.
        expected.replace(Eeprom_OutdoorPanel__Pemo::ADDRESS_HOME_SCREEN_TEXT2, 8, QByteArray("WELCOME", 8));
        const QByteArray image(reinterpret_cast<const char *>(f.bench.edited()), next.size());
        // Any difference besides row 2 would mean the first keypad's bell state leaked into this
        // image.
        QCOMPARE(ModelImageCheck::Differences(image, expected), QString());
        QCOMPARE(f.Report(), QStringLiteral("1,1"));
        // The Apply button is enabled once the section is changed and valid.
        QVERIFY(f.bench.base.IsApplyChangesButtonEnabled());
    }

    // A key that is off stores the empty flat whatever box is typed in.
    void typingElsewhereKeepsAnOffKeyEmpty()
    {
        // Submodel 0 hides the bell, and the bell is off in the image.
        KeypadFixture f(2, 4, 0, 0);
        f.Load();
        f.Paste(f.find<QLineEdit>("txtHomeScreenRow2_Text"), QStringLiteral("WELCOME"));
        // Editing another field must not write anything into the off key's flat.
        QCOMPARE(f.edited->Get_BellButton_AptIdToCall(), QString());
        QCOMPARE(f.edited->Get_HomeScreenText2(), QStringLiteral("WELCOME"));
        QCOMPARE(f.Bytes(Eeprom_OutdoorPanel__Pemo::ADDRESS_HOME_SCREEN_TEXT2, 8), QByteArray("WELCOME", 8));
        // Only the edited row is highlighted. Row 1 keeps an empty style sheet.
        QCOMPARE(f.find<QLineEdit>("txtHomeScreenRow2_Text")->styleSheet(), QStringLiteral("QLineEdit:enabled { background-color: #f0a665; }"));
        QCOMPARE(f.find<QLineEdit>("txtHomeScreenRow1_Text")->styleSheet(), QString());
    }

    // The enter key cannot be switched on below 2.4.0.
    void enterKeyGuardedBelow24_data()
    {
        QTest::addColumn<int>("minor");
        // True where the click must be refused and the box left unchecked.
        QTest::addColumn<bool>("swallowed");
        QTest::newRow("2.3") << 3 << true;
        QTest::newRow("2.4") << 4 << false;
    }
    void enterKeyGuardedBelow24()
    {
        QFETCH(int, minor);
        QFETCH(bool, swallowed);
        KeypadFixture f(2, minor, 0);
        f.Load();
        QCheckBox *box = f.find<QCheckBox>("chkEnterButtonEnabled");
        // Runs the click and presses OK on any message box that appears, recording how many
        // appeared and the text of the box.
        const SeenMessageBox seen = answerMessageBoxes(
            [&] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2)); }, pressOk);
        // A refused click leaves the box unchecked and shows exactly one refusal box. An accepted
        // click shows none.
        QCOMPARE(box->isChecked(), !swallowed);
        QCOMPARE(seen.count, swallowed ? 1 : 0);
        if (swallowed)
            QCOMPARE(seen.text, FirmwareRefusal());
    }

    // The gate lets Space through: below 2.4.0 the enter key's box refuses it as it refuses a press,
    // stays off and hands over the stored flat as read; from 2.4.0 it switches the key off and writes.
    void spaceOnTheEnterKey_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("refused");
        QTest::newRow("2.3") << 3 << true;
        QTest::newRow("2.4") << 4 << false;
    }
    void spaceOnTheEnterKey()
    {
        QFETCH(int, minor);
        QFETCH(bool, refused);
        using Keypad = Eeprom_OutdoorPanel__Pemo;
        KeypadFixture f(2, minor, 0);
        // The same stored flat "3A" is used on both versions.
        f.edited->Set_EnterButton_AptIdToCall(QStringLiteral("3A"));
        f.Load();
        QCheckBox *box = f.find<QCheckBox>("chkEnterButtonEnabled");
        // Below 2.4 the box loads unchecked even though a flat is stored.
        QCOMPARE(box->isChecked(), !refused);
        // Toggles the box with the Space key instead of a mouse press.
        const SeenMessageBox seen = PanelTest::Nudged(box, PanelTest::Nudge::Space);
        QVERIFY(!box->isChecked());
        QVERIFY(!f.find<QLineEdit>("txtEnterButton__AptID_ToCall")->isVisible());
        // Compared against bench.image, the bytes the dialog was opened on.
        const QByteArray image(reinterpret_cast<const char *>(f.bench.edited()), f.bench.image.size());
        // When refused, the refusal box appears, no byte of the image changes, and Apply stays
        // disabled.
        if (refused) {
            QCOMPARE(seen.texts, QStringList{FirmwareRefusal()});
            QCOMPARE(ModelImageCheck::Differences(image, f.bench.image), QString());
            QVERIFY(!f.bench.base.IsApplyChangesButtonEnabled());
            return;
        }
        QCOMPARE(seen.count, 0);
        // When accepted, Space switches the key off, and the flat is stored empty.
        QCOMPARE(f.edited->Get_EnterButton_AptIdToCall(), QString());
        const ModelImageCheck::Field flat{Keypad::ADDRESS_ENTER_BUTTON_APARTMENT, 8};
        // Only the enter flat's 8 bytes may differ from the opened image.
        QCOMPARE(ModelImageCheck::DifferencesOutside(image, f.bench.image, {flat}), QString());
        QCOMPARE(f.Report(), QStringLiteral("1,1"));
        QVERIFY(f.bench.base.IsApplyChangesButtonEnabled());
    }

    // "Defaults": row texts by display language and submodel, sizes MEDIUM, SMALL, SMALL.
    void defaultsByLanguageAndSubmodel_data()
    {
        // Raw value written to the device language byte.
        QTest::addColumn<uint8_t>("language");
        QTest::addColumn<uint8_t>("submodel");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row2");
        // Language 9 is unknown here and falls back to the first pair of row texts listed.
        // Trailing spaces are part of the stored text.
        QTest::newRow("unknown language 9, submodel 1") << uint8_t(9) << uint8_t(1) << "ENTER FLAT NR.  "
                                                        << "<> TO SEARCH    ";
        // Submodel 0 gives an empty row 2 default.
        QTest::newRow("Norwegian, submodel 0") << uint8_t(5) << uint8_t(0) << "TAST LEIL.NR." << "";
        QTest::newRow("Italian, submodel 1") << uint8_t(1) << uint8_t(1) << "DIGITA N. APP.  " << "<> PER CERCARE  ";
        QTest::newRow("Portuguese, submodel 1") << uint8_t(6) << uint8_t(1) << "MARQUE N.HABIT. "
                                                << "<> OU PROCURE   ";
    }
    void defaultsByLanguageAndSubmodel()
    {
        QFETCH(uint8_t, language);
        QFETCH(uint8_t, submodel);
        QFETCH(QString, row1);
        QFETCH(QString, row2);
        KeypadFixture f(2, 4, 0, submodel);
        // Written as a raw byte, so codes the dialog may not list can also be tested.
        f.edited->Set_ByteOnEEPROM(Eeprom_OutdoorPanel__Pemo::ADDRESS_DEVICE_LANGUAGE, language);
        // Row 3 text and the sizes start away from their defaults (row 1 and 2 sizes swapped), so
        // the restore has something to change.
        f.edited->Set_HomeScreenText3(QStringLiteral("OLD"));
        f.edited->Set_HomeScreenText1_Size(0);
        f.edited->Set_HomeScreenText2_Size(1);
        f.Load();
        // Restore sets the texts from language and submodel, clears row 3, and sets the sizes to
        // 1, 0, 0, which show as MEDIUM, SMALL, SMALL.
        QTest::mouseClick(f.find<QPushButton>("btnRestoreHomeScreen_DefaultValues"), Qt::LeftButton);
        QCOMPARE(f.edited->Get_HomeScreenText1(), row1);
        QCOMPARE(f.edited->Get_HomeScreenText2(), row2);
        QCOMPARE(f.edited->Get_HomeScreenText3(), QString());
        QCOMPARE(f.edited->Get_HomeScreenText1_Size(), uint8_t(1));
        QCOMPARE(f.edited->Get_HomeScreenText2_Size(), uint8_t(0));
        QCOMPARE(f.edited->Get_HomeScreenText3_Size(), uint8_t(0));
        // Row 1 text is stored NUL-terminated, for example 16 characters plus a NUL.
        QCOMPARE(f.Bytes(Eeprom_OutdoorPanel__Pemo::ADDRESS_HOME_SCREEN_TEXT1, row1.size() + 1),
                 row1.toLatin1() + QByteArray(1, '\0'));
        // Row 1's size went from 0 to 1, so its list is highlighted.
        QCOMPARE(f.find<QComboBox>("cmbHomeScreenRow1_TextSize")->styleSheet(), QStringLiteral("QComboBox:enabled { background-color: #f0a665; }"));
                QCOMPARE(f.Report(), QStringLiteral("1,1"));
    }

    // A size byte no item stands for leaves its list without a selection that names it, and stays
    // through another row's size.
    void unlistedFontSizeNamedAndKept()
    {
        // Size 5 matches no list item.
        KeypadFixture f(2, 4, 0);
        f.edited->Set_HomeScreenText2_Size(5);
        f.Load();
        auto *size = f.find<QComboBox>("cmbHomeScreenRow2_TextSize");
        // With no matching item the list selects nothing and names the raw value in its
        // placeholder instead.
        QCOMPARE(size->currentIndex(), -1);
        QCOMPARE(size->placeholderText(), QStringLiteral("Value 5"));
        // Changing another row's size must leave row 2's raw byte 5 in place.
        f.find<QComboBox>("cmbHomeScreenRow3_TextSize")->setCurrentIndex(1);
        QCOMPARE(f.Bytes(Eeprom_OutdoorPanel__Pemo::ADDRESS_HOME_SCREEN_TEXT2_SIZE, 1), QByteArray(1, '\5'));
        // Row 2 did not change, so it gets no highlight, and its unlisted size does not make the
        // section invalid.
        QCOMPARE(size->styleSheet(), QString());
        QCOMPARE(f.Report(), QStringLiteral("1,1"));
    }

    // Changing only a size byte marks that one list and the section as changed. Reverting it
    // clears both.
    void fontSizeAloneMarksItsList()
    {
        KeypadFixture f(2, 4, 0);
        f.Load();
        f.find<QComboBox>("cmbHomeScreenRow3_TextSize")->setCurrentIndex(1);
        // Item 1 is stored as byte 1.
        QCOMPARE(f.Bytes(Eeprom_OutdoorPanel__Pemo::ADDRESS_HOME_SCREEN_TEXT3_SIZE, 1), QByteArray(1, '\1'));
        QCOMPARE(f.find<QComboBox>("cmbHomeScreenRow3_TextSize")->styleSheet(), QStringLiteral("QComboBox:enabled { background-color: #f0a665; }"));
        QCOMPARE(f.find<QComboBox>("cmbHomeScreenRow1_TextSize")->styleSheet(), QString());
        QCOMPARE(f.Report(), QStringLiteral("1,1"));
        // Setting the list back to its loaded item returns the section to unchanged ("0,1") and
        // removes the highlight.
        f.find<QComboBox>("cmbHomeScreenRow3_TextSize")->setCurrentIndex(0);
        QCOMPARE(f.Report(), QStringLiteral("0,1"));
        QCOMPARE(f.find<QComboBox>("cmbHomeScreenRow3_TextSize")->styleSheet(), QString());
        f.find<QComboBox>("cmbHomeScreenRow2_TextSize")->setCurrentIndex(1);
        // Runs the dialog's write-result handler for the shown id, answering any message box it
        // raises with OK.
        answerMessageBoxes([&] { f.bench.dialog->OnWrite_EepromAndFiles_Esit(PemoDialogTest::ShownId, true); }, pressOk);
        // After that write, the highlight on row 2's size list is cleared.
        QCOMPARE(f.find<QComboBox>("cmbHomeScreenRow2_TextSize")->styleSheet(), QString());
    }

};

// Q_OBJECT is declared in a .cpp file, so the moc output for this file must be included at its
// end.
CORDANE_TEST_MAIN(tst_pemo_keypad_controls)
#include "tst_pemo_keypad_controls.moc"
