#ifndef WIDGET_TARM_CALIBRATION_H
#define WIDGET_TARM_CALIBRATION_H

#include "CalibratorManager.h"
#include "widget_settings_panel.h"

#include <QHostAddress>
#include <cstdint>
#include <memory>

class ConfigTeskCalibrationPage;
class QLineEditZQHalvDoorId;
class QLineEditZQHalvPhoneId;

namespace Ui {
class widget_tarm_calibration;
}

// Echo calibration of the audio path between the IP interface and a door unit or an apartment
// phone on the ZQHalv bus. Hidden until the bus page's hidden trigger shows it; edits nothing in
// the image. The calibration manager places the call; its progress shows in a window-modal dialog.
class widget_tarm_calibration : public widget_settings_panel
{
    Q_OBJECT
public:
    explicit widget_tarm_calibration(QWidget *parent = nullptr);
    // Takes ownership of the manager.
    widget_tarm_calibration(CalibratorManager *manager, QWidget *parent);
    ~widget_tarm_calibration() override;

    // The PC's card address, the IP interface's address and its SDK protocol port, set at every show.
    void SetLocalIpAddress(const QString &address);
    void SetDeviceIpAddress(const QString &address);
    void SetDeviceProtocolPort(uint32_t port);

    // The port that goes with the local address.
    static constexpr uint16_t LOCAL_PORT = 40000;

public slots:
    void OnCalibApt();
    void OnCalibDoor();
    void on_error(CalibratorManager_ErrorEnum code);
    void on_stop();
    void OnPhoneChanged();
    void OnDoorChanged();

private:
    std::unique_ptr<Ui::widget_tarm_calibration> ui;
    ConfigTeskCalibrationPage *progress;
    QLineEditZQHalvDoorId *doorIdEdit;
    QLineEditZQHalvPhoneId *phoneIdEdit;
    QHostAddress localAddress;
    QHostAddress deviceAddress;
    uint32_t devicePort = 0;
    std::unique_ptr<CalibratorManager> calibrator;
};

#endif
