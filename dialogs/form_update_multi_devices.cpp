/*
 * Collects one firmware file per device model and sends them through UpdateMultiDevices, with the
 * IDs of every device in the registry and the erase choice. Rows() ties each model's button index
 * to its model code, status label and picture. ChooseModelFile stores a chosen path in
 * firmwareFiles under that code and turns the row lime. On cancel it removes the entry and turns
 * the row red. Closing the window clears the map, the erase box and the count, and paints every
 * row red again.
 */
#include "form_update_multi_devices.h"

#include "DisabledLook.h"
#include "WidgetStyleSheet.h"
#include "ui_form_update_multi_devices.h"

#include "QueltDevices.h"
#include "appsettings.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QIcon>
#include <mutex>

namespace {
// These values index the list Rows() returns, so the order of both must match: CorvRow is 2, the
// third row, whose model code is 22.
enum RowIndex { PadoRow, PemoRow, CorvRow, MeskRow, MavoRow, KenuRow, BiloRow };
} // namespace

form_update_multi_devices::form_update_multi_devices(QWidget *parent)
    : QDialog(parent), ui(new Ui::form_update_multi_devices)
{
    // Initialises the dialog_images resource that the row pictures and the Update icon are loaded
    // from.
    Q_INIT_RESOURCE(dialog_images);
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    setWindowModality(Qt::WindowModal);
    setFixedWidth(320);
    setFixedHeight(420);
    ui->pbUpdate->setIcon(QIcon(QStringLiteral(":/images/IconKeys/loading.png")));
    ui->pbUpdate->setIconSize(QSize(20, 20));
    ui->pbUpdate->setEnabled(false);
    setWindowTitle(QStringLiteral("Update Device Firmware"));
    // Registered so these types can travel as arguments of queued signals.
    qRegisterMetaType<QueltDevice>("QueltDevice");
    qRegisterMetaType<QMap<unsigned short, QString>>("QMap<unsigned short,QString>");
    ui->cbEraseDevice->show();
    ui->cbEraseDevice->setChecked(false);
    for (const ModelRow &row : Rows()) {
        row.picture->show();
        row.picture->setPixmap(QIcon(QLatin1String(row.imagePath)).pixmap(32, 32));
    }
    ShowAllRed();
}

form_update_multi_devices::~form_update_multi_devices()
{
    delete ui;
}

QList<form_update_multi_devices::ModelRow> form_update_multi_devices::Rows() const
{
    return {{16, ui->status_Pado, ui->img_Pado, ":/images/IconKeys/Pado.png"},
            {18, ui->status_Pemo, ui->img_Pemo, ":/images/IconKeys/Pemo.png"},
            {22, ui->status_Corv, ui->img_Corv, ":/images/IconKeys/Corv.png"},
            {17, ui->status_Mesk, ui->img_Mesk, ":/images/IconKeys/Mesk.png"},
            {19, ui->status_Mavo, ui->img_Mavo, ":/images/IconKeys/Mavo.png"},
            {24, ui->status_Kenu, ui->img_Kenu, ":/images/IconKeys/Kenu.png"},
            {20, ui->status_Bilo, ui->img_Bilo, ":/images/IconKeys/Bilo.png"}};
}

void form_update_multi_devices::ShowStatus(QLabel *status, const char *colour)
{
    // The selector names the label by its object name, so the colour reaches that label alone.
    WidgetStyleSheet::Apply(status, QStringLiteral("QLabel#%1{background-color: %2}")
                              .arg(status->objectName(), QLatin1String(colour)));
}

void form_update_multi_devices::ShowAllRed()
{
    for (const ModelRow &row : Rows())
        WidgetStyleSheet::Apply(row.status, QStringLiteral("QLabel{background-color: red}"));
}

void form_update_multi_devices::OnAddDeviceToUpdateMultiDevicesForm(QueltDevices *devices)
{
    deviceRegistry = devices;
}

QString form_update_multi_devices::ChooseFirmwareFile(const QString &startPath, const QString &filter)
{
    return QFileDialog::getOpenFileName(this, tr("Open Firmware File"), startPath, filter);
}

void form_update_multi_devices::ChooseModelFile(int rowIndex)
{
    const ModelRow row = Rows().at(rowIndex);
    const QString filter = developerMode ? tr("Quelt Update Files (*.zqfw; *.tgz; *.hex;)")
                                         : tr("Quelt Update Files (*.zqfw; *.tgz;)");
    const QString path =
        ChooseFirmwareFile(AppSettings().ReadSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH), filter);
    // A cancel forgets any file chosen earlier for this model and turns its row red. The Update
    // button keeps its state, which is why on_pbUpdate_released checks the map again.
    if (path.isEmpty()) {
        ShowStatus(row.status, "red");
        firmwareFiles.remove(row.modelCode);
        return;
    }
    ShowStatus(row.status, "lime");
    // For example, a file picked on the Corv row is stored under key 22 and replaces any earlier
    // file for that model.
    firmwareFiles.insert(row.modelCode, path);
    ui->pbUpdate->setEnabled(true);
}

void form_update_multi_devices::on_pbPado_released()
{
    ChooseModelFile(PadoRow);
}

void form_update_multi_devices::on_pbPemo_released()
{
    ChooseModelFile(PemoRow);
}

void form_update_multi_devices::on_pbCorv_released()
{
    ChooseModelFile(CorvRow);
}

void form_update_multi_devices::on_pbMesk_released()
{
    ChooseModelFile(MeskRow);
}

void form_update_multi_devices::on_pbMavo_released()
{
    ChooseModelFile(MavoRow);
}

void form_update_multi_devices::on_pbKenu_released()
{
    ChooseModelFile(KenuRow);
}

void form_update_multi_devices::on_pbBilo_released()
{
    ChooseModelFile(BiloRow);
}

void form_update_multi_devices::on_pbUpdate_released()
{
    QList<unsigned short> deviceIds;
    // The registry's recursive mutex is held only while the IDs are copied out.
    if (deviceRegistry) {
        std::lock_guard<std::recursive_mutex> lock(deviceRegistry->GetMutex());
        for (const QueltDevice &device : *deviceRegistry->GetDevicesHash())
            deviceIds << device.DeviceID;
    }
    if (firmwareFiles.isEmpty())
        return;
    // The count covers every registered device, whether or not its model has a file.
    updateDeviceCount = deviceIds.size();
    // No method here enables the dialog again after it has sent the update.
    setEnabled(false);
    emit UpdateMultiDevices(deviceIds, firmwareFiles, ui->cbEraseDevice->isChecked());
}

void form_update_multi_devices::closeEvent(QCloseEvent *event)
{
    // Returns the dialog to its opening state, so the next opening starts with no files, no erase
    // and every row red.
    ui->cbEraseDevice->setChecked(false);
    ui->pbUpdate->setEnabled(false);
    ShowAllRed();
    firmwareFiles.clear();
    updateDeviceCount = 0;
    event->accept();
}

void form_update_multi_devices::reject()
{
    // Escape does not dismiss the dialog; its close button does.
}
