/*
 * Tests copying settings from one simulated device to others, for two models: audio intercoms
 * (model 22, 0x8000-byte image plus action files) and IP interfaces (model 23, 0x400-byte image).
 * initTestCase starts the bench with seven simulated devices, registers them, wires a CopyRunner
 * and records one full intercom copy into `copied`. Later tests either check that recording or run
 * fresh copies through the same runner, then compare simulator images with ones rebuilt by
 * ExpectedImage from the recorded before-images. The bench, runner and recording are shared, so
 * initTestCase must run first, and each later run changes the devices that following tests see.
 */
#include <QtTest>
#include "copy_rules_bench.h"
#include "TestRegistry.h"

using namespace CopyRulesBench;

// The copy of settings between audio intercoms Corv (groups of settings and action files) and
// between IP interfaces Tarm (the whole image with each target's identity), against simulated
// devices.
class TestQueltNetworkCopyCorvTarm : public QObject
{
    Q_OBJECT

    static constexpr quint16 CorvSourceId = 340;
    // Intercom IDs sit below 350 and interface IDs at 350 and up; modelOf and imageSizeOf split
    // the models on TarmSourceId alone.
    static constexpr quint16 CorvFirstId = 341;
    static constexpr quint16 CorvSecondId = 342;
    static constexpr quint16 CorvLinkedId = 343;
    static constexpr quint16 TarmSourceId = 350;
    static constexpr quint16 TarmFirstId = 351;
    static constexpr quint16 TarmSecondId = 352;

    // Counting on from 60, the named copy groups are 60 to 65; allFlags also passes 66 to 70,
    // which have no name here.
    enum Flag { Buttons = 60, IO, Ringtone, SIPSettings, AudioSettings, Others };

    EngineBench bench;
    std::unique_ptr<CopyRunner> runner;
    RecordedCopy copied;

    // The last MAC byte is the ID's last two decimal digits: 341 gives "02:00:00:00:03:41".
    static QString macOf(quint16 id) { return QStringLiteral("02:00:00:00:03:%1").arg(id % 100, 2, 10, QChar('0')); }
    static QString ipOf(quint16 id) { return QStringLiteral("172.20.3.%1").arg(id - 300); }
    static QByteArray ipBytesOf(quint16 id) { return ip(172, 20, 3, id - 300); }
    static quint16 modelOf(quint16 id) { return id >= TarmSourceId ? 23 : 22; }
    static int imageSizeOf(quint16 id) { return id >= TarmSourceId ? 0x400 : 0x8000; }

    static QStringList buttonFiles()
    {
        // Names come button by button, each with its conversation state first: index 0 is
        // key/conversation, index 4 is s2/conversation.
        QStringList names;
        for (const char *button : {"key", "s1", "s2", "s3", "s4"}) {
            for (const char *state : {"conversation_and_ringing_state", "standby_state"})
                names << QStringLiteral("action_settings__button_%1__short_pressure__%2").arg(button, state);
        }
        return names;
    }
    // The ten button files come first, then the input files; this is also the write order
    // corvWritesFilesInItsOrder expects.
    static QStringList allFiles() { return buttonFiles() + inputActionFiles(); }

    static QByteArray sourceActionEntry(const QString &name)
    {
        // Three files carry entries that name an intercom; every other file gets an entry of kind
        // 2 with ID 0 and no address.
        if (name == buttonFiles().at(4))
            return actionEntry(6, CorvFirstId, ipBytesOf(CorvFirstId));
        if (name == inputActionFiles().at(1))
            return actionEntry(3, CorvSecondId, ipBytesOf(CorvSecondId));
        if (name == inputActionFiles().at(3))
            return actionEntry(3, CorvSecondId, ip(172, 20, 3, 99));
        return actionEntry(2, 0, QByteArray());
    }

    static SiteDevice corvSource()
    {
        SiteDevice device{22, macOf(CorvSourceId), CorvSourceId, ipOf(CorvSourceId), "1.0.0", {}, {}};
        // The source gets distinct values in every grouped field, so a group that is copied or
        // skipped shows up in the image comparison.
        VideoIntercom::putNetworkBase(device);
        // Ringing, melody, noise, privacy and password.
        device.put(0x420, QByteArray::fromHex("2c01"));
        device.put(0x500, QByteArray::fromHex("0403"));
        device.put(0x520, QByteArray(1, 1));
        device.putText(0x540, "9876");
        device.put(0x1A00, QByteArray::fromHex("78000000"));
        // Advanced network, ringtone repeater, inputs.
        device.put(0x900, QByteArray::fromHex("01000a0000020000001e003c005a000001"));
        device.put(0x980, QByteArray::fromHex("02"));
        device.put(0x988, QByteArray::fromHex("00000002"));
        device.put(0x990, QByteArray::fromHex("0155"));
        device.put(0x998, ip(172, 20, 3, 85));
        for (int base : {0xB00, 0xB40}) {
            device.put(base, QByteArray(1, 1));
            device.putText(base + 2, base == 0xB00 ? "Gate" : "Bell");
        }
        // SIP client and DTMF codes (stored with ":" for "*" and ";" for "#").
        device.putText(0x1200, "corv340");
        device.putText(0x1288, "pw340");
        device.putText(0x1310, "corv.example");
        device.put(0x1398, ip(192, 168, 2, 2));
        device.putWordBigEndian(0x13A0, 5070);
        device.putWordBigEndian(0x13A4, 5071);
        device.put(0x13A8, QByteArray(1, 30));
        device.putWordBigEndian(0x13AC, 11000);
        device.putWordBigEndian(0x13B0, 11002);
        device.putText(0x13B4, "auth340");
        device.put(0x143C, QByteArray(1, 1));
        device.putText(0x1440, "pbx.corv");
        device.putText(0x14C8, "proxy.corv");
        device.putText(0x1800, "4;");
        device.putText(0x1810, "5:");
        device.putText(0x1820, "6;");
        device.put(0x1830, QByteArray(1, 2));
        for (const QString &name : allFiles())
            device.file(name, actionFile('B', sourceActionEntry(name)));
        return device;
    }
    static SiteDevice corvTarget(quint16 id, quint32 cloudSite)
    {
        SiteDevice device{22, macOf(id), id, ipOf(id), "1.0.0", {}, {}};
        // Target memory is pre-filled with 0x3C and 0xA5 and its files with 672 't' bytes, so any
        // field or file that is copied differs from what it was.
        device.put(0x160, QByteArray(0x20, char(0x3C)));
        device.put(0x400, QByteArray(0x1800, char(0xA5)));
        // The cloud site is stored as 8 hex digits, so 5 becomes bytes 00 00 00 05; only the
        // linked target gets a non-zero value.
        device.put(0x1100, QByteArray::fromHex(QByteArray::number(cloudSite, 16).rightJustified(8, '0')));
        for (const QString &name : allFiles())
            device.file(name, QByteArray(672, 't'));
        return device;
    }

    // A Tarm image: every byte but the identity fields (set by the simulator) from a pattern.
    static SiteDevice tarm(quint16 id, int factor)
    {
        SiteDevice device{23, macOf(id), id, ipOf(id), "1.1.0", {}, {}};
        // The gaps between these ranges (0x110+4, 0x120+2, 0x130+32, 0x380+6) are the identity
        // fields; expectedTarmImage keeps exactly those as the target's.
        const QList<QPair<int, int>> ranges{{0x40, 0x110}, {0x114, 0x120}, {0x122, 0x130}, {0x150, 0x380}, {0x386, 0x400}};
        for (const auto &range : ranges) {
            QByteArray bytes;
            for (int address = range.first; address < range.second; ++address)
                bytes += char(address * factor + id);
            device.put(range.first, bytes);
        }
        return device;
    }

    // Reads the live simulator memory from address 0 for the model's full image size.
    QByteArray image(quint16 id) { return bench.simulatorImage(macOf(id), 0, imageSizeOf(id)); }

    QByteArray expectedCorvImage(quint16 targetId, const QList<int> &flags)
    {
        // The base is the target's before-image, and copy calls pull the listed bytes from the
        // source's before-image.
        ExpectedImage expected(copied.imagesBefore.value(CorvSourceId), copied.imagesBefore.value(targetId));
        VideoIntercom::expectNetworkBase(expected);
        if (flags.contains(AudioSettings)) {
            expected.copy(0x501, 1);
            expected.copy(0x420, 2);
            expected.copy(0x520, 1);
            expected.copy(0x500, 1);
            expected.copy(0x1A00, 4);
        }
        if (flags.contains(Others)) {
            // Only parts of the 17 source bytes at 0x900 are copied (0x900, 0x902-0x905,
            // 0x908-0x90D, 0x910); 0x901, 0x906-0x907 and 0x90E-0x90F stay as the target's.
            expected.copy(0x910, 1);
            expected.copy(0x902, 4);
            expected.copy(0x900, 1);
            expected.copy(0x908, 6);
            expected.copyText(0x540);
        }
        if (flags.contains(IO)) {
            for (int base : {0xB00, 0xB40}) {
                expected.copy(base, 1);
                expected.copyText(base + 2);
            }
        }
        if (flags.contains(Ringtone)) {
            expected.copy(0x990, 2);
            expected.copy(0x998, 4);
            expected.copy(0x980, 1);
            expected.copy(0x988, 4);
        }
        if (flags.contains(SIPSettings)) {
            for (int address : {0x1800, 0x1810, 0x1820, 0x1310, 0x1440, 0x14C8, 0x13B4})
                expected.copyText(address);
            expected.copyBits(0x1830, 0x03);
            expected.copy(0x1398, 4);
            for (int address : {0x13A0, 0x13A4, 0x13AC, 0x13B0})
                expected.copy(address, 2);
            expected.copy(0x13A8, 1);
        }
        // Whatever the groups, the SIP client ends switched off, its user ID and password fields
        // (0x88 bytes each) emptied whole.
        expected.set(0x143C, QByteArray(1, 0));
        // 0x110 is twice 0x88, covering 0x1200 up to 0x130F, just before the domain text at
        // 0x1310.
        expected.set(0x1200, QByteArray(0x110, '\0'));
        return expected.image();
    }
    static QByteArray expectedCorvFile(quint16 targetId, const QString &name)
    {
        // On the first target only the s2 conversation file arrives disabled, and on the second
        // only input file 1; every other file matches the source's entry.
        const bool callsTarget = (targetId == CorvFirstId && name == buttonFiles().at(4))
                                 || (targetId == CorvSecondId && name == inputActionFiles().at(1));
        return actionFile('B', callsTarget ? disabledEntry() : sourceActionEntry(name));
    }
    QByteArray expectedTarmImage(quint16 targetId)
    {
        // The arguments are swapped relative to expectedCorvImage, so the base is the source's
        // image and the copies bring back the target's own identity fields.
        ExpectedImage expected(copied.imagesBefore.value(targetId), copied.imagesBefore.value(TarmSourceId));
        expected.copy(0x110, 4);
        expected.copy(0x120, 2);
        expected.copy(0x130, 32);
        expected.copy(0x380, 6);
        // A whole-image write leaves the image's last 8 bytes as they were.
        expected.copy(0x3F8, 8);
        return expected.image();
    }

    static QList<int> allFlags() { return {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70}; }

private slots:
    void initTestCase()
    {
        START_ENGINE_BENCH(bench, siteJson({corvSource(), corvTarget(CorvFirstId, 0), corvTarget(CorvSecondId, 0),
                                            corvTarget(CorvLinkedId, 5), tarm(TarmSourceId, 7), tarm(TarmFirstId, 13),
                                            tarm(TarmSecondId, 29)}));
        // Clearing the registry first means it holds exactly the seven devices added below, each
        // typed by its model.
        bench.registry.RemoveAllDevices();
        for (quint16 id : {CorvSourceId, CorvFirstId, CorvSecondId, CorvLinkedId, TarmSourceId, TarmFirstId, TarmSecondId})
            bench.addDevice(macOf(id), id, modelOf(id),
                            modelOf(id) == 22 ? QueltDevices::TYPE_AUDIO_INTERCOM : QueltDevices::TYPE_IP_INTERFACE,
                            ipOf(id));
        runner = std::make_unique<CopyRunner>(bench);
        runner->wire();
        // The Tarm IDs are passed so their images also appear in imagesBefore, which the Tarm
        // tests use as their reference.
        copied = recordCopy(bench, *runner, CorvSourceId, {CorvFirstId, CorvSecondId}, allFlags(), allFiles(),
                            [this](quint16 id) { return image(id); }, macOf, {TarmSourceId, TarmFirstId, TarmSecondId});
    }
    void cleanupTestCase()
    {
        // The runner, built on the bench, is released before the bench is stopped.
        runner.reset();
        bench.stop();
    }

    // Every group: an action that calls or triggers a target arrives disabled on that target only.
    void corvCopiesEveryGroup_data()
    {
        QTest::addColumn<quint16>("targetId");
        QTest::newRow("first target") << CorvFirstId;
        QTest::newRow("second target") << CorvSecondId;
    }
    void corvCopiesEveryGroup()
    {
        QFETCH(quint16, targetId);
        COMPARE_IMAGES(copied.imagesAfter.value(targetId), expectedCorvImage(targetId, allFlags()));
        for (const QString &name : allFiles())
            QVERIFY2(copied.filesAfter[targetId].value(name) == expectedCorvFile(targetId, name), qPrintable(name));
        // Neither target has a cloud site, so the copy ends with one message, one finish and no
        // question.
        QCOMPARE(copied.ends.messages, QStringList{copiedText()});
        QCOMPARE(copied.ends.finishCount, 1);
        QVERIFY(copied.ends.questions.isEmpty());
    }

    // Buttons, then inputs, then the image, target after target.
    void corvWritesFilesInItsOrder()
    {
        for (quint16 id : {CorvFirstId, CorvSecondId}) {
            QStringList written;
            // The second space-separated word of each event is the file name.
            for (const QString &event : deviceEvents(bench, copied.from, macOf(id), "file-written"))
                written << event.section(' ', 1, 1);
            QCOMPARE(written, allFiles());
        }
    }

    // 16 steps per target estimated and counted (read, ten buttons, four inputs, write), with the
    // plain text before each read and after each write.
    void corvShowsItsProgress()
    {
        // 32 is two targets times 16 steps.
        QCOMPARE(remainingTimeValues(copied.progress, 32), oneTo(32));
        QList<int> plain;
        for (const QString &call : copied.progress) {
            if (call.startsWith(QStringLiteral("main 1 Quelt Cordane Copy Devices... 0 32 ")))
                plain << call.section(' ', -1).toInt();
        }
        // The first target covers steps 1 to 16, so its plain text shows 1 before the read and 17
        // after the write; the second continues from 17 to 33.
        QCOMPARE(plain, (QList<int>{1, 17, 17, 33}));
    }

    void corvCopiesOnlyTheChosenGroups_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("no group: network base, SIP client off") << QList<int>{} << QStringList{};
        QTest::newRow("SIP Settings: client off all the same") << QList<int>{SIPSettings} << QStringList{};
        QTest::newRow("Audio Settings") << QList<int>{AudioSettings} << QStringList{};
        QTest::newRow("Others") << QList<int>{Others} << QStringList{};
        QTest::newRow("Ringtone Repeater") << QList<int>{Ringtone} << QStringList{};
        QTest::newRow("I/O") << QList<int>{IO} << inputActionFiles();
        // Buttons never appears as a row; only IO writes files here, and only the input files.
        QTest::newRow("I/O module's flags do nothing") << QList<int>{66, 67, 68, 69, 70} << QStringList{};
    }
    void corvCopiesOnlyTheChosenGroups()
    {
        QFETCH(QList<int>, flags);
        QFETCH(QStringList, files);
        // Resetting before each row clears the previous row's writes, so the expected image can
        // start from the recorded before-image.
        QVERIFY(bench.control(QStringLiteral("reset %1").arg(macOf(CorvFirstId))));
        // Events are counted only from this line on, so earlier runs' writes are left out.
        const int from = bench.lineCount();
        const CopyEnds ends = runner->run(CorvSourceId, {CorvFirstId}, flags);
        QCOMPARE(ends.messages, QStringList{copiedText()});
        COMPARE_IMAGES(image(CorvFirstId), expectedCorvImage(CorvFirstId, flags));
        QStringList written;
        for (const QString &event : deviceEvents(bench, from, macOf(CorvFirstId), "file-written"))
            written << event.section(' ', 1, 1);
        QCOMPARE(written, files);
    }

    void corvLinkedTargetBringsTheRelinkQuestion()
    {
        // The linked target holds cloud site 5, so the copy asks one relink question and records
        // one link.
        const CopyEnds ends = runner->run(CorvSourceId, {CorvLinkedId}, {});
        QCOMPARE(ends.messages, QStringList{copiedText()});
        QCOMPARE(ends.questions.size(), 1);
        QCOMPARE(ends.links, 1);
    }

    // Each Tarm target gets the source's whole image with its own ID, address, description, MAC.
    void tarmCopiesTheWholeImage()
    {
        const int from = bench.lineCount();
        const CopyEnds ends = runner->run(TarmSourceId, {TarmFirstId, TarmSecondId}, allFlags());
        QCOMPARE(ends.messages, QStringList{copiedText()});
        QCOMPARE(ends.finishCount, 1);
        QVERIFY(ends.questions.isEmpty());
        for (quint16 id : {TarmFirstId, TarmSecondId})
            COMPARE_IMAGES(image(id), expectedTarmImage(id));
        COMPARE_IMAGES(image(TarmSourceId), copied.imagesBefore.value(TarmSourceId));
        QStringList plain;
        for (const QString &call : bench.progressCalls()) {
            if (call.startsWith(QStringLiteral("main 1 Quelt Cordane Copy Devices")))
                plain << call;
        }
        // Four plain-text calls for two targets, numbered 1 to 4.
        QCOMPARE(plain, (QStringList{"main 1 Quelt Cordane Copy Devices... 0 4 1", "main 1 Quelt Cordane Copy Devices... 0 4 2",
                                     "main 1 Quelt Cordane Copy Devices... 0 4 3", "main 1 Quelt Cordane Copy Devices... 0 4 4"}));
        QVERIFY(deviceEvents(bench, from, macOf(TarmSourceId), "memory-write-end").isEmpty());
    }

    void tarmEndsAtATargetThatDoesNotAnswer()
    {
        // The reset undoes the write from the previous test, so the unchanged image can be
        // compared with imagesBefore.
        QVERIFY(bench.control(QStringLiteral("reset %1").arg(macOf(TarmFirstId))));
        QVERIFY(bench.control(QStringLiteral("fault %1 576 drop").arg(macOf(TarmFirstId))));
        const CopyEnds ends = runner->run(TarmSourceId, {TarmFirstId}, {});
        // Faults are cleared before any check, so a failing comparison cannot leave the fault on
        // for later tests.
        QVERIFY(bench.control(QStringLiteral("clear-faults")));
        QCOMPARE(ends.messages, QStringList{errorText(TarmFirstId)});
        // A target that does not answer ends the copy with its error message and no finish.
        QCOMPARE(ends.finishCount, 0);
        COMPARE_IMAGES(image(TarmFirstId), copied.imagesBefore.value(TarmFirstId));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkCopyCorvTarm)
#include "tst_queltnetwork_copy_corv_tarm.moc"
