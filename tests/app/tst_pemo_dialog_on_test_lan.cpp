/*
 * Drives the keypad's options dialog from the real main window against the simulated test LAN,
 * with one program shared by all cases. siteJson describes four devices: two keypads on 2.5.0, a
 * monitor and a keypad on 2.4.0, each with tables built from TableFile rows. Each case discovers
 * the devices, opens a keypad's row through its settings button and walks a sequence of steps.
 * Every step reports false while its widgets are not yet ready. Message boxes are recorded and
 * answered inside those steps, so later checks can compare their texts. Results are read back from
 * simulator lines, MEM dumps of the image and FILE replies in hex, and compared with bytes the
 * test builds itself.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>

#include "FaultList.h"
#include "../panels/panel_test_support.h"
#include "../panels/table_panel_support.h"
#include "MainWindow.h"
#include "TestLanBench.h"
#include "door_panel_dialog_filled.h"
#include "form_change_device_options_pdc_pemo.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "sip_call_refusal_steps.h"
#include "startup_test_support.h"
#include "test_lan_test_base.h"
#include "widget_options_base.h"
#include "TestRegistry.h"

using TablePanelTest::TableFile;

// The keypad's options dialog driven from the real main window on the private test LAN: a live
// tag of the keypad reaches its RFID editor and the intercom's does not; a flat with its SIP call
// target, an access code and a home-screen row reach the simulated keypad's files and image, and
// nothing else changes. On firmware without direct SIP calls, a refused direct call leaves a flat
// calling its SIP ID, and a flat's call written with Apply is what a later refusal keeps.
class TestPemoDialogOnTestLan : public TestLanTestBase
{
    Q_OBJECT

    static constexpr const char *KeypadMac = "02:00:00:00:03:00";
    // Offset of the SIP client's enable flag in the image: 0x2A00 + 0x23C = 0x2C3C. The first and
    // the older keypad get 01 there.
    static constexpr int SipClientEnabledAddress = 0x2A00 + 0x23C;
    // Start of the home screen's second row. The first case expects "WELCOME" plus its terminating
    // zero, 8 bytes, here, and no other byte of the image changed.
    static constexpr int HomeScreenRow2Address = 0x540;
    // The device table's MAC and settings-button columns.
    static constexpr int MacColumn = 2;
    // settingsButton and the Listed step read these two columns only once the table holds exactly
    // SiteDevices rows.
    static constexpr int SettingsColumn = 6;

    // The second keypad: submodel 0 (no bell), bell off, and a tag file holding half a row.
    static constexpr const char *PlainKeypadMac = "02:00:00:00:03:02";
    // Sent as the simulator address in this keypad's dump and file controls.
    static constexpr int PlainKeypadId = 302;
    // Bell field in the image. The first keypad's memory entry puts "12" and a zero here, and the
    // plain keypad has no entry, so its byte stays zero. The second case checks this field before
    // and after its edit.
    static constexpr int BellAddress = 0x480;
    // Start of the home screen's third row. The second case writes "NEXT" plus its zero, 5 bytes,
    // here.
    static constexpr int HomeScreenRow3Address = 0x580;

    // One row for Anna in 44-byte rows. The first case expects this file back unchanged after
    // Apply, and its access-code step waits for the user list to hold exactly one entry.
    static QByteArray UsersFile() { return TableFile({TablePanelTest::UserRow(1, "Anna")}, 44, 4); }
    // A table with no rows of the given row size. It is used for every file a case should find
    // empty or leave untouched.
    static QByteArray Empty(int rowSize) { return TableFile({}, rowSize, 4); }
    // One action entry of the kind "Disabled" (1, low byte first): as read, nothing to rewrite.
    static QByteArray DisabledAction() { return TableFile({QByteArray(1, '\1') + QByteArray(511, '\0')}, 512, 1); }
    // 160 bytes of 0x5A, 16 zeros and 11 bytes of 0xA5, 187 bytes in all. The second case expects
    // the RFID page to refuse this file and the simulator to return it byte for byte.
    static QByteArray HalfRowTagFile() { return QByteArray(160, '\x5A') + QByteArray(16, '\0') + QByteArray(11, '\xA5'); }

    // The keypad on firmware without direct SIP calls: flat "12" calls SIP ID "201".
    static constexpr const char *OlderKeypadMac = "02:00:00:00:03:03";
    // Sent as the simulator address in the older keypad's dump, file and reset controls.
    static constexpr int OlderKeypadId = 303;
    // Flat "12", Rossi, with an empty list, in a 172-byte table. The last case expects this file
    // unchanged even after the flat's call is rewritten.
    static QByteArray FlatCallingSipId() { return TableFile({TablePanelTest::FlatRow("12", "Rossi", {})}, 172, 4); }
    // One 48-byte row holding "201" padded. The cases compare the 48 bytes from offset 160 as that
    // row, and the last case expects "2019" written at 160.
    static QByteArray SipIdBook() { return TableFile({TablePanelTest::Padded("201", 48)}, 48, 4); }
    // Must equal the number of devices siteJson lists, since the listing steps wait for exactly
    // this many table rows.
    static constexpr int SiteDevices = 4;

    // Builds the ten files each keypad starts with: users, access codes, tags, flats, SIP book,
    // cascade settings and four disabled action files for IN1 and IN2 in both states. The defaults
    // leave flats and SIP book empty, and the older keypad passes its own.
    static QJsonArray keypadFiles(const QByteArray &tags, const QByteArray &flats = Empty(172),
                                  const QByteArray &sipBook = Empty(48))
    {
        QJsonArray files;
        // Each pair becomes an object with the contents as lowercase hex from toHex, the form this
        // site description uses for files.
        const std::pair<const char *, QByteArray> contents[] = {
            {"users_table", UsersFile()},       {"access_codes_table", Empty(32)},
            {"rfid_tags_table", tags},          {"apartments_table", flats},
            {"sip_address_book_table", sipBook}, {"cascade_settings_table", Empty(68)},
            {"action_settings__in1__status_changed_to_on__standby_state", DisabledAction()},
            {"action_settings__in1__status_changed_to_on__conversation_and_ringing_state", DisabledAction()},
            {"action_settings__in2__status_changed_to_on__standby_state", DisabledAction()},
            {"action_settings__in2__status_changed_to_on__conversation_and_ringing_state", DisabledAction()}};
        for (const auto &file : contents)
            files.append(QJsonObject{{"name", file.first}, {"hex", QString::fromLatin1(file.second.toHex())}});
        return files;
    }

    // Lists keypad, monitor, plain keypad and older keypad, four devices to match SiteDevices.
    // Only the first keypad's memory sets the bell.
    QByteArray siteJson() const override
    {
        // The first keypad's bell calls flat "12".
        const QJsonObject keypad{{"model", 18},
                                 {"mac", KeypadMac},
                                 {"id", 300},
                                 {"ip", "172.20.3.100"},
                                 {"description", "Keypad"},
                                 {"firmware", "2.5.0"},
                                 {"submodel", 1},
                                 {"files", keypadFiles(Empty(32))},
                                 {"memory", QJsonArray{QJsonObject{{"at", SipClientEnabledAddress}, {"hex", "01"}},
                                                       QJsonObject{{"at", BellAddress}, {"hex", "313200"}}}}};
        // Submodel 0 and no memory entries, so its bell byte stays zero. Its tag file is the
        // 187-byte one.
        const QJsonObject plainKeypad{{"model", 18},
                                      {"mac", PlainKeypadMac},
                                      {"id", PlainKeypadId},
                                      {"ip", "172.20.3.102"},
                                      {"description", "Side keypad"},
                                      {"firmware", "2.5.0"},
                                      {"submodel", 0},
                                      {"files", keypadFiles(HalfRowTagFile())}};
        // Model 17, id 301, with no files. The "send 301" control makes it the sender of the
        // foreign tag, and the expected flat row names it as the added intercom.
        const QJsonObject monitor{{"model", 17},
                                  {"mac", "02:00:00:00:03:01"},
                                  {"id", 301},
                                  {"ip", "172.20.3.101"},
                                  {"description", "Monitor A"},
                                  {"firmware", "2.1.0"}};
        // Firmware 2.4.0 with the SIP client on. Its flat calls SIP ID "201", which both refusal
        // cases start from.
        const QJsonObject olderKeypad{{"model", 18},
                                      {"mac", OlderKeypadMac},
                                      {"id", OlderKeypadId},
                                      {"ip", "172.20.3.103"},
                                      {"description", "Old keypad"},
                                      {"firmware", "2.4.0"},
                                      {"submodel", 1},
                                      {"files", keypadFiles(Empty(32), FlatCallingSipId(), SipIdBook())},
                                      {"memory", QJsonArray{QJsonObject{{"at", SipClientEnabledAddress}, {"hex", "01"}}}}};
        return QJsonDocument(QJsonObject{{"devices", QJsonArray{keypad, monitor, plainKeypad, olderKeypad}}})
            .toJson(QJsonDocument::Compact);
    }

    // The hex payload of the last simulator line with this prefix, as bytes.
    QByteArray lastPayload(const QString &prefix)
    {
        const QStringList lines = lan.lines();
        // Scans from the newest line back, so after repeated reads of the same file the latest
        // reply wins. Without a match it returns an empty array, which differs from every
        // non-empty table compared against it.
        for (int index = lines.size() - 1; index >= 0; --index)
            if (lines.at(index).startsWith(prefix))
                return QByteArray::fromHex(lines.at(index).mid(prefix.size()).toLatin1());
        return QByteArray();
    }
    QStringList linesStartingWith(const QString &prefix)
    {
        // The prefix is escaped so it matches literally, anchored at the line start.
        return lan.lines().filter(QRegularExpression("^" + QRegularExpression::escape(prefix)));
    }
    bool hasLine(const QString &prefix) { return !linesStartingWith(prefix).isEmpty(); }

    // The settings button of the keypad's row, once the site's devices are listed.
    static QPushButton *settingsButton(MainWindow *window, const char *mac)
    {
        auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
        // Returns null until the table holds exactly SiteDevices rows, or when no row carries the
        // MAC. The count is checked again on every pass.
        for (int row = 0; table->rowCount() == SiteDevices && row < SiteDevices; ++row)
            if (table->item(row, MacColumn)->text() == QLatin1String(mac))
                return qobject_cast<QPushButton *>(table->cellWidget(row, SettingsColumn));
        return nullptr;
    }
    static std::function<bool()> open(CordaneStartup &startup, const char *mac)
    {
        // The step captures startup by reference, so it must not outlive the program object. Its
        // result is clickWhenEnabled's answer for the button, which is null until the site is
        // listed.
        return [&startup, mac] { return clickWhenEnabled(settingsButton(startup.GetMainWindow(), mac)); };
    }

    // Discovery, then the older keypad's dialog on its BUTTONS page once its action files are in.
    QList<std::function<bool()>> olderKeypadFlats(CordaneStartup &startup,
                                                  const std::function<DoorPanelOptionsDialog *()> &dialog)
    {
        return {[&startup] {
                    // Discovery is clicked once and this step reports done at once. The open step
                    // after it waits for the listing.
                    startup.GetMainWindow()->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                    return true;
                },
                open(startup, OlderKeypadMac), DoorPanelDialogSteps::Filled(dialog), [dialog] {
                    // Tab 1 is where the first case also finds the flats table, which the refusal
                    // steps appended after these four work on.
                    dialog()->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
                    return true;
                }};
    }

    // The program both cases drive; each case starts with no device listed.
    void prepareCases() override { startSharedProgram(shared, *place); }

private slots:
    // Runs before every case so that each listing wait for exactly SiteDevices rows sees a fresh
    // discovery, not rows a previous case left.
    void init() { releaseListedDevices(shared->window()); }

    // A single lambda advances one Step per driver call. A visible message box is recorded and
    // answered first, and that call makes no other progress. The run ends when the lambda returns
    // true at Done; the files and both image dumps are then read from the simulator's lines.
    void flatCodeAndHomeScreenReachTheKeypad()
    {
        CordaneStartup &startup = shared->program();
        // Read only turns into Done on the next call, so the dialog's close gets one more driver
        // call before the run ends.
        enum Step { Discover, Listed, Opened, Rfid, Armed, ForeignTagSent, TagSent, Flats, Composed, Codes, CodeSaved, Home, Applied, Written,
                    Read, Done };
        Step step = Discover;
        QStringList messages;
        // Every non-empty user code the RFID editor shows from the foreign tag on. The case
        // expects only "77", so any code from the intercom's tag fails it.
        QStringList tagCodesSeen;
        // Set from Add's enabled state while the SIP target holds only blanks.
        bool addWaitedForTheCall = false;
        // Counts the relayed tag signals; ForeignTagSent passes it to tagRelayedFrom to see the
        // intercom's tag reach the dialog.
        const QSignalSpy tagsRelayed(startup.OptionsBase(), &widget_options_base::NewRfidTagDetectedFromDevice);
        // Prefix of the dump replies for the whole image from address 0, as both dumps of this
        // case request.
        const QString memPrefix = QStringLiteral("MEM %1 0 ").arg(KeypadMac);

        shared->drive([&] {
            MainWindow *window = startup.GetMainWindow();
            if (QMessageBox *box = visibleMessageBox()) {
                messages << box->text();
                // Ok when the box has one, else its first button. Returning false keeps the run
                // going.
                QAbstractButton *ok = box->button(QMessageBox::Ok);
                (ok ? ok : box->buttons().constFirst())->click();
                return false;
            }
            form_change_device_options_pdc_pemo *dialog = startup.PemoDialog();
            auto find = [&](const char *name) { return dialog->findChild<QWidget *>(QLatin1String(name)); };
            // The RFID page has an editor of the same names.
            auto findCode = [&](const char *name) {
                return find("widgetAccessCodesSettings")->findChild<QWidget *>(QLatin1String(name));
            };
            auto findTag = [&](const char *name) {
                return find("widgetRfidSettings")->findChild<QWidget *>(QLatin1String(name));
            };
            auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
            switch (step) {
            case Discover:
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Listed;
                break;
            case Listed:
                // Waits until the table holds all SiteDevices rows, then opens the dialog through
                // the settings button of the row whose MAC matches.
                for (int row = 0; table->rowCount() == SiteDevices && row < SiteDevices; ++row) {
                    if (table->item(row, MacColumn)->text() != QLatin1String(KeypadMac))
                        continue;
                    qobject_cast<QPushButton *>(table->cellWidget(row, SettingsColumn))->click();
                    step = Opened;
                }
                break;
            case Opened:
                if (dialog->isVisible() && dialog->isEnabled()) {
                    // First dump of the whole 32768-byte image, taken before any edit. Flats waits
                    // for its reply, and the final check uses it as the image before.
                    lan.control(QStringLiteral("dump 300 0 32768"));
                    qobject_cast<QTabWidget *>(find("tabWidget"))->setCurrentIndex(5);
                    step = Rfid;
                }
                break;
            case Rfid:
                // A live tag: the intercom's is sent first and must never reach the keypad's editor.
                // The editor shows once the users and tags are in.
                if (!findTag("groupAddOrEditTag")->isHidden() && findTag("btnCreateNewTag")->isEnabled()) {
                    // Detection is set before the create button is pressed from the event loop.
                    qobject_cast<QCheckBox *>(findTag("chkTagDetection"))->setChecked(true);
                    // Clicked from the event loop, so that a box it may show is answered here.
                    QTimer::singleShot(0, qobject_cast<QPushButton *>(findTag("btnCreateNewTag")), &QPushButton::click);
                    step = Armed;
                }
                break;
            case Armed:
                // The editor waits for a new tag: first the intercom's, which must be left out.
                if (!findTag("btnCreateNewTag")->isEnabled()) {
                    // The tag comes from the monitor, id 301, as (6 << 16) | 88 = 393304. A "88"
                    // in the user code field would show that the foreign tag leaked in.
                    lan.control(QStringLiteral("send 301 591 %1").arg((6u << 16) | 88u));
                    step = ForeignTagSent;
                }
                break;
            case ForeignTagSent:
                // Sampled on every call. Empty text is dropped, so only codes the editor actually
                // showed are kept.
                tagCodesSeen << qobject_cast<QLineEdit *>(findTag("txtTagUserCode"))->text();
                tagCodesSeen.removeAll(QString());
                // The intercom's tag has reached the dialog, which left it out.
                if (tagRelayedFrom(tagsRelayed, 301)) {
                    // The keypad's own tag, (5 << 16) | 77 = 327757. TagSent waits for "77" in the
                    // user code field.
                    lan.control(QStringLiteral("send 300 591 %1").arg((5u << 16) | 77u));
                    step = TagSent;
                }
                break;
            case TagSent: {
                const QString code = qobject_cast<QLineEdit *>(findTag("txtTagUserCode"))->text();
                if (!code.isEmpty())
                    tagCodesSeen << code;
                // The same code is read on every call until the tab changes, hence the removal of
                // duplicates.
                tagCodesSeen.removeDuplicates();
                if (code == QLatin1String("77")) {
                    // Tab 1 holds the flats table used next.
                    qobject_cast<QTabWidget *>(find("tabWidget"))->setCurrentIndex(1);
                    step = Flats;
                }
                break;
            }
            case Flats:
                // Also waits for the first dump's MEM line, so the image before predates every
                // edit.
                if (find("groupApartmentsTable")->isEnabled() && hasLine(memPrefix)) {
                    qobject_cast<QPushButton *>(find("btnCreateNewApartment"))->click();
                    // Index 0 of the intercom list. The expected flat row below names "301" and
                    // "Monitor A", the monitor.
                    qobject_cast<QComboBox *>(find("cmbAvailableIntercomsToAddToAFlat"))->setCurrentIndex(0);
                    qobject_cast<QPushButton *>(find("btnAddIntercomToFlat"))->click();
                    // Call type index 1. The SIP book row that gets written holds the target typed
                    // below.
                    qobject_cast<QComboBox *>(find("cmbSipCallType"))->setCurrentIndex(1);
                    auto *target = qobject_cast<QLineEdit *>(find("txtSip_IdOrIp_ToCall"));
                    auto *add = qobject_cast<QPushButton *>(find("btnAddNewApartment"));
                    // A SIP ID of blanks is refused: the flat waits for its call.
                    target->setText("   ");
                    // Add must be off while the target is only blanks. The click that follows must
                    // then add nothing, since the files expect a single flat.
                    addWaitedForTheCall = !add->isEnabled();
                    add->click();
                    // With a real target the second click adds the flat, and its call "7001" lands
                    // in the SIP book row.
                    target->setText("7001");
                    add->click();
                    step = Composed;
                }
                break;
            case Composed:
                qobject_cast<QTabWidget *>(find("tabWidget"))->setCurrentIndex(6);
                step = Codes;
                break;
            case Codes:
                // Waits until the user list holds exactly the one user from UsersFile.
                if (qobject_cast<QComboBox *>(findCode("cmbUser"))->count() == 1) {
                    qobject_cast<QPushButton *>(findCode("btnCreateNewAccessCode"))->click();
                    qobject_cast<QLineEdit *>(findCode("txtAccessCode"))->setText("2580");
                    qobject_cast<QPushButton *>(findCode("btnSaveAccessCode"))->click();
                    step = CodeSaved;
                }
                break;
            case CodeSaved:
                qobject_cast<QTabWidget *>(find("tabWidget"))->setCurrentIndex(0);
                // The only image change this case makes: 7 letters plus a zero at
                // HomeScreenRow2Address.
                qobject_cast<QLineEdit *>(find("txtHomeScreenRow2_Text"))->setText("WELCOME");
                step = Home;
                break;
            case Home:
                // Apply is clicked only once it reports enabled after the flat, code and text
                // edits.
                if (startup.OptionsBase()->IsApplyChangesButtonEnabled()) {
                    startup.OptionsBase()->findChild<QPushButton *>("btnApplyAllChanges")->click();
                    step = Applied;
                }
                break;
            case Applied:
                // After the device reports success, each written file and a second image dump are
                // requested. Written waits for their replies.
                if (messages.contains("Device Correctly Updated")) {
                    for (const char *file : {"apartments_table", "sip_address_book_table", "access_codes_table",
                                             "cascade_settings_table", "users_table"})
                        lan.control(QStringLiteral("file 300 %1").arg(QLatin1String(file)));
                    lan.control(QStringLiteral("dump 300 0 32768"));
                    step = Written;
                }
                break;
            case Written:
                // users_table is the last file requested, and two MEM lines mean the second dump
                // has arrived; only then does the dialog close.
                if (hasLine(QStringLiteral("FILE %1 users_table").arg(KeypadMac))
                    && linesStartingWith(memPrefix).size() == 2) {
                    dialog->close();
                    step = Read;
                }
                break;
            case Read:
                step = Done;
                break;
            case Done:
                break;
            }
            return step == Done;
        }, "the keypad dialog run");

        QCOMPARE(int(step), int(Done));
        QCOMPARE(tagCodesSeen, QStringList{"77"});
        QVERIFY(addWaitedForTheCall);
        QVERIFY2(!messages.filter("Correctly Updated").isEmpty(), qPrintable(messages.join(" | ")));
        // Each file is read from the last FILE line for it, which is the reply requested at
        // Applied.
        auto file = [&](const char *name) { return lastPayload(QStringLiteral("FILE %1 %2 ").arg(KeypadMac, name)); };
        // The expected 172-byte flat: "301" and "Monitor A" with their zeros at 0 and 8, ones at
        // 40 and 41, six bytes from 44. Every other byte stays zero.
        QByteArray flat(172, '\0');
        flat.replace(0, 4, QByteArray("301", 4));
        flat.replace(8, 10, QByteArray("Monitor A", 10));
        flat[40] = 1;
        flat[41] = 1;
        flat.replace(44, 6, QByteArray("\x2D\x01\xAC\x14\x03\x65", 6));
        QCOMPARE(file("apartments_table"), TableFile({flat}, 172, 4));
        QByteArray sipRow(48, '\0');
        // Only the four characters of "7001" are copied. The rest of the 48-byte row stays zero.
        sipRow.replace(0, 4, "7001");
        QCOMPARE(file("sip_address_book_table"), TableFile({sipRow}, 48, 4));
        // Built by CodeRow from "2580" and 1, in 32-byte rows.
        QCOMPARE(file("access_codes_table"), TableFile({TablePanelTest::CodeRow("2580", 1)}, 32, 4));
        // Tables the case never edits come back exactly as they started.
        QCOMPARE(file("cascade_settings_table"), Empty(68));
        QCOMPARE(file("users_table"), UsersFile());
        // The image: the home screen's second row and nothing else.
        const QStringList dumps = linesStartingWith(memPrefix);
        QCOMPARE(dumps.size(), 2);
        // The dumps come in request order: the first before any edit, the second after Apply.
        const QByteArray before = QByteArray::fromHex(dumps.at(0).mid(memPrefix.size()).toLatin1());
        const QByteArray after = QByteArray::fromHex(dumps.at(1).mid(memPrefix.size()).toLatin1());
        QCOMPARE(before.size(), 32768);
        QByteArray expected = before;
        expected.replace(HomeScreenRow2Address, 8, QByteArray("WELCOME", 8));
        // The 64 bytes from the row are compared first, so a failure points at the row before the
        // whole-image comparison.
        QCOMPARE(after.mid(HomeScreenRow2Address, 64), expected.mid(HomeScreenRow2Address, 64));
        QCOMPARE(after, expected);
    }

    // The dialog serves every keypad: after the keypad whose bell calls "12", the keypad without a
    // bell keeps its own empty bell when its home screen is edited, and its RFID page, whose tag
    // file holds no whole row, shows the note with every editor control disabled and leaves the
    // file as it was.
    void theNextKeypadKeepsItsOwnBellAndTagFile()
    {
        const QString plain = QString::number(PlainKeypadId);
        // Reads the plain keypad's image before the program touches it. Its bell byte must be
        // zero, while the first keypad's bell holds "12" and its zero.
        const QByteArray imageBefore = simulatorReply(lan, QStringLiteral("dump %1 0 32768").arg(plain), "MEM");
        QCOMPARE(imageBefore.size(), 32768);
        QCOMPARE(imageBefore.at(BellAddress), '\0');
        QCOMPARE(simulatorReply(lan, QStringLiteral("dump 300 %1 3").arg(BellAddress), "MEM"), QByteArray("12", 3));
        CordaneStartup &startup = shared->program();
        // Fetched afresh on each call rather than held across steps.
        auto dialog = [&startup] { return startup.PemoDialog(); };
        auto find = [dialog](const char *name) { return dialog()->findChild<QWidget *>(QLatin1String(name)); };
        // Shown, with the action files it reads when it opens.
        auto shown = [dialog] {
            if (!dialog()->isVisible() || !dialog()->isEnabled())
                return false;
            // Every name in ActionFileNames must be held by the dialog's file manager; until then
            // the step reports false.
            for (const char *name : DoorPanelOptionsDialog::ActionFileNames)
                if (!dialog()->FileManager()->Is_FilePresent(QLatin1String(name)))
                    return false;
            return true;
        };
        QString note;
        QStringList usable;
        QStringList messages;
        const QList<std::function<bool()>> steps = {
            [&startup] {
                startup.GetMainWindow()->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                return true;
            },
            open(startup, KeypadMac),
            [&] {
                // The first keypad's dialog is opened and closed unedited, so the next opening
                // follows a keypad whose bell calls "12".
                if (!shown())
                    return false;
                dialog()->close();
                return true;
            },
            [&] { return !dialog()->isVisible(); },
            open(startup, PlainKeypadMac),
            [&] {
                if (!shown())
                    return false;
                qobject_cast<QTabWidget *>(find("tabWidget"))->setCurrentIndex(5);
                return true;
            },
            [&] {
                QWidget *rfid = find("widgetRfidSettings");
                auto *noteLabel = rfid->findChild<QLabel *>("lblTableNote");
                // Waits for the tag file to be held and for the note to show. While either is
                // missing the step reports false.
                if (!dialog()->FileManager()->Is_FilePresent("rfid_tags_table") || noteLabel->isHidden())
                    return false;
                note = noteLabel->text();
                // Any of these controls still enabled is collected by name for the check at the
                // end.
                for (const char *name : {"btnSaveTag", "btnCreateNewTag", "btnRemoveTag", "btnEmptyTagsTable",
                                         "txtTagSiteCode", "txtTagUserCode", "chkTagDetection"})
                    if (rfid->findChild<QWidget *>(QLatin1String(name))->isEnabled())
                        usable << name;
                qobject_cast<QTabWidget *>(find("tabWidget"))->setCurrentIndex(0);
                // Row 3 gets "NEXT". Apply must then write only that, with the bell still zero.
                qobject_cast<QLineEdit *>(find("txtHomeScreenRow3_Text"))->setText("NEXT");
                return true;
            },
            [&] {
                if (!startup.OptionsBase()->IsApplyChangesButtonEnabled())
                    return false;
                startup.OptionsBase()->findChild<QPushButton *>("btnApplyAllChanges")->click();
                return true;
            },
            [&] {
                if (!messages.contains("Device Correctly Updated"))
                    return false;
                dialog()->close();
                return true;
            }};
        // messages collects every box the run shows. The case expects exactly one, the success
        // after Apply.
        driveProgramSteps(*shared, steps, &messages, "the second keypad's dialog run");
        QCOMPARE(messages, QStringList{"Device Correctly Updated"});
        QByteArray expected = imageBefore;
        // Five bytes: "NEXT" and its zero.
        expected.replace(HomeScreenRow3Address, 5, QByteArray("NEXT", 5));
        const QByteArray imageAfter = simulatorReply(lan, QStringLiteral("dump %1 0 32768").arg(plain), "MEM");
        // The eight bytes from the bell are compared first, so a changed bell is reported on its
        // own.
        QCOMPARE(imageAfter.mid(BellAddress, 8).toHex(), expected.mid(BellAddress, 8).toHex());
        QCOMPARE(imageAfter, expected);
        QCOMPARE(note, QStringLiteral("The file \"rfid_tags_table\" is missing or damaged: the tags cannot be edited."));
        CORDANE_VERIFY_NO_FAULTS(usable);
        // The file the editor refused must come back exactly as it was seeded.
        QCOMPARE(simulatorReply(lan, QStringLiteral("file %1 rfid_tags_table").arg(plain), "FILE").toHex(),
                 HalfRowTagFile().toHex());
    }
    // A keypad whose firmware has no direct SIP calls, its SIP client on: with flat "12" shown,
    // which calls SIP ID "201", "Direct IP SIP Call:" picked with the Down key is refused. The list
    // shows the SIP ID again, Apply stays off and the address book keeps its row.
    void refusedDirectCallKeepsTheFlatsSipId()
    {
        const QString older = QString::number(OlderKeypadId);
        const QString bookControl = QStringLiteral("file %1 sip_address_book_table").arg(older);
        // The book must start as SipIdBook, the state the refusal steps expect to find.
        QCOMPARE(simulatorReply(lan, bookControl, "FILE").toHex(), SipIdBook().toHex());
        const QByteArray imageBefore = simulatorReply(lan, QStringLiteral("dump %1 0 32768").arg(older), "MEM");
        QCOMPARE(imageBefore.size(), 32768);
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup]() -> DoorPanelOptionsDialog * { return startup.PemoDialog(); };
        QStringList messages;
        SipCallRefusalSteps::Seen seen;
        QList<std::function<bool()>> steps = olderKeypadFlats(startup, dialog);
        // Appends steps that pick the next call type with the Down key while the flat shows "201",
        // recording the list's text and Apply's state into seen.
        steps << SipCallRefusalSteps::PickNextCallTypeByKeyboard(startup, dialog, "201", messages, seen);
        driveProgramSteps(*shared, steps, &messages, "the older keypad's flat run");
        const QByteArray book = simulatorReply(lan, bookControl, "FILE");
        // The row's 48 bytes from 160 first, then the whole file, so a changed row is reported on
        // its own.
        QCOMPARE(book.mid(160, 48).toHex(' '), SipIdBook().mid(160, 48).toHex(' '));
        QCOMPARE(book.toHex(), SipIdBook().toHex());
        // The image must be byte for byte as before: the refused pick writes nothing.
        QCOMPARE(simulatorReply(lan, QStringLiteral("dump %1 0 32768").arg(older), "MEM"), imageBefore);
        QCOMPARE(seen.shown, QStringLiteral("Call SIP ID: 201"));
        QVERIFY(!seen.applyEnabled);
        // The joined box texts must equal the refusal text.
        QCOMPARE(messages.join('|'), SipCallRefusalSteps::RefusalText());
    }

    // On the older keypad, flat "12"'s SIP ID "201" becomes "2019" with Apply; then the target is
    // emptied, which is refused, and the flat is shown again if asked: Apply stays off, and the close
    // discards the held edit. The device's flat files hold the written call byte for byte.
    void writtenSipCallSurvivesALaterRefusal_data()
    {
        // After the target is emptied, the dialog is closed either at once or after the flat's row
        // is pressed again.
        QTest::addColumn<bool>("flatShownAgain");
        QTest::newRow("emptied, closed with Discard") << false;
        QTest::newRow("emptied, the flat shown again") << true;
    }
    void writtenSipCallSurvivesALaterRefusal()
    {
        QFETCH(bool, flatShownAgain);
        const QString older = QString::number(OlderKeypadId);
        const QString bookControl = QStringLiteral("file %1 sip_address_book_table").arg(older);
        const QString flatsControl = QStringLiteral("file %1 apartments_table").arg(older);
        QCOMPARE(simulatorReply(lan, bookControl, "FILE").toHex(), SipIdBook().toHex());
        CordaneStartup &startup = shared->program();
        auto dialog = [&startup]() -> DoorPanelOptionsDialog * { return startup.PemoDialog(); };
        QStringList messages;
        bool warned = false;
        // Starts true, so a run that never reaches the emptying step fails the check that Apply is
        // off.
        bool applyEnabled = true;
        QList<std::function<bool()>> steps = olderKeypadFlats(startup, dialog);
        steps << QList<std::function<bool()>>{
            [dialog] {
                // Waits for the target field to show "201" before typing "2019" into it.
                QLineEdit *target = SipCallRefusalSteps::CallTarget(dialog());
                if (!target->isVisible() || target->text() != QLatin1String("201"))
                    return false;
                PanelTest::TypeText(target, QStringLiteral("2019"));
                return true;
            },
            [&startup] { return clickWhenEnabled(SipCallRefusalSteps::ApplyButton(startup)); },
            [&, dialog, flatShownAgain] {
                if (!messages.contains(QStringLiteral("Device Correctly Updated")))
                    return false;
                // Clears the success text, so the final check sees only boxes shown after the
                // write.
                messages.clear();
                // Empties the target. The warning label's visibility is then taken as the refusal
                // being shown.
                PanelTest::TypeText(SipCallRefusalSteps::CallTarget(dialog()), QString());
                warned = dialog()->findChild<QLabel *>(QStringLiteral("lblSip_IdOrIp_ToCall__Warnings"))->isVisible();
                // Pressing row 0 shows the flat again in the second data row.
                if (flatShownAgain)
                    TablePanelTest::PressRow(dialog()->findChild<QTableWidget *>(QStringLiteral("tableApartments")), 0);
                // Read after the emptying. If Apply were on it is clicked, so a wrongly written
                // empty target would reach the book and fail the comparison.
                applyEnabled = SipCallRefusalSteps::ApplyButton(startup)->isEnabled();
                if (applyEnabled)
                    SipCallRefusalSteps::ApplyButton(startup)->click();
                return true;
            }};
        steps << SipCallRefusalSteps::CloseOnceWritten(dialog, messages, applyEnabled);
        driveProgramSteps(*shared, steps, &messages, "the older keypad's written flat call run");
        const QByteArray book = simulatorReply(lan, bookControl, "FILE");
        const QByteArray flats = simulatorReply(lan, flatsControl, "FILE");
        // Resets the older keypad after both reads, so the next data row can check its book equals
        // SipIdBook again.
        QVERIFY(controlSimulator(lan, QStringLiteral("reset %1").arg(older)));
        QByteArray written = SipIdBook();
        // "2019" overwrites the first four bytes of the row at 160; the padding after it stays as
        // it was.
        written.replace(160, 4, QByteArray("2019", 4));
        QCOMPARE(book.mid(160, 48).toHex(' '), written.mid(160, 48).toHex(' '));
        QCOMPARE(book.toHex(), written.toHex());
        // The flats file stays as seeded: only the SIP book holds the new call.
        QCOMPARE(flats.toHex(), FlatCallingSipId().toHex());
        QVERIFY(warned);
        QVERIFY(!applyEnabled);
        // No box may appear after the success text was cleared.
        QCOMPARE(messages, QStringList());
    }
};

CORDANE_TEST_MAIN(TestPemoDialogOnTestLan)
#include "tst_pemo_dialog_on_test_lan.moc"
