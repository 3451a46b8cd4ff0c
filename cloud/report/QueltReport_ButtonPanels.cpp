/*
 * Writes the model-specific section of a door-panel report for the three button panels: Pafe, Pava
 * and Pado. Each entry point builds a ButtonPanelView. The view loads the image into a heap model
 * object, caps the stored button count, reads the times and audio settings through one of two
 * panel interfaces, and takes the firmware version from the raw image.
 * Write_ButtonPanelSpecificSettings then writes, in a fixed order: times and audio, voice
 * announcements, cameras, actions, the button count, the button-to-intercom map and the MQTT
 * block. A non-null padoPanel marks the view as Pado, and that choice gates several of these
 * blocks by firmware version.
 */
#include "QueltReport.h"
#include "QueltReport_ButtonPanel.h"

#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "QueltDevice_FileManager.h"
#include "genlib_cascadeflats.h"
#include "section__action_settings.h"

#include <QXmlStreamWriter>
#include <QtEndian>

// Input action files for the button panels, written in this order inside Actions.
// Write_ActionsBlock passes a count of 4, so that count must change along with this list.
const char *const QueltReport::DOOR_PANEL_ACTION_FILES[] = {
    "action_settings__in1__status_changed_to_on__standby_state",
    "action_settings__in1__status_changed_to_on__conversation_and_ringing_state",
    "action_settings__in2__status_changed_to_on__standby_state",
    "action_settings__in2__status_changed_to_on__conversation_and_ringing_state",
};

namespace {

// Cascade record: kind at 3, sixteen u16 masks from 4, sixteen flag bytes from 36, sixteen times from 52.
const uint32_t CASCADE_KIND_OFFSET = 3;
// The offsets are relative to the start of one cascade record, which is GENLIB_CASCADE_FLAT_SIZE
// bytes long. Masks take two bytes per stage, so stage 3's mask sits at 4 + 2*3 = 10. Flags and
// times take one byte per stage, so stage 3's flags are at 39 and its time is at 55.
const uint32_t CASCADE_MASKS_OFFSET = 4;
const uint32_t CASCADE_FLAGS_OFFSET = 36;
const uint32_t CASCADE_TIMES_OFFSET = 52;

}

// One body serves both Of overloads. Panel only needs the getters called below, so each field is
// read in the same way whichever interface the caller picked.
template <typename Panel>
QueltReport::ButtonPanelTimes QueltReport::ButtonPanelTimes::Read(const Panel &panel)
{
    ButtonPanelTimes times;
    times.ringingMaxTime = panel.Get_RingingMaxTime();
    times.callingMaxTime = panel.Get_CallingMaxTime();
    times.videoQualityToZqMonitor = panel.Get_VideoQuality__ToZqMonitor();
    times.videoQualityToLanVoipClient = panel.Get_VideoQuality__ToLanVoipClient();
    times.videoQualityToWanVoipClient = panel.Get_VideoQuality__ToWanVoipClient();
    times.ringtoneVolume = panel.Get_RingtoneVolume();
    times.microphoneGain = panel.Get_MicrophoneGain();
    times.loudspeakerGain = panel.Get_LoudspeakerGain();
    times.noiseAttenuation = panel.Get_NoiseAttenuation();
    times.voiceAnnunciations = panel.Get_VoiceAnnunciations();
    times.voiceRelay1MessageIdx = panel.Get_VoiceAnnunciations_Relay1_MessageIdx();
    times.voiceRelay2MessageIdx = panel.Get_VoiceAnnunciations_Relay2_MessageIdx();
    times.voiceLanguageIdx = panel.Get_VoiceAnnunciations_LanguageIdx();
    return times;
}

// Overload resolution picks this version when the argument's static type is Eeprom_OutdoorPanel.
// Load forces the choice with a static_cast to TimesInterface.
QueltReport::ButtonPanelTimes QueltReport::ButtonPanelTimes::Of(const Eeprom_OutdoorPanel &panel)
{
    return Read(panel);
}

QueltReport::ButtonPanelTimes QueltReport::ButtonPanelTimes::Of(const eeprom__newer_button_panel &panel)
{
    return Read(panel);
}

template <typename Model, typename TimesInterface>
QueltReport::ButtonPanelView QueltReport::ButtonPanelView::Load(const unsigned char *image)
{
    // The model lives in a shared_ptr stored in view.owner. The raw calls and padoPanel pointers
    // stay valid for as long as the view, or any copy of it, still holds that owner.
    auto model = std::make_shared<Model>();
    model->Load_EepromImage(image);
    ButtonPanelView view;
    view.owner = model;
    // This assignment compiles only if every Model converts to eeprom__button_panel_calls*, which
    // is the base that Write_ButtonsIntercomsMap reads through.
    view.calls = model.get();
    // The cap bounds the button loop in Write_ButtonsIntercomsMap to the call table's records. A
    // stored count of MAX_BUTTONS + 5 is reported and walked as MAX_BUTTONS, and a stored 3 stays
    // 3.
    view.buttonCount = qMin<uint32_t>(model->Get_NumberOfButtons(), MAX_BUTTONS);
    // The cast picks which Of overload runs: Pado reads through Eeprom_OutdoorPanel, while Pafe
    // and Pava read through eeprom__newer_button_panel.
    view.times = ButtonPanelTimes::Of(static_cast<const TimesInterface &>(*model));
    // The version comes from the raw image, not from the model, so Pado's gating does not depend
    // on how the model parsed the image.
    view.version = VersionOf(image);
    return view;
}

QueltReport::ButtonPanelView QueltReport::ButtonPanelView::Pado(const unsigned char *image)
{
    ButtonPanelView view = Load<Eeprom_OutdoorPanel__Pado, Eeprom_OutdoorPanel>(image);
    // owner holds the exact Eeprom_OutdoorPanel__Pado that Load created, so casting the void
    // pointer back to that type is exact. The result then converts implicitly to the base pointer.
    // A non-null value here is the only thing that marks a view as Pado.
    view.padoPanel = static_cast<const Eeprom_OutdoorPanel__Pado *>(view.owner.get());
    return view;
}

QueltReport::ButtonPanelView QueltReport::ButtonPanelView::Pafe(const unsigned char *image)
{
    return Load<Eeprom_OutdoorPanel__Pafe, eeprom__newer_button_panel>(image);
}

QueltReport::ButtonPanelView QueltReport::ButtonPanelView::Pava(const unsigned char *image)
{
    ButtonPanelView view = Load<Eeprom_OutdoorPanel__Pava, eeprom__newer_button_panel>(image);
    // With this flag off, Write_TimesAndAudio leaves out the three VideoQuality parameters for
    // Pava.
    view.withVideoQuality = false;
    return view;
}

void QueltReport::Write_SpecificSettings__Pafe(const unsigned char *image, const QueltDevice_FileManager *files)
{
    Write_ButtonPanelSpecificSettings(ButtonPanelView::Pafe(image), files);
}

void QueltReport::Write_SpecificSettings__Pava(const unsigned char *image, const QueltDevice_FileManager *files)
{
    Write_ButtonPanelSpecificSettings(ButtonPanelView::Pava(image), files);
}

void QueltReport::Write_SpecificSettings__Pado(const unsigned char *image, const QueltDevice_FileManager *files)
{
    Write_ButtonPanelSpecificSettings(ButtonPanelView::Pado(image), files);
}

// Pafe and Pava write every voice setting, a fixed single internal camera 0 with DefaultCameraId
// "0", and the actions, with no version checks. Pado takes its cameras from the model and gates
// voice, actions and cascades by firmware version.
void QueltReport::Write_ButtonPanelSpecificSettings(const ButtonPanelView &panel, const QueltDevice_FileManager *files)
{
    const DeviceVersion &version = panel.version;
    const bool pado = panel.padoPanel != nullptr;
    Write_TimesAndAudio(panel.times, panel.withVideoQuality);
    if (!pado) {
        Write_VoiceAnnunciationsFlag(panel.times);
        Write_VoiceRelayRows(panel.times);
        Write_VoiceLanguageRow(panel.times);
        Write_Parameter(QStringLiteral("DefaultCameraId"), QStringLiteral("0"));
        Write_Start(QStringLiteral("Cameras"));
        Write_Camera(QStringLiteral("0"), QStringLiteral("INTERNAL"), false);
        Write_End();
        Write_ActionsBlock(files);
    } else {
        Write_PadoVoiceAnnunciations(panel.times, version);
        Write_CamerasBlock(*panel.padoPanel, version);
        // Pado writes input actions only from firmware 2.4.0. Older firmware gets a comment in
        // their place, so the Actions element is absent.
        if (version.AtLeast(2, 4, 0))
            Write_ActionsBlock(files);
        else
            Write_Comment(QStringLiteral("SETTAGGI AZIONI INGRESSI NON PRESENTI IN QUESTA VERSIONE FW"));
    }
    // This writes the capped count, which matches the number of buttons the map below walks.
    Write_Parameter(QStringLiteral("NumberOfButtons"), Number(panel.buttonCount));
    // Pafe and Pava always include cascade data. Pado includes it only from firmware 2.1.2; for
    // example, 2.1.1 gives device IDs with no Cascade elements.
    Write_ButtonsIntercomsMap(panel, !pado || version.AtLeast(2, 1, 2));
    Write_MqttBlock();
}

// Video quality is controlled only by the caller's flag; every other parameter is always written,
// in this order.
void QueltReport::Write_TimesAndAudio(const ButtonPanelTimes &times, bool withVideoQuality)
{
    Write_Parameter(QStringLiteral("RingingMaxTime"), Number(times.ringingMaxTime));
    Write_Parameter(QStringLiteral("CallingMaxTime"), Number(times.callingMaxTime));
    Write_Comment(QStringLiteral("RingingMaxTime E CallingMaxTime SONO ESPRESSI IN SECONDI"));
    if (withVideoQuality) {
        Write_Parameter(QStringLiteral("VideoQuality__ToZqMonitor"), Number(times.videoQualityToZqMonitor));
        Write_Parameter(QStringLiteral("VideoQuality__ToLanVoipClient"), Number(times.videoQualityToLanVoipClient));
        Write_Parameter(QStringLiteral("VideoQuality__ToWanVoipClient"), Number(times.videoQualityToWanVoipClient));
    }
    Write_Parameter(QStringLiteral("RingtoneVolume"), Number(times.ringtoneVolume));
    Write_Parameter(QStringLiteral("MicrophoneGain"), Number(times.microphoneGain));
    Write_Parameter(QStringLiteral("LoudspeakerGain"), Number(times.loudspeakerGain));
    Write_Parameter(QStringLiteral("NoiseAttenuation"), YesNo(times.noiseAttenuation));
}

void QueltReport::Write_VoiceAnnunciationsFlag(const ButtonPanelTimes &times)
{
    Write_Parameter(QStringLiteral("VoiceAnnunciations"), YesNo(times.voiceAnnunciations));
}

void QueltReport::Write_VoiceRelayRows(const ButtonPanelTimes &times)
{
    Write_Parameter(QStringLiteral("VoiceAnnunciations_Relay1_MessageIdx"), Number(times.voiceRelay1MessageIdx));
    Write_Parameter(QStringLiteral("VoiceAnnunciations_Relay2_MessageIdx"), Number(times.voiceRelay2MessageIdx));
}

void QueltReport::Write_VoiceLanguageRow(const ButtonPanelTimes &times)
{
    Write_Parameter(QStringLiteral("VoiceAnnunciations_LanguageIdx"), Number(times.voiceLanguageIdx));
}

// Firmware below 2.2.0 writes only a comment. From 2.2.0 the flag and both relay rows are written,
// and the language row follows from 2.3.0. For example, 2.2.5 writes the flag, the two relays and
// a comment in place of the language.
void QueltReport::Write_PadoVoiceAnnunciations(const ButtonPanelTimes &times, const DeviceVersion &version)
{
    if (!version.AtLeast(2, 2, 0)) {
        Write_Comment(QStringLiteral("ANNUNCI VOCALI NON PRESENTI IN QUESTA VERSIONE FW DEL PADO)"));
        return;
    }
    Write_VoiceAnnunciationsFlag(times);
    Write_VoiceRelayRows(times);
    if (version.AtLeast(2, 3, 0))
        Write_VoiceLanguageRow(times);
    else
        Write_Comment(QStringLiteral("(SETTAGGIO LINGUA ANNUNCI VOCALI NON PRESENTE IN QUESTA VERSIONE FW DEL PADO)"));
}

// The DefaultCamera parameter appears only when defaultCamera is true; otherwise the element holds
// just Id and Name.
void QueltReport::Write_Camera(const QString &id, const QString &name, bool defaultCamera)
{
    Write_Start(QStringLiteral("Camera"));
    Write_Parameter(QStringLiteral("Id"), id);
    Write_Parameter(QStringLiteral("Name"), name);
    if (defaultCamera)
        Write_Parameter(QStringLiteral("DefaultCamera"), QStringLiteral("YES"));
    Write_End();
}

// From firmware 1.2.0, a stored default ID of 0 or 1 is written as a number and any larger value
// as "ERROR", so 3 gives "ERROR". Camera 1 is listed only when an external camera is connected.
// Below 1.2.0, one camera marked as default is written: the external one only if it is connected
// and the default ID is 1, and the built-in one in every other case.
void QueltReport::Write_CamerasBlock(const Eeprom_OutdoorPanel &panel, const DeviceVersion &version)
{
    const uint8_t defaultCamera = panel.Get_DefaultCameraId();
    const bool external = panel.Get_ExternalCameraIsConnected();
    if (version.AtLeast(1, 2, 0)) {
        Write_Parameter(QStringLiteral("DefaultCameraId"),
                        defaultCamera <= 1 ? Number(defaultCamera) : QStringLiteral("ERROR"));
        Write_Start(QStringLiteral("Cameras"));
        Write_Camera(QStringLiteral("0"), panel.Get_BuiltinCameraName(), false);
        if (external)
            Write_Camera(QStringLiteral("1"), panel.Get_ExternalCameraName(), false);
        Write_End();
        return;
    }
    Write_Start(QStringLiteral("Cameras"));
    if (external && defaultCamera == 1)
        Write_Camera(QStringLiteral("1"), QStringLiteral("EXT. CAM"), true);
    else
        Write_Camera(QStringLiteral("0"), QStringLiteral("BUILTIN CAM"), true);
    Write_End();
}

void QueltReport::Write_ActionFile(const QueltDevice_FileManager *files, const QString &fileName)
{
    // A missing file, or one too short for an entry, gives the event without an action.
    const FileRows table = TableRows(files, fileName);
    // The rows are handed to Write_Action only when the file exists and holds at least one full
    // entry. Otherwise an Action element that carries only RelatedEvent, set to the file name, is
    // written.
    if (table.rows && table.length >= uint32_t(ACTION_ENTRY_SIZE)) {
        Write_Action(table.rows, fileName);
        return;
    }
    Write_Start(QStringLiteral("Action"));
    Write_Parameter(QStringLiteral("RelatedEvent"), fileName);
    Write_End();
}

void QueltReport::Write_ActionsBlock(const QueltDevice_FileManager *files)
{
    Write_ActionFiles(files, DOOR_PANEL_ACTION_FILES, 4);
}

// count must not exceed the length of fileNames. The callers pass 4, 12 and 14, which match the
// three action-file arrays.
void QueltReport::Write_ActionFiles(const QueltDevice_FileManager *files, const char *const *fileNames, int count)
{
    Write_Start(QStringLiteral("Actions"));
    for (int i = 0; i < count; ++i)
        Write_ActionFile(files, QLatin1String(fileNames[i]));
    Write_End();
}

// Each button up to the capped count is visited, and a button with zero entries produces no
// ButtonInfo at all. Record addresses follow from the sizes: button 2, entry 1 starts at table +
// 2*CALL_RECORD_SIZE + ENTRY_SIZE. Its first two bytes, read as little-endian, give the device ID.
void QueltReport::Write_ButtonsIntercomsMap(const ButtonPanelView &panel, bool withCascade)
{
    const unsigned char *table = panel.calls->Get_ButtonsIntercomsMap();
    const unsigned char *cascades = panel.calls->Get_Cascade();
    Write_Start(QStringLiteral("ButtonsIntercomsMap"));
    for (uint32_t button = 0; button < panel.buttonCount; ++button) {
        const uint8_t count = panel.calls->Get_ButtonEntryCount(uint8_t(button));
        if (count == 0)
            continue;
        const unsigned char *record = table + button * eeprom__button_panel_calls::CALL_RECORD_SIZE;
        Write_Start(QStringLiteral("ButtonInfo"));
        Write_Parameter(QStringLiteral("Id"), Number(button));
        Write_Start(QStringLiteral("DevicesToCall"));
        for (uint8_t entry = 0; entry < count; ++entry) {
            const unsigned char *device = record + entry * eeprom__button_panel_calls::ENTRY_SIZE;
            Write_Parameter(QStringLiteral("Id"), Number(qFromLittleEndian<quint16>(device)));
            // The cascade record is indexed by button, not by entry, so the same button's Cascade
            // element follows each of that button's device IDs.
            if (withCascade)
                Write_CascadeBlock(cascades + button * GENLIB_CASCADE_FLAT_SIZE);
        }
        Write_End();
        Write_End();
    }
    Write_End();
}

// The kind byte picks the mode. EMPTY gives "Disabled". A value up to ADVANCED gives "Standard"
// only when it equals STANDARD, and "Advanced" otherwise. Any larger value leaves the Cascade
// element empty. A stage is skipped only when both its mask and its flags are zero; its time byte
// is not checked.
void QueltReport::Write_CascadeBlock(const unsigned char *record)
{
    Write_Start(QStringLiteral("Cascade"));
    const uint8_t kind = record[CASCADE_KIND_OFFSET];
    if (kind == GENLIB_CASCADE_FLAT_EMPTY) {
        Write_Parameter(QStringLiteral("Mode"), QStringLiteral("Disabled"));
    } else if (kind <= GENLIB_CASCADE_FLAT_ADVANCED) {
        Write_Parameter(QStringLiteral("Mode"),
                        kind == GENLIB_CASCADE_FLAT_STANDARD ? QStringLiteral("Standard") : QStringLiteral("Advanced"));
        Write_Start(QStringLiteral("Stages"));
        for (uint32_t stage = 0; stage < uint32_t(GENLIB_CASCADE_SLOTS); ++stage) {
            const uint16_t mask = qFromLittleEndian<quint16>(record + CASCADE_MASKS_OFFSET + 2 * stage);
            const uint8_t flags = record[CASCADE_FLAGS_OFFSET + stage];
            if (mask == 0 && flags == 0)
                continue;
            Write_Start(QStringLiteral("Stage"));
            Write_Parameter(QStringLiteral("Idx"), Number(stage));
            Write_Parameter(QStringLiteral("ZqDevices"), HexText(mask));
            Write_Parameter(QStringLiteral("Details"), HexText(flags));
            Write_Parameter(QStringLiteral("RingingMaxTime"), Number(record[CASCADE_TIMES_OFFSET + stage]));
            Write_End();
        }
        Write_End();
    }
    Write_End();
}

// The four placeholder names are passed with a matching count of 4, so adding a name means raising
// the count as well.
void QueltReport::Write_MqttBlock()
{
    static const char *const names[] = {"ClientIsEnabled", "BrokerIp", "BrokerListenPort", "Topic"};
    Write_Start(QStringLiteral("Mqtt"));
    Write_Placeholders(names, 4);
    Write_End();
}
