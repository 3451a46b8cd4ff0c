/*
 * Drives the SIP call-target panel, the cascade-settings panel and the ringing-time dialog through
 * Qt Test. It acts as the owner each panel reports to, and checks both what the widgets show and
 * the raw bytes the owner ends up holding. SipOwner keeps an address-book byte buffer, stores
 * every report into its button's row and feeds that row back through UpdateWidget, so a display,
 * store and display round trip can be compared. CascadeOwner hands the cascade panel four flat
 * records plus a copy taken at load, so edits can be told from the state as read.
 * AnswerRingingDialog must be scheduled before the click that opens the dialog, and every slot
 * builds its own owners.
 */
#include "panel_test_support.h"

#include "Form_CascadeModeAdvanced__ChangeRingingTime.h"
#include "eeprom__button_panel_calls.h"
#include "genlib_cascadeflats.h"
#include "genlib_sipaddressbook.h"
#include "widget_door_panel_cascade_settings.h"
#include "widget_door_panel_sip_call_settings.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include "TestRegistry.h"

using PanelTest::Raw;

namespace {

// Looks a child up by object name and ends the whole run through qFatal when none is found, so a
// renamed widget fails loudly; the returned pointer is never null.
template <class Widget>
Widget *Find(QWidget *parent, const char *name)
{
    auto *widget = parent->findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// The owner of a SIP call target: one address-book row per button, stored from the panel's reports;
// a report marked not valid reads "(refused)".
struct SipOwner
{
    // Two zeroed rows: the default button 1 indexes the second, so storage at offset ROW_SIZE * 1
    // stays inside the buffer.
    QByteArray rows = QByteArray(int(GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE) * 2, '\0');
    widget_door_panel_sip_call_settings panel;
    // Records each report as its three arguments (type, target, validity); Reports() renders them
    // and tests clear it to ignore earlier reports.
    QSignalSpy reports{&panel, &widget_door_panel_sip_call_settings::ButtonOrApt__SipCall_ParametersChanged};
    // The one row index used both for storing reports and for UpdateWidget; tests derive the row's
    // start as ROW_SIZE * button.
    int button = 1;

    SipOwner()
    {
        // Every report rewrites the row at once, refused ones included, because the validity flag
        // is ignored here: a refused report "0  (refused)" has type 0 and so clears the row, while
        // "1 201 (refused)" writes 201 back.
        QObject::connect(&panel, &widget_door_panel_sip_call_settings::ButtonOrApt__SipCall_ParametersChanged,
                         [this](uint8_t type, const QString &target, bool) { Store(type, target); });
        // Shown so that isVisible on children reflects the panel's own hiding rather than an
        // unshown parent.
        panel.show();
    }
    void Store(uint8_t type, const QString &target)
    {
        // Any type that is neither SIP ID nor direct, including the empty type, clears the row.
        if (type == GENLIB_SIP_CALL_TYPE_SIP_ID)
            GENLIB__Set_TableSipAddressBookElement__SipID(Raw(rows), target, quint32(button));
        else if (type == GENLIB_SIP_CALL_TYPE_DIRECT_IP_AND_PORT)
            GENLIB__Set_TableSipAddressBookElement__DirectIpAndPort(Raw(rows), target, quint32(button));
        else
            GENLIB__Clear_TableSipAddressBookElement(Raw(rows), quint32(button));
    }
    void Show(bool clientOn, bool direct)
    {
        // Reads the row back with the library getters, so the panel is shown what storage kept
        // rather than what was last reported.
        panel.UpdateWidget(clientOn, direct, button, GENLIB__Get_TableSipAddressBookElement__CallType(Raw(rows), quint32(button)),
                           GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(Raw(rows), quint32(button)));
    }
    QStringList Reports() const
    {
        // Each report renders as "type target" plus " (refused)" when its validity is false; type
        // 0 with an empty target gives "0  (refused)" (two spaces) when refused and "0 " when
        // taken.
        QStringList texts;
        for (const QList<QVariant> &report : reports)
            texts << QStringLiteral("%1 %2%3")
                         .arg(report.at(0).toUInt())
                         .arg(report.at(1).toString(), report.at(2).toBool() ? QString() : QStringLiteral(" (refused)"));
        return texts;
    }
    QComboBox *Type() { return Find<QComboBox>(&panel, "cmbSipCallType"); }
    QLineEdit *Target() { return Find<QLineEdit>(&panel, "txtSip_IdOrIp_ToCall"); }
    // Meaningful only while the panel is shown, since isVisible is false under a hidden parent.
    bool Warned() { return Find<QLabel>(&panel, "lblSip_IdOrIp_ToCall__Warnings")->isVisible(); }
};

// The owner of a cascade panel: four flat records edited and as read.
struct CascadeOwner
{
    static const int FLATS = 4;
    // Four zeroed records, flats 0 to 3; tests that load fewer still keep the rest to catch stray
    // writes.
    QByteArray working = QByteArray(int(GENLIB_CASCADE_FLAT_SIZE) * FLATS, '\0');
    // The copy passed to the panel as the as-read state; tests compare working against it, and a
    // return to equality goes with the report "0,1" in these checks.
    QByteArray asRead;
    widget_door_panel_cascade_settings panel;
    QSignalSpy changes{&panel, &widget_door_panel_cascade_settings::MemorySection__CascadeParametersChanged};

    unsigned char *Records() { return Raw(working); }
    void Load(uint8_t monitors, bool cascade = true, bool advanced = true, uint32_t records = FLATS)
    {
        // Taken before the panel gets both pointers; both arrays are declared before the panel, so
        // they are destroyed after it.
        asRead = working;
        panel.SetWidgetParameters(0, monitors, records, Raw(working), Raw(asRead), cascade, advanced);
        panel.show();
        // Drops anything emitted while loading, so the spy holds only reports from the test's own
        // actions.
        changes.clear();
    }
    QByteArray Record(int flat = 0) const
    {
        // Slices one flat out of the working buffer; flat 1 is bytes SIZE to 2*SIZE-1.
        return working.mid(flat * int(GENLIB_CASCADE_FLAT_SIZE), int(GENLIB_CASCADE_FLAT_SIZE));
    }
    QComboBox *Mode() { return Find<QComboBox>(&panel, "cmbCascade_Mode"); }
    QComboBox *Ringing() { return Find<QComboBox>(&panel, "cmbCascade_RingingMaxTime"); }
    QTableWidget *Table(const char *name) { return Find<QTableWidget>(&panel, name); }
    void ClickCell(const char *table, int row, int column)
    {
        QTableWidget *widget = Table(table);
        // Clicking at the cell's visual centre goes through the table's own mouse handling as a
        // user's click would; the rect is only valid while the panel is shown.
        const QRect cell = widget->visualRect(widget->model()->index(row, column));
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

// Builds the expected bytes of one record with the library's init calls at flat index 0,
// independent of the panel's code.
QByteArray ReferenceRecord(const std::function<void(unsigned char *)> &build)
{
    QByteArray record(int(GENLIB_CASCADE_FLAT_SIZE), '\0');
    build(Raw(record));
    return record;
}

// Answers the ringing-time dialog the panel opens: picks the time and presses the button, or
// closes the window when button is null.
void AnswerRingingDialog(QWidget *panel, const QString &time, const char *button)
{
    // The 20 ms timer is tied to the panel, so it dies with it; when the dialog has not appeared
    // yet the function schedules itself again, polling until it does.
    QTimer::singleShot(20, panel, [=] {
        auto *dialog = panel->findChild<Form_CascadeModeAdvanced__ChangeRingingTime *>();
        if (!dialog)
            return AnswerRingingDialog(panel, time, button);
        auto *combo = Find<QComboBox>(dialog, "cmbChooseRingingTime");
        // findText gives -1 for a time the list lacks, which leaves the list without a selection.
        combo->setCurrentIndex(combo->findText(time));
        if (button)
            Find<QPushButton>(dialog, button)->click();
        else
            dialog->close();
    });
}

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data supplies rows that the matching
// slot reads by column name with QFETCH.
class TestCallTargetPanels : public QObject
{
    Q_OBJECT

private slots:
    // Lets QSignalSpy store the signals' uint8_t argument in a QVariant.
    void initTestCase() { qRegisterMetaType<uint8_t>("uint8_t"); }

    // What UpdateWidget shows for each call type and client state; it never reports.
    void sipUpdateWidget_data()
    {
        QTest::addColumn<bool>("clientOn");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("editShown");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("text");
        // With the client off the list shows item 0 whatever type is passed; the type values 0, 1,
        // 2 map to items 0, 1, 2 when it is on.
        QTest::newRow("client off, SIP ID") << false << 1 << "201" << 0 << false << "" << "";
        QTest::newRow("no call") << true << 0 << "" << 0 << false << "" << "";
        QTest::newRow("SIP ID") << true << 1 << "201" << 1 << true << "SIP ID" << "201";
        QTest::newRow("direct call") << true << 2 << "10.0.0.5:5062" << 2 << true << "IP / IP:PORT" << "10.0.0.5:5062";
    }
    void sipUpdateWidget()
    {
        QFETCH(bool, clientOn);
        QFETCH(int, type);
        QFETCH(QString, target);
        QFETCH(int, item);
        QFETCH(bool, editShown);
        QFETCH(QString, placeholder);
        QFETCH(QString, text);
        SipOwner owner;
        // Passes button 3 with direct calls allowed; UpdateWidget alone must not emit a report.
        owner.panel.UpdateWidget(clientOn, true, 3, uint8_t(type), target);
        QCOMPARE(owner.Type()->currentIndex(), item);
        QCOMPARE(owner.Target()->isVisible(), editShown);
        QCOMPARE(owner.Target()->placeholderText(), placeholder);
        QCOMPARE(owner.Target()->text(), text);
        QVERIFY(owner.reports.isEmpty());
        // Pressing the list with the client off must raise the message and keep the popup closed;
        // with it on no message is shown.
        const SeenMessageBox seen = PanelTest::Press(owner.Type());
        QCOMPARE(seen.text, clientOn ? QString() : QStringLiteral("Requires the SIP client enabled"));
        QApplication::processEvents();
        if (!clientOn)
            QVERIFY(!owner.Type()->view()->isVisible());
        // Closes any popup the press opened so the next data row starts from a closed list.
        owner.Type()->hidePopup();
    }

    // Index -1 hides both widgets and keeps the flags of the last target shown.
    void sipNoSelectionKeepsFlags()
    {
        SipOwner owner;
        // The first call sets client off and index 2; the second, with index -1, passes client on
        // but must not take those flags.
        owner.panel.UpdateWidget(false, true, 2, 1, QStringLiteral("201"));
        owner.panel.UpdateWidget(true, false, -1, 0, QString());
        QVERIFY(!owner.Type()->isVisible());
        QVERIFY(!owner.Target()->isVisible());
        // CurrentIndex keeps the last real index, 2, rather than the -1 just given.
        QCOMPARE(owner.panel.CurrentIndex(), 2);
        owner.Type()->show();
        // The press is still refused as client off, proving the flags of the earlier call
        // survived.
        QCOMPARE(PanelTest::Press(owner.Type()).text, QStringLiteral("Requires the SIP client enabled"));
    }

    // Without the SIP client the type list refuses the keyboard and the wheel as it refuses a press:
    // it shows no call, reports nothing and the owner's row stays; with the client they change it.
    void sipTypeByKeyOrWheel_data()
    {
        QTest::addColumn<bool>("clientOn");
        QTest::addColumn<PanelTest::Nudge>("nudge");
        QTest::newRow("client off, key") << false << PanelTest::Nudge::KeyDown;
        QTest::newRow("client off, wheel") << false << PanelTest::Nudge::WheelDown;
        QTest::newRow("client on, key") << true << PanelTest::Nudge::KeyUp;
        QTest::newRow("client on, wheel") << true << PanelTest::Nudge::WheelUp;
    }
    void sipTypeByKeyOrWheel()
    {
        QFETCH(bool, clientOn);
        QFETCH(PanelTest::Nudge, nudge);
        SipOwner owner;
        // Row 1 holds SIP ID "201" before showing; the snapshot lets the client-off case prove the
        // row is untouched.
        GENLIB__Set_TableSipAddressBookElement__SipID(Raw(owner.rows), QStringLiteral("201"), 1);
        const QByteArray stored = owner.rows;
        owner.Show(clientOn, true);
        const SeenMessageBox seen = PanelTest::Nudged(owner.Type(), nudge);
        // Both branches end on item 0: with the client off the list was shown as no call and
        // stays, with it on Up and WheelUp step from SIP ID (1) to 0.
        QCOMPARE(owner.Type()->currentIndex(), 0);
        QVERIFY(!owner.Target()->isVisible());
        if (!clientOn) {
            QCOMPARE(seen.texts, QStringList{QStringLiteral("Requires the SIP client enabled")});
            QVERIFY(owner.reports.isEmpty());
            QCOMPARE(owner.rows, stored);
            return;
        }
        QCOMPARE(seen.count, 0);
        // "0 " is the empty type reported as taken, so Store clears the row and the whole buffer
        // becomes zeros.
        QCOMPARE(owner.Reports(), QStringList{QStringLiteral("0 ")});
        QCOMPARE(owner.rows, QByteArray(stored.size(), '\0'));
    }

    // Typing reports the target while it is usable; an unusable one is refused with its warning and
    // the owner keeps the call it held (none here); the owner's row follows.
    void sipTyping_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QByteArray>("row");
        // The row column gives the bytes expected at the row's start; refused rows expect zeros
        // because their report "0  (refused)" clears the row.
        QTest::newRow("direct address") << 2 << "192.168.1.20" << "2 192.168.1.20" << QByteArray::fromHex("c0a8011413c4");
        QTest::newRow("direct address and port") << 2 << "192.168.1.20:5062" << "2 192.168.1.20:5062"
                                                 << QByteArray::fromHex("c0a8011413c6");
        QTest::newRow("two dots only") << 2 << "192.168.1" << "0  (refused)" << QByteArray(6, '\0');
        QTest::newRow("direct address with a blank") << 2 << "192.168.1.20 " << "0  (refused)" << QByteArray(6, '\0');
        // SIP ID rows store the ID's characters, a blank inside included.
        QTest::newRow("SIP ID") << 1 << "door-1" << "1 door-1" << QByteArray("door-1");
        QTest::newRow("SIP ID with a blank inside") << 1 << "door 1" << "1 door 1" << QByteArray("door 1");
        // An ID of blanks only is refused like an empty field.
        QTest::newRow("SIP ID of blanks") << 1 << "  " << "0  (refused)" << QByteArray(2, '\0');
    }
    void sipTyping()
    {
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(QString, report);
        QFETCH(QByteArray, row);
        SipOwner owner;
        owner.Show(true, true);
        owner.Type()->setCurrentIndex(item);
        // Choosing a type while the field is empty reports the empty type as refused at once and
        // shows the warning.
        QCOMPARE(owner.Reports(), QStringList{QStringLiteral("0  (refused)")});
        QVERIFY(owner.Warned());
        PanelTest::TypeText(owner.Target(), typed);
        QCOMPARE(owner.Reports().constLast(), report);
        QCOMPARE(owner.Warned(), report.endsWith(QLatin1String("(refused)")));
        // For button 1 this is ROW_SIZE, the second row.
        const int rowStart = int(GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE) * owner.button;
        QCOMPARE(owner.rows.mid(rowStart, row.size()).toHex(), row.toHex());
    }

    // A direct call the firmware refuses puts the list back to what it showed and reports nothing:
    // the owner keeps the call it holds.
    void sipRefusedDirectCallKeepsTheCall_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("byKey");
        // shown is the list item before the direct attempt; the last row has SIP ID chosen but
        // nothing typed, so nothing is stored.
        QTest::newRow("SIP ID, key") << "201" << 1 << true;
        QTest::newRow("SIP ID, pick") << "201" << 1 << false;
        QTest::newRow("no call, pick") << "" << 0 << false;
        QTest::newRow("SIP ID chosen, not typed, key") << "" << 1 << true;
    }
    void sipRefusedDirectCallKeepsTheCall()
    {
        QFETCH(QString, stored);
        QFETCH(int, shown);
        QFETCH(bool, byKey);
        SipOwner owner;
        if (!stored.isEmpty())
            GENLIB__Set_TableSipAddressBookElement__SipID(Raw(owner.rows), stored, quint32(owner.button));
        const QByteArray rows = owner.rows;
        // Direct calls are not allowed here, so any move to item 2 must be refused.
        owner.Show(true, false);
        owner.Type()->setCurrentIndex(shown);
        // Drops the report from choosing the starting item so only the refused attempt is checked.
        owner.reports.clear();
        // Runs the attempt and presses OK on each message box it raises, returning what was seen.
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                if (byKey)
                    QTest::keyClick(owner.Type(), Qt::Key_Down);
                else
                    owner.Type()->setCurrentIndex(2);
            },
            pressOk);
        QCOMPARE(seen.text, widget_settings_panel::RefusedChoiceText());
        QCOMPARE(owner.Type()->currentIndex(), shown);
        QCOMPARE(owner.Target()->isVisible(), shown != 0);
        // The field shows the stored ID again, or stays empty for no call and for the untyped SIP
        // ID.
        QCOMPARE(owner.Target()->text(), stored);
        QVERIFY(owner.reports.isEmpty());
        QCOMPARE(owner.rows.toHex(), rows.toHex());
    }

    // A SIP ID is taken only where its owner stores it as shown: the devices' code page by default,
    // ASCII for an owner that says so (a button's record); the ID the panel was shown with is
    // always taken back, whatever its characters. Steps: "type X" the target, "paste X" pasted whole.
    void sipIdCharactersTheOwnerStores_data()
    {
        QTest::addColumn<bool>("ascii");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("report");
        // "door-ł" is refused under the code page; "Città" is taken there but refused under ASCII;
        // refused reports carry the ID the panel was shown with, "201".
        QTest::newRow("code page, a letter outside it")
            << false << "201" << QStringList{"type door-\u0142"} << "1 201 (refused)";
        QTest::newRow("code page, a letter in it") << false << "201" << QStringList{"paste Citt\u00E0"} << "1 Citt\u00E0";
        QTest::newRow("ASCII, a letter beyond it") << true << "201" << QStringList{"paste Citt\u00E0"} << "1 201 (refused)";
        QTest::newRow("ASCII, a letter outside the code page")
            << true << "201" << QStringList{"type door-\u0142"} << "1 201 (refused)";
        QTest::newRow("ASCII, plain") << true << "201" << QStringList{"type door-7"} << "1 door-7";
        QTest::newRow("ASCII, the shown ID with a letter added")
            << true << "Citt\u00E0" << QStringList{"paste Citt\u00E0x"} << "1 Citt\u00E0 (refused)";
        // Typing "Citt" is plain ASCII and taken; pasting the shown "Città" back is taken even
        // under ASCII because it equals the ID shown.
        QTest::newRow("ASCII, the shown ID typed again")
            << true << "Citt\u00E0" << QStringList{"type Citt", "paste Citt\u00E0"} << "1 Citt\u00E0";
    }
    void sipIdCharactersTheOwnerStores()
    {
        QFETCH(bool, ascii);
        QFETCH(QString, shown);
        QFETCH(QStringList, steps);
        QFETCH(QString, report);
        SipOwner owner;
        if (ascii)
            owner.panel.SetSipIdStoredAsShown(&eeprom__button_panel_calls::Is_SipIdStoredAsGiven);
        owner.panel.UpdateWidget(true, true, owner.button, GENLIB_SIP_CALL_TYPE_SIP_ID, shown);
        for (const QString &step : steps) {
            // section after the first blank keeps the rest verbatim, so "paste Città x" would
            // paste "Città x".
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("paste ")))
                PanelTest::PasteText(owner.Target(), argument);
            else
                PanelTest::TypeText(owner.Target(), argument);
        }
        QCOMPARE(owner.Reports().constLast(), report);
        QCOMPARE(owner.Warned(), report.endsWith(QLatin1String("(refused)")));
    }

    // The field takes as many characters as a row keeps.
    void sipTargetTakesWhatTheRowKeeps()
    {
        SipOwner owner;
        owner.Show(true, true);
        owner.Type()->setCurrentIndex(1);
        // One more character than the row keeps: the field stops at 30 and the report carries
        // those 30.
        PanelTest::TypeText(owner.Target(), QString(31, QLatin1Char('7')));
        QCOMPARE(owner.Target()->text(), QString(30, QLatin1Char('7')));
        QCOMPARE(owner.Reports().constLast(), QStringLiteral("1 ") + QString(30, QLatin1Char('7')));
    }

    void sipChoices()
    {
        SipOwner owner;
        // Direct calls off here; backspacing the single "7" empties the field, which is refused
        // with the shown ID "7" and type 1, and warns.
        GENLIB__Set_TableSipAddressBookElement__SipID(Raw(owner.rows), QStringLiteral("7"), 1);
        owner.Show(true, false);
        QCOMPARE(owner.Target()->text(), QStringLiteral("7"));
        QTest::keyClick(owner.Target(), Qt::Key_Backspace);
        QCOMPARE(owner.Reports(), QStringList{QStringLiteral("1 7 (refused)")});
        QVERIFY(owner.Warned());

        GENLIB__Set_TableSipAddressBookElement__SipID(Raw(owner.rows), QStringLiteral("300"), 1);
        owner.Show(true, true);
        owner.reports.clear();
        // Switching to direct empties the field and is refused with the shown "300"; back to SIP
        // ID stays empty and is refused again.
        owner.Type()->setCurrentIndex(2);
        QVERIFY(owner.Target()->text().isEmpty());
        owner.Type()->setCurrentIndex(1);
        QVERIFY(owner.Target()->text().isEmpty());
        QCOMPARE(owner.Target()->placeholderText(), QStringLiteral("SIP ID"));
        QVERIFY(owner.Warned());
        // Choosing no call is taken ("0 "), which hides the warning.
        owner.Type()->setCurrentIndex(0);
        QVERIFY(!owner.Warned());
        QCOMPARE(owner.Reports(), QStringList({QStringLiteral("1 300 (refused)"), QStringLiteral("1 300 (refused)"),
                                               QStringLiteral("0 ")}));
    }

    // After any type picked by the keyboard and any text typed, the owner holds the call the list
    // and field show, byte for byte, and a fresh panel over it shows the same target; a target the
    // panel refuses shows its warning and the owner holds the call it was shown with.
    // Steps: "up"/"down" keys on the list, "pick N" the list's item N by keys, "type X" over the
    // field's text, "append X" after it.
    void editSequencesHoldTheCallShown_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::addColumn<uint8_t>("storedType");
        QTest::addColumn<QString>("storedTarget");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<uint8_t>("heldType");
        QTest::addColumn<QString>("heldTarget");
        // shown is the list text, a blank and the field text; heldType and heldTarget are what the
        // owner's row must end up holding.
        const uint8_t none = GENLIB_SIP_CALL_TYPE_EMPTY;
        const uint8_t sipId = GENLIB_SIP_CALL_TYPE_SIP_ID;
        const uint8_t direct = GENLIB_SIP_CALL_TYPE_DIRECT_IP_AND_PORT;
        QTest::newRow("SIP ID, then direct picked") << true << sipId << "201" << QStringList{"down"}
                                                   << "Direct IP SIP Call: " << true << sipId << "201";
        QTest::newRow("direct, then SIP ID picked") << true << direct << "10.0.0.5:5062" << QStringList{"up"}
                                                   << "Call SIP ID: " << true << direct << "10.0.0.5:5062";
        // A valid direct address is typed and stored, then Up to an empty SIP ID is refused; the
        // refusal carries the call shown at the start, none, so the row is cleared again.
        QTest::newRow("direct typed, then SIP ID picked")
            << true << none << "" << QStringList{"down", "down", "type 10.0.0.5", "up"} << "Call SIP ID: " << true
            << none << "";
        QTest::newRow("SIP ID typed, then direct picked")
            << true << none << "" << QStringList{"down", "type door-1", "down"} << "Direct IP SIP Call: " << true
            << none << "";
        QTest::newRow("direct typed, SIP ID picked and typed")
            << true << direct << "10.0.0.5" << QStringList{"up", "type door-1"} << "Call SIP ID: door-1" << false
            << sipId << "door-1";
        QTest::newRow("SIP ID, direct picked and typed")
            << true << sipId << "201" << QStringList{"down", "type 10.0.0.7:5070"} << "Direct IP SIP Call: 10.0.0.7:5070"
            << false << direct << "10.0.0.7:5070";
        // "201" is no direct address, so it is refused and the row holds the shown SIP ID 201.
        QTest::newRow("SIP ID, direct picked, a SIP ID typed")
            << true << sipId << "201" << QStringList{"pick 2", "type 201"} << "Direct IP SIP Call: 201" << true << sipId
            << "201";
        // "append  " yields a single blank as argument, giving the field "x ", which is refused.
        QTest::newRow("direct, an address made of a letter and a blank")
            << true << direct << "192.168.1.40:5070" << QStringList{"type x", "append  "} << "Direct IP SIP Call: x "
            << true << direct << "192.168.1.40:5070";
        QTest::newRow("direct, a valid address, then a letter after it")
            << true << direct << "192.168.1.40:5070" << QStringList{"type 10.0.0.9", "append x"}
            << "Direct IP SIP Call: 10.0.0.9x" << true << direct << "192.168.1.40:5070";
        QTest::newRow("SIP ID typed, then emptied")
            << true << sipId << "201" << QStringList{"type 2019", "type "} << "Call SIP ID: " << true << sipId << "201";
        // Picking no call clears the row, then picking an empty SIP ID is refused and rewrites the
        // shown 201, so 201 is held.
        QTest::newRow("no direct calls, disabled then SIP ID picked")
            << false << sipId << "201" << QStringList{"pick 0", "pick 1"} << "Call SIP ID: " << true << sipId << "201";
        // Emptying the field is refused, then choosing no call is taken, so the row ends cleared.
        QTest::newRow("SIP ID emptied, then disabled picked")
            << true << sipId << "201" << QStringList{"type ", "pick 0"} << "Sip Call Disabled " << false << none << "";
    }
    void editSequencesHoldTheCallShown()
    {
        QFETCH(bool, direct);
        QFETCH(uint8_t, storedType);
        QFETCH(QString, storedTarget);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(bool, warned);
        QFETCH(uint8_t, heldType);
        QFETCH(QString, heldTarget);
        SipOwner owner;
        owner.Store(storedType, storedTarget);
        owner.Show(true, direct);
        for (const QString &step : steps) {
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("type ")))
                PanelTest::TypeText(owner.Target(), argument);
            else if (step.startsWith(QLatin1String("append "))) {
                // Moves the cursor to the end without selecting, so the characters are added after
                // the text rather than replacing it.
                owner.Target()->end(false);
                for (const QChar character : argument)
                    PanelTest::TypeCharacter(owner.Target(), character);
            } else if (step.startsWith(QLatin1String("pick ")))
                PanelTest::ChooseByKeyboard(owner.Type(), argument.toInt());
            else
                QTest::keyClick(owner.Type(), step == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
        }
        QCOMPARE(owner.Type()->currentText() + QLatin1Char(' ') + owner.Target()->text(), shown);
        QCOMPARE(owner.Warned(), warned);
        // The last report's validity must agree with the warning shown.
        QCOMPARE(owner.reports.constLast().at(2).toBool(), !warned);
        // Builds the expected row through the same Store, so the layout need not be spelled out.
        SipOwner expected;
        expected.Store(heldType, heldTarget);
        QCOMPARE(owner.rows.toHex(' '), expected.rows.toHex(' '));

        // A new panel over the held bytes must show no warning; when nothing was refused it must
        // show the same target text.
        SipOwner fresh;
        fresh.rows = owner.rows;
        fresh.Show(true, direct);
        QVERIFY(!fresh.Warned());
        if (!warned)
            QCOMPARE(fresh.Target()->text(), owner.Target()->text());
    }

    // Without the SIP client the panel shows no call and takes no edit: a target refused before is
    // shown anew without its warning, and the owner keeps the call it holds.
    void sipClientOffClearsTheRefusal()
    {
        SipOwner owner;
        owner.Store(GENLIB_SIP_CALL_TYPE_SIP_ID, QStringLiteral("201"));
        const QByteArray stored = owner.rows;
        owner.Show(true, true);
        // Picking direct with an empty field is refused and warns.
        PanelTest::ChooseByKeyboard(owner.Type(), 2);
        QVERIFY(owner.Warned());
        owner.reports.clear();
        // Showing with the client off hides the warning and the type list reads no call.
        owner.Show(false, true);
        QVERIFY(!owner.Warned());
        QCOMPARE(owner.Type()->currentIndex(), 0);
        const SeenMessageBox seen = PanelTest::Nudged(owner.Type(), PanelTest::Nudge::KeyDown);
        QCOMPARE(seen.texts, QStringList{QStringLiteral("Requires the SIP client enabled")});
        QVERIFY(owner.reports.isEmpty());
        QCOMPARE(owner.rows, stored);
        // With the client back on, the stored ID shows without warning: the earlier refusal is not
        // kept.
        owner.Show(true, true);
        QCOMPARE(owner.Type()->currentText() + QLatin1Char(' ') + owner.Target()->text(), QStringLiteral("Call SIP ID: 201"));
        QVERIFY(!owner.Warned());
    }

    void cascadeKindNoneHidesWidgets()
    {
        CascadeOwner owner;
        // Zeroed records have no cascade kind, so every direct child is hidden though the panel
        // itself is visible, and nothing is reported.
        owner.Load(2);
        QVERIFY(owner.panel.isVisible());
        for (QWidget *child : owner.panel.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(!child->isVisible(), qPrintable(child->objectName()));
        QVERIFY(owner.changes.isEmpty());
    }

    void cascadeStandardAndAdvanced()
    {
        CascadeOwner owner;
        // Flat 0, three monitors, 30 s.
        GENLIB__CascadeFlat_Init(owner.Records(), 0, 3, 30);
        owner.Load(3);
        QCOMPARE(owner.Ringing()->currentText(), QStringLiteral("30"));
        // Advanced rebuilds the record exactly as the library's advanced init for three monitors;
        // the last stage (column 15) then shows 20.
        owner.Mode()->setCurrentIndex(1);
        QCOMPARE(owner.Record().toHex(),
                 ReferenceRecord([](unsigned char *r) { GENLIB__CascadeFlat_InitAdvanced(r, 0, 3); }).toHex());
        QCOMPARE(owner.Table("tableCascadeAdvanced_ConfIntercoms")->rowCount(), 3);
        QVERIFY(owner.Table("tableCascadeAdvanced_ConfIntercoms")->isVisible());
        QVERIFY(!owner.Ringing()->isVisible());
        QCOMPARE(owner.Table("tableCascadeAdvanced_ConfRingingTime")->item(0, 15)->text(), QStringLiteral("20"));
        QCOMPARE(PanelTest::LastReport(owner.changes), QStringLiteral("1,1"));
        QVERIFY(!owner.Mode()->styleSheet().isEmpty());

        // Returning to standard rebuilds the record with 20 s, the advanced record's time, not the
        // 30 s read.
        owner.Mode()->setCurrentIndex(0);
        QCOMPARE(owner.Ringing()->currentText(), QStringLiteral("20"));
        QCOMPARE(owner.Record().toHex(),
                 ReferenceRecord([](unsigned char *r) { GENLIB__CascadeFlat_Init(r, 0, 3, 20); }).toHex());
        // Item 2 must be 30 s: choosing it makes the record equal the one read, and the report
        // becomes "0,1".
        owner.Ringing()->setCurrentIndex(2);
        QCOMPARE(owner.working, owner.asRead);
        QCOMPARE(PanelTest::LastReport(owner.changes), QStringLiteral("0,1"));
    }

    // Flat 1's first stage rings 25 s, a time the list lacks, shown after flat 0's 30 s: the list
    // has no selection, names the time, and the time stays when a monitor is added or the record
    // turns standard.
    void cascadeUnlistedRingingTimeKept_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::newRow("standard, a monitor added") << false;
        QTest::newRow("advanced turned standard") << true;
    }
    void cascadeUnlistedRingingTimeKept()
    {
        QFETCH(bool, advanced);
        CascadeOwner owner;
        // Flat 0 rings 30 s; flat 1 is standard or advanced, then every stage of it is set to 25
        // s.
        GENLIB__CascadeFlat_Init(owner.Records(), 0, 2, 30);
        if (advanced)
            GENLIB__CascadeFlat_InitAdvanced(owner.Records(), 1, 3);
        else
            GENLIB__CascadeFlat_Init(owner.Records(), 1, 2, 30);
        GENLIB__CascadeFlat_SetAllRingingTimes_Str(owner.Records(), 1, QStringLiteral("25"));
        owner.Load(2);
        QCOMPARE(owner.Ringing()->currentText(), QStringLiteral("30"));
        // Switches the panel to flat 1 with its monitor count.
        owner.panel.CurrentFlat_Changed(1, advanced ? 3 : 2);
        if (advanced)
            owner.Mode()->setCurrentIndex(0);
        else
            owner.panel.AddMonitor_ToThisFlat(3);
        // Either path must yield a standard record for three monitors that still rings 25 s.
        QCOMPARE(owner.Record(1).toHex(),
                 ReferenceRecord([](unsigned char *r) { GENLIB__CascadeFlat_Init(r, 0, 3, 25); }).toHex());
        // The list has no item for 25, so no selection, the placeholder names the time, and no
        // style sheet is set.
        QCOMPARE(owner.Ringing()->currentIndex(), -1);
        QCOMPARE(owner.Ringing()->placeholderText(), QStringLiteral("25"));
        QCOMPARE(owner.Ringing()->styleSheet(), QString());
    }

    // A standard record of three monitors whose bytes before the kind hold values, whose first stage
    // also rings monitor 1, whose second stage makes no SIP call and whose sixth stage has a time:
    // the ringing-time list writes the three stages' times only, and a record made anew for another
    // monitor count or mode keeps the bytes before the kind.
    void cascadeStandardKeepsWhatItDoesNotShow_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("expected");
        // Built as a standard three-monitor, 30 s record, then its first three bytes replaced.
        QByteArray stored = ReferenceRecord([](unsigned char *r) { GENLIB__CascadeFlat_Init(r, 0, 3, 30); });
        const QByteArray leading = QByteArray::fromHex("a580a5");
        stored.replace(0, 3, leading);
        // Stage 1 rings monitors 0 and 1; byte 37 turns stage 2's SIP call off; byte 57 gives
        // stage 6 a time.
        stored[4] = 0x03;
        stored[37] = 0x01;
        stored[52 + 5] = char(0x85);
        // Only the three stage times at 52 to 54 change to 40; every other byte set above stays.
        QTest::newRow("ringing time 40") << stored << "ringing" << QByteArray(stored).replace(52, 3, QByteArray(3, char(40)));
        // A fresh record for the new count or mode keeps only the three leading bytes; the stage
        // 1, 2 and 6 values are gone.
        QTest::newRow("a monitor added")
            << stored << "monitor"
            << ReferenceRecord([](unsigned char *r) { GENLIB__CascadeFlat_Init(r, 0, 4, 30); }).replace(0, 3, leading);
        QTest::newRow("advanced chosen")
            << stored << "advanced"
            << ReferenceRecord([](unsigned char *r) { GENLIB__CascadeFlat_InitAdvanced(r, 0, 3); }).replace(0, 3, leading);
    }
    void cascadeStandardKeepsWhatItDoesNotShow()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, change);
        QFETCH(QByteArray, expected);
        CascadeOwner owner;
        // Only record 0 is overwritten; record 1 stays zero and must still be zero afterwards.
        owner.working.replace(0, stored.size(), stored);
        owner.Load(3);
        if (change == "ringing")
            owner.Ringing()->setCurrentIndex(owner.Ringing()->findText(QStringLiteral("40")));
        else if (change == "monitor")
            owner.panel.AddMonitor_ToThisFlat(4);
        else
            owner.Mode()->setCurrentIndex(1);
        QCOMPARE(owner.Record().toHex(' '), expected.toHex(' '));
        QCOMPARE(owner.Record(1), QByteArray(int(GENLIB_CASCADE_FLAT_SIZE), '\0'));
        QCOMPARE(PanelTest::LastReport(owner.changes), QStringLiteral("1,1"));
    }

    void cascadeAdvancedRefused()
    {
        CascadeOwner owner;
        GENLIB__CascadeFlat_Init(owner.Records(), 0, 2, 20);
        // Cascade supported, advanced not, so choosing advanced must be refused.
        owner.Load(2, true, false);
        const SeenMessageBox seen = answerMessageBoxes([&] { owner.Mode()->setCurrentIndex(1); }, pressOk);
        QCOMPARE(seen.text, widget_settings_panel::RefusedChoiceText());
        QCOMPARE(owner.Mode()->currentIndex(), 0);
        QCOMPARE(owner.working, owner.asRead);
        QVERIFY(owner.changes.isEmpty());
    }

    // Cells toggle their stage's bits; the same cell twice gives the record back.
    void cascadeCells_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        // From these rows, stage s's monitor byte is 4 + 2s (stage 5, column 4, gives 12) and
        // monitor m is bit 1 << m (monitor 1 gives 0x02); byte 36 + s holds stage s's call flags.
        QTest::newRow("monitor 1 in stage 5") << "tableCascadeAdvanced_ConfIntercoms" << 1 << 4 << 4 + 2 * 4 << 0x02;
        QTest::newRow("app call of stage 1 off") << "tableCascadeAdvanced_ConfVoip" << 0 << 0 << 36 << 0x02;
        QTest::newRow("SIP call of stage 2 off") << "tableCascadeAdvanced_ConfVoip" << 1 << 1 << 37 << 0x01;
    }
    void cascadeCells()
    {
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, byte);
        QFETCH(int, value);
        CascadeOwner owner;
        GENLIB__CascadeFlat_InitAdvanced(owner.Records(), 0, 3);
        owner.Load(3);
        owner.ClickCell(qPrintable(table), row, column);
        // After one click only that byte differs from the record as read.
        QCOMPARE(int(quint8(owner.working.at(byte))), value);
        QByteArray expected = owner.asRead;
        expected[byte] = char(value);
        QCOMPARE(owner.working.toHex(), expected.toHex());
        QCOMPARE(PanelTest::LastReport(owner.changes), QStringLiteral("1,1"));
        // A second click restores the record and the report returns to "0,1".
        owner.ClickCell(qPrintable(table), row, column);
        QCOMPARE(owner.working, owner.asRead);
        QCOMPARE(PanelTest::LastReport(owner.changes), QStringLiteral("0,1"));
    }

    // Removing a monitor takes it out of every stage and drops stages that then do nothing.
    void cascadeRemoveMonitor()
    {
        CascadeOwner owner;
        GENLIB__CascadeFlat_InitAdvanced(owner.Records(), 0, 3);
        GENLIB__CascadeFlat_ClearAppCallEnabled(owner.Records(), 0, 1);
        GENLIB__CascadeFlat_ClearSipCallEnabled(owner.Records(), 0, 1);
        owner.Load(3);
        // The result must equal the library's advanced record for two monitors, so the cleared
        // calls above leave nothing behind.
        owner.panel.RemoveMonitor_FromThisFlat(1);
        QCOMPARE(owner.Record().toHex(),
                 ReferenceRecord([](unsigned char *r) { GENLIB__CascadeFlat_InitAdvanced(r, 0, 2); }).toHex());
        QCOMPARE(owner.Table("tableCascadeAdvanced_ConfIntercoms")->rowCount(), 2);
        QCOMPARE(PanelTest::LastReport(owner.changes), QStringLiteral("1,1"));
        // With one monitor left the record is zeroed and the mode list hidden, per these checks.
        owner.panel.RemoveMonitor_FromThisFlat(0);
        QCOMPARE(owner.Record(), QByteArray(int(GENLIB_CASCADE_FLAT_SIZE), '\0'));
        QVERIFY(!owner.Mode()->isVisible());
    }

    void cascadeRingingTimes()
    {
        CascadeOwner owner;
        GENLIB__CascadeFlat_InitAdvanced(owner.Records(), 0, 2);
        owner.Load(2);
        // Closing the dialog without a button leaves the record and spy untouched, and the dialog
        // no longer exists as a child.
        AnswerRingingDialog(&owner.panel, QStringLiteral("90"), nullptr);
        owner.ClickCell("tableCascadeAdvanced_ConfRingingTime", 0, 3);
        QCOMPARE(owner.working, owner.asRead);
        QVERIFY(owner.changes.isEmpty());
        QVERIFY(!owner.panel.findChild<Form_CascadeModeAdvanced__ChangeRingingTime *>());

        AnswerRingingDialog(&owner.panel, QStringLiteral("120"), "btnConfirm_ForThisStage");
        owner.ClickCell("tableCascadeAdvanced_ConfRingingTime", 0, 3);
        // Stage column 3's time is byte 52 + 3.
        QCOMPARE(int(quint8(owner.working.at(52 + 3))), 120);
        QCOMPARE(owner.Table("tableCascadeAdvanced_ConfRingingTime")->item(0, 3)->text(), QStringLiteral("120"));

        AnswerRingingDialog(&owner.panel, QStringLiteral("40"), "btnConfirm_ForAllStages");
        owner.ClickCell("tableCascadeAdvanced_ConfRingingTime", 0, 0);
        // All 16 stage times, bytes 52 to 67, become 40.
        QCOMPARE(owner.Record().mid(52, 16), QByteArray(16, char(40)));
        QCOMPARE(PanelTest::LastReport(owner.changes), QStringLiteral("1,1"));
    }

    void cascadeWithoutSupportNeverReports()
    {
        CascadeOwner owner;
        // Cascade unsupported: adding, choosing a time and removing must all stay silent.
        GENLIB__CascadeFlat_Init(owner.Records(), 1, 2, 20);
        owner.Load(2, false, false);
        owner.panel.CurrentFlat_Changed(1, 2);
        owner.panel.AddMonitor_ToThisFlat(3);
        owner.Ringing()->setCurrentIndex(5);
        owner.panel.RemoveMonitor_FromThisFlat(0);
        QVERIFY(owner.changes.isEmpty());
    }

    // A count above 16 acts as 16: no operation reaches the next record.
    void cascadeCountsAboveSixteen()
    {
        CascadeOwner owner;
        // Filling with 0x5A makes any write spilling into record 1 show as changed bytes.
        owner.working.fill(char(0x5A));
        GENLIB__CascadeFlat_Init(owner.Records(), 0, 16, 20);
        // Asks for 40 monitors over two records; the panel must act on 16.
        owner.Load(40, true, true, 2);
        const QByteArray next = owner.Record(1);
        owner.panel.AddMonitor_ToThisFlat(41);
        owner.Mode()->setCurrentIndex(1);
        QCOMPARE(owner.Table("tableCascadeAdvanced_ConfIntercoms")->rowCount(), 16);
        // The last row and stage, the highest position a 16-monitor record has, must still land in
        // record 0.
        owner.ClickCell("tableCascadeAdvanced_ConfIntercoms", 15, 15);
        QCOMPARE(owner.Record(1), next);
        QCOMPARE(owner.panel.MonitorCount(), quint8(16));
    }

    void cascadeFlatsAddedAndRemoved()
    {
        CascadeOwner owner;
        GENLIB__CascadeFlat_Init(owner.Records(), 0, 2, 30);
        GENLIB__CascadeFlat_Init(owner.Records(), 1, 3, 40);
        owner.Load(2, true, true, 2);
        // Three records after adding; removing flat 0 shifts flat 1 down and zeros the freed last
        // slot.
        owner.panel.AddFlat();
        QCOMPARE(owner.panel.RecordCount(), 3u);
        owner.panel.RemoveFlat(0);
        QCOMPARE(owner.Record(0).toHex(),
                 ReferenceRecord([](unsigned char *r) { GENLIB__CascadeFlat_Init(r, 0, 3, 40); }).toHex());
        QCOMPARE(owner.Record(2), QByteArray(int(GENLIB_CASCADE_FLAT_SIZE), '\0'));
        // Removing the remaining two leaves no records and hides the panel.
        owner.panel.RemoveFlat(0);
        owner.panel.RemoveFlat(0);
        QCOMPARE(owner.panel.RecordCount(), 0u);
        QVERIFY(!owner.panel.isVisible());
    }

    // A time the list lacks, also after a listed one, leaves it without a selection, named; a
    // confirm then chooses nothing, so the stage keeps its time.
    void ringingDialog_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("allStages");
        // 40 sits at item 3 and 60 at item 5; unlisted times give -1 and are named by the
        // placeholder.
        QTest::newRow("listed time, this stage") << "" << "40" << 3 << "" << "btnConfirm_ForThisStage" << "40" << false;
        QTest::newRow("unlisted time, all stages") << "" << "15" << -1 << "15" << "btnConfirm_ForAllStages" << "" << true;
        QTest::newRow("unlisted time after 40") << "40" << "25" << -1 << "25" << "btnConfirm_ForThisStage" << "" << false;
        QTest::newRow("closed without a button") << "" << "60" << 5 << "" << "" << "" << false;
    }
    void ringingDialog()
    {
        QFETCH(QString, previous);
        QFETCH(QString, current);
        QFETCH(int, shown);
        QFETCH(QString, words);
        QFETCH(QString, button);
        QFETCH(QString, chosen);
        QFETCH(bool, allStages);
        Form_CascadeModeAdvanced__ChangeRingingTime dialog;
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        dialog.show();
        if (!previous.isEmpty())
            dialog.SetCurrentRingingTime(previous);
        dialog.SetCurrentRingingTime(current);
        // Fixed window title checked as is.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Quelt Cordane"));
        auto *list = Find<QComboBox>(&dialog, "cmbChooseRingingTime");
        QCOMPARE(list->currentIndex(), shown);
        QCOMPARE(list->placeholderText(), words);
        if (button.isEmpty())
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            Find<QPushButton>(&dialog, qPrintable(button))->click();
        // Every row, confirms included, ends with exactly one rejected emission; the choice is
        // read through ChosenTime and ForAllStages.
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(dialog.ChosenTime(), chosen);
        QCOMPARE(dialog.ForAllStages(), allStages);
    }
};

CORDANE_TEST_MAIN(TestCallTargetPanels)
#include "tst_call_target_panels.moc"
