/*
 * Edits a SIP call action whose target is a free-text SIP ID, on top of ActionSipCallPanel. The
 * base class drives the form through the overrides here: Edited and Stored expose the shared
 * fields of either entry, AcceptTarget judges the ID text, StoreTarget writes it into IdToCall,
 * TargetDiffers compares it with the stored entry, and KeepLoadedTarget hands IdToCall to
 * KeepLoaded. SetWidgetParameters must run before any of them, because each reads through the
 * entry pointers it sets.
 */
#include "widget_action__start_sip_call_settings.h"

#include "genlib_text.h"
#include "ui_widget_action__start_sip_call_settings.h"

widget_action__start_sip_call_settings::widget_action__start_sip_call_settings(QWidget *parent)
    : ActionSipCallPanel(parent), ui(new Ui::widget_action__start_sip_call_settings)
{
    ui->setupUi(this);
    ui->txtSipIdToCall->setMaxLength(126);
    BindForm(ui->txtSipIdToCall, ui->lblSipId__Warnings, ui->txtSipDeviceDescription,
             ui->lblSipDeviceDescription__Warnings, ui->chkEnableVideo);
}

widget_action__start_sip_call_settings::~widget_action__start_sip_call_settings()
{
    delete ui;
}

void widget_action__start_sip_call_settings::SetWidgetParameters(action_params__start_sip_call *editedEntry,
                                                                 action_params__start_sip_call *storedEntry)
{
    edited = editedEntry;
    stored = storedEntry;
    TakeLoadedEntry(edited);
    Load(FieldText::Read(edited->IdToCall, ACTION_TEXT_SIZE));
}

ActionSipCallPanel::CommonFields widget_action__start_sip_call_settings::FieldsOf(action_params__start_sip_call *entry)
{
    return {entry, &entry->TypeId, entry->Description, &entry->ClientToUseId, &entry->EnableVideo};
}

ActionSipCallPanel::CommonFields widget_action__start_sip_call_settings::Edited() const { return FieldsOf(edited); }
ActionSipCallPanel::CommonFields widget_action__start_sip_call_settings::Stored() const { return FieldsOf(stored); }

bool widget_action__start_sip_call_settings::AcceptTarget(const QString &text)
{
    // Any ID that GENLIB__IsStringNotBlank accepts is taken; no SIP format is checked.
    return GENLIB__IsStringNotBlank(text);
}

void widget_action__start_sip_call_settings::StoreTarget()
{
    FieldText::Write(edited->IdToCall, ACTION_TEXT_SIZE, ui->txtSipIdToCall->text());
}

bool widget_action__start_sip_call_settings::TargetDiffers() const
{
    return !FieldText::Same(edited->IdToCall, stored->IdToCall, ACTION_TEXT_SIZE);
}

void widget_action__start_sip_call_settings::KeepLoadedTarget()
{
    KeepLoaded(edited, edited->IdToCall, ACTION_TEXT_SIZE);
}
