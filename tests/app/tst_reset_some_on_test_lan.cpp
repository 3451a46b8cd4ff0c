// The reset of chosen devices from the real main window on the private test LAN: discovery, the
// menu command, the dialog's ticks and confirmation, the engine's run against the simulator
// (factory reset, command 604, an image clean-up), the final message and the emptied window.
#include "../net/reset_some_site.h"

#include "MainWindow.h"
#include "form_reset_one_or_more_devices.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"
#include "test_lan_program.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include "TestRegistry.h"

using namespace ResetSomeSite;

namespace {
// The four devices of the simulated site; the Listed step waits until the main window's table
// holds exactly this many rows (4) before it opens the reset dialog.
const QList<Device> ResetSite = {Mesk, Corv110, OldPado, Bilo};
}

class TestResetSomeOnTestLan : public QObject
{
    Q_OBJECT
    std::unique_ptr<StartupTestPlace> place;
    // The bench's simulator serves the site; after the run the test reads its event lines,
    // received frames and device images to see what the program did.
    EngineBench bench;

private slots:
    void initTestCase()
    {
        place = std::make_unique<StartupTestPlace>();
        START_ENGINE_BENCH(bench, ResetSomeSite::siteJson(ResetSite));
        // The program under test has its own engine and socket on the PC's port.
        bench.engine.reset();
        bench.ftp.reset();
        bench.socket.reset();
    }

    void cleanupTestCase()
    {
        // Stops the bench started in initTestCase, once for the whole class.
        bench.stop();
    }

    void resetTheMeskFromTheMenu()
    {
        // Both images are taken before the run: the Old Pado's is expected to lose its references
        // to the chosen devices, and the Bilo's is expected to stay byte for byte the same.
        const QByteArray oldPadoBefore = bench.simulatorImage(OldPado.mac(), 0, imageSizeOf(OldPado));
        const QByteArray biloBefore = bench.simulatorImage(Bilo.mac(), 0, imageSizeOf(Bilo));
        const QList<unsigned short> chosen = {Mesk.id};
        // Lines already logged before this point are skipped by the later event and frame queries,
        // so only this run's traffic is counted.
        const int from = bench.lineCount();
        TestLanProgram run(*place);
        QVERIFY(run.start());
        CordaneStartup &startup = run.program();
        // The drive callback runs repeatedly and moves through these steps one at a time; it
        // returns true only once the success message has been seen.
        enum Step { Discover, Listed, Dialog, Running, Done } step = Discover;
        QStringList messages;
        QStringList listed;

        run.drive([&] {
            MainWindow *window = startup.GetMainWindow();
            // Visible message boxes are handled before any step: the question beginning "Are you
            // sure" gets Yes and every other box gets Ok. The success text moves the run to Done.
            if (QMessageBox *box = visibleMessageBox()) {
                messages << box->text();
                box->button(box->text().startsWith("Are you sure") ? QMessageBox::Yes : QMessageBox::Ok)->click();
                if (messages.last().startsWith(QLatin1String("Device(s) correctly resetted")))
                    step = Done;
                return false;
            }
            auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
            auto *dialog = window->findChild<form_reset_one_or_more_devices *>();
            switch (step) {
            case Discover:
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Listed;
                break;
            case Listed:
                if (table->rowCount() == ResetSite.size()) {
                    // The action is queued with a zero timer so this callback returns first, and
                    // the dialog the action opens does not run inside the callback.
                    QTimer::singleShot(0, window->findChild<QAction *>(
                                              "actionReset_One_Or_More_Device_To_Factory_Settings"),
                                       &QAction::trigger);
                    step = Dialog;
                }
                break;
            case Dialog:
                if (dialog->isVisible()) {
                    auto *list = dialog->findChild<QListWidget *>("listQueltDevices");
                    for (int row = 0; row < list->count(); ++row) {
                        listed << list->item(row)->text();
                        // Only the row whose text begins with the Mesk's id followed by " -  "
                        // (two spaces, as in "14 -  Mesk") is ticked; every row's text is still
                        // recorded.
                        if (list->item(row)->text().startsWith(QString::number(Mesk.id) + " -  "))
                            list->item(row)->setCheckState(Qt::Checked);
                    }
                    // The reset button is clicked through the event loop for the same reason as
                    // the menu action. Its confirmation box is then answered at the top of the
                    // callback.
                    QTimer::singleShot(0, dialog->findChild<QPushButton *>("btnResetDevices"), &QPushButton::click);
                    step = Running;
                }
                break;
            case Running:
            case Done:
                break;
            }
            return step == Done;
        }, "the reset of chosen devices", 20);
        // After the last message the window empties for a new discovery.
        MainWindow *window = startup.GetMainWindow();
        // After the final message the window clears its table and resets the discovery button's
        // text; each check waits up to 30 s.
        QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QTableWidget *>("tableQueltDevices")->rowCount(), 0, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->text(),
                                  QStringLiteral("Detect Quelt Devices"), 30000);
        QCOMPARE(run.finish(), 0);

        QCOMPARE(step, Done);
        listed.sort();
        // The dialog offered all four devices, although only one of them was ticked.
        QCOMPARE(listed, QStringList({"14 -  Mesk", "19 -  Bilo", "30 -  Pado 2.3.9", "32 -  Corv 1.1.0"}));
        QCOMPARE(messages, QStringList({"Are you sure you want to reset these devices? All settings will be lost",
                                        "Device(s) correctly resetted to factory settings, please repeat discovery "
                                        "procedure"}));
        // Exactly one factory reset reached the Mesk, and exactly one frame with code 585 was
        // received.
        QCOMPARE(bench.events(from, Mesk.mac() + " factory-reset").size(), 1);
        QCOMPARE(bench.received(from, 585).size(), 1);
        // The Corv 1.1.0 got one command 604, and its last argument is 14, the Mesk's id.
        const QStringList erased = bench.events(from, Corv110.mac() + " command 604 ");
        QCOMPARE(erased.size(), 1);
        QVERIFY(erased.first().endsWith(" command 604 14"));
        // The Old Pado's image must equal its earlier image with the chosen id's references
        // removed, and that expected image must differ from the earlier one, so the clean-up
        // really changed bytes.
        QCOMPARE(bench.simulatorImage(OldPado.mac(), 0, imageSizeOf(OldPado)).toHex(),
                 withoutReferences(OldPado, oldPadoBefore, chosen).toHex());
        QVERIFY(withoutReferences(OldPado, oldPadoBefore, chosen) != oldPadoBefore);
        QCOMPARE(bench.simulatorImage(Bilo.mac(), 0, imageSizeOf(Bilo)).toHex(), biloBefore.toHex());
        QVERIFY(!bench.received(from, 523).isEmpty());
    }
};

CORDANE_TEST_MAIN(TestResetSomeOnTestLan)
#include "tst_reset_some_on_test_lan.moc"
