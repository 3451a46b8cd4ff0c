/*
 * Checks the encoder for 512-byte action entries. Each Set_Action_* call is run on an entry that
 * views a slice of a caller's buffer, and the whole slice is compared with a hand-built
 * expectation. The Get_Params_* pointers are checked to read back what the setters wrote. Text
 * fields are checked for truncation, zero termination and Windows-1252 conversion. Other tests
 * check that two views of the same bytes agree and that Copy_From writes only its own slice.
 */
#include <QtTest>

#include "ActionSettings_Entry.h"

#include <functional>
#include "TestRegistry.h"

using ActionEncoder = std::function<void(ActionSettings_Entry &)>;
Q_DECLARE_METATYPE(ActionEncoder)

// Builds an expected 512-byte entry field by field, little-endian, independent of the codec's records.
class ExpectedEntry
{
public:
    // The buffer starts as all zeros, so any byte a row doesn't name is expected to be zero; this
    // is how the tests catch encoders that leave old contents behind.
    explicit ExpectedEntry(quint16 kind) : m_bytes(512, '\0') { u16(0, kind); }
    ExpectedEntry &u8(int offset, quint8 value) { m_bytes[offset] = char(value); return *this; }
    // Low byte first: u16(268, 1002) puts 0xEA at 268 and 0x03 at 269, since 1002 is 0x03EA.
    ExpectedEntry &u16(int offset, quint16 value) { return u8(offset, value & 0xFF).u8(offset + 1, value >> 8); }
    // Built from two u16 calls, so u32(4, 0x01020304) gives bytes 04 03 02 01 at offsets 4 to 7.
    ExpectedEntry &u32(int offset, quint32 value) { return u16(offset, value & 0xFFFF).u16(offset + 2, value >> 16); }
    // Replacing a run with one of the same length overwrites in place, so the size stays 512. A
    // string literal converts without its terminating zero, and the zero after the text comes from
    // the zero fill.
    ExpectedEntry &bytes(int offset, const QByteArray &value) { m_bytes.replace(offset, value.size(), value); return *this; }
    // Lets a chain of calls be wrapped in QByteArray(...) directly inside a data row.
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The setters take a pointer to four address bytes; two different addresses let a test tell which
// field received which address.
static const unsigned char actionTest_Ip[4] = {192, 168, 1, 50};
static const unsigned char actionTest_Ip2[4] = {10, 0, 0, 7};
// The expected side spells the addresses as literal byte strings with an explicit length of 4,
// which keeps the embedded zero bytes that a plain C-string constructor would stop at.
static const QByteArray actionTest_IpBytes("\xC0\xA8\x01\x32", 4);
static const QByteArray actionTest_Ip2Bytes("\x0A\x00\x00\x07", 4);

class TestActionSettingsEntry : public QObject
{
    Q_OBJECT
private slots:
    // One row per kind; the number in each row name is the kind expected in bytes 0 and 1.
    void encodesEveryKind_data()
    {
        QTest::addColumn<ActionEncoder>("encode");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("1 disabled") << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_Disabled(); })
                                    << QByteArray(ExpectedEntry(1));
        QTest::newRow("2 local output")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_TrigLocalOutput(0x01020304); })
            << QByteArray(ExpectedEntry(2).u32(4, 0x01020304));
        // The device id goes at 2, the output id as 32 bits at 4, the address at 8, the
        // description at 12 and the name at 140. 1002 is expected at 268 although no port is
        // passed to the setter.
        QTest::newRow("3 remote output")
            << ActionEncoder([](ActionSettings_Entry &e) {
                   e.Set_Action_TrigRemoteOutput(0x1234, actionTest_Ip, "Gate panel", "Relay 2", 2);
               })
            << QByteArray(ExpectedEntry(3).u16(2, 0x1234).u32(4, 2).bytes(8, actionTest_IpBytes)
                              .bytes(12, "Gate panel").bytes(140, "Relay 2").u16(268, 1002));
        QTest::newRow("4 door panel output")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_TrigCurrentDoorPanelOutput(2); })
            << QByteArray(ExpectedEntry(4).u32(4, 2));
        // The id goes at 2, the address at 4 and the description at 8, with 1002 again expected at
        // 136 without being passed.
        QTest::newRow("5 camera recall")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_StartCameraRecall(301, actionTest_Ip, "Front"); })
            << QByteArray(ExpectedEntry(5).u16(2, 301).bytes(4, actionTest_IpBytes).bytes(8, "Front").u16(136, 1002));
        QTest::newRow("6 intercom call")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_StartIntercomCall(7, actionTest_Ip, "Flat 7"); })
            << QByteArray(ExpectedEntry(6).u16(2, 7).bytes(4, actionTest_IpBytes).bytes(8, "Flat 7").u16(136, 1002));
        // Both SIP rows expect byte 258 to be 1 although no argument carries it; byte 259 follows
        // the video flag. The read-back test shows these as ClientToUseId and EnableVideo.
        QTest::newRow("7 sip call with video")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_StartSipCall("1001", "Porter", true); })
            << QByteArray(ExpectedEntry(7).bytes(2, "1001").bytes(130, "Porter").u8(258, 1).u8(259, 1));
        // An empty description leaves its field at 130 all zero, and a false video flag leaves
        // byte 259 zero.
        QTest::newRow("7 sip call without video")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_StartSipCall("1001", "", false); })
            << QByteArray(ExpectedEntry(7).bytes(2, "1001").u8(258, 1));
        // The expected bytes hold only kind 8, so the value 0x55 passed to the setter appears
        // nowhere in the entry.
        QTest::newRow("8 privacy")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_EnableOrDisablePrivacy(0x55); })
            << QByteArray(ExpectedEntry(8));
        QTest::newRow("9 dtmf")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_SendDtmf("*12#", "Open"); })
            << QByteArray(ExpectedEntry(9).bytes(2, "*12#").bytes(130, "Open"));
        QTest::newRow("10 accept")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_AcceptIncomingCallOrCloseConversation(); })
            << QByteArray(ExpectedEntry(10));
        QTest::newRow("11 reject")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_RejectIncomingCallOrCloseConversation(); })
            << QByteArray(ExpectedEntry(11));
        // The logger flags are true, false, false, true. Only bytes 132 and 135 are set, with
        // ports at 136 and 142 and addresses at 144 and 156. The ports 5000 and 5001 and the
        // addresses of the disabled second and third loggers are expected to stay zero.
        QTest::newRow("12 message, loggers 1 and 4")
            << ActionEncoder([](ActionSettings_Entry &e) {
                   e.Set_Action_SendMessage("Door open", true, 4001, actionTest_Ip, false, 5000, actionTest_Ip,
                                            false, 5001, actionTest_Ip2, true, 0xABCD, actionTest_Ip2);
               })
            << QByteArray(ExpectedEntry(12).bytes(4, "Door open").u8(132, 1).u8(135, 1).u16(136, 4001)
                              .u16(142, 0xABCD).bytes(144, actionTest_IpBytes).bytes(156, actionTest_Ip2Bytes));
        QTest::newRow("13 apartment by number")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_CallAptId("12A"); })
            << QByteArray(ExpectedEntry(13).bytes(4, "12A"));
        QTest::newRow("14 apartment by index")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_CallAptIdx(41); })
            << QByteArray(ExpectedEntry(14).u16(2, 41));
        // The address goes at 2, the port at 6 and the description at 8. Byte 136 is set to 1 with
        // no argument carrying it, and byte 137 follows the video flag.
        QTest::newRow("15 sip direct call")
            << ActionEncoder([](ActionSettings_Entry &e) {
                   e.Set_Action_StartSipDirectCall(actionTest_Ip, 5060, "Lobby", true);
               })
            << QByteArray(ExpectedEntry(15).bytes(2, actionTest_IpBytes).u16(6, 5060).bytes(8, "Lobby")
                              .u8(136, 1).u8(137, 1));
        // Writes only the kind, even a value like 0x0203 that no other row uses; this checks both
        // kind bytes, 03 at 0 and 02 at 1.
        QTest::newRow("type only")
            << ActionEncoder([](ActionSettings_Entry &e) { e.Set_Action_TypeOnly(0x0203); })
            << QByteArray(ExpectedEntry(0x0203));
    }
    // Every encoder rewrites all 512 bytes over an entry full of old contents, inside a larger buffer.
    void encodesEveryKind()
    {
        QFETCH(ActionEncoder, encode);
        QFETCH(QByteArray, expected);
        // Eight 0xEE guard bytes sit on each side of the entry at offset 8, so a write outside the
        // slice shows up. The 0xEE fill inside the slice means each byte expected to be zero must
        // be cleared by the encoder.
        QByteArray buffer(8 + 512 + 8, '\xEE');
        ActionSettings_Entry entry;
        entry.Init(8, 512, reinterpret_cast<unsigned char *>(buffer.data()));
        encode(entry);
        // The comparison is made on hex strings so a failure prints the differing bytes in
        // readable form.
        QCOMPARE(buffer.mid(8, 512).toHex(), expected.toHex());
        QCOMPARE(buffer.left(8), QByteArray(8, '\xEE'));
        QCOMPARE(buffer.right(8), QByteArray(8, '\xEE'));
        // The kind read back must equal the little-endian value of expected bytes 0 and 1, for
        // example 0x0203 for the type-only row.
        QCOMPARE(int(entry.Get_ActionType()), int(quint8(expected.at(0)) | quint8(expected.at(1)) << 8));
    }

    // One buffer is reused throughout: each setter overwrites the previous kind, and each getter
    // returns a typed pointer into the same bytes, so field names are checked against the offsets
    // the encoder used.
    void readsBackThroughParameterRecords()
    {
        QByteArray buffer(512, '\0');
        ActionSettings_Entry entry;
        entry.Init(0, 512, reinterpret_cast<unsigned char *>(buffer.data()));

        entry.Set_Action_TrigLocalOutput(3);
        QCOMPARE(entry.Get_Params_TrigLocalOutput()->OutputId, 3u);
        entry.Set_Action_TrigCurrentDoorPanelOutput(2);
        QCOMPARE(entry.Get_Params_TrigCurrentDoorPanelOutput()->OutputId, 2u);

        entry.Set_Action_TrigRemoteOutput(0x1234, actionTest_Ip, "Gate panel", "Relay 2", 2);
        const auto *remote = entry.Get_Params_TrigRemoteOutput();
        QCOMPARE(remote->TypeId, quint16(3));
        QCOMPARE(remote->RemoteDeviceId, quint16(0x1234));
        QCOMPARE(remote->OutputId, 2u);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(remote->RemoteDeviceIp), 4), actionTest_IpBytes);
        QCOMPARE(QByteArray(remote->RemoteDeviceDescription), QByteArray("Gate panel"));
        QCOMPARE(QByteArray(remote->OutputName), QByteArray("Relay 2"));
        QCOMPARE(remote->RemoteDeviceListenPort, quint16(1002));

        entry.Set_Action_StartCameraRecall(301, actionTest_Ip, "Front");
        QCOMPARE(entry.Get_Params_StartCameraRecall()->DoorPanelId, quint16(301));
        QCOMPARE(QByteArray(entry.Get_Params_StartCameraRecall()->DoorPanelDescription), QByteArray("Front"));
        QCOMPARE(entry.Get_Params_StartCameraRecall()->DoorPanelListenPort, quint16(1002));

        entry.Set_Action_StartIntercomCall(7, actionTest_Ip2, "Flat 7");
        QCOMPARE(entry.Get_Params_StartIntercomCall()->IntercomId, quint16(7));
        QCOMPARE(entry.Get_Params_StartIntercomCall()->IntercomIp[3], quint8(7));
        QCOMPARE(QByteArray(entry.Get_Params_StartIntercomCall()->IntercomDescription), QByteArray("Flat 7"));

        entry.Set_Action_StartSipCall("1001", "Porter", true);
        QCOMPARE(QByteArray(entry.Get_Params_StartSipCall()->IdToCall), QByteArray("1001"));
        QCOMPARE(QByteArray(entry.Get_Params_StartSipCall()->Description), QByteArray("Porter"));
        QCOMPARE(entry.Get_Params_StartSipCall()->ClientToUseId, quint8(1));
        QCOMPARE(entry.Get_Params_StartSipCall()->EnableVideo, quint8(1));

        entry.Set_Action_SendDtmf("*12#", "Open");
        QCOMPARE(QByteArray(entry.Get_Params_SendDtmf()->DtmfString), QByteArray("*12#"));
        QCOMPARE(QByteArray(entry.Get_Params_SendDtmf()->Description), QByteArray("Open"));

        // Only the second logger is enabled here, so its port and its address from actionTest_Ip2
        // must be stored, while the first logger's flag reads back as 0.
        entry.Set_Action_SendMessage("Hi", false, 1, actionTest_Ip, true, 4002, actionTest_Ip2, false, 1,
                                     actionTest_Ip, false, 1, actionTest_Ip);
        const auto *message = entry.Get_Params_SendMessage();
        QCOMPARE(QByteArray(message->MessageToSend), QByteArray("Hi"));
        QCOMPARE(message->TessalyLoggerSw2Enabled, quint8(1));
        QCOMPARE(message->TessalyLoggerSw2ListenPort, quint16(4002));
        QCOMPARE(message->TessalyLoggerSw2IpAddress[0], quint8(10));
        QCOMPARE(message->TessalyLoggerSw1Enabled, quint8(0));

        entry.Set_Action_CallAptId("12A");
        QCOMPARE(QByteArray(entry.Get_Params_CallAptId()->AptId), QByteArray("12A"));
        entry.Set_Action_CallAptIdx(41);
        QCOMPARE(entry.Get_Params_CallAptIdx()->AptIdx, quint16(41));

        entry.Set_Action_StartSipDirectCall(actionTest_Ip, 5080, "Lobby", false);
        const auto *direct = entry.Get_Params_StartSipDirectCall();
        QCOMPARE(direct->DirectIpAndPortToCall.IpAddress[0], quint8(192));
        QCOMPARE(direct->DirectIpAndPortToCall.Port, quint16(5080));
        QCOMPARE(QByteArray(direct->Description), QByteArray("Lobby"));
        QCOMPARE(direct->EnableVideo, quint8(0));

        // Kinds without parameters return a record pointer equal to the start of the entry itself.
        for (auto *typed : {entry.Get_Params_Disabled(), entry.Get_Params_EnableOrDisablePrivacy(),
                            entry.Get_Params_AcceptIncomingCallOrCloseConversation(),
                            entry.Get_Params_RejectIncomingCallOrCloseConversation()})
            QCOMPARE(reinterpret_cast<unsigned char *>(typed), entry.Get_EntryPointer());
    }

    // Remote output fills texts at 12 and 140 and the value at 268; switching to privacy must
    // clear all of them and leave an entry holding only kind 8.
    void changeOfKindLeavesNothingBehind()
    {
        QByteArray buffer(512, '\0');
        ActionSettings_Entry entry;
        entry.Init(0, 512, reinterpret_cast<unsigned char *>(buffer.data()));
        entry.Set_Action_TrigRemoteOutput(100, actionTest_Ip, "Panel", "Relay 1", 1);
        entry.Set_Action_EnableOrDisablePrivacy(0);
        QCOMPARE(buffer, QByteArray(ExpectedEntry(8)));
    }

    // Each row gives the offset of a 128-byte text field and the number of characters expected to
    // survive. The 130-character text is longer than every field. The DTMF, SIP-id and direct-call
    // fields keep 126 characters, while the remote-output, message, intercom and apartment fields
    // keep 127. The 127-character row shows that a text exactly that long is stored whole.
    void textLimits_data()
    {
        QTest::addColumn<ActionEncoder>("encode");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("storedLength");
        const QString longText(130, QLatin1Char('7'));
        QTest::newRow("dtmf string cut to 126") << ActionEncoder([longText](ActionSettings_Entry &e) {
            e.Set_Action_SendDtmf(longText, "");
        }) << 2 << 126;
        QTest::newRow("dtmf description cut to 126") << ActionEncoder([longText](ActionSettings_Entry &e) {
            e.Set_Action_SendDtmf("1", longText);
        }) << 130 << 126;
        QTest::newRow("sip id cut to 126") << ActionEncoder([longText](ActionSettings_Entry &e) {
            e.Set_Action_StartSipCall(longText, "", false);
        }) << 2 << 126;
        QTest::newRow("direct call description cut to 126") << ActionEncoder([longText](ActionSettings_Entry &e) {
            e.Set_Action_StartSipDirectCall(actionTest_Ip, 5060, longText, false);
        }) << 8 << 126;
        QTest::newRow("127 characters of a remote-output description") << ActionEncoder([](ActionSettings_Entry &e) {
            e.Set_Action_TrigRemoteOutput(1, actionTest_Ip, QString(127, 'd'), "", 1);
        }) << 12 << 127;
        QTest::newRow("overlong remote-output description stays in its field")
            << ActionEncoder([longText](ActionSettings_Entry &e) {
                   e.Set_Action_TrigRemoteOutput(1, actionTest_Ip, longText, "", 1);
               }) << 12 << 127;
        QTest::newRow("overlong output name stays in its field") << ActionEncoder([longText](ActionSettings_Entry &e) {
            e.Set_Action_TrigRemoteOutput(1, actionTest_Ip, "", longText, 1);
        }) << 140 << 127;
        QTest::newRow("overlong message stays in its field") << ActionEncoder([](ActionSettings_Entry &e) {
            e.Set_Action_SendMessage(QString(128, 'm'), false, 0, actionTest_Ip, false, 0, actionTest_Ip, false, 0,
                                     actionTest_Ip, false, 0, actionTest_Ip);
        }) << 4 << 127;
        QTest::newRow("overlong intercom description stays in its field")
            << ActionEncoder([longText](ActionSettings_Entry &e) {
                   e.Set_Action_StartIntercomCall(1, actionTest_Ip, longText);
               }) << 8 << 127;
        QTest::newRow("overlong apartment number stays in its field")
            << ActionEncoder([longText](ActionSettings_Entry &e) { e.Set_Action_CallAptId(longText); }) << 4 << 127;
    }
    // The text is followed by its terminating zero and nothing else is written behind it.
    void textLimits()
    {
        QFETCH(ActionEncoder, encode);
        QFETCH(int, offset);
        QFETCH(int, storedLength);
        QByteArray buffer(512, '\0');
        ActionSettings_Entry entry;
        entry.Init(0, 512, reinterpret_cast<unsigned char *>(buffer.data()));
        encode(entry);
        const QByteArray field = buffer.mid(offset, 128);
        // The first zero must fall at the stored length, for example at 126, so the terminator
        // always lies inside the 128-byte field.
        QCOMPARE(field.indexOf('\0'), storedLength);
        // Everything from the terminator to the end of the field must be zero; with 127 this is
        // just the last byte.
        QCOMPARE(field.mid(storedLength), QByteArray(128 - storedLength, '\0'));
    }

    // In Windows-1252, é becomes 0xE9 and € becomes 0x80, while the CJK character, which the code
    // page lacks, becomes '?'. Each character takes one byte.
    void textsUseWindows1252()
    {
        QByteArray buffer(512, '\0');
        ActionSettings_Entry entry;
        entry.Init(0, 512, reinterpret_cast<unsigned char *>(buffer.data()));
        entry.Set_Action_StartIntercomCall(1, actionTest_Ip, QString::fromUtf8("Caf\u00e9 \u20ac \u6f22"));
        QCOMPARE(QByteArray(entry.Get_Params_StartIntercomCall()->IntercomDescription), QByteArray("Caf\xE9 \x80 ?"));
    }

    // An entry that has never been encoded reads as kind 0, which none of the setters above
    // produces.
    void allZeroEntryHasNoKind()
    {
        QByteArray buffer(512, '\0');
        ActionSettings_Entry entry;
        entry.Init(0, 512, reinterpret_cast<unsigned char *>(buffer.data()));
        QCOMPARE(int(entry.Get_ActionType()), 0);
    }

    // An entry at offset 160 of a larger buffer and one at offset 0 of a pointer already advanced
    // by 160 must address the same bytes. A kind written through one is read through the other,
    // and its low byte, 14, lands at byte 160.
    void viewsOfTheFirstRowAgree()
    {
        QByteArray actionFile(160 + 1024 + 11, '\0');
        auto *data = reinterpret_cast<unsigned char *>(actionFile.data());
        ActionSettings_Entry fromFile;
        fromFile.Init(160, 512, data);
        ActionSettings_Entry fromEntry;
        fromEntry.Init(0, 512, data + 160);
        QCOMPARE(fromFile.Get_EntryPointer(), fromEntry.Get_EntryPointer());
        fromFile.Set_Action_CallAptIdx(3);
        QCOMPARE(int(fromEntry.Get_ActionType()), 14);
        QCOMPARE(quint8(actionFile.at(160)), quint8(14));
    }

    // Copy_From copies 512 bytes from a raw pointer into the slice at offset 44. The 0x77 guards,
    // 44 bytes before and 600 − 556 = 44 bytes after, must stay unchanged.
    void copyFrom()
    {
        QByteArray source(512, '\0');
        ActionSettings_Entry sourceEntry;
        sourceEntry.Init(0, 512, reinterpret_cast<unsigned char *>(source.data()));
        sourceEntry.Set_Action_StartSipCall("200", "Desk", true);
        QByteArray target(600, '\x77');
        ActionSettings_Entry targetEntry;
        targetEntry.Init(44, 512, reinterpret_cast<unsigned char *>(target.data()));
        targetEntry.Copy_From(reinterpret_cast<const unsigned char *>(source.constData()));
        QCOMPARE(target.mid(44, 512), source);
        QCOMPARE(target.left(44), QByteArray(44, '\x77'));
        QCOMPARE(target.mid(556), QByteArray(44, '\x77'));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestActionSettingsEntry)
#include "tst_actionsettings_entry.moc"
