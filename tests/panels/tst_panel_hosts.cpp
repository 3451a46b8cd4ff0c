/*
 * Checks that each settings panel, when hosted over a device model's image, writes its edits at
 * the section base used for that model. For each row, the section at that base is first prepared
 * with values the panel reads and writes back unchanged. The test then snapshots the image, loads
 * the panel with both the live image and the snapshot, and makes one keyboard or mouse edit. It
 * expects the live image to differ from the snapshot only in the bytes of the edited field. A
 * second test does the same for the Pado and Pemo common-settings panel, which takes model objects
 * instead of a raw image and base.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "eeprom__section_door_panel_common_settings.h"
#include "eeprom__section_network_advanced_settings.h"
#include "eeprom__section_sip_settings.h"
#include "eeprom__section_sip_settings_dtmf.h"
#include "panel_test_support.h"
#include "widget_advanced_network_settings.h"
#include "widget_door_panel_common_settings.h"
#include "widget_door_panel_pado_pemo_common_settings.h"
#include "widget_sip_settings_base.h"
#include "widget_sip_settings_dtmf.h"
#include "TestRegistry.h"

using namespace PanelTest;
using ModelImageCheck::MakeModel;
using ModelFactory = std::function<std::shared_ptr<eeprom__base>()>;
Q_DECLARE_METATYPE(ModelFactory)

namespace {

// Each call builds a fresh model of the given type, so every row edits its own image.
template <class Model>
ModelFactory Device(uint16_t code)
{
    return [code] { return std::shared_ptr<eeprom__base>(MakeModel<Model>(code, 2, 5, 0)); };
}

// A byte snapshot of the model's whole image, used both as the as-read copy and for the final
// comparison.
QByteArray Bytes(const eeprom__base &model)
{
    return ModelImageCheck::Image(model);
}

// The sections below are first given values the panels load and write back unchanged.
void PrepareSip(unsigned char *image, uint32_t size, uint32_t base)
{
    // Each of the six 136-byte blocks starting at these offsets from the base is zeroed before the
    // setters below write into them.
    for (uint32_t text : {0x0u, 0x88u, 0x110u, 0x1B4u, 0x240u, 0x2C8u})
        std::fill(image + base + text, image + base + text + 136, 0);
    // The section object addresses the image at `base`, so its setters write straight into the
    // model's image.
    eeprom__section_sip_settings sip(image, size, base);
    sip.Set_SipSettings__UserId("200");
    sip.Set_SipSettings__UserPassword("secret");
    sip.Set_SipSettings__AuthorizationName("200");
    sip.Set_SipSettings__Domain("pbx.lan");
    sip.Set_SipSettings__ServerIpAddress_Str("192.168.1.20");
    sip.Set_SipSettings__ServerListenPort(5060);
    sip.Set_SipSettings__LocalSipPort(5060);
    sip.Set_SipSettings__LocalRtpAudioPort(4000);
    sip.Set_SipSettings__LocalRtpVideoPort(4010);
    sip.Set_SipSettings__RegisterExpireTimeInMinutes(3);
    sip.Set_SipSettings__ClientIsEnabled(true);
}

// The byte at `base + 0x30` is zeroed so that the RFC2833 click later turns it into 01, a
// single-byte change.
void PrepareDtmf(unsigned char *image, uint32_t size, uint32_t base)
{
    eeprom__section_sip_settings_dtmf dtmf(image, size, base);
    dtmf.Set_SipSettingsDtmf__Relay1Code("1");
    dtmf.Set_SipSettingsDtmf__Relay2Code("2");
    dtmf.Set_SipSettingsDtmf__SwitchCameraCode("3");
    image[base + 0x30] = 0;
}

void PrepareNetwork(unsigned char *image, uint32_t size, uint32_t base)
{
    eeprom__section_network_advanced_settings network(image, size, base);
    // Keep-alive mode starts at 1, so choosing entry 2 in the test is a real change at `base`.
    network.Set_NetworkAdvancedSettings__KeepAliveMode(1);
    network.Set_NetworkAdvancedSettings__KeepAliveDeviceToPingIp("192.168.1.1");
}

// The size is unused. The 4-byte fields and single bytes at these offsets are zeroed, including
// `base + 0x64`, which the gain edit then sets to 02.
void PrepareCommon(unsigned char *image, uint32_t, uint32_t base)
{
    for (uint32_t offset : {0x00u, 0x10u, 0x18u})
        std::fill(image + base + offset, image + base + offset + 4, 0);
    for (uint32_t offset : {0x24u, 0x30u, 0x34u, 0x38u, 0x50u, 0x60u, 0x64u, 0x68u, 0x70u})
        image[base + offset] = 0;
}

} // namespace

// Every host of a panel loads it over that model's image at the section base of its dialog:
// an edit must land at that base and nowhere else.
class TestPanelHosts : public QObject
{
    Q_OBJECT

private slots:
    void editLandsAtTheHostsBase_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<ModelFactory>("model");
        QTest::addColumn<uint>("size");
        QTest::addColumn<uint>("base");
        // Each host expands into three rows, one per panel, that share its image size. For
        // example, "DTMF, Pemo" edits at 0x2650 in a 0x8000-byte image.
        const struct { const char *host; ModelFactory model; uint size; uint sip, dtmf, network; } hosts[] = {
            {"Pava", Device<Eeprom_OutdoorPanel__Pava>(28), 0x20000, 0x3700, 0x2650, 0x2900},
            {"Pafe", Device<Eeprom_OutdoorPanel__Pafe>(25), 0x20000, 0x3700, 0x2650, 0x2900},
            {"Pado", Device<Eeprom_OutdoorPanel__Pado>(16), 0x8000, 0x3700, 0x2650, 0x2900},
            {"Pemo", Device<Eeprom_OutdoorPanel__Pemo>(18), 0x8000, 0x2A00, 0x2650, 0x490},
            {"Mesk", Device<Eeprom_Intercom>(17), 0x8000, 0x500, 0xA00, 0x2F00},
            {"Mavo", Device<Eeprom_Intercom>(19), 0x8000, 0x500, 0xA00, 0x2F00},
            {"Moru", Device<Eeprom_Intercom>(21), 0x8000, 0x500, 0xA00, 0x2F00},
            {"Corv", Device<Eeprom_Audio_Intercom>(22), 0x8000, 0x1200, 0x1800, 0x900},
        };
        for (const auto &host : hosts) {
            QTest::addRow("SIP client, %s", host.host) << "sip" << host.model << host.size << host.sip;
            QTest::addRow("DTMF, %s", host.host) << "dtmf" << host.model << host.size << host.dtmf;
            QTest::addRow("advanced network, %s", host.host) << "network" << host.model << host.size << host.network;
        }
        // These models host only the advanced network panel, so they get a single row each.
        QTest::newRow("advanced network, Kebo") << "network" << Device<Eeprom_Intercom_Kebo>(27) << 0x20000u << 0x2F00u;
        QTest::newRow("advanced network, Kenu") << "network" << Device<Eeprom_Intercom_Kenu>(24) << 0x20000u << 0x2F00u;
        QTest::newRow("advanced network, Bilo") << "network" << Device<Eeprom_IO_Module_Bilo>(20) << 0x2000u << 0xB00u;
        QTest::newRow("common settings, Pava") << "common" << Device<Eeprom_OutdoorPanel__Pava>(28) << 0x20000u << 0x4900u;
        QTest::newRow("common settings, Pafe") << "common" << Device<Eeprom_OutdoorPanel__Pafe>(25) << 0x20000u << 0x4900u;
    }
    void editLandsAtTheHostsBase()
    {
        QFETCH(QString, panel);
        QFETCH(ModelFactory, model);
        QFETCH(uint, size);
        QFETCH(uint, base);
        const std::shared_ptr<eeprom__base> device = model();
        // The image size is checked first so that the row's base is known to fall inside the image
        // it was written for.
        QCOMPARE(device->Get_EepromImageSize(), size);
        unsigned char *image = device->Get_EepromImagePointer();
        QByteArray expected;
        if (panel == "sip") {
            PrepareSip(image, size, base);
            // The snapshot is taken after preparation and before the panel loads. It serves as the
            // panel's as-read image and as the starting point for the expected bytes.
            QByteArray asRead = Bytes(*device);
            widget_sip_settings_base sip;
            sip.show();
            sip.SetWidgetParameters(image, Raw(asRead), size, base, false, true);
            TypeText(sip.findChild<QLineEdit *>("txtSipLocalClientPort"), "5070");
            // 0x13CE is 5070, so the local port is expected in two bytes at `base + 0x1A4`, high
            // byte first. `replace` edits `asRead` in place before it is copied to `expected`.
            expected = asRead.replace(int(base + 0x1A4), 2, QByteArray::fromHex("13ce"));
        } else if (panel == "dtmf") {
            PrepareDtmf(image, size, base);
            QByteArray asRead = Bytes(*device);
            widget_sip_settings_dtmf dtmf;
            dtmf.show();
            dtmf.SetWidgetParameters(image, Raw(asRead), size, base);
            QTest::mouseClick(dtmf.findChild<QCheckBox *>("chkEnableDtmfType_RFC2833"), Qt::LeftButton);
            expected = asRead.replace(int(base + 0x30), 1, QByteArray::fromHex("01"));
        } else if (panel == "network") {
            PrepareNetwork(image, size, base);
            QByteArray asRead = Bytes(*device);
            widget_advanced_network_settings network;
            network.show();
            network.SetWidgetParameters(image, Raw(asRead), size, base);
            ChooseByKeyboard(network.findChild<QComboBox *>("cmbKeepAliveMode"), 2);
            // Keep-alive mode sits at offset 0 of its section, so choosing entry 2 writes 02 at
            // the base itself.
            expected = asRead.replace(int(base), 1, QByteArray::fromHex("02"));
        } else {
            PrepareCommon(image, size, base);
            QByteArray asRead = Bytes(*device);
            widget_door_panel_common_settings common;
            common.show();
            common.SetWidgetParameters(image, Raw(asRead), size, base);
            ChooseByKeyboard(common.findChild<QComboBox *>("cmbMicrophoneGain"), 2);
            // Choosing gain entry 2 is expected to write 02 at `base + 0x64`, the byte that
            // `PrepareCommon` zeroed.
            expected = asRead.replace(int(base + 0x64), 1, QByteArray::fromHex("02"));
        }
        // `Differences` returns an empty string when the two images match, so any stray or missing
        // byte shows up in the failure text.
        QCOMPARE(ModelImageCheck::Differences(Bytes(*device), expected), QString());
    }

    void padoPemoCommonSettingsOverTheirModels_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("Pado") << 16;
        QTest::newRow("Pemo") << 18;
    }
    void padoPemoCommonSettingsOverTheirModels()
    {
        QFETCH(int, model);
        // Shared pointers keep each model's own destructor.
        std::shared_ptr<Eeprom_OutdoorPanel> edited;
        std::shared_ptr<Eeprom_OutdoorPanel> asRead;
        if (model == 16) {
            auto pado = MakeModel<Eeprom_OutdoorPanel__Pado>(16, 2, 5, 0);
            // `asRead` is built with the model's copy constructor from `pado` before `edited`
            // takes that model over.
            asRead = std::make_shared<Eeprom_OutdoorPanel__Pado>(*pado);
            edited = std::move(pado);
        } else {
            auto pemo = MakeModel<Eeprom_OutdoorPanel__Pemo>(18, 2, 5, 0);
            asRead = std::make_shared<Eeprom_OutdoorPanel__Pemo>(*pemo);
            edited = std::move(pemo);
        }
        // Both models start with ringtone volume 0, so choosing entry 2 is a change at one known
        // address.
        edited->Set_RingtoneVolume(0);
        asRead->Set_RingtoneVolume(0);
        widget_door_panel_pado_pemo_common_settings common;
        common.show();
        // This panel takes the edited and as-read models and the image size 0x8000, instead of a
        // raw image with a section base.
        common.SetWidgetParameters(edited.get(), asRead.get(), 0x8000);
        ChooseByKeyboard(common.findChild<QComboBox *>("cmbRingToneVolume"), 2);
        // The expected image is the as-read one, with 02 at the ringtone-volume address and every
        // other byte unchanged.
        const QByteArray expected =
            Bytes(*asRead).replace(int(Eeprom_OutdoorPanel::ADDRESS_RINGTONE_VOLUME), 1, QByteArray::fromHex("02"));
        QCOMPARE(ModelImageCheck::Differences(Bytes(*edited), expected), QString());
    }
};

CORDANE_TEST_MAIN(TestPanelHosts)
#include "tst_panel_hosts.moc"
