/*
 * Writes the door panels' access tables (users, RFID keys and access codes) and their SIP address
 * books. Each access table is described by an AccessTable: rows whose key bytes are all zero are
 * skipped, and each remaining row becomes one item whose children come from its RecordField list
 * through Write_Fields. All the address books go through Write_SipButton, which writes only the
 * SIP-ID and direct-IP call types. The button-panel models read their buttons through a
 * ButtonPanelView, while Pemo pairs apartment rows with SIP rows by index.
 */
#include "QueltReport.h"
#include "QueltReport_ButtonPanel.h"
#include "QueltReport_RecordField.h"

#include "genlib_sipaddressbook.h"
#include "genlib_tablerows.h"
#include "genlib_apartments.h"

#include <QXmlStreamWriter>

namespace {
using Field = QueltReport::RecordField;

// Id is a two-byte value at offset 2, and it is also the key that Write_Users tests, so a user
// whose Id is 0 counts as unused. The name takes 37 bytes, from offset 4 up to 40, and Enabled
// follows at 41.
const Field USER_FIELDS[] = {
    {"Id", 2, Field::U16, 0}, {"Name", 4, Field::Text, 0, 37}, {"Enabled", 41, Field::Flag, 0}};
// The four-byte Key at offset 0 is also the key range Write_RfidKeys tests, so a key value of 0
// marks an empty row. Enabled sits at 4, the output at 5 and the user at 6.
const Field RFID_KEY_FIELDS[] = {
    {"Key", 0, Field::U32, 0}, {"LocalOutputToTrigId", 5, Field::U8, 0}, {"Enabled", 4, Field::Flag, 0},
    {"RelatedUserId", 6, Field::U16, 0}};
// The code is UTF-8 text of at most 12 bytes, from offset 0 to 11. Only its first byte is tested
// as the key, so a row whose code starts with a zero byte is skipped.
const Field ACCESS_CODE_FIELDS[] = {
    {"Code", 0, Field::Utf8Text, 0, 12}, {"LocalOutputToTrigId", 13, Field::U8, 0},
    {"Enabled", 12, Field::Flag, 0}, {"RelatedUserId", 14, Field::U16, 0}};
}

// A table of fixed-size rows: a row is in use when its key bytes are not all zero.
struct QueltReport::AccessTable
{
    const char *listName;
    const char *itemName;
    // rowSize is the stride between rows in bytes. keyOffset and keyWidth give the byte range that
    // decides whether a row is in use.
    uint32_t rowSize;
    uint32_t keyOffset;
    uint32_t keyWidth;
    const RecordField *fields;
    // Must equal the length of fields, because Write_Fields reads exactly this many entries.
    int fieldCount;
};

// The list element is written even when rows is null or no row is in use, so the output then holds
// an empty list.
void QueltReport::Write_AccessTable(const AccessTable &table, const unsigned char *rows, uint32_t rowCount)
{
    Write_Start(QLatin1String(table.listName));
    for (uint32_t i = 0; rows && i < rowCount; ++i) {
        const unsigned char *row = rows + i * table.rowSize;
        bool inUse = false;
        for (uint32_t b = 0; b < table.keyWidth; ++b)
            inUse = inUse || row[table.keyOffset + b] != 0;
        if (!inUse)
            continue;
        Write_Start(QLatin1String(table.itemName));
        Write_Fields(row, table.rowSize, table.fields, table.fieldCount);
        Write_End();
    }
    Write_End();
}

void QueltReport::Write_Users(const unsigned char *rows, uint32_t rowCount)
{
    // The field count 3 here, and the 4 in the other two tables, match the lengths of the field
    // arrays above.
    static const AccessTable users = {"Users", "User", GENLIB_USERS_ROW_SIZE, 2, 2, USER_FIELDS, 3};
    Write_AccessTable(users, rows, rowCount);
}

void QueltReport::Write_RfidKeys(const unsigned char *rows, uint32_t rowCount)
{
    static const AccessTable keys = {"RfidKeys", "RfidKey", GENLIB_RFID_TAGS_ROW_SIZE, 0, 4, RFID_KEY_FIELDS, 4};
    Write_AccessTable(keys, rows, rowCount);
}

void QueltReport::Write_AccessCodes(const unsigned char *rows, uint32_t rowCount)
{
    static const AccessTable codes = {"AccessCodes", "AccessCode", GENLIB_ACCESS_CODES_ROW_SIZE, 0, 1,
                                      ACCESS_CODE_FIELDS, 4};
    Write_AccessTable(codes, rows, rowCount);
}

// Call types other than SIP ID and direct IP and port produce no element at all.
// EnableCallFromThisButton is therefore written as YES for every button that does get written.
void QueltReport::Write_SipButton(uint32_t id, uint8_t callType, const QString &target)
{
    if (callType != GENLIB_SIP_CALL_TYPE_SIP_ID && callType != GENLIB_SIP_CALL_TYPE_DIRECT_IP_AND_PORT)
        return;
    const bool bySipId = callType == GENLIB_SIP_CALL_TYPE_SIP_ID;
    Write_Start(QStringLiteral("Button"));
    Write_Parameter(QStringLiteral("Id"), Number(id));
    Write_Parameter(QStringLiteral("EnableCallFromThisButton"), QStringLiteral("YES"));
    Write_Parameter(QStringLiteral("SipCallType"),
                    bySipId ? QStringLiteral("BySipID") : QStringLiteral("ByDirectIpAndPort"));
    // The name of the target parameter follows the call type, so the cloud reads the target either
    // as a SIP user id or as an IP-and-port text.
    Write_Parameter(bySipId ? QStringLiteral("SipUserIdToCall") : QStringLiteral("SipDirectIpAndPortToCall"),
                    target);
    Write_End();
}

void QueltReport::Write_ButtonPanelSipAddressBook(const ButtonPanelView &panel)
{
    Write_Start(QStringLiteral("SipAddressBook"));
    // Buttons are numbered from 0, and that index becomes the button Id. This loop filters out
    // SIP_CALL_NONE, and Write_SipButton drops any other unsupported call type.
    for (uint32_t button = 0; button < panel.buttonCount; ++button) {
        const uint8_t callType = panel.calls->Get_ButtonSipCall_Enabled(uint16_t(button));
        if (callType != eeprom__button_panel_calls::SIP_CALL_NONE)
            Write_SipButton(button, callType,
                            panel.calls->Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(uint16_t(button)));
    }
    Write_End();
}

void QueltReport::Write_SipAddressBook__Pado(const unsigned char *image)
{
    // The three button-panel models differ only in how the ButtonPanelView is built from their
    // image.
    Write_ButtonPanelSipAddressBook(ButtonPanelView::Pado(image));
}

void QueltReport::Write_SipAddressBook__Pafe(const unsigned char *image)
{
    Write_ButtonPanelSipAddressBook(ButtonPanelView::Pafe(image));
}

void QueltReport::Write_SipAddressBook__Pava(const unsigned char *image)
{
    Write_ButtonPanelSipAddressBook(ButtonPanelView::Pava(image));
}

void QueltReport::Write_SipAddressBook__Pemo(const unsigned char * /*image*/, const unsigned char *apartmentRows,
                                             uint32_t apartmentRowCount, const unsigned char *sipRows,
                                             uint32_t sipRowCount)
{
    // The buttons are the apartments; a SIP table shorter than the apartments table gives
    // nothing for the apartments beyond its end.
    Write_Start(QStringLiteral("SipAddressBook"));
    // If either table is null, no buttons are written. For example, with 10 apartment rows and 8
    // SIP rows, only indexes 0 to 7 are examined.
    const uint32_t rows = apartmentRows && sipRows ? qMin(apartmentRowCount, sipRowCount) : 0;
    for (uint32_t i = 0; i < rows; ++i) {
        // A row whose first byte is zero marks an unused apartment. It gets no button even when
        // its SIP row is filled. The button Id is the row index i.
        if (apartmentRows[i * GENLIB_APARTMENTS_ROW_SIZE] == 0)
            continue;
        const uint8_t callType = GENLIB__Get_TableSipAddressBookElement__CallType(sipRows, i);
        if (callType != GENLIB_SIP_CALL_TYPE_EMPTY)
            Write_SipButton(i, callType, GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(sipRows, i));
    }
    Write_End();
}
