// Device elements of the site report: door panels, intercoms, the audio intercom and the I/O module.
#include "site_report_support.h"
#include "../core/devices_test_support.h"

#include "QueltDevices.h"
#include "TestRegistry.h"

namespace {
// Outline lines are written as element paths; SPECIFIC is the prefix that Shape and the tests
// remove.
const QString DEVICE = QStringLiteral("/Devices/Device");
const QString SPECIFIC = QStringLiteral("/Devices/Device/SpecificSettings");

// Listed in the order in which the door-panel Actions element reports its events, as
// doorPanelActionFiles expects.
const char *const DOOR_PANEL_ACTIONS[] = {
    "action_settings__in1__status_changed_to_on__standby_state",
    "action_settings__in1__status_changed_to_on__conversation_and_ringing_state",
    "action_settings__in2__status_changed_to_on__standby_state",
    "action_settings__in2__status_changed_to_on__conversation_and_ringing_state",
};

// Writes the Device element of the image's model, as the cloud link chooses the writer.
void WriteDevice(QueltReport &report, const ReportImage &image, const QueltDevice_FileManager *files)
{
    // The model id is a big-endian word at bytes 0x20 and 0x21 of the image. For example, 0x00,
    // 0x19 gives 25 and selects the Pafe writer. Models 17, 19 and 21 share one writer, and the
    // Bilo writer takes no file manager. Any other id fails the running test.
    const uint16_t model = uint16_t(image.data()[0x20] << 8 | image.data()[0x21]);
    switch (model) {
    case 16: report.Write_Device__Pado(image.data(), files); break;
    case 17: case 19: case 21: report.Write_Device__Intercom(image.data(), files); break;
    case 18: report.Write_Device__Pemo(image.data(), files); break;
    case 20: report.Write_Device__Bilo(image.data()); break;
    case 22: report.Write_Device__Corv(image.data(), files); break;
    case 24: report.Write_Device__Kenu(image.data(), files); break;
    case 25: report.Write_Device__Pafe(image.data(), files); break;
    case 27: report.Write_Device__Kebo(image.data(), files); break;
    case 28: report.Write_Device__Pava(image.data(), files); break;
    default: QFAIL("no writer for the model");
    }
}

// The registry is passed first, so that the Device element can take descriptions from it.
// GeneralInfo is written with an empty argument before the device, and only lines below
// /SiteReport are kept. Tests leave registry null unless they check descriptions.
QStringList DeviceOutline(const ReportImage &image, const QueltDevice_FileManager *files, QueltDevices *registry = nullptr)
{
    return OutlineBelow(ReportOutline(ReportDocument([&](QueltReport &report) {
                            report.Set_Devices(registry);
                            report.Write_GeneralInfo({});
                            WriteDevice(report, image, files);
                        })),
                        QStringLiteral("/SiteReport"));
}

// The direct children of SpecificSettings: element names, and comments as "#" and their first word.
QStringList Shape(const QStringList &outline)
{
    QStringList shape;
    for (const QString &line : outline) {
        // Skips lines outside SpecificSettings and the SpecificSettings line itself.
        if (!line.startsWith(SPECIFIC) || line.size() == SPECIFIC.size())
            continue;
        const QString rest = line.mid(SPECIFIC.size());
        if (rest.startsWith('#')) {
            // Comments directly below SpecificSettings keep "#" and their first word, so "#DOPPIO
            // CLIENT SIP ..." becomes "#DOPPIO" and "#(ID UI STYLE ..." becomes "#(ID".
            shape << "#" + rest.mid(1).trimmed().section(' ', 0, 0);
            continue;
        }
        // The name is the part before any "=". Names that still contain "/" are deeper elements,
        // and names with "#" are comments on a child element, such as "Rows#..."; neither is part
        // of the shape.
        const QString child = rest.mid(1).section('=', 0, 0);
        if (!child.contains('/') && !child.contains('#'))
            shape << child;
    }
    return shape;
}

// Each row is 1024 bytes, with the action kind as a word at offset 0 and the value 2 as a dword at
// offset 4. Kind 2 reads back as TypeId=TrigLocalOutput with OutputId=2, kind 4 on an intercom as
// TrigCurrentDoorPanelOutput, and kind 0 gives no TypeId.
QByteArray ActionFile(uint16_t kind, int entries = 1)
{
    QList<QByteArray> rows;
    for (int i = 0; i < entries; ++i)
        rows << ReportRow(1024).word(0, kind).dword(4, 2).bytes;
    return ReportTableFile(rows);
}
}

class TestReportDevices : public QObject
{
    Q_OBJECT

private slots:
    // Which elements each model and firmware gets, in order.
    void deviceShape_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("submodel");
        QTest::addColumn<QString>("shape");

        // Element runs that several door-panel rows share, joined with spaces the way Shape's
        // result is joined.
        const QString timesAndAudio = "RingingMaxTime CallingMaxTime #RingingMaxTime VideoQuality__ToZqMonitor "
                                      "VideoQuality__ToLanVoipClient VideoQuality__ToWanVoipClient RingtoneVolume "
                                      "MicrophoneGain LoudspeakerGain NoiseAttenuation";
        const QString voice = "VoiceAnnunciations VoiceAnnunciations_Relay1_MessageIdx "
                              "VoiceAnnunciations_Relay2_MessageIdx VoiceAnnunciations_LanguageIdx";
        const QString relays = "Outputs CloseCallingAfterRelayActivationTime #CloseCallingAfterRelayActivationTime";
        const QString pafe = timesAndAudio + " " + voice + " DefaultCameraId Cameras Actions NumberOfButtons "
                             "ButtonsIntercomsMap Mqtt Inputs " + relays + " Sip SipAccounts";

        // For Pafe on the same firmware, submodel 0x80 adds Users and Rfid, while 0x7F and 0xFF
        // leave them out.
        QTest::newRow("Pafe 0x80") << 25 << "1.0.0" << 0x80 << pafe + " AdvancedCameraSettings AdvancedNetworkSettings "
                                                                      "Users Rfid RtspServerSettings HttpServerSettings";
        QTest::newRow("Pafe 0x7F") << 25 << "1.0.0" << 0x7F << pafe + " AdvancedCameraSettings AdvancedNetworkSettings "
                                                                      "RtspServerSettings HttpServerSettings";
        QTest::newRow("Pafe 0xFF") << 25 << "1.0.0" << 0xFF << pafe + " AdvancedCameraSettings AdvancedNetworkSettings "
                                                                      "RtspServerSettings HttpServerSettings";
        QString pava = pafe;
        // Pava is Pafe without the three video-quality elements, and with a shorter tail that
        // lacks AdvancedCameraSettings and RtspServerSettings.
        pava.remove(" VideoQuality__ToZqMonitor VideoQuality__ToLanVoipClient VideoQuality__ToWanVoipClient");
        QTest::newRow("Pava 0xFE") << 28 << "1.0.0" << 0xFE << pava + " AdvancedNetworkSettings Users Rfid HttpServerSettings";
        // Older Pado firmware writes comments such as #DOPPIO and two #SERVER lines where newer
        // firmware writes SipAccounts and the server elements.
        QTest::newRow("Pado 2.1.1") << 16 << "2.1.1" << 0x80 << timesAndAudio + " #ANNUNCI DefaultCameraId Cameras "
            "#SETTAGGI NumberOfButtons ButtonsIntercomsMap Mqtt #NUOVI " + relays + " Sip #DOPPIO "
            "AdvancedCameraSettings AdvancedNetworkSettings #SERVER #SERVER";
        QTest::newRow("Pado 2.2.0") << 16 << "2.2.0" << 0x80 << timesAndAudio + " VoiceAnnunciations "
            "VoiceAnnunciations_Relay1_MessageIdx VoiceAnnunciations_Relay2_MessageIdx #(SETTAGGIO DefaultCameraId "
            "Cameras #SETTAGGI NumberOfButtons ButtonsIntercomsMap Mqtt #NUOVI " + relays + " Sip SipAccounts "
            "AdvancedCameraSettings AdvancedNetworkSettings Users Rfid RtspServerSettings HttpServerSettings";
        QTest::newRow("Pado 2.4.0 low submodel") << 16 << "2.4.0" << 0 << timesAndAudio + " " + voice +
            " DefaultCameraId Cameras Actions NumberOfButtons ButtonsIntercomsMap Mqtt Inputs " + relays +
            " Sip SipAccounts AdvancedCameraSettings AdvancedNetworkSettings RtspServerSettings HttpServerSettings";
        // Pemo rows change with firmware and submodel. Submodel 1 on 2.4.0 adds the bell and enter
        // buttons and WiegandSettings, and 2.1.0 has commented gaps where 2.4.0 has elements.
        QTest::newRow("Pemo 2.1.0 PemoV") << 18 << "2.1.0" << 0 << timesAndAudio + " #(LA VoiceAnnunciations "
            "#(SETTAGGI #(SETTAGGIO #NOTA: #NOTA: HomeScreenSettings DefaultCameraId Cameras #SETTAGGI "
            "ButtonsIntercomsMap Mqtt #NUOVI " + relays + " Sip #DOPPIO AdvancedCameraSettings AdvancedNetworkSettings "
            "#SERVER #SERVER #SUPPORTO Users Rfid AccessCodes";
        QTest::newRow("Pemo 2.4.0 PemoRV") << 18 << "2.4.0" << 1 << timesAndAudio + " DeviceLanguageIdx " + voice +
            " BellButtonSettings EnterButtonSettings HomeScreenSettings DefaultCameraId Cameras Actions "
            "ButtonsIntercomsMap Mqtt Inputs " + relays + " Sip SipAccounts AdvancedCameraSettings "
            "AdvancedNetworkSettings RtspServerSettings HttpServerSettings WiegandSettings Users Rfid AccessCodes";
        QTest::newRow("Pemo 2.3.5 other submodel") << 18 << "2.3.5" << 2 << timesAndAudio + " DeviceLanguageIdx " + voice +
            " #NOTA: HomeScreenSettings DefaultCameraId Cameras #SETTAGGI ButtonsIntercomsMap Mqtt #NUOVI " + relays +
            " Sip SipAccounts AdvancedCameraSettings AdvancedNetworkSettings RtspServerSettings HttpServerSettings "
            "#SUPPORTO Users Rfid AccessCodes";

        const QString intercom = "PrivacyModeTime StartMuteAudioFromMeInCameraRecall RingingMaxTime CallingMaxTime "
                                 "NumberOfRings RingMelodyIndex DeviceLanguageIdx UiStyle #(ID AdminPassword "
                                 "NoiseAttenuation";
        // Mesk 1.9.7 writes a #CLIENT comment where Mavo 2.0.0 writes SipAccounts.
        QTest::newRow("Mesk 1.9.7") << 17 << "1.9.7" << 0 << intercom + " Actions AddressBooks RingtoneRepeaterSettings "
                                                                       "Inputs Outputs #CLIENT AdvancedNetworkSettings";
        QTest::newRow("Mavo 2.0.0") << 19 << "2.0.0" << 0 << intercom + " Actions AddressBooks RingtoneRepeaterSettings "
                                                                       "Inputs Outputs SipAccounts AdvancedNetworkSettings";
        QTest::newRow("Kenu") << 24 << "1.4.0" << 0 << intercom + " Actions AddressBooks RingtoneRepeaterSettings "
                                                                 "Inputs Outputs AdvancedNetworkSettings";
        QTest::newRow("Kebo") << 27 << "1.0.0" << 0 << intercom + " ZqDorrSettings Actions AddressBooks "
                                                                 "RingtoneRepeaterSettings Inputs Outputs AdvancedNetworkSettings";
        QTest::newRow("Corv") << 22 << "1.0.0" << 0 << "Actions PrivacyModeTime RingingMaxTime CallingMaxTime "
            "NumberOfRings RingMelodyIndex AdminPassword NoiseAttenuation RingtoneRepeaterSettings Inputs SipAccounts "
            "AdvancedNetworkSettings";
        // Bilo below 1.1.0 ends with comments. 1.1.0 replaces them with RingtoneRepeaterSettings
        // and HttpServerSettings, and 1.2.0 also replaces the #SETTAGGI and #NUOVI comments with
        // Actions and Inputs.
        QTest::newRow("Bilo 1.0.9") << 20 << "1.0.9" << 0 << "RingingMaxTime CallingMaxTime AddressBooks Mqtt #SETTAGGI "
            "#NUOVI Outputs AdvancedNetworkSettings #SETTAGGI #SERVER";
        QTest::newRow("Bilo 1.1.0") << 20 << "1.1.0" << 0 << "RingingMaxTime CallingMaxTime AddressBooks Mqtt #SETTAGGI "
            "#NUOVI Outputs AdvancedNetworkSettings RingtoneRepeaterSettings HttpServerSettings";
        QTest::newRow("Bilo 1.2.0") << 20 << "1.2.0" << 0 << "RingingMaxTime CallingMaxTime AddressBooks Mqtt Actions "
            "Inputs Outputs AdvancedNetworkSettings RingtoneRepeaterSettings HttpServerSettings";
    }

    void deviceShape()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(int, submodel);
        QFETCH(QString, shape);
        // The image carries the model that WriteDevice reads, plus the firmware and submodel.
        ReportImage image(uint16_t(model), firmware);
        image.submodel(uchar(submodel));
        const QueltDevice_FileManager files;
        const QStringList outline = DeviceOutline(image, &files);
        QCOMPARE(Shape(outline).join(' '), shape);
        // ModelId must appear exactly once and equal the row's model.
        QCOMPARE(outline.filter(QRegularExpression("^/Devices/Device/BaseSettings/ModelId=")),
                 QStringList("/Devices/Device/BaseSettings/ModelId=" + QString::number(model)));
        // Every device with an Inputs element reports two inputs; without it there are no Input
        // ids.
        QCOMPARE(outline.filter(QRegularExpression("^/Devices/Device/SpecificSettings/Inputs/Input/Id=")).size(),
                 outline.contains(SPECIFIC + "/Inputs") ? 2 : 0);
    }

    // Each section of a Device element is read at the model's own base address.
    void sectionBases_data()
    {
        // A zero base in the list means that the model has no such section; the matching line must
        // then be absent.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QList<uint>>("bases");   // input 1, input 2, SIP, DTMF, network, web, repeater, relay name

        QTest::newRow("Pafe") << 25 << "3.0.0" << QList<uint>{0x4100, 0x4180, 0x3700, 0x2650, 0x2900, 0x3E80, 0, 0x44D0};
        QTest::newRow("Pava") << 28 << "3.0.0" << QList<uint>{0x4100, 0x4180, 0x3700, 0x2650, 0x2900, 0x3E80, 0, 0x44D0};
        QTest::newRow("Pado") << 16 << "2.4.0" << QList<uint>{0x4100, 0x4180, 0x3700, 0x2650, 0x2900, 0x3E80, 0, 0x16D0};
        QTest::newRow("Pemo") << 18 << "2.4.0" << QList<uint>{0x3500, 0x3580, 0x2A00, 0x2650, 0x490, 0x3180, 0, 0x16D0};
        QTest::newRow("Mesk") << 17 << "2.0.0" << QList<uint>{0x3400, 0x3450, 0x500, 0xA00, 0x2F00, 0, 0x3000, 0x3506};
        QTest::newRow("Kenu") << 24 << "2.0.0" << QList<uint>{0x3400, 0x3450, 0, 0, 0x2F00, 0, 0x3000, 0x3506};
        QTest::newRow("Kebo") << 27 << "2.0.0" << QList<uint>{0x3400, 0x3450, 0, 0, 0x2F00, 0, 0x3000, 0x3506};
        QTest::newRow("Corv") << 22 << "2.0.0" << QList<uint>{0xB00, 0xB40, 0x1200, 0x1800, 0x900, 0, 0x980, 0};
        QTest::newRow("Bilo") << 20 << "1.2.0" << QList<uint>{0x1200, 0x1280, 0, 0, 0xB00, 0xB80, 0xB40, 0x506};
    }

    void sectionBases()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(QList<uint>, bases);
        ReportImage image(uint16_t(model), firmware);
        // Input names and the network IP are written two bytes past their bases. The IP reads back
        // as KeepAliveDeviceToPingIp=10.9.8.7.
        image.text(bases[0] + 2, "in-one").text(bases[1] + 2, "in-two").ip(bases[4] + 2, 10, 9, 8, 7);
        if (bases[2])
            image.text(bases[2], "sip-user").text(bases[3], "42");
        // The web section has a flag byte at its base and a big-endian port at base + 2, which
        // reads back as ListenPort=8081.
        if (bases[5])
            image.set(bases[5], 1).setWordBE(bases[5] + 2, 8081);
        // The repeater's device id is a big-endian word at base + 0x10.
        if (bases[6])
            image.setWordBE(bases[6] + 0x10, 77);
        if (bases[7])
            image.text(bases[7], "relay-one");
        // No file manager is passed; the sections checked here come from the image alone.
        const QStringList specific = OutlineBelow(DeviceOutline(image, nullptr), SPECIFIC);

        QCOMPARE(specific.filter("/Inputs/Input/Name="), QStringList({"/Inputs/Input/Name=in-one", "/Inputs/Input/Name=in-two"}));
        QVERIFY(specific.contains("/AdvancedNetworkSettings/KeepAliveDeviceToPingIp=10.9.8.7"));
        QCOMPARE(specific.contains("/SipAccounts/SipAccount/SipClientSettings/UserId=sip-user"), bases[2] != 0);
        QCOMPARE(specific.contains("/SipAccounts/SipAccount/SipDtmfSettings/Dtmf_Relay_1=42"), bases[3] != 0);
        QCOMPARE(specific.contains("/HttpServerSettings/ListenPort=8081"), bases[5] != 0);
        QCOMPARE(specific.contains("/RingtoneRepeaterSettings/DeviceId=77"), bases[6] != 0);
        QCOMPARE(specific.contains("/Outputs/Output/Name=relay-one"), bases[7] != 0);
    }

    void sipAccountComments_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("comment");
        // The expected text matches the writer's output letter for letter, so the spelling of each
        // comment must stay exactly as written here.
        QTest::newRow("Pado") << 16 << "#DOPPIO CLIENT SIP NON PRESENTE IN QUESTA VEERSIONE FW";
        QTest::newRow("Pemo") << 18 << "#DOPPIO CLIENT SIP NON PRESENTE IN QUESTA VERSIONE FW";
        QTest::newRow("Mesk") << 17 << "#CLIENT SIP NON PRESENTE IN QUESTA VEERSIONE FW";
    }

    void sipAccountComments()
    {
        QFETCH(int, model);
        QFETCH(QString, comment);
        // Firmware 1.9.7, given as three numbers, is below the version that brings SIP accounts
        // for these models.
        const ReportImage image(uint16_t(model), 1, 9, 7);
        QVERIFY(DeviceOutline(image, nullptr).contains(SPECIFIC + comment));
    }

    // Call buttons of the button panels, with their cascade after every device.
    void buttonsMap_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("cascadeKind");
        QTest::addColumn<bool>("withCascade");
        QTest::addColumn<QStringList>("cascade");

        // The cascade expected for button 2 with kind 1. Stage 1 is left out: its RingingMaxTime
        // byte holds 30, but its Details byte is 0, while stage 2 with Details 1 is listed.
        const QStringList standard{"/Mode=Standard", "/Stages", "/Stages/Stage", "/Stages/Stage/Idx=0",
                                   "/Stages/Stage/ZqDevices=0x5", "/Stages/Stage/Details=0x3",
                                   "/Stages/Stage/RingingMaxTime=20", "/Stages/Stage", "/Stages/Stage/Idx=2",
                                   "/Stages/Stage/ZqDevices=0x0", "/Stages/Stage/Details=0x1",
                                   "/Stages/Stage/RingingMaxTime=9"};
        QTest::newRow("Pafe standard") << 25 << "1.0.0" << 1 << true << standard;
        QStringList advanced = standard;
        advanced[0] = "/Mode=Advanced";
        QTest::newRow("Pava advanced") << 28 << "1.0.0" << 2 << true << advanced;
        QTest::newRow("Pafe disabled") << 25 << "1.0.0" << 0 << true << QStringList{"/Mode=Disabled"};
        // Kind 3 gives an empty "Cascade=" line rather than a Cascade element with children.
        QTest::newRow("Pafe kind 3") << 25 << "1.0.0" << 3 << true << QStringList{};
        QTest::newRow("Pado 2.1.2") << 16 << "2.1.2" << 1 << true << standard;
        // Pado 2.1.1 writes no cascade lines at all; 2.1.2 does.
        QTest::newRow("Pado 2.1.1") << 16 << "2.1.1" << 1 << false << QStringList{};
    }

    void buttonsMap()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(int, cascadeKind);
        QFETCH(bool, withCascade);
        QFETCH(QStringList, cascade);
        ReportImage image(uint16_t(model), firmware);
        // For Pado, byte 0x16B0 holds the button count, so NumberOfButtons reads 4; the other
        // panels report 44.
        image.set(0x16B0, 4);
        // The button table starts at 0x480 with 97-byte records; the record at 0x480 + 2 * 97 is
        // button 2. Its device ids are words at offsets 0, 6 and 12, and its device count is the
        // byte at offset 96.
        const uint32_t record = 0x480 + 2 * 97;
        image.setWordLE(record, 10).setWordLE(record + 6, 11).setWordLE(record + 12, 12).set(record + 96, 3);
        // Cascade rows are 68 bytes, starting at 0x2A00; row 2 belongs to button 2. The byte at
        // offset 3 is the kind, the word at offset 4 gives stage 0's ZqDevices=0x5, and the bytes
        // from offsets 36 and 52 give each stage's Details and RingingMaxTime.
        const uint32_t flat = 0x2A00 + 2 * 68;
        image.set(flat + 3, uchar(cascadeKind)).setWordLE(flat + 4, 5).set(flat + 36, 3).set(flat + 52, 20)
            .set(flat + 36 + 2, 1).set(flat + 52 + 2, 9).set(flat + 52 + 1, 30);
        const QStringList outline = DeviceOutline(image, nullptr);
        const QString map = SPECIFIC + "/ButtonsIntercomsMap";
        QStringList expected{"/ButtonInfo", "/ButtonInfo/Id=2", "/ButtonInfo/DevicesToCall"};
        for (int id = 10; id <= 12; ++id) {
            expected << "/ButtonInfo/DevicesToCall/Id=" + QString::number(id);
            if (withCascade) {
                // The same cascade follows each of the three devices, 10, 11 and 12.
                expected << (cascade.isEmpty() ? "/ButtonInfo/DevicesToCall/Cascade=" : "/ButtonInfo/DevicesToCall/Cascade");
                expected << Prefixed("/ButtonInfo/DevicesToCall/Cascade", cascade);
            }
        }
        QCOMPARE(OutlineBelow(outline, map), expected);
        QVERIFY(outline.contains(SPECIFIC + "/NumberOfButtons=" + (model == 16 ? "4" : "44")));
    }

    // A panel claiming more buttons than its table holds, and buttons claiming more devices than a
    // record holds, are read within the table.
    void buttonCountsAreBounded()
    {
        // Pado 2.4.0 with a count of 255 still lists 44 buttons. Each record claims 200 devices,
        // but only 16 ids are read per button, each followed by a Cascade element, which gives 44
        // * 16 lines.
        ReportImage pado(16, 2, 4, 0);
        pado.set(0x16B0, 255);
        for (uint32_t button = 0; button < 44; ++button)
            pado.set(0x480 + button * 97 + 96, 200).setWordLE(0x480 + button * 97, uint16_t(100 + button));
        const QStringList outline = DeviceOutline(pado, nullptr);
        QVERIFY(outline.contains(SPECIFIC + "/NumberOfButtons=44"));
        QCOMPARE(outline.filter(QRegularExpression("/ButtonsIntercomsMap/ButtonInfo/Id=")).size(), 44);
        // Ids come from words at the start of each record, 100 + button, so they are non-zero for
        // every button.
        QCOMPARE(outline.filter(QRegularExpression("/ButtonsIntercomsMap/ButtonInfo/DevicesToCall/Id=")).size(), 44 * 16);
        QCOMPARE(outline.filter(QRegularExpression("/ButtonInfo/DevicesToCall/Cascade$")).size(), 44 * 16);
    }

    void doorPanelCameras_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("external");
        QTest::addColumn<int>("defaultCamera");
        QTest::addColumn<QStringList>("expected");

        // Byte 0x179A is the external-camera flag and 0x179B the default-camera choice. Before
        // 1.2.0 only one camera is written: choice 1 gives the external camera with id 1, and
        // choice 2 gives the built-in camera with id 0.
        QTest::newRow("1.1.9 external default") << "1.1.9" << 1 << 1 << QStringList{
            "/Cameras", "/Cameras/Camera", "/Cameras/Camera/Id=1", "/Cameras/Camera/Name=EXT. CAM",
            "/Cameras/Camera/DefaultCamera=YES"};
        QTest::newRow("1.1.9 default 2") << "1.1.9" << 1 << 2 << QStringList{
            "/Cameras", "/Cameras/Camera", "/Cameras/Camera/Id=0", "/Cameras/Camera/Name=BUILTIN CAM",
            "/Cameras/Camera/DefaultCamera=YES"};
        // From 1.2.0 the names come from texts at 0x1720 and 0x1740, and a DefaultCameraId line
        // comes first.
        QTest::newRow("1.2.0 external default") << "1.2.0" << 1 << 1 << QStringList{
            "/DefaultCameraId=1", "/Cameras", "/Cameras/Camera", "/Cameras/Camera/Id=0", "/Cameras/Camera/Name=Interna",
            "/Cameras/Camera", "/Cameras/Camera/Id=1", "/Cameras/Camera/Name=Cortile"};
        // With no external camera and choice 2, the id reads ERROR and only camera 0 is listed.
        QTest::newRow("1.2.0 default 2") << "1.2.0" << 0 << 2 << QStringList{
            "/DefaultCameraId=ERROR", "/Cameras", "/Cameras/Camera", "/Cameras/Camera/Id=0",
            "/Cameras/Camera/Name=Interna"};
    }

    void doorPanelCameras()
    {
        QFETCH(QString, firmware);
        QFETCH(int, external);
        QFETCH(int, defaultCamera);
        QFETCH(QStringList, expected);
        ReportImage image(16, firmware);
        // Chained setters return the image, so all the fields are written on one object.
        image.set(0x179A, uchar(external)).set(0x179B, uchar(defaultCamera)).text(0x1720, "Interna")
            .text(0x1740, "Cortile");
        const QStringList outline = DeviceOutline(image, nullptr);
        QStringList cameras;
        for (const QString &line : OutlineBelow(outline, SPECIFIC)) {
            if (line.startsWith("/DefaultCameraId") || line.startsWith("/Cameras"))
                cameras << line;
        }
        QCOMPARE(cameras, expected);
    }

    // Action files of the store: a missing file or one too short for an entry gives the event only.
    void doorPanelActionFiles()
    {
        // Each of the four events gets a RelatedEvent. Only the first file holds a full 1024-byte
        // entry, so only it adds a type and settings. The second holds a 500-byte row, the third
        // is 100 raw bytes, and the fourth file is missing.
        ReportImage pafe(25, 1, 0, 0);
        QueltDevice_FileManager files = ReportFiles({
            {DOOR_PANEL_ACTIONS[0], ActionFile(2)},
            {DOOR_PANEL_ACTIONS[1], ReportTableFile({QByteArray(500, '\x02')})},
            {DOOR_PANEL_ACTIONS[2], QByteArray(100, '\x02')},
        });
        const QStringList actions = OutlineBelow(DeviceOutline(pafe, &files), SPECIFIC + "/Actions/Action");
        QCOMPARE(actions, QStringList({
            "/RelatedEvent=" + QLatin1String(DOOR_PANEL_ACTIONS[0]), "/TypeId=TrigLocalOutput", "/SpecificSettings",
            "/SpecificSettings/OutputId=2",
            "/RelatedEvent=" + QLatin1String(DOOR_PANEL_ACTIONS[1]),
            "/RelatedEvent=" + QLatin1String(DOOR_PANEL_ACTIONS[2]),
            "/RelatedEvent=" + QLatin1String(DOOR_PANEL_ACTIONS[3])}));
    }

    // Access tables of the store: rows by the row-area length, whole rows only; a missing file or
    // one shorter than its head and tail has no rows.
    void doorPanelAccessTables_data()
    {
        QTest::addColumn<QByteArray>("usersFile");
        QTest::addColumn<int>("users");

        // A user row is 44 bytes with the id 7 as a word at offset 2. Rows of 44 + 44 + 12 = 100
        // bytes give two users, and the 12-byte tail is dropped.
        const QByteArray user = ReportRow(44).word(2, 7).put(4, "U").bytes;
        QTest::newRow("100 bytes of rows") << ReportTableFile({user + user + user.left(12)}) << 2;
        // 120 bytes of raw data, without the table's head and tail, yield no rows.
        QTest::newRow("shorter than head and tail") << QByteArray(120, '\x07') << 0;
        QTest::newRow("head and tail only") << ReportTableFile({}) << 0;
        QTest::newRow("missing") << QByteArray() << 0;
    }

    void doorPanelAccessTables()
    {
        QFETCH(QByteArray, usersFile);
        QFETCH(int, users);
        ReportImage pava(28, 1, 0, 0);
        // Submodel 0x90 together with bytes 0x3E00 = 1 and 0x3E01 = 4 gives Rfid reader settings
        // Enabled=YES and NumberOfBytesPerKey=4.
        pava.submodel(0x90).set(0x3E00, 1).set(0x3E01, 4);
        QueltDevice_FileManager files;
        // The missing case is an empty file, so no users_table is added at all.
        if (!usersFile.isEmpty())
            files.Add_File(QStringLiteral("users_table"), usersFile);
        // A 32-byte tag row with the dword 99 at offset 0 gives Key=99; its other fields are zero
        // and read as output 0, Enabled=NO and user 0.
        files.Add_File(QStringLiteral("rfid_tags_table"), ReportTableFile({ReportRow(32).dword(0, 99).bytes}));
        const QStringList outline = DeviceOutline(pava, &files);
        QCOMPARE(outline.filter(SPECIFIC + "/Users/User/Id=7").size(), users);
        QCOMPARE(OutlineBelow(outline, SPECIFIC + "/Rfid"), QStringList({
            "/ReaderSettings", "/ReaderSettings/Enabled=YES", "/ReaderSettings/NumberOfBytesPerKey=4", "/RfidKeys",
            "/RfidKeys/RfidKey", "/RfidKeys/RfidKey/Key=99", "/RfidKeys/RfidKey/LocalOutputToTrigId=0",
            "/RfidKeys/RfidKey/Enabled=NO", "/RfidKeys/RfidKey/RelatedUserId=0"}));
    }

    // The keypad panel's apartments, with one cascade each from the cascade table.
    void keypadApartments_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("cascadeRows");
        QTest::addColumn<int>("entryCount");
        QTest::addColumn<QStringList>("firstApartment");
        QTest::addColumn<int>("cascades");

        // Lines expected for the first apartment: its id and description, IsEnabled from byte 41,
        // and the two device ids from the words at offsets 44 and 52.
        const QStringList head{"/ButtonInfo",
                               "/ButtonInfo#L'ID rappresenta il codice appartamento e puo' essere alfanumerico per il "
                               "Pemo (se serve chiedere a Ulvesto)",
                               "/ButtonInfo/Id=12A", "/ButtonInfo/Description=Scala B", "/ButtonInfo/IsEnabled=1",
                               "/ButtonInfo/DevicesToCall", "/ButtonInfo/DevicesToCall/Id=7",
                               "/ButtonInfo/DevicesToCall/Id=8"};
        QTest::newRow("2.2.0") << "2.2.0" << 3 << 2 << head + QStringList{
            "/ButtonInfo/DevicesToCall/Cascade", "/ButtonInfo/DevicesToCall/Cascade/Mode=Disabled"} << 2;
        QTest::newRow("2.1.0") << "2.1.0" << 3 << 2 << head + QStringList{
            "/ButtonInfo/DevicesToCall#CASCADE NON SUPPORTATO DA QUESTA VERSIONE FW DEL PEMO"} << 0;
        // A one-row cascade table covers only the first apartment, so only one Cascade appears.
        QTest::newRow("cascade table of one row") << "2.4.0" << 1 << 2 << head + QStringList{
            "/ButtonInfo/DevicesToCall/Cascade", "/ButtonInfo/DevicesToCall/Cascade/Mode=Disabled"} << 1;
        QTest::newRow("no cascade table") << "2.4.0" << 0 << 2 << head << 0;
        QStringList many = head.mid(0, 6);
        for (int i = 0; i < 16; ++i)
            many << "/ButtonInfo/DevicesToCall/Id=" + QString::number(i < 2 ? 7 + i : 0);
        // An entry count of 200 is read as 16 devices: the two set ids, then zeros.
        QTest::newRow("entry count 200") << "2.1.0" << 3 << 200 << many + QStringList{
            "/ButtonInfo/DevicesToCall#CASCADE NON SUPPORTATO DA QUESTA VERSIONE FW DEL PEMO"} << 0;
    }

    void keypadApartments()
    {
        QFETCH(QString, firmware);
        QFETCH(int, cascadeRows);
        QFETCH(int, entryCount);
        QFETCH(QStringList, firstApartment);
        QFETCH(int, cascades);
        ReportImage pemo(18, firmware);
        // Apartment rows are 172 bytes: an id text at 0, a description at 8, the entry count at
        // byte 40 and IsEnabled at byte 41. The second row has no id and is left out of the map,
        // so only 12A and 3 appear.
        const QByteArray apartments = ReportRow(172).put(0, "12A").put(8, "Scala B").set(40, uchar(entryCount))
                                          .set(41, 1).word(44, 7).word(52, 8).bytes
                                      + ReportRow(172).put(8, "unused").bytes
                                      + ReportRow(172).put(0, "3").bytes;
        QList<QByteArray> flats;
        for (int i = 0; i < cascadeRows; ++i)
            flats << ReportRow(68).bytes;
        // Cascade rows are all zeros, which read as Mode=Disabled.
        QueltDevice_FileManager files = ReportFiles({{"apartments_table", ReportTableFile({apartments})}});
        if (cascadeRows)
            files.Add_File(QStringLiteral("cascade_settings_table"), ReportTableFile(flats));
        const QStringList map = OutlineBelow(DeviceOutline(pemo, &files), SPECIFIC + "/ButtonsIntercomsMap");
        // On 2.1.0 a comment replaces the cascade; from 2.2.0 each listed apartment takes one
        // cascade from the table.
        QCOMPARE(map.mid(0, firstApartment.size()), firstApartment);
        QCOMPARE(map.filter(QRegularExpression("^/ButtonInfo/Id=")), QStringList({"/ButtonInfo/Id=12A", "/ButtonInfo/Id=3"}));
        QCOMPARE(map.filter(QRegularExpression("/Cascade$")).size(), cascades);
    }

    void keypadButtonsAndHomeScreen()
    {
        ReportImage pemo(18, 2, 4, 0);
        // Pemo 2.4.0 with submodel 1 has the bell and enter buttons. The text at 0x488 is the
        // enter button's apartment, home-screen rows are texts 0x40 apart from 0x500, and their
        // sizes are bytes 4 apart from 0x5C4.
        pemo.submodel(1).text(0x488, "5B").text(0x500, "Benvenuti").text(0x540, "Piano <1>").set(0x5C4, 1)
            .set(0x5C8, 7);
        const QStringList specific = OutlineBelow(DeviceOutline(pemo, nullptr), SPECIFIC);
        const int bell = specific.indexOf("/BellButtonSettings");
        QVERIFY(bell >= 0);
        QCOMPARE(specific.mid(bell, 6), QStringList({
            "/BellButtonSettings", "/BellButtonSettings/Enabled=NO", "/BellButtonSettings/AptIdToCall=",
            "/EnterButtonSettings", "/EnterButtonSettings/Enabled=YES", "/EnterButtonSettings/AptIdToCall=5B"}));
        // The third row has no text and size 0, and "Piano <1>" comes back as written in the
        // outline.
        QCOMPARE(OutlineBelow(specific, "/HomeScreenSettings"), QStringList({
            "/SwitchScreenTime=0", "#NOTA: PER ORA CAMBIO SCHERMATA HOME CON IMMAGINE NON IMPLEMENTATA", "/Rows",
            "/Rows#POSSIBILI VALORI PER IL TAG TextSize: ", "/Rows#0   = HOME_SCREEN_FONT_SIZE_SMALL",
            "/Rows#1   = HOME_SCREEN_FONT_SIZE_MEDIUM", "/Rows/Row", "/Rows/Row/Idx=0", "/Rows/Row/Text=Benvenuti",
            "/Rows/Row/TextSize=1", "/Rows/Row", "/Rows/Row/Idx=1", "/Rows/Row/Text=Piano <1>", "/Rows/Row/TextSize=7",
            "/Rows/Row", "/Rows/Row/Idx=2", "/Rows/Row/Text=", "/Rows/Row/TextSize=0"}));
        // The MQTT values are placeholders, not read from the image.
        QCOMPARE(OutlineBelow(specific, "/Mqtt"), QStringList({
            "/ClientIsEnabled=**GIVE_ME_PARAMETER_VALUE**", "/BrokerIp=**GIVE_ME_PARAMETER_VALUE**",
            "/BrokerListenPort=**GIVE_ME_PARAMETER_VALUE**", "/Topic=**GIVE_ME_PARAMETER_VALUE**"}));
    }

    void intercomAddressBooks_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("books");

        // Kenu below 1.4.0 adds a comment in place of the thermostat books, and Kebo has no
        // thermostat books even on 1.4.0.
        QTest::newRow("Mesk") << 17 << "2.0.0" << "Intercoms DoorPanels RemoteOutputs";
        QTest::newRow("Kenu 1.3.9") << 24 << "1.3.9"
                                    << "Intercoms DoorPanels RemoteOutputs Integrations #VERSIONE FW < 1.4.0  NON SONO "
                                       "PRESENTI LE RUBRICHE TERMOSTATO";
        QTest::newRow("Kenu 1.4.0") << 24 << "1.4.0"
                                    << "Intercoms DoorPanels RemoteOutputs Integrations ThermostatCold ThermostatHeat";
        QTest::newRow("Kebo") << 27 << "1.4.0" << "Intercoms DoorPanels RemoteOutputs Integrations";
    }

    void intercomAddressBooks()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(QString, books);
        ReportImage image(uint16_t(model), firmware);
        // The two camera rows fill the DoorPanels book, and the second, with kind 4 and an rtsp
        // text, reads as an RtspCamera item. The single heat row gives NumberOfItems=1 wherever
        // ThermostatHeat is written.
        const QueltDevice_FileManager files = ReportFiles({
            {"address_book__cameras", ReportTableFile({ReportRow(1024).word(0, 1).word(2, 30).bytes,
                                                       ReportRow(1024).word(0, 4).put(2, "rtsp://c").bytes})},
            {"address_book__thermostat_heat", ReportTableFile({ReportRow(1024).word(0, 6).bytes})},
        });
        const QStringList outline = OutlineBelow(DeviceOutline(image, &files), SPECIFIC + "/AddressBooks");
        QStringList found;
        // Keeps comment lines and top-level book names only: a line with a single "/" names a
        // book.
        for (const QString &line : outline) {
            if (line.startsWith('#'))
                found << line;
            else if (line.count('/') == 1)
                found << line.mid(1);
        }
        QCOMPARE(found.join(' '), books);
        QVERIFY(outline.contains("/DoorPanels/NumberOfItems=2"));
        QVERIFY(outline.contains("/DoorPanels/Items/Item/Type=RtspCamera"));
        QVERIFY(outline.contains("/Intercoms/NumberOfItems=0"));
        QCOMPARE(outline.contains("/ThermostatHeat/NumberOfItems=1"), books.contains("ThermostatHeat"));
    }

    void intercomSettingsAndActions()
    {
        ReportImage kebo(27, 1, 0, 0);
        // PrivacyModeTime is read little-endian, so bytes 0x10, 0x0E, 0x00 give 0x0E10 = 3600.
        // RingingMaxTime and CallingMaxTime are words at 0x420 and 0x416, and the password text
        // "12&4" comes back unchanged.
        kebo.set(0x1D62, 0x10).set(0x1D63, 0x0E).set(0x1D64, 0x00).set(0x2DF2, 1).setWordLE(0x420, 45)
            .setWordLE(0x416, 120).set(0x2DF0, 3).set(0x2DF1, 4).set(0x2DF4, 2).set(0x2DF6, 2)
            .text(0x2E34, "12&4").set(0x2DFA, 0).set(0x10000, 0).set(0x10001, 9);
        const QueltDevice_FileManager files = ReportFiles({
            {"action_settings__button_answer__short_pressure__standby_state", ActionFile(0)},
            {"action_settings__in2__status_changed_to_on__standby_state", ActionFile(4)},
        });
        const QStringList specific = OutlineBelow(DeviceOutline(kebo, &files), SPECIFIC);
        QCOMPARE(specific.mid(0, 14), QStringList({
            "/PrivacyModeTime=3600", "/StartMuteAudioFromMeInCameraRecall=YES", "/RingingMaxTime=45",
            "/CallingMaxTime=120", "/NumberOfRings=3", "/RingMelodyIndex=4", "/DeviceLanguageIdx=2", "/UiStyle=2",
            "#(ID UI STYLE NERO = 1, ID UI STYLE BIANCO = 2)", "/AdminPassword=12&4", "/NoiseAttenuation=NO",
            "/ZqDorrSettings", "/ZqDorrSettings/VideophoneAddress=1", "/ZqDorrSettings/ExtensionNumber=1"}));
        const QStringList actions = OutlineBelow(specific, "/Actions/Action");
        // Twelve events are listed, but only the in2 standby file, with kind 4, produces a TypeId;
        // the kind 0 file gives none.
        QCOMPARE(actions.filter("/RelatedEvent=").size(), 12);
        QCOMPARE(actions.filter("/TypeId=").size(), 1);
        QVERIFY(actions.contains("/TypeId=TrigCurrentDoorPanelOutput"));
        QCOMPARE(actions.at(actions.indexOf("/TypeId=TrigCurrentDoorPanelOutput") - 1),
                 QStringLiteral("/RelatedEvent=action_settings__in2__status_changed_to_on__standby_state"));
    }

    // The I/O module's Lurvane books, with descriptions from the registry.
    void moduleAddressBooks()
    {
        // Settings go to a temporary folder so the registry can be built without touching real
        // settings. Door panel 40 supplies the "Cancello" description and the relay names.
        DevicesTestSupport::SettingsInTemporaryFolder settings;
        QueltDevices registry;
        QueltDevice panel = DevicesTestSupport::makeDevice(1, 40, QueltDevices::TYPE_DOOR_PANEL, 40, "Cancello");
        panel.Relay1_Name = QStringLiteral("Serratura");
        panel.Relay2_Name = QStringLiteral("Portone");
        registry.AddDevice(panel);

        ReportImage bilo(20, 1, 2, 0);
        const uint32_t book = 0xE00;
        // Bilo door-panel entries are 8 bytes from 0xE00: an id word, then an IP at offset 2. Ids
        // 40 and 41 make two items, the first id becomes DefaultIdToCall, and 41, unknown to the
        // registry, gets an empty description.
        bilo.setWordLE(book, 40).ip(book + 2, 192, 168, 1, 40).setWordLE(book + 8, 41).ip(book + 10, 192, 168, 1, 41);
        const uint32_t outputs = book + 0x140;
        // Remote outputs are 10-byte entries at book + 0x140: an output id byte, an IP at offset 4
        // and a device id word at offset 8.
        bilo.set(outputs, 2).ip(outputs + 4, 192, 168, 1, 40).setWordLE(outputs + 8, 40)
            .set(outputs + 10, 3).ip(outputs + 14, 192, 168, 1, 40).setWordLE(outputs + 18, 40)
            .set(outputs + 20, 0).ip(outputs + 24, 192, 168, 1, 40).setWordLE(outputs + 28, 40);
        const QStringList books = OutlineBelow(DeviceOutline(bilo, nullptr, &registry), SPECIFIC + "/AddressBooks");
        // Output 2 takes relay 2's name "Portone", output 3 reads "No Descr 1", and output 0 takes
        // the device description "Cancello".
        QCOMPARE(books, QStringList({
            "/DoorPanels", "/DoorPanels/NumberOfItems=2", "/DoorPanels/Items", "/DoorPanels/Items/DefaultIdToCall=40",
            "/DoorPanels/Items/Item", "/DoorPanels/Items/Item/Index=0", "/DoorPanels/Items/Item/Id=40",
            "/DoorPanels/Items/Item/IpAddress=192.168.1.40", "/DoorPanels/Items/Item/Description=Cancello",
            "/DoorPanels/Items/Item", "/DoorPanels/Items/Item/Index=1", "/DoorPanels/Items/Item/Id=41",
            "/DoorPanels/Items/Item/IpAddress=192.168.1.41", "/DoorPanels/Items/Item/Description=",
            "/RemoteOutputs", "/RemoteOutputs/NumberOfItems=3", "/RemoteOutputs/Items",
            "/RemoteOutputs/Items/Item", "/RemoteOutputs/Items/Item/Index=0", "/RemoteOutputs/Items/Item/Id=2",
            "/RemoteOutputs/Items/Item/Description=Portone", "/RemoteOutputs/Items/Item/RemoteDeviceId=40",
            "/RemoteOutputs/Items/Item/RemoteDeviceIp=192.168.1.40",
            "/RemoteOutputs/Items/Item", "/RemoteOutputs/Items/Item/Index=1", "/RemoteOutputs/Items/Item/Id=3",
            "/RemoteOutputs/Items/Item/Description=No Descr 1", "/RemoteOutputs/Items/Item/RemoteDeviceId=40",
            "/RemoteOutputs/Items/Item/RemoteDeviceIp=192.168.1.40",
            "/RemoteOutputs/Items/Item", "/RemoteOutputs/Items/Item/Index=2", "/RemoteOutputs/Items/Item/Id=0",
            "/RemoteOutputs/Items/Item/Description=Cancello", "/RemoteOutputs/Items/Item/RemoteDeviceId=40",
            "/RemoteOutputs/Items/Item/RemoteDeviceIp=192.168.1.40"}));
    }

    void moduleBookCounts_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("firstEntry");
        QTest::addColumn<QString>("doorPanels");
        QTest::newRow("first entry free") << "1.1.0" << 0 << "0";
        // With a non-zero first entry all 32 entries are counted; firmware 1.0.9 counts none and
        // writes a comment instead.
        QTest::newRow("full book") << "1.1.0" << 1 << "32";
        QTest::newRow("before Lurvane books") << "1.0.9" << 1 << "0";
    }

    void moduleBookCounts()
    {
        QFETCH(QString, firmware);
        QFETCH(int, firstEntry);
        QFETCH(QString, doorPanels);
        ReportImage bilo(20, firmware);
        // Entries 1 to 31 get ids 2 to 32, so only the first entry decides whether the book is
        // empty.
        for (uint32_t entry = 1; entry < 32; ++entry)
            bilo.setWordLE(0xE00 + entry * 8, uint16_t(entry + 1));
        // A zero id in the first entry makes NumberOfItems 0 and drops the Items element, although
        // every later entry is set.
        bilo.setWordLE(0xE00, uint16_t(firstEntry));
        const QStringList books = OutlineBelow(DeviceOutline(bilo, nullptr), SPECIFIC + "/AddressBooks");
        QVERIFY(books.contains("/DoorPanels/NumberOfItems=" + doorPanels));
        QCOMPARE(books.contains("/DoorPanels/Items"), doorPanels != "0");
        QCOMPARE(books.contains("#RUBRICHE LURVANE NON SUPPORTATE DA FIRMWARE VERSION < 1.1.0"), firmware == "1.0.9");
    }
};

CORDANE_TEST_GUILESS_MAIN(TestReportDevices)
#include "tst_report_devices.moc"
