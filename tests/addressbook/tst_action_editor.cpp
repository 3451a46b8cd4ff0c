/*
 * Tests the action editor widget, widget_action_settings, mostly against one-entry action files
 * kept in a file manager and once against a raw memory image. EditorBench sets the scene: it gives
 * the editor a registry of devices and an action file, fills the kind list for one model in
 * standby or conversation state, and load() then hands the file to the editor. Each test reads the
 * edited entry back from the file manager's local copy and compares it byte by byte as hex text.
 * Kinds are chosen through choose(), which answers each message box with OK and records what it
 * showed. The order of calls matters: the kind list is filled before load(), and beginLoad()
 * refills it to put the editor back into its waiting state.
 */
#include "action_test_support.h"

#include "ActionKindOnlyPanel.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "widget_action__accept_incoming_call_close_conversation_settings.h"
#include "widget_action__disabled_settings.h"
#include "widget_action__enable_disable_privacy_settings.h"
#include "widget_action__reject_incoming_call_close_conversation_settings.h"
#include "widget_action_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QStandardItemModel>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include "TestRegistry.h"

using namespace ActionTest;

namespace {

// The one file name each bench stores its entry under; load() and editedEntry() both use it, so
// they reach the same file.
const char FILE_NAME[] = "action_settings__in1__status_changed_to_on__standby_state";

// Builds a zeroed 64-byte image that holds the model number big-endian at offsets 0x20 and 0x21.
// For model 17, byte 0x20 is 0 and byte 0x21 is 17. The list fillers get a pointer to this image,
// so the model it holds decides which kinds the list offers.
QByteArray ModelImage(quint16 model)
{
    QByteArray image(0x40, '\0');
    // The high byte is written first; char() keeps only the low eight bits of each shifted value.
    image[0x20] = char(model >> 8);
    image[0x21] = char(model);
    return image;
}

// The kind texts as the list shows them; "C" and "S" are the two group headers.
QString ListText(const QString &code)
{
    // Indexed by code minus one, so "1" is "Disabled" and "15" is the direct IP call. Codes 13 and
    // 14 both read "Call Apt.", so the text alone cannot tell those two kinds apart.
    static const QStringList kinds = {"Disabled", "Trig Local Output", "Trig Remote Output",
                                      "Trig Current Door Panel Output", "Start Camera Recall",
                                      "Start Call To Intercom", "Start SIP (Voip) Call", "Enable/Disable Privacy Mode",
                                      "Send DTMF", "Accept Call / Close Conversation",
                                      "Reject Call / Close Conversation", "Message", "Call Apt.", "Call Apt.",
                                      "Start SIP (Voip) Direct IP Call"};
    if (code == QLatin1String("C"))
        return QStringLiteral("COMMON (QUELT)");
    if (code == QLatin1String("S"))
        return QStringLiteral("THIRD PARTY (SIP)");
    // Apart from the two headers, the data tables use only codes 1 through 15, which keeps the
    // index in range.
    return kinds.at(code.toInt() - 1);
}

// A message entry: "door" to the second logger, 10.0.0.9 port 4000.
Entry MessageEntry()
{
    // The text sits at offset 4, the tick byte at 133, the value 4000 at 138 and the address at
    // 148. The image-mode test clears byte 133 by unticking chkEnable_Sw2, and the lazy-panel test
    // reads these values back from the second target's checkbox, address and port fields.
    return Kind(12).text(4, "door").u8(133, 1).u16(138, 4000).ip(148, 10, 0, 0, 9);
}

// One editor in file mode over a one-entry action file, with a registry of a few devices, in a
// window of its own as in a dialog.
struct EditorBench
{
    // Declared first, so it is built before, and destroyed after, the registry and file manager
    // declared below it.
    DevicesTestSupport::SettingsInTemporaryFolder settings;
    QueltDevices registry;
    QueltDevice_FileManager files;
    QWidget window;
    // Declared after window, so the window already exists when the editor is parented to it.
    // Members are destroyed in reverse order, so the editor goes before its window.
    widget_action_settings editor{&window};
    // Kept as a member because the fillers take a raw pointer into it, and beginLoad() fills from
    // it again later.
    QByteArray modelImage;

    // Adds the devices, stores the file, refills the list for the state, then sets the firmware
    // flag. Passing withDevices as false leaves the registry empty, and the refusal tests rely on
    // that to have remote-output, camera and intercom choices turned down.
    EditorBench(quint16 model, bool standby, const Entry &stored, bool withDevices = true)
        : modelImage(ModelImage(model))
    {
        if (withDevices) {
            AddDevice(registry, 1, 10, QueltDevices::TYPE_DOOR_PANEL, 16, "Door A", "Lock", "Gate");
            AddDevice(registry, 2, 20, QueltDevices::TYPE_VIDEO_INTERCOM, 24, "Flat 1");
        }
        // The file holds only the stored entry; editedEntry() later finds it FILE_HEAD bytes in.
        files.Add_File(FILE_NAME, ActionFile(stored.bytes));
        const auto *image = reinterpret_cast<const unsigned char *>(modelImage.constData());
        // Cleared first so the list holds only this model's kinds for this state.
        editor.ClearActionsList();
        if (standby)
            editor.FillActionsList__StandbyState(image);
        else
            editor.FillActionsList__ConversationAndRingingState(image);
        // Set to true so the direct-call kind is accepted; refusedChoice sets it again, before
        // load(), for its old-firmware rows.
        editor.SetFirmwareSupportFlag(true);
    }

    // The editor takes in the entry here, so every check of the row, the placeholder or the panel
    // comes after this call. Calling it again reloads the file, as orangeMarkFollowsStoredKind
    // does.
    void load() { editor.SetWidgetParameters(5, OWN_IP, FILE_NAME, &registry, &files); }

    // A new load as the options dialogs begin one: the editor waits for its file.
    void beginLoad()
    {
        editor.ClearActionsList();
        // Refills the list without passing a file; the tests below show that the editor then holds
        // no entry until SetWidgetParameters is called again.
        editor.FillActionsList__StandbyState(reinterpret_cast<const unsigned char *>(modelImage.constData()));
    }

    // Found by object name; the tab test also expects "cmbAction" to be the first widget to take
    // focus.
    QComboBox *list() const { return editor.findChild<QComboBox *>(QStringLiteral("cmbAction")); }

    QByteArray editedEntry() const
    {
        QByteArray local, remote;
        // Only the local copy is kept; the entry is ENTRY_SIZE bytes starting at FILE_HEAD.
        files.Get_File_Copy(FILE_NAME, true, false, local, remote);
        return local.mid(FILE_HEAD, ENTRY_SIZE);
    }

    // Class names of the editor's action panels, in the order they were made.
    QStringList builtPanels() const
    {
        QStringList built;
        for (const ActionPanel *panel : editor.findChildren<ActionPanel *>())
            built << panel->metaObject()->className();
        return built;
    }

    ActionPanel *panelOfClass(const QString &className) const { return ChildOfClass<ActionPanel>(&editor, className); }

    // Lists every widget_action__ panel visible to the editor, joined with commas. An empty string
    // means no panel is shown, and a comma would mean two are shown at once.
    QString visiblePanel() const
    {
        QStringList shown;
        for (QWidget *panel : editor.findChildren<QWidget *>())
            if (QByteArray(panel->metaObject()->className()).startsWith("widget_action__") && panel->isVisibleTo(&editor))
                shown << panel->metaObject()->className();
        return shown.join(QLatin1Char(','));
    }

    // Chooses the row as the installer does; returns the message boxes it brought.
    SeenMessageBox choose(int row)
    {
        // The row is changed inside the callback, so any box raised by the change of index is
        // answered with OK and recorded.
        return answerMessageBoxes([&] { list()->setCurrentIndex(row); }, pressOk);
    }

    // findText() returns -1 when the text is absent, and the first match for "Call Apt.", which
    // the lists never offer twice.
    int rowOf(const QString &text) const { return list()->findText(text); }
};

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data supplies rows to the
// slot of the same name without it, and that slot runs once per row.
class TestActionEditor : public QObject
{
    Q_OBJECT

private slots:
    void kindLists_data();
    void kindLists();
    void loadShowsStoredKind_data();
    void loadShowsStoredKind();
    void unknownKindKeptUntilAKindIsChosen();
    void choiceWritesDefaultEntry_data();
    void choiceWritesDefaultEntry();
    void refusedChoice_data();
    void refusedChoice();
    void refusedChoiceWithoutRowChangesNothing();
    void orangeMarkFollowsStoredKind();
    void containsErrorsMarkFollowsValid();
    void imageModeEmitsOnlyItsSectionSignal();
    void unusableFileLeavesEditorDisabled_data();
    void unusableFileLeavesEditorDisabled();
    void kindOnlyPanelsReportKindDifference_data();
    void kindOnlyPanelsReportKindDifference();
    void panelsAreBuiltWhenFirstNeeded();
    void entryOfAKindNeverChosenOpens_data();
    void entryOfAKindNeverChosenOpens();
    void tabWalksTheShownPanelAfterTheKindList();
    void controlsWriteNothingBeforeTheNextFileArrives_data();
    void controlsWriteNothingBeforeTheNextFileArrives();
    void editorWithoutEntryIsDrawnDisabled_data();
    void editorWithoutEntryIsDrawnDisabled();
};

// Each row gives the expected codes for the standby list and the conversation list, and an empty
// string means an empty list. For model 16 in standby, "C,1,2,3,14,12" expects the COMMON header,
// then Disabled, both output kinds, Call Apt. and Message. Models 15, 23 and 29 offer nothing in
// either state.
void TestActionEditor::kindLists_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("standby");
    QTest::addColumn<QString>("conversation");
    QTest::newRow("Pado") << 16 << "C,1,2,3,14,12" << "C,1,2,3,12";
    QTest::newRow("Mesk") << 17 << "C,1,2,3,5,6,8,12,S,7,15" << "C,1,2,3,4,11,12,S,9";
    QTest::newRow("PemoV") << 18 << "C,1,2,3,13,12" << "C,1,2,3,12";
    QTest::newRow("Mavo") << 19 << "C,1,2,3,5,6,8,12,S,7,15" << "C,1,2,3,4,10,11,12,S,9";
    QTest::newRow("Bilo") << 20 << "C,1,2,3,12" << "C,1,2,3,12";
    QTest::newRow("Moru") << 21 << "C,1,2,3,5,6,8,12,S,7,15" << "C,1,2,3,4,10,11,12,S,9";
    QTest::newRow("Corv") << 22 << "C,1,3,5,6,8,12,S,7,15" << "C,1,3,4,11,12,S,9";
    QTest::newRow("Tarm") << 23 << "" << "";
    QTest::newRow("Kenu") << 24 << "C,1,2,3,5,6,8,12" << "C,1,2,3,4,10,11,12";
    QTest::newRow("Pafe") << 25 << "C,1,2,3,14,12" << "C,1,2,3,12";
    QTest::newRow("Pilk") << 26 << "C,1,2,3,13,12" << "";
    QTest::newRow("Kebo") << 27 << "C,1,2,3,8" << "C,1,2,3,10,11";
    QTest::newRow("Pava") << 28 << "C,1,2,3,14,12" << "C,1,2,3,12";
    QTest::newRow("unknown 15") << 15 << "" << "";
    QTest::newRow("unknown 29") << 29 << "" << "";
}

void TestActionEditor::kindLists()
{
    QFETCH(int, model);
    QFETCH(QString, standby);
    QFETCH(QString, conversation);
    // A fresh bench is made for each state, because the constructor picks which filler to run.
    for (bool inStandby : {true, false}) {
        EditorBench bench(quint16(model), inStandby, Kind(1));
        QStringList expected;
        // SkipEmptyParts makes an empty row string give an empty list, not one code "" that
        // ListText would then have to look up.
        for (const QString &code : (inStandby ? standby : conversation).split(',', Qt::SkipEmptyParts))
            expected << ListText(code);
        QStringList shown;
        for (int row = 0; row < bench.list()->count(); ++row)
            shown << bench.list()->itemText(row);
        QCOMPARE(shown, expected);
        // Headers cannot be chosen.
        const auto *items = qobject_cast<QStandardItemModel *>(bench.list()->model());
        for (int row = 0; row < expected.size(); ++row) {
            // Headers are recognised by their text, which no kind text equals.
            const bool header = expected.at(row) == ListText("C") || expected.at(row) == ListText("S");
            QCOMPARE(bool(items->item(row)->flags() & Qt::ItemIsEnabled), !header);
        }
    }
}

// A row of -1 means nothing is selected, and then the placeholder must name the kind. An empty
// panel means no panel is shown. In every row editedAfter equals stored, so a load never rewrites
// the entry.
void TestActionEditor::loadShowsStoredKind_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("standby");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QByteArray>("editedAfter");

    // An entry of no kind, all zero, is kept as it is, like any kind the editor does not know.
    QTest::newRow("all zero kept") << 16 << true << Kind(0).bytes << -1 << "Unknown Action (0)" << ""
                                   << Kind(0).bytes;
    // A kind the editor does not know shows no kind and no panel, and keeps every byte.
    const QByteArray kind16 = Kind(16).u32(4, 7).text(12, "x").u8(511, 0xEE).bytes;
    // The byte at 511 lies far past any field, so the whole entry must survive untouched, not only
    // the fields the editor knows.
    QTest::newRow("kind 16 kept") << 16 << true << kind16 << -1 << "Unknown Action (16)" << "" << kind16;
    const QByteArray kind0 = Kind(0).u32(4, 2).bytes;
    QTest::newRow("kind 0 with parameters kept") << 16 << true << kind0 << -1 << "Unknown Action (0)" << "" << kind0;
    // With every byte 0xFF, the two kind bytes read as 0xFFFF, which is the 65535 the placeholder
    // shows.
    const QByteArray erased(ENTRY_SIZE, '\xFF');
    QTest::newRow("erased entry kept") << 25 << false << erased << -1 << "Unknown Action (65535)" << "" << erased;
    // Model 16's standby list is C,1,2,3,14,12, so the call-button kind sits at row 4 once the
    // header at row 0 is counted.
    QTest::newRow("Pado call button in standby") << 16 << true << Kind(14).u16(2, 3).bytes << 4 << ""
                                                << "widget_action__call_apt_idx_settings" << Kind(14).u16(2, 3).bytes;
    // The conversation list leaves out kind 14, so no row is selected, yet the placeholder names
    // the kind and its panel is still shown.
    QTest::newRow("Pado call button not offered in conversation")
        << 16 << false << Kind(14).u16(2, 3).bytes << -1 << "Call Apt." << "widget_action__call_apt_idx_settings"
        << Kind(14).u16(2, 3).bytes;
    QTest::newRow("accept call not offered on a door panel")
        << 16 << true << Kind(10).bytes << -1 << "Accept Call / Close Conversation"
        << "widget_action__accept_incoming_call_close_conversation_settings" << Kind(10).bytes;
    QTest::newRow("Tarm list empty, panel still shown") << 23 << true << Kind(8).bytes << -1
                                                       << "Enable/Disable Privacy Mode"
                                                       << "widget_action__enable_disable_privacy_settings"
                                                       << Kind(8).bytes;
    // In model 17's standby list, C,1,2,3,5,6,8,12,S,7,15, the SIP call comes after the second
    // header, at row 9.
    QTest::newRow("Mesk SIP call after the SIP header")
        << 17 << true << Kind(7).text(2, "100").text(130, "Desk").u8(258, 1).bytes << 9 << ""
        << "widget_action__start_sip_call_settings" << Kind(7).text(2, "100").text(130, "Desk").u8(258, 1).bytes;
}

void TestActionEditor::loadShowsStoredKind()
{
    QFETCH(int, model);
    QFETCH(bool, standby);
    QFETCH(QByteArray, stored);
    QFETCH(int, row);
    QFETCH(QString, named);
    QFETCH(QString, panel);
    QFETCH(QByteArray, editedAfter);

    Entry entry;
    entry.bytes = stored;
    EditorBench bench(quint16(model), standby, entry);
    // Both spies are made before load(), so they see what the load emits: one FileChanged naming
    // the file, and no section signal in file mode.
    QSignalSpy files(&bench.editor, SIGNAL(FileChanged(QString)));
    QSignalSpy section(&bench.editor, SIGNAL(EepromSection__ActionParametersChanged(bool,bool)));
    bench.load();
    QCOMPARE(bench.list()->currentIndex(), row);
    if (row < 0)
        QCOMPARE(bench.list()->placeholderText(), named);
    QCOMPARE(bench.visiblePanel(), panel);
    QCOMPARE(Hex(bench.editedEntry()), Hex(editedAfter));
    QCOMPARE(files.count(), 1);
    QCOMPARE(files.first().first().toString(), QString(FILE_NAME));
    QCOMPARE(bench.files.Is_AnyFileLocal_ContainingErrors(), false);
    QCOMPARE(section.count(), 0);
    // An empty style sheet means the orange mark is off, as it is whenever the shown kind equals
    // the stored one.
    QCOMPARE(bench.list()->styleSheet(), QString());
}

// An entry of a kind the editor does not know keeps every byte until another kind is chosen: a
// refused choice leaves it as it was, an accepted one writes that kind's new entry.
void TestActionEditor::unknownKindKeptUntilAKindIsChosen()
{
    // Kind 99 comes with values at offsets 4 and 40 that only an untouched copy would keep; the
    // bench is made with no devices, so remote output is refused.
    const Entry stored = Kind(99).u32(4, 0xA5A5A5A5).text(40, "kept");
    EditorBench bench(16, true, stored, false);
    bench.load();
    const SeenMessageBox refused = bench.choose(bench.rowOf("Trig Remote Output"));
    QCOMPARE(refused.texts, QStringList{"No devices with onboard relays available"});
    // The refusal leaves no row selected and keeps the stored kind's placeholder.
    QCOMPARE(bench.list()->currentIndex(), -1);
    QCOMPARE(bench.list()->placeholderText(), QString("Unknown Action (99)"));
    QCOMPARE(bench.visiblePanel(), QString());
    QCOMPARE(Hex(bench.editedEntry()), Hex(stored.bytes));
    QCOMPARE(bench.list()->styleSheet(), QString());

    bench.choose(bench.rowOf("Trig Local Output"));
    // The accepted choice writes the local-output default, relay 1 at offset 4. The mark turns
    // orange because the new kind differs from the stored one.
    QCOMPARE(Hex(bench.editedEntry()), Hex(Kind(2).u32(4, 1).bytes));
    QCOMPARE(bench.visiblePanel(), QString("widget_action__trig_local_relay_settings"));
    QCOMPARE(bench.list()->styleSheet(), QStringLiteral("QComboBox:enabled { background-color: #f0a665; }"));
}

// Each row picks a model and state that offer the kind, and expects the entry the choice writes
// together with the panel it shows. The default entries carry the registry device's ID, address
// and name at the offsets shown.
void TestActionEditor::choiceWritesDefaultEntry_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("standby");
    QTest::addColumn<QString>("kindText");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("panel");

    // The registry's first door panel is "Door A" (ID 10, 192.168.1.1), its first intercom "Flat 1".
    QTest::newRow("2 local output") << 16 << true << "Trig Local Output" << Kind(2).u32(4, 1).bytes
                                    << "widget_action__trig_local_relay_settings";
    QTest::newRow("3 remote output") << 16 << true << "Trig Remote Output"
                                     << Kind(3).u16(2, 10).u32(4, 1).ip(8, 192, 168, 1, 1).text(12, "Door A")
                                            .text(140, "Lock").u16(268, 1002).bytes
                                     << "widget_action__trig_remote_relay_settings";
    QTest::newRow("4 current door panel") << 17 << false << "Trig Current Door Panel Output" << Kind(4).u32(4, 1).bytes
                                          << "widget_action__trig_current_door_panel_relay_settings";
    QTest::newRow("5 camera recall") << 17 << true << "Start Camera Recall"
                                     << Kind(5).u16(2, 10).ip(4, 192, 168, 1, 1).text(8, "Door A").u16(136, 1002).bytes
                                     << "widget_action__start_camera_recall_settings";
    QTest::newRow("6 intercom call") << 17 << true << "Start Call To Intercom"
                                     << Kind(6).u16(2, 20).ip(4, 192, 168, 1, 2).text(8, "Flat 1").u16(136, 1002).bytes
                                     << "widget_action__start_intercom_call_settings";
    QTest::newRow("7 SIP call") << 17 << true << "Start SIP (Voip) Call" << Kind(7).u8(258, 1).bytes
                                << "widget_action__start_sip_call_settings";
    QTest::newRow("8 privacy") << 17 << true << "Enable/Disable Privacy Mode" << Kind(8).bytes
                               << "widget_action__enable_disable_privacy_settings";
    QTest::newRow("9 DTMF") << 17 << false << "Send DTMF" << Kind(9).bytes << "widget_action__send_dtmf_settings";
    QTest::newRow("10 accept") << 19 << false << "Accept Call / Close Conversation" << Kind(10).bytes
                               << "widget_action__accept_incoming_call_close_conversation_settings";
    QTest::newRow("11 reject") << 19 << false << "Reject Call / Close Conversation" << Kind(11).bytes
                               << "widget_action__reject_incoming_call_close_conversation_settings";
    QTest::newRow("12 message") << 16 << true << "Message"
                                << Kind(12).text(4, "type a message to send").u8(132, 1).u16(136, 50010).bytes
                                << "widget_action__send_message_to_tessaly_logger_settings";
    QTest::newRow("13 apartment number") << 18 << true << "Call Apt." << Kind(13).bytes
                                         << "widget_action__call_apt_id_settings";
    QTest::newRow("14 call button") << 16 << true << "Call Apt." << Kind(14).u16(2, 40).bytes
                                    << "widget_action__call_apt_idx_settings";
    QTest::newRow("15 direct call") << 17 << true << "Start SIP (Voip) Direct IP Call" << Kind(15).u8(136, 1).bytes
                                    << "widget_action__start_sip_direct_call_settings";
    QTest::newRow("1 Disabled") << 17 << true << "Disabled" << Kind(1).bytes << "widget_action__disabled_settings";
}

void TestActionEditor::choiceWritesDefaultEntry()
{
    QFETCH(int, model);
    QFETCH(bool, standby);
    QFETCH(QString, kindText);
    QFETCH(QByteArray, expected);
    QFETCH(QString, panel);

    // The device holds an entry of another kind with values the defaults must not keep.
    const quint16 storedKind = kindText == QLatin1String("Enable/Disable Privacy Mode") ? 10 : 8;
    // The 0xFFFFFFFF at offset 4 and "old" at 12 overlap the fields of many kinds, so matching the
    // expected bytes shows the choice rewrote the whole entry and did not just set its kind.
    const Entry stored = Kind(storedKind).u32(4, 0xFFFFFFFF).text(12, "old");
    EditorBench bench(quint16(model), standby, stored);
    bench.load();
    QSignalSpy files(&bench.editor, SIGNAL(FileChanged(QString)));
    const SeenMessageBox boxes = bench.choose(bench.rowOf(kindText));
    // No box appears, because the registry has devices and the firmware flag is on.
    QVERIFY(!boxes.shown());
    QCOMPARE(Hex(bench.editedEntry()), Hex(expected));
    QCOMPARE(bench.visiblePanel(), panel);
    // At least one, because a choice may report the change more than once.
    QVERIFY(files.count() >= 1);
}

// field names a control to use before the kind is chosen, with text as its input; an empty field
// means no control is used. entryAfter is what the file must hold once the choice is refused.
void TestActionEditor::refusedChoice_data()
{
    QTest::addColumn<QString>("kindText");
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shownKind");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("entryAfter");

    const QString noOutputs = "No devices with onboard relays available";
    const QString noDoorStations = "No door stations available";
    const QString noIntercoms = "No intercoms available";
    const QString oldFirmware =
        "The device current firmware version does not support this feature, please update to the latest firmware";
    const QByteArray relay2 = Kind(2).u32(4, 2).bytes;
    const QByteArray message = MessageEntry().bytes;
    const QByteArray sipCall = Kind(7).text(2, "100").text(130, "Desk").u8(258, 1).u8(259, 1).bytes;
    const QString localPanel = "widget_action__trig_local_relay_settings";
    const QString messagePanel = "widget_action__send_message_to_tessaly_logger_settings";
    const QString sipPanel = "widget_action__start_sip_call_settings";
    QTest::newRow("remote output, no device, over relay 2")
        << "Trig Remote Output" << true << noOutputs << relay2 << "Trig Local Output" << localPanel << "" << ""
        << relay2;
    QTest::newRow("camera recall, no door station, over a message")
        << "Start Camera Recall" << true << noDoorStations << message << "Message" << messagePanel << "" << ""
        << message;
    QTest::newRow("intercom call, no intercom, over relay 2")
        << "Start Call To Intercom" << true << noIntercoms << relay2 << "Trig Local Output" << localPanel << "" << ""
        << relay2;
    QTest::newRow("intercom call, no intercom, over a message")
        << "Start Call To Intercom" << true << noIntercoms << message << "Message" << messagePanel << "" << ""
        << message;
    QTest::newRow("direct call, old firmware, over a SIP call")
        << "Start SIP (Voip) Direct IP Call" << false << oldFirmware << sipCall << "Start SIP (Voip) Call" << sipPanel
        << "" << "" << sipCall;
    // What the installer edited before the refused choice stays, shown and written.
    QTest::newRow("intercom call, no intercom, after the message was typed")
        << "Start Call To Intercom" << true << noIntercoms << message << "Message" << messagePanel << "txtMessageToSend"
        << "gate" << MessageEntry().text(4, "gate").bytes;
    // text stays empty here, because this control is a list that is stepped with the keyboard, not
    // typed into.
    QTest::newRow("remote output, no device, after the relay was changed")
        << "Trig Remote Output" << true << noOutputs << relay2 << "Trig Local Output" << localPanel << "cmbChooseRelay"
        << "" << Kind(2).u32(4, 1).bytes;
    QTest::newRow("direct call, old firmware, after the SIP number was typed")
        << "Start SIP (Voip) Direct IP Call" << false << oldFirmware << sipCall << "Start SIP (Voip) Call" << sipPanel
        << "txtSipIdToCall" << "204" << Kind(7).text(2, "204").text(130, "Desk").u8(258, 1).u8(259, 1).bytes;
}

// A refused choice takes the list back to the row it showed and writes nothing: the entry keeps
// every byte, the shown panel what it showed, and nothing is reported as changed.
void TestActionEditor::refusedChoice()
{
    QFETCH(QString, kindText);
    QFETCH(bool, firmware);
    QFETCH(QString, message);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shownKind);
    QFETCH(QString, panel);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, entryAfter);

    Entry entry;
    entry.bytes = stored;
    // Model 17 in standby offers every kind these rows choose, and with no devices the
    // device-based kinds are refused.
    EditorBench bench(17, true, entry, false);
    // Set before load() so that the direct call is refused only in the rows where firmware is
    // false.
    bench.editor.SetFirmwareSupportFlag(firmware);
    bench.load();
    // A list is stepped with the keyboard: relay 2 to relay 1.
    QWidget *control = field.isEmpty() ? nullptr : bench.editor.findChild<QWidget *>(field);
    // Any other control falls through qobject_cast and is handed to UseControl with the row's
    // text.
    if (auto *list = qobject_cast<QComboBox *>(control))
        QTest::keyClick(list, Qt::Key_Up);
    else if (control)
        UseControl(control, text);
    // The row, the mark and the panel's fields are taken after the edit and before the choice, so
    // the refusal must restore exactly these.
    const int rowBefore = bench.list()->currentIndex();
    const QString styleBefore = bench.list()->styleSheet();
    const QStringList fieldsBefore = FieldStates(bench.panelOfClass(panel));
    QSignalSpy files(&bench.editor, SIGNAL(FileChanged(QString)));

    const SeenMessageBox boxes = bench.choose(bench.rowOf(kindText));
    // Exactly one warning box is shown, with the row's message and this title.
    QCOMPARE(boxes.count, 1);
    QCOMPARE(boxes.text, message);
    QCOMPARE(boxes.title, QString("Quelt Cordane"));
    QCOMPARE(boxes.icon, QMessageBox::Warning);
    QCOMPARE(bench.list()->currentIndex(), rowBefore);
    QCOMPARE(bench.list()->currentText(), shownKind);
    QCOMPARE(Hex(bench.editedEntry()), Hex(entryAfter));
    QCOMPARE(bench.visiblePanel(), panel);
    QCOMPARE(FieldStates(bench.panelOfClass(panel)), fieldsBefore);
    QCOMPARE(bench.list()->styleSheet(), styleBefore);
    // Also empty, because every row chooses against an entry of the kind already shown, whatever
    // fields were edited first.
    QCOMPARE(bench.list()->styleSheet(), QString());
    QCOMPARE(files.count(), 0);
}

void TestActionEditor::refusedChoiceWithoutRowChangesNothing()
{
    // The stored kind is not in the Pado's list, so a refusal has no row to return to.
    const Entry stored = Kind(10);
    EditorBench bench(16, true, stored, false);
    bench.load();
    const int rowBefore = bench.list()->currentIndex();
    const SeenMessageBox boxes = bench.choose(bench.rowOf("Trig Remote Output"));
    QCOMPARE(boxes.count, 1);
    QCOMPARE(bench.list()->currentIndex(), rowBefore);
    QCOMPARE(Hex(bench.editedEntry()), Hex(stored.bytes));
    // The panel of the stored kind stays shown, though no row is selected.
    QCOMPARE(bench.visiblePanel(), QString("widget_action__accept_incoming_call_close_conversation_settings"));
}

void TestActionEditor::orangeMarkFollowsStoredKind()
{
    // The stored kind is 12, so the mark comes on only while a kind other than Message is chosen.
    EditorBench bench(16, true, Kind(12).text(4, "hello").u8(132, 1).u16(136, 50010).ip(144, 10, 0, 0, 1));
    bench.load();
    const QString orange = QStringLiteral("QComboBox:enabled { background-color: #f0a665; }");
    bench.choose(bench.rowOf("Disabled"));
    QCOMPARE(bench.list()->styleSheet(), orange);
    bench.choose(bench.rowOf("Message"));
    QCOMPARE(bench.list()->styleSheet(), QString());
    bench.choose(bench.rowOf("Trig Local Output"));
    QCOMPARE(bench.list()->styleSheet(), orange);
    // A second load clears the mark.
    bench.load();
    QCOMPARE(bench.list()->styleSheet(), QString());
}

void TestActionEditor::containsErrorsMarkFollowsValid()
{
    // Model 18's standby list offers kind 13 under the text "Call Apt.", and that is the kind
    // chosen below.
    EditorBench bench(18, true, Kind(1));
    bench.load();
    QVERIFY(!bench.files.Is_AnyFileLocal_ContainingErrors());
    QSignalSpy files(&bench.editor, SIGNAL(FileChanged(QString)));
    // A new apartment-number entry is empty, hence invalid.
    bench.choose(bench.rowOf("Call Apt."));
    QVERIFY(bench.files.Is_AnyFileLocal_ContainingErrors());
    QVERIFY(files.count() >= 1);
    auto *number = bench.editor.findChild<QLineEdit *>(QStringLiteral("txtAptID_ToCall"));
    // Typing an apartment number makes the entry valid, which clears the error flag and puts "12"
    // at offset 4.
    PanelTest::TypeText(number, "12");
    QVERIFY(!bench.files.Is_AnyFileLocal_ContainingErrors());
    QCOMPARE(Hex(bench.editedEntry()), Hex(Kind(13).text(4, "12").bytes));
}

// Uses the image mode: the editor works on an 8192-byte edited image and compares it with a copy
// as read from the device. The model, 20, sits at 0x20 and 0x21 as in ModelImage, and the entry
// sits at 0x1500.
void TestActionEditor::imageModeEmitsOnlyItsSectionSignal()
{
    DevicesTestSupport::SettingsInTemporaryFolder settings;
    QueltDevices registry;
    QByteArray editedImage(8192, '\0');
    editedImage[0x20] = 0;
    editedImage[0x21] = 20;
    Entry in2 = MessageEntry();
    editedImage.replace(0x1500, ENTRY_SIZE, in2.bytes);
    QByteArray imageAsRead = editedImage;

    widget_action_settings editor;
    // Filled with no ClearActionsList before it, since the editor is new.
    editor.FillActionsList__StandbyState(reinterpret_cast<const unsigned char *>(editedImage.constData()));
    QSignalSpy files(&editor, SIGNAL(FileChanged(QString)));
    QSignalSpy section(&editor, SIGNAL(EepromSection__ActionParametersChanged(bool,bool)));
    // The image size 8192 and the entry offset 0x1500 tell the editor where the entry lies in both
    // images.
    editor.SetWidgetParameters_IoModule(5, OWN_IP, reinterpret_cast<unsigned char *>(editedImage.data()),
                                        reinterpret_cast<unsigned char *>(imageAsRead.data()), 8192, 0x1500, false,
                                        &registry);
    // The first of the two reported flags is 0 while the edited image equals the one read, and
    // becomes 1 after the click below; the second flag is 1 in both reports.
    QCOMPARE(PanelTest::Reports(section), QStringList{"0,1"});
    // Clearing the target the device has on is an edit, and the rest of the image stays.
    auto *target2 = editor.findChild<QCheckBox *>(QStringLiteral("chkEnable_Sw2"));
    QTest::mouseClick(target2, Qt::LeftButton);
    QCOMPARE(PanelTest::LastReport(section), QString("1,1"));
    QByteArray expectedImage = imageAsRead;
    // Only byte 133 of the entry changes: the second target's tick that MessageEntry sets to 1.
    expectedImage[0x1500 + 133] = 0;
    QCOMPARE(Hex(editedImage), Hex(expectedImage));
    // In image mode the editor emits no FileChanged; it reports only through the section signal.
    QCOMPARE(files.count(), 0);
}

void TestActionEditor::unusableFileLeavesEditorDisabled_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<bool>("present");
    // The three rows cover a file that was never added, an area one byte short of an entry, and an
    // empty area that is still present.
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("row area shorter than an entry") << QByteArray(511, '\x01') << true;
    QTest::newRow("empty row area") << QByteArray() << true;
}

void TestActionEditor::unusableFileLeavesEditorDisabled()
{
    QFETCH(QByteArray, rows);
    QFETCH(bool, present);
    DevicesTestSupport::SettingsInTemporaryFolder settings;
    QueltDevices registry;
    QueltDevice_FileManager files;
    if (present)
        files.Add_File(FILE_NAME, ActionFile(rows));
    const QByteArray image = ModelImage(16);
    widget_action_settings editor;
    editor.FillActionsList__StandbyState(reinterpret_cast<const unsigned char *>(image.constData()));
    QSignalSpy changes(&editor, SIGNAL(FileChanged(QString)));
    // In each case the editor ends up disabled, shows its warning label naming the file, emits no
    // change and shows no panel.
    editor.SetWidgetParameters(5, OWN_IP, FILE_NAME, &registry, &files);
    QVERIFY(!editor.isEnabled());
    auto *note = editor.findChild<QLabel *>(QStringLiteral("lblActionFile__Warnings"));
    QVERIFY(note->isVisibleTo(&editor));
    QVERIFY(note->text().contains(FILE_NAME));
    QCOMPARE(changes.count(), 0);
    for (QWidget *panel : editor.findChildren<ActionPanel *>())
        QVERIFY(!panel->isVisibleTo(&editor));
    if (present) {
        QByteArray local, remote;
        files.Get_File_Copy(FILE_NAME, true, false, local, remote);
        // When the file exists, loading it leaves its bytes as they were.
        QCOMPARE(Hex(local), Hex(ActionFile(rows)));
    }
}

void TestActionEditor::kindOnlyPanelsReportKindDifference_data()
{
    QTest::addColumn<int>("panelKind");
    QTest::addColumn<int>("storedKind");
    QTest::addColumn<QString>("report");
    // Kinds 1, 8, 10 and 11 use the panels built on ActionKindOnlyPanel. Each is checked against a
    // stored entry of the same kind, of remote output and of kind 0.
    for (int kind : {1, 8, 10, 11}) {
        QTest::addRow("kind %d, same kind", kind) << kind << kind << "0,1";
        QTest::addRow("kind %d, stored remote output", kind) << kind << 3 << "1,1";
        QTest::addRow("kind %d, stored kind 0", kind) << kind << 0 << "1,1";
    }
}

void TestActionEditor::kindOnlyPanelsReportKindDifference()
{
    QFETCH(int, panelKind);
    QFETCH(int, storedKind);
    QFETCH(QString, report);
    std::unique_ptr<ActionKindOnlyPanel> panel;
    switch (panelKind) {
    case 1: panel = std::make_unique<widget_action__disabled_settings>(); break;
    case 8: panel = std::make_unique<widget_action__enable_disable_privacy_settings>(); break;
    case 10: panel = std::make_unique<widget_action__accept_incoming_call_close_conversation_settings>(); break;
    default: panel = std::make_unique<widget_action__reject_incoming_call_close_conversation_settings>(); break;
    }
    // Bytes after the kind do not count.
    Entry edited = Kind(quint16(panelKind));
    // The stored entry also holds 2 at offset 4, yet the same-kind row still reports "0,1", so
    // only the kind is compared.
    Entry stored = Kind(quint16(storedKind)).u32(4, 2);
    QSignalSpy spy(panel.get(), SIGNAL(ActionParameters_Changed(bool,bool)));
    // as<action_params__type_only>() gives the entry bytes to the panel as that structure; the
    // panel must leave the edited bytes as they are.
    panel->SetWidgetParameters(edited.as<action_params__type_only>(), stored.as<action_params__type_only>());
    QCOMPARE(PanelTest::Reports(spy), QStringList{report});
    QCOMPARE(Hex(edited.bytes), Hex(Kind(quint16(panelKind)).bytes));
    // The dummy list exists on these panels but must stay hidden.
    QVERIFY(!panel->findChild<QComboBox *>(QStringLiteral("cmbActionDummy"))->isVisibleTo(panel.get()));
}

// No panel before a kind is needed; one built for an entry loaded while the editor is hidden shows
// that entry's values and writes it as before.
void TestActionEditor::panelsAreBuiltWhenFirstNeeded()
{
    const Entry sipCall = Kind(7).text(2, "100").text(130, "Desk").u8(258, 1);
    const Entry message = MessageEntry();
    EditorBench bench(17, true, sipCall);
    // A newly made editor has no panels at all before its first load.
    QVERIFY(bench.editor.findChildren<ActionPanel *>().isEmpty());
    bench.load();
    // Loading the SIP entry builds only the SIP panel.
    QCOMPARE(bench.builtPanels(), QStringList{"widget_action__start_sip_call_settings"});

    const QString otherFile = QStringLiteral("action_settings__in2__status_changed_to_on__standby_state");
    bench.files.Add_File(otherFile, ActionFile(message.bytes));
    // Loads a second file while the window is hidden, which builds the message panel next to the
    // SIP panel.
    bench.editor.SetWidgetParameters(5, OWN_IP, otherFile, &bench.registry, &bench.files);
    QCOMPARE(bench.builtPanels(), QStringList({"widget_action__start_sip_call_settings",
                                               "widget_action__send_message_to_tessaly_logger_settings"}));
    bench.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    QCOMPARE(bench.list()->currentText(), QString("Message"));
    QCOMPARE(bench.visiblePanel(), QString("widget_action__send_message_to_tessaly_logger_settings"));
    auto *text = bench.editor.findChild<QLineEdit *>(QStringLiteral("txtMessageToSend"));
    // Once shown, the message panel holds MessageEntry's values: "door", the ticked second target,
    // its address and its port.
    QCOMPARE(text->text(), QString("door"));
    QVERIFY(bench.editor.findChild<QCheckBox *>(QStringLiteral("chkEnable_Sw2"))->isChecked());
    QCOMPARE(bench.editor.findChild<QLineEdit *>(QStringLiteral("txtSw2_IpAddress"))->text(), QString("10.0.0.9"));
    QCOMPARE(bench.editor.findChild<QLineEdit *>(QStringLiteral("txtSw2_ListenPort"))->text(), QString("4000"));

    PanelTest::TypeText(text, "gate");
    QByteArray local, remote;
    bench.files.Get_File_Copy(otherFile, true, false, local, remote);
    // Typing writes only to the file last loaded; the first file's SIP entry keeps every byte.
    QCOMPARE(Hex(local.mid(FILE_HEAD, ENTRY_SIZE)), Hex(Entry(message).text(4, "gate").bytes));
    QCOMPARE(Hex(bench.editedEntry()), Hex(sipCall.bytes));
}

void TestActionEditor::entryOfAKindNeverChosenOpens_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("standby");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("panel");

    // Door panel "Door A" (ID 10, 192.168.1.1) and intercom "Flat 1" (ID 20, 192.168.1.2) are in the registry.
    QTest::newRow("1 Disabled") << 17 << true << Kind(1).bytes << "widget_action__disabled_settings";
    QTest::newRow("2 local output") << 16 << true << Kind(2).u32(4, 2).bytes << "widget_action__trig_local_relay_settings";
    QTest::newRow("3 remote output") << 16 << true
                                     << Kind(3).u16(2, 10).u32(4, 2).ip(8, 192, 168, 1, 1).text(12, "Door A")
                                            .text(140, "Gate").u16(268, 1002).bytes
                                     << "widget_action__trig_remote_relay_settings";
    QTest::newRow("4 current door panel") << 17 << false << Kind(4).u32(4, 2).bytes
                                          << "widget_action__trig_current_door_panel_relay_settings";
    QTest::newRow("5 camera recall") << 17 << true
                                     << Kind(5).u16(2, 10).ip(4, 192, 168, 1, 1).text(8, "Door A").u16(136, 1002).bytes
                                     << "widget_action__start_camera_recall_settings";
    QTest::newRow("6 intercom call") << 17 << true
                                     << Kind(6).u16(2, 20).ip(4, 192, 168, 1, 2).text(8, "Flat 1").u16(136, 1002).bytes
                                     << "widget_action__start_intercom_call_settings";
    QTest::newRow("7 SIP call") << 17 << true << Kind(7).text(2, "100").text(130, "Desk").u8(258, 1).u8(259, 1).bytes
                                << "widget_action__start_sip_call_settings";
    QTest::newRow("8 privacy") << 17 << true << Kind(8).bytes << "widget_action__enable_disable_privacy_settings";
    QTest::newRow("9 DTMF") << 17 << false << Kind(9).text(2, "12#").text(130, "Gate code").bytes
                            << "widget_action__send_dtmf_settings";
    QTest::newRow("10 accept") << 19 << false << Kind(10).bytes
                               << "widget_action__accept_incoming_call_close_conversation_settings";
    QTest::newRow("11 reject") << 19 << false << Kind(11).bytes
                               << "widget_action__reject_incoming_call_close_conversation_settings";
    QTest::newRow("12 message") << 16 << true << MessageEntry().bytes
                                << "widget_action__send_message_to_tessaly_logger_settings";
    QTest::newRow("13 apartment number") << 18 << true << Kind(13).text(4, "A12").bytes
                                         << "widget_action__call_apt_id_settings";
    QTest::newRow("14 call button") << 16 << true << Kind(14).u16(2, 3).bytes << "widget_action__call_apt_idx_settings";
    QTest::newRow("15 direct call") << 17 << true
                                    << Kind(15).ip(2, 10, 0, 0, 7).u16(6, 5060).text(8, "Lobby").u8(136, 1).u8(137, 1).bytes
                                    << "widget_action__start_sip_direct_call_settings";
}

// An entry loaded into an editor that never showed its kind gets the kind's panel in the state a
// panel made earlier (by the loads of every kind's entry) takes from the same load.
void TestActionEditor::entryOfAKindNeverChosenOpens()
{
    QFETCH(int, model);
    QFETCH(bool, standby);
    QFETCH(QByteArray, stored);
    QFETCH(QString, panel);
    Entry entry;
    entry.bytes = stored;

    // made loads an entry of every kind from 1 to 15 before loading the row's entry, so its panel
    // for that kind already exists and has been used.
    EditorBench made(quint16(model), standby, entry);
    for (quint16 kind = 1; kind <= 15; ++kind) {
        const QString other = QStringLiteral("action_settings__kind_%1").arg(kind);
        made.files.Add_File(other, ActionFile(Kind(kind).bytes));
        made.editor.SetWidgetParameters(5, OWN_IP, other, &made.registry, &made.files);
    }
    made.load();
    QCOMPARE(made.visiblePanel(), panel);

    // late loads only the row's entry, so it builds just that panel, and the panel must end in the
    // same field states as made's panel.
    EditorBench late(quint16(model), standby, entry);
    late.load();
    QCOMPARE(late.builtPanels(), QStringList{panel});
    QCOMPARE(late.visiblePanel(), panel);
    // Opening a panel for the first time rewrites nothing in the entry.
    QCOMPARE(Hex(late.editedEntry()), Hex(stored));
    QCOMPARE(FieldStates(late.panelOfClass(panel)), FieldStates(made.panelOfClass(panel)));
}

// Tab goes from the kind list through the shown panel's fields before it leaves the editor, for
// a panel built at the load and for one built at a later choice.
void TestActionEditor::tabWalksTheShownPanelAfterTheKindList()
{
    const Entry message = MessageEntry();
    EditorBench bench(17, true, message);
    // The editor is placed above a button named "after", so the walk can show where focus goes
    // when it leaves the editor.
    auto *layout = new QVBoxLayout(&bench.window);
    layout->addWidget(&bench.editor);
    QPushButton after(QStringLiteral("after"), &bench.window);
    after.setObjectName(QStringLiteral("after"));
    layout->addWidget(&after);
    bench.load();
    bench.window.show();
    // The window must be active for keyboard focus and Tab to move between widgets.
    QApplication::setActiveWindow(&bench.window);
    QVERIFY(QTest::qWaitForWindowActive(&bench.window));
    // The first pass uses the panel built at the load; the second chooses the SIP kind first, so
    // its panel is built by that choice.
    for (const QString &kind : {QString(), QStringLiteral("Start SIP (Voip) Call")}) {
        if (!kind.isEmpty())
            bench.choose(bench.rowOf(kind));
        // The shown panel's fields in the order its form makes them.
        QStringList expected{"cmbAction"};
        // The expected order is the order in which findChildren returns the visible panel's
        // fields, keeping those that are visible, enabled and take Tab focus.
        for (ActionPanel *panel : bench.editor.findChildren<ActionPanel *>()) {
            if (!panel->isVisible())
                continue;
            for (QWidget *field : panel->findChildren<QWidget *>())
                if (field->isVisible() && field->isEnabled() && (field->focusPolicy() & Qt::TabFocus))
                    expected << field->objectName();
        }
        // More than two entries means the shown panel added at least two fields after the kind
        // list.
        QVERIFY(expected.size() > 2);
        expected << "after";
        bench.list()->setFocus(Qt::TabFocusReason);
        QStringList walked;
        // Focus is recorded before each Tab, once per expected entry, so the last press moves
        // focus away from "after".
        for (int step = 0; step < expected.size(); ++step) {
            walked << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walked, expected);
    }
}

void TestActionEditor::controlsWriteNothingBeforeTheNextFileArrives_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // Three starts times four uses give twelve rows; the row helper returns QTestData so the
    // remaining columns can be appended.
    for (const char *start : {"old rows kept", "old rows freed", "action file missing"}) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", start, name) << QString(start);
        };
        row("kind chosen") << "Trig Local Output" << "" << "";
        row("message typed") << "Message" << "txtMessageToSend" << "gate";
        row("logger ticked") << "Message" << "chkEnable_Sw2" << "";
        row("SIP number typed") << "Start SIP (Voip) Call" << "txtSipIdToCall" << "204";
    }
}

// From the start of a new load until its action file is given, the editor holds no entry: it
// is disabled with no panel shown and never reaches the rows of the load before, kept (another
// device's files) or freed (the same store cleared). The file given then shows as it is.
void TestActionEditor::controlsWriteNothingBeforeTheNextFileArrives()
{
    QFETCH(QString, start);
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(QString, text);
    EditorBench bench(17, true, MessageEntry());
    bench.load();
    QSignalSpy changes(&bench.editor, SIGNAL(FileChanged(QString)));
    QueltDevice_FileManager next;
    // From here the editor waits for a file. "old rows freed" also clears the earlier store, and
    // "action file missing" loads from an empty file manager.
    bench.beginLoad();
    if (start == "old rows freed")
        bench.files.Clear_AllFiles();
    else if (start == "action file missing")
        bench.editor.SetWidgetParameters(5, OWN_IP, FILE_NAME, &bench.registry, &next);

    // The kind is chosen and the control used, but since the editor holds no entry, none of it may
    // reach any file.
    UseActionControls(&bench.editor, kind, field, text);
    if (start == "old rows kept")
        QCOMPARE(Hex(bench.editedEntry()), Hex(MessageEntry().bytes));
    QCOMPARE(changes.count(), 0);
    QVERIFY(HoldsNoEntry(&bench.editor));
    const auto *note = bench.editor.findChild<QLabel *>(QStringLiteral("lblActionFile__Warnings"));
    // The warning label shows only when a file was asked for and was not there, not while the
    // editor is just waiting.
    QCOMPARE(note->isVisibleTo(&bench.editor), start == "action file missing");

    const Entry arrived = Kind(7).text(2, "301");
    next.Add_File(FILE_NAME, ActionFile(arrived.bytes));
    // Giving the arrived file re-enables the editor, hides the warning, and shows the SIP entry
    // with its number "301".
    bench.editor.SetWidgetParameters(5, OWN_IP, FILE_NAME, &bench.registry, &next);
    QVERIFY(bench.editor.isEnabled());
    QVERIFY(!bench.editor.findChild<QLabel *>(QStringLiteral("lblActionFile__Warnings"))->isVisibleTo(&bench.editor));
    QCOMPARE(bench.list()->currentText(), QString("Start SIP (Voip) Call"));
    QCOMPARE(bench.editor.findChild<QLineEdit *>(QStringLiteral("txtSipIdToCall"))->text(), QString("301"));
    QByteArray local, remote;
    next.Get_File_Copy(FILE_NAME, true, false, local, remote);
    // The load shows the arrived file but leaves its bytes as they were.
    QCOMPARE(Hex(local), Hex(ActionFile(arrived.bytes)));
}

void TestActionEditor::editorWithoutEntryIsDrawnDisabled_data()
{
    QTest::addColumn<QString>("state");
    // One row leaves the editor waiting after beginLoad(); the other loads from an empty file
    // manager, so the file is missing.
    QTest::newRow("waiting for the load's file") << "waiting";
    QTest::newRow("file missing") << "missing";
}

// An editor without an entry takes no click, and its kind list shows it: the text is drawn apart
// from that of an enabled list, which keeps the house colour.
void TestActionEditor::editorWithoutEntryIsDrawnDisabled()
{
    QFETCH(QString, state);
    EditorBench bench(17, true, MessageEntry());
    // The window is shown, so the list's text is actually drawn, and the list starts enabled.
    bench.load();
    bench.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    QVERIFY(bench.list()->isEnabled());
    QueltDevice_FileManager none;
    if (state == "waiting")
        bench.beginLoad();
    else
        bench.editor.SetWidgetParameters(5, OWN_IP, FILE_NAME, &bench.registry, &none);
    QVERIFY(!bench.list()->isEnabled());
    // DrawsDisabledTextApart checks that the disabled list draws its text differently from an
    // enabled one.
    QVERIFY(DrawsDisabledTextApart(bench.list()));
}

// The test class is declared in this source file, so its meta-object code is included right after
// this line.
CORDANE_TEST_MAIN(TestActionEditor)
#include "tst_action_editor.moc"
