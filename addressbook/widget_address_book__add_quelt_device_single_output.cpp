/*
 * Lets the user add one output of a chosen system device to the address book. SetWidgetParameters
 * keeps a pointer to the caller's device array, without copying it, so that array must stay alive
 * while the panel uses it; it also binds the row storage. Choosing a device lists those of its
 * outputs that have no matching row, and the add button appends a QueltDeviceSingleOutput row and
 * drops that entry. A row matches only when device ID, IP bytes, description, output number and
 * output name all equal the device's current data.
 */
#include "widget_address_book__add_quelt_device_single_output.h"

#include "FieldText.h"
#include "ui_widget_address_book__add_quelt_device_single_output.h"

#include <QtEndian>
#include <cstring>

namespace SingleOutputRow {

// Row layout: device ID read as little-endian 16 bits at 2, output number as a little-endian
// quint32 at 4, four IP bytes at 8, then two TEXT_SIZE text fields, the description at 12 and the
// output name at 140 (12 + 128), and the port as a little-endian quint16 at 268 (140 + 128).
const int DEVICE_ID_OFFSET = 2;
const int OUTPUT_OFFSET = 4;
const int DEVICE_IP_OFFSET = 8;
const int DEVICE_DESCRIPTION_OFFSET = 12;
const int OUTPUT_NAME_OFFSET = 140;
const int TEXT_SIZE = 128;
const int PORT_OFFSET = 268;
// Every row built here stores this fixed port; no device value supplies it.
const quint16 DEVICE_PORT = 1002;
const char SEPARATOR[] = " -  ";

// Clamps the reported output count to 0..16, so a device reporting 20 outputs lists only outputs 1
// to 16.
int OutputCount(const DeviceLinkInfo &device)
{
    return qBound(0, int(device.NumberOfOutputs), 16);
}

} // namespace SingleOutputRow

widget_address_book__add_quelt_device_single_output::widget_address_book__add_quelt_device_single_output(QWidget *parent)
    : AddressBookPanel(parent), ui(new Ui::widget_address_book__add_quelt_device_single_output)
{
    ui->setupUi(this);
    FinishForm();
    // A change of the selected device rebuilds the output combo for that device.
    AddEditConnection(ui->cmbOutputs_ChooseDevice, SIGNAL(currentIndexChanged(int)),
                      SLOT(OnComboBox_Outputs_ChooseDevice_CurrentIndexChanged()));
}

widget_address_book__add_quelt_device_single_output::~widget_address_book__add_quelt_device_single_output()
{
    delete ui;
}

QByteArray widget_address_book__add_quelt_device_single_output::OutputRow(const DeviceLinkInfo &device, quint32 output,
                                                                         const QString &name)
{
    QByteArray row = AddressBookTable::NewRow(AddressBookTable::QueltDeviceSingleOutput);
    qToLittleEndian(device.DeviceID, row.data() + SingleOutputRow::DEVICE_ID_OFFSET);
    qToLittleEndian(output, row.data() + SingleOutputRow::OUTPUT_OFFSET);
    std::memcpy(row.data() + SingleOutputRow::DEVICE_IP_OFFSET, device.IpAddress, 4);
    FieldText::Write(row.data() + SingleOutputRow::DEVICE_DESCRIPTION_OFFSET, SingleOutputRow::TEXT_SIZE, device.Description);
    FieldText::Write(row.data() + SingleOutputRow::OUTPUT_NAME_OFFSET, SingleOutputRow::TEXT_SIZE, name);
    qToLittleEndian(SingleOutputRow::DEVICE_PORT, row.data() + SingleOutputRow::PORT_OFFSET);
    return row;
}

bool widget_address_book__add_quelt_device_single_output::IsDeviceOf(const unsigned char *row,
                                                                     const DeviceLinkInfo &device)
{
    // Compares only the device identity fields; IsInBook checks the output number and name on top
    // of this.
    return qFromLittleEndian<quint16>(row + SingleOutputRow::DEVICE_ID_OFFSET) == device.DeviceID
           && std::memcmp(row + SingleOutputRow::DEVICE_IP_OFFSET, device.IpAddress, 4) == 0
           && FieldText::Read(reinterpret_cast<const char *>(row) + SingleOutputRow::DEVICE_DESCRIPTION_OFFSET, SingleOutputRow::TEXT_SIZE)
                  == device.Description;
}

bool widget_address_book__add_quelt_device_single_output::IsInBook(const DeviceLinkInfo &device, quint32 output) const
{
    for (quint32 i = 0; i < table.Count(); ++i) {
        const unsigned char *row = table.Row(i);
        // The output name is compared too, so a row saved before the device renamed this output no
        // longer counts and the output is listed again.
        if (table.Type(i) == AddressBookTable::QueltDeviceSingleOutput && IsDeviceOf(row, device)
            && qFromLittleEndian<quint32>(row + SingleOutputRow::OUTPUT_OFFSET) == output
            && FieldText::Read(reinterpret_cast<const char *>(row) + SingleOutputRow::OUTPUT_NAME_OFFSET, SingleOutputRow::TEXT_SIZE)
                   == device.OutputName[output - 1])
            return true;
    }
    return false;
}

void widget_address_book__add_quelt_device_single_output::SetWidgetParameters(const DeviceLinkInfo *devices,
                                                                            quint32 devicesLength, unsigned char *rows,
                                                                            quint32 capacity, quint32 *count)
{
    // Only the pointer is kept; later calls index list directly.
    list = devices;
    length = devicesLength;
    table = AddressBookTable(rows, capacity, count);
    {
        LoadScope scope(this);
        ui->cmbOutputs_ChooseDevice->clear();
        // With no devices, both combos get a placeholder and every control is disabled, so neither
        // slot acts on an empty list.
        if (length == 0) {
            ui->cmbOutputs_ChooseDevice->addItem(tr("No Quelt devices available"));
            ui->cmbOutputs_ChooseDeviceSpecificOutput->clear();
            ui->cmbOutputs_ChooseDeviceSpecificOutput->addItem(QStringLiteral("-"));
            ui->cmbOutputs_ChooseDevice->setEnabled(false);
            ui->cmbOutputs_ChooseDeviceSpecificOutput->setEnabled(false);
            ui->btnAddOutputToAddressBook->setEnabled(false);
            setFocus(Qt::OtherFocusReason);
            return;
        }
        for (quint32 i = 0; i < length; ++i)
            ui->cmbOutputs_ChooseDevice->addItem(list[i].Description);
        ui->cmbOutputs_ChooseDevice->setEnabled(true);
        ui->cmbOutputs_ChooseDeviceSpecificOutput->setEnabled(true);
        ui->btnAddOutputToAddressBook->setEnabled(true);
        setFocus(Qt::OtherFocusReason);
        // Called directly so that the output combo matches whichever device is selected after the
        // refill.
        OnComboBox_Outputs_ChooseDevice_CurrentIndexChanged();
    }
}

void widget_address_book__add_quelt_device_single_output::OnComboBox_Outputs_ChooseDevice_CurrentIndexChanged()
{
    const int index = ui->cmbOutputs_ChooseDevice->currentIndex();
    // Skips index -1 of an empty combo and the placeholder entry at index 0 shown when length is
    // 0.
    if (index < 0 || quint32(index) >= length)
        return;
    const DeviceLinkInfo &device = list[index];
    ui->cmbOutputs_ChooseDeviceSpecificOutput->clear();
    // Entries read "number -  name", for example "3 -  Lock"; the add handler splits this text
    // back on SEPARATOR.
    for (int output = 1; output <= SingleOutputRow::OutputCount(device); ++output)
        if (!IsInBook(device, quint32(output)))
            ui->cmbOutputs_ChooseDeviceSpecificOutput->addItem(QString::number(output) + QLatin1String(SingleOutputRow::SEPARATOR)
                                                               + device.OutputName[output - 1]);
    if (ui->cmbOutputs_ChooseDeviceSpecificOutput->count() > 0) {
        ui->cmbOutputs_ChooseDeviceSpecificOutput->setEnabled(true);
        ui->btnAddOutputToAddressBook->setEnabled(true);
    } else {
        ShowNoOutputLeft();
    }
}

void widget_address_book__add_quelt_device_single_output::ShowNoOutputLeft()
{
    ui->cmbOutputs_ChooseDeviceSpecificOutput->clear();
    ui->cmbOutputs_ChooseDeviceSpecificOutput->addItem(tr("All outputs already added"));
    ui->cmbOutputs_ChooseDeviceSpecificOutput->setEnabled(false);
    ui->btnAddOutputToAddressBook->setEnabled(false);
}

void widget_address_book__add_quelt_device_single_output::on_btnAddOutputToAddressBook_clicked()
{
    const int index = ui->cmbOutputs_ChooseDevice->currentIndex();
    if (RefuseWhenFull() || index < 0 || quint32(index) >= length)
        return;
    // Splitting "3 -  Lock" on SEPARATOR gives ["3", "Lock"], so output 3 with name "Lock";
    // value() yields an empty string for a missing part.
    const QStringList parts = ui->cmbOutputs_ChooseDeviceSpecificOutput->currentText().split(QLatin1String(SingleOutputRow::SEPARATOR));
    const quint32 output = parts.value(0).toUInt();
    const QString name = parts.value(1);
    // The entry leaves the combo before the row is appended, and the change signal goes out only
    // after the table holds the new row.
    ui->cmbOutputs_ChooseDeviceSpecificOutput->removeItem(ui->cmbOutputs_ChooseDeviceSpecificOutput->currentIndex());
    table.Append(OutputRow(list[index], output, name));
    emit AddressBook_ElementAddedOrEdited();
    if (ui->cmbOutputs_ChooseDeviceSpecificOutput->count() > 0) {
        ui->cmbOutputs_ChooseDeviceSpecificOutput->setEnabled(true);
        ui->btnAddOutputToAddressBook->setEnabled(true);
    } else {
        ShowNoOutputLeft();
        setFocus(Qt::OtherFocusReason);
    }
}

void widget_address_book__add_quelt_device_single_output::UpdateAvailableElements()
{
    // With no devices the output combo holds only the placeholder, so nothing is refreshed.
    if (length > 0)
        OnComboBox_Outputs_ChooseDevice_CurrentIndexChanged();
}
