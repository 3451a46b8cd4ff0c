/*
 * Turns stored action entries and address-book rows into XML elements. The type code of an action
 * entry comes from ActionSettings_Entry, while that of an address-book row is the little-endian
 * 16-bit value in its first two bytes. FindLayout looks the code up in ACTION_KINDS or ITEM_TYPES
 * to get the type name and the list of RecordField entries. Write_Fields then renders each field
 * through FieldText, which decodes bytes at the field's offset according to its kind. Codes that
 * are not in the tables still produce their element, but with no type and no settings.
 */
#include "QueltReport.h"
#include "QueltReport_RecordField.h"

#include "ActionSettings_Entry.h"

#include <QXmlStreamWriter>
#include <QtEndian>


namespace {
using Field = QueltReport::RecordField;

// The size given to text fields that declare no textSize of their own. FieldText clips it at the
// end of the record.
const int RECORD_TEXT_SIZE = 128;
// The stride of address-book rows. Write_Items advances by this many bytes per row, and FieldText
// uses it as the record size when clipping text.
const uint32_t ADDRESS_BOOK_ROW_SIZE = 1024;

struct RecordLayout
{
    uint16_t code;
    const char *typeName;
    const Field *fields;
    int count;
};

// A pseudo-field that carries no value. Write_Fields writes a fixed comment in its place, and its
// offset is never read.
const Field SIP_CLIENT_COMMENT = {"", 0, Field::SipClientComment, 0};

// Shared by the local-output action and the current-door-panel-output action, which store the
// output id at the same place.
const Field ACTION_OUTPUT[] = {{"OutputId", 4, Field::U32, 0}};
const Field ACTION_REMOTE_OUTPUT[] = {
    {"RemoteDeviceId", 2, Field::U16, 0},      {"RemoteDeviceIp", 8, Field::Ip, 0},
    {"RemoteDeviceDescription", 12, Field::Text, 0}, {"RemoteDeviceListenPort", 268, Field::U16, 0},
    {"OutputId", 4, Field::U32, 0},            {"OutputName", 140, Field::Text, 0}};
// Camera recall and intercom call records have the same shape. The description starts at 8 and
// takes the default 128 bytes, so it ends just before the port at 136.
const Field ACTION_CAMERA_RECALL[] = {
    {"DoorPanelId", 2, Field::U16, 0}, {"DoorPanelIp", 4, Field::Ip, 0},
    {"DoorPanelDescription", 8, Field::Text, 0}, {"DoorPanelListenPort", 136, Field::U16, 0}};
const Field ACTION_INTERCOM_CALL[] = {
    {"IntercomId", 2, Field::U16, 0}, {"IntercomIp", 4, Field::Ip, 0},
    {"IntercomDescription", 8, Field::Text, 0}, {"IntercomListenPort", 136, Field::U16, 0}};
// The id to call starts at 2 and takes 128 bytes, ending at 129. The description then runs from
// 130 to 257, leaving 258 for the client and 259 for the video flag.
const Field ACTION_SIP_CALL[] = {
    SIP_CLIENT_COMMENT, {"ClientToUseId", 258, Field::U8, 0}, {"IdToCall", 2, Field::Utf8Text, 0},
    {"Description", 130, Field::Text, 0}, {"EnableVideo", 259, Field::Flag, 0}};
const Field ACTION_SEND_DTMF[] = {{"DtmfString", 2, Field::Utf8Text, 0}};
// The message takes bytes 4 to 131. After it come the four one-byte enable flags at 132 to 135,
// the four two-byte ports at 136 to 143 and the four four-byte addresses at 144 to 159.
const Field ACTION_SEND_MESSAGE[] = {
    {"MessageToSend", 4, Field::Text, 0},
    {"TessalyLoggerSw1Enabled", 132, Field::Flag, 0}, {"TessalyLoggerSw1IpAddress", 144, Field::Ip, 0},
    {"TessalyLoggerSw1ListenPort", 136, Field::U16, 0},
    {"TessalyLoggerSw2Enabled", 133, Field::Flag, 0}, {"TessalyLoggerSw2IpAddress", 148, Field::Ip, 0},
    {"TessalyLoggerSw2ListenPort", 138, Field::U16, 0},
    {"TessalyLoggerSw3Enabled", 134, Field::Flag, 0}, {"TessalyLoggerSw3IpAddress", 152, Field::Ip, 0},
    {"TessalyLoggerSw3ListenPort", 140, Field::U16, 0},
    {"TessalyLoggerSw4Enabled", 135, Field::Flag, 0}, {"TessalyLoggerSw4IpAddress", 156, Field::Ip, 0},
    {"TessalyLoggerSw4ListenPort", 142, Field::U16, 0}};
const Field ACTION_CALL_APT_ID[] = {{"AptId", 4, Field::Text, 0}};
const Field ACTION_CALL_APT_IDX[] = {{"AptIdx", 2, Field::U16, 0}};
// The address is at 2 and its port at 6, right after the four address bytes. The description runs
// from 8 to 135, so the client id falls at 136.
const Field ACTION_SIP_DIRECT_CALL[] = {
    SIP_CLIENT_COMMENT, {"ClientToUseId", 136, Field::U8, 0}, {"DirectIpAndPortToCall", 2, Field::IpAndPort, 6},
    {"Description", 8, Field::Text, 0}, {"EnableVideo", 137, Field::Flag, 0}};

// Expands to the array and its element count computed with sizeof, so adding a field to a table
// updates the count automatically. It only works on real arrays, not on pointers.
#define REPORT_FIELDS(table) table, int(sizeof(table) / sizeof(table[0]))

// FindLayout searches this table linearly, so the order of entries does not matter. Entries with
// no fields produce only a TypeId. A code missing from the table leaves the Action element with
// just RelatedEvent.
const RecordLayout ACTION_KINDS[] = {
    {ACTION_TYPE_DISABLED, "Disabled", nullptr, 0},
    {ACTION_TYPE_TRIG_LOCAL_OUTPUT, "TrigLocalOutput", REPORT_FIELDS(ACTION_OUTPUT)},
    {ACTION_TYPE_TRIG_REMOTE_OUTPUT, "TrigRemoteOutput", REPORT_FIELDS(ACTION_REMOTE_OUTPUT)},
    {ACTION_TYPE_TRIG_CURRENT_DOOR_PANEL_OUTPUT, "TrigCurrentDoorPanelOutput", REPORT_FIELDS(ACTION_OUTPUT)},
    {ACTION_TYPE_START_CAMERA_RECALL, "StartCameraRecall", REPORT_FIELDS(ACTION_CAMERA_RECALL)},
    {ACTION_TYPE_START_INTERCOM_CALL, "StartIntercomCall", REPORT_FIELDS(ACTION_INTERCOM_CALL)},
    {ACTION_TYPE_START_SIP_CALL, "StartSipCall", REPORT_FIELDS(ACTION_SIP_CALL)},
    {ACTION_TYPE_ENABLE_OR_DISABLE_PRIVACY, "EnableOrDisablePrivacy", nullptr, 0},
    {ACTION_TYPE_SEND_DTMF, "SendDtmf", REPORT_FIELDS(ACTION_SEND_DTMF)},
    {ACTION_TYPE_ACCEPT_INCOMING_CALL_OR_CLOSE_CONVERSATION, "AcceptIncomingCallOrCloseConversation", nullptr, 0},
    {ACTION_TYPE_REJECT_INCOMING_CALL_OR_CLOSE_CONVERSATION, "RejectIncomingCallOrCloseConversation", nullptr, 0},
    {ACTION_TYPE_SEND_MESSAGE, "SendMessageToTessalyLoggers", REPORT_FIELDS(ACTION_SEND_MESSAGE)},
    {ACTION_TYPE_CALL_APT_ID, "CallAptId", REPORT_FIELDS(ACTION_CALL_APT_ID)},
    {ACTION_TYPE_CALL_APT_IDX, "CallAptIdx", REPORT_FIELDS(ACTION_CALL_APT_IDX)},
    {ACTION_TYPE_START_SIP_DIRECT_CALL, "StartSipDirectCall", REPORT_FIELDS(ACTION_SIP_DIRECT_CALL)},
};

const Field ITEM_DEVICE[] = {
    {"Id", 2, Field::U16, 0}, {"IpAddress", 4, Field::Ip, 0}, {"Description", 8, Field::Text, 0},
    {"ListenPort", 136, Field::U16, 0}};
// Holds the same bytes as a remote-output action but renders them under item names. The output id
// at 4 and its description at 140 come first.
const Field ITEM_SINGLE_OUTPUT[] = {
    {"Id", 4, Field::U32, 0}, {"Description", 140, Field::Text, 0}, {"RemoteDeviceId", 2, Field::U16, 0},
    {"RemoteDeviceIp", 8, Field::Ip, 0}, {"RemoteDeviceDescription", 12, Field::Text, 0},
    {"ListenPort", 268, Field::U16, 0}};
const Field ITEM_RTSP_CAMERA[] = {
    {"Url", 2, Field::Utf8Text, 0}, {"Description", 130, Field::Text, 0},
    {"GetAudioFromCamera", 258, Field::Flag, 0}, {"DesiredVideoCodec", 259, Field::U8, 0},
    {"Username", 260, Field::Text, 0}, {"Password", 324, Field::Text, 0}};
const Field ITEM_SIP_DEVICE[] = {
    SIP_CLIENT_COMMENT, {"ClientToUseId", 258, Field::U8, 0}, {"IdToCall", 2, Field::Utf8Text, 0},
    {"Description", 130, Field::Text, 0}, {"EnableVideo", 259, Field::Flag, 0}};
const Field ITEM_LOCAL_OUTPUT[] = {{"Id", 4, Field::U32, 0}, {"Description", 8, Field::Utf8Text, 0}};
const Field ITEM_WEB_PAGE[] = {
    {"Url", 2, Field::Utf8Text, 0}, {"Description", 130, Field::Text, 0}, {"Username", 258, Field::Text, 0},
    {"Password", 322, Field::Text, 0}};
// Laid out differently from the direct-call action. Here the description comes first, at 2, and
// the address sits at 130 with its port at 134.
const Field ITEM_SIP_DIRECT[] = {
    SIP_CLIENT_COMMENT, {"ClientToUseId", 136, Field::U8, 0},
    {"DirectIpAndPortToCall", 130, Field::IpAndPort, 134}, {"Description", 2, Field::Text, 0},
    {"EnableVideo", 137, Field::Flag, 0}};

// Only codes 1 to 6, 16 and 17 are known. Any other nonempty code still yields an Item element,
// but with only its Index.
const RecordLayout ITEM_TYPES[] = {
    {1, "QueltVideoDoorPanel", REPORT_FIELDS(ITEM_DEVICE)},
    {2, "QueltIntercom", REPORT_FIELDS(ITEM_DEVICE)},
    {3, "QueltDeviceSingleOutput", REPORT_FIELDS(ITEM_SINGLE_OUTPUT)},
    {4, "RtspCamera", REPORT_FIELDS(ITEM_RTSP_CAMERA)},
    {5, "SipDevice", REPORT_FIELDS(ITEM_SIP_DEVICE)},
    {6, "LocalOutput", REPORT_FIELDS(ITEM_LOCAL_OUTPUT)},
    {16, "ThirdPartyWebIntegration", REPORT_FIELDS(ITEM_WEB_PAGE)},
    {17, "SipDeviceDirect", REPORT_FIELDS(ITEM_SIP_DIRECT)},
};

#undef REPORT_FIELDS

// Returns the first entry whose code matches, or nullptr if none does. Taking the array by
// reference lets N follow the table's real size.
template <size_t N>
const RecordLayout *FindLayout(const RecordLayout (&layouts)[N], uint16_t code)
{
    for (const RecordLayout &layout : layouts) {
        if (layout.code == code)
            return &layout;
    }
    return nullptr;
}

// For example, first bytes 10 00 give 16, which ITEM_TYPES maps to ThirdPartyWebIntegration.
uint16_t RecordType(const unsigned char *record)
{
    return qFromLittleEndian<quint16>(record);
}

// Either value ends the address-book list in Write_Items.
bool IsEmptyItemType(uint16_t type)
{
    return type == 0 || type == 255;
}
}

void QueltReport::Write_Action(const unsigned char *entry, const QString &relatedEvent)
{
    ActionSettings_Entry action;
    action.Init(0, ACTION_ENTRY_SIZE, Writable(entry));
    const RecordLayout *kind = FindLayout(ACTION_KINDS, action.Get_ActionType());

    Write_Start(QStringLiteral("Action"));
    Write_Parameter(QStringLiteral("RelatedEvent"), relatedEvent);
    // An unknown action type still produces an Action element, but it holds only RelatedEvent.
    if (kind) {
        Write_Parameter(QStringLiteral("TypeId"), QLatin1String(kind->typeName));
        // Kinds without fields, such as Disabled, get no SpecificSettings element.
        if (kind->count > 0) {
            Write_Start(QStringLiteral("SpecificSettings"));
            Write_Fields(action.Get_EntryPointer(), ACTION_ENTRY_SIZE, kind->fields, kind->count);
            Write_End();
        }
    }
    Write_End();
}

void QueltReport::Write_Items(const unsigned char *rows, uint32_t rowAreaLength, const QString &elementName)
{
    // A null pointer gives zero rows. Otherwise, a 3000-byte area holds 2 whole rows, and its last
    // 952 bytes are ignored.
    const uint32_t wholeRows = rows ? rowAreaLength / ADDRESS_BOOK_ROW_SIZE : 0;
    uint32_t count = 0;
    // Counting stops at the first empty type, so rows after a gap are never written. For example,
    // types 1, 5, 0, 2 give a count of 2.
    while (count < wholeRows && !IsEmptyItemType(RecordType(rows + count * ADDRESS_BOOK_ROW_SIZE)))
        ++count;

    Write_Start(elementName);
    // NumberOfItems is always written, but the Items element appears only when at least one row is
    // counted.
    Write_Parameter(QStringLiteral("NumberOfItems"), Number(count));
    if (count > 0) {
        Write_Start(QStringLiteral("Items"));
        for (uint32_t i = 0; i < count; ++i) {
            const unsigned char *row = rows + i * ADDRESS_BOOK_ROW_SIZE;
            const RecordLayout *type = FindLayout(ITEM_TYPES, RecordType(row));
            Write_Start(QStringLiteral("Item"));
            Write_Parameter(QStringLiteral("Index"), Number(i));
            if (type) {
                Write_Parameter(QStringLiteral("Type"), QLatin1String(type->typeName));
                Write_Fields(row, ADDRESS_BOOK_ROW_SIZE, type->fields, type->count);
            }
            Write_End();
        }
        Write_End();
    }
    Write_End();
}

void QueltReport::Write_Fields(const unsigned char *record, uint32_t recordSize, const RecordField *fields, int count)
{
    for (int i = 0; i < count; ++i) {
        const RecordField &field = fields[i];
        // Writes the fixed comment in place of a parameter, so the comment appears at the
        // pseudo-field's position in the list.
        if (field.kind == RecordField::SipClientComment) {
            Write_Comment(QStringLiteral("(SipClientToUseId SPECIFICA L'ID DEL CLIENT CHE DEVO UTILIZZARE PER "
                                         "FARE LA CHIAMATA SIP)"));
            continue;
        }
        Write_Parameter(QLatin1String(field.name), FieldText(record, recordSize, field));
    }
}

QString QueltReport::FieldText(const unsigned char *record, uint32_t recordSize, const RecordField &field)
{
    const unsigned char *at = record + field.offset;
    const uint32_t declaredSize = field.textSize ? field.textSize : RECORD_TEXT_SIZE;
    // Clips text to what is left of the record. A Password at 322 in a 1024-byte row keeps its 128
    // bytes, while a field 20 bytes before the end of the record gets 20. field.offset must not
    // exceed recordSize.
    const int textSize = int(qMin<uint32_t>(declaredSize, recordSize - field.offset));
    switch (field.kind) {
    case RecordField::U8:
        return Number(at[0]);
    case RecordField::U16:
        return Number(qFromLittleEndian<quint16>(at));
    case RecordField::U32:
        // Numeric and address fields are read at the offset with no clipping, so offset plus their
        // width must lie inside the record.
        return Number(qFromLittleEndian<quint32>(at));
    case RecordField::Ip:
        return IpText(at);
    case RecordField::IpAndPort:
        // The port is read from record plus portOffset, not relative to the address, so it is an
        // absolute offset in the record.
        return IpAndPortText(at, qFromLittleEndian<quint16>(record + field.portOffset));
    case RecordField::Flag:
        return Get_YesNoErrText(at[0]);
    case RecordField::Text:
        return CodePageField(reinterpret_cast<const char *>(at), textSize);
    case RecordField::Utf8Text:
        return Utf8Field(reinterpret_cast<const char *>(at), textSize);
    // Write_Fields never asks for this kind, so reaching it returns an empty QString.
    case RecordField::SipClientComment:
        break;
    }
    return QString();
}
