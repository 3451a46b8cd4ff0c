/*
 * Declares the SIP-ID call panel. It implements the six hooks ActionSipCallPanel calls and keeps
 * pointers to the edited and stored entries, which SetWidgetParameters sets and every hook
 * dereferences.
 */
#ifndef WIDGET_ACTION__START_SIP_CALL_SETTINGS_H
#define WIDGET_ACTION__START_SIP_CALL_SETTINGS_H

#include "ActionSipCallPanel.h"
#include "section__action_settings.h"

namespace Ui {
class widget_action__start_sip_call_settings;
}

// Places a SIP call to a SIP ID through the device's SIP client.
class widget_action__start_sip_call_settings : public ActionSipCallPanel
{
    Q_OBJECT

public:
    explicit widget_action__start_sip_call_settings(QWidget *parent = nullptr);
    ~widget_action__start_sip_call_settings() override;

    void SetWidgetParameters(action_params__start_sip_call *edited, action_params__start_sip_call *stored);

protected:
    CommonFields Edited() const override;
    CommonFields Stored() const override;
    bool AcceptTarget(const QString &text) override;
    void StoreTarget() override;
    void KeepLoadedTarget() override;
    bool TargetDiffers() const override;

private:
    // Maps either entry to the CommonFields the base class reads: the entry itself plus pointers
    // to its TypeId, Description, ClientToUseId and EnableVideo.
    static CommonFields FieldsOf(action_params__start_sip_call *entry);

    Ui::widget_action__start_sip_call_settings *ui;
    action_params__start_sip_call *edited = nullptr;
    action_params__start_sip_call *stored = nullptr;
};

#endif
