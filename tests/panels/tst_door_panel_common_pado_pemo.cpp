/*
 * Drives the common settings page for door panel models 16 and 18 and checks both what it shows
 * and the bytes it writes into the model's EEPROM image. PadoPemoFixture builds a model object
 * with a given firmware version and known values, copies it as the as-read reference and shows the
 * panel; Load hands both objects to the panel, and a spy made after Load sees only the edits.
 * Several controls sit behind a firmware gate: a press, key or wheel on a control whose feature
 * the firmware lacks raises the gate's message and changes nothing. The private Check helpers take
 * a fixture by forwarding reference, so one body runs on either model.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "panel_button_click.h"
#include "panel_test_support.h"
#include "widget_door_panel_pado_pemo_common_settings.h"
#include "TestRegistry.h"

using namespace PanelTest;
using ModelImageCheck::MakeModel;
using Panel = widget_door_panel_pado_pemo_common_settings;

// What the firmware lets the panel edit: camera names, noise attenuation, the loudspeaker
// potentiometer, voice annunciations, relay messages, display language, voice language.
struct Support
{
    // One flag per feature, true when a row's firmware supports it; CheckFlags derives both the
    // expected display and which gated controls lock from these flags.
    bool names, noise, pot, voice, relays, displayLanguage, voiceLanguage;
};
// Registering the struct with the meta-type system lets it be a QTest data column.
Q_DECLARE_METATYPE(Support)

// The six widgets behind the firmware gate, in the gate's order.
const char *const GatedWidgets[] = {"chkEnableNoiseAttenuation", "chkEnableVoiceAnnunciations",
                                    "cmbRelay1_VoiceAnnunciations_Message", "cmbRelay2_VoiceAnnunciations_Message",
                                    "cmbSystemLanguage", "cmbVoiceAnnunciationsLanguage"};

// A model image pair holding video qualities 1, 2, 3, ring tone 1, gains 0 and 2, the external
// camera connected and chosen by default, the names FRONT and GATE CAM, noise attenuation on,
// display language 2, voice annunciations on with relay messages 2 and 0 and voice language 3.
template <class Model>
struct PadoPemoFixture
{
    // Every value is set before asRead is copied, so both objects start equal and any later
    // difference comes from the panel.
    PadoPemoFixture(uint16_t model, int major, int minor, int patch)
    {
        edited = MakeModel<Model>(model, major, minor, patch);
        edited->Set_VideoQuality__ToZqMonitor(1);
        edited->Set_VideoQuality__ToLanVoipClient(2);
        edited->Set_VideoQuality__ToWanVoipClient(3);
        edited->Set_RingtoneVolume(1);
        edited->Set_MicrophoneGain(0);
        edited->Set_LoudspeakerGain(2);
        edited->Set_ExternalCameraIsConnected(true);
        edited->Set_DefaultCameraId(1);
        edited->Set_BuiltinCameraName("FRONT");
        edited->Set_ExternalCameraName("GATE CAM");
        edited->Set_NoiseAttenuation(true);
        edited->Set_DeviceLanguageIdx(2);
        edited->Set_VoiceAnnunciations(true);
        edited->Set_VoiceAnnunciations_Relay1_MessageIdx(2);
        edited->Set_VoiceAnnunciations_Relay2_MessageIdx(0);
        edited->Set_VoiceAnnunciations_LanguageIdx(3);
        asRead = std::make_unique<Model>(*edited);
        // Showing the panel makes isVisible meaningful for its controls.
        panel.show();
    }

    // The panel writes into edited and compares against asRead; the size is the model's whole
    // EEPROM.
    void Load() { panel.SetWidgetParameters(edited.get(), asRead.get(), Model::EEPROM_SIZE); }
    // Each message box raised while loading is answered with OK and recorded; an unknown model
    // raises three.
    SeenMessageBox LoadAnsweringBoxes()
    {
        return answerMessageBoxes([&] { Load(); }, pressOk);
    }
    // Byte copies of the two objects, used by every image comparison.
    QByteArray Image() const { return ModelImageCheck::Image(*edited); }
    QByteArray AsRead() const { return ModelImageCheck::Image(*asRead); }
    // The as-read image with bytes overwritten at one address, the expected image for a single
    // edit.
    QByteArray AsReadWith(uint32_t address, const QByteArray &bytes) const
    {
        return AsRead().replace(int(address), bytes.size(), bytes);
    }
    QComboBox *List(const char *name) { return panel.findChild<QComboBox *>(name); }
    QCheckBox *Box(const char *name) { return panel.findChild<QCheckBox *>(name); }
    QLineEdit *Edit(const char *name) { return panel.findChild<QLineEdit *>(name); }
    QLabel *Label(const char *name) { return panel.findChild<QLabel *>(name); }

    // Sends a bare mouse press through the panel's gate: true when the gate swallowed it.
    bool Gated(QWidget *widget, SeenMessageBox *seen)
    {
        // A bare press at (2,2) with no modifier, handed straight to the panel's event filter
        // rather than sent through the widget.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        bool swallowed = false;
        *seen = answerMessageBoxes([&] { swallowed = panel.eventFilter(widget, &press); }, pressOk);
        return swallowed;
    }

    // The object the panel edits; PutHostileValues and some tests rewrite it before Load and then
    // copy it into asRead.
    std::unique_ptr<Model> edited;
    std::unique_ptr<Model> asRead;
    Panel panel;
};

using Pado = PadoPemoFixture<Eeprom_OutdoorPanel__Pado>;
using Pemo = PadoPemoFixture<Eeprom_OutdoorPanel__Pemo>;

namespace PadoPemoOwnFields {

using ModelImageCheck::Field;

// Values the controls cannot show, in both images: a built-in camera name with no end, an external
// one with code-page bytes, list values no item stands for, noise attenuation 0xFF and, with
// erased flags, the external camera and voice announcement flags 0xFF too.
void PutHostileValues(Pemo &f, bool flagsErased)
{
    // The hostile values are written into a byte image, loaded into edited and then copied into
    // asRead, so both hold them and any later difference is the panel's own.
    QByteArray image = f.Image();
    ModelImageCheck::Put(image, Eeprom_OutdoorPanel::ADDRESS_BUILTIN_CAMERA_NAME, ModelImageCheck::EndlessText(32));
    ModelImageCheck::Put(image, Eeprom_OutdoorPanel::ADDRESS_EXTERNAL_CAMERA_NAME,
                         QByteArray("Porta \x80\x9d" "2", 9) + '\0');
    // Each list byte becomes 0x70 plus the low hex digit of its address, e.g. 0x474 gets 0x74 and
    // 0x179B gets 0x7B, so the eleven bytes differ from each other.
    const uint32_t lists[] = {0x474, 0x475, 0x476, 0x1670, 0x1680, 0x1690, 0x179B, 0x179E, 0x179F, 0x1788, 0x17A0};
    for (uint32_t list : lists)
        image[int(list)] = char(0x70 + list % 16);
    image[int(Eeprom_OutdoorPanel::ADDRESS_NOISE_ATTENUATION)] = char(0xFF);
    // Without flagsErased both flags read 1, so the external camera and the voice announcements
    // start on.
    image[int(Eeprom_OutdoorPanel::ADDRESS_EXTERNAL_CAMERA_CONNECTED)] = char(flagsErased ? 0xFF : 1);
    image[int(Eeprom_OutdoorPanel::ADDRESS_VOICE_ANNUNCIATIONS)] = char(flagsErased ? 0xFF : 1);
    f.edited->Load_EepromImage(reinterpret_cast<const unsigned char *>(image.constData()));
    *f.asRead = *f.edited;
}

// One control to edit, the only field it may change, and whether the hostile image erases the
// flags first.
struct Case
{
    const char *name;
    bool flagsErased;
    std::function<void(Pemo &)> edit;
    Field field;
};

std::vector<Case> Cases()
{
    // Each helper turns a control name, with the item or text it takes, into an edit step, so each
    // case states only its control and value.
    const auto box = [](const char *name) { return [name](Pemo &f) { PanelTest::ClickIndicator(f.Box(name)); }; };
    const auto list = [](const char *name, int item) {
        return [name, item](Pemo &f) { ChooseByKeyboard(f.List(name), item); };
    };
    const auto text = [](const char *name, const char *typed) {
        return [name, typed](Pemo &f) { TypeText(f.Edit(name), typed); };
    };
    // Only the three check boxes run with erased flags; a field is an address and a length, 32 for
    // each name and 1 for every other control.
    return {
        {"noise attenuation box", true, box("chkEnableNoiseAttenuation"), {0x1786, 1}},
        {"external camera box", true, box("chkExternalCameraConnected"), {0x179A, 1}},
        {"voice announcements box", true, box("chkEnableVoiceAnnunciations"), {0x179D, 1}},
        {"built-in camera name", false, text("txtBuiltinCameraName", "CAM 1"), {0x1720, 32}},
        {"external camera name", false, text("txtExtCameraName", "GATE 2"), {0x1740, 32}},
        {"video quality to monitors", false, list("cmbVideoQuality_ToQueltMonitor", 3), {0x474, 1}},
        {"video quality to LAN clients", false, list("cmbVideoQuality_ToLanVoipClient", 2), {0x475, 1}},
        {"video quality to WAN clients", false, list("cmbVideoQuality_ToWanVoipClient", 1), {0x476, 1}},
        {"ring tone volume", false, list("cmbRingToneVolume", 2), {0x1670, 1}},
        {"microphone gain", false, list("cmbMicrophoneGain", 1), {0x1680, 1}},
        {"loudspeaker gain", false, list("cmbLoudspeakerGain", 1), {0x1690, 1}},
        {"default camera", false, list("cmbDefaultCamera", 0), {0x179B, 1}},
        {"relay 1 message", false, list("cmbRelay1_VoiceAnnunciations_Message", 0), {0x179E, 1}},
        {"relay 2 message", false, list("cmbRelay2_VoiceAnnunciations_Message", 1), {0x179F, 1}},
        {"display language", false, list("cmbSystemLanguage", 4), {0x1788, 1}},
        {"voice language", false, list("cmbVoiceAnnunciationsLanguage", 2), {0x17A0, 1}},
    };
}

} // namespace PadoPemoOwnFields

class TestDoorPanelCommonPadoPemo : public QObject
{
    Q_OBJECT

private slots:
    void flagsByModelAndFirmware_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<Support>("support");
        // Model 16 gains names and noise at 1.2.0, the potentiometer at 1.2.1, voice and relays at
        // 2.2.0 and voice language at 2.3.0, and never display language; model 18 has voice
        // already at 1.1.9 and every feature at 2.3.0.
        QTest::newRow("16 1.1.9") << 16 << "1.1.9" << Support{false, false, false, false, false, false, false};
        QTest::newRow("16 1.2.0") << 16 << "1.2.0" << Support{true, true, false, false, false, false, false};
        QTest::newRow("16 1.2.1") << 16 << "1.2.1" << Support{true, true, true, false, false, false, false};
        QTest::newRow("16 2.1.9") << 16 << "2.1.9" << Support{true, true, true, false, false, false, false};
        QTest::newRow("16 2.2.0") << 16 << "2.2.0" << Support{true, true, true, true, true, false, false};
        QTest::newRow("16 2.2.9") << 16 << "2.2.9" << Support{true, true, true, true, true, false, false};
        QTest::newRow("16 2.3.0") << 16 << "2.3.0" << Support{true, true, true, true, true, false, true};
        QTest::newRow("18 1.1.9") << 18 << "1.1.9" << Support{false, false, false, true, false, false, false};
        QTest::newRow("18 2.1.9") << 18 << "2.1.9" << Support{true, true, true, true, false, false, false};
        QTest::newRow("18 2.2.9") << 18 << "2.2.9" << Support{true, true, true, true, true, false, false};
        QTest::newRow("18 2.3.0") << 18 << "2.3.0" << Support{true, true, true, true, true, true, true};
        QTest::newRow("18 2.3.7") << 18 << "2.3.7" << Support{true, true, true, true, true, true, true};
    }
    void flagsByModelAndFirmware()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(Support, support);
        // The version splits into major, minor and patch; model 16 runs as Pado without a display
        // language list, the other as Pemo with it.
        const QStringList v = firmware.split('.');
        if (model == 16)
            CheckFlags(Pado(16, v[0].toInt(), v[1].toInt(), v[2].toInt()), support, false);
        else
            CheckFlags(Pemo(18, v[0].toInt(), v[1].toInt(), v[2].toInt()), support, true);
    }

    void loudspeakerPotentiometer_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("accepted");
        // Only the patch varies within 1.2, and 1.2.1 is the first patch whose potentiometer
        // choice is accepted on either model.
        QTest::newRow("16 1.2.0") << 16 << 0 << false;
        QTest::newRow("16 1.2.1") << 16 << 1 << true;
        QTest::newRow("18 1.2.0") << 18 << 0 << false;
        QTest::newRow("18 1.2.1") << 18 << 1 << true;
    }
    void loudspeakerPotentiometer()
    {
        QFETCH(int, model);
        QFETCH(int, patch);
        QFETCH(bool, accepted);
        if (model == 16)
            CheckPotentiometer(Pado(16, 1, 2, patch), accepted);
        else
            CheckPotentiometer(Pemo(18, 1, 2, patch), accepted);
    }

    void cameraNameEdits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("report");
        // The filter drops slash and hash but keeps the marks of the second row; the paste of the
        // fourth row loses its slash and hash and is cut to 31 characters, A to Z then 01234,
        // which with the terminator fill the 32-byte field.
        QTest::newRow("slash and hash dropped") << "txtBuiltinCameraName" << false << "CAM/1#" << "CAM1" << "1,1";
        QTest::newRow("allowed marks kept") << "txtExtCameraName" << false << "A'*+,-.:_ b" << "A'*+,-.:_ b" << "1,1";
        QTest::newRow("non-Latin letters dropped") << "txtExtCameraName" << true << QString::fromUtf8("Caf\u00e9 \u4e2d1")
                                                   << "Caf 1" << "1,1";
        QTest::newRow("40 characters pasted")
            << "txtBuiltinCameraName" << true << "ABCDEFGHIJ/KLMNOPQRS#TUVWXYZ0123456789abcdef"
            << "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234" << "1,1";
        // An empty or blanks-only name is refused: report 1,0, warning shown, nothing written;
        // typing the loaded name back reports 0,1.
        QTest::newRow("emptied") << "txtBuiltinCameraName" << true << "" << "" << "1,0";
        QTest::newRow("blanks only") << "txtExtCameraName" << true << "   " << "   " << "1,0";
        QTest::newRow("typed back") << "txtExtCameraName" << false << "GATE CAM" << "GATE CAM" << "0,1";
    }
    void cameraNameEdits()
    {
        QFETCH(QString, field);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QFETCH(QString, report);
        // Firmware 2.3.0 on model 16 lets both names be edited.
        Pado f(16, 2, 3, 0);
        f.Load();
        QSignalSpy spy(&f.panel, &Panel::EepromDoorPanel__CommonParametersChanged);
        QLineEdit *edit = f.Edit(field.toLatin1());
        if (paste)
            PasteText(edit, input);
        else
            TypeText(edit, input);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(LastReport(spy), report);
        const bool builtin = field == "txtBuiltinCameraName";
        const uint32_t address = builtin ? Eeprom_OutdoorPanel::ADDRESS_BUILTIN_CAMERA_NAME
                                         : Eeprom_OutdoorPanel::ADDRESS_EXTERNAL_CAMERA_NAME;
        QLabel *warning = f.Label(builtin ? "lblBuiltinCameraName__Warnings" : "lblExternalCameraName__Warnings");
        const bool blank = report == "1,0";
        QCOMPARE(warning->isVisible(), blank);
        // An accepted name lands as Latin-1 bytes with one terminating zero; a refused one leaves
        // the field exactly as read.
        const QByteArray expected = blank ? f.AsRead() : f.AsReadWith(address, shown.toLatin1() + '\0');
        QCOMPARE(ModelImageCheck::Differences(f.Image(), expected), QString());
        if (blank) {
            // A valid name again clears the refusal.
            TypeText(edit, "X");
            QCOMPARE(LastReport(spy), QString("1,1"));
            QVERIFY(warning->isHidden());
        }
    }

    void filterPutsTheCursorBack()
    {
        // A slash typed at position 2 is filtered out, so the text stays FRONT, and the cursor is
        // expected at 3, not at the end of the text.
        Pado f(16, 2, 3, 0);
        f.Load();
        QLineEdit *edit = f.Edit("txtBuiltinCameraName");
        edit->setFocus();
        edit->setCursorPosition(2);
        QTest::keyClick(edit, Qt::Key_Slash);
        QCOMPARE(edit->text(), QString("FRONT"));
        QCOMPARE(edit->cursorPosition(), 3);
    }

    void uncheckingTheExternalCamera()
    {
        Pado f(16, 2, 3, 0);
        f.Load();
        QSignalSpy spy(&f.panel, &Panel::EepromDoorPanel__CommonParametersChanged);
        QComboBox *defaultCamera = f.List("cmbDefaultCamera");
        // Three edits are pending before the uncheck: default camera 0, a new external name and a
        // blank built-in name, which makes the report 1,0.
        ChooseByKeyboard(defaultCamera, 0);
        TypeText(f.Edit("txtExtCameraName"), "NEW");
        TypeText(f.Edit("txtBuiltinCameraName"), "");
        QCOMPARE(LastReport(spy), QString("1,0"));

        // Unchecking puts both names back to the loaded text and hides the warning, but keeps the
        // default camera choice; the image then differs in the connected flag and the camera id,
        // both 0.
        QTest::mouseClick(f.Box("chkExternalCameraConnected"), Qt::LeftButton);
        QCOMPARE(f.Edit("txtBuiltinCameraName")->text(), QString("FRONT"));
        QCOMPARE(f.Edit("txtExtCameraName")->text(), QString("GATE CAM"));
        QVERIFY(f.Label("lblBuiltinCameraName__Warnings")->isHidden());
        QVERIFY(!defaultCamera->isEnabled());
        QVERIFY(!f.Edit("txtExtCameraName")->isEnabled());
        // The camera picked stays in the image, marked as changed (drawn only while enabled).
        QCOMPARE(defaultCamera->styleSheet(), widget_settings_panel::ChangedStyleSheet(defaultCamera));
        QCOMPARE(LastReport(spy), QString("1,1"));
        QByteArray expected = f.AsRead();
        expected[int(Eeprom_OutdoorPanel::ADDRESS_EXTERNAL_CAMERA_CONNECTED)] = 0;
        expected[int(Eeprom_OutdoorPanel::ADDRESS_DEFAULT_CAMERA_ID)] = 0;
        QCOMPARE(ModelImageCheck::Differences(f.Image(), expected), QString());

        // Connected again, the changed default camera still counts.
        QTest::mouseClick(f.Box("chkExternalCameraConnected"), Qt::LeftButton);
        QCOMPARE(LastReport(spy), QString("1,1"));
        QCOMPARE(defaultCamera->styleSheet(), widget_settings_panel::ChangedStyleSheet(defaultCamera));
        // Picking camera 1 returns the image to the as-read one, so the report becomes 0,1.
        ChooseByKeyboard(defaultCamera, 1);
        QCOMPARE(LastReport(spy), QString("0,1"));
    }

    void defaultCameraPickedWhileTheExternalCameraWasOn_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("Pado") << 16;
        QTest::newRow("Pemo") << 18;
    }
    void defaultCameraPickedWhileTheExternalCameraWasOn()
    {
        QFETCH(int, model);
        if (model == 16)
            CheckDefaultCameraPickedWhileOn(Pado(16, 2, 3, 0));
        else
            CheckDefaultCameraPickedWhileOn(Pemo(18, 2, 3, 0));
    }

    void cameraNamesOnOldFirmware()
    {
        // Firmware 1.1.9 lacks the names feature, so the field shows the default BUILTIN CAM
        // instead of FRONT, and typing raises the gate and is undone.
        Pado f(16, 1, 1, 9);
        f.Load();
        QCOMPARE(f.Edit("txtBuiltinCameraName")->text(), QString("BUILTIN CAM"));
        QSignalSpy spy(&f.panel, &Panel::EepromDoorPanel__CommonParametersChanged);
        SeenMessageBox seen = answerMessageBoxes([&] { TypeText(f.Edit("txtBuiltinCameraName"), "X"); }, pressOk);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, widget_settings_panel::FirmwareGateText());
        QCOMPARE(f.Edit("txtBuiltinCameraName")->text(), QString("BUILTIN CAM"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.Image(), f.AsRead());
    }

    void unknownModel()
    {
        // Model 20 is neither model; the load reports it in three critical boxes, leaves the names
        // empty and shows a single error item in the voice language list.
        Pado f(20, 9, 9, 9);
        const SeenMessageBox seen = f.LoadAnsweringBoxes();
        QCOMPARE(seen.texts, QStringList({"Door Panel Model Not Detected 0900", "Door Panel Model Not Detected 0901",
                                          "UNKNOWN DEVICE 123456"}));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(f.Edit("txtBuiltinCameraName")->text(), QString());
        QVERIFY(f.List("cmbSystemLanguage")->isHidden());
        QCOMPARE(f.List("cmbVoiceAnnunciationsLanguage")->count(), 1);
        QCOMPARE(f.List("cmbVoiceAnnunciationsLanguage")->itemText(0), QString("ERROR_676"));
        // Even with firmware 9.9.9 every gated widget stays locked on an unknown model.
        for (const char *name : GatedWidgets) {
            if (QByteArray(name) == "cmbSystemLanguage")
                continue; // hidden on every model but the keypad panel
            SeenMessageBox gate;
            QVERIFY2(f.Gated(f.panel.findChild<QWidget *>(name), &gate), name);
            QCOMPARE(gate.text, widget_settings_panel::FirmwareGateText());
        }
        QSignalSpy spy(&f.panel, &Panel::EepromDoorPanel__CommonParametersChanged);
        // Typing into the external name still changes its text but raises the gate and a model box
        // and emits nothing.
        const SeenMessageBox typed =
            answerMessageBoxes([&] { TypeText(f.Edit("txtExtCameraName"), "Z"); }, pressOk);
        QCOMPARE(typed.texts, QStringList({widget_settings_panel::FirmwareGateText(), "Door Panel Model Not Detected 0901"}));
        QCOMPARE(f.Edit("txtExtCameraName")->text(), QString("Z"));
        QCOMPARE(spy.count(), 0);
        // An ungated list such as ring tone volume still writes its byte, 2 here.
        ChooseByKeyboard(f.List("cmbRingToneVolume"), 2);
        QCOMPARE(ModelImageCheck::Differences(
                     f.Image(), f.AsReadWith(Eeprom_OutdoorPanel::ADDRESS_RINGTONE_VOLUME, QByteArray(1, 2))),
                 QString());
    }

    // The gate lets the keyboard and the wheel through: a locked control refuses their change as it
    // refuses a press, shows what it showed and writes nothing; with the feature it writes what it shows.
    void keysAndWheelReachOnlyWhatTheFirmwareHas_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Nudge>("nudge");
        QTest::addColumn<uint32_t>("address");
        QTest::addColumn<int>("written"); // -1: locked, nothing written
        const struct
        {
            const char *name;
            const char *control;
            Nudge nudge;
            uint32_t address;
            int model;
            const char *lockedOn;
            const char *supportedOn;
            int written;
        } rows[] = {
            {"noise attenuation", "chkEnableNoiseAttenuation", Nudge::Space, Eeprom_OutdoorPanel::ADDRESS_NOISE_ATTENUATION,
             16, "1.1.9", "1.2.0", 0},
            {"voice announcements", "chkEnableVoiceAnnunciations", Nudge::Space,
             Eeprom_OutdoorPanel::ADDRESS_VOICE_ANNUNCIATIONS, 16, "2.1.9", "2.2.0", 0},
            {"relay 1 message by key", "cmbRelay1_VoiceAnnunciations_Message", Nudge::KeyUp,
             Eeprom_OutdoorPanel::ADDRESS_VOICE_RELAY1_MESSAGE, 18, "2.1.9", "2.2.0", 1},
            {"relay 2 message by wheel", "cmbRelay2_VoiceAnnunciations_Message", Nudge::WheelDown,
             Eeprom_OutdoorPanel::ADDRESS_VOICE_RELAY2_MESSAGE, 18, "2.1.9", "2.2.0", 1},
            {"display language by key", "cmbSystemLanguage", Nudge::KeyDown, 0x1788, 18, "2.2.9", "2.3.0", 3},
            {"display language by wheel", "cmbSystemLanguage", Nudge::WheelDown, 0x1788, 18, "2.2.9", "2.3.0", 3},
            {"voice language by key", "cmbVoiceAnnunciationsLanguage", Nudge::KeyDown,
             Eeprom_OutdoorPanel::ADDRESS_VOICE_LANGUAGE, 18, "2.2.9", "2.3.0", 4},
            {"voice language by wheel", "cmbVoiceAnnunciationsLanguage", Nudge::WheelDown,
             Eeprom_OutdoorPanel::ADDRESS_VOICE_LANGUAGE, 18, "2.2.9", "2.3.0", 4},
        };
        // Each entry yields two rows: the last version without the feature, expecting -1, and the
        // first with it, expecting the byte the nudge writes, e.g. relay 1 message 2 keyed up
        // becomes 1 and voice language 3 keyed down becomes 4.
        for (const auto &row : rows) {
            QTest::addRow("%s, locked on %s", row.name, row.lockedOn)
                << row.model << row.lockedOn << row.control << row.nudge << row.address << -1;
            QTest::addRow("%s, on %s", row.name, row.supportedOn)
                << row.model << row.supportedOn << row.control << row.nudge << row.address << row.written;
        }
    }
    void keysAndWheelReachOnlyWhatTheFirmwareHas()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(QString, control);
        QFETCH(Nudge, nudge);
        QFETCH(uint32_t, address);
        QFETCH(int, written);
        const QStringList v = firmware.split('.');
        if (model == 16)
            CheckNudge(Pado(16, v[0].toInt(), v[1].toInt(), v[2].toInt()), control, nudge, address, written);
        else
            CheckNudge(Pemo(18, v[0].toInt(), v[1].toInt(), v[2].toInt()), control, nudge, address, written);
    }

    // Each control writes its own field only, on its own change.
    void eachControlWritesItsOwnField_data()
    {
        QTest::addColumn<int>("index");
        const std::vector<PadoPemoOwnFields::Case> cases = PadoPemoOwnFields::Cases();
        for (size_t i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << int(i);
    }
    void eachControlWritesItsOwnField()
    {
        QFETCH(int, index);
        // The cases are rebuilt here because the data column carries only the index, not the edit
        // function.
        const PadoPemoOwnFields::Case c = PadoPemoOwnFields::Cases()[size_t(index)];
        Pemo f(18, 2, 3, 0);
        // Hostile values go in before the load, so the panel starts from bytes its controls cannot
        // show.
        PadoPemoOwnFields::PutHostileValues(f, c.flagsErased);
        f.Load();
        c.edit(f);
        // Nothing outside the case's field may change, and something inside it must.
        QCOMPARE(ModelImageCheck::DifferencesOutside(f.Image(), f.AsRead(), {c.field}), QString());
        QVERIFY(ModelImageCheck::ChangedWithin(f.Image(), f.AsRead(), {c.field}));
    }

    // Unchecking the external camera gives both names back every byte they were read with.
    void uncheckingTheExternalCameraPutsBackTheStoredNames()
    {
        Pemo f(18, 2, 3, 0);
        // Hostile names with both flags at 1, so the camera starts connected and one click turns
        // it off.
        PadoPemoOwnFields::PutHostileValues(f, false);
        f.Load();
        const QString builtinShown = f.Edit("txtBuiltinCameraName")->text();
        const QString externalShown = f.Edit("txtExtCameraName")->text();
        TypeText(f.Edit("txtBuiltinCameraName"), "NEW");
        TypeText(f.Edit("txtExtCameraName"), "");
        PanelTest::ClickIndicator(f.Box("chkExternalCameraConnected"));
        // Both names come back as shown at the load, unterminated and code-page bytes included,
        // and the image differs only in the connected flag, now 0.
        QCOMPARE(f.Edit("txtBuiltinCameraName")->text(), builtinShown);
        QCOMPARE(f.Edit("txtExtCameraName")->text(), externalShown);
        QCOMPARE(ModelImageCheck::Differences(
                     f.Image(), f.AsReadWith(Eeprom_OutdoorPanel::ADDRESS_EXTERNAL_CAMERA_CONNECTED, QByteArray(1, 0))),
                 QString());
    }

    // Whatever the order of the edits, the image holds what the page shows; a control that shows
    // what it showed at the load, and a refused name, hold every byte the device holds.
    void editSequences_data()
    {
        QTest::addColumn<QByteArray>("held"); // the device's flag bytes of noise attenuation and the external camera
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QString>("builtinName"); // empty: the device's bytes
        QTest::addColumn<bool>("warned");
        QTest::addColumn<QString>("report");
        // Flag bytes are noise attenuation then external camera: 01 01 has both on, ff ff both
        // erased.
        const QByteArray set = QByteArray::fromHex("0101");
        const QByteArray erased = QByteArray::fromHex("ffff");
        QTest::newRow("name longer, then as loaded")
            << set << QStringList{"name=FRONTX", "name=FRONT"} << set << "" << false << "0,1";
        QTest::newRow("name refused after an accepted one")
            << set << QStringList{"name=NEW", "name="} << set << "" << true << "1,0";
        QTest::newRow("name accepted") << set << QStringList{"name=NEW"} << set << "NEW" << false << "1,1";
        // Clicking an erased flag on and off must leave 0xFF rather than write 0, with the report
        // back at 0,1.
        QTest::newRow("erased noise flag clicked on and off")
            << erased << QStringList{"chkEnableNoiseAttenuation", "chkEnableNoiseAttenuation"} << erased << ""
            << false << "0,1";
        QTest::newRow("erased camera flag clicked on and off")
            << erased << QStringList{"chkExternalCameraConnected", "chkExternalCameraConnected"} << erased << ""
            << false << "0,1";
        // Unchecking the camera drops the typed name, so only the camera flag changes, to 0.
        QTest::newRow("camera clicked off, name put back")
            << set << QStringList{"name=NEW", "chkExternalCameraConnected"} << QByteArray::fromHex("0100") << ""
            << false << "1,1";
    }
    void editSequences()
    {
        QFETCH(QByteArray, held);
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, flags);
        QFETCH(QString, builtinName);
        QFETCH(bool, warned);
        QFETCH(QString, report);
        Pado f(16, 2, 3, 0);
        // The held flag bytes are set directly and copied into asRead, so they count as what the
        // device holds.
        f.edited->Set_ByteOnEEPROM(Eeprom_OutdoorPanel::ADDRESS_NOISE_ATTENUATION, uint8_t(held.at(0)));
        f.edited->Set_ByteOnEEPROM(Eeprom_OutdoorPanel::ADDRESS_EXTERNAL_CAMERA_CONNECTED, uint8_t(held.at(1)));
        *f.asRead = *f.edited;
        f.Load();
        QSignalSpy spy(&f.panel, &Panel::EepromDoorPanel__CommonParametersChanged);
        // A step starting with name= types the rest into the built-in name; any other step clicks
        // the box of that name.
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1String("name=")))
                TypeText(f.Edit("txtBuiltinCameraName"), step.mid(5));
            else
                PanelTest::ClickIndicator(f.Box(qPrintable(step)));
        }
        QByteArray expected = f.AsRead();
        expected[int(Eeprom_OutdoorPanel::ADDRESS_NOISE_ATTENUATION)] = flags.at(0);
        expected[int(Eeprom_OutdoorPanel::ADDRESS_EXTERNAL_CAMERA_CONNECTED)] = flags.at(1);
        if (!builtinName.isEmpty())
            ModelImageCheck::Put(expected, Eeprom_OutdoorPanel::ADDRESS_BUILTIN_CAMERA_NAME, builtinName.toLatin1() + '\0');
        QCOMPARE(ModelImageCheck::Differences(f.Image(), expected), QString());
        QCOMPARE(f.Label("lblBuiltinCameraName__Warnings")->isVisible(), warned);
        QCOMPARE(LastReport(spy), report);
        // A refused name leaves the page showing what the image does not hold, so there is nothing
        // to reload.
        if (warned)
            return;
        // Loaded again, the page shows what it shows now.
        Pado fresh(16, 2, 3, 0);
        // A fresh fixture loaded from the edited image must show the same box states and name, so
        // the written bytes read back as what was shown.
        fresh.edited->Load_EepromImage(f.edited->Get_EepromImagePointer());
        *fresh.asRead = *fresh.edited;
        fresh.Load();
        for (const char *box : {"chkEnableNoiseAttenuation", "chkExternalCameraConnected"})
            QCOMPARE(Shown(fresh.Box(box)), Shown(f.Box(box)));
        QCOMPARE(fresh.Edit("txtBuiltinCameraName")->text(), f.Edit("txtBuiltinCameraName")->text());
    }

    void storedValueOutsideItsList()
    {
        Pemo f(18, 2, 3, 0);
        // Ring tone 7 and voice language 9 match no item, so both lists show no selection, and
        // editing the microphone gain writes only its own byte.
        f.edited->Set_RingtoneVolume(7);
        f.edited->Set_VoiceAnnunciations_LanguageIdx(9);
        *f.asRead = *f.edited;
        f.Load();
        QCOMPARE(f.List("cmbRingToneVolume")->currentIndex(), -1);
        QCOMPARE(f.List("cmbVoiceAnnunciationsLanguage")->currentIndex(), -1);
        ChooseByKeyboard(f.List("cmbMicrophoneGain"), 1);
        QCOMPARE(ModelImageCheck::Differences(
                     f.Image(), f.AsReadWith(Eeprom_OutdoorPanel::ADDRESS_MICROPHONE_GAIN, QByteArray(1, 1))),
                 QString());
    }

private:
    // Loads without any message box or signal, checks the shown values against support, checks
    // that each gated widget locks exactly when its feature is missing, then edits gated controls
    // and one ungated list and compares the image.
    template <class Fixture>
    void CheckFlags(Fixture &&f, const Support &support, bool keypad)
    {
        QSignalSpy spy(&f.panel, &Panel::EepromDoorPanel__CommonParametersChanged);
        QCOMPARE(f.LoadAnsweringBoxes().count, 0);
        QCOMPARE(spy.count(), 0);
        // Without the names feature the page shows the defaults BUILTIN CAM and EXT. CAM instead
        // of the stored names.
        QCOMPARE(f.Edit("txtBuiltinCameraName")->text(), support.names ? QString("FRONT") : QString("BUILTIN CAM"));
        QCOMPARE(f.Edit("txtExtCameraName")->text(), support.names ? QString("GATE CAM") : QString("EXT. CAM"));
        QCOMPARE(f.Box("chkEnableNoiseAttenuation")->isChecked(), support.noise);
        QCOMPARE(f.Box("chkEnableVoiceAnnunciations")->isChecked(), support.voice);
        QCOMPARE(f.List("cmbRelay1_VoiceAnnunciations_Message")->currentText(),
                 support.relays ? QString("GATE") : QString("DOOR"));
        QCOMPARE(f.List("cmbSystemLanguage")->isVisible(), keypad);
        if (keypad)
            QCOMPARE(f.List("cmbSystemLanguage")->currentIndex(), support.displayLanguage ? 2 : 0);
        // The keypad model's voice language list has six items, the other model's five.
        QCOMPARE(f.List("cmbVoiceAnnunciationsLanguage")->count(), keypad ? 6 : 5);
        QCOMPARE(f.List("cmbVoiceAnnunciationsLanguage")->currentIndex(), support.voiceLanguage ? 3 : 0);

        // Same order as GatedWidgets; display language can lock only on the keypad model, where it
        // is visible.
        const bool locked[] = {!support.noise, !support.voice, !support.relays, !support.relays,
                               keypad && !support.displayLanguage, !support.voiceLanguage};
        for (int i = 0; i < 6; ++i) {
            SeenMessageBox seen;
            QCOMPARE(f.Gated(f.panel.template findChild<QWidget *>(GatedWidgets[i]), &seen), locked[i]);
            QCOMPARE(seen.count, locked[i] ? 1 : 0);
            if (locked[i])
                QCOMPARE(seen.text, widget_settings_panel::FirmwareGateText());
        }

        // Edits by keyboard reach only what the firmware supports; locked controls refuse them and
        // their bytes stay as read.
        answerMessageBoxes([&] {
            // Video quality is ungated, so its write of 4 keeps the final report at 1,1 whatever
            // the support.
            ChooseByKeyboard(f.List("cmbVideoQuality_ToQueltMonitor"), 4);
            ChooseByKeyboard(f.List("cmbRelay1_VoiceAnnunciations_Message"), 0);
            ChooseByKeyboard(f.List("cmbVoiceAnnunciationsLanguage"), 1);
            if (keypad)
                ChooseByKeyboard(f.List("cmbSystemLanguage"), 5);
        }, pressOk);
        Press(f.Box("chkEnableVoiceAnnunciations"));
        Nudged(f.Box("chkEnableNoiseAttenuation"), Nudge::Space);
        QByteArray expected = f.AsReadWith(Eeprom_OutdoorPanel::ADDRESS_VIDEO_QUALITY_ZQ_MONITOR, QByteArray(1, 4));
        if (support.relays)
            expected[int(Eeprom_OutdoorPanel::ADDRESS_VOICE_RELAY1_MESSAGE)] = 0;
        // The voice language byte is expected only when voice announcements are supported as well.
        if (support.voice && support.voiceLanguage)
            expected[int(Eeprom_OutdoorPanel::ADDRESS_VOICE_LANGUAGE)] = 1;
        if (support.displayLanguage)
            expected[0x1788] = 5;
        // Voice announcements and noise attenuation start checked, so an accepted toggle writes 0.
        if (support.voice)
            expected[int(Eeprom_OutdoorPanel::ADDRESS_VOICE_ANNUNCIATIONS)] = 0;
        if (support.noise)
            expected[int(Eeprom_OutdoorPanel::ADDRESS_NOISE_ATTENUATION)] = 0;
        QCOMPARE(ModelImageCheck::Differences(f.Image(), expected), QString());
        QCOMPARE(LastReport(spy), QString("1,1"));
    }

    // Loads, nudges one control by key, Space or wheel, and checks it is either refused by the
    // gate or writes a single byte.
    template <class Fixture>
    void CheckNudge(Fixture &&f, const QString &control, Nudge nudge, uint32_t address, int written)
    {
        f.Load();
        QSignalSpy spy(&f.panel, &Panel::EepromDoorPanel__CommonParametersChanged);
        QWidget *widget = f.panel.template findChild<QWidget *>(control);
        // The control must be enabled and visible, so a refusal can come only from the gate.
        QVERIFY(widget->isEnabled() && widget->isVisible());
        const QString before = Shown(widget);
        const SeenMessageBox seen = Nudged(widget, nudge);
        // A locked control shows the gate message alone, keeps its shown value and an empty style
        // sheet, writes nothing and emits nothing.
        if (written < 0) {
            QCOMPARE(seen.texts, QStringList{widget_settings_panel::FirmwareGateText()});
            QCOMPARE(Shown(widget), before);
            QCOMPARE(widget->styleSheet(), QString());
            QCOMPARE(ModelImageCheck::Differences(f.Image(), f.AsRead()), QString());
            QCOMPARE(spy.count(), 0);
            return;
        }
        // A supported control raises no box, shows a new value and changes only the byte at the
        // given address.
        QCOMPARE(seen.count, 0);
        QVERIFY(Shown(widget) != before);
        QCOMPARE(ModelImageCheck::Differences(f.Image(), f.AsReadWith(address, QByteArray(1, char(written)))),
                 QString());
        QCOMPARE(LastReport(spy), QString("1,1"));
    }

    // A device with the external camera off: the camera picked while the box was on stays in the image
    // once the box is off again, so it is the change reported; picked back, nothing is left to write.
    template <class Fixture>
    void CheckDefaultCameraPickedWhileOn(Fixture &&f)
    {
        // The device starts with the camera off and camera 0, so the default camera list begins
        // disabled.
        f.edited->Set_ExternalCameraIsConnected(false);
        f.edited->Set_DefaultCameraId(0);
        *f.asRead = *f.edited;
        f.Load();
        QSignalSpy spy(&f.panel, &Panel::EepromDoorPanel__CommonParametersChanged);
        QCheckBox *external = f.Box("chkExternalCameraConnected");
        QComboBox *defaultCamera = f.List("cmbDefaultCamera");
        QVERIFY(!defaultCamera->isEnabled());
        // Camera on, pick camera 1, camera off: the list is disabled again, but the pick stays and
        // is the only change in the image.
        ClickIndicator(external);
        ChooseByKeyboard(defaultCamera, 1);
        ClickIndicator(external);
        QVERIFY(!defaultCamera->isEnabled());
        QCOMPARE(defaultCamera->currentIndex(), 1);
        QCOMPARE(ModelImageCheck::Differences(
                     f.Image(), f.AsReadWith(Eeprom_OutdoorPanel::ADDRESS_DEFAULT_CAMERA_ID, QByteArray(1, 1))),
                 QString());
        QCOMPARE(LastReport(spy), QString("1,1"));
        QCOMPARE(defaultCamera->styleSheet(), widget_settings_panel::ChangedStyleSheet(defaultCamera));
        // Repeating the sequence with camera 0 brings back the as-read image, the report 0,1 and
        // an empty style sheet.
        ClickIndicator(external);
        ChooseByKeyboard(defaultCamera, 0);
        ClickIndicator(external);
        QCOMPARE(ModelImageCheck::Differences(f.Image(), f.AsRead()), QString());
        QCOMPARE(LastReport(spy), QString("0,1"));
        QCOMPARE(defaultCamera->styleSheet(), QString());
    }

    // Tries the potentiometer item of the loudspeaker list and checks that it is either accepted
    // with a byte of 3 or refused by the gate.
    template <class Fixture>
    void CheckPotentiometer(Fixture &&f, bool accepted)
    {
        f.Load();
        QSignalSpy spy(&f.panel, &Panel::EepromDoorPanel__CommonParametersChanged);
        QComboBox *loudspeaker = f.List("cmbLoudspeakerGain");
        // Item 3 is the potentiometer choice; after a refusal the fixture's gain 2 stays current.
        QCOMPARE(loudspeaker->itemText(3), QString("USE POT."));
        const SeenMessageBox seen = answerMessageBoxes([&] { ChooseByKeyboard(loudspeaker, 3); }, pressOk);
        QCOMPARE(seen.count, accepted ? 0 : 1);
        if (accepted) {
            QCOMPARE(ModelImageCheck::Differences(
                         f.Image(), f.AsReadWith(Eeprom_OutdoorPanel::ADDRESS_LOUDSPEAKER_GAIN, QByteArray(1, 3))),
                     QString());
            QCOMPARE(LastReport(spy), QString("1,1"));
        } else {
            QCOMPARE(seen.text, widget_settings_panel::FirmwareGateText());
            QCOMPARE(loudspeaker->currentIndex(), 2);
            QCOMPARE(f.Image(), f.AsRead());
            QCOMPARE(spy.count(), 0);
        }
    }
};

CORDANE_TEST_MAIN(TestDoorPanelCommonPadoPemo)
#include "tst_door_panel_common_pado_pemo.moc"
