/*
 * A calibration dialog that starts hidden and disabled. OnStartCalibration shows it, each echo
 * amplitude it receives updates it, and only OnStopCalibration hides it again. The button, Escape
 * and the window's close only emit close_call, which leaves the owner to stop the calibration.
 */
#include "ConfigTeskCalibrationPage.h"

#include "WidgetStyleSheet.h"
#include "ui_ConfigTeskCalibrationPage.h"

ConfigTeskCalibrationPage::ConfigTeskCalibrationPage(QWidget *parent)
    : QDialog(parent), ui(new Ui::ConfigTeskCalibrationPage)
{
    ui->setupUi(this);
    connect(ui->btnCloseCall, SIGNAL(released()), this, SLOT(OnCloseCallBtnReleased()));
    hide();
    setWindowModality(Qt::WindowModal);
    setEnabled(false);
}

ConfigTeskCalibrationPage::~ConfigTeskCalibrationPage() = default;

QString ConfigTeskCalibrationPage::BarStyle(uint16_t amplitude)
{
    // The gradient's end y is amplitude / 256, so an amplitude of 128 gives y2 = 0.5.
    return QStringLiteral("background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:")
           + QString::number(amplitude / 256.0, 'g', 6)
           + QStringLiteral(", stop:0 rgba(255,0, 0, 255), stop:0.5 rgba(255, 255, 0, 255), "
                            "stop:0.5 rgba(255,255,0, 255), stop:1 rgba(0,255, 0, 255))");
}

void ConfigTeskCalibrationPage::OnStartCalibration()
{
    // The value reads "---" until the first amplitude arrives.
    ui->lblCalibrationValue->setText(QStringLiteral("---"));
    setEnabled(true);
    show();
}

void ConfigTeskCalibrationPage::OnStopCalibration()
{
    setEnabled(false);
    hide();
}

void ConfigTeskCalibrationPage::OnEchoAmplitudeReceived(uint16_t amplitude)
{
    WidgetStyleSheet::Apply(ui->lblCalibrationBar, BarStyle(amplitude));
    ui->lblCalibrationValue->setText(QString::number(amplitude));
}

void ConfigTeskCalibrationPage::OnCloseCallBtnReleased()
{
    emit close_call();
}

void ConfigTeskCalibrationPage::reject()
{
    // QDialog::reject is not called, so the dialog stays open until OnStopCalibration.
    emit close_call();
}
