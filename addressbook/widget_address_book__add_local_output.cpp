/*
 * Lets the user add one of the two local outputs, numbered 1 and 2, to the address book.
 * SetWidgetParameters binds the panel to the caller's row storage and the two output names, then
 * fills the combo with each output whose number no LocalOutput row holds yet. The add button
 * appends a row and drops that combo entry, and UpdateAvailableElements offers again any output
 * whose row has left the book. Entries read "number -  name" and the number is parsed back from
 * that text, so ItemText and OfferedOutput must agree on SEPARATOR.
 */
#include "widget_address_book__add_local_output.h"

#include "FieldText.h"
#include "ui_widget_address_book__add_local_output.h"

#include <QtEndian>

namespace LocalOutputRow {

// Byte layout of a LocalOutput row: the output number is a little-endian quint32 at byte 4, and
// the name field of NAME_FIELD_SIZE bytes starts at byte 8.
const int OUTPUT_OFFSET = 4;
const int NAME_OFFSET = 8;
const char SEPARATOR[] = " -  ";

// Parses the number in front of SEPARATOR, so "2 -  Gate" gives 2; text without the separator,
// such as the "All outputs already added" entry, gives 0, which no real output uses.
quint32 OfferedOutput(const QString &itemText)
{
    const int separator = itemText.indexOf(QLatin1String(SEPARATOR));
    return separator < 0 ? 0 : itemText.left(separator).toUInt();
}

} // namespace LocalOutputRow

widget_address_book__add_local_output::widget_address_book__add_local_output(QWidget *parent)
    : AddressBookPanel(parent), ui(new Ui::widget_address_book__add_local_output)
{
    ui->setupUi(this);
    FinishForm();
}

widget_address_book__add_local_output::~widget_address_book__add_local_output()
{
    delete ui;
}

QByteArray widget_address_book__add_local_output::OutputRow(quint32 output, const QString &name)
{
    QByteArray row = AddressBookTable::NewRow(AddressBookTable::LocalOutput);
    qToLittleEndian(output, row.data() + LocalOutputRow::OUTPUT_OFFSET);
    FieldText::Write(row.data() + LocalOutputRow::NAME_OFFSET, NAME_FIELD_SIZE, name);
    return row;
}

// Only rows of type LocalOutput count, and only the output number is compared; the name stored in
// the row plays no part.
bool widget_address_book__add_local_output::IsInBook(quint32 output) const
{
    for (quint32 i = 0; i < table.Count(); ++i)
        if (table.Type(i) == AddressBookTable::LocalOutput
            && qFromLittleEndian<quint32>(table.Row(i) + LocalOutputRow::OUTPUT_OFFSET) == output)
            return true;
    return false;
}

bool widget_address_book__add_local_output::IsOffered(quint32 output) const
{
    for (int i = 0; i < ui->cmbChooseOutput->count(); ++i)
        if (LocalOutputRow::OfferedOutput(ui->cmbChooseOutput->itemText(i)) == output)
            return true;
    return false;
}

QString widget_address_book__add_local_output::ItemText(quint32 output) const
{
    return QString::number(output) + QLatin1String(LocalOutputRow::SEPARATOR) + names[output - 1];
}

void widget_address_book__add_local_output::ShowNoOutputLeft()
{
    ui->cmbChooseOutput->clear();
    ui->btnAddLocalOutputToAddressBook->setEnabled(false);
    ui->cmbChooseOutput->addItem(tr("All outputs already added"));
    ui->cmbChooseOutput->setEnabled(false);
}

void widget_address_book__add_local_output::SetWidgetParameters(unsigned char *rows, quint32 capacity, quint32 *count,
                                                                const QString &name1, const QString &name2)
{
    table = AddressBookTable(rows, capacity, count);
    names[0] = name1;
    names[1] = name2;
    ui->cmbChooseOutput->clear();
    for (quint32 output = 1; output <= 2; ++output)
        if (!IsInBook(output))
            ui->cmbChooseOutput->addItem(ItemText(output));
    if (ui->cmbChooseOutput->count() == 0) {
        ShowNoOutputLeft();
        return;
    }
    ui->btnAddLocalOutputToAddressBook->setEnabled(true);
    ui->cmbChooseOutput->setEnabled(true);
}

void widget_address_book__add_local_output::on_btnAddLocalOutputToAddressBook_clicked()
{
    const QString item = ui->cmbChooseOutput->currentText();
    const quint32 output = LocalOutputRow::OfferedOutput(item);
    // Output 0 means the current entry is the placeholder, so nothing is appended.
    if (RefuseWhenFull() || output == 0)
        return;
    // The name is cut from the combo text after the separator: for "2 -  Gate", indexOf finds it
    // at 1 and sizeof SEPARATOR is 5 with its terminator, so mid(1 + 5 - 1) = mid(5) yields
    // "Gate".
    table.Append(OutputRow(output, item.mid(item.indexOf(QLatin1String(LocalOutputRow::SEPARATOR)) + int(sizeof(LocalOutputRow::SEPARATOR)) - 1)));
    ui->cmbChooseOutput->removeItem(ui->cmbChooseOutput->currentIndex());
    if (ui->cmbChooseOutput->count() == 0)
        ShowNoOutputLeft();
    emit AddressBook_ElementAddedOrEdited();
}

void widget_address_book__add_local_output::UpdateAvailableElements()
{
    QList<quint32> toAdd;
    for (quint32 output = 1; output <= 2; ++output)
        if (!IsInBook(output) && !IsOffered(output))
            toAdd << output;
    if (toAdd.isEmpty())
        return;
    // When neither output is offered, the combo holds only the placeholder or nothing, so it is
    // cleared before the real entries go in.
    if (!IsOffered(1) && !IsOffered(2))
        ui->cmbChooseOutput->clear();
    for (quint32 output : qAsConst(toAdd))
        ui->cmbChooseOutput->addItem(ItemText(output));
    ui->btnAddLocalOutputToAddressBook->setEnabled(true);
    ui->cmbChooseOutput->setEnabled(true);
}
