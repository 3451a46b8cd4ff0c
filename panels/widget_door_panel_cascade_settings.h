#ifndef WIDGET_DOOR_PANEL_CASCADE_SETTINGS_H
#define WIDGET_DOOR_PANEL_CASCADE_SETTINGS_H

#include "widget_settings_panel.h"

#include <functional>

class QComboBox;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

// The cascade call of one flat or call button: its monitors rung in up to 16 stages, each with
// its monitors, app and SIP call and ringing time (Advanced), or one monitor a stage with one
// ringing time (Standard). The owner keeps the 68-byte records and the monitor lists; the panel
// edits the current record in place and reports every edit.
class widget_door_panel_cascade_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    static constexpr int STAGES = 16;
    static constexpr uint8_t MAX_MONITORS = 16;
    static constexpr int LEADING_BYTES = 3;

    explicit widget_door_panel_cascade_settings(QWidget *parent = nullptr);

    // A monitor count above 16 counts as 16. Emits nothing.
    void SetWidgetParameters(uint32_t currentFlat, uint8_t monitorCount, uint32_t recordCount,
                             unsigned char *workingRecords, unsigned char *recordsAsRead, bool cascadeSupported,
                             bool advancedSupported);
    void UpdateWidget();
    void CurrentFlat_Changed(uint32_t flat, uint8_t monitorCount);
    void AddMonitor_ToThisFlat(uint8_t monitorCount);
    void RemoveMonitor_FromThisFlat(uint8_t monitor);
    // The owner's arrays must have room for one more record.
    void AddFlat();
    void RemoveFlat(uint32_t index);

    uint32_t RecordCount() const { return recordCount; }
    uint8_t MonitorCount() const { return monitorCount; }

signals:
    void MemorySection__CascadeParametersChanged(bool changed, bool valid);

private slots:
    void on_tableCascadeAdvanced_ConfIntercoms_cellClicked(int row, int column);
    void on_tableCascadeAdvanced_ConfVoip_cellClicked(int row, int column);
    void on_tableCascadeAdvanced_ConfRingingTime_cellClicked(int row, int column);

private:
    void BuildForm();
    QTableWidget *MakeTable(const char *name, const QRect &place, int rowHeight);
    void ShowTopRow(bool mode, bool ringing);
    void ShowTables(bool shown);
    void FillTables();
    static void SetCell(QTableWidget *table, int row, int column, bool on, const QString &text = QString());
    bool HasCurrentRecord() const;
    uint8_t Kind() const;
    uint8_t StageTime(const unsigned char *records, int stage) const;
    uint8_t RingingComboTime() const;
    // Makes the current record anew; the bytes before its kind, which no field covers, stay.
    void Rebuild(const std::function<void(unsigned char *records)> &build);
    void BuildStandard(uint8_t ringingTime);
    void OnModeChosen();
    void OnStandardRingingTimeChosen();
    void Refresh();
    void CheckParametersChanged();

    QLabel *lblCascadeMode;
    QComboBox *cmbCascade_Mode;
    QLabel *lblCascadeModeRingingMaxTime_ForEachStage;
    QComboBox *cmbCascade_RingingMaxTime;
    QTableWidget *tableCascadeAdvanced_ConfRingingTime;
    QTableWidget *tableCascadeAdvanced_ConfVoip;
    QLabel *lblStages;
    QTableWidget *tableCascadeAdvanced_ConfIntercoms;

    uint32_t currentFlat = 0;
    uint8_t monitorCount = 0;
    uint32_t recordCount = 0;
    unsigned char *workingRecords = nullptr;
    unsigned char *recordsAsRead = nullptr;
    bool cascadeSupported = false;
    bool advancedSupported = false;
};

#endif
