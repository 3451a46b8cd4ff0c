#ifndef WIDGET_ACTION__TRIG_REMOTE_RELAY_SETTINGS_H
#define WIDGET_ACTION__TRIG_REMOTE_RELAY_SETTINGS_H

#include "ActionPanel.h"
#include "DeviceLinkInfo.h"
#include "section__action_settings.h"

#include <QVector>

namespace Ui {
class widget_action__trig_remote_relay_settings;
}

// Triggers an output of another door panel or I/O module. A target the list does not hold stays
// first as "(Not Found)"; an output whose name changed on the device is offered for repair (Solve).
class widget_action__trig_remote_relay_settings : public ActionPanel
{
    Q_OBJECT

public:
    explicit widget_action__trig_remote_relay_settings(QWidget *parent = nullptr);
    ~widget_action__trig_remote_relay_settings() override;

    void SetWidgetParameters(action_params__trig_remote_output *edited, action_params__trig_remote_output *stored,
                             QVector<DeviceLinkInfo> devices);

private slots:
    void OnComboBoxParameter_CurrentIndexChanged(int);
    void on_btnFixRelayName_clicked();

private:
    static const int OUTPUT_NAME_MAX_BYTES = 31;

    bool IsTarget(const DeviceLinkInfo &device) const;
    bool ConfirmsOutput(const DeviceLinkInfo &device) const;
    DeviceLinkInfo MissingTarget() const;
    void AddDevice(const DeviceLinkInfo &device, bool found);
    void FillRelays(const DeviceLinkInfo &device);
    void ShowNameWarning(bool shown);
    void ValidateParameters();

    Ui::widget_action__trig_remote_relay_settings *ui;
    QVector<DeviceLinkInfo> offered;
    action_params__trig_remote_output *edited = nullptr;
    action_params__trig_remote_output *stored = nullptr;
};

#endif
