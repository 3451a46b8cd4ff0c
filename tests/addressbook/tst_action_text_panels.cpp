/*
 * Drives the action panels that edit texts, addresses and a button index through Qt Test, and
 * checks what each edit writes into the entry's bytes. Each test builds stored bytes with the Kind
 * builders and keeps one copy as edited and one as the device holds it. It loads a panel with both
 * through SetWidgetParameters, then types, pastes or clicks as a user would. Results are read back
 * in three ways: the edited bytes as hex against an expected entry, the warning labels in sight,
 * and the ActionParameters_Changed reports. Reports and LastReport render those reports as two
 * flags, such as "1,0", and the second flag follows whether the panel accepts what it shows.
 */
#include "action_test_support.h"
#include "../panels/panel_button_click.h"

#include "widget_action__call_apt_id_settings.h"
#include "widget_action__call_apt_idx_settings.h"
#include "widget_action__send_dtmf_settings.h"
#include "widget_action__send_message_to_tessaly_logger_settings.h"
#include "widget_action__start_sip_call_settings.h"
#include "widget_action__start_sip_direct_call_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>
#include "TestRegistry.h"

using namespace ActionTest;
using PanelTest::LastReport;
using PanelTest::Reports;

namespace {

// Compared verbatim with a line edit's style sheet. In the rows checked, it is set where the
// stored value differs from the loaded one and is accepted, and it is empty otherwise, so any
// change to the selector or colour in the panels fails those checks.
const QString ORANGE_EDIT = QStringLiteral("QLineEdit:enabled { background-color: #f0a665; }");

// Uses isVisibleTo rather than isVisible because the panel is never shown on screen. The label is
// looked up by object name and must exist, since the lookup's result is used directly.
bool Shown(QWidget *panel, const char *label)
{
    return panel->findChild<QLabel *>(label)->isVisibleTo(panel);
}

// Looks up a line edit by object name and yields null for a name the panel lacks.
QLineEdit *Edit(QWidget *panel, const QString &name)
{
    return panel->findChild<QLineEdit *>(name);
}

// A panel of the class loaded with the entry as edited and as the device holds it.
template <class Panel, class Params>
std::unique_ptr<ActionPanel> Loaded(Entry &edited, Entry &onDevice)
{
    // The panel is loaded before it is returned, so the load's own reports are already emitted,
    // and a spy attached afterwards sees only later edits. Panel must derive from ActionPanel for
    // the return to convert.
    auto panel = std::make_unique<Panel>();
    panel->SetWidgetParameters(edited.as<Params>(), onDevice.as<Params>());
    return panel;
}

// The text panel of the entry's kind (7, 9, 12, 13, else a direct call), loaded.
std::unique_ptr<ActionPanel> LoadedOfKind(Entry &edited, Entry &onDevice)
{
    // The kind is the little-endian 16-bit value in the first two bytes, so bytes starting 0c 00
    // give 12 and the logger panel. Any kind not listed, 15 included, opens the direct-call panel.
    // The entry must therefore hold at least two bytes, and the callers here pass only kinds 7, 9,
    // 12, 13 and 15.
    switch (qFromLittleEndian<quint16>(edited.bytes.constData())) {
    case 7: return Loaded<widget_action__start_sip_call_settings, action_params__start_sip_call>(edited, onDevice);
    case 9: return Loaded<widget_action__send_dtmf_settings, action_params__send_dtmf>(edited, onDevice);
    case 12:
        return Loaded<widget_action__send_message_to_tessaly_logger_settings, action_params__send_message>(edited,
                                                                                                         onDevice);
    case 13: return Loaded<widget_action__call_apt_id_settings, action_params__call_apt_id>(edited, onDevice);
    default:
        return Loaded<widget_action__start_sip_direct_call_settings, action_params__start_sip_direct_call>(edited,
                                                                                                         onDevice);
    }
}

// An entry of stored bytes, as edited and as the device holds it, in the panel of its kind.
struct LoadedEntry
{
    explicit LoadedEntry(const QByteArray &stored)
    {
        // Both copies are set before the panel is made. The panel thus loads from two equal
        // entries, and edited starts byte for byte as stored, which the tests compare against.
        edited.bytes = stored;
        onDevice = edited;
        panel = LoadedOfKind(edited, onDevice);
    }

    Entry edited;
    Entry onDevice;
    // Members are destroyed in reverse order of declaration, so the panel goes before the two
    // entries it was loaded with.
    std::unique_ptr<ActionPanel> panel;
};

Entry Message(const QByteArray &text)
{
    return Kind(12).text(4, text).u8(132, 1).u16(136, 50010).ip(144, 10, 0, 0, 1);
}

// Runs steps on a panel as a person does: "click BOX" on its indicator, "type EDIT TEXT" over the
// whole text, "erase EDIT" the last character with Backspace.
void RunSteps(QWidget *panel, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QString name = step.section(' ', 1, 1);
        if (step.startsWith(QLatin1String("click "))) {
            PanelTest::ClickIndicator(panel->findChild<QAbstractButton *>(name));
        } else if (step.startsWith(QLatin1String("erase "))) {
            EraseLast(Edit(panel, name));
        } else {
            PanelTest::TypeText(Edit(panel, name), step.section(' ', 2));
        }
    }
}

// The texts of the enabled line edits whose warning is not in sight.
QStringList TextsShownWithoutWarning(QWidget *panel)
{
    const QStringList warnings = WarningsShown(panel);
    QStringList texts;
    for (QLineEdit *edit : panel->findChildren<QLineEdit *>()) {
        // Pairs an edit with its warning label by the part of its name after the first three
        // letters and before the first underscore. txtSw1_IpAddress gives Sw1, which
        // lblSw1_IpOrPort__Warnings matches once its own first three letters are dropped; txtDtmf
        // gives Dtmf, matched by lblDtmf__Warnings.
        const QString prefix = edit->objectName().section('_', 0, 0).mid(3);
        const bool warned = std::any_of(warnings.begin(), warnings.end(), [&](const QString &warning) {
            return warning.mid(3).startsWith(prefix);
        });
        // Disabled edits, such as those of a target switched off, are left out along with warned
        // ones, so two panels are compared only on texts a user can still change.
        if (edit->isEnabled() && !warned)
            texts << edit->objectName() + QLatin1Char('=') + edit->text();
    }
    // Sorted so the result does not depend on the order in which findChildren returns the edits,
    // which lets the lists of two panels be compared directly.
    texts.sort();
    return texts;
}

} // namespace

// Each private slot with a _data partner runs once for every row that partner adds;
// loggerTargetClearAndRecheck runs once as a fixed sequence.
class TestActionTextPanels : public QObject
{
    Q_OBJECT

private slots:
    void apartmentNumberFilter_data();
    void apartmentNumberFilter();
    void apartmentNumberLoad_data();
    void apartmentNumberLoad();
    void callButton_data();
    void callButton();
    void sipIdAndDescription_data();
    void sipIdAndDescription();
    void sipDirectAddress_data();
    void sipDirectAddress();
    void sipDirectLoadShowsAddress_data();
    void sipDirectLoadShowsAddress();
    void dtmfFilter_data();
    void dtmfFilter();
    void loggerTargetRules_data();
    void loggerTargetRules();
    void loggerTargetClearAndRecheck();
    void loggerEntryHoldsWhatIsShown_data();
    void loggerEntryHoldsWhatIsShown();
    void loggerMessage_data();
    void loggerMessage();
    void editOfOneFieldKeepsTheOthers_data();
    void editOfOneFieldKeepsTheOthers();
    void refusedTextKeepsTheLoadedBytes_data();
    void refusedTextKeepsTheLoadedBytes();
    void textRetypedKeepsTheLoadedBytes_data();
    void textRetypedKeepsTheLoadedBytes();
};

void TestActionTextPanels::apartmentNumberFilter_data()
{
    // typed is entered key by key or, with paste set, pasted at once. shown is the field's text
    // afterwards, stored is the text expected at offset 4, report is the last report, and warning
    // is the label text, empty where no label is in sight.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("warning");

    QTest::newRow("lower case raised") << "ab" << false << "AB" << QByteArray("AB") << "1,1" << "";
    QTest::newRow("dash removed") << "12-3" << false << "123" << QByteArray("123") << "1,1" << "";
    QTest::newRow("seventh character dropped") << "1234567" << false << "123456" << QByteArray("123456") << "1,1" << "";
    // The paste is cut to six characters before filtering: "1X23456" becomes "1X2345", the X is
    // dropped and "12345" is left, one character short of what typing allows.
    QTest::newRow("paste cut before filter") << "1X23456" << true << "12345" << QByteArray("12345") << "1,1" << "";
    QTest::newRow("leading zero kept") << "0123" << false << "0123" << QByteArray("0123") << "1,1" << "";
    // A blank or fully filtered number is refused: the entry keeps the loaded "12A" and the
    // report's second flag drops to 0.
    QTest::newRow("blank keeps stored number") << "" << false << "" << QByteArray("12A") << "1,0"
                                               << "Apt No. cannot be blank";
    QTest::newRow("only forbidden characters") << "xyz" << true << "" << QByteArray("12A") << "1,0"
                                               << "Apt No. cannot be blank";
    // Typed in lower case, the number is raised back to the loaded "12A", so the report returns to
    // "0,1".
    QTest::newRow("stored number again") << "12a" << false << "12A" << QByteArray("12A") << "0,1" << "";
}

void TestActionTextPanels::apartmentNumberFilter()
{
    QFETCH(QString, typed);
    QFETCH(bool, paste);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(QString, report);
    QFETCH(QString, warning);

    widget_action__call_apt_id_settings panel;
    Entry edited = Kind(13).text(4, "12A");
    Entry onDevice = edited;
    // The spy is connected before the load so the load's single "0,1" report is checked, showing
    // the loaded number is valid and unchanged.
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__call_apt_id>(), onDevice.as<action_params__call_apt_id>());
    QCOMPARE(Reports(spy), QStringList{"0,1"});
    QLineEdit *number = Edit(&panel, "txtAptID_ToCall");
    if (paste)
        PanelTest::PasteText(number, typed);
    else
        PanelTest::TypeText(number, typed);
    QCOMPARE(number->text(), shown);
    QCOMPARE(Hex(edited.bytes), Hex(Kind(13).text(4, stored).bytes));
    QCOMPARE(LastReport(spy), report);
    auto *label = panel.findChild<QLabel *>("lblApt_ID__Warnings");
    QCOMPARE(label->isVisibleTo(&panel), !warning.isEmpty());
    if (!warning.isEmpty())
        QCOMPARE(label->text(), warning);
    // Orange marks a number stored differently from the loaded "12A". In the blank rows the entry
    // still holds "12A", so there is no orange even though the field is empty.
    QCOMPARE(number->styleSheet(), stored != "12A" ? ORANGE_EDIT : QString());
}

void TestActionTextPanels::apartmentNumberLoad_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("report");
    // An entry with no bytes loads blank, reports "1,0" and writes nothing.
    QTest::newRow("new entry is blank") << QByteArray() << "" << QByteArray() << "1,0";
    // Shown as the field takes it; the stored bytes stay until the number is edited.
    QTest::newRow("shown normalised, kept") << QByteArray("1a-b") << "1AB" << QByteArray("1a-b") << "0,1";
}

void TestActionTextPanels::apartmentNumberLoad()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, shown);
    QFETCH(QByteArray, written);
    QFETCH(QString, report);
    widget_action__call_apt_id_settings panel;
    Entry edited = Kind(13).text(4, entry);
    Entry onDevice = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__call_apt_id>(), onDevice.as<action_params__call_apt_id>());
    QCOMPARE(Edit(&panel, "txtAptID_ToCall")->text(), shown);
    QCOMPARE(Hex(edited.bytes), Hex(Kind(13).text(4, written).bytes));
    QCOMPARE(Reports(spy), QStringList{report});
}

void TestActionTextPanels::callButton_data()
{
    // storedIndex is the u16 at offset 2, and current is the list row selected after the load.
    // pick is the row then chosen, with a value below 0 meaning none, and written is the index the
    // entry should hold afterwards.
    QTest::addColumn<quint16>("storedIndex");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("loadReport");
    QTest::addColumn<int>("pick");
    QTest::addColumn<quint16>("written");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("words"); // what the list shows without a selection
    // The stored index is the list row. Rows 0 to 39 are external buttons 1 to 40, and rows 40 and
    // 41 are internal buttons 1 and 2, so index 40 loads as row 40 and picking row 0 writes 0.
    QTest::newRow("internal 1, pick external 1") << quint16(40) << 40 << "0,1" << 0 << quint16(0) << "1,1" << "";
    QTest::newRow("external 3, pick internal 2") << quint16(2) << 2 << "0,1" << 41 << quint16(41) << "1,1" << "";
    // An index no button stands for is named and kept until the installer picks one.
    QTest::newRow("index 42 kept") << quint16(42) << -1 << "0,1" << -1 << quint16(42) << "0,1" << "Value 42";
    // An index past the list, such as 500, loads with no row selected and its value as the
    // placeholder; picking row 5 then overwrites it with 5.
    QTest::newRow("index 500 kept, then a pick") << quint16(500) << -1 << "0,1" << 5 << quint16(5) << "1,1"
                                                 << "Value 500";
}

void TestActionTextPanels::callButton()
{
    QFETCH(quint16, storedIndex);
    QFETCH(int, current);
    QFETCH(QString, loadReport);
    QFETCH(int, pick);
    QFETCH(quint16, written);
    QFETCH(QString, report);
    QFETCH(QString, words);

    widget_action__call_apt_idx_settings panel;
    // Kind 14 holds the button index as a u16 at offset 2.
    Entry edited = Kind(14).u16(2, storedIndex);
    Entry onDevice = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__call_apt_idx>(), onDevice.as<action_params__call_apt_idx>());
    auto *buttons = panel.findChild<QComboBox *>("cmbChooseButton");
    // With 42 rows, any stored index of 42 or more has no row of its own.
    QCOMPARE(buttons->count(), 42);
    QCOMPARE(buttons->itemText(0), QString("BUTTON EXT. 1"));
    QCOMPARE(buttons->itemText(39), QString("BUTTON EXT. 40"));
    QCOMPARE(buttons->itemText(40), QString("BUTTON INT. 1"));
    QCOMPARE(buttons->itemText(41), QString("BUTTON INT. 2"));
    QCOMPARE(buttons->currentIndex(), current);
    QCOMPARE(buttons->placeholderText(), words);
    QCOMPARE(Reports(spy), QStringList{loadReport});
    // Loading, even an index without a row, writes nothing to the entry.
    QCOMPARE(Hex(edited.bytes), Hex(onDevice.bytes));
    // A negative pick leaves the list alone, so the entry must still hold the loaded index.
    if (pick >= 0)
        buttons->setCurrentIndex(pick);
    QCOMPARE(Hex(edited.bytes), Hex(Kind(14).u16(2, written).bytes));
    QCOMPARE(LastReport(spy), report);
}

void TestActionTextPanels::sipIdAndDescription_data()
{
    // Values are typed in order, the ID first and then the description. storedId and
    // storedDescription are the texts expected at offsets 2 and 130, and the two flags tell which
    // warning labels should be in sight.
    QTest::addColumn<QString>("sipId");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QByteArray>("storedId");
    QTest::addColumn<QByteArray>("storedDescription");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("idWarning");
    QTest::addColumn<bool>("descriptionWarning");
    QTest::newRow("both given") << "200" << "Lift" << QByteArray("200") << QByteArray("Lift") << "1,1" << false << false;
    // Blanks around an ID are kept as typed, and a description of one blank is accepted.
    QTest::newRow("blanks around digits kept") << " 20 " << "Lift" << QByteArray(" 20 ") << QByteArray("Lift") << "1,1"
                                               << false << false;
    QTest::newRow("one blank description") << "100" << " " << QByteArray("100") << QByteArray(" ") << "1,1" << false
                                           << false;
    // An ID of blanks only is refused and keeps the loaded "100", while the description typed
    // after it is still stored; the report stays invalid because of the ID.
    QTest::newRow("blank ID not stored, description stored") << "   " << "Lift" << QByteArray("100") << QByteArray("Lift")
                                                             << "1,0" << true << false;
    // The ID is stored while the description is still acceptable; emptying it stores nothing more.
    QTest::newRow("empty description stores nothing") << "300" << "" << QByteArray("300") << QByteArray("Desk") << "1,0"
                                                      << false << true;
    QTest::newRow("as stored") << "100" << "Desk" << QByteArray("100") << QByteArray("Desk") << "0,1" << false << false;
    // A character the device's code page lacks would come back as "?": refused, the loaded bytes kept.
    QTest::newRow("ID in Greek") << QString::fromUtf8("20\u03A9") << "Lift" << QByteArray("100") << QByteArray("Lift")
                                 << "1,0" << true << false;
    QTest::newRow("description in Cyrillic") << "200" << QString::fromUtf8("\u0414esk") << QByteArray("200")
                                             << QByteArray("Desk") << "1,0" << false << true;
}

void TestActionTextPanels::sipIdAndDescription()
{
    QFETCH(QString, sipId);
    QFETCH(QString, description);
    QFETCH(QByteArray, storedId);
    QFETCH(QByteArray, storedDescription);
    QFETCH(QString, report);
    QFETCH(bool, idWarning);
    QFETCH(bool, descriptionWarning);

    widget_action__start_sip_call_settings panel;
    // Video on in the entry survives: its box is hidden.
    Entry edited = Kind(7).text(2, "100").text(130, "Desk").u8(258, 1).u8(259, 1);
    Entry onDevice = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__start_sip_call>(), onDevice.as<action_params__start_sip_call>());
    QCOMPARE(Reports(spy), QStringList{"0,1"});
    QVERIFY(!panel.findChild<QCheckBox *>("chkEnableVideo")->isVisibleTo(&panel));
    PanelTest::TypeText(Edit(&panel, "txtSipIdToCall"), sipId);
    PanelTest::TypeText(Edit(&panel, "txtSipDeviceDescription"), description);
    // The expected entry repeats the two flag bytes at 258 and 259, so only the two texts may
    // differ from the loaded bytes.
    QCOMPARE(Hex(edited.bytes),
             Hex(Kind(7).text(2, storedId).text(130, storedDescription).u8(258, 1).u8(259, 1).bytes));
    QCOMPARE(LastReport(spy), report);
    QCOMPARE(Shown(&panel, "lblSipId__Warnings"), idWarning);
    QCOMPARE(Shown(&panel, "lblSipDeviceDescription__Warnings"), descriptionWarning);
}

void TestActionTextPanels::sipDirectAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("ip");
    QTest::addColumn<quint16>("port");

    const QByteArray stored = QByteArray::fromHex("0a000001");
    QTest::newRow("default port") << "192.168.1.20" << true << QByteArray::fromHex("c0a80114") << quint16(5060);
    QTest::newRow("with port") << "192.168.1.20:5070" << true << QByteArray::fromHex("c0a80114") << quint16(5070);
    QTest::newRow("blanks") << " 192. 168.1.20 : 10 " << false << stored << quint16(5060);
    // Port 65510 is taken, while 9 and 65511 are refused further down.
    QTest::newRow("port 65510") << "10.0.0.2:65510" << true << QByteArray::fromHex("0a000002") << quint16(65510);
    QTest::newRow("leading zeros") << "010.000.000.002" << false << stored << quint16(5060);
    // A last number of 0 is taken, but a first number of 0 or 255 and a last number of 255 are
    // refused. So are leading zeros, blanks, a second colon, an empty number and a colon with no
    // port.
    QTest::newRow("last number 0") << "10.0.0.0" << true << QByteArray::fromHex("0a000000") << quint16(5060);
    QTest::newRow("port 9") << "10.0.0.2:9" << false << stored << quint16(5060);
    QTest::newRow("port 65511") << "10.0.0.2:65511" << false << stored << quint16(5060);
    QTest::newRow("two colons") << "10.0.0.2:50:60" << false << stored << quint16(5060);
    QTest::newRow("first number 0") << "0.1.2.3" << false << stored << quint16(5060);
    QTest::newRow("first number 255") << "255.1.2.3" << false << stored << quint16(5060);
    QTest::newRow("last number 255") << "10.1.2.255" << false << stored << quint16(5060);
    QTest::newRow("22 characters") << "192.168.178.120:326000" << false << stored << quint16(5060);
    QTest::newRow("three numbers") << "10.1.2" << false << stored << quint16(5060);
    QTest::newRow("empty number") << "10..2.3" << false << stored << quint16(5060);
    QTest::newRow("colon without port") << "10.1.2.3:" << false << stored << quint16(5060);
    QTest::newRow("empty") << "" << false << stored << quint16(5060);
}

void TestActionTextPanels::sipDirectAddress()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, ip);
    QFETCH(quint16, port);

    widget_action__start_sip_direct_call_settings panel;
    Entry edited = Kind(15).ip(2, 10, 0, 0, 1).u16(6, 5060).text(8, "Gate").u8(136, 1);
    Entry onDevice = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__start_sip_direct_call>(),
                              onDevice.as<action_params__start_sip_direct_call>());
    // The load shows the stored address with its port appended, even where the port is the
    // default.
    QCOMPARE(Edit(&panel, "txtSip_IpAndPort_ToCall")->text(), QString("10.0.0.1:5060"));
    PanelTest::PasteText(Edit(&panel, "txtSip_IpAndPort_ToCall"), typed);
    // text(2, ip) writes the four address bytes raw, so a refused row compares against the loaded
    // address.
    Entry expected = Kind(15).text(2, ip).u16(6, port).text(8, "Gate").u8(136, 1);
    QCOMPARE(Hex(edited.bytes), Hex(expected.bytes));
    QCOMPARE(Shown(&panel, "lblSipIpOrPort__Warnings"), !accepted);
    // Only the second flag is checked here, and it is 1 exactly when the pasted text was accepted.
    QCOMPARE(LastReport(spy).endsWith(accepted ? "1" : "0"), true);
}

void TestActionTextPanels::sipDirectLoadShowsAddress_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("report");
    QTest::newRow("address and port") << Kind(15).ip(2, 192, 168, 1, 9).u16(6, 5060).text(8, "x").u8(136, 1).bytes
                                      << "192.168.1.9:5060" << "0,1";
    // An entry with only its flag byte set loads an empty field under the placeholder, reports
    // "1,0" and keeps its bytes.
    QTest::newRow("nothing stored: placeholder and warning") << Kind(15).u8(136, 1).bytes << "" << "1,0";
}

void TestActionTextPanels::sipDirectLoadShowsAddress()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, shown);
    QFETCH(QString, report);
    widget_action__start_sip_direct_call_settings panel;
    Entry edited;
    edited.bytes = entry;
    Entry onDevice = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__start_sip_direct_call>(),
                              onDevice.as<action_params__start_sip_direct_call>());
    QLineEdit *address = Edit(&panel, "txtSip_IpAndPort_ToCall");
    QCOMPARE(address->text(), shown);
    QCOMPARE(address->placeholderText(), QString("IP / IP:PORT"));
    QCOMPARE(Reports(spy), QStringList{report});
    QCOMPARE(Hex(edited.bytes), Hex(entry));
}

void TestActionTextPanels::dtmfFilter_data()
{
    // The text is pasted. shown is what the field keeps, and stored is the digits expected at
    // offset 2, where the loaded "55" stays if the field ends up empty.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("report");
    QTest::newRow("digits, star and hash") << "12*#" << "12*#" << QByteArray("12*#") << "1,1";
    QTest::newRow("DTMF letters removed") << "1A2B3C4D" << "1234" << QByteArray("1234") << "1,1";
    // Only ASCII digits, star and hash survive: superscript two and Arabic-Indic three are number
    // characters too, yet both are dropped, leaving "12".
    QTest::newRow("other number characters removed") << QString::fromUtf8("1\u00B22\u0663") << "12" << QByteArray("12")
                                                     << "1,1";
    QTest::newRow("letters only: empty and invalid") << "abc" << "" << QByteArray("55") << "1,0";
    QTest::newRow("as stored") << "55" << "55" << QByteArray("55") << "0,1";
}

void TestActionTextPanels::dtmfFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(QString, report);
    widget_action__send_dtmf_settings panel;
    Entry edited = Kind(9).text(2, "55");
    Entry onDevice = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__send_dtmf>(), onDevice.as<action_params__send_dtmf>());
    QCOMPARE(Reports(spy), QStringList{"0,1"});
    PanelTest::PasteText(Edit(&panel, "txtDtmf"), typed);
    QCOMPARE(Edit(&panel, "txtDtmf")->text(), shown);
    QCOMPARE(Hex(edited.bytes), Hex(Kind(9).text(2, stored).bytes));
    QCOMPARE(LastReport(spy), report);
    // The warning is in sight exactly when the filtered field is empty.
    QCOMPARE(Shown(&panel, "lblDtmf__Warnings"), shown.isEmpty());
}

void TestActionTextPanels::loggerTargetRules_data()
{
    // address and port are pasted into target 3's fields. storedIp is the four bytes expected at
    // offset 152, and storedPort is the value expected at 140.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("accepted");
    // What target 3 holds afterwards: each acceptable field is stored on its own.
    QTest::addColumn<QByteArray>("storedIp");
    QTest::addColumn<quint16>("storedPort");
    const QByteArray before = QByteArray::fromHex("0a000003");
    const QByteArray ten = QByteArray::fromHex("0a000001");
    QTest::newRow("10.0.0.1") << "10.0.0.1" << "50010" << true << ten << quint16(50010);
    QTest::newRow("192.168.1.254") << "192.168.1.254" << "50010" << true << QByteArray::fromHex("c0a801fe")
                                   << quint16(50010);
    QTest::newRow("port 3") << "10.0.0.1" << "3" << true << ten << quint16(3);
    QTest::newRow("port 65500") << "10.0.0.1" << "65500" << true << ten << quint16(65500);
    QTest::newRow("224.0.0.1") << "224.0.0.1" << "50010" << false << before << quint16(50010);
    QTest::newRow("10.0.0.0") << "10.0.0.0" << "50010" << false << before << quint16(50010);
    QTest::newRow("10.0.0.255") << "10.0.0.255" << "50010" << false << before << quint16(50010);
    QTest::newRow("1.2.3") << "1.2.3" << "50010" << false << before << quint16(50010);
    QTest::newRow("1.2.3.4.5") << "1.2.3.4.5" << "50010" << false << before << quint16(50010);
    QTest::newRow("172.20.0.1") << "172.20.0.1" << "50010" << false << before << quint16(50010);
    QTest::newRow("number 00") << "10.0.00.1" << "50010" << false << before << quint16(50010);
    QTest::newRow("number with a leading zero") << "10.0.0.01" << "50010" << false << before << quint16(50010);
    QTest::newRow("port 2") << "10.0.0.1" << "2" << false << ten << quint16(7000);
    QTest::newRow("port 65501") << "10.0.0.1" << "65501" << false << ten << quint16(7000);
    QTest::newRow("port empty") << "10.0.0.1" << "" << false << ten << quint16(7000);
    QTest::newRow("port not a number") << "10.0.0.1" << "x1" << false << ten << quint16(7000);
}

void TestActionTextPanels::loggerTargetRules()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, storedIp);
    QFETCH(quint16, storedPort);
    widget_action__send_message_to_tessaly_logger_settings panel;
    Entry edited = Message("hi").u8(134, 1).u16(140, 7000).ip(152, 10, 0, 0, 3);
    Entry onDevice = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__send_message>(), onDevice.as<action_params__send_message>());
    QCOMPARE(Reports(spy), QStringList{"0,1"});
    QCOMPARE(Edit(&panel, "txtSw3_IpAddress")->text(), QString("10.0.0.3"));
    PanelTest::PasteText(Edit(&panel, "txtSw3_IpAddress"), address);
    PanelTest::PasteText(Edit(&panel, "txtSw3_ListenPort"), port);
    // text(152, storedIp) writes the expected four address bytes raw over target 3's address.
    Entry expected = Message("hi").u8(134, 1).u16(140, storedPort).text(152, storedIp);
    QCOMPARE(Hex(edited.bytes), Hex(expected.bytes));
    QCOMPARE(Shown(&panel, "lblSw3_IpOrPort__Warnings"), !accepted);
    QCOMPARE(LastReport(spy), QString("1,%1").arg(int(accepted)));
    // No orange while invalid.
    QCOMPARE(Edit(&panel, "txtSw3_IpAddress")->styleSheet(), accepted ? ORANGE_EDIT : QString());
}

void TestActionTextPanels::loggerTargetClearAndRecheck()
{
    widget_action__send_message_to_tessaly_logger_settings panel;
    Entry edited = Message("hi");
    Entry onDevice = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__send_message>(), onDevice.as<action_params__send_message>());
    auto *box = panel.findChild<QCheckBox *>("chkEnable_Sw1");
    // Target 1 is on in the loaded entry, so this first click switches it off.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!Edit(&panel, "txtSw1_IpAddress")->isEnabled());
    QCOMPARE(Edit(&panel, "txtSw1_IpAddress")->text(), QString());
    QCOMPARE(Edit(&panel, "txtSw1_ListenPort")->text(), QString());
    // Only the switch changes; clearing a target the device has on is an edit.
    QCOMPARE(Hex(edited.bytes), Hex(Message("hi").u8(132, 0).bytes));
    QCOMPARE(LastReport(spy), QString("1,1"));
    // Checked again, it shows the target it holds: the device's, unchanged.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(Edit(&panel, "txtSw1_IpAddress")->text(), QString("10.0.0.1"));
    QCOMPARE(Edit(&panel, "txtSw1_ListenPort")->text(), QString("50010"));
    QVERIFY(!Shown(&panel, "lblSw1_IpOrPort__Warnings"));
    QCOMPARE(Hex(edited.bytes), Hex(onDevice.bytes));
    QCOMPARE(LastReport(spy), QString("0,1"));
    // A new target 2 holds no address or port: it starts invalid at 0.0.0.0 and is stored enabled
    // with the new target's port.
    QTest::mouseClick(panel.findChild<QCheckBox *>("chkEnable_Sw2"), Qt::LeftButton);
    QCOMPARE(Hex(edited.bytes), Hex(Message("hi").u8(133, 1).u16(138, 50010).bytes));
    QCOMPARE(LastReport(spy), QString("1,0"));
}

void TestActionTextPanels::loggerEntryHoldsWhatIsShown_data()
{
    // steps are RunSteps commands run in order. expected is the whole entry afterwards, warnings
    // are the labels in sight, and report is the last report.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("report");
    // Target 1 on at 10.0.0.1:50010; target 2 off with a port and an address of its own; target 3
    // holds 2, shown off; target 4 off, with neither.
    const Entry stored = Message("hi").u16(138, 77).ip(148, 1, 2, 3, 4).u8(134, 2).u16(140, 88).ip(152, 5, 6, 7, 8);
    // Switching a target off and back on leaves no trace in the entry, whether its switch byte
    // held 0 or 2.
    QTest::newRow("target off, switched on and off")
        << QStringList{"click chkEnable_Sw2", "click chkEnable_Sw2"} << stored.bytes << QStringList() << "0,1";
    QTest::newRow("target of 2, switched on and off")
        << QStringList{"click chkEnable_Sw3", "click chkEnable_Sw3"} << stored.bytes << QStringList() << "0,1";
    QTest::newRow("address typed, then the target off")
        << QStringList{"type txtSw1_IpAddress 10.0.0.9", "click chkEnable_Sw1"} << Entry(stored).u8(132, 0).bytes
        << QStringList() << "1,1";
    // A target switched on shows the address and port it holds, the device's: switched off and on
    // again, it is as loaded.
    QTest::newRow("target off and on")
        << QStringList{"click chkEnable_Sw1", "click chkEnable_Sw1"} << stored.bytes << QStringList() << "0,1";
    // A port typed while the target is on is dropped by switching off and on again, and the target
    // shows and holds the device's port once more.
    QTest::newRow("port typed, then the target off and on")
        << QStringList{"type txtSw1_ListenPort 4000", "click chkEnable_Sw1", "click chkEnable_Sw1"} << stored.bytes
        << QStringList() << "0,1";
    QTest::newRow("refused address typed, then the target off and on")
        << QStringList{"type txtSw1_IpAddress 10.0.0.", "click chkEnable_Sw1", "click chkEnable_Sw1"} << stored.bytes
        << QStringList() << "0,1";
    // Edits made after the switching are written as usual.
    QTest::newRow("target off and on, then a port")
        << QStringList{"click chkEnable_Sw1", "click chkEnable_Sw1", "type txtSw1_ListenPort 4000"}
        << Entry(stored).u16(136, 4000).bytes << QStringList() << "1,1";
    QTest::newRow("target on, address typed, port kept")
        << QStringList{"click chkEnable_Sw2", "type txtSw2_IpAddress 10.0.0.9"}
        << Entry(stored).u8(133, 1).ip(148, 10, 0, 0, 9).bytes << QStringList() << "1,1";
    QTest::newRow("target of 2 switched on")
        << QStringList{"click chkEnable_Sw3"} << Entry(stored).u8(134, 1).bytes << QStringList() << "1,1";
    // Target 4 holds no port, so switching it on writes the default 50010 at 142 beside the
    // switch, with no address, and the entry becomes invalid.
    QTest::newRow("target without address or port switched on")
        << QStringList{"click chkEnable_Sw4"} << Entry(stored).u8(135, 1).u16(142, 50010).bytes
        << QStringList{"lblSw4_IpOrPort__Warnings"} << "1,0";
    // The emptied message is refused, so "hi" stays, while the switch-off of target 1 is still
    // written; the message warning keeps the report invalid.
    QTest::newRow("message emptied, then the target off")
        << QStringList{"type txtMessageToSend ", "click chkEnable_Sw1"} << Entry(stored).u8(132, 0).bytes
        << QStringList{"lblMessageToSend__Warnings"} << "1,0";
}

// After any sequence of edits the entry holds what the panel shows, or the loaded bytes where a
// field shows what it showed at the load, is refused or is switched off; a fresh panel over an
// entry it would hand over shows the same texts and no warning.
void TestActionTextPanels::loggerEntryHoldsWhatIsShown()
{
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, expected);
    QFETCH(QStringList, warnings);
    QFETCH(QString, report);
    const QByteArray stored = Message("hi").u16(138, 77).ip(148, 1, 2, 3, 4).u8(134, 2).u16(140, 88).ip(152, 5, 6, 7, 8).bytes;
    LoadedEntry entry(stored);
    // The spy is attached after the load, so LastReport reflects only the steps.
    QSignalSpy spy(entry.panel.get(), SIGNAL(ActionParameters_Changed(bool,bool)));
    RunSteps(entry.panel.get(), steps);
    QCOMPARE(Hex(entry.edited.bytes), Hex(expected));
    QCOMPARE(WarningsShown(entry.panel.get()), warnings);
    QCOMPARE(LastReport(spy), report);
    // Only an entry whose last report has a second flag of 1 is checked for a clean reload.
    if (!report.endsWith(QLatin1String(",1")))
        return;
    widget_action__send_message_to_tessaly_logger_settings fresh;
    Entry handedOver = entry.edited;
    Entry onDevice = handedOver;
    QSignalSpy freshSpy(&fresh, SIGNAL(ActionParameters_Changed(bool,bool)));
    // The handed-over bytes are loaded as both the edited and the device copy; the fresh panel
    // must raise no warning and report "0,1".
    fresh.SetWidgetParameters(handedOver.as<action_params__send_message>(), onDevice.as<action_params__send_message>());
    QCOMPARE(WarningsShown(&fresh), QStringList());
    QCOMPARE(LastReport(freshSpy), QString("0,1"));
    // The reloaded panel must show the same enabled, unwarned texts as the panel that produced the
    // bytes.
    QCOMPARE(TextsShownWithoutWarning(&fresh), TextsShownWithoutWarning(entry.panel.get()));
}

void TestActionTextPanels::loggerMessage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("report");
    QTest::newRow("new text") << "door open" << QByteArray("door open") << "1,1";
    // An empty message is refused: "hi" stays and the report turns invalid.
    QTest::newRow("empty keeps the stored text") << "" << QByteArray("hi") << "1,0";
    QTest::newRow("127 characters") << QString(127, 'm') << QByteArray(127, 'm') << "1,1";
    // Typing 130 characters stores only the first 127 and stays valid; the text runs from offset 4
    // up to the switches at 132.
    QTest::newRow("128th character refused") << QString(130, 'm') << QByteArray(127, 'm') << "1,1";
}

void TestActionTextPanels::loggerMessage()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QString, report);
    widget_action__send_message_to_tessaly_logger_settings panel;
    Entry edited = Message("hi");
    Entry onDevice = edited;
    QSignalSpy spy(&panel, SIGNAL(ActionParameters_Changed(bool,bool)));
    panel.SetWidgetParameters(edited.as<action_params__send_message>(), onDevice.as<action_params__send_message>());
    PanelTest::TypeText(Edit(&panel, "txtMessageToSend"), typed);
    // Message(stored) rebuilds the whole expected entry, so the target bytes must be untouched by
    // a message edit.
    QCOMPARE(Hex(edited.bytes), Hex(Message(stored).bytes));
    QCOMPARE(LastReport(spy), report);
    QCOMPARE(Shown(&panel, "lblMessageToSend__Warnings"), typed.isEmpty());
}

void TestActionTextPanels::editOfOneFieldKeepsTheOthers_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("expected");

    // Texts that fill their whole field with no end, bytes after a text's end, code-page bytes,
    // filtered characters and flags the panels only show as on or off.
    const QByteArray noEnd(ACTION_TEXT_SIZE, 'n');
    const QByteArray codePage = QByteArray::fromHex("8081 8d8f 909d 9f");
    // The DTMF field shows "12" for the loaded "1A2"; typing "34" writes "34" and a zero over the
    // three bytes the old text used.
    const Entry dtmf = Kind(9).text(2, "1A2").text(130, noEnd);
    QTest::newRow("DTMF digits") << dtmf.bytes << "txtDtmf" << "34" << Entry(dtmf).text(2, QByteArray("34\0", 4)).bytes;
    const Entry dtmfTail = Kind(9).text(2, QByteArray("55\0xy", 5)).text(130, codePage);
    QTest::newRow("DTMF description") << dtmfTail.bytes << "txtDtmfDescription" << "Gate"
                                      << Entry(dtmfTail).text(130, QByteArray("Gate\0\0\0", 7)).bytes;
    const Entry sip = Kind(7).text(2, noEnd).text(130, codePage).u8(258, 0).u8(259, 7);
    QTest::newRow("SIP call number") << sip.bytes << "txtSipIdToCall" << "204"
                                     << Entry(sip).text(2, QByteArray(ACTION_TEXT_SIZE, '\0')).text(2, "204").bytes;
    QTest::newRow("SIP call description") << sip.bytes << "txtSipDeviceDescription" << "Desk"
                                          << Entry(sip).text(130, QByteArray("Desk\0\0\0", 7)).bytes;
    // An address edit must leave bytes 136 and 137 as loaded, writing only the address at 2 and
    // the port at 6.
    const Entry direct = Kind(15).ip(2, 10, 0, 0, 1).u16(6, 5060).text(8, noEnd).u8(136, 2).u8(137, 9);
    QTest::newRow("direct call address") << direct.bytes << "txtSip_IpAndPort_ToCall" << "10.0.0.2:5070"
                                         << Entry(direct).ip(2, 10, 0, 0, 2).u16(6, 5070).bytes;
    // Besides targets 1 and 2, the logger entry holds 0x1234 at offset 2 and 0x5A at byte 159, and
    // no logger edit may touch either.
    const Entry logger = Kind(12).u16(2, 0x1234).text(4, noEnd).u8(132, 1).u16(136, 50010).ip(144, 10, 0, 0, 1)
                             .u8(133, 2).u16(138, 77).ip(148, 1, 2, 3, 4).u8(159, 0x5A);
    QTest::newRow("logger port") << logger.bytes << "txtSw1_ListenPort" << "4000" << Entry(logger).u16(136, 4000).bytes;
    QTest::newRow("logger address") << logger.bytes << "txtSw1_IpAddress" << "10.0.0.9"
                                    << Entry(logger).ip(144, 10, 0, 0, 9).bytes;
    QTest::newRow("logger message") << logger.bytes << "txtMessageToSend" << "door"
                                    << Entry(logger).text(4, QByteArray(ACTION_TEXT_SIZE, '\0')).text(4, "door").bytes;
    // Target 2 holds 2, shown off: switched on, it is on with the port and address it holds.
    QTest::newRow("logger switched on") << logger.bytes << "chkEnable_Sw2" << "" << Entry(logger).u8(133, 1).bytes;
    // The apartment text starts at offset 4, with 0x0101 at offset 2 and 0x33 at 300, both kept.
    // Typing "12" zeroes the old text and the bytes after its end.
    const Entry apartment = Kind(13).u16(2, 0x0101).text(4, QByteArray("ab\0zz", 5)).u8(300, 0x33);
    QTest::newRow("apartment number") << apartment.bytes << "txtAptID_ToCall" << "12"
                                      << Entry(apartment).text(4, QByteArray("12\0\0\0", 5)).bytes;
}

// A load writes nothing; an edit writes its own field only, whatever the others hold.
void TestActionTextPanels::editOfOneFieldKeepsTheOthers()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QByteArray, expected);

    LoadedEntry entry(stored);
    QCOMPARE(Hex(entry.edited.bytes), Hex(stored));
    // The control is looked up as any widget, since the rows name line edits as well as a
    // checkbox.
    QWidget *control = entry.panel->findChild<QWidget *>(field);
    QVERIFY(control);
    UseControl(control, typed);
    QCOMPARE(Hex(entry.edited.bytes), Hex(expected));
}

void TestActionTextPanels::refusedTextKeepsTheLoadedBytes_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("refused");

    const Entry sip = Kind(7).text(2, "201").text(130, "Desk");
    // taken is typed first and must change the bytes, then refused is typed over it. The rows
    // refuse an empty text in most fields, "10.0.0." as an address, a Greek letter in texts, and
    // ports with a leading zero or a trailing blank.
    QTest::newRow("SIP call number") << sip.bytes << "txtSipIdToCall" << "2015" << "";
    QTest::newRow("SIP call description") << sip.bytes << "txtSipDeviceDescription" << "Desk 2" << "";
    const Entry direct = Kind(15).ip(2, 10, 0, 0, 1).u16(6, 5060).text(8, "Gate");
    QTest::newRow("direct call address") << direct.bytes << "txtSip_IpAndPort_ToCall" << "10.0.0.2" << "10.0.0.";
    QTest::newRow("direct call description") << direct.bytes << "txtSipDeviceDescription" << "Gate 2" << "";
    QTest::newRow("DTMF digits") << Kind(9).text(2, "12").bytes << "txtDtmf" << "123" << "";
    const Entry logger = Message("door").u8(132, 1).u16(136, 50010).ip(144, 10, 0, 0, 1);
    QTest::newRow("logger message") << logger.bytes << "txtMessageToSend" << "door 2" << "";
    QTest::newRow("logger address") << logger.bytes << "txtSw1_IpAddress" << "10.0.0.9" << "10.0.0.";
    QTest::newRow("logger port") << logger.bytes << "txtSw1_ListenPort" << "4000" << "";
    QTest::newRow("apartment number") << Kind(13).text(4, "12").bytes << "txtAptID_ToCall" << "123" << "";
    const QString greek = QString::fromUtf8("\u03A9");
    QTest::newRow("SIP call number in Greek") << sip.bytes << "txtSipIdToCall" << "2015" << "201" + greek;
    QTest::newRow("SIP call description in Greek")
        << sip.bytes << "txtSipDeviceDescription" << "Desk 2" << "Desk " + greek;
    QTest::newRow("direct call description in Greek")
        << direct.bytes << "txtSipDeviceDescription" << "Gate 2" << "Gate " + greek;
    QTest::newRow("logger message in Greek") << logger.bytes << "txtMessageToSend" << "door 2" << "door " + greek;
    const Entry dtmf = Kind(9).text(2, "12").text(130, "Gate");
    QTest::newRow("DTMF description in Greek") << dtmf.bytes << "txtDtmfDescription" << "Gate 2" << "Gate " + greek;
    QTest::newRow("logger port with a leading zero") << logger.bytes << "txtSw1_ListenPort" << "4000" << "04000";
    QTest::newRow("logger port with a blank after it") << logger.bytes << "txtSw1_ListenPort" << "4000" << "4000 ";
}

// A text the panel refuses leaves its field as the entry held it at the load, not the last text
// the panel took: an editor a box hides then hands over no refused text.
void TestActionTextPanels::refusedTextKeepsTheLoadedBytes()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, field);
    QFETCH(QString, taken);
    QFETCH(QString, refused);

    LoadedEntry entry(stored);
    QSignalSpy spy(entry.panel.get(), SIGNAL(ActionParameters_Changed(bool,bool)));
    auto *edit = entry.panel->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    PanelTest::TypeText(edit, taken);
    // Checking that the taken text changed the bytes shows that the later return is to the loaded
    // value, not to the last accepted text.
    QVERIFY(Hex(entry.edited.bytes) != Hex(stored));
    PanelTest::TypeText(edit, refused);
    QCOMPARE(Hex(entry.edited.bytes), Hex(stored));
    // After a refusal the panel reports invalid, and the first flag stays 1 even though the bytes
    // equal the loaded ones.
    QCOMPARE(LastReport(spy), QString("1,0"));
}

void TestActionTextPanels::textRetypedKeepsTheLoadedBytes_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("steps");

    // Each text holds bytes after its end; the DTMF digits and the apartment number are shown as
    // their fields take them ("12", "AB").
    const QByteArray sip = Kind(7).text(2, QByteArray("201\0zz", 6)).text(130, QByteArray("Desk\0qq", 7)).u8(258, 1).bytes;
    const QByteArray direct = Kind(15).ip(2, 10, 0, 0, 1).u16(6, 5060).text(8, QByteArray("Gate\0qq", 7)).u8(136, 1).bytes;
    const QByteArray dtmf = Kind(9).text(2, QByteArray("1A2\0xy", 6)).text(130, QByteArray("Gate\0qq", 7)).bytes;
    const QByteArray apartment = Kind(13).text(4, QByteArray("ab\0zz", 5)).bytes;
    const QByteArray logger = Message(QByteArray("hi\0zz", 5)).bytes;
    // Each field lists its entry, the text it shows at the load, and a longer text. The first
    // characters of the longer text, one more than the loaded text has, always begin with the
    // loaded text, so erasing one character brings the loaded text back.
    const struct
    {
        const char *field;
        QByteArray stored;
        QString loaded;
        QString other;
    } fields[] = {{"txtSipIdToCall", sip, "201", "2015"},
                  {"txtSipDeviceDescription", sip, "Desk", "Desk 2"},
                  {"txtSipDeviceDescription", direct, "Gate", "Gate 2"},
                  {"txtDtmf", dtmf, "12", "123"},
                  {"txtDtmfDescription", dtmf, "Gate", "Gate 2"},
                  {"txtAptID_ToCall", apartment, "ab", "abc"},
                  {"txtMessageToSend", logger, "hi", "hi 2"}};
    for (const auto &field : fields) {
        // The step prefix ends in a blank, so the prefix alone types an empty text.
        const QString type = QStringLiteral("type %1 ").arg(QLatin1String(field.field));
        // Rows are named by the entry's kind, read as the first two little-endian bytes, giving
        // names such as "7 txtSipIdToCall, retyped".
        const QString kind = QString::number(qFromLittleEndian<quint16>(field.stored.constData()));
        const auto row = [&](const char *sequence, const QStringList &steps) {
            QTest::addRow("%s %s, %s", qPrintable(kind), field.field, sequence) << field.stored << steps;
        };
        row("retyped", {type + field.loaded});
        row("another text, then the loaded one", {type + field.other, type + field.loaded});
        row("emptied, then the loaded one", {type, type + field.loaded});
        // Types one character more than the loaded text and then erases it: "201" with "2015"
        // types "2015", and Backspace brings back "201".
        row("a character added and erased", {type + field.other.left(field.loaded.size() + 1),
                                             QStringLiteral("erase %1").arg(QLatin1String(field.field))});
    }
}

// A text that shows again what it showed at the load keeps the loaded bytes, every byte, also
// those after the text's end; the editor reports no change.
void TestActionTextPanels::textRetypedKeepsTheLoadedBytes()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, steps);

    LoadedEntry entry(stored);
    QSignalSpy spy(entry.panel.get(), SIGNAL(ActionParameters_Changed(bool,bool)));
    // The texts are captured after the load and before any step, and they must be the same once
    // the steps have run.
    const QStringList shown = TextsShownWithoutWarning(entry.panel.get());
    RunSteps(entry.panel.get(), steps);
    QCOMPARE(TextsShownWithoutWarning(entry.panel.get()), shown);
    // Every byte must match, including those after each text's end, so a text shown again as
    // loaded may not be written back at all.
    QCOMPARE(Hex(entry.edited.bytes), Hex(stored));
    QCOMPARE(WarningsShown(entry.panel.get()), QStringList());
    QCOMPARE(LastReport(spy), QString("0,1"));
}

// The moc include after the macro is needed because the class declares Q_OBJECT in this source
// file.
CORDANE_TEST_MAIN(TestActionTextPanels)
#include "tst_action_text_panels.moc"
