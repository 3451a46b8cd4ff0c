// The device table of the main window: refill after a discovery, row refreshes and typed edits.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "PanelMessageBox.h"
#include "QueltDevices.h"
#include "genlib_codepage.h"
#include "genlib_ipaddress.h"
#include "genlib_versions.h"

#include <QColor>
#include <QDebug>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalMapper>
#include <iterator>

// Programmatic writes to the table would otherwise reach OnTableQueltDevicesCellChanged as if the
// user had typed them. So every such write is wrapped between DisconnectTableEdits and
// ConnectTableEdits.
void MainWindow::ConnectTableEdits()
{
    connect(ui->tableQueltDevices, &QTableWidget::cellChanged, this, &MainWindow::OnTableQueltDevicesCellChanged);
}

void MainWindow::DisconnectTableEdits()
{
    disconnect(ui->tableQueltDevices, &QTableWidget::cellChanged, this, &MainWindow::OnTableQueltDevicesCellChanged);
}

void MainWindow::UpdateFormDeviceTableAfterDeviceDiscovery(int networkCardIndex)
{
    // The adapter is coloured green only when the discovery found at least one device.
    const QVector<QueltDevice> devices = pQueltDevices->GetDevicesSortedForTable();
    if (!devices.isEmpty()) {
        if (QListWidgetItem *card = ui->listNetworkAdapters->item(networkCardIndex))
            card->setBackground(Qt::green);
    }

    // Refilling the table sets items, which would fire cellChanged for every cell.
    DisconnectTableEdits();
    QTableWidget *table = ui->tableQueltDevices;
    table->setRowCount(0); // drops the buttons of an earlier refill
    table->setRowCount(devices.size());
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // This removes any items left in the new rows, so each row starts empty.
    table->clearContents();
    // The count is shown as 0 here; ListDevices writes the real one.
    ui->lblDetectedDevicesNumber->setText(QStringLiteral("0"));

    if (devices.isEmpty()) {
        OnViewMessageBox(QT_TR_NOOP("No devices detected, try changing the network settings in application preferences"),
                         1);
        ui->btnDiscoveryQueltDevices->setText(tr("Detect Quelt Devices"));
        // Clearing the flag makes the next click run a discovery again instead of a release.
        bDevicesListed = false;
    } else {
        ListDevices(devices);
    }

    StopDiscoveryBusyBar();
    // The taskbar bar is reset to 0 on a range of 0 to 2.
    ShowTaskbarProgress(0, 2, 0);
    ui->btnDiscoveryQueltDevices->setEnabled(true);
    ConnectTableEdits();
}

void MainWindow::ListDevices(const QVector<QueltDevice> &devices)
{
    const QList<QAction *> siteCommands = {ui->actionCopy_Setting, ui->actionCreateSystemBackup,
                                           ui->actionCreate_Site_Report_Pdf, ui->actionReplaceDevice,
                                           ui->actionUpdateOneOrMoreDevices};
    // Offline, the button clears the list rather than releasing devices, and changes can be
    // applied to all devices.
    if (!bOfflineModeEnabled) {
        ui->btnDiscoveryQueltDevices->setText(tr("Release Quelt Devices"));
    } else {
        ui->btnDiscoveryQueltDevices->setText(tr("Clean Devices List"));
        ui->btnOfflineModeApplyAllChanges->setEnabled(true);
    }
    // Site-wide commands are switched off offline. SetDeviceCommandsEnabled may switch some of
    // them again once initialised devices are listed.
    for (QAction *action : siteCommands)
        action->setEnabled(!bOfflineModeEnabled);
    ui->menuRestoreSystemBackup->setEnabled(!bOfflineModeEnabled);

    bDevicesListed = true;
    ui->lblDetectedDevicesNumber->setText(QString::number(devices.size()));
    // The checks stop at the first kind of duplicate found. The flag then drives the table's
    // editing and colouring.
    bDuplicatedDeviceParameters = pQueltDevices->CheckIfThereAreDuplicatedDeviceIDs()
                                  || pQueltDevices->CheckIfThereAreDuplicatedDeviceIPs()
                                  || pQueltDevices->CheckIfThereAreDuplicatedDeviceDescriptions();
    ui->lblNewFwAvailable->hide();

    // The old-firmware check runs once, and every row's editing and button use its result.
    const bool oldFirmware = pQueltDevices->CheckIfThereAreDevicesWithOldFirmware();
    bool initialisedListed = false;
    for (int row = 0; row < devices.size(); ++row) {
        const QueltDevice &device = devices.at(row);
        // A not-initialised device gets a red, read-only row without a settings button, and does
        // not count as listed for the commands below.
        if (device.DeviceID == QueltDevices::NOT_INITIALISED_ID) {
            AddNotInitialisedRow(device, row);
            continue;
        }
        initialisedListed = true;
        const unsigned char *version = device.FirmwareVersion;
        // The version bytes are passed in reverse of their storage order, as in
        // OnViewDevicePropertiesWindow.
        AddDeviceToTable(device, row, GENLIB__GetFirmwareVersionStatus(version[2], version[1], version[0], device.ModelID),
                         oldFirmware);
    }
    // Device commands become available only when at least one initialised device is listed.
    if (initialisedListed) {
        ui->btnShowDeviceGlobalParameterForm->setEnabled(!bOfflineModeEnabled);
        SetDeviceCommandsEnabled(oldFirmware);
    }

    // The cloud commands and global parameters need all devices initialised, no old firmware and
    // no duplicates.
    const bool cloudUsable = !pQueltDevices->CheckIfThereAreDevicesNotYetInitialized() && !oldFirmware
                             && !bDuplicatedDeviceParameters;
    for (QAction *action : {ui->actionLoginLogout_Quelt_Cloud, ui->actionLink_Devices_To_Quelt_Cloud,
                            ui->actionUnlink_Devices_From_Quelt_Cloud, ui->actionEdit_Devices_Global_Parameters})
        action->setEnabled(cloudUsable);

    // Only one warning is shown, and duplicates take precedence over old firmware.
    if (bDuplicatedDeviceParameters)
        OnViewMessageBox(QT_TR_NOOP("There are two or more devices with the same ID and/or IP and/or Description, "
                                    "please change these values, release the devices and repeat the discovery "
                                    "procedure"),
                         2);
    else if (oldFirmware)
        OnViewMessageBox(QT_TR_NOOP("One or more devices have old firmware, please update the firmware before "
                                    "continuing"),
                         2);
}

void MainWindow::SetDeviceCommandsEnabled(bool oldFirmware)
{
    // Factory reset of all devices is enabled whenever initialised devices are listed, whatever
    // their state.
    ui->actionReset_Devices->setEnabled(true);
    // Commands that use the settings of every device need no duplicates and no old firmware.
    const bool consistent = !bDuplicatedDeviceParameters && !oldFirmware;
    for (QAction *action : {ui->actionCopy_Setting, ui->actionCreateSystemBackup, ui->actionCreate_Site_Report_Pdf,
                            ui->actionReplaceDevice, ui->actionReset_One_Or_More_Device_To_Factory_Settings})
        action->setEnabled(consistent);
    // Updates and restores are what brings old firmware up to date.
    ui->actionUpdateOneOrMoreDevices->setEnabled(!bDuplicatedDeviceParameters);
    ui->menuRestoreSystemBackup->setEnabled(!bDuplicatedDeviceParameters);
}

QTableWidgetItem *MainWindow::CentredItem(const QString &text)
{
    // The item has no owner until setItem gives it to the table.
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

void MainWindow::AddNotInitialisedRow(const QueltDevice &device, int row)
{
    // The texts fill columns 0 to 5 in the same order that AddDeviceToTable uses.
    const QStringList texts = {QStringLiteral("-"),
                               QStringLiteral("0.0.0.0"),
                               device.MacAddress_Str,
                               tr("DEVICE NOT YET INITIALIZED"),
                               DeviceTypeText(device.TypeOfDevice),
                               device.FirmwareVersion_Str};
    for (int column = 0; column < texts.size(); ++column) {
        QTableWidgetItem *item = CentredItem(texts.at(column));
        item->setBackground(Qt::red);
        // With only ItemIsEnabled, the cells can be neither selected nor edited.
        item->setFlags(Qt::ItemIsEnabled);
        ui->tableQueltDevices->setItem(row, column, item);
    }
    // The settings column gets an empty red item in place of a button.
    auto *settings = new QTableWidgetItem();
    settings->setBackground(Qt::red);
    settings->setFlags(Qt::ItemIsEnabled);
    ui->tableQueltDevices->setItem(row, COLUMN_SETTINGS, settings);
}

void MainWindow::AddDeviceToTable(const QueltDevice &device, int row, uint8_t firmwareStatus, bool oldFirmwareListed)
{
    const QString &mac = device.MacAddress_Str;
    const QString description = pQueltDevices->GetDeviceParameter_DeviceDescription_Str(mac);
    const QString modelName = pQueltDevices->GetDeviceParameter_ModelName(mac);
    const bool idUsedTwice = pQueltDevices->CheckIfDeviceID_IsDuplicated(device.DeviceID);
    const bool ipUsedTwice = pQueltDevices->CheckIfDeviceIP_IsDuplicated(device.IpAddress_Str);
    const bool descriptionUsedTwice = pQueltDevices->CheckIfDeviceDescription_IsDuplicated(description);
    // A cell is editable when its own value is duplicated, so that it can be corrected, or when
    // the whole list is consistent. Example: if two rows share ID 12, those two ID cells are
    // editable and red, while the other rows' ID cells stay read-only.
    const bool systemConsistent = !bDuplicatedDeviceParameters && !oldFirmwareListed;

    const Qt::ItemFlags readOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const Qt::ItemFlags editable = readOnly | Qt::ItemIsEditable;
    struct Cell
    {
        QString text;
        bool editable;
        bool usedTwice;
    };
    const Cell cells[] = {{QString::number(device.DeviceID), idUsedTwice || systemConsistent, idUsedTwice},
                          {device.IpAddress_Str, ipUsedTwice || systemConsistent, ipUsedTwice},
                          {mac, false, false},
                          {description, descriptionUsedTwice || systemConsistent, descriptionUsedTwice},
                          {TypeText(device, modelName), false, false},
                          {device.FirmwareVersion_Str, false, false}};
    const QColor typeColour = TypeColour(device.TypeOfDevice);
    for (int column = 0; column < int(std::size(cells)); ++column) {
        QTableWidgetItem *item = CentredItem(cells[column].text);
        item->setFlags(cells[column].editable ? editable : readOnly);
        // While duplicates exist, only the duplicated cells are coloured, in red, and the others
        // keep no background. Without duplicates every cell takes its type colour when the type is
        // known.
        if (bDuplicatedDeviceParameters && cells[column].usedTwice)
            item->setBackground(Qt::red);
        else if (!bDuplicatedDeviceParameters && typeColour.isValid())
            item->setBackground(typeColour);
        ui->tableQueltDevices->setItem(row, column, item);
    }

    // A null button leaves the settings cell empty.
    if (QPushButton *button = MakeSettingsButton(firmwareStatus, oldFirmwareListed, row))
        ui->tableQueltDevices->setCellWidget(row, COLUMN_SETTINGS, button);
}

// With duplicates it returns a disabled button without text. A status of too old gives Update.
// Current or previous gives Edit Properties, or a disabled blank button when old firmware is
// listed elsewhere. Any other status gives no button.
QPushButton *MainWindow::MakeSettingsButton(uint8_t firmwareStatus, bool oldFirmwareListed, int row)
{
    void (MainWindow::*command)(int) = nullptr;
    QString text;
    if (bDuplicatedDeviceParameters) {
        // a disabled button without text
    } else if (firmwareStatus == GENLIB_FIRMWARE_TOO_OLD) {
        command = &MainWindow::OnBtnUpdateDeviceFirmwarePressed;
        text = tr("Update");
    } else if (firmwareStatus == GENLIB_FIRMWARE_CURRENT || firmwareStatus == GENLIB_FIRMWARE_PREVIOUS) {
        if (!oldFirmwareListed) {
            command = &MainWindow::OnBtnEditDevicePropertiesPressed;
            text = tr("Edit Properties");
        }
    } else {
        return nullptr;
    }

    auto *button = new QPushButton(text, ui->tableQueltDevices);
    button->setEnabled(command != nullptr);
    if (command) {
        // The mapper is parented to its button and goes with it when the rows are dropped. The
        // member keeps only the last mapper made.
        pSignalMapper = new QSignalMapper(button);
        connect(button, &QPushButton::clicked, pSignalMapper, qOverload<>(&QSignalMapper::map));
        // The row is fixed when the button is built. This is sound because each refill rebuilds
        // every row.
        pSignalMapper->setMapping(button, row);
        connect(pSignalMapper, &QSignalMapper::mappedInt, this, command);
    }
    return button;
}

QString MainWindow::TypeText(const QueltDevice &device, const QString &modelName)
{
    // Submodels 128 to 254 inclusive count as extended.
    const bool extendedSubmodel = device.Submodel >= 128 && device.Submodel <= 254;
    QString name = modelName;
    // Some model and submodel pairs replace the registry's model name. Example: model 18 with
    // submodel 1 gives "ZQ PemoRV". Pairs not listed keep modelName after the "ZQ " prefix.
    if (device.ModelID == 16 && extendedSubmodel)
        name = QStringLiteral("PadoX");
    else if (device.ModelID == 18 && device.Submodel == 0)
        name = QStringLiteral("PemoV");
    else if (device.ModelID == 18 && device.Submodel == 1)
        name = QStringLiteral("PemoRV");
    else if (device.ModelID == 25 && extendedSubmodel)
        name = QStringLiteral("PafeX");
    else if (device.ModelID == 28 && extendedSubmodel)
        name = QStringLiteral("PavaX");
    return QStringLiteral("ZQ ") + name;
}

QString MainWindow::DeviceTypeText(uint8_t type)
{
    switch (type) {
    case QueltDevices::TYPE_DOOR_PANEL:
        return tr("VIDEO DOOR PANEL");
    case QueltDevices::TYPE_VIDEO_INTERCOM:
        return tr("VIDEO INTERCOM");
    case QueltDevices::TYPE_IO_MODULE:
        return tr("I/O MODULE");
    case QueltDevices::TYPE_AUDIO_INTERCOM:
        return tr("AUDIO INTERCOM");
    case QueltDevices::TYPE_IP_INTERFACE:
        return tr("IP INTERFACE");
    default:
        // An unknown type gives an empty text.
        return QString();
    }
}

QColor MainWindow::TypeColour(uint8_t type)
{
    switch (type) {
    case QueltDevices::TYPE_DOOR_PANEL:
        return QColor(253, 166, 102);
    case QueltDevices::TYPE_VIDEO_INTERCOM:
        return QColor(255, 255, 138);
    case QueltDevices::TYPE_AUDIO_INTERCOM:
        return QColor(99, 160, 5);
    case QueltDevices::TYPE_IO_MODULE:
        return QColor(153, 230, 255);
    case QueltDevices::TYPE_IP_INTERFACE:
        return QColor(231, 186, 228);
    default:
        // An invalid colour tells AddDeviceToTable to leave the background unset.
        return QColor();
    }
}

QString MainWindow::CellText(int row, int column) const
{
    const QTableWidgetItem *item = ui->tableQueltDevices->item(row, column);
    // A cell without an item reads as an empty string.
    return item ? item->text() : QString();
}

// Returns the first row whose MAC cell matches exactly, or -1 when none does.
int MainWindow::FindRowOfMac(const QString &mac) const
{
    for (int row = 0; row < ui->tableQueltDevices->rowCount(); ++row) {
        if (CellText(row, COLUMN_MAC) == mac)
            return row;
    }
    return -1;
}

void MainWindow::OnUpdate_MainWindow_TableRow(QString mac, QString id, QString ip, QString description)
{
    const int row = FindRowOfMac(mac);
    if (row < 0) {
        qDebug() << "ERROR IN MainWindow::OnUpdate_MainWindow_TableRow";
        return;
    }
    DisconnectTableEdits();
    // The array is read by column number, so its entries follow the row layout that
    // AddDeviceToTable writes: ID, IP, MAC, description. The MAC slot is never visited.
    const QString texts[] = {id, ip, QString(), description};
    for (int column : {int(COLUMN_ID), int(COLUMN_IP), int(COLUMN_DESCRIPTION)}) {
        if (QTableWidgetItem *item = ui->tableQueltDevices->item(row, column))
            item->setText(texts[column]);
    }
    ConnectTableEdits();
}

void MainWindow::OnSetPrecedentValueOnDevicesTable(unsigned short column, QString mac)
{
    const int row = FindRowOfMac(mac);
    // Other columns and an unknown MAC are ignored.
    if (row >= 0 && (column == COLUMN_ID || column == COLUMN_IP || column == COLUMN_DESCRIPTION))
        PutBackRegistryValue(row, column);
}

QString MainWindow::RegistryValueText(const QString &mac, int column) const
{
    const QueltDevice device = pQueltDevices->GetDeviceInfo(mac);
    // Any column other than ID and IP yields the description.
    switch (column) {
    case COLUMN_ID:
        return QString::number(device.DeviceID);
    case COLUMN_IP:
        return device.IpAddress_Str;
    default:
        return device.Description;
    }
}

void MainWindow::PutBackRegistryValue(int row, int column)
{
    QTableWidgetItem *item = ui->tableQueltDevices->item(row, column);
    if (!item)
        return;
    DisconnectTableEdits();
    // The MAC cell is read-only, so it still names the device whose registry value is put back.
    item->setText(RegistryValueText(CellText(row, COLUMN_MAC), column));
    ConnectTableEdits();
}

void MainWindow::OnTableQueltDevicesCellChanged(int row, int column)
{
    qDebug() << "MainWindow::OnTableQueltDevicesCellChanged";
    const QString mac = CellText(row, COLUMN_MAC);
    // When the ID column itself changed, this is the newly typed text. Text that is not a number
    // gives 0.
    const unsigned short deviceId = CellText(row, COLUMN_ID).toUShort();
    const bool valueColumn = column == COLUMN_ID || column == COLUMN_IP || column == COLUMN_DESCRIPTION;

    if (bOfflineModeEnabled) {
        OnViewMessageBox(QT_TR_NOOP("Device settings cannot be changed from here while in OFFLINE MODE, please open "
                                    "the device property window instead"),
                         1);
        // The typed value is replaced by the registry's. Any other column is left as it is.
        if (valueColumn)
            PutBackRegistryValue(row, column);
        return;
    }

    // For columns other than ID, IP and description, the value stays an invalid QVariant when it
    // is emitted.
    QVariant value;
    if (column == COLUMN_ID && !CheckTypedId(row, mac, &value))
        return;
    if (column == COLUMN_IP && !CheckTypedIp(row, mac, &value))
        return;
    if (column == COLUMN_DESCRIPTION && !CheckTypedDescription(row, mac, &value))
        return;
    emit DeviceParamChanged(mac, deviceId, static_cast<unsigned short>(column), value);
}

bool MainWindow::RefuseTypedValue(int row, int column, const char *message, unsigned char kind)
{
    // Always returns false, so a check can return its result directly.
    OnViewMessageBox(QString::fromLatin1(message), kind);
    PutBackRegistryValue(row, column);
    return false;
}

// A typed value that no other row shows is taken; the marks of the duplicate it mends go.
bool MainWindow::AcceptUnusedValue(int row, int column, const QString &mac, const QString &typed,
                                   const char *usedMessage)
{
    // The edited cell already holds the typed value, so a count of two means another row has it.
    if (IsValueUsedTwiceInColumn(typed, column))
        return RefuseTypedValue(row, column, usedMessage, 1);
    // The marks are cleared only while duplicates are flagged. Both the registry's old value and
    // the new one are matched.
    if (bDuplicatedDeviceParameters)
        ClearDuplicatedValueMarks(RegistryValueText(mac, column), typed, column);
    return true;
}

bool MainWindow::CheckTypedId(int row, const QString &mac, QVariant *value)
{
    const QString typed = CellText(row, COLUMN_ID);
    if (!IsValidDeviceIdText(typed))
        return RefuseTypedValue(row, COLUMN_ID, QT_TR_NOOP("Uncorrect Device ID"), 2);
    if (!AcceptUnusedValue(row, COLUMN_ID, mac, typed, QT_TR_NOOP("Device ID already used")))
        return false;
    *value = QVariant::fromValue<unsigned short>(typed.toUShort());
    return true;
}

bool MainWindow::CheckTypedIp(int row, const QString &mac, QVariant *value)
{
    const QString typed = CellText(row, COLUMN_IP);
    if (!GENLIB__IsValidIpAddress(typed, true))
        return RefuseTypedValue(row, COLUMN_IP, QT_TR_NOOP("Uncorrect Device IP"), 2);
    if (!AcceptUnusedValue(row, COLUMN_IP, mac, typed, QT_TR_NOOP("Device IP already used")))
        return false;
    *value = Extract_TheFourNumbersFromIpAddress(typed);
    return true;
}

bool MainWindow::CheckTypedDescription(int row, const QString &mac, QVariant *value)
{
    const int maximumLength = 31;
    QString typed = CellText(row, COLUMN_DESCRIPTION);
    // Example: a 35-character description is shown the warning and cut to its first 31 characters.
    // The cut text is written back with edits disconnected, and is then checked like any other.
    if (typed.size() > maximumLength) {
        OnViewMessageBox(QT_TR_NOOP("Device Description too long, it will be trunked (Max lenght is 31)"), 2);
        typed.truncate(maximumLength);
        DisconnectTableEdits();
        ui->tableQueltDevices->item(row, COLUMN_DESCRIPTION)->setText(typed);
        ConnectTableEdits();
    }
    // The empty check comes after truncation; truncation alone never empties a long text.
    if (typed.isEmpty())
        return RefuseTypedValue(row, COLUMN_DESCRIPTION, QT_TR_NOOP("Device Description cannot be empty"), 2);
    // The device keeps one byte per character: a character without one would be lost on the way.
    if (!GENLIB__TextFitsCodePage(typed))
        return RefuseTypedValue(row, COLUMN_DESCRIPTION,
                                QT_TR_NOOP("Device Description contains characters that the device cannot store"), 2);
    if (!AcceptUnusedValue(row, COLUMN_DESCRIPTION, mac, typed, QT_TR_NOOP("Device Description already used")))
        return false;
    *value = typed;
    return true;
}

bool MainWindow::IsValidDeviceIdText(const QString &text)
{
    // Accepts one to five ASCII digits and a value from 2 to 65530. Example: "00007" gives 7 and
    // is accepted, "1" is below the range and "65535" is above it. The digit loop refuses signs
    // and spaces before toUInt runs.
    if (text.isEmpty() || text.size() > 5)
        return false;
    for (const QChar character : text) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    }
    const uint id = text.toUInt();
    return id >= 2 && id <= 65530;
}

QByteArray MainWindow::AddressBytes(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return QByteArray();
    QByteArray bytes;
    for (const QString &part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 10);
        if (!ok || value > 255)
            return QByteArray();
        bytes.append(char(value));
    }
    return bytes;
}

// IDs compare as numbers ("0100" is 100) and addresses as addresses; other texts exactly.
bool MainWindow::AreCellValuesEqual(int column, const QString &first, const QString &second)
{
    if (column == COLUMN_ID) {
        bool firstIsNumber = false;
        bool secondIsNumber = false;
        const uint firstId = first.toUInt(&firstIsNumber, 10);
        const uint secondId = second.toUInt(&secondIsNumber, 10);
        // If either text is not a number, the comparison falls through to the exact text match
        // below.
        if (firstIsNumber && secondIsNumber)
            return firstId == secondId;
    } else if (column == COLUMN_IP) {
        const QByteArray firstAddress = AddressBytes(first);
        const QByteArray secondAddress = AddressBytes(second);
        // If either text is not a valid address, the comparison falls through to the exact text
        // match.
        if (!firstAddress.isEmpty() && !secondAddress.isEmpty())
            return firstAddress == secondAddress;
    }
    return first == second;
}

bool MainWindow::IsValueUsedTwiceInColumn(const QString &value, int column) const
{
    int count = 0;
    // Every row is counted, including the edited one.
    for (int row = 0; row < ui->tableQueltDevices->rowCount(); ++row) {
        if (AreCellValuesEqual(column, CellText(row, column), value))
            ++count;
    }
    return count >= 2;
}

void MainWindow::ClearDuplicatedValueMarks(const QString &previous, const QString &current, int column)
{
    if (column != COLUMN_ID && column != COLUMN_IP && column != COLUMN_DESCRIPTION)
        return;
    DisconnectTableEdits();
    for (int row = 0; row < ui->tableQueltDevices->rowCount(); ++row) {
        QTableWidgetItem *item = ui->tableQueltDevices->item(row, column);
        if (!item)
            continue;
        // Cells holding the old or the new value lose their red mark and become read-only, so they
        // can be neither edited nor fixed from here any more.
        if (AreCellValuesEqual(column, item->text(), previous) || AreCellValuesEqual(column, item->text(), current)) {
            item->setBackground(Qt::white);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        }
    }
    ConnectTableEdits();
}

QByteArray MainWindow::Extract_TheFourNumbersFromIpAddress(const QString &text)
{
    const QByteArray bytes = AddressBytes(text);
    // The box is window-modal over the main window and parented to it. The empty array is still
    // returned to the caller.
    if (bytes.isEmpty()) {
        auto *box = new QMessageBox(QMessageBox::NoIcon, QString(),
                                    QStringLiteral("ERROR IN Extract_TheFourNumbersFromIpAddress"), QMessageBox::Ok,
                                    this);
        box->setWindowModality(Qt::WindowModal);
        PanelMessageBox::Run(box);
    }
    return bytes;
}
