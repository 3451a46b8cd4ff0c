/*
 * Guides the user through four stacked pages: choose a model, pick one source device, tick the
 * setting groups to copy, then tick the target devices. Device data is read from QueltDevices
 * under its recursive mutex. CopyDeviceList wraps the two list widgets and CopySettingGroups wraps
 * the group check boxes, while sourceRow and chosenModel carry the choices between pages. Copy
 * fills the choice from the groups, emits CopyDeviceEeprom with the source id and the checked
 * target ids, and disables the dialog; OnFinishCopyDevice then resets the pages and closes. A
 * four-chord shortcut toggles an animated overlay.
 */
#include "form_copy_device_setting.h"
#include "DisabledLook.h"
#include "ui_form_copy_device_setting.h"

#include "CopyDialogAnimation.h"
#include "QueltDevices.h"
#include "genlib_models.h"

#include <QCloseEvent>
#include <QDebug>
#include <QMessageBox>
#include <QShortcut>
#include <mutex>

// All four chords must be pressed in order for the shortcut to fire.
const QKeySequence form_copy_device_setting::HiddenPageKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C,
                                                            Qt::CTRL | Qt::SHIFT | Qt::Key_O,
                                                            Qt::CTRL | Qt::SHIFT | Qt::Key_P,
                                                            Qt::CTRL | Qt::SHIFT | Qt::Key_Y);
// Passed to CopyDialogAnimation when the hidden page starts.
const QStringList form_copy_device_setting::HiddenPageImages = {
    QStringLiteral(":/images/IconKeys/copy-animation-1.gif"),
    QStringLiteral(":/images/IconKeys/copy-animation-2.gif"),
};

form_copy_device_setting::form_copy_device_setting(QWidget *parent)
    : QDialog(parent), ui(new Ui::form_copy_device_setting)
{
    // Registers the resource file so that the ':/images' paths used below resolve.
    Q_INIT_RESOURCE(dialog_images);
    // The Pafe and Pava icons and the others pictures come with the site report's images.
    Q_INIT_RESOURCE(sitereport_images);
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    setWindowModality(Qt::WindowModal);
    // Same size as the overlay geometry set in EasterEggStart, so the overlay covers the whole
    // dialog.
    setFixedSize(501, 500);
    sourceList = std::make_unique<CopyDeviceList>(ui->listSource);
    targetList = std::make_unique<CopyDeviceList>(ui->listTarget);
    // The groups helper receives the check boxes in the order GroupBoxes lists them.
    groups = std::make_unique<CopySettingGroups>(GroupBoxes());
    // Starts on the model page, with Next on the first two pages and Copy disabled until a choice
    // enables them.
    ShowPage(ModelPage);
    ui->btnCopyDevice->setEnabled(false);
    ui->btnNextFirstPage->setEnabled(false);
    ui->btnNextSecondPage->setEnabled(false);
    ui->GroupBox->setEnabled(false);
    ui->btnNextThirdPage->setEnabled(true);
    ui->lblNumSelect->hide();
    ui->img->setPixmap(QPixmap(QStringLiteral(":/images/IconKeys/copy-background.png")));
    ui->btnCopyDevice->setIcon(QIcon(QStringLiteral(":/images/IconKeys/copyIcon.png")));
    ui->btnCopyDevice->setIconSize(QSize(18, 18));
    setWindowTitle(QStringLiteral("Copy Devices"));
    // Both registrations let the copy choice and QueltDevice travel inside QVariant item data and
    // as queued signal arguments.
    RegisterCopyDeviceChoiceMetaType();
    qRegisterMetaType<QueltDevice>("QueltDevice");
    connect(ui->listSource, &QListWidget::itemClicked, this, &form_copy_device_setting::onSourceListItemClicked);
    connect(ui->listTarget, &QListWidget::itemClicked, this, &form_copy_device_setting::onTargetListItemClicked);
    hiddenPageShortcut = new QShortcut(HiddenPageKeys, this);
    // Fires only while the dialog's window is active.
    hiddenPageShortcut->setContext(Qt::WindowShortcut);
    connect(hiddenPageShortcut, &QShortcut::activated, this, &form_copy_device_setting::EasterEggStart);
    // The echo group starts unchecked and cannot be ticked here.
    ui->CheckBox_Echo->setChecked(false);
    ui->CheckBox_Echo->setEnabled(false);
    SetTooltips();
}

form_copy_device_setting::~form_copy_device_setting()
{
    StopHiddenPage();
    delete hiddenPageShortcut;
    delete ui;
}

std::array<QCheckBox *, CopySettingGroups::BoxCount> form_copy_device_setting::GroupBoxes() const
{
    // Twenty-four boxes, in the order handed to CopySettingGroups in the constructor; moving an
    // entry changes which box each group position refers to.
    return {ui->CheckBox_Buttons,     ui->CheckBox_HTTP,          ui->CheckBox_IO,
            ui->CheckBox_RFID,        ui->CheckBox_RTSP,          ui->CheckBox_SIPSettings,
            ui->CheckBox_Users,       ui->CheckBox_VideoQuality,  ui->CheckBox_Levels,
            ui->CheckBox_CameraSettings, ui->CheckBox_Others,     ui->CheckBox_Apt,
            ui->CheckBox_Codes,       ui->CheckBox_HomeScreen,    ui->CheckBox_Ringtone,
            ui->CheckBox_AudioSettings, ui->CheckBox_WebService,  ui->CheckBox_Service,
            ui->CheckBox_Cameras,     ui->CheckBox_Intercoms,     ui->CheckBox_Wiegand,
            ui->CheckBox_ThermostatHeating, ui->CheckBox_ThermostatCooling, ui->CheckBox_Echo};
}

void form_copy_device_setting::SetTooltips()
{
    // Builds an HTML image tag for a PNG under ':/images/IconKeys/'; the tooltips are rich text,
    // so <br> breaks the lines.
    const auto picture = [](const char *name) {
        return QStringLiteral("<img src=':/images/IconKeys/%1.png'>").arg(QLatin1String(name));
    };
    const QString br = QStringLiteral("<br>");
    ui->CheckBox_VideoQuality->setToolTip(
        picture("video_quality") + br + tr("Set the video quality of:<br> - Lan Voip Client") + QString(58, QLatin1Char(' '))
        + tr("<br> - Monitor Quelt<br> - Wan voip client"));
    ui->CheckBox_Levels->setToolTip(
        picture("levels") + br
        + tr("Set the levels of:<br> - Microphone<br> - LoudSpeaker<br> - RingtoneVolume<br> - Max ringing time"));
    ui->CheckBox_CameraSettings->setToolTip(
        picture("camera_settings") + br
        + tr("Set the camera settings:<br> - Default camera id<br> - Aux camera<br> - Aux camera name<br> - Advanced camera settings"));
    ui->CheckBox_Others->setToolTip(picture("others_1") + picture("others_2") + br
                                    + tr(" - Noise attenuation<br> - Keep Alive<br> - Languages"));
    ui->CheckBox_HomeScreen->setToolTip(picture("home_screen") + br + tr(" - Home Screen"));
    ui->CheckBox_AudioSettings->setToolTip(picture("audio_settings") + br + tr("<br> - Ring tone id")
                                           + QString(101, QLatin1Char(' '))
                                           + tr("<br> - Ringing max time<br> - Noise Att.<br> - Privacy Time"));
}

void form_copy_device_setting::ShowPage(Page page)
{
    // pageIndex mirrors the stacked widget, whose pages follow the Page order 0 to 3.
    pageIndex = page;
    ui->stackedWidget->setCurrentIndex(page);
}

QString form_copy_device_setting::ModelTextOf(const QueltDevice &device) const
{
    return GENLIB__GetDeviceModelNameFromModelID(device.ModelID);
}

void form_copy_device_setting::OnAddDeviceModelToCopyDeviceForm(QueltDevices *devices)
{
    registry = devices;
    modelList.clear();
    ui->cbModelDevice->clear();
    {
        // The lock is held only while the devices hash is iterated; the combo is filled after it
        // is released.
        std::lock_guard<std::recursive_mutex> lock(registry->GetMutex());
        for (const QueltDevice &device : *registry->GetDevicesHash()) {
            const QString model = ModelTextOf(device);
            // Devices whose model text is Bilo or Kebo are never offered, and each model appears
            // only once: devices of models A, A and B give A, B.
            if (model != QLatin1String("Bilo") && model != QLatin1String("Kebo") && !modelList.contains(model))
                modelList << model;
        }
    }
    // The leading empty item makes index 0 mean that no model is chosen.
    ui->cbModelDevice->addItems(QStringList(QString()) + modelList);
}

void form_copy_device_setting::on_cbModelDevice_currentTextChanged(const QString &model)
{
    // Any model change, including a change back to the empty item, drops both lists and the
    // selection count.
    chosenModel = model;
    ui->lblNumSelect->hide();
    ui->btnCopyDevice->setEnabled(false);
    ui->listSource->clear();
    ui->listTarget->clear();
    ui->btnNextFirstPage->setEnabled(!model.isEmpty());
    // For the empty item, Next stays disabled and the source list stays empty.
    if (!model.isEmpty())
        FillSourceList();
}

void form_copy_device_setting::FillSourceList()
{
    if (!registry)
        return;
    std::lock_guard<std::recursive_mutex> lock(registry->GetMutex());
    for (const QueltDevice &device : *registry->GetDevicesHash()) {
        // Devices with uninitialised ids are skipped; AddByMinimumFirmware decides how each
        // remaining device is listed.
        if (device.DeviceID != QueltDevices::NOT_INITIALISED_ID && ModelTextOf(device) == chosenModel)
            sourceList->AddByMinimumFirmware(device);
    }
}

void form_copy_device_setting::on_btnNextFirstPage_released()
{
    ShowPage(SourcePage);
    ui->btnNextFirstPage->setEnabled(false);
    ui->btnNextSecondPage->setEnabled(false);
    ui->btnCopyDevice->setEnabled(false);
    // SelectAll followed by DeselectAll leaves every group box unticked when the source page
    // opens.
    on_pb_selectAll_released();
    on_pb_deselectAll_released();
}

void form_copy_device_setting::onSourceListItemClicked(QListWidgetItem *item)
{
    ui->lblNumSelect->hide();
    ui->btnCopyDevice->setEnabled(false);
    ui->btnNextSecondPage->setEnabled(false);
    // Recorded before the availability test, so clicking an unavailable device still moves
    // sourceRow.
    sourceRow = ui->listSource->row(item);
    if (!CopyDeviceList::IsAvailable(item)) {
        ShowNotAvailable(tr("This device isn't available because has old version that not support this feature.\n"));
        return;
    }
    // Keeps a single source checked by clearing the others before ticking this one.
    sourceList->UncheckAvailableRows();
    item->setCheckState(Qt::Checked);
    ui->listSource->setCurrentItem(item);
    ui->btnNextSecondPage->setEnabled(true);
    // The target list is rebuilt for every source picked, because compatibility depends on the
    // source.
    FillTargetList();
}

QString form_copy_device_setting::SourceIdText() const
{
    const QListWidgetItem *item = ui->listSource->item(sourceRow);
    // Returns empty when no source row is set (-1) or when the row no longer exists after a clear.
    return item ? CopyDeviceList::IdTextOf(item) : QString();
}

void form_copy_device_setting::FillTargetList()
{
    ui->listTarget->clear();
    if (!registry)
        return;
    const QString sourceId = SourceIdText();
    std::lock_guard<std::recursive_mutex> lock(registry->GetMutex());
    for (const QueltDevice &device : *registry->GetDevicesHash()) {
        // The source itself is left out by comparing its decimal id text with the source's id
        // text.
        if (device.DeviceID == QueltDevices::NOT_INITIALISED_ID || ModelTextOf(device) != chosenModel
            || QString::number(device.DeviceID) == sourceId)
            continue;
        targetList->Add(device, IsCompatibleTarget(device));
    }
}

bool form_copy_device_setting::IsCompatibleTarget(const QueltDevice &target) const
{
    const QString sourceId = SourceIdText();
    std::lock_guard<std::recursive_mutex> lock(registry->GetMutex());
    for (const QueltDevice &source : *registry->GetDevicesHash()) {
        if (source.DeviceID == QueltDevices::NOT_INITIALISED_ID || ModelTextOf(source) != chosenModel
            || QString::number(source.DeviceID) != sourceId)
            continue;
        // Only the source with the picked id counts, and it must share firmware parts [1] and [2]
        // with the target. For example, a source {_, 3, 2} with a target {_, 3, 2} goes on to the
        // minimum-firmware check, while a target {_, 4, 2} is rejected. Part [0] is not compared.
        if (source.FirmwareVersion[2] == target.FirmwareVersion[2]
            && source.FirmwareVersion[1] == target.FirmwareVersion[1])
            return CopyDeviceList::ReachesMinimumFirmware(source.ModelID, target.FirmwareVersion);
    }
    // When no source matches, including when the source id is empty, every target is incompatible.
    return false;
}

void form_copy_device_setting::on_btnNextSecondPage_released()
{
    ShowPage(GroupsPage);
    ui->btnNextFirstPage->setEnabled(false);
    ui->btnNextSecondPage->setEnabled(false);
    ui->btnCopyDevice->setEnabled(false);
    ui->GroupBox->setEnabled(false);
    const QListWidgetItem *item = ui->listSource->item(sourceRow);
    if (!item)
        return;
    // Reads the source device stored in the item's user data, so the firmware rules follow the
    // version captured when the list was filled.
    const QueltDevice source = item->data(Qt::UserRole).value<QueltDevice>();
    ui->GroupBox->setEnabled(true);
    groups->ApplyFirmwareRules(chosenModel, source.FirmwareVersion);
}

void form_copy_device_setting::on_pb_selectAll_released()
{
    groups->SelectAll(chosenModel);
}

void form_copy_device_setting::on_pb_deselectAll_released()
{
    groups->DeselectAll();
}

void form_copy_device_setting::on_btnNextThirdPage_released()
{
    ShowPage(TargetsPage);
    ui->btnNextFirstPage->setEnabled(false);
    ui->btnNextSecondPage->setEnabled(false);
    ui->btnCopyDevice->setEnabled(false);
}

void form_copy_device_setting::ShowTargetCount(int count)
{
    // Copy needs at least one target.
    ui->btnCopyDevice->setEnabled(count >= 1);
    ui->lblNumSelect->setText(tr("You have selected %1 devices").arg(count));
}

void form_copy_device_setting::onTargetListItemClicked(QListWidgetItem *item)
{
    if (!CopyDeviceList::IsAvailable(item)) {
        ShowNotAvailable(tr("This feature isn't available for this device! Because the target device must have the "
                            "same version of the source device,or this device isn't available because has old version "
                            "that not support this feature.\n"));
        return;
    }
    ui->lblNumSelect->show();
    // The count is recomputed from all checked rows after each click.
    ShowTargetCount(targetList->CheckedCount());
}

void form_copy_device_setting::on_btnSelectAllDevice_released()
{
    ui->lblNumSelect->show();
    int count = 0;
    for (int row = 0; row < ui->listTarget->count(); ++row) {
        QListWidgetItem *item = ui->listTarget->item(row);
        // Unavailable rows are skipped and only compatible ones are ticked; rows that are already
        // ticked are not cleared.
        if (!CopyDeviceList::IsAvailable(item))
            continue;
        const QueltDevice target = item->data(Qt::UserRole).value<QueltDevice>();
        if (IsCompatibleTarget(target)) {
            item->setCheckState(Qt::Checked);
            ++count;
        }
    }
    ShowTargetCount(count);
}

void form_copy_device_setting::on_btnDeselectAllDevice_released()
{
    targetList->UncheckAvailableRows();
    ui->btnCopyDevice->setEnabled(false);
    ui->lblNumSelect->setText(tr("You have selected 0 devices"));
}

QString form_copy_device_setting::UpgradeAdvice()
{
    // Appended to every not-available warning.
    return tr("Upgrade the software with a version greater:\n") + tr(" - Pado/Pemo than 2.1.3\n")
           + tr(" - Mesk than 1.2.x\n") + tr(" - Mavo than 1.0.x\n") + tr(" - Corv than 1.0.x\n")
           + tr(" - Pasu than 1.0.x\n") + tr(" - Kenu than 1.3.x\n");
}

void form_copy_device_setting::ShowNotAvailable(const QString &reason)
{
    // Runs modally from the stack, so the click handler waits until the box is dismissed.
    QMessageBox box(QMessageBox::Warning, tr("Not Available"), reason + UpgradeAdvice(), QMessageBox::Ok, this);
    box.exec();
}

void form_copy_device_setting::UncheckOrderButtons()
{
    for (QRadioButton *button : {ui->rb_order_by_Id, ui->rb_order_by_Ip, ui->rb_order_by_Id_2, ui->rb_order_by_Ip_2})
        button->setChecked(false);
}

void form_copy_device_setting::OrderList(CopyDeviceList *list, QRadioButton *released, QRadioButton *other,
                                         bool byIp)
{
    // The two order buttons are kept mutually exclusive by hand.
    other->setChecked(false);
    released->setChecked(true);
    list->Order(byIp);
}

void form_copy_device_setting::on_rb_order_by_Id_released()
{
    OrderList(sourceList.get(), ui->rb_order_by_Id, ui->rb_order_by_Ip, false);
    // Reordering the source list disables Next until a source is clicked again.
    ui->btnNextSecondPage->setEnabled(false);
}

void form_copy_device_setting::on_rb_order_by_Ip_released()
{
    OrderList(sourceList.get(), ui->rb_order_by_Ip, ui->rb_order_by_Id, true);
    ui->btnNextSecondPage->setEnabled(false);
}

void form_copy_device_setting::on_rb_order_by_Id_2_released()
{
    OrderList(targetList.get(), ui->rb_order_by_Id_2, ui->rb_order_by_Ip_2, false);
    // Reordering the targets disables Copy until a target click or Select All enables it again.
    ui->btnCopyDevice->setEnabled(false);
}

void form_copy_device_setting::on_rb_order_by_Ip_2_released()
{
    OrderList(targetList.get(), ui->rb_order_by_Ip_2, ui->rb_order_by_Id_2, true);
    ui->btnCopyDevice->setEnabled(false);
}

void form_copy_device_setting::on_btnCopyDevice_released()
{
    const QString sourceId = SourceIdText();
    // The targets are the checked rows of the target list, as id text.
    const QList<QString> targetIds = targetList->CheckedIdTexts();
    setEnabled(false);
    // The dialog stays disabled while the engine copies.
    groups->FillChoice(&choice);
    emit CopyDeviceEeprom(sourceId, targetIds, choice);
}

void form_copy_device_setting::on_btnBackSecondPage_released()
{
    ShowPage(ModelPage);
    sourceList->UncheckAvailableRows();
    // When the index was not already 0, selecting the empty item fires
    // on_cbModelDevice_currentTextChanged, which clears both lists.
    ui->cbModelDevice->setCurrentIndex(0);
    UncheckOrderButtons();
}

void form_copy_device_setting::on_btnBackThirdPage_released()
{
    ShowPage(SourcePage);
    sourceList->UncheckAvailableRows();
    groups->DeselectAll();
    UncheckOrderButtons();
}

void form_copy_device_setting::on_btnBackFourthPage_released()
{
    ShowPage(GroupsPage);
    on_btnDeselectAllDevice_released();
    groups->DeselectAll();
    ui->rb_order_by_Id_2->setChecked(false);
    ui->rb_order_by_Ip_2->setChecked(false);
}

void form_copy_device_setting::ResetToFirstPage()
{
    // Unwinds from the last page back to the first by calling each Back handler in turn.
    on_btnBackFourthPage_released();
    on_btnBackThirdPage_released();
    on_btnBackSecondPage_released();
    ShowPage(ModelPage);
}

void form_copy_device_setting::OnFinishCopyDevice()
{
    ResetToFirstPage();
    UncheckOrderButtons();
    ui->listSource->clear();
    ui->listTarget->clear();
    close();
}

void form_copy_device_setting::closeEvent(QCloseEvent *event)
{
    // Closing from any page clears the selections and removes any playing overlay.
    ResetToFirstPage();
    event->accept();
    StopHiddenPage();
}

void form_copy_device_setting::EasterEggStart()
{
    qDebug() << "EasterEgg";
    // The shortcut toggles: a second press stops a playing overlay.
    if (hiddenPage) {
        StopHiddenPage();
        return;
    }
    hiddenPage = new CopyDialogAnimation(HiddenPageImages, this);
    // Covers the whole fixed 501 by 500 dialog.
    hiddenPage->setGeometry(0, 0, 501, 500);
    hiddenPage->show();
    hiddenPage->raise();
}

void form_copy_device_setting::StopHiddenPage()
{
    // Deleting null is allowed, so this can run whether or not the overlay exists; both the
    // destructor and closeEvent call it.
    delete hiddenPage;
    hiddenPage = nullptr;
}
