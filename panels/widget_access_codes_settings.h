#ifndef WIDGET_ACCESS_CODES_SETTINGS_H
#define WIDGET_ACCESS_CODES_SETTINGS_H

#include "DeviceTableRows.h"
#include "DoorUserList.h"
#include "ShownControlValues.h"
#include "widget_settings_panel.h"

class QueltDevice_FileManager;

namespace Ui {
class widget_access_codes_settings;
}

// The keypad access codes of a door panel ("access_codes_table"): 3 to 6 digits, the relay to
// trigger and the owning user, named by its user ID.
class widget_access_codes_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_access_codes_settings(QWidget *parent = nullptr);
    ~widget_access_codes_settings() override;

    void ResetEditorControls();
    void SetWidgetParameters(uint16_t deviceId, QWidget *dialog, QueltDevice_FileManager *files,
                             const QString &relay1Name, const QString &relay2Name);

    // The check of a typed code: empty message when valid or empty.
    bool IsAccessCodeValid(const QString &code, QString &message) const;

signals:
    void FileChanged(QString fileName);

private slots:
    void OnTableCellPressed(int row, int column);
    void OnTxtAccessCode_TextChanged(const QString &text);
    void OnCmbAccessCode__User_CurrentIndexChanged(int index);
    void OnCmbAccessCode__CodeIsEnabled_CurrentIndexChanged(int index);
    void OnCmbAccessCode__RelayToTrigID_CurrentIndexChanged(int index);
    void on_btnCreateNewAccessCode_clicked();
    void on_btnSaveAccessCode_clicked();
    void on_btnRemoveAccessCode_clicked();
    void on_btnEmptyAccessCodesTable_clicked();

private:
    void InitTable();
    void InitAndFillTable();
    // The table's row shows the stored row.
    void ShowRow(int row);
    // A new row starts clean and takes every field; a pressed row only the fields whose control
    // was changed since the press, the other bytes stay.
    void WriteRow(quint32 row, bool creating);
    void ValidateEditedAccessCode();
    void SetEditorEnabled(bool enabled);
    void UpdateSaveEnabled(bool valid);
    QString RelayName(int relay) const;

    Ui::widget_access_codes_settings *ui;
    QWidget *Dialog = nullptr;
    uint16_t DeviceId = 0;
    QueltDevice_FileManager *Files = nullptr;
    DoorUserList UserRows;
    QString Relay1Name;
    QString Relay2Name;
    // The row the editor loaded last, the one its Save and Remove change; -1 for none.
    int SelectedRow = -1;
    bool NewCodeState = true;
    ShownControlValues Pressed;
    DeviceTableRows Codes;
};

#endif
