#include <QtTest>
#include "eeprom__section_rfid_reader_settings.h"
#include "eeprom_field_case.h"

using Rfid = eeprom__section_rfid_reader_settings;

class TestEepromRfidReaderSettings : public QObject
{
    Q_OBJECT

private slots:
    void fields_data()
    {
        QTest::addColumn<EepromFieldCase>("field");
        auto row = [](const char *name, const EepromFieldCase &field) { QTest::newRow(name) << field; };
        row("enabled", EepromFieldCase::Make(0x00, QByteArray::fromHex("01"),
            &Rfid::Set_RfidReaderSettings__Enabled, &Rfid::Get_RfidReaderSettings__Enabled, true));
        row("disabled", EepromFieldCase::Make(0x00, QByteArray::fromHex("00"),
            &Rfid::Set_RfidReaderSettings__Enabled, &Rfid::Get_RfidReaderSettings__Enabled, false));
        row("bytes per key", EepromFieldCase::Make(0x01, QByteArray::fromHex("04"),
            &Rfid::Set_RfidReaderSettings__NumberOfBytesPerKey, &Rfid::Get_RfidReaderSettings__NumberOfBytesPerKey,
            uint8_t(4)));
    }
    void fields()
    {
        QFETCH(EepromFieldCase, field);
        field.Check();
    }

    void enabledReadsAsNotZero()
    {
        QByteArray image = EepromFieldCase::FilledImage();
        image[0x1000] = 2;
        Rfid reader(EepromFieldCase::Bytes(image), EepromFieldCase::ImageSize, 0x1000);
        QVERIFY(reader.Get_RfidReaderSettings__Enabled());
        image[0x1000] = 0;
        QVERIFY(!reader.Get_RfidReaderSettings__Enabled());
    }
};

QTEST_GUILESS_MAIN(TestEepromRfidReaderSettings)
#include "tst_eeprom_rfid_reader_settings.moc"
