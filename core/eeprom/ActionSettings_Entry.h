/*
 * Declares a view over one event-action entry in a caller's buffer, bound by Init to a buffer
 * base, an entry offset and a size. The Get_Params_ methods hand back the entry as one of the
 * action_params structures. The private As template reinterprets the entry pointer as any such
 * structure, so the structure overlays the buffer bytes and writes through it change the buffer.
 * Each Set_Action_ method encodes one action kind. Private helpers fill the text, four-byte IP and
 * logger fields of a section__action_settings value, and Store takes such a value.
 */
#ifndef ACTIONSETTINGS_ENTRY_H
#define ACTIONSETTINGS_ENTRY_H

#include "section__action_settings.h"

#include <QString>

// A view of one event-action entry inside a caller's buffer; the entry begins at base + offset.
// The view owns nothing; the buffer must outlive it.
class ActionSettings_Entry
{
public:
    // Leaves m_base null and the offset and size zero, so no buffer is bound until Init runs.
    ActionSettings_Entry() = default;

    void Init(quint32 offset, quint32 size, unsigned char *base);
    unsigned char *Get_EntryPointer() const;
    quint16 Get_ActionType() const;

    action_params__type_only *Get_Params_Disabled() const;
    action_params__output *Get_Params_TrigLocalOutput() const;
    action_params__trig_remote_output *Get_Params_TrigRemoteOutput() const;
    action_params__output *Get_Params_TrigCurrentDoorPanelOutput() const;
    action_params__start_camera_recall *Get_Params_StartCameraRecall() const;
    action_params__start_intercom_call *Get_Params_StartIntercomCall() const;
    action_params__start_sip_call *Get_Params_StartSipCall() const;
    action_params__start_sip_direct_call *Get_Params_StartSipDirectCall() const;
    action_params__type_only *Get_Params_EnableOrDisablePrivacy() const;
    action_params__send_dtmf *Get_Params_SendDtmf() const;
    action_params__send_message *Get_Params_SendMessage() const;
    action_params__type_only *Get_Params_AcceptIncomingCallOrCloseConversation() const;
    action_params__type_only *Get_Params_RejectIncomingCallOrCloseConversation() const;
    action_params__call_apt_id *Get_Params_CallAptId() const;
    action_params__call_apt_idx *Get_Params_CallAptIdx() const;

    void Copy_From(const unsigned char *source);

    // Each encoder rewrites the whole entry: all bytes zero, then the kind and its parameters.
    void Set_Action_TypeOnly(quint16 type);
    void Set_Action_Disabled();
    void Set_Action_TrigLocalOutput(quint32 outputId);
    void Set_Action_TrigRemoteOutput(quint16 deviceId, const unsigned char *ip, const QString &deviceDescription,
                                     const QString &outputName, quint32 outputId);
    void Set_Action_TrigCurrentDoorPanelOutput(quint32 outputId);
    void Set_Action_StartCameraRecall(quint16 doorPanelId, const unsigned char *ip, const QString &description);
    void Set_Action_StartIntercomCall(quint16 intercomId, const unsigned char *ip, const QString &description);
    void Set_Action_StartSipCall(const QString &idToCall, const QString &description, bool enableVideo);
    void Set_Action_EnableOrDisablePrivacy(quint8 unused);
    void Set_Action_SendDtmf(const QString &dtmfString, const QString &description);
    void Set_Action_SendMessage(const QString &message,
                                bool logger1Enabled, quint16 logger1Port, const unsigned char *logger1Ip,
                                bool logger2Enabled, quint16 logger2Port, const unsigned char *logger2Ip,
                                bool logger3Enabled, quint16 logger3Port, const unsigned char *logger3Ip,
                                bool logger4Enabled, quint16 logger4Port, const unsigned char *logger4Ip);
    void Set_Action_AcceptIncomingCallOrCloseConversation();
    void Set_Action_RejectIncomingCallOrCloseConversation();
    void Set_Action_CallAptId(const QString &aptId);
    void Set_Action_CallAptIdx(quint16 aptIdx);
    void Set_Action_StartSipDirectCall(const unsigned char *ip, quint16 port, const QString &description,
                                       bool enableVideo);

private:
    // Texts of the kinds that the device shows in a call are cut to this many characters.
    static const int CALL_TEXT_MAX_CHARS = 126;

    // Does no copy and no size or alignment check. The entry must span at least sizeof(Params)
    // bytes at an address the structure may occupy, and the returned pointer is usable only while
    // the buffer lives.
    template <typename Params>
    Params *As() const { return reinterpret_cast<Params *>(Get_EntryPointer()); }

    // Only a char array of exactly ACTION_TEXT_SIZE elements binds to the field reference. The
    // default limit, ACTION_TEXT_SIZE - 1, is one less than the field, and a caller may pass a
    // lower one such as CALL_TEXT_MAX_CHARS.
    static void WriteText(char (&field)[ACTION_TEXT_SIZE], const QString &text, int maxChars = ACTION_TEXT_SIZE - 1);
    // The field reference fixes the target at four bytes; the source is a bare pointer that
    // carries no length.
    static void WriteIp(quint8 (&field)[4], const unsigned char *ip);
    static void WriteLogger(section__action_settings &entry, int logger, bool enabled, quint16 port,
                            const unsigned char *ip);
    void Store(const section__action_settings &entry);

    unsigned char *m_base = nullptr;
    quint32 m_offset = 0;
    quint32 m_size = 0;
};

#endif
