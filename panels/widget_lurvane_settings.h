#ifndef WIDGET_LURVANE_SETTINGS_H
#define WIDGET_LURVANE_SETTINGS_H

#include "DeviceLinkInfo.h"
#include "eeprom__section_lurvane_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

#include <QVector>

class QTableWidget;
class QueltDevices;

namespace Ui {
class widget_lurvane_settings;
}

// The I/O module's two Lurvane address books: the door panels and the single outputs (the module's
// own two included) that the Nubrio app may reach through the module.
class widget_lurvane_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_lurvane_settings(QWidget *parent = nullptr);
    ~widget_lurvane_settings() override;

    void SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase, bool offlineMode, QueltDevices *devices);
    // Names of the module's outputs OUT1 and OUT2 as its output panels now hold them.
    void UpdateOutputsList(const QString &out1Name, const QString &out2Name);
    // The module's ID, address and description as its base settings now hold them.
    void UpdateOwnDeviceInfo(uint16_t deviceId, const unsigned char *ip, const QString &description);

    static QString DoorPanelBookFullText();
    static QString OutputsBookFullText();

signals:
    void EepromSection__LurvaneParameters_Changed(bool changed, bool valid);

private slots:
    void on_btnAddOutdoorPanelToAddressBook_clicked();
    void on_btnAddOutputToAddressBook_clicked();
    void OnComboBox_Outputs_ChooseDevice_CurrentIndexChanged();
    void OnBtnDeleteOutdoorPanelFromAddressBookClicked(QWidget *button);
    void OnBtnDeleteOutputFromAddressBookClicked(QWidget *button);

private:
    using Section = eeprom__section_lurvane_settings;

    // One entry of a book, as the panel reads it.
    struct BookEntry
    {
        uint16_t deviceId = 0;
        unsigned char ip[4] = {};
        uint32_t outputNumber = 0;
        bool Is(const DeviceLinkInfo &device) const;
        bool operator==(const BookEntry &other) const;
    };

    static BookEntry DoorPanelEntry(const Section *section, uint16_t index);
    static BookEntry OutputEntry(const Section *section, uint16_t index);
    void RewriteOutputEntry(uint16_t index, const BookEntry &entry);

    void FillAvailableDoorPanelsCombo();
    void EnableDoorPanelSelector();
    void FillDoorPanelsAddressBookTable();
    void FillOutputsDeviceCombo();
    void FillOutputsOfChosenDevice();
    void FillOutputsAddressBookTable();
    void AddRow(QTableWidget *table, const QString &text, void (widget_lurvane_settings::*onDelete)(QWidget *));
    static int RowOfButton(const QTableWidget *table, const QWidget *button);
    void CheckChangedParameters();

    Ui::widget_lurvane_settings *ui;
    PanelSectionViews<Section> views;
    QueltDevices *devices = nullptr;
    QVector<DeviceLinkInfo> DoorPanelCandidates;
    QVector<DeviceLinkInfo> OutputCandidates;
};

#endif
