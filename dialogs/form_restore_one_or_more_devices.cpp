/*
 * Lets the installer pick a backup file, shows its analysed devices in a check-box table and emits
 * the MACs of the ticked devices for restoring. A parentless timer polls the ticks every
 * RestoreSelectionIntervalMs and enables Restore while at least one device row is ticked. After
 * Restore, the dialog is disabled behind a wait box until OnCloseRestoreBackupEmitted resets it.
 */
#include "form_restore_one_or_more_devices.h"
#include "DisabledLook.h"
#include "ui_form_restore_one_or_more_devices.h"

#include "BackupAnalyzingBox.h"
#include "BackupFileChoice.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

namespace {
constexpr int RestoreSelectionIntervalMs = 200;
}

form_restore_one_or_more_devices::form_restore_one_or_more_devices(QWidget *parent)
    : QDialog(parent), ui(new Ui::form_restore_one_or_more_devices), selectionTimer(std::make_unique<QTimer>())
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    deviceTable = std::make_unique<BackupDeviceTable>(ui->table, BackupDeviceTable::Columns::WithCheckBox);
    setWindowModality(Qt::WindowModal);
    setFixedWidth(width());
    setFixedHeight(height());
    setWindowTitle(QStringLiteral("Quelt Restore Backup"));
    ui->pbRestore->setEnabled(false);
    connect(selectionTimer.get(), &QTimer::timeout, this, &form_restore_one_or_more_devices::OnTimerElapsed);
    connect(ui->table, &QTableWidget::cellClicked, this, &form_restore_one_or_more_devices::OnCellClicked);
    // The timer starts at construction and keeps polling while the dialog is hidden.
    selectionTimer->start(RestoreSelectionIntervalMs);
    // Registers the record type so that signals can carry it across queued connections.
    qRegisterMetaType<BaseDeviceInfoBackup>("BaseDeviceInfoBackup");
}

form_restore_one_or_more_devices::~form_restore_one_or_more_devices()
{
    delete ui;
}

void form_restore_one_or_more_devices::SetStartupBackupFilePath(const QString &path)
{
    startupBackupFilePath = path;
}

QString form_restore_one_or_more_devices::ChooseBackupFile(const QString &startDirectory)
{
    return QFileDialog::getOpenFileName(this, tr("Open System Backup File"), startDirectory,
                                        tr("Quelt System Backup Files (*.sbkq)"));
}

void form_restore_one_or_more_devices::on_pbSelectFile_released()
{
    // A new file clears the previous count, the table and the Restore state before the file is
    // chosen.
    deviceNum = 0;
    ui->pbRestore->setEnabled(false);
    deviceTable->Empty();
    // The startup path is used once and then cleared; later clicks open the file dialog at the
    // remembered folder.
    if (!startupBackupFilePath.isEmpty()) {
        backupFilePath = startupBackupFilePath;
        startupBackupFilePath.clear();
    } else {
        backupFilePath = ChooseBackupFile(BackupFileChoice::LastFolder());
    }
    // Cancelling leaves the table empty and Restore disabled.
    if (backupFilePath.isEmpty())
        return;
    BackupFileChoice::RememberFolderOf(backupFilePath);
    ShowAnalyzingProgressBox();
    emit AnalizeAndPrepareDataBackup(backupFilePath);
}

void form_restore_one_or_more_devices::ShowAnalyzingProgressBox()
{
    BackupAnalyzingBox::Show(progressBox, this);
}

void form_restore_one_or_more_devices::OnAnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup> records)
{
    deviceTable->Fill(records);
    BackupAnalyzingBox::Hide(progressBox);
}

void form_restore_one_or_more_devices::AddBackupDeviceRow(const BaseDeviceInfoBackup &record)
{
    deviceTable->AddBackupDeviceRow(record);
}

void form_restore_one_or_more_devices::AddModelGroupRow(const QString &label)
{
    deviceTable->AddModelGroupRow(label);
}

bool form_restore_one_or_more_devices::LessThanByIp(const BaseDeviceInfoBackup &first,
                                                    const BaseDeviceInfoBackup &second)
{
    return BackupDeviceTable::LessThanByIp(first, second);
}

void form_restore_one_or_more_devices::OnCellClicked(int row, int column)
{
    // The check box of column 0 ticks by itself; group rows have none.
    if (column == 0 || deviceTable->IsGroupRow(row))
        return;
    // Clicking any other column of a device row flips its tick: an unticked row becomes ticked and
    // a ticked one becomes unticked.
    QTableWidgetItem *box = ui->table->item(row, 0);
    box->setCheckState(box->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

void form_restore_one_or_more_devices::OnTimerElapsed()
{
    // Counts ticked device rows, skipping group rows and rows with no column-0 item, so Restore
    // follows the ticks within one interval. Example: two ticks give 2 and Restore is on; no ticks
    // give 0 and Restore is off.
    checkedCount = 0;
    for (int row = 0; row < ui->table->rowCount(); ++row) {
        const QTableWidgetItem *box = ui->table->item(row, 0);
        if (box && !deviceTable->IsGroupRow(row) && box->checkState() == Qt::Checked)
            ++checkedCount;
    }
    ui->pbRestore->setEnabled(checkedCount >= 1);
}

void form_restore_one_or_more_devices::on_pbRestore_released()
{
    QList<QString> macs;
    // MACs of the records that ListedRecords(true) returns, in the order it returns them.
    for (const BaseDeviceInfoBackup &record : deviceTable->ListedRecords(true))
        macs << record.MacAddress;
    // Any earlier box is removed before the wait box is made; the wait box has no buttons.
    BackupAnalyzingBox::Remove(progressBox);
    progressBox = new QMessageBox(this);
    progressBox->setWindowTitle(tr("Quelt Cordane"));
    progressBox->setText(tr("Please wait ...      "));
    progressBox->setIcon(QMessageBox::Information);
    progressBox->setStandardButtons(QMessageBox::NoButton);
    progressBox->show();
    // The box is a child of the dialog and would be disabled with it.
    setEnabled(false);
    progressBox->setEnabled(true);
    // deviceNum holds how many MACs were sent; three ticked rows give 3.
    deviceNum = macs.size();
    emit RestoreSpecificDeviceBackup(backupFilePath, macs);
}

void form_restore_one_or_more_devices::OnCloseRestoreBackupEmitted()
{
    // The backup manager's end-of-restore signal resets and hides the dialog.
    ResetForm();
}

int form_restore_one_or_more_devices::RequestDeviceNum()
{
    // A signal with a return value yields the result of the slot reached through a direct
    // connection; that result replaces deviceNum.
    deviceNum = emit GetDeviceNum();
    return deviceNum;
}

void form_restore_one_or_more_devices::ResetForm()
{
    BackupAnalyzingBox::Remove(progressBox);
    hide();
    backupFilePath.clear();
    deviceNum = 0;
    ui->pbRestore->setEnabled(false);
    deviceTable->Empty();
    // Clears every sort choice, so the next file starts unsorted.
    for (QRadioButton *button : {ui->rb_order_by_Id, ui->rb_order_by_Ip, ui->rb_order_by_Model})
        button->setChecked(false);
}

void form_restore_one_or_more_devices::closeEvent(QCloseEvent *event)
{
    ResetForm();
    event->accept();
}

void form_restore_one_or_more_devices::Reorder(QRadioButton *chosen, BackupDeviceTable::Order order)
{
    // Checks chosen among the three sort buttons, then reorders the table.
    BackupDeviceTable::CheckOrderButton(chosen, {ui->rb_order_by_Id, ui->rb_order_by_Model, ui->rb_order_by_Ip});
    deviceTable->Reorder(order);
}

void form_restore_one_or_more_devices::on_rb_order_by_Id_released()
{
    Reorder(ui->rb_order_by_Id, BackupDeviceTable::Order::ById);
}

void form_restore_one_or_more_devices::on_rb_order_by_Model_released()
{
    Reorder(ui->rb_order_by_Model, BackupDeviceTable::Order::ByModel);
}

void form_restore_one_or_more_devices::on_rb_order_by_Ip_released()
{
    Reorder(ui->rb_order_by_Ip, BackupDeviceTable::Order::ByIp);
}
