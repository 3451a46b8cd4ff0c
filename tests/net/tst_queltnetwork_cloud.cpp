// The engine's cloud share on the test LAN with the test peer: the checks before a link, the link
// of every model, replies that must change nothing, and the unlink of one device and of all.
#include "cloud_link_site.h"

#include "QueltCloudClient.h"

#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <mutex>
#include "TestRegistry.h"

using namespace CloudLinkSite;


namespace {
// The wizard answers passed on every link; the last two match the user that login() gives the
// peer.
const QStringList Answers = {"0", "Home", "Main site", "Italy", "Rome", "00100", "Via Roma 1", "installer", "secret"};
}

// Links and unlinks simulated devices to the cloud through the engine, with the cloud replaced by
// a local peer; each test builds a fresh engine with prepare, and the peer's scripted replies
// decide each outcome.
class TestQueltNetworkCloud : public QObject
{
    Q_OBJECT

    EngineBench bench;
    CloudPeer peer;
    // Guards messages, which record() fills from the engine's thread through a direct connection.
    std::mutex recordMutex;
    QStringList messages;
    // The last table sent to the wizard signal, and how many times it was sent.
    QVector<wizard_upload_to_cloud_dev_tables> wizardTable;
    int wizardSignals = 0;
    // What the MakeLogin handler returns to the engine; loginRequests counts the calls.
    bool loginAnswer = false;
    int loginRequests = 0;

    void record(const QString &line)
    {
        std::lock_guard<std::mutex> lock(recordMutex);
        messages << line;
    }

    QStringList messagesSeen()
    {
        std::lock_guard<std::mutex> lock(recordMutex);
        return messages;
    }

    // A fresh engine over the given devices, its messages and signals recorded.
    void prepare(const QList<Device> &devices)
    {
        // Each test starts from a new engine, so signal connections from earlier tests are gone.
        bench.rebuildEngine();
        // All pauses zero so the runs do not wait.
        QueltNetwork::CloudTimings timings;
        timings.reportStartPauseMs = 0;
        timings.reportEndPauseMs = 0;
        timings.checksStartPauseMs = 0;
        bench.engine->SetCloudTimings(timings);
        QObject *engine = bench.engine.get();
        QObject::connect(bench.engine.get(), &QueltNetwork::ViewMessageBox, engine,
                         [this](QString text, uchar kind) { record(QStringLiteral("%1 %2").arg(kind).arg(text)); },
                         Qt::DirectConnection);
        QObject::connect(bench.engine.get(), &QueltNetwork::StartLinkDevicesToQueltCloudWizard, engine,
                         [this](QVector<wizard_upload_to_cloud_dev_tables> table) {
                             wizardTable = table;
                             ++wizardSignals;
                         },
                         Qt::DirectConnection);
        // With a direct connection the signal's return value is the handler's, so loginAnswer
        // decides whether the engine counts the login as done.
        QObject::connect(bench.engine.get(), &QueltNetwork::MakeLogin, engine,
                         [this]() {
                             ++loginRequests;
                             return loginAnswer;
                         },
                         Qt::DirectConnection);
        registerDevices(bench, devices);
        bench.clearProgress();
        messages.clear();
        wizardTable.clear();
        wizardSignals = 0;
        loginRequests = 0;
        // Drops requests left by earlier runs so later checks see only this test's.
        peer.takeRequests();
    }

    int writesSince(int from)
    {
        // Counts both memory writes and file writes, so a zero means the devices were not touched
        // at all.
        return bench.received(from, Command::WRITE_DEVICE_MEMORY).size()
               + bench.received(from, Command::FILE_WRITE).size();
    }

    void link()
    {
        bench.inEngine([this] { bench.engine->OnStartLinkDevicesToQueltCloud(Answers); });
    }

    void login()
    {
        // Registers the user with the peer before the client logs in.
        QVERIFY(peer.control("user installer secret"));
        QueltCloudClient client;
        // QueltCloudClient::Logout is static, and unlinkAll expects no MakeLogin call after this
        // login, so the engine sees this client's session.
        QCOMPARE(int(client.LoginToServer("installer", "secret")), 1);
    }

    static QList<quint16> ids(const QList<Device> &devices)
    {
        QList<quint16> list;
        for (const Device &device : devices)
            list << device.id;
        return list;
    }

    static QList<Device> devicesOf(const QList<quint16> &list)
    {
        QList<Device> devices;
        for (quint16 id : list)
            devices << byId(id);
        return devices;
    }

    // The reply of the peer for the last report, with its placeholders filled and an edit applied.
    static QByteArray editedReply(QByteArray report, const QByteArray &from, const QByteArray &to)
    {
        // Every placeholder element gets its value from replyValues(), e.g.
        // "<X>**GIVE_ME_PARAMETER_VALUE**</X>" becomes "<X>value</X>".
        for (const auto &value : replyValues())
            report.replace("<" + value.first + ">**GIVE_ME_PARAMETER_VALUE**</" + value.first + ">",
                           "<" + value.first + ">" + value.second + "</" + value.first + ">");
        // The edit runs after the fill, so it can also put a placeholder back, as the "placeholder
        // site ID" row does.
        report.replace(from, to);
        return report;
    }

    QList<PeerRequest> operations(const QString &operation)
    {
        QList<PeerRequest> matching;
        // takeRequests empties the peer's list, so requests of other operations are lost.
        for (const PeerRequest &request : peer.takeRequests())
            if (request.operation == operation)
                matching << request;
        return matching;
    }

    QByteArray lastReport()
    {
        QByteArray report;
        // Of several uploads the last one wins; empty when none reached the peer.
        for (const PeerRequest &request : peer.takeRequests())
            if (request.operation == QLatin1String("upload"))
                report = CloudPeer::partBody(request, QStringLiteral("fileToUpload"));
        return report;
    }

private slots:
    void initTestCase()
    {
        // Lets Qt carry the wizard table type as a signal argument.
        qRegisterMetaType<QVector<wizard_upload_to_cloud_dev_tables>>();
        START_ENGINE_BENCH(bench, siteJson());
        // The peer runs in the PC's namespace, on its loopback.
        QVERIFY(peer.start());
        // The tests rely on device 17's FTP server being up.
        QVERIFY(bench.waitForFtpServer(byId(17).ip()));
    }

    void cleanupTestCase()
    {
        // Leaves no session behind.
        QueltCloudClient::Logout();
        bench.stop();
    }

    void checksBeforeLinking_data()
    {
        QTest::addColumn<QList<quint16>>("devices");
        QTest::addColumn<QStringList>("expectedMessages");
        QTest::addColumn<QStringList>("expectedRows");
        const QStringList none;
        QTest::newRow("only an IP interface") << QList<quint16>{Tarm.id} << QStringList{"1 No devices available"}
                                              << none;
        // Kebo and Tarm produce no rows; the linkable devices not yet linked all show site 0.
        QTest::newRow("every linkable model, Kebo and Tarm")
            << ids(Linkable) + QList<quint16>{Kebo.id, Tarm.id} << none
            << QStringList{"10:0", "11:0", "12:0", "13:0", "14:0", "15:0", "16:0", "17:0", "18:0", "19:0", "21:0"};
        QTest::newRow("door panel below 2.0")
            << QList<quint16>{OldPado.id}
            << QStringList{"3 There are one or more door panels with an old firmware version, please update before "
                           "continuing"}
            << none;
        QTest::newRow("2.0.x, not linked, cloud SIP client on")
            << QList<quint16>{SipOnPado.id}
            << QStringList{"2 One or more devices currently have the SIP client enabled, please disable the SIP "
                           "client before linking devices to the Quelt Cloud or update device firmware"}
            << none;
        QTest::newRow("2.0.x linked with the client on passes")
            << QList<quint16>{LinkedSipOnPado.id} << none << QStringList{"32:777"};
        QTest::newRow("PemoV 2.1.0 with the client on passes") << QList<quint16>{SipOnPemo.id} << none
                                                               << QStringList{"33:0"};
        QTest::newRow("Pilk") << QList<quint16>{Pilk.id} << QStringList{"3 DEVICE NOT FOUND ON CHECKS"} << none;
    }

    void checksBeforeLinking()
    {
        QFETCH(QList<quint16>, devices);
        QFETCH(QStringList, expectedMessages);
        QFETCH(QStringList, expectedRows);
        prepare(devicesOf(devices));
        bench.inEngine([this] { bench.engine->OnStartDevicesChecksBeforeLinkToZqCloud(); });
        QCOMPARE(messagesSeen(), expectedMessages);
        QStringList rows;
        for (const wizard_upload_to_cloud_dev_tables &row : wizardTable)
            rows << QStringLiteral("%1:%2").arg(row.DeviceId).arg(row.SiteId);
        // Sorted, so the check does not depend on the order the engine fills the table.
        rows.sort();
        QCOMPARE(rows, expectedRows);
        // The wizard opens once exactly when rows are expected.
        QCOMPARE(wizardSignals, expectedRows.isEmpty() ? 0 : 1);
        // With only the IP interface nothing is checked, so the progress dialog never opens.
        if (devices == QList<quint16>{Tarm.id})
            QVERIFY(bench.progressCalls().isEmpty());
        else
            QCOMPARE(bench.progressCalls().constLast(), QStringLiteral("main 0   0 0 0"));
    }

    void aSilentDeviceFailsTheChecks()
    {
        prepare({byId(10), byId(12)});
        // "*" drops every command to device 12; cleared right after the run, since this test class
        // has no init() to do it.
        QVERIFY(bench.control(QStringLiteral("fault %1 * drop").arg(byId(12).mac())));
        bench.inEngine([this] { bench.engine->OnStartDevicesChecksBeforeLinkToZqCloud(); });
        QVERIFY(bench.control(QStringLiteral("clear-faults")));
        QCOMPARE(messagesSeen(), QStringList{"3 ERROR READING DEVICE EEPROM"});
        QCOMPARE(wizardSignals, 0);
    }

    // A close while the checks run stops them before the next device: nothing more is read and
    // no wizard opens.
    void aCloseStopsTheChecksAtTheNextDevice()
    {
        prepare({byId(10), byId(12)});
        QObject::connect(
            bench.engine.get(), &QueltNetwork::Show_ProgramMainWindow_ProgressDialog, bench.engine.get(),
            [](bool, QString, bool, QString, uint32_t, uint32_t, uint32_t value) {
                // The value counts devices, so the interruption is asked once the first device has
                // been done; returning false answers the dialog's signal.
                if (value >= 1)
                    QThread::currentThread()->requestInterruption();
                return false;
            },
            Qt::DirectConnection);
        const int from = bench.lineCount();
        // requestInterruption marks whichever thread emits the progress, so the checks run on a
        // thread of their own.
        bench.inEngineThreadOfItsOwn([this] { bench.engine->OnStartDevicesChecksBeforeLinkToZqCloud(); });
        const QStringList reads = bench.received(from, Command::READ_DEVICE_MEMORY);
        int devicesRead = 0;
        for (const char *device : {" dst=10 ", " dst=12 "})
            devicesRead += reads.filter(QLatin1String(device)).isEmpty() ? 0 : 1;
        // Exactly one of the two devices got memory reads.
        QVERIFY2(devicesRead == 1, qPrintable(reads.join('\n')));
        QCOMPARE(wizardSignals, 0);
        QVERIFY2(messagesSeen().isEmpty(), qPrintable(messagesSeen().join('|')));
        QCOMPARE(bench.progressCalls().constLast(), QStringLiteral("main 0   0 0 0"));
    }

    // Replies that must not change any device: the whole reply is refused before any write.
    void hostileRepliesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("unknown device ID") << QByteArray("<Id>12</Id>") << QByteArray("<Id>99</Id>");
        QTest::newRow("other model") << QByteArray("<ModelId>25</ModelId>") << QByteArray("<ModelId>28</ModelId>");
        // One character more: 16 becomes 17.
        QTest::newRow("overlong unique code") << QByteArray("UC0123456789ABCD") << QByteArray("UC0123456789ABCDE");
        // 70000 is beyond the 16-bit port range.
        QTest::newRow("port 70000") << QByteArray("<ServerListenPort>5070<")
                                    << QByteArray("<ServerListenPort>70000<");
        QTest::newRow("placeholder site ID") << QByteArray("<Id>4242</Id>")
                                             << QByteArray("<Id>**GIVE_ME_PARAMETER_VALUE**</Id>");
        QTest::newRow("broker address not dotted") << QByteArray("10.9.8.7") << QByteArray("10.9.8");
        QTest::newRow("broker address the devices cannot store")
            << QByteArray("10.9.8.7") << QByteArray("224.009.008.007");
        // Device 13's entry now names 12, so ID 12 appears twice.
        QTest::newRow("device listed twice") << QByteArray("<Id>13</Id>") << QByteArray("<Id>12</Id>");
        QTest::newRow("no site report") << QByteArray("<SiteReport>") << QByteArray("<Other>");
    }

    void hostileRepliesChangeNothing()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        prepare({byId(12), byId(13)});
        // fillLine makes the peer fill the report; the scripted "ko" reply below then takes over
        // the upload answer.
        QVERIFY(peer.control(fillLine()));
        QVERIFY(peer.control("clear upload"));
        // A first run only to learn the report; its reply is refused too.
        QVERIFY(peer.script("upload", 200, "ko", QByteArray()));
        link();
        const QByteArray report = lastReport();
        QVERIFY(!report.isEmpty());
        const QByteArray reply = editedReply(report, from, to);
        // Compared with the fill alone, so an edit whose `from` is missing from the report fails
        // here rather than passing with an unchanged reply.
        QVERIFY(reply != editedReply(report, QByteArray(), QByteArray()));
        QVERIFY(peer.script("upload", 200, reply, QByteArray()));
        messages.clear();
        // Counted from the second run only, after the first run's reply was refused.
        const int from0 = bench.lineCount();
        link();
        QCOMPARE(messagesSeen(), QStringList{"3 Quelt Cloud Server Response General Error"});
        QCOMPARE(writesSince(from0), 0);
        QVERIFY(peer.control("clear upload"));
    }

    void uploadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("error status") << 500 << QByteArray() << "3 Error Communicating with quelt cloud server (5)";
        QTest::newRow("no answer") << 0 << QByteArray("silent") << "3 Error Communicating with quelt cloud server (6)";
    }

    void uploadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, action);
        QFETCH(QString, message);
        prepare({byId(19)});
        // Only the silent case shortens the client's timeout, so the run does not wait the full
        // answer time.
        if (action == "silent")
            QueltCloudClient::SetTimeoutOverride(CloudPeer::TimeOutCaseMs);
        QVERIFY(peer.script("upload", status, "ko", action));
        const int from = bench.lineCount();
        link();
        // Restored before any check, so a failing compare cannot leave the short timeout for later
        // tests.
        QueltCloudClient::SetTimeoutOverride(CloudPeer::AnswerTimeoutMs);
        QVERIFY(peer.control("clear upload"));
        QCOMPARE(messagesSeen(), QStringList{message});
        QCOMPARE(writesSince(from), 0);
    }

    void aSilentDeviceStopsTheReport()
    {
        prepare({byId(12)});
        QVERIFY(bench.control(QStringLiteral("fault %1 * drop").arg(byId(12).mac())));
        link();
        QVERIFY(bench.control(QStringLiteral("clear-faults")));
        QCOMPARE(messagesSeen(), QStringList{"3 Error while contacting device (ID 12)"});
        // The engine stopped before uploading a report.
        QVERIFY(lastReport().isEmpty());
    }

    // A reply's addresses with leading zeros are written as they mean: never 0.0.0.0.
    void linkWritesAddressesWithLeadingZerosAsTheyMean()
    {
        const Device pado = byId(10);
        const Device bilo = byId(19);
        prepare({pado, bilo});
        QVERIFY(peer.control(fillLine()
                                 .replace("BrokerIp=10.9.8.7", "BrokerIp=010.009.008.007")
                                 .replace("ServerIpAddress=10.9.8.6", "ServerIpAddress=010.009.008.006")));
        link();
        QCOMPARE(messagesSeen(), QStringList{"1 Site is now linked to the Quelt Cloud!"});
        QCOMPARE(bench.simulatorImage(pado.mac(), 0x24B1, 4).toHex(), QByteArray("0a090807"));
        QCOMPARE(bench.simulatorImage(bilo.mac(), 0x8B1, 4).toHex(), QByteArray("0a090807"));
        QCOMPARE(simulatorImage(bench, pado)->CloudSip()->Get_QueltCloudSipSettings__ServerIpAddress_Str(),
                 QStringLiteral("10.9.8.6"));
    }

    // One report of every linkable model reaches the peer; every device then holds the reply.
    void linkWritesEveryModel()
    {
        prepare(Linkable + QList<Device>{Kebo, Tarm});
        // The whole 131072-byte image is kept to show that the link leaves Kebo untouched.
        const QByteArray keboBefore = bench.simulatorImage(Kebo.mac(), 0, 131072);
        QVERIFY(peer.control(fillLine()));
        link();
        QCOMPARE(messagesSeen(), QStringList{"1 Site is now linked to the Quelt Cloud!"});

        const QList<PeerRequest> requests = operations(QStringLiteral("upload"));
        QCOMPARE(requests.size(), 1);
        const QByteArray report = CloudPeer::partBody(requests[0], QStringLiteral("fileToUpload"));
        QXmlStreamReader xml(report);
        int devices = 0;
        while (!xml.atEnd())
            devices += xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Device");
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(devices, Linkable.size());

        for (const Device &device : Linkable) {
            const std::unique_ptr<CloudLinkImage> image = simulatorImage(bench, device);
            QCOMPARE(image->Cloud().Get_SiteID(), 4242u);
            QCOMPARE(image->Cloud().Get_DeviceUniqueCode(), QStringLiteral("UC0123456789ABCD"));
            QCOMPARE(image->Cloud().Get_DeviceBindingCode(), QStringLiteral("BC0123456789ABCDEF0123456789ABCD"));
            // The gateway flag is set only on models that hasMqtt() accepts.
            QCOMPARE(image->Image().Get_BaseSettings__GatewayIpEnabled(), hasMqtt(device));
            if (eeprom__section_quelt_cloud_sip_settings *sip = image->CloudSip()) {
                QVERIFY(sip->Get_QueltCloudSipSettings__ClientIsEnabled());
                QCOMPARE(sip->Get_QueltCloudSipSettings__UserId(), QStringLiteral("sipuser"));
                QCOMPARE(sip->Get_QueltCloudSipSettings__Domain(), QStringLiteral("sip.cloud.test"));
                QCOMPARE(sip->Get_QueltCloudSipSettings__ServerIpAddress_Str(), QStringLiteral("10.9.8.6"));
                QCOMPARE(sip->Get_QueltCloudSipSettings__ServerListenPort(), QStringLiteral("5070"));
            }
        }
        for (const Device &device : {byId(10), byId(12), byId(13)}) {
            const QByteArray flags = bench.simulatorImage(device.mac(), ButtonCloudCallFlags, 44);
            QByteArray expected(44, '\0');
            // Only bytes 0 and 5 of the 44 are set to 1, on devices 10, 12 and 13.
            expected[0] = 1;
            expected[5] = 1;
            QCOMPARE(flags.toHex(), expected.toHex());
        }
        const QByteArray book = bench.simulatorFile(byId(11).mac(), QStringLiteral("sip_address_book_table"));
        QByteArray expectedBook = sipBook();
        // 160 + 32 is offset 192 and 160 + 48 + 32 is offset 240 of the address-book file.
        expectedBook[160 + 32] = 1;
        expectedBook[160 + 48 + 32] = 0;
        QCOMPARE(book.toHex(), expectedBook.toHex());
        QCOMPARE(bench.simulatorImage(Kebo.mac(), 0, 131072).toHex(), keboBefore.toHex());
    }

    // Runs after the link: each linkable device is unlinked on its own.
    void unlinkOneDevicePerModel_data()
    {
        QTest::addColumn<quint16>("id");
        for (const Device &device : Linkable)
            QTest::newRow(qPrintable(device.description)) << device.id;
    }

    void unlinkOneDevicePerModel()
    {
        QFETCH(quint16, id);
        const Device device = byId(id);
        // prepare rebuilds the engine but not the simulated devices, so their images still hold
        // the link written by linkWritesEveryModel.
        prepare(Linkable);
        login();
        peer.takeRequests();
        QSignalSpy finished(bench.engine.get(), &QueltNetwork::Operation__UnlinkDeviceFromQueltCloud__Finished);
        bench.inEngine([this, id] { bench.engine->OnStartUnlinkDeviceFromQueltCloud(id); });
        // Waits, since the finished signal may come after the call returns.
        QTRY_COMPARE(finished.size(), 1);
        // Argument 1 is the success flag, 2 the text and 3 the device's image after the unlink.
        QCOMPARE(finished[0][1].toBool(), true);
        QCOMPARE(finished[0][2].toString(), QStringLiteral("Device Unlinked From the Quelt Cloud"));
        const QList<PeerRequest> requests = operations(QStringLiteral("delete_device"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(CloudPeer::partBody(requests[0], "unique_code"), QByteArray("UC0123456789ABCD"));

        const std::unique_ptr<CloudLinkImage> image = simulatorImage(bench, device);
        QCOMPARE(finished[0][3].toByteArray().toHex(),
                 QByteArray(reinterpret_cast<const char *>(image->Buffer()), int(image->Size())).toHex());
        // Site 0 and the default unique code mean the device is no longer linked.
        QCOMPARE(image->Cloud().Get_SiteID(), 0u);
        QCOMPARE(image->Cloud().Get_DeviceUniqueCode(), QStringLiteral("DEV_UNIQUE_CODE_"));
        QCOMPARE(image->Image().Get_BaseSettings__GatewayIpEnabled(), false);
        if (eeprom__section_quelt_cloud_sip_settings *sip = image->CloudSip()) {
            QVERIFY(!sip->Get_QueltCloudSipSettings__ClientIsEnabled());
            QCOMPARE(sip->Get_QueltCloudSipSettings__UserId(), QString());
            QCOMPARE(sip->Get_QueltCloudSipSettings__ServerIpAddress_Str(), QStringLiteral("0.0.0.0"));
        }
        if (device.model == 18) {
            const QByteArray book = bench.simulatorFile(device.mac(), QStringLiteral("sip_address_book_table"));
            QByteArray expected = sipBook();
            // Only offset 240 is set to 0; offset 192 is back to its value in sipBook().
            expected[160 + 48 + 32] = 0;
            QCOMPARE(book.toHex(), expected.toHex());
        }
        // Models 16, 25 and 28 get all 44 button flag bytes cleared.
        if (device.model == 16 || device.model == 25 || device.model == 28)
            QCOMPARE(bench.simulatorImage(device.mac(), ButtonCloudCallFlags, 44).toHex(),
                     QByteArray(44, '\0').toHex());
    }

    // A device that is not linked: no request, no write, its image in the signal.
    void unlinkOfADeviceNotLinked()
    {
        // Device 14 was unlinked by unlinkOneDevicePerModel.
        prepare({byId(14)});
        const int from = bench.lineCount();
        QSignalSpy finished(bench.engine.get(), &QueltNetwork::Operation__UnlinkDeviceFromQueltCloud__Finished);
        bench.inEngine([this] { bench.engine->OnStartUnlinkDeviceFromQueltCloud(14); });
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished[0][2].toString(), QStringLiteral("Device yet disconnected from Quelt Cloud"));
        // The signal carries the first 32768 bytes of the device's image, as read.
        QCOMPARE(finished[0][3].toByteArray().toHex(), bench.simulatorImage(byId(14).mac(), 0, 32768).toHex());
        QVERIFY(operations(QStringLiteral("delete_device")).isEmpty());
        QCOMPARE(writesSince(from), 0);
    }

    void unlinkRefusedByTheCloud_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("internet");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        // A cloud that does not know the device still counts as an unlink: memory is written and
        // the link cleared.
        QTest::newRow("unknown code counts as done") << QByteArray("ko\nERROR WRONG ID DEVICE") << true << true
                                                    << "Device Unlinked From the Quelt Cloud";
        QTest::newRow("wrong credentials") << QByteArray("ko\nERROR WRONG USERNAME OR PASSWORD") << true << false
                                           << "Quelt Cloud Client: Wrong Credentials Error";
        QTest::newRow("no internet") << QByteArray("ok") << false << false << "Quelt Cloud Client: No Internet Error";
    }

    void unlinkRefusedByTheCloud()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, internet);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        prepare({byId(19)});
        QVERIFY(peer.control(fillLine()));
        link();
        login();
        QVERIFY(peer.script("delete_device", 200, answer, QByteArray()));
        // Set back to true right after the call, so later tests reach the internet.
        peer.reachInternet(internet);
        const int from = bench.lineCount();
        QString result;
        bool done = false;
        bench.inEngine([&] { done = bench.engine->UnlinkDeviceFromQueltCloud(19, result); });
        peer.reachInternet(true);
        QVERIFY(peer.control("clear delete_device"));
        QCOMPARE(done, ok);
        QCOMPARE(result, message);
        // Writes happen only when the unlink succeeds; on a refusal the device stays linked.
        QCOMPARE(writesSince(from) > 0, ok);
        QCOMPARE(simulatorImage(bench, byId(19))->Cloud().Is_LinkedToSite(), !ok);
    }

    void unlinkAll_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("loginAnswer");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("logins");
        QTest::newRow("logged in") << true << false
                                   << QStringList{"1 Devices Correctly Unlinked From the Quelt Cloud"} << 0;
        QTest::newRow("login cancelled") << false << false << QStringList{"1 Cancelled By The User"} << 1;
    }

    void unlinkAll()
    {
        QFETCH(bool, loggedIn);
        QFETCH(bool, loginAnswer);
        QFETCH(QStringList, expected);
        QFETCH(int, logins);
        const QList<Device> site = {byId(10), byId(11), byId(17), byId(19), Tarm};
        prepare(site);
        QVERIFY(peer.control(fillLine()));
        link();
        if (loggedIn)
            login();
        else
            QueltCloudClient::Logout();
        // The member, shadowed by the fetched value, is what the MakeLogin handler returns.
        this->loginAnswer = loginAnswer;
        messages.clear();
        bench.inEngine([this] { bench.engine->OnStartUnlinkDevicesFromQueltCloud(); });
        QCOMPARE(messagesSeen(), expected);
        QCOMPARE(loginRequests, logins);
        // The first four are linkable; Tarm is left out.
        for (const Device &device : site.mid(0, 4))
            QCOMPARE(simulatorImage(bench, device)->Cloud().Is_LinkedToSite(), !loggedIn);
        if (loggedIn) {
            messages.clear();
            // A second run finds every device already unlinked.
            bench.inEngine([this] { bench.engine->OnStartUnlinkDevicesFromQueltCloud(); });
            QCOMPARE(messagesSeen(), QStringList{"1 All devices were already disconnected from the Quelt Cloud"});
        }
    }
};

CORDANE_TEST_MAIN(TestQueltNetworkCloud)
#include "tst_queltnetwork_cloud.moc"
