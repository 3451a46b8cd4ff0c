/*
 * Starts a simulated LAN bench with two door panels, ids 100 and 101, and finds them through a
 * QueltNetworkSocket worker. It wires the worker's tag signal through a widget_options_base relay
 * into a widget_rfid_settings page loaded for device 100. initTestCase must run first: it fills
 * the registry, gives configuration addresses, builds the users and tags tables, turns tag
 * detection on and opens the new-tag editor. The tests then check that only device 100's tag fills
 * the editor, and that a packet from an unregistered address is never emitted.
 */
#include <QtTest>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "Command.h"
#include "MissingFacility.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "QueltNetworkSocket.h"
#include "SignalRecorder.h"
#include "TestLanBench.h"
#include "socket_bench_support.h"
#include "widget_options_base.h"
#include "widget_rfid_settings.h"

#include <QMutex>
#include <QWaitCondition>
#include <memory>
#include "TestRegistry.h"

// A tag read by a simulated door panel reaches the RFID page loaded for that panel, and only it.
class TestRfidLiveTag : public QObject
{
    Q_OBJECT

    TestLanBench bench;
    // Filled by the discovery replies the worker receives; read only under its own recursive
    // mutex, as registryRecords does.
    QueltDevices registry;
    // These four are passed by address to the worker's constructor, so they must live as long as
    // the worker does.
    Command reply;
    Command lastCommand;
    QMutex mutex;
    QWaitCondition condition;
    std::unique_ptr<QueltNetworkSocket> worker;
    QueltDevice_FileManager files;
    // Both buffers are 0x8000 bytes to match the size given to SetWidgetParameters, which receives
    // their raw data pointers.
    QByteArray image = QByteArray(0x8000, '\0');
    QByteArray imageAsRead = QByteArray(0x8000, '\0');
    std::unique_ptr<widget_options_base> relay;
    std::unique_ptr<widget_rfid_settings> panel;

    static QByteArray siteJson()
    {
        return R"({"devices": [
            {"model": 18, "mac": "02:00:00:00:00:10", "id": 100, "ip": "172.20.1.100", "firmware": "2.4.0"},
            {"model": 18, "mac": "02:00:00:00:00:11", "id": 101, "ip": "172.20.1.101", "firmware": "2.4.0"}]})";
    }
    // Header of 160 zero bytes, the rows, zero padding up to capacityBytes, then 11 zero bytes;
    // rows must fit in capacityBytes. One 44-byte user with capacity 176 gives 160 + 44 + 132 + 11
    // = 347 bytes.
    static QByteArray TableFile(const QByteArray &rows, int capacityBytes)
    {
        return QByteArray(160, '\0') + rows + QByteArray(capacityBytes - rows.size(), '\0') + QByteArray(11, '\0');
    }

    int registryRecords()
    {
        std::lock_guard<std::recursive_mutex> lock(registry.GetMutex());
        return registry.GetDevicesHash()->size();
    }
    QLineEdit *Edit(const char *name) { return panel->findChild<QLineEdit *>(name); }

private slots:
    void initTestCase()
    {
        QString reason;
        // Without the bench facility the whole test case is skipped with the reason it gave.
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        QVERIFY2(bench.start(siteJson(), &reason), qPrintable(reason));
        // Registers uint32_t by that name so signal arguments of the type can be queued and
        // recorded.
        qRegisterMetaType<uint32_t>("uint32_t");
        worker = std::make_unique<QueltNetworkSocket>(&registry, &reply, &lastCommand, &condition, &mutex);
        QVERIFY(SocketBench::StartClient(worker.get(), TestLanBench::pcAddress()));
        Command discover;
        discover.Build_Discover(0xFFFF);
        QVERIFY(SocketBench::Send(worker.get(), discover.ToByteArray(), "255.255.255.255", 0));
        // Waits up to 30 s until both panels listed in siteJson are in the registry.
        QTRY_COMPARE_WITH_TIMEOUT(registryRecords(), 2, 30000);
        SocketBench::GiveConfigurationAddress(registry, worker.get(), "02:00:00:00:00:10", "172.20.0.12");
        SocketBench::GiveConfigurationAddress(registry, worker.get(), "02:00:00:00:00:11", "172.20.0.13");
        QTest::qWait(300);

        QByteArray user(44, '\0');
        // Byte 2 set to 1 and "Anna" written over bytes 4 to 7; replace keeps the row at 44 bytes.
        user[2] = 1;
        user.replace(4, 4, "Anna");
        files.Add_File("users_table", TableFile(user, 44 * 4));
        // An empty tags table with room for four 32-byte rows.
        files.Add_File("rfid_tags_table", TableFile(QByteArray(), 32 * 4));
        panel = std::make_unique<widget_rfid_settings>();
        // Loads the page for device 100, so only that sender's tags should reach its editor.
        panel->SetWidgetParameters(100, nullptr, reinterpret_cast<unsigned char *>(image.data()),
                                   reinterpret_cast<unsigned char *>(imageAsRead.data()), 0x8000, 0x2800, &files, 0,
                                   false, "Door", "Gate");
        // The way the program passes a tag on: socket, the base-settings panel's relay, the page.
        relay = std::make_unique<widget_options_base>();
        connect(worker.get(), SIGNAL(NewRfidTagDetectedFromDevice(uint32_t, ushort)), relay.get(),
                SIGNAL(NewRfidTagDetectedFromDevice(uint32_t, ushort)));
        connect(relay.get(), &widget_options_base::NewRfidTagDetectedFromDevice, panel.get(),
                &widget_rfid_settings::OnNewRfidTagDetected);
        panel->show();
        // With detection on and the create-new-tag editor open, a detected tag can be written into
        // the editor fields.
        panel->findChild<QCheckBox *>("chkTagDetection")->setChecked(true);
        QTest::mouseClick(panel->findChild<QPushButton *>("btnCreateNewTag"), Qt::LeftButton);
    }

    void cleanupTestCase()
    {
        // Torn down in reverse order of creation, with the bench stopped last.
        panel.reset();
        relay.reset();
        worker.reset();
        bench.stop();
    }

    // Runs before tagOfTheLoadedDeviceFillsTheEditor in declaration order, so the editor is still
    // empty here.
    void tagsOfOtherSendersDoNotReachTheEditor()
    {
        // The other door panel is registered: the socket hands its tag on, the page drops it.
        SignalRecorder accepted(worker.get(), &QueltNetworkSocket::NewRfidTagDetectedFromDevice);
        // The parameter holds the site code in its high 16 bits and the user code in its low 16:
        // (7 << 16) | 11 = 458763.
        bench.control(QStringLiteral("send 101 591 %1").arg((7u << 16) | 11u));
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 30000);
        // The signal's second argument is the sending device's id.
        QCOMPARE(accepted.calls().at(0).at(1).value<ushort>(), ushort(101));
        Command foreign;
        foreign.SetSourceID(100);
        foreign.SetCommandCode(Command::RFID_TAG_DETECTED);
        foreign.SetParamA((8u << 16) | 12u);
        bench.control(QStringLiteral("raw 172.20.5.5 1002 %1").arg(QString::fromLatin1(foreign.ToByteArray().toHex())));
        QTest::qWait(600);
        // Still one emission after 600 ms: the socket did not pass the unregistered packet on.
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(Edit("txtTagUserCode")->text(), QString());
        QCOMPARE(Edit("txtTagSiteCode")->text(), QString());
    }

    void tagOfTheLoadedDeviceFillsTheEditor()
    {
        // (5 << 16) | 77 = 327757, which the page splits into site code 5 and user code 77.
        bench.control(QStringLiteral("send 100 591 %1").arg((5u << 16) | 77u));
        QTRY_COMPARE_WITH_TIMEOUT(Edit("txtTagUserCode")->text(), QStringLiteral("77"), 30000);
        QCOMPARE(Edit("txtTagSiteCode")->text(), QStringLiteral("5"));
        QVERIFY(panel->findChild<QPushButton *>("btnSaveTag")->isEnabled());
    }
};

CORDANE_TEST_MAIN(TestRfidLiveTag)
#include "tst_rfid_live_tag.moc"
