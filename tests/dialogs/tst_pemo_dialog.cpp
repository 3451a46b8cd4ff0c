/*
 * Checks the Pemo keypad options dialog through PemoBench: the built form's widgets, pages and
 * limits, tab gating by firmware and Wiegand, table files read on demand per tab, the width set by
 * the cascade panel, Apply tracking over image bytes, write results and the SIP call kept for a
 * flat. A test opens the bench with a KeypadImage for a given firmware, switches tabs with choose,
 * which returns the message box seen, and plays the engine with answer for each requested file.
 * Table files are built by TableFile from fixed-size rows: 172 bytes a flat, 48 a SIP entry, 68 a
 * cascade entry, 44 a user, 32 a code.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "../panels/panel_test_support.h"
#include "eeprom__section_sip_settings.h"
#include "pemo_dialog_bench.h"

#include <mutex>
#include "TestRegistry.h"

using namespace PemoDialogTest;
using TablePanelTest::TableFile;

namespace {

// The form's width, which the dialog keeps on every tab while no cascade panel shows.
constexpr int DesignedWidth = 851;
// These names are the file argument of ReadFileFromDevice and the keys of the dialog's file
// manager, so Requests and Get_File_Copy compare against them.
const QString Users = QStringLiteral("users_table");
const QString Codes = QStringLiteral("access_codes_table");
const QString Flats = QStringLiteral("apartments_table");
const QString Sip = QStringLiteral("sip_address_book_table");
const QString Cascades = QStringLiteral("cascade_settings_table");
// Message a tab gives when the device's firmware is too old for it; tabGates expects it word for
// word.
const QString FirmwareText = QStringLiteral(
    "The device current firmware version does not support this feature, please update to the latest firmware");

// Builds one 172-byte flat record: the number from offset 0 (it must fit in the 8 bytes before the
// name), the name from offset 8, bytes 40 and 41 set to 1, the device id as a 16-bit value at 44
// and the IP 192.168.1.ipTail at 46. Example: FlatRow("101", "Rossi", 300, 30) gives device 300 at
// 192.168.1.30.
QByteArray FlatRow(const QByteArray &number, const QByteArray &name, quint16 deviceId, uchar ipTail)
{
    QByteArray row(172, '\0');
    row.replace(0, number.size(), number);
    row.replace(8, name.size(), name);
    row[40] = 1;
    row[41] = 1;
    TablePanelTest::PutU16(row, 44, deviceId);
    const char ip[4] = {char(192), char(168), 1, char(ipTail)};
    row.replace(46, 4, QByteArray(ip, 4));
    return row;
}

// Argument 1 of each ReadFileFromDevice emission is the file name; the other arguments are checked
// where needed.
QStringList Requests(const QSignalSpy &spy)
{
    QStringList names;
    for (const QList<QVariant> &request : spy)
        names << request.at(1).toString();
    return names;
}

} // namespace

class tst_pemo_dialog : public QObject
{
    Q_OBJECT

private slots:
    // The form: names, classes, parents and texts the dialog and the installer reach.
    void formWidgets_data()
    {
        // Each row gives a widget's name, its exact class name, its parent's object name and the
        // text expected. The text is compared only for labels, buttons (their text) and group
        // boxes (their title), so an empty text on a plain widget or line edit checks nothing.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("text");
        const struct { const char *name, *kind, *parent, *text; } rows[] = {
            {"groupBellButton", "QGroupBox", "tab", "BELL BUTTON"},
            {"chkBellButtonEnabled", "QCheckBox", "groupBellButton", "Enable"},
            {"lblBellButtonCallApt_ID", "QLabel", "groupBellButton", "Call Apt. No:"},
            {"txtBellButton__AptID_ToCall", "QLineEdit", "groupBellButton", ""},
            {"groupBox", "QGroupBox", "tab", "HOME SCREEN"},
            {"lblBellButtonCallApt_ID_4", "QLabel", "groupBox", "Row 1:"},
            {"lblBellButtonCallApt_ID_8", "QLabel", "groupBox", "Row 3:"},
            {"btnRestoreHomeScreen_DefaultValues", "QPushButton", "groupBox", "Defaults"},
            {"groupEnterButton", "QGroupBox", "tab", "ENTER BUTTON"},
            {"lblEnterButtonCallApt_ID", "QLabel", "groupEnterButton", "Call Apt. No:"},
            {"widgetWiegandSettings", "QWidget", "tab", ""},
            {"widgetApartmentsSettings", "QWidget", "tab_2", ""},
            {"widgetAccessCodesSettings", "QWidget", "tab_3", ""},
            {"widgetUsersSettings", "QWidget", "tab_7", ""},
            {"widgetRfidSettings", "QWidget", "tab_8", ""},
            {"widgetOutputsSettings", "QWidget", "OUTPUTS", ""},
            {"widgetRtspServerSettings", "QWidget", "tab_9", ""},
            {"groupMQTT", "QGroupBox", "tab_5", "MQTT Client"},
            {"lblMqttBrokerIpWarnings", "QLabel", "groupMQTT", "IP NOT VALID"},
            {"widgetIN2_StatusChangedToOn_StandbyState_Action_Settings", "QWidget",
             "groupBox_IN2_StatusChangedToOn_StandbyState_Action_Settings", ""},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << row.name << row.kind << row.parent << row.text;
    }
    void formWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QString, text);
        PemoBench bench;
        // Without EnsureBuilt the dialog holds no widgets, since its form is built only on first
        // use.
        bench.dialog->EnsureBuilt();
        // Panels have children of the same names: the form's widget is the one under its parent.
        QWidget *widget = nullptr;
        // Several panels hold children of the same name; the last candidate whose direct parent
        // has the expected name wins, and none found fails with the name printed.
        for (QWidget *candidate : bench.dialog->findChildren<QWidget *>(name))
            if (candidate->parentWidget()->objectName() == parent)
                widget = candidate;
        QVERIFY2(widget, qPrintable(name));
        // className is compared exactly, so a subclass of the expected class fails.
        QCOMPARE(QString(widget->metaObject()->className()), kind);
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), text);
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            QCOMPARE(group->title(), text);
    }

    void formPagesAndLimits()
    {
        PemoBench bench;
        bench.dialog->EnsureBuilt();
        QStringList titles;
        // These ten pages fix the tab indices the other tests use: 1 BUTTONS, 2 INPUTS, 4 USERS, 5
        // RFID, 6 CODES, 7 SIP, 8 RTSP.
        for (int page = 0; page < bench.tabs()->count(); ++page)
            titles << bench.tabs()->tabText(page);
        QCOMPARE(titles, (QStringList{"GENERAL", "BUTTONS", "INPUTS", "OUTPUTS", "USERS", "RFID", "CODES", "SIP",
                                      "RTSP\nHTTP", "ADV."}));
        QCOMPARE(bench.dialog->windowTitle(), QStringLiteral("Outdoor Panel Settings"));
        // 851 is the same DesignedWidth that the BUTTONS tests expect while no cascade panel
        // shows.
        QCOMPARE(bench.dialog->size(), QSize(851, 731));
        QCOMPARE(bench.find<QTabWidget>("tabWidgetInputsSettings")->currentIndex(), 1);
        auto *size = bench.find<QComboBox>("cmbHomeScreenRow2_TextSize");
        QCOMPARE(size->count(), 2);
        QCOMPARE(size->itemText(0), QStringLiteral("SMALL"));
        QCOMPARE(size->itemText(1), QStringLiteral("MEDIUM"));
        QCOMPARE(bench.find<QLineEdit>("txtHomeScreenRow1_Text")->maxLength(), 31);
        QCOMPARE(bench.find<QLineEdit>("txtMqttDeviceTopic")->maxLength(), 16);
        QVERIFY(bench.find<QGroupBox>("groupMQTT")->isHidden());
        QVERIFY(bench.find<QWidget>("widgetApartmentsSettings")->findChild<QWidget *>("tableApartments"));
        // Each of these placeholders must hold exactly one item, the panel the dialog places in
        // it.
        QVERIFY(bench.find<QWidget>("widgetAccessCodesSettings")->layout()->count() == 1);
        QVERIFY(bench.find<QWidget>("widgetWiegandSettings")->layout()->count() == 1);
        QVERIFY(bench.dialog->styleSheet().contains("QLabel#lblEnterButtonCallApt_ID__Warnings"));
    }

    void escapeKeepsTheDialogOpen()
    {
        PemoBench bench;
        bench.open(KeypadImage(2, 4, 0));
        QVERIFY(bench.dialog->isVisible());
        QTest::keyClick(bench.dialog.get(), Qt::Key_Escape);
        QVERIFY(bench.dialog->isVisible());
    }

    // Tabs gated by firmware and by the Wiegand output.
    void tabGates_data()
    {
        // Firmware is given as three numbers. A tab either opens (shown equals tab, no message) or
        // is refused back to GENERAL with the message. Boundaries: INPUTS needs 2.4.0, SIP 2.1.2
        // and RTSP 2.2.0; Wiegand blocks RFID and CODES on 2.4, but not CODES on 2.3.
        QTest::addColumn<QList<int>>("firmware");
        QTest::addColumn<bool>("wiegand");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("RFID with Wiegand on 2.4") << QList<int>{2, 4, 0} << true << 5 << 0
                                                  << "To edit these settings, please disable wiegand";
        QTest::newRow("CODES with Wiegand on 2.4") << QList<int>{2, 4, 0} << true << 6 << 0
                                                   << "To edit these settings, please disable wiegand";
        QTest::newRow("CODES with Wiegand on 2.3") << QList<int>{2, 3, 0} << true << 6 << 6 << "";
        QTest::newRow("INPUTS on 2.3.9") << QList<int>{2, 3, 9} << false << 2 << 0 << FirmwareText;
        QTest::newRow("INPUTS on 2.4.0") << QList<int>{2, 4, 0} << false << 2 << 2 << "";
        QTest::newRow("SIP on 2.1.1") << QList<int>{2, 1, 1} << false << 7 << 0 << FirmwareText;
        QTest::newRow("SIP on 2.1.2") << QList<int>{2, 1, 2} << false << 7 << 7 << "";
        QTest::newRow("RTSP on 2.1.9") << QList<int>{2, 1, 9} << false << 8 << 0 << FirmwareText;
        QTest::newRow("RTSP on 2.2.0") << QList<int>{2, 2, 0} << false << 8 << 8 << "";
    }
    void tabGates()
    {
        QFETCH(QList<int>, firmware);
        QFETCH(bool, wiegand);
        QFETCH(int, tab);
        QFETCH(int, shown);
        QFETCH(QString, message);
        PemoBench bench;
        QByteArray image = KeypadImage(firmware.at(0), firmware.at(1), firmware.at(2));
        // The Wiegand byte is written after KeypadImage, so only this byte differs between a row's
        // true and false variants.
        image[int(Eeprom_OutdoorPanel__Pemo::BASE_WIEGAND)] = wiegand ? 1 : 0;
        bench.open(image);
        const SeenMessageBox seen = bench.choose(tab);
        QCOMPARE(bench.tabs()->currentIndex(), shown);
        QCOMPARE(seen.text, message);
    }

    // BUTTONS: the three flat files, each asked for once, the cascade file from 2.2.0 only.
    void buttonsTabRequestsFlatFiles_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QStringList>("requested");
        QTest::newRow("2.2.0") << 2 << QStringList{Flats, Sip, Cascades};
        QTest::newRow("2.1.2") << 1 << QStringList{Flats, Sip};
    }
    void buttonsTabRequestsFlatFiles()
    {
        QFETCH(int, minor);
        QFETCH(QStringList, requested);
        PemoBench bench;
        // Minor 1 is opened as 2.1.2, new enough for SIP but below the 2.2.0 that brings the
        // cascade file, so its row expects two requests instead of three.
        bench.open(KeypadImage(2, minor, minor == 1 ? 2 : 0));
        QSignalSpy requests(bench.dialog.get(), &DoorPanelOptionsDialog::ReadFileFromDevice);
        bench.choose(1);
        QCOMPARE(Requests(requests), requested);
        // The first request's arguments 2 and 3 are fixed at true and 2 for every file read on
        // this tab.
        QCOMPARE(requests.at(0).at(2).toBool(), true);
        QCOMPARE(requests.at(0).at(3).value<unsigned char>(), uchar(2));
        QCOMPARE(bench.dialog->width(), DesignedWidth);
        auto *table = bench.dialog->findChild<QTableWidget *>("tableApartments");
        // The flat table stays disabled until every requested file has an answer; with the cascade
        // file asked for, two answers are not enough.
        QVERIFY(!table->isEnabled());
        bench.answer(Flats, TableFile({FlatRow("101", "Rossi", 300, 30)}, 172, 4));
        bench.answer(Sip, TableFile({}, 48, 4));
        if (requested.contains(Cascades)) {
            QVERIFY(!table->isEnabled());
            bench.answer(Cascades, TableFile({}, 68, 4));
        }
        QVERIFY(table->isEnabled());
        QCOMPARE(table->rowCount(), 1);
        // Leaving BUTTONS and returning asks for nothing new, because files already held are not
        // read again.
        bench.choose(0);
        bench.choose(1);
        QCOMPARE(Requests(requests), requested);
    }

    // The width follows the cascade box of the flat shown, on the BUTTONS tab only.
    void cascadeWidensTheButtonsTab()
    {
        PemoBench bench;
        bench.open(KeypadImage(2, 3, 0));
        bench.choose(1);
        QByteArray flat = FlatRow("101", "Rossi", 300, 30);
        flat[40] = 2;
        bench.answer(Flats, TableFile({flat}, 172, 4));
        bench.answer(Sip, TableFile({}, 48, 4));
        bench.answer(Cascades, TableFile({}, 68, 4));
        auto *table = bench.dialog->findChild<QTableWidget *>("tableApartments");
        QCOMPARE(bench.dialog->width(), DesignedWidth);
        // Checking column 3 of the flat counts as an edit and widens the dialog. Leaving for
        // GENERAL narrows it to NarrowWidth, and coming back widens it again, since the width
        // follows the flat shown on BUTTONS only.
        table->item(0, 3)->setCheckState(Qt::Checked);
        QCOMPARE(bench.dialog->width(), form_change_device_options_pdc_pemo::WindowWidthWithCascadePanel);
        QVERIFY(bench.base.IsApplyChangesButtonEnabled());
        bench.choose(0);
        QCOMPARE(bench.dialog->width(), bench.dialog->NarrowWidth());
        bench.choose(1);
        QCOMPARE(bench.dialog->width(), form_change_device_options_pdc_pemo::WindowWidthWithCascadePanel);
    }

    // USERS asks for users, codes and flats; CODES asks the empty-users question once both are held.
    void usersAndCodesTabs_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("landed");
        // Yes lands on USERS (4) so a user can be created; No falls back to GENERAL (0).
        QTest::newRow("Yes") << int(QMessageBox::Yes) << 4;
        QTest::newRow("No") << int(QMessageBox::No) << 0;
    }
    void usersAndCodesTabs()
    {
        QFETCH(int, answer);
        QFETCH(int, landed);
        PemoBench bench;
        bench.open(KeypadImage(2, 3, 0));
        QSignalSpy requests(bench.dialog.get(), &DoorPanelOptionsDialog::ReadFileFromDevice);
        bench.choose(4);
        // Choosing USERS asks for users, codes and flats in that order; only users and codes are
        // answered, both with empty tables.
        QCOMPARE(Requests(requests), (QStringList{Users, Codes, Flats}));
        bench.answer(Users, TableFile({}, 44, 4));
        bench.answer(Codes, TableFile({}, 32, 4));
        // CODES with an empty users table asks once, and the button in the row decides where it
        // lands.
        const SeenMessageBox seen = bench.choose(6, QMessageBox::StandardButton(answer));
        // Held files are not asked for again (USERS, after Yes, asks for the flats still missing).
        QCOMPARE(Requests(requests).mid(3), landed == 4 ? QStringList{Flats} : QStringList{});
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text,
                 QStringLiteral("The Users Table is empty (at least one user is required) do you want to create a new one?"));
        QCOMPARE(bench.tabs()->currentIndex(), landed);
    }

    void failedReadReturnsToGeneral()
    {
        PemoBench bench;
        bench.open(KeypadImage(2, 3, 0));
        bench.choose(1);
        // The third argument false makes this a failed read; the box names the file, uses the
        // critical icon and the dialog goes back to GENERAL.
        const SeenMessageBox seen = answerMessageBoxes([&] { bench.answer(Sip, QByteArray(), false); }, pressOk);
        QCOMPARE(seen.text, QStringLiteral("Error Reading Settings (sip_address_book_table)"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(bench.tabs()->currentIndex(), 0);
    }

    void secondAnswerKeepsTheHeldFile()
    {
        PemoBench bench;
        // Firmware 2.1.5 is below 2.2.0, so flats and SIP complete the page, and the second flats
        // answer, with flat 8, must leave the held local copy holding flat 7.
        bench.open(KeypadImage(2, 1, 5));
        bench.choose(1);
        const QByteArray first = TableFile({FlatRow("7", "Uno", 300, 30)}, 172, 2);
        bench.answer(Flats, first);
        bench.answer(Sip, TableFile({}, 48, 2));
        bench.answer(Flats, TableFile({FlatRow("8", "Due", 300, 30)}, 172, 2));
        QByteArray local;
        QByteArray remote;
        bench.dialog->FileManager()->Get_File_Copy(Flats, true, false, local, remote);
        QCOMPARE(local, first);
    }

    // Offline the file pages are loaded at once from the registry's files and nothing is read.
    void offlineLoadsTheFilePagesAtOnce()
    {
        PemoBench bench(true);
        {
            // The files are added under the registry's own lock before the dialog opens, so the
            // first load already finds all five.
            std::lock_guard<std::recursive_mutex> lock(bench.registry.GetMutex());
            QueltDevice_FileManager *files = bench.registry.GetDeviceParameter_OfflineMode_FileManager(PemoDialogTest::ShownId);
            files->Add_File(Users, TableFile({TablePanelTest::UserRow(1, "Anna")}, 44, 4));
            files->Add_File(Codes, TableFile({TablePanelTest::CodeRow("2580", 1)}, 32, 4));
            files->Add_File(Flats, TableFile({FlatRow("101", "Rossi", 300, 30)}, 172, 4));
            files->Add_File(Sip, TableFile({}, 48, 4));
            files->Add_File(Cascades, TableFile({}, 68, 4));
        }
        QSignalSpy requests(bench.dialog.get(), &DoorPanelOptionsDialog::ReadFileFromDevice);
        bench.open(KeypadImage(2, 3, 0));
        // Visiting BUTTONS, USERS, CODES and back to GENERAL must read nothing, since the tables
        // come from the stored files.
        for (int tab : {1, 4, 6, 0})
            bench.choose(tab);
        QCOMPARE(Requests(requests), QStringList{});
        QCOMPARE(bench.dialog->findChild<QTableWidget *>("tableApartments")->rowCount(), 1);
        QCOMPARE(bench.dialog->findChild<QTableWidget *>("tableAccessCodes")->rowCount(), 1);
        auto *flats = bench.dialog->findChild<QTableWidget *>("tableApartments");
        flats->item(0, 1)->setText("Neri");
        // An edit to a table loaded offline feeds Apply the same way as an edit to a file that was
        // read.
        QVERIFY(bench.base.IsApplyChangesButtonEnabled());
    }

    // The keypad's own controls feed the Apply rule.
    void keypadEditsDriveApply()
    {
        PemoBench bench;
        bench.open(KeypadImage(2, 4, 0));
        QVERIFY(!bench.base.IsApplyChangesButtonEnabled());
        // edited() exposes the working image, so the combo's index 1 must appear as the byte 1 at
        // the row 2 size address.
        bench.find<QComboBox>("cmbHomeScreenRow2_TextSize")->setCurrentIndex(1);
        QVERIFY(bench.base.IsApplyChangesButtonEnabled());
        QCOMPARE(bench.edited()[Eeprom_OutdoorPanel__Pemo::ADDRESS_HOME_SCREEN_TEXT2_SIZE], uchar(1));
        auto *bell = bench.find<QCheckBox>("chkBellButtonEnabled");
        // The click lands 5 pixels from the left, on the check box indicator. Enabling the bell
        // with no apartment number shows the warning, and the invalid field turns Apply off
        // despite the edit.
        QTest::mouseClick(bell, Qt::LeftButton, {}, QPoint(5, bell->height() / 2));
        QCOMPARE(bench.find<QLabel>("lblBellButtonCallApt_ID__Warnings")->text(), QStringLiteral("Apt No. cannot be blank"));
        QVERIFY(!bench.base.IsApplyChangesButtonEnabled());
        QTest::keyClicks(bench.find<QLineEdit>("txtBellButton__AptID_ToCall"), "12");
        QVERIFY(bench.base.IsApplyChangesButtonEnabled());
        // Typing "12" stores the text with its terminating zero in three bytes at the bell
        // apartment address.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bench.edited())
                                + Eeprom_OutdoorPanel__Pemo::ADDRESS_BELL_BUTTON_APARTMENT, 3),
                 QByteArray("12\0", 3));
    }

    void defaultsFollowTheDisplayLanguage()
    {
        PemoBench bench;
        QByteArray image = KeypadImage(2, 4, 0, 0);
        // The language byte is set to 5 before opening; the Defaults button then fills row 1 with
        // that language's text and size, hides nothing new and counts as an edit.
        image[int(Eeprom_OutdoorPanel__Pemo::ADDRESS_DEVICE_LANGUAGE)] = 5;
        bench.open(image);
        QTest::mouseClick(bench.find<QPushButton>("btnRestoreHomeScreen_DefaultValues"), Qt::LeftButton);
        QCOMPARE(bench.find<QLineEdit>("txtHomeScreenRow1_Text")->text(), QStringLiteral("TAST LEIL.NR."));
        QCOMPARE(bench.find<QComboBox>("cmbHomeScreenRow1_TextSize")->currentIndex(), 1);
        QVERIFY(bench.find<QGroupBox>("groupBellButton")->isHidden());
        QVERIFY(bench.base.IsApplyChangesButtonEnabled());
    }

    // After a successful write: a flat number beginning with 0 brings the note, once.
    void writeResultNotesLeadingZero_data()
    {
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<int>("notes");
        QTest::newRow("leading zero") << QByteArray("0123") << 1;
        QTest::newRow("no leading zero") << QByteArray("123") << 0;
    }
    void writeResultNotesLeadingZero()
    {
        QFETCH(QByteArray, number);
        QFETCH(int, notes);
        PemoBench bench;
        bench.open(KeypadImage(2, 3, 0));
        bench.choose(1);
        bench.answer(Flats, TableFile({FlatRow(number, "Rossi", 300, 30)}, 172, 4));
        bench.answer(Sip, TableFile({}, 48, 4));
        bench.answer(Cascades, TableFile({}, 68, 4));
        // Editing the row 3 size paints that combo; a successful write then clears the paint and
        // Apply, and the leading-zero note appears exactly notes times among the texts shown.
        bench.find<QComboBox>("cmbHomeScreenRow3_TextSize")->setCurrentIndex(1);
        QCOMPARE(bench.find<QComboBox>("cmbHomeScreenRow3_TextSize")->styleSheet().isEmpty(), false);
        const SeenMessageBox seen =
            answerMessageBoxes([&] { bench.dialog->OnWrite_EepromAndFiles_Esit(PemoDialogTest::ShownId, true); }, pressOk);
        QCOMPARE(seen.texts.filter("Some apartment numbers begin with 0").size(), notes);
        QCOMPARE(bench.find<QComboBox>("cmbHomeScreenRow3_TextSize")->styleSheet(), QString());
        QVERIFY(!bench.base.IsApplyChangesButtonEnabled());
    }

    // A flat's SIP call written to the device is the one a later refusal of its target keeps: the
    // SIP row as written, Apply off. A new flat's draft keeps the call typed for it. Steps: "type X"
    // the target, "written" the device took Apply, "flat N" pressed, "create" a new flat started.
    void writtenSipCallIsWhatARefusalKeeps_data()
    {
        // Each row lists steps and the end state: the target field's text, whether its warning
        // shows, Apply and the second SIP row of the file's local copy. Without a write, emptying
        // the target keeps the original "201"; after a write the kept row is "2019", padded to 48
        // bytes.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("applyEnabled");
        QTest::addColumn<QByteArray>("row");
        const QByteArray written = TablePanelTest::Padded("2019", 48);
        QTest::newRow("emptied, nothing written")
            << QStringList{"type 2019", "type "} << QString() << true << false << TablePanelTest::Padded("201", 48);
        QTest::newRow("written, then emptied")
            << QStringList{"type 2019", "written", "type "} << QString() << true << false << written;
        QTest::newRow("written, then emptied, another flat shown")
            << QStringList{"type 2019", "written", "type ", "flat 0", "flat 1"} << QStringLiteral("2019") << false
            << false << written;
        QTest::newRow("written, then typed again as written")
            << QStringList{"type 2019", "written", "type 201", "type 2019"} << QStringLiteral("2019") << false
            << false << written;
        QTest::newRow("a new flat's call typed, then a write")
            << QStringList{"type 2019", "create", "type 3001", "written"} << QStringLiteral("3001") << false << false
            << written;
    }
    void writtenSipCallIsWhatARefusalKeeps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(bool, warned);
        QFETCH(bool, applyEnabled);
        QFETCH(QByteArray, row);
        PemoBench bench;
        QByteArray image = KeypadImage(2, 5, 0);
        // Turning the SIP client on in the image at BASE_SIP makes the flat's SIP target a field
        // the dialog checks.
        eeprom__section_sip_settings(reinterpret_cast<unsigned char *>(image.data()), uint32_t(image.size()),
                                     Eeprom_OutdoorPanel__Pemo::BASE_SIP)
            .Set_SipSettings__ClientIsEnabled(true);
        bench.open(image);
        bench.choose(1);
        bench.answer(Flats, TableFile({FlatRow("101", "Rossi", 300, 30), FlatRow("102", "Neri", 300, 30)}, 172, 4));
        bench.answer(Sip, TableFile({TablePanelTest::Padded("200", 48), TablePanelTest::Padded("201", 48)}, 48, 4));
        bench.answer(Cascades, TableFile({}, 68, 4));
        auto *table = bench.find<QTableWidget>("tableApartments");
        auto *target = bench.find<QLineEdit>("txtSip_IdOrIp_ToCall");
        // Row 1 is flat 102, whose SIP call is the second SIP row, "201".
        TablePanelTest::PressRow(table, 1);
        QCOMPARE(target->text(), QStringLiteral("201"));
        for (const QString &step : steps) {
            // The argument is everything after the first space, so the step "type " types an empty
            // text and clears the field.
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("type ")))
                PanelTest::TypeText(target, argument);
            else if (step.startsWith(QLatin1String("flat ")))
                TablePanelTest::PressRow(table, argument.toInt());
            else if (step == QLatin1String("create"))
                QTest::mouseClick(bench.find<QPushButton>("btnCreateNewApartment"), Qt::LeftButton);
            else
                answerMessageBoxes([&] { bench.dialog->OnWrite_EepromAndFiles_Esit(ShownId, true); }, pressOk);
        }
        QCOMPARE(target->text(), shown);
        QCOMPARE(bench.find<QLabel>("lblSip_IdOrIp_ToCall__Warnings")->isVisible(), warned);
        QCOMPARE(bench.base.IsApplyChangesButtonEnabled(), applyEnabled);
        QByteArray local;
        QByteArray remote;
        bench.dialog->FileManager()->Get_File_Copy(Sip, true, false, local, remote);
        // Compares the 48 bytes at offset 160 + 48 of the local SIP file as spaced hex, so a
        // mismatch is printed byte by byte.
        QCOMPARE(local.mid(160 + 48, 48).toHex(' '), row.toHex(' '));
    }
};

CORDANE_TEST_MAIN(tst_pemo_dialog)
#include "tst_pemo_dialog.moc"
