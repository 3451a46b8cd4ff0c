/*
 * Checks the cloud settings section at its base in a test image. A table of field cases pairs each
 * setter with the bytes it must write at an offset and the text the getter must then give. Further
 * tests cover the site link check and the placeholders the resets write. Each test function starts
 * from a fresh image. Every section object is only a view over that shared image, so a value set
 * through one view is read back through another.
 */
#include <QtTest>
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom_test_image.h"
#include "TestRegistry.h"

using Cloud = eeprom__section_quelt_cloud_settings;

class TestEepromQueltCloudSettings : public QObject
{
    Q_OBJECT

    static constexpr uint32_t BASE = 0x2700;

    EepromTestImage image;

    Cloud section() { return Cloud(image.data(), image.size(), BASE); }

    static const std::vector<FieldCase<Cloud>> &cases()
    {
        // The site ID is stored as four big-endian bytes, so 123456 becomes 0x0001E240. Text that
        // is not all digits, or that exceeds 4294967295 (0xFFFFFFFF), stores 0. Text codes take
        // one byte more than their characters: 32 'k' fill 0x40 through 0x60.
        static const std::vector<FieldCase<Cloud>> cases = {
            {"site ID", [](Cloud &s) { s.Set_SiteID(123456); }, 0x00, QByteArray::fromHex("0001e240"),
             [](Cloud &s) { return QString::number(s.Get_SiteID()); }, "123456"},
            {"site ID text", [](Cloud &s) { s.Set_SiteID_Str("4294967295"); }, 0x00, QByteArray::fromHex("ffffffff"),
             [](Cloud &s) { return s.Get_SiteID_Str(); }, "4294967295"},
            {"site ID text not a number", [](Cloud &s) { s.Set_SiteID_Str("12a"); }, 0x00, QByteArray::fromHex("00000000"),
             [](Cloud &s) { return s.Get_SiteID_Str(); }, "0"},
            {"site ID text too large", [](Cloud &s) { s.Set_SiteID_Str("4294967296"); }, 0x00, QByteArray::fromHex("00000000"),
             [](Cloud &s) { return s.Get_SiteID_Str(); }, "0"},
            {"unique code", [](Cloud &s) { s.Set_DeviceUniqueCode("A1B2C3D4E5F6G7H8"); }, 0x10, storedText("A1B2C3D4E5F6G7H8"),
             [](Cloud &s) { return s.Get_DeviceUniqueCode(); }, "A1B2C3D4E5F6G7H8"},
            {"binding code", [](Cloud &s) { s.Set_DeviceBindingCode(QString(32, 'k')); }, 0x40, QByteArray(32, 'k') + '\0',
             [](Cloud &s) { return s.Get_DeviceBindingCode(); }, QString(32, 'k')},
            {"site reset", [](Cloud &s) { s.Reset_SiteID(); }, 0x00, QByteArray(4, '\0'),
             [](Cloud &s) { return QString::number(s.Is_LinkedToSite()); }, "0"},
            {"unique code reset", [](Cloud &s) { s.Reset_DeviceUniqueCode(); }, 0x10, storedText("DEV_UNIQUE_CODE_"),
             [](Cloud &s) { return s.Get_DeviceUniqueCode(); }, "DEV_UNIQUE_CODE_"},
            {"binding code reset", [](Cloud &s) { s.Reset_DeviceBindingCode(); }, 0x40,
             storedText("DEV_BINDING_CODE________________"), [](Cloud &s) { return s.Get_DeviceBindingCode(); },
             "DEV_BINDING_CODE________________"},
        };
        return cases;
    }

private slots:
    // QtTest calls init before each test function, so no test sees bytes that another one wrote.
    void init() { image = EepromTestImage(); }

    void fields_data() { addFieldRows(cases()); }
    void fields() { checkFetchedFieldRow(cases(), BASE, 16); }

    void linkedToSite_data()
    {
        QTest::addColumn<uint32_t>("siteId");
        QTest::addColumn<bool>("linked");
        QTest::newRow("0") << 0u << false;
        QTest::newRow("1") << 1u << true;
        // These two rows set only the second-lowest or only the highest byte, so the link check
        // must look at all four bytes of the ID, not just the low one.
        QTest::newRow("only low byte") << 0x00000100u << true;
        QTest::newRow("only high byte") << 0x01000000u << true;
    }
    void linkedToSite()
    {
        QFETCH(uint32_t, siteId);
        QFETCH(bool, linked);
        // The set and the check go through two separate views, which works only because the ID
        // lives in the image and not in the view.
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
        QCOMPARE(image.at(BASE, 4), QByteArray(4, '\0'));
        QCOMPARE(image.at(BASE + 0x10, 17), storedText("DEV_UNIQUE_CODE_"));
        QCOMPARE(image.at(BASE + 0x40, 33), storedText("DEV_BINDING_CODE________________"));
        QCOMPARE(cloud.Get_SiteID_Str(), QString("0"));
        // The twelve bytes between the four-byte ID and the unique code at 0x10 must still hold
        // the sentinel, so nothing this test wrote spilled into them.
        QCOMPARE(image.at(BASE + 0x04, 12), QByteArray(12, char(EepromTestImage::SENTINEL)));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromQueltCloudSettings)
#include "tst_eeprom_quelt_cloud_settings.moc"
