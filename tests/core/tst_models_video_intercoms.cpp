/*
 * Runs table-driven write checks for three video-intercom model classes over their EEPROM images.
 * SharedWrites builds rows, each pairing a write with an address, the bytes expected there and an
 * optional getter with the text it must return. KeboWrites and MeskWrites append rows of their
 * own, and Kenu runs the shared rows alone. Each _data slot adds one row per case, and its test
 * slot rebuilds the same list to pick the fetched index, so every call must build the list in the
 * same order. Further slots check remote-device replacement, copies, and out-of-range privacy and
 * ZqDorr values.
 */
#include <QtTest>
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "model_copy_check.h"
#include "model_image_check.h"
#include "TestRegistry.h"

using namespace ModelImageCheck;

// The three video-intercom classes share their addresses: the shared rows run for each class.
class TestModelsVideoIntercoms : public QObject
{
    Q_OBJECT

public:
    // Model codes handed to MakeModel; the Mesk rows run on the Eeprom_Intercom class.
    static constexpr uint16_t KeboCode = 27;
    static constexpr uint16_t MeskCode = 17;
    static constexpr uint16_t KenuCode = 24;
    // Start addresses of the repeater, OUT1 and OUT2 sections that ReplaceFaults fills.
    static constexpr uint32_t Repeater = 0x3000;
    static constexpr uint32_t Out1 = 0x3500;
    static constexpr uint32_t Out2 = 0x3550;

    // Copies raw bytes into the image without going through a setter, so a row can test how a
    // getter reads bytes it did not write.
    static void Put(eeprom__base &model, uint32_t address, const QByteArray &bytes)
    {
        std::copy(bytes.begin(), bytes.end(), model.Get_EepromImagePointer() + address);
    }

    static QString Number(qint64 value) { return QString::number(value); }

    template <class M>
    static std::vector<WriteCase<M>> SharedWrites()
    {
        // Numbers other than the Kardel port are stored low byte first: 0x0102 becomes 02 01, 300
        // (0x012C) becomes 2c 01, and 0x00ABCDEF becomes ef cd ab 00. The privacy time is read
        // from three bytes, so 80 51 01 99 reads as 0x015180, which is 86400, and the 0x99 is
        // ignored. Index 16 writes 86400, index 2 writes 0x1518 (5400) and index 0 writes zeros.
        // 3600 and zero count as known, while 1000 does not. The port is big-endian, so 5000 is 13
        // 88.
        return {
            { "cloud section", [](M &m) { m.Set_SiteID(0x11223344); }, 0x2E50, Hex("11223344"),
              [](M &m) { return Number(m.Get_SiteID()); }, "287454020" },
            { "network section", [](M &m) { m.Set_NetworkAdvancedSettings__TimeOut1Value(0x0102); }, 0x2F08,
              Hex("0102"), nullptr, {} },
            { "ringtone repeater section", [](M &m) { m.Set_RingtoneRepeaterSettings__OutputId(0x01020304); },
              0x3008, Hex("01020304"), nullptr, {} },
            { "IN1", [](M &m) { m.Get_InputSettings(0)->Set_InputSettings__Mode(3); }, 0x3400, Hex("03"), nullptr, {} },
            { "IN2", [](M &m) { m.Get_InputSettings(1)->Set_InputSettings__Mode(4); }, 0x3450, Hex("04"), nullptr, {} },
            { "OUT1", [](M &m) { m.Get_OutputSettings(0)->Set_OutputSettings__Mode(2); }, 0x3504, Hex("02"),
              nullptr, {} },
            { "OUT2", [](M &m) { m.Get_OutputSettings(1)->Set_OutputSettings__Mode(5); }, 0x3554, Hex("05"),
              nullptr, {} },
            { "base settings", [](M &m) { m.Set_BaseSettings__DeviceID(0x0102); }, 0x120, Hex("0201"), nullptr, {} },
            { "calling time little-endian", [](M &m) { m.Set_CallingMaxTime(0x1234); }, 0x416, Hex("3412"),
              [](M &m) { return Number(m.Get_CallingMaxTime()); }, "4660" },
            { "ringing time little-endian", [](M &m) { m.Set_RingingMaxTime(300); }, 0x420, Hex("2c01"),
              [](M &m) { return Number(m.Get_RingingMaxTime()); }, "300" },
            { "privacy time in 4 bytes", [](M &m) { m.Set_PrivacyModeTime(0x00ABCDEF); }, 0x1D62, Hex("efcdab00"),
              [](M &m) { return Number(m.Get_PrivacyModeTime()); }, "11259375" },
            { "privacy time read from 3 bytes", [](M &m) { Put(m, 0x1D62, Hex("80510199")); }, 0x1D62,
              Hex("80510199"), [](M &m) { return Number(m.Get_PrivacyModeTime()); }, "86400" },
            { "privacy index 16", [](M &m) { m.Set_PrivacyModeTime_CmbIdx(16); }, 0x1D62, Hex("80510100"),
              [](M &m) { return Number(m.Get_PrivacyModeTime_CmbIdx()); }, "16" },
            { "privacy index 2", [](M &m) { m.Set_PrivacyModeTime_CmbIdx(2); }, 0x1D62, Hex("18150000"),
              [](M &m) { return Number(m.Get_PrivacyModeTime_CmbIdx()); }, "2" },
            { "privacy index 0, no limit", [](M &m) { m.Set_PrivacyModeTime_CmbIdx(0); }, 0x1D62, Hex("00000000"),
              [](M &m) { return Number(m.Get_PrivacyModeTime_CmbIdx()); }, "0" },
            { "privacy time of the table known", [](M &m) { Put(m, 0x1D62, Hex("100e0000")); }, 0x1D62,
              Hex("100e0000"), [](M &m) { return Number(m.Is_PrivacyModeTimeKnown()); }, "1" },
            { "no limit known", [](M &m) { Put(m, 0x1D62, Hex("00000000")); }, 0x1D62, Hex("00000000"),
              [](M &m) { return Number(m.Is_PrivacyModeTimeKnown()); }, "1" },
            { "privacy time outside the table unknown", [](M &m) { Put(m, 0x1D62, Hex("e8030000")); }, 0x1D62,
              Hex("e8030000"), [](M &m) { return Number(m.Is_PrivacyModeTimeKnown()); }, "0" },
            { "number of rings", [](M &m) { m.Set_NumberOfRings(7); }, 0x2DF0, Hex("07"),
              [](M &m) { return Number(m.Get_NumberOfRings()); }, "7" },
            { "ring melody", [](M &m) { m.Set_RingMelodyIndex(3); }, 0x2DF1, Hex("03"),
              [](M &m) { return Number(m.Get_RingMelodyIndex()); }, "3" },
            { "mute in camera recall", [](M &m) { m.Set_StartMuteAudioFromMeInCameraRecall(1); }, 0x2DF2, Hex("01"),
              [](M &m) { return Number(m.Get_StartMuteAudioFromMeInCameraRecall()); }, "1" },
            { "mute stored as 2 is off", [](M &m) { m.Set_StartMuteAudioFromMeInCameraRecall(2); }, 0x2DF2,
              Hex("02"), [](M &m) { return Number(m.Get_StartMuteAudioFromMeInCameraRecall()); }, "0" },
            { "language", [](M &m) { m.Set_DeviceLanguageIdx(4); }, 0x2DF4, Hex("04"),
              [](M &m) { return Number(m.Get_DeviceLanguageIdx()); }, "4" },
            { "UI style", [](M &m) { m.Set_UiStyle(2); }, 0x2DF6, Hex("02"),
              [](M &m) { return Number(m.Get_UiStyle()); }, "2" },
            { "noise attenuation", [](M &m) { m.Set_NoiseAttenuation(1); }, 0x2DFA, Hex("01"),
              [](M &m) { return Number(m.Get_NoiseAttenuation()); }, "1" },
            { "admin password cut to 4", [](M &m) { m.Set_AdminPassword("123456"); }, 0x2E34, Text("1234"),
              [](M &m) { return m.Get_AdminPassword(); }, "1234" },
            { "admin password short", [](M &m) { m.Set_AdminPassword("ab"); }, 0x2E34, Text("ab"),
              [](M &m) { return m.Get_AdminPassword(); }, "ab" },
            { "admin password in the code page",
              [](M &m) { m.Set_AdminPassword(QString::fromUtf8("\u20AC\u2019\u0160\u2122")); }, 0x2E34, Text("\x80\x92\x8A\x99"), [](M &m) { return m.Get_AdminPassword(); },
              QString::fromUtf8("\u20AC\u2019\u0160\u2122") },
            { "admin password read cut to 4", [](M &m) { Put(m, 0x2E34, "abcdefgh"); }, 0x2E34, "abcdefgh",
              [](M &m) { return m.Get_AdminPassword(); }, "abcd" },
            { "Kardel enabled", [](M &m) { m.Set_KardelIntegration_Enabled(1); }, 0x2F60, Hex("01"),
              [](M &m) { return Number(m.Get_KardelIntegration_Enabled()); }, "1" },
            { "Kardel address", [](M &m) { m.Set_KardelIntegration_IpAddress_Str("192.168.1.20"); }, 0x2F62,
              Hex("c0a80114"), [](M &m) { return m.Get_KardelIntegration_IpAddress_Str(); }, "192.168.1.20" },
            { "Kardel invalid address", [](M &m) { m.Set_KardelIntegration_IpAddress_Str("300.1.1.1"); }, 0x2F62,
              Hex("00000000"), [](M &m) { return m.Get_KardelIntegration_IpAddress_Str(); }, "0.0.0.0" },
            { "Kardel port big-endian", [](M &m) { m.Set_KardelIntegration_Port(5000); }, 0x2F68, Hex("1388"),
              [](M &m) { return Number(m.Get_KardelIntegration_Port()); }, "5000" },
        };
    }

    // Appends the ZqDorr rows after the shared ones, so shared indexes stay the same. The
    // videophone address is one byte at 0x10000 (99 is 0x63), and the extension is one byte at
    // 0x10001.
    static std::vector<WriteCase<Eeprom_Intercom_Kebo>> KeboWrites()
    {
        using M = Eeprom_Intercom_Kebo;
        std::vector<WriteCase<M>> cases = SharedWrites<M>();
        cases.push_back({ "ZqDorr address 99", [](M &m) { m.Set_ZQDorr_VideophoneAddress(99); }, 0x10000, Hex("63"),
                          [](M &m) { return Number(m.Get_ZQDorr_VideophoneAddress()); }, "99" });
        cases.push_back({ "ZqDorr address 1", [](M &m) { m.Set_ZQDorr_VideophoneAddress(1); }, 0x10000, Hex("01"),
                          [](M &m) { return Number(m.Get_ZQDorr_VideophoneAddress()); }, "1" });
        cases.push_back({ "ZqDorr extension 8", [](M &m) { m.Set_ZQDorr_ExtensionNumber(8); }, 0x10001, Hex("08"),
                          [](M &m) { return Number(m.Get_ZQDorr_ExtensionNumber()); }, "8" });
        return cases;
    }

    // Shared rows plus the SIP, DTMF and codec rows. The DTMF row expects "1*" to be stored as
    // "1:" and read back as "1*".
    static std::vector<WriteCase<Eeprom_Intercom>> MeskWrites()
    {
        using M = Eeprom_Intercom;
        std::vector<WriteCase<M>> cases = SharedWrites<M>();
        cases.push_back({ "SIP section", [](M &m) { m.Set_SipSettings__UserId("mk"); }, 0x500, Text("mk"),
                          [](M &m) { return m.Get_SipSettings__UserId(); }, "mk" });
        cases.push_back({ "DTMF section", [](M &m) { m.Set_SipSettingsDtmf__Relay1Code("1*"); }, 0xA00, Text("1:"),
                          [](M &m) { return m.Get_SipSettingsDtmf__Relay1Code(); }, "1*" });
        cases.push_back({ "codec section", [](M &m) { m.Set_SipSettingsCodec__H263P_Payload_Type(0x60); }, 0xBE0,
                          Hex("60"), nullptr, {} });
        return cases;
    }

    // The setter writes one value into four fields in different sections: the repeater mode, the
    // IN2 mode, the OUT2 mode and the number of rings. The reader joins the four read-backs with
    // spaces, so a value of 5 should read "5 5 5 5".
    template <class M>
    static QString VideoCopyFaults(uint16_t modelCode)
    {
        return CopyFaults<M>(
            modelCode,
            [](M &m, uint8_t value) {
                m.Set_RingtoneRepeaterSettings__Mode(value);
                m.Get_InputSettings(1)->Set_InputSettings__Mode(value);
                m.Get_OutputSettings(1)->Set_OutputSettings__Mode(value);
                m.Set_NumberOfRings(value);
            },
            [](M &m) {
                return QString("%1 %2 %3 %4")
                    .arg(m.Get_RingtoneRepeaterSettings__Mode())
                    .arg(m.Get_InputSettings(1)->Get_InputSettings__Mode())
                    .arg(m.Get_OutputSettings(1)->Get_OutputSettings__Mode())
                    .arg(m.Get_NumberOfRings());
            });
    }

    // Repeater, OUT1 and OUT2 each trigger a relay of device 120 at 192.168.1.10, unless the row
    // sets the repeater's mode, OUT1's remote flag or OUT2's device otherwise. Runs the replacement
    // and reports a wrong result or any byte that differs from what the row expects.
    template <class Model>
    static QString ReplaceFaults(uint16_t modelCode, uint8_t repeaterMode, uint8_t out1Remotized, uint16_t out2Id,
                                 uint16_t oldId, const QByteArray &oldIp, const QByteArray &oldDescription,
                                 uint16_t newId, const QByteArray &newIp, const QByteArray &newDescription,
                                 bool result, const QString &rewritten)
    {
        auto model = MakeModel<Model>(modelCode);
        const QByteArray linkIp = Hex("c0a8010a");
        // The repeater gets its mode byte, the fixed bytes 00 00 00 02 at +0x08, ID 120 as 00 78
        // at +0x10 and the IP at +0x18.
        Put(*model, Repeater, QByteArray(1, char(repeaterMode)));
        Put(*model, Repeater + 0x08, Hex("00000002"));
        Put(*model, Repeater + 0x10, Hex("0078"));
        Put(*model, Repeater + 0x18, linkIp);
        // OUT1 from +0x28 holds the remote flag, a zero byte, ID 120 as 00 78 at +0x2A, the IP at
        // +0x2C and then 00 00 00 02. OUT2 has the same layout, with 01 00 in front and out2Id at
        // +0x2A.
        Put(*model, Out1 + 0x28, QByteArray(1, char(out1Remotized)) + Hex("000078") + linkIp + Hex("00000002"));
        Put(*model, Out2 + 0x28, Hex("0100") + char(out2Id >> 8) + char(out2Id) + linkIp + Hex("00000001"));
        // The image is captured before the call and then patched by hand for each section named in
        // rewritten: R for the repeater, 1 for OUT1 and 2 for OUT2.
        QByteArray expected = Image(*model);
        // The new ID goes high byte first; at +0x2A it and the four IP bytes form one 6-byte run.
        const QByteArray newLink = QByteArray(1, char(newId >> 8)) + char(newId);
        if (rewritten.contains("R")) {
            expected.replace(Repeater + 0x10, 2, newLink);
            expected.replace(Repeater + 0x18, 4, newIp);
        }
        if (rewritten.contains("1"))
            expected.replace(Out1 + 0x2A, 6, newLink + newIp);
        if (rewritten.contains("2"))
            expected.replace(Out2 + 0x2A, 6, newLink + newIp);
        const bool replaced = model->Replace_RemoteDeviceReferences(
            oldId, reinterpret_cast<const unsigned char *>(oldIp.constData()), oldDescription.constData(), newId,
            reinterpret_cast<const unsigned char *>(newIp.constData()), newDescription.constData());
        // A wrong return value is reported first, so byte differences only show once the result is
        // right.
        if (replaced != result)
            return QString("result %1").arg(replaced);
        return Differences(Image(*model), expected);
    }

private slots:
    // AddRows adds one row per case with its index. CheckRow then runs that case of the rebuilt
    // list against a model of the given code.
    void keboWrites_data() { AddRows(KeboWrites()); }
    void keboWrites()
    {
        QFETCH(int, index);
        CheckRow(KeboWrites(), index, KeboCode);
    }

    void meskWrites_data() { AddRows(MeskWrites()); }
    void meskWrites()
    {
        QFETCH(int, index);
        CheckRow(MeskWrites(), index, MeskCode);
    }

    // Kenu has no rows of its own.
    void kenuWrites_data() { AddRows(SharedWrites<Eeprom_Intercom_Kenu>()); }
    void kenuWrites()
    {
        QFETCH(int, index);
        CheckRow(SharedWrites<Eeprom_Intercom_Kenu>(), index, KenuCode);
    }

    void replaceReferences_data()
    {
        QTest::addColumn<int>("repeaterMode");
        QTest::addColumn<int>("out1Remotized");
        QTest::addColumn<int>("out2Id");
        QTest::addColumn<int>("oldId");
        QTest::addColumn<QByteArray>("oldIp");
        QTest::addColumn<QByteArray>("oldDescription");
        QTest::addColumn<int>("newId");
        QTest::addColumn<QByteArray>("newIp");
        QTest::addColumn<QByteArray>("newDescription");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("rewritten");

        const QByteArray ip10 = Hex("c0a8010a");
        const QByteArray ip11 = Hex("c0a8010b");
        const QByteArray ip30 = Hex("c0a8011e");
        const QByteArray door = "Door";
        QTest::newRow("every link to the device") << 2 << 1 << 120 << 120 << ip10 << door << 130 << ip30 << door
                                                  << true << "R12";
        QTest::newRow("OUT2 of another device") << 2 << 1 << 121 << 120 << ip10 << door << 130 << ip30 << door
                                                << true << "R1";
        QTest::newRow("address only changed") << 2 << 1 << 121 << 120 << ip10 << door << 120 << ip30 << door << true
                                              << "R1";
        // Mode 1 with the remote flag cleared leaves nothing to replace, and the call returns
        // false. Mode 3 leaves only OUT2.
        QTest::newRow("local repeater, local OUT1") << 1 << 0 << 121 << 120 << ip10 << door << 130 << ip30 << door
                                                    << false << "";
        QTest::newRow("disabled repeater, OUT2 only") << 3 << 0 << 120 << 120 << ip10 << door << 130 << ip30 << door
                                                      << true << "2";
        QTest::newRow("same ID at another address") << 2 << 1 << 120 << 120 << ip11 << door << 130 << ip30 << door
                                                    << false << "";
        // A changed description alone returns true, but the links are rewritten with the same ID
        // and IP, so the bytes stay as they were.
        QTest::newRow("other description only") << 2 << 1 << 121 << 120 << ip10 << door << 120 << ip10
                                                << QByteArray("Gate") << true << "R1";
        QTest::newRow("other description, no link") << 1 << 0 << 121 << 120 << ip10 << door << 120 << ip10
                                                    << QByteArray("Gate") << false << "";
        // Identical old and new ID, IP and description return false and change nothing, even
        // though every link matches.
        QTest::newRow("nothing changed") << 2 << 1 << 120 << 120 << ip10 << door << 120 << ip10 << door << false
                                         << "";
    }

    void replaceReferences()
    {
        QFETCH(int, repeaterMode);
        QFETCH(int, out1Remotized);
        QFETCH(int, out2Id);
        QFETCH(int, oldId);
        QFETCH(QByteArray, oldIp);
        QFETCH(QByteArray, oldDescription);
        QFETCH(int, newId);
        QFETCH(QByteArray, newIp);
        QFETCH(QByteArray, newDescription);
        QFETCH(bool, result);
        QFETCH(QString, rewritten);
// Casts the fetched ints to the parameter widths, so each row runs unchanged against all three
// classes.
#define REPLACE_FAULTS(Model, code)                                                                             \
    ReplaceFaults<Model>(code, uint8_t(repeaterMode), uint8_t(out1Remotized), uint16_t(out2Id), uint16_t(oldId), \
                         oldIp, oldDescription, uint16_t(newId), newIp, newDescription, result, rewritten)
        QCOMPARE(REPLACE_FAULTS(Eeprom_Intercom_Kebo, KeboCode), QString());
        QCOMPARE(REPLACE_FAULTS(Eeprom_Intercom, MeskCode), QString());
        QCOMPARE(REPLACE_FAULTS(Eeprom_Intercom_Kenu, KenuCode), QString());
#undef REPLACE_FAULTS
    }

    void copiesKeepTheirOwnImage()
    {
        QCOMPARE(VideoCopyFaults<Eeprom_Intercom_Kebo>(KeboCode), QString());
        QCOMPARE(VideoCopyFaults<Eeprom_Intercom>(MeskCode), QString());
        QCOMPARE(VideoCopyFaults<Eeprom_Intercom_Kenu>(KenuCode), QString());
    }

    // 1000 seconds is not one of the table's times, so each getter logs an error and returns index
    // 0. Kebo's setter refuses index 17, one past the highest index the rows use, and leaves the
    // 1000 in place.
    void privacyTimeOutsideTheTable()
    {
        auto kebo = MakeModel<Eeprom_Intercom_Kebo>(KeboCode);
        auto mesk = MakeModel<Eeprom_Intercom>(MeskCode);
        auto kenu = MakeModel<Eeprom_Intercom_Kenu>(KenuCode);
        const QByteArray thousand = Hex("e8030000");
        Put(*kebo, 0x1D62, thousand);
        Put(*mesk, 0x1D62, thousand);
        Put(*kenu, 0x1D62, thousand);
        // QTest::ignoreMessage also fails the test if the message never appears, so each log line
        // is part of the check.
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN Eeprom_Intercom_Kebo::Get_PrivacyModeTime_CmbIdx()");
        QCOMPARE(int(kebo->Get_PrivacyModeTime_CmbIdx()), 0);
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN Eeprom_Intercom::Get_PrivacyModeTime_CmbIdx()");
        QCOMPARE(int(mesk->Get_PrivacyModeTime_CmbIdx()), 0);
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN Eeprom_Intercom_Kenu::Get_PrivacyModeTime_CmbIdx()");
        QCOMPARE(int(kenu->Get_PrivacyModeTime_CmbIdx()), 0);

        QTest::ignoreMessage(QtDebugMsg, "ERROR IN Eeprom_Intercom_Kebo::Set_PrivacyModeTime_CmbIdx()");
        QCOMPARE(WriteFaults(*kebo, [&] { kebo->Set_PrivacyModeTime_CmbIdx(17); }, 0x1D62, thousand), QString());
    }

    // Each row gives a byte and a value the setter refuses: 0 or above 99 for the address, and 0
    // or 9 for the extension.
    void zqDorrOutOfRange_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("operation");
        QTest::newRow("address 0") << 0x10000 << 0 << "VideophoneAddress";
        QTest::newRow("address 100") << 0x10000 << 100 << "VideophoneAddress";
        QTest::newRow("address 255") << 0x10000 << 255 << "VideophoneAddress";
        QTest::newRow("extension 0") << 0x10001 << 0 << "ExtensionNumber";
        QTest::newRow("extension 9") << 0x10001 << 9 << "ExtensionNumber";
    }

    // Refused on write, read as 1 when stored.
    void zqDorrOutOfRange()
    {
        QFETCH(int, address);
        QFETCH(int, value);
        QFETCH(QString, operation);
        // operation picks the setter and getter and completes the log text, whose three spaces
        // after IN must match exactly.
        const bool isAddress = operation == "VideophoneAddress";
        auto kebo = MakeModel<Eeprom_Intercom_Kebo>(KeboCode);
        // A valid 05 is stored first, so the check can show that the refused write leaves it
        // unchanged.
        Put(*kebo, uint32_t(address), Hex("05"));
        QTest::ignoreMessage(QtDebugMsg, qPrintable("ERROR IN   Eeprom_Intercom_Kebo::Set_ZQDorr_" + operation));
        QCOMPARE(WriteFaults(*kebo, [&] {
                     if (isAddress)
                         kebo->Set_ZQDorr_VideophoneAddress(uint8_t(value));
                     else
                         kebo->Set_ZQDorr_ExtensionNumber(uint8_t(value));
                 }, uint32_t(address), Hex("05")),
                 QString());

        // The out-of-range value is then stored raw; the getter logs an error and reads it as 1.
        Put(*kebo, uint32_t(address), QByteArray(1, char(value)));
        QTest::ignoreMessage(QtDebugMsg, qPrintable("ERROR IN   Eeprom_Intercom_Kebo::Get_ZQDorr_" + operation));
        QCOMPARE(int(isAddress ? kebo->Get_ZQDorr_VideophoneAddress() : kebo->Get_ZQDorr_ExtensionNumber()), 1);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestModelsVideoIntercoms)
#include "tst_models_video_intercoms.moc"
