#include <QtTest>
#include "eeprom__section_output_settings.h"
#include "eeprom_field_case.h"

using Output = eeprom__section_output_settings;

class TestEepromOutputSettings : public QObject
{
    Q_OBJECT

    QByteArray image = EepromFieldCase::FilledImage();

    Output section() { return Output(EepromFieldCase::Bytes(image), EepromFieldCase::ImageSize, 0x1000); }
    void store(uint32_t offset, const QByteArray &bytes) { image.replace(int(0x1000 + offset), bytes.size(), bytes); }
    QByteArray at(uint32_t offset, int count) const { return image.mid(int(0x1000 + offset), count); }

private slots:
    void init() { image = EepromFieldCase::FilledImage(); }

    void fields_data()
    {
        QTest::addColumn<EepromFieldCase>("field");
        auto row = [](const char *name, const EepromFieldCase &field) { QTest::newRow(name) << field; };
        row("pulses", EepromFieldCase::Make(0x00, QByteArray::fromHex("0102"),
            &Output::Set_OutputSettings__RingToneRepeaterModeNumberOfPulses,
            &Output::Get_OutputSettings__RingToneRepeaterModeNumberOfPulses, uint16_t(0x0102)));
        row("closing time", EepromFieldCase::Make(0x02, QByteArray::fromHex("1388"),
            &Output::Set_OutputSettings__ClosingTime, &Output::Get_OutputSettings__ClosingTime, uint16_t(5000)));
        row("mode ringtone repeater", EepromFieldCase::Make(0x04, QByteArray::fromHex("02"),
            &Output::Set_OutputSettings__Mode, &Output::Get_OutputSettings__Mode, uint8_t(2)));
        row("name", EepromFieldCase::Make(0x06, QByteArray("Out 1\0", 6),
            &Output::Set_OutputSettings__Name, &Output::Get_OutputSettings__Name, QString("Out 1")));
        row("name cut to 31", EepromFieldCase::Make(0x06, QByteArray(31, 'n') + QByteArray(1, '\0'),
            &Output::Set_OutputSettings__Name, &Output::Get_OutputSettings__Name, QString(45, 'n'), QString(31, 'n')));
        row("remotized", EepromFieldCase::Make(0x28, QByteArray::fromHex("01"),
            &Output::Set_OutputSettings__IsRemotized, &Output::Get_OutputSettings__IsRemotized, true));
        row("not remotized", EepromFieldCase::Make(0x28, QByteArray::fromHex("00"),
            &Output::Set_OutputSettings__IsRemotized, &Output::Get_OutputSettings__IsRemotized, false));
        row("remote ID", EepromFieldCase::Make(0x2A, QByteArray::fromHex("0078"),
            &Output::Set_OutputSettings__RemoteDeviceToTrigId, &Output::Get_OutputSettings__RemoteDeviceToTrigId,
            uint16_t(120)));
        row("remote relay is 32-bit", EepromFieldCase::Make(0x30, QByteArray::fromHex("01020304"),
            &Output::Set_OutputSettings__RemoteDeviceToTrigRelayId,
            &Output::Get_OutputSettings__RemoteDeviceToTrigRelayId, uint32_t(0x01020304)));
        row("copied call closing time", EepromFieldCase::Make(0xC0, QByteArray::fromHex("001e"),
            &Output::Set_OutputSettings__CloseCallingAfterRelayActivationTime,
            &Output::Get_OutputSettings__CloseCallingAfterRelayActivationTime, uint16_t(30)));
    }
    void fields()
    {
        QFETCH(EepromFieldCase, field);
        field.Check();
    }

    void remoteIpAddress()
    {
        const unsigned char ip[4] = {172, 20, 0, 12};
        section().Set_OutputSettings__RemoteDeviceToTrigIp(ip);
        QCOMPARE(at(0x2A, 10), QByteArray::fromHex("a5a5ac14000ca5a5a5a5"));
        unsigned char read[4] = {};
        section().Get_OutputSettings__RemoteDeviceToTrigIp(read);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(read), 4), QByteArray::fromHex("ac14000c"));
        QCOMPARE(section().Get_OutputSettings__RemoteDeviceToTrigIp_Str(), QString("172.20.0.12"));
    }

    void remotizedReadsAsEqualToOne()
    {
        store(0x28, QByteArray::fromHex("02"));
        QVERIFY(!section().Get_OutputSettings__IsRemotized());
    }

    // Two outputs lie 0x50 apart; writing one leaves the other alone.
    void twoOutputsAreIndependent()
    {
        Output first(EepromFieldCase::Bytes(image), EepromFieldCase::ImageSize, 0x500);
        Output second(EepromFieldCase::Bytes(image), EepromFieldCase::ImageSize, 0x550);
        first.Set_OutputSettings__Name(QString(50, 'A'));
        second.Set_OutputSettings__Name("B");
        first.Set_OutputSettings__RemoteDeviceToTrigRelayId(1);
        QCOMPARE(first.Get_OutputSettings__Name(), QString(31, 'A'));
        QCOMPARE(second.Get_OutputSettings__Name(), QString("B"));
        QCOMPARE(second.Get_OutputSettings__RingToneRepeaterModeNumberOfPulses(), uint16_t(0xA5A5));
    }

    void storedName_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("31 characters") << QByteArray(31, 'x') + QByteArray(1, '\0') << QString(31, 'x');
        QTest::newRow("32 characters") << QByteArray(32, 'x') + QByteArray(1, '\0') << QString("ERROR_RELAY_NAME");
        QTest::newRow("unterminated field") << QByteArray(32, 'x') << QString("ERROR_RELAY_NAME");
    }
    void storedName()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, name);
        store(0x06, stored);
        QCOMPARE(section().Get_OutputSettings__Name(), name);
        unsigned char raw[32];
        memset(raw, 0x5A, sizeof raw);
        section().Get_OutputSettings__Name_Raw(raw);
        const QByteArray expectedRaw = name.toLatin1() + QByteArray(1, '\0');
        QCOMPARE(QByteArray(reinterpret_cast<char *>(raw), expectedRaw.size()), expectedRaw);
    }
};

QTEST_GUILESS_MAIN(TestEepromOutputSettings)
#include "tst_eeprom_output_settings.moc"
