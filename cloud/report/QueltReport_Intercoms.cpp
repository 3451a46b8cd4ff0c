/*
 * Writes a Device element for three video intercom models (Intercom, Kenu, Kebo) and one audio
 * intercom model (Corv). A static IntercomLayout per model holds the image size, the addresses of
 * the ringtone repeater, inputs and network sections, and a member pointer to the model's
 * specific-settings writer. Write_IntercomDevice writes base settings, the model-specific
 * settings, the ringtone repeater, inputs, outputs, SIP and network, in that order. Each specific
 * writer loads the image into a model object of its own. The video intercom writers also add
 * address books, chosen per model by two flags and by firmware version.
 */
#include "QueltReport.h"

#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"

#include <QXmlStreamWriter>

// Where an intercom model keeps what its Device element holds.
struct QueltReport::IntercomLayout
{
    // Corv is the only model that skips Outputs and always gets a SIP account. Intercom is the
    // only one whose SIP account depends on version.
    enum Model { Intercom, Kenu, Kebo, Corv };

    Model model;
    uint32_t imageSize;
    uint32_t ringtoneRepeater;
    uint32_t input1;
    uint32_t input2;
    uint32_t network;
    void (QueltReport::*specificSettings)(const unsigned char *, const QueltDevice_FileManager *);
};

// Action files for the video intercoms, in output order. Write_VideoIntercomSettings passes a
// count of 12, which must match this list.
const char *const QueltReport::VIDEO_INTERCOM_ACTION_FILES[] = {
    "action_settings__button_answer__short_pressure__conversation_and_ringing_state",
    "action_settings__button_answer__short_pressure__standby_state",
    "action_settings__button_key__short_pressure__conversation_and_ringing_state",
    "action_settings__button_key__short_pressure__standby_state",
    "action_settings__button_privacy__short_pressure__conversation_and_ringing_state",
    "action_settings__button_privacy__short_pressure__standby_state",
    "action_settings__button_service__short_pressure__conversation_and_ringing_state",
    "action_settings__button_service__short_pressure__standby_state",
    "action_settings__in1__status_changed_to_on__conversation_and_ringing_state",
    "action_settings__in1__status_changed_to_on__standby_state",
    "action_settings__in2__status_changed_to_on__conversation_and_ringing_state",
    "action_settings__in2__status_changed_to_on__standby_state",
};

// Action files for the audio intercom. Write_SpecificSettings__Corv passes a count of 14, which
// must match this list.
const char *const QueltReport::AUDIO_INTERCOM_ACTION_FILES[] = {
    "action_settings__button_key__short_pressure__conversation_and_ringing_state",
    "action_settings__button_key__short_pressure__standby_state",
    "action_settings__button_s1__short_pressure__conversation_and_ringing_state",
    "action_settings__button_s1__short_pressure__standby_state",
    "action_settings__button_s2__short_pressure__conversation_and_ringing_state",
    "action_settings__button_s2__short_pressure__standby_state",
    "action_settings__button_s3__short_pressure__conversation_and_ringing_state",
    "action_settings__button_s3__short_pressure__standby_state",
    "action_settings__button_s4__short_pressure__conversation_and_ringing_state",
    "action_settings__button_s4__short_pressure__standby_state",
    "action_settings__in1__status_changed_to_on__conversation_and_ringing_state",
    "action_settings__in1__status_changed_to_on__standby_state",
    "action_settings__in2__status_changed_to_on__conversation_and_ringing_state",
    "action_settings__in2__status_changed_to_on__standby_state",
};

namespace {

// Both admin-password addresses are read as strings through Get_StringOnEEPROM: the video one for
// the three video models and the audio one for Corv.
const uint32_t VIDEO_INTERCOM_ADMIN_PASSWORD = 0x2E34;
const uint32_t AUDIO_INTERCOM_ADMIN_PASSWORD = 0x540;
const uint32_t VIDEO_INTERCOM_SIP = 0x500;
const uint32_t VIDEO_INTERCOM_SIP_DTMF = 0xA00;
const uint32_t VIDEO_INTERCOM_SIP_CODEC = 0xBD0;
const uint32_t AUDIO_INTERCOM_SIP = 0x1200;
const uint32_t AUDIO_INTERCOM_SIP_DTMF = 0x1800;
}

void QueltReport::Write_Device__Intercom(const unsigned char *image, const QueltDevice_FileManager *files)
{
    // Intercom, Kenu and Kebo share every section base and differ only in image size and writer.
    static const IntercomLayout layout = {IntercomLayout::Intercom, 0x8000, 0x3000, 0x3400, 0x3450, 0x2F00,
                                  &QueltReport::Write_SpecificSettings__Intercom};
    Write_IntercomDevice(image, files, layout);
}

void QueltReport::Write_Device__Kenu(const unsigned char *image, const QueltDevice_FileManager *files)
{
    static const IntercomLayout layout = {IntercomLayout::Kenu, 0x20000, 0x3000, 0x3400, 0x3450, 0x2F00,
                                  &QueltReport::Write_SpecificSettings__Kenu};
    Write_IntercomDevice(image, files, layout);
}

void QueltReport::Write_Device__Kebo(const unsigned char *image, const QueltDevice_FileManager *files)
{
    static const IntercomLayout layout = {IntercomLayout::Kebo, 0x20000, 0x3000, 0x3400, 0x3450, 0x2F00,
                                  &QueltReport::Write_SpecificSettings__Kebo};
    Write_IntercomDevice(image, files, layout);
}

void QueltReport::Write_Device__Corv(const unsigned char *image, const QueltDevice_FileManager *files)
{
    // Corv uses its own section bases for the ringtone repeater, inputs and network.
    static const IntercomLayout layout = {IntercomLayout::Corv, 0x8000, 0x980, 0xB00, 0xB40, 0x900,
                                  &QueltReport::Write_SpecificSettings__Corv};
    Write_IntercomDevice(image, files, layout);
}

// All models except Corv get Outputs at base 0. Corv's SIP account uses the audio sections and has
// no codec. Intercom gets a SIP account with a codec only when AtLeastMinor(2, 0) holds, and a
// comment otherwise. Kenu and Kebo get no SipAccounts element. No address-book callback is passed
// in any case.
void QueltReport::Write_IntercomDevice(const unsigned char *image, const QueltDevice_FileManager *files,
                                       const IntercomLayout &layout)
{
    const uint32_t size = layout.imageSize;
    Write_Start(QStringLiteral("Device"));
    Write_BaseSettings(image, size);
    Write_Start(QStringLiteral("SpecificSettings"));
    (this->*layout.specificSettings)(image, files);
    Write_RingtoneRepeaterSettings(image, size, layout.ringtoneRepeater);
    Write_InputsBlock(image, size, layout.input1, layout.input2);
    if (layout.model != IntercomLayout::Corv)
        Write_Outputs(image, size, 0);
    if (layout.model == IntercomLayout::Corv) {
        Write_SipAccount(image, size, AUDIO_INTERCOM_SIP, AUDIO_INTERCOM_SIP_DTMF, 0, {});
    } else if (layout.model == IntercomLayout::Intercom) {
        if (VersionOf(image).AtLeastMinor(2, 0))
            Write_SipAccount(image, size, VIDEO_INTERCOM_SIP, VIDEO_INTERCOM_SIP_DTMF, VIDEO_INTERCOM_SIP_CODEC, {});
        else
            Write_Comment(QStringLiteral("CLIENT SIP NON PRESENTE IN QUESTA VEERSIONE FW"));
    }
    Write_AdvancedNetworkSettings(image, size, layout.network);
    Write_End();
    Write_End();
}

void QueltReport::Write_SpecificSettings__Intercom(const unsigned char *image, const QueltDevice_FileManager *files)
{
    // The model is freed when this function returns, so nothing read from it can outlive the call.
    auto model = std::make_unique<Eeprom_Intercom>();
    model->Load_EepromImage(image);
    Write_VideoIntercomSettings(*model, files);
    // Intercom writes only the three common address books, with no integrations and no
    // thermostats.
    Write_AddressBooks(files, VersionOf(image), false, false);
}

void QueltReport::Write_SpecificSettings__Kenu(const unsigned char *image, const QueltDevice_FileManager *files)
{
    auto model = std::make_unique<Eeprom_Intercom_Kenu>();
    model->Load_EepromImage(image);
    Write_VideoIntercomSettings(*model, files);
    // Kenu adds both the integrations book and the version-gated thermostat books.
    Write_AddressBooks(files, VersionOf(image), true, true);
}

void QueltReport::Write_SpecificSettings__Kebo(const unsigned char *image, const QueltDevice_FileManager *files)
{
    auto model = std::make_unique<Eeprom_Intercom_Kebo>();
    model->Load_EepromImage(image);
    // Passing the Kebo model as the third argument adds ZqDorrSettings. Intercom and Kenu call
    // with two arguments, so kebo is null for them.
    Write_VideoIntercomSettings(*model, files, model.get());
    Write_AddressBooks(files, VersionOf(image), true, false);
}

// Unlike the video intercoms, Corv writes its Actions block before its parameters, and writes no
// address books.
void QueltReport::Write_SpecificSettings__Corv(const unsigned char *image, const QueltDevice_FileManager *files)
{
    auto model = std::make_unique<Eeprom_Audio_Intercom>();
    model->Load_EepromImage(image);
    Write_ActionFiles(files, AUDIO_INTERCOM_ACTION_FILES, 14);
    Write_Parameter(QStringLiteral("PrivacyModeTime"), Number(model->Get_PrivacyModeTime()));
    Write_Parameter(QStringLiteral("RingingMaxTime"), Number(model->Get_RingingMaxTime()));
    Write_Parameter(QStringLiteral("CallingMaxTime"), Number(model->Get_CallingMaxTime()));
    Write_Parameter(QStringLiteral("NumberOfRings"), Number(model->Get_NumberOfRings()));
    Write_Parameter(QStringLiteral("RingMelodyIndex"), Number(model->Get_RingMelodyIndex()));
    Write_Parameter(QStringLiteral("AdminPassword"), model->Get_StringOnEEPROM(AUDIO_INTERCOM_ADMIN_PASSWORD));
    Write_Parameter(QStringLiteral("NoiseAttenuation"), YesNo(model->Get_NoiseAttenuation()));
}

// Intercom, Kenu and Kebo models all bind to this Eeprom_VideoIntercom reference. Their parameters
// are written first, ZqDorrSettings only for Kebo, and Actions last.
void QueltReport::Write_VideoIntercomSettings(const Eeprom_VideoIntercom &model, const QueltDevice_FileManager *files,
                                              const Eeprom_Intercom_Kebo *kebo)
{
    Write_Parameter(QStringLiteral("PrivacyModeTime"), Number(model.Get_PrivacyModeTime()));
    Write_Parameter(QStringLiteral("StartMuteAudioFromMeInCameraRecall"),
                    YesNo(model.Get_StartMuteAudioFromMeInCameraRecall()));
    Write_Parameter(QStringLiteral("RingingMaxTime"), Number(model.Get_RingingMaxTime()));
    Write_Parameter(QStringLiteral("CallingMaxTime"), Number(model.Get_CallingMaxTime()));
    Write_Parameter(QStringLiteral("NumberOfRings"), Number(model.Get_NumberOfRings()));
    Write_Parameter(QStringLiteral("RingMelodyIndex"), Number(model.Get_RingMelodyIndex()));
    Write_Parameter(QStringLiteral("DeviceLanguageIdx"), Number(model.Get_DeviceLanguageIdx()));
    Write_Parameter(QStringLiteral("UiStyle"), Number(model.Get_UiStyle()));
    Write_Comment(QStringLiteral("(ID UI STYLE NERO = 1, ID UI STYLE BIANCO = 2)"));
    Write_Parameter(QStringLiteral("AdminPassword"), model.Get_StringOnEEPROM(VIDEO_INTERCOM_ADMIN_PASSWORD));
    Write_Parameter(QStringLiteral("NoiseAttenuation"), YesNo(model.Get_NoiseAttenuation()));
    if (kebo) {
        Write_Start(QStringLiteral("ZqDorrSettings"));
        Write_Parameter(QStringLiteral("VideophoneAddress"), Number(kebo->Get_ZQDorr_VideophoneAddress()));
        Write_Parameter(QStringLiteral("ExtensionNumber"), Number(kebo->Get_ZQDorr_ExtensionNumber()));
        Write_End();
    }
    Write_ActionFiles(files, VIDEO_INTERCOM_ACTION_FILES, 12);
}

// The three common books are always written. Integrations follows when asked for. Thermostat books
// are written only when both the flag is set and AtLeastMinor(1, 4) holds; otherwise a comment
// takes their place. For example, Kenu at firmware 1.3 gets the comment.
void QueltReport::Write_AddressBooks(const QueltDevice_FileManager *files, const DeviceVersion &version,
                                     bool integrations, bool thermostats)
{
    struct Book
    {
        const char *file;
        const char *element;
    };
    static const Book common[] = {{"address_book__intercoms", "Intercoms"},
                                  {"address_book__cameras", "DoorPanels"},
                                  {"address_book__outputs", "RemoteOutputs"}};
    static const Book thermostatBooks[] = {{"address_book__thermostat_cold", "ThermostatCold"},
                                           {"address_book__thermostat_heat", "ThermostatHeat"}};
    // Each book's raw byte length, not a row count, is passed to Write_Items together with the
    // element name.
    auto writeBook = [&](const Book &book) {
        const FileRows rows = TableRows(files, QLatin1String(book.file));
        Write_Items(rows.rows, rows.length, QLatin1String(book.element));
    };

    Write_Start(QStringLiteral("AddressBooks"));
    for (const Book &book : common)
        writeBook(book);
    if (integrations)
        writeBook({"address_book__integrations", "Integrations"});
    if (thermostats) {
        if (version.AtLeastMinor(1, 4)) {
            for (const Book &book : thermostatBooks)
                writeBook(book);
        } else {
            Write_Comment(QStringLiteral("VERSIONE FW < 1.4.0  NON SONO PRESENTI LE RUBRICHE TERMOSTATO"));
        }
    }
    Write_End();
}
