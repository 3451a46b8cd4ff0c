// The real program closed while it sets up new devices after a discovery: the set-up writes to the
// devices, so the close is refused and the window stays shown with its progress until the set-up
// has ended; a close after it ends the program.
#include <QtTest>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <memory>

#include "MainWindow.h"
#include "QueltDevices.h"
#include "appsettings.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

namespace {
const QStringList NewDevices = {"02:00:00:00:02:16", "02:00:00:00:02:17"};
// The replies of the set-up's commands come late, within the engine's waits, so that the set-up of
// one device takes seconds: ID, address, the description's four parts, the I/O texts, the time.
const QList<int> SetUpCodes = {502, 503, 533, 534, 535, 536, 586, 513};
const QString SetUpReplyDelay = QStringLiteral("delay=400");
}  // namespace

class TestClosingDuringADeviceSetUpOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    std::unique_ptr<CordaneStartup> startup;

    // A Pado and a Mesk as they leave the factory: ID 65535.
    QByteArray siteJson() const override
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:02:16", "id": 65535, "ip": "172.20.9.16", "firmware": "2.5.0"},
            {"model": 17, "mac": "02:00:00:00:02:17", "id": 65535, "ip": "172.20.9.17", "firmware": "2.1.0"}]})";
    }

    // New devices get IDs from 100 and addresses from 172.20.2.10, on the test LAN's network.
    void prepareCases() override
    {
        AppSettings settings;
        settings.WriteSetting(APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES, QStringLiteral("100"));
        settings.WriteSetting(APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES, QStringLiteral("172.20.2.10"));
    }

    static bool isNewDevicesQuestion(const QMessageBox *box)
    {
        return box->windowTitle() == QLatin1String("New Quelt Devices Detected");
    }

    static QProgressDialog *shownProgress(MainWindow *window)
    {
        auto *progress = window->findChild<QProgressDialog *>();
        return progress && progress->isVisible() ? progress : nullptr;
    }

private slots:
    void cleanup()
    {
        startup.reset();
        lan.control("clear-faults");
        lan.control("reset *");
    }

    // The close comes as the window system sends it, while the progress shows the set-up of the
    // first device. The window and its progress stay; the set-up writes both devices; once the
    // discovery has listed them, a close ends the program.
    void closeDuringTheSetUpOfNewDevicesWaitsForItsEnd()
    {
        for (const int code : SetUpCodes)
            QVERIFY(controlSimulator(lan, QStringLiteral("fault * %1 %2").arg(code).arg(SetUpReplyDelay)));
        startup = std::make_unique<CordaneStartup>(place->realMachine());
        enum Step { Discover, CloseDuringTheSetUp, CloseAfterTheSetUp } step = Discover;
        bool closeRefused = false;
        QList<QueltDevice> setUp;
        const ClosedRun run = runProgramUntilItsClose(
            *startup,
            [&](MainWindow *window) {
                if (QMessageBox *box = visibleMessageBox()) {
                    if (isNewDevicesQuestion(box))
                        box->button(QMessageBox::Yes)->click();
                    else
                        answerWithOk(box);
                    return false;
                }
                switch (step) {
                case Discover:
                    discoverFromTheWindow(*startup, window);
                    step = CloseDuringTheSetUp;
                    break;
                case CloseDuringTheSetUp:
                    if (QProgressDialog *progress = shownProgress(window);
                        progress && progress->labelText() == QLatin1String("Initializing Devices (1 of 2)")) {
                        sendWindowSystemClose(window);
                        closeRefused = window->isVisible() && shownProgress(window);
                        if (!closeRefused)
                            return true;
                        step = CloseAfterTheSetUp;
                    }
                    break;
                case CloseAfterTheSetUp:
                    if (window->findChild<QLabel *>("lblDetectedDevicesNumber")->text() == QLatin1String("2")
                        && window->menuBar()->isEnabled() && !shownProgress(window)) {
                        for (const QString &mac : NewDevices)
                            setUp << startup->Registry()->GetDeviceInfo(mac);
                        sendWindowSystemClose(window);
                        return true;
                    }
                    break;
                }
                return false;
            },
            "closing during the set-up of new devices");
        QVERIFY2(closeRefused, "the close during the set-up was taken");
        verifyEndAfterTheClose(run, *startup, "the set-up's end was seen");
        if (QTest::currentTestFailed())
            return;

        // Each device holds the ID, address and description the set-up gave it.
        QCOMPARE(setUp.size(), NewDevices.size());
        QSet<quint16> ids;
        for (int index = 0; index < NewDevices.size(); ++index) {
            const QueltDevice &device = setUp.at(index);
            ids.insert(device.DeviceID);
            const QByteArray image =
                simulatorReply(lan, QStringLiteral("dump %1 0 384").arg(NewDevices.at(index)), "MEM");
            QCOMPARE(quint16(quint8(image.at(0x120)) | quint8(image.at(0x121)) << 8), device.DeviceID);
            QCOMPARE(image.mid(0x110, 4), QByteArray::fromHex("ac1402") + char(10 + device.DeviceID - 100));
            QCOMPARE(QString::fromLatin1(image.mid(0x130, device.Description.size())), device.Description);
        }
        QCOMPARE(ids, QSet<quint16>({100, 101}));
    }
};

CORDANE_TEST_MAIN(TestClosingDuringADeviceSetUpOnTestLan)
#include "tst_closing_during_a_device_setup_on_test_lan.moc"
