#ifndef WIDGET_ZQ_CLOUD_SETTINGS_H
#define WIDGET_ZQ_CLOUD_SETTINGS_H

#include "widget_settings_panel.h"

#include <memory>

namespace Ui {
class widget_zq_cloud_settings;
}
class eeprom__base;
class eeprom__section_quelt_cloud_settings;
class eeprom__section_quelt_cloud_sip_settings;
class form_login;
class QLineEdit;

// The cloud panel of an options dialog: link state, the addresses and ports the device uses
// towards the cloud, the three local UDP ports of a door panel's cloud SIP service, an I/O
// module's binding code as a QR Code (on screen and on a PDF sheet) and the unlink request.
// Shown values come from the image as read, except the link state and the binding code, which
// come from the edited image; port edits go into the edited image.
class widget_zq_cloud_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_zq_cloud_settings(QWidget *parent);
    ~widget_zq_cloud_settings() override;

    // A cloud SIP base is used only for the door panels (models 16, 18, 25, 26, 28).
    void SetWidgetParameters(unsigned char *editedImage, unsigned char *deviceImage, unsigned int imageSize,
                             unsigned int cloudSectionBase, unsigned int cloudSipSectionBase, QWidget *ownerDialog,
                             bool offlineMode);

signals:
    void StartUnlinkDeviceFromQueltCloud(ushort deviceId);
    void QueltCloud_LoginEsit(bool ok);
    void EepromSection__ZqCloudParametersChanged(bool changed, bool valid);

public slots:
    void OnTextBoxParameter_TextEdited(QString);
    void on_btnDisconnectFromQueltCloud_clicked();
    void on_btnCreateQrCodePdf_clicked();

protected:
    // The PDF file for the binding-code sheet; empty when none was chosen. Tests override it.
    virtual QString ChooseSheetFile(const QString &startFolder);

private:
    void ShowRowsWithin(int height);
    void ShowLinkBadge(bool linked);
    void ResetQrCodeAndWarnings();
    void ShowLocalPortRange(uint16_t model, const DeviceIdentity &identity);
    void ShowLinkedDetails(uint16_t model, const DeviceIdentity &identity);
    void ShowDoorPanelServers(bool portsEditable);
    void ShowIoModuleServers();
    void ShowBindingQrCode();
    void HighlightChangedParameters();
    QList<QLineEdit *> PortEdits() const;
    bool LoginForUnlink();

    Ui::widget_zq_cloud_settings *form;
    std::unique_ptr<eeprom__section_quelt_cloud_settings> cloudEdited;
    std::unique_ptr<eeprom__section_quelt_cloud_settings> cloudDevice;
    std::unique_ptr<eeprom__section_quelt_cloud_sip_settings> sipEdited;
    std::unique_ptr<eeprom__section_quelt_cloud_sip_settings> sipDevice;
    std::unique_ptr<eeprom__base> baseEdited;
    std::unique_ptr<eeprom__base> baseDevice;
    form_login *loginDialog;
    QWidget *ownerDialog = nullptr;
    bool offlineMode = false;
};

#endif
