/*
 * Checks a door-panel settings section at 0x4900 of a model-dependent image, both on its own and
 * as one virtual base of a composite model that also holds cloud and outputs sections. Each field
 * case pins a setter's offset and byte pattern and reads it back through the getter. Other tests
 * show that the model number stored in the image can switch the three video-quality fields off.
 * While they are off, their setters leave the bytes unchanged and their getters return 0, while
 * the other fields keep working. The model is read again from the image on each call, and a
 * section with no image counts as enabled.
 */
#include <QtTest>
#include "eeprom__section_door_panel_common_settings.h"
#include "eeprom__section_outputs_settings.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom_test_image.h"

#include <memory>
#include "TestRegistry.h"

using Common = eeprom__section_door_panel_common_settings;

// A model built the way the model classes are: every section a virtual base sharing one view
// of the image that the object embeds and loads after construction.
class DoorPanelCommonTestModel : public virtual eeprom__base,
                                 public virtual eeprom__section_door_panel_common_settings,
                                 public virtual eeprom__section_quelt_cloud_settings,
                                 public virtual eeprom__section_outputs_settings
{
public:
    static constexpr uint32_t SIZE = 0x20000;

    // With virtual inheritance the most-derived class constructs each base itself, so these
    // initializers are the ones that take effect. Each base gets the embedded image's address, the
    // shared size and its own block offset (cloud 0x2700, outputs 0x4400, common 0x4900). Bases
    // are built before the image member, so they receive its address before its zero initializer
    // runs.
    DoorPanelCommonTestModel()
        : eeprom__base(image, SIZE),
          eeprom__section_door_panel_common_settings(image, SIZE, 0x4900),
          eeprom__section_quelt_cloud_settings(image, SIZE, 0x2700),
          eeprom__section_outputs_settings(image, SIZE, 0x4400)
    {
    }

    // The storage all four bases view; it starts zeroed and gets its content through
    // Load_EepromImage.
    unsigned char image[SIZE] = {};
};

class TestEepromDoorPanelCommonSettings : public QObject
{
    Q_OBJECT

    static constexpr uint32_t BASE = 0x4900;

    // Each row holds a name, the setter call, the offset within the block, the bytes that must
    // appear there, a reader that turns the getter's result into text, and that expected text.
    static const std::vector<FieldCase<Common>> &cases()
    {
        // The three video-quality fields are 32-bit big-endian: 0x01000000 lands as 01 00 00 00 at
        // offset 0x18 and reads back as 16777216. Every other field here is a single byte.
        static const std::vector<FieldCase<Common>> cases = {
            {"video quality to monitors", [](Common &s) { s.Set_VideoQuality__ToZqMonitor(4); }, 0x00,
             QByteArray::fromHex("00000004"), [](Common &s) { return QString::number(s.Get_VideoQuality__ToZqMonitor()); }, "4"},
            {"video quality to LAN clients", [](Common &s) { s.Set_VideoQuality__ToLanVoipClient(2); }, 0x10,
             QByteArray::fromHex("00000002"), [](Common &s) { return QString::number(s.Get_VideoQuality__ToLanVoipClient()); }, "2"},
            {"video quality to WAN clients", [](Common &s) { s.Set_VideoQuality__ToWanVoipClient(0x01000000); }, 0x18,
             QByteArray::fromHex("01000000"), [](Common &s) { return QString::number(s.Get_VideoQuality__ToWanVoipClient()); }, "16777216"},
            {"noise attenuation", [](Common &s) { s.Set_NoiseAttenuation(true); }, 0x24, QByteArray::fromHex("01"),
             [](Common &s) { return QString::number(s.Get_NoiseAttenuation()); }, "1"},
            {"noise attenuation off", [](Common &s) { s.Set_NoiseAttenuation(false); }, 0x24, QByteArray::fromHex("00"),
             [](Common &s) { return QString::number(s.Get_NoiseAttenuation()); }, "0"},
            {"voice announcements", [](Common &s) { s.Set_VoiceAnnunciations(true); }, 0x30, QByteArray::fromHex("01"),
             [](Common &s) { return QString::number(s.Get_VoiceAnnunciations()); }, "1"},
            {"relay 1 message", [](Common &s) { s.Set_VoiceAnnunciations_Relay1_MessageIdx(1); }, 0x34, QByteArray::fromHex("01"),
             [](Common &s) { return QString::number(s.Get_VoiceAnnunciations_Relay1_MessageIdx()); }, "1"},
            {"relay 2 message", [](Common &s) { s.Set_VoiceAnnunciations_Relay2_MessageIdx(2); }, 0x38, QByteArray::fromHex("02"),
             [](Common &s) { return QString::number(s.Get_VoiceAnnunciations_Relay2_MessageIdx()); }, "2"},
            {"announcement language", [](Common &s) { s.Set_VoiceAnnunciations_LanguageIdx(3); }, 0x50, QByteArray::fromHex("03"),
             [](Common &s) { return QString::number(s.Get_VoiceAnnunciations_LanguageIdx()); }, "3"},
            {"ringtone volume", [](Common &s) { s.Set_RingtoneVolume(7); }, 0x60, QByteArray::fromHex("07"),
             [](Common &s) { return QString::number(s.Get_RingtoneVolume()); }, "7"},
            {"microphone gain", [](Common &s) { s.Set_MicrophoneGain(5); }, 0x64, QByteArray::fromHex("05"),
             [](Common &s) { return QString::number(s.Get_MicrophoneGain()); }, "5"},
            {"loudspeaker gain", [](Common &s) { s.Set_LoudspeakerGain(6); }, 0x68, QByteArray::fromHex("06"),
             [](Common &s) { return QString::number(s.Get_LoudspeakerGain()); }, "6"},
            {"display language", [](Common &s) { s.Set_DeviceLanguageIdx(10); }, 0x70, QByteArray::fromHex("0a"),
             [](Common &s) { return QString::number(s.Get_DeviceLanguageIdx()); }, "10"},
        };
        return cases;
    }

private slots:
    void fields_data() { addFieldRows(cases()); }
    void fields() { checkFetchedFieldRow(cases(), BASE, 25); }

    void flagsReadAsEqualToOne()
    {
        // A stored 2 reads as false, so these flags count only the value 1 as set, unlike the
        // bus-mode byte of the block sections, where 2 reads as true.
        QVERIFY(!flagReadFromByte(BASE, 0x24, 2, &Common::Get_NoiseAttenuation));
        QVERIFY(!flagReadFromByte(BASE, 0x30, 2, &Common::Get_VoiceAnnunciations));
    }

    void videoQualityByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("disabled");
        // The model number alone decides: 28 disables video quality, while 25 and 16 do not.
        QTest::newRow("Pava") << 28 << true;
        QTest::newRow("Pafe") << 25 << false;
        QTest::newRow("Pado") << 16 << false;
        // 0x1C00 has 28 only in its high byte and still leaves video quality enabled, so the whole
        // 16-bit model is compared.
        QTest::newRow("high byte 28") << 0x1C00 << false;
    }
    void videoQualityByModel()
    {
        QFETCH(int, model);
        QFETCH(bool, disabled);
        EepromTestImage image = EepromTestImage::ofModel(uint16_t(model));
        Common common(image.data(), image.size(), BASE);
        QCOMPARE(common.Is_VideoQualityDisabled(), disabled);

        // When disabled, all 0x1C bytes from BASE must stay at the sentinel (a5). Otherwise the
        // three big-endian values land at offsets 0x00, 0x10 and 0x18, with the sentinel left
        // untouched in the gaps.
        const QByteArray written = disabled ? QByteArray(0x1C, char(EepromTestImage::SENTINEL))
                                            : QByteArray::fromHex("00000001a5a5a5a5a5a5a5a5a5a5a5a500000002a5a5a5a500000003");
        // writeChanges runs the setters, and its result must equal an empty QString; any text it
        // returns fails the comparison and is printed.
        QCOMPARE(image.writeChanges([&] {
                     common.Set_VideoQuality__ToZqMonitor(1);
                     common.Set_VideoQuality__ToLanVoipClient(2);
                     common.Set_VideoQuality__ToWanVoipClient(3);
                 }, BASE, written),
                 QString());
        // While disabled, the getters answer 0 rather than the a5 pattern that stays in those
        // bytes.
        QCOMPARE(common.Get_VideoQuality__ToZqMonitor(), disabled ? 0u : 1u);
        QCOMPARE(common.Get_VideoQuality__ToLanVoipClient(), disabled ? 0u : 2u);
        QCOMPARE(common.Get_VideoQuality__ToWanVoipClient(), disabled ? 0u : 3u);
        // Fields outside video quality keep working whatever the model.
        common.Set_RingtoneVolume(4);
        QCOMPARE(common.Get_RingtoneVolume(), uint8_t(4));
    }

    void viewWithoutImageKeepsVideoQuality()
    {
        // With a null image and size 0 there is no model to read, and the section reports video
        // quality as enabled.
        Common common(nullptr, 0, BASE);
        QVERIFY(!common.Is_VideoQualityDisabled());
    }

    void modelIsReadFromTheCurrentImage()
    {
        EepromTestImage image = EepromTestImage::ofModel(25);
        Common common(image.data(), image.size(), BASE);
        QVERIFY(!common.Is_VideoQualityDisabled());
        // Changing the model in the same image after construction takes effect at once, so the
        // section does not keep the model it saw when built.
        image.setModel(28);
        QVERIFY(common.Is_VideoQualityDisabled());
        QCOMPARE(common.Get_VideoQuality__ToZqMonitor(), 0u);
    }

    void sectionsOfOneModelShareTheView_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("Pava") << 28 << true;
        QTest::newRow("Pafe") << 25 << false;
    }
    void sectionsOfOneModelShareTheView()
    {
        QFETCH(int, model);
        QFETCH(bool, disabled);
        // Allocated on the heap because the model embeds a 0x20000-byte array.
        auto panel = std::make_unique<DoorPanelCommonTestModel>();
        EepromTestImage source(DoorPanelCommonTestModel::SIZE);
        source.setModel(uint16_t(model));
        // One zero byte at BASE marks the loaded content against the sentinel around it; in the
        // disabled case it shows up as the 00 in 00a5a5a5.
        source.put(BASE, QByteArray(1, '\0'));
        // After loading, the view still points at the model's own array, and the model number from
        // source decides Is_VideoQualityDisabled, so the source bytes reached panel->image.
        panel->Load_EepromImage(source.data());
        QVERIFY(panel->Get_EepromImagePointer() == panel->image);
        QCOMPARE(panel->Get_EepromImageSize(), DoorPanelCommonTestModel::SIZE);
        QCOMPARE(panel->Is_VideoQualityDisabled(), disabled);

        // Each setter belongs to a different virtual base, yet all must write into the one array:
        // the site ID goes at 0x2700 big-endian, the relay-1 name at 0x4400 + 0xD0 and the
        // microphone gain at BASE + 0x64.
        panel->Set_SiteID(0x01020304);
        panel->Set_OutputsSettings__Relay1_Name("Gate");
        panel->Set_MicrophoneGain(9);
        panel->Set_VideoQuality__ToZqMonitor(3);
        const QByteArray written(reinterpret_cast<const char *>(panel->image), int(DoorPanelCommonTestModel::SIZE));
        QCOMPARE(written.mid(0x2700, 4), QByteArray::fromHex("01020304"));
        QCOMPARE(written.mid(0x4400 + 0xD0, 5), storedText("Gate"));
        QCOMPARE(written.mid(BASE + 0x64, 1), QByteArray::fromHex("09"));
        // Disabled keeps the loaded zero byte followed by sentinel; enabled stores 3 as a
        // big-endian 32-bit value.
        QCOMPARE(written.mid(BASE, 4), disabled ? QByteArray::fromHex("00a5a5a5") : QByteArray::fromHex("00000003"));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromDoorPanelCommonSettings)
#include "tst_eeprom_door_panel_common_settings.moc"
