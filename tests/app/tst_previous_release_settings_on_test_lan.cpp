// The real program with Settings.ini as the previous release wrote it, its new-device addresses
// stored with leading zeros: new devices found by a discovery are set up with the values meant,
// compared byte for byte in the devices' images; a stored setting the set-up cannot use is named to
// the installer, and nothing is sent to any device.
#include <QtTest>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "MainWindow.h"
#include "appsettings.h"
#include "messagebox_watcher.h"
#include "previous_release_settings.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

class TestPreviousReleaseSettingsOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    std::unique_ptr<CordaneStartup> startup;

    const QStringList NewDevices = {"02:00:00:00:03:16", "02:00:00:00:03:17"};

    // A Pado and a Mesk as they leave the factory: ID 65535.
    QByteArray siteJson() const override
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:03:16", "id": 65535, "ip": "172.20.9.16", "firmware": "2.5.0"},
            {"model": 17, "mac": "02:00:00:00:03:17", "id": 65535, "ip": "172.20.9.17", "firmware": "2.1.0"}]})";
    }

    QByteArray imageStart(const QString &mac)
    {
        return simulatorReply(lan, QStringLiteral("dump %1 0 384").arg(mac), "MEM");
    }

    // Runs the program through a discovery that sets up the new devices, until `ended` holds with
    // the window idle, then closes it; the texts of the boxes shown meanwhile, the question about
    // the new devices answered Yes.
    QStringList discoverAndSetUp(const std::function<bool(MainWindow *, const QStringList &)> &ended)
    {
        startup = std::make_unique<CordaneStartup>(place->realMachine());
        bool discovered = false;
        QStringList shown;
        const ClosedRun run = runProgramUntilItsClose(
            *startup,
            [&](MainWindow *window) {
                if (QMessageBox *box = visibleMessageBox()) {
                    if (box->windowTitle() == QLatin1String("New Quelt Devices Detected")) {
                        box->button(QMessageBox::Yes)->click();
                    } else {
                        shown << box->text();
                        answerWithOk(box);
                    }
                    return false;
                }
                if (!discovered) {
                    discoverFromTheWindow(*startup, window);
                    discovered = true;
                    return false;
                }
                // The menu bar is off while a progress shows.
                if (window->menuBar()->isEnabled() && ended(window, shown)) {
                    sendWindowSystemClose(window);
                    return true;
                }
                return false;
            },
            "a discovery with the previous release's settings");
        verifyEndAfterTheClose(run, *startup, "the discovery's end was seen");
        return shown;
    }

private slots:
    void init() { QVERIFY(PreviousReleaseSettings::Install()); }

    void cleanup()
    {
        startup.reset();
        lan.control("reset *");
        syncSimulatorLog(lan);
    }

    // Mask 255.255.255.000, gateway 192.168.001.001, DNS 008.008.008.008 and 008.008.004.004, first
    // address 192.168.001.100: the devices hold what those mean.
    void newDevicesAreSetUpWithTheValuesMeant()
    {
        // Listed, or the discovery ended on a failed set-up.
        const QStringList shown = discoverAndSetUp([](MainWindow *window, const QStringList &boxes) {
            return window->findChild<QLabel *>("lblDetectedDevicesNumber")->text() == QLatin1String("2")
                   || boxes.contains(QLatin1String("INIT ERROR"));
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join('|')));
        QSet<QByteArray> addresses;
        for (const QString &mac : NewDevices) {
            const QByteArray image = imageStart(mac);
            addresses.insert(image.mid(0x110, 4).toHex());
            QCOMPARE(image.mid(0x160, 20).toHex(), QByteArray("ffffff00c0a80101000008080808000008080404"));
        }
        QCOMPARE(addresses, QSet<QByteArray>({"c0a80164", "c0a80165"}));
    }

    // A gateway the set-up cannot use: the installer is told which setting and why, and no device
    // is sent an ID, an address or a write.
    void anUnusableStoredSettingIsNamedAndNothingIsSent()
    {
        AppSettings().WriteSetting(APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES, QStringLiteral("192.168.001"));
        QMap<QString, QByteArray> before;
        for (const QString &mac : NewDevices)
            before.insert(mac, imageStart(mac));
        const int from = lan.lines().size();
        const QStringList shown = discoverAndSetUp(
            [](MainWindow *, const QStringList &boxes) { return boxes.contains(QLatin1String("INIT ERROR")); });
        if (QTest::currentTestFailed())
            return;
        // The discovery's "INIT ERROR" may open over the set-up's own box: the order seen varies.
        QStringList boxes = shown;
        boxes.sort();
        QCOMPARE(boxes, QStringList({"INIT ERROR",
                                     "The new devices were not set up. The preference \"Default Gateway for New "
                                     "Devices\" cannot be used: \"192.168.001\" is not a usable IP address. Correct "
                                     "it in the Preferences, then search for the devices again."}));
        const QStringList setUpFrames =
            syncedLines(lan, from).filter(QRegularExpression(R"(^RX \d+ \S+ \S+ code=(502|503|560) )"));
        QVERIFY2(setUpFrames.isEmpty(), qPrintable(setUpFrames.join('\n')));
        for (const QString &mac : NewDevices)
            QCOMPARE(imageStart(mac).toHex(), before.value(mac).toHex());
    }
};

CORDANE_TEST_MAIN(TestPreviousReleaseSettingsOnTestLan)
#include "tst_previous_release_settings_on_test_lan.moc"
