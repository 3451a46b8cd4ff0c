// Address-book boxes of the intercom pages and the one-line texts of event actions.
#include "paperloom.h"

#include "reportstyle.h"

#include "genlib_codepage.h"
#include "genlib_ipaddress.h"
#include "reportpictures.h"
#include "section__action_settings.h"

#include <QtEndian>

#include <cstring>

using namespace ReportStyle;

namespace {
// Turns address-book tables made of 1024-byte rows into report rows, and turns the raw bytes of an
// action entry into one line of text. DrawAddressBookGeneralObj draws a header band with the title
// and icon. It then reads each row's little-endian type word at offset 0 and picks the texts and
// picture that DrawSpecificObjForAddressBook draws as one or two rows. GetAction reads the low
// byte of the first word of a section__action_settings and appends one sentence to the caller's
// string. All fields are read at fixed offsets through the helpers below, and device names come
// from deviceDescription.
const int ADDRESS_BOOK_ROW_SIZE = 1024;
// Longest first text that fits one row; anything past it goes on a second row.
const int FIRST_TEXT_SPLIT = 67;
const QString HEADER_COLOUR = QStringLiteral("rgba(254,234,212,255)");
const QString LINE_START = QStringLiteral("       |       ");

// Little-endian 16-bit value at the byte offset; the caller must keep offset + 2 inside the
// buffer.
quint16 wordAt(const unsigned char *data, int offset)
{
    return qFromLittleEndian<quint16>(data + offset);
}

// Little-endian 32-bit value at the byte offset; offset + 4 must stay inside the buffer.
quint32 dwordAt(const unsigned char *data, int offset)
{
    return qFromLittleEndian<quint32>(data + offset);
}

// A NUL-terminated text of at most maxLength bytes at the offset, in the devices' code page or UTF-8.
QString textAt(const unsigned char *data, int offset, int maxLength, bool utf8 = false)
{
    const char *start = reinterpret_cast<const char *>(data + offset);
    if (!utf8)
        return GENLIB__CodePageFieldToText(start, maxLength);
    // The UTF-8 length stops at the first NUL or at maxLength, whichever comes first, so a field
    // with no terminator still reads at most maxLength bytes.
    return QString::fromUtf8(start, int(qstrnlen(start, uint(maxLength))));
}

// A type of 0 or 255 ends the table, so no row after it is read.
bool endsList(quint16 type)
{
    return type == 0 || type == 255;
}
} // namespace

int Paperloom::DrawAddressBookGeneralObj(unsigned char *rows, unsigned int rowsLength, QTextStream *stream,
                                         unsigned int row, QString title, QString icon)
{
    // Only whole rows count: a length of 2500 gives 2 rows and the last 452 bytes are ignored. A
    // null table gives 0.
    const unsigned int count = rows ? rowsLength / ADDRESS_BOOK_ROW_SIZE : 0;
    // An empty table, or one whose first row already ends the list, draws nothing, not even the
    // header, and returns the row unchanged.
    if (count == 0 || endsList(wordAt(rows, 0)))
        return int(row);
    const QString size = medium();
    DrawHorizontalLine(stream, row, 139, 33, 618, true, 2);
    DrawLabel(stream, row, 139, 34, 619, QString(), 27, HEADER_COLOUR, WHITE, false, false, QString(), "hLeft", size);
    DrawLabel(stream, row, 199, 34, 559, title, 27, HEADER_COLOUR, HEADER_COLOUR, false, false, QString(), "hLeft",
              size);
    DrawImage(stream, row, 176, 37, 20, 20, icon, QStringLiteral("rgba(254,234,212,0) transparent"), QString());
    DrawVerticalLine(stream, row, 139, 33, 28, false, 2);
    DrawVerticalLine(stream, row, 757, 33, 28, false, 2);
    // The header takes one row, and the row after it goes through checkIfNeedToCreateAnotherPage,
    // whose result is where the entries start.
    row = checkIfNeedToCreateAnotherPage(row + 1, stream);
    for (unsigned int i = 0; i < count; ++i) {
        const unsigned char *entry = rows + i * ADDRESS_BOOK_ROW_SIZE;
        const quint16 type = wordAt(entry, 0);
        if (endsList(type))
            break;
        QString first;
        QString second;
        QString picture;
        // Each known type keeps its fields at its own offsets. Types 1 and 2 hold an IP address at
        // 0x04 and a name from 0x08. Type 17 keeps the name at 0x02, an IP at 0x82 and a port word
        // at 0x86.
        switch (type) {
        case 1:
        case 2:
            first = textAt(entry, 0x08, 128);
            second = QStringLiteral("IP: ") + GENLIB__IpAddressToString(entry + 0x04);
            picture = ENTRY_DEVICE_ICON;
            break;
        case 3: {
            first = QStringLiteral("Relay: ") + textAt(entry, 0x8C, 128);
            // The relay's device is looked up by the ID word at 0x02; with no description, the
            // not-found text is shown instead.
            const QString description = deviceDescription(wordAt(entry, 0x02));
            second = QStringLiteral(" of ") + (description.isEmpty() ? QStringLiteral(" (Device not found)") : description);
            picture = ENTRY_DEVICE_ICON;
            break;
        }
        case 4:
            // The URL of type 4 and the call ID of type 5 are read as UTF-8, while the names
            // beside them and the URL of type 16 use the code page.
            first = QStringLiteral("URL: ") + textAt(entry, 0x02, 128, true);
            second = textAt(entry, 0x82, 128);
            picture = ENTRY_CAMERA_ICON;
            break;
        case 5:
            first = QStringLiteral("Call Id: ") + textAt(entry, 0x02, 128, true);
            second = textAt(entry, 0x82, 128);
            picture = ENTRY_SIP_ICON;
            break;
        case 6:
            first = QStringLiteral("Relay: ") + textAt(entry, 0x08, 128);
            second = QStringLiteral(" of current device");
            picture = ENTRY_DEVICE_ICON;
            break;
        case 16:
            first = QStringLiteral("URL: ") + textAt(entry, 0x02, 128);
            picture = ENTRY_WEB_ICON;
            break;
        case 17:
            first = QStringLiteral("SIP Direct Call: ") + GENLIB__IpAddressToString(entry + 0x82) + QLatin1Char(':')
                    + QString::number(wordAt(entry, 0x86));
            second = textAt(entry, 0x02, 128);
            picture = ENTRY_SIP_ICON;
            break;
        default:
            // Unknown types are skipped without drawing, but the loop goes on to the next row,
            // unlike 0 and 255, which stop it.
            continue;
        }
        // Type 16 leaves the second text empty, so only the first text column is drawn for it.
        row = DrawSpecificObjForAddressBook(stream, row, first, second, picture, 18, 18);
    }
    return int(row);
}

// Draws one address-book row and returns the next row. A first text longer than 67 characters is
// split once. The first 67 characters go on a row of their own with the icon, through a recursive
// call with no second text. The remainder, however long, goes on the following row, indented six
// more spaces, with the second text but with no icon or marker. A 100-character text gives rows of
// 67 and 33 characters.
int Paperloom::DrawSpecificObjForAddressBook(QTextStream *stream, unsigned int row, QString first, QString second,
                                             QString icon, int iconWidth, int iconHeight)
{
    QString line = LINE_START + first;
    if (first.size() > FIRST_TEXT_SPLIT) {
        row = DrawSpecificObjForAddressBook(stream, row, first.left(FIRST_TEXT_SPLIT), QString(), icon, iconWidth,
                                            iconHeight);
        line = LINE_START + QStringLiteral("      ") + first.mid(FIRST_TEXT_SPLIT);
        icon.clear();
    }
    const QString size = medium();
    DrawLabel(stream, row, 139, 33, 154, QString(), 27, WHITE, WHITE, false, false, QString(), "hLeft", size);
    // The icon is centred in the 28.5-high row: an 18-high icon gets a top of int(5.25 + 33) = 38.
    if (!icon.isEmpty())
        DrawImage(stream, row, 249, int((28.5 - iconHeight) * 0.5 + 33.0), iconWidth, iconHeight, icon, WHITE,
                  QString());
    DrawLabel(stream, row, 293, 33, 466, line, 27, WHITE, WHITE, false, false, QString(), "hLeft", size);
    if (!second.isEmpty())
        DrawLabel(stream, row, 548, 33, 154, second, 27, WHITE, WHITE, false, false, QString(), "hLeft", size);
    // The marker is drawn only on the row that carries the icon, so a continuation row has
    // neither.
    if (!icon.isEmpty())
        DrawImage(stream, row, 232, 41, 12, 12, ENTRY_MARKER_ICON, WHITE, QString());
    DrawVerticalLine(stream, row, 139, 33, 28, false, 2);
    DrawVerticalLine(stream, row, 757, 33, 28, false, 2);
    return checkIfNeedToCreateAnotherPage(row + 1, stream);
}

// Appends to *text and never replaces it. The action type is the low byte of the little-endian
// word at 0, so a word of 0x0103 reads as 3. Unknown types append nothing.
void Paperloom::GetAction(QString *text, const section__action_settings *entry) const
{
    const unsigned char *data = reinterpret_cast<const unsigned char *>(entry);
    // Returns the device-list description for the ID at idOffset. When there is none, it returns
    // the name stored in the entry at storedOffset, followed by the not-found note.
    auto deviceName = [&](int idOffset, int storedOffset) {
        const QString description = deviceDescription(wordAt(data, idOffset));
        return description.isEmpty() ? textAt(data, storedOffset, 128) + QStringLiteral(" (Device not found)")
                                     : description;
    };
    switch (wordAt(data, 0) & 0xFF) {
    case 1: *text += QStringLiteral("Disabled"); break;
    case 2: *text += QStringLiteral("Trig local output ") + QString::number(dwordAt(data, 0x04)); break;
    case 3:
        *text += QStringLiteral("Trig relay ") + QString::number(dwordAt(data, 0x04)) + QStringLiteral(" of ")
                 + deviceName(0x02, 0x0C);
        break;
    case 4:
        *text += QStringLiteral("Trig relay ") + QString::number(dwordAt(data, 0x04))
                 + QStringLiteral(" of the current door pannel");
        break;
    case 5: *text += QStringLiteral("Start camera recall to ") + deviceName(0x02, 0x08); break;
    case 6: *text += QStringLiteral("Start intercom call to ") + deviceName(0x02, 0x08); break;
    case 7: *text += QStringLiteral("Start SIP Call to id: ") + textAt(data, 0x02, 128, true); break;
    case 8: *text += QStringLiteral("Enable or disable privacy"); break;
    case 9: *text += QStringLiteral("Send DTMF: ") + textAt(data, 0x02, 128); break;
    case 10: *text += QStringLiteral("Accept incoming call or close conversation"); break;
    case 11: *text += QStringLiteral("Reject incoming call or close conversation"); break;
    case 12: *text += QStringLiteral("Send message to TessalyLogger"); break;
    case 13: *text += QStringLiteral("Call apartment") + QStringLiteral(" id: ") + textAt(data, 0x04, 128); break;
    case 14: {
        const quint16 index = wordAt(data, 0x02);
        // Indexes 0 to 39 print as EXT. 1 to EXT. 40, and 40 and 41 print as INT. 1 and INT. 2.
        // Any higher index appends nothing.
        if (index <= 39)
            *text += QStringLiteral("Simulate button pressure: EXT. ") + QString::number(index + 1);
        else if (index == 40)
            *text += QStringLiteral("Simulate button pressure: INT. 1");
        else if (index == 41)
            *text += QStringLiteral("Simulate button pressure: INT. 2");
        break;
    }
    default:
        break;
    }
}
