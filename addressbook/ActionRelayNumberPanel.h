#ifndef ACTIONRELAYNUMBERPANEL_H
#define ACTIONRELAYNUMBERPANEL_H

#include "ActionPanel.h"
#include "section__action_settings.h"

class QComboBox;

// A panel that picks output or relay 1 or 2 of a device that the event itself names.
class ActionRelayNumberPanel : public ActionPanel
{
    Q_OBJECT

public:
    explicit ActionRelayNumberPanel(QWidget *parent = nullptr);

    void SetWidgetParameters(action_params__output *edited, action_params__output *stored);

protected:
    // Call after setupUi with the form's relay list.
    void BindRelayList(QComboBox *list);

private:
    void WriteRelay(int item);
    void ValidateParameters();

    QComboBox *relayList = nullptr;
    action_params__output *edited = nullptr;
    action_params__output *stored = nullptr;
};

#endif
