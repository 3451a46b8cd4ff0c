// The page of the keypad door panel Pemo: apartments, users with codes and tags, outputs and
// inputs, language and enter button, Wiegand output and the shared server panels.
#include "paperloom.h"

#include "Eeprom_OutdoorPanel__Pemo.h"
#include "eeprom__section_outputs_settings.h"
#include "eeprom__section_wiegand_settings.h"
#include "genlib_codepage.h"
#include "genlib_languages.h"
#include "genlib_sipaddressbook.h"
#include "reportpictures.h"

#include <QtEndian>

namespace {
const QString GREEN = QStringLiteral("rgba(226,236,217,255)");
const QString USER_PINK = QStringLiteral("rgba(255,210,210,255)");
const QString CODE_PINK = QStringLiteral("rgba(255,233,233,255)");
const QString CELL_BORDER = QStringLiteral("rgba(230,230,230,255)");
const uint32_t PEMO_IMAGE_SIZE = 0x8000;
const uint32_t APARTMENTS_WINDOW = 0;
const uint32_t PEMO_USERS_WINDOW = 10000;
const uint32_t PEMO_TAGS_WINDOW = 20003;
const uint32_t CODES_WINDOW = 30008;
const uint32_t SIP_BOOK_WINDOW = 40013;
const int APARTMENT_ROW_SIZE = 172;
const int CODE_ROW_SIZE = 32;
const int SIP_BOOK_ROW_SIZE = 48;
const int MAX_APARTMENT_DEVICES = 16;
const int SMALL_FONT_NAME_LENGTH = 24;

// Each SIP book row is 48 bytes, so index 2 needs at least 144 bytes; a shorter book, or any call
// type other than 1 or 2, shows the apartment as disabled.
QString apartmentSipText(const QByteArray &sipBook, int index)
{
    if ((index + 1) * SIP_BOOK_ROW_SIZE > sipBook.size())
        return QStringLiteral("SIP Call Disabled");
    const auto *rows = reinterpret_cast<const unsigned char *>(sipBook.constData());
    switch (GENLIB__Get_TableSipAddressBookElement__CallType(rows, quint32(index))) {
    case 1:
        return QStringLiteral("SIP Call Id: ")
               + GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(rows, quint32(index));
    case 2:
        return QStringLiteral("SIP Direct Call:\n ")
               + GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(rows, quint32(index));
    default:
        return QStringLiteral("SIP Call Disabled");
    }
}
} // namespace

int Paperloom::writeSpecificSettingOfPemoToReport(Eeprom_OutdoorPanel__Pemo *panel, unsigned char *block, int blockSize,
                                                  unsigned int row, QFile *file, QTextStream *stream)
{
    Q_UNUSED(file)
    const bool anything = anyChoice(8, 17);
    drawPageFrame(stream, row, 28, !anything);
    if (!anything)
        return int(row);
    // Each draw call below takes the current row and returns the row after its output, so r is
    // threaded through in the fixed page order: apartments, users, outputs and inputs, language,
    // Wiegand, HTTP, SIP, RTSP.
    unsigned int r = checkIfNeedToCreateAnotherPage(row, stream);
    // Filled by the panel and used by every firmware check below; the checks only read it.
    unsigned char version[3] = {};
    panel->Get_BaseSettings__FirmwareVersion(version);
    unsigned char *image = panel->Get_EepromImagePointer();
    if (choice(8))
        r = drawPemoApartments(stream, r, tableWindow(block, blockSize, PEMO_IMAGE_SIZE, APARTMENTS_WINDOW),
                               tableWindow(block, blockSize, PEMO_IMAGE_SIZE, SIP_BOOK_WINDOW));
    // Built once from the panel image and used both for the relay names of the user tables and for
    // the outputs section under choice 12.
    eeprom__section_outputs_settings outputs(image, PEMO_IMAGE_SIZE, 0x1600);
    // Index 0 holds the relay 1 name and index 1 the relay 2 name; drawUserCodes and drawUserTags
    // pick between them.
    const QStringList relayNames = {outputs.Get_OutputsSettings__Relay1_Name(), outputs.Get_OutputsSettings__Relay2_Name()};
    // The tag and code tables are taken out once, before the loop, and searched again for each
    // user by id.
    const QByteArray tags = tableWindow(block, blockSize, PEMO_IMAGE_SIZE, PEMO_TAGS_WINDOW);
    const QByteArray codes = tableWindow(block, blockSize, PEMO_IMAGE_SIZE, CODES_WINDOW);
    for (const TableUser &user : usersOfTable(tableWindow(block, blockSize, PEMO_IMAGE_SIZE, PEMO_USERS_WINDOW))) {
        if (choice(9))
            r = drawUserRow(stream, r, user, USER_PINK);
        if (choice(10))
            r = drawUserCodes(stream, r, user.id, codes, relayNames);
        if (choice(11))
            r = drawUserTags(stream, r, user.id, tags, relayNames, CODE_PINK, 618, CELL_BORDER);
    }
    if (choice(12)) {
        r = drawRelayOutputs(stream, r, outputs, GREEN);
        // The input boxes are drawn only when choice 12 is set and only for firmware from 2.4.0
        // up; older firmware still gets the relay outputs.
        if (firmwareAtLeast(version, 2, 4, 0, false))
            r = drawInputBoxes(stream, r, panel->Get_BaseSettings__DeviceID(), GREEN, nullptr, true);
    }
    if (choice(16))
        r = drawPemoLanguageAndEnterButton(stream, r, panel, version);
    // Both conditions must hold, so older firmware gets no Wiegand section even when choice 17 is
    // set.
    if (choice(17) && firmwareAtLeast(version, 2, 4, 0, false))
        r = drawPemoWiegand(stream, r, panel);
    if (choice(14))
        r = DrawGeneralHttpObj(version, 2, 2, 0, image, PEMO_IMAGE_SIZE, 0x3180, stream, r, 139, 35, 620, GREEN, 20, 20,
                               " HTTP ", HTTP_ICON);
    if (choice(13))
        r = DrawGeneralSipSettingsObj(version, 2, 1, 2, image, PEMO_IMAGE_SIZE, 0x2A00, 0x2820, 0x2650, stream, r, 139, 35,
                                      620, GREEN, 20, 20, "SIP SETTINGS", SIP_ICON);
    if (choice(15))
        r = DrawGeneralRtspSettingsObj(version, 2, 2, 0, image, PEMO_IMAGE_SIZE, 0x3000, stream, r, 139, 35, 620, GREEN, 20,
                                       20, "RTSP SETTINGS", RTSP_ICON);
    return int(r);
}

int Paperloom::drawPemoApartments(QTextStream *stream, unsigned int row, const QByteArray &apartments,
                                  const QByteArray &sipBook)
{
    const QString size = medium();
    const QString small = QString::number(fontSmall);
    const auto *data = reinterpret_cast<const unsigned char *>(apartments.constData());
    // Only whole 172-byte rows are read; a shorter tail of the window is ignored.
    for (int index = 0; (index + 1) * APARTMENT_ROW_SIZE <= apartments.size(); ++index) {
        const unsigned char *apartment = data + index * APARTMENT_ROW_SIZE;
        // The first id byte read as signed skips both an empty row (0) and any row starting with a
        // byte of 0x80 or above.
        if (static_cast<signed char>(apartment[0]) <= 0)
            continue;
        const char *idText = reinterpret_cast<const char *>(apartment);
        // The id is at most 8 Latin-1 bytes, ending at the first NUL; the name takes the next 32
        // bytes, from offset 8, through the code page.
        const QString id = QString::fromLatin1(idText, int(qstrnlen(idText, 8)));
        const char *nameText = reinterpret_cast<const char *>(apartment + 8);
        const QString name = GENLIB__CodePageFieldToText(nameText, 32);
        // Names whose reinterpreted text is shorter than 24 characters use the medium size; longer
        // ones drop to the small font so they fit the 315-wide label.
        const QString nameSize = ReinterpretateCharacters(name).size() < SMALL_FONT_NAME_LENGTH ? size : small;
        DrawHorizontalLine(stream, row, 139, 32, 618, true, 2);
        DrawLabel(stream, row, 139, 33, 206, QString(), 27, GREEN, GREEN, false, false, QString(), "hLeft", size);
        DrawLabel(stream, row, 343, 33, 315, name, 27, GREEN, GREEN, false, false, QString(), "hCenter", nameSize);
        DrawLabel(stream, row, 199, 33, 206, QStringLiteral(" Apartment Id:  ") + id, 27, GREEN, GREEN, false, false,
                  QString(), "hLeft", size);
        DrawLabel(stream, row, 314, 33, 123, apartmentSipText(sipBook, index), 27, GREEN, GREEN, false, false, QString(),
                  "hLeft", small);
        DrawLabel(stream, row, 654, 33, 103, QStringLiteral(" Enabled: ") + yesNo(apartment[41] != 0), 27, GREEN,
                  GREEN, false, false, QString(), "hLeft", size);
        DrawImage(stream, row, 187, 41, 12, 12, BUTTON_ICON, QStringLiteral("rgba(226,236,217,0) transparent"),
                  QString());
        drawSides(stream, row);
        // The apartment line occupies one row; the page check can move row on to a new page before
        // the called devices are drawn.
        row = checkIfNeedToCreateAnotherPage(row + 1, stream);
        // Byte 40 is the device count, capped at 16: entries of 8 bytes start at offset 44, and 44
        // + 16 * 8 = 172 is exactly the row size, so the cap keeps reads inside the row.
        const int devices = qMin<int>(apartment[40], MAX_APARTMENT_DEVICES);
        for (int d = 0; d < devices; ++d) {
            const unsigned char *entry = apartment + 44 + d * 8;
            // The first two bytes of an entry are the little-endian device id; the pointer to the
            // remaining bytes goes to drawCalledDevice as is.
            row = drawCalledDevice(stream, row, qFromLittleEndian<quint16>(entry), entry + 2, true);
        }
    }
    return int(row);
}

int Paperloom::drawUserCodes(QTextStream *stream, unsigned int row, quint16 userId, const QByteArray &codes,
                             const QStringList &relayNames)
{
    // Matching rows are gathered first so that the heading is drawn only when the user owns at
    // least one code; with none, nothing is drawn and the row is returned unchanged.
    QList<const unsigned char *> owned;
    const auto *data = reinterpret_cast<const unsigned char *>(codes.constData());
    for (int at = 0; at + CODE_ROW_SIZE <= codes.size(); at += CODE_ROW_SIZE) {
        // A code row is in use when its first byte is not zero; bytes 14 and 15 hold the owner's
        // id, little-endian.
        if (data[at] != 0 && qFromLittleEndian<quint16>(data + at + 14) == userId)
            owned.append(data + at);
    }
    if (owned.isEmpty())
        return int(row);
    DrawHorizontalLine(stream, row, 139, 32, 618, true, 2);
    row = drawTableHeading(stream, row, 618, CODE_PINK,
                           {{139, 94, "ACCESS CODE"}, {233, 94, " Code"}, {324, 367, " Trig relay"}, {689, 68, " Enabled"}});
    for (const unsigned char *code : qAsConst(owned)) {
        const char *text = reinterpret_cast<const char *>(code);
        // The code text is up to 12 bytes ending at the first NUL, byte 12 is the enabled flag and
        // byte 13 the relay: 1 shows the relay 1 name, and any other value, 0 included, shows
        // relay 2.
        row = drawTableRow(stream, row, CELL_BORDER,
                           {{233, 94, QString::fromLatin1(text, int(qstrnlen(text, 12)))},
                            {324, 367, QStringLiteral("   ") + relayNames.value(code[13] == 1 ? 0 : 1)},
                            {689, 68, yesNo(code[12] != 0)}});
    }
    return int(row);
}

int Paperloom::drawPemoLanguageAndEnterButton(QTextStream *stream, unsigned int row, Eeprom_OutdoorPanel__Pemo *panel,
                                              const unsigned char *version)
{
    // The two sections are gated separately: firmware from 2.3.0 shows languages only, from 2.4.0
    // also the enter button, and older firmware returns the row unchanged.
    if (firmwareAtLeast(version, 2, 3, 0, false))
        row = DrawListObj(stream, row, 139, 35, 620, GREEN, 20, 20, {" System Language : ", " Voice Language : "},
                          {GENLIB__GetDeviceLanguageName(panel->Get_DeviceLanguageIdx()),
                           GENLIB__GetVoiceAnnunciationLanguageName(18, panel->Get_VoiceAnnunciations_LanguageIdx())},
                          "Language", LANGUAGE_ICON);
    if (firmwareAtLeast(version, 2, 4, 0, false))
        row = DrawListObj(stream, row, 139, 35, 620, GREEN, 20, 20, {" Enter Button Call Apt: "},
                          {panel->Get_EnterButton_AptIdToCall()}, "Enter\nButton", QString());
    return int(row);
}

int Paperloom::drawPemoWiegand(QTextStream *stream, unsigned int row, Eeprom_OutdoorPanel__Pemo *panel)
{
    // The panel is used through its Wiegand settings base, so these getters read the panel's own
    // image.
    const eeprom__section_wiegand_settings &wiegand = *panel;
    // When Wiegand is disabled, the list keeps a second, empty line.
    QStringList labels = {" Enable: ", ""};
    QStringList values = {"No", ""};
    if (wiegand.Get_WiegandSettings__Enabled()) {
        const uint8_t keyLength = wiegand.Get_WiegandSettings__KeyLength();
        labels = QStringList{" Enable: ", " Bit to send: ", " Key lenght: ", " Pulse lenght: ", " Pulse distance: ",
                  " Relay to trig: "};
        // Bits-to-send 1 shows 26 bits and any other value 34; key length 1 shows 2 bytes, 2 shows
        // 3 bytes and any other value 4 bytes.
        values = QStringList{"Yes", QString(wiegand.Get_WiegandSettings__BitsToSend() == 1 ? "26 BIT" : "34 BIT"),
                  QString(keyLength == 1 ? "2 Bytes" : keyLength == 2 ? "3 Bytes" : "4 Bytes"),
                  QString::number(wiegand.Get_WiegandSettings__PulseLength()) + QStringLiteral(" us"),
                  QString::number(wiegand.Get_WiegandSettings__DistanceBetweenPulses()) + QStringLiteral(" us"),
                  QString::number(wiegand.Get_WiegandSettings__LocalRelayToTrigID())};
    }
    return DrawListObj(stream, row, 139, 35, 620, GREEN, 20, 20, labels, values, "Wiegand", WIEGAND_ICON);
}
