/*
 * Lists the registry's initialised devices as check-box items, leaving out those of model
 * IpInterfaceModel. The reset button stays enabled only while some item is ticked. Reset reads
 * each ticked device's ID back from its item text, asks for confirmation, closes the dialog and
 * emits the IDs in list order. The list is rebuilt on every showing, with nothing ticked.
 */
#include "form_reset_one_or_more_devices.h"
#include "DisabledLook.h"
#include "ui_form_reset_one_or_more_devices.h"

#include "QueltDevices.h"
#include "genlib_device_list.h"

#include <QCloseEvent>
#include <QDebug>
#include <QMessageBox>
#include <mutex>

namespace {
constexpr quint16 IpInterfaceModel = 23;
}

form_reset_one_or_more_devices::form_reset_one_or_more_devices(QWidget *parent)
    : QDialog(parent), ui(new Ui::form_reset_one_or_more_devices)
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    setFixedSize(size());
    setWindowModality(Qt::WindowModal);
    // With no selection, a click only changes an item's check state, and itemChanged passes that
    // to the button update.
    ui->listQueltDevices->setSelectionMode(QAbstractItemView::NoSelection);
    setWindowTitle(QStringLiteral("Quelt Cordane"));
    connect(ui->listQueltDevices, &QListWidget::itemChanged, this,
            &form_reset_one_or_more_devices::OnListItems__SelectionChanged);
}

form_reset_one_or_more_devices::~form_reset_one_or_more_devices()
{
    delete ui;
}

void form_reset_one_or_more_devices::SetQueltDevices(QueltDevices *devices)
{
    // Not owned; while it is null, FillList shows an empty list.
    pQueltDevices = devices;
}

void form_reset_one_or_more_devices::showEvent(QShowEvent *event)
{
    FillList();
    QDialog::showEvent(event);
}

void form_reset_one_or_more_devices::reject()
{
}

void form_reset_one_or_more_devices::closeEvent(QCloseEvent *event)
{
    event->accept();
}

// In the registry's own order.
void form_reset_one_or_more_devices::FillList()
{
    // Blocks itemChanged while items are cleared and added; the button state is set at the end
    // instead.
    const QSignalBlocker blocker(ui->listQueltDevices);
    ui->listQueltDevices->clear();
    if (pQueltDevices) {
        // The registry's recursive mutex is held for the whole walk through its device hash.
        std::lock_guard<std::recursive_mutex> lock(pQueltDevices->GetMutex());
        for (const QueltDevice &device : qAsConst(*pQueltDevices->GetDevicesHash())) {
            if (device.DeviceID == QueltDevices::NOT_INITIALISED_ID || device.ModelID == IpInterfaceModel)
                continue;
            // Gives text such as "12 -  Kitchen". CheckedDeviceIds parses the ID back out of this
            // text, so the format must stay readable by
            // GENLIB__GetDeviceIdAndDescriptionFromListText.
            auto *item = new QListWidgetItem(QString::number(device.DeviceID) + QStringLiteral(" -  ")
                                                 + device.Description,
                                             ui->listQueltDevices);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    ui->btnResetDevices->setEnabled(false);
}

void form_reset_one_or_more_devices::on_btnSelectAll_clicked()
{
    SetAllChecked(true);
    // SetAllChecked blocks itemChanged, so the button is set here; an empty list keeps it
    // disabled.
    ui->btnResetDevices->setEnabled(ui->listQueltDevices->count() > 0);
}

void form_reset_one_or_more_devices::on_btnDeselectAll_clicked()
{
    SetAllChecked(false);
    ui->btnResetDevices->setEnabled(false);
}

void form_reset_one_or_more_devices::SetAllChecked(bool checked)
{
    const QSignalBlocker blocker(ui->listQueltDevices);
    for (int row = 0; row < ui->listQueltDevices->count(); ++row)
        ui->listQueltDevices->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void form_reset_one_or_more_devices::OnListItems__SelectionChanged()
{
    ui->btnResetDevices->setEnabled(AnyItemChecked());
}

bool form_reset_one_or_more_devices::AnyItemChecked() const
{
    for (int row = 0; row < ui->listQueltDevices->count(); ++row)
        if (ui->listQueltDevices->item(row)->checkState() == Qt::Checked)
            return true;
    return false;
}

void form_reset_one_or_more_devices::on_btnCancel_clicked()
{
    close();
}

void form_reset_one_or_more_devices::on_btnResetDevices_clicked()
{
    // The IDs are taken before the question; answering No leaves the ticks and the dialog as they
    // were.
    const QList<unsigned short> deviceIds = CheckedDeviceIds();
    if (!ConfirmReset())
        return;
    // The dialog closes before the IDs are emitted.
    close();
    emit ResetOneOrMoreDeviceToFactorySettings(deviceIds);
}

QList<unsigned short> form_reset_one_or_more_devices::CheckedDeviceIds() const
{
    QList<unsigned short> deviceIds;
    for (int row = 0; row < ui->listQueltDevices->count(); ++row) {
        const QListWidgetItem *item = ui->listQueltDevices->item(row);
        if (item->checkState() != Qt::Checked)
            continue;
        quint16 deviceId = 0;
        char description[32];
        GENLIB__GetDeviceIdAndDescriptionFromListText(&deviceId, description, item->text());
        qDebug().noquote() << "TO RESET " + QString::number(deviceId);
        deviceIds.append(deviceId);
    }
    return deviceIds;
}

bool form_reset_one_or_more_devices::ConfirmReset()
{
    // True only for Yes; any other answer gives false.
    return QMessageBox::warning(this, QStringLiteral("Quelt Cordane"),
                                tr("Are you sure you want to reset these devices? All settings will be lost"),
                                QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}
