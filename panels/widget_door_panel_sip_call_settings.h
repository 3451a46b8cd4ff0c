#ifndef WIDGET_DOOR_PANEL_SIP_CALL_SETTINGS_H
#define WIDGET_DOOR_PANEL_SIP_CALL_SETTINGS_H

#include "widget_settings_panel.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

// The SIP call target of one call button or flat: none, a SIP ID, or a direct call to an address
// with an optional port. It keeps no settings: the owner shows a target with UpdateWidget and
// stores what ButtonOrApt__SipCall_ParametersChanged reports for the button or flat it shows.
// A type shown with a target it cannot call (empty, blanks, an address that does not parse) or a SIP
// ID its owner would not store as shown is refused: the target shows its warning and the report
// names the call the panel was shown with, marked not valid. The owner then keeps the bytes it had
// when the call was shown (ShownSipCall), writes nothing and holds Apply off.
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

    // Whether the owner's writer stores a SIP ID as shown; the devices' code page unless the owner
    // says otherwise. The ID the panel was shown with is always taken back.
    void SetSipIdStoredAsShown(std::function<bool(const QString &)> storedAsShown);

signals:
    void ButtonOrApt__SipCall_ParametersChanged(uint8_t callType, QString target, bool valid);

private slots:
    void OnComboBoxParameter_CurrentIndexChanged(int item);
    void OnTextBoxParameterChanged();

private:
    QString PressRefusal(QObject *watched) override;
    void ShowTargetEdit(uint8_t callType);
    void ComposeCall();
    bool IsTargetUsable() const;
    bool IsSipIdStored(const QString &text) const;

    QComboBox *cmbSipCallType;
    QLineEdit *txtSip_IdOrIp_ToCall;
    QLabel *lblSip_IdOrIp_ToCall__Warnings;
    bool sipClientEnabled = false;
    bool directCallSupported = false;
    int index = -1;
    // The type the list shows: what a refused pick puts back.
    uint8_t shownType = CALL_TYPE_NONE;
    // The call UpdateWidget showed: what a refused target names.
    uint8_t heldType = CALL_TYPE_NONE;
    QString heldTarget;
    std::function<bool(const QString &)> sipIdStoredAsShown;
};

#endif
