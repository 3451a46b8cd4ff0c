#ifndef WIDGET_RINGTONE_REPEATER_SETTINGS_H
#define WIDGET_RINGTONE_REPEATER_SETTINGS_H

#include "DeviceLinkInfo.h"
#include "eeprom__section_ringtone_repeater_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

#include <QVector>

class QueltDevices;
class QRadioButton;

namespace Ui {
class widget_ringtone_repeater_settings;
}

// The relay that repeats the ring tone: one of this device (mode 1), one of an I/O module on the
// network (mode 2), or none (mode 3). The model and firmware decide whether it can be edited.
class widget_ringtone_repeater_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_ringtone_repeater_settings(QWidget *parent = nullptr);
    ~widget_ringtone_repeater_settings() override;

    void SetWidgetParmeters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                            uint32_t sectionBase, bool offlineMode, QueltDevices *devices);

    static QString NoOutputsText();
    static QString NoRemoteDeviceText();

signals:
    void EepromSection__RingtoneRepeaterParametersChanged(bool changed, bool valid);

private slots:
    void OnRadioButton_Clicked();

protected:
    QString PressRefusal(QObject *watched) override;

private:
    using Section = eeprom__section_ringtone_repeater_settings;

    void AddListEdits();
    void DecideAvailability(unsigned char *editedImage, uint32_t imageSize);
    void ShowLockedState();
    // The row a firmware without the repeater shows: the fixed local relay, or none.
    int LockedRow() const;
    void FillEditableState();
    void SelectStoredRemoteDevice();
    void FillRemoteRelays();
    void SelectStoredRelays();
    // The relay list selects the stored output, or names it when the list lacks it.
    void ShowStoredOutput(QComboBox *relays);
    void SetActiveRow(int row);
    void ShowMode(uint8_t mode);
    void ShowRowsAsMadeAnew();
    QList<QList<QWidget *>> RowWidgets() const;
    QList<QRadioButton *> RowRadios() const;
    void WriteRemoteDevice(const DeviceLinkInfo *entry);
    void WriteOutputNumber(int relayIndex);
    const DeviceLinkInfo *SelectedRemoteDevice() const;
    void CheckChangedParameters();

    Ui::widget_ringtone_repeater_settings *ui;
    PanelSectionViews<Section> views;
    QVector<DeviceLinkInfo> IoModuleList;
    bool RingtoneRepeaterAvailable = false;
    bool FixedLocalRelayMode = false;
    bool DeviceHasOutputs = true;
};

#endif
