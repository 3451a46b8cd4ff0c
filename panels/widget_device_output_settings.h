#ifndef WIDGET_DEVICE_OUTPUT_SETTINGS_H
#define WIDGET_DEVICE_OUTPUT_SETTINGS_H

#include "OutputTestGate.h"
#include "PanelRemoteDeviceList.h"
#include "eeprom__section_output_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

#include <QTimer>

class QueltDevices;

namespace Ui {
class widget_device_output_settings;
}

// One output of an intercom or of the I/O module: timed, latching or pulsing (ring-tone repeater)
// mode with its times, its name, and an optional link to a relay or output of another device.
// A button asks the dialog to activate the output for a test. Each control writes its own field;
// the link box writes the link's flag and record.
class widget_device_output_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    static constexpr uint8_t OUTPUT_MODE_TIMED = 0;
    static constexpr uint8_t OUTPUT_MODE_LATCH = 1;
    static constexpr uint8_t OUTPUT_MODE_RINGTONE_REPEATER = 2;

    explicit widget_device_output_settings(QWidget *parent = nullptr);
    ~widget_device_output_settings() override;

    // A Kenu below firmware 1.3 gets a disabled page that edits nothing.
    void SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase, bool offlineMode, QueltDevices *registry, uint32_t outputNumber);

signals:
    void EepromSection__OutputParametersChanged(bool changed, bool valid);
    void TrigOutput(uint32_t output);
    void OutputNameChanged();

private slots:
    void OnRadioButton_Clicked();
    void OnCheckBoxParameter_Changed(bool);
    void OnTextBoxParameter_TextEdited(QString);
    void OnTimer1Elapsed();
    void on_btnTrigOutput_clicked();
    void on_cmbRemotizeOutput_SelectDevice_currentIndexChanged(int i);

private:
    using Section = eeprom__section_output_settings;

    void SetSupport(uint16_t model, const DeviceIdentity &device);
    void BuildRemoteDevices(unsigned char *editedImage, uint32_t imageSize, uint16_t model, bool fromImages);
    void LoadWidgets();
    void LoadLink();
    void EnableModeParts(uint8_t mode);
    void ShowModePartsAsMadeAnew();
    void ShowLinkWidgets(bool shown);
    void AddListEdits();
    void StoreTimeFromList(QComboBox *list, QComboBox *follower);
    // True while the link box is on where links are supported: the link lists write their fields.
    bool IsLinkEdited() const;
    void StoreLinkDevice();
    void StoreLinkOutput();
    void ClearLink();
    uint8_t CheckedMode() const;
    void CheckParametersChanged();

    Ui::widget_device_output_settings *ui;
    PanelSectionViews<Section> views;
    QTimer testTimer;
    bool Supported_Remotization = false;
    bool Supported_RingtoneRepeaterMode = false;
    bool OutputNameInvalid = false;
    uint32_t OutputNumber = 1;
    QueltDevices *registry = nullptr;
    PanelRemoteDeviceList RemoteDevices;
    OutputTestGate testGate;
    bool sectionLoaded = false;
};

#endif
