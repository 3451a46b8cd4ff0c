/*
 * Builds one object that joins the base settings with the SIP, HTTP server and camera sections,
 * all as virtual bases over an array member. It loads a prepared image into that object, then
 * checks that each section reads at its own offset. It also checks that a write through one part
 * is seen by another.
 */
#include <QtTest>
#include "eeprom__section_camera_advanced_settings.h"
#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_sip_settings.h"

#include <vector>
#include "TestRegistry.h"

// Shaped like the device model classes: sections as virtual bases sharing one view over an
// image that the object embeds and that is loaded after construction.
class CompositionTestModel : public virtual eeprom__base,
                             public virtual eeprom__section_sip_settings,
                             public virtual eeprom__section_http_server_settings,
                             public virtual eeprom__section_camera_advanced_settings
{
public:
    static constexpr uint32_t SIZE = 0x8000;

    // As virtual bases, each part is built once by this constructor. Each section gets the same
    // array and size plus its own start: SIP at 0x3700, HTTP at 0x3E80 and camera at 0x1780.
    CompositionTestModel()
        : eeprom__base(image, SIZE),
          eeprom__section_sip_settings(image, SIZE, 0x3700),
          eeprom__section_http_server_settings(image, SIZE, 0x3E80),
          eeprom__section_camera_advanced_settings(image, SIZE, 0x1780)
    {
    }

    unsigned char image[SIZE];
};

class TestEepromSectionComposition : public QObject
{
    Q_OBJECT

private slots:
    void sectionsShareTheModelsImage()
    {
        CompositionTestModel model;
        QVERIFY(model.Get_EepromImagePointer() == model.image);
        QCOMPARE(model.Get_EepromImageSize(), CompositionTestModel::SIZE);

        std::vector<unsigned char> loaded(CompositionTestModel::SIZE, 0);
        loaded[0x21] = 25;  // Pafe
        loaded[0x1780] = 7;
        loaded[0x3E80] = 1;
        const char user[] = "1001";
        std::copy(user, user + sizeof user, loaded.begin() + 0x3700);
        model.Load_EepromImage(loaded.data());

        QCOMPARE(model.Get_SipSettings__UserId(), QString("1001"));
        QVERIFY(model.Get_HttpServerSettings__Enabled());
        QCOMPARE(int(model.Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel()), 7);

        model.Set_BaseSettings__IpAddress_Str("192.168.1.50");
        // The HTTP section reports the address held in the base settings, so a write through the
        // base part shows up here.
        QCOMPARE(model.Get_HttpServerSettings__DeviceIpAddress_Str(), QString("192.168.1.50"));
        model.Set_SipSettings__Domain("d");
        // The domain lies 0x110 into the SIP section, so its first byte is image[0x3700 + 0x110],
        // which is image[0x3810].
        QCOMPARE(int(model.image[0x3810]), int('d'));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromSectionComposition)
#include "tst_eeprom_section_composition.moc"
