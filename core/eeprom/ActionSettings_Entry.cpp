/*
 * Views one action record inside a byte buffer owned by the caller, at m_base + m_offset, and
 * reads or rewrites it as one of the action_params__ layouts. Each Get_Params_ method reinterprets
 * the same bytes through As<>, so the caller picks the layout that matches Get_ActionType(). Each
 * Set_Action_ method builds a zero-filled section__action_settings on the stack, fills in the type
 * and its fields, and copies the whole record over the entry with one Store(), so no field of the
 * previous action survives. Init sets the buffer and offset that every other call relies on.
 */
#include "ActionSettings_Entry.h"

#include "genlib_codepage.h"

#include <cstddef>
#include <cstring>

// The buffer stays owned by the caller and must outlive this entry; the offset is counted in bytes
// from base.
void ActionSettings_Entry::Init(quint32 offset, quint32 size, unsigned char *base)
{
    m_offset = offset;
    m_size = size;
    m_base = base;
}

unsigned char *ActionSettings_Entry::Get_EntryPointer() const
{
    // Recomputed on each call, so a later Init redirects every following read and write.
    return m_base + m_offset;
}

quint16 ActionSettings_Entry::Get_ActionType() const
{
    // The type is read through the type-only view; each Set_Action_ method writes TypeId through
    // its own layout, so all these layouts must keep TypeId at the same position.
    return As<action_params__type_only>()->TypeId;
}

// Several getters share a view: disabled, privacy, accept and reject all use the type-only layout,
// while the local and current door panel outputs share action_params__output.
action_params__type_only *ActionSettings_Entry::Get_Params_Disabled() const { return As<action_params__type_only>(); }
action_params__output *ActionSettings_Entry::Get_Params_TrigLocalOutput() const { return As<action_params__output>(); }
action_params__trig_remote_output *ActionSettings_Entry::Get_Params_TrigRemoteOutput() const
{
    return As<action_params__trig_remote_output>();
}
action_params__output *ActionSettings_Entry::Get_Params_TrigCurrentDoorPanelOutput() const
{
    return As<action_params__output>();
}
action_params__start_camera_recall *ActionSettings_Entry::Get_Params_StartCameraRecall() const
{
    return As<action_params__start_camera_recall>();
}
action_params__start_intercom_call *ActionSettings_Entry::Get_Params_StartIntercomCall() const
{
    return As<action_params__start_intercom_call>();
}
action_params__start_sip_call *ActionSettings_Entry::Get_Params_StartSipCall() const
{
    return As<action_params__start_sip_call>();
}
action_params__start_sip_direct_call *ActionSettings_Entry::Get_Params_StartSipDirectCall() const
{
    return As<action_params__start_sip_direct_call>();
}
action_params__type_only *ActionSettings_Entry::Get_Params_EnableOrDisablePrivacy() const
{
    return As<action_params__type_only>();
}
action_params__send_dtmf *ActionSettings_Entry::Get_Params_SendDtmf() const { return As<action_params__send_dtmf>(); }
action_params__send_message *ActionSettings_Entry::Get_Params_SendMessage() const
{
    return As<action_params__send_message>();
}
action_params__type_only *ActionSettings_Entry::Get_Params_AcceptIncomingCallOrCloseConversation() const
{
    return As<action_params__type_only>();
}
action_params__type_only *ActionSettings_Entry::Get_Params_RejectIncomingCallOrCloseConversation() const
{
    return As<action_params__type_only>();
}
action_params__call_apt_id *ActionSettings_Entry::Get_Params_CallAptId() const { return As<action_params__call_apt_id>(); }
action_params__call_apt_idx *ActionSettings_Entry::Get_Params_CallAptIdx() const
{
    return As<action_params__call_apt_idx>();
}

void ActionSettings_Entry::Copy_From(const unsigned char *source)
{
    // memmove is used, so the source may lie in the same buffer and overlap this entry; exactly
    // ACTION_ENTRY_SIZE bytes are copied.
    std::memmove(Get_EntryPointer(), source, ACTION_ENTRY_SIZE);
}

void ActionSettings_Entry::Store(const section__action_settings &entry)
{
    // Overwrites the entry with the whole record in one copy; the Set_Action_ methods build the
    // record completely before calling this.
    std::memcpy(Get_EntryPointer(), &entry, sizeof(entry));
}

// Local 8-bit bytes, cut to maxChars characters, then the terminating zero; the rest of the
// field stays zero.
void ActionSettings_Entry::WriteText(char (&field)[ACTION_TEXT_SIZE], const QString &text, int maxChars)
{
    // Characters are cut before encoding and bytes after, so with maxChars 5 the text "Front door"
    // is stored as "Front", and no text ever takes more than ACTION_TEXT_SIZE - 1 bytes.
    const QByteArray bytes = GENLIB__TextToCodePage(text.left(maxChars)).left(ACTION_TEXT_SIZE - 1);
    std::memcpy(field, bytes.constData(), std::size_t(bytes.size()));
    // bytes.size() is at most ACTION_TEXT_SIZE - 1, so the terminating zero always lands inside
    // the field.
    field[bytes.size()] = '\0';
}

void ActionSettings_Entry::WriteIp(quint8 (&field)[4], const unsigned char *ip)
{
    // Copies the four address bytes in the order given, with no byte-order change.
    std::memcpy(field, ip, 4);
}

// Logger n (0 to 3) of a send-message entry; a disabled logger keeps enabled 0, port 0 and 0.0.0.0.
void ActionSettings_Entry::WriteLogger(section__action_settings &entry, int logger, bool enabled, quint16 port,
                                       const unsigned char *ip)
{
    if (!enabled)
        return;
    auto *bytes = reinterpret_cast<unsigned char *>(&entry);
    const quint8 one = 1;
    // Each logger's fields are reached by offset from logger 1's field: flags are 1 byte apart,
    // ports 2 and addresses 4, so index 2 writes its port at TessalyLoggerSw1ListenPort + 4; the
    // four fields of each kind must lie back to back. memcpy writes the port in host byte order
    // without needing an aligned target.
    std::memcpy(bytes + offsetof(action_params__send_message, TessalyLoggerSw1Enabled) + logger, &one, 1);
    std::memcpy(bytes + offsetof(action_params__send_message, TessalyLoggerSw1ListenPort) + 2 * logger, &port, 2);
    std::memcpy(bytes + offsetof(action_params__send_message, TessalyLoggerSw1IpAddress) + 4 * logger, ip, 4);
}

void ActionSettings_Entry::Set_Action_TypeOnly(quint16 type)
{
    // Zero-filled, so every byte after TypeId reads 0 for the actions that carry only a type.
    section__action_settings entry = {};
    entry.TypeId = type;
    Store(entry);
}

void ActionSettings_Entry::Set_Action_Disabled()
{
    Set_Action_TypeOnly(ACTION_TYPE_DISABLED);
}

void ActionSettings_Entry::Set_Action_TrigLocalOutput(quint32 outputId)
{
    section__action_settings entry = {};
    // The generic record is filled through the typed layout and then stored whole, so every typed
    // layout must fit within section__action_settings.
    auto *params = reinterpret_cast<action_params__output *>(&entry);
    params->TypeId = ACTION_TYPE_TRIG_LOCAL_OUTPUT;
    params->OutputId = outputId;
    Store(entry);
}

void ActionSettings_Entry::Set_Action_TrigRemoteOutput(quint16 deviceId, const unsigned char *ip,
                                                       const QString &deviceDescription,
                                                       const QString &outputName, quint32 outputId)
{
    section__action_settings entry = {};
    auto *params = reinterpret_cast<action_params__trig_remote_output *>(&entry);
    params->TypeId = ACTION_TYPE_TRIG_REMOTE_OUTPUT;
    params->RemoteDeviceId = deviceId;
    params->OutputId = outputId;
    WriteIp(params->RemoteDeviceIp, ip);
    // Description and output name use WriteText's default character limit, unlike the call texts
    // below, which are cut at CALL_TEXT_MAX_CHARS.
    WriteText(params->RemoteDeviceDescription, deviceDescription);
    WriteText(params->OutputName, outputName);
    // Every action aimed at another device gets the fixed ACTION_DEVICE_LISTEN_PORT; no caller
    // chooses it.
    params->RemoteDeviceListenPort = ACTION_DEVICE_LISTEN_PORT;
    Store(entry);
}

void ActionSettings_Entry::Set_Action_TrigCurrentDoorPanelOutput(quint32 outputId)
{
    section__action_settings entry = {};
    auto *params = reinterpret_cast<action_params__output *>(&entry);
    // Same layout as the local output action; only the type tells the two apart.
    params->TypeId = ACTION_TYPE_TRIG_CURRENT_DOOR_PANEL_OUTPUT;
    params->OutputId = outputId;
    Store(entry);
}

void ActionSettings_Entry::Set_Action_StartCameraRecall(quint16 doorPanelId, const unsigned char *ip,
                                                        const QString &description)
{
    section__action_settings entry = {};
    auto *params = reinterpret_cast<action_params__start_camera_recall *>(&entry);
    params->TypeId = ACTION_TYPE_START_CAMERA_RECALL;
    params->DoorPanelId = doorPanelId;
    WriteIp(params->DoorPanelIp, ip);
    WriteText(params->DoorPanelDescription, description);
    params->DoorPanelListenPort = ACTION_DEVICE_LISTEN_PORT;
    Store(entry);
}

void ActionSettings_Entry::Set_Action_StartIntercomCall(quint16 intercomId, const unsigned char *ip,
                                                        const QString &description)
{
    section__action_settings entry = {};
    auto *params = reinterpret_cast<action_params__start_intercom_call *>(&entry);
    params->TypeId = ACTION_TYPE_START_INTERCOM_CALL;
    params->IntercomId = intercomId;
    WriteIp(params->IntercomIp, ip);
    WriteText(params->IntercomDescription, description);
    params->IntercomListenPort = ACTION_DEVICE_LISTEN_PORT;
    Store(entry);
}

void ActionSettings_Entry::Set_Action_StartSipCall(const QString &idToCall, const QString &description,
                                                   bool enableVideo)
{
    section__action_settings entry = {};
    auto *params = reinterpret_cast<action_params__start_sip_call *>(&entry);
    params->TypeId = ACTION_TYPE_START_SIP_CALL;
    WriteText(params->IdToCall, idToCall, CALL_TEXT_MAX_CHARS);
    WriteText(params->Description, description, CALL_TEXT_MAX_CHARS);
    // Both SIP call actions fix the client at 1.
    params->ClientToUseId = 1;
    // Stored as 0 or 1 and never as any other value.
    params->EnableVideo = enableVideo ? 1 : 0;
    Store(entry);
}

void ActionSettings_Entry::Set_Action_EnableOrDisablePrivacy(quint8 unused)
{
    Q_UNUSED(unused);
    Set_Action_TypeOnly(ACTION_TYPE_ENABLE_OR_DISABLE_PRIVACY);
}

void ActionSettings_Entry::Set_Action_SendDtmf(const QString &dtmfString, const QString &description)
{
    section__action_settings entry = {};
    auto *params = reinterpret_cast<action_params__send_dtmf *>(&entry);
    params->TypeId = ACTION_TYPE_SEND_DTMF;
    WriteText(params->DtmfString, dtmfString, CALL_TEXT_MAX_CHARS);
    WriteText(params->Description, description, CALL_TEXT_MAX_CHARS);
    Store(entry);
}

void ActionSettings_Entry::Set_Action_SendMessage(const QString &message,
                                                  bool logger1Enabled, quint16 logger1Port, const unsigned char *logger1Ip,
                                                  bool logger2Enabled, quint16 logger2Port, const unsigned char *logger2Ip,
                                                  bool logger3Enabled, quint16 logger3Port, const unsigned char *logger3Ip,
                                                  bool logger4Enabled, quint16 logger4Port, const unsigned char *logger4Ip)
{
    section__action_settings entry = {};
    auto *params = reinterpret_cast<action_params__send_message *>(&entry);
    params->TypeId = ACTION_TYPE_SEND_MESSAGE;
    WriteText(params->MessageToSend, message);
    // Logger indexes 0 to 3 stand for the caller's loggers 1 to 4.
    WriteLogger(entry, 0, logger1Enabled, logger1Port, logger1Ip);
    WriteLogger(entry, 1, logger2Enabled, logger2Port, logger2Ip);
    WriteLogger(entry, 2, logger3Enabled, logger3Port, logger3Ip);
    WriteLogger(entry, 3, logger4Enabled, logger4Port, logger4Ip);
    Store(entry);
}

void ActionSettings_Entry::Set_Action_AcceptIncomingCallOrCloseConversation()
{
    Set_Action_TypeOnly(ACTION_TYPE_ACCEPT_INCOMING_CALL_OR_CLOSE_CONVERSATION);
}

void ActionSettings_Entry::Set_Action_RejectIncomingCallOrCloseConversation()
{
    Set_Action_TypeOnly(ACTION_TYPE_REJECT_INCOMING_CALL_OR_CLOSE_CONVERSATION);
}

void ActionSettings_Entry::Set_Action_CallAptId(const QString &aptId)
{
    section__action_settings entry = {};
    auto *params = reinterpret_cast<action_params__call_apt_id *>(&entry);
    params->TypeId = ACTION_TYPE_CALL_APT_ID;
    WriteText(params->AptId, aptId);
    Store(entry);
}

void ActionSettings_Entry::Set_Action_CallAptIdx(quint16 aptIdx)
{
    section__action_settings entry = {};
    auto *params = reinterpret_cast<action_params__call_apt_idx *>(&entry);
    params->TypeId = ACTION_TYPE_CALL_APT_IDX;
    // The apartment is given here as a number, while Set_Action_CallAptId stores it as text.
    params->AptIdx = aptIdx;
    Store(entry);
}

void ActionSettings_Entry::Set_Action_StartSipDirectCall(const unsigned char *ip, quint16 port,
                                                         const QString &description, bool enableVideo)
{
    section__action_settings entry = {};
    auto *params = reinterpret_cast<action_params__start_sip_direct_call *>(&entry);
    params->TypeId = ACTION_TYPE_START_SIP_DIRECT_CALL;
    // The direct target's address and port go into the nested DirectIpAndPortToCall, and the port
    // is stored as given, in host byte order.
    WriteIp(params->DirectIpAndPortToCall.IpAddress, ip);
    params->DirectIpAndPortToCall.Port = port;
    WriteText(params->Description, description, CALL_TEXT_MAX_CHARS);
    params->ClientToUseId = 1;
    params->EnableVideo = enableVideo ? 1 : 0;
    Store(entry);
}
