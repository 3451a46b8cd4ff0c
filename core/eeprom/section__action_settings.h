/*
 * Packed layouts of the 512-byte event-action entries, so that a record can be laid over raw entry
 * bytes in place. section__action_settings is the generic view: a TypeId, then opaque parameter
 * bytes. Each action_params__ struct overlays the same bytes for the kinds named above it, so a
 * reader can take TypeId first and then pick the struct for that kind. The static_asserts at the
 * end pin the byte counts, and the one at the top pins the host byte order, that this in-place
 * reading depends on.
 */
#ifndef SECTION__ACTION_SETTINGS_H
#define SECTION__ACTION_SETTINGS_H

#include <QtGlobal>

// Layouts of one 512-byte event-action entry as the devices store it: a little-endian u16 kind
// followed by that kind's parameters. Every layout begins with the kind.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "action entries are read in place as little-endian records");

// Size of every entry. The generic view fills it exactly, and each kind's layout uses only its
// first bytes.
const int ACTION_ENTRY_SIZE = 512;
const int ACTION_TEXT_SIZE = 128;
const quint16 ACTION_DEVICE_LISTEN_PORT = 1002;

// The values stored in TypeId. The quint16 base type matches the two-byte field, so the field
// compares directly with the enum. No kind has the value 0.
enum ActionType : quint16 {
    ACTION_TYPE_DISABLED = 1,
    ACTION_TYPE_TRIG_LOCAL_OUTPUT = 2,
    ACTION_TYPE_TRIG_REMOTE_OUTPUT = 3,
    ACTION_TYPE_TRIG_CURRENT_DOOR_PANEL_OUTPUT = 4,
    ACTION_TYPE_START_CAMERA_RECALL = 5,
    ACTION_TYPE_START_INTERCOM_CALL = 6,
    ACTION_TYPE_START_SIP_CALL = 7,
    ACTION_TYPE_ENABLE_OR_DISABLE_PRIVACY = 8,
    ACTION_TYPE_SEND_DTMF = 9,
    ACTION_TYPE_ACCEPT_INCOMING_CALL_OR_CLOSE_CONVERSATION = 10,
    ACTION_TYPE_REJECT_INCOMING_CALL_OR_CLOSE_CONVERSATION = 11,
    ACTION_TYPE_SEND_MESSAGE = 12,
    ACTION_TYPE_CALL_APT_ID = 13,
    ACTION_TYPE_CALL_APT_IDX = 14,
    ACTION_TYPE_START_SIP_DIRECT_CALL = 15
};

#pragma pack(push, 1)

// Generic view: 2 bytes of TypeId plus 510 parameter bytes make 512.
struct section__action_settings
{
    quint16 TypeId;
    quint8 Params[ACTION_ENTRY_SIZE - 2];
};

// Kinds 1, 8, 10 and 11 carry no parameters.
struct action_params__type_only
{
    quint16 TypeId;
};

// Kinds 2 and 4.
struct action_params__output
{
    quint16 TypeId;
    // Reserved keeps OutputId at offset 4, after 2 + 2 bytes.
    quint16 Reserved;
    quint32 OutputId;
};

// Layout of kind 3: 2 + 2 + 4 + 4 + 128 + 128 + 2 = 270 bytes, as the assertion below checks.
struct action_params__trig_remote_output
{
    quint16 TypeId;
    quint16 RemoteDeviceId;
    quint32 OutputId;
    quint8 RemoteDeviceIp[4];
    char RemoteDeviceDescription[ACTION_TEXT_SIZE];
    char OutputName[ACTION_TEXT_SIZE];
    quint16 RemoteDeviceListenPort;
};

// Layout of kind 5: 2 + 2 + 4 + 128 + 2 = 138 bytes.
struct action_params__start_camera_recall
{
    quint16 TypeId;
    quint16 DoorPanelId;
    quint8 DoorPanelIp[4];
    char DoorPanelDescription[ACTION_TEXT_SIZE];
    quint16 DoorPanelListenPort;
};

// Layout of kind 6, with the same shape and offsets as kind 5.
struct action_params__start_intercom_call
{
    quint16 TypeId;
    quint16 IntercomId;
    quint8 IntercomIp[4];
    char IntercomDescription[ACTION_TEXT_SIZE];
    quint16 IntercomListenPort;
};

struct action_params__start_sip_call
{
    quint16 TypeId;
    char IdToCall[ACTION_TEXT_SIZE];
    char Description[ACTION_TEXT_SIZE];
    quint8 ClientToUseId;
    quint8 EnableVideo;
};

struct action_params__send_dtmf
{
    quint16 TypeId;
    char DtmfString[ACTION_TEXT_SIZE];
    char Description[ACTION_TEXT_SIZE];
};

// Layout of kind 12: 2 + 2 + 128 + 4×1 + 4×2 + 4×4 = 160 bytes. The four switches are stored as
// parallel runs of flags, then ports, then addresses, not as four records.
struct action_params__send_message
{
    quint16 TypeId;
    quint16 Reserved;
    char MessageToSend[ACTION_TEXT_SIZE];
    quint8 TessalyLoggerSw1Enabled;
    quint8 TessalyLoggerSw2Enabled;
    quint8 TessalyLoggerSw3Enabled;
    quint8 TessalyLoggerSw4Enabled;
    quint16 TessalyLoggerSw1ListenPort;
    quint16 TessalyLoggerSw2ListenPort;
    quint16 TessalyLoggerSw3ListenPort;
    quint16 TessalyLoggerSw4ListenPort;
    quint8 TessalyLoggerSw1IpAddress[4];
    quint8 TessalyLoggerSw2IpAddress[4];
    quint8 TessalyLoggerSw3IpAddress[4];
    quint8 TessalyLoggerSw4IpAddress[4];
};

struct action_params__call_apt_id
{
    quint16 TypeId;
    quint16 Reserved;
    char AptId[ACTION_TEXT_SIZE];
};

struct action_params__call_apt_idx
{
    quint16 TypeId;
    quint16 AptIdx;
};

// The pack(1) setting leaves no padding, so the address and port take 6 bytes.
struct action_ip_and_port
{
    quint8 IpAddress[4];
    quint16 Port;
};

// Layout of kind 15: 2 + 6 + 128 + 1 + 1 = 138 bytes.
struct action_params__start_sip_direct_call
{
    quint16 TypeId;
    action_ip_and_port DirectIpAndPortToCall;
    char Description[ACTION_TEXT_SIZE];
    quint8 ClientToUseId;
    quint8 EnableVideo;
};

#pragma pack(pop)

// If one of these fails, a field or the packing has changed and the layouts no longer match the
// stored bytes.
static_assert(sizeof(section__action_settings) == ACTION_ENTRY_SIZE, "action entry size");
static_assert(sizeof(action_params__trig_remote_output) == 270, "kind 3 layout");
static_assert(sizeof(action_params__start_camera_recall) == 138, "kind 5 layout");
static_assert(sizeof(action_params__start_sip_call) == 260, "kind 7 layout");
static_assert(sizeof(action_params__send_dtmf) == 258, "kind 9 layout");
static_assert(sizeof(action_params__send_message) == 160, "kind 12 layout");
static_assert(sizeof(action_params__start_sip_direct_call) == 138, "kind 15 layout");

#endif
