// The cloud link and unlink driven from the real main window on the private test LAN, with the
// cloud test peer in the PC's namespace: discovery, the checks and the link of every linkable model
// with the wizard's answers, then the unlink of the whole site with the login the engine asks for.
#include "../net/cloud_link_site.h"

#include "MainWindow.h"
#include "QueltCloudClient.h"
#include "form_login.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace CloudLinkSite;

class TestCloudOnTestLan : public QObject
{
    Q_OBJECT
    std::unique_ptr<StartupTestPlace> place;
    EngineBench bench;
    CloudPeer peer;

    bool everyLinkableDeviceHasSite(uint32_t site)
    {
        for (const Device &device : Linkable)
            if (simulatorImage(bench, device)->Cloud().Get_SiteID() != site)
                return false;
        return true;
    }


private slots:
    void initTestCase()
    {
        place = std::make_unique<StartupTestPlace>();
        START_ENGINE_BENCH(bench, siteJson());
        // The program under test has its own engine and socket on the PC's port.
        bench.engine.reset();
        bench.ftp.reset();
        bench.socket.reset();
        QVERIFY(peer.start());
        QVERIFY(peer.control("user installer secret"));
        QVERIFY(peer.control(fillLine()));
        QVERIFY(bench.waitForFtpServer(byId(17).ip()));
    }

    void cleanupTestCase()
    {
        QueltCloudClient::Logout();
        bench.stop();
    }

    void linkThenUnlinkTheSiteFromTheMenu()
    {
        // Only the linkable devices answer the discovery.
        for (const Device &device : everyDevice().mid(Linkable.size()))
            QVERIFY(bench.control(QStringLiteral("fault %1 501 drop").arg(device.mac())));
        CordaneStartup startup(place->realMachine());
        enum Step { Discover, Listed, Wizard, Linked, Unlink, Login, Unlinked, Done } step = Discover;
        QStringList messages;
        bool linkedAfterLink = false;
        bool loginShown = false;
        bool checksPassed = false;
        bool commandsEnabled = true;
        QElapsedTimer running;
        running.start();

        QTimer driver;
        connect(&driver, &QTimer::timeout, [&] {
            MainWindow *window = startup.GetMainWindow();
            if (!window || !window->isVisible())
                return;
            if (running.elapsed() > TestLanRunLimitMs)
                window->close();
            if (QMessageBox *box = visibleMessageBox()) {
                messages << box->text();
                if (box->text().startsWith("Are you sure"))
                    box->button(QMessageBox::Yes)->click();
                else
                    box->button(QMessageBox::Ok)->click();
                if (messages.last() == QLatin1String("Site is now linked to the Quelt Cloud!")) {
                    linkedAfterLink = everyLinkableDeviceHasSite(4242);
                    step = Unlink;
                } else if (messages.last() == QLatin1String("Devices Correctly Unlinked From the Quelt Cloud")) {
                    step = Done;
                    window->close();
                }
                return;
            }
            auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
            form_login *login = window->findChild<form_login *>();
            switch (step) {
            case Discover:
                connect(startup.Engine(), &QueltNetwork::StartLinkDevicesToQueltCloudWizard, this,
                        [&checksPassed] { checksPassed = true; }, Qt::QueuedConnection);
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Listed;
                break;
            case Listed:
                if (table->rowCount() == Linkable.size()) {
                    QAction *link = window->findChild<QAction *>("actionLink_Devices_To_Quelt_Cloud");
                    commandsEnabled = commandsEnabled && link->isEnabled();
                    link->trigger();
                    step = Wizard;
                }
                break;
            case Wizard:
                // The wizard's answers, as its finished signal hands them to the window.
                if (checksPassed) {
                    window->OnWizard__LinkSiteToQueltCloudCompleted(
                        true, {"0", "Home", "Main site", "Italy", "Rome", "00100", "Via Roma", "installer", "secret"});
                    step = Linked;
                }
                break;
            case Linked:
                break;
            case Unlink:
                // Later, outside this handler: the question it opens is answered by the next ticks.
                if (QAction *unlink = window->findChild<QAction *>("actionUnlink_Devices_From_Quelt_Cloud")) {
                    commandsEnabled = commandsEnabled && unlink->isEnabled();
                    QTimer::singleShot(0, unlink, &QAction::trigger);
                }
                step = Login;
                break;
            case Login:
                if (login->isVisible()) {
                    loginShown = true;
                    login->findChild<QLineEdit *>("txtUsername")->setText("installer");
                    login->findChild<QLineEdit *>("txtPassword")->setText("secret");
                    QTimer::singleShot(0, login->findChild<QPushButton *>("btnLogin"), &QPushButton::click);
                    step = Unlinked;
                }
                break;
            case Unlinked:
            case Done:
                break;
            }
        });
        driver.start(20);
        const DeadlockWatchdog watchdog("the cloud run", TestLanDeadlockLimit);
        QCOMPARE(startup.Run(QByteArray()), 0);
        driver.stop();
        QVERIFY(bench.control("clear-faults"));

        QCOMPARE(step, Done);
        QVERIFY(commandsEnabled);
        QCOMPARE(messages.size(), 4);
        QVERIFY(linkedAfterLink);
        QVERIFY(loginShown);
        QVERIFY(messages.contains(QStringLiteral("Site is now linked to the Quelt Cloud!")));
        QCOMPARE(messages.last(), QStringLiteral("Devices Correctly Unlinked From the Quelt Cloud"));
        QVERIFY(everyLinkableDeviceHasSite(0));
    }
};

QTEST_MAIN(TestCloudOnTestLan)
#include "tst_cloud_on_test_lan.moc"
