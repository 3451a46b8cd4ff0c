/*
 * Lists the registered devices of one model as checkable items and lets the installer order and
 * tick them. On Update it asks for a single firmware file and emits UpdateDevices with the ticked
 * IDs, the path and the erase choice. Each item carries a copy of its device in Qt::UserRole, so
 * reordering rebuilds the list from the items themselves without the registry. The itemChanged
 * connection, added and removed by WatchItemChanges, sets itemChangedSeen, which tells a click on
 * the check box from a click beside it. A model choice starts a timer that spins the Update icon
 * until StopRun.
 */
#include "form_update_one_or_more_devices.h"
#include "DisabledLook.h"
#include "ui_form_update_one_or_more_devices.h"

#include "QueltDevices.h"
#include "appsettings.h"
#include "genlib_models.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHostAddress>
#include <QShortcut>
#include <QTimer>
#include <QTransform>
#include <algorithm>
#include <mutex>

namespace {
// Loaded afresh at each rotation step, so every frame is turned from the upright image.
const char LoadingIcon[] = ":/images/IconKeys/loading.png";
} // namespace

form_update_one_or_more_devices::form_update_one_or_more_devices(QWidget *parent)
    : QDialog(parent), ui(new Ui::form_update_one_or_more_devices)
{
    Q_INIT_RESOURCE(dialog_images);
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    setWindowModality(Qt::WindowModal);
    setFixedWidth(500);
    setFixedHeight(443);
    ui->pbUpdate->setIcon(QIcon(QLatin1String(LoadingIcon)));
    ui->pbUpdate->setIconSize(QSize(20, 20));
    ui->pbUpdate->setEnabled(false);
    qRegisterMetaType<QueltDevice>("QueltDevice");
    setWindowTitle(QStringLiteral("Update Device Firmware"));

    // The timer has no parent, so the destructor stops and deletes it itself.
    rotationTimer = new QTimer();
    connect(rotationTimer, &QTimer::timeout, this, &form_update_one_or_more_devices::OnRotationTimerElapsed);
    connect(ui->DeviceList, &QListWidget::itemClicked, this,
            &form_update_one_or_more_devices::OnDeviceListItemClicked);
    // Neither order is selected until the installer picks one.
    ui->rbOrderById->setChecked(false);
    ui->rbOrderByIp->setChecked(false);
    // The erase box stays hidden until Ctrl+E is pressed within this window, and closeEvent hides
    // it again.
    ui->cbEraseDevice->hide();
    ui->cbEraseDevice->setChecked(false);
    eraseShortcut = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_E), this);
    eraseShortcut->setContext(Qt::WindowShortcut);
    connect(eraseShortcut, &QShortcut::activated, this,
            &form_update_one_or_more_devices::ShowCheckboxEnableEraseDevice);
}

form_update_one_or_more_devices::~form_update_one_or_more_devices()
{
    rotationTimer->stop();
    delete rotationTimer;
    delete ui;
}

QString form_update_one_or_more_devices::ModelNameOf(const QueltDevice &device)
{
    return GENLIB__GetDeviceModelNameFromModelID(device.ModelID);
}

void form_update_one_or_more_devices::OnAddDeviceModelToUpdateOneOrMoreDevicesForm(QueltDevices *devices)
{
    deviceRegistry = devices;
    // Model names are gathered once each, in the registry's hash order, while its recursive mutex
    // is held.
    modelList.clear();
    {
        std::lock_guard<std::recursive_mutex> lock(devices->GetMutex());
        for (const QueltDevice &device : *devices->GetDevicesHash()) {
            const QString model = ModelNameOf(device);
            if (!modelList.contains(model))
                modelList << model;
        }
    }
    // Clearing and refilling the box lists the devices of its first model.
    ui->cbModelDevice->clear();
    ui->cbModelDevice->addItems(modelList);
    WatchItemChanges(true);
}

void form_update_one_or_more_devices::WatchItemChanges(bool watch)
{
    // With Qt::UniqueConnection this can be called while already connected without the slot then
    // running twice for each change.
    if (watch)
        connect(ui->DeviceList, &QListWidget::itemChanged, this,
                &form_update_one_or_more_devices::OnDeviceListItemChanged, Qt::UniqueConnection);
    else
        disconnect(ui->DeviceList, &QListWidget::itemChanged, this,
                   &form_update_one_or_more_devices::OnDeviceListItemChanged);
}

void form_update_one_or_more_devices::on_cbModelDevice_currentTextChanged(const QString &model)
{
    // A 1 ms interval starts the spinning icon. The list is emptied and Update disabled before the
    // early return for a missing registry.
    rotationTimer->start(1);
    ui->pbUpdate->setEnabled(false);
    ui->DeviceList->clear();
    if (!deviceRegistry)
        return;
    std::lock_guard<std::recursive_mutex> lock(deviceRegistry->GetMutex());
    for (const QueltDevice &device : *deviceRegistry->GetDevicesHash()) {
        // Devices still holding NOT_INITIALISED_ID are left out of the list.
        if (device.DeviceID != QueltDevices::NOT_INITIALISED_ID && ModelNameOf(device) == model)
            AddDeviceListItem(ui->DeviceList,
                              QString::number(device.DeviceID) + QStringLiteral(" -  ") + device.Description, device);
    }
}

QString form_update_one_or_more_devices::IconPathOfModel(quint16 model)
{
    // Only these model codes have an icon; any other code gives an empty path.
    switch (model) {
    case 16: return QStringLiteral(":/images/IconKeys/Pado.png");
    case 17: return QStringLiteral(":/images/IconKeys/Mesk.png");
    case 18: return QStringLiteral(":/images/IconKeys/Pemo.png");
    case 19: return QStringLiteral(":/images/IconKeys/Mavo.png");
    case 20: return QStringLiteral(":/images/IconKeys/Bilo.png");
    case 21: return QStringLiteral(":/images/IconKeys/Moru.png");
    case 22: return QStringLiteral(":/images/IconKeys/Corv.png");
    case 24: return QStringLiteral(":/images/IconKeys/Kenu.png");
    default: return QString();
    }
}

void form_update_one_or_more_devices::AddDeviceListItem(QListWidget *list, const QString &text,
                                                        const QueltDevice &device)
{
    auto *item = new QListWidgetItem(text);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    // The device copy lets ListedDevices rebuild the list in a new order after sorting.
    item->setData(Qt::UserRole, QVariant::fromValue(device));
    const QString icon = IconPathOfModel(device.ModelID);
    item->setIcon(icon.isEmpty() ? QIcon(QPixmap()) : QIcon(icon));
    // An item has no size hint of its own: room for the check box, the icon and the text.
    item->setSizeHint(QSize(list->fontMetrics().horizontalAdvance(text) + 80, 30));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->addItem(item);
    list->setIconSize(QSize(30, 30));
}

QList<QueltDevice> form_update_one_or_more_devices::ListedDevices() const
{
    QList<QueltDevice> devices;
    for (int row = 0; row < ui->DeviceList->count(); ++row)
        devices << ui->DeviceList->item(row)->data(Qt::UserRole).value<QueltDevice>();
    return devices;
}

void form_update_one_or_more_devices::RebuildList(const QList<QueltDevice> &devices)
{
    ui->DeviceList->clear();
    for (const QueltDevice &device : devices)
        AddDeviceListItem(ui->DeviceList,
                          QString::number(device.DeviceID) + QStringLiteral(" -  ") + device.Description, device);
}

void form_update_one_or_more_devices::on_rbOrderById_clicked(bool)
{
    ui->rbOrderByIp->setChecked(false);
    ui->rbOrderById->setChecked(true);
    // Rebuilding the list drops every tick, so Update is disabled first.
    ui->pbUpdate->setEnabled(false);
    QList<QueltDevice> devices = ListedDevices();
    // Devices that share an ID stay next to each other in the order they had.
    std::stable_sort(devices.begin(), devices.end(), QueltDevices::LessThanByDeviceID);
    RebuildList(devices);
}

bool form_update_one_or_more_devices::LessThanByIp(const QueltDevice &first, const QueltDevice &second)
{
    return QHostAddress(QueltDevices::Get_IpAddress_String(first)).toIPv4Address()
           < QHostAddress(QueltDevices::Get_IpAddress_String(second)).toIPv4Address();
}

void form_update_one_or_more_devices::on_rbOrderByIp_clicked(bool)
{
    ui->rbOrderById->setChecked(false);
    ui->rbOrderByIp->setChecked(true);
    ui->pbUpdate->setEnabled(false);
    QList<QueltDevice> devices = ListedDevices();
    // std::sort is not stable, so devices with equal addresses may change places.
    std::sort(devices.begin(), devices.end(), LessThanByIp);
    RebuildList(devices);
}

void form_update_one_or_more_devices::SetAllChecked(bool checked)
{
    // Without the disconnect, each setCheckState would set itemChangedSeen, and the next click
    // beside a box would then not toggle its item.
    WatchItemChanges(false);
    for (int row = 0; row < ui->DeviceList->count(); ++row)
        ui->DeviceList->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // Select All on an empty list leaves Update disabled.
    ui->pbUpdate->setEnabled(checked && ui->DeviceList->count() > 0);
    WatchItemChanges(true);
}

void form_update_one_or_more_devices::on_pbSelectAll_released()
{
    SetAllChecked(true);
}

void form_update_one_or_more_devices::on_pbUnSelectAll_released()
{
    SetAllChecked(false);
}

void form_update_one_or_more_devices::OnDeviceListItemChanged(QListWidgetItem *)
{
    // OnDeviceListItemClicked reads this flag and clears it.
    itemChangedSeen = true;
}

void form_update_one_or_more_devices::OnDeviceListItemClicked(QListWidgetItem *item)
{
    // Disconnected so that its own setCheckState below is not taken for a click on the box.
    WatchItemChanges(false);
    // A click beside the check box toggles the entry; one on the box has toggled it already.
    if (!itemChangedSeen)
        item->setCheckState(item->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
    itemChangedSeen = false;
    EnableUpdateWhenAnyChecked();
    WatchItemChanges(true);
}

void form_update_one_or_more_devices::EnableUpdateWhenAnyChecked()
{
    bool anyChecked = false;
    // The loop stops at the first ticked item.
    for (int row = 0; row < ui->DeviceList->count() && !anyChecked; ++row)
        anyChecked = ui->DeviceList->item(row)->checkState() == Qt::Checked;
    ui->pbUpdate->setEnabled(anyChecked);
}

void form_update_one_or_more_devices::on_pbUpdate_released()
{
    QList<QString> deviceIds;
    for (int row = 0; row < ui->DeviceList->count(); ++row) {
        const QListWidgetItem *item = ui->DeviceList->item(row);
        // The ID is the text before the first " - ", so "42 -  Hall" gives "42".
        if (item->checkState() == Qt::Checked)
            deviceIds << item->text().split(QStringLiteral(" - ")).first();
    }
    // The count and the disabled state are set before the file dialog, so a cancel still emits,
    // with an empty path.
    updateDeviceCount = deviceIds.size();
    setEnabled(false);

    const QString filter = developerMode ? tr("Quelt Update Files (*.zqfw; *.tgz; *.hex;)")
                                         : tr("Quelt Update Files (*.zqfw; *.tgz;)");
    AppSettings settings;
    const QString path =
        ChooseFirmwareFile(settings.ReadSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH), filter);
    // A cancelled choice empties the key, as the engine then ends the batch.
    settings.WriteSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH, path);
    emit UpdateDevices(deviceIds, path, ui->cbEraseDevice->isChecked());
}

QString form_update_one_or_more_devices::ChooseFirmwareFile(const QString &startPath, const QString &filter)
{
    return QFileDialog::getOpenFileName(this, tr("Open Firmware File"), startPath, filter);
}

void form_update_one_or_more_devices::ShowCheckboxEnableEraseDevice()
{
    ui->cbEraseDevice->show();
    // Kenu intercoms take no erase request.
    ui->cbEraseDevice->setEnabled(ui->cbModelDevice->currentText() != QLatin1String("Kenu"));
}

// Draws the icon at rotationAngle, then advances the cycle. Phase 0 turns 2° per tick and reaches
// 360 after 180 ticks. Phase 1 turns 4° per tick, 90 ticks. Phase 2 lasts one tick and enters 255,
// which holds the icon upright for 2999 more ticks before phase 0 starts again.
void form_update_one_or_more_devices::OnRotationTimerElapsed()
{
    QTransform rotation;
    rotation.rotate(rotationAngle);
    ui->pbUpdate->setIcon(QIcon(QPixmap(QLatin1String(LoadingIcon)).transformed(rotation, Qt::FastTransformation)));
    ui->pbUpdate->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The check follows the drawing, so a 360° frame is drawn once before the angle returns to 0
    // and the next phase begins.
    if (rotationAngle == 360) {
        ++rotationPhase;
        rotationAngle = 0;
    }
    switch (rotationPhase) {
    case 1:
        rotationAngle += 4;
        ++rotationTicks;
        break;
    case 2:
        rotationPhase = 255;
        rotationTicks = 1;
        break;
    case 255:
        if (++rotationTicks == 3000) {
            rotationPhase = 0;
            rotationTicks = 0;
        }
        break;
    default:
        rotationAngle += 2;
        ++rotationTicks;
        break;
    }
}

void form_update_one_or_more_devices::StopRun()
{
    // Stopping the timer leaves the icon at its last angle, and both order buttons are cleared.
    rotationTimer->stop();
    ui->rbOrderById->setChecked(false);
    ui->rbOrderByIp->setChecked(false);
    ui->pbUpdate->setEnabled(false);
}

// close() then runs closeEvent, which also unticks and hides the erase box.
void form_update_one_or_more_devices::OnCloseUpdateOneOrMoreDeviceForm()
{
    StopRun();
    close();
}

void form_update_one_or_more_devices::closeEvent(QCloseEvent *event)
{
    ui->cbEraseDevice->setChecked(false);
    ui->cbEraseDevice->hide();
    StopRun();
    event->accept();
}

void form_update_one_or_more_devices::reject()
{
    // Escape does not dismiss the dialog.
}
