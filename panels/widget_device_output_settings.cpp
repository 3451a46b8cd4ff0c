/*
 * Edits one output's section: its mode (timed, latch or ringtone repeater), the closing time it
 * shares with the pulse length, the pulse count, its name, and an optional link that triggers an
 * output of another device. SetWidgetParameters resets the test gate, collects the link candidates
 * from the registry according to the model, and decides what the model supports. It then either
 * disables the whole page or rebinds the edited and as-read views and loads the widgets. Each edit
 * writes into the edited copy and calls CheckParametersChanged, which compares the copies, marks
 * the changed widgets and reports through testGate. The test button emits TrigOutput and stays
 * disabled for the computed duration, until testTimer fires.
 */
#include "widget_device_output_settings.h"
#include "ui_widget_device_output_settings.h"

#include "OutputChoiceLists.h"
#include "QueltDevices.h"
#include "eeprom__base.h"
#include "genlib_text.h"

#include <QSignalBlocker>
#include <cstring>
#include <functional>

namespace {

// Models chosen here get only I/O-module outputs as link candidates; BuildRemoteDevices gives Bilo
// door panel and I/O-module outputs instead, and every other model gets none.
bool IsIntercom(uint16_t model)
{
    // Mesk, Mavo, Moru, Kenu and Kebo link to I/O-module outputs only.
    return model == 17 || model == 19 || model == 21 || model == 24 || model == 27;
}

const uint16_t MODEL_BILO = 20;
const uint16_t MODEL_KENU = 24;
const uint16_t MODEL_KEBO = 27;

} // namespace

widget_device_output_settings::widget_device_output_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_device_output_settings)
{
    ui->setupUi(this);
    FinishForm(QStringLiteral("QLabel:disabled { color: rgba(62,69,67,120); }\n"
                              "QLabel#label_NAME { font-weight: bold; font-style: normal; color: rgb(0,94,184); }\n"));
    // The three radios share one slot, which reads the checked one through CheckedMode.
    for (QRadioButton *radio : {ui->radio_MODE1_Normal, ui->radio_MODE2_Latch, ui->radio_MODE3_RingtoneRepeater})
        AddEditConnection(radio, SIGNAL(clicked(bool)), SLOT(OnRadioButton_Clicked()));
    AddEditConnection(ui->txtOutputName, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameter_TextEdited(QString)));
    AddEditConnection(ui->chkRemotizeOutput, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
    AddListEdits();
    // The timer's timeout only restores the test button; see OnTimer1Elapsed.
    testTimer.setObjectName(QStringLiteral("outputTestTimer"));
    testTimer.setParent(this);
    connect(&testTimer, SIGNAL(timeout()), this, SLOT(OnTimer1Elapsed()));
}

widget_device_output_settings::~widget_device_output_settings()
{
    delete ui;
}

void widget_device_output_settings::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                        uint32_t imageSize, uint32_t sectionBase, bool offlineMode,
                                                        QueltDevices *registry, uint32_t outputNumber)
{
    testGate.Reset(offlineMode);
    this->registry = registry;
    const DeviceIdentity device = ReadDeviceIdentity(editedImage, imageSize);
    // The candidate list is asked for with fromImages set to the offline flag.
    BuildRemoteDevices(editedImage, imageSize, device.model, offlineMode);
    OutputNumber = outputNumber;
    SetSupport(device.model, device);
    // Only a Kenu below firmware 1.3 leaves the section unloaded; for example Kenu 1.2 gives
    // false, while Kenu 1.3 or any other model gives true.
    sectionLoaded = !(device.model == MODEL_KENU && !device.IsAtLeast(1, 3));
    setEnabled(sectionLoaded);
    if (!sectionLoaded) {
        // This firmware keeps no output settings the page knows: nothing may act on the section.
        DisconnectEdits();
        // Restores the test button from any test started on the device shown before; the views are
        // not rebound, and each slot returns early on sectionLoaded.
        OnTimer1Elapsed();
        return;
    }
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    const LoadScope load(this);
    LoadWidgets();
}

void widget_device_output_settings::BuildRemoteDevices(unsigned char *editedImage, uint32_t imageSize, uint16_t model,
                                                       bool fromImages)
{
    const eeprom__base base(editedImage, imageSize);
    unsigned char ownIp[4] = {0, 0, 0, 0};
    base.Get_BaseSettings__IpAddress(ownIp);
    const uint16_t ownId = base.Get_BaseSettings__DeviceID();
    QVector<DeviceLinkInfo> candidates;
    // For any other model, or with no registry, the vector stays empty and the page gets no link
    // candidates.
    if (registry && IsIntercom(model))
        candidates = registry->GetListOfIoModuleOutputs(ownId, ownIp, fromImages);
    else if (registry && model == MODEL_BILO)
        candidates = registry->GetListOfDoorPanelAndIoModuleOutputs(ownId, ownIp, fromImages);
    RemoteDevices.Reset(candidates);
}

void widget_device_output_settings::SetSupport(uint16_t model, const DeviceIdentity &device)
{
    // For example, Kebo supports the link but not the ringtone repeater mode, while a Kenu from
    // 1.3 supports both.
    const bool kenuWithOutputs = model == MODEL_KENU && device.IsAtLeast(1, 3);
    Supported_Remotization = model == 17 || model == 19 || model == 21 || model == MODEL_BILO
                             || model == MODEL_KEBO || kenuWithOutputs;
    Supported_RingtoneRepeaterMode = model == 17 || model == 19 || model == 21 || model == MODEL_BILO
                                     || kenuWithOutputs;
}

void widget_device_output_settings::LoadWidgets()
{
    const Section *edited = views.Edited();
    for (QWidget *part : {static_cast<QWidget *>(ui->radio_MODE3_RingtoneRepeater),
                          static_cast<QWidget *>(ui->label_MODE3_RingtoneRepeater_1),
                          static_cast<QWidget *>(ui->label_MODE3_RingtoneRepeater_2),
                          static_cast<QWidget *>(ui->label_MODE3_RingtoneRepeater_3),
                          static_cast<QWidget *>(ui->cmbMODE3_RingtoneRepeater__PulseLength),
                          static_cast<QWidget *>(ui->cmbMODE3_RingtoneRepeater__Pulses)})
        part->setEnabled(Supported_RingtoneRepeaterMode);
    // The pulse list is emptied and refilled only when the mode is supported; otherwise it stays
    // empty and is never compared.
    ui->cmbMODE3_RingtoneRepeater__Pulses->clear();
    const uint32_t pulses = edited->Get_OutputSettings__RingToneRepeaterModeNumberOfPulses();
    // The stored count is one-based, so 3 pulses selects index 2; its own text is passed along as
    // well.
    if (Supported_RingtoneRepeaterMode)
        FillList(ui->cmbMODE3_RingtoneRepeater__Pulses, OutputChoiceLists::PulseCounts(), pulses - 1u,
                 QString::number(pulses));
    // The closing time and the pulse length show one stored value, so both lists get the same
    // index, stored value minus one.
    const uint32_t time = edited->Get_OutputSettings__ClosingTime();
    const QString timeWords = OutputChoiceLists::Seconds(time);
    FillList(ui->cmbMODE1_Normal__ClosingTime, OutputChoiceLists::ClosingTimes(), time - 1u, timeWords);
    FillList(ui->cmbMODE3_RingtoneRepeater__PulseLength, OutputChoiceLists::ClosingTimes(), time - 1u, timeWords);
    ui->txtOutputName->setText(edited->Get_OutputSettings__Name());
    const uint8_t mode = edited->Get_OutputSettings__Mode();
    // The mode is used as an index into the radios, in the order timed, latch, ringtone repeater;
    // a larger stored value falls back to the default look.
    if (mode <= OUTPUT_MODE_RINGTONE_REPEATER)
        EnableModeParts(mode);
    else
        ShowModePartsAsMadeAnew();
    // Both link lists are emptied here, so LoadLink starts from empty lists and never keeps
    // entries from the device shown before.
    ui->cmbRemotizeOutput_SelectDevice->clear();
    ui->cmbRemotizeOutput_SelectOutput->clear();
    LoadLink();
    // Clears any blank-name state from the page shown before, then puts the test button back.
    OutputNameInvalid = false;
    OnTimer1Elapsed();
}

void widget_device_output_settings::LoadLink()
{
    const Section *edited = views.Edited();
    // A link stored on a model without link support shows unchecked, and its fields are not
    // compared.
    const bool linked = Supported_Remotization && edited->Get_OutputSettings__IsRemotized();
    ui->chkRemotizeOutput->setChecked(linked);
    ShowLinkWidgets(linked);
    // The device list is filled even while unlinked, so a later tick on the link box finds entries
    // to choose from.
    if (Supported_Remotization)
        RemoteDevices.FillDeviceList(ui->cmbRemotizeOutput_SelectDevice);
    if (!linked)
        return;
    unsigned char ip[4];
    edited->Get_OutputSettings__RemoteDeviceToTrigIp(ip);
    // The stored device's entry, found or appended, is selected, and its output list is filled
    // with the stored relay id.
    const int entry = RemoteDevices.FindOrAppend(edited->Get_OutputSettings__RemoteDeviceToTrigId(), ip,
                                                 tr("Output "));
    RemoteDevices.SelectEntry(ui->cmbRemotizeOutput_SelectDevice, entry);
    RemoteDevices.FillOutputList(ui->cmbRemotizeOutput_SelectOutput, entry,
                                 edited->Get_OutputSettings__RemoteDeviceToTrigRelayId());
}

void widget_device_output_settings::EnableModeParts(uint8_t mode)
{
    QRadioButton *const radios[] = {ui->radio_MODE1_Normal, ui->radio_MODE2_Latch, ui->radio_MODE3_RingtoneRepeater};
    // Checks the radio for this mode; each group of parts below is enabled only for its own mode.
    radios[mode]->setChecked(true);
    for (QWidget *part : {static_cast<QWidget *>(ui->label_MODE1_Normal_1),
                          static_cast<QWidget *>(ui->label_MODE1_Normal_2),
                          static_cast<QWidget *>(ui->cmbMODE1_Normal__ClosingTime)})
        part->setEnabled(mode == OUTPUT_MODE_TIMED);
    ui->label_MODE2_Latch->setEnabled(mode == OUTPUT_MODE_LATCH);
    for (QWidget *part : {static_cast<QWidget *>(ui->label_MODE3_RingtoneRepeater_1),
                          static_cast<QWidget *>(ui->label_MODE3_RingtoneRepeater_2),
                          static_cast<QWidget *>(ui->label_MODE3_RingtoneRepeater_3),
                          static_cast<QWidget *>(ui->cmbMODE3_RingtoneRepeater__PulseLength),
                          static_cast<QWidget *>(ui->cmbMODE3_RingtoneRepeater__Pulses)})
        part->setEnabled(mode == OUTPUT_MODE_RINGTONE_REPEATER);
}

// A mode the radios lack shows as on a page made anew, whatever the device shown before held.
void widget_device_output_settings::ShowModePartsAsMadeAnew()
{
    // The ringtone repeater parts keep the enabled state LoadWidgets gave them from
    // Supported_RingtoneRepeaterMode.
    ui->radio_MODE1_Normal->setChecked(true);
    for (QWidget *part : {static_cast<QWidget *>(ui->label_MODE1_Normal_1),
                          static_cast<QWidget *>(ui->label_MODE1_Normal_2),
                          static_cast<QWidget *>(ui->cmbMODE1_Normal__ClosingTime),
                          static_cast<QWidget *>(ui->label_MODE2_Latch)})
        part->setEnabled(true);
}

void widget_device_output_settings::ShowLinkWidgets(bool shown)
{
    // Only visibility changes here; the stored link is written by the callers.
    for (QWidget *widget : {static_cast<QWidget *>(ui->lblRemotizeOutput__SelectDevice),
                            static_cast<QWidget *>(ui->cmbRemotizeOutput_SelectDevice),
                            static_cast<QWidget *>(ui->lblRemotizeOutput__SelectOutput),
                            static_cast<QWidget *>(ui->cmbRemotizeOutput_SelectOutput)})
        widget->setVisible(shown);
}

// When no radio is checked, the mode reads as timed.
uint8_t widget_device_output_settings::CheckedMode() const
{
    if (ui->radio_MODE2_Latch->isChecked())
        return OUTPUT_MODE_LATCH;
    if (ui->radio_MODE3_RingtoneRepeater->isChecked())
        return OUTPUT_MODE_RINGTONE_REPEATER;
    return OUTPUT_MODE_TIMED;
}

void widget_device_output_settings::OnRadioButton_Clicked()
{
    if (!sectionLoaded)
        return;
    // The parts are enabled to match the new mode before the mode is stored and compared.
    const uint8_t mode = CheckedMode();
    EnableModeParts(mode);
    views.Edited()->Set_OutputSettings__Mode(mode);
    CheckParametersChanged();
}

void widget_device_output_settings::OnTextBoxParameter_TextEdited(QString text)
{
    if (!sectionLoaded)
        return;
    OutputNameInvalid = false;
    // A longer name is cut to the limit and put back into the editor without raising this slot
    // again.
    if (text.length() > OutputChoiceLists::MAX_NAME_LENGTH) {
        text.truncate(OutputChoiceLists::MAX_NAME_LENGTH);
        SetTextQuietly(ui->txtOutputName, text);
    }
    OutputNameInvalid = GENLIB__IsStringBlank(text);
    ShowFieldWarning(ui->lblOutputName__Warnings, ui->txtOutputName, OutputNameInvalid);
    // OutputNameChanged is emitted only after a non-blank name has been written; a blank name
    // leaves the last good name in the edited copy.
    if (!OutputNameInvalid) {
        views.Edited()->Set_OutputSettings__Name(text);
        emit OutputNameChanged();
    }
    CheckParametersChanged();
}

// Each list writes its own field; the device and output lists only while the link is on.
void widget_device_output_settings::AddListEdits()
{
    // Each list's change runs its writer and then the comparison, and does nothing while the
    // section is unloaded.
    const auto edit = [this](QComboBox *list, const std::function<void()> &write) {
        AddFieldEdit(list, QOverload<int>::of(&QComboBox::currentIndexChanged), [this, write] {
            if (!sectionLoaded)
                return;
            write();
            CheckParametersChanged();
        });
    };
    // The time is stored from the list of the checked mode only; a change in the other mode's list
    // writes nothing.
    edit(ui->cmbMODE1_Normal__ClosingTime, [this] {
        if (ui->radio_MODE1_Normal->isChecked())
            StoreTimeFromList(ui->cmbMODE1_Normal__ClosingTime, ui->cmbMODE3_RingtoneRepeater__PulseLength);
    });
    edit(ui->cmbMODE3_RingtoneRepeater__PulseLength, [this] {
        if (ui->radio_MODE3_RingtoneRepeater->isChecked())
            StoreTimeFromList(ui->cmbMODE3_RingtoneRepeater__PulseLength, ui->cmbMODE1_Normal__ClosingTime);
    });
    edit(ui->cmbMODE3_RingtoneRepeater__Pulses, [this] {
        // Index 0 stores one pulse; a list with nothing chosen writes nothing.
        if (Supported_RingtoneRepeaterMode && ui->cmbMODE3_RingtoneRepeater__Pulses->currentIndex() >= 0)
            views.Edited()->Set_OutputSettings__RingToneRepeaterModeNumberOfPulses(
                uint16_t(ui->cmbMODE3_RingtoneRepeater__Pulses->currentIndex() + 1));
    });
    edit(ui->cmbRemotizeOutput_SelectDevice, [this] {
        if (IsLinkEdited())
            StoreLinkDevice();
    });
    edit(ui->cmbRemotizeOutput_SelectOutput, [this] {
        if (IsLinkEdited())
            StoreLinkOutput();
    });
}

void widget_device_output_settings::StoreTimeFromList(QComboBox *list, QComboBox *follower)
{
    // The closing time and the pulse length are one stored value: the two lists follow each other.
    if (list->currentIndex() < 0)
        return;
    // For example, choosing index 4 stores 5 and moves the other list to index 4 without raising
    // its own writer.
    views.Edited()->Set_OutputSettings__ClosingTime(uint16_t(list->currentIndex() + 1));
    SetIndexQuietly(follower, list->currentIndex());
}

bool widget_device_output_settings::IsLinkEdited() const
{
    // Link fields are written only on a model with link support while the link box is ticked.
    return Supported_Remotization && ui->chkRemotizeOutput->isChecked();
}

void widget_device_output_settings::StoreLinkDevice()
{
    // With no device entry selected, the stored device id and address stay as they were.
    if (const DeviceLinkInfo *entry = RemoteDevices.SelectedEntry(ui->cmbRemotizeOutput_SelectDevice)) {
        views.Edited()->Set_OutputSettings__RemoteDeviceToTrigId(entry->DeviceID);
        views.Edited()->Set_OutputSettings__RemoteDeviceToTrigIp(entry->IpAddress);
    }
}

void widget_device_output_settings::StoreLinkOutput()
{
    // The relay id is one-based: the first output stores 1.
    if (ui->cmbRemotizeOutput_SelectOutput->currentIndex() >= 0)
        views.Edited()->Set_OutputSettings__RemoteDeviceToTrigRelayId(
            uint32_t(ui->cmbRemotizeOutput_SelectOutput->currentIndex() + 1));
}

// Puts the link back to its unlinked values: no flag, device id 0, a zero address and relay 1.
void widget_device_output_settings::ClearLink()
{
    static const unsigned char noAddress[4] = {0, 0, 0, 0};
    Section *edited = views.Edited();
    edited->Set_OutputSettings__IsRemotized(false);
    edited->Set_OutputSettings__RemoteDeviceToTrigId(0);
    edited->Set_OutputSettings__RemoteDeviceToTrigIp(noAddress);
    edited->Set_OutputSettings__RemoteDeviceToTrigRelayId(1);
}

void widget_device_output_settings::OnCheckBoxParameter_Changed(bool checked)
{
    if (!sectionLoaded)
        return;
    Section *edited = views.Edited();
    // Unticking hides the link lists and clears the stored link at once.
    if (!checked) {
        ShowLinkWidgets(false);
        ClearLink();
        CheckParametersChanged();
        return;
    }
    // An empty device list refuses the tick when the model supports links or has no candidates; on
    // an unsupported model with candidates, the next check refuses it with another text.
    if (ui->cmbRemotizeOutput_SelectDevice->count() == 0 && (Supported_Remotization || RemoteDevices.Count() == 0)) {
        RefuseClick(ui->chkRemotizeOutput, checked, tr("No Device found, cannot enable relay remotization"));
        return;
    }
    if (!Supported_Remotization) {
        RefuseClick(ui->chkRemotizeOutput, checked, RefusedChoiceText());
        return;
    }
    ShowLinkWidgets(true);
    // The first link starts at the first device and its first output; a link already stored keeps
    // the selections LoadLink made.
    if (!edited->Get_OutputSettings__IsRemotized()) {
        SetIndexQuietly(ui->cmbRemotizeOutput_SelectDevice, 0);
        SetIndexQuietly(ui->cmbRemotizeOutput_SelectOutput, 0);
    }
    // The flag is set first, then the device and output are stored from the lists as they stand.
    edited->Set_OutputSettings__IsRemotized(true);
    StoreLinkDevice();
    StoreLinkOutput();
    CheckParametersChanged();
}

void widget_device_output_settings::on_cmbRemotizeOutput_SelectDevice_currentIndexChanged(int i)
{
    // A negative entry means nothing chosen; the output list is refilled quietly, so its own
    // writer does not run here.
    const int entry = RemoteDevices.EntryAt(ui->cmbRemotizeOutput_SelectDevice, i);
    if (entry < 0 || !sectionLoaded)
        return;
    const QSignalBlocker quiet(ui->cmbRemotizeOutput_SelectOutput);
    RemoteDevices.FillOutputList(ui->cmbRemotizeOutput_SelectOutput, entry,
                                 views.Edited()->Get_OutputSettings__RemoteDeviceToTrigRelayId());
}

void widget_device_output_settings::CheckParametersChanged()
{
    const Section *edited = views.Edited();
    const Section *asRead = views.AsRead();
    // Both time lists are unmarked first; a time change then marks only the list of the checked
    // mode.
    MarkChange(ui->cmbMODE1_Normal__ClosingTime, false);
    MarkChange(ui->cmbMODE3_RingtoneRepeater__PulseLength, false);
    bool changed = false;
    if (edited->Get_OutputSettings__ClosingTime() != asRead->Get_OutputSettings__ClosingTime()) {
        changed = true;
        if (ui->radio_MODE1_Normal->isChecked())
            MarkChange(ui->cmbMODE1_Normal__ClosingTime, true);
        else if (ui->radio_MODE3_RingtoneRepeater->isChecked())
            MarkChange(ui->cmbMODE3_RingtoneRepeater__PulseLength, true);
    }
    // A mode change counts as a change but marks no widget.
    changed |= edited->Get_OutputSettings__Mode() != asRead->Get_OutputSettings__Mode();
    changed |= MarkChange(ui->txtOutputName, edited->Get_OutputSettings__Name() != asRead->Get_OutputSettings__Name());
    if (Supported_Remotization) {
        changed |= edited->Get_OutputSettings__IsRemotized() != asRead->Get_OutputSettings__IsRemotized();
        unsigned char editedIp[4];
        unsigned char asReadIp[4];
        edited->Get_OutputSettings__RemoteDeviceToTrigIp(editedIp);
        asRead->Get_OutputSettings__RemoteDeviceToTrigIp(asReadIp);
        // The device list is marked when either the device id or any of the four address bytes
        // differ.
        changed |= MarkChange(ui->cmbRemotizeOutput_SelectDevice,
                              edited->Get_OutputSettings__RemoteDeviceToTrigId()
                                      != asRead->Get_OutputSettings__RemoteDeviceToTrigId()
                                  || std::memcmp(editedIp, asReadIp, 4) != 0);
        changed |= MarkChange(ui->cmbRemotizeOutput_SelectOutput,
                              edited->Get_OutputSettings__RemoteDeviceToTrigRelayId()
                                  != asRead->Get_OutputSettings__RemoteDeviceToTrigRelayId());
    }
    if (Supported_RingtoneRepeaterMode)
        changed |= MarkChange(ui->cmbMODE3_RingtoneRepeater__Pulses,
                              edited->Get_OutputSettings__RingToneRepeaterModeNumberOfPulses()
                                  != asRead->Get_OutputSettings__RingToneRepeaterModeNumberOfPulses());
    // The name state and the change result go through testGate, which gives them to the callback
    // that emits EepromSection__OutputParametersChanged.
    testGate.Report(OutputNameInvalid, changed,
                    [this](bool c, bool v) { emit EepromSection__OutputParametersChanged(c, v); });
}

void widget_device_output_settings::on_btnTrigOutput_clicked()
{
    // Nothing is sent while the section is unloaded or while testGate refuses.
    if (!sectionLoaded || testGate.Refuses(this, true))
        return;
    // TrigOutput is emitted before the duration is known; a negative duration leaves the button
    // enabled and starts no timer.
    emit TrigOutput(OutputNumber);
    const Section *edited = views.Edited();
    const int duration = OutputChoiceLists::TestDurationMs(
        edited->Get_OutputSettings__Mode(), edited->Get_OutputSettings__ClosingTime(),
        edited->Get_OutputSettings__RingToneRepeaterModeNumberOfPulses());
    if (duration < 0)
        return;
    // The button stays disabled and relabelled until testTimer fires after the computed duration.
    ui->btnTrigOutput->setText(tr("Output Enabled"));
    ui->btnTrigOutput->setEnabled(false);
    testTimer.start(duration);
}

void widget_device_output_settings::OnTimer1Elapsed()
{
    ui->btnTrigOutput->setText(tr("Trig Output"));
    ui->btnTrigOutput->setEnabled(true);
    // Stopping the timer here keeps it from firing again, since it is started without being set to
    // single shot.
    testTimer.stop();
}
