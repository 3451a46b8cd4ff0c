/*
 * Drives the video intercom options dialogs through the real main window against a simulated LAN
 * whose five devices, memory and files come from the JSON that siteJson builds. Most cases fill a
 * Scenario and hand it to run, a step machine that shared->drive polls. On each poll it first
 * answers and records any visible message box, then moves one step from discovery through the
 * row's settings button, the edit, Apply and a fresh dump. The device image and file are asked for
 * by simulator control commands and read back from the log lines after the line count taken when
 * asking. The result must equal the dump before plus the scenario's expected byte changes, and the
 * log after Apply shows whether the file went over FTP or the device's file command.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "FaultList.h"
#include "MainWindow.h"
#include "QueltDevice_FileManager.h"
#include "TestLanBench.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "file_dialog_answer.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "widget_action_settings.h"
#include "widget_options_base.h"
#include "../addressbook/action_test_support.h"
#include "../panels/panel_test_support.h"
#include "TestRegistry.h"

// The Mesk's edits that end with a field the dialog refuses.
enum class RefusedEdit { In1ActionThenSipServer, AdminPassword, In2CallAddress };
// Registers the enum with Qt's meta-type system so it can fill a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(RefusedEdit)

// The video intercom dialogs driven from the real main window on the private test LAN: discovery,
// the row's settings button, one edit through the widgets, Apply, and the simulated device's image
// and file compared byte for byte (Kebo's files travel over FTP).
class TestIntercomDialogsOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    // The texts of the message boxes the run answered, in order.
    QStringList messages;

    // Rows in each empty intercoms book; EmptyBook sizes its zero bytes from this count.
    static constexpr int BookRows = 4;

    static QByteArray EmptyBook()
    {
        // All four rows are zero bytes, passed to ActionFile to make the book file the site gives
        // each device that has one.
        return ActionTest::ActionFile(QByteArray(BookRows * ActionTest::BOOK_ROW_SIZE, '\0'));
    }
    // The contents of every action file that FilesJson's held map does not replace: Kind(1)'s
    // bytes, the disabled action its comment speaks of.
    static QByteArray DisabledAction() { return ActionTest::ActionFile(ActionTest::Kind(1).bytes); }

    // The Lobby's two action files that are missing.
    static QStringList LobbyMissing()
    {
        // missingActionFilesShowTheirNotes expects its two error boxes and its two notes in this
        // same order.
        return {"action_settings__button_service__short_pressure__standby_state",
                "action_settings__in1__status_changed_to_on__conversation_and_ringing_state"};
    }

    // The Mesk's IN2 in standby calls 172.20.3.110:5060 directly.
    static constexpr char MeskIn2Standby[] = "action_settings__in2__status_changed_to_on__standby_state";
    static QByteArray DirectCallAction()
    {
        return ActionTest::ActionFile(ActionTest::Kind(15).ip(2, 172, 20, 3, 110).u16(6, 5060).text(8, "Gate").bytes);
    }

    // Every action file disabled but those held, less those missing.
    static QString FilesJson(bool withBook, const QStringList &missing = {},
                             const QMap<QString, QByteArray> &held = {})
    {
        QStringList files;
        // Six triggers times two states give twelve names, the count that Scenario::actionFiles
        // defaults to; each name listed in missing is skipped, so the Lobby ends up with ten.
        for (const char *trigger : {"button_answer__short_pressure", "button_key__short_pressure",
                                    "button_privacy__short_pressure", "button_service__short_pressure",
                                    "in1__status_changed_to_on", "in2__status_changed_to_on"})
            for (const char *state : {"__standby_state", "__conversation_and_ringing_state"})
                if (const QString name = QString("action_settings__%1%2").arg(trigger, state); !missing.contains(name))
                    files << QString(R"({"name": "%1", "hex": "%2"})")
                                 .arg(name, QString(held.value(name, DisabledAction()).toHex()));
        // The Kebo's entry passes false, so it is the only device without an intercoms book.
        if (withBook)
            files << QString(R"({"name": "address_book__intercoms", "hex": "%1"})").arg(QString(EmptyBook().toHex()));
        return files.join(", ");
    }

    // Subnet mask 255.255.0.0, administrator password "1234", three rings, black style, and more.
    static QString Memory(const QString &more = QString())
    {
        // The offsets are decimal: 11760 is 0x2DF0, the ring count byte the rings cases expect to
        // change. The more string is appended inside the array, so it must start with a comma, as
        // MeskOut2, KeboBus and MoruUnlisted do.
        return QString(R"([{"at": 352, "hex": "ffff0000"}, {"at": 11828, "text": "1234"}, {"at": 11760, "hex": "03"},
                  {"at": 11766, "hex": "01"}%1])")
            .arg(more);
    }

    // The Mesk's OUT2 (section 0x3550) triggers relay 1 of the Mavo (302, 172.20.3.102).
    static constexpr char MeskOut2[] = R"(, {"at": 13688, "hex": "0100012eac14036600000001"})";
    // The Kebo on the ZQDorr bus: a videophone address (231) and an extension (164) outside their
    // lists.
    static constexpr char KeboBus[] = R"(, {"at": 65536, "hex": "e7a4"})";
    // The Moru's values that no list item stands for: privacy time 1234 s (0x1D62, little-endian),
    // H263+ payload type 95 (codec section 0xBD0 + 0x10) and H263 frame size 0 (0xBD0 + 0x20).
    static constexpr char MoruUnlisted[] = R"(, {"at": 7522, "hex": "d2040000"}, {"at": 3040, "hex": "5f"})";
    // 0xBF0 (3056), sixteen bytes past the payload byte MoruUnlisted writes at 3040 (0xBE0);
    // MoruUnlisted does not write it, and the Moru case expects it to become 2.
    static constexpr int H263FrameSizeAddress = 0xBD0 + 0x20;

    QByteArray siteJson() const override
    {
        // A template with eight placeholders, filled per device by one arg call with eight
        // strings; memory and files are spliced in as raw JSON.
        const QString device = R"({"model": %1, "mac": "%2", "id": %3, "ip": "%4", "description": "%5",
                                  "firmware": "%6", "memory": %7, "files": [%8]})";
        // Five devices in all, and RowReady waits for exactly this many rows. Only the Mesk holds
        // a replaced action file (the direct call on IN2), and only the Lobby lacks files.
        QStringList devices{
            device.arg("17", "02:00:00:00:03:00", "300", "172.20.3.100", "Mesk", "2.1.0", Memory(MeskOut2),
                       FilesJson(true, {}, {{MeskIn2Standby, DirectCallAction()}})),
            device.arg("27", "02:00:00:00:03:01", "301", "172.20.3.101", "Kebo", "1.0.0", Memory(KeboBus), FilesJson(false)),
            device.arg("19", "02:00:00:00:03:02", "302", "172.20.3.102", "Mavo", "2.1.0", Memory(), FilesJson(true)),
            device.arg("21", "02:00:00:00:03:03", "303", "172.20.3.103", "Moru", "1.0.0", Memory(MoruUnlisted), FilesJson(true)),
            device.arg("19", "02:00:00:00:03:04", "304", "172.20.3.104", "Lobby", "2.1.0", Memory(),
                       FilesJson(true, LobbyMissing()))};
        return ("{\"devices\": [" + devices.join(", ") + "]}").toUtf8();
    }

    // What one run edits and checks.
    struct Scenario
    {
        // The MAC used by the dump commands and the log filters.
        QString mac;
        // The ID shown in column 0 of the device table, which SettingsButton matches.
        QString id;
        // Compared with the model ID that the program's registry reports for the opened dialog's
        // device.
        quint16 model = 0;
        // Byte count of the memory dump taken from address 0; run checks that the dump before the
        // edit has exactly this size.
        int imageSize = 0;
        // Called on every poll of run, so it returns whatever dialog of this kind the program
        // holds at that moment.
        std::function<OptionsDialogFrame *(CordaneStartup &)> dialog;
        // One step of the edit per call; true once the edit is complete. Without an edit the dialog
        // is only opened and closed again.
        std::function<bool(OptionsDialogFrame *)> edit;
        // Whether the edit ends with Apply and the comparison of the device's image and file.
        bool applies = true;
        // The action files the dialog holds once open, and the boxes shown before the Apply.
        int actionFiles = 12;
        QStringList openingMessages;
        // Name of the file dumped before and after, and compared with fileChange's result.
        QString file;
        // When true and the file changes, the log must show an FTP upload notice and no
        // file-written event; when false, the reverse.
        bool overFtp = false;
        // Maps an image address to its expected byte; every address not listed must dump the same
        // after Apply as before.
        QMap<int, quint8> imageChanges;
        // The file as written from the file as read; without it the file must stay unwritten.
        std::function<QByteArray(const QByteArray &)> fileChange;
    };

    // A device of the Mesk family (ID 30N, MAC 02:00:00:00:03:0N) with its intercoms book.
    static Scenario IntercomScenario(const QString &id, quint16 model)
    {
        Scenario scenario;
        // Takes the ID's last digit, so 300 gives 02:00:00:00:03:00 and 303 gives
        // 02:00:00:00:03:03; this holds only for IDs 300 to 309.
        scenario.mac = QString("02:00:00:00:03:0%1").arg(id.right(1));
        scenario.id = id;
        scenario.model = model;
        scenario.imageSize = 0x8000;
        scenario.dialog = [](CordaneStartup &startup) { return startup.IntercomOptionsForm(); };
        scenario.file = "address_book__intercoms";
        return scenario;
    }

    // The Kebo (ID 301) with its privacy button's standby action file.
    static Scenario KeboScenario()
    {
        Scenario scenario;
        scenario.mac = "02:00:00:00:03:01";
        scenario.id = "301";
        scenario.model = 27;
        // 0x20000 bytes, so the dump covers the bus bytes that KeboBus writes at 65536 (0x10000).
        scenario.imageSize = 0x20000;
        scenario.dialog = [](CordaneStartup &startup) { return startup.KeboOptionsForm(); };
        scenario.file = "action_settings__button_privacy__short_pressure__standby_state";
        return scenario;
    }

    // Returns the payload of the first log line from fromLine on that starts with kind, MAC and
    // what, decoded from hex. With no such line yet it returns an empty array, so callers keep
    // polling until both dumps are non-empty.
    QByteArray dumped(const QString &kind, const QString &mac, const QString &what, int fromLine)
    {
        const QString head = kind + ' ' + mac + ' ' + what + ' ';
        for (const QString &line : lan.lines().mid(fromLine))
            if (line.startsWith(head))
                return QByteArray::fromHex(line.mid(head.size()).toLatin1());
        return QByteArray();
    }

    // Finds the row whose column 0 reads id; the column test sits inside the loop, so other
    // columns never match. Returns the first push button among that row's cell widgets, or null
    // when no row or button matches.
    static QPushButton *SettingsButton(MainWindow *window, const QString &id)
    {
        auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (QTableWidgetItem *item = table->item(row, column); item && item->text() == id && column == 0)
                    for (int other = 0; other < table->columnCount(); ++other)
                        if (auto *button = qobject_cast<QPushButton *>(table->cellWidget(row, other)))
                            return button;
        return nullptr;
    }

    // True once the five devices are listed and the row of the ID can open its dialog.
    static bool RowReady(MainWindow *window, const QString &id)
    {
        // The row count is checked first, so SettingsButton is only asked once all five devices
        // are listed; a disabled button keeps the run polling.
        return window->findChild<QTableWidget *>("tableQueltDevices")->rowCount() == 5
               && SettingsButton(window, id)->isEnabled();
    }

    // Asks the simulator for the device's image and file; their lines come after the one returned.
    int requestDump(const QString &mac, int imageSize, const QString &file)
    {
        // The line count is taken before both commands, so dumped searches only the replies to
        // this request and never an earlier dump of the same device.
        const int line = lan.lines().size();
        lan.control(QString("dump %1 0 %2").arg(mac).arg(imageSize));
        lan.control(QString("file %1 %2").arg(mac, file));
        return line;
    }

    // Each call of the drive lambda does at most one step and returns true only at Done. A message
    // box seen on a poll is answered with Ok, or with Yes when it has no Ok, and that poll does
    // nothing else.
    void run(const Scenario &scenario)
    {
        CordaneStartup &startup = shared->program();
        // Discover clicks discovery, Listed waits for the row, Open waits for the load, Edit runs
        // the edit, Applied waits for the success box, Dump waits for the new dump, and Check
        // waits for the dialog to close.
        enum Step { Discover, Listed, Open, Edit, Applied, Dump, Check, Done } step = Discover;
        messages.clear();
        QByteArray imageBefore, imageAfter, fileBefore, fileAfter;
        int dumpLine = 0;
        int applyLine = 0;
        quint16 shownModel = 0;
        shared->drive([&] {
            MainWindow *window = startup.GetMainWindow();
            // Boxes are handled first, so a modal box raised by Apply or by a failed read never
            // blocks the steps below.
            if (QMessageBox *box = visibleMessageBox()) {
                messages << box->text();
                QAbstractButton *ok = box->button(QMessageBox::Ok);
                (ok ? ok : box->button(QMessageBox::Yes))->click();
                return false;
            }
            OptionsDialogFrame *dialog = scenario.dialog(startup);
            switch (step) {
            case Discover:
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Listed;
                break;
            case Listed:
                if (RowReady(window, scenario.id)) {
                    // The dump is requested before the settings button is clicked, so imageBefore
                    // and fileBefore hold the device as it was before the dialog read or wrote
                    // anything.
                    dumpLine = requestDump(scenario.mac, scenario.imageSize, scenario.file);
                    SettingsButton(window, scenario.id)->click();
                    step = Open;
                }
                break;
            case Open:
                // The file count reaching actionFiles marks the end of the load; the Lobby's
                // scenario lowers it to 10 because two files are missing.
                if (dialog->isVisible() && dialog->FileManager()->Get_NumberOfFiles() == scenario.actionFiles) {
                    imageBefore = dumped("MEM", scenario.mac, "0", dumpLine);
                    fileBefore = dumped("FILE", scenario.mac, scenario.file, dumpLine);
                    // Recorded for the later check that the program took the device for the
                    // scenario's model.
                    shownModel = startup.Registry()->GetDeviceParameterModelID(dialog->DeviceId());
                    if (scenario.edit) {
                        step = Edit;
                    } else {
                        // Without an edit the dialog is only opened and closed again, which
                        // mavoAndMoruOpenToo relies on.
                        dialog->close();
                        step = Check;
                    }
                }
                break;
            case Edit:
                // The edit is called again on every poll until it reports completion, so edits
                // with several phases keep their phase in captured variables.
                if (!scenario.edit(dialog))
                    break;
                if (!scenario.applies) {
                    dialog->close();
                    step = Check;
                    break;
                }
                // Taken before the click, so the transport checks after the run read only what
                // Apply caused.
                applyLine = lan.lines().size();
                startup.OptionsBase()->findChild<QPushButton *>("btnApplyAllChanges")->click();
                step = Applied;
                break;
            case Applied:
                // The success box was recorded and answered by the box branch on an earlier poll.
                if (messages.contains("Device Correctly Updated")) {
                    // A second dump after the write; dumpLine moves past the first dump's replies,
                    // so the values from before are not read again.
                    dumpLine = requestDump(scenario.mac, scenario.imageSize, scenario.file);
                    step = Dump;
                }
                break;
            case Dump:
                imageAfter = dumped("MEM", scenario.mac, "0", dumpLine);
                fileAfter = dumped("FILE", scenario.mac, scenario.file, dumpLine);
                if (!imageAfter.isEmpty() && !fileAfter.isEmpty()) {
                    dialog->close();
                    step = Check;
                }
                break;
            case Check:
                // Waits for the close to take effect; any box the close raises is answered by the
                // box branch first.
                if (!dialog->isVisible())
                    step = Done;
                break;
            case Done:
                break;
            }
            return step == Done;
        }, "the intercom dialog run");

        // Fails when drive gave up before reaching Done.
        QCOMPARE(int(step), int(Done));
        QCOMPARE(shownModel, scenario.model);
        if (!scenario.edit) {
            // With no edit, none of the answered boxes may report a fault.
            CORDANE_VERIFY_NO_FAULTS(messages);
            return;
        }
        // Cases that skip Apply check their own results after run returns.
        if (!scenario.applies)
            return;
        // The boxes must be exactly the scenario's opening boxes followed by the success box, so
        // any extra warning fails the case.
        QCOMPARE(messages, scenario.openingMessages + QStringList{"Device Correctly Updated"});
        QCOMPARE(imageBefore.size(), scenario.imageSize);
        // Example: in the Mesk rings case, expected starts as imageBefore with 0x2DF0 reading 3
        // from Memory and gets 4 there; every other byte must read back unchanged.
        QByteArray expected = imageBefore;
        for (auto change = scenario.imageChanges.cbegin(); change != scenario.imageChanges.cend(); ++change)
            expected[change.key()] = char(change.value());
        QCOMPARE(ActionTest::Hex(imageAfter), ActionTest::Hex(expected));
        QVERIFY(!fileBefore.isEmpty());
        const bool fileChanged = bool(scenario.fileChange);
        // Without fileChange the file must read back as it was before.
        QCOMPARE(ActionTest::Hex(fileAfter), ActionTest::Hex(fileChanged ? scenario.fileChange(fileBefore) : fileBefore));
        // The file took the model's road: FTP, or the device's own file commands.
        const QStringList written = syncedLines(lan, applyLine);
        const QString mac = QRegularExpression::escape(scenario.mac);
        // Exactly one file-written event for a changed file sent through the device's own command,
        // and none otherwise.
        QCOMPARE(written.filter(QRegularExpression("^EV \\d+ " + mac + " file-written " + scenario.file + " ")).size(),
                 fileChanged && !scenario.overFtp ? 1 : 0);
        // The FTP notice must appear exactly when a changed file goes over FTP.
        QCOMPARE(written.filter(QRegularExpression("^EV \\d+ " + mac + " ftp-upload-notice$")).isEmpty(),
                 !(fileChanged && scenario.overFtp));
    }

    // The program every case drives; each case starts with no device listed.
    void prepareCases() override { startSharedProgram(shared, *place); }

private slots:
    // Releases whatever the previous case listed, so each discovery starts from an empty table and
    // RowReady's count of five holds.
    void init() { releaseListedDevices(shared->window()); }

    // Picks item 3 of the ring list, then adds the Mavo from the offered intercoms to the Mesk's
    // empty book; phase carries the edit across polls.
    void meskRingsAndAnIntercomInItsBook()
    {
        Scenario scenario = IntercomScenario("300", 17);
        int phase = 0;
        scenario.edit = [&phase](OptionsDialogFrame *dialog) {
            auto *tabs = dialog->findChild<QTabWidget *>("tabWidget");
            if (phase == 0) {
                PanelTest::ChooseByKeyboard(dialog->findChild<QComboBox *>("cmbNumberOfRings"), 3);
                // Page 5 holds the book; phase 1 waits until the file manager reports the book
                // file present before it touches the book's widgets.
                tabs->setCurrentIndex(5);
                phase = 1;
                return false;
            }
            if (!dialog->FileManager()->Is_FilePresent("address_book__intercoms"))
                return false;
            QWidget *book = dialog->findChild<QWidget *>("widgetIntercomsAddressBook");
            auto *offer = book->findChild<QComboBox *>("cmbAvailableIntercomsToAdd");
            // Matching on Contains picks the offered entry whose text includes Mavo.
            offer->setCurrentIndex(offer->findText("Mavo", Qt::MatchContains));
            book->findChild<QPushButton *>("btnAddIntercomToAddressBook")->click();
            return true;
        };
        // 0x2DF0 is the ring byte that Memory sets to 3; item 3 of the list is expected to write
        // 4.
        scenario.imageChanges = {{0x2DF0, 4}};
        scenario.fileChange = [](const QByteArray &before) {
            const ActionTest::BookRow row = ActionTest::RowOfType(2).u16(2, 302).ip(4, 172, 20, 3, 102).text(8, "Mavo").u16(136, 1002);
            QByteArray after = before;
            // Only the first row after the file head changes; the other three rows stay zero.
            after.replace(ActionTest::FILE_HEAD, ActionTest::BOOK_ROW_SIZE, row.bytes);
            return after;
        };
        run(scenario);
    }

    // Bus bytes the Kebo's lists lack show no entry, named, and stay through a change of the
    // privacy time, which writes its own four bytes alone (before the next case edits the extension).
    void keboUnlistedBusBytesStayThroughAPrivacyChange()
    {
        Scenario scenario = KeboScenario();
        QStringList named;
        scenario.edit = [&named](OptionsDialogFrame *dialog) {
            for (const char *name : {"cmbZQDorr_VideophoneAddress", "cmbZQDorr_ExtensionNumber"}) {
                const auto *list = dialog->findChild<QComboBox *>(QLatin1String(name));
                // A list with no current item shows its placeholder, which here must name the raw
                // values 231 and 164 from KeboBus.
                named << (list->currentIndex() < 0 ? list->placeholderText() : list->currentText());
            }
            PanelTest::ChooseByKeyboard(dialog->findChild<QComboBox *>("cmbPrivacyTime"), 1);
            return true;
        };
        // The privacy time is four little-endian bytes at 0x1D62: 10 0E 00 00 reads 0x0E10, 3600,
        // for list item 1. The bus bytes at 0x10000 are not listed, so they must stay as KeboBus
        // left them. With no fileChange, the action file must stay unwritten.
        scenario.imageChanges = {{0x1D62, 0x10}, {0x1D63, 0x0E}, {0x1D64, 0x00}, {0x1D65, 0x00}};
        run(scenario);
        QCOMPARE(named, (QStringList{"231", "164"}));
    }

    // Changes the bus extension and the privacy button's standby action; the Kebo's file must
    // reach the device over FTP and never through the file command.
    void keboBusExtensionAndAButtonActionOverFtp()
    {
        Scenario scenario = KeboScenario();
        scenario.edit = [](OptionsDialogFrame *dialog) {
            PanelTest::ChooseByKeyboard(dialog->findChild<QComboBox *>("cmbZQDorr_ExtensionNumber"), 2);
            dialog->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
            QWidget *placeholder =
                dialog->findChild<QWidget *>("widgetButtonPrivacy_ShortPressure_StandbyState_Action_Settings");
            auto *kinds = placeholder->findChild<QComboBox *>("cmbAction");
            kinds->setCurrentIndex(kinds->findText("Enable/Disable Privacy Mode"));
            return true;
        };
        scenario.overFtp = true;
        // 0x10001 is KeboBus's second byte, the extension 164; list item 2 is expected to write 3
        // there.
        scenario.imageChanges = {{0x10001, 3}};
        scenario.fileChange = [](const QByteArray &before) {
            QByteArray after = before;
            // The first entry after the file head is expected to become Kind(8), the kind that the
            // Enable/Disable Privacy Mode choice writes.
            after.replace(ActionTest::FILE_HEAD, ActionTest::ENTRY_SIZE, ActionTest::Kind(8).bytes);
            return after;
        };
        run(scenario);
    }

    // A book that cannot be read names itself and sends the dialog back to its first page; the test
    // of an output linked to another device asks for the local relay first, then the remote one,
    // and both devices switch (the simulator may log the two in either order).
    void aFailedReadThenARemotizedOutputTest()
    {
        Scenario scenario = IntercomScenario("300", 17);
        // No Apply: run only opens the dialog, performs the phases below and closes it.
        scenario.applies = false;
        int phase = 0;
        int firstPageAfterFailure = -1;
        int relayLine = 0;
        QStringList asked;
        const QRegularExpression meskRelay("^EV \\d+ 02:00:00:00:03:00 relay 2$");
        const QRegularExpression mavoRelay("^EV \\d+ 02:00:00:00:03:02 relay 1$");
        scenario.edit = [&](OptionsDialogFrame *dialog) {
            auto *tabs = dialog->findChild<QTabWidget *>("tabWidget");
            if (phase == 0) {
                // The simulator fault on the Mesk stays in force until clear-faults; the case
                // expects it to make the book read started by page 5 fail.
                lan.control("fault 02:00:00:00:03:00 601 drop");
                tabs->setCurrentIndex(5);
                phase = 1;
            } else if (phase == 1 && messages.contains("Error Reading Settings (address_book__intercoms)")) {
                firstPageAfterFailure = tabs->currentIndex();
                lan.control("clear-faults");
                tabs->setCurrentIndex(3);
                dialog->findChild<QTabWidget *>("tabWidgetOutputsSettings")->setCurrentIndex(1);
                // Taken before the trigger, so only the relay events it causes are counted.
                relayLine = lan.lines().size();
                // Records each remote relay request the dialog emits, in emission order, as ID and
                // relay number.
                connect(dialog, &OptionsDialogFrame::TrigRemoteRelay,
                        [&asked](unsigned short id, const QString &, uint32_t relay) {
                            asked << QStringLiteral("%1 relay %2").arg(id).arg(relay);
                        });
                dialog->findChild<QWidget *>("widgetOUT2_Settings")->findChild<QPushButton *>("btnTrigOutput")->click();
                phase = 2;
            } else if (phase == 2) {
                // Both relays must switch before the edit completes; their order in the log is not
                // fixed.
                const QStringList relays = lan.lines().mid(relayLine);
                return !relays.filter(meskRelay).isEmpty() && !relays.filter(mavoRelay).isEmpty();
            }
            return false;
        };
        run(scenario);
        QCOMPARE(messages, QStringList{"Error Reading Settings (address_book__intercoms)"});
        QCOMPARE(firstPageAfterFailure, 0);
        QStringList relays;
        for (const QString &line : syncedLines(lan, relayLine))
            if (line.contains(meskRelay) || line.contains(mavoRelay))
                relays << line.section(' ', 2, -1);
        // Sorted because the simulator may log the two devices in either order; asked is not
        // sorted, since its signal order is what the case checks.
        relays.sort();
        QCOMPARE(relays, (QStringList{"02:00:00:00:03:00 relay 2", "02:00:00:00:03:02 relay 1"}));
        QCOMPARE(asked, (QStringList{"300 relay 2", "302 relay 1"}));
    }

    // The firmware button of the Kebo takes the base panel's ".tgz" road: the file goes over FTP
    // and the device confirms its name.
    void keboFirmwareTakesTheTgzRoad()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("kebo_update.tgz");
        QFile firmware(path);
        QVERIFY(firmware.open(QIODevice::WriteOnly));
        // 2000 bytes, the size that the simulator's firmware-installed line must report.
        firmware.write(QByteArray(2000, 'k'));
        firmware.close();
        Scenario scenario = KeboScenario();
        scenario.applies = false;
        bool pressed = false;
        int startLine = 0;
        scenario.edit = [&](OptionsDialogFrame *dialog) {
            // The first call presses Update once; later calls answer the file dialog with the path
            // and wait for the completion box.
            if (!pressed) {
                pressed = true;
                // Log position before the press, so only this update's installation is counted.
                startLine = lan.lines().size();
                // The press opens modal dialogs: it runs apart from the driver, which answers them.
                QPushButton *update = dialog->findChild<QPushButton *>("btnUpdateDevice");
                QTimer::singleShot(0, update, &QPushButton::click);
                return false;
            }
            if (answerShownFileDialog(path))
                return false;
            return messages.contains("The firmware update has been successfully completed");
        };
        run(scenario);
        // run records only a box's main text, so the question is matched without any further text;
        // run answers a box with Ok, else Yes.
        QVERIFY(messages.contains("The device will be put in firmware update mode, are you sure to continue?"));
        const QStringList installed =
            syncedLines(lan, startLine).filter(QRegularExpression("^EV \\d+ 02:00:00:00:03:01 firmware-installed "));
        // Exactly one installation, carrying the file's name and its 2000-byte size.
        QCOMPARE(installed.size(), 1);
        QVERIFY(installed.first().endsWith("firmware-installed kebo_update.tgz 2000"));
    }

    // Values no list item stands for: the privacy time and the codec lists show no entry (the
    // privacy time named), and both stay in the image while the rings and the H263 frame size are
    // edited.
    void moruUnlistedValuesStayThroughAnEdit()
    {
        Scenario scenario = IntercomScenario("303", 21);
        QStringList shown;
        QString privacyNamed;
        scenario.edit = [&shown, &privacyNamed](OptionsDialogFrame *dialog) {
            // A list showing no item has an empty current text; all three must be empty.
            for (const char *name : {"cmbPrivacyTime", "cmbH263PPayloadType", "cmbH263VideoFrameSize"})
                shown << dialog->findChild<QComboBox *>(QLatin1String(name))->currentText();
            // Only the privacy list is expected to name its raw value, 1234 seconds from
            // MoruUnlisted, in its placeholder.
            privacyNamed = dialog->findChild<QComboBox *>("cmbPrivacyTime")->placeholderText();
            PanelTest::ChooseByKeyboard(dialog->findChild<QComboBox *>("cmbNumberOfRings"), 5);
            dialog->findChild<QComboBox *>("cmbH263VideoFrameSize")->setCurrentIndex(1);
            return true;
        };
        // Rings item 5 is expected to write 6 at 0x2DF0 and frame-size item 1 to write 2. The
        // privacy bytes at 0x1D62 and the payload byte at 0xBE0 are not listed, so they must read
        // back unchanged.
        scenario.imageChanges = {{0x2DF0, 6}, {H263FrameSizeAddress, 2}};
        run(scenario);
        QCOMPARE(shown, (QStringList{QString(), QString(), QString()}));
        QCOMPARE(privacyNamed, QString("1234 Seconds"));
    }

    // Action files are asked for at the load only: each one the device lacks gives its box, then
    // its editor names it, while another editor's edit is written as usual.
    void missingActionFilesShowTheirNotes()
    {
        Scenario scenario = IntercomScenario("304", 19);
        // Two of the twelve action files are absent, so the load ends at ten.
        scenario.actionFiles = 10;
        // One Error Reading Settings box per missing file, in LobbyMissing's order, all before
        // Apply.
        for (const QString &name : LobbyMissing())
            scenario.openingMessages << "Error Reading Settings (" + name + ")";
        QStringList notes;
        scenario.edit = [&](OptionsDialogFrame *dialog) {
            // Waits until run has answered both load boxes, so the editors are checked only after
            // the load has finished.
            if (messages != scenario.openingMessages)
                return false;
            for (const char *placeholder : {"widgetButtonService_ShortPressure_StandbyState_Action_Settings",
                                            "widgetIN1_StatusChangedToOn_ConversationAndRingingState_Action_Settings"}) {
                auto *editor = dialog->findChild<QWidget *>(placeholder)->findChild<widget_action_settings *>();
                const auto *note = editor->findChild<QLabel *>("lblActionFile__Warnings");
                // A note counts only when its editor is disabled and the note would show within
                // it.
                if (!editor->isEnabled() && note->isVisibleTo(editor))
                    notes << note->text();
            }
            dialog->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
            auto *kinds = dialog->findChild<QWidget *>("widgetButtonKey_ShortPressure_StandbyState_Action_Settings")
                              ->findChild<QComboBox *>("cmbAction");
            kinds->setCurrentIndex(kinds->findText("Enable/Disable Privacy Mode"));
            return true;
        };
        // The dumped file is the key button's, whose editor takes the edit above.
        scenario.file = "action_settings__button_key__short_pressure__standby_state";
        scenario.fileChange = [](const QByteArray &before) {
            QByteArray after = before;
            after.replace(ActionTest::FILE_HEAD, ActionTest::ENTRY_SIZE, ActionTest::Kind(8).bytes);
            return after;
        };
        run(scenario);
        QStringList expected;
        for (const QString &name : LobbyMissing())
            expected << "Action file not available: " + name;
        QCOMPARE(notes, expected);
    }

    void meskCloseWithARefusedFieldAsksFirst_data()
    {
        QTest::addColumn<RefusedEdit>("edit");
        QTest::addColumn<QString>("file");
        const QString in1 = "action_settings__in1__status_changed_to_on__standby_state";
        // The file column names the action file dumped before and after: the two rows that touch
        // IN1 or nothing share the IN1 file, and the third dumps the IN2 file it edits.
        QTest::newRow("IN1 action, then a refused SIP server") << RefusedEdit::In1ActionThenSipServer << in1;
        QTest::newRow("a refused admin password alone") << RefusedEdit::AdminPassword << in1;
        QTest::newRow("a refused IN2 call address alone") << RefusedEdit::In2CallAddress << QString(MeskIn2Standby);
    }

    // A field the dialog refuses, after IN1's action was edited or alone: the close asks before it
    // drops the edits. Going back keeps them; discarding closes and writes nothing to the device.
    void meskCloseWithARefusedFieldAsksFirst()
    {
        QFETCH(RefusedEdit, edit);
        QFETCH(QString, file);
        CordaneStartup &startup = shared->program();
        const QString mac = "02:00:00:00:03:00";
        const QString kindText = widget_action_settings::KindText(ACTION_TYPE_TRIG_LOCAL_OUTPUT);
        // Asked answers the question with Cancel and goes to Back; Back checks that the dialog
        // kept its edits and closes it again. AskedAgain's question is answered with Discard;
        // Discarded and Dump then read the device.
        enum Step { Discover, Listed, Open, Asked, Back, AskedAgain, Discarded, Dump, Done } step = Discover;
        QStringList questions;
        messages.clear();
        QByteArray imageBefore, fileBefore, imageAfter, fileAfter;
        int dumpLine = 0;
        bool applyAfterEdit = false;
        bool keptAfterGoingBack = false;
        // Looked up on each use, since the dialog pointer is fetched anew on every poll.
        const auto in1Kinds = [](OptionsDialogFrame *dialog) {
            return dialog->findChild<QWidget *>("widgetIN1_StatusChangedToOn_StandbyState_Action_Settings")
                ->findChild<QComboBox *>("cmbAction");
        };
        // The refused field and its text.
        const auto refused = [edit](OptionsDialogFrame *dialog) -> QPair<QLineEdit *, QString> {
            switch (edit) {
            case RefusedEdit::In1ActionThenSipServer: return {dialog->findChild<QLineEdit *>("txtSipServer"), "1"};
            // Two digits where the device takes four.
            case RefusedEdit::AdminPassword: return {dialog->findChild<QLineEdit *>("txtDeviceAdminPassword"), "12"};
            case RefusedEdit::In2CallAddress: break;
            }
            return {dialog->findChild<QWidget *>("widgetIN2_StatusChangedToOn_StandbyState_Action_Settings")
                        ->findChild<QLineEdit *>("txtSip_IpAndPort_ToCall"),
                    "201"};
        };
        const bool done = shared->drive([&] {
            MainWindow *window = startup.GetMainWindow();
            OptionsDialogFrame *dialog = startup.IntercomOptionsForm();
            auto *apply = startup.OptionsBase()->findChild<QPushButton *>("btnApplyAllChanges");
            if (QMessageBox *box = visibleMessageBox()) {
                // Only the close's question has exactly Discard and Cancel; any other box is
                // recorded and answered with Ok, and CORDANE_VERIFY_NO_FAULTS checks those boxes
                // at the end.
                if (box->standardButtons() != (QMessageBox::Discard | QMessageBox::Cancel)) {
                    messages << box->text();
                    answerWithOk(box);
                    return false;
                }
                questions << box->text() + ' ' + box->informativeText();
                // The first question goes back with Cancel; the second, at AskedAgain, discards.
                box->button(step == Asked ? QMessageBox::Cancel : QMessageBox::Discard)->click();
                step = step == Asked ? Back : Discarded;
                return false;
            }
            switch (step) {
            case Discover:
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Listed;
                break;
            case Listed:
                if (RowReady(window, "300")) {
                    // Dumped before opening, so the comparison after Discard covers anything the
                    // dialog might have sent.
                    dumpLine = requestDump(mac, 0x8000, file);
                    SettingsButton(window, "300")->click();
                    step = Open;
                }
                break;
            case Open:
                if (dialog->isVisible() && dialog->FileManager()->Get_NumberOfFiles() == 12) {
                    imageBefore = dumped("MEM", mac, "0", dumpLine);
                    fileBefore = dumped("FILE", mac, file, dumpLine);
                    // Only this variant makes a valid edit first; Apply turning on shows that the
                    // edit was taken before the refused field is typed.
                    if (edit == RefusedEdit::In1ActionThenSipServer) {
                        in1Kinds(dialog)->setCurrentIndex(in1Kinds(dialog)->findText(kindText));
                        applyAfterEdit = apply->isEnabled();
                        // The SIP client switched on, so that its server field shows.
                        auto *client = dialog->findChild<QCheckBox *>("chkSipClientEnabled");
                        if (!client->isChecked())
                            client->click();
                    }
                    // refused is called twice but names the same field and text both times; the
                    // pasted text is one the dialog refuses.
                    PanelTest::PasteText(refused(dialog).first, refused(dialog).second);
                    step = Asked;
                    // Closed from the event loop, so the modal question opens outside this poll
                    // and the box branch answers it.
                    QTimer::singleShot(0, dialog, &QWidget::close);
                }
                break;
            case Back:
                // Going back must leave the dialog open, Apply off because of the refused field,
                // the typed text in place and, for the IN1 variant, the chosen kind.
                keptAfterGoingBack = dialog->isVisible() && !apply->isEnabled()
                                     && refused(dialog).first->text() == refused(dialog).second
                                     && (edit != RefusedEdit::In1ActionThenSipServer
                                         || in1Kinds(dialog)->currentText() == kindText);
                QTimer::singleShot(0, dialog, &QWidget::close);
                step = AskedAgain;
                break;
            case Discarded:
                // Discard closes the dialog; the dump is asked for only once it is gone.
                if (!dialog->isVisible()) {
                    dumpLine = requestDump(mac, 0x8000, file);
                    step = Dump;
                }
                break;
            case Dump:
                imageAfter = dumped("MEM", mac, "0", dumpLine);
                fileAfter = dumped("FILE", mac, file, dumpLine);
                if (!imageAfter.isEmpty() && !fileAfter.isEmpty())
                    step = Done;
                break;
            case Asked:
            case AskedAgain:
                // A close that asks nothing ends the run.
                if (!dialog->isVisible())
                    step = Done;
                break;
            case Done:
                break;
            }
            return step == Done;
        }, "the close of an edited Mesk with a refused field");

        QVERIFY(done);
        // applyAfterEdit stays false for the variants that make no valid edit.
        QCOMPARE(applyAfterEdit, edit == RefusedEdit::In1ActionThenSipServer);
        const QString question = "The device settings has been modified. Some values are not valid: the changes "
                                 "cannot be applied until they are corrected. Do you want to discard your changes?";
        // Both closes must ask the same question, its text and informative text joined by a space.
        QCOMPARE(questions, QStringList({question, question}));
        QVERIFY(keptAfterGoingBack);
        CORDANE_VERIFY_NO_FAULTS(messages);
        QCOMPARE(imageBefore.size(), 0x8000);
        // Discarding writes nothing: image and file read back byte for byte as before.
        QCOMPARE(ActionTest::Hex(imageAfter), ActionTest::Hex(imageBefore));
        QVERIFY(!fileBefore.isEmpty());
        QCOMPARE(ActionTest::Hex(fileAfter), ActionTest::Hex(fileBefore));
    }

    void mavoAndMoruOpenToo_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<quint16>("model");
        QTest::newRow("Mavo") << "302" << quint16(19);
        QTest::newRow("Moru") << "303" << quint16(21);
    }

    // Opens each dialog without an edit, checking the model the registry reports and that no fault
    // box appears.
    void mavoAndMoruOpenToo()
    {
        QFETCH(QString, id);
        QFETCH(quint16, model);
        run(IntercomScenario(id, model));
    }
};

CORDANE_TEST_MAIN(TestIntercomDialogsOnTestLan)
#include "tst_intercom_dialogs_on_test_lan.moc"
