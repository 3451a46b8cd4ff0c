#ifndef BACKUPDEVICETABLE_H
#define BACKUPDEVICETABLE_H

#include "BackupDeviceRecords.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QRadioButton;
class QTableWidget;

// The devices of a system backup in a dialog's table: one row per device, its whole record in
// the user role of the MAC cell, a background colour per model, and three orders (by ID, by
// model with grey group rows, by IP). The record in the MAC cell is the only source of a row's
// data, so re-ordering rebuilds every row from it and drops the ticks.
class BackupDeviceTable
{
public:
    // Dialogs that choose devices have a check-box column in front; the viewer has none.
    // The replace dialog's tables tick devices but show no firmware, with a wider description.
    enum class Columns { WithCheckBox, WithoutCheckBox, WithCheckBoxWithoutFirmware };
    enum class Order { ById, ByModel, ByIp };

    // The header texts are translated in the context "BackupDeviceTable".
    BackupDeviceTable(QTableWidget *table, Columns columns);

    // No columns and no rows, as before the first list.
    void Empty();
    // The first fill: headers, one device row per record in the order given, row selection.
    void Fill(const QList<BaseDeviceInfoBackup> &records);
    // Rebuilds the table in the order; every device row comes back unticked.
    void Reorder(Order order);

    void AddBackupDeviceRow(const BaseDeviceInfoBackup &record);
    void AddModelGroupRow(const QString &label);
    bool IsGroupRow(int row) const;

    // The records of the device rows from top to bottom; with checkedOnly, the ticked ones.
    QList<BaseDeviceInfoBackup> ListedRecords(bool checkedOnly = false) const;

    static bool LessThanByIp(const BaseDeviceInfoBackup &first, const BaseDeviceInfoBackup &second);
    // The row colour of a model; an invalid colour where the model has none.
    static QColor ModelColour(const QString &model);
    // Unchecks every order button, then checks the chosen one.
    static void CheckOrderButton(QRadioButton *chosen, const QList<QRadioButton *> &buttons);

private:
    void SetHeaders();
    int FirstTextColumn() const;
    bool HasCheckBox() const { return columns != Columns::WithoutCheckBox; }
    bool HasFirmware() const { return columns != Columns::WithCheckBoxWithoutFirmware; }
    int RecordColumn() const;
    void AppendRow(const QStringList &texts, const QColor &background, const BaseDeviceInfoBackup *record);
    void AppendModelGroups(const QList<BaseDeviceInfoBackup> &records);

    QTableWidget *table;
    Columns columns;
};

#endif
