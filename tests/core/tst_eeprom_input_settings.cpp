#include <QtTest>
#include "eeprom__section_input_settings.h"
#include "eeprom_field_case.h"

#include <memory>

using Input = eeprom__section_input_settings;

class TestEepromInputSettings : public QObject
{
    Q_OBJECT

private slots:
    void fields_data()
    {
        QTest::addColumn<EepromFieldCase>("field");
        auto row = [](const char *name, const EepromFieldCase &field) { QTest::newRow(name) << field; };
        row("mode local bell", EepromFieldCase::Make(0x00, QByteArray::fromHex("01"),
            &Input::Set_InputSettings__Mode, &Input::Get_InputSettings__Mode, uint8_t(1)));
        row("mode do action", EepromFieldCase::Make(0x00, QByteArray::fromHex("02"),
            &Input::Set_InputSettings__Mode, &Input::Get_InputSettings__Mode, uint8_t(2)));
        row("name", EepromFieldCase::Make(0x02, QByteArray("Door contact\0", 13),
            &Input::Set_InputSettings__Name, &Input::Get_InputSettings__Name, QString("Door contact")));
        row("empty name", EepromFieldCase::Make(0x02, QByteArray(1, '\0'),
            &Input::Set_InputSettings__Name, &Input::Get_InputSettings__Name, QString()));
        row("name cut to 31", EepromFieldCase::Make(0x02, QByteArray("abcdefghijklmnopqrstuvwxyz01234\0", 32),
            &Input::Set_InputSettings__Name, &Input::Get_InputSettings__Name,
            QString("abcdefghijklmnopqrstuvwxyz0123456789"), QString("abcdefghijklmnopqrstuvwxyz01234")));
    }
    void fields()
    {
        QFETCH(EepromFieldCase, field);
        field.Check();
    }

    // Input names have no 31-character rule on reading.
    void longStoredNameReadsWhole()
    {
        QByteArray image = EepromFieldCase::FilledImage();
        image.replace(0x1002, 41, QByteArray(40, 'i') + QByteArray(1, '\0'));
        const auto input = std::make_unique<Input>(EepromFieldCase::Bytes(image), EepromFieldCase::ImageSize, 0x1000);
        QCOMPARE(input->Get_InputSettings__Name(), QString(40, 'i'));
    }
};

QTEST_GUILESS_MAIN(TestEepromInputSettings)
#include "tst_eeprom_input_settings.moc"
