// The reset of chosen devices on the test LAN with the cloud test peer: the reads of the chosen
// devices, the cloud question, login and delete, the factory reset of each chosen device, the
// removal of the chosen IDs from every other device (command 604 or the image clean-up), the
// restart countdown, the final message and the release of the site, and every way it stops.
#include "reset_some_site.h"

#include "QueltCloudClient.h"

#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <mutex>
#include "TestRegistry.h"

using namespace ResetSomeSite;


namespace {
// Compared in cloudUnlinkBeforeReset after the kind 2 and the title "Quelt Cordane" that record
// puts in front of it.
const QString Question = "One or more devices are still connected to the Quelt Cloud, devices have to be "
                         "disconnected before reset, continue?";
// Messages are recorded as the kind and then the text, so the leading 1 or 3 is the kind passed
// with ViewMessageBox; a completed run must record this text and nothing else.
const QString Done = "1 Device(s) correctly resetted to factory settings, please repeat discovery procedure";
const QString CloudError = "3 An Error Occurred While Contacting the Quelt Cloud Server!";
} // namespace

class TestQueltNetworkResetSome : public QObject
{
    Q_OBJECT

    EngineBench bench;
    // Started once in initTestCase and shared by all tests; prepare drains its recorded requests
    // and sends it "clear".
    CloudPeer peer;
    // record is called from the engine's thread through direct connections while the test thread
    // reads the lists, so every append and every read of messages and questions takes this lock.
    std::mutex recordMutex;
    QStringList messages;
    QStringList questions;
    // Replies given to ViewMessageBox_YesOrNo and MakeLogin; prepare sets them back to Yes and to
    // a refused login, and single tests override them before run.
    bool questionAnswer = true;
    bool loginAnswer = false;
    int loginRequests = 0;
    int mainWindowResets = 0;
    // Releases of the site: the engine marks itself disconnected once for each.
    int disconnects = 0;
    // The test keeps its own copy so a test can change one field after prepare and send the whole
    // set again, as eraseFailureTextPerModel does.
    QueltNetwork::ResetSomeTimings timings;

    void record(QStringList &list, const QString &line)
    {
        std::lock_guard<std::mutex> lock(recordMutex);
        list << line;
    }

    // Returns a copy taken under the lock, so a comparison never sees the list while the engine
    // thread is appending to it.
    QStringList seen(const QStringList &list)
    {
        std::lock_guard<std::mutex> lock(recordMutex);
        return list;
    }

    // A fresh engine over the given devices, the simulated site back to its description.
    void prepare(const QList<Device> &devices)
    {
        // Faults and device state are cleared before the engine is rebuilt, so a fault left by a
        // failed earlier test cannot affect the registration below.
        QVERIFY(bench.control("clear-faults"));
        QVERIFY(bench.control("reset *"));
        bench.rebuildEngine();
        // Starting from the defaults drops anything an earlier test changed, such as
        // eraseReplyWaitMs. Most pauses are then zeroed so the run is fast. resetCommandPauseMs
        // keeps 20 ms.
        timings = QueltNetwork::ResetSomeTimings();
        timings.chosenDevicePauseMs = 0;
        timings.resetCommandPauseMs = 20;
        timings.finishPauseMs = 0;
        timings.countdownStepMs = 0;
        timings.settlePauseMs = 0;
        bench.engine->SetResetSomeTimings(timings);
        QObject *engine = bench.engine.get();
        // The handlers must run in the emitting engine thread so that the returned answer and
        // login result reach the engine; a queued connection could not return a value.
        const auto direct = Qt::DirectConnection;
        QObject::connect(bench.engine.get(), &QueltNetwork::ViewMessageBox, engine,
                         [this](QString text, uchar kind) { record(messages, QStringLiteral("%1 %2").arg(kind).arg(text)); },
                         direct);
        QObject::connect(bench.engine.get(), &QueltNetwork::ViewMessageBox_YesOrNo, engine,
                         [this](QString title, QString text, uchar kind) {
                             record(questions, QStringLiteral("%1 %2 %3").arg(kind).arg(title, text));
                             return questionAnswer ? QuestionAnswer::Yes : QuestionAnswer::No;
                         },
                         direct);
        QObject::connect(bench.engine.get(), &QueltNetwork::MakeLogin, engine,
                         [this]() {
                             ++loginRequests;
                             // As the login dialog would, away from the engine's thread.
                             if (loginAnswer) {
                                 // The login runs on a thread of its own, and the handler waits
                                 // for it before returning. The engine thread stays blocked in the
                                 // signal until the client is logged in, and the result is known
                                 // before loginAnswer is returned.
                                 std::unique_ptr<QThread> dialog(QThread::create([this] { login(); }));
                                 dialog->start();
                                 dialog->wait();
                             }
                             return loginAnswer;
                         },
                         direct);
        QObject::connect(bench.engine.get(), &QueltNetwork::ResetMainWindow, engine, [this] { ++mainWindowResets; },
                         direct);
        // Only emissions with false are counted, once per release of the site.
        QObject::connect(bench.engine.get(), &QueltNetwork::QueltNetworkConnected, engine,
                         [this](bool connected) { disconnects += connected ? 0 : 1; }, direct);
        // Registration happens after the connections, and the recorded state is cleared after it,
        // so the progress calls and messages of the registration never count in a test's checks.
        CloudLinkSite::registerDevices(bench, devices);
        bench.clearProgress();
        messages.clear();
        questions.clear();
        questionAnswer = true;
        loginAnswer = false;
        loginRequests = 0;
        mainWindowResets = 0;
        disconnects = 0;
        // The requests are discarded: requests left from an earlier test would otherwise appear in
        // deletedCodes.
        peer.takeRequests();
        QVERIFY(peer.control("clear"));
    }

    void run(const QList<quint16> &ids)
    {
        // quint16 is unsigned short, so this copy only gives the list the type named in the
        // metatype registered in initTestCase.
        const QList<unsigned short> chosen = ids;
        // The reset is started on the engine's thread; QVERIFY fails the test if bench.syncLog
        // then reports false, so the checks that follow read a settled log.
        bench.inEngine([this, chosen] { bench.engine->OnResetOneOrMoreDeviceToFactorySettings(chosen); });
        QVERIFY(bench.syncLog());
    }

    // Logs in with the account that initTestCase and cloudUnlinkBeforeReset give the peer, so the
    // client is logged in unless the password was changed.
    void login()
    {
        QueltCloudClient client;
        client.LoginToServer("installer", "secret");
    }

    // Frames of the code that the device received at its own address since the line.
    QStringList receivedBy(const Device &device, int from, int code)
    {
        // The IP is escaped because its dots would otherwise match any character. The trailing
        // space after the code keeps code=60 from matching code=604.
        const QRegularExpression pattern(QStringLiteral("^RX \\d+ \\S+ %1 code=%2 ")
                                             .arg(QRegularExpression::escape(device.ip()))
                                             .arg(code));
        // Only lines from the given index onward are searched, so frames from earlier steps of the
        // same test are ignored.
        return bench.lan.lines().mid(from).filter(pattern);
    }

    // The param A of every command 604 the device received since the line.
    QList<quint16> erasedIdsAt(const Device &device, int from)
    {
        QList<quint16> ids;
        for (const QString &line : receivedBy(device, from, 604))
            ids << quint16(QRegularExpression(" A=([0-9a-f]+) ").match(line).captured(1).toUInt(nullptr, 16));
        return ids;
    }

    // Returns an absolute index into the LAN log, or -1 when no line from the mark onward matches.
    int firstLineOf(int from, const QRegularExpression &pattern)
    {
        const QStringList lines = bench.lan.lines();
        for (int index = from; index < lines.size(); ++index)
            if (pattern.match(lines.at(index)).hasMatch())
                return index;
        return -1;
    }

    bool factoryResetLogged(const Device &device, int from)
    {
        // The simulator logs an event made of the device's MAC and " factory-reset" when it
        // actually resets.
        return !bench.events(from, device.mac() + " factory-reset").isEmpty();
    }

    QStringList progressTexts(const QString &text)
    {
        QStringList calls;
        for (const QString &call : bench.progressCalls())
            if (call.contains(text))
                calls << call;
        return calls;
    }

    // The progress calls after the walk of the site, up to the hidden dialog.
    QStringList countdownAfterTheWalk()
    {
        const QStringList calls = bench.progressCalls();
        int last = -1;
        for (int index = 0; index < calls.size(); ++index)
            if (calls.at(index).contains("Resetting Device(s)... "))
                last = index;
        return calls.mid(last + 1, calls.size() - last - 2);
    }

    // One call is built for each second, counting up from 0 with the total fixed. countdownOf(3)
    // gives the endings "0 3 0", "0 3 1" and "0 3 2", and countdownOf(0) gives an empty list.
    static QStringList countdownOf(int seconds)
    {
        QStringList calls;
        for (int second = 0; second < seconds; ++second)
            calls << QStringLiteral("main 1 Quelt Cordane Checking Devices... 0 %1 %2").arg(seconds).arg(second);
        return calls;
    }

    // The unique codes of the cloud's delete requests, in order.
    static QStringList deletedCodes(const QList<PeerRequest> &requests)
    {
        QStringList codes;
        for (const PeerRequest &request : requests)
            if (request.operation == QLatin1String("delete_device"))
                codes << QString::fromLatin1(CloudPeer::partBody(request, "unique_code"));
        return codes;
    }

    // Each release of the site shows up as a broadcast code 523 frame.
    int releases(int from) { return bench.lan.lines().mid(from).filter(QRegularExpression("^RX .* broadcast code=523 ")).size(); }

    static QList<Device> devicesOf(const QList<quint16> &ids)
    {
        QList<Device> devices;
        for (quint16 id : ids)
            devices << byId(id);
        return devices;
    }

    // Nothing was reset and the main window and the registry kept their state.
    void verifyNothingReset(const QList<Device> &site, int from)
    {
        for (const Device &device : site) {
            QVERIFY2(receivedBy(device, from, 585).isEmpty(), qPrintable(device.description));
            QVERIFY2(receivedBy(device, from, 604).isEmpty(), qPrintable(device.description));
            QVERIFY2(receivedBy(device, from, 560).isEmpty(), qPrintable(device.description));
        }
        QCOMPARE(mainWindowResets, 0);
        QCOMPARE(disconnects, 0);
        QCOMPARE(releases(from), 0);
        QCOMPARE(bench.registry.GetDeviceCount(), site.size());
    }

    // The stop of phase 1 or 3: its message, the main window reset and the site released.
    void verifyStopped(const QString &message, int from)
    {
        QCOMPARE(seen(messages), QStringList{message});
        QCOMPARE(mainWindowResets, 1);
        QCOMPARE(disconnects, 1);
        // The release frame is polled for up to 30 s rather than checked once.
        QTRY_VERIFY_WITH_TIMEOUT(releases(from) > 0, 30000);
        QCOMPARE(bench.registry.GetDeviceCount(), 0);
        const QStringList calls = bench.progressCalls();
        QVERIFY(!calls.isEmpty());
        // The last progress call hides the "Resetting Device(s)..." dialog; every stop ends with
        // it.
        QCOMPARE(calls.last(), QStringLiteral("main 0 Quelt Cordane Resetting Device(s)... 0 0 0"));
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QList<unsigned short>>("QList<unsigned short>");
        START_ENGINE_BENCH(bench, siteJson());
        // The peer runs in the PC's namespace, on its loopback.
        QVERIFY(peer.start());
        QVERIFY(peer.control("user installer secret"));
        QVERIFY(bench.waitForFtpServer(Kenu.ip()));
    }

    void cleanupTestCase()
    {
        // Each test starts logged out; cloudUnlinkBeforeReset relies on this when it compares
        // IsLoggedIn with loggedIn.
        QueltCloudClient::Logout();
        bench.stop();
    }

    void cleanup()
    {
        QueltCloudClient::Logout();
        // cloudUnlinkBeforeReset may cut the peer's internet and change the client's time-out;
        // both go back to normal here, even when that test failed.
        peer.reachInternet(true);
        QueltCloudClient::SetTimeoutOverride(CloudPeer::AnswerTimeoutMs);
    }

    // Chosen devices get command 585 after all were read; every other device gets one 604 per
    // chosen ID, in list order, or has its image cleaned; the countdown is the first chosen
    // model's restart wait.
    void resetsChosenAndCleansTheOthers_data()
    {
        QTest::addColumn<QList<quint16>>("site");
        QTest::addColumn<QList<quint16>>("chosen");
        QTest::addColumn<int>("countdown");
        const QList<quint16> eraseModels = {Pado.id, PemoV.id, Pafe.id, Pava.id, Mesk.id, Mavo.id,
                                            Moru.id, Kenu.id, Kebo.id, Corv.id, Corv110.id};
        // eraseModels holds the models that, when not chosen, are expected to take one command 604
        // per chosen ID.
        QTest::newRow("a Pava among every model of 604") << eraseModels << QList<quint16>{Pava.id} << 13;
        QTest::newRow("PemoV then Pava: the first decides")
            << eraseModels << QList<quint16>{PemoV.id, Pava.id} << 25;
        QTest::newRow("Pava then PemoV") << eraseModels << QList<quint16>{Pava.id, PemoV.id} << 13;
        QTest::newRow("Bilo then Pava: the Bilo has none")
            << QList<quint16>{Bilo.id, Pava.id, Mesk.id} << QList<quint16>{Bilo.id, Pava.id} << 13;
        QTest::newRow("a Corv, not read") << QList<quint16>{Corv.id, Mesk.id} << QList<quint16>{Corv.id} << 5;
        QTest::newRow("only an I/O module") << QList<quint16>{Bilo.id, Mesk.id} << QList<quint16>{Bilo.id} << 0;
        // OldPado, OldCorv and Bilo are cleaned through their images, while Corv110 takes 604. The
        // countdown of 10 comes from Pado, the first chosen device.
        QTest::newRow("old Pado, old Corv and Bilo cleaned by their images")
            << QList<quint16>{Pado.id, Corv.id, OldPado.id, OldCorv.id, Corv110.id, Bilo.id}
            << QList<quint16>{Pado.id, Corv.id} << 10;
        // With nothing chosen the run still ends with the Done message. erasedIdsAt must then be
        // empty for every device that is not cleaned by its image.
        QTest::newRow("no device ticked") << QList<quint16>{Mesk.id, OldPado.id, OldCorv.id, Bilo.id}
                                          << QList<quint16>() << 0;
    }

    void resetsChosenAndCleansTheOthers()
    {
        QFETCH(QList<quint16>, site);
        QFETCH(QList<quint16>, chosen);
        QFETCH(int, countdown);
        const QList<Device> devices = devicesOf(site);
        prepare(devices);
        // A device without an ID is only skipped: it has no simulated counterpart to answer.
        bench.addDevice("02:00:00:00:44:01", 0xFFFF, 17, 0xAA, "172.20.1.200");
        // Images of the devices cleaned by image are kept from before the run, as
        // withoutReferences works on them to build the expected result.
        QHash<quint16, QByteArray> before;
        for (const Device &device : devices)
            if (cleanedByImage(device))
                before.insert(device.id, bench.simulatorImage(device.mac(), 0, imageSizeOf(device)));
        // A chosen device's changed description must come back with its site image.
        QByteArray siteDescription;
        // The 32 bytes at 0x130 of the first chosen device are overwritten with 'Z' and checked in
        // the simulator. After the run they must be back to the value read here, so the reset
        // restores them from the site image.
        if (!chosen.isEmpty()) {
            const Device device = byId(chosen.first());
            siteDescription = bench.simulatorImage(device.mac(), 0x130, 32);
            QByteArray image = bench.simulatorImage(device.mac(), 0, imageSizeOf(device));
            image.replace(0x130, 32, QByteArray(32, 'Z'));
            bool written = false;
            bench.inEngine([&] {
                written = bench.engine->WriteDeviceEEPROM(device.id, reinterpret_cast<const uchar *>(image.constData()),
                                                          uint32_t(image.size()), false, 0);
            });
            QVERIFY(written);
            QCOMPARE(bench.simulatorImage(device.mac(), 0x130, 32), QByteArray(32, 'Z'));
        }
        // Both the LAN log and the debug log are marked, so each check reads only what this run
        // produced.
        const int from = bench.lineCount();
        const int debugFrom = EngineBench::debugLineCount();

        run(chosen);

        QCOMPARE(seen(messages), QStringList{Done});
        QVERIFY(seen(questions).isEmpty());
        QCOMPARE(mainWindowResets, 1);
        QCOMPARE(disconnects, 1);
        QTRY_VERIFY_WITH_TIMEOUT(releases(from) > 0, 30000);
        QCOMPARE(bench.registry.GetDeviceCount(), 0);
        // This index is the first reset frame to any device; every chosen device's last read must
        // come before it.
        const int firstReset = firstLineOf(from, QRegularExpression("^RX .* code=585 "));
        for (const Device &device : devices) {
            const bool isChosen = chosen.contains(device.id);
            const QStringList reads = receivedBy(device, from, 576);
            QCOMPARE(receivedBy(device, from, 585).size(), isChosen ? 1 : 0);
            QCOMPARE(factoryResetLogged(device, from), isChosen);
            if (isChosen) {
                // Read before any reset, except the Corv, which is not read.
                QCOMPARE(reads.isEmpty(), device.model == 22);
                if (!reads.isEmpty())
                    QVERIFY(bench.lan.lines().indexOf(reads.last(), from) < firstReset);
                QVERIFY(receivedBy(device, from, 604).isEmpty());
                if (device.id == chosen.first())
                    QCOMPARE(bench.simulatorImage(device.mac(), 0x130, 32), siteDescription);
            } else if (cleanedByImage(device)) {
                QVERIFY(receivedBy(device, from, 604).isEmpty());
                QVERIFY(!receivedBy(device, from, 561).isEmpty());
                const QByteArray expected = withoutReferences(device, before.value(device.id), chosen);
                QCOMPARE(bench.simulatorImage(device.mac(), 0, imageSizeOf(device)).toHex(), expected.toHex());
            } else {
                QVERIFY(reads.isEmpty());
                // Every other device gets one 604 per chosen ID, in the order the IDs were chosen.
                QCOMPARE(erasedIdsAt(device, from), chosen);
            }
        }
        QCOMPARE(countdownAfterTheWalk(), countdownOf(countdown));
        const QStringList debug = EngineBench::debugLinesFrom(debugFrom);
        // The device added with ID 0xFFFF is walked too, hence one "Curr Device ID=" line more
        // than the site has devices.
        QCOMPARE(debug.filter(QRegularExpression("^Curr Device ID=")).size(), devices.size() + 1);
        QCOMPARE(bench.progressCalls().last(),
                 QStringLiteral("main 0 Quelt Cordane Removing Device(s) from this site 0 0 0"));
    }

    // The old-Pado row above changes what it refers to; these show that the unchanged images
    // are written back as they were, and that the 2.4.0 Pado and the 1.1.0 Corv take 604.
    void firmwareDecidesTheCleanUp_data()
    {
        QTest::addColumn<quint16>("device");
        QTest::addColumn<bool>("byImage");
        QTest::newRow("Pado 2.3.9") << OldPado.id << true;
        QTest::newRow("Pado 2.4.0") << Pado.id << false;
        QTest::newRow("Corv 1.0.9") << OldCorv.id << true;
        QTest::newRow("Corv 1.1.0") << Corv110.id << false;
    }

    // Mesk alone is chosen, so the one other device shows how its firmware selects the clean-up:
    // code 561 frames and no 604 when cleaned by its image, otherwise exactly one 604 with Mesk's
    // ID.
    void firmwareDecidesTheCleanUp()
    {
        QFETCH(quint16, device);
        QFETCH(bool, byImage);
        const Device other = byId(device);
        prepare({Mesk, other});
        const int from = bench.lineCount();
        run({Mesk.id});
        QCOMPARE(seen(messages), QStringList{Done});
        QCOMPARE(receivedBy(other, from, 561).isEmpty(), !byImage);
        QCOMPARE(erasedIdsAt(other, from), byImage ? QList<quint16>() : QList<quint16>{Mesk.id});
    }

    // failing: the device of the walk that stops it; the chosen devices walked before it have
    // been told to reset, no other (0: the run stops before the walk).
    void stopsWithTheFailureMessage_data()
    {
        // A chosen Pilk or a chosen ID missing from the registry stops with 33. An IP interface or
        // a Pilk elsewhere on the site stops with 34. A dropped read or write stops with the
        // matching EEPROM text.
        QTest::addColumn<QList<quint16>>("site");
        QTest::addColumn<QList<quint16>>("chosen");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<quint16>("failing");
        QTest::newRow("a chosen Pilk") << QList<quint16>{Mesk.id, Pilk.id} << QList<quint16>{Mesk.id, Pilk.id} << ""
                                       << "3 ERROR DELETING (33)" << quint16(0);
        QTest::newRow("a chosen ID not in the registry") << QList<quint16>{Mesk.id} << QList<quint16>{99} << ""
                                                         << "3 ERROR DELETING (33)" << quint16(0);
        QTest::newRow("an IP interface on the site")
            << QList<quint16>{Mesk.id, Mavo.id, Tarm.id, Moru.id} << QList<quint16>{Mesk.id, Moru.id} << ""
            << "3 ERROR DELETING (34)" << quint16(0);
        QTest::newRow("a Pilk on the site") << QList<quint16>{Pilk.id, Mesk.id, Moru.id}
                                            << QList<quint16>{Mesk.id, Moru.id} << "" << "3 ERROR DELETING (34)"
                                            << quint16(0);
        QTest::newRow("a chosen device does not answer its read")
            << QList<quint16>{Mesk.id, Mavo.id} << QList<quint16>{Mesk.id} << Mesk.mac() + " 576 drop"
            << "3 ERROR READING DEVICE EEPROM" << quint16(0);
        QTest::newRow("an old Pado does not answer its read")
            << QList<quint16>{Mesk.id, OldPado.id, Moru.id} << QList<quint16>{Mesk.id, Moru.id}
            << OldPado.mac() + " 576 drop" << "3 ERROR READING DEVICE EEPROM" << OldPado.id;
        QTest::newRow("a Bilo refuses its write")
            << QList<quint16>{Mesk.id, Bilo.id, Moru.id} << QList<quint16>{Mesk.id, Moru.id}
            << Bilo.mac() + " 560 drop" << "3 ERROR WRITING DEVICE EEPROM" << Bilo.id;
    }

    // The fault is set after prepare, which clears faults, and is cleared right after the run, so
    // the release of the site and the later checks see a healthy LAN.
    void stopsWithTheFailureMessage()
    {
        QFETCH(QList<quint16>, site);
        QFETCH(QList<quint16>, chosen);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(quint16, failing);
        prepare(devicesOf(site));
        if (!fault.isEmpty())
            QVERIFY(bench.control("fault " + fault));
        const int from = bench.lineCount();
        const int debugFrom = EngineBench::debugLineCount();
        run(chosen);
        QVERIFY(bench.control("clear-faults"));
        verifyStopped(message, from);
        QList<quint16> walked;
        for (const QString &line : EngineBench::debugLinesFrom(debugFrom).filter(QRegularExpression("^Curr Device ID=")))
            walked << quint16(line.section('=', 1).toUInt());
        QCOMPARE(walked.isEmpty(), failing == 0);
        if (failing != 0)
            QCOMPARE(walked.last(), failing);
        for (quint16 id : site)
            QCOMPARE(receivedBy(byId(id), from, 585).size(), walked.contains(id) && chosen.contains(id) ? 1 : 0);
    }

    // No retry of 604: one frame, then the model's own text.
    void eraseFailureTextPerModel_data()
    {
        QTest::addColumn<quint16>("device");
        QTest::addColumn<QString>("message");
        // Each model is paired with the code its message carries.
        const QList<QPair<Device, QString>> rows = {
            {Pado, "66"}, {Mesk, "65"}, {Mavo, "65"}, {Moru, "65"}, {PemoV, "65"}, {Kenu, "65"},
            {Kebo, "65"}, {Corv, "66"}, {Pafe, "68"}, {Pava, "67"}};
        for (const auto &row : rows)
            QTest::newRow(qPrintable(row.first.description)) << row.first.id << "3 ERROR ERASING ON DEVICE " + row.second;
    }

    void eraseFailureTextPerModel()
    {
        QFETCH(quint16, device);
        QFETCH(QString, message);
        const Device other = byId(device);
        // Bilo is chosen, so the other device must erase Bilo's ID. The reply wait is set after
        // prepare because prepare puts the timings back to the defaults.
        prepare({Bilo, other});
        // The wait for the reply is what this test is about: short here only.
        timings.eraseReplyWaitMs = 1500;
        bench.engine->SetResetSomeTimings(timings);
        QVERIFY(bench.control("fault " + other.mac() + " 604 drop"));
        const int from = bench.lineCount();
        run({Bilo.id});
        QVERIFY(bench.control("clear-faults"));
        verifyStopped(message, from);
        // A single 604 frame carrying Bilo's ID shows the engine did not send the command again
        // before stopping.
        QCOMPARE(erasedIdsAt(other, from), QList<quint16>{Bilo.id});
    }

    // Phase 2 outcomes over one linked chosen device (two in the last rows). The peer answers
    // "ok" to the account's requests unless a body or action is scripted; "second fails" changes
    // the account's password once the first removal request has come, so the second is refused.
    void cloudUnlinkBeforeReset_data()
    {
        // loggedIn logs in before the run, yes answers the question, and loginAnswer is returned
        // to MakeLogin. body and action script the peer's delete answers. logins is the expected
        // number of MakeLogin calls, and deleted is the expected unique codes, in order.
        QTest::addColumn<QList<quint16>>("chosen");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("loginAnswer");
        QTest::addColumn<bool>("internet");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QStringList>("expectedMessages");
        QTest::addColumn<int>("logins");
        QTest::addColumn<QStringList>("deleted");
        const QList<quint16> pava = {LinkedPava.id};
        const QStringList none;
        const QByteArray answer;
        const QStringList pavaCode = {uniqueCodeOf(LinkedPava)};
        const QStringList both = {uniqueCodeOf(LinkedPava), uniqueCodeOf(LinkedMesk)};
        // Answering No ends the run with no message, no login and no delete request;
        // verifyNothingReset then finds the site untouched.
        QTest::newRow("answer No") << pava << true << false << false << true << answer << answer << none << 0 << none;
        QTest::newRow("logged in already") << pava << true << true << false << true << answer << answer
                                           << QStringList{Done} << 0 << pavaCode;
        QTest::newRow("login done") << pava << false << true << true << true << answer << answer << QStringList{Done}
                                    << 1 << pavaCode;
        QTest::newRow("login cancelled") << pava << false << true << false << true << answer << answer
                                         << QStringList{"1 Cancelled By The User"} << 1 << none;
        QTest::newRow("no internet") << pava << true << true << false << false << answer << answer
                                     << QStringList{"2 No Internet Connection!"} << 0 << none;
        QTest::newRow("status 9 counts as unlinked") << pava << true << true << false << true
                                                     << QByteArray("ko\nERROR WRONG ID DEVICE") << answer
                                                     << QStringList{Done} << 0 << pavaCode;
        QTest::newRow("status 8 ends") << pava << true << true << false << true
                                       << QByteArray("ko\nERROR WRONG USERNAME OR PASSWORD") << answer
                                       << QStringList{CloudError} << 0 << pavaCode;
        QTest::newRow("status 5 ends") << pava << true << true << false << true << QByteArray("ko\nSOMETHING ELSE")
                                       << answer << QStringList{CloudError} << 0 << pavaCode;
        QTest::newRow("a time-out gives status 5 and ends") << pava << true << true << false << true << answer
                                                            << QByteArray("silent") << QStringList{CloudError} << 0
                                                            << pavaCode;
        QTest::newRow("two linked, both unlinked")
            << QList<quint16>{LinkedPava.id, Pado.id, LinkedMesk.id} << true << true << false << true << answer
            << answer << QStringList{Done} << 0 << both;
        QTest::newRow("two linked, the cloud refuses the second")
            << QList<quint16>{LinkedPava.id, LinkedMesk.id} << true << true << false << true << answer
            << QByteArray("second fails") << QStringList{CloudError} << 0 << both;
    }

    void cloudUnlinkBeforeReset()
    {
        QFETCH(QList<quint16>, chosen);
        QFETCH(bool, loggedIn);
        QFETCH(bool, yes);
        QFETCH(bool, loginAnswer);
        QFETCH(bool, internet);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, action);
        QFETCH(QStringList, expectedMessages);
        QFETCH(int, logins);
        QFETCH(QStringList, deleted);
        // Mavo is added as a device that is not chosen, so the site always has a device left to
        // clean up.
        const QList<Device> site = devicesOf(chosen) + QList<Device>{Mavo};
        prepare(site);
        // The password is set back here because the "second fails" row changes it during the run.
        QVERIFY(peer.control("user installer secret"));
        if (loggedIn)
            login();
        QCOMPARE(QueltCloudClient::IsLoggedIn(), loggedIn);
        questionAnswer = yes;
        this->loginAnswer = loginAnswer;
        peer.reachInternet(internet);
        const bool secondFails = action == "second fails";
        // A scripted body is sent with HTTP status 200, so only the body decides the outcome of
        // each delete.
        if (!body.isNull())
            QVERIFY(peer.script("delete_device", 200, body, QByteArray()));
        else if (action == "silent") {
            // The only case that waits for the client's time-out.
            QueltCloudClient::SetTimeoutOverride(CloudPeer::TimeOutCaseMs);
            QVERIFY(peer.control("script delete_device action=silent"));
        }
        else if (secondFails)
            QVERIFY(peer.control("script delete_device delay=2000"));
        QList<PeerRequest> requests;
        QTimer watcher;
        // removalSeen is computed before the new requests are added, so the password is changed
        // exactly once: on the first tick that brings a delete request.
        connect(&watcher, &QTimer::timeout, this, [&] {
            const bool removalSeen = !deletedCodes(requests).isEmpty();
            requests += peer.takeRequests();
            if (!removalSeen && !deletedCodes(requests).isEmpty())
                peer.control("user installer changed");
        });
        if (secondFails)
            watcher.start(20);
        const int from = bench.lineCount();
        const int debugFrom = EngineBench::debugLineCount();

        run(chosen);
        watcher.stop();

        QCOMPARE(seen(questions), QStringList{"2 Quelt Cordane " + Question});
        QCOMPARE(seen(messages), expectedMessages);
        QCOMPARE(loginRequests, logins);
        // Requests collected by the watcher are joined with those still held by the peer, as the
        // watcher runs only in the "second fails" row.
        QCOMPARE(deletedCodes(requests + peer.takeRequests()), deleted);
        const QStringList debug = EngineBench::debugLinesFrom(debugFrom);
        for (quint16 id : chosen) {
            const Device device = byId(id);
            const bool linked = device.id == LinkedPava.id || device.id == LinkedMesk.id;
            // The debug log names each linked chosen ID and never prints a unique code.
            QCOMPARE(debug.contains("LINKED TO QUELT CLOUD, DEVICE ID=" + QString::number(id)), linked);
            QVERIFY(debug.filter(uniqueCodeOf(device)).isEmpty());
        }
        // Any outcome other than Done must leave every device and the registry as they were.
        if (expectedMessages != QStringList{Done}) {
            verifyNothingReset(site, from);
            return;
        }
        for (quint16 id : chosen)
            QCOMPARE(receivedBy(byId(id), from, 585).size(), 1);
        // The dialog is expected once before the first removal and once after each one, with the
        // step held at 0 for the first two. With 2 deleted, positions 0, 1 and 2 give the steps 0,
        // 0 and 1 out of 2.
        QStringList expectedProgress;
        for (int position = 0; position <= deleted.size(); ++position)
            expectedProgress << QStringLiteral("main 1 Quelt Cordane Unlinking from Quelt Cloud... 0 %1 %2")
                                    .arg(deleted.size())
                                    .arg(qMax(0, position - 1));
        QCOMPARE(progressTexts("Unlinking from Quelt Cloud..."), expectedProgress);
    }

    // A Corv is not read: a linked one is reset without a question or a cloud request.
    void linkedCorvIsNotDetected()
    {
        prepare({LinkedCorv, Mavo});
        login();
        const int from = bench.lineCount();
        run({LinkedCorv.id});
        QVERIFY(seen(questions).isEmpty());
        QCOMPARE(seen(messages), QStringList{Done});
        QVERIFY(deletedCodes(peer.takeRequests()).isEmpty());
        QCOMPARE(receivedBy(LinkedCorv, from, 585).size(), 1);
    }

    // A site that cannot be cleaned up stops before the cloud is asked anything.
    void modelCheckComesBeforeTheCloud()
    {
        prepare({LinkedPava, Tarm});
        login();
        const int from = bench.lineCount();
        run({LinkedPava.id});
        QVERIFY(seen(questions).isEmpty());
        QVERIFY(deletedCodes(peer.takeRequests()).isEmpty());
        verifyStopped("3 ERROR DELETING (34)", from);
        QVERIFY(receivedBy(LinkedPava, from, 585).isEmpty());
    }
};

CORDANE_TEST_MAIN(TestQueltNetworkResetSome)
#include "tst_queltnetwork_resetsome.moc"

