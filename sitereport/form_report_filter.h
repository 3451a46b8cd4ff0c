#ifndef FORM_REPORT_FILTER_H
#define FORM_REPORT_FILTER_H

#include "QueltDevice.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <functional>

class QueltDevices;
class widget_filter_id_to_id;
class widget_filter_ip_to_ip;
class widget_filter_select_devices;

namespace Ui {
class form_report_filter;
}

// The report filter: no filter, a range of IPv4 addresses, a range of IDs or picked devices.
// A filter run leaves in the shared registry only the devices that pass and sends a snapshot of
// every device the registry held before; the snapshot then belongs to the report request.
class form_report_filter : public QDialog
{
    Q_OBJECT
public:
    form_report_filter(QWidget *parent, QueltDevices *registry);
    ~form_report_filter() override;

    // Runs the chosen filter and sends its snapshot (null with "No Filter").
    void ApplyFilter();

signals:
    void FilterDelete();
    void FilterAdd(QHash<QString, QueltDevice> *devices);
    void SendDevices(QHash<QString, QueltDevice> *devices);

private slots:
    void on_comboBox_currentIndexChanged(int index);
    void OnCloseWindow();
    void on_pushButton_released();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void clearPanels();
    void showPanel(QWidget *panel, int width, int height);
    void shiftForDeviceList(bool shift);
    void runFilter(const std::function<bool(const QueltDevice &)> &passes);
    void ApplyFilter_IpRange();
    void ApplyFilter_IdRange();
    void ApplyFilter_SelectedDevices();

    QHash<QString, QueltDevice> *devicesSnapshot = nullptr;
    Ui::form_report_filter *ui;
    widget_filter_ip_to_ip *ipRangePanel;
    widget_filter_id_to_id *idRangePanel;
    widget_filter_select_devices *selectDevicesPanel;
    QueltDevices *registry;
    bool closingByProgram = false;
    bool shiftedForDeviceList = false;
};

#endif
