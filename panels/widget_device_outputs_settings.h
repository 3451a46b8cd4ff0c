/*
 * Declares the door panel's outputs form. Two Relay records map each relay's widgets to the
 * accessors of its section fields, so every handler taking a Relay serves either relay. Writes go
 * to the edited view and comparisons read the as-read view as well, while one timer per relay
 * times a test.
 */
#ifndef WIDGET_DEVICE_OUTPUTS_SETTINGS_H
#define WIDGET_DEVICE_OUTPUTS_SETTINGS_H

#include "OutputTestGate.h"
#include "PanelRemoteDeviceList.h"
#include "eeprom__section_outputs_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

#include <QTimer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QueltDevices;

namespace Ui {
class widget_device_outputs_settings;
}

// The two relays of a door panel: mode, closing time and name of each, the end of the call after
// a relay was activated, and each relay's optional link to a relay or output of another device.
// Two buttons ask the dialog to pulse a relay for a test.
class widget_device_outputs_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    // Mode codes as stored in the section; only 0 and 1 have items in the mode list.
    static constexpr uint8_t RELAY_MODE_TIMED = 0;
    static constexpr uint8_t RELAY_MODE_LATCH = 1;
    static constexpr uint8_t RELAY_MODE_RINGTONE_REPEATER = 2;

    explicit widget_device_outputs_settings(QWidget *parent = nullptr);
    ~widget_device_outputs_settings() override;

    void SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase, bool offlineMode, QueltDevices *registry);

signals:
    void EepromSection__OutputsParametersChanged(bool changed, bool valid);
    void TrigRemoteRelay(uint32_t relay);
    void RelayNamesChanged();

private slots:
    void on_btnTrigRelay1_clicked();
    void on_btnTrigRelay2_clicked();
    void OnTimer1Elapsed();
    void OnTimer2Elapsed();
    void on_cmbRemotizeRelay1_ChooseRemoteDevice_currentIndexChanged(int i);
    void on_cmbRemotizeRelay2_ChooseRemoteDevice_currentIndexChanged(int i);

private:
    using Section = eeprom__section_outputs_settings;

    // One relay's widgets and section fields.
    struct Relay
    {
        // Relay number used in captions and sent with TrigRemoteRelay.
        uint32_t number;
        QComboBox *mode;
        QLabel *timeCaption;
        QComboBox *closingTime;
        QLineEdit *name;
        QLabel *nameWarning;
        QPushButton *test;
        QTimer *timer;
        QCheckBox *linked;
        QLabel *deviceCaption;
        QComboBox *device;
        QLabel *relayCaption;
        QComboBox *remoteRelay;
        // Member pointers to this relay's section accessors, called on views.Edited() or
        // views.AsRead().
        uint8_t (Section::*getMode)() const;
        void (Section::*setMode)(uint8_t);
        uint16_t (Section::*getTime)() const;
        void (Section::*setTime)(uint16_t);
        QString (Section::*getName)() const;
        void (Section::*setName)(const QString &);
        bool (Section::*getLinked)() const;
        void (Section::*setLinked)(bool);
        uint16_t (Section::*getDeviceId)() const;
        void (Section::*setDeviceId)(uint16_t);
        // The address accessors take four-byte buffers in every call shown.
        void (Section::*getIp)(unsigned char *) const;
        void (Section::*setIp)(const unsigned char *);
        uint8_t (Section::*getRemoteRelay)() const;
        void (Section::*setRemoteRelay)(uint8_t);
        // The pulse count has no setter: it is read only to size a test.
        uint8_t (Section::*getPulses)() const;
    };

    // Each control of the relay writes its own field only.
    void AddRelayEdits(const Relay &relay);
    void OnNameEdited(const Relay &relay);
    void OnModeChosen(const Relay &relay);
    void OnClosingTimeChosen(const Relay &relay);
    void OnLinkClicked(const Relay &relay);
    void OnLinkedDeviceChosen(const Relay &relay);
    void OnRemoteRelayChosen(const Relay &relay);
    void OnEndOfCallChosen();
    void LoadRelay(const Relay &relay);
    void LoadLink(const Relay &relay);
    void ShowLinkWidgets(const Relay &relay, bool shown);
    void EnableTimeForMode(const Relay &relay, uint8_t mode);
    bool CheckName(const Relay &relay);
    void StoreLinkedDevice(const Relay &relay);
    void StoreRemoteRelay(const Relay &relay);
    void ClearLink(const Relay &relay);
    bool SwitchLink(const Relay &relay);
    void FillRelayList(const Relay &relay, int item);
    bool CheckRelay(const Relay &relay);
    void CheckParametersChanged();
    void StartTest(const Relay &relay);
    void EndTest(const Relay &relay);

    Ui::widget_device_outputs_settings *ui;
    // Edited and as-read views of the outputs section; Rebind must run before any handler reads or
    // writes.
    PanelSectionViews<eeprom__section_outputs_settings> views;
    // Each timer ends its relay's test on timeout.
    QTimer relay1Timer;
    QTimer relay2Timer;
    // Lambdas and handlers hold references to these two members for the widget's lifetime.
    Relay relay1;
    Relay relay2;
    // Set on each load from model and firmware; gates link loading, writing, refusing and
    // comparing.
    bool Supported_Remotization = false;
    // True while either name was blank at the last name edit; passed to testGate with every
    // report.
    bool RelayNamesInvalid = false;
    QueltDevices *registry = nullptr;
    PanelRemoteDeviceList RemoteDevices;
    OutputTestGate testGate;
};

#endif
