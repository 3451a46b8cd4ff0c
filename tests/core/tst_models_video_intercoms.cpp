#include <QtTest>
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "eeprom_model_check.h"

// The three video-intercom classes share their addresses; every row runs for each class.
class TestModelsVideoIntercoms : public QObject
{
    Q_OBJECT

    std::vector<ModelCheckRow> rows;

    static QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

    template <typename Model>
    static void addWrites(std::vector<ModelCheckRow> &rows, const QString &model)
    {
        using M = Model;
        auto row = [&](const char *name, std::function<void(M &)> write, uint32_t address, const QByteArray &bytes) {
            rows.push_back(modelWriteRow<M>(model + ": " + name, write, address, bytes));
        };
        row("cloud section", [](M &m) { m.Set_SiteID(0x11223344); }, 0x2E50, hex("11223344"));
        row("network section", [](M &m) { m.Set_NetworkAdvancedSettings__TimeOut1Value(0x0102); }, 0x2F08, hex("0102"));
        row("ringtone repeater section", [](M &m) { m.Set_RingtoneRepeaterSettings__OutputId(0x01020304); },
            0x3008, hex("01020304"));
        row("IN1", [](M &m) { m.Get_InputSettings(0)->Set_InputSettings__Mode(3); }, 0x3400, hex("03"));
        row("IN2", [](M &m) { m.Get_InputSettings(1)->Set_InputSettings__Mode(4); }, 0x3450, hex("04"));
        row("OUT1", [](M &m) { m.Get_OutputSettings(0)->Set_OutputSettings__Mode(2); }, 0x3504, hex("02"));
        row("OUT2", [](M &m) { m.Get_OutputSettings(1)->Set_OutputSettings__Mode(5); }, 0x3554, hex("05"));
        row("base settings", [](M &m) { m.Set_BaseSettings__DeviceID(0x0102); }, 0x120, hex("0201"));
        row("calling time little-endian", [](M &m) { m.Set_CallingMaxTime(0x1234); }, 0x416, hex("3412"));
        row("ringing time little-endian", [](M &m) { m.Set_RingingMaxTime(90); }, 0x420, hex("5a00"));
        row("privacy time in 4 bytes", [](M &m) { m.Set_PrivacyModeTime(0x00ABCDEF); }, 0x1D62, hex("efcdab00"));
        row("privacy index 16", [](M &m) { m.Set_PrivacyModeTime_CmbIdx(16); }, 0x1D62, hex("80510100"));
        row("privacy index 1", [](M &m) { m.Set_PrivacyModeTime_CmbIdx(1); }, 0x1D62, hex("100e0000"));
        row("privacy index 0", [](M &m) { m.Set_PrivacyModeTime_CmbIdx(0); }, 0x1D62, hex("00000000"));
        row("number of rings", [](M &m) { m.Set_NumberOfRings(7); }, 0x2DF0, hex("07"));
        row("ring melody", [](M &m) { m.Set_RingMelodyIndex(3); }, 0x2DF1, hex("03"));
        row("mute in camera recall", [](M &m) { m.Set_StartMuteAudioFromMeInCameraRecall(1); }, 0x2DF2, hex("01"));
        row("language", [](M &m) { m.Set_DeviceLanguageIdx(4); }, 0x2DF4, hex("04"));
        row("UI style", [](M &m) { m.Set_UiStyle(2); }, 0x2DF6, hex("02"));
        row("noise attenuation", [](M &m) { m.Set_NoiseAttenuation(1); }, 0x2DFA, hex("01"));
        row("admin password cut to 4", [](M &m) { m.Set_AdminPassword("123456"); }, 0x2E34, hex("3132333400"));
        row("admin password short", [](M &m) { m.Set_AdminPassword("ab"); }, 0x2E34, hex("616200"));
        row("Kardel enabled", [](M &m) { m.Set_KardelIntegration_Enabled(1); }, 0x2F60, hex("01"));
        row("Kardel address", [](M &m) { m.Set_KardelIntegration_IpAddress_Str("192.168.1.20"); }, 0x2F62,
            hex("c0a80114"));
        row("Kardel invalid address", [](M &m) { m.Set_KardelIntegration_IpAddress_Str("300.1.1.1"); }, 0x2F62,
            hex("00000000"));
        row("Kardel port big-endian", [](M &m) { m.Set_KardelIntegration_Port(5000); }, 0x2F68, hex("1388"));
    }

    template <typename Model>
    static void addReads(std::vector<ModelCheckRow> &rows, const QString &model)
    {
        using M = Model;
        auto row = [&](const char *name, uint32_t address, const QByteArray &bytes,
                       std::function<QVariant(M &)> read, const QVariant &expected) {
            rows.push_back({ model + ": " + name, [=] {
                                ModelImageCheck<M> check;
                                check.put(address, bytes);
                                const QVariant value = read(check.model());
                                return value == expected ? check.differences()
                                                         : QString("read %1 instead of %2")
                                                               .arg(value.toString(), expected.toString());
                            } });
        };
        row("calling time", 0x416, hex("3412"), [](M &m) { return QVariant(m.Get_CallingMaxTime()); }, 0x1234);
        row("ringing time", 0x420, hex("2c01"), [](M &m) { return QVariant(m.Get_RingingMaxTime()); }, 300);
        row("privacy time ignores 4th byte", 0x1D62, hex("80510199"),
            [](M &m) { return QVariant(m.Get_PrivacyModeTime()); }, 86400);
        row("privacy index of 86400", 0x1D62, hex("80510100"),
            [](M &m) { return QVariant(m.Get_PrivacyModeTime_CmbIdx()); }, 16);
        row("privacy index of 5400", 0x1D62, hex("18150000"),
            [](M &m) { return QVariant(m.Get_PrivacyModeTime_CmbIdx()); }, 2);
        row("mute flag 1", 0x2DF2, hex("01"),
            [](M &m) { return QVariant(m.Get_StartMuteAudioFromMeInCameraRecall()); }, true);
        row("noise flag 2 is off", 0x2DFA, hex("02"), [](M &m) { return QVariant(m.Get_NoiseAttenuation()); }, false);
        row("Kardel flag 1", 0x2F60, hex("01"), [](M &m) { return QVariant(m.Get_KardelIntegration_Enabled()); }, true);
        row("admin password cut to 4", 0x2E34, QByteArray("abcdefgh", 8),
            [](M &m) { return QVariant(m.Get_AdminPassword()); }, "abcd");
        row("admin password short", 0x2E34, QByteArray("ab\0xy", 5),
            [](M &m) { return QVariant(m.Get_AdminPassword()); }, "ab");
        row("Kardel address", 0x2F62, hex("0a000001"),
            [](M &m) { return QVariant(m.Get_KardelIntegration_IpAddress_Str()); }, "10.0.0.1");
        row("Kardel port", 0x2F68, hex("1388"), [](M &m) { return QVariant(m.Get_KardelIntegration_Port()); }, 5000);
        row("UI style", 0x2DF6, hex("01"), [](M &m) { return QVariant(m.Get_UiStyle()); }, 1);
    }

    static constexpr uint32_t REPEATER = 0x3000;
    static constexpr uint32_t OUT1 = 0x3500;
    static constexpr uint32_t OUT2 = 0x3550;

    // Repeater, OUT1 and OUT2 each trigger a relay of device 120 at 192.168.1.10, unless the row
    // sets the repeater's mode, OUT1's remote flag or OUT2's device otherwise. Runs the replacement
    // and reports a wrong result or any byte that differs from what the row expects.
    template <typename Model>
    static QString replaceFaults(uint8_t repeaterMode, uint8_t out1Remotized, uint16_t out2Id, uint16_t oldId,
                                 const QByteArray &oldIp, const QByteArray &oldDescription, uint16_t newId,
                                 const QByteArray &newIp, const QByteArray &newDescription, bool result,
                                 const QString &rewritten)
    {
        ModelImageCheck<Model> check;
        const QByteArray linkIp = hex("c0a8010a");
        check.put(REPEATER, QByteArray(1, char(repeaterMode)));
        check.put(REPEATER + 0x08, hex("00000002"));
        check.put(REPEATER + 0x10, hex("0078") + QByteArray(6, 0) + linkIp);
        check.put(OUT1 + 0x28, QByteArray(1, char(out1Remotized)) + '\0' + hex("0078") + linkIp + hex("00000002"));
        check.put(OUT2 + 0x28, hex("0100") + char(out2Id >> 8) + char(out2Id) + linkIp + hex("00000001"));
        const QByteArray newLink = QByteArray(1, char(newId >> 8)) + char(newId);
        if (rewritten.contains("R")) {
            check.expect(REPEATER + 0x10, newLink);
            check.expect(REPEATER + 0x18, newIp);
        }
        if (rewritten.contains("1"))
            check.expect(OUT1 + 0x2A, newLink + newIp);
        if (rewritten.contains("2"))
            check.expect(OUT2 + 0x2A, newLink + newIp);
        const bool replaced = check.model().Replace_RemoteDeviceReferences(
            oldId, reinterpret_cast<const unsigned char *>(oldIp.constData()), oldDescription.constData(), newId,
            reinterpret_cast<const unsigned char *>(newIp.constData()), newDescription.constData());
        if (replaced != result)
            return QString("result %1").arg(replaced);
        return check.differences();
    }

private slots:
    void writes_data()
    {
        rows.clear();
        addWrites<Eeprom_Intercom_Kebo>(rows, "Kebo");
        addWrites<Eeprom_Intercom>(rows, "Mesk");
        addWrites<Eeprom_Intercom_Kenu>(rows, "Kenu");
        using M = Eeprom_Intercom;
        rows.push_back(modelWriteRow<M>("Mesk: SIP section", [](M &m) { m.Set_SipSettings__UserId("mk"); }, 0x500,
                                        hex("6d6b00")));
        rows.push_back(modelWriteRow<M>("Mesk: DTMF section", [](M &m) { m.Set_SipSettingsDtmf__Relay1Code("1*"); },
                                        0xA00, hex("313a00")));
        rows.push_back(modelWriteRow<M>("Mesk: codec section",
                                        [](M &m) { m.Set_SipSettingsCodec__H263P_Payload_Type(0x60); }, 0xBE0,
                                        hex("60")));
        using K = Eeprom_Intercom_Kebo;
        rows.push_back(modelWriteRow<K>("Kebo: ZqDorr address 99",
                                        [](K &m) { m.Set_ZQDorr_VideophoneAddress(99); }, 0x10000, hex("63")));
        rows.push_back(modelWriteRow<K>("Kebo: ZqDorr address 1", [](K &m) { m.Set_ZQDorr_VideophoneAddress(1); },
                                        0x10000, hex("01")));
        rows.push_back(modelWriteRow<K>("Kebo: ZqDorr extension 8", [](K &m) { m.Set_ZQDorr_ExtensionNumber(8); },
                                        0x10001, hex("08")));
        addModelCheckRows(rows);
    }

    void writes()
    {
        QFETCH(int, row);
        QCOMPARE(rows[size_t(row)].run(), QString());
    }

    void reads_data()
    {
        rows.clear();
        addReads<Eeprom_Intercom_Kebo>(rows, "Kebo");
        addReads<Eeprom_Intercom>(rows, "Mesk");
        addReads<Eeprom_Intercom_Kenu>(rows, "Kenu");
        addModelCheckRows(rows);
    }

    void reads()
    {
        QFETCH(int, row);
        QCOMPARE(rows[size_t(row)].run(), QString());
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

        const QByteArray ip10 = hex("c0a8010a");
        const QByteArray ip11 = hex("c0a8010b");
        const QByteArray ip30 = hex("c0a8011e");
        QTest::newRow("every link to the device") << 2 << 1 << 120 << 120 << ip10 << QByteArray("Door") << 130
                                                  << ip30 << QByteArray("Door") << true << "R12";
        QTest::newRow("OUT2 of another device") << 2 << 1 << 121 << 120 << ip10 << QByteArray("Door") << 130 << ip30
                                                << QByteArray("Door") << true << "R1";
        QTest::newRow("address only changed") << 2 << 1 << 121 << 120 << ip10 << QByteArray("Door") << 120 << ip30
                                               << QByteArray("Door") << true << "R1";
        QTest::newRow("local repeater, local OUT1") << 1 << 0 << 121 << 120 << ip10 << QByteArray("Door") << 130
                                                    << ip30 << QByteArray("Door") << false << "";
        QTest::newRow("disabled repeater") << 3 << 0 << 121 << 120 << ip10 << QByteArray("Door") << 130 << ip30
                                           << QByteArray("Door") << false << "";
        QTest::newRow("same ID at another address") << 2 << 1 << 120 << 120 << ip11 << QByteArray("Door") << 130
                                                    << ip30 << QByteArray("Door") << false << "";
        QTest::newRow("other description only") << 2 << 1 << 121 << 120 << ip10 << QByteArray("Door") << 120 << ip10
                                                << QByteArray("Gate") << true << "R1";
        QTest::newRow("other description, no link") << 1 << 0 << 121 << 120 << ip10 << QByteArray("Door") << 120
                                                    << ip10 << QByteArray("Gate") << false << "";
        QTest::newRow("nothing changed") << 2 << 1 << 120 << 120 << ip10 << QByteArray("Door") << 120 << ip10
                                         << QByteArray("Door") << false << "";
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
#define REPLACE_FAULTS(Model)                                                                                  \
    replaceFaults<Model>(uint8_t(repeaterMode), uint8_t(out1Remotized), uint16_t(out2Id), uint16_t(oldId), oldIp, \
                         oldDescription, uint16_t(newId), newIp, newDescription, result, rewritten)
        QCOMPARE(REPLACE_FAULTS(Eeprom_Intercom_Kebo), QString());
        QCOMPARE(REPLACE_FAULTS(Eeprom_Intercom), QString());
        QCOMPARE(REPLACE_FAULTS(Eeprom_Intercom_Kenu), QString());
#undef REPLACE_FAULTS
    }

    void privacyTimeOutsideTheTable()
    {
        ModelImageCheck<Eeprom_Intercom_Kebo> kebo;
        ModelImageCheck<Eeprom_Intercom> intercom;
        ModelImageCheck<Eeprom_Intercom_Kenu> kenu;
        const QByteArray thousand = hex("e8030000");
        kebo.put(0x1D62, thousand);
        intercom.put(0x1D62, thousand);
        kenu.put(0x1D62, thousand);
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN Eeprom_Intercom_Kebo::Get_PrivacyModeTime_CmbIdx()");
        QCOMPARE(int(kebo.model().Get_PrivacyModeTime_CmbIdx()), 0);
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN Eeprom_Intercom::Get_PrivacyModeTime_CmbIdx()");
        QCOMPARE(int(intercom.model().Get_PrivacyModeTime_CmbIdx()), 0);
        QTest::ignoreMessage(QtDebugMsg, "ERROR IN Eeprom_Intercom_Kenu::Get_PrivacyModeTime_CmbIdx()");
        QCOMPARE(int(kenu.model().Get_PrivacyModeTime_CmbIdx()), 0);

        QTest::ignoreMessage(QtDebugMsg, "ERROR IN Eeprom_Intercom_Kebo::Set_PrivacyModeTime_CmbIdx()");
        kebo.model().Set_PrivacyModeTime_CmbIdx(17);
        QCOMPARE(kebo.differences(), QString());
    }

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
        using K = Eeprom_Intercom_Kebo;
        const bool isAddress = operation == "VideophoneAddress";
        ModelImageCheck<K> check;
        check.put(uint32_t(address), hex("05"));
        QTest::ignoreMessage(QtDebugMsg, qPrintable("ERROR IN   Eeprom_Intercom_Kebo::Set_ZQDorr_" + operation));
        if (isAddress)
            check.model().Set_ZQDorr_VideophoneAddress(uint8_t(value));
        else
            check.model().Set_ZQDorr_ExtensionNumber(uint8_t(value));
        QCOMPARE(check.differences(), QString());

        check.put(uint32_t(address), QByteArray(1, char(value)));
        QTest::ignoreMessage(QtDebugMsg, qPrintable("ERROR IN   Eeprom_Intercom_Kebo::Get_ZQDorr_" + operation));
        QCOMPARE(int(isAddress ? check.model().Get_ZQDorr_VideophoneAddress()
                               : check.model().Get_ZQDorr_ExtensionNumber()), 1);
    }

    void zqDorrReads()
    {
        ModelImageCheck<Eeprom_Intercom_Kebo> check;
        check.put(0x10000, hex("6308"));
        QCOMPARE(int(check.model().Get_ZQDorr_VideophoneAddress()), 99);
        QCOMPARE(int(check.model().Get_ZQDorr_ExtensionNumber()), 8);
    }
};

QTEST_GUILESS_MAIN(TestModelsVideoIntercoms)
#include "tst_models_video_intercoms.moc"
