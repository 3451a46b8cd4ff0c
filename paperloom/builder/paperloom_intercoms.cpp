// The pages of the video intercoms (Mesk, Mavo, Moru and Kenu) and of the audio intercom Corv.
#include "paperloom.h"

#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kenu.h"
#include "eeprom__section_input_settings.h"
#include "eeprom__section_output_settings.h"
#include "genlib_languages.h"
#include "reportpictures.h"

// One button's box: file is the button name that buttonFile turns into the two action file names,
// title is the caption, icon points at the icon string, and size is used as both icon width and
// icon height.
struct Paperloom::ButtonBox
{
    const char *file;
    const char *title;
    const QString *icon;
    int size;
};

namespace {
// Box colour passed to every box drawn on these pages.
const QString YELLOW = QStringLiteral("rgba(255,255,230,255)");
// Byte length handed to every section reader built over the intercom image; section bases such as
// 0x3500 or 0xB00 are offsets inside this length.
const uint32_t INTERCOM_IMAGE_SIZE = 0x8000;
using ButtonBox = Paperloom::ButtonBox;

// Video intercom buttons, drawn top to bottom in this order; the privacy icon is drawn at 22 and
// the service icon at 18, the others at 20.
const ButtonBox VIDEO_BUTTONS[] = {{"button_answer", "Answer \n  button", &ANSWER_BUTTON_ICON, 20},
                                   {"button_key", "Open \n  button", &OPEN_BUTTON_ICON, 20},
                                   {"button_privacy", "Privacy \n  button", &PRIVACY_BUTTON_ICON, 22},
                                   {"button_service", "Service \n  button", &SERVICE_BUTTON_ICON, 18}};

// Audio intercom buttons; S1 to S4 all reuse the service icon, and drawButtonBoxes is given a
// count of 5 for this table.
const ButtonBox AUDIO_BUTTONS[] = {{"button_key", "Open \n  button", &OPEN_BUTTON_ICON, 20},
                                   {"button_s1", " S1 \n  button", &SERVICE_BUTTON_ICON, 18},
                                   {"button_s2", " S2 \n  button", &SERVICE_BUTTON_ICON, 18},
                                   {"button_s3", " S3 \n  button", &SERVICE_BUTTON_ICON, 18},
                                   {"button_s4", " S4 \n  button", &SERVICE_BUTTON_ICON, 18}};

// Builds the action file name for a short press in one state, e.g. ("button_key", true) gives
// "action_settings__button_key__short_pressure__conversation_and_ringing_state", and false ends in
// "standby_state" instead.
QString buttonFile(const char *button, bool conversation)
{
    return QStringLiteral("action_settings__") + QLatin1String(button) + QStringLiteral("__short_pressure__")
           + (conversation ? QStringLiteral("conversation_and_ringing_state") : QStringLiteral("standby_state"));
}

// Reads the Mode field of the input settings section at each base into modes[0] and modes[1], so
// modes must hold at least two bytes; drawInputBoxes uses them to choose the "Local Bell" wording.
void readInputModes(unsigned char *image, uint32_t firstBase, uint32_t secondBase, uint8_t *modes)
{
    modes[0] = eeprom__section_input_settings(image, INTERCOM_IMAGE_SIZE, firstBase).Get_InputSettings__Mode();
    modes[1] = eeprom__section_input_settings(image, INTERCOM_IMAGE_SIZE, secondBase).Get_InputSettings__Mode();
}
} // namespace

// Looks up the conversation and standby action texts of each box by device ID and draws one box
// per entry, standby line first, each box starting at the row the previous one returned. With
// checkAfterEach the page break is checked after every box; otherwise only the caller checks.
// Returns the row after the last box.
int Paperloom::drawButtonBoxes(QTextStream *stream, unsigned int row, unsigned short deviceId,
                               const ButtonBox *boxes, int count, bool checkAfterEach)
{
    for (int i = 0; i < count; ++i) {
        const ButtonBox &box = boxes[i];
        const QString conversation = actionTextOfFile(deviceId, buttonFile(box.file, true));
        const QString standby = actionTextOfFile(deviceId, buttonFile(box.file, false));
        row = DrawButtonsObj(stream, row, 139, 35, 620, YELLOW, box.size, box.size, " In standby: ", standby,
                             " In conversation: ", conversation, QLatin1String(box.title), *box.icon);
        if (checkAfterEach)
            row = checkIfNeedToCreateAnotherPage(row, stream);
    }
    return int(row);
}

// Mesk page: the image and file arguments are unused; language and UI style come from the intercom
// object, and kenu is false, so the web service and thermostat sections are never drawn.
int Paperloom::writeSpecificSettingOfMeskToReport(Eeprom_Intercom *intercom, unsigned char *image, unsigned int row,
                                                  QFile *file, QTextStream *stream)
{
    Q_UNUSED(image)
    Q_UNUSED(file)
    return drawVideoIntercomPage(intercom, intercom->Get_DeviceLanguageIdx(), intercom->Get_UiStyle(), false, row,
                                 stream);
}

// Kenu page: same as Mesk but with kenu true, which adds the choices 41 and 42 to the page.
int Paperloom::writeSpecificSettingOfKenuToReport(Eeprom_Intercom_Kenu *intercom, unsigned char *image,
                                                  unsigned int row, QFile *file, QTextStream *stream)
{
    Q_UNUSED(image)
    Q_UNUSED(file)
    return drawVideoIntercomPage(intercom, intercom->Get_DeviceLanguageIdx(), intercom->Get_UiStyle(), true, row,
                                 stream);
}

// Draws the video intercom settings page; each section is drawn only when its choice number (33 to
// 42) is set, and every section continues from the row the previous one returned.
int Paperloom::drawVideoIntercomPage(eeprom__base *intercom, uint8_t languageIndex, uint8_t uiStyle, bool kenu,
                                     unsigned int row, QTextStream *stream)
{
    // The frame gets its closing line only when no section below will be drawn: choices 33 to 40
    // for Mesk, and 33 to 36 or 38 to 42 for Kenu.
    const bool closing = kenu ? !(anyChoice(33, 36) || anyChoice(38, 42)) : !anyChoice(33, 40);
    drawPageFrame(stream, row, 27, closing);
    unsigned int r = checkIfNeedToCreateAnotherPage(row, stream);
    // Zeroed so the firmware checks see 0.0.0 if the getter leaves bytes untouched; the bytes are
    // stored patch, minor, major.
    unsigned char version[3] = {};
    intercom->Get_BaseSettings__FirmwareVersion(version);
    unsigned char *image = intercom->Get_EepromImagePointer();
    const unsigned short deviceId = intercom->Get_BaseSettings__DeviceID();
    if (choice(34))
        r = drawButtonBoxes(stream, r, deviceId, VIDEO_BUTTONS, 4, true);
    if (choice(35)) {
        // Output boxes need firmware 1.2.0 with the patch not compared; the two output sections at
        // 0x3500 and 0x3550 are shown as Relay 1 and Relay 2.
        if (firmwareAtLeast(version, 1, 2, 0, false)) {
            eeprom__section_output_settings first(image, INTERCOM_IMAGE_SIZE, 0x3500);
            eeprom__section_output_settings second(image, INTERCOM_IMAGE_SIZE, 0x3550);
            r = drawOutputBox(stream, r, first, 1, OutputWording::Intercom, YELLOW, 20);
            r = drawOutputBox(stream, r, second, 2, OutputWording::Intercom, YELLOW, 20);
        }
        r = checkIfNeedToCreateAnotherPage(r, stream);
        // Input boxes need 1.2.1 with the patch compared; the input sections at 0x3400 and 0x3450
        // supply the modes used for the "Local Bell" wording.
        if (firmwareAtLeast(version, 1, 2, 1, true)) {
            uint8_t modes[2];
            readInputModes(image, 0x3400, 0x3450, modes);
            r = drawInputBoxes(stream, r, deviceId, YELLOW, modes, true);
        }
    }
    r = checkIfNeedToCreateAnotherPage(r, stream);
    // Ringtone repeater section at 0x3000, drawn only from firmware 1.2.1; the empty second label
    // and value leave its second line blank.
    if (choice(36))
        r = checkIfNeedToCreateAnotherPage(
            DrawGeneralRingtoneRepeaterObj(version, 1, 2, 1, image, INTERCOM_IMAGE_SIZE, 0x3000, stream, r, 139, 35, 620, YELLOW,
                                           20, 20, QString(), QString(), "Ringtone\n   Repeater ", RINGTONE_REPEATER_ICON),
            stream);
    const uint16_t modelCode = intercom->Get_BaseSettings__ModelID();
    // Language and UI style are shown only for model codes 19, 21 and 24, or for model 17 from
    // firmware 1.3.0.
    const bool otherShown = modelCode == 19 || modelCode == 21 || modelCode == 24
                            || (modelCode == 17 && firmwareAtLeast(version, 1, 3, 0, true));
    // UI style 1 reads "Black"; any other value reads "White". This box comes before the SIP box
    // even though its choice number is higher.
    if (choice(38) && otherShown)
        r = DrawListObj(stream, r, 139, 35, 620, YELLOW, 20, 20, {" Language : ", " UI Style : "},
                        {GENLIB__GetDeviceLanguageName(languageIndex), uiStyle == 1 ? "Black" : "White"}, "Language",
                        LANGUAGE_ICON);
    // SIP box needs firmware 2.0.0; SIP, codec and DTMF sections sit at 0x500, 0xBD0 and 0xA00.
    // Its result gets no page-break check of its own here.
    if (choice(37))
        r = DrawGeneralSipSettingsObj(version, 2, 0, 0, image, INTERCOM_IMAGE_SIZE, 0x500, 0xBD0, 0xA00, stream, r, 139, 35,
                                      620, YELLOW, 20, 20, "SIP SETTINGS", SIP_ICON);
    if (choice(39))
        r = drawAddressBookOfFile(deviceId, "address_book__intercoms", stream, r, " Intercoms ", INTERCOMS_ICON);
    if (choice(40))
        r = drawAddressBookOfFile(deviceId, "address_book__cameras", stream, r, " Cameras ", CAMERAS_ICON);
    if (choice(33))
        r = drawAddressBookOfFile(deviceId, "address_book__outputs", stream, r, " Operate service ",
                                  OPERATE_SERVICE_ICON);
    // Web service address book only on Kenu pages.
    if (kenu && choice(41))
        r = drawAddressBookOfFile(deviceId, "address_book__integrations", stream, r, " Web Service ",
                                  WEB_SERVICE_ICON);
    // Both thermostat address books, heating then cooling, only on Kenu from firmware 1.4.0.
    if (kenu && choice(42) && firmwareAtLeast(version, 1, 4, 0, false)) {
        r = drawAddressBookOfFile(deviceId, "address_book__thermostat_heat", stream, r, " Thermostat Heating ",
                                  THERMOSTAT_HEAT_ICON);
        r = drawAddressBookOfFile(deviceId, "address_book__thermostat_cold", stream, r, " Thermostat Cooling ",
                                  THERMOSTAT_COLD_ICON);
    }
    return checkIfNeedToCreateAnotherPage(r, stream);
}

// Gets the table rows of the named file for the device and draws them as one address book; the
// byte array holds the rows while the drawer reads them, then the page break is checked.
int Paperloom::drawAddressBookOfFile(unsigned short deviceId, const QString &fileName, QTextStream *stream,
                                     unsigned int row, const QString &title, const QString &icon)
{
    QByteArray rows = fileRows(deviceId, fileName);
    row = DrawAddressBookGeneralObj(reinterpret_cast<unsigned char *>(rows.data()), uint32_t(rows.size()), stream, row,
                                    title, icon);
    return checkIfNeedToCreateAnotherPage(row, stream);
}

// Corv page: the frame closes only when none of choices 43 to 47 is set. Buttons are drawn without
// per-box page checks, inputs use sections 0xB00 and 0xB40, and the ringtone repeater and SIP
// boxes need only firmware 1.0.0.
int Paperloom::writeSpecificSettingOfCorvToReport(Eeprom_Audio_Intercom *intercom, unsigned char *image,
                                                  unsigned int row, QFile *file, QTextStream *stream)
{
    Q_UNUSED(image)
    Q_UNUSED(file)
    drawPageFrame(stream, row, 27, !anyChoice(43, 47));
    unsigned int r = checkIfNeedToCreateAnotherPage(row, stream);
    unsigned char version[3] = {};
    intercom->Get_BaseSettings__FirmwareVersion(version);
    unsigned char *own = intercom->Get_EepromImagePointer();
    const unsigned short deviceId = intercom->Get_BaseSettings__DeviceID();
    if (choice(43))
        r = drawButtonBoxes(stream, r, deviceId, AUDIO_BUTTONS, 5, false);
    if (choice(44)) {
        uint8_t modes[2];
        readInputModes(own, 0xB00, 0xB40, modes);
        r = drawInputBoxes(stream, r, deviceId, YELLOW, modes, false);
    }
    // Ringtone repeater at 0x980; its result goes straight into the SIP step without a page-break
    // check.
    if (choice(45))
        r = DrawGeneralRingtoneRepeaterObj(version, 1, 0, 0, own, INTERCOM_IMAGE_SIZE, 0x980, stream, r, 139, 35, 620, YELLOW,
                                           20, 20, QString(), QString(), "Ringtone\n   Repeater ",
                                           RINGTONE_REPEATER_ICON);
    // Codec base 0 makes DrawGeneralSipSettingsObj skip every video codec row, leaving only the
    // audio codec line; SIP section at 0x1200 and DTMF at 0x1800.
    if (choice(46))
        r = DrawGeneralSipSettingsObj(version, 1, 0, 0, own, INTERCOM_IMAGE_SIZE, 0x1200, 0, 0x1800, stream, r, 139, 35, 620,
                                      YELLOW, 20, 20, "SIP SETTINGS", SIP_ICON);
    return checkIfNeedToCreateAnotherPage(r, stream);
}
