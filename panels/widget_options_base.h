#ifndef WIDGET_OPTIONS_BASE_H
#define WIDGET_OPTIONS_BASE_H

#include "eeprom__base.h"

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <list>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressDialog;
class QueltDevice_FileManager;
class QueltDevices;
namespace Ui {
class widget_options_base;
}

// The base settings block at the top of every options dialog: model, versions, ID, address,
// description, mask, gateway, DNS, Apply and Update Firmware. One instance for the whole run;
// the dialog that shows a device attaches it and is its holder until it closes.
class widget_options_base : public QWidget
{
    Q_OBJECT
public:
    explicit widget_options_base(QWidget *parent = nullptr);
    ~widget_options_base() override;

    void SetWidgetParameters(uint16_t *deviceId, unsigned char *ipBytes, QString *ipText,
                             unsigned char *editedImage, unsigned char *readImage, uint32_t imageSize,
                             QueltDevices *registry, QWidget *holder, QueltDevice_FileManager *files,
                             bool offline);
    // Takes the panel out of the holder's layout and leaves it without a parent, so that only its
    // owner ever destroys it. Does nothing unless the dialog is the current holder.
    void ReleaseFromHolder(QWidget *dialog);
    void EnableApplyChangesButton(bool enable, bool imageChanged);
    bool IsApplyChangesButtonEnabled() const;
    // Apply off while a refused value or a warning holds it back; editsHeld: the dialog holds edits,
    // which cannot be written as they stand, so a close can only drop them.
    void HoldApplyChanges(bool editsHeld);
    bool HoldsBackEdits() const { return editsHeldBack; }
    // Whether the program is closing: no write starts any more, so a dialog closed now neither
    // asks to save nor writes. False while nobody answers.
    bool IsProgramClosing();
    void OnWrite_EepromAndFiles_Esit(unsigned short deviceId, bool ok);

signals:
    void WriteAllDeviceEEPROM_AndFiles(unsigned short deviceId, QString mac, bool imageChanged,
                                       unsigned char *image, uint32_t size, QueltDevice_FileManager *files);
    void Update_MainWindow_TableRow(QString mac, QString id, QString ip, QString description);
    void EepromDevice__BaseParametersChanged(bool changed, bool valid);
    void PutDeviceInBootloaderMode(unsigned short deviceId);
    void PutDeviceInBootloaderModeAndStartUpdateProcess(unsigned short deviceId, QString path);
    void PutDeviceInBootloaderModeAndStartUpdateProcessRPI(unsigned short deviceId, QString path);
    void NewRfidTagDetected(uint32_t tag);
    // The same tag with the ID of the device that sent it; the RFID page takes only its own device's.
    void NewRfidTagDetectedFromDevice(uint32_t tag, ushort sourceDeviceId);
    void CloseApplication();
    bool CheckIfCurrentNetworkCardHasTheZqMagicIP();
    bool CheckIfProgramIsClosing();

public slots:
    void OnShow_DeviceSettingsWindow_ProgressDialog(bool show, QString title, QString text, uint32_t minimum,
                                                    uint32_t maximum, uint32_t value);
    void on_btnApplyAllChanges_clicked();
    void on_btnUpdateDevice_clicked();
    void on_btnLoadDeviceEEPROM_FromFile_clicked() {}
    void on_btnSaveDeviceEEPROM_ToFile_clicked() {}
    void on_chkEnableGateway_clicked() {}
    void on_txtDeviceID_textEdited(const QString &text);
    void on_txtDeviceIP_textEdited(const QString &text);
    void on_txtDeviceDescription_textEdited(const QString &text);
    void on_txtGatewayIP_textEdited(const QString &text);
    void on_txtSubnetMask_textEdited(const QString &text);
    void on_txtDNS_1_textChanged(const QString &text);
    void on_txtDNS_2_textChanged(const QString &text);

protected:
    // The firmware file the installer picks; tests answer it directly.
    virtual QString ChooseFirmwareFile(const QString &startPath, const QString &filter);
    virtual Qt::KeyboardModifiers CurrentKeyboardModifiers() const;

private:
    enum Field { FieldId, FieldIp, FieldDescription, FieldGateway, FieldSubnet, FieldDns1, FieldDns2, FieldCount };

    void ApplyModelTable();
    void FillNetworkFields();
    void FillIdentityFields();
    void SetFieldResult(Field field, const QString &message);
    void ValidateBaseParameters__AndEmitChanged();
    bool BaseSettingsDiffer() const;
    void CheckDnsField(QLineEdit *edit);
    // The base settings as the fields show them: a field that shows its text of the load keeps the
    // device's bytes, an accepted text is written, a refused one keeps the device's bytes and warns.
    void ComposeSection();
    QString FieldRefusal(Field field, const QString &text) const;
    void WriteField(Field field, const QString &text);
    void KeepDeviceBytes(Field field);
    QLineEdit *FieldEdit(Field field) const;
    QLabel *FieldWarning(Field field) const;
    void RememberLoadedTexts();
    void SetTextQuietly(QLineEdit *edit, const QString &text);
    // Edits the dialog holds: changes Apply would write, or edits a refused field holds back.
    bool HoldsEdits() const;
    void DropEditsForUpdate();
    void ShowCloudReminder(uint16_t model);
    void UpdateRegistryAndRow();

    Ui::widget_options_base *ui;
    eeprom__base *edited;
    eeprom__base *asRead;
    bool imageChanged = false;
    bool editsHeldBack = false;
    QueltDevice_FileManager *fileManager = nullptr;
    bool valid[FieldCount];
    QString loadedTexts[FieldCount];
    QueltDevices *registry = nullptr;
    uint16_t *deviceId = nullptr;
    unsigned char *ipBytes = nullptr;
    QString *ipText = nullptr;
    QString deviceMac;
    QString description;
    bool dnsSupported = false;
    QWidget *holder = nullptr;
    QProgressDialog *progress = nullptr;
    bool offline = false;

    // What Apply handed to the engine: copies that later edits never reach, kept until the result.
    struct PendingWrite
    {
        uint16_t deviceId;
        QByteArray image;
        std::unique_ptr<QueltDevice_FileManager> files;
    };
    std::list<PendingWrite> pendingWrites;
};

#endif
