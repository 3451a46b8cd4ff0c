/*
 * Runs the phone and door calibration of a device over the network through a CalibratorManager.
 * The panel holds the local and device addresses and the device port, set through the setters
 * before a button is pressed. Each button reads the ID from its validated edit and asks the
 * manager to start. Manager signals drive a progress page that shows start, stop and echo
 * amplitude, and closing that page stops the calibration and clears the status label.
 */
#include "widget_tarm_calibration.h"
#include "ui_widget_tarm_calibration.h"

#include "ConfigTeskCalibrationPage.h"
#include "QLineEditZQHalvDoorId.h"
#include "QLineEditZQHalvPhoneId.h"
#include "TarmPageStyles.h"

// The default constructor builds its own manager and delegates to the constructor that takes one.
widget_tarm_calibration::widget_tarm_calibration(QWidget *parent)
    : widget_tarm_calibration(new CalibratorManager, parent)
{
}

widget_tarm_calibration::widget_tarm_calibration(CalibratorManager *manager, QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_tarm_calibration), progress(new ConfigTeskCalibrationPage(this)),
      calibrator(manager)
{
    ui->setupUi(this);
    FinishForm();
    // The ID edits wrap the form's own line edits and report validity, which enables or disables
    // the matching calibrate button.
    doorIdEdit = new QLineEditZQHalvDoorId(TarmPageStyles::ValidEdit, TarmPageStyles::InvalidEdit, ui->le_DoorId);
    phoneIdEdit = new QLineEditZQHalvPhoneId(TarmPageStyles::ValidEdit, TarmPageStyles::InvalidEdit, ui->le_PhoneId);

    connect(ui->btn_CalibApt, SIGNAL(released()), this, SLOT(OnCalibApt()));
    connect(ui->btn_CalibDoor, SIGNAL(released()), this, SLOT(OnCalibDoor()));
    connect(calibrator.get(), SIGNAL(started()), progress, SLOT(OnStartCalibration()));
    connect(calibrator.get(), SIGNAL(stopped()), progress, SLOT(OnStopCalibration()));
    connect(calibrator.get(), SIGNAL(error(CalibratorManager_ErrorEnum)), this,
            SLOT(on_error(CalibratorManager_ErrorEnum)));
    connect(calibrator.get(), SIGNAL(value_received(uint16_t)), progress, SLOT(OnEchoAmplitudeReceived(uint16_t)));
    // Closing the progress page both stops the calibration and clears the status line.
    connect(progress, SIGNAL(close_call()), calibrator.get(), SLOT(stop_calibration()));
    connect(progress, SIGNAL(close_call()), this, SLOT(on_stop()));
    connect(phoneIdEdit, SIGNAL(value_changed()), this, SLOT(OnPhoneChanged()));
    connect(doorIdEdit, SIGNAL(value_changed()), this, SLOT(OnDoorChanged()));

    ui->label_Error->clear();
    doorIdEdit->setText(QStringLiteral("1"));
    phoneIdEdit->setText(QStringLiteral("3"));
    // The panel starts hidden until its host shows it.
    hide();
}

widget_tarm_calibration::~widget_tarm_calibration() = default;

void widget_tarm_calibration::SetLocalIpAddress(const QString &address)
{
    localAddress = QHostAddress(address);
}

void widget_tarm_calibration::SetDeviceIpAddress(const QString &address)
{
    deviceAddress = QHostAddress(address);
}

void widget_tarm_calibration::SetDeviceProtocolPort(uint32_t port)
{
    devicePort = port;
}

void widget_tarm_calibration::OnCalibApt()
{
    // toUInt gives 0 for text that is not a number, and the cast keeps the low byte, so "300"
    // becomes ID 44.
    const uint8_t id = uint8_t(phoneIdEdit->text().toUInt());
    // An address text Qt cannot parse leaves a null QHostAddress, which is passed on as an empty
    // string.
    if (calibrator->start_apt_calibration(localAddress.toString(), LOCAL_PORT, deviceAddress.toString(), devicePort,
                                          id, false))
        ui->label_Error->setText(tr(" Calling Phone Id:") + QString::number(id));
}

void widget_tarm_calibration::OnCalibDoor()
{
    const uint8_t id = uint8_t(doorIdEdit->text().toUInt());
    if (calibrator->start_door_calibration(localAddress.toString(), LOCAL_PORT, deviceAddress.toString(), devicePort,
                                           id))
        ui->label_Error->setText(tr(" Calling Door Id:") + QString::number(id));
}

void widget_tarm_calibration::on_error(CalibratorManager_ErrorEnum code)
{
    switch (code) {
    case CalibratorError_NoAnswer:
        ui->label_Error->setText(tr("Missing answer from device"));
        break;
    case CalibratorError_DeviceBusy:
        ui->label_Error->setText(tr("Device busy"));
        break;
    case CalibratorError_CallFailed:
        ui->label_Error->setText(tr("Error calling ZQTesk device"));
        break;
    // Any other code clears the status line.
    default:
        ui->label_Error->clear();
    }
}

void widget_tarm_calibration::on_stop()
{
    ui->label_Error->clear();
}

void widget_tarm_calibration::OnPhoneChanged()
{
    // The button stays usable only while the phone ID edit holds a valid value; the door button
    // follows the door ID the same way.
    ui->btn_CalibApt->setEnabled(phoneIdEdit->IsValid());
}

void widget_tarm_calibration::OnDoorChanged()
{
    ui->btn_CalibDoor->setEnabled(doorIdEdit->IsValid());
}
