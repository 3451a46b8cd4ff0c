#ifndef WIDGET_DOOR_PANEL_SIP_CALL_SETTINGS_H
#define WIDGET_DOOR_PANEL_SIP_CALL_SETTINGS_H

#include "widget_settings_panel.h"

class QComboBox;
class QLineEdit;

// The SIP call target of one call button or flat: none, a SIP ID, or a direct call to an address
// with an optional port. It keeps no settings: the owner shows a target with UpdateWidget and
// stores what ButtonOrApt__SipCall_ParametersChanged reports for the button or flat it shows.
class widget_door_panel_sip_call_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    // Call types, the kinds of an address-book row.
    static constexpr uint8_t CALL_TYPE_NONE = 0;
    static constexpr uint8_t CALL_TYPE_SIP_ID = 1;
    static constexpr uint8_t CALL_TYPE_DIRECT_IP = 2;

    explicit widget_door_panel_sip_call_settings(QWidget *parent = nullptr);

    // Index -1 hides the panel's widgets and changes nothing else. Emits nothing.
    void UpdateWidget(bool sipClientEnabled, bool directCallSupported, int index, uint8_t callType,
                      const QString &target);

    int CurrentIndex() const { return index; }

signals:
    void ButtonOrApt__SipCall_ParametersChanged(uint8_t callType, QString target);

private slots:
    void OnComboBoxParameter_CurrentIndexChanged(int item);
    void OnTextBoxParameterChanged();

private:
    QString PressRefusal(QObject *watched) override;
    void ShowTargetEdit(uint8_t callType);
    void ComposeCall();

    QComboBox *cmbSipCallType;
    QLineEdit *txtSip_IdOrIp_ToCall;
    bool sipClientEnabled = false;
    bool directCallSupported = false;
    int index = -1;
    // The type the list shows: what a refused pick puts back.
    uint8_t shownType = CALL_TYPE_NONE;
};

#endif
