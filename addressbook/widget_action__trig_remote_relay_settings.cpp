#include "widget_action__trig_remote_relay_settings.h"

#include "ui_widget_action__trig_remote_relay_settings.h"

#include <QDebug>
#include <algorithm>
#include <cstring>

widget_action__trig_remote_relay_settings::widget_action__trig_remote_relay_settings(QWidget *parent)
    : ActionPanel(parent), ui(new Ui::widget_action__trig_remote_relay_settings)
{
    ui->setupUi(this);
    FinishForm(WarningLabelRules({QStringLiteral("lblFixRelayName")}));
    ui->cmbActionDummy->hide();
    AddEditConnection(ui->cmbChooseDevice, SIGNAL(currentIndexChanged(int)),
                      SLOT(OnComboBoxParameter_CurrentIndexChanged(int)));
    AddEditConnection(ui->cmbChooseRelay, SIGNAL(currentIndexChanged(int)),
                      SLOT(OnComboBoxParameter_CurrentIndexChanged(int)));
}

widget_action__trig_remote_relay_settings::~widget_action__trig_remote_relay_settings()
{
    delete ui;
}

bool widget_action__trig_remote_relay_settings::IsTarget(const DeviceLinkInfo &device) const
{
    return device.DeviceID == edited->RemoteDeviceId && std::memcmp(device.IpAddress, edited->RemoteDeviceIp, 4) == 0
           && device.Description == FieldText::Read(edited->RemoteDeviceDescription, ACTION_TEXT_SIZE);
}

bool widget_action__trig_remote_relay_settings::ConfirmsOutput(const DeviceLinkInfo &device) const
{
    const quint32 output = edited->OutputId;
    return output >= 1 && output <= quint32(qMin(device.NumberOfOutputs, 16))
           && device.OutputName[output - 1] == FieldText::Read(edited->OutputName, ACTION_TEXT_SIZE);
}

DeviceLinkInfo widget_action__trig_remote_relay_settings::MissingTarget() const
{
    DeviceLinkInfo missing;
    missing.DeviceID = edited->RemoteDeviceId;
    std::memcpy(missing.IpAddress, edited->RemoteDeviceIp, 4);
    missing.Description = FieldText::Read(edited->RemoteDeviceDescription, ACTION_TEXT_SIZE);
    missing.NumberOfOutputs = 2;
    for (int output = 1; output <= 2; ++output)
        missing.OutputName[output - 1] = edited->OutputId == quint32(output)
                                             ? FieldText::Read(edited->OutputName, ACTION_TEXT_SIZE)
                                             : Translated(QT_TRANSLATE_NOOP("ActionPanel", "Relay ")) + QString::number(output);
    return missing;
}

void widget_action__trig_remote_relay_settings::AddDevice(const DeviceLinkInfo &device, bool found)
{
    offered.append(device);
    ui->cmbChooseDevice->addItem(found ? device.Description : NotFoundItemText(device.Description));
    ui->cmbChooseDevice->setItemData(ui->cmbChooseDevice->count() - 1,
                                     DeviceToolTip(found, device.DeviceID, device.IpAddress, device.Description),
                                     Qt::ToolTipRole);
}

void widget_action__trig_remote_relay_settings::FillRelays(const DeviceLinkInfo &device)
{
    ui->cmbChooseRelay->clear();
    for (int output = 1; output <= qMin(device.NumberOfOutputs, 16); ++output)
        ui->cmbChooseRelay->addItem(QString::number(output) + QStringLiteral(" -  ") + device.OutputName[output - 1]);
}

void widget_action__trig_remote_relay_settings::ShowNameWarning(bool shown)
{
    ui->lblFixRelayName->setVisible(shown);
    ui->btnFixRelayName->setVisible(shown);
}

void widget_action__trig_remote_relay_settings::SetWidgetParameters(action_params__trig_remote_output *editedEntry,
                                                                    action_params__trig_remote_output *storedEntry,
                                                                    QVector<DeviceLinkInfo> devices)
{
    edited = editedEntry;
    stored = storedEntry;
    {
        LoadScope scope(this);
        ui->cmbChooseDevice->clear();
        ui->cmbChooseRelay->clear();
        offered.clear();
        const bool found = std::any_of(devices.begin(), devices.end(), [this](const DeviceLinkInfo &d) { return IsTarget(d); });
        const bool confirmed = std::any_of(devices.begin(), devices.end(), [this](const DeviceLinkInfo &d) {
            return IsTarget(d) && ConfirmsOutput(d);
        });
        if (!found)
            AddDevice(MissingTarget(), false);
        for (const DeviceLinkInfo &device : devices)
            AddDevice(device, true);
        for (int i = 0; i < offered.size(); ++i) {
            if (!IsTarget(offered.at(i)))
                continue;
            ui->cmbChooseDevice->setCurrentIndex(i);
            FillRelays(offered.at(i));
            SelectStored(ui->cmbChooseRelay, edited->OutputId - 1u, QString::number(edited->OutputId));
        }
        ShowNameWarning(found && !confirmed);
    }
    ValidateParameters();
}

void widget_action__trig_remote_relay_settings::OnComboBoxParameter_CurrentIndexChanged(int)
{
    qDebug().noquote() << "widget_action__trig_remote_relay_settings::OnComboBoxParameter_CurrentIndexChanged()";
    ShowNameWarning(false);
    const int device = ui->cmbChooseDevice->currentIndex();
    if (device < 0 || device >= offered.size())
        return;
    // A list without a current relay counts as output 1.
    const int relay = qMax(ui->cmbChooseRelay->currentIndex(), 0);
    const DeviceLinkInfo &target = offered.at(device);
    DisconnectEdits(ui->cmbChooseRelay);
    FillRelays(target);
    ui->cmbChooseRelay->setCurrentIndex(relay);
    ConnectEdits(ui->cmbChooseRelay);

    edited->RemoteDeviceId = target.DeviceID;
    std::memcpy(edited->RemoteDeviceIp, target.IpAddress, 4);
    FieldText::Write(edited->RemoteDeviceDescription, ACTION_TEXT_SIZE, target.Description);
    edited->OutputId = quint32(relay + 1);
    FieldText::Write(edited->OutputName, ACTION_TEXT_SIZE, relay < 16 ? target.OutputName[relay] : QString(),
              OUTPUT_NAME_MAX_BYTES);
    ValidateParameters();
}

void widget_action__trig_remote_relay_settings::on_btnFixRelayName_clicked()
{
    const quint32 output = edited->OutputId;
    QString name;
    for (const DeviceLinkInfo &device : qAsConst(offered))
        if (IsTarget(device) && output >= 1 && output <= quint32(qMin(device.NumberOfOutputs, 16)))
            name = device.OutputName[output - 1];
    qDebug().noquote() << "ActionSettings_OutputName: " + FieldText::Read(edited->OutputName, ACTION_TEXT_SIZE);
    qDebug().noquote() << "Device_OutputName: " + name;
    qDebug().noquote() << "FIX!!";
    FieldText::Write(edited->OutputName, ACTION_TEXT_SIZE, name);
    ValidateParameters();
    ShowNameWarning(false);
}

void widget_action__trig_remote_relay_settings::ValidateParameters()
{
    const bool deviceDiffers = edited->RemoteDeviceId != stored->RemoteDeviceId
                               || std::memcmp(edited->RemoteDeviceIp, stored->RemoteDeviceIp, 4) != 0
                               || !FieldText::Same(edited->RemoteDeviceDescription, stored->RemoteDeviceDescription,
                                            ACTION_TEXT_SIZE);
    const bool relayDiffers = edited->OutputId != stored->OutputId
                              || !FieldText::Same(edited->OutputName, stored->OutputName, ACTION_TEXT_SIZE);
    MarkChange(ui->cmbChooseDevice, deviceDiffers);
    MarkChange(ui->cmbChooseRelay, relayDiffers);
    emit ActionParameters_Changed(deviceDiffers || relayDiffers || edited->TypeId != stored->TypeId, true);
}
