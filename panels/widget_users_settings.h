#ifndef WIDGET_USERS_SETTINGS_H
#define WIDGET_USERS_SETTINGS_H

#include "DeviceTableRows.h"
#include "ShownControlValues.h"
#include "widget_settings_panel.h"

class QueltDevice_FileManager;

namespace Ui {
class widget_users_settings;
}

// The users of a door panel ("users_table"): ID, name and enabled flag. Removing users also
// removes the access codes and RFID tags that name them.
class widget_users_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    widget_users_settings(bool apartmentsModel, QWidget *parent = nullptr);
    ~widget_users_settings() override;

    void ResetEditorControls();
    void SetWidgetParameters(uint16_t deviceId, QWidget *dialog, QueltDevice_FileManager *files);

    static constexpr quint16 HighestUserId = 20000;

signals:
    void UsersTableChanged();
    void FileChanged(QString fileName);

private slots:
    void OnTableCellPressed(int row, int column);
    void OnTxtUsername_TextChanged(const QString &text);
    void OnCmbUserIsEnabled_CurrentIndexChanged(int index);
    void on_btnCreateNewUser_clicked();
    void on_btnSaveUser_clicked();
    void on_btnRemoveUser_clicked();
    void on_btnEmptyUsersTable_clicked();
    void on_btnAutofillUsersTableFromAptTable_clicked();

private:
    void InitTable();
    void InitAndFillTable();
    void AddTableRow(bool enabled, quint16 userId, const QString &name, int row);
    void ValidateEditedUser();
    void SetEditorEnabled(bool enabled);
    void ShowUnusableFile();
    bool IsNameUsed(const QString &name, int exceptRow) const;
    quint16 NextFreeUserId() const;
    bool AnyRowNamesUser(const DeviceTableRows &table, int userIdOffset, quint16 userId) const;
    bool AskToReplaceTables();
    void ReloadAfterAutofill(const QStringList &changedFiles, int leftOut);
    int AutofillFromApartments();
    int AutofillButtons();
    // A new row holds only the ID, the name and the enabled byte.
    void WriteUser(quint32 row, quint16 userId, const QByteArray &name, uchar enabled);
    // The fields of the pressed row whose control was changed since the press; the other bytes stay.
    void WriteEditedUser(quint32 row);
    static void SetUserName(unsigned char *user, const QByteArray &name);

    Ui::widget_users_settings *ui;
    bool ApartmentsModel;
    bool NewUserState = true;
    QWidget *Dialog = nullptr;
    uint16_t DeviceId = 0;
    QueltDevice_FileManager *Files = nullptr;
    // The row the editor loaded last, the one its Save and Remove change; -1 for none.
    int SelectedRow = -1;
    ShownControlValues Pressed;
    DeviceTableRows Users;
};

#endif
