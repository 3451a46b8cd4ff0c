#ifndef FORM_UPDATE_MULTI_DEVICES_H
#define FORM_UPDATE_MULTI_DEVICES_H

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

namespace Ui {
class form_update_multi_devices;
}
class QLabel;
class QueltDevices;

// The developer-mode update of every device of the registry, with one firmware file per model:
// each model's row shows red until a file is chosen for it, lime after.
class form_update_multi_devices : public QDialog
{
    Q_OBJECT
public:
    explicit form_update_multi_devices(QWidget *parent = nullptr);
    ~form_update_multi_devices() override;

    // Set by the main window when it opens the dialog; the file dialogs then also offer ".hex".
    bool developerMode = false;

    int GetUpdateDeviceCount() const { return updateDeviceCount; }

signals:
    void UpdateMultiDevices(QList<unsigned short> deviceIds, QMap<unsigned short, QString> firmwareFiles,
                            bool eraseDevices);

public slots:
    void OnAddDeviceToUpdateMultiDevicesForm(QueltDevices *devices);
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // The installer's choice of a firmware file; empty when cancelled.
    virtual QString ChooseFirmwareFile(const QString &startPath, const QString &filter);

private slots:
    void on_pbPado_released();
    void on_pbPemo_released();
    void on_pbCorv_released();
    void on_pbMesk_released();
    void on_pbMavo_released();
    void on_pbKenu_released();
    void on_pbBilo_released();
    void on_pbUpdate_released();

private:
    // One model's row: its model code (the key of the file map), its status square and picture.
    struct ModelRow
    {
        unsigned short modelCode;
        QLabel *status;
        QLabel *picture;
        const char *imagePath;
    };
    QList<ModelRow> Rows() const;
    void ChooseModelFile(int row);
    static void ShowStatus(QLabel *status, const char *colour);
    void ShowAllRed();

    Ui::form_update_multi_devices *ui;
    QueltDevices *deviceRegistry = nullptr;
    int updateDeviceCount = 0;
    QMap<unsigned short, QString> firmwareFiles;
};

#endif
