/*
 * Checks the RFID reader section at base 0x3E00. Table rows set the enabled flag and the key byte
 * count, then compare the stored byte and the value read back. A further test checks how an
 * enabled byte other than 0 or 1 is read.
 */
#include <QtTest>
#include "eeprom__section_rfid_reader_settings.h"
#include "eeprom_test_image.h"
#include "TestRegistry.h"

using Rfid = eeprom__section_rfid_reader_settings;

class TestEepromRfidReaderSettings : public QObject
{
    Q_OBJECT

    static constexpr uint32_t BASE = 0x3E00;

    static const std::vector<FieldCase<Rfid>> &cases()
    {
        static const std::vector<FieldCase<Rfid>> cases = {
            {"enabled", [](Rfid &s) { s.Set_RfidReaderSettings__Enabled(true); }, 0x00, QByteArray::fromHex("01"),
             [](Rfid &s) { return QString::number(s.Get_RfidReaderSettings__Enabled()); }, "1"},
            {"disabled", [](Rfid &s) { s.Set_RfidReaderSettings__Enabled(false); }, 0x00, QByteArray::fromHex("00"),
             [](Rfid &s) { return QString::number(s.Get_RfidReaderSettings__Enabled()); }, "0"},
            {"bytes per key", [](Rfid &s) { s.Set_RfidReaderSettings__NumberOfBytesPerKey(4); }, 0x01, QByteArray::fromHex("04"),
             [](Rfid &s) { return QString::number(s.Get_RfidReaderSettings__NumberOfBytesPerKey()); }, "4"},
        };
        return cases;
    }

private slots:
    void fields_data() { addFieldRows(cases()); }
    void fields() { checkFetchedFieldRow(cases(), BASE, 16); }

    void enabledReadsAsNotZero()
    {
        // Given the stored byte 2, the enabled getter returns true, so any nonzero byte counts as
        // enabled. The HTTP and RTSP flags in the server section tests read 2 as false instead.
        QVERIFY(flagReadFromByte(BASE, 0x00, 2, &Rfid::Get_RfidReaderSettings__Enabled));
        QVERIFY(!flagReadFromByte(BASE, 0x00, 0, &Rfid::Get_RfidReaderSettings__Enabled));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromRfidReaderSettings)
#include "tst_eeprom_rfid_reader_settings.moc"
