/*
 * Runs the replace-device dialog through three layouts that grow in turn: FileChoice, then
 * BackupList once a file is picked, then Full after the first click on a backup row. Picking a
 * file asks the backup manager, by signals, for the scanned devices and for the analysed backup
 * records. Their completion slots store the lists that FillCompatibleDeviceTable later filters by
 * model. CheckOnly keeps at most one tick per table, and on_pbRestore_released needs exactly one
 * tick in each table before it emits both MACs with the file path. ResetForm, run on close,
 * returns the dialog to the file choice.
 */
#include "form_replace_device.h"
#include "DisabledLook.h"
#include "ui_form_replace_device.h"

#include "BackupAnalyzingBox.h"
#include "BackupFileChoice.h"
#include "VisibleWithin.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSet>

namespace {
// Geometry of one layout: the dialog size, where the title label and file button go, the size of
// the separator line, and the offset subtracted from the screen centre when centring.
struct ReplaceLayoutRow
{
    QSize size;
    QPoint title;
    QPoint selectButton;
    QSize line; // empty: left as it is
    // Half of size, rounded down, so the dialog's middle lands on the screen's middle: 320x85
    // gives 160,42.
    QPoint centring;
};

// Indexes the table by the enum's value, so the rows must stay in the declaration order of Layout:
// FileChoice, BackupList, Full.
const ReplaceLayoutRow &replaceLayoutRow(form_replace_device::Layout layout)
{
    static const ReplaceLayoutRow rows[] = {
        {{320, 85}, {20, 10}, {30, 40}, {}, {160, 42}},
        {{570, 500}, {140, 10}, {150, 40}, {551, 16}, {285, 250}},
        {{1141, 540}, {410, 10}, {420, 40}, {1081, 16}, {570, 270}},
    };
    return rows[int(layout)];
}

// Compatible with nothing: devices whose model has no name of its own.
const char ReplaceNoModelName[] = "NO_MODEL_NAME";
} // namespace

form_replace_device::form_replace_device(QWidget *parent)
    : QDialog(parent), ui(new Ui::form_replace_device)
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    // Both tables use the check-box columns without firmware; the handlers below read column 3 of
    // a device row as its MAC.
    backupTable = std::make_unique<BackupDeviceTable>(ui->tableBackup,
                                                      BackupDeviceTable::Columns::WithCheckBoxWithoutFirmware);
    compatibleTable = std::make_unique<BackupDeviceTable>(ui->tableCompatibleDevice,
                                                          BackupDeviceTable::Columns::WithCheckBoxWithoutFirmware);
    setWindowTitle(QStringLiteral("Quelt Restore Backup"));
    setWindowModality(Qt::WindowModal);
    // Restore and both tables stay disabled until a file has been chosen.
    ui->pbRestore->setEnabled(false);
    ui->tableBackup->setEnabled(false);
    ui->tableCompatibleDevice->setEnabled(false);
    HideErrors();
    connect(ui->tableBackup, &QTableWidget::cellClicked, this, &form_replace_device::OnCellBackupClicked);
    connect(ui->tableCompatibleDevice, &QTableWidget::cellClicked, this,
            &form_replace_device::OnCellCompatibleDeviceClicked);
    // No screen is passed, so the dialog is not moved here; showEvent centres it.
    SetLayout(Layout::FileChoice, nullptr);
    setEnabled(true);
}

form_replace_device::~form_replace_device()
{
    delete ui;
}

void form_replace_device::SetStartupBackupFilePath(const QString &path)
{
    startupBackupFilePath = path;
}

QString form_replace_device::ChooseBackupFile(const QString &startDirectory)
{
    return QFileDialog::getOpenFileName(this, tr("Open System Backup File"), startDirectory,
                                        tr("Quelt System Backup Files (*.sbkq)"));
}

void form_replace_device::SetLayout(Layout chosen, QScreen *centreOn)
{
    // Stored so that a backup-row click can tell BackupList from Full.
    layout = chosen;
    const ReplaceLayoutRow &row = replaceLayoutRow(chosen);
    setFixedSize(row.size);
    ui->lblTitle_file->move(row.title);
    ui->pbSelectFile->move(row.selectButton);
    // The FileChoice row has an empty line size, so the line keeps its designer size.
    if (!row.line.isEmpty())
        ui->line->resize(row.line);
    VisibleWithin::Show(this, QRect(QPoint(0, 0), row.size), {ui->lblErrBackup, ui->lblErrScan});
    // For Full on a 1920x1080 screen at 0,0: x = 960 - 570 = 390 and y = 540 - 270 = 270.
    if (centreOn) {
        const QRect screen = centreOn->geometry();
        move(screen.left() + screen.width() / 2 - row.centring.x(),
             screen.top() + screen.height() / 2 - row.centring.y());
    }
}

void form_replace_device::showEvent(QShowEvent *event)
{
    // Each showing starts again from the file choice, centred on the parent's screen when there is
    // a parent, else on the dialog's own screen. The re-enable undoes the disable done by
    // on_pbRestore_released.
    SetLayout(Layout::FileChoice, parentWidget() ? parentWidget()->screen() : screen());
    setEnabled(true);
    QDialog::showEvent(event);
}

QList<QRadioButton *> form_replace_device::BackupOrderButtons() const
{
    return {ui->rb_order_by_Id, ui->rb_order_by_Ip, ui->rb_order_by_Model};
}

QList<QRadioButton *> form_replace_device::CompatibleOrderButtons() const
{
    return {ui->rb_order_by_Id_replace, ui->rb_order_by_Ip_replace, ui->rb_order_by_Model_replace};
}

void form_replace_device::HideErrors()
{
    ui->lblErrBackup->hide();
    ui->lblErrScan->hide();
}

void form_replace_device::on_pbSelectFile_released()
{
    // A new file makes both tables and any sort choice out of date.
    for (QRadioButton *button : BackupOrderButtons() + CompatibleOrderButtons())
        button->setChecked(false);
    ui->tableBackup->setEnabled(true);
    ui->tableCompatibleDevice->setEnabled(true);
    ui->pbRestore->setEnabled(false);
    backupTable->Empty();
    compatibleTable->Empty();
    // A path from SetStartupBackupFilePath is used once and then cleared, so later clicks open the
    // file dialog at the remembered folder.
    backupFilePath = startupBackupFilePath.isEmpty() ? ChooseBackupFile(BackupFileChoice::LastFolder())
                                                     : startupBackupFilePath;
    startupBackupFilePath.clear();
    // Cancelling the file dialog returns to the file-choice layout with the tables disabled again.
    if (backupFilePath.isEmpty()) {
        ui->tableBackup->setEnabled(false);
        ui->tableCompatibleDevice->setEnabled(false);
        SetLayout(Layout::FileChoice, nullptr);
        HideErrors();
        return;
    }
    BackupFileChoice::RememberFolderOf(backupFilePath);
    SetLayout(Layout::BackupList, screen());
    ShowAnalyzingProgressBox();
    // The scan request goes out before the analysis. Compatible devices come only from
    // scannedDeviceList, which must be filled before a backup row is clicked.
    emit GetDeviceScanned();
    emit AnalizeAndPrepareDataBackup(backupFilePath);
}

void form_replace_device::ShowAnalyzingProgressBox()
{
    BackupAnalyzingBox::Show(progressBox, this);
}

void form_replace_device::OnAnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup> records)
{
    // Kept for FillCompatibleDeviceTable, which collects from it the MACs of saved devices of the
    // chosen model.
    backupDeviceList = records;
    backupTable->Fill(records);
    BackupAnalyzingBox::Hide(progressBox);
}

void form_replace_device::OnGetDeviceScannedCompleted(QList<BaseDeviceInfoBackup> devices)
{
    // Only stored; the compatible table is rebuilt from it on the next backup-row click.
    scannedDeviceList = devices;
}

void form_replace_device::AddBackupDeviceRow(const BaseDeviceInfoBackup &record)
{
    backupTable->AddBackupDeviceRow(record);
}

void form_replace_device::AddModelGroupRow(const QString &label)
{
    backupTable->AddModelGroupRow(label);
}

void form_replace_device::AddCompatibleDeviceRow(const BaseDeviceInfoBackup &record)
{
    compatibleTable->AddBackupDeviceRow(record);
}

void form_replace_device::AddCompatibleModelGroupRow(const QString &label)
{
    compatibleTable->AddModelGroupRow(label);
}

bool form_replace_device::LessThanByIp(const BaseDeviceInfoBackup &first, const BaseDeviceInfoBackup &second)
{
    return BackupDeviceTable::LessThanByIp(first, second);
}

// Ticks row and unticks every other device row; group rows and rows with no column-0 item are left
// alone. Example: with a group at 0, devices at 1 to 3 and row 2, rows 1 and 3 are unticked and
// row 2 is ticked.
void form_replace_device::CheckOnly(QTableWidget *table, const BackupDeviceTable &rows, int row)
{
    for (int other = 0; other < table->rowCount(); ++other)
        if (!rows.IsGroupRow(other) && table->item(other, 0))
            table->item(other, 0)->setCheckState(other == row ? Qt::Checked : Qt::Unchecked);
}

void form_replace_device::OnCellBackupClicked(int row, int column)
{
    if (backupTable->IsGroupRow(row))
        return;
    // The compatible table is about to be refilled, so its sort choice is dropped.
    for (QRadioButton *button : CompatibleOrderButtons())
        button->setChecked(false);
    // The first device click widens the dialog to show the compatible table; later clicks keep
    // Full.
    if (layout == Layout::BackupList)
        SetLayout(Layout::Full, screen());
    QTableWidgetItem *box = ui->tableBackup->item(row, 0);
    // A click on the check box itself always leaves the row unticked and changes nothing else; a
    // row is chosen by clicking another column.
    if (column == 0) {
        box->setCheckState(Qt::Unchecked);
        return;
    }
    // Clicking the row that is already chosen keeps the compatible table and its tick.
    if (box->checkState() == Qt::Checked)
        return;
    CheckOnly(ui->tableBackup, *backupTable, row);
    compatibleTable->Empty();
    ui->pbRestore->setEnabled(false);
    // Restore is disabled first; the refill turns it back on only if it pre-ticks a device.
    FillCompatibleDeviceTable();
}

QString form_replace_device::CheckedBackupModel() const
{
    // Takes the model of the last record that ListedRecords(true) returns; the result is empty
    // when it returns none.
    const QList<BaseDeviceInfoBackup> checked = backupTable->ListedRecords(true);
    return checked.isEmpty() ? QString() : checked.last().ModelName;
}

void form_replace_device::FillCompatibleDeviceTable()
{
    const QString model = CheckedBackupModel();
    QList<BaseDeviceInfoBackup> compatible;
    // An empty model, or the no-name model, gives an empty compatible table.
    if (!model.isEmpty() && model != QLatin1String(ReplaceNoModelName))
        for (const BaseDeviceInfoBackup &device : qAsConst(scannedDeviceList))
            if (device.ModelName == model)
                compatible << device;
    compatibleTable->Fill(compatible);

    // MACs of saved devices of the same model; these are not offered as the new device.
    QSet<QString> saved;
    for (const BaseDeviceInfoBackup &record : backupDeviceList)
        if (record.ModelName == model)
            saved.insert(record.MacAddress);
    // Only the first compatible device that is absent from the backup is considered. Example: the
    // backup holds model X with MACs A and B, and the scan finds A and C of model X; A is skipped,
    // C's row is ticked and Restore is enabled. When every compatible device is in the backup,
    // nothing is ticked.
    for (const BaseDeviceInfoBackup &device : compatible) {
        if (saved.contains(device.MacAddress))
            continue;
        // The row is looked up by the MAC text in column 3.
        for (int row = 0; row < ui->tableCompatibleDevice->rowCount(); ++row) {
            const QTableWidgetItem *mac = ui->tableCompatibleDevice->item(row, 3);
            if (mac && mac->text() == device.MacAddress) {
                ui->tableCompatibleDevice->item(row, 0)->setCheckState(Qt::Checked);
                ui->pbRestore->setEnabled(true);
                return;
            }
        }
        // When no row shows that MAC, Restore stays off and no later device is tried.
        ui->pbRestore->setEnabled(false);
        return;
    }
}

void form_replace_device::OnCellCompatibleDeviceClicked(int row, int column)
{
    if (compatibleTable->IsGroupRow(row))
        return;
    QTableWidgetItem *box = ui->tableCompatibleDevice->item(row, 0);
    // As in the backup table, a click on the check box leaves it unticked. Restore may stay
    // enabled afterwards, so on_pbRestore_released counts the ticks again.
    if (column == 0) {
        box->setCheckState(Qt::Unchecked);
        return;
    }
    if (box->checkState() == Qt::Checked)
        return;
    CheckOnly(ui->tableCompatibleDevice, *compatibleTable, row);
    ui->pbRestore->setEnabled(true);
}

// Counts ticked device rows, skipping group rows and rows with no column-0 item.
int form_replace_device::CheckedRowCount(const QTableWidget *table, const BackupDeviceTable &rows)
{
    int count = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        if (!rows.IsGroupRow(row) && table->item(row, 0) && table->item(row, 0)->checkState() == Qt::Checked)
            ++count;
    return count;
}

// Returns column 3 of the first ticked device row, or an empty string when no row is ticked.
QString form_replace_device::CheckedMac(const QTableWidget *table, const BackupDeviceTable &rows)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (!rows.IsGroupRow(row) && table->item(row, 0) && table->item(row, 0)->checkState() == Qt::Checked)
            return table->item(row, 3)->text();
    return QString();
}

void form_replace_device::on_pbRestore_released()
{
    const int scanned = CheckedRowCount(ui->tableCompatibleDevice, *compatibleTable);
    const int saved = CheckedRowCount(ui->tableBackup, *backupTable);
    HideErrors();
    // Exactly one tick is required. With 0 ticks the label says "Select any device", with 2 or
    // more it says "Select only one device", and the restore is refused.
    const auto refuse = [](QLabel *label, int checked) {
        if (checked == 1)
            return false;
        label->setText(checked == 0 ? tr(" - Select any device\n ") : tr(" - Select only one device\n "));
        label->show();
        return true;
    };
    // The scan table is checked first and || stops at the first refusal, so at most one error
    // label shows at a time.
    if (refuse(ui->lblErrScan, scanned) || refuse(ui->lblErrBackup, saved))
        return;
    const QString savedMac = CheckedMac(ui->tableBackup, *backupTable);
    const QString newMac = CheckedMac(ui->tableCompatibleDevice, *compatibleTable);
    // The dialog stays disabled until showEvent or ResetForm enables it again.
    setEnabled(false);
    emit RestoreReplaceDeviceBackup(backupFilePath, savedMac, newMac);
}

// Marks chosen among buttons through CheckOrderButton, then reorders the rows of that table.
void form_replace_device::Reorder(BackupDeviceTable &rows, QRadioButton *chosen,
                                  const QList<QRadioButton *> &buttons, BackupDeviceTable::Order order)
{
    BackupDeviceTable::CheckOrderButton(chosen, buttons);
    rows.Reorder(order);
}

void form_replace_device::on_rb_order_by_Id_released()
{
    Reorder(*backupTable, ui->rb_order_by_Id, BackupOrderButtons(), BackupDeviceTable::Order::ById);
}

void form_replace_device::on_rb_order_by_Ip_released()
{
    Reorder(*backupTable, ui->rb_order_by_Ip, BackupOrderButtons(), BackupDeviceTable::Order::ByIp);
}

void form_replace_device::on_rb_order_by_Model_released()
{
    Reorder(*backupTable, ui->rb_order_by_Model, BackupOrderButtons(), BackupDeviceTable::Order::ByModel);
}

// The _replace buttons sort the compatible table; the others sort the backup table.
void form_replace_device::on_rb_order_by_Id_replace_released()
{
    Reorder(*compatibleTable, ui->rb_order_by_Id_replace, CompatibleOrderButtons(), BackupDeviceTable::Order::ById);
}

void form_replace_device::on_rb_order_by_Ip_replace_released()
{
    Reorder(*compatibleTable, ui->rb_order_by_Ip_replace, CompatibleOrderButtons(), BackupDeviceTable::Order::ByIp);
}

void form_replace_device::on_rb_order_by_Model_replace_released()
{
    Reorder(*compatibleTable, ui->rb_order_by_Model_replace, CompatibleOrderButtons(),
            BackupDeviceTable::Order::ByModel);
}

// Leaves backupDeviceList, scannedDeviceList and any startup path as they are; only the view and
// the chosen path are cleared.
void form_replace_device::ResetForm()
{
    for (QRadioButton *button : BackupOrderButtons() + CompatibleOrderButtons())
        button->setChecked(false);
    BackupAnalyzingBox::Remove(progressBox);
    hide();
    backupFilePath.clear();
    ui->pbRestore->setEnabled(false);
    backupTable->Empty();
    compatibleTable->Empty();
    HideErrors();
    SetLayout(Layout::FileChoice, nullptr);
    setEnabled(true);
}

void form_replace_device::closeEvent(QCloseEvent *event)
{
    // Closing always resets, so the next showing starts from the file choice with empty tables.
    ResetForm();
    event->accept();
}
