/*
 * Reports a parameterless entry as changed only when its kind differs from the stored entry's, and
 * always as valid; SetWidgetParameters sets both pointers and reports at once.
 */
#include "ActionKindOnlyPanel.h"

ActionKindOnlyPanel::ActionKindOnlyPanel(QWidget *parent) : ActionPanel(parent) {}

void ActionKindOnlyPanel::SetWidgetParameters(action_params__type_only *editedEntry,
                                              action_params__type_only *storedEntry)
{
    edited = editedEntry;
    stored = storedEntry;
    ValidateParameters();
}

void ActionKindOnlyPanel::ValidateParameters()
{
    emit ActionParameters_Changed(edited->TypeId != stored->TypeId, true);
}
