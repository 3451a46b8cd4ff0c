#ifndef FORM_UPDATE_ONE_OR_MORE_DEVICES_H
#define FORM_UPDATE_ONE_OR_MORE_DEVICES_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

namespace Ui {
class form_update_one_or_more_devices;
}
class QListWidget;
class QListWidgetItem;
class QShortcut;
class QTimer;
class QueltDevices;
struct QueltDevice;

// The batch firmware update: the installer picks a model, ticks devices of it and one firmware
// file; the engine updates them and closes the dialog when the batch has ended.
class form_update_one_or_more_devices : public QDialog
{
    Q_OBJECT
public:
    explicit form_update_one_or_more_devices(QWidget *parent = nullptr);
    ~form_update_one_or_more_devices() override;

    // Set by the main window before each opening; the file dialog then also offers ".hex" files.
    bool developerMode = false;

    int GetUpdateDeviceCount() const { return updateDeviceCount; }
    static bool LessThanByIp(const QueltDevice &first, const QueltDevice &second);

signals:
    void UpdateDevices(QList<QString> deviceIds, QString firmwarePath, bool eraseDevices);

public slots:
    void OnAddDeviceModelToUpdateOneOrMoreDevicesForm(QueltDevices *devices);
    void OnCloseUpdateOneOrMoreDeviceForm();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // The installer's choice of the firmware file; empty when cancelled.
    virtual QString ChooseFirmwareFile(const QString &startPath, const QString &filter);

private slots:
    void on_cbModelDevice_currentTextChanged(const QString &model);
    void on_rbOrderById_clicked(bool checked);
    void on_rbOrderByIp_clicked(bool checked);
    void on_pbSelectAll_released();
    void on_pbUnSelectAll_released();
    void on_pbUpdate_released();
    void OnDeviceListItemClicked(QListWidgetItem *item);
    void OnDeviceListItemChanged(QListWidgetItem *item);
    void ShowCheckboxEnableEraseDevice();
    void OnRotationTimerElapsed();

public:
    // The list icon of a model code; empty for a model without one.
    static QString IconPathOfModel(quint16 model);

private:
    static QString ModelNameOf(const QueltDevice &device);
    void AddDeviceListItem(QListWidget *list, const QString &text, const QueltDevice &device);
    QList<QueltDevice> ListedDevices() const;
    void RebuildList(const QList<QueltDevice> &devices);
    void SetAllChecked(bool checked);
    void EnableUpdateWhenAnyChecked();
    void WatchItemChanges(bool watch);
    void StopRun();

    Ui::form_update_one_or_more_devices *ui;
    QueltDevices *deviceRegistry = nullptr;
    QStringList modelList;
    bool itemChangedSeen = false;
    int updateDeviceCount = 0;
    QTimer *rotationTimer = nullptr;
    int rotationAngle = 0;
    int rotationPhase = 0;
    int rotationTicks = 0;
    QShortcut *eraseShortcut = nullptr;
};

#endif
