/*
 * Fills and re-orders a QTableWidget of backup device records. AppendRow builds every row from a
 * text list whose layout depends on the Columns choice: an optional check-box column in front and
 * an optional firmware column at the end. A device row keeps its whole record in the user role of
 * the MAC cell (RecordColumn), while group rows carry '#' texts and no record, which is how
 * IsGroupRow and ListedRecords tell the two apart. Reorder reads the records back through
 * ListedRecords, removes every row and appends the rows again in the chosen order.
 */
#include "BackupDeviceTable.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QHostAddress>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>

namespace {
// Grey background of the group rows that AddModelGroupRow appends.
const QColor BackupGroupRowColour(220, 220, 220);
// IsGroupRow looks for this mark in column 0, where group rows always put hashes.
const QString BackupGroupMark = QStringLiteral("#");

// A count of 5 gives "#####".
QString BackupGroupHashes(int count)
{
    return QString(count, QLatin1Char('#'));
}

// A translatable label and the device-type bytes (the low byte of DeviceType) that belong under
// it.
struct BackupModelGroup
{
    const char *label;
    QList<int> deviceTypes;
};
// Records of any other device type (the IP interface) go to a last group, so none is lost.
const BackupModelGroup BackupModelGroups[] = {
    {QT_TRANSLATE_NOOP("BackupDeviceTable", "Door Panel"), {0x11, 0xBB}},
    {QT_TRANSLATE_NOOP("BackupDeviceTable", "Indoor Stations"), {0xDD, 0xAA}},
    {QT_TRANSLATE_NOOP("BackupDeviceTable", "I/O Devices"), {0xCC}},
};
const char BackupOtherDevicesLabel[] = QT_TRANSLATE_NOOP("BackupDeviceTable", "Other Devices");

// The labels are only marked by QT_TRANSLATE_NOOP, so they are translated here at run time in the
// same context.
QString BackupGroupLabel(const char *label)
{
    return QCoreApplication::translate("BackupDeviceTable", label);
}

// Only the low byte is compared with the group lists: a DeviceType of 0x1AA counts as 0xAA.
int BackupDeviceTypeByte(const BaseDeviceInfoBackup &record)
{
    return record.DeviceType & 0xFF;
}

// True when any group lists the type byte; AppendModelGroups puts every other record under "Other
// Devices".
bool IsInBackupModelGroup(const BaseDeviceInfoBackup &record)
{
    for (const BackupModelGroup &group : BackupModelGroups)
        if (group.deviceTypes.contains(BackupDeviceTypeByte(record)))
            return true;
    return false;
}
} // namespace

BackupDeviceTable::BackupDeviceTable(QTableWidget *table, Columns columns) : table(table), columns(columns)
{
}

// The check-box column at index 0 moves every text column one place to the right.
int BackupDeviceTable::FirstTextColumn() const
{
    return HasCheckBox() ? 1 : 0;
}

// The texts run ID, IP, MAC, so two after the first text column is the MAC cell that holds the
// record.
int BackupDeviceTable::RecordColumn() const
{
    return FirstTextColumn() + 2;
}

// clear() removes the items and the header items, and the zero counts drop the rows and columns
// themselves.
void BackupDeviceTable::Empty()
{
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(0);
}

void BackupDeviceTable::SetHeaders()
{
    struct Header
    {
        const char *text;
        int width;
    };
    static const Header headers[] = {{QT_TRANSLATE_NOOP("BackupDeviceTable", "ID"), 55},
                                     {QT_TRANSLATE_NOOP("BackupDeviceTable", "IP"), 90},
                                     {QT_TRANSLATE_NOOP("BackupDeviceTable", "MAC"), 100},
                                     {QT_TRANSLATE_NOOP("BackupDeviceTable", "DESCRIPTION"), 190},
                                     {QT_TRANSLATE_NOOP("BackupDeviceTable", "FW VERS"), 70}};
    const int first = FirstTextColumn();
    // The headers are taken in array order, so they must match the text order of
    // AddBackupDeviceRow; without firmware the last entry, FW VERS, is left out.
    const int count = HasFirmware() ? 5 : 4;
    // The check-box column is narrower than the header's usual minimum.
    QHeaderView *header = table->horizontalHeader();
    // qMin keeps a smaller minimum if one is already set.
    header->setMinimumSectionSize(qMin(header->minimumSectionSize(), 20));
    table->setColumnCount(first + count);
    // The check-box column gets an empty header 20 pixels wide.
    if (first == 1) {
        table->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
        table->setColumnWidth(0, 20);
    }
    for (int index = 0; index < count; ++index) {
        table->setHorizontalHeaderItem(first + index,
                                       new QTableWidgetItem(QCoreApplication::translate("BackupDeviceTable", headers[index].text)));
        table->setColumnWidth(first + index, headers[index].width);
    }
    // Without the firmware column the description takes its room.
    if (!HasFirmware())
        table->setColumnWidth(first + 3, 215);
}

void BackupDeviceTable::Fill(const QList<BaseDeviceInfoBackup> &records)
{
    // The headers come first because they set the column count; setItem ignores cells beyond the
    // columns that exist.
    SetHeaders();
    for (const BaseDeviceInfoBackup &record : records)
        AddBackupDeviceRow(record);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
}

// Models in neither list nor named below give an invalid colour, and AppendRow then leaves the
// cell's default background.
QColor BackupDeviceTable::ModelColour(const QString &model)
{
    static const QStringList doorPanels = {"Pado", "Pava", "Pafe", "PemoV"};
    static const QStringList videoIntercoms = {"Mesk", "Mavo", "Moru", "Kenu"};
    if (doorPanels.contains(model))
        return QColor(253, 166, 102);
    if (videoIntercoms.contains(model))
        return QColor(255, 255, 138);
    if (model == QLatin1String("Corv"))
        return QColor(99, 160, 5);
    if (model == QLatin1String("Bilo"))
        return QColor(153, 230, 255);
    if (model == QLatin1String("Tarm"))
        return QColor(231, 186, 228);
    return QColor();
}

void BackupDeviceTable::AppendRow(const QStringList &texts, const QColor &background,
                                  const BaseDeviceInfoBackup *record)
{
    const int first = FirstTextColumn();
    // Each new row goes to the bottom, so rows appear in the order of the calls.
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    QList<QTableWidgetItem *> items;
    for (int column = 0; column < texts.size(); ++column) {
        auto *item = new QTableWidgetItem(texts[column]);
        // Every cell is read-only; only the check state of the first cell can be changed by the
        // user.
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        // Text columns are centred; the check-box column keeps its default alignment.
        if (column >= first)
            item->setTextAlignment(Qt::AlignCenter);
        if (background.isValid())
            item->setBackground(background);
        items << item;
    }
    // Only device rows get a record and a check box; group rows have neither, which ListedRecords
    // relies on.
    if (record) {
        items[RecordColumn()]->setData(Qt::UserRole, QVariant::fromValue(*record));
        if (first == 1)
            items[0]->setCheckState(Qt::Unchecked);
    }
    // The items go into the table only after all of them are prepared.
    for (int column = 0; column < items.size(); ++column)
        table->setItem(row, column, items[column]);
}

void BackupDeviceTable::AddBackupDeviceRow(const BaseDeviceInfoBackup &record)
{
    // This order must match the headers; the MAC text at index 2 is the cell where RecordColumn
    // expects the record.
    QStringList texts{record.DeviceId, record.IpAddress, record.MacAddress, record.Description};
    if (HasFirmware())
        texts << record.FirmwareVersion;
    // The empty text for the check-box column moves the other texts by one, in step with
    // FirstTextColumn.
    if (HasCheckBox())
        texts.prepend(QString());
    AppendRow(texts, ModelColour(record.ModelName), &record);
}

void BackupDeviceTable::AddModelGroupRow(const QString &label)
{
    // With a check box and firmware the row reads "#", "#####", "##########", the label under MAC,
    // 24 hashes, then "#####".
    QStringList texts{BackupGroupHashes(5), BackupGroupHashes(10), label, BackupGroupHashes(24)};
    if (HasFirmware())
        texts << BackupGroupHashes(5);
    if (HasCheckBox())
        texts.prepend(BackupGroupHashes(1));
    // A null record leaves the row without user data and without a check box.
    AppendRow(texts, BackupGroupRowColour, nullptr);
}

bool BackupDeviceTable::IsGroupRow(int row) const
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item && item->text().contains(BackupGroupMark);
}

QList<BaseDeviceInfoBackup> BackupDeviceTable::ListedRecords(bool checkedOnly) const
{
    QList<BaseDeviceInfoBackup> records;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (IsGroupRow(row))
            continue;
        // A row with no item in the record column is skipped rather than read.
        const QTableWidgetItem *recordItem = table->item(row, RecordColumn());
        if (!recordItem)
            continue;
        if (checkedOnly) {
            const QTableWidgetItem *tick = table->item(row, 0);
            // Without a check-box column, a call with checkedOnly returns no records.
            if (!HasCheckBox() || !tick || tick->checkState() != Qt::Checked)
                continue;
        }
        // The record is read back out of the user role of the MAC cell.
        records << recordItem->data(Qt::UserRole).value<BaseDeviceInfoBackup>();
    }
    return records;
}

bool BackupDeviceTable::LessThanByIp(const BaseDeviceInfoBackup &first, const BaseDeviceInfoBackup &second)
{
    // Text that is no IPv4 address gives 0.
    return QHostAddress(first.IpAddress).toIPv4Address() < QHostAddress(second.IpAddress).toIPv4Address();
}

void BackupDeviceTable::AppendModelGroups(const QList<BaseDeviceInfoBackup> &records)
{
    // Every group gets its heading even when it holds no device; inside a group the records keep
    // their list order.
    for (const BackupModelGroup &group : BackupModelGroups) {
        AddModelGroupRow(BackupGroupLabel(group.label));
        for (const BaseDeviceInfoBackup &record : records)
            if (group.deviceTypes.contains(BackupDeviceTypeByte(record)))
                AddBackupDeviceRow(record);
    }
    QList<BaseDeviceInfoBackup> others;
    for (const BaseDeviceInfoBackup &record : records)
        if (!IsInBackupModelGroup(record))
            others << record;
    // Unlike the fixed groups, "Other Devices" appears only when at least one record falls outside
    // them.
    if (others.isEmpty())
        return;
    AddModelGroupRow(BackupGroupLabel(BackupOtherDevicesLabel));
    for (const BaseDeviceInfoBackup &record : others)
        AddBackupDeviceRow(record);
}

void BackupDeviceTable::Reorder(Order order)
{
    // The records must be read before the table is cleared, because the table items are their only
    // store.
    QList<BaseDeviceInfoBackup> records = ListedRecords();
    table->clear();
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    // clear() removed the header items as well, so they are set again.
    SetHeaders();
    // An empty table keeps only its headers, so no group rows appear for ByModel either.
    if (records.isEmpty())
        return;
    switch (order) {
    case Order::ById:
        // Text that is no number counts as 0; ID 65535 (never given) is the largest, so it comes last.
        std::stable_sort(records.begin(), records.end(),
                         [](const BaseDeviceInfoBackup &first, const BaseDeviceInfoBackup &second) {
                             return first.DeviceId.toInt() < second.DeviceId.toInt();
                         });
        break;
    case Order::ByIp:
        std::stable_sort(records.begin(), records.end(), LessThanByIp);
        break;
    case Order::ByModel:
        // ByModel appends its own rows and returns, skipping the final loop.
        AppendModelGroups(records);
        return;
    }
    for (const BaseDeviceInfoBackup &record : records)
        AddBackupDeviceRow(record);
}

void BackupDeviceTable::CheckOrderButton(QRadioButton *chosen, const QList<QRadioButton *> &buttons)
{
    for (QRadioButton *button : buttons)
        button->setChecked(false);
    // chosen is checked last, so it ends checked even when it is also in buttons.
    chosen->setChecked(true);
}
