/*
 * Edits the device's access codes table, whose rows each hold a code's text, an enabled byte, a
 * relay byte and a user ID. SetWidgetParameters loads the users and the codes file and fills the
 * table. A press on a row loads it into the editor and snapshots the editor (Pressed); Save then
 * writes back only the fields changed since, or a whole new row appended after the used ones.
 * NewCodeState chooses between appending and editing SelectedRow, and each change to the rows
 * emits FileChanged for the codes file.
 */
#include "widget_access_codes_settings.h"
#include "ui_widget_access_codes_settings.h"

#include "DeviceTableView.h"
#include "PressedRowHold.h"
#include "QueltDevice_FileManager.h"
#include "TableRowLists.h"
#include "genlib_codepage.h"
#include "genlib_tablerows.h"

#include <cstring>

namespace {

// Row layout: a 12-byte code text, then the enabled byte, the relay byte and, at offset 14, the
// user ID read with TableRowU16.
constexpr int CodeBytes = 12;
constexpr int CodeEnabledOffset = 12;
constexpr int CodeRelayOffset = 13;
constexpr int CodeUserIdOffset = 14;
// A code is 3 to 6 digits; only the first 6 bytes of the text field are ever written.
constexpr int ShortestCode = 3;
constexpr int LongestCode = 6;

} // namespace

widget_access_codes_settings::widget_access_codes_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_access_codes_settings)
{
    ui->setupUi(this);
    FinishForm();
    ui->cmbAccessCode__CodeIsEnabled->addItems({tr("Yes"), tr("No")});
    ui->btnReadAccessCodesTable->setText(QStringLiteral("leggi tabella"));
    ui->btnWriteAccessCodesTable->setText(QStringLiteral("scrivi tabella"));
    // These edit connections are registered here; ResetEditorControls below disconnects them again
    // until SetWidgetParameters has loaded a usable table and calls ConnectEdits.
    AddEditConnection(ui->tableAccessCodes, SIGNAL(cellPressed(int, int)), SLOT(OnTableCellPressed(int, int)));
    AddEditConnection(ui->txtAccessCode, SIGNAL(textChanged(QString)), SLOT(OnTxtAccessCode_TextChanged(QString)));
    AddEditConnection(ui->cmbUser, SIGNAL(currentIndexChanged(int)),
                      SLOT(OnCmbAccessCode__User_CurrentIndexChanged(int)));
    AddEditConnection(ui->cmbAccessCode__CodeIsEnabled, SIGNAL(currentIndexChanged(int)),
                      SLOT(OnCmbAccessCode__CodeIsEnabled_CurrentIndexChanged(int)));
    AddEditConnection(ui->cmbAccessCode__RelayToTrig, SIGNAL(currentIndexChanged(int)),
                      SLOT(OnCmbAccessCode__RelayToTrigID_CurrentIndexChanged(int)));
    ResetEditorControls();
}

widget_access_codes_settings::~widget_access_codes_settings()
{
    delete ui;
}

void widget_access_codes_settings::ResetEditorControls()
{
    // Disconnecting first lets the controls be cleared and reset below without their handlers
    // running.
    DisconnectEdits();
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->groupAddOrEditAccessCode, ui->btnEmptyAccessCodesTable,
                                                            ui->btnReadAccessCodesTable, ui->btnWriteAccessCodesTable,
                                                            ui->lblTableNote})
        widget->hide();
    ui->txtAccessCode->clear();
    ui->lblAccessCodeWarnings->clear();
    // Files, the rows and the selection are dropped, so nothing of a previous device survives a
    // reload.
    Files = nullptr;
    Codes = DeviceTableRows();
    SelectedRow = -1;
    InitTable();
    ui->cmbAccessCode__CodeIsEnabled->setCurrentIndex(0);
    ui->cmbAccessCode__RelayToTrig->setCurrentIndex(0);
    ui->cmbUser->setCurrentIndex(0);
}

void widget_access_codes_settings::SetWidgetParameters(uint16_t deviceId, QWidget *dialog,
                                                       QueltDevice_FileManager *files, const QString &relay1Name,
                                                       const QString &relay2Name)
{
    DeviceId = deviceId;
    Dialog = dialog;
    // The reset clears Files, so the new file manager is stored only after it.
    ResetEditorControls();
    Files = files;
    // Users are loaded before the codes and the relay names set before InitAndFillTable, because
    // ShowRow names each row's user and relay from them.
    UserRows.Load(files);
    ui->cmbUser->clear();
    ui->cmbUser->addItems(UserRows.Names());
    Codes.Load(files, DeviceTableFiles::AccessCodes, GENLIB_ACCESS_CODES_ROW_SIZE);
    Relay1Name = relay1Name;
    Relay2Name = relay2Name;
    // On a missing or damaged file the editor stays hidden and the edits stay disconnected, so
    // nothing can write the rows.
    if (!Codes.IsUsable()) {
        ui->lblTableNote->setText(
            tr("The file \"%1\" is missing or damaged: the access codes cannot be edited.").arg(DeviceTableFiles::AccessCodes));
        ui->lblTableNote->show();
        return;
    }
    InitAndFillTable();
    ui->cmbAccessCode__RelayToTrig->clear();
    ui->cmbAccessCode__RelayToTrig->addItems({RelayName(1).prepend(QStringLiteral("1 -  ")),
                                              RelayName(2).prepend(QStringLiteral("2 -  "))});
    ui->groupAddOrEditAccessCode->show();
    ui->btnEmptyAccessCodesTable->show();
    ui->tableAccessCodes->clearSelection();
    ConnectEdits();
    // With room left the page opens in new-code state with the editor off until Create; a full
    // table opens with its first row loaded as if pressed.
    if (!Codes.IsFull()) {
        NewCodeState = true;
        ui->btnCreateNewAccessCode->setEnabled(true);
        ui->btnRemoveAccessCode->setEnabled(false);
        ui->btnSaveAccessCode->setEnabled(false);
        SetEditorEnabled(false);
    } else {
        NewCodeState = false;
        OnTableCellPressed(0, 0);
    }
}

QString widget_access_codes_settings::RelayName(int relay) const
{
    // Any relay byte other than 1 or 2 gets an empty name.
    return relay == 1 ? Relay1Name : relay == 2 ? Relay2Name : QString();
}

void widget_access_codes_settings::InitTable()
{
    DisconnectEdits(ui->tableAccessCodes);
    DeviceTableView::Init(ui->tableAccessCodes, {tr("Access Code"), tr("Trig Relay"), tr("User"), tr("Enabled")},
                          {90, 150, 180, 60});
}

void widget_access_codes_settings::InitAndFillTable()
{
    // Painting is held off while rows are appended one by one, so the table is drawn once when
    // full.
    setUpdatesEnabled(false);
    // The used rows are the first Codes.used rows, so table row n shows Codes.Row(n).
    for (quint32 row = 0; row < Codes.used; ++row) {
        DeviceTableView::AppendRow(ui->tableAccessCodes);
        ShowRow(int(row));
    }
    ui->tableAccessCodes->setEnabled(true);
    ui->tableAccessCodes->show();
    setUpdatesEnabled(true);
}

void widget_access_codes_settings::ShowRow(int row)
{
    const unsigned char *code = Codes.Row(quint32(row));
    // The Enabled column shows Yes for any nonzero byte, while the editor's list selects Yes only
    // for a stored 1.
    DeviceTableView::SetCells(ui->tableAccessCodes, row,
                              {TableRowText(code, 0, CodeBytes), RelayName(code[CodeRelayOffset]),
                               UserRows.NameOfId(TableRowU16(code, CodeUserIdOffset)),
                               code[CodeEnabledOffset] != 0 ? tr("Yes") : tr("No")});
}

void widget_access_codes_settings::SetEditorEnabled(bool enabled)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->txtAccessCode, ui->cmbAccessCode__CodeIsEnabled,
                                                            ui->cmbAccessCode__RelayToTrig, ui->cmbUser})
        widget->setEnabled(enabled);
}

void widget_access_codes_settings::OnTableCellPressed(int row, int)
{
    // Presses on rows past the used ones are ignored, leaving the editor as it was.
    if (!Codes.IsUsedRow(row))
        return;
    SelectedRow = row;
    PressedRowHold::Highlight(ui->tableAccessCodes, row);
    NewCodeState = false;
    const unsigned char *code = Codes.Row(quint32(row));
    SetTextQuietly(ui->txtAccessCode, TableRowText(code, 0, CodeBytes));
    // A stored value a list does not offer leaves it without a selection, named, and the Save keeps it.
    SelectStoredQuietly(ui->cmbAccessCode__CodeIsEnabled, uint32_t(TableRowLists::EnabledItem(code[CodeEnabledOffset])),
                        StoredCodeWords(code[CodeEnabledOffset]));
    SelectStoredQuietly(ui->cmbAccessCode__RelayToTrig, uint32_t(TableRowLists::RelayItem(code[CodeRelayOffset])),
                        QString::number(code[CodeRelayOffset]));
    const quint16 userId = TableRowU16(code, CodeUserIdOffset);
    SelectStoredQuietly(ui->cmbUser, uint32_t(UserRows.IndexOfId(userId)), UserRows.NameOfId(userId));
    // The snapshot is taken after every control shows the row, so Writes later sees only the
    // user's own changes; Save stays off until a change validates.
    Pressed.Take(ui->groupAddOrEditAccessCode);
    ui->btnCreateNewAccessCode->setEnabled(true);
    ui->btnRemoveAccessCode->setEnabled(true);
    ui->btnSaveAccessCode->setEnabled(false);
    ui->lblAccessCodeWarnings->clear();
    SetEditorEnabled(true);
}

bool widget_access_codes_settings::IsAccessCodeValid(const QString &code, QString &message) const
{
    message.clear();
    // An empty code is invalid with no message, so the warning line clears and Save stays off.
    if (code.isEmpty())
        return false;
    // The checks run in order, so "12a" reports digits only rather than its length; then "12" is
    // too short and "1234567" too long.
    for (const QChar character : code) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9')) {
            message = tr("Access Code can contain digits only");
            return false;
        }
    }
    if (code.size() < ShortestCode) {
        message = tr("Access Codes must be at least 3 digit");
        return false;
    }
    if (code.size() > LongestCode) {
        message = tr("Access Code must be 3 - 6 digits");
        return false;
    }
    const QByteArray bytes = GENLIB__TextToCodePage(code);
    // Every row up to capacity is searched, skipping empty rows (first byte 0) and, while editing,
    // the edited row, so saving row 2 again with its own "1234" is no clash.
    for (quint32 row = 0; row < Codes.capacity; ++row) {
        const unsigned char *stored = Codes.Row(row);
        if (stored[0] == 0 || (!NewCodeState && int(row) == SelectedRow))
            continue;
        const char *text = reinterpret_cast<const char *>(stored);
        // A stored text ends at its first zero byte or after 12 bytes.
        if (QByteArray(text, int(qstrnlen(text, CodeBytes))) == bytes) {
            message = tr("Access Code already used");
            return false;
        }
    }
    return true;
}

void widget_access_codes_settings::UpdateSaveEnabled(bool valid)
{
    // A new code needs a user; an edited one keeps a stored user the list lacks.
    ui->btnSaveAccessCode->setEnabled(valid && (ui->cmbUser->currentIndex() >= 0 || !NewCodeState));
}

void widget_access_codes_settings::OnTxtAccessCode_TextChanged(const QString &)
{
    ValidateEditedAccessCode();
}

void widget_access_codes_settings::ValidateEditedAccessCode()
{
    QString message;
    const bool valid = IsAccessCodeValid(ui->txtAccessCode->text(), message);
    ui->lblAccessCodeWarnings->setText(message);
    UpdateSaveEnabled(valid);
}

void widget_access_codes_settings::OnCmbAccessCode__User_CurrentIndexChanged(int)
{
    // The user list always revalidates, since a new code needs a selected user before Save turns
    // on.
    ValidateEditedAccessCode();
}

void widget_access_codes_settings::OnCmbAccessCode__CodeIsEnabled_CurrentIndexChanged(int)
{
    // For a new code the Save state follows only the text and the user, so this list and the relay
    // list need no check then.
    if (!NewCodeState)
        ValidateEditedAccessCode();
}

void widget_access_codes_settings::OnCmbAccessCode__RelayToTrigID_CurrentIndexChanged(int)
{
    if (!NewCodeState)
        ValidateEditedAccessCode();
}

void widget_access_codes_settings::on_btnCreateNewAccessCode_clicked()
{
    // A full table refuses a new code with a box and leaves the editor as it was.
    if (Codes.IsFull()) {
        ShowMessageBox(tr("NO MORE SPACE FOR NEW CODES!"), 2);
        return;
    }
    SetTextQuietly(ui->txtAccessCode, QString());
    // A new code starts from the lists as a fresh page shows them, nothing of the row pressed before.
    for (QComboBox *list : {ui->cmbAccessCode__CodeIsEnabled, ui->cmbAccessCode__RelayToTrig, ui->cmbUser})
        SetIndexQuietly(list, 0);
    // Save stays off until the typed code validates with a user selected; Remove waits for a row
    // press.
    ui->btnCreateNewAccessCode->setEnabled(false);
    ui->btnSaveAccessCode->setEnabled(false);
    ui->btnRemoveAccessCode->setEnabled(false);
    ui->lblAccessCodeWarnings->clear();
    SetEditorEnabled(true);
    ui->tableAccessCodes->clearSelection();
    ui->tableAccessCodes->scrollToBottom();
    NewCodeState = true;
    ui->txtAccessCode->setFocus();
}

void widget_access_codes_settings::on_btnSaveAccessCode_clicked()
{
    // Save checks again what its button's state reflects: a new code needs a user and a free row,
    // an edit needs a used row.
    if (NewCodeState && ui->cmbUser->currentIndex() < 0)
        return;
    // New rows go right after the used ones: with 5 used, the new code is written to row 5 and
    // used becomes 6.
    const int row = NewCodeState ? int(Codes.used) : SelectedRow;
    if (NewCodeState ? Codes.IsFull() : !Codes.IsUsedRow(row))
        return;
    WriteRow(quint32(row), NewCodeState);
    if (NewCodeState) {
        ++Codes.used;
        DeviceTableView::AppendRow(ui->tableAccessCodes);
    }
    ShowRow(row);
    ui->txtAccessCode->clear();
    // Create resets the editor to a blank new code; the editor is then turned off until Create is
    // pressed or a row is picked.
    on_btnCreateNewAccessCode_clicked();
    ui->btnCreateNewAccessCode->setEnabled(true);
    ui->tableAccessCodes->scrollToBottom();
    SetEditorEnabled(false);
    ui->btnCreateNewAccessCode->setFocus();
    emit FileChanged(DeviceTableFiles::AccessCodes);
}

void widget_access_codes_settings::WriteRow(quint32 row, bool creating)
{
    unsigned char *code = Codes.Row(row);
    // A new row is zeroed whole, so bytes no control writes are 0.
    if (creating)
        std::memset(code, 0, GENLIB_ACCESS_CODES_ROW_SIZE);
    if (Pressed.Writes(ui->txtAccessCode, creating)) {
        const QByteArray text = GENLIB__TextToCodePage(ui->txtAccessCode->text()).left(LongestCode);
        // The 12-byte field is cleared first: replacing "123456" by "789" leaves "789" and nine
        // zero bytes, no tail of the old code.
        std::memset(code, 0, CodeBytes);
        std::memcpy(code, text.constData(), size_t(text.size()));
    }
    if (Pressed.Writes(ui->cmbAccessCode__CodeIsEnabled, creating))
        code[CodeEnabledOffset] =
            TableRowLists::EnabledByte(ui->cmbAccessCode__CodeIsEnabled->currentIndex(), code[CodeEnabledOffset]);
    if (Pressed.Writes(ui->cmbAccessCode__RelayToTrig, creating))
        code[CodeRelayOffset] = TableRowLists::RelayByte(ui->cmbAccessCode__RelayToTrig->currentIndex(), code[CodeRelayOffset]);
    // The stored ID is passed along, as the stored byte is for the lists above.
    if (Pressed.Writes(ui->cmbUser, creating))
        SetTableRowU16(code, CodeUserIdOffset,
                       UserRows.IdOfChoice(ui->cmbUser->currentIndex(), TableRowU16(code, CodeUserIdOffset)));
}

void widget_access_codes_settings::on_btnRemoveAccessCode_clicked()
{
    const int row = SelectedRow;
    // Only a row loaded by a press can be removed, never in new-code state.
    if (NewCodeState || !Codes.IsUsedRow(row))
        return;
    // The table row and the stored row are removed at the same index, so table row n keeps showing
    // Codes.Row(n).
    DisconnectEdits(ui->tableAccessCodes);
    ui->tableAccessCodes->removeRow(row);
    ConnectEdits(ui->tableAccessCodes);
    Codes.RemoveUsed(quint32(row));
    // The table's own current row after the removal is loaded as if pressed; with none left the
    // page returns to new-code state.
    const int current = ui->tableAccessCodes->currentRow();
    if (current < 0) {
        emit FileChanged(DeviceTableFiles::AccessCodes);
        on_btnCreateNewAccessCode_clicked();
        ui->btnCreateNewAccessCode->setEnabled(true);
        return;
    }
    OnTableCellPressed(current, 0);
    emit FileChanged(DeviceTableFiles::AccessCodes);
}

void widget_access_codes_settings::on_btnEmptyAccessCodesTable_clicked()
{
    if (!Codes.IsUsable())
        return;
    // Nothing changes unless the user confirms.
    if (!ShowMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                tr("Are you sure you want to delete the Access Codes Table?"), 2))
        return;
    // The file is emptied through the file manager, then the used count is zeroed and the table
    // rebuilt empty with its connection restored.
    Files->Empty_FileTable_Local(DeviceTableFiles::AccessCodes, true, false);
    Codes.used = 0;
    emit FileChanged(DeviceTableFiles::AccessCodes);
    InitTable();
    ConnectEdits(ui->tableAccessCodes);
    // The page then waits for Create, with the text and both device lists off.
    NewCodeState = true;
    ui->btnCreateNewAccessCode->setEnabled(true);
    ui->btnRemoveAccessCode->setEnabled(false);
    ui->btnSaveAccessCode->setEnabled(false);
    SetTextQuietly(ui->txtAccessCode, QString());
    ui->lblAccessCodeWarnings->clear();
    ui->txtAccessCode->setEnabled(false);
    ui->cmbAccessCode__CodeIsEnabled->setEnabled(false);
    ui->cmbAccessCode__RelayToTrig->setEnabled(false);
}
