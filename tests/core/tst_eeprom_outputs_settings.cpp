/*
 * Tests the two-relay outputs section at BASE in an EepromTestImage that init replaces before each
 * test function and data row. Field rows set one value, check its big-endian bytes at its offset,
 * then read it back. Further tests check that only a stored 1 counts as remotized, that names are
 * cut to 31 windows-1252 bytes plus a terminator, and that stored name bytes survive a read and a
 * write-back unchanged. Relay 1's name lies at 0xD0 and relay 2's at 0x100, and the name tests
 * exercise both.
 */
#include <QtTest>
#include "eeprom__section_outputs_settings.h"
#include "eeprom_test_image.h"
#include "TestRegistry.h"

using Outputs = eeprom__section_outputs_settings;

class TestEepromOutputsSettings : public QObject
{
    Q_OBJECT

    static constexpr uint32_t BASE = 0x1600;

    EepromTestImage image;

    Outputs section() { return Outputs(image.data(), image.size(), BASE); }

    // Relay 1 and relay 2 fields interleave at uneven offsets: IDs at 0x02 and 0x0A, addresses at
    // 0x04 and 0x0C, one-byte relay ids at 0x08 and 0x10. Relay 1's closing time sits at the odd
    // offset 0x51, stored as 01 02 for 0x0102 = 258. Relay 2 mode 7 is stored as given, and the
    // call closing time 60 is 00 3c at 0xC0.
    static const std::vector<FieldCase<Outputs>> &cases()
    {
        static const std::vector<FieldCase<Outputs>> cases = {
            {"relay 1 remotized", [](Outputs &s) { s.Set_OutputsSettings__Relay1_IsRemotized(true); }, 0x00,
             QByteArray::fromHex("01"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__Relay1_IsRemotized()); }, "1"},
            {"relay 2 not remotized", [](Outputs &s) { s.Set_OutputsSettings__Relay2_IsRemotized(false); }, 0x01,
             QByteArray::fromHex("00"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__Relay2_IsRemotized()); }, "0"},
            {"relay 1 remote ID", [](Outputs &s) { s.Set_OutputsSettings__Relay1_RemoteDeviceToTrigId(0x1234); }, 0x02,
             QByteArray::fromHex("1234"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__Relay1_RemoteDeviceToTrigId()); }, "4660"},
            {"relay 2 remote ID", [](Outputs &s) { s.Set_OutputsSettings__Relay2_RemoteDeviceToTrigId(0xFEDC); }, 0x0A,
             QByteArray::fromHex("fedc"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__Relay2_RemoteDeviceToTrigId()); }, "65244"},
            {"relay 1 remote address",
             [](Outputs &s) { const unsigned char ip[4] = {192, 168, 1, 10}; s.Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp(ip); },
             0x04, QByteArray::fromHex("c0a8010a"),
             [](Outputs &s) { return s.Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp_Str(); }, "192.168.1.10"},
            {"relay 2 remote address",
             [](Outputs &s) { const unsigned char ip[4] = {10, 0, 0, 254}; s.Set_OutputsSettings__Relay2_RemoteDeviceToTrigIp(ip); },
             0x0C, QByteArray::fromHex("0a0000fe"),
             [](Outputs &s) {
                 unsigned char ip[4] = {};
                 s.Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp(ip);
                 return QString(QByteArray(reinterpret_cast<char *>(ip), 4).toHex());
             }, "0a0000fe"},
            {"relay 1 remote relay", [](Outputs &s) { s.Set_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId(2); }, 0x08,
             QByteArray::fromHex("02"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId()); }, "2"},
            {"relay 2 remote relay", [](Outputs &s) { s.Set_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId(3); }, 0x10,
             QByteArray::fromHex("03"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId()); }, "3"},
            {"relay 1 pulses", [](Outputs &s) { s.Set_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses(5); }, 0x12,
             QByteArray::fromHex("05"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses()); }, "5"},
            {"relay 2 pulses", [](Outputs &s) { s.Set_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses(9); }, 0x13,
             QByteArray::fromHex("09"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses()); }, "9"},
            {"relay 1 closing time at odd address", [](Outputs &s) { s.Set_OutputsSettings__Relay1_ClosingTime(0x0102); }, 0x51,
             QByteArray::fromHex("0102"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__Relay1_ClosingTime()); }, "258"},
            {"relay 2 closing time", [](Outputs &s) { s.Set_OutputsSettings__Relay2_ClosingTime(3000); }, 0x60,
             QByteArray::fromHex("0bb8"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__Relay2_ClosingTime()); }, "3000"},
            {"relay 1 mode latch", [](Outputs &s) { s.Set_OutputsSettings__Relay1_Mode(1); }, 0x62,
             QByteArray::fromHex("01"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__Relay1_Mode()); }, "1"},
            {"relay 2 mode out of range kept", [](Outputs &s) { s.Set_OutputsSettings__Relay2_Mode(7); }, 0x63,
             QByteArray::fromHex("07"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__Relay2_Mode()); }, "7"},
            {"call closing time", [](Outputs &s) { s.Set_OutputsSettings__CloseCallingAfterRelayActivationTime(60); }, 0xC0,
             QByteArray::fromHex("003c"), [](Outputs &s) { return QString::number(s.Get_OutputsSettings__CloseCallingAfterRelayActivationTime()); }, "60"},
            {"relay 1 name", [](Outputs &s) { s.Set_OutputsSettings__Relay1_Name("Gate"); }, 0xD0, storedText("Gate"),
             [](Outputs &s) { return s.Get_OutputsSettings__Relay1_Name(); }, "Gate"},
            {"relay 2 name", [](Outputs &s) { s.Set_OutputsSettings__Relay2_Name("Door"); }, 0x100, storedText("Door"),
             [](Outputs &s) { return s.Get_OutputsSettings__Relay2_Name(); }, "Door"},
        };
        return cases;
    }

private slots:
    // A fresh image before every test function and data row, so names written by one row are gone
    // in the next.
    void init() { image = EepromTestImage(); }

    void fields_data() { addFieldRows(cases()); }
    void fields() { checkFetchedFieldRow(cases(), BASE, 16); }

    // Byte 2 reads as false for both relays: the flag is true only for exactly 1.
    void remotizedReadsAsEqualToOne_data()
    {
        QTest::addColumn<char>("stored");
        QTest::addColumn<bool>("remotized");
        QTest::newRow("0") << char(0) << false;
        QTest::newRow("1") << char(1) << true;
        QTest::newRow("2") << char(2) << false;
    }
    void remotizedReadsAsEqualToOne()
    {
        QFETCH(char, stored);
        QFETCH(bool, remotized);
        // Each relay's own flag byte, at 0x00 and 0x01, gets the same stored value and the same
        // expected result.
        QCOMPARE(flagReadFromByte(BASE, 0x00, uint8_t(stored), &Outputs::Get_OutputsSettings__Relay1_IsRemotized), remotized);
        QCOMPARE(flagReadFromByte(BASE, 0x01, uint8_t(stored), &Outputs::Get_OutputsSettings__Relay2_IsRemotized), remotized);
    }

    // Longer names keep their first 31 characters; the 40-character row keeps 0123456789 repeated,
    // ending at the 31st character, 0. Text is stored as windows-1252, so é becomes E9 and €
    // becomes 80.
    void nameIsCutTo31Characters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("empty") << QString() << storedText("");
        QTest::newRow("31 characters") << QString(31, 'a') << QByteArray(31, 'a') + '\0';
        QTest::newRow("32 characters") << QString(32, 'b') << QByteArray(31, 'b') + '\0';
        QTest::newRow("40 characters") << QString("0123456789").repeated(4)
                                       << storedText("0123456789012345678901234567890");
        QTest::newRow("200 characters") << QString(200, 'c') << QByteArray(31, 'c') + '\0';
        QTest::newRow("windows-1252") << QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC") << storedText("Caf\xE9 \x80");
    }
    void nameIsCutTo31Characters()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        Outputs relays = section();
        // Both setters get the same name and must produce the same bytes at their own offset. The
        // reads must then agree, and their length is capped at 31.
        QCOMPARE(image.writeChanges([&] { relays.Set_OutputsSettings__Relay1_Name(name); }, BASE + 0xD0, stored), QString());
        QCOMPARE(image.writeChanges([&] { relays.Set_OutputsSettings__Relay2_Name(name); }, BASE + 0x100, stored), QString());
        QCOMPARE(relays.Get_OutputsSettings__Relay1_Name(), relays.Get_OutputsSettings__Relay2_Name());
        QCOMPARE(relays.Get_OutputsSettings__Relay1_Name().size(), qMin(name.size(), 31));
    }

    // The 48 unterminated 'x' fill all of 0xD0 up to 0x100 and read as ERROR_RELAY_NAME. In the
    // code page rows, 0x92 is a right single quote, 0x8A is Š and 0x99 is ™. 31 euro bytes read as
    // 31 characters while 32 fail, so the limit counts stored bytes, one per character.
    void storedName_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << storedText("") << QString();
        QTest::newRow("31 characters") << QByteArray(31, 'x') + '\0' << QString(31, 'x');
        QTest::newRow("32 characters") << QByteArray(32, 'x') + '\0' << QString("ERROR_RELAY_NAME");
        QTest::newRow("40 characters") << QByteArray(40, 'x') + '\0' << QString("ERROR_RELAY_NAME");
        QTest::newRow("unterminated field") << QByteArray(48, 'x') << QString("ERROR_RELAY_NAME");
        QTest::newRow("latin-1 bytes") << storedText("\xE9t\xE9") << QString::fromUtf8("\xC3\xA9t\xC3\xA9");
        QTest::newRow("euro") << QByteArray::fromHex("50 6f 72 74 61 20 80 32 00") << QString::fromUtf8("Porta \u20AC2");
        QTest::newRow("dash, quote, S caron, trade mark")
            << storedText("\x97\x92\x8A\x99") << QString::fromUtf8("\u2014\u2019\u0160\u2122");
        QTest::newRow("31 code page bytes") << QByteArray(31, '\x80') + '\0' << QString(31, QChar(0x20AC));
        QTest::newRow("32 code page bytes") << QByteArray(32, '\x80') + '\0' << QString("ERROR_RELAY_NAME");
    }
    // Read as typed, copied raw byte for byte, and written back unchanged when it was readable.
    void storedName()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, name);
        image.put(BASE + 0xD0, stored);
        image.put(BASE + 0x100, stored);
        QCOMPARE(section().Get_OutputsSettings__Relay1_Name(), name);
        QCOMPARE(section().Get_OutputsSettings__Relay2_Name(), name);

        const QByteArray expectedRaw = rawNameCopy(stored);
        // 33 bytes pre-filled with 0x5A so any byte the raw getter does not write stays visible.
        // Only the expectedRaw.size() prefix is compared. The buffer is refilled before the relay
        // 2 copy, so relay 1's bytes cannot pass for it.
        unsigned char raw[33];
        memset(raw, 0x5A, sizeof raw);
        section().Get_OutputsSettings__Relay1_Name_Raw(raw);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(raw), expectedRaw.size()).toHex(' '), expectedRaw.toHex(' '));
        memset(raw, 0x5A, sizeof raw);
        section().Get_OutputsSettings__Relay2_Name_Raw(raw);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(raw), expectedRaw.size()).toHex(' '), expectedRaw.toHex(' '));

        // An error name is not the stored text, so writing it back could not reproduce the bytes;
        // only readable names take the write-back check.
        if (name == "ERROR_RELAY_NAME")
            return;
        Outputs relays = section();
        const QString read = relays.Get_OutputsSettings__Relay2_Name();
        // Writing the read text back to relay 2 must reproduce exactly the stored bytes at BASE +
        // 0x100, code page characters included.
        QCOMPARE(image.writeChanges([&] { relays.Set_OutputsSettings__Relay2_Name(read); }, BASE + 0x100, stored), QString());
    }

    // Every byte 0x01-0xFF, 31 to a name, reads as one character that writes back as that byte.
    void everyByteOfANameKeptThroughReadAndWrite_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // first steps 0x01, 0x20, 0x3F, … 0xF9. That gives eight rows of 31 bytes and a last row
        // of the 7 bytes 0xF9-0xFF, 255 bytes in all, each row followed by a terminator. 0x00 is
        // left out because it ends a name.
        for (int first = 0x01; first <= 0xFF; first += 31) {
            QByteArray bytes;
            for (int byte = first; byte < first + 31 && byte <= 0xFF; ++byte)
                bytes.append(char(byte));
            QTest::addRow("0x%02x to 0x%02x", first, first + bytes.size() - 1) << bytes + '\0';
        }
    }
    void everyByteOfANameKeptThroughReadAndWrite()
    {
        // The name is read from relay 2 and written to relay 1, so one row checks both decoding
        // and encoding. The size comparison requires exactly one character per stored byte.
        QFETCH(QByteArray, stored);
        image.put(BASE + 0x100, stored);
        Outputs relays = section();
        const QString name = relays.Get_OutputsSettings__Relay2_Name();
        QCOMPARE(name.size(), stored.size() - 1);
        QCOMPARE(image.writeChanges([&] { relays.Set_OutputsSettings__Relay1_Name(name); }, BASE + 0xD0, stored),
                 QString());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromOutputsSettings)
#include "tst_eeprom_outputs_settings.moc"
