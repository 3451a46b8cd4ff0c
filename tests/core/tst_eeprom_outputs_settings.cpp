#include <QtTest>
#include "eeprom__section_outputs_settings.h"
#include "eeprom_field_case.h"

using Outputs = eeprom__section_outputs_settings;

class TestEepromOutputsSettings : public QObject
{
    Q_OBJECT

    QByteArray image = EepromFieldCase::FilledImage();

    Outputs section() { return Outputs(EepromFieldCase::Bytes(image), EepromFieldCase::ImageSize, 0x1000); }
    void store(uint32_t offset, const QByteArray &bytes) { image.replace(int(0x1000 + offset), bytes.size(), bytes); }
    QByteArray at(uint32_t offset, int count) const { return image.mid(int(0x1000 + offset), count); }

private slots:
    void init() { image = EepromFieldCase::FilledImage(); }

    void fields_data()
    {
        QTest::addColumn<EepromFieldCase>("field");
        auto row = [](const char *name, const EepromFieldCase &field) { QTest::newRow(name) << field; };
        row("relay 1 remotized", EepromFieldCase::Make(0x00, QByteArray::fromHex("01"),
            &Outputs::Set_OutputsSettings__Relay1_IsRemotized, &Outputs::Get_OutputsSettings__Relay1_IsRemotized, true));
        row("relay 2 not remotized", EepromFieldCase::Make(0x01, QByteArray::fromHex("00"),
            &Outputs::Set_OutputsSettings__Relay2_IsRemotized, &Outputs::Get_OutputsSettings__Relay2_IsRemotized, false));
        row("relay 1 remote ID", EepromFieldCase::Make(0x02, QByteArray::fromHex("1234"),
            &Outputs::Set_OutputsSettings__Relay1_RemoteDeviceToTrigId,
            &Outputs::Get_OutputsSettings__Relay1_RemoteDeviceToTrigId, uint16_t(0x1234)));
        row("relay 2 remote ID", EepromFieldCase::Make(0x0A, QByteArray::fromHex("fedc"),
            &Outputs::Set_OutputsSettings__Relay2_RemoteDeviceToTrigId,
            &Outputs::Get_OutputsSettings__Relay2_RemoteDeviceToTrigId, uint16_t(0xFEDC)));
        row("relay 1 remote relay", EepromFieldCase::Make(0x08, QByteArray::fromHex("02"),
            &Outputs::Set_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId,
            &Outputs::Get_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId, uint8_t(2)));
        row("relay 2 remote relay", EepromFieldCase::Make(0x10, QByteArray::fromHex("03"),
            &Outputs::Set_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId,
            &Outputs::Get_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId, uint8_t(3)));
        row("relay 1 pulses", EepromFieldCase::Make(0x12, QByteArray::fromHex("05"),
            &Outputs::Set_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses,
            &Outputs::Get_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses, uint8_t(5)));
        row("relay 2 pulses", EepromFieldCase::Make(0x13, QByteArray::fromHex("09"),
            &Outputs::Set_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses,
            &Outputs::Get_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses, uint8_t(9)));
        row("relay 1 closing time at odd address", EepromFieldCase::Make(0x51, QByteArray::fromHex("0102"),
            &Outputs::Set_OutputsSettings__Relay1_ClosingTime, &Outputs::Get_OutputsSettings__Relay1_ClosingTime,
            uint16_t(0x0102)));
        row("relay 2 closing time", EepromFieldCase::Make(0x60, QByteArray::fromHex("0bb8"),
            &Outputs::Set_OutputsSettings__Relay2_ClosingTime, &Outputs::Get_OutputsSettings__Relay2_ClosingTime,
            uint16_t(3000)));
        row("relay 1 mode latch", EepromFieldCase::Make(0x62, QByteArray::fromHex("01"),
            &Outputs::Set_OutputsSettings__Relay1_Mode, &Outputs::Get_OutputsSettings__Relay1_Mode, uint8_t(1)));
        row("relay 2 mode out of range kept", EepromFieldCase::Make(0x63, QByteArray::fromHex("07"),
            &Outputs::Set_OutputsSettings__Relay2_Mode, &Outputs::Get_OutputsSettings__Relay2_Mode, uint8_t(7)));
        row("call closing time", EepromFieldCase::Make(0xC0, QByteArray::fromHex("003c"),
            &Outputs::Set_OutputsSettings__CloseCallingAfterRelayActivationTime,
            &Outputs::Get_OutputsSettings__CloseCallingAfterRelayActivationTime, uint16_t(60)));
        row("relay 1 name", EepromFieldCase::Make(0xD0, QByteArray("Gate\0", 5),
            &Outputs::Set_OutputsSettings__Relay1_Name, &Outputs::Get_OutputsSettings__Relay1_Name, QString("Gate")));
        row("relay 2 name", EepromFieldCase::Make(0x100, QByteArray("Door\0", 5),
            &Outputs::Set_OutputsSettings__Relay2_Name, &Outputs::Get_OutputsSettings__Relay2_Name, QString("Door")));
    }
    void fields()
    {
        QFETCH(EepromFieldCase, field);
        field.Check();
    }

    void remoteIpAddresses()
    {
        Outputs relays = section();
        const unsigned char first[4] = {192, 168, 1, 10};
        const unsigned char second[4] = {10, 0, 0, 254};
        relays.Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp(first);
        relays.Set_OutputsSettings__Relay2_RemoteDeviceToTrigIp(second);
        QCOMPARE(at(0x04, 4), QByteArray::fromHex("c0a8010a"));
        QCOMPARE(at(0x0C, 4), QByteArray::fromHex("0a0000fe"));
        QCOMPARE(at(0x08, 1), QByteArray(1, EepromFieldCase::Filler));
        unsigned char read[4] = {};
        relays.Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp(read);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(read), 4), QByteArray::fromHex("0a0000fe"));
        QCOMPARE(relays.Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp_Str(), QString("192.168.1.10"));
        QCOMPARE(relays.Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp_Str(), QString("10.0.0.254"));
    }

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
        store(0x00, QByteArray(2, stored));
        QCOMPARE(section().Get_OutputsSettings__Relay1_IsRemotized(), remotized);
        QCOMPARE(section().Get_OutputsSettings__Relay2_IsRemotized(), remotized);
    }

    void nameIsCutTo31Characters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("empty") << QString() << QByteArray(1, '\0');
        QTest::newRow("31 characters") << QString(31, 'a') << QByteArray(31, 'a') + QByteArray(1, '\0');
        QTest::newRow("32 characters") << QString(32, 'b') << QByteArray(31, 'b') + QByteArray(1, '\0');
        QTest::newRow("40 characters") << QString("0123456789").repeated(4)
                                       << QByteArray("0123456789012345678901234567890") + QByteArray(1, '\0');
        QTest::newRow("200 characters") << QString(200, 'c') << QByteArray(31, 'c') + QByteArray(1, '\0');
        QTest::newRow("windows-1252") << QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC")
                                      << QByteArray("Caf\xE9 \x80\0", 7);
    }
    void nameIsCutTo31Characters()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        const QByteArray before = image;
        section().Set_OutputsSettings__Relay1_Name(name);
        QCOMPARE(at(0xD0, stored.size()), stored);
        QCOMPARE(image.mid(0x1000 + 0xD0 + stored.size()), before.mid(0x1000 + 0xD0 + stored.size()));
        section().Set_OutputsSettings__Relay2_Name(name);
        QCOMPARE(at(0x100, stored.size()), stored);
        QCOMPARE(section().Get_OutputsSettings__Relay1_Name(), section().Get_OutputsSettings__Relay2_Name());
        QCOMPARE(section().Get_OutputsSettings__Relay1_Name().size(), qMin(name.size(), 31));
    }

    void storedName_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QByteArray(1, '\0') << QString();
        QTest::newRow("31 characters") << QByteArray(31, 'x') + QByteArray(1, '\0') << QString(31, 'x');
        QTest::newRow("32 characters") << QByteArray(32, 'x') + QByteArray(1, '\0') << QString("ERROR_RELAY_NAME");
        QTest::newRow("40 characters") << QByteArray(40, 'x') + QByteArray(1, '\0') << QString("ERROR_RELAY_NAME");
        QTest::newRow("unterminated field") << QByteArray(48, 'x') << QString("ERROR_RELAY_NAME");
        QTest::newRow("latin-1 bytes") << QByteArray("\xE9t\xE9\0", 4) << QString::fromUtf8("\xC3\xA9t\xC3\xA9");
    }
    void storedName()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, name);
        store(0xD0, stored);
        store(0x100, stored);
        QCOMPARE(section().Get_OutputsSettings__Relay1_Name(), name);
        QCOMPARE(section().Get_OutputsSettings__Relay2_Name(), name);

        QByteArray expectedRaw = name.toLatin1() + QByteArray(1, '\0');
        unsigned char raw[33];
        memset(raw, 0x5A, sizeof raw);
        section().Get_OutputsSettings__Relay1_Name_Raw(raw);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(raw), expectedRaw.size()), expectedRaw);
        memset(raw, 0x5A, sizeof raw);
        section().Get_OutputsSettings__Relay2_Name_Raw(raw);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(raw), expectedRaw.size()), expectedRaw);
    }
};

QTEST_GUILESS_MAIN(TestEepromOutputsSettings)
#include "tst_eeprom_outputs_settings.moc"
