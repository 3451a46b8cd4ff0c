/*
 * Shares loading, validation, file handling and closing among the options dialogs built around the
 * shared widget_options_base panel. BeginLoad copies the device image into both models and hands
 * the base panel the images; the dialog's own panels load next; FinishLoad then asks the device
 * for action files. Every panel reports (changed, valid) for its section, and each report reruns
 * ValidateAllDeviceParameters__AndEnableApplyChangesButton, which folds sections and files into
 * the base panel's Apply button and the red page marks. Files live in fileManager, and device
 * answers fill the panel bound to each file name.
 */
#include "OptionsDialogFrame.h"

#include "DialogPlacement.h"
#include "EditsAtClose.h"
#include "InvalidPageMarks.h"
#include "PanelMessageBox.h"
#include "PressGate.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "Refusal.h"
#include "ShownPage.h"
#include "appsettings.h"
#include "eeprom__base.h"
#include "eeprom__section_output_settings.h"
#include "widget_action_settings.h"
#include "widget_address_book.h"
#include "widget_device_input_settings.h"
#include "widget_options_base.h"
#include "widget_settings_panel.h"
#include "widget_zq_cloud_settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

namespace {
constexpr unsigned char FileProgressInDeviceWindow = 2;
// An input in this mode gets its action group boxes turned off in LoadInputPanel.
constexpr uint8_t InputModeOfLocalBell = 1;
}

OptionsDialogFrame::OptionsDialogFrame(QWidget *mainWindow, widget_options_base *base, const QString &deviceWord)
    : QDialog(mainWindow), mainWindow(mainWindow), basePanel(base), deviceWord(deviceWord)
{
    Q_INIT_RESOURCE(options_dialog_icons);
    setWindowModality(Qt::WindowModal);
    // Read once at construction; a later change of the setting is not seen by this dialog.
    offline = AppSettings().ReadSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED) == QLatin1String("1");
    ownFiles = std::make_unique<QueltDevice_FileManager>();
    // The dialog's own file table is the fallback store, and fileManager points at it until
    // BeginLoad chooses one.
    fileManager = ownFiles.get();
}

OptionsDialogFrame::~OptionsDialogFrame()
{
    // The shared panel must never be destroyed with a dialog.
    basePanel->ReleaseFromHolder(this);
}

void OptionsDialogFrame::setVisible(bool visible)
{
    // Building before any showing means a plain show() gets the form too, not only ShowDevice.
    if (visible)
        EnsureBuilt();
    QDialog::setVisible(visible);
}

void OptionsDialogFrame::SetQueltDevices(QueltDevices *devices)
{
    registry = devices;
}

QString OptionsDialogFrame::FirmwareGateText()
{
    return widget_settings_panel::FirmwareGateText();
}

QString OptionsDialogFrame::RefusedChoiceText()
{
    return widget_settings_panel::RefusedChoiceText();
}

void OptionsDialogFrame::SetFrameWidgets(QTabWidget *tabs, QWidget *placeholder)
{
    mainTabs = tabs;
    shownPage = new ShownPage(tabs);
    basePlaceholder = placeholder;
    // BeginLoad adds the base panel to this margin-less layout, so SetFrameWidgets must run before
    // the first load.
    auto *layout = new QGridLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
}

void OptionsDialogFrame::SetModels(eeprom__base *editedModel, eeprom__base *asReadModel)
{
    edited = editedModel;
    asRead = asReadModel;
}

widget_action_settings *OptionsDialogFrame::AddActionFile(const QString &name, QWidget *placeholder, bool standby)
{
    FileBinding file;
    file.name = name;
    // Parented to the dialog, then moved into the placeholder by PlaceInto; standby picks which
    // action list PrepareFilePanels fills.
    file.action = new widget_action_settings(this);
    file.standby = standby;
    PlaceInto(file.action, placeholder);
    files.append(file);
    return file.action;
}

widget_address_book *OptionsDialogFrame::AddAddressBookFile(const QString &name, QWidget *placeholder, QWidget *page,
                                                            const QList<quint16> &elementTypes, bool smallForm)
{
    FileBinding file;
    file.name = name;
    // Page is the main tab page whose showing asks the device for this book in
    // on_tabWidget_currentChanged.
    file.book = new widget_address_book(this, smallForm);
    file.page = page;
    file.elementTypes = elementTypes;
    PlaceInto(file.book, placeholder);
    files.append(file);
    return file.book;
}

void OptionsDialogFrame::AddInput(uint32_t input, QGroupBox *standbyBox, QGroupBox *conversationBox)
{
    InputBinding binding;
    // Index 0 holds the standby box and index 1 the conversation box; either may be null, and
    // every loop over them skips nulls.
    binding.boxes[0] = standbyBox;
    binding.boxes[1] = conversationBox;
    inputs.insert(input, binding);
}

void OptionsDialogFrame::WatchSections(const QList<int> &watched)
{
    // Replaces the watched set, each section starting as a default SectionState.
    sections.clear();
    for (int section : watched)
        sections.insert(section, SectionState());
}

void OptionsDialogFrame::HostCloudPanel(uint32_t cloudSectionBase)
{
    cloudBase = cloudSectionBase;
    cloudPanel = new widget_zq_cloud_settings(this);
    // Placed into the child named widgetQueltCloudSettings, which the dialog's form must contain.
    PlaceInto(cloudPanel, findChild<QWidget *>(QStringLiteral("widgetQueltCloudSettings")));
    // The panel's unlink request leaves as the dialog's own.
    connect(cloudPanel, &widget_zq_cloud_settings::StartUnlinkDeviceFromQueltCloud, this,
            &OptionsDialogFrame::StartUnlinkDeviceFromQueltCloud);
}

// The intercoms and modules have no cloud SIP section; the panel's edits have no pair here.
void OptionsDialogFrame::LoadCloudPanel()
{
    if (cloudPanel)
        cloudPanel->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), cloudBase, 0, this, offline);
}

void OptionsDialogFrame::ShowDevice(unsigned short id, unsigned char *ip, const QString &ipText, unsigned char *image)
{
    EnsureBuilt();
    SetFormParameters(id, ip, QString(ipText), image);
    show();
    PlaceBesideMainWindow();
}

void OptionsDialogFrame::PlaceBesideMainWindow()
{
    if (mainWindow && DialogPlacement::PlaceBeside(this, mainWindow))
        update();
}

void OptionsDialogFrame::BeginLoad(unsigned short id, const unsigned char *ip, const QString &text,
                                   const unsigned char *image)
{
    deviceId = id;
    // Four address bytes go into the dialog's own buffer, whose address the base panel and the
    // file panels keep.
    std::copy(ip, ip + 4, ipBytes);
    ipText = text;
    for (QTabWidget *tabs : findChildren<QTabWidget *>())
        tabs->setCurrentIndex(0);

    // Both models get the same bytes, so every section compares equal until an edit; the image
    // passed must be at least as long as either model's image.
    std::copy(image, image + edited->Get_EepromImageSize(), edited->Get_EepromImagePointer());
    std::copy(image, image + asRead->Get_EepromImageSize(), asRead->Get_EepromImagePointer());
    ResetSectionStates();
    // Offline the registry's files of the device are edited in place; a device it does not know
    // gets an empty table of the dialog's own.
    fileManager = offline ? registry->GetDeviceParameter_OfflineMode_FileManager(deviceId) : nullptr;
    if (!fileManager) {
        fileManager = ownFiles.get();
        // The own table is emptied on every load that uses it, so files of a previously shown
        // device do not linger.
        fileManager->Clear_AllFiles();
    }
    // Only offline is the store handed over; a close that drops edits calls PutBack on what is
    // kept here.
    confirmedFiles.Keep(registry, offline ? fileManager : nullptr);

    basePanel->SetWidgetParameters(&deviceId, ipBytes, &ipText, EditedImage(), AsReadImage(), ImageSize(), registry,
                                   this, fileManager, offline);
    Reconnect(basePanel, SIGNAL(EepromDevice__BaseParametersChanged(bool, bool)),
              SLOT(OnEepromDevice__BaseParametersChanged(bool, bool)));
    // Adding the shared panel to this layout reparents it into this dialog, wherever it sat
    // before.
    basePlaceholder->layout()->addWidget(basePanel);
    basePanel->show();
    basePlaceholder->show();
    LoadCloudPanel();
}

void OptionsDialogFrame::Reconnect(QObject *sender, const char *signal, const char *slot)
{
    // Disconnecting first keeps one connection however many loads run; connecting twice would run
    // the slot twice per signal.
    disconnect(sender, signal, this, slot);
    connect(sender, signal, this, slot);
}

void OptionsDialogFrame::PlaceInto(QWidget *panel, QWidget *placeholder)
{
    panel->setParent(placeholder);
    panel->move(0, 0);
    panel->show();
    placeholder->show();
}

void OptionsDialogFrame::LoadInputPanel(widget_device_input_settings *panel, QWidget *placeholder,
                                        uint32_t sectionBase, uint32_t input, uint8_t mode, const char *slot)
{
    // The panel's section report goes to the caller's slot for that input.
    Reconnect(panel, SIGNAL(EepromSection__InputParametersChanged(bool, bool)), slot);
    panel->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), sectionBase, input);
    PlaceInto(panel, placeholder);
    const char *signal = SIGNAL(InputActionSettings_SetEnabled(uint32_t, bool));
    const char *handler = SLOT(OnInputActionSettings_SetEnabled(uint32_t, bool));
    // The enabled signal is reconnected only after the boxes are set from mode, so each load
    // leaves exactly one connection.
    disconnect(panel, signal, this, handler);
    for (QGroupBox *box : inputs.value(input).boxes)
        if (box)
            box->setEnabled(mode != InputModeOfLocalBell);
    connect(panel, signal, this, handler);
}

void OptionsDialogFrame::PrepareFilePanels()
{
    const char *changed = SIGNAL(FileChanged(QString));
    const char *handler = SLOT(OnFileChanged(QString));
    for (const FileBinding &file : qAsConst(files)) {
        QObject *panel = file.book ? static_cast<QObject *>(file.book) : static_cast<QObject *>(file.action);
        // While disconnected, filling the lists cannot run OnFileChanged; UniqueConnection below
        // restores a single connection.
        disconnect(panel, changed, this, handler);
        if (file.book) {
            file.book->SetLocalOutputNames();
            file.book->ClearElementTypeComboBox();
            for (quint16 type : file.elementTypes)
                file.book->FillElementTypeComboBox(type);
            PrepareAddressBook(file.book);
        } else {
            file.action->ClearActionsList();
            if (file.standby)
                file.action->FillActionsList__StandbyState(EditedImage());
            else
                file.action->FillActionsList__ConversationAndRingingState(EditedImage());
        }
        // Offline a file the store lacks stays missing: its panel stands as over a missing file.
        if (offline)
            GiveFileToPanel(file);
        // Online the panels get their files later, when OnFileReadedFromDevice receives them.
        connect(panel, changed, this, handler, Qt::UniqueConnection);
    }
}

void OptionsDialogFrame::AddOwnFieldEdit(QWidget *control, const std::function<void()> &write)
{
    // Every write is followed by CompareOwnControls, so the dialog's own state is recomputed after
    // each change.
    const auto edit = [this, write] {
        write();
        CompareOwnControls();
    };
    // textEdited fires only on typing, not on setText, so loading text writes nothing; controls of
    // any other type get no edit.
    if (auto *box = qobject_cast<QAbstractButton *>(control))
        ownFieldEdits.Add(box, &QAbstractButton::clicked, edit);
    else if (auto *list = qobject_cast<QComboBox *>(control))
        ownFieldEdits.Add(list, QOverload<int>::of(&QComboBox::currentIndexChanged), edit);
    else if (auto *text = qobject_cast<QLineEdit *>(control))
        ownFieldEdits.Add(text, &QLineEdit::textEdited, edit);
}

EditConnections::Hold OptionsDialogFrame::HoldOwnFieldEdits()
{
    return EditConnections::Hold(ownFieldEdits);
}

void OptionsDialogFrame::SetFileFirmwareFlags(bool addressBooks, bool actions)
{
    bookFirmwareFlag = addressBooks;
    actionFirmwareFlag = actions;
}

void OptionsDialogFrame::FinishLoad()
{
    // Only action files are asked for at load; address books wait until their page is shown.
    if (!offline) {
        for (const FileBinding &file : qAsConst(files))
            if (file.action)
                emit ReadFileFromDevice(deviceId, file.name, false, FileProgressInDeviceWindow);
    }
    for (const FileBinding &file : qAsConst(files))
        if (file.action)
            file.action->SetFirmwareSupportFlag(actionFirmwareFlag);
}

void OptionsDialogFrame::GiveFileToPanel(const FileBinding &file)
{
    // Action panels just get their parameters; books are disconnected around the fill so it cannot
    // run OnFileChanged.
    if (file.action) {
        file.action->SetWidgetParameters(deviceId, ipBytes, file.name, registry, fileManager);
        return;
    }
    const char *changed = SIGNAL(FileChanged(QString));
    const char *handler = SLOT(OnFileChanged(QString));
    disconnect(file.book, changed, this, handler);
    file.book->SetWidgetParameters(deviceId, ipBytes, file.name, registry, fileManager, bookFirmwareFlag);
    connect(file.book, changed, this, handler, Qt::UniqueConnection);
    AddressBookGiven(file.name);
}

const OptionsDialogFrame::FileBinding *OptionsDialogFrame::FindFile(const QString &name) const
{
    // Returns the first binding with that name; the pointer stays valid only while files is not
    // changed.
    for (const FileBinding &file : files)
        if (file.name == name)
            return &file;
    return nullptr;
}

void OptionsDialogFrame::on_tabWidget_currentChanged(int index)
{
    qDebug().noquote() << metaObject()->className() + QStringLiteral("::on_tabWidget_currentChanged");
    // Offline files come from the registry's store, so nothing is requested.
    if (offline || !mainTabs)
        return;
    const QWidget *page = mainTabs->widget(index);
    // The progress dialog shows for the page's first request only.
    bool first = true;
    for (const FileBinding &file : qAsConst(files)) {
        // Only books bound to this page and not yet in the store are asked for, so going back to a
        // page does not read its file again.
        if (file.book && page && file.page == page && !fileManager->Is_FilePresent(file.name)) {
            emit ReadFileFromDevice(deviceId, file.name, first, FileProgressInDeviceWindow);
            first = false;
        }
    }
}

void OptionsDialogFrame::OnFileReadedFromDevice(unsigned short id, QString fileName, bool ok, QByteArray data)
{
    // Answers for another device, before the form is built, or while offline are ignored.
    if (!IsBuilt() || id != deviceId || offline)
        return;
    const FileBinding *file = FindFile(fileName);
    if (!ok) {
        ShowMessageBox(tr("Error Reading Settings (%1)").arg(fileName), 3);
        // A failed read sends the installer back to the first page.
        mainTabs->setCurrentIndex(0);
        // A file asked for at the load only now stands as missing; a book's page asks again.
        if (file && !file->page)
            GiveFileToPanel(*file);
        return;
    }
    if (!file)
        return;
    // A file already held keeps its local copy and the edits in it.
    if (!fileManager->Is_FilePresent(fileName))
        fileManager->Add_File(fileName, data);
    // The panel is given the file even when a copy was already held, so it shows the held copy.
    GiveFileToPanel(*file);
}

void OptionsDialogFrame::OnFileChanged(QString)
{
    ValidateAllDeviceParameters__AndEnableApplyChangesButton();
}

void OptionsDialogFrame::OnInputActionSettings_SetEnabled(uint32_t input, bool enabled)
{
    // Inputs never registered through AddInput are ignored.
    if (!inputs.contains(input))
        return;
    // An input that rings the local bell keeps its action entries: only their editors go off.
    const InputBinding &binding = inputs[input];
    for (QGroupBox *box : binding.boxes)
        if (box)
            box->setEnabled(enabled);
    ValidateAllDeviceParameters__AndEnableApplyChangesButton();
}

eeprom__section_output_settings *OptionsDialogFrame::OutputSection(uint32_t) const
{
    // Returning null here means OnTrigRemoteRelay sends only the device's own trigger.
    return nullptr;
}

void OptionsDialogFrame::OnTrigRemoteRelay(uint32_t relay)
{
    // The device's own relay is always triggered first; the remote one follows only for a
    // remotized output.
    emit TrigRemoteRelay(deviceId, registry->GetDeviceConfigurationIpAddress_Str(deviceId), relay);
    const eeprom__section_output_settings *output = OutputSection(relay);
    if (!output || !output->Get_OutputSettings__IsRemotized())
        return;
    const uint16_t remoteId = output->Get_OutputSettings__RemoteDeviceToTrigId();
    emit TrigRemoteRelay(remoteId, registry->GetDeviceConfigurationIpAddress_Str(remoteId),
                         output->Get_OutputSettings__RemoteDeviceToTrigRelayId());
}

void OptionsDialogFrame::OnWrite_EepromAndFiles_Esit(unsigned short id, bool ok)
{
    if (!IsBuilt() || id != deviceId)
        return;
    // The base panel hears the result even when the write failed.
    basePanel->OnWrite_EepromAndFiles_Esit(id, ok);
    if (!ok)
        return;
    // On success the section states, marks and highlights are reset, the local files become the
    // remote copies, and the panels refill from the written state.
    ResetSectionStates();
    ClearOwnHighlights();
    fileManager->Copy_AllFilesLocal_ToRemote();
    confirmedFiles.KeepAgain();
    LoadCloudPanel();
    RefillPanelsAfterWrite();
    RefillPresentFilePanels();
}

void OptionsDialogFrame::RefillPresentFilePanels()
{
    for (const FileBinding &file : qAsConst(files))
        if (fileManager->Is_FilePresent(file.name))
            GiveFileToPanel(file);
}

void OptionsDialogFrame::OnOperation__UnlinkDeviceFromQueltCloud__Finished(unsigned short id, bool ok,
                                                                           QString message, QByteArray image,
                                                                           QByteArrayList)
{
    if (!IsBuilt() || id != deviceId)
        return;
    qDebug().noquote() << metaObject()->className() + QStringLiteral(" UNLINK FINISHED");
    setEnabled(true);
    // An image shorter than ImageSize would be too short for the copy in BeginLoad, so it is
    // treated as a failure: the cloud panel reloads and the message shows.
    if (!ok || uint32_t(image.size()) < ImageSize()) {
        LoadCloudPanel();
        ShowMessageBox(message, 3);
        return;
    }
    SetFormParameters(deviceId, ipBytes, ipText, reinterpret_cast<unsigned char *>(image.data()));
    mainTabs->setCurrentIndex(mainTabs->count() - 1);
}

void OptionsDialogFrame::ResetSectionStates()
{
    // States go back to their defaults, but the watched sections stay as keys.
    for (SectionState &state : sections)
        state = SectionState();
    InvalidPageMarks::Clear(this);
}

void OptionsDialogFrame::StoreSectionState(int section, bool changed, bool valid, const char *debugName)
{
    qDebug().noquote() << QStringLiteral("--------  DEVICE %1 %2 PARAMETER CHANGED   ----------------")
                              .arg(deviceWord, QLatin1String(debugName));
    // Stores the report and recomputes Apply straight away.
    sections[section] = SectionState{changed, valid};
    ValidateAllDeviceParameters__AndEnableApplyChangesButton();
}

void OptionsDialogFrame::SetOwnState(bool changed, bool valid)
{
    sections[OwnControls] = SectionState{changed, valid};
    ValidateAllDeviceParameters__AndEnableApplyChangesButton();
}

bool OptionsDialogFrame::AnySectionChanged() const
{
    for (const SectionState &state : sections)
        if (state.changed)
            return true;
    return false;
}

void OptionsDialogFrame::ValidateAllDeviceParameters__AndEnableApplyChangesButton()
{
    const bool blocked = ShowsBlockingWarning();
    // A null file store counts as holding no errors.
    bool allValid = !fileManager || !fileManager->Is_AnyFileLocal_ContainingErrors();
    for (const SectionState &state : qAsConst(sections))
        allValid = allValid && state.valid;
    const bool imageChanged = AnySectionChanged();
    // Edited covers image sections and files, while imageChanged tells the base panel whether the
    // image itself differs.
    const bool edited = imageChanged || (fileManager && fileManager->Is_AnyFileHoldingEdits());
    MarkPagesHoldingApply(blocked, allValid, edited);
    // A changed but invalid section, for example, calls HoldApplyChanges(true) instead of enabling
    // Apply.
    if (blocked || !allValid) {
        basePanel->HoldApplyChanges(edited);
        return;
    }
    basePanel->EnableApplyChangesButton(edited, imageChanged);
}

void OptionsDialogFrame::MarkPagesHoldingApply(bool blocked, bool allValid, bool edited)
{
    // After an edit, whatever holds Apply off shows where it is: refused fields and action entries,
    // and the base panel, whose gateway or DNS field a blocking warning asks for.
    if (!edited || (allValid && !blocked)) {
        InvalidPageMarks::Clear(this);
        return;
    }
    // RevealRefusedFields runs only when something is invalid, because it also shows the field
    // warnings.
    QList<QWidget *> fields = allValid ? QList<QWidget *>() : RevealRefusedFields();
    if (blocked)
        fields << basePanel;
    InvalidPageMarks::Mark(this, fields);
}

void OptionsDialogFrame::OnEepromDevice__BaseParametersChanged(bool changed, bool valid)
{
    // Base reports are stored directly, logged after the validation rather than before as
    // StoreSectionState does.
    sections[BaseSettings] = SectionState{changed, valid};
    ValidateAllDeviceParameters__AndEnableApplyChangesButton();
    qDebug().noquote() << QStringLiteral("--------  DEVICE %1 BASE PARAMETER CHANGED   ----------------").arg(deviceWord);
}

void OptionsDialogFrame::OnEepromSection__AdvancedNetworkParametersChanged(bool changed, bool valid)
{
    StoreSectionState(AdvancedNetwork, changed, valid, "ADVANCED NETWORK");
}

void OptionsDialogFrame::OnEepromSection__RingtoneRepeaterParametersChanged(bool changed, bool valid)
{
    StoreSectionState(RingtoneRepeater, changed, valid, "RINGTONE REPEATER");
}

void OptionsDialogFrame::OnEepromSection__OUT1_ParametersChanged(bool changed, bool valid)
{
    StoreSectionState(Out1, changed, valid, "OUT1");
}

void OptionsDialogFrame::OnEepromSection__OUT2_ParametersChanged(bool changed, bool valid)
{
    StoreSectionState(Out2, changed, valid, "OUT2");
}

void OptionsDialogFrame::OnEepromSection__IN1_ParametersChanged(bool changed, bool valid)
{
    StoreSectionState(In1, changed, valid, "in1");
}

void OptionsDialogFrame::OnEepromSection__IN2_ParametersChanged(bool changed, bool valid)
{
    StoreSectionState(In2, changed, valid, "in2");
}

void OptionsDialogFrame::OnEepromSection__SipParametersChanged(bool changed, bool valid)
{
    StoreSectionState(SipClient, changed, valid, "SIP");
}

void OptionsDialogFrame::OnEepromSection__DtmfParametersChanged(bool changed, bool valid)
{
    StoreSectionState(SipDtmf, changed, valid, "DTMF");
}

void OptionsDialogFrame::OnEepromSection__SipCodecParametersChanged(bool changed, bool valid)
{
    StoreSectionState(SipCodec, changed, valid, "SIP CODEC");
}

void OptionsDialogFrame::closeEvent(QCloseEvent *event)
{
    qDebug().noquote() << metaObject()->className() + QStringLiteral(" CLOSE EVENT");
    // Yes, No and Cancel are offered; a close that drops edits first puts the confirmed files
    // back.
    EditsAtClose::Close(event, this, basePanel, {this, tr("Quelt Cordane"), EditsAtClose::ApplyButtons::YesNoCancel},
                        [this] { confirmedFiles.PutBack(); });
}

void OptionsDialogFrame::InstallPressGate(const QList<QWidget *> &widgets)
{
    pressGate.Install(this, widgets);
}

QString OptionsDialogFrame::PressRefusal(QObject *)
{
    // An empty text means no refusal, so eventFilter passes every event on unless a subclass
    // refuses.
    return QString();
}

bool OptionsDialogFrame::RefuseLockedChange(QWidget *control, const std::function<void()> &putBack)
{
    const auto quietPutBack = [&] {
        // Own field edits are held while the control is put back, so restoring it does not run its
        // write.
        const EditConnections::Hold quiet = HoldOwnFieldEdits();
        putBack();
    };
    // The refusal text is worked out only when the gate asks for it.
    return pressGate.RefuseChange(control, [&] { return PressRefusal(control); }, quietPutBack,
                                  [this](const QString &refusal) { ShowMessageBox(refusal, 2); });
}

void OptionsDialogFrame::RefusePage(const QString &text)
{
    Refusal::Refuse(
        text, [this] { shownPage->PutBack(); }, [this](const QString &refusal) { ShowMessageBox(refusal, 2); });
}

bool OptionsDialogFrame::eventFilter(QObject *watched, QEvent *event)
{
    const QString refusal = PressGate::RefusalFor(event, [&] { return PressRefusal(watched); });
    // No refusal leaves the event to normal handling; a refusal shows its message and swallows the
    // event.
    if (refusal.isEmpty())
        return QDialog::eventFilter(watched, event);
    ShowMessageBox(refusal, 2);
    return true;
}

void OptionsDialogFrame::ShowMessageBox(const QString &text, unsigned char kind)
{
    PanelMessageBox::Show(this, metaObject()->className(), text, kind);
}

unsigned char *OptionsDialogFrame::EditedImage() const
{
    return edited->Get_EepromImagePointer();
}

unsigned char *OptionsDialogFrame::AsReadImage() const
{
    return asRead->Get_EepromImagePointer();
}

uint32_t OptionsDialogFrame::ImageSize() const
{
    // Taken from the edited model; the panels use this one size for both images.
    return edited->Get_EepromImageSize();
}
