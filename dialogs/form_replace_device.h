#ifndef FORM_REPLACE_DEVICE_H
#define FORM_REPLACE_DEVICE_H

#include "BackupDeviceRecords.h"
#include "BackupDeviceTable.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

namespace Ui {
class form_replace_device;
}
class QMessageBox;
class QRadioButton;
class QScreen;

// The replacement of a device: the left table lists the devices of a ".sbkq" file, the right one
// the devices of the same model that the last discovery found; one of each is checked and the
// backup manager has the saved settings restored onto the new device. The window grows from the
// file choice to the backup list and to both tables as the installer goes on.
class form_replace_device : public QDialog
{
    Q_OBJECT
public:
    enum class Layout { FileChoice, BackupList, Full };

    explicit form_replace_device(QWidget *parent = nullptr);
    ~form_replace_device() override;

    // A file given on the command line: the next file choice takes it without a file dialog.
    void SetStartupBackupFilePath(const QString &path);
    // Hidden, busy box removed, no path, both tables empty, file-choice layout, enabled.
    void ResetForm();
    Layout CurrentLayout() const { return layout; }

    void AddBackupDeviceRow(const BaseDeviceInfoBackup &record);
    void AddModelGroupRow(const QString &label);
    void AddCompatibleDeviceRow(const BaseDeviceInfoBackup &record);
    void AddCompatibleModelGroupRow(const QString &label);
    static bool LessThanByIp(const BaseDeviceInfoBackup &first, const BaseDeviceInfoBackup &second);

signals:
    void AnalizeAndPrepareDataBackup(QString path);
    void GetDeviceScanned();
    // Path, MAC of the saved device, MAC of the new device.
    void RestoreReplaceDeviceBackup(QString path, QString savedMac, QString newMac);

public slots:
    void on_pbSelectFile_released();
    void OnAnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup> records);
    void OnGetDeviceScannedCompleted(QList<BaseDeviceInfoBackup> devices);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The installer's choice of the file; empty when cancelled.
    virtual QString ChooseBackupFile(const QString &startDirectory);

private slots:
    void OnCellBackupClicked(int row, int column);
    void OnCellCompatibleDeviceClicked(int row, int column);
    void on_pbRestore_released();
    void on_rb_order_by_Id_released();
    void on_rb_order_by_Ip_released();
    void on_rb_order_by_Model_released();
    void on_rb_order_by_Id_replace_released();
    void on_rb_order_by_Ip_replace_released();
    void on_rb_order_by_Model_replace_released();

private:
    void ShowAnalyzingProgressBox();
    // Sets the layout; with a screen, centres the dialog on it.
    void SetLayout(Layout chosen, QScreen *centreOn);
    void FillCompatibleDeviceTable();
    QString CheckedBackupModel() const;
    void CheckOnly(QTableWidget *table, const BackupDeviceTable &rows, int row);
    static int CheckedRowCount(const QTableWidget *table, const BackupDeviceTable &rows);
    static QString CheckedMac(const QTableWidget *table, const BackupDeviceTable &rows);
    QList<QRadioButton *> BackupOrderButtons() const;
    QList<QRadioButton *> CompatibleOrderButtons() const;
    void HideErrors();
    static void Reorder(BackupDeviceTable &rows, QRadioButton *chosen, const QList<QRadioButton *> &buttons,
                        BackupDeviceTable::Order order);

    Ui::form_replace_device *ui;
    std::unique_ptr<BackupDeviceTable> backupTable;
    std::unique_ptr<BackupDeviceTable> compatibleTable;
    QString backupFilePath;
    QString startupBackupFilePath;
    QMessageBox *progressBox = nullptr;
    QList<BaseDeviceInfoBackup> backupDeviceList;
    QList<BaseDeviceInfoBackup> scannedDeviceList;
    Layout layout = Layout::FileChoice;
};

#endif
