#ifndef FORM_CHANGE_GLOBAL_PARAMS_H
#define FORM_CHANGE_GLOBAL_PARAMS_H

#include <QDateTime>
#include <QDialog>

#include "EditConnections.h"

namespace Ui {
class form_change_global_params;
}
class QCloseEvent;
class QComboBox;
class QueltDevices;

// The dialog that edits the parameters shared by every device: conversation and ringing max
// times, and the devices' date and time.
class form_change_global_params : public QDialog
{
    Q_OBJECT
public:
    explicit form_change_global_params(QWidget *parent = nullptr);
    ~form_change_global_params() override;

    void SetQueltDevices(QueltDevices *devices);

signals:
    void UpdateDevicesGlobalParams(ushort callingMaxTime, ushort ringingMaxTime, QDateTime dateTime,
                                   bool bOnlyDateTime);

public slots:
    void OnShow_GlobalParamsForm();
    void OnGlobalParamsUpdated(bool bOnlyDateTime_Updated);
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_btnApplyGlobalParams_clicked();
    void on_chkUseThisPcDateAndTime_clicked();
    void on_btnUpdateDevicesTimeAndDate_clicked();

private:
    void FillGlobalParamsForm();
    bool HighlightChangedGlobalParams();
    void PlaceBesideParent();
    QDateTime ChosenDateTime() const;
    void SendRequest(bool bOnlyDateTime);

    Ui::form_change_global_params *ui;
    QWidget *parentWindow;
    QueltDevices *registry = nullptr;
    // Each list writes only its own time, only when it changes.
    EditConnections edits{this};
    quint16 ringingMaxTime = 0;
    quint16 callingMaxTime = 0;
};

#endif
