// The pages of the button door panels Pado, Pava and Pafe: one design with per-model differences.
#include "paperloom.h"

#include "reportstyle.h"

#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "QueltDevices.h"
#include "eeprom__section_outputs_settings.h"
#include "genlib_ipaddress.h"
#include "genlib_languages.h"
#include "reportpictures.h"

#include <QtEndian>

using namespace ReportStyle;

namespace {
// Draws the pages of the Pado, Pava and Pafe door panels through one routine driven by a
// DoorPanelLayout. Each model's writer fills the layout with its choice bytes, image size, relay
// and codec addresses, firmware limits and language indexes. Pado does this by hand and Pava and
// Pafe through newerPanelLayout, then each calls drawDoorPanelPage. That routine tests the choices
// of the model's byte range and draws, in order, the buttons with the devices they call, users and
// their tags, relays and inputs, languages, HTTP, SIP and, where present, RTSP. The row is passed
// along each call.
const QString BLUE = QStringLiteral("rgba(163,218,246,255)");
const QString PALE_CYAN = QStringLiteral("rgba(230,255,255,255)");
// Passed to tableWindow to pick the users rows and the tags rows out of the block.
const uint32_t PANEL_USERS_WINDOW = 0;
const uint32_t PANEL_TAGS_WINDOW = 10003;
} // namespace

struct Paperloom::DoorPanelLayout
{
    // Section bytes of the choice; rtsp is -1 where the model has none.
    int buttons, io, sip, http, rtsp, users, rfid, other;
    // Any choice set in firstByte to lastByte opens the page.
    int firstByte, lastByte;
    // When set, users need firmware 2.2.0, inputs 2.4.0 and languages 2.3.0. newerPanelLayout
    // leaves all three false.
    bool usersNeedFirmware;
    bool inputsNeedFirmware;
    bool otherNeedsFirmware;
    uint32_t imageSize;
    uint32_t relayBase;
    uint16_t voiceModelCode;
    uint8_t voiceLanguageIndex;
    uint8_t systemLanguageIndex;
    // Each three-byte limit is passed to its box as three separate numbers.
    unsigned char httpFirmware[3];
    unsigned char sipFirmware[3];
    unsigned char rtspFirmware[3];
    // Handed to the SIP box; newerPanelLayout sets 0xFFFFFFFF here for a model without RTSP.
    uint32_t codecBase;
    QString directCallText;
};

namespace {
// Pava and Pafe: the Pado page at other bytes and addresses, with the languages of their common section.
template <class Panel>
Paperloom::DoorPanelLayout newerPanelLayout(Panel *panel, int firstByte, bool hasRtsp, uint16_t modelCode)
{
    // Value-initialised, so the firmware flags start false and unset firmware bytes start at 0.
    Paperloom::DoorPanelLayout layout{};
    const int b = firstByte;
    layout.buttons = b;
    layout.io = b + 1;
    layout.sip = b + 2;
    layout.http = b + 3;
    layout.rtsp = hasRtsp ? b + 4 : -1;
    // With a first byte of 18 and RTSP (Pafe), the layout uses bytes 18 to 25, with users 23, rfid
    // 24 and other 25. With 26 and no RTSP (Pava), it uses 26 to 32, with users 30.
    const int afterRtsp = hasRtsp ? b + 5 : b + 4;
    layout.users = afterRtsp;
    layout.rfid = afterRtsp + 1;
    layout.other = afterRtsp + 2;
    layout.firstByte = b;
    layout.lastByte = layout.other;
    layout.imageSize = 0x20000;
    layout.relayBase = 0x4400;
    layout.voiceModelCode = modelCode;
    const eeprom__section_door_panel_common_settings &common = *panel;
    layout.voiceLanguageIndex = common.Get_VoiceAnnunciations_LanguageIdx();
    layout.systemLanguageIndex = common.Get_DeviceLanguageIdx();
    // HTTP, SIP and RTSP limits become 1.0.0, the other two bytes staying 0.
    layout.httpFirmware[0] = layout.sipFirmware[0] = layout.rtspFirmware[0] = 1;
    layout.codecBase = hasRtsp ? 0x2820 : 0xFFFFFFFF;
    layout.directCallText = QStringLiteral("        |  SIP Direct Call : ");
    return layout;
}
} // namespace

int Paperloom::writeSpecificSettingOfPadoToReport(Eeprom_OutdoorPanel__Pado *panel, unsigned char *block,
                                                  int blockSize, unsigned int row, QFile *file, QTextStream *stream)
{
    Q_UNUSED(file)
    DoorPanelLayout layout = {0, 1, 2, 3, 4, 5, 6, 7, 0, 7, true, true, true, 0x8000, 0x1600, 16, 0, 0,
              {2, 2, 0}, {2, 1, 2}, {2, 2, 0}, 0x2820, QStringLiteral("        |  SIP Direct Call: ")};
    // Pado's choice bytes are 0 to 7 in field order, and its image is 0x8000 bytes with relays at
    // 0x1600. All three firmware flags are set, and its voice language is read through the
    // Eeprom_OutdoorPanel base.
    layout.voiceLanguageIndex = static_cast<Eeprom_OutdoorPanel *>(panel)->Get_VoiceAnnunciations_LanguageIdx();
    layout.systemLanguageIndex = panel->Get_DeviceLanguageIdx();
    return drawDoorPanelPage(layout, panel, panel, block, blockSize, row, stream);
}

int Paperloom::writeSpecificSettingOfPavaToReport(Eeprom_OutdoorPanel__Pava *panel, unsigned char *block,
                                                  int blockSize, unsigned int row, QFile *file, QTextStream *stream)
{
    Q_UNUSED(file)
    return drawDoorPanelPage(newerPanelLayout(panel, 26, false, 28), panel, panel, block, blockSize, row, stream);
}

int Paperloom::writeSpecificSettingOfPafeToReport(Eeprom_OutdoorPanel__Pafe *panel, unsigned char *block,
                                                  int blockSize, unsigned int row, QFile *file, QTextStream *stream)
{
    Q_UNUSED(file)
    return drawDoorPanelPage(newerPanelLayout(panel, 18, true, 25), panel, panel, block, blockSize, row, stream);
}

int Paperloom::drawDoorPanelPage(const DoorPanelLayout &layout, eeprom__base *panel,
                                 eeprom__button_panel_calls *buttons, const unsigned char *block, int blockSize,
                                 unsigned int row, QTextStream *stream)
{
    unsigned int r = checkIfNeedToCreateAnotherPage(row, stream);
    // The range check runs after the page check, so even an empty page starts on the row it
    // returns.
    const bool anything = anyChoice(layout.firstByte, layout.lastByte);
    drawPageFrame(stream, r, 28, !anything);
    if (!anything)
        return int(r);
    unsigned char version[3] = {};
    panel->Get_BaseSettings__FirmwareVersion(version);
    unsigned char *image = panel->Get_EepromImagePointer();
    if (choice(layout.buttons))
        r = drawDoorPanelButtons(stream, checkIfNeedToCreateAnotherPage(r, stream), buttons, layout.directCallText);
    eeprom__section_outputs_settings outputs(image, layout.imageSize, layout.relayBase);
    const QStringList relayNames = {outputs.Get_OutputsSettings__Relay1_Name(), outputs.Get_OutputsSettings__Relay2_Name()};
    // Users and tags need a high submodel code and, where usersNeedFirmware is set, firmware
    // 2.2.0.
    const bool usersOpen = buttons->Is_SubmodelCodeHigh()
                           && (!layout.usersNeedFirmware || firmwareAtLeast(version, 2, 2, 0, true));
    if (usersOpen) {
        const QByteArray users = tableWindow(block, blockSize, layout.imageSize, PANEL_USERS_WINDOW);
        const QByteArray tags = tableWindow(block, blockSize, layout.imageSize, PANEL_TAGS_WINDOW);
        // For each user, the users choice draws its row and the RFID choice draws its tags,
        // labelled with the two relay names.
        for (const TableUser &user : usersOfTable(users)) {
            if (choice(layout.users))
                r = drawUserRow(stream, r, user, PALE_CYAN);
            if (choice(layout.rfid))
                r = drawUserTags(stream, r, user.id, tags, relayNames, PALE_CYAN, 619, PALE_CYAN);
        }
    }
    if (choice(layout.io)) {
        r = drawRelayOutputs(stream, r, outputs, BLUE);
        // Inputs follow the relays only under the same io choice, and on Pado only from firmware
        // 2.4.0.
        if (!layout.inputsNeedFirmware || firmwareAtLeast(version, 2, 4, 0, true))
            r = drawInputBoxes(stream, r, panel->Get_BaseSettings__DeviceID(), BLUE, nullptr, true);
    }
    if (choice(layout.other) && (!layout.otherNeedsFirmware || firmwareAtLeast(version, 2, 3, 0, false)))
        r = DrawListObj(stream, r, 139, 35, 620, BLUE, 20, 20, {" System Language : ", " Voice Language : "},
                        {GENLIB__GetDeviceLanguageName(layout.systemLanguageIndex),
                         GENLIB__GetVoiceAnnunciationLanguageName(layout.voiceModelCode, layout.voiceLanguageIndex)},
                        "Language", LANGUAGE_ICON);
    if (choice(layout.http))
        r = DrawGeneralHttpObj(version, layout.httpFirmware[0], layout.httpFirmware[1], layout.httpFirmware[2], image,
                               layout.imageSize, 0x3E80, stream, r, 139, 35, 620, BLUE, 20, 20, " HTTP ", HTTP_ICON);
    if (choice(layout.sip))
        r = DrawGeneralSipSettingsObj(version, layout.sipFirmware[0], layout.sipFirmware[1], layout.sipFirmware[2],
                                      image, layout.imageSize, 0x3700, layout.codecBase, 0x2650, stream, r, 139, 35,
                                      620, BLUE, 20, 20, "SIP SETTINGS", SIP_ICON);
    // rtsp is -1 on Pava, so its RTSP box is never drawn.
    if (layout.rtsp >= 0 && choice(layout.rtsp))
        r = DrawGeneralRtspSettingsObj(version, layout.rtspFirmware[0], layout.rtspFirmware[1], layout.rtspFirmware[2],
                                       image, layout.imageSize, 0x3D00, stream, r, 139, 35, 620, BLUE, 20, 20,
                                       "RTSP SETTINGS", RTSP_ICON);
    return int(r);
}

int Paperloom::drawDoorPanelButtons(QTextStream *stream, unsigned int row, eeprom__button_panel_calls *buttons,
                                    const QString &directCallText)
{
    const unsigned char *calls = buttons->Get_ButtonsIntercomsMap();
    const QString size = medium();
    for (int b = 0; b < eeprom__button_panel_calls::NUMBER_OF_BUTTONS; ++b) {
        const uint8_t mode = buttons->Get_ButtonSipCall_Enabled(uint16_t(b));
        const uint8_t entries = buttons->Get_ButtonEntryCount(uint8_t(b));
        // A button is skipped only when its SIP call is off and it calls no indoor station.
        if (mode == 0 && entries == 0)
            continue;
        // Buttons 0 to 39 are named EXT 1 to EXT 40, and later ones restart at 1, so button 40
        // prints as 1.
        const QString name = b <= 39 ? QStringLiteral("EXT ") + QString::number(b + 1) : QString::number(b - 39);
        const QString target = buttons->Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(uint16_t(b));
        QString sipText = QStringLiteral("        |  SIP Call Disabled");
        // Mode 1 shows the call ID and mode 2 shows the model's direct-call text with the target.
        // Any other mode keeps "SIP Call Disabled".
        if (mode == 1)
            sipText = QStringLiteral("        |  SIP Call Id: ") + target;
        else if (mode == 2)
            sipText = directCallText + target;
        DrawHorizontalLine(stream, row, 139, 32, 619, true, 2);
        DrawLabel(stream, row, 139, 33, 619, QString(), 27, BLUE, BLUE, false, false, QString(), "hLeft", size);
        DrawLabel(stream, row, 199, 33, 559,
                  QStringLiteral("Button No: ") + name + QStringLiteral(" Call indoor station") + sipText, 27, BLUE,
                  BLUE, false, false, QString(), "hLeft", size);
        DrawImage(stream, row, 187, 41, 12, 12, BUTTON_ICON, QStringLiteral("rgba(163,218,246,0) transparent"),
                  QString());
        drawSides(stream, row);
        row = checkIfNeedToCreateAnotherPage(row + 1, stream);
        // Each button's call record is CALL_RECORD_SIZE bytes, and each of its entries holds a
        // device ID word followed by the IP address.
        const unsigned char *record = calls + b * eeprom__button_panel_calls::CALL_RECORD_SIZE;
        for (int e = 0; e < entries; ++e) {
            const unsigned char *entry = record + e * eeprom__button_panel_calls::ENTRY_SIZE;
            row = drawCalledDevice(stream, row, qFromLittleEndian<quint16>(entry), entry + 2, false);
        }
    }
    return int(row);
}

// One device that a button or an apartment calls: its ID, description and address.
int Paperloom::drawCalledDevice(QTextStream *stream, unsigned int row, unsigned short deviceId,
                                const unsigned char *ip, bool withCellBehind)
{
    const QString size = medium();
    const QString ipText = GENLIB__IpAddressToString(ip);
    QString description = deviceDescription(deviceId);
    // An unknown device shows its ID and IP in the description column instead.
    if (description.isEmpty())
        description = QStringLiteral("Device not found  ( ") + QString::number(deviceId) + QStringLiteral(" - ")
                      + ipText + QStringLiteral(" )");
    // The white cell behind the ID, and the space before the ID, are drawn only when
    // withCellBehind is set; button rows pass false.
    if (withCellBehind)
        DrawLabel(stream, row, 139, 33, 154, QString(), 27, WHITE, WHITE, false, false, QString(), "hLeft", size);
    DrawLabel(stream, row, 249, 33, 126, (withCellBehind ? QStringLiteral(" ") : QString()) + QString::number(deviceId),
              27, WHITE, WHITE, false, false, QString(), "hLeft", size);
    DrawLabel(stream, row, 293, 33, 312, QStringLiteral("|       ") + description, 27, WHITE, WHITE, false, false,
              QString(), "hLeft", size);
    DrawLabel(stream, row, 601, 33, 154, QStringLiteral("IP: ") + ipText, 27, WHITE, WHITE, false, false, QString(),
              "hLeft", size);
    DrawImage(stream, row, 232, 41, 12, 12, CALL_TARGET_ICON, QStringLiteral("rgba(255,255,255,0) transparent"),
              QString());
    drawSides(stream, row);
    // Each called device takes one row, and the row after it is returned.
    return checkIfNeedToCreateAnotherPage(row + 1, stream);
}
