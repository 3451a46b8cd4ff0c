/*
 * Edits the ringtone repeater settings of a device's image: a mode (1 triggers a local relay, 2 a
 * relay of a remote device, 3 off), an output number both relay modes share, and the remote
 * device's ID and address. SetWidgetParmeters decides from the device identity whether the feature
 * can be edited, builds the list of remote devices with outputs from the registry, rebinds the
 * section views, and then shows either a locked state or the stored values. Radios write only the
 * mode; each list writes its own field, and only while its mode's radio is checked.
 * CheckChangedParameters compares the edited section with the as-read one after each edit.
 */
#include "widget_ringtone_repeater_settings.h"
#include "ui_widget_ringtone_repeater_settings.h"

#include "DeviceListText.h"
#include "QueltDevices.h"

#include <QDebug>
#include <algorithm>
#include <functional>

namespace {

// Every relay list offers two relays, also for a remote device that is not found.
constexpr int RelayCount = 2;

} // namespace

widget_ringtone_repeater_settings::widget_ringtone_repeater_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_ringtone_repeater_settings)
{
    ui->setupUi(this);
    FinishForm();
    for (QRadioButton *radio : {ui->radio_RingtoneRepeater__MODE1_TrigLocalRelay,
                                ui->radio_RingtoneRepeater__MODE2_TrigRemoteRelay, ui->radio_RingtoneRepeater__MODE3_Disabled})
        AddEditConnection(radio, SIGNAL(clicked(bool)), SLOT(OnRadioButton_Clicked()));
    AddListEdits();
}

// Each list writes its own field while its mode's row is chosen: the relay lists the output
// number, which the other relay list follows, the device list the remote device.
void widget_ringtone_repeater_settings::AddListEdits()
{
    QComboBox *localRelay = ui->cmb_RingtoneRepeater_MODE1_ChooseLocalRelay;
    QComboBox *remoteDevice = ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice;
    QComboBox *remoteRelay = ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteRelay;
    // The change check runs after every list change, but the write happens only while the list's
    // mode is the checked one, so a row of a mode not chosen never writes.
    const auto edit = [this](QComboBox *list, QRadioButton *mode, const std::function<void()> &write) {
        AddFieldEdit(list, QOverload<int>::of(&QComboBox::currentIndexChanged), [this, mode, write] {
            if (mode->isChecked())
                write();
            CheckChangedParameters();
        });
    };
    // Both relay modes store one output number, so the other relay list is moved to match:
    // choosing index 1 writes output 2 and shows output 2 in the remote list too.
    edit(localRelay, ui->radio_RingtoneRepeater__MODE1_TrigLocalRelay, [this, localRelay, remoteRelay] {
        WriteOutputNumber(localRelay->currentIndex());
        ShowStoredOutput(remoteRelay);
    });
    edit(remoteRelay, ui->radio_RingtoneRepeater__MODE2_TrigRemoteRelay, [this, localRelay, remoteRelay] {
        WriteOutputNumber(remoteRelay->currentIndex());
        ShowStoredOutput(localRelay);
    });
    // The device's relays, with the stored output among them when it has it.
    edit(remoteDevice, ui->radio_RingtoneRepeater__MODE2_TrigRemoteRelay, [this, remoteRelay] {
        WriteRemoteDevice(SelectedRemoteDevice());
        // The relay list is refilled with its edits detached, so clearing and adding items write
        // no output.
        DisconnectEdits(remoteRelay);
        FillRemoteRelays();
        ConnectEdits(remoteRelay);
        ShowStoredOutput(remoteRelay);
    });
}

void widget_ringtone_repeater_settings::ShowStoredOutput(QComboBox *relays)
{
    const uint32_t stored = views.Edited()->Get_RingtoneRepeaterSettings__OutputId();
    // A stored output of 1 selects index 0; the number goes along as the text for an output the
    // list lacks.
    SelectStoredQuietly(relays, stored - 1, QString::number(stored));
}

widget_ringtone_repeater_settings::~widget_ringtone_repeater_settings()
{
    delete ui;
}

QString widget_ringtone_repeater_settings::NoOutputsText()
{
    return tr("This device has no outputs onboard!");
}

QString widget_ringtone_repeater_settings::NoRemoteDeviceText()
{
    return tr("No Device found, cannot enable remote ringtone repeater");
}

void widget_ringtone_repeater_settings::SetWidgetParmeters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                           uint32_t imageSize, uint32_t sectionBase, bool offlineMode,
                                                           QueltDevices *devices)
{
    // Availability is decided before anything is shown, since both branches below depend on it.
    DecideAvailability(editedImage, imageSize);
    const eeprom__base base(editedImage, imageSize);
    unsigned char ownIp[4] = {};
    base.Get_BaseSettings__IpAddress(ownIp);
    // The device's own ID and address and the offline flag go to the registry; with no registry
    // the list of remote devices is empty.
    IoModuleList = devices ? devices->GetListOfIoModuleOutputs(base.Get_BaseSettings__DeviceID(), ownIp, offlineMode)
                           : QVector<DeviceLinkInfo>();
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    // Edits are detached and the lists cleared, so nothing of the device shown before is written
    // into this one.
    DisconnectEdits();
    ClearChangeMarks();
    ui->cmb_RingtoneRepeater_MODE1_ChooseLocalRelay->clear();
    ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice->clear();
    ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteRelay->clear();
    // The press gate starts empty; the branches below install their own.
    InstallPressGate({});
    if (!RingtoneRepeaterAvailable) {
        ShowLockedState();
        // Only the radios' edits, which refuse the keyboard's change of mode.
        for (QRadioButton *radio : RowRadios())
            ConnectEdits(radio);
        return;
    }
    const LoadScope load(this);
    FillEditableState();
}

void widget_ringtone_repeater_settings::DecideAvailability(unsigned char *editedImage, uint32_t imageSize)
{
    const DeviceIdentity identity = ReadDeviceIdentity(editedImage, imageSize);
    // All three flags start from their defaults on each call; a model the switch lacks gets no
    // editable repeater.
    RingtoneRepeaterAvailable = false;
    FixedLocalRelayMode = false;
    DeviceHasOutputs = true;
    switch (identity.model) {
    case 17: // Mesk
        RingtoneRepeaterAvailable = identity.IsAtLeast(1, 2);
        // When the second check passes but the first does not, the feature stays locked at the
        // local relay row instead of at the disabled row.
        FixedLocalRelayMode = identity.IsAtLeast(1, 1);
        break;
    case 19: // Mavo
    case 21: // Moru
    case 27: // Kebo
        RingtoneRepeaterAvailable = true;
        break;
    case 20: // Bilo
    case 24: // Kenu
        RingtoneRepeaterAvailable = identity.IsAtLeast(1, 1);
        break;
    case 22: // Corv
        RingtoneRepeaterAvailable = true;
        DeviceHasOutputs = false;
        break;
    default:
        break;
    }
}

void widget_ringtone_repeater_settings::ShowLockedState()
{
    ui->cmb_RingtoneRepeater_MODE1_ChooseLocalRelay->addItem(QStringLiteral("1"));
    // The lists get placeholder items only, so the locked rows show something without offering a
    // choice.
    ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice->addItem(QStringLiteral("-"));
    ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteRelay->addItem(QStringLiteral("-"));
    SetActiveRow(LockedRow());
    if (FixedLocalRelayMode) {
        // With the local relay row fixed, presses on the other two modes and on its relay list are
        // refused; otherwise on the two relay modes, since the locked row is the disabled one.
        InstallPressGate({ui->radio_RingtoneRepeater__MODE2_TrigRemoteRelay, ui->radio_RingtoneRepeater__MODE3_Disabled,
                          ui->cmb_RingtoneRepeater_MODE1_ChooseLocalRelay});
    } else {
        InstallPressGate({ui->radio_RingtoneRepeater__MODE1_TrigLocalRelay, ui->radio_RingtoneRepeater__MODE2_TrigRemoteRelay});
    }
}

void widget_ringtone_repeater_settings::FillEditableState()
{
    // A device without outputs refuses a press on the local relay mode.
    if (!DeviceHasOutputs)
        InstallPressGate({ui->radio_RingtoneRepeater__MODE1_TrigLocalRelay});
    for (int relay = 1; relay <= RelayCount; ++relay)
        ui->cmb_RingtoneRepeater_MODE1_ChooseLocalRelay->addItem(QString::number(relay));
    for (const DeviceLinkInfo &entry : qAsConst(IoModuleList))
        ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice->addItem(DeviceListText::Device(entry.DeviceID, entry.Description));
    const uint8_t mode = views.Edited()->Get_RingtoneRepeaterSettings__Mode();
    // Every row shows what the device holds, also the rows of the modes not chosen.
    SelectStoredRemoteDevice();
    if (IoModuleList.isEmpty()) {
        // The placeholder item has no entry in the device list, so SelectedRemoteDevice returns
        // null for it.
        ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice->addItem(tr("No Device Found"));
        ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteRelay->addItems({QStringLiteral("-"), QStringLiteral("-")});
    } else {
        FillRemoteRelays();
    }
    SelectStoredRelays();
    // A stored mode outside 1..3 is logged and shown with every row open.
    if (mode < 1 || mode > 3)
        qDebug() << "ERROR LOADING RINGTONE REPEATER SETTINGS!!";
    ShowMode(mode);
}

// The row of the mode, or every row open for a mode the radios lack.
void widget_ringtone_repeater_settings::ShowMode(uint8_t mode)
{
    if (mode >= 1 && mode <= 3)
        SetActiveRow(mode);
    else
        ShowRowsAsMadeAnew();
}

void widget_ringtone_repeater_settings::SelectStoredRemoteDevice()
{
    const Section *section = views.Edited();
    const uint16_t storedId = section->Get_RingtoneRepeaterSettings__DeviceId();
    unsigned char storedIp[4] = {};
    section->Get_RingtoneRepeaterSettings__DeviceIpAddress(storedIp);
    // ID 0 at 0.0.0.0 is no device: the list has no selection until one is chosen.
    if (storedId == 0 && std::all_of(storedIp, storedIp + 4, [](unsigned char byte) { return byte == 0; })) {
        SelectStored(ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice, NoItem, QString());
        return;
    }
    // A device matches only when both its ID and all four address bytes equal the stored ones.
    for (int index = 0; index < IoModuleList.size(); ++index) {
        const DeviceLinkInfo &entry = IoModuleList.at(index);
        if (entry.DeviceID == storedId && std::equal(storedIp, storedIp + 4, entry.IpAddress)) {
            ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice->setCurrentIndex(index);
            return;
        }
    }
    // A stored device the registry lacks is kept as an entry with generic relay names, appended to
    // both the device list and the combo box so their indexes stay aligned.
    DeviceLinkInfo notFound;
    notFound.DeviceID = storedId;
    std::copy(storedIp, storedIp + 4, notFound.IpAddress);
    notFound.Description = DeviceListText::DottedAddress(storedIp) + DeviceListText::NotFound();
    notFound.NumberOfOutputs = RelayCount;
    for (int relay = 0; relay < RelayCount; ++relay)
        notFound.OutputName[relay] = tr("Relay ") + QString::number(relay + 1);
    IoModuleList.append(notFound);
    ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice->addItem(DeviceListText::Device(storedId, notFound.Description));
    ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice->setCurrentIndex(IoModuleList.size() - 1);
}

void widget_ringtone_repeater_settings::FillRemoteRelays()
{
    const DeviceLinkInfo *entry = SelectedRemoteDevice();
    QComboBox *relays = ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteRelay;
    relays->clear();
    // Always two items, one per relay; with no selected device the list stays empty.
    for (int relay = 0; entry && relay < RelayCount; ++relay)
        relays->addItem(DeviceListText::Output(uint32_t(relay + 1), entry->OutputName[relay]));
}

void widget_ringtone_repeater_settings::SelectStoredRelays()
{
    ShowStoredOutput(ui->cmb_RingtoneRepeater_MODE1_ChooseLocalRelay);
    ShowStoredOutput(ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteRelay);
}

int widget_ringtone_repeater_settings::LockedRow() const
{
    // The row, counted from 1, that a locked panel shows: local relay when that mode is fixed,
    // disabled otherwise.
    return FixedLocalRelayMode ? 1 : 3;
}

QList<QList<QWidget *>> widget_ringtone_repeater_settings::RowWidgets() const
{
    return {{ui->lblRingtoneRepeater_MODE1_1, ui->cmb_RingtoneRepeater_MODE1_ChooseLocalRelay, ui->lblRingtoneRepeater_MODE1_2},
            {ui->lblRingtoneRepeater_MODE2_1, ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice,
             ui->lblRingtoneRepeater_MODE2_2, ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteRelay},
            {ui->lblRingtoneRepeater_MODE3_1}};
}

QList<QRadioButton *> widget_ringtone_repeater_settings::RowRadios() const
{
    return {ui->radio_RingtoneRepeater__MODE1_TrigLocalRelay, ui->radio_RingtoneRepeater__MODE2_TrigRemoteRelay,
            ui->radio_RingtoneRepeater__MODE3_Disabled};
}

void widget_ringtone_repeater_settings::SetActiveRow(int row)
{
    const QList<QList<QWidget *>> rows = RowWidgets();
    const QList<QRadioButton *> radios = RowRadios();
    for (int index = 0; index < rows.size(); ++index) {
        // Rows count from 1: row 2 checks the remote relay radio and enables only its labels and
        // lists.
        radios.at(index)->setChecked(index + 1 == row);
        for (QWidget *widget : rows.at(index))
            widget->setEnabled(index + 1 == row);
    }
}

// A mode the radios lack: no radio checked and every row open, as on a page made anew, whatever
// the device shown before held.
void widget_ringtone_repeater_settings::ShowRowsAsMadeAnew()
{
    for (QRadioButton *radio : RowRadios()) {
        // An exclusive radio cannot be cleared while it is the checked one.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    for (const QList<QWidget *> &row : RowWidgets())
        for (QWidget *widget : row)
            widget->setEnabled(true);
}

const DeviceLinkInfo *widget_ringtone_repeater_settings::SelectedRemoteDevice() const
{
    const int index = ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice->currentIndex();
    // Null for no selection, and for any item past the device list, such as the "No Device Found"
    // placeholder.
    return index >= 0 && index < IoModuleList.size() ? &IoModuleList.at(index) : nullptr;
}

void widget_ringtone_repeater_settings::WriteRemoteDevice(const DeviceLinkInfo *entry)
{
    static const unsigned char noAddress[4] = {0, 0, 0, 0};
    views.Edited()->Set_RingtoneRepeaterSettings__DeviceId(entry ? entry->DeviceID : 0);
    views.Edited()->Set_RingtoneRepeaterSettings__DeviceIpAddress(entry ? entry->IpAddress : noAddress);
}

void widget_ringtone_repeater_settings::WriteOutputNumber(int relayIndex)
{
    // Index -1 from an empty or unselected list writes nothing; index 1 writes output 2.
    if (relayIndex >= 0)
        views.Edited()->Set_RingtoneRepeaterSettings__OutputId(uint32_t(relayIndex + 1));
}

// A mode writes the mode alone: its row shows the relay and device the device holds, which their
// lists write.
void widget_ringtone_repeater_settings::OnRadioButton_Clicked()
{
    if (!RingtoneRepeaterAvailable) {
        // The locked row's own radio clicked again changes nothing.
        RefuseLockedChange(qobject_cast<QWidget *>(sender()),
                           [this] { SetCheckedQuietly(RowRadios().at(LockedRow() - 1), true); });
        return;
    }
    Section *section = views.Edited();
    const uint8_t storedMode = section->Get_RingtoneRepeaterSettings__Mode();
    // The keyboard reaches the local relay mode of a device without outputs, which a press cannot.
    if (RefuseLockedChange(qobject_cast<QWidget *>(sender()), [this, storedMode] { ShowMode(storedMode); }))
        return;
    // Every accepted click writes its mode, so the stored mode is what the radios showed.
    if (ui->radio_RingtoneRepeater__MODE2_TrigRemoteRelay->isChecked() && IoModuleList.isEmpty()) {
        // Choosing the remote relay mode with no device in the list is refused, and the stored
        // mode is shown again.
        Refuse(NoRemoteDeviceText(), [this, storedMode] { ShowMode(storedMode); });
        return;
    }
    const QList<QRadioButton *> radios = {ui->radio_RingtoneRepeater__MODE1_TrigLocalRelay,
                                          ui->radio_RingtoneRepeater__MODE2_TrigRemoteRelay,
                                          ui->radio_RingtoneRepeater__MODE3_Disabled};
    // The first radio's index 0 becomes mode 1; the checked radio's mode is written and its row
    // opened.
    for (int row = 1; row <= radios.size(); ++row) {
        if (!radios.at(row - 1)->isChecked())
            continue;
        section->Set_RingtoneRepeaterSettings__Mode(uint8_t(row));
        SetActiveRow(row);
    }
    CheckChangedParameters();
}

QString widget_ringtone_repeater_settings::PressRefusal(QObject *watched)
{
    // The press gate's refusal text: the firmware text for any gated press while the feature is
    // unavailable, the no-outputs text for the local relay radio of a device without outputs, and
    // empty for anything else.
    if (!RingtoneRepeaterAvailable)
        return FirmwareGateText();
    if (watched == ui->radio_RingtoneRepeater__MODE1_TrigLocalRelay && !DeviceHasOutputs)
        return NoOutputsText();
    return QString();
}

void widget_ringtone_repeater_settings::CheckChangedParameters()
{
    const Section *edited = views.Edited();
    const Section *asRead = views.AsRead();
    unsigned char editedIp[4] = {};
    unsigned char readIp[4] = {};
    edited->Get_RingtoneRepeaterSettings__DeviceIpAddress(editedIp);
    asRead->Get_RingtoneRepeaterSettings__DeviceIpAddress(readIp);
    ClearChangeMarks();
    const bool deviceDiffers = edited->Get_RingtoneRepeaterSettings__DeviceId() != asRead->Get_RingtoneRepeaterSettings__DeviceId()
                               || !std::equal(editedIp, editedIp + 4, readIp);
    const bool outputDiffers = edited->Get_RingtoneRepeaterSettings__OutputId() != asRead->Get_RingtoneRepeaterSettings__OutputId();
    // A mode difference counts as a change but marks no list.
    const bool changed = deviceDiffers || outputDiffers
                         || edited->Get_RingtoneRepeaterSettings__Mode() != asRead->Get_RingtoneRepeaterSettings__Mode();
    const bool mode1 = ui->radio_RingtoneRepeater__MODE1_TrigLocalRelay->isChecked();
    const bool mode2 = ui->radio_RingtoneRepeater__MODE2_TrigRemoteRelay->isChecked();
    // Marks follow the checked mode: an output difference marks the local list under mode 1 and
    // the remote relay list under mode 2, and nothing under mode 3; values are always reported as
    // valid.
    MarkChange(ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteDevice, deviceDiffers && mode2);
    MarkChange(ui->cmb_RingtoneRepeater_MODE1_ChooseLocalRelay, outputDiffers && mode1);
    MarkChange(ui->cmb_RingtoneRepeater_MODE2_ChooseRemoteRelay, outputDiffers && mode2);
    emit EepromSection__RingtoneRepeaterParametersChanged(changed, true);
}
