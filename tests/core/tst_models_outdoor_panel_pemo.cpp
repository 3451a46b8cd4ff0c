/*
 * Qt data-driven tests check that the Pemo outdoor-panel model writes each setting to a fixed
 * offset in its EEPROM image and reads it back, and they cover the MQTT reachability check,
 * remote-device reference removal and replacement, clipping of long texts, and copy and
 * assignment. The paired tables SectionMarkers and OwnFields are listed by index: each `_data`
 * slot adds one row per entry and its test slot fetches that index and hands the table to CheckRow
 * with ModelCode. The other tests build a fresh model with MakeModel, snapshot it with Image and
 * compare snapshots with Differences, where an empty string means no mismatch.
 */
#include <QtTest>
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "model_image_check.h"

#include <cstring>
#include "TestRegistry.h"

using namespace ModelImageCheck;
using Pemo = Eeprom_OutdoorPanel__Pemo;

class TestModelsOutdoorPanelPemo : public QObject
{
    Q_OBJECT

public:
    // Passed to every MakeModel and CheckRow call so that each test builds and checks the same
    // model.
    static constexpr uint16_t ModelCode = 18;
    // Base offset of the relay settings block. PutRemoteRelay writes entries relative to it, and
    // replaceReferences expects its rewrite to start at Relays + 2.
    static constexpr uint32_t Relays = 0x1600;

private slots:
    // QtTest runs each `foo_data` before `foo` and runs `foo` once per row, so every table entry
    // becomes its own named test case.
    void sectionMarkers_data() { AddRows(SectionMarkers()); }
    void sectionMarkers()
    {
        QFETCH(int, index);
        CheckRow(SectionMarkers(), index, ModelCode);
    }

    void ownFields_data() { AddRows(OwnFields()); }
    void ownFields()
    {
        QFETCH(int, index);
        CheckRow(OwnFields(), index, ModelCode);
    }

    void mqttBrokerUnreachable_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("broker");
        QTest::addColumn<bool>("gatewayEnabled");
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("client disabled") << false << "10.0.0.5" << false << false;
        QTest::newRow("same subnet") << true << "192.168.1.40" << false << false;
        QTest::newRow("other subnet, gateway enabled") << true << "10.0.0.5" << true << false;
        QTest::newRow("other subnet, gateway set but not enabled") << true << "10.0.0.5" << false << true;
    }
    void mqttBrokerUnreachable()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, broker);
        QFETCH(bool, gatewayEnabled);
        QFETCH(bool, unreachable);
        auto pemo = MakeModel<Pemo>(ModelCode);
        pemo->Set_BaseSettings__IpAddress_Str("192.168.1.10");
        pemo->Set_BaseSettings__SubnetMask_Str("255.255.255.0");
        pemo->Set_BaseSettings__GatewayIp_Str("192.168.1.1");
        pemo->Set_BaseSettings__GatewayIpEnabled(gatewayEnabled);
        pemo->Set_MqttClientIsEnabled(enabled);
        pemo->Set_MqttBrokerIp(broker);
        // Callers may hold either door panel through the interface.
        const Eeprom_OutdoorPanel &panel = *pemo;
        // The test expects the check to return true in exactly the unreachable row.
        QCOMPARE(panel.Check_IpParametersAreValid(), unreachable);
    }

    // Offset 0x480 holds the bell button apartment text in this model (see OwnFields), so the
    // bytes copied there are just text to it. The test expects no byte of the image to change for
    // any id, including the relay entry written by PutRemoteRelay.
    void removeReferencesLeavesTheImage()
    {
        auto pemo = MakeModel<Pemo>(ModelCode);
        PutRemoteRelay(*pemo, Relays, 1, 21, 21, 2);
        // What would be a button call table on a button panel holds an entry naming the device.
        std::memcpy(pemo->Get_EepromImagePointer() + 0x480, "\x15\x00\xc0\xa8\x01\x15", 6);
        const QByteArray before = Image(*pemo);
        // The ids cover 0, 21, an unused id and 0xFFFF.
        for (const uint16_t id : { 0, 21, 0xA5A5, 0xFFFF })
            pemo->Remove_RemoteDeviceReferences(id);
        QCOMPARE(Differences(Image(*pemo), before), QString());
    }

    // Three stages: nothing to replace, a replacement with identical values, and a real one. After
    // each stage the whole image is compared.
    void replaceReferences()
    {
        auto pemo = MakeModel<Pemo>(ModelCode);
        const unsigned char oldIp[4] = { 192, 168, 1, 21 };
        const unsigned char newIp[4] = { 10, 0, 0, 30 };

        // With both relays not remotized, the image refers to no device at all. The call below
        // must return false and leave every byte as it was.
        pemo->Set_OutputsSettings__Relay1_IsRemotized(false);
        pemo->Set_OutputsSettings__Relay2_IsRemotized(false);
        QByteArray before = Image(*pemo);
        QVERIFY(!pemo->Replace_RemoteDeviceReferences(0xA5A5, oldIp, "", 30, newIp, ""));
        QCOMPARE(Differences(Image(*pemo), before), QString());

        PutRemoteRelay(*pemo, Relays, 1, 21, 21, 2);
        PutRemoteRelay(*pemo, Relays, 2, 21, 22, 2);
        std::memcpy(pemo->Get_EepromImagePointer() + 0x480, "\x15\x00\xc0\xa8\x01\x15", 6);
        before = Image(*pemo);
        // The old and new id and address are the same, so the call is expected to report no change
        // and write nothing.
        QVERIFY(!pemo->Replace_RemoteDeviceReferences(21, oldIp, "", 21, oldIp, ""));
        QCOMPARE(Differences(Image(*pemo), before), QString());

        QByteArray expected = before;
        // Only six bytes are expected to change: 001e is the new id 30, followed by newIp's four
        // bytes 0a 00 00 1e. The relay 2 entry, the bytes at 0x480 and the names "old" and "new"
        // leave the image untouched.
        expected.replace(int(Relays + 2), 6, Hex("001e0a00001e"));
        QVERIFY(pemo->Replace_RemoteDeviceReferences(21, oldIp, "old", 30, newIp, "new"));
        QCOMPARE(Differences(Image(*pemo), expected), QString());
        // The triggered relay id (2, the last PutRemoteRelay argument) survives the rewrite.
        QCOMPARE(int(pemo->Get_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId()), 2);
    }

    // `field` selects the writer in `writes`. Capacity is one less than the gap to the next field:
    // 0x488 - 0x480 = 8 gives 7, and 0x540 - 0x500 = 64 gives 63.
    void longTextsStayInTheirFields_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<uint32_t>("address");
        QTest::addColumn<int>("capacity");
        QTest::newRow("bell button apartment") << 0 << 0x480u << 7;
        QTest::newRow("enter button apartment") << 1 << 0x488u << 7;
        QTest::newRow("home screen row 1") << 2 << 0x500u << 63;
        QTest::newRow("home screen row 3") << 3 << 0x580u << 63;
    }
    void longTextsStayInTheirFields()
    {
        QFETCH(int, field);
        QFETCH(uint32_t, address);
        QFETCH(int, capacity);
        auto pemo = MakeModel<Pemo>(ModelCode);
        // At 100 characters, the text is longer than any capacity in the table.
        const QString text(100, 'w');
        // The order must match the `field` column, 0 to 3.
        const std::function<void()> writes[] = {
            [&] { pemo->Set_BellButton_AptIdToCall(text); },
            [&] { pemo->Set_EnterButton_AptIdToCall(text); },
            [&] { pemo->Set_HomeScreenText1(text); },
            [&] { pemo->Set_HomeScreenText3(text); },
        };
        // Each write is expected to leave exactly `capacity` 'w' characters at `address`, and the
        // result is expected to be an empty string.
        QCOMPARE(WriteFaults(*pemo, writes[field], address, Text(QByteArray(capacity, 'w').constData())), QString());
    }

    // The copy and the assigned object must each own their image, and their InputSettings objects
    // must write into that image.
    void copiesAndDestructionKeepImagesApart()
    {
        auto original = MakeModel<Pemo>(ModelCode);
        original->Set_HomeScreenText1("Welcome");
        const QByteArray originalImage = Image(*original);
        {
            auto copy = std::make_unique<Pemo>(*original);
            QCOMPARE(Image(*copy), originalImage);
            copy->Set_HomeScreenText1("Copy");
            copy->Set_WiegandSettings__Enabled(true);
            copy->Set_SipSettings__UserId("copy");
            copy->Get_InputSettings(0)->Set_InputSettings__Mode(7);
            // 0x3500 is the IN1 block (see SectionMarkers), so the sub-object taken from the copy
            // must write into the copy's own buffer.
            QCOMPARE(int(copy->Get_EepromImagePointer()[0x3500]), 7);

            Pemo assigned;
            assigned = *copy;
            // The copy is destroyed before `assigned` is used. If `assigned` still pointed into
            // the copy's memory, the reads and writes below would touch freed storage.
            copy.reset();
            QCOMPARE(assigned.Get_HomeScreenText1(), QString("Copy"));
            assigned.Get_InputSettings(1)->Set_InputSettings__Mode(3);
            // 0x3580 is the IN2 block in the assigned object's own image.
            QCOMPARE(int(assigned.Get_EepromImagePointer()[0x3580]), 3);
        }
        // The original must be unchanged by every write made to the copy or to the assigned
        // object.
        QCOMPARE(Differences(Image(*original), originalImage), QString());
        QCOMPARE(original->Get_HomeScreenText1(), QString("Welcome"));
    }

private:
    // Turns numeric getter results into text for comparison with a row's expected string.
    static QString Number(int value) { return QString::number(value); }

    // One write per settings section, each pinning where that section starts. Rows with a nullptr
    // getter check only the stored bytes and have an empty expected text.
    static std::vector<WriteCase<Pemo>> SectionMarkers()
    {
        return {
            { "cloud SIP", [](Pemo &p) { p.Set_QueltCloudSipSettings__UserId("m"); }, 0x17B0, Text("m"),
              [](Pemo &p) { return p.Get_QueltCloudSipSettings__UserId(); }, "m" },
            { "DTMF", [](Pemo &p) { p.Set_SipSettingsDtmf__Relay1Code("12"); }, 0x2650, Text("12"),
              [](Pemo &p) { return p.Get_SipSettingsDtmf__Relay1Code(); }, "12" },
            { "codec", [](Pemo &p) { p.Set_SipSettingsCodec__H263P_Payload_Type(0x63); }, 0x2830, Hex("63"), nullptr, "" },
            { "cloud link", [](Pemo &p) { p.Set_SiteID(0x01020304); }, 0x2700, Hex("01020304"), nullptr, "" },
            { "RFID", [](Pemo &p) { p.Set_RfidReaderSettings__Enabled(true); }, 0x2800, Hex("01"), nullptr, "" },
            { "camera levels", [](Pemo &p) { p.Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel(7); }, 0x1780,
              Hex("42"), nullptr, "" },
            { "network", [](Pemo &p) { p.Set_NetworkAdvancedSettings__KeepAliveMode(1); }, 0x490, Hex("01"), nullptr, "" },
            { "relays", [](Pemo &p) { p.Set_OutputsSettings__Relay1_Mode(2); }, 0x1662, Hex("02"), nullptr, "" },
            { "SIP", [](Pemo &p) { p.Set_SipSettings__UserId("m"); }, 0x2A00, Text("m"),
              [](Pemo &p) { return p.Get_SipSettings__UserId(); }, "m" },
            { "RTSP", [](Pemo &p) { p.Set_RtspServerSettings__Enabled(true); }, 0x3000, Hex("01"), nullptr, "" },
            { "HTTP", [](Pemo &p) { p.Set_HttpServerSettings__Enabled(true); }, 0x3180, Hex("01"), nullptr, "" },
            { "Wiegand", [](Pemo &p) { p.Set_WiegandSettings__Enabled(true); }, 0x3400, Hex("01"), nullptr, "" },
            { "IN1", [](Pemo &p) { p.Get_InputSettings(0)->Set_InputSettings__Mode(2); }, 0x3500, Hex("02"), nullptr, "" },
            { "IN2", [](Pemo &p) { p.Get_InputSettings(1)->Set_InputSettings__Mode(2); }, 0x3580, Hex("02"), nullptr, "" },
        };
    }

    // Fields specific to this model, then fields shared with the button panel. Multi-byte numbers
    // are stored low byte first: 90 = 0x5A gives "5a00", and 300 = 0x012C gives "2c01". The bell
    // row spells out "12A" as 31 32 41 followed by a zero byte.
    static std::vector<WriteCase<Pemo>> OwnFields()
    {
        return {
            { "display language", [](Pemo &p) { p.Set_DeviceLanguageIdx(3); }, 0x1788, Hex("03"),
              [](Pemo &p) { return Number(p.Get_DeviceLanguageIdx()); }, "3" },
            { "bell button apartment", [](Pemo &p) { p.Set_BellButton_AptIdToCall("12A"); }, 0x480, Hex("31324100"),
              [](Pemo &p) { return p.Get_BellButton_AptIdToCall(); }, "12A" },
            { "enter button apartment", [](Pemo &p) { p.Set_EnterButton_AptIdToCall("B7"); }, 0x488, Text("B7"),
              [](Pemo &p) { return p.Get_EnterButton_AptIdToCall(); }, "B7" },
            { "home screen row 1", [](Pemo &p) { p.Set_HomeScreenText1("Welcome"); }, 0x500, Text("Welcome"),
              [](Pemo &p) { return p.Get_HomeScreenText1(); }, "Welcome" },
            { "home screen row 2", [](Pemo &p) { p.Set_HomeScreenText2("Press"); }, 0x540, Text("Press"),
              [](Pemo &p) { return p.Get_HomeScreenText2(); }, "Press" },
            { "home screen row 3", [](Pemo &p) { p.Set_HomeScreenText3("the bell"); }, 0x580, Text("the bell"),
              [](Pemo &p) { return p.Get_HomeScreenText3(); }, "the bell" },
            { "row 1 size", [](Pemo &p) { p.Set_HomeScreenText1_Size(1); }, 0x5C4, Hex("01"),
              [](Pemo &p) { return Number(p.Get_HomeScreenText1_Size()); }, "1" },
            { "row 2 size", [](Pemo &p) { p.Set_HomeScreenText2_Size(0); }, 0x5C8, Hex("00"),
              [](Pemo &p) { return Number(p.Get_HomeScreenText2_Size()); }, "0" },
            { "row 3 size", [](Pemo &p) { p.Set_HomeScreenText3_Size(1); }, 0x5CC, Hex("01"),
              [](Pemo &p) { return Number(p.Get_HomeScreenText3_Size()); }, "1" },
            // Fields shared with the button panel, at the same addresses.
            { "calling max time", [](Pemo &p) { p.Set_CallingMaxTime(90); }, 0x458, Hex("5a00"),
              [](Pemo &p) { return Number(p.Get_CallingMaxTime()); }, "90" },
            { "ringing max time", [](Pemo &p) { p.Set_RingingMaxTime(300); }, 0x460, Hex("2c01"),
              [](Pemo &p) { return Number(p.Get_RingingMaxTime()); }, "300" },
            { "video to monitors", [](Pemo &p) { p.Set_VideoQuality__ToZqMonitor(2); }, 0x474, Hex("02"),
              [](Pemo &p) { return Number(p.Get_VideoQuality__ToZqMonitor()); }, "2" },
            { "ringtone volume", [](Pemo &p) { p.Set_RingtoneVolume(8); }, 0x1670, Hex("08"),
              [](Pemo &p) { return Number(p.Get_RingtoneVolume()); }, "8" },
            { "built-in camera name", [](Pemo &p) { p.Set_BuiltinCameraName("Front"); }, 0x1720, Text("Front"),
              [](Pemo &p) { return p.Get_BuiltinCameraName(); }, "Front" },
            { "noise attenuation", [](Pemo &p) { p.Set_NoiseAttenuation(true); }, 0x1786, Hex("01"),
              [](Pemo &p) { return Number(p.Get_NoiseAttenuation()); }, "1" },
            { "voice language", [](Pemo &p) { p.Set_VoiceAnnunciations_LanguageIdx(2); }, 0x17A0, Hex("02"),
              [](Pemo &p) { return Number(p.Get_VoiceAnnunciations_LanguageIdx()); }, "2" },
            { "MQTT broker", [](Pemo &p) { p.Set_MqttBrokerIp("10.1.2.3"); }, 0x24B1, Hex("0a010203"),
              [](Pemo &p) { return p.Get_MqttBrokerIp(); }, "10.1.2.3" },
            { "MQTT topic", [](Pemo &p) { p.Set_MqttTopic("keypad"); }, 0x24D0, Text("keypad"),
              [](Pemo &p) { return p.Get_MqttTopic(); }, "keypad" },
        };
    }
};

CORDANE_TEST_GUILESS_MAIN(TestModelsOutdoorPanelPemo)
#include "tst_models_outdoor_panel_pemo.moc"
