/*
 * Checks the Wiegand settings section at 0x3400 of an EepromTestImage. One field table is shared
 * by a _data slot and its test slot, and a separate check covers how the enabled flag reads a raw
 * byte.
 */
#include <QtTest>
#include "eeprom__section_wiegand_settings.h"
#include "eeprom_test_image.h"
#include "TestRegistry.h"

using Wiegand = eeprom__section_wiegand_settings;

class TestEepromWiegandSettings : public QObject
{
    Q_OBJECT

    static constexpr uint32_t BASE = 0x3400;

    // Multi-byte values are stored high byte first. Pulse length 100 fills four bytes as 00 00 00
    // 64, and 0x12345678 is stored as 12 34 56 78 and reads back as 305419896. The bits, key
    // length and relay fields take one byte each.
    static const std::vector<FieldCase<Wiegand>> &cases()
    {
        static const std::vector<FieldCase<Wiegand>> cases = {
            {"enabled", [](Wiegand &s) { s.Set_WiegandSettings__Enabled(true); }, 0x00, QByteArray::fromHex("01"),
             [](Wiegand &s) { return QString::number(s.Get_WiegandSettings__Enabled()); }, "1"},
            {"disabled", [](Wiegand &s) { s.Set_WiegandSettings__Enabled(false); }, 0x00, QByteArray::fromHex("00"),
             [](Wiegand &s) { return QString::number(s.Get_WiegandSettings__Enabled()); }, "0"},
            {"pulse length", [](Wiegand &s) { s.Set_WiegandSettings__PulseLength(100); }, 0x04, QByteArray::fromHex("00000064"),
             [](Wiegand &s) { return QString::number(s.Get_WiegandSettings__PulseLength()); }, "100"},
            {"distance between pulses", [](Wiegand &s) { s.Set_WiegandSettings__DistanceBetweenPulses(0x12345678); }, 0x08,
             QByteArray::fromHex("12345678"),
             [](Wiegand &s) { return QString::number(s.Get_WiegandSettings__DistanceBetweenPulses()); }, "305419896"},
            {"34 bits", [](Wiegand &s) { s.Set_WiegandSettings__BitsToSend(2); }, 0x0C, QByteArray::fromHex("02"),
             [](Wiegand &s) { return QString::number(s.Get_WiegandSettings__BitsToSend()); }, "2"},
            {"key of 4 bytes", [](Wiegand &s) { s.Set_WiegandSettings__KeyLength(3); }, 0x0E, QByteArray::fromHex("03"),
             [](Wiegand &s) { return QString::number(s.Get_WiegandSettings__KeyLength()); }, "3"},
            {"local relay 2", [](Wiegand &s) { s.Set_WiegandSettings__LocalRelayToTrigID(2); }, 0x10, QByteArray::fromHex("02"),
             [](Wiegand &s) { return QString::number(s.Get_WiegandSettings__LocalRelayToTrigID()); }, "2"},
        };
        return cases;
    }

private slots:
    void fields_data() { addFieldRows(cases()); }
    void fields() { checkFetchedFieldRow(cases(), BASE, 18); }

    // A stored 2 must read as disabled, so this flag is not a plain non-zero test, unlike the SIP
    // client flag.
    void enabledReadsAsEqualToOne()
    {
        QVERIFY(!flagReadFromByte(BASE, 0x00, 2, &Wiegand::Get_WiegandSettings__Enabled));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromWiegandSettings)
#include "tst_eeprom_wiegand_settings.moc"
