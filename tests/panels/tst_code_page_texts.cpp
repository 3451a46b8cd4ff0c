#include <QtTest>
#include <QCheckBox>
#include <QLineEdit>

#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "eeprom__section_outputs_settings.h"
#include "io_panel_test_support.h"
#include "panel_button_click.h"
#include "sip_panel_support.h"
#include "widget_device_outputs_settings.h"
#include "widget_door_panel_pado_pemo_common_settings.h"
#include "TestRegistry.h"

// Texts a device holds in its code page, shown by the pages as typed and kept byte for byte when
// the installer edits another field of the same page.
namespace CodePageTexts {

using IoPanelTest::Find;
using IoPanelTest::PatchedText;
using PanelTest::Raw;

// The table of texts: each with the bytes the code page stores for it.
void AddTexts()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("euro") << QString::fromUtf8("Porta \u20AC2") << QByteArray::fromHex("506f727461208032");
    QTest::newRow("euro in a password") << QString::fromUtf8("s\u20ACcret!") << QByteArray("s\x80" "cret!");
    QTest::newRow("grave accent and em dash")
        << QString::fromUtf8("sip.caff\u00E8\u2014it") << QByteArray("sip.caff\xE8\x97it");
    QTest::newRow("right quote") << QString::fromUtf8("Anna\u2019s") << QByteArray("Anna\x92s");
    QTest::newRow("S caron") << QString::fromUtf8("\u0160koda") << QByteArray("\x8Akoda");
    QTest::newRow("trade mark") << QString::fromUtf8("Quelt\u2122") << QByteArray("Quelt\x99");
    QTest::newRow("all five")
        << QString::fromUtf8("\u20AC \u2014 \u2019 \u0160 \u2122") << QByteArray("\x80 \x97 \x92 \x8A \x99");
}

// The same text as a name without blanks (a domain holds none).
QString WithoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

QByteArray WithoutBlanks(QByteArray bytes)
{
    return bytes.replace(' ', QByteArray());
}

// A Pado's OUTPUTS page over an image whose relay 1 is "Door" and relay 2 holds the text.
struct OutputsPage
{
    static constexpr uint32_t Size = 0x8000;
    static constexpr uint32_t Base = 0x1600;

    explicit OutputsPage(const QByteArray &relay2Name) : edited(IoPanelTest::OwnImage(Size, 16, 2, 1))
    {
        eeprom__section_outputs_settings view(Raw(edited), Size, Base);
        view.Set_OutputsSettings__Relay1_Mode(0);
        view.Set_OutputsSettings__Relay2_Mode(0);
        view.Set_OutputsSettings__Relay1_ClosingTime(5);
        view.Set_OutputsSettings__Relay2_ClosingTime(5);
        view.Set_OutputsSettings__CloseCallingAfterRelayActivationTime(30);
        view.Set_OutputsSettings__Relay1_IsRemotized(false);
        view.Set_OutputsSettings__Relay2_IsRemotized(false);
        edited = PatchedText(PatchedText(edited, Base + 0xD0, "Door"), Base + 0x100, relay2Name);
        asRead = edited;
        panel.SetWidgetParameters(Raw(edited), Raw(asRead), Size, Base, false, &registry);
    }

    QByteArray edited;
    QByteArray asRead;
    QueltDevices registry;
    widget_device_outputs_settings panel;
};

// A door panel's GENERAL page over an image whose two camera names hold the text, the external
// camera connected.
template <class Model>
struct GeneralPage
{
    GeneralPage(uint16_t modelCode, const QByteArray &names)
        : edited(ModelImageCheck::MakeModel<Model>(modelCode, 2, 3, 0))
    {
        edited->Set_VideoQuality__ToZqMonitor(1);
        edited->Set_VideoQuality__ToLanVoipClient(1);
        edited->Set_VideoQuality__ToWanVoipClient(1);
        edited->Set_RingtoneVolume(1);
        edited->Set_MicrophoneGain(1);
        edited->Set_LoudspeakerGain(1);
        edited->Set_ExternalCameraIsConnected(true);
        edited->Set_DefaultCameraId(0);
        edited->Set_NoiseAttenuation(true);
        edited->Set_DeviceLanguageIdx(0);
        edited->Set_VoiceAnnunciations(true);
        edited->Set_VoiceAnnunciations_Relay1_MessageIdx(0);
        edited->Set_VoiceAnnunciations_Relay2_MessageIdx(0);
        edited->Set_VoiceAnnunciations_LanguageIdx(0);
        for (uint32_t address : {Eeprom_OutdoorPanel::ADDRESS_BUILTIN_CAMERA_NAME,
                                 Eeprom_OutdoorPanel::ADDRESS_EXTERNAL_CAMERA_NAME}) {
            const QByteArray name = names + '\0';
            std::copy(name.begin(), name.end(), edited->Get_EepromImagePointer() + address);
        }
        asRead = std::make_unique<Model>(*edited);
        panel.show();
        answerMessageBoxes([this] { panel.SetWidgetParameters(edited.get(), asRead.get(), Model::EEPROM_SIZE); },
                           pressOk);
    }

    std::unique_ptr<Model> edited;
    std::unique_ptr<Model> asRead;
    widget_door_panel_pado_pemo_common_settings panel;
};

// The camera names are shown as typed and keep their bytes when the external camera is unplugged.
template <class Model>
void CheckCameraNames(uint16_t modelCode, const QString &text, const QByteArray &stored)
{
    GeneralPage<Model> page(modelCode, stored);
    const QStringList shown = {Find<QLineEdit>(&page.panel, "txtBuiltinCameraName")->text(),
                               Find<QLineEdit>(&page.panel, "txtExtCameraName")->text()};
    PanelTest::ClickIndicator(Find<QCheckBox>(&page.panel, "chkExternalCameraConnected"));
    Model expected(*page.asRead);
    expected.Set_ExternalCameraIsConnected(false);
    QCOMPARE(ModelImageCheck::Differences(ModelImageCheck::Image(*page.edited), ModelImageCheck::Image(expected)),
             QString());
    QCOMPARE(shown, QStringList({text, text}));
}

} // namespace CodePageTexts

class TestCodePageTexts : public QObject
{
    Q_OBJECT

    DevicesTestSupport::SettingsInTemporaryFolder settings;

private slots:
    void initTestCase()
    {
        QVERIFY(settings.isValid());
        IoPanelTest::RegisterSignalTypes();
    }

    // OUTPUTS: relay 2's name shows as typed and keeps its bytes through an edit of relay 1's name.
    void relayNameKeptThroughAnEditOfTheOther_data() { CodePageTexts::AddTexts(); }
    void relayNameKeptThroughAnEditOfTheOther()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        using Page = CodePageTexts::OutputsPage;
        Page page(stored);
        const QString shown = IoPanelTest::Find<QLineEdit>(&page.panel, "txtRelay2Name")->text();
        PanelTest::TypeText(IoPanelTest::Find<QLineEdit>(&page.panel, "txtRelay1Name"), "Main");
        const QByteArray expected = IoPanelTest::PatchedText(page.asRead, Page::Base + 0xD0, "Main");
        QCOMPARE(ModelImageCheck::Differences(page.edited, expected), QString());
        QCOMPARE(shown, text);
    }

    // SIP: the password and the domain show as typed and keep their bytes through an edit of the
    // register expiry.
    void sipTextsKeptThroughAnEditOfTheExpiry_data() { CodePageTexts::AddTexts(); }
    void sipTextsKeptThroughAnEditOfTheExpiry()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        SipFixture page(stored, CodePageTexts::WithoutBlanks(stored));
        page.Load();
        const QStringList shown = {page.Edit("txtSipPassword")->text(), page.Edit("txtSipDomain")->text()};
        PanelTest::TypeText(page.Edit("txtSipRegExpireTimeInMinutes"), "7");
        QByteArray expected = page.asRead;
        eeprom__section_sip_settings(PanelTest::Raw(expected), SipFixture::Size, SipFixture::Base)
            .Set_SipSettings__RegisterExpireTimeInMinutes(7);
        QCOMPARE(ModelImageCheck::Differences(page.edited, expected), QString());
        QCOMPARE(shown, QStringList({text, CodePageTexts::WithoutBlanks(text)}));
    }

    // GENERAL of the Pado and the PemoV: both camera names keep their bytes through another edit.
    void cameraNamesKeptThroughAnotherEdit_data() { CodePageTexts::AddTexts(); }
    void cameraNamesKeptThroughAnotherEdit()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        CodePageTexts::CheckCameraNames<Eeprom_OutdoorPanel__Pado>(16, text, stored);
        if (QTest::currentTestFailed())
            return;
        CodePageTexts::CheckCameraNames<Eeprom_OutdoorPanel__Pemo>(18, text, stored);
    }
};

CORDANE_TEST_MAIN(TestCodePageTexts)
#include "tst_code_page_texts.moc"
