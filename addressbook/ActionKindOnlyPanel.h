#ifndef ACTIONKINDONLYPANEL_H
#define ACTIONKINDONLYPANEL_H

#include "ActionPanel.h"
#include "section__action_settings.h"

// A panel of a kind without parameters: the entry differs from the stored one only by its kind.
class ActionKindOnlyPanel : public ActionPanel
{
    Q_OBJECT

public:
    explicit ActionKindOnlyPanel(QWidget *parent = nullptr);

    void SetWidgetParameters(action_params__type_only *edited, action_params__type_only *stored);

private:
    void ValidateParameters();

    action_params__type_only *edited = nullptr;
    action_params__type_only *stored = nullptr;
};

#endif
