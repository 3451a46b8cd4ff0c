/*
 * Drives the ringtone repeater settings panel through its radios and lists, and checks what it
 * writes into a device image and what it reports. Each test builds a RingtoneFixture. Its
 * constructor places a 28-byte section, built by SectionBytes, at the host's base in a fresh
 * image, keeps one copy as read and one for editing, and shows the panel. Load then hands both
 * copies and the registry to the panel, so modules must be added before Load. Checks compare the
 * edited image with the one read, or through Faults with the one read plus an expected link, and
 * take the last change report from the signal spy.
 */
#include <QtTest>
#include <QLabel>
#include <QRadioButton>

#include "eeprom__section_ringtone_repeater_settings.h"
#include "not_found_translator.h"
#include "panel_button_click.h"
#include "panel_registry_support.h"
#include "panel_test_support.h"
#include "widget_ringtone_repeater_settings.h"
#include "TestRegistry.h"

using namespace PanelTest;
using RingtoneRepeaterSection = eeprom__section_ringtone_repeater_settings;

namespace {

// Object names the fixture looks up with findChild; Checked relies on each radio name holding
// "MODE" before the suffix it returns.
const QString Mode1 = QStringLiteral("radio_RingtoneRepeater__MODE1_TrigLocalRelay");
const QString Mode2 = QStringLiteral("radio_RingtoneRepeater__MODE2_TrigRemoteRelay");
const QString Mode3 = QStringLiteral("radio_RingtoneRepeater__MODE3_Disabled");
const QString LocalRelay = QStringLiteral("cmb_RingtoneRepeater_MODE1_ChooseLocalRelay");
const QString RemoteDevice = QStringLiteral("cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice");
const QString RemoteRelay = QStringLiteral("cmb_RingtoneRepeater_MODE2_ChooseRemoteRelay");

// The stored link: mode, output number, remote ID and the last byte of 192.168.1.x (0: 0.0.0.0).
struct Link
{
    uint8_t mode;
    uint32_t output;
    uint16_t id;
    uint8_t ipTail;
};

// The section's bytes for a link: mode, output (u32), ID (u16) and address, all big-endian.
QByteArray SectionBytes(const Link &link)
{
    // A scratch image of 0x100 bytes, used only to let the section view encode the link; the
    // returned 28 bytes are then spliced into each fixture's image at that fixture's own base.
    QByteArray image = DeviceImage(0x100, 19, 1, 0, 0);
    RingtoneRepeaterSection view(Raw(image), 0x100, 0x40);
    view.Set_RingtoneRepeaterSettings__Mode(link.mode);
    view.Set_RingtoneRepeaterSettings__OutputId(link.output);
    view.Set_RingtoneRepeaterSettings__DeviceId(link.id);
    const unsigned char ip[4] = {uchar(link.ipTail ? 192 : 0), uchar(link.ipTail ? 168 : 0), uchar(link.ipTail ? 1 : 0),
                                 link.ipTail};
    view.Set_RingtoneRepeaterSettings__DeviceIpAddress(ip);
    // 28 bytes from the view's base 0x40; the fixture and Faults splice the same count.
    return image.mid(0x40, 28);
}

struct RingtoneFixture
{
    // The firmware string needs three dot-separated parts, each read with toInt and handed to
    // DeviceImage, e.g. "1.2.0" gives 1, 2, 0.
    RingtoneFixture(uint16_t model, const QString &firmware, const Link &stored, uint32_t size = 0x8000,
                    uint32_t base = 0x3000)
        : size(size), base(base)
    {
        const QStringList version = firmware.split('.');
        asRead = DeviceImage(size, model, version.at(0).toInt(), version.at(1).toInt(), version.at(2).toInt());
        // Only the section's 28 bytes at base differ from a fresh image, so any other byte the
        // panel touches shows up in Faults or in a comparison with asRead.
        asRead.replace(int(base), 28, SectionBytes(stored));
        edited = asRead;
        // The spy exists before any Load, so it also counts signals sent while loading;
        // noIoModuleKnown clears it to check its click alone.
        spy = std::make_unique<QSignalSpy>(&panel, &widget_ringtone_repeater_settings::EepromSection__RingtoneRepeaterParametersChanged);
        panel.show();
    }

    // The panel writes edits into edited; a test may replace both images and call Load again on
    // the same panel, as unknownModeShownAsOnAFreshPage does.
    void Load() { panel.SetWidgetParmeters(Raw(edited), Raw(asRead), size, base, false, &registry); }
    QRadioButton *Radio(const QString &name) { return panel.findChild<QRadioButton *>(name); }
    QComboBox *Combo(const QString &name) { return panel.findChild<QComboBox *>(name); }
    QStringList Items(const QString &name)
    {
        QStringList items;
        for (int item = 0; item < Combo(name)->count(); ++item)
            items << Combo(name)->itemText(item);
        return items;
    }
    // Returns the radio's name from "MODE" on, e.g. Mode2 gives "MODE2_TrigRemoteRelay"; "none"
    // when the stored mode matches no radio, as mode 9 does.
    QString Checked()
    {
        for (const QString &radio : {Mode1, Mode2, Mode3})
            if (Radio(radio)->isChecked())
                return radio.right(radio.size() - radio.indexOf("MODE"));
        return "none";
    }
    QByteArray Stored() const { return edited.mid(int(base), 28); }
    // Which rows are on and which radio is checked.
    QStringList States()
    {
        QStringList states;
        // Every child counts, so a radio appears once with on or off (its name holds
        // "RingtoneRepeater") and once more with or without " checked"; sorting makes two pages
        // comparable whatever their child order.
        for (QWidget *widget : panel.findChildren<QWidget *>()) {
            if (widget->objectName().contains("RingtoneRepeater"))
                states << widget->objectName() + (widget->isEnabled() ? " on" : " off");
            if (auto *radio = qobject_cast<QRadioButton *>(widget))
                states << radio->objectName() + (radio->isChecked() ? " checked" : "");
        }
        states.sort();
        return states;
    }
    // The output number a relay list shows: its item's, or the one it names without an item.
    QString Shown(const QString &relays)
    {
        const QComboBox *list = Combo(relays);
        // An index of -1 means the stored output has no item and the panel shows the number as
        // placeholder: output 5 over two relays gives "5"; index 1 gives "2".
        return list->currentIndex() < 0 ? list->placeholderText() : QString::number(list->currentIndex() + 1);
    }
    // The image with the section holding the link, and nothing else changed.
    QString Faults(const Link &link) const
    {
        QByteArray expected = asRead;
        expected.replace(int(base), 28, SectionBytes(link));
        // An empty string means edited equals asRead with only the section replaced by the link's
        // bytes.
        return ModelImageCheck::Differences(edited, expected);
    }

    uint32_t size;
    uint32_t base;
    QByteArray asRead;
    QByteArray edited;
    QueltDevices registry;
    widget_ringtone_repeater_settings panel;
    // Declared after panel, so it is destroyed before the panel it watches.
    std::unique_ptr<QSignalSpy> spy;
};

// Two I/O modules, listed by description: Alpha (30) before Beta (31).
void AddModules(QueltDevices &registry)
{
    // Tests rely on index 0 of the device list being Alpha (ID 30, relays Siren and Lamp) and
    // index 1 Beta (ID 31, relays Bell and Light), though Beta is added first.
    PanelRegistry::Add(registry, {31, 20, 31, "Beta", "Bell", "Light"});
    PanelRegistry::Add(registry, {30, 20, 30, "Alpha", "Siren", "Lamp"});
}

} // namespace

// Lets Link travel through QTest data columns, as in modeWrites_data.
Q_DECLARE_METATYPE(Link)

class TestRingtoneRepeaterPanel : public QObject
{
    Q_OBJECT

private slots:
    // Availability by model and firmware, at each host's base and size.
    void availability_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<uint32_t>("size");
        QTest::addColumn<uint32_t>("base");
        QTest::addColumn<QString>("state"); // editable, locked local, locked disabled
        // The three model 17 rows show the firmware gates: 1.2.0 editable, 1.1.7 locked on the
        // local relay, 1.0.9 locked disabled.
        QTest::newRow("Mesk 1.2.0") << 17 << "1.2.0" << 0x8000u << 0x3000u << "editable";
        QTest::newRow("Mesk 1.1.7") << 17 << "1.1.7" << 0x8000u << 0x3000u << "locked local";
        QTest::newRow("Mesk 1.0.9") << 17 << "1.0.9" << 0x8000u << 0x3000u << "locked disabled";
        QTest::newRow("Mavo") << 19 << "0.1.0" << 0x8000u << 0x3000u << "editable";
        QTest::newRow("Moru") << 21 << "0.1.0" << 0x8000u << 0x3000u << "editable";
        QTest::newRow("Kebo") << 27 << "0.1.0" << 0x20000u << 0x3000u << "editable";
        QTest::newRow("Kenu 1.1.0") << 24 << "1.1.0" << 0x20000u << 0x3000u << "editable";
        QTest::newRow("Kenu 1.0.9") << 24 << "1.0.9" << 0x20000u << 0x3000u << "locked disabled";
        QTest::newRow("Bilo 1.1.0") << 20 << "1.1.0" << 0x2000u << 0xB40u << "editable";
        QTest::newRow("Bilo 1.0.0") << 20 << "1.0.0" << 0x2000u << 0xB40u << "locked disabled";
        QTest::newRow("Corv") << 22 << "0.1.0" << 0x8000u << 0x980u << "editable";
        QTest::newRow("Tarm") << 23 << "9.0.0" << 0x8000u << 0x3000u << "locked disabled";
        QTest::newRow("door panel") << 16 << "9.0.0" << 0x8000u << 0x3000u << "locked disabled";
    }
    void availability()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(uint32_t, size);
        QFETCH(uint32_t, base);
        QFETCH(QString, state);
        const Link stored = {2, 2, 77, 77};
        RingtoneFixture f(uint16_t(model), firmware, stored, size, base);
        f.Load();
        // An editable panel shows the stored mode, takes mode 3 with no message and writes the
        // mode byte alone.
        if (state == "editable") {
            QCOMPARE(f.Checked(), QString("MODE2_TrigRemoteRelay"));
            QCOMPARE(ClickIndicator(f.Radio(Mode3)).count, 0);
            QCOMPARE(f.Faults({3, 2, 77, 77}), QString());
            QCOMPARE(LastReport(*f.spy), QString("1,1"));
            return;
        }
        // A locked panel shows its fixed mode whatever is stored, here mode 1 or 3 over a stored
        // mode 2, and its lists hold placeholders only.
        const bool local = state == "locked local";
        QCOMPARE(f.Checked(), local ? QString("MODE1_TrigLocalRelay") : QString("MODE3_Disabled"));
        QCOMPARE(f.Items(LocalRelay), QStringList({"1"}));
        QCOMPARE(f.Items(RemoteDevice), QStringList({"-"}));
        QCOMPARE(f.Combo(LocalRelay)->isEnabled(), local);
        QVERIFY(!f.Combo(RemoteDevice)->isEnabled());
        // The two radios other than the fixed mode each bring up the firmware gate message and
        // stay unchecked.
        for (const QString &radio : local ? QStringList{Mode2, Mode3} : QStringList{Mode1, Mode2}) {
            const SeenMessageBox seen = ClickIndicator(f.Radio(radio));
            QCOMPARE(seen.text, widget_settings_panel::FirmwareGateText());
            QVERIFY(!f.Radio(radio)->isChecked());
        }
        if (local)
            QCOMPARE(Press(f.Combo(LocalRelay)).text, widget_settings_panel::FirmwareGateText());
        // A locked panel writes nothing and sends no change signal, not even from Load.
        QCOMPARE(f.edited, f.asRead);
        QCOMPARE(f.spy->count(), 0);
    }

    // An arrow key moves the mode past the gate, to the next radio: a locked panel refuses it as it
    // refuses a press and keeps the mode it shows; an editable one writes the mode.
    void arrowKeyOnTheModes_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("from");
        QTest::addColumn<Nudge>("nudge");
        QTest::addColumn<QString>("checked"); // after the key
        QTest::newRow("locked local relay") << "1.1.7" << Mode1 << Nudge::KeyDown << "MODE1_TrigLocalRelay";
        QTest::newRow("locked disabled") << "1.0.9" << Mode3 << Nudge::KeyUp << "MODE3_Disabled";
        QTest::newRow("editable") << "1.2.0" << Mode2 << Nudge::KeyDown << "MODE3_Disabled";
    }
    void arrowKeyOnTheModes()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, from);
        QFETCH(Nudge, nudge);
        QFETCH(QString, checked);
        RingtoneFixture f(17, firmware, {2, 2, 77, 77});
        f.Load();
        f.panel.activateWindow();
        // Key events reach only an active window, so the test waits for activation before sending
        // the arrow key.
        QVERIFY(QTest::qWaitForWindowActive(&f.panel));
        // Only the 1.2.0 row is editable for model 17.
        const bool locked = firmware != "1.2.0";
        const SeenMessageBox seen = Nudged(f.Radio(from), nudge);
        QCOMPARE(f.Checked(), checked);
        if (locked) {
            // Exactly one gate message, even though the key moves the focus across the radios.
            QCOMPARE(seen.texts, QStringList{widget_settings_panel::FirmwareGateText()});
            QCOMPARE(f.edited, f.asRead);
            QCOMPARE(f.spy->count(), 0);
            return;
        }
        QCOMPARE(seen.count, 0);
        QCOMPARE(f.Faults({3, 2, 77, 77}), QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
    }

    // A device without outputs refuses the local relay mode, by a press and by the keyboard alike:
    // the mode shown stays, and nothing is written.
    void audioIntercomRefusesMode1_data()
    {
        QTest::addColumn<int>("storedMode");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("shown");
        QTest::newRow("press") << 3 << false << "MODE3_Disabled";
        // The arrow key from the remote relay mode moves to the local relay mode above it.
        QTest::newRow("arrow key") << 2 << true << "MODE2_TrigRemoteRelay";
    }
    void audioIntercomRefusesMode1()
    {
        QFETCH(int, storedMode);
        QFETCH(bool, byKeyboard);
        QFETCH(QString, shown);
        // Model 22 at base 0x980 with output 1 and no remote device; modules are present, so the
        // lack of outputs is the only reason left for refusing mode 1.
        RingtoneFixture f(22, "1.0.0", {quint8(storedMode), 1, 0, 0}, 0x8000, 0x980);
        AddModules(f.registry);
        f.Load();
        f.panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.panel));
        // The press goes straight to Mode1 over stored mode 3; the key goes up from Mode2 to Mode1
        // over stored mode 2.
        const SeenMessageBox seen =
            byKeyboard ? Nudged(f.Radio(Mode2), Nudge::KeyUp) : ClickIndicator(f.Radio(Mode1));
        QCOMPARE(seen.texts, QStringList{widget_ringtone_repeater_settings::NoOutputsText()});
        QCOMPARE(f.Checked(), shown);
        QCOMPARE(f.edited, f.asRead);
        QCOMPARE(f.spy->count(), 0);
    }

    void audioIntercomTakesTheRemoteRelayMode()
    {
        RingtoneFixture f(22, "1.0.0", {3, 1, 0, 0}, 0x8000, 0x980);
        AddModules(f.registry);
        f.Load();
        ClickIndicator(f.Radio(Mode2));
        QCOMPARE(f.Faults({2, 1, 0, 0}), QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
    }

    // With no I/O module listed the remote-relay mode is refused: the radios and rows show again what
    // they showed, whatever mode the device holds, and nothing is written.
    void noIoModuleKnown_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("checked");
        QTest::newRow("local relay") << 1 << "MODE1_TrigLocalRelay";
        QTest::newRow("remote relay to no device") << 2 << "MODE2_TrigRemoteRelay";
        QTest::newRow("disabled") << 3 << "MODE3_Disabled";
        QTest::newRow("a mode the radios lack") << 9 << "none";
    }
    void noIoModuleKnown()
    {
        QFETCH(int, mode);
        QFETCH(QString, checked);
        RingtoneFixture f(19, "1.0.0", {uint8_t(mode), 2, 0, 0});
        f.Load();
        // With no module, the device list holds a single "No Device Found" item and the relay list
        // two "-" items.
        QCOMPARE(f.Items(RemoteDevice), QStringList({"No Device Found"}));
        QCOMPARE(f.Items(RemoteRelay), QStringList({"-", "-"}));
        const QStringList before = f.States();
        f.spy->clear();
        const SeenMessageBox seen = ClickIndicator(f.Radio(Mode2));
        QCOMPARE(seen.text, widget_ringtone_repeater_settings::NoRemoteDeviceText());
        QCOMPARE(f.Checked(), checked);
        // The rows and radios must be exactly as before the refusal, including mode 9, where no
        // radio is checked.
        QCOMPARE(f.States(), before);
        QCOMPARE(f.edited, f.asRead);
        QVERIFY(f.spy->isEmpty());
    }

    // A stored link to a device the registry does not know stays, as its "(Not Found)" entry.
    void storedLinkNotInTheRegistry()
    {
        RingtoneFixture f(19, "1.0.0", {2, 2, 44, 44});
        AddModules(f.registry);
        f.Load();
        // Unknown ID 44 is appended after the registered modules, with its address and the "(Not
        // Found)" mark, and is selected; its relay list falls back to "Relay 1" and "Relay 2",
        // with index 1 for stored output 2.
        QCOMPARE(f.Items(RemoteDevice), QStringList({"30 -  Alpha", "31 -  Beta", "44 -  192.168.1.44  (Not Found)"}));
        QCOMPARE(f.Combo(RemoteDevice)->currentIndex(), 2);
        QCOMPARE(f.Items(RemoteRelay), QStringList({"1 -  Relay 1", "2 -  Relay 2"}));
        QCOMPARE(f.Combo(RemoteRelay)->currentIndex(), 1);
        // Index 0 writes output 1 only; the ID and address stay those of the unknown device, and
        // the list takes the highlight colour.
        ChooseByKeyboard(f.Combo(RemoteRelay), 0);
        QCOMPARE(f.Faults({2, 1, 44, 44}), QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        QCOMPARE(f.Combo(RemoteRelay)->styleSheet(), QString("QComboBox:enabled { background-color: #f0a665; }"));
        // Back at index 1 the bytes are as read again, and the report's first flag returns to 0.
        ChooseByKeyboard(f.Combo(RemoteRelay), 1);
        QCOMPARE(f.edited, f.asRead);
        QCOMPARE(LastReport(*f.spy), QString("0,1"));
    }

    // A mode the radios lack shows as on a page made anew, whatever the device shown before held.
    void unknownModeShownAsOnAFreshPage_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("after a local relay") << 1;
        QTest::newRow("after a remote relay") << 2;
        QTest::newRow("after disabled") << 3;
    }
    void unknownModeShownAsOnAFreshPage()
    {
        QFETCH(int, before);
        // Mode 9 matches no radio; device 30 is Alpha.
        const Link unknown{9, 1, 30, 30};
        RingtoneFixture fresh(19, "1.0.0", unknown);
        AddModules(fresh.registry);
        fresh.Load();
        // This fixture loads a known mode first, then its image is replaced with mode 9 and Load
        // runs again on the same panel; anything left over from the first load would make its
        // States differ from the fresh page's.
        RingtoneFixture reused(19, "1.0.0", {uint8_t(before), 1, 30, 30});
        AddModules(reused.registry);
        reused.Load();
        reused.asRead.replace(int(reused.base), 28, SectionBytes(unknown));
        // edited is reset as well, because the panel reads what it shows from edited.
        reused.edited = reused.asRead;
        reused.Load();
        QCOMPARE(reused.States(), fresh.States());
        // Reloading must not write a mode into the image.
        QCOMPARE(reused.edited, reused.asRead);
    }

    // The mark of a device the registry does not know reads in the chosen language.
    void notFoundMarkTranslated()
    {
        // Constructed before Load, which builds the device list, and kept alive for the rest of
        // the test.
        const NotFoundInItalian italian;
        RingtoneFixture f(19, "1.0.0", {2, 2, 44, 44});
        AddModules(f.registry);
        f.Load();
        QCOMPARE(f.Items(RemoteDevice).constLast(), QString("44 -  192.168.1.44  (Non trovato)"));
    }

    // A mode writes the mode alone; the rows show the relay and device the device holds (ID 0 at
    // 0.0.0.0 is no device: no entry), which only their lists write.
    void modeWrites_data()
    {
        QTest::addColumn<Link>("stored");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<Link>("written");
        QTest::addColumn<int>("deviceShown");
        QTest::newRow("remote to local") << Link{2, 2, 31, 31} << Mode1 << Link{1, 2, 31, 31} << 1;
        QTest::newRow("remote to disabled") << Link{2, 2, 31, 31} << Mode3 << Link{3, 2, 31, 31} << 1;
        QTest::newRow("disabled to remote") << Link{3, 1, 0, 0} << Mode2 << Link{2, 1, 0, 0} << -1;
        QTest::newRow("local to remote") << Link{1, 2, 0, 0} << Mode2 << Link{2, 2, 0, 0} << -1;
    }
    void modeWrites()
    {
        QFETCH(Link, stored);
        QFETCH(QString, radio);
        QFETCH(Link, written);
        QFETCH(int, deviceShown);
        RingtoneFixture f(21, "1.0.0", stored);
        AddModules(f.registry);
        f.Load();
        ClickIndicator(f.Radio(radio));
        QCOMPARE(f.Faults(written), QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        QCOMPARE(f.Combo(RemoteDevice)->currentIndex(), deviceShown);
        // Both relay lists show the stored output whatever the mode, since they show the one
        // output field.
        for (const QString &relays : {LocalRelay, RemoteRelay})
            QCOMPARE(f.Shown(relays), QString::number(stored.output));
    }

    // In mode 2 over no device, the device list and then the relay list write their own fields.
    void remoteDeviceChosenAfterMode2()
    {
        RingtoneFixture f(21, "1.0.0", {3, 1, 0, 0});
        AddModules(f.registry);
        f.Load();
        ClickIndicator(f.Radio(Mode2));
        ChooseByKeyboard(f.Combo(RemoteDevice), 1);
        QCOMPARE(f.Faults({2, 1, 31, 31}), QString());
        QCOMPARE(f.Items(RemoteRelay), QStringList({"1 -  Bell", "2 -  Light"}));
        // The relay list is refilled with Beta's relays and selects index 0, matching stored
        // output 1.
        QCOMPARE(f.Combo(RemoteRelay)->currentIndex(), 0);
        ChooseByKeyboard(f.Combo(RemoteRelay), 1);
        QCOMPARE(f.Faults({2, 2, 31, 31}), QString());
    }

    void localRelaySetBackReportsUnchanged()
    {
        RingtoneFixture f(21, "1.0.0", {1, 1, 0, 0});
        AddModules(f.registry);
        f.Load();
        // In mode 1 the remote device list is disabled.
        QVERIFY(!f.Combo(RemoteDevice)->isEnabled());
        ChooseByKeyboard(f.Combo(LocalRelay), 1);
        QCOMPARE(f.Faults({1, 2, 0, 0}), QString());
        // The remote relay list follows the local one, because both show the same field.
        QCOMPARE(f.Shown(RemoteRelay), QString("2"));
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        ChooseByKeyboard(f.Combo(LocalRelay), 0);
        QCOMPARE(f.edited, f.asRead);
        // Setting the output back gives "0,1": nothing differs from the image as read.
        QCOMPARE(LastReport(*f.spy), QString("0,1"));
    }

    void otherRemoteDeviceInMode2()
    {
        RingtoneFixture f(21, "1.0.0", {2, 2, 30, 30});
        AddModules(f.registry);
        f.Load();
        QCOMPARE(f.Items(RemoteRelay), QStringList({"1 -  Siren", "2 -  Lamp"}));
        ChooseByKeyboard(f.Combo(RemoteDevice), 1);
        QCOMPARE(f.Items(RemoteRelay), QStringList({"1 -  Bell", "2 -  Light"}));
        // The relay index stays 1 across the device change, so output 2 is kept rather than reset.
        QCOMPARE(f.Combo(RemoteRelay)->currentIndex(), 1);
        QCOMPARE(f.Faults({2, 2, 31, 31}), QString());
        QCOMPARE(f.Combo(RemoteDevice)->styleSheet(), QString("QComboBox:enabled { background-color: #f0a665; }"));
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
    }

    void storedOutputOutsideTheRelays()
    {
        // Mode 1 with output 5, beyond the two relays of any module, and no device.
        RingtoneFixture f(21, "1.0.0", {1, 5, 0, 0});
        AddModules(f.registry);
        f.Load();
        for (const QString &list : {LocalRelay, RemoteRelay}) {
            QCOMPARE(f.Combo(list)->currentIndex(), -1);
            QCOMPARE(f.Combo(list)->placeholderText(), QString("5"));
        }
        // Changing the mode leaves output 5 as stored, although no list item names it.
        ClickIndicator(f.Radio(Mode2));
        QCOMPARE(f.Faults({2, 5, 0, 0}), QString());
    }
};


CORDANE_TEST_MAIN(TestRingtoneRepeaterPanel)
#include "tst_ringtone_repeater_panel.moc"
