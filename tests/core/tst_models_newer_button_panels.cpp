/*
 * Tests the Pava and Pafe outdoor-panel classes against fixed image addresses and behaviours,
 * running every shared check once for each class. Write tables are built from WriteCase rows: a
 * setter, an address, the bytes expected there, and optionally a getter with its expected text.
 * These rows go through AddRows and CheckRow. Other checks write call-table records, cascade flats
 * and relay records straight through the image pointer, call one of the model's
 * reference-maintenance methods, and compare the whole image with an expected copy through
 * Differences. Helpers return fault text, so a passing check compares against an empty string.
 */
#include <QtTest>
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "genlib_cascadeflats.h"
#include "model_copy_check.h"
#include "model_image_check.h"

#include <cstring>
#include "TestRegistry.h"

using namespace ModelImageCheck;
using Pava = Eeprom_OutdoorPanel__Pava;
using Pafe = Eeprom_OutdoorPanel__Pafe;
// Entries of a button: device ID and the last byte of its address 192.168.1.x.
using PanelButtonEntries = std::vector<std::pair<uint16_t, uint8_t>>;

// Pava and Pafe share their fields and rules: the shared rows and checks run for each class.
class TestModelsNewerButtonPanels : public QObject
{
    Q_OBJECT

public:
    // Model codes handed to MakeModel and CheckRow for each class.
    static constexpr uint16_t PavaCode = 28;
    static constexpr uint16_t PafeCode = 25;
    // Image offsets shared by both classes: the call table holds 44 records of 97 bytes, SIP calls
    // are 64-byte records, and cascade flats are 68 bytes each. PadoRelays is where the Pado class
    // keeps relays; it is used here to show that these classes leave that area alone.
    static constexpr uint32_t CallTable = 0x480;
    static constexpr uint32_t SipCalls = 0x1920;
    static constexpr uint32_t Cascade = 0x2A00;
    static constexpr uint32_t Relays = 0x4400;
    static constexpr uint32_t PadoRelays = 0x1600;

    static QString Number(qint64 value) { return QString::number(value); }

    // Builds one 97-byte record: six-byte entries from offset 0 (ID low byte first, then
    // 192.168.1.x), zero fill, and the entry count in byte 96. For example, {0x0105, 5} gives 05
    // 01 c0 a8 01 05 with count 1. Callers here pass at most 16 entries, which exactly fill the 96
    // entry bytes.
    static QByteArray ButtonRecord(const PanelButtonEntries &entries)
    {
        QByteArray record(97, 0);
        for (size_t k = 0; k < entries.size(); ++k) {
            const uint16_t id = entries[k].first;
            const char entry[6] = { char(id), char(id >> 8), char(192), char(168), 1, char(entries[k].second) };
            record.replace(int(6 * k), 6, QByteArray(entry, 6));
        }
        record[96] = char(entries.size());
        return record;
    }

    static void PutButton(eeprom__base &model, int button, const PanelButtonEntries &entries)
    {
        const QByteArray record = ButtonRecord(entries);
        // Writes straight into the image rather than through setters, so the setup does not depend
        // on the methods under test.
        std::copy(record.begin(), record.end(), model.Get_EepromImagePointer() + CallTable + 97 * button);
    }

    static QByteArray WithButton(QByteArray image, int button, const PanelButtonEntries &entries)
    {
        return image.replace(int(CallTable + 97 * button), 97, ButtonRecord(entries));
    }

    // Sections and fields that both classes keep at the same addresses.
    template <class M>
    static std::vector<WriteCase<M>> SharedWrites()
    {
        // Every row runs for both classes. Worked values: 60 is stored as 3c 00, low byte first,
        // and 0x1234 is stored as 34 12 and reads back as 4660. The number-of-buttons byte is
        // written yet read as 44. The qualified name reaches the common section's language, while
        // the panel's own language reads 0. A 40-character SIP user ID keeps 30 characters. Joined
        // appends the MQTT rows at 0x24B0.
        return Joined<M>({
            { "door-panel common section", [](M &m) { m.Set_RingtoneVolume(9); }, 0x4960, Hex("09"),
              [](M &m) { return Number(m.Get_RingtoneVolume()); }, "9" },
            { "common section language", [](M &m) { m.eeprom__section_door_panel_common_settings::Set_DeviceLanguageIdx(3); },
              0x4970, Hex("03"), [](M &m) { return Number(m.eeprom__section_door_panel_common_settings::Get_DeviceLanguageIdx()); },
              "3" },
            { "cloud SIP", [](M &m) { m.Set_QueltCloudSipSettings__UserId("m"); }, 0x17B0, Text("m"),
              [](M &m) { return m.Get_QueltCloudSipSettings__UserId(); }, "m" },
            { "DTMF", [](M &m) { m.Set_SipSettingsDtmf__Relay1Code("12"); }, 0x2650, Text("12"),
              [](M &m) { return m.Get_SipSettingsDtmf__Relay1Code(); }, "12" },
            { "cloud link", [](M &m) { m.Set_SiteID(0x01020304); }, 0x2700, Hex("01020304"), nullptr, "" },
            { "network", [](M &m) { m.Set_NetworkAdvancedSettings__KeepAliveMode(1); }, 0x2900, Hex("01"), nullptr, "" },
            { "relays at 0x4400", [](M &m) { m.Set_OutputsSettings__Relay1_Mode(2); }, 0x4462, Hex("02"), nullptr, "" },
            { "relay name", [](M &m) { m.Set_OutputsSettings__Relay2_Name("Gate"); }, 0x4500, Text("Gate"),
              [](M &m) { return m.Get_OutputsSettings__Relay2_Name(); }, "Gate" },
            { "SIP", [](M &m) { m.Set_SipSettings__UserId("m"); }, 0x3700, Text("m"),
              [](M &m) { return m.Get_SipSettings__UserId(); }, "m" },
            { "RFID", [](M &m) { m.Set_RfidReaderSettings__Enabled(true); }, 0x3E00, Hex("01"), nullptr, "" },
            { "HTTP", [](M &m) { m.Set_HttpServerSettings__Enabled(true); }, 0x3E80, Hex("01"), nullptr, "" },
            { "IN1", [](M &m) { m.Get_InputSettings(0)->Set_InputSettings__Mode(2); }, 0x4100, Hex("02"), nullptr, "" },
            { "IN2", [](M &m) { m.Get_InputSettings(1)->Set_InputSettings__Mode(2); }, 0x4180, Hex("02"), nullptr, "" },
            { "calling max time", [](M &m) { m.Set_CallingMaxTime(60); }, 0x458, Hex("3c00"),
              [](M &m) { return Number(m.Get_CallingMaxTime()); }, "60" },
            { "ringing max time", [](M &m) { m.Set_RingingMaxTime(0x1234); }, 0x460, Hex("3412"),
              [](M &m) { return Number(m.Get_RingingMaxTime()); }, "4660" },
            { "number of buttons written, 44 read", [](M &m) { m.Set_NumberOfButtons(12); }, 0x16B0, Hex("0c"),
              [](M &m) { return Number(m.Get_NumberOfButtons()); }, "44" },
            { "panel language not kept", [](M &m) { m.Set_DeviceLanguageIdx(3); }, 0, QByteArray(),
              [](M &m) { return Number(m.Get_DeviceLanguageIdx()); }, "0" },
            { "cloud call of button 43", [](M &m) { m.Set_Button_CloudCall_Enabled(43, true); }, 0x2474 + 43, Hex("01"),
              nullptr, "" },
            { "SIP call direct", [](M &m) { m.Set_ButtonSipCall__DirectIpAndPort(0, "192.168.1.20:5062"); }, SipCalls,
              SipRecord(Hex("c0a8011413c6"), true),
              [](M &m) { return m.Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(0); }, "192.168.1.20:5062" },
            { "SIP call user ID", [](M &m) { m.Set_ButtonSipCall__SipID(43, QString(40, 'u')); }, SipCalls + 64 * 43,
              SipRecord(QByteArray(30, 'u'), false),
              [](M &m) { return m.Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(43); }, QString(30, 'u') },
            { "SIP call cleared", [](M &m) { m.Clear_ButtonSipCall(7); }, SipCalls + 64 * 7, QByteArray(64, 0),
              [](M &m) { return Number(m.Get_ButtonSipCall_Enabled(7)); }, "0" },
        }, MqttWriteCases<M>(0x24B0));
    }

    // Pafe runs the shared rows plus the codec, camera-level and RTSP rows, which are checked here
    // for Pafe only.
    static std::vector<WriteCase<Pafe>> PafeWrites()
    {
        std::vector<WriteCase<Pafe>> cases = SharedWrites<Pafe>();
        cases.push_back({ "codec", [](Pafe &p) { p.Set_SipSettingsCodec__H263P_Payload_Type(0x63); }, 0x2830, Hex("63"),
                          nullptr, "" });
        cases.push_back({ "camera levels", [](Pafe &p) { p.Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel(7); },
                          0x1780, Hex("07"),
                          [](Pafe &p) { return Number(p.Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel()); },
                          "7" });
        cases.push_back({ "RTSP", [](Pafe &p) { p.Set_RtspServerSettings__Enabled(true); }, 0x3D00, Hex("01"), nullptr, "" });
        return cases;
    }

    // A 64-byte SIP call record: the head from offset 0, zero fill, and byte 63 set to 1 for a
    // direct address or 0 for a SIP user ID.
    static QByteArray SipRecord(const QByteArray &head, bool direct)
    {
        QByteArray record(64, 0);
        record.replace(0, head.size(), head);
        record[63] = direct ? 1 : 0;
        return record;
    }

    // Removes device 0x0105 from a panel whose buttons 1 and 3 and relay 1 name it; reports every
    // byte that differs from what the firmware gate allows.
    template <class M>
    static QString RemoveFaults(uint16_t modelCode, int patch, bool cascadeMaintained)
    {
        const uint16_t gone = 0x0105;
        // The patch value comes from data rows named firmware 2.0.0 and 2.0.1.
        auto panel = MakeModel<M>(modelCode, 2, 0, patch);
        unsigned char *image = panel->Get_EepromImagePointer();
        // Both sections are cleared so only the records placed below are nonzero: 44 * 97 = 4268
        // call-table bytes and 44 * 68 = 2992 cascade bytes.
        std::memset(image + CallTable, 0, 44 * 97);
        std::memset(image + Cascade, 0, 44 * 68);
        // Button 1 names the device twice, the second time at .99. Both entries are expected gone,
        // so removal matches the ID whatever the address. Button 3 names it once, and button 5 not
        // at all.
        PutButton(*panel, 1, { { 7, 7 }, { gone, 5 }, { 8, 8 }, { gone, 99 } });
        PutButton(*panel, 3, { { gone, 5 }, { 9, 9 } });
        PutButton(*panel, 5, { { 7, 7 }, { 8, 8 } });
        // Button 1 gets a standard flat and button 3 an advanced one with one monitor bit set, so
        // both kinds are present when their buttons lose entries.
        GENLIB__CascadeFlat_Init(image + Cascade, 1, 4, 45);
        GENLIB__CascadeFlat_InitAdvanced(image + Cascade, 3, 2);
        GENLIB__CascadeFlat_SetMonitorBit(image + Cascade, 3, 0, 1);
        PutRemoteRelay(*panel, Relays, 1, gone, 50, 2);
        PutRemoteRelay(*panel, Relays, 2, 0x0106, 51, 2);
        // Where Pado keeps its relays, a relay that names the device is no relay of these panels.
        PutRemoteRelay(*panel, PadoRelays, 1, gone, 50, 2);

        // The expected image is the placed image with the device's entries taken out of buttons 1
        // and 3 and their counts lowered.
        QByteArray expected = Image(*panel);
        expected = WithButton(expected, 1, { { 7, 7 }, { 8, 8 } });
        expected = WithButton(expected, 3, { { 9, 9 } });
        // From patch 1 on, the flats are expected to follow the call table. Button 1's flat is
        // remade for its 2 remaining entries, keeping 45, and button 3's is normalized. Under
        // patch 0 the flats must stay as placed.
        if (cascadeMaintained) {
            unsigned char *flats = reinterpret_cast<unsigned char *>(expected.data()) + Cascade;
            GENLIB__CascadeFlat_Init(flats, 1, 2, 45);
            GENLIB__CascadeFlat_Normalize(flats, 3, 0);
        }
        // The relay that named the device is expected cleared: the section's first byte becomes 0,
        // and its seven bytes from offset 2 become zeros ending in 01. The relay naming 0x0106
        // stays.
        expected.replace(int(Relays), 1, Hex("00"));
        expected.replace(int(Relays + 2), 7, Hex("00000000000001"));

        panel->Remove_RemoteDeviceReferences(gone);
        return Differences(Image(*panel), expected);
    }

    template <class M>
    static QString ReplaceFaults(uint16_t modelCode)
    {
        QString faults;
        auto panel = MakeModel<M>(modelCode);
        PutButton(*panel, 0, { { 20, 20 }, { 21, 21 } });
        PutButton(*panel, 43, { { 21, 99 }, { 21, 21 } });
        PutRemoteRelay(*panel, Relays, 1, 21, 21, 2);
        PutRemoteRelay(*panel, Relays, 2, 21, 22, 2);
        PutRemoteRelay(*panel, PadoRelays, 1, 21, 21, 2);
        const unsigned char oldIp[4] = { 192, 168, 1, 21 };
        const unsigned char newIp[4] = { 10, 0, 0, 30 };

        const QByteArray before = Image(*panel);
        // Same ID and address with only the names changed is no change: the call must return false
        // and leave every byte.
        if (panel->Replace_RemoteDeviceReferences(21, oldIp, "old", 21, oldIp, "new"))
            faults += "an unchanged device was reported replaced; ";
        faults += Differences(Image(*panel), before);

        QByteArray expected = before;
        expected.replace(int(CallTable + 6), 6, Hex("1e000a00001e"));
        expected.replace(int(CallTable + 97 * 43 + 6), 6, Hex("1e000a00001e"));
        // In the relay section the ID is expected high byte first, 00 1e, before the new address.
        // The relay at .22 and the one placed at the Pado offset are not touched.
        expected.replace(int(Relays + 2), 6, Hex("001e0a00001e"));
        if (!panel->Replace_RemoteDeviceReferences(21, oldIp, "", 30, newIp, ""))
            faults += "the replacement was not reported; ";
        faults += Differences(Image(*panel), expected);
        if (panel->Replace_RemoteDeviceReferences(77, oldIp, "", 78, newIp, ""))
            faults += "a device not referenced was reported replaced; ";
        return faults;
    }

    template <class M>
    static QString CopyFaultsOf(uint16_t modelCode)
    {
        // One value goes to the common section, the relay section, the second input's settings and
        // the call time. The getter reads all four back as one string for CopyFaults.
        return CopyFaults<M>(
            modelCode,
            [](M &m, uint8_t value) {
                m.Set_RingtoneVolume(value);
                m.Set_OutputsSettings__Relay1_Mode(value);
                m.Get_InputSettings(1)->Set_InputSettings__Mode(value);
                m.Set_CallingMaxTime(value);
            },
            [](M &m) {
                return QString("%1 %2 %3 %4")
                    .arg(m.Get_RingtoneVolume())
                    .arg(m.Get_OutputsSettings__Relay1_Mode())
                    .arg(m.Get_InputSettings(1)->Get_InputSettings__Mode())
                    .arg(m.Get_CallingMaxTime());
            });
    }

    // Runs one sequence of call-table and SIP-call operations and records every result and the image.
    template <class M>
    static QStringList CallOperationResults(uint16_t modelCode, const QByteArray &callTable)
    {
        auto panel = MakeModel<M>(modelCode);
        panel->Set_ButtonsIntercomsMap(reinterpret_cast<const unsigned char *>(callTable.constData()));
        QStringList results;
        panel->Delete_ButtonsIntercomsMap_Element(2, 1);
        panel->Remove_RemoteDeviceReferences(0x0203);
        const unsigned char oldIp[4] = { 192, 168, 1, 4 };
        const unsigned char newIp[4] = { 192, 168, 1, 40 };
        // With the table built in bothPanelsTreatOneCallTableAlike this yields 1. Buttons 0 and 1
        // hold 0x0304 at .4, while button 1's 0x0304 at .9 is another address and stays.
        results << Number(panel->Replace_RemoteDeviceReferences(0x0304, oldIp, "", 40, newIp, ""));
        panel->Set_ButtonSipCall__SipID(1, "2001");
        panel->Set_ButtonSipCall__DirectIpAndPort(2, "10.1.2.3");
        panel->Clear_ButtonSipCall(3);
        // The address is read only for buttons with a SIP call set. Reading an empty record logs
        // an error line, as emptySipCallNamesTheClass shows.
        for (uint16_t button = 0; button < 5; ++button) {
            results << Number(panel->Get_ButtonSipCall_Enabled(button)) << Number(panel->Get_ButtonEntryCount(uint8_t(button)));
            if (panel->Get_ButtonSipCall_Enabled(button) != 0)
                results << panel->Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(button);
        }
        QByteArray table(44 * 97, 0);
        panel->Get_ButtonsIntercomsMap_Copy(reinterpret_cast<unsigned char *>(table.data()));
        results << QString::fromLatin1(table.toHex());
        // Hex dumps of the whole call table and all 44 SIP records make any byte difference
        // between the classes fail the comparison.
        results << QString::fromLatin1(Image(*panel).mid(int(SipCalls), 44 * 64).toHex());
        return results;
    }

    template <class M>
    static bool MqttUnreachable(uint16_t modelCode, bool enabled, const QString &broker, const QString &gateway)
    {
        auto panel = MakeModel<M>(modelCode);
        panel->Set_BaseSettings__IpAddress_Str("192.168.1.10");
        panel->Set_BaseSettings__SubnetMask_Str("255.255.255.0");
        panel->Set_BaseSettings__GatewayIp_Str(gateway);
        // The gateway-enabled byte is not looked at.
        panel->Set_BaseSettings__GatewayIpEnabled(true);
        panel->Set_MqttClientIsEnabled(enabled);
        panel->Set_MqttBrokerIp(broker);
        // The returned value is what the data rows call unreachable.
        return panel->Check_IpParametersAreValid();
    }

private slots:
    void pavaWrites_data() { AddRows(SharedWrites<Pava>()); }
    void pavaWrites()
    {
        QFETCH(int, index);
        CheckRow(SharedWrites<Pava>(), index, PavaCode);
    }

    void pafeWrites_data() { AddRows(PafeWrites()); }
    void pafeWrites()
    {
        QFETCH(int, index);
        CheckRow(PafeWrites(), index, PafeCode);
    }

    void numberOfButtonsIgnoresTheStoredByte()
    {
        auto pava = MakeModel<Pava>(PavaCode);
        QCOMPARE(int(pava->Get_NumberOfButtons()), 44);
        pava->Set_NumberOfButtons(3);
        QCOMPARE(int(pava->Get_NumberOfButtons()), 44);
        auto pafe = MakeModel<Pafe>(PafeCode);
        pafe->Set_NumberOfButtons(0);
        QCOMPARE(int(pafe->Get_NumberOfButtons()), 44);
    }

    void emptySipCallNamesTheClass()
    {
        auto pava = MakeModel<Pava>(PavaCode);
        pava->Clear_ButtonSipCall(4);
        // The expected debug line, which names the class, must be announced before the call.
        // QtTest fails the function if an announced message never appears.
        QTest::ignoreMessage(QtDebugMsg,
                             "ERROR IN Eeprom_OutdoorPanel__Pava::Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall     0");
        QCOMPARE(pava->Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(4), QString("0"));
        auto pafe = MakeModel<Pafe>(PafeCode);
        pafe->Clear_ButtonSipCall(4);
        QTest::ignoreMessage(QtDebugMsg,
                             "ERROR IN Eeprom_OutdoorPanel__Pafe::Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall     0");
        QCOMPARE(pafe->Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(4), QString("0"));
    }

    void viewAndPointersCoverTheWholeImage()
    {
        auto pava = MakeModel<Pava>(PavaCode);
        // Both classes expose 131072 (0x20000) bytes. The call-table and cascade pointers are
        // fixed offsets into that same buffer.
        QCOMPARE(pava->Get_EepromImageSize(), 131072u);
        QVERIFY(pava->Get_ButtonsIntercomsMap() == pava->Get_EepromImagePointer() + CallTable);
        QVERIFY(pava->Get_Cascade() == pava->Get_EepromImagePointer() + Cascade);
        auto pafe = MakeModel<Pafe>(PafeCode);
        QCOMPARE(pafe->Get_EepromImageSize(), 131072u);
        // The last byte of the image is reachable through the view.
        pafe->Set_ByteOnEEPROM(0x1FFFF, 0x5A);
        QCOMPARE(int(pafe->Get_EepromImagePointer()[0x1FFFF]), 0x5A);
    }

    void submodelCodeHigh_data()
    {
        QTest::addColumn<int>("submodel");
        QTest::addColumn<bool>("high");
        // The rows probe both sides of each boundary: 0x80 through 0xFE count as high, while 0x7F
        // and 0xFF do not.
        QTest::newRow("0x7F") << 0x7F << false;
        QTest::newRow("0x80") << 0x80 << true;
        QTest::newRow("0xFE") << 0xFE << true;
        QTest::newRow("0xFF") << 0xFF << false;
    }
    void submodelCodeHigh()
    {
        QFETCH(int, submodel);
        QFETCH(bool, high);
        auto pava = MakeModel<Pava>(PavaCode);
        auto pafe = MakeModel<Pafe>(PafeCode);
        // The submodel byte sits 119 bytes before the end of the 0x20000-byte image. The Pava
        // getter reading back the same value confirms the offset.
        pava->Get_EepromImagePointer()[0x20000 - 119] = uint8_t(submodel);
        pafe->Get_EepromImagePointer()[0x20000 - 119] = uint8_t(submodel);
        QCOMPARE(int(pava->Get_BaseSettings__Submodel()), submodel);
        QCOMPARE(pava->Is_SubmodelCodeHigh(), high);
        QCOMPARE(pafe->Is_SubmodelCodeHigh(), high);
    }

    void mqttBrokerUnreachable_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("broker");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("client disabled") << false << "10.0.0.5" << "0.0.0.0" << false;
        QTest::newRow("same subnet") << true << "192.168.1.40" << "0.0.0.0" << false;
        QTest::newRow("other subnet, gateway set") << true << "10.0.0.5" << "192.168.1.1" << false;
        QTest::newRow("other subnet, no gateway") << true << "10.0.0.5" << "0.0.0.0" << true;
    }
    void mqttBrokerUnreachable()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, broker);
        QFETCH(QString, gateway);
        QFETCH(bool, unreachable);
        QCOMPARE(MqttUnreachable<Pava>(PavaCode, enabled, broker, gateway), unreachable);
        QCOMPARE(MqttUnreachable<Pafe>(PafeCode, enabled, broker, gateway), unreachable);
    }

    void removeReferences_data()
    {
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("cascadeMaintained");
        QTest::newRow("firmware 2.0.0") << 0 << false;
        QTest::newRow("firmware 2.0.1") << 1 << true;
    }
    void removeReferences()
    {
        QFETCH(int, patch);
        QFETCH(bool, cascadeMaintained);
        QCOMPARE(RemoveFaults<Pava>(PavaCode, patch, cascadeMaintained), QString());
        QCOMPARE(RemoveFaults<Pafe>(PafeCode, patch, cascadeMaintained), QString());
    }

    void corruptCountStaysInsideTheLastRecord()
    {
        auto pava = MakeModel<Pava>(PavaCode);
        // Sixteen entries fill the record's 96 entry bytes. Button 43 is the last record before
        // the next section.
        PanelButtonEntries full(16, { 0x0105, 5 });
        PutButton(*pava, 43, full);
        // A stored count of 200 is read as 16, the most a record holds, so the scan stays inside
        // the record.
        pava->Get_EepromImagePointer()[CallTable + 97 * 43 + 96] = 200;
        QCOMPARE(int(pava->Get_ButtonEntryCount(43)), 16);
        // Every entry names the device, so the expected record is empty with count 0.
        const QByteArray expected = WithButton(Image(*pava), 43, {});
        pava->Remove_RemoteDeviceReferences(0x0105);
        QCOMPARE(Differences(Image(*pava), expected.left(int(Cascade))), QString());
    }

    void replaceReferences()
    {
        QCOMPARE(ReplaceFaults<Pava>(PavaCode), QString());
        QCOMPARE(ReplaceFaults<Pafe>(PafeCode), QString());
    }

    void bothPanelsTreatOneCallTableAlike()
    {
        // Buttons 0 to 4 cover removal, one ID at two addresses, deletion, an empty record, and a
        // record emptied by removal. The other 39 records stay zero.
        QByteArray table(44 * 97, 0);
        const PanelButtonEntries lists[] = {
            { { 0x0203, 3 }, { 0x0304, 4 } },
            { { 0x0304, 4 }, { 0x0304, 9 }, { 0x0203, 3 } },
            { { 0x0101, 1 }, { 0x0102, 2 }, { 0x0103, 3 } },
            {},
            { { 0x0203, 3 } },
        };
        for (int button = 0; button < 5; ++button)
            table.replace(97 * button, 97, ButtonRecord(lists[button]));
        // Pafe and Pava must give identical result lists, image dumps included.
        QCOMPARE(CallOperationResults<Pafe>(PafeCode, table), CallOperationResults<Pava>(PavaCode, table));
        QCOMPARE(CallOperationResults<Pava>(PavaCode, table).at(0), QString("1"));
    }

    void copiesAndDestructionKeepImagesApart()
    {
        QCOMPARE(CopyFaultsOf<Pava>(PavaCode), QString());
        QCOMPARE(CopyFaultsOf<Pafe>(PafeCode), QString());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestModelsNewerButtonPanels)
#include "tst_models_newer_button_panels.moc"
