#ifndef FORM_RESET_ONE_OR_MORE_DEVICES_H
#define FORM_RESET_ONE_OR_MORE_DEVICES_H

#include <QDialog>
#include <QList>

namespace Ui {
class form_reset_one_or_more_devices;
}
class QueltDevices;

// The checklist of the initialised devices of the registry (IP interfaces left out) that the
// installer resets to factory settings; after a confirmation it closes and hands the ticked IDs,
// in list order, to the engine. Every showing lists the registry anew with nothing ticked.
class form_reset_one_or_more_devices : public QDialog
{
    Q_OBJECT
public:
    explicit form_reset_one_or_more_devices(QWidget *parent = nullptr);
    ~form_reset_one_or_more_devices() override;

    // The registry the list is filled from; not owned.
    void SetQueltDevices(QueltDevices *devices);

signals:
    void ResetOneOrMoreDeviceToFactorySettings(QList<unsigned short> deviceIds);

public slots:
    void on_btnSelectAll_clicked();
    void on_btnDeselectAll_clicked();
    void on_btnResetDevices_clicked();
    void on_btnCancel_clicked();
    void OnListItems__SelectionChanged();
    // Esc leaves the dialog open.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    // Closes without the rejection Esc is refused by.
    void closeEvent(QCloseEvent *event) override;

private:
    // The installer's answer to the confirmation; true for Yes.
    bool ConfirmReset();
    void FillList();
    void SetAllChecked(bool checked);
    QList<unsigned short> CheckedDeviceIds() const;
    bool AnyItemChecked() const;

    Ui::form_reset_one_or_more_devices *ui;
    QueltDevices *pQueltDevices = nullptr;
};

#endif
