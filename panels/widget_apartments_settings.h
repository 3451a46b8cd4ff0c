#ifndef WIDGET_APARTMENTS_SETTINGS_H
#define WIDGET_APARTMENTS_SETTINGS_H

#include "ApartmentRow.h"
#include "DeviceLinkInfo.h"
#include "DeviceTableRows.h"
#include "ShownSipCall.h"
#include "widget_settings_panel.h"

class QTableWidgetItem;

#include <QVector>

class QTableWidget;
class QueltDevice_FileManager;
class QueltDevices;
class widget_door_panel_cascade_settings;
class widget_door_panel_sip_call_settings;

namespace Ui {
class widget_apartments_settings;
}

// The flats of the keypad door panel. Flat i is row i of "apartments_table" (number, name,
// enabled, linked intercoms), of "sip_address_book_table" (its SIP call target) and record i of
// "cascade_settings_table" (its cascade call); the rows stay packed from row 0 in all three files,
// each file used within its own capacity. The panel edits the working copies in place and
// reports each change with FileChanged; a SIP call target the panel refuses leaves the flat's SIP row
// as shown and marks the SIP file as holding errors while it shows, which holds Apply off.
class widget_apartments_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_apartments_settings(QWidget *parent = nullptr);
    ~widget_apartments_settings() override;

    void SetWidgetParameters(QueltDevice_FileManager *files, bool sipEditing, QueltDevices *registry,
                             bool cascadeSupported, bool leadingZeroAllowed, bool directCallSupported);
    void ResetEditorControls();
    void SipAddressBook__SetEditingEnabled(bool enabled);
    bool IsCascadeCheckedOnCurrentFlat() const;
    void RefreshCascadeForCurrentFlat();
    // The shown flat's SIP call as its row holds it now (after a write): the call a later refusal keeps.
    void RefreshSipCallForCurrentFlat();

signals:
    void FileChanged(QString fileName);
    void CascadeIsEnabled_OnCurrentSelectedFlat(bool enabled);

public slots:
    void OnTableApartmentsCellPressed(int row, int column);
    void OnTableApartmentsCellChanged(int row, int column);
    void OnTableDevicesLinkedToAFlatCellPressed(int row, int column);
    void OnButtonOrApt__SipCall_ParametersChanged(uint8_t callType, QString target, bool valid);
    void OnMemorySection__CascadeParametersChanged(bool changed, bool valid);

private slots:
    void on_txtNewFlatID_textChanged(const QString &text);
    void on_btnCreateNewApartment_clicked();
    void on_btnAddNewApartment_clicked();
    void on_btnAddIntercomToFlat_clicked();
    void on_btnEmptyApartmentsTable_clicked();
    void on_btnAutofillApartmentsTable_clicked();

private:
    void InitTables();
    void LoadFiles(bool cascadeSupported);
    void ShowNotes(const QStringList &notes);
    void SyncRowCounts();
    void KeepCascadeInStep();
    void ReloadCascadePanel(uint8_t monitorCount);
    void FillApartmentsTable();
    void AppendApartmentRow(const QString &number, const QString &name, bool enabled, bool cascade);
    void SetCreateMode(bool creating);
    void ShowCallIntercomsLabel();
    void SelectFlat(int row);
    void ShowNoFlat();
    void ShowSipTarget(int flat);
    void ShowComposedSipTarget();
    void HideSipTarget();
    void ShowSipCall(bool editing, int flat, uint8_t callType, const QString &target);
    void MarkSipTargetRefused(bool refused);
    void EnableAddButton();
    void WriteSipRow(quint32 row, uint8_t callType, const QString &target);
    bool SipRowExists(quint32 row) const;
    void FillLinkedTable(int flat);
    void AppendLinkedRow(quint16 deviceId, const unsigned char *ip, const QString &description);
    void FillChooser(bool forNewFlat);
    bool IsLinkedToShownFlat(const DeviceLinkInfo &device, bool forNewFlat) const;
    const DeviceLinkInfo *IntercomById(quint16 deviceId) const;
    void ProposeNumberAndName();
    void DeleteFlat(int row);
    void HighlightShownFlat();
    void ChangeNumberCell(int row);
    void ChangeNameCell(int row);
    void ChangeCascadeCell(int row);
    void RefuseCellText(QTableWidgetItem *item, const QString &stored, const QString &message);
    void UncheckCascadeCell(int row);
    void EmptyAllFlats();
    int AutofillFlats();
    quint8 CascadeKind(int flat) const;
    bool IsCascadeChecked(int row) const;
    bool IsCheckedCell(int row, int column) const;
    unsigned char *FlatRow(int flat) const;
    int LinkedCountOf(int flat) const;

    Ui::widget_apartments_settings *ui;
    widget_door_panel_cascade_settings *Cascade;
    widget_door_panel_sip_call_settings *SipCall;
    bool Offline;
    bool SipEditing = false;
    bool LeadingZeroAllowed = false;
    bool CascadeEnabled = false;
    bool DirectCallSupported = false;
    bool Creating = false;
    bool NewFlatNumberTaken = false;
    bool SipTargetRefused = false;
    uint8_t PendingCallType = 0;
    QString PendingTarget;
    // The shown flat's SIP call as shown, which a refusal keeps.
    ShownSipCall ShownCall;
    QueltDevice_FileManager *Files = nullptr;
    QueltDevices *Registry = nullptr;
    DeviceTableRows Flats;
    DeviceTableRows SipRows;
    DeviceTableRows CascadeRows;
    unsigned char *CascadeRowsAsRead = nullptr;
    int CurrentFlat = 0;
    QVector<DeviceLinkInfo> Intercoms;
};

#endif
