// The page of the I/O module Bilo: outputs, inputs, ringtone repeater, HTTP server and the Lurvane
// address books.
#include "paperloom.h"

#include "Eeprom_IO_Module_Bilo.h"
#include "eeprom__section_lurvane_settings.h"
#include "eeprom__section_output_settings.h"
#include "reportpictures.h"
#include "section__action_settings.h"

#include <QtEndian>

#include <cstring>

namespace {
// Writes the page of the Bilo I/O module from its 0x2000-byte EEPROM image, drawing each box only
// when its report choice is set. writeSpecificSettingOfBiloToReport draws the page frame, then in
// order the two output boxes, the two input actions, the ringtone repeater, the HTTP box and the
// Lurvane books. It threads the row number through each call and returns the row after them. Input
// actions are copied out of the image and turned into text by GetAction. drawBiloLurvaneBooks
// draws the two Lurvane address books as numbered lists.
const QString VIOLET = QStringLiteral("rgba(240,230,255,255)");
const uint32_t BILO_IMAGE_SIZE = 0x2000;
// Image addresses of the action entries of inputs 1 and 2.
const uint32_t INPUT_ACTIONS[2] = {0x1300, 0x1500};
// At most 32 door-panel entries of 8 bytes and 64 output entries of 10 bytes are read, whatever
// the first-free index says.
const int PANEL_BOOK_ENTRIES = 32;
const int PANEL_BOOK_ENTRY_SIZE = 8;
const int OUTPUT_BOOK_ENTRIES = 64;
const int OUTPUT_BOOK_ENTRY_SIZE = 10;

// Builds labels "1) " to "n) ". A single entry gets an extra empty label, matching the extra empty
// value the caller adds, so labels and values keep the same count.
QStringList numberedLabels(int count)
{
    QStringList labels;
    for (int i = 1; i <= count; ++i)
        labels << QString::number(i) + QStringLiteral(") ");
    if (count == 1)
        labels << QString();
    return labels;
}
} // namespace

int Paperloom::writeSpecificSettingOfBiloToReport(Eeprom_IO_Module_Bilo *module, unsigned int row, QFile *file,
                                                  QTextStream *stream)
{
    Q_UNUSED(file)
    const bool anything = anyChoice(48, 53);
    drawPageFrame(stream, row, 28, !anything);
    if (!anything)
        return int(row);
    unsigned int r = checkIfNeedToCreateAnotherPage(row, stream);
    unsigned char version[3] = {};
    // The three version bytes feed the firmware checks of the boxes below; they start zeroed.
    module->Get_BaseSettings__FirmwareVersion(version);
    unsigned char *image = module->Get_EepromImagePointer();
    if (choice(49)) {
        // Both outputs are sections of the same image, at 0x500 and 0x550.
        eeprom__section_output_settings first(image, BILO_IMAGE_SIZE, 0x500);
        eeprom__section_output_settings second(image, BILO_IMAGE_SIZE, 0x550);
        r = drawOutputBox(stream, r, first, 1, OutputWording::Module, VIOLET, 22);
        r = drawOutputBox(stream, r, second, 2, OutputWording::Module, VIOLET, 22);
    }
    // Input actions are drawn only when firmwareAtLeast accepts 1.2.0 for this module.
    if (choice(48) && firmwareAtLeast(version, 1, 2, 0, true)) {
        for (int input = 0; input < 2; ++input) {
            section__action_settings entry;
            // Copied into a local entry of exactly the struct's size, so GetAction reads one whole
            // entry.
            std::memcpy(&entry, image + INPUT_ACTIONS[input], sizeof entry);
            QString action;
            GetAction(&action, &entry);
            r = DrawButtonsObj(stream, r, 139, 35, 620, VIOLET, 22, 22, " Action: ", action, "  ", QString(),
                               QStringLiteral(" IN%1 ").arg(input + 1), INPUT_ICON);
            r = checkIfNeedToCreateAnotherPage(r, stream);
        }
    }
    if (choice(51))
        r = DrawGeneralRingtoneRepeaterObj(version, 1, 1, 0, image, BILO_IMAGE_SIZE, 0xB40, stream, r, 139, 35, 620, VIOLET,
                                           22, 22, QString(), QString(), "Ringtone\n   Repeater ",
                                           RINGTONE_REPEATER_ICON);
    if (choice(50))
        r = DrawGeneralHttpObj(version, 1, 1, 0, image, BILO_IMAGE_SIZE, 0xB80, stream, r, 139, 35, 620, VIOLET, 22, 22,
                               " HTTP ", OUTPUT_ICON);
    if (choice(53))
        r = drawBiloLurvaneBooks(stream, r, module);
    return checkIfNeedToCreateAnotherPage(r, stream);
}

int Paperloom::drawBiloLurvaneBooks(QTextStream *stream, unsigned int row, Eeprom_IO_Module_Bilo *module)
{
    // The module is read through its Lurvane-settings base.
    const eeprom__section_lurvane_settings &lurvane = *module;
    const unsigned char *panels = lurvane.Get_LurvaneSettings__OutdoorPanels_AddressBook();
    // The first-free index serves as the count of used entries, capped at 32. Each 8-byte panel
    // entry starts with its device ID.
    const int panelCount = qMin<int>(lurvane.Get_LurvaneSettings__OutdoorPanels_AddressBook_FirstFreeIdx(),
                                     PANEL_BOOK_ENTRIES);
    QStringList values;
    for (int i = 0; i < panelCount; ++i)
        values << deviceDescription(qFromLittleEndian<quint16>(panels + i * PANEL_BOOK_ENTRY_SIZE));
    // A single value gets an empty partner, as numberedLabels does for its labels.
    if (panelCount == 1)
        values << QString();
    row = checkIfNeedToCreateAnotherPage(DrawListObj(stream, row, 139, 35, 620, VIOLET, 22, 22,
                                                     numberedLabels(panelCount), values, "Door Panel",
                                                     LURVANE_BOOK_ICON),
                                         stream);
    const unsigned char *outputs = lurvane.Get_LurvaneSettings__Outputs_AddressBook();
    const int outputCount = qMin<int>(lurvane.Get_LurvaneSettings__Outputs_AddressBook_FirstFreeIdx(),
                                      OUTPUT_BOOK_ENTRIES);
    values.clear();
    for (int i = 0; i < outputCount; ++i) {
        const unsigned char *entry = outputs + i * OUTPUT_BOOK_ENTRY_SIZE;
        // Each 10-byte output entry holds the relay number at 0 and the device ID at 8.
        const quint16 deviceId = qFromLittleEndian<quint16>(entry + 8);
        values << deviceDescription(deviceId) + QStringLiteral("     Relay: ")
                      + relayNameOfDevice(deviceId, qFromLittleEndian<quint32>(entry));
    }
    if (outputCount == 1)
        values << QString();
    return checkIfNeedToCreateAnotherPage(DrawListObj(stream, row, 139, 35, 620, VIOLET, 22, 22,
                                                      numberedLabels(outputCount), values, " Output ",
                                                      LURVANE_BOOK_ICON),
                                          stream);
}
