/*
 * Edits a door panel's users table inside a DeviceTableRows buffer loaded through the file
 * manager, shown as a table plus an editor group. SetWidgetParameters loads the file and fills the
 * table. Pressing a row loads the editor, and each keystroke or list change is validated. Save
 * either appends a row with the lowest free ID or rewrites only the fields changed since the
 * press. Removing a user drops the access codes and tags left without a user, and emptying clears
 * all three files. Autofill rebuilds the table from the apartments table or from fixed button
 * names. Every change is reported through UsersTableChanged and FileChanged.
 */
#include "widget_users_settings.h"
#include "ui_widget_users_settings.h"

#include "DeviceTableView.h"
#include "DoorUserList.h"
#include "PressedRowHold.h"
#include "QueltDevice_FileManager.h"
#include "TableRowLists.h"
#include "genlib_codepage.h"
#include "genlib_tablerows.h"

#include <cstring>

namespace {

// Byte layout of an apartments row as read here: the name starts at byte 8 and the enabled byte
// sits at byte 41.
constexpr quint32 ApartmentRowSize = 172;
constexpr int ApartmentNameOffset = 8;
constexpr int ApartmentEnabledOffset = 41;
// Offsets of the linked user ID in an access code row and in an RFID tag row, read with
// TableRowU16 to decide whether a removal must ask first.
constexpr int LinkedCodeUserIdOffset = 14;
constexpr int LinkedTagUserIdOffset = 6;
// AutofillButtons makes 40 external plus 2 internal button users, 42 rows in all.
constexpr int ExternalButtons = 40;
constexpr int InternalButtons = 2;
// One byte less than the name field, so SetUserName always leaves at least one zero byte at the
// end of a stored name.
constexpr int UserNameMaxBytes = DoorUserList::NameBytes - 1;

} // namespace

widget_users_settings::widget_users_settings(bool apartmentsModel, QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_users_settings), ApartmentsModel(apartmentsModel)
{
    ui->setupUi(this);
    FinishForm();
    ui->cmbUserIsEnabled->addItems({tr("Yes"), tr("No")});
    // Caps the characters typed; SetUserName still cuts the code page bytes to the same limit.
    ui->txtUserName->setMaxLength(UserNameMaxBytes);
    ui->btnReadUsersTable->setText(QStringLiteral("leggi tabella"));
    ui->btnWriteUsersTable->setText(QStringLiteral("scrivi tabella"));
    // These connections act only between ConnectEdits and DisconnectEdits, so filling the controls
    // while disconnected never reaches the handlers.
    AddEditConnection(ui->tableUsers, SIGNAL(cellPressed(int, int)), SLOT(OnTableCellPressed(int, int)));
    AddEditConnection(ui->txtUserName, SIGNAL(textChanged(QString)), SLOT(OnTxtUsername_TextChanged(QString)));
    AddEditConnection(ui->cmbUserIsEnabled, SIGNAL(currentIndexChanged(int)),
                      SLOT(OnCmbUserIsEnabled_CurrentIndexChanged(int)));
    // The panel stays hidden and empty until SetWidgetParameters supplies a file manager.
    ResetEditorControls();
}

widget_users_settings::~widget_users_settings()
{
    delete ui;
}

void widget_users_settings::ResetEditorControls()
{
    // Disconnected first, so the clearing and the index reset below trigger no validation and no
    // change to the Save button.
    DisconnectEdits();
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->groupAddOrEdit_User, ui->btnEmptyUsersTable,
                                                            ui->btnAutofillUsersTableFromAptTable, ui->btnReadUsersTable,
                                                            ui->btnWriteUsersTable, ui->lblTableNote})
        widget->hide();
    ui->txtUserName->clear();
    ui->lblUserDescriptionWarnings->clear();
    // Forgets the file manager, the loaded rows and the selection, so nothing from a previous
    // device carries over.
    Files = nullptr;
    Users = DeviceTableRows();
    SelectedRow = -1;
    InitTable();
    ui->cmbUserIsEnabled->setCurrentIndex(0);
}

void widget_users_settings::SetWidgetParameters(uint16_t deviceId, QWidget *dialog, QueltDevice_FileManager *files)
{
    DeviceId = deviceId;
    Dialog = dialog;
    // The reset clears Files, so Files must be assigned after it.
    ResetEditorControls();
    Files = files;
    ConnectEdits(ui->cmbUserIsEnabled);
    Users.Load(files, DeviceTableFiles::Users, GENLIB_USERS_ROW_SIZE);
    // When the file cannot be used, ShowUnusableFile drops every edit connection again and the
    // editor stays hidden.
    if (!Users.IsUsable()) {
        ShowUnusableFile();
        return;
    }
    InitAndFillTable();
    ui->groupAddOrEdit_User->show();
    ui->btnEmptyUsersTable->show();
    ui->btnAutofillUsersTableFromAptTable->show();
    ui->tableUsers->clearSelection();
    // With room left, the editor opens in new-user state, disabled until Create is pressed. A full
    // table instead loads row 0, so the editor shows an existing user.
    if (!Users.IsFull()) {
        NewUserState = true;
        ui->btnCreateNewUser->setEnabled(true);
        ui->btnSaveUser->setEnabled(false);
        ui->btnRemoveUser->setEnabled(false);
        SetEditorEnabled(false);
        ConnectEdits(ui->txtUserName);
    } else {
        NewUserState = false;
        ConnectEdits(ui->txtUserName);
        OnTableCellPressed(0, 0);
    }
}

void widget_users_settings::ShowUnusableFile()
{
    ui->lblTableNote->setText(tr("The file \"%1\" is missing or damaged: the users cannot be edited.").arg(DeviceTableFiles::Users));
    ui->lblTableNote->show();
    // With no edit connections, no handler can write into rows that were never loaded.
    DisconnectEdits();
}

void widget_users_settings::InitTable()
{
    // The table's press connection stays off until InitAndFillTable reconnects it once the rows
    // are in place.
    DisconnectEdits(ui->tableUsers);
    DeviceTableView::Init(ui->tableUsers, {tr("User ID"), tr("Name"), tr("Enabled")}, {90, 200, 70});
}

void widget_users_settings::InitAndFillTable()
{
    // Repaints are suspended while one table row is appended per used entry, then resumed.
    setUpdatesEnabled(false);
    for (quint32 row = 0; row < Users.used; ++row) {
        const unsigned char *user = Users.Row(row);
        DeviceTableView::AppendRow(ui->tableUsers);
        // The table row index equals the row index in Users; OnTableCellPressed and Save both rely
        // on this.
        AddTableRow(user[DoorUserList::EnabledOffset] != 0, TableRowU16(user, DoorUserList::IdOffset),
                    TableRowText(user, DoorUserList::NameOffset, DoorUserList::NameBytes), int(row));
    }
    ui->tableUsers->setEnabled(true);
    ui->tableUsers->show();
    setUpdatesEnabled(true);
    ConnectEdits(ui->tableUsers);
}

void widget_users_settings::AddTableRow(bool enabled, quint16 userId, const QString &name, int row)
{
    DeviceTableView::SetCells(ui->tableUsers, row, {QString::number(userId), name, enabled ? tr("Yes") : tr("No")});
}

void widget_users_settings::SetEditorEnabled(bool enabled)
{
    ui->txtUserName->setEnabled(enabled);
    ui->cmbUserIsEnabled->setEnabled(enabled);
}

void widget_users_settings::OnTableCellPressed(int row, int)
{
    // Presses on empty or out-of-range rows are ignored, and the editor stays as it was.
    if (!Users.IsUsedRow(row))
        return;
    SelectedRow = row;
    PressedRowHold::Highlight(ui->tableUsers, row);
    NewUserState = false;
    const unsigned char *user = Users.Row(quint32(row));
    // The quiet setters fill the controls without firing the change handlers, so a press alone
    // never enables Save.
    SetTextQuietly(ui->txtUserName, TableRowText(user, DoorUserList::NameOffset, DoorUserList::NameBytes));
    // An enabled byte other than 0 or 1 leaves the list without a selection, named, and the Save keeps it.
    const uchar enabled = user[DoorUserList::EnabledOffset];
    SelectStoredQuietly(ui->cmbUserIsEnabled, uint32_t(TableRowLists::EnabledItem(enabled)), StoredCodeWords(enabled));
    // Records the values now shown in the editor group. WriteEditedUser later writes only the
    // controls that differ from them.
    Pressed.Take(ui->groupAddOrEdit_User);
    ui->btnCreateNewUser->setEnabled(true);
    ui->btnRemoveUser->setEnabled(true);
    // Save stays off until an edit passes ValidateEditedUser.
    ui->btnSaveUser->setEnabled(false);
    ui->lblUserDescriptionWarnings->clear();
    SetEditorEnabled(true);
}

void widget_users_settings::on_btnCreateNewUser_clicked()
{
    // A full table is refused with a message, and the editor is left unchanged.
    if (Users.IsFull()) {
        ShowMessageBox(tr("NO MORE SPACE FOR NEW USER!"), 2);
        return;
    }
    // Cleared quietly, so the blank-name warning does not appear before anything is typed; Save
    // waits for the first keystroke.
    SetTextQuietly(ui->txtUserName, QString());
    SetIndexQuietly(ui->cmbUserIsEnabled, 0);
    ui->btnCreateNewUser->setEnabled(false);
    ui->btnSaveUser->setEnabled(false);
    ui->btnRemoveUser->setEnabled(false);
    ui->lblUserDescriptionWarnings->clear();
    SetEditorEnabled(true);
    ui->tableUsers->clearSelection();
    ui->tableUsers->scrollToBottom();
    NewUserState = true;
    ui->txtUserName->setFocus();
}

bool widget_users_settings::IsNameUsed(const QString &name, int exceptRow) const
{
    // Compares code page bytes rather than text, so two names that convert to the same bytes count
    // as duplicates. A stored name ends at its first zero byte or at the field's full width. An
    // exceptRow of -1 skips no row; a row index skips the row being edited.
    const QByteArray bytes = GENLIB__TextToCodePage(name);
    for (quint32 row = 0; row < Users.used; ++row) {
        if (int(row) == exceptRow)
            continue;
        const char *stored = reinterpret_cast<const char *>(Users.Row(row) + DoorUserList::NameOffset);
        if (QByteArray(stored, int(qstrnlen(stored, DoorUserList::NameBytes))) == bytes)
            return true;
    }
    return false;
}

void widget_users_settings::OnTxtUsername_TextChanged(const QString &text)
{
    ui->lblUserDescriptionWarnings->clear();
    ui->btnSaveUser->setEnabled(true);
    // An existing user gets the full check. For a new user, Save stays on unless the name is a
    // duplicate or empty, and the duplicate check comes first.
    if (!NewUserState) {
        ValidateEditedUser();
        return;
    }
    if (IsNameUsed(text, -1)) {
        ui->btnSaveUser->setEnabled(false);
        ui->lblUserDescriptionWarnings->setText(tr("User description already used"));
    } else if (text.isEmpty()) {
        ui->btnSaveUser->setEnabled(false);
        ui->lblUserDescriptionWarnings->setText(tr("User description cannot be blank"));
    }
}

void widget_users_settings::OnCmbUserIsEnabled_CurrentIndexChanged(int)
{
    // In new-user state a list change needs no check, because only the text handler decides Save.
    if (!NewUserState)
        ValidateEditedUser();
}

// Enables Save only for a valid edit that changes something. A name used by another row, or an
// empty name, keeps Save off and shows a warning. Otherwise the name must differ from the stored
// one, or the byte the list would store must differ from the stored enabled byte. Relies on
// SelectedRow, which OnTableCellPressed sets before leaving new-user state.
void widget_users_settings::ValidateEditedUser()
{
    ui->lblUserDescriptionWarnings->clear();
    ui->btnSaveUser->setEnabled(false);
    const QString text = ui->txtUserName->text();
    if (IsNameUsed(text, SelectedRow)) {
        ui->lblUserDescriptionWarnings->setText(tr("User description already used"));
        return;
    }
    if (text.isEmpty()) {
        ui->lblUserDescriptionWarnings->setText(tr("User description cannot be blank"));
        return;
    }
    const unsigned char *user = Users.Row(quint32(SelectedRow));
    const uchar enabled = user[DoorUserList::EnabledOffset];
    ui->btnSaveUser->setEnabled(text != TableRowText(user, DoorUserList::NameOffset, DoorUserList::NameBytes)
                                || TableRowLists::EnabledByte(ui->cmbUserIsEnabled->currentIndex(), enabled) != enabled);
}

quint16 widget_users_settings::NextFreeUserId() const
{
    // Returns the lowest ID from 1 to HighestUserId that no row holds, scanning every row for each
    // candidate. With IDs 1, 2 and 4 stored, it returns 3. A result of 0 means all 20000 are
    // taken.
    for (quint32 id = 1; id <= HighestUserId; ++id) {
        bool used = false;
        for (quint32 row = 0; row < Users.used && !used; ++row)
            used = TableRowU16(Users.Row(row), DoorUserList::IdOffset) == id;
        if (!used)
            return quint16(id);
    }
    return 0;
}

void widget_users_settings::SetUserName(unsigned char *user, const QByteArray &name)
{
    // The whole field is zeroed first, so a shorter name leaves no bytes of the old one; copying
    // at most NameBytes - 1 bytes keeps the final zero.
    std::memset(user + DoorUserList::NameOffset, 0, DoorUserList::NameBytes);
    std::memcpy(user + DoorUserList::NameOffset, name.constData(), size_t(qMin(name.size(), UserNameMaxBytes)));
}

void widget_users_settings::WriteUser(quint32 row, quint16 userId, const QByteArray &name, uchar enabled)
{
    unsigned char *user = Users.Row(row);
    // Zeroing the full row first leaves every byte other than the ID, name and enabled byte at 0.
    std::memset(user, 0, GENLIB_USERS_ROW_SIZE);
    SetUserName(user, name);
    SetTableRowU16(user, DoorUserList::IdOffset, userId);
    user[DoorUserList::EnabledOffset] = enabled;
}

void widget_users_settings::WriteEditedUser(quint32 row)
{
    unsigned char *user = Users.Row(row);
    // Pressed.Writes tells whether the control changed since the press; unchanged fields keep
    // their stored bytes.
    if (Pressed.Writes(ui->txtUserName, false))
        SetUserName(user, GENLIB__TextToCodePage(ui->txtUserName->text()));
    if (Pressed.Writes(ui->cmbUserIsEnabled, false))
        user[DoorUserList::EnabledOffset] =
            TableRowLists::EnabledByte(ui->cmbUserIsEnabled->currentIndex(), user[DoorUserList::EnabledOffset]);
}

void widget_users_settings::on_btnSaveUser_clicked()
{
    const QString name = ui->txtUserName->text();
    if (NewUserState) {
        const quint16 userId = NextFreeUserId();
        if (userId == 0) {
            ShowMessageBox(tr("Every user ID from 1 to %1 is in use: no new user can be added.").arg(HighestUserId), 2);
            return;
        }
        // A new row is empty.
        const uchar enabled = TableRowLists::EnabledByte(ui->cmbUserIsEnabled->currentIndex(), 0);
        // The new row goes at index used, and used is then raised so the row counts as stored. The
        // table row is appended at the same index.
        WriteUser(Users.used, userId, GENLIB__TextToCodePage(name), enabled);
        ++Users.used;
        AddTableRow(enabled != 0, userId, name, DeviceTableView::AppendRow(ui->tableUsers));
    } else {
        const int row = SelectedRow;
        // A selection that no longer names a used row saves nothing.
        if (!Users.IsUsedRow(row))
            return;
        WriteEditedUser(quint32(row));
        const unsigned char *user = Users.Row(quint32(row));
        // The table cell shows the ID and enabled byte as now stored, and the name as typed.
        AddTableRow(user[DoorUserList::EnabledOffset] != 0, TableRowU16(user, DoorUserList::IdOffset), name, row);
    }
    ui->txtUserName->clear();
    // Reuses the Create handler to return the editor to new-user state; if this save just filled
    // the table, that handler shows the no-space message instead. The editor is then disabled
    // until Create is pressed again.
    on_btnCreateNewUser_clicked();
    ui->btnCreateNewUser->setEnabled(true);
    ui->tableUsers->scrollToBottom();
    SetEditorEnabled(false);
    emit UsersTableChanged();
    emit FileChanged(DeviceTableFiles::Users);
    ui->btnCreateNewUser->setFocus();
}

bool widget_users_settings::AnyRowNamesUser(const DeviceTableRows &table, int userIdOffset, quint16 userId) const
{
    // An unusable table counts as naming no user.
    for (quint32 row = 0; table.IsUsable() && row < table.used; ++row)
        if (TableRowU16(table.Row(row), userIdOffset) == userId)
            return true;
    return false;
}

void widget_users_settings::on_btnRemoveUser_clicked()
{
    const int row = SelectedRow;
    if (!Users.IsUsedRow(row))
        return;
    const quint16 userId = TableRowU16(Users.Row(quint32(row)), DoorUserList::IdOffset);
    DeviceTableRows codes;
    DeviceTableRows tags;
    // Both tables are loaded only to look for rows linked to this user. The question is asked only
    // when such a row exists, and answering No leaves everything untouched.
    codes.Load(Files, DeviceTableFiles::AccessCodes, GENLIB_ACCESS_CODES_ROW_SIZE);
    tags.Load(Files, DeviceTableFiles::RfidTags, GENLIB_RFID_TAGS_ROW_SIZE);
    if ((AnyRowNamesUser(codes, LinkedCodeUserIdOffset, userId) || AnyRowNamesUser(tags, LinkedTagUserIdOffset, userId))
        && !ShowMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                   tr("All ACCESS CODES and RFID KEYS linked with this user will be deleted. Do you "
                                      "want to continue? "),
                                   2))
        return;
    // The row is removed from the view with the table's connection off, then from Users, so the
    // view rows and the Users rows keep matching indexes.
    DisconnectEdits(ui->tableUsers);
    ui->tableUsers->removeRow(row);
    ConnectEdits(ui->tableUsers);
    Users.RemoveUsed(quint32(row));
    // The editor moves to the row now current in the view, or to new-user state if no row remains.
    const int current = ui->tableUsers->currentRow();
    if (current < 0) {
        on_btnCreateNewUser_clicked();
        ui->btnCreateNewUser->setEnabled(true);
    } else {
        OnTableCellPressed(current, 0);
    }
    // Orphan rows are removed only from each table that loaded, with the remaining users as
    // reference.
    if (codes.IsUsable())
        GENLIB__RemoveOrphanRowsFromAccessCodesTable(Users.rows, Users.capacity, codes.rows, codes.capacity);
    if (tags.IsUsable())
        GENLIB__RemoveOrphanRowsFromTagsTable(Users.rows, Users.capacity, tags.rows, tags.capacity);
    emit UsersTableChanged();
    emit FileChanged(DeviceTableFiles::Users);
}

void widget_users_settings::on_btnEmptyUsersTable_clicked()
{
    if (!Users.IsUsable())
        return;
    if (!ShowMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                tr("Are you sure you want to delete the Users Table? All ACCESS CODES and RFID KEYS "
                                   "will also be deleted"),
                                2))
        return;
    // All three files are emptied locally before used is reset, and each file gets its own
    // FileChanged.
    for (const QString &file : {DeviceTableFiles::Users, DeviceTableFiles::AccessCodes, DeviceTableFiles::RfidTags})
        Files->Empty_FileTable_Local(file, true, false);
    Users.used = 0;
    for (const QString &file : {DeviceTableFiles::Users, DeviceTableFiles::AccessCodes, DeviceTableFiles::RfidTags})
        emit FileChanged(file);
    // The table is rebuilt empty and its press connection restored. The editor waits in new-user
    // state, disabled.
    InitTable();
    ConnectEdits(ui->tableUsers);
    NewUserState = true;
    ui->btnCreateNewUser->setEnabled(true);
    ui->btnRemoveUser->setEnabled(false);
    ui->btnSaveUser->setEnabled(false);
    SetTextQuietly(ui->txtUserName, QString());
    ui->lblUserDescriptionWarnings->clear();
    SetEditorEnabled(false);
    emit UsersTableChanged();
}

bool widget_users_settings::AskToReplaceTables()
{
    // An empty users table is replaced without asking.
    return Users.used == 0
        || ShowMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                  tr("The Users Table, Access Codes Table and RFID Keys Table will be deleted, are you "
                                     "sure you want to continue?"),
                                  1);
}

void widget_users_settings::on_btnAutofillUsersTableFromAptTable_clicked()
{
    if (!Users.IsUsable())
        return;
    // In the apartments model, the users come from the apartments table, which must hold at least
    // one row. Otherwise 42 button users replace the table, and the access codes are kept.
    if (ApartmentsModel) {
        DeviceTableRows apartments;
        apartments.Load(Files, DeviceTableFiles::Apartments, ApartmentRowSize);
        if (apartments.used == 0) {
            ShowMessageBox(tr("The Apartments Table is empty, please create at least one apartment"), 2);
            return;
        }
        if (!AskToReplaceTables())
            return;
        // The apartments are loaded again inside; leftOut counts the apartments that did not fit.
        const int leftOut = AutofillFromApartments();
        ReloadAfterAutofill({DeviceTableFiles::Users, DeviceTableFiles::AccessCodes, DeviceTableFiles::RfidTags}, leftOut);
        return;
    }
    if (!AskToReplaceTables())
        return;
    const int leftOut = AutofillButtons();
    ReloadAfterAutofill({DeviceTableFiles::Users, DeviceTableFiles::RfidTags}, leftOut);
}

int widget_users_settings::AutofillFromApartments()
{
    DeviceTableRows apartments;
    apartments.Load(Files, DeviceTableFiles::Apartments, ApartmentRowSize);
    for (const QString &file : {DeviceTableFiles::Users, DeviceTableFiles::AccessCodes, DeviceTableFiles::RfidTags})
        Files->Empty_FileTable_Local(file, true, false);
    // Only as many apartments as the users table holds are copied: 250 apartments into 200 rows
    // leave 50 out. Apartment k gets user ID k + 1 and keeps its own enabled byte.
    const quint32 filled = qMin(apartments.used, Users.capacity);
    for (quint32 index = 0; index < filled; ++index) {
        const unsigned char *apartment = apartments.Row(index);
        const char *name = reinterpret_cast<const char *>(apartment + ApartmentNameOffset);
        // The apartment name is cut at its first zero byte or at the user name limit, whichever
        // comes first.
        WriteUser(index, quint16(index + 1), QByteArray(name, int(qstrnlen(name, UserNameMaxBytes))),
                  apartment[ApartmentEnabledOffset]);
    }
    // Users.used is not raised here; ReloadAfterAutofill reloads the table from the file.
    return int(apartments.used - filled);
}

int widget_users_settings::AutofillButtons()
{
    // Only users and RFID tags are emptied; the access codes stay.
    Files->Empty_FileTable_Local(DeviceTableFiles::Users, true, false);
    Files->Empty_FileTable_Local(DeviceTableFiles::RfidTags, true, false);
    QStringList names;
    for (int button = 1; button <= ExternalButtons; ++button)
        names << QString::asprintf("BUTTON EXT. %d", button);
    for (int button = 1; button <= InternalButtons; ++button)
        names << QString::asprintf("BUTTON INT. %d", button);
    // Up to 42 users with IDs 1 to 42, all enabled. With a capacity of 30, 12 are left out.
    const quint32 filled = qMin(quint32(names.size()), Users.capacity);
    for (quint32 index = 0; index < filled; ++index)
        WriteUser(index, quint16(index + 1), names.at(int(index)).toLatin1(), 1);
    return int(names.size() - int(filled));
}

void widget_users_settings::ReloadAfterAutofill(const QStringList &changedFiles, int leftOut)
{
    // Reloading through SetWidgetParameters rebuilds Users, the table and the editor from the
    // files just written.
    SetWidgetParameters(DeviceId, Dialog, Files);
    for (const QString &file : changedFiles)
        emit FileChanged(file);
    emit UsersTableChanged();
    if (leftOut > 0)
        ShowMessageBox(tr("The Users Table is full: %1 users were left out.").arg(leftOut), 2);
}
