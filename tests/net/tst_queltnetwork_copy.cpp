/*
 * Checks the copy of settings from one device to others, first in standalone pieces (the
 * remaining-time text, the check that disables actions aimed at a device, the file-name check) and
 * then in the test LAN. There, `CopyEngineBench::copy` runs a whole copy while the bench records
 * progress calls, outcomes such as messages, questions and cloud requests, and what each simulated
 * device received. LAN cases go through `prepareRun`, which starts the LAN once, resets the
 * devices, restores the default clock and answers every question Yes. Images are compared before
 * and after, so a case can tell which targets were written and which were left alone.
 */
#include <QtTest>

#include "ActionSettings_Entry.h"
#include "copy_test_site.h"
#include "MissingFacility.h"
#include "TestRegistry.h"

// Lets QuestionAnswer be used as a column type in `relinkQuestion_data`.
Q_DECLARE_METATYPE(QuestionAnswer)

using namespace CopyTestSite;
using C = CopyDeviceChoice;


// The frame of the copy of settings: the remaining-time display, the action check and the file-name
// check on their own; in the test LAN, finding the source and the targets, reading the source, the
// three ends and the relink question.
class TestQueltNetworkCopy : public QObject
{
    Q_OBJECT

    CopyEngineBench bench;
    // Set once the LAN has started, so the cases after the first reuse it.
    bool lanStarted = false;

    // The copy's clock: each reading moves on by the step.
    struct SteppingClock
    {
        // Shared, so every copy of the clock (SetCopyClock takes one) counts readings in the same
        // place.
        std::shared_ptr<std::atomic<int>> readings = std::make_shared<std::atomic<int>>(0);
        QTime start;
        int stepMs = 0;
        // The nth reading, counting from zero, is start + n*step; with a step of 1000, the first
        // three readings are 9:00:00, 9:00:01 and 9:00:02.
        QTime operator()() const { return start.addMSecs(stepMs * readings->fetch_add(1)); }
    };

    QStringList progressOfMain()
    {
        QStringList main;
        // Keeps only calls on the main progress dialog; the last of them shows whether it was
        // closed.
        for (const QString &call : bench.progressCalls()) {
            if (call.startsWith("main "))
                main << call;
        }
        return main;
    }

    // Target IDs in the order in which the registry yields them.
    QList<quint16> registryOrder(const QList<quint16> &ids)
    {
        QList<quint16> order;
        // Follows the iteration order of the registry's hash, not the order of `ids`, and lists
        // each registry device at most once.
        for (const QueltDevice &device : *bench.registry.GetDevicesHash()) {
            if (ids.contains(device.DeviceID))
                order << device.DeviceID;
        }
        return order;
    }

    // Addresses whose image was read (first block asked) since the line, in order.
    QStringList imagesReadFrom(int from)
    {
        QStringList addresses;
        // Only a request for block zero counts as the start of an image read; the address is the
        // fourth space-separated field of the line.
        for (const QString &line : bench.received(from, 576)) {
            if (line.contains("A=00000000"))
                addresses << line.section(' ', 3, 3);
        }
        return addresses;
    }

    void needLan()
    {
        if (lanStarted)
            return;
        QString reason;
        // Without the LAN facility the case is skipped, not failed.
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        // A start failure ends the case with the reason; `lanStarted` stays false, so the next
        // case tries again.
        QVERIFY2(bench.startWith(devices(), &reason), qPrintable(reason));
        lanStarted = true;
    }

    void prepareRun()
    {
        needLan();
        QVERIFY(bench.resetDevices());
        // A default CopyClock undoes any clock that an earlier case installed.
        bench.engine->SetCopyClock(QueltNetwork::CopyClock());
        bench.answerQuestionsWith(QuestionAnswer::Yes);
    }

private slots:
    void cleanupTestCase() { bench.stop(); }

    void remainingTime_data()
    {
        QTest::addColumn<int>("estimateMs");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("seconds");

        const QTime ten(10, 0);
        QTest::newRow("12 s, 4.5 s gone") << 12000 << ten << ten.addMSecs(4500) << 10 << 0 << "7";
        QTest::newRow("last of ten steps") << 12000 << ten << ten.addMSecs(1000) << 10 << 9 << "11";
        QTest::newRow("below a second shows 1") << 3000 << ten << ten.addMSecs(2500) << 4 << 1 << "1";
        QTest::newRow("outrun shows 1") << 5000 << ten << ten.addMSecs(9000) << 4 << 3 << "1";
        QTest::newRow("across midnight") << 12000 << QTime(23, 59, 59) << QTime(0, 0, 1) << 2 << 0 << "86410";
    }
    void remainingTime()
    {
        QFETCH(int, estimateMs);
        QFETCH(QTime, start);
        QFETCH(QTime, now);
        QFETCH(int, steps);
        QFETCH(int, index);
        QFETCH(QString, seconds);

        // Points the store directory at a throwaway folder so the standalone engine writes nothing
        // to the real one; it is reset at the end.
        QTemporaryDir settings;
        AppSettings::Set_StoreDirectory(settings.path());
        QueltDevices registry;
        Command reply;
        Command sent;
        QMutex mutex;
        QWaitCondition condition;
        QueltNetwork engine(&registry, &reply, &sent, &mutex, &condition);
        // The clock always returns `now`, so the elapsed time is exactly now - start.
        engine.SetCopyClock([now] { return now; });
        QStringList shown;
        connect(
            &engine, &QueltNetwork::Show_ProgramMainWindow_ProgressDialog, this,
            [&shown](bool show, QString title, bool, QString text, uint32_t minimum, uint32_t maximum, uint32_t value) {
                shown << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(show).arg(title, text).arg(minimum).arg(maximum).arg(value);
                return false;
            },
            Qt::DirectConnection);
        engine.UpdateCopyDevicesProgress(estimateMs, start, steps, index);
        // The text has two spaces after "about", the range is 0 to `steps`, and the value is index
        // + 1.
        QCOMPARE(shown, QStringList{QStringLiteral("1|Quelt Cordane|Copy Devices...\n\nRemain about  %1 seconds|0|%2|%3")
                                        .arg(seconds)
                                        .arg(steps)
                                        .arg(index + 1)});
        AppSettings::Set_StoreDirectory(QString());
    }

    void actionCheck_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("entryId");
        QTest::addColumn<QString>("entryIp");
        QTest::addColumn<bool>("disabled");

        QTest::newRow("output of the device") << 3 << 101 << "172.20.1.101" << true;
        QTest::newRow("output, other address") << 3 << 101 << "172.20.1.102" << false;
        QTest::newRow("output, other ID") << 3 << 102 << "172.20.1.101" << false;
        QTest::newRow("call to the device") << 6 << 101 << "172.20.1.101" << true;
        QTest::newRow("call, other address") << 6 << 101 << "172.20.1.9" << false;
        QTest::newRow("camera recall of the device") << 5 << 101 << "172.20.1.101" << false;
    }
    void actionCheck()
    {
        QFETCH(int, kind);
        QFETCH(int, entryId);
        QFETCH(QString, entryIp);
        QFETCH(bool, disabled);

        unsigned char buffer[512];
        ActionSettings_Entry entry;
        entry.Init(0, 512, buffer);
        unsigned char ip[4];
        CopyEngineBench::ipBytes(entryIp, ip);
        if (kind == 3)
            entry.Set_Action_TrigRemoteOutput(quint16(entryId), ip, "door", "relay", 1);
        else if (kind == 6)
            entry.Set_Action_StartIntercomCall(quint16(entryId), ip, "flat");
        else
            entry.Set_Action_StartCameraRecall(quint16(entryId), ip, "door");
        // Bytes 8 to 11 of a kind 6 entry are not its address: they hold the device's own here.
        if (kind == 6)
            CopyEngineBench::ipBytes("172.20.1.101", buffer + 8);
        // Snapshot of the entry before the check, to prove untouched entries keep every byte.
        const QByteArray before(reinterpret_cast<const char *>(buffer), 512);

        QueltNetwork::DisableActionTargetingDevice(entry, 101, "172.20.1.101");

        QByteArray disabledEntry(512, '\0');
        // The expected disabled form: the same 512 bytes as after Set_Action_Disabled on a zeroed
        // buffer.
        ActionSettings_Entry reference;
        reference.Init(0, 512, reinterpret_cast<unsigned char *>(disabledEntry.data()));
        reference.Set_Action_Disabled();
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), 512), disabled ? disabledEntry : before);
    }

    void fileNames_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<bool>("plain");

        // Names pass only if they have a terminating zero within 128 bytes and no "..", slash,
        // backslash, control character or 0x7F; a single dot is allowed.
        QTest::newRow("plain") << QByteArray("users_table") << true;
        QTest::newRow("dots inside") << QByteArray("table.v2") << true;
        QTest::newRow("parent") << QByteArray("../users_table") << false;
        QTest::newRow("two dots") << QByteArray("a..b") << false;
        QTest::newRow("slash") << QByteArray("dir/users_table") << false;
        QTest::newRow("backslash") << QByteArray("dir\\users_table") << false;
        QTest::newRow("control") << QByteArray("users\ttable") << false;
        QTest::newRow("delete") << QByteArray("users\x7Ftable") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("no terminating zero") << QByteArray(128, 'a') << false;
        QTest::newRow("127 characters") << QByteArray(127, 'a') << true;
    }
    void fileNames()
    {
        QFETCH(QByteArray, field);
        QFETCH(bool, plain);
        zqfs_file_header_typedef header;
        // Copies the field into the header's name area; the 127-character row leaves room for a
        // terminator, the 128-character row does not.
        std::memcpy(header.bytes + zqfs_file_header_typedef::NameOffset, field.constData(), size_t(field.size()));
        QCOMPARE(QueltNetwork::CopyFileNameIsPlain(header), plain);
    }

    void targetsInRegistryOrder()
    {
        prepareRun();
        const QList<quint16> order = registryOrder({PadoTarget, PadoTarget235});
        const int lines = EngineBench::debugLineCount();
        const int from = bench.lineCount();
        // 103 is asked for twice and 999 and 500 once each; the copy still completes.
        bench.copy(QString::number(PadoSource), {"103", "999", "500", "101", "103"}, CopyDeviceChoice());
        QTRY_COMPARE_WITH_TIMEOUT(bench.outcomes(),
                                  (QStringList{"message 1 Copy of devices completed successfully", "finish"}), 30000);

        // The source first, then the targets in registry order, 103 twice; the intercom never.
        QStringList expected{specOf(PadoSource).ip};
        // Builds the read order: source first, then the targets in registry order, with the ID
        // given twice read twice.
        for (quint16 id : order) {
            expected << specOf(id).ip;
            if (id == PadoTarget235)
                expected << specOf(id).ip;
        }
        QCOMPARE(imagesReadFrom(from), expected);
        const QStringList debug = EngineBench::debugLinesFrom(lines);
        // IDs 999 and 500 are not copied to, but each one gets a debug line.
        QVERIFY(!debug.filter("ID 999").isEmpty());
        QVERIFY(!debug.filter("ID 500").isEmpty());
        QVERIFY(!debug.filter("COPIA DISPOSITIVI CONCLUSA").isEmpty());
    }

    void sourceWithoutCopy_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("imageRead");
        QTest::addColumn<QStringList>("outcomes");

        // Unknown source: nothing is read and nothing is reported. I/O module: its image is read,
        // then the copy stops silently. Kebo: image read, then the "WORK IN PROGRESS" message.
        QTest::newRow("not in the registry") << "999" << false << QStringList();
        QTest::newRow("I/O module") << QString::number(BiloDevice) << true << QStringList();
        QTest::newRow("Kebo") << QString::number(KeboDevice) << true << QStringList{"message 1 WORK IN PROGRESS"};
    }
    void sourceWithoutCopy()
    {
        QFETCH(QString, source);
        QFETCH(bool, imageRead);
        QFETCH(QStringList, outcomes);
        prepareRun();
        const int from = bench.lineCount();
        bench.copy(source, {QString::number(PadoTarget)}, copyChoiceOf({C::Pado_Buttons}));
        QCOMPARE(bench.outcomes(), outcomes);
        const QStringList read = imagesReadFrom(from);
        QCOMPARE(read.size(), imageRead ? 1 : 0);
        // In every row the target's image is never read.
        QVERIFY(!read.contains(specOf(PadoTarget).ip));
        // Every row ends with the main progress dialog hidden.
        QVERIFY(progressOfMain().last().startsWith("main 0 "));
    }

    void errorEnds_data()
    {
        QTest::addColumn<quint16>("source");
        QTest::addColumn<QList<quint16>>("targets");
        // For example, "third of four targets" uses 2, the third target in registry order.
        QTest::addColumn<int>("failingPosition");   // in registry order of the targets; -1 the source
        QTest::addColumn<QString>("fault");
        QTest::addColumn<CopyDeviceChoice>("choice");
        QTest::addColumn<QString>("ending");        // %1: the failing device's ID
        QTest::addColumn<bool>("failingImageWritten");

        const QString error = "message 3 Error while contacting device (ID %1)";
        const QList<quint16> one{PadoTarget};
        const QList<quint16> four{PadoTarget, PadoOldTarget, PadoTarget235, PadoLinked};
        QTest::newRow("source image not read")
            << quint16(PadoSource) << one << -1 << "576" << CopyDeviceChoice() << error << false;
        QTest::newRow("source file not read")
            << quint16(PadoSource) << one << -1 << "601" << CopyDeviceChoice() << error << false;
        QTest::newRow("third of four targets not read")
            << quint16(PadoSource) << four << 2 << "576" << CopyDeviceChoice() << error << false;
        // A failed image write ends with "esit <ID> 0" and finish and no message, unlike the
        // failed reads.
        QTest::newRow("second target image not written")
            << quint16(PadoSource) << four.mid(0, 3) << 1 << "560" << CopyDeviceChoice() << "esit %1 0|finish"
            << false;
        QTest::newRow("action file not written, before the image")
            << quint16(PadoSource) << QList<quint16>{PadoTarget, PadoLinked} << 1 << "600" << copyChoiceOf({C::Pado_IO})
            << error << false;
        QTest::newRow("keypad image not written: message too")
            << quint16(PemoSource) << QList<quint16>{PemoTarget, PemoTarget2} << 0 << "560" << CopyDeviceChoice()
            << "esit %1 0|finish|" + error << false;
        // Here the image is written before the file fails, so the target counts as written.
        QTest::newRow("keypad file not written after its image")
            << quint16(PemoSource) << QList<quint16>{PemoTarget} << 0 << "600" << copyChoiceOf({C::PemoV_Users})
            << error << true;
    }
    void errorEnds()
    {
        QFETCH(quint16, source);
        QFETCH(QList<quint16>, targets);
        QFETCH(int, failingPosition);
        QFETCH(QString, fault);
        QFETCH(CopyDeviceChoice, choice);
        QFETCH(QString, ending);
        QFETCH(bool, failingImageWritten);
        prepareRun();

        const QList<quint16> order = registryOrder(targets);
        // Turns the position into an ID; -1 puts the fault on the source itself.
        const quint16 failing = failingPosition < 0 ? source : order.at(failingPosition);
        QMap<quint16, QByteArray> before;
        for (quint16 id : order)
            before.insert(id, bench.wholeImage(specOf(id)));
        QVERIFY(bench.controlled(QStringLiteral("fault %1 %2 drop").arg(specOf(failing).mac, fault)));

        QList<QString> targetIds;
        for (quint16 id : targets)
            targetIds << QString::number(id);
        bench.copy(QString::number(source), targetIds, choice);
        // Fills in the failing ID and splits at '|', e.g. "esit 102 0|finish" becomes two expected
        // outcomes for ID 102.
        const QStringList wanted = ending.arg(failing).split('|');
        // 60 s because rows with four targets run several full exchanges before the fault.
        QTRY_COMPARE_WITH_TIMEOUT(bench.outcomes(), wanted, 60000);
        QVERIFY(bench.controlled("clear-faults"));

        // Earlier targets were written, the failing one only as said, later ones not touched.
        const QByteArray sourceNetwork = bench.simulatorDump(specOf(source).mac, 0x160, 20);
        for (int position = 0; position < order.size(); ++position) {
            const quint16 id = order.at(position);
            const QByteArray network = bench.simulatorDump(specOf(id).mac, 0x160, 20);
            // For example, with failing position 1 and no image write, position 0 counts as
            // written and positions 1 and 2 do not; with -1 no target does.
            const bool written = failingPosition >= 0
                                 && (position < failingPosition || (position == failingPosition && failingImageWritten));
            // A device that stops answering image writes may have taken some blocks already.
            if (position == failingPosition && fault == "560")
                continue;
            if (written)
                QCOMPARE(network, sourceNetwork);
            else
                QCOMPARE(bench.wholeImage(specOf(id)), before.value(id));
        }
        // The main progress dialog has to be hidden after every kind of failure.
        QCOMPARE(progressOfMain().last().left(7), QString("main 0 "));
    }

    void relinkQuestion_data()
    {
        QTest::addColumn<quint16>("source");
        QTest::addColumn<quint16>("target");
        QTest::addColumn<QuestionAnswer>("answer");
        QTest::addColumn<QString>("request");  // empty: none

        QTest::newRow("linked source, Yes") << quint16(PadoLinked) << quint16(PadoTarget) << QuestionAnswer::Yes
                                            << "link 1";
        QTest::newRow("linked source, No") << quint16(PadoLinked) << quint16(PadoTarget) << QuestionAnswer::No
                                           << "unlink 1";
        // A main window closed meanwhile answers neither: nothing is asked of the cloud.
        QTest::newRow("linked source, window closed")
            << quint16(PadoLinked) << quint16(PadoTarget) << QuestionAnswer::WindowClosed << "";
        QTest::newRow("linked target only") << quint16(PadoSource) << quint16(PadoLinked) << QuestionAnswer::Yes
                                            << "link 1";
    }
    void relinkQuestion()
    {
        QFETCH(quint16, source);
        QFETCH(quint16, target);
        QFETCH(QuestionAnswer, answer);
        QFETCH(QString, request);
        prepareRun();
        bench.answerQuestionsWith(answer);
        bench.copy(QString::number(source), {QString::number(target)}, CopyDeviceChoice());
        // Without a cloud request the copy ends after message, finish and question; with one there
        // is a fourth outcome.
        const int ends = request.isEmpty() ? 3 : 4;
        QTRY_COMPARE_WITH_TIMEOUT(bench.outcomes().size(), ends, 30000);
        const QStringList outcomes = bench.outcomes();
        QCOMPARE(outcomes.at(0), QString("message 1 Copy of devices completed successfully"));
        QCOMPARE(outcomes.at(1), QString("finish"));
        QVERIFY(outcomes.at(2).startsWith("question 1 Quelt Cordane Site settings have been found"));
        // Yes asks for "link 1", No for "unlink 1"; a linked target with an unlinked source asks
        // too.
        QCOMPARE(outcomes.mid(3), request.isEmpty() ? QStringList() : QStringList{request});
        const QStringList progress = progressOfMain();
        // While the cloud question is pending, a "Please wait.." dialog with an empty 0..0 range
        // is shown.
        QVERIFY(progress.contains("main 1 Quelt Cordane Please wait.. 0 0 0"));
        QVERIFY(progress.last().startsWith("main 0 "));
    }

    void sourceReadCountdown()
    {
        prepareRun();
        SteppingClock clock;
        clock.start = QTime(9, 0);
        clock.stepMs = 1000;
        // Each clock reading adds one second, so the remaining time shown during the source read
        // falls with every call.
        bench.engine->SetCopyClock(clock);
        // No targets: only the source is read, and the copy ends after two outcomes.
        bench.copy(QString::number(PemoSource), {}, CopyDeviceChoice());
        QTRY_COMPARE_WITH_TIMEOUT(bench.outcomes().size(), 2, 30000);

        const QStringList progress = progressOfMain();
        const QString read = "main 1 Quelt Cordane Read Source Device...\n\nRemain about  %1 second 0 12 %2";
        // The first call shows 12 seconds at value 1, then one call per file at values 2 to 12
        // with the figures below.
        QStringList expected{read.arg(12).arg(1)};
        const QList<int> figures{7, 6, 5, 4, 3, 2, 1, 0, 1, 0, 1};
        for (int file = 0; file < figures.size(); ++file)
            expected << read.arg(figures.at(file)).arg(file + 2);
        // Only the first calls are compared; later main progress calls may follow.
        QCOMPARE(progress.mid(0, expected.size()), expected);
    }

    void copyProgressSteps()
    {
        prepareRun();
        // A frozen clock means no time elapses, so each call shows the whole estimate, 2 seconds.
        bench.engine->SetCopyClock([] { return QTime(12, 0); });
        const CopyDeviceChoice choice = copyChoiceOf({C::Pado_Users, C::Pado_RFID, C::Pado_IO, C::Pado_HTTP});
        bench.copy(QString::number(PadoSource), {QString::number(PadoTarget)}, choice);
        QTRY_COMPARE_WITH_TIMEOUT(bench.outcomes().size(), 2, 30000);
        // Three timed steps of 750 ms and four for I/O; the source has all four action files and
        // both tables.
        QStringList copying;
        for (const QString &call : progressOfMain()) {
            if (call.contains("Copy Devices"))
                copying << call;
        }
        QStringList expected;
        // Nine calls with values 1 to 9, each with the range 0 to 7.
        for (int value = 1; value <= 9; ++value)
            expected << QStringLiteral("main 1 Quelt Cordane Copy Devices...\n\nRemain about  2 seconds 0 7 %1").arg(value);
        QCOMPARE(copying, expected);
    }
};

// Builds the runner for this class; the generated moc file below supplies its Q_OBJECT code.
CORDANE_TEST_MAIN(TestQueltNetworkCopy)
#include "tst_queltnetwork_copy.moc"
