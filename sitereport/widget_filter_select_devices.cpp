/*
 * Builds and keeps the two device lists of the report filter. Each row carries its QueltDevice in
 * the item's UserRole, so a reorder can read both lists back, clear them and rebuild them grouped
 * by type under header rows or sorted by ID or IP. A move inside a list, or rows leaving a list
 * after a drag, triggers a rebuild in the checked order. Rows arriving in To are first swept for
 * duplicate text. GetSelectedDeviceIDs reads the result back from the row texts of To.
 */
#include "widget_filter_select_devices.h"

#include "HouseStyleSheet.h"
#include "QueltDevices.h"
#include "ReportIpv4.h"
#include "ui_widget_filter_select_devices.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <algorithm>
#include <mutex>

namespace {

// Models missing from the table fall back to the generic settings icon; the table is built once,
// on the first call.
QString modelIcon(quint16 model)
{
    static const QHash<quint16, QString> icons = {
        {16, "Pado"}, {17, "Mesk"}, {18, "Pemo"}, {19, "Mavo"},  {20, "Bilo"},  {21, "Moru"},
        {22, "Corv"}, {24, "Kenu"}, {25, "PafeX"}, {27, "Kenu"}, {28, "PavaX"},
    };
    return QStringLiteral(":/images/IconKeys/%1.png").arg(icons.value(model, QStringLiteral("IconSettings32x32")));
}

// Header rows are the only rows created with no flags at all, so this tells them apart from device
// rows, which always carry the selectable, drag and enabled flags.
bool isHeader(const QListWidgetItem *row)
{
    return row->flags() == Qt::NoItemFlags;
}

}  // namespace

bool LessThanByDeviceIP(const QueltDevice &a, const QueltDevice &b)
{
    return ReportIpv4::Number(a.IpAddress_Str) < ReportIpv4::Number(b.IpAddress_Str);
}

widget_filter_select_devices::widget_filter_select_devices(QWidget *parent, QueltDevices *registry)
    : QWidget(parent), ui(new Ui::widget_filter_select_devices), registry(registry)
{
    Q_INIT_RESOURCE(sitereport_images);
    Q_INIT_RESOURCE(dialog_images);
    ui->setupUi(this);
    setStyleSheet(HouseStyleSheet::WithRadioButtons());
    setFixedSize(500, 400);
    for (QListWidget *view : {ui->From, ui->To}) {
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setIconSize(QSize(30, 30));
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    setDragAndDrop(true);
    ui->pushButton->setIcon(QIcon(QPixmap(QStringLiteral(":/images/IconKeys/apply.png"))));
    ui->pushButton->setIconSize(QSize(20, 20));
    ui->rb_order_by_Model->setChecked(true);
    // A move inside From or To reports rowsMoved on that list's own model; both are routed to the
    // reorder handlers with their arguments passed on.
    connect(ui->From->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &parent, int first, int last) { OnItemAddedToFromList(parent, first, last); });
    connect(ui->To->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &parent, int first, int last) { OnItemAddedToToList(parent, first, last); });
    // Rows dragged from one list to the other are removed from the source after the drop;
    // connectRemovals ties those removals to the handlers.
    connectRemovals();
}

widget_filter_select_devices::~widget_filter_select_devices()
{
    delete ui;
}

const QList<widget_filter_select_devices::Group> &widget_filter_select_devices::groups()
{
    // QT_TR_NOOP only marks the headers; they are translated when refillGrouped adds them. The
    // list is built once.
    static const QList<Group> all = {{QT_TR_NOOP("Door Panel"), {QueltDevices::TYPE_DOOR_PANEL, 0x11}},
                                     {QT_TR_NOOP("Indoor Stations"),
                                      {QueltDevices::TYPE_VIDEO_INTERCOM, QueltDevices::TYPE_AUDIO_INTERCOM}},
                                     {QT_TR_NOOP("I/O Devices"), {QueltDevices::TYPE_IO_MODULE}}};
    return all;
}

QListWidget *widget_filter_select_devices::list(quint8 target) const
{
    // Any value other than ToList selects From.
    return target == ToList ? ui->To : ui->From;
}

void widget_filter_select_devices::connectRemovals()
{
    // A removal from To means rows went back to From, so it runs the From handler; a removal from
    // From runs the To handler, which also drops duplicates.
    connect(ui->To->model(), &QAbstractItemModel::rowsRemoved, this,
            &widget_filter_select_devices::OnItemAddedToFromList);
    connect(ui->From->model(), &QAbstractItemModel::rowsRemoved, this,
            &widget_filter_select_devices::OnItemAddedToToList);
}

void widget_filter_select_devices::disconnectRemovals()
{
    disconnect(ui->To->model(), &QAbstractItemModel::rowsRemoved, this,
               &widget_filter_select_devices::OnItemAddedToFromList);
    disconnect(ui->From->model(), &QAbstractItemModel::rowsRemoved, this,
               &widget_filter_select_devices::OnItemAddedToToList);
}

void widget_filter_select_devices::GetSelectedDeviceIDs(QList<quint16> *ids) const
{
    for (int i = 0; i < ui->To->count(); ++i) {
        const QListWidgetItem *row = ui->To->item(i);
        if (isHeader(row))
            continue;
        const QString text = row->text();
        // The ID is the text before the first " - ", trimmed: "  42 - Lobby" gives 42. A text that
        // is no number gives 0, and the value is cut to 16 bits.
        ids->append(quint16(text.left(text.indexOf(QStringLiteral(" - "))).trimmed().toInt()));
    }
}

void widget_filter_select_devices::ClearFilter()
{
    ui->From->clear();
    ui->To->clear();
}

int widget_filter_select_devices::GetWidgetHeight() const
{
    return height();
}

void widget_filter_select_devices::AddDeviceRow(QueltDevice device, quint8 target)
{
    // The text begins with the ID so that GetSelectedDeviceIDs and RemoveDuplicatesFromToList can
    // work from the text alone.
    auto *row = new QListWidgetItem(QStringLiteral("  %1 - %2").arg(device.DeviceID).arg(device.Description));
    // A long description is elided by the list; the tool tip shows it whole.
    row->setToolTip(row->text());
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    // The whole record rides on the row so a reorder can rebuild it through takeDevices without
    // parsing text.
    row->setData(Qt::UserRole, QVariant::fromValue(device));
    row->setIcon(QIcon(QPixmap(modelIcon(device.ModelID))));
    row->setSizeHint(QSize(0, 30));
    row->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list(target)->addItem(row);
}

void widget_filter_select_devices::AddGroupHeaderRow(const QString &text, quint8 target)
{
    auto *row = new QListWidgetItem(text);
    row->setBackground(QColor(220, 220, 220, 255));
    row->setFlags(Qt::NoItemFlags);
    row->setSizeHint(QSize(0, 15));
    row->setTextAlignment(Qt::AlignCenter);
    list(target)->addItem(row);
}

// Makes the order's button the only checked one.
void widget_filter_select_devices::checkOrder(void (widget_filter_select_devices::*order)())
{
    ui->rb_order_by_Model->setChecked(false);
    ui->rb_order_by_Id->setChecked(false);
    ui->rb_order_by_Ip->setChecked(false);
    // Any pointer other than the ID or IP handler selects Model.
    if (order == &widget_filter_select_devices::on_rb_order_by_Id_released)
        ui->rb_order_by_Id->setChecked(true);
    else if (order == &widget_filter_select_devices::on_rb_order_by_Ip_released)
        ui->rb_order_by_Ip->setChecked(true);
    else
        ui->rb_order_by_Model->setChecked(true);
}

void widget_filter_select_devices::FillFromList_GroupedByModel()
{
    checkOrder(&widget_filter_select_devices::on_rb_order_by_Model_released);
    // The registry's recursive mutex stays held until return, through the copy of the hash's
    // values into rows.
    std::lock_guard<std::recursive_mutex> lock(registry->GetMutex());
    const QHash<QString, QueltDevice> *devices = registry->GetDevicesHash();
    // An empty registry, or a From list that already has rows, leaves both lists as they are, so
    // calling this again adds no second copy.
    if (devices->isEmpty() || ui->From->count() > 0)
        return;
    refillGrouped(devices->values(), FromList);
}

void widget_filter_select_devices::refillGrouped(const QList<QueltDevice> &records, quint8 target)
{
    // Each group's header is added even when none of its devices is present, and a device whose
    // type is in no group is left out.
    for (const Group &group : groups()) {
        AddGroupHeaderRow(tr(group.header), target);
        for (const QueltDevice &device : records)
            if (group.types.contains(device.TypeOfDevice))
                AddDeviceRow(device, target);
    }
}

QList<QueltDevice> widget_filter_select_devices::takeDevices(quint8 target)
{
    QList<QueltDevice> records;
    QListWidget *view = list(target);
    for (int i = 0; i < view->count(); ++i)
        if (!isHeader(view->item(i)))
            records << view->item(i)->data(Qt::UserRole).value<QueltDevice>();
    return records;
}

// Both lists' devices, then both lists emptied without the move and removal notifications.
void widget_filter_select_devices::readBack(QList<QueltDevice> *chosen, QList<QueltDevice> *left)
{
    *chosen = takeDevices(ToList);
    *left = takeDevices(FromList);
    ClearFilter();
}

void widget_filter_select_devices::on_rb_order_by_Id_released()
{
    checkOrder(&widget_filter_select_devices::on_rb_order_by_Id_released);
    refillSorted([](QList<QueltDevice> &records) {
        // stable_sort keeps devices with equal IDs in the order they were read back.
        std::stable_sort(records.begin(), records.end(),
                         [](const QueltDevice &a, const QueltDevice &b) { return a.DeviceID < b.DeviceID; });
    });
}

void widget_filter_select_devices::on_rb_order_by_Ip_released()
{
    checkOrder(&widget_filter_select_devices::on_rb_order_by_Ip_released);
    // std::sort gives no set order among devices with equal addresses.
    refillSorted([](QList<QueltDevice> &records) { std::sort(records.begin(), records.end(), LessThanByDeviceIP); });
}

// Both lists rebuilt in the sorted order, without group headers.
void widget_filter_select_devices::refillSorted(const std::function<void(QList<QueltDevice> &)> &sort)
{
    QList<QueltDevice> chosen;
    QList<QueltDevice> left;
    readBack(&chosen, &left);
    // The chosen devices are rebuilt into To and the rest into From, each sorted on its own.
    for (auto [records, target] : {std::pair{&chosen, ToList}, std::pair{&left, FromList}}) {
        sort(*records);
        for (const QueltDevice &device : *records)
            AddDeviceRow(device, target);
    }
}

void widget_filter_select_devices::on_rb_order_by_Model_released()
{
    checkOrder(&widget_filter_select_devices::on_rb_order_by_Model_released);
    QList<QueltDevice> chosen;
    QList<QueltDevice> left;
    readBack(&chosen, &left);
    // An empty list is skipped so it stays free of header rows; refillGrouped would add all three
    // headers otherwise.
    if (!chosen.isEmpty())
        refillGrouped(chosen, ToList);
    if (!left.isEmpty())
        refillGrouped(left, FromList);
}

void widget_filter_select_devices::rerunCheckedOrder()
{
    // With no button checked, nothing is rebuilt.
    if (ui->rb_order_by_Id->isChecked())
        on_rb_order_by_Id_released();
    else if (ui->rb_order_by_Ip->isChecked())
        on_rb_order_by_Ip_released();
    else if (ui->rb_order_by_Model->isChecked())
        on_rb_order_by_Model_released();
}

// Rows moved inside From or left To: ordered again once the move has ended.
void widget_filter_select_devices::OnItemAddedToFromList(const QModelIndex &, int, int)
{
    // While To still has selected rows, nothing is rebuilt.
    if (ui->To->selectedItems().isEmpty())
        rerunCheckedOrder();
}

// Rows moved inside To or left From.
void widget_filter_select_devices::OnItemAddedToToList(const QModelIndex &, int, int)
{
    // Duplicates go first so that the rebuild, which reads back every row, finds one row per text.
    RemoveDuplicatesFromToList();
    if (ui->From->selectedItems().isEmpty())
        rerunCheckedOrder();
}

// Of two rows with the same text the earlier one goes.
void widget_filter_select_devices::RemoveDuplicatesFromToList()
{
    // Without the disconnect, each takeItem would emit rowsRemoved on To and run
    // OnItemAddedToFromList in the middle of the sweep.
    disconnectRemovals();
    for (int i = 0; i < ui->To->count(); ++i) {
        for (int j = i; j < ui->To->count(); ++j) {
            if (i != j && ui->To->item(i)->text() == ui->To->item(j)->text())
                delete ui->To->takeItem(i);
        }
    }
    connectRemovals();
}

void widget_filter_select_devices::setDragAndDrop(bool on)
{
    for (QListWidget *view : {ui->From, ui->To}) {
        // Off stops dragging in both lists; on makes a drop move the row rather than copy it.
        view->setDragDropMode(on ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
        view->setDefaultDropAction(on ? Qt::MoveAction : Qt::IgnoreAction);
    }
    // To is also disabled while drag and drop is off.
    ui->To->setEnabled(on);
    update();
}

void widget_filter_select_devices::keyPressEvent(QKeyEvent *event)
{
    // Holding Control switches dragging off until keyReleaseEvent turns it back on.
    if (event->key() == Qt::Key_Control)
        setDragAndDrop(false);
}

void widget_filter_select_devices::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        setDragAndDrop(true);
}

void widget_filter_select_devices::on_pushButton_released()
{
    // Only an empty To blocks closing; a To that holds only header rows passes.
    if (ui->To->count() == 0) {
        QMessageBox::question(this, QStringLiteral("Quelt Cordane"),
                              tr("The filter that you've insert isn't correct, please check it\n"), QMessageBox::Ok);
        return;
    }
    emit CloseWindow();
}
