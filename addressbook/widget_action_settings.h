#ifndef WIDGET_ACTION_SETTINGS_H
#define WIDGET_ACTION_SETTINGS_H

#include "ActionSettings_Entry.h"
#include "DeviceLinkInfo.h"
#include "widget_settings_panel.h"

#include <QString>
#include <QVector>

class QueltDevice_FileManager;
class QueltDevices;
class widget_action__accept_incoming_call_close_conversation_settings;
class widget_action__call_apt_id_settings;
class widget_action__call_apt_idx_settings;
class widget_action__disabled_settings;
class widget_action__enable_disable_privacy_settings;
class widget_action__reject_incoming_call_close_conversation_settings;
class widget_action__send_dtmf_settings;
class widget_action__send_message_to_tessaly_logger_settings;
class widget_action__start_camera_recall_settings;
class widget_action__start_intercom_call_settings;
class widget_action__start_sip_call_settings;
class widget_action__start_sip_direct_call_settings;
class widget_action__trig_current_door_panel_relay_settings;
class widget_action__trig_local_relay_settings;
class widget_action__trig_remote_relay_settings;

namespace Ui {
class widget_action_settings;
}

// What a device does on one event in one state: one 512-byte action entry, either the first row of
// an action file (file mode) or 512 bytes of the I/O module's image (image mode). A list of the
// kinds the model offers, and below it the parameter panel of the entry's kind, built when that
// kind is first loaded or chosen.
class widget_action_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    static const int MAX_LIST_ROWS = 50;

    explicit widget_action_settings(QWidget *parent = nullptr);
    ~widget_action_settings() override;

    void ClearActionsList();
    void FillActionsList__StandbyState(const unsigned char *image);
    void FillActionsList__ConversationAndRingingState(const unsigned char *image);
    void SetWidgetParameters(quint16 deviceId, const unsigned char *deviceIp, const QString &fileName,
                             QueltDevices *devices, QueltDevice_FileManager *files);
    void SetWidgetParameters_IoModule(quint16 deviceId, const unsigned char *deviceIp, unsigned char *editedImage,
                                      unsigned char *imageAsRead, quint32 imageSize, quint32 entryAddress,
                                      bool offline, QueltDevices *devices);
    void SetFirmwareSupportFlag(bool supportsDirectCall);
    // The file's entry holds a value its panel refuses (its warning shows there), which marks the
    // file as containing errors. An image entry's refusal is its host's section state.
    bool HoldsRefusedFileEntry() const;

    // The kinds offered to the model in a state, in list order; 0 stands for the SIP group header.
    static QVector<quint16> KindsOffered(quint16 model, bool standby);
    static QString KindText(quint16 kind);

signals:
    void FileChanged(QString fileName);
    void EepromSection__ActionParametersChanged(bool changed, bool valid);

private slots:
    void OnActionParameters_Changed(bool changed, bool valid);
    void OnComboBoxParameter_CurrentIndexChanged(int);

private:
    void FillActionsList(const unsigned char *image, bool standby);
    void HideAllActionWidgets();
    void ResetActionsList();
    void AddActionsList_GroupHeader(const QString &text);
    void AddActionsList_Action(quint16 kind);
    void ConnectList();
    void DisconnectList();
    void SelectRowQuietly(int row);
    int RowOfKind(quint16 kind) const;

    void LoadDeviceLists(quint16 deviceId, const unsigned char *deviceIp);
    void ShowEntry();
    // The kind in the list's words, also one the editor does not know.
    static QString StoredKindText(quint16 kind);
    void SetEntryAvailable(bool available);
    // From a load's start until its file is given, no entry: the editor is disabled, without the
    // missing file's note, and no control reaches the rows of the load before.
    void DetachEntry();
    // The condition's refusal text, empty when the kind may be chosen.
    QString Refusal(quint16 kind) const;
    void WriteDefaultEntry(quint16 kind);
    void LoadPanel(quint16 kind);
    // The kind's panel, built on first use.
    template <class Panel>
    Panel *Built(Panel *&panel);
    // Writes the kind's new entry and shows its panel; the kind is known and not refused.
    void Choose(quint16 kind);
    void MarkKindChange();

    Ui::widget_action_settings *ui;
    bool firmwareSupportsDirectCall = false;
    bool imageMode = false;
    QString fileName;
    quint32 entryAreaSize = 0;
    QueltDevice_FileManager *files = nullptr;

    widget_action__trig_local_relay_settings *localOutputPanel = nullptr;
    widget_action__trig_remote_relay_settings *remoteOutputPanel = nullptr;
    widget_action__disabled_settings *disabledPanel = nullptr;
    widget_action__start_camera_recall_settings *cameraRecallPanel = nullptr;
    widget_action__start_intercom_call_settings *intercomCallPanel = nullptr;
    widget_action__start_sip_call_settings *sipCallPanel = nullptr;
    widget_action__start_sip_direct_call_settings *sipDirectCallPanel = nullptr;
    widget_action__trig_current_door_panel_relay_settings *currentDoorPanelOutputPanel = nullptr;
    widget_action__enable_disable_privacy_settings *privacyPanel = nullptr;
    widget_action__send_dtmf_settings *dtmfPanel = nullptr;
    widget_action__send_message_to_tessaly_logger_settings *messagePanel = nullptr;
    widget_action__accept_incoming_call_close_conversation_settings *acceptCallPanel = nullptr;
    widget_action__reject_incoming_call_close_conversation_settings *rejectCallPanel = nullptr;
    widget_action__call_apt_id_settings *aptIdPanel = nullptr;
    widget_action__call_apt_idx_settings *aptIdxPanel = nullptr;
    // The panels built so far, in the order they were built.
    QList<QWidget *> panels;

    QVector<DeviceLinkInfo> outputDevices;
    QVector<DeviceLinkInfo> doorStations;
    QVector<DeviceLinkInfo> intercoms;

    ActionSettings_Entry edited;
    ActionSettings_Entry stored;
    bool entryAvailable = false;
    quint16 listKinds[MAX_LIST_ROWS] = {};
    quint16 listRows = 0;
    int shownRow = -1;
    bool offline = false;
    QueltDevices *devices = nullptr;
};

#endif
