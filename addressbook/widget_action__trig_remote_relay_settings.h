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
// A pick of the device or relay shown at the load gives them back as they were stored.
class widget_action__trig_remote_relay_settings : public ActionPanel
{
    Q_OBJECT

public:
    explicit widget_action__trig_remote_relay_settings(QWidget *parent = nullptr);
    ~widget_action__trig_remote_relay_settings() override;

    void SetWidgetParameters(action_params__trig_remote_output *edited, action_params__trig_remote_output *stored,
                             QVector<DeviceLinkInfo> devices);

private slots:
    void on_btnFixRelayName_clicked();

private:
    static const int OUTPUT_NAME_MAX_BYTES = 31;

    bool IsTarget(const DeviceLinkInfo &device) const;
    bool ConfirmsOutput(const DeviceLinkInfo &device) const;
    DeviceLinkInfo MissingTarget() const;
    void AddDevice(const DeviceLinkInfo &device, bool found);
    void FillRelays(const DeviceLinkInfo &device);
    void ShowLoadedTarget();
    void ShowNameWarning(bool shown);
    void WriteDevice(int item);
    void WriteRelay(int item);
    void StoreRelay(const DeviceLinkInfo &target, int relay);
    void RestoreLoadedRelay();
    void ValidateParameters();

    Ui::widget_action__trig_remote_relay_settings *ui;
    QVector<DeviceLinkInfo> offered;
    // The entry as loaded, and the device item that stands for its target.
    action_params__trig_remote_output loaded = {};
    int loadedDevice = -1;
    action_params__trig_remote_output *edited = nullptr;
    action_params__trig_remote_output *stored = nullptr;
};

#endif
