#ifndef FORM_RESTORE_ONE_OR_MORE_DEVICES_H
#define FORM_RESTORE_ONE_OR_MORE_DEVICES_H

#include "BackupDeviceRecords.h"
#include "BackupDeviceTable.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

namespace Ui {
class form_restore_one_or_more_devices;
}
class QMessageBox;
class QRadioButton;
class QTimer;

// The restore of chosen devices: the installer picks a ".sbkq" file, the backup manager lists
// its devices, the installer ticks those to restore and the manager hands them to the engine.
// The restore button follows the ticks within 200 ms; the dialog stays disabled behind a busy box
// until it is reset.
class form_restore_one_or_more_devices : public QDialog
{
    Q_OBJECT
public:
    explicit form_restore_one_or_more_devices(QWidget *parent = nullptr);
    ~form_restore_one_or_more_devices() override;

    // A file given on the command line: the next file choice takes it without a file dialog.
    void SetStartupBackupFilePath(const QString &path);
    // Asks the backup manager for the device count of the running restore and keeps it.
    int RequestDeviceNum();
    // Hidden, busy box removed, no path, empty table, no order chosen, Restore disabled.
    void ResetForm();

    void AddBackupDeviceRow(const BaseDeviceInfoBackup &record);
    void AddModelGroupRow(const QString &label);
    static bool LessThanByIp(const BaseDeviceInfoBackup &first, const BaseDeviceInfoBackup &second);

signals:
    void AnalizeAndPrepareDataBackup(QString path);
    void RestoreSpecificDeviceBackup(QString path, QList<QString> macs);
    int GetDeviceNum();

public slots:
    void on_pbSelectFile_released();
    void OnAnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup> records);
    void OnCloseRestoreBackupEmitted();

protected:
    void closeEvent(QCloseEvent *event) override;
    // The installer's choice of the file; empty when cancelled.
    virtual QString ChooseBackupFile(const QString &startDirectory);

private slots:
    void OnCellClicked(int row, int column);
    void OnTimerElapsed();
    void on_pbRestore_released();
    void on_rb_order_by_Id_released();
    void on_rb_order_by_Model_released();
    void on_rb_order_by_Ip_released();

private:
    void ShowAnalyzingProgressBox();
    void Reorder(QRadioButton *chosen, BackupDeviceTable::Order order);

    Ui::form_restore_one_or_more_devices *ui;
    std::unique_ptr<BackupDeviceTable> deviceTable;
    QString backupFilePath;
    QString startupBackupFilePath;
    int deviceNum = 0;
    // Runs as long as the program (no parent).
    std::unique_ptr<QTimer> selectionTimer;
    int checkedCount = 0;
    QMessageBox *progressBox = nullptr;
};

#endif
