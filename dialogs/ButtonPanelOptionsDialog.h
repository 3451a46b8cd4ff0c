#ifndef BUTTONPANELOPTIONSDIALOG_H
#define BUTTONPANELOPTIONSDIALOG_H

#include "DoorPanelOptionsDialog.h"
#include "ShownSipCall.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;
class eeprom__button_panel_calls;
class widget_door_panel_cascade_settings;
class widget_door_panel_sip_call_settings;

// The options dialog of a door panel with call buttons (Pava, Pafe, Pado): the door-panel dialog
// with the BUTTONS tab, where each button's list of called devices, its cascade and its SIP call
// are edited and a button is identified by pressing it on the device.
class ButtonPanelOptionsDialog : public DoorPanelOptionsDialog
{
    Q_OBJECT
public:
    static constexpr int ButtonsTab = 1;
    static constexpr int InputsTab = 2;
    static constexpr int FirstInternalButton = 40;
    static constexpr int ListedButtons = 42;
    static constexpr int MaxDevicesPerButton = 16;

    // The row text of a device in the buttons tab: "ID -  description".
    static QString DeviceRowText(ushort deviceId, const QString &description);

public slots:
    void OnCheckBox_EnableCascade_Clicked(bool newStatus);
    void OnButtonOrApt__SipCall_ParametersChanged(unsigned char SipCallType,
                                                  QString CurrentButtonOrApt__SipID_Or_SipDirectIP__ToCall,
                                                  bool valid);
    void OnBtnDeleteRemoteDeviceFromButtonClicked(int IntercomIdToDelete);
    void OnCmbChooseButtonCurrentIndexChanged(int Idx);
    void on_btnAddIntercomToButton_clicked();
    void on_btnIdentifyButton_clicked();
    void OnOutdoorPanelButtonPressed(unsigned short DevID, unsigned short ButtonNumber);

protected:
    using DoorPanelOptionsDialog::DoorPanelOptionsDialog;

    // Construction after setupUi, with the title of the RTSP/HTTP tab.
    void BuildButtonPanel(const QString &serversTabText);
    // Whether the firmware opens a tab; the Pado gates some, the newer panels none.
    virtual bool TabAllowed(int) const { return true; }
    // The sections a button panel's dialog watches; the Pava has no codec, camera or RTSP server.
    static DoorPanelSectionFlags Sections(bool mediaSections);
    // The rules of the newer panels (Pava, Pafe): everything but the SIP options from any firmware.
    DoorPanelFirmwareFlags NewerPanelFirmwareFlags() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void EnableTabsForSubmodel() override;
    void FillModelControls() override;
    void LoadModelPanels() override;
    void ReloadModelPanelsAfterWrite() override;
    void OnTabChanged(int index) override;
    bool OwnControlsChanged() override;
    bool OwnControlsInvalid() const override { return sipCallRefused; }
    void OnSipClientStateChanged(bool enabled) override;

private:
    eeprom__button_panel_calls &Calls(bool edited = true) const { return *images->ButtonCalls(edited); }
    int SelectedButton() const;
    void FillChooseButtonCombo();
    void FillIntercomsAvailableToAddCombo(uint8_t button);
    void AddSelectedIntercomToButton();
    void AddDeviceRow(ushort deviceId, const QString &text);
    void AppendButtonEntry(uint8_t button, ushort deviceId, const unsigned char *ip);
    bool ButtonHasDevice(uint8_t button, ushort deviceId) const;
    QString RowDescription(ushort deviceId);
    bool FindStoredDevice(ushort deviceId, QString *description, unsigned char *ip);
    void RefreshSipCallPanel(int button);
    void WriteSipCall(int button, uint8_t callType, const QString &target);
    void WriteCascadeOfShownButton();
    void ShowCascadeWidth(bool wide);
    bool SipCallsDiffer();

    widget_door_panel_sip_call_settings *sipCallPanel = nullptr;
    widget_door_panel_cascade_settings *cascadePanel = nullptr;
    QComboBox *chooseButton = nullptr;
    QComboBox *availableDevices = nullptr;
    QTableWidget *linkedDevices = nullptr;
    QPushButton *addDevice = nullptr;
    QPushButton *identifyButton = nullptr;
    QCheckBox *cascadeEnabled = nullptr;
    bool bIdentifyButtonMode = false;
    // The shown button's SIP call target is refused: Apply waits.
    bool sipCallRefused = false;
    // The shown button's call as shown, which a refusal keeps.
    ShownSipCall shownSipCall;
};

#endif
