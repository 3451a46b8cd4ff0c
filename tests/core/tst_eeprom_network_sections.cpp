/*
 * Checks three EEPROM section classes against an EepromTestImage. Each section is built over the
 * image's data, its size and a base offset. A test either sets a field and compares the bytes that
 * change, or puts raw bytes into the image and compares what the getter returns. Network and
 * ringtone-repeater fields run as table rows through addFieldRows and checkFetchedFieldRow. Camera
 * levels get their own tests because the stored byte depends on the image's model code: models 25
 * and 26 store a level as its index 0-10, while models 16, 18 and 28 store the table byte at that
 * index. Refused values show up as debug messages that QTest::ignoreMessage must see.
 */
#include <QtTest>
#include "eeprom__section_camera_advanced_settings.h"
#include "eeprom__section_network_advanced_settings.h"
#include "eeprom__section_ringtone_repeater_settings.h"
#include "eeprom_test_image.h"
#include "TestRegistry.h"

class TestEepromNetworkSections : public QObject
{
    Q_OBJECT

    static constexpr uint32_t NETWORK_BASE = 0x2900;
    // Base offsets where each section sits in the test image; every field offset in the tables
    // below is added to one of these.
    static constexpr uint32_t CAMERA_BASE = 0x1780;
    static constexpr uint32_t REPEATER_BASE = 0x5000;

    using Network = eeprom__section_network_advanced_settings;
    // Each row gives a case name, a setter call, the field's offset from NETWORK_BASE, the bytes
    // expected there, and a getter that turns the field back into text for comparison. Multi-byte
    // values are big-endian: time-out 1 set to 0x1234 is stored as 12 34 at offset 0x08 and reads
    // back as 4660.
    static const std::vector<FieldCase<Network>> &networkCases()
    {
        // Function-local static, so the list is built once on first call and networkFields_data
        // and networkFields both see the same rows.
        static const std::vector<FieldCase<Network>> cases = {
            {"keep-alive disabled", [](Network &s) { s.Set_NetworkAdvancedSettings__KeepAliveMode(0); }, 0x00,
             QByteArray::fromHex("00"), [](Network &s) { return QString::number(s.Get_NetworkAdvancedSettings__KeepAliveMode()); }, "0"},
            {"keep-alive ping", [](Network &s) { s.Set_NetworkAdvancedSettings__KeepAliveMode(2); }, 0x00,
             QByteArray::fromHex("02"), [](Network &s) { return QString::number(s.Get_NetworkAdvancedSettings__KeepAliveMode()); }, "2"},
            {"device to ping", [](Network &s) { s.Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp("192.168.1.7"); }, 0x02,
             QByteArray::fromHex("c0a80107"), [](Network &s) { return s.Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp(); }, "192.168.1.7"},
            {"device to ping invalid", [](Network &s) { s.Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp("192.168.1"); }, 0x02,
             QByteArray::fromHex("00000000"), [](Network &s) { return s.Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp(); }, "0.0.0.0"},
            {"device to ping bytes", [](Network &s) { const unsigned char ip[4] = {10, 0, 0, 1}; s.Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp_Bytes(ip); },
             0x02, QByteArray::fromHex("0a000001"), [](Network &s) {
                 // The byte getter fills a four-byte caller buffer, and hex-encoding it lets the
                 // result be compared as text. The invalid three-part address row above shows that
                 // a rejected text address stores 00 00 00 00 and reads back as 0.0.0.0.
                 unsigned char ip[4];
                 s.Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp_Bytes(ip);
                 return QString(QByteArray(reinterpret_cast<char *>(ip), 4).toHex());
             }, "0a000001"},
            {"time-out 1", [](Network &s) { s.Set_NetworkAdvancedSettings__TimeOut1Value(0x1234); }, 0x08,
             QByteArray::fromHex("1234"), [](Network &s) { return QString::number(s.Get_NetworkAdvancedSettings__TimeOut1Value()); }, "4660"},
            {"time-out 2", [](Network &s) { s.Set_NetworkAdvancedSettings__TimeOut2Value(1); }, 0x0A,
             QByteArray::fromHex("0001"), [](Network &s) { return QString::number(s.Get_NetworkAdvancedSettings__TimeOut2Value()); }, "1"},
            {"time-out 3", [](Network &s) { s.Set_NetworkAdvancedSettings__TimeOut3Value(65535); }, 0x0C,
             QByteArray::fromHex("ffff"), [](Network &s) { return QString::number(s.Get_NetworkAdvancedSettings__TimeOut3Value()); }, "65535"},
            {"esd protection on", [](Network &s) { s.Set_NetworkAdvancedSettings__EsdProtectionForPhyEnabled(true); }, 0x10,
             QByteArray::fromHex("01"), [](Network &s) { return QString::number(s.Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled()); }, "1"},
            {"esd protection off", [](Network &s) { s.Set_NetworkAdvancedSettings__EsdProtectionForPhyEnabled(false); }, 0x10,
             QByteArray::fromHex("00"), [](Network &s) { return QString::number(s.Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled()); }, "0"},
        };
        return cases;
    }

    using Repeater = eeprom__section_ringtone_repeater_settings;
    static const std::vector<FieldCase<Repeater>> &repeaterCases()
    {
        static const std::vector<FieldCase<Repeater>> cases = {
            {"mode", [](Repeater &s) { s.Set_RingtoneRepeaterSettings__Mode(2); }, 0x00, QByteArray::fromHex("02"),
             [](Repeater &s) { return QString::number(s.Get_RingtoneRepeaterSettings__Mode()); }, "2"},
            {"mode out of range kept", [](Repeater &s) { s.Set_RingtoneRepeaterSettings__Mode(9); }, 0x00, QByteArray::fromHex("09"),
             [](Repeater &s) { return QString::number(s.Get_RingtoneRepeaterSettings__Mode()); }, "9"},
            {"output id", [](Repeater &s) { s.Set_RingtoneRepeaterSettings__OutputId(0x01020304); }, 0x08, QByteArray::fromHex("01020304"),
             [](Repeater &s) { return QString::number(s.Get_RingtoneRepeaterSettings__OutputId(), 16); }, "1020304"},
            {"device id big-endian", [](Repeater &s) { s.Set_RingtoneRepeaterSettings__DeviceId(0x1234); }, 0x10, QByteArray::fromHex("1234"),
             [](Repeater &s) { return QString::number(s.Get_RingtoneRepeaterSettings__DeviceId(), 16); }, "1234"},
            {"device address bytes", [](Repeater &s) { const unsigned char ip[4] = {192, 168, 1, 30}; s.Set_RingtoneRepeaterSettings__DeviceIpAddress(ip); },
             0x18, QByteArray::fromHex("c0a8011e"), [](Repeater &s) {
                 unsigned char ip[4];
                 s.Get_RingtoneRepeaterSettings__DeviceIpAddress(ip);
                 return QString(QByteArray(reinterpret_cast<char *>(ip), 4).toHex());
             }, "c0a8011e"},
            {"device address text", [](Repeater &s) { s.Set_RingtoneRepeaterSettings__DeviceIpAddress_Str("10.2.3.4"); }, 0x18,
             QByteArray::fromHex("0a020304"), [](Repeater &s) { return s.Get_RingtoneRepeaterSettings__DeviceIpAddress_Str(); }, "10.2.3.4"},
            {"device address invalid text", [](Repeater &s) { s.Set_RingtoneRepeaterSettings__DeviceIpAddress_Str("10.2.3.255"); }, 0x18,
             QByteArray::fromHex("00000000"), [](Repeater &s) { return s.Get_RingtoneRepeaterSettings__DeviceIpAddress_Str(); }, "0.0.0.0"},
        };
        return cases;
    }

    using Camera = eeprom__section_camera_advanced_settings;
    // Member-function pointer types let one loop call any of the four level getters and setters,
    // all of which take or return a uint8_t level.
    typedef uint8_t (Camera::*LevelGetter)() const;
    typedef void (Camera::*LevelSetter)(uint8_t);
    // offset is relative to CAMERA_BASE. name is spliced into the expected error text by
    // cameraErrorLine. table holds the 11 bytes stored for levels 0-10 when the model uses table
    // mode.
    struct CameraField
    {
        uint32_t offset;
        LevelGetter get;
        LevelSetter set;
        const char *name;
        QByteArray table;
    };
    // Four one-byte fields at offsets 0-3, and the two saturation fields share one table. Row
    // order matters because the data-driven tests refer to a field by its index into this vector.
    static const std::vector<CameraField> &cameraFields()
    {
        static const QByteArray saturation = QByteArray::fromHex("0f19283746607e9cbad8f6");
        static const std::vector<CameraField> fields = {
            {0, &Camera::Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel,
             &Camera::Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel, "Brightness",
             QByteArray::fromHex("fb000a1419203142536475")},
            {1, &Camera::Get_AdvancedCameraSettings_OnboardCameraContrastLevel,
             &Camera::Set_AdvancedCameraSettings_OnboardCameraContrastLevel, "Contrast",
             QByteArray::fromHex("1e232d32373e6184a7caed")},
            {2, &Camera::Get_AdvancedCameraSettings_OnboardCameraSaturationVLevel,
             &Camera::Set_AdvancedCameraSettings_OnboardCameraSaturationVLevel, "SaturationV", saturation},
            {3, &Camera::Get_AdvancedCameraSettings_OnboardCameraSaturationULevel,
             &Camera::Set_AdvancedCameraSettings_OnboardCameraSaturationULevel, "SaturationU", saturation},
        };
        return fields;
    }
    // Builds the exact debug text that a refused call emits. For Brightness with kind "Get" it
    // gives ERROR IN
    // eeprom__section_camera_advanced_settings::Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel().
    // For "Set" it gives the same text with Set and no parentheses. Only the first letter of kind
    // is checked.
    static QByteArray cameraErrorLine(const CameraField &field, const char *kind)
    {
        return QByteArray("ERROR IN eeprom__section_camera_advanced_settings::") + kind
               + "_AdvancedCameraSettings_OnboardCamera" + field.name + "Level" + (kind[0] == 'G' ? "()" : "");
    }

private slots:
    // QtTest runs networkFields once for each row this _data slot adds from networkCases().
    void networkFields_data() { addFieldRows(networkCases()); }
    void networkFields() { checkFetchedFieldRow(networkCases(), NETWORK_BASE, 16); }

    // A stored mode of 3 reads as 0 and logs an error. Setting 3 also logs an error, and its
    // writeChanges call passes no expected bytes, the same form used for a refused camera level.
    // Each ignoreMessage must be issued before its call, and QtTest fails the test if that message
    // never arrives.
    void keepAliveModeOutOfRange()
    {
        EepromTestImage image;
        Network section(image.data(), image.size(), NETWORK_BASE);
        // The byte is put after the section is built, so the getter must read the image as it is
        // at call time.
        image.put(NETWORK_BASE, QByteArray::fromHex("03"));
        QTest::ignoreMessage(QtDebugMsg, "Get_NetworkAdvancedSettings__KeepAliveMode ERROR");
        QCOMPARE(int(section.Get_NetworkAdvancedSettings__KeepAliveMode()), 0);
        QTest::ignoreMessage(QtDebugMsg, "Set_NetworkAdvancedSettings__KeepAliveMode ERROR");
        QCOMPARE(image.writeChanges([&] { section.Set_NetworkAdvancedSettings__KeepAliveMode(3); }, 0, QByteArray()), QString());
    }

    // Only 0 and 1 are valid flag bytes; 2 and 255 read as false and must log the getter's error
    // message.
    void esdFlagReading_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("error");
        QTest::newRow("0") << 0 << false << false;
        QTest::newRow("1") << 1 << true << false;
        QTest::newRow("2") << 2 << false << true;
        QTest::newRow("255") << 255 << false << true;
    }
    void esdFlagReading()
    {
        QFETCH(int, stored);
        QFETCH(bool, error);
        EepromTestImage image;
        Network section(image.data(), image.size(), NETWORK_BASE);
        // Offset 0x10 is the ESD flag, the same offset the networkCases rows use.
        image.put(NETWORK_BASE + 0x10, QByteArray(1, char(stored)));
        if (error)
            QTest::ignoreMessage(QtDebugMsg, "Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled ERROR");
        QTEST(section.Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled(), "enabled");
    }

    void repeaterFields_data() { addFieldRows(repeaterCases()); }
    void repeaterFields() { checkFetchedFieldRow(repeaterCases(), REPEATER_BASE, 17); }

    // Every level of every field, in both storage modes, writes its byte and reads back.
    void cameraLevelsRoundTrip_data()
    {
        // 5 models × 4 fields × 11 levels gives 220 rows; the field column is an index into
        // cameraFields().
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("level");
        for (int model : {16, 18, 25, 26, 28}) {
            for (int field = 0; field < 4; ++field) {
                for (int level = 0; level <= 10; ++level)
                    QTest::addRow("model %d %s level %d", model, cameraFields()[size_t(field)].name, level)
                        << model << field << level;
            }
        }
    }
    // In index mode (models 25 and 26) the expected byte is the level itself; otherwise it is the
    // table entry. For example, Contrast level 3 on model 16 expects table byte 0x32 at
    // CAMERA_BASE + 1. The getter must then map that byte back to 3.
    void cameraLevelsRoundTrip()
    {
        QFETCH(int, model);
        QFETCH(int, field);
        QFETCH(int, level);
        const CameraField &f = cameraFields()[size_t(field)];
        EepromTestImage image = EepromTestImage::ofModel(uint16_t(model));
        Camera section(image.data(), image.size(), CAMERA_BASE);
        const bool indexes = model == 25 || model == 26;
        const QByteArray stored(1, indexes ? char(level) : f.table.at(level));
        // The setter is called through the member pointer f.set. writeChanges gets the absolute
        // address CAMERA_BASE + f.offset and the one byte expected there.
        QCOMPARE(image.writeChanges([&] { (section.*f.set)(uint8_t(level)); }, CAMERA_BASE + f.offset, stored), QString());
        QCOMPARE(int((section.*f.get)()), level);
    }

    // Level 11 is one past the last table entry. On a table-mode model (16) and an index-mode
    // model (25), every setter must log its Set error line, and no bytes are expected to change.
    void cameraLevelAboveTenRefused()
    {
        for (int model : {16, 25}) {
            EepromTestImage image = EepromTestImage::ofModel(uint16_t(model));
            Camera section(image.data(), image.size(), CAMERA_BASE);
            for (const CameraField &f : cameraFields()) {
                QTest::ignoreMessage(QtDebugMsg, cameraErrorLine(f, "Set").constData());
                QCOMPARE(image.writeChanges([&] { (section.*f.set)(11); }, 0, QByteArray()), QString());
            }
        }
    }

    // 0x01 appears in none of the three tables, so model 16 reads it as level 0 and logs a Get
    // error. In index mode, 0x20 and 0xFF are above 10 yet read as 0 without any message, so error
    // is false there.
    void cameraByteOutsideTable_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("error");
        QTest::newRow("table mode, not in table") << 16 << 0x01 << true;
        QTest::newRow("index mode, above 10") << 25 << 0x20 << false;
        QTest::newRow("index mode, 255") << 26 << 0xFF << false;
    }
    void cameraByteOutsideTable()
    {
        QFETCH(int, model);
        QFETCH(int, stored);
        QFETCH(bool, error);
        EepromTestImage image = EepromTestImage::ofModel(uint16_t(model));
        Camera section(image.data(), image.size(), CAMERA_BASE);
        // Each field's byte is overwritten in turn, and ignoreMessage is armed once per call
        // because each getter logs its own name.
        for (const CameraField &f : cameraFields()) {
            image.put(CAMERA_BASE + f.offset, QByteArray(1, char(stored)));
            if (error)
                QTest::ignoreMessage(QtDebugMsg, cameraErrorLine(f, "Get").constData());
            QCOMPARE(int((section.*f.get)()), 0);
        }
    }

    // Spot checks on model 16: 0xFB is the first brightness table entry, so it reads as level 0,
    // and 0x60 is entry 5 of the shared saturation table, so both saturation getters read 5.
    void cameraPadoExamples()
    {
        EepromTestImage image = EepromTestImage::ofModel(16);
        Camera section(image.data(), image.size(), CAMERA_BASE);
        image.put(CAMERA_BASE, QByteArray::fromHex("fb"));
        QCOMPARE(int(section.Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel()), 0);
        image.put(CAMERA_BASE + 2, QByteArray::fromHex("60"));
        image.put(CAMERA_BASE + 3, QByteArray::fromHex("60"));
        QCOMPARE(int(section.Get_AdvancedCameraSettings_OnboardCameraSaturationVLevel()), 5);
        QCOMPARE(int(section.Get_AdvancedCameraSettings_OnboardCameraSaturationULevel()), 5);
    }

    // A model object builds its sections before its image is loaded: the storage mode must follow
    // the model code of the image as it is when the level is read or written.
    void cameraModeFollowsLoadedImage()
    {
        // Created as model 16 and switched to 25 only after the section exists. Level 4 must then
        // land as the plain byte 04 rather than the model-16 brightness entry 0x19.
        EepromTestImage image = EepromTestImage::ofModel(16);
        Camera section(image.data(), image.size(), CAMERA_BASE);
        image.setModel(25);
        section.Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel(4);
        QCOMPARE(image.at(CAMERA_BASE, 1), QByteArray::fromHex("04"));
        QCOMPARE(int(section.Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel()), 4);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromNetworkSections)
#include "tst_eeprom_network_sections.moc"
