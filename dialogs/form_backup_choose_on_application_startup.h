#ifndef FORM_BACKUP_CHOOSE_ON_APPLICATION_STARTUP_H
#define FORM_BACKUP_CHOOSE_ON_APPLICATION_STARTUP_H

#include <QDialog>
#include <QString>

namespace Ui {
class form_backup_choose_on_application_startup;
}
class QMessageBox;

// Shown in place of the main window when the program starts with a backup file: the installer
// chooses what to do with the file and Continue sends the action's keyword. The main window
// opens the action's dialog and then closes this one.
class form_backup_choose_on_application_startup : public QDialog
{
    Q_OBJECT
public:
    explicit form_backup_choose_on_application_startup(QWidget *parent = nullptr);
    ~form_backup_choose_on_application_startup() override;

    bool IsAnyActionChecked() const;

signals:
    void BackupChooseOnApplicationStartup(QString keyword);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_rbRestoreAllSystem_released();
    void on_rbRestoreSpecificDevices_released();
    void on_rbRestoreAllSystem_Fast_released();
    void on_rbRestoreSpecificDevices_Fast_released();
    void on_rbReplaceDevice_released();
    void on_rbViewer_released();
    void on_pbContinue_released();

private:
    void ShowAnalyzingProgressBox();
    void EnableContinueWhenChosen();
    // The keyword of the checked action; empty when none is checked.
    QString CheckedKeyword() const;
    // Closed without a choice: the main window, left hidden at start-up, is shown.
    void ShowOwnerUnlessChosen();

    Ui::form_backup_choose_on_application_startup *ui;
    QMessageBox *progressBox = nullptr;
    bool keywordSent = false;
};

#endif
