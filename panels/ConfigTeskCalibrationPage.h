#ifndef CONFIGTESKCALIBRATIONPAGE_H
#define CONFIGTESKCALIBRATIONPAGE_H

#include <QDialog>
#include <cstdint>
#include <memory>

namespace Ui {
class ConfigTeskCalibrationPage;
}

// Window-modal progress of a running audio calibration: the last echo amplitude as a number and as
// a bar, and "End Call". Only the end of the calibration closes it.
class ConfigTeskCalibrationPage : public QDialog
{
    Q_OBJECT
public:
    explicit ConfigTeskCalibrationPage(QWidget *parent = nullptr);
    ~ConfigTeskCalibrationPage() override;

    // The bar's style sheet for an echo amplitude.
    static QString BarStyle(uint16_t amplitude);

signals:
    void close_call();

public slots:
    void OnStartCalibration();
    void OnStopCalibration();
    void OnEchoAmplitudeReceived(uint16_t amplitude);
    void OnCloseCallBtnReleased();
    // Escape and the window's close button end the call as "End Call" does.
    void reject() override;

private:
    std::unique_ptr<Ui::ConfigTeskCalibrationPage> ui;
};

#endif
