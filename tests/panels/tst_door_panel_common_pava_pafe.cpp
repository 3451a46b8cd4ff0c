/*
 * Qt tests that drive the door-panel common-settings widget over a built device image and check
 * what it shows, which bytes it writes into the edited image and what its change signal reports.
 * Each test makes a CommonFixture, which stamps known values into the section, copies the image to
 * edited and shows the panel. Load then hands both images to the widget, after which the test
 * edits lists by keyboard or clicks check boxes. Results are compared against asRead with the
 * expected bytes patched in, so any stray write shows up as a difference.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "Eeprom_OutdoorPanel__Pafe.h"
#include "eeprom__section_door_panel_common_settings.h"
#include "panel_button_click.h"
#include "panel_test_support.h"
#include "widget_door_panel_common_settings.h"
#include "TestRegistry.h"

using namespace PanelTest;

// A device image pair whose section holds video qualities 1, 2, 3, ring tone 1, gains 0 and 2,
// noise attenuation off, voice announcements on, relay messages 1 and 2, voice language 1 and
// display language 3. Bytes the section does not name keep the sentinel.
struct CommonFixture
{
    // Offsets used throughout the tests are relative to Base, so a field at 0x60 sits at Base +
    // 0x60 in the image.
    static constexpr uint32_t Size = Eeprom_OutdoorPanel__Pafe::EEPROM_SIZE;
    static constexpr uint32_t Base = Eeprom_OutdoorPanel__Pafe::BASE_DOOR_PANEL_COMMON;

    // The model number is the second argument of DeviceImage; tests pass 24 to 28 to get the
    // model-specific lists and rows.
    explicit CommonFixture(uint16_t model = 25)
    {
        asRead = DeviceImage(Size, model, 1, 0, 0);
        // Each pair is an offset within the section and the bytes to put there; replace overwrites
        // exactly that many bytes, so the image keeps its size. Four-byte fields are written most
        // significant byte first, and the stored value matches the list index: 00000001 at 0x00
        // shows index 1 on the monitor list.
        for (const auto &field : std::vector<std::pair<int, QByteArray>>{
                 {0x00, QByteArray::fromHex("00000001")}, {0x10, QByteArray::fromHex("00000002")},
                 {0x18, QByteArray::fromHex("00000003")}, {0x24, QByteArray::fromHex("00")},
                 {0x30, QByteArray::fromHex("01")}, {0x34, QByteArray::fromHex("01")},
                 {0x38, QByteArray::fromHex("02")}, {0x50, QByteArray::fromHex("01")},
                 {0x60, QByteArray::fromHex("01")}, {0x64, QByteArray::fromHex("00")},
                 {0x68, QByteArray::fromHex("02")}, {0x70, QByteArray::fromHex("03")}})
            asRead.replace(int(Base) + field.first, field.second.size(), field.second);
        // edited starts as an exact copy, so before any edit the two images have no differences.
        edited = asRead;
        // The panel is shown so that isVisible on its children reflects the widget's own choice;
        // in Qt a child of a hidden window reports false regardless.
        panel.show();
    }

    // edited goes first, and the tests see the widget's writes in it; every test that alters
    // asRead or edited does so before calling Load.
    void Load() { panel.SetWidgetParameters(Raw(edited), Raw(asRead), Size, Base); }
    QComboBox *List(const char *name) { return panel.findChild<QComboBox *>(name); }
    QCheckBox *Box(const char *name) { return panel.findChild<QCheckBox *>(name); }
    // Returns a patched copy and leaves asRead itself untouched, which is how each test builds its
    // expected image.
    QByteArray AsReadWith(int offset, const QByteArray &bytes) const
    {
        return QByteArray(asRead).replace(int(Base) + offset, bytes.size(), bytes);
    }

    QByteArray asRead;
    QByteArray edited;
    // Declared after the two buffers, so the panel is constructed after them and destroyed before
    // them.
    widget_door_panel_common_settings panel;
};

class TestDoorPanelCommonPavaPafe : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a model, whether its video group is enabled, whether the display-language row
    // is visible, and the full voice-language list; model 26 puts one extra item before the shared
    // five.
    void listsByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("videoEditable");
        QTest::addColumn<bool>("languageRow");
        QTest::addColumn<QStringList>("voiceLanguages");
        const QStringList five = {"English", "French", "Italian", "Spanish", "Norwegian"};
        QTest::newRow("Pafe 25") << 25 << true << false << five;
        QTest::newRow("Pilk 26") << 26 << true << true << (QStringList{"English (COMBINED)"} + five);
        QTest::newRow("Pava 28") << 28 << false << false << five;
    }
    void listsByModel()
    {
        QFETCH(int, model);
        QFETCH(bool, videoEditable);
        QFETCH(bool, languageRow);
        QFETCH(QStringList, voiceLanguages);
        CommonFixture f{uint16_t(model)};
        QSignalSpy spy(&f.panel, &widget_door_panel_common_settings::EepromDoorPanel__CommonParametersChanged);
        // pressOk answers any box the load raises; a count of 0 means a known model loads without
        // a message box.
        const SeenMessageBox seen = answerMessageBoxes([&] { f.Load(); }, pressOk);
        QCOMPARE(seen.count, 0);
        // Filling the controls from the image must not emit the change signal.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.panel.findChild<QGroupBox *>("groupBox_VideoQuality")->isEnabled(), videoEditable);
        QComboBox *monitor = f.List("cmbVideoQuality_ToQueltMonitor");
        // Stored value 1 selects index 1 on the monitor list, and value 3 at 0x18 selects index 3
        // on the WAN list.
        if (videoEditable) {
            QCOMPARE(monitor->count(), 5);
            QCOMPARE(monitor->itemText(0), QString("VERY LOW (MAX 150  Kbps)"));
            QCOMPARE(monitor->itemText(4), QString("VERY HIGH (MAX 3000 Kbps)"));
            QCOMPARE(monitor->currentIndex(), 1);
            QCOMPARE(f.List("cmbVideoQuality_ToWanVoipClient")->currentIndex(), 3);
        } else {
            // A model without editable video gets a single "-" item instead of the five rates.
            QCOMPARE(monitor->count(), 1);
            QCOMPARE(monitor->currentText(), QString("-"));
        }
        QCOMPARE(f.List("cmbSystemLanguage")->isVisible(), languageRow);
        QCOMPARE(f.panel.findChild<QLabel *>("lblSystemLanguage")->isVisible(), languageRow);
        // The display-language byte is 3 in the fixture, which this list shows as Spanish.
        if (languageRow)
            QCOMPARE(f.List("cmbSystemLanguage")->currentText(), QString("Spanish"));
        QComboBox *voice = f.List("cmbVoiceAnnunciationsLanguage");
        QStringList items;
        for (int i = 0; i < voice->count(); ++i)
            items << voice->itemText(i);
        QCOMPARE(items, voiceLanguages);
        // Voice-language byte 1 gives index 1 in both list forms: French on models 25 and 28,
        // plain English on model 26.
        QCOMPARE(voice->currentIndex(), 1);
        // Relay 2 byte 2 shows GATE, and gain byte 2 at 0x68 shows HIGH.
        QCOMPARE(f.List("cmbRelay2_VoiceAnnunciations_Message")->currentText(), QString("GATE"));
        QCOMPARE(f.List("cmbLoudspeakerGain")->currentText(), QString("HIGH"));
        // Voice byte 1 at 0x30 is checked, and noise byte 0 at 0x24 is unchecked.
        QVERIFY(f.Box("chkEnableVoiceAnnunciations")->isChecked());
        QVERIFY(!f.Box("chkEnableNoiseAttenuation")->isChecked());
    }

    void everyListEdit_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // Each entry names a list, the index to choose, its field offset and the bytes that choice
        // must write; the written value equals the chosen index, four bytes wide for video and one
        // byte otherwise.
        const struct { const char *name; int index, offset; QByteArray bytes; } lists[] = {
            {"cmbVideoQuality_ToQueltMonitor", 4, 0x00, QByteArray::fromHex("00000004")},
            {"cmbVideoQuality_ToLanVoipClient", 0, 0x10, QByteArray::fromHex("00000000")},
            {"cmbVideoQuality_ToWanVoipClient", 2, 0x18, QByteArray::fromHex("00000002")},
            {"cmbRingToneVolume", 2, 0x60, QByteArray::fromHex("02")},
            {"cmbMicrophoneGain", 1, 0x64, QByteArray::fromHex("01")},
            {"cmbLoudspeakerGain", 0, 0x68, QByteArray::fromHex("00")},
            {"cmbRelay1_VoiceAnnunciations_Message", 2, 0x34, QByteArray::fromHex("02")},
            {"cmbRelay2_VoiceAnnunciations_Message", 0, 0x38, QByteArray::fromHex("00")},
            {"cmbVoiceAnnunciationsLanguage", 4, 0x50, QByteArray::fromHex("04")},
            {"cmbSystemLanguage", 6, 0x70, QByteArray::fromHex("06")},
        };
        // The display-language list is tested only on model 26. Model 28 gets just a ring-tone
        // row, since its video lists hold only "-".
        for (int model : {25, 26})
            for (const auto &list : lists)
                if (model == 26 || QByteArray(list.name) != "cmbSystemLanguage")
                    QTest::addRow("%d %s", model, list.name) << model << list.name << list.index << list.offset
                                                              << list.bytes;
        QTest::newRow("28 ring tone, video untouched") << 28 << "cmbRingToneVolume" << 0 << 0x60
                                                       << QByteArray::fromHex("00");
    }
    // Choosing an item must change only that field and report "1,1" with the changed style. Going
    // back to the loaded index must report "0,1", clear the style and leave edited equal to asRead
    // byte for byte.
    void everyListEdit()
    {
        QFETCH(int, model);
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        CommonFixture f{uint16_t(model)};
        f.Load();
        QSignalSpy spy(&f.panel, &widget_door_panel_common_settings::EepromDoorPanel__CommonParametersChanged);
        QComboBox *combo = f.List(list.toLatin1());
        // The loaded index is kept so the second choice restores the original state.
        const int loaded = combo->currentIndex();
        ChooseByKeyboard(combo, index);
        QCOMPARE(ModelImageCheck::Differences(f.edited, f.AsReadWith(offset, bytes)), QString());
        QCOMPARE(LastReport(spy), QString("1,1"));
        QCOMPARE(combo->styleSheet(), widget_settings_panel::ChangedStyleSheet(combo));
        ChooseByKeyboard(combo, loaded);
        QCOMPARE(LastReport(spy), QString("0,1"));
        QCOMPARE(combo->styleSheet(), QString());
        QCOMPARE(f.edited, f.asRead);
    }

    void displayLanguageOnlyOnPilk()
    {
        // On Pafe the display-language byte is neither written nor compared.
        CommonFixture f(25);
        // edited holds 5 where asRead holds 3. The "0,1" report after a round trip shows this byte
        // is not compared on model 25, and the final check shows it is not overwritten.
        f.edited[int(f.Base + 0x70)] = 5;
        f.Load();
        QSignalSpy spy(&f.panel, &widget_door_panel_common_settings::EepromDoorPanel__CommonParametersChanged);
        ChooseByKeyboard(f.List("cmbMicrophoneGain"), 2);
        ChooseByKeyboard(f.List("cmbMicrophoneGain"), 0);
        QCOMPARE(LastReport(spy), QString("0,1"));
        QCOMPARE(int(f.edited.at(int(f.Base + 0x70))), 5);
    }

    // Whatever the order of the edits, the section holds what the page shows; a control that shows
    // what it showed at the load holds every byte the device holds.
    void editSequences_data()
    {
        QTest::addColumn<QByteArray>("held"); // the device's noise attenuation and voice announcement bytes
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<int>("ringtone");
        QTest::addColumn<QString>("report");
        // The noise byte 2 and the voice byte 0xFF are neither 0 nor 1. Clicking such a box twice
        // puts the held byte back rather than writing 0, while a single click writes 01.
        const QByteArray odd = QByteArray::fromHex("02ff");
        QTest::newRow("noise byte 2 clicked on and off")
            << odd << QStringList{"chkEnableNoiseAttenuation", "chkEnableNoiseAttenuation"} << odd << 1 << "0,1";
        QTest::newRow("voice byte 0xFF clicked on and off")
            << odd << QStringList{"chkEnableVoiceAnnunciations", "chkEnableVoiceAnnunciations"} << odd << 1 << "0,1";
        QTest::newRow("noise byte 2 clicked on") << odd << QStringList{"chkEnableNoiseAttenuation"}
                                                 << QByteArray::fromHex("01ff") << 1 << "1,1";
        // The voice byte becomes 01 while the noise byte keeps 02, and ring tone index 2 is
        // written at 0x60.
        QTest::newRow("voice byte 0xFF clicked on, ring tone picked")
            << odd << QStringList{"chkEnableVoiceAnnunciations", "ringtone=2"} << QByteArray::fromHex("0201") << 2
            << "1,1";
        QTest::newRow("noise clicked twice around a ring tone picked and put back")
            << odd << QStringList{"chkEnableNoiseAttenuation", "ringtone=2", "chkEnableNoiseAttenuation", "ringtone=1"}
            << odd << 1 << "0,1";
        // Held flags 01 and 00 flip to 00 and 01 when both boxes are clicked once.
        QTest::newRow("flags 1 and 0 clicked") << QByteArray::fromHex("0100")
                                               << QStringList{"chkEnableNoiseAttenuation", "chkEnableVoiceAnnunciations"}
                                               << QByteArray::fromHex("0001") << 1 << "1,1";
    }
    void editSequences()
    {
        QFETCH(QByteArray, held);
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, flags);
        QFETCH(int, ringtone);
        QFETCH(QString, report);
        CommonFixture f;
        // The first held byte goes to the noise field at 0x24 and the second to the voice field at
        // 0x30.
        f.asRead = f.AsReadWith(0x24, held.left(1));
        f.asRead = f.AsReadWith(0x30, held.mid(1, 1));
        f.edited = f.asRead;
        f.Load();
        QSignalSpy spy(&f.panel, &widget_door_panel_common_settings::EepromDoorPanel__CommonParametersChanged);
        // A step of the form "ringtone=N" chooses index N on the ring-tone list; any other step is
        // a check-box name to click.
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1String("ringtone=")))
                ChooseByKeyboard(f.List("cmbRingToneVolume"), step.mid(9).toInt());
            else
                PanelTest::ClickIndicator(f.Box(qPrintable(step)));
        }
        // The expected image has only the two flag bytes and the ring-tone byte patched over
        // asRead.
        QByteArray expected = f.AsReadWith(0x24, flags.left(1));
        expected[int(f.Base + 0x30)] = flags.at(1);
        expected[int(f.Base + 0x60)] = char(ringtone);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(LastReport(spy), report);
        // Even in rows that report a change, the check boxes keep an empty style sheet; only lists
        // are marked.
        for (const char *box : {"chkEnableNoiseAttenuation", "chkEnableVoiceAnnunciations"})
            QCOMPARE(f.Box(box)->styleSheet(), QString());
        // Loaded again, the page shows what it shows now.
        CommonFixture fresh;
        fresh.asRead = fresh.edited = f.edited;
        fresh.Load();
        for (const char *box : {"chkEnableNoiseAttenuation", "chkEnableVoiceAnnunciations"})
            QCOMPARE(Shown(fresh.Box(box)), Shown(f.Box(box)));
        QCOMPARE(Shown(fresh.List("cmbRingToneVolume")), Shown(f.List("cmbRingToneVolume")));
    }

    void voiceAnnouncementsOffKeepTheirLists()
    {
        CommonFixture f;
        f.Load();
        QCheckBox *voice = f.Box("chkEnableVoiceAnnunciations");
        // Unchecking voice announcements disables the three voice lists but keeps their
        // selections; relay 2 still shows index 2.
        QTest::mouseClick(voice, Qt::LeftButton);
        for (const char *name : {"cmbRelay1_VoiceAnnunciations_Message", "cmbRelay2_VoiceAnnunciations_Message",
                                 "cmbVoiceAnnunciationsLanguage"})
            QVERIFY(!f.List(name)->isEnabled());
        QCOMPARE(f.List("cmbRelay2_VoiceAnnunciations_Message")->currentIndex(), 2);
        // The uncheck writes 0 at 0x30, and a later ring-tone edit writes 0 at 0x60 without
        // bringing the voice byte back.
        QCOMPARE(ModelImageCheck::Differences(f.edited, f.AsReadWith(0x30, QByteArray(1, 0))), QString());
        ChooseByKeyboard(f.List("cmbRingToneVolume"), 0);
        QByteArray expected = f.AsReadWith(0x30, QByteArray(1, 0));
        expected[int(f.Base + 0x60)] = 0;
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
    }

    void storedValueOutsideItsList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("stored");
        // Each row stores a value that none of that list's items stands for, at the list's own
        // field width.
        QTest::newRow("ring tone 3") << "cmbRingToneVolume" << 0x60 << QByteArray::fromHex("03");
        QTest::newRow("relay message 0xFF") << "cmbRelay1_VoiceAnnunciations_Message" << 0x34 << QByteArray::fromHex("ff");
        QTest::newRow("voice language 5") << "cmbVoiceAnnunciationsLanguage" << 0x50 << QByteArray::fromHex("05");
        QTest::newRow("video quality 5") << "cmbVideoQuality_ToLanVoipClient" << 0x10 << QByteArray::fromHex("00000005");
        QTest::newRow("video quality 0xFFFFFFFF") << "cmbVideoQuality_ToQueltMonitor" << 0x00
                                                  << QByteArray::fromHex("ffffffff");
    }
    void storedValueOutsideItsList()
    {
        QFETCH(QString, list);
        QFETCH(int, offset);
        QFETCH(QByteArray, stored);
        CommonFixture f;
        f.asRead = f.AsReadWith(offset, stored);
        f.edited = f.asRead;
        f.Load();
        QComboBox *combo = f.List(list.toLatin1());
        // Such a value selects no item, so the list shows index -1.
        QCOMPARE(combo->currentIndex(), -1);
        QSignalSpy spy(&f.panel, &widget_door_panel_common_settings::EepromDoorPanel__CommonParametersChanged);
        // Another list's edit leaves the stored value as it is.
        ChooseByKeyboard(f.List("cmbMicrophoneGain"), 2);
        QCOMPARE(ModelImageCheck::Differences(f.edited, f.AsReadWith(0x64, QByteArray::fromHex("02"))), QString());
        QCOMPARE(LastReport(spy), QString("1,1"));
        // The list with the unmatched value is not marked as changed.
        QCOMPARE(combo->styleSheet(), QString());
        // Choosing an item of that list writes it.
        combo->setCurrentIndex(0);
        // Setting the index directly also writes, and it fills the whole field width with zeros,
        // e.g. all four bytes of a video field.
        QCOMPARE(f.edited.mid(int(f.Base) + offset, stored.size()), QByteArray(stored.size(), 0));
    }

    void unknownModel()
    {
        // Model 24 is not among the known models.
        CommonFixture f(24);
        QSignalSpy spy(&f.panel, &widget_door_panel_common_settings::EepromDoorPanel__CommonParametersChanged);
        const SeenMessageBox seen = answerMessageBoxes([&] { f.Load(); }, pressOk);
        // The load raises two critical boxes, emits no change signal and leaves the voice-language
        // list empty.
        QCOMPARE(seen.texts, QStringList({"ERROR 5559 Model not found", "ERROR 5560 Model not found"}));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.List("cmbVoiceAnnunciationsLanguage")->count(), 0);
        // The video group stays enabled, and the ring-tone list still writes its byte and reports
        // "1,1".
        QVERIFY(f.panel.findChild<QGroupBox *>("groupBox_VideoQuality")->isEnabled());
        ChooseByKeyboard(f.List("cmbRingToneVolume"), 2);
        QCOMPARE(ModelImageCheck::Differences(f.edited, f.AsReadWith(0x60, QByteArray::fromHex("02"))), QString());
        QCOMPARE(LastReport(spy), QString("1,1"));
    }
};

CORDANE_TEST_MAIN(TestDoorPanelCommonPavaPafe)
#include "tst_door_panel_common_pava_pafe.moc"
