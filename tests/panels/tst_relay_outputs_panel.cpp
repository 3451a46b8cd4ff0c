/*
 * Tests the relay outputs page of a door panel against a model image. Each RelayBench builds an
 * image whose size and section base depend on the model, writes a known baseline through the
 * section view and copies it as the image "as read". Store edits both copies, and Load hands them
 * to the panel and clears the spies. The tests then drive the panel's controls and compare the
 * edited image byte by byte against the copy as read, checking the change, trigger and name
 * signals and the controls' enabled, visible and selected states along the way.
 */
#include "io_panel_test_support.h"
#include "panel_button_click.h"

#include "eeprom__section_outputs_settings.h"
#include "widget_device_outputs_settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include "TestRegistry.h"

using namespace IoPanelTest;
using PanelTest::Raw;
using Edit = std::function<void(QWidget *)>;
// Registering the std::function type lets QTest data columns and QFETCH carry a control edit as a
// row value.
Q_DECLARE_METATYPE(Edit)

namespace {

// A door panel's relays page over an edited image and its twin as read.
struct RelayBench
{
    // Image length in bytes: 0x20000 for models 25 and 28, 0x8000 for the others.
    uint32_t size;
    // Offset of the outputs section inside the image, to which every field offset in these tests
    // is added.
    uint32_t base;
    // Image the panel writes into; tests read it back to see what a control stored.
    QByteArray edited;
    QByteArray asRead;
    // Site the link lists are built from; it stays empty when the bench is made without a site.
    QueltDevices registry;
    widget_device_outputs_settings panel;
    // The spies are declared after panel, and members are built in declaration order, so the panel
    // already exists when each spy connects to it.
    QSignalSpy changes{&panel, &widget_device_outputs_settings::EepromSection__OutputsParametersChanged};
    QSignalSpy triggers{&panel, &widget_device_outputs_settings::TrigRemoteRelay};
    QSignalSpy names{&panel, &widget_device_outputs_settings::RelayNamesChanged};

    // For example, model 16 gets a 0x8000-byte image with the section at 0x1600, while model 28
    // gets 0x20000 bytes with the section at 0x4400.
    RelayBench(uint16_t model, int major, int minor, int patch = 0, bool withSite = true)
        : size(model == 25 || model == 28 ? 0x20000 : 0x8000), base(model == 25 || model == 28 ? 0x4400 : 0x1600),
          edited(OwnImage(size, model, major, minor, patch))
    {
        // Without a site the registry stays empty, which linksByFirmware uses to reach the
        // no-device refusal.
        if (withSite)
            FillSite(registry);
        // Baseline: relay 1 mode 0 and relay 2 mode 1 (the latch that disables relay 2's time
        // list), times of 5 and 3 seconds, a 30-second end of call, names and no links.
        eeprom__section_outputs_settings view(Raw(edited), size, base);
        view.Set_OutputsSettings__Relay1_Mode(0);
        view.Set_OutputsSettings__Relay2_Mode(1);
        view.Set_OutputsSettings__Relay1_ClosingTime(5);
        view.Set_OutputsSettings__Relay2_ClosingTime(3);
        view.Set_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses(1);
        view.Set_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses(1);
        view.Set_OutputsSettings__CloseCallingAfterRelayActivationTime(30);
        view.Set_OutputsSettings__Relay1_Name(QStringLiteral("Door"));
        view.Set_OutputsSettings__Relay2_Name(QStringLiteral("Gate"));
        view.Set_OutputsSettings__Relay1_IsRemotized(false);
        view.Set_OutputsSettings__Relay2_IsRemotized(false);
        // Copying after the baseline makes both images equal, so any later difference between them
        // is a byte the panel wrote.
        asRead = edited;
    }

    // Returns a new section view over the edited bytes on each call.
    eeprom__section_outputs_settings View() { return eeprom__section_outputs_settings(Raw(edited), size, base); }
    // Changes the image as read as well, as a device read back after a write.
    void Store(const std::function<void(eeprom__section_outputs_settings &)> &write)
    {
        // The view writes into edited, and the copy that follows makes the write look as if it had
        // already been on the device.
        eeprom__section_outputs_settings view = View();
        write(view);
        asRead = edited;
    }
    // Clearing the spies after SetWidgetParameters means tests count only the signals that their
    // own edits raise.
    void Load(bool offline = false)
    {
        // Both images, the size, the base, the offline flag and the site registry go to the panel
        // in a single call.
        panel.SetWidgetParameters(Raw(edited), Raw(asRead), size, base, offline, &registry);
        changes.clear();
        triggers.clear();
        names.clear();
    }
    template <class W>
    W *Get(const char *name) { return Find<W>(&panel, name); }
    // Shorthand for the drop-down lists, which most of these tests look up by object name.
    QComboBox *List(const char *name) { return Get<QComboBox>(name); }
};

} // namespace

class TestRelayOutputsPanel : public QObject
{
    Q_OBJECT

    DevicesTestSupport::SettingsInTemporaryFolder settings;

private slots:
    // The settings member must be usable before any test runs; signal argument types are
    // registered once here for every spy.
    void initTestCase()
    {
        QVERIFY(settings.isValid());
        RegisterSignalTypes();
    }

    // A mode the list lacks keeps the time open as on a page made anew, also after a latch.
    void unknownModeKeepsTheTimeOpen()
    {
        // This bench stores mode 7 before its first load, so its page never passed through latch.
        RelayBench fresh(16, 2, 0);
        fresh.Store([](eeprom__section_outputs_settings &v) { v.Set_OutputsSettings__Relay2_Mode(7); });
        fresh.Load();
        RelayBench reused(16, 2, 0);
        // The baseline latch on relay 2 disables that relay's time list before mode 7 is stored.
        reused.Load(); // relay 2 latched
        QVERIFY(!reused.List("cmbRelay2ClosingTime")->isEnabled());
        reused.Store([](eeprom__section_outputs_settings &v) { v.Set_OutputsSettings__Relay2_Mode(7); });
        reused.Load();
        QVERIFY(fresh.List("cmbRelay2ClosingTime")->isEnabled());
        QVERIFY(reused.List("cmbRelay2ClosingTime")->isEnabled());
        // Reloading with mode 7 must not write anything back into the image.
        QCOMPARE(reused.edited, reused.asRead);
    }

    // Every field lands at its section offset, at both hosts' bases, and nowhere else.
    void fieldsAtTheirOffsets_data()
    {
        QTest::addColumn<quint16>("model");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<quint32>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // Model 28 and model 18 place the section at different bases, so each offset is checked at
        // both.
        const struct { quint16 model; const char *host; } hosts[] = {{28, "Pava"}, {18, "Pemo"}};
        for (const auto &host : hosts) {
            // Prefixing each row with its host label keeps the names of the two hosts' rows apart.
            auto row = [&](const char *field) { return &QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(host.host, field))); };
            *row("relay 1 time at the odd offset") << host.model << Edit([](QWidget *p) {
                // Time lists store the index plus one as two big-endian bytes: index 179 gives
                // 0x00b4, which is 180 seconds.
                Find<QComboBox>(p, "cmbRelay1ClosingTime")->setCurrentIndex(179); }) << 0x51u << QByteArray::fromHex("00b4");
            *row("relay 2 time") << host.model << Edit([](QWidget *p) {
                // Index 9 gives 0x000a, which is 10 seconds, at relay 2's offset 0x60.
                Find<QComboBox>(p, "cmbRelay2ClosingTime")->setCurrentIndex(9); }) << 0x60u << QByteArray::fromHex("000a");
            *row("relay 1 mode") << host.model << Edit([](QWidget *p) {
                Find<QComboBox>(p, "cmbRelay1Mode")->setCurrentIndex(1); }) << 0x62u << QByteArray::fromHex("01");
            *row("relay 2 mode") << host.model << Edit([](QWidget *p) {
                Find<QComboBox>(p, "cmbRelay2Mode")->setCurrentIndex(0); }) << 0x63u << QByteArray::fromHex("00");
            *row("end of call") << host.model << Edit([](QWidget *p) {
                // The end-of-call list stores ten times its index: index 27 gives 270, written as
                // 0x010e.
                Find<QComboBox>(p, "cmbCloseCallingAfterRelayActivationTime")->setCurrentIndex(27); })
                << 0xC0u << QByteArray::fromHex("010e");
            *row("relay 1 name") << host.model << Edit([](QWidget *p) {
                // The name is written at 0xD0 with a terminating zero byte, 5 bytes in all for
                // "Main".
                PanelTest::TypeText(Find<QLineEdit>(p, "txtRelay1Name"), QStringLiteral("Main")); })
                << 0xD0u << QByteArray("Main\0", 5);
            *row("relay 2 name") << host.model << Edit([](QWidget *p) {
                PanelTest::TypeText(Find<QLineEdit>(p, "txtRelay2Name"), QStringLiteral("Garage")); })
                << 0x100u << QByteArray("Garage\0", 7);
            *row("relay 2 link to the second output of Bilo 3") << host.model << Edit([](QWidget *p) {
                // Item 1 of the remote relay list writes relay number 1 into relay 2's flag byte
                // at 0x01.
                PressButton(Find<QCheckBox>(p, "chkRemotizeRelay2"));
                Find<QComboBox>(p, "cmbRemotizeRelay2_ChooseRemoteRelayID")->setCurrentIndex(1); })
                << 0x01u << QByteArray::fromHex("01");
        }
    }
    void fieldsAtTheirOffsets()
    {
        QFETCH(quint16, model);
        QFETCH(Edit, edit);
        QFETCH(quint32, offset);
        QFETCH(QByteArray, bytes);
        // Firmware 2.1 is used so that links are offered on model 18 as well as on model 28.
        RelayBench bench(model, 2, 1);
        bench.Load();
        const QByteArray before = bench.edited;
        edit(&bench.panel);
        QByteArray expected = before;
        // Only the expected bytes at base plus offset are replaced, so any stray write shows up as
        // a difference.
        expected.replace(int(bench.base + offset), bytes.size(), bytes);
        if (offset == 0x01) // the link also stores device 3 at 192.168.1.3, output 2
            expected = Patched(Patched(expected, bench.base + 0x0A, "0003c0a80103"), bench.base + 0x10, "02");
        QCOMPARE(ModelImageCheck::Differences(bench.edited, expected), QString());
        // Every row must leave the same last change report, "1,1", whichever field was edited.
        QCOMPARE(PanelTest::LastReport(bench.changes), QStringLiteral("1,1"));
    }

    // Each control writes its own field only: names with no end, flags of 0xFF, link records and
    // list values no item stands for keep their bytes, for either relay.
    void eachControlWritesItsOwnField_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QList<QPoint>>("fields"); // offset in the section and size
        // Builds an edit that picks the given item of a named list with the keyboard, as a user
        // would.
        const auto list = [](const QByteArray &name, int item) {
            return Edit([name, item](QWidget *p) {
                PanelTest::ChooseByKeyboard(Find<QComboBox>(p, name.constData()), item);
            });
        };
        for (int relay : {1, 2}) {
            const auto name = [relay](const char *control) {
                return QByteArray("cmbRelay") + QByteArray::number(relay) + control;
            };
            const QByteArray box = "chkRemotizeRelay" + QByteArray::number(relay);
            const QByteArray text = "txtRelay" + QByteArray::number(relay) + "Name";
            // second is 0 for relay 1 and 1 for relay 2. Relay 2's name therefore sits at 0xD0 +
            // 0x30 = 0x100, its mode at 0x63 and its link record at 0x02 + 8 = 0x0A.
            const int second = relay - 1;
            QTest::addRow("relay %d name", relay) << Edit([text](QWidget *p) {
                PanelTest::TypeText(Find<QLineEdit>(p, text.constData()), QStringLiteral("Main"));
            }) << QList<QPoint>{{0xD0 + second * 0x30, 32}};
            QTest::addRow("relay %d mode", relay) << list(name("Mode"), 1)
                                                  << QList<QPoint>{{0x62 + second, 1}};
            QTest::addRow("relay %d closing time", relay) << list(name("ClosingTime"), 4)
                                                          << QList<QPoint>{{second ? 0x60 : 0x51, 2}};
            QTest::addRow("relay %d link box", relay) << Edit([box](QWidget *p) {
                PanelTest::ClickIndicator(Find<QCheckBox>(p, box.constData()));
            }) << QList<QPoint>{{second, 1}, {0x02 + second * 8, 7}};
        }
        QTest::newRow("end of call") << list("cmbCloseCallingAfterRelayActivationTime", 2) << QList<QPoint>{{0xC0, 2}};
    }
    void eachControlWritesItsOwnField()
    {
        QFETCH(Edit, edit);
        QFETCH(QList<QPoint>, fields);
        RelayBench bench(16, 2, 1);
        // Names are filled with text that has no terminator, to check that an edit of one name
        // leaves the other name's bytes alone.
        const QByteArray endless = ModelImageCheck::EndlessText(32);
        for (uint32_t offset : {0xD0u, 0x100u})
            ModelImageCheck::Put(bench.edited, bench.base + offset, endless);
        // Flag and mode bytes of 0xFF match no list item.
        for (uint32_t offset : {0x00u, 0x01u, 0x62u, 0x63u})
            bench.edited[int(bench.base + offset)] = char(0xFF);
        // A time of 0 matches no item, since the time list starts at 1 second.
        for (uint32_t offset : {0x51u, 0x60u})
            ModelImageCheck::Put(bench.edited, bench.base + offset, QByteArray(2, 0));
        // Link records hold bytes that match no device in the site.
        for (uint32_t record : {0x02u, 0x0Au})
            ModelImageCheck::Put(bench.edited, bench.base + record, QByteArray::fromHex("beef01020304fe"));
        // 0x0019 is 25, which is not a multiple of ten, so no end-of-call item matches it.
        ModelImageCheck::Put(bench.edited, bench.base + 0xC0, QByteArray::fromHex("0019"));
        bench.asRead = bench.edited;
        bench.Load();
        // The panel is shown before the edit, because the keyboard and indicator clicks act on
        // widgets on screen.
        bench.panel.show();
        edit(&bench.panel);
        std::vector<ModelImageCheck::Field> own;
        for (const QPoint &field : fields)
            own.push_back({bench.base + uint32_t(field.x()), field.y()});
        // No byte outside the control's own fields may differ from the image as read.
        QCOMPARE(ModelImageCheck::DifferencesOutside(bench.edited, bench.asRead, own), QString());
        // At least one byte inside the control's own fields must have changed, so an edit that
        // writes nothing fails.
        QVERIFY(ModelImageCheck::ChangedWithin(bench.edited, bench.asRead, own));
    }

    // Links exist from firmware 2.1 on Pado and Pemo, always on Pava and Pafe.
    void linksByFirmware_data()
    {
        QTest::addColumn<quint16>("model");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("site");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("refusal");
        // This text is what the firmware refusal is expected to show.
        const QString firmware = widget_settings_panel::RefusedChoiceText();
        const QString noDevice = QStringLiteral("No Device found, cannot enable relay remotization");
        QTest::newRow("Pado 2.0 with devices") << quint16(16) << 0 << true << false << firmware;
        // When neither firmware nor site allows a link, the message box shows the no-device text
        // rather than the firmware text.
        QTest::newRow("Pado 2.0 without devices: no-device text first") << quint16(16) << 0 << false << false << noDevice;
        QTest::newRow("Pemo 2.1") << quint16(18) << 1 << true << true << QString();
        QTest::newRow("Pava 1.0") << quint16(28) << 0 << true << true << QString();
        QTest::newRow("Pafe without devices") << quint16(25) << 0 << false << true << noDevice;
    }
    void linksByFirmware()
    {
        QFETCH(quint16, model);
        QFETCH(int, minor);
        QFETCH(bool, site);
        QFETCH(bool, offered);
        QFETCH(QString, refusal);
        // Models 16 and 18 get firmware 2.x and the others 1.x, with patch 9. Setting site to
        // false leaves the registry empty.
        RelayBench bench(model, model == 16 || model == 18 ? 2 : 1, minor, 9, site);
        // Relay 1 is stored as linked, so the test shows whether the page keeps or drops a link it
        // reads from the image.
        bench.Store([](eeprom__section_outputs_settings &v) { v.Set_OutputsSettings__Relay1_IsRemotized(true); });
        bench.Load();
        bench.panel.show();
        QCheckBox *box = bench.Get<QCheckBox>("chkRemotizeRelay1");
        QCOMPARE(box->isChecked(), offered);
        QCOMPARE(bench.Get<QComboBox>("cmbRemotizeRelay1_ChooseRemoteDevice")->isVisible(), offered);
        QCOMPARE(bench.Get<QLabel>("lblSelectDevice_Relay1")->isVisible(), offered);
        const QByteArray before = bench.edited;
        QCheckBox *other = bench.Get<QCheckBox>("chkRemotizeRelay2");
        // Pressing relay 2's box either succeeds or raises the refusal, and the text of the box
        // that was seen is compared with the row.
        const SeenMessageBox seen = PressButton(other);
        QCOMPARE(seen.text, refusal);
        // A refused press must leave the box unchecked.
        QCOMPARE(other->isChecked(), refusal.isEmpty());
        if (!refusal.isEmpty()) {
            // A refused press must write no bytes and emit no change signal.
            QCOMPARE(ModelImageCheck::Differences(bench.edited, before), QString());
            QVERIFY(bench.changes.isEmpty());
        }
    }

    // A link is found only when ID and address both match; else it shows as "(Not Found)".
    void linkLookup_data()
    {
        QTest::addColumn<quint16>("id");
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<quint8>("relay");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("relays");
        // A found device shows as ID plus its name, and its relays show by name. A device that is
        // not found shows its stored address marked "(Not Found)", with generic relay names.
        QTest::newRow("found") << quint16(10) << QByteArray::fromHex("c0a8010a") << quint8(2) << QStringLiteral("10 -  Door 10")
                               << QStringList{QStringLiteral("1 -  Lock"), QStringLiteral("2 -  Gate")};
        QTest::newRow("ID matches, address does not") << quint16(10) << QByteArray::fromHex("c0a80163") << quint8(2)
            << QStringLiteral("10 -  192.168.1.99  (Not Found)")
            << QStringList{QStringLiteral("1 -  Relay 1"), QStringLiteral("2 -  Relay 2")};
        QTest::newRow("address matches, ID does not") << quint16(11) << QByteArray::fromHex("c0a80103") << quint8(1)
            << QStringLiteral("11 -  192.168.1.3  (Not Found)")
            << QStringList{QStringLiteral("1 -  Relay 1"), QStringLiteral("2 -  Relay 2")};
    }
    void linkLookup()
    {
        QFETCH(quint16, id);
        QFETCH(QByteArray, ip);
        QFETCH(quint8, relay);
        QFETCH(QString, device);
        QFETCH(QStringList, relays);
        // Model 28 offers links whatever its firmware, so the stored link is always read.
        RelayBench bench(28, 1, 0);
        bench.Store([&](eeprom__section_outputs_settings &v) {
            v.Set_OutputsSettings__Relay1_IsRemotized(true);
            v.Set_OutputsSettings__Relay1_RemoteDeviceToTrigId(id);
            v.Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp(reinterpret_cast<const unsigned char *>(ip.constData()));
            v.Set_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId(relay);
        });
        bench.Load();
        QCOMPARE(bench.List("cmbRemotizeRelay1_ChooseRemoteDevice")->currentText(), device);
        QComboBox *relayList = bench.List("cmbRemotizeRelay1_ChooseRemoteRelayID");
        QCOMPARE(Items(relayList), relays);
        // The list index is the stored relay number minus one.
        QCOMPARE(relayList->currentIndex(), relay - 1);
        // Showing a stored link, found or not, must not emit a change signal.
        QVERIFY(bench.changes.isEmpty());
    }

    // Two links to missing devices: each list shows its own entry, and edits keep each link.
    void twoNotFoundLinksStayApart()
    {
        RelayBench bench(28, 1, 0);
        const unsigned char first[4] = {10, 0, 0, 1};
        const unsigned char second[4] = {10, 0, 0, 2};
        bench.Store([&](eeprom__section_outputs_settings &v) {
            v.Set_OutputsSettings__Relay1_IsRemotized(true);
            v.Set_OutputsSettings__Relay1_RemoteDeviceToTrigId(61);
            v.Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp(first);
            v.Set_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId(1);
            v.Set_OutputsSettings__Relay2_IsRemotized(true);
            v.Set_OutputsSettings__Relay2_RemoteDeviceToTrigId(62);
            v.Set_OutputsSettings__Relay2_RemoteDeviceToTrigIp(second);
            v.Set_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId(1);
        });
        bench.Load();
        QCOMPARE(bench.List("cmbRemotizeRelay1_ChooseRemoteDevice")->currentText(), QStringLiteral("61 -  10.0.0.1  (Not Found)"));
        QCOMPARE(bench.List("cmbRemotizeRelay2_ChooseRemoteDevice")->currentText(), QStringLiteral("62 -  10.0.0.2  (Not Found)"));
        // Relay 2's device list holds 3 entries, one of them the stored missing device.
        QCOMPARE(bench.List("cmbRemotizeRelay2_ChooseRemoteDevice")->count(), 3);
        // Changing only the relay number must rewrite only 0x10, keeping relay 2's missing device
        // record intact.
        bench.List("cmbRemotizeRelay2_ChooseRemoteRelayID")->setCurrentIndex(1);
        const QByteArray expected = Patched(bench.asRead, bench.base + 0x10, "02");
        QCOMPARE(ModelImageCheck::Differences(bench.edited, expected), QString());
        bench.List("cmbRemotizeRelay2_ChooseRemoteDevice")->setCurrentIndex(1);
        QCOMPARE(ModelImageCheck::Differences(bench.edited, Patched(expected, bench.base + 0x0A, "000ac0a8010a")),
                 QString());
    }

    // Stored values no list offers (an end-of-call time, a time, a mode) leave their lists
    // without a selection and stay until their own list is changed.
    void valuesTheListsLack()
    {
        RelayBench bench(28, 1, 0);
        bench.Store([](eeprom__section_outputs_settings &v) {
            // 25 is not a multiple of ten, a time of 0 lies below the 1-second first item, and
            // mode 2 is not in this model's mode list.
            v.Set_OutputsSettings__CloseCallingAfterRelayActivationTime(25);
            v.Set_OutputsSettings__Relay1_ClosingTime(0);
            v.Set_OutputsSettings__Relay1_Mode(2);
        });
        bench.Load();
        QComboBox *endOfCall = bench.List("cmbCloseCallingAfterRelayActivationTime");
        QCOMPARE(endOfCall->currentIndex(), -1);
        QCOMPARE(bench.List("cmbRelay1ClosingTime")->currentIndex(), -1);
        QCOMPARE(bench.List("cmbRelay1Mode")->currentIndex(), -1);
        // The label text is checked while the mode list has no selection.
        QCOMPARE(bench.Get<QLabel>("lblRelay_1_ClosingTime")->text(), QStringLiteral("Relay 1 Pulse/s Length:"));
        // Index 0 of relay 2's time writes 0001 at 0x60. The other unmatched values keep their
        // bytes, and the end-of-call list stays unstyled.
        bench.List("cmbRelay2ClosingTime")->setCurrentIndex(0);
        QByteArray expected = Patched(bench.asRead, bench.base + 0x60, "0001");
        QCOMPARE(ModelImageCheck::Differences(bench.edited, expected), QString());
        QCOMPARE(endOfCall->styleSheet(), QString());
        // Mode index 1 writes 01 at 0x62 and disables relay 1's time list, the same way relay 2's
        // latch disables its own.
        bench.List("cmbRelay1Mode")->setCurrentIndex(1);
        expected = Patched(expected, bench.base + 0x62, "01");
        QCOMPARE(ModelImageCheck::Differences(bench.edited, expected), QString());
        QVERIFY(!bench.List("cmbRelay1ClosingTime")->isEnabled());
        // Only once its own list changes is the end-of-call value rewritten, to 0000 for index 0,
        // and the list gains a style sheet.
        endOfCall->setCurrentIndex(0);
        QCOMPARE(ModelImageCheck::Differences(bench.edited, Patched(expected, bench.base + 0xC0, "0000")), QString());
        QVERIFY(!endOfCall->styleSheet().isEmpty());
    }

    void names()
    {
        RelayBench bench(18, 2, 1);
        bench.Load();
        QLineEdit *name1 = bench.Get<QLineEdit>("txtRelay1Name");
        // Of 40 typed characters, 31 are kept, which leaves room for the terminator in the 32-byte
        // name field.
        PanelTest::TypeText(name1, QString(40, QLatin1Char('n')));
        QCOMPARE(name1->text(), QString(31, QLatin1Char('n')));
        QCOMPARE(ModelImageCheck::Differences(bench.edited, PatchedText(bench.asRead, bench.base + 0xD0, QByteArray(31, 'n'))),
                 QString());
        // Of the 40 typed characters, 9 were not kept, yet the name signal fires 40 times.
        QCOMPARE(bench.names.count(), 40);
        const QByteArray valid = bench.edited;
        bench.names.clear();
        // A name of spaces alone shows the warning, leaves the image untouched and emits no name
        // signal.
        PanelTest::TypeText(bench.Get<QLineEdit>("txtRelay2Name"), QStringLiteral("   "));
        QVERIFY(bench.Get<QLabel>("lblRelay2Name__Warnings")->isVisibleTo(&bench.panel));
        QCOMPARE(ModelImageCheck::Differences(bench.edited, valid), QString());
        QCOMPARE(PanelTest::LastReport(bench.changes), QStringLiteral("1,0"));
        QCOMPARE(bench.names.count(), 0);
        // A valid name hides the warning again, and the report returns to "1,1".
        PanelTest::TypeText(bench.Get<QLineEdit>("txtRelay2Name"), QStringLiteral("Gate"));
        QVERIFY(!bench.Get<QLabel>("lblRelay2Name__Warnings")->isVisibleTo(&bench.panel));
        QCOMPARE(PanelTest::LastReport(bench.changes), QStringLiteral("1,1"));
    }

    // The test button pulses the relay and stays disabled for the relay's time.
    void testTimer_data()
    {
        QTest::addColumn<int>("relay");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("pulses");
        QTest::addColumn<int>("interval");
        // A timed relay keeps the button disabled for its time: 5 s gives 5000 ms.
        QTest::newRow("timed, 5 s") << 1 << 0 << 5 << 1 << 5000;
        // A latch holds the button only for 200 ms.
        QTest::newRow("latch") << 2 << 1 << 5 << 1 << 200;
        // The repeater rows are given as numbers only: 3 s with 4 pulses gives 24000 ms, and 3 s
        // with 1 pulse gives 3000 ms.
        QTest::newRow("repeater, 3 s, 4 pulses") << 1 << 2 << 3 << 4 << 24000;
        QTest::newRow("repeater, 3 s, 1 pulse") << 2 << 2 << 3 << 1 << 3000;
        // For an unknown mode the relay is still triggered but no timer starts; -1 marks that
        // case.
        QTest::newRow("unknown mode: pulse only") << 1 << 7 << 3 << 1 << -1;
    }
    void testTimer()
    {
        QFETCH(int, relay);
        QFETCH(int, mode);
        QFETCH(int, time);
        QFETCH(int, pulses);
        QFETCH(int, interval);
        RelayBench bench(28, 1, 0);
        bench.Store([&](eeprom__section_outputs_settings &v) {
            if (relay == 1) {
                v.Set_OutputsSettings__Relay1_Mode(uint8_t(mode));
                v.Set_OutputsSettings__Relay1_ClosingTime(uint16_t(time));
                v.Set_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses(uint8_t(pulses));
            } else {
                v.Set_OutputsSettings__Relay2_Mode(uint8_t(mode));
                v.Set_OutputsSettings__Relay2_ClosingTime(uint16_t(time));
                v.Set_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses(uint8_t(pulses));
            }
        });
        bench.Load();
        auto *button = bench.Get<QPushButton>(relay == 1 ? "btnTrigRelay1" : "btnTrigRelay2");
        // The timers are found by their object names, relay1TestTimer and relay2TestTimer.
        auto *timer = bench.panel.findChild<QTimer *>(relay == 1 ? "relay1TestTimer" : "relay2TestTimer");
        QVERIFY(timer);
        // A trigger that is allowed shows no message box and emits a single trigger carrying the
        // relay number.
        QVERIFY(!PressButton(button).shown());
        QCOMPARE(bench.triggers.count(), 1);
        QCOMPARE(bench.triggers.at(0).at(0).toUInt(), uint32_t(relay));
        QCOMPARE(timer->isActive(), interval > 0);
        if (interval < 0)
            return;
        QCOMPARE(timer->interval(), interval);
        QCOMPARE(button->text(), QStringLiteral("Relay %1 Enabled").arg(relay));
        QVERIFY(!button->isEnabled());
        // Reloading the page re-enables the button and restores its text, even though the timer
        // has not run out.
        bench.Load();
        QVERIFY(button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Trig Relay %1").arg(relay));
    }

    // Unsaved changes refuse the relay 1 test only; offline refuses both.
    void testRefusals()
    {
        RelayBench bench(28, 1, 0);
        bench.Load();
        // Index 0 means 1 second against a stored 5 seconds, so relay 1 now has unsaved changes.
        bench.List("cmbRelay1ClosingTime")->setCurrentIndex(0);
        const QString save = QStringLiteral("Please save device changes before test relay");
        QCOMPARE(PressButton(bench.Get<QPushButton>("btnTrigRelay1")).text, save);
        QVERIFY(bench.triggers.isEmpty());
        // Relay 2's test is still allowed while relay 1's time is unsaved.
        QVERIFY(!PressButton(bench.Get<QPushButton>("btnTrigRelay2")).shown());
        QCOMPARE(bench.triggers.count(), 1);
        // Index 4 is 5 seconds again, which matches the stored value, so relay 1's test is allowed
        // once more.
        bench.List("cmbRelay1ClosingTime")->setCurrentIndex(4);
        QCOMPARE(PanelTest::LastReport(bench.changes), QStringLiteral("0,1"));
        QVERIFY(!PressButton(bench.Get<QPushButton>("btnTrigRelay1")).shown());
        QCOMPARE(bench.triggers.count(), 2);

        // Offline mode refuses both tests with the same text and title, and triggers nothing.
        bench.Load(true);
        for (const char *name : {"btnTrigRelay1", "btnTrigRelay2"}) {
            const SeenMessageBox seen = PressButton(bench.Get<QPushButton>(name));
            QCOMPARE(seen.text, widget_settings_panel::OfflineRefusalText());
            QCOMPARE(seen.title, QStringLiteral("Quelt Cordane"));
        }
        QVERIFY(bench.triggers.isEmpty());
    }

    void loadEmitsNothing()
    {
        RelayBench bench(16, 2, 1);
        bench.Store([](eeprom__section_outputs_settings &v) { v.Set_OutputsSettings__Relay2_IsRemotized(true); });
        // New spies are made here and SetWidgetParameters is called directly, because Load would
        // clear any signal the load itself emits.
        QSignalSpy changes(&bench.panel, &widget_device_outputs_settings::EepromSection__OutputsParametersChanged);
        QSignalSpy names(&bench.panel, &widget_device_outputs_settings::RelayNamesChanged);
        bench.panel.SetWidgetParameters(Raw(bench.edited), Raw(bench.asRead), bench.size, bench.base, false,
                                        &bench.registry);
        QVERIFY(changes.isEmpty());
        QVERIFY(names.isEmpty());
        QCOMPARE(bench.edited, bench.asRead);
        // On model 16 with firmware 2.1 the mode list has two entries, the time list runs from 1
        // to 180 seconds, and the end-of-call list has 28 entries with the baseline of 30
        // selected.
        QCOMPARE(Items(bench.List("cmbRelay1Mode")), (QStringList{QStringLiteral("NORMAL"), QStringLiteral("LATCH")}));
        QCOMPARE(bench.List("cmbRelay1ClosingTime")->count(), 180);
        QCOMPARE(bench.List("cmbRelay1ClosingTime")->itemText(0), QStringLiteral("1 Second"));
        QCOMPARE(bench.List("cmbCloseCallingAfterRelayActivationTime")->count(), 28);
        QCOMPARE(bench.List("cmbCloseCallingAfterRelayActivationTime")->currentText(), QStringLiteral("30 Seconds"));
    }
};

CORDANE_TEST_MAIN(TestRelayOutputsPanel)
#include "tst_relay_outputs_panel.moc"
