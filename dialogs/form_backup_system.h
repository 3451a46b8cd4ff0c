#ifndef FORM_BACKUP_SYSTEM_H
#define FORM_BACKUP_SYSTEM_H

#include <QDialog>
#include <QString>

namespace Ui {
class form_backup_system;
}

// The system backup: the installer names the ".sbkq" file and starts the run with that name; the
// dialog stays disabled while the engine collects the devices and closes when the reads are over.
class form_backup_system : public QDialog
{
    Q_OBJECT
public:
    explicit form_backup_system(QWidget *parent = nullptr);
    ~form_backup_system() override;

    // Asks the backup manager for the device count of the running backup and keeps it.
    int RequestDeviceNum();
    // Hidden, no name, Create disabled.
    void ResetForm();

signals:
    void CreateSystemBackup(QString path);
    int GetDeviceNum();

public slots:
    void OnBackupProcessSaveFile();

protected:
    void closeEvent(QCloseEvent *event) override;
    // The installer's choice of the file to write; empty when cancelled.
    virtual QString ChooseBackupFile(const QString &startDirectory);

private slots:
    void on_pbSelectFolder_released();
    void on_pbCreateBackup_released();

private:
    // Asks until the answer is not the backup manager's "temp.o", telling why such an answer is
    // refused; every answer's folder is remembered.
    QString ChooseFileToSave();

    Ui::form_backup_system *ui;
    QString backupFilePath;
    int deviceNum = 0;
};

#endif
