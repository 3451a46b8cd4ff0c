#include <QtTest>
#include "eeprom__section_wiegand_settings.h"
#include "eeprom_field_case.h"

using Wiegand = eeprom__section_wiegand_settings;

class TestEepromWiegandSettings : public QObject
{
    Q_OBJECT

private slots:
    void fields_data()
    {
        QTest::addColumn<EepromFieldCase>("field");
        auto row = [](const char *name, const EepromFieldCase &field) { QTest::newRow(name) << field; };
        row("enabled", EepromFieldCase::Make(0x00, QByteArray::fromHex("01"),
            &Wiegand::Set_WiegandSettings__Enabled, &Wiegand::Get_WiegandSettings__Enabled, true));
        row("disabled", EepromFieldCase::Make(0x00, QByteArray::fromHex("00"),
            &Wiegand::Set_WiegandSettings__Enabled, &Wiegand::Get_WiegandSettings__Enabled, false));
        row("pulse length", EepromFieldCase::Make(0x04, QByteArray::fromHex("00000064"),
            &Wiegand::Set_WiegandSettings__PulseLength, &Wiegand::Get_WiegandSettings__PulseLength, uint32_t(100)));
        row("distance between pulses", EepromFieldCase::Make(0x08, QByteArray::fromHex("12345678"),
            &Wiegand::Set_WiegandSettings__DistanceBetweenPulses,
            &Wiegand::Get_WiegandSettings__DistanceBetweenPulses, uint32_t(0x12345678)));
        row("34 bits", EepromFieldCase::Make(0x0C, QByteArray::fromHex("02"),
            &Wiegand::Set_WiegandSettings__BitsToSend, &Wiegand::Get_WiegandSettings__BitsToSend, uint8_t(2)));
        row("key of 4 bytes", EepromFieldCase::Make(0x0E, QByteArray::fromHex("03"),
            &Wiegand::Set_WiegandSettings__KeyLength, &Wiegand::Get_WiegandSettings__KeyLength, uint8_t(3)));
        row("local relay 2", EepromFieldCase::Make(0x10, QByteArray::fromHex("02"),
            &Wiegand::Set_WiegandSettings__LocalRelayToTrigID, &Wiegand::Get_WiegandSettings__LocalRelayToTrigID,
            uint8_t(2)));
    }
    void fields()
    {
        QFETCH(EepromFieldCase, field);
        field.Check();
    }

    void enabledReadsAsEqualToOne()
    {
        QByteArray image = EepromFieldCase::FilledImage();
        image[0x1000] = 2;
        Wiegand wiegand(EepromFieldCase::Bytes(image), EepromFieldCase::ImageSize, 0x1000);
        QVERIFY(!wiegand.Get_WiegandSettings__Enabled());
    }
};

QTEST_GUILESS_MAIN(TestEepromWiegandSettings)
#include "tst_eeprom_wiegand_settings.moc"
