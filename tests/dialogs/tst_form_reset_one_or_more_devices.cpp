// The reset dialog of chosen devices: its list of the registry, the enabling of Reset Devices, the
// confirmation and the IDs it hands on after closing; and the main window's command that opens it.
#include "../app/mainwindow_test_support.h"
#include "../app/messagebox_watcher.h"
#include "../panels/panel_registry_support.h"

#include "form_reset_one_or_more_devices.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include "TestRegistry.h"

// Lets a Record travel inside a QVariant, so the data tables can carry a QList<Record> column
// through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(PanelRegistry::Record)

using PanelRegistry::Record;

namespace {
// Two door panels, an intercom, an I/O module, an IP interface and a device without an ID.
const QList<Record> Site = {
    {101, 16, 11, "Gate"},      {102, 17, 12, "Hall"},          {103, 20, 13, "Relays"},
    {104, 23, 14, "Interface"}, {65535, 18, 15, "New keypad"},  {105, 28, 16, "Back door"},
};
} // namespace

// One registry lives for the whole run and is refilled by each showOver; the dialog is rebuilt by
// each showOver and destroyed in cleanup, so no ticks or listing carry over between test
// functions.
class TestFormResetOneOrMoreDevices : public QObject
{
    Q_OBJECT
    QueltDevices registry;
    // Has no Qt parent; the unique_ptr alone owns it, and resetting it in cleanup deletes the
    // window.
    std::unique_ptr<form_reset_one_or_more_devices> dialog;

    // Looks widgets up by their object names in the form, so a renamed widget makes these return
    // null.
    QListWidget *list() const { return dialog->findChild<QListWidget *>("listQueltDevices"); }
    QPushButton *button(const char *name) const { return dialog->findChild<QPushButton *>(name); }

    // Empties the registry first, so the given records replace whatever an earlier test or data
    // row left in it.
    void fill(const QList<Record> &records)
    {
        registry.RemoveAllDevices();
        for (const Record &record : records)
            PanelRegistry::Add(registry, record);
    }

    // The registry is filled before the dialog is given it and shown, because the list is built
    // when the dialog shows (see showingAgainListsAnew). A failing QVERIFY here returns only from
    // this helper, not from the calling test.
    void showOver(const QList<Record> &records)
    {
        fill(records);
        dialog = std::make_unique<form_reset_one_or_more_devices>();
        dialog->SetQueltDevices(&registry);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // Collects the item texts in row order, top to bottom.
    QStringList itemTexts() const
    {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row)
            texts << list()->item(row)->text();
        return texts;
    }

    // Ticks the items of the rows as the installer does, on their check box.
    void tick(const QList<int> &rows)
    {
        // Toggles rather than sets, so naming a row twice leaves it unticked: the steps "tick
        // 102", "tick 102" end with nothing ticked and Reset Devices disabled.
        for (int row : rows)
            list()->item(row)->setCheckState(list()->item(row)->checkState() == Qt::Checked ? Qt::Unchecked
                                                                                            : Qt::Checked);
    }

    // Matches the "ID -  " prefix, with two spaces after the dash, that the list writes: 105 finds
    // "105 -  Back door", and 10 would not match "101 -  Gate" because the separator must follow
    // the number directly. Returns -1 when no row has the ID.
    int rowOf(quint16 id) const
    {
        for (int row = 0; row < list()->count(); ++row)
            if (list()->item(row)->text().startsWith(QString::number(id) + " -  "))
                return row;
        return -1;
    }

private slots:
    // Runs before every test function. It registers the signal's argument type under that name so
    // queued delivery and the QSignalSpy in mainWindowCommand can hold a QList<unsigned short>.
    void init()
    {
        qRegisterMetaType<QList<unsigned short>>("QList<unsigned short>");
    }

    void cleanup()
    {
        // Deletes the dialog after each test so the next showOver starts from a fresh one.
        dialog.reset();
    }

    void windowIsFixedModalAndTitled()
    {
        showOver(Site);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Quelt Cordane"));
        QCOMPARE(dialog->size(), QSize(514, 346));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(list()->selectionMode(), QAbstractItemView::NoSelection);
        QVERIFY(!button("btnResetDevices")->isEnabled());
    }

    // The IP interface (104) and the device with ID 65535 never appear. A registry holding only
    // those two gives an empty list, just as an empty registry does.
    void listsInitialisedDevicesButIpInterfaces_data()
    {
        QTest::addColumn<QList<Record>>("records");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("mixed site") << Site
                                    << QStringList{"101 -  Gate", "102 -  Hall", "103 -  Relays", "105 -  Back door"};
        QTest::newRow("only an interface and a new device")
            << QList<Record>{{104, 23, 14, "Interface"}, {65535, 18, 15, "New keypad"}} << QStringList();
        QTest::newRow("empty registry") << QList<Record>() << QStringList();
    }

    void listsInitialisedDevicesButIpInterfaces()
    {
        QFETCH(QList<Record>, records);
        QFETCH(QStringList, expected);
        showOver(records);
        // QHash iteration order is not fixed, so the expected order is rebuilt from the registry's
        // own iteration, filtered to the expected items, instead of being written out.
        QStringList texts = itemTexts();
        // In the registry's own order.
        QStringList registryOrder;
        for (const QueltDevice &device : qAsConst(*registry.GetDevicesHash()))
            if (expected.contains(QString::number(device.DeviceID) + " -  " + device.Description))
                registryOrder << QString::number(device.DeviceID) + " -  " + device.Description;
        QCOMPARE(texts, registryOrder);
        // After the order check, the sorted texts prove the set of items matches the data row
        // exactly.
        texts.sort();
        QCOMPARE(texts, expected);
        // Every listed device must be checkable and must start unticked.
        for (int row = 0; row < list()->count(); ++row) {
            QVERIFY(list()->item(row)->flags() & Qt::ItemIsUserCheckable);
            QCOMPARE(list()->item(row)->checkState(), Qt::Unchecked);
        }
    }

    // Steps: "tick N" (the item of device N), "all", "none".
    void resetButtonFollowsTheTicks_data()
    {
        QTest::addColumn<QList<Record>>("records");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("one ticked") << Site << QStringList{"tick 102"} << true;
        QTest::newRow("ticked and unticked") << Site << QStringList{"tick 102", "tick 102"} << false;
        QTest::newRow("two ticked, one unticked") << Site << QStringList{"tick 101", "tick 105", "tick 101"} << true;
        QTest::newRow("select all") << Site << QStringList{"all"} << true;
        QTest::newRow("select all, untick each")
            << Site << QStringList{"all", "tick 101", "tick 102", "tick 103", "tick 105"} << false;
        QTest::newRow("deselect all after ticks") << Site << QStringList{"tick 101", "none"} << false;
        // Only the interface is in the registry, so the list is empty and Select All has nothing
        // to tick.
        QTest::newRow("select all on an empty list") << QList<Record>{{104, 23, 14, "Interface"}}
                                                     << QStringList{"all"} << false;
        QTest::newRow("deselect all on an empty list") << QList<Record>() << QStringList{"none"} << false;
    }

    void resetButtonFollowsTheTicks()
    {
        QFETCH(QList<Record>, records);
        QFETCH(QStringList, steps);
        QFETCH(bool, enabled);
        showOver(records);
        // "tick 102" is split on the space; section 1 gives 102, and rowOf turns that into its
        // row.
        for (const QString &step : steps) {
            if (step == QLatin1String("all"))
                QTest::mouseClick(button("btnSelectAll"), Qt::LeftButton);
            else if (step == QLatin1String("none"))
                QTest::mouseClick(button("btnDeselectAll"), Qt::LeftButton);
            else
                tick({rowOf(quint16(step.section(' ', 1).toUInt()))});
        }
        QCOMPARE(button("btnResetDevices")->isEnabled(), enabled);
    }

    void confirmationDecides_data()
    {
        QTest::addColumn<QList<quint16>>("ticked");
        QTest::addColumn<bool>("yes");
        // 105 is ticked before 101, so the emitted order can only match if it follows the list
        // rows rather than the order of ticking.
        QTest::newRow("yes, two devices") << QList<quint16>{105, 101} << true;
        QTest::newRow("yes, every device") << QList<quint16>{101, 102, 103, 105} << true;
        QTest::newRow("no") << QList<quint16>{102} << false;
    }

    // Yes closes the dialog, then hands on the ticked IDs in list order; No leaves it as it was.
    void confirmationDecides()
    {
        QFETCH(QList<quint16>, ticked);
        QFETCH(bool, yes);
        showOver(Site);
        QList<int> rows;
        for (quint16 id : ticked)
            rows << rowOf(id);
        tick(rows);
        QList<unsigned short> expected;
        // Walks the rows top to bottom and takes each ticked item's first space-separated field:
        // "105 -  Back door" gives 105.
        for (int row = 0; row < list()->count(); ++row)
            if (list()->item(row)->checkState() == Qt::Checked)
                expected << quint16(list()->item(row)->text().section(' ', 0, 0).toUInt());
        QList<QList<unsigned short>> sent;
        // Records the dialog's visibility at the moment the signal fires. That shows whether the
        // dialog was already hidden before the IDs went out.
        bool visibleWhenSent = true;
        connect(dialog.get(), &form_reset_one_or_more_devices::ResetOneOrMoreDeviceToFactorySettings, this,
                [&](QList<unsigned short> ids) {
                    sent << ids;
                    visibleWhenSent = dialog->isVisible();
                });

        // The first callable clicks Reset Devices; the second answers the confirmation box it
        // opens, and the result describes that box.
        const SeenMessageBox seen = answerMessageBoxes(
            [&] { QTest::mouseClick(button("btnResetDevices"), Qt::LeftButton); },
            [yes](QMessageBox *box) { box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click(); });

        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Quelt Cordane"));
        QCOMPARE(seen.text, QStringLiteral("Are you sure you want to reset these devices? All settings will be lost"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(dialog->isVisible(), !yes);
        if (yes) {
            QCOMPARE(sent, QList<QList<unsigned short>>{expected});
            QVERIFY(!visibleWhenSent);
        } else {
            QVERIFY(sent.isEmpty());
            for (quint16 id : ticked)
                QCOMPARE(list()->item(rowOf(id))->checkState(), Qt::Checked);
            QVERIFY(button("btnResetDevices")->isEnabled());
        }
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closes");
        // Escape leaves this dialog open, while Cancel and a window close both hide it.
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("Cancel") << "cancel" << true;
        QTest::newRow("window close button") << "close" << true;
    }

    void closing()
    {
        QFETCH(QString, how);
        QFETCH(bool, closes);
        showOver(Site);
        if (how == QLatin1String("esc"))
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else if (how == QLatin1String("cancel"))
            QTest::mouseClick(button("btnCancel"), Qt::LeftButton);
        else
            dialog->close();
        QCOMPARE(dialog->isVisible(), !closes);
    }

    // Every showing lists the registry as it is then, with nothing ticked.
    void showingAgainListsAnew()
    {
        showOver(Site);
        tick({0, 1});
        dialog->close();
        PanelRegistry::Add(registry, {106, 24, 17, "Kitchen"});
        dialog->show();
        // Four devices from Site plus Kitchen gives 5, showing the new registry contents are
        // listed again on show.
        QCOMPARE(list()->count(), 5);
        QVERIFY(rowOf(106) >= 0);
        // The ticks made on rows 0 and 1 before closing are gone after showing again, and the
        // button is disabled again.
        for (int row = 0; row < list()->count(); ++row)
            QCOMPARE(list()->item(row)->checkState(), Qt::Unchecked);
        QVERIFY(!button("btnResetDevices")->isEnabled());
    }

    void mainWindowCommand_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("online") << false;
        QTest::newRow("offline") << true;
    }

    // The window's own dialog over the window's registry; its IDs leave through the window.
    void mainWindowCommand()
    {
        QFETCH(bool, offline);
        MainWindowFixture fixture;
        // Starts the main window in offline or online mode. The matching stop comes at the end of
        // the test.
        fixture.start(offline);
        PanelRegistry::Add(*fixture.registry, {101, 16, 11, "Gate"});
        fixture.window->show();
        // Watches the main window rather than the dialog, to show the IDs leave through the
        // window's own signal.
        QSignalSpy forwarded(fixture.window.get(), &MainWindow::ResetOneOrMoreDeviceToFactorySettings);

        // Offline, the command shows a warning box, which pressOk dismisses. Online, no box
        // appears, so seen.shown() is false.
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                fixture.action("actionReset_One_Or_More_Device_To_Factory_Settings")->activate(QAction::Trigger);
            },
            &pressOk);

        // The window owns a reset dialog in both modes; only online does the command show it.
        auto *form = fixture.window->findChild<form_reset_one_or_more_devices *>();
        QVERIFY(form);
        QCOMPARE(form->isVisible(), !offline);
        QCOMPARE(seen.shown(), offline);
        if (offline) {
            QCOMPARE(seen.text, QStringLiteral("This feature is not available while in OFFLINE MODE, please disable "
                                               "offline mode in application preferences and try again"));
            QCOMPARE(seen.icon, QMessageBox::Warning);
        } else {
            auto *items = form->findChild<QListWidget *>("listQueltDevices");
            QCOMPARE(items->count(), 1);
            items->item(0)->setCheckState(Qt::Checked);
            answerMessageBoxes(
                [&] { QTest::mouseClick(form->findChild<QPushButton *>("btnResetDevices"), Qt::LeftButton); },
                [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            QCOMPARE(forwarded.size(), 1);
            // forwarded[0][0] is the first argument of the first emission: the single ID 101 of
            // the one listed device.
            QCOMPARE(forwarded[0][0].value<QList<unsigned short>>(), QList<unsigned short>{101});
        }
        fixture.stop();
    }
};

CORDANE_TEST_MAIN(TestFormResetOneOrMoreDevices)
#include "tst_form_reset_one_or_more_devices.moc"
