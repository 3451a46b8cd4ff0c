/*
 * Drives the calibration page through a scripted CalibratorManager. The bench builds the page
 * under a host widget and sets the addresses a host would, and each test scripts whether a start
 * is accepted and which events follow. Tests type ids into the door and phone edits and click the
 * two start buttons. They then read the manager's recorded requests and stop count, the status
 * label, and the progress dialog found among the page's children. Each request carries the
 * addresses set last, and the events of an accepted call reach the page only once the event loop
 * runs.
 */
#include <QtTest>
#include <QSignalSpy>

#include "CalibratorManager.h"
#include "ConfigTeskCalibrationPage.h"
#include "QLineEditZQHalvDoorId.h"
#include "QLineEditZQHalvPhoneId.h"
#include "panel_test_support.h"
#include "widget_tarm_calibration.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include "TestRegistry.h"

namespace {

// The page over a scripted manager, with the addresses its host sets.
struct CalibrationBench
{
    // Held as a raw pointer: destructionFreesEachPartOnce expects deleting the page to destroy
    // this manager exactly once, so the bench never deletes it itself.
    CalibratorManager *manager = new CalibratorManager;
    // Declared before page because members initialise in declaration order and page takes
    // host.get() as its parent. When the bench ends, host deletes the page with it.
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    // Parented to host, so the page is hidden until something shows it, as afterConstruction
    // checks.
    widget_tarm_calibration *page = new widget_tarm_calibration(manager, host.get());

    CalibrationBench()
    {
        // These three values are what startArguments expects to find in the request the manager
        // records.
        page->SetLocalIpAddress("192.168.1.10");
        page->SetDeviceIpAddress("192.168.1.20");
        page->SetDeviceProtocolPort(5060);
    }
    // Every lookup goes by object name or widget type among the page's children, so renaming a
    // control in the page breaks these helpers.
    QPushButton *button(const char *name) const { return page->findChild<QPushButton *>(name); }
    // The door edit is found by its edit class alone, so the page must hold exactly one such edit;
    // the phone edit below is found the same way.
    QLineEdit *doorId() const { return page->findChild<QLineEditZQHalvDoorId *>(); }
    QLineEdit *phoneId() const { return page->findChild<QLineEditZQHalvPhoneId *>(); }
    // The status line that starts and errors write to; it is empty on a fresh page.
    QString status() const { return page->findChild<QLabel *>("label_Error")->text(); }
    ConfigTeskCalibrationPage *progress() const { return page->findChild<ConfigTeskCalibrationPage *>(); }
    QLabel *progressLabel(const char *name) const { return progress()->findChild<QLabel *>(name); }

    // Starts a phone calibration that the manager accepts and lets its first events arrive.
    void startRunningCall(const CalibratorManager::Script &events)
    {
        // Copied so that the answer can be forced to true whatever the caller passed.
        CalibratorManager::Script script = events;
        script.answer = true;
        manager->SetScript(script);
        // Always the phone button. refusedStartKeepsStatus therefore uses the door button for its
        // later start.
        button("btn_CalibApt")->click();
        // Without this the script's first events would not yet have been delivered, and tests such
        // as errors and echoValues would read the labels before the page updated them.
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestTarmCalibration : public QObject
{
    Q_OBJECT

private slots:
    // A fresh page shows door id 1 and phone id 3 with both starts enabled. Its progress dialog is
    // hidden, disabled and window modal, and no request has been sent.
    void afterConstruction()
    {
        CalibrationBench bench;
        QVERIFY(bench.page->isHidden());
        QVERIFY(bench.button("btn_CalibDoor")->isEnabled());
        QVERIFY(bench.button("btn_CalibApt")->isEnabled());
        QCOMPARE(bench.doorId()->text(), QString("1"));
        QCOMPARE(bench.phoneId()->text(), QString("3"));
        QCOMPARE(bench.status(), QString());
        QVERIFY(bench.progress()->isHidden());
        QVERIFY(!bench.progress()->isEnabled());
        QCOMPARE(bench.progress()->windowModality(), Qt::WindowModal);
        QVERIFY(bench.manager->Requests().isEmpty());
    }

    // The program's own manager places no call: a start answers false and the page shows nothing.
    void standInStartsNothing()
    {
        // Built without a manager, so the page uses the program's own. That manager logs its debug
        // line, which ignoreMessage expects so that the test does not fail on it.
        widget_tarm_calibration page;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^CalibratorManager: no calibration library"));
        page.findChild<QPushButton *>("btn_CalibDoor")->click();
        QCOMPARE(page.findChild<QLabel *>("label_Error")->text(), QString());
        QVERIFY(page.findChild<ConfigTeskCalibrationPage *>()->isHidden());
    }

    // The rows show phone ids 1 to 180 enabling the phone start, while 181 and empty disable it.
    // For the door, 1 to 16 enable the start; "17" stops at "1" because the edit refuses the 7,
    // yet "20" is accepted as text with its start disabled.
    void idValidity_data()
    {
        QTest::addColumn<bool>("door");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("phone 181") << false << "181" << "181" << false;
        QTest::newRow("phone empty") << false << "" << "" << false;
        QTest::newRow("phone 180") << false << "180" << "180" << true;
        QTest::newRow("phone 1") << false << "1" << "1" << true;
        QTest::newRow("door 17 cannot be typed") << true << "17" << "1" << true;
        QTest::newRow("door 16") << true << "16" << "16" << true;
        QTest::newRow("door 20") << true << "20" << "20" << false;
        QTest::newRow("door empty") << true << "" << "" << false;
    }
    void idValidity()
    {
        QFETCH(bool, door);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        CalibrationBench bench;
        QLineEdit *edit = door ? bench.doorId() : bench.phoneId();
        PanelTest::TypeText(edit, keys);
        QCOMPARE(edit->text(), text);
        QCOMPARE(bench.button(door ? "btn_CalibDoor" : "btn_CalibApt")->isEnabled(), enabled);
        // The other kind's start button must stay enabled whatever is typed here.
        QVERIFY(bench.button(door ? "btn_CalibApt" : "btn_CalibDoor")->isEnabled());

        // A disabled Start button starts nothing.
        bench.manager->SetScript({ true });
        // QAbstractButton::click does nothing on a disabled button, so a disabled start records no
        // request.
        bench.button(door ? "btn_CalibDoor" : "btn_CalibApt")->click();
        QCOMPARE(bench.manager->Requests().size(), enabled ? 1 : 0);
    }

    // The expected status text begins with a space. A refused start leaves the status empty.
    void startArguments_data()
    {
        QTest::addColumn<bool>("door");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("status");
        QTest::newRow("phone 3 started") << false << "3" << true << " Calling Phone Id:3";
        QTest::newRow("phone 180 started") << false << "180" << true << " Calling Phone Id:180";
        QTest::newRow("phone refused") << false << "3" << false << "";
        QTest::newRow("door 1 started") << true << "1" << true << " Calling Door Id:1";
        QTest::newRow("door 16 started") << true << "16" << true << " Calling Door Id:16";
        QTest::newRow("door refused") << true << "9" << false << "";
    }
    void startArguments()
    {
        QFETCH(bool, door);
        QFETCH(QString, id);
        QFETCH(bool, answer);
        QFETCH(QString, status);
        CalibrationBench bench;
        PanelTest::TypeText(door ? bench.doorId() : bench.phoneId(), id);
        CalibratorManager::Script script;
        script.answer = answer;
        bench.manager->SetScript(script);
        // A refused start makes the manager log a debug line, which is declared so the test does
        // not fail.
        if (!answer)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^CalibratorManager: "));
        bench.button(door ? "btn_CalibDoor" : "btn_CalibApt")->click();

        // A request is recorded even when the script refuses it.
        QCOMPARE(bench.manager->Requests().size(), 1);
        const CalibratorManager::Request request = bench.manager->Requests().first();
        QCOMPARE(request.door, door);
        QCOMPARE(request.localAddress, QString("192.168.1.10"));
        // The local port is fixed at 40000 rather than taken from any setter, and aptOption stays
        // false for both door and phone.
        QCOMPARE(int(request.localPort), 40000);
        QCOMPARE(request.deviceAddress, QString("192.168.1.20"));
        QCOMPARE(request.devicePort, 5060u);
        QCOMPARE(int(request.id), id.toInt());
        QCOMPARE(request.aptOption, false);
        QCOMPARE(bench.status(), status);
        QCoreApplication::processEvents();
        // The dialog shows only after the event loop runs, and only for an accepted start.
        QCOMPARE(bench.progress()->isVisible(), answer);
    }

    // A refused start leaves the status line as it was.
    void refusedStartKeepsStatus()
    {
        CalibrationBench bench;
        // The error field of the script sets the status line before the refused start is tried.
        bench.startRunningCall({ true, true, {}, CalibratorError_DeviceBusy });
        QCOMPARE(bench.status(), QString("Device busy"));
        bench.manager->SetScript({ false });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^CalibratorManager: "));
        // The door button is used because the running call was started from the phone button.
        bench.button("btn_CalibDoor")->click();
        QCOMPARE(bench.status(), QString("Device busy"));
    }

    // The host sets the addresses at every show, also while the page is hidden.
    void addressesFollowTheHost()
    {
        CalibrationBench bench;
        bench.manager->SetScript({ true });
        bench.page->SetLocalIpAddress("10.0.0.2");
        bench.page->SetDeviceIpAddress("10.0.0.30");
        bench.page->SetDeviceProtocolPort(6000);
        // The setters take effect while the page is hidden, since nothing here shows it.
        QVERIFY(bench.page->isHidden());
        bench.button("btn_CalibDoor")->click();
        // Only the device address and port change between the two starts, so the second request
        // keeps the first local address.
        bench.page->SetDeviceIpAddress("10.0.0.31");
        bench.page->SetDeviceProtocolPort(6001);
        bench.button("btn_CalibApt")->click();
        const QList<CalibratorManager::Request> requests = bench.manager->Requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).localAddress, QString("10.0.0.2"));
        QCOMPARE(requests.at(0).deviceAddress, QString("10.0.0.30"));
        QCOMPARE(requests.at(0).devicePort, 6000u);
        QCOMPARE(requests.at(1).localAddress, QString("10.0.0.2"));
        QCOMPARE(requests.at(1).deviceAddress, QString("10.0.0.31"));
        QCOMPARE(requests.at(1).devicePort, 6001u);
    }

    // The bar's gradient end y2 is the value divided by 256, printed by QString::number with six
    // significant digits. For example, 1 gives 0.00390625, 300 gives 1.171875 printed as 1.17188,
    // and 65535 gives 255.99609 printed as 255.996.
    void echoValues_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("y2");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("1") << 1 << "0.00390625";
        QTest::newRow("128") << 128 << "0.5";
        QTest::newRow("256") << 256 << "1";
        QTest::newRow("300") << 300 << "1.17188";
        QTest::newRow("65535") << 65535 << "255.996";
    }
    void echoValues()
    {
        QFETCH(int, value);
        QFETCH(QString, y2);
        CalibrationBench bench;
        // The inner braces script one echo event whose second member is the value; the label shows
        // that value as a plain number.
        bench.startRunningCall({ true, true, { 7, uint16_t(value) } });
        QCOMPARE(bench.progressLabel("lblCalibrationBar")->styleSheet(),
                 "background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:" + y2
                     + ", stop:0 rgba(255,0, 0, 255), stop:0.5 rgba(255, 255, 0, 255), stop:0.5 rgba(255,255,0, 255), "
                       "stop:1 rgba(0,255, 0, 255))");
        QCOMPARE(bench.progressLabel("lblCalibrationValue")->text(), QString::number(value));
    }

    void startShowsProgress()
    {
        CalibrationBench bench;
        bench.startRunningCall({ true, true });
        QVERIFY(bench.progress()->isVisible());
        QVERIFY(bench.progress()->isEnabled());
        // "---" stands in the value label until an echo arrives.
        QCOMPARE(bench.progressLabel("lblCalibrationValue")->text(), QString("---"));
    }

    // Codes 0, 1 and 2 each have a status text; code 3 leaves the status empty.
    void errors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("status");
        QTest::newRow("0") << 0 << "Missing answer from device";
        QTest::newRow("1") << 1 << "Device busy";
        QTest::newRow("2") << 2 << "Error calling ZQTesk device";
        QTest::newRow("3 unknown") << 3 << "";
    }
    void errors()
    {
        QFETCH(int, code);
        QFETCH(QString, status);
        CalibrationBench bench;
        bench.startRunningCall({ true, true, { 12 }, code });
        QCOMPARE(bench.status(), status);
        QVERIFY(bench.progress()->isVisible());
        QVERIFY(bench.progress()->isEnabled());
        // An error only writes the status: the call is not stopped and the dialog stays open and
        // enabled.
        QCOMPARE(bench.manager->StopCount(), 0);
    }

    // "End Call" stops the calibration and empties the status line; the end of the call alone closes
    // the dialog. Escape and the window's close button end the call the same way.
    void endCall_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("End Call") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close button") << "close";
    }
    void endCall()
    {
        QFETCH(QString, how);
        CalibrationBench bench;
        bench.startRunningCall({ true, true, { 40 }, CalibratorError_DeviceBusy });
        QCOMPARE(bench.status(), QString("Device busy"));
        // The three branches are the button, the Escape key sent to the dialog, and QWidget::close
        // on the dialog.
        if (how == "button")
            bench.progress()->findChild<QPushButton *>("btnCloseCall")->click();
        else if (how == "escape")
            QTest::keyClick(bench.progress(), Qt::Key_Escape);
        else
            bench.progress()->close();
        // Each of the three ways stops the manager exactly once and clears the status at once.
        QCOMPARE(bench.manager->StopCount(), 1);
        QCOMPARE(bench.status(), QString());
        // Right after the stop the dialog is still visible. QTRY_VERIFY then spins the event loop
        // until the end of the call hides it, after which the dialog is disabled.
        QVERIFY(bench.progress()->isVisible());
        QTRY_VERIFY(bench.progress()->isHidden());
        QVERIFY(!bench.progress()->isEnabled());
    }

    // Destroying the page frees its edits, its manager and its progress dialog, each once.
    void destructionFreesEachPartOnce()
    {
        CalibrationBench bench;
        bench.startRunningCall({ true, true, { 3 } });
        // Collected before the delete, while the page can still find its children.
        const QList<QObject *> parts = { bench.doorId(), bench.phoneId(), bench.manager, bench.progress() };
        QVector<int> freed(parts.size(), 0);
        for (int i = 0; i < parts.size(); ++i)
            QObject::connect(parts.at(i), &QObject::destroyed, [&freed, i] { ++freed[i]; });
        // A deleted QObject leaves its parent's child list, so when host dies at the end of the
        // test it does not delete the page a second time.
        delete bench.page;
        QCOMPARE(freed, QVector<int>(parts.size(), 1));
    }
};

CORDANE_TEST_MAIN(TestTarmCalibration)
#include "tst_tarm_calibration.moc"
