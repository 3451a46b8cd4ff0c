/*
 * Writes the wired I/O sections of a device report: Wiegand output, ringtone repeater, input and
 * the two outputs. Write_Outputs picks one of three layouts from the model and firmware. Door
 * panels use the relay section, read once into two DoorPanelRelay values and written by
 * Write_DoorPanelRelay with or without the remote-trigger block. Intercoms and the I/O module use
 * per-output sections, read through a copy of the image loaded into that model's class. Wiegand is
 * written only for model 18 from firmware 2.4.0, while the other writers take their section at the
 * caller's base as given.
 */
#include "QueltReport.h"

#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "eeprom__section_input_settings.h"
#include "eeprom__section_output_settings.h"
#include "eeprom__section_outputs_settings.h"
#include "eeprom__section_ringtone_repeater_settings.h"
#include "eeprom__section_wiegand_settings.h"

#include <QXmlStreamWriter>

#include <memory>

namespace {
// Framing line written as a comment before and after each relay's remote-trigger block.
const char *const ASTERISK_LINE =
    "***************************************************************************************************";

// Forms of the Outputs element by model: the two relays of a door panel's section, or the two
// output sections of an intercom or the I/O module.
enum class OutputsForm { DoorPanel, DoorPanelWithRemote, OutputSections, None };

// Models 16 and 18 get the remote block only when the first flag is set, and 25 and 28 always get
// it. Model 17 without the second flag returns None, so no Outputs element is written. Models 19,
// 20, 21, 24 and 27 use output sections, and any other model falls back to the door-panel form
// without remote fields.
OutputsForm OutputsFormOf(uint16_t model, bool padoPemoRemote, bool meskOutputs)
{
    switch (model) {
    case 16:
    case 18:
        return padoPemoRemote ? OutputsForm::DoorPanelWithRemote : OutputsForm::DoorPanel;
    case 25:
    case 28:
        return OutputsForm::DoorPanelWithRemote;
    case 17:
        return meskOutputs ? OutputsForm::OutputSections : OutputsForm::None;
    case 19:
    case 20:
    case 21:
    case 24:
    case 27:
        return OutputsForm::OutputSections;
    default:
        return OutputsForm::DoorPanel;
    }
}

// The two output sections of an intercom or I/O module image, read from a copy in its model class.
// The returned owner keeps the copy alive while the sections are read.
template <typename Model>
std::shared_ptr<void> ReadOutputSections(const unsigned char *image, eeprom__section_output_settings **outputs)
{
    // The section pointers below come from this loaded object, so they stay valid only while the
    // returned pointer, or a copy of it, is alive.
    auto copy = std::make_shared<Model>();
    copy->Load_EepromImage(image);
    outputs[0] = copy->Get_OutputSettings(0);
    outputs[1] = copy->Get_OutputSettings(1);
    // Returned as shared_ptr<void> so one variable can hold copies of different model classes; the
    // deleter still destroys the right type.
    return copy;
}
}

void QueltReport::Write_WiegandSettings(const unsigned char *image, uint32_t size, uint32_t base)
{
    const DeviceVersion version = VersionOf(image);
    // Any other model, or model 18 before 2.4.0, gets only a comment and no WiegandSettings
    // element.
    if (version.model != 18 || !version.AtLeast(2, 4, 0)) {
        Write_Comment(QStringLiteral("SUPPORTO WIEGAND NON PRESENTE IN QUESTA VERSIONE FIRMWARE"));
        return;
    }
    const eeprom__section_wiegand_settings wiegand(Writable(image), size, base);
    Write_Start(QStringLiteral("WiegandSettings"));
    const bool enabled = wiegand.Get_WiegandSettings__Enabled();
    Write_Parameter(QStringLiteral("Enabled"), YesNo(enabled));
    // A disabled Wiegand output writes only Enabled; the other values are read only when it is on.
    if (enabled) {
        const uint8_t bits = wiegand.Get_WiegandSettings__BitsToSend();
        // Stored code 1 means 26 bits and 2 means 34; any other value drops the element.
        if (bits == 1 || bits == 2)
            Write_Parameter(QStringLiteral("BitsToSend"), bits == 1 ? QStringLiteral("26") : QStringLiteral("34"));
        const uint8_t keyLength = wiegand.Get_WiegandSettings__KeyLength();
        // Stored codes 1 to 3 are written one higher, so a key length of 2 shows as "3 BYTES"; 0
        // or any value above 3 writes nothing.
        if (keyLength >= 1 && keyLength <= 3)
            Write_Parameter(QStringLiteral("KeyLength"), QStringLiteral("%1 BYTES").arg(keyLength + 1));
        Write_Parameter(QStringLiteral("PulseLength"), Number(wiegand.Get_WiegandSettings__PulseLength()));
        Write_Parameter(QStringLiteral("DistanceBetweenPulses"),
                        Number(wiegand.Get_WiegandSettings__DistanceBetweenPulses()));
        Write_Comment(QStringLiteral("PulseLength E DistanceBetweenPulses ESPRESSI IN MICROSECONDI"));
        const uint8_t relay = wiegand.Get_WiegandSettings__LocalRelayToTrigID();
        // Only relay 1 or 2 is written; any other stored value leaves the element out.
        if (relay == 1 || relay == 2)
            Write_Parameter(QStringLiteral("LocalRelayToTrigID"), Number(relay));
    }
    Write_End();
}

void QueltReport::Write_RingtoneRepeaterSettings(const unsigned char *image, uint32_t size, uint32_t base)
{
    // There is no model or version check here; the caller decides whether this section exists.
    const eeprom__section_ringtone_repeater_settings repeater(Writable(image), size, base);
    Write_Start(QStringLiteral("RingtoneRepeaterSettings"));
    Write_Parameter(QStringLiteral("Mode"), Number(repeater.Get_RingtoneRepeaterSettings__Mode()));
    Write_Comment(QStringLiteral("POSSIBILI VALORI DI Mode: "));
    Write_ModeComment(1, "   = RINGTONE_REPEATER__MODE1__TRIG_LOCAL_RELAY");
    Write_ModeComment(2, "   = RINGTONE_REPEATER__MODE2__TRIG_REMOTE_RELAY");
    Write_ModeComment(3, "   = RINGTONE_REPEATER__MODE3__DISABLED");
    Write_Parameter(QStringLiteral("OutputId"), Number(repeater.Get_RingtoneRepeaterSettings__OutputId()));
    Write_Parameter(QStringLiteral("DeviceId"), Number(repeater.Get_RingtoneRepeaterSettings__DeviceId()));
    Write_Parameter(QStringLiteral("DeviceIpAddress"), repeater.Get_RingtoneRepeaterSettings__DeviceIpAddress_Str());
    Write_End();
}

void QueltReport::Write_Input(const unsigned char *image, uint32_t size, uint32_t base)
{
    // Writes no Start or End of its own, so its entries land inside whatever element the caller
    // has open.
    const eeprom__section_input_settings input(Writable(image), size, base);
    const uint8_t mode = input.Get_InputSettings__Mode();
    Write_Parameter(QStringLiteral("Mode"), Number(mode));
    Write_Comment(QStringLiteral("POSSIBILI VALORI DI IN Mode: "));
    Write_ModeComment(1, "   = IN_MODE__LOCAL_BELL");
    Write_ModeComment(2, "   = IN_MODE__DO_ACTION");
    Write_Parameter(QStringLiteral("Name"), input.Get_InputSettings__Name());
    // Mode 2 points the reader to the input actions; every other value, not only 1, gets the
    // local-bell note.
    Write_Comment(mode == 2 ? QStringLiteral("VEDI SETTAGGI AZIONI RELATIVE AGLI EVENTI INGRESSO")
                            : QStringLiteral("MODO INGRESSO IMPOSTATO SU LOCAL BELL"));
}

void QueltReport::Write_Outputs(const unsigned char *image, uint32_t size, uint32_t base)
{
    const DeviceVersion version = VersionOf(image);
    // The remote flag tests the 2.1 minor version for models 16 and 18; the other flag tests 1.2
    // and matters only for model 17.
    switch (OutputsFormOf(version.model, version.AtLeastMinor(2, 1), version.AtLeastMinor(1, 2))) {
    case OutputsForm::DoorPanel:
        Write_DoorPanelOutputs(image, size, base, false);
        break;
    case OutputsForm::DoorPanelWithRemote:
        Write_DoorPanelOutputs(image, size, base, true);
        break;
    case OutputsForm::OutputSections:
        Write_OutputSectionsOutputs(image, version.model);
        break;
    case OutputsForm::None:
        break;
    }
}

// One relay of a door panel's relay section, as the Outputs element shows it.
struct QueltReport::DoorPanelRelay
{
    uint8_t mode;
    uint16_t closingTime;
    QString name;
    // remoteId, remoteIp and remoteRelay are written only when this is true and the remote block
    // is shown.
    bool remotized;
    uint16_t remoteId;
    QString remoteIp;
    uint8_t remoteRelay;
};

void QueltReport::Write_DoorPanelOutputs(const unsigned char *image, uint32_t size, uint32_t base, bool remoteBlock)
{
    const eeprom__section_outputs_settings relays(Writable(image), size, base);
    // Both relays are read in full, remote fields included, even when remoteBlock is false; index
    // 0 becomes Output Id 1 and index 1 becomes Id 2.
    const DoorPanelRelay both[2] = {
        {relays.Get_OutputsSettings__Relay1_Mode(), relays.Get_OutputsSettings__Relay1_ClosingTime(),
         relays.Get_OutputsSettings__Relay1_Name(), relays.Get_OutputsSettings__Relay1_IsRemotized(),
         relays.Get_OutputsSettings__Relay1_RemoteDeviceToTrigId(),
         relays.Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp_Str(),
         relays.Get_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId()},
        {relays.Get_OutputsSettings__Relay2_Mode(), relays.Get_OutputsSettings__Relay2_ClosingTime(),
         relays.Get_OutputsSettings__Relay2_Name(), relays.Get_OutputsSettings__Relay2_IsRemotized(),
         relays.Get_OutputsSettings__Relay2_RemoteDeviceToTrigId(),
         relays.Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp_Str(),
         relays.Get_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId()},
    };

    Write_Start(QStringLiteral("Outputs"));
    Write_Comment(QStringLiteral("POSSIBILI VALORI DI Output->Mode: "));
    Write_ModeComment(0, "   = RELAY_MODE_TIMED");
    Write_ModeComment(1, "   = RELAY_MODE_LATCH");
    Write_ModeComment(2, "   = RELAY_MODE_RINGTONE_REPEATER");
    for (uint32_t i = 0; i < 2; ++i)
        Write_DoorPanelRelay(both[i], i + 1, remoteBlock);
    Write_End();
    // Written after the Outputs element is closed, so it is a sibling of Outputs in the caller's
    // element, not part of it.
    Write_Parameter(QStringLiteral("CloseCallingAfterRelayActivationTime"),
                    Number(relays.Get_OutputsSettings__CloseCallingAfterRelayActivationTime()));
    Write_Comment(QStringLiteral("CloseCallingAfterRelayActivationTime E' ESPRESSO IN SECONDI"));
}

void QueltReport::Write_DoorPanelRelay(const DoorPanelRelay &relay, uint32_t id, bool remoteBlock)
{
    Write_Start(QStringLiteral("Output"));
    Write_Parameter(QStringLiteral("Type"), QStringLiteral("Relay"));
    Write_Parameter(QStringLiteral("Id"), Number(id));
    Write_Parameter(QStringLiteral("Mode"), Number(relay.mode));
    Write_Parameter(QStringLiteral("ClosingTime"), Number(relay.closingTime));
    Write_Parameter(QStringLiteral("Name"), relay.name);
    // Without the remote block, Output holds only Type, Id, Mode, ClosingTime and Name.
    if (remoteBlock) {
        Write_Comment(QLatin1String(ASTERISK_LINE));
        Write_Comment(QStringLiteral("ELEMENTI DI TIPO IsRemotized, RemoteDeviceToTrigId, RemoteDeviceToTrigIp, "
                                     "RemoteDeviceToTrigRelayId"));
        Write_Comment(QStringLiteral("PRESENTI A PARTIRE DA VERSIONE FW 2.1.0 DEL PADO/PEMO E 1.0.0 DEL BILO"));
        Write_Parameter(QStringLiteral("IsRemotized"), YesNo(relay.remotized));
        // IsRemotized is always written inside the block; the target id, address and relay follow
        // only when it is yes.
        if (relay.remotized) {
            Write_Parameter(QStringLiteral("RemoteDeviceToTrigId"), Number(relay.remoteId));
            Write_Parameter(QStringLiteral("RemoteDeviceToTrigIp"), relay.remoteIp);
            Write_Parameter(QStringLiteral("RemoteDeviceToTrigRelayId"), Number(relay.remoteRelay));
        }
        Write_Comment(QLatin1String(ASTERISK_LINE));
    }
    Write_End();
}

void QueltReport::Write_OutputSectionsOutputs(const unsigned char *image, uint16_t model)
{
    // Both pointers start null and are filled by ReadOutputSections; copy must outlive the loop
    // below because they point into it.
    eeprom__section_output_settings *outputs[2] = {};
    std::shared_ptr<void> copy;
    // Model 20 reads through the I/O module class, 24 and 27 through their own intercom classes,
    // and 17, 19 and 21 through the generic intercom class. Here the sections come from the model
    // object, not from a size and base.
    if (model == 20)
        copy = ReadOutputSections<Eeprom_IO_Module_Bilo>(image, outputs);
    else if (model == 24)
        copy = ReadOutputSections<Eeprom_Intercom_Kenu>(image, outputs);
    else if (model == 27)
        copy = ReadOutputSections<Eeprom_Intercom_Kebo>(image, outputs);
    else
        copy = ReadOutputSections<Eeprom_Intercom>(image, outputs);

    Write_Start(QStringLiteral("Outputs"));
    Write_Comment(QStringLiteral("POSSIBILI VALORI DI Output->Mode: "));
    Write_ModeComment(0, "   = OUTPUT_MODE_TIMED");
    Write_ModeComment(1, "   = OUTPUT_MODE_LATCH");
    Write_ModeComment(2, "   = OUTPUT_MODE_RINGTONE_REPEATER");
    for (int i = 0; i < 2; ++i) {
        const eeprom__section_output_settings &output = *outputs[i];
        Write_Start(QStringLiteral("Output"));
        Write_Parameter(QStringLiteral("Type"), QStringLiteral("Relay"));
        Write_Parameter(QStringLiteral("Id"), Number(uint32_t(i + 1)));
        Write_Parameter(QStringLiteral("Mode"), Number(output.Get_OutputSettings__Mode()));
        Write_Parameter(QStringLiteral("ClosingTime"), Number(output.Get_OutputSettings__ClosingTime()));
        // Output sections add the ringtone-repeater pulse count, which the door-panel form lacks.
        Write_Parameter(QStringLiteral("RingToneRepeaterModeNumberOfPulses"),
                        Number(output.Get_OutputSettings__RingToneRepeaterModeNumberOfPulses()));
        Write_Parameter(QStringLiteral("Name"), output.Get_OutputSettings__Name());
        const bool remotized = output.Get_OutputSettings__IsRemotized();
        Write_Parameter(QStringLiteral("IsRemotized"), YesNo(remotized));
        // The remote target is written only for a remotized output, and here without the framing
        // comment lines of the door-panel form.
        if (remotized) {
            Write_Parameter(QStringLiteral("RemoteDeviceToTrigId"), Number(output.Get_OutputSettings__RemoteDeviceToTrigId()));
            Write_Parameter(QStringLiteral("RemoteDeviceToTrigIp"), output.Get_OutputSettings__RemoteDeviceToTrigIp_Str());
            Write_Parameter(QStringLiteral("RemoteDeviceToTrigRelayId"),
                            Number(output.Get_OutputSettings__RemoteDeviceToTrigRelayId()));
        }
        Write_End();
    }
    Write_End();
}
