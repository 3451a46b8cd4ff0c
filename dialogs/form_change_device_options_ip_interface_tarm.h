#ifndef FORM_CHANGE_DEVICE_OPTIONS_IP_INTERFACE_TARM_H
#define FORM_CHANGE_DEVICE_OPTIONS_IP_INTERFACE_TARM_H

#include "Eeprom_Ip_Interface_Tarm.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

class QueltDevice_FileManager;
class QueltDevices;
class widget_concierge_server_settings;
class widget_ip_interface_tarm_advanced_settings;
class widget_options_base;
class widget_tarm_calibration;
class widget_tarm_video_quality;
class widget_zqhalv_settings;
namespace Ui {
class form_change_device_options_ip_interface_tarm;
}

// Options dialog of the IP interface Tarm: one page of five settings panels over fixed blocks of
// the 1024-byte image, under the shared base-settings panel. The panels keep their own changed
// state; the dialog keeps only the base panel's pair.
class form_change_device_options_ip_interface_tarm : public QDialog
{
    Q_OBJECT
public:
    form_change_device_options_ip_interface_tarm(QWidget *parent, widget_options_base *base);
    // Takes ownership of the calibration panel (tests give one over a scripted calibrator).
    form_change_device_options_ip_interface_tarm(QWidget *parent, widget_options_base *base,
                                                 widget_tarm_calibration *calibrationPanel);
    ~form_change_device_options_ip_interface_tarm() override;

    void SetQueltDevices(QueltDevices *devices);
    void SetFormParameters(unsigned short deviceId, unsigned char *ip, const QString &ipText, unsigned char *image);

public slots:
    void OnShow_Ip_Interface_Tarm_OptionsForm(unsigned short deviceId, unsigned char *ip, QString ipText,
                                              QString localIpText, unsigned char *image);
    void OnEepromDevice__BaseParametersChanged(bool changed, bool valid);
    void OnEepromDevice__ConciergeServerChanged();
    void ValidateAllDeviceParameters__AndEnableApplyChangesButton();
    void OnWrite_EepromAndFiles_Esit(unsigned short deviceId, bool ok);
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool AnyPageChanged() const;
    void ConnectPanels();
    void PlacePanels();

    Ui::form_change_device_options_ip_interface_tarm *ui;
    widget_options_base *optionsBase;
    QueltDevices *registry = nullptr;
    Eeprom_Ip_Interface_Tarm asRead;
    Eeprom_Ip_Interface_Tarm edited;
    bool offline = false;
    std::unique_ptr<QueltDevice_FileManager> ownFiles;
    QueltDevice_FileManager *files = nullptr;
    uint16_t deviceId = 0;
    unsigned char deviceIp[4] = {0, 0, 0, 0};
    QString deviceIpText;
    QString deviceMac;
    QString deviceDescription;
    bool baseChanged = false;
    bool baseValid = true;
    // Set once a page's text was typed since the load or the last write: a refused text is an edit
    // then, while a stored value refused as read is none.
    bool textTyped = false;
    // Without a parent until placed; deleted by the destructor in this order.
    widget_concierge_server_settings *concierge;
    widget_zqhalv_settings *zqhalv;
    widget_ip_interface_tarm_advanced_settings *advanced;
    widget_tarm_calibration *calibration;
    widget_tarm_video_quality *videoQuality;
};

#endif
