/*
 * Tests the Corv audio intercom EEPROM model: setters must write fixed bytes at fixed addresses,
 * getters must decode them, copies must keep separate images, and remote-device reference editing
 * touches only the ringtone repeater. WithRepeater builds the fixture by writing raw bytes with
 * Put. Each reference test copies the image, applies the expected edits by hand and compares with
 * Differences, so an empty difference text means every other byte stayed. debugLines and
 * CaptureDebugLine collect Qt messages while a single call runs, to check that it logs nothing.
 */
#include <QtTest>
#include "Eeprom_Audio_Intercom.h"
#include "model_copy_check.h"
#include "model_image_check.h"
#include "TestRegistry.h"

using namespace ModelImageCheck;
using Corv = Eeprom_Audio_Intercom;

class TestModelsCorv : public QObject
{
    Q_OBJECT

public:
    // Model code passed to MakeModel and CheckRow; Repeater is the ringtone repeater's base, the
    // same section the write rows reach at 0x988 = Repeater + 8.
    static constexpr uint16_t ModelCode = 22;
    static constexpr uint32_t Repeater = 0x980;

    // Static because a Qt message handler is a plain function pointer that can't capture state; it
    // is defined outside the class at the end of the file.
    static QStringList debugLines;
    static void CaptureDebugLine(QtMsgType, const QMessageLogContext &, const QString &line) { debugLines << line; }

    static void Put(eeprom__base &model, uint32_t address, const QByteArray &bytes)
    {
        std::copy(bytes.begin(), bytes.end(), model.Get_EepromImagePointer() + address);
    }
    static const unsigned char *Ip(const QByteArray &ip) { return reinterpret_cast<const unsigned char *>(ip.constData()); }
    static QString Number(qint64 value) { return QString::number(value); }

    // A Corv whose repeater, in the given mode, triggers relay 2 of device 120 at 192.168.1.10.
    static std::unique_ptr<Corv> WithRepeater(uint8_t mode)
    {
        auto corv = MakeModel<Corv>(ModelCode);
        // Same layout as the other models: mode byte, output number at +8, device ID high byte
        // first at +0x10 (0x78 = 120), address at +0x18.
        Put(*corv, Repeater, QByteArray(1, char(mode)));
        Put(*corv, Repeater + 0x08, Hex("00000002"));
        Put(*corv, Repeater + 0x10, Hex("0078"));
        Put(*corv, Repeater + 0x18, Hex("c0a8010a"));
        return corv;
    }

    static std::vector<WriteCase<Corv>> Writes()
    {
        using M = Corv;
        // DTMF codes store # as ;, and the admin password keeps only its first 4 characters.
        // 0x1234 = 4660 is stored low byte first. Privacy time 3600 = 0x0E10 is written in 4 bytes
        // and reads back as list index 1, and index 16 writes 86400 = 0x015180. Reading uses only
        // the low 3 bytes, so 20 a9 00 99 gives 0x00A920 = 43296.
        return {
            { "cloud section", [](M &m) { m.Set_SiteID(0x11223344); }, 0x1100, Hex("11223344"), nullptr, {} },
            { "network section", [](M &m) { m.Set_NetworkAdvancedSettings__TimeOut1Value(0x0102); }, 0x908,
              Hex("0102"), nullptr, {} },
            { "ringtone repeater section", [](M &m) { m.Set_RingtoneRepeaterSettings__OutputId(0x01020304); }, 0x988,
              Hex("01020304"), nullptr, {} },
            { "SIP section", [](M &m) { m.Set_SipSettings__UserId("mk"); }, 0x1200, Text("mk"), nullptr, {} },
            { "DTMF section", [](M &m) { m.Set_SipSettingsDtmf__Relay1Code("1#"); }, 0x1800, Text("1;"), nullptr, {} },
            { "IN1", [](M &m) { m.Get_InputSettings(0)->Set_InputSettings__Mode(3); }, 0xB00, Hex("03"), nullptr, {} },
            { "IN2", [](M &m) { m.Get_InputSettings(1)->Set_InputSettings__Mode(4); }, 0xB40, Hex("04"), nullptr, {} },
            { "calling time little-endian", [](M &m) { m.Set_CallingMaxTime(0x1234); }, 0x416, Hex("3412"),
              [](M &m) { return Number(m.Get_CallingMaxTime()); }, "4660" },
            { "ringing time little-endian", [](M &m) { m.Set_RingingMaxTime(30); }, 0x420, Hex("1e00"),
              [](M &m) { return Number(m.Get_RingingMaxTime()); }, "30" },
            { "privacy time in 4 bytes", [](M &m) { m.Set_PrivacyModeTime(3600); }, 0x1A00, Hex("100e0000"),
              [](M &m) { return Number(m.Get_PrivacyModeTime_CmbIdx()); }, "1" },
            { "privacy time read from 3 bytes", [](M &m) { Put(m, 0x1A00, Hex("20a90099")); }, 0x1A00,
              Hex("20a90099"), [](M &m) { return Number(m.Get_PrivacyModeTime()); }, "43296" },
            { "privacy index 16", [](M &m) { m.Set_PrivacyModeTime_CmbIdx(16); }, 0x1A00, Hex("80510100"),
              [](M &m) { return Number(m.Get_PrivacyModeTime()); }, "86400" },
            { "number of rings", [](M &m) { m.Set_NumberOfRings(6); }, 0x500, Hex("06"),
              [](M &m) { return Number(m.Get_NumberOfRings()); }, "6" },
            { "ring melody", [](M &m) { m.Set_RingMelodyIndex(2); }, 0x501, Hex("02"),
              [](M &m) { return Number(m.Get_RingMelodyIndex()); }, "2" },
            { "noise attenuation", [](M &m) { m.Set_NoiseAttenuation(1); }, 0x520, Hex("01"),
              [](M &m) { return Number(m.Get_NoiseAttenuation()); }, "1" },
            { "admin password cut to 4", [](M &m) { m.Set_AdminPassword("987654"); }, 0x540, Text("9876"),
              [](M &m) { return m.Get_AdminPassword(); }, "9876" },
        };
    }

private slots:
    // Writes() is rebuilt on each call, so its row order must stay fixed for the index lookup.
    void writes_data() { AddRows(Writes()); }
    void writes()
    {
        QFETCH(int, index);
        CheckRow(Writes(), index, ModelCode);
    }

    void copiesKeepTheirOwnImage()
    {
        // Three sections get the same value and the reader prints them; an empty fault text from
        // CopyFaults is the pass condition.
        const QString faults = CopyFaults<Corv>(
            ModelCode,
            [](Corv &m, uint8_t value) {
                m.Set_RingtoneRepeaterSettings__Mode(value);
                m.Get_InputSettings(1)->Set_InputSettings__Mode(value);
                m.Set_NumberOfRings(value);
            },
            [](Corv &m) {
                return QString("%1 %2 %3")
                    .arg(m.Get_RingtoneRepeaterSettings__Mode())
                    .arg(m.Get_InputSettings(1)->Get_InputSettings__Mode())
                    .arg(m.Get_NumberOfRings());
            });
        QCOMPARE(faults, QString());
    }

    // Unlike the video intercoms, this model reports nothing.
    void privacyTimeOutsideTheTable()
    {
        auto corv = MakeModel<Corv>(ModelCode);
        // e8 03 00 00 is 1000, a time not in the index table, and the index comes back as 0.
        Put(*corv, 0x1A00, Hex("e8030000"));
        debugLines.clear();
        // The previous handler is put back before the comparisons, so a failing QCOMPARE reports
        // through Qt's normal output.
        const QtMessageHandler previous = qInstallMessageHandler(CaptureDebugLine);
        const int index = corv->Get_PrivacyModeTime_CmbIdx();
        qInstallMessageHandler(previous);
        QCOMPARE(index, 0);
        QCOMPARE(debugLines, QStringList());
    }

    void replaceReferences_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("oldId");
        QTest::addColumn<QByteArray>("oldIp");
        QTest::addColumn<QByteArray>("newDescription");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("rewritten");
        // Only a mode-2 repeater whose ID and address both match is rewritten; mode 1, another
        // address or another ID leave the image alone and return false.
        QTest::newRow("remote relay of the device") << 2 << 120 << Hex("c0a8010a") << QByteArray("Door") << true << true;
        QTest::newRow("local relay") << 1 << 120 << Hex("c0a8010a") << QByteArray("Door") << false << false;
        QTest::newRow("other address") << 2 << 120 << Hex("c0a8010b") << QByteArray("Door") << false << false;
        QTest::newRow("other device") << 2 << 121 << Hex("c0a8010a") << QByteArray("Door") << false << false;
    }

    // The repeater moves from device 120 at .10 to device 130 at .30; the row changes the repeater's
    // mode or the device named as old.
    void replaceReferences()
    {
        QFETCH(int, mode);
        QFETCH(int, oldId);
        QFETCH(QByteArray, oldIp);
        QFETCH(QByteArray, newDescription);
        QFETCH(bool, result);
        QFETCH(bool, rewritten);
        auto corv = WithRepeater(uint8_t(mode));
        QByteArray expected = Image(*corv);
        if (rewritten) {
            expected.replace(Repeater + 0x10, 2, Hex("0082"));
            expected.replace(Repeater + 0x18, 4, Hex("c0a8011e"));
        }
        QCOMPARE(corv->Replace_RemoteDeviceReferences(uint16_t(oldId), Ip(oldIp), "Door", 130, Ip(Hex("c0a8011e")),
                                                      newDescription.constData()),
                 result);
        QCOMPARE(Differences(Image(*corv), expected), QString());
    }

    void replaceWithTheSameIdAndAddress()
    {
        auto corv = WithRepeater(2);
        const QByteArray before = Image(*corv);
        const QByteArray ip = Hex("c0a8010a");
        // The same ID, address and description return false; a new description returns true, yet
        // no byte of the image changes.
        QVERIFY(!corv->Replace_RemoteDeviceReferences(120, Ip(ip), "Door", 120, Ip(ip), "Door"));
        QVERIFY(corv->Replace_RemoteDeviceReferences(120, Ip(ip), "Door", 120, Ip(ip), "Gate"));
        QCOMPARE(Differences(Image(*corv), before), QString());
    }

    void removeReferences_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("deviceId");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("remote relay of the device") << 2 << 120 << true;
        QTest::newRow("remote relay of another device") << 2 << 121 << false;
        QTest::newRow("local relay") << 1 << 120 << false;
    }

    void removeReferences()
    {
        QFETCH(int, mode);
        QFETCH(int, deviceId);
        QFETCH(bool, disabled);
        auto corv = WithRepeater(uint8_t(mode));
        QByteArray expected = Image(*corv);
        if (disabled) {
            // A match disables the repeater with mode 3, output 1 and a cleared ID and address;
            // only mode 2 with device 120 matches.
            expected.replace(Repeater, 1, Hex("03"));
            expected.replace(Repeater + 0x08, 4, Hex("00000001"));
            expected.replace(Repeater + 0x10, 2, Hex("0000"));
            expected.replace(Repeater + 0x18, 4, Hex("00000000"));
        }
        corv->Remove_RemoteDeviceReferences(uint16_t(deviceId));
        QCOMPARE(Differences(Image(*corv), expected), QString());
    }
};

// Storage for the static capture list declared in the class.
QStringList TestModelsCorv::debugLines;

CORDANE_TEST_GUILESS_MAIN(TestModelsCorv)
#include "tst_models_corv.moc"
