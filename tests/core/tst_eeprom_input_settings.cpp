/*
 * Checks the input-settings section at 0x4100, which holds a mode byte at offset 0 and a name from
 * offset 2. The setter cuts the name to its first 31 characters, while the getter reads a longer
 * stored name in full.
 */
#include <QtTest>
#include "eeprom__section_input_settings.h"
#include "eeprom_test_image.h"

#include <memory>
#include "TestRegistry.h"

using Input = eeprom__section_input_settings;

class TestEepromInputSettings : public QObject
{
    Q_OBJECT

    static constexpr uint32_t BASE = 0x4100;

    static const std::vector<FieldCase<Input>> &cases()
    {
        // The 36-character name is stored as its first 31 characters only, and an empty QString is
        // stored as empty text.
        static const std::vector<FieldCase<Input>> cases = {
            {"mode local bell", [](Input &s) { s.Set_InputSettings__Mode(1); }, 0x00, QByteArray::fromHex("01"),
             [](Input &s) { return QString::number(s.Get_InputSettings__Mode()); }, "1"},
            {"mode do action", [](Input &s) { s.Set_InputSettings__Mode(2); }, 0x00, QByteArray::fromHex("02"),
             [](Input &s) { return QString::number(s.Get_InputSettings__Mode()); }, "2"},
            {"name", [](Input &s) { s.Set_InputSettings__Name("Door contact"); }, 0x02, storedText("Door contact"),
             [](Input &s) { return s.Get_InputSettings__Name(); }, "Door contact"},
            {"empty name", [](Input &s) { s.Set_InputSettings__Name(QString()); }, 0x02, storedText(""),
             [](Input &s) { return s.Get_InputSettings__Name(); }, ""},
            {"name cut to 31", [](Input &s) { s.Set_InputSettings__Name("abcdefghijklmnopqrstuvwxyz0123456789"); }, 0x02,
             storedText("abcdefghijklmnopqrstuvwxyz01234"), [](Input &s) { return s.Get_InputSettings__Name(); },
             "abcdefghijklmnopqrstuvwxyz01234"},
        };
        return cases;
    }

private slots:
    void fields_data() { addFieldRows(cases()); }
    void fields() { checkFetchedFieldRow(cases(), BASE, 16); }

    // Input names have no 31-character rule on reading.
    void longStoredNameReadsWhole()
    {
        EepromTestImage image;
        // Writes 40 characters straight into the image, past the 31 the setter would allow, to see
        // what the getter returns.
        image.put(BASE + 0x02, storedText("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"));
        const auto input = std::make_unique<Input>(image.data(), image.size(), BASE);
        QCOMPARE(input->Get_InputSettings__Name(), QString(40, 'i'));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromInputSettings)
#include "tst_eeprom_input_settings.moc"
