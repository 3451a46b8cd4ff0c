#ifndef FORM_BACKUP_VIEWER_H
#define FORM_BACKUP_VIEWER_H

#include "BackupDeviceRecords.h"
#include "BackupDeviceTable.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

namespace Ui {
class form_backup_viewer;
}
class QMessageBox;
class QRadioButton;

// Shows the devices a ".sbkq" file holds, read-only: the backup manager analyses the file and
// the viewer lists its records, re-ordered by ID, model or IP on request.
class form_backup_viewer : public QDialog
{
    Q_OBJECT
public:
    explicit form_backup_viewer(QWidget *parent = nullptr);
    ~form_backup_viewer() override;

    // A file given on the command line: the next file choice takes it without a file dialog.
    void SetStartupBackupFilePath(const QString &path);
    // Hidden, busy box removed, no path, empty table.
    void ResetForm();

    void AddBackupDeviceRow(const BaseDeviceInfoBackup &record);
    void AddModelGroupRow(const QString &label);
    static bool LessThanByIp(const BaseDeviceInfoBackup &first, const BaseDeviceInfoBackup &second);

signals:
    void AnalizeAndPrepareDataBackup(QString path);

public slots:
    void on_pbSelectFile_released();
    void OnAnalizeAndPrepareDataBackupCompleted(QList<BaseDeviceInfoBackup> records);

protected:
    void closeEvent(QCloseEvent *event) override;
    // The installer's choice of the file to show; empty when cancelled.
    virtual QString ChooseBackupFile(const QString &startDirectory);

private slots:
    void on_rb_order_by_Id_released();
    void on_rb_order_by_Model_released();
    void on_rb_order_by_Ip_released();
    void on_pbExite_released();

private:
    void ShowAnalyzingProgressBox();
    void Reorder(QRadioButton *chosen, BackupDeviceTable::Order order);

    Ui::form_backup_viewer *ui;
    std::unique_ptr<BackupDeviceTable> deviceTable;
    QString backupFilePath;
    QString startupBackupFilePath;
    QMessageBox *progressBox = nullptr;
};

#endif
