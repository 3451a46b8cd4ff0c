#ifndef FORM_RESTORE_SYSTEM_BACKUP_H
#define FORM_RESTORE_SYSTEM_BACKUP_H

#include <QDialog>
#include <QString>

namespace Ui {
class form_restore_system_backup;
}
class QMessageBox;

// The restore of the whole system: the installer picks a ".sbkq" file and starts the restore;
// the backup manager reads the file and hands its devices to the engine. The dialog stays
// disabled behind the busy box until it is reset.
class form_restore_system_backup : public QDialog
{
    Q_OBJECT
public:
    explicit form_restore_system_backup(QWidget *parent = nullptr);
    ~form_restore_system_backup() override;

    // A file given on the command line: the next file choice takes it without a file dialog.
    void SetStartupBackupFilePath(const QString &path);
    // Asks the backup manager for the device count of the running restore and keeps it.
    int RequestDeviceNum();
    // Hidden, busy box removed, no path, Restore disabled.
    void ResetForm();

signals:
    int GetDeviceNum();
    void AnalizeBackup(QString path);

public slots:
    void on_pbSelectFile_released();
    void OnCloseRestoreBackupEmitted();

protected:
    void closeEvent(QCloseEvent *event) override;
    // The installer's choice of the file to restore; empty when cancelled.
    virtual QString ChooseBackupFile(const QString &startDirectory);

private slots:
    void on_pbRestoreBackup_released();

private:
    void ShowAnalyzingProgressBox();

    Ui::form_restore_system_backup *ui;
    QString backupFilePath;
    QString startupBackupFilePath;
    int deviceNum = 0;
    QMessageBox *progressBox = nullptr;
};

#endif
