/*
 * Edits an apartments table kept in device files, together with a SIP address book and cascade
 * settings whose rows share the same flat index. SetWidgetParameters resets the page, loads the
 * three tables through LoadFiles, then fills the apartments table and either selects flat 0 or
 * opens the new-flat form when there are no flats. Cell edits, linked-device changes and the
 * new-flat form write straight into the loaded row buffers and then emit FileChanged with the
 * file's name. SyncRowCounts sets the SIP and cascade used counts from Flats.used, and
 * KeepCascadeInStep also grows the cascade panel to match. The Creating flag decides whether the
 * linked table and the SIP panel show a draft new flat or the flat at CurrentFlat.
 */
#include "widget_apartments_settings.h"
#include "ui_widget_apartments_settings.h"

#include "DeviceTableView.h"
#include "PressedRowHold.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "genlib_apartments.h"
#include "genlib_cascadeflats.h"
#include "genlib_codepage.h"
#include "genlib_device_list.h"
#include "genlib_ipaddress.h"
#include "genlib_sipaddressbook.h"
#include "genlib_text.h"
#include "widget_door_panel_cascade_settings.h"
#include "widget_door_panel_sip_call_settings.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <cstring>

namespace {

// Column indexes of the apartments table, in the same order as the headers given in InitTables;
// OnTableApartmentsCellChanged switches on them.
enum ApartmentColumn { ColumnNumber, ColumnName, ColumnEnabled, ColumnCascade, ColumnDelete };
// Column indexes of the linked-devices table; IsLinkedToShownFlat, ProposeNumberAndName and
// on_btnAddNewApartment_clicked read cells by these.
enum LinkedColumn { LinkedId, LinkedAddress, LinkedDescription, LinkedDelete };

// Typed flat numbers are cut to this many characters before non-hex characters are filtered out in
// on_txtNewFlatID_textChanged.
constexpr int NumberMaxChars = 6;
// Ringing time given to GENLIB__CascadeFlat_Init when a flat's cascade box is checked.
constexpr uint8_t CascadeRingingTime = 20;

// Number and name cells pass true, so the edit triggers set in InitTables can open an editor on
// them; the linked table passes false throughout.
QTableWidgetItem *TextItem(const QString &text, bool editable)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags));
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Check cells are not editable, but toggling the check still raises cellChanged, which
// OnTableApartmentsCellChanged turns into a stored change.
QTableWidgetItem *CheckItem(bool checked)
{
    auto *item = new QTableWidgetItem();
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// The X cell is enabled but neither selectable nor editable; the cellPressed handlers react to
// presses on it by column index.
QTableWidgetItem *DeleteItem()
{
    auto *item = new QTableWidgetItem(QStringLiteral("X"));
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setBackground(QColor(253, 166, 102));
    return item;
}

// The shared table look with narrow columns allowed and no horizontal scroll bar.
void InitTable(QTableWidget *table, const QStringList &headers, const QList<int> &widths)
{
    // A minimum section size of 5 lets the 20 and 22 pixel check columns keep their narrow widths.
    table->horizontalHeader()->setMinimumSectionSize(5);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DeviceTableView::Init(table, headers, widths);
}

} // namespace

widget_apartments_settings::widget_apartments_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_apartments_settings)
{
    ui->setupUi(this);
    FinishForm(WarningLabelRules({QStringLiteral("lblNewFlatWarnings"), QStringLiteral("lblTableNote")}));
    // The name edit accepts at most NameBytes - 1 characters.
    ui->txtNewFlatName->setMaxLength(ApartmentRow::NameBytes - 1);
    Offline = IsOfflineMode();
    Cascade = new widget_door_panel_cascade_settings(ui->widgetCascadeSettings);
    SipCall = new widget_door_panel_sip_call_settings(ui->widgetDoorPanelSipCallSettings);
    // The SIP panel reports each edit through this signal; the handler stores it as the draft or
    // in the current flat's SIP row.
    connect(SipCall, &widget_door_panel_sip_call_settings::ButtonOrApt__SipCall_ParametersChanged, this,
            &widget_apartments_settings::OnButtonOrApt__SipCall_ParametersChanged);
    connect(ui->tableApartments, &QTableWidget::cellPressed, this,
            &widget_apartments_settings::OnTableApartmentsCellPressed);
    connect(ui->tableApartments, &QTableWidget::cellChanged, this,
            &widget_apartments_settings::OnTableApartmentsCellChanged);
    connect(ui->tableDevicesLinkedToAFlat, &QTableWidget::cellPressed, this,
            &widget_apartments_settings::OnTableDevicesLinkedToAFlatCellPressed);
    // The page starts disabled and empty until SetWidgetParameters supplies the files.
    ResetEditorControls();
}

widget_apartments_settings::~widget_apartments_settings()
{
    delete ui;
}

// Returns the page to its unloaded state and drops the Files pointer and every row buffer, so
// nothing can be written until SetWidgetParameters loads the files again.
void widget_apartments_settings::ResetEditorControls()
{
    {
        // Blocked so that clearing does not run on_txtNewFlatID_textChanged, which would show the
        // number warning for an empty field.
        const QSignalBlocker quiet(ui->txtNewFlatID);
        ui->txtNewFlatID->clear();
    }
    ui->txtNewFlatName->clear();
    ui->chkNewFlatEnable->setChecked(true);
    ui->cmbAvailableIntercomsToAddToAFlat->clear();
    ui->cmbAvailableIntercomsToAddToAFlat->setEnabled(false);
    ui->btnAddIntercomToFlat->setEnabled(false);
    ui->groupCreateNewApartment->setEnabled(false);
    ui->groupDevicesLinkedToAnApartment->setEnabled(false);
    HideSipTarget();
    ui->lblIntercomsCalledBy->hide();
    NewFlatNumberTaken = false;
    EnableAddButton();
    ui->lblNewFlatWarnings->clear();
    ui->lblNewFlatWarnings->hide();
    Files = nullptr;
    Flats = DeviceTableRows();
    SipRows = DeviceTableRows();
    CascadeRows = DeviceTableRows();
    CascadeRowsAsRead = nullptr;
    CascadeEnabled = false;
    ui->btnEmptyApartmentsTable->setEnabled(false);
    ui->btnAutofillApartmentsTable->setEnabled(false);
    ui->groupApartmentsTable->setEnabled(false);
    ShowNotes({});
    InitTables();
}

void widget_apartments_settings::InitTables()
{
    // Both tables are blocked so that rebuilding them raises no cellChanged or cellPressed in the
    // handlers.
    const QSignalBlocker quietFlats(ui->tableApartments);
    const QSignalBlocker quietLinked(ui->tableDevicesLinkedToAFlat);
    InitTable(ui->tableApartments, {tr("Apt. No."), tr("Name"), tr("EN"), tr("C"), tr("Del.")}, {60, 222, 22, 20, 38});
    // Only a double click, or a click on a cell that is already selected, opens an editor, so a
    // single press selects a flat without starting an edit.
    ui->tableApartments->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    InitTable(ui->tableDevicesLinkedToAFlat,
              {tr("ID"), tr("IP Address"), tr("Description"), tr("Del."), QString(), QString(), QString(), QString()},
              {40, 90, 162, 38});
    ui->tableDevicesLinkedToAFlat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void widget_apartments_settings::SetWidgetParameters(QueltDevice_FileManager *files, bool sipEditing,
                                                     QueltDevices *registry, bool cascadeSupported,
                                                     bool leadingZeroAllowed, bool directCallSupported)
{
    // These two flags are stored before the reset because ResetEditorControls does not touch them,
    // whereas Files is set afterwards because the reset nulls it.
    LeadingZeroAllowed = leadingZeroAllowed;
    DirectCallSupported = directCallSupported;
    ResetEditorControls();
    Files = files;
    Registry = registry;
    SipEditing = sipEditing;
    LoadFiles(cascadeSupported);
    // If the apartments file cannot be used, the page stays disabled and shows only the note that
    // LoadFiles set.
    if (!Flats.IsUsable())
        return;
    // Without a registry the intercom list is empty, and the chooser then shows only "No Intercoms
    // Found".
    Intercoms = registry ? registry->GetListOfIntercomsAndIoModules(Offline) : QVector<DeviceLinkInfo>();
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->btnEmptyApartmentsTable, ui->btnAutofillApartmentsTable,
                                                            ui->tableDevicesLinkedToAFlat, ui->groupCreateNewApartment,
                                                            ui->groupApartmentsTable,
                                                            ui->groupDevicesLinkedToAnApartment})
        widget->setEnabled(true);
    FillApartmentsTable();
    SetCreateMode(true);
    ui->tableDevicesLinkedToAFlat->setRowCount(0);
    FillChooser(true);
    ui->lblIntercomsCalledBy->show();
    Cascade->setVisible(CascadeEnabled);
    if (CascadeEnabled) {
        // This runs on every call, so UniqueConnection stops the slot from being connected more
        // than once.
        connect(Cascade, &widget_door_panel_cascade_settings::MemorySection__CascadeParametersChanged, this,
                &widget_apartments_settings::OnMemorySection__CascadeParametersChanged, Qt::UniqueConnection);
        // The cascade panel starts with the first flat's linked-device count as its monitor count,
        // or 0 when there are no flats.
        ReloadCascadePanel(Flats.used > 0 ? uint8_t(LinkedCountOf(0)) : 0);
    }
    // With no flats, the page opens straight into the new-flat form.
    if (Flats.used == 0) {
        on_btnCreateNewApartment_clicked();
        return;
    }
    Creating = false;
    SelectFlat(0);
}

void widget_apartments_settings::LoadFiles(bool cascadeSupported)
{
    QStringList notes;
    const QString missing = tr("The file \"%1\" is missing or damaged: %2");
    // Flats.used counts the leading run of rows that IsUsed accepts. For example, if rows 0 to 2
    // are used and row 3 is empty, used is 3 even when row 5 holds data.
    Flats.Load(Files, DeviceTableFiles::Apartments, ApartmentRow::Size);
    Flats.used = 0;
    while (Flats.IsUsable() && Flats.used < Flats.capacity && ApartmentRow::IsUsed(Flats.Row(Flats.used)))
        ++Flats.used;
    // Only a missing apartments file stops loading; SIP and cascade problems just add notes and
    // disable those parts.
    if (!Flats.IsUsable()) {
        ShowNotes({missing.arg(DeviceTableFiles::Apartments, tr("the apartments cannot be edited."))});
        return;
    }
    SipRows.Load(Files, DeviceTableFiles::SipAddressBook, GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE);
    if (!SipRows.IsUsable())
        notes << missing.arg(DeviceTableFiles::SipAddressBook, tr("no SIP call target can be set."));
    if (cascadeSupported) {
        CascadeRows.Load(Files, DeviceTableFiles::CascadeSettings, GENLIB_CASCADE_FLAT_SIZE);
        quint32 length = 0;
        // Cascade also needs Get_FileTable to return 0 for the cascade file; it fills
        // CascadeRowsAsRead, which is passed to the cascade panel along with the working rows.
        CascadeEnabled = CascadeRows.IsUsable()
                         && Files->Get_FileTable(DeviceTableFiles::CascadeSettings, false, true, nullptr,
                                                 &CascadeRowsAsRead, &length) == 0;
        if (!CascadeEnabled)
            notes << missing.arg(DeviceTableFiles::CascadeSettings, tr("cascade calling cannot be set."));
    }
    // This must come after CascadeEnabled is decided, because SyncRowCounts reads it.
    SyncRowCounts();
    ShowNotes(notes);
}

void widget_apartments_settings::ShowNotes(const QStringList &notes)
{
    ui->lblTableNote->setText(notes.join(QLatin1Char('\n')));
    ui->lblTableNote->setVisible(!notes.isEmpty());
}

void widget_apartments_settings::SyncRowCounts()
{
    // The SIP and cascade tables have no count of their own: used mirrors Flats.used, capped at
    // capacity and 0 when unusable. For example, 10 flats with a SIP capacity of 8 give used 8,
    // and flats 8 and 9 then have no SIP target.
    SipRows.used = SipRows.IsUsable() ? qMin(Flats.used, SipRows.capacity) : 0;
    CascadeRows.used = CascadeEnabled ? qMin(Flats.used, CascadeRows.capacity) : 0;
}

void widget_apartments_settings::KeepCascadeInStep()
{
    SyncRowCounts();
    // This only adds records; DeleteFlat removes the panel's record itself before calling here.
    while (CascadeEnabled && Cascade->RecordCount() < CascadeRows.used)
        Cascade->AddFlat();
}

void widget_apartments_settings::ReloadCascadePanel(uint8_t monitorCount)
{
    Cascade->SetWidgetParameters(0, monitorCount, CascadeRows.used, CascadeRows.rows, CascadeRowsAsRead, true, true);
}

unsigned char *widget_apartments_settings::FlatRow(int flat) const
{
    // Does no range check of its own; callers keep flat within the buffer.
    return Flats.Row(quint32(flat));
}

int widget_apartments_settings::LinkedCountOf(int flat) const
{
    return ApartmentRow::LinkedCount(FlatRow(flat));
}

quint8 widget_apartments_settings::CascadeKind(int flat) const
{
    // Flats past the cascade rows, or any flat while cascade is off, read as empty, so their C box
    // shows unchecked.
    if (!CascadeEnabled || quint32(flat) >= CascadeRows.used)
        return GENLIB_CASCADE_FLAT_EMPTY;
    return GENLIB__CascadeFlat_GetType(CascadeRows.rows, quint32(flat));
}

bool widget_apartments_settings::IsCascadeChecked(int row) const
{
    return IsCheckedCell(row, ColumnCascade);
}

bool widget_apartments_settings::IsCascadeCheckedOnCurrentFlat() const
{
    // The empty-table check keeps CurrentFlat from being read when it may name no row.
    return Flats.used != 0 && IsCascadeChecked(CurrentFlat);
}

void widget_apartments_settings::RefreshCascadeForCurrentFlat()
{
    if (Flats.used != 0 && CascadeEnabled)
        Cascade->CurrentFlat_Changed(quint32(CurrentFlat), uint8_t(LinkedCountOf(CurrentFlat)));
}

// A new flat's draft keeps the call typed for it.
void widget_apartments_settings::RefreshSipCallForCurrentFlat()
{
    if (!Creating && Flats.IsUsedRow(CurrentFlat))
        ShowSipTarget(CurrentFlat);
}

bool widget_apartments_settings::SipRowExists(quint32 row) const
{
    // Checks against capacity, not used, so the draft flat at index Flats.used can get a SIP row
    // while the book has room.
    return SipRows.IsUsable() && row < SipRows.capacity;
}

void widget_apartments_settings::FillApartmentsTable()
{
    // Blocked so that inserting items does not run OnTableApartmentsCellChanged and write the
    // table back into the rows.
    const QSignalBlocker quiet(ui->tableApartments);
    ui->tableApartments->setEnabled(true);
    ui->tableApartments->setRowCount(0);
    for (quint32 flat = 0; flat < Flats.used; ++flat) {
        const unsigned char *row = FlatRow(int(flat));
        AppendApartmentRow(ApartmentRow::Number(row), ApartmentRow::Name(row), row[ApartmentRow::EnabledOffset] != 0,
                           CascadeKind(int(flat)) != GENLIB_CASCADE_FLAT_EMPTY);
    }
}

void widget_apartments_settings::AppendApartmentRow(const QString &number, const QString &name, bool enabled,
                                                    bool cascade)
{
    const QSignalBlocker quiet(ui->tableApartments);
    QTableWidget *table = ui->tableApartments;
    const int row = DeviceTableView::AppendRow(table);
    table->setItem(row, ColumnNumber, TextItem(number, true));
    table->setItem(row, ColumnName, TextItem(name, true));
    table->setItem(row, ColumnEnabled, CheckItem(enabled));
    table->setItem(row, ColumnCascade, CheckItem(cascade));
    table->setItem(row, ColumnDelete, DeleteItem());
}

// With creating true the form is editable and the Add button is visible with Enable checked; with
// false the same fields are shown cleared and disabled. NewFlatNumberTaken is reset, so Add stays
// disabled until a valid number is typed.
void widget_apartments_settings::SetCreateMode(bool creating)
{
    ui->btnAddNewApartment->setVisible(creating);
    NewFlatNumberTaken = false;
    EnableAddButton();
    {
        const QSignalBlocker quiet(ui->txtNewFlatID);
        ui->txtNewFlatID->clear();
    }
    ui->txtNewFlatName->clear();
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->txtNewFlatID, ui->txtNewFlatName, ui->lblNewApt__ID,
                                                            ui->lblNewApt__Name, ui->chkNewFlatEnable}) {
        widget->show();
        widget->setEnabled(creating);
    }
    ui->chkNewFlatEnable->setChecked(creating);
    ui->lblNewFlatWarnings->hide();
    ui->btnCreateNewApartment->show();
}

void widget_apartments_settings::ShowCallIntercomsLabel()
{
    ui->lblIntercomsCalledBy->setText(tr("Call Intercoms:"));
    ui->lblIntercomsCalledBy->show();
}

void widget_apartments_settings::SelectFlat(int row)
{
    // Rows outside the used flats are ignored, leaving the current selection as it was.
    if (!Flats.IsUsedRow(row))
        return;
    // CurrentFlat is set before FillChooser(false), because IsLinkedToShownFlat reads the linked
    // devices of CurrentFlat.
    CurrentFlat = row;
    PressedRowHold::Highlight(ui->tableApartments, row);
    Creating = false;
    SetCreateMode(false);
    ShowCallIntercomsLabel();
    FillLinkedTable(row);
    FillChooser(false);
    if (CascadeEnabled) {
        Cascade->CurrentFlat_Changed(quint32(row), uint8_t(LinkedCountOf(row)));
        // Tells listeners whether the selected flat has a cascade record.
        emit CascadeIsEnabled_OnCurrentSelectedFlat(CascadeKind(row) != GENLIB_CASCADE_FLAT_EMPTY);
    }
    ShowSipTarget(row);
}

void widget_apartments_settings::ShowSipTarget(int flat)
{
    if (!SipRowExists(quint32(flat))) {
        HideSipTarget();
        return;
    }
    const quint8 callType = GENLIB__Get_TableSipAddressBookElement__CallType(SipRows.rows, quint32(flat));
    // The target text is read only when the call type is not empty; an empty type shows an empty
    // target.
    const QString target = callType == GENLIB_SIP_CALL_TYPE_EMPTY
                               ? QString()
                               : GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(
                                   SipRows.rows, quint32(flat));
    ShowSipCall(SipEditing, flat, callType, target);
}

void widget_apartments_settings::ShowComposedSipTarget()
{
    // The draft would take row Flats.used; if the SIP book has a row there, an empty target is
    // offered, otherwise the SIP panel is hidden.
    if (SipRowExists(Flats.used))
        ShowSipCall(SipEditing, 0, 0, QString());
    else
        HideSipTarget();
}

void widget_apartments_settings::HideSipTarget()
{
    // Flat -1 with editing off takes no SIP row and shows no flat.
    ShowSipCall(false, -1, 0, QString());
}

// A target shown anew is not refused; a flat's row as shown is what a refusal keeps.
void widget_apartments_settings::ShowSipCall(bool editing, int flat, uint8_t callType, const QString &target)
{
    MarkSipTargetRefused(false);
    // While creating, or for a flat without a SIP row, ShownCall is given no row bytes. Otherwise
    // it gets the flat's SIP row as shown, and the same row is later passed to PutBack.
    const bool shownRow = !Creating && flat >= 0 && SipRowExists(quint32(flat));
    ShownCall.Take(callType, target, shownRow ? SipRows.Row(quint32(flat)) : nullptr,
                   int(GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE));
    SipCall->UpdateWidget(editing, DirectCallSupported, flat, callType, target);
}

// While the target shown is refused the SIP file is marked as holding errors, so Apply waits; a
// flat's target refused is an edit the page holds, a new flat's is part of its draft.
void widget_apartments_settings::MarkSipTargetRefused(bool refused)
{
    SipTargetRefused = refused;
    EnableAddButton();
    const QString &file = DeviceTableFiles::SipAddressBook;
    if (!Files || !Files->Is_FilePresent(file))
        return;
    // The refused-edit mark is set only for an existing flat; a draft's refusal leaves it cleared.
    Files->Mark_FileLocal_AsHoldingRefusedEdit(file, refused && !Creating);
    // When the error mark already matches, nothing changes and no FileChanged is emitted.
    if (Files->Is_FileLocal_ContainingErrors(file) == refused)
        return;
    Files->Mark_FileLocal_AsContainingErrors(file, refused);
    emit FileChanged(file);
}

const DeviceLinkInfo *widget_apartments_settings::IntercomById(quint16 deviceId) const
{
    // A linear scan in which the last device with a matching ID wins; it returns null when no
    // device matches.
    const DeviceLinkInfo *found = nullptr;
    for (const DeviceLinkInfo &device : Intercoms)
        if (device.DeviceID == deviceId)
            found = &device;
    return found;
}

void widget_apartments_settings::FillLinkedTable(int flat)
{
    const QSignalBlocker quiet(ui->tableDevicesLinkedToAFlat);
    ui->tableDevicesLinkedToAFlat->setRowCount(0);
    const unsigned char *row = FlatRow(flat);
    for (int index = 0; index < ApartmentRow::LinkedCount(row); ++index) {
        const ApartmentRow::Linked linked = ApartmentRow::LinkedAt(row, index);
        const DeviceLinkInfo *device = IntercomById(linked.deviceId);
        // Linked IDs missing from the intercom list are still listed, described as "Intercom Not
        // Found".
        AppendLinkedRow(linked.deviceId, linked.ip, device ? device->Description : tr("Intercom Not Found"));
    }
}

void widget_apartments_settings::AppendLinkedRow(quint16 deviceId, const unsigned char *ip, const QString &description)
{
    const QSignalBlocker quiet(ui->tableDevicesLinkedToAFlat);
    QTableWidget *table = ui->tableDevicesLinkedToAFlat;
    const int row = DeviceTableView::AppendRow(table);
    table->setItem(row, LinkedId, TextItem(QString::number(deviceId), false));
    table->setItem(row, LinkedAddress, TextItem(GENLIB__IpAddressToString(ip), false));
    table->setItem(row, LinkedDescription, TextItem(description, false));
    table->setItem(row, LinkedDelete, DeleteItem());
}

bool widget_apartments_settings::IsLinkedToShownFlat(const DeviceLinkInfo &device, bool forNewFlat) const
{
    // For an existing flat, the stored row is checked by device ID only. A draft exists only in
    // the linked table, so there both the IP text and the ID text must match.
    if (!forNewFlat) {
        const unsigned char *row = FlatRow(CurrentFlat);
        for (int index = 0; index < ApartmentRow::LinkedCount(row); ++index)
            if (ApartmentRow::LinkedAt(row, index).deviceId == device.DeviceID)
                return true;
        return false;
    }
    const QTableWidget *table = ui->tableDevicesLinkedToAFlat;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, LinkedAddress)->text() == GENLIB__IpAddressToString(device.IpAddress)
            && table->item(row, LinkedId)->text() == QString::number(device.DeviceID))
            return true;
    return false;
}

void widget_apartments_settings::FillChooser(bool forNewFlat)
{
    QComboBox *chooser = ui->cmbAvailableIntercomsToAddToAFlat;
    chooser->setEnabled(false);
    ui->btnAddIntercomToFlat->setEnabled(false);
    chooser->clear();
    // With no intercoms, the chooser holds a single message item and it and the Add button stay
    // disabled.
    if (Intercoms.isEmpty()) {
        chooser->addItem(tr("No Intercoms Found"));
        chooser->setCurrentIndex(0);
        return;
    }
    for (const DeviceLinkInfo &device : qAsConst(Intercoms)) {
        // Placeholders and devices already linked are not offered; the chooser and button are
        // enabled only once at least one device is added.
        if (device.IsPlaceholder() || IsLinkedToShownFlat(device, forNewFlat))
            continue;
        chooser->addItem(QString::number(device.DeviceID) + QStringLiteral(" -  ") + device.Description);
        chooser->setEnabled(true);
        ui->btnAddIntercomToFlat->setEnabled(true);
    }
}

void widget_apartments_settings::on_btnAddIntercomToFlat_clicked()
{
    // The limit is checked against the table's row count, which matches the stored linked count
    // for an existing flat and is the only record for a draft.
    if (ui->tableDevicesLinkedToAFlat->rowCount() >= ApartmentRow::MaxLinked) {
        ShowMessageBox(tr("Cannot add more than %1 devices").arg(ApartmentRow::MaxLinked), 2);
        return;
    }
    QComboBox *chooser = ui->cmbAvailableIntercomsToAddToAFlat;
    const int item = chooser->currentIndex();
    if (item < 0)
        return;
    // Taking the last offered item leaves nothing more to add.
    if (chooser->count() == 1)
        ui->btnAddIntercomToFlat->setEnabled(false);
    quint16 deviceId = 0;
    char description[32];
    // The device ID is parsed back from the item text built in FillChooser as "ID -  Description".
    GENLIB__GetDeviceIdAndDescriptionFromListText(&deviceId, description, chooser->itemText(item));
    chooser->removeItem(item);
    const DeviceLinkInfo *device = IntercomById(deviceId);
    if (!device)
        return;
    AppendLinkedRow(device->DeviceID, device->IpAddress, device->Description);
    // A draft changes only the table; its first device, added while number and name are still
    // empty, proposes both.
    if (Creating) {
        if (ui->txtNewFlatID->text().isEmpty() && ui->txtNewFlatName->text().isEmpty()
            && ui->tableDevicesLinkedToAFlat->rowCount() == 1)
            ProposeNumberAndName();
        return;
    }
    ApartmentRow::Linked linked;
    linked.deviceId = device->DeviceID;
    std::memcpy(linked.ip, device->IpAddress, 4);
    // An existing flat's row is written directly, and a cascade-enabled flat tells the panel its
    // new monitor count.
    ApartmentRow::AppendLinked(FlatRow(CurrentFlat), linked);
    if (IsCascadeChecked(CurrentFlat))
        Cascade->AddMonitor_ToThisFlat(uint8_t(LinkedCountOf(CurrentFlat)));
    emit FileChanged(DeviceTableFiles::Apartments);
}

void widget_apartments_settings::ProposeNumberAndName()
{
    // The first linked device supplies the proposal. For example, ID 105 described as "Lobby"
    // proposes number "105" and name "Lobby", unless some flat already uses either.
    const QString number = ui->tableDevicesLinkedToAFlat->item(0, LinkedId)->text();
    const QString name = ui->tableDevicesLinkedToAFlat->item(0, LinkedDescription)->text();
    bool used = false;
    for (int row = 0; row < ui->tableApartments->rowCount(); ++row) {
        if (ui->tableApartments->item(row, ColumnNumber)->text() == number
            || ui->tableApartments->item(row, ColumnName)->text() == name) {
            ShowMessageBox(tr("Apartment ID (or Name) already exist"), 1);
            used = true;
        }
    }
    if (used)
        return;
    ui->txtNewFlatID->setText(number);
    ui->txtNewFlatName->setText(name);
}

void widget_apartments_settings::OnTableDevicesLinkedToAFlatCellPressed(int row, int column)
{
    // Only presses on the Del column of an existing row do anything.
    if (column != LinkedDelete || row < 0 || row >= ui->tableDevicesLinkedToAFlat->rowCount())
        return;
    {
        const QSignalBlocker quiet(ui->tableDevicesLinkedToAFlat);
        ui->tableDevicesLinkedToAFlat->removeRow(row);
    }
    if (Creating) {
        FillChooser(true);
        return;
    }
    // The table rows follow the stored linked order, since FillLinkedTable builds them in that
    // order, so the table index removes the same device from the row.
    ApartmentRow::RemoveLinked(FlatRow(CurrentFlat), row);
    if (IsCascadeChecked(CurrentFlat)) {
        // Removing one of two devices leaves 1, which is below 2, so cascade is unchecked and
        // cleared instead of the panel dropping a monitor.
        if (LinkedCountOf(CurrentFlat) < 2)
            UncheckCascadeCell(CurrentFlat);
        else
            Cascade->RemoveMonitor_FromThisFlat(uint8_t(row));
    }
    FillChooser(false);
    emit FileChanged(DeviceTableFiles::Apartments);
}

void widget_apartments_settings::OnButtonOrApt__SipCall_ParametersChanged(uint8_t callType, QString target,
                                                                         bool valid)
{
    // The refusal mark follows validity whether or not the page is creating.
    MarkSipTargetRefused(!valid);
    // A draft only keeps the call as pending; on_btnAddNewApartment_clicked writes it when the
    // flat is added.
    if (Creating) {
        PendingCallType = callType;
        PendingTarget = target;
        return;
    }
    if (quint32(CurrentFlat) >= Flats.used || !SipRowExists(quint32(CurrentFlat)))
        return;
    // When PutBack returns false, the call type and target from the SIP panel are written into the
    // flat's SIP row; FileChanged is emitted in both cases.
    if (!ShownCall.PutBack(callType, target, valid, SipRows.Row(quint32(CurrentFlat))))
        WriteSipRow(quint32(CurrentFlat), callType, target);
    emit FileChanged(DeviceTableFiles::SipAddressBook);
}

void widget_apartments_settings::WriteSipRow(quint32 row, uint8_t callType, const QString &target)
{
    // Any type other than SIP ID or direct IP, including 0, clears the row.
    if (callType == GENLIB_SIP_CALL_TYPE_SIP_ID)
        GENLIB__Set_TableSipAddressBookElement__SipID(SipRows.rows, target, row);
    else if (callType == GENLIB_SIP_CALL_TYPE_DIRECT_IP_AND_PORT)
        GENLIB__Set_TableSipAddressBookElement__DirectIpAndPort(SipRows.rows, target, row);
    else
        GENLIB__Clear_TableSipAddressBookElement(SipRows.rows, row);
}

void widget_apartments_settings::SipAddressBook__SetEditingEnabled(bool enabled)
{
    // Does nothing when the mode is unchanged or no files are loaded.
    if (enabled == SipEditing || !Files)
        return;
    SipEditing = enabled;
    // A draft's pending call is dropped when the editing mode changes.
    if (Creating) {
        PendingCallType = 0;
        PendingTarget.clear();
        ShowComposedSipTarget();
    } else if (Flats.used > 0) {
        ShowSipTarget(CurrentFlat);
    } else {
        ShowSipCall(SipEditing, 0, 0, QString());
    }
}

void widget_apartments_settings::OnMemorySection__CascadeParametersChanged(bool, bool)
{
    // Both flags are ignored; any change in the cascade panel marks the cascade file as changed.
    emit FileChanged(DeviceTableFiles::CascadeSettings);
}

void widget_apartments_settings::OnTableApartmentsCellPressed(int row, int column)
{
    if (!Flats.IsUsedRow(row))
        return;
    // The X column deletes the flat; any other column selects it.
    if (column == ColumnDelete)
        DeleteFlat(row);
    else
        SelectFlat(row);
}

void widget_apartments_settings::DeleteFlat(int row)
{
    if (!ShowMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                tr("Are you sure you want to delete apartment ")
                                    + ui->tableApartments->item(row, ColumnNumber)->text(),
                                1)) {
        // Answering No puts back the highlight that the press moved.
        HighlightShownFlat();
        return;
    }
    {
        const QSignalBlocker quiet(ui->tableApartments);
        ui->tableApartments->removeRow(row);
    }
    // The flat and its SIP row are removed by the same index, and the cascade panel drops its
    // record before KeepCascadeInStep recounts.
    Flats.RemoveUsed(quint32(row));
    SipRows.RemoveUsed(quint32(row));
    if (CascadeEnabled && quint32(row) < Cascade->RecordCount())
        Cascade->RemoveFlat(quint32(row));
    KeepCascadeInStep();
    // The next flat shown is the table's current row after the removal, or none if that row is not
    // a used flat.
    const int current = ui->tableApartments->currentRow();
    if (Flats.IsUsedRow(current))
        SelectFlat(current);
    else
        ShowNoFlat();
    emit FileChanged(DeviceTableFiles::Apartments);
    emit FileChanged(DeviceTableFiles::SipAddressBook);
}

// The press of a flat's X highlighted its row: back to the flat the page shows, none while composing.
void widget_apartments_settings::HighlightShownFlat()
{
    if (!Creating && Flats.IsUsedRow(CurrentFlat))
        PressedRowHold::Highlight(ui->tableApartments, CurrentFlat);
    else
        ui->tableApartments->clearSelection();
}

void widget_apartments_settings::ShowNoFlat()
{
    ui->cmbAvailableIntercomsToAddToAFlat->setEnabled(false);
    ui->btnAddIntercomToFlat->setEnabled(false);
    {
        const QSignalBlocker quiet(ui->tableDevicesLinkedToAFlat);
        ui->tableDevicesLinkedToAFlat->setRowCount(0);
    }
    ui->lblIntercomsCalledBy->clear();
    emit CascadeIsEnabled_OnCurrentSelectedFlat(false);
    // The SIP panel stays in its editing mode but is bound to no flat.
    ShowSipCall(SipEditing, -1, 0, QString());
}

void widget_apartments_settings::OnTableApartmentsCellChanged(int row, int column)
{
    if (!Flats.IsUsedRow(row))
        return;
    // Blocked so that the handlers' own setText and setCheckState calls do not raise cellChanged
    // again.
    const QSignalBlocker quiet(ui->tableApartments);
    switch (column) {
    case ColumnNumber:
        ChangeNumberCell(row);
        break;
    case ColumnName:
        ChangeNameCell(row);
        break;
    case ColumnEnabled:
        // The enabled byte stores 1 for checked and 0 for unchecked.
        FlatRow(row)[ApartmentRow::EnabledOffset] = IsCheckedCell(row, ColumnEnabled) ? 1 : 0;
        emit FileChanged(DeviceTableFiles::Apartments);
        SelectFlat(row);
        break;
    case ColumnCascade:
        ChangeCascadeCell(row);
        break;
    default:
        break;
    }
}

bool widget_apartments_settings::IsCheckedCell(int row, int column) const
{
    const QTableWidgetItem *item = ui->tableApartments->item(row, column);
    // A missing item counts as unchecked.
    return item && item->checkState() == Qt::Checked;
}

void widget_apartments_settings::ChangeNumberCell(int row)
{
    QTableWidgetItem *item = ui->tableApartments->item(row, ColumnNumber);
    const QString number = item->text().toUpper();
    QString message;
    // A nonzero result refuses the text and puts back the stored number. On success the
    // upper-cased text is stored and shown, for example "1a" becomes "1A".
    if (GENLIB__IsApartmentNumberValid(number, LeadingZeroAllowed, message, Flats.rows, Flats.capacity) != 0) {
        RefuseCellText(item, ApartmentRow::Number(FlatRow(row)), message);
        return;
    }
    ApartmentRow::SetNumber(FlatRow(row), number.toLatin1());
    item->setText(number);
    emit FileChanged(DeviceTableFiles::Apartments);
}

void widget_apartments_settings::ChangeNameCell(int row)
{
    QTableWidgetItem *item = ui->tableApartments->item(row, ColumnName);
    QString message;
    if (GENLIB__IsApartmentNameValid(item->text(), message, Flats.rows, Flats.capacity) != 0) {
        RefuseCellText(item, ApartmentRow::Name(FlatRow(row)), message);
        return;
    }
    // The name is stored converted to the code page, while the cell keeps the text as typed.
    ApartmentRow::SetName(FlatRow(row), GENLIB__TextToCodePage(item->text()));
    emit FileChanged(DeviceTableFiles::Apartments);
}

// The cell shows again what the flat holds, quietly: the refused text writes nothing.
void widget_apartments_settings::RefuseCellText(QTableWidgetItem *item, const QString &stored, const QString &message)
{
    Refuse(message, [this, item, stored] {
        const QSignalBlocker quiet(ui->tableApartments);
        item->setText(stored);
    });
}

void widget_apartments_settings::ChangeCascadeCell(int row)
{
    const bool checked = IsCascadeChecked(row);
    // Without a cascade record, checking the box is refused and unchecked again, and unchecking
    // writes nothing. That second pass through here finds the box unchecked, so it refuses nothing
    // more.
    if (!CascadeEnabled || quint32(row) >= CascadeRows.used) {
        if (checked)
            Refuse(CascadeEnabled ? tr("The file \"%1\" has no cascade record for this apartment.")
                                        .arg(DeviceTableFiles::CascadeSettings)
                                  : tr("The device current firmware version does not support this feature, "
                                       "please update to the latest firmware"),
                   [this, row] { UncheckCascadeCell(row); });
    } else if (checked) {
        // Checking starts a record with the flat's current linked count as monitors and a ringing
        // time of 20.
        GENLIB__CascadeFlat_Init(CascadeRows.rows, quint32(row), uint8_t(LinkedCountOf(row)), CascadeRingingTime);
    } else {
        GENLIB__CascadeFlat_Clear(CascadeRows.rows, quint32(row));
    }
    // SelectFlat then updates the cascade panel and the cascade signal for this row.
    SelectFlat(row);
}

void widget_apartments_settings::UncheckCascadeCell(int row)
{
    // Blocked so that the uncheck does not also run ChangeCascadeCell through cellChanged; it is
    // called once, directly.
    const QSignalBlocker quiet(ui->tableApartments);
    ui->tableApartments->item(row, ColumnCascade)->setCheckState(Qt::Unchecked);
    ChangeCascadeCell(row);
}

void widget_apartments_settings::on_btnCreateNewApartment_clicked()
{
    // Creating is set first so that ShowComposedSipTarget and ShowSipCall treat the SIP panel as
    // the draft's and take no stored row.
    Creating = true;
    SetCreateMode(true);
    {
        const QSignalBlocker quiet(ui->tableDevicesLinkedToAFlat);
        ui->tableDevicesLinkedToAFlat->setRowCount(0);
    }
    FillChooser(true);
    ui->tableApartments->clearSelection();
    ShowCallIntercomsLabel();
    PendingCallType = 0;
    PendingTarget.clear();
    ShowComposedSipTarget();
    if (CascadeEnabled)
        emit CascadeIsEnabled_OnCurrentSelectedFlat(false);
}

void widget_apartments_settings::on_txtNewFlatID_textChanged(const QString &text)
{
    // For example, "12ab34z" is cut to "12ab34" and upper-cased to "12AB34", and then only hex
    // digits are kept.
    QString number = text.left(NumberMaxChars).toUpper();
    GENLIB__KeepOnlyHexDigits(number);
    // Blocked so that writing back the filtered text does not run this handler again.
    const QSignalBlocker quiet(ui->txtNewFlatID);
    ui->txtNewFlatID->setText(number);
    ui->lblNewFlatWarnings->show();
    QString message;
    const quint8 result = GENLIB__IsApartmentNumberValid(number, LeadingZeroAllowed, message, Flats.rows, Flats.capacity);
    // A result of 3 shows no message, and only a result of 0 lets the Add button enable.
    ui->lblNewFlatWarnings->setText(result == 3 ? QString() : message);
    NewFlatNumberTaken = result == 0;
    EnableAddButton();
}

// A new flat is added once its number is taken, and never with a SIP target the page refuses.
void widget_apartments_settings::EnableAddButton()
{
    ui->btnAddNewApartment->setEnabled(NewFlatNumberTaken && !SipTargetRefused);
}

void widget_apartments_settings::on_btnAddNewApartment_clicked()
{
    const QString name = ui->txtNewFlatName->text();
    QString message;
    // Checks run in this order: name, free space, then at least one intercom unless the draft has
    // a SIP target to store.
    if (GENLIB__IsApartmentNameValid(name, message, Flats.rows, Flats.capacity) != 0) {
        ShowMessageBox(message, 2);
        return;
    }
    if (Flats.IsFull()) {
        ShowMessageBox(tr("NO MORE SPACE FOR NEW APARTMENTS!"), 2);
        return;
    }
    const quint32 flat = Flats.used;
    const bool sipTarget = SipEditing && PendingCallType != 0 && SipRowExists(flat);
    QTableWidget *linked = ui->tableDevicesLinkedToAFlat;
    if (linked->rowCount() == 0 && !sipTarget) {
        ShowMessageBox(tr("Please add at least one intercom"), 2);
        return;
    }
    unsigned char *row = Flats.Row(flat);
    // The new row is zeroed, then filled from the form, with linked IDs and addresses parsed back
    // from the linked table's text.
    std::memset(row, 0, ApartmentRow::Size);
    ApartmentRow::SetName(row, GENLIB__TextToCodePage(name));
    ApartmentRow::SetNumber(row, ui->txtNewFlatID->text().toLatin1());
    row[ApartmentRow::EnabledOffset] = ui->chkNewFlatEnable->isChecked() ? 1 : 0;
    for (int index = 0; index < linked->rowCount(); ++index) {
        ApartmentRow::Linked device;
        device.deviceId = quint16(linked->item(index, LinkedId)->text().toUShort());
        GENLIB__IpAddressStringToBytes(linked->item(index, LinkedAddress)->text(), device.ip);
        ApartmentRow::AppendLinked(row, device);
    }
    if (SipRowExists(flat)) {
        // The SIP row is zeroed even with editing off, and the pending call is written only while
        // editing.
        std::memset(SipRows.Row(flat), 0, GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE);
        if (SipEditing)
            WriteSipRow(flat, PendingCallType, PendingTarget);
    }
    // used grows before KeepCascadeInStep so that the SIP and cascade counts include the new flat,
    // whose C box starts unchecked.
    ++Flats.used;
    KeepCascadeInStep();
    AppendApartmentRow(ui->txtNewFlatID->text(), name, row[ApartmentRow::EnabledOffset] != 0, false);
    ui->tableApartments->scrollToBottom();
    SelectFlat(int(flat));
    emit FileChanged(DeviceTableFiles::Apartments);
    emit FileChanged(DeviceTableFiles::SipAddressBook);
}

void widget_apartments_settings::EmptyAllFlats()
{
    Flats.EmptyAll();
    SipRows.EmptyAll();
    CascadeRows.EmptyAll();
    // The SIP and cascade counts are recounted from Flats.used after the buffers are emptied.
    SyncRowCounts();
}

void widget_apartments_settings::on_btnEmptyApartmentsTable_clicked()
{
    if (!ShowMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                tr("Are you sure you want to delete the Apartments Table?"), 2))
        return;
    EmptyAllFlats();
    emit FileChanged(DeviceTableFiles::Apartments);
    {
        const QSignalBlocker quiet(ui->tableApartments);
        ui->tableApartments->setRowCount(0);
    }
    if (CascadeEnabled) {
        // The cascade panel reloads with no flats and no monitors, and the page then opens the
        // new-flat form.
        ReloadCascadePanel(0);
        emit CascadeIsEnabled_OnCurrentSelectedFlat(false);
    }
    on_btnCreateNewApartment_clicked();
}

void widget_apartments_settings::on_btnAutofillApartmentsTable_clicked()
{
    // Checked before the confirmation, so a site without intercoms loses nothing.
    if (Intercoms.isEmpty()) {
        ShowMessageBox(tr("No intercoms found on this site, cannot do autofill"), 2);
        return;
    }
    if (!ShowMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                tr("The Apartments Table will be deleted, are you sure you want to continue?"), 2))
        return;
    // Autofill adds rows but does not write SIP rows; SyncRowCounts then sets the SIP and cascade
    // counts from the new flat count.
    EmptyAllFlats();
    const int leftOut = AutofillFlats();
    SyncRowCounts();
    if (CascadeEnabled) {
        ReloadCascadePanel(0);
        emit CascadeIsEnabled_OnCurrentSelectedFlat(false);
    }
    emit FileChanged(DeviceTableFiles::Apartments);
    FillApartmentsTable();
    if (Flats.used > 0) {
        SelectFlat(0);
    } else {
        on_btnCreateNewApartment_clicked();
    }
    if (leftOut > 0)
        ShowMessageBox(tr("The Apartments Table is full: %1 intercoms were left out.").arg(leftOut), 2);
}

int widget_apartments_settings::AutofillFlats()
{
    int leftOut = 0;
    // Each non-placeholder intercom becomes one enabled flat, numbered by its device ID in decimal
    // (ID 105 gives "105"), named by its description and linked to that device alone. Intercoms
    // found once the table is full are only counted.
    for (const DeviceLinkInfo &device : qAsConst(Intercoms)) {
        if (device.IsPlaceholder())
            continue;
        if (Flats.IsFull()) {
            ++leftOut;
            continue;
        }
        unsigned char *row = Flats.Row(Flats.used);
        row[ApartmentRow::EnabledOffset] = 1;
        ApartmentRow::SetNumber(row, QByteArray::number(device.DeviceID));
        ApartmentRow::SetName(row, GENLIB__TextToCodePage(device.Description));
        ApartmentRow::Linked linked;
        linked.deviceId = device.DeviceID;
        std::memcpy(linked.ip, device.IpAddress, 4);
        ApartmentRow::AppendLinked(row, linked);
        ++Flats.used;
    }
    return leftOut;
}
