/*
 * Edits the section's two address books: door panels, in 8-byte entries (little-endian device ID,
 * then a 4-byte IP), and outputs, in 10-byte entries (little-endian 4-byte output number, IP,
 * little-endian device ID). SetWidgetParameters collects candidate devices from the registry,
 * appends the module itself as the last output candidate, and fills the combos and tables from the
 * edited section. Each add or delete writes through the section's setters, refreshes the dependent
 * lists and calls CheckChangedParameters, which compares every slot with the image as read.
 * UpdateOutputsList and UpdateOwnDeviceInfo patch the last candidate later, so it must stay the
 * module's own entry.
 */
#include "widget_lurvane_settings.h"
#include "ui_widget_lurvane_settings.h"

#include "DeviceListText.h"
#include "QueltDevices.h"
#include "eeprom__section_output_settings.h"
#include "Eeprom_IO_Module_Bilo.h"

#include <QHeaderView>
#include <QPushButton>
#include <algorithm>

namespace {

// Offsets within each book are index times these sizes: door panel 3 starts at byte 24, output 2
// at byte 20.
constexpr uint32_t DoorPanelEntrySize = 8;
constexpr uint32_t OutputEntrySize = 10;
constexpr int OwnOutputCount = 2;

// Shifts in from the highest byte down, so bytes {0x34, 0x12} with width 2 give 0x1234.
uint32_t ReadLittleEndian(const unsigned char *bytes, int width)
{
    uint32_t value = 0;
    for (int byte = width - 1; byte >= 0; --byte)
        value = (value << 8) | bytes[byte];
    return value;
}

// Lowest byte first, the inverse of ReadLittleEndian: 0x1234 with width 2 gives {0x34, 0x12}.
void WriteLittleEndian(unsigned char *bytes, uint32_t value, int width)
{
    for (int byte = 0; byte < width; ++byte)
        bytes[byte] = uint8_t(value >> (8 * byte));
}

// The text goes in as an item, and both controls are disabled so the placeholder can never be
// added as a device or output.
void ShowPlaceholder(QComboBox *combo, QPushButton *add, const QString &text)
{
    combo->addItem(text);
    combo->setEnabled(false);
    add->setEnabled(false);
}

} // namespace

// Matches a device by ID and IP only; the output number plays no part.
bool widget_lurvane_settings::BookEntry::Is(const DeviceLinkInfo &device) const
{
    return deviceId == device.DeviceID && std::equal(ip, ip + 4, device.IpAddress);
}

// Unlike Is, equality also needs the same output number, which CheckChangedParameters relies on
// for output entries.
bool widget_lurvane_settings::BookEntry::operator==(const BookEntry &other) const
{
    return deviceId == other.deviceId && std::equal(ip, ip + 4, other.ip) && outputNumber == other.outputNumber;
}

widget_lurvane_settings::widget_lurvane_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_lurvane_settings)
{
    ui->setupUi(this);
    FinishForm();
    // Column 0 holds the entry's text, column 1 its Delete button, both at fixed widths.
    const QList<QPair<QTableWidget *, QString>> tables = {{ui->tableOutdoorPanelsAddressBook, tr("Door Panel")},
                                                          {ui->tableOutputsAddressBook, tr("Output")}};
    for (const auto &table : tables) {
        table.first->setColumnCount(2);
        table.first->setHorizontalHeaderLabels({table.second, QString()});
        table.first->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table.first->setColumnWidth(0, 260);
        table.first->setColumnWidth(1, 70);
    }
    // A change of the chosen device refills the list of its outputs that can still be added.
    AddEditConnection(ui->cmbOutputs_ChooseDevice, SIGNAL(currentIndexChanged(int)),
                      SLOT(OnComboBox_Outputs_ChooseDevice_CurrentIndexChanged()));
}

widget_lurvane_settings::~widget_lurvane_settings()
{
    delete ui;
}

QString widget_lurvane_settings::DoorPanelBookFullText()
{
    return tr("Address Book is full, cannot add other door stations");
}

QString widget_lurvane_settings::OutputsBookFullText()
{
    return tr("Services List is full, cannot add other outputs");
}

void widget_lurvane_settings::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                  uint32_t imageSize, uint32_t sectionBase, bool offlineMode,
                                                  QueltDevices *registry)
{
    // The module's own ID, IP, description and output names come from the edited image, so
    // unapplied edits elsewhere are reflected.
    const eeprom__base base(editedImage, imageSize);
    DeviceLinkInfo own;
    own.DeviceID = base.Get_BaseSettings__DeviceID();
    base.Get_BaseSettings__IpAddress(own.IpAddress);
    own.Description = base.Get_BaseSettings__Description();
    own.NumberOfOutputs = OwnOutputCount;
    own.OutputName[0] = eeprom__section_output_settings(editedImage, imageSize, Eeprom_IO_Module_Bilo::BASE_OUTPUT1)
                            .Get_OutputSettings__Name();
    own.OutputName[1] = eeprom__section_output_settings(editedImage, imageSize, Eeprom_IO_Module_Bilo::BASE_OUTPUT2)
                            .Get_OutputSettings__Name();

    // Must come before any fill step, since each of them reads views.Edited().
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    devices = registry;
    DoorPanelCandidates.clear();
    OutputCandidates.clear();
    // Without a registry there are no door panel candidates and the module itself is the only
    // output candidate.
    if (devices) {
        DoorPanelCandidates = devices->GetListOfDoorPanelRelays(own.DeviceID, own.IpAddress, offlineMode);
        OutputCandidates = devices->GetListOfDoorPanelAndIoModuleOutputs(own.DeviceID, own.IpAddress, offlineMode);
    }
    // Appended last on purpose; UpdateOutputsList and UpdateOwnDeviceInfo find the module's own
    // entry as OutputCandidates.last().
    OutputCandidates.append(own);

    const LoadScope load(this);
    // Order matters: EnableDoorPanelSelector reads the combo's count, and
    // FillOutputsOfChosenDevice reads the device combo's current index, so each combo is filled
    // before.
    FillAvailableDoorPanelsCombo();
    EnableDoorPanelSelector();
    FillDoorPanelsAddressBookTable();
    FillOutputsDeviceCombo();
    FillOutputsOfChosenDevice();
    FillOutputsAddressBookTable();
}

widget_lurvane_settings::BookEntry widget_lurvane_settings::DoorPanelEntry(const Section *section, uint16_t index)
{
    const unsigned char *bytes = section->Get_LurvaneSettings__OutdoorPanels_AddressBook() + index * DoorPanelEntrySize;
    BookEntry entry;
    entry.deviceId = uint16_t(ReadLittleEndian(bytes, 2));
    std::copy(bytes + 2, bytes + 6, entry.ip);
    return entry;
}

widget_lurvane_settings::BookEntry widget_lurvane_settings::OutputEntry(const Section *section, uint16_t index)
{
    const unsigned char *bytes = section->Get_LurvaneSettings__Outputs_AddressBook() + index * OutputEntrySize;
    BookEntry entry;
    entry.outputNumber = ReadLittleEndian(bytes, 4);
    std::copy(bytes + 4, bytes + 8, entry.ip);
    entry.deviceId = uint16_t(ReadLittleEndian(bytes + 8, 2));
    return entry;
}

void widget_lurvane_settings::RewriteOutputEntry(uint16_t index, const BookEntry &entry)
{
    unsigned char *bytes = views.Edited()->Get_LurvaneSettings__Outputs_AddressBook() + index * OutputEntrySize;
    WriteLittleEndian(bytes, entry.outputNumber, 4);
    std::copy(entry.ip, entry.ip + 4, bytes + 4);
    WriteLittleEndian(bytes + 8, entry.deviceId, 2);
}

void widget_lurvane_settings::FillAvailableDoorPanelsCombo()
{
    ui->cmbOutdoorPanelsAvailableToAdd->clear();
    // Entries from 0 up to the first free index are the ones in use.
    const uint16_t used = views.Edited()->Get_LurvaneSettings__OutdoorPanels_AddressBook_FirstFreeIdx();
    // A candidate is offered only when no used entry has its ID and IP.
    for (const DeviceLinkInfo &candidate : qAsConst(DoorPanelCandidates)) {
        bool inBook = false;
        for (uint16_t index = 0; index < used && !inBook; ++index)
            inBook = DoorPanelEntry(views.Edited(), index).Is(candidate);
        if (!inBook)
            ui->cmbOutdoorPanelsAvailableToAdd->addItem(DeviceListText::Device(candidate.DeviceID, candidate.Description));
    }
}

void widget_lurvane_settings::EnableDoorPanelSelector()
{
    // Otherwise the placeholder tells apart no candidates at all from every candidate already
    // being in the book.
    if (ui->cmbOutdoorPanelsAvailableToAdd->count() > 0) {
        ui->cmbOutdoorPanelsAvailableToAdd->setEnabled(true);
        ui->btnAddOutdoorPanelToAddressBook->setEnabled(true);
        return;
    }
    ShowPlaceholder(ui->cmbOutdoorPanelsAvailableToAdd, ui->btnAddOutdoorPanelToAddressBook,
                    DoorPanelCandidates.isEmpty() ? tr("No door stations available") : tr("All door stations already added"));
}

void widget_lurvane_settings::AddRow(QTableWidget *table, const QString &text,
                                     void (widget_lurvane_settings::*onDelete)(QWidget *))
{
    // The lambda captures the button, not the row, because deleting earlier rows shifts the later
    // ones; RowOfButton finds the current row at click time.
    const int row = table->rowCount();
    table->insertRow(row);
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    table->setItem(row, 0, item);
    auto *button = new QPushButton(tr("Delete"));
    table->setCellWidget(row, 1, button);
    connect(button, &QPushButton::clicked, this, [this, button, onDelete] { (this->*onDelete)(button); });
}

// Linear search of column 1; returns -1 when the button is in no row.
int widget_lurvane_settings::RowOfButton(const QTableWidget *table, const QWidget *button)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->cellWidget(row, 1) == button)
            return row;
    return -1;
}

void widget_lurvane_settings::FillDoorPanelsAddressBookTable()
{
    QTableWidget *table = ui->tableOutdoorPanelsAddressBook;
    table->clearContents();
    table->setRowCount(0);
    const uint16_t used = views.Edited()->Get_LurvaneSettings__OutdoorPanels_AddressBook_FirstFreeIdx();
    for (uint16_t index = 0; index < used; ++index) {
        const BookEntry entry = DoorPanelEntry(views.Edited(), index);
        // A known candidate gives its listed name; an entry matching none is shown as not found
        // with its stored ID and IP.
        const auto candidate = std::find_if(DoorPanelCandidates.cbegin(), DoorPanelCandidates.cend(),
                                            [&](const DeviceLinkInfo &device) { return entry.Is(device); });
        const QString text = candidate != DoorPanelCandidates.cend()
                                 ? DeviceListText::Device(candidate->DeviceID, candidate->Description)
                                 : DeviceListText::NotFoundDevice(entry.deviceId, entry.ip);
        AddRow(table, text, &widget_lurvane_settings::OnBtnDeleteOutdoorPanelFromAddressBookClicked);
    }
}

void widget_lurvane_settings::FillOutputsDeviceCombo()
{
    ui->cmbOutputs_ChooseDevice->clear();
    for (const DeviceLinkInfo &candidate : qAsConst(OutputCandidates))
        ui->cmbOutputs_ChooseDevice->addItem(DeviceListText::Device(candidate.DeviceID, candidate.Description));
}

void widget_lurvane_settings::FillOutputsOfChosenDevice()
{
    QComboBox *outputs = ui->cmbOutputs_ChooseDeviceSpecificOutput;
    outputs->clear();
    const int chosen = ui->cmbOutputs_ChooseDevice->currentIndex();
    // Guards the -1 index of an empty device combo.
    if (chosen >= 0 && chosen < OutputCandidates.size()) {
        const DeviceLinkInfo &candidate = OutputCandidates.at(chosen);
        const uint16_t used = views.Edited()->Get_LurvaneSettings__Outputs_AddressBook_FirstFreeIdx();
        // Outputs are numbered from 1 and named from OutputName[number - 1]; only those not yet in
        // the book for this device's ID and IP are offered.
        for (int number = 1; number <= candidate.NumberOfOutputs; ++number) {
            bool inBook = false;
            for (uint16_t index = 0; index < used && !inBook; ++index) {
                const BookEntry entry = OutputEntry(views.Edited(), index);
                inBook = entry.Is(candidate) && entry.outputNumber == uint32_t(number);
            }
            if (!inBook)
                outputs->addItem(DeviceListText::Output(uint32_t(number), candidate.OutputName[number - 1]));
        }
    }
    // With no device chosen the list stays empty and gets the same "All outputs already added"
    // placeholder.
    if (outputs->count() > 0) {
        outputs->setEnabled(true);
        ui->btnAddOutputToAddressBook->setEnabled(true);
    } else {
        ShowPlaceholder(outputs, ui->btnAddOutputToAddressBook, tr("All outputs already added"));
    }
}

void widget_lurvane_settings::FillOutputsAddressBookTable()
{
    QTableWidget *table = ui->tableOutputsAddressBook;
    table->clearContents();
    table->setRowCount(0);
    const uint16_t used = views.Edited()->Get_LurvaneSettings__Outputs_AddressBook_FirstFreeIdx();
    for (uint16_t index = 0; index < used; ++index) {
        const BookEntry entry = OutputEntry(views.Edited(), index);
        const auto candidate = std::find_if(OutputCandidates.cbegin(), OutputCandidates.cend(), [&](const DeviceLinkInfo &device) {
            // The number must be within the device's output count so that OutputName[outputNumber
            // - 1] is in range; otherwise the entry falls to the not-found text.
            return entry.Is(device) && entry.outputNumber >= 1 && int(entry.outputNumber) <= device.NumberOfOutputs;
        });
        const QString text = candidate != OutputCandidates.cend()
                                 ? candidate->OutputName[entry.outputNumber - 1]
                                 : DeviceListText::Device(entry.deviceId, DeviceListText::DottedAddress(entry.ip))
                                       + QStringLiteral("  ") + tr("Output ") + QString::number(entry.outputNumber)
                                       + DeviceListText::NotFound();
        AddRow(table, text, &widget_lurvane_settings::OnBtnDeleteOutputFromAddressBookClicked);
    }
}

void widget_lurvane_settings::on_btnAddOutdoorPanelToAddressBook_clicked()
{
    Section *section = views.Edited();
    // A full book refuses the add with a message and leaves the combo untouched.
    if (section->Get_LurvaneSettings__OutdoorPanels_AddressBook_FirstFreeIdx() >= Section::OUTDOOR_PANELS_CAPACITY) {
        ShowMessageBox(DoorPanelBookFullText(), 3);
        return;
    }
    QComboBox *selector = ui->cmbOutdoorPanelsAvailableToAdd;
    // The device ID is parsed back from the combo text and its IP fetched from the registry;
    // without a registry the IP stays zeroed.
    const uint16_t deviceId = DeviceListText::DeviceId(selector->currentText());
    unsigned char ip[4] = {};
    if (devices)
        devices->GetDeviceIpAddress(deviceId, ip);
    // The item leaves the combo directly, while the table is rebuilt from the section after the
    // write.
    selector->removeItem(selector->currentIndex());
    section->Set_LurvaneSettings__Put_ElementInOutdoorPanels_AddressBook(deviceId, ip);
    FillDoorPanelsAddressBookTable();
    CheckChangedParameters();
    if (selector->count() == 0)
        ShowPlaceholder(selector, ui->btnAddOutdoorPanelToAddressBook, tr("All door stations already added"));
}

void widget_lurvane_settings::on_btnAddOutputToAddressBook_clicked()
{
    Section *section = views.Edited();
    if (section->Get_LurvaneSettings__Outputs_AddressBook_FirstFreeIdx() >= Section::OUTPUTS_CAPACITY) {
        ShowMessageBox(OutputsBookFullText(), 3);
        return;
    }
    const int chosen = ui->cmbOutputs_ChooseDevice->currentIndex();
    QComboBox *outputs = ui->cmbOutputs_ChooseDeviceSpecificOutput;
    // Nothing to add when no device or no output is selected.
    if (chosen < 0 || chosen >= OutputCandidates.size() || outputs->currentIndex() < 0)
        return;
    // The chosen entry carries the device's current ID and address (the module's own ones as the
    // dialog last gave them).
    const DeviceLinkInfo &candidate = OutputCandidates.at(chosen);
    // The output number is parsed back from the combo text.
    const uint32_t number = DeviceListText::OutputNumber(outputs->currentText());
    outputs->removeItem(outputs->currentIndex());
    section->Set_LurvaneSettings__Put_ElementInOutputs_AddressBook(candidate.DeviceID, candidate.IpAddress, number);
    FillOutputsAddressBookTable();
    CheckChangedParameters();
    if (outputs->count() == 0)
        ShowPlaceholder(outputs, ui->btnAddOutputToAddressBook, tr("All outputs already added"));
}

void widget_lurvane_settings::OnComboBox_Outputs_ChooseDevice_CurrentIndexChanged()
{
    FillOutputsOfChosenDevice();
}

void widget_lurvane_settings::OnBtnDeleteOutdoorPanelFromAddressBookClicked(QWidget *button)
{
    // The table lists the book's entries in order from index 0, so the row doubles as the book
    // index passed to the remove setter.
    const int row = RowOfButton(ui->tableOutdoorPanelsAddressBook, button);
    if (row < 0)
        return;
    ui->tableOutdoorPanelsAddressBook->removeRow(row);
    views.Edited()->Set_LurvaneSettings__Remove_ElementFromOutdoorPanels_AddressBook(uint16_t(row));
    // The removed door panel becomes selectable again; the table itself already lost its row
    // above, so it is not rebuilt.
    FillAvailableDoorPanelsCombo();
    EnableDoorPanelSelector();
    CheckChangedParameters();
}

void widget_lurvane_settings::OnBtnDeleteOutputFromAddressBookClicked(QWidget *button)
{
    const int row = RowOfButton(ui->tableOutputsAddressBook, button);
    if (row < 0)
        return;
    ui->tableOutputsAddressBook->removeRow(row);
    views.Edited()->Set_LurvaneSettings__Remove_ElementFromOutputs_AddressBook(uint16_t(row));
    // Refills the chosen device's outputs so a removed output of that device can be added again.
    FillOutputsOfChosenDevice();
    CheckChangedParameters();
}

// Renames the module's own two outputs; the addable list is refilled only when the module is the
// chosen device, and the table is always rebuilt so book rows show the new names.
void widget_lurvane_settings::UpdateOutputsList(const QString &out1Name, const QString &out2Name)
{
    if (OutputCandidates.isEmpty())
        return;
    DeviceLinkInfo &own = OutputCandidates.last();
    own.OutputName[0] = out1Name;
    own.OutputName[1] = out2Name;
    if (ui->cmbOutputs_ChooseDevice->currentIndex() == OutputCandidates.size() - 1)
        FillOutputsOfChosenDevice();
    FillOutputsAddressBookTable();
}

// Output entries that pointed at the module's old ID and IP are rewritten to the new ones so they
// keep naming the module; the door panel book is not touched.
void widget_lurvane_settings::UpdateOwnDeviceInfo(uint16_t deviceId, const unsigned char *ip, const QString &description)
{
    if (OutputCandidates.isEmpty())
        return;
    DeviceLinkInfo &own = OutputCandidates.last();
    BookEntry old;
    old.deviceId = own.DeviceID;
    std::copy(own.IpAddress, own.IpAddress + 4, old.ip);
    own.DeviceID = deviceId;
    std::copy(ip, ip + 4, own.IpAddress);
    own.Description = description;
    // Keeps the refill's index changes from firing the device slot; FillOutputsOfChosenDevice is
    // called once explicitly instead.
    DisconnectEdits(ui->cmbOutputs_ChooseDevice);
    FillOutputsDeviceCombo();
    FillOutputsOfChosenDevice();
    ConnectEdits(ui->cmbOutputs_ChooseDevice);
    const uint16_t used = views.Edited()->Get_LurvaneSettings__Outputs_AddressBook_FirstFreeIdx();
    for (uint16_t index = 0; index < used; ++index) {
        BookEntry entry = OutputEntry(views.Edited(), index);
        // Matches on the old ID and IP for every output number.
        if (entry.deviceId == old.deviceId && std::equal(entry.ip, entry.ip + 4, old.ip)) {
            entry.deviceId = deviceId;
            std::copy(ip, ip + 4, entry.ip);
            RewriteOutputEntry(index, entry);
        }
    }
    FillOutputsAddressBookTable();
}

// Compares every slot up to each capacity, not only the used ones, so a removal that shifts
// entries or frees a slot counts as a change; stops at the first difference and reports valid as
// true in every case.
void widget_lurvane_settings::CheckChangedParameters()
{
    bool changed = false;
    for (uint16_t index = 0; index < Section::OUTDOOR_PANELS_CAPACITY && !changed; ++index)
        changed = !(DoorPanelEntry(views.Edited(), index) == DoorPanelEntry(views.AsRead(), index));
    for (uint16_t index = 0; index < Section::OUTPUTS_CAPACITY && !changed; ++index)
        changed = !(OutputEntry(views.Edited(), index) == OutputEntry(views.AsRead(), index));
    emit EepromSection__LurvaneParameters_Changed(changed, true);
}
