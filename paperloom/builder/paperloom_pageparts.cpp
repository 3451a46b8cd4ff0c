// Parts that the model pages share: frames, row sides, user and table rows, output and input boxes.
#include "paperloom.h"

#include "reportstyle.h"

#include "eeprom__section_output_settings.h"
#include "eeprom__section_outputs_settings.h"
#include "genlib_codepage.h"
#include "genlib_tablerows.h"
#include "genlib_versions.h"
#include "reportpictures.h"

#include <QtEndian>

using namespace ReportStyle;

namespace {
// Kept in conversation, standby order for each input; drawInputBoxes reads index input * 2 for
// conversation and input * 2 + 1 for standby.
const QStringList INPUT_FILES = {"action_settings__in1__status_changed_to_on__conversation_and_ringing_state",
                                 "action_settings__in1__status_changed_to_on__standby_state",
                                 "action_settings__in2__status_changed_to_on__conversation_and_ringing_state",
                                 "action_settings__in2__status_changed_to_on__standby_state"};
} // namespace

void Paperloom::drawPageFrame(QTextStream *stream, unsigned int row, int sideLength, bool closingLine)
{
    DrawVerticalLine(stream, row - 1, 287, 33, sideLength, false, 2);
    DrawVerticalLine(stream, row - 1, 757, 33, sideLength, false, 2);
    DrawHorizontalLine(stream, row - 1, 287, 33, 470, false, 2);
    if (closingLine)
        DrawHorizontalLine(stream, row - 1, 287, 60, 470, false, 2);
}

// Vertical borders at x 139 and 757 for one row, 28 high, so stacked rows form a continuous box.
void Paperloom::drawSides(QTextStream *stream, unsigned int row)
{
    DrawVerticalLine(stream, row, 139, 33, 28, false, 2);
    DrawVerticalLine(stream, row, 757, 33, 28, false, 2);
}

int Paperloom::drawUserRow(QTextStream *stream, unsigned int row, const TableUser &user, const QString &colour)
{
    const QString size = medium();
    DrawHorizontalLine(stream, row, 139, 32, 618, true, 2);
    DrawLabel(stream, row, 139, 33, 206, user.name, 27, colour, colour, false, false, QString(), "hLeft", size);
    DrawLabel(stream, row, 343, 33, 315, QStringLiteral("User ID: ") + QString::number(user.id), 27, colour, colour,
              false, false, QString(), "hCenter", size);
    DrawLabel(stream, row, 654, 33, 103, QStringLiteral(" Enabled: ") + yesNo(user.enabled), 27, colour, colour,
              false, false, QString(), "hLeft", size);
    drawSides(stream, row);
    return checkIfNeedToCreateAnotherPage(row + 1, stream);
}

// Draws an empty strip stripWidth wide from x 139, then each heading cell at its own left and
// width on top of it, and returns the next row after the page-break check.
int Paperloom::drawTableHeading(QTextStream *stream, unsigned int row, int stripWidth, const QString &colour,
                                const QList<TableCell> &cells)
{
    const QString size = medium();
    DrawLabel(stream, row, 139, 33, stripWidth, QString(), 27, colour, WHITE, false, true, QString(), "hLeft", size);
    for (const TableCell &cell : cells)
        DrawLabel(stream, row, cell.left, 33, cell.width, cell.text, 27, colour, colour, false, true, QString(),
                  "hLeft", size);
    drawSides(stream, row);
    return checkIfNeedToCreateAnotherPage(row + 1, stream);
}

// Draws every cell of one table row with WHITE and the border colour at height 28, then the side
// borders, and returns the next row after the page-break check.
int Paperloom::drawTableRow(QTextStream *stream, unsigned int row, const QString &border, const QList<TableCell> &cells)
{
    const QString size = medium();
    for (const TableCell &cell : cells)
        DrawLabel(stream, row, cell.left, 32, cell.width, cell.text, 28, WHITE, border, false, true,
                  QStringLiteral("2"), "hLeft", size);
    drawSides(stream, row);
    return checkIfNeedToCreateAnotherPage(row + 1, stream);
}

// Collects the tags whose little-endian owner at bytes 6 and 7 equals userId; an owner of 0 never
// matches, even when userId is 0. Draws nothing and returns row unchanged if none match; otherwise
// draws the heading, then one row per tag in table order.
int Paperloom::drawUserTags(QTextStream *stream, unsigned int row, quint16 userId, const QByteArray &tags,
                            const QStringList &relayNames, const QString &headingColour, int stripWidth,
                            const QString &border)
{
    QList<const unsigned char *> owned;
    const auto *data = reinterpret_cast<const unsigned char *>(tags.constData());
    // A trailing part shorter than TAG_ROW_SIZE is never read.
    for (int at = 0; at + TAG_ROW_SIZE <= tags.size(); at += TAG_ROW_SIZE) {
        const quint16 owner = qFromLittleEndian<quint16>(data + at + 6);
        if (owner != 0 && owner == userId)
            owned.append(data + at);
    }
    if (owned.isEmpty())
        return int(row);
    row = drawTableHeading(stream, row, stripWidth, headingColour,
                           {{139, 94, "TAG "}, {233, 94, "Site Code "}, {324, 94, "User Code "},
                            {416, 274, "Trigger Relay "}, {688, 69, "Enabled "}});
    for (const unsigned char *tag : qAsConst(owned)) {
        // Byte 5 equal to 1 picks the first relay name and any other value the second; value()
        // yields an empty name if the list is too short.
        const QString relay = QStringLiteral("   ") + relayNames.value(tag[5] == 1 ? 0 : 1);
        // The row starts at x 233, so the TAG column stays empty; site code comes from bytes 2 and
        // 3, user code from bytes 0 and 1, both little-endian, and byte 4 non-zero reads YES.
        row = drawTableRow(stream, row, border,
                           {{233, 94, QString::number(qFromLittleEndian<quint16>(tag + 2))},
                            {324, 94, QString::number(qFromLittleEndian<quint16>(tag))},
                            {416, 274, relay},
                            {688, 69, yesNo(tag[4] != 0)}});
    }
    return int(row);
}

// Splits the table into USER_ROW_SIZE rows and keeps those with a non-zero little-endian ID at
// bytes 2 and 3; the name is a 37-byte code page field from byte 4 and byte 41 non-zero means
// enabled. A trailing partial row is ignored.
QList<Paperloom::TableUser> Paperloom::usersOfTable(const QByteArray &users)
{
    QList<TableUser> found;
    const auto *data = reinterpret_cast<const unsigned char *>(users.constData());
    for (int at = 0; at + USER_ROW_SIZE <= users.size(); at += USER_ROW_SIZE) {
        TableUser user;
        user.id = qFromLittleEndian<quint16>(data + at + 2);
        if (user.id == 0)
            continue;
        const char *name = reinterpret_cast<const char *>(data + at + 4);
        user.name = GENLIB__CodePageFieldToText(name, 37);
        user.enabled = data[at + 41] != 0;
        found.append(user);
    }
    return found;
}

QString Paperloom::yesNo(bool yes)
{
    return yes ? QStringLiteral("YES") : QStringLiteral("NO");
}

// Draws the two relays of an outputs section as "Output 1" and "Output 2"; mode 0 shows the
// closing time, mode 1 LATCH, and any other mode the error text.
int Paperloom::drawRelayOutputs(QTextStream *stream, unsigned int row, eeprom__section_outputs_settings &outputs,
                                const QString &colour)
{
    for (int relay = 1; relay <= 2; ++relay) {
        const bool first = relay == 1;
        const uint8_t mode = first ? outputs.Get_OutputsSettings__Relay1_Mode() : outputs.Get_OutputsSettings__Relay2_Mode();
        QString modeText = QStringLiteral("!! Error !!");
        if (mode == 0)
            modeText = QStringLiteral("NORMAL with relay closing time: ")
                       + QString::number(first ? outputs.Get_OutputsSettings__Relay1_ClosingTime()
                                               : outputs.Get_OutputsSettings__Relay2_ClosingTime())
                       + QStringLiteral(" seconds");
        else if (mode == 1)
            modeText = QStringLiteral("LATCH");
        const QString remote = first ? remoteRelayText(outputs.Get_OutputsSettings__Relay1_IsRemotized(),
                                                       outputs.Get_OutputsSettings__Relay1_RemoteDeviceToTrigId(),
                                                       outputs.Get_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId())
                                     : remoteRelayText(outputs.Get_OutputsSettings__Relay2_IsRemotized(),
                                                       outputs.Get_OutputsSettings__Relay2_RemoteDeviceToTrigId(),
                                                       outputs.Get_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId());
        const QString name = first ? outputs.Get_OutputsSettings__Relay1_Name() : outputs.Get_OutputsSettings__Relay2_Name();
        row = DrawListObj(stream, row, 139, 35, 620, colour, 20, 20,
                          {" Name: ", QStringLiteral(" Relay %1 Mode: ").arg(relay), " Remotization: "},
                          {name, modeText, remote}, QStringLiteral("Output \n %1").arg(relay), OUTPUT_ICON);
    }
    return int(row);
}

// Turns the output mode into text in one of two wordings; e.g. mode 2 with closing time 3 and 5
// pulses gives "Pulse/s Lenght : 3 seconds  Pulses : 5" for Module and "Pulses / Ringtone Repeater
// with pulses lenght 3 seconds and pulses: 5" otherwise.
QString Paperloom::outputModeText(eeprom__section_output_settings &output, OutputWording wording)
{
    const QString time = QString::number(output.Get_OutputSettings__ClosingTime());
    const QString pulses = QString::number(output.Get_OutputSettings__RingToneRepeaterModeNumberOfPulses());
    const bool module = wording == OutputWording::Module;
    switch (output.Get_OutputSettings__Mode()) {
    case 0:
        return module ? QStringLiteral("Closing time : ") + time + QStringLiteral(" seconds")
                      : QStringLiteral("NORMAL with relay closing time: ") + time + QStringLiteral(" seconds");
    case 1:
        return module ? QStringLiteral("Latch") : QStringLiteral("LATCH");
    case 2:
        return module ? QStringLiteral("Pulse/s Lenght : ") + time + QStringLiteral(" seconds  Pulses : ") + pulses
                      : QStringLiteral("Pulses / Ringtone Repeater with pulses lenght ") + time
                            + QStringLiteral(" seconds") + QStringLiteral(" and pulses: ") + pulses;
    default:
        return QStringLiteral("!! Error !!");
    }
}

// One output box; Module wording uses a plain " Mode: " caption and shows "-" for an empty
// remotization, while Intercom wording numbers the caption, e.g. " Relay 2 Mode: ".
int Paperloom::drawOutputBox(QTextStream *stream, unsigned int row, eeprom__section_output_settings &output,
                             int number, OutputWording wording, const QString &colour, int iconSize)
{
    const bool module = wording == OutputWording::Module;
    QString remote = remoteRelayText(output.Get_OutputSettings__IsRemotized(),
                                     output.Get_OutputSettings__RemoteDeviceToTrigId(),
                                     output.Get_OutputSettings__RemoteDeviceToTrigRelayId());
    if (module && remote.isEmpty())
        remote = QStringLiteral("-");
    const QString modeCaption = module ? QStringLiteral(" Mode: ") : QStringLiteral(" Relay %1 Mode: ").arg(number);
    return DrawListObj(stream, row, 139, 35, 620, colour, iconSize, iconSize, {" Name: ", modeCaption, " Remotization: "},
                       {output.Get_OutputSettings__Name(), outputModeText(output, wording), remote},
                       QStringLiteral("Output \n %1").arg(number), OUTPUT_ICON);
}

// The two inputs as boxes of their standby and conversation actions. With input modes, an input in
// mode 1 whose two actions are "Disabled" shows "Local Bell" on both lines.
int Paperloom::drawInputBoxes(QTextStream *stream, unsigned int row, unsigned short deviceId, const QString &colour,
                              const uint8_t *inputModes, bool checkAfterEach)
{
    for (int input = 0; input < 2; ++input) {
        QString conversation = actionTextOfFile(deviceId, INPUT_FILES.at(input * 2));
        QString standby = actionTextOfFile(deviceId, INPUT_FILES.at(input * 2 + 1));
        const QString disabled = QStringLiteral("Disabled");
        // Without a modes array nothing is replaced; the comparison is exact, so any other action
        // text keeps both lines as read.
        if (inputModes && inputModes[input] == 1 && conversation == disabled && standby == disabled)
            conversation = standby = QStringLiteral("Local Bell");
        row = DrawButtonsObj(stream, row, 139, 35, 620, colour, 20, 20, " In standby: ", standby, " In conversation: ",
                             conversation, QStringLiteral(" IN%1 ").arg(input + 1), INPUT_ICON);
        if (checkAfterEach)
            row = checkIfNeedToCreateAnotherPage(row, stream);
    }
    return int(row);
}

// Forwards the stored bytes in major, minor, patch order to the library check, with comparePatch
// passed through unchanged.
bool Paperloom::firmwareAtLeast(const unsigned char *version, unsigned char major, unsigned char minor,
                                unsigned char patch, bool comparePatch)
{
    return GENLIB__IsFirmwareVersionAtLeast(version[2], version[1], version[0], major, minor, patch, comparePatch);
}

// The row area of the table file in a window of the device block behind the image, read only as far
// as the block goes.
QByteArray Paperloom::tableWindow(const unsigned char *block, int blockSize, uint32_t imageSize, uint32_t offset)
{
    // Computed in 64 bits so imageSize plus offset cannot wrap; e.g. imageSize 0x8000 and offset
    // 0x100 start at 0x8100, and a 0x8050-byte block leaves a negative length, so an empty array
    // is returned.
    const qint64 start = qint64(imageSize) + offset;
    const qint64 available = qMin<qint64>(TABLE_WINDOW_SIZE, qint64(blockSize) - start);
    if (!block || available <= 0)
        return QByteArray();
    return GENLIB__GetFileTableRows(QByteArray(reinterpret_cast<const char *>(block + start), int(available)));
}
