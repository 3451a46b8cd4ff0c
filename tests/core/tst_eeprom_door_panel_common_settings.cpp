#include <QtTest>
#include "eeprom__section_door_panel_common_settings.h"
#include "eeprom__section_outputs_settings.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom_field_case.h"

#include <memory>

using Common = eeprom__section_door_panel_common_settings;

// A model built the way the model classes are: every section a virtual base sharing one view
// of the image that the object embeds and loads after construction.
class DoorPanelCommonTestModel : public virtual eeprom__base,
                                 public virtual eeprom__section_door_panel_common_settings,
                                 public virtual eeprom__section_quelt_cloud_settings,
                                 public virtual eeprom__section_outputs_settings
{
public:
    DoorPanelCommonTestModel()
        : eeprom__base(image, EepromFieldCase::ImageSize),
          eeprom__section_door_panel_common_settings(image, EepromFieldCase::ImageSize, 0x1900),
          eeprom__section_quelt_cloud_settings(image, EepromFieldCase::ImageSize, 0x0700),
          eeprom__section_outputs_settings(image, EepromFieldCase::ImageSize, 0x1400)
    {
    }

    unsigned char image[EepromFieldCase::ImageSize] = {};
};

class TestEepromDoorPanelCommonSettings : public QObject
{
    Q_OBJECT

    static QByteArray ImageOfModel(uint16_t model)
    {
        QByteArray image = EepromFieldCase::FilledImage();
        image[0x20] = char(model >> 8);
        image[0x21] = char(model & 0xFF);
        return image;
    }

private slots:
    void fields_data()
    {
        QTest::addColumn<EepromFieldCase>("field");
        auto row = [](const char *name, const EepromFieldCase &field) { QTest::newRow(name) << field; };
        row("video quality to monitors", EepromFieldCase::Make(0x00, QByteArray::fromHex("00000004"),
            &Common::Set_VideoQuality__ToZqMonitor, &Common::Get_VideoQuality__ToZqMonitor, uint32_t(4)));
        row("video quality to LAN clients", EepromFieldCase::Make(0x10, QByteArray::fromHex("00000002"),
            &Common::Set_VideoQuality__ToLanVoipClient, &Common::Get_VideoQuality__ToLanVoipClient, uint32_t(2)));
        row("video quality to WAN clients", EepromFieldCase::Make(0x18, QByteArray::fromHex("01000000"),
            &Common::Set_VideoQuality__ToWanVoipClient, &Common::Get_VideoQuality__ToWanVoipClient,
            uint32_t(0x01000000)));
        row("noise attenuation", EepromFieldCase::Make(0x24, QByteArray::fromHex("01"),
            &Common::Set_NoiseAttenuation, &Common::Get_NoiseAttenuation, true));
        row("noise attenuation off", EepromFieldCase::Make(0x24, QByteArray::fromHex("00"),
            &Common::Set_NoiseAttenuation, &Common::Get_NoiseAttenuation, false));
        row("voice announcements", EepromFieldCase::Make(0x30, QByteArray::fromHex("01"),
            &Common::Set_VoiceAnnunciations, &Common::Get_VoiceAnnunciations, true));
        row("relay 1 message", EepromFieldCase::Make(0x34, QByteArray::fromHex("01"),
            &Common::Set_VoiceAnnunciations_Relay1_MessageIdx, &Common::Get_VoiceAnnunciations_Relay1_MessageIdx,
            uint8_t(1)));
        row("relay 2 message", EepromFieldCase::Make(0x38, QByteArray::fromHex("02"),
            &Common::Set_VoiceAnnunciations_Relay2_MessageIdx, &Common::Get_VoiceAnnunciations_Relay2_MessageIdx,
            uint8_t(2)));
        row("announcement language", EepromFieldCase::Make(0x50, QByteArray::fromHex("03"),
            &Common::Set_VoiceAnnunciations_LanguageIdx, &Common::Get_VoiceAnnunciations_LanguageIdx, uint8_t(3)));
        row("ringtone volume", EepromFieldCase::Make(0x60, QByteArray::fromHex("07"),
            &Common::Set_RingtoneVolume, &Common::Get_RingtoneVolume, uint8_t(7)));
        row("microphone gain", EepromFieldCase::Make(0x64, QByteArray::fromHex("05"),
            &Common::Set_MicrophoneGain, &Common::Get_MicrophoneGain, uint8_t(5)));
        row("loudspeaker gain", EepromFieldCase::Make(0x68, QByteArray::fromHex("06"),
            &Common::Set_LoudspeakerGain, &Common::Get_LoudspeakerGain, uint8_t(6)));
        row("display language", EepromFieldCase::Make(0x70, QByteArray::fromHex("0a"),
            &Common::Set_DeviceLanguageIdx, &Common::Get_DeviceLanguageIdx, uint8_t(10)));
    }
    void fields()
    {
        QFETCH(EepromFieldCase, field);
        field.Check();
    }

    void flagsReadAsEqualToOne()
    {
        QByteArray image = EepromFieldCase::FilledImage();
        image[0x1024] = 2;
        image[0x1030] = 2;
        Common common(EepromFieldCase::Bytes(image), EepromFieldCase::ImageSize, 0x1000);
        QVERIFY(!common.Get_NoiseAttenuation());
        QVERIFY(!common.Get_VoiceAnnunciations());
    }

    void videoQualityByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("Pava") << 28 << true;
        QTest::newRow("Pafe") << 25 << false;
        QTest::newRow("Pado") << 16 << false;
        QTest::newRow("high byte 28") << 0x1C00 << false;
    }
    void videoQualityByModel()
    {
        QFETCH(int, model);
        QFETCH(bool, disabled);
        QByteArray image = ImageOfModel(uint16_t(model));
        Common common(EepromFieldCase::Bytes(image), EepromFieldCase::ImageSize, 0x1000);
        QCOMPARE(common.Is_VideoQualityDisabled(), disabled);

        const QByteArray before = image;
        common.Set_VideoQuality__ToZqMonitor(1);
        common.Set_VideoQuality__ToLanVoipClient(2);
        common.Set_VideoQuality__ToWanVoipClient(3);
        if (disabled) {
            QCOMPARE(image.toHex(), before.toHex());
            QCOMPARE(common.Get_VideoQuality__ToZqMonitor(), 0u);
            QCOMPARE(common.Get_VideoQuality__ToLanVoipClient(), 0u);
            QCOMPARE(common.Get_VideoQuality__ToWanVoipClient(), 0u);
        } else {
            QCOMPARE(image.mid(0x1000, 0x1C).toHex(),
                     QByteArray("00000001a5a5a5a5a5a5a5a5a5a5a5a500000002a5a5a5a500000003"));
            QCOMPARE(common.Get_VideoQuality__ToZqMonitor(), 1u);
            QCOMPARE(common.Get_VideoQuality__ToLanVoipClient(), 2u);
            QCOMPARE(common.Get_VideoQuality__ToWanVoipClient(), 3u);
        }
        common.Set_RingtoneVolume(4);
        QCOMPARE(common.Get_RingtoneVolume(), uint8_t(4));
    }

    void viewWithoutImageKeepsVideoQuality()
    {
        Common common(nullptr, 0, 0x1000);
        QVERIFY(!common.Is_VideoQualityDisabled());
    }

    void modelIsReadFromTheCurrentImage()
    {
        QByteArray image = ImageOfModel(25);
        Common common(EepromFieldCase::Bytes(image), EepromFieldCase::ImageSize, 0x1000);
        QVERIFY(!common.Is_VideoQualityDisabled());
        image[0x21] = 28;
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
        auto panel = std::make_unique<DoorPanelCommonTestModel>();
        QByteArray source = ImageOfModel(uint16_t(model));
        source[0x1900] = 0;
        panel->Load_EepromImage(EepromFieldCase::Bytes(source));
        QVERIFY(panel->Get_EepromImagePointer() == panel->image);
        QCOMPARE(panel->Get_EepromImageSize(), EepromFieldCase::ImageSize);
        QCOMPARE(panel->Is_VideoQualityDisabled(), disabled);

        panel->Set_SiteID(0x01020304);
        panel->Set_OutputsSettings__Relay1_Name("Gate");
        panel->Set_MicrophoneGain(9);
        panel->Set_VideoQuality__ToZqMonitor(3);
        const QByteArray written(reinterpret_cast<const char *>(panel->image), int(EepromFieldCase::ImageSize));
        QCOMPARE(written.mid(0x0700, 4), QByteArray::fromHex("01020304"));
        QCOMPARE(written.mid(0x14D0, 5), QByteArray("Gate\0", 5));
        QCOMPARE(written.mid(0x1964, 1), QByteArray::fromHex("09"));
        QCOMPARE(written.mid(0x1900, 4), disabled ? QByteArray::fromHex("00a5a5a5") : QByteArray::fromHex("00000003"));
    }
};

QTEST_GUILESS_MAIN(TestEepromDoorPanelCommonSettings)
#include "tst_eeprom_door_panel_common_settings.moc"
