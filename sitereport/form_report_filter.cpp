/*
 * Runs the report filter dialog. A combo box picks no filter, an IP range, an ID range or a device
 * list, and each choice shows its panel inside the dialog's frame and resizes the dialog to fit.
 * When a panel's CloseWindow closes the dialog, closeEvent emits FilterAdd without asking. When
 * the user closes it with a filter chosen, the dialog asks first and, on yes, resets to No Filter
 * and emits FilterDelete. ApplyFilter, called by the report dialog, prunes the shared registry
 * under its lock and sends the snapshot taken before the pruning.
 */
#include "form_report_filter.h"

#include "HouseStyleSheet.h"
#include "QueltDevices.h"
#include "ReportIpv4.h"
#include "ui_form_report_filter.h"
#include "widget_filter_id_to_id.h"
#include "widget_filter_ip_to_ip.h"
#include "widget_filter_select_devices.h"

#include <QCloseEvent>
#include <QHostAddress>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <mutex>

namespace {
// These are the combo box's item indexes, so reordering its items changes which filter each case
// runs.
const int NoFilter = 0;
const int IpRange = 1;
const int IdRange = 2;
const int SelectDevices = 3;
// Height the dialog adds around a panel: a 102-pixel range panel gives a dialog 195 pixels high.
const int PanelMargin = 93;
// The dialog moves up this far when the device list opens, while the combo box and its label move
// right by HeadShift for the wider 520-pixel layout.
const int DeviceListShift = 150;
const int HeadShift = 75;
}  // namespace

form_report_filter::form_report_filter(QWidget *parent, QueltDevices *registry)
    : QDialog(parent), ui(new Ui::form_report_filter), registry(registry)
{
    Q_INIT_RESOURCE(sitereport_images);
    ui->setupUi(this);
    setStyleSheet(HouseStyleSheet::Text());
    setWindowModality(Qt::WindowModal);
    // The No Filter size, which on_comboBox_currentIndexChanged restores when that item is chosen
    // again.
    setFixedSize(400, 75);
    setWindowTitle(QStringLiteral("Quelt Cordane"));
    ui->pushButton->setIcon(QIcon(QPixmap(QStringLiteral(":/images/IconKeys/apply.png"))));
    ui->pushButton->setIconSize(QSize(20, 20));
    ipRangePanel = new widget_filter_ip_to_ip(this);
    idRangePanel = new widget_filter_id_to_id(this);
    selectDevicesPanel = new widget_filter_select_devices(this, registry);
    for (QWidget *panel : {static_cast<QWidget *>(ipRangePanel), static_cast<QWidget *>(idRangePanel),
                           static_cast<QWidget *>(selectDevicesPanel)})
        panel->hide();
    connect(ipRangePanel, &RangeFilterPanel::CloseWindow, this, &form_report_filter::OnCloseWindow);
    connect(idRangePanel, &RangeFilterPanel::CloseWindow, this, &form_report_filter::OnCloseWindow);
    connect(selectDevicesPanel, &widget_filter_select_devices::CloseWindow, this, &form_report_filter::OnCloseWindow);
    ui->pushButton->setGeometry(300, 38, 26, 25);
}

form_report_filter::~form_report_filter()
{
    delete ui;
}

void form_report_filter::clearPanels()
{
    ipRangePanel->ClearFilter();
    idRangePanel->ClearFilter();
    selectDevicesPanel->ClearFilter();
}

void form_report_filter::shiftForDeviceList(bool shift)
{
    const int direction = shift ? 1 : -1;
    // direction is +1 to open the device list and -1 to undo it, so a shift followed by its
    // reverse puts the dialog and heading back exactly; the flag keeps the shift from being
    // applied twice.
    move(x(), y() - direction * DeviceListShift);
    ui->comboBox->move(ui->comboBox->x() + direction * HeadShift, ui->comboBox->y());
    ui->label->move(ui->label->x() + direction * HeadShift, ui->label->y());
    shiftedForDeviceList = shift;
}

void form_report_filter::showPanel(QWidget *panel, int width, int height)
{
    setFixedWidth(width);
    // The frame and line are 19 pixels narrower than the dialog: 381 for the range panels, the
    // width RangeFilterPanel fixes for itself.
    ui->widget->setFixedWidth(width - 19);
    ui->line->setFixedWidth(width - 19);
    setFixedHeight(height + PanelMargin);
    // Reparenting places the panel inside the frame, and a reparented widget is hidden, so it must
    // be made visible again.
    panel->setParent(ui->widget);
    panel->setVisible(true);
    panel->setEnabled(true);
}

void form_report_filter::on_comboBox_currentIndexChanged(int index)
{
    // Every change first undoes the previous choice: it hides the panels, undoes the shift and
    // clears the fields, so a panel reopens empty.
    ipRangePanel->hide();
    idRangePanel->hide();
    selectDevicesPanel->hide();
    if (shiftedForDeviceList)
        shiftForDeviceList(false);
    clearPanels();
    switch (index) {
    case NoFilter:
        setFixedSize(400, 75);
        // The clear button shows only with No Filter; otherwise the panel's own Apply button takes
        // its place.
        ui->pushButton->setVisible(true);
        return;
    case IpRange:
        showPanel(ipRangePanel, 400, ipRangePanel->GetWidgetHeight());
        break;
    case IdRange:
        showPanel(idRangePanel, 400, idRangePanel->GetWidgetHeight());
        break;
    case SelectDevices:
        shiftForDeviceList(true);
        showPanel(selectDevicesPanel, 520, selectDevicesPanel->GetWidgetHeight());
        // Filled after the panel is shown, so the list reflects the registry at the moment this
        // item is chosen.
        selectDevicesPanel->FillFromList_GroupedByModel();
        break;
    default:
        // An unknown index leaves every panel hidden and the size unchanged.
        return;
    }
    ui->widget->show();
    ui->pushButton->hide();
}

void form_report_filter::OnCloseWindow()
{
    // Marks the close as the program's, so closeEvent reports the filter instead of asking the
    // user.
    closingByProgram = true;
    close();
}

void form_report_filter::on_pushButton_released()
{
    clearPanels();
    closingByProgram = true;
    close();
    // Emitted after the close, so the report dialog ends with the filter marked off even though
    // closeEvent has just emitted FilterAdd.
    emit FilterDelete();
}

// Left empty so that Escape does not dismiss the dialog; closing goes only through close() and
// closeEvent.
void form_report_filter::reject()
{
}

void form_report_filter::closeEvent(QCloseEvent *event)
{
    if (closingByProgram) {
        emit FilterAdd(devicesSnapshot);
        // Reset before accepting, so the next close made by the user is asked about again.
        closingByProgram = false;
        event->accept();
        return;
    }
    // With No Filter there is nothing to cancel, so the window closes without a question.
    if (ui->comboBox->currentIndex() == NoFilter) {
        event->accept();
        return;
    }
    const auto answer = QMessageBox::question(this, QStringLiteral("Quelt Cordane"),
                                              tr("The filter that you've selected will cancel, are you sure?\n"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // No keeps the dialog open with its filter intact.
    if (answer != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    clearPanels();
    ui->comboBox->setCurrentIndex(NoFilter);
    devicesSnapshot = nullptr;
    emit FilterDelete();
    event->accept();
}

// The snapshot sent belongs to the request that carries it: the dialog keeps no pointer to it.
void form_report_filter::ApplyFilter()
{
    // Starts null, so No Filter or an unknown index sends null.
    devicesSnapshot = nullptr;
    switch (ui->comboBox->currentIndex()) {
    case IpRange:
        ApplyFilter_IpRange();
        break;
    case IdRange:
        ApplyFilter_IdRange();
        break;
    case SelectDevices:
        ApplyFilter_SelectedDevices();
        break;
    default:
        break;
    }
    QHash<QString, QueltDevice> *sent = devicesSnapshot;
    // Cleared before the emit, so the receiver holds the only pointer.
    devicesSnapshot = nullptr;
    emit SendDevices(sent);
}

// Under the registry's lock: the snapshot takes every record, the registry keeps those that pass.
void form_report_filter::runFilter(const std::function<bool(const QueltDevice &)> &passes)
{
    // A recursive mutex can be taken again by the same thread, so the registry calls below may
    // lock it themselves without deadlocking.
    std::lock_guard<std::recursive_mutex> lock(registry->GetMutex());
    // The loop iterates this copy, not the registry's own hash, so it stays valid while the
    // registry is emptied and refilled.
    devicesSnapshot = new QHash<QString, QueltDevice>(*registry->GetDevicesHash());
    registry->RemoveAllDevices();
    for (const QueltDevice &device : *devicesSnapshot)
        if (passes(device))
            registry->AddDevice(device);
}

void form_report_filter::ApplyFilter_IpRange()
{
    QHostAddress from;
    QHostAddress to;
    ipRangePanel->GetFilterRange(&from, &to);
    const quint32 first = from.toIPv4Address();
    const quint32 last = to.toIPv4Address();
    runFilter([first, last](const QueltDevice &device) {
        const quint32 address = ReportIpv4::Number(device.IpAddress_Str);
        return first <= address && address <= last;
    });
}

void form_report_filter::ApplyFilter_IdRange()
{
    // These zeros stay when either panel field is empty, which gives the range 0 to 0.
    quint16 from = 0;
    quint16 to = 0;
    idRangePanel->GetFilterRange(&from, &to);
    runFilter([from, to](const QueltDevice &device) { return from <= device.DeviceID && device.DeviceID <= to; });
}

void form_report_filter::ApplyFilter_SelectedDevices()
{
    QList<quint16> ids;
    selectDevicesPanel->GetSelectedDeviceIDs(&ids);
    // ids is captured by reference; runFilter calls the predicate only before it returns, so ids
    // outlives every call.
    runFilter([&ids](const QueltDevice &device) { return ids.contains(device.DeviceID); });
}
