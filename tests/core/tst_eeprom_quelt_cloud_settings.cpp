#include <QtTest>
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom_field_case.h"

using Cloud = eeprom__section_quelt_cloud_settings;

class TestEepromQueltCloudSettings : public QObject
{
    Q_OBJECT

    QByteArray image = EepromFieldCase::FilledImage();

    Cloud section() { return Cloud(EepromFieldCase::Bytes(image), EepromFieldCase::ImageSize, 0x1000); }
    QByteArray at(uint32_t offset, int count) const { return image.mid(int(0x1000 + offset), count); }

private slots:
    void init() { image = EepromFieldCase::FilledImage(); }

    void fields_data()
    {
        QTest::addColumn<EepromFieldCase>("field");
        auto row = [](const char *name, const EepromFieldCase &field) { QTest::newRow(name) << field; };
        row("site ID", EepromFieldCase::Make(0x00, QByteArray::fromHex("0001e240"),
            &Cloud::Set_SiteID, &Cloud::Get_SiteID, uint32_t(123456)));
        row("site ID text", EepromFieldCase::Make(0x00, QByteArray::fromHex("ffffffff"),
            &Cloud::Set_SiteID_Str, &Cloud::Get_SiteID_Str, QString("4294967295")));
        row("site ID text not a number", EepromFieldCase::Make(0x00, QByteArray::fromHex("00000000"),
            &Cloud::Set_SiteID_Str, &Cloud::Get_SiteID_Str, QString("12a"), QString("0")));
        row("site ID text too large", EepromFieldCase::Make(0x00, QByteArray::fromHex("00000000"),
            &Cloud::Set_SiteID_Str, &Cloud::Get_SiteID_Str, QString("4294967296"), QString("0")));
        row("unique code", EepromFieldCase::Make(0x10, QByteArray("A1B2C3D4E5F6G7H8\0", 17),
            &Cloud::Set_DeviceUniqueCode, &Cloud::Get_DeviceUniqueCode, QString("A1B2C3D4E5F6G7H8")));
        row("binding code", EepromFieldCase::Make(0x40, QByteArray(32, 'k') + QByteArray(1, '\0'),
            &Cloud::Set_DeviceBindingCode, &Cloud::Get_DeviceBindingCode, QString(32, 'k')));
    }
    void fields()
    {
        QFETCH(EepromFieldCase, field);
        field.Check();
    }

    void linkedToSite_data()
    {
        QTest::addColumn<uint32_t>("siteId");
        QTest::addColumn<bool>("linked");
        QTest::newRow("0") << 0u << false;
        QTest::newRow("1") << 1u << true;
        QTest::newRow("only low byte") << 0x00000100u << true;
        QTest::newRow("only high byte") << 0x01000000u << true;
    }
    void linkedToSite()
    {
        QFETCH(uint32_t, siteId);
        QFETCH(bool, linked);
        section().Set_SiteID(siteId);
        QCOMPARE(section().Is_LinkedToSite(), linked);
    }

    void unlinkWritesPlaceholders()
    {
        Cloud cloud = section();
        cloud.Set_SiteID(77);
        cloud.Set_DeviceUniqueCode("0123456789ABCDEF");
        cloud.Set_DeviceBindingCode("0123456789ABCDEF0123456789ABCDEF");
        QVERIFY(cloud.Is_LinkedToSite());

        cloud.Reset_SiteID();
        cloud.Reset_DeviceUniqueCode();
        cloud.Reset_DeviceBindingCode();

        QVERIFY(!cloud.Is_LinkedToSite());
        QCOMPARE(at(0x00, 4), QByteArray(4, '\0'));
        QCOMPARE(at(0x10, 17), QByteArray("DEV_UNIQUE_CODE_\0", 17));
        QCOMPARE(at(0x40, 33), QByteArray("DEV_BINDING_CODE________________\0", 33));
        QCOMPARE(cloud.Get_DeviceUniqueCode(), QString("DEV_UNIQUE_CODE_"));
        QCOMPARE(cloud.Get_DeviceBindingCode(), QString("DEV_BINDING_CODE________________"));
        QCOMPARE(cloud.Get_SiteID_Str(), QString("0"));
        QCOMPARE(at(0x04, 12), QByteArray(12, EepromFieldCase::Filler));
    }
};

QTEST_GUILESS_MAIN(TestEepromQueltCloudSettings)
#include "tst_eeprom_quelt_cloud_settings.moc"
