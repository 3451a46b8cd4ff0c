#ifndef WIDGET_RFID_SETTINGS_H
#define WIDGET_RFID_SETTINGS_H

#include "DeviceTableRows.h"
#include "DoorUserList.h"
#include "ShownControlValues.h"
#include "eeprom__section_rfid_reader_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

class QueltDevice_FileManager;

namespace Ui {
class widget_rfid_settings;
}

// The door panel's RFID reader (on/off, key size) and its tag table ("rfid_tags_table"). Tags are
// typed in or taken live from the reader of the device whose dialog is open.
class widget_rfid_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_rfid_settings(QWidget *parent = nullptr);
    ~widget_rfid_settings() override;

    void SetWidgetParameters(uint16_t deviceId, QWidget *dialog, unsigned char *editedImage,
                             unsigned char *imageAsRead, uint32_t imageSize, uint32_t sectionBase,
                             QueltDevice_FileManager *files, uint32_t reserved, bool offlineMode,
                             const QString &relay1Name, const QString &relay2Name);
    void ResetEditorControls();

    // The check of the two typed codes: empty message when valid or when the user code is empty.
    bool ValidateTag(const QString &siteText, const QString &userText, QString &message) const;

signals:
    void EepromSection__RfidReaderParametersChanged(bool changed, bool valid);
    void FileChanged(QString fileName);

public slots:
    // A tag seen by the reader of the device with the source ID; taken only from the loaded device.
    void OnNewRfidTagDetected(uint32_t tagNumber, ushort sourceDeviceId);

private slots:
    void OnTableCellPressed(int row, int column);
    void CheckTagEditor();
    void on_chkRfidReaderIsEnabled_clicked();
    void on_cmbNumberOfBytesPerKey_currentIndexChanged(int index);
    void OnTxtTag_TextChanged();
    void on_chkTagDetection_clicked();
    void on_btnRemoveTag_clicked();
    void on_btnCreateNewTag_clicked();
    void on_btnSaveTag_clicked();
    void on_btnEmptyTagsTable_clicked();

private:
    using Section = eeprom__section_rfid_reader_settings;

    void InitTable();
    void InitAndFillTable();
    // The table's row shows the stored row.
    void ShowRow(int row);
    // A new row starts clean and takes every field; a pressed row only the fields whose control
    // was changed since the press, the other bytes stay.
    void WriteRow(quint32 row, bool creating);
    void CheckParametersChanged();
    void SetEditorEnabled(bool enabled);
    void EnterIdle();
    QString RelayName(int relayIndex) const;

    Ui::widget_rfid_settings *ui;
    PanelSectionViews<Section> views;
    bool OfflineMode = false;
    uint16_t DeviceId = 0;
    QueltDevice_FileManager *Files = nullptr;
    DoorUserList UsersList;
    QString Relay1Name;
    QString Relay2Name;
    // The row the editor loaded last, the one its Save and Remove change; -1 for none.
    int SelectedRow = -1;
    bool CreatingNewTag = true;
    ShownControlValues Pressed;
    DeviceTableRows Tags;
};

#endif
