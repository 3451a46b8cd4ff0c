/*
 * Tests the Bilo EEPROM image model against raw byte offsets: setters must write the expected
 * bytes at fixed addresses, copies must not share an image, and editing remote-device references
 * must rewrite the repeater, OUT2, both address books and, from firmware 1.2.0, the action
 * entries. Linked builds a shared fixture by writing bytes with Put and ActionSettings_Entry. Each
 * reference test takes a copy of that image, applies the expected edits to it by hand, runs the
 * model method and compares the two with Differences. Expected action-entry bytes come from GENLIB
 * entry functions applied through Rewritten, so the module and those functions must agree.
 */
#include <QtTest>
#include "ActionSettings_Entry.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "genlib_devicereferences.h"
#include "model_copy_check.h"
#include "model_image_check.h"
#include "TestRegistry.h"

using namespace ModelImageCheck;
using Bilo = Eeprom_IO_Module_Bilo;

class TestModelsBilo : public QObject
{
    Q_OBJECT

public:
    // Model code passed to MakeModel and CheckRow.
    static constexpr uint16_t ModelCode = 20;
    // Section base addresses in the image; Linked and the expected images address fields relative
    // to these.
    static constexpr uint32_t Repeater = 0xB40;
    static constexpr uint32_t Out1 = 0x500;
    static constexpr uint32_t Out2 = 0x550;
    static constexpr uint32_t PanelBook = 0xE00;
    static constexpr uint32_t OutputBook = 0xF40;
    static constexpr uint32_t Action1 = 0x1300;
    static constexpr uint32_t Action2 = 0x1500;

    // Copies raw bytes straight into the image, so address plus the byte count must stay inside
    // it.
    static void Put(eeprom__base &model, uint32_t address, const QByteArray &bytes)
    {
        std::copy(bytes.begin(), bytes.end(), model.Get_EepromImagePointer() + address);
    }
    // Presents a QByteArray's data as the unsigned byte pointer the model methods take, so the
    // array must live until the call returns.
    static const unsigned char *Ip(const QByteArray &ip) { return reinterpret_cast<const unsigned char *>(ip.constData()); }
    // Builds the 192.168.1.x address from its last byte; Ip(10) gives c0 a8 01 0a.
    static QByteArray Ip(int lastByte) { return Hex("c0a801") + char(lastByte); }
    static QString Number(qint64 value) { return QString::number(value); }

    // Door-panel book entry of 8 bytes: ID low byte first, four address bytes, two zero bytes;
    // PanelEntry(120, 10) is 78 00 c0 a8 01 0a 00 00.
    static QByteArray PanelEntry(uint16_t id, int lastIpByte)
    {
        return QByteArray(1, char(id)) + char(id >> 8) + Ip(lastIpByte) + QByteArray(2, 0);
    }
    // Output book entry of 10 bytes: output number, three zeros, address, then the ID low byte
    // first; OutputEntry(120, 10, 1) is 01 00 00 00 c0 a8 01 0a 78 00.
    static QByteArray OutputEntry(uint16_t id, int lastIpByte, uint8_t output)
    {
        return QByteArray(1, char(output)) + QByteArray(3, 0) + Ip(lastIpByte) + char(id) + char(id >> 8);
    }

    // A module on the given firmware with links to device 120 at .10 and to others:
    // repeater and OUT2 trigger a relay of 120, OUT1 one of 121; the door-panel book holds
    // 120, 5, 120 (at .11), 7; the output book 120, 8, 120, 120 (at .11), 9; action entry 1
    // triggers relay 2 of 120, action entry 2 calls intercom 121.
    static std::unique_ptr<Bilo> Linked(int major, int minor, int patch)
    {
        auto bilo = MakeModel<Bilo>(ModelCode, major, minor, patch);
        // Repeater mode 2 with output 2 of device 0x0078 = 120; unlike in the books, the ID here
        // is stored high byte first.
        Put(*bilo, Repeater, Hex("02"));
        Put(*bilo, Repeater + 0x08, Hex("00000002"));
        Put(*bilo, Repeater + 0x10, Hex("0078"));
        Put(*bilo, Repeater + 0x18, Ip(10));
        // Each output link holds the prefix 0100, the ID high byte first (0x79 = 121 for OUT1,
        // 0x78 = 120 for OUT2), the address, then the relay number.
        Put(*bilo, Out1 + 0x28, Hex("01000079") + Ip(11) + Hex("00000001"));
        Put(*bilo, Out2 + 0x28, Hex("01000078") + Ip(10) + Hex("00000002"));
        // Both books are zero-padded to full size, 32 panel entries of 8 bytes and 64 output
        // entries of 10, so every byte of them has known content.
        Put(*bilo, PanelBook, PanelEntry(120, 10) + PanelEntry(5, 5) + PanelEntry(120, 11) + PanelEntry(7, 7)
                                  + QByteArray(28 * 8, 0));
        Put(*bilo, OutputBook, OutputEntry(120, 10, 1) + OutputEntry(8, 8, 2) + OutputEntry(120, 10, 2)
                                   + OutputEntry(120, 11, 1) + OutputEntry(9, 9, 1) + QByteArray(59 * 10, 0));
        const QByteArray ip10 = Ip(10);
        const QByteArray ip11 = Ip(11);
        // One entry object is reused: Init points it at each entry's address in the model's own
        // image, so both actions are written into the model itself.
        ActionSettings_Entry entry;
        entry.Init(Action1, ACTION_ENTRY_SIZE, bilo->Get_EepromImagePointer());
        entry.Set_Action_TrigRemoteOutput(120, Ip(ip10), "Door", "Old gate", 2);
        entry.Init(Action2, ACTION_ENTRY_SIZE, bilo->Get_EepromImagePointer());
        entry.Set_Action_StartIntercomCall(121, Ip(ip11), "Flat");
        return bilo;
    }

    // The action entry at the address after the GENLIB rewrite that the module must apply to it.
    static QByteArray Rewritten(const QByteArray &image, uint32_t address,
                                const std::function<void(unsigned char *)> &rewrite)
    {
        // Works on a copy taken with mid, leaving the image unchanged; the caller puts the result
        // back with replace.
        QByteArray entry = image.mid(int(address), ACTION_ENTRY_SIZE);
        rewrite(reinterpret_cast<unsigned char *>(entry.data()));
        return entry;
    }

    // Each row names a change, the address and bytes it must produce, and optionally a reader with
    // the text it must return; rows that write with Put check that getters decode the stored
    // bytes.
    static std::vector<WriteCase<Bilo>> Writes()
    {
        using M = Bilo;
        // The model's own rows come first, followed by the MQTT rows built for the block at 0x8B0.
        // The port 8080 = 0x1F90 is stored high byte first, unlike the calling and ringing times
        // 0x012C = 300 and 0x001E = 30; an MQTT byte of 2 reads back as enabled, 1.
        return Joined<M>({
            { "cloud section", [](M &m) { m.Set_SiteID(0x11223344); }, 0x940, Hex("11223344"), nullptr, {} },
            { "network section", [](M &m) { m.Set_NetworkAdvancedSettings__TimeOut1Value(0x0102); }, 0xB08,
              Hex("0102"), nullptr, {} },
            { "HTTP server section", [](M &m) { m.Set_HttpServerSettings__ListenPort(8080); }, 0xB82, Hex("1f90"),
              [](M &m) { return m.Get_HttpServerSettings__ListenPort(); }, "8080" },
            { "ringtone repeater section", [](M &m) { m.Set_RingtoneRepeaterSettings__OutputId(0x01020304); },
              0xB48, Hex("01020304"), nullptr, {} },
            { "Lurvane section", [](M &m) { m.Set_LurvaneSettings__Clear_Outputs_AddressBook(); }, OutputBook,
              QByteArray(64 * 10, 0), nullptr, {} },
            { "OUT1", [](M &m) { m.Get_OutputSettings(0)->Set_OutputSettings__Mode(2); }, 0x504, Hex("02"), nullptr, {} },
            { "OUT2", [](M &m) { m.Get_OutputSettings(1)->Set_OutputSettings__Mode(5); }, 0x554, Hex("05"), nullptr, {} },
            { "IN1", [](M &m) { m.Get_InputSettings(0)->Set_InputSettings__Mode(3); }, 0x1200, Hex("03"), nullptr, {} },
            { "IN2", [](M &m) { m.Get_InputSettings(1)->Set_InputSettings__Mode(4); }, 0x1280, Hex("04"), nullptr, {} },
            { "action entry 1", [](M &m) { m.Get_ActionEntry(0)[0] = 0x42; }, Action1, Hex("42"), nullptr, {} },
            { "action entry 2", [](M &m) { m.Get_ActionEntry(1)[511] = 0x43; }, Action2 + 511, Hex("43"), nullptr, {} },
            { "calling time little-endian", [](M &m) { Put(m, 0x458, Hex("2c01")); }, 0x458, Hex("2c01"),
              [](M &m) { return Number(m.Get_CallingMaxTime()); }, "300" },
            { "ringing time little-endian", [](M &m) { Put(m, 0x460, Hex("1e00")); }, 0x460, Hex("1e00"),
              [](M &m) { return Number(m.Get_RingingMaxTime()); }, "30" },
            { "MQTT enabled when not 0", [](M &m) { Put(m, 0x8B0, Hex("02")); }, 0x8B0, Hex("02"),
              [](M &m) { return Number(m.Get_MqttClientIsEnabled()); }, "1" },
        }, MqttWriteCases<M>(0x8B0));
    }

private slots:
    // Writes() is rebuilt on each call, so rows are found by index and the list must keep the same
    // order every time.
    void writes_data() { AddRows(Writes()); }
    void writes()
    {
        QFETCH(int, index);
        CheckRow(Writes(), index, ModelCode);
    }

    void copiesKeepTheirOwnImage()
    {
        // The setter writes one value into four sections and the reader prints them; an empty
        // fault text from CopyFaults is the pass condition.
        const QString faults = CopyFaults<Bilo>(
            ModelCode,
            [](Bilo &m, uint8_t value) {
                m.Set_HttpServerSettings__ListenPort(value);
                m.Get_InputSettings(0)->Set_InputSettings__Mode(value);
                m.Get_OutputSettings(0)->Set_OutputSettings__Mode(value);
                m.Get_ActionEntry(1)[0] = value;
            },
            [](Bilo &m) {
                return QString("%1 %2 %3 %4")
                    .arg(m.Get_HttpServerSettings__ListenPort())
                    .arg(m.Get_InputSettings(0)->Get_InputSettings__Mode())
                    .arg(m.Get_OutputSettings(0)->Get_OutputSettings__Mode())
                    .arg(m.Get_ActionEntry(1)[0]);
            });
        QCOMPARE(faults, QString());
    }

    // Every object frees the sections it took; the sanitizer build reports any that stay.
    void manyObjects()
    {
        // Out2 + 4 is OUT2's mode byte, as in the write rows, so reading it back raw shows that
        // each new object's section writes into that object's image.
        for (int i = 0; i < 200; ++i) {
            auto bilo = std::make_unique<Bilo>();
            bilo->Get_OutputSettings(1)->Set_OutputSettings__Mode(uint8_t(i));
            QCOMPARE(int(bilo->Get_ByteOnEEPROM(Out2 + 4)), i);
        }
    }

    void lurvaneBookAtItsAddress()
    {
        auto bilo = MakeModel<Bilo>(ModelCode);
        // With the first 8 bytes cleared, the new element is expected in slot 0 as ID 0x1234 low
        // byte first, then the address.
        Put(*bilo, PanelBook, QByteArray(8, 0));
        const QByteArray ip = Ip(20);
        QCOMPARE(WriteFaults(*bilo, [&] { bilo->Set_LurvaneSettings__Put_ElementInOutdoorPanels_AddressBook(0x1234, Ip(ip)); },
                             PanelBook, Hex("3412") + ip),
                 QString());
    }

    void mqttBrokerUnreachable_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("broker");
        QTest::addColumn<int>("gatewayByte");
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("client disabled") << false << "10.0.0.5" << 0 << false;
        QTest::newRow("same subnet") << true << "192.168.1.40" << 0 << false;
        QTest::newRow("other subnet, gateway enabled") << true << "10.0.0.5" << 1 << false;
        QTest::newRow("other subnet, no gateway") << true << "10.0.0.5" << 0 << true;
        QTest::newRow("other subnet, gateway byte 2") << true << "10.0.0.5" << 2 << true;
    }

    void mqttBrokerUnreachable()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, broker);
        QFETCH(int, gatewayByte);
        QFETCH(bool, unreachable);
        auto bilo = MakeModel<Bilo>(ModelCode);
        bilo->Set_BaseSettings__IpAddress_Str("192.168.1.50");
        bilo->Set_BaseSettings__SubnetMask_Str("255.255.255.0");
        Put(*bilo, 0x164, Hex("c0a80101"));
        Put(*bilo, 0x168, QByteArray(1, char(gatewayByte)));
        bilo->Set_MqttClientIsEnabled(enabled);
        bilo->Set_MqttBrokerIp(broker);
        QCOMPARE(bilo->Check_IpParametersAreValid(), unreachable);
    }

    void removeReferences_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("actions");
        // Firmware 1.2.0 is where the action entries start being edited; 1.1.9 is still below it.
        QTest::newRow("firmware 1.1.9 keeps the actions") << 1 << 1 << 9 << false;
        QTest::newRow("firmware 1.2.0 clears them") << 1 << 2 << 0 << true;
        QTest::newRow("firmware 2.0.0 clears them") << 2 << 0 << 0 << true;
    }

    void removeReferences()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, actions);
        auto bilo = Linked(major, minor, patch);
        QByteArray expected = Image(*bilo);
        // The disabled repeater has mode 3, output 1 and a zeroed ID and address.
        expected.replace(Repeater, 1, Hex("03"));
        expected.replace(Repeater + 0x08, 4, Hex("00000001"));
        expected.replace(Repeater + 0x10, 2, Hex("0000"));
        expected.replace(Repeater + 0x18, 4, Hex("00000000"));
        // OUT2's 12-byte link to 120 becomes zeros ending in relay 1; OUT1, which links 121, stays
        // as it was.
        expected.replace(Out2 + 0x28, 12, Hex("000000000000000000000001"));
        // Removal matches by ID alone: both 120 panel entries go, including the one at .11, and
        // the remaining entries move up with zeros after them. In the output book 3 of 5 entries
        // go, leaving 8 and 9 followed by three zero entries.
        expected.replace(PanelBook, 4 * 8, PanelEntry(5, 5) + PanelEntry(7, 7) + QByteArray(2 * 8, 0));
        expected.replace(OutputBook, 5 * 10, OutputEntry(8, 8, 2) + OutputEntry(9, 9, 1) + QByteArray(3 * 10, 0));
        if (actions) {
            // Only action entry 1 references 120; entry 2, which calls 121, keeps its bytes.
            expected.replace(Action1, ACTION_ENTRY_SIZE, Rewritten(expected, Action1, [](unsigned char *entry) {
                                 QVERIFY(GENLIB__ClearActionEntryReferencingDevice(120, entry));
                             }));
        }
        bilo->Remove_RemoteDeviceReferences(120);
        QCOMPARE(Differences(Image(*bilo), expected), QString());
    }

    void replaceReferences_data() { removeReferences_data(); }

    void replaceReferences()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, actions);
        auto bilo = Linked(major, minor, patch);
        const QByteArray ip10 = Ip(10);
        const QByteArray ip30 = Ip(30);
        QByteArray expected = Image(*bilo);
        // Replacement matches ID and address: the repeater and OUT2 (120 at .10) get 0x82 = 130 at
        // .30, while entries for 120 at .11 keep their values.
        expected.replace(Repeater + 0x10, 2, Hex("0082"));
        expected.replace(Repeater + 0x18, 4, ip30);
        // Only OUT2's ID and address change; its 0100 prefix at 0x28 and its relay number stay.
        expected.replace(Out2 + 0x2A, 6, Hex("0082") + ip30);
        expected.replace(PanelBook, 8, PanelEntry(130, 30));
        expected.replace(OutputBook, 10, OutputEntry(130, 30, 1));
        // Output entries 0 and 2 match 120 at .10 and keep their own output numbers 1 and 2; entry
        // 3, at .11, stays.
        expected.replace(OutputBook + 20, 10, OutputEntry(130, 30, 2));
        if (actions) {
            expected.replace(Action1, ACTION_ENTRY_SIZE, Rewritten(expected, Action1, [&](unsigned char *entry) {
                                 QVERIFY(GENLIB__ReplaceDeviceInActionEntry(120, Ip(ip10), "Door", 130, Ip(ip30),
                                                                            "Porta", entry));
                             }));
        }
        QVERIFY(bilo->Replace_RemoteDeviceReferences(120, Ip(ip10), "Door", 130, Ip(ip30), "Porta"));
        QCOMPARE(Differences(Image(*bilo), expected), QString());
    }

    // The action entries match the old description too: with another one they stay.
    void replaceWithAnotherOldDescription()
    {
        auto bilo = Linked(1, 2, 0);
        const QByteArray ip10 = Ip(10);
        const QByteArray action = Image(*bilo).mid(Action1, ACTION_ENTRY_SIZE);
        // The call still returns true, while the action entry, which stored the description
        // "Door", keeps every byte.
        QVERIFY(bilo->Replace_RemoteDeviceReferences(120, Ip(ip10), "Gate", 130, Ip(Ip(30)), "Porta"));
        QCOMPARE(Image(*bilo).mid(Action1, ACTION_ENTRY_SIZE), action);
    }

    // Descriptions are not compared here: equal ID and address touch nothing.
    void replaceWithTheSameIdAndAddress()
    {
        auto bilo = Linked(1, 2, 0);
        const QByteArray before = Image(*bilo);
        const QByteArray ip10 = Ip(10);
        QVERIFY(!bilo->Replace_RemoteDeviceReferences(120, Ip(ip10), "Door", 120, Ip(ip10), "Porta"));
        QCOMPARE(Differences(Image(*bilo), before), QString());
    }

    void replaceRelayNamesInActions_data() { removeReferences_data(); }

    void replaceRelayNamesInActions()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, actions);
        auto bilo = Linked(major, minor, patch);
        const QByteArray ip10 = Ip(10);
        QByteArray expected = Image(*bilo);
        if (actions) {
            expected.replace(Action1, ACTION_ENTRY_SIZE, Rewritten(expected, Action1, [&](unsigned char *entry) {
                                 QVERIFY(GENLIB__ReplaceDeviceNameInActionEntry(120, Ip(ip10), "Door", "Lock",
                                                                                "New gate", entry));
                             }));
        }
        // The result equals the actions flag; calling again with the same names returns false on
        // every firmware.
        QCOMPARE(bilo->Replace_RemoteDeviceReferences_InActions(120, Ip(ip10), "Door", "Lock", "New gate"), actions);
        QCOMPARE(Differences(Image(*bilo), expected), QString());
        QVERIFY(!bilo->Replace_RemoteDeviceReferences_InActions(120, Ip(ip10), "Door", "Lock", "New gate"));
    }

    // A description in the devices' code page matches the entry that holds the same bytes.
    void codePageDescription()
    {
        auto bilo = Linked(1, 2, 0);
        const QByteArray ip10 = Ip(10);
        ActionSettings_Entry entry;
        entry.Init(Action1, ACTION_ENTRY_SIZE, bilo->Get_EepromImagePointer());
        // The description is stored from a QString with an accented e and the euro sign, while the
        // call passes the same text as single code-page bytes; a match moves the entry to device
        // 130.
        entry.Set_Action_TrigRemoteOutput(120, Ip(ip10), QString::fromUtf8("Caf\u00e9 \u20ac"), "Gate", 2);
        QVERIFY(bilo->Replace_RemoteDeviceReferences(120, Ip(ip10), "Caf\xe9 \x80", 130, Ip(Ip(30)), "Porta"));
        // Reading through the entry object sees the model's bytes, because Init pointed it into
        // the image.
        QCOMPARE(int(entry.Get_Params_TrigRemoteOutput()->RemoteDeviceId), 130);
    }

    void actionEntryIndexOutOfRange()
    {
        Bilo bilo;
        // Index 2 is past the two action entries, so the getter logs this exact debug line and
        // returns nullptr; ignoreMessage fails the test if the line differs or never comes.
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN Eeprom_IO_Module_Bilo::Get_ActionEntry 2");
        QVERIFY(bilo.Get_ActionEntry(2) == nullptr);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestModelsBilo)
#include "tst_models_bilo.moc"
