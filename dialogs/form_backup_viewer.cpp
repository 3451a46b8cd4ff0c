/*
 * Lets the installer pick a backup file, sends its path out through AnalizeAndPrepareDataBackup,
 * and lists the device records that come back in a table without check boxes. A file choice
 * empties the table, shows a busy box and emits the path; OnAnalizeAndPrepareDataBackupCompleted
 * fills the table and hides the box. A startup path set beforehand is used once in place of the
 * file dialog. Exit, window close and ResetForm all end in the same teardown.
 */
#include "form_backup_viewer.h"
#include "DisabledLook.h"
#include "ui_form_backup_viewer.h"

#include "BackupAnalyzingBox.h"
#include "BackupFileChoice.h"

#include <QCloseEvent>
#include <QMessageBox>

form_backup_viewer::form_backup_viewer(QWidget *parent) : QDialog(parent), ui(new Ui::form_backup_viewer)
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    // The table drives ui->table, so it can only be made after setupUi has created that widget.
    deviceTable = std::make_unique<BackupDeviceTable>(ui->table, BackupDeviceTable::Columns::WithoutCheckBox);
    // The dialog is locked to the size setupUi laid out.
    setFixedWidth(width());
    setFixedHeight(height());
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Quelt Backup Viewer"));
    // Registration lets BaseDeviceInfoBackup values be carried by queued signal connections.
    qRegisterMetaType<BaseDeviceInfoBackup>("BaseDeviceInfoBackup");
}

form_backup_viewer::~form_backup_viewer()
{
    delete ui;
}

void form_backup_viewer::SetStartupBackupFilePath(const QString &path)
{
    startupBackupFilePath = path;
}

QString form_backup_viewer::ChooseBackupFile(const QString &startDirectory)
{
    return BackupFileChoice::AskForFileToOpen(this, startDirectory);
}

void form_backup_viewer::on_pbSelectFile_released()
{
    // The earlier list goes first, even if the choice is then cancelled.
    deviceTable->Empty();
    backupFilePath = startupBackupFilePath.isEmpty() ? ChooseBackupFile(BackupFileChoice::LastFolder())
                                                     : startupBackupFilePath;
    // Cleared at once, so only the first choice skips the file dialog and every later one asks.
    startupBackupFilePath.clear();
    if (backupFilePath.isEmpty())
        return;
    // Only a chosen file updates the remembered folder; a cancelled dialog has already returned
    // above.
    BackupFileChoice::RememberFolderOf(backupFilePath);
    ShowAnalyzingProgressBox();
    emit AnalizeAndPrepareDataBackup(backupFilePath);
}

void form_backup_viewer::ShowAnalyzingProgressBox()
{
    BackupAnalyzingBox::Show(progressBox, this);
}

void form_backup_viewer::OnAnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup> records)
{
    deviceTable->Fill(records);
    BackupAnalyzingBox::Hide(progressBox);
}

void form_backup_viewer::AddBackupDeviceRow(const BaseDeviceInfoBackup &record)
{
    deviceTable->AddBackupDeviceRow(record);
}

void form_backup_viewer::AddModelGroupRow(const QString &label)
{
    deviceTable->AddModelGroupRow(label);
}

bool form_backup_viewer::LessThanByIp(const BaseDeviceInfoBackup &first, const BaseDeviceInfoBackup &second)
{
    return BackupDeviceTable::LessThanByIp(first, second);
}

void form_backup_viewer::Reorder(QRadioButton *chosen, BackupDeviceTable::Order order)
{
    BackupDeviceTable::CheckOrderButton(chosen, {ui->rb_order_by_Id, ui->rb_order_by_Model, ui->rb_order_by_Ip});
    deviceTable->Reorder(order);
}

void form_backup_viewer::on_rb_order_by_Id_released()
{
    Reorder(ui->rb_order_by_Id, BackupDeviceTable::Order::ById);
}

void form_backup_viewer::on_rb_order_by_Model_released()
{
    Reorder(ui->rb_order_by_Model, BackupDeviceTable::Order::ByModel);
}

void form_backup_viewer::on_rb_order_by_Ip_released()
{
    Reorder(ui->rb_order_by_Ip, BackupDeviceTable::Order::ByIp);
}

void form_backup_viewer::on_pbExite_released()
{
    ResetForm();
}

void form_backup_viewer::ResetForm()
{
    // The box is removed here rather than hidden, so a reset during an analysis leaves no busy box
    // behind.
    BackupAnalyzingBox::Remove(progressBox);
    hide();
    backupFilePath.clear();
    deviceTable->Empty();
}

void form_backup_viewer::closeEvent(QCloseEvent *event)
{
    ResetForm();
    // The close goes ahead after the same reset the Exit button does, so a reopened viewer starts
    // empty.
    event->accept();
}
