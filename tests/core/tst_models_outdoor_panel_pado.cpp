/*
 * Tests the Pado outdoor-panel class against its image layout: where each setter writes, how
 * getters read text and numbers back, and how the call table, cascade flats, relays and SIP
 * records change when devices are deleted, removed or replaced. Table-driven slots feed the
 * SectionMarkers, OwnFields and SipCallRecords lists through AddRows and CheckRow. The other slots
 * write records straight into the image, derive an expected image with WithButton and byte
 * replacements, call one model method, and compare the whole image with Differences. Each slot
 * builds its own model.
 */
#include <QtTest>
#include "Eeprom_OutdoorPanel__Pado.h"
#include "genlib_cascadeflats.h"
#include "model_image_check.h"

#include <cstring>
#include "TestRegistry.h"

using namespace ModelImageCheck;
using Pado = Eeprom_OutdoorPanel__Pado;
// ButtonEntries of a button: device ID and the last byte of its address 192.168.1.x.
using ButtonEntries = std::vector<std::pair<uint16_t, uint8_t>>;
// Registration lets QTest data columns hold entry lists, as deleteCallTableEntry_data does.
Q_DECLARE_METATYPE(ButtonEntries)

class TestModelsOutdoorPanelPado : public QObject
{
    Q_OBJECT

public:
    // The model code for MakeModel and CheckRow, then the offsets of the call table (44 records of
    // 97 bytes), the 64-byte SIP records, the 68-byte cascade flats and Pado's relay section.
    static constexpr uint16_t ModelCode = 16;
    static constexpr uint32_t CallTable = 0x480;
    static constexpr uint32_t SipCalls = 0x1920;
    static constexpr uint32_t Cascade = 0x2A00;
    static constexpr uint32_t Relays = 0x1600;

    // Each record is 16 six-byte entries and then a count byte. For example, button 2, entry 3 is
    // at 0x480 + 194 + 18 = 0x554, and that button's count is at 0x480 + 194 + 96 = 0x5A2.
    static uint32_t EntryAddress(int button, int entry) { return CallTable + 97 * button + 6 * entry; }
    static uint32_t CountAddress(int button) { return CallTable + 97 * button + 96; }

    // Writes a button's entries (ID, last address byte) and count straight into the image.
    static void PutButton(Pado &pado, int button, const ButtonEntries &entries)
    {
        unsigned char *image = pado.Get_EepromImagePointer();
        // The record is cleared first so that entries from an earlier, longer list cannot remain
        // past the new count.
        std::memset(image + CallTable + 97 * button, 0, 97);
        for (size_t k = 0; k < entries.size(); ++k) {
            unsigned char *entry = image + EntryAddress(button, int(k));
            entry[0] = uint8_t(entries[k].first);
            entry[1] = uint8_t(entries[k].first >> 8);
            entry[2] = 192;
            entry[3] = 168;
            entry[4] = 1;
            entry[5] = entries[k].second;
        }
        image[CountAddress(button)] = uint8_t(entries.size());
    }

    // The same entry layout the table uses, with the ID low byte first. For example, Entry(0x0105,
    // 5) is 05 01 c0 a8 01 05.
    static QByteArray Entry(uint16_t id, uint8_t lastIpByte)
    {
        QByteArray bytes(6, 0);
        bytes[0] = char(id);
        bytes[1] = char(id >> 8);
        bytes[2] = char(192);
        bytes[3] = char(168);
        bytes[4] = 1;
        bytes[5] = char(lastIpByte);
        return bytes;
    }

    // The image with a button record written as the given entries and count.
    static QByteArray WithButton(QByteArray image, int button, const ButtonEntries &entries)
    {
        // Built in a copy of the image, so a slot can derive the expected bytes from the state
        // before a call. Unused slots are zero, so a deletion is expected to clear the freed slot.
        QByteArray record(97, 0);
        for (size_t k = 0; k < entries.size(); ++k)
            record.replace(int(6 * k), 6, Entry(entries[k].first, entries[k].second));
        record[96] = char(entries.size());
        return image.replace(int(CallTable + 97 * button), 97, record);
    }

private slots:
    // One write per section at a known address, so a shifted section shows up as the row for that
    // section failing.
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

    void sipCallRecords_data() { AddRows(SipCallRecords()); }
    void sipCallRecords()
    {
        QFETCH(int, index);
        CheckRow(SipCallRecords(), index, ModelCode);
    }

    // The enabled value follows the record kind: 0 after clearing, 1 with a user ID and 2 with a
    // direct address. Whichever is set last replaces the other.
    void sipCallKindFollowsTheRecord()
    {
        auto pado = MakeModel<Pado>(ModelCode);
        pado->Clear_ButtonSipCall(4);
        QCOMPARE(int(pado->Get_ButtonSipCall_Enabled(4)), 0);
        QTest::ignoreMessage(QtDebugMsg,
                             "ERROR IN Eeprom_OutdoorPanel__Pado::Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall     0");
        QCOMPARE(pado->Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(4), QString("0"));
        pado->Set_ButtonSipCall__SipID(4, "1001");
        QCOMPARE(int(pado->Get_ButtonSipCall_Enabled(4)), 1);
        pado->Set_ButtonSipCall__DirectIpAndPort(4, "10.0.0.9:5070");
        QCOMPARE(int(pado->Get_ButtonSipCall_Enabled(4)), 2);
        QCOMPARE(pado->Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(4), QString("10.0.0.9:5070"));
    }

    void unterminatedSipUserIdStopsBeforeTheModeByte()
    {
        auto pado = MakeModel<Pado>(ModelCode);
        // All 64 bytes, the mode byte included, are 'x' with no terminator. Reading still stops
        // after 63 characters, before offset 63.
        std::memset(pado->Get_EepromImagePointer() + SipCalls + 64 * 2, 'x', 64);
        QCOMPARE(pado->Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(2), QString(63, 'x'));
    }

    void buttonIndexBeyondTheTableWritesNothing()
    {
        auto pado = MakeModel<Pado>(ModelCode);
        const QByteArray before = Image(*pado);
        // Button 60000 and button 44 lie past the table's buttons 0 to 43. Deleting from button
        // 200 fails inside Get_ButtonEntryCount, whose message is the one announced. Each call
        // must log that line and write nothing.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ERROR IN Eeprom_OutdoorPanel__Pado Set_ButtonSipCall__SipID"));
        pado->Set_ButtonSipCall__SipID(60000, "1001");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ERROR IN Eeprom_OutdoorPanel__Pado Set_Button_CloudCall_Enabled"));
        pado->Set_Button_CloudCall_Enabled(44, true);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ERROR IN Eeprom_OutdoorPanel__Pado Get_ButtonEntryCount"));
        pado->Delete_ButtonsIntercomsMap_Element(200, 0);
        QCOMPARE(Differences(Image(*pado), before), QString());
    }

    void cameraNameFillingItsFieldReadsAsError_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        // Both names are 32-byte fields at 0x1720 and 0x1740. With 31 characters, offset 31 is the
        // terminator and the name reads back whole. With 32 or more, the field is full and the
        // getters return the error text.
        QTest::newRow("31 characters") << 31 << QString(31, 'c');
        QTest::newRow("32 characters") << 32 << QString("ERROR_CAM_INT_NAME");
        QTest::newRow("unterminated") << 200 << QString("ERROR_CAM_INT_NAME");
    }
    void cameraNameFillingItsFieldReadsAsError()
    {
        QFETCH(int, length);
        QFETCH(QString, expected);
        auto pado = MakeModel<Pado>(ModelCode);
        for (const uint32_t address : { 0x1720u, 0x1740u }) {
            unsigned char *name = pado->Get_EepromImagePointer() + address;
            std::memset(name, 'c', 32);
            // The index is capped at 32. For 31, offset 31 becomes 0. For 32 and 200, the byte
            // just past the field also becomes 'c', so no terminator follows. For 0x1720 that byte
            // opens the next name, which the second pass rewrites.
            name[qMin(length, 32)] = length < 32 ? 0 : 'c';
        }
        QCOMPARE(pado->Get_BuiltinCameraName(), expected);
        QCOMPARE(pado->Get_ExternalCameraName(), expected);
    }

    void submodelCodeHigh_data()
    {
        QTest::addColumn<int>("submodel");
        QTest::addColumn<bool>("high");
        QTest::newRow("0x7F") << 0x7F << false;
        QTest::newRow("0x80") << 0x80 << true;
        QTest::newRow("0xFE") << 0xFE << true;
        QTest::newRow("0xFF") << 0xFF << false;
    }
    void submodelCodeHigh()
    {
        QFETCH(int, submodel);
        QFETCH(bool, high);
        auto pado = MakeModel<Pado>(ModelCode);
        // Pado's image is 0x8000 bytes, and its submodel byte likewise sits 119 bytes before the
        // end.
        pado->Get_EepromImagePointer()[0x8000 - 119] = uint8_t(submodel);
        QCOMPARE(pado->Is_SubmodelCodeHigh(), high);
    }

    void mqttBrokerUnreachable_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("broker");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<bool>("gatewayEnabledByte");
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("client disabled") << false << "10.0.0.5" << "0.0.0.0" << false << false;
        QTest::newRow("same subnet") << true << "192.168.1.40" << "0.0.0.0" << false << false;
        QTest::newRow("other subnet, gateway set") << true << "10.0.0.5" << "192.168.1.1" << false << false;
        QTest::newRow("other subnet, no gateway") << true << "10.0.0.5" << "0.0.0.0" << true << true;
        QTest::newRow("neighbouring /24 subnet, no gateway") << true << "192.168.2.5" << "0.0.0.0" << false << true;
    }
    void mqttBrokerUnreachable()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, broker);
        QFETCH(QString, gateway);
        QFETCH(bool, gatewayEnabledByte);
        QFETCH(bool, unreachable);
        auto pado = MakeModel<Pado>(ModelCode);
        pado->Set_BaseSettings__IpAddress_Str("192.168.1.10");
        pado->Set_BaseSettings__SubnetMask_Str("255.255.255.0");
        std::memset(pado->Get_EepromImagePointer() + 0x164, 0, 4);
        pado->Set_BaseSettings__GatewayIp_Str(gateway);
        // Pado looks at the gateway address alone, not at the gateway-enabled byte.
        pado->Set_BaseSettings__GatewayIpEnabled(gatewayEnabledByte);
        pado->Set_MqttClientIsEnabled(enabled);
        pado->Set_MqttBrokerIp(broker);
        QCOMPARE(pado->Check_IpParametersAreValid(), unreachable);
    }

    void callTableCopiesInAndOut()
    {
        auto pado = MakeModel<Pado>(ModelCode);
        QVERIFY(pado->Get_ButtonsIntercomsMap() == pado->Get_EepromImagePointer() + CallTable);
        QVERIFY(pado->Get_Cascade() == pado->Get_EepromImagePointer() + Cascade);
        // 4268 = 44 * 97 covers the whole table. The char conversion keeps the low byte of i * 7,
        // so byte 37 holds 259 - 256 = 3.
        QByteArray table(4268, 0);
        for (int i = 0; i < table.size(); ++i)
            table[i] = char(i * 7);
        QByteArray expected = Image(*pado).replace(int(CallTable), table.size(), table);
        // The setter returns the number of bytes copied. Outside the call table the image must not
        // change.
        QCOMPARE(pado->Set_ButtonsIntercomsMap(reinterpret_cast<const unsigned char *>(table.constData())), 4268u);
        QCOMPARE(Differences(Image(*pado), expected), QString());
        QByteArray copy(4268, 0);
        pado->Get_ButtonsIntercomsMap_Copy(reinterpret_cast<unsigned char *>(copy.data()));
        QCOMPARE(copy, table);
    }

    void deleteCallTableEntry_data()
    {
        QTest::addColumn<ButtonEntries>("before");
        QTest::addColumn<int>("index");
        QTest::addColumn<ButtonEntries>("after");
        // Deleting entry k shifts later entries down one slot and lowers the count. An index past
        // the count, like 5 with 4 entries, leaves the record as it was.
        const ButtonEntries abcd = { { 101, 1 }, { 102, 2 }, { 103, 3 }, { 104, 4 } };
        QTest::newRow("middle entry") << abcd << 2 << ButtonEntries{ { 101, 1 }, { 102, 2 }, { 104, 4 } };
        QTest::newRow("first entry") << abcd << 0 << ButtonEntries{ { 102, 2 }, { 103, 3 }, { 104, 4 } };
        QTest::newRow("last entry") << abcd << 3 << ButtonEntries{ { 101, 1 }, { 102, 2 }, { 103, 3 } };
        QTest::newRow("beyond the count") << abcd << 5 << abcd;
        ButtonEntries full;
        // A full record of 16 entries, IDs 200 to 215 at .0 to .15. It tests a shift from the
        // middle and removal of slot 15, the slot beside the count byte.
        for (uint16_t k = 0; k < 16; ++k)
            full.push_back({ uint16_t(200 + k), uint8_t(k) });
        ButtonEntries fullLess7 = full;
        fullLess7.erase(fullLess7.begin() + 7);
        QTest::newRow("full button") << full << 7 << fullLess7;
        ButtonEntries fullLess15 = full;
        fullLess15.pop_back();
        QTest::newRow("full button, last entry") << full << 15 << fullLess15;
    }
    void deleteCallTableEntry()
    {
        QFETCH(ButtonEntries, before);
        QFETCH(int, index);
        QFETCH(ButtonEntries, after);
        auto pado = MakeModel<Pado>(ModelCode);
        PutButton(*pado, 6, before);
        const QByteArray expected = WithButton(Image(*pado), 6, after);
        pado->Delete_ButtonsIntercomsMap_Element(6, uint8_t(index));
        QCOMPARE(Differences(Image(*pado), expected), QString());
    }

    void corruptCountStaysInsideTheRecord()
    {
        auto pado = MakeModel<Pado>(ModelCode);
        ButtonEntries full;
        for (uint16_t k = 0; k < 16; ++k)
            full.push_back({ uint16_t(300 + k), uint8_t(k) });
        PutButton(*pado, 10, full);
        // A count of 200 is read as 16. Deleting entry 0 then shifts the other 15 and writes count
        // 15, touching nothing past the record.
        pado->Get_EepromImagePointer()[CountAddress(10)] = 200;
        QCOMPARE(int(pado->Get_ButtonEntryCount(10)), 16);
        ButtonEntries after(full.begin() + 1, full.end());
        const QByteArray expected = WithButton(Image(*pado), 10, after);
        pado->Delete_ButtonsIntercomsMap_Element(10, 0);
        QCOMPARE(Differences(Image(*pado), expected), QString());

        // Removing references scans no entry beyond the record either.
        pado->Get_EepromImagePointer()[CountAddress(10)] = 255;
        // No entry names 0xA5A5. The call is followed by no comparison, so the step only requires
        // it to return.
        pado->Get_EepromImagePointer()[CountAddress(11)] = 0;
        pado->Remove_RemoteDeviceReferences(0xA5A5);
    }

    void cloudCallFlags()
    {
        auto pado = MakeModel<Pado>(ModelCode);
        // Buttons 0, 17 and 43 cover both ends of the table. Each flag is one byte at 0x2474 +
        // button, so button 17's flag is at 0x2485. Writing false must store 00 rather than leave
        // 01.
        for (uint16_t button : { 0, 17, 43 }) {
            QCOMPARE(WriteFaults(*pado, [&] { pado->Set_Button_CloudCall_Enabled(button, true); }, 0x2474 + button, Hex("01")),
                     QString());
            QCOMPARE(WriteFaults(*pado, [&] { pado->Set_Button_CloudCall_Enabled(button, false); }, 0x2474 + button, Hex("00")),
                     QString());
        }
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
        const uint16_t gone = 0x0105;
        // The rows pass patch 0 or 1. Only the 2.0.1 row expects the cascade flats to follow the
        // call table.
        auto pado = MakeModel<Pado>(ModelCode, 2, 0, patch);
        unsigned char *image = pado->Get_EepromImagePointer();
        std::memset(image + CallTable, 0, 4268);
        std::memset(image + Cascade, 0, 44 * 68);
        // Button 1: the device twice (once at another address); button 3: once; button 5 not at all.
        PutButton(*pado, 1, { { 7, 7 }, { gone, 5 }, { 8, 8 }, { gone, 99 } });
        PutButton(*pado, 3, { { gone, 5 }, { 9, 9 } });
        PutButton(*pado, 5, { { 7, 7 }, { 8, 8 } });
        // Button 1's flat is standard with 4 monitors, button 3's advanced, button 5's standard.
        GENLIB__CascadeFlat_Init(image + Cascade, 1, 4, 45);
        GENLIB__CascadeFlat_InitAdvanced(image + Cascade, 3, 2);
        GENLIB__CascadeFlat_SetMonitorBit(image + Cascade, 3, 0, 1);
        GENLIB__CascadeFlat_Init(image + Cascade, 5, 2, 30);
        PutRemoteRelay(*pado, Relays, 1, gone, 50, 2);
        PutRemoteRelay(*pado, Relays, 2, 0x0106, 51, 2);

        QByteArray expected = Image(*pado);
        // Button 1 loses both entries for the device, including the one at .99. Button 3 keeps its
        // entry 9. Button 5 and its flat are untouched.
        expected = WithButton(expected, 1, { { 7, 7 }, { 8, 8 } });
        expected = WithButton(expected, 3, { { 9, 9 } });
        if (cascadeMaintained) {
            unsigned char *flats = reinterpret_cast<unsigned char *>(expected.data()) + Cascade;
            // Button 1's flat is remade for its 2 remaining entries, keeping 45. Button 3's
            // advanced flat is normalized after losing its first entry.
            GENLIB__CascadeFlat_Init(flats, 1, 2, 45);
            GENLIB__CascadeFlat_Normalize(flats, 3, 0);
        }
        // The relay naming the device is expected cleared: the section's first byte becomes 0, and
        // the seven bytes from offset 2 become zeros ending in 01. The relay naming 0x0106 stays.
        expected.replace(int(Relays), 1, Hex("00"));
        expected.replace(int(Relays + 2), 7, Hex("00000000000001"));

        pado->Remove_RemoteDeviceReferences(gone);
        QCOMPARE(Differences(Image(*pado), expected), QString());
        // Flat 1 starts at offset 68, and its byte 53 must still hold 45.
        if (cascadeMaintained)
            QCOMPARE(pado->Get_Cascade()[68 * 1 + 52 + 1], uint8_t(45));
    }

    void replaceReferences()
    {
        auto pado = MakeModel<Pado>(ModelCode);
        PutButton(*pado, 0, { { 20, 20 }, { 21, 21 } });
        PutButton(*pado, 43, { { 21, 99 }, { 21, 21 } });
        PutRemoteRelay(*pado, Relays, 1, 21, 21, 2);
        PutRemoteRelay(*pado, Relays, 2, 21, 22, 2);
        const unsigned char oldIp[4] = { 192, 168, 1, 21 };

        const QByteArray before = Image(*pado);
        // Only the names differ, so the call must return false and change no byte.
        QVERIFY(!pado->Replace_RemoteDeviceReferences(21, oldIp, "old", 21, oldIp, "new"));
        QCOMPARE(Differences(Image(*pado), before), QString());

        // A new ID only: the address stays, an entry at another address is not the device.
        QByteArray expected = WithButton(before, 0, { { 20, 20 }, { 30, 21 } });
        expected = WithButton(expected, 43, { { 21, 99 }, { 30, 21 } });
        expected.replace(int(Relays + 2), 2, Hex("001e"));
        // ID 21 at .21 becomes ID 30 at the same address. Entry 1 of button 0 and entry 1 of
        // button 43 take ID 30, while button 43's entry at .99 keeps 21. The ID bytes at offset 2
        // of the relay section become 00 1e, high byte first. The relay at .22 stays.
        QVERIFY(pado->Replace_RemoteDeviceReferences(21, oldIp, "", 30, oldIp, ""));
        QCOMPARE(Differences(Image(*pado), expected), QString());

        // A new address: entries beyond the count are not entries.
        pado->Get_EepromImagePointer()[CountAddress(43)] = 1;
        const unsigned char idIp[4] = { 192, 168, 1, 21 };
        const unsigned char newIp[4] = { 10, 0, 0, 30 };
        expected = Image(*pado);
        // Button 43's count is now 1, so its entry 1, still ID 30 at .21, lies past the count and
        // keeps its bytes. Only button 0's entry 1 and the relay become ID 30 at 10.0.0.30.
        expected.replace(int(EntryAddress(0, 1)), 6, Hex("1e000a00001e"));
        expected.replace(int(Relays + 2), 6, Hex("001e0a00001e"));
        QVERIFY(pado->Replace_RemoteDeviceReferences(30, idIp, "", 30, newIp, ""));
        QCOMPARE(Differences(Image(*pado), expected), QString());

        QVERIFY(!pado->Replace_RemoteDeviceReferences(77, idIp, "", 78, newIp, ""));
    }

    void copiesAndDestructionKeepImagesApart()
    {
        auto original = MakeModel<Pado>(ModelCode);
        original->Set_SipSettings__UserId("original");
        original->Get_InputSettings(0)->Set_InputSettings__Name("door");
        const QByteArray originalImage = Image(*original);
        {
            Pado copy(*original);
            // The copy owns a separate buffer holding the same bytes.
            QVERIFY(copy.Get_EepromImagePointer() != original->Get_EepromImagePointer());
            QCOMPARE(Image(copy), originalImage);
            copy.Set_SipSettings__UserId("copy");
            copy.Set_HttpServerSettings__Enabled(false);
            copy.Set_MqttTopic("copy/topic");
            copy.Set_ButtonSipCall__SipID(3, "copy");
            // The copy's input objects act on the copy. Input 1's mode lands at 0x4180 in the
            // copy's image.
            copy.Get_InputSettings(0)->Set_InputSettings__Name("copy");
            copy.Get_InputSettings(1)->Set_InputSettings__Mode(9);
            QCOMPARE(copy.Get_InputSettings(0)->Get_InputSettings__Name(), QString("copy"));
            QCOMPARE(int(copy.Get_EepromImagePointer()[0x4180]), 9);

            // Assignment copies the image, and a later write to the assigned object leaves the
            // copy's byte at 0x4180 at 9.
            Pado assigned;
            assigned = copy;
            QCOMPARE(Image(assigned), Image(copy));
            assigned.Get_InputSettings(1)->Set_InputSettings__Mode(4);
            QCOMPARE(int(copy.Get_EepromImagePointer()[0x4180]), 9);
            QVERIFY(!Image(copy).isEmpty());
        }
        // Once the copy and the assigned object are destroyed at the end of the block, the
        // original's image and input name must be unchanged.
        QCOMPARE(Differences(Image(*original), originalImage), QString());
        QCOMPARE(original->Get_InputSettings(0)->Get_InputSettings__Name(), QString("door"));
        // Only inputs 0 and 1 exist, so index 2 yields null.
        QVERIFY(original->Get_InputSettings(2) == nullptr);
        original.reset();
    }

private:
    // One write per section. Relays here fall inside Pado's 0x1600 section, at 0x1662 for relay
    // 1's mode.
    static std::vector<WriteCase<Pado>> SectionMarkers()
    {
        return {
            { "cloud SIP", [](Pado &p) { p.Set_QueltCloudSipSettings__UserId("m"); }, 0x17B0, Text("m"),
              [](Pado &p) { return p.Get_QueltCloudSipSettings__UserId(); }, "m" },
            { "DTMF", [](Pado &p) { p.Set_SipSettingsDtmf__Relay1Code("12"); }, 0x2650, Text("12"),
              [](Pado &p) { return p.Get_SipSettingsDtmf__Relay1Code(); }, "12" },
            { "cloud link", [](Pado &p) { p.Set_SiteID(0x01020304); }, 0x2700, Hex("01020304"), nullptr, "" },
            { "codec", [](Pado &p) { p.Set_SipSettingsCodec__H263P_Payload_Type(0x63); }, 0x2830, Hex("63"), nullptr, "" },
            { "camera levels", [](Pado &p) { p.Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel(7); }, 0x1780,
              Hex("42"), [](Pado &p) { return Number(p.Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel()); }, "7" },
            { "network", [](Pado &p) { p.Set_NetworkAdvancedSettings__KeepAliveMode(1); }, 0x2900, Hex("01"), nullptr, "" },
            { "relays", [](Pado &p) { p.Set_OutputsSettings__Relay1_Mode(2); }, 0x1662, Hex("02"), nullptr, "" },
            { "SIP", [](Pado &p) { p.Set_SipSettings__UserId("m"); }, 0x3700, Text("m"),
              [](Pado &p) { return p.Get_SipSettings__UserId(); }, "m" },
            { "RTSP", [](Pado &p) { p.Set_RtspServerSettings__Enabled(true); }, 0x3D00, Hex("01"), nullptr, "" },
            { "RFID", [](Pado &p) { p.Set_RfidReaderSettings__Enabled(true); }, 0x3E00, Hex("01"), nullptr, "" },
            { "HTTP", [](Pado &p) { p.Set_HttpServerSettings__Enabled(true); }, 0x3E80, Hex("01"), nullptr, "" },
            { "IN1", [](Pado &p) { p.Get_InputSettings(0)->Set_InputSettings__Mode(2); }, 0x4100, Hex("02"), nullptr, "" },
            { "IN2", [](Pado &p) { p.Get_InputSettings(1)->Set_InputSettings__Mode(2); }, 0x4180, Hex("02"), nullptr, "" },
        };
    }

    static QString Number(int value) { return QString::number(value); }

    static std::vector<WriteCase<Pado>> OwnFields()
    {
        // Worked values: 60 is stored as 3c 00, and 0x1234 is stored as 34 12 and reads back as
        // 4660. Pado keeps the number of buttons it is given, 12. A 40-character camera name keeps
        // 31 bytes, leaving the 32nd of the field for the terminator. Three characters outside
        // ASCII are stored as the single bytes 80 97 99 and read back unchanged. Rows with empty
        // expected bytes are those whose names mark the write as not kept. Joined appends the MQTT
        // rows at 0x24B0.
        return Joined<Pado>({
            { "calling max time", [](Pado &p) { p.Set_CallingMaxTime(60); }, 0x458, Hex("3c00"),
              [](Pado &p) { return Number(p.Get_CallingMaxTime()); }, "60" },
            { "ringing max time", [](Pado &p) { p.Set_RingingMaxTime(0x1234); }, 0x460, Hex("3412"),
              [](Pado &p) { return Number(p.Get_RingingMaxTime()); }, "4660" },
            { "video to monitors", [](Pado &p) { p.Set_VideoQuality__ToZqMonitor(5); }, 0x474, Hex("05"),
              [](Pado &p) { return Number(p.Get_VideoQuality__ToZqMonitor()); }, "5" },
            { "video to LAN", [](Pado &p) { p.Set_VideoQuality__ToLanVoipClient(6); }, 0x475, Hex("06"),
              [](Pado &p) { return Number(p.Get_VideoQuality__ToLanVoipClient()); }, "6" },
            { "video to WAN", [](Pado &p) { p.Set_VideoQuality__ToWanVoipClient(7); }, 0x476, Hex("07"),
              [](Pado &p) { return Number(p.Get_VideoQuality__ToWanVoipClient()); }, "7" },
            { "ringtone volume", [](Pado &p) { p.Set_RingtoneVolume(9); }, 0x1670, Hex("09"),
              [](Pado &p) { return Number(p.Get_RingtoneVolume()); }, "9" },
            { "microphone gain", [](Pado &p) { p.Set_MicrophoneGain(10); }, 0x1680, Hex("0a"),
              [](Pado &p) { return Number(p.Get_MicrophoneGain()); }, "10" },
            { "loudspeaker gain", [](Pado &p) { p.Set_LoudspeakerGain(11); }, 0x1690, Hex("0b"),
              [](Pado &p) { return Number(p.Get_LoudspeakerGain()); }, "11" },
            { "number of buttons", [](Pado &p) { p.Set_NumberOfButtons(12); }, 0x16B0, Hex("0c"),
              [](Pado &p) { return Number(p.Get_NumberOfButtons()); }, "12" },
            { "built-in camera name cut to 31", [](Pado &p) { p.Set_BuiltinCameraName(QString(40, 'n')); }, 0x1720,
              Text(QByteArray(31, 'n').constData()), [](Pado &p) { return p.Get_BuiltinCameraName(); }, QString(31, 'n') },
            { "external camera name", [](Pado &p) { p.Set_ExternalCameraName("Gate"); }, 0x1740, Text("Gate"),
              [](Pado &p) { return p.Get_ExternalCameraName(); }, "Gate" },
            { "external camera name in the code page",
              [](Pado &p) { p.Set_ExternalCameraName(QString::fromUtf8("Gate \u20AC\u2014\u2122")); }, 0x1740,
              Text("Gate \x80\x97\x99"), [](Pado &p) { return p.Get_ExternalCameraName(); },
              QString::fromUtf8("Gate \u20AC\u2014\u2122") },
            { "noise attenuation", [](Pado &p) { p.Set_NoiseAttenuation(true); }, 0x1786, Hex("01"),
              [](Pado &p) { return Number(p.Get_NoiseAttenuation()); }, "1" },
            { "external camera connected", [](Pado &p) { p.Set_ExternalCameraIsConnected(true); }, 0x179A, Hex("01"),
              [](Pado &p) { return Number(p.Get_ExternalCameraIsConnected()); }, "1" },
            { "default camera", [](Pado &p) { p.Set_DefaultCameraId(2); }, 0x179B, Hex("02"),
              [](Pado &p) { return Number(p.Get_DefaultCameraId()); }, "2" },
            { "voice announcements off", [](Pado &p) { p.Set_VoiceAnnunciations(false); }, 0x179D, Hex("00"),
              [](Pado &p) { return Number(p.Get_VoiceAnnunciations()); }, "0" },
            { "voice message relay 1", [](Pado &p) { p.Set_VoiceAnnunciations_Relay1_MessageIdx(3); }, 0x179E, Hex("03"),
              [](Pado &p) { return Number(p.Get_VoiceAnnunciations_Relay1_MessageIdx()); }, "3" },
            { "voice message relay 2", [](Pado &p) { p.Set_VoiceAnnunciations_Relay2_MessageIdx(4); }, 0x179F, Hex("04"),
              [](Pado &p) { return Number(p.Get_VoiceAnnunciations_Relay2_MessageIdx()); }, "4" },
            { "voice language", [](Pado &p) { p.Set_VoiceAnnunciations_LanguageIdx(5); }, 0x17A0, Hex("05"),
              [](Pado &p) { return Number(p.Get_VoiceAnnunciations_LanguageIdx()); }, "5" },
            { "display language is not kept", [](Pado &p) { p.Set_DeviceLanguageIdx(3); }, 0, QByteArray(),
              [](Pado &p) { return Number(p.Get_DeviceLanguageIdx()); }, "0" },
            { "MQTT topic over 128 characters", [](Pado &p) { p.Set_MqttTopic(QString(129, 't')); }, 0x24D0, QByteArray(),
              nullptr, "" },
        }, MqttWriteCases<Pado>(0x24B0));
    }

    // The same 64-byte layout as for the other panels: the head at offset 0, with byte 63 set to 1
    // for direct or 0 for a user ID.
    static QByteArray SipRecord(const QByteArray &head, bool direct)
    {
        QByteArray record(64, 0);
        record.replace(0, head.size(), head);
        record[63] = direct ? 1 : 0;
        return record;
    }

    static std::vector<WriteCase<Pado>> SipCallRecords()
    {
        // read(b) makes a getter for button b, so each row reads back the record it wrote.
        const auto read = [](uint16_t b) {
            return [b](Pado &p) { return p.Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(b); };
        };
        // Direct records hold the four address bytes, then the port high byte first: 5062 is 13
        // c6, and an address without a port gets 5060, stored as 13 c4. User IDs keep 30
        // characters. A lone é or € becomes '?', while U+00C3 U+00A9 together become the byte e9,
        // which reads back as é. Text that is not an address writes nothing.
        return {
            { "direct address and port", [](Pado &p) { p.Set_ButtonSipCall__DirectIpAndPort(0, "192.168.1.20:5062"); },
              SipCalls, SipRecord(Hex("c0a8011413c6"), true), read(0), "192.168.1.20:5062" },
            { "direct address, default port", [](Pado &p) { p.Set_ButtonSipCall__DirectIpAndPort(43, "192.168.1.20"); },
              SipCalls + 64 * 43, SipRecord(Hex("c0a8011413c4"), true), read(43), "192.168.1.20:5060" },
            { "direct text not an address", [](Pado &p) { p.Set_ButtonSipCall__DirectIpAndPort(1, "door:5060"); },
              SipCalls + 64, QByteArray(), nullptr, "" },
            { "user ID", [](Pado &p) { p.Set_ButtonSipCall__SipID(2, "1001"); }, SipCalls + 128,
              SipRecord("1001", false), read(2), "1001" },
            { "user ID cut to 30", [](Pado &p) { p.Set_ButtonSipCall__SipID(2, QString(40, 'u')); }, SipCalls + 128,
              SipRecord(QByteArray(30, 'u'), false), read(2), QString(30, 'u') },
            { "user ID with an accented letter", [](Pado &p) { p.Set_ButtonSipCall__SipID(5, QString::fromUtf8("Jos\u00e9")); },
              SipCalls + 64 * 5, SipRecord("Jos?", false), read(5), "Jos?" },
            { "user ID whose Latin-1 bytes form UTF-8", [](Pado &p) { p.Set_ButtonSipCall__SipID(5, QString::fromUtf8("\u00c3\u00a9t\u00e9")); },
              SipCalls + 64 * 5, SipRecord("\xe9t?", false), read(5), QString::fromUtf8("\u00e9t?") },
            { "user ID outside Latin-1", [](Pado &p) { p.Set_ButtonSipCall__SipID(5, QString::fromUtf8("a\u20acb")); },
              SipCalls + 64 * 5, SipRecord("a?b", false), read(5), "a?b" },
            { "cleared", [](Pado &p) { p.Clear_ButtonSipCall(7); }, SipCalls + 64 * 7, QByteArray(64, 0),
              [](Pado &p) { return Number(p.Get_ButtonSipCall_Enabled(7)); }, "0" },
        };
    }
};

CORDANE_TEST_GUILESS_MAIN(TestModelsOutdoorPanelPado)
#include "tst_models_outdoor_panel_pado.moc"
