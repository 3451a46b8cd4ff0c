#ifndef WIDGET_FILTER_SELECT_DEVICES_H
#define WIDGET_FILTER_SELECT_DEVICES_H

#include "QueltDevice.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QWidget>
#include <functional>

class QListWidget;
class QueltDevices;

namespace Ui {
class widget_filter_select_devices;
}

// The report filter's pick list: devices are dragged from From (left out) into To (chosen);
// both lists are kept grouped by model or ordered by ID or IP address. Control held switches
// drag and drop off.
class widget_filter_select_devices : public QWidget
{
    Q_OBJECT
public:
    enum Target : quint8 { FromList = 0, ToList = 1 };

    widget_filter_select_devices(QWidget *parent, QueltDevices *registry);
    ~widget_filter_select_devices() override;

    void GetSelectedDeviceIDs(QList<quint16> *ids) const;
    void ClearFilter();
    int GetWidgetHeight() const;
    void AddDeviceRow(QueltDevice device, quint8 target);
    void AddGroupHeaderRow(const QString &text, quint8 target);
    // From an empty From list: every device of the three groups, under the groups' headers.
    void FillFromList_GroupedByModel();

signals:
    void CloseWindow();

private slots:
    void on_pushButton_released();
    void on_rb_order_by_Id_released();
    void on_rb_order_by_Ip_released();
    void on_rb_order_by_Model_released();

public slots:
    void OnItemAddedToFromList(const QModelIndex &parent, int first, int last);
    void OnItemAddedToToList(const QModelIndex &parent, int first, int last);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    struct Group
    {
        const char *header;
        QList<quint8> types;
    };
    static const QList<Group> &groups();
    QListWidget *list(quint8 target) const;
    void checkOrder(void (widget_filter_select_devices::*order)());
    QList<QueltDevice> takeDevices(quint8 target);
    void readBack(QList<QueltDevice> *chosen, QList<QueltDevice> *left);
    void refillGrouped(const QList<QueltDevice> &devices, quint8 target);
    void refillSorted(const std::function<void(QList<QueltDevice> &)> &sort);
    void rerunCheckedOrder();
    void RemoveDuplicatesFromToList();
    void connectRemovals();
    void disconnectRemovals();
    void setDragAndDrop(bool on);

    Ui::widget_filter_select_devices *ui;
    QueltDevices *registry;
};

// The order of the pick list by IP address: unsigned, first octet most significant.
bool LessThanByDeviceIP(const QueltDevice &a, const QueltDevice &b);

#endif
