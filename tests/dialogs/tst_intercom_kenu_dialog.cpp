/*
 * Drives the Kenu intercom options dialog through a bench. KenuImage builds a device image for a
 * chosen firmware version, with two named outputs and fixed list values, and lets a setup function
 * alter it. KenuDialogBench creates the dialog over that image, show() runs the load, and answer()
 * hands back a file the dialog asked the device for, so answers only make sense after show(). The
 * tests check which files the load requests, the firmware gate on the thermostat page, and how the
 * thermostat address books follow output renames and missing files. They also check how lists show
 * stored values and what the handed-back image holds, plus the admin password rule.
 */
#include <QtTest>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "../app/messagebox_watcher.h"
#include "Eeprom_Intercom_Kenu.h"
#include "options_dialog_bench.h"
#include "form_change_device_options_intercom_kenu.h"
#include "widget_address_book.h"
#include "widget_device_output_settings.h"
#include "widget_options_base.h"
#include "TestRegistry.h"

namespace {

// File names exactly as the dialog requests them from the device, compared against the recorded
// reads.
const QString HeatBook = QStringLiteral("address_book__thermostat_heat");
const QString ColdBook = QStringLiteral("address_book__thermostat_cold");
const QString IntercomsBook = QStringLiteral("address_book__intercoms");
// Message expected when the dialog refuses a page the firmware does not support.
const QString FirmwareGate = QStringLiteral("To edit this setting please update the firmware on the device to the "
                                            "latest version (This feature is not available with the current firmware)");

using KenuSetup = std::function<void(Eeprom_Intercom_Kenu &)>;

// A Kenu's image with named outputs and plain values, its setup run over it before the load.
QByteArray KenuImage(int minor, int patch, const KenuSetup &setup = nullptr)
{
    // The Eeprom_Intercom_Kenu object is freed when the function returns. Only a copy of its image
    // bytes leaves the function.
    auto kenu = std::make_unique<Eeprom_Intercom_Kenu>();
    // The firmware version is 1.minor.patch, as the test row names such as "1.4.0" read it. Device
    // type 24 matches what KenuDialogBench passes to the bench.
    const QByteArray base = OptionsDialogBench::Image(Eeprom_Intercom_Kenu::EEPROM_SIZE, 24, 1, minor, patch);
    kenu->Load_EepromImage(reinterpret_cast<const unsigned char *>(base.constData()));
    unsigned char *image = kenu->Get_EepromImagePointer();
    const char *names[] = {"Gate", "Door"};
    // Copies exactly the four letters of "Gate" and "Door", six bytes past each output's base. No
    // terminator is written, so the byte after each name stays as the base image has it.
    for (int output = 0; output < 2; ++output) {
        const uint32_t at = (output == 0 ? Eeprom_VideoIntercom::BASE_OUTPUT1 : Eeprom_VideoIntercom::BASE_OUTPUT2) + 6;
        std::copy(names[output], names[output] + 4, image + at);
    }
    // Values the list tests compare against. A setup runs afterwards, so it overrides any of them.
    kenu->Set_NumberOfRings(4);
    kenu->Set_RingMelodyIndex(2);
    kenu->Set_DeviceLanguageIdx(1);
    kenu->Set_UiStyle(1);
    kenu->Set_PrivacyModeTime(7200);
    kenu->Set_AdminPassword(QStringLiteral("2468"));
    // A null setup, the default, leaves the image as built above.
    if (setup)
        setup(*kenu);
    return PanelTest::Bytes(image, Eeprom_Intercom_Kenu::EEPROM_SIZE);
}

struct KenuDialogBench : OptionsDialogBench::Bench<form_change_device_options_intercom_kenu>
{
    // The offline flag is passed to the bench; the offline test pairs it with a file stored in the
    // device's offline file manager.
    explicit KenuDialogBench(const QByteArray &image, bool offline = false) : Bench(24, image, offline) {}
    void show()
    {
        // Runs the dialog's load over the image, as the application does when it opens the form.
        // Calling it a second time starts a new load over the same image.
        dialog->OnShow_Intercom_Kenu_OptionsForm(OptionsDialogBench::DeviceId, ip, QStringLiteral("192.168.1.100"),
                                                 PanelTest::Raw(image));
    }
    // Argument 1 of each recorded read is the file name, so this lists the names in the order they
    // were requested.
    QStringList requested() const
    {
        QStringList names;
        for (const QList<QVariant> &read : *reads)
            names << read.at(1).toString();
        return names;
    }
    // Always reports a successful read. A failed read is sent through OnFileReadedFromDevice
    // directly.
    void answer(const QString &name, const QByteArray &contents)
    {
        dialog->OnFileReadedFromDevice(OptionsDialogBench::DeviceId, name, true, contents);
    }
    // Returns the held rows of a file, or an empty array when Get_FileTable reports a nonzero
    // status, for example when the file is not held at all.
    QByteArray localRows(const QString &name)
    {
        unsigned char *local = nullptr;
        quint32 size = 0;
        if (Files()->Get_FileTable(name, true, false, &local, nullptr, &size) != 0)
            return QByteArray();
        return QByteArray(reinterpret_cast<const char *>(local), int(size));
    }
    // Makes the bench's protected lookups callable from the tests.
    template <typename T> T *child(const char *name) { return Child<T>(name); }
    QTabWidget *tabs() { return Tabs(); }
};

QByteArray ThermostatBook()
{
    // The two local output rows carry the same names the image gives OUT1 and OUT2, so a fresh
    // load finds nothing to rename.
    return BookTest::BookFile({BookTest::LocalOutputRow(1, "Gate"), BookTest::LocalOutputRow(2, "Door")}, 4);
}

} // namespace

// Lets std::function setups travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(KenuSetup)

// The Kenu dialog: its thermostat books behind firmware 1.4 and their local outputs following the
// output names, the books read when their page opens, and its own lists.
class TestIntercomKenuDialog : public QObject
{
    Q_OBJECT

private slots:
    // The thermostat books start at firmware 1.4.0. Version 1.3.9 lies just below that boundary,
    // and 1.4.3 shows that later patches pass as well.
    void thermostatGate_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("supported");
        QTest::newRow("1.3.9") << 3 << 9 << false;
        QTest::newRow("1.4.0") << 4 << 0 << true;
        QTest::newRow("1.4.3") << 4 << 3 << true;
    }
    void thermostatGate()
    {
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, supported);
        KenuDialogBench bench(KenuImage(minor, patch));
        bench.show();
        // Supported firmware asks for two more files at the load, the heat and cold books, which
        // makes 14 requests instead of 12.
        QCOMPARE(bench.requested().size(), supported ? 14 : 12);
        QCOMPARE(bench.requested().contains(HeatBook), supported);
        QCOMPARE(bench.requested().contains(ColdBook), supported);
        // A refused page leaves the page shown before.
        answerMessageBoxes([&] { bench.tabs()->setCurrentIndex(1); }, pressOk);
        // Page 6 is the thermostat page. On old firmware the gate shows one message box and the
        // tab stays at 1.
        const SeenMessageBox seen = answerMessageBoxes([&] { bench.tabs()->setCurrentIndex(6); }, pressOk);
        QCOMPARE(bench.tabs()->currentIndex(), supported ? 6 : 1);
        QCOMPARE(seen.texts, supported ? QStringList() : QStringList{FirmwareGate});
    }

    // Opening ADDRESS_BOOKS asks for the three books not held yet; WEB PAGES for its own.
    void bookPagesRequestMissingFiles()
    {
        // Answering the intercoms book first makes it held, so page 4 must not request it again.
        // Only the cameras and outputs books are asked for.
        KenuDialogBench bench(KenuImage(4, 0));
        bench.show();
        bench.answer(IntercomsBook, BookTest::BookFile({}, 4));
        // Clearing the reads before each page switch means Requests() reports only what that
        // switch asked for.
        bench.reads->clear();
        bench.tabs()->setCurrentIndex(4);
        QCOMPARE(bench.Requests(), QStringList({"address_book__cameras+", "address_book__outputs"}));
        bench.reads->clear();
        bench.tabs()->setCurrentIndex(5);
        QCOMPARE(bench.Requests(), QStringList({"address_book__integrations+"}));
    }

    void thermostatBookWithoutItsFile_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("read failed") << false;
        QTest::newRow("offline, not stored") << true;
    }
    // The thermostat books are asked for at the load only: one whose file cannot be read, or is
    // not stored offline, stands as over a missing file instead of waiting for good: enabled, with
    // no room for an element.
    void thermostatBookWithoutItsFile()
    {
        // Offline, only the cold book is stored; the heat book is simply absent. Online, the cold
        // book arrives and the heat read fails, which must show exactly one error box naming that
        // file.
        QFETCH(bool, offline);
        KenuDialogBench bench(KenuImage(4, 0), offline);
        if (offline)
            bench.registry.GetDeviceParameter_OfflineMode_FileManager(OptionsDialogBench::DeviceId)
                ->Add_File(ColdBook, ThermostatBook());
        bench.show();
        if (!offline) {
            bench.answer(ColdBook, ThermostatBook());
            const SeenMessageBox failed = answerMessageBoxes(
                [&] { bench.dialog->OnFileReadedFromDevice(OptionsDialogBench::DeviceId, HeatBook, false, {}); },
                pressOk);
            QCOMPARE(failed.texts, QStringList{"Error Reading Settings (" + HeatBook + ")"});
        }
        auto *heating = bench.child<QWidget>("widgetThermostatHeatAddressBook")->findChild<widget_address_book *>();
        auto *cooling = bench.child<QWidget>("widgetThermostatColdAddressBook")->findChild<widget_address_book *>();
        QVERIFY(heating->isEnabled());
        QVERIFY(cooling->isEnabled());
        // The heat book holds no rows, while the cold book holds the two rows of ThermostatBook.
        QCOMPARE(heating->findChild<QLabel *>("lblElementsCount")->text(), QString("0"));
        QCOMPARE(cooling->findChild<QLabel *>("lblElementsCount")->text(), QString("2"));
        bench.tabs()->setCurrentIndex(6);
        auto *add = heating->findChild<QPushButton *>("btnAddLocalOutputToAddressBook");
        QVERIFY(add);
        const SeenMessageBox added = answerMessageBoxes([&] { QTest::mouseClick(add, Qt::LeftButton); }, pressOk);
        // Adding to a book with no room reports it as full, and no heat book file gets created.
        QCOMPARE(added.texts, QStringList{"Address book is full!"});
        QVERIFY(!bench.Files()->Is_FilePresent(HeatBook));
    }

    void outputRenameRewritesThermostatBooks_data()
    {
        QTest::addColumn<KenuSetup>("setup");
        QTest::newRow("both outputs named") << KenuSetup();
        // Variants of OUT2's name: its first byte zeroed, three spaces, and 32 bytes from 0x80 to
        // 0x9F with no terminator. All of them expect the same result as both outputs named.
        QTest::newRow("OUT2 empty") << KenuSetup([](Eeprom_Intercom_Kenu &kenu) {
            kenu.Set_ByteOnEEPROM(Eeprom_VideoIntercom::BASE_OUTPUT2 + 6, 0);
        });
        QTest::newRow("OUT2 spaces") << KenuSetup([](Eeprom_Intercom_Kenu &kenu) {
            kenu.Set_StringOnEEPROM(Eeprom_VideoIntercom::BASE_OUTPUT2 + 6, QStringLiteral("   "));
        });
        QTest::newRow("OUT2 with no end") << KenuSetup([](Eeprom_Intercom_Kenu &kenu) {
            for (uint32_t i = 0; i < 32; ++i)
                kenu.Set_ByteOnEEPROM(Eeprom_VideoIntercom::BASE_OUTPUT2 + 6 + i, uint8_t(0x80 + i));
        });
    }
    // The load leaves the books as read; a new name for OUT1 reaches the local outputs of both
    // thermostat books, never the others. A blank output name, which the output page never
    // takes, is no name for a row, nor is one the page cannot read.
    void outputRenameRewritesThermostatBooks()
    {
        QFETCH(KenuSetup, setup);
        KenuDialogBench bench(KenuImage(4, 0, setup));
        bench.show();
        const QByteArray intercoms = BookTest::BookFile({BookTest::LocalOutputRow(1, "Gate")}, 4);
        bench.answer(HeatBook, ThermostatBook());
        bench.answer(ColdBook, ThermostatBook());
        bench.answer(IntercomsBook, intercoms);
        // The book file from offset 160, at most 4096 bytes, is compared with the rows the dialog
        // holds, so the load kept the rows exactly as read.
        QCOMPARE(bench.localRows(HeatBook).toHex(), ThermostatBook().mid(160, 4 * 1024).toHex());
        QVERIFY(!bench.ApplyButton()->isEnabled());
        auto *name = bench.child<QWidget>("widgetOUT1_Settings")->findChild<QLineEdit *>("txtOutputName");
        // Renaming OUT1 must turn the Gate row into Garage in both thermostat books and enable
        // Apply.
        PanelTest::TypeText(name, "Garage");
        const QByteArray expected =
            BookTest::Rows({BookTest::LocalOutputRow(1, "Garage"), BookTest::LocalOutputRow(2, "Door")}, 4);
        // In every data row the Door row survives, so an empty, blank or unreadable OUT2 name
        // never replaces that row's name.
        QCOMPARE(bench.localRows(HeatBook).toHex(), expected.toHex());
        QCOMPARE(bench.localRows(ColdBook).toHex(), expected.toHex());
        // The intercoms book's Gate row stays Gate, because renames reach the thermostat books
        // only.
        QCOMPARE(bench.localRows(IntercomsBook).toHex(), intercoms.mid(160, 4 * 1024).toHex());
        QVERIFY(bench.ApplyButton()->isEnabled());
    }

    void controlsBeforeTheBooksArriveAgain_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("changedBefore");
        QTest::addColumn<QStringList>("changedAfter");
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<bool>("apply");
        // The rename is held back until the books are read again, then written to both books with
        // OUT2 named Porch, and Apply turns on. Empty leaves the rows as read and Apply off.
        QTest::newRow("output renamed")
            << "rename" << QStringList() << QStringList() << QStringList({HeatBook, ColdBook})
            << BookTest::Rows({BookTest::LocalOutputRow(1, "Gate"), BookTest::LocalOutputRow(2, "Porch")}, 4) << true;
        // Disabled while it waits: Empty asks nothing and empties nothing.
        QTest::newRow("heating book emptied")
            << "empty" << QStringList() << QStringList() << QStringList() << ThermostatBook().mid(160, 4 * 1024)
            << false;
    }
    // At a later opening the thermostat books wait for this load's files, disabled: an output
    // renamed or a click on Empty before they arrive changes no book (their rows of the opening
    // before are freed; valgrind shows the reads and writes there). A new name reaches both once
    // they are read.
    void controlsBeforeTheBooksArriveAgain()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, changedBefore);
        QFETCH(QStringList, changedAfter);
        QFETCH(QByteArray, rows);
        QFETCH(bool, apply);
        KenuDialogBench bench(KenuImage(4, 0));
        bench.show();
        bench.answer(HeatBook, ThermostatBook());
        bench.answer(ColdBook, ThermostatBook());
        // Closing and showing again starts the second opening. Its book reads are still unanswered
        // at this point.
        bench.dialog->close();
        bench.show();
        QStringList changed;
        // Records every FileChanged from any address book widget, to show when, and whether, a
        // book is rewritten.
        for (widget_address_book *book : bench.dialog->findChildren<widget_address_book *>())
            QObject::connect(book, &widget_address_book::FileChanged, [&](const QString &name) { changed << name; });
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                if (control == "rename") {
                    PanelTest::TypeText(
                        bench.child<QWidget>("widgetOUT2_Settings")->findChild<QLineEdit *>("txtOutputName"), "Porch");
                } else {
                    bench.tabs()->setCurrentIndex(6);
                    QTest::mouseClick(
                        bench.child<QWidget>("widgetThermostatHeatAddressBook")->findChild<QPushButton *>("btnEmptyAddressBook"),
                        Qt::LeftButton);
                }
            },
            [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        QCOMPARE(seen.texts, messages);
        QCOMPARE(changed, changedBefore);
        // Answering the books now completes the second load. Only after this point may the rename
        // reach them.
        bench.answer(HeatBook, ThermostatBook());
        bench.answer(ColdBook, ThermostatBook());
        QCOMPARE(changed, changedAfter);
        QCOMPARE(bench.localRows(HeatBook).toHex(), rows.toHex());
        QCOMPARE(bench.localRows(ColdBook).toHex(), rows.toHex());
        QCOMPARE(bench.ApplyButton()->isEnabled(), apply);
    }

    // A stored value the list has is shown; one it lacks leaves the list without an entry and is
    // named in the list's words.
    void listsShowStoredValues_data()
    {
        QTest::addColumn<KenuSetup>("setup");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("named");
        QTest::newRow("style 0") << KenuSetup([](Eeprom_Intercom_Kenu &k) { k.Set_UiStyle(0); }) << "cmbUI_Style" << ""
                                 << "Value 0";
        QTest::newRow("style 3") << KenuSetup([](Eeprom_Intercom_Kenu &k) { k.Set_UiStyle(3); }) << "cmbUI_Style" << ""
                                 << "Value 3";
        QTest::newRow("style 1") << KenuSetup([](Eeprom_Intercom_Kenu &k) { k.Set_UiStyle(1); }) << "cmbUI_Style"
                                 << "Black" << "";
        QTest::newRow("language 9") << KenuSetup([](Eeprom_Intercom_Kenu &k) { k.Set_DeviceLanguageIdx(9); })
                                    << "cmbSystemLanguage" << "" << "Value 9";
        QTest::newRow("rings 0") << KenuSetup([](Eeprom_Intercom_Kenu &k) { k.Set_NumberOfRings(0); })
                                 << "cmbNumberOfRings" << "" << "0";
        QTest::newRow("privacy 1234 s") << KenuSetup([](Eeprom_Intercom_Kenu &k) { k.Set_PrivacyModeTime(1234); })
                                        << "cmbPrivacyTime" << "" << "1234 Seconds";
        QTest::newRow("privacy half an hour") << KenuSetup([](Eeprom_Intercom_Kenu &k) { k.Set_PrivacyModeTime(1800); })
                                              << "cmbPrivacyTime" << "" << "0.5 Hours";
        QTest::newRow("privacy 36 hours")
            << KenuSetup([](Eeprom_Intercom_Kenu &k) { k.Set_PrivacyModeTime(36 * 3600); }) << "cmbPrivacyTime" << ""
            << "36 Hours";
        QTest::newRow("privacy infinite") << KenuSetup([](Eeprom_Intercom_Kenu &k) { k.Set_PrivacyModeTime(0); })
                                          << "cmbPrivacyTime" << "Infinite" << "";
        // A stored 9 shows as "Ring Tone 10", so the tone labels count from one.
        QTest::newRow("local tone 9") << KenuSetup([](Eeprom_Intercom_Kenu &k) { k.Set_ByteOnEEPROM(0x2DEE, 9); })
                                      << "cmbRingToneLocal" << "Ring Tone 10" << "";
        QTest::newRow("intercom tone 12") << KenuSetup([](Eeprom_Intercom_Kenu &k) { k.Set_ByteOnEEPROM(0x2DEF, 12); })
                                          << "cmbRingToneIntercom" << "" << "Value 12";
    }
    void listsShowStoredValues()
    {
        QFETCH(KenuSetup, setup);
        QFETCH(QString, list);
        QFETCH(QString, shown);
        QFETCH(QString, named);
        KenuDialogBench bench(KenuImage(4, 0, setup));
        bench.show();
        auto *combo = bench.child<QComboBox>(qPrintable(list));
        QCOMPARE(combo->currentText(), shown);
        // When the stored value has no item, currentIndex is -1 and the placeholder carries the
        // words. For example, 1800 s shows as "0.5 Hours" and 36 * 3600 = 129600 s as "36 Hours".
        // A listed value has an index, so the compared placeholder is empty.
        QCOMPARE(combo->currentIndex() < 0 ? combo->placeholderText() : QString(), named);
        // No change mark and a disabled Apply: merely showing a stored value is not an edit.
        QVERIFY(combo->styleSheet().isEmpty());
        QVERIFY(!bench.ApplyButton()->isEnabled());
    }

    // One list changed writes that list alone: values no item stands for stay in the image.
    void changedListWritesItselfOnly()
    {
        KenuDialogBench bench(KenuImage(4, 0, [](Eeprom_Intercom_Kenu &kenu) {
            kenu.Set_ByteOnEEPROM(0x2DEF, 12);
            kenu.Set_PrivacyModeTime(1234);
        }));
        bench.show();
        // Choosing index 3 writes 3 into the handed image and gives only this list the orange
        // change mark; the untouched cmbRingTone stays plain.
        bench.child<QComboBox>("cmbRingToneLocal")->setCurrentIndex(3);
        QCOMPARE(bench.child<QComboBox>("cmbRingToneLocal")->styleSheet(),
                 QString("QComboBox:enabled { background-color: #f0a665; }"));
        QCOMPARE(bench.child<QComboBox>("cmbRingTone")->styleSheet(), QString());
        QByteArray handed = bench.HandedImage();
        QCOMPARE(int(uchar(handed.at(0x2DEE))), 3);
        // 12 and 1234 have no list item, yet both come back unchanged in the handed image.
        QCOMPARE(int(uchar(handed.at(0x2DEF))), 12);
        QCOMPARE(int(uchar(handed.at(0x2DF0))), 4);
        auto written = std::make_unique<Eeprom_Intercom_Kenu>();
        written->Load_EepromImage(PanelTest::Raw(handed));
        QCOMPARE(int(written->Get_PrivacyModeTime()), 1234);
    }

    // A style other than 1 or 2 shows "White" and is handed back as stored, without a change
    // mark, after another list changed.
    void unlistedStyleKeptAfterAnotherList()
    {
        KenuDialogBench bench(KenuImage(4, 0, [](Eeprom_Intercom_Kenu &kenu) { kenu.Set_UiStyle(0); }));
        bench.show();
        // Index 6 is written as 7 rings, so the rings list counts from one.
        bench.child<QComboBox>("cmbNumberOfRings")->setCurrentIndex(6);
        QCOMPARE(bench.child<QComboBox>("cmbUI_Style")->styleSheet(), QString());
        QByteArray handed = bench.HandedImage();
        auto written = std::make_unique<Eeprom_Intercom_Kenu>();
        written->Load_EepromImage(PanelTest::Raw(handed));
        QCOMPARE(int(written->Get_NumberOfRings()), 7);
        // The unlisted style 0 stays in the image even though another list was changed.
        QCOMPARE(int(uchar(handed.at(Eeprom_VideoIntercom::ADDRESS_UI_STYLE))), 0);
    }

    // The password needs four digits; the hidden binding code as read never holds Apply back.
    void passwordRuleWithAShortBindingCode()
    {
        // SHORT gives a binding code of the wrong length. The rest of the test shows that it never
        // blocks Apply.
        KenuDialogBench bench(
            KenuImage(4, 0, [](Eeprom_Intercom_Kenu &kenu) { kenu.Set_DeviceBindingCode(QStringLiteral("SHORT")); }));
        bench.show();
        auto *password = bench.child<QLineEdit>("txtDeviceAdminPassword");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // Three digits show the warning and keep Apply off. A fourth digit, making 1357, hides the
        // warning and enables Apply.
        PanelTest::TypeText(password, "135");
        QVERIFY(bench.child<QLabel>("lblAdminPasswordWarnings")->isHidden() == false);
        QVERIFY(!bench.ApplyButton()->isEnabled());
        QTest::keyClicks(password, "7");
        QVERIFY(bench.child<QLabel>("lblAdminPasswordWarnings")->isHidden());
        QVERIFY(bench.ApplyButton()->isEnabled());
    }
};

// The moc include supplies the meta-object code for the Q_OBJECT test class in this source file.
CORDANE_TEST_MAIN(TestIntercomKenuDialog)
#include "tst_intercom_kenu_dialog.moc"
