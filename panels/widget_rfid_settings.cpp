/*
 * Edits the RFID reader part of a device's settings image and the device's tag file.
 * SetWidgetParameters binds the edited and as-read section views, resets the editor, then loads
 * the user list and the tag rows through the file manager; only a usable tag file opens the editor
 * and connects its edits. Pressing a used row loads it into the editor, Create starts a blank tag,
 * and Save writes the row buffer through WriteRow, redraws the table row and emits FileChanged.
 * The reader switch and key size write straight into the edited section, and
 * CheckParametersChanged reports how it differs from the as-read one.
 */
#include "widget_rfid_settings.h"

#include "WidgetStyleSheet.h"
#include "ui_widget_rfid_settings.h"

#include "DeviceTableView.h"
#include "PressedRowHold.h"
#include "QueltDevice_FileManager.h"
#include "TableRowLists.h"
#include "genlib_tablerows.h"

#include <QDebug>
#include <cstring>

namespace {

// The key is read as one 32-bit value at offset 0, over both the user code at 0 and the site code
// at 2, so the duplicate check and the table compare and show both codes as a single number.
constexpr int TagKeyOffset = 0;
constexpr int TagUserCodeOffset = 0;
constexpr int TagSiteCodeOffset = 2;
constexpr int TagEnabledOffset = 4;
constexpr int TagRelayOffset = 5;
constexpr int TagUserIdOffset = 6;
// A code of more than six characters is refused before its value is looked at.
constexpr int LongestCodeText = 6;
// The user code must lie in 1..65530 and the site code in 0..65530.
constexpr uint32_t HighestCode = 65530;
// The byte list holds one item per count from 2 to 4, so index 0 means 2 bytes and index 2 means
// 4.
constexpr uint32_t FewestBytesPerKey = 2;
constexpr uint32_t MostBytesPerKey = 4;

QString BytesPerKeyText(uint32_t bytes)
{
    return QString::number(bytes) + QStringLiteral(" Byte");
}

bool IsTagDigits(const QString &text)
{
    // Empty text counts as digits; ValidateTag refuses an empty user code on its own and lets an
    // empty site code through as 0.
    for (const QChar character : text)
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

widget_rfid_settings::widget_rfid_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_rfid_settings)
{
    // The edit connections are made here and then dropped again by ResetEditorControls, so a panel
    // stays inert until a load finds a usable tag file.
    ui->setupUi(this);
    FinishForm();
    ui->chkTagDetection->setText(tr("Program via intercom reader"));
    ui->cmbTag__TagIsEnabled->addItems({tr("Yes"), tr("No")});
    // Signals are blocked while the list is filled, so adding items does not run the key-size slot
    // before any section is bound.
    ui->cmbNumberOfBytesPerKey->blockSignals(true);
    for (uint32_t bytes = FewestBytesPerKey; bytes <= MostBytesPerKey; ++bytes)
        ui->cmbNumberOfBytesPerKey->addItem(BytesPerKeyText(bytes));
    ui->cmbNumberOfBytesPerKey->blockSignals(false);
    ui->btnReadRfidTagsTable->hide();
    ui->btnWriteRfidTagsTable->hide();
    AddEditConnection(ui->tableTags, SIGNAL(cellPressed(int, int)), SLOT(OnTableCellPressed(int, int)));
    AddEditConnection(ui->txtTagSiteCode, SIGNAL(textChanged(QString)), SLOT(OnTxtTag_TextChanged()));
    AddEditConnection(ui->txtTagUserCode, SIGNAL(textChanged(QString)), SLOT(OnTxtTag_TextChanged()));
    for (QComboBox *combo : {ui->cmbTag__TagIsEnabled, ui->cmbTag__RelayToTrig, ui->cmbUser})
        AddEditConnection(combo, SIGNAL(currentIndexChanged(int)), SLOT(CheckTagEditor()));
    ResetEditorControls();
}

widget_rfid_settings::~widget_rfid_settings()
{
    delete ui;
}

void widget_rfid_settings::ResetEditorControls()
{
    // Edits are detached first, so clearing texts and setting the lists to index 0 writes nothing;
    // only a load that finds a usable tag file connects them again.
    DisconnectEdits();
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->groupAddOrEditTag, ui->btnReadRfidTagsTable,
                                                            ui->btnWriteRfidTagsTable, ui->btnEmptyTagsTable,
                                                            ui->lblTableNote})
        widget->hide();
    // Nothing of the editor can be used until a load finds a usable tag file.
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->btnCreateNewTag, ui->btnSaveTag, ui->btnRemoveTag,
                                                            ui->btnEmptyTagsTable, ui->chkTagDetection})
        widget->setEnabled(false);
    SetEditorEnabled(false);
    ui->txtTagSiteCode->clear();
    ui->txtTagUserCode->clear();
    ui->lblTagsWarnings->clear();
    Files = nullptr;
    Tags = DeviceTableRows();
    SelectedRow = -1;
    InitTable();
    for (QComboBox *combo : {ui->cmbTag__TagIsEnabled, ui->cmbTag__RelayToTrig, ui->cmbUser})
        combo->setCurrentIndex(0);
}

void widget_rfid_settings::SetWidgetParameters(uint16_t deviceId, QWidget *, unsigned char *editedImage,
                                               unsigned char *imageAsRead, uint32_t imageSize, uint32_t sectionBase,
                                               QueltDevice_FileManager *files, uint32_t, bool offlineMode,
                                               const QString &relay1Name, const QString &relay2Name)
{
    DeviceId = deviceId;
    // The views are rebound before anything reads the section, and ResetEditorControls runs after
    // that so nothing of the device shown before stays.
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    ResetEditorControls();
    Files = files;
    WidgetStyleSheet::Apply(ui->cmbNumberOfBytesPerKey, QString());
    ui->chkTagDetection->setChecked(false);
    OfflineMode = offlineMode;
    {
        // The blocker keeps the selection made while loading from reaching the key-size slot,
        // which would write into the edited section and mark a change.
        const QSignalBlocker blockReader(ui->cmbNumberOfBytesPerKey);
        ui->chkRfidReaderIsEnabled->setChecked(views.Edited()->Get_RfidReaderSettings__Enabled());
        // A count the list lacks leaves it without a selection, also after another device.
        const uint8_t bytes = views.Edited()->Get_RfidReaderSettings__NumberOfBytesPerKey();
        // A stored count of 3 selects index 1.
        SelectStored(ui->cmbNumberOfBytesPerKey, bytes - FewestBytesPerKey, BytesPerKeyText(bytes));
    }
    UsersList.Load(files);
    ui->cmbUser->clear();
    ui->cmbUser->addItems(UsersList.Names());
    Tags.Load(files, DeviceTableFiles::RfidTags, GENLIB_RFID_TAGS_ROW_SIZE);
    Relay1Name = relay1Name;
    Relay2Name = relay2Name;
    // With no usable tag file the editor stays hidden and disabled and its edits stay detached;
    // only the note is shown.
    if (!Tags.IsUsable()) {
        ui->lblTableNote->setText(tr("The file \"%1\" is missing or damaged: the tags cannot be edited.").arg(DeviceTableFiles::RfidTags));
        ui->lblTableNote->show();
        return;
    }
    InitAndFillTable();
    ui->cmbTag__RelayToTrig->clear();
    // Each relay item is its number with the relay's name, so a stored relay byte of 1 or 2
    // matches item 0 or 1.
    ui->cmbTag__RelayToTrig->addItems({QStringLiteral("1 -  ") + relay1Name, QStringLiteral("2 -  ") + relay2Name});
    ui->groupAddOrEditTag->show();
    ui->btnEmptyTagsTable->show();
    ui->btnEmptyTagsTable->setEnabled(true);
    ui->tableTags->clearSelection();
    ConnectEdits();
    // A full table leaves no room for a new tag, so the first row is loaded for editing and live
    // detection stays disabled.
    if (!Tags.IsFull()) {
        EnterIdle();
        ui->chkTagDetection->setEnabled(true);
    } else {
        OnTableCellPressed(0, 0);
    }
}

void widget_rfid_settings::EnterIdle()
{
    // Idle still counts as creating a new tag, but with the editor and Create's follow-up closed;
    // a live tag is taken only after Create is pressed.
    CreatingNewTag = true;
    ui->btnCreateNewTag->setEnabled(true);
    ui->btnSaveTag->setEnabled(false);
    ui->btnRemoveTag->setEnabled(false);
    SetEditorEnabled(false);
}

QString widget_rfid_settings::RelayName(int relayIndex) const
{
    // The stored relay byte minus one comes in here, so a byte of 1 gives the first relay's name
    // and any byte other than 1 or 2 gives an empty cell.
    return relayIndex == 0 ? Relay1Name : relayIndex == 1 ? Relay2Name : QString();
}

void widget_rfid_settings::InitTable()
{
    // The table's edit connections are detached while it is rebuilt; a caller that wants presses
    // again reconnects them.
    DisconnectEdits(ui->tableTags);
    DeviceTableView::Init(ui->tableTags,
                          {tr("Site Code"), tr("User Code"), tr("Card No"), tr("Trig Relay"), tr("User"), tr("Enabled")},
                          {65, 65, 75, 150, 175, 55});
}

void widget_rfid_settings::InitAndFillTable()
{
    // Repaints are held off while every used row is appended and filled, and turned back on at the
    // end.
    setUpdatesEnabled(false);
    for (quint32 row = 0; row < Tags.used; ++row) {
        DeviceTableView::AppendRow(ui->tableTags);
        ShowRow(int(row));
    }
    ui->tableTags->setEnabled(true);
    ui->tableTags->show();
    setUpdatesEnabled(true);
}

void widget_rfid_settings::ShowRow(int row)
{
    const unsigned char *tag = Tags.Row(quint32(row));
    const uint32_t key = TableRowU32(tag, TagKeyOffset);
    // For a key of 786777 the cells show site 12 (786777 >> 16), user 345 (786777 & 0xFFFF) and
    // card number 786777.
    DeviceTableView::SetCells(ui->tableTags, row,
                              {QString::number(key >> 16), QString::number(key & 0xFFFF), QString::number(key),
                               RelayName(tag[TagRelayOffset] - 1), UsersList.NameOfId(TableRowU16(tag, TagUserIdOffset)),
                               tag[TagEnabledOffset] != 0 ? tr("Yes") : tr("No")});
}

void widget_rfid_settings::SetEditorEnabled(bool enabled)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->txtTagSiteCode, ui->txtTagUserCode,
                                                            ui->cmbTag__TagIsEnabled, ui->cmbTag__RelayToTrig,
                                                            ui->cmbUser})
        widget->setEnabled(enabled);
}

bool widget_rfid_settings::ValidateTag(const QString &siteText, const QString &userText, QString &message) const
{
    message.clear();
    const uint32_t site = siteText.toUInt();
    const uint32_t user = userText.toUInt();
    // An empty user code is not valid, yet gives no message, so the warning label stays empty
    // while nothing is typed.
    if (userText.isEmpty())
        return false;
    if (siteText.size() > LongestCodeText)
        message = tr("Site code too long!");
    else if (userText.size() > LongestCodeText)
        message = tr("User code too long!");
    else if (!IsTagDigits(siteText))
        message = tr("Site code contains forbidden characters!");
    else if (!IsTagDigits(userText))
        message = tr("User code contains forbidden characters!");
    else if (user == 0 || user > HighestCode || site > HighestCode)
        message = tr("Tag ID not valid!");
    if (!message.isEmpty())
        return false;
    // Example: site 12 and user 345 give 12 * 65536 + 345 = 786777, the same number the table
    // shows as card number.
    const uint32_t key = site * 65536u + user;
    // Every row up to the capacity is compared; the row being edited is skipped, so saving it
    // again with its own key is not taken as a duplicate.
    for (quint32 row = 0; row < Tags.capacity; ++row) {
        if (!CreatingNewTag && int(row) == SelectedRow)
            continue;
        if (TableRowU32(Tags.Row(row), TagKeyOffset) == key) {
            message = tr("Tag ID already used!");
            return false;
        }
    }
    return true;
}

void widget_rfid_settings::OnTxtTag_TextChanged()
{
    QString message;
    const bool valid = ValidateTag(ui->txtTagSiteCode->text(), ui->txtTagUserCode->text(), message);
    ui->lblTagsWarnings->setText(message);
    // A new tag needs a user; an edited one keeps a stored user the list lacks.
    ui->btnSaveTag->setEnabled(valid && (ui->cmbUser->currentIndex() >= 0 || !CreatingNewTag));
}

void widget_rfid_settings::CheckTagEditor()
{
    // For a new tag a list change does not check again; Save there follows the typed codes.
    if (!CreatingNewTag)
        OnTxtTag_TextChanged();
}

void widget_rfid_settings::OnTableCellPressed(int row, int)
{
    // Presses on rows outside the used ones are ignored, as is the call made for a full table when
    // row 0 is not used.
    if (!Tags.IsUsedRow(row))
        return;
    SelectedRow = row;
    PressedRowHold::Highlight(ui->tableTags, row);
    // Editing an existing tag closes live detection, which only fills a new tag.
    CreatingNewTag = false;
    ui->chkTagDetection->setEnabled(false);
    const unsigned char *tag = Tags.Row(quint32(row));
    const uint32_t key = TableRowU32(tag, TagKeyOffset);
    // Texts and lists are set quietly, so loading the row neither counts as an edit nor enables
    // Save.
    SetTextQuietly(ui->txtTagSiteCode, QString::number(key >> 16));
    SetTextQuietly(ui->txtTagUserCode, QString::number(key & 0xFFFF));
    // A stored value a list does not offer leaves it without a selection, named, and the Save keeps it.
    SelectStoredQuietly(ui->cmbTag__TagIsEnabled, uint32_t(TableRowLists::EnabledItem(tag[TagEnabledOffset])),
                        StoredCodeWords(tag[TagEnabledOffset]));
    SelectStoredQuietly(ui->cmbTag__RelayToTrig, uint32_t(TableRowLists::RelayItem(tag[TagRelayOffset])),
                        QString::number(tag[TagRelayOffset]));
    const quint16 userId = TableRowU16(tag, TagUserIdOffset);
    const int user = UsersList.IndexOfId(userId);
    SelectStoredQuietly(ui->cmbUser, uint32_t(user), UsersList.NameOfId(userId));
    if (user < 0)
        qDebug() << "widget_rfid_settings: user of the tag not found" << TableRowU16(tag, TagUserIdOffset);
    // What the controls show is noted here, so WriteRow later writes only the controls changed
    // since this press.
    Pressed.Take(ui->groupAddOrEditTag);
    ui->btnCreateNewTag->setEnabled(true);
    ui->btnSaveTag->setEnabled(false);
    ui->btnRemoveTag->setEnabled(true);
    ui->lblTagsWarnings->clear();
    SetEditorEnabled(true);
}

void widget_rfid_settings::OnNewRfidTagDetected(uint32_t tagNumber, ushort sourceDeviceId)
{
    // Tags from another device's reader, or arriving while no usable tag file is loaded, are
    // dropped.
    if (sourceDeviceId != DeviceId || !Tags.IsUsable())
        return;
    // Taken only while a new tag is being typed after Create (Create then disabled) and with
    // detection checked.
    if (!CreatingNewTag || ui->btnCreateNewTag->isEnabled() || !ui->chkTagDetection->isChecked())
        return;
    // Example: tag 786777 fills user code 345 and site code 12; each setText runs the text check
    // through the edit connection.
    ui->txtTagUserCode->setText(QString::number(tagNumber & 0xFFFF));
    ui->txtTagSiteCode->setText(QString::number(tagNumber >> 16));
    QString message;
    // The note only replaces the message when the detected key passes the checks; otherwise the
    // warning set by the text check stays.
    if (ValidateTag(ui->txtTagSiteCode->text(), ui->txtTagUserCode->text(), message))
        ui->lblTagsWarnings->setText(tr("New Tag ID detected!"));
}

void widget_rfid_settings::on_chkTagDetection_clicked()
{
    if (OfflineMode)
        RefuseClick(ui->chkTagDetection, true, OfflineRefusalText());
}

void widget_rfid_settings::on_chkRfidReaderIsEnabled_clicked()
{
    // With no bound section there is nowhere to write the switch.
    if (!views.IsBound())
        return;
    views.Edited()->Set_RfidReaderSettings__Enabled(ui->chkRfidReaderIsEnabled->isChecked());
    CheckParametersChanged();
}

void widget_rfid_settings::on_cmbNumberOfBytesPerKey_currentIndexChanged(int index)
{
    // Index -1 comes while the list is cleared or left without a selection, and writes nothing.
    if (!views.IsBound() || index < 0)
        return;
    // Index 1 writes a key size of 3 bytes.
    views.Edited()->Set_RfidReaderSettings__NumberOfBytesPerKey(uint8_t(FewestBytesPerKey + uint32_t(index)));
    CheckParametersChanged();
}

void widget_rfid_settings::CheckParametersChanged()
{
    const Section *now = views.Edited();
    const Section *read = views.AsRead();
    const bool bytes =
        now->Get_RfidReaderSettings__NumberOfBytesPerKey() != read->Get_RfidReaderSettings__NumberOfBytesPerKey();
    // Only the key-size list gets a change mark; the reader switch counts only in the emitted
    // change flag, and the values are always reported as valid.
    MarkChange(ui->cmbNumberOfBytesPerKey, bytes);
    const bool enabled = now->Get_RfidReaderSettings__Enabled() != read->Get_RfidReaderSettings__Enabled();
    emit EepromSection__RfidReaderParametersChanged(bytes || enabled, true);
}

void widget_rfid_settings::on_btnCreateNewTag_clicked()
{
    // A full table refuses a new tag with a message and leaves the editor as it was.
    if (Tags.IsFull()) {
        ShowMessageBox(tr("NO MORE SPACE FOR NEW TAGS!"), 2);
        return;
    }
    ui->chkTagDetection->setEnabled(true);
    SetTextQuietly(ui->txtTagSiteCode, QString());
    SetTextQuietly(ui->txtTagUserCode, QString());
    // A new tag starts from the lists as a fresh page shows them, nothing of the row pressed before.
    for (QComboBox *list : {ui->cmbTag__TagIsEnabled, ui->cmbTag__RelayToTrig, ui->cmbUser})
        SetIndexQuietly(list, 0);
    ui->btnCreateNewTag->setEnabled(false);
    ui->btnSaveTag->setEnabled(false);
    ui->btnRemoveTag->setEnabled(false);
    ui->lblTagsWarnings->clear();
    SetEditorEnabled(true);
    ui->tableTags->clearSelection();
    // The view goes to the bottom, where a saved new tag is appended.
    ui->tableTags->scrollToBottom();
    CreatingNewTag = true;
    ui->txtTagSiteCode->setFocus();
}

void widget_rfid_settings::on_btnSaveTag_clicked()
{
    // A new tag without a chosen user is not saved.
    if (CreatingNewTag && ui->cmbUser->currentIndex() < 0)
        return;
    // A new tag goes into the first unused row, at index Tags.used; an edited tag goes back into
    // the row the editor loaded.
    const int row = CreatingNewTag ? int(Tags.used) : SelectedRow;
    if (CreatingNewTag ? Tags.IsFull() : !Tags.IsUsedRow(row))
        return;
    WriteRow(quint32(row), CreatingNewTag);
    if (CreatingNewTag) {
        // The used count grows and a table row is appended before ShowRow, which fills the cells
        // of that row.
        ++Tags.used;
        DeviceTableView::AppendRow(ui->tableTags);
    }
    ShowRow(row);
    ui->txtTagSiteCode->clear();
    ui->txtTagUserCode->clear();
    // The editor is set up for another new tag, then left idle: Create enabled and the fields
    // disabled until it is pressed.
    on_btnCreateNewTag_clicked();
    ui->btnCreateNewTag->setEnabled(true);
    ui->tableTags->scrollToBottom();
    SetEditorEnabled(false);
    emit FileChanged(DeviceTableFiles::RfidTags);
    ui->btnCreateNewTag->setFocus();
}

void widget_rfid_settings::WriteRow(quint32 row, bool creating)
{
    unsigned char *tag = Tags.Row(row);
    // A new row is zeroed first, so the bytes no control writes start at 0.
    if (creating)
        std::memset(tag, 0, GENLIB_RFID_TAGS_ROW_SIZE);
    if (Pressed.Writes(ui->txtTagUserCode, creating))
        SetTableRowU16(tag, TagUserCodeOffset, ui->txtTagUserCode->text().toUShort());
    if (Pressed.Writes(ui->txtTagSiteCode, creating))
        SetTableRowU16(tag, TagSiteCodeOffset, ui->txtTagSiteCode->text().toUShort());
    if (Pressed.Writes(ui->cmbTag__TagIsEnabled, creating))
        tag[TagEnabledOffset] = TableRowLists::EnabledByte(ui->cmbTag__TagIsEnabled->currentIndex(), tag[TagEnabledOffset]);
    if (Pressed.Writes(ui->cmbTag__RelayToTrig, creating))
        tag[TagRelayOffset] = TableRowLists::RelayByte(ui->cmbTag__RelayToTrig->currentIndex(), tag[TagRelayOffset]);
    if (Pressed.Writes(ui->cmbUser, creating))
        SetTableRowU16(tag, TagUserIdOffset,
                       UsersList.IdOfChoice(ui->cmbUser->currentIndex(), TableRowU16(tag, TagUserIdOffset)));
}

void widget_rfid_settings::on_btnRemoveTag_clicked()
{
    const int row = SelectedRow;
    // Only a row loaded for editing can be removed.
    if (CreatingNewTag || !Tags.IsUsedRow(row))
        return;
    // The table's edit connections are detached while the row is removed, then restored.
    DisconnectEdits(ui->tableTags);
    ui->tableTags->removeRow(row);
    ConnectEdits(ui->tableTags);
    // The table row goes first, then the stored row, so both keep the same order for the rows that
    // follow.
    Tags.RemoveUsed(quint32(row));
    const int current = ui->tableTags->currentRow();
    // With no row left current the editor turns to a new tag; otherwise the row now current is
    // loaded for editing.
    if (current < 0) {
        emit FileChanged(DeviceTableFiles::RfidTags);
        on_btnCreateNewTag_clicked();
        ui->btnCreateNewTag->setEnabled(true);
        return;
    }
    OnTableCellPressed(current, 0);
    emit FileChanged(DeviceTableFiles::RfidTags);
}

void widget_rfid_settings::on_btnEmptyTagsTable_clicked()
{
    if (!ShowMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"), tr("Are you sure you want to delete the Tags Table?"), 2))
        return;
    // The file is emptied through the file manager and the used count set to 0; then an empty
    // table is built and its edits reconnected, since InitTable detaches them.
    Files->Empty_FileTable_Local(DeviceTableFiles::RfidTags, true, false);
    Tags.used = 0;
    emit FileChanged(DeviceTableFiles::RfidTags);
    InitTable();
    ConnectEdits(ui->tableTags);
    CreatingNewTag = true;
    ui->btnCreateNewTag->setEnabled(true);
    ui->btnSaveTag->setEnabled(false);
    ui->btnRemoveTag->setEnabled(false);
    SetTextQuietly(ui->txtTagSiteCode, QString());
    SetTextQuietly(ui->txtTagUserCode, QString());
    ui->lblTagsWarnings->clear();
    ui->txtTagSiteCode->setEnabled(false);
    ui->txtTagUserCode->setEnabled(false);
    ui->cmbTag__TagIsEnabled->setEnabled(false);
    ui->cmbTag__RelayToTrig->setEnabled(false);
}
