// The report filter: its dialog's kinds, sizes and moves, the close question and the signal
// order, the range panels' validators and Apply, the pick list's rows, orders, drag and drop and
// the Control key, and what a filter run leaves in the registry and in its snapshot.
#include "QueltDevices.h"
#include "device_snapshot.h"
#include "form_report_filter.h"
#include "widget_filter_id_to_id.h"
#include "widget_filter_ip_to_ip.h"
#include "widget_filter_select_devices.h"

#include "../app/messagebox_watcher.h"

#include <QComboBox>
#include <QHostAddress>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include "TestRegistry.h"


namespace {

// One registry device as the tests state it: ID, dotted IP text, model, type byte and description.
struct Sample
{
    quint16 id;
    const char *ip;
    quint16 model;
    quint8 type;
    const char *description;
};

// Door panels, intercoms, an I/O module and an IP interface, in no order.
const QList<Sample> Samples = {
    {205, "192.168.1.35", 16, 0xBB, "Gate"},   {50, "192.168.1.20", 17, 0xAA, "Flat 1"},
    {49, "192.168.1.19", 22, 0xDD, "Lobby"},    {206, "192.168.1.36", 20, 0xCC, "Relays"},
    {7, "200.0.0.1", 25, 0xBB, "Side - door"},  {120, "10.0.0.1", 23, 0xEE, "Bus"},
};

// Empties the registry and adds the six samples. Each one gets MAC 02:00:00:00:40:n, with n its
// 1-based position, so the MACs are distinct.
void fill(QueltDevices &registry)
{
    registry.RemoveAllDevices();
    int n = 0;
    for (const Sample &sample : Samples) {
        QueltDevice device;
        const unsigned char mac[6] = {2, 0, 0, 0, 0x40, uchar(++n)};
        std::memcpy(device.MacAddress, mac, 6);
        const quint32 ip = QHostAddress(QLatin1String(sample.ip)).toIPv4Address();
        for (int i = 0; i < 4; ++i)
            device.IpAddress[i] = uchar(ip >> (24 - 8 * i));
        device.DeviceID = sample.id;
        device.ModelID = sample.model;
        device.TypeOfDevice = sample.type;
        device.Description = QLatin1String(sample.description);
        registry.AddDevice(device);
    }
}

// Sorted because QHash iteration order is not defined, so the comparisons do not depend on it.
QList<quint16> idsOf(const QHash<QString, QueltDevice> &devices)
{
    QList<quint16> ids;
    for (const QueltDevice &device : devices)
        ids << device.DeviceID;
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Row texts from top to bottom, headers included.
QStringList rowsOf(QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

}  // namespace

// Tests the report filter dialog, its three panels and LessThanByDeviceIP. init refills the shared
// registry before every test, since filter runs shrink it.
class TestReportFilter : public QObject
{
    Q_OBJECT

    QueltDevices registry;

    // Takes a QObject so it works both on the dialog and on panels found inside it.
    template <class Widget> static Widget *child(QObject *parent, const char *name)
    {
        return parent->findChild<Widget *>(QLatin1String(name));
    }

    // Clears the field, then types key by key so the field's validator sees each keystroke.
    // Refused keys are dropped, which the typedFrom columns show.
    static void type(QLineEdit *field, const QString &text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }

    // Moves the rows as a drop from one list into the other does.
    static void dragRows(QListWidget *from, QListWidget *to, const QList<int> &rows)
    {
        QModelIndexList indexes;
        // The selection mirrors the dragged rows, as a user's drag would leave it.
        from->clearSelection();
        for (int row : rows) {
            indexes << from->model()->index(row, 0);
            from->item(row)->setSelected(true);
        }
        std::unique_ptr<QMimeData> data(from->model()->mimeData(indexes));
        // The rows are appended after To's last row with a move action.
        QVERIFY(to->model()->dropMimeData(data.get(), Qt::MoveAction, to->count(), 0, QModelIndex()));
        from->clearSelection();
        for (int i = rows.size() - 1; i >= 0; --i)
            from->model()->removeRow(rows.at(i));
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy needs the snapshot pointer type registered to record SendDevices.
        qRegisterMetaType<Snapshot *>("QHash<QString,QueltDevice>*");
        // Stream operators let QueltDevice values in QVariants go through QDataStream, which
        // list-widget mime data for drag and drop uses.
        qRegisterMetaTypeStreamOperators<QueltDevice>("QueltDevice");
    }

    // Refilled before each test because a filter run leaves only the passing devices in the
    // registry.
    void init() { fill(registry); }

    // For each combo index: the dialog size, the panel shown (none for No Filter), and the head
    // shift, the amount the combo moves right. Only Select Devices shifts, by 75.
    void kindsSizeTheDialog_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("headShift");
        QTest::newRow("No Filter") << 0 << QSize(400, 75) << QString() << 0;
        QTest::newRow("From IP to IP") << 1 << QSize(400, 195) << "widget_filter_ip_to_ip" << 0;
        QTest::newRow("From ID to ID") << 2 << QSize(400, 195) << "widget_filter_id_to_id" << 0;
        QTest::newRow("Select Devices") << 3 << QSize(520, 493) << "widget_filter_select_devices" << 75;
    }

    void kindsSizeTheDialog()
    {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        QFETCH(QString, panel);
        QFETCH(int, headShift);
        QWidget parent;
        form_report_filter dialog(&parent, &registry);
        // A new dialog has the No Filter size.
        QCOMPARE(dialog.size(), QSize(400, 75));
        QCOMPARE(dialog.windowTitle(), QString("Quelt Cordane"));
        // A known position lets the test see the move: Select Devices raises the dialog from y 300
        // to 150, twice its head shift of 75.
        dialog.move(100, 300);
        auto *combo = child<QComboBox>(&dialog, "comboBox");
        combo->setCurrentIndex(kind);
        QCOMPARE(dialog.size(), size);
        // The dialog's own pushButton shows only for No Filter; the other kinds bring a panel
        // instead.
        QCOMPARE(child<QPushButton>(&dialog, "pushButton")->isVisibleTo(&dialog), kind == 0);
        // isVisibleTo tells what would show without the dialog being shown.
        for (const char *name : {"widget_filter_ip_to_ip", "widget_filter_id_to_id", "widget_filter_select_devices"})
            QCOMPARE(dialog.findChild<QWidget *>(name)->isVisibleTo(&dialog), panel == QLatin1String(name));
        QCOMPARE(combo->x(), 110 + headShift);
        QCOMPARE(dialog.y(), headShift ? 150 : 300);
        // Going back to No Filter undoes every shift rather than adding to it: combo at x 110,
        // label at 90, y 300, size 400×75.
        combo->setCurrentIndex(0);
        QCOMPARE(combo->x(), 110);
        QCOMPARE(child<QWidget>(&dialog, "label")->x(), 90);
        QCOMPARE(dialog.y(), 300);
        QCOMPARE(dialog.size(), QSize(400, 75));
    }

    // Closing with a filter kind asks; Yes drops the filter, No keeps it; Escape does nothing.
    void closeQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void closeQuestion()
    {
        QFETCH(bool, yes);
        QWidget parent;
        form_report_filter dialog(&parent, &registry);
        dialog.show();
        // Index 2 selects ID to ID, a filter kind, so closing must ask.
        child<QComboBox>(&dialog, "comboBox")->setCurrentIndex(2);
        // Escape must leave the dialog open.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // Spied after the Escape, so only the close is counted.
        QSignalSpy deleted(&dialog, &form_report_filter::FilterDelete);
        // The close runs inside answerMessageBoxes, which hands each box that appears to the
        // lambda. The lambda presses Yes or No for the row, and answerMessageBoxes returns what
        // the box said.
        const SeenMessageBox seen = answerMessageBoxes([&] { dialog.close(); },
                                                       [yes](QMessageBox *box) {
                                                           box->button(yes ? QMessageBox::Yes : QMessageBox::No)
                                                               ->click();
                                                       });
        QVERIFY(seen.text.startsWith("The filter that you've selected will cancel, are you sure?"));
        // Yes leaves the dialog hidden, one FilterDelete emitted and the combo back on No Filter;
        // No leaves it shown, with no signal and the combo still on 2.
        QCOMPARE(dialog.isVisible(), !yes);
        QCOMPARE(deleted.size(), yes ? 1 : 0);
        QCOMPARE(child<QComboBox>(&dialog, "comboBox")->currentIndex(), yes ? 0 : 2);
    }

    // The apply button of "No Filter": FilterAdd, then FilterDelete, and the dialog closes.
    void applyButtonSignalOrder()
    {
        QWidget parent;
        form_report_filter dialog(&parent, &registry);
        dialog.show();
        QStringList order;
        // Both signals come from the one click, and the lambdas record them in the order they are
        // emitted.
        connect(&dialog, &form_report_filter::FilterAdd, this, [&order] { order << "add"; });
        connect(&dialog, &form_report_filter::FilterDelete, this, [&order] { order << "delete"; });
        QTest::mouseClick(child<QPushButton>(&dialog, "pushButton"), Qt::LeftButton);
        QCOMPARE(order, QStringList({"add", "delete"}));
        QVERIFY(!dialog.isVisible());
    }

    void ipPanelEnablesApply_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("typedFrom");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("range") << "192.168.1.20" << "192.168.1.35" << "192.168.1.20" << true;
        QTest::newRow("same address") << "10.0.0.1" << "10.0.0.1" << "10.0.0.1" << true;
        QTest::newRow("reversed") << "192.168.1.35" << "192.168.1.20" << "192.168.1.35" << false;
        QTest::newRow("three octets") << "192.168.1" << "192.168.1.20" << "192.168.1" << false;
        QTest::newRow("unsigned order") << "127.255.255.255" << "128.0.0.0" << "127.255.255.255" << true;
        QTest::newRow("high before low") << "200.0.0.1" << "10.0.0.1" << "200.0.0.1" << false;
        QTest::newRow("decimal octets") << "010.0.0.9" << "10.0.0.10" << "010.0.0.9" << true;
        QTest::newRow("fourth digit refused") << "1921.1.1.1" << "192.1.1.1" << "192.1.1.1" << true;
        QTest::newRow("octet above 255 refused") << "256.1.1.1" << "99.1.1.1" << "25.1.1.1" << true;
        QTest::newRow("letters refused") << "1a.1.1.1" << "1.1.1.1" << "1.1.1.1" << true;
    }

    void ipPanelEnablesApply()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, typedFrom);
        QFETCH(bool, enabled);
        widget_filter_ip_to_ip panel(nullptr);
        // The IP panel reports a height of 102.
        QCOMPARE(panel.GetWidgetHeight(), 102);
        auto *apply = child<QPushButton>(&panel, "pushButton");
        // Apply starts disabled while the fields are empty.
        QVERIFY(!apply->isEnabled());
        type(child<QLineEdit>(&panel, "FilterFrom"), from);
        type(child<QLineEdit>(&panel, "FilterTo"), to);
        QCOMPARE(child<QLineEdit>(&panel, "FilterFrom")->text(), typedFrom);
        QCOMPARE(apply->isEnabled(), enabled);
        QSignalSpy closing(&panel, &widget_filter_ip_to_ip::CloseWindow);
        // Shown so the mouse click reaches Apply.
        panel.show();
        if (enabled) {
            QHostAddress first;
            QHostAddress last;
            panel.GetFilterRange(&first, &last);
            QCOMPARE(first.toString().split('.').last().toInt(), typedFrom.split('.').last().toInt());
            QTest::mouseClick(apply, Qt::LeftButton);
            QCOMPARE(closing.size(), 1);
        }
        // ClearFilter empties the fields and disables Apply again.
        panel.ClearFilter();
        QVERIFY(!apply->isEnabled());
        QVERIFY(child<QLineEdit>(&panel, "FilterTo")->text().isEmpty());
    }

    // The From field refuses '-', letters and a sixth digit (655350 keeps 65535) but accepts
    // five-digit values above 65535 such as 70000. In these rows Apply is on only when 1 ≤ From ≤
    // To ≤ 65535, so 0, 99999, an empty field and reversed ranges leave it off.
    void idPanelEnablesApply_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("typedFrom");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("range") << "50" << "205" << "50" << true;
        QTest::newRow("equal") << "7" << "7" << "7" << true;
        QTest::newRow("reversed") << "205" << "50" << "205" << false;
        QTest::newRow("empty") << "" << "50" << "" << false;
        QTest::newRow("minus refused") << "-5" << "50" << "5" << true;
        QTest::newRow("letters refused") << "a12" << "50" << "12" << true;
        QTest::newRow("above 65535 refused") << "655350" << "65535" << "65535" << true;
        QTest::newRow("highest ID") << "1" << "65535" << "1" << true;
        QTest::newRow("upper bound above 65535 not applied") << "1" << "99999" << "1" << false;
        QTest::newRow("both bounds above 65535 not applied") << "70000" << "99999" << "70000" << false;
        QTest::newRow("zero not applied") << "0" << "50" << "0" << false;
    }

    void idPanelEnablesApply()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, typedFrom);
        QFETCH(bool, enabled);
        widget_filter_id_to_id panel(nullptr);
        type(child<QLineEdit>(&panel, "FilterFrom"), from);
        type(child<QLineEdit>(&panel, "FilterTo"), to);
        QCOMPARE(child<QLineEdit>(&panel, "FilterFrom")->text(), typedFrom);
        QCOMPARE(child<QPushButton>(&panel, "pushButton")->isEnabled(), enabled);
        // The sentinels show whether GetFilterRange writes: with From empty, 1234 stays. Otherwise
        // first is the typed From even when Apply is off, e.g. 205 in the reversed row.
        quint16 first = 1234;
        quint16 last = 1234;
        panel.GetFilterRange(&first, &last);
        QCOMPARE(first, typedFrom.isEmpty() ? quint16(1234) : quint16(typedFrom.toInt()));
    }

    // A filter run: the registry keeps the devices that pass, the snapshot holds them all.
    void filterRuns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QList<quint16>>("kept");
        QTest::newRow("IP range") << 1 << "192.168.1.20" << "192.168.1.35" << QList<quint16>{50, 205};
        QTest::newRow("IP range, high addresses") << 1 << "192.168.1.36" << "255.255.255.255"
                                                  << QList<quint16>{7, 206};
        // IDs 50 to 205 keep 50, 120 and 205, the IP interface 120 included; 300 to 400 keeps
        // nothing.
        QTest::newRow("ID range") << 2 << "50" << "205" << QList<quint16>{50, 120, 205};
        QTest::newRow("ID range, nothing passes") << 2 << "300" << "400" << QList<quint16>{};
    }

    void filterRuns()
    {
        QFETCH(int, kind);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<quint16>, kept);
        QWidget parent;
        form_report_filter dialog(&parent, &registry);
        child<QComboBox>(&dialog, "comboBox")->setCurrentIndex(kind);
        // Kind 1 uses the IP panel, kind 2 the ID panel.
        QWidget *panel = dialog.findChild<QWidget *>(kind == 1 ? "widget_filter_ip_to_ip" : "widget_filter_id_to_id");
        type(child<QLineEdit>(panel, "FilterFrom"), from);
        type(child<QLineEdit>(panel, "FilterTo"), to);
        // Spied before the run so its one SendDevices is caught.
        QSignalSpy sent(&dialog, &form_report_filter::SendDevices);
        dialog.ApplyFilter();
        QCOMPARE(sent.size(), 1);
        // The receiver owns the snapshot, so the test frees it through unique_ptr. The snapshot
        // holds all six devices as they were before the run, while the registry keeps only the
        // passing ones.
        std::unique_ptr<Snapshot> snapshot(sent.first().first().value<Snapshot *>());
        QVERIFY(snapshot);
        QCOMPARE(snapshot->size(), Samples.size());
        QCOMPARE(idsOf(*registry.GetDevicesHash()), kept);
    }

    void noFilterSendsNoSnapshot()
    {
        QWidget parent;
        form_report_filter dialog(&parent, &registry);
        child<QComboBox>(&dialog, "comboBox")->setCurrentIndex(2);
        // IDs 1 to 60 keep 7, 49 and 50.
        type(child<QLineEdit>(dialog.findChild<QWidget *>("widget_filter_id_to_id"), "FilterFrom"), "1");
        type(child<QLineEdit>(dialog.findChild<QWidget *>("widget_filter_id_to_id"), "FilterTo"), "60");
        QSignalSpy sent(&dialog, &form_report_filter::SendDevices);
        dialog.ApplyFilter();
        // The first snapshot is freed here, as its receiver must free it.
        delete sent.first().first().value<Snapshot *>();
        // A No Filter run then sends a null snapshot and leaves the registry as the ID run cut it,
        // {7, 49, 50}, without restoring it.
        child<QComboBox>(&dialog, "comboBox")->setCurrentIndex(0);
        dialog.ApplyFilter();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last().first().value<Snapshot *>(), nullptr);
        QCOMPARE(idsOf(*registry.GetDevicesHash()), QList<quint16>({7, 49, 50}));
    }

    // The grouped fill: three headers, each group's devices, no IP interface; a device row that
    // the list cuts shows its whole text as its tool tip.
    void pickListRows()
    {
        widget_filter_select_devices panel(nullptr, &registry);
        // The pick panel reports a height of 400.
        QCOMPARE(panel.GetWidgetHeight(), 400);
        panel.FillFromList_GroupedByModel();
        auto *from = child<QListWidget>(&panel, "From");
        const QStringList rows = rowsOf(from);
        // Eight rows: three group headers and five devices. The IP interface, ID 120 with type
        // 0xEE, is left out.
        QCOMPARE(rows.size(), 8);
        QCOMPARE(rows.at(0), QString("Door Panel"));
        // Door Panel comes first with 205 under it, before the Indoor Stations header.
        QVERIFY(rows.indexOf("Indoor Stations") > rows.indexOf("  205 - Gate"));
        QCOMPARE(rows.last(), QString("  206 - Relays"));
        QVERIFY(!rows.contains("  120 - Bus"));
        // Headers carry no flags, so they cannot be selected or dragged; they are shaded grey
        // (220, 220, 220).
        QCOMPARE(from->item(0)->flags(), Qt::NoItemFlags);
        QCOMPARE(from->item(0)->background().color(), QColor(220, 220, 220));
        // Device rows can be selected and dragged but take no drops, and stand 30 pixels high.
        QCOMPARE(from->item(1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
        QCOMPARE(from->item(1)->sizeHint(), QSize(0, 30));
        // The tool tip repeats the full text, which elision on the right may cut in the list.
        QCOMPARE(from->item(1)->toolTip(), from->item(1)->text());
        QCOMPARE(from->textElideMode(), Qt::ElideRight);
        // Grouping by model is the starting order.
        QVERIFY(child<QRadioButton>(&panel, "rb_order_by_Model")->isChecked());
    }

    // Model to icon resource: model 25 uses PafeX, 27 borrows the Kenu icon, and 23, 26 and
    // unknown models fall back to IconSettings32x32.
    void pickListIcons_data()
    {
        QTest::addColumn<quint16>("model");
        QTest::addColumn<QString>("icon");
        QTest::newRow("Pado") << quint16(16) << "Pado";
        QTest::newRow("Pafe") << quint16(25) << "PafeX";
        QTest::newRow("Kebo as Kenu") << quint16(27) << "Kenu";
        QTest::newRow("Tarm") << quint16(23) << "IconSettings32x32";
        QTest::newRow("Pilk") << quint16(26) << "IconSettings32x32";
        QTest::newRow("unknown") << quint16(99) << "IconSettings32x32";
    }

    void pickListIcons()
    {
        QFETCH(quint16, model);
        QFETCH(QString, icon);
        widget_filter_select_devices panel(nullptr, &registry);
        QueltDevice device;
        device.ModelID = model;
        device.DeviceID = 65535;
        // ToList puts the row straight into To. With an empty description the text is two spaces,
        // the ID and " - ".
        panel.AddDeviceRow(device, widget_filter_select_devices::ToList);
        QListWidgetItem *row = child<QListWidget>(&panel, "To")->item(0);
        QCOMPARE(row->text(), QString("  65535 - "));
        const QImage expected = QPixmap(":/images/IconKeys/" + icon + ".png").toImage();
        // The icon is drawn at the resource's own size and converted to its format, so the pixels
        // alone decide.
        QCOMPARE(row->icon().pixmap(expected.size()).toImage().convertToFormat(expected.format()), expected);
    }

    void pickListOrders_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("by Id") << "rb_order_by_Id"
                               << QStringList{"  7 - Side - door", "  49 - Lobby", "  50 - Flat 1", "  205 - Gate",
                                              "  206 - Relays"};
        QTest::newRow("by Ip") << "rb_order_by_Ip"
                               << QStringList{"  49 - Lobby", "  50 - Flat 1", "  205 - Gate", "  206 - Relays",
                                              "  7 - Side - door"};
    }

    void pickListOrders()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, rows);
        widget_filter_select_devices panel(nullptr, &registry);
        panel.FillFromList_GroupedByModel();
        panel.show();
        QTest::mouseClick(panel.findChild<QRadioButton *>(button), Qt::LeftButton);
        QCOMPARE(rowsOf(child<QListWidget>(&panel, "From")), rows);
        // Going back to by-model brings the grouped rows back, header first.
        QTest::mouseClick(child<QRadioButton>(&panel, "rb_order_by_Model"), Qt::LeftButton);
        QCOMPARE(rowsOf(child<QListWidget>(&panel, "From")).first(), QString("Door Panel"));
    }

    // Rows dragged into To are ordered there, read back as IDs, and Apply closes the dialog.
    void pickListDragAndApply()
    {
        QWidget parent;
        form_report_filter dialog(&parent, &registry);
        dialog.show();
        // Index 3 shows the Select Devices panel inside the dialog.
        child<QComboBox>(&dialog, "comboBox")->setCurrentIndex(3);
        auto *panel = dialog.findChild<widget_filter_select_devices *>();
        auto *from = child<QListWidget>(panel, "From");
        auto *to = child<QListWidget>(panel, "To");
        // Id order removes the headers, so the rows are found by text alone.
        QTest::mouseClick(child<QRadioButton>(panel, "rb_order_by_Id"), Qt::LeftButton);
        dragRows(from, to, {rowsOf(from).indexOf("  205 - Gate"), rowsOf(from).indexOf("  7 - Side - door")});
        // To lists 7 before 205, though 205 was named first for the drag.
        QCOMPARE(rowsOf(to), QStringList({"  7 - Side - door", "  205 - Gate"}));
        // Five device rows, less the two moved, leave three.
        QCOMPARE(from->count(), 3);
        QList<quint16> ids;
        // The IDs are read in To's row order.
        panel->GetSelectedDeviceIDs(&ids);
        QCOMPARE(ids, QList<quint16>({7, 205}));
        QSignalSpy added(&dialog, &form_report_filter::FilterAdd);
        // The panel's Apply emits FilterAdd once and hides the dialog.
        QTest::mouseClick(child<QPushButton>(panel, "pushButton"), Qt::LeftButton);
        QCOMPARE(added.size(), 1);
        QVERIFY(!dialog.isVisible());
        QSignalSpy sent(&dialog, &form_report_filter::SendDevices);
        // The run keeps only the two picked devices; the snapshot is freed because the receiver
        // owns it.
        dialog.ApplyFilter();
        delete sent.first().first().value<Snapshot *>();
        QCOMPARE(idsOf(*registry.GetDevicesHash()), QList<quint16>({7, 205}));
    }

    void pickListApplyWithoutDevices()
    {
        widget_filter_select_devices panel(nullptr, &registry);
        panel.show();
        QSignalSpy closing(&panel, &widget_filter_select_devices::CloseWindow);
        // With To empty, Apply brings up an error box, answered with OK, and CloseWindow is not
        // emitted.
        const SeenMessageBox seen = answerMessageBoxes(
            [&] { QTest::mouseClick(child<QPushButton>(&panel, "pushButton"), Qt::LeftButton); }, pressOk);
        QVERIFY(seen.text.startsWith("The filter that you've insert isn't correct"));
        QCOMPARE(closing.size(), 0);
    }

    void controlKeyStopsDragging()
    {
        widget_filter_select_devices panel(nullptr, &registry);
        auto *from = child<QListWidget>(&panel, "From");
        auto *to = child<QListWidget>(&panel, "To");
        // Holding Control turns dragging off on From, with no drag mode and an ignore action, and
        // disables To.
        QTest::keyPress(&panel, Qt::Key_Control);
        QCOMPARE(from->dragDropMode(), QAbstractItemView::NoDragDrop);
        QCOMPARE(from->defaultDropAction(), Qt::IgnoreAction);
        QVERIFY(!to->isEnabled());
        // Another key pressed while Control is held leaves To disabled.
        QTest::keyPress(&panel, Qt::Key_Shift);
        QVERIFY(!to->isEnabled());
        // Releasing Control brings back drag and drop with a move action, checked on To.
        QTest::keyRelease(&panel, Qt::Key_Control);
        QCOMPARE(to->dragDropMode(), QAbstractItemView::DragDrop);
        QCOMPARE(to->defaultDropAction(), Qt::MoveAction);
        QVERIFY(to->isEnabled());
    }

    void duplicatesLeaveTo()
    {
        widget_filter_select_devices panel(nullptr, &registry);
        QueltDevice device;
        device.DeviceID = 9;
        device.Description = "Twin";
        device.TypeOfDevice = 0xBB;
        // The same device is added to To and to From, then dragged from From into To.
        panel.AddDeviceRow(device, widget_filter_select_devices::ToList);
        panel.AddDeviceRow(device, widget_filter_select_devices::FromList);
        auto *from = child<QListWidget>(&panel, "From");
        auto *to = child<QListWidget>(&panel, "To");
        dragRows(from, to, {0});
        // To keeps one Twin row under Door Panel, where type 0xBB places it, and shows all three
        // headers even though the other groups are empty.
        QCOMPARE(rowsOf(to).join("/"), QString("Door Panel/  9 - Twin/Indoor Stations/I/O Devices"));
    }

    void lessThanByDeviceIp_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");
        QTest::newRow("10 before 192") << "10.0.0.5" << "192.168.0.1" << true;
        QTest::newRow("last octet numeric") << "192.168.1.9" << "192.168.1.10" << true;
        QTest::newRow("unsigned") << "127.255.255.255" << "128.0.0.0" << true;
        QTest::newRow("empty first") << "" << "0.0.0.1" << true;
        QTest::newRow("equal") << "1.2.3.4" << "1.2.3.4" << false;
    }

    void lessThanByDeviceIp()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, less);
        QueltDevice first;
        QueltDevice second;
        first.IpAddress_Str = a;
        second.IpAddress_Str = b;
        QCOMPARE(LessThanByDeviceIP(first, second), less);
        // The two orders cannot both be less at once.
        QVERIFY(!LessThanByDeviceIP(second, first) || !less);
    }
};

CORDANE_TEST_MAIN(TestReportFilter)
#include "tst_report_filter.moc"
