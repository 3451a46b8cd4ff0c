#ifndef ACTIONDEVICETARGETPANEL_H
#define ACTIONDEVICETARGETPANEL_H

#include "ActionPanel.h"
#include "DeviceLinkInfo.h"
#include "section__action_settings.h"

#include <QVector>

class QComboBox;

// A panel that names another device as the action's target (camera recall, intercom call). A
// target the list does not hold stays first in the list as "(Not Found)" until another pick; a
// pick of the item shown at the load gives the target back as it was stored.
class ActionDeviceTargetPanel : public ActionPanel
{
    Q_OBJECT

public:
    explicit ActionDeviceTargetPanel(QWidget *parent = nullptr);

protected:
    void BindDeviceList(QComboBox *list);
    // Kinds 5 and 6 share this layout.
    void Load(action_params__start_camera_recall *edited, action_params__start_camera_recall *stored,
              const QVector<DeviceLinkInfo> &devices);

private:
    bool IsTarget(const DeviceLinkInfo &device) const;
    void AddDevice(const DeviceLinkInfo &device, bool found);
    void WriteTarget(int item);
    void ValidateParameters();

    QComboBox *deviceList = nullptr;
    QVector<DeviceLinkInfo> offered;
    // The entry as loaded, and the item that stands for its target.
    action_params__start_camera_recall loaded = {};
    int loadedItem = -1;
    action_params__start_camera_recall *edited = nullptr;
    action_params__start_camera_recall *stored = nullptr;
};

static_assert(offsetof(action_params__start_intercom_call, IntercomId)
                      == offsetof(action_params__start_camera_recall, DoorPanelId)
                  && offsetof(action_params__start_intercom_call, IntercomIp)
                         == offsetof(action_params__start_camera_recall, DoorPanelIp)
                  && offsetof(action_params__start_intercom_call, IntercomDescription)
                         == offsetof(action_params__start_camera_recall, DoorPanelDescription)
                  && offsetof(action_params__start_intercom_call, IntercomListenPort)
                         == offsetof(action_params__start_camera_recall, DoorPanelListenPort),
              "camera-recall and intercom-call entries share one layout");

#endif
