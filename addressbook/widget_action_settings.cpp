/*
 * Edits one action entry through a list of action kinds and one parameter panel per kind.
 * FillActionsList reads the device model from an image and fills the list with the kinds that
 * model offers in standby or in conversation, under group headers. SetWidgetParameters (file rows)
 * or SetWidgetParameters_IoModule (image bytes) then binds two entry views, edited and stored,
 * loads the device lists and shows the entry. The list must be filled first, because ShowEntry
 * looks up the entry's kind among the listed rows. Choosing a row writes a default entry of that
 * kind into edited and loads that kind's panel. Panel changes come back through
 * OnActionParameters_Changed.
 */
#include "widget_action_settings.h"

#include "FocusChainPlacement.h"
#include "WidgetStyleSheet.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "ui_widget_action_settings.h"
#include "widget_action__accept_incoming_call_close_conversation_settings.h"
#include "widget_action__call_apt_id_settings.h"
#include "widget_action__call_apt_idx_settings.h"
#include "widget_action__disabled_settings.h"
#include "widget_action__enable_disable_privacy_settings.h"
#include "widget_action__reject_incoming_call_close_conversation_settings.h"
#include "widget_action__send_dtmf_settings.h"
#include "widget_action__send_message_to_tessaly_logger_settings.h"
#include "widget_action__start_camera_recall_settings.h"
#include "widget_action__start_intercom_call_settings.h"
#include "widget_action__start_sip_call_settings.h"
#include "widget_action__start_sip_direct_call_settings.h"
#include "widget_action__trig_current_door_panel_relay_settings.h"
#include "widget_action__trig_local_relay_settings.h"
#include "widget_action__trig_remote_relay_settings.h"

#include <QColor>
#include <QDebug>
#include <QStandardItemModel>

namespace {

// Marks, inside the kind lists of KindsOffered, the place of the SIP group header; it is not a
// kind, and the header's row records the same 0 in listKinds.
const quint16 SIP_GROUP = 0;
// Byte offset in the image of the two-byte model number, which FillActionsList reads high byte
// first.
const quint32 IMAGE_MODEL_ADDRESS = 0x20;
// Port written into a new Send Message entry by WriteDefaultEntry.
const quint16 NEW_LOGGER_PORT = 50010;
// Index written into a new Call Apt. (index) entry by WriteDefaultEntry.
const quint16 NEW_CALL_BUTTON_INDEX = 40;
// Indexed by kind minus one in KindText, so the order must follow the kind numbering from
// ACTION_TYPE_DISABLED to ACTION_TYPE_START_SIP_DIRECT_CALL; the two "Call Apt." texts give two
// kinds the same list text.
const char *const KIND_TEXTS[] = {
    QT_TRANSLATE_NOOP("widget_action_settings", "Disabled"),
    QT_TRANSLATE_NOOP("widget_action_settings", "Trig Local Output"),
    QT_TRANSLATE_NOOP("widget_action_settings", "Trig Remote Output"),
    QT_TRANSLATE_NOOP("widget_action_settings", "Trig Current Door Panel Output"),
    QT_TRANSLATE_NOOP("widget_action_settings", "Start Camera Recall"),
    QT_TRANSLATE_NOOP("widget_action_settings", "Start Call To Intercom"),
    QT_TRANSLATE_NOOP("widget_action_settings", "Start SIP (Voip) Call"),
    QT_TRANSLATE_NOOP("widget_action_settings", "Enable/Disable Privacy Mode"),
    QT_TRANSLATE_NOOP("widget_action_settings", "Send DTMF"),
    QT_TRANSLATE_NOOP("widget_action_settings", "Accept Call / Close Conversation"),
    QT_TRANSLATE_NOOP("widget_action_settings", "Reject Call / Close Conversation"),
    QT_TRANSLATE_NOOP("widget_action_settings", "Message"),
    QT_TRANSLATE_NOOP("widget_action_settings", "Call Apt."),
    QT_TRANSLATE_NOOP("widget_action_settings", "Call Apt."),
    QT_TRANSLATE_NOOP("widget_action_settings", "Start SIP (Voip) Direct IP Call"),
};

// The kind range that has a text and a panel; 0, the value of group header rows, falls outside it.
bool IsKnownKind(quint16 kind)
{
    return kind >= ACTION_TYPE_DISABLED && kind <= ACTION_TYPE_START_SIP_DIRECT_CALL;
}

} // namespace

// Signals from the list are connected only at the end, so building the form and hiding the warning
// never runs the selection slot.
widget_action_settings::widget_action_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_action_settings)
{
    ui->setupUi(this);
    FinishForm();
    ui->lblActionFile__Warnings->hide();
    // Image mode replaces this value with the offlineMode passed to SetWidgetParameters_IoModule.
    offline = IsOfflineMode();

    // The kind list lies above the panels.
    ui->cmbAction->setParent(this);
    // Shown and raised after being moved onto the editor itself, so panels placed later in the
    // settings area do not cover it.
    ui->cmbAction->show();
    ui->cmbAction->raise();
    ConnectList();
}

// Only the generated form is deleted here; the panels are Qt children of widgets of this form and
// go with them.
widget_action_settings::~widget_action_settings()
{
    delete ui;
}

// Linear lookup by model in a fixed table; a model not in the table gives an empty vector, and
// FillActionsList then leaves the list with no rows at all. Example: model 20 in standby gives 1,
// 2, 3, 12, which become the common header followed by four actions.
QVector<quint16> widget_action_settings::KindsOffered(quint16 model, bool standby)
{
    struct ModelKinds
    {
        quint16 model;
        QVector<quint16> standby;
        QVector<quint16> conversation;
    };
    static const ModelKinds table[] = {
        {16, {1, 2, 3, 14, 12}, {1, 2, 3, 12}},
        {17, {1, 2, 3, 5, 6, 8, 12, SIP_GROUP, 7, 15}, {1, 2, 3, 4, 11, 12, SIP_GROUP, 9}},
        {18, {1, 2, 3, 13, 12}, {1, 2, 3, 12}},
        {19, {1, 2, 3, 5, 6, 8, 12, SIP_GROUP, 7, 15}, {1, 2, 3, 4, 10, 11, 12, SIP_GROUP, 9}},
        {20, {1, 2, 3, 12}, {1, 2, 3, 12}},
        {21, {1, 2, 3, 5, 6, 8, 12, SIP_GROUP, 7, 15}, {1, 2, 3, 4, 10, 11, 12, SIP_GROUP, 9}},
        {22, {1, 3, 5, 6, 8, 12, SIP_GROUP, 7, 15}, {1, 3, 4, 11, 12, SIP_GROUP, 9}},
        {24, {1, 2, 3, 5, 6, 8, 12}, {1, 2, 3, 4, 10, 11, 12}},
        {25, {1, 2, 3, 14, 12}, {1, 2, 3, 12}},
        {26, {1, 2, 3, 13, 12}, {}},
        {27, {1, 2, 3, 8}, {1, 2, 3, 10, 11}},
        {28, {1, 2, 3, 14, 12}, {1, 2, 3, 12}},
    };
    // The first entry with the model wins.
    for (const ModelKinds &entry : table)
        if (entry.model == model)
            return standby ? entry.standby : entry.conversation;
    return {};
}

QString widget_action_settings::KindText(quint16 kind)
{
    // Example: kind 1 reads KIND_TEXTS[0]; a kind outside the known range gives an empty string
    // rather than reading past the table.
    return IsKnownKind(kind) ? tr(KIND_TEXTS[kind - 1]) : QString();
}

void widget_action_settings::ConnectList()
{
    // UniqueConnection keeps the slot from being connected twice, since ConnectList runs after
    // every DisconnectList and also in the constructor.
    connect(ui->cmbAction, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComboBoxParameter_CurrentIndexChanged(int)),
            Qt::UniqueConnection);
}

void widget_action_settings::DisconnectList()
{
    disconnect(ui->cmbAction, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComboBoxParameter_CurrentIndexChanged(int)));
}

// Moves the selection without running the slot, so the entry and shown panel stay untouched; used
// to put the list back after a refusal.
void widget_action_settings::SelectRowQuietly(int row)
{
    DisconnectList();
    ui->cmbAction->setCurrentIndex(row);
    ConnectList();
}

// Scans only the rows added since the last reset and returns the first row holding the kind, or
// -1.
int widget_action_settings::RowOfKind(quint16 kind) const
{
    // Group headers hold 0, which is no kind.
    if (!IsKnownKind(kind))
        return -1;
    for (int row = 0; row < listRows; ++row)
        if (listKinds[row] == kind)
            return row;
    return -1;
}

// Only built panels are in panels, so kinds never loaded have nothing to hide.
void widget_action_settings::HideAllActionWidgets()
{
    for (QWidget *panel : qAsConst(panels))
        panel->hide();
}

// Empties the visible list with the slot disconnected, then drops the entry so no control still
// edits the rows of the previous load.
void widget_action_settings::ClearActionsList()
{
    DisconnectList();
    ui->cmbAction->clear();
    ConnectList();
    DetachEntry();
}

// Both views are replaced by default entries, so no panel or slot reaches the previous buffers.
void widget_action_settings::DetachEntry()
{
    edited = ActionSettings_Entry();
    stored = ActionSettings_Entry();
    entryAreaSize = 0;
    SetEntryAvailable(false);
    // The file is on its way, not missing.
    ui->lblActionFile__Warnings->hide();
}

// Clears the list and the row count together, keeping listKinds parallel to the list's rows;
// FillActionsList starts with it.
void widget_action_settings::ResetActionsList()
{
    DisconnectList();
    ui->cmbAction->clear();
    ConnectList();
    listRows = 0;
}

// A header beyond MAX_LIST_ROWS is dropped silently, unlike an action.
void widget_action_settings::AddActionsList_GroupHeader(const QString &text)
{
    if (listRows >= MAX_LIST_ROWS)
        return;
    DisconnectList();
    ui->cmbAction->addItem(text);
    ConnectList();
    const int row = ui->cmbAction->count() - 1;
    // Headers are made unselectable and coloured only when the list's model is a
    // QStandardItemModel, which is the combo box's default model.
    if (auto *model = qobject_cast<QStandardItemModel *>(ui->cmbAction->model())) {
        QStandardItem *item = model->item(row);
        item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        item->setTextAlignment(Qt::AlignCenter);
        item->setForeground(QColor(0, 94, 184));
        item->setBackground(QColor(209, 211, 211));
    }
    // Headers record 0 so RowOfKind and the selection slot never take them for a kind.
    listKinds[listRows++] = 0;
}

void widget_action_settings::AddActionsList_Action(quint16 kind)
{
    // Actions stop at one row earlier than headers: with 49 rows already listed the next action is
    // refused with a message instead of being added.
    if (listRows > MAX_LIST_ROWS - 2) {
        ShowMessageBox(tr("ERROR NO OTHER ACTIONS AVAILABLE"), 3);
        return;
    }
    DisconnectList();
    ui->cmbAction->addItem(KindText(kind));
    listKinds[listRows++] = kind;
    ConnectList();
}

// Precondition: image holds at least IMAGE_MODEL_ADDRESS + 2 bytes. The model is read big-endian,
// e.g. bytes 0x00 and 0x11 give 17. The common header always comes first; each SIP_GROUP in the
// kind list becomes the second header at that point.
void widget_action_settings::FillActionsList(const unsigned char *image, bool standby)
{
    const quint16 model = quint16((image[IMAGE_MODEL_ADDRESS] << 8) | image[IMAGE_MODEL_ADDRESS + 1]);
    ResetActionsList();
    const QVector<quint16> kinds = KindsOffered(model, standby);
    // An unknown model, or a state the model offers nothing in, leaves the list empty and without
    // headers.
    if (kinds.isEmpty())
        return;
    AddActionsList_GroupHeader(tr("COMMON (QUELT)"));
    for (quint16 kind : kinds) {
        if (kind == SIP_GROUP)
            AddActionsList_GroupHeader(tr("THIRD PARTY (SIP)"));
        else
            AddActionsList_Action(kind);
    }
}

void widget_action_settings::FillActionsList__StandbyState(const unsigned char *image)
{
    FillActionsList(image, true);
}

void widget_action_settings::FillActionsList__ConversationAndRingingState(const unsigned char *image)
{
    FillActionsList(image, false);
}

// Read by Refusal for the SIP direct call kind; it does not change the list.
void widget_action_settings::SetFirmwareSupportFlag(bool supportsDirectCall)
{
    firmwareSupportsDirectCall = supportsDirectCall;
}

// The lists are cleared before the registry check, so without a registry all three stay empty and
// Refusal turns away remote output, camera recall and intercom call.
void widget_action_settings::LoadDeviceLists(quint16 deviceId, const unsigned char *deviceIp)
{
    outputDevices.clear();
    doorStations.clear();
    intercoms.clear();
    if (!devices)
        return;
    outputDevices = devices->GetListOfDoorPanelAndIoModuleOutputs(deviceId, deviceIp, offline);
    doorStations = devices->GetListOfDoorPanelRelays(deviceId, deviceIp, offline);
    intercoms = devices->GetListOfIntercoms(deviceId, deviceIp, offline);
}

// Only file mode with a bound entry counts; image mode always answers false here.
bool widget_action_settings::HoldsRefusedFileEntry() const
{
    return entryAvailable && !imageMode && files && files->Is_FileLocal_ContainingErrors(fileName);
}

// Disables the whole editor, list included, while no entry is bound, and shows the note with the
// current file name.
void widget_action_settings::SetEntryAvailable(bool available)
{
    entryAvailable = available;
    setEnabled(available);
    ui->lblActionFile__Warnings->setVisible(!available);
    if (!available) {
        ui->lblActionFile__Warnings->setText(tr("Action file not available: %1").arg(fileName));
        HideAllActionWidgets();
    }
}

// File mode: the file's local rows become the edited view and its remote rows the stored view, and
// the change marks compare the two.
void widget_action_settings::SetWidgetParameters(quint16 deviceId, const unsigned char *deviceIp,
                                                 const QString &actionFileName, QueltDevices *registry,
                                                 QueltDevice_FileManager *deviceFiles)
{
    imageMode = false;
    devices = registry;
    fileName = actionFileName;
    files = deviceFiles;
    unsigned char *localRows = nullptr;
    unsigned char *remoteRows = nullptr;
    quint32 rowAreaLength = 0;
    // A missing file, or one without a whole entry, leaves nothing to show or write.
    if (!files || files->Get_FileTable(fileName, true, true, &localRows, &remoteRows, &rowAreaLength) != 0
        || rowAreaLength < quint32(ACTION_ENTRY_SIZE)) {
        SetEntryAvailable(false);
        return;
    }
    // The row pointer is the base: an address does not fit the view's 32-bit offset.
    edited.Init(0, rowAreaLength, localRows);
    stored.Init(0, rowAreaLength, remoteRows);
    // fileName and files are set before SetEntryAvailable so its note names this file; ShowEntry
    // comes last because LoadPanel hands the device lists to some panels.
    entryAreaSize = rowAreaLength;
    SetEntryAvailable(true);
    LoadDeviceLists(deviceId, deviceIp);
    ShowEntry();
}

// Image mode: both views point at the same address inside two images, the one being edited and the
// one as read.
void widget_action_settings::SetWidgetParameters_IoModule(quint16 deviceId, const unsigned char *deviceIp,
                                                          unsigned char *editedImage, unsigned char *imageAsRead,
                                                          quint32 imageSize, quint32 entryAddress, bool offlineMode,
                                                          QueltDevices *registry)
{
    imageMode = true;
    entryAreaSize = ACTION_ENTRY_SIZE;
    offline = offlineMode;
    devices = registry;
    // The end of the entry is summed in 64 bits, so an entryAddress near the 32-bit limit cannot
    // wrap around and pass the size check.
    if (!editedImage || !imageAsRead || quint64(entryAddress) + ACTION_ENTRY_SIZE > imageSize) {
        SetEntryAvailable(false);
        return;
    }
    edited.Init(entryAddress, ACTION_ENTRY_SIZE, editedImage);
    stored.Init(entryAddress, ACTION_ENTRY_SIZE, imageAsRead);
    SetEntryAvailable(true);
    LoadDeviceLists(deviceId, deviceIp);
    ShowEntry();
}

// Shows the entry's own kind without writing to it, unlike Choose, which replaces the entry.
void widget_action_settings::ShowEntry()
{
    // The list's style sheet is applied empty before the new entry is shown.
    WidgetStyleSheet::Apply(ui->cmbAction, QString());
    HideAllActionWidgets();
    // A kind the list lacks leaves it without a selection, naming the kind; an entry of a kind
    // the editor does not know keeps every byte until another kind is chosen.
    const quint16 kind = edited.Get_ActionType();
    const int row = RowOfKind(kind);
    DisconnectList();
    // When the kind has no row the list gets NoItem plus the kind's text, so the stored kind is
    // still shown.
    SelectStored(ui->cmbAction, row < 0 ? NoItem : uint32_t(row), StoredKindText(kind));
    ConnectList();
    // Remembered as the row to return to if a later choice is refused.
    shownRow = ui->cmbAction->currentIndex();
    if (IsKnownKind(kind))
        LoadPanel(kind);
    else
        OnActionParameters_Changed(false, true);
}

// Example: kind 99 gives "Unknown Action (99)"; a known kind gives its list text.
QString widget_action_settings::StoredKindText(quint16 kind)
{
    return IsKnownKind(kind) ? KindText(kind) : tr("Unknown Action (%1)").arg(kind);
}

// The three device kinds are refused on an empty device list because WriteDefaultEntry takes the
// first device of that list, so Choose is never reached for them with nothing to take.
QString widget_action_settings::Refusal(quint16 kind) const
{
    switch (kind) {
    case ACTION_TYPE_TRIG_REMOTE_OUTPUT:
        return outputDevices.isEmpty() ? tr("No devices with onboard relays available") : QString();
    case ACTION_TYPE_START_CAMERA_RECALL:
        return doorStations.isEmpty() ? tr("No door stations available") : QString();
    case ACTION_TYPE_START_INTERCOM_CALL:
        return intercoms.isEmpty() ? tr("No intercoms available") : QString();
    case ACTION_TYPE_START_SIP_DIRECT_CALL:
        return firmwareSupportsDirectCall ? QString()
                                          : tr("The device current firmware version does not support this feature, "
                                               "please update to the latest firmware");
    default:
        return QString();
    }
}

// Rewrites the whole edited entry as a new entry of the kind; stored is left alone, so
// MarkKindChange can compare the two kinds.
void widget_action_settings::WriteDefaultEntry(quint16 kind)
{
    static const unsigned char NO_ADDRESS[4] = {0, 0, 0, 0};
    switch (kind) {
    case ACTION_TYPE_DISABLED: edited.Set_Action_Disabled(); break;
    case ACTION_TYPE_TRIG_LOCAL_OUTPUT: edited.Set_Action_TrigLocalOutput(1); break;
    case ACTION_TYPE_TRIG_REMOTE_OUTPUT: {
        // The first listed device and its first output name are the defaults; Refusal has already
        // ruled out an empty list.
        const DeviceLinkInfo &first = outputDevices.constFirst();
        edited.Set_Action_TrigRemoteOutput(first.DeviceID, first.IpAddress, first.Description, first.OutputName[0], 1);
        break;
    }
    case ACTION_TYPE_TRIG_CURRENT_DOOR_PANEL_OUTPUT: edited.Set_Action_TrigCurrentDoorPanelOutput(1); break;
    case ACTION_TYPE_START_CAMERA_RECALL: {
        const DeviceLinkInfo &first = doorStations.constFirst();
        edited.Set_Action_StartCameraRecall(first.DeviceID, first.IpAddress, first.Description);
        break;
    }
    case ACTION_TYPE_START_INTERCOM_CALL: {
        const DeviceLinkInfo &first = intercoms.constFirst();
        edited.Set_Action_StartIntercomCall(first.DeviceID, first.IpAddress, first.Description);
        break;
    }
    case ACTION_TYPE_START_SIP_CALL: edited.Set_Action_StartSipCall(QString(), QString(), false); break;
    case ACTION_TYPE_ENABLE_OR_DISABLE_PRIVACY: edited.Set_Action_EnableOrDisablePrivacy(0); break;
    case ACTION_TYPE_SEND_DTMF: edited.Set_Action_SendDtmf(QString(), QString()); break;
    case ACTION_TYPE_ACCEPT_INCOMING_CALL_OR_CLOSE_CONVERSATION:
        edited.Set_Action_AcceptIncomingCallOrCloseConversation();
        break;
    case ACTION_TYPE_REJECT_INCOMING_CALL_OR_CLOSE_CONVERSATION:
        edited.Set_Action_RejectIncomingCallOrCloseConversation();
        break;
    case ACTION_TYPE_SEND_MESSAGE:
        edited.Set_Action_SendMessage(tr("type a message to send"), true, NEW_LOGGER_PORT, NO_ADDRESS, false, 0,
                                      NO_ADDRESS, false, 0, NO_ADDRESS, false, 0, NO_ADDRESS);
        break;
    case ACTION_TYPE_CALL_APT_ID: edited.Set_Action_CallAptId(QString()); break;
    case ACTION_TYPE_CALL_APT_IDX: edited.Set_Action_CallAptIdx(NEW_CALL_BUTTON_INDEX); break;
    case ACTION_TYPE_START_SIP_DIRECT_CALL: edited.Set_Action_StartSipDirectCall(NO_ADDRESS, 0, QString(), false); break;
    default: break;
    }
}

// Returns the existing panel on later calls, so each kind's panel is built once and keeps its
// connection and focus placement.
template <class Panel>
Panel *widget_action_settings::Built(Panel *&panel)
{
    if (panel)
        return panel;
    // Made on the editor, then moved into place: the fonts its labels take depend on that order.
    panel = new Panel(this);
    // Every panel reports through the same slot, which uses sender() to tell whose edit it was.
    connect(panel, SIGNAL(ActionParameters_Changed(bool,bool)), this, SLOT(OnActionParameters_Changed(bool,bool)));
    panel->hide();
    panel->setParent(ui->widget_action_specific_settings);
    panel->move(0, 0);
    FocusChainPlacement::AfterOwnFields(this, panel);
    // Recorded so HideAllActionWidgets can reach it.
    panels.append(panel);
    return panel;
}

// Gives the kind's panel the edited and stored parameters, plus the matching device list for the
// device kinds, and shows it; the caller hides the other panels first. A kind with no case shows
// nothing.
void widget_action_settings::LoadPanel(quint16 kind)
{
    QWidget *panel = nullptr;
    switch (kind) {
    case ACTION_TYPE_DISABLED:
        Built(disabledPanel)->SetWidgetParameters(edited.Get_Params_Disabled(), stored.Get_Params_Disabled());
        panel = disabledPanel;
        break;
    case ACTION_TYPE_TRIG_LOCAL_OUTPUT:
        Built(localOutputPanel)->SetWidgetParameters(edited.Get_Params_TrigLocalOutput(),
                                                     stored.Get_Params_TrigLocalOutput());
        panel = localOutputPanel;
        break;
    case ACTION_TYPE_TRIG_REMOTE_OUTPUT:
        Built(remoteOutputPanel)->SetWidgetParameters(edited.Get_Params_TrigRemoteOutput(),
                                                      stored.Get_Params_TrigRemoteOutput(), outputDevices);
        panel = remoteOutputPanel;
        break;
    case ACTION_TYPE_TRIG_CURRENT_DOOR_PANEL_OUTPUT:
        Built(currentDoorPanelOutputPanel)->SetWidgetParameters(edited.Get_Params_TrigCurrentDoorPanelOutput(),
                                                                stored.Get_Params_TrigCurrentDoorPanelOutput());
        panel = currentDoorPanelOutputPanel;
        break;
    case ACTION_TYPE_START_CAMERA_RECALL:
        Built(cameraRecallPanel)->SetWidgetParameters(edited.Get_Params_StartCameraRecall(),
                                                      stored.Get_Params_StartCameraRecall(), doorStations);
        panel = cameraRecallPanel;
        break;
    case ACTION_TYPE_START_INTERCOM_CALL:
        Built(intercomCallPanel)->SetWidgetParameters(edited.Get_Params_StartIntercomCall(),
                                                      stored.Get_Params_StartIntercomCall(), intercoms);
        panel = intercomCallPanel;
        break;
    case ACTION_TYPE_START_SIP_CALL:
        Built(sipCallPanel)->SetWidgetParameters(edited.Get_Params_StartSipCall(), stored.Get_Params_StartSipCall());
        panel = sipCallPanel;
        break;
    case ACTION_TYPE_ENABLE_OR_DISABLE_PRIVACY:
        Built(privacyPanel)->SetWidgetParameters(edited.Get_Params_EnableOrDisablePrivacy(),
                                                 stored.Get_Params_EnableOrDisablePrivacy());
        panel = privacyPanel;
        break;
    case ACTION_TYPE_SEND_DTMF:
        Built(dtmfPanel)->SetWidgetParameters(edited.Get_Params_SendDtmf(), stored.Get_Params_SendDtmf());
        panel = dtmfPanel;
        break;
    case ACTION_TYPE_ACCEPT_INCOMING_CALL_OR_CLOSE_CONVERSATION:
        Built(acceptCallPanel)->SetWidgetParameters(edited.Get_Params_AcceptIncomingCallOrCloseConversation(),
                                                    stored.Get_Params_AcceptIncomingCallOrCloseConversation());
        panel = acceptCallPanel;
        break;
    case ACTION_TYPE_REJECT_INCOMING_CALL_OR_CLOSE_CONVERSATION:
        Built(rejectCallPanel)->SetWidgetParameters(edited.Get_Params_RejectIncomingCallOrCloseConversation(),
                                                    stored.Get_Params_RejectIncomingCallOrCloseConversation());
        panel = rejectCallPanel;
        break;
    case ACTION_TYPE_SEND_MESSAGE:
        Built(messagePanel)->SetWidgetParameters(edited.Get_Params_SendMessage(), stored.Get_Params_SendMessage());
        panel = messagePanel;
        break;
    case ACTION_TYPE_CALL_APT_ID:
        Built(aptIdPanel)->SetWidgetParameters(edited.Get_Params_CallAptId(), stored.Get_Params_CallAptId());
        panel = aptIdPanel;
        break;
    case ACTION_TYPE_CALL_APT_IDX:
        Built(aptIdxPanel)->SetWidgetParameters(edited.Get_Params_CallAptIdx(), stored.Get_Params_CallAptIdx());
        panel = aptIdxPanel;
        break;
    case ACTION_TYPE_START_SIP_DIRECT_CALL:
        Built(sipDirectCallPanel)->SetWidgetParameters(edited.Get_Params_StartSipDirectCall(),
                                                       stored.Get_Params_StartSipDirectCall());
        panel = sipDirectCallPanel;
        break;
    default:
        break;
    }
    if (panel)
        panel->show();
}

// The default entry is written before LoadPanel so the panel reads the new entry, not the old
// kind's bytes.
void widget_action_settings::Choose(quint16 kind)
{
    HideAllActionWidgets();
    WriteDefaultEntry(kind);
    LoadPanel(kind);
    shownRow = ui->cmbAction->currentIndex();
}

// Ignored while no entry is bound. A header row or an out-of-range row hides the panels without
// rewriting the entry, and the change mark is still updated.
void widget_action_settings::OnComboBoxParameter_CurrentIndexChanged(int)
{
    qDebug().noquote() << "widget_action_settings::OnComboBoxParameter_CurrentIndexChanged()";
    qDebug().noquote() << "                     FILE NAME:  " + fileName;
    if (!entryAvailable)
        return;
    const int row = ui->cmbAction->currentIndex();
    // Example: with rows header, Disabled, header, row 2 reads 0 and is treated like no kind.
    const quint16 newKind = row >= 0 && row < listRows ? listKinds[row] : 0;
    if (newKind == 0 || !IsKnownKind(newKind)) {
        HideAllActionWidgets();
        shownRow = row;
        MarkKindChange();
        return;
    }
    const QString refusal = Refusal(newKind);
    if (!refusal.isEmpty()) {
        // The list goes back to the row it showed: the entry and the shown panel stay as they were.
        Refuse(refusal, [this] { SelectRowQuietly(shownRow); });
        return;
    }
    Choose(newKind);
    MarkKindChange();
}

// Example: stored kind Disabled and edited kind Send DTMF marks the list; choosing Disabled again
// clears the mark, since only the kinds are compared.
void widget_action_settings::MarkKindChange()
{
    MarkChange(ui->cmbAction, edited.Get_ActionType() != stored.Get_ActionType());
}

// Image mode passes the panel's verdict to the host section. File mode records it on the file: an
// invalid entry marks the file as containing errors, and it counts as a refused edit only when the
// sending panel shows an edit. When ShowEntry calls this directly there is no sender, so no
// refused edit is recorded.
void widget_action_settings::OnActionParameters_Changed(bool changed, bool valid)
{
    if (imageMode) {
        emit EepromSection__ActionParametersChanged(changed, valid);
        return;
    }
    if (files) {
        const auto *panel = qobject_cast<const ActionPanel *>(sender());
        files->Mark_FileLocal_AsContainingErrors(fileName, !valid);
        files->Mark_FileLocal_AsHoldingRefusedEdit(fileName, !valid && panel && panel->ShowsAnEdit());
    }
    emit FileChanged(fileName);
}
